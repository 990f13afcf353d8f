/*
 * Applies page orientation, line numbering, page setup and column layouts to sections, and reads
 * page setup and columns back for merging over several sections. In the page and column values an
 * absent optional has two uses: on writing it means "leave the section as it is", and after a
 * merge it means "the sections differ". A merged value can therefore be applied again without
 * flattening the settings on which sections disagreed. Order matters when writing: orientation is
 * settled before explicit sizes and margins, and the column count and equal-width flag before the
 * column list.
 */
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Section.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"

#include <algorithm>
#include <utility>

namespace {

// The old width is saved first because the next line overwrites it.
void SwapWidthAndHeight(TdxSectionPage& APage) {
  const int32_t width = APage.GetWidth();
  APage.SetWidth(APage.GetHeight());
  APage.SetHeight(width);
}

// An absent value skips the setter altogether, which is different from passing a zero or false.
template <class T>
void SetWhenGiven(const std::optional<T>& AValue, auto ASetter) {
  if (AValue) ASetter(*AValue);
}

// Both absent, or both present and equal.
template <class T>
std::optional<T> Agreed(const std::optional<T>& ALeft, const std::optional<T>& ARight) {
  // 1440 and 1440 give 1440, while 1440 and 720 give nothing. Once absent, a field stays absent
  // through further merges, since an empty optional never equals a filled one.
  return ALeft == ARight ? ALeft : std::nullopt;
}

std::unique_ptr<TdxColumnInfoUI> ColumnEntry(int32_t ANumber, std::optional<int32_t> AWidth,
                                             std::optional<int32_t> ASpacing) {
  auto entry = std::make_unique<TdxColumnInfoUI>(ANumber);
  entry->SetWidth(AWidth);
  entry->SetSpacing(ASpacing);
  return entry;
}

// Every field as it is: the value's own copy would fit the entries to its page width.
std::unique_ptr<TdxColumnsInfoUI> ExactCopy(const TdxColumnsInfoUI& AInfo) {
  // The entries are rebuilt one by one, so changing the copy's columns leaves the source's
  // untouched.
  auto result = std::make_unique<TdxColumnsInfoUI>();
  result->SetApplyType(AInfo.ApplyType());
  result->SetAvailableApplyType(AInfo.AvailableApplyType());
  result->SetPageWidth(AInfo.PageWidth());
  result->SetColumnCount(AInfo.ColumnCount());
  result->SetEqualColumnWidth(AInfo.EqualColumnWidth());
  for (const auto& entry : AInfo.Columns())
    result->Columns().push_back(ColumnEntry(entry->Number(), entry->Width(), entry->Spacing()));
  return result;
}

bool SameEntries(const TdxColumnsInfoUI& ALeft, const TdxColumnsInfoUI& ARight, int32_t ACount) {
  // The sizes are checked first because std::equal below takes no end for the second list and
  // would run past a shorter one. Entry numbers are not compared.
  if (static_cast<int32_t>(ALeft.Columns().size()) != ACount || static_cast<int32_t>(ARight.Columns().size()) != ACount)
    return false;
  return std::equal(ALeft.Columns().begin(), ALeft.Columns().end(), ARight.Columns().begin(),
                    [](const auto& A, const auto& B) { return A->Width() == B->Width() && A->Spacing() == B->Spacing(); });
}

}  // namespace

// ---- orientation and line numbering ----

void TdxSectionPageOrientationLandscapeModifier::ModifySection(TdxSection& ASection, int32_t) {
  TdxSectionPage& page = ASection.Page();
  // Without this return, applying the same orientation twice would swap the sides back: 12240 by
  // 15840 must turn to 15840 by 12240 once and then stay. Margins are not touched here, unlike in
  // the page setup.
  if (page.GetLandscape() == FNewValue) return;
  page.SetLandscape(FNewValue);
  SwapWidthAndHeight(page);
}

void TdxSectionLineNumberingStepAndRestartModifier::ModifySection(TdxSection& ASection, int32_t) {
  ASection.LineNumbering().SetNumberingRestartType(FNewValue);
  // The step is what tells numbering on from off when read back, so it is written together with
  // the restart type; turning numbering on gives a step of 1 whatever it was before.
  ASection.LineNumbering().SetStep(FNewValue == NoLineNumbering ? 0 : 1);
}

