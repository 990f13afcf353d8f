/*
 * Applies paper sizes, page margins and quick styles to the selection, and reads the current page
 * setup back for display. The two page commands read through GetSelectedPageSetup, and write by
 * filling a TdxPageSetupInfo with just the fields to change and passing it to ApplyPageSetup. Both
 * directions use a modifier that keeps values upright, so callers do not deal with a landscape
 * section's swapped sides. The style command instead walks the paragraphs or runs between two
 * positions, sets the style index and clears direct formatting that the style defines.
 */
#include "control/zaDiveDizu.Control.GalleryCommands.h"

#include "commands/zaDiveDizu.Commands.Strs.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Upright values in and out: a landscape section's margins are turned as its page is.
class TdxUprightPageSetupModifier final : public TdxSectionPageSetupModifier {
public:
  using TdxSectionPageSetupModifier::TdxSectionPageSetupModifier;

  // Turns the upright value by 90 degrees for a landscape section: top goes to left, right to top,
  // bottom to right and left to bottom. An upright 12240 by 15840 page with a top margin of 1440
  // is applied as 15840 by 12240 with a left margin of 1440.
  void ModifySection(TdxSection& ASection, int32_t ASectionIndex) override {
    if (!ASection.Page().GetLandscape()) {
      TdxSectionPageSetupModifier::ModifySection(ASection, ASectionIndex);
      return;
    }
    // Works on a copy and reads each side from NewValue(), which must stay upright: the next
    // section uses it again, and a side already swapped would be read back wrongly.
    TdxPageSetupInfo turned(*NewValue());
    turned.SetPaperWidth(NewValue()->PaperHeight());
    turned.SetPaperHeight(NewValue()->PaperWidth());
    turned.SetLeftMargin(NewValue()->TopMargin());
    turned.SetRightMargin(NewValue()->BottomMargin());
    turned.SetTopMargin(NewValue()->RightMargin());
    turned.SetBottomMargin(NewValue()->LeftMargin());
    // A plain base modifier writes the turned copy; this object's own base would write the upright
    // NewValue().
    TdxSectionPageSetupModifier(turned).ModifySection(ASection, ASectionIndex);
  }

  // The exact inverse of the turn in ModifySection, so the two mappings must change together. The
  // result is shared, hence a new object instead of writing into it.
  TdxSharedPageSetupInfo GetSectionPropertyValue(const TdxSection& ASection) const override {
    TdxSharedPageSetupInfo result = TdxSectionPageSetupModifier::GetSectionPropertyValue(ASection);
    if (!ASection.Page().GetLandscape()) return result;
    auto upright = std::make_shared<TdxPageSetupInfo>(*result);
    upright->SetPaperWidth(result->PaperHeight());
    upright->SetPaperHeight(result->PaperWidth());
    upright->SetTopMargin(result->LeftMargin());
    upright->SetBottomMargin(result->RightMargin());
    upright->SetRightMargin(result->TopMargin());
    upright->SetLeftMargin(result->BottomMargin());
    return upright;
  }
};

constexpr float ModelUnitsPerInch = 1440.0f;

// Rounds to hundredths of an inch: 1134 units are 0.7875 and give 0.79. A missing value gives 0,
// the same as a real zero margin.
float ToRoundedInches(const std::optional<int32_t>& AValue) {
  if (!AValue) return 0;
  return std::round(static_cast<float>(*AValue) / ModelUnitsPerInch * 100.0f) / 100.0f;
}

// Drops the fraction toward zero: 0.79 inch is 1137.6 units and becomes 1137.
int32_t ToModelUnits(float AInches) { return static_cast<int32_t>(std::trunc(AInches * ModelUnitsPerInch)); }

}  // namespace

// ---- TdxPageGalleryCommandBase ----

std::unique_ptr<TdxSectionPropertyModifier<TdxSharedPageSetupInfo>> TdxPageGalleryCommandBase::CreateModifier(
    IdxCommandUIState*) {
  return std::make_unique<TdxUprightPageSetupModifier>(FNewValue);
}

