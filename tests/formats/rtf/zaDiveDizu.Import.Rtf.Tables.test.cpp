// Tables read from RTF: structure, grid, keywords, borders and normalisation.
#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationPieceTable.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.Keywords.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.TableReader.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "foundation/zaDiveDizu.Options.Import.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using TUnit = TdxWidthUnitType;
using TStyle = TdxBorderLineStyle;

// Null options are passed on as they are. Exceptions from Import are not caught here, and
// InvalidStructureFailsTheImport relies on that.
std::unique_ptr<TdxDocumentModel> Read(const std::string& ARtf, std::shared_ptr<IdxImporterOptions> AOptions = nullptr) {
  auto model = std::make_unique<TdxDocumentModel>();
  TdxMemoryStream stream(std::vector<uint8_t>(ARtf.begin(), ARtf.end()));
  TdxRtfImporter(model.get(), std::move(AOptions)).Import(&stream);
  return model;
}

// Builds the tables but leaves them as converted: no repair of spans, no
// normalisation. Keeps the column grid of each collected table.
class TConvertOnlyImporter : public TdxRtfImporter {
public:
  using TdxRtfImporter::TdxRtfImporter;
  // Holds one list of column positions for each collected table, in the reader's order. Import
  // fills it through FinalizeMainStory, so read it after Import has returned.
  std::vector<std::vector<int32_t>> Grids;

protected:
  // Replaces the base class step without calling it, which is what leaves out repair and
  // normalisation. The grids are taken from the reader's own tables before InsertTables converts
  // them.
  void FinalizeMainStory() override {
    for (const TdxRtfTable* table : GetTableReader().Tables()) {
      // The table's left edge is the smallest left edge of its rows: rows at 0 and -108 give -108.
      // front() needs at least one row.
      int32_t left = table->FRows.front()->FLeft;
      for (const TdxRtfTableRow* row : table->FRows) left = std::min(left, row->FLeft);
      Grids.push_back(TdxRtfTableColumnsCalculator::Calculate(*table, left).Positions());
    }
    // A cast to a reference throws if the current destination is of another kind, so a wrong state
    // fails loudly.
    dynamic_cast<TdxDestinationPieceTable&>(*GetDestination()).InsertTables();
  }
};

// Pass AGrids to get the column positions as well. They are copied out because the importer ends
// with this function.
std::unique_ptr<TdxDocumentModel> ReadConverted(const std::string& ARtf, std::vector<std::vector<int32_t>>* AGrids = nullptr) {
  auto model = std::make_unique<TdxDocumentModel>();
  TdxMemoryStream stream(std::vector<uint8_t>(ARtf.begin(), ARtf.end()));
  TConvertOnlyImporter importer(model.get(), nullptr);
  importer.Import(&stream);
  if (AGrids) *AGrids = importer.Grids;
  return model;
}

// The colour table starts with an empty entry, so colour 1 is red and numbers above 1 have no
// entry. The colour keyword tests depend on this.
std::string Doc(const std::string& ABody) { return "{\\rtf1\\ansi{\\colortbl;\\red255\\green0\\blue0;}" + ABody + "}"; }

TdxPieceTable& Story(TdxDocumentModel& AModel) { return *AModel.GetPieceTable(); }
TdxTable& TableAt(TdxDocumentModel& AModel, int32_t AIndex = 0) { return *Story(AModel).GetTables().GetTable(AIndex); }
// ACell is an index among the cells of the row, not a grid column. The table comes last so that it
// can default to the first one.
TdxTableCell& CellAt(TdxDocumentModel& AModel, int32_t ARow, int32_t ACell, int32_t ATable = 0) {
  return *TableAt(AModel, ATable).Rows().GetItem(ARow)->Cells().GetItem(ACell);
}
// The text of the cell's paragraphs without their marks.
std::u16string CellText(TdxDocumentModel& AModel, const TdxTableCell& ACell) {
  TdxPieceTable& story = Story(AModel);
  std::u16string text;
  // The end index is included. Paragraphs are joined without a separator and those of nested
  // tables count too, so a cell with "deep" in an inner table and "x" of its own reads "deepx".
  for (int32_t i = ACell.StartParagraphIndex(); i <= ACell.EndParagraphIndex(); ++i) {
    const TdxParagraphBase& paragraph = *story.Paragraphs()->GetItemBase(i);
    // The last run of a paragraph is its mark, so the loop stops before it.
    for (int32_t run = paragraph.GetFirstRunIndex(); run < paragraph.GetLastRunIndex(); ++run)
      text += story.GetRunText(run);
  }
  return text;
}

// Keywords that the collected properties take: the pending cell of a one-cell row
// gets ACellKeywords, its row ARowKeywords.
std::unique_ptr<TdxDocumentModel> ReadRow(const std::string& ARowKeywords, const std::string& ACellKeywords = "") {
  // Both strings stand between \trowd and \cellx1000. That matters for cell keywords, because
  // \cellx closes the pending cell and later ones would belong to the next. The paragraph "end"
  // gives the document text behind the table.
  return Read(Doc("\\trowd" + ARowKeywords + ACellKeywords + "\\cellx1000\\pard\\intbl x\\cell\\row\\pard end\\par"));
}

