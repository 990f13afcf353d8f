// Tables written by our RTF writer and read back by our reader.
#include "formats/rtf/zaDiveDizu.Export.Rtf.Exporter.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "RtfStrictChecker.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using TStyle = TdxBorderLineStyle;

// ACell counts the cells the row really has, not grid columns. After a horizontal merge of two
// cells, the cell in the third column has index 1.
TdxTableCell& CellOf(TdxTable& ATable, int32_t ARow, int32_t ACell) {
  return *ATable.Rows().GetItem(ARow)->Cells().GetItem(ACell);
}

// InsertText and InsertTable take text positions, while a cell knows paragraph indexes. Ask again
// after each insertion, since text put in earlier moves what lies behind it.
int32_t CellStart(TdxPieceTable& AStory, const TdxTableCell& ACell) {
  return AStory.Paragraphs()->GetItemBase(ACell.StartParagraphIndex())->GetLogPosition();
}

// Two rows of three cells, each cell holding its row and column ("r0c1").
TdxTable& MakeTable(TdxDocumentModel& AModel) {
  // The arguments are the position, two rows, three columns and the cell width 1440, which the
  // plain case checks after reading.
  TdxPieceTable& story = *AModel.GetPieceTable();
  TdxTable& table = *story.InsertTable(0, 2, 3, 1440);
  // The last cell is filled first, so new text does not move a cell that is still to be filled.
  for (int32_t r = 1; r >= 0; --r)
    for (int32_t c = 2; c >= 0; --c)
      story.InsertText(CellStart(story, CellOf(table, r, c)),
                       u"r" + std::u16string(1, u'0' + r) + u"c" + std::u16string(1, u'0' + c));
  return table;
}

// Reads the first paragraph of the cell only and leaves out its last run, which is the paragraph
// mark.
std::u16string CellText(TdxDocumentModel& AModel, const TdxTableCell& ACell) {
  TdxPieceTable& story = *AModel.GetPieceTable();
  const TdxParagraphBase& paragraph = *story.Paragraphs()->GetItemBase(ACell.StartParagraphIndex());
  std::u16string text;
  for (int32_t run = paragraph.GetFirstRunIndex(); run < paragraph.GetLastRunIndex(); ++run)
    text += story.GetRunText(run);
  return text;
}

// Build changes the source model before it is written. Check gets the model that was read back and
// its first table, so nothing it looks at comes from the source.
struct TTableCase {
  const char* Name;
  std::function<void(TdxDocumentModel&, TdxTable&)> Build;
  std::function<void(TdxDocumentModel&, TdxTable&)> Check;
};

