#pragma once

// The body of an RTF document: document-level settings, then sections with their
// headers and footers, paragraphs, runs, fields, bookmarks and notes. It registers
// fonts, colours and users in the shared helper for the header written afterwards.

#include "formats/core/zaDiveDizu.DocumentFormats.Exceptions.h"
#include "formats/rtf/zaDiveDizu.Export.Rtf.Properties.h"
#include "model/zaDiveDizu.DocumentModel.Exporter.h"

#include "formats/rtf/zaDiveDizu.Export.Rtf.FloatingObjects.h"

#include <memory>

class TdxRtfContentExporter : public TdxDocumentModelExporter {
public:
  TdxRtfContentExporter(TdxDocumentModel* ADocumentModel, std::shared_ptr<TdxRtfDocumentExporterOptions> AOptions,
                        std::shared_ptr<TdxRtfExportHelper> AHelper);
  ~TdxRtfContentExporter() override;

  // The whole body into RtfBuilder().
  void Export() override;
  void Export(TdxStream&) override {}
  using TdxDocumentModelExporter::Export;

  TdxRtfBuilder& RtfBuilder() const { return *FRtfBuilder; }
  TdxRtfExportHelper& RtfExportHelper() const { return *FRtfExportHelper; }
  const TdxRtfDocumentExporterOptions& RtfOptions() const { return *FOptions; }
  // A builder of the kind the options' encoding needs.
  std::unique_ptr<TdxRtfBuilder> CreateRtfBuilder() const;
  // One paragraph and the properties of its mark, then AMark (nothing when empty).
  void ExportParagraphCore(TdxParagraph& AParagraph, int32_t ATableNestingLevel, int32_t ATableStyleIndex,
                           uint16_t AConditionalTypes, std::u16string_view AMark);
  TdxParagraph& ParagraphAt(int32_t AIndex) const;
  // The whole outermost table; answers its last paragraph's index.
  int32_t ExportRtfTable(TdxTable& ATable);

protected:
  void ExportSection(TdxSection& ASection) override;
  int32_t ExportParagraph(TdxParagraph& AParagraph) override;
  void ExportRun(int32_t ARunIndex) override;
  void ExportTextRun(TdxTextRun& ARun) override;
  void ExportFieldCodeStartRun(TdxFieldCodeStartRun& ARun) override;
  void ExportFieldCodeEndRun(TdxFieldCodeEndRun& ARun) override;
  void ExportFieldResultEndRun(TdxFieldResultEndRun& ARun) override;
  void ExportInlinePictureRun(TdxInlinePictureRun& ARun) override;
  void ExportFloatingObjectAnchorRun(TdxFloatingObjectAnchorRun& ARun) override;
  void ExportFootNoteRun(TdxFootNoteRun& ARun) override;
  void ExportEndNoteRun(TdxEndNoteRun& ARun) override;
  void ExportFirstPageHeader(TdxSectionHeader& AHeader, bool ALinkedToPrevious) override;
  void ExportOddPageHeader(TdxSectionHeader& AHeader, bool ALinkedToPrevious) override;
  void ExportEvenPageHeader(TdxSectionHeader& AHeader, bool ALinkedToPrevious) override;
  void ExportFirstPageFooter(TdxSectionFooter& AFooter, bool ALinkedToPrevious) override;
  void ExportOddPageFooter(TdxSectionFooter& AFooter, bool ALinkedToPrevious) override;
  void ExportEvenPageFooter(TdxSectionFooter& AFooter, bool ALinkedToPrevious) override;
  // Bookmarks and range permissions.
  std::unique_ptr<TdxVisitableDocumentIntervalBoundaryIterator> CreateVisitableDocumentIntervalBoundaryIterator() override {
    return std::make_unique<TdxVisitableDocumentIntervalBasedObjectBoundaryIterator>(PieceTable(), true);
  }
  bool ShouldExportHiddenText() const override { return true; }
  bool ShouldUseCustomSaveTableMethod() const override { return true; }

public:
  void ExportBookmarkStart(TdxBookmark& ABookmark) override;
  void ExportBookmarkEnd(TdxBookmark& ABookmark) override;
  // Nothing for a permission whose user is not listed and whose group is not a
  // predefined one.
  void ExportRangePermissionStart(TdxRangePermission& APermission) override;
  void ExportRangePermissionEnd(TdxRangePermission& APermission) override;

private:
  void ExportDefaultProperties();
  // Text boxes are walked by this exporter.
  TdxRtfFloatingObjectExporter FloatingObjectExporter();
  void ExportDocumentProperties();
  void ExportDocumentProtectionPasswordHash();
  // What differs from the document's default section.
  void ExportSectionProperties(const TdxSection& ASection);
  void ExportSectionPageNumbering(const TdxPageNumberingInfo& AInfo, const TdxPageNumberingInfo& ADefault);
  void ExportSectionLineNumbering(const TdxLineNumberingInfo& AInfo, const TdxLineNumberingInfo& ADefault,
                                  const std::function<int32_t(int32_t)>& ATwips);
  // Fet and the first section's note settings, for readers that keep them per document.
  void ExportDocumentNoteProperties();
  void ExportSectionNoteProperties(const TdxSection& ASection);
  // What of AInfo differs from the default entry of its kind.
  void ExportNoteProperties(const TdxFootNoteInfo& AInfo, bool AEndNote, bool ASection);
  void ExportSingleParagraph(TdxParagraph& AParagraph);
  // "pard", "plain" and the properties of the paragraph being written.
  void WriteParagraphProperties();
  void RestoreParagraphPropertiesAfterFieldGroup();
  // The number text of a list paragraph, for readers that do not number lists.
  void WriteAlternativeText(TdxParagraph& AParagraph);
  void ExportRunCharacterProperties(const TdxTextRunBase& ARun);
  void WriteSwitchedOffAgainstStyles(const TdxTextRunBase& ARun, const TdxMergedCharacterProperties& AMerged);
  bool ShouldWriteParagraphMark(const TdxParagraph& AParagraph) const;
  // Not for the default style, nor for the style linked to the paragraph's style.
  bool ShouldWriteRunCharacterStyle(const TdxTextRunBase& ARun) const;
  void WriteRunCharacterStyle(const TdxTextRunBase& ARun);
  void ExportNoteRun(TdxFootNoteRunBase& ARun, bool AEndNote);
  // A header or footer not linked to the previous section's, in its own group.
  void ExportHeaderFooter(std::u16string_view AKeyword, bool ALinkedToPrevious, const std::function<void()>& AWalk);
  void PopulateUserTable();
  void ExportRangePermission(std::u16string_view ADestination, TdxRangePermission& APermission);
  void WriteDestination(std::u16string_view ADestination, std::u16string_view AText);

  std::shared_ptr<TdxRtfDocumentExporterOptions> FOptions;
  std::shared_ptr<TdxRtfExportHelper> FRtfExportHelper;
  std::unique_ptr<TdxRtfBuilder> FRtfBuilder;
  std::unique_ptr<TdxRtfCharacterPropertiesExporter> FCharacterPropertiesExporter;
  std::unique_ptr<TdxRtfParagraphPropertiesExporter> FParagraphPropertiesExporter;
  TdxRunMergedCharacterPropertiesCachedResult FGetMergedCharacterPropertiesCachedResult;
  int32_t FCurrentRunIndex = -1;
  // The paragraph being written, with what its properties are written with.
  struct TParagraphInTable {
    TdxParagraph* Paragraph = nullptr;
    int32_t TableNestingLevel = 0;
    int32_t TableStyleIndex = -1;
    uint16_t ConditionalTypes = 0;
  };
  TParagraphInTable FCurrentParagraph;
};
