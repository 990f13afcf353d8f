/*
 * Checks how tables, rows and cells are built over paragraph ranges, found again by paragraph, and
 * restored by undo and redo. A test creates paragraphs, makes tables over some of them through the
 * story, and then asks both the table tree and the paragraph-to-cell lookup, which have to agree.
 * Where the whole structure matters, it is flattened into strings, so a state can be compared with
 * the one after the history has run to either end. Raw pointers are held across undo and redo,
 * because the same objects are expected back, not equal copies. Some tests call the cells manager
 * or the table collection directly instead of going through the story.
 */
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include "model/zaDiveDizu.DocumentModel.History.Table.h"
#include "model/zaDiveDizu.DocumentModel.TableCellsManager.h"
#include "platform/Platform.Unicode.h"
#include "TestTablesStoryFixture.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace velmo::test;

namespace {

// Fixture whose helpers run the history to either end and describe the current structure as text;
// the story, history, tables and cells manager come from the base.
class TablesTest : public TTablesStoryTest {
protected:
  // Runs to the very start of the history, not to a marked step. The random test compares the
  // result with a snapshot taken after MakeParagraphs, so the paragraphs must outlive this.
  void UndoAll() {
    while (History().GetCanUndo()) History().Undo();
  }
  void RedoAll() {
    while (History().GetCanRedo()) History().Redo();
  }

