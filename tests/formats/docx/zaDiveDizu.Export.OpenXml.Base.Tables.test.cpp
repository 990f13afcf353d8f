// What the DOCX writer makes of tables, rows and cells, read back from word/document.xml.
#include "DocxExportTestSupport.h"

#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

using TSide = TdxTableBorderSide;
// The top byte is the opacity and the other three are red, green and blue. The file takes only
// those three, as FFFF00 and FF0000.
constexpr TdxAlphaColor OpaqueYellow = 0xFFFFFF00;
constexpr TdxAlphaColor OpaqueRed = 0xFFFF0000;

// The fixture builds a table in an otherwise empty model, and a test sets properties on it and
// calls Table to save the model and read the written w:tbl. All changes must therefore come before
// that call. Tests with several cases clear the document at the start of each round, so that the
// first table in the body is the one just made.
class DocxTableWriter : public ::testing::Test {
protected:
  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  // Each return makes one paragraph and each paragraph becomes one cell, so 2 rows of 2 cells need
  // 4 returns. The document's last paragraph stays behind the table.
  TdxTable& MakeTable(int32_t ARows, int32_t ACells) {
    Story().InsertPlainText(0, std::u16string(static_cast<size_t>(ARows * ACells), u'\r'));
    return *Story().ConvertParagraphsToTable(0, ARows, ACells);
  }
  TdxTableCell& Cell(TdxTable& ATable, int32_t ARow, int32_t ACell) {
    return *ATable.Rows().GetItem(ARow)->Cells().GetItem(ACell);
  }
  // Preferred widths in twips for the row's cells, from the first.
  void SetWidths(TdxTable& ATable, int32_t ARow, std::initializer_list<int32_t> AWidths) {
    // The counter follows the list, so a list shorter than the row leaves the remaining cells as
    // they are; a longer one would run past the row.
    int32_t cell = 0;
    for (const int32_t value : AWidths) {
      TdxPreferredWidth& width = Cell(ATable, ARow, cell++).Properties().PreferredWidth();
      width.SetType(TdxWidthUnitType::ModelUnits);
      width.SetValue(value);
    }
  }
  // The first w:tbl of the saved body.
  const TXmlNode& Table() {
    // Every call saves again and replaces the tree kept before, so nodes from an earlier call must
    // not be used afterwards.
    FDocument = SaveParsedDocx(Model).Part("word/document.xml");
    const TXmlNode* table = FDocument->Find("w:body/w:tbl");
    // The exception fails the test with a clear message, where a reference cannot be null.
    if (!table) throw std::runtime_error("no table written");
    return *table;
  }

  TdxDocumentModel Model;

private:
  std::unique_ptr<TXmlNode> FDocument;
};

TEST_F(DocxTableWriter, ATableWithoutPropertiesWritesEmptyPropertiesAndAGridColumn) {
  TdxTable& table = MakeTable(1, 1);
  // Once nothing is marked as set, the table has no properties to write. The empty w:tblPr is
  // still expected, since the format requires the element before the grid.
  table.Properties().ResetAllUse();
  const TXmlNode& written = Table();
  ASSERT_GE(written.Children.size(), 3u);
  EXPECT_EQ(written.ChildNames()[0], "w:tblPr");
  EXPECT_TRUE(written.Children[0]->Children.empty());
  EXPECT_EQ(written.ChildNames()[1], "w:tblGrid");
  EXPECT_EQ(written.Children[1]->ChildNames(), std::vector<std::string>{"w:gridCol"});
  EXPECT_EQ(written.ChildNames()[2], "w:tr");
}

// Other programs size the columns by the grid alone, so an autofit table whose cells
// have no widths printed each column as thin as a letter.
TEST_F(DocxTableWriter, TheGridSizesColumnsWithoutWidthsByTheirText) {
  MakeTable(1, 2);
  // Paragraph 1 is the second cell. Its position is taken from the model, not counted by hand.
  Story().InsertPlainText(Story().GetParagraphs()->GetItem(1)->GetLogPosition(), u"a longer text in this column");
  Story().InsertPlainText(0, u"a");
  const std::vector<const TXmlNode*> columns = Table().Find("w:tblGrid")->All("w:gridCol");
  ASSERT_EQ(columns.size(), 2u);
  const int narrow = std::stoi(columns[0]->Attr("w:w"));
  const int wide = std::stoi(columns[1]->Attr("w:w"));
  EXPECT_GT(narrow, 216);  // the cell margins and a letter
  // Measured text widths depend on the font, so the test compares the columns with each other and
  // with limits instead of exact numbers.
  EXPECT_GT(wide, 4 * narrow);
  // 9360 is the page width of 12240 less two margins of 1440.
  EXPECT_LE(narrow + wide, 9360);  // the letter page's text width
}

