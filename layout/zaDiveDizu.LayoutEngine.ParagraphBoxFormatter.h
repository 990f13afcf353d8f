#pragma once

// The second pass of paragraph formatting: the boxes the character pass left in a
// paragraph are placed row by row into the current column through the rows
// controller; each FormatNextRow call fills one row, or asks for a restart.

#include "layout/zaDiveDizu.LayoutEngine.ParagraphIterators.h"
#include "layout/zaDiveDizu.LayoutEngine.RowStates.h"
#include "layout/zaDiveDizu.LayoutEngine.SyllableIterator.h"

#include <array>
#include <climits>
#include <cstdint>
#include <memory>

class IdxHyphenationService;
class TdxBoxMeasurer;
class TdxColumn;
class TdxMergedFrameProperties;
class TdxPage;
class TdxRowsController;
class TdxSimpleParagraph;
class TdxSimplePieceTable;

class TdxParagraphBoxFormatter {
public:
  // "rowsController" names the argument exception for a missing rows controller.
  TdxParagraphBoxFormatter(TdxSimplePieceTable& APieceTable, TdxRowsController* ARowsController,
                           TdxBoxMeasurer& AMeasurer);
  ~TdxParagraphBoxFormatter();
  TdxParagraphBoxFormatter(const TdxParagraphBoxFormatter&) = delete;
  TdxParagraphBoxFormatter& operator=(const TdxParagraphBoxFormatter&) = delete;

  void BeginParagraphFormatting(std::unique_ptr<TdxParagraphBoxIterator> AIterator, bool ABeginFromParagraphStart,
                                bool AParagraphFrameStarted);
  TdxFormattingProcessResult FormatNextRow();
  void EndParagraphFormatting();

  void ChangeState(TdxParagraphBoxFormatterState AStateType);
  void ChangeStateContinueFromParagraph(int32_t AParagraphIndex);
  TdxBoxFormatterStateBase& State() const { return *FState; }
  TdxParagraphBoxFormatterState StateType() const { return FState->GetType(); }
  TdxParagraphBoxIterator* Iterator() const { return FIterator.get(); }
  void SetIterator(std::unique_ptr<TdxParagraphBoxIterator> AIterator);
  TdxParagraphBoxIterator& GetActiveIterator() const { return FState->GetIterator(); }
  TdxRowsController& RowsController() const { return *FRowsController; }
  TdxBoxMeasurer& Measurer() const { return *FMeasurer; }
  void SetMeasurer(TdxBoxMeasurer& AMeasurer) { FMeasurer = &AMeasurer; }
  TdxSimplePieceTable& PieceTable() const { return *FPieceTable; }
  TdxSimpleParagraph& Paragraph() const { return FIterator->Paragraph(); }

  // Position bookkeeping.
  void StartNewRow();
  void StartNewWord();
  void StartNewTab();
  void ResetLastTabPosition() { FLastTabStartPos = InvalidPosition(); }
  void RollbackToStartOfWord();
  void RollbackToLastTab();
  bool RollbackToStartOfRow(TdxCanFitCurrentRowToColumnResult ACanFit);
  bool RollbackToStartOfRowCore(TdxCanFitCurrentRowToColumnResult ACanFit, TdxParagraphBoxFormatterState ANextState);
  bool RollbackToParagraphStart(const TdxFormatterPosition& APos, int32_t AInitialRowCount);
  // Moves the paragraphs kept with the current one to the next column when its row does not fit.
  bool TryMoveKeptParagraphsToNextColumn(TdxCanFitCurrentRowToColumnResult ACanFit, bool AAtParagraphStart,
                                         bool& AResult);
  void RollbackToPositionAndClearLastRow(const TdxFormatterPosition& APos);
  const TdxFormatterPosition& WordStartPos() const { return FWordStartPos; }
  const TdxFormatterPosition& RowStartPos() const { return FRowStartPos; }
  const TdxFormatterPosition& ParagraphStartPos() const { return FParagraphStartPos; }
  int32_t ParagraphStartRowCount() const { return FParagraphStartRowCount; }

  // Floating objects placed on the current row and not yet followed by an accepted box.
  void StartFloatingObjects();
  void ApproveFloatingObjects() { FHasUnapprovedFloatingObjects = false; }
  void RollbackUnapprovedFloatingObjects();

