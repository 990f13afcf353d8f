#pragma once

#include <span>

class IdxInnerControl;
struct TdxControlCommandClass;

// Puts a group's command classes into the control's command table. Identifiers that the
// keyboard, the mouse or other commands make by class only stay out of the table.
void RegisterCommandClasses(IdxInnerControl& AControl, std::span<const TdxControlCommandClass* const> AClasses);
