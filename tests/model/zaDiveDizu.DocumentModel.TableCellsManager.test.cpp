#include "model/zaDiveDizu.DocumentModel.TableCellsManager.h"

#include "TestTablesStoryFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace velmo::test;

namespace {

class TableCellsManagerTest : public TTablesStoryTest {
protected:
  // Two top-level tables with nested ones: A [0,3] holds B's two cells [1,1] and [2,2];
  // C is [4,4] over [5,5]; D [6,9] holds E [7,8], which holds F [7,7], starting with it.
  void MakeTables() {
    MakeParagraphs(11);
    Name("A", Story().ConvertParagraphsToTable(0, 1, 1)->GetFirstRow()->GetFirstCell(), 3);
    TdxTable& b = *Story().ConvertParagraphsToTable(1, 1, 2);
    Name("B1", b.GetFirstRow()->GetFirstCell());
    Name("B2", b.GetFirstRow()->GetLastCell());
    TdxTable& c = *Story().ConvertParagraphsToTable(4, 2, 1);
    Name("C1", c.GetFirstRow()->GetFirstCell());
    Name("C2", c.GetLastRow()->GetFirstCell());
    Name("D", Story().ConvertParagraphsToTable(6, 1, 1)->GetFirstRow()->GetFirstCell(), 9);
    Name("E", Story().ConvertParagraphsToTable(7, 1, 1)->GetFirstRow()->GetFirstCell(), 8);
    Name("F", Story().ConvertParagraphsToTable(7, 1, 1)->GetFirstRow()->GetFirstCell());
  }
  void Name(const std::string& AName, TdxTableCell* ACell, int32_t AEnd = -1) {
    if (AEnd >= 0) Story().ChangeCellEndParagraphIndex(*ACell, AEnd);
    FCells[AName] = ACell;
  }

  // "-" before a name takes the cell out of the tree, "+" puts it back over its range.
  void Apply(const std::vector<std::string>& ASteps) {
    for (const std::string& step : ASteps) {
      TdxTableCell& cell = *FCells.at(step.substr(1));
      if (step[0] == '-') Cells().RemoveTableCell(cell);
      else Cells().InitializeTableCell(cell, cell.StartParagraphIndex(), cell.EndParagraphIndex());
    }
  }

  // Each node as "start-end:level", its children in parentheses, in the tree's order.
  static std::string Describe(const TdxTableCellNode& ANode) {
    std::string result;
    for (int32_t i = 0; i < ANode.ChildCount(); ++i) {
      const TdxTableCellNode& child = ANode.Child(i);
      const TdxTableCell& cell = *child.Cell();
      if (!result.empty()) result += ' ';
      result += std::to_string(cell.StartParagraphIndex()) + "-" + std::to_string(cell.EndParagraphIndex()) + ":" +
                std::to_string(cell.GetTable()->NestedLevel());
      if (child.ChildCount() > 0) result += "(" + Describe(child) + ")";
    }
    return result;
  }
  // The innermost cell of each paragraph by its start, "-" outside tables.
  std::string Holders() {
    std::string result;
    for (int32_t p = 0; p < Story().GetParagraphCount(); ++p) {
      const TdxTableCell* cell = Cells().GetCell(p);
      result += (p ? " " : "") + (cell ? std::to_string(cell->StartParagraphIndex()) : std::string("-"));
    }
    return result;
  }

  std::map<std::string, TdxTableCell*> FCells;
};

TEST_F(TableCellsManagerTest, RemovedAndAddedCellsLeaveTheTreeInOrderWithTheirNestedCellsMoved) {
  struct TCase {
    std::vector<std::string> Steps;
    const char* Tree;
    const char* Holders;
  };
  const TCase cases[] = {
      {{}, "0-3:0(1-1:1 2-2:1) 4-4:0 5-5:0 6-9:0(7-8:1(7-7:2))", "0 1 2 0 4 5 6 7 7 6 -"},
      {{"-C2"}, "0-3:0(1-1:1 2-2:1) 4-4:0 6-9:0(7-8:1(7-7:2))", "0 1 2 0 4 - 6 7 7 6 -"},
      {{"-B2"}, "0-3:0(1-1:1) 4-4:0 5-5:0 6-9:0(7-8:1(7-7:2))", "0 1 0 0 4 5 6 7 7 6 -"},
      // A cell's nested cells take its place, a level up.
      {{"-A"}, "1-1:0 2-2:0 4-4:0 5-5:0 6-9:0(7-8:1(7-7:2))", "- 1 2 - 4 5 6 7 7 6 -"},
      // A nested cell that starts where its outer cell does.
      {{"-F"}, "0-3:0(1-1:1 2-2:1) 4-4:0 5-5:0 6-9:0(7-8:1)", "0 1 2 0 4 5 6 7 7 6 -"},
      {{"-E"}, "0-3:0(1-1:1 2-2:1) 4-4:0 5-5:0 6-9:0(7-7:1)", "0 1 2 0 4 5 6 7 6 6 -"},
      {{"-D", "-E"}, "0-3:0(1-1:1 2-2:1) 4-4:0 5-5:0 7-7:0", "0 1 2 0 4 5 - 7 - - -"},
      {{"-C1", "-C2", "-A"}, "1-1:0 2-2:0 6-9:0(7-8:1(7-7:2))", "- 1 2 - - - 6 7 7 6 -"},
      // Taken twice, or never there: nothing changes.
      {{"-B1", "-B1"}, "0-3:0(2-2:1) 4-4:0 5-5:0 6-9:0(7-8:1(7-7:2))", "0 0 2 0 4 5 6 7 7 6 -"},
      // An outer cell put back takes the cells inside it below it again.
      {{"-A", "+A"}, "0-3:0(1-1:1 2-2:1) 4-4:0 5-5:0 6-9:0(7-8:1(7-7:2))", "0 1 2 0 4 5 6 7 7 6 -"},
      // The cells nested in those it takes go a level down with them.
      {{"-D", "+D"}, "0-3:0(1-1:1 2-2:1) 4-4:0 5-5:0 6-9:0(7-8:1(7-7:2))", "0 1 2 0 4 5 6 7 7 6 -"},
      {{"-E", "-F", "+F", "+E"}, "0-3:0(1-1:1 2-2:1) 4-4:0 5-5:0 6-9:0(7-8:1(7-7:2))", "0 1 2 0 4 5 6 7 7 6 -"},
      {{"-C1", "-B1", "+C1", "+B1"}, "0-3:0(1-1:1 2-2:1) 4-4:0 5-5:0 6-9:0(7-8:1(7-7:2))",
       "0 1 2 0 4 5 6 7 7 6 -"},
      // Last first, as an undo takes them, and first first.
      {{"-F", "-E", "-D", "-C2", "-C1", "-B2", "-B1", "-A"}, "", "- - - - - - - - - - -"},
      {{"-A", "-B1", "-B2", "-C1", "-C2", "-D", "-E", "-F"}, "", "- - - - - - - - - - -"},
  };
  for (const TCase& c : cases) {
    Model.ClearDocument();
    FCells.clear();
    MakeTables();
    Apply(c.Steps);
    std::string steps;
    for (const std::string& step : c.Steps) steps += step + " ";
    EXPECT_EQ(Describe(Cells().CellTree().Root()), c.Tree) << steps;
    EXPECT_EQ(Holders(), c.Holders) << steps;
  }
}

}  // namespace