TdxTableCellProperties& OnlyCell(TdxDocumentModel& AModel) { return CellAt(AModel, 0, 0).Properties(); }

// ---- structure ----

TEST(RtfTables, TwoCellRowGivesItsGridSpansAndWidths) {
  // \cellx gives the right edge of a cell, not its width. The edges 1000 and 2000 from a left edge
  // of 0 make two widths of 1000.
  auto model = Read(Doc("\\trowd\\cellx1000\\cellx2000 a\\cell b\\cell\\row\\pard after\\par"));
  ASSERT_EQ(Story(*model).GetTables().GetCount(), 1);
  TdxTable& table = TableAt(*model);
  ASSERT_EQ(table.Rows().Count(), 1);
  ASSERT_EQ(table.GetFirstRow()->Cells().Count(), 2);
  EXPECT_EQ(table.GetFirstRow()->Properties().GetGridBefore(), 0);
  EXPECT_EQ(table.GetFirstRow()->Properties().GetGridAfter(), 0);
  for (int32_t i = 0; i < 2; ++i) {
    EXPECT_EQ(CellAt(*model, 0, i).GetColumnSpan(), 1);
    EXPECT_EQ(CellAt(*model, 0, i).Properties().PreferredWidth().GetType(), TUnit::ModelUnits);
    EXPECT_EQ(CellAt(*model, 0, i).Properties().PreferredWidth().GetValue(), 1000);
  }
  EXPECT_EQ(CellText(*model, CellAt(*model, 0, 0)), u"a");
  EXPECT_EQ(CellText(*model, CellAt(*model, 0, 1)), u"b");
}

TEST(RtfTables, GridFollowsTheSnappedEdges) {
  // Grid holds the column positions, Spans and Widths hold one entry for each cell of the row.
  struct TCase {
    const char* Row;
    std::vector<int32_t> Grid;
    std::vector<int32_t> Spans;
    std::vector<int32_t> Widths;
  };
  // Edges snap to multiples of 120, so 1000 becomes 960 and 2000 becomes 2040, while widths come
  // from the unsnapped edges. In the second row the left edge -108 stays in the grid beside its
  // snapped value -120, so the cell spans two columns and is 1000 + 108 = 1108 wide. In the third
  // row two equal edges keep two columns, and the second cell has width 0.
  const TCase cases[] = {
      {"\\trowd\\cellx1000\\cellx2000 a\\cell b\\cell\\row", {0, 960, 2040}, {1, 1}, {1000, 1000}},
      {"\\trowd\\trleft-108\\cellx1000 a\\cell\\row", {-120, -108, 960}, {2}, {1108}},
      {"\\trowd\\cellx1000\\cellx1000 a\\cell b\\cell\\row", {0, 960, 960}, {1, 1}, {1000, 0}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Row);
    std::vector<std::vector<int32_t>> grids;
    // Uses the converted model, since the repair of spans could change the values this test
    // compares.
    auto model = ReadConverted(Doc(std::string(c.Row) + "\\pard end\\par"), &grids);
    ASSERT_EQ(grids.size(), 1u);
    EXPECT_EQ(grids[0], c.Grid);
    const TdxTableRow& row = *TableAt(*model).GetFirstRow();
    ASSERT_EQ(row.Cells().Count(), static_cast<int32_t>(c.Spans.size()));
    for (size_t i = 0; i < c.Spans.size(); ++i) {
      EXPECT_EQ(CellAt(*model, 0, static_cast<int32_t>(i)).GetColumnSpan(), c.Spans[i]);
      EXPECT_EQ(CellAt(*model, 0, static_cast<int32_t>(i)).Properties().PreferredWidth().GetValue(), c.Widths[i]);
    }
  }
}

TEST(RtfTables, ColumnsCalculatorMergesRowEdges) {
  // Feeds the calculator by hand, without the reader. The rows and cells are linked by plain
  // pointers to locals, so they have to live until the last calculation.
  TdxDocumentModel model;
  TdxRtfTable table(model.GetPieceTable(), nullptr);
  TdxRtfTableRow row(&table, model.GetPieceTable());
  row.FLeft = -108;
  TdxRtfTableCell cell(&row, model.GetPieceTable(), 1000);
  row.FCells.push_back(&cell);
  table.FRows.push_back(&row);
  EXPECT_EQ(TdxRtfTableColumnsCalculator::Calculate(table, -108).Positions(), (std::vector<int32_t>{-120, -108, 960}));
  row.FLeft = 0;
  // The old cell now ends at 2000 and the new one, ending at 1000, goes in front of it, so the
  // right edges still ascend within the row.
  cell.FRight = 2000;
  TdxRtfTableCell first(&row, model.GetPieceTable(), 1000);
  row.FCells.insert(row.FCells.begin(), &first);
  EXPECT_EQ(TdxRtfTableColumnsCalculator::Calculate(table, 0).Positions(), (std::vector<int32_t>{0, 960, 2040}));
  TdxRtfTable empty(model.GetPieceTable(), nullptr);
  // A table without rows has no edges to work on and is refused with an exception.
  EXPECT_THROW(TdxRtfTableColumnsCalculator::Calculate(empty, 0), EzaDiveDizuException);
}

