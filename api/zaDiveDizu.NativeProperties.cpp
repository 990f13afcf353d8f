#include "api/zaDiveDizu.NativeProperties.h"

#include "api/zaDiveDizu.NativeSubDocument.h"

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

TdxApiRef<IzaDiveDizuTabInfo> TdxNativeProperties::CreateTabInfo(const TdxNativeSubDocument& ADocument,
                                                                 const TdxTabInfo& ATab) {
  TdxApiRef<IzaDiveDizuTabInfo> result = MakeApiRef<IzaDiveDizuTabInfo>(new TdxNativeTabInfo());
  result->SetAlignment(ATab.Alignment());
  result->SetDeleted(ATab.Deleted());
  result->SetLeader(ATab.Leader());
  result->SetPosition(ADocument.ModelUnitsToUnits(ATab.Position()));
  return result;
}

TdxApiRef<IzaDiveDizuTabInfoCollection> TdxNativeProperties::CreateTabInfoCollection(
    const TdxNativeSubDocument& ADocument, const TdxTabFormattingInfo& ATabs) {
  TdxApiRef<IzaDiveDizuTabInfoCollection> result = MakeApiRef<IzaDiveDizuTabInfoCollection>(new TdxNativeTabInfoCollection());
  for (const TdxTabInfo& tab : ATabs.Items()) result->Add(CreateTabInfo(ADocument, tab));
  return result;
}

TdxTabInfo TdxNativeProperties::CreateModelTabInfo(const TdxNativeSubDocument& ADocument, const IzaDiveDizuTabInfo& ATab) {
  return TdxTabInfo(ADocument.UnitsToModelUnits(ATab.GetPosition()), ATab.GetAlignment(), ATab.GetLeader(),
                    ATab.GetDeleted(), false);
}

std::unique_ptr<TdxTabFormattingInfo> TdxNativeProperties::CreateModelTabInfoCollection(
    const TdxNativeSubDocument& ADocument, const IzaDiveDizuTabInfoCollection& ATabs) {
  auto result = std::make_unique<TdxTabFormattingInfo>();
  for (int32_t i = 0; i < ATabs.GetCount(); ++i) result->Add(CreateModelTabInfo(ADocument, *ATabs.GetItem(i)));
  return result;
}
