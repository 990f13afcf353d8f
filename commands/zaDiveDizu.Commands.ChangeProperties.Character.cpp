/*
 * Applies one character change to a range of text or, where the range is empty, to the formatting
 * the caret types with. A command's ChangeProperty builds a modifier and hands it to
 * ChangeCharacterFormatting, which chooses between the two targets. At a paragraph's end an empty
 * range changes both the mark and the caret, and ModifyDocumentModel then restores the caret's
 * formatting once the inherited update is over. FKeptInputPosition carries that formatting from
 * one method to the other. The rest are small factories that pick each command's modifier, and the
 * table of command classes used for registration.
 */
#include "commands/zaDiveDizu.Commands.ChangeProperties.Character.h"

#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Registration.h"
#include "commands/zaDiveDizu.Commands.Strs.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"
#include "view/zaDiveDizu.View.Core.Control.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <array>

// ---- TdxChangeCharacterPropertiesCommandBase ----

TdxDocumentModelChangeActions TdxChangeCharacterPropertiesCommandBase::ChangeCharacterFormatting(
    const TdxDocumentModelPosition& AStart, const TdxDocumentModelPosition& AEnd,
    TdxRunPropertyModifierBase& AModifier) {
  // Positions 10 and 14 give length 4 and change the text; 10 and 10 give 0 and go on to the
  // caret's branch below.
  const int32_t length = AEnd.LogPosition() - AStart.LogPosition();
  if (length > 0) {
    GetActivePieceTable()->ApplyCharacterFormatting(AStart.LogPosition(), length, AModifier);
    // The text itself has changed, so the caret's separate typing formatting is asked to be reset.
    return {TdxDocumentModelChangeAction::ResetCaretInputPositionFormatting};
  }
  const TdxParagraphBase& paragraph = *GetActivePieceTable()->GetParagraphs()->GetItem(AStart.ParagraphIndex());
  // The mark sits at the paragraph's last position, so in an empty paragraph the caret always
  // counts as being at the mark.
  const bool atParagraphMark = AStart.LogPosition() == paragraph.GetEndLogPosition();
  // Read before the mark is changed, because that change can request the same reset. Afterwards an
  // earlier request could no longer be told from the mark's own.
  const bool resetBefore = GetDocumentModel()->GetDeferredChanges()->ChangeActions().Contains(
      TdxDocumentModelChangeAction::ResetCaretInputPositionFormatting);
  if (atParagraphMark) ApplyToParagraphMark(AStart.LogPosition(), AModifier);
  ChangeInputPositionCharacterFormatting(AModifier);
  // Cloned after the caret has taken the modifier, so the copy holds the new value. If a reset was
  // already pending before this command touched the mark, nothing is kept and that reset takes its
  // course.
  if (atParagraphMark && !resetBefore) FKeptInputPosition = InputPosition().Clone();
  // No action is returned, since a reset requested here would discard the formatting just given to
  // the caret.
  return {};
}

void TdxChangeCharacterPropertiesCommandBase::ApplyToParagraphMark(int32_t ALogPosition,
                                                                   TdxRunPropertyModifierBase& AModifier) {
  // Length 1 covers the paragraph mark alone.
  GetActivePieceTable()->ApplyCharacterFormatting(ALogPosition, 1, AModifier);
}

// The mark's change asks the view to drop the typing formatting when the update ends;
// the formatting the command gave the caret is put back.
void TdxChangeCharacterPropertiesCommandBase::ModifyDocumentModel(IdxCommandUIState* AState) {
  // Drops a copy that an earlier, interrupted run may have left, so that it cannot be restored
  // now.
  FKeptInputPosition.reset();
  // ChangeCharacterFormatting runs inside this call and may fill FKeptInputPosition, so the field
  // is tested only afterwards.
  TdxSelectionBasedPropertyChangeCommandBase::ModifyDocumentModel(AState);
  if (!FKeptInputPosition) return;
  // Moving the copy out leaves the field empty for the next run.
  const std::unique_ptr<TdxInputPosition> kept = std::move(FKeptInputPosition);
  TdxInputPosition& current = InputPosition();
  // The copy belongs to one position. If the caret has moved during the update, its formatting
  // there is left alone.
  if (current.LogPosition() == kept->LogPosition()) current.CopyFormattingFrom(*kept);
}

void TdxChangeCharacterPropertiesCommandBase::UpdateUIStateCore(IdxCommandUIState* AState) {
  // One capability, CharacterFormatting, governs all commands built on this base, including the
  // case commands.
  ApplyCommandRestrictionOnEditableControl(AState, GetDocumentModel()->GetDocumentCapabilities()->CharacterFormatting());
  ApplyDocumentProtectionToSelectedCharacters(AState);
}

// The reference leads to the active view's own caret position, so writing through it changes what
// the caret will type, even though this method is const.
TdxInputPosition& TdxChangeCharacterPropertiesCommandBase::InputPosition() const {
  return GetActiveView()->CaretPosition().GetInputPosition();
}

// ---- TdxChangeCaseCommandBase ----

