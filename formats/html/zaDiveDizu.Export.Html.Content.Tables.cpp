/*
 * Writes tables as HTML, from the CSS texts to the nested table, row and cell elements. The style
 * helper turns model widths, borders and alignments into attribute and CSS values, the export
 * helper builds the controls from them, and the content exporter walks the table and nests what it
 * writes. ExportInside carries that nesting by making a control the current parent for the length
 * of an action. ExportTable keeps the merge information of the open tables on a stack, so that
 * ExportCell reads the innermost one when tables are nested.
 */
#include "formats/core/zaDiveDizu.DocumentFormats.DocumentFormatUtils.h"
#include "formats/html/zaDiveDizu.Export.Html.Content.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.TableFormatting.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <algorithm>
#include <cmath>

namespace {

using TTag = TdxHtmlTextWriterTag;

// Pixels of the written document: CSS pixels, whatever the screen.
constexpr float HtmlDpi = 96;

struct TBorderStyleText {
  TdxBorderLineStyle Style;
  std::u16string_view Text;
};
// A line style not listed here is written as solid by GetHtmlBorderStyle.
constexpr TBorderStyleText BorderStyleTexts[] = {
    {TdxBorderLineStyle::Double, u"double"}, {TdxBorderLineStyle::Dotted, u"dotted"},
    {TdxBorderLineStyle::Dashed, u"dashed"}, {TdxBorderLineStyle::Outset, u"outset"},
    {TdxBorderLineStyle::Inset, u"inset"},
};

// The cell must hold at least one control, because the last one is fetched by count minus one.
bool EndsWithTable(TdxHtmlGenericControl& ACell) {
  const TdxWebControlCollection& controls = ACell.GetControls();
  const auto* last = dynamic_cast<const TdxHtmlControl*>(&controls.GetItem(controls.GetCount() - 1));
  return last && last->TagKey() == TTag::Table;
}

}  // namespace

// ---- CSS of tables ----

double TdxHtmlTableStyleHelper::ToPoints(int32_t AModelUnits) const {
  return FDocumentModel.UnitConverter().ModelUnitsToPointsF(static_cast<float>(AModelUnits));
}

// Despite the name, a relative width comes back in percent: a value of 2500 fiftieths gives 2500 /
// 50 = 50 percent. Other unit types give 0, so the result is never empty.
std::u16string TdxHtmlTableStyleHelper::ConvertWidthUnitToPixels(const TdxWidthUnit& AWidth) const {
  switch (AWidth.GetType()) {
    case TdxWidthUnitType::ModelUnits:
      return IntToStr(FDocumentModel.UnitConverter().ModelUnitsToPixels(AWidth.GetValue(), HtmlDpi));
    case TdxWidthUnitType::FiftiethsOfPercent: return TdxHtmlStyleHelper::GetHtmlSizeInPercents(AWidth.GetValue() / 50);
    default: return u"0";
  }
}

// Only absolute widths have a length in points; a percentage or an unset width counts as 0.
double TdxHtmlTableStyleHelper::ConvertWidthUnitToPointsF(const TdxWidthUnit& AWidth) const {
  return AWidth.GetType() == TdxWidthUnitType::ModelUnits ? ToPoints(AWidth.GetValue()) : 0;
}

// Unlike the pixel version, this returns an empty text for other unit types, which tells the
// caller to write no width at all.
std::u16string TdxHtmlTableStyleHelper::ConvertWidthUnitToPoints(const TdxWidthUnit& AWidth) const {
  switch (AWidth.GetType()) {
    case TdxWidthUnitType::ModelUnits: return TdxHtmlStyleHelper::GetHtmlSizeInPoints(ToPoints(AWidth.GetValue()));
    case TdxWidthUnitType::FiftiethsOfPercent: return TdxHtmlStyleHelper::GetHtmlSizeInPercents(AWidth.GetValue() / 50);
    default: return {};
  }
}

// An empty result means that no attribute is written. Centre needs none, since HTML table cells
// are centred vertically by default.
std::u16string_view TdxHtmlTableStyleHelper::GetHtmlVerticalAlignment(TdxVerticalAlignment AAlignment) {
  switch (AAlignment) {
    case TdxVerticalAlignment::Center: return {};
    case TdxVerticalAlignment::Top: return u"top";
    case TdxVerticalAlignment::Bottom: return u"bottom";
    default: return u"middle";
  }
}

