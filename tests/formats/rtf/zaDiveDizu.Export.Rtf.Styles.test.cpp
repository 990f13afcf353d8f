// The style sheet and list tables our writer makes, and what our reader makes of them.
#include "formats/rtf/zaDiveDizu.Export.Rtf.Exporter.h"
#include "formats/rtf/zaDiveDizu.Export.Rtf.Styles.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"
#include "RtfStrictChecker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using TType = TzaDiveDizuConditionalTableStyleFormattingType;

// Unit by unit, so it suits RTF output and failure messages but does not convert to UTF-8.
std::string Narrow(const std::u16string& AText) { return std::string(AText.begin(), AText.end()); }

// Holds one model, new for each test, with helpers to add styles to it, export it and read it
// back. Tests change Model first and export afterwards, since the RTF shows the model as it is at
// the moment of the call.
class RtfStyleWriter : public ::testing::Test {
protected:
  // Leaves run 0 as the text and run 1 as the paragraph mark, which the tests below address by
  // number.
  void SetUp() override { Model.GetPieceTable()->InsertPlainText(0, u"text"); }

  std::string Rtf() {
    const std::string rtf = Narrow(TdxRtfExporter(&Model, nullptr).Export());
    // Each export made through this helper is also checked for form. A complaint fails the test
    // but still returns the RTF, so the later checks can show more.
    EXPECT_EQ(velmo::test::CheckStrictRtf(rtf), "") << rtf;
    return rtf;
  }
  static bool Has(const std::string& AText, std::string_view APart) { return AText.find(APart) != std::string::npos; }
  // What our reader makes of our RTF.
  std::unique_ptr<TdxDocumentModel> RoundTrip() {
    // Goes through Rtf(), so a round trip includes the strict check as well. The caller owns the
    // model that comes back.
    const std::string rtf = Rtf();
    auto target = std::make_unique<TdxDocumentModel>();
    TdxMemoryStream stream(std::vector<uint8_t>(rtf.begin(), rtf.end()));
    TdxRtfImporter(target.get(), nullptr).Import(&stream);
    return target;
  }
  // The collection takes ownership, so the plain pointer is fetched before the move and is good
  // only while the collection keeps the style.
  template <class TStyle, class TCollection>
  TStyle* AddStyle(TCollection& AStyles, const TdxString& AName) {
    auto style = std::make_unique<TStyle>(&Model, AName);
    TStyle* result = style.get();
    AStyles.Add(std::move(style));
    return result;
  }
  TdxParagraphStyle* AddParagraphStyle(const TdxString& AName) {
    return AddStyle<TdxParagraphStyle>(*Model.GetParagraphStyles(), AName);
  }
  TdxCharacterStyle* AddCharacterStyle(const TdxString& AName) {
    return AddStyle<TdxCharacterStyle>(*Model.GetCharacterStyles(), AName);
  }
  TdxTableStyle* AddTableStyle(const TdxString& AName) { return AddStyle<TdxTableStyle>(*Model.GetTableStyles(), AName); }
  // A grid table style whose first row is italic.
  TdxTableStyle* AddGridStyle() {
    TdxTableStyle* grid = AddTableStyle(u"Grid");
    grid->CharacterProperties().SetFontBold(true);
    // No part has been added to this new style, so the call has to supply the first row's part
    // itself. Bold stays on the style and italic on the part, which lets tests tell the two apart.
    grid->ConditionalStyleProperties().GetStyleSafe(TType::FirstRow).CharacterProperties().SetFontItalic(true);
    return grid;
  }

  TdxDocumentModel Model;
};

