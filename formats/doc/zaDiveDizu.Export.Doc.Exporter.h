#pragma once

// The DOC writer's spine: walks the model, writes the text of every story into the
// WordDocument stream, lays the stream out behind the text (padding, formatted disk
// pages, section blocks), fills the table stream and the FIB, and hands the three
// streams, built in memory, to the compound-file writer at the very end.

#include "formats/doc/zaDiveDizu.Export.Doc.DataWriter.h"
#include "formats/doc/zaDiveDizu.Import.Doc.BinaryIO.h"
#include "formats/doc/zaDiveDizu.Import.Doc.FileInformationBlock.h"
#include "formats/doc/zaDiveDizu.Import.Doc.OfficeArtContent.h"
#include "model/zaDiveDizu.DocumentModel.Exporter.h"

#include <memory>
#include <optional>
#include <string>

class TdxDocDocumentExporterOptions;
class TdxDocHeadersFootersPositions;
class TdxField;
class TdxOfficeImage;
class TdxTextRunBase;

// Matches the field characters of the active story to its fields, in start order.
class TdxExportFieldsIterator {
public:
  void Reset(TdxPieceTable& APieceTable);
  // The begin entry of the next field, which stays open until its end.
  std::unique_ptr<IdxDocFieldDescriptor> CreateFieldBeginDescriptor();
  // The end entry of the innermost open field; AInsideFieldCode when it lies in another
  // field's code.
  std::unique_ptr<IdxDocFieldDescriptor> CreateFieldEndDescriptor(bool AInsideFieldCode);
  // The shown entry of the innermost open field when it is a drop-down form field.
  std::optional<std::u16string> DropDownEntry() const;

private:
  struct TOpenField {
    TdxField* Field;
    bool DropDown;
  };

  TdxPieceTable* FPieceTable = nullptr;
  std::vector<TdxField*> FCurrentFields;
  size_t FCurrentFieldIndex = 0;
  std::vector<TOpenField> FFields;
};

// Numbers the inline pictures over the whole file and writes their descriptors.
class TdxExportImagesIterator {
public:
  static constexpr uint32_t FirstShapeIdentifier = 1025;

  bool GetHasPictures() const { return FCurrentPictureIndex > 1; }
  // The picture at the Data stream's writer position, then the next index.
  void WritePictureDescriptor(const TdxBinaryWriter& AWriter, TdxOfficeImage& AImage, const TdxSize& AActualSizeInTwips,
                              int32_t AScaleX, int32_t AScaleY);

private:
  int32_t FCurrentPictureIndex = 1;
};

// The control characters a DOC text holds as what they are in the model: tab, line, page
// and column break, the two hyphens. Any other is structure there (0x07 ends a cell, 0x02
// is a note's number, 0x13 to 0x15 make a field) and is written as the stand-in.
bool IsDocTextCharacter(char16_t ACh);

class TdxDocExporter : public TdxDocumentModelExporter {
public:
  static constexpr int32_t TextStart = 0x800;
  static constexpr int32_t PageSize = 512;

  // Lengths of the stories, in the FIB's order.
  struct TTextStreamBorders {
    int32_t FMainDocumentLength = 0;
    int32_t FFootNotesTextLength = 0;
    int32_t FHeadersFootersTextLength = 0;
    int32_t FCommentsTextLength = 0;  // comments are not written
    int32_t FEndNotesTextLength = 0;
    int32_t FTextBoxesTextLength = 0;
    int32_t FHeaderTextBoxesTextLength = 0;
    bool ShouldWriteEmptyParagraphAtEnd() const {
      return FFootNotesTextLength || FHeadersFootersTextLength || FCommentsTextLength || FEndNotesTextLength ||
             FTextBoxesTextLength || FHeaderTextBoxesTextLength;
    }
  };

  TdxDocExporter(TdxDocumentModel* ADocumentModel, std::shared_ptr<IdxExporterOptions> AOptions);
  ~TdxDocExporter() override;

