/*
 * Writes and reads floating-point text through std::to_chars and std::from_chars, which ignore the
 * process locale. The formatting functions share one helper that grows its buffer until the text
 * fits. The parser handles blanks and the sign itself, then maps from_chars's range error to the
 * values strtod would give.
 */
#include "platform/Platform.MachineNumbers.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace {

template <typename... TArgs>
std::string ToChars(TArgs... AArgs) {
  std::string text(64, '\0');
  for (;;) {
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), AArgs...);
    if (error == std::errc()) {
      text.resize(end - text.data());
      return text;
    }
    // The error here means the buffer was too small, so a retry with twice the room ends in
    // success: 1e308 in fixed form with 6 decimals needs 316 characters and fits at 512.
    text.resize(text.size() * 2);
  }
}

int ValidPrecision(int APrecision) { return APrecision < 0 ? 6 : APrecision; }

// What strtod gives for a number beyond the range of a double: infinity when it is too
// large, zero when a negative exponent makes it too small.
double OutOfRange(std::string_view ANumber) {
  const size_t e = ANumber.find_first_of("eE");
  return e != std::string_view::npos && e + 1 < ANumber.size() && ANumber[e + 1] == '-'
             ? 0.0
             : std::numeric_limits<double>::infinity();
}

}  // namespace

std::string MachineFixed(double AValue, int APrecision) {
  return ToChars(AValue, std::chars_format::fixed, ValidPrecision(APrecision));
}

std::string MachineScientific(double AValue, int APrecision) {
  return ToChars(AValue, std::chars_format::scientific, ValidPrecision(APrecision));
}

std::string MachineGeneral(double AValue, int APrecision) {
  return ToChars(AValue, std::chars_format::general, ValidPrecision(APrecision));
}

std::string MachineShortest(double AValue) { return ToChars(AValue); }

std::string MachineShortest(float AValue) { return ToChars(AValue); }

double ParseMachineNumber(std::string_view AText, size_t* ALength) {
  size_t pos = 0;
  while (pos < AText.size() && (AText[pos] == ' ' || (AText[pos] >= '\t' && AText[pos] <= '\r'))) ++pos;
  bool negative = false;
  if (pos < AText.size() && (AText[pos] == '+' || AText[pos] == '-')) negative = AText[pos++] == '-';
  double value = 0;
  const char* begin = AText.data() + pos;
  // from_chars takes no sign of its own before the digits but '-', so the sign is read above.
  const auto [end, error] = (pos < AText.size() && AText[pos] != '-' && AText[pos] != '+')
                                ? std::from_chars(begin, AText.data() + AText.size(), value)
                                : std::from_chars_result{begin, std::errc::invalid_argument};
  const bool read = error == std::errc() || error == std::errc::result_out_of_range;
  // The length is counted from the start of AText, so it includes blanks and the sign: " -2.5x"
  // gives 5.
  if (ALength) *ALength = read ? static_cast<size_t>(end - AText.data()) : 0;
  if (!read) return 0;
  // from_chars leaves value untouched on a range error, so the result is chosen from the text:
  // "1e400" gives infinity, "1e-400" gives 0.
  if (error == std::errc::result_out_of_range) value = OutOfRange(std::string_view(begin, end - begin));
  return negative ? -value : value;
}
