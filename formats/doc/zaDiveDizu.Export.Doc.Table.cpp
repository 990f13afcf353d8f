/*
 * Turns a table of the document model into the property modifiers of the binary DOC format, for
 * the paragraphs in its cells, its row ends, the table as a whole and table styles. Properties are
 * looked up through an ordered list of levels, row exceptions first, then the table, then its
 * style and that style's parents, and the nearest level that sets a property supplies it. Column
 * positions come from a table grid calculated beforehand in layout units and converted to twips
 * when a row is written. The row writer emits the cell definitions before the settings that
 * address cells by index, so both have to agree on the number of cells. Each writer appends
 * straight to the output it was given, which makes the order of calls the order in the file.
 */
#include "formats/doc/zaDiveDizu.Export.Doc.h"

#include "model/zaDiveDizu.DocumentModel.TableStyles.h"

#include <algorithm>
#include <limits>

namespace {

using TO = TdxTablePropertiesOptions;
using RO = TdxTableRowPropertiesOptions;
using CO = TdxTableCellPropertiesOptions;
using Side = TdxDocTableCellBorder;

// Plain functions rather than lambdas or member pointers, so that TableWidthInTwips can take the
// property to read as a function pointer.
const TdxWidthUnit& TableIndentOf(const TdxTableProperties& AProperties) { return AProperties.TableIndent(); }
const TdxWidthUnit& CellSpacingOf(const TdxTableProperties& AProperties) { return AProperties.CellSpacing(); }
const TdxWidthUnit& LeftMarginOf(const TdxTableProperties& AProperties) { return AProperties.CellMargins().Left(); }
const TdxWidthUnit& RightMarginOf(const TdxTableProperties& AProperties) { return AProperties.CellMargins().Right(); }

// A width in twips when it is given in model units, else 0.
int32_t TwipsOf(const TdxWidthUnit& AWidth, const IdxDocumentModelUnitConverter& AUnitConverter) {
  // A width of another type adds nothing to the sums in LeftEdgeInTwips and WriteGap, which can
  // only add up absolute lengths.
  return AWidth.GetType() == TdxWidthUnitType::ModelUnits ? AUnitConverter.ModelUnitsToTwips(AWidth.GetValue()) : 0;
}

// Hands over the whole width info, its type included, where TwipsOf reduces a width to a plain
// number.
TdxWidthUnitOperand WidthOperand(const TdxWidthUnit& AWidth, const IdxDocumentModelUnitConverter& AUnitConverter) {
  TdxWidthUnitOperand result;
  result.ConvertFromWidthUnitInfo(AWidth.GetInfo(), AUnitConverter);
  return result;
}

// TCommand needs a WidthUnit() that returns a reference, since the operand is assigned through it
// before writing.
template <class TCommand>
void WriteWidth(TdxDocBinaryWriter& AWriter, const TdxWidthUnitOperand& AWidth) {
  TCommand command;
  command.WidthUnit() = AWidth;
  command.Write(AWriter);
}

// Start and end carry the same index, so the operand addresses a single cell. The caller fills in
// the remaining fields.
template <class TOperand>
std::unique_ptr<TOperand> CellOperand(int32_t ACellIndex) {
  auto result = std::make_unique<TOperand>();
  result->FStartIndex = ACellIndex;
  result->FEndIndex = ACellIndex;
  return result;
}

// Cell boundaries are signed 16-bit twips.
int16_t ClampToInt16(int32_t AValue) {
  // A bare cast would wrap: 40000 would become -25536 and put the boundary left of the table,
  // while clamping gives 32767.
  return static_cast<int16_t>(std::clamp<int32_t>(AValue, INT16_MIN, INT16_MAX));
}

// For commands that own their operand through a pointer. The operand is moved in, so the caller's
// pointer is empty afterwards and the operand lives until the command has been written.
template <class TCommand, class TOperand>
void WriteOperand(TdxDocBinaryWriter& AWriter, std::unique_ptr<TOperand> AOperand) {
  TCommand command;
  command.FOperand = std::move(AOperand);
  command.Write(AWriter);
}

// Sides in the order the modifiers are written, with the cell and table masks.
struct TMarginSide {
  // One entry serves both levels: WriteCellSettings looks a side up with CellMask,
  // WriteDefaultMargins with TableMask. The member pointer reads the same side from whichever
  // properties supplied it, so the four fields of an entry must name the same side.
  Side DocSide;
  TdxMarginUnitBase& (TdxCellMargins::*Margin)() const;
  int32_t CellMask;
  int32_t TableMask;
};
// The array order is the order in the output, for cell margins as well as for the table's default
// margins.
constexpr TMarginSide MarginSides[] = {
    {Side::Bottom, &TdxCellMargins::Bottom, CO::MaskUseBottomMargin, TO::MaskUseBottomMargin},
    {Side::Left, &TdxCellMargins::Left, CO::MaskUseLeftMargin, TO::MaskUseLeftMargin},
    {Side::Right, &TdxCellMargins::Right, CO::MaskUseRightMargin, TO::MaskUseRightMargin},
    {Side::Top, &TdxCellMargins::Top, CO::MaskUseTopMargin, TO::MaskUseTopMargin},
};

// Pairs the model's name of a side with the DOC one. No mask is needed here, as
// TdxDocTableStyleLook::CellBorder finds the source from the model side alone.
struct TBorderSide {
  Side DocSide;
  TdxTableBorderSide ModelSide;
};
constexpr TBorderSide CellBorderSides[] = {
    {Side::Bottom, TdxTableBorderSide::Bottom},
    {Side::Left, TdxTableBorderSide::Left},
    {Side::Right, TdxTableBorderSide::Right},
    {Side::Top, TdxTableBorderSide::Top},
};

// What the writer gives the cell for AMask: its own or its table style's.
const TdxTableCellProperties* CellSource(const TdxTableCell& ACell, int32_t AMask) {
  // The result can be null, when there is nothing to write for the mask. Callers test it before
  // use and then skip the modifier or, for shading, write an empty colour.
  return TdxDocTableStyleLook::CellProperties(ACell, AMask);
}

// The same operand type carries cell margins, default margins and the spacing between cells. What
// it means is decided by the command it is put in. The table-wide uses pass 0 as the cell index.
std::unique_ptr<TdxCellSpacingOperand> SpacingOperand(int32_t ACellIndex, TdxDocTableCellBorders ASides,
                                                      const TdxWidthUnit& AWidth,
                                                      const IdxDocumentModelUnitConverter& AUnitConverter) {
  auto result = CellOperand<TdxCellSpacingOperand>(ACellIndex);
  result->FCellBorders = ASides;
  result->FWidthUnit = WidthOperand(AWidth, AUnitConverter);
  return result;
}

// Differs from WriteOperand in that the command holds its operand by value, so the operand is
// copied in and the original is released on return.
template <class TCommand>
void WriteSpacing(TdxDocBinaryWriter& AWriter, std::unique_ptr<TdxCellSpacingOperand> AOperand) {
  TCommand command;
  command.FCellSpacing = *AOperand;
  command.Write(AWriter);
}

// The colours carry no cell index of their own. A cell is identified by its place in the list, so
// the caller must leave no gaps.
template <class TCommand>
void WriteShadingList(TdxDocBinaryWriter& AWriter, const std::vector<TdxAlphaColor>& AColors) {
  TCommand command;
  command.FColors = AColors;
  command.Write(AWriter);
}

// Each group of cell colours goes in both forms: Word 2000's row shading lists, which
// other programs read, and the later cell shading lists, which later readers prefer.
template <class TRowList, class TCellList>
void WriteShadingGroup(TdxDocBinaryWriter& AWriter, std::vector<TdxAlphaColor> AColors) {
  WriteShadingList<TRowList>(AWriter, AColors);
  WriteShadingList<TCellList>(AWriter, AColors);
}

}  // namespace

