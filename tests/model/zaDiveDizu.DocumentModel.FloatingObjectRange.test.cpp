/*
 * Checks how an anchor run ties a floating object to a place in the text. The fixture fills the
 * main story with the paragraphs "ab" and "cd", and most tests insert an anchor there and look at
 * the runs, the history or the text box story that hangs on it. An anchor is one character in the
 * text but measures nothing on the page. Changes pass between the two stories both ways: deleting
 * an anchor releases its text box, and editing the box reports a change around its anchor.
 */
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"

#include "model/TestFullDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.Commands.Simple.h"
#include "model/zaDiveDizu.DocumentModel.CopyHelper.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace velmo::test;

namespace {

class AnchorRun : public ::testing::Test {
protected:
  // The positions are a 0, b 1, mark 2, c 3, d 4 and the closing mark 5.
  void SetUp() override { Story().InsertPlainText(0, u"ab\rcd"); }
  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  // A text box anchored at ALogPosition of the main story.
  TdxTextBoxContentType& AnchorTextBox(int32_t ALogPosition) {
    TdxFloatingObjectAnchorRun& anchor = *Story().InsertFloatingObjectAnchor(ALogPosition);
    TdxTextBoxContentType& textBox = *TdxTextBoxContentType::CreateStory(Model);
    anchor.SetContent(std::make_unique<TdxTextBoxFloatingObjectContent>(anchor, textBox));
    return textBox;
  }
  static TdxPieceTable& StoryOf(const TdxContentTypeBase& AContentType) {
    return static_cast<TdxPieceTable&>(*AContentType.PieceTable());
  }

  TdxDocumentModel Model;
};

}  // namespace

TEST_F(AnchorRun, AnAnchorTakesNoRoomAndNeverJoinsAnother) {
  TdxFloatingObjectAnchorRun& first = *Story().InsertFloatingObjectAnchor(1);
  TdxFloatingObjectAnchorRun& second = *Story().InsertFloatingObjectAnchor(2);
  // The literal is split because "b" is a hex digit and would be read as part of the escape before
  // it.
  EXPECT_EQ(StoryText(Story()), u"a\x0008\x0008" u"b\rcd\r");
  EXPECT_EQ(first.Measure(), (TdxSize{0, 0}));
  EXPECT_FALSE(first.CanJoinWith(&second));
  EXPECT_TRUE(first.CanPlaceCaretBefore());
  const std::unique_ptr<TdxRunInfo> range = Story().ObtainAffectedRunInfo(0, 4);
  // The range covers both neighbouring anchors, so a join would be possible here if the runs
  // allowed it; the checks below expect the same two objects in place.
  Story().TryToJoinRuns(*range);
  EXPECT_EQ(Story().GetRuns()->GetItem(1), &first);
  EXPECT_EQ(Story().GetRuns()->GetItem(2), &second);
  EXPECT_EQ(first.GetBatchUpdateChangeActions().ToBits(), 0x4003Bu);
}

TEST_F(AnchorRun, ATextBoxStoryTakesNoAnchor) {
  TdxPieceTable& box = StoryOf(AnchorTextBox(0));
  box.InsertText(0, u"x");
  // Length and steps are taken after "x" is inserted, so any difference later would come from the
  // refused anchor.
  const int32_t length = box.TextBuffer().Length();
  const int32_t steps = Model.History()->GetCount();
  EXPECT_EQ(MessageOf([&] { box.InsertFloatingObjectAnchor(0); }), u"An internal error occurred");
  EXPECT_EQ(box.TextBuffer().Length(), length);
  EXPECT_EQ(StoryText(box), u"x\r");
  EXPECT_EQ(Model.History()->GetCount(), steps);
}

TEST_F(AnchorRun, AtTheEndOfAFieldResultTheAnchorGoesAfterTheField) {
  Story().CreateField(0, 1);  // "a" is the code, the result is empty
  int32_t resultEnd = -1;
  for (int32_t i = 0; i < Story().GetRuns()->GetCount(); ++i)
    if (dynamic_cast<TdxFieldResultEndRun*>(Story().GetRuns()->GetItem(i))) resultEnd = Story().GetRunLogPosition(i);
  ASSERT_GE(resultEnd, 0);
  // The position asked for is that of the field's closing run. Placed there the anchor would sit
  // inside the result, so it lands one position later, behind that run.
  TdxFloatingObjectAnchorRun* anchor = Story().InsertFloatingObjectAnchor(resultEnd);
  EXPECT_EQ(Story().GetRunLogPosition(anchor), resultEnd + 1);
}

