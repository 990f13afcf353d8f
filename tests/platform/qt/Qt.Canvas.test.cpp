/*
 * Draws small pictures through the Qt canvas and checks single pixels, or counts of inked ones,
 * where the geometry makes the answer certain. A fixture installs the canvas factory and image
 * codec, and its Paint helper runs a drawing lambda on a fresh square bitmap. The metafile tests
 * assemble records by hand, load them as a metafile and play it into a destination rectangle, so
 * parsing, state handling and drawing are covered together. Text is checked by where its ink
 * falls, or by extracting it from a PDF.
 */
#include "platform/Platform.Canvas.h"
#include "platform/Platform.Fonts.h"
#include "platform/Platform.MetafilePlayer.h"
#include "platform/Platform.Unicode.h"
#include "platform/qt/Qt.Canvas.h"
#include "platform/qt/Qt.ImageCodec.h"
#include "platform/qt/QtTestApplication.h"
#include "support/CommandOutput.h"
#include "support/GlyphRunSupport.h"
#include "support/MetafileTestSupport.h"

#include <gtest/gtest.h>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <string>

namespace {

using velmo::test::OutputOf;

// Colours here are 0xAARRGGBB. Metafile records keep red in the lowest byte instead, so 0x0000FF
// in a record further down is this Red.
constexpr uint32_t Red = 0xFFFF0000, Green = 0xFF00FF00, Blue = 0xFF0000FF;

class QtCanvasTest : public ::testing::Test {
protected:
  // The application object comes first because Qt needs one before fonts can be used. The factory
  // and the codec are global, so each test installs them and TearDown clears them again.
  void SetUp() override {
    velmo::test::QtTestApplication();
    InstallQtCanvas();
    InstallQtImageCodec();
  }
  void TearDown() override {
    SetCanvasFactory(nullptr);
    SetImageCodec(nullptr);
  }
  // Runs ADraw on a new ASize by ASize bitmap. The canvas goes out of scope before the bitmap is
  // returned, so its device is finished with the pixels when a test reads them. Pixels that
  // nothing was drawn on read as 0.
  template <class TDraw>
  TdxBitmap Paint(int32_t ASize, TDraw ADraw) {
    TdxBitmap bitmap = TdxBitmap::Create(ASize, ASize);
    {
      TdxGPCanvas canvas(GetCanvasFactory().CreateBitmapDevice(bitmap));
      ADraw(canvas);
    }
    return bitmap;
  }
};

using velmo::test::FontOf;
using velmo::test::PlacedRun;
using velmo::test::TWmfBuilder;

TEST_F(QtCanvasTest, FillsWithinTheClipAndTheTransform) {
  const TdxGPSolidBrush red(Red);
  const TdxBitmap bitmap = Paint(10, [&](TdxGPCanvas& ACanvas) {
    ACanvas.TranslateWorldTransform(2, 2);
    // The translation applies to both rectangles, given as left, top, right, bottom: the fill
    // covers device pixels 2 to 7 and the hole 4 and 5. So (3, 3) is painted, (5, 5) lies in the
    // hole and (8, 8) is just past the edge.
    ACanvas.ExcludeClipRect({2, 2, 4, 4});
    ACanvas.FillRectangle(&red, {0, 0, 6, 6});
  });
  EXPECT_EQ(bitmap.Pixel(3, 3), Red);
  EXPECT_EQ(bitmap.Pixel(5, 5), 0u);  // excluded
  EXPECT_EQ(bitmap.Pixel(1, 1), 0u);  // before the translated rectangle
  EXPECT_EQ(bitmap.Pixel(8, 8), 0u);
}

TEST_F(QtCanvasTest, GradientRunsFromTheFirstColourToTheSecond) {
  TdxBrushData gradient;
  gradient.Kind = TdxBrushData::TKind::LinearGradient;
  gradient.Color = Red;
  gradient.EndColor = Blue;
  gradient.Bounds = {0, 0, 20, 20};
  const TdxBitmap bitmap = Paint(20, [&](TdxGPCanvas& ACanvas) {
    // The brush data go straight to the device, together with the transform and clip that the
    // canvas would otherwise pass on itself.
    ACanvas.Device().FillPolygons(ACanvas.DeviceTransform(), ACanvas.ClipRegion(), gradient,
                                  {{{0, 0}, {20, 0}, {20, 20}, {0, 20}}}, TdxFillMode::Alternate);
  });
  EXPECT_GT(qRed(bitmap.Pixel(0, 10)), 200);
  EXPECT_GT(qBlue(bitmap.Pixel(19, 10)), 200);
}

TEST_F(QtCanvasTest, TextIsMeasuredAndDrawn) {
  const TdxGPSolidBrush black(0xFF000000);
  const TdxGPFont font(u"Liberation Sans", 24, 0, TdxGraphicUnit::guPixel);
  TdxSizeF measured;
  const TdxBitmap bitmap = Paint(64, [&](TdxGPCanvas& ACanvas) {
    measured = ACanvas.MeasureString(u"Ahoj", font, nullptr, 0);
    ACanvas.DrawString(u"Ahoj", font, &black, {0, 0, 64, 64}, nullptr);
  });
  EXPECT_GT(measured.cx, 30);
  EXPECT_GT(measured.cy, 20);
  int inked = 0;
  // Counts just the pixels more than half covered, so faint smoothed edges do not pass for text.
  for (uint32_t pixel : bitmap.Pixels) inked += qAlpha(pixel) > 128;
  EXPECT_GT(inked, 20);
}

TEST_F(QtCanvasTest, EnhancedMetafileOfABitmapPlaysIntoTheDestination) {
  const auto metafile = TdxMetafile::Load(TdxMetafile::CreateEmf(TdxBitmap::Create(4, 4, Blue)));
  ASSERT_TRUE(metafile);
  // The 4 by 4 picture is stretched over pixels 2 to 9, which leaves (1, 1) and (11, 11) outside.
  const TdxBitmap bitmap = Paint(12, [&](TdxGPCanvas& ACanvas) { PlayMetafile(*metafile, ACanvas, {2, 2, 10, 10}); });
  EXPECT_EQ(bitmap.Pixel(6, 6), Blue);
  EXPECT_EQ(bitmap.Pixel(1, 1), 0u);
  EXPECT_EQ(bitmap.Pixel(11, 11), 0u);
}

TEST_F(QtCanvasTest, WindowsMetafileShapesMapTheirWindowOntoTheDestination) {
  // Created objects are numbered in the order of their records, so the brush is 0 and the pen 1
  // for the selections that follow. The window is 100 units wide and the destination 10 pixels, so
  // the rectangle up to 50 ends at pixel 5: (2, 2) is inside and (7, 7) outside.
  const std::vector<uint8_t> bits = TWmfBuilder()
                                        .Record(0x020B, {0, 0})
                                        .Record(0x020C, {100, 100})
                                        .Record(0x02FC, {0, 0xFF00, 0x0000, 0})  // solid brush, green
                                        .Record(0x012D, {0})
                                        .Record(0x02FA, {5, 0, 0, 0, 0})  // null pen
                                        .Record(0x012D, {1})
                                        .Record(0x041B, {50, 50, 0, 0})  // rectangle 0,0 - 50,50
                                        .Bytes();
  const auto metafile = TdxMetafile::FromWmfBits(bits, TdxMetafile::MM_ANISOTROPIC, 0, 0);
  ASSERT_TRUE(metafile);
  const TdxBitmap bitmap = Paint(10, [&](TdxGPCanvas& ACanvas) { PlayMetafile(*metafile, ACanvas, {0, 0, 10, 10}); });
  EXPECT_EQ(bitmap.Pixel(2, 2), Green);
  EXPECT_EQ(bitmap.Pixel(7, 7), 0u);
}

TEST_F(QtCanvasTest, MetafileRendersIntoPixelsForTheRasterCodecs) {
  TdxSmartImage image;
  image.LoadFromBytes(TdxMetafile::CreateEmf(TdxBitmap::Create(3, 3, Red)));
  // Encoding a metafile as PNG forces it through the canvas to become pixels. Decoding the result
  // shows both the size and the colour that came out.
  const std::optional<TdxBitmap> decoded = TdxQtImageCodec().Decode(image.Encode(TdxImageDataFormat::dxImagePng));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->Width, 3);
  EXPECT_EQ(decoded->Pixel(1, 1), Red);
}

