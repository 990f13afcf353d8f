/*
 * Checks the border and width/height unit objects of table elements, together with the
 * repositories of border styles and sample lines. The objects under test store an index into a
 * cache of their document, so a change shows up as a new index, an entry in the document's history
 * and calls on the owner. TTestOwner stands in for the owner and records those calls, which lets a
 * test tell a real change from a setter that only ran the hooks. The repository tests instead pin
 * tables, their order and the mapping from style to line class.
 */
#include "model/zaDiveDizu.DocumentModel.Borders.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/TestDocumentModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace {

using L = TdxBorderLineStyle;
using P = TdxProperties;
using velmo::test::TTestDocumentModel;

TdxDocumentModelChangeActions Actions(uint32_t ABits) { return TdxDocumentModelChangeActions::FromBits(ABits); }

// The masks overlap: the colour mask is the layout mask without 0x2 (0xB - 0x2 = 0x9), so a colour
// change leaves the primary layout alone. The margin mask contains the whole layout mask and adds
// 0x10, 0x80 and 0x40000.
constexpr uint32_t LayoutActions = 0xB;   // Redraw, ResetPrimaryLayout, ResetSecondaryLayout
constexpr uint32_t ColorActions = 0x9;    // Redraw, ResetSecondaryLayout
constexpr uint32_t MarginActions = 0x4009B;  // layout, selection, content changed, ruler

// Table element properties as their border and unit objects see them: it records what
// it is told.
class TTestOwner : public IdxCellMarginsContainer {
public:
  // Kept as a list in call order, so that a test can see both which property was announced and how
  // often.
  void BeginChanging(TdxProperties AChangedProperty) override { Changing.push_back(AChangedProperty); }
  void EndChanging() override { ++EndChangingCount; }
  void BeginPropertiesUpdate() override { ++UpdateLevel; }
  void EndPropertiesUpdate() override {
    // The level drops back to zero only if each begin has its end, while PropertiesUpdates counts
    // the ends. Checking both shows that an update was closed and how many there were.
    --UpdateLevel;
    ++PropertiesUpdates;
  }
  void RaiseObtainAffectedRange(TdxObtainAffectedRangeEventArgs& E) override { E.SetStart(0); }
  void ResetPropertyUse(TdxProperties AProperty) override { Reset.push_back(AProperty); }
  void ApplyChanges(const TdxDocumentModelChangeActions& AChangeActions) override { Applied.push_back(AChangeActions); }
  bool GetUseLeftMargin() const override { return UseLeft; }
  bool GetUseRightMargin() const override { return UseRight; }
  bool GetUseTopMargin() const override { return UseTop; }
  bool GetUseBottomMargin() const override { return UseBottom; }

  std::vector<TdxProperties> Changing;
  int EndChangingCount = 0;
  int UpdateLevel = 0;
  int PropertiesUpdates = 0;
  std::vector<TdxProperties> Reset;
  std::vector<TdxDocumentModelChangeActions> Applied;
  // These flags are set by hand and stay false when a margin value changes, so a test can give a
  // side a value without its owner claiming to use it.
  bool UseLeft = false;
  bool UseRight = false;
  bool UseTop = false;
  bool UseBottom = false;
};

// A plain info and the cache's default item differ in style and in colour: None with colour 0
// against Nil with opaque black. Code that needs the default of a document must therefore take it
// from the cache and not construct a new info.
TEST(BorderInfo, ANewInfoIsNoneWhileTheCachesDefaultIsNilInBlack) {
  const TdxBorderInfo info;
  EXPECT_EQ(info.GetStyle(), L::None);
  EXPECT_EQ(info.GetColor(), 0u);
  TTestDocumentModel model;
  const TdxBorderInfoCache& cache = model.DocumentCache().BorderInfoCache();
  ASSERT_EQ(cache.GetCount(), 1);
  const TdxBorderInfo& defaultItem = cache.GetDefaultItem();
  EXPECT_EQ(defaultItem.GetStyle(), L::Nil);
  EXPECT_EQ(defaultItem.GetColor(), 0xFF000000u);
  EXPECT_EQ(defaultItem.GetWidth(), 0);
  EXPECT_EQ(defaultItem.GetOffset(), 0);
  EXPECT_FALSE(defaultItem.GetFrame());
  EXPECT_FALSE(defaultItem.GetShadow());
}

