/*
 * Builds the lookup tables that pair the document model's enumeration values, characters and
 * colours with the texts the XML formats use for them. Each TdxWordProcessingMLValue holds two
 * spellings, the Open XML one and the WordML one, and the second is derived from the first unless
 * an entry gives it. The constructor fills the tables through the Fill helpers, and Instance hands
 * out the one constant object that holds them. Plain name arrays are tied to enumerations by
 * position alone, so their order matters as much as their content.
 */
#include "formats/docx/zaDiveDizu.OpenXml.Vocabulary.h"

#include <array>
#include <initializer_list>

// Derives the WordML spelling, then delegates. A text without capitals, such as "single", comes
// out unchanged and so counts as equal in both formats.
TdxWordProcessingMLValue::TdxWordProcessingMLValue(std::string_view AOpenXmlValue)
    : TdxWordProcessingMLValue(AOpenXmlValue, ConvertToWordML(AOpenXmlValue)) {}

// Takes both spellings as given, for pairs the derivation cannot produce. The equality flag is
// computed from the arguments and not from the members, so it does not depend on the order in
// which the members are initialized.
TdxWordProcessingMLValue::TdxWordProcessingMLValue(std::string_view AOpenXmlValue, std::string_view AWordMLValue)
    : FOpenXmlValue(AOpenXmlValue), FValuesAreEqual(AOpenXmlValue == AWordMLValue), FWordMLValue(AWordMLValue) {}

// Puts a hyphen before each capital and lowers it: "bothSides" becomes "both-sides" and
// "threeDEmboss" becomes "three-d-emboss". Digits and existing hyphens pass through. A leading
// capital would yield a leading hyphen, so texts that start with one have to be given explicitly.
std::string TdxWordProcessingMLValue::ConvertToWordML(std::string_view S) {
  // The vocabulary is ASCII, so an ASCII test is the upper-case test.
  std::string result;
  // Room for four hyphens, enough for "thinThickThinMediumGap"; a text with more capitals merely
  // grows the string.
  result.reserve(S.size() + 4);
  for (char c : S) {
    if (c >= 'A' && c <= 'Z') {
      result += '-';
      result += static_cast<char>(c - 'A' + 'a');
    } else {
      result += c;
    }
  }
  return result;
}

