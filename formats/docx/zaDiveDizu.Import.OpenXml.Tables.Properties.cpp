/*
 * Reads the properties of tables, rows and cells into the model. When a property element opens,
 * its destination starts a batch with BeginInit, and its handler table then creates a child
 * destination for each nested element, bound either to the whole properties object or to one part
 * of it. Simple elements are handled by free functions wrapped in the leaf templates, while
 * widths, heights, margins and styles have destinations of their own. EndInit ends the batch when
 * the property element closes. The handlers find their parent through the importer's stack, so
 * they rely on it being on top when they run.
 */
#include "formats/docx/zaDiveDizu.Import.OpenXml.Tables.Properties.h"

#include "formats/core/zaDiveDizu.DocumentFormats.DocumentFormatUtils.h"
#include "formats/core/zaDiveDizu.Import.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.ImporterBase.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.Tables.Borders.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.TableFormatting.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "platform/Platform.Xml.h"

#include <algorithm>

namespace {

using TImporter = TdxWordProcessingMLBaseImporter;
// Stands for a missing integer attribute. The readers test for it before they bound or convert a
// value, as it would otherwise pass for a real number.
constexpr int32_t NoValue = TdxDestinationAndXmlBasedImporter::NoValue;

// ---- leaves: one function of the element's attributes and the bound properties ----

template <void (*ARead)(TImporter&, TdxXmlReader&, TdxTableProperties&)>
class TdxTableLeafDestination : public TdxTablePropertiesElementBaseDestination {
public:
  using TdxTablePropertiesElementBaseDestination::TdxTablePropertiesElementBaseDestination;
  // The reader function is a template argument, so a new simple element needs only a function and
  // a table entry, not a class.
  void ProcessElementOpen(TdxXmlReader& AReader) override { ARead(GetImporter(), AReader, TableProperties()); }
};

// Rows need their own template, since both the base class and the type of the properties differ
// from those of tables.
template <void (*ARead)(TImporter&, TdxXmlReader&, TdxTableRowProperties&)>
class TdxRowLeafDestination : public TdxTableRowPropertiesElementBaseDestination {
public:
  using TdxTableRowPropertiesElementBaseDestination::TdxTableRowPropertiesElementBaseDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override { ARead(GetImporter(), AReader, RowProperties()); }
};

template <void (*ARead)(TImporter&, TdxXmlReader&, TdxTableCellProperties&)>
class TdxCellLeafDestination : public TdxTableCellPropertiesElementBaseDestination {
public:
  using TdxTableCellPropertiesElementBaseDestination::TdxTableCellPropertiesElementBaseDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override { ARead(GetImporter(), AReader, CellProperties()); }
};

// The handler of a destination bound to the properties the top destination fills.
template <class TOwner, class TDestination>
TdxDestinationPtr OnProperties(TImporter& AImporter, TdxXmlReader&) {
  // The child gets the properties of its parent, so it writes to the object whose batch the parent
  // has opened.
  return std::make_shared<TDestination>(AImporter, TOwner::GetThis(AImporter).Properties());
}

// The handler of a destination bound to one part of those properties.
template <class TOwner, class TDestination, auto APart>
TdxDestinationPtr OnPart(TImporter& AImporter, TdxXmlReader&) {
  // APart is the getter of a part such as borders or a width. The child sees just that part and
  // knows nothing of the properties around it.
  return std::make_shared<TDestination>(AImporter, (TOwner::GetThis(AImporter).Properties().*APart)());
}

// The shading's one visible colour; empty when it shows none.
TdxAlphaColor ReadShading(TImporter& AImporter, TdxXmlReader& AReader) {
  // A missing val reads as the Clear pattern.
  const TdxShadingPattern pattern = AImporter.GetShadingPatternDef(AReader, "val", TdxShadingPattern::Clear);
  const TdxAlphaColor fill = AImporter.GetWpSTColorValue(AReader, "fill");
  const TdxAlphaColor color = AImporter.GetWpSTColorValue(AReader, "color");
  // The model takes a single background colour, so fill, colour and pattern have to be merged into
  // one.
  return TdxShadingHelper::GetActualBackColor(fill, color, pattern);
}

// No default is passed, so callers must compare the result with NoValue before they use it.
int32_t ReadInteger(TImporter& AImporter, TdxXmlReader& AReader) { return AImporter.GetWpSTIntegerValue(AReader, "val"); }

// A count of grid columns, bounded as the other readers bound column spans.
int32_t BoundGridCount(int32_t AValue) { return std::clamp(AValue, 0, TdxImportedTableInfo::MaxColumnSpan); }

// ---- table ----

// The look sits five bits up in the value, as the writer puts it.
void ReadTableLook(TImporter& AImporter, TdxXmlReader& AReader, TdxTableProperties& AProperties) {
  // The hexadecimal style is added because the look is written as hex digits without a prefix.
  TdxNumberStyles styles = TdxDestinationAndXmlBasedImporter::IntegerStyles();
  styles.Include(TdxNumberStyle::AllowHexSpecifier);
  // NoValue is passed explicitly only because the number styles come after it in the argument
  // list.
  const int32_t value = AImporter.GetWpSTIntegerValue(AReader, "val", NoValue, styles);
  if (value == NoValue) return;
  // Bits 5 to 10 become bits 0 to 5: 04A0 shifted right by five is 0x25, and the mask leaves it at
  // 0x25. The cast to unsigned makes the shift fill with zeros for a negative value too.
  AProperties.SetTableLook(TzaDiveDizuTableLookTypes::FromBits((static_cast<uint32_t>(value) >> 5) & 0x3F));
}

void ReadTableLayout(TImporter& AImporter, TdxXmlReader& AReader, TdxTableProperties& AProperties) {
  // An element with no type still sets the layout, to Autofit.
  AProperties.InnerSetTableLayout(AImporter.GetWpEnumValue(AReader, "type", AImporter.Vocabulary().FTableLayoutTypeTable,
                                                           TzaDiveDizuTableLayoutType::Autofit));
}

void ReadTableAlignment(TImporter& AImporter, TdxXmlReader& AReader, TdxTableProperties& AProperties) {
  // Tables share the alignment names of rows, and Left is the fallback.
  AProperties.SetTableAlignment(AImporter.GetWpEnumValue(
      AReader, "val", AImporter.Vocabulary().FTableRowAlignmentTable, TzaDiveDizuTableRowAlignment::Left));
}

void ReadTableOverlap(TImporter& AImporter, TdxXmlReader& AReader, TdxTableProperties& AProperties) {
  // Only the exact word "never" forbids overlap; a missing val or any other text allows it.
  AProperties.SetIsTableOverlap(AImporter.ReadAttribute(AReader, "val") != "never");
}

void ReadColumnBandSize(TImporter& AImporter, TdxXmlReader& AReader, TdxTableProperties& AProperties) {
  const int32_t value = ReadInteger(AImporter, AReader);
  // A missing val keeps the band size already set, but a 0 is passed on as it is.
  if (value != NoValue) AProperties.SetTableStyleColBandSize(value);
}

void ReadRowBandSize(TImporter& AImporter, TdxXmlReader& AReader, TdxTableProperties& AProperties) {
  const int32_t value = ReadInteger(AImporter, AReader);
  if (value != NoValue) AProperties.SetTableStyleRowBandSize(value);
}

void ReadTableBackground(TImporter& AImporter, TdxXmlReader& AReader, TdxTableProperties& AProperties) {
  const TdxAlphaColor color = ReadShading(AImporter, AReader);
  // Shading without a visible colour leaves the current background as it is. A later shading does
  // replace an earlier one here, which differs from cells.
  if (color != TdxAlphaColors::Empty) AProperties.SetBackgroundColor(color);
}

void ReadAvoidDoubleBorders(TImporter& AImporter, TdxXmlReader& AReader, TdxTableProperties& AProperties) {
  // The default is given as false, so the bare element without val does not turn the option on.
  AProperties.SetAvoidDoubleBorders(AImporter.GetWpSTOnOffValue(AReader, "val", false));
}

// ---- row ----

template <void (TdxTableRowProperties::*ASetter)(bool)>
void ReadRowFlag(TImporter& AImporter, TdxXmlReader& AReader, TdxTableRowProperties& AProperties) {
  (AProperties.*ASetter)(AImporter.GetWpSTOnOffValue(AReader, "val"));
}

template <void (TdxTableRowProperties::*ASetter)(int32_t)>
void ReadGridCount(TImporter& AImporter, TdxXmlReader& AReader, TdxTableRowProperties& AProperties) {
  const int32_t value = ReadInteger(AImporter, AReader);
  // The test must come before the bounding, which would turn NoValue into an ordinary count. A
  // count of -2 becomes 0, and one above MaxColumnSpan becomes MaxColumnSpan.
  if (value != NoValue) (AProperties.*ASetter)(BoundGridCount(value));
}

void ReadRowAlignment(TImporter& AImporter, TdxXmlReader& AReader, TdxTableRowProperties& AProperties) {
  // A row's jc always sets an alignment: Left is the fallback for a missing val.
  AProperties.SetTableRowAlignment(AImporter.GetWpEnumValue(
      AReader, "val", AImporter.Vocabulary().FTableRowAlignmentTable, TzaDiveDizuTableRowAlignment::Left));
}

// ---- cell ----

template <void (TdxTableCellProperties::*ASetter)(bool)>
void ReadCellFlag(TImporter& AImporter, TdxXmlReader& AReader, TdxTableCellProperties& AProperties) {
  (AProperties.*ASetter)(AImporter.GetWpSTOnOffValue(AReader, "val"));
}

// The writer's merge table lacks "none", which it never writes.
const TdxMLDictionary<TdxMergingState>& MergingStateTable(const TImporter& AImporter) {
  // Built once, from the vocabulary of the first importer that gets here, and reused for later
  // ones. The merge names must therefore be the same for every importer.
  static const TdxMLDictionary<TdxMergingState> table = [&] {
    // The entry is added to a copy, so the vocabulary's own table stays as the writer needs it.
    TdxMLDictionary<TdxMergingState> result = AImporter.Vocabulary().FMergingStateTable;
    result.AddValue(TdxMergingState::None, "none");
    return result;
  }();
  return table;
}

void ReadVerticalMerging(TImporter& AImporter, TdxXmlReader& AReader, TdxTableCellProperties& AProperties) {
  // A vMerge without val means that the cell continues the merge from above, hence Continue as the
  // fallback and not None.
  AProperties.SetVerticalMerging(
      AImporter.GetWpEnumValue(AReader, "val", MergingStateTable(AImporter), TdxMergingState::Continue));
}

void ReadColumnSpan(TImporter& AImporter, TdxXmlReader& AReader, TdxTableCellProperties& AProperties) {
  const int32_t value = ReadInteger(AImporter, AReader);
  // A span of 0 is treated like a missing one and leaves the cell's span alone. Other values go
  // through the common bound for column spans.
  if (value != NoValue && value != 0) AProperties.SetColumnSpan(TdxImportedTableInfo::BoundColumnSpan(value));
}

// The first shading that gives the cell a colour wins.
void ReadCellBackground(TImporter& AImporter, TdxXmlReader& AReader, TdxTableCellProperties& AProperties) {
  const TdxAlphaColor current = AProperties.GetBackgroundColor();
  // Transparent and Empty both count as not coloured yet. With a real colour in place the element
  // is not even read.
  if (current != TdxAlphaColors::Transparent && current != TdxAlphaColors::Empty) return;
  const TdxAlphaColor color = ReadShading(AImporter, AReader);
  // Shading that shows nothing does not use up the cell's one chance: a later shd can still set
  // the colour.
  if (color != TdxAlphaColors::Empty) AProperties.SetBackgroundColor(color);
}

void ReadTextDirection(TImporter& AImporter, TdxXmlReader& AReader, TdxTableCellProperties& AProperties) {
  // The direction is set whenever the element is present, with left to right, top to bottom as the
  // fallback.
  AProperties.SetTextDirection(AImporter.GetWpEnumValue(AReader, "val", AImporter.Vocabulary().FTextDirectionTable,
                                                        TdxTextDirection::LeftToRightTopToBottom));
}

void ReadVerticalAlignment(TImporter& AImporter, TdxXmlReader& AReader, TdxTableCellProperties& AProperties) {
  // Top is the fallback, so the element without a val resets the alignment to Top.
  AProperties.SetVerticalAlignment(AImporter.GetWpEnumValue(
      AReader, "val", AImporter.Vocabulary().FVerticalAlignmentTable, TdxVerticalAlignment::Top));
}

// Binary digits, the lowest bit last; anything else leaves the bits as they are.
void ReadConditionalFormatting(TImporter& AImporter, TdxXmlReader& AReader, TdxTableCellProperties& AProperties) {
  const std::string value = AImporter.ReadAttribute(AReader, "val");
  // Without this test a missing val would go on with no digits and clear the bits.
  if (value.empty()) return;
  unsigned long long bits = 0;
  for (const char digit : value) {
    // Leaving before the setter means that a text such as "10x" has no effect at all, not even for
    // its valid digits.
    if (digit != '0' && digit != '1') return;
    // Each digit shifts the earlier ones up: "101" goes 1, 2, 5. The mask keeps 13 bits, so a
    // longer text counts only by its last 13 digits and the value cannot overflow.
    bits = ((bits << 1) | static_cast<unsigned long long>(digit - '0')) & 0x1FFF;
  }
  AProperties.SetCellConditionalFormatting(TzaDiveDizuConditionalTableStyleFormattingTypes::FromBits(bits));
}

}  // namespace

