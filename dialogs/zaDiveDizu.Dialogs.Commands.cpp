/*
 * Implements the commands that open the dialogs and apply what they return. The formatting
 * commands merge the selected ranges into one value, pass it to the control's form method and, in
 * the callback, hand the edited value back through the command's UI state to a modifier. The table
 * cell commands instead run an inner command within a history transaction of their own. Others
 * look up the object at the selection, such as a style, a picture or a field, and leave the
 * editing to the form. The class list at the end feeds registration, both for one control and for
 * the class registry.
 */
#include "dialogs/zaDiveDizu.Dialogs.Commands.h"

#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Registration.h"
#include "commands/zaDiveDizu.Commands.Strs.h"
#include "commands/zaDiveDizu.Commands.Tables.Selection.h"
#include "commands/zaDiveDizu.Commands.Insert.Objects.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"
#include "control/zaDiveDizu.Control.DialogCommands.h"
#include "dialogs/zaDiveDizu.Dialogs.PaperCommands.h"
#include "dialogs/zaDiveDizu.Dialogs.MailMerge.h"
#include "dialogs/zaDiveDizu.Dialogs.Protection.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Protection.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <array>

// ---- paragraph ----

std::unique_ptr<TdxParagraphPropertyModifier<TdxSharedMergedParagraphProperties>>
TdxShowParagraphFormCommand::CreateModifier(IdxCommandUIState* AState) {
  return std::make_unique<TdxParagraphPropertiesModifier>(*ValueState(AState).GetValue());
}

// Each range's paragraphs merged, then the ranges with each other.
TdxSharedMergedParagraphProperties TdxShowParagraphFormCommand::GetCurrentPropertyValue() {
  // The modifier's own values are blank: it serves here just to collect and merge properties, not
  // to write them.
  const TdxParagraphPropertiesModifier modifier(
      TdxMergedParagraphProperties(TdxParagraphFormattingInfo{}, TdxParagraphFormattingOptions{}));
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  TdxSharedMergedParagraphProperties result;
  for (const TdxSelectionItem* item : GetSelectionItems()) {
    const TdxDocumentModelPosition start = CalculateStartPosition(*item, false);
    const TdxDocumentModelPosition end = CalculateEndPosition(*item, false);
    TdxSharedMergedParagraphProperties range =
        pieceTable.ObtainMergedParagraphsProperties(start.LogPosition(), RangeLength(start, end), modifier);
    // The first range is taken as it is. Merging it with a default object instead would let values
    // that no paragraph has count as a difference.
    result = result ? modifier.Merge(result, range) : std::move(range);
  }
  return result;
}

void TdxShowParagraphFormCommand::ShowForm(const TdxSharedMergedParagraphProperties& AValue,
                                           IdxCommandUIState* AState) {
  // The callback holds this, so the command must still exist when the form calls back.
  DiveDizuControl()->ShowParagraphForm(
      *AValue,
      [this](const TdxMergedParagraphProperties& AProperties, TdxFormCallbackData AData) {
        ShowParagraphFormCallback(AProperties, AData);
      },
      AState);
}

void TdxShowParagraphFormCommand::ShowParagraphFormCallback(const TdxMergedParagraphProperties& AProperties,
                                                            TdxFormCallbackData AData) {
  // Copies the properties, so what is applied does not depend on the lifetime of the form's
  // reference.
  ApplyFormResult(std::make_shared<TdxMergedParagraphProperties>(AProperties), AData);
}

// ---- tabs ----

TdxCommandUIStateReference TdxShowTabsFormCommand::CreateDefaultCommandUIState() {
  // The tabs state carries the default tab width next to the tab list; a plain value state has no
  // room for it and would make TabsState throw.
  return TdxCommandUIStateReference(new TdxTabsFormCommandUIState());
}

// Converts the state or throws; CreateModifier, ShowForm and the form callback rely on getting a
// tabs state.
TdxTabsFormCommandUIState& TdxShowTabsFormCommand::TabsState(IdxCommandUIState* AState) {
  auto* result = dynamic_cast<TdxTabsFormCommandUIState*>(AState);
  if (!result) TzaDiveDizuExceptions::ThrowInternalException();
  return *result;
}

// Only the tabs capability counts, not the paragraph-formatting one.
void TdxShowTabsFormCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  CheckExecutedAtUIThread();
  ApplyCommandRestrictionOnEditableControl(AState, GetDocumentModel()->GetDocumentCapabilities()->ParagraphTabs());
  // Another kind of state still gets its restrictions from the call above, and is merely not
  // filled with values.
  if (auto* state = dynamic_cast<TdxTabsFormCommandUIState*>(AState)) {
    state->SetValue(GetCurrentPropertyValue());
    state->SetDefaultTabWidth(GetDocumentModel()->DocumentProperties().GetDefaultTabWidth());
  }
}

std::unique_ptr<TdxParagraphPropertyModifier<TdxSharedTabFormattingInfo>> TdxShowTabsFormCommand::CreateModifier(
    IdxCommandUIState* AState) {
  const TdxTabsFormCommandUIState& state = TabsState(AState);
  return std::make_unique<TdxTabFormattingInfoModifier>(*state.GetValue(), state.DefaultTabWidth());
}

TdxSharedTabFormattingInfo TdxShowTabsFormCommand::GetCurrentPropertyValue() {
  // The empty tab list and zero width are not applied to anything; the modifier collects and
  // merges range by range, as in the paragraph command.
  const TdxTabFormattingInfoModifier modifier(TdxTabFormattingInfo{}, 0);
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  TdxSharedTabFormattingInfo result;
  for (const TdxSelectionItem* item : GetSelectionItems()) {
    const TdxDocumentModelPosition start = CalculateStartPosition(*item, false);
    const TdxDocumentModelPosition end = CalculateEndPosition(*item, false);
    TdxSharedTabFormattingInfo range =
        pieceTable.ObtainMergedParagraphsTabFormattingInfo(start.LogPosition(), RangeLength(start, end), modifier);
    result = result ? modifier.Merge(result, range) : std::move(range);
  }
  return result;
}

