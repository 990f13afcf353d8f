#pragma once

// The views' core: command bases, the control contracts and the view topics.
#include "view/zaDiveDizu.View.Core.Commands.h"
#include "view/zaDiveDizu.View.Core.Control.h"
