/*
 * Checks how CSS declarations turn into document formatting, one style text at a time. The fixture
 * tests hand a text to a fresh parser and read the character, paragraph, border, table, cell,
 * image or list settings of the first rule it yields; a text that sets nothing shows up as null.
 * Absolute lengths come back already converted, to twips or to doubled points, while relative ones
 * keep an amount with its unit beside it. Each result is read before the next translation, since
 * that one replaces the parser. Two further suites cover the length parser by itself and the
 * static keyword and colour tables.
 */
#include "formats/html/zaDiveDizu.Import.Html.CSSParser.h"

#include "model/zaDiveDizu.DocumentModel.CharacterFormatting.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFormatting.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace {

// Cuts each UTF-16 unit to one char, which is enough for the ASCII texts used here in failure
// messages.
std::string Narrow(std::u16string_view AText) { return std::string(AText.begin(), AText.end()); }

// Keeps one model per test and the parser of the latest translation. Tests that expect a value go
// through MustTranslate; tests that expect nothing compare the result of Translate with null.
class CssTranslatorTest : public ::testing::Test {
protected:
  // The holder of a style attribute; null when the declarations set nothing.
  const TdxCssProperties* Translate(std::u16string_view AText) {
    // The parser is held in a field because the result is a raw pointer that the test reads after
    // this method has returned. The next call destroys this parser, so finish with one result
    // before asking for another.
    FParser = std::make_unique<TdxCssParser>(&FModel);
    TdxCssElementCollection* rules = FParser->ParseAttribute(AText);
    // No collection and an empty one mean the same to the tests, and front() may not be called on
    // an empty one.
    if (!rules || rules->empty()) return nullptr;
    return &rules->front()->Properties();
  }
  // Throws instead of returning null, so a declaration that unexpectedly sets nothing ends the
  // test with its text in the message rather than with a null dereference.
  const TdxCssProperties& MustTranslate(std::u16string_view AText) {
    const TdxCssProperties* properties = Translate(AText);
    if (!properties) throw std::runtime_error("nothing set by " + Narrow(AText));
    return *properties;
  }

  // Declared before the parser, so it is destroyed after it: the parser is built with a pointer to
  // this model.
  TdxDocumentModel FModel;
  std::unique_ptr<TdxCssParser> FParser;
};

// Sizes are stored doubled, so 12pt is 24 and half points stay whole numbers. A relative size is
// held in hundredths and doubled too: 1.5em is 150, stored as 300, with the unit kept apart for
// later resolution. The tiny 0.1pt doubles to 0.2 and is raised to 1, since zero is not accepted
// as a size.
TEST_F(CssTranslatorTest, FontSizes) {
  struct TCase {
    std::u16string Text;
    int32_t DoubleFontSize;
    std::u16string Unit;
  };
  const TCase cases[] = {
      {u"font-size: 1.5em", 300, u"em"},  {u"font-size: 150%", 300, u"%"}, {u"font-size: 0.1pt", 1, u""},
      {u"font-size: 12pt", 24, u""},      {u"font-size: x-large", 48, u""}, {u"font-size: xx-small", 15, u""},
      {u"font-size: larger", 27, u""},    {u"font-size: SMALLER", 20, u""},
      // The model keeps 16 bits of a size: the largest font size, not 65536 wrapped to 0.
      {u"font-size: 32768pt", 3276, u""},
  };
  for (const TCase& c : cases) {
    const TdxCssProperties& properties = MustTranslate(c.Text);
    EXPECT_EQ(properties.CharacterProperties().GetDoubleFontSize(), c.DoubleFontSize) << Narrow(c.Text);
    EXPECT_EQ(properties.GetRelativeProperties().UnitRelativeFontSize(), c.Unit) << Narrow(c.Text);
  }
  // Zero, negative, inherited and unknown sizes must leave the size unset, not set it to some
  // fallback.
  for (const std::u16string_view text : {u"font-size: 0", u"font-size: -2pt", u"font-size: inherit", u"font-size: big"})
    EXPECT_EQ(Translate(text), nullptr) << Narrow(text);
}

