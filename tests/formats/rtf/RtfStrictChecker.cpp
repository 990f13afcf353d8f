/*
 * Scans RTF once from left to right and returns a message for the first rule broken, or an empty
 * string. Byte, brace and fallback faults end the scan at once. Font and colour numbers are
 * gathered on the way and compared with the tables after the last byte, so a use may come before
 * its definition. ReadControlWord splits off a control word and tells the loop where to go on.
 */
#include "RtfStrictChecker.h"

#include <array>
#include <cctype>
#include <set>

namespace velmo::test {

namespace {

struct TControlWord {
  std::string Name;
  bool HasParam = false;
  long Param = 0;
  size_t End = 0;
};

TControlWord ReadControlWord(std::string_view ARtf, size_t AStart) {
  TControlWord word;
  size_t i = AStart + 1;
  while (i < ARtf.size() && std::isalpha(static_cast<unsigned char>(ARtf[i]))) word.Name += ARtf[i++];
  const size_t digits = i;
  if (i < ARtf.size() && ARtf[i] == '-') ++i;
  while (i < ARtf.size() && std::isdigit(static_cast<unsigned char>(ARtf[i]))) ++i;
  // A '-' without digits is no parameter, so i goes back to it and it stays text. "\li-720 x"
  // gives Name "li", Param -720 and End at the x.
  if (i > digits && std::isdigit(static_cast<unsigned char>(ARtf[i - 1]))) {
    word.HasParam = true;
    word.Param = std::stol(std::string(ARtf.substr(digits, i - digits)));
  } else {
    i = digits;
  }
  if (i < ARtf.size() && ARtf[i] == ' ') ++i;
  word.End = i;
  return word;
}

constexpr std::array<std::string_view, 9> ColorWords = {"cf",      "highlight", "chcbpat", "ulc",   "clcbpat",
                                                        "clcfpat", "brdrcf",    "cbpat",   "chcfpat"};

}  // namespace

std::string CheckStrictRtf(std::string_view ARtf) {
  int depth = 0;
  int fontTableDepth = -1;
  int colorTableDepth = -1;
  std::set<long> fonts;
  long colors = 0;
  std::set<long> usedFonts;
  long maxColor = -1;
  for (size_t i = 0; i < ARtf.size();) {
    const char c = ARtf[i];
    if (static_cast<unsigned char>(c) >= 0x80) return "a byte above 7-bit ASCII at " + std::to_string(i);
    if (c == '{') {
      ++depth;
      ++i;
      continue;
    }
    if (c == '}') {
      // The depth is compared before it drops, so a table ends with the group that opened it.
      if (depth == fontTableDepth) fontTableDepth = -1;
      if (depth == colorTableDepth) colorTableDepth = -1;
      if (--depth < 0) return "an unbalanced } at " + std::to_string(i);
      ++i;
      continue;
    }
    // "{\colortbl;\red255\green0\blue0;}" counts 2 entries, so 1 is the highest number accepted.
    if (c == ';' && colorTableDepth == depth) ++colors;
    if (c != '\\') {
      ++i;
      continue;
    }
    if (i + 1 < ARtf.size() && !std::isalpha(static_cast<unsigned char>(ARtf[i + 1]))) {
      // "\'e9" takes four characters and other control symbols two, which keeps "\{" and "\}" out
      // of the brace count.
      i += ARtf[i + 1] == '\'' ? 4 : 2;
      continue;
    }
    const TControlWord word = ReadControlWord(ARtf, i);
    i = word.End;
    if (word.Name == "fonttbl") fontTableDepth = depth;
    if (word.Name == "colortbl") colorTableDepth = depth;
    // Inside the font table "\f" defines a number; elsewhere it uses one.
    if (word.Name == "f" && word.HasParam) (fontTableDepth >= 0 ? fonts : usedFonts).insert(word.Param);
    for (std::string_view name : ColorWords)
      if (word.Name == name && word.HasParam && word.Param > maxColor) maxColor = word.Param;
    if (word.Name == "u" && word.HasParam) {
      if (i >= ARtf.size() || ARtf[i] == '{' || ARtf[i] == '}') return "no fallback after \\u at " + std::to_string(i);
      if (ARtf[i] == '\\') {
        if (i + 1 >= ARtf.size() || ARtf[i + 1] != '\'') return "no fallback byte after \\u at " + std::to_string(i);
        i += 4;
      } else {
        ++i;
      }
    }
  }
  if (depth != 0) return "unbalanced braces: " + std::to_string(depth) + " open at the end";
  for (long font : usedFonts)
    if (!fonts.contains(font)) return "font " + std::to_string(font) + " is not defined";
  if (maxColor >= colors) return "colour " + std::to_string(maxColor) + " is not defined";
  return {};
}

}  // namespace velmo::test
