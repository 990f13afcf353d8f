/*
 * Checks how the children of a w:rPr element become character formatting. TRunReader wraps a
 * fragment in w:rPr and runs it through a test importer whose root destination is TBody, which
 * passes the element on to the run properties reader. The tests then look at the importer's input
 * position, or at a second formatting that takes the document defaults. Values are often checked
 * together with their use option, since only the option tells a property that was read from one
 * that kept its initial value.
 */
#include "formats/docx/zaDiveDizu.Import.OpenXml.RunProperties.h"

#include "formats/docx/OpenXmlTestSupport.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.CharacterFormatting.h"
#include "model/zaDiveDizu.Platform.Font.h"

#include <gtest/gtest.h>

namespace {

using velmo::test::TOpenXmlTestImporter;
using U = TzaDiveDizuUsedCharacterFormattingOption;

// A getter alone can't tell "set to false" from "not mentioned": w:i with 0 and no w:i at all both
// give a false italic, but only the first sets the option.
bool Uses(const TdxCharacterFormattingBase& AFormatting, U AOption) { return AFormatting.Options().GetValue(AOption); }

// The body reads w:rPr into the input position's formatting, and w:defaults into
// a second formatting through the document-defaults font reader.
class TBody : public TdxElementDestination {
public:
  TBody(TdxWordProcessingMLBaseImporter& AImporter, TdxCharacterFormattingBase& ADefaults)
      : TdxElementDestination(AImporter), FDefaults(&ADefaults) {}
  const TdxElementHandlerTable& GetElementHandlerTable() const override {
    // The table is static and so shared by all TBody objects. Its handlers capture nothing and
    // reach the current object through the importer's destination stack instead.
    static const TdxElementHandlerTable table{
        {"body", [](TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) { return AImporter.PeekDestination(); }},
        {"rPr",
         [](TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) -> TdxDestinationPtr {
           return std::make_shared<TdxRunPropertiesDestination>(AImporter, AImporter.GetPosition().CharacterFormatting());
         }},
        {"rFonts", [](TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) -> TdxDestinationPtr {
           // The cast is unchecked and holds because this handler is looked up in TBody's own
           // table, so a TBody is on top of the stack. A w:rFonts inside w:rPr goes to the run
           // properties reader and never gets here.
           auto& body = static_cast<TBody&>(*AImporter.PeekDestination());
           return std::make_shared<TdxDefaultFontNameDestination>(AImporter, *body.FDefaults);
         }}};
    return table;
  }

private:
  // Not owned: it points to the reader's Defaults, which has to outlive the import.
  TdxCharacterFormattingBase* FDefaults;
};

struct TRunReader {
  TdxDocumentModel Model;
  std::unique_ptr<TdxCharacterFormattingBase> Defaults = Model.CreateEmptyCharacterFormatting();
  // Members are built in the order declared, so Model and Defaults exist before the importer that
  // uses them. The lambda keeps this, so a reader must stay where it was built.
  TOpenXmlTestImporter Importer{Model, [this](TdxWordProcessingMLBaseImporter& AImporter) -> TdxDestinationPtr {
                                  return std::make_shared<TBody>(AImporter, *Defaults);
                                }};