// The shorthand is read in order: style, variant and weight, then the size with an optional line
// height after the slash, then the family. 12px is 9 points at 96 dots per inch, so the doubled
// size is 18.
TEST_F(CssTranslatorTest, FontShorthand) {
  const TdxCssProperties& properties = MustTranslate(u"font: bold 12px/1.5 Arial, sans-serif");
  const TdxCharacterFormattingBase& characters = properties.CharacterProperties();
  EXPECT_TRUE(characters.GetFontBold());
  EXPECT_EQ(characters.GetDoubleFontSize(), 18);
  EXPECT_EQ(characters.GetFontName(), u"Arial");
  EXPECT_FLOAT_EQ(properties.ParagraphProperties().GetLineSpacing(), 1.5f);
  EXPECT_EQ(properties.ParagraphProperties().GetLineSpacingType(), TzaDiveDizuParagraphLineSpacing::Sesquialteral);

  // 12 is taken as a weight, then Arial is no size: the declaration stops there.
  const TdxCssProperties& stopped = MustTranslate(u"font: 12 Arial; color: red");
  EXPECT_EQ(stopped.CharacterProperties().GetFontName(), u"Times New Roman");
  // The name alone proves little, because Times New Roman is also what a generic serif family
  // gives. The option flag shows that this declaration set no font name.
  EXPECT_FALSE(stopped.CharacterProperties().Options().GetValue(TzaDiveDizuUsedCharacterFormattingOption::UseFontName));

  // Weight 300 counts as not bold, and the doubled blank before the family must not end up in the
  // name, while the blank inside "Courier New" must stay.
  const TdxCssProperties& full = MustTranslate(u"font: italic small-caps 300 10pt  Courier New");
  EXPECT_TRUE(full.CharacterProperties().GetFontItalic());
  EXPECT_FALSE(full.CharacterProperties().GetFontBold());
  EXPECT_EQ(full.CharacterProperties().GetDoubleFontSize(), 20);
  EXPECT_EQ(full.CharacterProperties().GetFontName(), u"Courier New");
}

// The list is searched for the first usable font: a missing name is passed over, and generic names
// map to a concrete font. When none is found, the last name of the list is kept as written, as
// OtherMissing shows.
TEST_F(CssTranslatorTest, FontFamiliesAndWeights) {
  EXPECT_EQ(MustTranslate(u"font-family: NoSuchFont, serif").CharacterProperties().GetFontName(), u"Times New Roman");
  EXPECT_EQ(MustTranslate(u"font-family: NoSuchFont, OtherMissing").CharacterProperties().GetFontName(),
            u"OtherMissing");
  EXPECT_EQ(MustTranslate(u"font-family: \"Arial\", serif").CharacterProperties().GetFontName(), u"Arial");
  EXPECT_EQ(MustTranslate(u"font-family: monospace").CharacterProperties().GetFontName(), u"Courier New");

  struct TCase {
    std::u16string Text;
    bool Bold;
  };
  for (const TCase& c : {TCase{u"font-weight: 700", true}, TCase{u"font-weight: 500", false},
                         TCase{u"font-weight: bolder", true}, TCase{u"font-weight: Normal", false}})
    EXPECT_EQ(MustTranslate(c.Text).CharacterProperties().GetFontBold(), c.Bold) << Narrow(c.Text);
  // A number that is no multiple of one hundred, or an unknown word, leaves the weight unset,
  // which differs from setting it to not bold.
  EXPECT_EQ(Translate(u"font-weight: 650"), nullptr);
  EXPECT_EQ(Translate(u"font-weight: heavy"), nullptr);
}

