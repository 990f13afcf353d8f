// The characters the codes of the symbol fonts stand for, with values from the fonts'
// published character charts.
#include "platform/Platform.SymbolFonts.h"

#include <gtest/gtest.h>

namespace {

TEST(SymbolFonts, EachFontsCodesStandForTheirCharacters) {
  const struct {
    const char16_t* Font;
    char16_t Code;
    char16_t Character;
  } cases[] = {
      {u"Symbol", 0x61, u'α'},        {u"Symbol", 0x44, u'Δ'},        {u"Symbol", 0x57, u'Ω'},
      {u"Symbol", 0x6D, u'μ'},        {u"Symbol", 0xB7, u'•'},        {u"Symbol", 0xA3, u'≤'},
      {u"Symbol", 0xD6, u'√'},        {u"Symbol", 0xE5, u'∑'},        {u"Symbol", 0x22, u'∀'},
      {u"Symbol", 0x2D, u'−'},        {u"Symbol", 0x37, u'7'},        {u"SYMBOL", 0xF070, u'π'},
      {u"Wingdings", 0x6C, u'●'},     {u"Wingdings", 0xA7, u'▪'},     {u"Wingdings", 0xD8, u'➢'},
      {u"Wingdings", 0xFC, u'✔'},     {u"Wingdings", 0x6E, u'■'},     {u"Wingdings", 0x71, u'❑'},
      {u"Wingdings", 0x76, u'❖'},     {u"Wingdings", 0x8C, u'❶'},     {u"Wingdings", 0xF0A7, u'▪'},
      {u"Wingdings 2", 0x52, u'☑'},   {u"Wingdings 2", 0x54, u'☒'},   {u"Wingdings 2", 0x6A, u'①'},
      {u"Wingdings 3", 0x70, u'▲'},   {u"Wingdings 3", 0x75, u'▶'},   {u"Wingdings 3", 0xF071, u'▼'},
      {u"Webdings", 0x34, u'⏵'},      {u"Webdings", 0x3C, u'⏹'},
      {u"ZapfDingbats", 0x33, u'✓'},  {u"Zapf Dingbats", 0x6C, u'●'}, {u"ZapfDingbats", 0xAC, u'①'},
      {u"ZapfDingbats", 0xD5, u'→'},  {u"ZapfDingbats", 0x48, u'★'},
      {u"MT Extra", 0x4C, u'⋯'},      {u"MT Extra", 0x6C, u'ℓ'},
  };
  for (const auto& test : cases) {
    const TdxSymbolFontCharacters* table = TdxSymbolFontCharacters::Find(test.Font);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(int(table->Character(test.Code)), int(test.Character)) << std::hex << int(test.Code);
  }
}

// A code without a character, a character that is no code and another font keep their text;
// a code without a character kept in the symbol area shows as its byte, as RTF and DOC keep it.
TEST(SymbolFonts, OtherCharactersAndFontsKeepTheirText) {
  const TdxSymbolFontCharacters& symbol = *TdxSymbolFontCharacters::Find(u"Symbol");
  for (const char16_t unchanged : {u'\x7F', u'\x90', u'\xF0', u'\x1F', u'α', u'\xF100', u'\xF01F'})
    EXPECT_EQ(int(symbol.Character(unchanged)), int(unchanged)) << std::hex << int(unchanged);
  EXPECT_EQ(int(symbol.Character(u'\xF0F0')), 0xF0);
  EXPECT_EQ(TdxSymbolFontCharacters::Find(u"Webdings")->Text(u"\uF045\uF04A\uF049add"), u"EJIadd");
  EXPECT_EQ(TdxSymbolFontCharacters::Find(u"Arial"), nullptr);
  EXPECT_EQ(TdxSymbolFontCharacters::Find(u"Symbolic"), nullptr);
  EXPECT_EQ(symbol.Text(u"a+\xF062=\x7F"), u"α+β=\x7F");
  EXPECT_TRUE(symbol.Changes(u"x\xF020"));
  EXPECT_FALSE(symbol.Changes(u"1+2=3"));
}

}  // namespace
