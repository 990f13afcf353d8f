// The print link printed to a PDF file through Qt Print Support, checked with poppler's
// and qpdf's tools: pages, paper, text in order, a sound file.
#include "view/vuZEZaviRidiRuzadudAra.Link.h"

#include "formats/rtf/zaDiveDizu.Export.Rtf.Exporter.h"
#include "platform/Platform.Unicode.h"
#include "platform/qt/Qt.Canvas.h"
#include "platform/qt/Qt.Printing.h"
#include "support/TestSupport.h"
#include "view/TestDiveDizuViewFixture.h"
#include "view/ui/WidgetTestApplication.h"

#include <QImage>
#include <QPrintPreviewWidget>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

namespace velmo::test {
namespace {

// The standard output of a shell command.
std::string OutputOf(const std::string& ACommand) {
  std::string result;
  if (std::FILE* pipe = popen(ACommand.c_str(), "r")) {
    char buffer[4096];
    while (const size_t count = std::fread(buffer, 1, sizeof buffer, pipe)) result.append(buffer, count);
    pclose(pipe);
  }
  return result;
}

bool HasProgram(const std::string& AName) {
  return std::system(("command -v " + AName + " >/dev/null 2>&1").c_str()) == 0;
}

class PrintedPdfTest : public TViewTest {
protected:
  PrintedPdfTest() {
    WidgetTestApplication();
    InstallQtCanvas();
  }
  ~PrintedPdfTest() override {
    SetCanvasFactory(nullptr);
    std::filesystem::remove(FileName);
  }

  // Three sections of one word each, the second on landscape paper.
  void BuildDocument() {
    SetParagraphs({u"alpha", u"beta", u"gamma"});
    Update([&] {
      Model().InsertSection(11);  // before "gamma"
      Model().InsertSection(6);   // before "beta"
      TdxSection& landscape = *Model().GetSections()->GetItem(1);
      landscape.Page().SetWidth(15840);
      landscape.Page().SetHeight(12240);
      landscape.Page().SetLandscape(true);
    });
  }
  void Print() {
    TzaDiveDizuControlReportLink link(Control);
    link.ConstructReport();
    link.Print(*CreateQtPdfPrinter(FileName));
  }
  std::string PdfInfo(int32_t APage) const {
    return OutputOf("pdfinfo -f " + std::to_string(APage) + " -l " + std::to_string(APage) + " '" + FileName + "'");
  }

