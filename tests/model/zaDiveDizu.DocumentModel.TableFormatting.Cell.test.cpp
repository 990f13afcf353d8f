// Cell properties: defaults, use marking through the owner's undo items, column span,
// change reports, merges, copies and resets.

#include "model/zaDiveDizu.DocumentModel.TableFormatting.h"

#include "model/TestTableDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using CF = TzaDiveDizuConditionalTableStyleFormattingType;
using CFs = TzaDiveDizuConditionalTableStyleFormattingTypes;
using L = TdxBorderLineStyle;
using velmo::test::MessageOf;
using velmo::test::ReportForRunZero;
using velmo::test::TReportedChange;
using velmo::test::TTestTableDocumentModel;

// Turns raw bits into the set type TReportedChange compares, so that expected reports can be
// written as plain hex.
TdxDocumentModelChangeActions Actions(uint32_t ABits) { return TdxDocumentModelChangeActions::FromBits(ABits); }

// Model is declared before Cell because Cell is built from it and refers to it; members are built
// in the order of declaration and destroyed in reverse, so the model also outlives the cell.
class CellProperties : public ::testing::Test {
protected:
  // Must run before a test changes the cell: the expected reports then have 0 in both fields after
  // the actions.
  CellProperties() { ReportForRunZero(Cell); }
  int32_t HistoryCount() const { return Model.History()->GetCount(); }

  TTestTableDocumentModel Model;
  TdxTableCellProperties Cell{Model.GetMainPart(), Model};
};

// The mask is 0 here, yet the column span and vertical merging options read as set, so these two
// can't be found by testing the mask. The other checks pin what a cell reads before anything is
// set, such as a span of 1 rather than 0.
TEST_F(CellProperties, ANewCellSetsNothingYetColumnSpanAndMergingCountAsSet) {
  EXPECT_EQ(Cell.GetUseValue(), 0);
  EXPECT_TRUE(Cell.GetInfo().GetOptionsUseColumnSpan());
  EXPECT_TRUE(Cell.GetInfo().GetOptionsUseVerticalMerging());
  EXPECT_EQ(Cell.GetColumnSpan(), 1);
  EXPECT_EQ(Cell.GetVerticalAlignment(), TdxVerticalAlignment::Top);
  EXPECT_EQ(Cell.GetCellConditionalFormatting(), CFs{CF::WholeTable});
  EXPECT_EQ(Cell.GetShading(), TdxShadingPattern::Clear);
  EXPECT_EQ(Cell.GetBackgroundColor(), 0u);
  EXPECT_EQ(Cell.GetForegroundColor(), 0u);
  EXPECT_EQ(Cell.Borders().GetTopRightDiagonalBorder().GetStyle(), L::Nil);
}

// The span is stored and reported like other properties, but the mask stays 0. A refused value
// must leave the old one in place: after the failed call with 0 the span is still 2.
TEST_F(CellProperties, AColumnSpanChangeSetsNoBitAndBelowOneRaises) {
  Cell.SetColumnSpan(2);
  EXPECT_EQ(Cell.GetColumnSpan(), 2);
  EXPECT_EQ(Cell.GetUseValue(), 0);
  EXPECT_EQ(Model.Reported, (std::vector<TReportedChange>{{Actions(0xC0001B), 0, 0}}));
  EXPECT_EQ(MessageOf([this] { Cell.SetColumnSpan(0); }), u"'0' is not a valid value for 'ColumnSpan'");
  EXPECT_EQ(Cell.GetColumnSpan(), 2);
  // Counted after the refused call, so the check below covers just the two setters that follow.
  // Both are given the value the cell already has, and such a call must add no undo step.
  const int32_t steps = HistoryCount();
  Cell.SetVerticalMerging(TdxMergingState::None);
  Cell.SetColumnSpan(2);
  EXPECT_EQ(HistoryCount(), steps);
  EXPECT_EQ(Cell.GetUseValue(), 0);
}

// The value and its use bit have to come back together. One change sets the alignment and bit
// 0x200 and creates one cell history item; a single Undo then restores both Top and a mask of 0.
// If the mask were recorded as a step of its own, one Undo would bring back only half of the
// change.
TEST_F(CellProperties, AMaskChangeIsRecordedByTheOwnersUndoItem) {
  Cell.SetVerticalAlignment(TdxVerticalAlignment::Center);
  EXPECT_EQ(Cell.GetUseValue(), 0x200);
  EXPECT_EQ(Model.CellHistoryItemsCreated, 1);
  EXPECT_EQ(Model.Reported, (std::vector<TReportedChange>{{Actions(0x40019), 0, 0}}));
  Model.Undo();
  EXPECT_EQ(Cell.GetUseValue(), 0);
  EXPECT_EQ(Cell.GetVerticalAlignment(), TdxVerticalAlignment::Top);
}

