#pragma once

// The row being filled and its place in the current column: the horizontal position of
// the next box, the running maxima the row height comes from, indents, spacing between
// paragraphs, line numbers and tabs. The box formatter fills rows through it; the
// document formatter resets and restarts it.
// Floating objects enter the page's layout when their anchor is placed; one that lands
// over text already laid out on the page restarts formatting from the row it covers.

#include "layout/zaDiveDizu.LayoutEngine.ColumnController.h"
#include "layout/zaDiveDizu.LayoutEngine.LineSpacing.h"
#include "layout/zaDiveDizu.LayoutEngine.TablesController.h"
#include "layout/zaDiveDizu.LayoutEngine.TabsController.h"
#include "layout/zaDiveDizu.LayoutEngine.TextAreas.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TdxListLevelProperties;
class TdxParagraph;
class TdxRunBase;
class TdxRowsController;
class TdxFloatingObjectAnchorRun;
class TdxFloatingObjectsLayout;
class TdxParagraphFramesLayout;
class TdxFloatingObjectSizeAndPositionController;
class TdxMergedFrameProperties;
class TdxParagraphFrameBox;
class TdxDocumentLayout;
class TdxPage;

// Where the next box goes in the current row; the floating-objects variant flows text
// around objects.
class TdxCurrentHorizontalPositionController {
public:
  explicit TdxCurrentHorizontalPositionController(TdxRowsController& ARowsController, int32_t APosition = 0)
      : FRowsController(&ARowsController), FCurrentHorizontalPosition(APosition) {}
  virtual ~TdxCurrentHorizontalPositionController() = default;

  virtual void IncrementCurrentHorizontalPosition(int32_t ADelta) { FCurrentHorizontalPosition += ADelta; }
  virtual void RollbackCurrentHorizontalPositionTo(int32_t AValue) { FCurrentHorizontalPosition = AValue; }
  virtual void SetCurrentRowInitialHorizontalPosition();
  virtual void OnCurrentRowHeightChanged(bool /*AKeepTextAreas*/) {}
  virtual TdxRect CalculateBoxBounds(const TdxBoxInfo& ABoxInfo, const TdxBoxBase& ABox);
  virtual TdxCanFitCurrentRowToColumnResult CanFitCurrentRowToColumn(int32_t ANewRowHeight);
  virtual bool CanFitBoxToCurrentRow(const TdxSize& ABoxSize) const;
  virtual bool CanFitNumberingListBoxToCurrentRow(const TdxSize&) const { return true; }
  virtual int32_t GetMaxBoxWidth() const;
  virtual void SetCurrentHorizontalPosition(int32_t AValue) { FCurrentHorizontalPosition = AValue; }
  virtual void OnCurrentRowFinished() {}
  virtual int32_t MoveCurrentRowDownToFitTable(int32_t /*ATableWidth*/, int32_t ATableTop) { return ATableTop; }
  virtual TdxRect CalculateFloatingObjectColumnBounds(const TdxColumn& AColumn) const { return AColumn.Bounds(); }
  // The current column's left and right.
  virtual TdxTextArea GetTextAreaForTable() const;
  // To the next free interval of the row; false when there is none.
  virtual bool AdvanceHorizontalPositionToNextTextArea() { return false; }

  int32_t GetCurrentHorizontalPosition() const { return FCurrentHorizontalPosition; }
  TdxRowsController& RowsController() const { return *FRowsController; }

private:
  TdxRowsController* FRowsController;
  int32_t FCurrentHorizontalPosition;
};

class TdxRowsController {
public:
  static constexpr int32_t MaxBoxWidth = 1073741823;

  TdxRowsController(TdxPieceTable& APieceTable, TdxCustomColumnController& AColumnController,
                    bool AMatchHorizontalTableIndentsToTextEdge = false);
  virtual ~TdxRowsController();
  TdxRowsController(const TdxRowsController&) = delete;
  TdxRowsController& operator=(const TdxRowsController&) = delete;

