/*
 * Checks what a paragraph of the full model works out from its surroundings: its list and level,
 * number text, counters, table cell, frame, indents, spacing and number formatting. The fixture
 * inserts the default lists and leaves the text to each test. SetLevel reshapes a list level where
 * a test needs a particular format. The model is a subclass that counts the counter calculators it
 * hands out, which makes reuse of the story's counter cache observable.
 */
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include "TestFullDocumentModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace velmo::test;

namespace {

using NF = TzaDiveDizuNumberingFormat;

// Counts the counter calculators the story's cache asks for.
class TCountingDocumentModel : public TdxDocumentModel {
public:
  std::unique_ptr<TdxNumberingListCountersCalculator> CreateNumberingListCountersCalculator(
      TdxAbstractNumberingList& AAbstractList) const override {
    // Counted before delegating to the base class, so numbering behaves as in the plain model.
    ++Created;
    return TdxDocumentModel::CreateNumberingListCountersCalculator(AAbstractList);
  }
  // Mutable because the overridden factory is const.
  mutable int32_t Created = 0;
};

class ParagraphTest : public ::testing::Test {
protected:
  void SetUp() override { TdxDefaultNumberingListHelper::InsertNumberingLists(Model, Model.UnitConverter(), 720); }

  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  // The paragraph collection hands out the simple base type; the cast reaches the members that
  // only the full paragraph has.
  TdxParagraph& Paragraph(int32_t AIndex) {
    return static_cast<TdxParagraph&>(*Story().GetParagraphs()->GetItem(AIndex));
  }
  TdxParagraphStyle& DefaultStyle() { return *Model.GetParagraphStyles()->DefaultItem(); }
  // The level of numbering list AList as its abstract list holds it.
  static void SetLevel(const TdxNumberingList& AList, int32_t ALevel, NF AFormat, const TdxString& ADisplayFormat,
                       bool AConvertPreviousLevelNumberingToDecimal = false) {
    // Writes to the level reached through the numbering list, so every paragraph using that list
    // and level sees the new format.
    TdxListLevelProperties& values = AList.GetLevels().GetItem(ALevel).GetListLevelProperties();
    values.BeginInit();
    values.SetFormat(AFormat);
    values.SetDisplayFormatString(ADisplayFormat);
    values.SetConvertPreviousLevelNumberingToDecimal(AConvertPreviousLevelNumberingToDecimal);
    values.EndInit();
  }
  TdxNumberingList& List(int32_t AIndex) { return *Model.GetNumberingLists().GetItem(AIndex); }

