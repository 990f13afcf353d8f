#pragma once

// The tables of a story: a table owns its rows, a row its cells, and every cell
// covers an inclusive range of the story's paragraphs. A table nested in a cell lies
// inside that cell's range and records the cell as its parent. Also the story's table
// collection, the grid records cached on a table and the grid interval iterator.

#include "foundation/zaDiveDizu.Utils.Types.h"
#include "foundation/zaDiveDizu.Utils.WidthsInfo.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"
#include "model/zaDiveDizu.DocumentModel.TableFormatting.h"
#include "model/zaDiveDizu.DocumentModel.Tables.Core.h"
#include "platform/Platform.MulticastEvent.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TdxTable;
class TdxTableRow;
class TdxTableCell;
class TdxTableCollection;
class TdxTableCellsManager;
class IdxTableStylesContainer;
class TdxTableCellNode;
class TdxTableCellStyle;
class TdxTableStyle;

enum class TdxConditionalRowType : uint8_t { Unknown = 0, FirstRow = 1, LastRow = 2, EvenRowBand = 3, OddRowBand = 4,
                                             Normal = 5 };
enum class TdxConditionalColumnType : uint8_t { Unknown = 0, FirstColumn = 1, LastColumn = 2, EvenColumnBand = 3,
                                                OddColumnBand = 4, Normal = 5 };

// The change actions of a table change type, masked with 0x7F: 0 none, 1 and 2 a
// relayout; any other type is the internal error.
class TdxTableChangeActionCalculator {
public:
  static TdxDocumentModelChangeActions CalculateChangeActions(int32_t AType);
};

// The tables side of a story: its collection, the index from paragraphs to cells and
// the story's undoable table operations. Each operation checks its arguments first
// (the argument error naming the argument, nothing changed) and is one undo step
// unless an enclosing update makes it part of a larger one.
class TdxTablesStory : public IdxTablesHolder {
public:
  virtual TdxTableCollection& GetTables() const = 0;
  virtual TdxTableCellsManager& GetTableCellsManager() const = 0;
  virtual TdxSimplePieceTable& TablesPieceTable() = 0;
  TdxCustomTable* GetTableCore(int32_t AIndex) const override;
  TdxCustomTableCell* GetParagraphCellCore(int32_t AParagraphIndex) const override;

  // ARowCount x ACellCount paragraphs from AFirstParagraphIndex become the cells, row by row.
  TdxTable* ConvertParagraphsToTable(int32_t AFirstParagraphIndex, int32_t ARowCount, int32_t ACellCount);
  // AParagraphCount paragraphs from AParagraphIndex become new cells at the row's end.
  void ConvertParagraphsIntoTableRow(TdxTableRow& ARow, int32_t AParagraphIndex, int32_t AParagraphCount);
  void ChangeCellStartParagraphIndex(TdxTableCell& ACell, int32_t AIndex);
  void ChangeCellEndParagraphIndex(TdxTableCell& ACell, int32_t AIndex);
  // An empty table nested in the cell (none: at the top level), appended.
  TdxTable* CreateTableCore(TdxTableCell* ASourceCell);
  TdxTableRow* CreateTableRowCore(TdxTable& ATable, int32_t ARowIndex);
  // Appended.
  TdxTableRow* CreateTableRowCore(TdxTable& ATable);
  TdxTableCell* CreateTableCellCore(TdxTableRow& ARow, int32_t AInsertedIndex, int32_t AStart, int32_t AEnd);
  // Appended.
  TdxTableCell* CreateTableCellCore(TdxTableRow& ARow, int32_t AStart, int32_t AEnd);