// The child is added before its parent on purpose. A reader meets \sbasedon1 while reading the
// child, so style 1 has to be defined by then; the numbers follow the sorted order and not that of
// the collection.
TEST_F(RtfStyleWriter, ParentsComeFirstAndTheFirstStyleHasNoNumber) {
  TdxParagraphStyle* child = AddParagraphStyle(u"Child");
  TdxParagraphStyle* parent = AddParagraphStyle(u"Parent");
  child->SetParent(parent);
  child->CharacterProperties().SetFontItalic(true);
  const std::string rtf = Rtf();
  // The default style opens the sheet without \s0, so its group begins straight with formatting.
  EXPECT_TRUE(Has(rtf, "{\\stylesheet {\\aspalpha\\aspnum\\sl276")) << rtf;
  const size_t parentAt = rtf.find("{\\s1\\aspalpha\\aspnum\\sl276");
  const size_t childAt = rtf.find("{\\s2\\sbasedon1");
  ASSERT_NE(parentAt, std::string::npos) << rtf;
  ASSERT_NE(childAt, std::string::npos) << rtf;
  EXPECT_LT(parentAt, childAt);
  // The same order is asked of the sorter directly: default style first, then the parent, then the
  // child that was added ahead of it.
  EXPECT_EQ(TdxRtfStyleExporter::SortParagraphStyles(*Model.GetParagraphStyles()),
            (std::vector<TdxParagraphStyle*>{Model.GetParagraphStyles()->DefaultItem(), parent, child}));
}

TEST_F(RtfStyleWriter, TheLinkIsWrittenOnTheCharacterStyle) {
  TdxParagraphStyle* heading = AddParagraphStyle(u"Heading");
  TdxCharacterStyle* headingChar = AddCharacterStyle(u"Heading Char");
  // Both styles must already be in their collections. The link is one relation in the model, but
  // only one side of it is written: \slink1 on the character style, pointing at Heading, which is
  // paragraph style 1.
  Model.GetStyleLinkManager()->CreateLinkCore(*heading, *headingChar);
  const std::string rtf = Rtf();
  EXPECT_FALSE(Has(rtf, "\\slink3")) << rtf;
  EXPECT_TRUE(Has(rtf, "\\slink1")) << rtf;
  EXPECT_TRUE(Has(rtf, "{\\*\\cs5\\slink1")) << rtf;
}

// The first group has the formatting of the whole table style, here bold. The second repeats the
// number 6, holds only what the first row adds, here italic, and says with \tscfirstrow which part
// it describes.
TEST_F(RtfStyleWriter, ATableStylePartIsASecondGroupWithTheSameNumber) {
  AddGridStyle();
  const std::string rtf = Rtf();
  EXPECT_TRUE(Has(rtf, "{\\*\\ts6\\tsrowd\\b")) << rtf;
  EXPECT_TRUE(Has(rtf, "{\\*\\ts6\\tsrowd\\i\\tscfirstrow Grid;}")) << rtf;
}