TEST(BorderInfo, BordersAreEqualWhenTheSameOrOfEqualValues) {
  TdxBorderInfo a;
  TdxBorderInfo b;
  // The copy makes b a separate object with equal values, so the second case can only pass through
  // a comparison by value.
  b.CopyFrom(a);
  const struct {
    const TdxBorderInfo* A;
    const TdxBorderInfo* B;
    bool Equal;
  } cases[] = {{&a, &a, true}, {&a, &b, true}, {nullptr, &a, false}, {&a, nullptr, false}, {nullptr, nullptr, true}};
  for (const auto& c : cases) EXPECT_EQ(TdxBorderInfo::AreBordersEqual(c.A, c.B), c.Equal);
  // A single differing field is enough to make two borders unequal.
  b.SetOffset(1);
  EXPECT_FALSE(TdxBorderInfo::AreBordersEqual(&a, &b));
}

TEST(BorderInfo, TheHashMixesEveryFieldIntoItsBitsAndTheColourOverAll) {
  TdxBorderInfo info;
  info.SetStyle(L::Double);
  info.SetWidth(3);
  info.SetOffset(2);
  info.SetFrame(true);
  info.SetColor(0xFF000001);
  // Traced: the fields give 0x400000 | 0x18000 | 0x800 | 0x20 = 0x418820, and the exclusive or
  // with the colour 0xFF000001 makes 0xFF418821. The shadow flag is off here and adds nothing.
  EXPECT_EQ(info.GetHashCode(), ((4u << 20) | (3u << 15) | (2u << 10) | (1u << 5)) ^ 0xFF000001u);
  TdxBorderInfo shadowed;
  shadowed.CopyFrom(info);
  shadowed.SetShadow(true);
  // The two infos differ in the shadow alone, so the exclusive or of their hashes cancels every
  // other field and leaves just the shadow's bit, 0x10.
  EXPECT_EQ(info.GetHashCode() ^ shadowed.GetHashCode(), 1u << 4);
  EXPECT_FALSE(info.Equals(shadowed));
}

TEST(BorderChangeActions, EachChangeTypeHasItsActions) {
  using C = TdxBorderChangeType;
  const struct {
    C Type;
    uint32_t Bits;
  } table[] = {{C::None, 0},           {C::Style, LayoutActions}, {C::Color, ColorActions},
               {C::Width, LayoutActions}, {C::Offset, LayoutActions}, {C::Frame, LayoutActions},
               {C::Shadow, LayoutActions}, {C::BatchUpdate, LayoutActions}};
  // Ties the table to the enumeration's count: when the count grows, the test stops compiling
  // until the new change type gets a row.
  static_assert(std::size(table) == TdxBorderChangeTypeCount);
  for (const auto& row : table)
    EXPECT_EQ(TdxBorderChangeActionsCalculator::CalculateChangeActions(row.Type), Actions(row.Bits));
}

// A document with one border object owned by recording table properties.
class Border : public ::testing::Test {
protected:
  // Object receives the address of Owner and the main part of Model, so both are declared before
  // it: members are built in the order of declaration and destroyed in reverse.
  Border() : Object(Model.GetMainPart(), &Owner) { Model.MainPieceTable().AddParagraph({1}); }
  int32_t HistoryCount() const { return Model.History()->GetCount(); }

  TTestDocumentModel Model;
  TTestOwner Owner;
  TdxTopBorder Object;
};

// One row for each border setter. The value set must differ from the default, otherwise nothing
// would be recorded, and IsSet must be false for the default, because the same predicate checks
// the state after undo.
const struct TBorderSetter {
  const char* Name;
  std::function<void(TdxBorderBase&)> Set;
  std::function<bool(const TdxBorderBase&)> IsSet;
  uint32_t Actions;
} BorderSetters[] = {
    {"Style", [](auto& B) { B.SetStyle(L::Double); }, [](auto& B) { return B.GetStyle() == L::Double; },
     LayoutActions},
    {"Color", [](auto& B) { B.SetColor(0xFFFF0000); }, [](auto& B) { return B.GetColor() == 0xFFFF0000; },
     ColorActions},
    {"Width", [](auto& B) { B.SetWidth(20); }, [](auto& B) { return B.GetWidth() == 20; }, LayoutActions},
    {"Offset", [](auto& B) { B.SetOffset(5); }, [](auto& B) { return B.GetOffset() == 5; }, LayoutActions},
    {"Frame", [](auto& B) { B.SetFrame(true); }, [](auto& B) { return B.GetFrame(); }, LayoutActions},
    {"Shadow", [](auto& B) { B.SetShadow(true); }, [](auto& B) { return B.GetShadow(); }, LayoutActions},
};

