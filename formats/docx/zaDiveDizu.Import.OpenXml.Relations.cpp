// Relationship parts and the relations read from them.

#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "platform/Platform.Xml.h"

#include <algorithm>

namespace {

template <class TMatch>
const TdxOpenXmlRelation* FindRelation(const std::vector<std::unique_ptr<TdxOpenXmlRelation>>& AItems, TMatch AMatch) {
  const auto found = std::find_if(AItems.begin(), AItems.end(), [&](const auto& AItem) { return AMatch(*AItem); });
  return found == AItems.end() ? nullptr : found->get();
}

// A Strict relationship type is looked up under its transitional name.
std::string TransitionalType(std::string AType) {
  const std::string_view strict = dxOpenXml::StrictRelationsNamespace;
  if (AType.size() > strict.size() && AType.starts_with(strict) && AType[strict.size()] == '/')
    AType.replace(0, strict.size(), dxOpenXml::RelationsNamespace);
  return AType;
}

}  // namespace

const TdxOpenXmlRelation* TdxOpenXmlRelationCollection::LookupRelationById(std::string_view AId) const {
  if (AId.empty()) return nullptr;
  return FindRelation(FItems, [&](const TdxOpenXmlRelation& ARelation) { return ARelation.Id() == AId; });
}

const TdxOpenXmlRelation* TdxOpenXmlRelationCollection::LookupRelationByType(std::string_view AType) const {
  if (AType.empty()) return nullptr;
  return FindRelation(FItems, [&](const TdxOpenXmlRelation& ARelation) { return ARelation.Type() == AType; });
}

const TdxOpenXmlRelation* TdxOpenXmlRelationCollection::LookupRelationByTargetAndType(std::string_view ATarget,
                                                                                     std::string_view AType) const {
  return FindRelation(FItems, [&](const TdxOpenXmlRelation& ARelation) {
    return ARelation.Target() == ATarget && ARelation.Type() == AType;
  });
}

std::string TdxOpenXmlRelationCollection::GenerateId() const { return "rId" + std::to_string(Count() + 1); }

// ---- reading ----

std::unique_ptr<TdxOpenXmlRelationCollection> TdxOpenXmlImporter::ImportRelations(std::string_view AName) {
  const std::unique_ptr<TdxXmlReader> reader = GetPackageFileXmlReader(AName);
  if (!reader) return std::make_unique<TdxOpenXmlRelationCollection>();
  return ImportRelationsCore(*reader);
}

std::unique_ptr<TdxOpenXmlRelationCollection> TdxOpenXmlImporter::ImportRelationsCore(TdxXmlReader& AReader) {
  auto relations = std::make_unique<TdxOpenXmlRelationCollection>();
  if (ReadToRootElement(AReader, "Relationships", dxOpenXml::PackageRelationsNamespace))
    ImportContent(AReader, std::make_shared<TdxRelationshipsDestination>(*this, *relations));
  return relations;
}

const TdxElementHandlerTable& TdxRelationshipsDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table{
      {"Relationship", [](TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) -> TdxDestinationPtr {
         auto& parent = static_cast<TdxRelationshipsDestination&>(*AImporter.PeekDestination());
         return std::make_shared<TdxRelationDestination>(AImporter, parent.Relations());
       }}};
  return table;
}

void TdxRelationDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  using TImporter = TdxDestinationAndXmlBasedImporter;
  std::string id = TImporter::ReadPlainAttribute(AReader, "Id");
  std::string type = TransitionalType(TImporter::ReadPlainAttribute(AReader, "Type"));
  std::string target = TImporter::ReadPlainAttribute(AReader, "Target");
  if (id.empty() || type.empty() || target.empty()) return;
  FRelations->Add(std::make_unique<TdxOpenXmlRelation>(std::move(id), std::move(target), std::move(type),
                                                       TImporter::ReadPlainAttribute(AReader, "TargetMode")));
}
