/*
 * Checks how table, row and cell modifiers of the DOC import fill the table properties, the row
 * record and the cell colours, and how some of them are written back. Table-wide values go
 * straight into the table properties, while operands about cell ranges are collected in the row
 * record as actions to be applied to cells later. Ranges come from the file as a start and a limit
 * one past the end, and are kept with an inclusive end index. Some shading lists also depend on
 * the file version set on the factory before the traversal.
 */
#include "formats/doc/zaDiveDizu.Import.Doc.DocCommand.Table.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"
#include "DocCommandTestSupport.h"

#include <gtest/gtest.h>

using velmo::test::TBytes;

namespace {

// Table and Row both go through Run, which replaces FContainer. A result is valid until the next
// call of any of the three, and FContainer can then be used to look at the other records of the
// same list.
class DocTableModifiers : public velmo::test::TDocCommandTest {
protected:
  TdxDocPropertyContainer& Run(const TBytes& AGrpprl) {
    FContainer = Traverse(AGrpprl);
    return *FContainer;
  }
  TdxTableProperties& Table(const TBytes& AGrpprl) { return *Run(AGrpprl).TableInfo().FTableProperties; }
  TdxTableRowInfo& Row(const TBytes& AGrpprl) { return Run(AGrpprl).TableRowInfo(); }

  std::unique_ptr<TdxDocPropertyContainer> FContainer;
};

TBytes Join(std::initializer_list<TBytes> AParts) {
  TBytes result;
  for (const auto& part : AParts) result.insert(result.end(), part.begin(), part.end());
  return result;
}

}  // namespace

TEST_F(DocTableModifiers, FloatingPositionsAndAlignments) {
  // Certain small negative positions are alignment codes and not distances: -8 means Right and
  // leaves the position at 0, while its neighbour -9 is a true position. Vertically, 0 is Inline
  // and -20 is Outside.
  const auto& right = Table({0x0E, 0x94, 0xF8, 0xFF}).FloatingPosition();  // -8
  EXPECT_EQ(right.GetHorizontalAlign(), TdxHorizontalAlignMode::Right);
  EXPECT_EQ(right.GetTableHorizontalPosition(), 0);
  EXPECT_EQ(right.GetTextWrapping(), TdxTextWrapping::Around);
  const auto& placed = Table({0x0E, 0x94, 0xF7, 0xFF}).FloatingPosition();  // -9
  EXPECT_EQ(placed.GetHorizontalAlign(), TdxHorizontalAlignMode::None);
  EXPECT_EQ(placed.GetTableHorizontalPosition(), Twips(-9));
  EXPECT_EQ(Table({0x0F, 0x94, 0, 0}).FloatingPosition().GetVerticalAlign(), TdxVerticalAlignMode::Inline);
  EXPECT_EQ(Table({0x0F, 0x94, 0xEC, 0xFF}).FloatingPosition().GetVerticalAlign(), TdxVerticalAlignMode::Outside);

  const auto& distances = Table({0x10, 0x94, 10, 0, 0x11, 0x94, 20, 0, 0x1E, 0x94, 30, 0, 0x1F, 0x94, 40, 0})
                              .FloatingPosition();
  EXPECT_EQ(distances.GetLeftFromText(), Twips(10));
  EXPECT_EQ(distances.GetTopFromText(), Twips(20));
  EXPECT_EQ(distances.GetRightFromText(), Twips(30));
  EXPECT_EQ(distances.GetBottomFromText(), Twips(40));

  // The 0x3465 operand has the opposite sense of the property: 1 forbids overlap, so
  // GetIsTableOverlap becomes false.
  const auto& table = Table({0x8A, 0x54, 1, 0, 0x15, 0x36, 1, 0x65, 0x34, 1, 0x88, 0x34, 3});
  EXPECT_EQ(table.GetTableAlignment(), TzaDiveDizuTableRowAlignment::Center);
  EXPECT_EQ(table.GetTableLayout(), TzaDiveDizuTableLayoutType::Autofit);
  EXPECT_FALSE(table.GetIsTableOverlap());
  EXPECT_EQ(table.GetTableStyleRowBandSize(), 3);
  // No layout modifier is in this list, so the layout stays at the Fixed that a new table record
  // starts with.
  EXPECT_EQ(Table({0x3A, 0x56, 7, 0}).GetTableLayout(), TzaDiveDizuTableLayoutType::Fixed);
  EXPECT_EQ(FContainer->TableInfo().FTableStyleIndex, 7);
}

