// Lengths, sizes and colour components beyond the model's ranges, in files of every format,
// numbers longer than any integer among them: each reader clamps them where it converts them,
// and the document opens, lays out and prints to PDF with the text around them (the hostile
// text itself may lie off the page: 22 inches are in range).
#include "formats/zaDiveDizu.DocumentFormats.h"

#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"
#include "formats/core/zaDiveDizu.DocumentFileService.h"
#include "formats/doc/DocFileTestSupport.h"
#include "formats/docx/OpenXmlPackageSupport.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "platform/pdf/Pdf.Canvas.h"
#include "support/CommandOutput.h"
#include "view/vuZEZaviRidiRuzadudAra.Link.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmo::test {
namespace {

namespace fs = std::filesystem;
using S = TzaDiveDizuParagraphLineSpacing;

// The run that holds "hostile" and its paragraph, the first table's first cell, the first section.
int32_t HostileRun(TdxDocumentModel& AModel) {
  TdxPieceTable& story = *AModel.GetPieceTable();
  // The text is searched for inside one run at a time, so a reader that split "hostile" over two
  // runs would find nothing here. Each file builder keeps the word under a single set of character
  // properties.
  for (int32_t i = 0; i < story.GetRuns()->GetCount(); ++i)
    if (story.GetRunNonEmptyText(i).find(u"hostile") != std::u16string::npos) return i;
  // Raised instead of returning an index such as -1, which the callers would pass straight to
  // GetItem.
  throw std::runtime_error("no run holds the text");
}
// The paragraph is reached through its run, so the same lookup serves plain paragraphs and those
// inside a table cell, whatever their index.
TdxSimpleParagraph& Hostile(TdxDocumentModel& AModel) {
  return *AModel.GetPieceTable()->GetRuns()->GetItem(HostileRun(AModel))->GetParagraph();
}
// Needs a document with at least one table; only the cases whose content holds one may use the
// accessors built on it.
TdxTableCell& Cell(TdxDocumentModel& AModel) { return *AModel.GetPieceTable()->GetTables().GetFirst()->GetCell(0, 0); }
// Each case builds a single section, so the first one is the one that ASection's properties
// describe.
TdxSection& Section(TdxDocumentModel& AModel) { return *AModel.GetSections()->First(); }

using TValue = std::function<double(TdxDocumentModel&)>;

// The accessors from here on share the TValue signature, so a row of the case table can name one
// as its reading. They return double so that whole numbers, multiples and colours go through one
// comparison.
double LineSpacing(TdxDocumentModel& AModel) { return Hostile(AModel).GetLineSpacing(); }
double SpacingBefore(TdxDocumentModel& AModel) { return Hostile(AModel).GetSpacingBefore(); }
double SpacingAfter(TdxDocumentModel& AModel) { return Hostile(AModel).GetSpacingAfter(); }
double LeftIndent(TdxDocumentModel& AModel) { return Hostile(AModel).GetLeftIndent(); }
double RightIndent(TdxDocumentModel& AModel) { return Hostile(AModel).GetRightIndent(); }
double FirstLineIndent(TdxDocumentModel& AModel) { return Hostile(AModel).GetFirstLineIndent(); }
// The size is counted in half points, as RTF's \fs and DOCX's w:sz count it: the limit of 3276 is
// 1638 points.
double DoubleFontSize(TdxDocumentModel& AModel) {
  return AModel.GetPieceTable()->GetRuns()->GetItem(HostileRun(AModel))->GetDoubleFontSize();
}
// A double holds 32-bit whole numbers exactly, so the colour can be compared like the lengths.
double ForeColor(TdxDocumentModel& AModel) {
  return AModel.GetPieceTable()->GetRuns()->GetItem(HostileRun(AModel))->GetForeColor();
}
double PageWidth(TdxDocumentModel& AModel) { return Section(AModel).Page().GetWidth(); }
double PageHeight(TdxDocumentModel& AModel) { return Section(AModel).Page().GetHeight(); }
double LeftMargin(TdxDocumentModel& AModel) { return Section(AModel).Margins().GetLeft(); }
double TopMargin(TdxDocumentModel& AModel) { return Section(AModel).Margins().GetTop(); }
// Reads the margin in force for the cell, not just one set on the cell itself: the negative DOCX
// case sets it in the table's w:tblCellMar and still reads it here.
double CellLeftMargin(TdxDocumentModel& AModel) { return Cell(AModel).GetActualLeftMargin().GetValue(); }
double CellWidth(TdxDocumentModel& AModel) { return Cell(AModel).GetPreferredWidth().GetValue(); }
double TableWidth(TdxDocumentModel& AModel) { return Cell(AModel).GetTable()->GetPreferredWidth().GetValue(); }
double TableIndent(TdxDocumentModel& AModel) { return Cell(AModel).GetTable()->GetTableIndent().GetValue(); }

// One row of the table: the file's bytes, the extension it is saved under, and the reading to
// check. With an empty Value, Expected is not looked at and the test only opens and prints the
// file.
struct TCase {
  std::string Name;
  std::string Extension;
  std::vector<uint8_t> Content;
  TValue Value;  // what the reader made of the length; none for a picture
  double Expected = 0;
};

std::vector<uint8_t> Bytes(const std::string& AText) { return {AText.begin(), AText.end()}; }

// ---- the files ----

// AParagraph's keywords on "hostile", ASection's ahead of the text, ATable's row around it.
std::vector<uint8_t> Rtf(const std::string& ASection, const std::string& AParagraph, bool ATable = false) {
  // In a row, the keywords must stand between \trowd and \cellx, because \cellx closes the
  // definition of the cell they describe. Outside a table they follow \pard, and the space before
  // "hostile" ends the last keyword without becoming text.
  const std::string hostile = ATable ? "\\trowd" + AParagraph + "\\cellx2000\\pard\\intbl hostile\\cell\\row"
                                     : "\\pard" + AParagraph + " hostile\\par";
  // \pard and \plain put paragraph and character formatting back to their defaults before "after".
  // Without them an enormous indent or font size would carry over to the word the test looks for
  // in the printed text.
  return Bytes("{\\rtf1\\ansi" + ASection + "\\pard before\\par" + hostile + "\\pard\\plain after\\par}");
}

std::vector<uint8_t> Docx(const std::string& AParagraphProperties, const std::string& ARunProperties = "",
                          const std::string& ASection = "") {
  // Both property elements are written even when their argument is empty, which leaves an element
  // without children and sets nothing.
  const std::string hostile = "<w:p><w:pPr>" + AParagraphProperties + "</w:pPr><w:r><w:rPr>" + ARunProperties +
                              "</w:rPr><w:t>hostile</w:t></w:r></w:p>";
  // The section properties come after the last paragraph, where the body's final section keeps
  // them, so they govern all three paragraphs.
  return Package(UsualParts(Paragraph("before") + hostile + Paragraph("after") + ASection));
}

std::vector<uint8_t> DocxTable(const std::string& ATableProperties, const std::string& ACellProperties) {
  // The grid gives the column an ordinary width of 2000, so the only extreme number is the one the
  // case passes in. The cell's properties go ahead of its paragraph, as the schema orders them.
  return Package(UsualParts(Paragraph("before") + "<w:tbl><w:tblPr>" + ATableProperties +
                            "</w:tblPr><w:tblGrid><w:gridCol w:w=\"2000\"/></w:tblGrid><w:tr><w:tc><w:tcPr>" +
                            ACellProperties + "</w:tcPr>" + Paragraph("hostile") + "</w:tc></w:tr></w:tbl>" +
                            Paragraph("after")));
}

// AHostile is a whole block element, a paragraph or a table, and not just its style, because the
// cases put their lengths on different elements.
std::vector<uint8_t> Html(const std::string& AHostile) {
  return Bytes("<html><body><p>before</p>" + AHostile + "<p>after</p></body></html>");
}

// "hostile" as the second paragraph, with AParagraph's and ARun's modifiers.
std::vector<uint8_t> Doc(TBytes AParagraph, TBytes ARun = {}) {
  TDocFile file = Text(u"before\rhostile\rafter\r");
  // The keys are character positions. "before" and its paragraph mark take 0 to 6, so "hostile"
  // starts at 7, and with its own mark it ends at 14.
  file.Paragraphs[7] = std::move(AParagraph);
  file.Runs[7] = std::move(ARun);
  // An empty entry at 15, the "a" of "after", ends the run begun at 7; otherwise the hostile
  // character modifiers would go on into the last paragraph.
  file.Runs[15] = {};
  return BuildDocFile(file);
}

// A modifier with a 16-bit operand; the line spacing one takes the line and the multiple flag.
TBytes Sprm(uint16_t AOpcode, int16_t AValue) {
  // Opcode and operand are both stored low byte first: Sprm(0xA413, 32767) gives 13 A4 FF 7F, and
  // an operand of -32768 gives 00 80.
  return {static_cast<uint8_t>(AOpcode), static_cast<uint8_t>(AOpcode >> 8), static_cast<uint8_t>(AValue),
          static_cast<uint8_t>(static_cast<uint16_t>(AValue) >> 8)};
}
// This modifier has a four-byte operand, the line value and then the flag, each of 16 bits.
// LineSprm(32767, 1) gives 12 64 FF 7F 01 00.
TBytes LineSprm(int16_t ALine, int16_t AMultiple) {
  TBytes result = Sprm(0x6412, ALine);
  const TBytes multiple = Sprm(0, AMultiple);
  // The second Sprm call serves only to encode the flag, so its two opcode bytes are skipped.
  result.insert(result.end(), multiple.begin() + 2, multiple.end());
  return result;
}

// Hexadecimal digits, the form in which an RTF \pict group holds its data unless \bin announces
// raw bytes. The HTML case needs base64 for its data URI and so carries its own string.
const std::string Png =
    "89504e470d0a1a0a0000000d49484452000000010000000108060000001f15c4890000000d4944415478da63f8cfc0f01f0005000201a5"
    "d1d1c60000000049454e44ae426082";

// Each name must stay unique once its spaces and hyphens are gone, since it becomes the name of a
// test.
std::vector<TCase> Cases() {
  // Lengths are in twips, 1440 to the inch: 31680 is 22 inches and 63360 is 44. A multiple is a
  // number of lines, which files write in 240ths, so 132 lines is 31680 / 240. The largest DOC
  // operand, 32767, would be about 136.5 lines and so still passes the limit.
  constexpr double MaxIndent = 31680, MaxSpacing = 31680, MaxMultiple = 132, MaxDoubleFontSize = 3276;
  constexpr double MaxPage = 63360, MaxMargin = 31680, MaxTableLength = 63360;
  // Opaque red in ARGB order. The colour cases give 256, 0 and -99999999999, which clamp to 255, 0
  // and 0.
  constexpr double Red = 0xFFFF0000u;
  // The expected sign depends on the property. Indents and page margins may be negative and stop
  // at the negative limit, while spacing after and cell margins stop at 0. A negative \sl means
  // exact spacing and a negative \fi a hanging indent, and the model keeps both as positive
  // amounts, hence the positive limits. The RTF margin cases enlarge the page too: 63360 less a
  // left margin of 31680 still leaves width for text.
  return {
      // RTF: 32-bit parameters.
      {"rtf exact line spacing", "rtf", Rtf("", "\\sl-1000000000\\slmult0"), LineSpacing, MaxSpacing},
      {"rtf at-least line spacing", "rtf", Rtf("", "\\sl2147483647\\slmult0"), LineSpacing, MaxSpacing},
      {"rtf multiple line spacing", "rtf", Rtf("", "\\sl1000000000\\slmult1"), LineSpacing, MaxMultiple},
      {"rtf spacing before", "rtf", Rtf("", "\\sb1000000000"), SpacingBefore, MaxSpacing},
      {"rtf negative spacing after", "rtf", Rtf("", "\\sa-1000000000"), SpacingAfter, 0},
      {"rtf left indent", "rtf", Rtf("", "\\li1000000000"), LeftIndent, MaxIndent},
      {"rtf left indent beyond 32 bits", "rtf", Rtf("", "\\li99999999999"), LeftIndent, MaxIndent},
      {"rtf negative spacing beyond 64 bits", "rtf", Rtf("", "\\sl-99999999999999999999\\slmult0"), LineSpacing,
       MaxSpacing},
      {"rtf colour component", "rtf",
       Bytes("{\\rtf1\\ansi{\\colortbl;\\red256\\green0\\blue-99999999999;}\\pard before\\par"
             "\\pard\\cf1 hostile\\par\\pard\\plain after\\par}"),
       ForeColor, Red},
      {"rtf negative right indent", "rtf", Rtf("", "\\ri-2147483648"), RightIndent, -MaxIndent},
      {"rtf hanging indent", "rtf", Rtf("", "\\fi-2147483648"), FirstLineIndent, MaxIndent},
      {"rtf font size", "rtf", Rtf("", "\\fs1000000000"), DoubleFontSize, MaxDoubleFontSize},
      {"rtf page width", "rtf", Rtf("\\paperw1000000000", ""), PageWidth, MaxPage},
      {"rtf section page height", "rtf", Rtf("\\sectd\\pghsxn2147483647", ""), PageHeight, MaxPage},
      {"rtf left margin", "rtf", Rtf("\\paperw1000000000\\margl1000000000", ""), LeftMargin, MaxMargin},
      {"rtf negative top margin", "rtf", Rtf("\\paperh1000000000\\margt-1000000000", ""), TopMargin, -MaxMargin},
      {"rtf cell margin", "rtf", Rtf("", "\\trpaddfl3\\trpaddl1000000000", true), CellLeftMargin, MaxTableLength},
      {"rtf cell width", "rtf", Rtf("", "\\clftsWidth3\\clwWidth1000000000", true), CellWidth, MaxTableLength},
      {"rtf table width", "rtf", Rtf("", "\\trftsWidth3\\trwWidth2147483647", true), TableWidth, MaxTableLength},
      {"rtf picture", "rtf",
       Rtf("", "{\\pict\\pngblip\\picw1000000000\\pich1\\picwgoal1000000000\\pichgoal2147483647 " + Png + "}"), {}},
      // DOCX: 32-bit attributes; a longer number stands at the nearer end of their range.
      {"docx exact line spacing", "docx", Docx("<w:spacing w:line=\"1000000000\" w:lineRule=\"exact\"/>"), LineSpacing,
       MaxSpacing},
      {"docx multiple line spacing", "docx", Docx("<w:spacing w:line=\"99999999999\" w:lineRule=\"auto\"/>"),
       LineSpacing, MaxMultiple},
      {"docx multiple line spacing beyond 64 bits", "docx",
       Docx("<w:spacing w:line=\"99999999999999999999\" w:lineRule=\"auto\"/>"), LineSpacing, MaxMultiple},
      {"docx negative left indent beyond 64 bits", "docx", Docx("<w:ind w:left=\"-99999999999999999999\"/>"),
       LeftIndent, -MaxIndent},
      {"docx spacing before", "docx", Docx("<w:spacing w:before=\"1000000000\"/>"), SpacingBefore, MaxSpacing},
      {"docx negative left indent", "docx", Docx("<w:ind w:left=\"-1000000000\"/>"), LeftIndent, -MaxIndent},
      {"docx first-line indent", "docx", Docx("<w:ind w:firstLine=\"1000000000\"/>"), FirstLineIndent, MaxIndent},
      {"docx hanging indent", "docx", Docx("<w:ind w:hanging=\"-2147483647\"/>"), FirstLineIndent, MaxIndent},
      {"docx font size", "docx", Docx("", "<w:sz w:val=\"1000000000\"/>"), DoubleFontSize, MaxDoubleFontSize},
      {"docx page width", "docx", Docx("", "", "<w:sectPr><w:pgSz w:w=\"1000000000\" w:h=\"15840\"/></w:sectPr>"),
       PageWidth, MaxPage},
      {"docx negative top margin", "docx",
       Docx("", "",
            "<w:sectPr><w:pgSz w:w=\"12240\" w:h=\"1000000000\"/><w:pgMar w:top=\"-1000000000\" w:left=\"1440\""
            " w:right=\"1440\" w:bottom=\"1440\"/></w:sectPr>"),
       TopMargin, -MaxMargin},
      {"docx table width", "docx", DocxTable("<w:tblW w:w=\"1000000000\" w:type=\"dxa\"/>", ""), TableWidth,
       MaxTableLength},
      {"docx negative table indent", "docx", DocxTable("<w:tblInd w:w=\"-1000000000\" w:type=\"dxa\"/>", ""),
       TableIndent, -MaxTableLength},
      {"docx cell margin", "docx", DocxTable("", "<w:tcMar><w:left w:w=\"1000000000\" w:type=\"dxa\"/></w:tcMar>"),
       CellLeftMargin, MaxTableLength},
      {"docx negative cell margin", "docx",
       DocxTable("<w:tblCellMar><w:left w:w=\"-1000000000\" w:type=\"dxa\"/></w:tblCellMar>", ""), CellLeftMargin, 0},
      {"docx cell width", "docx", DocxTable("", "<w:tcW w:w=\"1000000000\" w:type=\"dxa\"/>"), CellWidth,
       MaxTableLength},
      // HTML: CSS numbers as large as a float holds, and beyond.
      {"css line height", "html", Html("<p style=\"line-height:1e9\">hostile</p>"), LineSpacing, MaxMultiple},
      {"css line height in percent", "html", Html("<p style=\"line-height:1e40%\">hostile</p>"), LineSpacing,
       MaxMultiple},
      {"css line height in points", "html", Html("<p style=\"line-height:1e30pt\">hostile</p>"), LineSpacing,
       MaxSpacing},
      {"css line height in ems", "html", Html("<p style=\"line-height:1e9em\">hostile</p>"), LineSpacing, MaxSpacing},
      {"css top margin", "html", Html("<p style=\"margin-top:1e9pt\">hostile</p>"), SpacingBefore, MaxSpacing},
      {"css bottom margin in ems", "html", Html("<p style=\"margin-bottom:1e9em\">hostile</p>"), SpacingAfter,
       MaxSpacing},
      {"css negative left margin", "html", Html("<p style=\"margin-left:-1e40pt\">hostile</p>"), LeftIndent,
       -MaxIndent},
      {"css text indent", "html", Html("<p style=\"text-indent:1e9pt\">hostile</p>"), FirstLineIndent, MaxIndent},
      {"css colour component", "html", Html("<p style=\"color:rgb(256,0,-99999999999)\">hostile</p>"), ForeColor,
       Red},
      {"css font size", "html", Html("<p style=\"font-size:1e30pt\">hostile</p>"), DoubleFontSize, MaxDoubleFontSize},
      {"css cell padding", "html", Html("<table><tr><td style=\"padding:1e9pt\">hostile</td></tr></table>"),
       CellLeftMargin, MaxTableLength},
      {"css table width", "html", Html("<table style=\"width:1e9pt\"><tr><td>hostile</td></tr></table>"), TableWidth,
       MaxTableLength},
      {"html cell width", "html", Html("<table><tr><td width=\"99999999999\">hostile</td></tr></table>"), CellWidth,
       MaxTableLength},
      {"html picture", "html",
       Html("<p>hostile<img width=\"1000000000\" height=\"1e40\" src=\"data:image/png;base64,"
            "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP4z8DwHwAFAAIBpdHRxgAAAABJRU5ErkJggg==\"></p>"),
       {}},
      // DOC: 16-bit operands, the largest beyond the model's ranges.
      {"doc exact line spacing", "doc", Doc(LineSprm(-32768, 0)), LineSpacing, MaxSpacing},
      {"doc multiple line spacing", "doc", Doc(LineSprm(32767, 1)), LineSpacing, MaxMultiple},
      {"doc spacing before", "doc", Doc(Sprm(0xA413, 32767)), SpacingBefore, MaxSpacing},
      {"doc negative spacing after", "doc", Doc(Sprm(0xA414, -32768)), SpacingAfter, 0},
      {"doc negative left indent", "doc", Doc(Sprm(0x840F, -32768)), LeftIndent, -MaxIndent},
      {"doc hanging indent", "doc", Doc(Sprm(0x8411, -32768)), FirstLineIndent, MaxIndent},
      {"doc font size", "doc", Doc({}, Sprm(0x4A43, -1)), DoubleFontSize, MaxDoubleFontSize},
  };
}

// ---- opening and printing ----

class HostileLengthsTest : public ::testing::TestWithParam<TCase> {
protected:
  // Runs once before the first case, not for each one. The formats must be registered before Open
  // asks the file service to load anything.
  static void SetUpTestSuite() {
    TdxFieldCalculatorService::InitializeClass();
    RegisterDocumentFormats();
  }
  // Clears the input and the PDF together, also when an assertion ended the test early. The body
  // runs before the members are destroyed, so Folder is still valid, and remove_all accepts a
  // folder that was never created.
  ~HostileLengthsTest() override { fs::remove_all(Folder); }

