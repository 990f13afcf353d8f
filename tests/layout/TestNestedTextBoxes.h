#pragma once

// Text boxes nested in text boxes, written the three ways files hold them: DrawingML and VML
// shapes in DOCX, and RTF shapes. The story is "before", then "L0" with a box holding "L1" and
// a box, and so on down to "L<depth>", then "after". Each box is 200 x 100 pt at the top left
// of its parent's column and paragraph, wrapped square (VML: the default wrap).

#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "foundation/zaDiveDizu.Options.Import.h"
#include "platform/Platform.Stream.h"
#include "platform/Platform.Zip.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmo::test {

enum class TNestedBoxMarkup { DrawingML, Vml, Rtf };

namespace nested_boxes {

inline std::vector<uint8_t> Bytes(const std::string& AText) { return {AText.begin(), AText.end()}; }

inline std::string DrawingMLBox(int32_t ALevel, const std::string& AContent) {
  const std::string id = std::to_string(ALevel + 1);
  return "<w:drawing><wp:anchor distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\" simplePos=\"0\" relativeHeight=\"1\" "
         "behindDoc=\"0\" locked=\"0\" layoutInCell=\"1\" allowOverlap=\"1\"><wp:simplePos x=\"0\" y=\"0\"/>"
         "<wp:positionH relativeFrom=\"column\"><wp:posOffset>0</wp:posOffset></wp:positionH>"
         "<wp:positionV relativeFrom=\"paragraph\"><wp:posOffset>0</wp:posOffset></wp:positionV>"
         "<wp:extent cx=\"2540000\" cy=\"1270000\"/><wp:wrapSquare wrapText=\"bothSides\"/><wp:docPr id=\"" +
         id + "\" name=\"T" + id +
         "\"/><a:graphic><a:graphicData uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\">"
         "<wps:wsp><wps:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"2540000\" cy=\"1270000\"/></a:xfrm>"
         "<a:prstGeom prst=\"rect\"/></wps:spPr><wps:txbx><w:txbxContent>" +
         AContent + "</w:txbxContent></wps:txbx><wps:bodyPr/></wps:wsp></a:graphicData></a:graphic></wp:anchor></w:drawing>";
}

inline std::string VmlBox(int32_t ALevel, const std::string& AContent) {
  return "<w:pict><v:shape id=\"s" + std::to_string(ALevel) +
         "\" type=\"#_x0000_t202\" style=\"position:absolute;width:200pt;height:100pt\"><v:textbox><w:txbxContent>" +
         AContent + "</w:txbxContent></v:textbox></v:shape></w:pict>";
}

inline std::string DocxParagraph(const std::string& AText, const std::string& ABox = {}) {
  return "<w:p><w:r><w:t xml:space=\"preserve\">" + AText + "</w:t></w:r>" + (ABox.empty() ? "" : "<w:r>" + ABox + "</w:r>") +
         "</w:p>";
}

inline std::string RtfParagraph(const std::string& AText, const std::string& ABox = {}) {
  return "\\pard\\plain\\sl276\\slmult1\\sa200{\\fs22 " + AText + "}" + ABox + "\\fs22\\par ";
}

inline std::string RtfBox(int32_t ALevel, const std::string& AContent) {
  return "{\\shp{\\*\\shpinst\\shpleft0\\shptop0\\shpright4000\\shpbottom2000\\shpwr2\\shpbxcolumn\\shpbxignore"
         "\\shpbypara\\shpbyignore\\shpz" +
         std::to_string(ALevel + 1) + "{\\sp{\\sn posrelh}{\\sv 2}}{\\sp{\\sn posrelv}{\\sv 2}}{\\shptxt " + AContent +
         "}}}";
}

// The paragraphs "L0" to "L<depth>", each in the box ABox writes in the one before.
template <class TParagraph, class TBox>
std::string Levels(int32_t ADepth, TParagraph AParagraph, TBox ABox) {
  std::string content = AParagraph("L" + std::to_string(ADepth), std::string());
  for (int32_t level = ADepth - 1; level >= 0; --level)
    content = AParagraph("L" + std::to_string(level), ABox(level, content));
  return content;
}

inline std::vector<uint8_t> Docx(int32_t ADepth, std::string (*ABox)(int32_t, const std::string&)) {
  const std::string document =
      "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
      "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
      "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" xmlns:v=\"urn:schemas-microsoft-com:vml\" "
      "xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\"><w:body>" +
      DocxParagraph("before") + Levels(ADepth, DocxParagraph, ABox) + DocxParagraph("after") +
      "</w:body></w:document>";
  const std::string relations =
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
      "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
      "Target=\"word/document.xml\"/></Relationships>";
  TdxZipArchiveWriter writer;
  writer.Add("_rels/.rels", Bytes(relations));
  writer.Add("word/document.xml", Bytes(document));
  return writer.Finish();
}

}  // namespace nested_boxes

// The file of boxes nested ADepth deep (ADepth boxes, the story of the deepest holding "L<depth>").
inline std::vector<uint8_t> NestedTextBoxesFile(TNestedBoxMarkup AMarkup, int32_t ADepth) {
  using namespace nested_boxes;
  switch (AMarkup) {
    case TNestedBoxMarkup::DrawingML: return Docx(ADepth, DrawingMLBox);
    case TNestedBoxMarkup::Vml: return Docx(ADepth, VmlBox);
    case TNestedBoxMarkup::Rtf: break;
  }
  return Bytes("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Calibri;}}" + RtfParagraph("before") +
               Levels(ADepth, RtfParagraph, RtfBox) + RtfParagraph("after") + "}");
}

// AModel read from that file.
inline void LoadNestedTextBoxes(TdxDocumentModel& AModel, TNestedBoxMarkup AMarkup, int32_t ADepth) {
  TdxMemoryStream stream(NestedTextBoxesFile(AMarkup, ADepth));
  if (AMarkup == TNestedBoxMarkup::Rtf)
    TdxRtfImporter(&AModel, TzaDiveDizuNotificationOptions::Create<TdxRtfDocumentImporterOptions>()).Import(&stream);
  else
    TdxOpenXmlDocumentImporter().LoadDocument(&AModel, stream, nullptr);
}

}  // namespace velmo::test
