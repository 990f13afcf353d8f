/*
 * Tests the laid-out pieces of tables: their anchors, rows, cells, borders and corners, how they
 * are exported, and how they are taken apart again. A piece is the part of a table that stands in
 * one column, and pieces of one table are linked to each other. Anchors are the horizontal lines
 * of a piece; rows and cells refer to them by index, so positions are read through the anchors. A
 * piece gets its anchors and rows first, then its cells, and is completed before its borders are
 * exported.
 */
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"

#include "layout/LayoutTestBoxes.h"
#include "layout/TestTableViewInfos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velmo::test;

namespace {

using S = TdxBorderLineStyle;

// Records the table calls of an export, in order; every box call is ignored.
class TTableRecorder final : public IdxDocumentLayoutExporter {
public:
  struct TEvent {
    std::string Kind;
    TdxRect Bounds;
    // Used only to compare identity; the recorder does not own it.
    const void* Object = nullptr;
  };
  std::vector<TEvent> Events;
  // The kinds alone, runs of one kind collapsed into "kind xN".
  std::vector<std::string> Runs() const {
    std::vector<std::string> result;
    int32_t count = 0;
    for (size_t i = 0; i < Events.size(); ++i) {
      ++count;
      // A run ends at the last event or before one of another kind; the size is tested first so
      // that the next event is not read past the end.
      if (i + 1 == Events.size() || Events[i + 1].Kind != Events[i].Kind) {
        result.push_back(Events[i].Kind + " x" + std::to_string(count));
        count = 0;
      }
    }
    return result;
  }

  void ExportTableBorder(TdxTableBorderViewInfoBase& ABorder, const TdxRect& ABounds) override {
    // Borders of both directions come through this one call and are told apart by their type
    // flags.
    Events.push_back(
        {ABorder.GetBorderType() & TdxBorderTypes::Vertical ? "vertical" : "horizontal", ABounds, &ABorder});
  }
  void ExportTableBorderCorner(TdxCornerViewInfoBase& ACorner, int32_t AX, int32_t AY) override {
    // A corner is given as a point, so it is stored as a rectangle without width or height.
    Events.push_back({"corner", {AX, AY, AX, AY}, &ACorner});
  }
  void ExportTableCell(TdxTableCellViewInfo& ACell) override { Events.push_back({"cell", {}, &ACell}); }
  void ExportTableRow(TdxTableRowViewInfoBase& ARow) override { Events.push_back({"row", {}, &ARow}); }
  // Nothing is hidden, here or for rows, so the tests can count all the drawing calls of a piece.
  bool IsAnchorVisible(const TdxTableCellVerticalAnchor&) override { return true; }
  bool IsTableRowVisible(const TdxTableRowViewInfoBase&) override { return true; }