  // The row goes to the end of the target table.
  void MoveTableRowToOtherTable(TdxTable& ATargetTable, TdxTableRow& ARow);
  // Out of the collection only; its cells stay in the cell index.
  void DeleteTableFromTableCollection(TdxTable& ADeletedTable);
  // The table's structure goes; its paragraphs stay.
  void DeleteTableCore(TdxTable& ADeletedTable);
  // The cell leaves its row; its paragraphs stay.
  void DeleteEmptyTableCellCore(int32_t ATableIndex, int32_t ARowIndex, int32_t ACellIndex);
  // The tables nested in the cell, then the cell.
  void DeleteTableCellWithNestedTables(int32_t ATableIndex, int32_t ARowIndex, int32_t ACellIndex);
  // The row's cells, last first, with the tables nested in them, then the row; a
  // vertical merge through the row is mended. The paragraphs stay.
  void DeleteEmptyTableRowCore(int32_t ATableIndex, int32_t ARowIndex);
  // The tables that the runs cover wholly, inner ones first. ADocumentLastParagraphSelected:
  // the range reaches past the story's last paragraph mark.
  void DeleteSelectedTables(const TdxRunInfo& ARunInfo, bool ADocumentLastParagraphSelected);
  bool ShouldDeleteTable(const TdxTable& ATable, const TdxRunInfo& ARunInfo,
                         bool ADocumentLastParagraphSelected) const;
  // The bottom table's rows go to the end of the top one, on one merged grid; nothing
  // when both are the same table.
  void JoinTables(TdxTable& ATopTable, TdxTable& ABottomTable);
  // Joined with the table right above it at the same nesting level, if there is one;
  // answers the table that holds the rows now.
  TdxTable& JoinTableWithPrevious(TdxTable& ATable);
  // Direct table and cell formatting is dropped in favour of the style; the preferred
  // widths and the table look stay.
  void ResetTableAllUse(TdxTable& ATable);
  // Each table drops its direct formatting and takes the style, as one undo step.
  void ApplyTableStyleCore(const std::vector<TdxTable*>& ATables, int32_t AStyleIndex);

protected:
  ~TdxTablesStory() = default;

private:
  void CheckParagraphIndex(int32_t AIndex, const char16_t* AName);
  TdxTable& CheckedTable(int32_t ATableIndex) const;
  TdxTableRow& CheckedRow(int32_t ATableIndex, int32_t ARowIndex) const;
  void CheckCellIndex(int32_t ATableIndex, int32_t ARowIndex, int32_t ACellIndex) const;
  void DeleteTablesByNestedLevel(const TdxTableCellNode& ANode, const TdxRunInfo& ARunInfo,
                                 bool ADocumentLastParagraphSelected);
  template <class TItem, class... TArgs>
  void AddAndExecute(TArgs&&... AArgs);
};

// The tables side of a story; a story without tables is an internal error.
TdxTablesStory& TablesStoryOf(const TdxCustomPieceTable& APieceTable);

// ---- grid records ----

struct TdxTableGridInterval {
  int32_t FColSpan = 0;
  TdxTableGridIntervalType FIntervalType = TdxTableGridIntervalType::NotSet;
  // Fiftieths of a percent when percent based, layout units otherwise.
  int32_t FWidth = 0;
  bool operator==(const TdxTableGridInterval&) const = default;
};
using TdxTableGridIntervalList = std::vector<TdxTableGridInterval>;

struct TdxTableGridColumn {
  int32_t FWidth = 0;
  int32_t FMinWidth = 0;
  int32_t FMaxWidth = 0;
  int32_t FPreferredWidth = 0;
  int32_t FTotalHorizontalMargins = 0;
  bool FPercentBased = false;
};

class TdxTableGrid {
public:
  TdxTableGrid() = default;
  // One column per interval, as wide as the interval.
  explicit TdxTableGrid(const TdxTableGridIntervalList& AIntervals);
  std::vector<TdxTableGridColumn>& Columns() { return FColumnsCollection; }
  const std::vector<TdxTableGridColumn>& Columns() const { return FColumnsCollection; }

private:
  std::vector<TdxTableGridColumn> FColumnsCollection;
};

// A grid with the parameters it was made for.
class TdxTableLayoutInfo {
public:
  TdxTableLayoutInfo(std::unique_ptr<TdxTableGrid> ATableGrid, int32_t AMaxTableWidth,
                     bool AAllowTablesToExtendIntoMargins, bool ASimpleView, int32_t APercentBaseWidth)
      : FTableGrid(std::move(ATableGrid)), FMaxTableWidth(AMaxTableWidth),
        FAllowTablesToExtendIntoMargins(AAllowTablesToExtendIntoMargins), FSimpleView(ASimpleView),
        FPercentBaseWidth(APercentBaseWidth) {}
  TdxTableGrid& TableGrid() const { return *FTableGrid; }
  bool CanUseTableGrid(int32_t AMaxTableWidth, bool AAllowTablesToExtendIntoMargins, int32_t APercentBaseWidth,
                       bool ASimpleView) const {
    return FMaxTableWidth == AMaxTableWidth && FAllowTablesToExtendIntoMargins == AAllowTablesToExtendIntoMargins &&
           FPercentBaseWidth == APercentBaseWidth && FSimpleView == ASimpleView;
  }

private:
  std::unique_ptr<TdxTableGrid> FTableGrid;
  int32_t FMaxTableWidth;
  bool FAllowTablesToExtendIntoMargins;
  bool FSimpleView;
  int32_t FPercentBaseWidth;
};