TEST(RtfTables, GridToleranceRoundsHalvesToEven) {
  EXPECT_EQ(RtfSnapToGrid(180), 240);
  EXPECT_EQ(RtfSnapToGrid(60), 0);
  EXPECT_EQ(RtfSnapToGrid(-108), -120);
  EXPECT_EQ(RtfSnapToGrid(1000), 960);
}

TEST(RtfTables, SurplusCellEndsJoinTheNextCell) {
  // There are two definitions but three \cell marks. The row keeps two cells, and the extra text
  // joins at the front: "a" goes into the cell of "b", and "c" stays in the last one.
  auto model = Read(Doc("\\trowd\\cellx1000\\cellx2000\\intbl a\\cell b\\cell c\\cell\\row\\pard end\\par"));
  const TdxTableRow& row = *TableAt(*model).GetFirstRow();
  ASSERT_EQ(row.Cells().Count(), 2);
  EXPECT_EQ(CellText(*model, CellAt(*model, 0, 0)), u"ab");
  EXPECT_EQ(CellText(*model, CellAt(*model, 0, 1)), u"c");
}

TEST(RtfTables, SurplusDefinitionsAreNotUsed) {
  // The row has one \cell for two definitions. It takes the first one, hence the width of 1000,
  // and no empty second cell is made.
  auto model = Read(Doc("\\trowd\\cellx1000\\cellx2000\\intbl a\\cell\\row\\pard end\\par"));
  ASSERT_EQ(TableAt(*model).GetFirstRow()->Cells().Count(), 1);
  EXPECT_EQ(CellAt(*model, 0, 0).Properties().PreferredWidth().GetValue(), 1000);
}

TEST(RtfTables, HorizontalMergeDeletesTheMergedContent) {
  // \clmgf starts the merge and each \clmrg continues it, so the first row becomes one cell over
  // three columns. The second row is not merged and shows that the deletion took nothing from the
  // cells below.
  auto model = ReadConverted(Doc("\\trowd\\clmgf\\cellx1000\\clmrg\\cellx2000\\clmrg\\cellx3000"
                                 "\\intbl a\\cell b\\cell c\\cell\\row"
                                 "\\trowd\\cellx1000\\cellx2000\\cellx3000\\intbl d\\cell e\\cell f\\cell\\row\\pard end\\par"));
  ASSERT_EQ(TableAt(*model).GetFirstRow()->Cells().Count(), 1);
  EXPECT_EQ(CellAt(*model, 0, 0).GetColumnSpan(), 3);
  EXPECT_EQ(CellText(*model, CellAt(*model, 0, 0)), u"a");
  const char16_t* below[] = {u"d", u"e", u"f"};
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(CellText(*model, CellAt(*model, 1, i)), below[i]);
  // Every \cell ends a paragraph. If the paragraphs of b and c were still there, the count would
  // be 8.
  EXPECT_EQ(Story(*model).GetParagraphCount(), 6);
}

TEST(RtfTables, TableInAMergedAwayCellIsNotCreated) {
  // The nested table stands in the cell that \clmrg merges away. That cell's content is deleted,
  // so a table made for it would point at paragraphs that are gone.
  auto model = Read(Doc("\\trowd\\clmgf\\cellx1000\\clmrg\\cellx2000\\intbl a\\cell"
                        "\\pard\\intbl\\itap2 n\\nestcell{\\*\\nesttableprops\\trowd\\cellx500\\nestrow}"
                        "\\pard\\intbl\\itap1\\cell\\row\\pard after\\par"));
  ASSERT_EQ(Story(*model).GetTables().GetCount(), 1);
  EXPECT_EQ(CellText(*model, CellAt(*model, 0, 0)), u"a");
}

