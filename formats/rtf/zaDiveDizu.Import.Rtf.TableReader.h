#pragma once

// RTF has no table object: table content is a run of paragraphs flagged as in a
// table, closed cell by cell and row by row, with each row's geometry given by its
// "trowd" block. While the text is read the reader collects tables, rows and cells
// as paragraph index ranges with their properties; when the story is finished the
// converter builds the model's tables from them.

#include "model/zaDiveDizu.DocumentModel.TableFormatting.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

class TdxPieceTable;
class TdxRtfImporter;
class TdxRtfParagraphFormattingInfo;
class TdxTable;
class TdxTableCell;
class TdxTableRow;
class TdxDocumentModel;

class TdxRtfTableReader;
class TdxRtfTable;
class TdxRtfTableRow;

// Cell properties whose mask changes are undone on their piece table.
class TdxRtfCellPropertiesOwner : public IdxCellPropertiesOwner {
public:
  explicit TdxRtfCellPropertiesOwner(TdxPieceTable* APieceTable) : FPieceTable(APieceTable) {}
  virtual ~TdxRtfCellPropertiesOwner() = default;
  std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateCellPropertiesChangedHistoryItem(
      TdxTableCellProperties& AProperties) override;

private:
  TdxPieceTable* FPieceTable;
};

class TdxRtfTableProperties {
public:
  // Layout Fixed, style 0, no half space.
  explicit TdxRtfTableProperties(TdxPieceTable* APieceTable);

  TdxTableProperties& Properties() const { return *FProperties; }
  // The base properties, and the half space when the source has one.
  void CopyFrom(const TdxRtfTableProperties& ASource);
  // No half space and none of the properties a row would fix for its table.
  bool IsUnchanged() const;
  void SetHalfSpace(int32_t AValue) {
    FHalfSpace = AValue;
    FUseHalfSpace = true;
  }

  int32_t FTableStyleIndex = 0;
  int32_t FHalfSpace = 0;
  bool FUseHalfSpace = false;

private:
  std::unique_ptr<TdxTableProperties> FProperties;
};

class TdxRtfTableRowProperties {
public:
  // The document's default floating position anchored to the column.
  explicit TdxRtfTableRowProperties(TdxPieceTable* APieceTable);

  TdxTableRowProperties& Properties() const { return *FProperties; }
  void CopyFrom(const TdxRtfTableRowProperties& ASource);

  int32_t FLeft = 0;
  TdxTableFloatingPositionInfo FFloatingPosition;

private:
  std::unique_ptr<TdxTableRowProperties> FProperties;
};

class TdxRtfTableCellProperties {
public:
  explicit TdxRtfTableCellProperties(TdxPieceTable* APieceTable);

  TdxTableCellProperties& Properties() const { return *FProperties; }
  void CopyFrom(const TdxRtfTableCellProperties& ASource);

  int32_t FRight = 0;
  TdxMergingState FHorizontalMerging = TdxMergingState::None;

private:
  TdxRtfCellPropertiesOwner FOwner;
  std::unique_ptr<TdxTableCellProperties> FProperties;
};

using TdxRtfTableCellPropertiesCollection = std::vector<TdxRtfTableCellProperties*>;

// The grid tolerance: the nearest multiple of 120 twips, halves to the even one.
int32_t RtfSnapToGrid(int32_t AValue);

class TdxRtfTableCell {
public:
  TdxRtfTableCell(TdxRtfTableRow* ARow, TdxPieceTable* APieceTable, int32_t ARight);

  // Made on first use: the cell begun after a row's last one never takes any.
  TdxRtfTableCellProperties& Properties();
  int32_t ActualRight() const { return RtfSnapToGrid(FRight); }
  bool IsEmpty() const { return FStartParagraphIndex < 0 || FEndParagraphIndex < 0; }

  TdxRtfTableRow* FRow;
  int32_t FRight;
  int32_t FStartParagraphIndex = -1;
  int32_t FEndParagraphIndex = -1;
  int32_t FIndex = -1;

private:
  TdxPieceTable* FPieceTable;
  std::unique_ptr<TdxRtfTableCellProperties> FCellProperties;
};

class TdxRtfTableRow {
public:
  TdxRtfTableRow(TdxRtfTable* ATable, TdxPieceTable* APieceTable);

  TdxRtfTableRowProperties& Properties() { return FRowProperties; }
  int32_t ActualLeft() const { return RtfSnapToGrid(FLeft); }

  TdxRtfTable* FTable;
  std::vector<TdxRtfTableCell*> FCells;
  int32_t FLeft = 0;
  int32_t FIndex = -1;

private:
  TdxRtfTableRowProperties FRowProperties;
};

class TdxRtfTable {
public:
  TdxRtfTable(TdxPieceTable* APieceTable, TdxRtfTableCell* AParentCell);