// Walks a row's intervals while another row's intervals are laid over them.
class TdxTableGridIntervalIterator {
public:
  TdxTableGridIntervalIterator(TdxTableGridIntervalList AIntervals, int32_t APercentBaseWidth);
  void Reset();
  bool MoveNextInterval();
  bool GetEndOfIntervals() const { return !FCurrentInterval.has_value(); }
  const std::optional<TdxTableGridInterval>& CurrentInterval() const { return FCurrentInterval; }
  // Consumes AInterval from the current interval: the next one when the spans are
  // equal (its result), otherwise what is left of the current one (true).
  bool Advance(const TdxTableGridInterval& AInterval);
  static TdxTableGridInterval SubstructIntervals(const TdxTableGridInterval& AInterval1,
                                                 const TdxTableGridInterval& AInterval2, int32_t APercentBaseWidth1,
                                                 int32_t APercentBaseWidth2);

private:
  int32_t FPercentBaseWidth;
  TdxTableGridIntervalList FIntervals;
  int32_t FCurrentIntervalIndex = -1;
  std::optional<TdxTableGridInterval> FCurrentInterval;
};

// ---- cells, rows, tables ----

struct TdxTableCellLayoutProperties {
  int32_t FColumnSpan = 1;
  TdxWidthsContentInfo FContainerWidthsInfo;
  TdxWidthsContentInfo FContentWidthsInfo;
};

struct TdxTableRowLayoutProperties {
  int32_t FGridBefore = 0;
  int32_t FGridAfter = 0;
};

// Where a row or cell stands in the collection that holds it, kept by the collection:
// rows of thousands of cells ask each cell's index many times.
class TdxTableCollectionItem {
  template <class, class>
  friend class TdxTableItemCollectionCore;
  int32_t FCollectionIndex = -1;
};

class TdxTableCell final : public TdxCustomTableCell, public IdxCellPropertiesOwner, public TdxTableCollectionItem {
public:
  explicit TdxTableCell(TdxTableRow* ARow);
  ~TdxTableCell() override;

  // TdxCustomTableCell
  bool IsContinueVerticalMerging() const override { return GetVerticalMerging() == TdxMergingState::Continue; }
  int32_t GetEndParagraphIndexCore() const override { return FEndParagraphIndex; }
  int32_t GetIndexCore() const override;
  TdxCustomTableRow* GetRowCore() const override;
  TdxCustomTable* GetTableCore() const override;

  // IdxCellPropertiesOwner: the undo item finds the cell again by its first paragraph
  // and its table's nesting level.
  std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateCellPropertiesChangedHistoryItem(
      TdxTableCellProperties& AProperties) override;

  TdxTableRow* Row() const { return FRow; }
  void SetRow(TdxTableRow* AValue) { FRow = AValue; }
  TdxTable* GetTable() const;
  TdxSimplePieceTable* GetPieceTable() const;
  TdxCustomDocumentModel* GetDocumentModel() const { return GetPieceTable()->DocumentModel(); }
  TdxTableCellProperties& Properties() const { return *FProperties; }
  TdxTableCellLayoutProperties& LayoutProperties() { return FLayoutProperties; }

  int32_t StartParagraphIndex() const { return FStartParagraphIndex; }
  int32_t EndParagraphIndex() const { return FEndParagraphIndex; }
  void SetStartParagraphIndex(int32_t AValue) { FStartParagraphIndex = AValue; }
  void SetEndParagraphIndex(int32_t AValue) { FEndParagraphIndex = AValue; }
  bool ContainsParagraph(int32_t AParagraphIndex) const {
    return FStartParagraphIndex <= AParagraphIndex && AParagraphIndex <= FEndParagraphIndex;
  }
  // The cell's range lies within this cell's range.
  bool IsNestedCell(const TdxTableCell& ACell) const {
    return ACell.FStartParagraphIndex >= FStartParagraphIndex && ACell.FEndParagraphIndex <= FEndParagraphIndex;
  }

  int32_t StyleIndex() const { return FStyleIndex; }
  // Negative raises naming "TableStyleIndex"; a change is one undo item.
  void SetStyleIndex(int32_t AValue);
  // The undo item's step: the cell's paragraphs and every row's conditional types are
  // reset and the cell's runs relaid out.
  void SetTableCellStyleIndexCore(int32_t AValue);

  TdxConditionalColumnType ConditionalType() const { return FConditionalType; }
  void SetConditionalType(TdxConditionalColumnType AValue) { FConditionalType = AValue; }
  void ResetConditionalType() { FConditionalType = TdxConditionalColumnType::Unknown; }

