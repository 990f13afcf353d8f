#include "control/zaDiveDizu.Control.SpellingCommands.h"

#include "commands/zaDiveDizu.Commands.ChangeProperties.Character.h"
#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Strs.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.SpellCheckerIntervals.h"
#include "platform/Platform.Dialogs.h"
#include "spelling/dxSpellCheckerAutoCorrectOptions.h"
#include "spelling/dxSpellCheckerCore.h"
#include "spelling/zaDiveDizu.SpellChecker.TextController.h"
#include "view/zaDiveDizu.View.Core.Control.h"
#include "view/zaDiveDizu.View.Core.SpellChecking.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <array>

ZADIVEDIZU_COMMAND_CLASS(TdxReplaceMisspellingCommand, ReplaceMisspelling, ChangeMistakenWord)
ZADIVEDIZU_COMMAND_CLASS(TdxDeleteRepeatedWordCommand, DeleteRepeatedWord, DeleteRepeatedWord)
ZADIVEDIZU_COMMAND_CLASS(TdxIgnoreMisspellingCommand, IgnoreMisspelling, IgnoreMistakenWord)
ZADIVEDIZU_COMMAND_CLASS(TdxIgnoreAllMisspellingsCommand, IgnoreAllMisspellings, IgnoreAllMistakenWords)
ZADIVEDIZU_COMMAND_CLASS(TdxAddWordToDictionaryCommand, AddWordToDictionary, AddWordToDictionary)
ZADIVEDIZU_COMMAND_CLASS(TdxCheckSpellingCommand, CheckSpelling, ShowSpellingDialog)
ZADIVEDIZU_COMMAND_CLASS(TdxAutoCorrectPlaceholderMenuCommand, AutoCorrectPlaceholder, AutoCorrectPlaceholder)

TzaDiveDizuCommandId TdxAutoCorrectMisspellingCommand::Id() { return TzaDiveDizuCommandId::AutoCorrectMisspelling; }

namespace {

// A text controller over the control's active story, made for one command run.
class TCommandTextController {
public:
  explicit TCommandTextController(IdxInnerControl& AControl) : FControl(AControl), FController(FControl) {}
  TdxSpellCheckerDiveDizuControlTextController& operator*() { return FController; }
  TdxSpellCheckerDiveDizuControlTextController* operator->() { return &FController; }

private:
  TdxInnerControlSpellCheckedControl FControl;
  TdxSpellCheckerDiveDizuControlTextController FController;
};

}  // namespace

// ---- the base ----

void TdxSpellCheckerCommandBase::UpdateUIStateCore(IdxCommandUIState* AState) {
  AState->SetEnabled(AState->GetEnabled() && SpellChecker() && CanExecuteCommand());
  AState->SetVisible(true);
}

IdxSpellChecker3* TdxSpellCheckerCommandBase::SpellChecker() { return TdxSpellCheckerInstance::ISpellChecker3(); }

TdxMisspelledInterval* TdxSpellCheckerCommandBase::MisspelledInterval() const {
  TdxDocumentModel* model = GetDocumentModel();
  if (!model) return nullptr;
  return GetActivePieceTable()->SpellCheckerManager().MisspelledIntervals().FindInterval(
      model->GetSelection()->GetNormalizedStart());
}

TdxString TdxSpellCheckerCommandBase::MisspelledWord() const {
  const TdxMisspelledInterval* interval = MisspelledInterval();
  if (!interval) return {};
  const TdxPieceTable& pieceTable = *GetActivePieceTable();
  const TdxVisibleTextFilterBase& filter = *pieceTable.VisibleTextFilter();
  return pieceTable.GetFilteredPlainText(interval->Interval().Start(), interval->Interval().End(),
                                         [&filter](int32_t ARun) { return filter.IsRunVisible(ARun); });
}

bool TdxSpellCheckerCommandBase::IsIntervalOfType(TdxSpellingError AError) const {
  const TdxMisspelledInterval* interval = MisspelledInterval();
  return interval && interval->ErrorType() == AError;
}