  TdxRtfTableProperties& Properties() { return FTableProperties; }
  // 1 for a top-level table.
  int32_t NestingLevel() const;

  std::vector<TdxRtfTableRow*> FRows;
  TdxRtfTableCell* FParentCell;
  int32_t FIndent = 0;

private:
  TdxRtfTableProperties FTableProperties;
};

// A parent table suspended while a nested one is read, with the properties collected
// for its row at that moment.
struct TdxRtfTableState {
  TdxRtfTable* FTable;
  TdxRtfTableProperties* FTableProperties;
  TdxRtfTableRowProperties* FRowProperties;
  std::shared_ptr<TdxRtfTableCellPropertiesCollection> FCellPropertiesCollection;
};

class TdxRtfTableReader {
public:
  // Deeper nesting is no real document: one "\itap" with a huge number would otherwise
  // make that many tables. Deeper paragraphs read as the deepest level.
  static constexpr int32_t MaxNestingLevel = TdxTable::MaxNestingDepth;

  TdxRtfTableReader(TdxRtfImporter& AImporter, TdxPieceTable* APieceTable);
  ~TdxRtfTableReader();
  TdxRtfTableReader(const TdxRtfTableReader&) = delete;
  TdxRtfTableReader& operator=(const TdxRtfTableReader&) = delete;

  // Events of the keyword handlers.
  void OnEndParagraph();
  void OnEndCell();
  void OnEndNestedCell();
  void OnEndRow();
  void OnEndNestedRow();
  void OnStartNestedTableProperties();
  void OnTableRowDefaults();
  void OnCellxProperty(int32_t AValue);

  // The properties collected since the last "trowd", made on first use.
  TdxRtfTableProperties& GetTableProperties();
  TdxRtfTableRowProperties& GetRowProperties();
  TdxRtfTableCellProperties& GetCellProperties();
  // The border that border keywords address, or none.
  TdxBorderBase* ProcessedBorder() const { return FProcessedBorder; }
  void SetProcessedBorder(TdxBorderBase* AValue) { FProcessedBorder = AValue; }

  // Builds the model's tables from the collected ones (when the document allows
  // tables) and forgets them.
  void InsertTables();
  // Leaves any table being read: a section break ends it.
  void ResetState();

  // The tables collected so far, a parent before the tables nested in it.
  const std::vector<TdxRtfTable*>& Tables() const { return FTables; }
  // The tables nested in a cell, in order; none when it has none.
  std::vector<TdxRtfTable*>* NestedTables(TdxRtfTableCell* ACell);
  void ForgetNestedTables(TdxRtfTableCell* ACell) { FParentCellMap.erase(ACell); }
  // The story the tables belong to.
  TdxPieceTable* GetPieceTable() const { return FPieceTable; }

private:
  TdxRtfParagraphFormattingInfo& ParagraphInfo() const;
  int32_t CurrentNestingLevel() const { return FCurrentTable ? FCurrentTable->NestingLevel() : 0; }
  static int32_t BoundedLevel(int32_t ALevel);

  template <class T, class... TArgs>
  T* Make(TArgs&&... AArgs);
  TdxRtfTableCellProperties* CreateCellProperties();
  void ResetProperties();
  void RestoreProperties(const TdxRtfTableState& AState);

  // The manager state: between the first in-table paragraph or cell end and the
  // first paragraph outside any table once its row is complete.
  void EnterTableState();
  void OnEndInTableParagraph(int32_t ALevel);
  void OnEndCellCore(int32_t ALevel);
  void OnEndRowCore();
  void ValidateCurrentTable();
  bool IsCurrentRowComplete() const;
  bool IsCurrentTableComplete() const;

  // The controller of the current table, row and cell.
  void CreateCurrentTable();
  void StartNewRow();
  void StartNewCell();
  void FinishCurrentCell();
  void FinishCurrentTable();
  void ChangeTable(int32_t ALevel);
  void FinishRow();
  // Whether the current row, placed elsewhere than the rows before it, begins a floating table
  // of its own, and the table it begins then.
  bool RowBeginsAnotherFloatingTable();
  void MoveCurrentRowToANewTable();

  void CloseCellsEndingInNestedTables();
  int32_t NestedTablesEnd(TdxRtfTableCell* ACell);
  void InsertParagraphAfter(int32_t AIndex);