// With three values the second serves both sides: 1pt 2pt 3pt gives 20 twips before, 40 left and
// right, and 60 after. A fifth value makes the whole declaration void.
TEST_F(CssTranslatorTest, MarginsAndIndents) {
  const TdxParagraphFormattingBase& box = MustTranslate(u"margin: 1pt 2pt 3pt").ParagraphProperties();
  EXPECT_EQ(box.GetSpacingBefore(), 20);
  EXPECT_EQ(box.GetLeftIndent(), 40);
  EXPECT_EQ(box.GetRightIndent(), 40);
  EXPECT_EQ(box.GetSpacingAfter(), 60);
  EXPECT_EQ(Translate(u"margin: 1pt 2pt 3pt 4pt 5pt"), nullptr);

  // Spacing above a paragraph cannot be negative and stops at 0, but an indent may be: -5pt × 20 =
  // -100 twips.
  EXPECT_EQ(MustTranslate(u"margin-top: -5pt").ParagraphProperties().GetSpacingBefore(), 0);
  EXPECT_EQ(MustTranslate(u"margin-left: -5pt").ParagraphProperties().GetLeftIndent(), -100);
  // One em is kept as 100 hundredths. It is not a length in twips until the unit is resolved
  // against a font size, so the unit must be read along with the value.
  const TdxCssProperties& relative = MustTranslate(u"margin-left: 1em");
  EXPECT_EQ(relative.ParagraphProperties().GetLeftIndent(), 100);
  EXPECT_EQ(relative.GetRelativeProperties().UnitRelativeLeftIndent(), u"em");

  // The sign moves into the indent type and the amount stays positive: -0.5in is a hanging indent
  // of 0.5 × 1440 = 720 twips.
  const TdxParagraphFormattingBase& hanging = MustTranslate(u"text-indent: -0.5in").ParagraphProperties();
  EXPECT_EQ(hanging.GetFirstLineIndentType(), TzaDiveDizuParagraphFirstLineIndent::Hanging);
  EXPECT_EQ(hanging.GetFirstLineIndent(), 720);
}

// A percentage and a bare number are both multipliers of the line, so 150% equals 1.5. A length is
// a minimum height in twips instead: 12pt × 20 = 240. The spacing type tells which meaning the
// number has.
TEST_F(CssTranslatorTest, LineHeights) {
  for (const std::u16string_view text : {u"line-height: 150%", u"line-height: 1.5"})
    EXPECT_FLOAT_EQ(MustTranslate(text).ParagraphProperties().GetLineSpacing(), 1.5f) << Narrow(text);
  const TdxParagraphFormattingBase& atLeast = MustTranslate(u"line-height: 12pt").ParagraphProperties();
  EXPECT_EQ(atLeast.GetLineSpacingType(), TzaDiveDizuParagraphLineSpacing::AtLeast);
  EXPECT_FLOAT_EQ(atLeast.GetLineSpacing(), 240.0f);
  EXPECT_EQ(Translate(u"line-height: normal"), nullptr);
}

// Absolute lengths in twips, cut to 1584 points; "normal" is none.
TEST_F(CssTranslatorTest, LetterSpacing) {
  // The limit is 1584 × 20 = 31680 twips on either side of zero. 1e39 is beyond the range of a
  // float and still has to land on that limit.
  const std::pair<std::u16string_view, int32_t> cases[] = {{u"letter-spacing: 2pt", 40},
                                                           {u"letter-spacing: -0.5pt", -10},
                                                           {u"letter-spacing: 4px", 60},
                                                           {u"letter-spacing: normal", 0},
                                                           {u"letter-spacing: 5000pt", 31680},
                                                           {u"letter-spacing: -1e39pt", -31680}};
  for (const auto& [text, twips] : cases) {
    const TdxCharacterFormattingBase& characters = MustTranslate(text).CharacterProperties();
    // The flag is set even for "normal": it is an explicit spacing of 0, unlike "line-height:
    // normal", which sets nothing.
    EXPECT_TRUE(characters.Options().GetValue(TzaDiveDizuUsedCharacterFormattingOption::UseSpacing)) << Narrow(text);
    EXPECT_EQ(characters.GetSpacing(), twips) << Narrow(text);
  }
}

