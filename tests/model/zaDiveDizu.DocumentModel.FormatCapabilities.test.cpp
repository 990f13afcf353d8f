/*
 * Checks which parts of a document the format helper lets through as document capabilities are
 * switched on and off, and also covers formatter position equality and the list type of a
 * numbering calculator. The helper tests each build a model, change its capabilities or column
 * values, and then ask static helper functions about that same model, so nothing carries over
 * between tests. The numbering test runs from a table holding the four on and off combinations of
 * bulleted and simple lists.
 */
#include "model/zaDiveDizu.DocumentModel.FormatCapabilities.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <gtest/gtest.h>

namespace {

using enum TdxDocumentCapability;

struct TNumberingCase {
  TdxDocumentCapability Bulleted;
  TdxDocumentCapability Simple;
  bool SimpleToBullet;
  bool BulletedToDecimal;
};

// A replacement is expected only when exactly one of the two kinds is enabled, and it goes towards
// that kind; with both or neither enabled, lists stay as they are.
constexpr TNumberingCase NumberingCases[] = {
    {Enabled, Disabled, true, false},
    {Disabled, Enabled, false, true},
    {Enabled, Enabled, false, false},
    {Disabled, Disabled, false, false},
};

TEST(DocumentFormatsHelper, ReplacesListsTowardsTheAllowedKind) {
  for (const TNumberingCase& c : NumberingCases) {
    TdxDocumentModel model;
    TdxNumberingOptions& numbering = model.GetDocumentCapabilities()->Numbering();
    numbering.SetBulleted(c.Bulleted);
    numbering.SetSimple(c.Simple);
    // With multi-level lists off, ShouldInsertNumbering depends on the other two kinds alone,
    // which is why the last row expects false.
    numbering.SetMultiLevel(Disabled);
    EXPECT_EQ(TdxDocumentFormatsHelper::NeedReplaceSimpleToBulletNumbering(model), c.SimpleToBullet);
    EXPECT_EQ(TdxDocumentFormatsHelper::NeedReplaceBulletedLevelsToDecimal(model), c.BulletedToDecimal);
    EXPECT_EQ(TdxDocumentFormatsHelper::ShouldInsertBulletedNumbering(model), c.Bulleted == Enabled);
    EXPECT_EQ(TdxDocumentFormatsHelper::ShouldInsertSimpleNumbering(model), c.Simple == Enabled);
    EXPECT_FALSE(TdxDocumentFormatsHelper::ShouldInsertMultiLevelNumbering(model));
    EXPECT_EQ(TdxDocumentFormatsHelper::ShouldInsertNumbering(model), c.Bulleted == Enabled || c.Simple == Enabled);
  }
}

TEST(DocumentFormatsHelper, HyperlinksAndPicturesFollowTheirCapabilities) {
  TdxDocumentModel model;
  EXPECT_TRUE(TdxDocumentFormatsHelper::ShouldInsertHyperlink(model));
  EXPECT_TRUE(TdxDocumentFormatsHelper::ShouldInsertPicture(model));
  model.GetDocumentCapabilities()->SetHyperlinks(Disabled);
  model.GetDocumentCapabilities()->SetInlinePictures(Disabled);
  EXPECT_FALSE(TdxDocumentFormatsHelper::ShouldInsertHyperlink(model));
  EXPECT_FALSE(TdxDocumentFormatsHelper::ShouldInsertPicture(model));
}

TEST(DocumentFormatsHelper, WritesOnlyColumnsThatDifferFromTheDefault) {
  TdxDocumentModel model;
  TdxSectionColumns& columns = model.GetSections()->GetItem(0)->Columns();
  EXPECT_FALSE(TdxDocumentFormatsHelper::ShouldExportSectionColumns(columns, model));
  // Adding to the current value makes the columns differ whatever the default spacing is.
  columns.SetSpace(columns.GetSpace() + 10);
  EXPECT_TRUE(TdxDocumentFormatsHelper::ShouldExportSectionColumns(columns, model));
  TdxColumnsInfo info;
  // The info overload starts from a copy of the cached default, so flipping one flag is enough to
  // turn the answer.
  info.CopyFrom(TdxDocumentCache::Of(model).ColumnsInfoCache().GetDefaultItem());
  EXPECT_FALSE(TdxDocumentFormatsHelper::ShouldExportSectionColumns(info, model));
  info.SetDrawVerticalSeparator(!info.GetDrawVerticalSeparator());
  EXPECT_TRUE(TdxDocumentFormatsHelper::ShouldExportSectionColumns(info, model));
}

TEST(FormatterPosition, EqualityIgnoresTheBoxIndex) {
  EXPECT_TRUE(IsFormatterPositionEquals(TdxFormatterPosition(3, 4, 0), TdxFormatterPosition(3, 4, 7)));
  EXPECT_FALSE(IsFormatterPositionEquals(TdxFormatterPosition(3, 4, 0), TdxFormatterPosition(3, 5, 0)));
  EXPECT_FALSE(IsFormatterPositionEquals(TdxFormatterPosition(2, 4, 0), TdxFormatterPosition(3, 4, 0)));
}

TEST(CommandsCreationStrategy, MakesACalculatorOfTheAskedListType) {
  TdxDocumentModel model;
  TzaDiveDizuCommandsCreationStrategy strategy;
  auto calculator = strategy.CreateNumberingListIndexCalculator(model, TzaDiveDizuNumberingType::Bullet);
  EXPECT_EQ(calculator->NumberingListType(), TzaDiveDizuNumberingType::Bullet);
}

}  // namespace
