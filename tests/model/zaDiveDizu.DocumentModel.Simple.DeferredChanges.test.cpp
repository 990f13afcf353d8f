/*
 * Checks what a model's deferred changes hold between BeginUpdate and EndUpdate: one queue of run
 * indices per story, created on demand, and a selection length compared with a remembered one. The
 * object is fetched after the update begins and used only until it ends.
 */
#include "model/zaDiveDizu.DocumentModel.Simple.DeferredChanges.h"

#include "TestSimpleDocumentModel.h"

#include <gtest/gtest.h>

using namespace velmo::test;

TEST(SimpleDeferredChanges, EachStoryGetsOneSplitQueueOnItsFirstRequest) {
  TTestSimpleDocumentModel model;
  model.BeginUpdate();
  TdxSimpleDocumentModelDeferredChanges& changes = *model.GetDeferredChanges();
  EXPECT_TRUE(changes.RunIndicesForSplit().empty());
  TdxSortedRunIndexCollection& main = changes.GetRunIndicesForSplit(&model.Main());
  // Finding this entry again through the next request shows that the same queue came back, not a
  // fresh one.
  main.Add(4);
  EXPECT_EQ(&changes.GetRunIndicesForSplit(&model.Main()), &main);
  EXPECT_EQ(changes.GetRunIndicesForSplit(&model.Main()).GetCount(), 1);
  TdxSortedRunIndexCollection& header = changes.GetRunIndicesForSplit(&model.Header());
  EXPECT_NE(&header, &main);
  EXPECT_EQ(header.PieceTable(), &model.Header());
  EXPECT_EQ(changes.RunIndicesForSplit().size(), 2u);
  model.EndUpdate();
}

TEST(SimpleDeferredChanges, TheSelectionLengthChangeIsMeasuredFromTheLastReset) {
  TTestSimpleDocumentModel model;
  model.BeginUpdate();
  TdxSimpleDocumentModelDeferredChanges& changes = *model.GetDeferredChanges();
  model.SelectionLength = 5;
  EXPECT_TRUE(changes.GetSelectionLengthChanged());
  // The remembered length becomes 5, so 5 now reads as unchanged and 0 as changed.
  changes.ResetSelectionChanged();
  EXPECT_EQ(changes.OriginalSelectionLength(), 5);
  EXPECT_FALSE(changes.GetSelectionLengthChanged());
  model.SelectionLength = 0;
  EXPECT_TRUE(changes.GetSelectionLengthChanged());
  model.EndUpdate();
}