TEST(RtfTables, ItapNestsATableInACell) {
  // In a nested table the row definition follows the cells, inside \nesttableprops. The
  // \nonesttables group is meant for readers without nested tables, so its \par must not add a
  // paragraph here.
  auto model = Read(Doc("\\trowd\\cellx4000\\pard\\intbl outer\\par"
                        "\\pard\\intbl\\itap2 inner\\nestcell{\\*\\nesttableprops\\trowd\\cellx2000\\nestrow}"
                        "{\\nonesttables\\par}\\pard\\intbl\\cell\\row\\pard end\\par"));
  ASSERT_EQ(Story(*model).GetTables().GetCount(), 2);
  TdxTable& outer = TableAt(*model, 0);
  TdxTable& inner = TableAt(*model, 1);
  EXPECT_EQ(inner.ParentCell(), outer.GetFirstRow()->GetFirstCell());
  // The level counts from 0, so a table at \itap2 has level 1.
  EXPECT_EQ(inner.NestedLevel(), 1);
  EXPECT_EQ(CellText(*model, *inner.GetFirstRow()->GetFirstCell()), u"inner");
  EXPECT_EQ(outer.GetFirstRow()->GetFirstCell()->StartParagraphIndex(), 0);
  // The outer cell covers three paragraphs: "outer" is 0, "inner" is 1, and the empty one closed
  // by the outer \cell is 2.
  EXPECT_EQ(outer.GetFirstRow()->GetFirstCell()->EndParagraphIndex(), 2);
}

// RTF has no mark between tables that follow each other without a paragraph between them, as
// floating tables do: a row placed elsewhere than the row before it begins another table, and
// each table keeps its own place; rows placed alike, or not floating, stay one table.
TEST(RtfTables, ARowPlacedElsewhereThanTheRowBeforeBeginsAnotherTable) {
  // Puts the position keywords straight after \trowd, so each row carries its own placement, as
  // RTF requires.
  const auto row = [](const std::string& APosition, const std::string& AText) {
    return "\\trowd" + APosition + "\\cellx2000\\pard\\intbl " + AText + "\\cell\\row";
  };
  // The two placements differ in \tposx alone, so a difference in one coordinate is enough to
  // begin a new table.
  const std::string right = "\\tphpg\\tpvpg\\tposx5040\\tposy2880";
  const std::string left = "\\tphpg\\tpvpg\\tposx1080\\tposy2880";
  const struct {
    const char* Name;
    std::string Rows;
    // The length of this list is the expected number of tables: {2, 1} means two tables, the first
    // with two rows.
    std::vector<int32_t> RowsPerTable;
  } cases[] = {
      {"placed elsewhere", row(right, "a") + row(right, "b") + row(left, "c"), {2, 1}},
      {"placed, then in the flow", row(right, "a") + row("", "b"), {1, 1}},
      {"in the flow, then placed", row("", "a") + row(left, "b") + row(left, "c"), {1, 2}},
      {"placed alike", row(left, "a") + row(left, "b"), {2}},
      {"in the flow", row("", "a") + row("\\trleft100", "b"), {2}},
  };
  // In the last case the rows differ by \trleft100, which indents a row but does not make it
  // float, so both stay in one table.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    auto model = Read(Doc(c.Rows + "\\pard end\\par"));
    ASSERT_EQ(Story(*model).GetTables().GetCount(), static_cast<int32_t>(c.RowsPerTable.size()));
    for (size_t t = 0; t < c.RowsPerTable.size(); ++t)
      EXPECT_EQ(TableAt(*model, static_cast<int32_t>(t)).Rows().Count(), c.RowsPerTable[t]) << t;
  }
  // Reads two rows that differ in place once more, to check that the second table's position does
  // not overwrite the first one's.
  auto model = Read(Doc(row(right, "a") + row(left, "b") + "\\pard end\\par"));
  ASSERT_EQ(Story(*model).GetTables().GetCount(), 2);
  EXPECT_TRUE(TableAt(*model, 0).UseFloatingPosition());
  EXPECT_EQ(TableAt(*model, 0).Properties().FloatingPosition().GetTableHorizontalPosition(), 5040);
  EXPECT_EQ(TableAt(*model, 1).Properties().FloatingPosition().GetTableHorizontalPosition(), 1080);
  EXPECT_EQ(CellText(*model, CellAt(*model, 0, 0, 1)), u"b");
}