TzaDiveDizuLineNumberingRestart TdxSectionLineNumberingStepAndRestartModifier::GetSectionPropertyValue(
    const TdxSection& ASection) const {
  // A step of zero or less counts as no numbering, even if the section still carries another
  // restart type.
  return ASection.LineNumbering().GetStep() <= 0 ? NoLineNumbering : ASection.LineNumbering().GetNumberingRestartType();
}

void TdxSectionLineNumberingModifier::ModifySection(TdxSection& ASection, int32_t) {
  ASection.LineNumbering().CopyFrom(*FNewValue);
}

// ---- page setup ----

void TdxSectionPageSetupModifier::ModifySection(TdxSection& ASection, int32_t) {
  const TdxPageSetupInfo& value = *FNewValue;
  TdxSectionPage& page = ASection.Page();
  // Remembered before the write below, since the sides and margins are turned only on a real
  // change of orientation.
  const bool oldLandscape = page.GetLandscape();
  SetWhenGiven(value.Landscape(), [&](bool AValue) { page.SetLandscape(AValue); });
  // Read back from the page rather than taken from the value, so an absent orientation compares as
  // unchanged.
  const bool newLandscape = page.GetLandscape();
  SetWhenGiven(value.PaperKind(), [&](TzaDiveDizuPaperKind AValue) { page.SetPaperKind(AValue); });
  if (oldLandscape != newLandscape) ChangeOrientation(ASection, newLandscape);
  // Explicit sizes win over the swap.
  SetWhenGiven(value.PaperWidth(), [&](int32_t AValue) { page.SetWidth(AValue); });
  SetWhenGiven(value.PaperHeight(), [&](int32_t AValue) { page.SetHeight(AValue); });
  // Margins come after the turn, so a given one replaces the rotated one and an absent one keeps
  // the rotated result.
  TdxSectionMargins& margins = ASection.Margins();
  SetWhenGiven(value.LeftMargin(), [&](int32_t AValue) { margins.SetLeft(AValue); });
  SetWhenGiven(value.RightMargin(), [&](int32_t AValue) { margins.SetRight(AValue); });
  SetWhenGiven(value.TopMargin(), [&](int32_t AValue) { margins.SetTop(AValue); });
  SetWhenGiven(value.BottomMargin(), [&](int32_t AValue) { margins.SetBottom(AValue); });
  SetWhenGiven(value.DifferentFirstPage(), [&](bool AValue) { ASection.GeneralSettings().SetDifferentFirstPage(AValue); });
  SetWhenGiven(value.SectionStartType(),
               [&](TzaDiveDizuSectionStartType AValue) { ASection.GeneralSettings().SetStartType(AValue); });
  SetWhenGiven(value.DifferentOddAndEvenPages(), [&](bool AValue) {
    // This setting lives in the document properties, so applying it to one section changes it for
    // the whole document.
    ASection.GetDocumentModel()->DocumentProperties().SetDifferentOddAndEvenPages(AValue);
  });
}

void TdxSectionPageSetupModifier::ChangeOrientation(TdxSection& ASection, bool ALandscape) {
  SwapWidthAndHeight(ASection.Page());
  TdxSectionMargins& margins = ASection.Margins();
  // All four are read before any is written, because each new margin comes from another side. Left
  // 1, right 2, top 3, bottom 4 become 3, 4, 2, 1 in landscape, and the portrait branch turns
  // these back into 1, 2, 3, 4.
  const int32_t left = margins.GetLeft();
  const int32_t right = margins.GetRight();
  const int32_t top = margins.GetTop();
  const int32_t bottom = margins.GetBottom();
  margins.SetLeft(ALandscape ? top : bottom);
  margins.SetRight(ALandscape ? bottom : top);
  margins.SetTop(ALandscape ? right : left);
  margins.SetBottom(ALandscape ? left : right);
}

