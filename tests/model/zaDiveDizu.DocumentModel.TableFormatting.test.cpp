// Use masks, their caches, the change actions of each change type and the defaults of
// the table, row and cell value records.

#include "model/zaDiveDizu.DocumentModel.TableFormatting.h"

#include "model/TestDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>

namespace {

using P = TdxProperties;
using velmo::test::TTestDocumentModel;

// Wraps a bit mask in the type that the calculators return, so the expected tables below can hold
// plain numbers.
TdxDocumentModelChangeActions Actions(uint32_t ABits) { return TdxDocumentModelChangeActions::FromBits(ABits); }

// Upper end of the loop over the properties, inclusive. A property with a higher number would not
// be visited, so this value has to follow the enumeration when it grows.
constexpr int LastProperty = 44;  // TableAlignment

// Negative, so it cannot be mistaken for one of the listed use bits, which are all positive.
constexpr int32_t Always = -1;  // counts as set at every level and has no bit

// Every property with its use bit at one level; any other property has none.
template <class TOptions>
void ExpectUseBits(const std::map<P, int32_t>& AExpected) {
  // Walks through every property number and not just the expected entries, so a property that
  // wrongly gains an accessor at this level fails too.
  for (int p = 0; p <= LastProperty; ++p) {
    const auto property = static_cast<P>(p);
    const auto accessor = TdxPropertiesBase<TOptions>::GetAccessor(property);
    const auto expected = AExpected.find(property);
    if (expected == AExpected.end()) {
      EXPECT_FALSE(accessor) << p;
      continue;
    }
    // Must be the fatal form, because the accessor is dereferenced right after and a missing one
    // would crash the run.
    ASSERT_TRUE(accessor) << p;
    // A new, empty mask for each property, so Value() afterwards shows exactly the bits that this
    // accessor sets.
    TOptions options;
    // On an empty mask an ordinary property reads as unset. One that always counts reads as set
    // already, and setting it below leaves the mask at 0 because there is no bit to store.
    EXPECT_EQ(accessor->Get(options), expected->second == Always) << p;
    accessor->Set(options, true);
    EXPECT_EQ(options.Value(), expected->second == Always ? 0 : expected->second) << p;
    EXPECT_TRUE(accessor->Get(options)) << p;
  }
}

// The bits run without a gap from 0x1 to 0x200000. Properties that exist at other levels, such as
// Header or ColumnSpan, are left out of the list and must have no accessor here.
TEST(TablePropertiesOptions, EachTablePropertyHasItsUseBit) {
  ExpectUseBits<TdxTablePropertiesOptions>({
      {P::LeftMargin, 0x1},           {P::RightMargin, 0x2},
      {P::TopMargin, 0x4},            {P::BottomMargin, 0x8},
      {P::CellSpacing, 0x10},         {P::TableIndent, 0x20},
      {P::TableLayout, 0x40},         {P::TableLook, 0x80},
      {P::PreferredWidth, 0x100},     {P::TableStyleColumnBandSize, 0x200},
      {P::TableStyleRowBandSize, 0x400}, {P::IsTableOverlap, 0x800},
      {P::TableFloatingPosition, 0x1000}, {P::LeftBorder, 0x2000},
      {P::RightBorder, 0x4000},       {P::TopBorder, 0x8000},
      {P::BottomBorder, 0x10000},     {P::InsideHorizontalBorder, 0x20000},
      {P::InsideVerticalBorder, 0x40000}, {P::BackgroundColor, 0x80000},
      {P::TableAlignment, 0x100000},  {P::AvoidDoubleBorders, 0x200000},
  });
}

// No listed property uses 0x200: TableRowAlignment has 0x100 and Header follows at 0x400.
// Numbering the bits by counting on from the alignment would put the header on the wrong one.
TEST(TableRowPropertiesOptions, EachRowPropertyHasItsUseBitWithTheHeaderAt0x400) {
  ExpectUseBits<TdxTableRowPropertiesOptions>({
      {P::RowHeight, 0x1},   {P::CantSplit, 0x2},    {P::HideCellMark, 0x4},  {P::GridBefore, 0x8},
      {P::GridAfter, 0x10},  {P::WidthBefore, 0x20}, {P::WidthAfter, 0x40},   {P::CellSpacing, 0x80},
      {P::TableRowAlignment, 0x100}, {P::Header, 0x400},
  });
}

// A bit has meaning only together with its level: PreferredWidth is 0x1 here and 0x100 for a
// table. No listed property uses 0x400, which lies between VerticalAlignment and
// CellConditionalFormatting.
TEST(TableCellPropertiesOptions, EachCellPropertyHasItsUseBitAndColumnSpanAndMergingAlwaysCount) {
  ExpectUseBits<TdxTableCellPropertiesOptions>({
      {P::PreferredWidth, 0x1},          {P::HideCellMark, 0x2},
      {P::NoWrap, 0x4},                  {P::FitText, 0x8},
      {P::LeftMargin, 0x10},             {P::RightMargin, 0x20},
      {P::TopMargin, 0x40},              {P::BottomMargin, 0x80},
      {P::TextDirection, 0x100},         {P::VerticalAlignment, 0x200},
      {P::CellConditionalFormatting, 0x800}, {P::LeftBorder, 0x1000},
      {P::RightBorder, 0x2000},          {P::TopBorder, 0x4000},
      {P::BottomBorder, 0x8000},         {P::InsideHorizontalBorder, 0x10000},
      {P::InsideVerticalBorder, 0x20000}, {P::TopLeftDiagonalBorder, 0x40000},
      {P::TopRightDiagonalBorder, 0x80000}, {P::BackgroundColor, 0x100000},
      {P::ForegroundColor, 0x200000},    {P::Shading, 0x400000},
      {P::ColumnSpan, Always},           {P::VerticalMerging, Always},
  });
  // The direct getters must agree with the accessors: both properties count as set even with an
  // empty mask.
  const TdxTableCellPropertiesOptions empty;
  EXPECT_TRUE(empty.GetOptionsUseColumnSpan());
  EXPECT_TRUE(empty.GetOptionsUseVerticalMerging());
}

TEST(TableElementPropertiesOptions, MasksCompareHashAndCloneByValue) {
  TdxTablePropertiesOptions options(0x41);
  EXPECT_TRUE(options.GetVal(0x40));
  // GetVal is true as soon as one of the asked bits is set: 0x41 and 0x3 share 0x1. With 0x2
  // nothing is shared and the result is false.
  EXPECT_TRUE(options.GetVal(0x3));
  EXPECT_FALSE(options.GetVal(0x2));
  // SetVal handles several bits in one call, so 0x41 is cleared completely and 0x300 is set
  // completely.
  options.SetVal(0x41, false);
  EXPECT_EQ(options.Value(), 0);
  options.SetVal(0x300, true);
  // The hash is the mask itself, so masks that compare equal also hash equal, as a cache lookup by
  // value needs.
  EXPECT_EQ(options.GetHashCode(), 0x300u);
  const auto clone = options.Clone();
  EXPECT_TRUE(clone->Equals(options));
  EXPECT_FALSE(clone->Equals(TdxTablePropertiesOptions(0x100)));
}

// A new document's options caches start with two items at fixed places: the empty mask at index 0,
// which a new properties object uses, and the root style mask at index 1.
TEST(TableElementOptionsCaches, HoldNothingSetAndTheRootStyleMask) {
  TTestDocumentModel model;
  const TdxDocumentCache& caches = model.DocumentCache();
  const struct {
    // The three caches have different types, so their counts and masks are read into plain fields
    // first and can then be checked in one loop.
    const char* Name;
    int32_t Count;
    int32_t Item0;
    int32_t Item1;
  } cases[] = {
      {"table", caches.TablePropertiesOptionsCache().GetCount(), caches.TablePropertiesOptionsCache().GetItem(0).Value(),
       caches.TablePropertiesOptionsCache().GetItem(1).Value()},
      {"row", caches.TableRowPropertiesOptionsCache().GetCount(),
       caches.TableRowPropertiesOptionsCache().GetItem(0).Value(),
       caches.TableRowPropertiesOptionsCache().GetItem(1).Value()},
      {"cell", caches.TableCellPropertiesOptionsCache().GetCount(),
       caches.TableCellPropertiesOptionsCache().GetItem(0).Value(),
       caches.TableCellPropertiesOptionsCache().GetItem(1).Value()},
  };
  // In the order of the cases above. The table mask covers bits 0 to 30, the row and cell masks
  // bits 0 to 26.
  const int32_t roots[] = {0x7FFFFFFF, 0x07FFFFFF, 0x07FFFFFF};
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].Count, 2) << cases[i].Name;
    EXPECT_EQ(cases[i].Item0, 0) << cases[i].Name;
    EXPECT_EQ(cases[i].Item1, roots[i]) << cases[i].Name;
  }
  // Looking a root mask up finds item 1 rather than adding it again.
  EXPECT_EQ(model.DocumentCache().TablePropertiesOptionsCache().GetItemIndex(TdxTablePropertiesOptions(0x7FFFFFFF)),
            1);
}

