#pragma once

#include "commands/zaDiveDizu.Commands.Base.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.TableColumnWidths.h"

#include <cstdint>
#include <memory>
#include <vector>

// The table commands' common ground and the commands that select parts of a table:
// a row range, a column range, one cell; with the history items that redo such a
// selection after an insert.

class IdxInnerControl;
class TdxSelectedCellsIntervalInRow;
class TdxTable;
class TdxTableRow;
class TdxTableRowCollection;

// Whether the selection is one rectangle of cells of one table.
bool IsWholeSelectionInOneTable(const TzaDiveDizuCommand& ACommand);
// AEnabled, then the Tables capability with the read-only state, then protection of the
// selected paragraphs.
void ApplyTableCommandRestrictions(TzaDiveDizuCommand& ACommand, IdxCommandUIState* AState, bool AEnabled);
// The selection's table structure as a rectangle; none when it is not one.
const TdxSelectedCellsCollection* SelectedCellsOf(const TdxSelection& ASelection);
// The row intervals ordered from the table's top row down.
std::vector<const TdxSelectedCellsIntervalInRow*> IntervalsFromTop(const TdxSelectedCellsCollection& ACells);

// Measures table cells with the control's measurer, as the layout does.
class TdxInnerControlDocumentServerOwner final : public IdxInnerDiveDizuDocumentServerOwner {
public:
  explicit TdxInnerControlDocumentServerOwner(IdxInnerControl& AControl) : FControl(&AControl) {}
  std::unique_ptr<TdxTableWidthsCalculatorBase> CreateTableWidthsCalculator(TdxSimplePieceTable& APieceTable,
                                                                            int32_t APercentBaseWidth) override;

private:
  IdxInnerControl* FControl;
};

// The table selection commands: no caret update before the change, no remembered X,
// and the current position stays unless a command says otherwise.
class TdxTableSelectionCommandBase : public TzaDiveDizuSelectionCommand {
public:
  using TzaDiveDizuSelectionCommand::TzaDiveDizuSelectionCommand;

  bool GetTryToKeepCaretX() const override { return false; }
  bool GetTreatStartPositionAsCurrent() const override { return false; }
  bool GetExtendSelection() const override { return false; }
  TdxDocumentLayoutDetailsLevel GetUpdateCaretPositionBeforeChangeSelectionDetailsLevel() const override {
    return TdxDocumentLayoutDetailsLevel::None;
  }
  bool CanChangePosition(const TdxDocumentModelPosition&) override { return true; }
  int32_t ChangePosition(const TdxDocumentModelPosition& APos) override { return APos.LogPosition(); }

protected:
  // Grows the selection over fields it cuts.
  void ValidateBySelectValidator(TdxSelection& ASelection);
};

// Whole rows from FStartRowIndex to FEndRowIndex; backwards when the end row is above.
class TdxSelectTableRowCommand : public TdxTableSelectionCommandBase {
public:
  using TdxTableSelectionCommandBase::TdxTableSelectionCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxSelectTableRowCommand>();
  }
  bool PerformChangeSelection() override;
  void ChangeSelection(TdxSelection& ASelection) override;

  virtual void CalculateExecutionParameters();
  virtual std::shared_ptr<TdxSelectedCellsCollection> GetSelectedCells();
  virtual void GetSelectedCellsCore(TdxSelectedCellsCollection& ACollection, int32_t ARowIndex);

  TdxTableRowCollection* Rows() const { return FRows; }
  void SetRows(TdxTableRowCollection* AValue) { FRows = AValue; }
  int32_t StartRowIndex() const { return FStartRowIndex; }
  void SetStartRowIndex(int32_t AValue) { FStartRowIndex = AValue; }
  int32_t EndRowIndex() const { return FEndRowIndex; }
  void SetEndRowIndex(int32_t AValue) { FEndRowIndex = AValue; }
  bool CanCalculateExecutionParameters() const { return FCanCalculateExecutionParameters; }
  void SetCanCalculateExecutionParameters(bool AValue) { FCanCalculateExecutionParameters = AValue; }

private:
  TdxTableRowCollection* FRows = nullptr;
  int32_t FStartRowIndex = 0;
  int32_t FEndRowIndex = 0;
  bool FCanCalculateExecutionParameters = true;
};

