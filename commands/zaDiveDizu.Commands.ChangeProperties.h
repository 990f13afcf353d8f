#pragma once

// The character and paragraph formatting commands, one header per topic.
#include "commands/zaDiveDizu.Commands.ChangeProperties.Character.h"
#include "commands/zaDiveDizu.Commands.ChangeProperties.Paragraph.h"
