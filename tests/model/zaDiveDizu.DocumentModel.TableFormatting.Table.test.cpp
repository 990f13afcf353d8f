// Table properties: use marking, change reports, properties updates, copies, merges,
// resets; the floating position and the border groups.

#include "model/zaDiveDizu.DocumentModel.TableFormatting.h"

#include "model/TestTableDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using L = TdxBorderLineStyle;
using P = TdxProperties;
using TO = TdxTablePropertiesOptions;
using velmo::test::MessageOf;
using velmo::test::ReportForRunZero;
using velmo::test::TReportedChange;
using velmo::test::TTestDocumentModel;
using velmo::test::TTestTableDocumentModel;

// Lets the expected reports below be written as hexadecimal masks and combined with the | operator
// before conversion.
TdxDocumentModelChangeActions Actions(uint32_t ABits) { return TdxDocumentModelChangeActions::FromBits(ABits); }

// A table's properties in a document, reported for run 0.
class TableProperties : public ::testing::Test {
protected:
  // Runs once Model and Properties are both constructed. Any further properties object a test
  // creates is not redirected, so Model.Reported holds changes of Properties alone.
  TableProperties() { ReportForRunZero(Properties); }
  int32_t HistoryCount() const { return Model.History()->GetCount(); }
  // The properties object that the last undo step changes, when it is one index change.
  const TdxIndexBasedObject* LastStepObject() const {
    // The cast gives null for any other kind of step, such as a group of several changes, and the
    // function then returns nullptr, so a comparison with an expected object fails instead of
    // crashing.
    auto* item = dynamic_cast<TdxIndexChangedHistoryItemCore*>(Model.History()->GetCurrent());
    return item ? &item->GetObject() : nullptr;
  }

  // Must stay ahead of Properties, whose initializer takes the main part from it, and it is
  // destroyed after Properties for the same reason.
  TTestTableDocumentModel Model;
  TdxTableProperties Properties{Model.GetMainPart()};
};

TEST_F(TableProperties, ANewObjectSetsNothingAndReadsTheDefaults) {
  EXPECT_EQ(Properties.GetUseValue(), 0);
  // Stops at bit 30 so that 1 << bit stays a positive int.
  for (int bit = 0; bit < 31; ++bit) EXPECT_FALSE(Properties.GetUse(1 << bit)) << bit;
  EXPECT_EQ(Properties.GetTableStyleColBandSize(), 1);
  EXPECT_EQ(Properties.GetTableStyleRowBandSize(), 1);
  EXPECT_TRUE(Properties.GetIsTableOverlap());
  EXPECT_FALSE(Properties.GetAvoidDoubleBorders());
  EXPECT_EQ(Properties.GetTableLayout(), TzaDiveDizuTableLayoutType::Autofit);
  EXPECT_TRUE(Properties.GetTableLook().Empty());
  EXPECT_EQ(Properties.GetBackgroundColor(), 0u);
  EXPECT_EQ(Properties.GetTableAlignment(), TzaDiveDizuTableRowAlignment::Left);
  const TdxTableFloatingPosition& position = Properties.FloatingPosition();
  EXPECT_EQ(position.GetBottomFromText() + position.GetLeftFromText() + position.GetTopFromText() +
                position.GetRightFromText() + position.GetTableHorizontalPosition() +
                position.GetTableVerticalPosition(),
            0);
  EXPECT_EQ(position.GetHorizontalAlign(), TdxHorizontalAlignMode::None);
  EXPECT_EQ(position.GetVerticalAlign(), TdxVerticalAlignMode::None);
  EXPECT_EQ(position.GetHorizontalAnchor(), TdxHorizontalAnchorTypes::Page);
  EXPECT_EQ(position.GetVerticalAnchor(), TdxVerticalAnchorTypes::Page);
  EXPECT_EQ(position.GetTextWrapping(), TdxTextWrapping::Never);
  EXPECT_FALSE(position.IsHorizontalRelativePositionUse());
  EXPECT_FALSE(position.IsVerticalRelativePositionUse());
  EXPECT_EQ(Properties.Borders().GetLeftBorder().GetStyle(), L::Nil);
  EXPECT_EQ(Properties.Borders().GetInsideVerticalBorder().GetColor(), 0xFF000000u);
  EXPECT_EQ(Properties.PreferredWidth().GetType(), TdxWidthUnitType::Nil);
  EXPECT_EQ(Properties.CellMargins().Left().GetValue(), 0);
  // Reading properties and their nested objects must not create undo steps.
  EXPECT_EQ(HistoryCount(), 0);
}

