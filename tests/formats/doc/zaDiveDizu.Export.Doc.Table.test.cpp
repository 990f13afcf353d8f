/*
 * Checks the bytes that tables, rows and cells of a document turn into as DOC property modifiers.
 * The fixture converts paragraph marks into a table, the tests set properties on it and run the
 * writers for a table, row or cell, and the result is either compared as raw bytes or parsed into
 * commands and filtered by type. Opcodes and numbers in the byte patterns stand low byte first.
 * One test also replays table and row modifiers together through the reader and compares the
 * properties that come back.
 */
#include "formats/doc/zaDiveDizu.Export.Doc.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"
#include "DocCommandTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using velmo::test::TBytes;

namespace {

using W = TdxWidthUnitType;

class DocTableFormattingModifiers : public velmo::test::TDocCommandTest {
protected:
  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  // One paragraph mark is inserted per cell, so a table of 1 row and 3 cells starts from three.
  // The text goes in at position 0, ahead of whatever the story holds, including tables made
  // earlier in the same test.
  TdxTable& MakeTable(int32_t ARows, int32_t ACells) {
    Story().InsertPlainText(0, std::u16string(static_cast<size_t>(ARows * ACells), u'\r'));
    return *Story().ConvertParagraphsToTable(0, ARows, ACells);
  }
  static TdxTableRow& Row(const TdxTable& ATable, int32_t AIndex = 0) { return *ATable.Rows().GetItem(AIndex); }
  static void SetWidth(TdxWidthUnit& AWidth, W AType, int32_t AValue) {
    AWidth.SetType(AType);
    AWidth.SetValue(AValue);
  }
  static TdxTableGrid Grid(std::initializer_list<int32_t> AWidths) {
    TdxTableGrid grid;
    for (int32_t width : AWidths) grid.Columns().push_back({width});
    return grid;
  }
  // The grid is passed in rather than computed, so a test can choose column widths that the table
  // itself does not have. ADepth is 1 for a table directly in the story and 2 for one nested in
  // it.
  TBytes RowModifiers(const TdxTableRow& ARow, const TdxTableGrid& AGrid, int32_t ADepth = 1) {
    TdxDocBinaryWriter writer;
    TdxDocTableRowActions(writer, AGrid, ARow).CreateTableRowPropertyModifiers(ADepth, -1);
    return writer.Bytes();
  }
  TBytes TableModifiers(const TdxTableRow& ARow) {
    TdxDocBinaryWriter writer;
    TdxDocTableActions(writer, ARow).CreateTablePropertyModifiers();
    return writer.Bytes();
  }
  TdxDocCommands Commands(const TBytes& ABytes) { return TdxDocCommandHelper::CreateDocCommands(ABytes, Factory); }
  // The opcode decides the type, which is what makes the static_cast valid. The pointers are
  // borrowed from ACommands, so the parsed list has to be kept in a variable while they are used.
  template <class TCommand>
  std::vector<const TCommand*> All(const TdxDocCommands& ACommands) {
    std::vector<const TCommand*> result;
    for (const auto& command : ACommands)
      if (command->GetOpcode() == TCommand::Opcode) result.push_back(static_cast<const TCommand*>(command.get()));
    return result;
  }
  // Looks for the bytes at any offset, without regard to where a modifier begins, so a pattern
  // should include the opcode and, where the value matters, its operand.
  static bool Contains(const TBytes& ABytes, const TBytes& APart) {
    return std::search(ABytes.begin(), ABytes.end(), APart.begin(), APart.end()) != ABytes.end();
  }
};

TEST_F(DocTableFormattingModifiers, ContentWidthsAreThePreferredWidthOr168TwipsAColumn) {
  TdxTable& table = MakeTable(1, 2);
  TdxTableCell& sized = *Row(table).Cells().GetItem(0);
  TdxTableCell& unsized = *Row(table).Cells().GetItem(1);
  SetWidth(sized.Properties().PreferredWidth(), W::ModelUnits, 2000);
  // 2500 fiftieths are 50 percent, but a percentage does not count as a content width: the cell
  // gets the 168 of a column without a width, not half of 7200. With a span of 3 that becomes 3 *
  // 168 = 504.
  SetWidth(unsized.Properties().PreferredWidth(), W::FiftiethsOfPercent, 2500);
  const TdxDocumentModelTwipsToLayoutTwipsConverter twips;
  TdxDocTableWidthsCalculator widths(twips);
  EXPECT_EQ(widths.GetPercentBaseWidth(), 7200);
  EXPECT_EQ(widths.CalculateCellContentWidthsCore(sized, 7200, false), (TdxWidthsContentInfo{2000, 2000}));
  EXPECT_EQ(widths.CalculateCellContentWidthsCore(unsized, 7200, false), (TdxWidthsContentInfo{168, 168}));
  unsized.Properties().SetColumnSpan(3);
  EXPECT_EQ(widths.CalculateCellContentWidthsCore(unsized, 7200, false), (TdxWidthsContentInfo{504, 504}));
}

TEST_F(DocTableFormattingModifiers, CellDefinitionsFollowTheGridAndStopAt31680) {
  TdxTable& table = MakeTable(1, 2);
  const auto commands = Commands(RowModifiers(Row(table), Grid({1000, 20000, 20000})));
  const auto definitions = All<TdxDocCommandTableDefinition>(commands);
  ASSERT_EQ(definitions.size(), 1u);
  EXPECT_EQ(definitions[0]->FOperand.FColumnsCount, 2);
  // The edges add up from 0: 1000, then 1000 + 20000 = 21000. The row has two cells, so the grid's
  // third column is not used.
  EXPECT_EQ(definitions[0]->FOperand.FPositions, (std::vector<int16_t>{0, 1000, 21000}));
  EXPECT_TRUE(All<TdxDocCommandInsertTableCell>(commands).empty());
  Row(table).Cells().GetItem(0)->Properties().SetColumnSpan(2);
  const auto wideCommands = Commands(RowModifiers(Row(table), Grid({1000, 31000, 500})));
  const auto wide = All<TdxDocCommandTableDefinition>(wideCommands);
  ASSERT_EQ(wide.size(), 1u);
  // The first cell spans two columns, 1000 + 31000 = 32000, and is cut to 31680. The limit applies
  // to the cell's width and not to the running position, so the next edge is 31680 + 500 = 32180,
  // still within int16_t.
  EXPECT_EQ(wide[0]->FOperand.FPositions, (std::vector<int16_t>{0, 31680, 32180}));

  // The grid of a table without widths: 168 twips a column of content, with the
  // document's default cell margins of 108 twips each side.
  const TdxTableGrid grid = TdxDocTableWidthsCalculator::CalculateTableGrid(MakeTable(1, 3));
  ASSERT_EQ(grid.Columns().size(), 3u);
  for (const auto& column : grid.Columns()) EXPECT_EQ(column.FWidth, 168 + 2 * 108);
}

TEST_F(DocTableFormattingModifiers, ShadingGroupsOf22Cells) {
  struct TCase {
    int32_t Cells;
    std::vector<size_t> Entries;
  };
  // When one of the first two groups is full, the next is written even if it is empty, so 22 cells
  // give 22 and 0, and 44 give 22, 22 and 0. The third group ends at 20 entries, so 70 cells yield
  // 64 in all.
  const TCase cases[] = {{21, {21}}, {22, {22, 0}}, {23, {22, 1}}, {44, {22, 22, 0}}, {70, {22, 22, 20}}};
  for (const TCase& c : cases) {
    Story().GetDocumentModel()->History()->Clear();
    TdxTable& table = MakeTable(1, c.Cells);
    // Colouring the second cell rather than the first shows that entries keep their cell's place:
    // entry 0 is 0 and entry 1 has the colour.
    Row(table).Cells().GetItem(1)->Properties().SetBackgroundColor(0xFF112233);
    const auto commands = Commands(RowModifiers(Row(table), TdxDocTableWidthsCalculator::CalculateTableGrid(table)));
    std::vector<size_t> entries;
    const auto first = All<TdxDocCommandDefineTableShadings>(commands);
    for (const auto* group : first) entries.push_back(group->FColors.size());
    for (const auto* group : All<TdxDocCommandDefineTableShadings2nd>(commands)) entries.push_back(group->FColors.size());
    for (const auto* group : All<TdxDocCommandDefineTableShadings3rd>(commands)) entries.push_back(group->FColors.size());
    EXPECT_EQ(entries, c.Entries) << c.Cells;
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]->FColors[0], 0u);
    EXPECT_EQ(first[0]->FColors[1], 0xFF112233u);
    // The Word 2000 row lists, which other programs read, carry the same colours.
    std::vector<std::vector<TdxAlphaColor>> cellLists, rowLists;
    for (const auto* group : first) cellLists.push_back(group->FColors);
    for (const auto* group : All<TdxDocCommandDefineTableShadings2nd>(commands)) cellLists.push_back(group->FColors);
    for (const auto* group : All<TdxDocCommandDefineTableShadings3rd>(commands)) cellLists.push_back(group->FColors);
    for (const auto* group : All<TdxDocCommandTableShading>(commands)) rowLists.push_back(group->FColors);
    for (const auto* group : All<TdxDocCommandTableShading2>(commands)) rowLists.push_back(group->FColors);
    for (const auto* group : All<TdxDocCommandTableShading3>(commands)) rowLists.push_back(group->FColors);
    EXPECT_EQ(rowLists, cellLists) << c.Cells;
  }
}

