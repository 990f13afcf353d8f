/*
 * Builds the matrix that turns points back around a floating object's centre.
 */
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"

#include "platform/Platform.Graphics.h"

#include <cmath>

std::shared_ptr<TdxMatrix> TdxFloatingObjectBox::CreateBackwardTransformUnsafe() const {
  // Whole turns such as 0, 360 or -720 degrees leave no remainder and give null.
  if (std::fmod(FRotationAngle, 360.0f) == 0) return nullptr;
  const float cx = FActualSizeBounds.Left + FActualSizeBounds.Width() / 2.0f;
  const float cy = FActualSizeBounds.Top + FActualSizeBounds.Height() / 2.0f;
  return std::make_shared<TdxMatrix>(
      TdxMatrix::Translation(-cx, -cy).Then(TdxMatrix::Rotation(-FRotationAngle)).Then(TdxMatrix::Translation(cx, cy)));
}