using velmo::test::TEmfBuilder;

// Two UTF-16 code units to a number, the first in the low half.
std::vector<uint32_t> PackedUtf16(const std::u16string& AText) {
  // Rounds up, so an odd last character has a word to itself with a zero high half. "Shown" takes
  // three words, the first being 0x00680053 for S and h.
  std::vector<uint32_t> words((AText.size() + 1) / 2);
  for (size_t i = 0; i < AText.size(); ++i) words[i / 2] |= static_cast<uint32_t>(AText[i]) << (16 * (i % 2));
  return words;
}

// An enhanced metafile's wide-character text record at AX, AY: its options, its
// characters, their advances (none: the record states none) and its rectangle.
std::vector<uint32_t> EmfTextRecord(int32_t AX, int32_t AY, const std::u16string& AText, uint32_t AOptions,
                                    const std::vector<uint32_t>& AAdvances = {},
                                    const std::array<uint32_t, 4>& ARect = {0, 0, 1000, 1000}) {
  const std::vector<uint32_t> chars = PackedUtf16(AText);
  // The record's type and size take 8 bytes and the 17 parameters below 68, which makes 76. Adding
  // or removing a parameter has to change this number too.
  constexpr uint32_t CharsOffset = 76;  // from the record's start
  // The advances follow the characters directly. For "ll" the characters fill one word, so the
  // advances begin at 80; an offset of 0 says there are none.
  const uint32_t advancesOffset = AAdvances.empty() ? 0 : CharsOffset + 4 * static_cast<uint32_t>(chars.size());
  std::vector<uint32_t> params = {0,
                                  0,
                                  0,
                                  0,
                                  1,
                                  0,
                                  0,
                                  static_cast<uint32_t>(AX),
                                  static_cast<uint32_t>(AY),
                                  static_cast<uint32_t>(AText.size()),
                                  CharsOffset,
                                  AOptions,
                                  ARect[0],
                                  ARect[1],
                                  ARect[2],
                                  ARect[3],
                                  advancesOffset};
  // The order has to match the offsets above: characters first, then advances.
  params.insert(params.end(), chars.begin(), chars.end());
  params.insert(params.end(), AAdvances.begin(), AAdvances.end());
  return params;
}

