/*
 * Turns text, addresses, colours and font sizes into strings that can stand in HTML, and turns
 * character references back into text. Encoding to a string first looks for a character that needs
 * replacing and copies the input when there is none; otherwise it runs the shared scan in
 * EncodeInto, which the writer overloads feed straight into a TdxTextWriter. Decoding resolves
 * numeric references by arithmetic and named ones through an index built from one constant entity
 * table. Addresses have two separate paths: UrlPathEncode leaves existing escapes alone, while
 * WriteUrlEncodedString escapes a percent sign as well. Nothing here keeps state between calls
 * apart from that constant table and its index.
 */
#include "formats/html/zaDiveDizu.Export.Html.h"

#include "platform/Platform.Unicode.h"
#include "platform/Platform.MachineNumbers.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <unordered_map>

namespace {

using TEntity = TdxHtmlEntities::TEntity;

// The Latin-1 references name U+00A0 to U+00FF in order.
constexpr std::array<std::u16string_view, 96> Latin1Names{
    u"nbsp",   u"iexcl",  u"cent",   u"pound",  u"curren", u"yen",    u"brvbar", u"sect",   u"uml",    u"copy",
    u"ordf",   u"laquo",  u"not",    u"shy",    u"reg",    u"macr",   u"deg",    u"plusmn", u"sup2",   u"sup3",
    u"acute",  u"micro",  u"para",   u"middot", u"cedil",  u"sup1",   u"ordm",   u"raquo",  u"frac14", u"frac12",
    u"frac34", u"iquest", u"Agrave", u"Aacute", u"Acirc",  u"Atilde", u"Auml",   u"Aring",  u"AElig",  u"Ccedil",
    u"Egrave", u"Eacute", u"Ecirc",  u"Euml",   u"Igrave", u"Iacute", u"Icirc",  u"Iuml",   u"ETH",    u"Ntilde",
    u"Ograve", u"Oacute", u"Ocirc",  u"Otilde", u"Ouml",   u"times",  u"Oslash", u"Ugrave", u"Uacute", u"Ucirc",
    u"Uuml",   u"Yacute", u"THORN",  u"szlig",  u"agrave", u"aacute", u"acirc",  u"atilde", u"auml",   u"aring",
    u"aelig",  u"ccedil", u"egrave", u"eacute", u"ecirc",  u"euml",   u"igrave", u"iacute", u"icirc",  u"iuml",
    u"eth",    u"ntilde", u"ograve", u"oacute", u"ocirc",  u"otilde", u"ouml",   u"divide", u"oslash", u"ugrave",
    u"uacute", u"ucirc",  u"uuml",   u"yacute", u"thorn",  u"yuml"};

// The special and symbol references (the symbol set without its last twelve).
constexpr std::array<TEntity, 144> OtherEntities{{
    {34, u"quot"},      {38, u"amp"},       {60, u"lt"},        {62, u"gt"},        {338, u"OElig"},
    {339, u"oelig"},    {352, u"Scaron"},   {353, u"scaron"},   {376, u"Yuml"},     {710, u"circ"},
    {732, u"tilde"},    {8194, u"ensp"},    {8195, u"emsp"},    {8201, u"thinsp"},  {8204, u"zwnj"},
    {8205, u"zwj"},     {8206, u"lrm"},     {8207, u"rlm"},     {8211, u"ndash"},   {8212, u"mdash"},
    {8216, u"lsquo"},   {8217, u"rsquo"},   {8218, u"sbquo"},   {8220, u"ldquo"},   {8221, u"rdquo"},
    {8222, u"bdquo"},   {8224, u"dagger"},  {8225, u"Dagger"},  {8240, u"permil"},  {8249, u"lsaquo"},
    {8250, u"rsaquo"},  {8364, u"euro"},    {402, u"fnof"},     {913, u"Alpha"},    {914, u"Beta"},
    {915, u"Gamma"},    {916, u"Delta"},    {917, u"Epsilon"},  {918, u"Zeta"},     {919, u"Eta"},
    {920, u"Theta"},    {921, u"Iota"},     {922, u"Kappa"},    {923, u"Lambda"},   {924, u"Mu"},
    {925, u"Nu"},       {926, u"Xi"},       {927, u"Omicron"},  {928, u"Pi"},       {929, u"Rho"},
    {931, u"Sigma"},    {932, u"Tau"},      {933, u"Upsilon"},  {934, u"Phi"},      {935, u"Chi"},
    {936, u"Psi"},      {937, u"Omega"},    {945, u"alpha"},    {946, u"beta"},     {947, u"gamma"},
    {948, u"delta"},    {949, u"epsilon"},  {950, u"zeta"},     {951, u"eta"},      {952, u"theta"},
    {953, u"iota"},     {954, u"kappa"},    {955, u"lambda"},   {956, u"mu"},       {957, u"nu"},
    {958, u"xi"},       {959, u"omicron"},  {960, u"pi"},       {961, u"rho"},      {962, u"sigmaf"},
    {963, u"sigma"},    {964, u"tau"},      {965, u"upsilon"},  {966, u"phi"},      {967, u"chi"},
    {968, u"psi"},      {969, u"omega"},    {977, u"thetasym"}, {978, u"upsih"},    {982, u"piv"},
    {8226, u"bull"},    {8230, u"hellip"},  {8242, u"prime"},   {8243, u"Prime"},   {8254, u"oline"},
    {8260, u"frasl"},   {8472, u"weierp"},  {8465, u"image"},   {8476, u"real"},    {8482, u"trade"},
    {8501, u"alefsym"}, {8592, u"larr"},    {8593, u"uarr"},    {8594, u"rarr"},    {8595, u"darr"},
    {8596, u"harr"},    {8629, u"crarr"},   {8656, u"lArr"},    {8657, u"uArr"},    {8658, u"rArr"},
    {8659, u"dArr"},    {8660, u"hArr"},    {8704, u"forall"},  {8706, u"part"},    {8707, u"exist"},
    {8709, u"empty"},   {8711, u"nabla"},   {8712, u"isin"},    {8713, u"notin"},   {8715, u"ni"},
    {8719, u"prod"},    {8721, u"sum"},     {8722, u"minus"},   {8727, u"lowast"},  {8730, u"radic"},
    {8733, u"prop"},    {8734, u"infin"},   {8736, u"ang"},     {8743, u"and"},     {8744, u"or"},
    {8745, u"cap"},     {8746, u"cup"},     {8747, u"int"},     {8756, u"there4"},  {8764, u"sim"},
    {8773, u"cong"},    {8776, u"asymp"},   {8800, u"ne"},      {8801, u"equiv"},   {8804, u"le"},
    {8805, u"ge"},      {8834, u"sub"},     {8835, u"sup"},     {8836, u"nsub"},    {8838, u"sube"},
    {8839, u"supe"},    {8853, u"oplus"},   {8855, u"otimes"},  {8869, u"perp"},
}};

// Joins the two lists into one table, the Latin-1 names first. A name's position gives its
// character: i = 9 yields 0xA0 + 9 = 0xA9, "copy". Inserting or dropping a Latin-1 name therefore
// shifts the ones after it.
constexpr std::array<TEntity, TdxHtmlEntities::Count> MakeEntityTable() {
  std::array<TEntity, TdxHtmlEntities::Count> result{};
  size_t index = 0;
  for (size_t i = 0; i < Latin1Names.size(); ++i) result[index++] = {static_cast<char16_t>(0xA0 + i), Latin1Names[i]};
  for (const TEntity& entity : OtherEntities) result[index++] = entity;
  return result;
}
// Evaluated at compile time, so a list that outgrows Count fails to compile instead of writing
// past the array.
constexpr std::array<TEntity, TdxHtmlEntities::Count> EntityTable = MakeEntityTable();

// The apostrophe is not in this set, so the result fits only attribute values enclosed in double
// quotes, which is how TdxHtmlTextWriter writes them.
bool IsAttributeEncodingChar(char16_t ACharacter) {
  return ACharacter == u'"' || ACharacter == u'&' || ACharacter == u'<';
}

// Characters above 0xFF are not special and pass through as they are, so the output encoding has
// to be able to carry them.
bool IsHtmlEncodingChar(char16_t ACharacter) {
  return IsAttributeEncodingChar(ACharacter) || ACharacter == u'>' || (ACharacter >= 0xA0 && ACharacter <= 0xFF);
}

// An empty result means "no named form" and makes EncodeInto fall back to a decimal reference. The
// '>' case is reached only through IsHtmlEncodingChar, because attribute encoding does not treat
// that character as special.
std::u16string_view AttributeReplacement(char16_t ACharacter) {
  switch (ACharacter) {
    case u'"': return u"&quot;";
    case u'&': return u"&amp;";
    case u'<': return u"&lt;";
    case u'>': return u"&gt;";
    default: return {};
  }
}

// One scan for every encoding: stretches without special characters are copied
// whole, each special character is replaced.
template <class TIsSpecial, class TSink>
void EncodeInto(std::u16string_view AText, TIsSpecial AIsSpecial, TSink&& ASink) {
  // start marks the first character not yet handed to the sink. For "a<b" the sink receives "a",
  // "&lt;" and "b", in that order.
  size_t start = 0;
  for (size_t i = 0; i < AText.size(); ++i) {
    if (!AIsSpecial(AText[i])) continue;
    if (i > start) ASink(AText.substr(start, i - start));
    const std::u16string_view replacement = AttributeReplacement(AText[i]);
    // Of the characters the two predicates select, only 0xA0 to 0xFF get here without a named
    // form: U+00E9 becomes "&#233;". The temporary string lives until the sink returns, so a sink
    // must not keep the view.
    if (!replacement.empty())
      ASink(replacement);
    else
      ASink(u"&#" + IntToStr(AText[i]) + u";");
    start = i + 1;
  }
  // Hands over the tail after the last special character; nothing is sent when the text is empty
  // or ends with a special one.
  if (start < AText.size()) ASink(AText.substr(start));
}

template <class TIsSpecial>
std::u16string EncodeToString(std::u16string_view AText, TIsSpecial AIsSpecial) {
  std::u16string result;
  // The few extra characters are only a first guess at the growth; the string still grows when
  // more is needed.
  result.reserve(AText.size() + 5);
  EncodeInto(AText, AIsSpecial, [&result](std::u16string_view APiece) { result += APiece; });
  return result;
}

// The code point of a numeric reference body ("#65", "#x41"); nothing when it
// is not one or names no Unicode scalar value.
std::optional<char32_t> ParseNumericReference(std::u16string_view ABody) {
  // The caller guarantees that the body starts with '#' and has at least one more character, so
  // substr(1) is in range. "#x" alone leaves no digits and is rejected below.
  const bool hex = ABody.size() > 1 && (ABody[1] == u'x' || ABody[1] == u'X');
  const std::u16string_view digits = ABody.substr(hex ? 2 : 1);
  if (digits.empty()) return std::nullopt;
  uint32_t value = 0;
  for (const char16_t c : digits) {
    int digit = -1;
    if (c >= u'0' && c <= u'9') digit = c - u'0';
    else if (hex && c >= u'a' && c <= u'f') digit = c - u'a' + 10;
    else if (hex && c >= u'A' && c <= u'F') digit = c - u'A' + 10;
    if (digit < 0) return std::nullopt;
    value = value * (hex ? 16 : 10) + static_cast<uint32_t>(digit);
    // Checking after each digit also prevents overflow: value is at most 0x10FFFF before the next
    // step, and sixteen times that plus 15 still fits in 32 bits.
    if (value > 0x10FFFF) return std::nullopt;
  }
  // Surrogates are halves of a UTF-16 pair and not characters in their own right. Zero is
  // accepted, so "&#0;" decodes to U+0000.
  if (value >= 0xD800 && value <= 0xDFFF) return std::nullopt;
  return static_cast<char32_t>(value);
}

// Expects a value already checked by ParseNumericReference. Above 0xFFFF it writes a surrogate
// pair: 0x1F600 less 0x10000 is 0xF600, whose upper ten bits 0x3D give 0xD83D and lower ten bits
// 0x200 give 0xDE00.
void AppendCodePoint(std::u16string& AText, char32_t ACodePoint) {
  if (ACodePoint < 0x10000) {
    AText += static_cast<char16_t>(ACodePoint);
    return;
  }
  ACodePoint -= 0x10000;
  AText += static_cast<char16_t>(0xD800 + (ACodePoint >> 10));
  AText += static_cast<char16_t>(0xDC00 + (ACodePoint & 0x3FF));
}

// Writes each half of the byte separately, so a small value keeps its leading zero: 0x0A gives the
// digits for 0 and 10, not a single digit.
void PercentEncodeByte(std::u16string& AText, uint8_t AByte) {
  AText += u'%';
  AText += TdxHttpUtility::IntToHex(AByte >> 4);
  AText += TdxHttpUtility::IntToHex(AByte & 0xF);
}

// The number in the shortest form with at most one decimal, "." as separator.
std::u16string FormatOneDecimal(double AValue) {
  // Rounds to tenths before formatting, halves away from zero: 10.25 becomes 102.5, then 103, then
  // 10.3.
  std::string text = MachineFixed(std::round(AValue * 10) / 10, 1);
  if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
  // A small negative value such as -0.04 rounds to negative zero and would otherwise keep its sign
  // after ".0" is cut off.
  if (text == "-0") text = "0";
  return Utf8ToUtf16(text);
}

}  // namespace

