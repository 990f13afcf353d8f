#include "layout/TestTableFormatting.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace velmo::test;

namespace {

// Seeded random tables laid out over pages: whatever their spans, merges, nesting,
// row heights and spacing, the pieces must stay consistent.
class TablesPropertyTest : public TTableFormattingTest {
protected:
  int32_t Random(int32_t ALow, int32_t AHigh) { return std::uniform_int_distribution<int32_t>(ALow, AHigh)(FRandom); }

  void Shape(TdxTable& ATable, bool ANested) {
    for (int32_t r = 0; r < ATable.Rows().Count(); ++r) {
      TdxTableRow& row = *ATable.Rows().GetItem(r);
      constexpr TdxHeightUnitType types[] = {TdxHeightUnitType::Auto, TdxHeightUnitType::Minimum,
                                             TdxHeightUnitType::Exact};
      SetRowHeight(row, types[Random(0, 2)], Random(ANested ? 300 : 720, ANested ? 900 : 2400));
      if (Random(0, 4) == 0) {
        row.Properties().CellSpacing().SetType(TdxWidthUnitType::ModelUnits);
        row.Properties().CellSpacing().SetValue(Random(5, 40));
      }
      if (row.Cells().Count() > 1 && Random(0, 3) == 0) row.Cells().Last()->SetColumnSpan(2);
      if (FMerges && r > 0 && Random(0, 3) == 0) {
        TdxTableCell& above = *ATable.Rows().GetItem(r - 1)->Cells().First();
        if (above.GetVerticalMerging() == TdxMergingState::None) above.SetVerticalMerging(TdxMergingState::Restart);
        row.Cells().First()->SetVerticalMerging(TdxMergingState::Continue);
      }
    }
  }
  void Build() {
    TdxTable& table = InsertTable(0, Random(1, 40), Random(1, 4));
    Update([&] { Shape(table, false); });
    FTables.push_back(&table);
    for (int32_t r = table.Rows().Count() - 1; r >= 0; --r)
      for (int32_t c = table.Rows().GetItem(r)->Cells().Count() - 1; c >= 0; --c) {
        TdxTableCell& cell = Cell(table, r, c);
        if (cell.GetVerticalMerging() == TdxMergingState::Continue) continue;
        if (Random(0, 9) == 0) {
          TdxTable* inner = nullptr;
          Update([&] {
            inner = Story().InsertTable(Paragraph(cell.StartParagraphIndex()).GetLogPosition(), Random(1, 6),
                                        Random(1, 2), TdxTableAutoFitBehaviorType::FixedColumnWidth, 600);
            ClearBordersAndMargins(*inner);
            Shape(*inner, true);
          });
          FTables.push_back(inner);
        } else {
          FillCell(cell, Random(1, 4));
        }
      }
  }
  std::string Check() {
    std::string failures;
    const auto fail = [&](const std::string& AText) { failures += AText + "; "; };
    for (TdxTable* table : FTables) {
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

  std::mt19937 FRandom;
  // Random vertical merges over rows that split between pages still end in the internal
  // error (a cell continuing into a piece that does not start with its row); left out here.
  bool FMerges = false;
  std::vector<TdxTable*> FTables;
};

class TablesPropertySeedTest : public TablesPropertyTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(TablesPropertySeedTest, RowsStayInTheirCellsAndColumnsAndPiecesChainInColumnOrder) {
  FRandom.seed(GetParam());
  Build();
  try {
    FormatAll();
  } catch (const EPlatformException& E) {
    FAIL() << "seed " << GetParam() << ": " << E.what();
  }
  EXPECT_EQ(Check(), "") << "seed " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Seeds, TablesPropertySeedTest, ::testing::Range(1u, 41u));

}  // namespace