// A skipped level's cell holds only the deeper table: the writers close such a cell with
// an empty paragraph of its own, so the reader does too, and the saved file reads the same.
TEST(RtfTables, ACellEndingInItsNestedTableIsClosedByAnEmptyParagraph) {
  // \itap3 skips level 2, so three tables arise from one paragraph. The cell of the middle one
  // holds nothing but the innermost table and needs the closing paragraph.
  auto model = Read(Doc("{\\*\\bkmkstart after}\\trowd\\cellx4000\\pard\\intbl\\itap3 deep\\nestcell"
                        "{\\*\\nesttableprops\\trowd\\cellx2000\\nestrow}\\pard\\intbl\\itap1 x\\cell\\row"
                        "\\pard e{\\*\\bkmkend after}nd\\par"));
  const TdxTableCollection& tables = Story(*model).GetTables();
  ASSERT_EQ(tables.GetCount(), 3);
  // Gives the first and last paragraph of a table's first cell, both included.
  const auto cellRange = [&](int32_t ATable) {
    const TdxTableCell& cell = *tables.GetTable(ATable)->GetFirstRow()->GetFirstCell();
    return std::pair(cell.StartParagraphIndex(), cell.EndParagraphIndex());
  };
  // Paragraph 0 is "deep", 1 is the empty closing one and 2 is "x". The outer cell holds all
  // three, the middle cell the first two and the innermost cell just "deep".
  EXPECT_EQ(cellRange(0), std::pair(0, 2));
  EXPECT_EQ(cellRange(1), std::pair(0, 1));
  EXPECT_EQ(cellRange(2), std::pair(0, 0));
  // The fourth paragraph is "end", behind the table.
  EXPECT_EQ(Story(*model).GetParagraphCount(), 4);
  EXPECT_EQ(CellText(*model, *tables.GetTable(1)->GetFirstRow()->GetFirstCell()), u"deep");
  EXPECT_EQ(CellText(*model, *tables.GetTable(0)->GetFirstRow()->GetFirstCell()), u"deepx");
  // "deep", its mark, the closing mark, "x", its mark and "e": what lies behind moves on.
  const TdxBookmark& bookmark = *Story(*model).Bookmarks().GetItem(0);
  // The lengths add up to 4 + 1 + 1 + 1 + 1 + 1 = 9. If the bookmark did not move with the added
  // closing mark, its end would be 8.
  EXPECT_EQ(std::pair(bookmark.GetStart(), bookmark.GetEnd()), std::pair(0, 9));
}

// Each level between a table and a deeper paragraph is a table of one cell, so the
// nesting level is bounded: deeper paragraphs read as the deepest level.
TEST(RtfTables, DeepItapIsBounded) {
  // The second number is close to the 32-bit limit. Without the bound it would ask for two billion
  // tables.
  for (const char* level : {"70", "2000000000"}) {
    SCOPED_TRACE(level);
    auto model = Read(Doc(std::string("\\trowd\\cellx4000\\pard\\intbl\\itap") + level +
                          " deep\\nestcell{\\*\\nesttableprops\\trowd\\cellx2000\\nestrow}"
                          "\\pard\\intbl\\itap1 x\\cell\\row\\pard end\\par"));
    const TdxTableCollection& tables = Story(*model).GetTables();
    ASSERT_EQ(tables.GetCount(), TdxRtfTableReader::MaxNestingLevel);
    // Levels count from 0, so the deepest one is the limit less one. The text must still arrive
    // there and not be dropped.
    EXPECT_EQ(tables.GetLast()->NestedLevel(), TdxRtfTableReader::MaxNestingLevel - 1);
    EXPECT_EQ(CellText(*model, *tables.GetLast()->GetFirstRow()->GetFirstCell()), u"deep");
  }
}

TEST(RtfTables, InvalidStructureFailsTheImport) {
  // Most cases end a row or cell that was not properly begun. The fourth continues a vertical
  // merge in a cell from 500 to 2000, while the cells above run from 0 to 1000 and from 1000 to
  // 2000, so none of them lines up with it.
  const char* cases[] = {
      "\\row",
      "\\trowd\\cellx1000\\intbl a\\cell\\nestrow",
      "\\intbl a\\cell\\row",
      "\\trowd\\cellx1000\\cellx2000 a\\cell b\\cell\\row\\trowd\\cellx500\\clvmrg\\cellx2000 c\\cell d\\cell\\row",
      "\\nesttableprops",
      // a nested row ended before any cell: a row without cells, in a table that has no first cell
      "\\intbl\\itap2\\par\\itap52{\\cellx0\\nestrow}r\\nestcell",
  };
  for (const char* body : cases) {
    SCOPED_TRACE(body);
    try {
      Read(Doc(body));
      // Reached only when Read did not throw. It records the failure without leaving the loop, so
      // the other bodies are still tried.
      ADD_FAILURE() << "no error";
    } catch (const EzaDiveDizuArgumentException& AError) {
      // The message is the same for each of these errors. An exception of another type is not
      // caught and fails the test.
      EXPECT_EQ(AError.Message(), u"Invalid RTF file");
    }
  }
}

TEST(RtfTables, LinedUpVerticalMergeIsAccepted) {
  // Both rows have their edges at 1000 and 2000, so the \clvmrg cell lies exactly under the one
  // that \clvmgf starts.
  auto model = Read(Doc("\\trowd\\clvmgf\\cellx1000\\cellx2000 a\\cell b\\cell\\row"
                        "\\trowd\\clvmrg\\cellx1000\\cellx2000 \\cell d\\cell\\row\\pard end\\par"));
  EXPECT_EQ(CellAt(*model, 1, 0).GetVerticalMerging(), TdxMergingState::Continue);
}