// Autofit is already the current layout, so the settings index stays at 0 and no change is
// reported. The one undo step belongs to the properties object itself, because its mask goes from
// 0 to 0x40, and undoing that step clears the mask again.
TEST_F(TableProperties, TheCurrentLayoutMarksItsUseWithAMaskOnlyUndoStep) {
  Properties.InnerSetTableLayout(TzaDiveDizuTableLayoutType::Autofit);
  EXPECT_EQ(Properties.GetUseValue(), 0x40);
  EXPECT_EQ(HistoryCount(), 1);
  EXPECT_EQ(LastStepObject(), &Properties);
  EXPECT_EQ(Properties.GeneralSettings().GetIndex(), 0);
  EXPECT_TRUE(Model.Reported.empty());
  Model.Undo();
  EXPECT_EQ(Properties.GetUseValue(), 0);
}

// Value and use bit are independent: after the reset the layout still reads Fixed. The border
// behaves the same way, keeping its width of 10 when ResetBorder clears its bit.
TEST_F(TableProperties, ResettingAUseKeepsTheValueAndAClearUseChangesNothing) {
  Properties.InnerSetTableLayout(TzaDiveDizuTableLayoutType::Fixed);
  Properties.ResetUse(0x40);
  EXPECT_EQ(Properties.GetUseValue(), 0);
  EXPECT_EQ(Properties.GetTableLayout(), TzaDiveDizuTableLayoutType::Fixed);
  const int32_t steps = HistoryCount();
  // By now the mask is 0, so these three resets have nothing to clear and must not add empty undo
  // steps. They cover the reset by bit, by property and of the entire mask.
  Properties.ResetUse(0x80);
  Properties.ResetPropertyUse(P::TableLook);
  Properties.ResetAllUse();
  EXPECT_EQ(HistoryCount(), steps);
  Properties.Borders().GetTopBorder().SetWidth(10);
  Properties.Borders().GetTopBorder().ResetBorder();
  EXPECT_EQ(Properties.GetUseValue(), 0);
  EXPECT_EQ(Properties.Borders().GetTopBorder().GetWidth(), 10);
}

// Header belongs to rows and ColumnSpan to cells, so neither has a use bit at table level. Both
// calls must pass quietly, and the begin and end pair must still balance, or the transaction level
// would stay above 0 and later changes would land in an open transaction.
TEST_F(TableProperties, APropertyTheTableDoesNotHaveMarksNothingAndRaisesNothing) {
  Properties.BeginChanging(P::Header);
  Properties.EndChanging();
  Properties.ResetPropertyUse(P::ColumnSpan);
  EXPECT_EQ(Properties.GetUseValue(), 0);
  EXPECT_EQ(HistoryCount(), 0);
  EXPECT_EQ(Model.History()->TransactionLevel(), 0);
}

