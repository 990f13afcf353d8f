// A generated 500-page DOCX package (40 paragraphs of about 80 characters a page,
// 20,000 paragraphs), each paragraph with its own properties (alignment, spacing,
// indents) and four runs with character properties (fonts, sizes, bold, italic,
// colours, underlines), read by the registered package reader.

#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Zip.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int Pages = 500;
constexpr int ParagraphsPerPage = 40;

std::vector<uint8_t> Bytes(const std::string& AText) { return {AText.begin(), AText.end()}; }

std::string Run(int AParagraph, int ARun) {
  static const char* const Properties[] = {
      "<w:rFonts w:ascii=\"Arial\" w:hAnsi=\"Arial\"/><w:b/><w:sz w:val=\"24\"/>",
      "<w:i/><w:color w:val=\"1F4E79\"/>",
      "<w:rFonts w:ascii=\"Times New Roman\" w:hAnsi=\"Times New Roman\"/><w:u w:val=\"single\"/><w:sz w:val=\"22\"/>",
      "<w:strike/><w:highlight w:val=\"yellow\"/>"};
  return "<w:r><w:rPr>" + std::string(Properties[(AParagraph + ARun) % 4]) + "</w:rPr><w:t xml:space=\"preserve\">run " +
         std::to_string(ARun) + " of paragraph " + std::to_string(AParagraph) + " </w:t></w:r>";
}

std::string Paragraph(int AIndex) {
  static const char* const Alignments[] = {"left", "center", "right", "both"};
  std::string result = "<w:p><w:pPr><w:jc w:val=\"" + std::string(Alignments[AIndex % 4]) +
                       "\"/><w:spacing w:before=\"120\" w:after=\"60\"/><w:ind w:left=\"" +
                       std::to_string(AIndex % 5 * 144) + "\"/></w:pPr>";
  for (int run = 0; run < 4; ++run) result += Run(AIndex, run);
  return result + "</w:p>";
}

std::vector<uint8_t> GeneratedPackage() {
  std::string body;
  for (int paragraph = 0; paragraph < Pages * ParagraphsPerPage; ++paragraph) body += Paragraph(paragraph);
  TdxZipArchiveWriter writer;
  writer.Add("[Content_Types].xml", Bytes("<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"));
  writer.Add("_rels/.rels",
             Bytes("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                   "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                   "relationships/officeDocument\" Target=\"word/document.xml\"/></Relationships>"));
  writer.Add("word/document.xml",
             Bytes("<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>" +
                   body + "<w:sectPr/></w:body></w:document>"));
  return writer.Finish();
}

void BM_OpenXmlLoad500Pages(benchmark::State& AState) {
  RegisterOpenXmlFormats();
  const std::vector<uint8_t> bytes = GeneratedPackage();
  for (auto _ : AState) {
    TdxDocumentModel model;
    TdxMemoryStream stream(bytes);
    TdxImportFileFormats::GetImporter(TzaDiveDizuDocumentFormat::OpenXml, &model, nullptr)->Import(&stream);
    AState.counters["paragraphs"] = model.GetPieceTable()->GetParagraphs()->GetCount();
  }
  AState.SetBytesProcessed(static_cast<int64_t>(AState.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_OpenXmlLoad500Pages)->Unit(benchmark::kMillisecond);

}  // namespace
