/*
 * Checks the model behind a column settings dialog: how widths and spacings are shared out so that
 * they fill the page. Tests build a model from given values or let it lay out equal columns, then
 * change a count, width, spacing or preset, recalculate and compare all the columns. In the
 * layouts that fill the page, widths and spacings add up to the page width, no width falls below
 * 720 and the last spacing is 0. Absent values stand for sections that differ. Lengths are in
 * twips, 1440 to the inch.
 */
#include "foundation/zaDiveDizu.ColumnsSetup.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using TValues = std::vector<int32_t>;

// AWidths and ASpacings must have the same length, since both are read with one index. AEqual
// without a value means that the sections disagree. SetColumnCount only records the number and,
// unlike ChangeColumnCount, leaves the columns as given.
std::unique_ptr<TdxColumnsInfoUI> MakeColumns(int32_t APageWidth, const TValues& AWidths, const TValues& ASpacings,
                                              std::optional<bool> AEqual) {
  auto info = std::make_unique<TdxColumnsInfoUI>();
  info->SetPageWidth(APageWidth);
  info->SetEqualColumnWidth(AEqual);
  for (size_t i = 0; i < AWidths.size(); ++i) {
    auto column = std::make_unique<TdxColumnInfoUI>(static_cast<int32_t>(i + 1));
    column->SetWidth(AWidths[i]);
    column->SetSpacing(ASpacings[i]);
    info->Columns().push_back(std::move(column));
  }
  info->SetColumnCount(static_cast<int32_t>(AWidths.size()));
  return info;
}

// Equal columns on APageWidth as the dialog starts them.
std::unique_ptr<TdxColumnsInfoUI> MakeEqualColumns(int32_t APageWidth, int32_t ACount) {
  auto info = std::make_unique<TdxColumnsInfoUI>();
  info->SetPageWidth(APageWidth);
  // Set before the count, because ChangeColumnCount lays out equal or unequal columns according to
  // it.
  info->SetEqualColumnWidth(true);
  info->ChangeColumnCount(ACount);
  return info;
}

TValues WidthsOf(const TdxColumnsInfoUI& AInfo) {
  TValues result;
  // An absent width shows as -1, which no real column has, so a comparison can tell it from 0.
  for (const auto& column : AInfo.Columns()) result.push_back(column->Width().value_or(-1));
  return result;
}

TValues SpacingsOf(const TdxColumnsInfoUI& AInfo) {
  TValues result;
  for (const auto& column : AInfo.Columns()) result.push_back(column->Spacing().value_or(-1));
  return result;
}

void ExpectColumns(const TdxColumnsInfoUI& AInfo, const TValues& AWidths, const TValues& ASpacings) {
  EXPECT_EQ(WidthsOf(AInfo), AWidths);
  EXPECT_EQ(SpacingsOf(AInfo), ASpacings);
  // The stored count is separate from the list and could disagree with it.
  EXPECT_EQ(AInfo.ColumnCount(), static_cast<int32_t>(AWidths.size()));
}

TEST(ColumnsInfo, ANewModelOffersThreeApplyTypes) {
  const TdxColumnsInfoUI info;
  EXPECT_EQ(info.ApplyType(), TdxSectionPropertiesApplyType::WholeDocument);
  using A = TdxSectionPropertiesApplyType;
  EXPECT_EQ(info.AvailableApplyType(),
            TdxSectionPropertiesApplyTypes({A::WholeDocument, A::CurrentSection, A::SelectedSections}));
  EXPECT_FALSE(info.ColumnCount());
  // With no count set, the model already counts as incomplete.
  EXPECT_TRUE(info.HasColumnsInfoUINull());
}

TEST(ColumnsInfo, TheCountIsLimitedToHalfInchColumns) {
  const auto info = MakeEqualColumns(9360, 20);
  // 9360 / 720 = 13. Thirteen columns of the least width use up the page, so nothing remains for
  // spacings. Asking for 20 is cut to 13, and a count of zero or less is ignored.
  EXPECT_EQ(info->GetMaxColumnCount(), 13);
  EXPECT_EQ(info->ColumnCount(), 13);
  EXPECT_EQ(info->Columns().size(), 13u);
  EXPECT_EQ(info->Columns()[12]->Number(), 13);
  EXPECT_EQ(info->CalculateAvailableSpace(), 0);
  info->ChangeColumnCount(0);
  info->ChangeColumnCount(-2);
  EXPECT_EQ(info->ColumnCount(), 13);
}

