#pragma once

// Everything the DOC writer keeps beside the text while it writes the stories:
// character and paragraph property runs, section blocks, field, note, table, shape
// and text-box tables, bookmarks and permissions; written into the table stream and
// the FIB once the text is complete.

#include "formats/doc/zaDiveDizu.Export.Doc.Fields.h"
#include "formats/doc/zaDiveDizu.Export.Doc.FloatingObjects.h"
#include "formats/doc/zaDiveDizu.Export.Doc.Notes.h"
#include "formats/doc/zaDiveDizu.Export.Doc.Tables.h"
#include "formats/doc/zaDiveDizu.Export.Doc.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Bookmarks.h"
#include "formats/doc/zaDiveDizu.Import.Doc.FormattedDiskPage.h"
#include "platform/Platform.Stream.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class TdxCharacterProperties;
class TdxDocDocumentExporterOptions;
class TdxDocumentModel;
class TdxParagraph;
class TdxSection;
class TdxTableRow;
class TdxTextRunBase;

class TdxDocDataWriter {
public:
  // The text of the main stream starts behind the FIB's reserved 2048 bytes.
  static constexpr int32_t TextStartOffset = 2048;

  // ADataStreamWriter receives table properties and huge paragraph lists; AOptions
  // may be none (the defaults).
  TdxDocDataWriter(const TdxBinaryWriter& ADataStreamWriter, TdxDocumentModel& ADocumentModel,
                   const TdxDocDocumentExporterOptions* AOptions);
  virtual ~TdxDocDataWriter();
  TdxDocDataWriter(const TdxDocDataWriter&) = delete;
  TdxDocDataWriter& operator=(const TdxDocDataWriter&) = delete;

  // Paragraph-property entries starting at an absolute character position.
  void WriteParagraph(int32_t ACharacterPosition, int32_t AParagraphStyleIndex);
  // In a table the depth modifiers come first.
  void WriteParagraph(int32_t ACharacterPosition, int32_t AParagraphStyleIndex, const TdxParagraph& AParagraph);
  void WriteInTableParagraph(int32_t ACharacterPosition, int32_t AParagraphStyleIndex, const TdxParagraph& AParagraph);
  // A row mark: the row's and table's modifiers go to the Data stream.
  void WriteParagraph(int32_t ACharacterPosition, int32_t AParagraphStyleIndex, const TdxTableRow& ARow);

  // Character-property runs; no run is default formatting.
  void WriteTextRun(int32_t ACharacterPosition);
  void WriteTextRun(int32_t ACharacterPosition, const TdxTextRunBase* ATextRun, bool ASpecialSymbol);
  void WriteInlinePictureRun(int32_t ACharacterPosition, int32_t ACharacterStyleIndex,
                             const TdxCharacterProperties& ACharacterProperties, int32_t ADataStreamOffset);
  // The data mark of a form field: a picture run whose data is the form data.
  void WriteFormDataRun(int32_t ACharacterPosition, int32_t ACharacterStyleIndex,
                        const TdxCharacterProperties& ACharacterProperties, int32_t ADataStreamOffset);

  void WriteSection(int32_t ACharacterPosition, const TdxSection& ASection);
  void WriteSectionPositions(const TdxBinaryWriter& AWriter) const;
  void UpdateSectionsOffsets(int32_t AOffset);
  void WriteCharactersBinTable(const TdxBinaryWriter& AWriter) const;
  void WriteParagraphsBinTable(const TdxBinaryWriter& AWriter) const;
  // The pages and section blocks, to be placed in the main stream behind the text.
  const std::vector<uint8_t>& GetFormattedDiskPages() const { return FFkpMemoryStream.Data(); }
  const std::vector<uint8_t>& GetSectionProperties() const { return FSepxMemoryStream.Data(); }

  // The field table of the current story; none where the file keeps no fields.
  TdxDocFieldTable* GetFieldTable() { return FFieldsExporter->GetFieldTable(); }
  void ExportFieldTables(TdxFileInformationBlock& AFib, const TdxBinaryWriter& AWriter) const {
    FFieldsExporter->ExportFieldTables(AFib, AWriter);
  }

  // The story being written.
  virtual void SetState(TdxDocContentState AState);
  TdxDocContentState State() const { return FState; }
  // Closes every collector at the last absolute position; once, after the last character.
  void Finish(int32_t ALastCharacterPosition);

  TdxFKPWriter& FkpWriter() { return *FFkpWriter; }
  TdxSectionPropertiesWriter& SepxWriter() { return *FSepxWriter; }
  TdxDocStylesExporter& StylesExporter() { return *FStylesExporter; }
  TdxDocListsExporter& ListsExporter() { return *FListsExporter; }
  TdxDocTablesExporter& TablesExporter() { return *FTablesExporter; }
  TdxDocFieldsExporter& FieldsExporter() { return *FFieldsExporter; }
  TdxDocNotesExporter& NotesExporter() { return *FNotesExporter; }
  TdxDocFloatingObjectsExporter& FloatingObjectsExporter() { return *FFloatingObjectsExporter; }
  TdxDocBookmarkIterator& BookmarkIterator() { return *FBookmarkIterator; }
  TdxDocRangeEditPermissionIterator& PermissionIterator() { return *FPermissionIterator; }

private:
  TdxDocContentState FState = TdxDocContentState::MainDocument;
  TdxMemoryStream FFkpMemoryStream;
  TdxMemoryStream FSepxMemoryStream;
  std::unique_ptr<TdxFKPWriter> FFkpWriter;
  // The modifiers of the text run written last, which the next one with the same continues.
  std::optional<std::vector<uint8_t>> FLastTextRunModifiers;
  std::unique_ptr<TdxSectionPropertiesWriter> FSepxWriter;
  std::unique_ptr<TdxDocStylesExporter> FStylesExporter;
  std::unique_ptr<TdxDocListsExporter> FListsExporter;
  std::unique_ptr<TdxDocTablesExporter> FTablesExporter;
  std::unique_ptr<TdxDocFieldsExporter> FFieldsExporter;
  std::unique_ptr<TdxDocNotesExporter> FNotesExporter;
  std::unique_ptr<TdxDocFloatingObjectsExporter> FFloatingObjectsExporter;
  std::unique_ptr<TdxDocBookmarkIterator> FBookmarkIterator;
  std::unique_ptr<TdxDocRangeEditPermissionIterator> FPermissionIterator;
};
