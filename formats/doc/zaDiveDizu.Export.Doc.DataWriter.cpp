/*
 * Gathers the formatting, section and object data of a DOC export while the document's content is
 * walked, and hands each kind to the writer or exporter that owns it. For paragraphs and runs, the
 * styles or tables exporter first builds the modifier bytes, and FFkpWriter then records them at a
 * character position. Consecutive text runs with equal modifiers are merged through
 * FLastTextRunModifiers, so whatever writes a run by another route must reset it. SetState marks
 * the move to another part of the content, and Finish passes the last position to the collectors
 * that need one.
 */
#include "formats/doc/zaDiveDizu.Export.Doc.DataWriter.h"

#include "formats/doc/zaDiveDizu.Import.Doc.DocCommand.Character.h"
#include "foundation/zaDiveDizu.Options.Export.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"

namespace {

// Null options count as not allowing them, so an export without options is accepted.
bool AllowNonLinkedListDefinitions(const TdxDocDocumentExporterOptions* AOptions) {
  return AOptions && AOptions->Compatibility().AllowNonLinkedListDefinitions();
}

}  // namespace

// The FKP and section writers are given streams that are members of this same object. Members are
// initialised in the order of their declaration, not of this list, so keep that in mind when
// moving declarations. The options are read only here, for the lists exporter.
TdxDocDataWriter::TdxDocDataWriter(const TdxBinaryWriter& ADataStreamWriter, TdxDocumentModel& ADocumentModel,
                                   const TdxDocDocumentExporterOptions* AOptions)
    : FFkpWriter(std::make_unique<TdxFKPWriter>(TextStartOffset, &ADataStreamWriter, FFkpMemoryStream)),
      FSepxWriter(std::make_unique<TdxSectionPropertiesWriter>(FSepxMemoryStream)),
      FStylesExporter(std::make_unique<TdxDocStylesExporter>(ADocumentModel)),
      FListsExporter(std::make_unique<TdxDocListsExporter>(ADocumentModel, AllowNonLinkedListDefinitions(AOptions))),
      FTablesExporter(std::make_unique<TdxDocTablesExporter>()),
      FFieldsExporter(std::make_unique<TdxDocFieldsExporter>()),
      FNotesExporter(std::make_unique<TdxDocNotesExporter>()),
      FFloatingObjectsExporter(std::make_unique<TdxDocFloatingObjectsExporter>(
          ADocumentModel.UnitConverter(), ADocumentModel.DocumentProperties().GetPageBackColor())),
      FBookmarkIterator(std::make_unique<TdxDocBookmarkIterator>()),
      FPermissionIterator(std::make_unique<TdxDocRangeEditPermissionIterator>()) {}

// Defined here, after the includes, because deleting through a unique_ptr needs the complete type
// of what it holds.
TdxDocDataWriter::~TdxDocDataWriter() = default;

// Records the style alone; the paragraph gets no modifiers of its own.
void TdxDocDataWriter::WriteParagraph(int32_t ACharacterPosition, int32_t AParagraphStyleIndex) {
  FFkpWriter->WriteParagraph(ACharacterPosition, AParagraphStyleIndex);
}

// The tables exporter's current state, not the paragraph, decides which modifiers are built.
// Inside a table they also depend on the nesting depth, so that state must already match the
// paragraph when this is called.
void TdxDocDataWriter::WriteParagraph(int32_t ACharacterPosition, int32_t AParagraphStyleIndex,
                                      const TdxParagraph& AParagraph) {
  const std::vector<uint8_t> modifiers =
      FTablesExporter->InTable()
          ? FStylesExporter->GetTableParagraphPropertyModifiers(AParagraph, FTablesExporter->CurrentTableDepth())
          : FStylesExporter->GetParagraphGroupPropertyModifiers(AParagraph);
  FFkpWriter->WriteParagraph(ACharacterPosition, AParagraphStyleIndex, modifiers);
}

// Here the modifiers come from the tables exporter alone; the paragraph formatting that the styles
// exporter would build is not added.
void TdxDocDataWriter::WriteInTableParagraph(int32_t ACharacterPosition, int32_t AParagraphStyleIndex,
                                             const TdxParagraph& AParagraph) {
  FFkpWriter->WriteParagraph(ACharacterPosition, AParagraphStyleIndex,
                             FTablesExporter->GetTableCellPropertyModifiers(AParagraph));
}

// Writes the properties of a whole row. The table style's index is taken from the styles exporter,
// so the row refers to the style by the numbering that exporter uses. The result goes through
// WriteTableProperties instead of the ordinary paragraph call.
void TdxDocDataWriter::WriteParagraph(int32_t ACharacterPosition, int32_t AParagraphStyleIndex,
                                      const TdxTableRow& ARow) {
  const TdxTableStyle* style = ARow.Table()->GetTableStyle();
  const int32_t tableStyleIndex = FStylesExporter->GetStyleIndex(style);
  FFkpWriter->WriteTableProperties(ACharacterPosition, AParagraphStyleIndex,
                                   FTablesExporter->GetTableRowPropertyModifiers(ARow, tableStyleIndex));
}