TEST_F(DocTableFormattingModifiers, CellsPastThe63rdGetNoPerCellModifiersAndNoIndexWraps) {
  TdxTable& table = MakeTable(1, 300);
  for (int32_t i = 0; i < 300; ++i) {
    TdxTableCell& cell = *Row(table).Cells().GetItem(i);
    cell.Properties().SetVerticalAlignment(TdxVerticalAlignment::Center);
    cell.Properties().SetHideCellMark(true);
  }
  TdxTableGrid grid;
  grid.Columns().assign(300, TdxTableGridColumn{100});
  const auto commands = Commands(RowModifiers(Row(table), grid));
  const auto definitions = All<TdxDocCommandTableDefinition>(commands);
  ASSERT_EQ(definitions.size(), 1u);
  EXPECT_EQ(definitions[0]->FOperand.FColumnsCount, 63);
  ASSERT_EQ(definitions[0]->FOperand.FPositions.size(), 64u);
  // The 63 columns of 100 have 64 edges, the last at 6300, although the model's row and grid go on
  // to 300.
  EXPECT_EQ(definitions[0]->FOperand.FPositions.back(), 6300);
  const auto widths = All<TdxDocCommandPreferredTableCellWidth>(commands);
  ASSERT_EQ(widths.size(), 63u);
  // Cells 0 to 62 are written, so index 0 turns up once. Were later cells written with an index
  // cut to one byte, cell 256 would come back as 0 and be counted too.
  EXPECT_EQ(std::ranges::count_if(widths, [](const auto* AWidth) { return AWidth->FOperand->FStartIndex == 0; }), 1);
  EXPECT_EQ(All<TdxDocCommandCellRangeVerticalAlignment>(commands).size(), 63u);
  EXPECT_EQ(All<TdxDocCommandHideCellMark>(commands).back()->FOperand->FEndIndex, 62);
  // The text of the later cells stays in the table.
  EXPECT_EQ(Row(table).Cells().Count(), 300);
}

