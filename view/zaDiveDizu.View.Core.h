#pragma once

// The views' core: each topic in a header of its own.

#include "view/zaDiveDizu.View.Core.BackgroundFormatter.h"
#include "view/zaDiveDizu.View.Core.SpellCheckerController.h"
