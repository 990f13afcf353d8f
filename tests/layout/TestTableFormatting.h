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
  // What is wrong with the tables' pieces, "" when nothing: every table has pieces, a
  // top-level table's pieces are chained in column order, each piece's anchors exist and
  // go down, and each cell's text rows lie inside the cell and start inside the column.
  std::string CheckPieces(const std::vector<TdxTable*>& ATables) {
    std::string failures;
    const auto fail = [&](const std::string& AText) { failures += AText + "; "; };
    for (const TdxTable* table : ATables) {
      const std::vector<TdxTableViewInfo*> pieces = Pieces(*table);
      if (pieces.empty()) fail("a table without pieces");
      int32_t lastPage = 0;
      for (size_t i = 0; i < pieces.size(); ++i) {
        const TdxTableViewInfo& piece = *pieces[i];
        const std::string name = "nesting " + std::to_string(table->NestedLevel()) + " piece " + std::to_string(i);
        if (i > 0 && piece.PrevTableViewInfo() != pieces[i - 1] && table->NestedLevel() == 0)
          fail(name + " not chained to the previous piece");
        if (PageOf(piece) < lastPage) fail(name + " before the previous piece's page");
        lastPage = PageOf(piece);
        for (int32_t a = 0; a < piece.Anchors().Count(); ++a) {
          const TdxTableCellVerticalAnchor* anchor = piece.Anchors().GetItem(a);
          if (!anchor) fail(name + " misses anchor " + std::to_string(a));
          else if (a > 0 && piece.Anchors().GetItem(a - 1) &&
                   anchor->VerticalPosition() < piece.Anchors().GetItem(a - 1)->VerticalPosition())
            fail(name + " anchor " + std::to_string(a) + " above the one before");
        }
        TdxColumn& column = *piece.TopLevelColumn();
        for (int32_t c = 0; c < piece.Cells().Count(); ++c) {
          const TdxTableCellViewInfo& cell = *piece.Cells().GetItem(c);
          for (const TdxRow* row : cell.GetRows(column)) {
            if (row->GetCellViewInfo() != &cell) continue;
            if (row->Bounds().Left < cell.Left() || row->Bounds().Right > cell.Left() + cell.Width())
              fail(name + " cell " + std::to_string(c) + ": a row outside the cell");
            // Spacing after a paragraph may reach below the column, as outside tables.
            if (row->Bounds().Top < column.Bounds().Top || row->Bounds().Top >= column.Bounds().Bottom)
              fail(name + " cell " + std::to_string(c) + ": a row outside the column");
          }
        }
      }
    }
    return failures;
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