// The blanks inside rgb(...) must not split the colour into several values. 1px is 0.75 points, so
// 15 twips, and colours carry their alpha in the top byte.
TEST_F(CssTranslatorTest, Borders) {
  const TdxHtmlBordersProperties& borders = MustTranslate(u"border: 1px solid rgb(255, 0, 0)").BordersProperties();
  for (const TdxHtmlBorderProperty* side :
       {&borders.TopBorder(), &borders.LeftBorder(), &borders.RightBorder(), &borders.BottomBorder()}) {
    EXPECT_EQ(side->Width(), 15);
    EXPECT_EQ(side->LineStyle(), TdxBorderLineStyle::Single);
    EXPECT_EQ(side->Color(), 0xFFFF0000u);
  }
  // A declaration for one side must leave the others unset, which the missing width flag of the
  // top border shows.
  const TdxHtmlBordersProperties& thick = MustTranslate(u"border-left: thick").BordersProperties();
  EXPECT_EQ(thick.LeftBorder().Width(), 90);
  EXPECT_FALSE(thick.TopBorder().UseWidth());
  EXPECT_EQ(MustTranslate(u"border-bottom-color: navy").BordersProperties().BottomBorder().Color(), 0xFF000080u);
}

// Names are matched in any case, and each digit of a short hex colour is doubled: #abc becomes
// AABBCC. An unknown name gives 0, which cannot be mistaken for a named colour because those have
// an alpha of FF.
TEST_F(CssTranslatorTest, Colours) {
  EXPECT_EQ(MustTranslate(u"color: DARKSEAGREEN").CharacterProperties().GetForeColor(), 0xFF8FBC8Bu);
  EXPECT_EQ(MustTranslate(u"color: #abc").CharacterProperties().GetForeColor(), 0xFFAABBCCu);
  EXPECT_EQ(TdxCssParser::GetColor(u"rebeccapurple"), 0xFF663399u);
  EXPECT_EQ(TdxCssParser::GetColor(u"nocolour"), 0u);
  // The shorthand passes over the image and applies the colour to the paragraph, the cell and the
  // table. The longhand background-color below leaves the paragraph's colour unset, so the two
  // must not share one handler unchecked.
  const TdxCssProperties& background = MustTranslate(u"background: url(x.png) yellow");
  EXPECT_EQ(background.ParagraphProperties().GetBackColor(), 0xFFFFFF00u);
  EXPECT_EQ(background.CellProperties().GetBackgroundColor(), 0xFFFFFF00u);
  EXPECT_EQ(background.TableProperties().BackgroundColor(), 0xFFFFFF00u);
  EXPECT_FALSE(MustTranslate(u"background-color: red")
                   .ParagraphProperties()
                   .Options()
                   .GetValue(TzaDiveDizuUsedParagraphFormattingOption::UseBackColor));
}

