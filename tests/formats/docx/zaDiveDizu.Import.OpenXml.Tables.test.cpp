// Tables read from w:body: structure, grid widths, properties and the bounds on what a
// file may ask for.
#include "formats/docx/zaDiveDizu.Import.OpenXml.Tables.h"

#include "formats/core/zaDiveDizu.DocumentFormats.DocumentFormatUtils.h"
#include "formats/docx/DocxTestSupport.h"
#include "formats/docx/OpenXmlDocumentTestSupport.h"
#include "foundation/zaDiveDizu.Options.Core.h"
#include "model/zaDiveDizu.DocumentModel.TableFormatting.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using velmo::test::TDocumentReader;

// The text goes in as it is, so a caller must escape markup characters. The w:tcPr element is
// written even when no properties are given.
std::string Cell(std::string_view AProperties, std::string_view AText = "x") {
  return "<w:tc><w:tcPr>" + std::string(AProperties) + "</w:tcPr><w:p><w:r><w:t>" + std::string(AText) +
         "</w:t></w:r></w:p></w:tc>";
}

// Adds an empty paragraph behind the table. At body level it is the last "|" in the expected
// texts; for a table nested in a cell it becomes a further paragraph of the outer cell, which the
// paragraph numbers below count in.
std::string Table(std::string_view ATableProperties, std::string_view AGrid, std::string_view ARows) {
  return "<w:tbl><w:tblPr>" + std::string(ATableProperties) + "</w:tblPr><w:tblGrid>" + std::string(AGrid) +
         "</w:tblGrid>" + std::string(ARows) + "</w:tbl><w:p/>";
}

// Row properties have no parameter: a caller puts a w:trPr in front of the cells.
std::string Row(std::string_view ACells) { return "<w:tr>" + std::string(ACells) + "</w:tr>"; }

class DocxTableReader : public ::testing::Test {
protected:
  // Each read starts from a new document.
  void Read(const std::string& ABody) {
    // The previous reader and its document end here, so references taken from an earlier Read must
    // not be used after it.
    FReader = std::make_unique<TDocumentReader>();
    // Runs before any markup is parsed, so that a test can set up the model the body is read into.
    FBeforeRead(*FReader);
    FReader->Read(ABody);
  }
  // Valid only once Read has been called; before that the pointer is null.
  TDocumentReader& Reader() const { return *FReader; }
  int32_t TableCount() const { return Reader().Story().GetTables().GetCount(); }
  // Where tables nest, index 0 is the outer one and the inner ones follow it.
  TdxTable& FirstTable() const { return *Reader().Story().GetTables().GetTable(0); }
  // ACell counts the cells of the row, not grid columns, so a cell behind one that spans two
  // columns still has index 1. Row, cell and table must exist.
  TdxTableCell& CellAt(int32_t ARow, int32_t ACell, int32_t ATable = 0) const {
    return *Reader().Story().GetTables().GetTable(ATable)->Rows().GetItem(ARow)->Cells().GetItem(ACell);
  }
  TdxTableProperties& TableProperties() const { return FirstTable().Properties(); }
  // Looks at the first table only; tests of a second table go through CellAt.
  TdxTableCellProperties& CellProperties(int32_t ARow = 0, int32_t ACell = 0) const {
    return CellAt(ARow, ACell).Properties();
  }
  TdxTableRowProperties& RowProperties(int32_t ARow = 0) const {
    return FirstTable().Rows().GetItem(ARow)->Properties();
  }

  // Does nothing by default rather than being empty, because calling an empty std::function
  // throws.
  std::function<void(TDocumentReader&)> FBeforeRead = [](TDocumentReader&) {};

private:
  std::unique_ptr<TDocumentReader> FReader;
};