// Each change with the actions the table reports for its runs and the use bit it sets.
const struct TTableChange {
  const char* Name;
  std::function<void(TdxTableProperties&)> Change;
  // Actions expected in the one report. The whole set is compared, so the value lists everything
  // the change may trigger.
  uint32_t Actions;
  // The complete mask expected after the change. A nested object such as a margin, a border or the
  // floating position marks its bit in the table's mask, not in one of its own.
  int32_t Use;
} TableChanges[] = {
    {"TableLayout", [](auto& T) { T.InnerSetTableLayout(TzaDiveDizuTableLayoutType::Fixed); }, 0x4000B, 0x40},
    {"TableLook", [](auto& T) { T.SetTableLook({TzaDiveDizuTableLookType::ApplyFirstRow}); }, 0x4000B, 0x80},
    {"ColBandSize", [](auto& T) { T.SetTableStyleColBandSize(2); }, 0xB, 0x200},
    {"RowBandSize", [](auto& T) { T.SetTableStyleRowBandSize(3); }, 0xB, 0x400},
    {"IsTableOverlap", [](auto& T) { T.SetIsTableOverlap(false); }, 0xB, 0x800},
    {"BackgroundColor", [](auto& T) { T.SetBackgroundColor(0xFF00FF00); }, 0x9, 0x80000},
    {"TableAlignment", [](auto& T) { T.SetTableAlignment(TzaDiveDizuTableRowAlignment::Center); }, 0x4000B,
     0x100000},
    {"AvoidDoubleBorders", [](auto& T) { T.SetAvoidDoubleBorders(true); }, 0xB, 0x200000},
    {"CellSpacing", [](auto& T) { T.CellSpacing().SetValue(30); }, 0x4009B, 0x10},
    {"TableIndent", [](auto& T) { T.TableIndent().SetValue(-40); }, 0x4009B, 0x20},
    {"PreferredWidth", [](auto& T) { T.PreferredWidth().SetType(TdxWidthUnitType::ModelUnits); }, 0x4009B, 0x100},
    {"LeftMargin", [](auto& T) { T.CellMargins().Left().SetValue(100); }, 0x4009B, 0x1},
    {"BottomMargin", [](auto& T) { T.CellMargins().Bottom().SetValue(100); }, 0x4009B, 0x8},
    {"LeftBorder", [](auto& T) { T.Borders().GetLeftBorder().SetStyle(L::Single); }, 0xB, 0x2000},
    {"InsideHorizontalBorderColour", [](auto& T) { T.Borders().GetInsideHorizontalBorder().SetColor(0xFFFF0000); },
     0x9, 0x20000},
    // The floating position reports to the table, which lays itself out again.
    {"FloatingPosition", [](auto& T) { T.FloatingPosition().InnerSetTextWrapping(TdxTextWrapping::Around); },
     0x4001B, 0x1000},
    {"FloatingDistance", [](auto& T) { T.FloatingPosition().InnerSetLeftFromText(120); }, 0x4001B, 0x1000},
};

// A new model per case keeps reports, masks and undo counts apart. Value and mask change together
// in a single step, which is why one Undo is enough to bring the mask back to 0.
TEST(TablePropertiesChanges, EachChangeIsReportedForTheTableAndMarksItsProperty) {
  for (const TTableChange& c : TableChanges) {
    TTestTableDocumentModel model;
    TdxTableProperties properties(model.GetMainPart());
    ReportForRunZero(properties);
    c.Change(properties);
    EXPECT_EQ(model.Reported, (std::vector<TReportedChange>{{Actions(c.Actions), 0, 0}})) << c.Name;
    EXPECT_EQ(properties.GetUseValue(), c.Use) << c.Name;
    EXPECT_EQ(model.History()->GetCount(), 1) << c.Name;
    model.Undo();
    EXPECT_EQ(properties.GetUseValue(), 0) << c.Name;
  }
}

// Each assigned value equals the default, so the indexes stay at 0 and nothing is reported. The
// marks still add up: 0x1000 | 0x100 | 0x4000 | 0x4 = 0x5104. An explicit default must be kept
// apart from an unset property, because merging looks at the mask.
TEST_F(TableProperties, AssigningTheCurrentValueStillMarksThePropertyWithoutAValueChange) {
  Properties.FloatingPosition().InnerSetTextWrapping(TdxTextWrapping::Never);
  Properties.PreferredWidth().SetValue(0);
  Properties.Borders().GetRightBorder().SetStyle(L::Nil);
  Properties.CellMargins().Top().SetType(TdxWidthUnitType::Nil);
  EXPECT_EQ(Properties.GetUseValue(), 0x1000 | 0x100 | 0x4000 | 0x4);
  EXPECT_EQ(Properties.FloatingPosition().GetIndex(), 0);
  EXPECT_EQ(Properties.PreferredWidth().GetIndex(), 0);
  EXPECT_TRUE(Model.Reported.empty());
  EXPECT_EQ(HistoryCount(), 4);  // the mask, once per property
}