TEST_F(RtfStyleWriter, StylesComeBackEqual) {
  // A semicolon ends a style name in a style sheet, so this name comes back whole only if the
  // writer escapes the one inside it.
  TdxParagraphStyle* base = AddParagraphStyle(u"Base; with semicolon");
  base->ParagraphProperties().SetAlignment(TzaDiveDizuParagraphAlignment::Center);
  base->CharacterProperties().SetFontBold(true);
  TdxTabFormattingInfo tabs;
  tabs.Add(TdxTabInfo(1440, TzaDiveDizuTabAlignmentType::Right, TzaDiveDizuTabLeaderType::Dots));
  base->OwnTabs().SetTabs(tabs);
  TdxParagraphStyle* child = AddParagraphStyle(u"Child");
  child->SetParent(base);
  child->CharacterProperties().SetFontItalic(true);
  // Points back to the base, so the child refers to the same style twice, as its parent and as the
  // style that follows it.
  child->SetNextParagraphStyleCore(base);
  child->SetPrimary(true);
  TdxCharacterStyle* linked = AddCharacterStyle(u"Child Char");
  linked->CharacterProperties().SetFontUnderlineType(TzaDiveDizuUnderlineType::Double);
  Model.GetStyleLinkManager()->CreateLinkCore(*child, *linked);
  AddGridStyle();
  const auto target = RoundTrip();

  auto* readBase = static_cast<TdxParagraphStyle*>(target->GetParagraphStyles()->GetStyleByName(u"Base; with semicolon"));
  // ASSERT and not EXPECT, because the lines below dereference the pointer.
  ASSERT_NE(readBase, nullptr);
  EXPECT_EQ(readBase->ParagraphProperties().GetAlignment(), TzaDiveDizuParagraphAlignment::Center);
  EXPECT_TRUE(readBase->CharacterProperties().GetFontBold());
  ASSERT_EQ(readBase->GetTabs()->GetCount(), 1);
  // Compares the tab as a whole, so position, alignment and leader all have to survive.
  EXPECT_EQ(readBase->GetTabs()->GetItem(0), tabs.GetItem(0));
  auto* readChild = static_cast<TdxParagraphStyle*>(target->GetParagraphStyles()->GetStyleByName(u"Child"));
  ASSERT_NE(readChild, nullptr);
  // Compares addresses: the parent has to be the very style found by name, not a second one that
  // looks the same.
  EXPECT_EQ(readChild->Parent(), readBase);
  EXPECT_TRUE(readChild->CharacterProperties().GetUseFontItalic());
  // The child sets only italic. Bold reaches it from the base and must not come back as a setting
  // of its own, or a later change to the base would no longer reach it.
  EXPECT_FALSE(readChild->CharacterProperties().GetUseFontBold());
  EXPECT_EQ(readChild->NextParagraphStyle(), readBase);
  EXPECT_TRUE(readChild->Primary());
  ASSERT_NE(readChild->GetLinkedStyle(), nullptr);
  EXPECT_EQ(readChild->GetLinkedStyle()->StyleName(), u"Child Char");
  EXPECT_EQ(readChild->GetLinkedStyle()->CharacterProperties().GetFontUnderlineType(), TzaDiveDizuUnderlineType::Double);
  auto* grid = static_cast<TdxTableStyle*>(target->GetTableStyles()->GetStyleByName(u"Grid"));
  ASSERT_NE(grid, nullptr);
  EXPECT_TRUE(grid->CharacterProperties().GetFontBold());
  const TdxTableConditionalStyle* firstRow = grid->ConditionalStyleProperties().GetItem(TType::FirstRow);
  ASSERT_NE(firstRow, nullptr);
  // The lookup returns a pointer to const, while the properties are reached here through a
  // non-const call; nothing is changed.
  EXPECT_TRUE(const_cast<TdxTableConditionalStyle*>(firstRow)->CharacterProperties().GetFontItalic());
  // Equal counts show that no style was lost and that the styles a new model starts with were not
  // read in a second time beside its own.
  EXPECT_EQ(target->GetParagraphStyles()->Count(), Model.GetParagraphStyles()->Count());
  EXPECT_EQ(target->GetCharacterStyles()->Count(), Model.GetCharacterStyles()->Count());
  EXPECT_EQ(target->GetTableStyles()->Count(), Model.GetTableStyles()->Count());
}

