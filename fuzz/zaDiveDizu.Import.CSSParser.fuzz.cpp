// The CSS reader: any text reads without failing, handlers get at least one value,
// the elements are numbered from 0 in order, each sets something, and the reader
// leaves its properties out of update mode.

#include "FuzzSupport.h"
#include "formats/core/zaDiveDizu.Import.CSSParser.h"

#include <cstddef>
#include <cstdint>

namespace {

// Takes the first value as a length, as the readers' handlers do; unreadable lengths
// are the handler's failure, so they are skipped here.
void LengthHandler(TdxCssProperties& AProperties, std::span<const TdxString> AValues) {
  Require(!AValues.empty(), "a handler without values");
  try {
    const std::unique_ptr<TdxUnit> unit =
        TdxStringUnitValueParser::GetUnit(AValues.front(), -3.0e38f, 3.0e38f);
    if (unit) TUnitConverter(AProperties.GetUnitConverter()).ToModelUnits(*unit);
  } catch (const EPlatformException&) {
  }
  AProperties.GetRawProperties()[u"LENGTH"] = AValues.front();
}

void RawHandler(TdxCssProperties& AProperties, std::span<const TdxString> AValues) {
  Require(!AValues.empty(), "a handler without values");
  AProperties.GetRawProperties()[u"RAW"] = AValues.back();
}

class FuzzCssParser : public TdxCustomCssParser {
public:
  using TdxCustomCssParser::TdxCustomCssParser;
  const TdxCssKeywordTable& GetCssKeywordTable() const override {
    static const TdxCssKeywordTable table{
        {u"WIDTH", &LengthHandler}, {u"FONT-SIZE", &LengthHandler}, {u"COLOR", &RawHandler}, {u"A", &RawHandler}};
    return table;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  if (ASize == 0) return 0;
  // The first byte chooses a style sheet or a style attribute; the rest is Latin-1 text.
  const bool attribute = (AData[0] & 1) != 0;
  const TdxString text(AData + 1, AData + ASize);
  FuzzCssParser parser(&FuzzModel());
  const TdxCssElementCollection* elements = attribute ? parser.ParseAttribute(text) : parser.Parse(text);
  Require((elements == nullptr) == text.empty(), "null only for empty text");
  if (!elements) return 0;
  for (size_t i = 0; i < elements->size(); ++i) {
    Require((*elements)[i]->Index() == static_cast<int32_t>(i), "elements numbered in order");
    Require(!(*elements)[i]->Properties().IsDefaultProperties(), "an element sets something");
  }
  Require(!parser.CssProperties().IsUpdateLocked(), "properties left in update mode");
  return 0;
}
