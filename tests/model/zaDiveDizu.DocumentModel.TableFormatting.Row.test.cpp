// Row properties: defaults, use marking, change reports, bad counts, merges, copies
// and resets.

#include "model/zaDiveDizu.DocumentModel.TableFormatting.h"

#include "model/TestTableDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using A = TzaDiveDizuTableRowAlignment;
using velmo::test::MessageOf;
using velmo::test::ReportForRunZero;
using velmo::test::TReportedChange;
using velmo::test::TTestTableDocumentModel;

// Turns a raw bit mask into the action set the model reports, so an expected report can be written
// as one hexadecimal number.
TdxDocumentModelChangeActions Actions(uint32_t ABits) { return TdxDocumentModelChangeActions::FromBits(ABits); }

class RowProperties : public ::testing::Test {
protected:
  // The body runs after both members exist, so the row is already bound to the model when its
  // reports are directed to run 0. Other rows that a test creates are not set up this way and add
  // nothing to Model.Reported.
  RowProperties() { ReportForRunZero(Row); }
  int32_t HistoryCount() const { return Model.History()->GetCount(); }

  // Declared before Row because Row's initializer calls Model.GetMainPart(). Members are destroyed
  // in reverse order, so the model also outlives the row.
  TTestTableDocumentModel Model;
  TdxTableRowProperties Row{Model.GetMainPart()};
};

TEST_F(RowProperties, ANewRowSetsNothingAndReadsTheDefaults) {
  EXPECT_EQ(Row.GetUseValue(), 0);
  EXPECT_EQ(Row.Height().GetType(), TdxHeightUnitType::Auto);
  EXPECT_EQ(Row.Height().GetValue(), 0);
  EXPECT_EQ(Row.WidthBefore().GetType(), TdxWidthUnitType::Nil);
  EXPECT_EQ(Row.WidthAfter().GetValue(), 0);
  EXPECT_EQ(Row.CellSpacing().GetType(), TdxWidthUnitType::Nil);
  EXPECT_FALSE(Row.GetCantSplit() || Row.GetHideCellMark() || Row.GetHeader());
  EXPECT_EQ(Row.GetGridBefore() + Row.GetGridAfter(), 0);
  EXPECT_EQ(Row.GetTableRowAlignment(), A::Left);
}

// Each change with the actions the row reports and the use bit it sets.
const struct TRowChange {
  const char* Name;
  std::function<void(TdxTableRowProperties&)> Change;
  // Expected action bits of the single report, compared as a whole, so an extra action fails the
  // case just as a missing one does.
  uint32_t Actions;
  // The entire use mask after the change, not just one bit of it. Height and HeightType share 0x1
  // because value and type belong to one height property.
  int32_t Use;
} RowChanges[] = {
    {"Height", [](auto& R) { R.Height().SetValue(400); }, 0x4009B, 0x1},
    {"HeightType", [](auto& R) { R.Height().SetType(TdxHeightUnitType::Exact); }, 0x4009B, 0x1},
    {"WidthBefore", [](auto& R) { R.WidthBefore().SetValue(100); }, 0x4009B, 0x20},
    {"WidthAfter", [](auto& R) { R.WidthAfter().SetType(TdxWidthUnitType::Auto); }, 0x4009B, 0x40},
    {"CellSpacing", [](auto& R) { R.CellSpacing().SetValue(10); }, 0x4009B, 0x80},
    {"CantSplit", [](auto& R) { R.SetCantSplit(true); }, 0x1B, 0x2},
    {"HideCellMark", [](auto& R) { R.SetHideCellMark(true); }, 0x1B, 0x4},
    {"Header", [](auto& R) { R.SetHeader(true); }, 0x1B, 0x400},
    {"GridBefore", [](auto& R) { R.SetGridBefore(2); }, 0x4001B, 0x8},
    {"GridAfter", [](auto& R) { R.SetGridAfter(1); }, 0x4001B, 0x10},
    {"TableRowAlignment", [](auto& R) { R.SetTableRowAlignment(A::Center); }, 0x4001B, 0x100},
};

