// A generated 500-page DOCX package (40 paragraphs of about 80 characters a page,
// 20,000 paragraphs), each paragraph with its own properties (alignment, spacing,
// indents) and four runs with character properties (fonts, sizes, bold, italic,
// colours, underlines), read by the registered package reader. The rich variant adds
// what real documents carry: a style sheet and lists used on every page, 200 tables,
// 200 pictures (half of them floating), a header and a footnote on every page.

#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Zip.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Pages are only a unit of quantity here: Body writes no page breaks, it just repeats a page's
// worth of content this many times.
constexpr int Pages = 500;
constexpr int ParagraphsPerPage = 40;

std::vector<uint8_t> Bytes(const std::string& AText) { return {AText.begin(), AText.end()}; }

// The four runs of a paragraph use each property set once, and the starting set moves on with the
// paragraph: paragraph 1 takes sets 1, 2, 3 and 0. Neighbouring runs in a paragraph thus always
// differ and can't be joined. The text ends in a space, which xml:space="preserve" keeps.
std::string Run(int AParagraph, int ARun) {
  static const char* const Properties[] = {
      "<w:rFonts w:ascii=\"Arial\" w:hAnsi=\"Arial\"/><w:b/><w:sz w:val=\"24\"/>",
      "<w:i/><w:color w:val=\"1F4E79\"/>",
      "<w:rFonts w:ascii=\"Times New Roman\" w:hAnsi=\"Times New Roman\"/><w:u w:val=\"single\"/><w:sz w:val=\"22\"/>",
      "<w:strike/><w:highlight w:val=\"yellow\"/>"};
  return "<w:r><w:rPr>" + std::string(Properties[(AParagraph + ARun) % 4]) + "</w:rPr><w:t xml:space=\"preserve\">run " +
         std::to_string(ARun) + " of paragraph " + std::to_string(AParagraph) + " </w:t></w:r>";
}

// Alignment repeats after 4 paragraphs and the indent after 5, so a pair of both returns only
// after 20. The indent takes the values 0, 144, 288, 432 and 576 twips; paragraph 7, for example,
// is justified and indented by 288.
std::string Paragraph(int AIndex) {
  static const char* const Alignments[] = {"left", "center", "right", "both"};
  std::string result = "<w:p><w:pPr><w:jc w:val=\"" + std::string(Alignments[AIndex % 4]) +
                       "\"/><w:spacing w:before=\"120\" w:after=\"60\"/><w:ind w:left=\"" +
                       std::to_string(AIndex % 5 * 144) + "\"/></w:pPr>";
  for (int run = 0; run < 4; ++run) result += Run(AIndex, run);
  return result + "</w:p>";
}

constexpr int Tables = 200;
constexpr int Pictures = 200;

// A 1x1 PNG: the pictures share one image part, as a document's repeated logo does.
const std::vector<uint8_t> OnePixelPng = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00,
    0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00,
    0x00, 0x00, 0x0A, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x00, 0x01, 0x00, 0x00, 0x05, 0x00, 0x01,
    0x0D, 0x0A, 0x2D, 0xB4, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

// The text starts with a space because it is appended directly to an opening tag such as
// "<w:styles". Every part that uses one of these prefixes has to declare it on its own root
// element.
constexpr const char* WordNamespaces =
    " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
    " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
    " xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
    " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
    " xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"";

// AType is only the last segment of the type address, for example "styles". AId is the name by
// which the document refers to the part, so it must match the r:id or r:embed value used there.
std::string Relationship(const std::string& AId, const std::string& AType, const std::string& ATarget) {
  return "<Relationship Id=\"" + AId + "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/" +
         AType + "\" Target=\"" + ATarget + "\"/>";
}

std::string Relationships(const std::string& AItems) {
  return "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" + AItems +
         "</Relationships>";
}

