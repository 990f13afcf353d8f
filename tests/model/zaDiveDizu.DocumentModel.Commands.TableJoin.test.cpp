/*
 * Tests how rows from different column grids are brought onto one common grid, and how two tables
 * are joined with the help of undo and redo checks. The fixture builds a table of two rows of two
 * cells and clears the history, so that the undo steps seen by a test are its own. Results are
 * compared as column spans for the merger and as text snapshots of story and tables for the join.
 */
#include "model/zaDiveDizu.DocumentModel.Commands.TableJoin.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "platform/Platform.Unicode.h"
#include "TestTablesSnapshot.h"
#include "TestTablesStoryFixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

using namespace velmo::test;

namespace {

using TSpans = std::vector<std::vector<int32_t>>;

// The grid merger over a table of two rows of two cells, the first row from one grid
// and the second from another.
class TableGridMergerTest : public TTablesStoryTest {
protected:
  // The table takes paragraphs 0 to 3, one for each cell, which leaves paragraph 4 behind it.
  TableGridMergerTest() {
    MakeParagraphs(5);
    FTable = Story().ConvertParagraphsToTable(0, 2, 2);
    History().Clear();
  }
  static TdxTableGrid Grid(std::initializer_list<int32_t> AWidths) {
    TdxTableGrid grid;
    for (const int32_t width : AWidths) grid.Columns().push_back({width, 0, 0, 0, 0, false});
    return grid;
  }
  // The counts {1, 1} give one row to each grid. The transaction lies inside the update and
  // gathers all span changes, so one undo takes the merge back.
  void Merge(const TdxTableGrid& ATop, const TdxTableGrid& ABottom) {
    InUpdate([&] {
      TdxHistoryTransaction transaction(Model.History());
      TdxTableGridMerger({FTable}).MergeGrids({ATop, ABottom}, {1, 1});
    });
  }
  TSpans Spans() const {
    TSpans result;
    FTable->ForEachRow([&](TdxTableRow& ARow) {
      std::vector<int32_t> row;
      ARow.Cells().ForEach([&](TdxTableCell& ACell) { row.push_back(ACell.GetColumnSpan()); });
      row.push_back(ARow.Properties().GetGridAfter());
      result.push_back(row);
    });
    return result;
  }

  TdxTable* FTable;
};

// Per row the cells' spans, then the grid after.
TEST_F(TableGridMergerTest, NearBoundariesBecomeOneAndOthersAddAColumn) {
  struct TCase {
    const char* Name;
    std::initializer_list<int32_t> Bottom;
    TSpans Spans;
  };
  // In the last case the common boundaries are 0/1000/1500/2000, three columns. The first row's
  // second cell then covers 1000 to 2000 and spans two; in the second row it is the first cell, 0
  // to 1500.
  const TCase cases[] = {
      {"0/1000/2000 with 0/1000/2000", {1000, 1000}, {{1, 1, 0}, {1, 1, 0}}},
      {"0/1000/2000 with 0/1003/2000: 1003 snaps to 1000", {1003, 997}, {{1, 1, 0}, {1, 1, 0}}},
      {"0/1000/2000 with 0/1500/2000: 1500 is added", {1500, 500}, {{1, 2, 0}, {2, 1, 0}}},
  };
  const TSpans before = Spans();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Merge(Grid({1000, 1000}), Grid(c.Bottom));
    EXPECT_EQ(Spans(), c.Spans);
    History().Undo();
    EXPECT_EQ(Spans(), before);
    History().Redo();
    EXPECT_EQ(Spans(), c.Spans);
    // Takes the redone merge back, so the next case starts from the same table.
    History().Undo();
  }
}

TEST_F(TableGridMergerTest, ARowThatDoesNotFitItsGridIsTheInternalError) {
  const TSpans before = Spans();
  try {
    // The second row's two cells on a grid of one column.
    TdxTableGridMerger({FTable}).MergeGrids({Grid({1000, 1000}), Grid({2000})}, {1, 1});
    ADD_FAILURE() << "no error";
  } catch (const EPlatformException& e) {
    EXPECT_EQ(Utf16ToUtf8(e.Message()), "Internal error!");
  }
  // The first row fits its grid, yet its spans must be unchanged too.
  EXPECT_EQ(Spans(), before);
}

// Two one-row tables of two cells become one table of two rows; undo splits them again.
TEST_F(TableGridMergerTest, JoiningMovesTheRowsAndUndoGivesBothTablesBack) {
  InUpdate([&] {
    // Two more paragraphs are needed: the second table takes 4 and 5, directly behind the first
    // one, and 6 remains after it.
    for (int i = 0; i < 2; ++i) Story().InsertParagraph(Story().GetParagraphs()->GetItem(4)->GetLogPosition());
  });
  TdxTable& bottom = *Story().ConvertParagraphsToTable(4, 1, 2);
  History().Clear();
  const std::vector<std::string> before = StoryAndTables(Story());
  Story().JoinTables(*FTable, *FTable);  // the same table: nothing
  EXPECT_EQ(StoryAndTables(Story()), before);
  Story().JoinTables(*FTable, bottom);
  const std::vector<std::string> joined = StoryAndTables(Story());
  ASSERT_EQ(Tables().GetCount(), 1);
  // The first table is the one that stays; its two rows and the single row of the other make
  // three.
  EXPECT_EQ(FTable->Rows().Count(), 3);
  History().Undo();
  EXPECT_EQ(StoryAndTables(Story()), before);
  History().Redo();
  EXPECT_EQ(StoryAndTables(Story()), joined);
}

}  // namespace
