/*
 * Edits a table style on a copy inside a preview control and writes the result back to the
 * document's style at the end. The constructor empties the preview model, copies the document's
 * table styles into it and keeps the copy under edit. The base class's formatting changes first
 * call AddStyle, which gives the current table area its own conditional part, and then write
 * through a property accessor. The property getters return that part's properties, or the style's
 * own when there is no part. A sample table shows the copy, and ApplyChanges carries it over in
 * one history transaction.
 */
#include "dialogs/zaDiveDizu.Dialogs.TableStyle.h"

#include "commands/zaDiveDizu.Commands.Selection.CaretMovement.h"
#include "commands/zaDiveDizu.Commands.Tables.Insert.h"
#include "dialogs/zaDiveDizu.Dialogs.Strs.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "view/zaDiveDizu.View.Core.Control.h"

#include <cstdint>
#include <utility>

namespace {

using TArea = TdxConditionalTableArea;

// Brackets AAction with BeginUpdate and EndUpdate of the given model, EndUpdate being the closing
// step for TryFinally. Results leave AAction through its captures, as its return value is not
// passed on.
template <class F>
void InUpdate(TdxDocumentModel& AModel, F AAction) {
  AModel.BeginUpdate();
  TryFinally(AAction, [&] { AModel.EndUpdate(); });
}

// The entries hold the addresses of the resource strings and not their texts, so the text is
// fetched at each call of GetConditionalTableAreaName.
constexpr std::pair<TArea, const TdxResourceString*> GAreaNames[] = {
    {TArea::WholeTable, &szaDiveDizuTableStyleDialogConditionalTableStyleFormattingType_WholeTable},
    {TArea::FirstRow, &szaDiveDizuTableStyleDialogConditionalTableStyleFormattingType_FirstRow},
    {TArea::LastRow, &szaDiveDizuTableStyleDialogConditionalTableStyleFormattingType_LastRow},
    {TArea::FirstColumn, &szaDiveDizuTableStyleDialogConditionalTableStyleFormattingType_FirstColumn},
    {TArea::LastColumn, &szaDiveDizuTableStyleDialogConditionalTableStyleFormattingType_LastColumn},
    {TArea::OddRowBanding, &szaDiveDizuTableStyleDialogConditionalTableStyleFormattingType_OddRowBanding},
    {TArea::EvenRowBanding, &szaDiveDizuTableStyleDialogConditionalTableStyleFormattingType_EvenRowBanding},
    {TArea::OddColumnBanding, &szaDiveDizuTableStyleDialogConditionalTableStyleFormattingType_OddColumnBanding},
    {TArea::EvenColumnBanding, &szaDiveDizuTableStyleDialogConditionalTableStyleFormattingType_EvenColumnBanding},
    {TArea::TopLeftCell, &szaDiveDizuTableStyleDialogConditionalTableStyleFormattingType_TopLeftCell},
    {TArea::TopRightCell, &szaDiveDizuTableStyleDialogConditionalTableStyleFormattingType_TopRightCell},
    {TArea::BottomLeftCell, &szaDiveDizuTableStyleDialogConditionalTableStyleFormattingType_BottomLeftCell},
    {TArea::BottomRightCell, &szaDiveDizuTableStyleDialogConditionalTableStyleFormattingType_BottomRightCell},
};

}  // namespace

// An area without an entry above gives an empty string, so a new area needs an entry to get a
// name.
TdxString GetConditionalTableAreaName(TdxConditionalTableArea AArea) {
  for (const auto& [area, name] : GAreaNames)
    if (area == AArea) return GetResString(*name);
  return {};
}

// ---- TdxTableStyleFormControllerBase ----