// Ideographs break between any two, so a long line of them is no word wider than the page.
TEST_F(DocxTableWriter, TheGridKeepsACellOfIdeographsWithinThePage) {
  MakeTable(1, 1);
  // At about 220 twips each, 400 ideographs in one unbroken row would come to the 88000 named
  // below.
  Story().InsertPlainText(0, std::u16string(400, u'\u6C34'));
  const std::vector<const TXmlNode*> columns = Table().Find("w:tblGrid")->All("w:gridCol");
  ASSERT_EQ(columns.size(), 1u);
  EXPECT_LT(std::stoi(columns[0]->Attr("w:w")), 12240);  // the letter page; the row unbroken is about 88000
}

// The layout keeps its measures in the cells; the grid written must not replace them.
TEST_F(DocxTableWriter, WritingTheGridLeavesTheLayoutsCellMeasures) {
  TdxTable& table = MakeTable(1, 1);
  Story().InsertPlainText(0, u"text");
  // The two numbers are arbitrary and differ from what the text would measure, so an overwrite by
  // the writer would be noticed.
  Cell(table, 0, 0).LayoutProperties().FContentWidthsInfo = {11, 22};
  // Called only for the saving, during which the grid is worked out; the returned node is not
  // needed.
  Table();
  const TdxWidthsContentInfo kept = Cell(table, 0, 0).LayoutProperties().FContentWidthsInfo;
  EXPECT_EQ(kept.MinWidth(), 11);
  EXPECT_EQ(kept.MaxWidth(), 22);
}

TEST_F(DocxTableWriter, TheGridHasAColumnForEveryColumnASpanCovers) {
  TdxTable& table = MakeTable(2, 2);
  // Only the second row has widths. The merged cell of the first row covers both columns and
  // cannot tell how they divide, so the grid has to take 1000 and 2000 from the row below.
  SetWidths(table, 1, {1000, 2000});
  Story().MergeTableCellsHorizontally(Cell(table, 0, 0), 2);
  const std::vector<const TXmlNode*> columns = Table().Find("w:tblGrid")->All("w:gridCol");
  ASSERT_EQ(columns.size(), 2u);
  EXPECT_EQ(columns[0]->Attr("w:w"), "1000");
  EXPECT_EQ(columns[1]->Attr("w:w"), "2000");
}

// A line breaks after a dash, so a hyphenated compound is no word wider than its
// parts: a narrow column of them keeps its set width in the grid.
TEST_F(DocxTableWriter, TheGridKeepsSetWidthsOfColumnsOfHyphenatedCompounds) {
  TdxTable& table = MakeTable(1, 2);
  SetWidths(table, 0, {1000, 3000});
  // The compound has 25 characters, which in a column of 1000 would leave 40 twips for each if it
  // had to stay whole. Broken after its dashes, the longest piece is "alarm-".
  Story().InsertPlainText(0, u"fire-alarm-box-set-up-kit");
  const std::vector<const TXmlNode*> columns = Table().Find("w:tblGrid")->All("w:gridCol");
  ASSERT_EQ(columns.size(), 2u);
  EXPECT_EQ(columns[0]->Attr("w:w"), "1000");
  EXPECT_EQ(columns[1]->Attr("w:w"), "3000");
}

TEST_F(DocxTableWriter, TheTableLookIsShiftedByFiveBitsInFourCapitalDigits) {
  struct TCase {
    TzaDiveDizuTableLookTypes Look;
    std::string Written;
  };
  using L = TzaDiveDizuTableLookType;
  // Shifted back by five bits, the values give the model's own flags: 0020 is 1, 00A0 is 1 and 4
  // together, and 0400 is 32. Leading zeros fill up the four digits.
  const TCase cases[] = {{{L::ApplyFirstRow}, "0020"},
                         {{L::ApplyFirstRow, L::ApplyFirstColumn}, "00A0"},
                         {{L::DoNotApplyColumnBanding}, "0400"}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Written);
    // Without this the next round would insert its paragraphs into the table of the round before.
    Model.ClearDocument();
    MakeTable(1, 1).Properties().SetTableLook(c.Look);
    EXPECT_EQ(Table().Find("w:tblPr/w:tblLook")->Attr("w:val"), c.Written);
  }
}

