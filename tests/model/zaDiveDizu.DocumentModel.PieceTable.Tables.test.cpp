/*
 * Checks tables and table styles inside a complete document model, where styles, stories and undo
 * history work together. The fixture holds one model, and its helpers reach into it for the story,
 * the history and the two style collections. Tests that need a table first create empty
 * paragraphs, then turn some of them into cells, and then edit, undo or redo. Edits to the story
 * run inside InModelUpdate, so their effects are checked after the update has ended.
 */
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"

#include "platform/Platform.Unicode.h"
#include "TestFullDocumentModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace velmo::test;

namespace {

// The tables and table styles of the full document.
class FullModelTablesTest : public ::testing::Test {
protected:
  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  TdxDocumentHistory& History() { return *Model.History(); }
  TdxTableStyleCollection& TableStyles() { return *Model.GetTableStyles(); }
  TdxTableCellStyleCollection& CellStyles() { return *Model.GetTableCellStyles(); }
  // Inserts empty paragraphs at position 0 until the story has the wanted number; a new story
  // already has one, so asking for 3 inserts two. Clearing the history means that a later Undo
  // meets only steps of the test itself.
  void MakeParagraphs(int32_t AParagraphCount) {
    InModelUpdate(Model, [&] {
      while (Story().GetParagraphCount() < AParagraphCount) Story().InsertParagraph(0);
    });
    History().Clear();
  }
  // Flattens the cells into pairs of first and last paragraph, in the order ForEachCell visits
  // them. {0, 0, 1, 2, 3, 3} is three cells, the middle one holding paragraphs 1 and 2.
  std::vector<int32_t> Ranges(const TdxTable& ATable) {
    std::vector<int32_t> result;
    ATable.ForEachCell([&](TdxTableCell& ACell) {
      result.push_back(ACell.StartParagraphIndex());
      result.push_back(ACell.EndParagraphIndex());
    });
    return result;
  }