// ---- content widths ----

TdxWidthsContentInfo TdxDocTableWidthsCalculator::CalculateCellContentWidthsCore(TdxTableCell& ACell, int32_t,
                                                                                bool) {
  // Only an absolute preferred width is used. Minimum and maximum are returned equal, so the grid
  // is laid out from fixed widths without measuring any cell content.
  const TdxPreferredWidth& preferred = ACell.GetPreferredWidth();
  int32_t width = preferred.GetType() == TdxWidthUnitType::ModelUnits ? Converter().ToLayoutUnits(preferred.GetValue()) : 0;
  // Catches an explicit width of 0 as well as a missing or relative one. A cell spanning three
  // columns then counts as three default columns, which keeps it from collapsing to nothing.
  if (width == 0) width = Converter().ToLayoutUnits(DefaultColumnWidth) * ACell.GetColumnSpan();
  return {width, width};
}

// The resulting columns are in layout units, which is what GridWidth expects when it converts them
// back.
TdxTableGrid TdxDocTableWidthsCalculator::CalculateTableGrid(TdxTable& ATable) {
  const TdxDocumentModelTwipsToLayoutTwipsConverter converter;
  TdxDocTableWidthsCalculator widths(converter);
  // The limit is 1073741823, half the int32_t maximum. It is large enough not to constrain a real
  // table, and two such values can still be added without overflow.
  TdxTableGridCalculator calculator(widths, false, false, std::numeric_limits<int32_t>::max() / 2);
  return calculator.CalculateTableGrid(ATable, widths.GetPercentBaseWidth());
}