TEST_F(DocxTableWriter, AFloatingTableAtTheOriginIsWrittenAtOneTwip) {
  TdxTableFloatingPosition& position = MakeTable(1, 1).Properties().FloatingPosition();
  // The wrapping makes the table a floating one; a position without it is not written, as the next
  // test shows.
  position.InnerSetTextWrapping(TdxTextWrapping::Around);
  position.InnerSetTableHorizontalPosition(0);
  position.InnerSetTableVerticalPosition(0);
  position.InnerSetHorizontalAnchor(TdxHorizontalAnchorTypes::Column);
  position.InnerSetVerticalAnchor(TdxVerticalAnchorTypes::Page);
  const TXmlNode* written = Table().Find("w:tblPr/w:tblpPr");
  ASSERT_NE(written, nullptr);
  // Zero in the model is written as 1 on both axes, a shift of a twentieth of a point.
  EXPECT_EQ(written->Attr("w:tblpX"), "1");
  EXPECT_EQ(written->Attr("w:tblpY"), "1");
  EXPECT_FALSE(written->Has("w:horzAnchor"));  // the column is the default
  EXPECT_EQ(written->Attr("w:vertAnchor"), "page");
  // A distance to the text that was not set is left out instead of being written as zero.
  EXPECT_FALSE(written->Has("w:leftFromText"));
}

TEST_F(DocxTableWriter, ATableThatNeverWrapsHasNoFloatingPosition) {
  MakeTable(1, 1).Properties().FloatingPosition().InnerSetTableHorizontalPosition(300);
  EXPECT_EQ(Table().Find("w:tblPr/w:tblpPr"), nullptr);
}

TEST_F(DocxTableWriter, CellPropertiesAreWrittenOnlyWhenTheCellHasAny) {
  TdxTable& table = MakeTable(1, 2);
  // The span is set directly, without merging, so the row still has two cells while the first
  // claims three grid columns.
  Cell(table, 0, 0).Properties().SetColumnSpan(3);
  const TXmlNode& row = *Table().Child("w:tr");
  const std::vector<const TXmlNode*> cells = row.All("w:tc");
  ASSERT_EQ(cells.size(), 2u);
  ASSERT_NE(cells[0]->Child("w:tcPr"), nullptr);
  EXPECT_EQ(cells[0]->Find("w:tcPr/w:gridSpan")->Attr("w:val"), "3");
  EXPECT_EQ(cells[1]->Child("w:tcPr"), nullptr);
  // Even an empty cell must hold a paragraph, or the file would not be valid.
  EXPECT_NE(cells[1]->Child("w:p"), nullptr);
}

TEST_F(DocxTableWriter, CellShadingFillsWithWhiteAndAutomaticColourUnlessSet) {
  struct TCase {
    const char* Name;
    std::optional<TdxAlphaColor> Background, Foreground;
    std::string Color, Fill;
  };
  // The background goes to w:fill and the foreground to w:color. Whichever is missing gets its
  // stand-by value: white for the fill, "auto" for the colour.
  const TCase cases[] = {{"background", OpaqueYellow, std::nullopt, "auto", "FFFF00"},
                         {"foreground", std::nullopt, OpaqueRed, "FF0000", "FFFFFF"},
                         {"both", OpaqueYellow, OpaqueRed, "FF0000", "FFFF00"}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Model.ClearDocument();
    TdxTableCellProperties& cell = Cell(MakeTable(1, 1), 0, 0).Properties();
    // A colour left empty in the case is not touched at all, so the writer sees it as not set,
    // which differs from being set to some default.
    if (c.Background) cell.SetBackgroundColor(*c.Background);
    if (c.Foreground) cell.SetForegroundColor(*c.Foreground);
    const TXmlNode* shading = Table().Find("w:tr/w:tc/w:tcPr/w:shd");
    ASSERT_NE(shading, nullptr);
    EXPECT_EQ(shading->Attr("w:val"), "clear");
    EXPECT_EQ(shading->Attr("w:color"), c.Color);
    EXPECT_EQ(shading->Attr("w:fill"), c.Fill);
  }
}

TEST_F(DocxTableWriter, ANoneCellBorderIsNilAndANilTableBorderIsLeftOut) {
  TdxTable& table = MakeTable(1, 1);
  // Nil on the table's left side must leave no trace in w:tblBorders, where only the top border is
  // expected.
  table.Properties().Borders().Border(TSide::Left).SetStyle(TdxBorderLineStyle::Nil);
  TdxBorderBase& top = table.Properties().Borders().Border(TSide::Top);
  top.SetStyle(TdxBorderLineStyle::Single);
  top.SetWidth(20);
  TdxTableCellBorders& cellBorders = Cell(table, 0, 0).Properties().Borders();
  // None on a cell must be written, because it switches off a border that the table would
  // otherwise give the cell.
  cellBorders.Border(TSide::Bottom).SetStyle(TdxBorderLineStyle::None);
  cellBorders.Border(TSide::TopLeftDiagonal).SetStyle(TdxBorderLineStyle::Double);
  const TXmlNode& written = Table();
  const TXmlNode* tableBorders = written.Find("w:tblPr/w:tblBorders");
  ASSERT_NE(tableBorders, nullptr);
  EXPECT_EQ(tableBorders->ChildNames(), std::vector<std::string>{"w:top"});
  EXPECT_EQ(tableBorders->Child("w:top")->Attr("w:val"), "single");
  // The size counts eighths of a point, so one point is 8.
  EXPECT_EQ(tableBorders->Child("w:top")->Attr("w:sz"), "8");  // 20 twips is one point
  const TXmlNode* cellBordersWritten = written.Find("w:tr/w:tc/w:tcPr/w:tcBorders");
  ASSERT_NE(cellBordersWritten, nullptr);
  EXPECT_EQ(cellBordersWritten->ChildNames(), (std::vector<std::string>{"w:bottom", "w:tl2br"}));
  const TXmlNode& none = *cellBordersWritten->Child("w:bottom");
  EXPECT_EQ(none.Attr("w:val"), "nil");
  // A border that is not drawn carries no size, space or colour, only its w:val.
  EXPECT_EQ(none.Attributes.size(), 1u);
  EXPECT_EQ(cellBordersWritten->Child("w:tl2br")->Attr("w:val"), "double");
}

