/*
 * Reads and writes single border sides of tables and cells for the public API. Reading goes to the
 * actual border, the one in effect, while writing goes to the element's own border properties.
 * Each setter passes through SetBorderValues, which joins the two. The side wrappers are made on
 * first request and then kept.
 */
#include "api/zaDiveDizu.NativeTableBorders.h"

#include "model/zaDiveDizu.DocumentModel.Tables.h"

// ---- the shared part ----

TdxAlphaColor TdxNativeTableBorderBase::GetLineColorCore() const { return GetActualBorder().GetColor(); }
TzaDiveDizuTableBorderLineStyle TdxNativeTableBorderBase::GetLineStyleCore() const {
  // A plain cast, so the public and the model enumeration have to keep the same numeric values.
  return static_cast<TzaDiveDizuTableBorderLineStyle>(GetActualBorder().GetStyle());
}
int32_t TdxNativeTableBorderBase::GetLineThicknessCore() const { return GetActualBorder().GetWidth(); }

template <class TSetter>
void TdxNativeTableBorderBase::SetBorderValues(TSetter&& ASetter) {
  // Writing one value alone would leave the other values of the own border as they were. If the
  // border in effect has width 15 and a colour is set, the own border first receives width 15 and
  // its style, then the new colour.
  TdxBorderBase& border = GetBorder();
  // Held as a copy and not as a reference, because the lines below write to a border that may be
  // the source of these values.
  const TdxBorderInfo actual = GetActualBorder();
  border.CopyFrom(actual);
  ASetter(border);
}

void TdxNativeTableBorderBase::SetLineColorCore(TdxAlphaColor AValue) {
  SetBorderValues([AValue](TdxBorderBase& ABorder) { ABorder.SetColor(AValue); });
}
void TdxNativeTableBorderBase::SetLineStyleCore(TzaDiveDizuTableBorderLineStyle AValue) {
  SetBorderValues([AValue](TdxBorderBase& ABorder) { ABorder.SetStyle(static_cast<TdxBorderLineStyle>(AValue)); });
}
void TdxNativeTableBorderBase::SetLineThicknessCore(int32_t AValue) {
  SetBorderValues([AValue](TdxBorderBase& ABorder) { ABorder.SetWidth(AValue); });
}

// ---- tables ----

TdxNativeTableBorder::TdxNativeTableBorder(TdxNativeTable& ATable, TdxTableBorderSide ASide)
    : TdxNativeTableBorderBase(ATable.Document()), FTable(&ATable), FSide(ASide) {}

const TdxBorderInfo& TdxNativeTableBorder::GetActualBorder() const {
  const TdxTable& table = FTable->ModelTable();
  switch (FSide) {
    case TdxTableBorderSide::Bottom: return table.GetActualBottomBorder();
    case TdxTableBorderSide::Left: return table.GetActualLeftBorder();
    case TdxTableBorderSide::Right: return table.GetActualRightBorder();
    case TdxTableBorderSide::Top: return table.GetActualTopBorder();
    case TdxTableBorderSide::InsideHorizontal: return table.GetActualInsideHorizontalBorder();
    // Stands for the inside vertical side, and any value not listed above ends here too.
    default: return table.GetActualInsideVerticalBorder();
  }
}

TdxBorderBase& TdxNativeTableBorder::GetBorder() const {
  return FTable->ModelTable().Properties().Borders().Border(FSide);
}

TdxApiRef<IzaDiveDizuTableBorder> TdxNativeTableBorders::Side(TdxTableBorderSide ASide) {
  // The enumeration value is the index, so FSides needs a slot for every side that is asked for.
  TdxApiRef<IzaDiveDizuTableBorder>& side = FSides[static_cast<size_t>(ASide)];
  if (!side) side = MakeApiRef<IzaDiveDizuTableBorder>(new TdxNativeTableBorder(*FTable, ASide));
  return side;
}

// ---- cells ----

TdxNativeTableCellBorder::TdxNativeTableCellBorder(TdxNativeTableCell& ACell, TdxTableBorderSide ASide)
    : TdxNativeTableBorderBase(ACell.Document()), FCell(&ACell), FSide(ASide) {}

const TdxBorderInfo& TdxNativeTableCellBorder::GetActualBorder() const {
  const TdxTableCell& cell = FCell->ModelCell();
  switch (FSide) {
    case TdxTableBorderSide::Bottom: return cell.GetActualBottomCellBorder();
    case TdxTableBorderSide::Left: return cell.GetActualLeftCellBorder();
    case TdxTableBorderSide::Right: return cell.GetActualRightCellBorder();
    // The top side, and the answer for any side not listed, inside ones included.
    default: return cell.GetActualTopCellBorder();
  }
}

TdxBorderBase& TdxNativeTableCellBorder::GetBorder() const {
  return FCell->ModelCell().Properties().Borders().Border(FSide);
}

TdxApiRef<IzaDiveDizuTableCellBorder> TdxNativeTableCellBorders::Side(TdxTableBorderSide ASide) {
  TdxApiRef<IzaDiveDizuTableCellBorder>& side = FSides[static_cast<size_t>(ASide)];
  // Later calls for the same side return this same wrapper.
  if (!side) side = MakeApiRef<IzaDiveDizuTableCellBorder>(new TdxNativeTableCellBorder(*FCell, ASide));
  return side;
}
