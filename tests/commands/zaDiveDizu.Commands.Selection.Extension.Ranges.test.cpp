// The mouse-driven extensions of the selection and select line.
#include "commands/zaDiveDizu.Commands.Selection.Extension.h"

#include "SelectionManagerTestSupport.h"
#include "model/zaDiveDizu.DocumentModel.SelectedCells.h"

namespace velmo::test {
namespace {

// Fixture for commands that take a mouse point. The tests set the anchor of a drag on the command,
// drag to a point in the layout and read the start and end of the model's selection, whose order
// shows the direction of the drag.
class SelectionExtensionByMouseTest : public TSelectionCommandTest {
protected:
  TdxSelection& Selection() { return *Model().GetSelection(); }
  template <class TCommand>
  void DragTo(TCommand& ACommand, const TdxPoint& ALogicalPoint) {
    // Tests give points in layout coordinates, while the commands expect physical ones, so the
    // point is converted on each call. The same command may be dragged several times, keeping its
    // anchor between calls.
    ACommand.SetPhysicalPoint(PhysicalAt(ALogicalPoint));
    ACommand.Execute();
  }
};

// "alpha beta gamma delta": alpha 0..4, beta 6..9, gamma 11..15, delta 17..21.
TEST_F(SelectionExtensionByMouseTest, DraggingByWordsKeepsTheInitialWordWholeEitherWay) {
  SetParagraphs({u"alpha beta gamma delta"});
  FormatAndShow();
  // Any position inside the word finds its box. The box, not position 7, becomes the anchor, which
  // is why the initial position reads 6.
  TdxBox* beta = BoxAt(7);
  ASSERT_NE(beta, nullptr);
  ASSERT_EQ(beta->GetFirstPosition(Story()).LogPosition(), 6);
  // A Start above End means a backward selection. Dragging to 13 gives 6..17, beta and gamma with
  // the spaces after them; dragging to 2 gives 11..0, which still holds beta whole; staying on
  // beta at 8 gives 6..11.
  struct TCase {
    int32_t Target, Start, End;
  };
  // Right: from the initial word's start to where the iterator moves forward from the
  // point; left: from the initial word's end (forward from it) back to the point's word.
  for (const TCase& c : {TCase{13, 6, 17}, TCase{2, 11, 0}, TCase{8, 6, 11}}) {
    TdxExtendSelectionByWordsCommand command(&Control);
    command.SetInitialBox(beta);
    EXPECT_EQ(command.InitialLogPosition(), 6);
    DragTo(command, MiddleOfBoxAt(c.Target));
    EXPECT_EQ(Selection().GetStart(), c.Start) << c.Target;
    EXPECT_EQ(Selection().GetEnd(), c.End) << c.Target;
  }
}

TEST_F(SelectionExtensionByMouseTest, DraggingByParagraphsTakesWholeParagraphs) {
  SetParagraphs({u"first one", u"second one", u"third one"});  // 0..9, 10..20, 21..30
  FormatAndShow();
  TdxExtendSelectionByParagraphsCommand down(&Control);
  // Position 12 lies in the middle paragraph, which stays whole whichever way the drag goes.
  // Downwards the selection is 10..31, where 31 is one past the last paragraph mark; upwards it is
  // 21..0, so the anchor has moved to the far end of the middle paragraph.
  down.SetInitialBox(BoxAt(12));
  DragTo(down, MiddleOfBoxAt(23));
  EXPECT_EQ(Selection().GetStart(), 10);
  EXPECT_EQ(Selection().GetEnd(), 31);
  TdxExtendSelectionByParagraphsCommand up(&Control);
  up.SetInitialBox(BoxAt(12));
  DragTo(up, MiddleOfBoxAt(2));
  EXPECT_EQ(Selection().GetStart(), 21);
  EXPECT_EQ(Selection().GetEnd(), 0);
}

TEST_F(SelectionExtensionByMouseTest, DraggingByLinesTakesWholeRows) {
  std::u16string text;
  // Three hundred characters have to wrap into at least three rows, so that the second row has a
  // neighbour on either side. The assertion below stops the test if they do not.
  for (int32_t i = 0; i < 60; ++i) text += u"word ";
  SetParagraphs({text});
  FormatAndShow();
  ASSERT_GE(Rows().GetCount(), 3);
  TdxRow& first = *Rows().GetItem(0);
  TdxRow& second = *Rows().GetItem(1);
  TdxRow& third = *Rows().GetItem(2);
  const auto firstOf = [&](TdxRow& ARow) { return ARow.GetFirstPosition(Story()).LogPosition(); };
  const auto lastOf = [&](TdxRow& ARow) { return ARow.GetLastPosition(Story()).LogPosition(); };
  const auto middle = [](TdxRow& ARow) { return TdxPoint{ARow.Bounds().Left + 40, (ARow.Bounds().Top + ARow.Bounds().Bottom) / 2}; };

  TdxExtendSelectionByLinesCommand down(&Control);
  // The whole row serves as the initial box here, where the word and paragraph tests pass a box
  // found from a text position.
  down.SetInitialBox(&second);
  DragTo(down, middle(third));
  EXPECT_EQ(Selection().GetStart(), firstOf(second));
  // GetLastPosition names the row's last character, while the selection's end lies behind what is
  // selected, hence the added 1.
  EXPECT_EQ(Selection().GetEnd(), lastOf(third) + 1);

  TdxExtendSelectionByLinesCommand up(&Control);
  up.SetInitialBox(&second);
  DragTo(up, middle(first));
  // Dragging upwards turns the anchor round to the end of the second row, so that row stays
  // selected together with the first.
  EXPECT_EQ(Selection().GetStart(), lastOf(second) + 1);
  EXPECT_EQ(Selection().GetEnd(), firstOf(first));
}

TEST_F(SelectionExtensionByMouseTest, SelectLineTakesTheRowLeftOfWhichTheMouseWasPressed) {
  std::u16string text;
  for (int32_t i = 0; i < 60; ++i) text += u"word ";
  SetParagraphs({text});
  FormatAndShow();
  ASSERT_GE(Rows().GetCount(), 2);
  TdxRow& second = *Rows().GetItem(1);
  // The caret begins in the first row, so a selection of the second row can come only from the
  // point.
  Select(3, 3);
  TdxSelectLineCommand command(&Control);
  // The point lies 100 units left of the text, so it hits no character. Its height alone decides
  // which row is taken.
  DragTo(command, {second.Bounds().Left - 100, (second.Bounds().Top + second.Bounds().Bottom) / 2});
  EXPECT_EQ(Selection().GetStart(), second.GetFirstPosition(Story()).LogPosition());
  EXPECT_EQ(Selection().GetEnd(), second.GetLastPosition(Story()).LogPosition() + 1);
  EXPECT_EQ(Selection().GetItemCount(), 1);
}

TEST_F(SelectionExtensionByMouseTest, DraggingByTableRowsTakesWholeRowsAndKeepsTheStart) {
  SetParagraphs({u"before", u"", u"after"});
  TdxTable& table = InsertTable(Paragraph(1).GetLogPosition(), 3, 2);
  FormatAndShow();
  const TdxTableViewInfo& viewInfo = FirstTableViewInfo();
  // The point falls in the second cell of the row, so a selection that reaches the start of the
  // first cell shows that the row counts and not the cell hit.
  const auto inRow = [&](int32_t ARow) {
    const TdxRect cell = viewInfo.Rows().GetItem(ARow)->Cells().GetItem(1)->GetBounds();
    return TdxPoint{cell.Left + 20, (cell.Top + cell.Bottom) / 2};
  };
  const int32_t middleStart = CellStart(Cell(table, 1, 0));
  // The drag starts with the middle row selected whole. CellEnd names the last position in the
  // cell, so 1 is added to take it in.
  Select(middleStart, CellEnd(Cell(table, 1, 1)) + 1);
  TdxExtendSelectionByTableRowsCommand command(&Control, 0);
  command.SetStartLogPosition(middleStart);
  DragTo(command, inRow(2));
  EXPECT_EQ(Selection().GetStart(), middleStart);
  EXPECT_EQ(Selection().GetEnd(), CellEnd(Cell(table, 2, 1)) + 1);
  // Unlike the drags by words, paragraphs and lines, the start does not jump to the far side when
  // the direction turns. It stays at the middle row's first position while the end goes to the
  // start of row 0.
  DragTo(command, inRow(0));
  EXPECT_EQ(Selection().GetStart(), middleStart);
  EXPECT_EQ(Selection().GetEnd(), CellStart(Cell(table, 0, 0)));
}

TEST_F(SelectionExtensionByMouseTest, DraggingByCellsSelectsTheRectangleFromTheStartCell) {
  SetParagraphs({u"before", u"", u"after"});
  TdxTable& table = InsertTable(Paragraph(1).GetLogPosition(), 3, 3);
  FormatAndShow();
  const TdxTableViewInfo& viewInfo = FirstTableViewInfo();
  const TdxRect target = viewInfo.Rows().GetItem(2)->Cells().GetItem(1)->GetBounds();
  Select(CellStart(Cell(table, 0, 0)), CellStart(Cell(table, 0, 0)));
  // The start cell is given to the command as the fixed corner. Dragging to row 2, column 1 spans
  // rows 0 to 2 and columns 0 to 1.
  TdxExtendSelectionByCellsCommand command(&Control, &Cell(table, 0, 0));
  DragTo(command, {target.Left + 20, (target.Top + target.Bottom) / 2});
  // The cast tells a selection of cells from plain text. It yields null if the structure is of
  // another type, so the assertion below must precede the use of the pointer.
  const auto* cells = dynamic_cast<const TdxSelectedCellsCollection*>(Selection().TableSelectionStructure().get());
  ASSERT_NE(cells, nullptr);
  EXPECT_EQ(cells->GetRowsCount(), 3);
  for (int32_t row = 0; row < 3; ++row) {
    EXPECT_EQ(cells->GetItem(row)->GetNormalizedStartCellIndex(), 0);
    EXPECT_EQ(cells->GetItem(row)->GetNormalizedEndCellIndex(), 1);
  }
  // A rectangle of cells is not one stretch of text, so the selection holds one item for each of
  // the three rows.
  EXPECT_EQ(Selection().GetItemCount(), 3);
}

TEST_F(SelectionExtensionByMouseTest, DraggingByCellsOutOfTheTableChangesNothing) {
  SetParagraphs({u"before", u"", u"after"});
  TdxTable& table = InsertTable(Paragraph(1).GetLogPosition(), 2, 2);
  FormatAndShow();
  const int32_t start = CellStart(Cell(table, 0, 0));
  Select(start, start + 0);
  TdxExtendSelectionByCellsCommand command(&Control, &Cell(table, 0, 0));
  // Position 1 is in the paragraph before the table. With no cell under the point, the caret stays
  // in the start cell.
  DragTo(command, MiddleOfBoxAt(1));
  EXPECT_EQ(Selection().GetStart(), start);
  EXPECT_EQ(Selection().GetEnd(), start);
}

TEST_F(SelectionExtensionByMouseTest, DraggingByStartRowsSelectsWholeRowsInTheDragsDirection) {
  SetParagraphs({u"before", u"", u"after"});
  TdxTable& table = InsertTable(Paragraph(1).GetLogPosition(), 3, 2);
  FormatAndShow();
  const TdxTableViewInfo& viewInfo = FirstTableViewInfo();
  const auto inRow = [&](int32_t ARow) {
    const TdxRect cell = viewInfo.Rows().GetItem(ARow)->Cells().GetItem(1)->GetBounds();
    return TdxPoint{cell.Left + 20, (cell.Top + cell.Bottom) / 2};
  };
  const int32_t middleStart = CellStart(Cell(table, 1, 0));
  Select(middleStart, middleStart);
  TdxExtendSelectionByStartTableRowsCommand command(&Control, 0);
  command.SetStartLogPosition(middleStart);
  // The command needs the start row as well as the start position, since the range of rows runs
  // from this index to the row under the point.
  command.SetStartRowIndex(1);
  DragTo(command, inRow(0));
  const auto* cells = dynamic_cast<const TdxSelectedCellsCollection*>(Selection().TableSelectionStructure().get());
  ASSERT_NE(cells, nullptr);
  ASSERT_EQ(cells->GetRowsCount(), 2);
  // Rows are kept in the order of the drag and not of the table: dragging from row 1 up to row 0
  // lists row 1 first.
  EXPECT_EQ(cells->GetItem(0)->Row()->GetIndexInTable(), 1);
  EXPECT_EQ(cells->GetItem(1)->Row()->GetIndexInTable(), 0);
  // The collection remembers where the drag began, even though the selection's own start has moved
  // to the end of row 1 to keep that row whole.
  EXPECT_EQ(cells->OriginalStartLogPosition(), middleStart);
  EXPECT_EQ(Selection().GetStart(), CellEnd(Cell(table, 1, 1)) + 1);
  EXPECT_EQ(Selection().GetEnd(), CellStart(Cell(table, 0, 0)));
}

TEST_F(SelectionExtensionByMouseTest, DraggingByColumnsSelectsTheGridColumnsDownTheTable) {
  SetParagraphs({u"before", u"", u"after"});
  TdxTable& table = InsertTable(Paragraph(1).GetLogPosition(), 3, 3);
  FormatAndShow();
  const TdxRect target = FirstTableViewInfo().Rows().GetItem(1)->Cells().GetItem(0)->GetBounds();
  Select(CellStart(Cell(table, 0, 2)), CellStart(Cell(table, 0, 2)));
  Selection().SetStartCell(CellStart(Cell(table, 0, 2)));
  TdxExtendSelectionByTableColumnsCommand command(&Control, 0, 2);
  // The drag begins in column 2 of row 0 and ends over column 0 of row 1. The columns are taken
  // through the whole table, so row 2 is selected as well although the point did not reach it.
  DragTo(command, {target.Left + 20, (target.Top + target.Bottom) / 2});
  const auto* cells = dynamic_cast<const TdxSelectedCellsCollection*>(Selection().TableSelectionStructure().get());
  ASSERT_NE(cells, nullptr);
  ASSERT_EQ(cells->GetRowsCount(), 3);
  for (int32_t row = 0; row < 3; ++row) {
    // Normalized indexes run from low to high, so a drag from column 2 back to column 0 reads 0 to
    // 2.
    EXPECT_EQ(cells->GetItem(row)->GetNormalizedStartCellIndex(), 0);
    EXPECT_EQ(cells->GetItem(row)->GetNormalizedEndCellIndex(), 2);
  }
}

}  // namespace
}  // namespace velmo::test
