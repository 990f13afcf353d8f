/*
 * Reads RTF snippets through a test importer and compares the text it decodes, the runs that text
 * arrives in and the font and colour events it logs. Short cases go through ExpectTexts, which
 * looks at the text alone; WithProperties also hands over the font table, the colour table and the
 * default code page. Much of it turns on which code page decodes a byte: one named in the header,
 * the system's, or the one that goes with the current font's character set.
 */
#include "formats/rtf/zaDiveDizu.Import.Rtf.CharacterDecoding.h"

#include "RtfTestSupport.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationColorTable.h"
#include "platform/Platform.Encoding.h"
#include "platform/Platform.Locale.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace velmo::test;

namespace {

struct TTextCase {
  const char* Rtf;
  const char16_t* Text;
};

void ExpectTexts(std::initializer_list<TTextCase> ACases) {
  for (const auto& c : ACases) EXPECT_EQ(ReadRtf(c.Rtf).Text, c.Text) << c.Rtf;
}

// The document properties after reading ARtf.
template <class TCheck>
void WithProperties(std::string_view ARtf, TCheck ACheck) {
  TdxDocumentModel model;
  TTestRtfImporter importer(model);
  // Model and importer exist only during this call, so ACheck must not keep references to what it
  // is given.
  importer.Import(RtfStream(ARtf).get());
  ACheck(importer.DocumentProperties(), importer.Log);
}

}  // namespace

TEST(RtfUnicode, EscapesGiveTheirCharacterAndSkipTheFallback) {
  ExpectTexts({
      {"{\\rtf1 \\u8364?x}", u"\u20ACx"},
      {"{\\rtf1 \\u8364\\'80x}", u"\u20ACx"},
      {"{\\rtf1\\uc2 \\u8364??x}", u"\u20ACx"},
      {"{\\rtf1\\uc2 \\u8364\\'80\\'80x}", u"\u20ACx"},
      {"{\\rtf1\\uc2 \\u8364\\b ?x}", u"\u20ACx"},
      {"{\\rtf1\\uc0 \\u8364?}", u"\u20AC?"},
      {"{\\rtf1 \\u-4064?}", u" "},
      {"{\\rtf1 \\u-3913?}", u"\u00B7"},
      {"{\\rtf1 \\u-1?}", u"\uFFFF"},
      {"{\\rtf1\\uc3 {\\u8364?}x}", u"\u20ACx"},
      {"{\\rtf1\\uc2 \\u8364\\bin2 ab?x}", u"\u20ACx"},
      {"{\\rtf1 {\\uc3 }\\u8364?x}", u"\u20ACx"},
  });
}

TEST(RtfUnicode, HexEscapesDecodeInTheCurrentCodePage) {
  // Line breaks between \' and its digits are skipped, and the digits may be in either case. In
  // code page 932 two escapes together give one character.
  ExpectTexts({
      {"{\\rtf1\\ansi\\ansicpg1252 \\'e9}", u"\u00E9"},
      {"{\\rtf1\\ansi\\ansicpg1252 \\'\r\ne9}", u"\u00E9"},
      {"{\\rtf1\\ansi\\ansicpg1252 \\'E9}", u"\u00E9"},
      {"{\\rtf1 \\'9a}", u"\u0161"},
      {"{\\rtf1\\ansicpg1251 \\'e0}", u"\u0430"},
      {"{\\rtf1\\ansicpg437 \\'82}", u"\u00E9"},
      {"{\\rtf1\\pca \\'d5}", u"\u0131"},
      {"{\\rtf1\\mac \\'8e}", u"\u00E9"},
      {"{\\rtf1\\ansicpg932 \\'82\\'a0}", u"\u3042"},
  });
  // Characters that are not hex digits count as 0, so zz is a zero byte. The length is passed
  // because the string would otherwise end at that zero.
  EXPECT_EQ(ReadRtf("{\\rtf1\\ansicpg1252 \\'zzx}").Text, std::u16string(u"\0x", 2));
}

TEST(RtfUnicode, AnsiChangesOnlyTheCurrentCodePage) {
  WithProperties("{\\rtf1\\ansicpg1251\\ansi x}", [](TdxRtfDocumentProperties& AProperties, const TRtfLog&) {
    EXPECT_EQ(AProperties.DefaultCodePage(), 1251u);
  });
  // \ansi switches decoding to the system's page, 1250 here, where E0 is U+0155; in 1251 it would
  // be U+0430. The document default stays at 1251.
  ExpectTexts({{"{\\rtf1\\ansicpg1251\\ansi \\'e0}", u"\u0155"}});
}