TdxDocumentModelChangeActions TdxChangeCaseCommandBase::ChangeProperty(const TdxDocumentModelPosition& AStart,
                                                                       const TdxDocumentModelPosition& AEnd,
                                                                       IdxCommandUIState*) {
  // Owned here for the length of the call; ChangeCharacterFormatting only borrows it.
  // CreateModifier must not return null for a command that gets this far.
  const std::unique_ptr<TdxRunPropertyModifierBase> modifier = CreateModifier();
  return ChangeCharacterFormatting(AStart, AEnd, *modifier);
}

// ---- TdxChangeFontBackColorByMouseCommand ----

TdxChangeFontBackColorByMouseCommand::TdxChangeFontBackColorByMouseCommand(IzaDiveDizuControl* AControl)
    : TzaDiveDizuCommand(AControl), FCommand(AControl) {}

// ---- TdxFontSizeStepCommandBase ----

const TdxPredefinedFontSizeCollection& TdxFontSizeStepCommandBase::PredefinedFontSizes() const {
  // Needs an inner control with a size list, because the pointer is dereferenced at once.
  return *GetInnerControl()->GetPredefinedFontSizeCollection();
}

// ---- modifiers ----

std::unique_ptr<TdxRunPropertyModifier<TdxString>> TdxChangeFontNameCommand::CreateModifier(IdxCommandUIState* AState) {
  // StateValue raises an error for a state that carries no string value, so no modifier is built
  // from a missing name.
  return TdxPieceTableModifiers::CreateRunFontNamePropertyModifier(StateValue(AState));
}

// The box's blank (-1) is the smallest size once the modifier has clamped it.
std::unique_ptr<TdxRunPropertyModifier<float>> TdxChangeFontSizeCommand::CreateModifier(IdxCommandUIState* AState) {
  // The exact comparison works because ShownValue writes this same -1.0f literal for mixed sizes.
  // A real size such as 12 passes through unchanged.
  const float value = StateValue(AState);
  return TdxPieceTableModifiers::CreateRunFontSizePropertyModifier(value == -1.0f ? 0.0f : value);
}

std::unique_ptr<TdxRunPropertyModifier<TdxAlphaColor>> TdxChangeFontColorCommand::CreateModifier(
    IdxCommandUIState* AState) {
  return TdxPieceTableModifiers::CreateRunFontColorPropertyModifier(StateValue(AState));
}

std::unique_ptr<TdxRunPropertyModifier<TdxAlphaColor>> TdxChangeFontBackColorCommand::CreateModifier(
    IdxCommandUIState* AState) {
  return TdxPieceTableModifiers::CreateRunBackColorModifier(StateValue(AState));
}

std::unique_ptr<TdxRunPropertyModifier<bool>> TdxToggleFontBoldCommand::CreateModifier(IdxCommandUIState* AState) {
  // The checked flag describes the text before the change, so its opposite is the new value:
  // wholly bold text is checked and gets false.
  return TdxPieceTableModifiers::CreateRunFontBoldModifier(!AState->GetChecked());
}

std::unique_ptr<TdxRunPropertyModifier<bool>> TdxToggleFontItalicCommand::CreateModifier(IdxCommandUIState* AState) {
  return TdxPieceTableModifiers::CreateRunFontItalicModifier(!AState->GetChecked());
}

std::unique_ptr<TdxRunPropertyModifier<int32_t>> TdxIncreaseFontSizeCommand::CreateModifier(IdxCommandUIState*) {
  // The step is made with the control's predefined sizes, which the increment and decrement
  // commands below do not use.
  return TdxPieceTableModifiers::CreateRunIncreaseFontSizeModifier(PredefinedFontSizes());
}

std::unique_ptr<TdxRunPropertyModifier<int32_t>> TdxDecreaseFontSizeCommand::CreateModifier(IdxCommandUIState*) {
  return TdxPieceTableModifiers::CreateRunDecreaseFontSizeModifier(PredefinedFontSizes());
}

std::unique_ptr<TdxRunPropertyModifier<int32_t>> TdxIncrementFontSizeCommand::CreateModifier(IdxCommandUIState*) {
  // No size list is passed, so this step does not depend on the control's predefined sizes.
  return TdxPieceTableModifiers::CreateRunIncrementFontSizeModifier();
}

std::unique_ptr<TdxRunPropertyModifier<int32_t>> TdxDecrementFontSizeCommand::CreateModifier(IdxCommandUIState*) {
  return TdxPieceTableModifiers::CreateRunDecrementFontSizeModifier();
}

// The base type is enough, because ChangeCharacterFormatting asks for no more and a case change
// has no typed value to read back.
std::unique_ptr<TdxRunPropertyModifierBase> TdxMakeTextUpperCaseCommand::CreateModifier() {
  return TdxPieceTableModifiers::CreateUpperCaseModifier();
}

std::unique_ptr<TdxRunPropertyModifierBase> TdxMakeTextLowerCaseCommand::CreateModifier() {
  return TdxPieceTableModifiers::CreateLowerCaseModifier();
}

