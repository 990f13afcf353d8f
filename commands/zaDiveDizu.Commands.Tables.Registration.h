#pragma once

#include <span>

// The table commands the command table creates by identifier.

class IdxInnerControl;
class TdxControlCommandClass;

// In identifier order.
std::span<const TdxControlCommandClass* const> TableCommandClasses();
void RegisterTableCommands(IdxInnerControl& AControl);
