// The painters on the Qt canvas at 96 DPI in document layout units (300 per inch).
#include "view/zaDiveDizu.Platform.Win.Painter.h"

#include "foundation/dxFontHelpers.h"
#include "foundation/zaDiveDizu.Utils.BoxMeasurer.h"
#include "platform/Platform.Unicode.h"
#include "platform/qt/Qt.Canvas.h"
#include "view/ui/WidgetTestApplication.h"
#include "view/zaDiveDizu.View.PatternLinePainters.h"
#include "view/zaDiveDizu.View.TableBorderPainters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <utility>

namespace {

constexpr uint32_t Black = 0xFF000000, White = 0xFFFFFFFF;

class TPainterPixels : public ::testing::Test {
protected:
  TPainterPixels() : Converter(TdxDocumentLayoutUnitConverter::CreateConverter(TdxDocumentLayoutUnit::Document, 96)) {
    velmo::test::WidgetTestApplication();
    InstallQtCanvas();
  }
  ~TPainterPixels() override { SetCanvasFactory(nullptr); }

  // A white page APixels square painted in layout units.
  TdxBitmap Paint(int32_t APixels, const std::function<void(TdxPainter&)>& ADraw) {
    TdxBitmap bitmap = TdxBitmap::Create(APixels, APixels, White);
    {
      TdxGraphics graphics(std::shared_ptr<IdxCanvasDevice>(GetCanvasFactory().CreateBitmapDevice(bitmap)));
      const TdxGraphicsToLayoutUnitsModifier modifier(graphics, *Converter);
      TzaDiveDizuGdiPainter painter(graphics, Cache, *Converter);
      ADraw(painter);
    }
    return bitmap;
  }
  static float Units(float APixels) { return APixels * 300 / 96; }
  static std::set<int32_t> InkRows(const TdxBitmap& ABitmap, int32_t AX) {
    std::set<int32_t> rows;
    for (int32_t y = 0; y < ABitmap.Height; ++y)
      if (ABitmap.Pixel(AX, y) != White) rows.insert(y);
    return rows;
  }
  static std::set<int32_t> InkColumns(const TdxBitmap& ABitmap, int32_t AY) {
    std::set<int32_t> columns;
    for (int32_t x = 0; x < ABitmap.Width; ++x)
      if (ABitmap.Pixel(x, AY) != White) columns.insert(x);
    return columns;
  }

