#pragma once

// Owns the page, page area, column and rows controllers of one layout of one story,
// keeps the document's page count, raises the page events the views listen to, and
// brings every controller back to where it was at a model position after a change.

#include "layout/zaDiveDizu.LayoutEngine.RowsController.h"

#include <cstdint>
#include <memory>
#include <vector>

class TdxPieceTable;

struct TdxResetSecondaryFormattingForPageArgs {
  TdxPage* Page = nullptr;
  int32_t PageIndex = 0;
};
using TdxResetSecondaryFormattingForPageEvent = TdxMulticastEvent<const TdxResetSecondaryFormattingForPageArgs&>;

class TdxDocumentFormattingController {
public:
  // The page count is pushed to the pages once per this many changes while formatting runs.
  static constexpr int32_t PageCountChangesPerUpdate = 100;

  TdxDocumentFormattingController(TdxDocumentLayout& ADocumentLayout, TdxPieceTable& APieceTable);
  virtual ~TdxDocumentFormattingController();
  TdxDocumentFormattingController(const TdxDocumentFormattingController&) = delete;
  TdxDocumentFormattingController& operator=(const TdxDocumentFormattingController&) = delete;

  void Reset(bool AKeepFloatingObjects);
  // Pages a reset takes out wait to be destroyed by DisposeDiscardedPage, off the path of
  // the change: destroying the pages after an edit costs more than laying the edited page
  // out again. Off (the default), they are destroyed at once.
  void SetDeferPageDisposal(bool AValue);
  // Destroys one page a reset took out; false when none waits.
  bool DisposeDiscardedPage();
  int32_t DiscardedPageCount() const { return static_cast<int32_t>(FDiscardedPages.size()); }
  // AFrom moves to a visible paragraph start, unless it is a row start inside one (see
  // EditRestartPosition); the answer is where secondary layout is stale from.
  TdxDocumentModelPosition ResetFrom(TdxDocumentModelPosition& AFrom, bool AKeepFloatingObjects);
  // Where a text edit inside the paragraph starting at AParagraphStart lets the layout start
  // again: the start of a row laid out before the edited boxes (two rows before the row
  // holding them, so that a word may move up), when the paragraph is an edited one of the
  // main story outside tables and frames, not kept on one page, on a page of one column and
  // text alone; else AParagraphStart.
  TdxDocumentModelPosition EditRestartPosition(const TdxDocumentModelPosition& AParagraphStart) const;
  // Columns balanced at a section's end depend on all the text of their area and on how
  // the next section starts (or whether one follows): from a paragraph start in an area of
  // several columns, or at the start of the section after one, the layout starts again at
  // the start of the paragraph the area begins with. Else AFrom.
  TdxDocumentModelPosition WithBalancedColumns(const TdxDocumentModelPosition& AFrom) const;
  // A frame is placed on the page where the text reaches its paragraph, and stays there when
  // the rows it pushes down carry that paragraph on to the next page; an object that text
  // flows around may reach up beside the rows before its anchor and push them down. From the
  // paragraph start AFrom, when a page that starts at or before it holds a frame of a
  // paragraph from AFrom on, or an object anchored from AFrom on that reaches up into the rows
  // before AFrom, the layout starts again at the start of the paragraph the first such page
  // begins with, so that the page's rows flow around the frame or object as it is now. The page
  // being laid out counts what it has placed so far. Else AFrom.
  TdxDocumentModelPosition WithFloatingObjects(const TdxDocumentModelPosition& AFrom) const;
  // Paragraphs kept with the next go to the next column together when the last of them does not
  // fit, and may come back together when it changes: from the paragraph start AFrom, after
  // paragraphs of the main text flow kept with the next, the layout starts again at the first of
  // them in AFrom's column, or at the one that begins that column (a restart there lays out on
  // at the foot of the column before). Else AFrom.
  TdxDocumentModelPosition WithKeptParagraphs(const TdxDocumentModelPosition& AFrom) const;
  // The spacing after a paragraph depends on the one after it (none between paragraphs of one
  // style with contextual spacing; automatic spacing): from the paragraph start AFrom, when the
  // last row of the paragraph before, in the main text flow, was laid out with another spacing
  // than the paragraphs give it now, the layout starts again at that paragraph's start. Else AFrom.
  TdxDocumentModelPosition WithSpacingOfParagraphBefore(const TdxDocumentModelPosition& AFrom) const;
  void ResetFromTheStartOfRowAtCurrentPage(const TdxDocumentModelPosition& AFrom, bool AKeepFloatingObjects,
                                           bool AForceRestart);
  void BeginNextSectionFormatting(int32_t ASectionIndex);
  virtual void NotifyDocumentFormattingComplete();
  virtual void OnParagraphFormattingComplete(int32_t) {}
  void SetPageCount(int32_t APageCount, bool APrimaryFormattingFinished);
  int32_t GetPageCount() const { return FPageController->GetPageCount(); }
  TdxDocumentModel& GetDocumentModel() const;
  TdxDocumentModelPosition EnsurePositionVisible(const TdxDocumentModelPosition& APos) const;