// For a cell inside the table, left 0x2000 and right 0x4000 both become inside vertical 0x40000,
// and top 0x8000 and bottom 0x10000 both become inside horizontal 0x20000. So 0x1E000, all four
// sides, gives 0x60000. A border cell keeps its mask unchanged.
TEST(TablePropertiesOptions, OuterOrInsideMapsAnInnerCellsOuterBordersToTheInsideOnes) {
  const struct {
    int32_t Mask;
    bool IsBorderCell;
    // Bits that are not outer borders pass through: 0x2001 becomes 0x40001, where the left
    // margin's 0x1 stays and only the border bit moves.
    int32_t Result;
  } cases[] = {
      {0x2000, true, 0x2000},   {0x2000, false, 0x40000}, {0x4000, false, 0x40000},
      {0x18000, false, 0x20000}, {0x1E000, false, 0x60000}, {0x1E000, true, 0x1E000},
      {0x41, false, 0x41},      {0x41, true, 0x41},       {0x2001, false, 0x40001},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TdxTablePropertiesOptions::OuterOrInside(c.Mask, c.IsBorderCell), c.Result)
        << std::hex << c.Mask << " " << c.IsBorderCell;
}

// Change actions, in the bits of TdxDocumentModelChangeAction.
constexpr uint32_t LayoutBits = 0xB;          // redraw, primary and secondary layout
// LayoutBits with 0x40000 added for the ruler.
constexpr uint32_t LayoutAndRuler = 0x4000B;  // and the ruler
// LayoutBits with 0x10 added for the selection.
constexpr uint32_t SelectionBits = 0x1B;      // layout and selection
constexpr uint32_t SelectionAndRuler = 0x4001B;
// The ruler bits here are 0x800000 and 0x400000. They are separate from the 0x40000 in the two
// constants above that also name a ruler, so this value does not contain either of those.
constexpr uint32_t BothRulers = 0xC0001B;     // layout, selection, horizontal and vertical ruler

