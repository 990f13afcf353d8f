#include "formats/doc/zaDiveDizu.Export.Doc.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <optional>

namespace {

using R = TdxConditionalRowType;
using C = TdxConditionalColumnType;

struct TCellPlace {
  TdxTableStyle* Style;
  R Row;
  C Column;
};

TdxTableStyle* StyleOf(const TdxTableCell& ACell) { return ACell.GetTable()->GetTableStyle(); }

bool HasParts(const TdxTableStyle* AStyle) {
  for (; AStyle; AStyle = AStyle->Parent())
    if (AStyle->HasConditionalStyleProperties()) return true;
  return false;
}

// The cell's table style and where the cell lies for its parts; none without parts.
std::optional<TCellPlace> PlaceOf(const TdxTableCell* ACell) {
  if (!ACell || !HasParts(StyleOf(*ACell))) return std::nullopt;
  const TdxTable& table = *ACell->GetTable();
  const int32_t row = ACell->GetRowIndex();
  return TCellPlace{StyleOf(*ACell), table.GetRowTypeByIndex(row), table.GetColumnTypeByIndex(row, ACell->GetIndexInRow())};
}

// AOwn with the effective values of AEffective for what the parts give the cell
// otherwise than the style's whole-table formatting does; none when they give nothing.
template <class TPropertyList, class TMerged, class TProperties>
std::unique_ptr<TMerged> WithParts(const TProperties& AOwn, const TMerged& AEffective, const TMerged& AParts,
                                   const TMerged& AWholeTable) {
  auto given = DocOptionsBeyond<TPropertyList>(AParts.Info(), AParts.Options(), AWholeTable.Info(), AWholeTable.Options());
  given.ResetUse(AOwn.GetInfo().Options().Value());
  if (given.Value().Empty()) return nullptr;
  auto result = std::make_unique<TMerged>(AOwn);
  result->Merge(TMerged(AEffective.Info(), given));
  return result;
}

}  // namespace

const TdxTableCellProperties* TdxDocConditionalTableLook::CellProperties(const TdxTableCell& ACell, int32_t AMask) {
  if (ACell.Properties().GetUse(AMask)) return &ACell.Properties();
  // A DOC table style keeps no cell formatting at all: what the style gives, a part or
  // its own, is the cell's.
  TdxTableStyle* style = StyleOf(ACell);
  if (!style) return nullptr;
  const TdxTable& table = *ACell.GetTable();
  const int32_t row = ACell.GetRowIndex();
  return style->GetTableCellProperties(AMask, table.GetRowTypeByIndex(row),
                                       table.GetColumnTypeByIndex(row, ACell.GetIndexInRow()));
}

std::unique_ptr<TdxMergedCharacterProperties> TdxDocConditionalTableLook::CharacterProperties(
    const TdxTextRunBase& ARun) {
  const std::optional<TCellPlace> place = PlaceOf(static_cast<const TdxParagraph*>(ARun.GetParagraph())->GetCell());
  if (!place) return nullptr;
  return WithParts<TdxCharacterPropertyTable::MergeOrder>(
      ARun.CharacterProperties(), *ARun.GetMergedCharacterProperties(),
      *place->Style->GetMergedCharacterProperties(place->Row, place->Column),
      *place->Style->GetMergedCharacterProperties(R::Normal, C::Normal));
}

std::unique_ptr<TdxMergedParagraphProperties> TdxDocConditionalTableLook::ParagraphProperties(
    const TdxParagraph& AParagraph) {
  const std::optional<TCellPlace> place = PlaceOf(AParagraph.GetCell());
  if (!place) return nullptr;
  return WithParts<TdxParagraphPropertyTable::MergeOrder>(
      AParagraph.ParagraphProperties(), *AParagraph.GetMergedParagraphProperties(),
      *place->Style->GetMergedParagraphProperties(place->Row, place->Column),
      *place->Style->GetMergedParagraphProperties(R::Normal, C::Normal));
}
