#include "dialogs/zaDiveDizu.Dialogs.PageSetup.h"

#include "dialogs/zaDiveDizu.Dialogs.PaperCommands.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

using A = TdxSectionPropertiesApplyType;

constexpr TdxSize LetterSize{12240, 15840};

int64_t Magnitude(const std::optional<int32_t>& AValue) { return std::llabs(AValue.value_or(0)); }

}  // namespace

TdxPageSetupFormController::TdxPageSetupFormController(const TdxPageSetupFormControllerParameters& AParameters)
    : TdxParametersFormController(AParameters),
      FPageSetupInfo(AParameters.Values.PageSetupInfo.Clone()),
      FInitialTabPage(AParameters.Values.InitialTabPage) {
  const IdxDocumentModelUnitConverter& converter = DocumentModel().UnitConverter();
  FCustomWidth = FPageSetupInfo->PaperWidth().value_or(converter.TwipsToModelUnits(LetterSize.cx));
  FCustomHeight = FPageSetupInfo->PaperHeight().value_or(converter.TwipsToModelUnits(LetterSize.cy));
}

TdxDocumentModel& TdxPageSetupFormController::DocumentModel() const {
  return *Control()->GetInnerControl()->GetDocumentModel();
}

const TdxPaperKindList& TdxPageSetupFormController::GetFullPaperKindList() {
  return TdxChangeSectionPaperKindCommand::FullPaperKindList();
}

void TdxPageSetupFormController::SetPaperKind(std::optional<TzaDiveDizuPaperKind> AValue) {
  if (AValue == GetPaperKind()) return;
  FPageSetupInfo->SetPaperKind(AValue);
  TdxSize size;
  if (AValue && TdxPaperSizeCalculator::TryGetValue(*AValue, size)) {
    size = DocumentModel().UnitConverter().TwipsToModelUnits(size);
    if (IsLandscape()) std::swap(size.cx, size.cy);
  } else {
    size = CalculateCustomSize();
  }
  SetPaperWidth(size.cx);
  SetPaperHeight(size.cy);
}

// The custom sides are kept as the page stands: taken from the record, typed, and
// turned with the page; turning them once more for landscape would give an upright
// page the landscape flag.
TdxSize TdxPageSetupFormController::CalculateCustomSize() const { return {FCustomWidth, FCustomHeight}; }

void TdxPageSetupFormController::SetLandscape(TOptionalBool AValue) {
  if (AValue == GetLandscape()) return;
  const bool known = GetLandscape().has_value();
  FPageSetupInfo->SetLandscape(AValue);
  if (known && AValue) ChangeOrientation();
}

// The margins turn with the page; a top or bottom margin below the text reaches the
// side as a distance.
void TdxPageSetupFormController::ChangeOrientation() {
  if (!GetLandscape()) return;
  std::swap(FCustomWidth, FCustomHeight);
  const TOptionalInt width = GetPaperWidth();
  SetPaperWidth(GetPaperHeight());
  SetPaperHeight(width);
  const TOptionalInt left = GetLeftMargin();
  const TOptionalInt right = GetRightMargin();
  const auto top = static_cast<int32_t>(Magnitude(GetTopMargin()));
  const auto bottom = static_cast<int32_t>(Magnitude(GetBottomMargin()));
  if (IsLandscape()) {
    SetLeftMargin(top);
    SetRightMargin(bottom);
    SetTopMargin(right);
    SetBottomMargin(left);
  } else {
    SetLeftMargin(bottom);
    SetRightMargin(top);
    SetTopMargin(left);
    SetBottomMargin(right);
  }
}

void TdxPageSetupFormController::UpdatePaperKind() {
  if (!GetPaperWidth() || !GetPaperHeight()) return;
  TdxSize size{*GetPaperWidth(), *GetPaperHeight()};
  if (IsLandscape()) std::swap(size.cx, size.cy);
  const TdxSize twips = DocumentModel().UnitConverter().ModelUnitsToTwips(size);
  // Only the kind: the typed size stays as typed.
  FPageSetupInfo->SetPaperKind(TdxPaperSizeCalculator::CalculatePaperKind(
      twips, TzaDiveDizuPaperKind::Custom, PaperKindTolerance, TzaDiveDizuPaperKind::Custom));
}

std::vector<const TdxSection*> TdxPageSetupFormController::TouchedSections() const {
  TdxDocumentModel& model = DocumentModel();
  const auto& sections = *model.GetSections();
  const int32_t count = sections.GetCount();
  int32_t first = count;
  int32_t last = -1;
  for (const TdxSelectionItem* item : model.GetSelection()->GetItems()) {
    first = std::min(first, std::max(model.FindSectionIndex(item->GetNormalizedStart()), 0));
    last = std::max(last, model.FindSectionIndex(std::max(item->GetNormalizedEnd() - 1, item->GetNormalizedStart())));
  }
  if (GetApplyType() == A::WholeDocument || last < 0) {
    first = 0;
    last = count - 1;
  } else if (GetApplyType() == A::ThisPointForward) {
    last = count - 1;
  }
  std::vector<const TdxSection*> result;
  for (int32_t i = first; i <= std::min(last, count - 1); ++i) result.push_back(sections.GetItem(i));
  return result;
}

bool TdxPageSetupFormController::IsTopBottomMarginsValid() const {
  if (GetPaperHeight()) return Magnitude(GetTopMargin()) + Magnitude(GetBottomMargin()) < *GetPaperHeight();
  for (const TdxSection* section : TouchedSections()) {
    const int64_t top = std::llabs(GetTopMargin().value_or(section->Margins().GetTop()));
    const int64_t bottom = std::llabs(GetBottomMargin().value_or(section->Margins().GetBottom()));
    if (top + bottom >= section->Page().GetHeight()) return false;
  }
  return true;
}

bool TdxPageSetupFormController::IsLeftRightMarginsValid() const {
  if (GetPaperWidth())
    return static_cast<int64_t>(GetLeftMargin().value_or(0)) + GetRightMargin().value_or(0) < *GetPaperWidth();
  for (const TdxSection* section : TouchedSections()) {
    const int64_t left = GetLeftMargin().value_or(section->Margins().GetLeft());
    const int64_t right = GetRightMargin().value_or(section->Margins().GetRight());
    if (left + right >= section->Page().GetWidth()) return false;
  }
  return true;
}

void TdxPageSetupFormController::ApplyChanges() { SourceValues().PageSetupInfo.CopyFrom(*FPageSetupInfo); }
