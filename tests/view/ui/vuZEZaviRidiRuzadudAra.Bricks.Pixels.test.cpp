// A printed page's bricks drawn on the Qt canvas at 96 DPI: ink where the layout put it.
#include "view/vuZEZaviRidiRuzadudAra.h"

#include "view/PrintingTestSupport.h"
#include "view/zaDiveDizu.View.GraphicsPageRenderer.h"

#include "foundation/zaDiveDizu.Utils.AutoColor.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "layout/TestTableFormatting.h"
#include "layout/zaDiveDizu.LayoutEngine.SecondaryFormatting.h"
#include "platform/qt/Qt.Canvas.h"
#include "view/ui/WidgetTestApplication.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmo::test {
namespace {

// The channels are read as red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; alpha is
// ignored. The bounds leave room for blended edges: 0xFFFF0000 passes, while white fails on its
// green and blue.
bool IsRed(uint32_t APixel) {
  return ((APixel >> 16) & 0xFF) > 180 && ((APixel >> 8) & 0xFF) < 100 && (APixel & 0xFF) < 100;
}
// No pixel is both dark and red: dark needs red below 128, IsRed needs it above 180. A pale grey
// edge pixel with channels of 128 or more is neither.
bool IsDark(uint32_t APixel) {
  return ((APixel >> 16) & 0xFF) < 128 && ((APixel >> 8) & 0xFF) < 128 && (APixel & 0xFF) < 128;
}

// Prints laid-out text into a bitmap, so that tests can compare its pixels with the layout's
// boxes. The canvas factory is shared by the whole process: the constructor installs it and the
// destructor clears it, so each test starts by installing its own.
class BrickPixelsTest : public TTableFormattingTest {
protected:
  BrickPixelsTest() {
    WidgetTestApplication();
    InstallQtCanvas();
  }
  ~BrickPixelsTest() override { SetCanvasFactory(nullptr); }

  // The order matters: the rows are formatted, the final formatter finishes the pages, and only
  // then does the exporter turn them into bricks. The layout stays in Pages() afterwards, where
  // the tests read the boxes to compare with.
  TdxBitmap PrintFirstPage() {
    FormatAll();
    TdxParagraphFinalFormatter(Layout).FormatPages(Pages());
    TdxPrintingDocumentExporter exporter(&Model, &Colors);
    exporter.Export(Layout, Report);
    const TdxRect page = Report.Page(0).BoundsRect();
    TdxBitmap bitmap = TdxBitmap::Create(Px(page.Width()), Px(page.Height()), TdxAlphaColors::White);
    bitmap.DpiX = bitmap.DpiY = 96;
    {
      // The inner scope ends the canvas, then its device, before the bitmap is handed back.
      const std::shared_ptr<IdxCanvasDevice> device = GetCanvasFactory().CreateBitmapDevice(bitmap);
      TdxGPCanvas canvas(device);
      Report.DrawPage(0, canvas);
    }
    return bitmap;
  }
  // Converts layout units, 300 to an inch, to pixels at 96 DPI: 2550 units give 816 pixels and 100
  // units give 32. It rounds down, also below zero, so -1 gives -1 and not 0.
  static int32_t Px(int32_t AUnits) { return static_cast<int32_t>(std::floor(AUnits * 96.0 / 300)); }

