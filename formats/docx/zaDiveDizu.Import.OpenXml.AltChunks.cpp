// Alternative-format chunks: parts in another format (RTF, HTML, a package of their own)
// that stand in the main document and are read and inserted once it has ended.

#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "foundation/zaDiveDizu.Options.Import.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Unicode.h"
#include "platform/Platform.Xml.h"

namespace {

// The importer the registry has for AFormat, reading into AModel with the document's
// defaults for that format; none when the format has no reader.
std::unique_ptr<TdxDocumentModelImporter> CreateChunkImporter(TdxDocumentModel& ADocumentModel, TdxDocumentModel& AModel,
                                                              TzaDiveDizuDocumentFormat AFormat,
                                                              const std::u16string& ASourceUri) {
  TdxImportFileFormat* entry = TdxImportFileFormats::GetImportFileFormat(AFormat);
  const std::shared_ptr<IdxDocumentImporter> documentImporter = entry ? entry->GetDocumentImporter() : nullptr;
  if (!documentImporter) return nullptr;
  std::shared_ptr<IdxImporterOptions> options = documentImporter->SetupLoading();
  if (const IdxImporterOptions* defaults = ADocumentModel.DocumentImportOptions().GetOptions(AFormat))
    options->CopyFrom(defaults);
  // Set after the defaults are copied, so that the chunk's own address is the one that stands,
  // whatever the copy brought along.
  options->SetSourceUri(ASourceUri);
  return TdxImportFileFormats::GetImporter(AFormat, &AModel, std::move(options));
}

}  // namespace

void TdxOpenXmlImporter::InsertAltChunks() {
  // Last first: inserting a chunk moves nothing that stands before it.
  for (auto info = FAltChunkInfos.rbegin(); info != FAltChunkInfos.rend(); ++info) InsertAltChunk(*info);
}

// Reads the chunk into a model of its own, then copies that model's content into the story the
// chunk stood in. A relationship, stream, format or reader that can't be found drops this chunk
// alone; an exception from NestIn or Import passes on to the caller.
void TdxOpenXmlImporter::InsertAltChunk(const TdxAltChunkInfo& AInfo) {
  std::string target;
  if (!LookupRelationTargetById(GetDocumentRelations(), AInfo.FRelationId, target, "", FDocumentRootFolder)) return;
  TdxStream* stream = LookupPackageFileStreamByRelationId(AInfo.FRelationId, FDocumentRootFolder);
  if (!stream) return;
  TdxDocumentModel& model = GetDocumentModel();
  const std::u16string sourceUri = Utf8ToUtf16(target);
  const TzaDiveDizuDocumentFormat format = model.AutodetectDocumentFormat(sourceUri, false);
  // A chunk no reader knows is left out: failing would throw away the whole document.
  if (format == TzaDiveDizuDocumentFormat::Undefined) return;
  const std::unique_ptr<TdxDocumentModel> chunk = model.CreateNew();
  const std::unique_ptr<TdxDocumentModelImporter> importer = CreateChunkImporter(model, *chunk, format, sourceUri);
  if (!importer) return;
  // Must come before Import: limits, budget and nesting level have to be in place while the inner
  // package is read. A reader of another kind fails the cast and goes on without them.
  if (auto* package = dynamic_cast<TdxOpenXmlImporter*>(importer.get())) package->NestIn(*this);
  importer->Import(stream);
  TdxPieceTable& chunkTable = *chunk->GetPieceTable();
  chunkTable.InsertParagraph(chunkTable.GetDocumentEndLogPosition());
  TdxPieceTable& pieceTable = *AInfo.FPieceTable;
  const int32_t end = pieceTable.GetDocumentEndLogPosition();
  // A chunk after the last paragraph is recorded one past the end. With an end of 10 and a
  // position of 11, a paragraph goes in at 10 first; the test below still uses the old end, so 11
  // passes and 12 is dropped.
  if (AInfo.FLogPosition == end + 1) pieceTable.InsertParagraph(AInfo.FLogPosition - 1);
  if (AInfo.FLogPosition <= end + 1)
    pieceTable.InsertDocumentModelContent(chunk.get(), AInfo.FLogPosition, TzaDiveDizuInsertOptions::KeepSourceFormatting);
}

// An importer at level MaxChunkNesting - 1 can still take in a package, which then stands at
// MaxChunkNesting and can take in none.
void TdxOpenXmlImporter::NestIn(const TdxOpenXmlImporter& AOuter) {
  if (AOuter.FChunkNesting >= MaxChunkNesting)
    TzaDiveDizuExceptions::ThrowInvalidOperationException(
        GetResString(szaDiveDizuImportOpenXmlPackagesNestTooDeeply));
  FPackageLimits = AOuter.FPackageLimits;
  SetMemoryBudget(AOuter.MemoryBudget());
  FChunkNesting = AOuter.FChunkNesting + 1;
}

// ---- w:altChunk ----

const TdxElementHandlerTable& TdxAltChunkDestination::GetElementHandlerTable() const {
  // One table serves all destinations of this type, so the handler asks the importer for the top
  // of its stack, which must be the altChunk element when the child opens.
  static const TdxElementHandlerTable table{
      {"altChunkPr", [](TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) -> TdxDestinationPtr {
         return static_cast<TdxAltChunkDestination&>(*AImporter.PeekDestination()).CreateAltChunkPropertiesDestination();
       }}};
  return table;
}

TdxDestinationPtr TdxAltChunkDestination::CreateAltChunkPropertiesDestination() {
  return std::make_shared<TdxAltChunkPropertiesDestination>(GetImporter());
}

void TdxAltChunkDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  FRelId = GetImporter().ReadAttribute(AReader, "id", dxOpenXml::RelationsNamespace);
}

void TdxAltChunkDestination::ProcessElementClose(TdxXmlReader&) {
  // The piece table current at close is kept with the position, so that InsertAltChunks later
  // reaches the same story. Without a relationship id nothing is recorded.
  auto* importer = dynamic_cast<TdxOpenXmlImporter*>(&GetImporter());
  if (FRelId.empty() || !importer) return;
  importer->AddAltChunkInfo({FRelId, importer->GetPieceTable(), importer->GetPosition().LogPosition()});
}