  // Hyphenation.
  bool SuppressHyphenation() const { return FSuppressHyphenation; }
  TdxSyllableBoxIterator* SyllableIterator() const { return FSyllableIterator.get(); }
  void UpdateSyllableIterator();
  void ClearSyllableIterator();
  // The text of a page number or page count for the page being laid out.
  void CalculateLayoutDependentText(TdxLayoutDependentTextBox& ABox);

  bool ShouldPageBreakBeforeParagraph(TdxSimpleParagraph& AParagraph) const;
  bool CanBreakPageBefore(TdxSimpleParagraph& AParagraph) const;
  std::unique_ptr<TdxMergedFrameProperties> GetActualParagraphFrameProperties(TdxSimpleParagraph& AParagraph) const;
  bool HasActualParagraphFrameProperties(TdxSimpleParagraph& AParagraph) const {
    return GetActualParagraphFrameProperties(AParagraph) != nullptr;
  }

  bool GetForceFormattingComplete() const { return FForceFormattingComplete; }
  void SetForceFormattingComplete(bool AValue) { FForceFormattingComplete = AValue; }
  int32_t MaxHeight() const { return FMaxHeight; }
  void SetMaxHeight(int32_t AValue) { FMaxHeight = AValue; }
  TdxPage* PageNumberSource() const { return FPageNumberSource; }
  void SetPageNumberSource(TdxPage* AValue) { FPageNumberSource = AValue; }
  bool HasDeferredNumberingListBox() const { return FHasDeferredNumberingListBox; }
  void SetHasDeferredNumberingListBox(bool AValue) { FHasDeferredNumberingListBox = AValue; }

  static TdxFormatterPosition InvalidPosition() { return {INT_MAX, INT_MAX, 0}; }

private:
  void BeginParagraph(bool ABeginFromParagraphStart, bool AParagraphFrameStarted);
  void UpdateKeptParagraphs(bool ABeginFromParagraphStart);
  bool StartedInCurrentColumn() const;
  bool ClearRowsAndMoveToNextColumn(const TdxFormatterPosition& APos, int32_t AInitialRowCount);
  TdxParagraphBoxFormatterState GetInitialStateType(bool ABeginFromParagraphStart) const;
  void CreateStates();
  // The side action a state value performs when it is entered.
  void PerformSideAction(TdxParagraphBoxFormatterState AStateType);
  TdxFormatterPosition CurrentPosition() const { return GetPositionIterator().GetCurrentPosition(); }
  TdxParagraphBoxIterator& GetPositionIterator() const;

  std::unique_ptr<TdxSyllableBoxIterator> FPreviousSyllableIterator;
  std::unique_ptr<TdxSyllableBoxIterator> FSyllableIterator;
  TdxFormatterPosition FParagraphStartPos;
  TdxFormatterPosition FLastRestartDueToFloatingObjectParagraphStartPos;
  TdxRowsController* FRowsController;
  TdxFormatterPosition FWordStartPos;
  TdxFormatterPosition FRowStartPos;
  bool FSuppressHyphenation = true;
  int32_t FMaxHeight = INT_MAX;
  bool FForceFormattingComplete = false;
  TdxPage* FPageNumberSource = nullptr;
  std::array<std::unique_ptr<TdxBoxFormatterStateBase>, TdxParagraphBoxFormatterStateCount> FStates;
  TdxBoxFormatterStateBase* FState = nullptr;
  bool FHasDeferredNumberingListBox = false;
  IdxHyphenationService* FHyphenationService = nullptr;
  int32_t FParagraphStartRowCount = 0;
  // The paragraphs of the current column that each keep with the next one, up to the current
  // paragraph: the first of them, the number of rows before it and its column.
  struct TKeptParagraphs {
    int32_t First = -1;
    int32_t Last = -1;
    int32_t RowCount = 0;
    const TdxColumn* Column = nullptr;
  };
  TKeptParagraphs FKeptParagraphs;
  TdxFormatterPosition FLastTabStartPos = InvalidPosition();
  TdxFormatterPosition FUnapprovedFloatingObjectsStartPos;
  bool FHasUnapprovedFloatingObjects = false;
  int32_t FContinueFromParagraphIndex = 0;
  TdxSimplePieceTable* FPieceTable;
  TdxBoxMeasurer* FMeasurer;
  std::unique_ptr<TdxParagraphBoxIterator> FIterator;
};
