/*
 * Turns HTML and CSS colour texts into ARGB values, writes them back, and lays one colour over
 * another. ParseColor chooses a route by the shape of the text: digits after a hash, six bare
 * digits, components after "rgb(", and last a name found by binary search in a sorted table. A
 * result of 0 means failure and lets the bare-digit and "rgb(" routes fall through to the name
 * lookup; both build opaque colours, so even black is not mistaken for a failure. Within the
 * routes zero is a valid channel, so a bad pair is -1 and a bad component an empty optional.
 */
#include "foundation/zaDiveDizu.Utils.Colors.h"

#include "foundation/zaDiveDizu.Utils.Number.h"
#include "platform/Platform.Unicode.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr TdxAlphaColor Opaque = 0xFF000000;

// Names must be in lower case and in order, since the lookup lowers its text and then searches by
// halves. Both spellings of the greys have entries of their own. The count in the type must be
// raised along with a new entry, or the list will not compile.
constexpr std::array<TdxMarkupLanguageColorParser::TNamedColor, 176> GNamedColors{{
    {u"activeborder", 0xFFB4B4B4}, {u"activecaption", 0xFF99B4D1}, {u"aliceblue", 0xFFF0F8FF},
    {u"antiquewhite", 0xFFFAEBD7}, {u"appworkspace", 0xFFABABAB}, {u"aqua", 0xFF00FFFF},
    {u"aquamarine", 0xFF7FFFD4}, {u"azure", 0xFFF0FFFF}, {u"background", 0xFF000000}, {u"beige", 0xFFF5F5DC},
    {u"bisque", 0xFFFFE4C4}, {u"black", 0xFF000000}, {u"blanchedalmond", 0xFFFFEBCD}, {u"blue", 0xFF0000FF},
    {u"blueviolet", 0xFF8A2BE2}, {u"brown", 0xFFA52A2A}, {u"burlywood", 0xFFDEB887},
    {u"buttonface", 0xFFF0F0F0}, {u"buttonhighlight", 0xFFFFFFFF}, {u"buttonshadow", 0xFFA0A0A0},
    {u"buttontext", 0xFF000000}, {u"cadetblue", 0xFF5F9EA0}, {u"captiontext", 0xFF000000},
    {u"chartreuse", 0xFF7FFF00}, {u"chocolate", 0xFFD2691E}, {u"coral", 0xFFFF7F50},
    {u"cornflowerblue", 0xFF6495ED}, {u"cornsilk", 0xFFFFF8DC}, {u"crimson", 0xFFDC143C},
    {u"cyan", 0xFF00FFFF}, {u"darkblue", 0xFF00008B}, {u"darkcyan", 0xFF008B8B},
    {u"darkgoldenrod", 0xFFB8860B}, {u"darkgray", 0xFFA9A9A9}, {u"darkgreen", 0xFF006400},
    {u"darkgrey", 0xFFA9A9A9}, {u"darkkhaki", 0xFFBDB76B}, {u"darkmagenta", 0xFF8B008B},
    {u"darkolivegreen", 0xFF556B2F}, {u"darkorange", 0xFFFF8C00}, {u"darkorchid", 0xFF9932CC},
    {u"darkred", 0xFF8B0000}, {u"darksalmon", 0xFFE9967A}, {u"darkseagreen", 0xFF8FBC8F},
    {u"darkslateblue", 0xFF483D8B}, {u"darkslategray", 0xFF2F4F4F}, {u"darkslategrey", 0xFF2F4F4F},
    {u"darkturquoise", 0xFF00CED1}, {u"darkviolet", 0xFF9400D3}, {u"deeppink", 0xFFFF1493},
    {u"deepskyblue", 0xFF00BFFF}, {u"dimgray", 0xFF696969}, {u"dimgrey", 0xFF696969},
    {u"dodgerblue", 0xFF1E90FF}, {u"firebrick", 0xFFB22222}, {u"floralwhite", 0xFFFFFAF0},
    {u"forestgreen", 0xFF228B22}, {u"fuchsia", 0xFFFF00FF}, {u"gainsboro", 0xFFDCDCDC},
    {u"ghostwhite", 0xFFF8F8FF}, {u"gold", 0xFFFFD700}, {u"goldenrod", 0xFFDAA520}, {u"gray", 0xFF808080},
    {u"graytext", 0xFF6D6D6D}, {u"green", 0xFF008000}, {u"greenyellow", 0xFFADFF2F}, {u"grey", 0xFF808080},
    {u"highlight", 0xFF0078D7}, {u"highlighttext", 0xFFFFFFFF}, {u"honeydew", 0xFFF0FFF0},
    {u"hotpink", 0xFFFF69B4}, {u"inactiveborder", 0xFFF4F7FC}, {u"inactivecaption", 0xFFBFCDDB},
    {u"inactivecaptiontext", 0xFF000000}, {u"indianred", 0xFFCD5C5C}, {u"indigo", 0xFF4B0082},
    {u"infobackground", 0xFFFFFFE1}, {u"infotext", 0xFF000000}, {u"ivory", 0xFFFFFFF0},
    {u"khaki", 0xFFF0E68C}, {u"lavender", 0xFFE6E6FA}, {u"lavenderblush", 0xFFFFF0F5},
    {u"lawngreen", 0xFF7CFC00}, {u"lemonchiffon", 0xFFFFFACD}, {u"lightblue", 0xFFADD8E6},
    {u"lightcoral", 0xFFF08080}, {u"lightcyan", 0xFFE0FFFF}, {u"lightgoldenrodyellow", 0xFFFAFAD2},
    {u"lightgray", 0xFFD3D3D3}, {u"lightgreen", 0xFF90EE90}, {u"lightgrey", 0xFFD3D3D3},
    {u"lightpink", 0xFFFFB6C1}, {u"lightsalmon", 0xFFFFA07A}, {u"lightseagreen", 0xFF20B2AA},
    {u"lightskyblue", 0xFF87CEFA}, {u"lightslategray", 0xFF778899}, {u"lightslategrey", 0xFF778899},
    {u"lightsteelblue", 0xFFB0C4DE}, {u"lightyellow", 0xFFFFFFE0}, {u"lime", 0xFF00FF00},
    {u"limegreen", 0xFF32CD32}, {u"linen", 0xFFFAF0E6}, {u"magenta", 0xFFFF00FF}, {u"maroon", 0xFF800000},
    {u"mediumaquamarine", 0xFF66CDAA}, {u"mediumblue", 0xFF0000CD}, {u"mediumorchid", 0xFFBA55D3},
    {u"mediumpurple", 0xFF9370DB}, {u"mediumseagreen", 0xFF3CB371}, {u"mediumslateblue", 0xFF7B68EE},
    {u"mediumspringgreen", 0xFF00FA9A}, {u"mediumturquoise", 0xFF48D1CC}, {u"mediumvioletred", 0xFFC71585},
    {u"menu", 0xFFF0F0F0}, {u"menutext", 0xFF000000}, {u"midnightblue", 0xFF191970},
    {u"mintcream", 0xFFF5FFFA}, {u"mistyrose", 0xFFFFE4E1}, {u"moccasin", 0xFFFFE4B5},
    {u"navajowhite", 0xFFFFDEAD}, {u"navy", 0xFF000080}, {u"oldlace", 0xFFFDF5E6}, {u"olive", 0xFF808000},
    {u"olivedrab", 0xFF6B8E23}, {u"orange", 0xFFFFA500}, {u"orangered", 0xFFFF4500}, {u"orchid", 0xFFDA70D6},
    {u"palegoldenrod", 0xFFEEE8AA}, {u"palegreen", 0xFF98FB98}, {u"paleturquoise", 0xFFAFEEEE},
    {u"palevioletred", 0xFFDB7093}, {u"papayawhip", 0xFFFFEFD5}, {u"peachpuff", 0xFFFFDAB9},
    {u"peru", 0xFFCD853F}, {u"pink", 0xFFFFC0CB}, {u"plum", 0xFFDDA0DD}, {u"powderblue", 0xFFB0E0E6},
    {u"purple", 0xFF800080}, {u"rebeccapurple", 0xFF663399}, {u"red", 0xFFFF0000}, {u"rosybrown", 0xFFBC8F8F},
    {u"royalblue", 0xFF4169E1}, {u"saddlebrown", 0xFF8B4513}, {u"salmon", 0xFFFA8072},
    {u"sandybrown", 0xFFF4A460}, {u"scrollbar", 0xFFC8C8C8}, {u"seagreen", 0xFF2E8B57},
    {u"seashell", 0xFFFFF5EE}, {u"sienna", 0xFFA0522D}, {u"silver", 0xFFC0C0C0}, {u"skyblue", 0xFF87CEEB},
    {u"slateblue", 0xFF6A5ACD}, {u"slategray", 0xFF708090}, {u"slategrey", 0xFF708090}, {u"snow", 0xFFFFFAFA},
    {u"springgreen", 0xFF00FF7F}, {u"steelblue", 0xFF4682B4}, {u"tan", 0xFFD2B48C}, {u"teal", 0xFF008080},
    {u"thistle", 0xFFD8BFD8}, {u"threeddarkshadow", 0xFF696969}, {u"threedface", 0xFFF0F0F0},
    {u"threedhighlight", 0xFFFFFFFF}, {u"threedlightshadow", 0xFFE3E3E3}, {u"threedshadow", 0xFFA0A0A0},
    {u"tomato", 0xFFFF6347}, {u"turquoise", 0xFF40E0D0}, {u"violet", 0xFFEE82EE}, {u"wheat", 0xFFF5DEB3},
    {u"white", 0xFFFFFFFF}, {u"whitesmoke", 0xFFF5F5F5}, {u"window", 0xFFFFFFFF},
    {u"windowframe", 0xFF646464}, {u"windowtext", 0xFF000000}, {u"yellow", 0xFFFFFF00},
    {u"yellowgreen", 0xFF9ACD32},
}};