TEST_F(DocxTableReader, CellsCoverTheirParagraphs) {
  Read(Table("", "<w:gridCol w:w=\"100\"/><w:gridCol w:w=\"100\"/>",
             Row(Cell("", "a") + "<w:tc><w:p/><w:p/></w:tc>") + Row(Cell("", "c") + Cell("", "d"))));
  // Each "|" ends a paragraph. Paragraph 0 is "a", 1 and 2 are the empty ones of the second cell,
  // 3 is "c", 4 is "d" and 5 is the one behind the table.
  EXPECT_EQ(Reader().Text(), u"a|||c|d||");
  ASSERT_EQ(TableCount(), 1);
  ASSERT_EQ(FirstTable().Rows().Count(), 2);
  EXPECT_EQ(CellAt(0, 0).StartParagraphIndex(), 0);
  EXPECT_EQ(CellAt(0, 0).EndParagraphIndex(), 0);
  EXPECT_EQ(CellAt(0, 1).StartParagraphIndex(), 1);
  EXPECT_EQ(CellAt(0, 1).EndParagraphIndex(), 2);
  EXPECT_EQ(CellAt(1, 1).StartParagraphIndex(), 4);
  EXPECT_EQ(CellAt(1, 1).EndParagraphIndex(), 4);
  // The way back from a paragraph to its cell has to agree with the ranges: the second paragraph
  // of a cell still finds it, and the one behind the table finds none.
  EXPECT_EQ(Reader().Story().GetParagraphCellCore(2), &CellAt(0, 1));
  EXPECT_EQ(Reader().Story().GetParagraphCellCore(5), nullptr);
}

TEST_F(DocxTableReader, FixedTablesTakeAutoWidthsFromTheGrid) {
  const std::string grid = "<w:gridCol w:w=\"3000\"/><w:gridCol w:w=\"2000\"/><w:gridCol w:w=\"1000\"/>";
  Read(Table("<w:tblLayout w:type=\"fixed\"/>", grid,
             Row(Cell("<w:tcW w:w=\"0\" w:type=\"auto\"/><w:gridSpan w:val=\"2\"/>") +
                 Cell("<w:tcW w:w=\"0\" w:type=\"auto\"/>"))));
  // The first cell spans two columns and gets 3000 + 2000 = 5000; the next goes on at the third
  // column with 1000.
  for (const auto& [cell, width] : {std::pair{0, 5000}, std::pair{1, 1000}}) {
    const TdxPreferredWidth& preferred = CellProperties(0, cell).PreferredWidth();
    EXPECT_EQ(preferred.GetType(), TdxWidthUnitType::ModelUnits);
    EXPECT_EQ(preferred.GetValue(), Reader().Twips(width));
  }
}

TEST_F(DocxTableReader, GridWidthsCompleteOnlyNilAndAutoWidthsOfFixedTables) {
  const std::string grid = "<w:gridCol w:w=\"3000\"/><w:gridCol w:w=\"2000\"/>";
  const std::string cells = Cell("<w:tcW w:w=\"2500\" w:type=\"pct\"/>") + Cell("<w:tcW w:w=\"0\" w:type=\"nil\"/>");
  // The same row is read twice, with fixed layout and without, so the differing results for the
  // nil width come from the layout alone. The percent width is a stated one and outranks the grid
  // even in the fixed table.
  Read(Table("<w:tblLayout w:type=\"fixed\"/>", grid, Row(cells)) + Table("", grid, Row(cells)));
  EXPECT_EQ(CellAt(0, 0).Properties().PreferredWidth().GetType(), TdxWidthUnitType::FiftiethsOfPercent);
  EXPECT_EQ(CellAt(0, 0).Properties().PreferredWidth().GetValue(), 2500);
  EXPECT_EQ(CellAt(0, 1).Properties().PreferredWidth().GetType(), TdxWidthUnitType::ModelUnits);
  EXPECT_EQ(CellAt(0, 1).Properties().PreferredWidth().GetValue(), Reader().Twips(2000));
  // The third argument picks the second table, where the grid fills in nothing.
  EXPECT_EQ(CellAt(0, 1, 1).Properties().PreferredWidth().GetType(), TdxWidthUnitType::Nil);
}

