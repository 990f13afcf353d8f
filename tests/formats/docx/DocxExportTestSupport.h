#pragma once

// A model saved as DOCX and read back for tests: the package's entries by name, and any
// XML part as a small tree of elements (qualified names as written, attributes, text).

#include "formats/docx/DocxTestSupport.h"
#include "platform/Platform.Xml.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmo::test {

struct TXmlNode {
  std::string Name;                                            // "w:tblPr"
  std::map<std::string, std::string, std::less<>> Attributes;  // "w:val" -> "1"
  std::string Text;
  std::vector<std::unique_ptr<TXmlNode>> Children;

  // The attribute's value, "<none>" without one.
  std::string Attr(std::string_view AName) const {
    const auto found = Attributes.find(AName);
    return found == Attributes.end() ? "<none>" : found->second;
  }
  bool Has(std::string_view AName) const { return Attributes.contains(AName); }
  // The first child of that name, or null.
  const TXmlNode* Child(std::string_view AName) const {
    for (const auto& child : Children)
      if (child->Name == AName) return child.get();
    return nullptr;
  }
  // The names of the children in order.
  std::vector<std::string> ChildNames() const {
    std::vector<std::string> names;
    for (const auto& child : Children) names.push_back(child->Name);
    return names;
  }
  // A path of child names separated by "/", e.g. "w:body/w:tbl/w:tblPr"; null when absent.
  const TXmlNode* Find(std::string_view APath) const {
    const TXmlNode* node = this;
    while (node && !APath.empty()) {
      const size_t slash = APath.find('/');
      node = node->Child(APath.substr(0, slash));
      APath = slash == std::string_view::npos ? std::string_view() : APath.substr(slash + 1);
    }
    return node;
  }
  // Every element of that name below this one, in document order.
  std::vector<const TXmlNode*> All(std::string_view AName) const {
    std::vector<const TXmlNode*> found;
    Collect(AName, found);
    return found;
  }

private:
  void Collect(std::string_view AName, std::vector<const TXmlNode*>& AFound) const {
    for (const auto& child : Children) {
      if (child->Name == AName) AFound.push_back(child.get());
      child->Collect(AName, AFound);
    }
  }
};

// The document element of an XML part.
inline std::unique_ptr<TXmlNode> ParseXmlPart(const std::vector<uint8_t>& AData) {
  TdxMemoryStream stream(AData);
  TdxXmlReader reader(stream);
  auto root = std::make_unique<TXmlNode>();
  std::vector<TXmlNode*> open{root.get()};
  while (reader.Read()) {
    switch (reader.NodeType()) {
      case TdxXmlNodeType::Element: {
        auto node = std::make_unique<TXmlNode>();
        node->Name = reader.Name();
        for (const TdxXmlAttribute& attribute : reader.Attributes())
          node->Attributes[attribute.Prefix.empty() ? attribute.LocalName
                                                    : attribute.Prefix + ":" + attribute.LocalName] = attribute.Value;
        TXmlNode* raw = node.get();
        open.back()->Children.push_back(std::move(node));
        if (!reader.IsEmptyElement()) open.push_back(raw);
        break;
      }
      case TdxXmlNodeType::EndElement:
        open.pop_back();
        break;
      case TdxXmlNodeType::Text:
      case TdxXmlNodeType::Whitespace:
        open.back()->Text += reader.Value();
        break;
      default:
        break;
    }
  }
  return std::move(root->Children.at(0));
}

// The entries of a package by name.
class TPackage {
public:
  explicit TPackage(const TDocxPackage& APackage) {
    for (const TdxZipEntry& entry : APackage.Entries()) {
      FNames.push_back(entry.Name);
      FEntries[entry.Name] = entry.Data;
    }
  }
  const std::vector<std::string>& Names() const { return FNames; }
  bool Contains(std::string_view AName) const { return FEntries.contains(std::string(AName)); }
  const std::vector<uint8_t>& Bytes(const std::string& AName) const { return FEntries.at(AName); }
  std::string Text(const std::string& AName) const {
    const std::vector<uint8_t>& bytes = Bytes(AName);
    return {bytes.begin(), bytes.end()};
  }
  std::unique_ptr<TXmlNode> Part(const std::string& AName) const { return ParseXmlPart(Bytes(AName)); }

private:
  std::vector<std::string> FNames;
  std::map<std::string, std::vector<uint8_t>> FEntries;
};

// The writer's steps that need no model.
struct TExporterProbe : TdxOpenXmlExporter {
  using TdxWordProcessingMLBaseExporter::ConvertFormatString;
  using TdxWordProcessingMLBaseExporter::EncodeXmlName;
  using TdxWordProcessingMLBaseExporter::GetGroupName;
};

// AModel saved by the DOCX writer; the package must pass the strict checker.
inline TPackage SaveParsedDocx(TdxDocumentModel& AModel) { return TPackage(SaveCheckedDocx(AModel)); }

}  // namespace velmo::test
