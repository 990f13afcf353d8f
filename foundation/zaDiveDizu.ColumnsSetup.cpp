/*
 * Keeps the widths and gaps of a section's text columns in step with the page width while they are
 * edited, and recognises or applies ready-made layouts. Two calculators, one for widths and one
 * for spacings, work on the same column list and share out a surplus or shortage without going
 * under a minimum; what one range cannot absorb is returned and offered to the next. The model
 * chooses between a uniform and a proportional recalculation by the equal-width switch, and needs
 * its page width before its column count. The presets drive the model through that same count
 * change.
 */
#include "foundation/zaDiveDizu.ColumnsSetup.h"

#include "foundation/zaDiveDizu.Utils.Rounding.h"

#include <algorithm>

namespace {

// Used when the first column has no spacing yet, as after the list was empty.
constexpr int32_t DefaultColumnSpacing = 720;

int32_t ToInt32(int64_t AValue) { return TdxRounding::Trunc(static_cast<TdxExtended>(AValue)); }

}  // namespace

// Distribution

int64_t TdxColumnsDistributionCalculator::CalculateTotal(int32_t AFrom, int32_t ATo) const {
  // Summed in 64 bits so that many large values cannot overflow.
  int64_t total = 0;
  for (int32_t i = AFrom; i <= ATo; ++i) total += ValueAt(i);
  return total;
}

// True when the range can give up ASpace and still have something left above the minimums. Exact
// equality counts as not enough, which is harmless: SetMinValues then leaves a rest of 0. A
// negative ASpace passes as long as the values are at their minimum or above.
bool TdxColumnsDistributionCalculator::HasEnoughSpaceForDistribution(int32_t AFrom, int32_t ATo,
                                                                     int32_t ASpace) const {
  return ASpace < CalculateTotal(AFrom, ATo) - int64_t{ATo - AFrom + 1} * GetMinValue();
}

int32_t TdxColumnsDistributionCalculator::DistributeSpace(int32_t AFrom, int32_t ATo, int32_t ASpace) const {
  // An empty range hands the whole amount back, so callers can chain ranges without checking for a
  // first or last column.
  if (ATo < AFrom) return ASpace;
  if (!HasEnoughSpaceForDistribution(AFrom, ATo, ASpace)) return SetMinValues(AFrom, ATo, ASpace);
  DistributeSpaceCore(AFrom, ATo, ASpace);
  return 0;
}

int32_t TdxColumnsDistributionCalculator::SetMinValues(int32_t AFrom, int32_t ATo, int32_t ASpace) const {
  int64_t rest = ASpace;
  for (int32_t i = AFrom; i <= ATo; ++i) {
    // A value already below the minimum is raised here, which increases the rest instead of
    // reducing it.
    rest -= ValueAt(i) - GetMinValue();
    SetValueAt(i, GetMinValue());
  }
  return ToInt32(rest);
}

// Takes an equal part from each column, then settles the rounding and the clamped columns unit by
// unit. With a minimum of 720, taking 100 from 800, 750 and 900 gives a difference of 33 and a
// remainder of 1; the second column would drop to 717, so it stays at 720 and the remainder grows
// to 4. The walk takes that from the other two, ending at 765, 720 and 865. Needs a non-empty
// range, since the count divides.
void TdxColumnsDistributionCalculator::DistributeSpaceCore(int32_t AFrom, int32_t ATo, int32_t ASpace) const {
  const int32_t count = ATo - AFrom + 1;
  const int32_t difference = ASpace / count;
  int64_t remainder = ASpace - int64_t{count} * difference;
  for (int32_t i = AFrom; i <= ATo; ++i) {
    const int64_t value = int64_t{ValueAt(i)} - difference;
    if (value < GetMinValue()) remainder += GetMinValue() - value;
    SetValueAt(i, ToInt32(std::max<int64_t>(value, GetMinValue())));
  }
  DistributeRemainder(AFrom, ATo, ToInt32(remainder));
}

// A walk that moves nothing ends the distribution: every value is at its minimum.
void TdxColumnsDistributionCalculator::DistributeRemainder(int32_t AFrom, int32_t ATo, int32_t ARemainder) const {
  // A positive remainder still has to be taken away, a negative one is handed out.
  const int32_t step = ARemainder > 0 ? 1 : -1;
  bool moved = true;
  while (ARemainder != 0 && moved) {
    moved = false;
    for (int32_t i = AFrom; i <= ATo && ARemainder != 0; ++i) {
      if (ValueAt(i) - step < GetMinValue()) continue;
      SetValueAt(i, ValueAt(i) - step);
      ARemainder -= step;
      moved = true;
    }
  }
}

