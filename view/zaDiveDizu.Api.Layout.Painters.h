#pragma once

// The layout API, one header per topic.
#include "view/zaDiveDizu.Api.Layout.Painters.Document.h"
#include "view/zaDiveDizu.Api.Layout.Painters.Elements.h"
#include "view/zaDiveDizu.Api.Layout.Painters.Visitors.h"
#include "view/zaDiveDizu.Api.Layout.Painters.PagePainter.h"