constexpr uint32_t FontRecord = 82, SelectRecord = 37, TextRecord = 84;

// A 2 x 2 bitmap of premultiplied pixels, top row: half-covered green, blue;
// bottom row: red, nothing; blended over a 16-unit square at the top left of a
// 20-unit picture.
TEST_F(QtCanvasTest, AlphaBlendDrawsItsBitmapAtItsDestinationWithEachPixelsAlpha) {
  const uint32_t one = 0x3F800000;  // 1.0 of the source transform
  // Offsets count from the record's start, 8 bytes before these parameters. The 25 words ahead of
  // the info header make 100 bytes, hence 108, and the 40-byte header puts the pixels at 148. They
  // take 16 bytes, four pixels of four. In 0x00200001 the low half is the one plane and the high
  // half the 32 bits per pixel.
  std::vector<uint32_t> params = {0,    0, 16, 16,                       // bounds
                                  0,    0, 16, 16,                       // destination
                                  0x01FF0000,                            // blended with each pixel's alpha, fully
                                  0,    0, one, 0, 0, one, 0, 0,         // source origin and transform
                                  0,    0, 108, 40, 148, 16, 2, 2,       // colours, info header and bits, source size
                                  40,   2, 2, 0x00200001, 0, 16, 0, 0, 0, 0,  // 32-bit, bottom row first
                                  0xFFFF0000, 0, 0x80008000, 0xFF0000FF};
  const auto metafile = TdxMetafile::Load(TEmfBuilder({20, 20}).Record(114, params).Bytes());
  ASSERT_TRUE(metafile);
  const TdxBitmap bitmap = Paint(20, [&](TdxGPCanvas& ACanvas) { PlayMetafile(*metafile, ACanvas, {0, 0, 20, 20}); });
  // Each source pixel covers an 8 by 8 block, so (13, 2) lies in the top right one. Blue there and
  // red at the bottom left show that the rows were not taken upside down.
  EXPECT_EQ(bitmap.Pixel(13, 2), Blue);
  EXPECT_EQ(bitmap.Pixel(2, 13), Red);
  EXPECT_EQ(bitmap.Pixel(13, 13), 0u);
  EXPECT_NEAR(qAlpha(bitmap.Pixel(2, 2)), 128, 4);
  // The record holds green premultiplied as 0x80 with alpha 0x80. The bitmap gives it back at
  // nearly full strength, so its pixels are not premultiplied.
  EXPECT_GT(qGreen(bitmap.Pixel(2, 2)), 240);
  EXPECT_EQ(bitmap.Pixel(18, 18), 0u);
}