// The grid columns from FStartColumnIndex to FEndColumnIndex down every row.
class TdxSelectTableColumnsCommand : public TdxTableSelectionCommandBase {
public:
  using TdxTableSelectionCommandBase::TdxTableSelectionCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxSelectTableColumnsCommand>();
  }
  bool PerformChangeSelection() override;
  void ChangeSelection(TdxSelection& ASelection) override;
  // A column reaches down the table: scrolling to its end would lose its top.
  void EnsureCaretVisibleVertically() override {}

  virtual void CalculateExecutionParameters();
  virtual TdxTableCell* GetStartCell() const;
  virtual TdxTableCell* GetCellByColumnIndex(TdxTableRow& ARow, int32_t AColumnIndex) const;

  TdxTableRowCollection* Rows() const { return FRows; }
  void SetRows(TdxTableRowCollection* AValue) { FRows = AValue; }
  int32_t StartColumnIndex() const { return FStartColumnIndex; }
  void SetStartColumnIndex(int32_t AValue) { FStartColumnIndex = AValue; }
  int32_t EndColumnIndex() const { return FEndColumnIndex; }
  void SetEndColumnIndex(int32_t AValue) { FEndColumnIndex = AValue; }
  bool CanCalculateExecutionParameters() const { return FCanCalculateExecutionParameters; }
  void SetCanCalculateExecutionParameters(bool AValue) { FCanCalculateExecutionParameters = AValue; }

private:
  // The end of the range: any cell covering the end column does, from the first row
  // that has one.
  TdxTableCell* GetEndCell() const;

  TdxTableRowCollection* FRows = nullptr;
  int32_t FStartColumnIndex = 0;
  int32_t FEndColumnIndex = 0;
  bool FCanCalculateExecutionParameters = true;
};

// The whole text of one cell, end mark included.
class TdxSelectTableCellCommand : public TdxTableSelectionCommandBase {
public:
  using TdxTableSelectionCommandBase::TdxTableSelectionCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxSelectTableCellCommand>();
  }
  bool GetShouldUpdateCaretY() const override { return FShouldUpdateCaretY; }
  bool PerformChangeSelection() override;
  void ChangeSelection(TdxSelection& ASelection) override;

  TdxTableCell* Cell() const { return FCell; }
  void SetCell(TdxTableCell* AValue) { FCell = AValue; }
  void SetShouldUpdateCaretY(bool AValue) { FShouldUpdateCaretY = AValue; }

private:
  // The single cell of the selection, or none for a rectangle of several.
  TdxTableCell* CalculateCell() const;

  TdxTableCell* FCell = nullptr;
  bool FShouldUpdateCaretY = false;
};

// ---- selection history ----

// Selects again what an insert selected; undo leaves the selection to the history.
class TdxSelectTableElementsHistoryItem : public TdxHistoryItem {
public:
  TdxSelectTableElementsHistoryItem(TdxPieceTable* APieceTable, IzaDiveDizuControl* AControl, int32_t ATableIndex,
                                    int32_t AStartIndex, int32_t AEndIndex);
  bool GetChangeModified() const override { return false; }

  int32_t TableIndex() const { return FTableIndex; }
  int32_t StartIndex() const { return FStartIndex; }
  int32_t EndIndex() const { return FEndIndex; }

protected:
  void UndoCore() override {}
  TdxTable& Table() const;
  IzaDiveDizuControl* Control() const { return FControl; }
  TdxSelection& Selection() const;

private:
  IzaDiveDizuControl* FControl;
  int32_t FTableIndex;
  int32_t FStartIndex;
  int32_t FEndIndex;
};

class TdxSelectTableRowHistoryItem final : public TdxSelectTableElementsHistoryItem {
public:
  using TdxSelectTableElementsHistoryItem::TdxSelectTableElementsHistoryItem;

protected:
  void RedoCore() override;
};

// Indices are grid columns.
class TdxSelectTableColumnsHistoryItem final : public TdxSelectTableElementsHistoryItem {
public:
  using TdxSelectTableElementsHistoryItem::TdxSelectTableElementsHistoryItem;

protected:
  void RedoCore() override;
};
