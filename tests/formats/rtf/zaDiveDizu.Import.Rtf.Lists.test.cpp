/*
 * Checks how RTF list tables, override tables and numbered paragraphs become lists in the model.
 * The chain has three links: \ls in a paragraph names an override, the override's \listid names a
 * list, and the model keeps these as a numbering list on top of an abstract list. ListDocument
 * wraps the part under test in a complete document with this chain, and most tests then look at
 * the first level of the abstract list or of the numbering list. Every test loads its own models,
 * so the order of the tests does not matter.
 */
#include "RtfModelLoad.h"
#include "model/TestStoryText.h"

#include "model/zaDiveDizu.DocumentModel.Numbering.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using velmo::test::LoadRtfModel;
using NF = TzaDiveDizuNumberingFormat;

// One list with id 7 whose first level holds ALevel, the overrides AOverrides, and a
// paragraph numbered by "ls1".
std::string ListDocument(const std::string& ALevel, const std::string& AOverrides = "{\\listoverride\\listid7\\ls1}",
                         const std::string& AListKeywords = "") {
  // ALevel and AListKeywords are pasted directly after a keyword, so they have to begin with a
  // backslash or a brace, or be empty. The list has id 7: an override in AOverrides has to name 7
  // to reach it, and \ls1 to be reached from the paragraph.
  return "{\\rtf1{\\*\\listtable{\\list" + AListKeywords + "{\\listlevel" + ALevel + "}\\listid7}}" +
         "{\\*\\listoverridetable" + AOverrides + "}\\pard\\ls1 a\\par}";
}

const TdxListLevelProperties& FirstLevel(const TdxDocumentModel& AModel) {
  return AModel.GetAbstractNumberingLists().GetItem(0)->GetLevels().GetItem(0).GetListLevelProperties();
}

// "ls0" names no override: it cancels the list the paragraph's style gives, in a table
// cell as in the body.
TEST(RtfListsTest, ListZeroCancelsTheStylesList) {
  // \ls0 stands before \s1, so the style is applied after it and still must not bring its list
  // back. The third paragraph repeats the pattern with \ls1 and is numbered, which shows that the
  // lists themselves were read.
  const auto model = LoadRtfModel(
      "{\\rtf1{\\stylesheet{\\s0 Normal;}{\\s1\\ls1\\ilvl3\\sbasedon0 Numbered;}}"
      "{\\*\\listtable{\\list{\\listlevel{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}}\\listid7}}"
      "{\\*\\listoverridetable{\\listoverride\\listid7\\ls1}}"
      "\\pard\\plain\\ls0\\s1 body\\par"
      "\\trowd\\cellx2000\\pard\\plain\\ls0\\s1\\intbl cell\\cell\\row"
      "\\pard\\plain\\ls1\\s1 numbered\\par}");
  const auto& paragraphs = *model->GetPieceTable()->GetParagraphs();
  ASSERT_EQ(paragraphs.GetCount(), 3);
  const auto paragraph = [&](int32_t AIndex) { return static_cast<TdxParagraph*>(paragraphs.GetItem(AIndex)); };
  EXPECT_FALSE(paragraph(0)->IsInList());
  EXPECT_FALSE(paragraph(1)->IsInList());
  EXPECT_TRUE(paragraph(2)->IsInList());
}

TEST(RtfListsTest, DisplayFormatStrings) {
  struct TCase {
    const char* Level;
    const char16_t* Expected;
  };
  // \leveltext begins with its length, and \levelnumbers gives the one-based places of the
  // placeholders. In \'02\'00. the length is 2, place 1 holds level 0 and place 2 a dot, giving
  // "%0:s.". A literal percent sign is doubled because the result is a format string. A bare
  // semicolon ends the text, so one that belongs to it is written \'3b.
  const TCase cases[] = {
      {"{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}", u"%0:s."},
      {"{\\leveltext\\'03\\'00.\\'01;}{\\levelnumbers\\'01\\'03;}", u"%0:s.%1:s"},
      {"{\\leveltext\\'03\\'00.%;}{\\levelnumbers\\'01;}", u"%0:s.%%"},
      {"{\\leveltext;}{\\levelnumbers\\'01;}", u""},
      // A placeholder beyond the text is dropped, and so are control characters.
      {"{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'05;}", u"."},
      {"{\\leveltext\\'04(\\'00);}{\\levelnumbers\\'02;}", u"(%0:s)"},
      {"{\\leveltext\\'02\\'01\\'3b;}{\\levelnumbers\\'01;}", u"%1:s;"},
  };
  for (const TCase& c : cases) {
    const auto model = LoadRtfModel(ListDocument(c.Level));
    EXPECT_EQ(FirstLevel(*model).GetDisplayFormatString(), c.Expected) << c.Level;
  }
}