TEST_F(DocTableModifiers, WidthsAndSpacing) {
  // A width is a type byte and a value word. Type 3 is twips and is converted to model units,
  // 0x07D0 being 2000; type 2 is fiftieths of a percent and keeps its number, 16, since a share of
  // the width has no unit to convert.
  const auto& table = Table({0x14, 0xF6, 3, 0xD0, 0x07, 0x61, 0xF6, 2, 0x10, 0x00});
  EXPECT_EQ(table.PreferredWidth().GetType(), TdxWidthUnitType::ModelUnits);
  EXPECT_EQ(table.PreferredWidth().GetValue(), Twips(2000));
  EXPECT_EQ(table.TableIndent().GetType(), TdxWidthUnitType::FiftiethsOfPercent);
  EXPECT_EQ(table.TableIndent().GetValue(), 16);

  // Left and right margins (sides 0x0A) of 108 twips.
  const auto& margins = Table({0x34, 0xD6, 6, 0, 1, 0x0A, 3, 0x6C, 0x00}).CellMargins();
  EXPECT_EQ(margins.Left().GetValue(), Twips(108));
  EXPECT_EQ(margins.Right().GetValue(), Twips(108));
  // The side bits are 1 top, 2 left, 4 bottom and 8 right, so 0x0A must leave the top margin
  // unset.
  EXPECT_FALSE(FContainer->TableInfo().FTableProperties->GetUseTopMargin());

  const auto& spacing = Table({0x33, 0xD6, 6, 0, 1, 0x0F, 3, 0x14, 0x00}).CellSpacing();
  EXPECT_EQ(spacing.GetValue(), 20);

  // Both modifiers carry the value 100, but type 1 in the second makes the width Auto.
  const auto& row = Row({0x17, 0xF6, 3, 0x64, 0, 0x18, 0xF6, 1, 0x64, 0});
  EXPECT_TRUE(row.FWidthBeforeAssign);
  EXPECT_EQ(row.FTableRowProperties->WidthBefore().GetValue(), Twips(100));
  EXPECT_EQ(row.FTableRowProperties->WidthAfter().GetType(), TdxWidthUnitType::Auto);
}

TEST_F(DocTableModifiers, RowHeightAndLeftEdge) {
  // The sign of the height picks the rule: -400 is exactly 400, 0 is Auto and 16 is a minimum.
  // Writing has to restore the minus for Exact, or the row would read back with a minimum height.
  const auto& exact = Row({0x07, 0x94, 0x70, 0xFE});  // -400
  EXPECT_EQ(exact.FTableRowProperties->Height().GetType(), TdxHeightUnitType::Exact);
  EXPECT_EQ(exact.FTableRowProperties->Height().GetValue(), Twips(400));
  EXPECT_EQ(Row({0x07, 0x94, 0, 0}).FTableRowProperties->Height().GetType(), TdxHeightUnitType::Auto);
  EXPECT_EQ(Row({0x07, 0x94, 0x10, 0}).FTableRowProperties->Height().GetType(), TdxHeightUnitType::Minimum);
  EXPECT_EQ(Written<TdxDocCommandTableRowHeight>([](auto& C) {
              C.SetValue(400);
              C.FType = TdxHeightUnitType::Exact;
            }),
            (TBytes{0x07, 0x94, 0x70, 0xFE}));

  // An offset of -1 is not accepted as a value and leaves the assigned flag off. The other
  // modifier does take negative values, as the -108 for FRowLeft below shows.
  const auto& gap = Row({0x02, 0x96, 0xFF, 0xFF});
  EXPECT_FALSE(gap.FRowLeftOffsetAssigned);
  const auto& left = Row({0x02, 0x96, 0x6C, 0, 0x01, 0x96, 0x94, 0xFF});
  EXPECT_TRUE(left.FRowLeftOffsetAssigned);
  EXPECT_EQ(left.FRowLeftOffset, Twips(108));
  EXPECT_TRUE(left.FRowLeftAssigned);
  EXPECT_EQ(left.FRowLeft, Twips(-108));
}

