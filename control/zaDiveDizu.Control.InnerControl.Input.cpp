/*
 * Creates the keyboard and mouse controllers on first use and keeps them for later calls, and
 * passes pending typed text on to the document when asked.
 */
#include "control/zaDiveDizu.Control.InnerControl.h"

#include "control/zaDiveDizu.Control.Keyboard.h"
#include "control/zaDiveDizu.Control.Mouse.h"

TzaDiveDizuKeyboardController* TdxInnerDiveDizuControl::GetKeyboardController() {
  if (!FKeyboardController) FKeyboardController = CreateKeyboardController();
  return FKeyboardController.get();
}

std::unique_ptr<TzaDiveDizuKeyboardController> TdxInnerDiveDizuControl::CreateKeyboardController() {
  return TzaDiveDizuKeyboardController::Create<TzaDiveDizuControlKeyboardController>(this);
}

TzaDiveDizuCustomMouseController* TdxInnerDiveDizuControl::GetMouseController() {
  if (!FMouseController) FMouseController = TzaDiveDizuMouseController::Create(FOwner->GetDiveDizuControl());
  return FMouseController.get();
}

void TdxInnerDiveDizuControl::FlushPendingTextInput() {
  // Tests the field instead of calling GetKeyboardController, which would create a controller just
  // to flush it; without one there is no typing to flush.
  if (FKeyboardController) FKeyboardController->ForceFlushPendingTextInput();
}

// The last characters typed count toward the document's modified state.
bool TdxInnerDiveDizuControl::CanCloseExistingDocument() {
  FlushPendingTextInput();
  return TdxInnerDiveDizuDocumentServer::CanCloseExistingDocument();
}