namespace {

// One table entry; an empty WordML form means the derived one.
template <typename T>
struct TEntry {
  T Key;
  // The text as Open XML spells it, and the source of the WordML form when that is left out.
  std::string_view OpenXml;
  std::string_view WordML = {};
};

// Adds the entries in the order listed. Since an empty WordML text selects the derived form, an
// entry cannot ask for a WordML text that really is empty.
template <typename T>
void Fill(TdxMLDictionary<T>& ATable, std::initializer_list<TEntry<T>> AEntries) {
  for (const TEntry<T>& entry : AEntries) {
    if (entry.WordML.empty())
      ATable.AddValue(entry.Key, entry.OpenXml);
    else
      ATable.Add(entry.Key, TdxWordProcessingMLValue(entry.OpenXml, entry.WordML));
  }
}

// A table with an entry for every ordinal.
template <typename T, size_t N>
void FillByOrdinal(TdxMLDictionary<T>& ATable, const std::array<std::string_view, N>& ANames) {
  // The position in the array becomes the enumeration value, so the names must stand in exactly
  // the order of the enumerators. Inserting or moving a name shifts the meaning of those after it
  // without any compile error.
  for (size_t i = 0; i < N; ++i) ATable.AddValue(static_cast<T>(i), ANames[i]);
}

// For tables keyed by a character. The WordML form is derived here without exception, so "emDash"
// is paired with "em-dash"; a pair that needs its own WordML text does not fit this helper.
void FillCharacters(TdxCharMLDictionary& ATable, std::initializer_list<std::pair<char16_t, std::string_view>> AEntries) {
  for (const auto& [key, value] : AEntries) ATable.emplace(key, TdxWordProcessingMLValue(value));
}

// Sets the alpha byte, which the colour lists below leave out: 0x0000FF becomes 0xFF0000FF.
// Without it the table colours would have zero alpha and would not match opaque colours of the
// same red, green and blue.
constexpr TdxAlphaColor Opaque(uint32_t ARgb) { return 0xFF000000u | ARgb; }

// Indexed by the border style's ordinal: "nil" is 0, "none" 1, "single" 2. Line styles come first,
// then the picture borders. The size is fixed: a surplus name does not compile, while a missing
// one leaves an empty text at the end, which would be added as an entry too.
constexpr std::array<std::string_view, 192> BorderLineStyleNames = {"nil", "none", "single", "thick", "double", "dotted", "dashed", "dotDash", "dotDotDash", "triple", "thinThickSmallGap", "thickThinSmallGap", "thinThickThinSmallGap", "thinThickMediumGap", "thickThinMediumGap", "thinThickThinMediumGap", "thinThickLargeGap", "thickThinLargeGap", "thinThickThinLargeGap", "wave", "doubleWave", "dashSmallGap", "dashDotStroked", "threeDEmboss", "threeDEngrave", "outset", "inset", "apples", "archedScallops", "babyPacifier", "babyRattle", "balloons3Colors", "balloonsHotAir", "basicBlackDashes", "basicBlackDots", "basicBlackSquares", "basicThinLines", "basicWhiteDashes", "basicWhiteDots", "basicWhiteSquares", "basicWideInline", "basicWideMidline", "basicWideOutline", "bats", "birds", "birdsFlight", "cabins", "cakeSlice", "candyCorn", "celticKnotwork", "certificateBanner", "chainLink", "champagneBottle", "checkedBarBlack", "checkedBarColor", "checkered", "christmasTree", "circlesLines", "circlesRectangles", "classicalWave", "clocks", "compass", "confetti", "confettiGrays", "confettiOutline", "confettiStreamers", "confettiWhite", "cornerTriangles", "couponCutoutDashes", "couponCutoutDots", "crazyMaze", "creaturesButterfly", "creaturesFish", "creaturesInsects", "creaturesLadyBug", "crossStitch", "cup", "decoArch", "decoArchColor", "decoBlocks", "diamondsGray", "doubleD", "doubleDiamonds", "earth1", "earth2", "eclipsingSquares1", "eclipsingSquares2", "eggsBlack", "fans", "film", "firecrackers", "flowersBlockPrint", "flowersDaisies", "flowersModern1", "flowersModern2", "flowersPansy", "flowersRedRose", "flowersRoses", "flowersTeacup", "flowersTiny", "gems", "gingerbreadMan", "gradient", "handmade1", "handmade2", "heartBalloon", "heartGray", "hearts", "heebieJeebies", "holly", "houseFunky", "hypnotic", "iceCreamCones", "lightBulb", "lightning1", "lightning2", "mapleLeaf", "mapleMuffins", "mapPins", "marquee", "marqueeToothed", "moons", "mosaic", "musicNotes", "northwest", "ovals", "packages", "palmsBlack", "palmsColor", "paperClips", "papyrus", "partyFavor", "partyGlass", "pencils", "people", "peopleHats", "peopleWaving", "poinsettias", "postageStamp", "pumpkin1", "pushPinNote1", "pushPinNote2", "pyramids", "pyramidsAbove", "quadrants", "rings", "safari", "sawtooth", "sawtoothGray", "scaredCat", "seattle", "shadowedSquares", "sharksTeeth", "shorebirdTracks", "skyrocket", "snowflakeFancy", "snowflakes", "sombrero", "southwest", "stars", "stars3d", "starsBlack", "starsShadowed", "starsTop", "sun", "swirligig", "tornPaper", "tornPaperBlack", "trees", "triangleParty", "triangles", "tribal1", "tribal2", "tribal3", "tribal4", "tribal5", "tribal6", "twistedLines1", "twistedLines2", "vine", "waveline", "weavingAngles", "weavingBraid", "weavingRibbon", "weavingStrips", "whiteFlowers", "woodwork", "xIllusions", "zanyTriangles", "zigZag", "zigZagStitch", "disabled"};

// Indexed by the numbering format's ordinal. "decimal" stands first, outside the alphabetical
// order the rest follows, so value 0 is the plain decimal format and "bullet" is 5. Sorting the
// whole list would change what the ordinals mean.
constexpr std::array<std::string_view, 60> NumberingFormatNames = {"decimal", "aiueo", "aiueoFullWidth", "arabicAbjad", "arabicAlpha", "bullet", "cardinalText", "chicago", "chineseCounting", "chineseCountingThousand", "chineseLegalSimplified", "chosung", "decimalEnclosedCircle", "decimalEnclosedCircleChinese", "decimalEnclosedFullstop", "decimalEnclosedParen", "decimalFullWidth", "decimalFullWidth2", "decimalHalfWidth", "decimalZero", "ganada", "hebrew1", "hebrew2", "hex", "hindiConsonants", "hindiCounting", "hindiNumbers", "hindiVowels", "ideographDigital", "ideographEnclosedCircle", "ideographLegalTraditional", "ideographTraditional", "ideographZodiac", "ideographZodiacTraditional", "iroha", "irohaFullWidth", "japaneseCounting", "japaneseDigitalTenThousand", "japaneseLegal", "koreanCounting", "koreanDigital", "koreanDigital2", "koreanLegal", "lowerLetter", "lowerRoman", "none", "numberInDash", "ordinal", "ordinalText", "russianLower", "russianUpper", "taiwaneseCounting", "taiwaneseCountingThousand", "taiwaneseDigital", "thaiCounting", "thaiLetters", "thaiNumbers", "upperLetter", "upperRoman", "vietnameseCounting"};

// Indexed by the shading pattern's ordinal. The digits in the names are part of the text and not
// the position: "pct5" is ordinal 6 and "pct10" is 7.
constexpr std::array<std::string_view, 38> ShadingPatternNames = {"clear", "diagCross", "diagStripe", "horzCross", "horzStripe", "nil", "pct5", "pct10", "pct12", "pct15", "pct20", "pct25", "pct30", "pct35", "pct37", "pct40", "pct45", "pct50", "pct55", "pct60", "pct62", "pct65", "pct70", "pct75", "pct80", "pct85", "pct87", "pct90", "pct95", "reverseDiagStripe", "solid", "thinDiagCross", "thinDiagStripe", "thinHorzCross", "thinHorzStripe", "thinReverseDiagStripe", "thinVertStripe", "vertStripe"};

// A named colour as red, green and blue; alpha is added when the table is filled.
struct TPresetColor {
  std::string_view Name;
  uint32_t Rgb;
};
// The names shorten dark, light and medium to "dk", "lt" and "med". Two names may share a colour,
// as "aqua" and "cyan" or "fuchsia" and "magenta" do, which is why the table built from this goes
// from name to colour. The shades are not ordered by name: "dkGray" (0xA9A9A9) is lighter than
// "gray" (0x808080).
constexpr TPresetColor PresetColors[] = {
{"aliceBlue", 0xF0F8FF},
{"antiqueWhite", 0xFAEBD7},
{"aqua", 0x00FFFF},
{"aquamarine", 0x7FFFD4},
{"azure", 0xF0FFFF},
{"beige", 0xF5F5DC},
{"bisque", 0xFFE4C4},
{"black", 0x000000},
{"blanchedAlmond", 0xFFEBCD},
{"blue", 0x0000FF},
{"blueViolet", 0x8A2BE2},
{"brown", 0xA52A2A},
{"burlyWood", 0xDEB887},
{"cadetBlue", 0x5F9EA0},
{"chartreuse", 0x7FFF00},
{"chocolate", 0xD2691E},
{"coral", 0xFF7F50},
{"cornflowerBlue", 0x6495ED},
{"cornsilk", 0xFFF8DC},
{"crimson", 0xDC143C},
{"cyan", 0x00FFFF},
{"deepPink", 0xFF1493},
{"deepSkyBlue", 0x00BFFF},
{"dimGray", 0x696969},
{"dkBlue", 0x00008B},
{"dkCyan", 0x008B8B},
{"dkGoldenrod", 0xB8860B},
{"dkGray", 0xA9A9A9},
{"dkGreen", 0x006400},
{"dkKhaki", 0xBDB76B},
{"dkMagenta", 0x8B008B},
{"dkOliveGreen", 0x556B2F},
{"dkOrange", 0xFF8C00},
{"dkOrchid", 0x9932CC},
{"dkRed", 0x8B0000},
{"dkSalmon", 0xE9967A},
{"dkSeaGreen", 0x8FBC8B},
{"dkSlateBlue", 0x483D8B},
{"dkSlateGray", 0x2F4F4F},
{"dkTurquoise", 0x00CED1},
{"dkViolet", 0x9400D3},
{"dodgerBlue", 0x1E90FF},
{"firebrick", 0xB22222},
{"floralWhite", 0xFFFAF0},
{"forestGreen", 0x228B22},
{"fuchsia", 0xFF00FF},
{"gainsboro", 0xDCDCDC},
{"ghostWhite", 0xF8F8FF},
{"gold", 0xFFD700},
{"goldenrod", 0xDAA520},
{"gray", 0x808080},
{"green", 0x008000},
{"greenYellow", 0xADFF2F},
{"honeydew", 0xF0FFF0},
{"hotPink", 0xFF69B4},
{"indianRed", 0xCD5C5C},
{"indigo", 0x4B0082},
{"ivory", 0xFFFFF0},
{"khaki", 0xF0E68C},
{"lavender", 0xE6E6FA},
{"lavenderBlush", 0xFFF0F5},
{"lawnGreen", 0x7CFC00},
{"lemonChiffon", 0xFFFACD},
{"lime", 0x00FF00},
{"limeGreen", 0x32CD32},
{"linen", 0xFAF0E6},
{"ltBlue", 0xADD8E6},
{"ltCoral", 0xF08080},
{"ltCyan", 0xE0FFFF},
{"ltGoldenrodYellow", 0xFAFAD2},
{"ltGray", 0xD3D3D3},
{"ltGreen", 0x90EE90},
{"ltPink", 0xFFB6C1},
{"ltSalmon", 0xFFA07A},
{"ltSeaGreen", 0x20B2AA},
{"ltSkyBlue", 0x87CEFA},
{"ltSlateGray", 0x778899},
{"ltSteelBlue", 0xB0C4DE},
{"ltYellow", 0xFFFFE0},
{"magenta", 0xFF00FF},
{"maroon", 0x800000},
{"medAquamarine", 0x66CDAA},
{"medBlue", 0x0000CD},
{"medOrchid", 0xBA55D3},
{"medPurple", 0x9370DB},
{"medSeaGreen", 0x3CB371},
{"medSlateBlue", 0x7B68EE},
{"medSpringGreen", 0x00FA9A},
{"medTurquoise", 0x48D1CC},
{"medVioletRed", 0xC71585},
{"midnightBlue", 0x191970},
{"mintCream", 0xF5FFFA},
{"mistyRose", 0xFFE4E1},
{"moccasin", 0xFFE4B5},
{"navajoWhite", 0xFFDEAD},
{"navy", 0x000080},
{"oldLace", 0xFDF5E6},
{"olive", 0x808000},
{"oliveDrab", 0x6B8E23},
{"orange", 0xFFA500},
{"orangeRed", 0xFF4500},
{"orchid", 0xDA70D6},
{"paleGoldenrod", 0xEEE8AA},
{"paleGreen", 0x98FB98},
{"paleTurquoise", 0xAFEEEE},
{"paleVioletRed", 0xDB7093},
{"papayaWhip", 0xFFEFD5},
{"peachPuff", 0xFFDAB9},
{"peru", 0xCD853F},
{"pink", 0xFFC0CB},
{"plum", 0xDDA0DD},
{"powderBlue", 0xB0E0E6},
{"purple", 0x800080},
{"red", 0xFF0000},
{"rosyBrown", 0xBC8F8F},
{"royalBlue", 0x4169E1},
{"saddleBrown", 0x8B4513},
{"salmon", 0xFA8072},
{"sandyBrown", 0xF4A460},
{"seaGreen", 0x2E8B57},
{"seaShell", 0xFFF5EE},
{"sienna", 0xA0522D},
{"silver", 0xC0C0C0},
{"skyBlue", 0x87CEEB},
{"slateBlue", 0x6A5ACD},
{"slateGray", 0x708090},
{"snow", 0xFFFAFA},
{"springGreen", 0x00FF7F},
{"steelBlue", 0x4682B4},
{"tan", 0xD2B48C},
{"teal", 0x008080},
{"thistle", 0xD8BFD8},
{"tomato", 0xFF6347},
{"turquoise", 0x40E0D0},
{"violet", 0xEE82EE},
{"wheat", 0xF5DEB3},
{"white", 0xFFFFFF},
{"whiteSmoke", 0xF5F5F5},
{"yellow", 0xFFFF00},
{"yellowGreen", 0x9ACD32}};

}  // namespace

