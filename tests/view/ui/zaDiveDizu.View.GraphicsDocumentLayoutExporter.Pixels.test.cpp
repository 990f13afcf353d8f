// Laid-out pages painted on the Qt canvas at 96 DPI with the test fonts, 300 layout
// units to the inch.
#include "view/zaDiveDizu.View.GraphicsPageRenderer.h"

#include "formats/core/zaDiveDizu.Import.PlainText.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "foundation/dxFontHelpers.h"
#include "layout/TestTableFormatting.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphFrameBox.h"
#include "layout/zaDiveDizu.LayoutEngine.SecondaryFormatting.h"
#include "model/zaDiveDizu.DocumentModel.DocumentFiles.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFrameFormatting.h"
#include "platform/qt/Qt.Canvas.h"
#include "support/TestSupport.h"
#include "view/ui/WidgetTestApplication.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace velmo::test {
namespace {

uint8_t Red(uint32_t APixel) { return (APixel >> 16) & 0xFF; }
uint8_t Green(uint32_t APixel) { return (APixel >> 8) & 0xFF; }
uint8_t Blue(uint32_t APixel) { return APixel & 0xFF; }
bool IsRed(uint32_t APixel) { return Red(APixel) > 180 && Green(APixel) < 100 && Blue(APixel) < 100; }
bool IsDark(uint32_t APixel) { return Red(APixel) < 128 && Green(APixel) < 128 && Blue(APixel) < 128; }

class PagePixelsTest : public TTableFormattingTest {
protected:
  PagePixelsTest() {
    WidgetTestApplication();
    InstallQtCanvas();
  }
  ~PagePixelsTest() override { SetCanvasFactory(nullptr); }

