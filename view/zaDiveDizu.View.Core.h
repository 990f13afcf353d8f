#pragma once

// The view core, one header per topic.
#include "view/zaDiveDizu.View.Core.PageViewInfo.h"
#include "view/zaDiveDizu.View.Core.PageViewInfoGenerator.h"