// Each change with the actions the cell reports and the use bit it sets.
const struct TCellChange {
  const char* Name;
  std::function<void(TdxTableCellProperties&)> Change;
  // Raw bits of the single report expected, converted by Actions() when compared.
  uint32_t Actions;
  // Compared with the whole mask, not tested as one bit, so a row has to change exactly one
  // property.
  int32_t Use;
} CellChanges[] = {
    {"BackgroundColor", [](auto& C) { C.SetBackgroundColor(0xFFFFFF00); }, 0x1, 0x100000},
    {"ForegroundColor", [](auto& C) { C.SetForegroundColor(0xFF00FFFF); }, 0x1, 0x200000},
    {"Shading", [](auto& C) { C.SetShading(TdxShadingPattern::Pct25); }, 0x1, 0x400000},
    {"NoWrap", [](auto& C) { C.SetNoWrap(true); }, 0xC0001B, 0x4},
    {"FitText", [](auto& C) { C.SetFitText(true); }, 0xC0001B, 0x8},
    {"HideCellMark", [](auto& C) { C.SetHideCellMark(true); }, 0x1B, 0x2},
    {"TextDirection", [](auto& C) { C.SetTextDirection(TdxTextDirection::BottomToTopLeftToRight); }, 0x1B, 0x100},
    {"ConditionalFormatting", [](auto& C) { C.SetCellConditionalFormatting(CFs{CF::FirstRow}); }, 0xC0001B, 0x800},
    {"PreferredWidth", [](auto& C) { C.PreferredWidth().SetValue(2000); }, 0x4009B, 0x1},
    {"RightMargin", [](auto& C) { C.CellMargins().Right().SetValue(80); }, 0x4009B, 0x20},
    {"TopLeftDiagonal", [](auto& C) { C.Borders().GetTopLeftDiagonalBorder().SetWidth(5); }, 0xB, 0x40000},
};

// A new model and cell for each row keep both checks exact: Reported holds only this row's change,
// and the mask starts from 0. With a shared cell the bits would pile up, for example 0x4 from
// NoWrap and 0x8 from FitText giving 0xC at the second.
TEST(CellPropertiesChanges, EachChangeIsReportedForTheCellAndMarksItsProperty) {
  for (const TCellChange& c : CellChanges) {
    TTestTableDocumentModel model;
    TdxTableCellProperties cell(model.GetMainPart(), model);
    ReportForRunZero(cell);
    c.Change(cell);
    EXPECT_EQ(model.Reported, (std::vector<TReportedChange>{{Actions(c.Actions), 0, 0}})) << c.Name;
    EXPECT_EQ(cell.GetUseValue(), c.Use) << c.Name;
  }
}

// The mask says whether a value counts as set, not what it is. Here it goes from 0x100004 to 0x4,
// while the colour itself is still stored and can be read.
TEST_F(CellProperties, ResetUseClearsOnlyThatBitAndKeepsTheColour) {
  Cell.SetBackgroundColor(0xFF0000AA);
  Cell.SetNoWrap(true);
  Cell.ResetUse(0x100000);
  EXPECT_EQ(Cell.GetUseValue(), 0x4);
  EXPECT_EQ(Cell.GetBackgroundColor(), 0xFF0000AAu);
}

// The target starts with a mask of 0, so nothing of its own holds a source value back; what is
// missing afterwards is what Merge doesn't take. Shading is left out although the source sets its
// bit, and the column span of 3 although the target has only its initial 1. The resulting mask is
// 0x180810: background, conditional formatting, left margin and the top right diagonal.
TEST_F(CellProperties, MergeTakesTheBackgroundButNotTheShading) {
  TdxTableCellProperties source(Model.GetMainPart(), Model);
  source.SetShading(TdxShadingPattern::Solid);
  source.SetBackgroundColor(0xFF445566);
  source.SetColumnSpan(3);
  source.SetCellConditionalFormatting(CFs{CF::LastColumn});
  source.CellMargins().Left().SetValue(25);
  source.Borders().GetTopRightDiagonalBorder().SetStyle(L::Single);
  Cell.Merge(source);
  EXPECT_EQ(Cell.GetBackgroundColor(), 0xFF445566u);
  EXPECT_EQ(Cell.GetShading(), TdxShadingPattern::Clear);
  EXPECT_EQ(Cell.GetColumnSpan(), 1);
  EXPECT_EQ(Cell.GetCellConditionalFormatting(), CFs{CF::LastColumn});
  EXPECT_EQ(Cell.CellMargins().Left().GetValue(), 25);
  EXPECT_EQ(Cell.Borders().GetTopRightDiagonalBorder().GetStyle(), L::Single);
  EXPECT_EQ(Cell.GetUseValue(), 0x100000 | 0x800 | 0x10 | 0x80000);
}