// The style ids defined here are the ones that StyledParagraph and Table refer to: Heading1 to
// Heading9, Strong and Grid. Renaming one means changing the reference as well.
std::string Styles() {
  std::string result = std::string("<w:styles") + WordNamespaces +
                       "><w:docDefaults><w:rPrDefault><w:rPr><w:sz w:val=\"22\"/></w:rPr></w:rPrDefault></w:docDefaults>"
                       "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/></w:style>";
  // Sizes are in half-points and fall by one point per level: Heading1 gets 38, which is 19 pt,
  // and Heading9 gets 22, the same 11 pt as the document default.
  for (int level = 1; level <= 9; ++level)
    result += "<w:style w:type=\"paragraph\" w:styleId=\"Heading" + std::to_string(level) + "\"><w:name w:val=\"heading " +
              std::to_string(level) + "\"/><w:basedOn w:val=\"Normal\"/><w:pPr><w:spacing w:before=\"240\"/></w:pPr><w:rPr><w:b/><w:sz w:val=\"" +
              std::to_string(40 - 2 * level) + "\"/></w:rPr></w:style>";
  result += "<w:style w:type=\"character\" w:styleId=\"Strong\"><w:name w:val=\"Strong\"/><w:rPr><w:b/></w:rPr></w:style>"
            "<w:style w:type=\"table\" w:styleId=\"Grid\"><w:name w:val=\"Table Grid\"/><w:tblPr><w:tblBorders>"
            "<w:top w:val=\"single\" w:sz=\"4\"/><w:bottom w:val=\"single\" w:sz=\"4\"/></w:tblBorders></w:tblPr></w:style>";
  return result + "</w:styles>";
}

std::string Numbering() {
  std::string result = std::string("<w:numbering") + WordNamespaces + ">";
  // All abstract definitions are written before the first w:num, the order the format requires.
  // Abstract ids count from 0, while the left indent of the levels grows from 720 to 6480 twips.
  for (int list = 0; list < 3; ++list) {
    result += "<w:abstractNum w:abstractNumId=\"" + std::to_string(list) + "\">";
    for (int level = 0; level < 9; ++level)
      result += "<w:lvl w:ilvl=\"" + std::to_string(level) + "\"><w:start w:val=\"1\"/><w:numFmt w:val=\"" +
                (list == 0 ? "bullet" : "decimal") + "\"/><w:lvlText w:val=\"%" + std::to_string(level + 1) +
                ".\"/><w:pPr><w:ind w:left=\"" + std::to_string(720 * (level + 1)) + "\" w:hanging=\"360\"/></w:pPr></w:lvl>";
    result += "</w:abstractNum>";
  }
  // List ids start at 1, because 0 in a paragraph means no list. List 1 points to abstract
  // definition 0, the bulleted one, and lists 2 and 3 to the decimal ones.
  for (int list = 0; list < 3; ++list)
    result += "<w:num w:numId=\"" + std::to_string(list + 1) + "\"><w:abstractNumId w:val=\"" + std::to_string(list) +
              "\"/></w:num>";
  return result + "</w:numbering>";
}

std::string Header() {
  return std::string("<w:hdr") + WordNamespaces + "><w:p><w:r><w:t>Generated report</w:t></w:r></w:p></w:hdr>";
}

// Notes are numbered 1 to 500, one for each page. StyledParagraph refers to note APage + 1, so
// page 0 uses note 1 and page 499 uses note 500.
std::string FootNotes() {
  std::string result = std::string("<w:footnotes") + WordNamespaces + ">";
  for (int note = 1; note <= Pages; ++note)
    result += "<w:footnote w:id=\"" + std::to_string(note) + "\"><w:p><w:r><w:footnoteRef/></w:r><w:r><w:t>Note " +
              std::to_string(note) + "</w:t></w:r></w:p></w:footnote>";
  return result + "</w:footnotes>";
}

// The heading cycles through nine styles, and list and level both follow APage % 3, which yields
// three pairs. Page 4 becomes Heading5 on level 1 of list 2 and refers to note 5. The ids must
// exist in the parts made by Styles, Numbering and FootNotes.
std::string StyledParagraph(int APage) {
  return "<w:p><w:pPr><w:pStyle w:val=\"Heading" + std::to_string(APage % 9 + 1) + "\"/><w:numPr><w:ilvl w:val=\"" +
         std::to_string(APage % 3) + "\"/><w:numId w:val=\"" + std::to_string(APage % 3 + 1) +
         "\"/></w:numPr></w:pPr><w:r><w:rPr><w:rStyle w:val=\"Strong\"/></w:rPr><w:t>Section " + std::to_string(APage) +
         "</w:t></w:r><w:r><w:footnoteReference w:id=\"" + std::to_string(APage + 1) + "\"/></w:r></w:p>";
}

