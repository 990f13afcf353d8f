/*
 * Loads packages with a numbering part and checks the lists, levels and styles that come out of
 * it. An abstractNum describes the levels of a list, a num names an abstractNum by id and may
 * override some levels, and paragraphs and styles name a num. The helpers write these elements,
 * and the tests follow the chain in the model, where ids have become zero-based indexes and a
 * negative index means no list. Unknown names and broken links are tolerated, but a number that
 * cannot be parsed fails the whole load.
 */
#include "formats/docx/OpenXmlStylesTestSupport.h"

#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.Numbering.h"
#include "model/zaDiveDizu.DocumentModel.ListLevelFormatting.h"
#include "platform/Platform.Unicode.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace velmo::test;

namespace {

// The id is text, not a number, so tests can use ids such as "A" that only have to match the one
// in a num.
std::string AbstractNum(std::string_view AId, std::string_view AContent) {
  return "<w:abstractNum w:abstractNumId=\"" + std::string(AId) + "\">" + std::string(AContent) + "</w:abstractNum>";
}

// AContent follows the link to the abstract list and carries the level overrides of the tests that
// need them.
std::string Num(std::string_view AId, std::string_view AAbstractId, std::string_view AContent = {}) {
  return "<w:num w:numId=\"" + std::string(AId) + "\"><w:abstractNumId w:val=\"" + std::string(AAbstractId) + "\"/>" +
         std::string(AContent) + "</w:num>";
}

// AIndex is zero-based, while the placeholders in a level's text are one-based: level 0 shows its
// own number with %1.
std::string Level(int32_t AIndex, std::string_view AContent) {
  return "<w:lvl w:ilvl=\"" + std::to_string(AIndex) + "\">" + std::string(AContent) + "</w:lvl>";
}

// The paragraph is placed on level 0 of the list. Two of them with one ANumId are consecutive
// items of that list.
std::string NumberedParagraph(int32_t ANumId, std::string_view AText) {
  return "<w:p><w:pPr><w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"" + std::to_string(ANumId) +
         "\"/></w:numPr></w:pPr><w:r><w:t>" + std::string(AText) + "</w:t></w:r></w:p>";
}

// The values of level AIndex of the one abstract list of a numbering part.
TdxListLevelInfo LevelValues(std::string_view AContent, int32_t AIndex = 0) {
  // The num is written along with the abstract list so that the list is in use, although only the
  // abstract list's values are read here.
  TStyledDocument document(StyledPackage({}, AbstractNum("1", AContent) + Num("1", "1")));
  const TdxAbstractNumberingListCollection& lists = document.Model.GetAbstractNumberingLists();
  EXPECT_EQ(lists.Count(), 1);
  // The values are returned as a copy because the document, and the model with it, is gone when
  // the function returns.
  return lists.GetItem(0)->GetLevels().GetItem(AIndex).GetListLevelProperties().GetInfo();
}

}  // namespace

// The num stands ahead of both abstract lists, so its link cannot be settled at the moment the num
// is read. The nsid values tell the two lists apart afterwards.
TEST(OpenXmlNumberingReader, ANumBeforeItsAbstractListGetsTheRightOne) {
  TStyledDocument document(StyledPackage(
      {},
      Num("7", "B") + AbstractNum("A", "<w:nsid w:val=\"0000000A\"/>") + AbstractNum("B", "<w:nsid w:val=\"0000000B\"/>"),
      NumberedParagraph(7, "a")));
  const int32_t listIndex = document.Paragraph(0).GetNumberingListIndex();
  // A paragraph without a list has a negative index, which must not reach GetItem.
  ASSERT_GE(listIndex, 0);
  const TdxNumberingList& list = *document.Model.GetNumberingLists().GetItem(listIndex);
  // The nsid is read as hexadecimal, so 0000000B is the id 0xB; an id of 0xA would mean that the
  // num took the abstract list next to it.
  EXPECT_EQ(list.AbstractNumberingList().GetId(), 0xB);
}