TEST_F(Border, EachSetterIsOneUndoableChangeAnnouncedToTheOwner) {
  // Each row gets its own model, owner and border in place of the fixture's, so the counts of one
  // history entry and one announcement, and the index 0 after undo, are not affected by earlier
  // rows.
  for (const TBorderSetter& c : BorderSetters) {
    TTestDocumentModel model;
    TTestOwner owner;
    TdxLeftBorder border(model.GetMainPart(), &owner);
    c.Set(border);
    EXPECT_TRUE(c.IsSet(border)) << c.Name;
    EXPECT_EQ(model.History()->GetCount(), 1) << c.Name;
    EXPECT_EQ(owner.Changing, std::vector{P::LeftBorder}) << c.Name;
    EXPECT_EQ(owner.EndChangingCount, 1) << c.Name;
    EXPECT_EQ(owner.Applied, std::vector{Actions(c.Actions)}) << c.Name;
    EXPECT_TRUE(model.Reported.empty()) << c.Name;  // the owner reports for its range
    // Undo has to bring back the index of the default item as well as the value, so the border
    // refers to the same cache entry as before the change.
    model.Undo();
    EXPECT_FALSE(c.IsSet(border)) << c.Name;
    EXPECT_EQ(border.GetIndex(), 0) << c.Name;
  }
}

TEST_F(Border, ANegativeWidthOrOffsetRaisesAndChangesNothing) {
  const struct {
    std::function<void()> Set;
    const char16_t* Message;
  } cases[] = {
      {[this] { Object.SetWidth(-1); }, u"'-1' is not a valid value for 'Width'"},
      {[this] { Object.SetOffset(-7); }, u"'-7' is not a valid value for 'Offset'"},
  };
  for (const auto& c : cases) {
    try {
      c.Set();
      // Reached only when the setter did not throw. FAIL returns from the test, so the remaining
      // cases are then skipped.
      FAIL();
    } catch (const EzaDiveDizuException& E) {
      EXPECT_EQ(E.Message(), c.Message);
    }
  }
  // The value is rejected before anything else happens: the index is unchanged, no history entry
  // exists and the owner was not even told that a change was beginning.
  EXPECT_EQ(Object.GetIndex(), 0);
  EXPECT_EQ(HistoryCount(), 0);
  EXPECT_TRUE(Owner.Changing.empty());
}

TEST_F(Border, TheCurrentValueRecordsNothingButStillRunsTheOwnersHooksOnce) {
  // Opaque black and width 0 are what the default item already holds. Both setters still call the
  // begin and end hooks, hence two of each, but they add no history entry and apply no actions.
  Object.SetColor(0xFF000000);
  Object.SetWidth(0);
  EXPECT_EQ(HistoryCount(), 0);
  EXPECT_EQ(Owner.Changing, (std::vector{P::TopBorder, P::TopBorder}));
  EXPECT_EQ(Owner.EndChangingCount, 2);
  EXPECT_TRUE(Owner.Applied.empty());
}

TEST_F(Border, ABatchOfChangesIsOneChangeWithTheBatchActions) {
  // Between BeginUpdate and EndUpdate the setters only collect their changes. The end turns them
  // into a single history entry and a single call of ApplyChanges, with the actions of BatchUpdate
  // and not one set for each setter.
  Object.BeginUpdate();
  Object.SetStyle(L::Single);
  Object.SetColor(0xFF00FF00);
  Object.SetWidth(15);
  Object.EndUpdate();
  EXPECT_EQ(HistoryCount(), 1);
  EXPECT_EQ(Owner.Applied, std::vector{Actions(LayoutActions)});
  EXPECT_EQ(Object.GetWidth(), 15);
}

TEST_F(Border, ResettingAsksTheOwnerAndABorderWithoutOwnerReportsNothing) {
  Object.ResetBorder();
  // A reset is handed to the owner by property; the border itself records nothing, which is why
  // the count below is 1 and comes from the orphan's style alone.
  EXPECT_EQ(Owner.Reset, std::vector{P::TopBorder});
  TdxBottomBorder orphan(Model.GetMainPart(), nullptr);
  orphan.SetStyle(L::Dotted);
  EXPECT_EQ(orphan.GetStyle(), L::Dotted);
  EXPECT_EQ(HistoryCount(), 1);
  EXPECT_TRUE(Model.Reported.empty());
  // Without an owner a value can still be set and recorded, but a reset has nobody to pass the
  // request to and raises.
  EXPECT_THROW(orphan.ResetBorder(), EzaDiveDizuException);
}

