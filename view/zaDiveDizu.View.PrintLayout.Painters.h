#pragma once

// The print layout view's painters: paper outlined in black on the dark surround, and
// the header and footer decorations while a header or footer is edited. Only the plain
// look is drawn; the look-and-feel skins are not.

#include "view/zaDiveDizu.View.Core.ViewPainter.h"
#include "view/zaDiveDizu.View.HeaderFooterDecorator.h"

#include <memory>

class TdxPrintLayoutView;

// The plain look's header and footer marks.
struct TdxHeaderFooterMarkColors {
  static constexpr TdxAlphaColor Line = 0xFF4A7EBB;
  static constexpr TdxAlphaColor MarkBack = 0xFFC6D9F0;
  static constexpr TdxAlphaColor MarkText = 0xFF1F3864;
};

class TdxPrintLayoutViewPainter : public TzaDiveDizuViewPainter, public IdxHeaderFooterDecoratorPainterOwner {
public:
  explicit TdxPrintLayoutViewPainter(TdxPrintLayoutView& AView);
  ~TdxPrintLayoutViewPainter() override;

  int32_t GetLeftHeaderFooterLineOffset() const override { return 2; }
  int32_t GetRightHeaderFooterLineOffset() const override { return 2; }
  TdxAlphaColor GetHeaderFooterLineColor() const override { return TdxHeaderFooterMarkColors::Line; }
  TdxAlphaColor GetHeaderFooterMarkBackColor() const override { return TdxHeaderFooterMarkColors::MarkBack; }
  TdxAlphaColor GetHeaderFooterMarkTextColor() const override { return TdxHeaderFooterMarkColors::MarkText; }
  TdxAlphaColor GetActualPageBackColor() const;

protected:
  // The page colour, outlined by a one-unit black line.
  void DrawEmptyPage(TdxGraphics& AGraphics, TdxPageViewInfo& APageViewInfo) override;

private:
  TdxHeaderFooterDecoratorPainter FHeaderFooterDecoratorPainter;
};

class TdxPrintLayoutViewBackgroundPainter : public TzaDiveDizuViewBackgroundPainter {
public:
  using TzaDiveDizuViewBackgroundPainter::TzaDiveDizuViewBackgroundPainter;
};