  // ---- for the document formatter and the page and column controllers ----
  virtual void Reset(TdxSection& ASection, bool AKeepFloatingObjects);
  // A layout from the start or from an edit begins: boxes of objects an earlier pass laid out
  // are laid out again when first met, as in a layout of their paragraphs made anew.
  void BeginLayoutPass();
  virtual void BeginSectionFormatting(TdxSection& ASection);
  // NextPage, OddPage, EvenPage, or Column with another column count: the next row goes
  // to a new page. Line numbers restarted per page or section start again.
  virtual void ApplySectionStart(TdxSection& ASection, int32_t ACurrentColumnsCount);
  virtual void RestartFormattingFromTheStartOfSection(TdxSection& ASection, TdxColumn* AColumn);
  virtual void RestartFormattingFromTheMiddleOfSection(TdxSection& ASection, TdxColumn* AColumn);
  virtual void RestartFormattingFromTheStartOfRowAtCurrentPage(TdxSection& ASection, TdxColumn* AColumn);
  virtual void ClearInvalidatedContent(TdxColumn& AColumn, const TdxDocumentModelPosition& APos, int32_t AParagraphIndex);
  virtual void ClearInvalidatedContentFromTheStartOfRowAtCurrentPage(TdxColumn& AColumn,
                                                                      const TdxDocumentModelPosition& APos,
                                                                      int32_t AParagraphIndex);
  virtual void CreateNewCurrentRowAfterRestart(TdxSection& ASection, TdxColumn& AColumn);
  virtual void OnPageFormattingComplete(TdxSection& ASection, TdxPage& APage);
  virtual void CreateLineNumberBoxes(TdxSection& ASection, TdxPage& APage);
  virtual void CreateLineNumberBoxes(TdxSection& ASection, TdxPageArea& APageArea);
  virtual void CreateLineNumberBoxes(TdxSection& ASection, TdxColumn& AColumn, TdxLineNumberBoxCollection& ALineNumbers);
  virtual void OnCellStart() { SetValidSpacingAfterPrevParagraph(0); }
  void SaveCurrentInfo();
  // Raises "An internal error occurred" while the current row holds boxes.
  void SetColumnController(TdxCustomColumnController& ANewColumnController);
  void NewTableStarted() { FOnTableStarted.Invoke(); }
  TdxCustomColumnController& GetTopLevelColumnController() const;
  // The page being laid out; none before the first. The current column may be one a restart
  // has just dropped: the page tells what it holds.
  const TdxPage* CurrentPage() const;
  void SetCurrentColumn(TdxColumn* AColumn);
  bool MatchHorizontalTableIndentsToTextEdge() const { return FMatchHorizontalTableIndentsToTextEdge; }
  void SetMatchHorizontalTableIndentsToTextEdge(bool AValue) { FMatchHorizontalTableIndentsToTextEdge = AValue; }
  void SetInitialLineNumber(int32_t AValue) { FInitialLineNumber = FLineNumber = AValue; }
  void SetLineNumberStep(int32_t AValue) { FLineNumberStep = AValue < 1 ? 1 : AValue; }

