#pragma once

// The selection commands: caret movement, extension and placement, one topic header each.

#include "commands/zaDiveDizu.Commands.Selection.CaretMovement.h"
