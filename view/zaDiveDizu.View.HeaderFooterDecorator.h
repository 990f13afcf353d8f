#pragma once

// While a header or footer is edited, every page shows where its header ends and its
// footer begins: a dashed line across the page with a tab naming the story, and a
// second tab at the other end when the story is linked to the previous section.

#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "platform/Platform.Canvas.h"
#include "platform/Platform.Geometry.h"
#include "view/zaDiveDizu.View.Core.ViewPainter.h"

#include <cstdint>
#include <string>
#include <vector>

class IzaDiveDizuControl;
class TdxPage;
class TdxPageArea;
class TdxPageViewInfo;
class TdxPageViewInfoCollection;
class TdxPainter;
class TdxPrintLayoutView;
class TdxSectionHeaderFooterBase;

// Supplies the decorations' offsets (pixels beyond the page's left and right edges) and colours.
class IdxHeaderFooterDecoratorPainterOwner {
public:
  virtual ~IdxHeaderFooterDecoratorPainterOwner() = default;
  virtual int32_t GetLeftHeaderFooterLineOffset() const = 0;
  virtual int32_t GetRightHeaderFooterLineOffset() const = 0;
  virtual TdxAlphaColor GetHeaderFooterLineColor() const = 0;
  virtual TdxAlphaColor GetHeaderFooterMarkBackColor() const = 0;
  virtual TdxAlphaColor GetHeaderFooterMarkTextColor() const = 0;
};

class TdxHeaderFooterDecoratorPainter : public IdxDecoratorPainter {
public:
  TdxHeaderFooterDecoratorPainter(TdxPrintLayoutView& AView, IdxHeaderFooterDecoratorPainterOwner& AOwner);

  // In device pixels of the control; nothing while the body is edited.
  void DrawDecorators(TdxPainter& APainter, TdxPageViewInfoCollection& AViewInfos) override;
  IzaDiveDizuControl& GetDiveDizuControl() const;

  // The story's caption, with the number of the page's section when there are several.
  std::u16string GetCaption(const TdxSectionHeaderFooterBase& AContentType, const TdxPage& APage) const;
  int32_t RoundedRectangleRadius() const { return FRoundedRectangleRadius; }
  const TdxGPFont& HeaderFooterMarkFont() const { return FHeaderFooterMarkFont; }
  // The tab outlines around a caption's rectangle: open at the top below a header's
  // line, open at the bottom above a footer's; the corners away from the line rounded.
  std::vector<TdxPointF> CreateHeaderCaptionBackgroundPath(const TdxRect& ABounds) const;
  std::vector<TdxPointF> CreateFooterCaptionBackgroundPath(const TdxRect& ABounds) const;

private:
  enum class TFrameKind : uint8_t { Header, Footer };

  void DrawPageDecorators(TdxPage& APage, TdxPainter& APainter);
  void DrawFrame(TdxPage& APage, const TdxPageArea& AArea, TFrameKind AKind, TdxPainter& APainter);
  // The line's pixel rectangle, one pixel high.
  TdxRect DrawHeaderFooterLine(TdxPainter& APainter, const TdxRect& ABounds);
  // A caption tab at the line's left (or, for the link caption, its right) end.
  void DrawCaption(const std::u16string& AText, const TdxRect& ALine, bool AAtRightEnd, TFrameKind AKind,
                   TdxPainter& APainter);
  TdxRect CalculateCaptionBaseBounds(const TdxRect& ALine, const TdxSize& ASize, bool AAtRightEnd,
                                     TFrameKind AKind) const;
  void DrawHeaderFooterCaptionBackground(const std::vector<TdxPointF>& APath, TdxPainter& APainter);
  void DrawCaptionText(const std::u16string& AText, const TdxRect& ABounds, int32_t AOffset, TdxPainter& APainter);
  static bool IsLinkedToPrevious(const TdxSectionHeaderFooterBase& AContentType, const TdxPageArea& AArea);

  TdxPageViewInfo* FCurrentPageInfo = nullptr;
  TdxGPPen FHeaderFooterLinePen;
  TdxGPFont FHeaderFooterMarkFont;
  int32_t FRoundedRectangleRadius = 6;
  TdxPrintLayoutView& FView;
  IdxHeaderFooterDecoratorPainterOwner& FOwner;
};
