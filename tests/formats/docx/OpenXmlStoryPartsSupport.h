#pragma once

// Packages with header, footer and notes parts, loaded by the package reader, and a
// reader that tells which target each part's references resolve to.

#include "formats/docx/OpenXmlPackageSupport.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.Document.h"
#include "model/TestStoryText.h"
#include "model/zaDiveDizu.DocumentModel.Notes.h"
#include "support/TestSupport.h"

#include <string>
#include <vector>

namespace velmo::test {

inline constexpr std::string_view HeaderRelation =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/header";
inline constexpr std::string_view FooterRelation =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer";

// A part of root ARoot (prefixes w and r bound) around AContent.
inline std::string StoryPart(std::string_view ARoot, std::string_view AContent) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:" + std::string(ARoot) +
         " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
         " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">" +
         std::string(AContent) + "</w:" + std::string(ARoot) + ">";
}

inline constexpr char16_t Loaded[] = u"<nothing raised>";

// Loads with the registered reader; the message of what it raised, Loaded when none.
inline std::u16string LoadPackage(TdxDocumentModel& AModel, const TParts& AParts) {
  return MessageOf([&] {
    TdxMemoryStream stream(Package(AParts));
    TdxOpenXmlDocumentImporter().LoadDocument(&AModel, stream, nullptr);
  });
}

inline std::u16string PieceTableText(TdxContentTypeBase* AContent) {
  return AContent ? StoryText(static_cast<TdxSimplePieceTable&>(*AContent->PieceTable())) : u"(none)";
}

// The note indexes of the story's note reference runs, in order.
inline std::vector<int32_t> NoteReferences(const TdxPieceTable& AStory) {
  std::vector<int32_t> result;
  for (int32_t i = 0; i < AStory.GetRuns()->GetCount(); ++i)
    if (const auto* run = dynamic_cast<const TdxFootNoteRunBase*>(AStory.GetRuns()->GetItem(i)))
      result.push_back(run->NoteIndex());
  return result;
}

// A package reader whose runs read w:pict as a probe: the target its r:id names among
// the relations of the part being read ("none" without one).
class TRelationProbeImporter : public TdxOpenXmlImporter {
public:
  explicit TRelationProbeImporter(TdxDocumentModel& AModel)
      : TdxOpenXmlImporter(&AModel, TzaDiveDizuNotificationOptions::Create<TdxOpenXmlDocumentImporterOptions>()) {}
  using TdxDocumentModelImporter::Import;

  TdxDestinationPtr CreateRunDestination() override;
  std::vector<std::string> Targets;
};

class TRelationProbeDestination : public TdxLeafElementDestination {
public:
  using TdxLeafElementDestination::TdxLeafElementDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override {
    auto& importer = static_cast<TRelationProbeImporter&>(GetImporter());
    const TdxOpenXmlRelation* relation = importer.GetDocumentRelations().LookupRelationById(
        importer.ReadAttribute(AReader, "id", dxOpenXml::RelationsNamespace));
    importer.Targets.push_back(relation ? relation->Target() : "none");
  }
};

class TProbeRunDestination : public TdxRunDestination {
public:
  using TdxRunDestination::TdxRunDestination;
  const TdxElementHandlerTable& GetElementHandlerTable() const override {
    static const TdxElementHandlerTable table = [] {
      TdxElementHandlerTable result = FillElementHandlerTable();
      result.Add("pict", CreateDestination<TRelationProbeDestination>);
      return result;
    }();
    return table;
  }
};

inline TdxDestinationPtr TRelationProbeImporter::CreateRunDestination() {
  return std::make_shared<TProbeRunDestination>(*this);
}

}  // namespace velmo::test
