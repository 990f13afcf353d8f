#pragma once

// Painting the selection: translucent rectangles over selected text, and for a
// selected picture, floating object or text box its frame, the eight resize handles,
// the rotation handle and the anchor mark. The handles' cursors come with them.

#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "foundation/zaDiveDizu.Utils.Graphics.h"
#include "layout/zaDiveDizu.LayoutEngine.SelectionLayout.h"
#include "platform/Platform.Cursor.h"

#include <memory>

// Drawing of handles shared by the editor's selection painters; the concrete painters
// say how the selection's own rectangles and lines are drawn.
class TdxOfficeSelectionPainter {
public:
  static constexpr TdxAlphaColor HotZoneGradientColor = 0xFFCAEAED;
  static constexpr TdxAlphaColor HotZoneRotationGradientColor = 0xFF88E43A;
  static constexpr TdxAlphaColor HotZoneBorderColor = 0xFF808080;
  static constexpr TdxAlphaColor ShapeBorderColor = 0xFF5A93D3;
  static constexpr int32_t ShapeBorderWidth = 1;

  // The graphics stays the caller's.
  explicit TdxOfficeSelectionPainter(TdxGraphics& AGraphics) : FGraphics(AGraphics) {}
  virtual ~TdxOfficeSelectionPainter();
  TdxOfficeSelectionPainter(const TdxOfficeSelectionPainter&) = delete;
  TdxOfficeSelectionPainter& operator=(const TdxOfficeSelectionPainter&) = delete;

  // Filled with the colour's gradient and outlined, at high quality.
  virtual void DrawRectangularHotZone(const TdxRect& ABounds, TdxAlphaColor AColor);
  virtual void DrawEllipticHotZone(const TdxRect& ABounds, TdxAlphaColor AColor);
  // From AColor at the top to white at the bottom, brightest in the middle.
  virtual std::unique_ptr<TdxGPBrush> CreateFillBrush(const TdxRect& ABounds, TdxAlphaColor AColor);
  virtual void FillRectangle(const TdxRect& ABounds) = 0;
  virtual void DrawRectangle(const TdxRect& ABounds) = 0;
  virtual void DrawLine(const TdxPoint& AFrom, const TdxPoint& ATo) = 0;

  TdxGraphics& Graphics() const { return FGraphics; }

protected:
  // Turns what follows about ACenter; nothing is pushed for a whole turn. Pop only after true.
  bool TryPushRotationTransform(const TdxPoint& ACenter, float AAngleInDegrees);
  void PopTransform();

private:
  enum class TShape : uint8_t { Rectangle, Ellipse };
  void DrawHotZoneShape(const TdxRect& ABounds, TdxAlphaColor AColor, TShape AShape);

  TdxGraphics& FGraphics;
  std::vector<TdxMatrix> FTransformsStack;
};

// The selection painter the view's painter hands each selection item of a page.
class TzaDiveDizuSelectionPainter : public TdxOfficeSelectionPainter,
                                    public IdxSelectionPainter,
                                    public IdxHotZoneVisitor {
public:
  // Text selection: translucent blue.
  static constexpr TdxAlphaColor SelectionColor = 0x7F5097E3;

  using TdxOfficeSelectionPainter::TdxOfficeSelectionPainter;

  virtual void DrawHotZone(TdxHotZone& AHotZone) { AHotZone.AcceptCore(*this); }
  void Draw(TdxRowSelectionLayoutBase& ARowSelection) override;
  void Draw(TdxRectangularObjectSelectionLayout& AObjectSelection) override;
  void Draw(TdxFloatingObjectAnchorSelectionLayout& AAnchorSelection) override;

  void Visit(TdxRectangularObjectRotationHotZone& AHotZone) override;
  void Visit(TdxRectangularObjectResizeHotZoneBase& AHotZone) override;

  // The grey anchor glyph ("DXRECANCHOR"), made once.
  static TdxSmartImage& AnchorImage();
};

// ---- hot zone cursors ----

// The rotation of a floating object's box in degrees; 0 for other boxes.
float GetBoxEffectiveRotationAngle(const TdxBox& ABox);
// The handle's cursor, turned with its object.
TCursor GetHotZoneCursor(TdxHotZone& AHotZone);
// ADefault's direction less the object's rotation, as the nearest sizing cursor;
// cursors without a direction stay.
TCursor CalculateRotatedCursor(TCursor ADefault, float AObjectRotationInDegrees);