// A block transfer without a bitmap fills with the brush; a clip rectangle keeps
// it to the left half until the state saved before it is restored.
TEST_F(QtCanvasTest, PatternBlocksFillWithTheBrushInsideTheRecordsClip) {
  // The zeros at the end are the offsets and sizes of a bitmap, which is how the record says that
  // it carries none.
  const std::vector<uint32_t> patternBlock = {0, 0, 16, 16, 0, 0, 16, 16, 0xF00021, 0, 0, 0x3F800000, 0,
                                              0, 0x3F800000, 0, 0, 0, 0, 0, 0, 0, 0};
  struct TCase {
    bool Restored;
    uint32_t Right;
  } cases[] = {{false, 0u}, {true, Red}};
  for (const TCase& c : cases) {
    TEmfBuilder emf;
    // The brush is selected before the state is saved (33) and the clip set (30). Restoring
    // therefore lifts the clip but keeps the brush; with the order changed, the restored case
    // would fill with another brush.
    emf.Record(39, {1, 0, 0x0000FF}).Record(SelectRecord, {1}).Record(33, {}).Record(30, {0, 0, 8, 16});
    // -1 names the state saved last, not a state by its number.
    if (c.Restored) emf.Record(34, {static_cast<uint32_t>(-1)});
    const auto metafile = TdxMetafile::Load(emf.Record(76, patternBlock).Bytes());
    ASSERT_TRUE(metafile);
    const TdxBitmap bitmap = Paint(16, [&](TdxGPCanvas& ACanvas) { PlayMetafile(*metafile, ACanvas, {0, 0, 16, 16}); });
    EXPECT_EQ(bitmap.Pixel(3, 8), Red);
    EXPECT_EQ(bitmap.Pixel(12, 8), c.Right) << c.Restored;
  }
}

// The pattern block transfers of a Windows metafile fill their destination, the
// left half here, with the brush: by themselves and as bitmap transfers that
// carry no bitmap.
TEST_F(QtCanvasTest, WindowsMetafilePatternBlocksFillWithTheBrush) {
  // The operation is a 32-bit number stored low word first, so these two stand for 0x00F00021, the
  // value used in the enhanced metafile above.
  const uint16_t copy = 0x0021, pattern = 0x00F0;  // the pattern-copy operation
  // Windows metafile records list the height before the width and y before x. Each case therefore
  // ends in 16, 8, 0, 0 for a block 8 wide and 16 high at the origin. The two bitmap transfers
  // have source fields before that, and a zero word where a bitmap would otherwise be.
  struct TCase {
    uint16_t Function;
    std::vector<uint16_t> Params;
  } cases[] = {{0x061D, {copy, pattern, 16, 8, 0, 0}},
               {0x0940, {copy, pattern, 0, 0, 0, 16, 8, 0, 0}},
               {0x0B41, {copy, pattern, 16, 8, 0, 0, 0, 16, 8, 0, 0}}};
  for (const TCase& c : cases) {
    TWmfBuilder wmf;
    // The colour's low word comes first with red in its low byte, so 0x00FF, 0x0000 is red.
    wmf.Record(0x020C, {16, 16}).Record(0x02FC, {0, 0x00FF, 0x0000, 0}).Record(0x012D, {0});
    const auto metafile =
        TdxMetafile::FromWmfBits(wmf.Record(c.Function, c.Params).Bytes(), TdxMetafile::MM_ANISOTROPIC, 0, 0);
    ASSERT_TRUE(metafile);
    const TdxBitmap bitmap = Paint(16, [&](TdxGPCanvas& ACanvas) { PlayMetafile(*metafile, ACanvas, {0, 0, 16, 16}); });
    EXPECT_EQ(bitmap.Pixel(3, 8), Red) << std::hex << c.Function;
    EXPECT_EQ(bitmap.Pixel(12, 8), 0u) << std::hex << c.Function;
  }
}

