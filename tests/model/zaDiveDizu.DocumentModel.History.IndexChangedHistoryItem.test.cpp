/*
 * Drives property-index history items built by hand: each gets a story, the index of a run or
 * paragraph, and usually an old and a new property index. Execute must write the new index to the
 * object at that place and Undo the old one, without touching its neighbours.
 */
#include "model/zaDiveDizu.DocumentModel.History.IndexChangedHistoryItem.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/TestDocumentModel.h"

#include <gtest/gtest.h>

namespace {

using velmo::test::TTestDocumentModel;

// The run item finds whichever properties the run at its index has when it runs.
TEST(IndexChangedHistoryItem, ARunItemActsOnTheRunAtItsIndexAtUndoTime) {
  TTestDocumentModel model;
  model.MainPieceTable().AddParagraph({2, 1});
  model.RunProperties(0).SetFontBold(true);
  // Run 0 serves only as a source: making it bold yields a property index that the item then gives
  // to run 1.
  const int32_t boldIndex = model.RunProperties(0).GetIndex();
  TdxRunCharacterPropertiesChangedHistoryItem item(model.GetMainPart(), 1);
  item.SetOldIndex(0);
  item.SetNewIndex(boldIndex);
  item.SetChangeActions({TdxDocumentModelChangeAction::Redraw});
  item.Execute();
  EXPECT_TRUE(model.RunProperties(1).GetFontBold());
  item.Undo();
  EXPECT_FALSE(model.RunProperties(1).GetFontBold());
  EXPECT_EQ(model.Reported.back().Actions, TdxDocumentModelChangeActions{TdxDocumentModelChangeAction::Redraw});
}

TEST(IndexChangedHistoryItem, AnItemWhoseRunCarriesNoPropertiesRaises) {
  auto story = velmo::test::CreateStory({{1}});
  // The runs of this story have no character properties, so the item must raise instead of
  // silently doing nothing.
  TdxRunCharacterPropertiesChangedHistoryItem runItem(story.get(), 0);
  EXPECT_THROW(runItem.Redo(), EzaDiveDizuException);
}

TEST(IndexChangedHistoryItem, AParagraphItemActsOnTheParagraphAtItsIndex) {
  TTestDocumentModel model;
  model.MainPieceTable().AddParagraph({1});
  model.MainPieceTable().AddParagraph({1});
  TdxParagraphParagraphPropertiesChangedHistoryItem item(model.GetMainPart(), 1);
  item.SetOldIndex(0);
  // Index 1 is only written and read back here; no property value behind it is looked at.
  item.SetNewIndex(1);
  item.Execute();
  EXPECT_EQ(model.MainPieceTable().Paragraph(1)->GetParagraphProperties()->GetIndex(), 1);
  EXPECT_EQ(model.MainPieceTable().Paragraph(0)->GetParagraphProperties()->GetIndex(), 0);
  item.Undo();
  EXPECT_EQ(model.MainPieceTable().Paragraph(1)->GetParagraphProperties()->GetIndex(), 0);
  EXPECT_FALSE(item.NeedStoreSelection());
}

}  // namespace