  // The input position's formatting after reading AProperties as one w:rPr.
  const TdxCharacterFormattingBase& Read(std::string_view AProperties) {
    Importer.ImportBody("<w:rPr>" + std::string(AProperties) + "</w:rPr>");
    // This is a reference, not a snapshot, so the tests keep the reader in a named variable as
    // long as they look at the formatting.
    return Importer.GetPosition().CharacterFormatting();
  }
};

TEST(OpenXmlRunProperties, OnOffProperties) {
  TRunReader reader;
  // Covers the spellings of an on/off value: no w:val, "on" and "1" switch on, "0" switches off.
  const auto& bold = reader.Read("<w:b/><w:i w:val=\"0\"/><w:caps w:val=\"on\"/><w:vanish w:val=\"1\"/><w:noProof/>");
  EXPECT_TRUE(bold.GetFontBold());
  EXPECT_FALSE(bold.GetFontItalic());
  EXPECT_TRUE(Uses(bold, U::UseFontItalic));  // cleared explicitly
  EXPECT_TRUE(bold.GetAllCaps());
  EXPECT_TRUE(bold.GetHidden());
  EXPECT_TRUE(bold.GetNoProof());
  // The value is matched by case, and a wrong one throws rather than counting as false. The check
  // stands last because it reads again into the formatting that bold refers to.
  EXPECT_THROW(reader.Read("<w:b w:val=\"True\"/>"), EzaDiveDizuArgumentException);
}

TEST(OpenXmlRunProperties, Underline) {
  TRunReader reader;
  // "words" has no type of its own: it becomes a single line plus the words-only flag. A missing
  // w:val means no underline, while an unknown name such as "zigzag" still gives a single one.
  // Six-digit colours get full alpha, so FF0000 is 0xFFFF0000.
  const struct {
    const char* Element;
    TzaDiveDizuUnderlineType Type;
    bool WordsOnly;
    TdxAlphaColor Color;
  } cases[] = {
      {"<w:u w:val=\"words\"/>", TzaDiveDizuUnderlineType::Single, true, TdxAlphaColors::Empty},
      {"<w:u w:val=\"double\" w:color=\"FF0000\"/>", TzaDiveDizuUnderlineType::Double, false, 0xFFFF0000u},
      {"<w:u/>", TzaDiveDizuUnderlineType::None, false, TdxAlphaColors::Empty},
      {"<w:u w:val=\"dotDotDash\" w:color=\"auto\"/>", TzaDiveDizuUnderlineType::DashDotDotted, false, TdxAlphaColors::Empty},
      {"<w:u w:val=\"zigzag\"/>", TzaDiveDizuUnderlineType::Single, false, TdxAlphaColors::Empty},
  };
  for (const auto& c : cases) {
    TRunReader fresh;
    const auto& formatting = fresh.Read(c.Element);
    EXPECT_EQ(formatting.GetFontUnderlineType(), c.Type) << c.Element;
    EXPECT_EQ(formatting.GetUnderlineWordsOnly(), c.WordsOnly) << c.Element;
    // Empty in the table means that no colour may have been set, as for "auto", so the option is
    // checked for every case and the value only where there is one.
    EXPECT_EQ(Uses(formatting, U::UseUnderlineColor), c.Color != TdxAlphaColors::Empty) << c.Element;
    if (c.Color != TdxAlphaColors::Empty) {
      EXPECT_EQ(formatting.GetUnderlineColor(), c.Color) << c.Element;
    }
  }
}

TEST(OpenXmlRunProperties, SizesScriptsAndStrikeouts) {
  TRunReader reader;
  // w:sz counts half points and the model keeps the doubled size, so 23, which is 11.5 points,
  // comes through without rounding.
  const auto& formatting = reader.Read("<w:sz w:val=\"23\"/><w:vertAlign w:val=\"superscript\"/><w:dstrike/>");
  EXPECT_EQ(formatting.GetDoubleFontSize(), 23);
  EXPECT_EQ(formatting.GetScript(), TdxCharacterFormattingScript::Superscript);
  EXPECT_EQ(formatting.GetFontStrikeoutType(), TzaDiveDizuStrikeoutType::Double);

  TRunReader other;
  // A zero size and an unknown vertical alignment are dropped and leave their options unset. A
  // strike of "false" is a real value: it sets the option with the type None.
  const auto& ignored = other.Read("<w:sz w:val=\"0\"/><w:vertAlign w:val=\"raised\"/><w:strike w:val=\"false\"/>");
  EXPECT_FALSE(Uses(ignored, U::UseDoubleFontSize));
  EXPECT_FALSE(Uses(ignored, U::UseScript));
  EXPECT_EQ(ignored.GetFontStrikeoutType(), TzaDiveDizuStrikeoutType::None);
  EXPECT_TRUE(Uses(ignored, U::UseFontStrikeoutType));
}

// w:spacing in twips, a measure with its unit too; beyond 1584 points it is cut to that.
TEST(OpenXmlRunProperties, LetterSpacing) {
  // A point is 20 twips, so 2pt gives 40, and the limit of 1584 points is 31680 on either side of
  // zero. Zero is a value like the others and sets the option.
  const std::pair<const char*, int32_t> cases[] = {
      {"40", 40}, {"-20", -20}, {"0", 0}, {"2pt", 40}, {"99999", 31680}, {"-99999", -31680}};
  for (const auto& [value, twips] : cases) {
    TRunReader reader;
    const auto& formatting = reader.Read(std::string("<w:spacing w:val=\"") + value + "\"/>");
    EXPECT_TRUE(Uses(formatting, U::UseSpacing)) << value;
    EXPECT_EQ(formatting.GetSpacing(), twips) << value;
  }
}

TEST(OpenXmlRunProperties, ColoursHighlightAndShading) {
  TRunReader reader;
  const auto& formatting = reader.Read("<w:color w:val=\"00FF00\"/><w:highlight w:val=\"yellow\"/><w:shd w:val=\"clear\" w:fill=\"0000FF\"/>");
  EXPECT_EQ(formatting.GetForeColor(), 0xFF00FF00u);
  EXPECT_EQ(formatting.GetBackColor(), 0xFFFFFF00u);  // the highlight wins over the shading after it

  // Shading gives a back colour only with a pattern of "clear" or none at all, and a fill that
  // names a colour. A percentage pattern or an "auto" fill leaves the option unset.
  const struct {
    const char* Element;
    TdxAlphaColor Back;
  } shading[] = {{"<w:shd w:val=\"clear\" w:fill=\"0000FF\"/>", 0xFF0000FFu},
                 {"<w:shd w:fill=\"0000FF\"/>", 0xFF0000FFu},
                 {"<w:shd w:val=\"pct25\" w:fill=\"0000FF\"/>", TdxAlphaColors::Empty},
                 {"<w:shd w:val=\"clear\" w:fill=\"auto\"/>", TdxAlphaColors::Empty},
                 {"<w:highlight w:val=\"dark-red\"/>", 0xFF800000u}};
  for (const auto& c : shading) {
    TRunReader fresh;
    const auto& read = fresh.Read(c.Element);
    EXPECT_EQ(Uses(read, U::UseBackColor), c.Back != TdxAlphaColors::Empty) << c.Element;
    if (c.Back != TdxAlphaColors::Empty) {
      EXPECT_EQ(read.GetBackColor(), c.Back) << c.Element;
    }
  }

  TRunReader automatic;
  const auto& colour = automatic.Read("<w:color w:val=\"auto\"/>");
  // Unlike "auto" in an underline or a fill, an automatic text colour counts as set, with Empty as
  // its value.
  EXPECT_TRUE(Uses(colour, U::UseForeColor));
  EXPECT_EQ(colour.GetForeColor(), TdxAlphaColors::Empty);
}

TEST(OpenXmlRunProperties, FontNames) {
  TRunReader reader;
  // w:ascii comes before w:hAnsi, which is used only when w:ascii is missing. An East Asian name
  // alone sets no font.
  EXPECT_EQ(reader.Read("<w:rFonts w:ascii=\"Arial\" w:hAnsi=\"Georgia\"/>").GetFontName(), u"Arial");
  TRunReader hAnsi;
  EXPECT_EQ(hAnsi.Read("<w:rFonts w:hAnsi=\"Georgia\"/>").GetFontName(), u"Georgia");
  TRunReader eastAsian;
  EXPECT_FALSE(Uses(eastAsian.Read("<w:rFonts w:eastAsia=\"MS Mincho\"/>"), U::UseFontName));

  TRunReader defaults;
  // Without a w:rPr around it the element reaches TBody's own handler, and so the
  // document-defaults reader. That one fills in the default font name where the run reader would
  // leave the name unset.
  defaults.Importer.ImportBody("<w:rFonts w:eastAsia=\"MS Mincho\"/>");
  EXPECT_EQ(defaults.Defaults->GetFontName(), TzaDiveDizuControlCompatibility::DefaultFontName());
  EXPECT_TRUE(Uses(*defaults.Defaults, U::UseFontName));
}

TEST(OpenXmlRunProperties, CharacterStyleReference) {
  TRunReader reader;
  // Stands in for styles read earlier: it maps the style's id to its index in the model.
  reader.Importer.CharacterStyles = {{"Strong", 3}};
  reader.Read("<w:rStyle w:val=\"Strong\"/>");
  EXPECT_EQ(reader.Importer.GetPosition().CharacterStyleIndex(), 3);
  // The same reader is used again, so an index left from the first read would show up as 3.
  reader.Read("<w:rStyle w:val=\"Missing\"/>");
  EXPECT_EQ(reader.Importer.GetPosition().CharacterStyleIndex(), 0);  // each w:rPr starts from no style
}

TEST(OpenXmlRunProperties, UnknownChildrenAreSkipped) {
  TRunReader reader;
  // The w:b inside the unknown w:kern must not take effect, so skipping has to cover the whole
  // subtree. The w:i at the end shows that reading resumes at the right depth.
  const auto& formatting = reader.Read("<w:kern w:val=\"16\"><w:b/></w:kern><w:lang w:val=\"en-US\"/><w:i/>");
  EXPECT_FALSE(Uses(formatting, U::UseFontBold));
  EXPECT_TRUE(formatting.GetFontItalic());
}

}  // namespace