  // ---- for the paragraph box formatter ----
  virtual void BeginParagraph(TdxParagraph& AParagraph, bool ABeginFromParagraphStart, bool AParagraphFrameStarted = false);
  void EndParagraph();
  void EndSection();
  void EndRow();
  template <class TBox>
  TdxBox& AddBox(TdxBoxInfo& ABoxInfo) {
    return AddBoxCore(ABoxInfo, [] { return TdxReference<TdxBox>(new TBox()); });
  }
  void AddTabBox(const TdxTabInfo& ATab, TdxBoxInfo& ABoxInfo);
  virtual void AddNumberingListBox(TdxNumberingListBox& ABox, TdxBoxInfo& ABoxInfo);
  void AddPageBreakBeforeRow();
  void OnPageBreakBeforeParagraph() { FColumnController->ResetToFirstColumn(); }
  virtual void OnDeferredBeginParagraph();
  void ResetSpacingBefore();
  void StartNewWord();
  void RemoveLastTextBoxes();
  bool TryToRemoveLastTabBox();
  bool HaveAvailableSpaceInRow() const { return GetMaxBoxWidth() > 1; }
  void ClearRow(bool AKeepTextAreas);
  void UpdateCurrentRowHeight(const TdxBoxInfo& ABoxInfo);
  void UpdateCurrentRowHeightFromInlineObjectRun(TdxRunBase& ARun, TdxBoxInfo& ABoxInfo);
  // An object anchored in the row makes it at least as high as the object (the anchor's font ascent at least).
  void UpdateCurrentRowHeightFromFloatingObject(const TdxFloatingObjectAnchorRun& ARun, const TdxBoxInfo& ABoxInfo);
  TdxCanFitCurrentRowToColumnResult CanFitCurrentRowToColumn(const TdxBoxInfo& ANewBoxInfo);
  TdxCanFitCurrentRowToColumnResult CanFitCurrentRowToColumn();
  // What the page's footnotes, with those of the current row, take from the current column.
  int32_t GetFootNotesHeight() const;
  // For the paragraph of a frame: its frame fits unless it covers rows laid out before it.
  TdxCanFitCurrentRowToColumnResult CanFitCurrentRowWithFrameToColumn(const TdxBoxInfo& ABoxInfo);
  bool CanFitBoxToCurrentRow(const TdxSize& ABoxSize) const {
    return FHorizontalPositionController->CanFitBoxToCurrentRow(ABoxSize);
  }
  bool CanFitNumberingListBoxToCurrentRow(const TdxSize& ABoxSize) const {
    return FHorizontalPositionController->CanFitNumberingListBoxToCurrentRow(ABoxSize);
  }
  int32_t GetMaxBoxWidth() const { return FHorizontalPositionController->GetMaxBoxWidth(); }
  // The first tab stop strictly right of the current position.
  TdxTabInfo GetNextTab();
  void ExpandLastTab();
  bool IsPositionOutsideRightParagraphBound(int32_t APos) const { return FParagraphRight < APos; }
  TdxCompleteFormattingResult CompleteCurrentColumnFormatting() {
    return FColumnController->CompleteCurrentColumnFormatting(FCurrentColumn);
  }
  void MoveRowToNextColumn();
  void MoveRowToNextPage();
  bool CanAddSectionBreakToPrevRow() const { return FCurrentColumn && !FCurrentColumn->GetRows().IsEmpty(); }
  void AddSectionBreakBoxToPrevRow(TdxBoxInfo& ABoxInfo);
  int32_t GetCurrentHorizontalPosition() const { return FHorizontalPositionController->GetCurrentHorizontalPosition(); }
  void EnforceNextRowToStartFromNewPage();
  // The anchors of the row from APos on leave it, and their objects the layout: the row ends
  // before them and the next row places them.
  void RollbackFloatingObjects(const TdxFormatterPosition& APos);
  // False for an object excluded from layout or already in it (its box is brought up to date).
  bool AddFloatingObjectToLayout(TdxFloatingObjectAnchorBox& AAnchorBox, const TdxBoxInfo& ABoxInfo);
  // False when the paragraph is in the frames layout already; else the frame is placed where
  // the box info's frame box was computed and its paragraphs are laid out inside it.
  bool AddParagraphFrameToLayout(TdxParagraphFrameBox& AParagraphFrameBox, const TdxBoxInfo& ABoxInfo);
  // Where formatting restarts because of a floating object; null when it need not.
  const TdxDocumentModelPosition& RestartModelPosition() const { return FRestartModelPosition; }
  const TdxDocumentModelPosition& LastRestartDueToFloatingObjectModelPosition() const {
    return FLastRestartDueToFloatingObjectModelPosition;
  }
  void InvalidateRestartPosition() { FRestartModelPosition = TdxDocumentModelPosition::Null(); }