bool TdxSpellCheckerCommandBase::IsIntervalEditable() const {
  const TdxMisspelledInterval* interval = MisspelledInterval();
  return interval && GetActivePieceTable()->CanEditRange(interval->GetStart(), interval->GetEnd());
}

IdxUnknown* TdxSpellCheckerCommandBase::SpellCheckedControl() const {
  return dynamic_cast<IdxUnknown*>(GetInnerControl());
}

// ---- replacing ----

TdxString TdxReplaceMisspellingCommand::GetObjectMenuCaption() const {
  return FSuggestion.empty() ? GetMenuCaption() : FSuggestion;
}

TdxCommandUIStateReference TdxReplaceMisspellingCommand::CreateDefaultCommandUIState() {
  return TdxCommandUIStateReference(new TdxDefaultValueBasedCommandUIState<TdxString>(FSuggestion));
}

bool TdxReplaceMisspellingCommand::CanExecuteCommand() {
  if (!IsIntervalOfType(TdxSpellingError::seMisspelling) || !IsIntervalEditable()) return false;
  return !FSuggestion.empty() || !SpellChecker()->GetSuggestionsEx(MisspelledWord()).empty();
}

void TdxReplaceMisspellingCommand::ForceExecute(IdxCommandUIState* AState) {
  if (auto* state = dynamic_cast<IdxValueBasedCommandUIState<TdxString>*>(AState))
    if (!state->GetValue().empty()) FSuggestion = state->GetValue();
  if (FSuggestion.empty())
    if (IdxSpellChecker3* checker = SpellChecker()) {
      const std::vector<std::u16string> suggestions = checker->GetSuggestionsEx(MisspelledWord());
      if (!suggestions.empty()) FSuggestion = suggestions.front();
    }
  TdxSpellCheckerCommandBase::ForceExecute(AState);
}

void TdxReplaceMisspellingCommand::ExecuteCore() {
  const TdxMisspelledInterval* interval = MisspelledInterval();
  if (!interval) return;
  ReplaceMisspelling(interval->GetStart(), interval->GetEnd());
}

// A refused replacement still moves the caret, as a replaced one would.
void TdxReplaceMisspellingCommand::ReplaceMisspelling(int32_t AStart, int32_t AEnd) {
  TdxDocumentModel& model = *GetDocumentModel();
  model.BeginUpdate();
  TdxFinally endUpdate([&] { model.EndUpdate(); });
  TCommandTextController controller(*GetInnerControl());
  controller->ReplaceWord(controller->CreatePosition(AStart), controller->CreatePosition(AEnd), FSuggestion);
  TdxSelection& selection = *model.GetSelection();
  const int32_t caret = AStart + static_cast<int32_t>(FSuggestion.size());
  selection.SetStart(caret);
  selection.SetEnd(caret);
}

void TdxAutoCorrectMisspellingCommand::ExecuteCore() {
  const TdxString word = MisspelledWord();
  TdxReplaceMisspellingCommand::ExecuteCore();
  if (TdxSpellCheckerCustomAutoCorrectOptions* options = SpellChecker()->GetAutoCorrectOptions())
    options->Replacements().Add(word, FSuggestion);
}

// ---- deleting a repetition ----

bool TdxDeleteRepeatedWordCommand::CanExecuteCommand() {
  return IsIntervalOfType(TdxSpellingError::seRepeating) && IsIntervalEditable();
}

void TdxDeleteRepeatedWordCommand::ExecuteCore() {
  const TdxMisspelledInterval* interval = MisspelledInterval();
  if (!interval) return;
  TdxDocumentModel& model = *GetDocumentModel();
  {
    model.BeginUpdate();
    TdxFinally endUpdate([&] { model.EndUpdate(); });
    TCommandTextController controller(*GetInnerControl());
    IdxSpellCheckerPositionPtr start = controller->CreatePosition(interval->GetStart());
    IdxSpellCheckerPositionPtr finish = controller->CreatePosition(interval->GetEnd());
    controller->PreparePositionsForDelete(start, finish);
    const int32_t from = start->ToInteger();
    GetActivePieceTable()->DeleteContent(from, finish->ToInteger() - from, false);
  }
  if (TzaDiveDizuView* view = GetActiveView()) view->EnforceFormattingCompleteForVisibleArea();
}