// The grid holds no width for a column without w:w, and a row may hold more cells than
// the grid has columns: neither may overflow a sum or read outside the grid. Each cell
// keeps a column for every cell after it, so the surplus ones come first.
TEST_F(DocxTableReader, GridColumnsWithoutWidthCountZeroAndSurplusCellsKeepTheirWidths) {
  Read(Table("<w:tblLayout w:type=\"fixed\"/>", "<w:gridCol/><w:gridCol w:w=\"700\"/>",
             Row(Cell("<w:gridSpan w:val=\"2\"/>")) + Row(Cell("") + Cell("") + Cell(""))));
  // The span adds up both columns, 0 for the one without w:w and 700 for the other.
  EXPECT_EQ(CellProperties(0, 0).PreferredWidth().GetValue(), Reader().Twips(700));
  // Three cells share two columns. The first must leave one for each of the two behind it, finds
  // none for itself and is not given a grid width; the second then takes the column of 0 and the
  // third that of 700.
  EXPECT_NE(CellProperties(1, 0).PreferredWidth().GetType(), TdxWidthUnitType::ModelUnits);
  EXPECT_EQ(CellProperties(1, 1).PreferredWidth().GetType(), TdxWidthUnitType::ModelUnits);
  EXPECT_EQ(CellProperties(1, 1).PreferredWidth().GetValue(), 0);
  EXPECT_EQ(CellProperties(1, 2).PreferredWidth().GetValue(), Reader().Twips(700));
}

TEST_F(DocxTableReader, Widths) {
  const struct {
    const char* Element;
    TdxWidthUnitType Type;
    int32_t Value;
  } cases[] = {
      {"<w:tblW w:w=\"-10\" w:type=\"dxa\"/>", TdxWidthUnitType::Auto, 0},
      {"<w:tblW w:w=\"1440\" w:type=\"dxa\"/>", TdxWidthUnitType::ModelUnits, 1440},
      {"<w:tblW w:w=\"5000\" w:type=\"pct\"/>", TdxWidthUnitType::FiftiethsOfPercent, 5000},
      {"<w:tblW w:type=\"dxa\"/>", TdxWidthUnitType::Auto, 0},
      {"<w:tblW w:w=\"100\"/>", TdxWidthUnitType::Auto, 100},
      {"<w:tblW w:w=\"0\" w:type=\"nil\"/>", TdxWidthUnitType::Nil, 0},
  };
  // A negative or missing number in dxa falls back to auto with 0, while a number without a type
  // is kept but counts as auto. The values are compared as plain numbers, without the Twips
  // conversion used elsewhere.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Element);
    Read(Table(c.Element, "", Row(Cell(""))));
    EXPECT_EQ(TableProperties().PreferredWidth().GetType(), c.Type);
    EXPECT_EQ(TableProperties().PreferredWidth().GetValue(), c.Value);
  }
}

TEST_F(DocxTableReader, ANegativeIndentIsKept) {
  Read(Table("<w:tblInd w:w=\"-108\" w:type=\"dxa\"/>", "", Row(Cell(""))));
  EXPECT_EQ(TableProperties().TableIndent().GetType(), TdxWidthUnitType::ModelUnits);
  // A preferred width below zero is dropped, but an indent below zero is a real position left of
  // the margin and keeps both unit and sign.
  EXPECT_EQ(TableProperties().TableIndent().GetValue(), Reader().Twips(-108));
}

TEST_F(DocxTableReader, TableLook) {
  using L = TzaDiveDizuTableLookType;
  // The bits of w:val decide: 0x04A0 is 0x0020 for the first row, 0x0080 for the first column and
  // 0x0400 for no column banding. The firstRow attribute of 0 does not clear its bit.
  Read(Table("<w:tblLook w:val=\"04A0\" w:firstRow=\"0\"/>", "", Row(Cell(""))));
  EXPECT_EQ(TableProperties().GetTableLook(),
            (TzaDiveDizuTableLookTypes{L::ApplyFirstRow, L::ApplyFirstColumn, L::DoNotApplyColumnBanding}));
  // Without w:val the single attributes set nothing.
  Read(Table("<w:tblLook w:firstRow=\"1\" w:lastRow=\"1\"/>", "", Row(Cell(""))));
  EXPECT_TRUE(TableProperties().GetTableLook().Empty());
}