// ---- the property brackets ----

template <class TProperties>
void TdxTablePropertiesBaseDestination<TProperties>::ProcessElementOpen(TdxXmlReader&) {
  // Opens a batch of changes that the nested elements fill. It has to be matched by the EndInit of
  // the closing element, so a derived class that overrides one of the two must still call it.
  FProperties->BeginInit();
}

template <class TProperties>
void TdxTablePropertiesBaseDestination<TProperties>::ProcessElementClose(TdxXmlReader&) {
  // Runs after the nested elements are done, so the properties take their changes as a whole.
  FProperties->EndInit();
}

// The template's method bodies are in this source file, so each properties type in use has to be
// instantiated here. A new type needs a line of its own, or other sources will not link.
template class TdxTablePropertiesBaseDestination<TdxTableProperties>;
template class TdxTablePropertiesBaseDestination<TdxTableRowProperties>;
template class TdxTablePropertiesBaseDestination<TdxTableCellProperties>;

// ---- w:tblPr ----

TdxTablePropertiesDestinationCore& TdxTablePropertiesDestinationCore::GetThis(TImporter& AImporter) {
  // An unchecked cast: call it only from handlers of this class's tables, while its destination is
  // on top of the stack.
  return static_cast<TdxTablePropertiesDestinationCore&>(*AImporter.PeekDestination());
}

