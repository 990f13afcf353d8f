/*
 * Edits a story through its piece table and compares the resulting text, in which braces enclose a
 * field's code, \x203A ends its result and \r is a paragraph mark. The fixture gives each test a
 * fresh model, and most expected texts end in the mark that an empty story already has. Where a
 * test calls Undo, one call must take back one whole operation, however many runs it touched.
 */
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "support/TestSupport.h"

#include "model/TestFullDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.CopyManager.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace velmo::test;

namespace {

class Editing : public ::testing::Test {
protected:
  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  std::u16string Text() { return StoryText(Story()); }
  // "{X}x{Y}y››" and "{Z}z›": the second field lies in the first one's result.
  void BuildFields() {
    // Each field adds three characters, so the inner one is built first. It turns "xYy" into
    // "x{Y}y" and its end mark, six characters, which is the result length of the second call; "Z"
    // has then moved to 10. In the field table the inner field is item 0, the outer one item 1 and
    // the last one item 2.
    Story().InsertText(0, u"XxYyZz");
    Story().CreateField(2, 3, 1);
    Story().CreateField(0, 1, 6);
    Story().CreateField(10, 11, 1);
    ASSERT_EQ(Text(), u"{X}x{Y}y\x203A\x203A{Z}z\x203A\r");
  }
  TdxDocumentModel Model;
};

}  // namespace

TEST_F(Editing, InsertParagraphsPutsCountMarksAtThePositionAndNothingBelowOne) {
  struct TCase {
    int32_t Count;
    const char16_t* Text;
  };
  // Zero and negative counts leave the text alone. Three marks at position 1 give "a", two empty
  // paragraphs and "b".
  constexpr TCase Cases[] = {{-1, u"ab\r"}, {0, u"ab\r"}, {1, u"a\rb\r"}, {3, u"a\r\r\rb\r"}};
  for (const TCase& c : Cases) {
    TdxDocumentModel model;
    TdxPieceTable& story = *model.GetPieceTable();
    story.InsertText(0, u"ab");
    story.InsertParagraphs(1, c.Count);
    EXPECT_EQ(StoryText(story), c.Text) << c.Count;
    ExpectConsistentStory(story);
  }
}

TEST_F(Editing, RemovingAFieldWithItsCodeKeepsTheResult) {
  Story().InsertText(0, u"aCODEresz");
  // With three arguments the call takes the start and end of the code and the length of the
  // result: "CODE" is 1 to 5 and "res" the three characters after it.
  TdxField* field = Story().CreateField(1, 5, 3);
  ASSERT_NE(field, nullptr);
  ASSERT_EQ(Text(), u"a{CODE}res\x203Az\r");
  Story().RemoveFieldWithCode(*field);
  EXPECT_EQ(Text(), u"aresz\r");
  EXPECT_EQ(Story().Fields().GetCount(), 0);
  ExpectConsistentStory(Story());
  Model.Undo();
  EXPECT_EQ(Text(), u"a{CODE}res\x203Az\r");
  EXPECT_EQ(Story().Fields().GetCount(), 1);
}

TEST_F(Editing, RemovingAFieldWithAnEmptyResultLeavesNothingOfIt) {
  Story().InsertText(0, u"aCODEz");
  // With two arguments the second one is a length, not an end, so 1 and 4 cover all of "CODE" and
  // the result is empty.
  Story().RemoveFieldWithCode(*Story().CreateField(1, 4));
  EXPECT_EQ(Text(), u"az\r");
}

TEST_F(Editing, ProcessingFieldsThatAllFailRemovesThemPassAfterPassUntilNoneIsLeft) {
  BuildFields();
  int32_t asked = 0;
  // Returning false removes a field with its code and keeps its result in the text.
  Story().ProcessFieldsRecursive(nullptr, [&](const TdxField&) {
    ++asked;
    return false;
  });
  EXPECT_EQ(Story().Fields().GetCount(), 0);
  // Two top-level fields, then the inner one once its parent is gone; a last pass finds none.
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(Text(), u"xyz\r");
}

TEST_F(Editing, ProcessingFieldsChecksTheChildrenOfAcceptedOnesAndSkipsDisabledOnes) {
  BuildFields();
  TdxField* outer = Story().Fields().GetItem(1);
  TdxField* last = Story().Fields().GetItem(2);
  InModelUpdate(Model, [&] { last->InternalSetDisableUpdate(true); });
  // The predicate would reject the last field too, but a disabled field is not asked about and
  // stays. The outer one is accepted, so its child is checked, rejected and replaced by its result
  // "y", which leaves the outer field without children.
  Story().ProcessFieldsRecursive(nullptr, [&](const TdxField& AField) { return &AField == outer; });
  ASSERT_EQ(Story().Fields().GetCount(), 2);
  EXPECT_EQ(Story().CollectFieldsToProcess(outer).size(), 0u);
  EXPECT_EQ(Text(), u"{X}xy\x203A{Z}z\x203A\r");
}