  TdxBitmap RenderFirstPage() {
    FormatAll();
    TdxParagraphFinalFormatter(Layout).FormatPages(Pages());
    return TdxGraphicsPageRenderer(Model, Measurer.TextViewInfoCache(), 96).Render(*Pages().First());
  }
  static int32_t Px(int32_t AUnits) { return static_cast<int32_t>(std::floor(AUnits * 96.0 / 300)); }
  TdxCharacterProperties& Properties(int32_t ARun) { return *Story().GetRuns()->GetItem(ARun)->GetCharacterProperties(); }
  // The pixels of APredicate's colour: (x, y) pairs.
  static std::set<std::pair<int32_t, int32_t>> Pixels(const TdxBitmap& ABitmap, bool (*APredicate)(uint32_t)) {
    std::set<std::pair<int32_t, int32_t>> pixels;
    for (int32_t y = 0; y < ABitmap.Height; ++y)
      for (int32_t x = 0; x < ABitmap.Width; ++x)
        if (APredicate(ABitmap.Pixel(x, y))) pixels.insert({x, y});
    return pixels;
  }
};

TEST_F(PagePixelsTest, ARedUnderlineInksOnlyUnderItsWordAtTheFontsUnderlinePosition) {
  SetParagraphs({u"alpha beta gamma"});
  Update([&] {
    Story().SplitTextRun(0, 0, 6);
    Story().SplitTextRun(0, 1, 4);
    Properties(1).SetFontUnderlineType(TzaDiveDizuUnderlineType::Single);
    Properties(1).SetUnderlineColor(0xFFFF0000);
  });
  const TdxBitmap bitmap = RenderFirstPage();
  const TdxRow& row = *FirstColumnRows(*Pages().First()).First();
  const TdxBox* beta = nullptr;
  for (int32_t i = 0; i < row.Boxes().GetCount(); ++i)
    if (row.Boxes().GetItem(i)->GetStartPos().RunIndex() == 1 && !beta) beta = row.Boxes().GetItem(i);
  ASSERT_NE(beta, nullptr);
  const TdxFontInfo& font = beta->GetFontInfo(Story());
  const int32_t baseline = row.Bounds().Top + row.BaseLineOffset();
  const int32_t top = Px(baseline + font.UnderlinePosition()) - 1;
  const int32_t bottom = Px(baseline + font.UnderlinePosition() + std::max(1, font.UnderlineThickness())) + 1;
  const auto red = Pixels(bitmap, IsRed);
  ASSERT_FALSE(red.empty());
  for (const auto& [x, y] : red) {
    EXPECT_GE(x, Px(beta->Bounds().Left) - 1);
    EXPECT_LE(x, Px(beta->Bounds().Right) + 1);
    EXPECT_GE(y, top);
    EXPECT_LE(y, bottom);
  }
  // The line runs under the whole word.
  std::set<int32_t> columns;
  for (const auto& [x, y] : red) columns.insert(x);
  EXPECT_GE(static_cast<int32_t>(columns.size()), Px(beta->Bounds().Width()) - 2);
}

TEST_F(PagePixelsTest, AWordsInkStaysInItsBox) {
  SetParagraphs({u"alpha"});
  const TdxBitmap bitmap = RenderFirstPage();
  const TdxRow& row = *FirstColumnRows(*Pages().First()).First();
  const TdxRect box = row.Boxes().First()->Bounds();
  const auto dark = Pixels(bitmap, IsDark);
  ASSERT_FALSE(dark.empty());
  for (const auto& [x, y] : dark) {
    EXPECT_GE(x, Px(box.Left) - 1);
    EXPECT_LE(x, Px(box.Right) + 1);
    EXPECT_GE(y, Px(box.Top) - 1);
    EXPECT_LE(y, Px(box.Bottom) + 1);
  }
}

// Calibri (Carlito) at 48 pt: the ink of each word of the first row ends where its
// laid-out box ends, though "tt", "ff", "ffi" and "ffl" are one glyph each.
TEST_F(PagePixelsTest, EachLigatedWordsInkEndsWhereItsBoxEnds) {
  SetParagraphs({u"Bottom little coffee attic fits office waffle"});
  Update([&] {
    Properties(0).SetFontName(u"Calibri");
    Properties(0).SetDoubleFontSize(96);
  });
  const TdxBitmap bitmap = RenderFirstPage();
  const TdxRow& row = *FirstColumnRows(*Pages().First()).First();
  const auto dark = Pixels(bitmap, IsDark);
  int32_t words = 0;
  for (int32_t i = 0; i < row.Boxes().GetCount(); ++i) {
    const TdxBox& box = *row.Boxes().GetItem(i);
    if (!dynamic_cast<const TdxTextBox*>(&box)) continue;
    ++words;
    // The rightmost ink from the box's start to a few pixels past its end, short of the next word.
    int32_t right = -1;
    for (const auto& [x, y] : dark)
      if (x >= Px(box.Bounds().Left) && x <= Px(box.Bounds().Right) + 6 && y >= Px(row.Bounds().Top) &&
          y <= Px(row.Bounds().Bottom))
        right = std::max(right, x);
    EXPECT_GE(right, Px(box.Bounds().Right) - 6) << "word " << words;  // 17 and more short when glyphs took the characters' advances
    EXPECT_LE(right, Px(box.Bounds().Right) + 1) << "word " << words;
  }
  EXPECT_GE(words, 3);
}

// Latin1 Sans (tests/fonts/latin1) is Liberation Sans cut down to Latin-1: a Czech
// paragraph in it, whose other letters come from a face that has them, looks exactly
// as the paragraph in Liberation Sans itself, no letter dropped or boxed.
TEST_F(PagePixelsTest, CzechLettersTheFontLacksAreDrawnFromAFaceThatHasThem) {
  SetParagraphs({u"P\u0159\u00EDli\u0161 \u017Elu\u0165ou\u010Dk\u00FD k\u016F\u0148"});
  const auto render = [&](const char16_t* AFontName) {
    Update([&] {
      Properties(0).SetFontName(AFontName);
      Properties(0).SetDoubleFontSize(48);
    });
    return RenderFirstPage();
  };
  const TdxBitmap latin1 = render(u"Latin1 Sans");
  EXPECT_GT(Pixels(latin1, IsDark).size(), 200u);
  EXPECT_TRUE(latin1.Pixels == render(u"Liberation Sans").Pixels);
}

// East Asian text in Times New Roman, which has none of it: laid out at the advances of
// the face that has it (CJK Sample, tests/fonts/cjk: a full em each, 100 units at 24 pt)
// and drawn from that face, so its ink fills the laid-out text, as in CJK Sample itself.
TEST_F(PagePixelsTest, EastAsianTextTheFontLacksIsLaidOutAndDrawnInAFaceThatHasIt) {
  SetParagraphs({u"東京、日本語"});
  const auto render = [&](const char16_t* AFontName, int32_t& ALeft, int32_t& ARight) {
    Update([&] {
      Properties(0).SetFontName(AFontName);
      Properties(0).SetDoubleFontSize(48);
    });
    const TdxBitmap bitmap = RenderFirstPage();
    const TdxRow& row = *FirstColumnRows(*Pages().First()).First();
    ALeft = row.Boxes().First()->Bounds().Left;
    ARight = ALeft;
    for (int32_t i = 0; i < row.Boxes().GetCount(); ++i)
      if (dynamic_cast<const TdxTextBox*>(row.Boxes().GetItem(i))) ARight = row.Boxes().GetItem(i)->Bounds().Right;
    std::set<int32_t> columns;
    for (const auto& [x, y] : Pixels(bitmap, IsDark)) columns.insert(x - Px(ALeft));
    return columns;
  };
  int32_t left = 0, right = 0;
  const std::set<int32_t> times = render(u"Times New Roman", left, right);
  EXPECT_EQ(right - left, 600);
  ASSERT_FALSE(times.empty());
  EXPECT_GE(*times.begin(), 0);
  EXPECT_GE(*times.rbegin(), Px(right - left) - 6);
  EXPECT_LE(*times.rbegin(), Px(right - left) + 1);
  const std::set<int32_t> own = render(u"CJK Sample", left, right);
  ASSERT_FALSE(own.empty());
  EXPECT_NEAR(*times.begin(), *own.begin(), 1);
  EXPECT_NEAR(*times.rbegin(), *own.rbegin(), 1);
  EXPECT_NEAR(double(times.size()), double(own.size()), 2);
}

TEST_F(PagePixelsTest, OnePointBlackCellBordersInkExactlyTheLaidOutCellEdges) {
  SetParagraphs({u""});
  TdxTable& table = InsertTable(0, 1, 2);
  Update([&] {
    TdxTableBorders& borders = table.Properties().Borders();
    for (TdxBorderBase* border : {&borders.GetTopBorder(), &borders.GetLeftBorder(), &borders.GetRightBorder(),
                                  &borders.GetBottomBorder(), &borders.GetInsideVerticalBorder()}) {
      border->SetStyle(TdxBorderLineStyle::Single);
      border->SetWidth(20);
      border->SetColor(0xFF000000);
    }
    SetRowHeight(*table.Rows().First(), TdxHeightUnitType::Exact, 720);
  });
  const TdxBitmap bitmap = RenderFirstPage();
  const TdxTableViewInfo& info = *Pages().First()->Areas().First()->Columns().First()->GetInnerTables()->GetItem(0);
  const TdxRect rowBounds = info.Rows().GetItem(0)->GetBounds();
  // A 1-pt line is 4 1/6 units, a pixel and a third, snapped to one whole pixel: the
  // pixel where the line centred on the edge starts, truncated, or the edge's own.
  constexpr double Half = 300.0 / 72 / 2;
  const auto onEdge = [](const std::set<int32_t>& AInked, std::vector<int32_t> AEdges) {
    if (AInked.size() != AEdges.size()) return false;
    auto inked = AInked.begin();
    for (const int32_t edge : AEdges) {
      const int32_t x = *inked++;
      if (x < static_cast<int32_t>(std::floor((edge - Half) * 96 / 300)) || x > Px(edge)) return false;
    }
    return true;
  };
  std::vector<int32_t> edges;
  for (int32_t i = 0; i < info.Cells().GetCount(); ++i) edges.push_back(info.Cells().GetItem(i)->Left());
  edges.push_back(info.Cells().Last()->Left() + info.Cells().Last()->Width());
  ASSERT_EQ(edges.size(), 3u);
  // Across the middle of the row only the three vertical borders ink, one pixel each.
  const int32_t y = Px(rowBounds.Top + rowBounds.Height() / 2);
  std::set<int32_t> inked;
  for (int32_t x = 0; x < bitmap.Width; ++x)
    if (IsDark(bitmap.Pixel(x, y))) inked.insert(x);
  EXPECT_TRUE(onEdge(inked, edges)) << ::testing::PrintToString(inked) << " " << ::testing::PrintToString(edges);
  // Down the middle of the first cell, the top and bottom borders.
  const int32_t x = Px(info.Cells().GetItem(0)->Left() + info.Cells().GetItem(0)->Width() / 2);
  std::set<int32_t> rows;
  for (int32_t r = 0; r < bitmap.Height; ++r)
    if (IsDark(bitmap.Pixel(x, r))) rows.insert(r);
  EXPECT_TRUE(onEdge(rows, {rowBounds.Top, rowBounds.Bottom})) << ::testing::PrintToString(rows);
}

TEST_F(PagePixelsTest, AFramedParagraphsBordersCloseAroundItsFrame) {
  SetParagraphs({u"first", u"   "});
  Update([&] {
    TdxSimpleParagraph& framed = *Story().GetParagraphs()->GetItem(1);
    framed.CreateFrameProperties();
    TdxFrameProperties& frame = *framed.GetFrameProperties();
    frame.SetHorizontalPositionType(TdxParagraphFrameHorizontalPositionType::Margin);
    frame.SetVerticalPositionType(TdxParagraphFrameVerticalPositionType::Margin);
    frame.SetX(1440);
    frame.SetY(1440);
    frame.SetWidth(1440);
    TdxBorderInfo border;
    border.SetStyle(TdxBorderLineStyle::Single);
    border.SetWidth(20);
    border.SetColor(0xFF000000);
    framed.SetLeftBorder(border);
    framed.SetTopBorder(border);
    framed.SetRightBorder(border);
    framed.SetBottomBorder(border);
  });
  const TdxBitmap bitmap = RenderFirstPage();
  const TdxRect frame = Pages().First()->GetInnerParagraphFrames()->First()->ContentBounds();
  const int32_t left = Px(frame.Left), top = Px(frame.Top), right = Px(frame.Right), bottom = Px(frame.Bottom);
  ASSERT_GT(right - left, 10);
  ASSERT_GT(bottom - top, 4);
  // Each edge inks within a pixel of its laid-out place all along.
  const auto inkedNear = [&](int32_t AX, int32_t AY, bool AAcrossY) {
    for (int32_t d = -1; d <= 1; ++d)
      if (IsDark(AAcrossY ? bitmap.Pixel(AX, AY + d) : bitmap.Pixel(AX + d, AY))) return true;
    return false;
  };
  for (int32_t x = left; x <= right; ++x) {
    EXPECT_TRUE(inkedNear(x, top, true)) << "top at " << x;
    EXPECT_TRUE(inkedNear(x, bottom, true)) << "bottom at " << x;
  }
  for (int32_t y = top; y <= bottom; ++y) {
    EXPECT_TRUE(inkedNear(left, y, false)) << "left at " << y;
    EXPECT_TRUE(inkedNear(right, y, false)) << "right at " << y;
  }
  // The joints close the frame: no corner pixel is left out.
  for (const auto& [x, y] : {std::pair{left, top}, {right, top}, {left, bottom}, {right, bottom}})
    EXPECT_TRUE(IsDark(bitmap.Pixel(x, y))) << x << "," << y;
  // Inside, away from the edges, the paper stays white.
  EXPECT_FALSE(IsDark(bitmap.Pixel((left + right) / 2, (top + bottom) / 2)));
}

// An embedded package shown as its icon: the preview blends the icon's bitmap with
// its alpha above the file's name, so the page has the icon's yellow.
TEST_F(PagePixelsTest, AnEmbeddedPackagesPreviewDrawsItsIcon) {
  RegisterPlainTextFormats();  // with the file service
  RegisterOpenXmlFormats();
  GetDocumentFileService()->LoadDocumentFile(Model, DataPath() / "docx" / "test_recursive_embedded.docx");
  const TdxBitmap bitmap = RenderFirstPage();
  const auto yellow = Pixels(bitmap, [](uint32_t APixel) { return Red(APixel) > 180 && Blue(APixel) < 100; });
  EXPECT_GT(yellow.size(), 20u);
}

}  // namespace
}  // namespace velmo::test