// Returns a new table by value, so that a derived destination can add entries to its own copy
// without changing the one used by this class.
TdxElementHandlerTable TdxTablePropertiesDestinationCore::CreateElementHandlerTable() {
  using T = TdxTablePropertiesDestinationCore;
  using P = TdxTableProperties;
  // The preferred width uses the destination that rejects negative values, while the indent and
  // the cell spacing accept them.
  return {{"tblW", OnPart<T, TdxWidthUnitNonNegativeDestination, &P::PreferredWidth>},
          {"tblInd", OnPart<T, TdxWidthUnitDestination, &P::TableIndent>},
          {"tblLook", OnProperties<T, TdxTableLeafDestination<ReadTableLook>>},
          {"tblBorders", OnPart<T, TdxTableBordersDestination, &P::Borders>},
          {"tblCellMar", OnPart<T, TdxTableCellMarginsDestination, &P::CellMargins>},
          {"tblCellSpacing", OnPart<T, TdxWidthUnitDestination, &P::CellSpacing>},
          {"tblLayout", OnProperties<T, TdxTableLeafDestination<ReadTableLayout>>},
          {"tblOverlap", OnProperties<T, TdxTableLeafDestination<ReadTableOverlap>>},
          {"tblpPr", OnPart<T, TdxTableFloatingPositionDestination, &P::FloatingPosition>},
          {"tblStyleColBandSize", OnProperties<T, TdxTableLeafDestination<ReadColumnBandSize>>},
          {"tblStyleRowBandSize", OnProperties<T, TdxTableLeafDestination<ReadRowBandSize>>},
          {"shd", OnProperties<T, TdxTableLeafDestination<ReadTableBackground>>},
          {"jc", OnProperties<T, TdxTableLeafDestination<ReadTableAlignment>>},
          {"adb", OnProperties<T, TdxTableLeafDestination<ReadAvoidDoubleBorders>>}};
}

