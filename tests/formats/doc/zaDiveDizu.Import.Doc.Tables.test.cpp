/*
 * Feeds the table importer one paragraph, cell mark and row mark at a time and checks the tables
 * that appear in the story. MakeStory comes first, since the importer is handed paragraphs that
 * already exist; Paragraph, Cell, Row and FullRow then walk through them with the shared index
 * FNext. The marks carry depth, boundaries, style and merging in a property container. Finish ends
 * the import and then applies the horizontal merges that the host has collected, so checks on
 * merged cells have to come after it.
 */
#include "formats/doc/zaDiveDizu.Import.Doc.Tables.h"

#include "formats/doc/zaDiveDizu.Import.Doc.BinaryIO.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"
#include "model/TestStoryText.h"
#include "platform/Platform.Exceptions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The DOC importer's side of the table reconstruction: merges are kept and applied
// when the story is finished, as the importer does.
class TTablesHost final : public IdxDocTablesImportHost {
public:
  explicit TTablesHost(TdxDocumentModel& AModel) : FModel(&AModel) {}
  void AddCellsHorizontalMerging(TdxTableRow& ARow, int32_t AFirstCellIndex, int32_t ACount) override {
    // Merging at once would take paragraphs out of the story while later calls still count on
    // their old indexes, so the request is only stored here.
    Merging.Add(ARow, AFirstCellIndex, ACount);
  }
  const IdxDocumentModelUnitConverter& GetUnitConverter() const override { return FModel->UnitConverter(); }
  [[noreturn]] void ThrowInvalidFile() override { ThrowInvalidDocFile(); }
  TdxDocCellsHorizontalMerging Merging;

private:
  // Not owned: the model has to outlive the host.
  TdxDocumentModel* FModel;
};

// What a row mark says about its row. Positions holds the cell boundaries in twips, one more than
// there are columns: {0, 1500, 3000} is two columns of 1500. A StyleIndex of -1 stands for no
// table style. HorizontalMerging may be shorter than the columns, and the rest keep their default
// state, but it must not be longer, since Row indexes the column list with it.
struct TRow {
  std::vector<int16_t> Positions;
  int32_t StyleIndex = -1;
  std::vector<TdxMergingState> HorizontalMerging = {};
};

class TDocTablesTest : public ::testing::Test {
protected:
  // The story's paragraphs with these texts, then the final empty one.
  void MakeStory(const std::vector<std::u16string>& ATexts) {
    // Each text goes in at the very start and pushes the earlier ones down, so walking backwards
    // leaves them in the given order: "b" first gives "b\r\r", then "a" gives "a\rb\r\r".
    for (auto text = ATexts.rbegin(); text != ATexts.rend(); ++text) {
      Story.InsertParagraph(0);
      if (!text->empty()) Story.InsertText(0, *text);
    }
  }
  std::unique_ptr<TdxDocPropertyContainer> Container(int32_t ADepth) {
    // A fresh container for each mark keeps the properties of one row from reaching the next.
    auto container = std::make_unique<TdxDocPropertyContainer>(Factory, Model.UnitConverter());
    container->ParagraphInfo().FInTable = ADepth > 0;
    container->ParagraphInfo().FTableDepth = ADepth;
    return container;
  }
  // The next paragraph, at ADepth.
  void Paragraph(int32_t ADepth) {
    // FNext moves on with each call, so a test may add at most as many paragraphs as it passed to
    // MakeStory, plus the final empty one.
    Importer.ParagraphAdded(*Story.Paragraphs()->GetItemBase(FNext++), Container(ADepth).get());
  }
  void Cell(int32_t ADepth) {
    Paragraph(ADepth);
    Importer.CellEndReached(Container(ADepth).get());
  }
  // A row mark at ADepth: no paragraph of its own.
  void Row(int32_t ADepth, const TRow& ARow, TdxDocPropertyContainer* AContainer = nullptr) {
    std::unique_ptr<TdxDocPropertyContainer> owned = Container(ADepth);
    TdxDocPropertyContainer& container = AContainer ? *AContainer : *owned;
    // Set here again so that a container prepared by the test also counts as a row mark at ADepth.
    container.ParagraphInfo().FTableDepth = ADepth;
    container.ParagraphInfo().FInTable = true;
    TdxTableDefinitionOperand definition;
    // Positions must hold at least one boundary, or the subtraction wraps around and the count
    // becomes 255.
    definition.FColumnsCount = static_cast<uint8_t>(ARow.Positions.size() - 1);
    definition.FPositions = ARow.Positions;
    definition.FCells.resize(definition.FColumnsCount);
    for (size_t i = 0; i < ARow.HorizontalMerging.size(); ++i)
      definition.FCells[i].FHorizontalMerging = ARow.HorizontalMerging[i];
    container.TableInfo().SetTableDefinition(definition);
    container.TableInfo().FTableStyleIndex = ARow.StyleIndex;
    Importer.RowEndReached(container);
  }
  // ACells cell paragraphs at ADepth and the row mark.
  void FullRow(int32_t ADepth, int32_t ACells, const TRow& ARow) {
    for (int32_t i = 0; i < ACells; ++i) Cell(ADepth);
    Row(ADepth, ARow);
  }
  void Finish() {
    // The merges must wait for the importer to close its last row; Apply then changes cells and
    // paragraphs that nobody is still filling.
    Importer.Finish();
    Host.Merging.Apply(Story);
  }
  void BuildShiftedRows(bool AAssignRowLeft);
  void ExpectLeftEdgeSpans(const TdxTable& ATable);
  TdxTableCollection& Tables() { return Story.GetTables(); }
  TdxTableCell& CellAt(int32_t ATable, int32_t ARow, int32_t ACell) {
    return *Tables().GetTable(ATable)->Rows().GetItem(ARow)->Cells().GetItem(ACell);
  }

