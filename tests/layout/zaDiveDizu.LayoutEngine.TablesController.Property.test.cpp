/*
 * Builds one pseudo-random table per seed, lays the whole document out and checks the resulting
 * table pieces. The seed must be set before building, since the shape, the nesting and the amount
 * of text all come from one generator. Building also collects the outer table and then its nested
 * ones, and that list is what the final check walks.
 */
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
  // Both bounds are inclusive. Each call advances the shared generator, so adding or removing a
  // draw changes everything a seed produces after it.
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
      if (r > 0 && Random(0, 3) == 0) {
        TdxTableCell& above = *ATable.Rows().GetItem(r - 1)->Cells().First();
        // A cell already in a merge keeps its state, so merges can chain: hits on rows 1 and 2
        // give Restart, Continue, Continue.
        if (above.GetVerticalMerging() == TdxMergingState::None) above.SetVerticalMerging(TdxMergingState::Restart);
        row.Cells().First()->SetVerticalMerging(TdxMergingState::Continue);
      }
    }
  }
  void Build() {
    TdxTable& table = InsertTable(0, Random(1, 40), Random(1, 4));
    Update([&] { Shape(table, false); });
    FTables.push_back(&table);
    // Going from the last cell back, inserted paragraphs land behind the cells still to be
    // visited.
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
  std::mt19937 FRandom;
  std::vector<TdxTable*> FTables;
};

class TablesPropertySeedTest : public TablesPropertyTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(TablesPropertySeedTest, RowsStayInTheirCellsAndColumnsAndPiecesChainInColumnOrder) {
  FRandom.seed(GetParam());
  Build();
  // An exception from the layout becomes a failure that names its seed.
  try {
    FormatAll();
  } catch (const EPlatformException& E) {
    FAIL() << "seed " << GetParam() << ": " << E.what();
  }
  EXPECT_EQ(CheckPieces(FTables), "") << "seed " << GetParam();
}

// The range's end is exclusive, so seeds 1 to 40 run.
INSTANTIATE_TEST_SUITE_P(Seeds, TablesPropertySeedTest, ::testing::Range(1u, 41u));

}  // namespace