TEST_F(DocxTableReader, FloatingPosition) {
  const struct {
    const char* Attributes;
    TdxTextWrapping Wrapping;
    TdxHorizontalAnchorTypes Horizontal;
    TdxVerticalAnchorTypes Vertical;
  } cases[] = {
      {"w:vertAnchor=\"text\"", TdxTextWrapping::Around, TdxHorizontalAnchorTypes::Column,
       TdxVerticalAnchorTypes::Paragraph},
      {"w:horzAnchor=\"text\" w:vertAnchor=\"margin\"", TdxTextWrapping::Never, TdxHorizontalAnchorTypes::Column,
       TdxVerticalAnchorTypes::Margin},
      {"w:horzAnchor=\"page\"", TdxTextWrapping::Around, TdxHorizontalAnchorTypes::Page,
       TdxVerticalAnchorTypes::Margin},
      {"w:horzAnchor=\"column\"", TdxTextWrapping::Never, TdxHorizontalAnchorTypes::Column,
       TdxVerticalAnchorTypes::Margin},
      {"w:vertAnchor=\"paragraph\"", TdxTextWrapping::Around, TdxHorizontalAnchorTypes::Column,
       TdxVerticalAnchorTypes::Paragraph},
      {"w:tblpX=\"10\"", TdxTextWrapping::Around, TdxHorizontalAnchorTypes::Column, TdxVerticalAnchorTypes::Margin},
      {"w:tblpY=\"0\"", TdxTextWrapping::Never, TdxHorizontalAnchorTypes::Column, TdxVerticalAnchorTypes::Margin},
  };
  // An absent horizontal anchor counts as Column and an absent vertical one as Margin. The table
  // floats once an anchor or a position differs from these defaults and from zero: a w:tblpX of 10
  // is enough, while naming the default anchors or a w:tblpY of 0 changes nothing.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Attributes);
    Read(Table(std::string("<w:tblpPr ") + c.Attributes + "/>", "", Row(Cell(""))));
    const TdxTableFloatingPosition& position = TableProperties().FloatingPosition();
    EXPECT_EQ(position.GetTextWrapping(), c.Wrapping);
    EXPECT_EQ(position.GetHorizontalAnchor(), c.Horizontal);
    EXPECT_EQ(position.GetVerticalAnchor(), c.Vertical);
  }
}

TEST_F(DocxTableReader, FloatingDistancesAndAlignment) {
  Read(Table("<w:tblpPr w:leftFromText=\"180\" w:bottomFromText=\"90\" w:tblpXSpec=\"center\" "
             "w:tblpYSpec=\"bottom\" w:tblpX=\"300\" w:tblpY=\"400\"/>",
             "", Row(Cell(""))));
  const TdxTableFloatingPosition& position = TableProperties().FloatingPosition();
  EXPECT_EQ(position.GetLeftFromText(), Reader().Twips(180));
  EXPECT_EQ(position.GetBottomFromText(), Reader().Twips(90));
  // Alignment and position are kept side by side: giving w:tblpXSpec and w:tblpYSpec does not
  // discard w:tblpX and w:tblpY.
  EXPECT_EQ(position.GetTableHorizontalPosition(), Reader().Twips(300));
  EXPECT_EQ(position.GetTableVerticalPosition(), Reader().Twips(400));
  EXPECT_EQ(position.GetHorizontalAlign(), TdxHorizontalAlignMode::Center);
  EXPECT_EQ(position.GetVerticalAlign(), TdxVerticalAlignMode::Bottom);
}

TEST_F(DocxTableReader, VerticalMerging) {
  const struct {
    const char* Element;
    TdxMergingState State;
  } cases[] = {{"<w:vMerge/>", TdxMergingState::Continue},
               {"<w:vMerge w:val=\"restart\"/>", TdxMergingState::Restart},
               {"<w:vMerge w:val=\"continue\"/>", TdxMergingState::Continue},
               {"<w:vMerge w:val=\"none\"/>", TdxMergingState::None},
               {"", TdxMergingState::None}};
  // The element without a value means the same as "continue", whereas a value of "none" acts as if
  // the element were absent.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Element);
    // Only the upper cell's state is asked about; a lower cell keeps the group valid.
    Read(Table("", "<w:gridCol w:w=\"100\"/>", Row(Cell(c.Element)) + Row(Cell("<w:vMerge/>"))));
    EXPECT_EQ(CellProperties(1, 0).GetVerticalMerging(), TdxMergingState::Continue);
    // In the top row a cell that continues has nothing above it to continue, so no state is
    // expected of it here.
    if (c.State != TdxMergingState::Continue) {
      EXPECT_EQ(CellProperties(0, 0).GetVerticalMerging(), c.State);
    }
  }
}