TEST(BorderSides, EachSideNamesItsProperty) {
  TTestDocumentModel model;
  TdxCustomPieceTable* part = model.GetMainPart();
  const struct {
    std::unique_ptr<TdxBorderBase> Border;
    // A null owner is enough here, since only the property is asked for and nothing is changed.
    P Property;
  } sides[] = {
      {std::make_unique<TdxLeftBorder>(part, nullptr), P::LeftBorder},
      {std::make_unique<TdxRightBorder>(part, nullptr), P::RightBorder},
      {std::make_unique<TdxTopBorder>(part, nullptr), P::TopBorder},
      {std::make_unique<TdxBottomBorder>(part, nullptr), P::BottomBorder},
      {std::make_unique<TdxInsideHorizontalBorder>(part, nullptr), P::InsideHorizontalBorder},
      {std::make_unique<TdxInsideVerticalBorder>(part, nullptr), P::InsideVerticalBorder},
      {std::make_unique<TdxTopLeftDiagonalBorder>(part, nullptr), P::TopLeftDiagonalBorder},
      {std::make_unique<TdxTopRightDiagonalBorder>(part, nullptr), P::TopRightDiagonalBorder},
  };
  for (const auto& side : sides) EXPECT_EQ(side.Border->GetProperty(), side.Property);
}

TEST(BorderInfoRepository, TheTwentySixPredefinedBordersWithTheSingleLineCurrent) {
  const auto& table = TdxBorderInfoRepository::PredefinedBorders;
  TTestDocumentModel model;
  const TdxBorderInfoRepository repository(model.UnitConverter());
  ASSERT_EQ(repository.Items().size(), 26u);
  // Table and items must have the same length, because the loop uses one index for both. The
  // assertion ends the test before an item out of range could be read.
  ASSERT_EQ(std::size(table), repository.Items().size());
  for (size_t i = 0; i < std::size(table); ++i) {
    const TdxBorderInfo& item = *repository.Items()[i];
    EXPECT_EQ(item.GetStyle(), table[i].Style) << i;
    // The table keeps widths in twips while the items hold model units, so the expected width goes
    // through the same converter that the repository was given.
    EXPECT_EQ(item.GetWidth(), model.UnitConverter().TwipsToModelUnits(table[i].WidthInTwips)) << i;
    EXPECT_EQ(item.GetColor(), 0xFF000000u) << i;
    EXPECT_EQ(item.GetOffset(), 0) << i;
    // Each style once, so a style finds its own item.
    EXPECT_EQ(repository.GetItemIndexByLineStyle(table[i].Style), static_cast<int32_t>(i)) << i;
  }
  const auto indexOf = [&](L AStyle) { return repository.GetItemIndexByLineStyle(AStyle); };
  EXPECT_EQ(indexOf(L::None), 0);
  EXPECT_EQ(indexOf(L::Disabled), 25);
  // Counterpart styles sit next to each other in a fixed order, Inset before Outset and each
  // thick-thin style before its thin-thick one. Moving an item breaks these neighbours even when
  // every style is still found.
  EXPECT_EQ(indexOf(L::Inset) + 1, indexOf(L::Outset));
  for (const auto& [thickThin, thinThick] : {std::pair{L::ThickThinSmallGap, L::ThinThickSmallGap},
                                             std::pair{L::ThickThinMediumGap, L::ThinThickMediumGap},
                                             std::pair{L::ThickThinLargeGap, L::ThinThickLargeGap}})
    EXPECT_EQ(indexOf(thickThin) + 1, indexOf(thinThick));
  EXPECT_EQ(repository.CurrentItemIndex(), 1);
  EXPECT_EQ(&repository.GetCurrentItem(), repository.Items()[1].get());
  EXPECT_EQ(repository.GetCurrentItem().GetStyle(), L::Single);
  EXPECT_EQ(repository.GetCurrentItem().GetWidth(), model.UnitConverter().TwipsToModelUnits(10));
}