// ---- merged table properties ----

TdxDocMergedTableProperties::TdxDocMergedTableProperties(const TdxTableProperties* AOwn, const TdxTableStyle* AStyle) {
  // The order of insertion is the order of precedence, so the table's own properties have to go in
  // before those of the style. The list holds plain pointers and owns nothing: the table and
  // styles must outlive this object.
  if (AOwn) FLevels.push_back(AOwn);
  // Walks from the style up through its parents, so a derived style is found before the one it is
  // based on. Styles without table properties are left out of the list.
  for (TdxTableStyle* style = const_cast<TdxTableStyle*>(AStyle); style; style = style->Parent())
    if (style->HasTableProperties()) FLevels.push_back(&style->TableProperties());
}

// A table without a style is fine: the null style ends the walk at once and the table's own
// properties are the single level.
TdxDocMergedTableProperties::TdxDocMergedTableProperties(const TdxTable& ATable)
    : TdxDocMergedTableProperties(&ATable.Properties(), ATable.GetTableStyle()) {}

TdxDocMergedTableProperties::TdxDocMergedTableProperties(const TdxTableRow& ARow)
    : TdxDocMergedTableProperties(*ARow.Table()) {
  // Exceptions go in front of the levels the delegated constructor has collected, because they
  // must win over the table and its style for this row.
  FLevels.insert(FLevels.begin(), &ARow.TablePropertiesException());
}

// The search is made per property, not per level. If a row's exceptions set only the alignment, a
// lookup for alignment stops there, while one for the left border goes on to the table and then
// the styles. Null means that no level sets the property.
const TdxTableProperties* TdxDocMergedTableProperties::Source(int32_t AMask) const {
  for (const TdxTableProperties* level : FLevels)
    if (level->GetUse(AMask)) return level;
  return nullptr;
}

// ---- cells ----

TdxDocTableCellActions::TdxDocTableCellActions(TdxDocBinaryWriter& AOutput, const TdxTableCell& ACell)
    : FWriter(AOutput), FTableProperties(*ACell.GetTable()) {}

// Called for a paragraph inside a cell; the row end has its own modifiers in
// TdxDocTableRowActions.
void TdxDocTableCellActions::CreateTableCellPropertyModifiers(int32_t ATableDepth, bool AFinalParagraphInCell) {
  TdxDocParagraphPropertiesActions::InTableAction(FWriter, ATableDepth);
  // The end of a nested cell has to be flagged on its last paragraph. Flagging an earlier
  // paragraph would split the cell, and a cell at depth 1 gets no such flag.
  if (ATableDepth > 1 && AFinalParagraphInCell) WriteDocModifier<TdxDocCommandInnerTableCell>(FWriter, true);
  // These levels are built from the table, not the row, so row exceptions play no part in this
  // position.
  const TdxTableProperties* floating = FTableProperties.Source(TO::MaskUseFloatingPosition);
  if (!floating) return;
  const TdxTableFloatingPositionInfo& position = floating->FloatingPosition().GetInfo();
  // Only the anchors go here; a position fixed both ways needs none.
  if (position.GetHorizontalAlign() == TdxHorizontalAlignMode::None &&
      position.GetVerticalAlign() == TdxVerticalAlignMode::None)
    return;
  TdxDocCommandTablePosition(position).Write(FWriter);
}

// ---- rows ----

TdxDocTableRowActions::TdxDocTableRowActions(TdxDocBinaryWriter& AOutput, const TdxTableGrid& AGrid,
                                             const TdxTableRow& ARow)
    : FWriter(AOutput), FRow(ARow), FDocumentModel(*ARow.GetDocumentModel()),
      FUnitConverter(FDocumentModel.UnitConverter()), FGrid(AGrid),
      FTableProperties(*ARow.Table()) {}

// The order matters. The definition creates the cells that the later settings address by index,
// and the style is named before those settings so that they apply on top of it.
void TdxDocTableRowActions::CreateTableRowPropertyModifiers(int32_t ATableDepth, int32_t ATableStyleIndex) {
  WriteDepth(ATableDepth);
  WriteLeftEdge();
  WriteCellDefinitions();
  WriteDocModifier<TdxDocCommandChangeTableStyle>(FWriter, ATableStyleIndex);
  WriteCellSettings();
  // The height is taken from the row's own properties alone, without a lookup in the table or its
  // style.
  if (FRow.Properties().GetUse(RO::MaskUseHeight)) {
    TdxDocCommandTableRowHeight height;
    height.FType = FRow.Properties().Height().GetType();
    // Kept within the signed 16 bits the height shares with its type.
    height.SetValue(std::min(FUnitConverter.ModelUnitsToTwips(FRow.Properties().Height().GetValue()),
                             TdxDocCommandXASPropertyValueBase::MaxXAS));
    height.Write(FWriter);
  }
  WriteRowWidths();
  WriteGap();
}