  void ExportSimpleRow(TdxSimpleRow&) override {}
  void ExportTextBox(TdxTextBox&) override {}
  void ExportSpecialTextBox(TdxSpecialTextBox&) override {}
  void ExportHyphenBox(TdxHyphenBox&) override {}
  void ExportInlinePictureBox(TdxInlinePictureBox&) override {}
  void ExportSpaceBox(TdxBox&) override {}
  void ExportLineBreakBox(TdxLineBreakBox&) override {}
  void ExportParagraphMarkBox(TdxParagraphMarkBox&) override {}
  void ExportUnderlineBox(TdxSimpleRow&, TdxUnderlineBox&) override {}
  void ExportStrikeoutBox(TdxSimpleRow&, TdxUnderlineBox&) override {}
  void ExportErrorBox(TdxErrorBox&) override {}
  void ExportSeparatorBox(TdxSeparatorBox&) override {}
  void ExportPage(TdxPage&) override {}
  void ExportPageArea(TdxPageArea&) override {}
  void ExportColumn(TdxColumn&) override {}
  void ExportRow(TdxRow&) override {}
  void ExportLayoutDependentTextBox(TdxLayoutDependentTextBox&) override {}
  void ExportTabSpaceBox(TdxTabSpaceBox&) override {}
  void ExportNumberingListBox(TdxNumberingListBox&) override {}
  void ExportPageBreakBox(TdxPageBreakBox&) override {}
  void ExportColumnBreakBox(TdxColumnBreakBox&) override {}
  void ExportSectionMarkBox(TdxSectionMarkBox&) override {}
  void ExportLineNumberBox(TdxLineNumberBox&) override {}
  void ExportBookmarkStartBox(TdxBookmarkStartBox&) override {}
  void ExportBookmarkEndBox(TdxBookmarkEndBox&) override {}
  void ExportCustomMarkBox(TdxCustomMarkBox&) override {}
  void ExportFloatingObjectBox(TdxFloatingObjectBox&) override {}
  void ExportParagraphFrameBox(TdxParagraphFrameBox&) override {}
};

using TableViewInfosTest = TTableViewInfosTest;

TEST_F(TableViewInfosTest, APieceHasOneAnchorMoreThanRowsAndKnowsItsRowRange) {
  TdxTable& table = AddTable(8, 2);
  // The piece begins at row 5 of the table, so its three rows end at row 7.
  const auto piece = MakePiece(table, 5);
  AddRows(*piece, 3);
  EXPECT_EQ(piece->Anchors().Count(), 4);
  EXPECT_EQ(piece->GetRowCount(), 3);
  EXPECT_EQ(piece->GetBottomRowIndex(), 7);
  // A row's index within the piece is also that of its top anchor; its bottom line is the next
  // one.
  EXPECT_EQ(piece->Rows().GetItem(2)->TopAnchorIndex(), 2);
  piece->Anchors().Last()->SetBottomTextIndent(7);
  EXPECT_EQ(piece->GetTableTop(), 0);
  // The last line stands at 300, and its text indent of 7 is added.
  EXPECT_EQ(piece->GetTableBottom(), 307);
  EXPECT_EQ(piece->GetActualBottomPosition(), 307);
  const auto next = MakePiece(table, 8);
  piece->SetNextTableViewInfo(next.Get());
  // Once another piece follows, the indent below the last line no longer belongs to this one.
  EXPECT_EQ(piece->GetActualBottomPosition(), 300);
  EXPECT_FALSE(piece->GetSingleColumn());
  // Grid lines are relative to the column at x = 100.
  EXPECT_EQ(piece->GetColumnLeft(1), 1100);
  EXPECT_EQ(piece->GetColumnRight(1), 2100);
  // The row reaches over both columns and from its top line to its bottom line.
  EXPECT_EQ(piece->GetRowBounds(*piece->Rows().GetItem(0)), (TdxRect{100, 0, 2100, 100}));
  // A row whose bottom line is not there yet has no bounds.
  piece->Anchors().RemoveAnchors(3, 1);
  EXPECT_EQ(piece->Rows().GetItem(2)->GetBounds(), TdxRect{});
}

TEST_F(TableViewInfosTest, RowsAndCellsAreFoundByPoint) {
  TdxTable& table = AddTable(2, 2);
  const auto piece = MakePiece(table);
  AddRows(*piece, 2);
  piece->Anchors().GetItem(2)->SetBottomTextIndent(30);
  AddCell(*piece, 0, 0);
  AddCell(*piece, 0, 1);
  TdxTableRow* last = table.Rows().GetItem(1);
  struct TCase {
    int32_t Y;
    const TdxTableRow* Row;
    int32_t Index;
    bool Found;
  };
  // A point at 220 lies below both rows, and the search answers the place behind them. Once the
  // comparison is told which row is the last, that row reaches to 230 and the same point is inside
  // it. A point above the first row answers 0, so the index alone does not tell a hit from a miss.
  for (const TCase c : {TCase{50, nullptr, 0, true},
                        {150, nullptr, 1, true},
                        {220, nullptr, 2, false},
                        {220, last, 1, true},
                        {-1, nullptr, 0, false}}) {
    bool found = false;
    EXPECT_EQ(BinarySearchBoxes(piece->Rows(), TdxTableRowAnchorComparable(c.Y, c.Row), &found), c.Index) << c.Y;
    EXPECT_EQ(found, c.Found) << c.Y;
  }
  // Cells at x 100 .. 1100 and 1100 .. 2100.
  EXPECT_EQ(BinarySearchBoxes(piece->Rows().GetItem(0)->Cells(), TdxTableCellAnchorComparable(1500)), 1);
  // Left of all cells the search also gives 0, the place in front of them.
  EXPECT_EQ(BinarySearchBoxes(piece->Rows().GetItem(0)->Cells(), TdxTableCellAnchorComparable(50)), 0);
}

TEST_F(TableViewInfosTest, AnchorsAreLookedUpByLineAndShiftedWithEmptySlots) {
  TdxTableCellVerticalAnchorCollection anchors;
  for (int32_t k = 0; k < 3; ++k) anchors.SetItem(k, std::make_unique<TdxTableCellVerticalAnchor>(100 * k, nullptr, 0));
  struct TCase {
    int32_t Y, Index;
  };
  // The answer is the last line at or above the position: 150 still belongs to the line at 100,
  // and -5 lies above the first one and has none.
  for (const TCase c : {TCase{0, 0}, {100, 1}, {150, 1}, {999, 2}, {-5, -1}})
    EXPECT_EQ(anchors.GetAnchorIndex(c.Y), c.Index) << c.Y;
  // An index behind the end gives null and no error.
  EXPECT_EQ(anchors.GetItem(3), nullptr);
  // Storing at 5 makes the collection grow and leaves 3 and 4 empty, so callers have to expect
  // null inside it too.
  anchors.SetItem(5, std::make_unique<TdxTableCellVerticalAnchor>(500, nullptr, 0));
  EXPECT_EQ(anchors.Count(), 6);
  EXPECT_EQ(anchors.GetItem(4), nullptr);
  // From index 1 on the lines move two places back, which empties 1 and 2 and brings the line at
  // 100 to index 3.
  anchors.ShiftForward(1, 2);
  EXPECT_EQ(anchors.Count(), 8);
  EXPECT_EQ(anchors.GetItem(1), nullptr);
  EXPECT_EQ(anchors.GetItem(3)->VerticalPosition(), 100);
  // Asks for five lines where only two are left and removes just those.
  anchors.RemoveAnchors(6, 5);
  EXPECT_EQ(anchors.Count(), 6);
  const auto clone = anchors.GetItem(0)->CloneWithNewVerticalPosition(42);
  EXPECT_EQ(clone->VerticalPosition(), 42);
}

TEST_F(TableViewInfosTest, ARowOfNCellsHasNPlusOneVerticalBordersUnlessItIsSpaced) {
  TdxTableRow& row = *AddTable(1, 3).GetFirstRow();
  row.Cells().GetItem(1)->SetColumnSpan(2);
  row.Properties().SetGridBefore(1);
  // Spans and skipped columns were changed in the model, and the borders are placed by the
  // layout's copies.
  SyncLayoutColumns(*row.Table());
  const auto piece = MakePiece(*row.Table());
  AddRows(*piece, 1);
  const TdxTableRowViewInfoBase& plain = *piece->Rows().GetItem(0);
  ASSERT_EQ(plain.VerticalBorders().size(), 4u);
  std::vector<int32_t> indices;
  for (const auto& border : plain.VerticalBorders()) indices.push_back(border->LayoutBorderIndex());
  EXPECT_EQ(indices, (std::vector<int32_t>{1, 2, 4, 5}));
  EXPECT_EQ(piece->GetVerticalBorderByColumnIndex(&plain, 4), plain.VerticalBorders()[2].get());
  EXPECT_EQ(piece->GetVerticalBorderByColumnIndex(&plain, 3), nullptr);
  // A line as wide as the winning border, centred on its grid position.
  SetBorder(row.Cells().GetItem(0)->Properties().Borders().GetRightBorder(), S::Single, 30);
  // The row worked out its borders when they had no width, so they are calculated again; plain is
  // the same row and shows the result.
  piece->Rows().GetItem(0)->CalculateVerticalBorders();
  EXPECT_EQ(plain.GetVerticalBorderBounds(2), (TdxRect{2085, 0, 2115, 100}));
  // Its cells have frames of their own, so there are no lines shared between neighbours.
  const TdxTableRowViewInfoWithCellSpacing spaced(*piece, 20, 0);
  EXPECT_TRUE(spaced.VerticalBorders().empty());
}

TEST_F(TableViewInfosTest, ExportDrawsVerticalBordersThenHorizontalSegmentsThenCorners) {
  TdxTable& table = AddTable(2, 2);
  SetAllBorders(table, S::Single, 10);
  const auto piece = MakePiece(table);
  AddRows(*piece, 2);
  for (int32_t r = 0; r < 2; ++r)
    for (int32_t c = 0; c < 2; ++c) AddCell(*piece, r, c);
  piece->Complete(0, 0);
  TTableRecorder recorder;
  piece->ExportTo(recorder);
  // Two rows with three vertical lines, three horizontal lines in two segments, and 3 * 3
  // crossings, which makes the last event number 20.
  EXPECT_EQ(recorder.Runs(), (std::vector<std::string>{"vertical x6", "horizontal x6", "corner x9"}));
  // The border is handed over as the line itself, without its width.
  EXPECT_EQ(recorder.Events[0].Bounds, (TdxRect{100, 0, 100, 100}));
  EXPECT_EQ(recorder.Events[6].Bounds, (TdxRect{100, 0, 1100, 0}));
  EXPECT_EQ(recorder.Events[20].Bounds, (TdxRect{2100, 200, 2100, 200}));
  // The corner between two lines is the one both of them end in.
  const TdxTableCellVerticalBorderViewInfo& first = *piece->Rows().GetItem(0)->VerticalBorders()[0];
  // Compared by address: the anchors keep the corners, and the borders only refer to them. The
  // bottom corner of this border is therefore also the top one of the border in the next row.
  EXPECT_EQ(first.CornerAtTop(), piece->Anchors().GetItem(0)->Corners()[0].get());
  EXPECT_EQ(first.CornerAtBottom(), piece->Anchors().GetItem(1)->Corners()[0].get());
  EXPECT_TRUE(first.HasStartCorner());
}

TEST_F(TableViewInfosTest, ASpacedRowDrawsTheTableFrameThenEachCellsOwnFrameWithItsCorners) {
  TdxTable& table = AddTable(1, 2);
  SetAllBorders(table, S::Single, 10);
  // The frame is taken from the table's own borders, which are set apart from those of the cells.
  TdxTableBorders& frame = table.Properties().Borders();
  for (TdxBorderBase* border :
       {&frame.GetLeftBorder(), &frame.GetTopBorder(), &frame.GetRightBorder(), &frame.GetBottomBorder()})
    SetBorder(*border, S::Single, 10);
  const auto piece = MakePiece(table);
  for (int32_t k = 0; k < 2; ++k)
    piece->Anchors().SetItem(k, std::make_unique<TdxTableCellVerticalAnchor>(100 * k, nullptr, 0));
  // The row has to be of the spaced kind, so it is added by hand, and its two anchors with it.
  piece->Rows().Add(std::make_unique<TdxTableRowViewInfoWithCellSpacing>(*piece, 20, 0));
  AddCell(*piece, 0, 0);
  AddCell(*piece, 0, 1);
  piece->Complete(0, 0);
  TTableRecorder recorder;
  piece->ExportTo(recorder);
  const std::vector<std::string> frameRuns{"corner x4", "vertical x2", "horizontal x2"};
  std::vector<std::string> expected;
  // One frame of the table and two of the cells. Each begins with corners and ends with horizontal
  // lines, so the runs of neighbouring frames do not melt together.
  for (int32_t i = 0; i < 3; ++i) expected.insert(expected.end(), frameRuns.begin(), frameRuns.end());
  EXPECT_EQ(recorder.Runs(), expected);
  // The table's frame runs the spacing (20) outside the cells.
  EXPECT_EQ(recorder.Events[4].Bounds, (TdxRect{80, 0, 2120, 120}));
  EXPECT_EQ(recorder.Events[0].Bounds, (TdxRect{80, 0, 80, 0}));
  // Between two cells the bounds are the gap, 20 to either side of the grid line at 1100, and not
  // the width of a line.
  EXPECT_EQ(piece->Rows().GetItem(0)->GetVerticalBorderBounds(1), (TdxRect{1080, 0, 1120, 100}));
}

TEST_F(TableViewInfosTest, AMergedCellsBackgroundIsPaintedOnceByItsFirstRow) {
  TdxTable& table = AddTable(2, 2);
  const auto piece = MakePiece(table);
  AddRows(*piece, 2);
  // The last argument lets the cell reach over both rows, so both rows have to deal with it.
  const TdxTableCellViewInfo& merged = AddCell(*piece, 0, 0, 2);
  const TdxTableCellViewInfo& top = AddCell(*piece, 0, 1);
  const TdxTableCellViewInfo& bottom = AddCell(*piece, 1, 1);
  TTableRecorder recorder;
  piece->ExportBackground(recorder);
  std::vector<const void*> objects;
  for (const auto& event : recorder.Events) objects.push_back(event.Object);
  // All rows come before the first cell. Row 1 then adds only its own cell, because the merged one
  // was already painted with row 0.
  EXPECT_EQ(objects,
            (std::vector<const void*>{piece->Rows().GetItem(0), piece->Rows().GetItem(1), &merged, &top, &bottom}));
}

TEST_F(TableViewInfosTest, CellBoundsStartAboveTheTextByTheTopBorderAndMargin) {
  TdxTable& table = AddTable(2, 1);
  TdxTableCell& cell = *table.GetFirstRow()->GetFirstCell();
  SetBorder(cell.Properties().Borders().GetTopBorder(), S::Single, 20);
  SetTopMargin(cell, 30);
  const auto piece = MakePiece(table);
  AddRows(*piece, 2);
  // The text of the row begins 60 below the line at 0.
  piece->Anchors().GetItem(0)->SetBottomTextIndent(60);
  TdxTableCellViewInfo& info = AddCell(*piece, 0, 0);
  // 60 less the margin of 30 and the border of 20 gives the top of 10; the bottom is the next
  // line.
  EXPECT_EQ(info.GetBounds(), (TdxRect{100, 10, 1100, 100}));
  // The piece has no anchor 7, and without a bottom line the cell has no bounds.
  info.SetBottomAnchorIndex(7);
  EXPECT_EQ(info.GetBounds(), TdxRect{});
}

TEST_F(TableViewInfosTest, ACellRunningOnFromThePreviousPieceIntoTheNextIsNotSingleColumn) {
  TdxTable& table = AddTable(6, 1);
  const auto first = MakePiece(table, 0);
  AddRows(*first, 2);
  const auto middle = MakePiece(table, 2);
  AddRows(*middle, 2);
  const auto last = MakePiece(table, 4);
  AddRows(*last, 2);
  // The links are set in both directions, as one piece does not tell the other.
  first->SetNextTableViewInfo(middle.Get());
  middle->SetPrevTableViewInfo(first.Get());
  middle->SetNextTableViewInfo(last.Get());
  last->SetPrevTableViewInfo(middle.Get());
  // The cell begins in row 1 and spans four rows, up to row 4, while this piece holds only the
  // rows 2 and 3. Its anchors are the first and last line of the piece.
  TdxTableCellViewInfo& through = *middle->Cells().Add(std::make_unique<TdxTableCellViewInfo>(
      *middle, *table.Rows().GetItem(1)->GetFirstCell(), 100, 1000, 900, 150, 0, 0, 2, 1, 4));
  EXPECT_TRUE(through.IsStartOnPreviousTableViewInfo());
  EXPECT_TRUE(through.IsEndOnNextTableViewInfo());
  EXPECT_FALSE(through.GetSingleColumn());
  // A column whose first text row lies in such a cell continues the table.
  EXPECT_FALSE(Column->IsIntersectedWithPrevColumn());
  // The piece's cell list owns the cell; the row only holds a pointer to it.
  middle->Rows().GetItem(0)->Cells().Add(&through);
  Column->GetRows().Add(std::make_unique<TdxTableCellRow>(&through));
  EXPECT_TRUE(Column->IsIntersectedWithPrevColumn());
  const TdxTableCellViewInfo& own = AddCell(*first, 0, 0);
  // A cell that lies wholly within its piece is in a single column even though the table goes on
  // in the next one.
  EXPECT_TRUE(own.GetSingleColumn());
}

TEST_F(TableViewInfosTest, ACellFindsItsTextRowsInTheColumn) {
  TdxTable& table = AddTable(2, 1);
  const auto piece = MakePiece(table);
  AddRows(*piece, 2);
  const TdxTableCellViewInfo& first = AddCell(*piece, 0, 0);
  const TdxTableCellViewInfo& second = AddCell(*piece, 1, 0);
  // One row per paragraph mark: the two cells' and the one after the table.
  for (int32_t paragraph = 0; paragraph < 3; ++paragraph) {
    TdxRow* row = Column->GetRows().Add(std::make_unique<TdxRow>());
    row->SetParagraph(static_cast<TdxCustomParagraph*>(Story().Paragraphs()->GetItemBase(paragraph)));
    // The box gives the text row its place in the document, the first character of its paragraph.
    row->Boxes().Add(NewBox({paragraph, 0, 0}, {paragraph, 0, 0}));
  }
  // The rows are picked by their paragraph, so the one behind the table is not taken for part of
  // the last cell.
  EXPECT_EQ(second.GetRows(*Column), (std::vector<TdxRow*>{Column->GetRows().GetItem(1)}));
  EXPECT_EQ(second.GetFirstRowIndex(*Column), 1);
  EXPECT_EQ(second.GetLastRow(*Column), Column->GetRows().GetItem(1));
  EXPECT_EQ(first.GetFirstRow(*Column), Column->GetRows().GetItem(0));
  EXPECT_EQ(first.GetLastRowIndex(*Column), 0);
  Column->GetRows().Delete(0);
  // With its text row gone the cell answers -1 and does not pick up the next cell's row.
  EXPECT_EQ(first.GetFirstRowIndex(*Column), -1);
}

TEST_F(TableViewInfosTest, RemovingRowsDropsTheirCellsTextRowsAndLaterAnchors) {
  TdxTable& table = AddTable(3, 2);
  const auto piece = MakePiece(table);
  AddRows(*piece, 3);
  // Covers all three rows, so it begins before the removed part and ends inside it.
  TdxTableCellViewInfo& merged = AddCell(*piece, 0, 0, 3);
  AddCell(*piece, 0, 1);
  // Belongs to the piece, so this reference must not be used once its row is removed.
  TdxTableCellViewInfo& later = AddCell(*piece, 1, 1);
  AddCell(*piece, 2, 1);
  for (TdxTableCellViewInfo* cell : {&merged, &later}) Column->GetRows().Add(std::make_unique<TdxTableCellRow>(cell));
  // Cells that begin in a removed row go, along with their text rows in the column. A cell that
  // begins earlier stays and is cut off at the new last line.
  piece->RemoveRowsFromIndex(1);
  EXPECT_EQ(piece->Rows().Count(), 1);
  EXPECT_EQ(piece->Cells().Count(), 2);
  EXPECT_EQ(piece->Anchors().Count(), 2);
  // Its bottom was the line with index 3 before.
  EXPECT_EQ(merged.BottomAnchorIndex(), 1);
  ASSERT_EQ(Column->GetRows().GetCount(), 1);
  EXPECT_EQ(Column->GetRows().First()->GetCellViewInfo(), &merged);
  piece->RemoveRowsFromIndex(0);
  // Without rows not even the top line is left.
  EXPECT_EQ(piece->Anchors().Count(), 0);
}

TEST_F(TableViewInfosTest, CompletingANestedPieceLeftWithoutRowsDropsItFromItsParentCell) {
  // Both passes use the same column, so the second one also depends on the first having left its
  // child boxes empty.
  for (const bool firstContent : {true, false}) {
    TdxTable& outer = AddTable(1, 1);
    TdxTable& inner = AddTable(1, 1);
    const auto parent = MakePiece(outer);
    AddRows(*parent, 1);
    TdxTableCellViewInfo& parentCell = AddCell(*parent, 0, 0);
    // The cells of the nested piece get a column of their own, while the piece itself stands in
    // the fixture's column.
    const auto cellColumn = MakeReferenced<TdxColumn>();
    const auto nested = MakeReferenced<TdxTableViewInfo>(
        inner, Column.Get(), cellColumn.Get(),
        std::make_unique<TdxVerticalBorderPositions>(std::vector<int32_t>{0, 500}, std::vector<int32_t>{0, 500}), 0,
        &parentCell, firstContent);
    nested->SetIsNested(true);
    // One reference is held here and one by the piece.
    EXPECT_EQ(cellColumn->ReferenceCount(), 2);
    AddRows(*nested, 1);
    AddCell(*nested, 0, 0).SetHasContent(true);
    parentCell.AddInnerTable(*nested);
    // The piece is now listed both in the column's child boxes and in the parent cell's inner
    // tables, and completing it has to clear both.
    EXPECT_EQ(Column->ChildBoxes().GetCount(), 1);

    // The cell is marked as having content, but its column has no text rows; the row goes first
    // and then the piece itself.
    nested->Complete(0, 0);
    EXPECT_EQ(nested->Rows().Count(), 0) << firstContent;
    EXPECT_EQ(parentCell.InnerTables().Count(), 0) << firstContent;
    EXPECT_EQ(Column->ChildBoxes().GetCount(), 0) << firstContent;
    // The flag given to the piece decides what is left: if the table was the first content, the
    // parent cell keeps its mark, otherwise it loses it.
    EXPECT_EQ(parentCell.HasContent(), firstContent);
  }
}

TEST_F(TableViewInfosTest, ANestedPieceHeldOnlyByItsParentCellOutlivesItsOwnCompletion) {
  TdxTable& outer = AddTable(1, 1);
  TdxTable& inner = AddTable(1, 1);
  const auto parent = MakePiece(outer);
  AddRows(*parent, 1);
  TdxTableCellViewInfo& parentCell = AddCell(*parent, 0, 0);
  auto nested = MakePiece(inner, 0, &parentCell, true);
  nested->SetIsNested(true);
  AddRows(*nested, 1);
  AddCell(*nested, 0, 0).SetHasContent(true);
  parentCell.AddInnerTable(*nested);
  TdxTableViewInfo& piece = *nested;
  // Gives up the test's own reference, so the piece now lives only through the parent cell.
  nested.Reset();
  // Completing takes the piece out of the parent's list and thereby drops that last reference. The
  // piece has to keep itself alive until the call returns, because it still works on its own
  // members and the parent cell.
  piece.Complete(0, 0);
  EXPECT_EQ(parentCell.InnerTables().Count(), 0);
  EXPECT_TRUE(parentCell.HasContent());
}

TEST_F(TableViewInfosTest, AColumnDropsEmptyPiecesButNeverItsFirst) {
  TdxTable& table = AddTable(2, 1);
  const auto first = MakePiece(table, 0);
  AddRows(*first, 1);
  AddCell(*first, 0, 0).SetHasContent(true);
  const auto second = MakePiece(table, 1);
  AddRows(*second, 1);
  AddCell(*second, 1, 0).SetHasContent(true);
  Column->GetTables().Add(first.Get());
  Column->GetTables().Add(second.Get());
  EXPECT_TRUE(Column->GetShouldProcessTables());
  // Neither piece has a text row in the column. The second is dropped, and the first stays only
  // because of its place.
  Column->RemoveEmptyTableViewInfos();
  EXPECT_EQ(Column->GetTables().Count(), 1);
  EXPECT_EQ(Column->GetTables().First(), first.Get());
  // Naming a piece removes it even if it is the first, and the column then has no tables left to
  // process.
  Column->RemoveTableViewInfoWithContent(*first);
  EXPECT_FALSE(Column->GetShouldProcessTables());
}

}  // namespace