// A style that hides and emphasises its text, under a run and a paragraph mark that
// switch it all off: readers that apply the style must read them plain and shown.
TEST_F(RtfStyleWriter, WhatARunSwitchesOffAgainstItsStyleStaysOff) {
  TdxParagraphStyle* hidden = AddParagraphStyle(u"Hidden");
  TdxCharacterProperties& styled = hidden->CharacterProperties();
  styled.SetHidden(true);
  styled.SetFontBold(true);
  styled.SetFontItalic(true);
  styled.SetAllCaps(true);
  styled.SetFontStrikeoutType(TzaDiveDizuStrikeoutType::Single);
  styled.SetFontUnderlineType(TzaDiveDizuUnderlineType::Single);
  styled.SetScript(TdxCharacterFormattingScript::Superscript);
  TdxPieceTable& story = *Model.GetPieceTable();
  story.InsertParagraph(story.GetDocumentEndLogPosition());
  // The end position is asked for again because the new paragraph has moved it. The runs are now 0
  // for "text", 1 for its paragraph mark and 2 for "kept".
  story.InsertPlainText(story.GetDocumentEndLogPosition(), u"kept");
  for (int32_t i = 0; i < 2; ++i)
    static_cast<TdxParagraph&>(*story.GetParagraphs()->GetItem(i))
        .SetParagraphStyleIndex(Model.GetParagraphStyles()->IndexOf(hidden));
  // The first paragraph's text and mark switch everything off; the second keeps the style.
  for (int32_t run : {0, 1}) {
    TdxCharacterProperties& own = *story.GetRuns()->GetItem(run)->GetCharacterProperties();
    // Setting false is not the same as leaving a property alone: it marks the property as the
    // run's own, so it wins over the style. Without that mark the run would take the style's
    // value.
    own.SetHidden(false);
    own.SetFontBold(false);
    own.SetFontItalic(false);
    own.SetAllCaps(false);
    own.SetFontStrikeoutType(TzaDiveDizuStrikeoutType::None);
    own.SetFontUnderlineType(TzaDiveDizuUnderlineType::None);
    own.SetScript(TdxCharacterFormattingScript::Normal);
  }
  const std::string rtf = Rtf();
  // Pins the switch-off keywords in the writer's order, directly in front of the text. If \v0 were
  // missing, a reader that applies the style would hide the word.
  EXPECT_TRUE(Has(rtf, "\\caps0\\v0\\b0\\i0\\strike0\\ulnone\\nosupersub text}")) << rtf;
  const auto target = RoundTrip();
  TdxPieceTable& read = *target->GetPieceTable();
  for (int32_t run : {0, 1}) {
    SCOPED_TRACE(run);
    // These getters give the effective value, with the style taken into account, which is what a
    // user would see.
    const auto& off = static_cast<const TdxTextRunBase&>(*read.GetRuns()->GetItem(run));
    EXPECT_FALSE(off.GetHidden());
    EXPECT_FALSE(off.GetFontBold());
    EXPECT_FALSE(off.GetFontItalic());
    EXPECT_FALSE(off.GetAllCaps());
    EXPECT_EQ(off.GetFontStrikeoutType(), TzaDiveDizuStrikeoutType::None);
    EXPECT_EQ(off.GetFontUnderlineType(), TzaDiveDizuUnderlineType::None);
    EXPECT_EQ(off.GetScript(), TdxCharacterFormattingScript::Normal);
  }
  // The control for the checks above: the second paragraph still takes hidden and bold from the
  // style. If the style had been lost on the way, the first two runs would look right for the
  // wrong reason.
  const auto& kept = static_cast<const TdxTextRunBase&>(*read.GetRuns()->GetItem(2));
  EXPECT_EQ(kept.GetPlainText(read.TextBuffer()), u"kept");
  EXPECT_TRUE(kept.GetHidden());
  EXPECT_TRUE(kept.GetFontBold());
}