// "ansi" without "ansicpg" reads the system's code page, which the locale decides.
TEST(RtfUnicode, AnsiWithoutACodePageReadsTheLocalesCodePage) {
  // The code page set below outlasts the loop, so it is put back at the end. The loop uses EXPECT,
  // so a mismatch does not skip that step.
  const int saved = GetAnsiCodePage();
  const struct {
    const char* Locale;
    const char16_t* Text;
  } cases[] = {
      {"en_US.UTF-8", u"le caf\u00E9 o\u00F9"},
      {"fr_FR.UTF-8", u"le caf\u00E9 o\u00F9"},
      {"cs_CZ.UTF-8", u"le caf\u00E9 o\u016F"},
      {"ru_RU.UTF-8", u"le caf\u0439 o\u0449"},
  };
  for (const auto& c : cases) {
    SetAnsiCodePage(AnsiCodePageOfLocale(c.Locale));
    EXPECT_EQ(ReadRtf("{\\rtf1\\ansi le caf\\'e9 o\\'f9}").Text, c.Text) << c.Locale;
  }
  SetAnsiCodePage(saved);
}

TEST(RtfUnicode, AnUnknownCodePageKeepsTheCurrentOne) {
  // The unknown number 12345 is ignored, so E0 is still decoded as Cyrillic.
  WithProperties("{\\rtf1\\ansicpg1251\\ansicpg12345 \\'e0}",
                 [](TdxRtfDocumentProperties& AProperties, const TRtfLog& ALog) {
                   EXPECT_EQ(AProperties.DefaultCodePage(), 1251u);
                   EXPECT_EQ(ALog.Text, u"\u0430");
                 });
}

TEST(RtfDecoder, TextArrivesInRunsOfAtMost4096Bytes) {
  const TRtfLog log = ReadRtf("{\\rtf1 " + std::string(5000, 'a') + "}");
  // Text is handed on when 4096 bytes have gathered, and the other 904 follow at the end.
  EXPECT_EQ(log.Runs, (std::vector<size_t>{4096, 904}));
}

TEST(RtfDecoder, TheEmptyDecoderPassesEachByteAtOnce) {
  const TRtfLog log = ReadRtf("{\\rtf1 {\\bytechars ab\\'e9}cd}");
  EXPECT_EQ(log.Text, u"ab\u00E9cd");
  // Three bytes inside the group come one by one; after the group the usual gathering returns, so
  // "cd" is a single run of two.
  EXPECT_EQ(log.Runs, (std::vector<size_t>{1, 1, 1, 2}));
}

TEST(RtfDecoder, HexDigitsAndCharsetsMapAsTheTablesSay) {
  const struct {
    char16_t Char;
    int32_t Value;
  } digits[] = {{u'0', 0}, {u'9', 9}, {u'a', 10}, {u'f', 15}, {u'A', 10}, {u'F', 15}, {u'g', 0}, {u' ', 0}};
  // Any other character gives 0, not an error.
  for (const auto& d : digits) EXPECT_EQ(dxHexToInt(d.Char), d.Value) << char(d.Char);
  const struct {
    int32_t Charset;
    uint32_t CodePage;
  } charsets[] = {{0, 1252}, {238, 1250}, {204, 1251}, {161, 1253}, {128, 932}, {2, 42},
                  {-1, 1250}, {1, 1250}, {77, 1250}, {255, 1250}};
  // Character sets without a page of their own, such as -1, 1, 77 and 255, give the system's code
  // page, 1250 here.
  for (const auto& c : charsets) EXPECT_EQ(CodePageFromCharset(c.Charset), c.CodePage) << c.Charset;
}

TEST(RtfFontTable, EntriesNumberNameAndCharset) {
  WithProperties(
      "{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fcharset204 \\'d2\\'e5\\'f1\\'f2;}{\\f2;}}"
      "\\f1 \\'e0\\f2 \\'e0\\f9 \\'e0}",
      [](TdxRtfDocumentProperties& AProperties, const TRtfLog& ALog) {
        const TdxRtfFontInfoCollection& fonts = AProperties.Fonts();
        ASSERT_EQ(fonts.Count(), 3u);
        EXPECT_EQ(fonts[0].FName, u"Arial");
        // -1 marks an entry that names no character set.
        EXPECT_EQ(fonts[0].FCharset, -1);
        EXPECT_EQ(fonts[1].FName, u"\u0422\u0435\u0441\u0442");
        EXPECT_EQ(fonts[1].FCharset, 204);
        EXPECT_EQ(fonts[2].FName, u"Times New Roman");
        // Font 2 has an empty name and font 9 does not exist; both end up as Times New Roman with
        // the system's code page. That is why the same byte E0 reads as U+0430 in font 1 and as
        // U+0155 in the others.
        EXPECT_EQ(ALog.Events,
                  (std::vector<std::u16string>{u"f:\u0422\u0435\u0441\u0442/1251", u"f:Times New Roman/1250",
                                               u"f:Times New Roman/1250"}));
        EXPECT_EQ(ALog.Text, u"\u0430\u0155\u0155");
      });
}

TEST(RtfFontTable, EntriesWithoutGroupsLaterNumbersAndMissingSemicolons) {
  WithProperties("{\\rtf1{\\fonttbl\\f0 Arial;\\f1 Tahoma;{\\f0 Courier New}{}}}",
                 [](TdxRtfDocumentProperties& AProperties, const TRtfLog&) {
                   const TdxRtfFontInfoCollection& fonts = AProperties.Fonts();
                   // Font 0 is defined twice and both entries are kept, but a lookup by number
                   // finds the later one. The empty group adds nothing, and the end of a group
                   // completes a name that has no semicolon.
                   ASSERT_EQ(fonts.Count(), 3u);
                   EXPECT_EQ(fonts.GetRtfFontInfoById(0).FName, u"Courier New");
                   EXPECT_EQ(fonts.GetRtfFontInfoById(1).FName, u"Tahoma");
                   EXPECT_EQ(fonts.GetRtfFontInfoById(7).FName, u"Times New Roman");
                 });
}