TEST_F(DocxTableReader, TheFirstCellShadingWins) {
  Read(Table("", "", Row(Cell("<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"FF0000\"/>"
                              "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"00FF00\"/>"))));
  // The six digits give red, green and blue; the reader adds the opaque alpha byte in front.
  EXPECT_EQ(CellProperties().GetBackgroundColor(), 0xFFFF0000u);
}

TEST_F(DocxTableReader, TableProperties) {
  Read(Table("<w:jc w:val=\"center\"/><w:tblOverlap w:val=\"never\"/><w:tblStyleRowBandSize w:val=\"2\"/>"
             "<w:tblStyleColBandSize w:val=\"3\"/><w:adb/><w:shd w:val=\"clear\" w:fill=\"0000FF\"/>"
             "<w:tblCellSpacing w:w=\"20\" w:type=\"dxa\"/>"
             "<w:tblCellMar><w:top w:w=\"10\" w:type=\"dxa\"/><w:start w:w=\"99\" w:type=\"dxa\"/>"
             "<w:right w:w=\"30\" w:type=\"dxa\"/></w:tblCellMar>",
             "", Row(Cell(""))));
  const TdxTableProperties& properties = TableProperties();
  EXPECT_EQ(properties.GetTableAlignment(), TzaDiveDizuTableRowAlignment::Center);
  EXPECT_FALSE(properties.GetIsTableOverlap());
  EXPECT_EQ(properties.GetTableStyleRowBandSize(), 2);
  EXPECT_EQ(properties.GetTableStyleColBandSize(), 3);
  EXPECT_FALSE(properties.GetAvoidDoubleBorders());
  EXPECT_EQ(properties.GetBackgroundColor(), 0xFF0000FFu);
  EXPECT_EQ(properties.CellSpacing().GetValue(), Reader().Twips(20));
  EXPECT_EQ(properties.CellMargins().Top().GetValue(), Reader().Twips(10));
  EXPECT_EQ(properties.CellMargins().Right().GetValue(), Reader().Twips(30));
  // "start" is what Strict and later editions call the left side.
  EXPECT_EQ(properties.CellMargins().Left().GetValue(), Reader().Twips(99));
}

TEST_F(DocxTableReader, RowProperties) {
  // Written out by hand because the Table helper has no place for row properties in its own right
  // and adds a w:tblPr this row does not need.
  Read("<w:tbl><w:tblGrid><w:gridCol w:w=\"100\"/></w:tblGrid><w:tr><w:trPr><w:cantSplit/><w:tblHeader/>"
       "<w:hidden w:val=\"0\"/><w:gridBefore w:val=\"-3\"/><w:gridAfter w:val=\"2000000000\"/><w:jc w:val=\"right\"/>"
       "<w:trHeight w:val=\"400\" w:hRule=\"exact\"/><w:cnfStyle w:val=\"1\"/></w:trPr>" +
       Cell("") + "</w:tr><w:tr><w:trPr><w:gridBefore w:val=\"1\"/><w:wBefore w:w=\"50\" w:type=\"dxa\"/></w:trPr>" +
       Cell("") + "</w:tr></w:tbl><w:p/>");
  const TdxTableRowProperties& properties = RowProperties();
  // An on/off element without w:val means on; w:hidden shows that a value of 0 turns it off.
  EXPECT_TRUE(properties.GetCantSplit());
  EXPECT_TRUE(properties.GetHeader());
  EXPECT_FALSE(properties.GetHideCellMark());
  // A negative count of grid columns becomes 0, so no sum over columns can run backwards.
  EXPECT_EQ(properties.GetGridBefore(), 0);
  // Only the bound is asserted, not an exact count. Two thousand million lies close to the top of
  // int32_t, and adding two such counts would overflow it.
  EXPECT_LE(properties.GetGridAfter(), TdxImportedTableInfo::MaxColumnSpan);
  EXPECT_EQ(properties.GetTableRowAlignment(), TzaDiveDizuTableRowAlignment::Right);
  EXPECT_EQ(properties.Height().GetType(), TdxHeightUnitType::Exact);
  EXPECT_EQ(properties.Height().GetValue(), Reader().Twips(400));
  EXPECT_EQ(RowProperties(1).WidthBefore().GetValue(), Reader().Twips(50));
}

