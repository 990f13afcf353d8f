#pragma once

#include "view/zaDiveDizu.View.Core.Commands.h"
#include "view/zaDiveDizu.View.Core.Control.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"
#include "view/zaDiveDizu.View.Core.DocumentServer.h"