TEST_F(RtfStyleWriter, ParagraphsAndRunsKeepTheirStyles) {
  TdxParagraphStyle* quote = AddParagraphStyle(u"Quote");
  quote->CharacterProperties().SetFontBold(true);
  AddCharacterStyle(u"Emphasis");
  auto& paragraph = static_cast<TdxParagraph&>(*Model.GetPieceTable()->GetParagraphs()->GetItem(0));
  paragraph.SetParagraphStyleIndex(Model.GetParagraphStyles()->IndexOf(quote));
  auto* run = static_cast<TdxTextRunBase*>(Model.GetPieceTable()->GetRuns()->GetItem(0));
  // Emphasis sets nothing itself, so the bold expected further down can only come from the
  // paragraph style Quote.
  run->SetCharacterStyleIndex(Model.GetCharacterStyles()->GetStyleIndexByName(u"Emphasis"));
  const auto target = RoundTrip();
  auto& readParagraph = static_cast<TdxParagraph&>(*target->GetPieceTable()->GetParagraphs()->GetItem(0));
  EXPECT_EQ(readParagraph.GetParagraphStyle()->StyleName(), u"Quote");
  auto* readRun = static_cast<TdxTextRunBase*>(target->GetPieceTable()->GetRuns()->GetItem(0));
  EXPECT_EQ(readRun->GetCharacterStyle()->StyleName(), u"Emphasis");
  EXPECT_TRUE(readRun->GetFontBold());
  // Bold comes from the style alone.
  EXPECT_FALSE(readRun->GetCharacterProperties()->GetUseFontBold());
}

TEST(RtfListWriter, LevelTextsAndNumbers) {
  // Each row gives a display format and the three values made from it. In the format %0:s stands
  // for the number of level 0, and a doubled percent sign for one literal percent.
  const struct {
    const char16_t* Format;
    // A placeholder becomes \'00 for level 0 and \'01 for level 1. Percent signs, braces and
    // backslashes are written as hex escapes so that they cannot be read as RTF syntax.
    const char16_t* Text;
    // The one-based places of the placeholders in the finished text. In "%0:s.%1:s." they stand
    // first and third, which gives \'01\'03.
    const char16_t* Number;
    // Counts characters of the finished text and not of its RTF spelling: "{%0:s}\\" is a brace, a
    // number, a brace and a backslash, so 4.
    int32_t Length;
  } cases[] = {
      {u"%0:s.", u"\\'00.", u"\\'01", 2},
      {u"%0:s.%1:s.", u"\\'00.\\'01.", u"\\'01\\'03", 4},
      {u"\u00B7", u"\u00B7", u"", 1},
      {u"%%%0:s", u"\\'25\\'00", u"\\'02", 2},
      {u"{%0:s}\\", u"\\'7b\\'00\\'7d\\'5c", u"\\'02", 4},
      // A lone "%" is a literal character, not a failure of the whole save.
      {u"5%", u"5\\'25", u"", 2},
      {u"%x.", u"\\'25x.", u"", 3},
  };
  for (const auto& c : cases) {
    const auto result = TdxRtfNumberingListExporter::GetTextAndNumber(c.Format);
    EXPECT_EQ(result.FText, c.Text) << Narrow(c.Format);
    EXPECT_EQ(result.FNumber, c.Number) << Narrow(c.Format);
    EXPECT_EQ(result.FTextLength, c.Length) << Narrow(c.Format);
  }
}

TEST(RtfListWriter, FormatCodes) {
  using F = TzaDiveDizuNumberingFormat;
  // Chicago expects the same 0 as Decimal, so a list in that format cannot come back as Chicago
  // from this code alone.
  const std::pair<F, int32_t> cases[] = {{F::Decimal, 0}, {F::Chicago, 0},  {F::None, 8},
                                         {F::Bullet, 23}, {F::UpperRoman, 1}, {F::RussianUpper, 56}};
  for (const auto& [format, code] : cases) EXPECT_EQ(TdxRtfNumberingListExporter::GetNumberingListFormat(format), code);
}

// Adds three lists to the model of the base fixture: index 1 is a bullet list and index 2 a
// multilevel one. No paragraph uses them until a test attaches one.
class RtfListTables : public RtfStyleWriter {
protected:
  void SetUp() override {
    // The base has to run first, because it inserts the text whose paragraph the tests put into a
    // list.
    RtfStyleWriter::SetUp();
    TdxDefaultNumberingListHelper::InsertNumberingLists(Model, Model.UnitConverter(), 720);
  }
  // Looks the paragraph up on each call, so after an insertion at the start it gives the new first
  // paragraph.
  TdxParagraph& Paragraph() { return static_cast<TdxParagraph&>(*Model.GetPieceTable()->GetParagraphs()->GetItem(0)); }
};

