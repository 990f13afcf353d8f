// Apart from the model headers: their graphics names clash with the transform's.
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayoutExporter.h"
#include "platform/Platform.Graphics.h"
#include "view/zaDiveDizu.View.Core.View.h"

namespace {

// The point taken back through the object's rotation lies in its bounds.
bool HoldsPoint(const TdxFloatingObjectBox& ABox, const TdxPoint& APoint) {
  TdxPointF point{static_cast<float>(APoint.X), static_cast<float>(APoint.Y)};
  // An object without a backward transform is tested with the point as it is; otherwise the point
  // is moved back first, so that it can be compared with the unrotated bounds.
  if (const std::shared_ptr<TdxMatrix> transform = ABox.CreateBackwardTransformUnsafe()) point = transform->Map(point);
  const TdxRect& bounds = ABox.Bounds();
  // The right and bottom edges lie outside: with Left 100 and Right 200, X 100 hits and X 200
  // misses.
  return bounds.Left <= point.X && point.X < bounds.Right && bounds.Top <= point.Y && point.Y < bounds.Bottom;
}

}  // namespace

TdxFloatingObjectBox* TzaDiveDizuView::CalculateFloatingObjectHitTest(const TdxPage& APage, const TdxPoint& APoint,
                                                                      const TdxFloatingObjectPredicate& APredicate) const {
  const auto accepts = [&](TdxFloatingObjectBox* ABox) { return HoldsPoint(*ABox, APoint) && APredicate(*ABox); };
  const std::vector<TdxFloatingObjectBox*> sorted = GetSortedNonBackgroundFloatingObjects(APage);
  // Walked from the end, so where objects overlap the one last in the sorted list wins.
  for (auto box = sorted.rbegin(); box != sorted.rend(); ++box)
    if (accepts(*box)) return *box;
  // Background objects count only when no other object accepted the point, and the list may be
  // null.
  if (const TdxFloatingObjectBoxList* background = APage.GetInnerBackgroundFloatingObjects())
    for (int32_t i = background->GetCount() - 1; i >= 0; --i)
      if (accepts(background->GetItem(i))) return background->GetItem(i);
  return nullptr;
}
