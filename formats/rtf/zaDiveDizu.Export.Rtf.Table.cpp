#include "formats/rtf/zaDiveDizu.Export.Rtf.Table.h"

#include "formats/rtf/zaDiveDizu.Export.Rtf.Content.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.TableCalculator.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"

#include <algorithm>
#include <array>
#include <span>
#include <limits>

namespace {

using Look = TzaDiveDizuTableLookType;

constexpr std::array<std::u16string_view, 4> CellVerticalAlignments = {u"\\clvertalt", u"\\clvertalt",
                                                                       u"\\clvertalc", u"\\clvertalb"};
constexpr std::array<std::u16string_view, 6> CellTextDirections = {u"\\cltxlrtb", u"\\cltxtbrl", u"", u"\\cltxbtlr",
                                                                   u"\\cltxlrtbv", u"\\cltxtbrlv"};
constexpr std::array<std::u16string_view, 6> HorizontalAligns = {u"",         u"\\tposxc", u"\\tposxi",
                                                                 u"\\tposxl", u"\\tposxo", u"\\tposxr"};
constexpr std::array<std::u16string_view, 7> VerticalAligns = {u"",          u"\\tposyb",  u"\\tposyc",  u"\\tposyil",
                                                               u"\\tposyin", u"\\tposyout", u"\\tposyt"};
constexpr std::array<std::u16string_view, 3> HorizontalAnchors = {u"", u"\\tphpg", u""};
// The margins are written too: a reader takes a table without a vertical anchor as placed from the page.
constexpr std::array<std::u16string_view, 3> VerticalAnchors = {u"\\tpvmrg", u"\\tpvpg", u"\\tpvpara"};
constexpr std::array<std::pair<Look, std::u16string_view>, 6> TableLooks = {{
    {Look::ApplyFirstColumn, u"\\tbllkhdrcols"},
    {Look::ApplyFirstRow, u"\\tbllkhdrrows"},
    {Look::ApplyLastColumn, u"\\tbllklastcol"},
    {Look::ApplyLastRow, u"\\tbllklastrow"},
    {Look::DoNotApplyColumnBanding, u"\\tbllknocolband"},
    {Look::DoNotApplyRowBanding, u"\\tbllknorowband"},
}};
// Hundredths of a percent by shading pattern; 0: no percentage.
constexpr std::array<int16_t, 38> ShadingPercents = {0,    0,    0,    0,    0,    0,    500,  1000, 1250, 1500,
                                                     2000, 2500, 3000, 3500, 3750, 4000, 4500, 5000, 5500, 6000,
                                                     6250, 6500, 7000, 7500, 8000, 8500, 8750, 9000, 9500, 0,
                                                     10000, 0,   0,    0,    0,    0,    0,    0};

void WriteEntry(TdxRtfBuilder& ABuilder, std::span<const std::u16string_view> ATable, size_t AIndex) {
  if (AIndex < ATable.size() && !ATable[AIndex].empty()) ABuilder.WriteCommand(ATable[AIndex]);
}

bool IsNoColor(TdxAlphaColor AColor) { return TdxAlphaColors::IsTransparentOrEmpty(AColor); }

TdxTable& OutermostTable(TdxTable& ATable) {
  TdxTable* table = &ATable;
  while (table->ParentCell()) table = table->ParentCell()->GetTable();
  return *table;
}

// Whether AStyle or a parent formats either band of a kind. The model's row and
// column queries answer only for first and last, so bands are looked up directly.
bool HasBandFormatting(const TdxTableStyle* AStyle, TzaDiveDizuConditionalTableStyleFormattingType AOdd,
                       TzaDiveDizuConditionalTableStyleFormattingType AEven) {
  for (; AStyle; AStyle = AStyle->Parent())
    if (const TdxTableConditionalStyleProperties* parts = AStyle->ConditionalStylePropertiesIfAny())
      if (parts->ContainsStyle(AOdd) || parts->ContainsStyle(AEven)) return true;
  return false;
}

}  // namespace