void TdxShowTabsFormCommand::ShowForm(const TdxSharedTabFormattingInfo& AValue, IdxCommandUIState* AState) {
  // The default width belongs to the document and not to the paragraphs, so it goes to the form
  // beside the merged tabs.
  DiveDizuControl()->ShowTabsForm(
      *AValue, TabsState(AState).DefaultTabWidth(),
      [this](const TdxTabFormattingInfo& ATabInfo, int32_t ADefaultTabWidth, TdxFormCallbackData AData) {
        ShowTabsFormCallback(ATabInfo, ADefaultTabWidth, AData);
      },
      AState);
}

void TdxShowTabsFormCommand::ShowTabsFormCallback(const TdxTabFormattingInfo& ATabInfo, int32_t ADefaultTabWidth,
                                                  TdxFormCallbackData AData) {
  // Must come before ApplyFormResult: CreateModifier takes the width from the state, and would
  // otherwise apply the old one.
  TabsState(AData).SetDefaultTabWidth(ADefaultTabWidth);
  ApplyFormResult(ATabInfo.Clone(), AData);
}

// ---- font ----

std::unique_ptr<TdxRunPropertyModifier<TdxSharedMergedCharacterProperties>> TdxShowFontFormCommand::CreateModifier(
    IdxCommandUIState* AState) {
  return std::make_unique<TdxFontPropertiesModifier>(*ValueState(AState).GetValue());
}

TdxSharedMergedCharacterProperties TdxShowFontFormCommand::GetCurrentPropertyValue() {
  // Built from default formatting with the root options, as a tool for reading; nothing is written
  // with it.
  const TdxFontPropertiesModifier modifier(TdxMergedCharacterProperties(
      *TdxCharacterFormattingInfo::CreateDefaultItem(),
      TdxCharacterFormattingOptions(TdxCharacterFormattingOptions::GetRootCharacterFormattingOption())));
  const std::vector<TdxSelectionItem*> items = GetSelectionItems();
  const int32_t start = CalculateStartPosition(*items.front(), false).LogPosition();
  const int32_t end = CalculateEndPosition(*items.front(), false).LogPosition();
  // A bare caret covers no text, so the formatting comes from the input position. From 12 to 12
  // that is read; from 12 to 15 the runs of three characters are merged.
  if (items.size() == 1 && start == end) return modifier.GetInputPositionPropertyValue(InputPosition());
  return modifier.ObtainMergedRunsPropertyValue(*GetActivePieceTable(), start, end - start);
}

void TdxShowFontFormCommand::ShowForm(const TdxSharedMergedCharacterProperties& AValue, IdxCommandUIState* AState) {
  DiveDizuControl()->ShowFontForm(
      *AValue,
      [this](const TdxMergedCharacterProperties& AProperties, TdxFormCallbackData AData) {
        ShowFontFormCallback(AProperties, AData);
      },
      AState);
}

void TdxShowFontFormCommand::ShowFontFormCallback(const TdxMergedCharacterProperties& AProperties,
                                                  TdxFormCallbackData AData) {
  ApplyFormResult(std::make_shared<TdxMergedCharacterProperties>(AProperties), AData);
}

// ---- sections ----

namespace {

using A = TdxSectionPropertiesApplyType;

// Whole document for one section; the touched section or sections otherwise.
struct TApplyTypes {
  // The choice preselected in the form.
  A Type;
  // The choices the form may offer; Type is among them.
  TdxSectionPropertiesApplyTypes Available;
};
// The last selected range decides. With three sections, a range inside the second gives
// CurrentSection, and one from the first into the second gives SelectedSections; WholeDocument is
// offered in both cases.
TApplyTypes CalculateApplyTypes(const TdxDocumentModel& AModel, const TdxSelectionItem& ALastItem) {
  // With one section, the current section and the document are the same, so one choice is left.
  if (AModel.GetSections()->GetCount() == 1) return {A::WholeDocument, {A::WholeDocument}};
  const int32_t first = AModel.FindSectionIndex(ALastItem.GetStart());
  const int32_t last = AModel.FindSectionIndex(ALastItem.GetEnd());
  if (first == last) return {A::CurrentSection, {A::WholeDocument, A::CurrentSection}};
  return {A::SelectedSections, {A::WholeDocument, A::SelectedSections}};
}

// These overloads give the template below one name for all three records, whose setters differ.
void SetApplyTypes(TdxPageSetupInfo& AInfo, const TApplyTypes& ATypes) {
  AInfo.SetApplyType(ATypes.Type);
  AInfo.SetAvailableApplyTypes(ATypes.Available);
}
void SetApplyTypes(TdxColumnsInfoUI& AInfo, const TApplyTypes& ATypes) {
  AInfo.SetApplyType(ATypes.Type);
  AInfo.SetAvailableApplyType(ATypes.Available);
}
// Line numbering has no apply type: it always follows the selection.
void SetApplyTypes(TdxLineNumberingInfo&, const TApplyTypes&) {}

bool AppliesToWholeDocument(const TdxPageSetupInfo& AInfo) { return AInfo.ApplyType() == A::WholeDocument; }
bool AppliesToWholeDocument(const TdxColumnsInfoUI& AInfo) { return AInfo.ApplyType() == A::WholeDocument; }
// Never whole-document, so line numbering takes the inherited path in ModifyDocumentModelCore.
bool AppliesToWholeDocument(const TdxLineNumberingInfo&) { return false; }

}  // namespace

