#pragma once

// The table commands, one header per topic.
#include "commands/zaDiveDizu.Commands.Tables.Selection.h"
#include "commands/zaDiveDizu.Commands.Tables.Insert.h"
#include "commands/zaDiveDizu.Commands.Tables.Delete.h"
#include "commands/zaDiveDizu.Commands.Tables.Registration.h"
#include "commands/zaDiveDizu.Commands.Tables.Sizing.h"
#include "commands/zaDiveDizu.Commands.Tables.Cells.h"