TEST_F(DocTableModifiers, RowOperandsAreHandedOverInFileOrder) {
  // The first operand has start 0, limit 3, type 3 and width 100, so it covers cells 0 to 2. Its
  // width stays as the raw 100 of the file at this stage.
  const auto& row = Row({0x35, 0xD6, 5, 0x00, 0x03, 0x03, 0x64, 0x00, 0x23, 0x76, 1, 2, 0xE8, 0x03, 0x21, 0x76, 2, 3,
                         0x20, 0x03, 0x24, 0x56, 0, 2, 0x25, 0x56, 1, 1, 0x2B, 0xD6, 2, 4, 1});
  ASSERT_EQ(row.FPreferredCellWidths.size(), 1u);
  const auto& widths = *row.FPreferredCellWidths[0];
  EXPECT_EQ(widths.FStartIndex, 0);
  EXPECT_EQ(widths.FEndIndex, 2);
  EXPECT_EQ(widths.FWidthUnit.FType, TdxWidthUnitType::ModelUnits);
  EXPECT_EQ(widths.FWidthUnit.FValue, 100);
  ASSERT_EQ(row.FColumnWidthActions.size(), 1u);
  EXPECT_EQ(row.FColumnWidthActions[0]->FWidthInTwips, 1000);
  ASSERT_EQ(row.FInsertActions.size(), 1u);
  EXPECT_EQ(row.FInsertActions[0]->FCount, 3);
  // Merges and splits share one list, told apart by FSplit, because a split acts on the cells that
  // earlier merges left; two separate lists would lose that order.
  ASSERT_EQ(row.FHorizontalMerging.size(), 2u);
  EXPECT_FALSE(row.FHorizontalMerging[0].FSplit);
  EXPECT_TRUE(row.FHorizontalMerging[1].FSplit);
  ASSERT_EQ(row.FVerticalMerging.size(), 1u);
  EXPECT_EQ(row.FVerticalMerging[0].FCellIndex, 4);
  EXPECT_EQ(row.FVerticalMerging[0].FMergingState, TdxMergingState::Continue);
}

TEST_F(DocTableModifiers, CellBordersOverrideTheNamedSides) {
  // Cells 1 to 1 (limit 2), sides top and bottom (5), a red double border 2 points wide.
  const auto& row = Row({0x2F, 0xD6, 11, 0x01, 0x02, 0x05, 0, 0, 0xFF, 0, 16, 3, 0, 0});
  ASSERT_EQ(row.FOverrideCellBordersActions.size(), 1u);
  const auto& override = *row.FOverrideCellBordersActions[0];
  EXPECT_EQ(override.FStartIndex, 1);
  EXPECT_EQ(override.FEndIndex, 1);

  // A fresh cell has no borders in use, so any use flag after ApplyProperties comes from the
  // action. The side bits 5 are 1 + 4, hence top and bottom are set while left and right must stay
  // untouched. Width 16 is 16 / 8 = 2 points or 40 twips.
  TdxTableCellProperties cell(Model.GetMainPart(), Model);
  override.ApplyProperties(cell.Borders(), Units());
  EXPECT_EQ(cell.Borders().GetTopBorder().GetStyle(), TdxBorderLineStyle::Double);
  EXPECT_EQ(cell.Borders().GetTopBorder().GetWidth(), Twips(40));
  EXPECT_EQ(cell.Borders().GetBottomBorder().GetColor(), 0xFF0000FF);
  EXPECT_FALSE(cell.Borders().GetUseLeftBorder());
  EXPECT_FALSE(cell.Borders().GetUseRightBorder());
  EXPECT_TRUE(cell.Borders().GetUseTopBorder());
}

TEST_F(DocTableModifiers, TableBordersInBothForms) {
  TBytes borders80{0x05, 0xD6, 24};
  for (int side = 0; side < 6; ++side) borders80.insert(borders80.end(), {8, 1, 6, 0});
  // The sides follow each other as top, left, bottom, right, inside horizontal and inside
  // vertical, four bytes each after the three header bytes. Side 2, the bottom, starts at byte 11.
  // An all-zero entry here leaves the border unused, unlike the single paragraph border modifier,
  // which sets None.
  borders80[3 + 4 * 2] = 0;  // the bottom border not used
  borders80[4 + 4 * 2] = 0;
  borders80[5 + 4 * 2] = 0;
  auto& table = Table(borders80);
  EXPECT_EQ(table.Borders().GetTopBorder().GetWidth(), Twips(20));
  EXPECT_EQ(table.Borders().GetInsideVerticalBorder().GetColor(), 0xFFFF0000);
  EXPECT_FALSE(table.Borders().GetUseBottomBorder());

  TBytes borders{0x13, 0xD6, 48};
  for (int side = 0; side < 6; ++side) borders.insert(borders.end(), {0, 0, 0, 0, 4, 3, 0, 0});
  EXPECT_EQ(Table(borders).Borders().GetLeftBorder().GetStyle(), TdxBorderLineStyle::Double);
  auto command = Factory.CreateCommand(0xD613);
  // Read takes the operand alone, so the opcode and the size byte are skipped. Write puts them
  // back, which is why its result is compared with the whole list.
  command->Read(TBytes(borders.begin() + 3, borders.end()));
  TdxDocBinaryWriter writer;
  command->Write(writer);
  EXPECT_EQ(writer.Bytes(), borders);
}