TdxTableStyleFormControllerBase::TdxTableStyleFormControllerBase(IzaDiveDizuControl& APreviewControl,
                                                                 TdxTableStyleFormControllerParameters& AParameters)
    : FParameters(AParameters),
      FControl(APreviewControl),
      FModel(APreviewControl.GetInnerControl()->GetDocumentModel()) {
  // One text serves both as the heading of the last column and as the label of the last row.
  const TdxString total = GetResString(szaDiveDizuTableStyleDialogPreviewTableTotal);
  // Five rows of five texts, row by row, since InsertSampleTable puts text i into the i-th
  // paragraph of the table. The sums are plain text and must be kept right by hand: 7 + 7 + 5 = 19
  // across, 7 + 6 + 8 = 21 down, and 60 both ways.
  FTableContent = {u" ",
                   GetResString(szaDiveDizuTableStyleDialogPreviewTableColumn1),
                   GetResString(szaDiveDizuTableStyleDialogPreviewTableColumn2),
                   GetResString(szaDiveDizuTableStyleDialogPreviewTableColumn3),
                   total,
                   GetResString(szaDiveDizuTableStyleDialogPreviewTableRow1), u"7", u"7", u"5", u"19",
                   GetResString(szaDiveDizuTableStyleDialogPreviewTableRow2), u"6", u"4", u"7", u"17",
                   GetResString(szaDiveDizuTableStyleDialogPreviewTableRow3), u"8", u"7", u"9", u"24",
                   total, u"21", u"18", u"21", u"60"};
}

TdxPieceTable& TdxTableStyleFormControllerBase::PreviewPieceTable() const { return *FModel->GetPieceTable(); }

std::unique_ptr<TdxCharacterPropertyAccessor> TdxTableStyleFormControllerBase::CharacterAccessor() {
  // Accessors are built anew for each change, because the properties they refer to depend on the
  // current area and change once AddStyle has created its part. The parent's values are null when
  // the parent has no part for the area.
  return std::make_unique<TdxCharacterPropertyAccessor>(GetCharacterProperties(), GetParentCharacterProperties());
}

std::unique_ptr<TdxParagraphPropertyAccessor> TdxTableStyleFormControllerBase::ParagraphAccessor() {
  // The parent's options go along with its values; without a parent part the values are null and
  // the options default-constructed.
  return std::make_unique<TdxParagraphPropertyAccessor>(GetParagraphProperties(), GetParentParagraphProperties(),
                                                        GetParentParagraphPropertiesOptions());
}

std::unique_ptr<TdxTableCellPropertyAccessor> TdxTableStyleFormControllerBase::TableCellAccessor() {
  return std::make_unique<TdxTableCellPropertyAccessor>(GetTableCellProperties(), GetParentTableCellProperties(),
                                                        GetParentTableCellPropertiesOptions());
}

// AddStyle has to come first in this and the following methods. Without a part for the area,
// GetCharacterProperties returns the style's own properties, and the change would land on the
// style as a whole.
void TdxTableStyleFormControllerBase::ChangeConditionalCurrentFontNameValue(const TdxString& AValue) {
  AddStyle();
  CharacterAccessor()->ChangeFontName(AValue);
}

void TdxTableStyleFormControllerBase::ChangeConditionalCurrentDoubleFontSizeValue(int32_t AValue) {
  AddStyle();
  CharacterAccessor()->ChangeDoubleFontSize(AValue);
}

void TdxTableStyleFormControllerBase::ChangeConditionalCurrentFontBoldValue(bool AValue) {
  AddStyle();
  CharacterAccessor()->ChangeFontBold(AValue);
}

void TdxTableStyleFormControllerBase::ChangeConditionalCurrentFontItalicValue(bool AValue) {
  AddStyle();
  CharacterAccessor()->ChangeFontItalic(AValue);
}

void TdxTableStyleFormControllerBase::ChangeConditionalCurrentFontUnderlineTypeValue(TzaDiveDizuUnderlineType AValue) {
  AddStyle();
  CharacterAccessor()->ChangeFontUnderlineType(AValue);
}

void TdxTableStyleFormControllerBase::ChangeConditionalCurrentForeColorValue(TdxAlphaColor AValue) {
  AddStyle();
  CharacterAccessor()->ChangeForeColor(AValue);
}

// The background is a paragraph property here, unlike the text colour, so it goes through the
// other accessor.
void TdxTableStyleFormControllerBase::ChangeConditionalCurrentBackgroundColorValue(TdxAlphaColor AValue) {
  AddStyle();
  ParagraphAccessor()->ChangeBackColor(AValue);
}