  std::unique_ptr<TdxDocumentLayoutUnitConverter> Converter;
  TdxTextViewInfoCache Cache;
};

TEST_F(TPainterPixels, ADoubleUnderlineFourPixelsHighIsTwoSolidPixelRows) {
  const TdxBitmap bitmap = Paint(40, [&](TdxPainter& APainter) {
    // The band's layout rows are whole pixels here: 4 pixels high from pixel row 10.
    TzaDiveDizuHorizontalPatternLinePainter painter(APainter, *Converter);
    TdxUnderlineDouble().Draw(painter, {Units(5), Units(10), Units(35), Units(14)}, Black);
  });
  // Each line is one pixel of the converter's 300 DPI, a shade under one screen pixel.
  EXPECT_EQ(InkRows(bitmap, 20), (std::set<int32_t>{10, 13}));
  EXPECT_LT(bitmap.Pixel(20, 10) & 0xFF, 0x20u);
  EXPECT_LT(bitmap.Pixel(20, 13) & 0xFF, 0x20u);
}

TEST_F(TPainterPixels, AWaveOfABandNoPixelHighLeavesThePageWhite) {
  const TdxBitmap bitmap = Paint(40, [&](TdxPainter& APainter) {
    TzaDiveDizuHorizontalPatternLinePainter painter(APainter, *Converter);
    painter.DrawWaveUnderline({0, Units(10), Units(40), Units(10)}, TdxGPPen(Black, 0), 0);
    painter.DrawPatternLine({0, Units(20), Units(40), Units(20)}, Black, painter.GetParameters().DotPattern());
  });
  for (const uint32_t pixel : bitmap.Pixels) ASSERT_EQ(pixel, White);
}

TEST_F(TPainterPixels, OnePointCellBordersInkExactlyTheCellEdges) {
  // A cell from pixel (8, 8) to (32, 24); borders of 1 pt fall on one pixel.
  const TdxRect cell{25, 25, 100, 75};
  const float width = Converter->PointsToLayoutUnitsF(1);
  const TdxBitmap bitmap = Paint(40, [&](TdxPainter& APainter) {
    TzaDiveDizuHorizontalPatternLinePainter horizontal(APainter, *Converter);
    TzaDiveDizuVerticalPatternLinePainter vertical(APainter, *Converter);
    TdxGraphicsPainterWrapper wrapper(APainter, horizontal, vertical);
    TdxSingleBorderPainter border(wrapper, width, nullptr);
    const TdxPointF topLeft = wrapper.GetSnappedPoint({static_cast<float>(cell.Left), static_cast<float>(cell.Top)});
    const TdxPointF bottomRight =
        wrapper.GetSnappedPoint({static_cast<float>(cell.Right), static_cast<float>(cell.Bottom)});
    border.DrawHorizontalBorder(Black, topLeft, bottomRight.X - topLeft.X);
    border.DrawHorizontalBorder(Black, {topLeft.X, bottomRight.Y}, bottomRight.X - topLeft.X);
    border.DrawVerticalBorder(Black, topLeft, bottomRight.Y - topLeft.Y);
    border.DrawVerticalBorder(Black, {bottomRight.X, topLeft.Y}, bottomRight.Y - topLeft.Y);
  });
  EXPECT_EQ(InkRows(bitmap, 20), (std::set<int32_t>{8, 24}));
  EXPECT_EQ(InkColumns(bitmap, 15), (std::set<int32_t>{8, 32}));
  EXPECT_EQ(bitmap.Pixel(20, 8), Black);
  EXPECT_EQ(bitmap.Pixel(8, 15), Black);
}

TEST_F(TPainterPixels, AWordsInkStaysInItsBox) {
  TdxFontCache& cache = *TdxFontCacheManager::GetFontCache(TdxDocumentLayoutUnit::Document, 96);
  const TdxFontInfo& font = *cache.GetItem(cache.CalcFontIndex(u"Arial", 24, {}, TdxCharacterFormattingScript::Normal));
  // From pixel (8, 8), 60 pixels wide and as high as the font's line.
  const TdxRect box = TdxRect::CreateSize(25, 25, static_cast<int32_t>(Units(60)), font.AscentAndFree() + font.Descent());
  const TdxBitmap bitmap = Paint(80, [&](TdxPainter& APainter) { APainter.DrawString(u"alpha", font, Black, box); });
  const int32_t bottom = 8 + static_cast<int32_t>(std::ceil(static_cast<float>(box.Height()) * 96 / 300));
  int32_t ink = 0;
  for (int32_t y = 0; y < bitmap.Height; ++y)
    for (int32_t x = 0; x < bitmap.Width; ++x) {
      if (bitmap.Pixel(x, y) == White) continue;
      ++ink;
      EXPECT_GE(x, 8) << std::hex << bitmap.Pixel(x, y) << std::dec << " at " << y;
      EXPECT_LT(x, 68);
      EXPECT_GE(y, 8);
      EXPECT_LE(y, bottom);
    }
  EXPECT_GT(ink, 40);
}

// Carlito (standing in for Calibri) at 48 pt: 200 layout units, 64 pixels an em.
// Each word's ink ends where its measured box ends, ligatures ("tt", "ff") and
// all, whether the painter shapes the word itself or draws the layout's glyphs.
TEST_F(TPainterPixels, ALigatedWordsInkEndsWhereItsMeasuredBoxEnds) {
  TdxFontCache& cache = *TdxFontCacheManager::GetFontCache(TdxDocumentLayoutUnit::Document, 96);
  const TdxFontInfo& font = *cache.GetItem(cache.CalcFontIndex(u"Calibri", 96, {}, TdxCharacterFormattingScript::Normal));
  for (const bool cached : {false, true})
    for (const std::u16string word : {u"little", u"coffee", u"Bottom", u"office", u"waffle"}) {
      std::vector<int32_t> dx(word.size());
      TdxPlacedGlyphs glyphs;
      TdxCharacterPlacement placement;
      placement.Dx = dx;
      placement.Glyphs = &glyphs;
      font.GdiFontHandle()->GetCharacterPlacement(
          word, {TdxCharacterPlacementOption::UseKerning, TdxCharacterPlacementOption::Ligate}, 0, placement);
      ASSERT_LT(glyphs.Count(), word.size()) << "a ligature";
      if (cached)
        Cache.AddTextViewInfo(word, &font,
                              std::make_unique<TdxTextViewInfo>(TdxSize{placement.Width, placement.Height}, dx, glyphs));
      const TdxRect box = TdxRect::CreateSize(25, 25, placement.Width, font.AscentAndFree() + font.Descent());
      const TdxBitmap bitmap = Paint(260, [&](TdxPainter& APainter) { APainter.DrawString(word, font, Black, box); });
      int32_t right = -1;
      for (int32_t y = 0; y < bitmap.Height; ++y)
        for (int32_t x = 0; x < bitmap.Width; ++x)
          if (bitmap.Pixel(x, y) != White) right = std::max(right, x);
      // The box's end in pixels; the last letter's ink stops within its side bearing.
      const int32_t end = 8 + static_cast<int32_t>(std::lround(placement.Width * 96.0 / 300));
      EXPECT_LE(right, end + 1) << std::string(word.begin(), word.end()) << (cached ? " cached" : "");
      EXPECT_GE(right, end - 4) << std::string(word.begin(), word.end()) << (cached ? " cached" : "");
    }
}

// Latin1 Sans (tests/fonts/latin1) has Latin-1 only. The Czech letters it lacks are
// shaped in a face that has them and drawn whole: the letter's ink, with its mark
// standing above its base letter's, and not the box of the missing glyph.
TEST_F(TPainterPixels, CzechLettersTheFontLacksAreDrawnInAFaceThatHasThem) {
  TdxFontCache& cache = *TdxFontCacheManager::GetFontCache(TdxDocumentLayoutUnit::Document, 96);
  const TdxFontInfo& font =
      *cache.GetItem(cache.CalcFontIndex(u"Latin1 Sans", 96, {}, TdxCharacterFormattingScript::Normal));
  ASSERT_EQ(font.FamilyName(), u"Latin1 Sans");
  const std::string own = font.GdiFontHandle()->GetFontFile().Path;
  const auto draw = [&](const std::u16string& AText) {
    const TdxRect box = TdxRect::CreateSize(25, 25, 300, font.AscentAndFree() + font.Descent());
    return Paint(120, [&](TdxPainter& APainter) { APainter.DrawString(AText, font, Black, box); });
  };
  const auto topInk = [](const TdxBitmap& ABitmap) {
    for (int32_t y = 0; y < ABitmap.Height; ++y)
      for (int32_t x = 0; x < ABitmap.Width; ++x)
        if (ABitmap.Pixel(x, y) != White) return y;
    return ABitmap.Height;
  };
  const TdxBitmap missing = draw(u"\u0E81");  // in no face of the test set: the missing glyph's box
  const std::pair<std::u16string, std::u16string> letters[] = {
      {u"\u010D", u"c"}, {u"\u0159", u"r"}, {u"\u017E", u"z"}, {u"\u016F", u"u"}};
  for (const auto& [letter, base] : letters) {
    const std::string name = Utf16ToUtf8(letter);
    TdxPlacedGlyphs glyphs;
    TdxCharacterPlacement placement;
    placement.Glyphs = &glyphs;
    font.GdiFontHandle()->GetCharacterPlacement(letter, {TdxCharacterPlacementOption::Ligate}, 0, placement);
    ASSERT_EQ(glyphs.Count(), 1u) << name;
    EXPECT_NE(glyphs.Indices[0], 0) << name;
    ASSERT_EQ(glyphs.Faces.size(), 1u) << name;
    EXPECT_NE(glyphs.Faces[0].File.Path, own) << name;
    const TdxBitmap drawn = draw(letter);
    EXPECT_NE(drawn.Pixels, missing.Pixels) << name;
    // At 64 pixels an em the mark's top stands a good 8 pixels above the base letter's.
    EXPECT_LT(topInk(drawn), topInk(draw(base)) - 8) << name;
  }
}

}  // namespace
