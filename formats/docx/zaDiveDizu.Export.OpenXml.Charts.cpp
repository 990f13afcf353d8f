// Charts written back as they were read: the chart part and every part it relates to (its
// style and colours, its embedded workbook, its shapes) byte for byte, each with its content
// type and its relationships under their own ids, so that what the chart part names by id
// still resolves, and the document's theme, whose colours the chart names. The parts take
// names of their own in the charts' folder, kept from their file names where those are
// free; targets are written from the package's root.
#include "formats/docx/zaDiveDizu.Export.OpenXml.h"

#include "formats/docx/zaDiveDizu.OpenXml.Chart.h"
#include "platform/Platform.Unicode.h"
#include "platform/Platform.XmlWriter.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

constexpr std::string_view ChartsFolder = "word/charts/";
constexpr std::string_view ChartNamespace = "http://schemas.openxmlformats.org/drawingml/2006/chart";
constexpr std::string_view UnknownContentType = "application/octet-stream";

std::string AsciiLower(std::string AText) {
  std::transform(AText.begin(), AText.end(), AText.begin(),
                 [](unsigned char ACharacter) { return static_cast<char>(std::tolower(ACharacter)); });
  return AText;
}

// The file name of a part as a name of ours: letters, digits, ".", "-" and "_" kept, any
// other byte "_"; "part" for a name that would be none, or the relationships' folder.
std::string WrittenFileName(std::string_view ASourceName) {
  std::string name(ASourceName.substr(ASourceName.rfind('/') + 1));
  for (char& character : name)
    if (!std::isalnum(static_cast<unsigned char>(character)) && character != '.' && character != '-') character = '_';
  return name.empty() || name.find_first_not_of('.') == std::string::npos || AsciiLower(name) == "_rels" ? "part"
                                                                                                         : name;
}

// Where the relationships of a part lie: "_rels/NAME.rels" beside it.
std::u16string RelationshipsPartOf(std::string_view AName) {
  const size_t slash = AName.rfind('/');
  return Utf8ToUtf16(std::string(AName.substr(0, slash + 1)) + "_rels/" + std::string(AName.substr(slash + 1)) +
                     ".rels");
}

}  // namespace

std::string TdxOpenXmlExporter::UniqueChartPartName(std::string_view ASourceName) {
  const std::string file = WrittenFileName(ASourceName);
  const size_t dot = file.rfind('.');
  const std::string stem = file.substr(0, dot), extension = dot == std::string::npos ? "" : file.substr(dot);
  std::string name = std::string(ChartsFolder) + file;
  // Part names differ in more than their case.
  for (int32_t number = 2; !FChartPartNames.insert(AsciiLower(name)).second; ++number)
    name = std::string(ChartsFolder) + stem + "_" + std::to_string(number) + extension;
  return name;
}

std::string TdxOpenXmlExporter::WriteChartPackagePart(const TdxChartPackagePart& APart) {
  if (const auto found = FWrittenChartParts.find(&APart); found != FWrittenChartParts.end()) return found->second;
  const std::string name = UniqueChartPartName(APart.Name);
  FWrittenChartParts.emplace(&APart, name);
  std::vector<std::string> targets;
  for (const TdxChartPackageRelation& relation : APart.Relations)
    targets.push_back(relation.Part ? "/" + WriteChartPackagePart(*relation.Part) : relation.ExternalTarget);
  AddPackageContent(Utf8ToUtf16(name), APart.Data);
  RegisterContentTypeOverride("/" + name,
                              APart.ContentType.empty() ? std::string(UnknownContentType) : APart.ContentType);
  if (APart.Relations.empty()) return name;
  AddPart(RelationshipsPartOf(name), [&](TdxXmlWriter& AWriter) {
    AWriter.WriteStartElement({}, "Relationships", PackageRelsNamespace);
    for (size_t i = 0; i < APart.Relations.size(); ++i) {
      const TdxChartPackageRelation& relation = APart.Relations[i];
      WriteRelationshipOfType(relation.Id, relation.Type, targets[i], !relation.Part);
    }
    AWriter.WriteEndElement();
  });
  return name;
}

std::string TdxOpenXmlExporter::ExportChartData(const TdxChartImage& AChart) {
  TdxExportedImageTable& exported = GetExportedImageTable();
  if (const auto found = exported.find(&AChart); found != exported.end()) return found->second;
  const std::string relationId = "RelChart" + std::to_string(++FChartCounter);
  FPartRelationsStack.back()->Charts.Add(relationId, "/" + WriteChartPackagePart(*AChart.Parts().Chart));
  // A document has one theme: the first chart's stands for all.
  if (FChartThemePart.empty() && AChart.Parts().Theme) FChartThemePart = WriteChartPackagePart(*AChart.Parts().Theme);
  exported.emplace(&AChart, relationId);
  return relationId;
}

// a:graphicData of the chart kind naming the chart part.
void TdxOpenXmlExporter::WriteChartGraphic(std::string_view ARelationId) {
  WriteGraphic(ChartNamespace, [&] {
    FDocumentContentWriter->WriteStartElement("c", "chart", ChartNamespace);
    FDocumentContentWriter->WriteAttributeString("r", "id", RelsNamespace, ARelationId);
    FDocumentContentWriter->WriteEndElement();
  });
}
