/*
 * Checks what table markup becomes in the document model: rows, cells, merges, borders, sizes and
 * the paragraphs inside them. A test imports a snippet into the fixture's model and then reads the
 * tables of the main story through short accessors. Cell contents are compared by collecting the
 * paragraphs that the cell's index range covers, which also shows when stray blanks or paragraphs
 * got in. The later tests cover tables next to and inside each other, captions and a model with
 * tables switched off.
 */
#include "HtmlSnippetTest.h"

#include "model/zaDiveDizu.DocumentModel.Bookmarks.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

namespace {

// Short ways to reach tables, rows and cells of the imported story. The accessors dereference what
// the collections return without a check, so a test should assert the counts before it uses an
// index that might not exist.
class HtmlTableTagsTest : public HtmlSnippetTest {
protected:
  int32_t TableCount() const { return Story().GetTables().GetCount(); }
  TdxTable& Table(int32_t AIndex = 0) const { return *Story().GetTables().GetTable(AIndex); }
  TdxTableRow& Row(int32_t ARow, int32_t ATable = 0) const { return *Table(ATable).Rows().GetItem(ARow); }
  // The table comes last because most tests import just one. With several tables the index follows
  // the story's table collection, which for nested tables need not be the order in the markup.
  TdxTableCell& Cell(int32_t ARow, int32_t ACell, int32_t ATable = 0) const {
    return *Row(ARow, ATable).Cells().GetItem(ACell);
  }
  // The cell's paragraphs' text, marks as "|".
  std::u16string CellText(const TdxTableCell& ACell) const {
    std::u16string text;
    // The end index is inclusive: a cell holding one paragraph has equal start and end.
    for (int32_t p = ACell.StartParagraphIndex(); p <= ACell.EndParagraphIndex(); ++p) {
      const auto& paragraph = *Story().GetParagraphs()->GetItem(p);
      // Stops before the last run, which holds the paragraph mark. The bar added below stands for
      // that mark, so an empty cell gives just one bar.
      for (int32_t run = paragraph.GetFirstRunIndex(); run < paragraph.GetLastRunIndex(); ++run)
        text += Story().GetRuns()->GetItem(run)->GetPlainText(Story().TextBuffer());
      text += u"|";
    }
    return text;
  }
  // Converts at 96 dots per inch, the CSS pixel, so the expected sizes follow the model's unit
  // instead of being written as literals.
  int32_t Pixels(int32_t AValue) const {
    return Model.UnitConverter().PixelsToModelUnits(AValue, 96.0f);
  }
};

TEST_F(HtmlTableTagsTest, SecondCellClosesTheFirst) {
  Import("<table><tr><td>a<td>b</tr><tr><td>c</td><td>d</td></tr></table>");
  ASSERT_EQ(TableCount(), 1);
  ASSERT_EQ(Table().Rows().Count(), 2);
  ASSERT_EQ(Row(0).Cells().Count(), 2);
  EXPECT_EQ(CellText(Cell(0, 0)), u"a|");
  EXPECT_EQ(CellText(Cell(0, 1)), u"b|");
  EXPECT_EQ(CellText(Cell(1, 0)), u"c|");
  EXPECT_EQ(CellText(Cell(1, 1)), u"d|");
}

// In the second row the cell's 20 pixels win over the row's 30, so the cell's value replaces the
// row's; it is not the larger of the two that counts.
TEST_F(HtmlTableTagsTest, RowHeightIsAMinimumAndACellHeightReplacesIt) {
  Import("<table><tr height=30><td>a</td></tr><tr height=30><td height=20>b</td></tr></table>");
  ASSERT_EQ(Table().Rows().Count(), 2);
  EXPECT_EQ(Row(0).Properties().Height().GetType(), TdxHeightUnitType::Minimum);
  EXPECT_EQ(Row(0).Properties().Height().GetValue(), Pixels(30));
  EXPECT_EQ(Row(1).Properties().Height().GetType(), TdxHeightUnitType::Minimum);
  EXPECT_EQ(Row(1).Properties().Height().GetValue(), Pixels(20));
}

// The header cell ignores its own align=left, while the plain cell beside it obeys align=right.
TEST_F(HtmlTableTagsTest, HeaderCellStaysCentredAndBold) {
  Import("<table><tr><th align=left>h</th><td align=right>d</td></tr></table>");
  EXPECT_EQ(ParagraphOf(u"h").GetAlignment(), TzaDiveDizuParagraphAlignment::Center);
  EXPECT_TRUE(RunOf(u"h").GetFontBold());
  EXPECT_EQ(ParagraphOf(u"d").GetAlignment(), TzaDiveDizuParagraphAlignment::Right);
  EXPECT_FALSE(RunOf(u"d").GetFontBold());
}

// Without valign a cell is centred; a cell's own valign counts, and one on the row passes down to
// its cells. A width in pixels is stored in model units and one in percent in fiftieths of a
// percent.
TEST_F(HtmlTableTagsTest, VerticalAlignmentAndWidthDefaults) {
  Import("<table><tr><td>c</td><td valign=top width=50>t</td></tr>"
         "<tr valign=bottom><td>b</td><td width=20%>p</td></tr></table>");
  const std::pair<int, int> centred{0, 0};
  EXPECT_EQ(Cell(centred.first, centred.second).Properties().GetVerticalAlignment(), TdxVerticalAlignment::Center);
  EXPECT_EQ(Cell(0, 0).Properties().PreferredWidth().GetType(), TdxWidthUnitType::Auto);
  EXPECT_EQ(Cell(0, 1).Properties().GetVerticalAlignment(), TdxVerticalAlignment::Top);
  EXPECT_EQ(Cell(0, 1).Properties().PreferredWidth().GetType(), TdxWidthUnitType::ModelUnits);
  EXPECT_EQ(Cell(0, 1).Properties().PreferredWidth().GetValue(), Pixels(50));
  EXPECT_EQ(Cell(1, 0).Properties().GetVerticalAlignment(), TdxVerticalAlignment::Bottom);
  EXPECT_EQ(Cell(1, 1).Properties().PreferredWidth().GetType(), TdxWidthUnitType::FiftiethsOfPercent);
  // 20% times 50 fiftieths is 1000.
  EXPECT_EQ(Cell(1, 1).Properties().PreferredWidth().GetValue(), 1000);
}

// Rows 2 and 3 list one cell each in the markup, but the model needs a cell in each place the span
// covers. The import puts a continuing cell in front, which moves the written cell to index 1.
TEST_F(HtmlTableTagsTest, RowSpanRestartsAVerticalMerge) {
  Import("<table><tr><td rowspan=3>m</td><td>1</td></tr><tr><td>2</td></tr><tr><td>3</td></tr></table>");
  ASSERT_EQ(Table().Rows().Count(), 3);
  EXPECT_EQ(Cell(0, 0).GetVerticalMerging(), TdxMergingState::Restart);
  EXPECT_EQ(Cell(0, 1).GetVerticalMerging(), TdxMergingState::None);
  for (int32_t row = 1; row < 3; ++row) {
    SCOPED_TRACE(row);
    ASSERT_EQ(Row(row).Cells().Count(), 2);
    EXPECT_EQ(Cell(row, 0).GetVerticalMerging(), TdxMergingState::Continue);
    EXPECT_EQ(CellText(Cell(row, 1)), row == 1 ? u"2|" : u"3|");
  }
}

// Markup as written by hand, with blanks and line breaks between the tags: the cell a
// row span covers holds one empty paragraph.
TEST_F(HtmlTableTagsTest, CellCoveredByARowSpanStaysEmpty) {
  Import("<table>\n<tr>\n <td rowspan=2>m</td>\n <td>1</td>\n</tr>\n<tr>\n <td>2</td>\n</tr>\n</table>\n"
         "<table><tr><td>a</td><td rowspan=2>n</td></tr> <tr> <td>b</td> </tr></table>");
  ASSERT_EQ(TableCount(), 2);
  ASSERT_EQ(Row(1).Cells().Count(), 2);
  EXPECT_EQ(CellText(Cell(1, 0)), u"|");
  EXPECT_EQ(CellText(Cell(1, 1)), u"2|");
  // Here the covered cell is the last of its row, and a blank stands between the written cell and
  // the end of the row. That blank must not become text in the covered cell.
  ASSERT_EQ(Row(1, 1).Cells().Count(), 2);
  EXPECT_EQ(CellText(Cell(1, 0, 1)), u"b|");
  EXPECT_EQ(CellText(Cell(1, 1, 1)), u"|");
}

// A row span of one must not start a vertical merge, as there is no cell below to continue it.
TEST_F(HtmlTableTagsTest, SpansOfOneChangeNothing) {
  Import("<table><tr><td rowspan=1 colspan=1>a</td></tr><tr><td>b</td></tr></table>");
  EXPECT_EQ(Cell(0, 0).GetVerticalMerging(), TdxMergingState::None);
  EXPECT_EQ(Cell(0, 0).GetColumnSpan(), 1);
}

// border=1 draws the outer frame and the lines between cells, one pixel wide outside. border=0
// gives the same result as no attribute at all.
TEST_F(HtmlTableTagsTest, BorderAttribute) {
  struct TCase {
    const char* Markup;
    TdxBorderLineStyle Style;
    int32_t Width;
    TdxBorderLineStyle Inner;
  };
  const TCase cases[] = {
      {"<table border=1><tr><td>a</td></tr></table>", TdxBorderLineStyle::Single, Pixels(1), TdxBorderLineStyle::Single},
      {"<table border=0><tr><td>a</td></tr></table>", TdxBorderLineStyle::None, 0, TdxBorderLineStyle::None},
      {"<table><tr><td>a</td></tr></table>", TdxBorderLineStyle::None, 0, TdxBorderLineStyle::None},
  };
  for (const TCase& item : cases) {
    SCOPED_TRACE(item.Markup);
    // Starts each case with an empty document, so that table 0 is the one just imported.
    Model.ClearDocument();
    Import(item.Markup);
    ASSERT_EQ(TableCount(), 1);
    TdxTableBorders& borders = Table().Properties().Borders();
    for (TdxBorderBase* border :
         {&borders.GetTopBorder(), &borders.GetLeftBorder(), &borders.GetRightBorder(), &borders.GetBottomBorder()}) {
      EXPECT_EQ(border->GetStyle(), item.Style);
      EXPECT_EQ(border->GetWidth(), item.Width);
    }
    EXPECT_EQ(borders.GetInsideHorizontalBorder().GetStyle(), item.Inner);
    EXPECT_EQ(borders.GetInsideVerticalBorder().GetStyle(), item.Inner);
  }
}

// The model keeps the two tables apart by a paragraph that the markup doesn't contain. It belongs
// to no cell and is hidden, so that it doesn't show.
TEST_F(HtmlTableTagsTest, TablesBackToBackGetAHiddenEmptyParagraphBetween) {
  Import("<table><tr><td>a</td></tr></table><table><tr><td>b</td></tr></table>");
  ASSERT_EQ(TableCount(), 2);
  // The first table ends at some paragraph n, the separator is n + 1 and the second table must
  // start at n + 2.
  const int32_t between = Table(0).GetEndParagraphIndex() + 1;
  ASSERT_EQ(Table(1).GetStartParagraphIndex(), between + 1);
  const auto& paragraph = *Story().GetParagraphs()->GetItem(between);
  EXPECT_FALSE(paragraph.IsInCell());
  // A length of one means the paragraph holds its mark and nothing else, so its first run is the
  // mark that has to be hidden.
  EXPECT_EQ(paragraph.Length(), 1);
  EXPECT_TRUE(Story().GetRuns()->GetItem(paragraph.GetFirstRunIndex())->GetHidden());
  EXPECT_EQ(CellText(Cell(0, 0, 1)), u"b|");
}

// The separating paragraph takes one position in front of the second table. The bookmark has to
// shift along with the letter it covers, or it would point at the hidden mark.
TEST_F(HtmlTableTagsTest, BookmarksMoveWithTheTableAfterTheHiddenParagraph) {
  Import("<table><tr><td>a</td></tr></table><table><tr><td><a name=mark>b</a></td></tr></table>");
  ASSERT_EQ(Story().Bookmarks().GetCount(), 1);
  const TdxBookmark& bookmark = *Story().Bookmarks().GetItem(0);
  const auto& paragraph = *Story().GetParagraphs()->GetItem(Table(1).GetStartParagraphIndex());
  EXPECT_EQ(bookmark.GetStart(), paragraph.GetLogPosition());
  EXPECT_EQ(bookmark.GetEnd(), paragraph.GetLogPosition() + 1);
}

TEST_F(HtmlTableTagsTest, NestedTableHangsInTheCell) {
  Import("<table><tr><td>x<table><tr><td>n</td></tr></table></td><td>y</td></tr></table>");
  ASSERT_EQ(TableCount(), 2);
  // Which of the two tables comes first in the collection is left open; the nesting level tells
  // them apart.
  TdxTable* nested = Table(0).NestedLevel() == 1 ? &Table(0) : &Table(1);
  TdxTable* outer = nested == &Table(0) ? &Table(1) : &Table(0);
  EXPECT_EQ(nested->ParentCell(), outer->Rows().GetItem(0)->Cells().GetItem(0));
  EXPECT_EQ(outer->Rows().GetItem(0)->Cells().Count(), 2);
  EXPECT_EQ(CellText(*nested->Rows().GetItem(0)->Cells().GetItem(0)), u"n|");
  EXPECT_EQ(CellText(*outer->Rows().GetItem(0)->Cells().GetItem(1)), u"y|");
}

// The caption becomes an extra first row with a single cell, and its column span of 2 equals the
// number of cells in the row below.
TEST_F(HtmlTableTagsTest, CaptionIsABorderlessRowAcrossTheTable) {
  Import("<table><caption>cap</caption><tr><td>a</td><td>b</td></tr></table>");
  ASSERT_EQ(Table().Rows().Count(), 2);
  ASSERT_EQ(Row(0).Cells().Count(), 1);
  EXPECT_EQ(CellText(Cell(0, 0)), u"cap|");
  EXPECT_EQ(Cell(0, 0).GetColumnSpan(), 2);
  EXPECT_TRUE(RunOf(u"cap").GetFontBold());
  EXPECT_EQ(ParagraphOf(u"cap").GetAlignment(), TzaDiveDizuParagraphAlignment::Center);
  EXPECT_EQ(Cell(0, 0).Properties().Borders().GetTopBorder().GetStyle(), TdxBorderLineStyle::None);
}

// Feeds markup with unclosed and self-closed table tags. The exact number of tables is left open;
// what counts is that the rest hang in the outer one.
TEST_F(HtmlTableTagsTest, TableInACaptionNestsInTheCaptionCell) {
  Import("<table><caption><table><table/><tr><table/>");
  ASSERT_GE(TableCount(), 2);
  const TdxTable* outer = nullptr;
  for (int32_t i = 0; i < TableCount(); ++i)
    if (Table(i).NestedLevel() == 0) outer = &Table(i);
  ASSERT_NE(outer, nullptr);
  for (int32_t i = 0; i < TableCount(); ++i) {
    // Each other table must sit directly in a cell of the outer table. One nested two levels deep
    // would fail here, since its parent cell belongs to a different table.
    if (&Table(i) == outer) continue;
    ASSERT_NE(Table(i).ParentCell(), nullptr);
    EXPECT_EQ(Table(i).ParentCell()->GetTable(), outer);
  }
}

TEST_F(HtmlTableTagsTest, EmptyCellMarkIsNoTallerThanTheRowMinimum) {
  Import("<table><tr height=8><td></td><td>a</td></tr><tr><td></td></tr></table>");
  // In an empty cell the first run is the paragraph mark itself. The size is in half points, so 12
  // stands for 6 points.
  const auto markSize = [this](const TdxTableCell& ACell) {
    const auto& paragraph = *Story().GetParagraphs()->GetItem(ACell.StartParagraphIndex());
    return Story().GetRuns()->GetItem(paragraph.GetFirstRunIndex())->GetDoubleFontSize();
  };
  // 8 pixels are 6 points: a mark of at most 12 half points; a row without a height keeps 12 points.
  EXPECT_EQ(markSize(Cell(0, 0)), 12);
  EXPECT_EQ(markSize(Cell(1, 0)), 24);
}

TEST_F(HtmlTableTagsTest, TextAroundTheTableStaysOutside) {
  Import("<p>before</p><table><tr><td>in</td></tr></table><p>after</p>");
  ASSERT_EQ(TableCount(), 1);
  EXPECT_EQ(CellText(Cell(0, 0)), u"in|");
  EXPECT_FALSE(ParagraphOf(u"before").IsInCell());
  EXPECT_FALSE(ParagraphOf(u"after").IsInCell());
}

TEST_F(HtmlTableTagsTest, WithoutTablesCellsBecomeParagraphs) {
  // Has to be set before the import, which then writes the cells' texts without building a table.
  Model.GetDocumentCapabilities()->SetTables(TdxDocumentCapability::Disabled);
  Import("<table><tr><td>a</td><td>b</td></tr></table>");
  EXPECT_EQ(TableCount(), 0);
  EXPECT_NE(Text().find(u"a"), std::u16string::npos);
  EXPECT_NE(Text().find(u"b"), std::u16string::npos);
}

}  // namespace
