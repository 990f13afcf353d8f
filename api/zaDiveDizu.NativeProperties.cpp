#include "api/zaDiveDizu.NativeProperties.h"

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
