/*
 * Checks the story operations that create, move, restyle and delete tables, rows and cells, and
 * that undo and redo restore them. Three views must agree after a change: the table collection,
 * the rows and cells a table owns, and the cell index that finds a cell by paragraph. Tests build
 * tables over paragraph ranges, apply an operation and compare these views, often by address,
 * since undo must bring back the same objects. Operations grouped in one update form one history
 * step, so the number of undos in a test depends on that grouping.
 */
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include "model/zaDiveDizu.DocumentModel.History.Table.h"
#include "model/zaDiveDizu.DocumentModel.TableCellsManager.h"
#include "platform/Platform.Unicode.h"
#include "TestTablesStoryFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace velmo::test;

namespace {

using TRanges = std::vector<std::vector<int32_t>>;

// The story's table operations on the test model, whose story indexes its cells as
// the full one does.
class TableStoryTest : public TTablesStoryTest {
protected:
  // Per table, the start and end paragraph of every cell, row by row.
  TRanges Ranges() {
    TRanges result;
    Tables().ForEach([&](TdxTable& ATable) {
      std::vector<int32_t> table;
      ATable.ForEachCell([&](TdxTableCell& ACell) {
        table.push_back(ACell.StartParagraphIndex());
        table.push_back(ACell.EndParagraphIndex());
      });
      result.push_back(table);
    });
    return result;
  }
  // The runs from AFirstRun to ALastRun, the end inside the last one.
  TdxRunInfo RunsOf(int32_t AFirstRun, int32_t ALastRun) {
    TdxRunInfo result(&Story());
    result.Start() = TdxDocumentModelPosition::FromRunStart(&Story(), AFirstRun);
    result.End() = TdxDocumentModelPosition::FromRunStart(&Story(), ALastRun);
    return result;
  }
  // An action that throws nothing is reported as a failure too. The message is compared in UTF-8
  // because the exception carries it in UTF-16.
  static void ExpectArgumentError(const std::function<void()>& AAction, const std::string& AMessage) {
    try {
      AAction();
      ADD_FAILURE() << AMessage;
    } catch (const EzaDiveDizuException& e) {
      EXPECT_EQ(Utf16ToUtf8(e.Message()), AMessage);
    }
  }
};

// Enter inside a cell makes the new paragraph part of that cell; the later cells move.
TEST_F(TableStoryTest, AParagraphTypedInACellGrowsThatCell) {
  MakeParagraphs(6);
  Story().ConvertParagraphsToTable(1, 2, 2);
  const TRanges before{{1, 1, 2, 2, 3, 3, 4, 4}};
  ASSERT_EQ(Ranges(), before);

  // InsertParagraph takes a log position, not a paragraph index; the two are equal here because
  // the paragraphs are empty and one position long. The second cell grows from 2-2 to 2-3, and the
  // cells behind it move from 3 and 4 to 4 and 5.
  InUpdate([&] { Story().InsertParagraph(2); });  // at the start of paragraph 2, the second cell
  const TRanges grown{{1, 1, 2, 3, 4, 4, 5, 5}};
  EXPECT_EQ(Ranges(), grown);
  EXPECT_EQ(Cells().GetCell(3), Tables().GetTable(0)->GetFirstRow()->GetLastCell());
  InUpdate([&] { Story().InsertParagraph(Story().GetParagraphs()->GetItem(5)->GetLogPosition()); });  // last cell
  const TRanges grownTwice{{1, 1, 2, 3, 4, 4, 5, 6}};
  EXPECT_EQ(Ranges(), grownTwice);

  // The two insertions are separate steps, so undo and redo must pass through the state between
  // them.
  History().Undo();
  EXPECT_EQ(Ranges(), grown);
  History().Undo();
  EXPECT_EQ(Ranges(), before);
  History().Redo();
  EXPECT_EQ(Ranges(), grown);
  History().Redo();
  EXPECT_EQ(Ranges(), grownTwice);

  // Before the table, outside any cell: the whole table moves.
  InUpdate([&] { Story().InsertParagraph(0); });
  // Both ends of the cells move up by one, and no cell grows.
  EXPECT_EQ(Ranges(), (TRanges{{2, 2, 3, 4, 5, 5, 6, 7}}));
}

TEST_F(TableStoryTest, ChangeActionsOfATableChangeTypeStayInsideTheirTable) {
  using A = TdxDocumentModelChangeAction;
  const TdxDocumentModelChangeActions relayout{A::Redraw, A::ResetPrimaryLayout, A::ResetSecondaryLayout,
                                               A::ResetRuler};
  struct TCase {
    int32_t Type;
    bool Relayout;
  };
  // The sets are compared for equality, so an additional action fails as much as a missing one.
  // 0x80 gives the same result as 0 and 0x81 the same as 1.
  for (const TCase& c : {TCase{0, false}, TCase{1, true}, TCase{2, true}, TCase{0x80, false}, TCase{0x81, true}})
    EXPECT_TRUE(TdxTableChangeActionCalculator::CalculateChangeActions(c.Type) ==
                (c.Relayout ? relayout : TdxDocumentModelChangeActions{}))
        << c.Type;
  for (const int32_t type : {3, 0x7F, 0x83})
    EXPECT_THROW(TdxTableChangeActionCalculator::CalculateChangeActions(type), EzaDiveDizuException) << type;
}

// A row moved to another table is listed only there; undo puts it back at its place.
TEST_F(TableStoryTest, AMovedRowLeavesItsTableAndComesBackOnUndo) {
  MakeParagraphs(6);
  TdxTable& source = *Story().ConvertParagraphsToTable(0, 3, 1);
  TdxTable& target = *Story().ConvertParagraphsToTable(3, 1, 1);
  TdxTableRow& row = *source.Rows().GetItem(1);
  // A known type is set first, so that the reset to Unknown caused by the move can be seen.
  row.SetConditionalType(TdxConditionalRowType::Normal);

  Story().MoveTableRowToOtherTable(target, row);
  EXPECT_EQ(source.Rows().Count(), 2);
  EXPECT_EQ(source.Rows().IndexOf(&row), -1);
  ASSERT_EQ(target.Rows().Count(), 2);
  EXPECT_EQ(target.GetLastRow(), &row);
  EXPECT_EQ(row.Table(), &target);
  EXPECT_EQ(row.ConditionalType(), TdxConditionalRowType::Unknown);

  // The row came from the middle, so undo has to return it to index 1 and not append it.
  History().Undo();
  ASSERT_EQ(source.Rows().Count(), 3);
  EXPECT_EQ(source.Rows().GetItem(1), &row);
  EXPECT_EQ(row.Table(), &source);
  EXPECT_EQ(target.Rows().Count(), 1);
  History().Redo();
  EXPECT_EQ(target.GetLastRow(), &row);
}

// A step's undo and redo reset the rows' conditional types once per table at its end, from
// the first row any of its items reset: the rows before keep theirs.
TEST_F(TableStoryTest, UndoAndRedoOfAStepResetTheRowsFromTheFirstOneItsItemsReset) {
  MakeParagraphs(4);
  TdxTable& table = *Story().ConvertParagraphsToTable(0, 3, 1);
  // Both rows are created in one step: one appended at index 3, then one inserted at index 1,
  // which gives five rows. One undo takes both out again, and the lower index, 1, is where the
  // reset starts.
  InUpdate([&] {
    Story().CreateTableRowCore(table, 3);
    Story().CreateTableRowCore(table, 1);
  });
  // Reads the rows and marks them Normal in the same pass, so a call shows just the resets since
  // the call before it: 'u' for a row that was reset, 'n' for one that was not.
  const auto types = [&] {
    std::string result;
    table.ForEachRow([&](TdxTableRow& ARow) {
      result += ARow.ConditionalType() == TdxConditionalRowType::Unknown ? 'u' : 'n';
      ARow.SetConditionalType(TdxConditionalRowType::Normal);
    });
    return result;
  };
  // The result is dropped; the call clears the resets left by creating the rows.
  types();
  History().Undo();
  EXPECT_EQ(types(), "nuu");
  History().Redo();
  EXPECT_EQ(types(), "nuuuu");
  History().Undo();
  // The second undo takes back the conversion itself, so the table leaves the collection.
  History().Undo();
  EXPECT_EQ(Tables().GetCount(), 0);
}

TEST_F(TableStoryTest, DeletingTablesTakesThemOutAndUndoPutsThemBackInPlace) {
  MakeParagraphs(5);
  TdxTable& first = *Story().ConvertParagraphsToTable(0, 1, 2);
  TdxTable& second = *Story().ConvertParagraphsToTable(2, 1, 1);

  // Out of the collection only: the cell index still knows its cells.
  Story().DeleteTableFromTableCollection(first);
  ASSERT_EQ(Tables().GetCount(), 1);
  // A table's index follows its place in the collection, so taking out the first table moves the
  // second from 1 to 0 and undo moves it back.
  EXPECT_EQ(second.Index(), 0);
  EXPECT_TRUE(Cells().IsInCell(0));
  History().Undo();
  EXPECT_EQ(Tables().GetTable(0), &first);
  EXPECT_EQ(second.Index(), 1);

  Story().DeleteTableCore(first);
  EXPECT_EQ(Tables().GetCount(), 1);
  EXPECT_FALSE(Cells().IsInCell(0));
  EXPECT_FALSE(Cells().IsInCell(1));
  History().Undo();
  EXPECT_EQ(Tables().GetTable(0), &first);
  EXPECT_EQ(Cells().GetCell(1), first.GetFirstRow()->GetLastCell());

  // The address is kept across the deletion, to show that undo puts back the same cell in both the
  // row and the cell index.
  TdxTableCell* cell = first.GetFirstRow()->GetLastCell();
  Story().DeleteEmptyTableCellCore(0, 0, 1);
  EXPECT_EQ(first.GetFirstRow()->Cells().Count(), 1);
  EXPECT_FALSE(Cells().IsInCell(1));
  History().Undo();
  EXPECT_EQ(first.GetFirstRow()->GetLastCell(), cell);
  EXPECT_EQ(Cells().GetCell(1), cell);
}

// A reader builds a table row by row: the first row may have no cells yet.
TEST_F(TableStoryTest, ACellOfATableWhoseFirstRowIsEmptyCanBeDeleted) {
  MakeParagraphs(3);
  TdxTable& table = *Story().CreateTableCore(nullptr);
  Story().CreateTableRowCore(table);
  TdxTableRow& second = *Story().CreateTableRowCore(table);
  Story().CreateTableCellCore(second, 1, 1);
  // The arguments are table, row and cell index. Row 0 has no cell to look at, so the operation
  // has to work from the row it is given; that row stays, now empty.
  Story().DeleteEmptyTableCellCore(0, 1, 0);
  EXPECT_EQ(second.Cells().Count(), 0);
  EXPECT_FALSE(Cells().IsInCell(1));
  History().Undo();
  EXPECT_EQ(Cells().GetCell(1), second.GetFirstCell());
}

// A change in a nested cell drops the grids of the nested table and of the tables holding
// it; a table elsewhere keeps its grid.
TEST_F(TableStoryTest, AParagraphResetDropsTheGridsOfItsTablesOnly) {
  MakeParagraphs(7);
  TdxTable& outer = *Story().ConvertParagraphsToTable(0, 2, 1);
  TdxTableCell& holder = *outer.GetFirstRow()->GetFirstCell();
  // The conversion gave the two rows paragraphs 0 and 1. The upper cell grows to 0-2 and the lower
  // one moves to 3, so paragraphs 0 and 1 can become the nested table while paragraph 2 still
  // closes the holder.
  Story().ChangeCellEndParagraphIndex(holder, 2);
  Story().ChangeCellStartParagraphIndex(*outer.GetLastRow()->GetFirstCell(), 3);
  Story().ChangeCellEndParagraphIndex(*outer.GetLastRow()->GetFirstCell(), 3);
  TdxTable& nested = *Story().ConvertParagraphsToTable(0, 1, 2);
  TdxTable& other = *Story().ConvertParagraphsToTable(4, 1, 2);
  // Each table gets a layout object of its own, so a missing one afterwards shows exactly which
  // tables were reset.
  for (TdxTable* table : {&outer, &nested, &other})
    table->SetCachedTableLayoutInfo(
        std::make_unique<TdxTableLayoutInfo>(std::make_unique<TdxTableGrid>(), 10000, false, false, 10000));
  // Paragraph 1 is in the nested table's second cell. The reset goes from there up to the outer
  // table and does not reach the table over paragraphs 4 and 5.
  Cells().ResetCachedTableLayoutInfo(1, 1);
  EXPECT_EQ(nested.CachedTableLayoutInfo(), nullptr);
  EXPECT_EQ(outer.CachedTableLayoutInfo(), nullptr);
  EXPECT_NE(other.CachedTableLayoutInfo(), nullptr);
}

TEST_F(TableStoryTest, DeletingACellOrRowTakesTheTablesNestedInItFirst) {
  MakeParagraphs(7);
  TdxTable& outer = *Story().ConvertParagraphsToTable(0, 2, 1);
  TdxTableCell& holder = *outer.GetFirstRow()->GetFirstCell();
  Story().ChangeCellEndParagraphIndex(holder, 2);
  Story().ChangeCellStartParagraphIndex(*outer.GetLastRow()->GetFirstCell(), 3);
  Story().ChangeCellEndParagraphIndex(*outer.GetLastRow()->GetFirstCell(), 3);
  TdxTable& nested = *Story().ConvertParagraphsToTable(0, 1, 2);
  ASSERT_EQ(nested.ParentCell(), &holder);
  History().Clear();

  // Deleting the row must take the nested table out as well, all in one step: the single undo
  // below brings back two tables and two rows.
  Story().DeleteEmptyTableRowCore(0, 0);
  ASSERT_EQ(Tables().GetCount(), 1);
  EXPECT_EQ(Tables().GetTable(0), &outer);
  EXPECT_EQ(outer.Rows().Count(), 1);
  EXPECT_FALSE(Cells().IsInCell(0));
  EXPECT_EQ(Cells().GetCell(3), outer.GetFirstRow()->GetFirstCell());
  History().Undo();
  EXPECT_EQ(Tables().GetCount(), 2);
  EXPECT_EQ(outer.Rows().Count(), 2);
  // The index answers with the innermost cell: paragraph 1 belongs to the nested table, while
  // paragraph 2, behind it, belongs to the holder itself.
  EXPECT_EQ(Cells().GetCell(1), nested.GetFirstRow()->GetLastCell());
  EXPECT_EQ(Cells().GetCell(2), &holder);
}

// A merge through a deleted row is mended: the start left alone loses it, the next
// cell down starts what goes on below.
TEST_F(TableStoryTest, DeletingARowMendsTheVerticalMergesThroughIt) {
  using M = TdxMergingState;
  struct TCase {
    std::vector<M> States;
    int32_t DeletedRow;
    std::vector<M> Left;
  };
  // Deleting row 0 of Restart, Continue, Continue leaves two continuations, and the upper one
  // becomes the start. With Restart, Continue, None a single merged cell would remain whichever of
  // the first two rows goes, so it becomes None. Deleting a middle continuation leaves a valid
  // pair that needs no change.
  const TCase cases[] = {
      {{M::Restart, M::Continue, M::Continue}, 0, {M::Restart, M::Continue}},
      {{M::Restart, M::Continue, M::None}, 0, {M::None, M::None}},
      {{M::Restart, M::Continue, M::None}, 1, {M::None, M::None}},
      {{M::Restart, M::Continue, M::Continue}, 1, {M::Restart, M::Continue}},
  };
  for (const TCase& c : cases) {
    // The document is emptied for each case because the row is deleted by table index 0, which has
    // to be the table made in this pass.
    Model.ClearDocument();
    MakeParagraphs(4);
    TdxTable& table = *Story().ConvertParagraphsToTable(0, 3, 1);
    InUpdate([&] {
      for (int32_t i = 0; i < 3; ++i) table.Rows().GetItem(i)->GetFirstCell()->SetVerticalMerging(c.States[i]);
    });
    Story().DeleteEmptyTableRowCore(0, c.DeletedRow);
    std::vector<M> left;
    table.ForEachCell([&](TdxTableCell& ACell) { left.push_back(ACell.GetVerticalMerging()); });
    EXPECT_EQ(left, c.Left) << c.DeletedRow;
    History().Undo();
    EXPECT_EQ(table.Rows().Count(), 3);
    // Undo must also restore the merge state of the deleted row, not just the number of rows.
    EXPECT_EQ(table.Rows().GetItem(c.DeletedRow)->GetFirstCell()->GetVerticalMerging(), c.States[c.DeletedRow]);
  }
}

// Runs 1 and 2 are the table's (each empty paragraph is one run).
TEST_F(TableStoryTest, ATableIsDeletedWithASelectionOnlyWhenTheSelectionCoversIt) {
  MakeParagraphs(5);
  TdxTable& table = *Story().ConvertParagraphsToTable(1, 2, 1);
  struct TCase {
    int32_t Start, End;
    bool LastParagraphSelected, Delete;
  };
  // The table holds runs 1 and 2. A selection that covers both and starts before or ends behind
  // them deletes it, as 0-2 and 1-3 do. One that matches them exactly, 1-2, does so just when the
  // last paragraph is selected. One that touches a single run, such as 2-4, leaves the table even
  // with that flag set.
  const TCase cases[] = {
      {0, 3, false, true}, {1, 3, false, true}, {0, 2, false, true}, {1, 2, true, true},
      {1, 2, false, false}, {2, 3, false, false}, {0, 1, false, false}, {2, 4, true, false},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(Story().ShouldDeleteTable(table, RunsOf(c.Start, c.End), c.LastParagraphSelected), c.Delete)
        << c.Start << "-" << c.End;

  Story().DeleteSelectedTables(RunsOf(1, 2), false);
  EXPECT_EQ(Tables().GetCount(), 1);
  // This selection reaches past the table on both sides, so the table goes although the flag is
  // false.
  Story().DeleteSelectedTables(RunsOf(0, 4), false);
  EXPECT_EQ(Tables().GetCount(), 0);
  History().Undo();
  EXPECT_EQ(Tables().GetTable(0), &table);
}

TEST_F(TableStoryTest, TheSubTreeOfAParagraphRangeHoldsTheCellsItCovers) {
  MakeParagraphs(7);
  TdxTable& first = *Story().ConvertParagraphsToTable(0, 1, 2);
  TdxTable& second = *Story().ConvertParagraphsToTable(3, 1, 2);
  const auto cellsOf = [&](int32_t AStart, int32_t AEnd) {
    std::vector<TdxTableCell*> result;
    // A range without cells may yield no tree at all, so that case has to end in an empty list.
    if (auto tree = Cells().GetCellSubTree(AStart, AEnd, 0))
      for (int32_t i = 0; i < tree->ChildCount(); ++i) result.push_back(tree->Child(i).Cell());
    return result;
  };
  TdxTableRow& a = *first.GetFirstRow();
  TdxTableRow& b = *second.GetFirstRow();
  EXPECT_EQ(cellsOf(0, 6), (std::vector<TdxTableCell*>{a.GetFirstCell(), a.GetLastCell(), b.GetFirstCell(),
                                                        b.GetLastCell()}));
  // Paragraph 2 lies between the two tables and in no cell, so 1-3 meets the last cell of one
  // table and the first cell of the other.
  EXPECT_EQ(cellsOf(1, 3), (std::vector<TdxTableCell*>{a.GetLastCell(), b.GetFirstCell()}));
  EXPECT_EQ(cellsOf(2, 3), (std::vector<TdxTableCell*>{b.GetFirstCell()}));
  EXPECT_EQ(cellsOf(5, 6), (std::vector<TdxTableCell*>{}));
}

TEST_F(TableStoryTest, ResettingATablesFormattingKeepsOnlyThePreferredWidthsAndTheLook) {
  using TO = TdxTablePropertiesOptions;
  using CO = TdxTableCellPropertiesOptions;
  MakeParagraphs(3);
  TdxTable& table = *Story().ConvertParagraphsToTable(0, 1, 2);
  TdxTableCell& cell = *table.GetFirstRow()->GetFirstCell();
  InUpdate([&] {
    table.Properties().SetTableAlignment(TzaDiveDizuTableRowAlignment::Right);
    table.Properties().PreferredWidth().SetValue(100);
    table.Properties().SetTableLook({TzaDiveDizuTableLookType::ApplyFirstRow});
    cell.Properties().SetNoWrap(true);
    cell.Properties().PreferredWidth().SetValue(50);
  });
  // Emptied here so that the last entry checked below comes from the reset and not from the
  // changes above.
  Model.Reported.clear();
  Story().ResetTableAllUse(table);
  // The use masks are compared as a whole: the alignment and no-wrap bits must be gone, and the
  // kept bits must be the ones left. The preferred width keeps its value of 100 as well.
  EXPECT_EQ(table.Properties().GetUseValue(), TO::MaskUsePreferredWidth | TO::MaskUseTableLook);
  EXPECT_EQ(cell.Properties().GetUseValue(), CO::MaskUsePreferredWidth);
  EXPECT_EQ(table.Properties().PreferredWidth().GetValue(), 100);
  ASSERT_FALSE(Model.Reported.empty());
  EXPECT_EQ(Model.Reported.back().Start, 0);
  EXPECT_EQ(Model.Reported.back().End, 1);
  History().Undo();
  EXPECT_TRUE(table.Properties().GetUse(TO::MaskUseTableAlignment));
  EXPECT_TRUE(cell.Properties().GetUse(CO::MaskUseNoWrap));

  // Applying a style is the reset and the style change, as one step.
  Story().ApplyTableStyleCore({&table}, 1);
  EXPECT_EQ(table.StyleIndex(), 1);
  EXPECT_FALSE(table.Properties().GetUse(TO::MaskUseTableAlignment));
  // One undo returns both the style index and the alignment, which shows that the reset and the
  // style change are not separate steps.
  History().Undo();
  EXPECT_EQ(table.StyleIndex(), 0);
  EXPECT_TRUE(table.Properties().GetUse(TO::MaskUseTableAlignment));
}

TEST_F(TableStoryTest, CopiedPropertiesBringTheStyleAlongIntoAnotherDocument) {
  MakeParagraphs(3);
  TdxTable& source = *Story().ConvertParagraphsToTable(0, 1, 2);
  TdxTableCell& sourceCell = *source.GetFirstRow()->GetFirstCell();
  // The new style derives from the style at index 1, so copying it to another document also
  // involves a parent.
  auto mine = std::make_unique<TdxTableStyle>(&Model, u"Mine", Model.GetTableStyles()->GetItem(1));
  const int32_t mineIndex = Model.GetTableStyles()->AddNewStyle(std::move(mine));
  source.SetStyleIndex(mineIndex);
  sourceCell.SetStyleIndex(1);
  InUpdate([&] {
    source.Properties().SetTableAlignment(TzaDiveDizuTableRowAlignment::Center);
    sourceCell.Properties().SetNoWrap(true);
  });

  // Within the document: the same style indexes.
  TdxTableCell& neighbour = *source.GetFirstRow()->GetLastCell();
  neighbour.CopyProperties(sourceCell);
  EXPECT_EQ(neighbour.StyleIndex(), 1);
  EXPECT_TRUE(neighbour.Properties().GetNoWrap());

  TTestTablesDocumentModel other;
  auto& story = other.Main();
  other.BeginUpdate();
  story.InsertParagraph(0);
  other.EndUpdate();
  TdxTable& target = *story.ConvertParagraphsToTable(0, 1, 1);
  target.CopyProperties(source);
  EXPECT_EQ(target.Properties().GetTableAlignment(), TzaDiveDizuTableRowAlignment::Center);
  // The other document had two styles and gains one: Mine is added at index 2, while its parent is
  // there already and is not added a second time.
  ASSERT_EQ(other.GetTableStyles()->Count(), 3);
  EXPECT_EQ(target.StyleIndex(), 2);
  EXPECT_EQ(other.GetTableStyles()->GetItem(2)->StyleName(), u"Mine");
  TdxTableCell& targetCell = *target.GetFirstRow()->GetFirstCell();
  targetCell.CopyProperties(sourceCell);
  EXPECT_EQ(targetCell.StyleIndex(), 1);  // "Table Cell Simple 1" is there already
  EXPECT_TRUE(targetCell.Properties().GetNoWrap());
}

TEST_F(TableStoryTest, BadIndexesOfTheDeleteOperationsNameTheArgumentAndChangeNothing) {
  MakeParagraphs(4);
  Story().ConvertParagraphsToTable(0, 1, 2);
  const TRanges before = Ranges();
  struct TCase {
    const char* Message;
    std::function<void()> Action;
  };
  // The one table has one row of two cells, so table 1, row 1 and cell 2 are the first indexes
  // past the end; the others are negative or further out.
  const TCase cases[] = {
      {"'1' is not a valid value for 'ATableIndex'", [&] { Story().DeleteEmptyTableCellCore(1, 0, 0); }},
      {"'1' is not a valid value for 'ARowIndex'", [&] { Story().DeleteEmptyTableCellCore(0, 1, 0); }},
      {"'2' is not a valid value for 'ACellIndex'", [&] { Story().DeleteEmptyTableCellCore(0, 0, 2); }},
      {"'-1' is not a valid value for 'ACellIndex'", [&] { Story().DeleteTableCellWithNestedTables(0, 0, -1); }},
      {"'-1' is not a valid value for 'ATableIndex'", [&] { Story().DeleteEmptyTableRowCore(-1, 0); }},
      {"'3' is not a valid value for 'ARowIndex'", [&] { Story().DeleteEmptyTableRowCore(0, 3); }},
  };
  for (const TCase& c : cases) {
    ExpectArgumentError(c.Action, c.Message);
    EXPECT_EQ(Ranges(), before) << c.Message;
  }
  // The rejected calls leave no history step behind, so an undo after a bad index would take back
  // the conversion and not an empty step.
  EXPECT_EQ(History().GetCount(), 1);  // the table's creation
}

}  // namespace