TEST(RtfTables, SingleCopiedCellStaysText) {
  std::shared_ptr<TdxRtfDocumentImporterOptions> options =
      TzaDiveDizuNotificationOptions::Create<TdxRtfDocumentImporterOptions>();
  // The option concerns a document that is nothing but one cell, which is why no paragraph follows
  // \row here.
  options->SetCopySingleCellAsText(true);
  auto model = Read(Doc("\\trowd\\cellx1000\\intbl a\\cell\\row"), std::move(options));
  EXPECT_EQ(Story(*model).GetTables().GetCount(), 0);
  // The same text without options gives a table, so the option alone makes the difference.
  auto table = Read(Doc("\\trowd\\cellx1000\\intbl a\\cell\\row"));
  EXPECT_EQ(Story(*table).GetTables().GetCount(), 1);
}

TEST(RtfTables, DisallowedTablesLeaveParagraphs) {
  auto model = std::make_unique<TdxDocumentModel>();
  // The capability belongs to the model and must be set before the import, so this test cannot use
  // Read, which makes its own model.
  model->GetDocumentCapabilities()->SetTables(TdxDocumentCapability::Disabled);
  const std::string rtf = Doc("\\trowd\\cellx1000\\cellx2000 a\\cell b\\cell\\row\\pard end\\par");
  TdxMemoryStream stream(std::vector<uint8_t>(rtf.begin(), rtf.end()));
  TdxRtfImporter(model.get(), nullptr).Import(&stream);
  EXPECT_EQ(Story(*model).GetTables().GetCount(), 0);
  // The text survives without the table: "a", "b" and "end" each keep a paragraph.
  EXPECT_EQ(Story(*model).GetParagraphCount(), 3);
}

TEST(RtfTables, ParagraphWithoutIntblJoinsAnUnfinishedRow) {
  // \pard drops \intbl, so "b" is formally outside the table while its row is still open. It must
  // go into the second cell in front of "c", as leaving it between the cells would break up the
  // row.
  auto model = Read(Doc("\\trowd\\cellx1000\\cellx2000\\pard\\intbl a\\cell\\pard b\\par c\\cell\\row\\pard end\\par"));
  EXPECT_EQ(CellText(*model, CellAt(*model, 0, 1)), u"bc");
}

// ---- keywords and borders ----

struct TKeywordCase {
  const char* Keywords;
  std::function<void(TdxDocumentModel&)> Check;
};

// Every case reads a document of its own, so keywords cannot act on each other across cases. The
// trace names the keywords when a check fails.
void RunCases(const std::vector<TKeywordCase>& ACases, bool AInRow) {
  for (const TKeywordCase& c : ACases) {
    SCOPED_TRACE(c.Keywords);
    auto model = AInRow ? ReadRow(c.Keywords) : ReadRow("", c.Keywords);
    c.Check(*model);
  }
}

TEST(RtfTableKeywords, CellKeywords) {
  // \clpadl is expected in the top margin and \clpadt in the left one, crosswise to their letters,
  // so do not straighten them. \clcbpat9 names a colour that the table lacks and leaves the
  // background unset. \clshdng counts hundredths of a percent, so 2500 is 25 percent.
  RunCases({
      {"\\clpadl100\\clpadfl3", [](TdxDocumentModel& M) { EXPECT_EQ(OnlyCell(M).CellMargins().Top().GetValue(), 100); }},
      {"\\clpadt100\\clpadft3", [](TdxDocumentModel& M) { EXPECT_EQ(OnlyCell(M).CellMargins().Left().GetValue(), 100); }},
      {"\\clFitText0", [](TdxDocumentModel& M) { EXPECT_FALSE(OnlyCell(M).GetFitText()); }},
      {"\\clFitText", [](TdxDocumentModel& M) { EXPECT_TRUE(OnlyCell(M).GetFitText()); }},
      {"\\clvertalc", [](TdxDocumentModel& M) {
         EXPECT_EQ(OnlyCell(M).GetVerticalAlignment(), TdxVerticalAlignment::Center);
       }},
      {"\\cltxbtlr", [](TdxDocumentModel& M) {
         EXPECT_EQ(OnlyCell(M).GetTextDirection(), TdxTextDirection::BottomToTopLeftToRight);
       }},
      {"\\clcbpat1", [](TdxDocumentModel& M) { EXPECT_EQ(OnlyCell(M).GetBackgroundColor(), 0xFFFF0000u); }},
      {"\\clcbpat9", [](TdxDocumentModel& M) { EXPECT_FALSE(OnlyCell(M).GetUse(TdxTableCellPropertiesOptions::MaskUseBackgroundColor)); }},
      {"\\clshdng2500", [](TdxDocumentModel& M) { EXPECT_EQ(OnlyCell(M).GetShading(), TdxShadingPattern::Pct25); }},
      {"\\clwWidth500\\clftsWidth3", [](TdxDocumentModel& M) {
         // The preferred width from \clwWidth wins over the 1000 that \cellx1000 would give. Unit
         // 3 means twips.
         EXPECT_EQ(OnlyCell(M).PreferredWidth().GetValue(), 500);
         EXPECT_EQ(OnlyCell(M).PreferredWidth().GetType(), TUnit::ModelUnits);
       }},
  }, false);
}