// Merges the sections touched by the ranges and then stamps the apply types on the result. There
// must be at least one selected range, since the merged value and the last range are dereferenced.
template <class TInfo, class TModifier>
typename TdxShowSectionFormCommandBase<TInfo, TModifier>::TValue
TdxShowSectionFormCommandBase<TInfo, TModifier>::GetCurrentPropertyValue() {
  const TModifier modifier{TInfo{}};
  TdxDocumentModel& model = *this->GetDocumentModel();
  const std::vector<TdxSelectionItem*> items = this->GetSelectionItems();
  TValue result;
  for (const TdxSelectionItem* item : items) {
    const int32_t start = this->CalculateStartPosition(*item, false).LogPosition();
    const int32_t end = this->CalculateEndPosition(*item, false).LogPosition();
    TValue range = modifier.ObtainMergedSectionsPropertyValue(model, start, this->RangeLength(start, end));
    result = result ? modifier.Merge(result, range) : std::move(range);
  }
  // Set after the merge, because the choices depend on the selection and not on the sections' own
  // values.
  SetApplyTypes(*result, CalculateApplyTypes(model, *items.back()));
  return result;
}

// The apply type in the state decides the range. Anything but WholeDocument goes to the inherited
// implementation; for the whole document the range is stretched over all paragraphs of the active
// story.
template <class TInfo, class TModifier>
void TdxShowSectionFormCommandBase<TInfo, TModifier>::ModifyDocumentModelCore(IdxCommandUIState* AState) {
  if (!AppliesToWholeDocument(*this->ValueState(AState).GetValue())) {
    TdxChangeSectionFormattingCommandBase<TValue>::ModifyDocumentModelCore(AState);
    return;
  }
  TdxPieceTable& story = *this->GetActivePieceTable();
  const std::unique_ptr<TdxSectionPropertyModifier<TValue>> modifier = CreateModifier(AState);
  const auto& paragraphs = *story.GetParagraphs();
  // From the start of the first paragraph to the end of the last one, so the selection plays no
  // part.
  this->ChangeSectionFormatting(paragraphs.GetItem(0)->GetLogPosition(),
                                paragraphs.GetItem(paragraphs.GetCount() - 1)->GetEndLogPosition(), *modifier);
  story.ApplyChangesCore({}, -1, -1);
}

// The template bodies live in this source file, so each record type needs its instantiation here.
// A new one also needs its SetApplyTypes and AppliesToWholeDocument overloads, declared before the
// templates.
template class TdxShowSectionFormCommandBase<TdxPageSetupInfo, TdxSectionPageSetupModifier>;
template class TdxShowSectionFormCommandBase<TdxColumnsInfoUI, TdxSectionColumnsSetupModifier>;
template class TdxShowSectionFormCommandBase<TdxLineNumberingInfo, TdxSectionLineNumberingModifier>;

void TdxShowPageSetupFormCommandBase::ShowForm(const TValue& AValue, IdxCommandUIState* AState) {
  // GetInitialTabPage lets commands that share this form open it on different pages.
  DiveDizuControl()->ShowPageSetupForm(*AValue, FormCallback(), AState, GetInitialTabPage());
}

void TdxShowColumnsSetupFormCommand::ShowForm(const TValue& AValue, IdxCommandUIState* AState) {
  DiveDizuControl()->ShowColumnsSetupForm(*AValue, FormCallback(), AState);
}

void TdxShowLineNumberingFormCommand::ShowForm(const TValue& AValue, IdxCommandUIState* AState) {
  DiveDizuControl()->ShowLineNumberingForm(*AValue, FormCallback(), AState);
}

// ---- find and replace ----

void TdxFindAndReplaceStringCommand::ExecuteCore() {
  CheckExecutedAtUIThread();
  // ShowForm is the step in which find and replace differ when executed.
  ShowForm();
}

// Searching changes nothing, so the command does not ask whether the content is editable.
void TdxFindCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  AState->SetEnabled(true);
  AState->SetVisible(true);
}

void TdxFindCommand::ShowForm() { DiveDizuControl()->ShowSearchForm(); }

void TdxReplaceCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  // Replacing edits the text: without editable content the command is disabled but stays visible.
  AState->SetEnabled(IsContentEditable());
  AState->SetVisible(true);
}

void TdxReplaceCommand::ShowForm() { DiveDizuControl()->ShowReplaceForm(); }

// ---- numbering ----

void TdxShowNumberingListFormCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  const TdxNumberingOptions& numbering = GetDocumentModel()->GetDocumentCapabilities()->Numbering();
  // One allowed kind is enough here, and capabilities hide the command only when all three kinds
  // are Hidden. With bullets allowed and the other two hidden it is shown and enabled, given
  // editable content and a control that can show the form.
  const bool allowed = numbering.MultiLevelAllowed() || numbering.BulletedAllowed() || numbering.SimpleAllowed();
  const bool allHidden = numbering.MultiLevel() == TdxDocumentCapability::Hidden &&
                         numbering.Bulleted() == TdxDocumentCapability::Hidden &&
                         numbering.Simple() == TdxDocumentCapability::Hidden;
  AState->SetEnabled(allowed && IsContentEditable());
  AState->SetVisible(DiveDizuControl()->GetCanShowNumberingListForm() && !allHidden);
  // Last, so that protection works on the flags just set and is not overwritten by them.
  ApplyDocumentProtectionToSelectedParagraphs(AState);
}