  // Navigation.
  int32_t GetIndexInRow() const { return GetIndexCore(); }
  int32_t GetRowIndex() const;
  bool GetIsFirstCellInRow() const;
  bool GetIsLastCellInRow() const;
  bool GetIsFirstRow() const;
  bool GetIsLastRow() const;
  bool GetIsFirstCellInTable() const { return GetIsFirstRow() && GetIsFirstCellInRow(); }
  bool GetIsLastCellInTable() const { return GetIsLastRow() && GetIsLastCellInRow(); }
  TdxTableCell* GetNextCellInRow() const;
  TdxTableCell* GetNext() const;
  TdxTableCell* GetPrevious() const;
  // The first grid column of the cell, counting the row's grid before.
  int32_t GetStartColumnIndexConsiderRowGrid() const;
  int32_t GetEndColumnIndexConsiderRowGrid() const {
    return GetEndColumnIndexConsiderRowGrid(GetStartColumnIndexConsiderRowGrid());
  }
  int32_t GetEndColumnIndexConsiderRowGrid(int32_t AStartColumnIndex) const {
    return AStartColumnIndex + GetColumnSpan() - 1;
  }

  // The source's properties and style, the style copied into this document when the
  // source lies in another one.
  void CopyProperties(const TdxTableCell& ASource);

  // The cell's own properties, not resolved through styles.
  int32_t GetColumnSpan() const { return FProperties->GetColumnSpan(); }
  void SetColumnSpan(int32_t AValue) { FProperties->SetColumnSpan(AValue); }
  TdxMergingState GetVerticalMerging() const { return FProperties->GetVerticalMerging(); }
  void SetVerticalMerging(TdxMergingState AValue) { FProperties->SetVerticalMerging(AValue); }

  // ---- resolved values (…Tables.Resolution.cpp) ----
  // The first source that sets AMask: own properties, the cell style chain, the table
  // style for the cell's row and column types, the document's defaults.
  TdxTableCellProperties& GetTableCellPropertiesSource(int32_t AMask) const;
  TdxPreferredWidth& GetPreferredWidth() const;
  bool GetHideCellMark() const;
  bool GetNoWrap() const;
  bool GetFitText() const;
  TdxTextDirection GetTextDirection() const;
  TdxVerticalAlignment GetVerticalAlignment() const;
  TzaDiveDizuConditionalTableStyleFormattingTypes GetCellConditionalFormatting() const;
  TdxAlphaColor GetBackgroundColor() const;
  TdxAlphaColor GetForegroundColor() const;
  TdxShadingPattern GetShading() const;
  TdxMarginUnitBase& GetActualLeftMargin() const;
  TdxMarginUnitBase& GetActualRightMargin() const;
  TdxMarginUnitBase& GetActualTopMargin() const;
  TdxMarginUnitBase& GetActualBottomMargin() const;
  const TdxBorderInfo& GetActualLeftCellBorder() const;
  const TdxBorderInfo& GetActualRightCellBorder() const;
  const TdxBorderInfo& GetActualTopCellBorder() const;
  const TdxBorderInfo& GetActualBottomCellBorder() const;
  // The foreground colour under solid shading; the table's own background when empty.
  TdxAlphaColor GetActualBackgroundColor() const;
  bool GetAvoidDoubleBorders() const;
  uint16_t GetCellConditionalFormattingMasks() const;
  TdxTableCellStyle* GetTableCellStyle() const;
  // A nested table that avoids double borders draws no line where it meets its parent
  // cell's top or bottom edge.
  bool ShouldReturnEmptyTopCellBorder() const;
  bool ShouldReturnEmptyBottomCellBorder() const;

private:
  void OnCellPropertiesObtainAffectedRange(TdxObtainAffectedRangeEventArgs& E) const;

  int32_t FStyleIndex = 0;
  TdxTableRow* FRow;
  std::unique_ptr<TdxTableCellProperties> FProperties;
  TdxTableCellLayoutProperties FLayoutProperties;
  TdxConditionalColumnType FConditionalType = TdxConditionalColumnType::Unknown;
  int32_t FStartParagraphIndex = -1;
  int32_t FEndParagraphIndex = -1;
};