  using TdxDocumentModelExporter::Export;
  // Without an output stream raises "An internal error occurred" and writes nothing.
  void Export(TdxStream& AOutputStream) override;
  void Export() override;
  const TdxDocDocumentExporterOptions& GetOptions() const;

protected:
  void ExportSection(TdxSection& ASection) override;
  void ExportSectionHeadersFootersCore(TdxSection&) override {}
  int32_t ExportParagraph(TdxParagraph& AParagraph) override;
  int32_t ExportTable(TdxTable& ATable) override;
  void ExportRow(TdxTableRow& ARow, TdxTable& ATable) override;
  void ExportCellEndAfterNestedTable(TdxTableCell& ACell) override;
  void ExportInlinePictureRun(TdxInlinePictureRun& ARun) override;
  void ExportFloatingObjectAnchorRun(TdxFloatingObjectAnchorRun& ARun) override;
  void ExportBookmarkStart(TdxBookmark& ABookmark) override;
  void ExportBookmarkEnd(TdxBookmark& ABookmark) override;
  void ExportRangePermissionStart(TdxRangePermission& APermission) override;
  void ExportRangePermissionEnd(TdxRangePermission& APermission) override;
  void ExportTextRun(TdxTextRun& ARun) override;
  void ExportParagraphRun(TdxParagraphRun& ARun) override;
  void ExportSectionRun(TdxSectionRun& ARun) override;
  void ExportFieldCodeStartRun(TdxFieldCodeStartRun& ARun) override;
  void ExportFieldCodeEndRun(TdxFieldCodeEndRun& ARun) override;
  void ExportFieldResultEndRun(TdxFieldResultEndRun& ARun) override;
  void ExportFootNoteRun(TdxFootNoteRun& ARun) override;
  void ExportEndNoteRun(TdxEndNoteRun& ARun) override;
  bool ShouldExportHiddenText() const override { return true; }
  // Bookmarks and range permissions both.
  std::unique_ptr<TdxVisitableDocumentIntervalBoundaryIterator> CreateVisitableDocumentIntervalBoundaryIterator()
      override {
    return std::make_unique<TdxVisitableDocumentIntervalBasedObjectBoundaryIterator>(PieceTable(), true);
  }
  virtual void ExportEmptyParagraph();

private:
  void Initialize();
  void CreateDocumentContent();
  void ExportMainText();
  void ExportFootNotes();
  void ExportEndNotes();
  template <class TNotes>
  int32_t ExportNoteStories(TNotes& ANotes, std::vector<int32_t>& APositions);
  void ExportTextBoxes(TdxDocContentState AState, int32_t& ALength);
  void ExportHeadersFooters();
  void ExportSectionStories(const TdxSection& ASection);
  void AddDefaultSeparators();
  void ExportSeparatorStory(char16_t ASymbol);
  void ExportGuardParagraphMark();
  void ExportStory(TdxPieceTable& APieceTable);
  void SetActivePieceTable(TdxPieceTable& APieceTable) { FFieldsIterator.Reset(APieceTable); }
  void AddFieldEntry(std::unique_ptr<IdxDocFieldDescriptor> ADescriptor);
  void ExportDropDownFormData(const TdxTextRunBase& ARun, std::u16string_view AEntry);
  void ExportInlinePicture(const TdxTextRunBase& ARun, TdxOfficeImage& AImage, const TdxSize& AActualSize,
                           int32_t AScaleX, int32_t AScaleY);
  static TdxDocExportRangePermission ExportedPermission(const TdxRangePermission& APermission);
  void UpdateState(TdxDocContentState AState);
  void FinishDocumentContentCreation();
  void ExportLastParagraph();
  void PadMainStream();
  void CreateFileInformationBlock();
  void ExportTableStreamStructures();
  void ExportDocumentProperties();
  void ExportDocumentVariables();
  void ExportFonts();
  void ExportComplexFileInformation();
  void Write();

  // Every character goes through here: the text, its character-property run, the position.
  void ExportTextRunBaseCore(const TdxTextRunBase* ARun, std::u16string_view AText, bool ASpecialSymbol);
  void WriteParagraphEntry(int32_t AStyleIndex, const std::vector<uint8_t>& AModifiers);
  int32_t DefaultParagraphStyleIndex() const;
  int32_t GetRelativeCharacterPosition() const { return FCurrentCharacterPosition - FCurrentDocumentPartStart; }

  TdxDocStylesExporter& Styles() const { return FDocDataWriter->StylesExporter(); }

  TdxMemoryStream FMainStream, FTableStream, FDataStream;
  TdxStream* FOutputStream = nullptr;
  std::unique_ptr<TdxBinaryWriter> FMainStreamWriter, FTableStreamWriter, FDataStreamWriter;
  std::unique_ptr<TdxDocDataWriter> FDocDataWriter;
  TdxExportImagesIterator FImagesIterator;
  TdxExportFieldsIterator FFieldsIterator;
  std::unique_ptr<TdxDocHeadersFootersPositions> FHeadersFootersPositions;
  TdxFileInformationBlock FFib;
  int32_t FCurrentCharacterPosition = 0;
  int32_t FCurrentDocumentPartStart = 0;
  TTextStreamBorders FTextStreamBorders;
};