// A path of a curve from the bottom left over to the bottom right, closed and
// filled: the curve peaks a quarter down, and nothing is drawn while it is built.
TEST_F(QtCanvasTest, APathIsFilledWithItsCurvesWhenDone) {
  // The curve starts at (0, 16) and has the control points (0, 0) and (16, 0) and the end (16,
  // 16). At its middle y is 16/8 + 16/8 = 4, so (8, 10) is inside and (8, 1) above it. The point
  // (1, 2) would be painted only if the control points were joined by straight lines.
  const auto metafile = TdxMetafile::Load(TEmfBuilder()
                                              .Record(39, {1, 0, 0x0000FF})
                                              .Record(SelectRecord, {1})
                                              .Record(59, {})
                                              .Record(27, {0, 16})
                                              .Record(5, {0, 0, 16, 16, 3, 0, 0, 16, 0, 16, 16})
                                              .Record(61, {})
                                              .Record(60, {})
                                              .Record(62, {0, 0, 16, 16})
                                              .Bytes());
  ASSERT_TRUE(metafile);
  const TdxBitmap bitmap = Paint(16, [&](TdxGPCanvas& ACanvas) { PlayMetafile(*metafile, ACanvas, {0, 0, 16, 16}); });
  EXPECT_EQ(bitmap.Pixel(8, 10), Red);
  EXPECT_EQ(bitmap.Pixel(8, 1), 0u);
  EXPECT_EQ(bitmap.Pixel(1, 2), 0u);
}

// A text record without characters that fills its rectangle, the left half,
// with the background colour: a way programs fill rectangles.
TEST_F(QtCanvasTest, AnOpaqueTextRecordFillsItsRectangleWithTheBackgroundColour) {
  constexpr uint32_t Opaque = 0x0002;
  // The background colour is state, so its record has to come before the text record that fills
  // with it. With no characters in that record, the red can come from nothing but the fill.
  const auto metafile = TdxMetafile::Load(TEmfBuilder()
                                              .Record(25, {0x0000FF})
                                              .Record(TextRecord, EmfTextRecord(0, 0, u"", Opaque, {}, {0, 0, 8, 16}))
                                              .Bytes());
  ASSERT_TRUE(metafile);
  const TdxBitmap bitmap = Paint(16, [&](TdxGPCanvas& ACanvas) { PlayMetafile(*metafile, ACanvas, {0, 0, 16, 16}); });
  EXPECT_EQ(bitmap.Pixel(3, 8), Red);
  EXPECT_EQ(bitmap.Pixel(12, 8), 0u);
}