// Left gives an empty text, on which CreateTableControl leaves out the align attribute.
std::u16string_view TdxHtmlTableStyleHelper::GetHtmlTableAlignment(TzaDiveDizuTableRowAlignment AAlignment) const {
  switch (AAlignment) {
    case TzaDiveDizuTableRowAlignment::Left: return {};
    case TzaDiveDizuTableRowAlignment::Center: return u"center";
    case TzaDiveDizuTableRowAlignment::Right: return u"right";
    default: return u"left";
  }
}

bool TdxHtmlTableStyleHelper::IsBorderNil(const TdxBorderInfo& ABorder) {
  const TdxBorderLineStyle style = ABorder.GetStyle();
  return style == TdxBorderLineStyle::Nil || style == TdxBorderLineStyle::None ||
         style == TdxBorderLineStyle::Disabled;
}

std::u16string_view TdxHtmlTableStyleHelper::GetHtmlBorderStyle(TdxBorderLineStyle AStyle) {
  for (const TBorderStyleText& entry : BorderStyleTexts)
    if (entry.Style == AStyle) return entry.Text;
  return u"solid";
}

std::u16string TdxHtmlTableStyleHelper::GetHtmlBorder(const TdxBorderInfo& ABorder) const {
  if (IsBorderNil(ABorder)) return u"none";
  // The width is rounded to a tenth of a point and then raised to at least 1: 1.46 points becomes
  // 1.5, while 0.5 becomes 1, so a thin border does not fade out in the browser.
  const double width = std::max(1.0, std::round(ToPoints(ABorder.GetWidth()) * 10) / 10);
  const TdxAlphaColor color = ABorder.GetColor();
  // A border without a colour of its own takes windowtext, the CSS system colour for text.
  const std::u16string colorText = color == TdxAlphaColors::Empty ? u"windowtext" : TdxHtmlConvert::ToHtml(color);
  return TdxHtmlStyleHelper::GetHtmlSizeInPoints(width) + u" " + colorText + u" " +
         std::u16string(GetHtmlBorderStyle(ABorder.GetStyle()));
}

void TdxHtmlTableStyleHelper::GetHtmlTableStyle(const TdxTable& ATable, TdxCssStyleCollection& AStyle) const {
  const TdxTableIndent& indent = ATable.GetTableIndent();
  if (indent.GetValue() != 0) {
    const double points = indent.GetType() == TdxWidthUnitType::FiftiethsOfPercent ? indent.GetValue() / 50.0
                                                                                   : ToPoints(indent.GetValue());
    AStyle.Add(u"margin-left", TdxHtmlStyleHelper::GetHtmlSizeInPoints(points));
  }
  // The colour is written only when the table's own properties set it.
  if (ATable.Properties().GetUse(TdxTablePropertiesOptions::MaskUseBackgroundColor))
    AStyle.Add(u"background-color", TdxHtmlConvert::ToHtml(ATable.GetBackgroundColor()));
}

// The bottom border is passed in instead of being read from the cell, because a vertically merged
// cell may have to show the one found for the whole merged block.
void TdxHtmlTableStyleHelper::GetHtmlTableCellStyle(const TdxTableCell& ACell, const TdxBorderInfo& ABottomBorder,
                                                    TdxCssStyleCollection& AStyle) const {
  if (ACell.Properties().GetUse(TdxTableCellPropertiesOptions::MaskUsePreferredWidth))
    if (const std::u16string width = ConvertWidthUnitToPoints(ACell.GetPreferredWidth()); !width.empty())
      AStyle.Add(u"width", width);
  // The four margins go out in the order the CSS shorthand expects: top, right, bottom, left. A
  // margin that is not in model units becomes 0.
  const auto margin = [&](const TdxWidthUnit& AMargin) {
    return TdxHtmlStyleHelper::GetHtmlSizeInPoints(ConvertWidthUnitToPointsF(AMargin));
  };
  AStyle.Add(u"padding", margin(ACell.GetActualTopMargin()) + u" " + margin(ACell.GetActualRightMargin()) + u" " +
                             margin(ACell.GetActualBottomMargin()) + u" " + margin(ACell.GetActualLeftMargin()));
  // The colour the cell shows: its own, else the one it takes from the table.
  const TdxAlphaColor background = ACell.GetActualBackgroundColor();
  if (background != TdxAlphaColors::Empty) AStyle.Add(u"background-color", TdxHtmlConvert::ToHtml(background));
  AStyle.Add(u"border-top", GetHtmlBorder(ACell.GetActualTopCellBorder()));
  AStyle.Add(u"border-right", GetHtmlBorder(ACell.GetActualRightCellBorder()));
  AStyle.Add(u"border-bottom", GetHtmlBorder(ABottomBorder));
  AStyle.Add(u"border-left", GetHtmlBorder(ACell.GetActualLeftCellBorder()));
}

