#pragma once

// The pages of the layout, made one by one from the current section's page settings and
// numbered, and the page areas the text of a page flows in. Both controllers take part
// in the formatting controller's reset and restart protocol: each drops what lies after
// a model position and resumes in the middle or at the start of a section.
// The page controller keeps the floating objects and paragraph frames placed on the
// page being formatted and hands them to the page when it is complete; a page whose
// objects were placed by a restart but are anchored beyond it is not complete.

#include "foundation/zaDiveDizu.Utils.Types.h"
#include "layout/zaDiveDizu.LayoutEngine.BoundsCalculators.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "model/zaDiveDizu.DocumentModel.SectionFormatting.h"
#include "platform/Platform.MulticastEvent.h"

#include <climits>
#include <cstdint>
#include <memory>

class TdxDocumentModel;
class TdxPieceTable;
class TdxSection;
class TdxDocumentModelPosition;
class TdxPageAreaController;
class TdxTablesController;
class TdxFloatingObjectsLayout;
class TdxParagraphFramesLayout;

struct TdxCalculatePageOrdinalResult {
  int32_t PageOrdinal = 0;
  int32_t SkippedPageCount = 0;
};

enum class TdxClearInvalidatedContentResult : uint8_t {
  NoRestart = 0,
  Restart = 1,
  RestartFromTheStartOfSection = 2,
  ClearOnlyTableCellRows = 3
};

struct TdxPageFormattingCompleteEventArgs {
  TdxPage* Page = nullptr;
  bool DocumentFormattingComplete = false;
};
using TdxPageFormattingCompleteEvent = TdxMulticastEvent<const TdxPageFormattingCompleteEventArgs&>;
using TdxNotifyLayoutEvent = TdxMulticastEvent<>;

class TdxPageController {
public:
  explicit TdxPageController(TdxDocumentLayout& ADocumentLayout);
  // A controller that places its objects into another controller's layouts, which it does not own.
  TdxPageController(TdxDocumentLayout& ADocumentLayout, TdxFloatingObjectsLayout& AFloatingObjectsLayout,
                    TdxParagraphFramesLayout& AParagraphFramesLayout);
  virtual ~TdxPageController();
  TdxPageController(const TdxPageController&) = delete;
  TdxPageController& operator=(const TdxPageController&) = delete;

