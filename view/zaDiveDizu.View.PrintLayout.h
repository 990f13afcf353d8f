#pragma once

// The print layout view's unit.

#include "view/zaDiveDizu.View.PrintLayout.Formatting.h"
#include "view/zaDiveDizu.View.PrintLayout.HeaderFooter.h"
#include "view/zaDiveDizu.View.PrintLayout.View.h"
#include "view/zaDiveDizu.View.PrintLayout.Painters.h"
#include "view/zaDiveDizu.View.HeaderFooterDecorator.h"
