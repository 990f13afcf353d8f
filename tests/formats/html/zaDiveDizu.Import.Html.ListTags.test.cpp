/*
 * Imports HTML lists and checks which paragraphs join a numbering list, at which level, and how
 * that level is formatted. The tests find a paragraph by its text and take its list index; LevelOf
 * follows that index through the numbering list and its abstract list to the level. A negative
 * index marks a paragraph that is in no list, and LevelOf has no level to give for it. Some tests
 * turn numbering capabilities off before the import to see what the importer falls back to.
 */
#include "HtmlSnippetTest.h"

#include "model/zaDiveDizu.DocumentModel.Numbering.h"

namespace {

using F = TzaDiveDizuNumberingFormat;
using C = TdxDocumentCapability;

class HtmlListTagsTest : public HtmlSnippetTest {
protected:
  // The level of the document's lists that the paragraph shows.
  const TdxListLevel& LevelOf(const TdxParagraph& AParagraph) const {
    const TdxNumberingList& list = *Model.GetNumberingLists().GetItem(AParagraph.GetNumberingListIndex());
    // A failed cast to a reference throws std::bad_cast, so a level of another type fails the test
    // at this point instead of yielding a null pointer.
    return dynamic_cast<const TdxListLevel&>(
        list.AbstractNumberingList().GetLevels().GetItem(AParagraph.GetListLevelIndex()));
  }
  int32_t Tab() const { return Model.DocumentProperties().GetDefaultTabWidth(); }
  TdxNumberingOptions& Numbering() { return Model.GetDocumentCapabilities()->Numbering(); }
};

TEST_F(HtmlListTagsTest, NestedBulletListsCycleTheirBulletsAndIndentATabPerLevel) {
  Import("<ul><li>one<ul><li>two<ul><li>three</li></ul></li></ul></li></ul>");
  const struct {
    std::u16string_view Text;
    int32_t Level;
    std::u16string_view Bullet;
    std::u16string_view Font;
  } cases[] = {{u"one", 0, u"\u00B7", u"Symbol"}, {u"two", 1, u"o", u"Courier New"}, {u"three", 2, u"\u00A7", u"Wingdings"}};
  // Holds -1 until the first row sets it. The other rows must match it, as nested lists are levels
  // of one list and not lists of their own.
  int32_t list = -1;
  for (const auto& item : cases) {
    SCOPED_TRACE(std::string(item.Text.begin(), item.Text.end()));
    const TdxParagraph& paragraph = ParagraphOf(item.Text);
    ASSERT_GE(paragraph.GetNumberingListIndex(), 0);
    if (list < 0) list = paragraph.GetNumberingListIndex();
    EXPECT_EQ(paragraph.GetNumberingListIndex(), list);
    EXPECT_EQ(paragraph.GetListLevelIndex(), item.Level);
    const TdxListLevel& level = LevelOf(paragraph);
    EXPECT_EQ(level.GetListLevelProperties().GetFormat(), F::Bullet);
    EXPECT_EQ(level.GetListLevelProperties().GetDisplayFormatString(), item.Bullet);
    EXPECT_EQ(level.GetCharacterProperties().GetFontName(), item.Font);
    // Level 0 is indented by one tab and level 2 by three. The first line hangs back by half a
    // tab.
    EXPECT_EQ(paragraph.GetLeftIndent(), (item.Level + 1) * Tab());
    EXPECT_EQ(paragraph.GetFirstLineIndentType(), TzaDiveDizuParagraphFirstLineIndent::Hanging);
    EXPECT_EQ(paragraph.GetFirstLineIndent(), Tab() / 2);
    EXPECT_EQ(paragraph.GetSpacingBefore(), 0);
    EXPECT_EQ(paragraph.GetSpacingAfter(), 0);
  }
}

TEST_F(HtmlListTagsTest, AnItemOutsideAListIsABulletedTextWithoutAList) {
  Import("<li>alone</li>");
  // With no list around it, the item gets its bullet as ordinary text, U+2022 and two spaces, so
  // the lookup below has to include them.
  EXPECT_EQ(Text(), u"\u2022  alone|");
  EXPECT_LT(ParagraphOf(u"\u2022  alone").GetNumberingListIndex(), 0);
}

TEST_F(HtmlListTagsTest, TwoTopLevelListsAreTwoLists) {
  Import("<ol><li>a</li></ol><ol><li>b</li></ol>");
  const int32_t first = ParagraphOf(u"a").GetNumberingListIndex();
  const int32_t second = ParagraphOf(u"b").GetNumberingListIndex();
  ASSERT_GE(first, 0);
  ASSERT_GE(second, 0);
  // Each top-level ol makes a new list, so the numbering of the second does not go on from the
  // first.
  EXPECT_NE(first, second);
  EXPECT_EQ(LevelOf(ParagraphOf(u"a")).GetListLevelProperties().GetDisplayFormatString(), u"%0:s.");
}

TEST_F(HtmlListTagsTest, ItemsWithoutEndTagsAreClosedByTheNextItemAndTheListEnd) {
  // The second li closes the first, and </ol> closes the second; otherwise "after" would still
  // belong to the list.
  Import("<ol><li>a<li>b</ol>after");
  EXPECT_EQ(Text(), u"a|b|after|");
  EXPECT_EQ(ParagraphOf(u"a").GetNumberingListIndex(), ParagraphOf(u"b").GetNumberingListIndex());
  EXPECT_LT(ParagraphOf(u"after").GetNumberingListIndex(), 0);
}

TEST_F(HtmlListTagsTest, OrderedListTypes) {
  // The type is case-sensitive, as a and A give different formats. The whole value is compared and
  // not just its first letter, so aa falls back to decimal like the unknown x.
  const struct {
    const char* Html;
    F Format;
  } cases[] = {{"<ol type=a><li>x</li></ol>", F::LowerLetter}, {"<ol type=A><li>x</li></ol>", F::UpperLetter},
               {"<ol type=i><li>x</li></ol>", F::LowerRoman},  {"<ol type=I><li>x</li></ol>", F::UpperRoman},
               {"<ol type=x><li>x</li></ol>", F::Decimal},     {"<ol type=aa><li>x</li></ol>", F::Decimal}};
  for (const auto& item : cases) {
    SCOPED_TRACE(item.Html);
    Model.ClearDocument();
    Import(item.Html);
    EXPECT_EQ(LevelOf(ParagraphOf(u"x")).GetListLevelProperties().GetFormat(), item.Format);
  }
}

TEST_F(HtmlListTagsTest, BadStartsAndValuesAreIgnoredAndTheDocumentKept) {
  // A start that is not a number or is negative falls back to 1, and so does a bad value on an
  // item. A good value on the first item becomes the start of the level: value=7 gives 7. The text
  // is checked as well, since a bad number must not cost the item itself.
  const struct {
    const char* Html;
    int32_t Start;
  } cases[] = {{"<ol start=\"x\"><li>x</li></ol>", 1},
               {"<ol start=\"-1\"><li>x</li></ol>", 1},
               {"<ol start=\"4\"><li>x</li></ol>", 4},
               {"<ol><li value=\"y\">x</li></ol>", 1},
               {"<ol><li value=\"7\">x</li></ol>", 7}};
  for (const auto& item : cases) {
    SCOPED_TRACE(item.Html);
    Model.ClearDocument();
    Import(item.Html);
    EXPECT_EQ(Text(), u"x|");
    EXPECT_EQ(LevelOf(ParagraphOf(u"x")).GetListLevelProperties().GetStart(), item.Start);
  }
}

TEST_F(HtmlListTagsTest, WithoutBulletsABulletListIsADecimalList) {
  // The capability has to be off before the import, as the kind of list is chosen while the tags
  // are read.
  Numbering().SetBulleted(C::Disabled);
  Import("<ul><li>x</li></ul>");
  const TdxListLevel& level = LevelOf(ParagraphOf(u"x"));
  EXPECT_EQ(level.GetListLevelProperties().GetFormat(), F::Decimal);
  EXPECT_EQ(level.GetListLevelProperties().GetDisplayFormatString(), u"%0:s.");
}

TEST_F(HtmlListTagsTest, WithoutAnyNumberingItemsArePlainParagraphs) {
  // All three kinds have to be off. With only bullets disabled, the list would still turn into a
  // decimal one, as in the test above.
  Numbering().SetBulleted(C::Disabled);
  Numbering().SetSimple(C::Disabled);
  Numbering().SetMultiLevel(C::Disabled);
  Import("<ul><li>x</li><li>y</li></ul>");
  EXPECT_EQ(Text(), u"x|y|");
  EXPECT_LT(ParagraphOf(u"x").GetNumberingListIndex(), 0);
}

TEST_F(HtmlListTagsTest, AMarginOfAParagraphInAnItemAddsToTheListIndent) {
  Import("<ul><li><p style=\"margin-left:10pt\">x</p></li></ul>");
  // The indents add up: one tab for level 0 and 10 points from the margin of the paragraph.
  EXPECT_EQ(ParagraphOf(u"x").GetLeftIndent(), Tab() + PointsToModelUnits(10));
}

TEST_F(HtmlListTagsTest, AnItemTypeOverridesTheBulletCycle) {
  // At level 0 the cycle would give the Symbol bullet. The type picks the Wingdings one, which the
  // cycle reaches only at level 2.
  Import("<ul><li type=square>x</li></ul>");
  const TdxListLevel& level = LevelOf(ParagraphOf(u"x"));
  EXPECT_EQ(level.GetCharacterProperties().GetFontName(), u"Wingdings");
  EXPECT_EQ(level.GetListLevelProperties().GetDisplayFormatString(), u"\u00A7");
}

TEST_F(HtmlListTagsTest, DefinitionListsMakeNoListsOfTheirOwn) {
  Import("<dl><dt>term</dt><dd>meaning</dd></dl>");
  // Neither dt nor dd starts a paragraph here, so the two texts run together in one.
  EXPECT_EQ(Text(), u"termmeaning|");
  EXPECT_EQ(Model.GetNumberingLists().Count(), 0);
}

}  // namespace