void TdxColumnsDistributionCalculator::CorrectValue(int32_t AIndex) const {
  if (AIndex < 0 || AIndex > LastIndex()) return;
  if (ValueAt(AIndex) < GetMinValue()) SetValueAt(AIndex, GetMinValue());
}

void TdxColumnsDistributionCalculator::SetAllValues(int32_t AValue, int32_t ARest) const {
  for (const auto& column : FColumns) SetValue(*column, AValue);
  // The sign is turned because DistributeSpace takes a positive amount away. Three columns of 3333
  // with a rest of 1 become 3334, 3333 and 3333.
  DistributeSpace(0, LastIndex(), -ARest);
}

// The columns model

int32_t TdxColumnsInfoUI::CountedColumns() const { return std::min(FColumnCount.value_or(0), ListedCount()); }

// The count can exceed the list when it was set or copied separately; the columns not listed then
// count as unknown.
bool TdxColumnsInfoUI::HasColumnsNull() const {
  if (FColumnCount && *FColumnCount > ListedCount()) return true;
  for (int32_t i = 0; i < CountedColumns(); ++i)
    if (!FColumns[i]->Width() || !FColumns[i]->Spacing()) return true;
  return false;
}

bool TdxColumnsInfoUI::HasColumnsInfoUINull() const {
  return !FColumnCount || !FEqualColumnWidth || HasColumnsNull();
}

void TdxColumnsInfoUI::ChangeColumnCount(int32_t ACount) {
  if (ACount <= 0) return;
  // A page narrower than one minimum column brings the count to 0 and empties the list.
  ACount = std::min(ACount, GetMaxColumnCount());
  const int32_t previousCount = ListedCount();
  // Must be read before the list grows, because new columns have no width or spacing and would
  // make the answer true.
  const bool wasNull = HasColumnsInfoUINull();
  while (ListedCount() < ACount) FColumns.push_back(std::make_unique<TdxColumnInfoUI>(ListedCount() + 1));
  if (ListedCount() > ACount) FColumns.resize(std::max(ACount, 0));
  FColumnCount = ACount;
  if (wasNull || IsEqualColumnWidth() || previousCount == 0) CalculateEqualColumnsOnChangeCount();
  else CalculateNotEqualColumnsOnChangeCount(previousCount);
}

void TdxColumnsInfoUI::CalculateEqualColumnsOnChangeCount() {
  if (FColumns.empty()) return;
  CalculateUniformColumnsByColumnSpacing(FColumns[0]->Spacing().value_or(DefaultColumnSpacing));
}

// Rescales the old columns for the new count, then lets CorrectColumns fit the sum to the page.
// Going from 2 to 3 columns on a page of 9440, widths 5000 and 3000 with a gap of 1440 become
// 3333, 2000 and 2000 with gaps of 720. That is 667 short, so the correction ends at 3519, 2186
// and 2185 with gaps of 775.
void TdxColumnsInfoUI::CalculateNotEqualColumnsOnChangeCount(int32_t APreviousCount) {
  const int32_t count = ListedCount();
  if (count == 1) FColumns[0]->SetWidth(FPageWidth);
  const int32_t kept = std::min(APreviousCount, count);
  for (int32_t i = 0; i < kept; ++i) {
    const int64_t width = int64_t{FColumns[i]->Width().value_or(0)} * APreviousCount / count;
    FColumns[i]->SetWidth(ToInt32(std::max<int64_t>(MinColumnWidth, width)));
  }
  // With a single column left this loop does not run, so count - 1 never divides as 0.
  for (int32_t i = 0; i < kept - 1; ++i) {
    const int64_t spacing = int64_t{FColumns[i]->Spacing().value_or(0)} * (APreviousCount - 1) / (count - 1);
    FColumns[i]->SetSpacing(ToInt32(std::max<int64_t>(0, spacing)));
  }
  // Added columns copy the last kept one. The gaps below start at kept - 1 because the former last
  // column had its spacing set to 0.
  for (int32_t i = kept; i < count; ++i) FColumns[i]->SetWidth(FColumns[kept - 1]->Width());
  if (kept >= 2)
    for (int32_t i = kept - 1; i < count - 1; ++i) FColumns[i]->SetSpacing(FColumns[kept - 2]->Spacing());
  DisableTheLastSpacing();
  CorrectColumns();
}

