// The numbers of a chart: the value axis scale and the label texts.
#include "view/zaDiveDizu.View.ChartPainter.h"

#include "platform/Platform.DateTime.h"
#include "platform/Platform.Exceptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

std::u16string Widened(std::string_view AText) { return {AText.begin(), AText.end()}; }

std::string FixedText(double AValue, int ADecimals) {
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, AValue, std::chars_format::fixed, ADecimals);
  return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string();
}

// Up to ten significant digits, trailing zeros dropped.
std::string GeneralText(double AValue) {
  if (AValue == 0) return "0";
  const int magnitude = static_cast<int>(std::floor(std::log10(std::abs(AValue))));
  std::string text = FixedText(AValue, std::clamp(9 - magnitude, 0, 10));
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text == "-0" ? "0" : text;
}

std::string WithThousands(std::string AText) {
  const size_t start = AText.starts_with('-') ? 1 : 0;
  size_t point = AText.find('.');
  if (point == std::string::npos) point = AText.size();
  for (size_t i = point; i > start + 3; i -= 3) AText.insert(i - 3, 1, ',');
  return AText;
}

// The sign, the digits placeholders after the decimal point, percent and grouping of
// the format's first section.
struct TNumberFormat {
  bool General = true;
  int Decimals = 0;
  bool Percent = false;
  bool Thousands = false;
};

TNumberFormat ParseFormat(std::string_view AFormat) {
  AFormat = AFormat.substr(0, AFormat.find(';'));
  TNumberFormat result;
  if (AFormat.empty() || AFormat == "General" || AFormat.find_first_of("0#") == std::string_view::npos) return result;
  result.General = false;
  result.Percent = AFormat.find('%') != std::string_view::npos;
  result.Thousands = AFormat.find(",#") != std::string_view::npos || AFormat.find(",0") != std::string_view::npos;
  if (const size_t point = AFormat.find('.'); point != std::string_view::npos)
    while (point + 1 + result.Decimals < AFormat.size() &&
           (AFormat[point + 1 + result.Decimals] == '0' || AFormat[point + 1 + result.Decimals] == '#'))
      ++result.Decimals;
  return result;
}

// The date letters of a format's first section in the platform's letters: text in
// quotes and escaped characters stay text, locale and colour codes in brackets go; a
// format without day, month or year letters is no date and gives an empty text.
std::u16string DateLetters(std::string_view AFormat) {
  std::u16string result;
  bool date = false, quoted = false;
  for (size_t i = 0; i < AFormat.size(); ++i) {
    const char c = AFormat[i];
    if (c == '"') {
      quoted = !quoted;
      result += u'"';
    } else if (quoted) {
      result += static_cast<char16_t>(c);
    } else if (c == ';') {
      break;
    } else if (c == '[') {
      i = std::min(AFormat.find(']', i), AFormat.size());
    } else if (c == '\\' && i + 1 < AFormat.size()) {
      result += u"\"" + std::u16string(1, static_cast<char16_t>(AFormat[++i])) + u"\"";
    } else if (c == '0' || c == '#') {
      return {};
    } else {
      date |= std::string_view("dDmMyY").find(c) != std::string_view::npos;
      result += static_cast<char16_t>(c);
    }
  }
  return date && AFormat != "General" ? result : std::u16string();
}

}  // namespace

std::u16string FormatChartValue(double AValue, std::string_view AFormat) {
  if (const std::u16string letters = DateLetters(AFormat); !letters.empty()) try {
      return FormatDateTime(letters, AValue, TdxCultureInfo::Invariant());
    } catch (const EPlatformArgument&) {
      // A number no date stands for prints as a number.
    }
  const TNumberFormat format = ParseFormat(AFormat);
  if (format.General) return Widened(GeneralText(AValue));
  const double value = format.Percent ? AValue * 100 : AValue;
  std::string text = FixedText(value, format.Decimals);
  if (format.Thousands) text = WithThousands(text);
  return Widened(format.Percent ? text + "%" : text);
}

TdxChartAxisScale ChartValueAxisScale(double AMinimum, double AMaximum, int AMaxSteps, bool AExpand) {
  if (!std::isfinite(AMinimum) || !std::isfinite(AMaximum)) return {};
  AMaxSteps = std::max(AMaxSteps, 1);
  double low = std::min({AMinimum, AMaximum, 0.0});
  double high = std::max({AMinimum, AMaximum, 0.0});
  if (high == low) high = low + 1;
  const int smallest = static_cast<int>(std::floor(std::log10((high - low) / AMaxSteps)));
  for (int exponent = smallest; exponent < smallest + 3; ++exponent)
    for (const double factor : {1.0, 2.0, 5.0}) {
      const double step = factor * std::pow(10.0, exponent);
      double first = std::floor(low / step + 1e-9), last = std::ceil(high / step - 1e-9);
      // A value on the outermost step, or close to it, gets a step of room.
      const double room = (last - first) / 20;
      if (AExpand && high > 0 && last - high / step < room) ++last;
      if (AExpand && low < 0 && low / step - first < room) --first;
      if (last - first <= AMaxSteps) return {first * step, last * step, step};
    }
  return {low, high, high - low};
}