// --- TdxHtmlEntities ---------------------------------------------------------

const TdxHtmlEntities::TEntity* TdxHtmlEntities::Table() { return EntityTable.data(); }

// Names are case-sensitive, as "dagger" and "Dagger" are different characters. An unknown name
// gives U+0000, which HtmlDecode takes to mean "not found"; no entity in the lists has that value.
char16_t TdxHtmlEntities::Lookup(std::u16string_view AName) {
  // A function-local static is built once, under the compiler's lock.
  static const std::unordered_map<std::u16string_view, char16_t> index = [] {
    std::unordered_map<std::u16string_view, char16_t> result;
    // The keys are views of string literals, so they stay valid for the life of the program
    // without being copied.
    for (const TEntity& entity : EntityTable) result.emplace(entity.Name, entity.Character);
    return result;
  }();
  const auto found = index.find(AName);
  return found == index.end() ? u'\0' : found->second;
}

// --- TdxHttpUtility ----------------------------------------------------------

std::u16string TdxHttpUtility::HtmlAttributeEncode(std::u16string_view AValue) {
  if (IndexOfHtmlAttributeEncodingChars(AValue, 0) < 0) return std::u16string(AValue);
  return EncodeToString(AValue, IsAttributeEncodingChar);
}

// Pieces go to the writer as the scan finds them, with no intermediate string for the whole
// result.
void TdxHttpUtility::HtmlAttributeEncode(std::u16string_view AValue, TdxTextWriter& AWriter) {
  EncodeInto(AValue, IsAttributeEncodingChar, [&AWriter](std::u16string_view APiece) { AWriter.Write(APiece); });
}

