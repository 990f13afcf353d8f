// A chart's part and the parts it relates to, kept as they were read so that a save writes
// them back: each part's bytes, its content type from the package's content types, and its
// relationships, resolved against the part's own folder. The charts of one import share
// what they keep.
#include "formats/docx/zaDiveDizu.Import.OpenXml.Chart.h"

#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "platform/Platform.Xml.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string_view>

namespace {

// Parts related to parts related to the chart, and so on, this deep at most.
constexpr int32_t MaxRelationDepth = 8;

std::string AsciiLower(std::string_view AText) {
  std::string result(AText);
  std::transform(result.begin(), result.end(), result.begin(),
                 [](unsigned char ACharacter) { return static_cast<char>(std::tolower(ACharacter)); });
  return result;
}

std::string_view FolderOf(std::string_view APart) {
  const size_t slash = APart.rfind('/');
  return slash == std::string_view::npos ? std::string_view() : APart.substr(0, slash);
}

std::string_view FileNameOf(std::string_view APart) {
  const size_t slash = APart.rfind('/');
  return slash == std::string_view::npos ? APart : APart.substr(slash + 1);
}

// A relationship's target as a part name: from the package's root after a "/", else from
// the folder of the part that names it, ".." climbing out of a folder.
std::string ResolvedTarget(std::string_view APart, std::string_view ATarget) {
  std::vector<std::string_view> segments;
  const auto add = [&](std::string_view APath) {
    while (!APath.empty()) {
      const size_t slash = APath.find('/');
      const std::string_view segment = APath.substr(0, slash);
      if (segment == "..") {
        if (!segments.empty()) segments.pop_back();
      } else if (!segment.empty() && segment != ".") {
        segments.push_back(segment);
      }
      APath = slash == std::string_view::npos ? std::string_view() : APath.substr(slash + 1);
    }
  };
  if (!ATarget.starts_with('/')) add(FolderOf(APart));
  add(ATarget);
  std::string result;
  for (const std::string_view segment : segments) (result.empty() ? result : result += '/') += segment;
  return result;
}

// The package's content types: a part's own, else that of its extension.
class TContentTypes {
public:
  explicit TContentTypes(TdxOpenXmlImporter& AImporter) {
    const std::unique_ptr<TdxXmlReader> reader = AImporter.GetPackageFileXmlReader("[Content_Types].xml");
    while (reader && reader->Read()) {
      if (reader->NodeType() != TdxXmlNodeType::Element) continue;
      const std::string type = reader->GetAttribute("ContentType").value_or("");
      if (reader->LocalName() == "Override")
        FOverrides.emplace(AsciiLower(ResolvedTarget("", reader->GetAttribute("PartName").value_or(""))), type);
      else if (reader->LocalName() == "Default")
        FDefaults.emplace(AsciiLower(reader->GetAttribute("Extension").value_or("")), type);
    }
  }

  std::string Of(std::string_view APart) const {
    if (const auto found = FOverrides.find(AsciiLower(APart)); found != FOverrides.end()) return found->second;
    const std::string_view name = FileNameOf(APart);
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return {};
    const auto found = FDefaults.find(AsciiLower(name.substr(dot + 1)));
    return found == FDefaults.end() ? std::string() : found->second;
  }

private:
  std::map<std::string, std::string> FOverrides;
  std::map<std::string, std::string> FDefaults;
};

class TPartReader {
public:
  explicit TPartReader(TdxOpenXmlImporter& AImporter) : FImporter(AImporter), FContentTypes(AImporter) {}

  // The part of that name with what it relates to; null when the package has no such part
  // or it is one of the parts being read (a relationship back to it is left out).
  std::shared_ptr<const TdxChartPackagePart> Read(std::string_view AName, int32_t ADepth) {
    const TdxPackageFile* file = FImporter.GetPackageFile(AName);
    if (!file || ADepth > MaxRelationDepth) return nullptr;
    const std::string key = AsciiLower(file->FileName());
    auto& kept = FImporter.KeptChartParts();
    if (const auto found = kept.find(key); found != kept.end()) return found->second;
    if (!FOpen.insert(key).second) return nullptr;
    auto part = std::make_shared<TdxChartPackagePart>();
    part->Name = file->FileName();
    part->ContentType = FContentTypes.Of(part->Name);
    part->Data = file->Stream().Data();
    const std::unique_ptr<TdxOpenXmlRelationCollection> relations = FImporter.ImportRelations(
        ResolvedTarget(part->Name, "_rels/" + std::string(FileNameOf(part->Name)) + ".rels"));
    for (const auto& relation : relations->Items()) {
      TdxChartPackageRelation kept{relation->Id(), relation->Type(), nullptr, {}};
      if (relation->TargetMode() == "External")
        kept.ExternalTarget = relation->Target();
      else if (!(kept.Part = Read(ResolvedTarget(part->Name, relation->Target()), ADepth + 1)))
        continue;
      part->Relations.push_back(std::move(kept));
    }
    FOpen.erase(key);
    kept.emplace(key, part);
    return part;
  }

private:
  TdxOpenXmlImporter& FImporter;
  TContentTypes FContentTypes;
  // The parts being read, which a relationship back to one of them does not reach again.
  std::set<std::string> FOpen;
};

}  // namespace

TdxChartParts ReadChartParts(TdxOpenXmlImporter& AImporter, std::string_view APart) {
  TPartReader reader(AImporter);
  return {reader.Read(APart, 0), reader.Read(AImporter.ThemePart(), 0)};
}
