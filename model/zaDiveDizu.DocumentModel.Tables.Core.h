#pragma once

// What a story knows of its tables without the concrete classes: a table answers a
// cell by row and cell index, a cell its row, table and paragraph range.

#include <cstdint>

class TdxCustomTableCell;
class TdxCustomTableRow;

class TdxCustomTable {
public:
  virtual ~TdxCustomTable() = default;
  virtual TdxCustomTableCell* GetCellCore(int32_t ARowIndex, int32_t AColumnIndex) const {
    (void)ARowIndex;
    (void)AColumnIndex;
    return nullptr;
  }
  virtual int32_t GetIndexCore() const { return -1; }
  virtual TdxCustomTableCell* GetParentCellCore() const = 0;
  virtual bool IsContainsFrame() const { return false; }
  virtual bool UseFloatingPosition() const { return false; }
};

class TdxCustomTableRow {
public:
  virtual ~TdxCustomTableRow() = default;
  virtual int32_t GetIndexCore() const { return -1; }
};

class TdxCustomTableCell {
public:
  virtual ~TdxCustomTableCell() = default;
  virtual bool IsContinueVerticalMerging() const { return false; }
  virtual int32_t GetEndParagraphIndexCore() const { return -1; }
  virtual int32_t GetIndexCore() const { return -1; }
  virtual TdxCustomTableRow* GetRowCore() const { return nullptr; }
  virtual TdxCustomTable* GetTableCore() const { return nullptr; }
};

// A story that holds tables finds one by its index in the story's table collection,
// and the innermost cell that holds a paragraph (none outside tables).
class IdxTablesHolder {
public:
  virtual TdxCustomTable* GetTableCore(int32_t AIndex) const = 0;
  virtual TdxCustomTableCell* GetParagraphCellCore(int32_t AParagraphIndex) const = 0;

protected:
  ~IdxTablesHolder() = default;
};