  TdxTextColors Colors = TdxTextColors::Defaults();
  TdxReport Report;
};

TEST_F(BrickPixelsTest, AWordsGlyphsAndItsRedUnderlineInkInsideTheWordsBox) {
  SetParagraphs({u"alpha"});
  Update([&] {
    TdxCharacterProperties& properties = *Story().GetRuns()->GetItem(0)->GetCharacterProperties();
    properties.SetFontUnderlineType(TzaDiveDizuUnderlineType::Single);
    properties.SetUnderlineColor(0xFFFF0000);
  });
  const TdxBitmap bitmap = PrintFirstPage();
  const TdxRow& row = *FirstColumnRows(*Pages().First()).First();
  const TdxRect box = row.Boxes().First()->Bounds();
  int32_t dark = 0;
  int32_t red = 0;
  for (int32_t y = 0; y < bitmap.Height; ++y)
    for (int32_t x = 0; x < bitmap.Width; ++x) {
      const uint32_t pixel = bitmap.Pixel(x, y);
      if (!IsDark(pixel) && !IsRed(pixel)) continue;
      (IsDark(pixel) ? dark : red) += 1;
      // One pixel of slack on each side covers the rounding down in Px and blended glyph edges.
      EXPECT_GE(x, Px(box.Left) - 1);
      EXPECT_LE(x, Px(box.Right) + 1);
      EXPECT_GE(y, Px(box.Top) - 1);
      EXPECT_LE(y, Px(box.Bottom) + 1);
    }
  EXPECT_GT(dark, 20);
  // The underline runs under the whole word, below its baseline.
  EXPECT_GE(red, Px(box.Width()) - 2);
}

TEST_F(BrickPixelsTest, PrintedTextInksThePixelsTheScreenPainterInks) {
  SetParagraphs({u"Printed glyphs sit where the screen puts them"});
  const TdxBitmap printed = PrintFirstPage();
  // Renders the page that PrintFirstPage has just laid out and finished, so this call must come
  // second.
  const TdxBitmap screen = TdxGraphicsPageRenderer(Model, Measurer.TextViewInfoCache(), 96).Render(*Pages().First());
  ASSERT_EQ(printed.Width, screen.Width);
  ASSERT_EQ(printed.Height, screen.Height);
  int32_t inked = 0;
  int32_t differing = 0;
  for (int32_t y = 0; y < printed.Height; ++y)
    for (int32_t x = 0; x < printed.Width; ++x) {
      const bool a = IsDark(printed.Pixel(x, y));
      const bool b = IsDark(screen.Pixel(x, y));
      // Counts pixels dark in either picture, while the next line counts those dark in just one of
      // them.
      inked += a || b ? 1 : 0;
      differing += a != b ? 1 : 0;
    }
  ASSERT_GT(inked, 100);
  // The same glyphs at the same origin; the em may differ by a rounding of the font size.
  EXPECT_LT(differing * 10, inked) << differing << " of " << inked;
}

// Runs hold references to the pictures of the document's image cache, as the readers put
// them there: the picture's own pixels ink the printed page and the screen alike.
TEST_F(BrickPixelsTest, APictureOfTheImageCacheInksThePrintedPageAndTheScreen) {
  SetParagraphs({u"ab"});
  Update([&] {
    auto image = std::make_unique<TdxOfficeImage>();
    image->CreateHandleFromBitmap(TdxBitmap::Create(40, 40, 0xFFFF0000));
    TdxOfficeImageReference picture(&Model.ImageCache(), Model.ImageCache().FindOrAdd(std::move(image)));
    // Position 1 lies between "a" and "b".
    Story().InsertInlinePicture(1, picture, 100, 100);
  });
  const TdxBitmap printed = PrintFirstPage();
  const TdxBitmap screen = TdxGraphicsPageRenderer(Model, Measurer.TextViewInfoCache(), 96).Render(*Pages().First());
  const auto redPixels = [](const TdxBitmap& ABitmap) {
    int32_t count = 0;
    for (int32_t y = 0; y < ABitmap.Height; ++y)
      for (int32_t x = 0; x < ABitmap.Width; ++x) count += IsRed(ABitmap.Pixel(x, y)) ? 1 : 0;
    return count;
  };
  // 40 x 40 pixels at 96 DPI, less the edges a scaled copy may blend.
  EXPECT_GT(redPixels(printed), 1200);
  // Of 1600 pixels, losing a border two pixels wide leaves 36 x 36 = 1296, which still passes;
  // three pixels leave 1156, which does not.
  EXPECT_GT(redPixels(screen), 1200);
}

// Turned objects are painted into pictures, which needs the Qt canvas.
class TurnedObjectPrintTest : public TPrintingTest {
protected:
  TurnedObjectPrintTest() {
    WidgetTestApplication();
    InstallQtCanvas();
  }
  ~TurnedObjectPrintTest() override { SetCanvasFactory(nullptr); }
};

TEST_F(TurnedObjectPrintTest, APictureTurnedNinetyDegreesIsOneImageBrickOfTheTurnedBounds) {
  SetParagraphs({u"body"});
  Update([&] {
    TdxFloatingObjectAnchorRun& run = FloatingObject(90);
    run.SetContent(std::make_unique<TdxPictureFloatingObjectContent>(run, NewPicture()));
  });
  Print();
  const auto images = Items<TdxOfficeImageBrick>(Report.Page(0));
  ASSERT_EQ(images.size(), 1u);
  const TdxRect box = Box().Bounds();
  const TdxRect turned = images[0]->BoundsRect();
  // A quarter turn swaps the sides and keeps the centre: a 200 x 100 box at (50, 40) becomes 100 x
  // 200 at (100, -10), both centred on (150, 90).
  EXPECT_NEAR(turned.Width(), box.Height(), 1);
  EXPECT_NEAR(turned.Height(), box.Width(), 1);
  EXPECT_NEAR(turned.Left + turned.Width() / 2, box.Left + box.Width() / 2, 1);
  EXPECT_NEAR(turned.Top + turned.Height() / 2, box.Top + box.Height() / 2, 1);
  ASSERT_NE(images[0]->Image(), nullptr);
  // The picture has one pixel for each layout unit of the turned bounds, with no conversion to 96
  // DPI.
  EXPECT_EQ(images[0]->Image()->GetSizeInPixels(), (TdxSize{turned.Width(), turned.Height()}));
}

TEST_F(TurnedObjectPrintTest, ATurnedTextBoxWithUprightTextIsAnImageBrickAndTextBricks) {
  SetParagraphs({u"body"});
  Update([&] {
    TdxFloatingObjectAnchorRun& run = FloatingObject(45);
    TdxTextBoxContentType& textBox = *TdxTextBoxContentType::CreateStory(Model);
    auto content = std::make_unique<TdxTextBoxFloatingObjectContent>(run, textBox);
    // Set before the move below, which leaves this pointer null. Upright text stays out of the
    // turned picture and is found among the text bricks.
    content->TextBoxProperties().SetUpright(true);
    run.SetContent(std::move(content));
    // The text goes into the text box's own piece table, not the one that holds "body".
    static_cast<TdxPieceTable&>(*textBox.PieceTable()).InsertText(0, u"inside");
  });
  Print();
  EXPECT_EQ(Items<TdxOfficeImageBrick>(Report.Page(0)).size(), 1u);
  const std::vector<std::u16string> texts = Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), u"inside"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), u"body"), texts.end());
}

}  // namespace
}  // namespace velmo::test