std::string Table(int AIndex) {
  // The four grid columns of 2250 twips add up to the table width of 9000, so changing one of the
  // numbers calls for changing the other, along with the cell widths below.
  std::string result = "<w:tbl><w:tblPr><w:tblStyle w:val=\"Grid\"/><w:tblW w:w=\"9000\" w:type=\"dxa\"/></w:tblPr><w:tblGrid>";
  for (int column = 0; column < 4; ++column) result += "<w:gridCol w:w=\"2250\"/>";
  result += "</w:tblGrid>";
  for (int row = 0; row < 3; ++row) {
    result += "<w:tr>";
    // Each cell contains a paragraph, since the format doesn't allow a cell without one.
    for (int column = 0; column < 4; ++column)
      result += "<w:tc><w:tcPr><w:tcW w:w=\"2250\" w:type=\"dxa\"/></w:tcPr><w:p><w:r><w:t>t" + std::to_string(AIndex) +
                " r" + std::to_string(row) + " c" + std::to_string(column) + "</w:t></w:r></w:p></w:tc>";
    result += "</w:tr>";
  }
  return result + "</w:tbl>";
}

// Even indices give an inline picture and odd ones a floating picture. The drawing id is AIndex +
// 1, which keeps it unique and above 0 as long as every call passes another index. All pictures
// embed the part behind rIdImage.
std::string Picture(int AIndex) {
  // This part is common to both kinds of picture. The extent of 914400 EMU is one inch, so the
  // single pixel is scaled up to a square inch.
  const std::string graphic =
      "<wp:extent cx=\"914400\" cy=\"914400\"/><wp:docPr id=\"" + std::to_string(AIndex + 1) + "\" name=\"Picture " +
      std::to_string(AIndex + 1) +
      "\"/><a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><pic:pic>"
      "<pic:nvPicPr><pic:cNvPr id=\"0\" name=\"image1.png\"/><pic:cNvPicPr/></pic:nvPicPr>"
      "<pic:blipFill><a:blip r:embed=\"rIdImage\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>"
      "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"914400\" cy=\"914400\"/></a:xfrm>"
      "<a:prstGeom prst=\"rect\"/></pic:spPr></pic:pic></a:graphicData></a:graphic>";
  // In an anchor the wrapping element has to stand between wp:extent and wp:docPr. The common part
  // is therefore cut at "<wp:docPr": the extent goes in front of wrapSquare and the rest behind
  // it. The inline form has no such element and takes the text whole.
  const std::string drawing =
      AIndex % 2 == 0
          ? "<wp:inline>" + graphic + "</wp:inline>"
          : "<wp:anchor simplePos=\"0\" relativeHeight=\"" + std::to_string(AIndex) +
                "\" behindDoc=\"0\" locked=\"0\" layoutInCell=\"1\" allowOverlap=\"1\"><wp:simplePos x=\"0\" y=\"0\"/>"
                "<wp:positionH relativeFrom=\"column\"><wp:posOffset>0</wp:posOffset></wp:positionH>"
                "<wp:positionV relativeFrom=\"paragraph\"><wp:posOffset>0</wp:posOffset></wp:positionV>" +
                graphic.substr(0, graphic.find("<wp:docPr")) + "<wp:wrapSquare wrapText=\"bothSides\"/>" +
                graphic.substr(graphic.find("<wp:docPr")) + "</wp:anchor>";
  return "<w:p><w:r><w:drawing>" + drawing + "</w:drawing></w:r></w:p>";
}

struct TGeneratedPackageOptions {
  bool Rich = false;
};