const TdxElementHandlerTable& TdxTablePropertiesDestinationCore::GetElementHandlerTable() const {
  // One table serves all instances and is built when first asked for.
  static const TdxElementHandlerTable table = CreateElementHandlerTable();
  return table;
}

// The base works on the table's properties alone. The table itself is kept as well, because a
// style is set on the table and not on its properties.
TdxTablePropertiesDestination::TdxTablePropertiesDestination(TImporter& AImporter, TdxTable& ATable)
    : TdxTablePropertiesDestinationCore(AImporter, ATable.Properties()), FTable(&ATable) {}

const TdxElementHandlerTable& TdxTablePropertiesDestination::GetElementHandlerTable() const {
  // A static separate from the one in the core class, so tblStyle is known only where there is a
  // table to give the style to.
  static const TdxElementHandlerTable table = [] {
    TdxElementHandlerTable result = CreateElementHandlerTable();
    // GetThis returns the core class. The further cast down is valid because this entry exists
    // only in the table of the derived class, so the top destination must be of that type.
    result.Add("tblStyle", [](TImporter& AImporter, TdxXmlReader&) -> TdxDestinationPtr {
      return std::make_shared<TdxTableStyleDestination>(
          AImporter, static_cast<TdxTablePropertiesDestination&>(GetThis(AImporter)).Table());
    });
    return result;
  }();
  return table;
}