// The two lists share the id "A" and differ in nsid. The num gets the list with nsid 1, so a later
// duplicate does not replace the first, unlike footnotes with equal ids, where the later one wins.
TEST(OpenXmlNumberingReader, TwoAbstractListsOfOneIdAreNamedByTheFirst) {
  TStyledDocument document(StyledPackage(
      {}, AbstractNum("A", "<w:nsid w:val=\"1\"/>") + AbstractNum("A", "<w:nsid w:val=\"2\"/>") + Num("1", "A"),
      NumberedParagraph(1, "a")));
  const TdxNumberingList& list = *document.Model.GetNumberingLists().GetItem(document.Paragraph(0).GetNumberingListIndex());
  EXPECT_EQ(list.AbstractNumberingList().GetId(), 1);
}

TEST(OpenXmlNumberingReader, LevelTextPlaceholdersBecomeZeroBased) {
  // A percent sign and one digit become a placeholder with the digit less one, so %9 gives %8:s.
  // %0 stays at level 0 and does not go below it. Only one digit is taken, so %12 is level 0
  // followed by the text 2, and a percent sign with no digit after it is kept as it is, as in 100%
  // or the first sign of %%1.
  const struct {
    std::u16string_view File;
    std::u16string_view Model;
  } cases[] = {{u"%1.%2.", u"%0:s.%1:s."}, {u"%0", u"%0:s"},    {u"%9)", u"%8:s)"},
               {u"100%", u"100%"},        {u"%%1", u"%%0:s"},  {u"%12", u"%0:s2"},
               {u"\u2022", u"\u2022"},    {u"", u""}};
  for (const auto& c : cases)
    EXPECT_EQ(TdxListLevelFormatStringDestination::ConvertMatch(c.File), c.Model) << Utf16ToUtf8(TdxString(c.File));
  // The same conversion is checked once more through a whole package, to show that the reader
  // applies it to the text of a level.
  EXPECT_EQ(LevelValues(Level(0, "<w:lvlText w:val=\"%1.%2.\"/>")).GetDisplayFormatString(), u"%0:s.%1:s.");
}

// Level 2 restarting after level 1 (one-based) continues across level 1 (zero-based):
// relative level 1, which the writers give back as 1; 0 never restarts.
TEST(OpenXmlNumberingReader, RestartValuesGiveTheRelativeRestartLevel) {
  const struct {
    const char* Value;
    // For level 2 this is 2 less the value in the file: "1" gives 1 and "2" gives 0. "3", "4" and
    // "12" would go below zero and give 0, without suppressing the restart.
    int32_t Relative;
    bool Suppressed;
  } cases[] = {{"0", 0, true}, {"1", 1, false}, {"2", 0, false}, {"3", 0, false}, {"4", 0, false}, {"12", 0, false}};
  for (const auto& c : cases) {
    const TdxListLevelInfo values = LevelValues(Level(2, "<w:lvlRestart w:val=\"" + std::string(c.Value) + "\"/>"), 2);
    EXPECT_EQ(values.GetRelativeRestartLevel(), c.Relative) << c.Value;
    EXPECT_EQ(values.GetSuppressRestart(), c.Suppressed) << c.Value;
  }
}

// The first case has the start element but no value on it, and the second a value below the range;
// both give 0, not 1.
TEST(OpenXmlNumberingReader, AnAbsentOrNegativeStartIsZero) {
  EXPECT_EQ(LevelValues(Level(0, "<w:start/>")).GetStart(), 0);
  EXPECT_EQ(LevelValues(Level(0, "<w:start w:val=\"-4\"/>")).GetStart(), 0);
  EXPECT_EQ(LevelValues(Level(0, "<w:start w:val=\"4\"/>")).GetStart(), 4);
}