// The outermost level has a trailer flag of its own. A nested row end needs two: it is flagged as
// an inner cell end and as an inner row end. The depth is written in both cases, so a reader can
// tell level 2 from level 3.
void TdxDocTableRowActions::WriteDepth(int32_t ATableDepth) {
  WriteDocModifier<TdxDocCommandInTable>(FWriter, true);
  if (ATableDepth == 1) {
    WriteDocModifier<TdxDocCommandTableTrailer>(FWriter, true);
  } else {
    WriteDocModifier<TdxDocCommandInnerTableCell>(FWriter, true);
    WriteDocModifier<TdxDocCommandInnerTableTrailer>(FWriter, true);
  }
  WriteDocModifier<TdxDocCommandTableDepth>(FWriter, ATableDepth);
}

// AMask and AWidth must name the same property: the mask picks the level, the function reads the
// width from it. A property that no level sets counts as 0.
int32_t TdxDocTableRowActions::TableWidthInTwips(int32_t AMask,
                                                 const TdxWidthUnit& (*AWidth)(const TdxTableProperties&)) const {
  const TdxTableProperties* source = FTableProperties.Source(AMask);
  return source ? TwipsOf(AWidth(*source), FUnitConverter) : 0;
}

// Adds up the widths of ACount grid columns from AFirst on and returns twips. A range that runs
// past the grid is cut: with 4 columns, a start of 3 and a count of 3, only column 3 is added. The
// sum is converted once at the end, so rounding does not build up column by column.
int32_t TdxDocTableRowActions::GridWidth(int32_t AFirst, int32_t ACount) const {
  const auto& columns = FGrid.Columns();
  const int32_t first = std::clamp(AFirst, 0, static_cast<int32_t>(columns.size()));
  const int32_t last = std::clamp(AFirst + ACount, first, static_cast<int32_t>(columns.size()));
  // Summed in 64 bits and capped afterwards, since several very wide columns could overflow 32
  // bits.
  int64_t sum = 0;
  for (int32_t i = first; i < last; ++i) sum += columns[static_cast<size_t>(i)].FWidth;
  const auto layout = static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
  return FUnitConverter.ModelUnitsToTwips(FModelUnitToTwipsUnitConverter.ToModelUnits(layout));
}

// Shared by WriteCellDefinitions and WriteCellSettings, so that no setting refers to a cell the
// definition left out. Cells beyond the limit get neither.
int32_t TdxDocTableRowActions::DescribedCellCount() const {
  return std::min(FRow.Cells().Count(), MaxDescribedCells);
}

// Tells a left edge of 0 that results from settings apart from one nobody set. WriteLeftEdge
// writes nothing in the second case.
bool TdxDocTableRowActions::HasLeftEdge() const {
  return FRow.Properties().GetUse(RO::MaskUseWidthBefore) || FTableProperties.GetUse(TO::MaskUseTableIndent) ||
         FTableProperties.GetUse(TO::MaskUseCellSpacing);
}

// With an indent of 720 twips, skipped leading columns of 1000 and a cell spacing of 15, the edge
// is 720 + 1000 - 15 = 1705. The space before the row is measured from the grid, not from the
// stored width, so it lines up with the cells of other rows.
int32_t TdxDocTableRowActions::LeftEdgeInTwips() const {
  if (!HasLeftEdge()) return 0;
  const bool widthBefore = FRow.Properties().GetUse(RO::MaskUseWidthBefore);
  return TableWidthInTwips(TO::MaskUseTableIndent, &TableIndentOf) +
         (widthBefore ? GridWidth(0, FRow.GetGridBefore()) : 0) -
         TableWidthInTwips(TO::MaskUseCellSpacing, &CellSpacingOf);
}

void TdxDocTableRowActions::WriteLeftEdge() {
  if (HasLeftEdge()) WriteDocModifier<TdxDocCommandTableDxaLeft>(FWriter, LeftEdgeInTwips());
}

