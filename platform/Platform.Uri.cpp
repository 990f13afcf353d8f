/*
 * Takes an address apart and puts it back together in a normal form. Parsing cuts a shrinking view
 * from the left: the scheme, then the host, the path, and the tail from "?" or "#". The parts are
 * kept still escaped; decoding waits until a local path is asked for. Both encoders share one
 * helper and differ just in the set of bytes they leave alone.
 */
#include "platform/Platform.Uri.h"

#include "platform/Platform.Unicode.h"

namespace {

bool IsAsciiLetter(char16_t C) {
  return (C >= u'a' && C <= u'z') || (C >= u'A' && C <= u'Z');
}
bool IsDigit(char16_t C) {
  return C >= u'0' && C <= u'9';
}
bool IsSchemeCharacter(char16_t C) {
  return IsAsciiLetter(C) || IsDigit(C) || C == u'+' || C == u'-' || C == u'.';
}

int HexValue(char16_t C) {
  if (IsDigit(C)) return C - u'0';
  if (C >= u'a' && C <= u'f') return C - u'a' + 10;
  if (C >= u'A' && C <= u'F') return C - u'A' + 10;
  return -1;
}

bool IsAddressCharacter(char C) {
  static constexpr std::string_view Allowed = "-._~:/?#[]@!$&'()*+,;=%";
  return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') ||
         Allowed.find(C) != std::string_view::npos;
}

// Unreserved, and the separator of a path's segments.
bool IsPathCharacter(char C) {
  // A byte from 0x80 up is refused whether char is signed or not: 0xC3 widens to 0x00C3 or 0xFFC3,
  // neither in an ASCII range.
  return IsAsciiLetter(C) || IsDigit(C) || std::string_view("-._~/").find(C) != std::string_view::npos;
}

// AText's UTF-8 bytes, those AKept refuses as %XX.
template <typename TKept>
std::u16string Escaped(std::u16string_view AText, TKept AKept) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::u16string encoded;
  // Unsigned, so that the shift below gives an index from 0 to 15: "é" is the bytes C3 A9 and
  // becomes "%C3%A9".
  for (unsigned char c : Utf16ToUtf8(AText)) {
    if (AKept(static_cast<char>(c))) {
      encoded += static_cast<char16_t>(c);
      continue;
    }
    encoded += u'%';
    encoded += static_cast<char16_t>(Hex[c >> 4]);
    encoded += static_cast<char16_t>(Hex[c & 15]);
  }
  return encoded;
}

}  // namespace

std::u16string PercentDecode(std::u16string_view AText) {
  std::string bytes;
  for (size_t i = 0; i < AText.size(); ++i) {
    if (AText[i] == u'%' && i + 2 < AText.size()) {
      const int high = HexValue(AText[i + 1]), low = HexValue(AText[i + 2]);
      if (high >= 0 && low >= 0) {
        bytes += static_cast<char>(high * 16 + low);
        i += 2;
        continue;
      }
    }
    bytes += Utf16ToUtf8(AText.substr(i, 1));
  }
  return Utf8ToUtf16(bytes);
}

// "%" is among the kept bytes, so escapes already present are not escaped twice: "a b%20c" gives
// "a%20b%20c".
std::u16string PercentEncode(std::u16string_view AText) { return Escaped(AText, IsAddressCharacter); }

std::u16string PercentEncodePath(std::u16string_view APath) { return Escaped(APath, IsPathCharacter); }

TdxUri TdxUri::Parse(std::u16string_view AText) {
  TdxUri uri;
  uri.FText = std::u16string(AText);
  std::u16string_view rest = AText;
  const size_t colon = rest.find(u':');
  if (colon != std::u16string_view::npos && colon > 0 && IsAsciiLetter(rest[0])) {
    bool scheme = true;
    // A "/" before the colon fails this test, so "a/b:c" stays a relative reference.
    for (char16_t c : rest.substr(0, colon)) scheme = scheme && IsSchemeCharacter(c);
    if (scheme) {
      uri.FScheme = AsciiLowerCase(rest.substr(0, colon));
      rest.remove_prefix(colon + 1);
    }
  }
  if (rest.starts_with(u"//")) {
    rest.remove_prefix(2);
    const size_t end = rest.find_first_of(u"/?#");
    uri.FHost = AsciiLowerCase(rest.substr(0, end));
    uri.FHasAuthority = true;
    rest.remove_prefix(end == std::u16string_view::npos ? rest.size() : end);
  }
  const size_t pathEnd = rest.find_first_of(u"?#");
  uri.FPath = std::u16string(rest.substr(0, pathEnd));
  if (pathEnd != std::u16string_view::npos) uri.FRest = std::u16string(rest.substr(pathEnd));
  return uri;
}

std::u16string TdxUri::LocalPath() const {
  return PercentDecode(FPath);
}

std::u16string TdxUri::Normalized() const {
  // A relative reference is encoded from the text as given, so a host after a leading "//" keeps
  // its case here.
  if (!IsAbsolute()) return PercentEncode(FText);
  std::u16string text = FScheme + u":";
  if (FHasAuthority) text += u"//" + FHost;
  return text + PercentEncode(FPath) + PercentEncode(FRest);
}