// The allowed range starts at 0. A negative size raises before the value, the mask or the history
// is touched. The message for the column size uses the property name TableStyleColumnBandSize, not
// the shorter name of the setter.
TEST_F(TableProperties, ANegativeBandSizeRaisesAndChangesNothingWhileZeroIsTaken) {
  EXPECT_EQ(MessageOf([this] { Properties.SetTableStyleRowBandSize(-1); }),
            u"'-1' is not a valid value for 'TableStyleRowBandSize'");
  EXPECT_EQ(MessageOf([this] { Properties.SetTableStyleColBandSize(-5); }),
            u"'-5' is not a valid value for 'TableStyleColumnBandSize'");
  EXPECT_EQ(Properties.GetTableStyleRowBandSize(), 1);
  EXPECT_EQ(Properties.GetTableStyleColBandSize(), 1);
  EXPECT_EQ(Properties.GetUseValue(), 0);
  EXPECT_EQ(HistoryCount(), 0);
  // A setter that raises must not leave a transaction open, since later changes would then be
  // collected in it and not form their own steps.
  EXPECT_EQ(Model.History()->TransactionLevel(), 0);
  Properties.SetTableStyleRowBandSize(0);
  EXPECT_EQ(Properties.GetTableStyleRowBandSize(), 0);
  EXPECT_EQ(Properties.GetUseValue(), 0x400);
}

// Between begin and end the changes go to a working copy, and the end applies them together. The
// report is the union of the actions, 0x4000B | 0xB | 0x4009B = 0x4009B, and the marks make 0x40 |
// 0x80 | 0x2000 | 0x10 = 0x20D0. One Undo takes back all four values and their marks.
TEST_F(TableProperties, APropertiesUpdateIsOneStepAndOneReportOfTheUnion) {
  Properties.BeginPropertiesUpdate();
  Properties.InnerSetTableLayout(TzaDiveDizuTableLayoutType::Fixed);
  Properties.SetTableLook({TzaDiveDizuTableLookType::ApplyFirstColumn});
  Properties.Borders().GetLeftBorder().SetStyle(L::Double);
  Properties.CellSpacing().SetValue(20);
  EXPECT_TRUE(Model.Reported.empty());
  // Reads during the update must already see the pending marks, although nothing has been reported
  // yet.
  EXPECT_TRUE(Properties.GetUse(0x2000));  // the working copy
  Properties.EndPropertiesUpdate();
  EXPECT_EQ(Model.Reported, (std::vector<TReportedChange>{{Actions(0x4000B | 0xB | 0x4009B), 0, 0}}));
  EXPECT_EQ(Properties.GetUseValue(), 0x40 | 0x80 | 0x2000 | 0x10);
  EXPECT_EQ(HistoryCount(), 1);
  Model.Undo();
  EXPECT_EQ(Properties.GetUseValue(), 0);
  EXPECT_EQ(Properties.GetTableLayout(), TzaDiveDizuTableLayoutType::Autofit);
  EXPECT_TRUE(Properties.GetTableLook().Empty());
  EXPECT_EQ(Properties.Borders().GetLeftBorder().GetStyle(), L::Nil);
}

// The actions of a left border change are already contained in those of layout and look, so the
// union stays at 0x4000B. The mask is 0x40 | 0x80 | 0x2000 = 0x20C0.
TEST_F(TableProperties, LayoutLookAndTheLeftBorderInOneUpdateReportOnce) {
  Properties.BeginPropertiesUpdate();
  Properties.InnerSetTableLayout(TzaDiveDizuTableLayoutType::Fixed);
  Properties.SetTableLook({TzaDiveDizuTableLookType::ApplyLastRow});
  Properties.Borders().GetLeftBorder().SetWidth(15);
  Properties.EndPropertiesUpdate();
  EXPECT_EQ(Model.Reported, (std::vector<TReportedChange>{{Actions(0x4000B), 0, 0}}));
  EXPECT_EQ(HistoryCount(), 1);
  EXPECT_EQ(Properties.GetUseValue(), 0x20C0);
}

