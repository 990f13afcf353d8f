#pragma once

// The factories of the API's formatting objects and the conversions between API and
// model values.

#include "api/zaDiveDizu.NativeCharacterProperties.h"

class TdxNativeSubDocument;

class TdxNativeProperties {
public:
  static TdxApiRef<IzaDiveDizuCharacterProperties> GetNativeCharacterProperties(TdxNativeSubDocument& ADocument,
                                                                               int32_t AFrom, int32_t ALength);
  static TdxApiRef<IzaDiveDizuCharacterPropertiesBase> GetNativeSimpleCharacterProperties(
      TdxCharacterProperties& AProperties);
  static TdxApiRef<IzaDiveDizuCharacterPropertiesBase> GetDefaultCharacterProperties(
      TdxCharacterProperties& AProperties);
  // Raises the invalid-cast error for an object of another implementation.
  static void ApplyDiveDizuCharacterProperties(IzaDiveDizuCharacterProperties* AProperties);
};