// Merges the setups of the sections under each selection item. The result is null when the command
// is hidden or disabled, so callers must test it.
TdxSharedPageSetupInfo TdxPageGalleryCommandBase::GetSelectedPageSetup() {
  const TdxCommandUIStateReference state = CreateDefaultCommandUIState();
  UpdateUIState(state.Get());
  if (!state->GetVisible() || !state->GetEnabled()) return nullptr;
  // The empty setup only satisfies the constructor; this modifier is used for reading and merging.
  const TdxUprightPageSetupModifier modifier{TdxPageSetupInfo()};
  TdxSharedPageSetupInfo result;
  for (const TdxSelectionItem* item : GetSelectionItems()) {
    const int32_t start = CalculateStartPosition(*item, false).LogPosition();
    const int32_t end = CalculateEndPosition(*item, false).LogPosition();
    TdxSharedPageSetupInfo value =
        modifier.ObtainMergedSectionsPropertyValue(*GetDocumentModel(), start, RangeLength(start, end));
    // The first item supplies the starting value, and later ones are merged into it.
    result = result ? modifier.Merge(result, value) : std::move(value);
  }
  return result;
}

void TdxPageGalleryCommandBase::ApplyPageSetup(const TdxPageSetupInfo& AInfo) {
  // Stored before Execute, because CreateModifier builds the modifier from FNewValue.
  FNewValue.CopyFrom(AInfo);
  Execute();
}

// ---- TdxProcessPaperSizeGalleryCommand ----

TzaDiveDizuPaperKind TdxProcessPaperSizeGalleryCommand::GetPaperKind() {
  const TdxSharedPageSetupInfo setup = GetSelectedPageSetup();
  // Custom covers two cases: no readable setup at all, and a merged setup without a paper kind.
  if (!setup || !setup->PaperKind()) return TzaDiveDizuPaperKind::Custom;
  return *setup->PaperKind();
}

void TdxProcessPaperSizeGalleryCommand::SetPaperKind(TzaDiveDizuPaperKind APaperKind) {
  TdxPageSetupInfo info;
  info.SetPaperKind(APaperKind);
  TdxSize size;
  // For a kind the calculator does not know, the setup carries the kind alone, without a size.
  if (TdxPaperSizeCalculator::TryGetValue(APaperKind, size)) {
    info.SetPaperWidth(size.cx);
    info.SetPaperHeight(size.cy);
  }
  ApplyPageSetup(info);
}

TdxString TdxProcessPaperSizeGalleryCommand::GetMenuCaption() {
  return GetResString(szaDiveDizuCommandPaperSizeGalleryCaption);
}

TdxString TdxProcessPaperSizeGalleryCommand::GetDescription() {
  return GetResString(szaDiveDizuCommandPaperSizeGalleryCaption);
}

// ---- TdxProcessPageMarginsGalleryCommand ----

void TdxProcessPageMarginsGalleryCommand::GetPageMargins(float& ATop, float& ABottom, float& ALeft, float& ARight) {
  const TdxSharedPageSetupInfo setup = GetSelectedPageSetup();
  if (!setup) {
    ATop = ABottom = ALeft = ARight = 0;
    return;
  }
  ATop = ToRoundedInches(setup->TopMargin());
  ABottom = ToRoundedInches(setup->BottomMargin());
  ALeft = ToRoundedInches(setup->LeftMargin());
  ARight = ToRoundedInches(setup->RightMargin());
}

void TdxProcessPageMarginsGalleryCommand::SetPageMargins(float ATop, float ABottom, float ALeft, float ARight) {
  TdxPageSetupInfo info;
  info.SetTopMargin(ToModelUnits(ATop));
  info.SetBottomMargin(ToModelUnits(ABottom));
  info.SetLeftMargin(ToModelUnits(ALeft));
  info.SetRightMargin(ToModelUnits(ARight));
  ApplyPageSetup(info);
}

TdxString TdxProcessPageMarginsGalleryCommand::GetMenuCaption() {
  return GetResString(szaDiveDizuCommandPageMarginsGalleryCaption);
}

TdxString TdxProcessPageMarginsGalleryCommand::GetDescription() {
  return GetResString(szaDiveDizuCommandPageMarginsGalleryCaption);
}