int32_t TdxRtfTableExporter::Export(TdxTable& ATable) {
  TdxTable& table = OutermostTable(ATable);
  TdxRtfTableExporterState(FExporter, table, 1).Export();
  return table.GetEndParagraphIndex();
}

TdxRtfTableExporterState::TdxRtfTableExporterState(TdxRtfContentExporter& AExporter, TdxTable& ATable,
                                                   int32_t ANestingLevel)
    : FExporter(AExporter), FTable(ATable), FNestingLevel(ANestingLevel),
      FProperties(*AExporter.GetDocumentModel(), AExporter.RtfBuilder(), AExporter.RtfExportHelper()) {
  if (const TdxTableStyle* style = ATable.GetTableStyle(); style && ATable.StyleIndex() != 0) {
    const auto& styles = AExporter.RtfExportHelper().GetTableStylesCollectionIndex();
    if (const auto found = styles.find(style->StyleName()); found != styles.end()) FTableStyleIndex = found->second;
  }
}

void TdxRtfTableExporterState::Export() {
  for (int32_t i = 0; i < FTable.Rows().Count(); ++i) ExportRow(*FTable.Rows().GetItem(i), i);
}

void TdxRtfTableExporterState::ExportRow(TdxTableRow& ARow, int32_t ARowIndex) {
  (void)ARowIndex;
  // A row without cells (left by a damaged file) holds no text, and an RTF row needs a cell:
  // readers refuse the whole file for one without.
  if (ARow.Cells().Count() == 0) return;
  TdxRtfBuilder& builder = FExporter.RtfBuilder();
  for (int32_t i = 0; i < ARow.Cells().Count(); ++i) ExportCellParagraphs(*ARow.Cells().GetItem(i), i == 0);
  if (IsOutermost()) {
    ExportRowProperties(ARow);
    return builder.WriteCommand(u"\\row");
  }
  builder.OpenGroup();
  builder.WriteCommand(u"\\*\\nesttableprops");
  ExportRowProperties(ARow);
  builder.WriteCommand(u"\\nestrow");
  builder.CloseGroup();
}

TdxTable* TdxRtfTableExporterState::NestedTableIn(const TdxTableCell& ACell, int32_t AParagraphIndex) const {
  TdxTableCell* cell = FExporter.ParagraphAt(AParagraphIndex).GetCell();
  while (cell && cell->GetTable()->ParentCell() != &ACell) cell = cell->GetTable()->ParentCell();
  return cell ? cell->GetTable() : nullptr;
}

void TdxRtfTableExporterState::ExportCellParagraphs(TdxTableCell& ACell, bool AFirstCellOfRow) {
  const uint16_t conditionalTypes = FTable.GetTableCellConditionalTypes(ACell);
  bool afterNestedTable = false;
  for (int32_t i = ACell.StartParagraphIndex(); i <= ACell.EndParagraphIndex(); ++i) {
    TdxParagraph& paragraph = FExporter.ParagraphAt(i);
    afterNestedTable = false;
    if (TdxDocumentModelExporter::WrittenCellOf(paragraph) != &ACell) {
      if (TdxTable* nested = NestedTableIn(ACell, i)) {
        TdxRtfTableExporterState(FExporter, *nested, FNestingLevel + 1).Export();
        if (IsOutermost()) ExportRowProperties(*ACell.Row());
        i = nested->GetEndParagraphIndex();
        afterNestedTable = true;
        continue;
      }
    }
    if (IsOutermost() && AFirstCellOfRow && i == ACell.StartParagraphIndex()) ExportRowProperties(*ACell.Row());
    const bool last = i == ACell.EndParagraphIndex();
    FExporter.ExportParagraphCore(paragraph, FNestingLevel, FTableStyleIndex, conditionalTypes, last ? u"" : u"\\par");
    if (last) WriteParagraphEndMark();
  }
  if (afterNestedTable) WriteCellEndAfterNestedTable();
}

