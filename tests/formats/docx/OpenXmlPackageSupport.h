/*
 * Builds small packages as strings and reads them back through the package importer with a
 * cut-down document reader. The builders nest: body text becomes a document part, the parts become
 * a list a test can extend, and the list becomes zip bytes. On reading, a single destination class
 * stands for the document root and the simple elements under it, telling them apart by name, while
 * w:altChunk goes to the importer's own destination. Text reaches the model when it is read, and
 * the paragraph mark when the element closes.
 */
#pragma once

// Packages built in the tests and a package importer whose main document reader knows
// only paragraphs, runs, text and alternative-format chunks, so that the package's own
// work is tested apart from the document readers.

#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "foundation/zaDiveDizu.Options.Import.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Unicode.h"
#include "platform/Platform.Xml.h"
#include "platform/Platform.Zip.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace velmo::test {

inline constexpr std::string_view OfficeDocumentRelation =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
inline constexpr std::string_view AltChunkRelation =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/aFChunk";
inline constexpr std::string_view ImageRelation =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";

struct TRelationEntry {
  std::string Id;
  std::string Type;
  std::string Target;
  std::string TargetMode;
};

// An empty field leaves its attribute out altogether, so a test can write a relation without an Id
// or without a TargetMode. Values are not escaped and must already be valid inside an XML
// attribute.
inline std::string RelationsPart(const std::vector<TRelationEntry>& ARelations) {
  std::string result =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
  for (const TRelationEntry& relation : ARelations) {
    result += "<Relationship";
    if (!relation.Id.empty()) result += " Id=\"" + relation.Id + "\"";
    if (!relation.Type.empty()) result += " Type=\"" + relation.Type + "\"";
    if (!relation.Target.empty()) result += " Target=\"" + relation.Target + "\"";
    if (!relation.TargetMode.empty()) result += " TargetMode=\"" + relation.TargetMode + "\"";
    result += "/>";
  }
  return result + "</Relationships>";
}

inline std::string RootRelations(const std::string& AMainPart) {
  return RelationsPart({{"rId1", std::string(OfficeDocumentRelation), AMainPart, ""}});
}

// w:document around ABody (prefixes w and r bound).
inline std::string DocumentPart(std::string_view ABody) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
         " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><w:body>" +
         std::string(ABody) + "</w:body></w:document>";
}

inline std::string Paragraph(std::string_view AText) {
  return "<w:p><w:r><w:t>" + std::string(AText) + "</w:t></w:r></w:p>";
}

inline std::string AltChunk(std::string_view AId) { return "<w:altChunk r:id=\"" + std::string(AId) + "\"/>"; }

using TParts = std::vector<std::pair<std::string, std::string>>;

// Parts are handed to the writer in list order; unlike a map, the list does not sort them or merge
// equal names.
inline std::vector<uint8_t> Package(const TParts& AParts) {
  TdxZipArchiveWriter writer;
  for (const auto& [name, content] : AParts) writer.Add(name, std::vector<uint8_t>(content.begin(), content.end()));
  return writer.Finish();
}

// The usual parts: content types, package relations, the main document and its relations.
inline TParts UsualParts(std::string_view ABody, const std::vector<TRelationEntry>& ADocumentRelations = {}) {
  // The content types part names no types at all, and the document's relations part is there even
  // when it holds no relations.
  return {{"[Content_Types].xml", "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
          {"_rels/.rels", RootRelations("word/document.xml")},
          {"word/document.xml", DocumentPart(ABody)},
          {"word/_rels/document.xml.rels", RelationsPart(ADocumentRelations)}};
}

// Reads w:body, w:p, w:r, w:t and w:altChunk; an element named "pict" hands its r:id to
// the importer's OnPicture.
class TPackageTestImporter : public TdxOpenXmlImporter {
public:
  explicit TPackageTestImporter(TdxDocumentModel& AModel)
      : TdxOpenXmlImporter(&AModel, TzaDiveDizuNotificationOptions::Create<TdxOpenXmlDocumentImporterOptions>()) {}

  std::function<void(TPackageTestImporter&, const std::string&)> OnPicture;
  using TdxDocumentModelImporter::Import;

  void Load(const std::vector<uint8_t>& APackage) {
    TdxMemoryStream stream(APackage);
    Import(&stream);
  }

protected:
  TdxDestinationPtr CreateMainDocumentDestination() override;
};

class TTextDestination : public TdxElementDestination {
public:
  TTextDestination(TdxWordProcessingMLBaseImporter& AImporter, std::string AName)
      : TdxElementDestination(AImporter), FName(std::move(AName)) {}

  void ProcessElementOpen(TdxXmlReader& AReader) override {
    if (FName != "pict") return;
    auto& importer = static_cast<TPackageTestImporter&>(GetImporter());
    if (importer.OnPicture)
      importer.OnPicture(importer, importer.ReadAttribute(AReader, "id", dxOpenXml::RelationsNamespace));
  }
  void ProcessElementClose(TdxXmlReader&) override {
    // The mark goes in at the end tag, after the text of the runs inside, so that text ends up in
    // this paragraph.
    if (FName == "p") GetPieceTable().InsertParagraphCore(GetImporter().GetPosition());
  }
  bool ProcessText(TdxXmlReader& AReader) override {
    // Only text inside w:t counts; white space between other elements is dropped, though still
    // reported as handled.
    if (FName == "t") GetPieceTable().AppendText(GetImporter().GetPosition(), Utf8ToUtf16(AReader.Value()));
    return true;
  }
  const TdxElementHandlerTable& GetElementHandlerTable() const override {
    // One table serves every element, so nesting is not checked: a w:t straight under w:body is
    // read too. Being static, it is built once and shared.
    static const TdxElementHandlerTable table{
        {"body", Named<Body>}, {"p", Named<P>}, {"r", Named<R>}, {"t", Named<T>}, {"pict", Named<Pict>},
        {"altChunk", [](TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) -> TdxDestinationPtr {
           return std::make_shared<TdxAltChunkDestination>(AImporter);
         }}};
    return table;
  }

private:
  // Named arrays, because a string literal cannot be a template argument and each handler needs
  // its own name at compile time.
  static constexpr char Body[] = "body", P[] = "p", R[] = "r", T[] = "t", Pict[] = "pict";
  template <const char* Name>
  static TdxDestinationPtr Named(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
    return std::make_shared<TTextDestination>(AImporter, Name);
  }

  std::string FName;
};

// Defined here because TTextDestination is only complete from this point. The name document
// matches none of the special cases, so the root itself does nothing but pass on its children.
inline TdxDestinationPtr TPackageTestImporter::CreateMainDocumentDestination() {
  return std::make_shared<TTextDestination>(*this, "document");
}

}  // namespace velmo::test
