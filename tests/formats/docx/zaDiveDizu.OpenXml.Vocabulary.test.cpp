/*
 * Checks the shared tables that pair model values, characters and colours with the names used in
 * Open XML and WordML files. The size test guards against lost or added entries, and the later
 * tests sample single entries and look them up in both directions. Many entries carry two
 * spellings, so lookups exist that accept either form and others that accept just one. Where
 * several keys share a name, the tests pin down which key each kind of lookup returns. The tests
 * only read the one vocabulary instance, so their order does not matter.
 */
#include "formats/docx/zaDiveDizu.OpenXml.Vocabulary.h"

#include <gtest/gtest.h>

namespace {

const TdxWordProcessingMLVocabulary& V() { return TdxWordProcessingMLVocabulary::Instance(); }

// The tables come in two kinds: TdxMLDictionary offers Count(), while plain hash maps offer
// size(). These two overloads let the list of cases treat both alike.
template <typename T>
size_t Size(const TdxMLDictionary<T>& ATable) { return ATable.Count(); }
template <typename K, typename M>
size_t Size(const std::unordered_map<K, M>& ATable) { return ATable.size(); }

TEST(OpenXmlVocabulary, EveryTableHoldsItsEntries) {
  const auto& v = V();
  const struct {
    const char* Name;
    // Counts keys, not distinct names. Single and Multiple line spacing both use "auto", for
    // example, yet each has its own entry.
    size_t Actual;
    size_t Expected;
  } cases[] = {
      {"HorizontalAnchorTypes", Size(v.FHorizontalAnchorTypesTable), 3},
      {"BorderLineStyle", Size(v.FBorderLineStyleTable), 192},
      {"ChapterSeparators", Size(v.FChapterSeparatorsTable), 5},
      {"ConditionalTableStyleFormattingTypes", Size(v.FConditionalTableStyleFormattingTypesTable), 13},
      {"ContentType", Size(v.FContentTypeTable), 8},
      {"CssRelativeFromHorizontal", Size(v.FFloatingObjectCssRelativeFromHorizontalTable), 6},
      {"CssRelativeFromVertical", Size(v.FFloatingObjectCssRelativeFromVerticalTable), 6},
      {"HorizontalPositionAlignment", Size(v.FFloatingObjectHorizontalPositionAlignmentTable), 5},
      {"HorizontalPositionType", Size(v.FFloatingObjectHorizontalPositionTypeTable), 8},
      {"RelativeFromHorizontal", Size(v.FFloatingObjectRelativeFromHorizontalTable), 6},
      {"RelativeFromVertical", Size(v.FFloatingObjectRelativeFromVerticalTable), 6},
      {"TextWrapSide", Size(v.FFloatingObjectTextWrapSideTable), 4},
      {"TextWrapType", Size(v.FFloatingObjectTextWrapTypeTable), 5},
      {"VerticalPositionAlignment", Size(v.FFloatingObjectVerticalPositionAlignmentTable), 5},
      {"VerticalPositionType", Size(v.FFloatingObjectVerticalPositionTypeTable), 8},
      {"FootNotePlacement", Size(v.FFootNotePlacementTable), 4},
      {"HeightUnitType", Size(v.FHeightUnitTypeTable), 3},
      {"HorizontalAlignMode", Size(v.FHorizontalAlignModeTable), 5},
      {"LineNumberingRestart", Size(v.FLineNumberingRestartTable), 3},
      {"LineSpacing", Size(v.FLineSpacingTable), 6},
      {"ListNumberAlignment", Size(v.FListNumberAlignmentTable), 3},
      {"ListNumberSeparator", Size(v.FListNumberSeparatorTable), 3},
      {"MergingState", Size(v.FMergingStateTable), 2},
      {"NumberingListType", Size(v.FNumberingListTypeTable), 3},
      {"PageNumberingFormat", Size(v.FPageNumberingFormatTable), 60},
      {"ParagraphAlignment", Size(v.FParagraphAlignmentTable), 4},
      {"PredefinedBackgroundColors", Size(v.FPredefinedBackgroundColors), 17},
      {"PredefinedGroupNames", Size(v.FPredefinedGroupNames), 6},
      {"PresetColors", Size(v.FPresetColors), 140},
      {"RunBreaks", Size(v.FRunBreaksTable), 3},
      {"SectionStartType", Size(v.FSectionStartTypeTable), 5},
      {"ShadingPattern", Size(v.FShadingPatternTable), 38},
      {"TabAlignment", Size(v.FTabAlignmentTable), 4},
      {"TabLeader", Size(v.FTabLeaderTable), 7},
      {"TableLayoutType", Size(v.FTableLayoutTypeTable), 2},
      {"TableRowAlignment", Size(v.FTableRowAlignmentTable), 6},
      {"TextBoxVerticalAlignment", Size(v.FTextBoxVerticalAlignmentTable), 4},
      {"TextDirection", Size(v.FTextDirectionTable), 6},
      {"Underline", Size(v.FUnderlineTable), 17},
      {"VerticalAlignment", Size(v.FVerticalAlignmentTable), 4},
      {"VerticalAlignMode", Size(v.FVerticalAlignModeTable), 6},
      {"VerticalAnchorTypes", Size(v.FVerticalAnchorTypesTable), 3},
      {"WidthUnitTypes", Size(v.FWidthUnitTypesTable), 4},
  };
  // Guards the list itself: if a row is dropped by mistake, its table would otherwise go unchecked
  // without any failure.
  EXPECT_EQ(std::size(cases), 43u);
  for (const auto& c : cases) EXPECT_EQ(c.Actual, c.Expected) << c.Name;
}

// The rule puts a dash before every capital, even the first letter, so "Left" becomes "-left". An
// empty name stays empty.
TEST(OpenXmlVocabulary, WordMLFormReplacesEachCapitalByDashAndLowerCase) {
  const struct {
    const char* In;
    const char* Out;
  } cases[] = {{"bothSides", "both-sides"}, {"page", "page"}, {"Left", "-left"}, {"thinThickThinSmallGap", "thin-thick-thin-small-gap"}, {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(TdxWordProcessingMLValue::ConvertToWordML(c.In), c.Out) << c.In;
  // "page" has no capitals, so both of its forms are the same. The two-argument form gives the
  // WordML name separately, here "none" beside "wrapNone".
  EXPECT_TRUE(TdxWordProcessingMLValue("page").FValuesAreEqual);
  EXPECT_FALSE(TdxWordProcessingMLValue("wrapNone", "none").FValuesAreEqual);
}

TEST(OpenXmlVocabulary, ReadersAcceptEitherFormAndResolveSharedStrings) {
  const auto& v = V();
  using Side = TdxFloatingObjectTextWrapSide;
  // The default passed in differs from the expected key, so a failed lookup cannot pass as a hit.
  // The same holds for the other lookups here that are expected to succeed.
  EXPECT_EQ(v.FFloatingObjectTextWrapSideTable.GetKeyByStringDef("bothSides", Side::Largest), Side::Both);
  EXPECT_EQ(v.FFloatingObjectTextWrapSideTable.GetKeyByStringDef("both-sides", Side::Largest), Side::Both);

  using Spacing = TzaDiveDizuParagraphLineSpacing;
  // Single and Multiple share the name "auto". The lookups with a default return Single, but
  // TryGetKeyByOpenXmlString returns Multiple, so one cannot simply be swapped for the other.
  EXPECT_EQ(v.FLineSpacingTable.GetKeyByStringDef("auto", Spacing::AtLeast), Spacing::Single);
  EXPECT_EQ(v.FLineSpacingTable.GetKeyByOpenXmlStringDef("auto", Spacing::AtLeast), Spacing::Single);
  Spacing spacing = Spacing::AtLeast;
  EXPECT_TRUE(v.FLineSpacingTable.TryGetKeyByOpenXmlString("auto", spacing));
  EXPECT_EQ(spacing, Spacing::Multiple);

  using Leader = TzaDiveDizuTabLeaderType;
  EXPECT_EQ(v.FTabLeaderTable.GetKeyByStringDef("hyphen", Leader::None), Leader::Hyphens);
  // An equal sign leader is written as "hyphen", and that name reads back as Hyphens. The pairing
  // is one-way, so such a leader does not survive a save and a read.
  EXPECT_EQ(v.FTabLeaderTable[Leader::EqualSign].FOpenXmlValue, "hyphen");

  using ListType = TzaDiveDizuNumberingType;
  const auto& lists = v.FNumberingListTypeTable;
  // The same string gives Bullet when either form is accepted and Simple when only Open XML names
  // are.
  EXPECT_EQ(lists.GetKeyByStringDef("hybridMultilevel", ListType::MultiLevel), ListType::Bullet);
  EXPECT_EQ(lists.GetKeyByOpenXmlStringDef("hybridMultilevel", ListType::MultiLevel), ListType::Simple);
  // The spelling with a capital H is known only to the lookup that accepts both forms. The Open
  // XML lookup misses it and returns the default, MultiLevel.
  EXPECT_EQ(lists.GetKeyByStringDef("HybridMultilevel", ListType::MultiLevel), ListType::Bullet);
  EXPECT_EQ(lists.GetKeyByOpenXmlStringDef("HybridMultilevel", ListType::MultiLevel), ListType::MultiLevel);
  EXPECT_EQ(lists.GetKeyByStringDef("multilevel", ListType::Simple), ListType::MultiLevel);
  EXPECT_EQ(lists.GetKeyByStringDef("Multilevel", ListType::Simple), ListType::MultiLevel);

  using HPos = TzaDiveDizuShapeRelativeHorizontalPosition;
  const auto& horizontal = v.FFloatingObjectHorizontalPositionTypeTable;
  EXPECT_EQ(horizontal.GetKeyByStringDef("page", HPos::Margin), HPos::Page);
  EXPECT_EQ(horizontal.GetKeyByStringDef("text", HPos::Margin), HPos::Column);
  // "text" names a column only in the WordML form, so the Open XML lookup falls back to the
  // default.
  EXPECT_EQ(horizontal.GetKeyByOpenXmlStringDef("text", HPos::Margin), HPos::Margin);

  using VPos = TzaDiveDizuShapeRelativeVerticalPosition;
  const auto& vertical = v.FFloatingObjectVerticalPositionTypeTable;
  EXPECT_EQ(vertical.GetKeyByStringDef("text", VPos::Line), VPos::Paragraph);
  EXPECT_EQ(vertical.GetKeyByStringDef("margin", VPos::Line), VPos::Margin);
  EXPECT_EQ(vertical.GetKeyByStringDef("page", VPos::Line), VPos::Page);
  VPos position = VPos::Line;
  EXPECT_FALSE(vertical.TryGetKeyByOpenXmlString("text", position));
  // A failed lookup leaves the output variable as it was, so callers can set their default
  // beforehand.
  EXPECT_EQ(position, VPos::Line);
}

TEST(OpenXmlVocabulary, ComparisonsAreExact) {
  using Align = TzaDiveDizuParagraphAlignment;
  const auto& alignment = V().FParagraphAlignmentTable;
  EXPECT_EQ(alignment.GetKeyByStringDef("both", Align::Left), Align::Justify);
  // Neither case nor surrounding spaces are ignored: "Center" and " center" both miss and give the
  // default, while "both" is an exact match.
  EXPECT_EQ(alignment.GetKeyByStringDef("Center", Align::Left), Align::Left);
  EXPECT_EQ(alignment.GetKeyByStringDef(" center", Align::Left), Align::Left);
}

// Samples entries spread over the long tables. A name attached to the wrong key would keep the
// size right, so the size test alone could not notice it.
TEST(OpenXmlVocabulary, EntriesByOrdinal) {
  const auto& v = V();
  const struct {
    TzaDiveDizuNumberingFormat Format;
    const char* OpenXml;
    const char* WordML;
  } formats[] = {{TzaDiveDizuNumberingFormat::Decimal, "decimal", "decimal"},
                 {TzaDiveDizuNumberingFormat::AIUEOFullWidthHiragana, "aiueoFullWidth", "aiueo-full-width"},
                 {TzaDiveDizuNumberingFormat::DecimalEnclosedParentheses, "decimalEnclosedParen", "decimal-enclosed-paren"},
                 {TzaDiveDizuNumberingFormat::HindiDescriptive, "hindiCounting", "hindi-counting"},
                 {TzaDiveDizuNumberingFormat::None, "none", "none"},
                 {TzaDiveDizuNumberingFormat::VietnameseDescriptive, "vietnameseCounting", "vietnamese-counting"}};
  // Each row is checked in both directions: from key to Open XML name, and from WordML name back
  // to key. Bullet is the default because no row expects it.
  for (const auto& f : formats) {
    EXPECT_EQ(v.FPageNumberingFormatTable[f.Format].FOpenXmlValue, f.OpenXml);
    EXPECT_EQ(v.FPageNumberingFormatTable.GetKeyByStringDef(f.WordML, TzaDiveDizuNumberingFormat::Bullet), f.Format)
        << f.WordML;
  }
  EXPECT_EQ(v.FBorderLineStyleTable[TdxBorderLineStyle::Nil].FOpenXmlValue, "nil");
  EXPECT_EQ(v.FBorderLineStyleTable[TdxBorderLineStyle::ThreeDEmboss].FOpenXmlValue, "threeDEmboss");
  EXPECT_EQ(v.FBorderLineStyleTable[TdxBorderLineStyle::ZigZagStitch].FOpenXmlValue, "zigZagStitch");
  EXPECT_EQ(v.FBorderLineStyleTable[TdxBorderLineStyle::Disabled].FOpenXmlValue, "disabled");
  EXPECT_EQ(v.FShadingPatternTable[TdxShadingPattern::Pct5].FOpenXmlValue, "pct5");
  EXPECT_EQ(v.FShadingPatternTable[TdxShadingPattern::ThinReverseDiagStripe].FOpenXmlValue, "thinReverseDiagStripe");
  EXPECT_EQ(v.FShadingPatternTable[TdxShadingPattern::VertStripe].FOpenXmlValue, "vertStripe");
}

TEST(OpenXmlVocabulary, KeysWithoutAnEntryAreMissing) {
  const auto& v = V();
  // Starts with a recognisable value, to show that a failed TryGetValue leaves its output alone.
  TdxWordProcessingMLValue value("x");
  // DashSmallGap has no name in the files, which is why the round trip of underlines stops just
  // before it.
  EXPECT_FALSE(v.FUnderlineTable.TryGetValue(TzaDiveDizuUnderlineType::DashSmallGap, value));
  EXPECT_EQ(value.FOpenXmlValue, "x");
  EXPECT_FALSE(v.FFloatingObjectTextWrapTypeTable.ContainsKey(TdxFloatingObjectTextWrapType::Inline));
  EXPECT_FALSE(v.FMergingStateTable.ContainsKey(TdxMergingState::None));
  EXPECT_FALSE(v.FFloatingObjectHorizontalPositionAlignmentTable.ContainsKey(TzaDiveDizuShapeHorizontalAlignment::None));
  // The key for a hyphen separator is the control character U+001F, not the visible '-', so
  // looking up the visible one finds nothing.
  EXPECT_EQ(v.FChapterSeparatorsTable.count(u'-'), 0u);
}

TEST(OpenXmlVocabulary, WordMLValuesOfVmlTables) {
  const auto& v = V();
  using Wrap = TdxFloatingObjectTextWrapType;
  Wrap wrap = Wrap::Inline;
  // This WordML name keeps its capitals, so it is not derived by the dash rule, which would give
  // "top-and-bottom".
  EXPECT_TRUE(v.FFloatingObjectTextWrapTypeTable.TryGetKeyByWordMLString("topAndBottom", wrap));
  EXPECT_EQ(wrap, Wrap::TopAndBottom);
  // The lookup restricted to WordML names does not accept the Open XML style name "wrapSquare".
  EXPECT_FALSE(v.FFloatingObjectTextWrapTypeTable.TryGetKeyByWordMLString("wrapSquare", wrap));
  EXPECT_EQ(v.FTextBoxVerticalAlignmentTable[TdxVerticalAlignment::Both].FWordMLValue, "just");
  EXPECT_EQ(v.FTextBoxVerticalAlignmentTable[TdxVerticalAlignment::Center].FWordMLValue, "middle");
  // The dash rule would give "first-row" here, so this WordML name too is stated by hand.
  EXPECT_EQ(v.FConditionalTableStyleFormattingTypesTable[TzaDiveDizuConditionalTableStyleFormattingType::FirstRow].FWordMLValue,
            "firstRow");
  EXPECT_EQ(v.FFloatingObjectHorizontalPositionTypeTable[TzaDiveDizuShapeRelativeHorizontalPosition::Character].FWordMLValue,
            "char");
}

TEST(OpenXmlVocabulary, ColoursCharactersAndNames) {
  const auto& v = V();
  // Key 0 has a zero alpha byte, unlike the opaque colours, and stands for no colour at all.
  EXPECT_EQ(v.FPredefinedBackgroundColors.at(0).FOpenXmlValue, "none");
  // Keys include the alpha byte: darkYellow is FF for alpha, 80 for red, 80 for green and 00 for
  // blue. A lookup by 0x808000 alone would use a different key.
  EXPECT_EQ(v.FPredefinedBackgroundColors.at(0xFF808000).FOpenXmlValue, "darkYellow");
  // This table runs the other way, from name to colour. A missing name makes at() throw, which
  // fails the test and adds no entry.
  EXPECT_EQ(v.FPresetColors.at("aliceBlue"), 0xFFF0F8FFu);
  EXPECT_EQ(v.FPresetColors.at("dkSeaGreen"), 0xFF8FBC8Bu);
  EXPECT_EQ(v.FPresetColors.at("yellowGreen"), 0xFF9ACD32u);
  // U+000C is the form feed that stands for a page break in the text of a run, as in the round
  // trip case "page\fbreak".
  EXPECT_EQ(v.FRunBreaksTable.at(u'\u000C').FOpenXmlValue, "page");
  EXPECT_EQ(v.FChapterSeparatorsTable.at(u'\u001F').FOpenXmlValue, "hyphen");
  // The null character is a real key here and means that nothing separates the number from the
  // text.
  EXPECT_EQ(v.FListNumberSeparatorTable.at(u'\0').FOpenXmlValue, "nothing");
  EXPECT_EQ(v.FPredefinedGroupNames.at("Current User"), "current");
  EXPECT_EQ(v.FContentTypeTable.at("emf"), "application/x-msmetafile");
}

}  // namespace