TEST(RtfListsTest, LevelValues) {
  struct TCase {
    const char* Level;
    NF Format;
    char16_t Separator;
    TdxListNumberAlignment Alignment;
    int32_t Start;
  };
  using A = TdxListNumberAlignment;
  // The first row gives the defaults. A value out of range leaves the one set earlier: \levelnfc70
  // after 4 stays LowerLetter, \leveljc5 after 1 stays Center, and a start of -3 after 4 stays 4.
  // A bare \levelfollow likewise keeps the space. \levelfollow2 means no separator, which is
  // stored as a zero character.
  const TCase cases[] = {
      {"", NF::Decimal, u'\t', A::Left, 1},
      {"\\levelnfc23", NF::Bullet, u'\t', A::Left, 1},
      {"\\levelnfc60", NF::None, u'\t', A::Left, 1},
      {"\\levelnfc4\\levelnfc70", NF::LowerLetter, u'\t', A::Left, 1},
      {"\\levelnfcn2", NF::LowerRoman, u'\t', A::Left, 1},
      {"\\levelfollow2", NF::Decimal, u'\0', A::Left, 1},
      {"\\levelfollow1", NF::Decimal, u' ', A::Left, 1},
      {"\\levelfollow1\\levelfollow", NF::Decimal, u' ', A::Left, 1},
      {"\\leveljc2", NF::Decimal, u'\t', A::Right, 1},
      {"\\leveljc1\\leveljc5", NF::Decimal, u'\t', A::Center, 1},
      {"\\levelstartat4", NF::Decimal, u'\t', A::Left, 4},
      {"\\levelstartat4\\levelstartat-3", NF::Decimal, u'\t', A::Left, 4},
  };
  for (const TCase& c : cases) {
    const auto model = LoadRtfModel(ListDocument(c.Level));
    const TdxListLevelProperties& level = FirstLevel(*model);
    EXPECT_EQ(level.GetFormat(), c.Format) << c.Level;
    EXPECT_EQ(level.GetSeparator(), c.Separator) << c.Level;
    EXPECT_EQ(level.GetAlignment(), c.Alignment) << c.Level;
    EXPECT_EQ(level.GetStart(), c.Start) << c.Level;
  }
}

TEST(RtfListsTest, LegacyValuesOnlyForLegacyLevels) {
  auto model = LoadRtfModel(ListDocument("\\levelold\\levelindent360\\levelspace120"));
  EXPECT_TRUE(FirstLevel(*model).GetLegacy());
  // Expected values go through the model's converter, so the test holds whatever unit the model
  // uses. With \levelold0 the indent does not reach the level, which keeps 0.
  EXPECT_EQ(FirstLevel(*model).GetLegacyIndent(), model->UnitConverter().TwipsToModelUnits(360));
  EXPECT_EQ(FirstLevel(*model).GetLegacySpace(), model->UnitConverter().TwipsToModelUnits(120));
  model = LoadRtfModel(ListDocument("\\levelold0\\levelindent360"));
  EXPECT_FALSE(FirstLevel(*model).GetLegacy());
  EXPECT_EQ(FirstLevel(*model).GetLegacyIndent(), 0);
}

TEST(RtfListsTest, LevelFormattingAndTemplateCodes) {
  const auto model = LoadRtfModel(ListDocument("{\\leveltext\\leveltemplateid1234\\'01\\'00;}\\fi-360\\li720\\b"));
  const TdxAbstractNumberingList& list = *model->GetAbstractNumberingLists().GetItem(0);
  // The cast to a reference throws if the level is of another type, which fails the test.
  // UseFontBold and UseFontName tell which values the level sets itself: bold comes from its \b,
  // while it names no font.
  const auto& level = dynamic_cast<const TdxListLevel&>(list.GetLevels().GetItem(0));
  EXPECT_EQ(level.GetListLevelProperties().GetTemplateCode(), 1234);
  EXPECT_EQ(level.GetParagraphProperties().GetLeftIndent(), model->UnitConverter().TwipsToModelUnits(720));
  EXPECT_TRUE(level.GetCharacterProperties().GetUseFontBold());
  EXPECT_FALSE(level.GetCharacterProperties().GetUseFontName());
  // One level with a template code makes the list hybrid: every level gets one.
  for (int32_t i = 1; i < TdxAbstractNumberingList::LevelCount; ++i)
    EXPECT_NE(list.GetLevels().GetItem(i).GetListLevelProperties().GetTemplateCode(), 0) << i;
}

