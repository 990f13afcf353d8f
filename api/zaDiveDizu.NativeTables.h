/*
 * Exposes the tables of a document model through API interfaces, addressing rows and cells by
 * position instead of by model pointer. A call on a cell travels through its row to the table
 * wrapper, which alone holds a pointer into the model and leads to the story. The row and cell
 * collections are thin views that hold a counted reference to their table or row. The story's
 * table collection follows the model through a subscription, and snapshots taken from it send
 * further queries back to it.
 */
#pragma once

// Wrappers of a story's tables, kept by the story's table collection in the model's
// order. Rows and cells hold their table (row) counted and an index; the table (row)
// keeps each row (cell) object only while someone holds it, so no cycle keeps either alive.

#include "api/zaDiveDizu.NativeCollections.h"

#include <map>

// Forward declarations are enough for the pointers, references and map values used before the
// classes are defined. The order of the definitions still matters: the inline methods of the cell
// call into the row and the table, so both must be complete by then.
class TdxNativeSubDocument;
class TdxNativeTableRow;
class TdxNativeTableCell;
class TdxTable;
class TdxTableRow;
class TdxTableCell;
class TdxWidthUnit;

class TdxNativeTable : public IzaDiveDizuTable, public TdxNativeObjectWrapper {
public:
  TdxNativeTable(TdxNativeSubDocument& ADocument, TdxTable& ATable);

  // The model table, once checked that it is still there.
  TdxTable& ModelTable() const;
  // Gives the pointer without the check that ModelTable makes, so it can be compared with another
  // pointer even when the table has left the model. Go through ModelTable before dereferencing it.
  const TdxTable* ModelTablePointer() const { return FTable; }
  TdxNativeSubDocument& Document() const { return *FDocument; }
  // The object of row AIndex: the one someone holds, else a new one.
  TdxApiRef<IzaDiveDizuTableRow> RowObject(int32_t AIndex);
  // Drops the entry by index alone, and does nothing if there is none. The map holds plain
  // pointers, so an entry that outlived its row would let RowObject hand out a destroyed object.
  void ForgetRow(int32_t AIndex) { FRowObjects.erase(AIndex); }

  TdxApiRef<IzaDiveDizuTableBorders> GetBorders() override;
  float GetBottomPadding() override;
  TdxApiRef<IzaDiveDizuTableRow> GetFirstRow() override;
  float GetIndent() override;
  TdxApiRef<IzaDiveDizuTableCell> GetItem(int32_t ARow, int32_t AColumn) override;
  TdxApiRef<IzaDiveDizuTableRow> GetLastRow() override;
  float GetLeftPadding() override;
  int32_t GetNestingLevel() override;
  TdxApiRef<IzaDiveDizuTableCell> GetParentCell() override;
  float GetPreferredWidth() override;
  TzaDiveDizuWidthType GetPreferredWidthType() override;
  TdxApiRef<IzaDiveDizuDocumentRange> GetRange() override;
  float GetRightPadding() override;
  TdxApiRef<IzaDiveDizuTableRowCollection> GetRows() override;
  TdxApiRef<IzaDiveDizuTableStyle> GetStyle() override;
  TzaDiveDizuTableRowAlignment GetTableAlignment() override;
  TdxAlphaColor GetTableBackgroundColor() override;
  float GetTableCellSpacing() override;
  TzaDiveDizuTableLayoutType GetTableLayout() override;
  TzaDiveDizuTableLookTypes GetTableLook() override;
  float GetTopPadding() override;
  void SetBottomPadding(float AValue) override;
  void SetIndent(float AValue) override;
  void SetLeftPadding(float AValue) override;
  void SetPreferredWidth(float AValue) override;
  void SetPreferredWidthType(TzaDiveDizuWidthType AValue) override;
  void SetRightPadding(float AValue) override;
  void SetStyle(const IzaDiveDizuTableStyle* AValue) override;
  void SetTableAlignment(TzaDiveDizuTableRowAlignment AValue) override;
  void SetTableBackgroundColor(TdxAlphaColor AValue) override;
  void SetTableCellSpacing(float AValue) override;
  void SetTableLayout(TzaDiveDizuTableLayoutType AValue) override;
  void SetTableLook(const TzaDiveDizuTableLookTypes& AValue) override;
  void SetTopPadding(float AValue) override;
  // Pair each call with EndUpdate, even when the table is deleted in between, because the
  // document's update stays open until EndUpdate closes it.
  void BeginUpdate() override;
  // The document update is closed before a deleted table raises.
  void EndUpdate() override;
  TdxApiRef<IzaDiveDizuTableCell> Cell(int32_t ARow, int32_t AColumn) override { return GetItem(ARow, AColumn); }
  // Lets a caller run the validity check by itself, without reading or changing a property.
  void Validate() override { CheckValid(); }
  void MergeCells(const IzaDiveDizuTableCell* AMergeFrom, const IzaDiveDizuTableCell* AMergeTo) override;
  void SetPreferredWidth(float AWidth, TzaDiveDizuWidthType AWidthType) override;
  void ForEachCell(const TCellProcessor& ACellProcessor) override;
  void ForEachRow(const TRowProcessor& ARowProcessor) override;
  void Reset() override;
  void Reset(const TzaDiveDizuUsedTableFormattingOptions& AMask) override;

private:
  TdxNativeSubDocument* FDocument;  // not owned: the story outlives the use of its tables
  // This pointer does not keep the model table alive, so holding the wrapper is no promise that
  // the table still exists.
  TdxTable* FTable;                 // the model's
  // Keyed by row index, so there is at most one live object for a row position and two requests
  // for the same row share it.
  std::map<int32_t, TdxNativeTableRow*> FRowObjects;  // not owned: each row leaves when it dies
  int32_t FUpdateCount = 0;
};