// A cell whose last paragraph lies in a nested table ends with an empty paragraph of its
// own: without it the cell has no end and its row none of its cells.
void TdxRtfTableExporterState::WriteCellEndAfterNestedTable() {
  TdxRtfBuilder& builder = FExporter.RtfBuilder();
  for (const std::u16string_view command : {u"\\pard", u"\\plain", u"\\intbl"}) builder.WriteCommand(command);
  if (!IsOutermost()) builder.WriteCommand(u"\\itap", FNestingLevel);
  WriteParagraphEndMark();
}

void TdxRtfTableExporterState::WriteParagraphEndMark() {
  TdxRtfBuilder& builder = FExporter.RtfBuilder();
  if (IsOutermost()) return builder.WriteCommand(u"\\cell");
  builder.WriteCommand(u"\\nestcell");
  builder.OpenGroup();
  builder.WriteCommand(u"\\nonesttables");
  builder.WriteCommand(u"\\par");
  builder.CloseGroup();
}

// In model units: in the coarser layout units every column's width was rounded, and the
// edges summed from them moved by up to half a point.
const TdxTableGrid& TdxRtfTableExporterState::Grid() {
  if (!FGrid) {
    const auto units =
        FExporter.GetDocumentModel()->UnitConverter().CreateConverterToLayoutUnits(TdxDocumentLayoutUnit::Twip);
    TdxRtfTableWidthsCalculator widths(*units);
    TdxTableGridCalculator calculator(widths, false, false, std::numeric_limits<int32_t>::max() / 2);
    FGrid = calculator.CalculateTableGrid(FTable, 7200);
  }
  return *FGrid;
}

int32_t TdxRtfTableExporterState::GridWidth(int32_t AFirstColumn, int32_t ACount) {
  const auto& columns = Grid().Columns();
  int32_t width = 0;
  for (int32_t i = AFirstColumn; i < AFirstColumn + ACount; ++i)
    width += std::max(i < static_cast<int32_t>(columns.size()) ? columns[i].FWidth : 0, 1);
  return width;
}

int32_t TdxRtfTableExporterState::GridLinePosition(TdxTableRow& ARow, int32_t AColumn) {
  return (AColumn > 0 ? GridWidth(0, AColumn) : 0) + TdxTable::GetLayoutMarginValue(FTable.GetTableIndent()) -
         RowLeftOffset(ARow);
}

void TdxRtfTableExporterState::ExportRowProperties(TdxTableRow& ARow) {
  ExportOwnRowProperties(ARow);
  int32_t column = ARow.GetGridBefore();
  for (int32_t i = 0; i < ARow.Cells().Count(); ++i) {
    TdxTableCell& cell = *ARow.Cells().GetItem(i);
    column += cell.GetColumnSpan();
    ExportCellProperties(cell, GridLinePosition(ARow, column));
  }
}

