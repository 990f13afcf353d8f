/*
 * Builds a complete DOCX package in memory from string parts. ChartPackage zips the list that
 * ChartPackageParts puts together, and that list takes its content from the smaller functions for
 * chart, style, colours, theme, workbook and drawing. The parts find each other by relation ids:
 * the drawing names rIdChart, and the chart names rId3 for its workbook. An id has to match
 * between the XML that uses it and the relations part beside it, and the part names have to match
 * the content types list.
 */
#pragma once

// A DOCX with a chart, built here as a word processor saves one: the chart part names its
// style, its colours and its embedded workbook, each a part of its own with its content
// type, the document has a theme, and the drawing stands between the paragraphs "Before"
// and "After".

#include "formats/docx/OpenXmlPackageSupport.h"

#include <string>
#include <vector>

namespace velmo::test {

// The Relation strings go into relations parts and say what a link is for; the ContentType strings
// go into the content types list and say what a part holds.
inline constexpr std::string_view ChartRelation = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/chart";
inline constexpr std::string_view ChartContentType = "application/vnd.openxmlformats-officedocument.drawingml.chart+xml";
inline constexpr std::string_view ChartStyleRelation = "http://schemas.microsoft.com/office/2011/relationships/chartStyle";
inline constexpr std::string_view ChartColorsRelation =
    "http://schemas.microsoft.com/office/2011/relationships/chartColorStyle";
inline constexpr std::string_view PackageRelation =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/package";
inline constexpr std::string_view WorkbookContentType =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";

// The chart is 4 x 3 inches: 5760 x 4320 twips, 384 x 288 pixels at 96 DPI.
inline constexpr int32_t ChartWidthInEmus = 3657600;
// An inch is 914400 EMUs, so 3 inches are 2743200 and the width's 4 inches are 3657600.
inline constexpr int32_t ChartHeightInEmus = 2743200;

// Bars of two series over three quarters, titled, with a legend; the values come from the
// embedded workbook (rId3).
inline std::string ChartPartXml() {
  // Writes one series. The name's cell follows from the index, which is added to the letter B:
  // series 0 is named by Sheet1!$B$1 and series 1 by Sheet1!$C$1. Name, categories and values also
  // stand in caches beside their formulas, so the chart part can be read without opening the
  // workbook, which holds no cells here.
  const auto series = [](int AIndex, std::string_view AName, std::string_view AColor,
                         const std::vector<std::string>& AValues) {
    std::string result = "<c:ser><c:idx val=\"" + std::to_string(AIndex) + "\"/><c:order val=\"" +
                         std::to_string(AIndex) + "\"/><c:tx><c:strRef><c:f>Sheet1!$" + std::string(1, char('B' + AIndex)) +
                         "$1</c:f><c:strCache><c:ptCount val=\"1\"/><c:pt idx=\"0\"><c:v>" + std::string(AName) +
                         "</c:v></c:pt></c:strCache></c:strRef></c:tx><c:spPr><a:solidFill><a:srgbClr val=\"" +
                         std::string(AColor) +
                         "\"/></a:solidFill></c:spPr><c:cat><c:strRef><c:f>Sheet1!$A$2:$A$4</c:f><c:strCache>"
                         "<c:ptCount val=\"3\"/>";
    const char* quarters[] = {"Winter", "Spring", "Summer"};
    for (int i = 0; i < 3; ++i)
      result += "<c:pt idx=\"" + std::to_string(i) + "\"><c:v>" + quarters[i] + "</c:v></c:pt>";
    // The point count is fixed at 3 to go with the three categories, so AValues must have three
    // entries.
    result += "</c:strCache></c:strRef></c:cat><c:val><c:numRef><c:f>Sheet1!$B$2:$B$4</c:f><c:numCache>"
              "<c:formatCode>General</c:formatCode><c:ptCount val=\"3\"/>";
    for (size_t i = 0; i < AValues.size(); ++i)
      result += "<c:pt idx=\"" + std::to_string(i) + "\"><c:v>" + AValues[i] + "</c:v></c:pt>";
    return result + "</c:numCache></c:numRef></c:val></c:ser>";
  };
  // The axis ids have to agree in three places: the bar chart lists 1001 and 1002, each axis
  // declares its own, and each names the other as the one it crosses. The rId3 at the end is
  // resolved through the relations of the chart part, not those of the document.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
         "<c:chartSpace xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\""
         " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
         " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
         "<c:roundedCorners val=\"0\"/><c:chart><c:title><c:tx><c:rich><a:bodyPr/><a:p><a:r><a:t>Harvest by season"
         "</a:t></a:r></a:p></c:rich></c:tx><c:overlay val=\"0\"/></c:title><c:autoTitleDeleted val=\"0\"/>"
         "<c:plotArea><c:layout/><c:barChart><c:barDir val=\"col\"/><c:grouping val=\"clustered\"/>"
         "<c:varyColors val=\"0\"/>" +
         series(0, "Apples", "C0504D", {"12", "30", "45"}) + series(1, "Pears", "4F81BD", {"8", "22", "17"}) +
         "<c:gapWidth val=\"150\"/><c:axId val=\"1001\"/><c:axId val=\"1002\"/></c:barChart>"
         "<c:catAx><c:axId val=\"1001\"/><c:scaling><c:orientation val=\"minMax\"/></c:scaling><c:delete val=\"0\"/>"
         "<c:axPos val=\"b\"/><c:crossAx val=\"1002\"/></c:catAx>"
         "<c:valAx><c:axId val=\"1002\"/><c:scaling><c:orientation val=\"minMax\"/></c:scaling><c:delete val=\"0\"/>"
         "<c:axPos val=\"l\"/><c:majorGridlines/><c:crossAx val=\"1001\"/></c:valAx></c:plotArea>"
         "<c:legend><c:legendPos val=\"r\"/><c:overlay val=\"0\"/></c:legend><c:plotVisOnly val=\"1\"/></c:chart>"
         "<c:externalData r:id=\"rId3\"><c:autoUpdate val=\"0\"/></c:externalData></c:chartSpace>";
}

inline std::string ChartStyleXml() {
  // Just the root element: enough for a part that has to be present and carry recognisable bytes.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><cs:chartStyle"
         " xmlns:cs=\"http://schemas.microsoft.com/office/drawing/2012/chartStyle\" id=\"201\"/>";
}

inline std::string ChartColorsXml() {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><cs:colorStyle"
         " xmlns:cs=\"http://schemas.microsoft.com/office/drawing/2012/chartStyle\" meth=\"cycle\" id=\"10\"/>";
}

inline constexpr std::string_view ThemeRelation = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme";
inline constexpr std::string_view ThemeContentType = "application/vnd.openxmlformats-officedocument.theme+xml";

// The document's theme, whose colours charts name (a:schemeClr).
inline std::string ThemeXml() {
  // Only three scheme colours are defined. The chart part above gives its series literal colours,
  // so it does not look them up; accent1 merely has the same value as the "Apples" series.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a:theme"
         " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" name=\"Harvest\"><a:themeElements>"
         "<a:clrScheme name=\"Harvest\"><a:dk1><a:srgbClr val=\"000000\"/></a:dk1><a:lt1><a:srgbClr val=\"FFFFFF\"/>"
         "</a:lt1><a:accent1><a:srgbClr val=\"C0504D\"/></a:accent1></a:clrScheme></a:themeElements></a:theme>";
}

// A workbook package of its own: the chart keeps its bytes, whatever they hold. Made once,
// since a package stamps its entries with the time it is made.
inline const std::string& WorkbookBytes() {
  // A static in an inline function is one object for the whole program, so different test files
  // get the same bytes and can compare a saved workbook with them. The returned reference stays
  // valid until the program ends.
  static const std::string bytes = [] {
    const std::vector<uint8_t> zip = Package(
        {{"[Content_Types].xml", "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
         {"xl/workbook.xml", "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"/>"}});
    // Parts are kept as strings. Copying by iterators keeps the zero bytes of the zip, where a C
    // string would end at the first one.
    return std::string(zip.begin(), zip.end());
  }();
  return bytes;
}

// The drawing of the chart of relation ARelation: inline, or floating beside the text.
inline std::string ChartDrawing(bool AFloating, std::string_view ARelation = "rIdChart") {
  const std::string extent =
      "<wp:extent cx=\"" + std::to_string(ChartWidthInEmus) + "\" cy=\"" + std::to_string(ChartHeightInEmus) + "\"/>";
  // The r prefix is used here but not declared, so the part that takes in the drawing has to
  // declare it, as the header part below does. The same goes for the w prefix around it.
  const std::string graphic =
      "<wp:docPr id=\"1\" name=\"Chart 1\"/><a:graphic xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">"
      "<a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/chart\">"
      "<c:chart xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\" r:id=\"" +
      std::string(ARelation) + "\"/>"
      "</a:graphicData></a:graphic>";
  const std::string wp = "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\"";
  if (!AFloating) return "<w:drawing><wp:inline " + wp + ">" + extent + graphic + "</wp:inline></w:drawing>";
  // The schema fixes the order of the children: positions, then extent, then wrapping, then the
  // properties and the graphic. That is why extent and graphic are separate strings, with the
  // wrapping put between them for the floating form alone.
  return "<w:drawing><wp:anchor " + wp +
         " simplePos=\"0\" relativeHeight=\"1\" behindDoc=\"0\" locked=\"0\" layoutInCell=\"1\" allowOverlap=\"1\">"
         "<wp:simplePos x=\"0\" y=\"0\"/><wp:positionH relativeFrom=\"column\"><wp:posOffset>0</wp:posOffset>"
         "</wp:positionH><wp:positionV relativeFrom=\"paragraph\"><wp:posOffset>0</wp:posOffset></wp:positionV>" +
         extent + "<wp:wrapSquare wrapText=\"bothSides\"/>" + graphic + "</wp:anchor></w:drawing>";
}

// Where the chart stands. Header also draws it inline, since only Floating selects the anchored
// form.
enum class TChartPlace { Inline, Floating, Header };

// The package's parts: "Before", the chart in a paragraph of its own, "After", in the body
// or in the header of a body that says "Body".
inline TParts ChartPackageParts(TChartPlace APlace) {
  const std::string story = Paragraph("Before") + "<w:p><w:r>" + ChartDrawing(APlace == TChartPlace::Floating) +
                            "</w:r></w:p>" + Paragraph("After");
  // Targets are relative to the folder of the part that owns the relation, so this one leads to
  // word/charts/chart1.xml.
  const TRelationEntry chart{"rIdChart", std::string(ChartRelation), "charts/chart1.xml", ""};
  const TRelationEntry theme{"rIdTheme", std::string(ThemeRelation), "theme/theme1.xml", ""};
  const TRelationEntry headerPart{"rIdHeader", "http://schemas.openxmlformats.org/officeDocument/2006/relationships/header",
                                  "header1.xml", ""};
  const bool header = APlace == TChartPlace::Header;
  const std::string body =
      header ? Paragraph("Body") + "<w:sectPr><w:headerReference w:type=\"default\" r:id=\"rIdHeader\"/></w:sectPr>"
             : story;
  // A relation id is looked up in the relations of the part that uses it. The document therefore
  // gets the chart's relation only when the body draws it; otherwise it gets the header's, and the
  // header part receives the chart's relation in a file of its own.
  TParts parts = UsualParts(body, {theme, header ? headerPart : chart});
  if (header) {
    parts.push_back({"word/header1.xml",
                     "<w:hdr xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
                     " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">" +
                         story + "</w:hdr>"});
    parts.push_back({"word/_rels/header1.xml.rels", RelationsPart({chart})});
  }
  // Replaces the content types list, which has to be the first part that UsualParts returns.
  // Relations, plain XML and the workbook are covered by their extension, while the other parts
  // need an entry by name. The header's entry appears only when there is a header.
  parts[0].second =
      "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
      "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
      "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
      "<Default Extension=\"xlsx\" ContentType=\"" + std::string(WorkbookContentType) + "\"/>"
      "<Override PartName=\"/word/document.xml\""
      " ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>" +
      std::string(header ? "<Override PartName=\"/word/header1.xml\" ContentType=\"application/"
                           "vnd.openxmlformats-officedocument.wordprocessingml.header+xml\"/>"
                         : "") +
      "<Override PartName=\"/word/theme/theme1.xml\" ContentType=\"" + std::string(ThemeContentType) + "\"/>"
      "<Override PartName=\"/word/charts/chart1.xml\" ContentType=\"" + std::string(ChartContentType) + "\"/>"
      "<Override PartName=\"/word/charts/style1.xml\" ContentType=\"application/vnd.ms-office.chartstyle+xml\"/>"
      "<Override PartName=\"/word/charts/colors1.xml\""
      " ContentType=\"application/vnd.ms-office.chartcolorstyle+xml\"/></Types>";
  parts.push_back({"word/theme/theme1.xml", ThemeXml()});
  parts.push_back({"word/charts/chart1.xml", ChartPartXml()});
  // These ids belong to the chart part alone. rId3 is the one its external data names, and the
  // target steps up from word/charts to reach word/embeddings/Workbook1.xlsx.
  parts.push_back({"word/charts/_rels/chart1.xml.rels",
                   RelationsPart({{"rId1", std::string(ChartStyleRelation), "style1.xml", ""},
                                  {"rId2", std::string(ChartColorsRelation), "colors1.xml", ""},
                                  {"rId3", std::string(PackageRelation), "../embeddings/Workbook1.xlsx", ""}})});
  parts.push_back({"word/charts/style1.xml", ChartStyleXml()});
  parts.push_back({"word/charts/colors1.xml", ChartColorsXml()});
  parts.push_back({"word/embeddings/Workbook1.xlsx", WorkbookBytes()});
  return parts;
}

inline std::vector<uint8_t> ChartPackage(TChartPlace APlace = TChartPlace::Inline) {
  return Package(ChartPackageParts(APlace));
}

}  // namespace velmo::test