TEST_F(DocxTableReader, CellProperties) {
  using C = TzaDiveDizuConditionalTableStyleFormattingType;
  Read(Table("", "",
             Row(Cell("<w:gridSpan w:val=\"2000000000\"/><w:noWrap/><w:tcFitText w:val=\"false\"/><w:hideMark/>"
                      "<w:textDirection w:val=\"btLr\"/><w:vAlign w:val=\"center\"/><w:cnfStyle w:val=\"100000000001\"/>"
                      "<w:tcMar><w:left w:w=\"70\" w:type=\"dxa\"/></w:tcMar>"))));
  const TdxTableCellProperties& properties = CellProperties();
  // A span is held to the same bound as the grid counts of a row.
  EXPECT_LE(properties.GetColumnSpan(), TdxImportedTableInfo::MaxColumnSpan);
  EXPECT_TRUE(properties.GetNoWrap());
  EXPECT_FALSE(properties.GetFitText());
  EXPECT_TRUE(properties.GetHideCellMark());
  EXPECT_EQ(properties.GetTextDirection(), TdxTextDirection::BottomToTopLeftToRight);
  EXPECT_EQ(properties.GetVerticalAlignment(), TdxVerticalAlignment::Center);
  // Each digit of w:cnfStyle is a flag of its own, read by its place: the first of the twelve is
  // the first row, the last the bottom left cell.
  EXPECT_EQ(properties.GetCellConditionalFormatting(),
            (TzaDiveDizuConditionalTableStyleFormattingTypes{C::FirstRow, C::BottomLeftCell}));
  EXPECT_EQ(properties.CellMargins().Left().GetValue(), Reader().Twips(70));
}

TEST_F(DocxTableReader, Borders) {
  Read(Table("<w:tblBorders><w:top w:val=\"single\" w:sz=\"8\" w:color=\"FF0000\"/><w:left w:sz=\"16\"/>"
             "<w:insideH w:val=\"nil\"/></w:tblBorders>",
             "",
             Row(Cell("<w:tcBorders><w:bottom w:val=\"double\" w:sz=\"4\" w:space=\"2\"/><w:top w:val=\"none\"/>"
                      "<w:right/><w:tl2br w:val=\"single\"/></w:tcBorders>"))));
  const TdxTableBorders& table = TableProperties().Borders();
  EXPECT_EQ(table.GetTopBorder().GetStyle(), TdxBorderLineStyle::Single);
  // w:sz counts eighths of a point, so 8 is one point and the 16 of the left side is two.
  EXPECT_EQ(table.GetTopBorder().GetWidth(), Reader().Points(1));
  EXPECT_EQ(table.GetTopBorder().GetColor(), 0xFFFF0000u);
  EXPECT_EQ(table.GetLeftBorder().GetWidth(), Reader().Points(2));
  // A size alone, without a style, is enough to make a side count as used.
  EXPECT_TRUE(table.GetUseLeftBorder());
  EXPECT_EQ(table.GetInsideHorizontalBorder().GetStyle(), TdxBorderLineStyle::None);
  // The right side is not mentioned in w:tblBorders at all and so stays unused.
  EXPECT_FALSE(table.GetUseRightBorder());
  const TdxTableCellBorders& cell = CellProperties().Borders();
  EXPECT_EQ(cell.GetBottomBorder().GetStyle(), TdxBorderLineStyle::Double);
  // w:space is in whole points, unlike w:sz.
  EXPECT_EQ(cell.GetBottomBorder().GetOffset(), Reader().Points(2));
  // A side of "none" takes the table's side away; one that says nothing leaves it.
  EXPECT_TRUE(cell.GetUseTopBorder());
  EXPECT_EQ(cell.GetTopBorder().GetStyle(), TdxBorderLineStyle::None);
  // The empty w:right element says nothing, so it has the same effect as leaving it out.
  EXPECT_FALSE(cell.GetUseRightBorder());
  EXPECT_EQ(cell.GetTopLeftDiagonalBorder().GetStyle(), TdxBorderLineStyle::Single);
}