// One alignment choice sets two properties: the vertical one belongs to the cell, the horizontal
// one to the paragraph.
void TdxTableStyleFormControllerBase::ChangeConditionalCurrentAlignmentValue(TdxVerticalAlignment AVertical,
                                                                             TzaDiveDizuParagraphAlignment AParagraph) {
  AddStyle();
  TableCellAccessor()->ChangeVerticalAlignment(AVertical);
  ParagraphAccessor()->ChangeAlignment(AParagraph);
}

void TdxTableStyleFormControllerBase::CopyCharacterPropertiesFromMerged(const TdxMergedCharacterProperties& AMerged) {
  AddStyle();
  // Read after AddStyle, so that it describes the part about to be written. The local keeps the
  // merged object alive while the helper uses its Info.
  const std::unique_ptr<TdxMergedCharacterProperties> current = GetMergedCharacterProperties();
  TdxEditStyleHelper::CopyCharacterPropertiesFromMerged(*CharacterAccessor(), current->Info(), AMerged.Info());
}

void TdxTableStyleFormControllerBase::CopyParagraphPropertiesFromMerged(const TdxMergedParagraphProperties& AMerged) {
  AddStyle();
  // As with the character properties, this must follow AddStyle; otherwise it would describe the
  // style and not the new part.
  const std::unique_ptr<TdxMergedParagraphProperties> current = GetMergedParagraphProperties();
  TdxEditStyleHelper::CopyParagraphPropertiesFromMerged(*ParagraphAccessor(), GetParagraphProperties(), current->Info(),
                                                        AMerged.Info());
}

// ---- TdxTableStyleFormController ----

TdxTableStyleFormController::TdxTableStyleFormController(IzaDiveDizuControl& APreviewControl,
                                                         TdxTableStyleFormControllerParameters& AParameters)
    : TdxTableStyleFormControllerBase(APreviewControl, AParameters) {
  // Clearing must come before copying, or it would remove the copies again.
  ClearPreview();
  CopyDocumentStyles();
  TdxDocumentModel& preview = Model();
  // Copy gives an index into the preview's collection. SetCurrentStyle needs that index for
  // tables, while the edits use the pointer fetched from it below.
  InUpdate(preview, [&] { FEditedTableStyleIndex = GetTableSourceStyle()->Copy(preview); });
  FEditedTableStyle = preview.GetTableStyles()->GetItem(FEditedTableStyleIndex);
  // The merged getters take their defaults from the preview model, so these must match the
  // document's for the preview to show the same formatting.
  preview.GetDefaultCharacterProperties()->CopyFrom(*DocumentModel().GetDefaultCharacterProperties());
  preview.GetDefaultParagraphProperties()->CopyFrom(*DocumentModel().GetDefaultParagraphProperties());
}

// The model of the document being edited, whereas Model() is the preview's. Styles of one must not
// be put into the other; they are matched by name.
TdxDocumentModel& TdxTableStyleFormController::DocumentModel() const {
  return *Parameters().Control()->GetInnerControl()->GetDocumentModel();
}

// A preview used before holds a table and the styles of another run.
void TdxTableStyleFormController::ClearPreview() {
  TdxPieceTable& pieceTable = PreviewPieceTable();
  // Tables go before styles, because a table refers to its style by index. Both loops take the
  // last item until nothing is left.
  InUpdate(Model(), [&] {
    while (TdxTable* table = pieceTable.GetTables().GetLast()) pieceTable.DeleteTableWithContent(*table);
    TdxTableStyleCollection& styles = *Model().GetTableStyles();
    while (styles.Count() > 0) styles.RemoveLastStyle();
  });
}

void TdxTableStyleFormController::CopyDocumentStyles() {
  TdxDocumentModel& preview = Model();
  const TdxTableStyleCollection& source = *DocumentModel().GetTableStyles();
  for (int32_t i = 0; i < source.Count(); ++i) {
    TdxTableStyle& style = *source.GetItem(i);
    // Skipping deleted styles can shift the indices of the copies against the source, which is why
    // the loop below pairs them by name.
    if (!style.Deleted()) InUpdate(preview, [&] { style.Copy(preview); });
  }
  const TdxTableStyleCollection& copies = *preview.GetTableStyles();
  for (int32_t i = 0; i < copies.Count(); ++i) {
    TdxTableStyle& copy = *copies.GetItem(i);
    auto* original = static_cast<TdxTableStyle*>(source.GetStyleByName(copy.StyleName()));
    // Gives the copy the original's conditional parts; a copy with no namesake in the document
    // keeps what it has.
    if (original) copy.ConditionalStyleProperties().CopyFrom(original->ConditionalStyleProperties());
  }
}