// The updates are counted. The inner end lowers the depth without applying anything, so the colour
// is still pending and the alignment set afterwards joins it. The outer end then writes one step
// with 0x80000 | 0x100000 = 0x180000 and reports 0x9 | 0x4000B, which equals 0x4000B.
TEST_F(TableProperties, NestedUpdatesApplyOnlyAtTheOutermostEnd) {
  Properties.BeginPropertiesUpdate();
  Properties.BeginPropertiesUpdate();
  Properties.SetBackgroundColor(0xFF0000FF);
  Properties.EndPropertiesUpdate();
  EXPECT_TRUE(Model.Reported.empty());
  EXPECT_TRUE(Properties.GetIsSuspendUpdateOptions());
  EXPECT_EQ(HistoryCount(), 0);
  Properties.SetTableAlignment(TzaDiveDizuTableRowAlignment::Right);
  Properties.EndPropertiesUpdate();
  EXPECT_FALSE(Properties.GetIsSuspendUpdateOptions());
  EXPECT_EQ(Model.Reported, (std::vector<TReportedChange>{{Actions(0x9 | 0x4000B), 0, 0}}));
  EXPECT_EQ(Properties.GetUseValue(), 0x180000);
  EXPECT_EQ(HistoryCount(), 1);
}

// A property is taken when the source marks it and this table does not. AvoidDoubleBorders is the
// exception: it is marked in the source and unmarked here, yet neither its value nor its bit
// 0x200000 is taken over.
TEST_F(TableProperties, MergeTakesWhatIsUnsetHereButNeverAvoidingDoubleBorders) {
  TdxTableProperties source(Model.GetMainPart());
  source.SetTableAlignment(TzaDiveDizuTableRowAlignment::Center);
  source.SetAvoidDoubleBorders(true);
  // Assigning the default still marks the layout in the source, so below it is this table's own
  // mark that protects Fixed, not a missing mark in the source.
  source.InnerSetTableLayout(TzaDiveDizuTableLayoutType::Autofit);
  source.Borders().GetLeftBorder().SetStyle(L::Dotted);
  source.CellMargins().Right().SetValue(50);
  source.FloatingPosition().InnerSetTopFromText(30);
  Properties.InnerSetTableLayout(TzaDiveDizuTableLayoutType::Fixed);
  Properties.Merge(source);
  EXPECT_EQ(Properties.GetTableAlignment(), TzaDiveDizuTableRowAlignment::Center);
  EXPECT_FALSE(Properties.GetAvoidDoubleBorders());
  EXPECT_EQ(Properties.GetTableLayout(), TzaDiveDizuTableLayoutType::Fixed);  // set here
  EXPECT_EQ(Properties.Borders().GetLeftBorder().GetStyle(), L::Dotted);
  EXPECT_EQ(Properties.CellMargins().Right().GetValue(), 50);
  EXPECT_EQ(Properties.FloatingPosition().GetTopFromText(), 30);
  // The layout bit was set here before the merge and the other four came with it: 0x40 | 0x100000
  // | 0x2000 | 0x2 | 0x1000 = 0x103042.
  EXPECT_EQ(Properties.GetUseValue(), 0x40 | 0x100000 | 0x2000 | 0x2 | 0x1000);
}

// Each document numbers its cached values on its own. Storing 100, 200 and 300 in turn puts 300 at
// index 3 of the source's cache, an index that says nothing in the target. The merge must
// therefore carry the value across and let the target find or add its own item.
TEST(TablePropertiesMerge, FromAnotherDocumentTakesValuesNotIndexes) {
  TTestTableDocumentModel source;
  TdxTableProperties from(source.GetMainPart());
  for (int32_t width = 1; width <= 3; ++width) from.PreferredWidth().SetValue(width * 100);  // index 3 there
  from.Borders().GetTopBorder().SetStyle(L::Dashed);
  from.CellMargins().Left().SetValue(70);
  from.FloatingPosition().InnerSetRightFromText(11);
  TTestTableDocumentModel target;
  TdxTableProperties to(target.GetMainPart());
  to.Merge(from);
  EXPECT_EQ(to.PreferredWidth().GetValue(), 300);
  EXPECT_EQ(to.Borders().GetTopBorder().GetStyle(), L::Dashed);
  EXPECT_EQ(to.CellMargins().Left().GetValue(), 70);
  EXPECT_EQ(to.FloatingPosition().GetRightFromText(), 11);
  EXPECT_EQ(to.GetUseValue(), from.GetUseValue());
}