  // ---- state ----
  TdxRow& CurrentRow() const { return *FCurrentRow; }
  TdxColumn* CurrentColumn() const { return FCurrentColumn; }
  TdxParagraph* Paragraph() const { return FParagraph; }
  TdxPieceTable& PieceTable() const { return *FPieceTable; }
  TdxCustomColumnController& ColumnController() const { return *FColumnController; }
  TdxTablesController& TablesController() const;
  TdxTabsController& TabsController() const { return *FTabsController; }
  TdxCurrentHorizontalPositionController& HorizontalPositionController() const { return *FHorizontalPositionController; }
  TdxLineSpacingCalculatorBase& LineSpacingCalculator() const { return *FLineSpacingCalculator; }
  int32_t ParagraphLeft() const { return FParagraphLeft; }
  int32_t ParagraphRight() const { return FParagraphRight; }
  int32_t CurrentRowIndent() const { return FCurrentRowIndent; }
  int32_t CurrentRowIndentAfterFloatingObject() const { return FCurrentRowIndentAfterFloatingObject; }
  int32_t DefaultRowHeight() const { return FDefaultRowHeight; }
  TdxFloatingObjectsLayout& FloatingObjectsLayout() const { return *FFloatingObjectsLayout; }
  TdxParagraphFramesLayout& ParagraphFramesLayout() const { return *FParagraphFramesLayout; }
  // The paragraph of the paragraph frame being laid out; -1 when none.
  int32_t FrameParagraphIndex() const { return FFrameParagraphIndex; }
  void SetFrameParagraphIndex(int32_t AValue) { FFrameParagraphIndex = AValue; }
  int32_t RegularRowIndent() const { return FRegularRowIndent; }
  bool SuppressHorizontalOverfull() const { return FSuppressHorizontalOverfull; }
  void SetSuppressHorizontalOverfull(bool AValue) { FSuppressHorizontalOverfull = AValue; }
  int32_t LineNumber() const { return FLineNumber; }
  int32_t LineNumberStep() const { return FLineNumberStep; }
  bool SupportsColumnAndPageBreaks() const { return FSupportsColumnAndPageBreaks; }
  void SetSupportsColumnAndPageBreaks(bool AValue) { FSupportsColumnAndPageBreaks = AValue; }
  bool ForceFormattingComplete() const { return FForceFormattingComplete; }
  void SetForceFormattingComplete(bool AValue) { FForceFormattingComplete = AValue; }
  TdxMulticastEvent<const TdxBeginNextSectionFormattingEventArgs&>& OnBeginNextSectionFormatting() {
    return FOnBeginNextSectionFormatting;
  }
  TdxNotifyLayoutEvent& OnTableStarted() { return FOnTableStarted; }
  // The floating-objects controller while the layouts hold any object or frame, the body's or
  // the page's header's or footer's, or the column a table placed on the page; the plain one
  // otherwise. Called wherever their content changes, so that the choice never depends on how
  // the layout got there.
  void RecreateHorizontalPositionController();

protected:
  virtual std::unique_ptr<TdxCurrentHorizontalPositionController> CreateCurrentHorizontalPosition(int32_t APosition);
  virtual std::unique_ptr<TdxTablesController> CreateTablesController();
  virtual std::unique_ptr<TdxLineSpacingCalculatorBase> CreateLineSpacingCalculator() const;
  // The current section's line grid pitch in layout units, for rows of the main text.
  int32_t LineGridPitch() const;
  virtual void MoveCurrentRowToNextColumnCore();
  virtual TzaDiveDizuLineNumberingRestart GetEffectiveLineNumberingRestartType(const TdxSection& ASection) const;
  virtual void RecalcRowBounds();
  virtual void ObtainRowIndents();
  virtual int32_t GetFontAscentAndFree(const TdxBoxInfo& ABoxInfo) const;
  virtual int32_t GetFontDescent(const TdxBoxInfo& ABoxInfo) const;
  virtual std::unique_ptr<TdxFloatingObjectSizeAndPositionController> CreateFloatingObjectSizeAndPositionController();
  virtual bool CanRestartDueFloatingObject() const { return true; }
  virtual void ApplyFloatingObjectBoxProperties(TdxFloatingObjectBox& ABox, const TdxFloatingObjectAnchorRun& ARun) const;
  virtual void ApplyFloatingObjectBoxBounds(TdxFloatingObjectBox& ABox, TdxFloatingObjectAnchorBox& AAnchorBox);
  // A text box's story laid out into the box's content bounds.
  virtual void FormatFloatingObjectTextBox(TdxFloatingObjectBox& ABox, TdxFloatingObjectAnchorRun& ARun,
                                           TdxFloatingObjectAnchorBox& AAnchorBox);
  // Null when the object lies at or after the current point, or covers no row laid out before it.
  virtual TdxDocumentModelPosition CalculateRestartPositionDueFloatingObject(TdxFloatingObjectAnchorBox& AAnchorBox);
  virtual TdxDocumentModelPosition CalculateRestartPositionDueParagraphFrame(TdxParagraphFrameBox& ABox);