// ---- w:trPr ----

TdxTableRowPropertiesDestination& TdxTableRowPropertiesDestination::GetThis(TImporter& AImporter) {
  // The cast relies on the row's destination being on top, which holds while one of its own
  // handlers runs.
  return static_cast<TdxTableRowPropertiesDestination&>(*AImporter.PeekDestination());
}

const TdxElementHandlerTable& TdxTableRowPropertiesDestination::GetElementHandlerTable() const {
  using T = TdxTableRowPropertiesDestination;
  using P = TdxTableRowProperties;
  // Built in place, as there is no creator function here for a derived class to extend. Flags and
  // grid counts share one reader each, with the setter as a template argument.
  static const TdxElementHandlerTable table{
      {"cantSplit", OnProperties<T, TdxRowLeafDestination<ReadRowFlag<&P::SetCantSplit>>>},
      {"gridAfter", OnProperties<T, TdxRowLeafDestination<ReadGridCount<&P::SetGridAfter>>>},
      {"gridBefore", OnProperties<T, TdxRowLeafDestination<ReadGridCount<&P::SetGridBefore>>>},
      {"hidden", OnProperties<T, TdxRowLeafDestination<ReadRowFlag<&P::SetHideCellMark>>>},
      {"jc", OnProperties<T, TdxRowLeafDestination<ReadRowAlignment>>},
      {"tblHeader", OnProperties<T, TdxRowLeafDestination<ReadRowFlag<&P::SetHeader>>>},
      // A row's conditional formatting follows from its place in the table.
      {"cnfStyle", CreateDestination<TdxEmptyDestination>},
      {"tblCellSpacing", OnPart<T, TdxWidthUnitDestination, &P::CellSpacing>},
      {"wAfter", OnPart<T, TdxWidthUnitDestination, &P::WidthAfter>},
      {"wBefore", OnPart<T, TdxWidthUnitDestination, &P::WidthBefore>},
      {"trHeight", OnPart<T, TdxHeightUnitDestination, &P::Height>}};
  return table;
}

// ---- w:tcPr ----

