/*
 * Gives tests of table sizing a way from a model cell to its laid-out table, conversions between
 * model and layout units, and a text snapshot for undo checks. The way to the layout goes through
 * the caret, so it also moves the selection. The snapshot walks tables, rows and cells, writes the
 * property values stored at each level, and puts the base fixture's structure snapshot in front.
 * Two such strings, one from before a command and one from after its undo, differ as soon as one
 * recorded value did not come back.
 */
#pragma once

// Tables laid out for sizing and cell commands: the laid-out table at a cell, its grid
// boundaries, and a snapshot of every width, span, border and alignment for undo checks.

#include "TableCommandTestSupport.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"

#include <sstream>
#include <string>

namespace velmo::test {

class TTableSizingTestBase : public TTableCommandTestBase {
public:
  // Collapses the selection to the cell's start, then brings the caret's layout position up to
  // date down to the cell, whose view info leads to the table's. A test that needs its own
  // selection must make it after this call.
  TdxTableViewInfo& ViewInfoAt(TdxTableCell* ACell) {
    CaretInCell(ACell);
    TdxCaretPosition& caret = View->CaretPosition();
    EXPECT_TRUE(caret.Update(TdxDocumentLayoutDetailsLevel::TableCell));
    return caret.LayoutPosition().TableCell()->TableViewInfo();
  }
  // Positions read from the layout go through here before they are compared with widths kept in
  // the model, as the two scales need not be the same.
  int32_t ToModel(int32_t ALayoutValue) { return Model().ToDocumentLayoutUnitConverter().ToModelUnits(ALayoutValue); }
  int32_t ToLayout(int32_t AModelValue) { return Model().ToDocumentLayoutUnitConverter().ToLayoutUnits(AModelValue); }
  static TdxWidthUnitInfo WidthOf(const TdxTableCell* ACell) { return ACell->GetPreferredWidth().GetInfo(); }
  // Sets the cell's preferred width in model units.
  void SetCellWidth(TdxTableCell* ACell, TdxWidthUnitType AType, int32_t AValue) {
    InModelUpdate(Model(), [&] {
      ACell->Properties().PreferredWidth().SetType(AType);
      ACell->Properties().PreferredWidth().SetValue(AValue);
    });
  }
  // Writes the type number beside the value, since the same value means another width under
  // another type. Type 3 with value 1440 under the name "w" comes out as " w3:1440".
  static void Put(std::ostringstream& AOut, const char* AName, const TdxWidthUnitInfo& AWidth) {
    AOut << ' ' << AName << static_cast<int>(AWidth.GetType()) << ':' << AWidth.GetValue();
  }
  static void Put(std::ostringstream& AOut, const char* AName, const TdxBorderInfo& ABorder) {
    AOut << ' ' << AName << static_cast<int>(ABorder.GetStyle()) << ':' << ABorder.GetWidth() << ':' << ABorder.GetColor();
  }
  // Everything the sizing and cell commands change.
  std::string FullSnapshot() {
    std::ostringstream out;
    Story().GetTables().ForEach([&](TdxTable& ATable) {
      const TdxTableProperties& table = ATable.Properties();
      out << "layout" << static_cast<int>(ATable.GetTableLayout());
      Put(out, "w", table.PreferredWidth().GetInfo());
      Put(out, "indent", table.TableIndent().GetInfo());
      Put(out, "L", table.Borders().GetLeftBorder().GetInfo());
      Put(out, "T", table.Borders().GetTopBorder().GetInfo());
      Put(out, "R", table.Borders().GetRightBorder().GetInfo());
      Put(out, "B", table.Borders().GetBottomBorder().GetInfo());
      Put(out, "IH", table.Borders().GetInsideHorizontalBorder().GetInfo());
      Put(out, "IV", table.Borders().GetInsideVerticalBorder().GetInfo());
      out << '\n';
      ATable.ForEachRow([&](TdxTableRow& ARow) {
        const TdxTableRowProperties& row = ARow.Properties();
        out << " h" << static_cast<int>(row.Height().GetType()) << ':' << row.Height().GetValue();
        Put(out, "wb", row.WidthBefore().GetInfo());
        Put(out, "wa", row.WidthAfter().GetInfo());
        for (int32_t i = 0; i < ARow.Cells().Count(); ++i) {
          const TdxTableCell& cell = *ARow.Cells().GetItem(i);
          // A cell's own borders are recorded apart from the table's, so a border that moved from
          // one level to the other shows as a difference.
          const TdxTableCellBorders& borders = cell.Properties().Borders();
          out << " [va" << static_cast<int>(cell.Properties().GetVerticalAlignment());
          Put(out, "w", cell.Properties().PreferredWidth().GetInfo());
          Put(out, "L", borders.GetLeftBorder().GetInfo());
          Put(out, "T", borders.GetTopBorder().GetInfo());
          Put(out, "R", borders.GetRightBorder().GetInfo());
          Put(out, "B", borders.GetBottomBorder().GetInfo());
          out << ']';
        }
        out << '\n';
      });
    });
    // Covers the paragraphs outside the tables too, one number each with no separator: alignments
    // 0, 2 and 0 give "020".
    for (int32_t i = 0; i < Story().GetParagraphCount(); ++i)
      out << static_cast<int>(ParagraphAt(i).GetAlignment());
    return TableSnapshot() + '\n' + out.str();
  }
};

}  // namespace velmo::test