// Besides the markup characters this replaces 0xA0 to 0xFF by number, so a no-break space comes
// out as "&#160;" and not as "&nbsp;".
std::u16string TdxHttpUtility::HtmlEncode(std::u16string_view AText) {
  if (IndexOfHtmlEncodingChars(AText, 0) < 0) return std::u16string(AText);
  return EncodeToString(AText, IsHtmlEncodingChar);
}

void TdxHttpUtility::HtmlEncode(std::u16string_view AText, TdxTextWriter& AWriter) {
  EncodeInto(AText, IsHtmlEncodingChar, [&AWriter](std::u16string_view APiece) { AWriter.Write(APiece); });
}

// Decodes one level only: the '&' produced by "&amp;" is never read again, so "&amp;lt;" becomes
// "&lt;" and not "<".
std::u16string TdxHttpUtility::HtmlDecode(std::u16string_view AText) {
  if (AText.find(u'&') == std::u16string_view::npos) return std::u16string(AText);
  std::u16string result;
  result.reserve(AText.size());
  for (size_t i = 0; i < AText.size(); ++i) {
    const char16_t c = AText[i];
    if (c != u'&') {
      result += c;
      continue;
    }
    // Stops at a second '&' as well, because a reference cannot contain one. In "a & b &lt;" the
    // first '&' is thus kept as text and the later reference is still decoded.
    const size_t end = AText.find_first_of(u";&", i + 1);
    if (end == std::u16string_view::npos || AText[end] == u'&') {
      result += c;
      continue;
    }
    const std::u16string_view body = AText.substr(i + 1, end - i - 1);
    if (body.size() > 1 && body[0] == u'#') {
      if (const std::optional<char32_t> codePoint = ParseNumericReference(body)) {
        AppendCodePoint(result, *codePoint);
        i = end;
      } else {
        // Only the '&' is written here and i stays where it is, so the loop copies the rest of the
        // rejected reference as ordinary text.
        result += c;
      }
      continue;
    }
    if (const char16_t named = TdxHtmlEntities::Lookup(body)) {
      result += named;
    } else {
      // An unknown name goes out exactly as it came in, including the semicolon, because i jumps
      // past it below.
      result += c;
      result += body;
      result += u';';
    }
    // Leaves i on the semicolon; the loop's increment then moves to the character after it.
    i = end;
  }
  return result;
}