  TCountingDocumentModel Model;
};

TEST_F(ParagraphTest, AnUnsetOwnListTakesTheStylesListAndLevelAndNoListTakesNone) {
  Story().InsertPlainText(0, u"a");
  // List and level are set on the default style, not on the paragraph, whose own index therefore
  // stays -1.
  InModelUpdate(Model, [&] {
    DefaultStyle().SetNumberingListIndex(2);
    DefaultStyle().SetNumberingListLevelIndex(3);
  });
  ASSERT_EQ(Paragraph(0).GetOwnNumberingListIndex(), -1);
  EXPECT_EQ(Paragraph(0).GetNumberingListIndex(), 2);
  EXPECT_EQ(Paragraph(0).GetListLevelIndex(), 3);
  EXPECT_EQ(Paragraph(0).GetAbstractNumberingListIndex(), 2);
  EXPECT_TRUE(Paragraph(0).IsInList());
  EXPECT_EQ(Paragraph(0).GetOwnListLevelParagraphProperties(), nullptr);  // the style's list, not its own

  // With -2 the style still names list 2, yet the paragraph resolves to no list: abstract index
  // -1, no level properties and an empty number text.
  Story().AddParagraphToList(0, -2, 0);
  EXPECT_EQ(Paragraph(0).GetNumberingListIndex(), -2);
  EXPECT_EQ(Paragraph(0).GetAbstractNumberingListIndex(), -1);
  EXPECT_FALSE(Paragraph(0).IsInList());
  EXPECT_EQ(Paragraph(0).GetListLevelParagraphProperties(), nullptr);
  EXPECT_EQ(Paragraph(0).GetNumberingListText(), u"");
}

// The list index alone does not make a list item. Once level 1 has the format None, the index
// still reads 0, but IsInList turns false and the level's paragraph properties no longer apply.
TEST_F(ParagraphTest, ALevelOfFormatNoneIsNoListItem) {
  Story().InsertPlainText(0, u"a");
  Story().AddNumberingListToParagraph(Paragraph(0), 0, 1);
  ASSERT_TRUE(Paragraph(0).IsInList());
  EXPECT_NE(Paragraph(0).GetOwnListLevelParagraphProperties(), nullptr);
  SetLevel(List(0), 1, NF::None, u"%1:s");
  EXPECT_EQ(Paragraph(0).GetNumberingListIndex(), 0);
  EXPECT_FALSE(Paragraph(0).IsInList());
  EXPECT_EQ(Paragraph(0).GetOwnListLevelParagraphPropertiesIndex(), -1);
}

// Placeholder %0 stands for the counter of level 0 and %1 for that of level 1. Counters {2, 3}
// give "II.c" in the levels' own formats and "2.3" when all are forced to arabic. A placeholder
// past the last counter yields the first counter's text, and without counters even the literal
// parenthesis is dropped.
TEST_F(ParagraphTest, FormatConvertsEachCounterByItsLevel) {
  SetLevel(List(2), 0, NF::UpperRoman, u"%0:s.");
  SetLevel(List(2), 1, NF::LowerLetter, u"%0:s.%1:s");
  const TdxListLevelCollection& levels = List(2).GetLevels();
  struct TCase {
    const char16_t* FormatString;
    std::vector<int32_t> Counters;
    bool AllArabic;
    const char16_t* Expected;
  };
  const TCase cases[] = {
      {u"%0:s.%1:s", {2, 3}, true, u"2.3"},
      {u"%0:s.%1:s", {2, 3}, false, u"II.c"},
      {u"%2:s", {2, 3}, false, u"II"},  // a placeholder beyond the counters
      {u"%0:s)", {}, false, u""},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(TdxParagraph::Format(c.FormatString, c.Counters, levels, 1033, c.AllArabic), c.Expected)
        << c.Counters.size() << " counters, all arabic " << c.AllArabic;
}

TEST_F(ParagraphTest, TheNumberTextFollowsTheCountersDownTheStory) {
  Story().InsertPlainText(0, u"a\rb\rc");
  SetLevel(List(2), 0, NF::UpperRoman, u"%0:s.");
  // The flag passed as true makes the whole number of this level decimal. Paragraph 2 has the
  // counters {2, 1} and reads "2.1", not "II.a", although its own level is set to lower letters.
  SetLevel(List(2), 1, NF::LowerLetter, u"%0:s.%1:s", true);
  for (const auto& [paragraph, level] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{2, 1}})
    Story().AddNumberingListToParagraph(Paragraph(paragraph), 2, level);
  EXPECT_EQ(Paragraph(1).GetNumberingListText(), u"II.");
  EXPECT_EQ(Paragraph(2).GetNumberingListText(), u"2.1");
  // The range covers paragraph 1 with its mark. Plain text carries the number text in front of the
  // paragraph's own text and writes the mark as \r\n.
  EXPECT_EQ(Story().GetPlainText(TdxDocumentModelPosition::FromParagraphStart(&Story(), 1),
                                 TdxDocumentModelPosition::FromParagraphStart(&Story(), 2)),
            u"II.b\r\n");
}

TEST_F(ParagraphTest, ABulletTextIsCutToOneCharacter) {
  Story().InsertPlainText(0, u"a");
  // The format string has a literal parenthesis after the placeholder; only the bullet character
  // itself may remain of the result.
  SetLevel(List(1), 0, NF::Bullet, u"%0:s)");
  Story().AddNumberingListToParagraph(Paragraph(0), 1, 0);
  EXPECT_EQ(Paragraph(0).GetNumberingListText(), u"\u2022");
}

// The cache can count forward from the last paragraph asked for, but not backward. Asking for 10
// and then 5 takes two calculators, while 5 and then 10 takes one. The counters are right either
// way: paragraph i has the value i + 1.
TEST_F(ParagraphTest, AnEarlierParagraphRestartsTheCountersALaterOneContinues) {
  Story().InsertPlainText(0, u"a\ra\ra\ra\ra\ra\ra\ra\ra\ra\ra\ra");
  for (int32_t i = 0; i < 12; ++i) Story().AddNumberingListToParagraph(Paragraph(i), 0, 0);
  struct TCase {
    int32_t First, Second;
    int32_t Calculators;
  };
  for (const TCase& c : {TCase{10, 5, 2}, TCase{5, 10, 1}}) {
    // Drops the cached counters, so that a case does not continue from where the one before it
    // stopped.
    Story().ResetParagraphs();
    Model.Created = 0;
    EXPECT_EQ(Story().GetRangeListCounters(Paragraph(c.First)), std::vector<int32_t>{c.First + 1});
    EXPECT_EQ(Story().GetRangeListCounters(Paragraph(c.Second)), std::vector<int32_t>{c.Second + 1});
    EXPECT_EQ(Model.Created, c.Calculators) << c.First << " then " << c.Second;
  }
}

TEST_F(ParagraphTest, AParagraphWithoutAListHasNoCounters) {
  Story().InsertPlainText(0, u"a\rb");
  Story().AddNumberingListToParagraph(Paragraph(0), 0, 0);
  // The paragraph without a list is asked first, so its empty answer must not spoil the counting
  // for paragraph 0.
  EXPECT_EQ(Story().GetRangeListCounters(Paragraph(1)), std::vector<int32_t>{});
  EXPECT_EQ(Story().GetRangeListCounters(Paragraph(0)), std::vector<int32_t>{1});
}

TEST_F(ParagraphTest, SettingTheOwnListIndexIsOneUndoStepAndNothingWhenUnchanged) {
  Story().InsertPlainText(0, u"a");
  // Setting -1 over -1 must add no history step; the change to 1 must add exactly one.
  const int32_t steps = Model.History()->GetCount();
  Paragraph(0).SetOwnNumberingListIndex(-1);
  EXPECT_EQ(Model.History()->GetCount(), steps);
  Paragraph(0).SetOwnNumberingListIndex(1);
  EXPECT_EQ(Model.History()->GetCount(), steps + 1);
  EXPECT_EQ(Paragraph(0).GetOwnNumberingListIndex(), 1);
  // The reference count moves together with the index, and undo has to take both back.
  EXPECT_EQ(List(1).ReferringParagraphsCount(), 1);
  Model.Undo();
  EXPECT_EQ(Paragraph(0).GetOwnNumberingListIndex(), -1);
  EXPECT_EQ(List(1).ReferringParagraphsCount(), 0);
}

TEST_F(ParagraphTest, TheCellComesFromTheStorysCellIndex) {
  Story().InsertPlainText(0, u"a\rb\rc");
  // One row of two cells from paragraph 0 on, so paragraph 1 is the second cell and paragraph 2
  // stays outside the table.
  TdxTable& table = *Story().ConvertParagraphsToTable(0, 1, 2);
  EXPECT_EQ(Paragraph(1).GetCellCore(), table.GetFirstRow()->Cells().GetItem(1));
  EXPECT_EQ(Paragraph(1).GetCell(), Paragraph(1).GetCellCore());
  EXPECT_TRUE(Paragraph(0).IsInCell());
  EXPECT_EQ(Paragraph(2).GetCellCore(), nullptr);
  EXPECT_FALSE(Paragraph(2).IsInCell());
}

// A cached result remembers the inputs it was made for. A call that does not match returns false
// and records the new inputs, so the same call made again returns true. The order of the calls
// matters, as each one starts from what the previous one left.
TEST_F(ParagraphTest, CachedResultsServeOnlyWhatTheyWereMadeFor) {
  Story().InsertPlainText(0, u"a\rb\rc");
  Story().ConvertParagraphsToTable(0, 1, 1);
  TdxParagraphMergedCharacterPropertiesCachedResult character;
  EXPECT_FALSE(Paragraph(0).TryUseMergedCharacterCachedResult(character));
  EXPECT_TRUE(Paragraph(0).TryUseMergedCharacterCachedResult(character));
  EXPECT_FALSE(Paragraph(1).TryUseMergedCharacterCachedResult(character));  // the same style, no cell
  // Paragraphs 1 and 2 share the style and both lie outside the table, so the result made for one
  // serves the other.
  EXPECT_TRUE(Paragraph(2).TryUseMergedCharacterCachedResult(character));

  TdxParagraphMergedParagraphPropertiesCachedResult parent;
  EXPECT_FALSE(Paragraph(1).TryUseParentMergedCachedResult(parent, -1));
  EXPECT_TRUE(Paragraph(2).TryUseParentMergedCachedResult(parent, -1));
  // This miss also records the entry 4, so the next miss can only come from the paragraph's new
  // list level.
  EXPECT_FALSE(Paragraph(2).TryUseParentMergedCachedResult(parent, 4));  // another table style entry
  Story().AddNumberingListToParagraph(Paragraph(2), 0, 0);
  EXPECT_FALSE(Paragraph(2).TryUseParentMergedCachedResult(parent, 4));  // its own list level now
  EXPECT_EQ(parent.OwnListLevelParagraphPropertiesIndex(), Paragraph(2).GetOwnListLevelParagraphPropertiesIndex());
  EXPECT_TRUE(Paragraph(2).TryUseParentMergedCachedResult(parent, 4));
  // A result that carries an index of own paragraph properties is not a parent result, so it must
  // not be reused as one even though the other inputs match.
  parent.SetParagraphPropertiesIndex(3);  // made for own properties
  EXPECT_FALSE(Paragraph(2).TryUseParentMergedCachedResult(parent, 4));
}

TEST_F(ParagraphTest, AFrameIsNoneInAFloatingTableUnlessIgnoredAndInATextBox) {
  Story().InsertPlainText(0, u"a\rb");
  TdxTable& table = *Story().ConvertParagraphsToTable(0, 1, 1);
  // Takes the model from the paragraph's own story, so the same helper serves the main story and
  // the text box.
  const auto frame = [](TdxSimpleParagraph& AParagraph) {
    InModelUpdate(*AParagraph.PieceTable()->DocumentModel(), [&] {
      AParagraph.CreateFrameProperties();
      AParagraph.GetFrameProperties()->SetX(100);
    });
  };
  frame(Paragraph(0));
  // In a table that does not float, the frame counts; this is the baseline for the change that
  // follows.
  EXPECT_NE(Paragraph(0).GetActualFrameProperties(false), nullptr);
  // Wrapping text around the table is what makes it use its floating position, as the assertion
  // below confirms.
  InModelUpdate(Model, [&] { table.Properties().FloatingPosition().InnerSetTextWrapping(TdxTextWrapping::Around); });
  ASSERT_TRUE(table.UseFloatingPosition());
  EXPECT_EQ(Paragraph(0).GetActualFrameProperties(false), nullptr);
  EXPECT_NE(Paragraph(0).GetActualFrameProperties(true), nullptr);

  // The text box has a story of its own, which needs a first paragraph before a frame can be set
  // on one.
  auto textBox = TdxContentTypeBase::CreateOwned<TdxTextBoxContentType>(&Model);
  auto& story = static_cast<TdxPieceTable&>(*textBox->PieceTable());
  Model.UnsafeEditor().InsertFirstParagraph(story);
  TdxSimpleParagraph& inTextBox = *story.GetParagraphs()->First();
  frame(inTextBox);
  // The merged frame exists, so the null result below comes from the text box and not from a
  // missing frame. Passing true lifts the rule for floating tables only.
  ASSERT_NE(inTextBox.GetMergedFrameProperties(), nullptr);
  EXPECT_EQ(inTextBox.GetActualFrameProperties(true), nullptr);
}

// The order of precedence shown is direct formatting, the paragraph's own list level, the style,
// and last the list that the style names. The same list 0 therefore ranks above or below the style
// depending on who refers to it.
TEST_F(ParagraphTest, TheOwnListLevelGoesBeforeTheStyleAndTheStylesListAfterIt) {
  Story().InsertPlainText(0, u"a\rb\rc");
  const int32_t styleIndex =
      Model.GetParagraphStyles()->AddNewStyle(std::make_unique<TdxParagraphStyle>(&Model, u"Listed"));
  TdxParagraphStyle& style = *Model.GetParagraphStyles()->GetItem(styleIndex);
  InModelUpdate(Model, [&] {
    style.ParagraphProperties().SetLeftIndent(100);
    style.ParagraphProperties().SetRightIndent(50);
    style.CharacterProperties().SetFontBold(true);
    style.SetNumberingListIndex(0);
    for (int32_t i = 0; i < 3; ++i) Paragraph(i).SetParagraphStyleIndex(styleIndex);
  });
  const int32_t levelIndent = List(0).GetLevels().GetItem(0).GetParagraphProperties().GetLeftIndent();
  // With equal indents the test could not tell whether the level or the style had won.
  ASSERT_NE(levelIndent, 100);
  Story().AddNumberingListToParagraph(Paragraph(1), 0, 0);  // the same list, now its own
  InModelUpdate(Model, [&] { Paragraph(2).SetLeftIndent(7); });
  EXPECT_EQ(Paragraph(0).GetLeftIndent(), 100);  // through the style: the style wins
  EXPECT_EQ(Paragraph(1).GetLeftIndent(), levelIndent);
  EXPECT_EQ(Paragraph(1).GetRightIndent(), 50);  // what the level leaves to the style
  EXPECT_EQ(Paragraph(2).GetLeftIndent(), 7);
  // The style's character formatting must reach the runs of a paragraph that is numbered through
  // that style.
  EXPECT_TRUE(Story().GetRuns()->GetItem(Paragraph(0).GetFirstRunIndex())->GetFontBold());
}

// Both paragraphs ask for 120 before and 240 after. Only the inner sides, after the first and
// before the second, drop to 0; the outer sides keep their amounts.
TEST_F(ParagraphTest, ContextualSpacingFallsAwayBetweenParagraphsOfOneStyle) {
  Story().InsertPlainText(0, u"a\rb");
  InModelUpdate(Model, [&] {
    for (int32_t i = 0; i < 2; ++i) {
      Paragraph(i).SetContextualSpacing(true);
      Paragraph(i).SetSpacingBefore(120);
      Paragraph(i).SetSpacingAfter(240);
    }
  });
  EXPECT_EQ(Paragraph(0).GetContextualSpacingBefore(), 120);
  EXPECT_EQ(Paragraph(0).GetContextualSpacingAfter(), 0);
  EXPECT_EQ(Paragraph(1).GetContextualSpacingBefore(), 0);
  EXPECT_EQ(Paragraph(1).GetContextualSpacingAfter(), 240);
}

// Automatic spacing from the style, on both sides of each paragraph: 14 pt, none above the first,
// none between the two list items and none at the edges of the one-cell table's paragraph; an
// amount the last paragraph sets itself stands over it.
TEST_F(ParagraphTest, AutomaticSpacingIsFourteenPointsButNotBetweenListItemsNorAtEdges) {
  // Paragraphs 0 to 6. Paragraphs 1 and 2 are list items, 4 becomes the one-cell table, and 6 sets
  // its own spacing before.
  Story().InsertPlainText(0, u"a\rb\rc\rd\re\rf\rg");
  Story().AddNumberingListToParagraph(Paragraph(1), 0, 0);
  Story().AddNumberingListToParagraph(Paragraph(2), 0, 0);
  InModelUpdate(Model, [&] {
    DefaultStyle().ParagraphProperties().SetBeforeAutoSpacing(true);
    DefaultStyle().ParagraphProperties().SetAfterAutoSpacing(true);
    Paragraph(6).SetSpacingBefore(60);
  });
  Story().ConvertParagraphsToTable(4, 1, 1);
  // 280 twips are 14 points, at 20 twips to the point.
  const int32_t web = Model.UnitConverter().TwipsToModelUnits(280);
  // Read the columns of both arrays together. Between paragraphs 1 and 2, after[1] and before[2]
  // are both 0, while after[2] and before[3] keep the full amount because the list ends there.
  // Paragraph 4 has 0 on both sides.
  const int32_t before[] = {0, web, 0, web, 0, web, 60};
  const int32_t after[] = {web, 0, web, web, 0, web, web};
  for (int32_t i = 0; i < 7; ++i) {
    EXPECT_EQ(Paragraph(i).GetContextualSpacingBefore(), before[i]) << i;
    EXPECT_EQ(Paragraph(i).GetContextualSpacingAfter(), after[i]) << i;
  }
}

// The number takes its look from the paragraph mark, with exceptions: underline is dropped for
// both lists, and bold is dropped for the bullet only.
TEST_F(ParagraphTest, TheNumberLooksLikeTheMarkWithoutUnderlineAndABulletWithoutBold) {
  Story().InsertPlainText(0, u"a\rb");
  for (int32_t i = 0; i < 2; ++i) {
    TdxTextRunBase& mark = *Story().GetRuns()->GetItem(Paragraph(i).GetLastRunIndex());
    InModelUpdate(Model, [&] {
      mark.GetCharacterProperties()->SetFontBold(true);
      mark.GetCharacterProperties()->SetFontUnderlineType(TzaDiveDizuUnderlineType::Single);
    });
  }
  // Outside a list there is no number, hence no properties for one.
  EXPECT_EQ(Paragraph(0).GetNumerationCharacterProperties(), nullptr);
  Story().AddNumberingListToParagraph(Paragraph(0), 0, 0);
  Story().AddNumberingListToParagraph(Paragraph(1), 1, 0);
  struct TCase {
    int32_t Paragraph;
    bool Bold;
  };
  for (const TCase& c : {TCase{0, true}, TCase{1, false}}) {
    const auto properties = Paragraph(c.Paragraph).GetNumerationCharacterProperties();
    ASSERT_NE(properties, nullptr);
    EXPECT_EQ(properties->Info().GetFontUnderlineType(), TzaDiveDizuUnderlineType::None) << c.Paragraph;
    EXPECT_EQ(properties->Info().GetFontBold(), c.Bold) << c.Paragraph;
    ASSERT_NE(Paragraph(c.Paragraph).GetNumerationFontInfo(), nullptr);
  }
  TdxTextRunBase& mark = *Story().GetRuns()->GetItem(Paragraph(0).GetLastRunIndex());
  // Dropping the underline does not change the font, so the simple list's number shares the mark's
  // cached font. The bullet resolves to a different one.
  EXPECT_EQ(Paragraph(0).GetNumerationFontCacheIndex(), mark.GetFontCacheIndex());
  EXPECT_NE(Paragraph(1).GetNumerationFontCacheIndex(), mark.GetFontCacheIndex());
}

// Export depends on the kind of list the paragraph is in at that moment: disabling bullets stops a
// bulleted paragraph, and moving it to the simple list makes it exportable again.
TEST_F(ParagraphTest, NumberingIsExportedAsTheCapabilityOfTheListTypeSays) {
  Story().InsertPlainText(0, u"a");
  Story().AddNumberingListToParagraph(Paragraph(0), 1, 0);
  EXPECT_TRUE(Paragraph(0).ShouldExportNumbering());
  Model.GetDocumentCapabilities()->Numbering().SetBulleted(TdxDocumentCapability::Disabled);
  EXPECT_FALSE(Paragraph(0).ShouldExportNumbering());
  Story().AddParagraphToList(0, 0, 0);  // a simple list
  EXPECT_TRUE(Paragraph(0).ShouldExportNumbering());
}

}  // namespace
