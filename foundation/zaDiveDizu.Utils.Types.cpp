/*
 * Tests the kind of tagged values, reads them as numbers under a chosen decimal separator, and
 * raises the not-implemented error.
 */
#include "foundation/zaDiveDizu.Utils.Types.h"

#include "platform/Platform.Exceptions.h"
#include "platform/Platform.Format.h"

bool TValueHelper::IsDateTime(const TdxVariant& AValue) {
  // A float marked with a type other than Double counts as a date.
  return AValue.Kind() == TdxVariant::TKind::Float && AValue.FloatType() != TdxVariant::TFloatType::Double;
}

bool TValueHelper::IsExtended(const TdxVariant& AValue) {
  return AValue.Kind() == TdxVariant::TKind::Float;
}

bool TValueHelper::IsInterface(const TdxVariant& AValue) {
  return AValue.Kind() == TdxVariant::TKind::Interface;
}

bool TValueHelper::IsString(const TdxVariant& AValue) {
  return AValue.Kind() == TdxVariant::TKind::String;
}

double TValueHelper::ToFloat(const TdxVariant& AValue, const TdxFormatSettings& ASettings) {
  if (AValue.Kind() != TdxVariant::TKind::String) return AValue.AsFloat();
  std::u16string text = AValue.AsString();
  const char16_t separator = ASettings.DecimalSeparator;
  // With a comma as separator, "1,5" becomes "1.5" and "1.5" becomes "1,5". The separator is
  // tested first, so when it is itself a point the text stays unchanged.
  for (char16_t& c : text) {
    if (c == separator) c = u'.';
    else if (c == u'.') c = u',';  // a point is no decimal separator here: reject it
  }
  return TdxVariant(text).AsFloat();
}

void NotImplemented(const std::u16string& AMethodName) {
  if (AMethodName.empty()) throw EPlatformNotImplemented(u"Not implemented");
  throw EPlatformNotImplemented(u"Method " + AMethodName + u" is not implemented");
}
