#include "platform/pdf/Pdf.Canvas.h"

#include "platform/Platform.Canvas.h"
#include "platform/Platform.Fonts.h"
#include "platform/Platform.Unicode.h"
#include "support/CommandOutput.h"
#include "support/GlyphRunSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

using velmo::test::FontOf;
using velmo::test::HasProgram;
using velmo::test::OutputOf;
using velmo::test::PlacedRun;

constexpr uint32_t Red = 0xFFFF0000, Blue = 0xFF0000FF, White = 0xFFFFFFFF;

std::shared_ptr<IdxCanvasDevice> PdfDevice(const std::string& APath) {
  return std::make_shared<TdxPdfCanvasDevice>(APath, TdxSizeF{816, 1056}, 96);
}

std::string BytesOf(const std::string& APath) {
  std::ifstream file(APath, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

int CountOf(const std::string& AText, const std::string& APart) {
  int count = 0;
  for (size_t at = AText.find(APart); at != std::string::npos; at = AText.find(APart, at + 1)) ++count;
  return count;
}

std::string TempPath(const std::string& AName) {
  return ::testing::TempDir() + "velmo-pdf-" + AName + "-" + std::to_string(getpid()) + ".pdf";
}

// The first page of a PDF file rendered at 96 DPI, as a viewer shows it.
class TRendered {
public:
  explicit TRendered(const std::string& APath) {
    std::istringstream ppm(OutputOf("pdftoppm -r 96 -f 1 -l 1 '" + APath + "'"));
    std::string magic;
    int maximum = 0;
    ppm >> magic >> FWidth >> FHeight >> maximum;
    ppm.get();
    FPixels.assign(std::istreambuf_iterator<char>(ppm), std::istreambuf_iterator<char>());
  }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  // ARGB, opaque.
  uint32_t Pixel(int AX, int AY) const {
    const size_t at = (static_cast<size_t>(AY) * FWidth + AX) * 3;
    if (at + 2 >= FPixels.size()) return 0;
    const auto byte = [&](size_t AOffset) { return static_cast<uint32_t>(static_cast<uint8_t>(FPixels[at + AOffset])); };
    return 0xFF000000 | byte(0) << 16 | byte(1) << 8 | byte(2);
  }
  // The pixels of the rectangle darker than light grey.
  int InkIn(int ALeft, int ATop, int ARight, int ABottom) const {
    int ink = 0;
    for (int y = ATop; y < ABottom; ++y)
      for (int x = ALeft; x < ARight; ++x) ink += (Pixel(x, y) & 0xFF) < 128 || ((Pixel(x, y) >> 16) & 0xFF) < 128;
    return ink;
  }

private:
  int FWidth = 0, FHeight = 0;
  std::string FPixels;
};

TEST(PdfCanvas, ThePdfDeviceWritesOnePagePerPageDrawn) {
  const std::string path = ::testing::TempDir() + "velmo-canvas.pdf";
  {
    TdxGPCanvas canvas(PdfDevice(path));
    auto& device = static_cast<IdxPagedCanvasDevice&>(canvas.Device());
    EXPECT_FLOAT_EQ(canvas.DpiX(), 96);
    const TdxGPSolidBrush red(Red);
    canvas.FillRectangle(&red, {10, 10, 100, 100});
    device.NewPage();
    canvas.FillRectangle(&red, {10, 10, 100, 100});
  }
  const std::string data = BytesOf(path);
  EXPECT_EQ(data.rfind("%PDF", 0), 0u);
  EXPECT_EQ(CountOf(data, "/Type /Page\n"), 2);
  std::remove(path.c_str());
}

// A picture drawn on every page (a header's logo) is one picture of the file, however
// often and from however many copies of its pixels it is drawn; another picture of the
// same size is another.
TEST(PdfCanvas, ThePdfHoldsEachPictureOnceWhateverTheNumberOfPagesItIsDrawnOn) {
  const std::string path = ::testing::TempDir() + "velmo-canvas-pictures.pdf";
  const TdxBitmap logo = TdxBitmap::Create(40, 30, Red);
  TdxBitmap other = TdxBitmap::Create(40, 30, Red);
  other.Pixel(39, 29) = Blue;
  {
    TdxGPCanvas canvas(PdfDevice(path));
    auto& device = static_cast<IdxPagedCanvasDevice&>(canvas.Device());
    for (int page = 0; page < 3; ++page) {
      if (page > 0) device.NewPage();
      const TdxBitmap copy = logo;
      canvas.DrawBitmap(copy, {10, 10, 40, 30}, {0, 0, 40, 30});
      canvas.DrawBitmap(other, {60, 10, 40, 30}, {0, 0, 40, 30});
    }
  }
  const std::string data = BytesOf(path);
  EXPECT_EQ(CountOf(data, "/Type /Page\n"), 3);
  EXPECT_EQ(CountOf(data, "/Subtype /Image"), 2);
  std::remove(path.c_str());
}

// Carlito's ligatures printed: the PDF's text of each glyph is what it was drawn
// for ("ffi" reads "ffi", not "\uFB03", and "tt" not nothing), on every page.
TEST(PdfCanvas, ThePdfsTextIsTheTextTheGlyphsWereDrawnFor) {
  if (!HasProgram("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  const TdxPlatformFontHandle font = FontOf(u"Calibri");
  ASSERT_TRUE(font);
  const std::string path = ::testing::TempDir() + "velmo-canvas-text.pdf";
  {
    TdxGPCanvas canvas(PdfDevice(path));
    canvas.DrawGlyphRun(PlacedRun(*font, u"Bottom little coffee", 100));
    static_cast<IdxPagedCanvasDevice&>(canvas.Device()).NewPage();
    canvas.DrawGlyphRun(PlacedRun(*font, u"attic fits office waffle", 100));
  }
  EXPECT_EQ(OutputOf("pdftotext -f 1 -l 1 '" + path + "' -"), "Bottom little coffee\n\n\f");
  EXPECT_EQ(OutputOf("pdftotext -f 2 -l 2 '" + path + "' -"), "attic fits office waffle\n\n\f");
  EXPECT_NE(OutputOf("pdfinfo '" + path + "'").find("Pages:           2"), std::string::npos);
  std::remove(path.c_str());
}

// More pages than are compressed at once come out in their order, and under a locale with
// a decimal comma the pages' operators still read: their text is there.
TEST(PdfCanvas, ManyPagesUnderACommaLocaleKeepTheirTextAndOrder) {
  if (!HasProgram("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  const velmo::test::TScopedProcessLocale locale("cs_CZ.UTF-8");
  const TdxPlatformFontHandle font = FontOf(u"Calibri");
  ASSERT_TRUE(font);
  const std::string path = TempPath("many");
  constexpr int Pages = 40;
  {
    TdxGPCanvas canvas(PdfDevice(path));
    for (int page = 1; page <= Pages; ++page) {
      if (page > 1) static_cast<IdxPagedCanvasDevice&>(canvas.Device()).NewPage();
      canvas.DrawGlyphRun(PlacedRun(*font, u"page " + Utf8ToUtf16(std::to_string(page)), 100.5f));
    }
  }
  std::string expected;
  for (int page = 1; page <= Pages; ++page) expected += "page " + std::to_string(page) + "\n\n\f";
  EXPECT_EQ(OutputOf("pdftotext '" + path + "' -"), expected);
  std::remove(path.c_str());
}

// A cluster of several glyphs: DejaVu Sans draws alef with hamza below and kasra
// as the letter's glyph and the mark's, which also stands alone under beh. Each
// character reads back once: the mark's glyph is not the whole cluster's text.
TEST(PdfCanvas, TheGlyphsOfAClusterOfSeveralReadAsTheirOwnCharacters) {
  if (!HasProgram("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  const TdxPlatformFontHandle font = FontOf(u"DejaVu Sans");
  ASSERT_TRUE(font);
  const std::u16string text = u"\u0628\u0650 \u0625\u0650";  // drawn right to left: the cluster first
  const TdxGlyphRunData run = PlacedRun(*font, text, 100);
  ASSERT_EQ(run.Glyphs.size(), 5u);
  ASSERT_EQ(std::count(run.Clusters.begin(), run.Clusters.end(), 3), 2) << "the letter and its mark, one cluster";
  const std::string path = ::testing::TempDir() + "velmo-canvas-cluster.pdf";
  {
    TdxGPCanvas canvas(PdfDevice(path));
    canvas.DrawGlyphRun(run);
  }
  std::u16string read = Utf8ToUtf16(OutputOf("pdftotext '" + path + "' -"));
  // Not the blanks, nor the direction marks pdftotext puts around right-to-left text.
  std::erase_if(read, [](char16_t AUnit) { return AUnit <= u' ' || (AUnit >= u'\u202A' && AUnit <= u'\u202E'); });
  std::sort(read.begin(), read.end());
  EXPECT_EQ(read, u"\u0625\u0628\u0650\u0650") << Utf16ToUtf8(read);
  std::remove(path.c_str());
}

// A string laid out by the device and a run placed by the layout share the face; each
// reads as its own text, the run's ligatures as their letters.
TEST(PdfCanvas, AStringAndARunInOneFaceReadAsTheirText) {
  if (!HasProgram("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  TdxFontRequest request;
  request.FaceName = u"Calibri";
  request.EmHeight = 40;
  const TdxPlatformFontHandle font = CreatePlatformFont(request);
  ASSERT_TRUE(font);
  const std::u16string text = u"fits office";
  TdxPlacedGlyphs glyphs;
  TdxCharacterPlacement placement;
  placement.Glyphs = &glyphs;
  font->GetCharacterPlacement(text, {TdxCharacterPlacementOption::Ligate}, 0, placement);
  TdxGlyphRunData run;
  run.FontFile = font->GetFontFile().Path;
  run.Size = 40;
  run.Origin = {20, 300};
  run.Glyphs = glyphs.Indices;
  run.Advances.assign(glyphs.Advances.begin(), glyphs.Advances.end());
  run.Text = text;
  run.Clusters = glyphs.Clusters;
  const std::string path = ::testing::TempDir() + "velmo-canvas-ligatures-" + std::to_string(getpid()) + ".pdf";
  {
    TdxGPCanvas canvas(PdfDevice(path));
    const TdxGPSolidBrush black(0xFF000000);
    canvas.DrawString(u"Quay", TdxGPFont(u"Calibri", 40, 0, TdxGraphicUnit::guPixel), &black, {20, 20, 400, 100},
                      nullptr);
    canvas.DrawGlyphRun(run);
  }
  EXPECT_EQ(OutputOf("pdftotext '" + path + "' -"), "Quay\n\nfits office\n\n\f");
  EXPECT_EQ(CountOf(BytesOf(path), "/Subtype /Type0"), 1);
  std::remove(path.c_str());
}


// "SUBJECT:" spaced out by a sixth of the em between its letters, as letter spacing puts
// them: the text layer reads the word, not its letters one by one, and the rest as it is.
TEST(PdfCanvas, ALetterSpacedWordReadsAsTheWord) {
  if (!HasProgram("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  const TdxPlatformFontHandle font = FontOf(u"Times New Roman");
  ASSERT_TRUE(font);
  TdxGlyphRunData run = PlacedRun(*font, u"SUBJECT: Meeting of the board", 100);
  for (size_t i = 0; i < 8; ++i) run.Advances[i] += run.Size / 6;
  const std::string path = TempPath("spaced");
  {
    TdxGPCanvas canvas(PdfDevice(path));
    canvas.DrawGlyphRun(run);
  }
  EXPECT_EQ(OutputOf("pdftotext '" + path + "' -"), "SUBJECT: Meeting of the board\n\n\f");
  std::remove(path.c_str());
}

// A letter-spaced line whose word "the" is cut into two runs after its first letter, as a
// formatting change within the word cuts it: the word still reads as one.
TEST(PdfCanvas, ALetterSpacedWordCutIntoTwoRunsReadsAsOneWord) {
  if (!HasProgram("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  const TdxPlatformFontHandle font = FontOf(u"Times New Roman");
  ASSERT_TRUE(font);
  const auto spaced = [&](const std::u16string& AText, float AX) {
    TdxGlyphRunData run = PlacedRun(*font, AText, 100);
    for (float& advance : run.Advances) advance += run.Size / 6;
    run.Origin.X = AX;
    return run;
  };
  const TdxGlyphRunData first = spaced(u"In this line, t", 20);
  const float end = std::accumulate(first.Advances.begin(), first.Advances.end(), first.Origin.X);
  const std::string path = TempPath("spaced-cut");
  {
    TdxGPCanvas canvas(PdfDevice(path));
    canvas.DrawGlyphRun(first);
    canvas.DrawGlyphRun(spaced(u"he character spacing", end));
  }
  EXPECT_EQ(OutputOf("pdftotext '" + path + "' -"), "In this line, the character spacing\n\n\f");
  std::remove(path.c_str());
}

// Six different letters outside the Basic Multilingual Plane that the face lacks: all are
// drawn with its missing-letter glyph, and each still reads as itself.
TEST(PdfCanvas, LettersDrawnWithOneGlyphReadAsThemselves) {
  if (!HasProgram("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  const TdxPlatformFontHandle font = FontOf(u"Times New Roman");
  ASSERT_TRUE(font);
  const std::string gothic = "\U00010330\U00010331\U00010332\U00010333\U00010334\U00010335";
  const TdxGlyphRunData run = PlacedRun(*font, u"Gothic " + Utf8ToUtf16(gothic) + u" end", 100);
  const std::string path = TempPath("gothic");
  {
    TdxGPCanvas canvas(PdfDevice(path));
    canvas.DrawGlyphRun(run);
  }
  EXPECT_EQ(OutputOf("pdftotext '" + path + "' -"), "Gothic " + gothic + " end\n\n\f");
  std::remove(path.c_str());
}

// Shapes land where the device pixels put them, in their colours, within their clip;
// a picture's first row is at the top of its place.
TEST(PdfCanvas, ShapesAndPicturesLandOnTheirDevicePixels) {
  if (!HasProgram("pdftoppm")) GTEST_SKIP() << "pdftoppm is not installed";
  const std::string path = TempPath("shapes");
  TdxBitmap picture = TdxBitmap::Create(2, 2, Blue);
  picture.Pixel(0, 0) = picture.Pixel(1, 0) = Red;
  {
    TdxGPCanvas canvas(PdfDevice(path));
    const TdxGPSolidBrush red(Red), blue(Blue), halfRed(0x80FF0000);
    canvas.FillRectangle(&red, {10, 10, 100, 50});
    canvas.TranslateWorldTransform(200, 0);
    canvas.FillRectangle(&blue, {0, 10, 100, 50});  // at x 200
    canvas.TranslateWorldTransform(-200, 0);
    canvas.ExcludeClipRect({10, 100, 60, 150});
    canvas.FillRectangle(&red, {10, 100, 100, 150});  // its left half clipped away
    canvas.ResetClip();
    canvas.FillRectangle(&halfRed, {10, 200, 100, 250});
    canvas.DrawBitmap(picture, {300, 200, 340, 240}, {0, 0, 2, 2});
  }
  const TRendered page(path);
  ASSERT_EQ(page.Width(), 816);
  ASSERT_EQ(page.Height(), 1056);
  EXPECT_EQ(page.Pixel(50, 30), Red);
  EXPECT_EQ(page.Pixel(5, 5), White);
  EXPECT_EQ(page.Pixel(150, 30), White);
  EXPECT_EQ(page.Pixel(250, 30), Blue);
  EXPECT_EQ(page.Pixel(30, 125), White) << "clipped";
  EXPECT_EQ(page.Pixel(80, 125), Red);
  const uint32_t half = page.Pixel(50, 225);
  EXPECT_EQ((half >> 16) & 0xFF, 0xFFu);
  EXPECT_NEAR(static_cast<int>(half & 0xFF), 127, 3) << "half transparent over white";
  EXPECT_EQ(page.Pixel(320, 205), Red) << "the picture's first row on top";
  EXPECT_EQ(page.Pixel(320, 235), Blue);
  std::remove(path.c_str());
}

// A glyph run stands on its baseline at its origin, each glyph where its advance puts it.
TEST(PdfCanvas, GlyphsStandOnTheBaselineAtTheirAdvances) {
  if (!HasProgram("pdftoppm")) GTEST_SKIP() << "pdftoppm is not installed";
  const TdxPlatformFontHandle font = FontOf(u"Liberation Sans");
  ASSERT_TRUE(font);
  TdxGlyphRunData run;
  run.FontFile = font->GetFontFile().Path;
  run.Size = 40;
  run.Origin = {10, 100};
  run.Glyphs.resize(2);
  font->GetGlyphIndices(u"HH", run.Glyphs);
  run.Advances = {200, 0};  // the second H far to the right of the first one's own advance
  const std::string path = TempPath("glyphs");
  {
    TdxGPCanvas canvas(PdfDevice(path));
    canvas.DrawGlyphRun(run);
  }
  const TRendered page(path);
  EXPECT_GT(page.InkIn(10, 60, 40, 100), 100) << "the first H";
  EXPECT_EQ(page.InkIn(0, 102, 300, 200), 0) << "nothing below the baseline";
  EXPECT_EQ(page.InkIn(50, 60, 205, 100), 0) << "the gap";
  EXPECT_GT(page.InkIn(210, 60, 240, 100), 100) << "the second H at its advance";
  std::remove(path.c_str());
}

// The colour of a glyph run is set within its text object: a shape of the same colour after it
// sets the colour again, and so does a shape after a clip that was given up.
TEST(PdfCanvas, AColourHoldsAfterTheTextAndTheClipItWasSetIn) {
  if (!HasProgram("pdftoppm")) GTEST_SKIP() << "pdftoppm is not installed";
  const TdxPlatformFontHandle font = FontOf(u"Liberation Sans");
  ASSERT_TRUE(font);
  TdxGlyphRunData run = PlacedRun(*font, u"H", 100);
  run.Color = Blue;
  const std::string path = TempPath("state");
  {
    TdxGPCanvas canvas(PdfDevice(path));
    const TdxGPSolidBrush blue(Blue);
    canvas.DrawGlyphRun(run);
    canvas.FillRectangle(&blue, {200, 10, 300, 50});
    canvas.IntersectClipRect({0, 100, 816, 150});
    canvas.FillRectangle(&blue, {200, 100, 300, 150});
    canvas.ResetClip();
    canvas.FillRectangle(&blue, {200, 200, 300, 250});
  }
  const TRendered page(path);
  EXPECT_EQ(page.Pixel(250, 30), Blue) << "after the text";
  EXPECT_EQ(page.Pixel(250, 125), Blue) << "within the clip";
  EXPECT_EQ(page.Pixel(250, 225), Blue) << "after the clip";
  std::remove(path.c_str());
}

// Each page has its own paper.
TEST(PdfCanvas, PagesHaveTheSizesTheyWereStartedWith) {
  if (!HasProgram("pdfinfo")) GTEST_SKIP() << "pdfinfo is not installed";
  const std::string path = TempPath("sizes");
  {
    TdxPdfCanvasDevice device(path, {816, 1056}, 96);
    device.NewPage({1056, 816});
    device.NewPage();
  }
  const std::string info = OutputOf("pdfinfo -f 1 -l 3 '" + path + "'");
  EXPECT_NE(info.find("Page    1 size:  612 x 792 pts"), std::string::npos) << info;
  EXPECT_NE(info.find("Page    2 size:  792 x 612 pts"), std::string::npos) << info;
  EXPECT_NE(info.find("Page    3 size:  792 x 612 pts"), std::string::npos) << info;
  std::remove(path.c_str());
}

// Files of the folder whose names hold AName's.
std::vector<std::string> FilesNamedLike(const std::string& AName) {
  const std::filesystem::path path(AName);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path.parent_path()))
    if (entry.path().filename().string().find(path.filename().string()) != std::string::npos)
      names.push_back(entry.path().filename());
  return names;
}

// The file takes its name complete: until then the one that was there stays as it was
// and no other file is there to be left behind by a killed print; a file that cannot be
// made is refused at once.
TEST(PdfCanvas, TheFileIsReplacedOnlyWhenComplete) {
  const std::string path = TempPath("replaced");
  std::ofstream(path) << "before";
  {
    TdxPdfCanvasDevice device(path, {816, 1056}, 96);
    device.NewPage();
    EXPECT_EQ(BytesOf(path), "before");
    EXPECT_EQ(FilesNamedLike(path), std::vector<std::string>{std::filesystem::path(path).filename()});
  }
  EXPECT_EQ(BytesOf(path).rfind("%PDF-", 0), 0u);
  EXPECT_NE(BytesOf(path).find("%%EOF"), std::string::npos);
  std::remove(path.c_str());
  const std::string missing = ::testing::TempDir() + "no-such-folder/x.pdf";
  try {
    TdxPdfCanvasDevice device(missing, {816, 1056}, 96);
    FAIL() << "a file in a missing folder was made";
  } catch (const EPlatformGraphicsError& E) {
    EXPECT_EQ(Utf16ToUtf8(E.Message()), "Cannot create file \"" + missing + "\". No such file or directory");
  }
}

// A disk that fills up while the file is written, as a limit on the size of files makes
// it: the message names the file and the reason, and the file that was there stays.
TEST(PdfCanvas, AFileThatCannotBeWrittenWholeIsNamedWithTheReason) {
  const std::string path = TempPath("full");
  std::ofstream(path) << "before";
  rlimit unlimited{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &unlimited), 0);
  rlimit small = unlimited;
  small.rlim_cur = 200;
  std::string message;
  {
    TdxPdfCanvasDevice device(path, {816, 1056}, 96);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    try {
      device.Finish();
    } catch (const EPlatformGraphicsError& E) {
      message = Utf16ToUtf8(E.Message());
    }
    setrlimit(RLIMIT_FSIZE, &unlimited);
  }
  EXPECT_EQ(message, "Cannot write file \"" + path + "\". File too large");
  EXPECT_EQ(BytesOf(path), "before");
  EXPECT_EQ(FilesNamedLike(path), std::vector<std::string>{std::filesystem::path(path).filename()});
  std::remove(path.c_str());
}

// A print writes its file at its end; one that goes without it, as a failed print does,
// leaves the file that was there.
TEST(PdfCanvas, APrinterWritesItsFileAtTheEndOfTheDocumentOnly) {
  const std::string path = TempPath("printer");
  TdxPrinterPageSettings paper;
  paper.PageSize = {8500, 11000};
  for (const bool ended : {false, true}) {
    std::ofstream(path) << "before";
    {
      const std::unique_ptr<IdxPrinter> printer = CreatePdfPrinter(path);
      const TdxGPSolidBrush red(Red);
      printer->NewPage(paper).FillRectangle(&red, {10, 10, 100, 50});
      if (ended) printer->EndDocument();
    }
    EXPECT_EQ(BytesOf(path).rfind("%PDF-", 0) == 0, ended);
    if (!ended) {
      EXPECT_EQ(BytesOf(path), "before");
    }
  }
  std::remove(path.c_str());
}

}  // namespace