  TdxDocumentLayout& DocumentLayout() const { return *FDocumentLayout; }
  TdxPieceTable& PieceTable() const { return *FPieceTable; }
  TdxPageController& PageController() const { return *FPageController; }
  TdxPageAreaController& PageAreaController() const { return *FPageAreaController; }
  TdxColumnController& ColumnController() const { return *FColumnController; }
  TdxRowsController& RowsController() const { return *FRowsController; }

  TdxNotifyLayoutEvent& OnPageCountChanged() { return FOnPageCountChanged; }
  TdxResetSecondaryFormattingForPageEvent& OnResetSecondaryFormattingForPage() { return FOnResetSecondaryFormattingForPage; }
  TdxPageFormattingCompleteEvent& OnPageFormattingStarted() { return FOnPageFormattingStarted; }
  TdxPageFormattingCompleteEvent& OnPageFormattingComplete() { return FOnPageFormattingComplete; }

protected:
  // The subclass's constructor calls it once its creators can run.
  void Initialize();
  virtual std::unique_ptr<TdxPageController> CreatePageController() = 0;
  virtual std::unique_ptr<TdxPageAreaController> CreatePageAreaController();
  virtual TdxReference<TdxColumnController> CreateColumnController() = 0;
  virtual std::unique_ptr<TdxRowsController> CreateRowController() = 0;
  // A layout of a story apart keeps the counters of the document's own layout.
  virtual void ResetCounters();
  // Whether the pages laid out are the document's, whose count the page-count fields show.
  virtual bool CountsDocumentPages() const { return true; }
  // The layout goes on from AFrom on APage, the rows before it kept: so are their numbers.
  void ResetCountersFrom(const TdxDocumentModelPosition& AFrom, const TdxPage& APage);

private:
  class TPagesTakenOut;

  void ResetCore(bool AKeepFloatingObjects);
  TdxDocumentModelPosition ResetFromRowCore(const TdxDocumentModelPosition& AFrom, bool AKeepFloatingObjects);
  // The column whose rows hold ALogPosition, searched by the first positions only (after an
  // edit the boxes behind it may name places that moved), on a page of one column and text
  // alone; else none.
  const TdxColumn* PlainColumnHolding(int32_t ALogPosition) const;
  TdxDocumentModelPosition ResetFromCore(TdxDocumentModelPosition& AFrom, bool AKeepFloatingObjects);
  void OnPageFormattingCompleteCore(TdxPage& APage, bool ADocumentEnded);
  void UpdatePageCount(const TdxPage& APage, bool ADocumentEnded);
  TdxClearInvalidatedContentResult ClearInvalidatedContent(const TdxDocumentModelPosition& AFrom,
                                                           bool ARoundToParagraphBoundary, bool AKeepFloatingObjects);
  TdxDocumentModelPosition CleanupEmptyBoxes(const TdxDocumentModelPosition& AFrom);
  void ClearPageFlags(TdxPage& APage);
  void ResetFromTheStartOfRowCore(const TdxDocumentModelPosition& AFrom, bool AKeepFloatingObjects, bool AForceRestart,
                                  bool ALayoutEndedElsewhere);
  void RestartFormattingFromTheMiddleOfSection();
  // The page, page area and column controllers take the current section again; the answer
  // is the column laid out in.
  TdxColumn& RestartPageAreaAndColumnInCurrentSection();
  void RestartFormattingFromTheStartOfSection();
  TdxSection& CurrentSection() const;
  TdxColumn* LastColumn() const;

  TdxDocumentLayout* FDocumentLayout;
  TdxPieceTable* FPieceTable;
  std::unique_ptr<TdxPageController> FPageController;
  std::unique_ptr<TdxRowsController> FRowsController;
  std::unique_ptr<TdxPageAreaController> FPageAreaController;
  TdxReference<TdxColumnController> FColumnController;
  int32_t FPageCountSinceLastResetSecondaryFormatting = 0;
  bool FDeferPageDisposal = false;
  std::vector<TdxReference<TdxPage>> FDiscardedPages;
  TdxNotifyLayoutEvent FOnPageCountChanged;
  TdxResetSecondaryFormattingForPageEvent FOnResetSecondaryFormattingForPage;
  TdxPageFormattingCompleteEvent FOnPageFormattingStarted;
  TdxPageFormattingCompleteEvent FOnPageFormattingComplete;
};

// Pages and columns from the sections' own settings, headers and footers not formatted:
// the layout that tests and benchmarks use.
class TdxPlainDocumentFormattingController : public TdxDocumentFormattingController {
public:
  TdxPlainDocumentFormattingController(TdxDocumentLayout& ADocumentLayout, TdxPieceTable& APieceTable);

protected:
  std::unique_ptr<TdxPageController> CreatePageController() override;
  TdxReference<TdxColumnController> CreateColumnController() override;
  std::unique_ptr<TdxRowsController> CreateRowController() override;
};
