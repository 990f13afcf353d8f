#pragma once

// Tables in a document laid out by the plain formatting controller: tables inserted
// into the main story (or into a cell), every border None and every margin 0 unless a
// test sets them, and look-ups of the table pieces laid out in each page column.

#include "layout/TestDocumentFormatting.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <string>
#include <vector>

namespace velmo::test {

class TTableFormattingTest : public TDocumentFormattingTest {
protected:
  // A table of ARows x ACells fixed 1440-twip columns at ALogPosition.
  TdxTable& InsertTable(int32_t ALogPosition, int32_t ARows, int32_t ACells) {
    TdxTable* table = nullptr;
    Update([&] {
      table = Story().InsertTable(ALogPosition, ARows, ACells, TdxTableAutoFitBehaviorType::FixedColumnWidth, 1440);
      ClearBordersAndMargins(*table);
    });
    return *table;
  }
  static void ClearBordersAndMargins(TdxTable& ATable) {
    TdxTableBorders& borders = ATable.Properties().Borders();
    for (TdxBorderBase* border :
         {&borders.GetTopBorder(), &borders.GetLeftBorder(), &borders.GetRightBorder(), &borders.GetBottomBorder(),
          &borders.GetInsideHorizontalBorder(), &borders.GetInsideVerticalBorder()})
      border->SetStyle(TdxBorderLineStyle::None);
    TdxCellMargins& margins = ATable.Properties().CellMargins();
    for (TdxMarginUnitBase* margin : {&margins.Left(), &margins.Right(), &margins.Top(), &margins.Bottom()}) {
      margin->SetType(TdxWidthUnitType::ModelUnits);
      margin->SetValue(0);
    }
  }
  static void SetRowHeight(TdxTableRow& ARow, TdxHeightUnitType AType, int32_t AValue) {
    ARow.Properties().Height().SetType(AType);
    ARow.Properties().Height().SetValue(AValue);
  }
  static TdxTableCell& Cell(const TdxTable& ATable, int32_t ARow, int32_t ACell) {
    return *ATable.Rows().GetItem(ARow)->Cells().GetItem(ACell);
  }
  // Text in the cell's first paragraph.
  void SetCellText(const TdxTableCell& ACell, const std::u16string& AText) {
    Update([&] { Story().InsertText(Paragraph(ACell.StartParagraphIndex()).GetLogPosition(), AText); });
  }
  // ACount paragraphs "x" in the cell.
  void FillCell(const TdxTableCell& ACell, int32_t ACount) {
    Update([&] {
      const int32_t position = Paragraph(ACell.StartParagraphIndex()).GetLogPosition();
      for (int32_t i = 1; i < ACount; ++i) Story().InsertParagraph(position);
    });
  }
  // The page whose columns hold a row of paragraph AParagraphIndex; -1 for none.
  int32_t PageOfParagraph(int32_t AParagraphIndex) {
    for (int32_t p = 0; p < Pages().GetCount(); ++p) {
      const TdxRowCollection& rows = FirstColumnRows(*Pages().GetItem(p));
      for (int32_t r = 0; r < rows.GetCount(); ++r)
        if (rows.GetItem(r)->Paragraph()->GetIndex() == AParagraphIndex) return p;
    }
    return -1;
  }
  // The page of the column that holds APiece.
  int32_t PageOf(const TdxTableViewInfo& APiece) {
    for (int32_t p = 0; p < Pages().GetCount(); ++p)
      if (Pages().GetItem(p)->Areas().First()->Columns().First() == APiece.TopLevelColumn()) return p;
    return -1;
  }
  // The pieces of ATable in every column of every page, in layout order.
  std::vector<TdxTableViewInfo*> Pieces(const TdxTable& ATable) {
    std::vector<TdxTableViewInfo*> result;
    for (int32_t p = 0; p < Pages().GetCount(); ++p) {
      TdxPage& page = *Pages().GetItem(p);
      for (int32_t a = 0; a < page.Areas().GetCount(); ++a)
        for (int32_t c = 0; c < page.Areas().GetItem(a)->Columns().GetCount(); ++c) {
          TdxTableViewInfoCollection* tables = page.Areas().GetItem(a)->Columns().GetItem(c)->GetInnerTables();
          for (int32_t t = 0; tables && t < tables->Count(); ++t)
            if (&tables->GetItem(t)->Table() == &ATable) result.push_back(tables->GetItem(t));
        }
    }
    return result;
  }
};

}  // namespace velmo::test