// Case matters for some values and not for others: "NOWRAP" is ignored while "CENTER" and "NONE"
// are accepted.
TEST_F(CssTranslatorTest, KeywordsAndTheirCase) {
  EXPECT_EQ(Translate(u"white-space: NOWRAP"), nullptr);
  EXPECT_TRUE(MustTranslate(u"white-space: nowrap").CellProperties().GetNoWrap());
  EXPECT_EQ(MustTranslate(u"text-align: CENTER").ParagraphProperties().GetAlignment(),
            TzaDiveDizuParagraphAlignment::Center);
  EXPECT_TRUE(MustTranslate(u"display: NONE").CharacterProperties().GetHidden());
  EXPECT_TRUE(MustTranslate(u"text-transform: uppercase").CharacterProperties().GetAllCaps());
  // The shorthand with a bullet name sets nothing; the same word in list-style-type selects a
  // bullet and its symbol font.
  EXPECT_EQ(Translate(u"list-style: square"), nullptr);
  const TdxHtmlListLevelProperties& level = MustTranslate(u"list-style-type: square").ListLevelProperties();
  EXPECT_EQ(level.Format(), TzaDiveDizuNumberingFormat::Bullet);
  EXPECT_EQ(level.BulletFontName(), u"Wingdings");

  // Centring has a meaning for tables only, so the image float stays unset; left applies to both.
  const TdxCssProperties& center = MustTranslate(u"float: center");
  EXPECT_EQ(center.TableProperties().TableAlignment(), TzaDiveDizuTableRowAlignment::Center);
  EXPECT_FALSE(center.ImageProperties().UseCssFloat());
  const TdxCssProperties& left = MustTranslate(u"float: left");
  EXPECT_EQ(left.TableProperties().TableAlignment(), TzaDiveDizuTableRowAlignment::Left);
  EXPECT_EQ(left.ImageProperties().CssFloat(), TdxHtmlCssFloat::Left);

  const TdxCharacterFormattingBase& decoration =
      MustTranslate(u"text-decoration: underline line-through").CharacterProperties();
  EXPECT_EQ(decoration.GetFontUnderlineType(), TzaDiveDizuUnderlineType::Single);
  EXPECT_EQ(decoration.GetFontStrikeoutType(), TzaDiveDizuStrikeoutType::Single);
  EXPECT_EQ(MustTranslate(u"mso-spacerun: yes").GetHasRawProperties(), true);
}

// A percentage is kept as a relative width and leaves the table's own width unset, whereas 1in is
// converted to 1440 twips at once.
TEST_F(CssTranslatorTest, WidthsHeightsAndPadding) {
  const TdxCssProperties& percent = MustTranslate(u"width: 50%");
  EXPECT_FLOAT_EQ(percent.GetRelativeProperties().RelativeWidth(), 50.0f);
  EXPECT_EQ(percent.GetRelativeProperties().UnitRelativeWidth(), u"%");
  EXPECT_FALSE(percent.TableProperties().UseWidth());
  EXPECT_EQ(MustTranslate(u"width: 1in").TableProperties().Width().GetValue(), 1440);
  // Zero is treated differently by the two properties: a width of 0 is dropped, but a height of 0
  // is stored as a minimum height.
  EXPECT_EQ(Translate(u"width: 0"), nullptr);
  const TdxCssProperties& height = MustTranslate(u"height: 0");
  EXPECT_TRUE(height.RowProperties().UseHeight());
  EXPECT_EQ(height.RowProperties().Height().GetValue(), 0);
  EXPECT_EQ(height.RowProperties().Height().GetType(), TdxHeightUnitType::Minimum);

  const TdxCellMargins& margins = MustTranslate(u"padding: 1pt 2pt 3pt").CellProperties().CellMargins();
  EXPECT_EQ(margins.Top().GetValue(), 20);
  EXPECT_EQ(margins.Left().GetValue(), 40);
  EXPECT_EQ(margins.Right().GetValue(), 40);
  EXPECT_EQ(margins.Bottom().GetValue(), 60);
  EXPECT_EQ(margins.Top().GetType(), TdxWidthUnitType::ModelUnits);
}

// 1e39 does not fit a float, whose largest value is about 3.4e38. Translate is used here because a
// null result is acceptable, while MustTranslate would throw on it.
TEST_F(CssTranslatorTest, OutOfRangeNumbersNeverRaise) {
  for (const std::u16string_view text :
       {u"border: 1e39px solid", u"border-width: 1e39px", u"font-size: 1e39pt", u"margin: 1e39pt -1e39pt",
        u"width: 1e39in", u"height: 1e39in", u"padding: 1e39cm", u"line-height: 1e39", u"text-indent: -1e39em",
        u"font: 1e39px/1e39 ''", u"font-family: ''"})
    EXPECT_NO_THROW(Translate(text)) << Narrow(text);
}