  // The views format headers and footers here; they may change the page's client bounds.
  virtual void FormatHeader(TdxPage&, bool /*AFirstPageOfSection*/) {}
  virtual void FormatFooter(TdxPage&, bool /*AFirstPageOfSection*/) {}
  // The views lay out notes here. The height the footnotes of AColumn's page take with
  // those referred to in ARow, the row being filled, and at ANewBoxRunIndex, the box being
  // added to it (-1 for none): the column's text keeps clear of it.
  virtual int32_t GetFootNotesHeight(TdxColumn&, const TdxRow& /*ARow*/, int32_t /*ANewBoxRunIndex*/) { return 0; }
  // ARow was placed in AColumn: its footnotes go to the page.
  virtual void AddFootNotes(TdxColumn&, const TdxRow& /*ARow*/) {}
  // The document's text ended: its endnotes follow on the last page and on pages of their own.
  virtual void AddEndNotes() {}
  // The layout resumes within a page that starts at APageStart: numbering that restarts on
  // each page or section starts again where nothing kept on the page or in the current
  // section holds a number.
  void ResumeNoteCounters(int32_t APageStart);
  // Whether ASection starts on APage below the page's first text: its text then ends at its
  // own bottom, not the page's.
  bool BeginsOnPageAfterItsStart(const TdxSection& ASection, const TdxPage& APage) const;
  // Where the text of ASection's area on APage ends.
  int32_t SectionTextBottom(const TdxSection& ASection, const TdxPage& APage) const;
  virtual TdxSection* GetCurrentSection() const { return FCurrentSection; }
  virtual int32_t GetCurrentSectionIndex() const { return FCurrentSectionIndex; }
  virtual bool GetFirstPageOfSection() const { return FFirstPageOfSection; }
  virtual TdxPageCollection& GetPages() const { return FDocumentLayout->Pages(); }
  virtual TdxPieceTable& GetPieceTable() const;
  virtual TdxDocumentModel& GetDocumentModel() const;
  virtual void SetCurrentSectionIndex(int32_t AValue) { FCurrentSectionIndex = AValue; }
  // The last page has an even number; false without pages.
  virtual bool IsCurrentPageEven() const;
  virtual void PageContentFormattingComplete(TdxPage& APage);
  virtual void RaisePageFormattingStarted(TdxPage& APage);
  virtual void RaisePageFormattingComplete(TdxPage& APage, bool ADocumentFormattingComplete);
  virtual void RaisePageCountChanged() { FOnPageCountChanged.Invoke(); }
  virtual void Reset(bool AKeepFloatingObjects);
  virtual TdxClearInvalidatedContentResult ClearInvalidatedContent(const TdxDocumentModelPosition& APos,
                                                                   int32_t AParagraphIndex, bool AEmptyCurrentRow,
                                                                   bool AKeepFloatingObjects);
  // ATableLeft: a table being formatted was left, and its pages go again.
  virtual TdxClearInvalidatedContentResult ClearInvalidatedContentFromTheStartOfRowAtCurrentPage(
      const TdxDocumentModelPosition& APos, int32_t AParagraphIndex, bool& ATableLeft, bool AEmptyCurrentRow,
      TdxTablesController& ATablesController, bool AKeepFloatingObjects);
  virtual TdxCompleteFormattingResult CompleteCurrentPageFormatting();
  // Gives an empty last page the number of the first page of AParagraphIndex's section.
  virtual void CorrectLastPageOrdinal(int32_t AParagraphIndex, int32_t APageIndex);
  virtual void BeginNextSectionFormatting(int32_t ASectionIndex);
  virtual void RestartFormattingFromTheStartOfSection();
  virtual void CalculatePageBounds(const TdxSection& ASection);
  virtual void RestartFormattingFromTheMiddleOfSectionCore(TdxSection& ASection);
  virtual void RestartFormattingFromTheMiddleOfSection(TdxSection& ASection);
  virtual void RestartFormattingFromTheStartOfRowAtCurrentPage() {}
  virtual TdxPage* GetNextPage(bool AKeepFloatingObjects);
  virtual TdxCalculatePageOrdinalResult CalculatePageOrdinal(bool AFirstPageOfSection) const;
  virtual TdxCalculatePageOrdinalResult CalculatePageOrdinalCore(int32_t APreviousPageOrdinal,
                                                                 int32_t ANumSkippedPages,
                                                                 bool AFirstPageOfSection) const;
  virtual std::unique_ptr<TdxPage> GetNextPageCore();
  virtual void ApplySectionStart(TdxSection& ASection);
  virtual TzaDiveDizuSectionStartType CalculateNextPageOrdinalType(const TdxSection& ASection) const;
  virtual void FinalizePagePrimaryFormatting(TdxPage& APage, bool ADocumentEnded);
  virtual void ApplyExistingHeaderAreaBounds(TdxPage&) {}
  virtual void ApplyExistingFooterAreaBounds(TdxPage&) {}
  virtual std::unique_ptr<TdxPageBoundsCalculator> CreatePageBoundsCalculator() const;
  // Moves the layouts' objects onto APage; false when an object placed by a restart is
  // anchored beyond the page (the page holds an orphaned object).
  virtual bool AppendFloatingObjectsToPage(TdxPage& APage);
  virtual void ClearFloatingObjectsLayout();
  virtual void ClearParagraphFramesLayout();

  TdxFloatingObjectsLayout& FloatingObjectsLayout() const { return *FFloatingObjectsLayout; }
  TdxParagraphFramesLayout& ParagraphFramesLayout() const { return *FParagraphFramesLayout; }
  int32_t GetPageCount() const { return GetPages().GetCount(); }
  void BeginTableFormatting();
  void EndTableFormatting();
  int32_t GetPageLastRunIndex() const { return FPageLastRunIndex; }
  void SetPageLastRunIndex(int32_t ARunIndex) { FPageLastRunIndex = ARunIndex; }
  void ResetPageLastRunIndex() { FPageLastRunIndex = INT_MAX; }
  void RemoveLastPage();
  // Set by the rows controller when a section ended: the next page formats its header
  // and footer as a section's first page.
  void SetNextSection(bool AValue) { FNextSection = AValue; }
  bool GetNextSection() const { return FNextSection; }
  TdxDocumentLayout& GetDocumentLayout() const { return *FDocumentLayout; }
  const TdxRect& PageBounds() const { return FPageBounds; }
  const TdxRect& PageClientBounds() const { return FPageClientBounds; }
  const TdxRect& CurrentPageClientBounds() const { return FCurrentPageClientBounds; }
  TdxPageBoundsCalculator& PageBoundsCalculator() const { return *FPageBoundsCalculator; }
  TzaDiveDizuSectionStartType NextPageOrdinalType() const { return FNextPageOrdinalType; }

