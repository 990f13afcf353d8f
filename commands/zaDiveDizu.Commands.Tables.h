#pragma once

// The table commands, one header per topic.
#include "commands/zaDiveDizu.Commands.Tables.Selection.h"