  std::string FileName =
      (std::filesystem::temp_directory_path() / ("velmo-print-" + std::to_string(getpid()) + ".pdf")).string();
};

TEST_F(PrintedPdfTest, EveryPageOnItsOwnPaperWithItsTextInOrder) {
  BuildDocument();
  Print();
  ASSERT_TRUE(std::filesystem::exists(FileName));
  EXPECT_NE(PdfInfo(1).find("Pages:           3"), std::string::npos) << PdfInfo(1);
  EXPECT_NE(PdfInfo(1).find("Page    1 size:  612 x 792 pts"), std::string::npos) << PdfInfo(1);
  EXPECT_NE(PdfInfo(2).find("Page    2 size:  792 x 612 pts"), std::string::npos) << PdfInfo(2);
  EXPECT_NE(PdfInfo(3).find("Page    3 size:  612 x 792 pts"), std::string::npos) << PdfInfo(3);
  const std::string text = OutputOf("pdftotext '" + FileName + "' -");
  const size_t alpha = text.find("alpha");
  const size_t beta = text.find("beta");
  const size_t gamma = text.find("gamma");
  ASSERT_NE(alpha, std::string::npos) << text;
  EXPECT_LT(alpha, beta);
  EXPECT_LT(beta, gamma);
  EXPECT_NE(gamma, std::string::npos);
  // Each word on a page of its own: pages are cut by form feeds.
  EXPECT_NE(text.find('\f', alpha), std::string::npos);
  EXPECT_LT(text.find('\f', alpha), beta);
  EXPECT_LT(text.find('\f', beta), gamma);
}

// "beta" of "alpha beta gamma" underlined in red.
TEST_F(PrintedPdfTest, TheRedUnderlineLiesUnderTheSecondWordAt96Dpi) {
  if (!HasProgram("pdftoppm")) GTEST_SKIP() << "pdftoppm is not installed";
  SetParagraphs({u"alpha beta gamma"});
  Split(0, 0, 6);
  Split(0, 1, 4);
  Update([&] {
    TdxCharacterProperties& beta = *Run(1).GetCharacterProperties();
    beta.SetFontUnderlineType(TzaDiveDizuUnderlineType::Single);
    beta.SetUnderlineColor(0xFFFF0000);
  });
  Print();
  const std::string prefix = FileName + "-page";
  ASSERT_EQ(std::system(("pdftoppm -r 96 -png -f 1 -l 1 -singlefile '" + FileName + "' '" + prefix + "'").c_str()), 0);
  const QImage page(QString::fromStdString(prefix + ".png"));
  std::filesystem::remove(prefix + ".png");
  ASSERT_FALSE(page.isNull());
  // The word's box from the PDF's text layer, in points, to pixels at 96 DPI.
  const std::string boxes = OutputOf("pdftotext -bbox -f 1 -l 1 '" + FileName + "' -");
  std::smatch word;
  ASSERT_TRUE(std::regex_search(boxes, word,
                                std::regex(R"re(xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">beta<)re")))
      << boxes;
  const auto pixels = [&](size_t AIndex) { return std::stod(word[AIndex].str()) * 96 / 72; };
  int32_t red = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      const QRgb pixel = page.pixel(x, y);
      if (qRed(pixel) < 180 || qGreen(pixel) > 100 || qBlue(pixel) > 100) continue;
      ++red;
      EXPECT_GE(x, pixels(1) - 1);
      EXPECT_LE(x, pixels(3) + 1);
      EXPECT_GE(y, (pixels(2) + pixels(4)) / 2) << "above the middle of the word";
      EXPECT_LE(y, pixels(4) + 3);
    }
  EXPECT_GT(red, 10);
}

// Calibri (Carlito) at 48 pt, where most words hold a ligature ("tt", "ff", "fi",
// "ffi", "ffl"): the PDF's text is the document's, and each word is inked whole,
// so the blank between two words is the space's advance.
TEST_F(PrintedPdfTest, ALigatedParagraphReadsBackAsItsTextAndInksEachWordWhole) {
  if (!HasProgram("pdftoppm")) GTEST_SKIP() << "pdftoppm is not installed";
  const std::string words = "Bottom little coffee attic fits office waffle";
  SetParagraphs({Utf8ToUtf16(words)});
  Update([&] {
    Run(0).GetCharacterProperties()->SetFontName(u"Calibri");
    Run(0).GetCharacterProperties()->SetDoubleFontSize(96);
  });
  Print();
  const std::string text = OutputOf("pdftotext '" + FileName + "' -");
  EXPECT_EQ(std::regex_replace(std::regex_replace(text, std::regex(R"([\s\f]+)"), " "), std::regex("^ | $"), ""), words);

  const std::string prefix = FileName + "-page";
  ASSERT_EQ(std::system(("pdftoppm -r 96 -png -f 1 -l 1 -singlefile '" + FileName + "' '" + prefix + "'").c_str()), 0);
  const QImage page(QString::fromStdString(prefix + ".png"));
  std::filesystem::remove(prefix + ".png");
  ASSERT_FALSE(page.isNull());
  const std::string boxes = OutputOf("pdftotext -bbox -f 1 -l 1 '" + FileName + "' -");
  std::smatch first;
  ASSERT_TRUE(std::regex_search(boxes, first,
                                std::regex(R"re(xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">Bottom<)re")))
      << boxes;
  const auto pixels = [&](size_t AIndex) { return static_cast<int>(std::stod(first[AIndex].str()) * 96 / 72); };
  // The blank column runs of the first line, from its first ink on.
  std::vector<int> gaps;
  int blank = 0;
  for (int x = pixels(1); x < page.width(); ++x) {
    bool ink = false;
    for (int y = pixels(2); y <= pixels(4) && !ink; ++y) ink = qGray(page.pixel(x, y)) < 160;
    if (!ink) {
      ++blank;
      continue;
    }
    if (blank >= 9) gaps.push_back(blank);
    blank = 0;
  }
  // A space of Carlito is 463/2048 em, 14.5 pixels at 64 pixels an em; the side bearings add a few.
  ASSERT_GE(gaps.size(), 2u);
  for (const int gap : gaps) {
    EXPECT_GE(gap, 12);
    EXPECT_LE(gap, 24);  // 31 and more when a ligature's word was drawn short
  }
}

// LibreOffice lays our RTF of the same document out on as many pages.
TEST_F(PrintedPdfTest, LibreOfficePrintsOurDocumentOnAsManyPages) {
  if (!TOfficeConversion::Available()) GTEST_SKIP() << "soffice is not installed";
  BuildDocument();
  Print();
  const std::u16string rtf = TdxRtfExporter(&Model(), nullptr).Export();
  const std::vector<uint8_t> theirs =
      TOfficeConversion().Convert("sections.rtf", std::string(rtf.begin(), rtf.end()), "pdf");
  ASSERT_FALSE(theirs.empty());
  const std::string theirFile = FileName + "-theirs.pdf";
  {
    std::FILE* file = std::fopen(theirFile.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(theirs.data(), 1, theirs.size(), file);
    std::fclose(file);
  }
  const std::string theirInfo = OutputOf("pdfinfo '" + theirFile + "'");
  std::filesystem::remove(theirFile);
  EXPECT_NE(theirInfo.find("Pages:           3"), std::string::npos) << theirInfo;
  EXPECT_NE(PdfInfo(1).find("Pages:           3"), std::string::npos);
}

TEST_F(PrintedPdfTest, TheFileIsSoundForQpdf) {
  if (!HasProgram("qpdf")) GTEST_SKIP() << "qpdf is not installed";
  BuildDocument();
  Print();
  const std::string check = OutputOf("qpdf --check '" + FileName + "' 2>&1; echo exit=$?");
  EXPECT_NE(check.find("No syntax or stream encoding errors found"), std::string::npos) << check;
  EXPECT_NE(check.find("exit=0"), std::string::npos) << check;
}

TEST_F(PrintedPdfTest, ThePreviewShowsEveryPrintedPage) {
  BuildDocument();
  TzaDiveDizuControlReportLink link(Control);
  link.ConstructReport();
  int32_t prints = 0;
  const std::unique_ptr<QPrintPreviewWidget> preview(CreateQtPrintPreviewWidget(
      [&](IdxPrinter& APrinter) {
        ++prints;
        link.Print(APrinter);
      },
      nullptr));
  preview->updatePreview();
  EXPECT_EQ(prints, 1);
  EXPECT_EQ(preview->pageCount(), 3);
}

}  // namespace
}  // namespace velmo::test