  // Per table its index, level, style and parent cell's place; per row its cells'
  // paragraph ranges and styles.
  std::vector<std::string> Snapshot() {
    // For a 1 x 2 table over the first two of four paragraphs this gives "T0 level 0 style 0", " R
    // [0,0 s0] [1,1 s0]", "p0 in 0", "p1 in 1", "p2" and "p3".
    std::vector<std::string> result;
    Tables().ForEach([&](TdxTable& ATable) {
      std::string line = "T" + std::to_string(ATable.Index()) + " level " + std::to_string(ATable.NestedLevel()) +
                         " style " + std::to_string(ATable.StyleIndex());
      // A top-level table has no parent cell and gets no " in" part. A nested one names the
      // parent's table index, row index and place in the row.
      if (TdxTableCell* parent = ATable.ParentCell())
        line += " in " + std::to_string(parent->GetTable()->Index()) + "," + std::to_string(parent->GetRowIndex()) +
                "," + std::to_string(parent->GetIndexInRow());
      result.push_back(line);
      ATable.ForEachRow([&](TdxTableRow& ARow) {
        std::string row = " R";
        ARow.Cells().ForEach([&](TdxTableCell& ACell) {
          row += " [" + std::to_string(ACell.StartParagraphIndex()) + "," + std::to_string(ACell.EndParagraphIndex()) +
                 " s" + std::to_string(ACell.StyleIndex()) + "]";
        });
        result.push_back(row);
      });
    });
    // These lines come from the cells manager, not from the rows walked above, so a lookup out of
    // step with the tables shows up even when the rows are equal.
    for (int32_t p = 0; p < Story().GetParagraphCount(); ++p) {
      // The cell is named by its start paragraph alone, so a nested cell that starts where its
      // parent starts reads the same here.
      const TdxTableCell* cell = Cells().GetCell(p);
      result.push_back("p" + std::to_string(p) + (cell ? " in " + std::to_string(cell->StartParagraphIndex()) : ""));
    }
    return result;
  }
};

TEST_F(TablesTest, ConvertParagraphsToTableMakesOneParagraphPerCellRowByRowAndUndoGivesThemBack) {
  // Six of the seven paragraphs fill the 2 x 3 table row by row: row 1, column 1 holds 1 * 3 + 1 =
  // 4. Paragraph 6 stays outside, which shows where the table ends.
  MakeParagraphs(7);
  TdxTable* table = Story().ConvertParagraphsToTable(0, 2, 3);

  ASSERT_EQ(Tables().GetCount(), 1);
  EXPECT_EQ(Tables().GetTable(0), table);
  EXPECT_EQ(table->Index(), 0);
  EXPECT_EQ(table->NestedLevel(), 0);
  ASSERT_EQ(table->Rows().Count(), 2);
  for (int32_t row = 0; row < 2; ++row) {
    ASSERT_EQ(table->Rows().GetItem(row)->Cells().Count(), 3);
    for (int32_t column = 0; column < 3; ++column) {
      const TdxTableCell* cell = table->Rows().GetItem(row)->Cells().GetItem(column);
      EXPECT_EQ(cell->StartParagraphIndex(), row * 3 + column);
      EXPECT_EQ(cell->EndParagraphIndex(), row * 3 + column);
      // The lookup must return the very cell object that sits in the row.
      EXPECT_EQ(Cells().GetCell(row * 3 + column), cell);
    }
  }
  EXPECT_EQ(Cells().GetCell(6), nullptr);
  EXPECT_EQ(table->GetStartParagraphIndex(), 0);
  EXPECT_EQ(table->GetEndParagraphIndex(), 5);

  History().Undo();
  EXPECT_EQ(Tables().GetCount(), 0);
  for (int32_t p = 0; p < 7; ++p) EXPECT_FALSE(Cells().IsInCell(p)) << p;

  History().Redo();
  ASSERT_EQ(Tables().GetCount(), 1);
  // Redo has to put back the same table object. The pointer taken before the undo is compared and
  // then read, so the undone table must stay alive in between.
  EXPECT_EQ(Tables().GetTable(0), table);
  EXPECT_EQ(Cells().GetCell(4), table->Rows().GetItem(1)->Cells().GetItem(1));
}

TEST_F(TablesTest, NavigationWalksCellsRowsAndTheirEnds) {
  MakeParagraphs(7);
  TdxTable& table = *Story().ConvertParagraphsToTable(0, 2, 3);
  TdxTableRow& first = *table.GetFirstRow();
  TdxTableRow& last = *table.GetLastRow();
  // The last cell of the first row is where the two ways of walking part: GetNextCellInRow ends
  // there with null, while GetNext goes on to the first cell of the next row.
  TdxTableCell& corner = *first.GetLastCell();

  EXPECT_TRUE(first.GetIsFirstRowInTable());
  EXPECT_TRUE(last.GetIsLastRowInTable());
  EXPECT_EQ(first.GetNext(), &last);
  EXPECT_EQ(last.GetNext(), nullptr);
  EXPECT_EQ(first.GetPrevious(), nullptr);
  EXPECT_EQ(corner.GetNextCellInRow(), nullptr);
  EXPECT_EQ(corner.GetNext(), last.GetFirstCell());
  EXPECT_EQ(last.GetFirstCell()->GetPrevious(), &corner);
  EXPECT_EQ(first.GetFirstCell()->GetPrevious(), nullptr);
  EXPECT_EQ(last.GetLastCell()->GetNext(), nullptr);
  EXPECT_TRUE(first.GetFirstCell()->GetIsFirstCellInTable());
  EXPECT_TRUE(last.GetLastCell()->GetIsLastCellInTable());
  EXPECT_EQ(corner.GetRowIndex(), 0);
  EXPECT_EQ(corner.GetIndexInRow(), 2);
  // Without spans or skipped columns before the row, the grid column equals the index in the row.
  EXPECT_EQ(corner.GetStartColumnIndexConsiderRowGrid(), 2);
  EXPECT_EQ(table.FindTotalColumnsCountInTable(), 3);
  // The positions are the column borders, so three columns give four values.
  EXPECT_EQ(table.GetExistingValidColumnsPositions(), (std::vector<int32_t>{0, 1, 2, 3}));
  // A table does not count as containing itself.
  EXPECT_FALSE(table.ContainsTable(&table));
}

TEST_F(TablesTest, CellAtGridColumnCountsSpansAndBorrowsFromEarlierRows) {
  MakeParagraphs(6);
  TdxTable& table = *Story().ConvertParagraphsToTable(0, 2, 2);
  TdxTableRow& top = *table.GetFirstRow();
  TdxTableRow& bottom = *table.GetLastRow();
  InUpdate([&] {
    // Resulting grid of the top row: column 0 is skipped, the first cell covers columns 1 to 3,
    // the second cell covers column 4. The bottom row keeps two plain cells in columns 0 and 1.
    top.Cells().GetItem(0)->SetColumnSpan(3);
    top.Properties().SetGridBefore(1);
  });

  struct TCase {
    int32_t Column;
    int32_t Index;
  };
  // Column 5 lies past the last cell and gives 2, the cell count, not -1. Column 0 lies in the
  // skipped part before the row and still gives the first cell.
  for (const TCase& c : {TCase{1, 0}, TCase{2, 0}, TCase{3, 0}, TCase{4, 1}, TCase{5, 2}, TCase{0, 0}})
    EXPECT_EQ(table.GetAbsoluteCellIndexInRow(&top, c.Column, false), c.Index) << c.Column;
  // Column 4 lies past the bottom row's two cells: the top row's cell answers.
  EXPECT_EQ(table.GetCell(&bottom, 4), top.Cells().GetItem(1));
  // Column 6 is past the top row's cells too, and no row above is left to ask, so the answer is
  // null.
  EXPECT_EQ(table.GetCell(&top, 6), nullptr);
  // A column without a cell can give null, but a row index past the last row throws: the rows here
  // are 0 and 1.
  EXPECT_THROW(table.GetCell(2, 0), EzaDiveDizuException);
  // A row without cells has no index to give, so asking for one throws.
  auto& empty = *Story().CreateTableRowCore(table);
  EXPECT_THROW(table.GetAbsoluteCellIndexInRow(&empty, 0, false), EzaDiveDizuException);
}

// Rows whose first cells do not ascend are found only by the linear search.
// Rows and cells are found at their place whatever the order of their paragraphs: a
// search by the rows' first paragraphs lost rows out of that order, as a damaged file
// gives them, and the reader crashed on the index -1.
TEST_F(TablesTest, RowsAndCellsAreFoundAtTheirPlaceWhateverTheOrderOfTheirParagraphs) {
  // The same checks run with 31 and with 32 rows; the extra paragraph stays outside the table.
  for (const int32_t rows : {31, 32}) {
    MakeParagraphs(rows + 1);
    TdxTable& table = *Story().ConvertParagraphsToTable(0, rows, 1);
    // The first paragraphs now descend while the rows ascend: row 0 starts at 100, row 1 at 99. A
    // search that relied on ascending paragraphs would miss rows here.
    for (int32_t i = 0; i < rows; ++i) table.Rows().GetItem(i)->GetFirstCell()->SetStartParagraphIndex(100 - i);
    for (int32_t i = 0; i < rows; ++i) EXPECT_EQ(table.Rows().GetItem(i)->GetIndexInTable(), i) << rows;
    // A row without cells is still found; a cell taken out of its row is not.
    TdxTableRow& row = *table.Rows().GetItem(7);
    // Extracting hands ownership of the cell to the test. The local pointer keeps it alive until
    // AddInternal gives it back to the row.
    auto cell = row.Cells().ExtractInternal(row.GetFirstCell());
    EXPECT_EQ(row.GetIndexInTable(), 7);
    EXPECT_EQ(row.Cells().IndexOf(cell.get()), -1);
    row.Cells().AddInternal(std::move(cell));
    EXPECT_EQ(row.GetFirstCell()->GetIndexInRow(), 0);
    // Empties the history and then the document, so that the second size starts without anything
    // from the first.
    UndoAll();
    Model.ClearDocument();
  }
}

TEST_F(TablesTest, NestedCellsAnswerByLevel) {
  MakeParagraphs(8);
  // Builds three tables inside each other: outer covers 0 to 5, middle 1 to 4, inner 2. Each cell
  // must be widened before the next table is made, because a new table is nested by the cell its
  // paragraph already lies in. With outer still at 0 to 0, paragraph 1 would give a top-level
  // table.
  TdxTableCell* outer = Story().ConvertParagraphsToTable(0, 1, 1)->GetFirstRow()->GetFirstCell();
  Story().ChangeCellEndParagraphIndex(*outer, 5);
  TdxTableCell* middle = Story().ConvertParagraphsToTable(1, 1, 1)->GetFirstRow()->GetFirstCell();
  Story().ChangeCellEndParagraphIndex(*middle, 4);
  TdxTableCell* inner = Story().ConvertParagraphsToTable(2, 1, 1)->GetFirstRow()->GetFirstCell();

  EXPECT_EQ(middle->GetTable()->NestedLevel(), 1);
  EXPECT_EQ(inner->GetTable()->NestedLevel(), 2);
  EXPECT_EQ(inner->GetTable()->ParentCell(), middle);
  EXPECT_EQ(Cells().GetCell(2), inner);
  // The second argument is a nesting level counted from 0 at the outermost. A level deeper than
  // the nesting, such as 5 here, gives the innermost cell.
  EXPECT_EQ(Cells().GetCellByNestingLevel(2, 1), middle);
  EXPECT_EQ(Cells().GetCellByNestingLevel(2, 5), inner);
  EXPECT_EQ(Cells().GetCellByNestingLevel(2, 0), outer);
  // Here the level is the lowest one included, so outer is left out, and the list runs from the
  // outside in.
  EXPECT_EQ(Cells().GetCellsByParagraphIndex(2, 1), (TdxTableCellList{middle, inner}));
  // Paragraph 5 is past middle's end at 4 but still in outer; 6 is past them all.
  EXPECT_EQ(Cells().GetCell(5), outer);
  EXPECT_EQ(Cells().GetCell(6), nullptr);
  EXPECT_TRUE(outer->GetTable()->ContainsTable(inner->GetTable()));
  EXPECT_FALSE(inner->GetTable()->ContainsTable(outer->GetTable()));

  // Without the middle cell the inner table moves up a level, into the outer cell.
  Cells().RemoveTableCell(*middle);
  EXPECT_EQ(inner->GetTable()->ParentCell(), outer);
  EXPECT_EQ(inner->GetTable()->NestedLevel(), 1);
  EXPECT_EQ(Cells().GetCell(3), outer);
  // Registering middle again with its former range makes it the innermost cell for paragraph 3
  // once more.
  Cells().InitializeTableCell(*middle, 1, 4);
  EXPECT_EQ(Cells().GetCell(3), middle);
}

TEST_F(TablesTest, AnOuterCellAddedAfterItsNestedCellsTakesThemBelowIt) {
  MakeParagraphs(6);
  TdxTable& nested = *Story().ConvertParagraphsToTable(1, 2, 1);
  TdxTable& outer = *Story().ConvertParagraphsToTable(4, 1, 1);
  TdxTableCell& cell = *outer.GetFirstRow()->GetFirstCell();
  // Registers the cell anew over 0 to 4, so that it now encloses the paragraphs 1 and 2 of a table
  // that was known to the manager before it. Nesting must follow from the ranges, not from the
  // order of registration.
  Cells().RemoveTableCell(cell);
  Cells().InitializeTableCell(cell, 0, 4);
  EXPECT_EQ(nested.ParentCell(), &cell);
  EXPECT_EQ(nested.NestedLevel(), 1);
  EXPECT_EQ(Cells().GetCell(2), nested.GetLastRow()->GetFirstCell());
  // Paragraph 3 lies behind the nested table's last cell but inside the new range, so the outer
  // cell answers.
  EXPECT_EQ(Cells().GetCell(3), &cell);
}

TEST_F(TablesTest, ParagraphNotificationsGrowTheReceivingCellAndMoveLaterCells) {
  MakeParagraphs(8);
  TdxTable& table = *Story().ConvertParagraphsToTable(1, 2, 2);
  TdxTable& later = *Story().ConvertParagraphsToTable(6, 1, 1);
  TdxTableCell* target = table.GetFirstRow()->GetLastCell();  // paragraph 2
  // Lists start and end of each cell in turn, four cells of the first table and then the one of
  // the later table. Before the first call this is 1,1, 2,2, 3,3, 4,4, 6,6.
  const auto ranges = [&] {
    std::vector<int32_t> result;
    for (TdxTable* t : {&table, &later})
      t->ForEachCell([&](TdxTableCell& ACell) {
        result.push_back(ACell.StartParagraphIndex());
        result.push_back(ACell.EndParagraphIndex());
      });
    return result;
  };
  // The notifications are called by hand while the story keeps its paragraphs, so just the cell
  // ranges move. Inserting at 2 with the target named grows it to 2..3; cells behind it move by
  // one, the cell before it stays.
  Cells().OnParagraphInserted(&Story(), 0, 2, 0, target, false, 2, 0);
  EXPECT_EQ(ranges(), (std::vector<int32_t>{1, 1, 2, 3, 4, 4, 5, 5, 7, 7}));
  // A merged insertion counts one earlier; an index past the cell is clamped into it.
  Cells().OnParagraphInserted(&Story(), 0, 9, 0, target, true, 9, 0);
  EXPECT_EQ(ranges(), (std::vector<int32_t>{1, 1, 2, 4, 5, 5, 6, 6, 8, 8}));
  // Before a table, without a cell: the whole table moves.
  Cells().OnParagraphInserted(&Story(), 0, 1, 0, nullptr, false, 1, 0);
  EXPECT_EQ(ranges(), (std::vector<int32_t>{2, 2, 3, 5, 6, 6, 7, 7, 9, 9}));
  // Paragraph 4 lies within the target's range 3..5, which shrinks to 3..4, and the cells behind
  // move back by one.
  Cells().OnParagraphRemoved(&Story(), 0, 4, 0, 0);
  EXPECT_EQ(ranges(), (std::vector<int32_t>{2, 2, 3, 4, 5, 5, 6, 6, 8, 8}));
  // Merging paragraph 4 into 3 removes paragraph 3.
  Cells().OnParagraphMerged(&Story(), 0, 4, 0, 0);
  EXPECT_EQ(ranges(), (std::vector<int32_t>{2, 2, 3, 3, 4, 4, 5, 5, 7, 7}));
}

TEST_F(TablesTest, TableCollectionRenumbersOnInsertAndRemoveWithoutFreeing) {
  MakeParagraphs(6);
  std::vector<TdxTable*> tables;
  for (int32_t i = 0; i < 4; ++i) tables.push_back(Story().ConvertParagraphsToTable(i, 1, 1));
  auto extra = std::make_unique<TdxTable>(&Story(), 1, 1, nullptr);
  // Add takes the place from the index the table already carries, so it has to be set first. The
  // tables formerly at 2 and 3 move to 3 and 4.
  extra->SetIndex(2);
  TdxTable* added = Tables().Add(std::move(extra));
  EXPECT_EQ(Tables().GetTable(2), added);
  EXPECT_EQ(tables[2]->Index(), 3);
  EXPECT_EQ(tables[3]->Index(), 4);
  // Remove hands the table to the caller instead of destroying it, and the ones behind it close
  // the gap.
  std::unique_ptr<TdxTable> removed = Tables().Remove(1);
  EXPECT_EQ(removed.get(), tables[1]);
  EXPECT_EQ(added->Index(), 1);
  EXPECT_EQ(tables[3]->Index(), 3);
  EXPECT_EQ(Tables().IndexOf(tables[3]), 3);
  removed->SetIndex(1);
  Tables().Add(std::move(removed));
  // With the removed table back at 1, the added one has moved from 1 to 2. Taking it out leaves
  // the four tables of the story commands at their first indexes.
  std::unique_ptr<TdxTable> last = Tables().Remove(2);  // the table added by hand
  EXPECT_EQ(last.get(), added);
}

TEST_F(TablesTest, CreateEmptyCommandsBuildTablesThatUndoAndRedoAsTheSameObjects) {
  MakeParagraphs(4);
  // A null parent cell makes a top-level table, which starts without rows.
  TdxTable* table = Story().CreateTableCore(nullptr);
  TdxTableRow* row = Story().CreateTableRowCore(*table);
  TdxTableCell* second = Story().CreateTableCellCore(*row, 1, 1);
  // With four arguments the insert index comes before the start and end paragraphs, so this cell
  // goes in front of the one made earlier.
  TdxTableCell* first = Story().CreateTableCellCore(*row, 0, 0, 0);
  TdxTableRow* above = Story().CreateTableRowCore(*table, 0);
  // Takes two paragraphs from 2 on, one per cell. The row is first in the table though its
  // paragraphs come after those of the row below: a row's place does not depend on its paragraphs.
  Story().ConvertParagraphsIntoTableRow(*above, 2, 2);
  EXPECT_EQ(Snapshot(), (std::vector<std::string>{"T0 level 0 style 0", " R [2,2 s0] [3,3 s0]",
                                                  " R [0,0 s0] [1,1 s0]", "p0 in 0", "p1 in 1", "p2 in 2",
                                                  "p3 in 3"}));
  const std::vector<std::string> done = Snapshot();
  UndoAll();
  EXPECT_EQ(Tables().GetCount(), 0);
  RedoAll();
  EXPECT_EQ(Snapshot(), done);
  // These pointers were taken before the undo. They match only if the undone objects are kept and
  // put back, not built again.
  EXPECT_EQ(Tables().GetTable(0), table);
  EXPECT_EQ(table->Rows().GetItem(1), row);
  EXPECT_EQ(row->Cells().GetItem(0), first);
  EXPECT_EQ(row->Cells().GetItem(1), second);
  EXPECT_EQ(table->Rows().GetItem(0), above);
}

TEST_F(TablesTest, StyleIndexChangesUndoToTheOldIndexAndRedoToTheNew) {
  MakeParagraphs(5);
  TdxTable& table = *Story().ConvertParagraphsToTable(0, 2, 2);
  TdxTableCell& cell = *table.GetLastRow()->GetFirstCell();
  // The conditional types get known values first, so that the reset to Unknown by the style change
  // can be seen.
  table.GetFirstRow()->SetConditionalType(TdxConditionalRowType::FirstRow);
  cell.SetConditionalType(TdxConditionalColumnType::FirstColumn);
  // Drops what building the table reported, so that the list holds just what the style changes
  // report.
  Model.Reported.clear();

  table.SetStyleIndex(3);
  EXPECT_EQ(table.StyleIndex(), 3);
  EXPECT_EQ(table.GetFirstRow()->ConditionalType(), TdxConditionalRowType::Unknown);
  EXPECT_EQ(cell.ConditionalType(), TdxConditionalColumnType::Unknown);
  ASSERT_FALSE(Model.Reported.empty());
  using A = TdxDocumentModelChangeAction;
  const TdxDocumentModelChangeActions relayout{A::Redraw, A::ResetPrimaryLayout, A::ResetSecondaryLayout,
                                               A::ResetRuler};
  // The sets must be equal, so an additional action fails here as well as a missing one.
  EXPECT_TRUE(Model.Reported.back().Actions == relayout);
  cell.SetStyleIndex(1);
  table.SetStyleIndex(3);  // unchanged: no step
  EXPECT_EQ(cell.StyleIndex(), 1);

  // The first undo must take back the cell's style and the second the table's. Had setting the
  // unchanged index 3 recorded a step, the first undo would leave the cell at 1.
  History().Undo();
  EXPECT_EQ(cell.StyleIndex(), 0);
  History().Undo();
  EXPECT_EQ(table.StyleIndex(), 0);
  History().Redo();
  History().Redo();
  EXPECT_EQ(table.StyleIndex(), 3);
  EXPECT_EQ(cell.StyleIndex(), 1);
}

TEST_F(TablesTest, BadArgumentsNameTheArgumentAndChangeNothing) {
  MakeParagraphs(4);
  TdxTable& table = *Story().ConvertParagraphsToTable(0, 1, 2);
  TdxTableRow& row = *table.GetFirstRow();
  const std::vector<std::string> before = Snapshot();
  // A call that must throw, with the exact message, which names the rejected value and its
  // argument.
  struct TCase {
    const char* Message;
    std::function<void()> Action;
  };
  // The story has paragraphs 0 to 3 and the table one row of two cells. An insert index may equal
  // the count, so 3 is the first bad cell index and 2 the first bad row index. A 1 x 3 table from
  // paragraph 2 would need 2, 3 and 4, and the message reports the missing 4, not the 2 that was
  // passed.
  const TCase cases[] = {
      {"'3' is not a valid value for 'AInsertedIndex'", [&] { Story().CreateTableCellCore(row, 3, 2, 2); }},
      {"'-1' is not a valid value for 'AInsertedIndex'", [&] { Story().CreateTableCellCore(row, -1, 2, 2); }},
      {"'2' is not a valid value for 'ARowIndex'", [&] { Story().CreateTableRowCore(table, 2); }},
      {"'4' is not a valid value for 'AStart'", [&] { Story().CreateTableCellCore(row, 4, 4); }},
      {"'9' is not a valid value for 'AEnd'", [&] { Story().CreateTableCellCore(row, 2, 9); }},
      {"'4' is not a valid value for 'AFirstParagraphIndex'", [&] { Story().ConvertParagraphsToTable(4, 1, 1); }},
      {"'-1' is not a valid value for 'AFirstParagraphIndex'", [&] { Story().ConvertParagraphsToTable(-1, 1, 1); }},
      {"'4' is not a valid value for 'AFirstParagraphIndex'", [&] { Story().ConvertParagraphsToTable(2, 1, 3); }},
      {"'0' is not a valid value for 'ARowCount'", [&] { Story().ConvertParagraphsToTable(0, 0, 1); }},
      {"'0' is not a valid value for 'ACellCount'", [&] { Story().ConvertParagraphsToTable(0, 1, 0); }},
      {"'7' is not a valid value for 'AParagraphIndex'", [&] { Story().ConvertParagraphsIntoTableRow(row, 7, 1); }},
      {"'5' is not a valid value for 'AIndex'",
       [&] { Story().ChangeCellEndParagraphIndex(*row.GetFirstCell(), 5); }},
      {"'-2' is not a valid value for 'TableStyleIndex'", [&] { table.SetStyleIndex(-2); }},
      {"'-2' is not a valid value for 'TableStyleIndex'", [&] { row.GetFirstCell()->SetStyleIndex(-2); }},
      {"'-1' is not a valid value for 'Index'", [&] { table.SetIndex(-1); }},
  };
  for (const TCase& c : cases) {
    try {
      c.Action();
      ADD_FAILURE() << c.Message;
    } catch (const EzaDiveDizuException& e) {
      EXPECT_EQ(Utf16ToUtf8(e.Message()), c.Message);
    }
    // Compared after each call, since the cases share one table: a half-done change would show at
    // the case that made it and not in a later one.
    EXPECT_EQ(Snapshot(), before) << c.Message;
  }
  // The history item rejects the index -1 in its constructor, before it could be run.
  EXPECT_THROW(TdxTableCellPropertiesChangedHistoryItem(&Story(), -1, 0), EzaDiveDizuException);
}

TEST_F(TablesTest, ConditionalResetCoversTheFormerLastRowWhenAppendingAndNothingOnEmptyTables) {
  MakeParagraphs(4);
  TdxTable& table = *Story().ConvertParagraphsToTable(0, 3, 1);
  const auto types = [&] {
    std::vector<TdxConditionalRowType> result;
    table.ForEachRow([&](TdxTableRow& ARow) { result.push_back(ARow.ConditionalType()); });
    return result;
  };
  // Has to run before each reset under test, since a row left at Unknown by the last one would
  // look as if it had been reset again.
  const auto setAll = [&] {
    table.ForEachRow([](TdxTableRow& ARow) { ARow.SetConditionalType(TdxConditionalRowType::Normal); });
  };
  using R = TdxConditionalRowType;
  setAll();
  // 3 equals the row count, the place of an appended row. The reset starts one row earlier, at 2,
  // because that row is no longer the last one once another follows.
  TdxTableConditionalFormattingController(table).ResetCachedProperties(3);
  EXPECT_EQ(types(), (std::vector<R>{R::Normal, R::Normal, R::Unknown}));
  setAll();
  // A negative index counts as the start, so all rows are reset.
  TdxTableConditionalFormattingController(table).ResetCachedProperties(-4);
  EXPECT_EQ(types(), (std::vector<R>{R::Unknown, R::Unknown, R::Unknown}));
  TdxTable& empty = *Story().CreateTableCore(nullptr);
  // Without rows there is no last row to step back to, and the call must leave the table as it is.
  TdxTableConditionalFormattingController(empty).ResetCachedProperties(0);
  EXPECT_EQ(empty.Rows().Count(), 0);
}

TEST_F(TablesTest, GridIntervalsSubtractByTypeAndIterate) {
  using T = TdxTableGridIntervalType;
  using I = TdxTableGridInterval;
  struct TCase {
    I First, Second, Result;
  };
  // Column spans are subtracted in all cases: 3 - 1 = 2. Widths go by type: a first interval
  // without a width gives 0, a second without one takes nothing off, and 10 - 15 stops at 0.
  // Percent values are turned into units first, the first interval's against 1200 and the second's
  // against 600, with 2500 counting as half: 1000 - 300 = 700 and 600 - 100 = 500.
  const TCase cases[] = {
      {{3, T::NotSet, 10}, {1, T::ModelUnit, 5}, {2, T::NotSet, 0}},
      {{3, T::ModelUnit, 10}, {1, T::NotSet, 5}, {2, T::ModelUnit, 10}},
      {{3, T::ModelUnit, 10}, {1, T::ModelUnit, 15}, {2, T::ModelUnit, 0}},
      {{3, T::ModelUnit, 1000}, {1, T::PercentBased, 2500}, {2, T::ModelUnit, 700}},
      {{3, T::PercentBased, 2500}, {1, T::ModelUnit, 100}, {2, T::ModelUnit, 500}},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(TdxTableGridIntervalIterator::SubstructIntervals(c.First, c.Second, 1200, 600), c.Result);
  TdxTableGridIntervalIterator iterator({{2, T::ModelUnit, 100}, {1, T::ModelUnit, 50}}, 1000);
  // Takes one column and 40 units off the first interval, which leaves one column and 60. Using up
  // those 60 moves on to the second interval, and using up its 50 reaches the end, which Advance
  // reports as false.
  EXPECT_TRUE(iterator.Advance({1, T::ModelUnit, 40}));
  EXPECT_EQ(*iterator.CurrentInterval(), (I{1, T::ModelUnit, 60}));
  EXPECT_TRUE(iterator.Advance({1, T::ModelUnit, 60}));
  EXPECT_FALSE(iterator.Advance({1, T::ModelUnit, 50}));
  EXPECT_TRUE(iterator.GetEndOfIntervals());
}

// Random table creations, row and cell insertions and style changes: undoing all and
// redoing all gives the same structure at both ends.
TEST_F(TablesTest, RandomTableEditsUndoAndRedoToTheSameStructure) {
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    // UndoAll goes back to the start of the history, so nothing of the previous seed may be left
    // when the start snapshot is taken.
    Model.ClearDocument();
    MakeParagraphs(40);
    std::mt19937 random(seed);
    // The standard fixes the sequence of mt19937 for a given seed, and the modulo adds nothing
    // that depends on the library, so a failing seed can be run again. The count must be above
    // zero.
    const auto pick = [&](int32_t ACount) { return static_cast<int32_t>(random() % static_cast<uint32_t>(ACount)); };
    // First paragraph not yet in a cell. Each new cell takes fresh ones from here, so ranges do
    // not overlap and no table gets nested.
    int32_t nextParagraph = 0;
    const std::vector<std::string> start = Snapshot();
    // A table takes at most 2 * 2 = 4 paragraphs. Starting below 36, the last one used is 35 + 3 =
    // 38, so paragraph 39 stays outside the tables.
    for (int step = 0; step < 12 && nextParagraph < 36; ++step) {
      const int32_t tables = Tables().GetCount();
      // The other kinds need a table to work on, so the first step makes one.
      const int32_t kind = tables == 0 ? 0 : pick(4);
      if (kind == 0) {
        const int32_t rows = 1 + pick(2);
        const int32_t cells = 1 + pick(2);
        if (nextParagraph + rows * cells > 39) break;
        Story().ConvertParagraphsToTable(nextParagraph, rows, cells);
        nextParagraph += rows * cells;
        continue;
      }
      TdxTable& table = *Tables().GetTable(pick(tables));
      if (kind == 1) {
        // The new row has no cells. If it lands at 0, style steps on this table do nothing until a
        // cell is put into it.
        Story().CreateTableRowCore(table, pick(table.Rows().Count() + 1));
      } else if (kind == 2 && table.Rows().Count() > 0 && nextParagraph < 39) {
        TdxTableRow& row = *table.Rows().GetItem(pick(table.Rows().Count()));
        // The place in the row is random while the paragraph is the next free one, so cells may
        // stand out of paragraph order.
        Story().CreateTableCellCore(row, pick(row.Cells().Count() + 1), nextParagraph, nextParagraph);
        ++nextParagraph;
      } else if (table.GetFirstRow() && table.GetFirstRow()->GetFirstCell()) {
        table.SetStyleIndex(pick(4));
        table.GetFirstRow()->GetFirstCell()->SetStyleIndex(pick(3));
      }
    }
    const std::vector<std::string> done = Snapshot();
    UndoAll();
    // The seed is printed with a failure, which is enough to repeat that round.
    EXPECT_EQ(Snapshot(), start) << seed;
    RedoAll();
    EXPECT_EQ(Snapshot(), done) << seed;
  }
}

}  // namespace

