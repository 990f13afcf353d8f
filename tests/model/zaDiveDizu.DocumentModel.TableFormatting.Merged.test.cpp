// Merged table, row and cell properties: a value comes from the first level that sets
// it; some values never merge.

#include "model/zaDiveDizu.DocumentModel.TableFormatting.h"

#include "model/TestTableDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"

#include <gtest/gtest.h>

namespace {

using L = TdxBorderLineStyle;
using S = TdxTableBorderSide;
using velmo::test::TTestTableDocumentModel;

// Row and table properties are built from the part alone, cell properties from the part and the
// model. Sources made in a test are locals, so they are destroyed before the fixture's model.
class MergedProperties : public ::testing::Test {
protected:
  TdxCustomPieceTable* Part() const { return Model.GetMainPart(); }
  TTestTableDocumentModel Model;
};

// Merge goes by the source's mask, not by its values, and merging the same source again must add
// nothing.
TEST_F(MergedProperties, AMaskZeroSourceOrTheSameSourceTwiceChangesNothing) {
  TdxTableRowProperties first(Part());
  first.SetHeader(true);
  TdxTableRowProperties second(Part());
  second.SetGridBefore(2);
  second.Height().SetValue(100);
  TdxTableRowProperties empty(Part());
  empty.SetGridAfter(7);
  // Leaves a source that was given a grid after of 7 but has a mask of 0. The merged record must
  // still read 0 for it.
  empty.ResetAllUse();
  TdxMergedTableRowProperties merged(first);
  merged.Merge(empty);
  EXPECT_EQ(merged.Options().Value(), 0x400);
  EXPECT_EQ(merged.Info().GeneralSettings().GetGridAfter(), 0);
  merged.Merge(second);
  // A snapshot after the first merge of second, to compare with the state after the repeated one.
  const TdxMergedTableRowProperties once(merged);
  merged.Merge(second);
  EXPECT_EQ(merged.Options().Value(), once.Options().Value());
  EXPECT_EQ(merged.Options().Value(), 0x400 | 0x8 | 0x1);
  EXPECT_EQ(merged.Info().GeneralSettings().GetGridBefore(), 2);
  EXPECT_TRUE(merged.Info().Height().Equals(once.Info().Height()));
}

// Precedence is decided property by property, not for the source as a whole. Both set the height,
// so the first one's 300 stays and 900 is dropped; only the second sets CantSplit, so that is
// taken. The mask becomes 0x1 | 0x2 = 0x3.
TEST_F(MergedProperties, TheFirstSourceThatSetsAValueWinsAndTheMaskIsTheUnion) {
  TdxTableRowProperties first(Part());
  first.Height().SetValue(300);
  TdxTableRowProperties second(Part());
  second.Height().SetValue(900);
  second.SetCantSplit(true);
  TdxMergedTableRowProperties merged(first);
  merged.Merge(second);
  EXPECT_EQ(merged.Info().Height().GetValue(), 300);
  EXPECT_TRUE(merged.Info().GeneralSettings().GetCantSplit());
  EXPECT_EQ(merged.Options().Value(), 0x1 | 0x2);
}

// Alignment, background and avoiding of double borders stay as the first source has them even
// though it never set them, and they add no bits to the mask. The others follow the usual rule:
// the band size stays 4 against 9, while the inside border, floating position and bottom margin
// come from the second. These four give the mask 0x41208.
TEST_F(MergedProperties, ATableKeepsTheFirstAlignmentBackgroundAndAvoidingOfDoubleBorders) {
  TdxTableProperties first(Part());
  first.SetTableStyleColBandSize(4);
  TdxTableProperties second(Part());
  second.SetTableAlignment(TzaDiveDizuTableRowAlignment::Right);
  second.SetBackgroundColor(0xFFABCDEF);
  second.SetAvoidDoubleBorders(true);
  second.SetTableStyleColBandSize(9);
  second.Borders().GetInsideVerticalBorder().SetStyle(L::Double);
  second.FloatingPosition().InnerSetTableVerticalPosition(-200);
  second.CellMargins().Bottom().SetValue(33);
  TdxMergedTableProperties merged(first);
  merged.Merge(second);
  const TdxCombinedTablePropertiesInfo& info = merged.Info();
  EXPECT_EQ(info.GeneralSettings().GetTableAlignment(), TzaDiveDizuTableRowAlignment::Left);
  EXPECT_EQ(info.GeneralSettings().GetBackgroundColor(), 0u);
  EXPECT_FALSE(info.GeneralSettings().GetAvoidDoubleBorders());
  EXPECT_EQ(info.GeneralSettings().GetTableStyleColumnBandSize(), 4);
  EXPECT_EQ(info.Borders().Border(S::InsideVertical).GetStyle(), L::Double);
  EXPECT_EQ(info.FloatingPosition().GetTableVerticalPosition(), -200);
  EXPECT_EQ(info.CellMargins().Bottom().GetValue(), 33);
  EXPECT_EQ(merged.Options().Value(), 0x200 | 0x40000 | 0x1000 | 0x8);
}

// The first source has a mask of 0, since a column span sets no bit, and still its span of 2 is
// kept over 4. Foreground and shading are set only by the second source and are not taken. Of its
// bits just the background and the diagonal border arrive, 0x180000.
TEST_F(MergedProperties, ACellKeepsTheFirstForegroundShadingAndColumnSpanWhileTheBackgroundMerges) {
  TdxTableCellProperties first(Part(), Model);
  first.SetColumnSpan(2);
  TdxTableCellProperties second(Part(), Model);
  second.SetForegroundColor(0xFF111111);
  second.SetShading(TdxShadingPattern::Pct50);
  second.SetColumnSpan(4);
  second.SetBackgroundColor(0xFF222222);
  second.Borders().GetTopRightDiagonalBorder().SetStyle(L::Wave);
  TdxMergedTableCellProperties merged(first);
  merged.Merge(second);
  const TdxTableCellGeneralSettingsInfo& settings = merged.Info().GeneralSettings();
  EXPECT_EQ(settings.GetForegroundColor(), 0u);
  EXPECT_EQ(settings.GetShading(), TdxShadingPattern::Clear);
  EXPECT_EQ(settings.GetColumnSpan(), 2);
  EXPECT_EQ(settings.GetBackgroundColor(), 0xFF222222u);
  EXPECT_EQ(merged.Info().Borders().Border(S::TopRightDiagonal).GetStyle(), L::Wave);
  EXPECT_EQ(merged.Options().Value(), 0x100000 | 0x80000);
}

// A record made without a source doesn't start from a document's defaults: its conditional
// formatting is empty, where a new cell's is WholeTable. The column span is the exception to the
// zeros, starting at 1. With no bits set, the first merged source that sets a property supplies
// it.
TEST_F(MergedProperties, AnEmptyRecordHoldsZerosUntilAMergeSetsThem) {
  const TdxMergedTableRowProperties row;
  EXPECT_EQ(row.Options().Value(), 0);
  EXPECT_EQ(row.Info().GeneralSettings().GetTableRowAlignment(), TzaDiveDizuTableRowAlignment::Both);
  EXPECT_EQ(row.Info().Height().GetType(), TdxHeightUnitType::Minimum);
  TdxMergedTableCellProperties cell;
  EXPECT_EQ(cell.Info().GeneralSettings().GetColumnSpan(), 1);
  EXPECT_TRUE(cell.Info().GeneralSettings().GetCellConditionalFormatting().Empty());
  EXPECT_EQ(cell.Info().Borders().Border(S::Left).GetStyle(), L::None);
  TdxTableCellProperties source(Part(), Model);
  source.SetCellConditionalFormatting({TzaDiveDizuConditionalTableStyleFormattingType::OddRowBanding});
  cell.Merge(source);
  EXPECT_EQ(cell.Info().GeneralSettings().GetCellConditionalFormatting(),
            TzaDiveDizuConditionalTableStyleFormattingTypes{
                TzaDiveDizuConditionalTableStyleFormattingType::OddRowBanding});
}

// Merged records hold their own values, so merging into the copy changes neither the original nor
// the properties it was built from.
TEST_F(MergedProperties, ACopyIsIndependentAndNothingTouchesTheDocumentsCaches) {
  TdxTableProperties first(Part());
  first.TableIndent().SetValue(50);
  TdxTableProperties second(Part());
  second.PreferredWidth().SetValue(4000);
  // Counted after both setters, because setting a value may itself add an item to the cache. From
  // here on, merging must leave the count alone.
  const int32_t unitItems = Model.DocumentCache().UnitInfoCache().GetCount();
  TdxMergedTableProperties original(first);
  TdxMergedTableProperties copy(original);
  copy.Merge(second);
  EXPECT_EQ(copy.Info().PreferredWidth().GetValue(), 4000);
  EXPECT_EQ(original.Info().PreferredWidth().GetValue(), 0);
  EXPECT_EQ(original.Options().Value(), 0x20);
  // A merged record also serves as a source. The original already has the indent bit 0x20, so it
  // gains only the preferred width bit 0x100, giving 0x120.
  original.Merge(copy);
  EXPECT_EQ(original.Options().Value(), 0x120);
  EXPECT_EQ(Model.DocumentCache().UnitInfoCache().GetCount(), unitItems);
  EXPECT_EQ(first.TableIndent().GetValue(), 50);
}

}  // namespace
