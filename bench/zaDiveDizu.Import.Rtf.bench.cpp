// A generated 500-page RTF document (40 paragraphs of about 80 characters a page,
// 20,000 paragraphs) with a font and colour table, a style sheet (paragraph styles
// with bases, a linked character style, a table style with a part) whose styles the
// paragraphs and runs use, character formatting in groups,
// hexadecimal and Unicode escapes, a list table whose list numbers every fourth
// paragraph, and after every tenth paragraph a table of three rows and three cells
// (bordered, shaded, one merged pair, one nested table: 2,000 tables and 2,000 nested
// ones) and after every hundredth paragraph a Windows metafile picture (200 pictures
// of 20 distinct ones, every other one a floating picture shape), read by the
// registered RTF reader; and documents numbered the old way, paragraph by paragraph.

#include "formats/rtf/zaDiveDizu.Import.Rtf.DocumentImporter.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int Pages = 500;
constexpr int ParagraphsPerPage = 40;
constexpr int ParagraphsPerTable = 10;
constexpr int ParagraphsPerPicture = 100;
constexpr int DistinctPictures = 20;

// The hexadecimal text of a small Windows metafile: a window and one rectangle whose
// right edge is AVariant, so each variant is a picture of its own.
std::string MetafileHex(int AVariant) {
  const uint16_t words[] = {
      1, 9, 0x0300, 24, 0, 0, 7, 0, 0,                                // header
      5, 0, 0x020C, 50, 100,                                          // window extent
      7, 0, 0x041B, 40, static_cast<uint16_t>(10 + AVariant), 10, 10,  // rectangle
      3, 0, 0};                                                       // end
  static constexpr char Digits[] = "0123456789abcdef";
  std::string hex;
  for (const uint16_t word : words)
    for (const int byte : {word & 0xFF, word >> 8}) (hex += Digits[byte >> 4]) += Digits[byte & 0xF];
  return hex;
}

std::string Picture(int AIndex) {
  const std::string pict = "{\\pict\\wmetafile8\\picw2540\\pich1270\\picwgoal1440\\pichgoal720 " +
                           MetafileHex(AIndex % DistinctPictures) + "}";
  if (AIndex % 2 == 0) return pict;
  return "{\\shp{\\*\\shpinst\\shpleft0\\shptop0\\shpright1440\\shpbottom720\\shpwr2{\\sp{\\sn pib}{\\sv " + pict +
         "}}{\\sp{\\sn fillColor}{\\sv 255}}}}";
}

// One table row: the first row merges its first two cells, the second nests a table
// in its middle cell.
std::string TableRow(int ARow) {
  std::string row = "\\trowd\\trgaph108\\trleft-108\\trbrdrt\\brdrs\\brdrw10\\trbrdrh\\brdrs\\brdrw10";
  for (int cell = 0; cell < 3; ++cell) {
    if (ARow == 0) row += cell == 0 ? "\\clmgf" : cell == 1 ? "\\clmrg" : "";
    row += "\\clbrdrb\\brdrs\\brdrw10\\clcbpat3\\clshdng1000\\cellx" + std::to_string(3000 * (cell + 1));
  }
  for (int cell = 0; cell < 3; ++cell) {
    row += "\\pard\\intbl cell " + std::to_string(ARow) + "." + std::to_string(cell);
    if (ARow == 1 && cell == 1)
      row += "\\par\\pard\\intbl\\itap2 inner\\nestcell inner\\nestcell"
             "{\\*\\nesttableprops\\trowd\\cellx1200\\cellx2400\\nestrow}{\\nonesttables\\par}\\pard\\intbl";
    row += "\\cell";
  }
  return row + "\\row\n";
}