void TdxRtfTableExporterState::ExportOwnRowProperties(TdxTableRow& ARow) {
  TdxRtfBuilder& builder = FExporter.RtfBuilder();
  const int32_t index = ARow.GetIndexInTable();
  builder.WriteCommand(u"\\trowd");
  builder.WriteCommand(u"\\irow", index);
  builder.WriteCommand(u"\\irowband", FTable.GetTableLook().Contains(Look::ApplyFirstRow) ? index - 1 : index);
  if (ARow.GetIsLastRowInTable()) builder.WriteCommand(u"\\lastrow");
  if (FTableStyleIndex != -1) builder.WriteCommand(u"\\ts", FTableStyleIndex);
  const int32_t margins = FProperties.ToTwips(TdxTable::GetLayoutMarginValue(FTable.GetLeftMargin()) +
                                              TdxTable::GetLayoutMarginValue(FTable.GetRightMargin()));
  if (margins / 2 > 0) builder.WriteCommand(u"\\trgaph", margins / 2);
  if (ARow.GetTableRowAlignment() == TzaDiveDizuTableRowAlignment::Center) builder.WriteCommand(u"\\trqc");
  if (ARow.GetTableRowAlignment() == TzaDiveDizuTableRowAlignment::Right) builder.WriteCommand(u"\\trqr");
  WriteTableBorders();
  if (FTable.Properties().FloatingPosition().GetTextWrapping() == TdxTextWrapping::Around) WriteTableFloatingPosition();
  builder.WriteCommand(u"\\trleft", FProperties.ToTwips(GridLinePosition(ARow, ARow.GetGridBefore())));
  const TdxRowHeight& height = ARow.GetHeight();
  if (height.GetType() == TdxHeightUnitType::Minimum) builder.WriteCommand(u"\\trrh", FProperties.ToTwips(height.GetValue()));
  if (height.GetType() == TdxHeightUnitType::Exact) builder.WriteCommand(u"\\trrh", -FProperties.ToTwips(height.GetValue()));
  if (ARow.GetHeader()) builder.WriteCommand(u"\\trhdr");
  if (ARow.GetCantSplit()) builder.WriteCommand(u"\\trkeep");
  FProperties.WriteWidthUnit(FTable.GetPreferredWidth(), u"\\trftsWidth", false, u"\\trwWidth");
  FProperties.WriteWidthUnit(ARow.GetWidthBefore(), u"\\trftsWidthB", false, u"\\trwWidthB");
  FProperties.WriteWidthUnit(ARow.GetWidthAfter(), u"\\trftsWidthA", false, u"\\trwWidthA");
  if (FTable.GetTableLayout() == TzaDiveDizuTableLayoutType::Autofit)
    builder.WriteCommand(u"\\trautofit", static_cast<int32_t>(FTable.GetTableLayout()));
  const TdxWidthUnit& spacing = ARow.GetCellSpacing();
  FProperties.WriteWidthUnitInTwips(spacing, u"\\trspdfl", u"\\trspdl");
  FProperties.WriteWidthUnitInTwips(spacing, u"\\trspdfb", u"\\trspdb");
  FProperties.WriteWidthUnitInTwips(spacing, u"\\trspdfr", u"\\trspdr");
  FProperties.WriteWidthUnitInTwips(spacing, u"\\trspdft", u"\\trspdt");
  WriteTableCellMargins();
  WriteTableLook();
  FProperties.WriteWidthUnit(FTable.GetTableIndent(), u"\\tblindtype", true, u"\\tblind");
  const TdxTableStyle* style = FTable.GetTableStyle();
  const int32_t rowBand = FTable.GetTableStyleRowBandSize();
  using TBand = TzaDiveDizuConditionalTableStyleFormattingType;
  if (rowBand != 0 && (rowBand > 1 || HasBandFormatting(style, TBand::OddRowBanding, TBand::EvenRowBanding)))
    builder.WriteCommand(u"\\tscbandsh", rowBand);
  const int32_t columnBand = FTable.GetTableStyleColBandSize();
  if (columnBand != 0 &&
      (columnBand > 1 || HasBandFormatting(style, TBand::OddColumnBanding, TBand::EvenColumnBanding)))
    builder.WriteCommand(u"\\tscbandsv", columnBand);
}

void TdxRtfTableExporterState::WriteTableBorders() {
  const std::pair<std::u16string_view, const TdxBorderInfo*> borders[] = {
      {u"\\trbrdrt", &FTable.GetActualTopBorder()},
      {u"\\trbrdrl", &FTable.GetActualLeftBorder()},
      {u"\\trbrdrb", &FTable.GetActualBottomBorder()},
      {u"\\trbrdrr", &FTable.GetActualRightBorder()},
      {u"\\trbrdrh", &FTable.GetActualInsideHorizontalBorder()},
      {u"\\trbrdrv", &FTable.GetActualInsideVerticalBorder()},
  };
  for (const auto& [keyword, border] : borders) {
    if (border->GetStyle() == TdxBorderLineStyle::Nil) continue;
    FExporter.RtfBuilder().WriteCommand(keyword);
    FProperties.WriteBorderProperties(*border);
  }
}