TEST_F(DocTableModifiers, ShadingListsApplyOnlyUpToVersion217) {
  const TBytes shading{0x12, 0xD6, 10, 0, 0, 0, 0xFF, 0x10, 0x20, 0x30, 0, 0, 0};
  // 0x0406 is foreground 6 with solid pattern 1, so the foreground red is the cell colour. 0x00A0
  // has pattern 0 and shows background 5.
  const TBytes shading80{0x09, 0xD6, 4, 0x06, 0x04, 0xA0, 0x00};  // ico 6 with a pattern, background ico 5
  const TBytes both = Join({shading, shading80});
  // The version has to be set before the traversal. 268 and 193 lie on either side of the limit in
  // the test name: the same bytes give no shading in the first case and both lists in the second.
  Factory.FVersion = 268;
  const auto& ignored = Row(both);
  EXPECT_TRUE(ignored.FCellShading1.empty());
  EXPECT_TRUE(ignored.FDefaultCellsShading.empty());

  Factory.FVersion = 193;
  const auto& applied = Row(both);
  EXPECT_EQ(applied.FCellShading1, (std::vector<TdxAlphaColor>{0xFF102030}));
  EXPECT_EQ(applied.FDefaultCellsShading, (std::vector<TdxAlphaColor>{0xFFFF0000, 0xFFFF00FF}));
}

TEST_F(DocTableModifiers, CellColourListsFillTheirOwnRanges) {
  // Builds ten bytes per cell: an automatic foreground, a background with just the blue byte set,
  // and pattern 0. The size is one byte, so a list can hold at most 25 cells.
  const auto list = [](uint8_t AOpcodeLow, std::initializer_list<uint8_t> ABlues) {
    TBytes result{AOpcodeLow, 0xD6, static_cast<uint8_t>(10 * ABlues.size())};
    for (uint8_t blue : ABlues) result.insert(result.end(), {0, 0, 0, 0xFF, 0, 0, blue, 0, 0, 0});
    return result;
  };
  // The three opcodes start at cells 0, 22 and 44. Two colours from the first and one from the
  // third give 45 entries, and the gap between them is filled with 0, so an index stays equal to
  // the cell number.
  const auto& colors = Run(Join({list(0x70, {1, 2}), list(0x72, {3})})).TableCellInfo().FCellColors;
  ASSERT_EQ(colors.size(), 45u);
  EXPECT_EQ(colors[1], 0xFF000002u);
  EXPECT_EQ(colors[2], 0u);
  EXPECT_EQ(colors[44], 0xFF000003u);

  // The second list without the first starts after 22 empty colours instead of failing.
  const auto& second = Run(list(0x71, {7})).TableCellInfo().FCellColors;
  ASSERT_EQ(second.size(), 23u);
  EXPECT_EQ(second[0], 0u);
  EXPECT_EQ(second[22], 0xFF000007u);
}

TEST_F(DocTableModifiers, BorderColourListsAndCellAlignmentAndMarks) {
  // In the border colours, four 0xFF bytes mean no colour and give 0, while 0, 0, 0, 0xFF is the
  // automatic colour and gives opaque black. The hide-mark range 1 with limit 3 ends at cell 2.
  const auto& row = Row({0x1A, 0xD6, 8, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0xFF, 0x2C, 0xD6, 3, 0, 2, 1, 0x42, 0xD6, 3,
                         1, 3, 1, 0x32, 0xD6, 6, 0, 1, 1, 3, 10, 0});
  ASSERT_EQ(row.FTopBorders.size(), 2u);
  EXPECT_EQ(row.FTopBorders[0].GetColor(), 0u);
  EXPECT_EQ(row.FTopBorders[1].GetColor(), 0xFF000000u);
  ASSERT_EQ(row.FCellRangeVerticalAlignmentActions.size(), 1u);
  EXPECT_EQ(row.FCellRangeVerticalAlignmentActions[0]->FVerticalAlignment, TdxVerticalAlignment::Center);
  ASSERT_EQ(row.FCellHideMarkActions.size(), 1u);
  EXPECT_TRUE(row.FCellHideMarkActions[0]->FHideCellMark);
  EXPECT_EQ(row.FCellHideMarkActions[0]->FEndIndex, 2);
  ASSERT_EQ(row.FCellMarginActions.size(), 1u);
  // A limit of 0 is an empty range.
  EXPECT_EQ(Row({0x42, 0xD6, 3, 0, 0, 1}).FCellHideMarkActions[0]->FEndIndex, -1);
}

