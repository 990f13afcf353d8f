#pragma once

// The view core, one header per topic.
#include "view/zaDiveDizu.View.Core.BackgroundFormatter.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"
#include "view/zaDiveDizu.View.Core.Commands.h"
#include "view/zaDiveDizu.View.Core.Control.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"
#include "view/zaDiveDizu.View.Core.DocumentServer.h"
#include "view/zaDiveDizu.View.Core.PageViewInfo.h"
#include "view/zaDiveDizu.View.Core.PageViewInfoGenerator.h"
#include "view/zaDiveDizu.View.Core.ScrollBarAdapter.h"
#include "view/zaDiveDizu.View.Core.ScrollController.h"
#include "view/zaDiveDizu.View.Core.SelectionLayout.h"
#include "view/zaDiveDizu.View.Core.SpellCheckerController.h"
#include "view/zaDiveDizu.View.Core.View.h"
#include "view/zaDiveDizu.View.Core.ViewPainter.h"
