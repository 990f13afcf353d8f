#pragma once

#include "platform/Platform.Canvas.h"
#include "platform/Platform.Metafile.h"

// Plays a metafile's drawing records into ADest (world coordinates of the
// canvas), clipped to it. Drawn: the mapping records (mapping mode, window and
// viewport, world transform), saving and restoring the state, pens, brushes and
// fonts (created, selected, deleted, stock objects), lines, polylines, polygons
// and poly-polygons, rectangles (rounded ones square), ellipses, text output and
// device-independent bitmaps. Everything else (regions, paths, palettes, raster
// operations other than copying, pattern and hatched brushes as patterns, Béziers)
// is skipped, hatched brushes fill solid.
void PlayMetafile(const TdxMetafile& AMetafile, TdxGPCanvas& ACanvas, const TdxRectF& ADest);

// The metafile drawn into a transparent bitmap of ASize pixels, scaled down in
// proportion to at most MaxDrawnPixels; needs the registered canvas factory.
TdxBitmap RenderMetafile(const TdxMetafile& AMetafile, const TdxSize& ASize);