void TdxHttpUtility::HtmlDecode(std::u16string_view AText, TdxTextWriter& AWriter) { AWriter.Write(HtmlDecode(AText)); }

std::u16string TdxHttpUtility::UrlPathEncode(std::u16string_view AUrl) {
  const size_t query = AUrl.find(u'?');
  // The recursive call gets a part without '?', so it goes one level deep. The query is appended
  // untouched: "a b?c d" becomes "a%20b?c d".
  if (query != std::u16string_view::npos) return UrlPathEncode(AUrl.substr(0, query)) + std::u16string(AUrl.substr(query));
  // Percent signs are not escaped by either step, so an address that already contains "%20" keeps
  // it.
  return UrlEncodeSpaces(UrlEncodeNonAscii(AUrl));
}

std::u16string TdxHttpUtility::UrlEncodeNonAscii(std::u16string_view AText, const TdxEncoding& AEncoding) {
  const std::string bytes = AEncoding.GetBytes(AText);
  std::u16string result;
  result.reserve(bytes.size());
  // Works on the encoded bytes, not on characters, so one character can give several escapes:
  // U+00E9 in UTF-8 is two bytes and gives two.
  for (const char byte : bytes) {
    const auto value = static_cast<uint8_t>(byte);
    if (IsNonAsciiByte(value))
      PercentEncodeByte(result, value);
    else
      result += static_cast<char16_t>(value);
  }
  return result;
}

