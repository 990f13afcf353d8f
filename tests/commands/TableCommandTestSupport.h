#pragma once

// A command fixture over real tables: tables built with text in every cell, cell and
// rectangle selections as the mouse leaves them, and a snapshot of the structure for
// checking what a table command and its undo leave behind.

#include "EditingCommandTestSupport.h"
#include "model/zaDiveDizu.DocumentModel.SelectedCells.h"
#include "model/zaDiveDizu.DocumentModel.TableFormatting.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <sstream>
#include <string>

namespace velmo::test {

class TTableCommandTestBase : public TEditingCommandTestBase {
public:
  // An ARows × ACells table at the story's start, cell (r, c) holding "rc" (letters a, b, …
  // for the row), fixed 1440-unit columns, and a paragraph after it.
  TdxTable& MakeTable(int32_t ARows, int32_t ACells) {
    TdxTable* table = nullptr;
    InModelUpdate(Model(), [&] {
      table = Story().InsertTable(0, ARows, ACells, TdxTableAutoFitBehaviorType::FixedColumnWidth, 1440);
      for (int32_t r = ARows - 1; r >= 0; --r)
        for (int32_t c = ACells - 1; c >= 0; --c)
          Story().InsertText(GetCellStartLogPosition(*Cell(*table, r, c)),
                             std::u16string{static_cast<char16_t>(u'a' + r), static_cast<char16_t>(u'1' + c)});
    });
    return *table;
  }
  TdxTable& Table(int32_t AIndex = 0) { return *Story().GetTables().GetTable(AIndex); }
  static TdxTableCell* Cell(TdxTable& ATable, int32_t ARow, int32_t ACell) {
    return ATable.Rows().GetItem(ARow)->Cells().GetItem(ACell);
  }
  TdxTableCell* Cell(int32_t ARow, int32_t ACell) { return Cell(Table(), ARow, ACell); }
  // The caret at the cell's start, its table structure set as a click sets it.
  void CaretInCell(TdxTableCell* ACell, int32_t AOffset = 0) {
    const int32_t pos = GetCellStartLogPosition(*ACell) + AOffset;
    InModelUpdate(Model(), [&] {
      Selection().SetInterval(pos, pos);
      Selection().SetStartCell(pos);
    });
  }
  // The rectangle from AStart to AEnd, as a drag from one to the other leaves it.
  void SelectCells(TdxTableCell* AStart, TdxTableCell* AEnd) {
    InModelUpdate(Model(), [&] {
      const int32_t pos = GetCellStartLogPosition(*AStart);
      Selection().SetInterval(pos, pos);
      Selection().SetStartCell(pos);
      Selection().ManuallySetTableSelectionStructureAndChangeSelection(AStart, AEnd);
    });
  }
  const TdxSelectedCellsCollection* SelectedCells() {
    return dynamic_cast<const TdxSelectedCellsCollection*>(Selection().TableSelectionStructure().get());
  }
  // Every table: its rows, and per cell its paragraphs, span, merge state and width.
  std::string TableSnapshot() {
    std::ostringstream out;
    Story().GetTables().ForEach([&](TdxTable& ATable) {
      out << "table " << ATable.Index() << " style " << ATable.StyleIndex() << '\n';
      ATable.ForEachRow([&](TdxTableRow& ARow) {
        out << " row gb" << ARow.GetGridBefore() << " ga" << ARow.GetGridAfter() << ':';
        for (int32_t i = 0; i < ARow.Cells().Count(); ++i) {
          const TdxTableCell& cell = *ARow.Cells().GetItem(i);
          out << " [" << cell.StartParagraphIndex() << '-' << cell.EndParagraphIndex() << " s" << cell.GetColumnSpan()
              << " m" << static_cast<int>(cell.GetVerticalMerging()) << " w"
              << cell.GetPreferredWidth().GetValue() << ']';
        }
        out << '\n';
      });
    });
    const std::u16string text = Text();
    return out.str() + "text " + std::string(text.begin(), text.end());
  }
  std::u16string SelectedText() {
    return Text().substr(Selection().GetNormalizedStart(), Selection().GetNormalizedEnd() - Selection().GetNormalizedStart());
  }
};

}  // namespace velmo::test