class TdxNativeTableRow : public IzaDiveDizuTableRow {
public:
  TdxNativeTableRow(TdxNativeTable& ATable, int32_t ARowIndex);
  // The row has to leave the table's map here. The counted FTable member is released only after
  // the destructor body has run, so the table can still be reached from the body.
  ~TdxNativeTableRow() override;

  // Valid while its index is inside the table; once invalid, for good.
  TdxTableRow& ModelRow();
  TdxNativeTable& Table() const { return *FTable; }
  TdxApiRef<IzaDiveDizuTableCell> CellObject(int32_t AIndex);
  // Counterpart of ForgetRow, keyed by column index: a cell must be out of the map before its
  // memory goes.
  void ForgetCell(int32_t AIndex) { FCellObjects.erase(AIndex); }

  TdxApiRef<IzaDiveDizuTableCellCollection> GetCells() override;
  TdxApiRef<IzaDiveDizuTableCell> GetFirstCell() override;
  int32_t GetGridAfter() override;
  int32_t GetGridBefore() override;
  float GetHeight() override;
  TzaDiveDizuHeightType GetHeightType() override;
  // Returns the stored index without checking it against the table, so it also answers for a row
  // that is no longer valid.
  int32_t GetIndex() override { return FRowIndex; }
  bool GetIsFirst() override;
  bool GetIsLast() override;
  TdxApiRef<IzaDiveDizuTableCell> GetItem(int32_t AColumn) override;
  TdxApiRef<IzaDiveDizuTableCell> GetLastCell() override;
  int32_t GetNestingLevel() override;
  TdxApiRef<IzaDiveDizuTableRow> GetNext() override;
  TdxApiRef<IzaDiveDizuTableRow> GetPrevious() override;
  TdxApiRef<IzaDiveDizuDocumentRange> GetRange() override;
  TdxApiRef<IzaDiveDizuTable> GetTable() override;
  TzaDiveDizuTableRowAlignment GetTableRowAlignment() override;
  void SetHeight(float AValue) override;
  void SetHeightType(TzaDiveDizuHeightType AValue) override;
  void SetTableRowAlignment(TzaDiveDizuTableRowAlignment AValue) override;
  void Delete() override;

private:
  // Counted, so a caller who keeps only a row also keeps the table wrapper and its row map alive.
  TdxReference<TdxNativeTable> FTable;
  int32_t FRowIndex;
  // Latches the result of the index check. With three rows, index 2 is inside; after one is
  // deleted the count is 2 and index 2 is outside. Once the row has been found invalid, adding a
  // row again does not revive it.
  bool FIsValid = true;
  std::map<int32_t, TdxNativeTableCell*> FCellObjects;  // not owned, as the table's rows
};

class TdxNativeTableCell : public IzaDiveDizuTableCell {
public:
  TdxNativeTableCell(TdxNativeTableRow& ARow, int32_t AColumnIndex);
  ~TdxNativeTableCell() override;

  TdxTableCell& ModelCell();
  // Walks the chain of counted references without any validity check, so the story can be reached
  // from a cell that has itself become invalid.
  TdxNativeSubDocument& Document() const { return FRow->Table().Document(); }

