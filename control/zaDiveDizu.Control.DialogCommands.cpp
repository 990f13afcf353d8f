/*
 * Keeps one ordered, program-wide list of pointers to command classes and replays it into a
 * control's command table on request; the list does not own the classes, so each must outlive its
 * registration.
 */
#include "control/zaDiveDizu.Control.DialogCommands.h"

#include "view/zaDiveDizu.View.Core.Control.h"

#include <algorithm>

namespace {

// Built on first use, so a registration made during static initialisation still finds a
// constructed vector.
std::vector<const TdxControlCommandClass*>& Registry() {
  static std::vector<const TdxControlCommandClass*> Result;
  return Result;
}

}  // namespace

void TdxDialogCommandClasses::Register(const TdxControlCommandClass& ACommandClass) {
  Unregister(ACommandClass);
  Registry().push_back(&ACommandClass);
}

void TdxDialogCommandClasses::Unregister(const TdxControlCommandClass& ACommandClass) {
  std::vector<const TdxControlCommandClass*>& registry = Registry();
  registry.erase(std::remove(registry.begin(), registry.end(), &ACommandClass), registry.end());
}

const std::vector<const TdxControlCommandClass*>& TdxDialogCommandClasses::Classes() { return Registry(); }

void TdxDialogCommandClasses::RegisterCommands(IdxInnerControl& AControl) {
  for (const TdxControlCommandClass* commandClass : Registry()) AControl.RegisterCommand(*commandClass);
}
