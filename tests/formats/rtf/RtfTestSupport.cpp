/*
 * Implements an RTF reader that records what it meets: ReadRtf imports a string held in memory and
 * returns the log. The test importer supplies a text destination whose tables map keywords to the
 * handlers here. Destination and handlers share the one log, which belongs to the importer.
 */
#include "RtfTestSupport.h"

#include "foundation/zaDiveDizu.Utils.Colors.h"

namespace velmo::test {

namespace {

// The cast is unchecked, so these handlers may run only under a TTestRtfImporter.
TRtfLog& LogOf(TdxRtfImporter& AImporter) { return static_cast<TTestRtfImporter&>(AImporter).Log; }

std::u16string Widen(std::string_view AText) { return std::u16string(AText.begin(), AText.end()); }

// The table's function signature has no place for the keyword, so it comes as a template argument;
// that needs a named array, as a string literal is not allowed there.
template <const char* Name>
void LogParameterHandler(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  AImporter.FlushDecoder();
  // "\fs24" logs "fs=24", and a bare "\b" logs "b".
  LogOf(AImporter).Events.push_back(Widen(Name) + (AHasParameter ? u"=" + Widen(std::to_string(AValue)) : u""));
}

constexpr char FsName[] = "fs";
constexpr char BName[] = "b";

void FontHandler(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  TdxRtfDocumentProperties& properties = AImporter.DocumentProperties();
  // "\f" without a number selects the document's default font.
  const TdxRtfFontInfo& font = properties.Fonts().GetRtfFontInfoById(AHasParameter ? AValue : properties.DefaultFontNumber());
  AImporter.SetFont(font);
  // The code page is read after SetFont, so the event shows the one in force once the font is
  // selected.
  LogOf(AImporter).Events.push_back(u"f:" + font.FName + u"/" +
                                    Widen(std::to_string(AImporter.GetPosition().RtfFormattingInfo().CodePage())));
}

void ColorHandler(TdxRtfImporter& AImporter, int32_t AValue, bool) {
  const TdxAlphaColor color = AImporter.DocumentProperties().Colors().GetRtfColorById(AValue);
  LogOf(AImporter).Events.push_back(u"cf:" + TdxAlphaColors::ToHtml(color) +
                                    (color == TdxAlphaColors::Empty ? u" empty" : u""));
}

void ParHandler(TdxRtfImporter& AImporter, int32_t, bool) { AImporter.ParseCharWithoutDecoding(u'\n'); }

void DeffHandler(TdxRtfImporter& AImporter, int32_t AValue, bool) {
  AImporter.DocumentProperties().SetDefaultFontNumber(AValue);
}

}  // namespace

TdxRtfDestinationPtr TTestRtfImporter::CreateDefaultDestination() {
  return std::make_shared<TTestTextDestination>(*this);
}

const TdxKeywordTranslatorTable* TTestTextDestination::GetKeywordHT() const {
  // Built on the first call and then shared by all destinations, which works because handlers get
  // their importer as an argument.
  static const TdxKeywordTranslatorTable table = [] {
    TdxKeywordTranslatorTable result = {{"fs", LogParameterHandler<FsName>}, {"b", LogParameterHandler<BName>},
                                        {"f", FontHandler},     {"cf", ColorHandler},
                                        {"par", ParHandler},    {"deff", DeffHandler}};
    AddSpecialCharacterKeywords(result);
    return result;
  }();
  return &table;
}

const TdxControlCharTranslatorTable* TTestTextDestination::GetControlCharHT() const {
  static const TdxControlCharTranslatorTable table = [] {
    TdxControlCharTranslatorTable result;
    AddSpecialControlChars(result);
    return result;
  }();
  return &table;
}

std::unique_ptr<TdxMemoryStream> RtfStream(std::string_view AText) {
  return std::make_unique<TdxMemoryStream>(std::vector<uint8_t>(AText.begin(), AText.end()));
}

TRtfLog ReadRtf(std::string_view ARtf) {
  TdxDocumentModel model;
  TTestRtfImporter importer(model);
  // The temporary stream lives until the end of this statement, and so through the whole import.
  importer.Import(RtfStream(ARtf).get());
  return importer.Log;
}

}  // namespace velmo::test