// The level is written by hand instead of with Level because it needs the tplc attribute. That
// attribute is hexadecimal text and arrives as the number 0x0409000F.
TEST(OpenXmlNumberingReader, LevelsKeepTheirFormatAlignmentSeparatorAndTemplate) {
  const TdxListLevelInfo values = LevelValues(
      "<w:lvl w:ilvl=\"1\" w:tplc=\"0409000F\"><w:numFmt w:val=\"lowerRoman\"/><w:lvlJc w:val=\"right\"/>"
      "<w:suff w:val=\"space\"/><w:isLgl/><w:legacy w:legacy=\"1\" w:legacySpace=\"120\" w:legacyIndent=\"360\"/>"
      "</w:lvl>",
      1);
  EXPECT_EQ(values.GetFormat(), TzaDiveDizuNumberingFormat::LowerRoman);
  EXPECT_EQ(values.GetAlignment(), TdxListNumberAlignment::Right);
  // The separator is kept as the character itself, so the word "space" becomes a blank.
  EXPECT_EQ(values.GetSeparator(), u' ');
  EXPECT_TRUE(values.GetConvertPreviousLevelNumberingToDecimal());
  EXPECT_EQ(values.GetTemplateCode(), 0x0409000F);
  EXPECT_TRUE(values.GetLegacy());
  // An unknown format name falls back to decimal and the load goes on.
  EXPECT_EQ(LevelValues(Level(0, "<w:numFmt w:val=\"noSuchFormat\"/>")).GetFormat(), TzaDiveDizuNumberingFormat::Decimal);
}

// As LibreOffice prints them: "Twenty-one.", "21st.", "Twenty-first.".
TEST(OpenXmlNumberingReader, SpelledOutLevelsNumberTheirParagraphsInWords) {
  TdxFieldCalculatorService::InitializeClass();
  const struct {
    const char* Format;
    const char16_t* First;
    const char16_t* Second;
  } cases[] = {
      {"cardinalText", u"Twenty-one.", u"Twenty-two."},
      {"ordinal", u"21st.", u"22nd."},
      {"ordinalText", u"Twenty-first.", u"Twenty-second."},
  };
  // Starting at 21 makes the second paragraph 22, which shows both that the start value is used
  // and that the words follow the count: 21st turns into 22nd, so the suffix is worked out for
  // each number.
  for (const auto& c : cases) {
    const std::string level =
        Level(0, "<w:start w:val=\"21\"/><w:numFmt w:val=\"" + std::string(c.Format) + "\"/><w:lvlText w:val=\"%1.\"/>");
    TStyledDocument document(
        StyledPackage({}, AbstractNum("1", level) + Num("1", "1"), NumberedParagraph(1, "a") + NumberedParagraph(1, "b")));
    EXPECT_EQ(document.Paragraph(0).GetNumberingListText(), c.First) << c.Format;
    EXPECT_EQ(document.Paragraph(1).GetNumberingListText(), c.Second) << c.Format;
  }
}

// The test for hybrid lists is negative: singleLevel counts as hybrid too, and only multilevel
// does not.
TEST(OpenXmlNumberingReader, EveryListTypeButMultilevelMakesTheListHybrid) {
  const struct {
    const char* Type;
    bool Hybrid;
  } cases[] = {{"multilevel", false}, {"hybridMultilevel", true}, {"singleLevel", true}};
  for (const auto& c : cases) {
    TStyledDocument document(StyledPackage(
        {}, AbstractNum("1", "<w:multiLevelType w:val=\"" + std::string(c.Type) + "\"/>") + Num("1", "1")));
    EXPECT_EQ(TdxNumberingListHelper::IsHybridList(*document.Model.GetAbstractNumberingLists().GetItem(0)), c.Hybrid)
        << c.Type;
  }
}

