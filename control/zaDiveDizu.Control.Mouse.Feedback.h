#pragma once

// What a mouse gesture draws while it lasts, on the window that shows the document. The
// engine's states ask for it; the window implements it over its painter's overlay and
// deferred drawings. Without a window the controller has none and nothing is drawn.

#include "platform/Platform.Geometry.h"

#include <cstdint>
#include <functional>

class TdxGraphics;
class TdxPageViewInfo;

class IdxMouseFeedbackPainter {
public:
  virtual ~IdxMouseFeedbackPainter() = default;
  // A line across the page at a layout coordinate; the same line again takes it away.
  virtual void DrawReversibleHorizontalLine(int32_t AY, TdxPageViewInfo& APageViewInfo) = 0;
  virtual void DrawReversibleVerticalLine(int32_t AX, TdxPageViewInfo& APageViewInfo) = 0;
  // A frame in page layout units, in place of the last feedback, in every paint until Invalidate.
  virtual void ShowFrame(const TdxRect& ABounds, TdxPageViewInfo& APageViewInfo) = 0;
  // A drawing at the page, in its layout units, in place of the last feedback, in every
  // paint until Invalidate.
  virtual void ShowDrawing(TdxPageViewInfo& APageViewInfo, std::function<void(TdxGraphics&)> ADraw) = 0;
  // Takes the frame or drawing away and repaints.
  virtual void Invalidate() = 0;
};