  void ApplyCurrentColumnBounds(const TdxRect& ABounds);
  TdxRect CalcDefaultRowBounds(int32_t ATop) const;
  void CreateNewCurrentRow(TdxRow* APrevRow, bool AAfterRestart);
  int32_t CalcPrevBottom(const TdxRow* APrevRow, bool AAfterRestart);
  void InitCurrentRow(bool AKeepTextAreas);
  void AssignCurrentRowLineNumber();
  void OffsetCurrentRow(int32_t AOffset);
  void SetValidSpacingAfterPrevParagraph(int32_t AValue) {
    FSpacingAfterPrevParagraph = AValue;
    FIsSpacingAfterPrevParagraphValid = true;
  }

private:
  // The level of the paragraph's list; none outside a list.
  const TdxListLevelProperties* GetCurrentListLevelProperties() const;
  // Left at the position, right-aligned ending there, or centred on it.
  int32_t CalculateNumberingListBoxLeft(int32_t AWidth) const;
  TdxTabInfo GetActualTabInfo(const TdxTabInfo& ATab) const;
  // How far the separator after a list number reaches: a space its own width, a tab to the next stop.
  int32_t CalculateSeparatorWidth(TdxNumberingListBox& ABox, int32_t APosition);
  int32_t GetNumberingListBoxSeparatorWidth(const TdxNumberingListBox& ABox);
  int32_t GetLegacyNumberingListBoxSeparatorWidth(const TdxNumberingListBox& ABox, int32_t APosition,
                                                  const TdxListLevelProperties& ALevel) const;
  TdxBox& AddBoxCore(TdxBoxInfo& ABoxInfo, const std::function<TdxReference<TdxBox>()>& ACreate);
  void PrepareCurrentRowBounds(bool ABeginFromParagraphStart);
  void EnsureSpacingAfterPrevParagraphValid();
  int32_t GetActualSpacingAfter(int32_t AParagraphIndex) const;
  int32_t CalculateSpacingBefore() const;
  void UpdateMaxAscentAndDescent(const TdxBoxInfo& ABoxInfo);
  int32_t CalcNewCurrentRowHeight(const TdxBoxInfo& ABoxInfo) const;
  bool ShouldUseMaxDescent() const;
  // A header row below the middle of the page, or a footer row below the footer offset.
  bool IsRowOutsideHeaderOrFooter(const TdxRow& ARow) const;
  void InnerSetColumnController(TdxCustomColumnController& ANewColumnController);
  int32_t LineNumberDistance(const TdxSection& ASection) const;
  int32_t ToLayoutUnits(int32_t AModelValue) const;
  int32_t ToModelUnits(int32_t ALayoutValue) const;
  // 0: the object fits; 1: formatting restarts; 2: the tables controller decides.
  int32_t CanFitFloatingObject(TdxFloatingObjectAnchorBox& AAnchorBox, const TdxBoxInfo& ABoxInfo,
                               bool ALastPageIsEmpty);
  TdxFloatingObjectSizeAndPositionController& SizeAndPositionController();
  TdxDocumentModelPosition CalculateRestartPosition(const TdxRect& AObjectBounds);
  // The text box's column: resizing boxes and others grow downwards while formatting; upright
  // boxes turned by a quarter lay their text across their height.
  TdxSize GetColumnSize(const TdxFloatingObjectBox& ABox, const TdxFloatingObjectAnchorRun& ARun, bool AFormatting) const;
  void ResizeFloatingObjectBoxToFitText(TdxFloatingObjectBox& ABox, TdxFloatingObjectAnchorRun& ARun,
                                        TdxFloatingObjectAnchorBox& AAnchorBox, int32_t AHeight);
  void CorrectFloatingObjectTextBoxVerticalPosition(TdxFloatingObjectBox& ABox, TdxFloatingObjectAnchorBox& AAnchorBox);
  bool CanFitParagraphFrame(const TdxBoxInfo& ABoxInfo, bool ALastPageIsEmpty);
  void AddParagraphFrameToLayoutCore(TdxParagraphFrameBox& ABox, const TdxBoxInfo& ABoxInfo);
  void FormatParagraphFrameTextBox(TdxParagraphFrameBox& ABox);
  TdxSize GetParagraphFrameColumnSize(const TdxParagraphFrameBox& ABox, const TdxMergedFrameProperties& AProperties) const;
  static void SetActualBoundsForEmptyHeightFrameBox(TdxParagraphFrameBox& ABox, const TdxMergedFrameProperties& AProperties,
                                                    int32_t AHeight);
  static void SetActualBoundsForEmptyWidthFrameBox(TdxParagraphFrameBox& ABox, const TdxMergedFrameProperties& AProperties,
                                                   TdxDocumentLayout& ALayout);
  // The page was cut before the box's run by an earlier restart.
  bool IsBehindPageCut(const TdxBoxInfo& ABoxInfo) const;
  // The anchor's box, made when it has none, placed at the anchor's bounds and its text laid out
  // (the anchor's bounds then fitted to the text where the box fits its text).
  TdxFloatingObjectBox& LayOutFloatingObjectBox(TdxFloatingObjectAnchorBox& AAnchorBox,
                                                TdxFloatingObjectAnchorRun& ARun);
  void EnsureFloatingObjectBoxActualBounds(TdxFloatingObjectBox& ABox, TdxFloatingObjectAnchorBox& AAnchorBox);
  // The row of the last page under APoint: the column nearest by X, then its row nearest by Y.
  TdxRow* FindRowAt(const TdxPoint& APoint) const;
  // The first paragraph from AParagraphIndex on with a visible run; the last one at the latest.
  int32_t FindVisibleParagraph(int32_t AParagraphIndex) const;

