// The print link printed to a PDF file through Qt Print Support, checked with poppler's
// and qpdf's tools: pages, paper, text in order, a sound file.
#include "view/vuZEZaviRidiRuzadudAra.Link.h"

#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"
#include "formats/core/zaDiveDizu.Import.PlainText.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "model/zaDiveDizu.DocumentModel.DocumentFiles.h"
#include "formats/rtf/zaDiveDizu.Export.Rtf.Exporter.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "platform/pdf/Pdf.Canvas.h"
#include "platform/qt/Qt.Printing.h"
#include "platform/Platform.Stream.h"
#include "platform/Platform.Unicode.h"
#include "platform/qt/Qt.Canvas.h"
#include "support/CommandOutput.h"
#include "support/MetafileTestSupport.h"
#include "support/TestSupport.h"
#include "view/TestDiveDizuViewFixture.h"
#include "view/ui/WidgetTestApplication.h"

#include <QImage>
#include <QPrintPreviewWidget>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace velmo::test {
namespace {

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
  // "alpha" and then APicture, printed.
  void PrintAfterAlpha(std::unique_ptr<TdxOfficeImage> APicture) {
    SetParagraphs({u"alpha"});
    Update([&] {
      TdxOfficeImageReference picture(&Model().ImageCache(),
                                            Model().ImageCache().FindOrAdd(std::move(APicture)));
      Model().GetPieceTable()->InsertInlinePicture(5, picture, 100, 100);
    });
    Print();
  }
  void Print() {
    TzaDiveDizuControlReportLink link(Control);
    link.ConstructReport();
    link.Print(*CreatePdfPrinter(FileName));
  }
  // The first page as pdftoppm draws it at 96 DPI.
  QImage FirstPage() const {
    const std::string prefix = FileName + "-page";
    EXPECT_EQ(std::system(("pdftoppm -r 96 -png -f 1 -l 1 -singlefile '" + FileName + "' '" + prefix + "'").c_str()), 0);
    QImage page(QString::fromStdString(prefix + ".png"));
    std::filesystem::remove(prefix + ".png");
    return page;
  }
  // A word's box on the first page from the PDF's text layer, in pixels at 96 DPI:
  // left, top, right, bottom; empty where the text layer lacks the word.
  std::vector<double> WordBox(const std::string& AWord) const {
    const std::string boxes = OutputOf("pdftotext -bbox -f 1 -l 1 '" + FileName + "' -");
    std::smatch word;
    if (!std::regex_search(boxes, word,
                           std::regex(R"re(xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">)re" + AWord + "<")))
      return {};
    std::vector<double> box;
    for (size_t i = 1; i <= 4; ++i) box.push_back(std::stod(word[i].str()) * 96 / 72);
    return box;
  }
  // LibreOffice's PDF of the RTF ARtf, in a file beside ours (empty when it failed).
  std::string LibreOfficePdf(const std::string& ARtf) const {
    const std::vector<uint8_t> theirs = TOfficeConversion().Convert("theirs.rtf", ARtf, "pdf");
    const std::string theirFile = FileName + "-theirs.pdf";
    std::FILE* file = std::fopen(theirFile.c_str(), "wb");
    if (!file) return theirFile;
    std::fwrite(theirs.data(), 1, theirs.size(), file);
    std::fclose(file);
    return theirFile;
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
  const QImage page = FirstPage();
  ASSERT_FALSE(page.isNull());
  const std::vector<double> box = WordBox("beta");
  ASSERT_EQ(box.size(), 4u);
  int32_t red = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      const QRgb pixel = page.pixel(x, y);
      if (qRed(pixel) < 180 || qGreen(pixel) > 100 || qBlue(pixel) > 100) continue;
      ++red;
      EXPECT_GE(x, box[0] - 1);
      EXPECT_LE(x, box[2] + 1);
      EXPECT_GE(y, (box[1] + box[3]) / 2) << "above the middle of the word";
      EXPECT_LE(y, box[3] + 3);
    }
  EXPECT_GT(red, 10);
}

// A picture of the text is printed where it stands, after its word: the report keeps
// the picture itself, not a reference into the printed document's image cache.
TEST_F(PrintedPdfTest, APictureInTheTextIsPrintedAfterItsWord) {
  if (!HasProgram("pdftoppm")) GTEST_SKIP() << "pdftoppm is not installed";
  auto image = std::make_unique<TdxOfficeImage>();
  image->CreateHandleFromBitmap(TdxBitmap::Create(40, 40, 0xFFFF0000));
  PrintAfterAlpha(std::move(image));
  const QImage page = FirstPage();
  ASSERT_FALSE(page.isNull());
  const std::vector<double> box = WordBox("alpha");
  ASSERT_EQ(box.size(), 4u);
  int32_t red = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      const QRgb pixel = page.pixel(x, y);
      if (qRed(pixel) < 180 || qGreen(pixel) > 100 || qBlue(pixel) > 100) continue;
      ++red;
      EXPECT_GE(x, box[2] - 1);
    }
  EXPECT_GT(red, 400);
}

// The words a metafile picture draws are printed as text, as in a linked slide's
// picture of a DOC file.
TEST_F(PrintedPdfTest, TheWordsOfAMetafilePictureArePrintedAsText) {
  if (!HasProgram("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  // EMR_EXTTEXTOUTW (84): no bounds, scales 0, the reference point (4, 10), four
  // characters at offset 76, no options, rectangle or spacing; then "word".
  const std::vector<uint8_t> emf =
      TEmfBuilder({200, 40})
          .Record(84,
                  {0, 0, 0, 0, 1, 0, 0, 4, 10, 4, 76, 0, 0, 0, 0, 0, 0, 0x006F0077, 0x00640072})
          .Bytes();
  auto image = std::make_unique<TdxOfficeEmfImage>();
  image->LoadFromBytes(emf);
  PrintAfterAlpha(std::move(image));
  const std::string text = OutputOf("pdftotext '" + FileName + "' -");
  EXPECT_NE(text.find("word"), std::string::npos) << text;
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

  const QImage page = FirstPage();
  ASSERT_FALSE(page.isNull());
  const std::vector<double> box = WordBox("Bottom");
  ASSERT_EQ(box.size(), 4u);
  // The blank column runs of the first line, from its first ink on.
  std::vector<int> gaps;
  int blank = 0;
  for (int x = static_cast<int>(box[0]); x < page.width(); ++x) {
    bool ink = false;
    for (int y = static_cast<int>(box[1]); y <= static_cast<int>(box[3]) && !ink; ++y) ink = qGray(page.pixel(x, y)) < 160;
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

// Text in fonts that lack some of its letters: Czech in Latin1 Sans, a face with
// Latin-1 only (tests/fonts/latin1), and Chinese and Japanese in Times New Roman, which
// only CJK Sample has (tests/fonts/cjk). The letters a font lacks are printed from a
// face that has them, none dropped, and the text reads back.
TEST_F(PrintedPdfTest, LettersTheFontLacksArePrintedFromAFaceThatHasThem) {
  if (!HasProgram("pdffonts")) GTEST_SKIP() << "pdffonts is not installed";
  const std::string czech = "Příliš žluťoučký kůň úpěl ďábelské ódy", japanese = "Tokio 東京、日本語テスト。 中文";
  SetParagraphs({Utf8ToUtf16(czech), Utf8ToUtf16(japanese)});
  Update([&] {
    Run(0).GetCharacterProperties()->SetFontName(u"Latin1 Sans");
    Run(2).GetCharacterProperties()->SetFontName(u"Times New Roman");
  });
  Print();
  const std::string text = OutputOf("pdftotext '" + FileName + "' -");
  EXPECT_EQ(std::regex_replace(std::regex_replace(text, std::regex(R"([\s\f]+)"), " "), std::regex("^ | $"), ""),
            czech + " " + japanese);
  // The faces embedded: each font's own for the letters it has, CJK Sample and one
  // with the Czech letters for the rest.
  const std::string fonts = OutputOf("pdffonts '" + FileName + "'");
  std::vector<std::string> names;
  const std::regex embedded(R"re((?:^|\n)(?:[A-Z]{6}\+)?(\S+) )re");
  for (auto it = std::sregex_iterator(fonts.begin(), fonts.end(), embedded); it != std::sregex_iterator(); ++it)
    if ((*it)[1] != "name" && !(*it)[1].str().starts_with("---")) names.push_back((*it)[1]);
  ASSERT_EQ(names.size(), 4u) << fonts;
  for (const char* face : {"Latin1Sans-Regular", "LiberationSerif", "CJKSample-Regular"})
    EXPECT_EQ(std::count(names.begin(), names.end(), face), 1) << face << "\n" << fonts;
}

// Auto space: East Asian text stands a fifth of the size of the character before the
// boundary off Latin letters and digits, printed where the layout put it; a paragraph
// that switches it off for letters or digits reads as one word.
TEST_F(PrintedPdfTest, EastAsianTextStandsAFifthOfItsSizeOffLatinLettersAndDigits) {
  if (!HasProgram("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  TdxMemoryStream file(ReadFileContents(DataPath() / "docx" / "autospace.docx"));
  TdxOpenXmlDocumentImporter().LoadDocument(&Model(), file, nullptr);
  Print();
  // In points, from the first word's right to the second's left.
  const auto gap = [&](const std::string& ABefore, const std::string& AAfter) {
    const std::vector<double> before = WordBox(ABefore), after = WordBox(AAfter);
    return before.size() == 4 && after.size() == 4 ? (after[0] - before[2]) * 72 / 96 : -1.0;
  };
  // 20 pt text; the last paragraph's ideographs are 24 pt. An ideograph's box is its
  // share of whole layout units (0.24 pt), so its glyph may end up to a unit short of it.
  EXPECT_NEAR(gap("中文", "ab"), 4.0, 0.25);
  EXPECT_NEAR(gap("日本", "12"), 4.0, 0.25);
  EXPECT_NEAR(gap("東京", "gh"), 4.8, 0.25);
  EXPECT_FALSE(WordBox("中文cd").empty());
  EXPECT_FALSE(WordBox("日本34").empty());
}

// The second row's first cell continues the merge above and still holds text: that text
// is not shown, and the row's other cell prints as the rows around it do.
TEST_F(PrintedPdfTest, TextLeftInACoveredCellHidesNothingOfItsRow) {
  if (!HasProgram("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  TdxMemoryStream file(ReadFileContents(DataPath() / "docx" / "covered-cell-text.docx"));
  TdxOpenXmlDocumentImporter().LoadDocument(&Model(), file, nullptr);
  Print();
  for (const char* word : {"TOPCELL", "RIGHTONE", "RIGHTTWO", "LEFTTHREE", "RIGHTTHREE", "AFTER"})
    EXPECT_FALSE(WordBox(word).empty()) << word;
  EXPECT_TRUE(WordBox("COVEREDTEXT").empty());
}

// A document printed on its own, with no editor and so no layout to number pages by while
// it is copied: each PAGE field in the body shows the page it is printed on.
TEST_F(PrintedPdfTest, APageFieldInTheBodyShowsItsOwnPageWhenTheDocumentIsPrintedAlone) {
  if (!HasProgram("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  TdxFieldCalculatorService::InitializeClass();
  RegisterPlainTextFormats();  // with the file service
  RegisterOpenXmlFormats();
  TdxDocumentModel document;
  GetDocumentFileService()->LoadDocumentFile(document, DataPath() / "docx" / "page-field-in-body.docx");
  TzaDiveDizuControlReportLink link(document);
  link.ConstructReport();
  link.Print(*CreatePdfPrinter(FileName));
  EXPECT_EQ(OutputOf("pdftotext '" + FileName + "' - | tr -s '\\n' ' '"), "First 1 \fSecond 2 \fThird 3 \f");
}

// No symbol font is installed: a w:sym, runs in Symbol and Wingdings and the bullets
// of a list in them print as the characters their codes stand for, in the text too.
TEST_F(PrintedPdfTest, SymbolFontCodesPrintAsTheCharactersTheyStandFor) {
  if (!HasProgram("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  TdxMemoryStream file(ReadFileContents(DataPath() / "docx" / "symbol-fonts.docx"));
  TdxOpenXmlDocumentImporter().LoadDocument(&Model(), file, nullptr);
  Print();
  const std::string text = OutputOf("pdftotext '" + FileName + "' -");
  EXPECT_EQ(std::regex_replace(std::regex_replace(text, std::regex(R"([\s\f]+)"), " "), std::regex("^ | $"), ""),
            "Signs: α β ● ✔ ▪ First item • Second item");
}

// The title page's text box is filled with the theme's second text colour, a dark slate
// blue in this document's theme (the usual office theme's is black); its text is white.
TEST_F(PrintedPdfTest, AShapeFilledWithAThemeColourPrintsInTheDocumentsTheme) {
  if (!HasProgram("pdftoppm")) GTEST_SKIP() << "pdftoppm is not installed";
  TdxMemoryStream file(ReadFileContents(DataPath() / "docx" / "title-page-theme-colours.docx"));
  TdxOpenXmlDocumentImporter().LoadDocument(&Model(), file, nullptr);
  Print();
  const std::vector<double> word = WordBox("engaging");
  ASSERT_EQ(word.size(), 4u);
  // Below the box's text, inside its fill.
  const QColor fill = FirstPage().pixelColor(static_cast<int>((word[0] + word[2]) / 2), static_cast<int>(word[3]) + 40);
  EXPECT_EQ(fill.name().toStdString(), "#44546a");
}

// Letter spacing follows every character of its run: "XX" spaced out by 10 pt puts the
// unspaced "YY" after it 20 pt further on, "ZZZZ" condensed by 2 pt brings "WW" 8 pt nearer.
// Each pair of runs is one word, and reads as one.
TEST_F(PrintedPdfTest, LetterSpacingMovesWhatFollowsASpacedRun) {
  if (!HasProgram("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  TdxMemoryStream file(ReadFileContents(DataPath() / "docx" / "letter-spacing.docx"));
  TdxOpenXmlDocumentImporter().LoadDocument(&Model(), file, nullptr);
  Print();
  // Liberation Mono at 12 pt: 7.2 pt a character; the text starts an inch in. The
  // spacing is whole layout units (0.24 pt), hence the tolerance.
  const std::vector<double> spaced = WordBox("XXYY");
  ASSERT_EQ(spaced.size(), 4u);
  EXPECT_NEAR(spaced[0] * 72 / 96, 72, 0.6);
  EXPECT_NEAR((spaced[2] - spaced[0]) * 72 / 96, 2 * (7.2 + 10) + 2 * 7.2, 0.6);
  const std::vector<double> condensed = WordBox("ZZZZWW");
  ASSERT_EQ(condensed.size(), 4u);
  EXPECT_NEAR(condensed[0] * 72 / 96, 72, 0.6);
  EXPECT_NEAR((condensed[2] - condensed[0]) * 72 / 96, 6 * 7.2 - 4 * 2, 0.6);
}

// An 11 pt word spaced out by 1 pt a letter, and six different Gothic letters that no
// installed face has: the words of our PDF are those of LibreOffice's PDF of the same RTF.
// The spacing, in whole layout units, came out above a tenth of the em between some
// letters, which split the word; the letters were all read as the first.
TEST_F(PrintedPdfTest, TheWordsOfOurPdfAreLibreOfficesForSpacedAndUnknownLetters) {
  if (!TOfficeConversion::Available()) GTEST_SKIP() << "soffice is not installed";
  const std::string rtf =
      R"({\rtf1\ansi\deff0{\fonttbl{\f0 Times New Roman;}}\pard\plain\fs22 {\expndtw20 SUBJECT:} Meeting of the board\par)"
      R"(\pard\plain Gothic \u-10240?\u-8400?\u-10240?\u-8399?\u-10240?\u-8398?\u-10240?\u-8397?\u-10240?\u-8396?)"
      R"(\u-10240?\u-8395? end\par})";
  TdxMemoryStream stream(std::vector<uint8_t>(rtf.begin(), rtf.end()));
  TdxRtfImporter(&Model(), nullptr).Import(&stream);
  Print();
  const std::string theirFile = LibreOfficePdf(rtf);
  const std::string theirs = OutputOf("pdftotext '" + theirFile + "' -");
  std::filesystem::remove(theirFile);
  ASSERT_NE(theirs.find("SUBJECT:"), std::string::npos) << theirs;
  EXPECT_EQ(OutputOf("pdftotext '" + FileName + "' -"), theirs);
  EXPECT_NE(theirs.find("Gothic \U00010330\U00010331\U00010332\U00010333\U00010334\U00010335 end"), std::string::npos)
      << theirs;
}

// A 10.5 pt run prints at 10.5 pt, not rounded to whole points: beside runs of 10 and
// 11 pt of the same face, its word's box in the PDF's text layer is as much higher.
TEST_F(PrintedPdfTest, ARunPrintsAtItsSizeInHalfPoints) {
  SetParagraphs({u"ten", u"half", u"eleven"});
  Update([&] {
    for (const auto& [run, doubleSize] : {std::pair{0, 20}, std::pair{2, 21}, std::pair{4, 22}}) {
      Run(run).GetCharacterProperties()->SetFontName(u"Arial");
      Run(run).GetCharacterProperties()->SetDoubleFontSize(doubleSize);
    }
  });
  Print();
  const auto height = [&](const std::string& AWord) {
    const std::vector<double> box = WordBox(AWord);
    return box.size() == 4 ? box[3] - box[1] : 0.0;
  };
  const double perPoint = height("ten") / 10;
  ASSERT_GT(perPoint, 0);
  EXPECT_NEAR(height("half") / perPoint, 10.5, 0.05);
  EXPECT_NEAR(height("eleven") / perPoint, 11, 0.05);
}

// LibreOffice lays our RTF of the same document out on as many pages.
TEST_F(PrintedPdfTest, LibreOfficePrintsOurDocumentOnAsManyPages) {
  if (!TOfficeConversion::Available()) GTEST_SKIP() << "soffice is not installed";
  BuildDocument();
  Print();
  const std::u16string rtf = TdxRtfExporter(&Model(), nullptr).Export();
  const std::string theirFile = LibreOfficePdf(std::string(rtf.begin(), rtf.end()));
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