TEST(RtfFontTable, AnEscapedSemicolonIsPartOfTheName) {
  WithProperties("{\\rtf1{\\fonttbl{\\f1 Arial\\'3bBold;}}}", [](TdxRtfDocumentProperties& AProperties, const TRtfLog&) {
    ASSERT_EQ(AProperties.Fonts().Count(), 1u);
    // Only a semicolon written as such ends the name; one that comes from a hex escape is text.
    EXPECT_EQ(AProperties.Fonts()[0].FName, u"Arial;Bold");
  });
}

TEST(RtfFontTable, TheDefaultFontSetsTheDefaultCodePage) {
  WithProperties("{\\rtf1\\deff1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset238 Arial CE;}}\\'9a}",
                 [](TdxRtfDocumentProperties& AProperties, const TRtfLog& ALog) {
                   EXPECT_EQ(AProperties.DefaultCodePage(), 1250u);
                   EXPECT_EQ(ALog.Text, u"\u0161");
                 });
  // The character set of the default font wins over \ansicpg: 204 turns the default from 1252 into
  // 1251.
  WithProperties("{\\rtf1\\ansicpg1252\\deff1{\\fonttbl{\\f1\\fcharset204 Cyr;}}\\'e0}",
                 [](TdxRtfDocumentProperties& AProperties, const TRtfLog& ALog) {
                   EXPECT_EQ(AProperties.DefaultCodePage(), 1251u);
                   EXPECT_EQ(ALog.Text, u"\u0430");
                 });
}

TEST(RtfFontTable, CharsetsWithoutACodePageUseTheAnsiCodePage) {
  ExpectTexts({{"{\\rtf1{\\fonttbl{\\f1\\fcharset77 Mac;}{\\f2\\fcharset255 Oem;}}\\f1\\'9a\\f2\\'9a}", u"\u0161\u0161"},
               {"{\\rtf1{\\fonttbl{\\f1\\fcharset2 Symbol;}}\\f1\\'b7}", u"\u00B7"}});
}

TEST(RtfColorTable, EntriesAndTheirNumbers) {
  WithProperties("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0;;}\\cf0\\cf1\\cf2\\cf3\\cf9\\cf-1}",
                 [](TdxRtfDocumentProperties& AProperties, const TRtfLog& ALog) {
                   // Four semicolons make four entries. The empty one at index 3 takes a default
                   // colour, while index 0 and numbers outside the table, such as 9 and -1, count
                   // as no colour.
                   EXPECT_EQ(AProperties.Colors().Count(), 4u);
                   EXPECT_EQ(ALog.Events, (std::vector<std::u16string>{u"cf:#000000 empty", u"cf:#FF0000",
                                                                        u"cf:#000000", u"cf:#00FFFF", u"cf:#000000 empty",
                                                                        u"cf:#000000 empty"}));
                 });
}

TEST(RtfColorTable, EmptyEntriesTakeTheDefaultColoursUpToEighteen) {
  WithProperties("{\\rtf1{\\colortbl" + std::string(19, ';') + "\\red1\\green2\\blue3;}}",
                 [](TdxRtfDocumentProperties& AProperties, const TRtfLog&) {
                   const TdxRtfColorCollection& colors = AProperties.Colors();
                   // Nineteen empty entries and one colour would make 20, but empty entries are
                   // filled only for indexes 0 to 17. The nineteenth adds nothing, so the colour
                   // lands at index 18.
                   ASSERT_EQ(colors.Count(), 19u);
                   for (int32_t i = 0; i < 18; ++i)
                     EXPECT_EQ(colors.GetRtfColorById(i), TdxColorTableDestination::FDefaultMSWordColor[i]);
                   EXPECT_EQ(colors.GetRtfColorById(18), 0xFF010203u);
                 });
}

TEST(RtfColorTable, ComponentsOutsideTheByteRangeStandAtItsNearerEnd) {
  const struct {
    const char* Components;
    TdxAlphaColor Expected;
  } cases[] = {{"\\red256", 0xFFFF0000u},
               {"\\red1\\green99999999999\\blue-1", 0xFF01FF00u},
               {"\\red-99999999999\\blue300", 0xFF0000FFu}};
  for (const auto& c : cases)
    WithProperties(std::string("{\\rtf1{\\colortbl;") + c.Components + ";}}",
                   [&](TdxRtfDocumentProperties& AProperties, const TRtfLog&) {
                     // Each component is held within 0 to 255, even when the number is too long
                     // for 32 bits: 99999999999 gives FF and -1 gives 00. Index 1 is read because
                     // the leading semicolon takes index 0.
                     EXPECT_EQ(AProperties.Colors().GetRtfColorById(1), c.Expected) << c.Components;
                   });
}
