// Untrusted text through the HTML writer's readers: reference decoding, the style
// text parser and the unit parsers. None may crash or hang; decoding never raises,
// and what decoding gives back encodes and decodes to itself again.
#include "formats/html/zaDiveDizu.Export.Html.h"
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  std::u16string text(ASize / 2, u'\0');
  for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char16_t>(AData[2 * i] | AData[2 * i + 1] << 8);

  const std::u16string decoded = TdxHttpUtility::HtmlDecode(text);
  Require(TdxHttpUtility::HtmlDecode(TdxHttpUtility::HtmlEncode(decoded)) == decoded, "encode/decode round trip");

  TdxCssStyleCollection style;
  style.SetValue(text);
  for (const std::u16string& name : style.GetKeys()) Require(!name.empty(), "declaration without a name");
  style.GetValue();
  try {
    TdxWebFontUnit::Parse(text).ToString();
  } catch (const EPlatformException&) {
    // Refused unit texts raise the parser's own errors.
  }
  return 0;
}