TdxSharedPageSetupInfo TdxSectionPageSetupModifier::GetSectionPropertyValue(const TdxSection& ASection) const {
  // Every measure and setting is filled in here, so absent fields first arise in Merge.
  auto result = std::make_shared<TdxPageSetupInfo>();
  const TdxSectionMargins& margins = ASection.Margins();
  result->SetLeftMargin(margins.GetLeft());
  result->SetRightMargin(margins.GetRight());
  result->SetTopMargin(margins.GetTop());
  result->SetBottomMargin(margins.GetBottom());
  result->SetPaperWidth(ASection.Page().GetWidth());
  result->SetPaperHeight(ASection.Page().GetHeight());
  result->SetPaperKind(ASection.Page().GetPaperKind());
  result->SetLandscape(ASection.Page().GetLandscape());
  result->SetDifferentFirstPage(ASection.GeneralSettings().GetDifferentFirstPage());
  result->SetSectionStartType(ASection.GeneralSettings().GetStartType());
  result->SetDifferentOddAndEvenPages(ASection.GetDocumentModel()->DocumentProperties().GetDifferentOddAndEvenPages());
  return result;
}

TdxSharedPageSetupInfo TdxSectionPageSetupModifier::Merge(const TdxSharedPageSetupInfo& ALeftValue,
                                                          const TdxSharedPageSetupInfo& ARightValue) const {
  const TdxPageSetupInfo& l = *ALeftValue;
  const TdxPageSetupInfo& r = *ARightValue;
  auto result = std::make_shared<TdxPageSetupInfo>();
  // The apply types are carried over from the left value without comparison; they are not section
  // settings.
  result->SetApplyType(l.ApplyType());
  result->SetAvailableApplyTypes(l.AvailableApplyTypes());
  result->SetLeftMargin(Agreed(l.LeftMargin(), r.LeftMargin()));
  result->SetRightMargin(Agreed(l.RightMargin(), r.RightMargin()));
  result->SetTopMargin(Agreed(l.TopMargin(), r.TopMargin()));
  result->SetBottomMargin(Agreed(l.BottomMargin(), r.BottomMargin()));
  result->SetPaperWidth(Agreed(l.PaperWidth(), r.PaperWidth()));
  result->SetPaperHeight(Agreed(l.PaperHeight(), r.PaperHeight()));
  result->SetPaperKind(Agreed(l.PaperKind(), r.PaperKind()));
  result->SetLandscape(Agreed(l.Landscape(), r.Landscape()));
  result->SetSectionStartType(Agreed(l.SectionStartType(), r.SectionStartType()));
  result->SetDifferentFirstPage(Agreed(l.DifferentFirstPage(), r.DifferentFirstPage()));
  result->SetDifferentOddAndEvenPages(Agreed(l.DifferentOddAndEvenPages(), r.DifferentOddAndEvenPages()));
  return result;
}

// ---- columns ----

TdxSectionColumnsSetupModifier::TdxSectionColumnsSetupModifier(const TdxColumnsInfoUI& AInfo)
    : TdxMergedSectionPropertyModifier(ExactCopy(AInfo)) {
  // One entry is read per column; a shorter list would be read past its end.
  const int32_t count = FNewValue->ColumnCount().value_or(0);
  // A count of 3 with two entries throws. An absent count reads as 0 and passes, as does a list
  // longer than its count.
  if (count > static_cast<int32_t>(FNewValue->Columns().size()))
    TzaDiveDizuExceptions::ThrowArgumentException(u"columnCount", count);
}