TEST(TableChangeActions, TheGeneralSettingsOfATable) {
  using C = TdxTableGeneralSettingsChangeType;
  // A background colour gives 0x9, which is LayoutBits without the primary layout bit 0x2.
  // BatchUpdate stands for several changes at once and equals the union of all the other rows.
  const std::pair<C, uint32_t> table[] = {
      {C::None, 0},
      {C::TableLayout, LayoutAndRuler},
      {C::TableLook, LayoutAndRuler},
      {C::TableStyleColumnBandSize, LayoutBits},
      {C::TableStyleRowBandSize, LayoutBits},
      {C::IsTableOverlap, LayoutBits},
      {C::BackgroundColor, 0x9},
      {C::BatchUpdate, LayoutAndRuler},
      {C::TableAlignment, LayoutAndRuler},
      {C::AvoidDoubleBorders, LayoutBits},
  };
  // Stops the build when a change type is added without a row here, so no type can go untested
  // unnoticed.
  static_assert(std::size(table) == TdxTableGeneralSettingsChangeTypeCount);
  for (const auto& [type, bits] : table)
    EXPECT_EQ(TdxTableGeneralSettingsChangeActionsCalculator::CalculateChangeActions(type), Actions(bits))
        << int(type);
}

// None is checked apart because it must give an empty set. The loop then relies on the remaining
// types being numbered from 1 up to the count without gaps, and a new type is covered without a
// change to the test.
TEST(TableChangeActions, EveryFloatingPositionChangeRedoesLayoutSelectionAndRuler) {
  using C = TdxTableFloatingPositionChangeType;
  EXPECT_TRUE(TdxTableFloatingPositionChangeActionsCalculator::CalculateChangeActions(C::None).Empty());
  for (int type = 1; type < int(TdxTableFloatingPositionChangeTypeCount); ++type)
    EXPECT_EQ(TdxTableFloatingPositionChangeActionsCalculator::CalculateChangeActions(C(type)),
              Actions(SelectionAndRuler))
        << type;
}