TEST_F(DocTableFormattingModifiers, NestedTablesMarkTheirDepth) {
  TdxTable& outer = MakeTable(1, 1);
  // The new mark lands inside the outer cell, so converting that one paragraph makes a table
  // nested in it. The assertion on the parent cell confirms this before the depths are compared.
  Story().InsertPlainText(0, u"\r");
  TdxTable& inner = *Story().ConvertParagraphsToTable(0, 1, 1);
  ASSERT_EQ(inner.ParentCell(), outer.GetFirstRow()->GetFirstCell());
  const TdxTableCell& cell = *inner.GetFirstRow()->GetFirstCell();

  TdxDocBinaryWriter last;
  TdxDocTableCellActions(last, cell).CreateTableCellPropertyModifiers(2, true);
  // The depth passed in follows 49 66 as four bytes. At depth 2 the flag for the last cell adds 4B
  // 24 1; at depth 1 the same flag adds nothing, as the outer cell below shows.
  EXPECT_EQ(last.Bytes(), (TBytes{0x16, 0x24, 1, 0x49, 0x66, 2, 0, 0, 0, 0x4B, 0x24, 1}));
  TdxDocBinaryWriter middle;
  TdxDocTableCellActions(middle, cell).CreateTableCellPropertyModifiers(2, false);
  EXPECT_EQ(middle.Bytes(), (TBytes{0x16, 0x24, 1, 0x49, 0x66, 2, 0, 0, 0}));
  TdxDocBinaryWriter outerCell;
  TdxDocTableCellActions(outerCell, *outer.GetFirstRow()->GetFirstCell()).CreateTableCellPropertyModifiers(1, true);
  EXPECT_EQ(outerCell.Bytes(), (TBytes{0x16, 0x24, 1, 0x49, 0x66, 1, 0, 0, 0}));

  // Just the start of the row's modifiers is compared, since what follows depends on the grid and
  // the row's properties. A nested row carries 4B 24 and 4C 24 where an outer one carries 17 24.
  const TBytes innerRow = RowModifiers(Row(inner), Grid({1000}), 2);
  EXPECT_EQ(TBytes(innerRow.begin(), innerRow.begin() + 15),
            (TBytes{0x16, 0x24, 1, 0x4B, 0x24, 1, 0x4C, 0x24, 1, 0x49, 0x66, 2, 0, 0, 0}));
  const TBytes outerRow = RowModifiers(Row(outer), Grid({1000}), 1);
  EXPECT_EQ(TBytes(outerRow.begin(), outerRow.begin() + 12),
            (TBytes{0x16, 0x24, 1, 0x17, 0x24, 1, 0x49, 0x66, 1, 0, 0, 0}));
}