// "ll" takes a few pixels in the substitute font; its advances set the second
// letter 28 after the first, and the word is stretched to about that width.
TEST_F(QtCanvasTest, MetafileTextKeepsTheWidthItsAdvancesGiveIt) {
  // The picture is played at its own size, so one unit is one pixel. Without advances the word
  // ends at its natural width, before pixel 16. With them the second letter starts near 28, and
  // the range leaves room for the font's own spacing.
  struct TCase {
    std::vector<uint32_t> Advances;
    int MinRight, MaxRight;
  } cases[] = {{{}, 1, 15}, {{28, 28}, 20, 40}};
  for (const TCase& c : cases) {
    // A negative font height asks for the size of the characters themselves, a positive one for
    // that of the whole line cell.
    const auto metafile = TdxMetafile::Load(TEmfBuilder({64, 16})
                                                .Record(FontRecord, {1, static_cast<uint32_t>(-12)})
                                                .Record(SelectRecord, {1})
                                                .Record(TextRecord, EmfTextRecord(0, 0, u"ll", 0, c.Advances))
                                                .Bytes());
    ASSERT_TRUE(metafile);
    const TdxBitmap bitmap = Paint(64, [&](TdxGPCanvas& ACanvas) { PlayMetafile(*metafile, ACanvas, {0, 0, 64, 16}); });
    // Finds the rightmost column with solid ink. It stays -1 if nothing was drawn, which fails the
    // lower bound in both cases.
    int right = -1;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 64; ++x)
        if (qAlpha(bitmap.Pixel(x, y)) > 128) right = std::max(right, x);
    EXPECT_GE(right, c.MinRight) << c.Advances.size();
    EXPECT_LE(right, c.MaxRight) << c.Advances.size();
  }
}

// Glyph numbers index the program's font: printed as characters they would be
// other words. A Windows metafile's text after its clip rectangle prints whole.
TEST_F(QtCanvasTest, MetafileTextPrintsItsCharactersButNotGlyphNumbers) {
  if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext is not installed";
  // Under this option the numbers 0x36, 0x4B and 0x52 choose glyphs. Read as characters they would
  // print "6KR", which the expected text must not contain.
  constexpr uint32_t GlyphIndex = 0x10;
  const auto emf = TdxMetafile::Load(TEmfBuilder({400, 100})
                                         .Record(FontRecord, {1, static_cast<uint32_t>(-30)})
                                         .Record(SelectRecord, {1})
                                         .Record(TextRecord, EmfTextRecord(10, 10, u"Shown", 0))
                                         .Record(TextRecord, EmfTextRecord(10, 50, u"\u0036\u004B\u0052", GlyphIndex))
                                         .Bytes());
  // The text record states y, x, the number of characters and its options, here 4 for clipping,
  // which is why a rectangle comes before the text. Characters are packed two to a word, the first
  // in the low byte, and the fifth one of "Whole" is alone in the last word. A reader that skipped
  // the rectangle wrongly would print other characters.
  const std::vector<uint8_t> bits =
      TWmfBuilder()
          .Record(0x020C, {100, 400})
          .Record(0x02FB, {static_cast<uint16_t>(-30), 0, 0, 0, 400, 0, 0, 0, 0})
          .Record(0x012D, {0})
          .Record(0x0A32, {10, 10, 5, 4, 0, 0, 400, 100, 'W' | ('h' << 8), 'o' | ('l' << 8), 'e'})
          .Bytes();
  const auto wmf = TdxMetafile::FromWmfBits(bits, TdxMetafile::MM_ANISOTROPIC, 0, 0);
  ASSERT_TRUE(emf && wmf);
  // The process number keeps test runs that go on at the same time from writing to one file.
  const std::string path = ::testing::TempDir() + "velmo-metafile-text-" + std::to_string(getpid()) + ".pdf";
  {
    // The canvas is confined to this block so that the PDF is complete and closed before pdftotext
    // opens it.
    TdxGPCanvas canvas(std::shared_ptr<IdxCanvasDevice>(GetCanvasFactory().CreatePdfDevice(path, {816, 1056}, 96)));
    PlayMetafile(*emf, canvas, {0, 0, 400, 100});
    PlayMetafile(*wmf, canvas, {0, 200, 400, 300});
  }
  EXPECT_EQ(OutputOf("pdftotext '" + path + "' -"), "Shown\n\nWhole\n\n\f");
  // Reached even if the comparison fails, because EXPECT does not leave the test, so no file stays
  // behind.
  std::remove(path.c_str());
}

TEST_F(QtCanvasTest, AHatchBrushAlternatesItsColoursPixelByPixel) {
  const TdxGPHatchBrush hatch(Red, Blue);
  const TdxBitmap bitmap = Paint(8, [&](TdxGPCanvas& ACanvas) {
    ACanvas.SetPageScale(0.5f);  // the checker follows device pixels, not world units
    ACanvas.FillRectangle(&hatch, {0, 0, 16, 16});
  });
  // At half scale the 16 units fill 8 pixels. A pattern laid out in world units would change twice
  // within a pixel and could not give these pure colours.
  for (int32_t y = 0; y < 4; ++y)
    for (int32_t x = 0; x < 4; ++x) EXPECT_EQ(bitmap.Pixel(x, y), (x + y) % 2 ? Blue : Red) << x << ", " << y;
}