void TdxShowNumberingListFormCommand::ExecuteCore() {
  std::vector<TdxParagraph*> paragraphs;
  for (TdxSimpleParagraph* paragraph : GetDocumentModel()->GetSelection()->GetSelectedParagraphs())
    paragraphs.push_back(static_cast<TdxParagraph*>(paragraph));
  // With an empty callback and no state, this command applies nothing itself after the form
  // returns.
  DiveDizuControl()->ShowNumberingListForm(paragraphs, [](const std::vector<TdxParagraph*>&, TdxFormCallbackData) {},
                                           nullptr);
}

// ---- range editing permissions ----

void TdxShowRangeEditingPermissionsFormCommand::ExecuteCore() { DiveDizuControl()->ShowRangeEditingPermissionsForm(); }

void TdxShowRangeEditingPermissionsFormCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  // Permissions can be edited while document protection is off; the read-only restriction then
  // applies on top.
  AState->SetEnabled(!TdxDocumentProtection::GetIsDocumentProtectionEnabled(*GetDocumentModel()));
  AState->SetVisible(true);
  ApplyCommandRestrictionOnReadOnlyControl(AState);
}

// ---- symbol ----

TdxCommandUIStateReference TdxShowSymbolFormCommand::CreateDefaultCommandUIState() {
  return TdxCommandUIStateReference(new TdxInsertSymbolCommandUIState());
}

void TdxShowSymbolFormCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  AState->SetEnabled(IsContentEditable());
  AState->SetVisible(true);
  ApplyDocumentProtectionToSelectedCharacters(AState);
}

void TdxShowSymbolFormCommand::ForceExecute(IdxCommandUIState* AState) {
  auto* state = dynamic_cast<TdxInsertSymbolCommandUIState*>(AState);
  if (!state) TzaDiveDizuExceptions::ThrowInternalException();
  // ExecuteCore takes no state, so the symbol is stored in a field first; calling the base before
  // this line would show the form with the previous symbol.
  FSymbol = state->Value();
  TzaDiveDizuMenuItemSimpleCommand::ForceExecute(AState);
}

void TdxShowSymbolFormCommand::ExecuteCore() {
  CheckExecutedAtUIThread();
  // A copy, so that the font filled in below does not stick to the command.
  TdxSymbolProperties symbol = FSymbol;
  // Without a font name the form starts with the font of the run at the end of the selection.
  if (symbol.FontName.empty()) {
    TdxPieceTable& story = *GetActivePieceTable();
    const int32_t end = GetDocumentModel()->GetSelection()->GetNormalizedEnd();
    const TdxDocumentModelPosition position = TdxPositionConverter::ToDocumentModelPosition(&story, end);
    symbol.SetFontName(story.GetRuns()->GetItem(position.RunIndex())->GetMergedCharacterFormatting().GetFontName());
  }
  DiveDizuControl()->ShowSymbolForm(symbol, nullptr, nullptr);
}

// ---- edit style ----

void TdxShowEditStyleFormCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  const TdxDocumentCapabilitiesOptions& capabilities = *GetDocumentModel()->GetDocumentCapabilities();
  // Both style kinds must be allowed, because the form may open on either one, depending on the
  // selected runs. For the same reason one Hidden kind is enough to hide the command.
  AState->SetEnabled(IsContentEditable() && IsAllowed(capabilities.CharacterStyle()) &&
                     IsAllowed(capabilities.ParagraphStyle()));
  AState->SetVisible(capabilities.CharacterStyle() != TdxDocumentCapability::Hidden &&
                     capabilities.ParagraphStyle() != TdxDocumentCapability::Hidden);
  ApplyDocumentProtectionToSelectedParagraphs(AState);
}

void TdxShowEditStyleFormCommand::FindStyleAndShowForm() {
  TdxPieceTable& story = *GetActivePieceTable();
  const TdxSelection& selection = *GetDocumentModel()->GetSelection();
  const TdxDocumentModelPosition start = TdxPositionConverter::ToDocumentModelPosition(&story, selection.GetNormalizedStart());
  const TdxDocumentModelPosition end = TdxPositionConverter::ToDocumentModelPosition(&story, selection.GetNormalizedEnd());
  const auto& runs = *story.GetRuns();
  const TdxTextRunBase& first = *runs.GetItem(start.RunIndex());
  TdxParagraphStyle* paragraphStyle = first.GetParagraph()->GetParagraphStyle();
  TdxCharacterStyle* characterStyle = first.GetCharacterStyle();
  // The run at the end position is included; for a caret, start and end are the same run, which is
  // still examined once.
  for (int32_t i = start.RunIndex(); i <= end.RunIndex(); ++i) {
    const TdxTextRunBase& run = *runs.GetItem(i);
    // Runs of different paragraph styles have no single style to fall back on, so no form opens at
    // all.
    if (run.GetParagraph()->GetParagraphStyle() != paragraphStyle) return;
    // A run with another character style, or with style index 0, switches the form to the
    // paragraph style. Two Strong runs leave the choice alone; a Strong and an Emphasis run under
    // one paragraph style open that paragraph style.
    if (run.GetCharacterStyle() != characterStyle || run.CharacterStyleIndex() == 0) FUseParagraphStyle = true;
  }
  if (FUseParagraphStyle)
    DiveDizuControl()->ShowEditStyleForm(paragraphStyle, start.ParagraphIndex(), {});
  else
    DiveDizuControl()->ShowEditStyleForm(characterStyle, start.ParagraphIndex(), {});
}

// ---- table style ----

void TdxShowTableStyleFormCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  const TdxDocumentCapabilitiesOptions& capabilities = *GetDocumentModel()->GetDocumentCapabilities();
  // Unlike the edit-style command, this one depends on the table style capability alone.
  AState->SetEnabled(IsContentEditable() && IsAllowed(capabilities.TableStyle()));
  AState->SetVisible(capabilities.TableStyle() != TdxDocumentCapability::Hidden);
}

