/*
 * Builds the formatting objects that the API hands out and translates values between their API and
 * model forms. The Get functions each put a new native object into an API reference, and the Apply
 * functions cast such an object back to its native class and call its own Apply. Tabs are copied
 * field by field in both directions, with positions converted by the sub-document, while use masks
 * go from API flags to model bits. Nothing is kept between calls, so the functions can be called
 * in any order.
 */
#include "api/zaDiveDizu.NativeProperties.h"

#include "api/zaDiveDizu.NativeSubDocument.h"

#include <span>

TdxApiRef<IzaDiveDizuCharacterProperties> TdxNativeProperties::GetNativeCharacterProperties(
    TdxNativeSubDocument& ADocument, int32_t AFrom, int32_t ALength) {
  return MakeApiRef<IzaDiveDizuCharacterProperties>(new TdxNativeCharacterProperties(ADocument, AFrom, ALength));
}

TdxApiRef<IzaDiveDizuCharacterPropertiesBase> TdxNativeProperties::GetNativeSimpleCharacterProperties(
    TdxCharacterProperties& AProperties) {
  return MakeApiRef<IzaDiveDizuCharacterPropertiesBase>(new TdxNativeSimpleCharacterProperties(AProperties));
}

TdxApiRef<IzaDiveDizuCharacterPropertiesBase> TdxNativeProperties::GetDefaultCharacterProperties(
    TdxCharacterProperties& AProperties) {
  return MakeApiRef<IzaDiveDizuCharacterPropertiesBase>(new TdxNativeDefaultCharacterProperties(AProperties));
}

// The cast comes first, so an object of another implementation raises an error before anything is
// applied.
void TdxNativeProperties::ApplyDiveDizuCharacterProperties(IzaDiveDizuCharacterProperties* AProperties) {
  ApiCast<TdxNativeCharacterProperties>(AProperties).Apply();
}

// ---- paragraphs ----

TdxApiRef<IzaDiveDizuParagraphProperties> TdxNativeProperties::GetNativeParagraphProperties(
    TdxNativeSubDocument& ADocument, int32_t AFrom, int32_t ALength) {
  return MakeApiRef<IzaDiveDizuParagraphProperties>(new TdxNativeParagraphProperties(ADocument, AFrom, ALength));
}

TdxApiRef<IzaDiveDizuParagraphPropertiesBase> TdxNativeProperties::GetNativeSimpleParagraphProperties(
    TdxNativeSubDocument& ADocument, TdxParagraphProperties& AProperties) {
  return MakeApiRef<IzaDiveDizuParagraphPropertiesBase>(new TdxNativeSimpleParagraphProperties(ADocument, AProperties));
}

TdxApiRef<IzaDiveDizuParagraphPropertiesBase> TdxNativeProperties::GetDefaultParagraphProperties(
    TdxNativeSubDocument& ADocument, TdxParagraphProperties& AProperties) {
  return MakeApiRef<IzaDiveDizuParagraphPropertiesBase>(new TdxNativeDefaultParagraphProperties(ADocument, AProperties));
}

void TdxNativeProperties::ApplyDiveDizuParagraphProperties(IzaDiveDizuParagraphProperties* AProperties) {
  ApiCast<TdxNativeParagraphProperties>(AProperties).Apply();
}

// Copies the tab into a detached API object, so later changes to that object do not reach ATab.
TdxApiRef<IzaDiveDizuTabInfo> TdxNativeProperties::CreateTabInfo(const TdxNativeSubDocument& ADocument,
                                                                 const TdxTabInfo& ATab) {
  TdxApiRef<IzaDiveDizuTabInfo> result = MakeApiRef<IzaDiveDizuTabInfo>(new TdxNativeTabInfo());
  result->SetAlignment(ATab.Alignment());
  result->SetDeleted(ATab.Deleted());
  result->SetLeader(ATab.Leader());
  // The position is the one field that needs the sub-document; the others carry over unchanged.
  result->SetPosition(ADocument.ModelUnitsToUnits(ATab.Position()));
  return result;
}

// Keeps the order of ATabs and gives an empty collection for no tabs.
TdxApiRef<IzaDiveDizuTabInfoCollection> TdxNativeProperties::CreateTabInfoCollection(
    const TdxNativeSubDocument& ADocument, const TdxTabFormattingInfo& ATabs) {
  TdxApiRef<IzaDiveDizuTabInfoCollection> result = MakeApiRef<IzaDiveDizuTabInfoCollection>(new TdxNativeTabInfoCollection());
  for (const TdxTabInfo& tab : ATabs.Items()) result->Add(CreateTabInfo(ADocument, tab));
  return result;
}

// The reverse of CreateTabInfo; both must convert with the same sub-document, or a tab would come
// back at another position.
TdxTabInfo TdxNativeProperties::CreateModelTabInfo(const TdxNativeSubDocument& ADocument, const IzaDiveDizuTabInfo& ATab) {
  // The last constructor argument has no counterpart among the API tab's values and is fixed at
  // false.
  return TdxTabInfo(ADocument.UnitsToModelUnits(ATab.GetPosition()), ATab.GetAlignment(), ATab.GetLeader(),
                    ATab.GetDeleted(), false);
}

// Adds the tabs one by one in API order; the caller owns the result, which is empty rather than
// null when ATabs has no items.
std::unique_ptr<TdxTabFormattingInfo> TdxNativeProperties::CreateModelTabInfoCollection(
    const TdxNativeSubDocument& ADocument, const IzaDiveDizuTabInfoCollection& ATabs) {
  auto result = std::make_unique<TdxTabFormattingInfo>();
  for (int32_t i = 0; i < ATabs.GetCount(); ++i) result->Add(CreateModelTabInfo(ADocument, *ATabs.GetItem(i)));
  return result;
}

// ---- tables ----

namespace {

// Ors together the model masks of the flags set in AMask. For a table mask with flags 0 and 19 the
// result is MaskUseLeftMargin joined with the six border bits. Flags without an entry in ABits add
// nothing, and an empty mask gives 0.
template <class TSet>
int32_t ModelMaskOf(const TSet& AMask, std::span<const TdxApiMaskBit> ABits) {
  int32_t result = 0;
  for (const TdxApiMaskBit& bit : ABits)
    if ((AMask.ToBits() >> bit.ApiBit) & 1u) result |= bit.ModelMask;
  return result;
}

}  // namespace

int32_t TdxNativeProperties::ApiMaskToModelMask(const TzaDiveDizuUsedTableFormattingOptions& AMask) {
  return ModelMaskOf(AMask, TableMaskBits);
}

int32_t TdxNativeProperties::ApiMaskToModelMask(const TzaDiveDizuUsedTableCellFormattingOptions& AMask) {
  return ModelMaskOf(AMask, CellMaskBits);
}

TdxApiRef<IzaDiveDizuTablePropertiesBase> TdxNativeProperties::GetDefaultTableProperties(
    TdxNativeSubDocument& ADocument, TdxTableProperties& AProperties) {
  return MakeApiRef<IzaDiveDizuTablePropertiesBase>(new TdxNativeDefaultTableProperties(ADocument, AProperties));
}
