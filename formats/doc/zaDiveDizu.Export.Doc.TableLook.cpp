/*
 * Works out which formatting of a cell, paragraph or run comes from its table's style and has to
 * be written as its own. Cell lookups try the cell's own setting first, then ask the style with
 * the cell's row and column type, so that conditional parts can answer. Paragraphs and runs share
 * one merge step that keeps their own settings and fills in what the style adds.
 */
#include "formats/doc/zaDiveDizu.Export.Doc.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <algorithm>
#include <iterator>

namespace {

using R = TdxConditionalRowType;
using C = TdxConditionalColumnType;
using CO = TdxTableCellPropertiesOptions;

R RowTypeOf(const TdxTableCell& ACell) { return ACell.GetTable()->GetRowTypeByIndex(ACell.GetRowIndex()); }
C ColumnTypeOf(const TdxTableCell& ACell) {
  return ACell.GetTable()->GetColumnTypeByIndex(ACell.GetRowIndex(), ACell.GetIndexInRow());
}

struct TCellSide {
  TdxTableBorderSide Side;
  int32_t Mask;
  bool (TdxTableCell::*OnTableEdge)() const;
  const TdxBorderInfo& (TdxTableCell::*Actual)() const;
};
// Each entry must keep its mask, edge test and accessor on the same side, as CellBorder takes all
// three from the one entry it finds.
constexpr TCellSide CellSides[] = {
    {TdxTableBorderSide::Left, CO::MaskUseLeftBorder, &TdxTableCell::GetIsFirstCellInRow,
     &TdxTableCell::GetActualLeftCellBorder},
    {TdxTableBorderSide::Right, CO::MaskUseRightBorder, &TdxTableCell::GetIsLastCellInRow,
     &TdxTableCell::GetActualRightCellBorder},
    {TdxTableBorderSide::Top, CO::MaskUseTopBorder, &TdxTableCell::GetIsFirstRow, &TdxTableCell::GetActualTopCellBorder},
    {TdxTableBorderSide::Bottom, CO::MaskUseBottomBorder, &TdxTableCell::GetIsLastRow,
     &TdxTableCell::GetActualBottomCellBorder},
};

// Climbs the parent chain, so a style without conditional parts of its own still counts when an
// ancestor has them.
bool HasParts(const TdxTableStyle* AStyle) {
  for (; AStyle; AStyle = AStyle->Parent())
    if (AStyle->HasConditionalStyleProperties()) return true;
  return false;
}

// AOwn, and the values of AEffective for what AStyled (the style's for the cell) sets and
// AOwn does not; none when that is nothing.
template <class TMerged, class TProperties>
std::unique_ptr<TMerged> WithStyle(const TProperties& AOwn, const TMerged& AEffective, const TMerged& AStyled) {
  // Clears what AOwn already sets from the style's options: if the style sets bold and italic and
  // the run sets bold, only italic remains.
  auto given = AStyled.Options();
  given.ResetUse(AOwn.GetInfo().Options().Value());
  if (given.Value().Empty()) return nullptr;
  auto result = std::make_unique<TMerged>(AOwn);
  // The reduced options limit what AEffective contributes; with its full options, values from
  // neither the item nor the table style would be written as its own too.
  result->Merge(TMerged(AEffective.Info(), given));
  return result;
}

}  // namespace

const TdxTableCellProperties* TdxDocTableStyleLook::CellProperties(const TdxTableCell& ACell, int32_t AMask) {
  if (ACell.Properties().GetUse(AMask)) return &ACell.Properties();
  TdxTableStyle* style = ACell.GetTable()->GetTableStyle();
  return style ? style->GetTableCellProperties(AMask, RowTypeOf(ACell), ColumnTypeOf(ACell)) : nullptr;
}

const TdxBorderInfo* TdxDocTableStyleLook::CellBorder(const TdxTableCell& ACell, TdxTableBorderSide ASide) {
  const TCellSide& side = *std::find_if(std::begin(CellSides), std::end(CellSides),
                                        [&](const TCellSide& AEntry) { return AEntry.Side == ASide; });
  const TdxTableCellProperties& own = ACell.Properties();
  if (own.GetUse(side.Mask)) return &own.Borders().Border(ASide).GetInfo();
  TdxTableStyle* style = ACell.GetTable()->GetTableStyle();
  if (!style) return nullptr;
  if (HasParts(style)) return &(ACell.*side.Actual)();
  // Without parts, inner sides get none: in a row of three cells only the first can take the
  // style's left border and only the last its right one.
  if (!(ACell.*side.OnTableEdge)()) return nullptr;
  // The cell's own setting was ruled out above, so this call can only answer from the style.
  const TdxTableCellProperties* styled = CellProperties(ACell, side.Mask);
  return styled ? &styled->Borders().Border(ASide).GetInfo() : nullptr;
}

std::unique_ptr<TdxMergedCharacterProperties> TdxDocTableStyleLook::CharacterProperties(const TdxTextRunBase& ARun) {
  const TdxTableCell* cell = static_cast<const TdxParagraph*>(ARun.GetParagraph())->GetCell();
  const TdxTableStyle* style = cell ? cell->GetTable()->GetTableStyle() : nullptr;
  if (!style) return nullptr;
  return WithStyle(ARun.CharacterProperties(), *ARun.GetMergedCharacterProperties(),
                   *style->GetMergedCharacterProperties(RowTypeOf(*cell), ColumnTypeOf(*cell)));
}

std::unique_ptr<TdxMergedParagraphProperties> TdxDocTableStyleLook::ParagraphProperties(const TdxParagraph& AParagraph) {
  // A paragraph outside a table has no cell and ends in the same null result as a table without a
  // style.
  const TdxTableCell* cell = AParagraph.GetCell();
  const TdxTableStyle* style = cell ? cell->GetTable()->GetTableStyle() : nullptr;
  if (!style) return nullptr;
  return WithStyle(AParagraph.ParagraphProperties(), *AParagraph.GetMergedParagraphProperties(),
                   *style->GetMergedParagraphProperties(RowTypeOf(*cell), ColumnTypeOf(*cell)));
}