TEST(RtfTableKeywords, RowAndTableKeywords) {
  // Both lambdas name a reference as their return type, since the checks must look at the model's
  // own properties. Table properties have no group of their own in RTF and come from the keywords
  // of a row.
  const auto row = [](TdxDocumentModel& M) -> TdxTableRowProperties& { return TableAt(M).GetFirstRow()->Properties(); };
  const auto table = [](TdxDocumentModel& M) -> TdxTableProperties& { return TableAt(M).Properties(); };
  // The sign of \trrh chooses the rule: -300 is exactly 300, 300 is at least 300, and 0 is
  // automatic. Here \trpaddl does mean the left margin, unlike \clpadl on a cell.
  RunCases({
      {"\\trrh-300", [&](TdxDocumentModel& M) {
         EXPECT_EQ(row(M).Height().GetType(), TdxHeightUnitType::Exact);
         // The minus sign only selects the exact rule, so the stored height is positive.
         EXPECT_EQ(row(M).Height().GetValue(), 300);
       }},
      {"\\trrh300", [&](TdxDocumentModel& M) { EXPECT_EQ(row(M).Height().GetType(), TdxHeightUnitType::Minimum); }},
      {"\\trrh0", [&](TdxDocumentModel& M) { EXPECT_EQ(row(M).Height().GetType(), TdxHeightUnitType::Auto); }},
      {"\\trautofit-1", [&](TdxDocumentModel& M) { EXPECT_EQ(table(M).GetTableLayout(), TzaDiveDizuTableLayoutType::Autofit); }},
      {"\\trautofit2", [&](TdxDocumentModel& M) { EXPECT_EQ(table(M).GetTableLayout(), TzaDiveDizuTableLayoutType::Fixed); }},
      {"\\trpaddl100\\trpaddfl3", [&](TdxDocumentModel& M) { EXPECT_EQ(table(M).CellMargins().Left().GetValue(), 100); }},
      {"\\trhdr\\trkeep", [&](TdxDocumentModel& M) {
         EXPECT_TRUE(row(M).GetHeader());
         EXPECT_TRUE(row(M).GetCantSplit());
       }},
      {"\\tposx0", [&](TdxDocumentModel& M) {
         // A position of 0 does not make the table float. It takes a value such as the 500 of the
         // next case.
         EXPECT_EQ(table(M).FloatingPosition().GetTextWrapping(), TdxTextWrapping::Never);
         EXPECT_EQ(table(M).FloatingPosition().GetTableHorizontalPosition(), 0);
       }},
      {"\\tposx500\\tpvpara", [&](TdxDocumentModel& M) {
         EXPECT_EQ(table(M).FloatingPosition().GetTextWrapping(), TdxTextWrapping::Around);
         EXPECT_EQ(table(M).FloatingPosition().GetTableHorizontalPosition(), 500);
         EXPECT_EQ(table(M).FloatingPosition().GetVerticalAnchor(), TdxVerticalAnchorTypes::Paragraph);
       }},
      {"\\trgaph108", [&](TdxDocumentModel& M) {
         // \trgaph is half the space between cells, so its value goes to the left and the right
         // margin alike.
         EXPECT_EQ(table(M).CellMargins().Left().GetValue(), 108);
         EXPECT_EQ(table(M).CellMargins().Right().GetValue(), 108);
       }},
  }, true);
}

TEST(RtfTableKeywords, BorderAttributes) {
  const auto bottom = [](TdxDocumentModel& M) -> TdxBorderBase& { return OnlyCell(M).Borders().GetBottomBorder(); };
  const auto inside = [](TdxDocumentModel& M) -> TdxBorderBase& {
    return TableAt(M).Properties().Borders().GetInsideHorizontalBorder();
  };
  // The width is kept between 1 and 255: 0 or a missing number gives 1, and 1000 gives 255. An art
  // border number past the last known one, 164, gives no border.
  RunCases({
      {"\\clbrdrb\\brdrs\\brdrw15", [&](TdxDocumentModel& M) {
         EXPECT_EQ(bottom(M).GetStyle(), TStyle::Single);
         EXPECT_EQ(bottom(M).GetWidth(), 15);
       }},
      {"\\clbrdrb\\brdrs\\brdrw0", [&](TdxDocumentModel& M) { EXPECT_EQ(bottom(M).GetWidth(), 1); }},
      {"\\clbrdrb\\brdrs\\brdrw", [&](TdxDocumentModel& M) { EXPECT_EQ(bottom(M).GetWidth(), 1); }},
      {"\\clbrdrb\\brdrs\\brdrw1000", [&](TdxDocumentModel& M) { EXPECT_EQ(bottom(M).GetWidth(), 255); }},
      {"\\clbrdrb\\brdrart90", [&](TdxDocumentModel& M) { EXPECT_EQ(bottom(M).GetStyle(), TStyle::MapPins); }},
      {"\\clbrdrb\\brdrart165", [&](TdxDocumentModel& M) { EXPECT_EQ(bottom(M).GetStyle(), TStyle::None); }},
      {"\\clbrdrb\\brdrtnthsg", [&](TdxDocumentModel& M) { EXPECT_EQ(bottom(M).GetStyle(), TStyle::ThickThinSmallGap); }},
      {"\\clbrdrb\\brdrs\\brdrcf1", [&](TdxDocumentModel& M) { EXPECT_EQ(bottom(M).GetColor(), 0xFFFF0000u); }},
      {"\\clbrdrt\\brdrtbl", [](TdxDocumentModel& M) {
         EXPECT_EQ(OnlyCell(M).Borders().GetTopBorder().GetStyle(), TStyle::None);
       }},
  }, false);
  RunCases({
      {"\\trbrdrh\\brdrth\\brdrw10", [&](TdxDocumentModel& M) {
         // \brdrth doubles the width it finds. Here the width comes after it, so 10 stays 10.
         EXPECT_EQ(inside(M).GetWidth(), 10);
         EXPECT_EQ(inside(M).GetStyle(), TStyle::Single);
       }},
      {"\\trbrdrh\\brdrw10\\brdrth", [&](TdxDocumentModel& M) {
         // With the width first, \brdrth turns 10 into 20. The style is Single in either order.
         EXPECT_EQ(inside(M).GetWidth(), 20);
         EXPECT_EQ(inside(M).GetStyle(), TStyle::Single);
       }},
  }, true);
}

