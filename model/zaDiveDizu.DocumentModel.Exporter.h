#pragma once

// The walking base of the writers: sections, headers and footers, paragraphs,
// tables and runs in reading order, with the ends of bookmarks and range
// permissions reported exactly where they fall among the runs.

#include "model/zaDiveDizu.DocumentModel.Bookmarks.h"
#include "model/zaDiveDizu.DocumentModel.HostServices.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"
#include "model/zaDiveDizu.Export.Core.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class TdxAbstractNumberingList;
class TdxDocumentModel;
class TdxEndNoteRun;
class TdxFieldCodeEndRun;
class TdxFieldCodeStartRun;
class TdxFieldResultEndRun;
class TdxFloatingObjectAnchorRun;
class TdxFootNoteRun;
class TdxFootNoteRunBase;
class TdxInlineCustomObjectRun;
class TdxInlinePictureRun;
class TdxNumberingListCountersCalculator;
class TdxParagraph;
class TdxPieceTable;
class TdxSection;
class TdxSectionFooter;
class TdxSectionFootNote;
class TdxSectionHeader;
class TdxSectionRun;
class TdxSeparatorTextRun;
class TdxTable;
class TdxTableCell;
class TdxTableRow;
class TdxTextRun;

// The list counters of one walk of one story: one calculator per abstract list,
// made on first use, advanced once per list paragraph in story order.
class TdxPieceTableNumberingListCountersManager {
public:
  explicit TdxPieceTableNumberingListCountersManager(const TdxDocumentModel& ADocumentModel);
  ~TdxPieceTableNumberingListCountersManager();

  void BeginCalculateCounters() {}
  void EndCalculateCounters();
  // Empty when the paragraph has no abstract list.
  std::vector<int32_t> CalculateNextCounters(const TdxParagraph& AParagraph);

private:
  const TdxDocumentModel& FDocumentModel;
  std::unordered_map<const TdxAbstractNumberingList*, std::unique_ptr<TdxNumberingListCountersCalculator>>
      FCalculators;
};

// What a writer records of a note it met, to write the note's text later.
struct TdxFootNoteExportInfo {
  // Writers number their infos as they add them.
  int32_t FId = 0;
  TdxPieceTable* FNote = nullptr;
  int32_t FNumber = 0;
  TdxString FNumberText;
};

using TdxFootNoteExportInfoList = std::vector<std::unique_ptr<TdxFootNoteExportInfo>>;

