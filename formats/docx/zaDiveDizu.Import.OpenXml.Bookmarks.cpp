/*
 * Both marks share one open handler, which finds or makes the entry for the trimmed id; the
 * subclass decides only which end of it gets the current log position.
 */
#include "formats/docx/zaDiveDizu.Import.OpenXml.Bookmarks.h"

#include "platform/Platform.Unicode.h"
#include "platform/Platform.Xml.h"

void TdxBookmarkElementDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  const std::string value = importer.ReadAttribute(AReader, "id");
  const std::string_view id = TdxDestinationAndXmlBasedImporter::TrimBlanks(value);
  if (id.empty()) return;
  std::unique_ptr<TdxImportBookmarkInfo>& info = importer.GetBookmarks()[Utf8ToUtf16(id)];
  if (!info) info = std::make_unique<TdxImportBookmarkInfo>();
  // Set only when the attribute is there, so an end mark without a name leaves the one its start
  // mark gave.
  if (const std::optional<std::string> name = AReader.GetAttribute("name", importer.GetWordProcessingNamespaceConst()))
    info->SetName(Utf8ToUtf16(TdxDestinationAndXmlBasedImporter::TrimBlanks(*name)));
  AssignBookmarkPosition(*info);
}

int32_t TdxBookmarkElementDestination::CurrentLogPosition() const { return GetImporter().GetPosition().LogPosition(); }

void TdxBookmarkStartElementDestination::AssignBookmarkPosition(TdxImportBookmarkInfo& AInfo) {
  AInfo.SetStart(CurrentLogPosition());
}

void TdxBookmarkEndElementDestination::AssignBookmarkPosition(TdxImportBookmarkInfo& AInfo) {
  AInfo.SetEnd(CurrentLogPosition());
}