TEST(RtfListsTest, HybridListsGetTemplateCodes) {
  const auto model = LoadRtfModel(ListDocument("", "{\\listoverride\\listid7\\ls1}", "\\listhybrid"));
  const TdxAbstractNumberingList& list = *model->GetAbstractNumberingLists().GetItem(0);
  for (int32_t i = 0; i < TdxAbstractNumberingList::LevelCount; ++i)
    EXPECT_NE(list.GetLevels().GetItem(i).GetListLevelProperties().GetTemplateCode(), 0) << i;
  EXPECT_EQ(list.GetId(), 7);
}

TEST(RtfListsTest, ParagraphsNameOverrides) {
  const auto model = LoadRtfModel(ListDocument("{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}"));
  ASSERT_EQ(model->GetNumberingLists().Count(), 1);
  // The index is the place in the collection of numbering lists, not the number in \ls: \ls1 names
  // the first override and gives 0.
  EXPECT_EQ(model->GetPieceTable()->GetParagraphs()->GetItem(0)->GetOwnNumberingListIndex(), 0);
}

TEST(RtfListsTest, OverrideTableFirstGivesTheSameLists) {
  const std::string lists = "{\\*\\listtable{\\list{\\listlevel\\levelnfc2}\\listid7}}";
  const std::string overrides = "{\\*\\listoverridetable{\\listoverride\\listid7\\ls1}}";
  // In the second order the override names list 7 before that list has been read, so the two can
  // be joined no earlier than when both tables are known.
  for (const std::string& rtf : {"{\\rtf1" + lists + overrides + "\\pard\\ls1 a\\par}",
                                 "{\\rtf1" + overrides + lists + "\\pard\\ls1 a\\par}"}) {
    const auto model = LoadRtfModel(rtf);
    ASSERT_EQ(model->GetAbstractNumberingLists().Count(), 1) << rtf;
    ASSERT_EQ(model->GetNumberingLists().Count(), 1) << rtf;
    EXPECT_EQ(FirstLevel(*model).GetFormat(), NF::LowerRoman);
    EXPECT_EQ(model->GetPieceTable()->GetParagraphs()->GetItem(0)->GetOwnNumberingListIndex(), 0);
  }
}

// Some writers leave a list's group in the text instead of the list table.
TEST(RtfListsTest, AListOutsideTheListTableIsReadAsAListNotAsText) {
  // The group has neither \listtable nor \* around it. Its name must not end up in the body text,
  // and its id 7 must still be found by the override.
  const auto model = LoadRtfModel(
      "{\\rtf1{\\list{\\listlevel\\levelnfc2{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}}"
      "{\\listname Stray;}\\listid7}{\\*\\listoverridetable{\\listoverride\\listid7\\ls1}}\\pard\\ls1 a\\par}");
  EXPECT_EQ(velmo::test::StoryText(*model->GetPieceTable()), u"a\r");
  ASSERT_EQ(model->GetNumberingLists().Count(), 1);
  EXPECT_EQ(FirstLevel(*model).GetFormat(), NF::LowerRoman);
  EXPECT_EQ(model->GetPieceTable()->GetParagraphs()->GetItem(0)->GetOwnNumberingListIndex(), 0);
}

TEST(RtfListsTest, RepeatedOverrideNumberTakesTheLaterList) {
  const auto model = LoadRtfModel(ListDocument("", "{\\listoverride\\listid7\\ls1}{\\listoverride\\listid7\\ls1}"));
  ASSERT_EQ(model->GetNumberingLists().Count(), 2);
  EXPECT_EQ(model->GetPieceTable()->GetParagraphs()->GetItem(0)->GetOwnNumberingListIndex(), 1);
}

