/*
 * Checks how a section's page size, margins and column settings turn into rectangles. The layout
 * unit is set to twips, so the expected values can be worked out directly from the section's
 * numbers. The page's text area is calculated first, the column calculator then divides an area,
 * and the last test passes the resulting text width on to a new table in a second model.
 */
#include "layout/zaDiveDizu.LayoutEngine.BoundsCalculators.h"

#include "model/TestFullDocumentModel.h"
#include "model/TestTablesDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"

#include <gtest/gtest.h>

#include <climits>

using namespace velmo::test;

namespace {

// A twips layout: the rectangles hold the section's own numbers.
class BoundsCalculatorsTest : public ::testing::Test {
protected:
  BoundsCalculatorsTest() { Model.SetLayoutUnit(TdxDocumentLayoutUnit::Twip); }
  // The static_cast makes no check at run time; it relies on the model's first section being a
  // TdxSection.
  TdxSection& Section() { return static_cast<TdxSection&>(*Model.GetSections()->First()); }
  // A 12240 x 15840 page with margins of 1440 left and right, 720 top and -1000 bottom.
  void SetLetterPage() {
    InModelUpdate(Model, [&] {
      Section().Page().SetWidth(12240);
      Section().Page().SetHeight(15840);
      Section().Margins().SetLeft(1440);
      Section().Margins().SetRight(1440);
      Section().Margins().SetTop(720);
      Section().Margins().SetBottom(-1000);
    });
  }
  TdxRectList Columns(const TdxRect& AArea) {
    return TdxColumnsBoundsCalculator(Model.ToDocumentLayoutUnitConverter()).Calculate(Section(), AArea);
  }

  TdxDocumentModel Model;
};

TEST_F(BoundsCalculatorsTest, ThePageAndItsTextAreaComeFromTheSizeAndTheMargins) {
  SetLetterPage();
  const TdxPageBoundsCalculator calculator(Model.ToDocumentLayoutUnitConverter());
  EXPECT_EQ(calculator.CalculatePageBounds(Section()), (TdxRect{0, 0, 12240, 15840}));
  // Right is 12240 - 1440 = 10800. The negative bottom margin counts by its size, so the bottom is
  // 15840 - 1000 = 14840 and not below the page.
  EXPECT_EQ(calculator.CalculatePageClientBounds(Section()), (TdxRect{1440, 720, 10800, 14840}));
}

TEST_F(BoundsCalculatorsTest, EqualColumnsShareTheAreaLessTheSpacesTheFirstOnesTakingTheRest) {
  struct TCase {
    int32_t Count, Space;
    TdxRect Area;
    TdxRectList Expected;
  };
  // Two columns get (100 - 10) / 2 = 45 each. Three columns with two spaces of 100 share 800,
  // which gives 267, 267 and 266. A count of 0 is treated as one column over the whole area.
  const TCase cases[] = {
      {2, 10, {0, 0, 100, 50}, {{0, 0, 45, 50}, {55, 0, 100, 50}}},
      {3, 100, {0, 0, 1000, 50}, {{0, 0, 267, 50}, {367, 0, 634, 50}, {734, 0, 1000, 50}}},
      {0, 100, {0, 0, 1000, 50}, {{0, 0, 1000, 50}}},
  };
  for (const TCase& c : cases) {
    InModelUpdate(Model, [&] {
      Section().Columns().SetEqualWidthColumns(true);
      Section().Columns().SetColumnCount(c.Count);
      Section().Columns().SetSpace(c.Space);
    });
    EXPECT_EQ(Columns(c.Area), c.Expected) << c.Count;
  }
}

TEST_F(BoundsCalculatorsTest, CustomColumnsAreLaidFromTheLeftAndNoneMeansTheWholeArea) {
  InModelUpdate(Model, [&] { Section().Columns().SetEqualWidthColumns(false); });
  const TdxRect area{100, 0, 1100, 50};
  // Equal widths are off and no column has been defined yet, so the area comes back unchanged as
  // the single column.
  EXPECT_EQ(Columns(area), (TdxRectList{area}));
  // Each pair is a width and the space after it. The second column starts at 100 + 300 + 50 = 450
  // and keeps its 900 units, although that takes it past the area's right edge of 1100.
  InModelUpdate(Model, [&] { Section().Columns().SetColumns({{300, 50}, {900, 0}}); });
  EXPECT_EQ(Columns(area), (TdxRectList{{100, 0, 400, 50}, {450, 0, 1350, 50}}));
}

TEST_F(BoundsCalculatorsTest, ANewTablesColumnsShareThePagesTextWidthEqually) {
  SetLetterPage();
  InModelUpdate(Model, [&] { Section().Columns().SetEqualWidthColumns(true); Section().Columns().SetColumnCount(1); });
  const TdxRect client = TdxPageBoundsCalculator(Model.ToDocumentLayoutUnitConverter()).CalculatePageClientBounds(Section());
  const int32_t textWidth = Columns(client).front().Width();
  // The later numbers rest on this width, 10800 - 1440 = 9360, so the test stops here if it is
  // wrong.
  ASSERT_EQ(textWidth, 9360);

  TTestTablesDocumentModel tables;
  // The same unit as in the first model, so the text width can be passed on without conversion.
  tables.SetLayoutUnit(TdxDocumentLayoutUnit::Twip);
  tables.BeginUpdate();
  while (tables.Main().GetParagraphCount() < 7) tables.Main().InsertParagraph(0);
  tables.EndUpdate();
  // Two rows of three cells use up six of the seven paragraphs; one stays after the table.
  TdxTable& table = *tables.Main().ConvertParagraphsToTable(0, 2, 3);
  table.InitializeColumnWidths(TdxTableAutoFitBehaviorType::FixedColumnWidth, INT_MIN, textWidth, true);
  table.ForEachRow([&](TdxTableRow& ARow) {
    int32_t sum = 0;
    ARow.Cells().ForEach([&](TdxTableCell& ACell) {
      EXPECT_EQ(ACell.Properties().PreferredWidth().GetType(), TdxWidthUnitType::ModelUnits);
      // 9360 / 3 = 3120 with nothing left over, so the sum checked below meets the text width
      // exactly.
      EXPECT_EQ(ACell.Properties().PreferredWidth().GetValue(), 3120);
      sum += ACell.Properties().PreferredWidth().GetValue();
    });
    EXPECT_EQ(sum, textWidth);
  });
}

}  // namespace
