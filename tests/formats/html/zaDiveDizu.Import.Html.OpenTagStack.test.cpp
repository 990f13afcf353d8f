/*
 * Feeds markup to a test importer and checks the stack of open tags: what gets pushed, what a
 * close tag takes off, and which formatting is left for the text that follows. The markup may end
 * with tags still open, so the tests look at the stack and the importer's position as well as at
 * the runs and paragraphs in the model. The last test covers the table that leads from a tag id to
 * its handler.
 */
#include "formats/html/zaDiveDizu.Import.Html.OpenTagStack.h"

#include "HtmlTagTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

class HtmlOpenTagStackTest : public ::testing::Test {
protected:
  // The formatting of the run that holds AText.
  const TdxCharacterFormattingInfo* RunWith(const std::u16string& AText) {
    TdxPieceTable& story = *Model.GetPieceTable();
    // The text of a run must equal AText as a whole. Null can therefore mean that the text is
    // missing, but also that it was split into several runs or merged with its neighbours.
    for (int32_t i = 0; i < story.GetRuns()->GetCount(); ++i)
      if (story.GetRunNonEmptyText(i) == AText)
        return &static_cast<TdxTextRunBase*>(story.GetRuns()->GetItem(i))->GetMergedCharacterFormatting();
    return nullptr;
  }
  std::u16string ParagraphText(int32_t AIndex) {
    TdxPieceTable& story = *Model.GetPieceTable();
    const auto* paragraph = story.GetParagraphs()->GetItem(AIndex);
    std::u16string result;
    // The last run is left out, as it holds the paragraph mark and not text.
    for (int32_t i = paragraph->GetFirstRunIndex(); i < paragraph->GetLastRunIndex(); ++i)
      result += story.GetRunNonEmptyText(i);
    return result;
  }

  // Declared before Importer, which is built on it: members are constructed in this order and
  // destroyed in reverse, so the model outlives the importer.
  TdxDocumentModel Model;
  TTestHtmlImporter Importer{Model};
};

TEST_F(HtmlOpenTagStackTest, ClosingOutOfOrderKeepsTheStillOpenFormatting) {
  // </b> takes the b out from under the i, which is still open. So "two" loses bold but keeps
  // italic, and "three" has neither.
  Importer.Feed(u"<b><i>one</b>two</i>three");
  // Fatal, because the pointer is dereferenced in the next lines.
  ASSERT_NE(RunWith(u"one"), nullptr);
  EXPECT_TRUE(RunWith(u"one")->GetFontBold());
  EXPECT_TRUE(RunWith(u"one")->GetFontItalic());
  ASSERT_NE(RunWith(u"two"), nullptr);
  EXPECT_FALSE(RunWith(u"two")->GetFontBold());
  EXPECT_TRUE(RunWith(u"two")->GetFontItalic());
  ASSERT_NE(RunWith(u"three"), nullptr);
  EXPECT_FALSE(RunWith(u"three")->GetFontBold());
  EXPECT_FALSE(RunWith(u"three")->GetFontItalic());
  EXPECT_TRUE(Importer.TagsStack().empty());
}

TEST_F(HtmlOpenTagStackTest, ASecondParagraphClosesTheFirst) {
  Importer.Feed(u"<p>one<p>two");
  // Just the second p is left. Its index 0 below shows that the remembered position was corrected
  // when the first p was taken off.
  ASSERT_EQ(Importer.TagsStack().size(), 1u);
  EXPECT_EQ(Importer.LastOpenParagraphTagIndex(), 0);
  ASSERT_EQ(Model.GetPieceTable()->GetParagraphs()->GetCount(), 3);
  EXPECT_EQ(ParagraphText(0), u"one");
  EXPECT_EQ(ParagraphText(1), u"two");
}

TEST_F(HtmlOpenTagStackTest, AParagraphKeepsTheFormattingOfItsTag) {
  Importer.Feed(u"<b>zero<p>one</p>two");
  ASSERT_EQ(Model.GetPieceTable()->GetParagraphs()->GetCount(), 4);
  EXPECT_EQ(ParagraphText(1), u"one");
  const auto alignment = [this](int32_t AIndex) {
    return Model.GetPieceTable()->GetParagraphs()->GetItem(AIndex)->GetAlignment();
  };
  // Only the paragraph of the p is centred. The b is open across all three, but the texts before
  // and after the p stay on the left.
  EXPECT_EQ(alignment(0), TzaDiveDizuParagraphAlignment::Left);
  EXPECT_EQ(alignment(1), TzaDiveDizuParagraphAlignment::Center);
  EXPECT_EQ(alignment(2), TzaDiveDizuParagraphAlignment::Left);
  EXPECT_EQ(ParagraphText(2), u"two");
  // </p> removes the p alone, so the b opened before it is still there.
  ASSERT_EQ(Importer.TagsStack().size(), 1u);
  EXPECT_EQ(Importer.TagsStack()[0]->ToString(), u"Tag: TdxBoldTag");
}