TEST_F(DocxTableWriter, RowAlignmentLeftIsTheDefaultAndBothIsCentred) {
  using A = TzaDiveDizuTableRowAlignment;
  const std::pair<A, std::string> cases[] = {{A::Left, "<none>"}, {A::Both, "center"}, {A::Right, "right"}};
  for (const auto& [alignment, written] : cases) {
    SCOPED_TRACE(written);
    Model.ClearDocument();
    TdxTableRowProperties& row = MakeTable(1, 1).Rows().GetItem(0)->Properties();
    row.SetTableRowAlignment(alignment);
    // This keeps w:trPr in the file for the left-aligned row too, so that the test can tell a
    // missing w:jc from missing row properties.
    row.SetCantSplit(true);
    const TXmlNode* properties = Table().Find("w:tr/w:trPr");
    ASSERT_NE(properties, nullptr);
    EXPECT_NE(properties->Child("w:cantSplit"), nullptr);
    const TXmlNode* jc = properties->Child("w:jc");
    EXPECT_EQ(jc ? jc->Attr("w:val") : "<none>", written);
  }
}

TEST_F(DocxTableWriter, WidthsAreTwipsOrFiftiethsOfAPercentAndNilZeroIsLeftOut) {
  TdxTable& table = MakeTable(1, 2);
  TdxPreferredWidth& first = Cell(table, 0, 0).Properties().PreferredWidth();
  first.SetType(TdxWidthUnitType::ModelUnits);
  first.SetValue(1440);
  TdxPreferredWidth& second = Cell(table, 0, 1).Properties().PreferredWidth();
  second.SetType(TdxWidthUnitType::Nil);
  // Nil with the value 0 says nothing about the width, so no w:tcW is expected for this cell.
  second.SetValue(0);
  TdxPreferredWidth& whole = table.Properties().PreferredWidth();
  whole.SetType(TdxWidthUnitType::FiftiethsOfPercent);
  // 5000 fiftieths of a percent are 100 percent. The number goes out unchanged, and "pct" names
  // its unit.
  whole.SetValue(5000);
  const TXmlNode& written = Table();
  EXPECT_EQ(written.Find("w:tblPr/w:tblW")->Attr("w:w"), "5000");
  EXPECT_EQ(written.Find("w:tblPr/w:tblW")->Attr("w:type"), "pct");
  const std::vector<const TXmlNode*> cells = written.Find("w:tr")->All("w:tc");
  EXPECT_EQ(cells[0]->Find("w:tcPr/w:tcW")->Attr("w:w"), "1440");
  EXPECT_EQ(cells[0]->Find("w:tcPr/w:tcW")->Attr("w:type"), "dxa");
  // The cell has had a width set and so gets its properties element, even though that width is
  // then left out of it.
  ASSERT_NE(cells[1]->Child("w:tcPr"), nullptr);
  EXPECT_EQ(cells[1]->Find("w:tcPr/w:tcW"), nullptr);
}

TEST_F(DocxTableWriter, AVerticallyMergedCellRestartsAndContinues) {
  TdxTable& table = MakeTable(2, 1);
  Cell(table, 0, 0).Properties().SetVerticalMerging(TdxMergingState::Restart);
  Cell(table, 1, 0).Properties().SetVerticalMerging(TdxMergingState::Continue);
  const std::vector<const TXmlNode*> cells = Table().All("w:tc");
  // The continuing cell is written as a cell of its own; a vertical merge does not remove it from
  // its row.
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0]->Find("w:tcPr/w:vMerge")->Attr("w:val"), "restart");
  EXPECT_EQ(cells[1]->Find("w:tcPr/w:vMerge")->Attr("w:val"), "continue");
}

}  // namespace
}  // namespace velmo::test