// The boundaries of the described cells from the left edge on, and each cell's vertical
// merge: readers build the row's cells from this definition.
void TdxDocTableRowActions::WriteCellDefinitions() {
  TdxDocCommandTableDefinition definition;
  TdxTableDefinitionOperand& operand = definition.FOperand;
  const int32_t count = DescribedCellCount();
  // The count is stored in one byte, so MaxDescribedCells must stay within 255.
  operand.FColumnsCount = static_cast<uint8_t>(count);
  int32_t boundary = LeftEdgeInTwips();
  // There is one more boundary than there are cells. A left edge of 100 and cells of 1000 and 2000
  // twips give 100, 1100 and 3100.
  operand.FPositions.push_back(ClampToInt16(boundary));
  // Cells are located by grid column, not by their index: counting starts after the skipped
  // columns and moves on by each cell's span.
  int32_t column = FRow.GetGridBefore();
  for (int32_t i = 0; i < count; ++i) {
    const TdxTableCell& cell = *FRow.Cells().GetItem(i);
    const int32_t span = cell.GetColumnSpan();
    // Each width is capped before it is added, so one oversized cell shifts the following
    // boundaries by at most MaxCellWidth. The running total itself is not clamped; only the stored
    // positions are.
    boundary += std::min(GridWidth(column, span), MaxCellWidth);
    operand.FPositions.push_back(ClampToInt16(boundary));
    TdxTableCellDescriptor descriptor;
    descriptor.FVerticalMerging = cell.Properties().GetVerticalMerging();
    descriptor.FVerticalAlignment = cell.Properties().GetVerticalAlignment();
    operand.FCells.push_back(descriptor);
    column += span;
  }
  definition.Write(FWriter);
}

// Works in passes, one property for all described cells before the next property, so the modifiers
// of one kind stand together in the output.
void TdxDocTableRowActions::WriteCellSettings() {
  const int32_t count = DescribedCellCount();
  const auto forEachCell = [&](auto AWrite) {
    for (int32_t i = 0; i < count; ++i) AWrite(i, *FRow.Cells().GetItem(i));
  };
  // Unlike the passes below, this one writes a modifier for each described cell, with no test
  // whether a width was set.
  forEachCell([&](int32_t i, const TdxTableCell& ACell) {
    auto width = CellOperand<TdxTableCellWidthOperand>(i);
    width->FWidthUnit = WidthOperand(ACell.GetPreferredWidth(), FUnitConverter);
    WriteOperand<TdxDocCommandPreferredTableCellWidth>(FWriter, std::move(width));
  });
  forEachCell([&](int32_t i, const TdxTableCell& ACell) {
    for (const TBorderSide& side : CellBorderSides) {
      // A side without a source gets no override, which leaves the table's borders in force there.
      const TdxBorderInfo* source = TdxDocTableStyleLook::CellBorder(ACell, side.ModelSide);
      if (!source) continue;
      auto border = CellOperand<TdxTableBordersOverrideOperand>(i);
      border->FCellBorders = TdxDocTableCellBorders{side.DocSide};
      border->FBorder.ConvertFromBorderInfo(*source, FUnitConverter);
      WriteOperand<TdxDocCommandOverrideCellBorders>(FWriter, std::move(border));
    }
  });
  // Each side is looked up by itself, so one cell can take its left margin from its own properties
  // and its top margin from the style.
  forEachCell([&](int32_t i, const TdxTableCell& ACell) {
    for (const TMarginSide& side : MarginSides)
      if (const TdxTableCellProperties* source = CellSource(ACell, side.CellMask))
        WriteOperand<TdxDocCommandCellMargin>(
            FWriter, SpacingOperand(i, TdxDocTableCellBorders{side.DocSide}, (source->CellMargins().*side.Margin)(),
                                    FUnitConverter));
  });
  WriteShading();
  forEachCell([&](int32_t i, const TdxTableCell& ACell) {
    const TdxTableCellProperties* source = CellSource(ACell, CO::MaskUseVerticalAlignment);
    if (!source) return;
    auto alignment = CellOperand<TdxCellRangeVerticalAlignmentOperand>(i);
    alignment->FVerticalAlignment = source->GetVerticalAlignment();
    WriteOperand<TdxDocCommandCellRangeVerticalAlignment>(FWriter, std::move(alignment));
  });
  forEachCell([&](int32_t i, const TdxTableCell& ACell) {
    // Merged cells are described twice, in the cell descriptor and by this modifier. Cells outside
    // a merge need no modifier.
    if (ACell.GetVerticalMerging() == TdxMergingState::None) return;
    TdxDocCommandVerticalMergeTableCells merge;
    merge.FInfo = {static_cast<uint8_t>(i), ACell.GetVerticalMerging()};
    merge.Write(FWriter);
  });
  forEachCell([&](int32_t i, const TdxTableCell& ACell) {
    if (!ACell.Properties().GetUse(CO::MaskUseHideCellMark)) return;
    auto hide = CellOperand<TdxCellHideMarkOperand>(i);
    hide->FHideCellMark = true;
    WriteOperand<TdxDocCommandHideCellMark>(FWriter, std::move(hide));
  });
}

