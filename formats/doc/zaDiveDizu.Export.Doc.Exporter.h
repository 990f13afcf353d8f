#pragma once

// The DOC writer's spine: walks the model, writes the text of every story into the
// WordDocument stream, lays the stream out behind the text (padding, formatted disk
// pages, section blocks), fills the table stream and the FIB, and hands the three
// streams, built in memory, to the compound-file writer at the very end.

#include "formats/doc/zaDiveDizu.Export.Doc.h"
#include "formats/doc/zaDiveDizu.Import.Doc.BinaryIO.h"
#include "formats/doc/zaDiveDizu.Import.Doc.FileInformationBlock.h"
#include "formats/doc/zaDiveDizu.Import.Doc.OfficeArtContent.h"
#include "model/zaDiveDizu.DocumentModel.Exporter.h"

#include <memory>

class TdxDocDocumentExporterOptions;
class TdxDocHeadersFootersPositions;
class TdxFKPWriter;
class TdxTextRunBase;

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

  // Without an output stream raises "An internal error occurred" and writes nothing.
  void Export(TdxStream& AOutputStream) override;
  void Export() override;
  const TdxDocDocumentExporterOptions& GetOptions() const;

protected:
  void ExportSection(TdxSection& ASection) override;
  void ExportSectionHeadersFootersCore(TdxSection&) override {}
  int32_t ExportParagraph(TdxParagraph& AParagraph) override;
  void ExportTextRun(TdxTextRun& ARun) override;
  void ExportParagraphRun(TdxParagraphRun& ARun) override;
  void ExportSectionRun(TdxSectionRun& ARun) override;
  void ExportFieldCodeStartRun(TdxFieldCodeStartRun& ARun) override;
  void ExportFieldCodeEndRun(TdxFieldCodeEndRun& ARun) override;
  void ExportFieldResultEndRun(TdxFieldResultEndRun& ARun) override;
  void ExportFootNoteRun(TdxFootNoteRun& ARun) override;
  void ExportEndNoteRun(TdxEndNoteRun& ARun) override;
  bool ShouldExportHiddenText() const override { return true; }
  virtual void ExportEmptyParagraph();

private:
  void Initialize();
  void CreateDocumentContent();
  void ExportMainText();
  void ExportHeadersFooters();
  void ExportSectionStories(const TdxSection& ASection);
  void AddDefaultSeparators();
  void ExportSeparatorStory(char16_t ASymbol);
  void ExportGuardParagraphMark();
  void ExportStory(TdxPieceTable& APieceTable);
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

  TdxMemoryStream FMainStream, FTableStream, FDataStream, FFkpStream, FSepxStream;
  TdxStream* FOutputStream = nullptr;
  std::unique_ptr<TdxBinaryWriter> FMainStreamWriter, FTableStreamWriter, FDataStreamWriter;
  std::unique_ptr<TdxDocStylesExporter> FStylesExporter;
  std::unique_ptr<TdxDocListsExporter> FListsExporter;
  std::unique_ptr<TdxFKPWriter> FFkpWriter;
  std::unique_ptr<TdxSectionPropertiesWriter> FSepxWriter;
  std::unique_ptr<TdxDocHeadersFootersPositions> FHeadersFootersPositions;
  TdxFileInformationBlock FFib;
  TdxDocContentState FState = TdxDocContentState::MainDocument;
  int32_t FCurrentCharacterPosition = 0;
  int32_t FCurrentDocumentPartStart = 0;
  TTextStreamBorders FTextStreamBorders;
};