TEST(BorderInfoRepository, StylesAreFoundByTheirFirstItemAndArtStylesNotAtAll) {
  TTestDocumentModel model;
  TdxBorderInfoRepository repository(model.UnitConverter());
  EXPECT_EQ(repository.GetItemByLineStyle(L::Single), repository.Items()[1].get());
  // A style that has no predefined item is not an error: the lookup by item gives null and the
  // lookup by index gives -1, so callers have to check before they use the result.
  for (const L style : {L::Thick, L::Apples, L::Nil}) {
    EXPECT_EQ(repository.GetItemByLineStyle(style), nullptr);
    EXPECT_EQ(repository.GetItemIndexByLineStyle(style), -1);
  }
  int updates = 0;
  repository.OnUpdateUI().Add([&](void* ASender) {
    EXPECT_EQ(ASender, &repository);
    ++updates;
  });
  // Index 1 is already current, so this call notifies nobody. Only the move to 7 raises the event,
  // which leaves the counter at 1.
  repository.SetCurrentItemIndex(1);
  repository.SetCurrentItemIndex(7);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(repository.GetCurrentItem().GetStyle(), L::Double);
}

TEST(BorderInfoRepository, SamplesOfStylesWithoutALineOfTheirOwnAreSingleLines) {
  const struct {
    L Style;
    std::type_index Class;
  } cases[] = {
      {L::None, typeid(TdxNoneUnderline)},
      {L::Nil, typeid(TdxNoneUnderline)},
      {L::Single, typeid(TdxUnderlineSingle)},
      {L::Dotted, typeid(TdxUnderlineDotted)},
      {L::DashSmallGap, typeid(TdxUnderlineDashSmallGap)},
      {L::Dashed, typeid(TdxUnderlineDashed)},
      {L::DotDash, typeid(TdxUnderlineDashDotted)},
      {L::DotDotDash, typeid(TdxUnderlineDashDotDotted)},
      {L::Double, typeid(TdxUnderlineDouble)},
      {L::Wave, typeid(TdxUnderlineWave)},
      {L::DoubleWave, typeid(TdxUnderlineDoubleWave)},
      {L::Thick, typeid(TdxUnderlineSingle)},
      {L::Apples, typeid(TdxUnderlineSingle)},
      {L::Disabled, typeid(TdxUnderlineSingle)},
  };
  for (const auto& c : cases) {
    const TdxUnderline& line = TdxBorderInfoRepository::GetUnderlineByBorderLineStyle(c.Style);
    // typeid of a reference to a polymorphic object gives the class of the object itself, so the
    // comparison sees the concrete line and not TdxUnderline.
    EXPECT_EQ(std::type_index(typeid(line)), c.Class) << static_cast<int>(c.Style);
  }
  // None and Nil give lines of the same class but two separate objects, so code that compares
  // addresses tells them apart.
  EXPECT_NE(&TdxBorderInfoRepository::GetUnderlineByBorderLineStyle(L::None),
            &TdxBorderInfoRepository::GetUnderlineByBorderLineStyle(L::Nil));
}

TEST(BorderLineStyles, EveryOneOfTheStylesHasASampleLineAndAtMostOnePattern) {
  // The loop below casts plain numbers to styles, which works only while the values run from 0 to
  // Disabled without a gap. The three fixed values catch a shift in the middle that would leave
  // the count unchanged.
  static_assert(static_cast<size_t>(L::Disabled) + 1 == TdxBorderLineStyleCount);
  EXPECT_EQ(static_cast<int>(L::Inset), 26);
  EXPECT_EQ(static_cast<int>(L::Apples), 27);
  EXPECT_EQ(static_cast<int>(L::ZigZagStitch), 190);
  const TdxBorderLineRepository repository;
  int patterned = 0;
  for (size_t i = 0; i < TdxBorderLineStyleCount; ++i) {
    const L style = L(i);
    EXPECT_NO_THROW(TdxBorderInfoRepository::GetUnderlineByBorderLineStyle(style)) << i;
    if (repository.GetCharacterLineByType(style)) ++patterned;
  }
  // The same eight styles that have a pattern class in
  // PatternedStylesGetTheirRegisteredLineAndOthersNone; every other style gives null.
  EXPECT_EQ(patterned, 8);
}

// Not the underline repository's order: the small-gap dash follows the plain dash here.
TEST(BorderLineRepository, RegistersTheSharedNoneThenOneLineOfEachUnderlineClassInItsOwnOrder) {
  const std::type_index expected[] = {
      typeid(TdxNoneUnderline),
      typeid(TdxUnderlineSingle),
      typeid(TdxUnderlineDotted),
      typeid(TdxUnderlineDashed),
      typeid(TdxUnderlineDashSmallGap),
      typeid(TdxUnderlineDashDotted),
      typeid(TdxUnderlineDashDotDotted),
      typeid(TdxUnderlineDouble),
      typeid(TdxUnderlineHeavyWave),
      typeid(TdxUnderlineLongDashed),
      typeid(TdxUnderlineThickSingle),
      typeid(TdxUnderlineThickDotted),
      typeid(TdxUnderlineThickDashed),
      typeid(TdxUnderlineThickDashDotted),
      typeid(TdxUnderlineThickDashDotDotted),
      typeid(TdxUnderlineThickLongDashed),
      typeid(TdxUnderlineDoubleWave),
      typeid(TdxUnderlineWave),
  };
  const TdxBorderLineRepository repository;
  // Must be an assertion that stops the test, as the loop indexes the expected array by the
  // repository's count.
  ASSERT_EQ(repository.GetCount(), static_cast<int32_t>(std::size(expected)));
  for (int32_t i = 0; i < repository.GetCount(); ++i)
    EXPECT_EQ(std::type_index(typeid(repository.GetItem(i))), expected[i]) << i;
}