// Owns its items; the owner is the row or the table.
template <class TItem, class TOwner>
class TdxTableItemCollectionCore {
public:
  explicit TdxTableItemCollectionCore(TOwner* AOwner) : FOwner(AOwner) {}
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  TItem* GetItem(int32_t AIndex) const { return FItems[static_cast<size_t>(AIndex)].get(); }
  TItem* First() const { return FItems.empty() ? nullptr : FItems.front().get(); }
  TItem* Last() const { return FItems.empty() ? nullptr : FItems.back().get(); }
  void ForEach(const std::function<void(TItem&)>& AAction) const {
    for (const auto& item : FItems) AAction(*item);
  }
  TOwner* Owner() const { return FOwner; }
  void Insert(int32_t AIndex, std::unique_ptr<TItem> AItem) {
    FItems.insert(FItems.begin() + AIndex, std::move(AItem));
    Renumber(AIndex);
  }
  void AddInternal(std::unique_ptr<TItem> AItem) {
    FItems.push_back(std::move(AItem));
    Renumber(Count() - 1);
  }
  // Takes the item out without freeing it; none when it is not here.
  std::unique_ptr<TItem> Extract(int32_t AIndex) {
    std::unique_ptr<TItem> result = std::move(FItems[static_cast<size_t>(AIndex)]);
    FItems.erase(FItems.begin() + AIndex);
    result->FCollectionIndex = -1;
    Renumber(AIndex);
    return result;
  }
  // -1 when the item is not in this collection.
  int32_t IndexOf(const TItem* AItem) const {
    const int32_t index = AItem->FCollectionIndex;
    return index >= 0 && index < Count() && GetItem(index) == AItem ? index : -1;
  }

private:
  void Renumber(int32_t AFrom) {
    for (size_t i = static_cast<size_t>(AFrom); i < FItems.size(); ++i) FItems[i]->FCollectionIndex = static_cast<int32_t>(i);
  }

  std::vector<std::unique_ptr<TItem>> FItems;
  TOwner* FOwner;
};

class TdxTableCellCollection : public TdxTableItemCollectionCore<TdxTableCell, TdxTableRow> {
public:
  using TdxTableItemCollectionCore::TdxTableItemCollectionCore;
  void AddCellCore(int32_t AIndex, std::unique_ptr<TdxTableCell> ACell) { Insert(AIndex, std::move(ACell)); }
  void DeleteInternal(TdxTableCell* ACell) { (void)ExtractInternal(ACell); }
  // None when the cell is not in the row.
  std::unique_ptr<TdxTableCell> ExtractInternal(TdxTableCell* ACell);
};

class TdxTableRowCollection : public TdxTableItemCollectionCore<TdxTableRow, TdxTable> {
public:
  using TdxTableItemCollectionCore::TdxTableItemCollectionCore;
  void AddRowCore(int32_t AIndex, std::unique_ptr<TdxTableRow> ARow) { Insert(AIndex, std::move(ARow)); }
  void DeleteRowCore(int32_t AIndex) { (void)Extract(AIndex); }
  std::unique_ptr<TdxTableRow> ExtractRowCore(int32_t AIndex) { return Extract(AIndex); }
  void RemoveInternal(TdxTableRow* ARow);
};

using TdxTableRowList = std::vector<TdxTableRow*>;
using TdxTableCellList = std::vector<TdxTableCell*>;

class TdxTableRow final : public TdxCustomTableRow, public TdxTableCollectionItem {
public:
  TdxTableRow(TdxTable* ATable, int32_t ACellCount);
  ~TdxTableRow() override;

  int32_t GetIndexCore() const override;

  TdxTable* Table() const { return FTable; }
  void SetTable(TdxTable* AValue) { FTable = AValue; }
  TdxTableCellCollection& Cells() { return FCells; }
  const TdxTableCellCollection& Cells() const { return FCells; }
  TdxTableRowProperties& Properties() const { return *FProperties; }
  TdxTableProperties& TablePropertiesException() const { return *FTablePropertiesException; }
  TdxTableRowLayoutProperties& LayoutProperties() { return FLayoutProperties; }
  TdxConditionalRowType ConditionalType() const { return FConditionalType; }
  void SetConditionalType(TdxConditionalRowType AValue) { FConditionalType = AValue; }
  void ResetConditionalType() { FConditionalType = TdxConditionalRowType::Unknown; }

  TdxTableCell* GetFirstCell() const { return FCells.First(); }
  TdxTableCell* GetLastCell() const { return FCells.Last(); }
  int32_t GetIndexInTable() const { return GetIndexCore(); }
  bool GetIsFirstRowInTable() const;
  bool GetIsLastRowInTable() const;
  TdxTableRow* GetNext() const;
  TdxTableRow* GetPrevious() const;
  TdxSimplePieceTable* GetPieceTable() const;
  TdxCustomDocumentModel* GetDocumentModel() const { return GetPieceTable()->DocumentModel(); }