TEST_F(RtfListTables, ListsFromTheFirstInUseAreWritten) {
  // Lists that no paragraph uses are not enough to bring out a list table.
  EXPECT_FALSE(Has(Rtf(), "\\*\\listtable"));
  Model.GetPieceTable()->AddNumberingListToParagraph(Paragraph(), 1, 0);
  const std::string rtf = Rtf();
  EXPECT_TRUE(Has(rtf, "{\\*\\listtable {\\list\\listtemplateid-1")) << rtf;
  EXPECT_TRUE(Has(rtf, "{\\list\\listtemplateid-1\\listhybrid{\\listlevel\\levelnfc23")) << rtf;
  // The bullet list and the multilevel one after it; the unused first list is left out.
  size_t overrides = 0;
  // Each search starts one character past the last hit; starting at the hit itself would find it
  // again without end.
  for (size_t at = rtf.find("{\\listoverride\\listid"); at != std::string::npos;
       at = rtf.find("{\\listoverride\\listid", at + 1))
    ++overrides;
  EXPECT_EQ(overrides, 2u);
  EXPECT_TRUE(Has(rtf, "{\\leveltext\\leveltemplateid")) << rtf;
  EXPECT_TRUE(Has(rtf, "\\ilvl0\\ls")) << rtf;
}

// Readers give the k-th override level group to level k: the groups of the levels before
// are written empty.
TEST_F(RtfListTables, AStartOverrideOfTheThirdLevelIsTheThirdOverrideLevel) {
  TdxNumberingList& list = *Model.GetNumberingLists().GetItem(0);
  // The lookup returns a const level, so the cast is what lets the test set the override. Index 2
  // is the third level.
  auto& level = const_cast<TdxAbstractListLevel&>(list.GetLevels().GetItem(2));
  level.SetOverrideStart(true);
  level.SetNewStart(5);
  Model.GetPieceTable()->AddNumberingListToParagraph(Paragraph(), 0, 0);
  const std::string rtf = Rtf();
  // The count runs up to the last overridden level, so index 2 gives 3, though only one level has
  // an override.
  EXPECT_TRUE(Has(rtf, "\\listoverridecount3")) << rtf;
  EXPECT_TRUE(Has(rtf, "{\\lfolevel}{\\lfolevel}{\\lfolevel\\listoverridestartat\\levelstartat5}}")) << rtf;
}

// -2 says "no identifier"; the list is written under the smallest number no list has.
TEST_F(RtfListTables, AListWithoutIdentifierIsWrittenUnderAFreeOne) {
  // Takes identifier 1, so the smallest free one for the next list is 2. The list with index 0 is
  // not in use itself, but its number still counts as taken.
  Model.GetNumberingLists().GetItem(0)->AbstractNumberingList().SetId(1);
  Model.GetNumberingLists().GetItem(1)->AbstractNumberingList().SetId(-2);
  Model.GetPieceTable()->AddNumberingListToParagraph(Paragraph(), 1, 0);
  const std::string rtf = Rtf();
  EXPECT_FALSE(Has(rtf, "\\listid-2")) << rtf;
  EXPECT_TRUE(Has(rtf, "{\\listname  ;}\\listid2}")) << rtf;
  // The override has to name the same replacement number as the list table, or the paragraph would
  // be tied to a list that does not exist.
  EXPECT_TRUE(Has(rtf, "{\\listoverride\\listid2\\listoverridecount0")) << rtf;
}