TEST(BorderLineRepository, AStyleWhoseClassIsNoLongerRegisteredGetsNoLine) {
  TdxBorderLineRepository repository;
  // Only the registration in this repository goes away. Dashed still maps to its class, but the
  // lookup of a line by that class now finds nothing and gives null, while Dotted is not affected.
  ASSERT_TRUE(repository.UnregisterPatternLine<TdxUnderlineDashed>());
  EXPECT_EQ(repository.GetCharacterLineByType(L::Dashed), nullptr);
  ASSERT_NE(repository.GetCharacterLineByType(L::Dotted), nullptr);
}

TEST(BorderLineRepository, PatternedStylesGetTheirRegisteredLineAndOthersNone) {
  const struct {
    L Style;
    std::type_index Class;  // TdxUnderlineNone: no pattern
  } cases[] = {
      {L::Double, typeid(TdxUnderlineDouble)},
      {L::Dotted, typeid(TdxUnderlineDotted)},
      {L::Dashed, typeid(TdxUnderlineDashed)},
      {L::DotDash, typeid(TdxUnderlineDashDotted)},
      {L::DotDotDash, typeid(TdxUnderlineDashDotDotted)},
      {L::Wave, typeid(TdxUnderlineWave)},
      {L::DoubleWave, typeid(TdxUnderlineDoubleWave)},
      {L::DashSmallGap, typeid(TdxUnderlineDashSmallGap)},
      {L::Single, typeid(TdxUnderlineNone)},
      {L::Nil, typeid(TdxUnderlineNone)},
      {L::Triple, typeid(TdxUnderlineNone)},
      {L::Apples, typeid(TdxUnderlineNone)},
  };
  const TdxBorderLineRepository repository;
  ASSERT_EQ(repository.GetCount(), 18);
  // The first item is the shared none line itself and not merely another object of its class, so
  // addresses are compared.
  EXPECT_EQ(&repository.GetItem(0), &TdxUnderline::GetUnderlineNone());
  for (const auto& c : cases) {
    const bool patterned = c.Class != std::type_index(typeid(TdxUnderlineNone));
    // Starts as a class that no row expects, so the check below also proves that a failed lookup
    // writes TdxUnderlineNone to the output and does not leave it untouched.
    std::type_index lineClass = typeid(void);
    EXPECT_EQ(TdxBorderLineRepository::MapBorderStyleToUnderlineTryGetValue(c.Style, lineClass), patterned);
    EXPECT_EQ(lineClass, c.Class);
    EXPECT_EQ(TdxBorderLineRepository::GetUnderlineType(c.Style), c.Class);
    const TdxUnderline* line = repository.GetCharacterLineByType(c.Style);
    EXPECT_EQ(line != nullptr, patterned);
    if (line) {
      EXPECT_EQ(std::type_index(typeid(*line)), c.Class);
    }
  }
}

// Width and height units.

TEST(UnitInfos, DefaultsAndEquality) {
  TTestDocumentModel model;
  const TdxWidthUnitInfo& width = model.DocumentCache().UnitInfoCache().GetDefaultItem();
  EXPECT_TRUE(width.Equals(TdxWidthUnitInfo(TdxWidthUnitType::Nil, 0)));
  const TdxHeightUnitInfo& height = model.DocumentCache().HeightUnitInfoCache().GetDefaultItem();
  // The cache's default height is Auto, whereas a newly constructed height info is Minimum. The
  // two must not be used for each other.
  EXPECT_EQ(height.GetType(), TdxHeightUnitType::Auto);
  EXPECT_EQ(height.GetValue(), 0);
  EXPECT_EQ(TdxHeightUnitInfo().GetType(), TdxHeightUnitType::Minimum);
  EXPECT_FALSE(TdxWidthUnitInfo(TdxWidthUnitType::ModelUnits, 0).Equals(TdxWidthUnitInfo()));
  // The type sits above the lowest three bits and the value is combined from bit 0 on: (3 << 3) |
  // 5 = 24 | 5 = 29.
  EXPECT_EQ(TdxWidthUnitInfo(TdxWidthUnitType::ModelUnits, 5).GetHashCode(), (3u << 3) | 5u);
}

