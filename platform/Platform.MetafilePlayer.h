#pragma once

#include "platform/Platform.Canvas.h"
#include "platform/Platform.Metafile.h"

// Plays a metafile's drawing records into ADest (world coordinates of the
// canvas), clipped to it. Drawn: the mapping records (mapping mode, window and
// viewport, world transform), saving and restoring the state, clip rectangles,
// pens, brushes and fonts (created, selected, deleted, stock objects), lines,
// polylines, polygons and poly-polygons, Béziers, paths (filled, stroked or
// both), rectangles (rounded ones square), ellipses, text output (at the width
// its advances give it, clipped or on its filled rectangle when it says so;
// glyph numbers are not drawn), device-independent bitmaps copied, stretched or
// blended with their alpha, and block transfers that fill with the brush, black
// or white. Everything else (regions, paths as the clip, palettes, raster
// operations that combine with what is drawn, pattern and hatched brushes as
// patterns) is skipped, hatched brushes fill solid.
void PlayMetafile(const TdxMetafile& AMetafile, TdxGPCanvas& ACanvas, const TdxRectF& ADest);

// The metafile drawn into a transparent bitmap of ASize pixels, scaled down in
// proportion to at most MaxDrawnPixels; needs the registered canvas factory.
TdxBitmap RenderMetafile(const TdxMetafile& AMetafile, const TdxSize& ASize);