std::unique_ptr<TdxRunPropertyModifierBase> TdxToggleTextCaseCommand::CreateModifier() {
  return TdxPieceTableModifiers::CreateRunToggleCaseModifier();
}

// ---- class-level answers ----

ZADIVEDIZU_COMMAND_CLASS(TdxToggleFontBoldCommand, ToggleFontBold, ToggleFontBold)
ZADIVEDIZU_COMMAND_CLASS(TdxToggleFontItalicCommand, ToggleFontItalic, ToggleFontItalic)
ZADIVEDIZU_COMMAND_CLASS(TdxToggleFontUnderlineCommand, ToggleFontUnderline, ToggleFontUnderline)
ZADIVEDIZU_COMMAND_CLASS(TdxToggleFontDoubleUnderlineCommand, ToggleFontDoubleUnderline, ToggleFontDoubleUnderline)
ZADIVEDIZU_COMMAND_CLASS(TdxIncreaseFontSizeCommand, IncreaseFontSize, IncreaseFontSize)
ZADIVEDIZU_COMMAND_CLASS(TdxDecreaseFontSizeCommand, DecreaseFontSize, DecreaseFontSize)
ZADIVEDIZU_COMMAND_CLASS(TdxIncrementFontSizeCommand, IncrementFontSize, IncrementFontSize)
ZADIVEDIZU_COMMAND_CLASS(TdxDecrementFontSizeCommand, DecrementFontSize, DecrementFontSize)
ZADIVEDIZU_COMMAND_CLASS(TdxToggleFontSuperscriptCommand, ToggleFontSuperscript, FontSuperscript)
ZADIVEDIZU_COMMAND_CLASS(TdxToggleFontSubscriptCommand, ToggleFontSubscript, FontSubscript)
ZADIVEDIZU_COMMAND_CLASS(TdxToggleFontStrikeoutCommand, ToggleFontStrikeout, ToggleFontStrikeout)
ZADIVEDIZU_COMMAND_CLASS(TdxToggleFontDoubleStrikeoutCommand, ToggleFontDoubleStrikeout, ToggleFontDoubleStrikeout)
ZADIVEDIZU_COMMAND_CLASS(TdxChangeFontNameCommand, ChangeFontName, ChangeFontName)
ZADIVEDIZU_COMMAND_CLASS(TdxChangeFontSizeCommand, ChangeFontSize, ChangeFontSize)
ZADIVEDIZU_COMMAND_CLASS(TdxChangeFontColorCommand, ChangeFontForeColor, ChangeFontColor)
ZADIVEDIZU_COMMAND_CLASS(TdxChangeFontBackColorCommand, ChangeFontBackColor, HighlightText)
ZADIVEDIZU_COMMAND_CLASS(TdxMakeTextUpperCaseCommand, MakeTextUpperCase, MakeTextUpperCase)
ZADIVEDIZU_COMMAND_CLASS(TdxMakeTextLowerCaseCommand, MakeTextLowerCase, MakeTextLowerCase)
ZADIVEDIZU_COMMAND_CLASS(TdxToggleTextCaseCommand, ToggleTextCase, ToggleTextCase)
ZADIVEDIZU_COMMAND_CLASS(TdxChangeTextCasePlaceholderCommand, ChangeTextCasePlaceholder, ChangeTextCase)

std::span<const TdxControlCommandClass* const> CharacterFormattingCommandClasses() {
  using C = TdxControlCommandClass;
  // The size must match the entries. More entries than 20 do not compile, but fewer would leave
  // null pointers at the end of the table. Static, because the span returned below only points at
  // it.
  static const std::array<const C*, 20> Result{
      &C::Of<TdxToggleFontBoldCommand>(),          &C::Of<TdxToggleFontItalicCommand>(),
      &C::Of<TdxToggleFontUnderlineCommand>(),     &C::Of<TdxToggleFontDoubleUnderlineCommand>(),
      &C::Of<TdxIncreaseFontSizeCommand>(),        &C::Of<TdxDecreaseFontSizeCommand>(),
      &C::Of<TdxIncrementFontSizeCommand>(),       &C::Of<TdxDecrementFontSizeCommand>(),
      &C::Of<TdxToggleFontSuperscriptCommand>(),   &C::Of<TdxToggleFontSubscriptCommand>(),
      &C::Of<TdxToggleFontStrikeoutCommand>(),     &C::Of<TdxToggleFontDoubleStrikeoutCommand>(),
      &C::Of<TdxChangeFontNameCommand>(),          &C::Of<TdxChangeFontSizeCommand>(),
      &C::Of<TdxChangeFontColorCommand>(),         &C::Of<TdxChangeFontBackColorCommand>(),
      &C::Of<TdxMakeTextUpperCaseCommand>(),       &C::Of<TdxMakeTextLowerCaseCommand>(),
      &C::Of<TdxToggleTextCaseCommand>(),          &C::Of<TdxChangeTextCasePlaceholderCommand>()};
  return Result;
}

void RegisterCharacterFormattingCommands(IdxInnerControl& AControl) {
  RegisterCommandClasses(AControl, CharacterFormattingCommandClasses());
}