// An entry out of order could be missed by the lookup without any sign, so the build stops here
// instead. A list shorter than its declared count fails too: the missing entries have empty names,
// which sort before "yellowgreen".
static_assert(std::ranges::is_sorted(GNamedColors, {}, &TdxMarkupLanguageColorParser::TNamedColor::Name));

// The Unicode white-space characters.
bool IsWhiteSpace(char16_t AChar) {
  if (AChar == u' ' || (AChar >= u'\t' && AChar <= u'\r')) return true;
  // Lets letters, digits and the rest of ASCII leave early, before the longer list of comparisons.
  if (AChar < 0x85) return false;
  return AChar == 0x85 || AChar == 0xA0 || AChar == 0x1680 || (AChar >= 0x2000 && AChar <= 0x200A) ||
         AChar == 0x2028 || AChar == 0x2029 || AChar == 0x202F || AChar == 0x205F || AChar == 0x3000;
}

// F0A becomes FF00AA.
std::u16string DoubleDigits(std::u16string_view ADigits) {
  std::u16string result;
  for (char16_t c : ADigits) result.append(2, c);
  return result;
}

TdxAlphaColor MakeColor(int32_t AAlpha, int32_t ARed, int32_t AGreen, int32_t ABlue) {
  // Each channel is cut to a byte so that stray bits cannot spill into its neighbour, and widened
  // before the shift because 0xFF moved up by 24 does not fit a signed int. Channels 0xFF, 1, 2, 3
  // give 0xFF010203.
  return static_cast<TdxAlphaColor>(static_cast<uint8_t>(AAlpha)) << 24 |
         static_cast<TdxAlphaColor>(static_cast<uint8_t>(ARed)) << 16 |
         static_cast<TdxAlphaColor>(static_cast<uint8_t>(AGreen)) << 8 | static_cast<uint8_t>(ABlue);
}