TEST_F(DocTableFormattingModifiers, GapAndLeftEdge) {
  TdxTable& table = MakeTable(1, 1);
  SetWidth(table.Properties().CellMargins().Left(), W::ModelUnits, 108);
  SetWidth(table.Properties().CellMargins().Right(), W::ModelUnits, 109);
  const TBytes margins = RowModifiers(Row(table), Grid({1000}));
  // 108 + 109 = 217, and the gap expected is its whole-number half, 108.
  EXPECT_TRUE(Contains(margins, {0x02, 0x96, 108, 0}));
  EXPECT_FALSE(Contains(margins, {0x01, 0x96}));

  SetWidth(table.Properties().TableIndent(), W::ModelUnits, 500);
  SetWidth(table.Properties().CellSpacing(), W::ModelUnits, 20);
  // The cell spacing of 20 comes off the indent: 500 - 20 = 480, or 0x01E0. An indent in percent
  // counts as 0 in the next check, which leaves -20, or 0xFFEC.
  EXPECT_TRUE(Contains(RowModifiers(Row(table), Grid({1000})), {0x01, 0x96, 0xE0, 0x01}));  // 500 - 20
  SetWidth(table.Properties().TableIndent(), W::FiftiethsOfPercent, 500);
  EXPECT_TRUE(Contains(RowModifiers(Row(table), Grid({1000})), {0x01, 0x96, 0xEC, 0xFF}));  // -20
}