TEST_F(Editing, InputPositionInsertionsAdvanceThePosition) {
  TdxInputPosition position(&Story());
  InModelUpdate(Model, [&] {
    Story().AppendText(position, u"ab");
    Story().AppendText(position, u'c');
    EXPECT_EQ(position.LogPosition(), 3);
    Story().InsertParagraphCore(position);
    EXPECT_EQ(position.ParagraphIndex(), 1);
    EXPECT_EQ(position.LogPosition(), 4);
    // Takes the position from 4 to 5; the section mark then takes it to 6 and, like a paragraph
    // mark, into the next paragraph.
    Story().InsertTextCoreNoResetMergeNoApplyFormatting(position, u"d", false);
    Story().InsertSectionParagraphCore(position);
    EXPECT_EQ(position.ParagraphIndex(), 2);
    EXPECT_EQ(position.LogPosition(), 6);
    Story().InsertParagraphCoreNoInheritParagraphRunStyle(position);
    EXPECT_EQ(position.LogPosition(), 7);
  });
  EXPECT_EQ(Text(), u"abc\rd\x1D\r\r");
  // Run 3 is the section mark only because "ab" and "c" share run 0, followed by the first mark
  // and "d".
  EXPECT_NE(dynamic_cast<const TdxSectionRun*>(Story().GetRuns()->GetItem(3)), nullptr);
  ExpectConsistentStory(Story());
}

TEST_F(Editing, AParagraphMarkAtAnInputPositionTakesItsCharacterFormatting) {
  TdxInputPosition position(&Story());
  InModelUpdate(Model, [&] {
    position.CharacterFormatting().SetFontBold(true);
    Story().InsertParagraphCore(position);
  });
  // Run 0 is the inserted mark and run 1 the story's own, which must not pick up the bold.
  EXPECT_TRUE(Story().GetRuns()->GetItem(0)->GetFontBold());
  EXPECT_FALSE(Story().GetRuns()->GetItem(1)->GetFontBold());
}

TEST_F(Editing, ASeparatorAndAPlainTextReplacementEachMakeOneStep) {
  Story().InsertText(0, u"abc");
  Story().InsertSeparator(1);
  EXPECT_EQ(Text(), u"a|bc\r");
  Story().InsertFieldSymbolResult(4, u'\x2022');
  EXPECT_EQ(Text(), u"a|bc\x2022\r");
  // Takes back only the symbol, so the separator stays and "b" is at position 2 for the
  // replacement.
  Model.Undo();
  Story().ReplaceTextWithMultilineText(2, 1, u"x\ry");
  EXPECT_EQ(Text(), u"a|x\ryc\r");
  ExpectConsistentStory(Story());
  // Deleting "b" and inserting the two lines count as one step, so a single undo restores the
  // text.
  Model.Undo();
  EXPECT_EQ(Text(), u"a|bc\r");
  Story().DeleteBackContent(0, 2, false);
  EXPECT_EQ(Text(), u"bc\r");
  Story().DeleteContent(0, 1, false);
  EXPECT_EQ(Text(), u"c\r");
}

TEST_F(Editing, APositionMovesForwardByTheOffset) {
  Story().InsertText(0, u"ab");
  Story().InsertText(2, u"cd");
  TdxDocumentModelPosition position = TdxDocumentModelPosition::FromParagraphStart(&Story(), 0);
  TdxPieceTable::MovePositionToNext(position, 3);
  EXPECT_EQ(position.LogPosition(), 3);
}

TEST_F(Editing, AFieldAddedToTheTableIsOneUndoableStep) {
  Story().InsertText(0, u"aCODEz");
  TdxField* field = Story().CreateField(1, 4);
  std::unique_ptr<TdxField> copy = field->Clone();
  Story().RemoveField(*field);
  ASSERT_EQ(Story().Fields().GetCount(), 0);
  // The table takes ownership in the next call, so the plain pointer is taken first to check that
  // the very same object was stored.
  TdxField* added = copy.get();
  Story().AddFieldToTable(std::move(copy), 0);
  ASSERT_EQ(Story().Fields().GetCount(), 1);
  EXPECT_EQ(Story().Fields().GetItem(0), added);
  const bool codeView = added->GetIsCodeView();
  Story().ToggleFieldCodesFromCommandOrApi(*added);
  EXPECT_EQ(added->GetIsCodeView(), !codeView);
  // The first undo reverts the toggled view, the second the adding of the field.
  Model.Undo();
  Model.Undo();
  EXPECT_EQ(Story().Fields().GetCount(), 0);
}

TEST_F(Editing, PicturesGoInAtAnInputPositionOrInPlaceOfARange) {
  TdxOfficeImageReference picture(&Model.ImageCache(), Model.ImageCache().FindOrAdd(std::make_unique<TdxOfficeImage>()));
  Story().InsertText(0, u"abc");
  TdxInputPosition position(&Story());
  position.SetLogPosition(1);
  InModelUpdate(Model, [&] { Story().AppendImage(position, picture, false, 50, 70); });
  EXPECT_EQ(position.LogPosition(), 2);
  const auto* appended = dynamic_cast<const TdxInlinePictureRun*>(Story().GetRuns()->GetItem(1));
  ASSERT_NE(appended, nullptr);
  EXPECT_FLOAT_EQ(appended->GetScaleX(), 50);
  EXPECT_FLOAT_EQ(appended->GetScaleY(), 70);
  // The appended picture takes one character at position 1, so "bc" now starts at 2. No scale is
  // passed, and the replacement gets 100 percent both ways.
  Story().ReplaceTextWithPicture(2, 2, picture);
  EXPECT_EQ(Text(), u"a\xFFFC\xFFFC\r");
  const auto* replaced = dynamic_cast<const TdxInlinePictureRun*>(Story().GetRuns()->GetItem(2));
  ASSERT_NE(replaced, nullptr);
  EXPECT_FLOAT_EQ(replaced->GetScaleX(), 100);
  EXPECT_FLOAT_EQ(replaced->GetScaleY(), 100);
}
