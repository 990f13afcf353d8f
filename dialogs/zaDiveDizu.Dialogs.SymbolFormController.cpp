#include "dialogs/zaDiveDizu.Dialogs.SymbolFormController.h"

#include "commands/zaDiveDizu.Commands.Insert.Objects.h"

TzaDiveDizuInsertSymbolController::TzaDiveDizuInsertSymbolController(
    const TzaDiveDizuInsertSymbolControllerParameters& AControllerParameters)
    : FParameters(AControllerParameters),
      FCallbackData(AControllerParameters.Values.CallbackData),
      FControl(AControllerParameters.Control()),
      FFontName(AControllerParameters.Values.SymbolProperties.FontName),
      FUnicodeChar(AControllerParameters.Values.SymbolProperties.UnicodeChar),
      FOnApplyChanges(AControllerParameters.Values.Callback) {}

void TzaDiveDizuInsertSymbolController::ApplyChanges() {
  if (FOnApplyChanges) return FOnApplyChanges(TdxSymbolProperties(FUnicodeChar, FFontName), FCallbackData);
  InsertSymbol();
}

void TzaDiveDizuInsertSymbolController::InsertSymbol() {
  TdxInsertSymbolCommand command(FControl);
  if (!command.CanExecute()) return;
  const TdxCommandUIStateReference state = command.CreateDefaultCommandUIState();
  auto* symbolState = dynamic_cast<TdxInsertSymbolCommandUIState*>(state.Get());
  if (!symbolState) return;
  symbolState->SetValue(TdxSymbolProperties(FUnicodeChar, FFontName));
  command.ForceExecute(state.Get());
}