TEST(RtfTableRoundTrip, TablesComeBackEqual) {
  const TTableCase cases[] = {
      {"plain", nullptr,
       [](TdxDocumentModel& AModel, TdxTable& ATable) {
         // A failed ASSERT in a lambda leaves just that lambda, so the remaining cases still run.
         ASSERT_EQ(ATable.Rows().Count(), 2);
         ASSERT_EQ(ATable.GetFirstRow()->Cells().Count(), 3);
         EXPECT_EQ(CellText(AModel, CellOf(ATable, 1, 2)), u"r1c2");
         EXPECT_EQ(CellOf(ATable, 0, 1).GetPreferredWidth().GetValue(), 1440);
       }},
      {"merged",
       [](TdxDocumentModel& AModel, TdxTable& ATable) {
         // The vertical merge comes first, while the third column has index 2 in both rows. After
         // the horizontal merge its index in the first row would be 1.
         AModel.GetPieceTable()->MergeTableCellsVertically(CellOf(ATable, 0, 2), 2);
         AModel.GetPieceTable()->MergeTableCellsHorizontally(CellOf(ATable, 0, 0), 2);
       },
       [](TdxDocumentModel& AModel, TdxTable& ATable) {
         ASSERT_EQ(ATable.GetFirstRow()->Cells().Count(), 2);
         EXPECT_EQ(CellOf(ATable, 0, 0).GetColumnSpan(), 2);
         // Compares only the first four characters, because the merged cell may also hold text
         // from the cell it took in.
         EXPECT_EQ(CellText(AModel, CellOf(ATable, 0, 0)).substr(0, 4), u"r0c0");
         // The first row now has two cells, so the start of the vertical merge is at index 1. The
         // second row still has three, and the continuation stays at index 2.
         EXPECT_EQ(CellOf(ATable, 0, 1).GetVerticalMerging(), TdxMergingState::Restart);
         EXPECT_EQ(CellOf(ATable, 1, 2).GetVerticalMerging(), TdxMergingState::Continue);
       }},
      {"bordered and shaded",
       [](TdxDocumentModel&, TdxTable& ATable) {
         TdxTableCellProperties& cell = CellOf(ATable, 1, 0).Properties();
         cell.Borders().GetBottomBorder().SetStyle(TStyle::Double);
         cell.Borders().GetBottomBorder().SetWidth(30);
         // The colour has full alpha and is pure blue. The shading below is pure red, so mixed-up
         // channels or colour table entries would show.
         cell.Borders().GetBottomBorder().SetColor(0xFF0000FF);
         CellOf(ATable, 1, 1).Properties().SetBackgroundColor(0xFFFF0000);
         ATable.Properties().Borders().GetInsideVerticalBorder().SetStyle(TStyle::Dotted);
         ATable.Properties().Borders().GetInsideVerticalBorder().SetWidth(10);
       },
       [](TdxDocumentModel&, TdxTable& ATable) {
         const TdxBorderBase& bottom = CellOf(ATable, 1, 0).Properties().Borders().GetBottomBorder();
         EXPECT_EQ(bottom.GetStyle(), TStyle::Double);
         EXPECT_EQ(bottom.GetWidth(), 30);
         EXPECT_EQ(bottom.GetColor(), 0xFF0000FFu);
         EXPECT_EQ(CellOf(ATable, 1, 1).GetBackgroundColor(), 0xFFFF0000u);
         // This border was set on the table, not on a cell, and is read back as the border
         // actually in force.
         EXPECT_EQ(ATable.GetActualInsideVerticalBorder().GetStyle(), TStyle::Dotted);
         EXPECT_EQ(ATable.GetActualInsideVerticalBorder().GetWidth(), 10);
       }},
      {"floating",
       [](TdxDocumentModel&, TdxTable& ATable) {
         TdxTableFloatingPosition& position = ATable.Properties().FloatingPosition();
         position.InnerSetTextWrapping(TdxTextWrapping::Around);
         position.InnerSetHorizontalAnchor(TdxHorizontalAnchorTypes::Page);
         position.InnerSetVerticalAnchor(TdxVerticalAnchorTypes::Paragraph);
         // The three distances differ, so a value that lands in the wrong property fails the
         // check.
         position.InnerSetTableHorizontalPosition(1500);
         position.InnerSetTableVerticalPosition(300);
         position.InnerSetLeftFromText(180);
       },
       [](TdxDocumentModel&, TdxTable& ATable) {
         const TdxTableFloatingPosition& position = ATable.Properties().FloatingPosition();
         EXPECT_EQ(position.GetTextWrapping(), TdxTextWrapping::Around);
         EXPECT_EQ(position.GetHorizontalAnchor(), TdxHorizontalAnchorTypes::Page);
         EXPECT_EQ(position.GetVerticalAnchor(), TdxVerticalAnchorTypes::Paragraph);
         EXPECT_EQ(position.GetTableHorizontalPosition(), 1500);
         EXPECT_EQ(position.GetTableVerticalPosition(), 300);
         EXPECT_EQ(position.GetLeftFromText(), 180);
       }},
      // RTF aligns rows only: a table whose rows are all centred is a centred table again,
      // whose indent the layout leaves aside.
      {"centred",
       [](TdxDocumentModel&, TdxTable& ATable) {
         ATable.Properties().SetTableAlignment(TzaDiveDizuTableRowAlignment::Center);
         // The indent is set to show that it does not disturb the centring. It is not compared
         // afterwards.
         ATable.Properties().TableIndent().SetValue(789);
       },
       [](TdxDocumentModel&, TdxTable& ATable) {
         EXPECT_EQ(ATable.GetTableAlignment(), TzaDiveDizuTableRowAlignment::Center);
       }},
      {"nested",
       [](TdxDocumentModel& AModel, TdxTable& ATable) {
         TdxPieceTable& story = *AModel.GetPieceTable();
         // The inner table goes in at the start of the cell, in front of the text already there.
         TdxTable& inner = *story.InsertTable(CellStart(story, CellOf(ATable, 1, 1)), 1, 2, 600);
         story.InsertText(CellStart(story, CellOf(inner, 0, 1)), u"in");
       },
       [](TdxDocumentModel& AModel, TdxTable& ATable) {
         const TdxTableCollection& tables = AModel.GetPieceTable()->GetTables();
         ASSERT_EQ(tables.GetCount(), 2);
         // The outer table comes first in the collection, which is why the loop can hand table 0
         // to each check.
         TdxTable& inner = *tables.GetTable(1);
         EXPECT_EQ(inner.ParentCell(), &CellOf(ATable, 1, 1));
         ASSERT_EQ(inner.GetFirstRow()->Cells().Count(), 2);
         EXPECT_EQ(CellText(AModel, CellOf(inner, 0, 1)), u"in");
         // The cell behind the nested table must keep its text, which shows that the outer row
         // went on correctly after the inner one ended.
         EXPECT_EQ(CellText(AModel, CellOf(ATable, 1, 2)), u"r1c2");
       }},
  };
  for (const TTableCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TdxDocumentModel source;
    TdxTable& table = MakeTable(source);
    if (c.Build) c.Build(source, table);
    const std::u16string written = TdxRtfExporter(&source, nullptr).Export();
    // Cuts each 16-bit unit to one byte. This loses nothing as long as the writer keeps to 7-bit
    // RTF and escapes other characters.
    const std::string rtf(written.begin(), written.end());
    // An empty result means no complaint. EXPECT lets the case go on, so a strictness error does
    // not hide what the reader makes of the same text.
    EXPECT_EQ(velmo::test::CheckStrictRtf(rtf), "");
    TdxMemoryStream stream(std::vector<uint8_t>(rtf.begin(), rtf.end()));
    TdxDocumentModel target;
    TdxRtfImporter(&target, nullptr).Import(&stream);
    // Guards GetTable(0) and prints the RTF on failure. Unlike an ASSERT in a check, this one
    // stands in the test body and ends the whole test.
    ASSERT_GE(target.GetPieceTable()->GetTables().GetCount(), 1) << rtf;
    c.Check(target, *target.GetPieceTable()->GetTables().GetTable(0));
  }
}

}  // namespace