// Spacings are taken off first and the widths share the rest: 9360 - 2 x 720 = 7920, or 2640 for
// each of three. An odd twip goes to the first column, as with 10001. On a page of 3000 a spacing
// of 1000 would leave 333 per column, so widths rise to 720 and the remaining 840 makes two
// spacings of 420. A negative spacing counts as 0, and a single column takes the whole page.
TEST(ColumnsInfo, EqualColumnsFromASpacingFillThePageExactly) {
  struct TCase {
    int32_t PageWidth, Count, Spacing;
    TValues Widths, Spacings;
  } cases[] = {
      {9360, 3, 720, {2640, 2640, 2640}, {720, 720, 0}},
      {10000, 2, 720, {4640, 4640}, {720, 0}},
      {10001, 2, 720, {4641, 4640}, {720, 0}},
      {3000, 3, 1000, {720, 720, 720}, {420, 420, 0}},
      {9360, 3, -50, {3120, 3120, 3120}, {0, 0, 0}},
      {9360, 1, 720, {9360}, {0}},
  };
  for (const TCase& c : cases) {
    const auto info = MakeEqualColumns(c.PageWidth, c.Count);
    info->CalculateUniformColumnsByColumnSpacing(c.Spacing);
    ExpectColumns(*info, c.Widths, c.Spacings);
  }
  ExpectColumns(*MakeEqualColumns(9360, 3), {2640, 2640, 2640}, {720, 720, 0});
}

// Here the width is kept and the spacings absorb the rest: 9360 - 3 x 2000 = 3360, or 1680 twice.
// A width of 4000 does not fit three times and drops to 3120 with no spacing; a width of 100 rises
// to 720 and leaves 7200 for two spacings of 3600.
TEST(ColumnsInfo, EqualColumnsFromAWidthHandTheRestToTheSpacings) {
  struct TCase {
    int32_t PageWidth, Count, Width;
    TValues Widths, Spacings;
  } cases[] = {
      {9360, 3, 2000, {2000, 2000, 2000}, {1680, 1680, 0}},
      {10001, 3, 3000, {3000, 3000, 3000}, {501, 500, 0}},
      {9360, 3, 4000, {3120, 3120, 3120}, {0, 0, 0}},
      {9360, 3, 100, {720, 720, 720}, {3600, 3600, 0}},
      {9360, 1, 2000, {9360}, {0}},
  };
  for (const TCase& c : cases) {
    const auto info = MakeEqualColumns(c.PageWidth, c.Count);
    info->CalculateUniformColumnsByColumnWidth(c.Width);
    ExpectColumns(*info, c.Widths, c.Spacings);
  }
}

TEST(ColumnsInfo, MoreUnequalColumnsScaleAndAreCorrectedIntoThePage) {
  const auto info = MakeColumns(9360, {3000, 4560}, {1800, 0}, false);
  info->ChangeColumnCount(3);
  // The proportions only roughly survive, but the sum is exact: widths of 7655 and spacings of
  // 1705 make 9360.
  ExpectColumns(*info, {1858, 2898, 2899}, {852, 853, 0});
  EXPECT_EQ(info->CalculateAvailableSpace(), 0);
}

TEST(ColumnsInfo, FewerUnequalColumnsScaleUp) {
  const auto info = MakeColumns(9360, {2000, 3000, 2560}, {900, 900, 0}, false);
  info->ChangeColumnCount(1);
  ExpectColumns(*info, {9360}, {0});
}

// Widening column 0 by 1000 takes 500 from each of the others. At 9000 they shrink to 720 and the
// spacings to 0, and the edited width itself is cut to 9360 - 1440 = 7920. A width of 100 becomes
// 720, and the 1920 set free goes to the column after it. The last column has none after it, so
// the earlier ones pay.
TEST(ColumnsInfo, AnEditedWidthIsTakenFromTheOtherColumnsFirst) {
  struct TCase {
    int32_t Index, Width;
    TValues Widths, Spacings;
  } cases[] = {
      {0, 3640, {3640, 2140, 2140}, {720, 720, 0}},
      {0, 9000, {7920, 720, 720}, {0, 0, 0}},
      {1, 100, {2640, 720, 4560}, {720, 720, 0}},
      {2, 3640, {2140, 2140, 3640}, {720, 720, 0}},
  };
  for (const TCase& c : cases) {
    const auto info = MakeColumns(9360, {2640, 2640, 2640}, {720, 720, 0}, false);
    info->Columns()[c.Index]->SetWidth(c.Width);
    info->RecalculateColumnsByWidthAfterIndex(c.Index);
    ExpectColumns(*info, c.Widths, c.Spacings);
    EXPECT_EQ(info->CalculateAvailableSpace(), 0) << c.Index << " " << c.Width;
  }
}