// Copying general settings marks the nine properties they hold, whatever the source's own mask,
// which is 0 here. Since the values are equal, the index stays 0 and no change is reported; the
// single history step comes from the mask going from 0 to 0x700B0E. Width, margin and border bits
// stay clear because only the general settings are copied.
TEST_F(CellProperties, CopyingEqualSettingsChangesNoSettingButMarksEachCopiedProperty) {
  TdxTableCellProperties source(Model.GetMainPart(), Model);
  Cell.GeneralSettings().CopyFrom(source.GeneralSettings());
  EXPECT_EQ(Cell.GeneralSettings().GetIndex(), 0);
  EXPECT_EQ(Cell.GetUseValue(), 0x2 | 0x4 | 0x8 | 0x100 | 0x200 | 0x800 | 0x100000 | 0x200000 | 0x400000);
  EXPECT_TRUE(Model.Reported.empty());
  EXPECT_EQ(HistoryCount(), 1);
}

// An index has meaning only within its own document's caches. The values are therefore looked up
// in the target's caches by the target's indexes: an index carried over from the source would find
// another item there, or none.
TEST(CellPropertiesCopy, AcrossDocumentsTheTargetsCachesGetTheValuesAndTheMasksMatch) {
  TTestTableDocumentModel source;
  TdxTableCellProperties from(source.GetMainPart(), source);
  from.SetTextDirection(TdxTextDirection::TopToBottomRightToLeft);
  from.PreferredWidth().SetType(TdxWidthUnitType::FiftiethsOfPercent);
  from.Borders().GetBottomBorder().SetColor(0xFF00AA00);
  from.CellMargins().Bottom().SetValue(45);
  TTestTableDocumentModel target;
  TdxTableCellProperties to(target.GetMainPart(), target);
  to.CopyFrom(from);
  EXPECT_EQ(to.GetUseValue(), from.GetUseValue());
  const TdxDocumentCache& caches = target.DocumentCache();
  EXPECT_EQ(caches.TableCellGeneralSettingsInfoCache().GetItem(to.GeneralSettings().GetIndex()).GetTextDirection(),
            TdxTextDirection::TopToBottomRightToLeft);
  EXPECT_EQ(caches.UnitInfoCache().GetItem(to.PreferredWidth().GetIndex()).GetType(),
            TdxWidthUnitType::FiftiethsOfPercent);
  EXPECT_EQ(caches.BorderInfoCache().GetItem(to.Borders().GetBottomBorder().GetIndex()).GetColor(), 0xFF00AA00u);
  EXPECT_EQ(to.CellMargins().Bottom().GetValue(), 45);
}

// A merged record can be copied into a cell just as another cell can. The two sources set
// different properties, so the result has both: fit text and the left border from the first, the
// top margin from the second, with a mask of 0x1048.
TEST_F(CellProperties, CopyingMergedPropertiesTakesTheirValuesAndMask) {
  TdxTableCellProperties first(Model.GetMainPart(), Model);
  first.SetFitText(true);
  first.Borders().GetLeftBorder().SetStyle(L::Dotted);
  TdxTableCellProperties second(Model.GetMainPart(), Model);
  second.SetForegroundColor(0xFF101010);
  second.CellMargins().Top().SetValue(12);
  TdxMergedTableCellProperties merged(first);
  merged.Merge(second);
  Cell.CopyFrom(merged);
  EXPECT_TRUE(Cell.GetFitText());
  EXPECT_EQ(Cell.Borders().GetLeftBorder().GetStyle(), L::Dotted);
  EXPECT_EQ(Cell.CellMargins().Top().GetValue(), 12);
  EXPECT_EQ(Cell.GetForegroundColor(), 0u);  // foreground colours do not merge
  EXPECT_EQ(Cell.GetUseValue(), 0x8 | 0x1000 | 0x40);
}

// Reset takes values from the document's default cell but not their use bits. NoWrap therefore
// reads true while the mask is 0, and the cell's own shading goes back to the default's Clear.
TEST_F(CellProperties, ResetTakesTheDocumentsDefaultCellWithNothingSet) {
  Model.GetDefaultTableCellProperties().SetNoWrap(true);
  Cell.SetShading(TdxShadingPattern::DiagCross);
  Cell.Reset();
  EXPECT_EQ(Cell.GetUseValue(), 0);
  EXPECT_TRUE(Cell.GetNoWrap());
  EXPECT_EQ(Cell.GetShading(), TdxShadingPattern::Clear);
}

}  // namespace
