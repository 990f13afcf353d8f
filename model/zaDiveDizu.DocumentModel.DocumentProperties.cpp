/*
 * Supplies the default document info, ties the properties to their cache and handler, and
 * translates the print-time setting to and from text. One table serves both directions, so Auto,
 * which is not in it, is written as empty text and read back as Auto.
 */
#include "model/zaDiveDizu.DocumentModel.DocumentProperties.h"

#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"

namespace {

// The document variable's texts; Auto has none.
struct TDocVarText {
  TdxUpdateDocVariablesBeforePrint Value;
  std::u16string_view Text;
};
constexpr TDocVarText DocVarTexts[] = {
    {TdxUpdateDocVariablesBeforePrint::Always, u"always"},
    {TdxUpdateDocVariablesBeforePrint::Never, u"never"},
};

}  // namespace

// TdxDocumentInfoCache

std::unique_ptr<TdxDocumentInfo> TdxDocumentInfoCache::CreateDefaultItem(
    const IdxDocumentModelUnitConverter& AUnitConverter) {
  auto result = std::make_unique<TdxDocumentInfo>();
  // A twip is 1/1440 inch, so 720 is half an inch, converted to the model's units before it is
  // stored.
  result->SetDefaultTabWidth(AUnitConverter.TwipsToModelUnits(720));
  return result;
}

// TdxDocumentProperties

TdxString TdxDocumentProperties::GetUpdateFieldsBeforePrintDocVarValue() const {
  for (const TDocVarText& entry : DocVarTexts)
    if (entry.Value == GetUpdateDocVariablesBeforePrint()) return TdxString(entry.Text);
  return {};
}

void TdxDocumentProperties::SetUpdateFieldsBeforePrintFromDocVar(const TdxString& AValue) {
  TdxUpdateDocVariablesBeforePrint value = TdxUpdateDocVariablesBeforePrint::Auto;
  for (const TDocVarText& entry : DocVarTexts)
    if (entry.Text == AValue) value = entry.Value;
  SetUpdateDocVariablesBeforePrint(value);
}

TdxUniqueItemsCache<TdxDocumentInfo>& TdxDocumentProperties::GetCache(TdxCustomDocumentModel& ADocumentModel) const {
  // Needs only the simple set, so this works for models without the full one.
  return TdxSimpleDocumentCache::Of(ADocumentModel).DocumentInfoCache();
}

void TdxDocumentProperties::RaisePageBackgroundChanged() {
  // Calling an empty std::function throws, so having no handler is tested first.
  if (FOnPageBackgroundChanged) FOnPageBackgroundChanged(this, nullptr);
}
