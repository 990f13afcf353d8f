/*
 * Forwards the adapters' questions to the run or content each one holds, and works out how far a
 * turned rectangle passes its unturned sides. TdxEffectExtent works in two steps: Create stores
 * the inputs, and Calculate fills in the results from them.
 */
#include "formats/docx/zaDiveDizu.Export.OpenXml.DrawingML.h"

#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "foundation/zaDiveDizu.Utils.Rounding.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

// ---- the adapters ----

TdxSize TdxInlineDrawingObject::GetActualSize() const { return FRun->GetActualSize(); }
bool TdxInlineDrawingObject::GetLockAspectRatio() const { return FRun->GetLockAspectRatio(); }
TdxAlphaColor TdxInlineDrawingObject::GetFillColor() const { return FRun->GetFillColor(); }

std::u16string TdxFloatingObjectDrawingObject::GetName() const { return FRun->Name(); }
TdxFloatingObjectProperties& TdxFloatingObjectDrawingObject::Properties() const {
  return FRun->GetFloatingObjectProperties();
}
TdxShape& TdxFloatingObjectDrawingObject::Shape() const { return FRun->GetShape(); }

TdxOfficeImageReference& TdxFloatingObjectDrawingObjectContent::GetImage() const { return FContent->Image(); }

// ---- the effect extent ----

TdxEffectExtent TdxEffectExtent::Create(int32_t AWidth, int32_t AHeight, int32_t ARotation,
                                        const IdxDocumentModelUnitConverter& AUnitConverter) {
  TdxEffectExtent result;
  result.FWidth = AWidth;
  result.FHeight = AHeight;
  result.FRotation = ARotation;
  result.FUnitConverter = &AUnitConverter;
  return result;
}

void TdxEffectExtent::Calculate() {
  const int32_t degrees = FUnitConverter->ModelUnitsToDegree(FRotation);
  const float angle = static_cast<float>(degrees) * std::numbers::pi_v<float> / 180.0f;
  const double sinA = std::sin(static_cast<double>(angle));
  const double cosA = std::cos(static_cast<double>(angle));
  const double hw = FWidth / 2;
  const double hh = FHeight / 2;
  // a is the turned corner (hw, hh) and b the turned corner (hw, -hh). The other two are their
  // mirror images through the centre, so two corners are enough.
  const int64_t ax = TdxRounding::Trunc<int64_t>(hw * cosA - hh * sinA);
  const int64_t ay = TdxRounding::Trunc<int64_t>(hw * sinA + hh * cosA);
  const int64_t bx = TdxRounding::Trunc<int64_t>(hw * cosA + hh * sinA);
  const int64_t by = TdxRounding::Trunc<int64_t>(hw * sinA - hh * cosA);
  const auto reach = [](int64_t ACorner, double AHalf) {
    return TdxRounding::Trunc(std::abs(static_cast<double>(std::llabs(ACorner)) - std::abs(AHalf)));
  };
  // The corner that lies further sideways gives the horizontal reach and the other one the
  // vertical. With 200 by 100 at 30 degrees, a is (61, 93) and b is (111, 6), so the results are
  // 111 - 100 = 11 and 93 - 50 = 43.
  if (std::llabs(ax) > std::llabs(bx)) {
    FHorizontal = reach(ax, hw);
    FVertical = reach(by, hh);
  } else {
    FHorizontal = reach(bx, hw);
    FVertical = reach(ay, hh);
  }
  // The remainder is 0 for 90 and 270, and for negative turns such as -90 too.
  if ((degrees - 90) % 180 == 0) FHorizontal = 0;
}