  TdxRtfImporter& FImporter;
  TdxPieceTable* FPieceTable;
  bool FInTable = false;
  std::vector<TdxRtfTableState> FTableStack;
  std::vector<TdxRtfTable*> FTables;
  TdxRtfTable* FCurrentTable = nullptr;
  TdxRtfTableRow* FCurrentRow = nullptr;
  TdxRtfTableCell* FCurrentCell = nullptr;
  // Owns every object of the collected model; the lists above only refer to them.
  std::vector<std::shared_ptr<void>> FTableObjectsCollection;
  TdxRtfTableProperties* FTableProperties = nullptr;
  TdxRtfTableRowProperties* FRowProperties = nullptr;
  std::shared_ptr<TdxRtfTableCellPropertiesCollection> FCellPropertiesCollection;
  TdxRtfTableCellProperties* FCellProperties = nullptr;
  bool FIsNestedTablePropertiesReading = false;
  std::map<TdxRtfTableCell*, std::vector<TdxRtfTable*>> FParentCellMap;
  TdxBorderBase* FProcessedBorder = nullptr;
};

// Sorted grid positions of a table's columns.
class TdxRtfTableGrid {
public:
  const std::vector<int32_t>& Positions() const { return FPositions; }
  std::vector<int32_t>& Positions() { return FPositions; }
  int32_t Count() const { return static_cast<int32_t>(FPositions.size()); }
  int32_t operator[](int32_t AIndex) const { return FPositions[static_cast<size_t>(AIndex)]; }
  int32_t First() const { return FPositions.empty() ? -1 : FPositions.front(); }
  int32_t Last() const { return FPositions.empty() ? -1 : FPositions.back(); }
  // The first (Left) or last (Right) index of a run of AValue; the ones' complement of
  // the insertion point when absent.
  int32_t BinarySearchLeft(int32_t AValue) const { return BinarySearch(AValue, true); }
  int32_t BinarySearchRight(int32_t AValue) const { return BinarySearch(AValue, false); }

private:
  int32_t BinarySearch(int32_t AValue, bool ALeft) const;
  std::vector<int32_t> FPositions;
};

class TdxRtfTableColumnsCalculator {
public:
  TdxRtfTableColumnsCalculator() = delete;
  // The grid of a table's cell edges; a table without rows or a row without cells is
  // an argument error.
  static TdxRtfTableGrid Calculate(const TdxRtfTable& ATable, int32_t ATableIndent);
  static std::vector<int32_t> GetRowColumns(const TdxRtfTableRow& ARow);
  static void Merge(std::vector<int32_t>& AGrid, const std::vector<int32_t>& ARowColumns);
};

// The paragraphs that merged cells took out of the story, counted by the original
// index where each removed range began, so that any original index maps to its
// current one in logarithmic time.
class TdxRtfRemovedParagraphs {
public:
  void Reset(int32_t AParagraphCount) { FTree.assign(static_cast<size_t>(AParagraphCount) + 1, 0); }
  void Remove(int32_t AOriginalStart, int32_t ACount);
  // The current index of a paragraph that was not removed.
  int32_t Current(int32_t AOriginalIndex) const;

private:
  std::vector<int32_t> FTree;
};

class TdxRtfTableConverter {
public:
  explicit TdxRtfTableConverter(TdxRtfTableReader& ATableReader) : FTableReader(ATableReader) {}
  void ConvertTables(const std::vector<TdxRtfTable*>& ARtfTables, bool AIsCopySingleCellAsText);

private:
  TdxPieceTable& GetPieceTable() const;
  bool IsSingleCell(const std::vector<TdxRtfTable*>& ARtfTables) const;
  void ConvertTable(TdxRtfTable& ARtfTable);
  void PrepareTableProperties(TdxRtfTable& ARtfTable);
  void PrepareRow(TdxRtfTableRow& ARow, const TdxRtfTableGrid& AGrid, TzaDiveDizuTableLayoutType ALayout);
  void ConvertCell(TdxRtfTableCell& ACell, TdxTableRow& ARow);
  void MergeCells(TdxRtfTableCell& ACell);
  void RemoveCell(TdxRtfTableCell& ACell);
  void DropNestedTables(TdxRtfTableCell& ACell);

  TdxRtfTableReader& FTableReader;
  std::map<TdxRtfTableCell*, TdxTableCell*> FRtfCellMap;
  std::deque<TdxRtfTable*> FTablesQueue;
  // The collected cells keep the paragraph indexes they were read with.
  TdxRtfRemovedParagraphs FRemovedParagraphs;
};

// After a story's tables are built: each table, row and cell keeps as set only what
// differs from what its table style and the document defaults give.
void RtfNormalizeTablesProperties(TdxPieceTable& APieceTable);
void RtfApplyTableProperties(TdxTableProperties& ATableProperties, const TdxMergedTableProperties& AParent);
void RtfApplyTableRowProperties(TdxTableRowProperties& ARowProperties, const TdxMergedTableRowProperties& AParent);
void RtfApplyTableCellProperties(TdxTableCellProperties& ACellProperties,
                                 const TdxMergedTableCellProperties& AParent);
// At the end of the import: every row fits the first row's columns and every vertical
// continuation lines up with exactly one cell above; otherwise "Invalid RTF file".
void RtfCheckTablesStructure(TdxDocumentModel& ADocumentModel);