  // ---- resolved values (…Tables.Resolution.cpp) ----
  // Own properties, the table style's row properties for the row's type, the defaults.
  TdxTableRowProperties& GetTableRowPropertiesSource(int32_t AMask) const;
  TdxRowHeight& GetHeight() const;
  bool GetCantSplit() const;
  bool GetHideCellMark() const;
  int32_t GetGridBefore() const;
  int32_t GetGridAfter() const;
  TdxWidthBefore& GetWidthBefore() const;
  TdxWidthAfter& GetWidthAfter() const;
  bool GetHeader() const;
  TdxCellSpacing& GetCellSpacing() const;
  TzaDiveDizuTableRowAlignment GetTableRowAlignment() const;
  // The row's exceptions when they set the margin, else the table's margin.
  TdxMarginUnitBase& GetLeftCellMarginConsiderExceptions() const;
  TdxMarginUnitBase& GetRightCellMarginConsiderExceptions() const;
  TdxMarginUnitBase& GetTopCellMarginConsiderExceptions() const;
  TdxMarginUnitBase& GetBottomCellMarginConsiderExceptions() const;

private:
  TdxTable* FTable;
  TdxConditionalRowType FConditionalType = TdxConditionalRowType::Unknown;
  std::unique_ptr<TdxTableRowProperties> FProperties;
  TdxTableRowLayoutProperties FLayoutProperties;
  TdxTableCellCollection FCells;
  std::unique_ptr<TdxTableProperties> FTablePropertiesException;
};

class TdxTable final : public TdxCustomTable {
public:
  // Tables nested deeper than this are no real document, and every format's reader meets a
  // limit not far beyond (the XML depth of a DOCX part, the RTF and DOC readers' own): the
  // readers read deeper paragraphs into the deepest level, the writers write a deeper
  // table's paragraphs into its enclosing cell at this level.
  static constexpr int32_t MaxNestingDepth = 64;

  TdxTable(TdxSimplePieceTable* APieceTable, int32_t ACellCount, int32_t ARowCount, TdxTableCell* AParentCell);
  ~TdxTable() override;

  // TdxCustomTable
  TdxCustomTableCell* GetCellCore(int32_t ARowIndex, int32_t ACellIndex) const override;
  // The position in the story's table collection, searched.
  int32_t GetIndexCore() const override;
  TdxCustomTableCell* GetParentCellCore() const override { return FParentCell; }
  bool IsContainsFrame() const override { return FIsContainsFrame; }
  bool UseFloatingPosition() const override;

  int32_t Index() const { return FIndex; }
  // Negative raises naming "Index".
  void SetIndex(int32_t AValue);
  void SetIsContainsFrame(bool AValue) { FIsContainsFrame = AValue; }
  TdxSimplePieceTable* GetPieceTable() const { return FPieceTable; }
  TdxCustomDocumentModel* GetDocumentModel() const { return FPieceTable->DocumentModel(); }
  TdxTableProperties& Properties() const { return *FProperties; }
  TdxTableRowCollection& Rows() { return FRows; }
  const TdxTableRowCollection& Rows() const { return FRows; }

  TdxTableCell* ParentCell() const { return FParentCell; }
  void SetParentCell(TdxTableCell* AValue);
  int32_t NestedLevel() const { return FNestedLevel; }
  void RecalcNestedLevel();

  int32_t StyleIndex() const { return FStyleIndex; }
  // Negative raises naming "TableStyleIndex"; a change is one undo item.
  void SetStyleIndex(int32_t AValue);
  // The undo item's step: the table's paragraphs and rows' conditional types are reset
  // and its runs relaid out.
  void SetTableStyleIndexCore(int32_t AValue);

  // The source's properties and style, the style copied into this document when the
  // source lies in another one.
  void CopyProperties(const TdxTable& ASource);

  TdxTableLayoutInfo* CachedTableLayoutInfo() const { return FCachedTableLayoutInfo.get(); }
  void SetCachedTableLayoutInfo(std::unique_ptr<TdxTableLayoutInfo> AValue) {
    FCachedTableLayoutInfo = std::move(AValue);
  }
  void ResetCachedLayoutInfo() { FCachedTableLayoutInfo.reset(); }

