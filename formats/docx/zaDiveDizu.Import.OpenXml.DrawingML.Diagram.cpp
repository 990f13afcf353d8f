// Diagrams and locked canvases: the shapes are not drawn, but their text is kept in a
// text box of the drawing's size, so that it shows, prints and survives a save.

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

}  // namespace

// The DrawingML paragraphs (a:p, their a:t) met by a reader, node by node, a line break
// (a:br) starting another. A diagram's data part holds its points' text in dgm:t, which
// is no text run.
class TdxDrawingText {
public:
  void Take(const TdxXmlReader& AReader) {
    const TdxXmlNodeType type = AReader.NodeType();
    const std::string_view name = AReader.LocalName();
    const bool drawingText = AReader.NamespaceURI().find("diagram") == std::string_view::npos;
    if (type == TdxXmlNodeType::Element && (name == "p" || (name == "br" && !FParagraphs.empty())) && drawingText)
      FParagraphs.emplace_back();
    else if (type == TdxXmlNodeType::Element && name == "t" && drawingText)
      FInText = !AReader.IsEmptyElement();
    else if (type == TdxXmlNodeType::EndElement && name == "t")
      FInText = false;
    else if ((type == TdxXmlNodeType::Text || type == TdxXmlNodeType::Whitespace) && FInText && !FParagraphs.empty())
      FParagraphs.back() += Utf8ToUtf16(AReader.Value());
  }
  // The paragraphs, empty ones left out, ASeparator between them.
  std::u16string Text(std::u16string_view ASeparator) const {
    std::u16string text;
    for (const std::u16string& paragraph : FParagraphs)
      if (!paragraph.empty()) (text.empty() ? text : text.append(ASeparator)) += paragraph;
    return text;
  }

private:
  std::vector<std::u16string> FParagraphs;
  bool FInText = false;
};

namespace {

// A drawing of text only: a text box holding AText, when there is any.
void SetTextBox(TdxDocumentModel& AModel, TdxFloatingObjectImportInfo& AInfo, const std::u16string& AText,
                TdxVerticalAlignment AAlignment) {
  if (AText.empty()) return;
  TdxTextBoxContentType* content = TdxTextBoxContentType::CreateStory(AModel);
  static_cast<TdxPieceTable*>(content->PieceTable())->InsertPlainText(0, AText);
  AInfo.FShapeType = TdxFloatingObjectImportInfo::TextBoxShapeType;
  AInfo.FTextBoxContent = content;
  AInfo.TextBoxProperties().SetVerticalAlignment(AAlignment);
}

TdxDestinationPtr DrawingTextChild(TdxWordProcessingMLBaseImporter& AImporter, const std::shared_ptr<TdxDrawingText>& AText,
                                   const TdxXmlReader& AReader);

// Any element inside a canvas: its nodes go to the canvas's text.
class TdxDrawingTextDestination : public TdxDestination {
public:
  TdxDrawingTextDestination(TdxWordProcessingMLBaseImporter& AImporter, std::shared_ptr<TdxDrawingText> AText)
      : TdxDestination(AImporter), FText(std::move(AText)) {}
  TdxDestinationPtr ProcessCurrentElement(TdxXmlReader& AReader) override {
    return DrawingTextChild(GetImporter(), FText, AReader);
  }
  void ProcessElementOpen(TdxXmlReader& AReader) override { FText->Take(AReader); }
  bool ProcessText(TdxXmlReader& AReader) override {
    FText->Take(AReader);
    return true;
  }
  // An empty element closes on its own node, already taken.
  void ProcessElementClose(TdxXmlReader& AReader) override {
    if (AReader.NodeType() == TdxXmlNodeType::EndElement) FText->Take(AReader);
  }

private:
  std::shared_ptr<TdxDrawingText> FText;
};

// An mc:Fallback repeats the Choice before it and is passed over.
TdxDestinationPtr DrawingTextChild(TdxWordProcessingMLBaseImporter& AImporter, const std::shared_ptr<TdxDrawingText>& AText,
                                   const TdxXmlReader& AReader) {
  if (AReader.LocalName() == "Fallback") return nullptr;
  return std::make_shared<TdxDrawingTextDestination>(AImporter, AText);
}

}  // namespace

void TdxDiagramDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  auto* importer = dynamic_cast<TdxOpenXmlImporter*>(&GetImporter());
  if (!importer) return;
  const std::string data = RelatedPart(*importer, importer->ReadAttribute(AReader, "dm", dxOpenXml::RelationsNamespace));
  if (data.empty()) return;
  const std::string drawing = DrawingPartOf(*importer, data);
  const std::unique_ptr<TdxXmlReader> reader = importer->GetPackageFileXmlReader(drawing.empty() ? data : drawing);
  TdxDrawingText text;
  while (reader && reader->Read()) text.Take(*reader);
  SetTextBox(GetDocumentModel(), GetFloatingObjectImportInfo(), text.Text(u"\r"), TdxVerticalAlignment::Center);
}

TdxLockedCanvasDestination::TdxLockedCanvasDestination(TdxWordProcessingMLBaseImporter& AImporter,
                                                       TdxFloatingObjectImportInfo& AInfo)
    : TdxDrawingLeafDestination(AImporter, AInfo), FText(std::make_shared<TdxDrawingText>()) {}

TdxDestinationPtr TdxLockedCanvasDestination::ProcessCurrentElement(TdxXmlReader& AReader) {
  return DrawingTextChild(GetImporter(), FText, AReader);
}

// The labels of a canvas's many shapes, a paragraph each, would not fit the canvas: they
// run on in one.
void TdxLockedCanvasDestination::ProcessElementClose(TdxXmlReader&) {
  SetTextBox(GetDocumentModel(), GetFloatingObjectImportInfo(), FText->Text(u" "), TdxVerticalAlignment::Top);
}
