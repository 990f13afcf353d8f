// Diagrams: the shapes are not drawn, but their text is kept in a text box of the
// diagram's size, so that it shows, prints and survives a save.

#include "formats/docx/zaDiveDizu.Import.OpenXml.DrawingML.h"

#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectFormatting.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Unicode.h"
#include "platform/Platform.Xml.h"

#include <string>
#include <vector>

std::string RelatedPart(TdxOpenXmlImporter& AImporter, std::string_view AId) {
  std::string part;
  if (AId.empty() ||
      !AImporter.LookupRelationTargetById(AImporter.GetDocumentRelations(), AId, part, "", AImporter.DocumentRootFolder()))
    return {};
  return AImporter.GetPackageFile(part) ? part : std::string();
}

namespace {

// The drawing part that the data part names in its extension: the shapes as last laid
// out, each with its text where it shows.
std::string DrawingPartOf(TdxOpenXmlImporter& AImporter, std::string_view ADataPart) {
  const std::unique_ptr<TdxXmlReader> reader = AImporter.GetPackageFileXmlReader(ADataPart);
  while (reader && reader->Read())
    if (reader->NodeType() == TdxXmlNodeType::Element && reader->LocalName() == "dataModelExt")
      return RelatedPart(AImporter, reader->GetAttribute("relId").value_or(""));
  return {};
}

// The DrawingML paragraphs (a:p, their a:t) of a part, empty ones left out. A diagram's
// data part holds its points' text in dgm:t, which is no text run.
std::vector<std::u16string> ParagraphsOf(TdxOpenXmlImporter& AImporter, std::string_view APart) {
  std::vector<std::u16string> result;
  const std::unique_ptr<TdxXmlReader> reader = AImporter.GetPackageFileXmlReader(APart);
  bool inText = false;
  while (reader && reader->Read()) {
    const TdxXmlNodeType type = reader->NodeType();
    const bool drawingText = reader->NamespaceURI().find("diagram") == std::string_view::npos;
    if (type == TdxXmlNodeType::Element && reader->LocalName() == "p" && drawingText)
      result.emplace_back();
    else if (type == TdxXmlNodeType::Element && reader->LocalName() == "t" && drawingText)
      inText = !reader->IsEmptyElement();
    else if (type == TdxXmlNodeType::EndElement && reader->LocalName() == "t")
      inText = false;
    else if ((type == TdxXmlNodeType::Text || type == TdxXmlNodeType::Whitespace) && inText && !result.empty())
      result.back() += Utf8ToUtf16(reader->Value());
  }
  std::erase_if(result, [](const std::u16string& AText) { return AText.empty(); });
  return result;
}

}  // namespace

void TdxDiagramDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  auto* importer = dynamic_cast<TdxOpenXmlImporter*>(&GetImporter());
  if (!importer) return;
  const std::string data = RelatedPart(*importer, importer->ReadAttribute(AReader, "dm", dxOpenXml::RelationsNamespace));
  if (data.empty()) return;
  const std::string drawing = DrawingPartOf(*importer, data);
  std::vector<std::u16string> paragraphs = ParagraphsOf(*importer, drawing.empty() ? data : drawing);
  if (paragraphs.empty()) return;
  std::u16string text;
  for (const std::u16string& paragraph : paragraphs) text += (text.empty() ? u"" : u"\r") + paragraph;
  TdxTextBoxContentType* content = TdxTextBoxContentType::CreateStory(GetDocumentModel());
  static_cast<TdxPieceTable*>(content->PieceTable())->InsertPlainText(0, text);
  TdxFloatingObjectImportInfo& info = GetFloatingObjectImportInfo();
  info.FShapeType = TdxFloatingObjectImportInfo::TextBoxShapeType;
  info.FTextBoxContent = content;
  info.TextBoxProperties().SetVerticalAlignment(TdxVerticalAlignment::Center);
}
