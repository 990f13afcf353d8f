#pragma once

// The factories of the API's formatting objects and the conversions between API and
// model values.

#include "api/zaDiveDizu.NativeCharacterProperties.h"
#include "api/zaDiveDizu.NativeParagraphProperties.h"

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

  static TdxApiRef<IzaDiveDizuParagraphProperties> GetNativeParagraphProperties(TdxNativeSubDocument& ADocument,
                                                                               int32_t AFrom, int32_t ALength);
  static TdxApiRef<IzaDiveDizuParagraphPropertiesBase> GetNativeSimpleParagraphProperties(
      TdxNativeSubDocument& ADocument, TdxParagraphProperties& AProperties);
  static TdxApiRef<IzaDiveDizuParagraphPropertiesBase> GetDefaultParagraphProperties(
      TdxNativeSubDocument& ADocument, TdxParagraphProperties& AProperties);
  static void ApplyDiveDizuParagraphProperties(IzaDiveDizuParagraphProperties* AProperties);
  // Positions convert between the API's unit and model units.
  static TdxApiRef<IzaDiveDizuTabInfo> CreateTabInfo(const TdxNativeSubDocument& ADocument, const TdxTabInfo& ATab);
  static TdxApiRef<IzaDiveDizuTabInfoCollection> CreateTabInfoCollection(const TdxNativeSubDocument& ADocument,
                                                                        const TdxTabFormattingInfo& ATabs);
  static TdxTabInfo CreateModelTabInfo(const TdxNativeSubDocument& ADocument, const IzaDiveDizuTabInfo& ATab);
  static std::unique_ptr<TdxTabFormattingInfo> CreateModelTabInfoCollection(const TdxNativeSubDocument& ADocument,
                                                                           const IzaDiveDizuTabInfoCollection& ATabs);
};