  TdxRect FSavedCurrentColumnBounds;
  TdxReference<TdxCustomColumnController> FColumnController;
  std::vector<TdxColumn*> FColumns;
  TdxReference<TdxRow> FCurrentRow;
  TdxColumn* FCurrentColumn = nullptr;
  int32_t FDefaultRowHeight = 0;
  int32_t FCurrentRowIndent = 0;
  int32_t FCurrentRowIndentAfterFloatingObject = 0;
  int32_t FParagraphLeft = 0;
  bool FSuppressHorizontalOverfull = false;
  mutable std::unique_ptr<TdxTablesController> FTablesController;
  TdxParagraph* FParagraph = nullptr;
  int32_t FInitialLineNumber = 0;
  int32_t FLineNumber = 0;
  int32_t FLineNumberStep = 1;
  TdxPieceTable* FPieceTable;
  std::unique_ptr<TdxCurrentHorizontalPositionController> FHorizontalPositionController;
  bool FSupportsColumnAndPageBreaks = true;
  int32_t FParagraphRight = 0;
  int32_t FRegularRowIndent = 0;
  int32_t FStartWordBoxIndex = 0;
  int32_t FHeightBeforeWord = 0;
  std::unique_ptr<TdxLineSpacingCalculatorBase> FLineSpacingCalculator;
  int32_t FMaxPictureHeight = 0;
  int32_t FMaxAscentAndFree = 0;
  int32_t FMaxAscentBeforeWord = 0;
  int32_t FMaxDescent = 0;
  int32_t FMaxDescentBeforeWord = 0;
  int32_t FMaxPictureHeightBeforeWord = 0;
  int32_t FRunIndexBeforeWord = -1;
  int32_t FCurrentRunIndex = -1;
  TdxRowProcessingFlags FRowProcessingFlagsBeforeWord;
  std::unique_ptr<TdxTabsController> FTabsController;
  TdxRect FCurrentParagraphNumberingListBounds;
  int32_t FSpacingAfterPrevParagraph = 0;
  bool FIsSpacingAfterPrevParagraphValid = false;
  TdxRow* FParagraphFirstRowOnPage = nullptr;
  TdxColumn* FParagraphFirstColumnOnPage = nullptr;
  bool FSuppressLineNumberingRecalculationForLastPage = false;
  bool FMatchHorizontalTableIndentsToTextEdge;
  bool FForceFormattingComplete = false;
  TdxMulticastEvent<const TdxBeginNextSectionFormattingEventArgs&> FOnBeginNextSectionFormatting;
  TdxNotifyLayoutEvent FOnTableStarted;
  TdxFloatingObjectsLayout* FFloatingObjectsLayout;
  TdxParagraphFramesLayout* FParagraphFramesLayout;
  std::unique_ptr<TdxFloatingObjectSizeAndPositionController> FFloatingObjectSizeAndPositionController;
  TdxDocumentModelPosition FRestartModelPosition = TdxDocumentModelPosition::Null();
  TdxDocumentModelPosition FLastRestartDueToFloatingObjectModelPosition = TdxDocumentModelPosition::Null();
  int32_t FFrameParagraphIndex = -1;
  // The run of the box whose room is being checked; -1 outside the check.
  int32_t FNewBoxRunIndex = -1;
  // The box the last fitting test of an anchor made, its text laid out for the anchor's bounds
  // then; placing the object right after takes it as it is. Compared, never followed.
  const TdxFloatingObjectBox* FFittedFloatingObjectBox = nullptr;
  uint64_t FLayoutPass = 0;
};