  TdxDocumentModel Model;
  // Story, Factory, Host and Importer are built from the members above them, so the order of these
  // declarations matters.
  TdxPieceTable& Story = *Model.GetPieceTable();
  TdxDocCommandFactory Factory{Model};
  TTablesHost Host{Model};
  TdxDocTablesImporter Importer{Host, Story};
  int32_t FNext = 0;
};

TEST_F(TDocTablesTest, DepthTwoAfterBodyTextNestsTheInnerTableInTheOutersFirstCell) {
  MakeStory({u"body", u"inner", u"outer", u"after"});
  Paragraph(0);
  // No table is open yet when depth 2 arrives, so the importer has to make the outer table and its
  // first cell as well as the inner one. That is why the outer table has index 0 although its row
  // mark comes later.
  FullRow(2, 1, {{0, 1000}});
  FullRow(1, 1, {{0, 2000}});
  Paragraph(0);
  Finish();

  ASSERT_EQ(Tables().GetCount(), 2);
  TdxTable& outer = *Tables().GetTable(0);
  TdxTable& inner = *Tables().GetTable(1);
  EXPECT_EQ(outer.NestedLevel(), 0);
  EXPECT_EQ(inner.ParentCell(), &CellAt(0, 0, 0));
  EXPECT_EQ(inner.NestedLevel(), 1);
  // The outer cell covers paragraphs 1 and 2, the nested table's paragraph included, while the
  // inner cell covers paragraph 1 alone.
  EXPECT_EQ(CellAt(0, 0, 0).StartParagraphIndex(), 1);
  EXPECT_EQ(CellAt(0, 0, 0).EndParagraphIndex(), 2);
  EXPECT_EQ(CellAt(1, 0, 0).StartParagraphIndex(), 1);
  EXPECT_EQ(CellAt(1, 0, 0).EndParagraphIndex(), 1);
  EXPECT_EQ(Story.GetTableCellsManager().GetCell(2), &CellAt(0, 0, 0));
}

TEST_F(TDocTablesTest, DepthTwoToZeroFinishesOnlyTheInnerTable) {
  MakeStory({u"inner", u"body", u"more"});
  FullRow(2, 1, {{0, 1000}});
  Paragraph(0);
  // One paragraph closes a single level, so the step from depth 2 to depth 0 leaves the outer
  // table open at depth 1.
  EXPECT_EQ(Importer.GetCurrentTableDepth(), 1);
  ASSERT_EQ(Tables().GetCount(), 2);
  EXPECT_EQ(Tables().GetTable(1)->Rows().Count(), 1);
  EXPECT_EQ(Tables().GetTable(0)->Rows().Count(), 0);
  // The outer table stays empty although a finished table lies in it: a damaged file.
  EXPECT_THROW(Paragraph(0), EPlatformException);
}