TEST_F(DocTableFormattingModifiers, FloatingTablesWithoutWrappingWriteNoFloatingModifiers) {
  TdxTable& table = MakeTable(1, 1);
  TdxTableProperties& properties = table.Properties();
  properties.FloatingPosition().InnerSetHorizontalAlign(TdxHorizontalAlignMode::Right);
  properties.FloatingPosition().InnerSetVerticalAlign(TdxVerticalAlignMode::Top);
  properties.FloatingPosition().InnerSetLeftFromText(180);
  properties.SetTableStyleRowBandSize(2);
  properties.FloatingPosition().InnerSetTextWrapping(TdxTextWrapping::Never);
  // Without this the absence of the modifiers would prove nothing: the position is set, and it is
  // the wrapping that keeps it out.
  ASSERT_TRUE(properties.GetUse(TdxTablePropertiesOptions::MaskUseFloatingPosition));
  const TBytes never = TableModifiers(Row(table));
  for (uint8_t low : {0x1F, 0x10, 0x1E, 0x11, 0x0E, 0x0F})
    EXPECT_FALSE(Contains(never, {low, 0x94})) << int(low);
  EXPECT_FALSE(Contains(never, {0x88, 0x34}));
  EXPECT_FALSE(Contains(never, {0x0D, 0x36}));

  properties.FloatingPosition().InnerSetTextWrapping(TdxTextWrapping::Around);
  const auto commands = Commands(TableModifiers(Row(table)));
  std::vector<uint16_t> opcodes;
  for (const auto& command : commands) opcodes.push_back(command->GetOpcode());
  const std::vector<uint16_t> floating{0x941F, 0x9410, 0x941E, 0x9411, 0x940E, 0x940F, 0x3488, 0x360D};
  EXPECT_TRUE(std::search(opcodes.begin(), opcodes.end(), floating.begin(), floating.end()) != opcodes.end());
  // An alignment is written in place of a position, as a negative number: Right as -8 and Top as
  // -4.
  EXPECT_EQ(All<TdxDocCommandTableHorizontalPosition>(commands)[0]->GetValue(), -8);
  EXPECT_EQ(All<TdxDocCommandTableVerticalPosition>(commands)[0]->GetValue(), -4);
  EXPECT_EQ(All<TdxDocCommandLeftFromText>(commands)[0]->GetValue(), 180);

  // Cells name the anchors unless the table is placed by absolute positions both ways.
  const TdxTableCell& cell = *Row(table).GetFirstCell();
  TdxDocBinaryWriter aligned;
  TdxDocTableCellActions(aligned, cell).CreateTableCellPropertyModifiers(1, true);
  EXPECT_TRUE(Contains(aligned.Bytes(), {0x0D, 0x36}));
  properties.FloatingPosition().InnerSetHorizontalAlign(TdxHorizontalAlignMode::None);
  properties.FloatingPosition().InnerSetVerticalAlign(TdxVerticalAlignMode::None);
  TdxDocBinaryWriter placed;
  TdxDocTableCellActions(placed, cell).CreateTableCellPropertyModifiers(1, true);
  // With both alignments off, the cell has the same three modifiers as a cell of a table that does
  // not float.
  EXPECT_EQ(placed.Bytes(), (TBytes{0x16, 0x24, 1, 0x49, 0x66, 1, 0, 0, 0}));
}

TEST_F(DocTableFormattingModifiers, TablePartsComeFromExceptionsOrTheStyle) {
  TdxTable& table = MakeTable(1, 1);
  TdxTableStyle style(&Model, u"Grid");
  style.TableProperties().SetTableAlignment(TzaDiveDizuTableRowAlignment::Right);
  style.TableProperties().InnerSetTableLayout(TzaDiveDizuTableLayoutType::Fixed);
  TdxDocBinaryWriter styleGroup;
  TdxDocTableActions(styleGroup, style).CreateTablePropertyModifiers();
  // A style's group is always autofit.
  EXPECT_EQ(styleGroup.Bytes(), (TBytes{0x15, 0x36, 1, 0x8A, 0x54, 2, 0}));

  SetWidth(table.Properties().CellSpacing(), W::ModelUnits, 30);
  table.Properties().SetTableAlignment(TzaDiveDizuTableRowAlignment::Center);
  EXPECT_TRUE(Contains(TableModifiers(Row(table)), {0x8A, 0x54, 1, 0}));
  // A row's exceptions come before the table's properties, which give what they
  // leave: the table's cell spacing among them.
  SetWidth(Row(table).TablePropertiesException().PreferredWidth(), W::ModelUnits, 3000);
  Row(table).TablePropertiesException().SetTableAlignment(TzaDiveDizuTableRowAlignment::Right);
  const TBytes exceptions = TableModifiers(Row(table));
  // 3000 is 0x0BB8; the 3 ahead of it goes with the unit ModelUnits.
  EXPECT_TRUE(Contains(exceptions, {0x14, 0xF6, 3, 0xB8, 0x0B}));
  EXPECT_TRUE(Contains(exceptions, {0x8A, 0x54, 2, 0}));
  // The row's Right replaces the table's Center. Writing both would leave the outcome to whichever
  // the reader applied last.
  EXPECT_FALSE(Contains(exceptions, {0x8A, 0x54, 1, 0}));
  EXPECT_TRUE(Contains(exceptions, {0x33, 0xD6}));
}

