/*
 * Holds one constant table that pairs a dialog with the form name and modality to use when no host
 * replaces it, and answers lookups into it. The enum value itself is the row index, so no search
 * is made; the raise function takes its form name from the same lookup.
 */
#include "control/zaDiveDizu.Control.FormShowing.h"

#include <array>

namespace {

using D = TdxDiveDizuDialog;

// A row's place must equal its enum value: Search is 22 and has to be the 23rd row. Swapped rows
// still compile and return the wrong form, since Dialog is not compared on lookup.
constexpr std::array<TdxDefaultDialogForm, 24> GDefaultForms{{
    {D::Paragraph, u"TzaDiveDizuParagraphDialogForm", true},
    {D::Font, u"TzaDiveDizuFontDialogForm", true},
    {D::Tabs, u"TzaDiveDizuTabsDialogForm", true},
    {D::NumberingList, u"TzaDiveDizuNumberingListDialogForm", true},
    {D::Symbol, u"TzaDiveDizuSymbolDialogForm", true},
    {D::PageSetup, u"TzaDiveDizuPageSetupDialogForm", true},
    {D::ColumnsSetup, u"TzaDiveDizuColumnsSetupDialogForm", true},
    {D::LineNumbering, u"TzaDiveDizuLineNumberingDialogForm", true},
    {D::TableProperties, u"TzaDiveDizuTablePropertiesDialogForm", true},
    {D::TableOptions, u"TzaDiveDizuTableOptionsDialogForm", true},
    {D::InsertTable, u"TzaDiveDizuInsertTableForm", true},
    {D::InsertTableCells, u"TzaDiveDizuInsertTableCellsDialogForm", true},
    {D::DeleteTableCells, u"TzaDiveDizuDeleteTableCellsDialogForm", true},
    {D::SplitTableCells, u"TzaDiveDizuSplitTableCellsDialogForm", true},
    {D::Hyperlink, u"TzaDiveDizuHyperlinkDialogForm", true},
    {D::Bookmark, u"TzaDiveDizuBookmarkDialogForm", true},
    {D::EditStyle, u"TzaDiveDizuEditStyleDialogForm", true},
    {D::TableStyle, u"TzaDiveDizuTableStyleDialogForm", true},
    {D::FloatingInlineObjectLayoutOptions, u"TdxFloatingObjectLayoutDialogForm", true},
    {D::InsertMergeField, u"TzaDiveDizuInsertMergeFieldForm", false},
    {D::MergeDatabaseRecords, u"TzaDiveDizuMergeOptionsDialogForm", true},
    {D::RangeEditingPermissions, u"TdxRangeEditingPermissionsForm", true},
    {D::Search, u"TzaDiveDizuSearchTextDialogForm", false},
    {D::TableOfContents, u"TzaDiveDizuTableOfContentsForm", true},
}};

}  // namespace

std::span<const TdxDefaultDialogForm> GetDefaultDialogForms() { return GDefaultForms; }

const TdxDefaultDialogForm& GetDefaultDialogForm(TdxDiveDizuDialog ADialog) {
  // at() throws std::out_of_range for a value past the last row, such as 24.
  return GDefaultForms.at(static_cast<size_t>(ADialog));
}

void RaiseDialogFormNotImplemented(TdxDiveDizuDialog ADialog) { NotImplemented(GetDefaultDialogForm(ADialog).FormName); }