class TdxDocumentModelExporter : public TdxCustomDocumentModelExporter,
                                 public IdxSimpleDocumentModelExporter,
                                 public IdxDocumentIntervalBoundaryExporter {
public:
  TdxDocumentModelExporter(TdxDocumentModel* ADocumentModel, std::shared_ptr<IdxExporterOptions> AOptions,
                           TdxProgressIndication::TClock AClock = std::chrono::steady_clock::now);
  ~TdxDocumentModelExporter() override;

  // The whole document, inside the "Saving..." progress indication.
  virtual void Export();
  using TdxCustomDocumentModelExporter::Export;

  // Runs AAction with APieceTable as the story walked, its boundaries and list
  // counters its own; the outer ones come back afterwards, also on failure. Runs
  // split at boundaries are joined again before it returns, whatever happened.
  void PerformExportPieceTable(TdxPieceTable& APieceTable, const std::function<void()>& AAction);

  TdxDocumentModel* GetDocumentModel() const;
  TdxPieceTable* PieceTable() const { return FPieceTable; }
  TdxSection* CurrentSection() const { return FCurrentSection; }
  int32_t FieldLevel() const { return FFieldLevel; }
  int32_t ExportedParagraphCount() const { return FExportedParagraphCount; }
  // The notes of each kind met so far; they count on through the whole export.
  int32_t FootNoteNumber() const { return FFootNoteNumber; }
  int32_t EndNoteNumber() const { return FEndNoteNumber; }
  TdxFootNoteExportInfoList& FootNoteExportInfos() { return FFootNoteExportInfos; }
  TdxFootNoteExportInfoList& EndNoteExportInfos() { return FEndNoteExportInfos; }
  // The top of the background colour stack; the empty colour without one.
  TdxAlphaColor CurrentTableBackgroundColor() const;
  TdxPieceTableNumberingListCountersManager& GetPieceTableNumberingListCounters();

  // The text a writer stores for ARun: a page number or count in a field result, which the
  // layout computes, is what the layout shows on the first page that shows it (the page of a
  // run of the main text); without a layout, what its section's first page would show.
  std::u16string GetExportedText(const TdxTextRun& ARun) const;

  bool ShouldExportRun(const TdxRunBase& ARun) const;
  bool ShouldExportSection(const TdxSection& ASection) const;
  bool ShouldExportParagraph(const TdxParagraph& AParagraph) const;
  // The cell AParagraph is written in: its own, or, in a table nested deeper than
  // TdxTable::MaxNestingDepth, the enclosing cell at that depth, which takes the deeper
  // tables' paragraphs in their order.
  static TdxTableCell* WrittenCellOf(const TdxParagraph& AParagraph);

  // The run dispatch: each kind to its hook.
  void Export(TdxParagraphRun& ARun) override { ExportRunByKind(ARun); }
  void ExportRunByKind(TdxRunBase& ARun);

  void ExportBookmarkStart(TdxBookmark&) override {}
  void ExportBookmarkEnd(TdxBookmark&) override {}
  void ExportRangePermissionStart(TdxRangePermission&) override {}
  void ExportRangePermissionEnd(TdxRangePermission&) override {}

protected:
  virtual void ExportDocument();
  virtual void ExportSection(TdxSection& ASection);
  virtual void ExportSectionHeadersFooters(TdxSection& ASection) { ExportSectionHeadersFootersCore(ASection); }
  virtual void ExportSectionHeadersFootersCore(TdxSection& ASection);
  virtual void ExportFirstPageHeader(TdxSectionHeader& AHeader, bool ALinkedToPrevious);
  virtual void ExportOddPageHeader(TdxSectionHeader& AHeader, bool ALinkedToPrevious);
  virtual void ExportEvenPageHeader(TdxSectionHeader& AHeader, bool ALinkedToPrevious);
  virtual void ExportFirstPageFooter(TdxSectionFooter& AFooter, bool ALinkedToPrevious);
  virtual void ExportOddPageFooter(TdxSectionFooter& AFooter, bool ALinkedToPrevious);
  virtual void ExportEvenPageFooter(TdxSectionFooter& AFooter, bool ALinkedToPrevious);
  // Every paragraph of FPieceTable, then the boundaries after its last mark.
  virtual void ExportPieceTable();
  virtual void ExportParagraphs(int32_t AFirstParagraphIndex, int32_t ALastParagraphIndex);
  // Answers the index of the last paragraph it handled.
  virtual int32_t ExportParagraph(TdxParagraph& AParagraph);
  // Answers the table's end paragraph index.
  virtual int32_t ExportTable(TdxTable& ATable);
  virtual void ExportRow(TdxTableRow& ARow, TdxTable& ATable);
  virtual void ExportCell(TdxTableCell& ACell, TdxTable& ATable);
  // A cell whose last paragraph lies in a table nested in it (as an RTF reader makes of
  // levels left without their cell end) has no end of its own: a format that closes each
  // cell with a paragraph of its depth writes an empty one here.
  virtual void ExportCellEndAfterNestedTable(TdxTableCell&) {}
  virtual void ExportRun(int32_t ARunIndex);

  virtual void ExportFieldCodeStartRun(TdxFieldCodeStartRun&) { ++FFieldLevel; }
  virtual void ExportFieldCodeEndRun(TdxFieldCodeEndRun&) { --FFieldLevel; }
  virtual void ExportFieldResultEndRun(TdxFieldResultEndRun&) {}
  virtual void ExportTextRun(TdxTextRun&) {}
  virtual void ExportFootNoteRun(TdxFootNoteRun&) { ++FFootNoteNumber; }
  virtual void ExportEndNoteRun(TdxEndNoteRun&) { ++FEndNoteNumber; }
  virtual void ExportSectionRun(TdxSectionRun&) {}
  virtual void ExportParagraphRun(TdxParagraphRun&) {}
  virtual void ExportFloatingObjectAnchorRun(TdxFloatingObjectAnchorRun&) {}
  virtual void ExportInlinePictureRun(TdxInlinePictureRun&) {}
  virtual void ExportInlineObjectRun(TdxInlineCustomObjectRun&) {}

  virtual std::unique_ptr<TdxVisitableDocumentIntervalBoundaryIterator> CreateVisitableDocumentIntervalBoundaryIterator();
  virtual bool GetAllowSkipParagraphInCell() const { return false; }
  virtual bool ShouldExportHiddenText() const { return false; }
  virtual bool ShouldSplitRuns() const;
  virtual bool ShouldUseCustomSaveTableMethod() const { return false; }
  virtual bool ShouldExportInlinePicture(TdxInlinePictureRun& ARun) const;
  // Advances the list counters: call once per list paragraph, in story order.
  virtual TdxString GetNumberingListText(const TdxParagraph& AParagraph);

  virtual int32_t CalculateTotalParagraphCount() const;
  virtual int32_t CalculateSectionParagraphCount(const TdxSection& ASection) const;
  virtual int32_t CalculatePieceTableParagraphCount(const TdxContentTypeBase* AHeaderFooter) const;

  // A section that restarts its note numbers sets the count to its starting number - 1.
  virtual void CalculateFootNoteNumber(const TdxSection& ASection);
  virtual void CalculateEndNoteNumber(const TdxSection& ASection);
  virtual int32_t CalculateFootNoteNumberCore(const TdxSectionFootNote& AProperties, int32_t ACurrent) const;
  // The reference's note with the current count, written in the current section's format.
  virtual std::unique_ptr<TdxFootNoteExportInfo> CreateFootNoteExportInfo(const TdxFootNoteRun& ARun) const;
  virtual std::unique_ptr<TdxFootNoteExportInfo> CreateFootNoteExportInfo(const TdxEndNoteRun& ARun) const;
  // The first info of the note's story; null when there is none.
  virtual TdxFootNoteExportInfo* FindFootNoteExportInfoByNote(const TdxFootNoteExportInfoList& AList,
                                                              const TdxPieceTable& ANote) const;

  // Exports the boundaries at that offset of that run.
  virtual void TryToExportBookmarks(int32_t ARunIndex, int32_t AOffset);
  virtual void PushVisitableDocumentIntervalBoundaryIterator();
  virtual void PopVisitableDocumentIntervalBoundaryIterator();

  void ExportParagraphRuns(TdxParagraph& AParagraph);
  void ReportProgress();

private:
  int32_t ExportParagraphFiltered(TdxParagraph& AParagraph);
  int32_t ExportRootTable(TdxTable& ATable);
  void ExportHeaderFooterPieceTable(TdxContentTypeBase& AHeaderFooter);
  void PushTableBackgroundColor(TdxAlphaColor AColor);
  // Before the walk reaches a section, the first one.
  TdxSection& NumberingSection() const;
  std::unique_ptr<TdxFootNoteExportInfo> CreateNoteExportInfo(const TdxFootNoteRunBase& ARun, int32_t ANumber,
                                                              const TdxSectionFootNote& AProperties) const;
  // Every boundary not exported yet.
  void PullVisitableDocumentIntervalBoundaries();
  // Runs AAction with FPieceTable's runs split at every boundary, and joins them again.
  void ExportWithSplitRuns(const std::function<void()>& AAction);
  void SplitRunsAtBoundaries();
  void InvalidateParagraphBoxes();
  TdxLayoutDependentTexts AskLayoutDependentTexts() const;

  TdxSection* FCurrentSection = nullptr;
  int32_t FFieldLevel = 0;
  int32_t FFootNoteNumber = 0;
  int32_t FEndNoteNumber = 0;
  TdxFootNoteExportInfoList FFootNoteExportInfos;
  TdxFootNoteExportInfoList FEndNoteExportInfos;
  int32_t FExportedParagraphCount = 0;
  TdxPieceTable* FPieceTable;
  std::unique_ptr<TdxPieceTableNumberingListCountersManager> FPieceTableNumberingListCounters;
  std::vector<TdxAlphaColor> FTableBackgroundColorStack;
  std::vector<std::unique_ptr<TdxVisitableDocumentIntervalBoundaryIterator>> FVisitableDocumentIntervalsIteratorStack;
  TdxLayoutDependentTexts FLayoutDependentTexts;
};
