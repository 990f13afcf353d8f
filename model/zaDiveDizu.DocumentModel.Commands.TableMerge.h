#pragma once

// The table commands that move content between cells: merging neighbouring cells,
// shifting the cells of a column up, splitting merged cells and splitting a table in
// two. Content travels through an intermediate document model (copied there, deleted
// in place, pasted at its new place), so fields, bookmarks and nested tables go along.

#include "model/zaDiveDizu.DocumentModel.Commands.Table.h"
#include "model/zaDiveDizu.DocumentModel.Commands.TableStructure.h"
#include "model/zaDiveDizu.DocumentModel.Commands.h"

#include <cstdint>
#include <memory>

class TdxSelectedCellsCollection;

using TdxPieceTableTableCommand = TdxPieceTableCommandT<TdxPieceTableTableBaseCommand>;

// The cell with its text from its first character through its last paragraph mark.
TdxSelectionRange GetTableCellRange(const TdxTableCell& ACell);
// A new intermediate model of the story's kind holding a copy of the range; tables
// nested at ATableCopyLevel or deeper are copied as tables (-1: every table).
std::unique_ptr<TdxDocumentModel> CopyToIntermediateModel(TdxPieceTable& APieceTable, const TdxSelectionRange& ARange,
                                                          int32_t ATableCopyLevel);

// Moves the content of a neighbour cell N into FCell: N's properties are updated, its
// content copied, deleted and pasted before FCell's last mark; an empty paragraph
// either cell had is dropped. One undo step.
class TdxPieceTableMergeTableCellsCommandBase : public TdxPieceTableTableCommand {
public:
  TdxPieceTableMergeTableCellsCommandBase(TdxPieceTable* APieceTable, TdxTableCell& ACell)
      : TdxPieceTableCommandT(APieceTable), FCell(&ACell) {}
  ~TdxPieceTableMergeTableCellsCommandBase() override;

  bool FSuppressNormalizeTableRows = false;

protected:
  void ExecuteCore() override;
  virtual TdxTableCell& CalculateNextCell() = 0;
  virtual void UpdateProperties(TdxTableCell& ANextCell) = 0;
  virtual TdxSelectionRange CalculateSelectionRange(const TdxTableCell& ANextCell) const {
    return GetTableCellRange(ANextCell);
  }
  // One paragraph holding only its mark.
  virtual bool IsEmptyCell(const TdxTableCell& ACell) const;
  virtual void CopyToCopyPieceTable(const TdxSelectionRange& ARange);
  virtual void DeleteTableCellWithContent(TdxTableCell& ANextCell, const TdxSelectionRange& ARange);
  virtual void CopyToPieceTable();
  virtual void FixParagraphsInPatternCell(bool APatternCellEmpty, bool ANextCellEmpty);
  // Deletes the mark of the empty paragraph at the position, even a cell's last one.
  void DeleteEmptyParagraph(int32_t ALogPosition);

  TdxTableCell* FCell;
  bool FNeedDeleteNextTableCell = false;
  std::unique_ptr<TdxDocumentModel> FCopyDocumentModel;
};

// The next cell of the row joins FCell: spans and preferred widths add up.
class TdxPieceTableMergeTwoTableCellsHorizontallyCommand : public TdxPieceTableMergeTableCellsCommandBase {
public:
  using TdxPieceTableMergeTableCellsCommandBase::TdxPieceTableMergeTableCellsCommandBase;

protected:
  TdxTableCell& CalculateNextCell() override;
  void UpdateProperties(TdxTableCell& ANextCell) override;
  void DeleteTableCellWithContent(TdxTableCell& ANextCell, const TdxSelectionRange& ARange) override;
};

// The cell below FCell continues FCell's merge and is emptied into it.
class TdxPieceTableMergeTwoTableCellsVerticallyCommand : public TdxPieceTableMergeTableCellsCommandBase {
public:
  using TdxPieceTableMergeTableCellsCommandBase::TdxPieceTableMergeTableCellsCommandBase;

protected:
  TdxTableCell& CalculateNextCell() override;
  void UpdateProperties(TdxTableCell& ANextCell) override;
};