  // Navigation.
  TdxTableRow* GetFirstRow() const { return FRows.First(); }
  TdxTableRow* GetLastRow() const { return FRows.Last(); }
  int32_t GetStartParagraphIndex() const { return GetFirstRow()->GetFirstCell()->StartParagraphIndex(); }
  int32_t GetEndParagraphIndex() const { return GetLastRow()->GetLastCell()->EndParagraphIndex(); }
  // The index of the cell that covers the grid column; a row without cells is the
  // internal error.
  int32_t GetAbsoluteCellIndexInRow(const TdxTableRow* ARow, int32_t AColumnIndex, bool AUseLayoutValues) const;
  // A short row answers with the cell of the nearest earlier row that reaches the column.
  TdxTableCell* GetCell(const TdxTableRow* ARow, int32_t AColumnIndex) const;
  // A row index not below the row count is the internal error.
  TdxTableCell* GetCell(int32_t ARowIndex, int32_t AColumnIndex) const;
  int32_t GetCellColumnIndexConsiderRowGrid(const TdxTableCell& ACell) const {
    return ACell.GetStartColumnIndexConsiderRowGrid();
  }
  int32_t GetStartCellColumnIndexConsiderRowGrid(const TdxTableRow& ARow) const {
    return ARow.Properties().GetGridBefore();
  }
  int32_t GetLastCellColumnIndexConsiderRowGrid(const TdxTableRow& ARow, bool AUseLayoutValues) const;
  int32_t GetTotalCellsInRowConsiderGrid(const TdxTableRow& ARow) const;
  int32_t FindTotalColumnsCountInTable() const;
  std::vector<int32_t> GetExistingValidColumnsPositions() const;
  void ForEachRow(const std::function<void(TdxTableRow&)>& AAction) const { FRows.ForEach(AAction); }
  void ForEachCell(const std::function<void(TdxTableCell&)>& AAction) const;
  // Whether AOther lies, at any depth, inside this table; a table does not contain itself.
  bool ContainsTable(const TdxTable* AOther) const;
  bool AllCellsHasVerticalMerge(const TdxTableRow& ARow) const;
  TdxTableCell* GetFirstCellInVerticalMergingGroup(TdxTableCell* ACell) const;

  // Resets the conditional caches from the row on and reports the whole table.
  void OnPropertiesObtainAffectedRangeCore(TdxObtainAffectedRangeEventArgs& E, int32_t AFirstRowIndex);

  // ---- resolved values (…Tables.Resolution.cpp) ----
  // The source of a table value for a cell of those types: own properties (with the
  // inside-border mask for a cell off the edge), the table style, the defaults.
  // AIsInside tells whether the source answered for the inside border.
  TdxTableProperties& GetTablePropertiesSource(int32_t AMask, TdxConditionalRowType ARowType, bool& AIsInside,
                                               bool AIsBorderCell, TdxConditionalColumnType AColumnType) const;
  TdxTableProperties& GetTablePropertiesSource(int32_t AMask) const;
  TdxTableProperties& GetTablePropertiesSource(int32_t AMask, int32_t ARowIndex, int32_t ACellIndex) const;
  TdxTableProperties& GetTablePropertiesSourceForCell(int32_t AMask, const TdxTableCell& ACell) const;
  TdxTableProperties& GetTablePropertiesSourceForCell(int32_t AMask, const TdxTableCell& ACell, bool& AIsInside,
                                                      bool AIsBorderCell) const;
  TdxMarginUnitBase& GetLeftMargin() const;
  TdxMarginUnitBase& GetRightMargin() const;
  TdxMarginUnitBase& GetTopMargin() const;
  TdxMarginUnitBase& GetBottomMargin() const;
  TdxCellSpacing& GetCellSpacing() const;
  TdxTableIndent& GetTableIndent() const;
  TzaDiveDizuTableLayoutType GetTableLayout() const;
  TzaDiveDizuTableLookTypes GetTableLook() const;
  TdxPreferredWidth& GetPreferredWidth() const;
  // A band size of 0 (possible in a loaded document) counts as 1.
  int32_t GetTableStyleColBandSize() const;
  int32_t GetTableStyleRowBandSize() const;
  bool GetIsTableOverlap() const;
  TdxAlphaColor GetBackgroundColor() const;
  TzaDiveDizuTableRowAlignment GetTableAlignment() const;
  const TdxBorderInfo& GetActualLeftBorder() const;
  const TdxBorderInfo& GetActualRightBorder() const;
  const TdxBorderInfo& GetActualTopBorder() const;
  const TdxBorderInfo& GetActualBottomBorder() const;
  const TdxBorderInfo& GetActualInsideHorizontalBorder() const;
  const TdxBorderInfo& GetActualInsideVerticalBorder() const;
  // A width of 0 model units is answered as Nil 0.
  TdxWidthUnitInfo GetActualPreferredWidth() const;
  static int32_t GetLayoutMarginValue(const TdxWidthUnit& AMargin) {
    return AMargin.GetType() == TdxWidthUnitType::ModelUnits ? AMargin.GetValue() : 0;
  }
  TdxTableStyle* GetTableStyle() const;
  static bool HasRowStyle(const TdxTableStyle* AStyle, TdxConditionalRowType ARowType);
  static bool HasColumnStyle(const TdxTableStyle* AStyle, TdxConditionalColumnType AColumnType);
  // Computed once and cached in the row or cell.
  TdxConditionalRowType GetRowTypeByIndex(int32_t ARowIndex) const;
  TdxConditionalColumnType GetColumnTypeByIndex(int32_t ARowIndex, int32_t ACellIndex) const;
  // The table style's properties that set AMask for the cell or row; none when none does.
  TdxTableCellProperties* GetTableCellProperties(int32_t AMask, const TdxTableCell& ACell) const;
  TdxTableRowProperties* GetTableRowProperties(int32_t AMask, const TdxTableRow& ARow) const;
  // The table style's conditional parts that apply to the cell, bit i for type i.
  uint16_t GetTableCellConditionalTypes(const TdxTableCell& ACell) const;
  // The document's table defaults and style collections, found once per table.
  IdxDefaultTablePropertiesContainer& GetDefaultTablePropertiesContainer() const;
  IdxTableStylesContainer& GetTableStylesContainer() const;

