/*
 * Checks what undo and redo do to the selection when a step changes the story of a full document
 * model, which starts as "ab", a paragraph mark and "cd". The first three tests move the selection
 * between the edit and the undo, so that a selection put back can be told from one left alone.
 * What happens depends on whether the step stores selections and on which story is active at the
 * undo. The last test leaves the selection aside and follows text that joins an earlier step.
 */
#include "model/zaDiveDizu.DocumentModel.History.Simple.h"

#include "model/TestFullDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"

#include <gtest/gtest.h>

#include <utility>

using namespace velmo::test;

namespace {

class SelectionHistory : public ::testing::Test {
protected:
  void SetUp() override { Story().InsertPlainText(0, u"ab\rcd"); }
  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  TdxDocumentHistory& History() { return *Model.History(); }
  void Select(int32_t AStart, int32_t AEnd) {
    Model.GetSelection()->SetStart(AStart);
    Model.GetSelection()->SetEnd(AEnd);
  }
  std::pair<int32_t, int32_t> Selected() { return {Model.GetSelection()->GetStart(), Model.GetSelection()->GetEnd()}; }
  // "xy" as a run of its own at the end of "ab", in one transaction.
  void InsertRunAtTheEndOfTheFirstParagraph() {
    Model.ResetMerging();
    TdxHistoryTransaction transaction(&History());
    Story().InsertText(2, u"xy");
  }

  TdxDocumentModel Model;
};

}  // namespace

TEST_F(SelectionHistory, ARunPropertyChangeAloneIsCommittedAsItselfAndLeavesTheSelection) {
  Select(1, 1);
  {
    TdxHistoryTransaction transaction(&History());
    InModelUpdate(Model, [&] { Story().GetRuns()->GetItem(0)->GetCharacterProperties()->SetFontBold(true); });
  }
  TdxHistoryItem* step = History().GetCurrent();
  ASSERT_NE(step, nullptr);
  // A transaction that holds one property item is unwrapped, so the step is that item and carries
  // no selection. The undo below has nothing to put back, and (2, 2) stays.
  EXPECT_EQ(dynamic_cast<TdxCompositeHistoryItem*>(step), nullptr);
  EXPECT_FALSE(step->NeedStoreSelection());
  Select(2, 2);
  Model.Undo();
  EXPECT_EQ(Selected(), std::make_pair(2, 2));
  EXPECT_FALSE(Story().GetRuns()->GetItem(0)->GetCharacterProperties()->GetFontBold());
}

TEST_F(SelectionHistory, ARunInsertionAloneKeepsItsTransactionAndRestoresTheSelectionAroundIt) {
  Select(2, 2);
  InsertRunAtTheEndOfTheFirstParagraph();
  auto* step = dynamic_cast<TzaDiveDizuCompositeHistoryItem*>(History().GetCurrent());
  ASSERT_NE(step, nullptr);
  // A single item, yet the composite is kept, because it is the composite that holds the
  // selections before and after the edit.
  ASSERT_EQ(step->GetCount(), 1);
  EXPECT_NE(dynamic_cast<TdxTextRunInsertedHistoryItem*>(step->GetItem(0)), nullptr);
  EXPECT_TRUE(step->NeedStoreSelection());
  EXPECT_EQ(step->LastSelection(), nullptr) << "the selection after the edit is taken at its first redo";

  Select(0, 0);
  Model.Undo();
  EXPECT_EQ(Selected(), std::make_pair(2, 2));
  Select(1, 1);
  Model.Redo();
  ASSERT_NE(step->LastSelection(), nullptr);
  ASSERT_NE(step->LastSelection()->Info(), nullptr);
  // Taken from the model after the first redo. The second redo below must bring back this same
  // pair in place of the (0, 0) set in between.
  const std::pair<int32_t, int32_t> after = Selected();
  EXPECT_EQ(after, std::make_pair(step->LastSelection()->Info()->Start(), step->LastSelection()->Info()->End()));

  Select(0, 0);
  Model.Undo();
  EXPECT_EQ(Selected(), std::make_pair(2, 2));
  Select(0, 0);
  Model.Redo();
  EXPECT_EQ(Selected(), after);
}

TEST_F(SelectionHistory, ASelectionOfAStoryThatIsNotActiveIsNotRestored) {
  TdxFloatingObjectAnchorRun& anchor = *Story().InsertFloatingObjectAnchor(4);
  TdxTextBoxContentType& textBox = *TdxTextBoxContentType::CreateStory(Model);
  anchor.SetContent(std::make_unique<TdxTextBoxFloatingObjectContent>(anchor, textBox));
  static_cast<TdxPieceTable*>(textBox.PieceTable())->InsertText(0, u"wxyz");
  Select(2, 2);
  InsertRunAtTheEndOfTheFirstParagraph();
  Model.SetActivePieceTable(textBox.PieceTable());
  // The step was made with (2, 2) selected in the main story. With the text box story active at
  // the undo, (1, 1) must stay, although "xy" still leaves the main text.
  Select(1, 1);
  Model.Undo();
  EXPECT_EQ(Model.GetActivePieceTable(), textBox.PieceTable());
  EXPECT_EQ(Model.GetSelection()->PieceTable(), textBox.PieceTable());
  EXPECT_EQ(Selected(), std::make_pair(1, 1));
  EXPECT_EQ(StoryText(Story()).substr(0, 3), u"ab\r");
}

TEST_F(SelectionHistory, AStepOfOnlyAppendedTextLeavesNoStepAndMarksTheDocumentModified) {
  InsertRunAtTheEndOfTheFirstParagraph();
  // Cleared first, so that only the appended "z" can set it again.
  History().SetModified(false);
  const int32_t steps = History().GetCount();
  {
    TdxHistoryTransaction transaction(&History());
    // Position 4 is the end of "abxy", so "z" grows the run of the step before. The single undo
    // below therefore takes out "xy" and "z" together.
    Story().InsertText(4, u"z");
  }
  EXPECT_EQ(History().GetCount(), steps);
  EXPECT_TRUE(History().GetModified());
  EXPECT_EQ(StoryText(Story()).substr(0, 6), u"abxyz\r");
  Model.Undo();
  EXPECT_EQ(StoryText(Story()).substr(0, 3), u"ab\r");
}
