/*
 * Here column borders and row heights are dragged, and the three auto fit commands are run, on a 2
 * by 2 table. For a border drag, the selection manager finds the virtual column at a grid
 * boundary, BoundaryX turns the boundary and an offset into a layout x, and the command applies
 * it. Drags work in layout units while widths are stored in model units, so the checks allow a
 * difference of two layout units where a value has passed through the conversion. Snapshots around
 * Undo show that each operation is one step.
 */
#include "TableSizingTestSupport.h"
#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Tables.h"
#include "layout/zaDiveDizu.LayoutEngine.HitTest.h"

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

using TUnit = TdxWidthUnitType;

class TableSizingCommandsTest : public ::testing::Test, public TTableSizingTestBase {
protected:
  // Both columns start 1440 model units wide, 2880 together; the expected widths below are worked
  // out from these values.
  TableSizingCommandsTest() {
    MakeTable(2, 2);
    FormatAndShow();
  }
  // The column over every row at grid boundary AIndex, as the mouse finds it.
  std::unique_ptr<TdxVirtualTableColumn> ColumnAt(int32_t AIndex) {
    // The accessor names the cell to the left of the boundary, hence AIndex - 1. AIndex must be at
    // least 1: boundary 0 is the table's left edge and has no such cell.
    TdxTableViewInfo& info = ViewInfoAt(Cell(0, 0));
    TdxEnhancedSelectionManager manager(&Story());
    return manager.CalculateTableCellsToResizeHorizontallyCore(
        info, *Table().GetFirstRow(), AIndex, AIndex, std::make_unique<TdxTableCellAccessor>(*Cell(0, AIndex - 1)));
  }
  // The x a drag ends at: ADelta layout units beside boundary AIndex of the first row.
  int32_t BoundaryX(const TdxVirtualTableColumn& AColumn, int32_t AIndex, int32_t ADelta) {
    const TdxTableViewInfo& info = AColumn.TableViewInfo();
    // The x is the page column's left edge, plus the table's aligned start, plus the distance from
    // boundary 0, plus the offset. With a left edge of 100, a start of 10, positions 0, 300, 600,
    // AIndex 1 and ADelta 20, the result is 430.
    const std::vector<int32_t>& positions = info.VerticalBorderPositions()->InitialPositions();
    return info.Column()->Bounds().Left + info.VerticalBorderPositions()->AlignedPosition()[0] +
           positions[static_cast<size_t>(AIndex)] - positions[0] + ADelta;
  }
  void Drag(const TdxVirtualTableColumn& AColumn, int32_t AIndex, int32_t ADelta) {
    // The command receives only a pointer to the column, so the column must live until Execute
    // returns. A temporary passed as the argument does, since it lasts to the end of the calling
    // statement.
    TdxChangeTableVirtualColumnRightCommand command(&Control, BoundaryX(AColumn, AIndex, ADelta), &AColumn);
    command.Execute();
  }
};

TEST_F(TableSizingCommandsTest, TheAutoFitCommandsKeepTheirIdentifiersCaptionsAndImages) {
  struct TCase {
    const TdxControlCommandClass* Class;
    TzaDiveDizuCommandId Id;
    const char16_t* Caption;
  };
  using C = TdxControlCommandClass;
  const TCase cases[] = {
      {&C::Of<TdxToggleTableAutoFitContentsCommand>(), TzaDiveDizuCommandId::ToggleTableAutoFitContents,
       u"AutoFit Contents"},
      {&C::Of<TdxToggleTableAutoFitWindowCommand>(), TzaDiveDizuCommandId::ToggleTableAutoFitWindow, u"AutoFit Window"},
      {&C::Of<TdxToggleTableFixedColumnWidthCommand>(), TzaDiveDizuCommandId::ToggleTableFixedColumnWidth,
       u"Fixed Column Width"},
  };
  // An assertion and not an expectation, because the loop indexes both lists and would run past
  // the shorter one.
  ASSERT_EQ(TableSizingCommandClasses().size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(TableSizingCommandClasses()[i], cases[i].Class);
    EXPECT_EQ(cases[i].Class->Id(), cases[i].Id);
    EXPECT_EQ(cases[i].Class->GetMenuCaption(), cases[i].Caption);
  }
  EXPECT_EQ(TdxToggleTableAutoFitWindowCommand::GetImageName(), u"DiveDizu\\TableAutoFitWindow.png");
  EXPECT_EQ(TdxChangeTableRowHeightCommand::GetMenuCaption(), u"");
}