std::vector<uint8_t> GeneratedRtf() {
  std::string rtf =
      "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\froman\\fcharset238 Times New Roman;}"
      "{\\f1\\fswiss\\fcharset0 Arial;}{\\f2\\fcharset204 Arial Cyr;}}"
      "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
      "{\\stylesheet{\\ql\\fs24 Normal;}{\\s1\\sbasedon0\\snext0\\b\\fs32\\sb240\\keepn Heading 1;}"
      "{\\s2\\sbasedon0\\li720\\i\\tx1440\\tx2880 Quote;}{\\s3\\sbasedon2\\slink10\\cf2 Red Quote;}"
      "{\\*\\cs10\\slink3\\cf2 Red Quote Char;}{\\*\\cs11\\b\\ul Emphasis;}"
      "{\\*\\ts12\\tsrowd\\fs20 Grid;}{\\*\\ts12\\tsrowd\\b\\tscfirstrow Grid;}}"
      "{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}\\fi-360\\li720}"
      "{\\listlevel\\levelnfc4{\\leveltext\\'02\\'01);}{\\levelnumbers\\'01;}\\fi-360\\li1440}"
      "{\\listlevel\\levelnfc23{\\leveltext\\'01\\u8226 ?;}{\\levelnumbers;}\\fi-360\\li2160}\\listid1}}"
      "{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}"
      "{\\*\\generator bench;}\\viewkind4\\uc1\n";
  for (int paragraph = 0; paragraph < Pages * ParagraphsPerPage; ++paragraph) {
    rtf += "\\pard\\plain\\s" + std::to_string(paragraph % 4) + "\\f0\\fs24";
    if (paragraph % 4 == 0) rtf += "\\ls1\\ilvl" + std::to_string(paragraph / 4 % 3);
    rtf += " Lorem ipsum dolor sit amet, {\\cs11\\b\\ul consectetur} adipiscing elit, "
           "{\\i\\cf2 sed} do \\'9a\\'e8\\'f8 {\\f2 \\'e0\\'e1} \\u8364?";
    rtf += std::to_string(paragraph);
    if (paragraph % ParagraphsPerPicture == 0) rtf += Picture(paragraph / ParagraphsPerPicture);
    rtf += "\\par\n";
    if (paragraph % ParagraphsPerTable == ParagraphsPerTable - 1)
      for (int row = 0; row < 3; ++row) rtf += TableRow(row);
  }
  rtf += "}";
  return {rtf.begin(), rtf.end()};
}

void BM_RtfLoad500Pages(benchmark::State& AState) {
  RegisterRtfFormats();
  const std::vector<uint8_t> bytes = GeneratedRtf();
  for (auto _ : AState) {
    TdxDocumentModel model;
    TdxMemoryStream stream(bytes);
    TdxImportFileFormats::GetImporter(TzaDiveDizuDocumentFormat::Rtf, &model, nullptr)->Import(&stream);
    benchmark::DoNotOptimize(model.GetPieceTable()->GetParagraphs()->GetCount());
    AState.counters["images"] = model.ImageCache().Count();
  }
  AState.SetBytesProcessed(static_cast<int64_t>(AState.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_RtfLoad500Pages)->Unit(benchmark::kMillisecond);

// AState.range(0) paragraphs, each numbered by its own old-style group; every tenth
// one starts a new list after a plain paragraph.
void BM_RtfLoadOldNumbering(benchmark::State& AState) {
  RegisterRtfFormats();
  std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}";
  for (int64_t paragraph = 0; paragraph < AState.range(0); ++paragraph)
    rtf += paragraph % 10 == 9 ? "\\pard plain\\par\n"
                               : "\\pard{\\*\\pn\\pnlvlbody\\pndec{\\pntxta .}}{\\pntext 1.\\tab}numbered\\par\n";
  rtf += "}";
  const std::vector<uint8_t> bytes(rtf.begin(), rtf.end());
  for (auto _ : AState) {
    TdxDocumentModel model;
    TdxMemoryStream stream(bytes);
    TdxImportFileFormats::GetImporter(TzaDiveDizuDocumentFormat::Rtf, &model, nullptr)->Import(&stream);
    benchmark::DoNotOptimize(model.GetNumberingLists().Count());
  }
}
BENCHMARK(BM_RtfLoadOldNumbering)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