TEST_F(AnchorRun, RemovingTheAnchorOfTheEditedTextBoxReturnsToTheAnchorsStory) {
  TdxTextBoxContentType& textBox = AnchorTextBox(4);
  EXPECT_TRUE(textBox.GetIsReferenced());
  EXPECT_EQ(Story().TextBoxes(), (TdxTextBoxContentTypeList{&textBox}));
  // The text box is made the edited story, so deleting its anchor would leave the model on a story
  // that is no longer referenced.
  Model.SetActivePieceTable(textBox.PieceTable());
  // Position 4 holds the anchor itself, between "c" and "d".
  TdxPieceTableDeleteTextCommand(&Story(), 4, 1).Execute();
  EXPECT_EQ(Model.GetActivePieceTable(), &Story());
  EXPECT_EQ(Model.GetSelection()->GetStart(), 4);
  EXPECT_EQ(Model.GetSelection()->GetEnd(), 4);
  EXPECT_FALSE(textBox.GetIsReferenced());
  Model.Undo();
  EXPECT_TRUE(textBox.GetIsReferenced());
}

TEST_F(AnchorRun, AChangeInAnAnchoredTextBoxIsReportedOverTheAnchorsParagraph) {
  TdxTextBoxContentType& textBox = AnchorTextBox(4);  // in "cd", the second paragraph
  int32_t start = -1;
  int32_t end = -1;
  Model.OnEndDocumentUpdate().Add([&](void*, const TdxEventArgs& AArgs) {
    // The cast relies on this event passing the update-complete arguments, which carry the
    // collected changes.
    const TdxDocumentModelDeferredChanges& changes =
        *static_cast<const TdxDocumentUpdateCompleteEventArgs&>(AArgs).DeferredChanges();
    start = changes.ChangeStart().RunIndex();
    end = changes.ChangeEnd().RunIndex();
  });
  StoryOf(textBox).InsertText(0, u"text");
  // Runs "ab" ¶ | "c" anchor "d" ¶: from the second paragraph's first run to just
  // after its mark, run 5.
  EXPECT_EQ(start, 2);
  EXPECT_EQ(end, 6);
  // The text box paragraph has no section of its own to be found, which is reported as -1.
  EXPECT_EQ(textBox.LookupSectionIndexByParagraphIndex(0), -1);
}

TEST_F(AnchorRun, UndoAndRedoOfAnAnchorKeepItsObject) {
  TdxFloatingObjectAnchorRun* anchor = Story().InsertFloatingObjectAnchor(1);
  anchor->GetFloatingObjectProperties().SetZOrder(5);
  // Two steps are undone, first the z-order and then the insertion.
  Model.Undo();
  Model.Undo();
  EXPECT_EQ(StoryText(Story()), u"ab\rcd\r");
  Model.Redo();
  Model.Redo();
  // Redo brings back the very same run object, not an equal copy, so the pointer held since the
  // insertion is valid again in the story.
  ASSERT_EQ(Story().GetRuns()->GetItem(1), anchor);
  EXPECT_EQ(anchor->GetFloatingObjectProperties().GetZOrder(), 5);
}

TEST_F(AnchorRun, ACopyKeepsTheObjectOrLeavesASpaceWhereObjectsAreNotAllowed) {
  TdxFloatingObjectAnchorRun& anchor = *Story().InsertFloatingObjectAnchor(1);
  anchor.SetName(u"Picture 1");
  anchor.GetFloatingObjectProperties().SetZOrder(4);
  TdxDocumentModel target;
  // The range covers "a", the anchor and "b".
  TdxCopyHelper::CopyCore(Story(), *target.GetPieceTable(), {0, 3}, 0);
  auto* copy = dynamic_cast<TdxFloatingObjectAnchorRun*>(target.GetPieceTable()->GetRuns()->GetItem(1));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Name(), u"Picture 1");
  EXPECT_EQ(copy->GetFloatingObjectProperties().GetZOrder(), 4);
  TdxDocumentModel plain;
  // The capability has to be off before the copy, as it decides what replaces the anchor.
  plain.GetDocumentCapabilities()->SetFloatingObjects(TdxDocumentCapability::Disabled);
  TdxCopyHelper::CopyCore(Story(), *plain.GetPieceTable(), {0, 3}, 0);
  // The space keeps the text at three characters, so "b" stays at position 2.
  EXPECT_EQ(StoryText(*plain.GetPieceTable()), u"a b\r");
}