// ---- TdxApplyQuickStyleCommand ----

bool TdxApplyQuickStyleCommand::IsParagraphStyle() const { return FStyle->GetType() == TdxStyleType::ParagraphStyle; }

TdxDocumentModelChangeActions TdxApplyQuickStyleCommand::ChangeProperty(const TdxDocumentModelPosition& AStart,
                                                                        const TdxDocumentModelPosition& AEnd,
                                                                        IdxCommandUIState*) {
  // The static casts in the two branches rely on this test of the style's type.
  if (IsParagraphStyle())
    ApplyParagraphStyle(AStart, AEnd);
  else
    ApplyCharacterStyle(AStart, AEnd);
  return {};
}

void TdxApplyQuickStyleCommand::ApplyParagraphStyle(const TdxDocumentModelPosition& AStart,
                                                    const TdxDocumentModelPosition& AEnd) {
  auto& style = static_cast<TdxParagraphStyle&>(*FStyle);
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  const int32_t styleIndex = GetDocumentModel()->GetParagraphStyles()->IndexOf(&style);
  const auto paragraphMask = style.ParagraphProperties().GetInfo().Options().Value();
  const auto characterMask = style.CharacterProperties().GetInfo().Options().Value();
  // An end position may lie past the last paragraph: with 5 paragraphs, an end index of 5 is cut
  // to 4.
  const int32_t last = std::min(AEnd.ParagraphIndex(), pieceTable.GetParagraphCount() - 1);
  for (int32_t i = AStart.ParagraphIndex(); i <= last; ++i) {
    TdxSimpleParagraph& paragraph = *pieceTable.GetParagraphs()->GetItem(i);
    paragraph.SetParagraphStyleIndex(styleIndex);
    // Passes just the options the style itself sets, so its values show through while direct
    // formatting it says nothing about stays.
    paragraph.GetParagraphProperties()->ResetUse(paragraphMask);
    // Covers every run of the paragraph, even when the selection holds only part of it.
    for (int32_t run = paragraph.GetFirstRunIndex(); run <= paragraph.GetLastRunIndex(); ++run)
      pieceTable.GetRuns()->GetItem(run)->GetCharacterProperties()->ResetUse(characterMask);
  }
}

void TdxApplyQuickStyleCommand::ApplyCharacterStyle(const TdxDocumentModelPosition& AStart,
                                                    const TdxDocumentModelPosition& AEnd) {
  auto& style = static_cast<TdxCharacterStyle&>(*FStyle);
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  const int32_t styleIndex = GetDocumentModel()->GetCharacterStyles()->IndexOf(&style);
  const auto characterMask = style.CharacterProperties().GetInfo().Options().Value();
  // Both ends are included and whole runs are changed; unlike the paragraph loop, the end is not
  // clamped, so AEnd must name an existing run.
  for (int32_t run = AStart.RunIndex(); run <= AEnd.RunIndex(); ++run) {
    TdxTextRunBase& textRun = *pieceTable.GetRuns()->GetItem(run);
    textRun.SetCharacterStyleIndex(styleIndex);
    textRun.GetCharacterProperties()->ResetUse(characterMask);
  }
}

void TdxApplyQuickStyleCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  const auto* capabilities = GetDocumentModel()->GetDocumentCapabilities();
  // Capability and protection are both checked for the kind of style held, since the two kinds can
  // be restricted separately.
  if (IsParagraphStyle()) {
    ApplyCommandRestrictionOnEditableControl(AState, capabilities->ParagraphStyle());
    ApplyDocumentProtectionToSelectedParagraphs(AState);
  } else {
    ApplyCommandRestrictionOnEditableControl(AState, capabilities->CharacterStyle());
    ApplyDocumentProtectionToSelectedCharacters(AState);
  }
}

TdxString TdxApplyQuickStyleCommand::GetMenuCaption() {
  return GetResString(szaDiveDizuCommandQuickStylesGalleryCaption);
}

TdxString TdxApplyQuickStyleCommand::GetDescription() {
  return GetResString(szaDiveDizuCommandQuickStylesGalleryCaption);
}