TEST_F(QtCanvasTest, ATextureBrushTilesItsPictureFromTheTile) {
  auto picture = std::make_shared<TdxBitmap>(TdxBitmap::Create(2, 1, Red));
  picture->Pixel(1, 0) = Blue;
  // The tile starts at x = 1 and is 2 wide, so x = 1 is red, x = 2 blue and x = 3 red again. The
  // pattern also runs to the left of the tile: x = 0 takes the tile's last column, blue.
  const TdxGPTextureBrush texture(picture, {1, 0, 3, 1});
  const TdxBitmap bitmap = Paint(6, [&](TdxGPCanvas& ACanvas) { ACanvas.FillRectangle(&texture, {0, 0, 6, 6}); });
  EXPECT_EQ(bitmap.Pixel(1, 3), Red);
  EXPECT_EQ(bitmap.Pixel(2, 3), Blue);
  EXPECT_EQ(bitmap.Pixel(3, 0), Red);
  EXPECT_EQ(bitmap.Pixel(0, 5), Blue);
}

TEST_F(QtCanvasTest, ReversibleDrawingTwiceRestoresThePixels) {
  const TdxGPSolidBrush red(Red);
  const TdxBitmap bitmap = Paint(6, [&](TdxGPCanvas& ACanvas) {
    const TdxGPSolidBrush green(Green);
    ACanvas.FillRectangle(&green, {0, 0, 6, 6});
    // Set after the green background, which is thus painted normally. The operation inverts the
    // exclusive or of pixel and brush, so a second pass undoes the first. The left half is filled
    // twice and is green again; the right half, filled once, is not.
    ACanvas.SetRasterOperation(TdxRasterOperation::NotXorPen);
    ACanvas.FillRectangle(&red, {0, 0, 3, 6});
    ACanvas.FillRectangle(&red, {0, 0, 3, 6});
    ACanvas.FillRectangle(&red, {3, 0, 6, 6});
  });
  EXPECT_EQ(bitmap.Pixel(1, 1), Green);
  EXPECT_NE(bitmap.Pixel(4, 1), Green);
}

TEST_F(QtCanvasTest, SmoothingModesSwitchAntiAliasing) {
  const TdxGPPen pen(Red, 1);
  const auto paintLine = [&](TdxSmoothingMode AMode) {
    return Paint(8, [&](TdxGPCanvas& ACanvas) {
      ACanvas.SetSmoothingMode(AMode);
      // The line slopes and starts off the pixel grid, so smoothing has to leave partly covered
      // pixels along it.
      ACanvas.DrawLines(&pen, {{0, 0.3f}, {8, 6.1f}});
    });
  };
  const auto partlyCovered = [](const TdxBitmap& ABitmap) {
    int32_t count = 0;
    // Counts alpha from 1 to 0xEF. Empty pixels and nearly solid ones are left out, so a
    // hard-edged line counts as 0.
    for (const uint32_t pixel : ABitmap.Pixels) count += pixel >> 24 && pixel >> 24 < 0xF0;
    return count;
  };
  EXPECT_EQ(partlyCovered(paintLine(TdxSmoothingMode::Default)), 0);
  EXPECT_GT(partlyCovered(paintLine(TdxSmoothingMode::AntiAlias)), 0);
}