void TdxRtfTableExporterState::WriteTableFloatingPosition() {
  TdxRtfBuilder& builder = FExporter.RtfBuilder();
  const TdxTableFloatingPosition& position = FTable.Properties().FloatingPosition();
  WriteEntry(builder, HorizontalAnchors, static_cast<size_t>(position.GetHorizontalAnchor()));
  if (position.GetHorizontalAnchor() == TdxHorizontalAnchorTypes::Margin) builder.WriteCommand(u"\\tphmrg");
  const auto writePosition = [&](std::u16string_view APositive, std::u16string_view ANegative, int32_t AValue) {
    const int32_t value = AValue == 0 ? 1 : AValue;
    builder.WriteCommand(value < 0 ? ANegative : APositive, FProperties.ToTwips(value));
  };
  writePosition(u"\\tposx", u"\\tposnegx", position.GetTableHorizontalPosition());
  WriteEntry(builder, HorizontalAligns, static_cast<size_t>(position.GetHorizontalAlign()));
  WriteEntry(builder, VerticalAnchors, static_cast<size_t>(position.GetVerticalAnchor()));
  writePosition(u"\\tposy", u"\\tposnegy", position.GetTableVerticalPosition());
  WriteEntry(builder, VerticalAligns, static_cast<size_t>(position.GetVerticalAlign()));
  const std::pair<std::u16string_view, int32_t> distances[] = {
      {u"\\tdfrmtxtLeft", position.GetLeftFromText()}, {u"\\tdfrmtxtBottom", position.GetBottomFromText()},
      {u"\\tdfrmtxtRight", position.GetRightFromText()}, {u"\\tdfrmtxtTop", position.GetTopFromText()}};
  for (const auto& [keyword, value] : distances)
    if (value != 0) builder.WriteCommand(keyword, FProperties.ToTwips(value));
}

void TdxRtfTableExporterState::WriteTableCellMargins() {
  const std::tuple<std::u16string_view, std::u16string_view, const TdxWidthUnit*> margins[] = {
      {u"\\trpaddfl", u"\\trpaddl", &FTable.GetLeftMargin()},
      {u"\\trpaddfb", u"\\trpaddb", &FTable.GetBottomMargin()},
      {u"\\trpaddfr", u"\\trpaddr", &FTable.GetRightMargin()},
      {u"\\trpaddft", u"\\trpaddt", &FTable.GetTopMargin()},
  };
  for (const auto& [type, value, margin] : margins)
    if (TdxRtfPropertiesExporter::ShouldExportCellMargin(*margin)) FProperties.WriteWidthUnitInTwips(*margin, type, value);
}

void TdxRtfTableExporterState::WriteTableLook() {
  const TzaDiveDizuTableLookTypes look = FTable.GetTableLook();
  for (const auto& [type, keyword] : TableLooks)
    if (look.Contains(type)) FExporter.RtfBuilder().WriteCommand(keyword);
}

int32_t TdxRtfTableExporterState::RowLeftOffset(TdxTableRow& ARow) {
  if (!FRowLeftOffset) {
    TdxTableCell& first = *ARow.GetFirstCell();
    FRowLeftOffset = std::max(first.GetActualLeftCellBorder().GetWidth() / 2,
                              TdxTable::GetLayoutMarginValue(first.GetActualLeftMargin()));
  }
  return *FRowLeftOffset;
}