// Each case gets its own model and row, so the report list, the mask and the undo count all start
// empty and nothing carries over from the case before.
TEST(RowPropertiesChanges, EachChangeIsReportedForTheRowAndMarksItsProperty) {
  for (const TRowChange& c : RowChanges) {
    TTestTableDocumentModel model;
    TdxTableRowProperties row(model.GetMainPart());
    ReportForRunZero(row);
    c.Change(row);
    EXPECT_EQ(model.Reported, (std::vector<TReportedChange>{{Actions(c.Actions), 0, 0}})) << c.Name;
    EXPECT_EQ(row.GetUseValue(), c.Use) << c.Name;
    // A change moves both the value and the use mask, yet it must leave a single undo step.
    EXPECT_EQ(model.History()->GetCount(), 1) << c.Name;
  }
}

// False and 0 are already the current values, so the settings index stays at 0 and nothing is
// reported. The mask still changes, first to 0x2 and then to 0x2 | 0x20 = 0x22, and each mask
// change is an undo step of its own.
TEST_F(RowProperties, AssigningTheCurrentValueMarksThePropertyWithoutASettingsChange) {
  Row.SetCantSplit(false);
  EXPECT_EQ(Row.GetUseValue(), 0x2);
  EXPECT_EQ(Row.GeneralSettings().GetIndex(), 0);
  Row.WidthBefore().SetValue(0);
  EXPECT_EQ(Row.GetUseValue(), 0x22);
  EXPECT_EQ(Row.WidthBefore().GetIndex(), 0);
  EXPECT_TRUE(Model.Reported.empty());
  EXPECT_EQ(HistoryCount(), 2);
}

// The value is checked before anything is stored, so after three failed calls the mask and the
// history are still empty. The height error names 'Value', the property of the height unit, not a
// property of the row.
TEST_F(RowProperties, ANegativeGridCountOrHeightRaisesAndChangesNothing) {
  const struct {
    std::function<void()> Change;
    const char16_t* Message;
  } cases[] = {
      {[this] { Row.SetGridBefore(-1); }, u"'-1' is not a valid value for 'GridBefore'"},
      {[this] { Row.SetGridAfter(-1); }, u"'-1' is not a valid value for 'GridAfter'"},
      {[this] { Row.Height().SetValue(-1); }, u"'-1' is not a valid value for 'Value'"},
  };
  for (const auto& c : cases) EXPECT_EQ(MessageOf(c.Change), c.Message);
  EXPECT_EQ(Row.GetGridBefore(), 0);
  EXPECT_EQ(Row.GetGridAfter(), 0);
  EXPECT_EQ(Row.GetUseValue(), 0);
  EXPECT_EQ(HistoryCount(), 0);
  // Zero is the lowest accepted count. It equals the current value, but assigning it still marks
  // GridBefore.
  Row.SetGridBefore(0);
  EXPECT_EQ(Row.GetUseValue(), 0x8);
}

// Replacing a whole width must report and mark just as setting its value or type does. The source
// row is not set up to report, so the two entries come from Row alone.
TEST_F(RowProperties, AWholeValueCopyOfAWidthBeforeOrAfterReportsTheRowsGeometry) {
  TdxTableRowProperties source(Model.GetMainPart());
  source.WidthBefore().SetValue(250);
  source.WidthAfter().SetValue(75);
  Row.WidthBefore().CopyFrom(source.WidthBefore());
  // Passes the plain value record instead of the properties object used one line above, so both
  // forms of CopyFrom are covered.
  Row.WidthAfter().CopyFrom(source.WidthAfter().GetInfo());
  EXPECT_EQ(Model.Reported,
            (std::vector<TReportedChange>{{Actions(0x4009B), 0, 0}, {Actions(0x4009B), 0, 0}}));
  EXPECT_EQ(Row.WidthBefore().GetValue(), 250);
  EXPECT_EQ(Row.GetUseValue(), 0x60);
}

