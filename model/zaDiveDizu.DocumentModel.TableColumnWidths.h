#pragma once

// The widths of a table's columns as the layout measures them, for the structure
// commands that change cells: measured once before the change, as one width per cell
// and per row's grid before.

#include "model/zaDiveDizu.DocumentModel.TableCalculator.h"

#include <cstdint>
#include <memory>
#include <vector>

// What the structure commands need of the document server's owner: a widths
// calculator that measures a story's paragraphs with the layout (the owner makes the
// measurement strategy and the measurer for it).
class IdxInnerDiveDizuDocumentServerOwner {
public:
  virtual std::unique_ptr<TdxTableWidthsCalculatorBase> CreateTableWidthsCalculator(TdxSimplePieceTable& APieceTable,
                                                                                    int32_t APercentBaseWidth) = 0;

protected:
  ~IdxInnerDiveDizuDocumentServerOwner() = default;
};

class TdxTableColumnWidthCalculator final : public TdxCustomTableColumnWidthCalculator {
public:
  TdxTableColumnWidthCalculator(TdxTable& ATable, IdxInnerDiveDizuDocumentServerOwner& AServer)
      : FTable(&ATable), FServer(&AServer) {}

  // The table's grid on the first text column of its section; per row the width of its
  // grid before, per cell the width of its columns.
  TdxTableWidthsContainer CalculateWidths();
  std::vector<TdxTableGridColumn> GetTableGridColumns() override;

private:
  // In layout units; 0 in a story without sections.
  int32_t CalculatePercentBaseWidth() const;

  TdxTable* FTable;
  IdxInnerDiveDizuDocumentServerOwner* FServer;
};
