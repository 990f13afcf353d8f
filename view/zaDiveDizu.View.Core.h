#pragma once

#include "view/zaDiveDizu.View.Core.ControlOptions.h"
#include "view/zaDiveDizu.View.Core.DocumentServer.h"
