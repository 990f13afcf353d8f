/*
 * Checks the commands that merge and split table cells, switch their borders and align their
 * content, on a 3 by 3 table built and formatted anew for each test. A test selects cells or
 * places the caret, performs a command or asks for its state by class, and then reads cell
 * properties, or compares snapshots where undo matters. Expected borders come from the current
 * item of a border repository instead of being written out. The edge between two cells is stored
 * on both of them, so many border tests look at the neighbours too, and one shows that cell
 * spacing ends this sharing.
 */
#include "TableSizingTestSupport.h"
#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Tables.h"

#include <gtest/gtest.h>

#include <functional>

namespace velmo::test {
namespace {

using TStyle = TdxBorderLineStyle;

class TableCellsCommandsTest : public ::testing::Test, public TTableSizingTestBase {
protected:
  TableCellsCommandsTest() {
    MakeTable(3, 3);
    FormatAndShow();
  }
  // A repository is built on each call, so this is the item a new one starts with. IsCurrent
  // therefore holds for borders that a command wrote with that same item.
  TdxBorderInfo CurrentBorder() { return TdxBorderInfoRepository(Model().UnitConverter()).GetCurrentItem(); }
  // Reads the border held in the cell's own properties, not one that comes from the table or its
  // style. A cell can thus show a line while this reports something else.
  static const TdxBorderInfo& Own(TdxTableCell* ACell, TdxTableBorderSide ASide) {
    return ACell->Properties().Borders().Border(ASide).GetInfo();
  }
  bool IsCurrent(TdxTableCell* ACell, TdxTableBorderSide ASide) { return Own(ACell, ASide).Equals(CurrentBorder()); }
  // Type and value change within one model update, and the type is set as well so that the number
  // counts as a length in model units.
  void SetCellSpacing(int32_t AValue) {
    InModelUpdate(Model(), [&] {
      Table().Properties().CellSpacing().SetType(TdxWidthUnitType::ModelUnits);
      Table().Properties().CellSpacing().SetValue(AValue);
    });
  }
  // Rows come first here, but the parameters object takes columns first: Split(2, 3, true) passes
  // 3, 2, true, 1.
  void Split(int32_t ARows, int32_t AColumns, bool AMerge) {
    TdxSplitTableCellsCommand command(&Control);
    const TdxCommandUIStateReference state(
        new TdxSplitTableCellsCommand::TCommandUIState(TdxSplitTableCellsParameters(AColumns, ARows, AMerge, 1)));
    command.ForceExecute(state.Get());
  }
};

TEST_F(TableCellsCommandsTest, TheCommandsKeepTheirIdentifiersCaptionsAndImages) {
  struct TCase {
    TzaDiveDizuCommandId Id;
    // The ampersand in a caption marks the access key of the menu item and is part of the compared
    // text.
    const char16_t* Caption;
    const char16_t* Image;
  };
  const TCase cases[] = {
      {TzaDiveDizuCommandId::MergeTableElement, u"Merge Cells", u"Alignment\\MergeCells.png"},
      {TzaDiveDizuCommandId::MergeTableCells, u"Merge Cells", u"Alignment\\MergeCells.png"},
      {TzaDiveDizuCommandId::ToggleTableCellsAllBorders, u"&All Borders", u"DiveDizu\\BordersAll.png"},
      {TzaDiveDizuCommandId::ResetTableCellsAllBorders, u"&No Border", u"DiveDizu\\BorderNone.png"},
      {TzaDiveDizuCommandId::ToggleTableCellsOutsideBorder, u"Out&side Borders", u"DiveDizu\\BordersOutside.png"},
      {TzaDiveDizuCommandId::ToggleTableCellsInsideBorder, u"&Inside Borders", u"DiveDizu\\BordersInside.png"},
      {TzaDiveDizuCommandId::ToggleTableCellsLeftBorder, u"&Left Border", u"DiveDizu\\BorderLeft.png"},
      {TzaDiveDizuCommandId::ToggleTableCellsRightBorder, u"&Right Border", u"DiveDizu\\BorderRight.png"},
      {TzaDiveDizuCommandId::ToggleTableCellsTopBorder, u"To&p Border", u"DiveDizu\\BorderTop.png"},
      {TzaDiveDizuCommandId::ToggleTableCellsBottomBorder, u"&Bottom Border", u"DiveDizu\\BorderBottom.png"},
      {TzaDiveDizuCommandId::ToggleTableCellsInsideHorizontalBorder, u"Inside &Horizontal Border",
       u"DiveDizu\\BorderInsideHorizontal.png"},
      {TzaDiveDizuCommandId::ToggleTableCellsInsideVerticalBorder, u"Inside &Vertical Border",
       u"DiveDizu\\BorderInsideVertical.png"},
      {TzaDiveDizuCommandId::ChangeTableCellsContentAlignmentPlaceholder, u"Cell Alignment", u""},
      {TzaDiveDizuCommandId::ToggleTableCellsTopLeftAlignment, u"Align Top Left", u"DiveDizu\\AlignTopLeft.png"},
      {TzaDiveDizuCommandId::ToggleTableCellsTopCenterAlignment, u"Align Top Center", u"DiveDizu\\AlignTopCenter.png"},
      {TzaDiveDizuCommandId::ToggleTableCellsTopRightAlignment, u"Align Top Right", u"DiveDizu\\AlignTopRight.png"},
      {TzaDiveDizuCommandId::ToggleTableCellsMiddleLeftAlignment, u"Align Center Left",
       u"DiveDizu\\AlignMiddleLeft.png"},
      {TzaDiveDizuCommandId::ToggleTableCellsMiddleCenterAlignment, u"Align Center", u"DiveDizu\\AlignMiddleCenter.png"},
      {TzaDiveDizuCommandId::ToggleTableCellsMiddleRightAlignment, u"Align Center Right",
       u"DiveDizu\\AlignMiddleRight.png"},
      {TzaDiveDizuCommandId::ToggleTableCellsBottomLeftAlignment, u"Align Bottom Left",
       u"DiveDizu\\AlignBottomLeft.png"},
      {TzaDiveDizuCommandId::ToggleTableCellsBottomCenterAlignment, u"Align Bottom Center",
       u"DiveDizu\\AlignBottomCenter.png"},
      {TzaDiveDizuCommandId::ToggleTableCellsBottomRightAlignment, u"Align Bottom Right",
       u"DiveDizu\\AlignBottomRight.png"},
  };
  // Rows and classes are matched by index, so their order matters as well as their number.
  // Stopping on a size mismatch keeps the loop from indexing past the class list.
  ASSERT_EQ(TableCellsCommandClasses().size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const TdxControlCommandClass& commandClass = *TableCellsCommandClasses()[i];
    EXPECT_EQ(commandClass.Id(), cases[i].Id) << i;
    EXPECT_EQ(commandClass.GetMenuCaption(), cases[i].Caption) << i;
    EXPECT_EQ(commandClass.GetImageName(), cases[i].Image) << i;
  }
  EXPECT_EQ(TdxToggleTableCellsLeftBorderCommand::GetDescription(), u"Customize the borders of the selected cells.");
  // The split command has no row in the table above, so its caption is checked separately.
  EXPECT_EQ(TdxSplitTableCellsCommand::GetMenuCaption(), u"Insert Cells");
}

TEST_F(TableCellsCommandsTest, MergeIsDisabledForOneCellAndMergesARectangleInOneUndoStep) {
  CaretInCell(Cell(1, 1));
  // With one cell there is nothing to merge: the plain command reports this by being disabled, the
  // menu command by being hidden.
  EXPECT_FALSE(StateOf<TdxMergeTableCellsCommand>()->GetEnabled());
  EXPECT_FALSE(StateOf<TdxMergeTableElementMenuCommand>()->GetVisible());
  SelectCells(Cell(0, 0), Cell(1, 1));
  EXPECT_TRUE(StateOf<TdxMergeTableElementMenuCommand>()->GetVisible());
  const std::string before = FullSnapshot();
  Perform<TdxMergeTableCellsCommand>();
  // Cells are looked up again after the command, because merging changes which cells exist. The 2
  // by 2 block is now one cell spanning two columns, with Restart marking the top of a vertical
  // merge, so row 0 holds that cell and the untouched third one.
  EXPECT_EQ(Cell(0, 0)->GetColumnSpan(), 2);
  EXPECT_EQ(Cell(0, 0)->GetVerticalMerging(), TdxMergingState::Restart);
  EXPECT_EQ(Table().Rows().GetItem(0)->Cells().Count(), 2);
  EXPECT_EQ(Selection().GetNormalizedStart(), GetCellStartLogPosition(*Cell(0, 0)));
  // The end of a selection is exclusive, hence the 1 added to the cell's last position.
  EXPECT_EQ(Selection().GetNormalizedEnd(), GetCellEndLogPosition(*Cell(0, 0)) + 1);
  Undo();
  EXPECT_EQ(FullSnapshot(), before);
}

TEST_F(TableCellsCommandsTest, SplittingAMergedBlockLeavesTheCaretAtTheEndOfTheFirstNewCell) {
  SelectCells(Cell(0, 0), Cell(1, 1));
  const std::string before = FullSnapshot();
  // The block is merged and then divided into 2 rows of 3. Rows 0 and 1 each hold 3 new cells plus
  // the untouched third one, which makes 4, while row 2 keeps its 3. The table still has 3 rows
  // because the block already covered two.
  Split(2, 3, true);
  EXPECT_EQ(Table().Rows().Count(), 3);
  EXPECT_EQ(Table().Rows().GetItem(0)->Cells().Count(), 4);
  EXPECT_EQ(Table().Rows().GetItem(1)->Cells().Count(), 4);
  EXPECT_EQ(Table().Rows().GetItem(2)->Cells().Count(), 3);
  // The new cells in the second row must be ordinary cells, with no trace of the vertical merge
  // made on the way.
  for (int32_t c = 0; c < 3; ++c) EXPECT_EQ(Cell(1, c)->GetVerticalMerging(), TdxMergingState::None) << c;
  EXPECT_EQ(Selection().GetLength(), 0);
  EXPECT_EQ(Selection().GetStart(), GetCellEndLogPosition(*Cell(0, 0)));
  Undo();
  EXPECT_EQ(FullSnapshot(), before);
}

TEST_F(TableCellsCommandsTest, SplitIgnoresAStateOfAnotherClass) {
  CaretInCell(Cell(0, 0));
  const std::string before = FullSnapshot();
  TdxSplitTableCellsCommand command(&Control);
  // A default state carries no split parameters, so the command has to leave the document alone.
  // The temporary reference lives until the end of this statement, which keeps the pointer from
  // Get() valid during the call.
  command.ForceExecute(TdxCommandUIStateReference(new TdxDefaultCommandUIState).Get());
  EXPECT_EQ(FullSnapshot(), before);
  // The same caret with a proper state does split: one cell becomes two, so the row goes from 3 to
  // 4. This shows that the state, not the position, stopped the first call.
  Split(1, 2, false);
  EXPECT_EQ(Table().Rows().GetItem(0)->Cells().Count(), 4);
}

TEST_F(TableCellsCommandsTest, BottomBorderOfOneCellAlsoTakesTheTopOfTheCellBelowWithoutSpacing) {
  CaretInCell(Cell(0, 1));
  Perform<TdxToggleTableCellsBottomBorderCommand>();
  EXPECT_TRUE(IsCurrent(Cell(0, 1), TdxTableBorderSide::Bottom));
  // The bottom of one cell and the top of the cell below are the same edge, so the command writes
  // both. The checks that follow make sure it reaches neither the cell's other side nor the column
  // beside it.
  EXPECT_TRUE(IsCurrent(Cell(1, 1), TdxTableBorderSide::Top));
  EXPECT_FALSE(IsCurrent(Cell(0, 1), TdxTableBorderSide::Top));
  EXPECT_FALSE(IsCurrent(Cell(1, 0), TdxTableBorderSide::Top));
}

TEST_F(TableCellsCommandsTest, WithCellSpacingNoNeighbourBorderIsTouched) {
  // Even a spacing of 1 separates the cells, so each one draws its own edge and the neighbours
  // must keep theirs.
  for (int32_t spacing : {1, 20}) {
    SetCellSpacing(spacing);
    CaretInCell(Cell(1, 1));
    // Taken after the spacing is set, so Undo has to revert the borders and leave the spacing in
    // place. It covers the whole document, not just the neighbouring cells.
    const std::string neighbour = FullSnapshot();
    Perform<TdxToggleTableCellsAllBordersCommand>();
    EXPECT_TRUE(IsCurrent(Cell(1, 1), TdxTableBorderSide::Bottom)) << spacing;
    EXPECT_FALSE(IsCurrent(Cell(2, 1), TdxTableBorderSide::Top)) << spacing;
    EXPECT_FALSE(IsCurrent(Cell(0, 1), TdxTableBorderSide::Bottom)) << spacing;
    EXPECT_FALSE(IsCurrent(Cell(1, 0), TdxTableBorderSide::Right)) << spacing;
    EXPECT_FALSE(IsCurrent(Cell(1, 2), TdxTableBorderSide::Left)) << spacing;
    Undo();
    EXPECT_EQ(FullSnapshot(), neighbour);
  }
}

TEST_F(TableCellsCommandsTest, InsideHorizontalOnABlockTakesOnlyTheBordersBetweenItsRows) {
  SelectCells(Cell(0, 0), Cell(1, 1));
  Perform<TdxToggleTableCellsInsideHorizontalBorderCommand>();
  using S = TdxTableBorderSide;
  // In this 2 by 2 block the one inside horizontal edge is the bottom of row 0 together with the
  // top of row 1. The top of row 2 touches the block from outside and must stay as it was.
  for (int32_t c = 0; c < 2; ++c) {
    EXPECT_TRUE(IsCurrent(Cell(0, c), S::Bottom)) << c;
    EXPECT_TRUE(IsCurrent(Cell(1, c), S::Top)) << c;
    EXPECT_FALSE(IsCurrent(Cell(0, c), S::Top)) << c;
    EXPECT_FALSE(IsCurrent(Cell(1, c), S::Bottom)) << c;
    EXPECT_FALSE(IsCurrent(Cell(2, c), S::Top)) << c;
  }
  for (int32_t r = 0; r < 2; ++r) {
    EXPECT_FALSE(IsCurrent(Cell(r, 0), S::Left)) << r;
    EXPECT_FALSE(IsCurrent(Cell(r, 1), S::Right)) << r;
    // Column 2 shares these rows but is not selected, so its bottom borders must not change.
    EXPECT_FALSE(IsCurrent(Cell(r, 2), S::Bottom)) << r;
  }
}

TEST_F(TableCellsCommandsTest, OutsideTakesTheOuterEdgesAndTheTouchingNeighbourBorders) {
  SelectCells(Cell(0, 0), Cell(1, 1));
  Perform<TdxToggleTableCellsOutsideBorderCommand>();
  using S = TdxTableBorderSide;
  EXPECT_TRUE(IsCurrent(Cell(0, 0), S::Top));
  EXPECT_TRUE(IsCurrent(Cell(1, 1), S::Right));
  // This left border touches the right edge of the selected cell (1, 1), and the top of (2, 0)
  // touches the bottom of (1, 0), so both follow the outline.
  EXPECT_TRUE(IsCurrent(Cell(1, 2), S::Left));
  EXPECT_TRUE(IsCurrent(Cell(2, 0), S::Top));
  // The bottom and right of the first cell lie inside the block and belong to no outer edge.
  EXPECT_FALSE(IsCurrent(Cell(0, 0), S::Bottom));
  EXPECT_FALSE(IsCurrent(Cell(0, 0), S::Right));
  // This cell meets the block at a corner and shares no edge with it.
  EXPECT_FALSE(IsCurrent(Cell(2, 2), S::Top));
}

TEST_F(TableCellsCommandsTest, BottomBorderIsCheckedOnlyWhenEveryActualBottomBorderIsCurrentAndThenRemovesThem) {
  SelectCells(Cell(0, 0), Cell(0, 1));
  EXPECT_FALSE(StateOf<TdxToggleTableCellsBottomBorderCommand>()->GetChecked());
  CaretInCell(Cell(0, 0));
  Perform<TdxToggleTableCellsBottomBorderCommand>();
  SelectCells(Cell(0, 0), Cell(0, 1));
  // One of the two cells now has the border. A mixed selection counts as unchecked, so the next
  // run sets the border on both instead of removing it.
  EXPECT_FALSE(StateOf<TdxToggleTableCellsBottomBorderCommand>()->GetChecked());
  Perform<TdxToggleTableCellsBottomBorderCommand>();
  ASSERT_TRUE(StateOf<TdxToggleTableCellsBottomBorderCommand>()->GetChecked());
  // The third run starts from a checked state and therefore removes the borders.
  Perform<TdxToggleTableCellsBottomBorderCommand>();
  for (int32_t c = 0; c < 2; ++c) {
    EXPECT_EQ(Own(Cell(0, c), TdxTableBorderSide::Bottom).GetStyle(), TStyle::None) << c;
    // The copy held by the row below has to go too, or the line would remain on the shared edge.
    EXPECT_EQ(Own(Cell(1, c), TdxTableBorderSide::Top).GetStyle(), TStyle::None) << c;
  }
}

TEST_F(TableCellsCommandsTest, AllBordersOverTheWholeTableSetsItsOwnBordersAndItsInsideBordersFollow) {
  SelectCells(Cell(0, 0), Cell(2, 2));
  Perform<TdxToggleTableCellsAllBordersCommand>();
  // Held as a reference, so the checks after the reset command read the new values without
  // fetching the borders again.
  const TdxTableBorders& borders = Table().Properties().Borders();
  for (TdxTableBorderSide side : {TdxTableBorderSide::Left, TdxTableBorderSide::Top, TdxTableBorderSide::Right,
                                  TdxTableBorderSide::Bottom})
    EXPECT_TRUE(borders.Border(side).GetInfo().Equals(CurrentBorder())) << static_cast<int>(side);
  const TdxTableStyle* style = Table().GetTableStyle();
  const auto merged = style ? style->GetMergedTableProperties() : nullptr;
  // The inside border expected on the table is the one its style supplies, or a default border
  // when there is no style or merged properties. The all borders command is thus expected to leave
  // the table's inside borders following the style, unlike the four outer ones.
  const TdxBorderInfo styleInside =
      merged ? merged->Info().Borders().Border(TdxTableBorderSide::InsideHorizontal) : TdxBorderInfo{};
  EXPECT_EQ(borders.GetInsideHorizontalBorder().GetStyle(), styleInside.GetStyle());
  SelectCells(Cell(0, 0), Cell(2, 2));
  // The reset command reports itself as checked while all borders are in place, and running it in
  // that state clears the outer and the inside borders of the table.
  EXPECT_TRUE(StateOf<TdxResetTableCellsBordersCommand>()->GetChecked());
  Perform<TdxResetTableCellsBordersCommand>();
  EXPECT_EQ(borders.GetInsideHorizontalBorder().GetStyle(), TStyle::None);
  EXPECT_EQ(borders.GetInsideVerticalBorder().GetStyle(), TStyle::None);
  EXPECT_EQ(borders.GetLeftBorder().GetStyle(), TStyle::None);
}

TEST_F(TableCellsCommandsTest, AlignCenterIsCheckedOnlyWhenCellsAndParagraphsAreCentred) {
  SelectCells(Cell(0, 0), Cell(1, 0));
  EXPECT_FALSE(StateOf<TdxToggleTableCellsMiddleCenterAlignmentCommand>()->GetChecked());
  Perform<TdxToggleTableCellsMiddleCenterAlignmentCommand>();
  for (int32_t r = 0; r < 2; ++r) {
    // The command works on two levels: the vertical part is a property of the cell, the horizontal
    // part is the alignment of its paragraphs. The checked state needs both in every selected
    // cell.
    EXPECT_EQ(Cell(r, 0)->GetVerticalAlignment(), TdxVerticalAlignment::Center);
    EXPECT_EQ(ParagraphAt(Cell(r, 0)->StartParagraphIndex()).GetAlignment(), TzaDiveDizuParagraphAlignment::Center);
  }
  // This cell is in the same row but not selected, so its paragraph keeps the Left alignment.
  EXPECT_EQ(ParagraphAt(Cell(0, 1)->StartParagraphIndex()).GetAlignment(), TzaDiveDizuParagraphAlignment::Left);
  SelectCells(Cell(0, 0), Cell(1, 0));
  EXPECT_TRUE(StateOf<TdxToggleTableCellsMiddleCenterAlignmentCommand>()->GetChecked());
  // The vertical part matches here as well; the paragraph alignment is what tells the two commands
  // apart.
  EXPECT_FALSE(StateOf<TdxToggleTableCellsMiddleLeftAlignmentCommand>()->GetChecked());
  // Centred cells with left paragraphs are not.
  InModelUpdate(Model(), [&] {
    // Just the paragraph changes and the cell stays vertically centred, so half of the condition
    // fails and the command must read as unchecked.
    static_cast<TdxParagraph&>(ParagraphAt(Cell(1, 0)->StartParagraphIndex())).SetAlignment(
        TzaDiveDizuParagraphAlignment::Left);
  });
  SelectCells(Cell(0, 0), Cell(1, 0));
  EXPECT_FALSE(StateOf<TdxToggleTableCellsMiddleCenterAlignmentCommand>()->GetChecked());
  // Executing a checked one still sets both.
  CaretInCell(Cell(0, 0));
  ASSERT_TRUE(StateOf<TdxToggleTableCellsMiddleCenterAlignmentCommand>()->GetChecked());
  // Border toggles remove their borders when run in the checked state; an alignment command
  // applies the same values again.
  Perform<TdxToggleTableCellsMiddleCenterAlignmentCommand>();
  EXPECT_EQ(ParagraphAt(Cell(0, 0)->StartParagraphIndex()).GetAlignment(), TzaDiveDizuParagraphAlignment::Center);
}

TEST_F(TableCellsCommandsTest, TheCellCommandsAreDisabledOutsideATable) {
  // One past the end of the last cell is the first position behind the table, so the caret is in
  // no cell.
  const int32_t after = GetCellEndLogPosition(*Cell(2, 2)) + 1;
  Select(after, after);
  EXPECT_FALSE(StateOf<TdxToggleTableCellsAllBordersCommand>()->GetEnabled());
  EXPECT_FALSE(StateOf<TdxToggleTableCellsTopLeftAlignmentCommand>()->GetEnabled());
  // The alignment placeholder answers through its visibility, while the other commands in this
  // test answer through their enabled state.
  EXPECT_FALSE(StateOf<TdxChangeTableCellsContentAlignmentPlaceholderCommand>()->GetVisible());
  EXPECT_FALSE(StateOf<TdxSplitTableCellsCommand>()->GetEnabled());
  // Moving the caret back into a cell turns the answers around, which ties the refusals above to
  // the caret's place.
  CaretInCell(Cell(0, 0));
  EXPECT_TRUE(StateOf<TdxChangeTableCellsContentAlignmentPlaceholderCommand>()->GetVisible());
  EXPECT_TRUE(StateOf<TdxSplitTableCellsCommand>()->GetEnabled());
}

TEST_F(TableCellsCommandsTest, EachBorderAndAlignmentCommandIsOneUndoStep) {
  // Perform takes the command class as a template argument, so each call is wrapped in a function
  // to let one loop run them all.
  const std::vector<std::function<void()>> commands = {
      [&] { Perform<TdxToggleTableCellsBottomBorderCommand>(); },
      [&] { Perform<TdxToggleTableCellsTopBorderCommand>(); },
      [&] { Perform<TdxToggleTableCellsLeftBorderCommand>(); },
      [&] { Perform<TdxToggleTableCellsRightBorderCommand>(); },
      [&] { Perform<TdxToggleTableCellsInsideVerticalBorderCommand>(); },
      [&] { Perform<TdxToggleTableCellsInsideBorderCommand>(); },
      [&] { Perform<TdxToggleTableCellsAllBordersCommand>(); },
      [&] { Perform<TdxToggleTableCellsBottomRightAlignmentCommand>(); },
  };
  for (size_t i = 0; i < commands.size(); ++i) {
    // Three rows by two columns give the block inside edges in both directions and a right edge
    // that borders on column 2. The cells are selected again for each command, so no round depends
    // on the selection left by the one before.
    SelectCells(Cell(0, 0), Cell(2, 1));
    const std::string before = FullSnapshot();
    commands[i]();
    // A command that changed nothing would make the undo comparison meaningless, so a visible
    // change is required first.
    EXPECT_NE(FullSnapshot(), before) << i;
    Undo();
    EXPECT_EQ(FullSnapshot(), before) << i;
  }
}

}  // namespace
}  // namespace velmo::test