// A list that links to a numbering style takes its levels from there, so the levels written in the
// list itself are ignored. That holds only if the style exists.
TEST(OpenXmlNumberingReader, ANumberingStyleLinkKeepsTheNineDefaultLevels) {
  const std::string styles =
      "<w:style w:type=\"numbering\" w:styleId=\"Outline\"><w:name w:val=\"Outline list\"/></w:style>";
  const std::string level = Level(0, "<w:lvlText w:val=\"X%1\"/>");
  TStyledDocument linked(StyledPackage(styles, AbstractNum("1", "<w:numStyleLink w:val=\"Outline\"/>" + level)));
  const TdxAbstractNumberingList& list = *linked.Model.GetAbstractNumberingLists().GetItem(0);
  EXPECT_EQ(list.GetLevels().Count(), 9);
  // The level in the file would have given X%0:s. Finding anything else here shows that the
  // default level was left in place.
  EXPECT_NE(list.GetLevels().GetItem(0).GetListLevelProperties().GetDisplayFormatString(), u"X%0:s");
  EXPECT_EQ(list.NumberingStyleReferenceIndex(),
            linked.Model.GetNumberingListStyles().GetStyleIndexByName(u"Outline list"));

  // No style has the id "Nothing", so the link does not count and the list's own level is used
  // after all.
  TStyledDocument unknown(StyledPackage(styles, AbstractNum("1", "<w:numStyleLink w:val=\"Nothing\"/>" + level)));
  EXPECT_EQ(unknown.Model.GetAbstractNumberingLists().GetItem(0)->GetLevels().GetItem(0).GetListLevelProperties()
                .GetDisplayFormatString(),
            u"X%0:s");
}

// An override with a start value but no level of its own keeps the format of the abstract list's
// level and changes only where the count begins, here 5 in place of 1.
TEST(OpenXmlNumberingReader, AStartOverrideAloneRestartsTheReferenceLevel) {
  TStyledDocument document(StyledPackage(
      {}, AbstractNum("1", Level(0, "<w:start w:val=\"1\"/>")) +
              Num("1", "1", "<w:lvlOverride w:ilvl=\"0\"><w:startOverride w:val=\"5\"/></w:lvlOverride>")));
  const TdxNumberingList& list = *document.Model.GetNumberingLists().GetItem(0);
  const IdxOverrideListLevel& level = list.GetLevels().GetItem(0);
  // The class of the level tells the two kinds of override apart: a reference level leans on the
  // abstract list, while an override level has properties of its own.
  EXPECT_NE(dynamic_cast<const TdxNumberingListReferenceLevel*>(&level), nullptr);
  EXPECT_TRUE(level.GetOverrideStart());
  EXPECT_EQ(level.GetNewStart(), 5);
}

// The start value appears twice: 2 in the replacement level and 5 in the override around it. The 5
// must win in both orders, so reading the level last must not put the 2 back.
TEST(OpenXmlNumberingReader, AReplacementLevelStartsAtTheOverrideWhicheverChildComesFirst) {
  for (const bool startFirst : {true, false}) {
    const std::string start = "<w:startOverride w:val=\"5\"/>";
    const std::string level = Level(1, "<w:start w:val=\"2\"/><w:lvlText w:val=\"(%2)\"/>");
    const std::string content = startFirst ? start + level : level + start;
    TStyledDocument document(StyledPackage(
        {}, AbstractNum("1", {}) + Num("1", "1", "<w:lvlOverride w:ilvl=\"1\">" + content + "</w:lvlOverride>")));
    const IdxOverrideListLevel& replaced = document.Model.GetNumberingLists().GetItem(0)->GetLevels().GetItem(1);
    ASSERT_NE(dynamic_cast<const TdxOverrideListLevel*>(&replaced), nullptr) << startFirst;
    EXPECT_TRUE(replaced.GetOverrideStart());
    EXPECT_EQ(replaced.GetNewStart(), 5);
    // The text comes from the replacement level, with the placeholder made zero-based: %2 becomes
    // %1:s.
    EXPECT_EQ(replaced.GetListLevelProperties().GetDisplayFormatString(), u"(%1:s)");
  }
}

// Levels run from 0 to 8, so an override for level 9 has no place to go. The override for level 0
// is in range but has neither a start value nor a level.
TEST(OpenXmlNumberingReader, OverridesOutsideTheLevelsOrWithoutContentAreDropped) {
  TStyledDocument document(StyledPackage(
      {}, AbstractNum("1", {}) + Num("1", "1",
                                     "<w:lvlOverride w:ilvl=\"9\"><w:startOverride w:val=\"5\"/></w:lvlOverride>"
                                     "<w:lvlOverride w:ilvl=\"0\"/>")));
  const TdxListLevelCollection& levels = document.Model.GetNumberingLists().GetItem(0)->GetLevels();
  // Every level is checked, because an index that was clamped instead of dropped would show up as
  // an override on some other level.
  for (int32_t i = 0; i < levels.Count(); ++i) EXPECT_FALSE(levels.GetItem(i).GetOverrideStart()) << i;
}

