/*
 * Raises the engine's argument, internal, format and operation errors, with most texts fetched
 * from the localisable resources. The argument overloads turn a number, an object or a size into
 * text and end in the string overload, which throws. CheckNotBelow is a guard in front of them.
 */
#include "foundation/zaDiveDizu.Utils.Exceptions.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.InvalidValue.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.Strs.h"
#include "platform/Platform.Format.h"

void TzaDiveDizuExceptions::ThrowArgumentException(const std::u16string& AArgumentName,
                                                   const std::u16string& AValue) {
  // The value goes to the format before the name, the reverse of the parameter order.
  throw EzaDiveDizuInvalidValueException(Format(GetResString(szaDiveDizuExceptionIsNotValid), {AValue, AArgumentName}));
}

void TzaDiveDizuExceptions::ThrowArgumentException(const std::u16string& AArgumentName, int64_t AValue) {
  ThrowArgumentException(AArgumentName, Format(u"%d", {static_cast<long long>(AValue)}));
}

void TzaDiveDizuExceptions::ThrowArgumentException(const std::u16string& AArgumentName, const IdxTextForm* AValue) {
  ThrowArgumentException(AArgumentName, AValue ? AValue->ToString() : std::u16string(u"nil"));
}

void TzaDiveDizuExceptions::ThrowArgumentException(const std::u16string& AArgumentName, const TdxSize& AValue) {
  ThrowArgumentException(AArgumentName, Format(u"(cx: %d, cy: %d)", {AValue.cx, AValue.cy}));
}

void TzaDiveDizuExceptions::ThrowInternalException() {
  // This is an EzaDiveDizuException, so a handler for TdxInternalException does not catch it.
  throw EzaDiveDizuException(GetResString(szaDiveDizuExceptionThrowInternalException));
}

void TzaDiveDizuExceptions::ThrowUnsupportedFormatException() {
  throw EzaDiveDizuException(GetResString(szaDiveDizuExceptionUnsupportedFormatException));
}

void TzaDiveDizuExceptions::ThrowInvalidOperationException(const std::u16string& AMessage) {
  throw EPlatformInvalidOperation(AMessage);
}

void CheckNotBelow(int32_t AValue, int32_t AMinimum, const char16_t* AName) {
  // A value equal to AMinimum passes. With AValue -1 and AMinimum 0 the error carries the text
  // "-1".
  if (AValue < AMinimum) TzaDiveDizuExceptions::ThrowArgumentException(AName, AValue);
}