// Null has two causes: the style has no conditional parts at all, or none for the current area.
// The callers treat both alike.
TdxTableConditionalStyle* TdxTableStyleFormController::GetCurrentConditionalStyle() const {
  const TdxTableConditionalStyleProperties* parts = FEditedTableStyle->ConditionalStylePropertiesIfAny();
  return parts ? parts->GetItem(ConditionalStyleType()) : nullptr;
}

TdxBordersBase& TdxTableStyleFormController::GetCurrentBorders() {
  // Borders of the whole table sit in the style's table properties, even if a part for that area
  // exists. Other areas take theirs from the cell properties.
  if (ConditionalStyleType() == TArea::WholeTable) return FEditedTableStyle->TableProperties().Borders();
  return GetTableCellProperties().Borders();
}

// A localized name wins where there is one; ApplyChanges carries over StyleName, not this result.
TdxString TdxTableStyleFormController::GetStyleName() const {
  const TdxString& localized = FEditedTableStyle->LocalizedStyleName();
  return localized.empty() ? FEditedTableStyle->StyleName() : localized;
}

void TdxTableStyleFormController::SetStyleName(const TdxString& AName) { FEditedTableStyle->SetStyleName(AName); }

// The four property getters share this fallback from part to style. Reading through them adds no
// part, so code that writes to a single area must call AddStyle beforehand.
TdxCharacterProperties& TdxTableStyleFormController::GetCharacterProperties() {
  if (TdxTableConditionalStyle* part = GetCurrentConditionalStyle()) return part->CharacterProperties();
  return FEditedTableStyle->CharacterProperties();
}

TdxParagraphProperties& TdxTableStyleFormController::GetParagraphProperties() {
  if (TdxTableConditionalStyle* part = GetCurrentConditionalStyle()) return part->ParagraphProperties();
  return FEditedTableStyle->ParagraphProperties();
}

TdxTableCellProperties& TdxTableStyleFormController::GetTableCellProperties() {
  if (TdxTableConditionalStyle* part = GetCurrentConditionalStyle()) return part->TableCellProperties();
  return FEditedTableStyle->TableCellProperties();
}

TdxTableProperties& TdxTableStyleFormController::GetTableProperties() {
  if (TdxTableConditionalStyle* part = GetCurrentConditionalStyle()) return part->TableProperties();
  return FEditedTableStyle->TableProperties();
}

TdxTableConditionalStyleProperties& TdxTableStyleFormController::GetConditionalStyleProperties() {
  return FEditedTableStyle->ConditionalStyleProperties();
}

// Tabs belong to the style as a whole, so the current area makes no difference here.
TdxTabProperties& TdxTableStyleFormController::GetTabs() { return FEditedTableStyle->Tabs(); }

std::unique_ptr<TdxTabFormattingInfo> TdxTableStyleFormController::GetTabInfo() const {
  return FEditedTableStyle->Tabs().GetTabs();
}

// The index counts in the preview's collection, so ATable must belong to the preview model.
void TdxTableStyleFormController::SetCurrentStyle(TdxTable& ATable) { ATable.SetStyleIndex(FEditedTableStyleIndex); }

// Only the current properties and the preview's defaults are merged here; the parent style is not
// consulted.
std::unique_ptr<TdxMergedCharacterProperties> TdxTableStyleFormController::GetMergedCharacterProperties() {
  auto result = std::make_unique<TdxMergedCharacterProperties>(GetCharacterProperties());
  result->Merge(*Model().GetDefaultCharacterProperties());
  return result;
}

std::unique_ptr<TdxMergedParagraphProperties> TdxTableStyleFormController::GetMergedParagraphProperties() {
  auto result = std::make_unique<TdxMergedParagraphProperties>(GetParagraphProperties());
  result->Merge(*Model().GetDefaultParagraphProperties());
  return result;
}

