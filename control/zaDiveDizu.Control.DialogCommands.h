#pragma once

// The command classes of the dialog subsystem: it registers them here once, and every
// editing control made afterwards adds them to its command table, so that the dialog
// shortcuts (Ctrl+D, Ctrl+F, Ctrl+H and their kin) find their commands.

#include <vector>

struct TdxControlCommandClass;
class IdxInnerControl;

class TdxDialogCommandClasses {
public:
  // A class registered again moves to the end; the last one for an identifier wins.
  static void Register(const TdxControlCommandClass& ACommandClass);
  static void Unregister(const TdxControlCommandClass& ACommandClass);
  static const std::vector<const TdxControlCommandClass*>& Classes();
  // Every registered class, in registration order.
  static void RegisterCommands(IdxInnerControl& AControl);
};