  TdxAlphaColor GetBackgroundColor() override;
  TdxApiRef<IzaDiveDizuTableCellBorders> GetBorders() override;
  float GetBottomPadding() override;
  int32_t GetColumnSpan() override;
  TdxApiRef<IzaDiveDizuDocumentRange> GetContentRange() override;
  // Height belongs to the row, so every cell of one row reports the same value and height type.
  float GetHeight() override { return FRow->GetHeight(); }
  TzaDiveDizuHeightType GetHeightType() override { return FRow->GetHeightType(); }
  int32_t GetIndex() override { return FColumnIndex; }
  float GetLeftPadding() override;
  int32_t GetNestingLevel() override { return FRow->GetNestingLevel(); }
  TdxApiRef<IzaDiveDizuTableCell> GetNext() override;
  float GetPreferredWidth() override;
  TzaDiveDizuWidthType GetPreferredWidthType() override;
  TdxApiRef<IzaDiveDizuTableCell> GetPrevious() override;
  TdxApiRef<IzaDiveDizuDocumentRange> GetRange() override;
  float GetRightPadding() override;
  TdxApiRef<IzaDiveDizuTableRow> GetRow() override;
  TdxApiRef<IzaDiveDizuTableCellStyle> GetStyle() override;
  TdxApiRef<IzaDiveDizuTable> GetTable() override { return FRow->GetTable(); }
  float GetTopPadding() override;
  TzaDiveDizuTableCellVerticalAlignment GetVerticalAlignment() override;
  bool GetWordWrap() override;
  void SetBackgroundColor(TdxAlphaColor AValue) override;
  void SetBottomPadding(float AValue) override;
  // Changes the height of the whole row, not of this cell alone; the same goes for the height type
  // below.
  void SetHeight(float AValue) override { FRow->SetHeight(AValue); }
  void SetHeightType(TzaDiveDizuHeightType AValue) override { FRow->SetHeightType(AValue); }
  void SetLeftPadding(float AValue) override;
  void SetPreferredWidth(float AValue) override;
  void SetPreferredWidthType(TzaDiveDizuWidthType AValue) override;
  void SetRightPadding(float AValue) override;
  void SetStyle(const IzaDiveDizuTableCellStyle* AValue) override;
  void SetTopPadding(float AValue) override;
  void SetVerticalAlignment(TzaDiveDizuTableCellVerticalAlignment AValue) override;
  void SetWordWrap(bool AValue) override;
  void Split(int32_t ARowCount, int32_t AColumnCount) override;
  void Delete() override;

private:
  TdxApiRef<IzaDiveDizuDocumentRange> RangeCore(int32_t ALengthCut);

  // Counted, and the row in turn counts its table, so holding one cell keeps both wrappers above
  // it alive.
  TdxReference<TdxNativeTableRow> FRow;
  int32_t FColumnIndex;
  bool FIsValid = true;
};

class TdxNativeTableRowCollection : public IzaDiveDizuTableRowCollection {
public:
  // Stores the table and nothing else. There is no list of rows here that would need refreshing
  // when rows are added or deleted.
  explicit TdxNativeTableRowCollection(TdxNativeTable& ATable) : FTable(&ATable) {}
  TdxApiRef<IzaDiveDizuTableRow> GetItem(int32_t AIndex) const override;
  int32_t GetCount() const override;
  TdxApiRef<IzaDiveDizuTableRow> GetFirst() override;
  TdxApiRef<IzaDiveDizuTableRow> GetLast() override;
  TdxApiRef<IzaDiveDizuTableRow> Append() override;
  void Delete(int32_t ARowIndex) override;
  TdxApiRef<IzaDiveDizuTableRow> InsertBefore(int32_t ARowIndex) override;
  TdxApiRef<IzaDiveDizuTableRow> InsertAfter(int32_t ARowIndex) override;

private:
  // The lower bound is tested first, so a negative index is refused without asking for the count.
  // With three rows, 0 to 2 pass while -1 and 3 fail; with none, every index fails.
  bool Contains(int32_t AIndex) const { return AIndex >= 0 && AIndex < GetCount(); }
  TdxReference<TdxNativeTable> FTable;
};