// FCell's content gives way to that of the cell below; in the last row it is only emptied.
class TdxPieceTableDeleteOneTableCellWithShiftToTheUpCommand : public TdxPieceTableMergeTwoTableCellsVerticallyCommand {
public:
  TdxPieceTableDeleteOneTableCellWithShiftToTheUpCommand(TdxPieceTable* APieceTable, TdxTableCell& ACell)
      : TdxPieceTableMergeTwoTableCellsVerticallyCommand(APieceTable, ACell), FRange(GetTableCellRange(ACell)) {}

protected:
  void ExecuteCore() override;
  void UpdateProperties(TdxTableCell&) override {}
  void FixParagraphsInPatternCell(bool APatternCellEmpty, bool ANextCellEmpty) override;
  void DeleteContentInCell();

private:
  // FCell's content before the step.
  TdxSelectionRange FRange;
};

// FCell's content gives way to that of the cell above, whose borders, shading and
// vertical alignment it takes.
class TdxPieceTableInsertTableCellWithShiftToTheDownCoreCommand : public TdxPieceTableMergeTableCellsCommandBase {
public:
  using TdxPieceTableMergeTableCellsCommandBase::TdxPieceTableMergeTableCellsCommandBase;

protected:
  TdxTableCell& CalculateNextCell() override;
  void UpdateProperties(TdxTableCell& ANextCell) override;
  void DeleteTableCellWithContent(TdxTableCell& ANextCell, const TdxSelectionRange& ARange) override;
  void FixParagraphsInPatternCell(bool APatternCellEmpty, bool ANextCellEmpty) override;
};

// The cells of FCell's row over FCount grid columns from FCell become FCell.
class TdxPieceTableMergeTableCellsHorizontallyCommand : public TdxPieceTableTableCommand {
public:
  TdxPieceTableMergeTableCellsHorizontallyCommand(TdxPieceTable* APieceTable, TdxTableCell& ACell, int32_t ACount)
      : TdxPieceTableCommandT(APieceTable), FCell(&ACell), FCount(ACount) {}

  // The index of the last cell the columns reach, at most the row's last cell.
  static int32_t CalculateCellIndex(const TdxTableRow& ARow, int32_t AStartIndex, int32_t ACount);

protected:
  void ExecuteCore() override;

private:
  TdxTableCell* FCell;
  int32_t FCount;
};

// FCell and the cells below it over FCount rows become one merge; rows left with only
// continuing cells go.
class TdxPieceTableMergeTableCellsVerticallyCommand : public TdxPieceTableTableCommand {
public:
  TdxPieceTableMergeTableCellsVerticallyCommand(TdxPieceTable* APieceTable, TdxTableCell& ACell, int32_t ACount)
      : TdxPieceTableCommandT(APieceTable), FCell(&ACell), FCount(ACount) {}

protected:
  void ExecuteCore() override;

private:
  TdxTableCell* FCell;
  int32_t FCount;
};

// Every cell below the cell in its column moves up by one; the last row's one is emptied.
class TdxPieceTableDeleteTableCellWithShiftToTheUpCoreCommand : public TdxPieceTableTableCommand {
public:
  TdxPieceTableDeleteTableCellWithShiftToTheUpCoreCommand(TdxPieceTable* APieceTable, TdxTableCell& ACell)
      : TdxPieceTableCommandT(APieceTable), FCell(&ACell) {}

protected:
  void ExecuteCore() override;

private:
  TdxTableCell* FCell;
};

// The selected cells, bottom row first and right to left, each with shift up.
class TdxPieceTableDeleteTableCellsWithShiftToTheUpCommand : public TdxPieceTableTableCommand {
public:
  TdxPieceTableDeleteTableCellsWithShiftToTheUpCommand(TdxPieceTable* APieceTable,
                                                       const TdxSelectedCellsCollection& ASelectedCells)
      : TdxPieceTableCommandT(APieceTable), FSelectedCells(&ASelectedCells) {}

protected:
  void ExecuteCore() override;

private:
  const TdxSelectedCellsCollection* FSelectedCells;
};