// Splits the excess between widths and spacings in proportion to their totals. The spacings get
// whatever the truncated width share leaves, so no unit is lost in the split, and their range
// stops before the last column, whose gap stays 0. The totals must not both be 0, as their sum
// divides.
void TdxColumnsInfoUI::CorrectColumns() {
  if (FColumnCount.value_or(0) <= 0) return;
  const int64_t excess = -int64_t{CalculateAvailableSpace()};
  const int64_t totalWidths = FWidths.CalculateTotal(0, ListedCount() - 1);
  const int64_t totalSpacings = FSpacings.CalculateTotal(0, ListedCount() - 1);
  const int32_t widthShare =
      TdxRounding::Trunc(static_cast<TdxExtended>(excess) * totalWidths / (totalWidths + totalSpacings));
  FWidths.DistributeSpace(0, ListedCount() - 1, widthShare);
  FSpacings.DistributeSpace(0, ListedCount() - 2, ToInt32(excess - widthShare));
}

void TdxColumnsInfoUI::DisableTheLastSpacing() {
  if (!FColumns.empty()) FColumns.back()->SetSpacing(0);
}

void TdxColumnsInfoUI::CalculateUniformColumnsCore(int32_t AColumnWidth, int32_t AColumnSpacing, int32_t ARestWidth,
                                                   int32_t ARestSpacing) {
  // The rests must be smaller than the number of columns, or of gaps, for the extra units to land
  // one each on the first ones. The last spacing is cleared afterwards, so a spacing rest has to
  // stay clear of it.
  FWidths.SetAllValues(AColumnWidth, ARestWidth);
  FSpacings.SetAllValues(AColumnSpacing, ARestSpacing);
  DisableTheLastSpacing();
}

// Absent widths and spacings count as 0 here.
int32_t TdxColumnsInfoUI::CalculateAvailableSpace() const {
  const int32_t counted = CountedColumns() - 1;
  return ToInt32(FPageWidth - FWidths.CalculateTotal(0, counted) - FSpacings.CalculateTotal(0, counted));
}

void TdxColumnsInfoUI::CalculateUniformColumnsByColumnWidth() {
  CalculateUniformColumnsByColumnWidth(FColumns.empty() ? MinColumnWidth
                                                        : FColumns[0]->Width().value_or(MinColumnWidth));
}

// Holds the width and turns what is left into gaps. On a page of 10000, three columns of 3001
// leave 997, giving gaps of 499 and 498. A width too large for the page is cut to an equal share
// first, and a single column takes the whole page.
void TdxColumnsInfoUI::CalculateUniformColumnsByColumnWidth(int32_t AColumnWidth) {
  const int32_t count = FColumnCount.value_or(0);
  if (count <= 0) return;
  int64_t width = count <= 1 ? FPageWidth : AColumnWidth;
  if (count * width > FPageWidth) width = FPageWidth / count;
  width = std::max<int64_t>(width, MinColumnWidth);
  const int64_t rest = FPageWidth - count * width;
  // Keeps the division valid for a single column, which has no gaps.
  const int32_t divisor = std::max(1, count - 1);
  CalculateUniformColumnsCore(ToInt32(width), ToInt32(rest / divisor), 0, ToInt32(rest % divisor));
}

void TdxColumnsInfoUI::CalculateUniformColumnsByColumnSpacing() {
  if (HasColumnsInfoUINull() || FColumns.empty()) return;
  CalculateUniformColumnsByColumnSpacing(FColumns[0]->Spacing().value_or(0));
}

// Holds the spacing and turns what is left into widths, giving way only when columns would fall
// under their minimum. On a page of 5000, three columns with gaps of 2000 leave just 2840 for
// gaps, so each gap becomes 1420 and each column 720.
void TdxColumnsInfoUI::CalculateUniformColumnsByColumnSpacing(int32_t AColumnSpacing) {
  const int32_t count = FColumnCount.value_or(0);
  if (count <= 0) return;
  int64_t spacing = count <= 1 ? 0 : std::max(AColumnSpacing, 0);
  const int64_t spaceForSpacings = FPageWidth - int64_t{count} * MinColumnWidth;
  if (count > 1 && spaceForSpacings < spacing * (count - 1)) spacing = spaceForSpacings / (count - 1);
  const int64_t widths = FPageWidth - spacing * (count - 1);
  CalculateUniformColumnsCore(ToInt32(widths / count), ToInt32(spacing), ToInt32(widths % count), 0);
}