TdxTableCellPropertiesDestinationCore& TdxTableCellPropertiesDestinationCore::GetThis(TImporter& AImporter) {
  // Returns the core type even when the top destination is the derived one bound to a cell, so the
  // entries below work for both.
  return static_cast<TdxTableCellPropertiesDestinationCore&>(*AImporter.PeekDestination());
}

// Split from GetElementHandlerTable for the same reason as for tables: the destination bound to a
// cell extends a copy.
TdxElementHandlerTable TdxTableCellPropertiesDestinationCore::CreateElementHandlerTable() {
  using T = TdxTableCellPropertiesDestinationCore;
  using P = TdxTableCellProperties;
  // The border and margin entries open destinations with tables of their own. There is no cell
  // style entry here, since these properties need not belong to a cell.
  return {{"tcW", OnPart<T, TdxWidthUnitNonNegativeDestination, &P::PreferredWidth>},
          {"tcBorders", OnPart<T, TdxTableCellBordersDestination, &P::Borders>},
          {"vMerge", OnProperties<T, TdxCellLeafDestination<ReadVerticalMerging>>},
          {"gridSpan", OnProperties<T, TdxCellLeafDestination<ReadColumnSpan>>},
          {"shd", OnProperties<T, TdxCellLeafDestination<ReadCellBackground>>},
          {"tcFitText", OnProperties<T, TdxCellLeafDestination<ReadCellFlag<&P::SetFitText>>>},
          {"noWrap", OnProperties<T, TdxCellLeafDestination<ReadCellFlag<&P::SetNoWrap>>>},
          {"hideMark", OnProperties<T, TdxCellLeafDestination<ReadCellFlag<&P::SetHideCellMark>>>},
          {"textDirection", OnProperties<T, TdxCellLeafDestination<ReadTextDirection>>},
          {"vAlign", OnProperties<T, TdxCellLeafDestination<ReadVerticalAlignment>>},
          {"cnfStyle", OnProperties<T, TdxCellLeafDestination<ReadConditionalFormatting>>},
          {"tcMar", OnPart<T, TdxTableCellMarginsDestination, &P::CellMargins>}};
}

const TdxElementHandlerTable& TdxTableCellPropertiesDestinationCore::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table = CreateElementHandlerTable();
  return table;
}

// The cell is kept next to its properties because the cell style is set on the cell itself.
TdxTableCellPropertiesDestination::TdxTableCellPropertiesDestination(TImporter& AImporter, TdxTableCell& ACell)
    : TdxTableCellPropertiesDestinationCore(AImporter, ACell.Properties()), FCell(&ACell) {}

const TdxElementHandlerTable& TdxTableCellPropertiesDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table = [] {
    TdxElementHandlerTable result = CreateElementHandlerTable();
    // Present only in this class's table, which is what makes the cast to the derived destination
    // valid.
    result.Add("tblCStyle", [](TImporter& AImporter, TdxXmlReader&) -> TdxDestinationPtr {
      return std::make_shared<TdxTableCellStyleDestination>(
          AImporter, static_cast<TdxTableCellPropertiesDestination&>(GetThis(AImporter)).Cell());
    });
    return result;
  }();
  return table;
}

// ---- widths and heights ----

void TdxWidthUnitDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  TImporter& importer = GetImporter();
  // A missing type reads as Auto, and the width is then stored with that type and its number
  // unconverted.
  const TdxWidthUnitType type =
      importer.GetWpEnumValue(AReader, "type", importer.Vocabulary().FWidthUnitTypesTable, TdxWidthUnitType::Auto);
  // Kept as text because the percent sign, which the number alone does not show, decides on the
  // scale below.
  const std::string text = importer.ReadAttribute(AReader, "w");
  const int32_t value = importer.GetIntegerValue(text, TImporter::IntegerStyles(), TImporter::NoValue);
  // What is valid depends on the derived class. An invalid width becomes Auto whatever type was
  // given, and the clamp and the conversion are skipped.
  if (!IsValid(value)) {
    FWidthUnit->SetType(TdxWidthUnitType::Auto);
    return;
  }
  // Strict writes a percentage as such ("50%"), transitional in fiftieths of a percent.
  const bool percent = type == TdxWidthUnitType::FiftiethsOfPercent && text.ends_with('%');
  // "50%" becomes 50 * 50 = 2500 fiftieths, while a plain 2500 stays as it is. The product is
  // taken in 64 bits, so a huge percentage cannot overflow before FClamp brings it into range.
  const int32_t amount = FClamp(percent ? int64_t{value} * 50 : value);
  // Type and value at once: one change of the width, not two.
  const bool modelUnits = type == TdxWidthUnitType::ModelUnits;
  // Only lengths are converted from twips. Percentages and the other types have no length unit and
  // keep their number.
  FWidthUnit->CopyFrom(TdxWidthUnitInfo(type, modelUnits ? GetUnitConverter().TwipsToModelUnits(amount) : amount));
}