TEST_F(DocTableModifiers, TableDefinitionKeepsPositionsAndWholeCellDescriptors) {
  // Two columns have three boundaries: 0, 1000 and 2000.
  TBytes operand{2, 0, 0, 0xE8, 0x03, 0xD0, 0x07};
  TBytes cell(20, 0);
  // Bits 0 and 1 are the horizontal merge, 5 and 6 the vertical merge, 7 and 8 the vertical
  // alignment, and 9 to 11 the width type. The 0x06 in the next byte sets bits 9 and 10, which is
  // type 3.
  cell[0] = 0x01 | (1 << 5) | (1 << 7);  // restart, vertical continue, centred
  cell[1] = 0x06;                        // width type 3
  cell[2] = 0xE8;
  cell[3] = 0x03;
  operand.insert(operand.end(), cell.begin(), cell.end());
  // Ten bytes are too few for a 20-byte descriptor, so they are dropped and FCells has one entry
  // although two columns are declared. Code that walks the columns must not index FCells by the
  // column count.
  operand.insert(operand.end(), 10, 0);  // half a descriptor
  TBytes grpprl{0x08, 0xD6, static_cast<uint8_t>(operand.size() + 1), 0};
  grpprl.insert(grpprl.end(), operand.begin(), operand.end());
  const auto& definition = Run(grpprl).TableInfo().GetTableDefinition();
  EXPECT_EQ(definition.FColumnsCount, 2);
  EXPECT_EQ(definition.FPositions, (std::vector<int16_t>{0, 1000, 2000}));
  ASSERT_EQ(definition.FCells.size(), 1u);
  EXPECT_EQ(definition.FCells[0].FHorizontalMerging, TdxMergingState::Restart);
  EXPECT_EQ(definition.FCells[0].FVerticalMerging, TdxMergingState::Continue);
  EXPECT_EQ(definition.FCells[0].FVerticalAlignment, TdxVerticalAlignment::Center);
  EXPECT_EQ(definition.FCells[0].FType, TdxWidthUnitType::ModelUnits);
  EXPECT_EQ(definition.FCells[0].FPreferredWidth, 1000);
}

TEST_F(DocTableModifiers, LookSpecifierTakesTheBordersOfItsStyleWhenTheModelHasIt) {
  const auto& row = Row({0x0A, 0x74, 16, 0, 1, 0});
  ASSERT_NE(row.GetTableAutoformatLookSpecifier(), nullptr);
  // A copy, so the specifier does not depend on the container.
  const TLP look = *row.GetTableAutoformatLookSpecifier();
  EXPECT_EQ(look.GetTableStyleName(), u"Table Grid 1");

  TdxTableStyleCollection styles(&Model, false);
  TdxTableProperties table(Model.GetMainPart());
  look.ApplyProperties(table, &styles);
  // A style name that the collection lacks changes nothing, so an import without that style leaves
  // the table as it was.
  EXPECT_FALSE(table.Borders().GetUseTopBorder());

  auto grid = std::make_unique<TdxTableStyle>(&Model, u"Table Grid 1");
  // The border is set before AddCore takes over the style, as grid is empty after the move.
  grid->TableProperties().Borders().GetTopBorder().SetStyle(TdxBorderLineStyle::Double);
  styles.AddCore(std::move(grid));
  look.ApplyProperties(table, &styles);
  EXPECT_TRUE(table.Borders().GetUseTopBorder());
  EXPECT_EQ(table.Borders().GetTopBorder().GetStyle(), TdxBorderLineStyle::Double);

  // An index beyond the known autoformats gives an empty name and a null style, so the result of
  // GetTableStyle has to be tested before use.
  TLP outside;
  outside.FItl = 40;
  EXPECT_TRUE(outside.GetTableStyleName().empty());
  EXPECT_EQ(outside.GetTableStyle(&styles), nullptr);
}