// Grid counts and alignment need the ruler bit on top of layout and selection. BatchUpdate has to
// cover any mix of changes and so uses the larger set too.
TEST(TableChangeActions, RowsResetTheRulerForGridAndAlignmentOnly) {
  using C = TdxTableRowChangeType;
  const std::pair<C, uint32_t> table[] = {
      {C::None, 0},
      {C::Header, SelectionBits},
      {C::HideCellMark, SelectionBits},
      {C::CantSplit, SelectionBits},
      {C::TableRowAlignment, SelectionAndRuler},
      {C::TableRowConditionalFormatting, SelectionBits},
      {C::GridAfter, SelectionAndRuler},
      {C::GridBefore, SelectionAndRuler},
      {C::BatchUpdate, SelectionAndRuler},
  };
  static_assert(std::size(table) == TdxTableRowChangeTypeCount);
  for (const auto& [type, bits] : table)
    EXPECT_EQ(TdxTableRowChangeActionsCalculator::CalculateChangeActions(type), Actions(bits)) << int(type);
}

// Colours and shading give the single redraw bit 0x1. Vertical alignment gives 0x40019, where the
// primary layout bit 0x2 is missing from the usual 0x1B. Changes to width or merging touch both
// rulers.
TEST(TableChangeActions, CellColoursOnlyRedrawAndVerticalAlignmentKeepsThePrimaryLayout) {
  using C = TdxTableCellChangeType;
  const std::pair<C, uint32_t> table[] = {
      {C::None, 0},
      {C::HideCellMark, SelectionBits},
      {C::NoWrap, BothRulers},
      {C::FitText, BothRulers},
      {C::TextDirection, SelectionBits},
      {C::VerticalAlignment, 0x40019},  // redraw, secondary layout, selection, ruler
      {C::ColumnSpan, BothRulers},
      {C::HorizontalMerging, BothRulers},
      {C::VerticalMerging, BothRulers},
      {C::ConditionalFormatting, BothRulers},
      {C::BackgroundColor, 0x1},
      {C::ForegroundColor, 0x1},
      {C::Shading, 0x1},
      {C::BatchUpdate, BothRulers},
  };
  static_assert(std::size(table) == TdxTableCellChangeTypeCount);
  for (const auto& [type, bits] : table)
    EXPECT_EQ(TdxTableCellChangeActionsCalculator::CalculateChangeActions(type), Actions(bits)) << int(type);
}