TEST_F(TDocTablesTest, RowsWithDifferentTableStylesMakeTwoTables) {
  TdxTableStyleCollection& styles = *Model.GetTableStyles();
  // The new style's index comes from the collection, so the test does not depend on how many
  // styles a new model has.
  const int32_t second = styles.AddNewStyle(std::make_unique<TdxTableStyle>(&Model, u"Second", styles.GetItem(1)));
  MakeStory({u"a", u"b", u"c"});
  FullRow(1, 1, {{0, 1000}, 1});
  FullRow(1, 1, {{0, 1000}, 1});
  FullRow(1, 1, {{0, 1000}, second});
  Finish();

  ASSERT_EQ(Tables().GetCount(), 2);
  EXPECT_EQ(Tables().GetTable(0)->Rows().Count(), 2);
  EXPECT_EQ(Tables().GetTable(0)->StyleIndex(), 1);
  EXPECT_EQ(Tables().GetTable(1)->Rows().Count(), 1);
  EXPECT_EQ(Tables().GetTable(1)->StyleIndex(), second);
  // The third row had to leave the first table: its paragraph, index 2, starts the new table, and
  // the next check makes sure that the cell's row points to that table too.
  EXPECT_EQ(CellAt(1, 0, 0).StartParagraphIndex(), 2);
  EXPECT_EQ(CellAt(1, 0, 0).Row()->Table(), Tables().GetTable(1));
}