// A component beyond the byte range, an integer of any length, stands at the nearer end of
// it, as in style sheets; none for a text that is no integer.
std::optional<int32_t> RgbComponent(const std::u16string& AText) {
  int32_t value = 0;
  // Covers integers that fit 32 bits: 300 becomes 255 and -5 becomes 0.
  if (TdxNumber::TryParse(AText, value)) return std::clamp(value, 0, 255);
  // The parse also fails for an integer that is too long, so the text is scanned to tell that from
  // a text that is no number. "99999999999" then gives 255 and "-99999999999" gives 0.
  const size_t sign = AText.starts_with(u'-') || AText.starts_with(u'+') ? 1 : 0;
  // The size test rejects an empty text and a lone sign, which all_of would accept as having no
  // wrong character.
  const bool digits = AText.size() > sign && std::all_of(AText.begin() + static_cast<std::ptrdiff_t>(sign), AText.end(),
                                                         [](char16_t AChar) { return AChar >= u'0' && AChar <= u'9'; });
  if (!digits) return std::nullopt;
  return AText.starts_with(u'-') ? 0 : 255;
}

TdxAlphaColor ParseHashColor(std::u16string_view AValue) {
  const std::u16string_view digits = AValue.substr(1);
  // The number of digits decides the form. With 4 or 8 digits the alpha comes first: "#8F00" is
  // doubled to "88FF0000" and gives 0x88FF0000.
  switch (digits.size()) {
    case 3: return TdxMarkupLanguageColorParser::GetColorByRgb(DoubleDigits(digits));
    case 4: return TdxMarkupLanguageColorParser::GetColorByArgb(DoubleDigits(digits));
    case 6: return TdxMarkupLanguageColorParser::GetColorByRgb(digits);
    case 8: return TdxMarkupLanguageColorParser::GetColorByArgb(digits);
    // Passes the text on with its hash; no name in the table begins with one, so the result is 0.
    default: return TdxMarkupLanguageColorParser::GetColorByName(AValue);
  }
}

}  // namespace

