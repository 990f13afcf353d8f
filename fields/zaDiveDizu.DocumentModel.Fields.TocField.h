#pragma once

// TOC: a table of contents (or of figures) built as the field's rich result. The
// generator walks the main story, collects headings by outline level, paragraphs of
// named styles, TC entries and SEQ captions, bookmarks each source and writes one
// entry paragraph per source with a PAGEREF to that bookmark. The page numbers come
// from the layout's page service and stay empty without one.

#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"
#include "model/zaDiveDizu.DocumentModel.Exporter.h"

#include <cstdint>
#include <map>
#include <utility>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class IdxFieldPageLayoutService;
class TdxParagraph;
class TdxPieceTable;

struct TdxStyleOutlineLevelInfo {
  TdxString FStyleName;
  int32_t FOutlineLevel = 0;
};

class TdxTocGeneratorOptions {
public:
  using TLevels = std::vector<int32_t>;

  // "first-last" with first <= last gives every level between; anything else none.
  static std::optional<TLevels> ParseLevels(const std::optional<TdxString>& AText);
  // AText's levels, else ADefault's, else none.
  static TLevels LevelsOrDefault(const std::optional<TdxString>& AText, const TdxString& ADefault);
  // Pairs of style name and level 0..9; a pair that does not parse is skipped.
  static std::vector<TdxStyleOutlineLevelInfo> ParseAdditionalStyles(const std::optional<TdxString>& AText);

  std::vector<TdxStyleOutlineLevelInfo> FAdditionalStyles;
  std::optional<TdxString> FBookmarkName;
  bool FCreateHyperlinks = false;
  std::optional<TdxString> FDelimiter;
  std::optional<TdxString> FEntriesGroupId;
  TLevels FEntriesLevels;
  TLevels FHeaderLevels;
  TLevels FNoPageNumberLevels;
  std::optional<TdxString> FPageNumberSeparator;
  std::optional<TdxString> FPrefixedSequenceId;
  std::optional<TdxString> FSequenceId;
  bool FUseParagraphOutlineLevel = false;
};

class TdxTocField : public TdxCalculatedFieldBase {
public:
  static TdxCalculatedFieldPtr Create() { return std::make_shared<TdxTocField>(); }
  TdxString GetFieldTypeName() const override { return u"TOC"; }
  const TdxSwitchTable& GetSwitchesWithArguments() const override;
  bool GetCanPrepare() const override { return true; }
  TdxFieldMailMergeTypes MailMergeType() const override { return {TdxFieldMailMergeType::NonMailMerge}; }
  bool CanUseSwitchWithoutArgument(const TdxString& AFieldSwitch) const override { return AFieldSwitch == u"\\n"; }
  void Initialize(TdxSimplePieceTable& APieceTable, std::unique_ptr<TdxInstructionCollection> AInstructions) override;
  void BeforeCalculateFields(TdxSimplePieceTable& APieceTable, TdxField& AField) override;

  const TdxTocGeneratorOptions& Options() const { return FOptions; }

protected:
  TdxCalculatedFieldValuePtr GetCalculatedValueCore(TdxSimplePieceTable& ASourcePieceTable,
                                                    TdxMailMergeDataMode AMailMergeDataMode,
                                                    TdxField& ADocumentField) override;

private:
  static int32_t RightTabPosition(TdxSimplePieceTable& APieceTable, const TdxField& AField);

  TdxTocGeneratorOptions FOptions;
  std::unique_ptr<TdxDocumentModel> FTargetModel;
  std::shared_ptr<IdxFieldPageLayoutService> FDocumentLayoutService;
};

class TdxTocGenerator : public TdxDocumentModelExporter {
public:
  TdxTocGenerator(TdxDocumentModel& ASourceModel, int32_t ARightTabPosition, const TdxTocGeneratorOptions& AOptions,
                  TdxDocumentModel& ATargetModel);
  ~TdxTocGenerator() override;

  // The walk of the main story alone, without the saving progress of a writer.
  void Export() override;
  void Export(TdxStream&) override {}
  using TdxDocumentModelExporter::Export;

  // A hidden "_Toc" name no bookmark of the story has: a random start, then the
  // next numbers, so the search ends within one more step than there are bookmarks.
  virtual TdxString GenerateTocBookmarkName(TdxPieceTable& APieceTable);

protected:
  void ExportDocument() override;
  void ExportSectionHeadersFooters(TdxSection&) override {}
  void ExportParagraphs(int32_t AFirstParagraphIndex, int32_t ALastParagraphIndex) override;
  int32_t ExportParagraph(TdxParagraph& AParagraph) override;
  void ExportRun(int32_t ARunIndex) override;
  void ExportFieldCodeStartRun(TdxFieldCodeStartRun& ARun) override;
  void ExportInlinePictureRun(TdxInlinePictureRun& ARun) override;
  void ExportParagraphRun(TdxParagraphRun& ARun) override;
  void ExportTextRun(TdxTextRun& ARun) override;
  bool ShouldExportHiddenText() const override { return false; }
  bool ShouldSplitRuns() const override { return false; }
  void TryToExportBookmarks(int32_t, int32_t) override {}
  void PushVisitableDocumentIntervalBoundaryIterator() override {}
  void PopVisitableDocumentIntervalBoundaryIterator() override {}

private:
  int32_t GetActualOutlineLevel(const TdxParagraph& AParagraph) const;
  bool CanIncludeParagraphIntoToc(const TdxParagraph& AParagraph) const;
  void AppendNumberingToParagraph(TdxParagraph& AParagraph);
  void ProcessField(TdxField& AField);
  // The caption's number as the page-number prefix: the SEQ field's shown result.
  TdxString GetSequenceFieldResultText(TdxField& AField) const;
  void AppendTocEntry(const TdxString& AText, const TdxBookmark& ABookmark, int32_t ALevel);
  void ApplyParagraphStyle(TdxParagraph& ATarget, int32_t ALevel);
  void ApplyTabsToParagraph(TdxParagraph& ATarget);
  TdxBookmark& ObtainTocBookmarkForHeaderOrOutline(TdxParagraph& AParagraph);
  TdxBookmark& ObtainTocBookmark(int32_t AStart, int32_t ALength);
  // The first visible character of the paragraph that is no white space.
  int32_t CalculateActualParagraphPosition(TdxParagraph& AParagraph) const;
  bool InSearchRange(int32_t ALogPosition) const { return ALogPosition >= FStart && ALogPosition <= FEnd; }
  TdxPieceTable& Source() const;
  TdxPieceTable& Target() const;

  TdxDocumentModel& FTargetDocumentModel;
  TdxString FParagraphText;
  const TdxTocGeneratorOptions& FOptions;
  // Code start to result end of every TOC field of the main story during the walk.
  std::vector<std::pair<int32_t, int32_t>> FTocFields;
  // The main story's fields by the run their code starts with, during the walk.
  std::unordered_map<int32_t, TdxField*> FFieldsByCodeStart;
  TdxFieldCalculatorService FCalculator;
  int32_t FRightTabPosition;
  bool FAnalyzeFields = false;
  int32_t FStart = 0;
  int32_t FEnd = 0;
  int32_t FCurrentRunIndex = -1;
  int32_t FCurrentParagraphOutlineLevel = -1;
  TdxString FPageNumberPrefix;
  int32_t FNumberingListIndent = -1;
  // The source's bookmarks by (start, end), made on first use; the walk adds to it.
  std::map<std::pair<int32_t, int32_t>, TdxBookmark*> FBookmarksBySpan;
};