void TdxShowTableStyleFormCommand::ExecuteCore() {
  // A style given beforehand wins, and the selection is then not looked at.
  if (FStyle)
    DiveDizuControl()->ShowTableStyleForm(FStyle);
  else
    FindStyleAndShowForm();
}

void TdxShowTableStyleFormCommand::FindStyleAndShowForm() {
  TdxPieceTable& story = *GetActivePieceTable();
  const TdxSelection& selection = *GetDocumentModel()->GetSelection();
  const TdxDocumentModelPosition start = TdxPositionConverter::ToDocumentModelPosition(&story, selection.GetNormalizedStart());
  const TdxDocumentModelPosition end = TdxPositionConverter::ToDocumentModelPosition(&story, selection.GetNormalizedEnd());
  const auto& runs = *story.GetRuns();
  const TdxTableCell* startCell = runs.GetItem(start.RunIndex())->GetParagraph()->GetCellCore();
  // The selection starts outside a table, so there is no style to show.
  if (!startCell) return;
  TdxTableStyle* style = startCell->GetTable()->GetTableStyle();
  for (int32_t i = start.RunIndex(); i <= end.RunIndex(); ++i) {
    const TdxTableCell* cell = runs.GetItem(i)->GetParagraph()->GetCellCore();
    // Text outside a table, or a table with another style, anywhere in the selection ends the
    // search without a form. Tables are compared by style, so different tables sharing one pass.
    if (!cell || cell->GetTable()->GetTableStyle() != style) return;
  }
  DiveDizuControl()->ShowTableStyleForm(style);
}

// ---- floating-object layout ----

TdxTextRunBase* TdxShowFloatingObjectLayoutOptionsFormCommand::RunAtSelectionStart() const {
  // The normalized start, so a selection dragged backwards gives the same run.
  const int32_t runIndex = GetDocumentModel()->GetSelection()->GetInterval().GetNormalizedStart().RunIndex();
  return GetActivePieceTable()->GetRuns()->GetItem(runIndex);
}

void TdxShowFloatingObjectLayoutOptionsFormCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  const TdxSelection& selection = *GetDocumentModel()->GetSelection();
  // Recorded on each update with the floating test first; anything other than a floating object or
  // an inline picture both disables and hides the command.
  FIsFloatingObject = selection.IsFloatingObjectSelected()  ? TdxObjectType::FloatingObject
                      : selection.IsInlinePictureSelected() ? TdxObjectType::InlineObject
                                                            : TdxObjectType::None;
  const bool selected = FIsFloatingObject != TdxObjectType::None;
  AState->SetEnabled(IsContentEditable() && selected);
  AState->SetVisible(selected);
  ApplyDocumentProtectionToSelectedCharacters(AState);
}

void TdxShowFloatingObjectLayoutOptionsFormCommand::ExecuteCore() {
  // The kind is taken from the run itself and not from FIsFloatingObject, so this works without an
  // earlier state update. A run that is neither an anchor nor an inline picture opens nothing.
  TdxTextRunBase* run = RunAtSelectionStart();
  if (auto* anchor = dynamic_cast<TdxFloatingObjectAnchorRun*>(run))
    DiveDizuControl()->ShowFloatingInlineObjectLayoutOptionsForm(TdxFloatingInlineObjectParameters(anchor), {}, nullptr);
  else if (auto* picture = dynamic_cast<TdxInlinePictureRun*>(run))
    DiveDizuControl()->ShowFloatingInlineObjectLayoutOptionsForm(TdxFloatingInlineObjectParameters(picture), {}, nullptr);
}

// ---- table of contents ----

TdxField* TdxShowTOCFormCommand::FindTocField() const {
  TdxPieceTable& story = *GetActivePieceTable();
  const TdxDocumentModelPosition start =
      TdxPositionConverter::ToDocumentModelPosition(&story, GetDocumentModel()->GetSelection()->GetNormalizedStart());
  TdxFieldCalculatorService calculator;
  const int32_t index = story.FindFieldIndexByRunIndex(start.RunIndex(), [&](const TdxField& AField) {
    // A field counts as a table of contents when its first token is exactly TOC; a null token
    // makes the field fail the test.
    const std::shared_ptr<IdxToken> token = calculator.GetFirstToken(story, const_cast<TdxField&>(AField));
    return token && token->GetTokenValue() == u"TOC";
  });
  // A negative index means that no field matched.
  return index < 0 ? nullptr : story.Fields().GetItem(index);
}

void TdxShowTOCFormCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  // The field found is kept for ExecuteCore, which saves a second search. The command is visible
  // on such a field even when the content cannot be edited, but is then disabled.
  FField = FindTocField();
  AState->SetEnabled(FField && IsContentEditable());
  AState->SetVisible(FField != nullptr);
}

void TdxShowTOCFormCommand::ExecuteCore() {
  // Covers execution without a prior state update. If nothing is found then either, no form opens.
  if (!FField) FField = FindTocField();
  if (FField) DiveDizuControl()->ShowTOCForm(FField);
}

// ---- table properties ----

void TdxShowTablePropertiesFormCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  ApplyTableCommandRestrictions(*this, AState, GetDocumentModel()->GetSelection()->IsWholeSelectionInOneTable());
}

void TdxShowTablePropertiesFormCommand::ExecuteCore() {
  // The shared pointer keeps the cells alive during the call, as the form receives just a raw one.
  // The cast gives null when the selection structure is of another kind, and the command then does
  // nothing.
  const std::shared_ptr<TdxSelectedCellsCollection> cells =
      std::dynamic_pointer_cast<TdxSelectedCellsCollection>(GetDocumentModel()->GetSelection()->TableSelectionStructure());
  if (!cells || !cells->GetIsNotEmpty()) return;
  DiveDizuControl()->ShowTablePropertiesForm(cells.get());
}

void TdxShowTablePropertiesFormMenuCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  TdxShowTablePropertiesFormCommand::UpdateUIStateCore(AState);
  // In the menu, the item disappears when it is disabled; the base must run first, since its
  // enabled flag is read.
  AState->SetVisible(AState->GetEnabled());
}

// ---- insert and delete cells ----

void TdxShowInsertDeleteTableCellsFormCommandBase::UpdateUIStateCore(IdxCommandUIState* AState) {
  ApplyTableCommandRestrictions(*this, AState, GetDocumentModel()->GetSelection()->IsWholeSelectionInOneTable());
}

void TdxShowInsertDeleteTableCellsFormCommandBase::ExecuteCore() {
  // The state and the form start with the same operation, which DefaultOperation supplies.
  const TdxCommandUIStateReference state(
      new TdxDefaultValueBasedCommandUIState<TdxTableCellsParameters>(TdxTableCellsParameters(DefaultOperation())));
  ShowForm(TdxTableCellsParameters(DefaultOperation()), state.Get());
}

// An operation the dispatcher refuses is skipped, leaving the step empty.
void TdxShowInsertDeleteTableCellsFormCommandBase::ShowInsertDeleteTableCellsFormCallback(
    const TdxTableCellsParameters& AParameters, TdxFormCallbackData) {
  IzaDiveDizuControl& control = *DiveDizuControl();
  // The update and the transaction unwind in reverse order, also on the early return: the history
  // step closes first, then the control's update ends.
  control.BeginUpdate();
  TdxFinally endUpdate([&] { control.EndUpdate(); });
  TdxHistoryTransaction transaction(GetDocumentModel()->History());
  if (!FInsertDeleteTableCellsCommand->CanExecute()) return;
  // A new state carries the user's choice; the one passed to the form holds just the default
  // operation.
  TdxCommandUIStateReference state(new TdxDefaultValueBasedCommandUIState<TdxTableCellsParameters>(AParameters));
  FInsertDeleteTableCellsCommand->ForceExecute(state.Get());
}

void TdxShowInsertTableCellsFormCommand::ShowForm(const TdxTableCellsParameters& AParameters,
                                                  IdxCommandUIState* AState) {
  DiveDizuControl()->ShowInsertTableCellsForm(AParameters, FormCallback(), AState);
}

void TdxShowDeleteTableCellsFormCommand::ShowForm(const TdxTableCellsParameters& AParameters,
                                                  IdxCommandUIState* AState) {
  DiveDizuControl()->ShowDeleteTableCellsForm(AParameters, FormCallback(), AState);
}

void TdxShowDeleteTableCellsFormMenuCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  TdxShowDeleteTableCellsFormCommand::UpdateUIStateCore(AState);
  const TdxSelectedCellsCollection* cells = SelectedCellsOf(*GetDocumentModel()->GetSelection());
  // Whole rows or columns take the item out of the menu even where the base command would allow
  // it.
  const bool wholeRowsOrColumns =
      cells && (cells->IsSelectedEntireTableRows() || cells->IsSelectedEntireTableColumns());
  AState->SetEnabled(AState->GetEnabled() && !wholeRowsOrColumns);
  AState->SetVisible(AState->GetEnabled());
}

// ---- split cells ----

namespace {

// A row whose cells are all selected or continue a vertical merge adds no row after the merge.
bool ShouldIgnoreRow(const TdxSelectedCellsIntervalInRow& AInterval) {
  const TdxTableCellCollection& cells = AInterval.Row()->Cells();
  // Of three cells with the first two selected, the row is ignored if the third is Continue, and
  // counts if the third has any other merging state.
  for (int32_t i = 0; i < cells.Count(); ++i) {
    const bool selected = i >= AInterval.GetNormalizedStartCellIndex() && i <= AInterval.GetNormalizedEndCellIndex();
    if (!selected && cells.GetItem(i)->GetVerticalMerging() != TdxMergingState::Continue) return false;
  }
  return true;
}

int32_t CalculateRowCountAfterMerge(const TdxSelectedCellsCollection& ACells) {
  int32_t result = 0;
  for (int32_t i = 0; i < ACells.GetRowsCount(); ++i)
    if (!ShouldIgnoreRow(*ACells.GetItem(i))) ++result;
  // Merging leaves at least one row: three fully selected rows are all ignored, giving 0, which
  // becomes 1.
  return std::max(result, 1);
}

int32_t GetActualRowsCount(const TdxSelectedCellsCollection& ACells) {
  // A selection that is not square has no common row count and gives 0; otherwise the rows are
  // counted at the first selected column.
  if (!ACells.IsSquare()) return 0;
  return ACells.GetSelectedRowsCount(ACells.GetNormalizedFirst()->GetNormalizedStartCellIndex());
}

}  // namespace

// Computes the values the split form starts with. GetNormalizedLength is one less than the number
// of cells, hence the added 1. A single cell gives 2 columns, 1 row and no merge; three cells in
// each of two rows give 6 columns, 2 rows and a merge.
TdxSplitTableCellsParameters GetSplitTableCellsParameters(const TdxSelectedCellsCollection& ACells) {
  const bool square = ACells.IsSquare();
  const TdxSelectedCellsIntervalInRow& first = *ACells.GetNormalizedFirst();
  // Merging needs at least two cells, side by side or in several rows, and a square selection.
  const bool merge = square && (ACells.GetRowsCount() > 1 || first.GetNormalizedLength() > 0);
  TdxSplitTableCellsParameters result(2 * (first.GetNormalizedLength() + 1), ACells.GetRowsCount(), merge,
                                      merge ? CalculateRowCountAfterMerge(ACells) : GetActualRowsCount(ACells));
  result.SetIsSelectedCellsSquare(square);
  return result;
}