// Negative widths are accepted here, as an indent may point to the left.
bool TdxWidthUnitDestination::IsValid(int32_t AValue) const { return AValue != NoValue; }

// Used for preferred widths, where a negative number makes the width Auto instead of being
// clamped.
bool TdxWidthUnitNonNegativeDestination::IsValid(int32_t AValue) const {
  return TdxWidthUnitDestination::IsValid(AValue) && AValue >= 0;
}

// A negative height is none the model can hold: it reads as 0.
void TdxHeightUnitDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  TImporter& importer = GetImporter();
  // The rule is set even when val is missing, with Minimum as the fallback; the height itself then
  // stays as it was.
  FHeightUnit->SetType(
      importer.GetWpEnumValue(AReader, "hRule", importer.Vocabulary().FHeightUnitTypeTable, TdxHeightUnitType::Minimum));
  const int32_t value = importer.GetWpSTIntegerValue(AReader, "val");
  // The clamp works on twips, before the conversion, so the limits apply to the number in the
  // file.
  if (value != NoValue)
    FHeightUnit->SetValue(GetUnitConverter().TwipsToModelUnits(TdxWidthUnitInfo::ClampLength(value)));
}

// ---- w:tblCellMar, w:tcMar ----

const TdxElementHandlerTable& TdxTableCellMarginsDestination::GetElementHandlerTable() const {
  using T = TdxTableCellMarginsDestination;
  // A factory of handlers: the getter of the side is a template argument, so the returned lambda
  // captures nothing and stays valid in the static table.
  static const auto margin = []<TdxMarginUnitBase& (TdxCellMargins::*ASide)() const>() {
    return [](TImporter& AImporter, TdxXmlReader&) -> TdxDestinationPtr {
      TdxCellMargins& margins = static_cast<T&>(*AImporter.PeekDestination()).CellMargins();
      // Margins use the plain width destination, so a negative number is not rejected as invalid
      // but goes through ClampLength, as heights do.
      return std::make_shared<TdxWidthUnitDestination>(AImporter, (margins.*ASide)(), &TdxWidthUnitInfo::ClampLength);
    };
  };
  // Strict names the left and right margins "start" and "end".
  static const TdxElementHandlerTable table{{"top", margin.operator()<&TdxCellMargins::Top>()},
                                            {"left", margin.operator()<&TdxCellMargins::Left>()},
                                            {"start", margin.operator()<&TdxCellMargins::Left>()},
                                            {"bottom", margin.operator()<&TdxCellMargins::Bottom>()},
                                            {"right", margin.operator()<&TdxCellMargins::Right>()},
                                            {"end", margin.operator()<&TdxCellMargins::Right>()}};
  return table;
}

// ---- w:tblStyle, w:tblCStyle ----

void TdxTableStyleDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  // The style is looked up by the text in val, and a negative index means that none was found.
  const int32_t index = GetImporter().LookupTableStyleIndex(GetImporter().ReadAttribute(AReader, "val"));
  // An unknown style leaves the table with the one it has.
  if (index >= 0) FTable->SetStyleIndex(index);
}

void TdxTableCellStyleDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  // Cell styles have a lookup of their own, so an index found here must not be used as a table
  // style index.
  const int32_t index = GetImporter().LookupTableCellStyleIndex(GetImporter().ReadAttribute(AReader, "val"));
  if (index >= 0) FCell->SetStyleIndex(index);
}
