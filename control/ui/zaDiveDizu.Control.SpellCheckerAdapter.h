#pragma once

// The editing control's spelling adapter in the spell checker's adapter registry:
// registered for TdxCustomDiveDizuControl, so every control derived from it is found.
// The program registers it at start-up and takes it out at shutdown.

#include "control/zaDiveDizu.Control.SpellCheckerAdapter.h"

class TdxCustomDiveDizuControl;

// The adapter with the control's window.
class TdxSpellCheckerDiveDizuWindowControlAdapter : public TdxSpellCheckerDiveDizuControlAdapter {
public:
  explicit TdxSpellCheckerDiveDizuWindowControlAdapter(TdxCustomDiveDizuControl& AControl);
  // The window's identifier once it exists.
  uintptr_t GetEditorHandle() override;

private:
  TdxCustomDiveDizuControl& FWindowControl;
};

void RegisterDiveDizuControlSpellCheckerAdapter();
void UnregisterDiveDizuControlSpellCheckerAdapter();
