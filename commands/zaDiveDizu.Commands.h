#pragma once

// The command framework, one header per topic.
#include "commands/zaDiveDizu.Commands.Base.h"
#include "commands/zaDiveDizu.Commands.MultiCommand.h"
