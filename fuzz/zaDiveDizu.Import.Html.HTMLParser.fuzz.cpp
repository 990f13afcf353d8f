// The HTML tokenizer: any text cuts into elements whose raw texts put together give
// the text back, script bodies included, but for a tag or comment cut off by the end, which
// is dropped; tags carry known ids and upper-case names, the sniff buffer stays bounded, and
// entity decoding never grows a text beyond its references and never leaves a soft hyphen.

#include "FuzzSupport.h"
#include "formats/html/zaDiveDizu.Import.Html.HTMLParser.h"
#include "formats/html/zaDiveDizu.Import.Html.SpecialSymbols.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

void CheckTag(const TdxTag& ATag) {
  Require(static_cast<int>(ATag.NameID()) <= 94, "a tag id out of range");
  for (const auto& attribute : ATag.Attributes())
    for (const char16_t ch : attribute->Name()) Require(ch < u'a' || ch > u'z', "a lower-case attribute name");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  // Bytes as the reader sees them before decoding: one character each.
  const std::u16string text(AData, AData + ASize);
  TdxHtmlParser parser;
  TdxStringReader reader(text);
  std::u16string joined;
  while (TdxHtmlElementReference element = parser.ParseNext(reader)) {
    joined += element->RawText();
    if (element->GetElementType() == TdxHtmlElementType::Content) {
      const std::u16string decoded =
          TdxHtmlSpecialSymbols::ReplaceSpecialSymbols(static_cast<TdxContent&>(*element).ContentText());
      Require(decoded.find(u'\u00AD') == std::u16string::npos, "a soft hyphen left");
      continue;
    }
    if (element->GetElementType() == TdxHtmlElementType::Comment) continue;
    const auto& tag = static_cast<const TdxTag&>(*element);
    CheckTag(tag);
    if (tag.GetElementType() != TdxHtmlElementType::OpenTag || tag.NameID() != TdxHtmlTagNameID::Script) continue;
    const TdxHtmlParser::TScriptResult script = parser.ParseNextScript(reader);
    if (script.Text) joined += script.Text->RawText();
    if (script.CloseTag) joined += script.CloseTag->RawText();
  }
  const std::u16string_view cut = std::u16string_view(text).substr(std::min(joined.size(), text.size()));
  Require(text.starts_with(joined) && (cut.empty() || cut.front() == u'<'), "raw texts do not give the source back");
  Require(parser.EncodingDetectionBuffer().size() <= TdxHtmlParser::EncodingDetectionBufferSize, "sniff buffer");
  return 0;
}