// Shading is split into up to three groups of ShadingGroupSize cells, each with its own pair of
// commands. The entries in Groups must stay in cell order, as the group number selects the
// commands.
void TdxDocTableRowActions::WriteShading() {
  using TWrite = void (*)(TdxDocBinaryWriter&, std::vector<TdxAlphaColor>);
  static constexpr TWrite Groups[] = {
      &WriteShadingGroup<TdxDocCommandTableShading, TdxDocCommandDefineTableShadings>,
      &WriteShadingGroup<TdxDocCommandTableShading2, TdxDocCommandDefineTableShadings2nd>,
      &WriteShadingGroup<TdxDocCommandTableShading3, TdxDocCommandDefineTableShadings3rd>};
  // Takes the row's full cell count, not DescribedCellCount; the limit here is ShadedCells,
  // applied when the end of the group is worked out.
  const int32_t count = FRow.Cells().Count();
  for (int32_t group = 0; group < 3; ++group) {
    const int32_t first = group * ShadingGroupSize;
    // A row ending exactly at a group's start still writes that group, empty.
    if (count < first) break;
    const int32_t end = std::min({first + ShadingGroupSize, count, ShadedCells});
    std::vector<TdxAlphaColor> colors;
    for (int32_t i = first; i < end; ++i) {
      const TdxTableCellProperties* source = CellSource(*FRow.Cells().GetItem(i), CO::MaskUseBackgroundColor);
      // A cell without a colour still takes a place in the list. Leaving it out would move the
      // colours of the cells after it one cell to the left.
      colors.push_back(source ? source->GetBackgroundColor() : TdxDocConstants::EmptyColor);
    }
    Groups[group](FWriter, std::move(colors));
  }
}

void TdxDocTableRowActions::WriteRowWidths() {
  // Wraps a length that GridWidth has already turned into twips. Going through WidthOperand would
  // convert it a second time.
  const auto twipsWidth = [](int32_t ATwips) {
    TdxWidthUnitOperand result;
    result.FType = TdxWidthUnitType::ModelUnits;
    result.FValue = ATwips;
    return result;
  };
  // The property only decides whether the modifier is written. The value comes from the grid, as
  // in LeftEdgeInTwips, so the two agree.
  if (FRow.Properties().GetUse(RO::MaskUseWidthBefore))
    WriteWidth<TdxDocCommandWidthBefore>(FWriter, twipsWidth(GridWidth(0, FRow.GetGridBefore())));
  if (FRow.Properties().GetUse(RO::MaskUseWidthAfter)) {
    const auto columns = static_cast<int32_t>(FGrid.Columns().size());
    const int32_t after = FRow.GetGridAfter();
    // Measures the last columns of the grid: with 6 columns and 2 left after the row, it adds up
    // columns 4 and 5.
    WriteWidth<TdxDocCommandWidthAfter>(FWriter, twipsWidth(GridWidth(columns - after, after)));
  }
}

// Writes half the sum of the left and right margins, that is their mean. Margins of 108 and 115
// twips give 223 / 2 = 111, with the odd twip dropped. If only a left margin of 108 is set, the
// right one counts as 0 and the result is 54.
void TdxDocTableRowActions::WriteGap() {
  if (!FTableProperties.GetUse(TO::MaskUseLeftMargin) && !FTableProperties.GetUse(TO::MaskUseRightMargin)) return;
  const int32_t sum = TableWidthInTwips(TO::MaskUseLeftMargin, &LeftMarginOf) +
                      TableWidthInTwips(TO::MaskUseRightMargin, &RightMarginOf);
  WriteDocModifier<TdxDocCommandTableDxaGapHalf>(FWriter, sum / 2);
}

// ---- tables ----

// Each row mark holds all of its table's properties: a row with exceptions of its own
// keeps the table's alignment, borders and width where its exceptions leave them.
TdxDocTableActions::TdxDocTableActions(TdxDocBinaryWriter& AOutput, const TdxTableRow& ARow)
    : FWriter(AOutput), FProperties(ARow), FUnitConverter(ARow.GetDocumentModel()->UnitConverter()) {
  // When no level sets a layout, FTableLayout keeps its initial value, and that value decides the
  // autofit modifier.
  if (const TdxTableProperties* layout = FProperties.Source(TO::MaskUseTableLayout)) FTableLayout = layout->GetTableLayout();
  // Points into the properties that supplied the spacing and does not copy them, so they must stay
  // alive until the modifiers are written.
  if (const TdxTableProperties* spacing = FProperties.Source(TO::MaskUseCellSpacing)) FCellSpacing = &spacing->CellSpacing();
}

