#pragma once

#include "view/zaDiveDizu.View.Core.ControlOptions.h"