  TdxPageFormattingCompleteEvent& OnPageFormattingStarted() { return FOnPageFormattingStarted; }
  TdxPageFormattingCompleteEvent& OnPageFormattingComplete() { return FOnPageFormattingComplete; }
  TdxNotifyLayoutEvent& OnPageCountChanged() { return FOnPageCountChanged; }

protected:
  // Restarts the note counters of ASection whose numbering restarts by ARestart.
  virtual void RestartNoteCounters(const TdxSection& ASection, TzaDiveDizuLineNumberingRestart ARestart);
  // The index of the page that holds APos; the complement of the insertion index when none.
  int32_t FindPageIndex(const TdxDocumentModelPosition& APos) const;
  // The last page, APageIndex, is begun without a row yet for the section of the page before
  // (whose last row ended it with a page break), and APos lies past what goes on it next: the
  // layout has not reached APos.
  bool IsPastBegunPage(const TdxDocumentModelPosition& APos, int32_t APageIndex) const;
  // Drops the pages after the text that hold only endnotes; they are made again when the text ends.
  void RemoveEndNotePages();

private:
  bool HasOrphanedObjects(const TdxPage& APage, int32_t ALastRunIndex) const;
  // The last page's objects go back into the layouts: text laid out again there flows around them.
  void ReturnFloatingObjectsToLayouts(TdxPage& APage);
  void ClearLayouts(bool AKeepFloatingObjects);

  TdxSection* FCurrentSection = nullptr;
  TdxDocumentLayout* FDocumentLayout;
  TdxRect FPageClientBounds;
  TzaDiveDizuSectionStartType FNextPageOrdinalType = TzaDiveDizuSectionStartType::Continuous;
  bool FFirstPageOfSection = false;
  bool FTableStarted = false;
  int32_t FCurrentSectionIndex = -1;
  std::unique_ptr<TdxPageBoundsCalculator> FPageBoundsCalculator;
  std::unique_ptr<TdxFloatingObjectsLayout> FOwnedFloatingObjectsLayout;
  std::unique_ptr<TdxParagraphFramesLayout> FOwnedParagraphFramesLayout;
  TdxFloatingObjectsLayout* FFloatingObjectsLayout;
  TdxParagraphFramesLayout* FParagraphFramesLayout;
  TdxRect FCurrentPageClientBounds;
  TdxRect FPageBounds;
  TdxPageFormattingCompleteEvent FOnPageFormattingStarted;
  TdxPageFormattingCompleteEvent FOnPageFormattingComplete;
  TdxNotifyLayoutEvent FOnPageCountChanged;
  int32_t FPageLastRunIndex = INT_MAX;
  int32_t FPagesBeforeTable = 0;
  bool FNextSection = false;
};

// The right-most content of a page, for views that size themselves to it.
class TdxMaxWidthCalculator {
public:
  int32_t GetMaxWidth(const TdxPage& APage) const;
  // Of each row's last box that is neither a line break nor trailing white space.
  static int32_t GetMaxRight(const TdxRowCollection& ARows);

private:
  static int32_t GetMaxWidth(const TdxPageArea& AArea);
  // Of each row's last box that is not a line break; 0 without rows.
  static int32_t GetMaxRowRight(const TdxRowCollection& ARows, bool ASkipWhiteSpace);
};

// A cell's place in a table's layout grid.
struct TdxLayoutGridRectangle {
  TdxRect Bounds;
  int32_t ColumnIndex = 0;
  int32_t ColumnSpan = 0;
  int32_t RowSpan = 0;
  int32_t RowIndex = 0;

  static TdxLayoutGridRectangle Create(const TdxRect& ABounds, int32_t ARowIndex, int32_t AColumnIndex,
                                       int32_t AColumnSpan) {
    return {ABounds, AColumnIndex, AColumnSpan, 0, ARowIndex};
  }
};

// ---- page areas ----------------------------------------------------------------------

class TdxPageAreaControllerState {
public:
  explicit TdxPageAreaControllerState(TdxPageAreaController& AOwner) : FOwner(&AOwner) {}
  virtual ~TdxPageAreaControllerState() = default;

  virtual TdxPageAreaCollection& GetAreas() const;
  virtual void RestoreCurrentAreaBounds(const TdxRect& ABounds) { FCurrentAreaBounds = ABounds; }
  virtual TdxCompleteFormattingResult CompleteCurrentAreaFormatting() = 0;
  virtual TdxPageArea* GetNextPageArea(bool AKeepFloatingObjects) = 0;
  virtual void Reset(TdxSection& ASection) { BeginSectionFormatting(ASection, 0); }
  virtual void BeginSectionFormatting(TdxSection& ASection, int32_t ACurrentColumnsCount);
  virtual void RestartFormattingFromTheStartOfSection(TdxSection& ASection, int32_t ACurrentAreaIndex);
  virtual void RestartFormattingFromTheMiddleOfSection(TdxSection& ASection, int32_t ACurrentAreaIndex);
  virtual void RestartFormattingFromTheStartOfRowAtCurrentPage() {}
  virtual void CreateCurrentAreaBounds() { FCurrentAreaBounds = CreateCurrentAreaBoundsCore(); }
  virtual TdxRect CreateCurrentAreaBoundsCore() const = 0;
  virtual void ApplySectionStart(TdxSection& ASection, int32_t ACurrentColumnsCount) = 0;

