/*
 * Calculates the page number and page count fields, either as a number stored at once or as a
 * small model holding one run whose text is worked out during layout. The field classes choose
 * between the two forms. For the second, a formatting object goes into the run with the field's
 * switches, and its GetValueCore supplies the number when the run is laid out. The page count
 * comes from the model's extended properties in both forms.
 */
#include "fields/zaDiveDizu.DocumentModel.Fields.PageFields.h"

#include "model/zaDiveDizu.DocumentModel.HostServices.h"
#include "model/zaDiveDizu.DocumentModel.OrdinalNumberConverters.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <string>

namespace {

// Page numbers are converted as the English numbering of the section's format.
constexpr TdxLanguageId PageNumberLanguage = 9;

// Null for a story of a model without pages.
TdxPieceTable* FullStory(TdxSimplePieceTable& APieceTable) { return dynamic_cast<TdxPieceTable*>(&APieceTable); }

// std::to_string gives only ASCII characters here, so each one can be widened on its own.
TdxString DecimalText(int32_t AValue) {
  const std::string digits = std::to_string(AValue);
  return TdxString(digits.begin(), digits.end());
}

}  // namespace

TdxUpdateFieldOperationTypes TdxPageNumberFieldBase::GetAllowedUpdateFieldTypes(
    const TdxFieldUpdateOnLoadOptions*) const {
  using enum TdxUpdateFieldOperationType;
  // The same set is returned whatever the load options say.
  return {Load, Copy, Normal, PasteFromIE, CreateModelForExport};
}

TdxCalculatedFieldValuePtr TdxPageNumberFieldBase::CreateLayoutDependentValue(
    TdxSimplePieceTable& APieceTable, const TdxFieldResultFormatting& AFormatting) const {
  std::unique_ptr<TdxDocumentModel> result = CreateFieldResultModel(APieceTable);
  if (!result) return KeepOldResultValue();
  // The edit must be closed before the model is moved into the value, as result is empty after
  // that.
  result->BeginUpdate();
  result->GetPieceTable()->InsertLayoutDependentTextRun(0, 0, AFormatting);
  result->EndUpdate();
  return std::make_shared<TdxCalculatedFieldValue>(std::move(result));
}

// ---- PAGE ----

int32_t TdxPageField::GetPageOrdinal(TdxSimplePieceTable& APieceTable, const TdxField& AField) {
  // The -1 is not an error: the caller answers it with a layout-dependent run. A header, for
  // example, can appear on many pages and so has no single number to store.
  const TdxPieceTable* story = FullStory(APieceTable);
  if (!story || !story->GetIsMain()) return -1;
  const auto layout = APieceTable.DocumentModel()->GetService<IdxDocumentLayoutService>();
  if (!layout) return -1;
  // The position is that of the field's code, not of its result.
  return layout->GetPageOrdinal(*story, APieceTable.GetRunLogPosition(AField.Code().Start()));
}

TdxCalculatedFieldValuePtr TdxPageField::GetCalculatedValueCore(TdxSimplePieceTable& ASourcePieceTable,
                                                                TdxMailMergeDataMode, TdxField& ADocumentField) {
  const int32_t ordinal = GetPageOrdinal(ASourcePieceTable, ADocumentField);
  // Only a negative ordinal means unknown; 0 would be shown as a number.
  if (ordinal >= 0) return std::make_shared<TdxCalculatedFieldValue>(TdxVariant(DecimalText(ordinal)));
  return CreateLayoutDependentValue(ASourcePieceTable,
                                    TdxPageFieldResultFormatting(NumericFormatting(), GeneralFormatting()));
}

int32_t TdxPageFieldResultFormatting::GetValueCore(IdxLayoutDependentTextFormatter& AFormatter, TdxDocumentModel&) {
  return AFormatter.PageOrdinal();
}

// The section is asked of the formatter at layout time, so the format follows the place where the
// run is laid out. In a section with lower-case Roman numbering, 4 becomes "iv". The text passed
// in is ignored.
TdxString TdxPageFieldResultFormatting::ApplyImplicitFormatting(IdxLayoutDependentTextFormatter& AFormatter,
                                                                const TdxString&, int32_t AValue) {
  const TzaDiveDizuNumberingFormat format = AFormatter.Section().PageNumbering().GetNumberingFormat();
  return TdxOrdinalBasedNumberConverter::CreateConverter(format, PageNumberLanguage)->ConvertNumber(AValue);
}

// ---- NUMPAGES ----

bool TdxNumPagesField::IsInHeaderOrFooter(const TdxPieceTable& APieceTable) {
  // Climbs from box to anchor until the story is no text box, so a box inside a box in a header
  // takes two steps and gives true. The cast relies on the GetIsTextBox test of the loop. A box
  // without an anchor counts as outside.
  const TdxPieceTable* story = &APieceTable;
  while (story->GetIsTextBox()) {
    const TdxRunBase* anchor = static_cast<const TdxTextBoxContentType*>(story->ContentType())->AnchorRun();
    if (!anchor) return false;
    story = static_cast<const TdxPieceTable*>(anchor->GetPieceTable());
  }
  return story->GetIsHeaderFooter();
}

TdxCalculatedFieldValuePtr TdxNumPagesField::GetCalculatedValueCore(TdxSimplePieceTable& ASourcePieceTable,
                                                                    TdxMailMergeDataMode, TdxField&) {
  TdxPieceTable* story = FullStory(ASourcePieceTable);
  if (!story) return KeepOldResultValue();
  if (IsInHeaderOrFooter(*story))
    return CreateLayoutDependentValue(ASourcePieceTable,
                                      TdxNumPagesFieldResultFormatting(NumericFormatting(), GeneralFormatting()));
  // Elsewhere the count is stored as a number now, and ApplyFieldFormatting then applies the
  // switches to it.
  return std::make_shared<TdxCalculatedFieldValue>(
      TdxVariant(story->GetDocumentModel()->ExtendedDocumentProperties().FPages));
}

int32_t TdxNumPagesFieldResultFormatting::GetValueCore(IdxLayoutDependentTextFormatter&,
                                                       TdxDocumentModel& ADocumentModel) {
  // Read when the run asks for its text, so a count that changed after the field was calculated is
  // the one shown.
  return ADocumentModel.ExtendedDocumentProperties().FPages;
}

void TdxNumPagesField::ApplyFieldFormatting(TdxCalculatedFieldValue& AValue,
                                            const TdxMailMergeCustomSeparators& ACustomSeparators) {
  // A value with a model already carries the switches in its run, so only plain values go to the
  // base class.
  if (!AValue.DocumentModel()) TdxPageNumberFieldBase::ApplyFieldFormatting(AValue, ACustomSeparators);
}