// A document and recording table properties owning a cell's margins.
class Units : public ::testing::Test {
protected:
  // Margins is built from Model and Owner and so has to stay declared after them.
  Units() : Margins(Model.GetMainPart(), Owner) {}
  int32_t HistoryCount() const { return Model.History()->GetCount(); }

  TTestDocumentModel Model;
  TTestOwner Owner;
  TdxCellMargins Margins;
};

TEST_F(Units, ANewUnitRefersToTheDefaultItem) {
  EXPECT_EQ(Margins.Left().GetIndex(), 0);
  EXPECT_EQ(Margins.Left().GetType(), TdxWidthUnitType::Nil);
  TdxHeightUnit height(Model.GetMainPart(), Owner);
  EXPECT_EQ(height.GetType(), TdxHeightUnitType::Auto);
}

TEST_F(Units, EachMarginAnnouncesItsSideAndReportsTheMarginActions) {
  const struct {
    TdxMarginUnitBase& Side;
    P Property;
  } sides[] = {{Margins.Top(), P::TopMargin},
               {Margins.Left(), P::LeftMargin},
               {Margins.Right(), P::RightMargin},
               {Margins.Bottom(), P::BottomMargin}};
  for (const auto& side : sides) {
    // All four sides report to the same owner, so its records are cleared for each side. The
    // history is not cleared and grows to 4 entries.
    Owner.Changing.clear();
    Owner.Applied.clear();
    side.Side.SetType(TdxWidthUnitType::ModelUnits);
    EXPECT_EQ(Owner.Changing, std::vector{side.Property});
    EXPECT_EQ(Owner.Applied, std::vector{Actions(MarginActions)});
  }
  EXPECT_EQ(HistoryCount(), 4);
  // Undo takes back the last change only, which is Bottom because it is the last row. Reordering
  // the rows means changing the side checked here.
  Model.Undo();
  EXPECT_EQ(Margins.Bottom().GetType(), TdxWidthUnitType::Nil);
}

TEST_F(Units, TheCurrentValueRecordsNothingButRunsTheHooksOnce) {
  // A value of 0 is what the default item holds, so the hooks run but nothing is stored.
  Margins.Right().SetValue(0);
  EXPECT_EQ(HistoryCount(), 0);
  EXPECT_EQ(Owner.Changing, std::vector{P::RightMargin});
  EXPECT_EQ(Owner.EndChangingCount, 1);
}

TEST_F(Units, WidthsTakeNegativeValuesAndThePreferredWidthNamesItself) {
  TdxPreferredWidth width(Model.GetMainPart(), Owner);
  // Widths have no lower bound at zero, unlike heights, for which -1 raises.
  width.SetValue(-720);
  EXPECT_EQ(width.GetValue(), -720);
  EXPECT_EQ(Owner.Changing, std::vector{P::PreferredWidth});
  EXPECT_EQ(Owner.Applied, std::vector{Actions(MarginActions)});
}

TEST_F(Units, APlainWidthUnitAnnouncesNothingAndReportsNoActions) {
  TdxWidthUnit unit(Model.GetMainPart(), Owner);
  unit.SetValue(30);
  EXPECT_EQ(unit.GetValue(), 30);
  EXPECT_TRUE(Owner.Changing.empty());
  EXPECT_EQ(Owner.EndChangingCount, 1);
  // ApplyChanges is still called once, with an empty set of actions. That differs from the setter
  // of a current value, after which the list itself is empty. EndChanging runs too, although no
  // property was announced.
  EXPECT_EQ(Owner.Applied, std::vector{TdxDocumentModelChangeActions()});
}

TEST_F(Units, ANegativeHeightRaisesAndZeroAutoIsAccepted) {
  TdxHeightUnit height(Model.GetMainPart(), Owner);
  try {
    height.SetValue(-1);
    FAIL();
  } catch (const EzaDiveDizuException& E) {
    EXPECT_EQ(E.Message(), u"'-1' is not a valid value for 'Value'");
  }
  EXPECT_EQ(HistoryCount(), 0);
  // A new height is already Auto with value 0, so these two calls record nothing and the index
  // stays 0. The two entries counted at the end come from Exact and 400.
  height.SetType(TdxHeightUnitType::Auto);
  height.SetValue(0);
  EXPECT_EQ(height.GetIndex(), 0);
  height.SetType(TdxHeightUnitType::Exact);
  height.SetValue(400);
  EXPECT_EQ(height.GetValue(), 400);
  EXPECT_EQ(HistoryCount(), 2);
}