TEST(RtfListsTest, OverrideForUnknownListCreatesNothing) {
  const auto model = LoadRtfModel(ListDocument("", "{\\listoverride\\listid8\\ls1}"));
  EXPECT_EQ(model->GetNumberingLists().Count(), 0);
  // -1 means no list: \ls1 leads to an override whose list 8 does not exist, so the paragraph
  // stays unnumbered.
  EXPECT_EQ(model->GetPieceTable()->GetParagraphs()->GetItem(0)->GetOwnNumberingListIndex(), -1);
}

// The level as the numbering list sees it, not the abstract list's own. Its dynamic type matters
// to the tests: a TdxNumberingListReferenceLevel passes on the abstract level's format, a
// TdxOverrideListLevel carries its own.
const IdxOverrideListLevel& OverriddenLevel(const TdxDocumentModel& AModel) {
  return AModel.GetNumberingLists().GetItem(0)->GetLevels().GetItem(0);
}

TEST(RtfListsTest, StartOverrides) {
  struct TCase {
    const char* Level;
    int32_t NewStart;
  };
  // INT32_MIN marks a start override that came without a \levelstartat. Just the start is
  // overridden in both rows, so the format is still the list's LowerLetter.
  const TCase cases[] = {
      {"\\listoverridestartat\\levelstartat5", 5},
      {"\\listoverridestartat", INT32_MIN},
  };
  for (const TCase& c : cases) {
    const auto model =
        LoadRtfModel(ListDocument("\\levelnfc4", std::string("{\\listoverride\\listid7{\\lfolevel") + c.Level + "}\\ls1}"));
    const IdxOverrideListLevel& level = OverriddenLevel(*model);
    EXPECT_NE(dynamic_cast<const TdxNumberingListReferenceLevel*>(&level), nullptr) << c.Level;
    EXPECT_TRUE(level.GetOverrideStart()) << c.Level;
    EXPECT_EQ(level.GetNewStart(), c.NewStart) << c.Level;
    EXPECT_EQ(level.GetListLevelProperties().GetFormat(), NF::LowerLetter) << c.Level;
  }
}

TEST(RtfListsTest, FormatOverrides) {
  auto model = LoadRtfModel(ListDocument(
      "\\levelnfc4", "{\\listoverride\\listid7{\\lfolevel\\listoverrideformat{\\listlevel\\levelnfc1\\levelstartat3}}\\ls1}"));
  // A pointer, because it has to be set again: assigning the second model frees the first, and the
  // old pointer is invalid from then until OverriddenLevel is called again.
  const IdxOverrideListLevel* level = &OverriddenLevel(*model);
  ASSERT_NE(dynamic_cast<const TdxOverrideListLevel*>(level), nullptr);
  EXPECT_EQ(level->GetListLevelProperties().GetFormat(), NF::UpperRoman);
  // Without "listoverridestartat" the list's start stays.
  EXPECT_EQ(level->GetListLevelProperties().GetStart(), 1);
  EXPECT_FALSE(level->GetOverrideStart());

  model = LoadRtfModel(ListDocument(
      "\\levelnfc4",
      "{\\listoverride\\listid7{\\lfolevel\\listoverrideformat\\listoverridestartat{\\listlevel\\levelstartat3}}\\ls1}"));
  level = &OverriddenLevel(*model);
  // The two keywords work apart: \listoverrideformat brings in the inner \listlevel, and
  // \listoverridestartat lets its \levelstartat count, so the start is 3 here and 1 above.
  EXPECT_EQ(level->GetListLevelProperties().GetStart(), 3);
  EXPECT_TRUE(level->GetOverrideStart());
}

TEST(RtfListsTest, FormatOverrideWithoutLevelKeepsTheListsLevel) {
  const auto model =
      LoadRtfModel(ListDocument("\\levelnfc4", "{\\listoverride\\listid7{\\lfolevel\\listoverrideformat}\\ls1}"));
  const IdxOverrideListLevel& level = OverriddenLevel(*model);
  EXPECT_NE(dynamic_cast<const TdxNumberingListReferenceLevel*>(&level), nullptr);
  EXPECT_EQ(level.GetListLevelProperties().GetFormat(), NF::LowerLetter);
  EXPECT_FALSE(level.GetOverrideStart());
}