std::span<const TdxMarkupLanguageColorParser::TNamedColor> TdxMarkupLanguageColorParser::NamedColors() {
  // The span points at a constant table with static lifetime, so callers may keep it.
  return GNamedColors;
}

TdxAlphaColor TdxMarkupLanguageColorParser::ParseColor(std::u16string_view AValue) {
  if (AValue.empty()) return 0;
  if (AValue.front() == u'#') return ParseHashColor(AValue);
  // A name of six letters gets here too: "orange" fails on its first pair, gives 0 and goes on to
  // the name lookup, while "000000" gives 0xFF000000 and is returned.
  if (AValue.size() == 6)
    if (TdxAlphaColor color = GetColorByRgb(AValue)) return color;
  // Only the first four characters are lowered for the test, so "RGB(" is accepted as well; a
  // shorter text simply does not match.
  if (AsciiLowerCase(AValue.substr(0, 4)) == u"rgb(")
    if (TdxAlphaColor color = ParseRGB(AValue.substr(4))) return color;
  return GetColorByName(AValue);
}

TdxAlphaColor TdxMarkupLanguageColorParser::GetColorByName(std::u16string_view AValue) {
  const std::u16string name = AsciiLowerCase(AValue);
  // Finds the first name not less than the one sought, which need not be equal: "grape" lands on
  // "gray". Hence the comparison below, which also needs the end check first.
  const auto found = std::ranges::lower_bound(GNamedColors, std::u16string_view(name), {}, &TNamedColor::Name);
  return found != GNamedColors.end() && found->Name == name ? found->Color | Opaque : 0;
}