  // ---- normalisation and first widths (…Tables.Normalization.cpp) ----
  // The grid's intervals, computed without measuring.
  TdxTableGridIntervalList GetGridIntervals() const;
  void InitializeColumnWidths(TdxTableAutoFitBehaviorType AAutoFitBehavior, int32_t AFixedColumnWidths,
                              int32_t AOuterColumnWidth, bool AMatchHorizontalTableIndentsToTextEdge);
  // ARest shared over ACount columns, the remainder going to the last ones; never below 1.
  static std::vector<int32_t> DistributeWidthsToAllColumns(int32_t AWidth, int32_t ACount);
  void Normalize(bool AFixLastRow = false);
  void RemoveInvalidVerticalSpans(bool AFixLastRow);
  void RemoveVerticalSpanFromLastRowCells();
  void NormalizeTableCellVerticalMerging();
  // Every row padded with grid after to the widest row.
  void NormalizeTableGrid();
  // Grid before and after reduced by what all rows share, then every span realigned
  // to the table's grid intervals.
  void NormalizeCellColumnSpans(bool AMayNormalizeWidthBeforeAndWidthAfter = true);
  void NormalizeRowsGridBefore(bool AMayNormalizeWidthBeforeAndWidthAfter);
  // Some paragraph before the last one is framed differently from the first one.
  bool IsDifferentParagraphFramesInTable() const;
  // Every paragraph of a differently framed table gets the default frame.
  void EnsureTableHasSameFrameProperties();

private:
  void AddRow(int32_t ACellCount);

  int32_t FIndex = -1;
  bool FIsContainsFrame = false;
  int32_t FStyleIndex = 0;
  TdxTableCell* FParentCell;
  int32_t FNestedLevel = 0;
  std::unique_ptr<TdxTableProperties> FProperties;
  TdxTableRowCollection FRows;
  TdxSimplePieceTable* FPieceTable;
  std::unique_ptr<TdxTableLayoutInfo> FCachedTableLayoutInfo;
  mutable IdxDefaultTablePropertiesContainer* FDefaultTablePropertiesContainer = nullptr;
  mutable IdxTableStylesContainer* FTableStylesContainer = nullptr;
};

// Sender = the collection.
using TdxTableCollectionChangedEvent = TdxMulticastEvent<void* /*ASender*/>;

// The tables of a story in document order; it owns them. A removed table is handed
// out; Clear and destruction free every table, last first.
class TdxTableCollection {
public:
  TdxTableCollection() = default;
  TdxTableCollection(const TdxTableCollection&) = delete;
  TdxTableCollection& operator=(const TdxTableCollection&) = delete;
  ~TdxTableCollection() { Clear(); }

  int32_t GetCount() const { return static_cast<int32_t>(FTables.size()); }
  TdxTable* GetTable(int32_t AIndex) const { return FTables[static_cast<size_t>(AIndex)].get(); }
  TdxTable* GetFirst() const { return FTables.empty() ? nullptr : FTables.front().get(); }
  TdxTable* GetLast() const { return FTables.empty() ? nullptr : FTables.back().get(); }
  int32_t IndexOf(const TdxTable* ATable) const;
  bool Contains(const TdxTable* ATable) const { return IndexOf(ATable) >= 0; }
  void ForEach(const std::function<void(TdxTable&)>& AAction) const {
    for (const auto& table : FTables) AAction(*table);
  }
  // A table without an index is appended and numbered; one with an index is inserted
  // there and the later ones renumbered.
  TdxTable* Add(std::unique_ptr<TdxTable> ATable);
  // Renumbers the later tables.
  std::unique_ptr<TdxTable> Remove(int32_t AIndex);
  // Without renumbering.
  std::unique_ptr<TdxTable> RemoveLast();
  void Clear();
  TdxTableCollectionChangedEvent& OnCollectionChanged() { return FOnCollectionChanged; }

private:
  void RaiseChanged() { FOnCollectionChanged.Invoke(this); }

  std::vector<std::unique_ptr<TdxTable>> FTables;
  TdxTableCollectionChangedEvent FOnCollectionChanged;
};
