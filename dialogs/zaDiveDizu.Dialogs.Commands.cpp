#include "dialogs/zaDiveDizu.Dialogs.Commands.h"

#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Registration.h"
#include "commands/zaDiveDizu.Commands.Strs.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Protection.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"

#include <array>

// ---- paragraph ----

std::unique_ptr<TdxParagraphPropertyModifier<TdxSharedMergedParagraphProperties>>
TdxShowParagraphFormCommand::CreateModifier(IdxCommandUIState* AState) {
  return std::make_unique<TdxParagraphPropertiesModifier>(*ValueState(AState).GetValue());
}

// Each range's paragraphs merged, then the ranges with each other.
TdxSharedMergedParagraphProperties TdxShowParagraphFormCommand::GetCurrentPropertyValue() {
  const TdxParagraphPropertiesModifier modifier(
      TdxMergedParagraphProperties(TdxParagraphFormattingInfo{}, TdxParagraphFormattingOptions{}));
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  TdxSharedMergedParagraphProperties result;
  for (const TdxSelectionItem* item : GetSelectionItems()) {
    const TdxDocumentModelPosition start = CalculateStartPosition(*item, false);
    const TdxDocumentModelPosition end = CalculateEndPosition(*item, false);
    TdxSharedMergedParagraphProperties range =
        pieceTable.ObtainMergedParagraphsProperties(start.LogPosition(), RangeLength(start, end), modifier);
    result = result ? modifier.Merge(result, range) : std::move(range);
  }
  return result;
}

void TdxShowParagraphFormCommand::ShowForm(const TdxSharedMergedParagraphProperties& AValue,
                                           IdxCommandUIState* AState) {
  DiveDizuControl()->ShowParagraphForm(
      *AValue,
      [this](const TdxMergedParagraphProperties& AProperties, TdxFormCallbackData AData) {
        ShowParagraphFormCallback(AProperties, AData);
      },
      AState);
}

void TdxShowParagraphFormCommand::ShowParagraphFormCallback(const TdxMergedParagraphProperties& AProperties,
                                                            TdxFormCallbackData AData) {
  ApplyFormResult(std::make_shared<TdxMergedParagraphProperties>(AProperties), AData);
}

// ---- find and replace ----

void TdxFindAndReplaceStringCommand::ExecuteCore() {
  CheckExecutedAtUIThread();
  ShowForm();
}

void TdxFindCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  AState->SetEnabled(true);
  AState->SetVisible(true);
}

void TdxFindCommand::ShowForm() { DiveDizuControl()->ShowSearchForm(); }

void TdxReplaceCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  AState->SetEnabled(IsContentEditable());
  AState->SetVisible(true);
}

void TdxReplaceCommand::ShowForm() { DiveDizuControl()->ShowReplaceForm(); }

// ---- range editing permissions ----

void TdxShowRangeEditingPermissionsFormCommand::ExecuteCore() { DiveDizuControl()->ShowRangeEditingPermissionsForm(); }

void TdxShowRangeEditingPermissionsFormCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  AState->SetEnabled(!TdxDocumentProtection::GetIsDocumentProtectionEnabled(*GetDocumentModel()));
  AState->SetVisible(true);
  ApplyCommandRestrictionOnReadOnlyControl(AState);
}

// ---- class-level answers ----

ZADIVEDIZU_COMMAND_CLASS(TdxShowParagraphFormCommand, ShowParagraphForm, ShowParagraphForm)
ZADIVEDIZU_COMMAND_CLASS(TdxFindCommand, Find, Find)
ZADIVEDIZU_COMMAND_CLASS(TdxReplaceCommand, Replace, Replace)
ZADIVEDIZU_COMMAND_CLASS(TdxShowRangeEditingPermissionsFormCommand, ShowRangeEditingPermissionsForm,
                         ShowRangeEditingPermissionsForm)

std::span<const TdxControlCommandClass* const> DialogCommandClasses() {
  using C = TdxControlCommandClass;
  static const std::array<const C*, 4> Result{&C::Of<TdxShowParagraphFormCommand>(), &C::Of<TdxFindCommand>(),
                                              &C::Of<TdxReplaceCommand>(),
                                              &C::Of<TdxShowRangeEditingPermissionsFormCommand>()};
  return Result;
}

void RegisterDialogCommands(IdxInnerControl& AControl) { RegisterCommandClasses(AControl, DialogCommandClasses()); }