// The columns after the spacing pay first. Raising it from 720 to 6000 needs 5280: the two later
// columns give 1920 each down to 720, and column 0 gives the missing 1440, ending at 1200. A
// spacing of -50 becomes 0, and its 720 goes to the last column.
TEST(ColumnsInfo, AnEditedSpacingIsTakenFromTheWidthsFirst) {
  struct TCase {
    int32_t Index, Spacing;
    TValues Widths, Spacings;
  } cases[] = {
      {0, 1720, {2640, 2140, 2140}, {1720, 720, 0}},
      {1, -50, {2640, 2640, 3360}, {720, 0, 0}},
      {0, 6000, {1200, 720, 720}, {6000, 720, 0}},
  };
  for (const TCase& c : cases) {
    const auto info = MakeColumns(9360, {2640, 2640, 2640}, {720, 720, 0}, false);
    info->Columns()[c.Index]->SetSpacing(c.Spacing);
    info->RecalculateColumnsBySpacingAfterIndex(c.Index);
    ExpectColumns(*info, c.Widths, c.Spacings);
    EXPECT_EQ(info->CalculateAvailableSpace(), 0) << c.Index << " " << c.Spacing;
  }
}

TEST(ColumnsInfo, WithEqualWidthsAnEditMakesUniformColumns) {
  const auto info = MakeEqualColumns(9360, 3);
  info->Columns()[0]->SetSpacing(1000);
  info->RecalculateColumnsBySpacingAfterIndex(0);
  // The edited spacing is applied to all gaps: 9360 - 2000 = 7360, which is 2453 each with one
  // twip over for the first column.
  ExpectColumns(*info, {2454, 2453, 2453}, {1000, 1000, 0});
  info->Columns()[0]->SetWidth(2000);
  info->RecalculateColumnsByWidthAfterIndex(0);
  ExpectColumns(*info, {2000, 2000, 2000}, {1680, 1680, 0});
}

TEST(ColumnsInfo, AbsentValuesMeanDifferingSections) {
  auto info = MakeColumns(9360, {2640, 2640}, {720, 0}, false);
  EXPECT_FALSE(info->HasColumnsInfoUINull());
  info->Columns()[1]->SetSpacing(std::nullopt);
  EXPECT_TRUE(info->HasColumnsNull());
  // With a value missing there is nothing sound to calculate from, so the columns stay as they
  // were.
  info->RecalculateColumnsByWidthAfterIndex(0);
  EXPECT_EQ(WidthsOf(*info), TValues({2640, 2640}));

  info = MakeColumns(9360, {2640, 2640}, {720, 0}, false);
  // The count now says three while two columns are listed, and that mismatch counts as missing
  // values too.
  info->SetColumnCount(3);
  EXPECT_TRUE(info->HasColumnsNull());
  info = MakeColumns(9360, {2640, 2640}, {720, 0}, std::nullopt);
  // The columns themselves are complete; only the equal-width setting is absent, which the wider
  // check reports.
  EXPECT_FALSE(info->HasColumnsNull());
  EXPECT_TRUE(info->HasColumnsInfoUINull());
  // Differing values are recalculated as equal columns.
  info->ChangeColumnCount(3);
  ExpectColumns(*info, {2640, 2640, 2640}, {720, 720, 0});
}

TEST(ColumnsInfo, CloneCopiesTheSettingsAndEveryColumn) {
  const auto info = MakeColumns(9360, {3000, 4560}, {1800, 0}, false);
  info->SetApplyType(TdxSectionPropertiesApplyType::ThisPointForward);
  const auto clone = info->Clone();
  EXPECT_EQ(clone->ApplyType(), TdxSectionPropertiesApplyType::ThisPointForward);
  EXPECT_EQ(clone->PageWidth(), 9360);
  EXPECT_EQ(clone->EqualColumnWidth(), false);
  ExpectColumns(*clone, {3000, 4560}, {1800, 0});
  EXPECT_EQ(clone->ColumnCount(), 2);
}

TEST(ColumnsInfo, CloneKeepsACountWithoutListedColumns) {
  TdxColumnsInfoUI info;
  info.SetColumnCount(3);
  // The copy has to take over the count itself; deriving it from the empty list would give 0.
  EXPECT_EQ(info.Clone()->ColumnCount(), 3);
}

// A positive space is taken from the columns and a negative one is added; the result is what could
// not be taken. 200 from three columns is 66 each, and the remainder of 2 comes from the first
// two: 733, 733, 734. With 730 and 2000, the first can give just 10 of its 50, so the second gives
// 90. Two columns of 800 can give 160 of 500, leaving 340.
TEST(ColumnsDistribution, NeverTakesAValueBelowItsMinimum) {
  struct TCase {
    TValues Widths;
    int32_t Space;
    TValues Result;
    int32_t Left;
  } cases[] = {
      {{800, 800, 800}, 200, {733, 733, 734}, 0},
      {{730, 2000}, 100, {720, 1910}, 0},
      {{800, 800}, 500, {720, 720}, 340},
      {{720, 720}, -3, {722, 721}, 0},
      {{721, 721}, 2, {720, 720}, 0},
      {{721, 721}, 5, {720, 720}, 3},
  };
  for (const TCase& c : cases) {
    const auto info = MakeColumns(100000, c.Widths, TValues(c.Widths.size(), 0), false);
    const TdxColumnsDistributionWidthPriorityCalculator widths(info->Columns());
    EXPECT_EQ(widths.DistributeSpace(0, static_cast<int32_t>(c.Widths.size()) - 1, c.Space), c.Left);
    // The calculator works on the model's own columns, so the new widths are read back from the
    // model.
    EXPECT_EQ(WidthsOf(*info), c.Result) << c.Space;
  }
}