// Constructing a record directly does not give the document's defaults. Its enumerations hold
// their zero members, for example Fixed where the default is Autofit and Both where it is Left. A
// column span of 1 is the exception and holds in both. Code that needs defaults has to start from
// the cache's default item.
TEST(TableInfos, ANewRecordHoldsZerosWhileTheCachesDefaultsAreTheDocumentsDefaults) {
  const TdxTableGeneralSettingsInfo table;
  EXPECT_EQ(table.GetTableStyleColumnBandSize(), 0);
  EXPECT_FALSE(table.GetIsTableOverlap());
  EXPECT_EQ(table.GetTableLayout(), TzaDiveDizuTableLayoutType::Fixed);
  EXPECT_EQ(table.GetTableAlignment(), TzaDiveDizuTableRowAlignment::Both);
  const TdxTableFloatingPositionInfo position;
  EXPECT_EQ(position.GetHorizontalAnchor(), TdxHorizontalAnchorTypes::Margin);
  const TdxTableRowGeneralSettingsInfo row;
  EXPECT_EQ(row.GetTableRowAlignment(), TzaDiveDizuTableRowAlignment::Both);
  const TdxTableCellGeneralSettingsInfo cell;
  EXPECT_EQ(cell.GetColumnSpan(), 1);
  EXPECT_TRUE(cell.GetCellConditionalFormatting().Empty());

  TTestDocumentModel model;
  const TdxDocumentCache& caches = model.DocumentCache();
  const TdxTableGeneralSettingsInfo& tableDefault = caches.TableGeneralSettingsInfoCache().GetDefaultItem();
  EXPECT_EQ(tableDefault.GetTableStyleColumnBandSize(), 1);
  EXPECT_EQ(tableDefault.GetTableStyleRowBandSize(), 1);
  EXPECT_TRUE(tableDefault.GetIsTableOverlap());
  EXPECT_FALSE(tableDefault.GetAvoidDoubleBorders());
  EXPECT_EQ(tableDefault.GetTableLayout(), TzaDiveDizuTableLayoutType::Autofit);
  EXPECT_TRUE(tableDefault.GetTableLook().Empty());
  EXPECT_EQ(tableDefault.GetBackgroundColor(), 0u);
  EXPECT_EQ(tableDefault.GetTableAlignment(), TzaDiveDizuTableRowAlignment::Left);
  const TdxTableFloatingPositionInfo& positionDefault = caches.TableFloatingPositionInfoCache().GetDefaultItem();
  // Starts from a zeroed record and changes just the two anchors, so the comparison below also
  // proves that every other compared field of the default is zero.
  TdxTableFloatingPositionInfo expectedPosition;
  expectedPosition.SetHorizontalAnchor(TdxHorizontalAnchorTypes::Page);
  expectedPosition.SetVerticalAnchor(TdxVerticalAnchorTypes::Page);
  EXPECT_TRUE(positionDefault.Equals(expectedPosition));
  // Neither alignment is set in the default, so both directions are placed by distance.
  EXPECT_TRUE(positionDefault.IsHorizontalAbsolutePositionUse());
  EXPECT_TRUE(positionDefault.IsVerticalAbsolutePositionUse());
  const TdxTableRowGeneralSettingsInfo& rowDefault = caches.TableRowGeneralSettingsInfoCache().GetDefaultItem();
  // The same method for rows: the default differs from a new record in the alignment alone.
  TdxTableRowGeneralSettingsInfo expectedRow;
  expectedRow.SetTableRowAlignment(TzaDiveDizuTableRowAlignment::Left);
  EXPECT_TRUE(rowDefault.Equals(expectedRow));
  const TdxTableCellGeneralSettingsInfo& cellDefault = caches.TableCellGeneralSettingsInfoCache().GetDefaultItem();
  EXPECT_EQ(cellDefault.GetColumnSpan(), 1);
  EXPECT_EQ(cellDefault.GetVerticalAlignment(), TdxVerticalAlignment::Top);
  EXPECT_EQ(cellDefault.GetCellConditionalFormatting(),
            TzaDiveDizuConditionalTableStyleFormattingTypes{TzaDiveDizuConditionalTableStyleFormattingType::WholeTable});
  EXPECT_EQ(cellDefault.GetShading(), TdxShadingPattern::Clear);
  EXPECT_EQ(cellDefault.GetBackgroundColor(), 0u);
  EXPECT_EQ(cellDefault.GetForegroundColor(), 0u);
}

// The cache finds items by equality. If the comparison left out horizontal merging, the lookup
// would return the default item at index 0 and the merge state would be lost without an error.
TEST(TableInfos, CellSettingsThatDifferOnlyInHorizontalMergingAreDifferentItems) {
  TTestDocumentModel model;
  auto& cache = model.DocumentCache().TableCellGeneralSettingsInfoCache();
  TdxTableCellGeneralSettingsInfo merged;
  // Starting from the default item leaves horizontal merging as the one difference between the two
  // records.
  merged.CopyFrom(cache.GetDefaultItem());
  merged.SetHorizontalMerging(TdxMergingState::Restart);
  EXPECT_FALSE(merged.Equals(cache.GetDefaultItem()));
  // The default occupies index 0, so the first different record is added at index 1.
  EXPECT_EQ(cache.GetItemIndex(merged), 1);
  const auto clone = merged.Clone();
  EXPECT_EQ(clone->GetHorizontalMerging(), TdxMergingState::Restart);
}

}  // namespace
