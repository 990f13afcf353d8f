/*
 * Checks how mouse positions over text, tables and text boxes are turned into selection and resize
 * decisions, and how selection ends are widened to paragraph marks and table rows. Most table
 * tests share one fixed layout, so literal coordinates can be fed to a hit test and the result
 * passed to the manager. The manager answers from the hit, the current selection and the story it
 * was built for. For column borders it gathers element accessors into a virtual column, whose
 * limits say how far the border may be dragged. Text and table must be formatted before a hit is
 * taken, and the selection set before a border is looked up.
 */
#include "commands/zaDiveDizu.Commands.Selection.EnhancedSelectionManager.h"

#include "SelectionManagerTestSupport.h"
#include "commands/zaDiveDizu.Commands.Selection.Extension.h"
#include "model/zaDiveDizu.DocumentModel.SelectedCells.h"

namespace velmo::test {
namespace {

// Layout units of 1/300 inch. The text starts at x 354; the table, moved left by its
// cells' 30-unit left margin, has its 1-inch cells between x 324, 624, 924 and 1224, its
// rows from y 341 to 446 and 446 to 551; the cells' marks start at 654, 954, 1254.
class EnhancedSelectionManagerTest : public TSelectionCommandTest {
protected:
  // Paragraphs "before text", the 2 x 3 table, "after"; each cell has a left margin of
  // 144 twips (30 units).
  TdxTable& LayOutTable() {
    // The empty middle paragraph is the place where the table goes in. "before text" takes 0 to 10
    // and its mark 11, so the table is inserted at 12.
    SetParagraphs({u"before text", u"", u"after"});
    TdxTable& table = InsertTable(Paragraph(1).GetLogPosition(), 2, 3);
    // Has to come before formatting, because the coordinates used by the tests include this
    // margin: 144 twips are 144 * 300 / 1440 = 30 units, which moves the table from x 354 to 324.
    Update([&] { table.Properties().CellMargins().Left().SetValue(144); });
    FormatAndShow();
    return table;
  }
  TdxEnhancedSelectionManager Manager{&Story()};
};

TEST_F(EnhancedSelectionManagerTest, TheLimitsAre14TwipsBetweenBordersAndAFourPixelHitWidth) {
  // 14 twips are 14 * 300 / 1440 = 2.9 units, cut to 2; tests further down count on that 2.
  EXPECT_EQ(Manager.MinDistance(), Model().LayoutUnitConverter().TwipsToLayoutUnits(int32_t{14}));
  // 4 * 300 / 96 is 12.5, cut to 12.
  EXPECT_EQ(Manager.MinBorderWidthToHitTest(), 12);  // 4 pixels at 96 DPI
  EXPECT_EQ(Manager.DragSize(), (TdxSize{4, 4}));
}

TEST_F(EnhancedSelectionManagerTest, WhatAMousePositionMeans) {
  LayOutTable();
  enum TDecision { None, Row, ToRowEnd, TableRow, TableColumn, TableCell };
  struct TCase {
    const char* Where;
    TdxPoint Point;
    TDecision Expected;
  };
  // The points lie close to the limits. 310 is 14 units left of the table edge at 324. 343 is 2
  // below the table's top at 341, while 448 is 2 below the second row's top and still means
  // nothing, so the column zone belongs to the first row. 630 lies between the cell edge at 624
  // and its text at 654.
  const TCase cases[] = {
      {"left margin beside text", {100, 280}, Row},
      {"right of the text", {2000, 280}, ToRowEnd},
      {"inside the text", {380, 280}, None},
      {"left of the table's first cell", {310, 400}, TableRow},
      {"just above the first row of a column", {665, 343}, TableColumn},
      {"inside the first row, below the column zone", {665, 380}, None},
      {"top of the second row", {665, 448}, None},
      {"right of a cell's text", {800, 480}, ToRowEnd},
      {"inside a cell's left margin", {630, 480}, TableCell},
      {"inside a cell's text", {665, 480}, None},
  };
  for (const TCase& c : cases) {
    const std::unique_ptr<TzaDiveDizuHitTestResult> hit = HitAt(c.Point);
    TDecision decision = None;
    // The first rule that agrees decides, so the order is part of the expectation: table rules are
    // asked before the text row rules, and a case does not show whether the later rules would have
    // agreed too.
    if (Manager.ShouldSelectEntireTableRow(*hit))
      decision = TableRow;
    else if (Manager.ShouldSelectEntireTableColumn(*hit))
      decision = TableColumn;
    else if (Manager.ShouldSelectEntireTableCell(*hit))
      decision = TableCell;
    else if (Manager.ShouldSelectEntireRow(*hit))
      decision = Row;
    else if (Manager.ShouldSelectToTheEndOfRow(*hit))
      decision = ToRowEnd;
    EXPECT_EQ(decision, c.Expected) << c.Where;
    EXPECT_FALSE(Manager.ShouldSelectFloatingObject(*hit)) << c.Where;
  }
}

TEST_F(EnhancedSelectionManagerTest, AHitInAnotherStoryMeansNothing) {
  LayOutTable();
  TdxPieceTable& header = AddHeader(u"head");
  const std::unique_ptr<TzaDiveDizuHitTestResult> hit = HitAt({100, 280});
  // Bound to the header, while the hit comes from the main text. The same hit is accepted by the
  // one manager and refused by the other, so the story alone makes the difference.
  TdxEnhancedSelectionManager other(&header);
  EXPECT_TRUE(Manager.ShouldSelectEntireRow(*hit));
  EXPECT_FALSE(other.ShouldSelectEntireRow(*hit));
}

TEST_F(EnhancedSelectionManagerTest, AClickOnATextBoxsFrameSelectsTheObjectAndOneInItsTextEditsIt) {
  SetParagraphs({u"main text", u"more"});
  AddTextBox(0, u"boxed");
  FormatAndShow();
  const TdxFloatingObjectBox& box = *FirstPage().GetInnerFloatingObjects()->First();
  const TdxRect content = box.ContentBounds();
  const TdxPoint centre{(content.Left + content.Right) / 2, (content.Top + content.Bottom) / 2};
  EXPECT_FALSE(Manager.ShouldSelectFloatingObject(box, centre));
  // Two units inside the edge is still frame, because the text area starts at least 5 pixels, or
  // 15 units, further in.
  EXPECT_TRUE(Manager.ShouldSelectFloatingObject(box, {content.Left + 2, centre.Y}));
  EXPECT_TRUE(Manager.ShouldSelectFloatingObject(box, {centre.X, content.Bottom - 2}));
  // Over the object the hit carries it, and the object wins over the text under it.
  const std::unique_ptr<TzaDiveDizuHitTestResult> onFrame = HitAt({content.Left + 2, centre.Y});
  // Compared by address: the hit has to carry the very box of the page layout.
  ASSERT_EQ(onFrame->FloatingObjectBox(), &box);
  EXPECT_TRUE(Manager.ShouldSelectFloatingObject(*onFrame));
  EXPECT_FALSE(Manager.ShouldSelectFloatingObject(*HitAt(centre)));
}

TEST_F(EnhancedSelectionManagerTest, ATextBoxsTextAreaKeepsAtLeastFivePixelMarginsAndItsLeastSize) {
  SetParagraphs({u"main text"});
  AddTextBox(0, u"boxed");
  FormatAndShow();
  const TdxFloatingObjectBox& box = *FirstPage().GetInnerFloatingObjects()->First();
  auto& run = static_cast<TdxFloatingObjectAnchorRun&>(*box.GetFloatingObjectRun());
  auto& content = static_cast<TdxTextBoxFloatingObjectContent&>(run.GetContent());
  Update([&] {
    // A zero margin is raised to the least one, 5 * 300 / 96 = 15 units after cutting. The top
    // margin of 288 twips is 288 * 300 / 1440 = 60 units, above that least value, and is used as
    // it is.
    content.TextBoxProperties().SetLeftMargin(0);
    content.TextBoxProperties().SetTopMargin(288);
  });
  const TdxRect outer = box.ContentBounds();
  const TdxRect inner = Manager.GetTextBoxContentBounds(box, content);
  EXPECT_EQ(inner.Left, outer.Left + 15);  // 5 pixels rather than no margin
  EXPECT_EQ(inner.Top, outer.Top + 60);    // 288 twips
  EXPECT_GE(inner.Width(), 50);
  EXPECT_GE(inner.Height(), 10);
}

TEST_F(EnhancedSelectionManagerTest, SnapsAnEndToTheMarkOfAParagraphCoveredFromItsStart) {
  SetParagraphs({u"before text", u"after"});  // the first mark at 11
  FormatAndShow();
  struct TCase {
    int32_t SelectionStart, SelectionEnd, Position, Expected;
  };
  // The end moves past the mark only if the selection covers the paragraph from its start and the
  // position is the mark itself. 0..11 at 11 gives 12; starting at 3 leaves 11, and position 10
  // stays because it is a character.
  for (const TCase& c : {TCase{0, 11, 11, 12}, TCase{3, 11, 11, 11}, TCase{0, 11, 10, 10}, TCase{0, 5, 5, 5}}) {
    Select(c.SelectionStart, c.SelectionEnd);
    EXPECT_EQ(Manager.ExtendSelectionEndToParagraphMark(*Model().GetSelection(), c.Position), c.Expected)
        << c.SelectionStart << ".." << c.SelectionEnd << " at " << c.Position;
  }
  // A start standing on the mark of the paragraph that also holds the end moves past it.
  Select(17, 12);
  EXPECT_EQ(Manager.ExtendSelectionStartToParagraphMark(*Model().GetSelection(), 12), 18);
  // A backward selection with its start on the mark at 11. Position 0 is the start of that
  // paragraph, so the start moves to 12; position 3 covers only part of it and leaves 11.
  Select(11, 5);
  EXPECT_EQ(Manager.ExtendSelectionStartToParagraphMark(*Model().GetSelection(), 0), 12);
  EXPECT_EQ(Manager.ExtendSelectionStartToParagraphMark(*Model().GetSelection(), 3), 11);
}

TEST_F(EnhancedSelectionManagerTest, TheSelectionCommandsWidenThroughTheManager) {
  SetParagraphs({u"before text", u"after"});
  FormatAndShow();
  Select(0, 11);
  TdxSelectAllCommand command(&Control);
  // Any selection command would do here; the expected 12 is what the manager itself gives for the
  // same selection and position.
  EXPECT_EQ(command.ExtendSelectionEndToParagraphMark(*Model().GetSelection(), 11), 12);
  EXPECT_EQ(command.ExtendSelectionStartToParagraphMark(*Model().GetSelection(), 11), 0);
}

TEST_F(EnhancedSelectionManagerTest, SelectionEndsExtendToTheWholeTableRow) {
  TdxTable& table = LayOutTable();
  // An empty selection in the middle cell is enough to take the whole row. The end is one past the
  // last position of the row's last cell, as selection ends are exclusive.
  Select(CellStart(Cell(table, 1, 1)), CellStart(Cell(table, 1, 1)) + 0);
  EXPECT_EQ(Manager.ExtendSelectionStartToTableRow(*Model().GetSelection()), CellStart(Cell(table, 1, 0)));
  EXPECT_EQ(Manager.ExtendSelectionEndToTableRow(*Model().GetSelection()), CellEnd(Cell(table, 1, 2)) + 1);
  // 2..4 lies in "before text", outside the table, so both ends come back unchanged.
  Select(2, 4);
  EXPECT_EQ(Manager.ExtendSelectionStartToTableRow(*Model().GetSelection()), 2);
  EXPECT_EQ(Manager.ExtendSelectionEndToTableRow(*Model().GetSelection()), 4);
}

TEST_F(EnhancedSelectionManagerTest, TheRowToResizeIsTheOneWhoseBottomBorderIsUnderThePoint) {
  LayOutTable();
  const TdxTableViewInfo& table = FirstTableViewInfo();
  // The strips are 12 units (4 pixels) high below each anchor: the borders are thinner.
  EXPECT_EQ(Manager.CalculateTableRowToResize(*HitAt({800, 450})), table.Rows().GetItem(0));
  // The first row's bottom border is at y 446 and its strip reaches 12 units down, to 458. 450 is
  // inside it, 500 is below it, and 400 is above the border.
  EXPECT_EQ(Manager.CalculateTableRowToResize(*HitAt({800, 500})), nullptr);
  EXPECT_EQ(Manager.CalculateTableRowToResize(*HitAt({800, 400})), nullptr);
  // Under the last row's bottom border the last row itself is resized.
  std::unique_ptr<TzaDiveDizuHitTestResult> below = HitAt({800, 540});
  // The hit is taken inside the last row, at 540, and only its point is moved afterwards, so it
  // keeps the table cell it found. 555 is 4 units below the table's bottom at 551 and counts; 570
  // is 19 below and does not.
  below->SetLogicalPoint({800, 555});
  EXPECT_EQ(Manager.CalculateTableRowToResize(*below), table.Rows().GetItem(1));
  below->SetLogicalPoint({800, 570});
  EXPECT_EQ(Manager.CalculateTableRowToResize(*below), nullptr);
  // Outside a table there is no row.
  EXPECT_EQ(Manager.CalculateTableRowToResize(*HitAt({400, 280})), nullptr);
}

TEST_F(EnhancedSelectionManagerTest, TableDragsAreOfferedWhileTheSizingCommandsMayRun) {
  LayOutTable();
  const std::unique_ptr<TzaDiveDizuHitTestResult> hit = HitAt({800, 450});
  const std::unique_ptr<TzaDiveDizuHitTestResult> border = HitAt({922, 400});
  const std::unique_ptr<TdxVirtualTableColumn> column = Manager.CalculateTableCellsToResizeHorizontally(*border);
  ASSERT_NE(column, nullptr);
  EXPECT_TRUE(Manager.ShouldResizeTableRow(Control, *hit, Manager.CalculateTableRowToResize(*hit)));
  EXPECT_TRUE(Manager.ShouldResizeTableCellsHorizontally(Control, *border, column.get()));
  // The hits and the column found before stay in use, so only the read-only state can turn the
  // answers to false.
  Control.SetReadOnly(true);
  EXPECT_FALSE(Manager.ShouldResizeTableRow(Control, *hit, Manager.CalculateTableRowToResize(*hit)));
  EXPECT_FALSE(Manager.ShouldResizeTableCellsHorizontally(Control, *border, column.get()));
}

TEST_F(EnhancedSelectionManagerTest, ARowBorderWinsOverEveryCursorRuleAndAColumnBorderComesNext) {
  LayOutTable();
  TdxMouseCursorCalculator calculator(*View, CreateMouseCursorSelectionRulesFactory(Control));
  // This point is in both zones: y 450 is within the strip below 446, and x 922 within the 12
  // units left of the border at 924. At y 400 only the column border remains.
  EXPECT_EQ(calculator.CalculateCore(*HitAt({922, 450})), TzaDiveDizuCursors::ResizeTableRow());
  EXPECT_EQ(calculator.CalculateCore(*HitAt({922, 400})), TzaDiveDizuCursors::ResizeTableColumn());
  EXPECT_NE(calculator.CalculateCore(*HitAt({800, 400})), TzaDiveDizuCursors::ResizeTableColumn());
}

TEST_F(EnhancedSelectionManagerTest, ABorderWithoutWidthIsHitOverFourPixelsLeftOfIt) {
  TdxTable& table = LayOutTable();
  struct TCase {
    int32_t X;
    bool Hit;
    TdxTableCell* Element;
    int32_t Position;
  };
  // The borders between the cells have no line: 0 units wide at x 624 and 924.
  const TCase cases[] = {{924, true, &Cell(table, 0, 1), 924},  {920, true, &Cell(table, 0, 1), 924},
                         {912, true, &Cell(table, 0, 1), 924},  {900, false, nullptr, 0},
                         {624, true, &Cell(table, 0, 0), 624},  {800, false, nullptr, 0}};
  for (const TCase& c : cases) {
    const std::unique_ptr<TdxVirtualTableColumn> column = Manager.CalculateTableCellsToResizeHorizontally(*HitAt({c.X, 400}));
    ASSERT_EQ(column != nullptr, c.Hit) << c.X;
    if (!column) continue;
    EXPECT_EQ(column->Position(), c.Position) << c.X;
    ASSERT_EQ(column->Elements().GetCount(), 2) << c.X;  // the border runs through both rows
    // The border may also belong to the space before or after a row, hence the checked cast before
    // the cell is read.
    const auto* first = dynamic_cast<const TdxTableCellAccessor*>(column->Elements().GetItem(0));
    ASSERT_NE(first, nullptr) << c.X;
    EXPECT_EQ(&first->Cell(), c.Element) << c.X;
    EXPECT_EQ(&column->Elements().GetItem(1)->GetRow(), table.Rows().GetItem(1)) << c.X;
  }
}

TEST_F(EnhancedSelectionManagerTest, ADraggedBorderStaysTheLeastDistanceFromItsNeighbours) {
  LayOutTable();
  const std::unique_ptr<TdxVirtualTableColumn> column = Manager.CalculateTableCellsToResizeHorizontally(*HitAt({924, 400}));
  ASSERT_NE(column, nullptr);
  const int32_t distance = Manager.MinDistance();
  // The neighbouring borders are at 624 and 1224, so with a distance of 2 the border at 924 may
  // move between 626 and 1222.
  EXPECT_EQ(column->MaxLeftBorder(), 624 + distance);
  EXPECT_EQ(column->MaxRightBorder(), 1224 - distance);
  // The table's left edge is the space before the row, which may move as far as its first cell.
  const std::unique_ptr<TdxVirtualTableColumn> left = Manager.CalculateTableCellsToResizeHorizontally(*HitAt({324, 400}));
  ASSERT_NE(left, nullptr);
  EXPECT_NE(dynamic_cast<const TdxTableRowBeforeAccessor*>(left->Elements().GetItem(0)), nullptr);
  EXPECT_EQ(left->MaxLeftBorder(), TdxTableElementAccessorBase::MinBorderPosition + distance);
  EXPECT_EQ(left->MaxRightBorder(), 624 - distance);
}

// Borders given by hand: the accessor's neighbours and nothing else.
class TFixedAccessor : public TdxTableRowBeforeAccessor {
public:
  // The row only satisfies the base class; the two overrides below replace the limits that would
  // otherwise come from the layout, so a gap of any size can be tried.
  TFixedAccessor(TdxTableRow& ARow, int32_t AMin, int32_t AMax) : TdxTableRowBeforeAccessor(ARow), FMin(AMin), FMax(AMax) {}
  int32_t GetMinRightBorderPosition(const TdxTableViewInfo&) const override { return FMin; }
  int32_t GetMaxRightBorderPosition(const TdxTableViewInfo&) const override { return FMax; }

private:
  int32_t FMin, FMax;
};

TEST_F(EnhancedSelectionManagerTest, NeighboursCloserThanTheLeastDistanceLeaveAZeroWidthRangeAtTheirMiddle) {
  TdxTable& table = LayOutTable();
  TdxTableViewInfo& viewInfo = FirstTableViewInfo();
  const int32_t distance = Manager.MinDistance();
  // The numbers in the cases assume this distance, so another value has to stop the test here.
  ASSERT_EQ(distance, 2);
  struct TCase {
    int32_t Min, Max, Left, Right;
  };
  // With 1000..1100 the distance is taken off both sides, giving 1002..1098. With 1000..1004 both
  // limits meet at 1002. With 1000..1001 they would cross, 1002 against 999, so both take the
  // middle, 1000.5 cut to 1000. The negative case shows that the cut goes toward zero: -1000.5
  // becomes -1000, not -1001.
  for (const TCase& c : {TCase{1000, 1100, 1002, 1098}, TCase{1000, 1004, 1002, 1002}, TCase{1000, 1001, 1000, 1000},
                         TCase{-1001, -1000, -1000, -1000}}) {
    TdxVirtualTableColumn column(viewInfo);
    Manager.ApplyMaxBorders(column, viewInfo, TFixedAccessor(*table.Rows().GetItem(0), c.Min, c.Max));
    EXPECT_EQ(column.MaxLeftBorder(), c.Left) << c.Min << ".." << c.Max;
    EXPECT_EQ(column.MaxRightBorder(), c.Right) << c.Min << ".." << c.Max;
    EXPECT_EQ(column.IsRangeEmpty(), c.Left == c.Right);
  }
}

TEST_F(EnhancedSelectionManagerTest, TheAccessorsTreatCellsAndTheSpacesBeforeAndAfterARowAlike) {
  TdxTable& table = LayOutTable();
  const TdxTableViewInfo& viewInfo = FirstTableViewInfo();
  TdxTableRow& row = *table.Rows().GetItem(0);
  const TdxTableCellAccessor middle(Cell(table, 0, 1));
  // The end column is exclusive and names the grid line of the right border: cell 1 spans from 1
  // to 2, and its border is at 924.
  EXPECT_EQ(middle.GetStartColumnIndex(), 1);
  EXPECT_EQ(middle.GetEndColumnIndex(), 2);
  EXPECT_EQ(middle.GetMinRightBorderPosition(viewInfo), 624);
  EXPECT_EQ(middle.GetRightBorderPosition(viewInfo), 924);
  EXPECT_EQ(middle.GetMaxRightBorderPosition(viewInfo), 1224);
  // The last cell has no neighbour to its right that could limit it, so the largest position
  // stands in.
  EXPECT_EQ(TdxTableCellAccessor(Cell(table, 0, 2)).GetMaxRightBorderPosition(viewInfo),
            TdxTableElementAccessorBase::MaxBorderPosition);
  const TdxTableRowBeforeAccessor before(row);
  EXPECT_EQ(before.GetStartColumnIndex(), 0);
  // The space takes part although it spans no column here; its right border is then simply the
  // table's left edge, at 324.
  EXPECT_EQ(before.GetModelColumnSpan(), 0);
  EXPECT_EQ(before.GetRightBorderPosition(viewInfo), 324);
  EXPECT_EQ(before.GetMinRightBorderPosition(viewInfo), TdxTableElementAccessorBase::MinBorderPosition);
  // As a signed number this is -2147482648, 1000 above the smallest 32-bit value, and the upper
  // limit below is 1000 under the largest. That room lets the least distance be added or taken off
  // without overflow.
  EXPECT_EQ(before.GetMinRightBorderPosition(viewInfo), static_cast<int32_t>(0x800003E8u));
  const TdxTableRowAfterAccessor after(row);
  EXPECT_EQ(after.GetStartColumnIndex(), 3);
  EXPECT_EQ(after.GetMinRightBorderPosition(viewInfo), 1224);
  EXPECT_EQ(after.GetMaxRightBorderPosition(viewInfo), 2147482647);
  EXPECT_EQ(after.GetNextElement(), nullptr);
  // Spanning no column, the space gets no width; a cell at least one unit.
  EXPECT_EQ(before.CoercePreferredWidth(500).GetType(), TdxWidthUnitType::Nil);
  // A width dragged below zero is raised to 1, so a cell never gets an empty or negative width
  // from this call.
  EXPECT_EQ(middle.CoercePreferredWidth(-3).GetValue(), 1);
  EXPECT_EQ(middle.CoercePreferredWidth(700).GetType(), TdxWidthUnitType::ModelUnits);
  // Equality by the element, and by the accessor's kind for the spaces.
  EXPECT_TRUE(middle.Equals(TdxTableCellAccessor(Cell(table, 0, 1))));
  EXPECT_FALSE(middle.Equals(TdxTableCellAccessor(Cell(table, 1, 1))));
  EXPECT_TRUE(before.Equals(TdxTableRowBeforeAccessor(row)));
  // Both accessors stand for the same row, so it is their kind that has to tell them apart.
  EXPECT_FALSE(before.Equals(after));
  // Accessors that are equal must have equal hashes, or they could not be used together as keys.
  EXPECT_EQ(before.GetHashCode(), TdxTableRowBeforeAccessor(row).GetHashCode());
}

TEST_F(EnhancedSelectionManagerTest, ARightBoundaryIsSelectedWithItsElementOrTheNextOne) {
  TdxTable& table = LayOutTable();
  TdxSelectedCellsCollection cells;
  // Both indexes are inclusive: cells 1 and 2 of the first row are selected, cell 0 is not.
  cells.AddSelectedCells(table.Rows().GetItem(0), 1, 2);
  struct TCase {
    const TdxTableElementAccessorBase* Element;
    bool Selected, RightBoundary;
  };
  const TdxTableCellAccessor first(Cell(table, 0, 0)), second(Cell(table, 0, 1)), third(Cell(table, 0, 2));
  const TdxTableRowBeforeAccessor before(*table.Rows().GetItem(0));
  const TdxTableRowAfterAccessor after(*table.Rows().GetItem(0));
  // A boundary is shared by two elements. Cell 0 is not selected, but its right border is the left
  // border of selected cell 1, so the boundary counts. The space before the row is followed by the
  // unselected cell 0, and the space after it has no next element, so both give false.
  for (const TCase& c : {TCase{&first, false, true}, TCase{&second, true, true}, TCase{&third, true, true},
                         TCase{&before, false, false}, TCase{&after, false, false}}) {
    EXPECT_EQ(c.Element->IsElementSelected(cells), c.Selected);
    EXPECT_EQ(c.Element->IsRightBoundarySelected(cells), c.RightBoundary);
  }
}

TEST_F(EnhancedSelectionManagerTest, TheElementEndingAtAGridColumnIsFoundByItsRightBorder) {
  TdxTable& table = LayOutTable();
  TdxTableRow& row = *table.Rows().GetItem(1);
  EXPECT_NE(dynamic_cast<TdxTableRowBeforeAccessor*>(Manager.FindElementByHorizontalPosition(row, 0).get()), nullptr);
  for (int32_t index = 1; index <= 3; ++index) {
    const TdxTableElementAccessorPtr element = Manager.FindElementByHorizontalPosition(row, index);
    ASSERT_NE(element, nullptr) << index;
    EXPECT_EQ(&static_cast<TdxTableCellAccessor&>(*element).Cell(), &Cell(table, 1, index - 1));
  }
  EXPECT_EQ(Manager.FindElementByHorizontalPosition(row, 4), nullptr);
}

TEST_F(EnhancedSelectionManagerTest, ABorderOfSelectedCellsMovesOnlyInTheSelectedRows) {
  TdxTable& table = LayOutTable();
  Update([&] { Model().GetSelection()->ManuallySetTableSelectionStructureAndChangeSelection(&Cell(table, 0, 1), &Cell(table, 0, 2)); });
  // x 920 finds the border at 924, between the two selected cells of the first row, so only that
  // row's element is collected.
  const std::unique_ptr<TdxVirtualTableColumn> selected = Manager.CalculateTableCellsToResizeHorizontally(*HitAt({920, 400}));
  ASSERT_NE(selected, nullptr);
  EXPECT_EQ(selected->Elements().GetCount(), 1);
  // A border no selected cell touches moves in every row.
  Update([&] { Model().GetSelection()->ManuallySetTableSelectionStructureAndChangeSelection(&Cell(table, 0, 2), &Cell(table, 0, 2)); });
  const std::unique_ptr<TdxVirtualTableColumn> left = Manager.CalculateTableCellsToResizeHorizontally(*HitAt({620, 400}));
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->Elements().GetCount(), 2);
}

}  // namespace
}  // namespace velmo::test
