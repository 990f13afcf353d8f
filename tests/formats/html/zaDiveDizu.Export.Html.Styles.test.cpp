/*
 * Pins down how lengths, font sizes and typed styles turn into CSS text. Texts are parsed into
 * TdxWebUnit and TdxWebFontUnit, and such values feed a TdxWebStyle and its font; the style gives
 * its declarations as one string or wraps content in a tag through TdxHtmlTextWriter. The last
 * test has TdxHtmlStyleRender fill a TdxCssStyleCollection straight from a font and two colours.
 * Expected strings are compared whole, so a changed order of declarations fails here just as a
 * changed value does.
 */
#include "formats/html/zaDiveDizu.Export.Html.h"

#include <gtest/gtest.h>

namespace {

using Unit = TdxWebUnitType;

// A pixel length drops its fraction, so 12.7px becomes 12, while 1.5in and -3.25cm keep theirs. A
// bare number counts as pixels, a comma groups digits (1,000pt is 1000), and neither blanks nor
// the case of the unit matter.
TEST(WebUnits, ParseTextsAsLengths) {
  struct TCase {
    std::u16string_view Text;
    Unit Type;
    double Value;
    std::u16string_view Written;
  };
  const TCase cases[] = {
      {u"12.7px", Unit::Pixel, 12, u"12px"},  {u"5 em", Unit::Em, 5, u"5em"},
      {u"", Unit::Empty, 0, u""},             {u" 1.5IN ", Unit::Inch, 1.5, u"1.5in"},
      {u"40%", Unit::Percentage, 40, u"40%"}, {u"12", Unit::Pixel, 12, u"12px"},
      {u"-3.25cm", Unit::Cm, -3.25, u"-3.25cm"}, {u"1,000pt", Unit::Point, 1000, u"1000pt"},
  };
  for (const TCase& c : cases) {
    const TdxWebUnit unit = TdxWebUnit::Parse(c.Text);
    EXPECT_EQ(unit.FType, c.Type) << static_cast<int>(unit.FType);
    EXPECT_EQ(unit.FValue, c.Value);
    EXPECT_EQ(unit.ToString(), c.Written);
  }
  EXPECT_TRUE(TdxWebUnit::Parse(u"").IsEmpty());
  // An empty length has Empty in FType, yet Type() answers Pixel, so IsEmpty() is what tells it
  // from zero pixels.
  EXPECT_EQ(TdxWebUnit::Parse(u"").Type(), Unit::Pixel);
  EXPECT_EQ(TdxWebUnit::Parse(u"7", Unit::Point), TdxWebUnit::Point(7));
}

TEST(WebUnits, RefusedTexts) {
  struct TCase {
    std::u16string_view Text;
    std::u16string_view Message;
  };
  // A readable number with an unknown unit, as in 12 xx, is refused with the same exception as a
  // number out of range, not with the parser's error.
  const TCase outOfRange[] = {{u"40000pt", u"value"}, {u"-40000px", u"value"}, {u"12 xx", u"value"}};
  for (const TCase& c : outOfRange) {
    try {
      TdxWebUnit::Parse(c.Text);
      ADD_FAILURE() << "accepted";
    } catch (const EArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
  }
  // Here the number itself can't be read: px has no digits, while 1.2.3 and -- are taken as a
  // numeric part that makes no number. An exception of another type is not caught and fails the
  // test.
  const TCase unreadable[] = {{u"px", u"UnitParseNoDigits"}, {u"1.2.3pt", u"UnitParseNumericPart"},
                              {u"--", u"UnitParseNumericPart"}};
  for (const TCase& c : unreadable) {
    try {
      TdxWebUnit::Parse(c.Text);
      ADD_FAILURE() << "accepted";
    } catch (const EParserError& e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
  }
  // The range also binds a unit built without parsing; 32768 is one more than a signed 16-bit
  // number holds.
  EXPECT_THROW(TdxWebUnit::Pixel(32768), EArgumentOutOfRangeException);
}

TEST(WebUnits, FontUnits) {
  struct TCase {
    std::u16string_view Text;
    TdxWebFontSize Size;
    std::u16string_view Written;
  };
  const TCase cases[] = {
      {u"XX-Small", TdxWebFontSize::XXSmall, u"xx-small"}, {u"xxsmall", TdxWebFontSize::XXSmall, u"xx-small"},
      {u"x-small", TdxWebFontSize::XSmall, u"x-small"},    {u"Small", TdxWebFontSize::Small, u"small"},
      {u"smaller", TdxWebFontSize::Smaller, u"smaller"},   {u"medium", TdxWebFontSize::Medium, u"medium"},
      {u"LARGE", TdxWebFontSize::Large, u"large"},         {u"larger", TdxWebFontSize::Larger, u"larger"},
      {u"xlarge", TdxWebFontSize::XLarge, u"x-large"},     {u"xx-large", TdxWebFontSize::XXLarge, u"xx-large"},
      {u"12", TdxWebFontSize::AsUnit, u"12pt"},            {u"9px", TdxWebFontSize::AsUnit, u"9px"},
      {u"", TdxWebFontSize::NotSet, u""},
  };
  for (const TCase& c : cases) {
    const TdxWebFontUnit unit = TdxWebFontUnit::Parse(c.Text);
    EXPECT_EQ(unit.FType, c.Size) << static_cast<int>(unit.FType);
    EXPECT_EQ(unit.ToString(), c.Written);
  }
  // A bare number means points for a font, whereas TdxWebUnit::Parse reads the same text as 12px.
  EXPECT_EQ(TdxWebFontUnit::Parse(u"12").FUnit, TdxWebUnit::Point(12));
  EXPECT_TRUE(TdxWebFontUnit(TdxWebUnit()).IsEmpty());
}

// The order of the declarations is fixed by the style, not by the calls: strikeout is set before
// overline below, yet overline is written first.
TEST(WebStyle, TypedValuesBecomeDeclarations) {
  TdxWebStyle style;
  EXPECT_TRUE(style.GetIsEmpty());
  style.Font().SetBold(true);
  style.Font().SetItalic(true);
  style.Font().SetUnderline(true);
  EXPECT_EQ(style.GetStyleAttributes()->GetValue(),
            u"font-weight:bold;font-style:italic;text-decoration:underline;");

  TdxWebStyle full;
  // The top byte is the opacity: 0xFFFF0000 is opaque red, #FF0000, and 0x00FFFFFF is written as
  // transparent.
  full.SetForeColor(0xFFFF0000);
  full.SetBackColor(0x00FFFFFF);
  // A width without a border style brings border-style:solid along, since CSS shows no border
  // while the style is none.
  full.SetBorderWidth(TdxWebUnit::Pixel(2));
  full.Font().SetNames({u"Arial", u"Serif"});
  full.Font().SetSize(TdxWebFontUnit::Point(11));
  full.Font().SetBold(false);
  full.Font().SetStrikeout(true);
  full.Font().SetOverline(true);
  full.SetHeight(TdxWebUnit(1.5, Unit::Cm));
  EXPECT_EQ(full.GetStyleAttributes()->GetValue(),
            u"color:#FF0000;background-color:transparent;border-width:2px;border-style:solid;"
            u"font-family:Arial,Serif;font-size:11pt;font-weight:normal;text-decoration:overline line-through;"
            u"height:1.5cm;");
  EXPECT_EQ(full.Font().Name(), u"Arial");
  EXPECT_EQ(full.Font().ToString(), u"Arial, 11pt");

  TdxWebStyle plain;
  // False is a value of its own, not the lack of one: it writes text-decoration:none, where an
  // untouched font writes nothing.
  plain.Font().SetUnderline(false);
  plain.SetBorderStyle(TdxWebBorderStyle::Dotted);
  EXPECT_EQ(plain.GetStyleAttributes()->GetValue(), u"border-style:Dotted;text-decoration:none;");
}

TEST(WebStyle, ClassesAndRefusedValues) {
  TdxStringTextWriter text;
  TdxHtmlTextWriter writer(text);
  TdxWebStyle style;
  style.SetCssClass(u"own");
  style.SetForeColor(0xFF0000FF);
  // With a registered class the colour is left out of the tag and both class names are written;
  // once that name is emptied below, the colour returns as a style attribute.
  style.SetRegisteredCssClass(u"cs1");
  writer.EnterStyle(style);
  writer.ExitStyle(style);
  TdxWebStyle empty;
  // An empty style opens no tag, so ExitStyle must be given the same style to know that there is
  // nothing to close.
  writer.EnterStyle(empty);
  writer.Write(u"x");
  writer.ExitStyle(empty);
  style.SetRegisteredCssClass(u"");
  writer.EnterStyle(style, TdxHtmlTextWriterTag::B);
  writer.ExitStyle(style, TdxHtmlTextWriterTag::B);
  EXPECT_EQ(text.Text(), u"<span class=\"own cs1\"></span>x<b class=\"own\" style=\"color:#0000FF;\"></b>");

  const auto message = [](auto AAction) {
    try {
      AAction();
    } catch (const EArgumentOutOfRangeException& e) {
      return e.Message();
    }
    return std::u16string(u"<none>");
  };
  EXPECT_EQ(message([&] { style.SetWidth(TdxWebUnit::Pixel(-1)); }), u"AValue");
  EXPECT_EQ(message([&] { style.SetHeight(TdxWebUnit::Pixel(-1)); }), u"AValue");
  // Percentages parse as lengths but are refused as a border width.
  EXPECT_EQ(message([&] { style.SetBorderWidth(TdxWebUnit::Percentage(5)); }), u"value");
  EXPECT_EQ(message([&] { style.SetBorderWidth(TdxWebUnit::Pixel(-1)); }), u"value");
  EXPECT_EQ(message([&] { style.Font().SetSize(TdxWebFontUnit(-2.0)); }), u"value");
}

TEST(HtmlStyleRender, CharacterFormattingAsCss) {
  // In CSS an unquoted family name is made of identifiers, and none may start with a digit: the 2
  // after the blank forces quotes, the one inside Font2 does not.
  EXPECT_EQ(TdxHtmlStyleRender::GetCorrectedFamilyName(u"Arial 2"), u"'Arial 2'");
  EXPECT_EQ(TdxHtmlStyleRender::GetCorrectedFamilyName(u"Times New Roman"), u"Times New Roman");
  EXPECT_EQ(TdxHtmlStyleRender::GetCorrectedFamilyName(u"Font2"), u"Font2");

  TdxCssStyleCollection style;
  // The background colour is passed before the text colour, though color is written first. The
  // size is rounded to one decimal, 10.46 to 10.5.
  TdxHtmlStyleRender::GetHtmlStyle(u"Arial 2", TdxGraphicUnit::guPoint, true, style, 0x00FFFFFF, 0xFFFF0000, true,
                                   true, false, 10.46);
  EXPECT_EQ(style.GetValue(),
            u"color:#FF0000;background-color:transparent;font-family:'Arial 2';font-size:10.5pt;font-weight:bold;"
            u"font-style:normal;text-decoration:line-through underline;");

  TdxCssStyleCollection pixels;
  // The last argument asks for pixels: 12 pt * 96 / 72 = 16 px. With neither underline nor
  // strikeout there is no text-decoration at all.
  TdxHtmlStyleRender::GetHtmlStyle(u"Arial", TdxGraphicUnit::guPoint, false, pixels, 0xFFFFFFFF, 0xFF000000, false,
                                   false, true, 12, true);
  EXPECT_EQ(pixels.GetValue(),
            u"color:#000000;background-color:#FFFFFF;font-family:Arial;font-size:16px;font-weight:normal;"
            u"font-style:italic;");
}

}  // namespace