// ---- table controls ----

TdxHtmlGenericControl& TdxHtmlExportHelper::CreateTableControl(const TdxTable& ATable) {
  TdxHtmlGenericControl& table = CreateControl(TTag::Table);
  const TdxCellSpacing& spacing = ATable.GetCellSpacing();
  table.SetAttribute(u"border", u"0");
  table.SetAttribute(u"cellspacing", ConvertWidthUnitToPixels(spacing));
  table.SetAttribute(u"cellpadding", u"0");
  const TdxPreferredWidth& width = ATable.GetPreferredWidth();
  // A zero width writes no attribute, which leaves the browser to size the table.
  if (width.GetValue() != 0) table.SetAttribute(u"width", ConvertWidthUnitToPixels(width));
  TdxCssStyleCollection style;
  // Borders are merged only when there is no spacing, because collapsed borders make the browser
  // ignore cellspacing.
  if (spacing.GetValue() == 0) style.Add(u"border-collapse", u"collapse");
  // HTML aligns the table as a whole, so the first row's alignment stands for all rows. The table
  // must therefore have at least one row.
  if (const std::u16string_view align = FTableStyleHelper.GetHtmlTableAlignment(ATable.GetFirstRow()->GetTableRowAlignment());
      !align.empty())
    table.SetAttribute(u"align", std::u16string(align));
  FTableStyleHelper.GetHtmlTableStyle(ATable, style);
  ApplyDeclarations(table, style);
  return table;
}

TdxHtmlGenericControl& TdxHtmlExportHelper::CreateTableRowControl(const TdxTableRow& ARow) {
  TdxHtmlGenericControl& row = CreateControl(TTag::Tr);
  // Without a height set on the row, the row is left to grow with its content.
  if (!ARow.Properties().GetUse(TdxTableRowPropertiesOptions::MaskUseHeight)) return row;
  TdxCssStyleCollection style;
  style.Add(u"height", TdxHtmlStyleHelper::GetHtmlSizeInPoints(ToPoints(ARow.GetHeight().GetValue())));
  ApplyDeclarations(row, style);
  return row;
}

TdxHtmlGenericControl& TdxHtmlExportHelper::CreateTableCellControl(
    const TdxTableCell& ACell, const TdxVerticalMergeCellProperties& AMergedCellProperties) {
  TdxHtmlGenericControl& cell = CreateControl(TTag::Td);
  // Spans of 1 are the HTML default and are not written. A row span of 0 marks a covered cell,
  // which ExportCell drops before coming here.
  if (ACell.GetColumnSpan() > 1) cell.SetAttribute(u"colspan", IntToStr(ACell.GetColumnSpan()));
  if (AMergedCellProperties.RowSpan > 1) cell.SetAttribute(u"rowspan", IntToStr(AMergedCellProperties.RowSpan));
  if (const std::u16string_view align = TdxHtmlTableStyleHelper::GetHtmlVerticalAlignment(ACell.GetVerticalAlignment());
      !align.empty())
    cell.SetAttribute(u"valign", std::u16string(align));
  const TdxPreferredWidth& width = ACell.GetPreferredWidth();
  if (width.GetValue() != 0) cell.SetAttribute(u"width", ConvertWidthUnitToPixels(width));
  // XHTML has no attributes without values.
  if (ACell.GetNoWrap()) cell.SetAttribute(u"nowrap", u"nowrap");
  // The bottom border from the merge information applies only to the cell that starts a vertical
  // merge, and only if one was found; otherwise the cell's own is used.
  const bool merged = ACell.GetVerticalMerging() == TdxMergingState::Restart && AMergedCellProperties.ActualBottomBorder;
  TdxCssStyleCollection style;
  FTableStyleHelper.GetHtmlTableCellStyle(
      ACell, merged ? *AMergedCellProperties.ActualBottomBorder : ACell.GetActualBottomCellBorder(), style);
  ApplyDeclarations(cell, style);
  return cell;
}