// The use bits decide the merge, not the values. Height is set on both sides, so Row keeps 200 and
// not 500, while Header and GridAfter are set in the source alone and are taken, which gives 0x1 |
// 0x400 | 0x10 = 0x411.
TEST_F(RowProperties, MergeTakesOnlyWhatTheSourceSetsAndThisRowDoesNot) {
  TdxTableRowProperties source(Model.GetMainPart());
  source.Height().SetValue(500);
  source.SetHeader(true);
  source.SetGridAfter(3);
  // A value the source holds without setting it is not taken.
  TdxTableRowProperties unsetHideCellMark(Model.GetMainPart());
  unsetHideCellMark.SetHideCellMark(true);
  // Clears the bit but leaves the value true, which yields a source whose value differs from the
  // default without counting as set.
  unsetHideCellMark.ResetUse(0x4);
  Row.Height().SetValue(200);
  Row.Merge(source);
  EXPECT_EQ(Row.Height().GetValue(), 200);
  EXPECT_TRUE(Row.GetHeader());
  EXPECT_EQ(Row.GetGridAfter(), 3);
  EXPECT_EQ(Row.GetUseValue(), 0x1 | 0x400 | 0x10);

  TdxTableRowProperties fresh(Model.GetMainPart());
  fresh.Merge(source);
  EXPECT_EQ(fresh.Height().GetValue(), 500);
  EXPECT_TRUE(fresh.GetUse(TdxTableRowPropertiesOptions::MaskUseHeight));
  fresh.Merge(unsetHideCellMark);
  EXPECT_FALSE(fresh.GetHideCellMark());
  EXPECT_FALSE(fresh.GetUse(TdxTableRowPropertiesOptions::MaskUseHideCellMark));
}

// Clearing a use bit says nothing about the value: 360 is still stored and readable, it just no
// longer counts as set by this row.
TEST_F(RowProperties, ResetUseClearsTheBitAndKeepsTheHeight) {
  Row.Height().SetValue(360);
  Row.ResetUse(0x1);
  EXPECT_EQ(Row.GetUseValue(), 0);
  EXPECT_EQ(Row.Height().GetValue(), 360);
}

// The values come from the document's default row, but its use bits do not. That row has CantSplit
// and Height marked, yet Row ends with an empty mask. GridBefore was not changed there, so it
// falls back from 4 to 0.
TEST_F(RowProperties, ResetTakesTheDocumentsDefaultRowWithNothingSet) {
  Model.GetDefaultTableRowProperties().SetCantSplit(true);
  Model.GetDefaultTableRowProperties().Height().SetValue(280);
  Row.SetGridBefore(4);
  Row.Reset();
  EXPECT_EQ(Row.GetUseValue(), 0);
  EXPECT_TRUE(Row.GetCantSplit());
  EXPECT_EQ(Row.Height().GetValue(), 280);
  EXPECT_EQ(Row.GetGridBefore(), 0);
}

// An index has meaning only in the caches of its own document. A copy to another document must
// therefore store the values in the target's caches, while a copy inside one document can take
// over the indexes.
TEST(RowPropertiesCopy, AcrossDocumentsByValueAndWithinOneByIndex) {
  TTestTableDocumentModel source;
  TdxTableRowProperties from(source.GetMainPart());
  from.Height().SetValue(720);
  from.SetTableRowAlignment(A::Right);
  from.WidthAfter().SetValue(40);
  TTestTableDocumentModel target;
  TdxTableRowProperties to(target.GetMainPart());
  to.CopyFrom(from);
  EXPECT_EQ(to.GetUseValue(), from.GetUseValue());
  // Resolves the index through the target's own cache, which shows that 720 was stored there.
  EXPECT_EQ(target.DocumentCache().HeightUnitInfoCache().GetItem(to.Height().GetIndex()).GetValue(), 720);
  EXPECT_EQ(to.GetTableRowAlignment(), A::Right);
  EXPECT_EQ(to.WidthAfter().GetValue(), 40);

  TdxTableRowProperties sibling(target.GetMainPart());
  sibling.CopyFrom(to);
  EXPECT_EQ(sibling.Height().GetIndex(), to.Height().GetIndex());
  EXPECT_EQ(sibling.GeneralSettings().GetIndex(), to.GeneralSettings().GetIndex());
  EXPECT_EQ(sibling.GetUseValue(), to.GetUseValue());
}

}  // namespace