// A style has no table of its own, so the first level is null and the lookup starts at the style
// itself, followed by its parents.
TdxDocTableActions::TdxDocTableActions(TdxDocBinaryWriter& AOutput, const TdxTableStyle& ATableStyle)
    : FWriter(AOutput), FProperties(nullptr, &ATableStyle),
      FUnitConverter(ATableStyle.DocumentModel()->UnitConverter()) {}

// Apart from autofit, which is always written, a modifier appears only if some level sets its
// property. From is called here only after Uses has been tested with the same mask, and new
// properties should keep to that pairing.
void TdxDocTableActions::CreateTablePropertyModifiers() {
  if (Uses(TO::MaskUsePreferredWidth))
    WriteWidth<TdxDocCommandPreferredTableWidth>(
        FWriter, WidthOperand(From(TO::MaskUsePreferredWidth).PreferredWidth(), FUnitConverter));
  WriteDocModifier<TdxDocCommandTableAutoFit>(FWriter, FTableLayout == TzaDiveDizuTableLayoutType::Autofit);
  WriteBorders();
  WriteDefaultMargins();
  if (Uses(TO::MaskUseTableAlignment)) {
    TdxDocCommandTableAlignment alignment;
    alignment.SetTableAlignment(From(TO::MaskUseTableAlignment).GetTableAlignment());
    alignment.Write(FWriter);
  }
  if (Uses(TO::MaskUseTableIndent))
    WriteWidth<TdxDocCommandWidthIndent>(FWriter,
                                         WidthOperand(From(TO::MaskUseTableIndent).TableIndent(), FUnitConverter));
  // FCellSpacing is assigned by the row constructor alone, hence the pointer test before it is
  // dereferenced.
  if (Uses(TO::MaskUseCellSpacing) && FCellSpacing) {
    auto spacing = SpacingOperand(0, TdxDocTableCellBorders::FromBits(0x0F), *FCellSpacing, FUnitConverter);
    WriteSpacing<TdxDocCommandCellSpacing>(FWriter, std::move(spacing));
  }
  if (Uses(TO::MaskUseBackgroundColor)) {
    TdxDocCommandTableBackgroundColor background;
    background.ShadingDescriptor().SetBackgroundColor(From(TO::MaskUseBackgroundColor).GetBackgroundColor());
    background.Write(FWriter);
  }
  // The modifier states that overlapping is not allowed, the opposite of the model's flag, so the
  // value is inverted.
  if (Uses(TO::MaskUseTableOverlap))
    WriteDocModifier<TdxDocCommandTableOverlap>(FWriter, !From(TO::MaskUseTableOverlap).GetIsTableOverlap());
  // A table with a floating position but text wrapping set to Never is written like an ordinary
  // table, without the position modifiers.
  if (Uses(TO::MaskUseFloatingPosition) &&
      From(TO::MaskUseFloatingPosition).FloatingPosition().GetTextWrapping() != TdxTextWrapping::Never)
    WriteFloatingPosition();
}

void TdxDocTableActions::WriteBorders() {
  // The operand's order: top, left, bottom, right, inside horizontal, inside vertical.
  struct TSide {
    TdxTableBorderSide Side;
    int32_t Mask;
  };
  // The index in this array is also the index in the operand's border list, so reordering the
  // entries would swap borders. The order differs from that of CellBorderSides on purpose of the
  // operand.
  static constexpr TSide Sides[] = {{TdxTableBorderSide::Top, TO::MaskUseTopBorder},
                                    {TdxTableBorderSide::Left, TO::MaskUseLeftBorder},
                                    {TdxTableBorderSide::Bottom, TO::MaskUseBottomBorder},
                                    {TdxTableBorderSide::Right, TO::MaskUseRightBorder},
                                    {TdxTableBorderSide::InsideHorizontal, TO::MaskUseInsideHorizontalBorder},
                                    {TdxTableBorderSide::InsideVertical, TO::MaskUseInsideVerticalBorder}};
  // The command holds all six borders at once, so it is written in full or not at all. One side in
  // use is enough to write it.
  if (std::ranges::none_of(Sides, [&](const TSide& ASide) { return Uses(ASide.Mask); })) return;
  // A side nothing sets is written as the table's own (unset) border.
  TdxDocCommandTableBorders command;
  for (size_t i = 0; i < std::size(Sides); ++i) {
    // The sides are resolved one by one, so the top border may come from a row exception while the
    // inside borders come from a style.
    const TdxTableProperties* source = FProperties.Source(Sides[i].Mask);
    const TdxTableProperties& properties = source ? *source : FProperties.Nearest();
    command.FOperand.FBorders[i].ConvertFromBorderInfo(properties.Borders().Border(Sides[i].Side).GetInfo(),
                                                       FUnitConverter);
  }
  command.Write(FWriter);
}