std::string Body(const TGeneratedPackageOptions& AOptions) {
  std::string body;
  for (int page = 0; page < Pages; ++page) {
    if (AOptions.Rich) body += StyledParagraph(page);
    // The paragraph number runs on across pages, from 0 to 19,999, so the cycles of alignment,
    // indent and run properties don't restart with each page.
    for (int line = 0; line < ParagraphsPerPage; ++line) body += Paragraph(page * ParagraphsPerPage + line);
    // 200 of each over 500 pages: on two pages of every five.
    if (AOptions.Rich && page % 5 == 1) body += Table(page);
    if (AOptions.Rich && page % 5 == 3) body += Picture(page);
  }
  return body;
}

std::vector<uint8_t> GeneratedPackage(const TGeneratedPackageOptions& AOptions) {
  static_assert(Pages / 5 * 2 == Tables && Tables == Pictures);
  TdxZipArchiveWriter writer;
  writer.Add("[Content_Types].xml", Bytes("<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"));
  writer.Add("_rels/.rels", Bytes(Relationships(Relationship("rId1", "officeDocument", "word/document.xml"))));
  // The section properties are the last child of the body, where they apply to the final section,
  // here the whole document. The header is referenced only in the rich variant, because only that
  // one writes the relationship and the part for it.
  const std::string sectionProperties =
      AOptions.Rich ? "<w:sectPr><w:headerReference w:type=\"default\" r:id=\"rIdHeader\"/></w:sectPr>" : "<w:sectPr/>";
  writer.Add("word/document.xml", Bytes(std::string("<w:document") + WordNamespaces + "><w:body>" + Body(AOptions) +
                                        sectionProperties + "</w:body></w:document>"));
  if (AOptions.Rich) {
    // This part gives the ids used in the document their targets, which are relative to the word
    // folder. The plain variant has no such part, as nothing in its body refers to another part.
    writer.Add("word/_rels/document.xml.rels",
               Bytes(Relationships(Relationship("rIdStyles", "styles", "styles.xml") +
                                   Relationship("rIdNumbering", "numbering", "numbering.xml") +
                                   Relationship("rIdHeader", "header", "header1.xml") +
                                   Relationship("rIdNotes", "footnotes", "footnotes.xml") +
                                   Relationship("rIdImage", "image", "media/image1.png"))));
    writer.Add("word/styles.xml", Bytes(Styles()));
    writer.Add("word/numbering.xml", Bytes(Numbering()));
    writer.Add("word/header1.xml", Bytes(Header()));
    writer.Add("word/footnotes.xml", Bytes(FootNotes()));
    writer.Add("word/media/image1.png", OnePixelPng);
  }
  return writer.Finish();
}

void MeasureLoad(benchmark::State& AState, const TGeneratedPackageOptions& AOptions) {
  // The formats are registered first because the importer is looked up by its format below. The
  // package is built once, before the loop, so neither step is part of the measured time.
  RegisterOpenXmlFormats();
  const std::vector<uint8_t> bytes = GeneratedPackage(AOptions);
  for (auto _ : AState) {
    TdxDocumentModel model;
    TdxMemoryStream stream(bytes);
    TdxImportFileFormats::GetImporter(TzaDiveDizuDocumentFormat::OpenXml, &model, nullptr)->Import(&stream);
    // Every pass overwrites the counter with the same number, so it shows the paragraphs of one
    // document and not a sum over the iterations.
    AState.counters["paragraphs"] = model.GetPieceTable()->GetParagraphs()->GetCount();
  }
  // The rate refers to the size of the finished package, not to the length of the XML text inside
  // it.
  AState.SetBytesProcessed(static_cast<int64_t>(AState.iterations()) * static_cast<int64_t>(bytes.size()));
}

// The empty braces leave Rich at false, which gives the document with nothing but its plain
// paragraphs.
void BM_OpenXmlLoad500Pages(benchmark::State& AState) { MeasureLoad(AState, {}); }
BENCHMARK(BM_OpenXmlLoad500Pages)->Unit(benchmark::kMillisecond);

void BM_OpenXmlLoad500PagesWithStylesTablesPicturesNotes(benchmark::State& AState) {
  MeasureLoad(AState, {.Rich = true});
}
BENCHMARK(BM_OpenXmlLoad500PagesWithStylesTablesPicturesNotes)->Unit(benchmark::kMillisecond);

}  // namespace