void TdxColumnsInfoUI::RecalculateColumnsByWidthAfterIndex(int32_t AIndex) {
  if (HasColumnsInfoUINull()) return;
  if (IsEqualColumnWidth()) CalculateUniformColumnsByColumnWidth();
  else ChangeColumnsNotEqualByWidthAfterIndex(AIndex);
}

void TdxColumnsInfoUI::RecalculateColumnsBySpacingAfterIndex(int32_t AIndex) {
  if (HasColumnsInfoUINull()) return;
  if (IsEqualColumnWidth()) CalculateUniformColumnsByColumnSpacing();
  else ChangeColumnsNotEqualBySpacingAfterIndex(AIndex);
}

// Makes room for the edited width in a fixed order: the columns after it, those before it, the
// gaps, and at last the edited column itself. On a page of 6000 with widths 2000, 2000, 1000 and
// gaps of 500, widening the first to 3000 turns the others into 1280 and 720. Widening it to 5000
// uses up the other widths and both gaps, and the 440 still missing brings it back to 4560.
void TdxColumnsInfoUI::ChangeColumnsNotEqualByWidthAfterIndex(int32_t AIndex) {
  const int32_t count = CountedColumns();
  if (AIndex < 0 || AIndex >= count) return;
  FWidths.CorrectValue(AIndex);
  int32_t rest = -CalculateAvailableSpace();
  rest = FWidths.DistributeSpace(AIndex + 1, count - 1, rest);
  rest = FWidths.DistributeSpace(0, AIndex - 1, rest);
  rest = FSpacings.DistributeSpace(0, count - 2, rest);
  TdxColumnInfoUI& edited = *FColumns[AIndex];
  edited.SetWidth(FWidths.GetValue(edited) - rest);
  DisableTheLastSpacing();
}

// Here the widths give way before the other gaps, and the edited column's own width counts among
// them. Only when everything else is at its minimum is the edited gap reduced.
void TdxColumnsInfoUI::ChangeColumnsNotEqualBySpacingAfterIndex(int32_t AIndex) {
  const int32_t count = CountedColumns();
  if (AIndex < 0 || AIndex >= count) return;
  FSpacings.CorrectValue(AIndex);
  int32_t rest = -CalculateAvailableSpace();
  rest = FWidths.DistributeSpace(AIndex + 1, count - 1, rest);
  rest = FWidths.DistributeSpace(0, AIndex, rest);
  rest = FSpacings.DistributeSpace(0, AIndex - 1, rest);
  rest = FSpacings.DistributeSpace(AIndex + 1, count - 2, rest);
  TdxColumnInfoUI& edited = *FColumns[AIndex];
  edited.SetSpacing(FSpacings.GetValue(edited) - rest);
  DisableTheLastSpacing();
}

void TdxColumnsInfoUI::CopyFrom(const TdxColumnsInfoUI& AInfo) {
  FApplyType = AInfo.FApplyType;
  FAvailableApplyType = AInfo.FAvailableApplyType;
  FPageWidth = AInfo.FPageWidth;
  FEqualColumnWidth = AInfo.FEqualColumnWidth;
  // The page width has to be copied before this call, which limits the count by it. The widths it
  // calculates are replaced below.
  ChangeColumnCount(AInfo.ListedCount());
  for (int32_t i = 0; i < std::min(ListedCount(), AInfo.ListedCount()); ++i) {
    FColumns[i]->SetWidth(AInfo.FColumns[i]->Width());
    FColumns[i]->SetSpacing(AInfo.FColumns[i]->Spacing());
  }
  // The count stands on its own: a value merged over differing sections lists no columns.
  FColumnCount = AInfo.FColumnCount;
}

std::unique_ptr<TdxColumnsInfoUI> TdxColumnsInfoUI::Clone() const {
  // A fresh object has calculators bound to its own list; a memberwise copy would leave them
  // referring to the source's list.
  auto result = std::make_unique<TdxColumnsInfoUI>();
  result->CopyFrom(*this);
  return result;
}