// The tables are built on the first call, and the language guarantees that this happens once even
// when several threads arrive together. Callers then share one constant object, so reading the
// tables through it needs no further lock.
const TdxWordProcessingMLVocabulary& TdxWordProcessingMLVocabulary::Instance() {
  static const TdxWordProcessingMLVocabulary vocabulary;
  return vocabulary;
}

// Each table is filled independently of the others, so the order of the blocks carries no meaning.
// What matters is which helper is used: Fill names its keys, FillByOrdinal relies on position, and
// FillCharacters takes characters.
TdxWordProcessingMLVocabulary::TdxWordProcessingMLVocabulary() {
  using HAnchor = TdxHorizontalAnchorTypes;
  // An anchor to the column is spelled "text"; the vertical anchors further down use the same word
  // for the paragraph.
  Fill<HAnchor>(FHorizontalAnchorTypesTable, {{HAnchor::Column, "text"}, {HAnchor::Margin, "margin"}, {HAnchor::Page, "page"}});

  // Derived WordML forms apply here too, so "dotDash" is paired with "dot-dash".
  FillByOrdinal(FBorderLineStyleTable, BorderLineStyleNames);

  // The hyphen's key is the control character U+001F and not '-', so looking up an ordinary '-'
  // finds no entry in this table. The two dashes are keyed by their Unicode characters, U+2014 and
  // U+2013.
  FillCharacters(FChapterSeparatorsTable,
                 {{u':', "colon"}, {u'\u2014', "emDash"}, {u'\u2013', "enDash"}, {u'\u001F', "hyphen"}, {u'.', "period"}});

  using Conditional = TzaDiveDizuConditionalTableStyleFormattingType;
  // Both spellings are passed as the same text to keep the derivation away: "firstRow" stays
  // "firstRow" in WordML instead of becoming "first-row". Corners are named by compass point, so
  // bottom left is "swCell", and odd banding is "band1" while even banding is "band2".
  for (const auto& [key, value] : std::initializer_list<std::pair<Conditional, std::string_view>>{
           {Conditional::BottomLeftCell, "swCell"}, {Conditional::BottomRightCell, "seCell"},
           {Conditional::EvenColumnBanding, "band2Vert"}, {Conditional::EvenRowBanding, "band2Horz"},
           {Conditional::FirstColumn, "firstCol"}, {Conditional::FirstRow, "firstRow"},
           {Conditional::LastColumn, "lastCol"}, {Conditional::LastRow, "lastRow"},
           {Conditional::OddColumnBanding, "band1Vert"}, {Conditional::OddRowBanding, "band1Horz"},
           {Conditional::TopLeftCell, "nwCell"}, {Conditional::TopRightCell, "neCell"},
           {Conditional::WholeTable, "wholeTable"}})
    FConditionalTableStyleFormattingTypesTable.Add(key, TdxWordProcessingMLValue(value, value));

  // Keyed by file extension without the dot. The types are not unique: "wmf" and "emf" share one,
  // so the extension cannot be recovered from the content type alone.
  FContentTypeTable = {{"jpg", "image/jpeg"}, {"png", "image/png"},   {"bmp", "image/bitmap"},
                       {"tif", "image/tiff"}, {"gif", "image/gif"},   {"ico", "image/x-icon"},
                       {"wmf", "application/x-msmetafile"}, {"emf", "application/x-msmetafile"}};

  using RelH = TdxFloatingObjectRelativeFromHorizontal;
  using RelV = TdxFloatingObjectRelativeFromVertical;
  // The hyphenated names used in CSS-like style text. They contain no capitals, so both spellings
  // are equal. The outside and inside margins are called "outer" and "inner" here, unlike in the
  // table for the same keys below.
  Fill<RelH>(FFloatingObjectCssRelativeFromHorizontalTable,
             {{RelH::Margin, "margin"}, {RelH::Page, "page"}, {RelH::LeftMargin, "left-margin-area"},
              {RelH::RightMargin, "right-margin-area"}, {RelH::OutsideMargin, "outer-margin-area"},
              {RelH::InsideMargin, "inner-margin-area"}});
  // The vertical counterpart, with top and bottom margins in place of left and right.
  Fill<RelV>(FFloatingObjectCssRelativeFromVerticalTable,
             {{RelV::Margin, "margin"}, {RelV::Page, "page"}, {RelV::TopMargin, "top-margin-area"},
              {RelV::BottomMargin, "bottom-margin-area"}, {RelV::OutsideMargin, "outer-margin-area"},
              {RelV::InsideMargin, "inner-margin-area"}});

  using HAlign = TzaDiveDizuShapeHorizontalAlignment;
  // Alignment names without capitals, so one spelling serves both formats.
  Fill<HAlign>(FFloatingObjectHorizontalPositionAlignmentTable,
               {{HAlign::Left, "left"}, {HAlign::Center, "center"}, {HAlign::Right, "right"},
                {HAlign::Inside, "inside"}, {HAlign::Outside, "outside"}});
  using HPos = TzaDiveDizuShapeRelativeHorizontalPosition;
  // WordML gets explicit texts because its set is coarser: the left, right, inside and outside
  // margins all become "page", where the derivation would have given forms like "left-margin".
  // Going back from the WordML "page" therefore cannot tell these from a position relative to the
  // page itself.
  Fill<HPos>(FFloatingObjectHorizontalPositionTypeTable,
             {{HPos::Column, "column", "text"}, {HPos::Margin, "margin"}, {HPos::Page, "page"},
              {HPos::Character, "character", "char"}, {HPos::LeftMargin, "leftMargin", "page"},
              {HPos::RightMargin, "rightMargin", "page"}, {HPos::InsideMargin, "insideMargin", "page"},
              {HPos::OutsideMargin, "outsideMargin", "page"}});
  // The same keys as the CSS table above but in camel case, so "leftMargin" here stands against
  // "left-margin-area" there. The two tables are not interchangeable.
  Fill<RelH>(FFloatingObjectRelativeFromHorizontalTable,
             {{RelH::Margin, "margin"}, {RelH::Page, "page"}, {RelH::LeftMargin, "leftMargin"},
              {RelH::RightMargin, "rightMargin"}, {RelH::OutsideMargin, "outsideMargin"},
              {RelH::InsideMargin, "insideMargin"}});
  // Camel-case names for the vertical origins; the derived WordML form of "topMargin" is
  // "top-margin".
  Fill<RelV>(FFloatingObjectRelativeFromVerticalTable,
             {{RelV::Margin, "margin"}, {RelV::Page, "page"}, {RelV::TopMargin, "topMargin"},
              {RelV::BottomMargin, "bottomMargin"}, {RelV::OutsideMargin, "outsideMargin"},
              {RelV::InsideMargin, "insideMargin"}});

  using WrapSide = TdxFloatingObjectTextWrapSide;
  // Only "bothSides" differs between the formats, as "both-sides" in WordML.
  Fill<WrapSide>(FFloatingObjectTextWrapSideTable, {{WrapSide::Both, "bothSides"}, {WrapSide::Left, "left"},
                                                    {WrapSide::Right, "right"}, {WrapSide::Largest, "largest"}});
  using Wrap = TdxFloatingObjectTextWrapType;
  // The Open XML texts carry the prefix "wrap", which WordML drops. The second form is given for
  // each entry because the derivation would keep the prefix and turn "wrapSquare" into
  // "wrap-square".
  Fill<Wrap>(FFloatingObjectTextWrapTypeTable,
             {{Wrap::TopAndBottom, "wrapTopAndBottom", "topAndBottom"}, {Wrap::Square, "wrapSquare", "square"},
              {Wrap::Through, "wrapThrough", "through"}, {Wrap::Tight, "wrapTight", "tight"},
              {Wrap::None, "wrapNone", "none"}});

  using VAlign = TzaDiveDizuShapeVerticalAlignment;
  // As for the horizontal alignments, both formats share these texts.
  Fill<VAlign>(FFloatingObjectVerticalPositionAlignmentTable,
               {{VAlign::Top, "top"}, {VAlign::Center, "center"}, {VAlign::Bottom, "bottom"},
                {VAlign::Inside, "inside"}, {VAlign::Outside, "outside"}});
  using VPos = TzaDiveDizuShapeRelativeVerticalPosition;
  // WordML is coarser here as well: the top, bottom, inside and outside margins all become "page",
  // and a paragraph becomes "text". Converting to WordML and back can thus lose the exact origin.
  Fill<VPos>(FFloatingObjectVerticalPositionTypeTable,
             {{VPos::Margin, "margin"}, {VPos::Page, "page", "margin"}, {VPos::Line, "line"},
              {VPos::Paragraph, "paragraph", "text"}, {VPos::TopMargin, "topMargin", "page"},
              {VPos::BottomMargin, "bottomMargin", "page"}, {VPos::InsideMargin, "insideMargin", "page"},
              {VPos::OutsideMargin, "outsideMargin", "page"}});

  using Notes = TdxFootNotePosition;
  // The derived WordML forms are "beneath-text", "page-bottom", "doc-end" and "sect-end".
  Fill<Notes>(FFootNotePlacementTable, {{Notes::BelowText, "beneathText"}, {Notes::BottomOfPage, "pageBottom"},
                                        {Notes::EndOfDocument, "docEnd"}, {Notes::EndOfSection, "sectEnd"}});
  using Height = TdxHeightUnitType;
  // A minimum height is spelled "atLeast", or "at-least" in WordML; the same word serves for line
  // spacing below.
  Fill<Height>(FHeightUnitTypeTable, {{Height::Auto, "auto"}, {Height::Exact, "exact"}, {Height::Minimum, "atLeast"}});
  using HMode = TdxHorizontalAlignMode;
  Fill<HMode>(FHorizontalAlignModeTable, {{HMode::Center, "center"}, {HMode::Inside, "inside"}, {HMode::Left, "left"},
                                          {HMode::Outside, "outside"}, {HMode::Right, "right"}});
  using Restart = TzaDiveDizuLineNumberingRestart;
  // The WordML forms of the last two are "new-page" and "new-section".
  Fill<Restart>(FLineNumberingRestartTable, {{Restart::Continuous, "continuous"}, {Restart::NewPage, "newPage"},
                                             {Restart::NewSection, "newSection"}});
  using Spacing = TzaDiveDizuParagraphLineSpacing;
  // Four spacing kinds share the text "auto", so the text alone does not say which of them was
  // meant; only "exact" and "atLeast" name a single kind.
  Fill<Spacing>(FLineSpacingTable, {{Spacing::Single, "auto"}, {Spacing::Double, "auto"},
                                    {Spacing::Sesquialteral, "auto"}, {Spacing::Multiple, "auto"},
                                    {Spacing::Exactly, "exact"}, {Spacing::AtLeast, "atLeast"}});
  using NumAlign = TdxListNumberAlignment;
  Fill<NumAlign>(FListNumberAlignmentTable,
                 {{NumAlign::Left, "left"}, {NumAlign::Right, "right"}, {NumAlign::Center, "center"}});
  // The null character is a real key here, meaning that nothing follows the list number. It has to
  // be looked up like the space and the tab, and must not be taken for a missing separator.
  FillCharacters(FListNumberSeparatorTable, {{u'\0', "nothing"}, {u' ', "space"}, {u'\t', "tab"}});
  using Merge = TdxMergingState;
  Fill<Merge>(FMergingStateTable, {{Merge::Restart, "restart"}, {Merge::Continue, "continue"}});
  using ListType = TzaDiveDizuNumberingType;
  // Bullet and simple lists share one text, so reading "hybridMultilevel" does not tell them
  // apart. The WordML forms start with a capital, which the derivation can never produce, so they
  // are spelled out.
  Fill<ListType>(FNumberingListTypeTable, {{ListType::Bullet, "hybridMultilevel", "HybridMultilevel"},
                                           {ListType::Simple, "hybridMultilevel", "HybridMultilevel"},
                                           {ListType::MultiLevel, "multilevel", "Multilevel"}});
  // Page numbering takes the format names by ordinal, with "decimal" for value 0.
  FillByOrdinal(FPageNumberingFormatTable, NumberingFormatNames);
  using Align = TzaDiveDizuParagraphAlignment;
  // Justified text is spelled "both", meaning aligned at both edges.
  Fill<Align>(FParagraphAlignmentTable,
              {{Align::Left, "left"}, {Align::Right, "right"}, {Align::Center, "center"}, {Align::Justify, "both"}});

  // The empty colour is a key of its own with the text "none", so having no background also has a
  // name to write.
  FPredefinedBackgroundColors.emplace(TdxAlphaColors::Empty, TdxWordProcessingMLValue("none"));
  // Goes from colour to name, the reverse of the preset colours, so each colour may appear once.
  // The names are not those of the preset list: "green" here is 0x00FF00, which the presets call
  // "lime", while the presets' "green" (0x008000) is "darkGreen" here. Names from one list must
  // not be looked up in the other.
  for (const auto& [rgb, name] : std::initializer_list<std::pair<uint32_t, std::string_view>>{
           {0x000000, "black"},     {0x0000FF, "blue"},        {0x00FFFF, "cyan"},      {0x000080, "darkBlue"},
           {0x008080, "darkCyan"},  {0x808080, "darkGray"},    {0x008000, "darkGreen"}, {0x800080, "darkMagenta"},
           {0x800000, "darkRed"},   {0x808000, "darkYellow"},  {0x00FF00, "green"},     {0xC0C0C0, "lightGray"},
           {0xFF00FF, "magenta"},   {0xFF0000, "red"},         {0xFFFFFF, "white"},     {0xFFFF00, "yellow"}})
    FPredefinedBackgroundColors.emplace(Opaque(rgb), TdxWordProcessingMLValue(name));

  // Pairs a group's display name with its text in the file. The second is not always the first in
  // lower case: "Current User" becomes "current".
  FPredefinedGroupNames = {{"Everyone", "everyone"}, {"Current User", "current"},
                           {"Editors", "editors"},   {"Owners", "owners"},
                           {"Contributors", "contributors"}, {"Administrators", "administrators"}};
  // Goes from name to opaque colour, so "navy" yields 0xFF000080. Names that share a colour each
  // keep their own entry.
  for (const TPresetColor& color : PresetColors) FPresetColors.emplace(color.Name, Opaque(color.Rgb));

  // Breaks are stored in the text as control characters: U+000B for a line break, U+000C for a
  // page break and U+000E for a column break. The line break's WordML form is "text-wrapping".
  FillCharacters(FRunBreaksTable, {{u'\u000B', "textWrapping"}, {u'\u000C', "page"}, {u'\u000E', "column"}});
  using Start = TzaDiveDizuSectionStartType;
  // A section that starts in a new column is "nextColumn", or "next-column" in WordML.
  Fill<Start>(FSectionStartTypeTable, {{Start::NextPage, "nextPage"}, {Start::OddPage, "oddPage"},
                                       {Start::EvenPage, "evenPage"}, {Start::Column, "nextColumn"},
                                       {Start::Continuous, "continuous"}});
  // Ordinal 0 is "clear"; "nil" is a separate pattern at ordinal 5.
  FillByOrdinal(FShadingPatternTable, ShadingPatternNames);
  using Tab = TzaDiveDizuTabAlignmentType;
  Fill<Tab>(FTabAlignmentTable,
            {{Tab::Left, "left"}, {Tab::Right, "right"}, {Tab::Center, "center"}, {Tab::Decimal, "decimal"}});
  using Leader = TzaDiveDizuTabLeaderType;
  // The equal sign leader has no text of its own and shares "hyphen" with the hyphen leader, so a
  // text read as "hyphen" does not identify which of the two it was.
  Fill<Leader>(FTabLeaderTable, {{Leader::None, "none"}, {Leader::Dots, "dot"}, {Leader::Hyphens, "hyphen"},
                                 {Leader::EqualSign, "hyphen"}, {Leader::MiddleDots, "middleDot"},
                                 {Leader::ThickLine, "heavy"}, {Leader::Underline, "underscore"}});
  using Layout = TzaDiveDizuTableLayoutType;
  Fill<Layout>(FTableLayoutTypeTable, {{Layout::Autofit, "autofit"}, {Layout::Fixed, "fixed"}});
  using RowAlign = TzaDiveDizuTableRowAlignment;
  // Each row alignment has its own text; only "numTab" changes in WordML, to "num-tab".
  Fill<RowAlign>(FTableRowAlignmentTable, {{RowAlign::Both, "both"}, {RowAlign::Center, "center"},
                                           {RowAlign::Distribute, "distribute"}, {RowAlign::Left, "left"},
                                           {RowAlign::NumTab, "numTab"}, {RowAlign::Right, "right"}});
  using Vertical = TdxVerticalAlignment;
  // Text boxes use abbreviations for the same enumeration that the table of vertical alignments
  // spells out further down. Top, center and bottom need explicit WordML texts, since "ctr" would
  // otherwise stay "ctr" instead of "middle"; "just" is the same in both.
  Fill<Vertical>(FTextBoxVerticalAlignmentTable, {{Vertical::Top, "t", "top"}, {Vertical::Center, "ctr", "middle"},
                                                  {Vertical::Both, "just"}, {Vertical::Bottom, "b", "bottom"}});
  using Direction = TdxTextDirection;
  // The letters give the two flow directions, with a final "V" for the rotated variants. Each
  // capital starts a new part in WordML, so "tbRlV" becomes "tb-rl-v".
  Fill<Direction>(FTextDirectionTable, {{Direction::LeftToRightTopToBottom, "lrTb"},
                                        {Direction::LeftToRightTopToBottomRotated, "lrTbV"},
                                        {Direction::BottomToTopLeftToRight, "btLr"},
                                        {Direction::TopToBottomLeftToRightRotated, "tbLrV"},
                                        {Direction::TopToBottomRightToLeft, "tbRl"},
                                        {Direction::TopToBottomRightToLeftRotated, "tbRlV"}});
  using Underline = TzaDiveDizuUnderlineType;
  // The word order is uneven: the thin dash-dot line is "dotDash", while its thick form is
  // "dashDotHeavy". The thick variants therefore cannot be built by appending "Heavy" to the thin
  // names, and each is listed in full.
  Fill<Underline>(FUnderlineTable,
                  {{Underline::None, "none"}, {Underline::Single, "single"}, {Underline::Double, "double"},
                   {Underline::Dotted, "dotted"}, {Underline::Dashed, "dash"}, {Underline::LongDashed, "dashLong"},
                   {Underline::DashDotted, "dotDash"}, {Underline::DashDotDotted, "dotDotDash"},
                   {Underline::DoubleWave, "wavyDouble"}, {Underline::HeavyWave, "wavyHeavy"},
                   {Underline::ThickDashDotDotted, "dashDotDotHeavy"}, {Underline::ThickDashDotted, "dashDotHeavy"},
                   {Underline::ThickDashed, "dashedHeavy"}, {Underline::ThickDotted, "dottedHeavy"},
                   {Underline::ThickLongDashed, "dashLongHeavy"}, {Underline::ThickSingle, "thick"},
                   {Underline::Wave, "wave"}});
  // The same enumeration as for text boxes but with full words: center is "center" and not "ctr",
  // and justified is "both" and not "just".
  Fill<Vertical>(FVerticalAlignmentTable, {{Vertical::Top, "top"}, {Vertical::Center, "center"},
                                           {Vertical::Bottom, "bottom"}, {Vertical::Both, "both"}});
  using VMode = TdxVerticalAlignMode;
  // Unlike the horizontal modes, this set has "inline" as well.
  Fill<VMode>(FVerticalAlignModeTable, {{VMode::Bottom, "bottom"}, {VMode::Center, "center"}, {VMode::Inline, "inline"},
                                        {VMode::Inside, "inside"}, {VMode::Outside, "outside"}, {VMode::Top, "top"}});
  using VAnchor = TdxVerticalAnchorTypes;
  // Here "text" stands for the paragraph, whereas in the horizontal table it stands for the
  // column.
  Fill<VAnchor>(FVerticalAnchorTypesTable,
                {{VAnchor::Paragraph, "text"}, {VAnchor::Margin, "margin"}, {VAnchor::Page, "page"}});
  using Width = TdxWidthUnitType;
  // The unit decides how the number beside it is read: "pct" counts fiftieths of a percent, so
  // 5000 is the full width, while "dxa" counts twentieths of a point, so 1440 is an inch.
  Fill<Width>(FWidthUnitTypesTable, {{Width::Auto, "auto"}, {Width::FiftiethsOfPercent, "pct"},
                                     {Width::ModelUnits, "dxa"}, {Width::Nil, "nil"}});
}