int32_t TdxMarkupLanguageColorParser::GetColor(std::u16string_view AValue, int32_t AStartIndex) {
  // Must come before substr, which throws when the start lies beyond the text. A pair cut off by
  // the end of the text is merely shortened.
  if (AStartIndex < 0 || static_cast<size_t>(AStartIndex) >= AValue.size()) return -1;
  const std::u16string_view pair = AValue.substr(AStartIndex, 2);
  int32_t value = 0;
  const TdxNumberStyles styles{TdxNumberStyle::AllowLeadingWhite, TdxNumberStyle::AllowTrailingWhite,
                               TdxNumberStyle::AllowHexSpecifier};
  if (!TdxNumber::TryParse(pair, styles, value)) return -1;
  // Zero counts only when written in full as "00"; "0" or " 0" gives -1.
  return value == 0 && pair != u"00" ? -1 : value;
}

TdxAlphaColor TdxMarkupLanguageColorParser::GetColorByRgb(std::u16string_view AValue) {
  const int32_t red = GetColor(AValue, 0), green = GetColor(AValue, 2), blue = GetColor(AValue, 4);
  // Tested for less than zero, as 0 is a proper channel: "FF8000" reads as 255, 128, 0 and gives
  // 0xFFFF8000. The length is not checked here, and characters after the sixth are ignored.
  if (red < 0 || green < 0 || blue < 0) return 0;
  return MakeColor(0xFF, red, green, blue);
}

TdxAlphaColor TdxMarkupLanguageColorParser::GetColorByArgb(std::u16string_view AValue) {
  const int32_t alpha = GetColor(AValue, 0), red = GetColor(AValue, 2), green = GetColor(AValue, 4),
                blue = GetColor(AValue, 6);
  // The alpha is taken as written, so eight zeros give 0, the same value as a bad text.
  if (alpha < 0 || red < 0 || green < 0 || blue < 0) return 0;
  return MakeColor(alpha, red, green, blue);
}

TdxAlphaColor TdxMarkupLanguageColorParser::ParseRGB(std::u16string_view AValue) {
  std::vector<int32_t> components;
  std::u16string number;
  for (char16_t c : AValue) {
    // A component is taken only at its delimiter: "255, 0, 128)" yields 255, 0 and 128, hence
    // 0xFFFF0080, while "1,2,3" without the bracket yields two and so 0.
    if (c == u',' || c == u')') {
      if (const std::optional<int32_t> component = RgbComponent(number)) components.push_back(*component);
      // Cleared even when nothing was added, so that a rejected text does not run into the next
      // component.
      number.clear();
    } else if (!IsWhiteSpace(c)) {
      number += c;
    }
  }
  if (components.size() != 3) return 0;
  return MakeColor(0xFF, components[0], components[1], components[2]);
}

TdxAlphaColor TdxAlphaColors::Blend(TdxAlphaColor AColor, TdxAlphaColor ABackground) {
  const uint32_t alpha = Alpha(AColor);
  const auto channel = [alpha](uint32_t AFore, uint32_t ABack) {
    // The weights add up to 255, so a result stays within a byte and cannot reach the next
    // channel. Adding 127 rounds to the nearest: black with alpha 128 over 200 is 25400 / 255,
    // which gives 100 where plain division would give 99. Alpha 255 returns the colour's channel
    // and alpha 0 the background's.
    return (AFore * alpha + ABack * (255 - alpha) + 127) / 255;
  };
  // Black supplies the opaque alpha byte. The background's own alpha is not read.
  return Black | channel(Red(AColor), Red(ABackground)) << 16 | channel(Green(AColor), Green(ABackground)) << 8 |
         channel(Blue(AColor), Blue(ABackground));
}

std::u16string TdxAlphaColors::ToHtml(TdxAlphaColor AColor) {
  constexpr std::u16string_view digits = u"0123456789ABCDEF";
  std::u16string result = u"#";
  // Six hexadecimal digits from the highest down; starting at bit 20 leaves the alpha out, so
  // 0x80FF8000 becomes "#FF8000".
  for (int shift = 20; shift >= 0; shift -= 4) result += digits[(AColor >> shift) & 0xF];
  return result;
}