TEST_F(DocxTableReader, NestedCellsLieInTheOuterCell) {
  Read(Table("", "", Row("<w:tc><w:p><w:r><w:t>a</w:t></w:r></w:p>" + Table("", "", Row(Cell("", "b") + Cell("", "c"))) +
                         "</w:tc>" + Cell("", "d"))));
  // Paragraphs 0 to 3 are "a", "b", "c" and the empty one behind the inner table, all within the
  // outer cell; "d" is 4 and the last one 5.
  EXPECT_EQ(Reader().Text(), u"a|b|c||d||");
  ASSERT_EQ(TableCount(), 2);
  const TdxTable& inner = *Reader().Story().GetTables().GetTable(1);
  const TdxTableCell& outer = CellAt(0, 0);
  // Compared by address: the parent must be the very cell object of the outer table, not an equal
  // one.
  EXPECT_EQ(inner.ParentCell(), &outer);
  EXPECT_EQ(outer.StartParagraphIndex(), 0);
  EXPECT_EQ(outer.EndParagraphIndex(), 3);
  // The inner cells lie within the outer cell's range, so a paragraph in them belongs to both;
  // nesting is what tells the cells apart.
  inner.Rows().GetItem(0)->Cells().ForEach([&](TdxTableCell& ACell) { EXPECT_TRUE(outer.IsNestedCell(ACell)); });
  EXPECT_EQ(CellAt(0, 1).StartParagraphIndex(), 4);
}

TEST_F(DocxTableReader, ACellEndingInANestedTableGetsAParagraphOfItsOwn) {
  Read(Table("", "", Row("<w:tc>" + Table("", "", Row(Cell("", "b"))) + "</w:tc>")));
  const TdxTableCell& outer = CellAt(0, 0);
  const TdxTableCell& inner = CellAt(0, 0, 1);
  EXPECT_TRUE(outer.IsNestedCell(inner));
  EXPECT_GT(outer.EndParagraphIndex(), inner.EndParagraphIndex());
}

TEST_F(DocxTableReader, EmptyStructuresLeaveNoTable) {
  // A table without rows and one whose row has no cells vanish. The third has a cell, though an
  // empty one, and is kept.
  Read("<w:tbl><w:tblPr/></w:tbl><w:tbl><w:tr/></w:tbl><w:tbl><w:tr><w:tc/></w:tr></w:tbl><w:p/>");
  ASSERT_EQ(TableCount(), 1);
  EXPECT_EQ(FirstTable().Rows().Count(), 1);
  // A cell has to cover at least one paragraph, so the empty one is given exactly one.
  EXPECT_EQ(CellAt(0, 0).StartParagraphIndex(), CellAt(0, 0).EndParagraphIndex());
}

TEST_F(DocxTableReader, WithoutTablesTheCellsAreParagraphs) {
  // Set through the hook because the capability has to be off before the first w:tbl is met.
  FBeforeRead = [](TDocumentReader& AReader) {
    AReader.Model.GetDocumentCapabilities()->SetTables(TdxDocumentCapability::Disabled);
  };
  Read(Table("<w:tblW w:w=\"10\"/>", "",
             Row(Cell("", "a") + "<w:tc>" + Table("", "", Row(Cell("", "b"))) + "<w:p/></w:tc>")));
  // Text and paragraph order survive without the structure. Behind "b" come its own end, the
  // paragraph after the inner table, the last one of the cell and the one after the outer table:
  // four ends in all.
  EXPECT_EQ(Reader().Text(), u"a|b||||");
  EXPECT_EQ(TableCount(), 0);
}