// Writes one modifier per side that some level sets. Sides nobody sets are left to the reader's
// default.
void TdxDocTableActions::WriteDefaultMargins() {
  for (const TMarginSide& side : MarginSides)
    if (Uses(side.TableMask))
      WriteSpacing<TdxDocCommandCellMarginDefault>(
          FWriter, SpacingOperand(0, TdxDocTableCellBorders{side.DocSide},
                                  (From(side.TableMask).CellMargins().*side.Margin)(), FUnitConverter));
}

// One number holds either an alignment or a distance. An alignment takes precedence over the
// stored position: a centred table gives -4 whatever its position, and only with None is the
// position converted to twips.
int32_t TdxDocTableActions::HorizontalPositionCode(const TdxTableFloatingPositionInfo& APosition,
                                                   const IdxDocumentModelUnitConverter& AUnitConverter) {
  using H = TdxHorizontalAlignMode;
  switch (APosition.GetHorizontalAlign()) {
    case H::Left: return 0;
    case H::Center: return -4;
    case H::Right: return -8;
    case H::Inside: return -12;
    case H::Outside: return -16;
    case H::None: break;
  }
  return AUnitConverter.ModelUnitsToTwips(APosition.GetTableHorizontalPosition());
}

// The codes are not those of the horizontal direction: -4 is Top here but Center there, and -12 is
// Bottom here but Inside there. Inline takes the 0 that Left has horizontally.
int32_t TdxDocTableActions::VerticalPositionCode(const TdxTableFloatingPositionInfo& APosition,
                                                 const IdxDocumentModelUnitConverter& AUnitConverter) {
  using V = TdxVerticalAlignMode;
  switch (APosition.GetVerticalAlign()) {
    case V::Inline: return 0;
    case V::Top: return -4;
    case V::Center: return -8;
    case V::Bottom: return -12;
    case V::Inside: return -16;
    case V::Outside: return -20;
    case V::None: break;
  }
  return AUnitConverter.ModelUnitsToTwips(APosition.GetTableVerticalPosition());
}

// Relies on the caller having checked that a floating position is in use, because From is called
// at once without a test.
void TdxDocTableActions::WriteFloatingPosition() {
  const TdxTableFloatingPositionInfo& position = From(TO::MaskUseFloatingPosition).FloatingPosition().GetInfo();
  const auto twips = [&](int32_t AValue) { return FUnitConverter.ModelUnitsToTwips(AValue); };
  WriteDocModifier<TdxDocCommandBottomFromText>(FWriter, twips(position.GetBottomFromText()));
  WriteDocModifier<TdxDocCommandLeftFromText>(FWriter, twips(position.GetLeftFromText()));
  WriteDocModifier<TdxDocCommandRightFromText>(FWriter, twips(position.GetRightFromText()));
  WriteDocModifier<TdxDocCommandTopFromText>(FWriter, twips(position.GetTopFromText()));
  WriteDocModifier<TdxDocCommandTableHorizontalPosition>(FWriter, HorizontalPositionCode(position, FUnitConverter));
  WriteDocModifier<TdxDocCommandTableVerticalPosition>(FWriter, VerticalPositionCode(position, FUnitConverter));
  if (Uses(TO::MaskUseTableStyleRowBandSize))
    WriteDocModifier<TdxDocCommandTableStyleRowBandSize>(
        FWriter, static_cast<uint8_t>(From(TO::MaskUseTableStyleRowBandSize).GetTableStyleRowBandSize()));
  if (Uses(TO::MaskUseTableStyleColBandSize))
    WriteDocModifier<TdxDocCommandTableStyleColBandSize>(
        FWriter, static_cast<uint8_t>(From(TO::MaskUseTableStyleColBandSize).GetTableStyleColBandSize()));
  // The position codes above are relative to the anchors in this command, so both are needed to
  // place the table. CreateTableCellPropertyModifiers writes the same command for paragraphs in
  // cells when an alignment is set.
  TdxDocCommandTablePosition(position).Write(FWriter);
}