// Three ways to end without a list: num 2 names an abstract list that does not exist, num 3 names
// none, and there is no num 4. Only num 1 enters the collection, and the other paragraphs get a
// negative index, not list 0.
TEST(OpenXmlNumberingReader, ANumWithoutItsAbstractListGivesItsParagraphsNoList) {
  TStyledDocument document(StyledPackage({}, AbstractNum("1", {}) + Num("1", "1") + Num("2", "missing") + Num("3", ""),
                                         NumberedParagraph(1, "a") + NumberedParagraph(2, "b") +
                                             NumberedParagraph(3, "c") + NumberedParagraph(4, "d")));
  EXPECT_EQ(document.Model.GetNumberingLists().Count(), 1);
  EXPECT_EQ(document.Paragraph(0).GetNumberingListIndex(), 0);
  for (int32_t i = 1; i < 4; ++i) EXPECT_LT(document.Paragraph(i).GetNumberingListIndex(), 0) << i;
}

// The styles refer to num 4, which is the only num and so has index 0. The style "Orphan" names
// num 9, which does not exist, and is left without a list.
TEST(OpenXmlNumberingReader, StylesTakeTheListsTheirNumberingNames) {
  const std::string styles =
      "<w:style w:type=\"paragraph\" w:styleId=\"Item\"><w:name w:val=\"Item\"/>"
      "<w:pPr><w:numPr><w:ilvl w:val=\"1\"/><w:numId w:val=\"4\"/></w:numPr></w:pPr></w:style>"
      "<w:style w:type=\"paragraph\" w:styleId=\"Orphan\"><w:name w:val=\"Orphan\"/>"
      "<w:pPr><w:numPr><w:numId w:val=\"9\"/></w:numPr></w:pPr></w:style>"
      "<w:style w:type=\"numbering\" w:styleId=\"Outline\"><w:name w:val=\"Outline list\"/>"
      "<w:pPr><w:numPr><w:numId w:val=\"4\"/></w:numPr></w:pPr></w:style>";
  TStyledDocument document(StyledPackage(styles, AbstractNum("1", {}) + Num("4", "1")));
  const TdxParagraphStyle& item = document.ParagraphStyle(u"Item");
  EXPECT_EQ(item.GetOwnNumberingListIndex(), 0);
  EXPECT_EQ(item.GetOwnListLevelIndex(), 1);
  EXPECT_LT(document.ParagraphStyle(u"Orphan").GetOwnNumberingListIndex(), 0);
  const TdxNumberingListStyleCollection& numberingStyles = document.Model.GetNumberingListStyles();
  const int32_t outline = numberingStyles.GetStyleIndexByName(u"Outline list");
  ASSERT_GE(outline, 0);
  // The link is kept in both directions: the numbering style knows its list, and the abstract list
  // behind that list knows the style. The abstractNum here is empty, so its side of the link comes
  // from the style.
  EXPECT_EQ(numberingStyles.GetItem(outline)->NumberingListIndex(), 0);
  EXPECT_EQ(document.Model.GetAbstractNumberingLists().GetItem(0)->StyleLinkIndex(), outline);
}

// Where an unknown format name is forgiven, text in place of a number is not: the error leaves the
// importer as one general message for the whole file.
TEST(OpenXmlNumberingReader, AnUnparsableNumberFailsTheLoad) {
  std::vector<uint8_t> data = StyledPackage({}, AbstractNum("1", Level(0, "<w:start w:val=\"one\"/>")));
  TdxDocumentModel model;
  TdxMemoryStream stream(data);
  EXPECT_EQ(Utf16ToUtf8(MessageOf([&] { TdxOpenXmlDocumentImporter().LoadDocument(&model, stream, nullptr); })),
            "Invalid OpenXml file");
}