TEST_F(Units, CopyingMarginsOfOneDocumentAdoptsTheirIndexesInOneUpdate) {
  TTestOwner otherOwner;
  TdxCellMargins other(Model.GetMainPart(), otherOwner);
  other.Top().SetValue(100);
  other.Bottom().SetType(TdxWidthUnitType::Auto);
  Margins.CopyFrom(other);
  // Both margins belong to one document and thus share its cache, so equal indexes mean equal
  // values and can be taken over directly.
  EXPECT_TRUE(Margins.AreSame(other));
  EXPECT_EQ(Owner.PropertiesUpdates, 1);
  // All sides are copied inside one begin and end pair, so the owner sees one update and not one
  // for each side.
  EXPECT_EQ(Owner.UpdateLevel, 0);
}

TEST_F(Units, CopyingMarginsOfAnotherDocumentCopiesTheirValues) {
  TTestDocumentModel otherModel;
  TTestOwner otherOwner;
  TdxCellMargins other(otherModel.GetMainPart(), otherOwner);
  other.Left().SetType(TdxWidthUnitType::ModelUnits);
  other.Left().SetValue(115);
  // Remembered to show that copying leaves the source alone. An index has a meaning only in its
  // own document's cache, so the copy has to carry values and find an index of its own in the
  // target.
  const int32_t sourceIndex = other.Left().GetIndex();
  Margins.CopyFrom(other);
  EXPECT_EQ(other.Left().GetIndex(), sourceIndex);
  EXPECT_TRUE(Margins.Left().GetInfo().Equals(other.Left().GetInfo()));
  // The address proves that the copied info lives in the target document's cache and not in that
  // of the source.
  EXPECT_EQ(&Margins.Left().GetInfo(),
            &Model.DocumentCache().UnitInfoCache().GetItem(Margins.Left().GetIndex()));
  EXPECT_EQ(Margins.Top().GetIndex(), 0);
  EXPECT_EQ(Owner.PropertiesUpdates, 1);
}

TEST_F(Units, CopyingCombinedValuesAndBack) {
  // Combined margins built from null are usable and hold four default width infos.
  const TdxCombinedCellMarginsInfo empty(nullptr);
  for (const TdxWidthUnitInfo* info : {&empty.Top(), &empty.Left(), &empty.Right(), &empty.Bottom()})
    EXPECT_TRUE(info->Equals(TdxWidthUnitInfo()));
  TdxCombinedCellMarginsInfo values;
  values.Right() = TdxWidthUnitInfo(TdxWidthUnitType::ModelUnits, 80);
  Margins.CopyFrom(values);
  EXPECT_EQ(Margins.Right().GetValue(), 80);
  EXPECT_EQ(Owner.PropertiesUpdates, 1);
  // Built from the margins object, this reads the values back, so the pair of copies is a full
  // round trip.
  const TdxCombinedCellMarginsInfo copy(&Margins);
  EXPECT_TRUE(copy.Right().Equals(values.Right()));
}

TEST_F(Units, MergingTakesOnlySidesTheOtherOwnerSetsAndThisOneDoesNot) {
  const struct {
    bool OwnTop;
    bool OtherTop;
    bool Taken;
  } cases[] = {{false, true, true}, {true, true, false}, {false, false, false}};
  for (const auto& c : cases) {
    TTestOwner owner;
    // Merge asks the owners which sides are in use. A side is taken when the other owner uses it
    // and this one does not: with own false and other true, Top becomes 50.
    owner.UseTop = c.OwnTop;
    TdxCellMargins margins(Model.GetMainPart(), owner);
    TTestOwner otherOwner;
    otherOwner.UseTop = c.OtherTop;
    TdxCellMargins other(Model.GetMainPart(), otherOwner);
    other.Top().SetValue(50);
    other.Left().SetValue(60);
    margins.Merge(other);
    EXPECT_EQ(margins.Top().GetValue() == 50, c.Taken);
    // Left has the value 60 in the other margins, but its owner does not report it as used, so the
    // value is ignored in every case.
    EXPECT_EQ(margins.Left().GetValue(), 0);
  }
}

}  // namespace