TEST_F(QtCanvasTest, GlyphRunsDrawTheFacesGlyphsFromTheirBaseline) {
  TdxFontRequest request;
  request.FaceName = u"Liberation Sans";
  request.EmHeight = 40;
  const TdxPlatformFontHandle font = CreatePlatformFont(request);
  ASSERT_TRUE(font);
  TdxGlyphRunData run;
  // Glyph numbers mean something only within one font file, so the run names the file of the very
  // font that supplies the numbers below.
  run.FontFile = font->GetFontFile().Path;
  run.Size = 40;
  run.Color = Blue;
  run.Origin = {10, 40};
  // The array is sized before the call, which fills one glyph number for each character of "HH".
  run.Glyphs.resize(2);
  font->GetGlyphIndices(u"HH", run.Glyphs);
  // The second glyph starts at 10 + 40 = 50. The first one ends before 42, which leaves the
  // columns from 42 to 49 empty; spacing by the font's own advance would put ink there.
  run.Advances = {40, 0};  // the second H far to the right of the first one's natural advance
  const TdxBitmap bitmap = Paint(100, [&](TdxGPCanvas& ACanvas) { ACanvas.DrawGlyphRun(run); });
  // The baseline is at y = 40. Row 40 still counts as above it, which allows for a smoothed lower
  // edge.
  int32_t inkAbove = 0, inkBelow = 0, inkInGap = 0, inkRight = 0;
  for (int32_t y = 0; y < 100; ++y)
    for (int32_t x = 0; x < 100; ++x) {
      if (bitmap.Pixel(x, y) >> 24 == 0) continue;
      (y < 41 ? inkAbove : inkBelow)++;
      if (x >= 42 && x < 50) inkInGap++;
      if (x >= 50) inkRight++;
    }
  EXPECT_GT(inkAbove, 100);
  EXPECT_EQ(inkBelow, 0) << "an H sits on its baseline";
  EXPECT_EQ(inkInGap, 0);
  EXPECT_GT(inkRight, 100) << "the second glyph at its advance";
}

// A device that alone paints with its painter (a printed page) draws the glyph runs of one
// face and colour together: what is drawn between them, and the runs of another colour,
// still come out in the order they were asked for.
TEST_F(QtCanvasTest, ExclusivePaintingKeepsTheOrderOfGlyphRunsAndOtherDrawing) {
  const TdxPlatformFontHandle font = FontOf(u"Liberation Sans");
  ASSERT_TRUE(font);
  // Makes an H at its own x and colour. The calls below stand 50 apart, so each letter has a
  // 50-pixel cell of the image to itself.
  const auto h = [&](float AX, uint32_t AColor) {
    TdxGlyphRunData run = PlacedRun(*font, u"H", 40);
    run.Origin.X = AX;
    run.Color = AColor;
    return run;
  };
  QImage image(200, 50, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    // The device paints with a painter it does not own. Declared after it, the canvas is destroyed
    // first, while the painter still exists; the image is read once both are gone.
    TdxGPCanvas canvas(std::make_shared<TdxQtCanvasDevice>(painter, TdxQtPainterUse::Exclusive));
    canvas.DrawGlyphRun(h(5, Blue));
    const TdxGPSolidBrush white(0xFFFFFFFF);
    // Held back to be drawn with the later blue runs, the first H would end up on top of this
    // rectangle.
    canvas.FillRectangle(&white, {0, 0, 50, 50});  // covers the first H
    canvas.DrawGlyphRun(h(55, Blue));
    // A change of colour between two blue runs: the red H has to come out red, and the blue one
    // after it must not be lost.
    canvas.DrawGlyphRun(h(105, Red));
    canvas.DrawGlyphRun(h(155, Blue));
  }
  const auto inkOf = [&](int AFrom, QRgb AColor) {
    int32_t ink = 0;
    // Counts exact matches in one cell, so smoothed edge pixels, which are mixed with the white
    // ground, are left out.
    for (int y = 0; y < 50; ++y)
      for (int x = AFrom; x < AFrom + 50; ++x) ink += image.pixel(x, y) == AColor;
    return ink;
  };
  EXPECT_EQ(inkOf(0, qRgb(0, 0, 255)), 0) << "drawn over by the rectangle";
  EXPECT_GT(inkOf(50, qRgb(0, 0, 255)), 50);
  EXPECT_GT(inkOf(100, qRgb(255, 0, 0)), 50);
  EXPECT_EQ(inkOf(100, qRgb(0, 0, 255)), 0);
  EXPECT_GT(inkOf(150, qRgb(0, 0, 255)), 50);
}

}  // namespace