// The mask can be compared directly because its bits mean the same in every document, unlike the
// indexes, which have to be built anew from values in the target's caches.
TEST(TablePropertiesCopy, BetweenTwoDocumentsTheTargetsCachesGetTheValuesAndTheMasksMatch) {
  TTestTableDocumentModel source;
  TdxTableProperties from(source.GetMainPart());
  from.PreferredWidth().SetType(TdxWidthUnitType::ModelUnits);
  from.PreferredWidth().SetValue(5000);
  from.SetBackgroundColor(0xFF123456);
  from.Borders().GetBottomBorder().SetStyle(L::Triple);
  from.FloatingPosition().InnerSetHorizontalAlign(TdxHorizontalAlignMode::Center);
  from.CellMargins().Top().SetValue(60);
  TTestTableDocumentModel target;
  TdxTableProperties to(target.GetMainPart());
  to.CopyFrom(from);
  EXPECT_EQ(to.GetUseValue(), from.GetUseValue());
  // Type and value of the preferred width share one bit, so six setter calls leave five bits:
  // 0x100 | 0x80000 | 0x10000 | 0x1000 | 0x4 = 0x91104.
  EXPECT_EQ(to.GetUseValue(), 0x100 | 0x80000 | 0x10000 | 0x1000 | 0x4);
  // The indexes of the copy are looked up in the target's caches. An index carried over unchanged
  // from the source would find a wrong item here or none.
  const TdxDocumentCache& caches = target.DocumentCache();
  EXPECT_EQ(caches.UnitInfoCache().GetItem(to.PreferredWidth().GetIndex()).GetValue(), 5000);
  EXPECT_EQ(caches.TableGeneralSettingsInfoCache().GetItem(to.GeneralSettings().GetIndex()).GetBackgroundColor(),
            0xFF123456u);
  EXPECT_EQ(caches.BorderInfoCache().GetItem(to.Borders().GetBottomBorder().GetIndex()).GetStyle(), L::Triple);
  // Centre is an alignment other than None, and that is what makes the horizontal position count
  // as relative.
  EXPECT_TRUE(to.FloatingPosition().IsHorizontalRelativePositionUse());
  EXPECT_EQ(to.CellMargins().Top().GetValue(), 60);
  // All nested values and the mask are written in one transaction, so a user undoes the copy as a
  // whole.
  EXPECT_EQ(target.History()->GetCount(), 1);  // one step
}

// Source and copy use the same caches here, so equal values mean equal indexes and the copy needs
// no new items.
TEST_F(TableProperties, ACopyWithinTheDocumentSharesEveryIndex) {
  TdxTableProperties source(Model.GetMainPart());
  source.TableIndent().SetValue(15);
  source.SetTableLook({TzaDiveDizuTableLookType::DoNotApplyRowBanding});
  source.Borders().GetTopBorder().SetStyle(L::Single);
  Properties.CopyFrom(source);
  EXPECT_TRUE(Properties.AreSame(source));
  EXPECT_EQ(Properties.TableIndent().GetIndex(), source.TableIndent().GetIndex());
  EXPECT_EQ(Properties.GeneralSettings().GetIndex(), source.GeneralSettings().GetIndex());
}

