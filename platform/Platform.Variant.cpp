/*
 * Converts a tagged value to the type a caller asks for, or raises EPlatformConversion. Each
 * conversion switches on the kind, which is the index of the alternative held, so the order of
 * TKind must match the order of the variant's alternatives. Strings reach the numeric types
 * through one strict parser. An empty value converts to a string only, and an interface to nothing
 * but itself.
 */
#include "platform/Platform.Variant.h"

#include "platform/Platform.Exceptions.h"
#include "platform/Platform.Format.h"
#include "platform/Platform.Unicode.h"

#include <charconv>

namespace {

// Being noreturn lets the default branches below end without a return value.
[[noreturn]] void RaiseCannotConvert(const char16_t* ATarget) {
  throw EPlatformConversion(Format(u"Could not convert variant to %s", {ATarget}));
}

// A decimal number in C notation; the locale-aware parsing belongs to callers that
// know the culture.
double ParseFloat(const std::u16string& AText) {
  const std::string text = Utf16ToUtf8(AText);
  double value = 0;
  const auto* begin = text.data();
  const auto* end = text.data() + text.size();
  auto [last, error] = std::from_chars(begin, end, value);
  // The number must fill the whole text: "1e3" passes, while "12a", " 1", "+1" and the overflowing
  // "1e999" raise.
  if (error != std::errc() || last != end || text.empty()) RaiseCannotConvert(u"Double");
  return value;
}

}  // namespace

bool TdxVariant::AsBoolean() const {
  switch (Kind()) {
    case TKind::Boolean: return std::get<bool>(FValue);
    case TKind::Integer:
    case TKind::Int64:
    case TKind::Float: return AsFloat() != 0;
    case TKind::String: {
      const std::u16string& text = std::get<std::u16string>(FValue);
      if (text == u"True" || text == u"true") return true;
      if (text == u"False" || text == u"false") return false;
      // Other texts count by their number: "0.0" is false, "-1" is true, and "TRUE" raises because
      // it is no number.
      return ParseFloat(text) != 0;
    }
    default: RaiseCannotConvert(u"Boolean");
  }
}

int64_t TdxVariant::AsInt64() const {
  switch (Kind()) {
    // True is -1, not 1, so test a converted boolean against 0; AsBoolean turns -1 back into true.
    case TKind::Boolean: return std::get<bool>(FValue) ? -1 : 0;
    case TKind::Integer: return std::get<int32_t>(FValue);
    case TKind::Int64: return std::get<int64_t>(FValue);
    // The cast cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
    case TKind::Float: return static_cast<int64_t>(std::get<double>(FValue));
    case TKind::String: return static_cast<int64_t>(ParseFloat(std::get<std::u16string>(FValue)));
    default: RaiseCannotConvert(u"Int64");
  }
}

double TdxVariant::AsFloat() const {
  switch (Kind()) {
    case TKind::Boolean: return std::get<bool>(FValue) ? -1 : 0;
    case TKind::Integer: return std::get<int32_t>(FValue);
    case TKind::Int64: return static_cast<double>(std::get<int64_t>(FValue));
    case TKind::Float: return std::get<double>(FValue);
    case TKind::String: return ParseFloat(std::get<std::u16string>(FValue));
    default: RaiseCannotConvert(u"Double");
  }
}

std::u16string TdxVariant::AsString() const {
  switch (Kind()) {
    case TKind::Empty: return {};
    case TKind::Boolean: return std::get<bool>(FValue) ? u"True" : u"False";
    case TKind::Integer: return IntToStr(std::get<int32_t>(FValue));
    case TKind::Int64: return IntToStr(std::get<int64_t>(FValue));
    case TKind::Float: return Format(u"%g", {std::get<double>(FValue)});
    case TKind::String: return std::get<std::u16string>(FValue);
    default: RaiseCannotConvert(u"String");
  }
}

// The reference points into this variant and holds until its value is changed or destroyed. A null
// pointer stored as an interface comes back as null without raising.
const std::shared_ptr<IdxUnknown>& TdxVariant::AsInterface() const {
  if (Kind() != TKind::Interface) RaiseCannotConvert(u"Interface");
  return std::get<std::shared_ptr<IdxUnknown>>(FValue);
}