TdxCommandUIStateReference TdxShowSplitTableCellsFormCommand::CreateDefaultCommandUIState() {
  // Start values that fit a single cell: two columns, one row, no merge. The callback builds its
  // own state from the user's answer.
  return TdxCommandUIStateReference(new TdxSplitTableCellsCommand::TCommandUIState(TdxSplitTableCellsParameters{2, 1, false, 1}));
}

// The split command's own rule: one table, valid cells, the tables capability, editable paragraphs.
void TdxShowSplitTableCellsFormCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  TdxSplitTableCellsCommand(DiveDizuControl()).UpdateUIStateCore(AState);
}

void TdxShowSplitTableCellsFormCommand::ExecuteCore() {
  const TdxSelectedCellsCollection* cells = SelectedCellsOf(*GetDocumentModel()->GetSelection());
  if (!cells || !cells->GetIsNotEmpty()) return;
  const TdxCommandUIStateReference state = CreateDefaultCommandUIState();
  DiveDizuControl()->ShowSplitTableCellsForm(
      GetSplitTableCellsParameters(*cells),
      [this](const TdxSplitTableCellsParameters& AParameters, TdxFormCallbackData AData) {
        ShowSplitTableCellsFormCallback(AParameters, AData);
      },
      state.Get());
}

// A split the command refuses is skipped, leaving the step empty.
void TdxShowSplitTableCellsFormCommand::ShowSplitTableCellsFormCallback(const TdxSplitTableCellsParameters& AParameters,
                                                                        TdxFormCallbackData) {
  IzaDiveDizuControl& control = *DiveDizuControl();
  control.BeginUpdate();
  TdxFinally endUpdate([&] { control.EndUpdate(); });
  // Opened inside the control update and closed before it ends, because locals are destroyed in
  // reverse order.
  TdxHistoryTransaction transaction(GetDocumentModel()->History());
  TdxSplitTableCellsCommand command(&control);
  if (!command.CanExecute()) return;
  TdxCommandUIStateReference state(new TdxSplitTableCellsCommand::TCommandUIState(AParameters));
  command.ForceExecute(state.Get());
}

void TdxShowSplitTableCellsFormMenuCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  TdxShowSplitTableCellsFormCommand::UpdateUIStateCore(AState);
  const TdxSelectedCellsCollection* cells = SelectedCellsOf(*GetDocumentModel()->GetSelection());
  // Narrower than the base rule: the menu offers the split for exactly one selected cell, and
  // drops the item otherwise.
  AState->SetEnabled(AState->GetEnabled() && cells && cells->GetSelectedOnlyOneCell());
  AState->SetVisible(AState->GetEnabled());
}

// ---- class-level answers ----

ZADIVEDIZU_COMMAND_TEXTS(TdxShowTabsFormCommand, ShowTabsForm)
ZADIVEDIZU_COMMAND_CLASS(TdxShowFontFormCommand, ShowFontForm, ShowFontForm)
ZADIVEDIZU_COMMAND_CLASS(TdxShowParagraphFormCommand, ShowParagraphForm, ShowParagraphForm)
ZADIVEDIZU_COMMAND_CLASS(TdxShowNumberingListFormCommand, ShowNumberingListForm, ShowNumberingList)
ZADIVEDIZU_COMMAND_CLASS(TdxShowSymbolFormCommand, ShowSymbolForm, ShowSymbol)
ZADIVEDIZU_COMMAND_CLASS(TdxShowSplitTableCellsFormCommand, ShowSplitTableCellsForm, SplitTableCells)
TzaDiveDizuCommandId TdxShowInsertTableCellsFormCommand::Id() { return TzaDiveDizuCommandId::ShowInsertTableCellsForm; }
TzaDiveDizuCommandId TdxShowDeleteTableCellsFormCommand::Id() { return TzaDiveDizuCommandId::ShowDeleteTableCellsForm; }
// An id and caption of its own let the menu entry be registered beside the plain delete command.
TzaDiveDizuCommandId TdxShowDeleteTableCellsFormMenuCommand::Id() {
  return TzaDiveDizuCommandId::ShowDeleteTableCellsFormMenuItem;
}
TdxString TdxShowDeleteTableCellsFormMenuCommand::GetMenuCaption() {
  return GetResString(szaDiveDizuCommandDeleteTableCellsMenuItem);
}
TzaDiveDizuCommandId TdxShowTablePropertiesFormCommand::Id() { return TzaDiveDizuCommandId::ShowTablePropertiesForm; }
TdxString TdxShowTablePropertiesFormCommand::GetMenuCaption() {
  return GetResString(szaDiveDizuCommandShowTablePropertiesFormMenuItemMenuCaption);
}
TdxString TdxShowTablePropertiesFormCommand::GetDescription() {
  return GetResString(szaDiveDizuCommandShowTablePropertiesFormDescription);
}
TzaDiveDizuCommandId TdxShowTablePropertiesFormMenuCommand::Id() {
  return TzaDiveDizuCommandId::ShowTablePropertiesFormMenuItem;
}
TdxString TdxShowTablePropertiesFormMenuCommand::GetDescription() {
  return GetResString(szaDiveDizuCommandShowTablePropertiesFormDescriptionMenuItemMenuCaption);
}
TzaDiveDizuCommandId TdxShowSplitTableCellsFormMenuCommand::Id() { return TzaDiveDizuCommandId::ShowSplitTableCellsFormMenuItem; }
TdxString TdxShowSplitTableCellsFormMenuCommand::GetMenuCaption() {
  return GetResString(szaDiveDizuCommandSplitTableCellsMenuItemMenuCaption);
}
ZADIVEDIZU_COMMAND_CLASS(TdxShowLineNumberingFormCommand, ShowLineNumberingForm, ShowLineNumberingForm)
ZADIVEDIZU_COMMAND_CLASS(TdxShowPageSetupFormCommand, ShowPageSetupForm, ShowPageSetupForm)
ZADIVEDIZU_COMMAND_CLASS(TdxShowColumnsSetupFormCommand, ShowColumnsSetupForm, ShowColumnsSetupForm)
ZADIVEDIZU_COMMAND_CLASS(TdxShowPageMarginsSetupFormCommand, ShowPageMarginsSetupForm, ShowPageMarginsSetupForm)
ZADIVEDIZU_COMMAND_CLASS(TdxShowPagePaperSetupFormCommand, ShowPagePaperSetupForm, ShowPagePaperSetupForm)
ZADIVEDIZU_COMMAND_CLASS(TdxShowEditStyleFormCommand, ShowEditStyleForm, ShowEditStyleForm)
TzaDiveDizuCommandId TdxShowTableStyleFormCommand::Id() { return TdxShowEditStyleFormCommand::Id(); }
// The texts, like the id, are those of the edit-style command, so the two answer as one command.
// DialogCommandClasses lists just the edit-style class.
TdxString TdxShowTableStyleFormCommand::GetMenuCaption() { return TdxShowEditStyleFormCommand::GetMenuCaption(); }
TdxString TdxShowTableStyleFormCommand::GetDescription() { return TdxShowEditStyleFormCommand::GetDescription(); }
ZADIVEDIZU_COMMAND_CLASS(TdxShowFloatingObjectLayoutOptionsFormCommand, ShowFloatingObjectLayoutOptionsForm,
                         ShowFloatingObjectLayoutOptionsForm)