std::unique_ptr<TdxMergedCharacterProperties> TdxTableStyleFormController::GetMergedWithDefaultCharacterProperties() {
  // With a part, this equals the merge above. Without one, the style does its own merge, asked for
  // an ordinary row and column.
  if (GetCurrentConditionalStyle()) return GetMergedCharacterProperties();
  return FEditedTableStyle->GetMergedWithDefaultCharacterProperties(TdxConditionalRowType::Normal,
                                                                    TdxConditionalColumnType::Normal);
}

std::unique_ptr<TdxMergedTableCellProperties> TdxTableStyleFormController::GetMergedTableCellProperties() {
  // Unlike the character and paragraph merges, this one adds no model defaults.
  return std::make_unique<TdxMergedTableCellProperties>(GetTableCellProperties());
}

// Does for the parent what GetCurrentConditionalStyle does for the edited style. It looks at the
// direct parent only, and a null result makes the getters below return null or default options.
TdxTableConditionalStyle* TdxTableStyleFormController::GetParentConditionalStyle() const {
  const TdxTableStyle* parent = FEditedTableStyle->Parent();
  if (!parent) return nullptr;
  const TdxTableConditionalStyleProperties* parts = parent->ConditionalStylePropertiesIfAny();
  return parts ? parts->GetItem(ConditionalStyleType()) : nullptr;
}

std::unique_ptr<TdxCharacterFormattingInfo> TdxTableStyleFormController::GetParentCharacterProperties() const {
  TdxTableConditionalStyle* part = GetParentConditionalStyle();
  if (!part) return nullptr;
  // The merged object is a temporary that ends with this statement, so its Info has to be cloned
  // before it is returned.
  return TdxMergedCharacterProperties(part->CharacterProperties()).Info().Clone();
}

std::unique_ptr<TdxParagraphFormattingInfo> TdxTableStyleFormController::GetParentParagraphProperties() const {
  TdxTableConditionalStyle* part = GetParentConditionalStyle();
  if (!part) return nullptr;
  return TdxMergedParagraphProperties(part->ParagraphProperties()).Info().Clone();
}

TdxParagraphFormattingOptions TdxTableStyleFormController::GetParentParagraphPropertiesOptions() const {
  TdxTableConditionalStyle* part = GetParentConditionalStyle();
  // Default options go with the null values of GetParentParagraphProperties, so that the two
  // answers agree that there is nothing to inherit.
  if (!part) return TdxParagraphFormattingOptions();
  return TdxMergedParagraphProperties(part->ParagraphProperties()).Options();
}

std::unique_ptr<TdxTableCellGeneralSettingsInfo> TdxTableStyleFormController::GetParentTableCellProperties() const {
  TdxTableConditionalStyle* part = GetParentConditionalStyle();
  if (!part) return nullptr;
  // Only the general settings are handed on, again as a clone, because the merged object does not
  // outlive the statement.
  return TdxMergedTableCellProperties(part->TableCellProperties()).Info().GeneralSettings().Clone();
}

TdxTableCellPropertiesOptions TdxTableStyleFormController::GetParentTableCellPropertiesOptions() const {
  TdxTableConditionalStyle* part = GetParentConditionalStyle();
  if (!part) return TdxTableCellPropertiesOptions();
  return TdxMergedTableCellProperties(part->TableCellProperties()).Options();
}

// A second call for the same area finds the part and does nothing, so each change can call this
// without checking. After it, the property getters lead to the part and no longer to the style.
void TdxTableStyleFormController::AddStyle() {
  if (GetCurrentConditionalStyle()) return;
  GetConditionalStyleProperties().AddStyle(
      std::make_unique<TdxTableConditionalStyle>(*FEditedTableStyle, ConditionalStyleType()));
}

bool TdxTableStyleFormController::IsValidName(const TdxString& AName) const {
  // The name is checked against the document's styles and not the preview's, where the edited copy
  // and its siblings already carry these names.
  return TdxEditStyleHelper::IsValidStyleName(AName, *GetTableSourceStyle(), *DocumentModel().GetTableStyles());
}