TEST(RtfTableKeywords, ArtBorderTable) {
  // The valid numbers run from 1 to 164. Both ends and their outer neighbours 0 and 165 are
  // listed, so a table shifted by one entry would fail.
  const std::pair<int32_t, TStyle> cases[] = {
      {1, TStyle::Apples},          {164, TStyle::ZigZagStitch}, {90, TStyle::MapPins}, {91, TStyle::MapleLeaf},
      {109, TStyle::PeopleWaving},  {114, TStyle::PushPinNote2}, {134, TStyle::StarsTop}, {137, TStyle::StarsShadowed},
      {0, TStyle::None},            {165, TStyle::None},
  };
  for (const auto& [index, style] : cases) EXPECT_EQ(RtfArtBorderStyle(index), style) << index;
}

TEST(RtfTableKeywords, CellxEndsTheBorderSelection) {
  // \cellx1000 closes the first cell and with it the choice of border. The \brdrw40 behind it has
  // no border to act on, so it must change neither the finished cell nor the next one.
  auto model = Read(Doc("\\trowd\\clbrdrb\\brdrs\\cellx1000\\brdrw40\\cellx2000 a\\cell b\\cell\\row\\pard e\\par"));
  EXPECT_EQ(CellAt(*model, 0, 0).Properties().Borders().GetBottomBorder().GetStyle(), TStyle::Single);
  EXPECT_NE(CellAt(*model, 0, 0).Properties().Borders().GetBottomBorder().GetWidth(), 40);
  EXPECT_NE(CellAt(*model, 0, 1).Properties().Borders().GetBottomBorder().GetWidth(), 40);
}

// ---- normalisation ----

TEST(RtfTableNormalization, ValuesTheStyleGivesAreNotSetOnTheCell) {
  TdxDocumentModel model;
  // The style is filled in before it is moved into the collection. After AddNewStyle the local
  // pointer is empty, and the index is the way to reach the style.
  auto style = std::make_unique<TdxTableStyle>(&model, u"Shaded", nullptr);
  style->TableCellProperties().SetShading(TdxShadingPattern::Pct25);
  style->TableCellProperties().SetVerticalAlignment(TdxVerticalAlignment::Center);
  const int32_t styleIndex = model.GetTableStyles()->AddNewStyle(std::move(style));

  TdxPieceTable& story = *model.GetPieceTable();
  story.InsertPlainText(0, u"\r");
  TdxTable& table = *story.ConvertParagraphsToTable(0, 1, 1);
  table.SetStyleIndex(styleIndex);
  TdxTableCellProperties& cell = table.GetFirstRow()->GetFirstCell()->Properties();
  // The cell repeats the shading of its style but says nothing about vertical alignment, where the
  // style has Center. These are the two situations the normalisation must tell apart.
  cell.SetShading(TdxShadingPattern::Pct25);
  RtfNormalizeTablesProperties(story);
  // An equal value is dropped from the cell, which still shows 25 percent through its style.
  EXPECT_FALSE(cell.GetUse(TdxTableCellPropertiesOptions::MaskUseShading));
  EXPECT_TRUE(cell.GetUse(TdxTableCellPropertiesOptions::MaskUseVerticalAlignment));
  // An RTF cell without an alignment keyword is aligned at the top. Top is therefore set on the
  // cell itself, or the Center of the style would show through.
  EXPECT_EQ(cell.GetVerticalAlignment(), TdxVerticalAlignment::Top);
}

}  // namespace