// ---- ignoring ----

bool TdxIgnoreMisspellingCommand::CanExecuteCommand() { return MisspelledInterval() != nullptr; }

void TdxIgnoreMisspellingCommand::ExecuteCore() {
  const TdxMisspelledInterval* interval = MisspelledInterval();
  if (!interval) return;
  TCommandTextController controller(*GetInnerControl());
  SpellChecker()->IgnoreOnce(SpellCheckedControl(), MisspelledWord(), controller->CreatePosition(interval->GetStart()),
                             controller->CreatePosition(interval->GetEnd()));
}

bool TdxIgnoreAllMisspellingsCommand::CanExecuteCommand() { return IsIntervalOfType(TdxSpellingError::seMisspelling); }

void TdxIgnoreAllMisspellingsCommand::ExecuteCore() {
  TdxMisspelledInterval* interval = MisspelledInterval();
  if (!interval) return;
  const TdxString word = MisspelledWord();
  const std::unique_ptr<TdxMisspelledInterval> removed =
      GetActivePieceTable()->SpellCheckerManager().MisspelledIntervals().Extract(interval);
  SpellChecker()->IgnoreAll(SpellCheckedControl(), word);
}

// ---- the dictionary and the dialog ----

bool TdxAddWordToDictionaryCommand::CanExecuteCommand() {
  return IsIntervalOfType(TdxSpellingError::seMisspelling) && SpellChecker()->HasEnabledUserDictionary();
}

void TdxAddWordToDictionaryCommand::ExecuteCore() { SpellChecker()->AddWordToUserDictionary(MisspelledWord()); }

// The checker's own refusal (no dictionary to check with) is the user's news, not a crash
// of the menu or button that ran the command.
void TdxCheckSpellingCommand::ExecuteCore() {
  try {
    SpellChecker()->Check(dynamic_cast<IdxUnknown*>(DiveDizuControl()));
  } catch (const EdxSpellCheckerException& AError) {
    GetMessageBox().ShowWarning(GetApplicationTitle(), AError.Message(), nullptr);
  }
}

// ---- registration ----

std::span<const TdxControlCommandClass* const> SpellingCommandClasses() {
  using C = TdxControlCommandClass;
  static const std::array<const C*, 8> Result{
      &C::Of<TdxCheckSpellingCommand>(),           &C::Of<TdxReplaceMisspellingCommand>(),
      &C::Of<TdxIgnoreMisspellingCommand>(),       &C::Of<TdxIgnoreAllMisspellingsCommand>(),
      &C::Of<TdxAddWordToDictionaryCommand>(),     &C::Of<TdxDeleteRepeatedWordCommand>(),
      &C::Of<TdxAutoCorrectMisspellingCommand>(),  &C::Of<TdxAutoCorrectPlaceholderMenuCommand>()};
  return Result;
}

// Every class goes in, the sub-menu holder too: the context menu makes it by identifier.
void RegisterSpellingCommands(IdxInnerControl& AControl) {
  for (const TdxControlCommandClass* commandClass : SpellingCommandClasses()) AControl.RegisterCommand(*commandClass);
}

std::unique_ptr<TdxControlCommand> CreateSpellingSuggestionCommand(IzaDiveDizuControl* AControl,
                                                                   TzaDiveDizuCommandId ACommandId,
                                                                   const std::optional<TdxString>& ASuggestion) {
  if (ACommandId == TzaDiveDizuCommandId::AutoCorrectMisspelling && ASuggestion)
    return std::make_unique<TdxAutoCorrectMisspellingCommand>(AControl, *ASuggestion);
  return std::make_unique<TdxReplaceMisspellingCommand>(AControl, ASuggestion.value_or(TdxString()));
}