TEST_F(DocTableFormattingModifiers, TableAndRowModifiersReadBack) {
  TdxTable& table = MakeTable(2, 2);
  TdxTableProperties& properties = table.Properties();
  SetWidth(properties.PreferredWidth(), W::ModelUnits, 5000);
  SetWidth(properties.CellMargins().Top(), W::ModelUnits, 40);
  properties.SetTableAlignment(TzaDiveDizuTableRowAlignment::Center);
  properties.SetBackgroundColor(0xFF00FF00);
  properties.Borders().GetTopBorder().SetStyle(TdxBorderLineStyle::Single);
  properties.Borders().GetTopBorder().SetWidth(20);
  TdxTableRow& row = Row(table);
  row.Properties().Height().SetType(TdxHeightUnitType::Exact);
  row.Properties().Height().SetValue(400);
  TdxTableCell& cell = *row.Cells().GetItem(1);
  SetWidth(cell.Properties().PreferredWidth(), W::ModelUnits, 1500);
  cell.Properties().SetVerticalMerging(TdxMergingState::Restart);
  SetWidth(cell.Properties().CellMargins().Left(), W::ModelUnits, 90);

  TBytes bytes = TableModifiers(row);
  const TBytes rowBytes = RowModifiers(row, Grid({1200, 1500}));
  // The two parts are joined into one group, table first, so that a single traversal fills both
  // the table and the row information.
  bytes.insert(bytes.end(), rowBytes.begin(), rowBytes.end());
  const auto container = Traverse(bytes);
  const TdxTableProperties& read = *container->TableInfo().FTableProperties;
  EXPECT_EQ(read.PreferredWidth().GetType(), W::ModelUnits);
  EXPECT_EQ(read.PreferredWidth().GetValue(), 5000);
  EXPECT_EQ(read.CellMargins().Top().GetValue(), 40);
  EXPECT_EQ(read.GetTableAlignment(), TzaDiveDizuTableRowAlignment::Center);
  EXPECT_EQ(read.GetBackgroundColor(), 0xFF00FF00u);
  EXPECT_EQ(read.GetTableLayout(), TzaDiveDizuTableLayoutType::Autofit);
  EXPECT_EQ(read.Borders().GetTopBorder().GetStyle(), TdxBorderLineStyle::Single);
  EXPECT_EQ(container->TableInfo().FTableStyleIndex, -1);

  const TdxTableDefinitionOperand& definition = container->TableInfo().GetTableDefinition();
  EXPECT_EQ(definition.FColumnsCount, 2);
  EXPECT_EQ(definition.FPositions, (std::vector<int16_t>{0, 1200, 2700}));
  ASSERT_EQ(definition.FCells.size(), 2u);
  EXPECT_EQ(definition.FCells[1].FVerticalMerging, TdxMergingState::Restart);
  const TdxTableRowInfo& rowInfo = container->TableRowInfo();
  // Both cells get a width entry though just the second has a width set, whereas merging and
  // margins are written for the second cell alone.
  ASSERT_EQ(rowInfo.FPreferredCellWidths.size(), 2u);
  EXPECT_EQ(rowInfo.FPreferredCellWidths[1]->FWidthUnit.FValue, 1500);
  ASSERT_EQ(rowInfo.FVerticalMerging.size(), 1u);
  EXPECT_EQ(rowInfo.FVerticalMerging[0].FCellIndex, 1);
  EXPECT_EQ(rowInfo.FVerticalMerging[0].FMergingState, TdxMergingState::Restart);
  ASSERT_EQ(rowInfo.FCellMarginActions.size(), 1u);
  EXPECT_EQ(rowInfo.FCellMarginActions[0]->FStartIndex, 1);
  EXPECT_EQ(rowInfo.FTableRowProperties->Height().GetType(), TdxHeightUnitType::Exact);
  EXPECT_EQ(rowInfo.FTableRowProperties->Height().GetValue(), 400);
  EXPECT_TRUE(container->ParagraphInfo().FTableTrailer);

  // A height past the format's limit is written at the limit, not wrapped.
  row.Properties().Height().SetValue(40000);
  // An exact height is written as a negative number: 40000 is cut to 31680, and -31680 is 0x8440.
  // Negating 40000 in 16 bits would wrap to 25536, a positive number, and so would no longer read
  // as exact.
  EXPECT_TRUE(Contains(RowModifiers(row, Grid({1200, 1500})), {0x07, 0x94, 0x40, 0x84}));  // -31680
}

}  // namespace