// ---- the walk ----

void TdxHtmlContentExporter::ExportInside(TdxWebControlBase& AControl, const std::function<void()>& AAction) {
  // The stack is cut back to this depth instead of being popped once, so anything the action left
  // on it goes too, both on normal return and when an exception passes through.
  const size_t depth = FControlStack.size();
  // A paragraph outside the table or cell is joined by none inside it, nor by the one after it.
  FJoiningParagraphControl = nullptr;
  // Attach before pushing: once AControl is on the stack, CurrentParent would be the control
  // itself.
  AddControlToChild(CurrentParent(), AControl);
  PushControl(AControl);
  try {
    AAction();
  } catch (...) {
    FControlStack.resize(depth);
    throw;
  }
  FControlStack.resize(depth);
  FJoiningParagraphControl = nullptr;
}

int32_t TdxHtmlContentExporter::ExportTable(TdxTable& ATable) {
  // A list still open before the table is closed first, so the table does not end up inside it.
  if (CurrentList()) CloseNumberingLists();
  // ExportCell looks up merged cells in the last entry, so the entry must be there before the walk
  // starts and be removed on every way out. Otherwise the cells of an outer table would be looked
  // up in a nested table's entry.
  FTableInfos.push_back(std::make_unique<TdxTableInfo>(&ATable));
  int32_t result = 0;
  try {
    // The base class walks the rows and its return value is carried out of the lambda through
    // result.
    ExportInside(FExportHelper->CreateTableControl(ATable),
                 [&] { result = TdxDocumentModelExporter::ExportTable(ATable); });
  } catch (...) {
    FTableInfos.pop_back();
    throw;
  }
  FTableInfos.pop_back();
  // Text after the table must open a new control instead of continuing one inside it.
  FLastCreatedTextControl = nullptr;
  return result;
}

void TdxHtmlContentExporter::ExportRow(TdxTableRow& ARow, TdxTable& ATable) {
  ExportInside(FExportHelper->CreateTableRowControl(ARow), [&] { TdxDocumentModelExporter::ExportRow(ARow, ATable); });
}

void TdxHtmlContentExporter::ExportCell(TdxTableCell& ACell, TdxTable& ATable) {
  // Relies on ExportTable having pushed the entry for the table that is being walked.
  const TdxVerticalMergeCellProperties merged = FTableInfos.back()->GetMergedCellProperties(&ACell);
  // Covered by the cell above it, which spans its rows.
  if (merged.RowSpan == 0) return;
  TdxHtmlGenericControl& cell = FExportHelper->CreateTableCellControl(ACell, merged);
  ExportInside(cell, [&] {
    TdxDocumentModelExporter::ExportCell(ACell, ATable);
    // Lists opened in the cell have to end while the cell is still the current parent, and before
    // its contents are checked below.
    CloseNumberingLists();
    // Hidden paragraphs write nothing; the reader ends an empty cell, or one whose nested
    // table comes last, with an empty line: a hidden paragraph stands in for the hidden end.
    const TdxParagraph& end =
        *static_cast<const TdxParagraph*>(PieceTable()->GetParagraphs()->GetItem(ACell.EndParagraphIndex()));
    if (!cell.HasControls() || (EndsWithTable(cell) && !ShouldExportParagraph(end)))
      AddControlToChild(cell, FExportHelper->CreateHiddenParagraphControl());
  });
  // Keeps the next cell's text from joining a control left behind in this one.
  FLastCreatedTextControl = nullptr;
}