std::u16string TdxHttpUtility::UrlEncodeSpaces(std::u16string_view AText) {
  std::u16string result;
  result.reserve(AText.size());
  for (const char16_t c : AText) {
    if (c == u' ')
      result += u"%20";
    else
      result += c;
  }
  return result;
}

void TdxHttpUtility::WriteUrlEncodedString(std::u16string_view AText, bool AArgument, TdxTextWriter& AWriter) {
  std::u16string result;
  for (size_t i = 0; i < AText.size(); ++i) {
    const char16_t c = AText[i];
    // AArgument separates a query argument from a path. In a path '#', ',', '/' and ':' keep their
    // meaning and stay; in an argument they are escaped. A space becomes '+' in an argument and
    // "%20" in a path, and a literal '+' is always escaped, so the two cannot be confused.
    if (IsSafe(c) || (!AArgument && (c == u'#' || c == u',' || c == u'/' || c == u':'))) {
      result += c;
    } else if (c == u' ' && AArgument) {
      result += u'+';
    } else if (c > 127) {
      // A surrogate pair is one character of UTF-8.
      const size_t length = (c >= 0xD800 && c <= 0xDBFF && i + 1 < AText.size() && AText[i + 1] >= 0xDC00 &&
                             AText[i + 1] <= 0xDFFF) ? 2 : 1;
      for (const char byte : Utf16ToUtf8(AText.substr(i, length))) PercentEncodeByte(result, static_cast<uint8_t>(byte));
      // Skips the low half of a pair that has just been written; for a single unit this adds
      // nothing.
      i += length - 1;
    } else {
      PercentEncodeByte(result, static_cast<uint8_t>(c));
    }
  }
  AWriter.Write(result);
}