TEST_F(TDocTablesTest, CellWidthsBecomeSpansAndPreferredWidths) {
  // One expected row: boundaries in twips, then the column span and preferred width wanted for
  // each cell. The length of Spans also sets how many cells the story gets, so it can differ from
  // the number of widths.
  struct TCase {
    const char* Name;
    std::vector<int16_t> Positions;
    std::vector<int32_t> Spans;
    TdxWidthUnitType Type;
    std::vector<int32_t> Widths;
  };
  // Widths are used when there is one for each cell: 0, 1000, 3000 gives 1000 and 2000. Otherwise
  // the cells fall back to automatic width and one column each. In the last case 1000 to 800
  // yields nothing, which leaves 1000 and 1200 for three cells.
  const TCase cases[] = {
      {"matching", {0, 1000, 3000}, {1, 1}, TdxWidthUnitType::ModelUnits, {1000, 2000}},
      {"fewer widths than cells", {0, 1000}, {1, 1}, TdxWidthUnitType::Auto, {0, 0}},
      // The decreasing boundary's width is left out: two widths for three cells.
      {"decreasing boundary", {0, 1000, 800, 2000}, {1, 1, 1}, TdxWidthUnitType::Auto, {0, 0, 0}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // A new model for each case keeps its table at index 0.
    TdxDocumentModel model;
    TdxPieceTable& story = *model.GetPieceTable();
    TTablesHost host{model};
    TdxDocCommandFactory factory{model};
    TdxDocTablesImporter importer{host, story};
    for (size_t i = 0; i < c.Spans.size(); ++i) story.InsertParagraph(0);
    for (size_t i = 0; i < c.Spans.size(); ++i) {
      TdxDocPropertyContainer container(factory, model.UnitConverter());
      container.ParagraphInfo().FInTable = true;
      importer.ParagraphAdded(*story.Paragraphs()->GetItemBase(static_cast<int32_t>(i)), &container);
      importer.CellEndReached(&container);
    }
    TdxDocPropertyContainer row(factory, model.UnitConverter());
    row.ParagraphInfo().FInTable = true;
    TdxTableDefinitionOperand definition;
    definition.FColumnsCount = static_cast<uint8_t>(c.Positions.size() - 1);
    definition.FPositions = c.Positions;
    row.TableInfo().SetTableDefinition(definition);
    importer.RowEndReached(row);
    importer.Finish();
    TdxTableRow& result = *story.GetTables().GetTable(0)->GetFirstRow();
    ASSERT_EQ(result.Cells().Count(), static_cast<int32_t>(c.Spans.size()));
    for (int32_t i = 0; i < result.Cells().Count(); ++i) {
      const TdxTableCell& cell = *result.Cells().GetItem(i);
      EXPECT_EQ(cell.GetColumnSpan(), c.Spans[static_cast<size_t>(i)]);
      EXPECT_EQ(cell.Properties().PreferredWidth().GetType(), c.Type);
      EXPECT_EQ(cell.Properties().PreferredWidth().GetValue(),
                model.UnitConverter().TwipsToModelUnits(c.Widths[static_cast<size_t>(i)]));
    }
  }
}

// Two rows of two cells, the second starting 500 twips further right.
void TDocTablesTest::BuildShiftedRows(bool AAssignRowLeft) {
  MakeStory({u"a", u"b", u"c", u"d"});
  FullRow(1, 2, {{0, 1500, 3000}});
  Cell(1);
  Cell(1);
  auto shifted = Container(1);
  // The left edge can come from an assigned row left or from the first boundary alone. The
  // definition starts at 500 either way, and both have to give the same grid.
  if (AAssignRowLeft) {
    shifted->TableRowInfo().FRowLeft = 500;
    shifted->TableRowInfo().FRowLeftAssigned = true;
  }
  Row(1, {{500, 1500, 3000}}, shifted.get());
  Finish();
}

TEST_F(TDocTablesTest, RowsWithDifferentAssignedLeftEdgesGetGridBeforeSpans) {
  BuildShiftedRows(true);
  ExpectLeftEdgeSpans(*Tables().GetTable(0));
}

TEST_F(TDocTablesTest, RowsWithDifferentFirstBoundariesGetGridBeforeSpans) {
  BuildShiftedRows(false);
  ExpectLeftEdgeSpans(*Tables().GetTable(0));
}

// The edges of both rows together, 0, 500, 1500 and 3000, make three grid columns. The first row's
// cell from 0 to 1500 covers two of them and its second cell one. The second row skips the column
// from 0 to 500, hence a grid before of 1, and its cells cover one column each.
void TDocTablesTest::ExpectLeftEdgeSpans(const TdxTable& ATable) {
  const TdxTableRow& first = *ATable.Rows().GetItem(0);
  const TdxTableRow& second = *ATable.Rows().GetItem(1);
  EXPECT_EQ(first.Properties().GetGridBefore(), 0);
  EXPECT_EQ(first.Cells().GetItem(0)->GetColumnSpan(), 2);
  EXPECT_EQ(first.Cells().GetItem(1)->GetColumnSpan(), 1);
  EXPECT_EQ(second.Properties().GetGridBefore(), 1);
  EXPECT_EQ(second.Cells().GetItem(0)->GetColumnSpan(), 1);
  EXPECT_EQ(second.Cells().GetItem(1)->GetColumnSpan(), 1);
}

TEST_F(TDocTablesTest, AStylelessTablesUnsetCellMarginsAreZero) {
  MakeStory({u"a"});
  Cell(1);
  auto row = Container(1);
  TdxMarginUnitBase& left = row->TableInfo().FTableProperties->CellMargins().Left();
  left.SetType(TdxWidthUnitType::ModelUnits);
  left.SetValue(100);
  Row(1, {{0, 1000}}, row.get());
  Finish();

  const TdxCellMargins& margins = Tables().GetTable(0)->Properties().CellMargins();
  EXPECT_EQ(margins.Left().GetValue(), 100);
  for (const TdxMarginUnitBase* margin : {&margins.Right(), &margins.Top(), &margins.Bottom()}) {
    EXPECT_EQ(margin->GetType(), TdxWidthUnitType::ModelUnits);
    EXPECT_EQ(margin->GetValue(), 0);
  }
  // A zero could also be a mere default; the use flag tells that the margin was really set on the
  // table.
  EXPECT_TRUE(margins.GetUseRightMargin());
}

TEST_F(TDocTablesTest, HorizontallyMergedCellsBecomeOneCell) {
  MakeStory({u"A", u"", u"C"});
  FullRow(1, 3, {{0, 1000, 2000, 3000}, -1,
                 {TdxMergingState::Restart, TdxMergingState::Continue, TdxMergingState::None}});
  Paragraph(0);
  Finish();

  const TdxTableRow& row = *Tables().GetTable(0)->GetFirstRow();
  // The empty second cell gives its column and its 1000 twips to the first, which makes a span of
  // 2 and a width of 2000. Its paragraph goes too, so "C" moves from index 2 to index 1.
  ASSERT_EQ(row.Cells().Count(), 2);
  const TdxTableCell& merged = *row.Cells().GetItem(0);
  EXPECT_EQ(merged.GetColumnSpan(), 2);
  EXPECT_EQ(merged.Properties().PreferredWidth().GetValue(), Model.UnitConverter().TwipsToModelUnits(2000));
  EXPECT_EQ(row.Cells().GetItem(1)->GetColumnSpan(), 1);
  EXPECT_EQ(row.Cells().GetItem(1)->StartParagraphIndex(), 1);
  EXPECT_EQ(velmo::test::StoryText(Story), u"A\rC\r\r");
  velmo::test::ExpectConsistentStory(Story);
  EXPECT_TRUE(Host.Merging.IsEmpty());
}

TEST_F(TDocTablesTest, AMergeOverCellsWithTextKeepsThemSplit) {
  MakeStory({u"A", u"B"});
  // The continuing cell holds "B" here, unlike the empty one in the test above, and joining the
  // cells would lose that text.
  FullRow(1, 2, {{0, 1000, 2000}, -1, {TdxMergingState::Restart, TdxMergingState::Continue}});
  Finish();
  EXPECT_EQ(Tables().GetTable(0)->GetFirstRow()->Cells().Count(), 2);
  EXPECT_EQ(velmo::test::StoryText(Story), u"A\rB\r\r");
}

TEST_F(TDocTablesTest, RowActionsReachOnlyTheCellsThatExist) {
  MakeStory({u"a", u"b", u"c", u"d"});
  FullRow(1, 2, {{0, 1000, 2000}});
  Cell(1);
  Cell(1);
  auto row = Container(1);
  TdxTableRowInfo& info = row->TableRowInfo();
  // The row has two cells. The merging entry for cell 5, the alignment range up to 9 and the third
  // colour all point past its end and must be passed over without failing, while the parts that do
  // fit still apply.
  info.FVerticalMerging = {{0, TdxMergingState::Continue}, {5, TdxMergingState::Continue}};
  TdxCellRangeVerticalAlignmentOperand alignment;
  alignment.FStartIndex = 1;
  alignment.FEndIndex = 9;
  alignment.FVerticalAlignment = TdxVerticalAlignment::Bottom;
  info.FCellRangeVerticalAlignmentActions.push_back(std::make_unique<TdxCellRangeVerticalAlignmentOperand>(alignment));
  row->TableCellInfo().FCellColors = {0, 0x00FF0000, 0x0000FF00};
  Row(1, {{0, 1000, 2000}}, row.get());
  Finish();

  EXPECT_EQ(CellAt(0, 1, 0).GetVerticalMerging(), TdxMergingState::Continue);
  EXPECT_EQ(CellAt(0, 1, 1).Properties().GetVerticalAlignment(), TdxVerticalAlignment::Bottom);
  EXPECT_EQ(CellAt(0, 1, 0).Properties().GetVerticalAlignment(), TdxVerticalAlignment::Top);
  EXPECT_EQ(CellAt(0, 1, 1).Properties().GetBackgroundColor(), 0x00FF0000u);
}

TEST_F(TDocTablesTest, MarksOutsideTablesAreIgnoredAndASectionInsideARowFails) {
  MakeStory({u"a", u"b"});
  Importer.CellEndReached(Container(0).get());
  auto row = Container(0);
  Importer.RowEndReached(*row);
  EXPECT_EQ(Tables().GetCount(), 0);
  // The cell mark without a row mark leaves the row open, which is what makes the section break
  // fail.
  Cell(1);
  EXPECT_THROW(Importer.BeforeSectionAdded(), EPlatformException);
}

TEST_F(TDocTablesTest, FinishClosesOpenTablesAndDropsEmptyOnes) {
  MakeStory({u"a", u"b"});
  FullRow(1, 1, {{0, 1000}});
  Paragraph(2);
  // True while tables are still open; the second call finds none left and returns false.
  EXPECT_TRUE(Importer.Finish());
  // The inner table never got a row.
  EXPECT_EQ(Tables().GetCount(), 1);
  EXPECT_FALSE(Importer.Finish());
}

TEST_F(TDocTablesTest, ACellThatNeverEndsTakesItsNestedTablesAlong) {
  MakeStory({u"a", u"inner", u"b"});
  FullRow(1, 1, {{0, 1000}});
  FullRow(2, 1, {{0, 500}});
  // This paragraph carries on the outer cell that holds the inner table. With no cell mark to end
  // it, the cell, its row and the nested table are dropped, so paragraph 1 belongs to no cell
  // afterwards, while the finished first row stays.
  Paragraph(1);
  // The story ends before the outer cell and row marks.
  EXPECT_TRUE(Importer.Finish());
  ASSERT_EQ(Tables().GetCount(), 1);
  EXPECT_EQ(Tables().GetTable(0)->Rows().Count(), 1);
  EXPECT_EQ(Story.GetTableCellsManager().GetCell(1), nullptr);
  EXPECT_EQ(Story.GetTableCellsManager().GetCell(0), &CellAt(0, 0, 0));
}

}  // namespace
