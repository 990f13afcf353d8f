#pragma once

#include <string>
#include <string_view>

// An address as the readers and the picture loader meet it: a scheme and the
// rest, or a relative reference without a scheme.
class TdxUri {
public:
  static TdxUri Parse(std::u16string_view AText);

  const std::u16string& Scheme() const { return FScheme; }  // lower case; empty when relative
  const std::u16string& Host() const { return FHost; }      // lower case
  const std::u16string& Path() const { return FPath; }      // as written
  bool IsAbsolute() const { return !FScheme.empty(); }
  bool IsFile() const { return FScheme == u"file" && (FHost.empty() || FHost == u"localhost"); }
  bool IsWeb() const { return FScheme == u"http" || FScheme == u"https"; }
  // The file of a file address, percent escapes decoded.
  std::u16string LocalPath() const;
  // The address with lower-case scheme and host and every character outside the
  // address syntax percent-escaped (UTF-8).
  std::u16string Normalized() const;

private:
  std::u16string FText;
  std::u16string FScheme;
  std::u16string FHost;
  std::u16string FPath;
  std::u16string FRest;  // query and fragment
  bool FHasAuthority = false;
};

// %XX escapes decoded as UTF-8; malformed escapes stay as they are.
std::u16string PercentDecode(std::u16string_view AText);
// Characters outside unreserved, reserved and '%' escaped as UTF-8.
std::u16string PercentEncode(std::u16string_view AText);
// A file's path as an address's path: every character but the unreserved ones and "/"
// escaped as UTF-8, so a name's "#", "?", "%", blank, quote or "<" stays part of it.
std::u16string PercentEncodePath(std::u16string_view APath);