void TdxSectionColumnsSetupModifier::ModifySection(TdxSection& ASection, int32_t) {
  const TdxColumnsInfoUI& value = *FNewValue;
  TdxSectionColumns& columns = ASection.Columns();
  // A working copy of the section's explicit columns as they were; it supplies a fallback spacing
  // and is later refilled with the new ones.
  TdxColumnInfoCollection cols = columns.GetColumns();
  // Brings the count up to the number of explicit columns, so a section with a count of 1 but
  // three stored columns is treated as having three.
  columns.SetColumnCount(std::max(columns.GetColumnCount(), static_cast<int32_t>(cols.size())));
  // Must be taken before the flag is overwritten; the early return further down depends on how the
  // section was laid out before.
  const bool oldEqual = columns.GetEqualWidthColumns();
  SetWhenGiven(value.EqualColumnWidth(), [&](bool AValue) { columns.SetEqualWidthColumns(AValue); });
  if (value.ColumnCount().value_or(0) > 0) columns.SetColumnCount(*value.ColumnCount());
  // Equal columns need just one spacing: the first entry's if given, else that of the first
  // explicit column, else the section's present one. The explicit list is left as it is.
  if (columns.GetEqualWidthColumns()) {
    if (!value.Columns().empty() && value.Columns().front()->Spacing())
      columns.SetSpace(*value.Columns().front()->Spacing());
    else if (!cols.empty())
      columns.SetSpace(cols.front().GetSpace());
    return;
  }
  // Gaps are filled in on a copy, because FNewValue is applied unchanged to the next section.
  const std::unique_ptr<TdxColumnsInfoUI> info = ExactCopy(value);
  if (info->HasColumnsInfoUINull()) {
    // With no count or no entries to apply, a section that already had unequal columns matching
    // its count keeps their widths. One that has just been switched from equal columns goes on,
    // since it needs widths calculated.
    if ((!info->ColumnCount() || info->Columns().empty()) &&
        columns.GetColumnCount() == static_cast<int32_t>(cols.size()) && !oldEqual)
      return;
    if (!info->EqualColumnWidth()) info->SetEqualColumnWidth(columns.GetEqualWidthColumns());
    // The count has to be known before the uniform columns are calculated, so a missing one is
    // taken from the section.
    if (!info->ColumnCount()) info->ChangeColumnCount(columns.GetColumnCount());
    info->CalculateUniformColumnsByColumnSpacing(columns.GetSpace());
  }
  cols.clear();
  // Bounded by both numbers: a count of 2 with three entries stores two columns, and missing
  // entries are not read. A width or spacing that is still absent is stored as 0.
  const int32_t count = std::min(columns.GetColumnCount(), static_cast<int32_t>(info->Columns().size()));
  for (int32_t i = 0; i < count; ++i)
    cols.emplace_back(info->Columns()[i]->Width().value_or(0), info->Columns()[i]->Spacing().value_or(0));
  columns.SetColumns(cols);
}

TdxSharedColumnsInfoUI TdxSectionColumnsSetupModifier::GetSectionPropertyValue(const TdxSection& ASection) const {
  auto result = std::make_shared<TdxColumnsInfoUI>();
  const TdxSectionColumns& columns = ASection.Columns();
  // This is the width between the margins, not the sheet's: 12240 with margins of 1440 on both
  // sides gives 9360.
  result->SetPageWidth(ASection.Page().GetWidth() - ASection.Margins().GetLeft() - ASection.Margins().GetRight());
  result->SetEqualColumnWidth(columns.GetEqualWidthColumns());
  if (columns.GetEqualWidthColumns()) {
    // Equal columns are described by count and spacing, so their entries are generated here
    // instead of being read from the explicit list.
    result->ChangeColumnCount(columns.GetColumnCount());
    result->CalculateUniformColumnsByColumnSpacing(columns.GetSpace());
    return result;
  }
  const TdxColumnInfoCollection cols = columns.GetColumns();
  // Counted from the explicit list rather than the section's column count, so that count and
  // entries match, as SameEntries requires.
  result->SetColumnCount(static_cast<int32_t>(cols.size()));
  for (size_t i = 0; i < cols.size(); ++i)
    result->Columns().push_back(ColumnEntry(static_cast<int32_t>(i) + 1, cols[i].GetWidth(), cols[i].GetSpace()));
  return result;
}

TdxSharedColumnsInfoUI TdxSectionColumnsSetupModifier::Merge(const TdxSharedColumnsInfoUI& ALeftValue,
                                                             const TdxSharedColumnsInfoUI& ARightValue) const {
  const TdxColumnsInfoUI& l = *ALeftValue;
  const TdxColumnsInfoUI& r = *ARightValue;
  auto result = std::make_shared<TdxColumnsInfoUI>();
  result->SetApplyType(l.ApplyType());
  result->SetAvailableApplyType(l.AvailableApplyType());
  // The narrower width is kept, so the merged layout is measured against the tightest of the
  // sections.
  result->SetPageWidth(std::min(l.PageWidth(), r.PageWidth()));
  result->SetEqualColumnWidth(Agreed(l.EqualColumnWidth(), r.EqualColumnWidth()));
  result->SetColumnCount(Agreed(l.ColumnCount(), r.ColumnCount()));
  // Entries survive only if the count and all widths and spacings agree. Two sections with two
  // columns of different widths give a count of 2 and no entries, and later merges keep it so
  // because the sizes no longer match the count.
  if (result->ColumnCount() && SameEntries(l, r, *result->ColumnCount()))
    for (const auto& entry : l.Columns())
      result->Columns().push_back(ColumnEntry(entry->Number(), entry->Width(), entry->Spacing()));
  return result;
}