void TdxDocDataWriter::WriteTextRun(int32_t ACharacterPosition) {
  // Forgets the last modifiers, so that the next formatted run is written even if it equals the
  // one before this. With bold at 0, plain at 10 and bold at 12, the run at 12 would otherwise be
  // dropped and its text stay plain.
  FLastTextRunModifiers.reset();
  FFkpWriter->WriteTextRun(ACharacterPosition);
}

// Starts a new run only when the modifiers differ from those of the last one. Bold runs at 0 and 5
// give one entry at 0, and the second call returns without writing. After a reset nothing compares
// equal, not even an empty modifier list, so the first run is always recorded.
void TdxDocDataWriter::WriteTextRun(int32_t ACharacterPosition, const TdxTextRunBase* ATextRun, bool ASpecialSymbol) {
  std::vector<uint8_t> modifiers = FStylesExporter->GetCharacterGroupPropertyModifiers(ATextRun, ASpecialSymbol);
  // Runs the export split at a bookmark, a permission or a comment go on as one run: a
  // right-to-left word is laid out run by run and would show its parts in another order.
  if (modifiers == FLastTextRunModifiers) return;
  FFkpWriter->WriteTextRun(ACharacterPosition, modifiers);
  // Moved only after the write, since the move takes the bytes out of the local vector.
  FLastTextRunModifiers = std::move(modifiers);
}

void TdxDocDataWriter::WriteInlinePictureRun(int32_t ACharacterPosition, int32_t ACharacterStyleIndex,
                                             const TdxCharacterProperties& ACharacterProperties,
                                             int32_t ADataStreamOffset) {
  // This run's modifiers are not remembered, so a text run after the picture always starts its own
  // entry and cannot be merged across it.
  FLastTextRunModifiers.reset();
  FFkpWriter->WriteTextRun(ACharacterPosition, FStylesExporter->GetInlinePicturePropertyModifiers(
                                                   ACharacterProperties, ACharacterStyleIndex, ADataStreamOffset));
}

// Builds the same modifiers as an inline picture and appends the binary data mark, so the offset
// is marked as pointing to form data. Everything goes out in one call, as a single run, and the
// remembered text modifiers are dropped as they are for a picture.
void TdxDocDataWriter::WriteFormDataRun(int32_t ACharacterPosition, int32_t ACharacterStyleIndex,
                                        const TdxCharacterProperties& ACharacterProperties, int32_t ADataStreamOffset) {
  FLastTextRunModifiers.reset();
  std::vector<uint8_t> modifiers =
      FStylesExporter->GetInlinePicturePropertyModifiers(ACharacterProperties, ACharacterStyleIndex, ADataStreamOffset);
  TdxDocBinaryWriter data;
  WriteDocModifier<TdxDocCommandBinaryData>(data, true);
  modifiers.insert(modifiers.end(), data.Bytes().begin(), data.Bytes().end());
  FFkpWriter->WriteTextRun(ACharacterPosition, modifiers);
}

void TdxDocDataWriter::WriteSection(int32_t ACharacterPosition, const TdxSection& ASection) {
  FSepxWriter->WriteSection(ACharacterPosition, ASection);
}

void TdxDocDataWriter::WriteSectionPositions(const TdxBinaryWriter& AWriter) const {
  FSepxWriter->WriteSectionPositions(AWriter);
}

void TdxDocDataWriter::UpdateSectionsOffsets(int32_t AOffset) { FSepxWriter->UpdateSectionsOffsets(AOffset); }

void TdxDocDataWriter::WriteCharactersBinTable(const TdxBinaryWriter& AWriter) const {
  FFkpWriter->CharactersBinTable().Write(AWriter);
}

void TdxDocDataWriter::WriteParagraphsBinTable(const TdxBinaryWriter& AWriter) const {
  FFkpWriter->ParagraphsBinTable().Write(AWriter);
}

// The remembered modifiers are cleared so that the first run of the new part is written even if it
// looks like the last run of the previous one. Of the exporters held here, only those for fields
// and floating objects are told the state.
void TdxDocDataWriter::SetState(TdxDocContentState AState) {
  FState = AState;
  FLastTextRunModifiers.reset();
  FFieldsExporter->SetState(AState);
  FFloatingObjectsExporter->SetState(AState);
}

// Call it once all the content has been written, with the position where the text ends. The same
// position goes to every collector here, and footnote and endnote references are finished
// separately. The styles, lists and tables exporters are not involved.
void TdxDocDataWriter::Finish(int32_t ALastCharacterPosition) {
  FFkpWriter->Finish(ALastCharacterPosition);
  FSepxWriter->Finish(ALastCharacterPosition);
  FFieldsExporter->Finish(ALastCharacterPosition);
  FNotesExporter->FinishFootNoteReferences(ALastCharacterPosition);
  FNotesExporter->FinishEndNoteReferences(ALastCharacterPosition);
  FFloatingObjectsExporter->Finish(ALastCharacterPosition);
  FBookmarkIterator->Finish(ALastCharacterPosition);
  FPermissionIterator->Finish(ALastCharacterPosition);
}