namespace {

TEST_F(TablesTest, ParagraphItemsKeepTheirCellAsItsPlace) {
  MakeParagraphs(5);
  TdxTable& table = *Story().ConvertParagraphsToTable(0, 2, 2);
  TdxTableCell* cell = table.GetLastRow()->GetLastCell();
  // The item is not run here; it serves just as the holder of a cell's place.
  TdxMergeParagraphsHistoryItem item(&Story());
  item.SetTableCell(cell);
  EXPECT_EQ(item.FTableIndex, 0);
  EXPECT_EQ(item.FTableRowIndex, 1);
  EXPECT_EQ(item.FTableCellIndex, 1);
  EXPECT_EQ(item.GetTable(), &table);
  EXPECT_EQ(item.GetCell(), cell);
  History().Undo();
  // The place is looked up when asked. After the undo there is no table 0, so the answer is null
  // while the stored indexes stay, and the redo makes them resolve again.
  EXPECT_EQ(item.GetCell(), nullptr);
  History().Redo();
  EXPECT_EQ(item.GetCell(), cell);
  // Clearing sets the table index to -1, which makes GetCell answer null although the table
  // exists.
  item.SetTableCell(nullptr);
  EXPECT_EQ(item.FTableIndex, -1);
  EXPECT_EQ(item.GetCell(), nullptr);
}

}  // namespace