// The defaults supply values but no marks: the alignment reads Right although its bit is clear.
// Layout and width were not changed in the defaults and return to Autofit and 0.
TEST_F(TableProperties, ResetTakesTheDocumentsDefaultsWithNothingSet) {
  Model.GetDefaultTableProperties().SetTableAlignment(TzaDiveDizuTableRowAlignment::Right);
  Properties.InnerSetTableLayout(TzaDiveDizuTableLayoutType::Fixed);
  Properties.PreferredWidth().SetValue(300);
  // Taken after the setup, because the changes above add undo steps too. The reset may add just
  // one more, however many values it replaces.
  const int32_t steps = HistoryCount();
  Properties.Reset();
  EXPECT_EQ(Properties.GetUseValue(), 0);
  EXPECT_EQ(Properties.GetTableAlignment(), TzaDiveDizuTableRowAlignment::Right);
  EXPECT_EQ(Properties.GetTableLayout(), TzaDiveDizuTableLayoutType::Autofit);
  EXPECT_EQ(Properties.PreferredWidth().GetValue(), 0);
  EXPECT_EQ(HistoryCount(), steps + 1);
}

// This model type, unlike the one in the fixture, supplies no default table properties, so Reset
// has nothing to copy from and raises. The failure must close the transaction it began and leave
// the earlier overlap value and its mark 0x800 as they were.
TEST(TablePropertiesReset, WithoutTheDocumentsDefaultsRaisesTheInternalErrorAndClosesTheTransaction) {
  TTestDocumentModel model;
  TdxTableProperties properties(model.GetMainPart());
  properties.SetIsTableOverlap(false);
  EXPECT_EQ(MessageOf([&] { properties.Reset(); }), u"An internal error occurred");
  EXPECT_EQ(model.History()->TransactionLevel(), 0);
  EXPECT_FALSE(properties.GetIsTableOverlap());
  EXPECT_EQ(properties.GetUseValue(), 0x800);
}

// Both parts count. Assigning Autofit to one side changes no value but makes the masks differ, so
// the objects are not the same until the other side is marked too. At the end both masks are
// 0x2040, and the left borders, Dashed against Nil, make the difference.
TEST_F(TableProperties, AreSameNeedsEqualMasksAsWellAsEqualValues) {
  TdxTableProperties other(Model.GetMainPart());
  EXPECT_TRUE(Properties.AreSame(other));
  other.InnerSetTableLayout(TzaDiveDizuTableLayoutType::Autofit);
  EXPECT_FALSE(Properties.AreSame(other));
  Properties.InnerSetTableLayout(TzaDiveDizuTableLayoutType::Autofit);
  EXPECT_TRUE(Properties.AreSame(other));
  other.Borders().GetLeftBorder().SetStyle(L::Dashed);
  Properties.Borders().GetLeftBorder().SetStyle(L::Nil);
  EXPECT_EQ(Properties.GetUseValue(), other.GetUseValue());
  EXPECT_FALSE(Properties.AreSame(other));
}

// CompareTo is looser than equality of the cached records. The two positions have different
// indexes, yet they compare as equal as long as they differ just in right distance and wrapping.
// Equal by CompareTo must therefore not be read as sharing an index. The vertical anchor does
// count, and a null argument gives false.
TEST_F(TableProperties, FloatingPositionsCompareWithoutTheRightDistanceAndTheWrapping) {
  TdxTableProperties other(Model.GetMainPart());
  other.FloatingPosition().InnerSetRightFromText(90);
  other.FloatingPosition().InnerSetTextWrapping(TdxTextWrapping::Around);
  EXPECT_TRUE(Properties.FloatingPosition().CompareTo(&other.FloatingPosition()));
  EXPECT_NE(Properties.FloatingPosition().GetIndex(), other.FloatingPosition().GetIndex());
  other.FloatingPosition().InnerSetVerticalAnchor(TdxVerticalAnchorTypes::Paragraph);
  EXPECT_FALSE(Properties.FloatingPosition().CompareTo(&other.FloatingPosition()));
  EXPECT_FALSE(Properties.FloatingPosition().CompareTo(nullptr));
}

// Border groups.