// Presets

std::unique_ptr<TdxColumnsInfoPreset> TdxColumnsInfoPreset::CreateSingleColumnsInfoPreset() {
  return std::make_unique<TdxSingleColumnsInfoPreset>();
}

std::unique_ptr<TdxColumnsInfoPreset> TdxColumnsInfoPreset::CreateTwoUniformColumnsInfoPreset() {
  return std::make_unique<TdxTwoUniformColumnsInfoPreset>();
}

std::unique_ptr<TdxColumnsInfoPreset> TdxColumnsInfoPreset::CreateThreeUniformColumnsInfoPreset() {
  return std::make_unique<TdxThreeUniformColumnsInfoPreset>();
}

// The shares of the two narrow presets, 292 and 708 thousandths, add up to 1000, so they mirror
// each other.
std::unique_ptr<TdxColumnsInfoPreset> TdxColumnsInfoPreset::CreateLeftNarrowColumnsInfoPreset() {
  return std::make_unique<TdxLeftNarrowColumnsInfoPreset>();
}

std::unique_ptr<TdxColumnsInfoPreset> TdxColumnsInfoPreset::CreateRightNarrowColumnsInfoPreset() {
  return std::make_unique<TdxRightNarrowColumnsInfoPreset>();
}

bool TdxUniformColumnsInfoPreset::MatchTo(const TdxColumnsInfoUI& AColumnsInfo) const {
  // An absent switch or count equals neither value, so mixed sections match no uniform preset.
  return AColumnsInfo.EqualColumnWidth() == true && AColumnsInfo.ColumnCount() == GetColumnCount();
}

void TdxUniformColumnsInfoPreset::ApplyTo(TdxColumnsInfoUI& AColumnsInfo) const {
  // The switch and the first gap are set before the count, because the recalculation it starts
  // reads both. Two columns on a page of 12000 come out at 5100 each with a gap of 1800.
  AColumnsInfo.SetEqualColumnWidth(true);
  if (!AColumnsInfo.Columns().empty())
    AColumnsInfo.Columns()[0]->SetSpacing(PresetSpacing);
  AColumnsInfo.ChangeColumnCount(GetColumnCount());
}

// Shared by MatchTo and ApplyTo so that an applied layout is recognised again by exact comparison.
// On a page of 11800 the share of 0.292 applies to 10000 and gives 2920, leaving 7080 for the
// second column.
int32_t TdxTwoNonUniformColumnsInfoPreset::FirstColumnWidth(int32_t APageWidth) const {
  return TdxRounding::Round(GetFirstColumnRelativeWidth() * static_cast<float>(APageWidth - PresetSpacing));
}

bool TdxTwoNonUniformColumnsInfoPreset::MatchTo(const TdxColumnsInfoUI& AColumnsInfo) const {
  if (AColumnsInfo.EqualColumnWidth() != false || AColumnsInfo.ColumnCount() != 2) return false;
  const TdxColumnInfoUIList& columns = AColumnsInfo.Columns();
  // The count alone does not prove that two columns are listed.
  if (columns.size() != 2) return false;
  const int32_t pageWidth = AColumnsInfo.PageWidth();
  const int32_t firstWidth = FirstColumnWidth(pageWidth);
  return columns[0]->Width() == firstWidth && columns[0]->Spacing() == PresetSpacing &&
         columns[1]->Width() == pageWidth - firstWidth - PresetSpacing && columns[1]->Spacing() == 0;
}

void TdxTwoNonUniformColumnsInfoPreset::ApplyTo(TdxColumnsInfoUI& AColumnsInfo) const {
  AColumnsInfo.SetEqualColumnWidth(false);
  // Comes before the widths are written, as it recalculates them.
  AColumnsInfo.ChangeColumnCount(2);
  TdxColumnInfoUIList& columns = AColumnsInfo.Columns();
  if (columns.size() != 2) return;
  const int32_t pageWidth = AColumnsInfo.PageWidth();
  const int32_t firstWidth = FirstColumnWidth(pageWidth);
  columns[0]->SetWidth(firstWidth);
  columns[0]->SetSpacing(PresetSpacing);
  columns[1]->SetWidth(pageWidth - firstWidth - PresetSpacing);
  columns[1]->SetSpacing(0);
}
