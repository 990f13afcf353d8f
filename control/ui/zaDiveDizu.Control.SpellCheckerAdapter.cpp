/*
 * Gives the spell checker an adapter tied to the editor's own window: the registered factory casts
 * the object it is handed to the control, throws if that fails, and wraps the control.
 */
#include "control/ui/zaDiveDizu.Control.SpellCheckerAdapter.h"

#include "control/ui/zaDiveDizu.Control.h"
#include "platform/Platform.Exceptions.h"

TdxSpellCheckerDiveDizuWindowControlAdapter::TdxSpellCheckerDiveDizuWindowControlAdapter(
    TdxCustomDiveDizuControl& AControl)
    : TdxSpellCheckerDiveDizuControlAdapter(&AControl, AControl), FWindowControl(AControl) {}

uintptr_t TdxSpellCheckerDiveDizuWindowControlAdapter::GetEditorHandle() {
  // In Qt winId() creates the native window when there is none, so the state flag is tested first;
  // 0 means no window yet.
  if (!FWindowControl.testAttribute(Qt::WA_WState_Created)) return 0;
  return static_cast<uintptr_t>(FWindowControl.winId());
}

void RegisterDiveDizuControlSpellCheckerAdapter() {
  TdxSpellCheckerAdapters::Register<TdxCustomDiveDizuControl>(
      [](IdxUnknown* AObject) -> std::shared_ptr<IdxSpellCheckerAdapter> {
        auto* control = dynamic_cast<TdxCustomDiveDizuControl*>(AObject);
        if (!control) throw EPlatformInvalidCast();
        return std::make_shared<TdxSpellCheckerDiveDizuWindowControlAdapter>(*control);
      });
}

void UnregisterDiveDizuControlSpellCheckerAdapter() { TdxSpellCheckerAdapters::Unregister<TdxCustomDiveDizuControl>(); }