  // The file opened as the editor opens it.
  std::unique_ptr<TdxDocumentModel> Open(const TCase& ACase) {
    fs::create_directories(Folder);
    // The loader is given a path and no format, so the name has to carry the case's extension.
    const fs::path file = Folder / ("hostile." + ACase.Extension);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the loader opens it. Binary mode keeps the DOC and DOCX bytes unchanged.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(ACase.Content.data()), static_cast<std::streamsize>(ACase.Content.size()));
    auto model = std::make_unique<TdxDocumentModel>();
    GetDocumentFileService()->LoadDocumentFile(*model, file);
    return model;
  }
  std::string Pdf() const { return (Folder / "printed.pdf").string(); }

  // The process id keeps test processes running side by side out of each other's files. Cases
  // within one process reuse the name in turn, each after the previous one has removed the folder.
  const fs::path Folder = fs::temp_directory_path() / ("velmo-lengths-" + std::to_string(getpid()));
};

TEST_P(HostileLengthsTest, TheReaderClampsTheLengthAndTheDocumentPrintsWithItsText) {
  const TCase& c = GetParam();
  // Declared ahead of the assertion because the macro runs its statement in a scope of its own,
  // and the model is needed until the end of the test.
  std::unique_ptr<TdxDocumentModel> model;
  ASSERT_NO_THROW(model = Open(c));
  if (c.Value) {
    // Exact equality holds for doubles here because each limit is a whole number. A mismatch does
    // not end the test, so printing is still checked.
    EXPECT_EQ(c.Value(*model), c.Expected);
  }
  {
    // The link refers to the model and is gone at the end of this block. The printer is a
    // temporary that lives only through its own statement, so both are finished with the PDF
    // before the tools below read it.
    TzaDiveDizuControlReportLink link(*model);
    ASSERT_NO_THROW(link.ConstructAndPrint(*CreatePdfPrinter(Pdf())));
  }
  // Error output is merged in, so when the PDF is missing or damaged the failure message shows
  // what pdfinfo said.
  const std::string info = OutputOf("pdfinfo '" + Pdf() + "' 2>&1");
  EXPECT_NE(info.find("Pages:"), std::string::npos) << info;
  // The spaces match the column in which pdfinfo prints its values. A count of 10 does not match,
  // because its first digit is 1.
  EXPECT_EQ(info.find("Pages:          0"), std::string::npos) << info;
  std::string text = OutputOf("pdftotext -q '" + Pdf() + "' -");
  // A narrow line can break a word into pieces, so spaces, line ends and the form feeds between
  // pages are dropped before the search: "af", a line end and "ter" become "after".
  std::erase_if(text, [](char ACh) { return ACh == ' ' || ACh == '\n' || ACh == '\f'; });
  EXPECT_NE(text.find("before"), std::string::npos) << text;
  EXPECT_NE(text.find("after"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, HostileLengthsTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<TCase>& AInfo) {
                           std::string name = AInfo.param.Name;
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so "rtf at-least line spacing" becomes
                           // "rtfatleastlinespacing".
                           std::erase_if(name, [](char ACh) { return ACh == ' ' || ACh == '-'; });
                           return name;
                         });

}  // namespace
}  // namespace velmo::test