TEST_F(TableProperties, CopyingBordersTakesOnlyTheSidesTheSourceSets) {
  TdxTableProperties source(Model.GetMainPart());
  source.Borders().GetTopBorder().SetStyle(L::Double);
  Properties.Borders().GetLeftBorder().SetStyle(L::Dotted);
  const int32_t steps = HistoryCount();
  Properties.Borders().CopyFrom(source.Borders());
  EXPECT_EQ(HistoryCount(), steps + 1);
  EXPECT_EQ(Properties.Borders().GetTopBorder().GetStyle(), L::Double);
  EXPECT_EQ(Properties.Borders().GetLeftBorder().GetStyle(), L::Dotted);
  EXPECT_EQ(Properties.GetUseValue(), 0x8000 | 0x2000);
}

// Differs from the copy in who wins when both sides set a border: the left border stays Dotted
// here, while the inside vertical one is unset and is taken. The merge also has to work on the
// pending state of a properties update, where marks are read from the working copy.
TEST_F(TableProperties, MergingBordersKeepsASideSetHere) {
  TdxTableProperties source(Model.GetMainPart());
  source.Borders().GetLeftBorder().SetStyle(L::Double);
  source.Borders().GetInsideVerticalBorder().SetStyle(L::Wave);
  Properties.Borders().GetLeftBorder().SetStyle(L::Dotted);
  Properties.BeginPropertiesUpdate();
  Properties.Borders().Merge(source.Borders());
  Properties.EndPropertiesUpdate();
  EXPECT_EQ(Properties.Borders().GetLeftBorder().GetStyle(), L::Dotted);
  EXPECT_EQ(Properties.Borders().GetInsideVerticalBorder().GetStyle(), L::Wave);
  EXPECT_TRUE(Properties.Borders().GetUseInsideVerticalBorder());
}

// The same side has different bits in the two masks: the top border is 0x8000 in a table and
// 0x4000 in a cell, the inside horizontal one 0x20000 and 0x10000. The merge must test the source
// with the table's bits and mark the cell with its own, giving 0x4000 | 0x10000 = 0x14000.
TEST(TableBorders, ATableGroupMergesItsSixSidesIntoACellAndLeavesTheDiagonals) {
  TTestTableDocumentModel model;
  TdxTableProperties table(model.GetMainPart());
  TdxTableCellProperties cell(model.GetMainPart(), model);
  TdxTableCellProperties diagonalSource(model.GetMainPart(), model);
  table.Borders().GetTopBorder().SetStyle(L::Single);
  table.Borders().GetInsideHorizontalBorder().SetStyle(L::Double);
  diagonalSource.Borders().GetTopLeftDiagonalBorder().SetStyle(L::Dashed);
  // A table mask tells the table's sides; the cell's own mask marks them here.
  cell.Borders().Merge(table.Borders());
  EXPECT_EQ(cell.Borders().GetTopBorder().GetStyle(), L::Single);
  EXPECT_EQ(cell.Borders().GetInsideHorizontalBorder().GetStyle(), L::Double);
  EXPECT_EQ(cell.GetUseValue(), 0x4000 | 0x10000);
  // The source has just a diagonal set and the table has no place for it, so nothing is taken. The
  // next merge hands the same source to a cell, which does have diagonals.
  table.Borders().Merge(diagonalSource.Borders());
  EXPECT_EQ(table.Borders().SideCount(), 6u);
  cell.Borders().Merge(diagonalSource.Borders());
  EXPECT_EQ(cell.Borders().GetTopLeftDiagonalBorder().GetStyle(), L::Dashed);
  EXPECT_TRUE(cell.Borders().GetUseTopLeftDiagonalBorder());
  EXPECT_FALSE(cell.Borders().GetUseTopRightDiagonalBorder());
}

// Groups are compared by the borders they hold, not by the object they belong to, so one changed
// side is enough to make them differ.
TEST(TableBorders, TwoNewGroupsAreTheSameUntilOneBorderChanges) {
  TTestTableDocumentModel model;
  TdxTableProperties a(model.GetMainPart());
  TdxTableProperties b(model.GetMainPart());
  EXPECT_TRUE(a.Borders().AreSame(b.Borders()));
  b.Borders().GetBottomBorder().SetStyle(L::Thick);
  EXPECT_FALSE(a.Borders().AreSame(b.Borders()));
}

}  // namespace