bool TdxHttpUtility::IsSafe(char16_t ACharacter) {
  if ((ACharacter >= u'a' && ACharacter <= u'z') || (ACharacter >= u'A' && ACharacter <= u'Z') ||
      (ACharacter >= u'0' && ACharacter <= u'9'))
    return true;
  return std::u16string_view(u"!'()*-._").find(ACharacter) != std::u16string_view::npos;
}

// Needs at least one character after the two separators, so a bare pair of them does not count.
bool TdxHttpUtility::IsUncSharePath(std::u16string_view APath) {
  return APath.size() > 2 && IsDirectorySeparatorChar(APath[0]) && IsDirectorySeparatorChar(APath[1]);
}

// A negative start counts as 0, and a start beyond the end finds nothing. The result is -1 when no
// character needs encoding, which callers test with "< 0".
int32_t TdxHttpUtility::IndexOfHtmlAttributeEncodingChars(std::u16string_view AText, int32_t AStart) {
  for (size_t i = static_cast<size_t>(std::max(AStart, 0)); i < AText.size(); ++i)
    if (IsAttributeEncodingChar(AText[i])) return static_cast<int32_t>(i);
  return -1;
}

int32_t TdxHttpUtility::IndexOfHtmlEncodingChars(std::u16string_view AText, int32_t AStart) {
  for (size_t i = static_cast<size_t>(std::max(AStart, 0)); i < AText.size(); ++i)
    if (IsHtmlEncodingChar(AText[i])) return static_cast<int32_t>(i);
  return -1;
}

// --- TdxHtmlConvert ----------------------------------------------------------

std::u16string TdxHtmlConvert::ToHtml(TdxAlphaColor AColor) {
  // Only a colour equal to Transparent gets the CSS keyword. Any other is blended over white
  // first, and white also stands in when the blend comes out transparent or empty.
  if (AColor == TdxAlphaColors::Transparent) return u"transparent";
  TdxAlphaColor blended = TdxAlphaColors::Blend(AColor, TdxAlphaColors::White);
  if (TdxAlphaColors::IsTransparentOrEmpty(blended)) blended = TdxAlphaColors::White;
  return TdxAlphaColors::ToHtml(blended);
}

// Supplies only the suffix and converts nothing; units without a case of their own are labelled as
// points.
std::u16string_view TdxHtmlConvert::UnitText(TdxGraphicUnit AUnit) {
  switch (AUnit) {
    case TdxGraphicUnit::guInch: return u"in";
    case TdxGraphicUnit::guMillimeter: return u"mm";
    case TdxGraphicUnit::guPixel: return u"px";
    default: return u"pt";
  }
}

std::u16string TdxHtmlConvert::FontSizeToString(double ASize, TdxGraphicUnit AUnit) {
  const std::u16string_view unit = UnitText(AUnit);
  // Pixels are rounded to whole numbers, halves away from zero, so 10.5 gives "11px". Other units
  // keep up to one decimal.
  if (unit == u"px") return IntToStr(std::llround(ASize)) + std::u16string(unit);
  return FormatOneDecimal(ASize) + std::u16string(unit);
}

std::u16string TdxHtmlConvert::FontSizeToStringInPixels(double ASize) {
  // Takes points: there are 72 to the inch against 96 CSS pixels. A size of 9 gives "12px", and 10
  // gives 13.33 and so "13px".
  return FontSizeToString(ASize * 96 / 72, TdxGraphicUnit::guPixel);
}