TEST_F(RtfListTables, ALonePercentInALevelTextIsSaved) {
  TdxNumberingList& list = *Model.GetNumberingLists().GetItem(0);
  // A placeholder followed by a single percent sign, which must end up as \'00\'25 in front of the
  // closing semicolon.
  list.AbstractNumberingList().GetLevels().GetItem(0).GetListLevelProperties().SetDisplayFormatString(u"%0:s%");
  Model.GetPieceTable()->AddNumberingListToParagraph(Paragraph(), 0, 0);
  EXPECT_TRUE(Has(Rtf(), "\\'00\\'25;}"));
}

TEST_F(RtfListTables, ListsAndOverridesComeBackEqual) {
  TdxNumberingList& list = *Model.GetNumberingLists().GetItem(0);
  // Override levels are read by their order, so the first level's override keeps its place.
  auto& level = const_cast<TdxAbstractListLevel&>(list.GetLevels().GetItem(0));
  level.SetOverrideStart(true);
  level.SetNewStart(5);
  // Puts "a" and "b" into paragraphs 0 and 1, ahead of "text". It has to come before the lists are
  // attached, so that Paragraph() finds "a".
  Model.GetPieceTable()->InsertPlainText(0, u"a\rb\r");
  Model.GetPieceTable()->AddNumberingListToParagraph(Paragraph(), 0, 0);
  auto& second = static_cast<TdxParagraph&>(*Model.GetPieceTable()->GetParagraphs()->GetItem(1));
  // Uses the bullet list at its second level, so both the choice of list and the level index are
  // tested with a value other than 0.
  Model.GetPieceTable()->AddNumberingListToParagraph(second, 1, 1);
  const auto target = RoundTrip();
  // The first list is in use, so all three are written, including the multilevel one that no
  // paragraph refers to.
  ASSERT_EQ(target->GetNumberingLists().Count(), 3);
  auto& first = static_cast<TdxParagraph&>(*target->GetPieceTable()->GetParagraphs()->GetItem(0));
  auto& bullet = static_cast<TdxParagraph&>(*target->GetPieceTable()->GetParagraphs()->GetItem(1));
  ASSERT_TRUE(first.IsInList());
  ASSERT_TRUE(bullet.IsInList());
  EXPECT_EQ(bullet.GetListLevelIndex(), 1);
  // The index is taken from the paragraph that was read, so the test follows the link a reader
  // would follow and does not assume the list's place.
  const TdxNumberingList& readList = *target->GetNumberingLists().GetItem(first.GetNumberingListIndex());
  // The list's own levels hold the override, while the levels of the abstract list, compared in
  // the loop below, hold the shared definition.
  const auto& readLevel = readList.GetLevels().GetItem(0);
  EXPECT_TRUE(readLevel.GetOverrideStart());
  EXPECT_EQ(readLevel.GetNewStart(), 5);
  // Covers the nine levels 0 to 8, including those no paragraph uses; the trailing i names the
  // level that failed.
  for (int32_t i = 0; i < 9; ++i) {
    const auto& source = list.AbstractNumberingList().GetLevels().GetItem(i).GetListLevelProperties();
    const auto& read = readList.AbstractNumberingList().GetLevels().GetItem(i).GetListLevelProperties();
    EXPECT_EQ(read.GetDisplayFormatString(), source.GetDisplayFormatString()) << i;
    EXPECT_EQ(read.GetFormat(), source.GetFormat()) << i;
    EXPECT_EQ(read.GetStart(), source.GetStart()) << i;
    EXPECT_EQ(read.GetSeparator(), source.GetSeparator()) << i;
  }
  const TdxNumberingList& readBullet = *target->GetNumberingLists().GetItem(bullet.GetNumberingListIndex());
  // The bullet character is stored as the display format, so comparing that string shows that the
  // bullet itself came through.
  EXPECT_EQ(readBullet.AbstractNumberingList().GetLevels().GetItem(0).GetListLevelProperties().GetDisplayFormatString(),
            Model.GetNumberingLists().GetItem(1)->AbstractNumberingList().GetLevels().GetItem(0)
                .GetListLevelProperties().GetDisplayFormatString());
}

}  // namespace
