#pragma once

#include "platform/Platform.Exceptions.h"
#include "platform/Platform.Geometry.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The engine's own failures: argument errors, the internal error and
// unsupported formats.
class EzaDiveDizuException : public EPlatformException {
public:
  using EPlatformException::EPlatformException;
};

// Raised by the readers with their own messages ("Invalid RTF file" and the like).
class EzaDiveDizuArgumentException : public EzaDiveDizuException {
public:
  using EzaDiveDizuException::EzaDiveDizuException;
};

class TdxNotImplementedException : public EPlatformNotImplemented {
public:
  TdxNotImplementedException() : EPlatformNotImplemented(u"Not implemented!") {}
};

class TdxInternalException : public EPlatformException {
public:
  TdxInternalException() : EPlatformException(u"Internal error!") {}
};

// Anything with a text form, for argument errors that name an object.
class IdxTextForm {
public:
  virtual ~IdxTextForm() = default;
  virtual std::u16string ToString() const = 0;
};

// The raising operations. Each fetches its text at the moment it raises, so a
// text replaced by the localisation takes effect at once.
class TzaDiveDizuExceptions {
public:
  [[noreturn]] static void ThrowArgumentException(const std::u16string& AArgumentName, const std::u16string& AValue);
  [[noreturn]] static void ThrowArgumentException(const std::u16string& AArgumentName, int64_t AValue);
  [[noreturn]] static void ThrowArgumentException(const std::u16string& AArgumentName, const IdxTextForm* AValue);
  [[noreturn]] static void ThrowArgumentException(const std::u16string& AArgumentName, const TdxSize& AValue);
  [[noreturn]] static void ThrowInternalException();
  [[noreturn]] static void ThrowUnsupportedFormatException();
  [[noreturn]] static void ThrowInvalidOperationException(const std::u16string& AMessage);

  // Overloads that a plain int argument would otherwise find ambiguous.
  [[noreturn]] static void ThrowArgumentException(const std::u16string& AArgumentName, int32_t AValue) {
    ThrowArgumentException(AArgumentName, static_cast<int64_t>(AValue));
  }
  [[noreturn]] static void ThrowArgumentException(const std::u16string& AArgumentName, const char16_t* AValue) {
    ThrowArgumentException(AArgumentName, std::u16string(AValue));
  }
  // A null object of any kind names the value "nil".
  [[noreturn]] static void ThrowArgumentException(const std::u16string& AArgumentName, std::nullptr_t) {
    ThrowArgumentException(AArgumentName, static_cast<const IdxTextForm*>(nullptr));
  }
};

// Raises the argument error naming AName when AValue is below AMinimum.
void CheckNotBelow(int32_t AValue, int32_t AMinimum, const char16_t* AName);