class TdxNativeTableCellCollection : public IzaDiveDizuTableCellCollection {
public:
  // Keeps the row, and through it the table wrapper, alive for as long as the caller holds the
  // collection.
  explicit TdxNativeTableCellCollection(TdxNativeTableRow& ARow) : FRow(&ARow) {}
  TdxApiRef<IzaDiveDizuTableCell> GetItem(int32_t AIndex) const override;
  int32_t GetCount() const override;
  TdxApiRef<IzaDiveDizuTableCell> GetFirst() override;
  TdxApiRef<IzaDiveDizuTableCell> GetLast() override;
  TdxApiRef<IzaDiveDizuTableCell> Append() override;
  void Delete(int32_t AColumnIndex) override;
  TdxApiRef<IzaDiveDizuTableCell> InsertBefore(int32_t AColumnIndex) override;
  TdxApiRef<IzaDiveDizuTableCell> InsertAfter(int32_t AColumnIndex) override;

private:
  // Same half-open range as for rows, measured against the cells of this one row: a column index
  // that passes in one row may fail in a shorter one.
  bool Contains(int32_t AIndex) const { return AIndex >= 0 && AIndex < GetCount(); }
  TdxReference<TdxNativeTableRow> FRow;
};

// The story's tables, in the model's order, brought up to date whenever the model's
// table collection changes: a table that left it is marked deleted.
class TdxNativeTableCollection : public TdxNativeWrapperList<IzaDiveDizuTable>, public IzaDiveDizuTableCollection {
public:
  explicit TdxNativeTableCollection(TdxNativeSubDocument* ADocument) : FDocument(ADocument) {}
  using TdxNativeWrapperList<IzaDiveDizuTable>::Add;

  void PopulateTables();
  void SubscribeEvents();
  void UnsubscribeEvents();
  // The wrapper of a model table of the story; none for another.
  TdxApiRef<IzaDiveDizuTable> Find(const TdxTable* ATable) const;

  TdxApiRef<IzaDiveDizuReadOnlyTableCollection> Get(const IzaDiveDizuDocumentRange* ARange) override;
  TdxApiRef<IzaDiveDizuTableCell> GetTableCell(const IzaDiveDizuDocumentPosition* APos) override;
  TdxApiRef<IzaDiveDizuTable> GetFirst() override;
  TdxApiRef<IzaDiveDizuTable> GetLast() override;
  // Declaring an Add here would hide the one inherited from the wrapper list. The
  // using-declaration above keeps both callable on this class: the list's own, and this one, which
  // takes a position and a size.
  TdxApiRef<IzaDiveDizuTable> Add(const IzaDiveDizuDocumentPosition* APos, int32_t ARowCount, int32_t AColumnCount,
                                  TzaDiveDizuAutoFitBehaviorType AAutoFitBehavior,
                                  int32_t AFixedColumnWidths) override;
  void Delete(int32_t ATableIndex) override;
  void Remove(const IzaDiveDizuTable* ATable) override;
  int32_t IndexOf(const IzaDiveDizuTable* ATable) override;

private:
  void TablesCollectionChanged();

  // Being a plain pointer, it does not extend the story's life, even when a snapshot holds this
  // collection counted.
  TdxNativeSubDocument* FDocument;  // not owned: the story owns this collection
  uint64_t FSubscription = 0;
  // Kept apart from FSubscription, so that no value of the number, zero included, has to stand for
  // "not subscribed".
  bool FSubscribed = false;
};

// A snapshot of some of a story's tables.
class TdxNativeReadOnlyTableCollection : public TdxIUnknownList<IzaDiveDizuTable>,
                                         public IzaDiveDizuReadOnlyTableCollection {
public:
  explicit TdxNativeReadOnlyTableCollection(TdxNativeTableCollection& AOwner) : FOwner(&AOwner) {}
  TdxApiRef<IzaDiveDizuReadOnlyTableCollection> Get(const IzaDiveDizuDocumentRange* ARange) override {
    // Asks the story's collection and not this snapshot, so the result is not confined to the
    // tables held here. A snapshot of two tables taken from a story of five can still return any
    // of the five.
    return FOwner->Get(ARange);
  }
  TdxApiRef<IzaDiveDizuTableCell> GetTableCell(const IzaDiveDizuDocumentPosition* APos) override {
    // Searches through the story's collection as well, so the cell found may belong to a table
    // outside the snapshot.
    return FOwner->GetTableCell(APos);
  }

private:
  // Counted, so the collection that answers the queries above lives at least as long as the
  // snapshot.
  TdxReference<TdxNativeTableCollection> FOwner;
};