TEST(ColumnsDistribution, ARemainderNoColumnCanTakeStopsAtTheMinimum) {
  const auto info = MakeColumns(100000, {720, 721}, {0, 0}, false);
  const TdxColumnsDistributionWidthPriorityCalculator widths(info->Columns());
  // Only one twip can be taken above the minimum; the other four are dropped without a report.
  widths.DistributeRemainder(0, 1, 5);
  EXPECT_EQ(WidthsOf(*info), TValues({720, 720}));
  // A range whose end lies before its start is empty: all the space comes back and the total is 0.
  EXPECT_EQ(widths.DistributeSpace(1, 0, 77), 77);
  EXPECT_EQ(widths.CalculateTotal(1, 0), 0);
}

// The spacing of 1800 leaves 7560 of the page. Its 0.292 share is 2207.52, rounded to 2208, and
// the second column takes the other 5352; the mirrored preset rounds 5352.48 to 5352.
TEST(ColumnsPresets, TwoUnequalColumnsAreMadeAndRecognised) {
  struct TCase {
    std::unique_ptr<TdxColumnsInfoPreset> Preset;
    float Share;
    TValues Widths;
  } cases[] = {
      {TdxColumnsInfoPreset::CreateLeftNarrowColumnsInfoPreset(), 0.292f, {2208, 5352}},
      {TdxColumnsInfoPreset::CreateRightNarrowColumnsInfoPreset(), 0.708f, {5352, 2208}},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(dynamic_cast<const TdxTwoNonUniformColumnsInfoPreset&>(*c.Preset).GetFirstColumnRelativeWidth(), c.Share);
    const auto info = MakeEqualColumns(9360, 1);
    c.Preset->ApplyTo(*info);
    ExpectColumns(*info, c.Widths, {1800, 0});
    EXPECT_EQ(info->EqualColumnWidth(), false);
    EXPECT_TRUE(c.Preset->MatchTo(*info));
    // Matching looks at the spacings too, so a single twip after the last column is enough to
    // refuse.
    info->Columns()[1]->SetSpacing(1);
    EXPECT_FALSE(c.Preset->MatchTo(*info));
  }
  const auto info = MakeEqualColumns(9360, 1);
  TdxColumnsInfoPreset::CreateLeftNarrowColumnsInfoPreset()->ApplyTo(*info);
  EXPECT_FALSE(TdxColumnsInfoPreset::CreateRightNarrowColumnsInfoPreset()->MatchTo(*info));
  EXPECT_FALSE(TdxColumnsInfoPreset::CreateTwoUniformColumnsInfoPreset()->MatchTo(*info));
}

TEST(ColumnsPresets, AnUnequalPresetOnANarrowPageKeepsOneColumn) {
  const auto info = MakeEqualColumns(1000, 1);
  // A page of 1000 has room for one column of 720, so the preset leaves the single column alone.
  TdxColumnsInfoPreset::CreateLeftNarrowColumnsInfoPreset()->ApplyTo(*info);
  ExpectColumns(*info, {1000}, {0});
}

TEST(ColumnsPresets, EqualColumnsAreMadeAndRecognised) {
  struct TCase {
    std::unique_ptr<TdxColumnsInfoPreset> Preset;
    TValues Widths, Spacings;
  } cases[] = {
      {TdxColumnsInfoPreset::CreateSingleColumnsInfoPreset(), {9360}, {0}},
      {TdxColumnsInfoPreset::CreateTwoUniformColumnsInfoPreset(), {3780, 3780}, {1800, 0}},
      {TdxColumnsInfoPreset::CreateThreeUniformColumnsInfoPreset(), {1920, 1920, 1920}, {1800, 1800, 0}},
  };
  for (const TCase& c : cases) {
    // Starting from unequal columns shows that each preset replaces widths, spacings and count.
    // With gaps of 1800, two columns get (9360 - 1800) / 2 = 3780 and three get (9360 - 3600) / 3
    // = 1920.
    const auto info = MakeColumns(9360, {2208, 5352}, {1800, 0}, false);
    EXPECT_FALSE(c.Preset->MatchTo(*info));
    c.Preset->ApplyTo(*info);
    ExpectColumns(*info, c.Widths, c.Spacings);
    EXPECT_TRUE(c.Preset->MatchTo(*info));
  }
}

}  // namespace
