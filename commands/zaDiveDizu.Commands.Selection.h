#pragma once

// The caret movement, selection and caret placement commands, one header per topic.
#include "commands/zaDiveDizu.Commands.Selection.CaretMovement.h"
#include "commands/zaDiveDizu.Commands.Selection.CaretPlacement.h"
#include "commands/zaDiveDizu.Commands.Selection.EnhancedSelectionManager.h"
#include "commands/zaDiveDizu.Commands.Selection.EnsureCaretVisible.h"
#include "commands/zaDiveDizu.Commands.Selection.Extension.h"
