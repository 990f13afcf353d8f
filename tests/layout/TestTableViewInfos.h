#pragma once

// A story with tables whose layout grid columns equal the model's, model units passing
// to layout units unchanged, and helpers that build table pieces by hand.

#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "model/TestSimpleModelFixture.h"
#include "model/TestTablesDocumentModel.h"

#include <memory>
#include <utility>
#include <vector>

namespace velmo::test {

template <class T, class... TArgs>
TdxReference<T> MakeReferenced(TArgs&&... AArgs) {
  return TdxReference<T>(std::make_unique<T>(std::forward<TArgs>(AArgs)...).release());
}

class TTableViewInfosTest : public TSimpleModelTest<TTestTablesDocumentModel> {
protected:
  TTableViewInfosTest() { Model.SetLayoutUnit(TdxDocumentLayoutUnit::Twip); }

  // ARows x ACells single cells over fresh paragraphs at the end of the story.
  TdxTable& AddTable(int32_t ARows, int32_t ACells) {
    const int32_t first = Story().GetParagraphCount() - 1;
    InUpdate([&] {
      while (Story().GetParagraphCount() < first + ARows * ACells + 1) Story().InsertParagraph(0);
    });
    TdxTable& table = *Story().ConvertParagraphsToTable(first, ARows, ACells);
    SyncLayoutColumns(table);
    return table;
  }
  static void SyncLayoutColumns(TdxTable& ATable) {
    for (int32_t r = 0; r < ATable.Rows().Count(); ++r) {
      TdxTableRow& row = *ATable.Rows().GetItem(r);
      row.LayoutProperties().FGridBefore = row.GetGridBefore();
      for (int32_t c = 0; c < row.Cells().Count(); ++c)
        row.Cells().GetItem(c)->LayoutProperties().FColumnSpan = row.Cells().GetItem(c)->GetColumnSpan();
    }
  }
  static void SetBorder(TdxBorderBase& ABorder, TdxBorderLineStyle AStyle, int32_t AWidth) {
    ABorder.SetStyle(AStyle);
    ABorder.SetWidth(AWidth);
  }
  // Every side of every cell.
  static void SetAllBorders(TdxTable& ATable, TdxBorderLineStyle AStyle, int32_t AWidth) {
    ATable.ForEachCell([&](TdxTableCell& ACell) {
      TdxTableCellBorders& borders = ACell.Properties().Borders();
      for (TdxBorderBase* border :
           {&borders.GetLeftBorder(), &borders.GetTopBorder(), &borders.GetRightBorder(), &borders.GetBottomBorder()})
        SetBorder(*border, AStyle, AWidth);
    });
  }
  static void SetTopMargin(TdxTableCell& ACell, int32_t AValue) {
    TdxMarginUnitBase& margin = ACell.Properties().CellMargins().Top();
    margin.SetType(TdxWidthUnitType::ModelUnits);
    margin.SetValue(AValue);
  }

  // A piece in a column at x = 100 over grid lines 1000 apart.
  TdxReference<TdxTableViewInfo> MakePiece(TdxTable& ATable, int32_t ATopRowIndex = 0,
                                           TdxTableCellViewInfo* AParent = nullptr, bool AFirstContent = false) {
    std::vector<int32_t> positions;
    for (int32_t i = 0; i <= 8; ++i) positions.push_back(i * 1000);
    return MakeReferenced<TdxTableViewInfo>(ATable, Column.Get(), Column.Get(),
                                            std::make_unique<TdxVerticalBorderPositions>(positions, positions),
                                            ATopRowIndex, AParent, AFirstContent);
  }
  // Anchors every 100 from y = 0 with the separators' resolved segments, and one row view
  // info per row.
  static void AddRows(TdxTableViewInfo& APiece, int32_t ACount) {
    for (int32_t k = 0; k <= ACount; ++k) {
      const int32_t separator = APiece.TopRowIndex() + k;
      auto borders = std::make_unique<TdxHorizontalCellBordersInfoList>(
          TdxTableCellHorizontalBorderCalculator(APiece.Table()).GetAnchorBorders(separator));
      APiece.Anchors().SetItem(k, std::make_unique<TdxTableCellVerticalAnchor>(100 * k, std::move(borders), 0));
    }
    for (int32_t k = 0; k < ACount; ++k)
      APiece.Rows().Add(std::make_unique<TdxTableRowViewInfoNoCellSpacing>(APiece, APiece.TopRowIndex() + k));
  }
  // A cell view info of model cell (ARow, ACell) over ARowSpan rows of the piece.
  static TdxTableCellViewInfo& AddCell(TdxTableViewInfo& APiece, int32_t ARow, int32_t ACell, int32_t ARowSpan = 1) {
    TdxTableCell& cell = *APiece.Table().Rows().GetItem(ARow)->Cells().GetItem(ACell);
    const int32_t top = ARow - APiece.TopRowIndex();
    TdxTableCellViewInfo* result = APiece.Cells().Add(std::make_unique<TdxTableCellViewInfo>(
        APiece, cell, 100 + ACell * 1000, 1000, 900, 150 + ACell * 1000, 0, top, top + ARowSpan, ARow, ARowSpan));
    for (int32_t r = top; r < top + ARowSpan; ++r) APiece.Rows().GetItem(r)->Cells().Add(result);
    return *result;
  }

  TdxReference<TdxColumn> Column = [] {
    auto column = MakeReferenced<TdxColumn>();
    column->SetBounds({100, 0, 9100, 10000});
    return column;
  }();
};

}  // namespace velmo::test
