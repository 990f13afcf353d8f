/*
 * Fills the model's border objects from the side elements nested in a table's or cell's border
 * element. The border destination on top of the importer's stack supplies a handler table, and
 * OnSide uses that destination again to find the border object a side element is about. The side's
 * own destination then reads the attributes in ProcessElementOpen. Table sides write each
 * attribute separately and keep what is not given, while cell sides collect all values and write
 * them together or not at all.
 */
#include "formats/docx/zaDiveDizu.Import.OpenXml.Tables.Borders.h"

#include "formats/docx/zaDiveDizu.Import.OpenXml.ImporterBase.h"
#include "foundation/zaDiveDizu.Utils.Rounding.h"
#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "model/zaDiveDizu.DocumentModel.TableFormatting.h"
#include "platform/Platform.Xml.h"

#include <algorithm>

namespace {

using TImporter = TdxWordProcessingMLBaseImporter;
// Marks an integer attribute that was not given, so that an explicit 0 can still be told apart and
// applied.
constexpr int32_t NoValue = TdxDestinationAndXmlBasedImporter::NoValue;

// The handler of the border destination for one side of the top destination's borders.
template <class TOwner, class TDestination, auto ASide>
TdxDestinationPtr OnSide(TImporter& AImporter, TdxXmlReader&) {
  // The cast is unchecked. It holds because the handler comes from the table of the destination
  // that is on top, so a table may list only handlers made for its own class.
  TOwner& owner = static_cast<TOwner&>(*AImporter.PeekDestination());
  return std::make_shared<TDestination>(AImporter, (owner.Borders().*ASide)());
}

// sz in eighths of a point; a negative size or space reads as 0.
int32_t BorderWidth(const TdxDocumentModelUnitConverter& AConverter, int32_t ASize) {
  // The division is done in float to keep fractions of a point: sz 12 gives 12 / 8 = 1.5 points,
  // where integer division would give 1. Truncation comes last, after the conversion to model
  // units.
  return TdxRounding::Trunc(AConverter.PointsToModelUnitsF(static_cast<float>(std::max(0, ASize)) / 8));
}

int32_t BorderOffset(const TdxDocumentModelUnitConverter& AConverter, int32_t ASpace) {
  // The space is already in whole points, so it needs no division by 8. A space of -3 becomes 0.
  return AConverter.PointsToModelUnits(std::max(0, ASpace));
}

TdxBorderLineStyle ModelStyle(TdxBorderLineStyle AStyle) {
  // Both names for a missing line end up as None, so the border code below never stores Nil.
  return AStyle == TdxBorderLineStyle::Nil ? TdxBorderLineStyle::None : AStyle;
}

// The four sides and the two inside lines, which tables and cells both have; Strict
// names the left and right sides "start" and "end".
template <class TOwner, class TSide>
TdxElementHandlerTable SideHandlers() {
  using B = TdxBordersBase;
  // Both names of a side lead to the same border object, so if a file has "left" and "start"
  // together, the later element writes over the earlier one.
  return {{"top", OnSide<TOwner, TSide, &B::GetTopBorder>},
          {"left", OnSide<TOwner, TSide, &B::GetLeftBorder>},
          {"start", OnSide<TOwner, TSide, &B::GetLeftBorder>},
          {"bottom", OnSide<TOwner, TSide, &B::GetBottomBorder>},
          {"right", OnSide<TOwner, TSide, &B::GetRightBorder>},
          {"end", OnSide<TOwner, TSide, &B::GetRightBorder>},
          {"insideH", OnSide<TOwner, TSide, &B::GetInsideHorizontalBorder>},
          {"insideV", OnSide<TOwner, TSide, &B::GetInsideVerticalBorder>}};
}

}  // namespace

const TdxElementHandlerTable& TdxTableBordersDestination::GetElementHandlerTable() const {
  // Built on the first call and shared by every instance. This works because the handlers receive
  // the importer as an argument and store nothing themselves.
  static const TdxElementHandlerTable table = SideHandlers<TdxTableBordersDestination, TdxTableBorderElementDestination>();
  return table;
}