void TdxTableStyleFormController::SetParent(const TdxTableStyle* ADocumentStyle) {
  // The caller passes a document style, but the edited copy needs a parent from its own model, so
  // the preview's style of that name is used. Null removes the parent.
  auto* parent = ADocumentStyle
                     ? static_cast<TdxTableStyle*>(Model().GetTableStyles()->GetStyleByName(ADocumentStyle->StyleName()))
                     : nullptr;
  FEditedTableStyle->SetParent(parent);
}

// ---- the preview ----

TdxTable* TdxTableStyleFormController::PreviewTable() const { return PreviewPieceTable().GetTables().GetFirst(); }

// The table spans the preview's column at the caret.
TdxTable& TdxTableStyleFormController::InsertSampleTable() {
  // The column width is asked for before the insertion, while the caret still stands where the
  // table will go.
  const int32_t width = TdxInsertTableCoreCommand(&PreviewControl()).GetColumnWidth();
  TdxPieceTable& pieceTable = PreviewPieceTable();
  TdxTable* table = nullptr;
  InUpdate(Model(), [&] {
    table = pieceTable.InsertTable(Model().GetSelection()->GetEnd(), SampleSize, SampleSize,
                                   TdxTableAutoFitBehaviorType::FixedColumnWidth, INT32_MIN, width, true, false);
    // From the last cell back, so that each insertion leaves the earlier positions alone.
    const int32_t first = table->Rows().GetItem(0)->Cells().GetItem(0)->StartParagraphIndex();
    // Paragraph first + i belongs to text i as long as each new cell holds one paragraph and no
    // text brings a paragraph break: i = 7 is the third cell of the second row.
    for (int32_t i = static_cast<int32_t>(TableContent().size()) - 1; i >= 0; --i)
      pieceTable.InsertText(pieceTable.GetParagraphs()->GetItem(first + i)->GetLogPosition(),
                            TableContent()[static_cast<size_t>(i)]);
  });
  return *table;
}

void TdxTableStyleFormController::FillTempDiveDizu() {
  TdxTable* table = PreviewTable();
  // A table that is already there is reused, so a later call only applies the style again.
  if (!table) table = &InsertSampleTable();
  InUpdate(Model(), [&] {
    SetCurrentStyle(*table);
    // The look starts out empty; ChangeConditionalType sets it for the area being edited.
    table->Properties().SetTableLook({});
  });
  // Runs after the update has ended and takes the caret back to the start of the preview.
  TdxStartOfDocumentCommand(&PreviewControl()).Execute();
}

void TdxTableStyleFormController::ChangeConditionalType() {
  TdxTable* table = PreviewTable();
  // With no sample table yet there is nothing to show, and FillTempDiveDizu has to run first.
  if (!table) return;
  InUpdate(Model(), [&] {
    // The look is emptied first, so that the area chosen before does not stay on beside the new
    // one.
    table->Properties().SetTableLook({});
    TdxEditStyleHelper::ChangeConditionalType(*table, {ConditionalStyleType()});
  });
}

// Copying a style carries neither its tabs nor a removed parent: both are set here.
void TdxTableStyleFormController::ApplyChanges() {
  TdxDocumentModel& document = DocumentModel();
  TdxTableStyle& source = *GetTableSourceStyle();
  // Declared before BeginUpdate, the transaction ends after EndUpdate when the method returns, so
  // all the changes below fall within it.
  const TdxHistoryTransaction transaction(document.History());
  source.BeginUpdate();
  TryFinally(
      [&] {
        source.CopyProperties(*FEditedTableStyle);
        source.ConditionalStyleProperties().CopyFrom(FEditedTableStyle->ConditionalStyleProperties());
        // GetTabs returns an owned object, which lives until the end of this statement and so
        // through the call to SetTabs.
        source.Tabs().SetTabs(*FEditedTableStyle->Tabs().GetTabs());
        source.SetStyleName(FEditedTableStyle->StyleName());
        // This pointer leads into the preview model and must not be stored in the document, so the
        // parent is looked up there by name. No parent in the copy clears the one in the source.
        const TdxTableStyle* parent = FEditedTableStyle->Parent();
        source.SetParent(parent ? static_cast<TdxTableStyle*>(document.GetTableStyles()->GetStyleByName(parent->StyleName()))
                                : nullptr);
      },
      [&] { source.EndUpdate(); });
}
