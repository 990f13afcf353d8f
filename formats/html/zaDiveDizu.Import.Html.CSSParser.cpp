#include "formats/html/zaDiveDizu.Import.Html.CSSParser.h"

#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"

TdxLengthValueParser::TdxLengthValueParser(std::u16string_view ALengthValue)
    : TdxLengthValueParser(ALengthValue, TdxDocumentModelDpi::Dpi()) {}

TdxLengthValueParser::TdxLengthValueParser(std::u16string_view ALengthValue, float ADpi)
    : FLengthValue(ALengthValue), FDpi(ADpi) {
  ParseLengthValue();
}

bool TdxLengthValueParser::Parse() { return false; }
float TdxLengthValueParser::GetLengthValueInPoints() { return 0; }

const TdxCssKeywordTable& TdxCssParser::CssKeywordTable() {
  static const TdxCssKeywordTable table;
  return table;
}
std::span<const TdxCssKeywordRow> TdxCssParser::KeywordRows() { return {}; }
std::span<const TdxHtmlNamedColor> TdxCssParser::HtmlColors() { return {}; }
TdxAlphaColor TdxCssParser::GetColor(std::u16string_view AText) { return TdxMarkupLanguageColorParser::ParseColor(AText); }
bool TdxCssParser::SetFontSize(TdxCssProperties&, std::u16string_view) { return false; }
bool TdxCssParser::SetFontStyle(TdxCssProperties&, std::u16string_view) { return false; }
bool TdxCssParser::SetFontVariant(TdxCssProperties&, std::u16string_view) { return false; }
bool TdxCssParser::SetFontWeight(TdxCssProperties&, std::u16string_view) { return false; }
bool TdxCssParser::SetFontFamily(TdxCssProperties&, std::u16string_view) { return false; }
bool TdxCssParser::TrySetFontProperty(TdxCssProperties&, int32_t, std::u16string_view) { return false; }
