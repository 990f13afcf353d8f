// Tables built here, written by our DOCX writer and read back by our DOCX reader, come
// back equal: both models are compared through one description of their tables.
#include "formats/docx/DocxTestSupport.h"

#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "foundation/zaDiveDizu.Options.Import.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.TableFormatting.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace velmo::test {
namespace {

using TStyle = TdxBorderLineStyle;
using TSide = TdxTableBorderSide;

// Takes the cell's index among the cells of its row, not a grid column, and follows the pointers
// without a check, so both the row and the cell must exist. The result refers into the table
// itself, which is how the cases change properties in place.
TdxTableCell& CellOf(TdxTable& ATable, int32_t ARow, int32_t ACell) {
  return *ATable.Rows().GetItem(ARow)->Cells().GetItem(ACell);
}

// Works out the position from the paragraphs as they are at the time of the call. A position kept
// from before an insertion in front of the cell would be stale, so ask again after each change.
int32_t CellStart(TdxPieceTable& AStory, const TdxTableCell& ACell) {
  return AStory.Paragraphs()->GetItemBase(ACell.StartParagraphIndex())->GetLogPosition();
}

// ---- describing the tables of a story ----

std::string Text(int64_t AValue) { return std::to_string(AValue); }
// Enumerations go into the description as their numbers, so no table of names is needed. The
// constraint keeps this template away from plain integers and colours, which convert to int64_t
// and take the overload above.
template <typename T>
std::string Text(T AValue) requires std::is_enum_v<T> {
  return std::to_string(static_cast<int64_t>(AValue));
}

// The unit stands beside the number because the same number in another unit is another width.
std::string WidthText(const TdxWidthUnit& AWidth) { return Text(AWidth.GetType()) + ":" + Text(AWidth.GetValue()); }

// Style, width, colour and offset are all that is compared of a border. A case that sets anything
// else about one needs it added here first.
std::string BorderText(const TdxBorderBase& ABorder) {
  return Text(ABorder.GetStyle()) + "/" + Text(ABorder.GetWidth()) + "/" + Text(ABorder.GetColor()) + "/" +
         Text(ABorder.GetOffset());
}

// Only sides marked as used are listed. A side unused in both models is left out whatever values
// it holds, while one used in a single model shows up as a difference. A used side of style None
// is still listed, which the case of cell borders of none relies on.
std::string BordersText(const TdxBordersBase& ABorders, std::initializer_list<TSide> ASides) {
  std::string result;
  for (const TSide side : ASides)
    if (ABorders.GetUse(side)) result += " b" + Text(side) + "=" + BorderText(ABorders.Border(side));
  return result;
}

// Margins have no such filter: all four are printed, so the ones a case leaves alone must come
// back with the same type and value too.
std::string MarginsText(const TdxCellMargins& AMargins) {
  return " mar=" + WidthText(AMargins.Top()) + "," + WidthText(AMargins.Left()) + "," + WidthText(AMargins.Bottom()) +
         "," + WidthText(AMargins.Right());
}

// The distance below the table and the vertical alignment are not part of this text, so a case
// that sets them has to extend it.
std::string FloatingText(const TdxTableFloatingPosition& APosition) {
  return " float=" + Text(APosition.GetTextWrapping()) + "," + Text(APosition.GetHorizontalAnchor()) + "," +
         Text(APosition.GetVerticalAnchor()) + "," + Text(APosition.GetTableHorizontalPosition()) + "," +
         Text(APosition.GetTableVerticalPosition()) + "," + Text(APosition.GetLeftFromText()) + "," +
         Text(APosition.GetTopFromText()) + "," + Text(APosition.GetHorizontalAlign());
}

// The paragraph range fixes where the cell lies in the story, so a paragraph lost or added while
// writing or reading shifts the ranges after it. The text inside the cell is not compared.
// Diagonals are asked of cells, inside sides of tables.
std::string CellText(const TdxTableCell& ACell) {
  const TdxTableCellProperties& properties = ACell.Properties();
  return "\n    cell " + Text(ACell.StartParagraphIndex()) + "-" + Text(ACell.EndParagraphIndex()) +
         " span=" + Text(ACell.GetColumnSpan()) + " merge=" + Text(ACell.GetVerticalMerging()) +
         " w=" + WidthText(properties.PreferredWidth()) + " back=" + Text(properties.GetBackgroundColor()) +
         MarginsText(properties.CellMargins()) +
         BordersText(properties.Borders(), {TSide::Top, TSide::Left, TSide::Bottom, TSide::Right,
                                            TSide::TopLeftDiagonal, TSide::TopRightDiagonal});
}

// The parent cell is named by its table's index and its first paragraph, since pointers of two
// models can never be equal. A table that lies in no cell has a null parent and prints "none".
std::string TableText(const TdxTableCollection& ATables, const TdxTable& ATable) {
  const TdxTableProperties& properties = ATable.Properties();
  const TdxTableCell* parent = ATable.ParentCell();
  std::string result = "\ntable parent=" + (parent ? Text(ATables.IndexOf(parent->GetTable())) + "/" +
                                                         Text(parent->StartParagraphIndex())
                                                   : std::string("none")) +
                       " w=" + WidthText(properties.PreferredWidth()) + " ind=" + WidthText(properties.TableIndent()) +
                       " layout=" + Text(properties.GetTableLayout()) +
                       " look=" + Text(static_cast<int64_t>(properties.GetTableLook().ToBits())) +
                       MarginsText(properties.CellMargins()) + FloatingText(properties.FloatingPosition()) +
                       BordersText(properties.Borders(), {TSide::Top, TSide::Left, TSide::Bottom, TSide::Right,
                                                          TSide::InsideHorizontal, TSide::InsideVertical});
  ATable.Rows().ForEach([&](TdxTableRow& ARow) {
    // Height is the only row property described.
    result += "\n  row h=" + Text(ARow.Properties().Height().GetType()) + ":" + Text(ARow.Properties().Height().GetValue());
    ARow.Cells().ForEach([&](TdxTableCell& ACell) { result += CellText(ACell); });
  });
  return result;
}

// Tables are joined in the order of the collection, so a nested table that came back in another
// place would also count as a difference.
std::string Describe(TdxDocumentModel& AModel) {
  const TdxTableCollection& tables = AModel.GetPieceTable()->GetTables();
  std::string result;
  tables.ForEach([&](TdxTable& ATable) { result += TableText(tables, ATable); });
  return result;
}

void Read(TdxDocumentModel& AModel, const std::vector<uint8_t>& AFile) {
  TdxOpenXmlImporter importer(&AModel, TzaDiveDizuNotificationOptions::Create<TdxOpenXmlDocumentImporterOptions>());
  TdxMemoryStream stream(AFile);
  importer.Import(&stream);
}

// ---- the cases ----

struct TTableCase {
  // Shown through PrintTo when a case fails. The names hold spaces and are not part of the test
  // names, which end in the index of the case.
  const char* Name;
  std::function<void(TdxDocumentModel&, TdxTable&)> Build;
};

// Without this overload GoogleTest would print a failing case as the raw bytes of the struct.
void PrintTo(const TTableCase& ACase, std::ostream* AStream) { *AStream << ACase.Name; }

class DocxTableRoundTrip : public ::testing::TestWithParam<TTableCase> {};

TEST_P(DocxTableRoundTrip, ComesBackEqual) {
  TdxDocumentModel source;
  TdxPieceTable& story = *source.GetPieceTable();
  TdxTable& table = *story.InsertTable(0, 2, 3, 1440);
  // Filled from the last cell to the first, so that no insertion moves the start of a cell still
  // to be filled.
  for (int32_t r = 1; r >= 0; --r)
    for (int32_t c = 2; c >= 0; --c) story.InsertText(CellStart(story, CellOf(table, r, c)), u"cell");
  // The case changes a table of two rows and three columns whose cells already hold text.
  GetParam().Build(source, table);
  const std::vector<uint8_t> file = SaveDocx(source);
  const TDocxPackage package(file);
  const std::vector<std::string> problems = CheckDocxPackage(package);
  // The message is evaluated only when the check fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(problems.empty()) << problems.front();
  TdxDocumentModel read;
  Read(read, file);
  // Stops here on a lost or extra table, which a count tells more plainly than two long
  // descriptions.
  ASSERT_EQ(read.GetPieceTable()->GetTables().GetCount(), story.GetTables().GetCount());
  EXPECT_EQ(Describe(read), Describe(source)) << BodyOf(package);
}

// A new case needs a name and a change to the table, but it proves something only if the functions
// above print the property it sets.
const TTableCase Cases[] = {
    {"plain", [](TdxDocumentModel&, TdxTable&) {}},
    {"widths",
     [](TdxDocumentModel&, TdxTable& ATable) {
       ATable.Properties().PreferredWidth().SetType(TdxWidthUnitType::FiftiethsOfPercent);
       // Fiftieths of a percent: 4000 / 50 is 80 percent.
       ATable.Properties().PreferredWidth().SetValue(4000);
       ATable.Properties().TableIndent().SetType(TdxWidthUnitType::ModelUnits);
       // An indent may be negative and has to keep its sign.
       ATable.Properties().TableIndent().SetValue(-108);
       CellOf(ATable, 0, 1).Properties().PreferredWidth().SetValue(2000);
       ATable.Rows().GetItem(1)->Properties().Height().SetType(TdxHeightUnitType::Exact);
       ATable.Rows().GetItem(1)->Properties().Height().SetValue(500);
     }},
    {"merges",
     [](TdxDocumentModel& AModel, TdxTable& ATable) {
       // The vertical merge comes first, while row 0 still has its three cells and index 2 is sure
       // to name the last one.
       AModel.GetPieceTable()->MergeTableCellsVertically(CellOf(ATable, 0, 2), 2);
       AModel.GetPieceTable()->MergeTableCellsHorizontally(CellOf(ATable, 0, 0), 2);
     }},
    {"borders",
     [](TdxDocumentModel&, TdxTable& ATable) {
       TdxBorderBase& bottom = CellOf(ATable, 1, 0).Properties().Borders().GetBottomBorder();
       bottom.SetStyle(TStyle::Double);
       bottom.SetWidth(30);
       // Alpha stands in the highest byte, so this is opaque blue.
       bottom.SetColor(0xFF0000FF);
       CellOf(ATable, 0, 0).Properties().Borders().GetTopRightDiagonalBorder().SetStyle(TStyle::Single);
       TdxBorderBase& inside = ATable.Properties().Borders().GetInsideVerticalBorder();
       inside.SetStyle(TStyle::Dotted);
       inside.SetWidth(10);
     }},
    // A cell's side of no border (and so of no colour) takes away the side its table has.
    {"cell borders of none",
     [](TdxDocumentModel&, TdxTable& ATable) {
       ATable.Properties().Borders().GetTopBorder().SetStyle(TStyle::Single);
       ATable.Properties().Borders().GetInsideVerticalBorder().SetStyle(TStyle::Single);
       TdxTableCellBorders& cell = CellOf(ATable, 0, 1).Properties().Borders();
       // Cell 1 of row 0 touches both table sides set above: its top lies on the table's top side
       // and its left on the inside vertical one.
       for (TdxBorderBase* side : {&cell.GetTopBorder(), &cell.GetLeftBorder()}) {
         side->SetStyle(TStyle::None);
         side->SetColor(TdxAlphaColors::Empty);
       }
     }},
    {"shading",
     [](TdxDocumentModel&, TdxTable& ATable) { CellOf(ATable, 1, 1).Properties().SetBackgroundColor(0xFFFF0000); }},
    {"margins",
     [](TdxDocumentModel&, TdxTable& ATable) {
       TdxCellMargins& table = ATable.Properties().CellMargins();
       table.Left().SetType(TdxWidthUnitType::ModelUnits);
       table.Left().SetValue(150);
       TdxCellMargins& cell = CellOf(ATable, 0, 1).Properties().CellMargins();
       cell.Top().SetType(TdxWidthUnitType::ModelUnits);
       cell.Top().SetValue(40);
     }},
    {"nested",
     [](TdxDocumentModel& AModel, TdxTable& ATable) {
       TdxPieceTable& story = *AModel.GetPieceTable();
       TdxTable& inner = *story.InsertTable(CellStart(story, CellOf(ATable, 1, 1)), 1, 2, 600);
       // The position is asked for after the inner table exists. Its first cell stays empty, so an
       // empty nested cell makes the trip as well.
       story.InsertText(CellStart(story, CellOf(inner, 0, 1)), u"in");
     }},
    {"floating",
     [](TdxDocumentModel&, TdxTable& ATable) {
       TdxTableFloatingPosition& position = ATable.Properties().FloatingPosition();
       position.InnerSetTextWrapping(TdxTextWrapping::Around);
       position.InnerSetHorizontalAnchor(TdxHorizontalAnchorTypes::Page);
       position.InnerSetVerticalAnchor(TdxVerticalAnchorTypes::Paragraph);
       position.InnerSetTableHorizontalPosition(1500);
       position.InnerSetTableVerticalPosition(300);
       position.InnerSetLeftFromText(180);
     }},
    {"fixed layout and look",
     [](TdxDocumentModel&, TdxTable& ATable) {
       using L = TzaDiveDizuTableLookType;
       ATable.Properties().InnerSetTableLayout(TzaDiveDizuTableLayoutType::Fixed);
       ATable.Properties().SetTableLook({L::ApplyFirstRow, L::ApplyLastColumn});
     }},
};

INSTANTIATE_TEST_SUITE_P(Tables, DocxTableRoundTrip, ::testing::ValuesIn(Cases));

}  // namespace
}  // namespace velmo::test
