#pragma once

// Printing: the report bricks and the exporter that builds them from a laid-out document.

#include "view/vuZEZaviRidiRuzadudAra.Bricks.h"
#include "view/vuZEZaviRidiRuzadudAra.DocumentExporter.h"
#include "view/vuZEZaviRidiRuzadudAra.Link.h"