void TdxRtfTableExporterState::ExportCellProperties(TdxTableCell& ACell, int32_t ARight) {
  TdxRtfBuilder& builder = FExporter.RtfBuilder();
  if (ACell.GetVerticalMerging() == TdxMergingState::Restart) builder.WriteCommand(u"\\clvmgf");
  if (ACell.GetVerticalMerging() == TdxMergingState::Continue) builder.WriteCommand(u"\\clvmrg");
  WriteEntry(builder, CellVerticalAlignments, static_cast<size_t>(ACell.GetVerticalAlignment()));
  WriteCellBackground(ACell);
  if (const auto pattern = static_cast<size_t>(ACell.GetShading());
      pattern < ShadingPercents.size() && ShadingPercents[pattern] != 0)
    builder.WriteCommand(u"\\clshdng", ShadingPercents[pattern]);
  WriteCellBorders(ACell);
  WriteEntry(builder, CellTextDirections, static_cast<size_t>(ACell.GetTextDirection()));
  if (ACell.GetFitText()) builder.WriteCommand(u"\\clFitText");
  if (ACell.GetNoWrap()) builder.WriteCommand(u"\\clNoWrap");
  if (ACell.GetHideCellMark()) builder.WriteCommand(u"\\clhidemark");
  FProperties.WriteWidthUnit(ACell.GetPreferredWidth(), u"\\clftsWidth", false, u"\\clwWidth");
  WriteCellMargins(ACell);
  builder.WriteCommand(u"\\cellx", FProperties.ToTwips(ARight));
}

void TdxRtfTableExporterState::WriteCellBackground(TdxTableCell& ACell) {
  TdxRtfExportHelper& helper = FExporter.RtfExportHelper();
  TdxAlphaColor background = ACell.GetBackgroundColor();
  if (IsNoColor(background)) background = FTable.GetBackgroundColor();
  if (!IsNoColor(background))
    FExporter.RtfBuilder().WriteCommand(u"\\clcbpat", helper.GetColorIndex(TdxRtfExportHelper::BlendColor(background)));
  const TdxAlphaColor foreground = ACell.GetForegroundColor();
  if (foreground != TdxAlphaColors::Empty && foreground != TdxAlphaColors::Transparent)
    FExporter.RtfBuilder().WriteCommand(u"\\clcfpat", helper.GetColorIndex(TdxRtfExportHelper::BlendColor(foreground)));
}

void TdxRtfTableExporterState::WriteCellBorders(TdxTableCell& ACell) {
  const std::pair<std::u16string_view, const TdxBorderInfo*> borders[] = {
      {u"\\clbrdrt", &ACell.GetActualTopCellBorder()},
      {u"\\clbrdrl", &ACell.GetActualLeftCellBorder()},
      {u"\\clbrdrb", &ACell.GetActualBottomCellBorder()},
      {u"\\clbrdrr", &ACell.GetActualRightCellBorder()},
  };
  const TdxBorderInfo none;
  for (const auto& [keyword, border] : borders) {
    FExporter.RtfBuilder().WriteCommand(keyword);
    FProperties.WriteBorderProperties(border->GetStyle() == TdxBorderLineStyle::Nil ? none : *border);
  }
}

void TdxRtfTableExporterState::WriteCellMargins(TdxTableCell& ACell) {
  // The top margin pairs with the keywords ending in "l", the left with those in "t",
  // as the reader pairs them.
  const std::tuple<std::u16string_view, std::u16string_view, const TdxWidthUnit*> margins[] = {
      {u"\\clpadfb", u"\\clpadb", &ACell.GetActualBottomMargin()},
      {u"\\clpadfl", u"\\clpadl", &ACell.GetActualTopMargin()},
      {u"\\clpadfr", u"\\clpadr", &ACell.GetActualRightMargin()},
      {u"\\clpadft", u"\\clpadt", &ACell.GetActualLeftMargin()},
  };
  for (const auto& [type, value, margin] : margins)
    if (TdxRtfPropertiesExporter::ShouldExportCellMargin(*margin)) FProperties.WriteWidthUnitInTwips(*margin, type, value);
}
