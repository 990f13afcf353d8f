#pragma once

// The layout walk inside a drawing rectangle: every layout rectangle is moved by the
// rectangle's top-left corner, boxes outside it are skipped, the highlights of all rows
// of a column lie under the text of all of them, and character lines go through a
// horizontal line painter the descendant supplies.

#include "layout/zaDiveDizu.LayoutEngine.DocumentLayoutExporter.h"
#include "model/zaDiveDizu.DocumentModel.CharacterFormatting.h"
#include "model/zaDiveDizu.DocumentModel.PatternLine.h"
#include "model/zaDiveDizu.DocumentModel.TabFormatting.h"
#include "view/zaDiveDizu.View.PatternLinePainters.h"

#include <memory>
#include <string>
#include <vector>

class TdxTextColors;

class TdxBoundedDocumentLayoutExporter : public TdxDocumentLayoutExporter, public IdxCharacterLinePainter {
public:
  // The line painting support (a graphics exporter's painter) stays the caller's.
  TdxBoundedDocumentLayoutExporter(TdxCustomDocumentModel* ADocumentModel, const TdxRect& ABounds,
                                   IdxPatternLinePaintingSupport& ALinePaintingSupport, TdxTextColors* ATextColors);
  ~TdxBoundedDocumentLayoutExporter() override;

  const TdxRect& Bounds() const { return FBounds; }
  // Rows outside the visible bounds may be skipped by painters; empty unless a view sets it.
  const TdxRect& VisibleBounds() const { return FVisibleBounds; }
  void SetVisibleBounds(const TdxRect& AValue) { FVisibleBounds = AValue; }
  TdxTextColors* TextColors() const { return FTextColors; }
  IdxPatternLinePaintingSupport& LinePaintingSupport() const { return FLinePaintingSupport; }

  TdxPoint GetOffset() const { return {FBounds.Left, FBounds.Top}; }
  TdxRect GetDrawingBounds(const TdxRect& ABounds) const override;
  // Empty boxes never; rotated content always; others when they meet the bounds.
  bool IsValidBounds(const TdxRect& ABoxBounds) const override;

  // The leader character repeated the box's leader count of times; empty without a leader.
  static std::u16string GetTabLeaderText(const TdxTabSpaceBox& ABox);
  int32_t GetTabLeaderCharacterWidth(const TdxTabSpaceBox& ABox) const;
  static TzaDiveDizuUnderlineType GetTabLeaderUnderlineType(TzaDiveDizuTabLeaderType ALeaderType);
  static bool ShouldCenterTabLeaderLineVertically(TzaDiveDizuTabLeaderType ALeaderType);

  // Each underline and strikeout kind is drawn by the horizontal line painter.
#define ZADIVEDIZU_FORWARD_LINE(ADraw, AKind)                                                       \
  void ADraw(const AKind& ALine, const TdxRectF& ABounds, TdxAlphaColor AColor) override {           \
    HorizontalLinePainter().ADraw(ALine, ABounds, AColor);                                           \
  }
  ZADIVEDIZU_FORWARD_LINE(DrawUnderline, TdxUnderlineSingle)
  ZADIVEDIZU_FORWARD_LINE(DrawUnderline, TdxUnderlineDotted)
  ZADIVEDIZU_FORWARD_LINE(DrawUnderline, TdxUnderlineDashed)
  ZADIVEDIZU_FORWARD_LINE(DrawUnderline, TdxUnderlineDashSmallGap)
  ZADIVEDIZU_FORWARD_LINE(DrawUnderline, TdxUnderlineDashDotted)
  ZADIVEDIZU_FORWARD_LINE(DrawUnderline, TdxUnderlineDashDotDotted)
  ZADIVEDIZU_FORWARD_LINE(DrawUnderline, TdxUnderlineDouble)
  ZADIVEDIZU_FORWARD_LINE(DrawUnderline, TdxUnderlineHeavyWave)
  ZADIVEDIZU_FORWARD_LINE(DrawUnderline, TdxUnderlineLongDashed)
  ZADIVEDIZU_FORWARD_LINE(DrawUnderline, TdxUnderlineThickSingle)
  ZADIVEDIZU_FORWARD_LINE(DrawUnderline, TdxUnderlineThickDotted)
  ZADIVEDIZU_FORWARD_LINE(DrawUnderline, TdxUnderlineThickDashed)
  ZADIVEDIZU_FORWARD_LINE(DrawUnderline, TdxUnderlineThickDashDotted)
  ZADIVEDIZU_FORWARD_LINE(DrawUnderline, TdxUnderlineThickDashDotDotted)
  ZADIVEDIZU_FORWARD_LINE(DrawUnderline, TdxUnderlineThickLongDashed)
  ZADIVEDIZU_FORWARD_LINE(DrawUnderline, TdxUnderlineDoubleWave)
  ZADIVEDIZU_FORWARD_LINE(DrawUnderline, TdxUnderlineWave)
  ZADIVEDIZU_FORWARD_LINE(DrawStrikeout, TdxStrikeoutSingle)
  ZADIVEDIZU_FORWARD_LINE(DrawStrikeout, TdxStrikeoutDouble)
#undef ZADIVEDIZU_FORWARD_LINE
  // A dash pattern along ABounds with the horizontal painter.
  void DrawPatternLine(const TdxRectF& ABounds, TdxAlphaColor AColor, const std::vector<float>& APattern) {
    HorizontalLinePainter().DrawPatternLine(ABounds, AColor, APattern);
  }

protected:
  // The painters of horizontal lines (character lines) and vertical ones (table
  // borders), made on first use.
  virtual std::unique_ptr<TzaDiveDizuPatternLinePainter> CreateHorizontalLinePainter() = 0;
  virtual std::unique_ptr<TzaDiveDizuPatternLinePainter> CreateVerticalLinePainter() = 0;
  TzaDiveDizuPatternLinePainter& HorizontalLinePainter();
  TzaDiveDizuPatternLinePainter& VerticalLinePainter();
  // Whether the painter draws under a rotation; then bounds cannot be judged unrotated.
  virtual bool HasRotationTransform() const { return false; }

  // A first pass lays down the backgrounds of every row, then the rows follow.
  void ExportRows(TdxColumn& AColumn) override;
  // Rows with highlight areas; comments carry no content in this program.
  virtual bool ShouldExportRowBackground(TdxRow& ARow) const;
  virtual void ExportBackground(TdxRow& ARow);

private:
  TdxRect FBounds;
  TdxRect FVisibleBounds;
  IdxPatternLinePaintingSupport& FLinePaintingSupport;
  TdxTextColors* FTextColors;
  std::unique_ptr<TzaDiveDizuPatternLinePainter> FHorizontalLinePainter;
  std::unique_ptr<TzaDiveDizuPatternLinePainter> FVerticalLinePainter;
};