TEST(RtfListsTest, ListStyles) {
  // List 7 defines the style Outline through \liststylename; list 8 has no name and uses that
  // style through \liststyleid7, which gives the id of the defining list. In the model both links
  // become the style's index 0: StyleLinkIndex in the first list, NumberingStyleReferenceIndex in
  // the second.
  const std::string rtf =
      "{\\rtf1{\\*\\listtable{\\list{\\listlevel\\levelnfc4}{\\*\\liststylename Outline;}\\listid7}"
      "{\\list\\liststyleid7{\\listlevel}\\listid8}}"
      "{\\*\\listoverridetable{\\listoverride\\listid7\\ls1}{\\listoverride\\listid8\\ls2}}\\pard\\ls2 a\\par}";
  const auto model = LoadRtfModel(rtf);
  const TdxNumberingListStyleCollection& styles = model->GetNumberingListStyles();
  ASSERT_EQ(styles.Count(), 1);
  EXPECT_EQ(styles.GetItem(0)->StyleName(), u"Outline");
  const TdxAbstractNumberingListCollection& lists = model->GetAbstractNumberingLists();
  EXPECT_EQ(lists.GetItem(0)->StyleLinkIndex(), 0);
  EXPECT_EQ(lists.GetItem(1)->NumberingStyleReferenceIndex(), 0);
  ASSERT_EQ(model->GetNumberingLists().Count(), 2);
  EXPECT_EQ(styles.GetItem(0)->NumberingListIndex(), 0);
  EXPECT_EQ(model->GetPieceTable()->GetParagraphs()->GetItem(0)->GetOwnNumberingListIndex(), 1);
}

TEST(RtfListsTest, ListTypesFollowTheCapabilities) {
  const std::string rtf = ListDocument("{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}", "{\\listoverride\\listid7\\ls1}",
                                       "\\listhybrid");
  const auto load = [&](TdxDocumentCapability ASimple, TdxDocumentCapability ABulleted) {
    auto model = std::make_unique<TdxDocumentModel>();
    // The capabilities have to be set before Import, whose choice of list type depends on them;
    // LoadRtfModel returns a finished model, which would be too late.
    model->GetDocumentCapabilities()->Numbering().SetSimple(ASimple);
    model->GetDocumentCapabilities()->Numbering().SetBulleted(ABulleted);
    TdxRtfImporter importer(model.get(), nullptr);
    TdxMemoryStream stream(std::vector<uint8_t>(rtf.begin(), rtf.end()));
    importer.Import(&stream);
    return model;
  };
  const auto model = load(TdxDocumentCapability::Disabled, TdxDocumentCapability::Enabled);
  for (int32_t i = 0; i < TdxAbstractNumberingList::LevelCount; ++i) {
    const IdxListLevel& level = model->GetAbstractNumberingLists().GetItem(0)->GetLevels().GetItem(i);
    EXPECT_EQ(level.GetListLevelProperties().GetDisplayFormatString(), u"\u00B7") << i;
    EXPECT_EQ(level.GetListLevelProperties().GetFormat(), NF::Bullet) << i;
    EXPECT_EQ(level.GetCharacterProperties().GetFontName(), u"Symbol") << i;
  }
  EXPECT_EQ(FirstLevel(*load(TdxDocumentCapability::Enabled, TdxDocumentCapability::Disabled)).GetFormat(), NF::Decimal);
}

TEST(RtfListsTest, GroupsOutsideAListAreDropped) {
  // \listlevel and \listname stand directly in the list table and \lfolevel directly in the
  // override table, without the \list or \listoverride that would own them.
  const auto model = LoadRtfModel(
      "{\\rtf1{\\*\\listtable{\\listlevel\\levelnfc4}{\\listname x;}}"
      "{\\*\\listoverridetable{\\lfolevel\\listoverridestartat}}a}");
  EXPECT_EQ(model->GetAbstractNumberingLists().Count(), 0);
  EXPECT_EQ(model->GetNumberingLists().Count(), 0);
}

// The reader's fuzzing seeds for numbering and ranges load as real documents.
TEST(RtfListsTest, FuzzSeedsLoad) {
  const std::filesystem::path corpus = velmo::test::DataPath() / ".." / ".." / "fuzz" / "corpus" / "RtfImport";
  for (const char* name : {"lists.rtf", "oldnumbering.rtf", "bookmarks.rtf"}) {
    std::ifstream file(corpus / name, std::ios::binary);
    ASSERT_TRUE(file) << name;
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string rtf((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::unique_ptr<TdxDocumentModel> model;
    EXPECT_NO_THROW(model = velmo::test::LoadRtfModel(rtf)) << name;
  }
}

}  // namespace