TEST(TableWidthConversion, KeepsAStoredWidthWithinTwoLayoutUnits) {
  TdxDocumentModelTwipsToLayoutDocumentsConverter converter;
  const int32_t tolerance = converter.ToModelUnits(2);
  struct TCase {
    TdxWidthUnitInfo Stored;
    int32_t Value;
    bool Rewrite;
  };
  // A stored width survives a difference of exactly the tolerance in either direction and is
  // rewritten one unit beyond it. A width in another unit is rewritten even when the number is the
  // same.
  const TCase cases[] = {
      {{TUnit::ModelUnits, 1440}, 1440 + tolerance, false},
      {{TUnit::ModelUnits, 1440}, 1440 - tolerance, false},
      {{TUnit::ModelUnits, 1440}, 1440 + tolerance + 1, true},
      {{TUnit::FiftiethsOfPercent, 1440}, 1440, true},
      {{TUnit::Auto, 0}, 0, true},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(TdxFromAutoToRealWidthsTableCalculator::ShouldSetNewWidthCore(c.Stored, c.Value, converter), c.Rewrite)
        << c.Value;
}

TEST_F(TableSizingCommandsTest, TenDragsOfABorderToWhereItIsDoNotDrift) {
  const std::string before = FullSnapshot();
  // The column is looked up again for every drag, since it refers to layout that a drag may
  // replace. Ten rounds would let a small rounding error add up until the snapshot shows it.
  for (int32_t i = 0; i < 10; ++i) Drag(*ColumnAt(1), 1, 0);
  EXPECT_EQ(FullSnapshot(), before);
}

TEST_F(TableSizingCommandsTest, AnInnerBorderKeepsThePairsSumAndIsOneUndoStep) {
  const std::string before = FullSnapshot();
  // The left cell grows to about 1440 + 360 = 1800 and the right one shrinks to about 1080. Each
  // may be off by rounding, but their sum must stay exactly 2880.
  Drag(*ColumnAt(1), 1, ToLayout(360));
  for (int32_t row = 0; row < 2; ++row) {
    EXPECT_EQ(WidthOf(Cell(row, 0)).GetType(), TUnit::ModelUnits);
    EXPECT_NEAR(WidthOf(Cell(row, 0)).GetValue(), 1800, ToModel(2));
    EXPECT_EQ(WidthOf(Cell(row, 0)).GetValue() + WidthOf(Cell(row, 1)).GetValue(), 2880);
  }
  Undo();
  EXPECT_EQ(FullSnapshot(), before);
}

TEST_F(TableSizingCommandsTest, TheRightEdgeChangesOnlyTheLastCells) {
  // Boundary 2 is the right edge, with no neighbour to give up width. The last cells grow to about
  // 1440 + 720 = 2160 and the first ones keep exactly 1440.
  Drag(*ColumnAt(2), 2, ToLayout(720));
  for (int32_t row = 0; row < 2; ++row) {
    EXPECT_EQ(WidthOf(Cell(row, 0)).GetValue(), 1440);
    EXPECT_NEAR(WidthOf(Cell(row, 1)).GetValue(), 2160, ToModel(2));
  }
}

TEST_F(TableSizingCommandsTest, TheLeftEdgeMovesTheTableIndent) {
  TdxTableViewInfo& info = ViewInfoAt(Cell(0, 0));
  TdxEnhancedSelectionManager manager(&Story());
  // No cell lies left of boundary 0, so the search starts from the space before the row. It must
  // return one element for each of the two rows.
  const auto column = manager.CalculateTableCellsToResizeHorizontallyCore(
      info, *Table().GetFirstRow(), 0, 0, std::make_unique<TdxTableRowBeforeAccessor>(*Table().GetFirstRow()));
  ASSERT_EQ(column->Elements().GetCount(), 2);
  const int32_t indent = Table().GetTableIndent().GetValue();
  const std::string before = FullSnapshot();
  // The indent grows by 360 and the first cells shrink by the same amount to about 1080, so the
  // inner border stays in place and the second cells keep their width.
  Drag(*column, 0, ToLayout(360));
  EXPECT_EQ(Table().GetTableIndent().GetType(), TdxWidthUnitType::ModelUnits);
  EXPECT_NEAR(Table().GetTableIndent().GetValue(), indent + 360, ToModel(2));
  for (int32_t row = 0; row < 2; ++row) {
    EXPECT_NEAR(WidthOf(Cell(row, 0)).GetValue(), 1080, ToModel(2));
    EXPECT_EQ(WidthOf(Cell(row, 1)).GetValue(), 1440);
  }
  Undo();
  EXPECT_EQ(FullSnapshot(), before);
}

TEST_F(TableSizingCommandsTest, ABorderBetweenOtherRowsBoundariesInsertsAGridColumn) {
  TdxTableViewInfo& info = ViewInfoAt(Cell(0, 0));
  // Built by hand with the cell of row 0 alone, so the border moves in that row and stays put in
  // row 1.
  TdxVirtualTableColumn column(info);
  column.Elements().Add(std::make_unique<TdxTableCellAccessor>(*Cell(0, 0)));
  const std::string before = FullSnapshot();
  Drag(column, 1, ToLayout(360));
  // The grid now has boundaries at about 0, 1440, 1800 and 2880. The widened cell (0, 0) covers
  // the first two grid columns, and cell (1, 1) below covers the last two.
  EXPECT_EQ(Cell(0, 0)->GetColumnSpan(), 2);
  EXPECT_EQ(Cell(0, 1)->GetColumnSpan(), 1);
  EXPECT_EQ(Cell(1, 0)->GetColumnSpan(), 1);
  EXPECT_EQ(Cell(1, 1)->GetColumnSpan(), 2);
  EXPECT_EQ(WidthOf(Cell(0, 0)).GetValue() + WidthOf(Cell(0, 1)).GetValue(), 2880);
  EXPECT_EQ(WidthOf(Cell(1, 0)).GetValue(), 1440);
  Undo();
  EXPECT_EQ(FullSnapshot(), before);
}

TEST_F(TableSizingCommandsTest, ACellNarrowerThanItsContentTurnsAnAutoFitTableFixed) {
  // The layout change after the text lets the table be measured again.
  InModelUpdate(Model(), [&] {
    Story().InsertText(GetCellStartLogPosition(*Cell(0, 0)), u"Nejnepravdepodobnejsi");
    Table().Properties().InnerSetTableLayout(TzaDiveDizuTableLayoutType::Fixed);
  });
  InModelUpdate(Model(), [&] { Table().Properties().InnerSetTableLayout(TzaDiveDizuTableLayoutType::Autofit); });
  ASSERT_EQ(Table().GetTableLayout(), TzaDiveDizuTableLayoutType::Autofit);
  const auto column = ColumnAt(1);
  const std::vector<int32_t>& positions = column->TableViewInfo().VerticalBorderPositions()->InitialPositions();
  // Moves the border left by half of the first column, which leaves less room than the long word
  // needs. Auto fit would widen the cell again, so the table has to become fixed for the drag to
  // hold.
  Drag(*column, 1, -(positions[1] - positions[0]) / 2);
  EXPECT_EQ(Table().GetTableLayout(), TzaDiveDizuTableLayoutType::Fixed);
}

TEST_F(TableSizingCommandsTest, ARowHeightDragSetsAMinimumHeightInOneUndoStep) {
  const std::string before = FullSnapshot();
  TdxChangeTableRowHeightCommand command(&Control, 900, Table().GetFirstRow());
  EXPECT_TRUE(command.CanExecute());
  // Changing a row's height must not move the caret, so its position is kept for comparison.
  const int32_t caret = Selection().GetStart();
  command.Execute();
  // A minimum height lets the row still grow with its content.
  EXPECT_EQ(Table().GetFirstRow()->Properties().Height().GetType(), TdxHeightUnitType::Minimum);
  EXPECT_EQ(Table().GetFirstRow()->Properties().Height().GetValue(), 900);
  EXPECT_EQ(Selection().GetStart(), caret);
  Undo();
  EXPECT_EQ(FullSnapshot(), before);
}

TEST_F(TableSizingCommandsTest, TheDragsAreRefusedWithoutTheTablesCapability) {
  Model().GetDocumentCapabilities()->SetTables(TdxDocumentCapability::Disabled);
  EXPECT_FALSE(TdxChangeTableRowHeightCommand(&Control, 900, Table().GetFirstRow()).CanExecute());
  // The column can be found even without the capability; it is the command that refuses. The x of
  // 0 plays no part, as the command is never executed.
  const auto column = ColumnAt(1);
  EXPECT_FALSE(TdxChangeTableVirtualColumnRightCommand(&Control, 0, column.get()).CanExecute());
  EXPECT_FALSE(StateOf<TdxToggleTableAutoFitWindowCommand>()->GetEnabled());
}

TEST_F(TableSizingCommandsTest, TheSelectionManagerOffersTheDragsTheCommandsAllow) {
  const auto column = ColumnAt(1);
  TdxEnhancedSelectionManager manager(&Story());
  TzaDiveDizuHitTestResult hit(&View->DocumentLayout(), &Story());
  TdxTableRowViewInfoBase* row = column->TableViewInfo().Rows().GetItem(0);
  EXPECT_TRUE(manager.ShouldResizeTableRow(Control, hit, row));
  EXPECT_TRUE(manager.ShouldResizeTableCellsHorizontally(Control, hit, column.get()));
  // Without a row there is nothing to resize, so the answer is no even while the capability is on.
  EXPECT_FALSE(manager.ShouldResizeTableRow(Control, hit, nullptr));
  Model().GetDocumentCapabilities()->SetTables(TdxDocumentCapability::Disabled);
  EXPECT_FALSE(manager.ShouldResizeTableRow(Control, hit, row));
  EXPECT_FALSE(manager.ShouldResizeTableCellsHorizontally(Control, hit, column.get()));
}

TEST_F(TableSizingCommandsTest, AutoFitWindowTurnsModelWidthsIntoShares) {
  for (int32_t row = 0; row < 2; ++row) {
    // Shares are in fiftieths of a percent, so 5000 is the full width. Of 4000 in total, 3000
    // becomes 3000 * 5000 / 4000 = 3750 and 1000 becomes 1250.
    SetCellWidth(Cell(row, 0), TUnit::ModelUnits, 3000);
    SetCellWidth(Cell(row, 1), TUnit::ModelUnits, 1000);
  }
  CaretInCell(Cell(0, 0));
  const std::string before = FullSnapshot();
  Perform<TdxToggleTableAutoFitWindowCommand>();
  EXPECT_TRUE(Table().Properties().PreferredWidth().GetInfo().Equals(TdxWidthUnitInfo(TUnit::FiftiethsOfPercent, 5000)));
  EXPECT_EQ(Table().GetTableLayout(), TzaDiveDizuTableLayoutType::Autofit);
  for (int32_t row = 0; row < 2; ++row) {
    EXPECT_TRUE(WidthOf(Cell(row, 0)).Equals(TdxWidthUnitInfo(TUnit::FiftiethsOfPercent, 3750)));
    EXPECT_TRUE(WidthOf(Cell(row, 1)).Equals(TdxWidthUnitInfo(TUnit::FiftiethsOfPercent, 1250)));
  }
  Undo();
  EXPECT_EQ(FullSnapshot(), before);
}

TEST_F(TableSizingCommandsTest, AutoFitContentsLeavesEveryWidthToTheContents) {
  CaretInCell(Cell(1, 1));
  // The caret is in one cell, but the command clears the preferred width of the table and of every
  // cell in it.
  Perform<TdxToggleTableAutoFitContentsCommand>();
  EXPECT_TRUE(Table().Properties().PreferredWidth().GetInfo().Equals(TdxWidthUnitInfo(TUnit::Auto, 0)));
  EXPECT_EQ(Table().GetTableLayout(), TzaDiveDizuTableLayoutType::Autofit);
  Table().ForEachCell([](TdxTableCell& ACell) { EXPECT_TRUE(WidthOf(&ACell).Equals(TdxWidthUnitInfo(TUnit::Auto, 0))); });
}

TEST_F(TableSizingCommandsTest, FixedColumnWidthOnAFullWidthTableKeepsTheLaidOutWidths) {
  // Stretching the table to the full width makes the laid out widths differ from the stored 1440,
  // which the test needs to tell them apart.
  InModelUpdate(Model(), [&] {
    Table().Properties().PreferredWidth().SetType(TUnit::FiftiethsOfPercent);
    Table().Properties().PreferredWidth().SetValue(5000);
    Table().Properties().InnerSetTableLayout(TzaDiveDizuTableLayoutType::Autofit);
  });
  // A copy and not a reference, because the command changes the table and the comparison needs the
  // positions from before.
  const std::vector<int32_t> positions = ViewInfoAt(Cell(0, 0)).VerticalBorderPositions()->InitialPositions();
  ASSERT_EQ(positions.size(), 3u);
  // Guards the test itself: if the table were not clearly wider than 2880, a command that merely
  // kept the stored widths would pass as well.
  ASSERT_GT(ToModel(positions[2] - positions[0]), 2880 + ToModel(2));
  Perform<TdxToggleTableFixedColumnWidthCommand>();
  // The table's own preferred width is dropped, and the cells now carry the widths in model units.
  EXPECT_EQ(Table().Properties().PreferredWidth().GetType(), TUnit::Nil);
  EXPECT_EQ(Table().GetTableLayout(), TzaDiveDizuTableLayoutType::Fixed);
  for (int32_t row = 0; row < 2; ++row)
    for (int32_t c = 0; c < 2; ++c) {
      const TdxWidthUnitInfo width = WidthOf(Cell(row, c));
      EXPECT_EQ(width.GetType(), TUnit::ModelUnits);
      // Three boundaries enclose two columns, so the width of column c is the distance between
      // boundaries c and c + 1.
      EXPECT_NEAR(width.GetValue(), ToModel(positions[c + 1] - positions[c]), ToModel(2));
    }
}

TEST_F(TableSizingCommandsTest, AutoFitNeedsTheWholeSelectionInOneTable) {
  // One position past the end mark of the last cell, which is already outside the table.
  const int32_t after = GetCellEndLogPosition(*Cell(1, 1)) + 1;
  Select(after, after);
  EXPECT_FALSE(StateOf<TdxToggleTableAutoFitWindowCommand>()->GetEnabled());
  CaretInCell(Cell(0, 1));
  const TdxCommandUIStateReference state = StateOf<TdxToggleTableFixedColumnWidthCommand>();
  EXPECT_TRUE(state->GetEnabled());
  // The command is available inside the table but does not show as checked.
  EXPECT_FALSE(state->GetChecked());
}

}  // namespace
}  // namespace velmo::test
