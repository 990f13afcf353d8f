/*
 * Maps RTF table keywords to handlers that share one signature: the importer, the number after the
 * keyword and a flag telling whether there was a number. Most handlers write into the table, row
 * or cell properties that the table reader currently holds, or into the paragraph formatting at
 * the input position, while the structure keywords report events such as the end of a cell to the
 * reader. Borders take two steps: a selector keyword stores a border's address in the reader, then
 * attribute keywords change that border together with the selected paragraph border, so the
 * selector has to come first. The keywords sit in two banks so that the properties can be
 * registered without the structure.
 */
#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationPieceTable.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationSkip.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.FormattingApplication.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.InputPosition.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.Keywords.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.TableReader.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>
#include <utility>

namespace {

using TEntry = TdxKeywordTranslatorTable::TEntry;
using TUnit = TdxWidthUnitType;
using TStyle = TdxBorderLineStyle;
using TSide = TdxTableBorderSide;
using TLook = TzaDiveDizuTableLookType;
using TAlign = TzaDiveDizuTableRowAlignment;
using TMerge = TdxMergingState;
using TDirection = TdxTextDirection;
using TVertical = TdxVerticalAlignment;
using THAnchor = TdxHorizontalAnchorTypes;
using TVAnchor = TdxVerticalAnchorTypes;
using THAlign = TdxHorizontalAlignMode;
using TVAlign = TdxVerticalAlignMode;
using TFloating = TdxTableFloatingPositionInfo;

// In twips, since BorderWidth applies it before the unit conversion.
constexpr int32_t MaxBorderWidth = 255;

// The short accessors here look their target up on each call and return references, so a handler
// changes whatever object the reader holds when the keyword arrives.
TdxRtfTableReader& Reader(TdxRtfImporter& AImporter) { return AImporter.GetTableReader(); }
TdxRtfParagraphFormattingInfo& Paragraph(TdxRtfImporter& AImporter) {
  return AImporter.GetPosition().ParagraphFormattingInfo();
}
// The width-unit handlers do not call this. They store the number as read, because the type that
// gives it a meaning comes with a separate keyword.
int32_t Twips(TdxRtfImporter& AImporter, int32_t AValue) {
  return AImporter.GetUnitConverter().TwipsToModelUnits(AValue);
}

// Table, Row and Cell reach the model properties inside the reader's wrapper objects. The wrappers
// also carry import-only fields such as FLeft or FHorizontalMerging, which handlers reach through
// Reader directly.
TdxTableProperties& Table(TdxRtfImporter& AImporter) { return Reader(AImporter).GetTableProperties().Properties(); }
TdxTableRowProperties& Row(TdxRtfImporter& AImporter) { return Reader(AImporter).GetRowProperties().Properties(); }
TdxTableCellProperties& Cell(TdxRtfImporter& AImporter) { return Reader(AImporter).GetCellProperties().Properties(); }
// The floating position is kept with the row properties, not the table ones, so the floating
// keywords write to the row being described.
TFloating& Floating(TdxRtfImporter& AImporter) { return Reader(AImporter).GetRowProperties().FFloatingPosition; }

// Code 0, negative codes and unknown ones all end as Nil. With code 2 the value counts fiftieths
// of a percent, so 2500 stands for 50 percent.
TUnit WidthUnitType(int32_t ACode) {
  switch (ACode) {
    case 1: return TUnit::Auto;
    case 2: return TUnit::FiftiethsOfPercent;
    case 3: return TUnit::ModelUnits;
    default: return TUnit::Nil;
  }
}

// Margin and spacing codes: 3 model units, 0 Nil, anything else leaves the type.
void SetMarginUnitType(TdxPropertyWidthUnit& AUnit, int32_t ACode) {
  if (ACode == 3) AUnit.SetType(TUnit::ModelUnits);
  else if (ACode == 0) AUnit.SetType(TUnit::Nil);
}

// ---- handler shapes ----

// Given, not negative: the value of a width unit, clamped to the model's range.
template <TdxPropertyWidthUnit& (*AUnit)(TdxRtfImporter&)>
void UnitValue(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  // Only the value is written here, the type has its own keyword. A missing or negative number
  // keeps the earlier value; without the flag check a bare keyword would overwrite it.
  if (AHasParameter && AValue >= 0) AUnit(AImporter).SetValue(TdxWidthUnitInfo::ClampLength(AValue));
}
// Given: the type by width-unit code.
template <TdxPropertyWidthUnit& (*AUnit)(TdxRtfImporter&)>
void UnitWidthType(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  // Only a missing number keeps the earlier type; an unknown code such as 7 still writes Nil.
  if (AHasParameter) AUnit(AImporter).SetType(WidthUnitType(AValue));
}
// Any: the type by width-unit code, no number giving Nil.
template <TdxPropertyWidthUnit& (*AUnit)(TdxRtfImporter&)>
void UnitWidthTypeAny(TdxRtfImporter& AImporter, int32_t AValue, bool) {
  // The flag is ignored, so the result for a bare keyword rests on AValue then being outside 1 to
  // 3.
  AUnit(AImporter).SetType(WidthUnitType(AValue));
}
// Given: the type by margin code.
template <TdxPropertyWidthUnit& (*AUnit)(TdxRtfImporter&)>
void UnitMarginType(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  // The earlier type survives in two cases: no number, or a code other than 0 and 3.
  if (AHasParameter) SetMarginUnitType(AUnit(AImporter), AValue);
}

// The units, named by where they sit.
TdxPropertyWidthUnit& CellWidth(TdxRtfImporter& A) { return Cell(A).PreferredWidth(); }
// These accessors are plain functions so that they can serve as template arguments of the handlers
// above. The unit itself is looked up when the handler runs, not when the keyword is registered.
TdxPropertyWidthUnit& CellTop(TdxRtfImporter& A) { return Cell(A).CellMargins().Top(); }
TdxPropertyWidthUnit& CellLeft(TdxRtfImporter& A) { return Cell(A).CellMargins().Left(); }
TdxPropertyWidthUnit& CellRight(TdxRtfImporter& A) { return Cell(A).CellMargins().Right(); }
TdxPropertyWidthUnit& CellBottom(TdxRtfImporter& A) { return Cell(A).CellMargins().Bottom(); }
TdxPropertyWidthUnit& RowBefore(TdxRtfImporter& A) { return Row(A).WidthBefore(); }
TdxPropertyWidthUnit& RowAfter(TdxRtfImporter& A) { return Row(A).WidthAfter(); }
TdxPropertyWidthUnit& TableTop(TdxRtfImporter& A) { return Table(A).CellMargins().Top(); }
TdxPropertyWidthUnit& TableLeft(TdxRtfImporter& A) { return Table(A).CellMargins().Left(); }
TdxPropertyWidthUnit& TableRight(TdxRtfImporter& A) { return Table(A).CellMargins().Right(); }
TdxPropertyWidthUnit& TableBottom(TdxRtfImporter& A) { return Table(A).CellMargins().Bottom(); }
// The table has a single spacing unit. The keywords for all four sides write to it, so the last
// accepted one decides the spacing for every side.
TdxPropertyWidthUnit& TableSpacing(TdxRtfImporter& A) { return Table(A).CellSpacing(); }
TdxPropertyWidthUnit& TableWidth(TdxRtfImporter& A) { return Table(A).PreferredWidth(); }
// Used for the type only. The indent's value goes through IndentValue, because UnitValue would
// drop a negative one.
TdxPropertyWidthUnit& TableIndent(TdxRtfImporter& A) { return Table(A).TableIndent(); }

// A flag that only ever switches on.
template <auto AOwner, auto ASetter>
void ToggleOn(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  // A parameter of 0 does not clear the flag, it only skips the call: "trhdr" and "trhdr1" make a
  // header row, and a later "trhdr0" leaves it one.
  if (RtfToggle::OnUnlessZero(AValue, AHasParameter)) (AOwner(AImporter).*ASetter)(true);
}

// A keyword that names a value.
template <auto AOwner, auto ASetter, auto AValue>
void Set(TdxRtfImporter& AImporter, int32_t, bool) {
  (AOwner(AImporter).*ASetter)(AValue);
}

// ---- structure ----

void InTable(TdxRtfImporter& AImporter, int32_t, bool) { Paragraph(AImporter).FInTableParagraph = true; }

// Level 0 is accepted; a missing or negative level keeps the one already set for the paragraph.
void NestingLevel(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  if (AHasParameter && AValue >= 0) Paragraph(AImporter).FNestingLevel = AValue;
}

// Wraps a reader method without arguments as a keyword handler. The method is a template argument,
// so each event gets a plain function that fits the keyword table.
template <void (TdxRtfTableReader::*AEvent)()>
void ReaderEvent(TdxRtfImporter& AImporter, int32_t, bool) {
  (Reader(AImporter).*AEvent)();
}

// The cell ends before its last paragraph does.
template <void (TdxRtfTableReader::*AEvent)()>
void EndCell(TdxRtfImporter& AImporter, int32_t, bool) {
  (Reader(AImporter).*AEvent)();
  // In RTF the cell mark also ends the cell's last paragraph, which has no "par" of its own.
  // Moving this call above the event would let the reader see the cell end with that paragraph
  // already closed.
  AImporter.FormattingApplication().InsertParagraph(AImporter.GetPosition());
}

// In RTF this group holds fallback content for readers that do not know nested tables. Importing
// it as well would add stray text next to the nested table.
void NoNestedTables(TdxRtfImporter& AImporter, int32_t, bool) {
  // The destination is replaced at once, so what follows the keyword goes to the skipping
  // destination.
  AImporter.SetDestination(std::make_shared<TdxSkipNestedTableDestination>(AImporter));
}

// The number is the position of the cell's right edge, not its width. RTF writes a cell's
// properties before its edge, so this keyword closes the definition that the preceding cell
// keywords built up.
void CellRightEdge(TdxRtfImporter& AImporter, int32_t AValue, bool) {
  Reader(AImporter).OnCellxProperty(TdxWidthUnitInfo::ClampOffset(AValue));
}

// The style number of the file is translated to an index before it is stored. If the document does
// not allow table styles, the index keeps its earlier value.
void TableStyle(TdxRtfImporter& AImporter, int32_t AValue, bool) {
  if (AImporter.GetDocumentModel()->GetDocumentCapabilities()->TableStyleAllowed())
    Reader(AImporter).GetTableProperties().FTableStyleIndex = AImporter.GetTableStyleIndex(AValue, 0);
}

// ---- cells ----

void MergeFirst(TdxRtfImporter& AImporter, int32_t, bool) {
  TdxRtfTableCellProperties& cell = Reader(AImporter).GetCellProperties();
  // Only an unmerged cell becomes the start of a merge. If a cell carries both merge keywords,
  // Continue wins in either order: "clmgf" then "clmrg" overwrites Restart, and "clmrg" then
  // "clmgf" stops at this test.
  if (cell.FHorizontalMerging == TMerge::None) cell.FHorizontalMerging = TMerge::Restart;
}

void MergeContinue(TdxRtfImporter& AImporter, int32_t, bool) {
  Reader(AImporter).GetCellProperties().FHorizontalMerging = TMerge::Continue;
}

// A colour-table entry; past the table nothing changes, a negative one is the empty colour.
template <void (TdxTableCellProperties::*ASetter)(TdxAlphaColor)>
void CellColor(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  const TdxRtfColorCollection& colors = AImporter.DocumentProperties().Colors();
  // The sign is tested before the cast, since a negative number cast to size_t would look like a
  // huge index and be dropped. With three colours, 0 to 2 are used, 3 is ignored and -1 goes on to
  // the lookup.
  if (!AHasParameter || (AValue >= 0 && static_cast<size_t>(AValue) >= colors.Count())) return;
  (Cell(AImporter).*ASetter)(colors.GetRtfColorById(AValue));
}

void CellShading(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  if (AHasParameter) Cell(AImporter).SetShading(TdxDestinationPieceTable::GetShadingPattern(AValue));
}

// ---- rows and tables ----

void RowLeft(TdxRtfImporter& AImporter, int32_t AValue, bool) {
  // Kept in the reader's own row field and not converted to model units here. Negative numbers are
  // not filtered out, as a row may start to the left of the margin.
  Reader(AImporter).GetRowProperties().FLeft = TdxWidthUnitInfo::ClampOffset(AValue);
}

// The sign of the number chooses the rule: 300 means at least 300 twips, -300 means exactly 300
// twips, and 0 means automatic height.
void RowHeight(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  if (!AHasParameter) return;
  TdxRowHeight& height = Row(AImporter).Height();
  // RtfMagnitude keeps the most negative number from overflowing when its sign is dropped, and the
  // clamp comes before the conversion so that the converter gets a bounded length.
  height.SetValue(Twips(AImporter, TdxWidthUnitInfo::ClampLength(RtfMagnitude(AValue))));
  // The type has to be taken from the signed number; the magnitude no longer tells an exact height
  // from a minimum one.
  height.SetType(AValue > 0 ? TdxHeightUnitType::Minimum : AValue < 0 ? TdxHeightUnitType::Exact
                                                                       : TdxHeightUnitType::Auto);
}

void HalfSpace(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  // In RTF this is half the gap between neighbouring cells. It goes to the reader's table wrapper,
  // not straight into the model properties.
  if (AHasParameter && AValue >= 0)
    Reader(AImporter).GetTableProperties().SetHalfSpace(TdxWidthUnitInfo::ClampLength(AValue));
}

void IndentValue(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  // Unlike the other width values, an indent may be negative, which moves the table out past the
  // margin, so only a missing number is refused.
  if (AHasParameter) Table(AImporter).TableIndent().SetValue(TdxWidthUnitInfo::ClampOffset(AValue));
}

void AutoFit(TdxRtfImporter& AImporter, int32_t AValue, bool) {
  const int32_t magnitude = RtfMagnitude(AValue);
  // 1 and -1 both give Autofit and 0 gives Fixed; a number such as 2 leaves the layout as it was.
  if (magnitude > 1) return;
  Table(AImporter).InnerSetTableLayout(magnitude == 1 ? TzaDiveDizuTableLayoutType::Autofit
                                                      : TzaDiveDizuTableLayoutType::Fixed);
}

void NoOverlap(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  // The keyword forbids overlap while the property allows it, hence false. A parameter of 0 leaves
  // the property alone and does not set it to true.
  if (RtfToggle::OnUnlessZero(AValue, AHasParameter)) Table(AImporter).SetIsTableOverlap(false);
}

// A band size of 0 is stored like any other; only a missing or negative number is ignored.
template <void (TdxTableProperties::*ASetter)(int32_t)>
void BandSize(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  if (AHasParameter && AValue >= 0) (Table(AImporter).*ASetter)(AValue);
}

template <TLook ALook>
void Look(TdxRtfImporter& AImporter, int32_t, bool) {
  TdxTableProperties& table = Table(AImporter);
  // The look is a set of flags, read into a local, extended by one and written back. Flags
  // therefore add up: "tbllkhdrrows" followed by "tbllklastrow" leaves both in the set, and
  // without the write-back the new flag would be lost.
  TzaDiveDizuTableLookTypes look = table.GetTableLook();
  table.SetTableLook(look.Include(ALook));
}

// ---- floating position ----

template <THAnchor AValue, bool AWrap>
void HorizontalAnchor(TdxRtfImporter& AImporter, int32_t, bool) {
  Floating(AImporter).SetHorizontalAnchor(AValue);
  // AWrap is false for the column anchor, so naming that anchor does not by itself make the table
  // float. It does not undo wrapping either: a page anchor followed by a column one still leaves
  // Around.
  if (AWrap) Floating(AImporter).SetTextWrapping(TdxTextWrapping::Around);
}

template <TVAnchor AValue, bool AWrap>
void VerticalAnchor(TdxRtfImporter& AImporter, int32_t, bool) {
  Floating(AImporter).SetVerticalAnchor(AValue);
  // The same rule as for the horizontal anchors, with the margin as the one that does not start
  // wrapping.
  if (AWrap) Floating(AImporter).SetTextWrapping(TdxTextWrapping::Around);
}

// A position other than 0 takes the table out of the text flow.
template <void (TFloating::*ASetter)(int32_t)>
void Position(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  if (!AHasParameter) return;
  (Floating(AImporter).*ASetter)(Twips(AImporter, AValue));
  // Tests the number as read, not the converted one, so a small offset that converts to 0 still
  // floats the table. A 0 is stored as the position but leaves the wrapping unchanged.
  if (AValue != 0) Floating(AImporter).SetTextWrapping(TdxTextWrapping::Around);
}

// A distance to the text does not switch wrapping on; that is left to the anchors and positions.
template <void (TFloating::*ASetter)(int32_t)>
void FromText(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  if (AHasParameter) (Floating(AImporter).*ASetter)(Twips(AImporter, AValue));
}

// ---- borders ----

template <TSide ASide>
void CellBorder(TdxRtfImporter& AImporter, int32_t, bool) {
  // The reader gets the address of a border inside the current cell properties, not a copy, so
  // later attribute keywords change the cell directly. The pointer is borrowed and must not be
  // used after those properties are gone.
  Reader(AImporter).SetProcessedBorder(&Cell(AImporter).Borders().Border(ASide));
}

// Table and cell borders share one selection, so each selector replaces the last: in "clbrdrt
// brdrs trbrdrl brdrdb" the cell's top border becomes single and the table's left one double.
template <TSide ASide>
void TableBorder(TdxRtfImporter& AImporter, int32_t, bool) {
  Reader(AImporter).SetProcessedBorder(&Table(AImporter).Borders().Border(ASide));
}

// Both selected borders, the table or cell one and the paragraph one, take the change.
template <class F>
void ForSelectedBorders(TdxRtfImporter& AImporter, F&& AChange) {
  // The change can run twice, on two different border types. It is therefore called as an lvalue
  // and not forwarded, and callers pass generic lambdas that use only setters both types have.
  // With no table or cell border selected, the paragraph border can still take the change.
  if (TdxBorderBase* border = Reader(AImporter).ProcessedBorder()) AChange(*border);
  Paragraph(AImporter).UpdateProcessedBorder([&](TdxBorderInfo& ABorder) { AChange(ABorder); });
}

// The selection stays in place, so width, colour and spacing keywords may still follow the style.
template <TStyle AStyle>
void BorderStyle(TdxRtfImporter& AImporter, int32_t, bool) {
  ForSelectedBorders(AImporter, [](auto& ABorder) { ABorder.SetStyle(AStyle); });
}

// Acts on the table or cell border alone; a selected paragraph border is neither changed nor
// deselected.
void BorderTable(TdxRtfImporter& AImporter, int32_t, bool) {
  TdxRtfTableReader& reader = Reader(AImporter);
  if (!reader.ProcessedBorder()) return;
  reader.ProcessedBorder()->SetStyle(TStyle::None);
  // Ends the selection, so attributes that follow, such as a width, no longer reach this border
  // until another selector comes.
  reader.SetProcessedBorder(nullptr);
}

void BorderNil(TdxRtfImporter& AImporter, int32_t, bool) {
  // The style has to be written before the two lines below clear both selections, or there would
  // be no border left to change.
  ForSelectedBorders(AImporter, [](auto& ABorder) { ABorder.SetStyle(TStyle::Nil); });
  Reader(AImporter).SetProcessedBorder(nullptr);
  Paragraph(AImporter).FProcessedBorder = TdxRtfParagraphBorder::None;
}

void BorderWidth(TdxRtfImporter& AImporter, int32_t AValue, bool) {
  // The clamp runs first and bounds what is converted; the lower limit of 1 then keeps a thin line
  // from rounding away to nothing. So 300 is treated as 255 twips, while 0 and negative numbers
  // give a width of 1 model unit.
  const int32_t width = std::max(1, Twips(AImporter, std::clamp(AValue, 0, MaxBorderWidth)));
  ForSelectedBorders(AImporter, [width](auto& ABorder) { ABorder.SetWidth(width); });
}

void BorderThick(TdxRtfImporter& AImporter, int32_t, bool) {
  ForSelectedBorders(AImporter, [](auto& ABorder) {
    // Doubles the width each border has at this moment, so order matters: after a width of 10 the
    // result is 20, but a width keyword that comes later replaces the doubled value.
    ABorder.SetWidth(ABorder.GetWidth() * 2);
    ABorder.SetStyle(TStyle::Single);
  });
}

void BorderHair(TdxRtfImporter& AImporter, int32_t, bool) {
  ForSelectedBorders(AImporter, [](auto& ABorder) {
    ABorder.SetStyle(TStyle::Single);
    // One model unit, the same as the lower limit in BorderWidth. A later width keyword still
    // overrides it.
    ABorder.SetWidth(1);
  });
}

void BorderColor(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  const TdxRtfColorCollection& colors = AImporter.DocumentProperties().Colors();
  // Stricter than CellColor: a negative index is ignored here too, so the border keeps its colour.
  // With three colours only 0 to 2 have an effect.
  if (!AHasParameter || AValue < 0 || static_cast<size_t>(AValue) >= colors.Count()) return;
  const TdxAlphaColor color = colors.GetRtfColorById(AValue);
  ForSelectedBorders(AImporter, [color](auto& ABorder) { ABorder.SetColor(color); });
}

void BorderSpace(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  // 0 is a valid distance and brings the border back to no offset; a missing or negative number
  // changes nothing.
  if (!AHasParameter || AValue < 0) return;
  const int32_t offset = Twips(AImporter, AValue);
  ForSelectedBorders(AImporter, [offset](auto& ABorder) { ABorder.SetOffset(offset); });
}

void BorderFrame(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  // A 0 leaves an earlier frame in place, as with the other switch-on flags; the shadow below
  // follows the same rule.
  if (RtfToggle::OnUnlessZero(AValue, AHasParameter))
    ForSelectedBorders(AImporter, [](auto& ABorder) { ABorder.SetFrame(true); });
}

void BorderShadow(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  if (RtfToggle::OnUnlessZero(AValue, AHasParameter))
    ForSelectedBorders(AImporter, [](auto& ABorder) { ABorder.SetShadow(true); });
}

void BorderArt(TdxRtfImporter& AImporter, int32_t AValue, bool) {
  // An index outside the art range gives None, and that is still written, so it replaces a style
  // set earlier.
  const TStyle style = RtfArtBorderStyle(AValue);
  ForSelectedBorders(AImporter, [style](auto& ABorder) { ABorder.SetStyle(style); });
}

// ---- tables of keywords ----

const TEntry StructureKeywords[] = {
    {"intbl", InTable},
    {"itap", NestingLevel},
    {"cell", EndCell<&TdxRtfTableReader::OnEndCell>},
    {"nestcell", EndCell<&TdxRtfTableReader::OnEndNestedCell>},
    {"row", ReaderEvent<&TdxRtfTableReader::OnEndRow>},
    {"nestrow", ReaderEvent<&TdxRtfTableReader::OnEndNestedRow>},
    {"nesttableprops", ReaderEvent<&TdxRtfTableReader::OnStartNestedTableProperties>},
    {"nonesttables", NoNestedTables},
};

using TCell = TdxTableCellProperties;
using TRow = TdxTableRowProperties;
using TTable = TdxTableProperties;

// Spellings with the "ts" prefix share handlers with their "cl" and "tr" counterparts and write to
// the same reader properties, so a change to a shared handler affects both forms.
const TEntry PropertyKeywords[] = {
    {"trowd", ReaderEvent<&TdxRtfTableReader::OnTableRowDefaults>},
    {"tsrowd", ReaderEvent<&TdxRtfTableReader::OnTableRowDefaults>},
    {"cellx", CellRightEdge},
    {"ts", TableStyle},
    // cells
    {"clwWidth", UnitValue<CellWidth>},
    {"clftsWidth", UnitWidthType<CellWidth>},
    {"clmgf", MergeFirst},
    {"clmrg", MergeContinue},
    {"clvmgf", Set<Cell, &TCell::SetVerticalMerging, TMerge::Restart>},
    {"clvmrg", Set<Cell, &TCell::SetVerticalMerging, TMerge::Continue>},
    {"clFitText", ToggleOn<Cell, &TCell::SetFitText>},
    {"clNoWrap", ToggleOn<Cell, &TCell::SetNoWrap>},
    {"tsnowrap", ToggleOn<Cell, &TCell::SetNoWrap>},
    {"clhidemark", ToggleOn<Cell, &TCell::SetHideCellMark>},
    {"clvertalt", Set<Cell, &TCell::SetVerticalAlignment, TVertical::Top>},
    {"tsvertalt", Set<Cell, &TCell::SetVerticalAlignment, TVertical::Top>},
    {"clvertalc", Set<Cell, &TCell::SetVerticalAlignment, TVertical::Center>},
    {"tsvertalc", Set<Cell, &TCell::SetVerticalAlignment, TVertical::Center>},
    {"clvertalb", Set<Cell, &TCell::SetVerticalAlignment, TVertical::Bottom>},
    {"tsvertalb", Set<Cell, &TCell::SetVerticalAlignment, TVertical::Bottom>},
    {"cltxlrtb", Set<Cell, &TCell::SetTextDirection, TDirection::LeftToRightTopToBottom>},
    {"cltxtbrl", Set<Cell, &TCell::SetTextDirection, TDirection::TopToBottomRightToLeft>},
    {"cltxbtlr", Set<Cell, &TCell::SetTextDirection, TDirection::BottomToTopLeftToRight>},
    {"cltxlrtbv", Set<Cell, &TCell::SetTextDirection, TDirection::LeftToRightTopToBottomRotated>},
    {"cltxtbrlv", Set<Cell, &TCell::SetTextDirection, TDirection::TopToBottomRightToLeftRotated>},
    // "clpadl" and "clpadt" (and their units) swap top and left, as writers expect.
    {"clpadb", UnitValue<CellBottom>},
    {"clpadl", UnitValue<CellTop>},
    {"clpadr", UnitValue<CellRight>},
    {"clpadt", UnitValue<CellLeft>},
    {"clpadfb", UnitMarginType<CellBottom>},
    {"clpadfl", UnitMarginType<CellTop>},
    {"clpadfr", UnitMarginType<CellRight>},
    {"clpadft", UnitMarginType<CellLeft>},
    {"clcbpat", CellColor<&TCell::SetBackgroundColor>},
    {"clcbpatraw", CellColor<&TCell::SetBackgroundColor>},
    {"tscellcbpat", CellColor<&TCell::SetBackgroundColor>},
    {"clcfpat", CellColor<&TCell::SetForegroundColor>},
    {"clcfpatraw", CellColor<&TCell::SetForegroundColor>},
    {"clshdng", CellShading},
    {"clshdngraw", CellShading},
    // rows
    {"trleft", RowLeft},
    {"trhdr", ToggleOn<Row, &TRow::SetHeader>},
    {"trkeep", ToggleOn<Row, &TRow::SetCantSplit>},
    {"trrh", RowHeight},
    {"trql", Set<Row, &TRow::SetTableRowAlignment, TAlign::Left>},
    {"trqc", Set<Row, &TRow::SetTableRowAlignment, TAlign::Center>},
    {"trqr", Set<Row, &TRow::SetTableRowAlignment, TAlign::Right>},
    {"trwWidthB", UnitValue<RowBefore>},
    {"trftsWidthB", UnitWidthTypeAny<RowBefore>},
    {"trwWidthA", UnitValue<RowAfter>},
    {"trftsWidthA", UnitWidthTypeAny<RowAfter>},
    // tables
    {"trgaph", HalfSpace},
    {"trpaddb", UnitValue<TableBottom>},
    {"tscellpaddb", UnitValue<TableBottom>},
    {"trpaddl", UnitValue<TableLeft>},
    {"tscellpaddl", UnitValue<TableLeft>},
    {"trpaddr", UnitValue<TableRight>},
    {"tscellpaddr", UnitValue<TableRight>},
    {"trpaddt", UnitValue<TableTop>},
    {"tscellpaddt", UnitValue<TableTop>},
    {"trpaddfb", UnitMarginType<TableBottom>},
    {"tscellpaddfb", UnitMarginType<TableBottom>},
    {"trpaddfl", UnitMarginType<TableLeft>},
    {"tscellpaddfl", UnitMarginType<TableLeft>},
    {"trpaddfr", UnitMarginType<TableRight>},
    {"tscellpaddfr", UnitMarginType<TableRight>},
    {"trpaddft", UnitMarginType<TableTop>},
    {"tscellpaddft", UnitMarginType<TableTop>},
    {"trspdb", UnitValue<TableSpacing>},
    {"trspdl", UnitValue<TableSpacing>},
    {"trspdr", UnitValue<TableSpacing>},
    {"trspdt", UnitValue<TableSpacing>},
    {"trspdfb", UnitMarginType<TableSpacing>},
    {"trspdfl", UnitMarginType<TableSpacing>},
    {"trspdfr", UnitMarginType<TableSpacing>},
    {"trspdft", UnitMarginType<TableSpacing>},
    {"trwWidth", UnitValue<TableWidth>},
    {"trftsWidth", UnitWidthTypeAny<TableWidth>},
    {"tblind", IndentValue},
    {"tblindtype", UnitWidthType<TableIndent>},
    {"trautofit", AutoFit},
    {"tabsnoovrlp", NoOverlap},
    {"tscbandsh", BandSize<&TTable::SetTableStyleRowBandSize>},
    {"tscbandsv", BandSize<&TTable::SetTableStyleColBandSize>},
    {"tbllkhdrrows", Look<TLook::ApplyFirstRow>},
    {"tbllklastrow", Look<TLook::ApplyLastRow>},
    {"tbllkhdrcols", Look<TLook::ApplyFirstColumn>},
    {"tbllklastcol", Look<TLook::ApplyLastColumn>},
    {"tbllknorowband", Look<TLook::DoNotApplyRowBanding>},
    {"tbllknocolband", Look<TLook::DoNotApplyColumnBanding>},
    // floating position
    {"tphcol", HorizontalAnchor<THAnchor::Column, false>},
    {"tphmrg", HorizontalAnchor<THAnchor::Margin, true>},
    {"tphpg", HorizontalAnchor<THAnchor::Page, true>},
    {"tpvmrg", VerticalAnchor<TVAnchor::Margin, false>},
    {"tpvpara", VerticalAnchor<TVAnchor::Paragraph, true>},
    {"tpvpg", VerticalAnchor<TVAnchor::Page, true>},
    {"tposx", Position<&TFloating::SetTableHorizontalPosition>},
    {"tposnegx", Position<&TFloating::SetTableHorizontalPosition>},
    {"tposy", Position<&TFloating::SetTableVerticalPosition>},
    {"tposnegy", Position<&TFloating::SetTableVerticalPosition>},
    {"tposxc", Set<Floating, &TFloating::SetHorizontalAlign, THAlign::Center>},
    {"tposxi", Set<Floating, &TFloating::SetHorizontalAlign, THAlign::Inside>},
    {"tposxl", Set<Floating, &TFloating::SetHorizontalAlign, THAlign::Left>},
    {"tposxo", Set<Floating, &TFloating::SetHorizontalAlign, THAlign::Outside>},
    {"tposxr", Set<Floating, &TFloating::SetHorizontalAlign, THAlign::Right>},
    {"tposyb", Set<Floating, &TFloating::SetVerticalAlign, TVAlign::Bottom>},
    {"tposyc", Set<Floating, &TFloating::SetVerticalAlign, TVAlign::Center>},
    {"tposyil", Set<Floating, &TFloating::SetVerticalAlign, TVAlign::Inline>},
    {"tposyin", Set<Floating, &TFloating::SetVerticalAlign, TVAlign::Inside>},
    {"tposyout", Set<Floating, &TFloating::SetVerticalAlign, TVAlign::Outside>},
    {"tposyt", Set<Floating, &TFloating::SetVerticalAlign, TVAlign::Top>},
    {"tdfrmtxtLeft", FromText<&TFloating::SetLeftFromText>},
    {"tdfrmtxtRight", FromText<&TFloating::SetRightFromText>},
    {"tdfrmtxtTop", FromText<&TFloating::SetTopFromText>},
    {"tdfrmtxtBottom", FromText<&TFloating::SetBottomFromText>},
    // border selectors
    {"clbrdrt", CellBorder<TSide::Top>},
    {"tsbrdrt", CellBorder<TSide::Top>},
    {"clbrdrl", CellBorder<TSide::Left>},
    {"tsbrdrl", CellBorder<TSide::Left>},
    {"clbrdrb", CellBorder<TSide::Bottom>},
    {"tsbrdrb", CellBorder<TSide::Bottom>},
    {"clbrdrr", CellBorder<TSide::Right>},
    {"tsbrdrr", CellBorder<TSide::Right>},
    {"cldglu", CellBorder<TSide::TopLeftDiagonal>},
    {"tsbrdrdgl", CellBorder<TSide::TopLeftDiagonal>},
    {"cldgll", CellBorder<TSide::TopRightDiagonal>},
    {"tsbrdrdgr", CellBorder<TSide::TopRightDiagonal>},
    {"trbrdrt", TableBorder<TSide::Top>},
    {"trbrdrl", TableBorder<TSide::Left>},
    {"trbrdrb", TableBorder<TSide::Bottom>},
    {"trbrdrr", TableBorder<TSide::Right>},
    {"trbrdrh", TableBorder<TSide::InsideHorizontal>},
    {"trbrdrv", TableBorder<TSide::InsideVertical>},
    // border attributes
    {"brdrtbl", BorderTable},
    {"brdrnil", BorderNil},
    {"brdrw", BorderWidth},
    {"brdrcf", BorderColor},
    {"brsp", BorderSpace},
    {"brdrframe", BorderFrame},
    {"brdrsh", BorderShadow},
    {"brdrs", BorderStyle<TStyle::Single>},
    {"brdrth", BorderThick},
    {"brdrhair", BorderHair},
    {"brdrdb", BorderStyle<TStyle::Double>},
    {"brdrdot", BorderStyle<TStyle::Dotted>},
    {"brdrdash", BorderStyle<TStyle::Dashed>},
    {"brdrdashsm", BorderStyle<TStyle::DashSmallGap>},
    {"brdrdashd", BorderStyle<TStyle::DotDash>},
    {"brdrdashdot", BorderStyle<TStyle::DotDash>},
    {"brdrdashdd", BorderStyle<TStyle::DotDotDash>},
    {"brdrdashdotdot", BorderStyle<TStyle::DotDotDash>},
    {"brdrdashdotstr", BorderStyle<TStyle::DashDotStroked>},
    {"brdrtriple", BorderStyle<TStyle::Triple>},
    {"brdrtnthsg", BorderStyle<TStyle::ThickThinSmallGap>},
    {"brdrthtnsg", BorderStyle<TStyle::ThinThickSmallGap>},
    {"brdrtnthtnsg", BorderStyle<TStyle::ThinThickThinSmallGap>},
    {"brdrtnthmg", BorderStyle<TStyle::ThickThinMediumGap>},
    {"brdrthtnmg", BorderStyle<TStyle::ThinThickMediumGap>},
    {"brdrtnthtnmg", BorderStyle<TStyle::ThinThickThinMediumGap>},
    {"brdrtnthlg", BorderStyle<TStyle::ThickThinLargeGap>},
    {"brdrthtnlg", BorderStyle<TStyle::ThinThickLargeGap>},
    {"brdrtnthtnlg", BorderStyle<TStyle::ThinThickThinLargeGap>},
    {"brdrwavy", BorderStyle<TStyle::Wave>},
    {"brdrwavydb", BorderStyle<TStyle::DoubleWave>},
    {"brdremboss", BorderStyle<TStyle::ThreeDEmboss>},
    {"brdrengrave", BorderStyle<TStyle::ThreeDEngrave>},
    {"brdroutset", BorderStyle<TStyle::Outset>},
    {"brdrinset", BorderStyle<TStyle::Inset>},
    {"brdrnone", BorderStyle<TStyle::None>},
    {"brdrart", BorderArt},
};

// Art-border indexes whose order differs from the order of the styles.
constexpr std::pair<int32_t, TStyle> ArtBorderExceptions[] = {
    {90, TStyle::MapPins},       {91, TStyle::MapleLeaf},    {92, TStyle::MapleMuffins},
    {109, TStyle::PeopleWaving}, {110, TStyle::PeopleHats},  {114, TStyle::PushPinNote2},
    {115, TStyle::PushPinNote1}, {134, TStyle::StarsTop},    {135, TStyle::Stars3d},
    {136, TStyle::StarsBlack},   {137, TStyle::StarsShadowed},
};

// The highest art index accepted, which maps to style ordinal 164 + 26 = 190.
constexpr int32_t ArtBorderCount = 164;
// Distance from an art index to the ordinal of its style. It ties the mapping to the order of the
// TdxBorderLineStyle values: inserting or moving one among the art styles shifts the results.
constexpr int32_t ArtBorderStyleOffset = 26;

}  // namespace

// Index 1 gives ordinal 27 and 164 gives 190, while 90 is found among the exceptions and gives
// MapPins instead of ordinal 116.
TdxBorderLineStyle RtfArtBorderStyle(int32_t AIndex) {
  if (AIndex < 1 || AIndex > ArtBorderCount) return TStyle::None;
  // The exceptions have to be searched before the cast, which would otherwise return a different
  // style for these indexes without any sign of an error.
  for (const auto& [index, style] : ArtBorderExceptions)
    if (index == AIndex) return style;
  // The cast itself checks nothing; the range test at the top is what keeps the ordinal within
  // bounds.
  return static_cast<TStyle>(AIndex + ArtBorderStyleOffset);
}

// The two banks have no keyword in common, so the order of these calls does not matter.
void AddTableKeywords(TdxKeywordTranslatorTable& ATable) {
  AddKeywordEntries(ATable, StructureKeywords);
  AddTablePropertiesKeywords(ATable);
}

// A destination that registers only this bank gets no handlers for cell or row ends from here,
// though "trowd" and "tsrowd" still reset the row through a reader event.
void AddTablePropertiesKeywords(TdxKeywordTranslatorTable& ATable) { AddKeywordEntries(ATable, PropertyKeywords); }
