/*
 * Passes command classes on to a control's command table in the order given, silently leaving out
 * those whose identifier is listed in TzaDiveDizuCommandIdsCreatedByClassOnly.
 */
#include "commands/zaDiveDizu.Commands.Registration.h"

#include "commands/zaDiveDizu.Commands.IDs.h"
#include "view/zaDiveDizu.View.Core.Control.h"

#include <algorithm>

namespace {

bool IsCreatedByClassOnly(TzaDiveDizuCommandId AId) {
  const auto& list = TzaDiveDizuCommandIdsCreatedByClassOnly;
  return std::find(list.begin(), list.end(), AId) != list.end();
}

}  // namespace

void RegisterCommandClasses(IdxInnerControl& AControl, std::span<const TdxControlCommandClass* const> AClasses) {
  for (const TdxControlCommandClass* commandClass : AClasses)
    if (!IsCreatedByClassOnly(commandClass->Id())) AControl.RegisterCommand(*commandClass);
}