// Spans and grid counts of two thousand million columns stay bounded through the
// reader, the model's normalisation and the writer's grid.
TEST_F(DocxTableReader, HugeSpansDoNotSizeTheGrid) {
  // The three rows reach the limit in different ways: by a span, by plain cells beside that span,
  // and by columns skipped on both sides of a cell.
  Read(Table("", "", Row(Cell("<w:gridSpan w:val=\"2000000000\"/>")) + Row(Cell("") + Cell("")) +
                         Row("<w:trPr><w:gridAfter w:val=\"2000000000\"/><w:gridBefore w:val=\"2000000000\"/>"
                             "</w:trPr>" +
                             Cell(""))));
  for (int32_t row = 0; row < 3; ++row) {
    EXPECT_LE(CellAt(row, 0).GetColumnSpan(), TdxImportedTableInfo::MaxColumnSpan);
    EXPECT_LE(RowProperties(row).GetGridAfter(), TdxImportedTableInfo::MaxColumnSpan);
    EXPECT_LE(RowProperties(row).GetGridBefore(), TdxImportedTableInfo::MaxColumnSpan);
  }
  // Writing the model shows that the bounded counts also add up to a bounded grid; without that a
  // few short attributes could ask for thousands of millions of w:gridCol elements.
  const std::string body = velmo::test::BodyOf(velmo::test::SaveCheckedDocx(Reader().Model));
  EXPECT_LE(velmo::test::CountOf(body, "<w:gridCol "), static_cast<size_t>(TdxImportedTableInfo::MaxColumnSpan));
}

std::string Paragraph(const std::string& AText) { return "<w:p><w:r><w:t>" + AText + "</w:t></w:r></w:p>"; }

// Nesting deeper than the limit goes on as paragraphs of the deepest table's cell, in their
// order, as the writers flatten it; the file's elements nest past what libxml2 takes by
// itself from 85 tables on, which refused the file.
TEST_F(DocxTableReader, NestingIsBoundedAndDeeperTablesAreTheDeepestCellsParagraphs) {
  // The first depth lies just past the reader's own limit. At 87 the tables alone hold 87 * 3 =
  // 261 elements open, more than the 256 that libxml2 allows by default, and 1000 goes far beyond
  // both.
  for (const int32_t depth : {TdxTableDestination::MaxNestingLevel() + 5, 87, 1000}) {
    SCOPED_TRACE(depth);
    std::string body;
    std::u16string expected;
    // On the way in each level opens a table, a row and a cell and leaves them open, with one
    // paragraph ahead of the next level.
    for (int32_t i = 1; i <= depth; ++i) {
      body += "<w:tbl><w:tr><w:tc>" + Paragraph("o" + std::to_string(i));
      expected += u"o" + IntToStr(i) + u"|";
    }
    // On the way out each level adds a paragraph behind the inner table and then a second cell.
    // For two levels the text is "o1|o2|c2|s2|c1|s1|", so a paragraph put into the wrong place
    // would show.
    for (int32_t i = depth; i >= 1; --i) {
      body += Paragraph("c" + std::to_string(i)) + "</w:tc>" + Cell("", "s" + std::to_string(i)) + "</w:tr></w:tbl>";
      expected += u"c" + IntToStr(i) + u"|s" + IntToStr(i) + u"|";
    }
    Read(body + "<w:p/>");
    // Tables beyond the limit are not created, yet the text below must hold each of their
    // paragraphs.
    EXPECT_EQ(TableCount(), TdxTableDestination::MaxNestingLevel());
    EXPECT_EQ(Reader().Text(), expected + u"|");
  }
}

TEST_F(DocxTableReader, ContentControlsAroundRowsAndCellsAreReadThrough) {
  // Each wrapper stands where a row or a cell is expected. If the reader skipped it as unknown,
  // the content would go with it and the table would be left without rows or cells.
  Read("<w:tbl><w:sdt><w:sdtContent><w:tr><w:customXml>" + Cell("", "a") +
       "</w:customXml></w:tr></w:sdtContent></w:sdt></w:tbl><w:p/>");
  // Has to stop the test on failure, as the next line follows the pointer to the first table.
  ASSERT_EQ(TableCount(), 1);
  EXPECT_EQ(FirstTable().Rows().GetItem(0)->Cells().Count(), 1);
}

}  // namespace