TzaDiveDizuCommandId TdxShowTOCFormCommand::Id() { return TzaDiveDizuCommandId::ShowTOCForm; }
TdxString TdxShowTOCFormCommand::GetMenuCaption() { return GetResString(szaDiveDizuCommandEditTOCMenuCaption); }
ZADIVEDIZU_COMMAND_CLASS(TdxFindCommand, Find, Find)
ZADIVEDIZU_COMMAND_CLASS(TdxReplaceCommand, Replace, Replace)
ZADIVEDIZU_COMMAND_CLASS(TdxShowRangeEditingPermissionsFormCommand, ShowRangeEditingPermissionsForm,
                         ShowRangeEditingPermissionsForm)

std::span<const TdxControlCommandClass* const> DialogCommandClasses() {
  using C = TdxControlCommandClass;
  // The size has to be changed together with the entries. Too many entries do not compile, but too
  // few leave null pointers at the end, which the loops below dereference. The array is static
  // because the returned span merely points into it.
  static const std::array<const C*, 29> Result{
      &C::Of<TdxShowFontFormCommand>(),
      &C::Of<TdxShowParagraphFormCommand>(),
      &C::Of<TdxFindCommand>(),
      &C::Of<TdxReplaceCommand>(),
      &C::Of<TdxShowNumberingListFormCommand>(),
      &C::Of<TdxShowSymbolFormCommand>(),
      &C::Of<TdxShowSplitTableCellsFormCommand>(),
      &C::Of<TdxShowSplitTableCellsFormMenuCommand>(),
      &C::Of<TdxShowTablePropertiesFormCommand>(),
      &C::Of<TdxShowTablePropertiesFormMenuCommand>(),
      &C::Of<TdxShowRangeEditingPermissionsFormCommand>(),
      &C::Of<TdxShowLineNumberingFormCommand>(),
      &C::Of<TdxShowPageSetupFormCommand>(),
      &C::Of<TdxShowColumnsSetupFormCommand>(),
      &C::Of<TdxShowPageMarginsSetupFormCommand>(),
      &C::Of<TdxShowPagePaperSetupFormCommand>(),
      &C::Of<TdxShowEditStyleFormCommand>(),
      &C::Of<TdxShowFloatingObjectLayoutOptionsFormCommand>(),
      &C::Of<TdxChangeSectionPaperKindCommand>(),
      &C::Of<TdxSetPortraitPageOrientationCommand>(),
      &C::Of<TdxSetLandscapePageOrientationCommand>(),
      &C::Of<TdxShowTOCFormCommand>(),
      &C::Of<TdxShowMergeDatabaseRecordsFormCommand>(),
      &C::Of<TdxProtectDocumentCommand>(),
      &C::Of<TdxUnprotectDocumentCommand>(),
      &C::Of<TdxEncryptDocumentCommand>(),
      &C::Of<TdxShowInsertTableCellsFormCommand>(),
      &C::Of<TdxShowDeleteTableCellsFormCommand>(),
      &C::Of<TdxShowDeleteTableCellsFormMenuCommand>()};
  return Result;
}

void RegisterDialogCommands(IdxInnerControl& AControl) { RegisterCommandClasses(AControl, DialogCommandClasses()); }

void InstallDialogCommands() {
  // Registers the classes with TdxDialogCommandClasses and needs no control, unlike
  // RegisterDialogCommands.
  for (const TdxControlCommandClass* commandClass : DialogCommandClasses()) TdxDialogCommandClasses::Register(*commandClass);
}

// Walks the same list as InstallDialogCommands, so a class added there is also unregistered here.
void UninstallDialogCommands() {
  for (const TdxControlCommandClass* commandClass : DialogCommandClasses())
    TdxDialogCommandClasses::Unregister(*commandClass);
}