TEST_F(HtmlOpenTagStackTest, UnknownTagsAreSkippedAndTheirTextGoesOn) {
  // Neither zz nor col has a handler, so they change no formatting and do not break the run.
  Importer.Feed(u"<b>one<zz>two</zz><col>three</b>");
  EXPECT_TRUE(Importer.TagsStack().empty());
  // One run: all of it went through the bold handler.
  ASSERT_NE(RunWith(u"onetwothree"), nullptr);
  EXPECT_TRUE(RunWith(u"onetwothree")->GetFontBold());
}

TEST_F(HtmlOpenTagStackTest, TagsInsideAnIgnoredTagAreNeitherPushedNorProcessed) {
  // The title is never closed, so it remains the one tag on the stack, and the b inside it must
  // not reach the formatting of the position either.
  Importer.Feed(u"<title><b>x");
  ASSERT_EQ(Importer.TagsStack().size(), 1u);
  EXPECT_TRUE(Importer.GetIgnoredTagIsOpen());
  EXPECT_FALSE(Importer.Position().CharacterFormatting().GetFontBold());
}

TEST_F(HtmlOpenTagStackTest, AHandlerThatCannotJoinTheStackStillApplies) {
  Importer.Feed(u"<span>x");
  EXPECT_TRUE(Importer.TagsStack().empty());
  EXPECT_EQ(ParagraphText(0), u"x");
}

TEST_F(HtmlOpenTagStackTest, AStrayCloseTagStillHasItsEffect) {
  // No p is open, yet </p> still ends the paragraph, which parts "one" from "two".
  Importer.Feed(u"<i>one</p>two");
  EXPECT_EQ(ParagraphText(0), u"one");
  EXPECT_EQ(ParagraphText(1), u"two");
}

TEST_F(HtmlOpenTagStackTest, AnEmptyTagOpensAndStaysOpen) {
  // The slash does not close the tag: the b stays on the stack and applies to the text after it.
  Importer.Feed(u"<b/>x");
  ASSERT_EQ(Importer.TagsStack().size(), 1u);
  EXPECT_TRUE(RunWith(u"x")->GetFontBold());
}

// A million unclosed tags would keep a million input positions.
TEST_F(HtmlOpenTagStackTest, DepthIsBounded) {
  std::u16string markup;
  // Feeds 500 tags more than the stack may hold. The i tags arrive when it is full, so they have
  // no effect, while the bold from the tags already on it remains.
  for (int i = 0; i < TdxCustomHtmlImporter::MaxTagsStackDepth + 500; ++i) markup += u"<b>";
  Importer.Feed(markup + u"<i/><i/>x");
  EXPECT_EQ(static_cast<int32_t>(Importer.TagsStack().size()), TdxCustomHtmlImporter::MaxTagsStackDepth);
  EXPECT_TRUE(RunWith(u"x")->GetFontBold());
  EXPECT_FALSE(RunWith(u"x")->GetFontItalic());
}

TEST(HtmlDispatchTable, HoldsOneRowPerTagWithAHandler) {
  const auto rows = TdxHtmlKeywordTranslatorTable::Rows();
  // 90 rows with 90 different ids mean that no tag has two handlers.
  EXPECT_EQ(rows.size(), 90u);
  std::set<TdxHtmlTagNameID> ids;
  for (const auto& row : rows) ids.insert(row.ID);
  EXPECT_EQ(ids.size(), 90u);
  // These ids have no handler, and Find answers with null, so its callers must test the result
  // before use.
  for (const auto id : {TdxHtmlTagNameID::Style, TdxHtmlTagNameID::Col, TdxHtmlTagNameID::ColGroup,
                        TdxHtmlTagNameID::Unknown, TdxHtmlTagNameID::Namespace})
    EXPECT_EQ(TdxHtmlKeywordTranslatorTable::Find(id), nullptr);
  EXPECT_EQ(TdxHtmlKeywordTranslatorTable::Find(TdxHtmlTagNameID::Heading4)->ClassName, u"TdxHeadingTag");
  EXPECT_EQ(TdxHtmlKeywordTranslatorTable::Find(TdxHtmlTagNameID::Strike)->ClassName, u"TdxStrikeoutTag");
  EXPECT_EQ(TdxHtmlKeywordTranslatorTable::Find(TdxHtmlTagNameID::Tbody)->ClassName, u"TBodyTag");
}

}  // namespace
