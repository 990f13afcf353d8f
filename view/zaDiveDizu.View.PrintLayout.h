#pragma once

// The print layout view's unit.

#include "view/zaDiveDizu.View.PrintLayout.Formatting.h"
#include "view/zaDiveDizu.View.PrintLayout.HeaderFooter.h"
