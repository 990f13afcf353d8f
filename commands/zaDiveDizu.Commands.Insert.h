#pragma once

// The insert commands, one header per topic.
#include "commands/zaDiveDizu.Commands.Insert.Objects.h"
#include "commands/zaDiveDizu.Commands.Insert.Picture.h"
#include "commands/zaDiveDizu.Commands.Insert.Text.h"
