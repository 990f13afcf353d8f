/*
 * Puts a paragraph into numbering lists and takes it out again through the model's history,
 * checking the paragraph's own list and level and each list's count of referring paragraphs after
 * every change. The fixture works on paragraph 0 and hands its items to the history, so
 * Model.Undo() can take them back.
 */
#include "model/zaDiveDizu.DocumentModel.History.Paragraph.h"

#include "model/TestNumberingDocumentModel.h"
#include "model/TestSimpleModelFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using TModel = velmo::test::TTestNumberingDocumentModel;

class ParagraphListHistoryTest : public velmo::test::TSimpleModelTest<TModel> {
protected:
  TdxSimpleParagraph& Paragraph() { return *Story().GetParagraphs()->GetItem(0); }
  // The default arguments serve the removal, which is run without naming a list or a level.
  template <class TItem>
  void Run(int32_t AListIndex = -1, int32_t ALevel = 0) {
    auto item = std::make_unique<TItem>(&Story());
    item->FParagraphIndex = 0;
    item->FNumberingListIndex = AListIndex;
    item->FListLevelIndex = ALevel;
    TzaDiveDizuHistoryItem::AddAndExecute(std::move(item));
  }
  int32_t Referring(int32_t AList) { return Model.List(AList).ReferringParagraphsCount(); }
};

TEST_F(ParagraphListHistoryTest, AddingListsMarksThemDeletedWhileUndone) {
  Model.AddList();
  // The pointer is read again after both undos, so the undone step has to keep the list object
  // alive, and redo must bring back this same object.
  TdxAbstractNumberingList* list = &Model.AbstractList(0);
  EXPECT_FALSE(list->Deleted());
  Model.Undo();  // the numbering list
  Model.Undo();  // the abstract list
  EXPECT_EQ(Model.GetAbstractNumberingLists().Count(), 0);
  EXPECT_TRUE(list->Deleted());
  Model.Redo();
  EXPECT_EQ(&Model.AbstractList(0), list);
  EXPECT_FALSE(list->Deleted());
  Model.Redo();
  EXPECT_EQ(Model.GetNumberingLists().Count(), 1);
}

TEST_F(ParagraphListHistoryTest, AddingAParagraphMovesItBetweenListsAndBack) {
  const int32_t a = Model.AddList();
  const int32_t b = Model.AddList();
  Run<TdxAddParagraphToListHistoryItem>(a, 2);
  EXPECT_EQ(Paragraph().GetOwnNumberingListIndex(), a);
  EXPECT_EQ(Referring(a), 1);
  // No removal comes in between: the adding item itself has to take the paragraph off the count of
  // list a.
  Run<TdxAddParagraphToListHistoryItem>(b, 0);
  EXPECT_EQ(Referring(a), 0);
  EXPECT_EQ(Referring(b), 1);

  // Undo puts the paragraph back at the level it had in its old list.
  Model.Undo();
  EXPECT_EQ(Paragraph().GetOwnNumberingListIndex(), a);
  EXPECT_EQ(Paragraph().GetOwnListLevelIndex(), 2);
  EXPECT_EQ(Referring(a), 1);
  EXPECT_EQ(Referring(b), 0);
  Model.Undo();
  EXPECT_EQ(Paragraph().GetOwnNumberingListIndex(), -1);
  EXPECT_EQ(Referring(a), 0);
}

TEST_F(ParagraphListHistoryTest, RemovingAParagraphOfItsOwnList) {
  const int32_t list = Model.AddList();
  Run<TdxAddParagraphToListHistoryItem>(list, 1);
  Run<TdxRemoveParagraphFromListHistoryItem>();
  // Without a list from its style the paragraph simply returns to -1, for the list and the level
  // alike.
  EXPECT_EQ(Paragraph().GetOwnNumberingListIndex(), -1);
  EXPECT_EQ(Paragraph().GetOwnListLevelIndex(), -1);
  EXPECT_EQ(Referring(list), 0);
  Model.Undo();
  EXPECT_EQ(Paragraph().GetOwnNumberingListIndex(), list);
  EXPECT_EQ(Paragraph().GetOwnListLevelIndex(), 1);
  EXPECT_EQ(Referring(list), 1);
}

TEST_F(ParagraphListHistoryTest, RemovingAParagraphNumberedByItsStyle) {
  const int32_t list = Model.AddList();
  Model.GetParagraphStyles()->DefaultItem()->SetNumberingListIndex(list);
  EXPECT_EQ(Paragraph().GetNumberingListIndex(), list);
  Run<TdxRemoveParagraphFromListHistoryItem>();
  // With -1 the list of the style would show through again, so the removal leaves -2, which also
  // hides that list.
  EXPECT_EQ(Paragraph().GetOwnNumberingListIndex(), -2);
  EXPECT_EQ(Paragraph().GetNumberingListIndex(), -2);
  EXPECT_EQ(Referring(list), 0);
  Model.Undo();
  EXPECT_EQ(Paragraph().GetOwnNumberingListIndex(), -1);
  EXPECT_EQ(Paragraph().GetNumberingListIndex(), list);
  // A paragraph numbered through its style is not in the list's count, before the removal or after
  // its undo.
  EXPECT_EQ(Referring(list), 0);
}

TEST_F(ParagraphListHistoryTest, NotifierIgnoresNegativeIndexes) {
  const int32_t list = Model.AddList();
  // The negative index must pass without effect; the count of 1 below comes from the second call
  // alone.
  TdxNumberingListNotifier::NotifyParagraphAdded(Model, -2);
  TdxNumberingListNotifier::NotifyParagraphAdded(Model, list);
  EXPECT_EQ(Referring(list), 1);
  EXPECT_FALSE(Model.List(list).CanRemove());
  TdxNumberingListNotifier::NotifyParagraphRemoved(Model, list);
  EXPECT_TRUE(Model.List(list).CanRemove());
}

}  // namespace