// Absolute units become points: 12px at 96 dots per inch is 12 × 72 / 96 = 9. Relative ones become
// hundredths of an em, with ex as half an em, so 2ex is 100; a percentage keeps its number. A
// missing or unknown unit counts as points.
TEST(CssLengthValueParserTest, UnitsToPointsOrRelativeAmounts) {
  struct TCase {
    std::u16string Text;
    float Points;
    std::u16string RelativeUnit;
  };
  const TCase cases[] = {
      {u"1.5em", 150, u"em"}, {u"2ex", 100, u"ex"}, {u"2rem", 200, u"rem"}, {u"50%", 50, u"%"},
      {u"1in", 72, u""},      {u"2pc", 24, u""},    {u"12px", 9, u""},      {u"2.54cm", 72, u""},
      {u"25.4mm", 72, u""},   {u"12", 12, u""},     {u"7pt", 7, u""},       {u"3zz", 3, u""},
  };
  for (const TCase& c : cases) {
    const TdxLengthValueParser parser(c.Text, 96);
    EXPECT_TRUE(parser.Success() && parser.GetIsDigit()) << Narrow(c.Text);
    EXPECT_NEAR(parser.PointsValue(), c.Points, 1e-4) << Narrow(c.Text);
    EXPECT_EQ(parser.RelativeUnit(), c.RelativeUnit) << Narrow(c.Text);
    EXPECT_EQ(parser.IsRelativeUnit(), !c.RelativeUnit.empty()) << Narrow(c.Text);
  }
  EXPECT_FALSE(TdxLengthValueParser(u"", 96).Success());
  // A word is told apart from a number by GetIsDigit, so callers need that check before they use
  // the points.
  EXPECT_FALSE(TdxLengthValueParser(u"auto", 96).GetIsDigit());
  // With a resolution of 0, pixels come to 0 points instead of a division by zero.
  EXPECT_EQ(TdxLengthValueParser(u"12px", 0).PointsValue(), 0.0f);
}

// Adding or removing a row changes the counts expected here, and the first and last rows are
// pinned by name.
TEST(CssParserTablesTest, KeywordAndColourTablesAreComplete) {
  const auto rows = TdxCssParser::KeywordRows();
  EXPECT_EQ(rows.size(), 103u);
  EXPECT_EQ(rows.front().Name, u"font-size");
  EXPECT_EQ(rows.back().Name, u"mso-spacerun");
  const TdxCssKeywordTable& table = TdxCssParser::CssKeywordTable();
  // The table is keyed by the name in capitals. Equal sizes therefore prove that no two rows
  // collapse into one key.
  EXPECT_EQ(table.size(), rows.size());
  for (const TdxCssKeywordRow& row : rows) {
    const auto found = table.find(TdxCustomCssParser::ConvertKeyToUpper(row.Name));
    ASSERT_NE(found, table.end()) << Narrow(row.Name);
    // The stored callable is unwrapped to its plain function pointer, because two std::function
    // objects cannot be compared with each other.
    EXPECT_EQ(*found->second.target<TdxCssPropertiesTranslateHandler>(), row.Handler);
  }
  const auto colours = TdxCssParser::HtmlColors();
  EXPECT_EQ(colours.size(), 148u);
  // Names go into the set in capitals, so two spellings that differ only in case would make it
  // smaller than the table.
  std::set<std::u16string> names;
  for (const TdxHtmlNamedColor& colour : colours) {
    names.insert(TdxCustomCssParser::ConvertKeyToUpper(colour.Name));
    EXPECT_EQ(colour.Color >> 24, 0xFFu) << Narrow(colour.Name);
  }
  EXPECT_EQ(names.size(), colours.size());
  EXPECT_TRUE(names.count(u"GRAY") && names.count(u"GREY") && names.count(u"REBECCAPURPLE"));
}

}  // namespace