const TdxElementHandlerTable& TdxTableCellBordersDestination::GetElementHandlerTable() const {
  using T = TdxTableCellBordersDestination;
  using D = TdxTableCellBorderElementDestination;
  // The lambda lets the diagonals be added before the table becomes const.
  static const TdxElementHandlerTable table = [] {
    TdxElementHandlerTable result = SideHandlers<T, D>();
    // The diagonal getters belong to TdxTableCellBorders and not to the common base, so
    // SideHandlers cannot list them.
    result.Add("tl2br", OnSide<T, D, &TdxTableCellBorders::GetTopLeftDiagonalBorder>);
    result.Add("tr2bl", OnSide<T, D, &TdxTableCellBorders::GetTopRightDiagonalBorder>);
    return result;
  }();
  return table;
}

void TdxTableBorderElementDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  TImporter& importer = GetImporter();
  TdxBorderBase& border = Border();
  const TdxDocumentModelUnitConverter& converter = GetUnitConverter();
  // The attribute is tested first because the lookup falls back to None: without the test, a side
  // with no val would lose the style it already has.
  if (!importer.ReadAttribute(AReader, "val").empty())
    border.SetStyle(ModelStyle(importer.GetWpEnumValue(AReader, "val", importer.Vocabulary().FBorderLineStyleTable,
                                                       TdxBorderLineStyle::None)));
  if (!importer.ReadAttribute(AReader, "color").empty()) border.SetColor(importer.GetWpSTColorValue(AReader, "color"));
  // The optional separates a missing attribute from an explicit "off", which has to be written as
  // false.
  if (const std::optional<bool> frame = importer.GetWpSTOnOffNullValue(AReader, "frame")) border.SetFrame(*frame);
  if (const std::optional<bool> shadow = importer.GetWpSTOnOffNullValue(AReader, "shadow")) border.SetShadow(*shadow);
  const int32_t space = importer.GetWpSTIntegerValue(AReader, "space");
  if (space != NoValue) border.SetOffset(BorderOffset(converter, space));
  const int32_t size = importer.GetWpSTIntegerValue(AReader, "sz");
  // An sz of 0 differs from NoValue, so it does set the width to 0.
  if (size != NoValue) border.SetWidth(BorderWidth(converter, size));
}

void TdxTableCellBorderElementDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  TImporter& importer = GetImporter();
  const TdxBorderLineStyle style = ModelStyle(
      importer.GetWpEnumValue(AReader, "val", importer.Vocabulary().FBorderLineStyleTable, TdxBorderLineStyle::None));
  const TdxAlphaColor color = importer.GetWpSTColorValue(AReader, "color");
  const bool frame = importer.GetWpSTOnOffValue(AReader, "frame", false);
  const bool shadow = importer.GetWpSTOnOffValue(AReader, "shadow", false);
  const int32_t space = importer.GetWpSTIntegerValue(AReader, "space", 0);
  const int32_t size = importer.GetWpSTIntegerValue(AReader, "sz", 0);
  // "nil" and "none" name a style: the cell's side has no border, whatever its table's.
  const bool named = !importer.ReadAttribute(AReader, "val").empty();
  // A val alone is enough to go on, even "nil" with all else at its default. Without val, one
  // other value away from its default is enough: sz 4 alone writes a border half a point wide with
  // style None.
  if (!named && color == TdxAlphaColors::Empty && !frame && !shadow && space == 0 && size == 0) return;
  const TdxDocumentModelUnitConverter& converter = GetUnitConverter();
  // The whole value at once: one change of the border, not one per attribute.
  TdxBorderInfo info;
  info.SetStyle(style);
  info.SetColor(color);
  info.SetFrame(frame);
  info.SetShadow(shadow);
  // A space of -2 passes the test above because it is not 0, yet it is stored as offset 0.
  info.SetOffset(BorderOffset(converter, space));
  info.SetWidth(BorderWidth(converter, size));
  // Attributes that were not given are written too, with the defaults read above.
  Border().CopyFrom(info);
}