  // Removes the areas of the last page after the one that holds APos.
  void ClearInvalidatedContent(const TdxDocumentModelPosition& APos);
  const TdxRect& CurrentAreaBounds() const { return FCurrentAreaBounds; }
  TdxPageController& GetPageController() const;

protected:
  // A new area of the main story for the current section, with the current area bounds.
  std::unique_ptr<TdxPageArea> GetNextPageAreaCore() const;

private:
  TdxPageAreaController* FOwner;
  TdxRect FCurrentAreaBounds;
};

// FNextAreaIndex is the number of areas of the current page that the next area goes
// below; 0 means the next area starts a new page.
class TdxDefaultPageAreaControllerState : public TdxPageAreaControllerState {
public:
  TdxDefaultPageAreaControllerState(TdxPageAreaController& AOwner, int32_t ANextAreaIndex)
      : TdxPageAreaControllerState(AOwner), FNextAreaIndex(ANextAreaIndex) {}

  TdxCompleteFormattingResult CompleteCurrentAreaFormatting() override;
  TdxPageArea* GetNextPageArea(bool AKeepFloatingObjects) override;
  // ACurrentAreaIndex: the index of the last area of the last page; ASection: the section
  // that starts (restarting from its start) or goes on.
  void RestartFormattingFromTheStartOfSection(TdxSection& ASection, int32_t ACurrentAreaIndex) override;
  void RestartFormattingFromTheMiddleOfSection(TdxSection& ASection, int32_t ACurrentAreaIndex) override;
  TdxRect CreateCurrentAreaBoundsCore() const override;
  void ApplySectionStart(TdxSection& ASection, int32_t ACurrentColumnsCount) override;
  // A Continuous section goes on in a new area below the last one of the current page;
  // that area ends where its text ends.
  virtual void ApplyContinuousSectionStart(TdxSection& ASection);

  int32_t NextAreaIndex() const { return FNextAreaIndex; }

private:
  // Restarts go on in the last area of the last page.
  void ContinueInLastArea(int32_t ACurrentAreaIndex, int32_t ABottom);

  int32_t FNextAreaIndex;
};

class TdxPageAreaController {
public:
  explicit TdxPageAreaController(TdxPageController& APageController);
  virtual ~TdxPageAreaController() = default;
  TdxPageAreaController(const TdxPageAreaController&) = delete;
  TdxPageAreaController& operator=(const TdxPageAreaController&) = delete;

  // The areas of the last page.
  virtual TdxPageAreaCollection& GetAreas() const;
  virtual const TdxRect& GetCurrentAreaBounds() const { return FState->CurrentAreaBounds(); }
  virtual std::unique_ptr<TdxPageAreaControllerState> CreateDefaultState(int32_t ACurrentAreaIndex);
  virtual TdxPageArea* GetNextPageArea(bool AKeepFloatingObjects) { return FState->GetNextPageArea(AKeepFloatingObjects); }
  virtual void Reset(TdxSection& ASection) { FState->Reset(ASection); }
  virtual void BeginSectionFormatting(TdxSection& ASection, int32_t ACurrentColumnsCount) {
    FState->BeginSectionFormatting(ASection, ACurrentColumnsCount);
  }
  virtual void RestartFormattingFromTheStartOfSection(TdxSection& ASection, int32_t ACurrentAreaIndex) {
    FState->RestartFormattingFromTheStartOfSection(ASection, ACurrentAreaIndex);
  }
  virtual void RestartFormattingFromTheMiddleOfSection(TdxSection& ASection, int32_t ACurrentAreaIndex) {
    FState->RestartFormattingFromTheMiddleOfSection(ASection, ACurrentAreaIndex);
  }
  virtual void RestartFormattingFromTheStartOfRowAtCurrentPage() { FState->RestartFormattingFromTheStartOfRowAtCurrentPage(); }
  virtual void ClearInvalidatedContent(const TdxDocumentModelPosition& APos) { FState->ClearInvalidatedContent(APos); }
  virtual TdxCompleteFormattingResult CompleteCurrentAreaFormatting() { return FState->CompleteCurrentAreaFormatting(); }
  virtual void SwitchToState(std::unique_ptr<TdxPageAreaControllerState> AState) { FState = std::move(AState); }
  // Deletes the last area, and the page when it has no area left.
  virtual void RemoveLastPageArea();

  TdxPageController& GetPageController() const { return *FPageController; }
  TdxPageAreaControllerState& GetState() const { return *FState; }

private:
  TdxPageController* FPageController;
  std::unique_ptr<TdxPageAreaControllerState> FState;
};