// Row 0: a paragraph with default formatting before the table. A later row: the rows
// from there on become a new table after a new empty paragraph.
class TdxPieceTableSplitTableCommand : public TdxPieceTableTableCommand {
public:
  TdxPieceTableSplitTableCommand(TdxPieceTable* APieceTable, int32_t ATableIndex, int32_t ARowIndex,
                                 bool AForceVisible)
      : TdxPieceTableCommandT(APieceTable), FTableIndex(ATableIndex), FRowIndex(ARowIndex),
        FForceVisible(AForceVisible) {}
  ~TdxPieceTableSplitTableCommand() override;

protected:
  void ExecuteCore() override;
  void InsertParagraphBeforeTable(TdxTable& ATable);
  TdxSelectionRange CalculateSelectionRange(const TdxTable& ATable) const;
  void CopyToCopyPieceTable(const TdxSelectionRange& ARange);
  void DeleteContent(TdxTable& ATable, const TdxSelectionRange& ARange);
  void CopyToPieceTable(const TdxTable& ATable);
  // A new paragraph at the position; the paragraph found there then has the default
  // paragraph style and no formatting of its own, nor has its first run.
  void InsertParagraphWithDefaultProperties(int32_t ALogPosition);

private:
  std::unique_ptr<TdxDocumentModel> FCopyDocumentModel;
  int32_t FTableIndex;
  int32_t FRowIndex;
  bool FForceVisible;
};

// Every cell of the pattern's column from its row down takes the content of the cell
// above; the pattern cell is emptied. A row is appended first when the bottom cell
// holds content, so none is lost.
class TdxPieceTableInsertTableCellWithShiftToTheDownCommand
    : public TdxPieceTableCommandT<TdxPieceTableTableDocumentServerOwnerCommand> {
public:
  TdxPieceTableInsertTableCellWithShiftToTheDownCommand(TdxPieceTable* APieceTable,
                                                        IdxInnerDiveDizuDocumentServerOwner& AServer,
                                                        TdxTableCell& APatternCell, bool AForceVisible)
      : TdxPieceTableCommandT(APieceTable, AServer), FPatternCell(&APatternCell), FForceVisible(AForceVisible) {}

protected:
  void ExecuteCore() override;
  // ACount cells after ACell, each of the given preferred width.
  void InsertTableCells(TdxTableCell& ACell, int32_t ACount, const TdxPreferredWidth& AWidth);
  void DeleteContentInPatternCell();

private:
  // The last row's cell at the pattern's index holds more than its mark.
  bool BottomCellHasContent(const TdxTable& ATable) const;

  TdxTableCell* FPatternCell;
  bool FForceVisible;
};

// The pattern cell and the cells continuing its merge, each split into APartsCount
// cells whose preferred widths add up to the old one.
class TdxPieceTableSplitTableCellsHorizontally : public TdxPieceTableCommandT<TdxPieceTableTableDocumentServerOwnerCommand> {
public:
  TdxPieceTableSplitTableCellsHorizontally(TdxPieceTable* APieceTable, IdxInnerDiveDizuDocumentServerOwner& AServer,
                                           TdxTableCell& APatternCell, int32_t APartsCount, bool AForceVisible)
      : TdxPieceTableCommandT(APieceTable, AServer), FPatternCell(&APatternCell), FPartsCount(APartsCount),
        FForceVisible(AForceVisible) {}

protected:
  void ExecuteCore() override;
  // The first parts get one more unit each until the parts add up to AWidth.
  void NormalizeTableCellsWidth(int32_t AWidth);

private:
  TdxTableCell* FPatternCell;
  int32_t FPartsCount;
  bool FForceVisible;
};

// A cell split into APartsCount rows: a merge group falls into equal parts; a cell
// outside a merge gets new rows below it, over which its row's other cells are merged.
class TdxPieceTableSplitTableCellsVertically : public TdxPieceTableTableCommand {
public:
  TdxPieceTableSplitTableCellsVertically(TdxPieceTable* APieceTable, TdxTableCell& APatternCell, int32_t APartsCount,
                                         int32_t AColumnsCount, bool AForceVisible)
      : TdxPieceTableCommandT(APieceTable), FPatternCell(&APatternCell), FPartsCount(APartsCount),
        FColumnsCount(AColumnsCount), FForceVisible(AForceVisible) {}

protected:
  void ExecuteCore() override;
  void InsertRows(TdxTableRow& APatternRow);
  void SplitMergedCellsVertically();
  int32_t GetSelectedCellsEndIndex() const { return FPatternCell->GetIndexInRow() + FColumnsCount - 1; }
  void SplitMergedCellsVerticallyCore(TdxTableCell& ACell);

private:
  TdxTableCell* FPatternCell;
  int32_t FPartsCount;
  int32_t FColumnsCount;
  bool FForceVisible;
};