  TTestFullDocumentModel Model;
};

TEST_F(FullModelTablesTest, TheDocumentOwnsBothStyleCollectionsWithTheirBuiltInStyles) {
  IdxTableStylesContainer& container = Model;
  ASSERT_EQ(container.GetTableStyles(), &TableStyles());
  ASSERT_EQ(TableStyles().Count(), 2);
  EXPECT_EQ(TableStyles().GetItem(0)->StyleName(), u"Normal Table");
  EXPECT_EQ(TableStyles().GetItem(1)->StyleName(), u"Table Simple 1");
  ASSERT_EQ(CellStyles().Count(), 2);
  EXPECT_EQ(CellStyles().GetItem(0)->StyleName(), u"Normal Table Cell");
  EXPECT_EQ(CellStyles().GetItem(1)->StyleName(), u"Table Cell Simple 1");
  EXPECT_EQ(TableStyles().GetTableSimpleStyle(), 1);
  TdxTableProperties& normal = TableStyles().GetItem(0)->TableProperties();
  // The mask has to equal 15, so a further bit set fails as much as a missing one.
  EXPECT_EQ(normal.GetUseValue(), 0x1 | 0x2 | 0x4 | 0x8);
  EXPECT_EQ(normal.CellMargins().Left().GetValue(), 108);
  EXPECT_EQ(TableStyles().GetItem(1)->TableProperties().CellMargins().Right().GetValue(), 108);
  // Building the styles must not leave a step that the user could undo.
  EXPECT_EQ(History().GetCount(), 0);

  // Clearing the document makes them anew.
  TableStyles().AddNewStyle(std::make_unique<TdxTableStyle>(&Model, u"Extra", TableStyles().GetItem(0)));
  // The extra style tells a rebuilt collection from one that was merely kept: only the two
  // built-in styles may remain.
  Model.ClearDocument();
  EXPECT_EQ(Model.GetTableStyles()->Count(), 2);
  IdxDefaultTablePropertiesContainer& defaults = Model;
  EXPECT_EQ(&defaults.GetDefaultTableProperties(), &Model.GetDefaultTableProperties());
}

TEST_F(FullModelTablesTest, TheDefaultTableAndCellStylesCannotBeDeleted) {
  struct TCase {
    TdxStyleCollectionBase* Styles;
    const char* Message;
  };
  for (const TCase& c : {TCase{&TableStyles(), "'Normal Table' is not a valid value for 'style'"},
                         TCase{&CellStyles(), "'Normal Table Cell' is not a valid value for 'style'"}}) {
    TdxStyleBase& style = *c.Styles->DefaultItem();
    EXPECT_FALSE(c.Styles->CanDeleteStyle(&style));
    try {
      // The refusal is an exception, so reaching the next line is itself the failure.
      c.Styles->Delete(style);
      ADD_FAILURE() << c.Message;
    } catch (const EzaDiveDizuException& e) {
      EXPECT_EQ(Utf16ToUtf8(e.Message()), c.Message);
    }
    // A refused deletion leaves the style alive and records nothing in the history.
    EXPECT_FALSE(style.Deleted());
    EXPECT_EQ(History().GetCount(), 0);
  }
}

TEST_F(FullModelTablesTest, DeletingTheSimpleStyleMovesItsTablesToTheDefaultAndUndoBringsItBack) {
  MakeParagraphs(3);
  // One row of two cells over paragraphs 0 and 1; paragraph 2 stays behind the table.
  TdxTable& table = *Story().ConvertParagraphsToTable(0, 1, 2);
  table.SetStyleIndex(TableStyles().GetTableSimpleStyle());
  TdxTableCell& cell = *table.GetFirstRow()->GetFirstCell();
  cell.SetStyleIndex(1);

  TableStyles().Delete(*TableStyles().GetItem(1));
  // -1 stands for a simple style that is no longer there, while the table falls back to index 0,
  // the default.
  EXPECT_EQ(TableStyles().GetTableSimpleStyle(), -1);
  EXPECT_EQ(table.StyleIndex(), 0);
  CellStyles().Delete(*CellStyles().GetItem(1));
  EXPECT_EQ(cell.StyleIndex(), 0);
  // This cell was never given style 1, so the deletion must leave it at 0.
  EXPECT_EQ(table.GetFirstRow()->GetLastCell()->StyleIndex(), 0);
  // Steps come back in reverse order: the first undo restores the cell style, the second the table
  // style.
  History().Undo();
  EXPECT_EQ(cell.StyleIndex(), 1);
  History().Undo();
  EXPECT_EQ(TableStyles().GetTableSimpleStyle(), 1);
  EXPECT_EQ(table.StyleIndex(), 1);
}

TEST_F(FullModelTablesTest, EnterInACellOfTheMainStoryGrowsThatCell) {
  MakeParagraphs(4);
  TdxTable& table = *Story().ConvertParagraphsToTable(0, 1, 3);
  // Each empty paragraph is just its mark, so position 1 lies in paragraph 1, the second cell.
  // That cell grows to 1..2 and the third moves from 2..2 to 3..3.
  InModelUpdate(Model, [&] { Story().InsertParagraph(1); });
  EXPECT_EQ(Ranges(table), (std::vector<int32_t>{0, 0, 1, 2, 3, 3}));
  History().Undo();
  EXPECT_EQ(Ranges(table), (std::vector<int32_t>{0, 0, 1, 1, 2, 2}));
  History().Redo();
  EXPECT_EQ(Ranges(table), (std::vector<int32_t>{0, 0, 1, 2, 3, 3}));
}

// A table's grid depends on its cells' text: an edit inside drops the cached grid, one
// after the table keeps it.
TEST_F(FullModelTablesTest, TextTypedInACellDropsItsTablesCachedGrid) {
  MakeParagraphs(3);
  TdxTable& table = *Story().ConvertParagraphsToTable(0, 1, 2);
  // Stands in for a finished layout; the test looks only at whether the pointer survives.
  const auto cache = [&] {
    table.SetCachedTableLayoutInfo(
        std::make_unique<TdxTableLayoutInfo>(std::make_unique<TdxTableGrid>(), 10000, false, false, 10000));
  };
  cache();
  // The document end is in paragraph 2, outside the two cells.
  InModelUpdate(Model, [&] { Story().InsertText(Story().GetDocumentEndLogPosition(), u"after"); });
  EXPECT_NE(table.CachedTableLayoutInfo(), nullptr);
  InModelUpdate(Model, [&] { Story().InsertText(1, u"wide text"); });
  EXPECT_EQ(table.CachedTableLayoutInfo(), nullptr);
  // The cache is filled again so that a null afterwards is the work of the undo and not a leftover
  // of the typing.
  cache();
  History().Undo();
  EXPECT_EQ(table.CachedTableLayoutInfo(), nullptr);
}

// Resetting properties asks the document's defaults.
TEST_F(FullModelTablesTest, TablePropertiesResetToTheDocumentDefaults) {
  MakeParagraphs(2);
  TdxTable& table = *Story().ConvertParagraphsToTable(0, 1, 1);
  // Default and table get different values, so the result shows which of the two was read.
  InModelUpdate(Model, [&] {
    Model.GetDefaultTableProperties().SetTableAlignment(TzaDiveDizuTableRowAlignment::Center);
    table.Properties().SetTableAlignment(TzaDiveDizuTableRowAlignment::Right);
  });
  InModelUpdate(Model, [&] { table.Properties().Reset(); });
  EXPECT_EQ(table.Properties().GetTableAlignment(), TzaDiveDizuTableRowAlignment::Center);
  // With no use bits left, Center comes from the document and is not a copy stored in the table.
  EXPECT_EQ(table.Properties().GetUseValue(), 0);
}

}  // namespace
