/*
 * Turns drawing calls into bytes appended to one string, so that two paints are compared by
 * comparing two strings. A call begins with a letter for its kind, followed by its arguments in a
 * fixed order; the calls that draw put the transform and the clip in between. Lists and texts
 * carry their length and optional parts a presence flag, which keeps different arguments from
 * running together into equal bytes. The specializations of Add take compound values apart until
 * the generic template can copy plain numbers and enums. The string is only appended to, so a
 * recorder covers everything drawn since it was built.
 */
#include "control/ui/zaDiveDizu.Control.DrawingRecorder.h"

#include "platform/Platform.Image.h"

#include <type_traits>

// Field by field: padding bytes would make equal calls differ.
template <class T>
void TdxDrawingRecorder::Add(const T& AValue) {
  static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>);
  // Bytes are recorded, not values: 0.0f and -0.0f compare equal but leave different records,
  // which leads to a needless repaint and not to a missed one.
  Add(&AValue, sizeof(T));
}

// The specializations have to stand before the first code that would instantiate Add for their
// type, so a new one belongs up here with the others.
template <>
void TdxDrawingRecorder::Add(const TdxPointF& APoint) {
  Add(APoint.X);
  Add(APoint.Y);
}

template <>
void TdxDrawingRecorder::Add(const TdxRectF& ARect) {
  Add(ARect.Left);
  Add(ARect.Top);
  Add(ARect.Right);
  Add(ARect.Bottom);
}

template <>
void TdxDrawingRecorder::Add(const std::u16string& AText) {
  // Without the length the texts "ab", "c" and "a", "bc" written in a row would leave the same
  // bytes.
  Add(AText.size());
  Add(AText.data(), AText.size() * sizeof(char16_t));
}

template <>
void TdxDrawingRecorder::Add(const std::string& AText) {
  Add(AText.size());
  Add(AText.data(), AText.size());
}

template <class T>
void TdxDrawingRecorder::AddAll(const std::vector<T>& AValues) {
  Add(AValues.size());
  for (const T& value : AValues) Add(value);
}

void TdxDrawingRecorder::Begin(char ACall, const TdxMatrix& ATransform, const TdxRegion& AClip) {
  Add(ACall);
  for (const float value : {ATransform.M11, ATransform.M12, ATransform.M21, ATransform.M22, ATransform.DX, ATransform.DY})
    Add(value);
  // The flag keeps an infinite clip apart from a finite one, whatever rectangles the two list.
  Add(AClip.IsInfinite());
  AddAll(AClip.Rects());
}

void TdxDrawingRecorder::Add(const TdxPenData& APen) {
  Add(APen.Color);
  Add(APen.Width);
  Add(APen.Alignment);
  Add(APen.DashStyle);
  AddAll(APen.DashPattern);
}

void TdxDrawingRecorder::Add(const TdxBrushData& ABrush) {
  Add(ABrush.Kind);
  Add(ABrush.Color);
  Add(ABrush.EndColor);
  Add(ABrush.Bounds);
  Add(ABrush.Mode);
  Add(ABrush.SigmaBell.has_value());
  if (ABrush.SigmaBell) Add(*ABrush.SigmaBell);
  // The texture goes in by content, not by address, so equal textures in different objects match
  // and one changed in place does not.
  Add(ABrush.Texture != nullptr);
  if (ABrush.Texture) Add(*ABrush.Texture);
}

void TdxDrawingRecorder::Add(const TdxBitmap& ABitmap) {
  Add(ABitmap.Width);
  Add(ABitmap.Height);
  // Every pixel value is copied at four bytes each: 10000 values lengthen the record by 40000
  // bytes.
  Add(ABitmap.Pixels.data(), ABitmap.Pixels.size() * sizeof(uint32_t));
}

void TdxDrawingRecorder::DrawLines(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxPenData& APen,
                                   const std::vector<TdxPointF>& APoints, bool AClosed) {
  Begin('l', ATransform, AClip);
  Add(APen);
  AddAll(APoints);
  Add(AClosed);
}

void TdxDrawingRecorder::FillPolygons(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxBrushData& ABrush,
                                      const std::vector<std::vector<TdxPointF>>& APolygons, TdxFillMode AFillMode) {
  Begin('p', ATransform, AClip);
  Add(ABrush);
  // With the outer count and a count for each polygon, two triangles (2, 3, 3) differ from one
  // hexagon (1, 6) over the same points.
  Add(APolygons.size());
  for (const std::vector<TdxPointF>& polygon : APolygons) AddAll(polygon);
  Add(AFillMode);
}

void TdxDrawingRecorder::DrawEllipse(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxPenData* APen,
                                     const TdxBrushData* ABrush, const TdxRectF& ABounds) {
  Begin('e', ATransform, AClip);
  Add(APen != nullptr);
  if (APen) Add(*APen);
  Add(ABrush != nullptr);
  if (ABrush) Add(*ABrush);
  Add(ABounds);
}

void TdxDrawingRecorder::DrawBitmap(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxBitmap& ABitmap,
                                    const TdxRectF& ADest, const TdxRectF& ASource, float AOpacity) {
  Begin('b', ATransform, AClip);
  Add(ABitmap);
  Add(ADest);
  Add(ASource);
  Add(AOpacity);
}

void TdxDrawingRecorder::DrawString(const TdxMatrix& ATransform, const TdxRegion& AClip, const std::u16string& AText,
                                    const TdxFontData& AFont, const TdxBrushData& ABrush, const TdxRectF& ALayout,
                                    const TdxStringFormatData& AFormat) {
  Begin('s', ATransform, AClip);
  Add(AText);
  Add(AFont.FamilyName);
  Add(AFont.Size);
  Add(AFont.Style);
  Add(ABrush);
  Add(ALayout);
  Add(AFormat.Alignment);
  Add(AFormat.LineAlignment);
  Add(AFormat.NoWrap);
}

void TdxDrawingRecorder::SetRenderModes(const TdxRenderModes& AModes) {
  // Begin is left out because no transform or clip comes with the modes. The drawing calls do not
  // repeat the modes, so the place of this entry tells which calls it affects.
  Add('m');
  Add(AModes.Smoothing);
  Add(AModes.PixelOffset);
  Add(AModes.RasterOperation);
}

void TdxDrawingRecorder::DrawGlyphRun(const TdxMatrix& ATransform, const TdxRegion& AClip,
                                      const TdxGlyphRunData& ARun) {
  Begin('g', ATransform, AClip);
  Add(ARun.FontFile);
  Add(ARun.Size);
  Add(ARun.Color);
  Add(ARun.Origin);
  AddAll(ARun.Glyphs);
  AddAll(ARun.Advances);
}
