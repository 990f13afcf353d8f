/*
 * Drives numbering lists through a small document model: identifiers, counters, list types,
 * levels, styles and the search for a list to continue. Two kinds of list work together: a
 * paragraph stores the index of a numbering list, which points to an abstract list that holds the
 * level values. Counters belong to the abstract list and depend on document order, so a test adds
 * its lists, numbers its paragraphs and then reads the counters. The fixture supplies the model
 * and short helpers for these steps. Several tests rely on the default lists standing at fixed
 * positions: simple at 0, bulleted at 1, multilevel at 2.
 */
#include "model/zaDiveDizu.DocumentModel.Numbering.h"
#include "support/TestSupport.h"

#include "model/TestNumberingDocumentModel.h"
#include "model/TestSimpleModelFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using velmo::test::MessageOf;

namespace {

using NF = TzaDiveDizuNumberingFormat;
using NT = TzaDiveDizuNumberingType;
using H = TdxNumberingListHelper;
using TModel = velmo::test::TTestNumberingDocumentModel;

class NumberingTest : public velmo::test::TSimpleModelTest<TModel> {
protected:
  // AParagraphCount paragraphs in the main story.
  void MakeParagraphs(int32_t AParagraphCount) {
    // The story already holds one paragraph, so the loop starts at 1: a count of 5 inserts four
    // more.
    for (int32_t i = 1; i < AParagraphCount; ++i) Story().InsertParagraph(0);
  }
  TdxSimpleParagraph& Paragraph(int32_t AIndex) { return *Story().GetParagraphs()->GetItem(AIndex); }
  // AListIndex refers to a numbering list, not to the abstract list below it; the two differ as
  // soon as lists share an abstract list.
  void Number(int32_t AParagraphIndex, int32_t AListIndex, int32_t ALevel) {
    Paragraph(AParagraphIndex).SetNumberingListIndex(AListIndex);
    Paragraph(AParagraphIndex).SetListLevelIndex(ALevel);
  }
  // Builds a new calculator for each call, so a result owes nothing to earlier calls. The
  // paragraph must already be in a list, because its abstract list is dereferenced.
  std::vector<int32_t> Counters(int32_t AParagraphIndex) {
    TdxNumberingListCountersCalculator calculator(*GetParagraphAbstractNumberingList(Paragraph(AParagraphIndex)));
    return calculator.CalculateCounters(Paragraph(AParagraphIndex));
  }
  // Takes the common base, so it serves abstract lists and numbering lists alike, and returns a
  // reference so that a test can change the level in place.
  TdxListLevelProperties& Values(TdxNumberingListBaseImpl& AList, int32_t ALevel) {
    return AList.GetLevels().GetItem(ALevel).GetListLevelProperties();
  }
};

// Identifiers

TEST_F(NumberingTest, NumberingListIdsCountUpPastTheLargest) {
  const int32_t first = Model.AddList();
  // GetId shows the stored identifier, still -1 at this point, while Id answers with a real one.
  // The two getters are not interchangeable.
  EXPECT_EQ(Model.List(first).GetId(), -1);
  EXPECT_EQ(Model.List(first).Id(), 1);

  TModel other;
  // The identifiers 3 and 7 leave gaps on purpose: the next one is 7 + 1 = 8, neither the first
  // free number nor the count of lists plus one.
  other.List(other.AddList()).SetId(3);
  other.List(other.AddList()).SetId(7);
  EXPECT_EQ(other.List(other.AddList()).Id(), 8);
}

TEST_F(NumberingTest, AbstractListIdsAreUniqueAndInRange) {
  std::set<int32_t> ids;
  // Each AddList also brings an abstract list of its own, so index i is the one just added. Equal
  // identifiers would collapse in the set and leave it with fewer than 50 entries.
  for (int32_t i = 0; i < 50; ++i) {
    Model.AddList();
    const int32_t id = Model.AbstractList(i).Id();
    EXPECT_GE(id, 0);
    EXPECT_LE(id, 0x7FFFFFFE);
    ids.insert(id);
  }
  EXPECT_EQ(ids.size(), 50u);
}

TEST_F(NumberingTest, CopyTakesTheSourceIdentifier) {
  Model.AddList();
  TdxAbstractNumberingList& source = Model.AbstractList(0);
  auto copy = TdxAbstractNumberingList::Clone(&source);
  EXPECT_EQ(copy->GetId(), source.GetId());
  // Rules out that the two identifiers matched merely because both were still the unassigned -1.
  EXPECT_NE(source.GetId(), -1);
  EXPECT_EQ(TdxAbstractNumberingList::Clone(nullptr), nullptr);
}

// Counters

TEST_F(NumberingTest, LevelsCountAndRestartBelowTheLevelAbove) {
  MakeParagraphs(5);
  const int32_t list = Model.AddList();
  // The expected vectors hold one counter per level down to the paragraph's own. The fourth
  // paragraph returns to level 0 and shows {2}, so the fifth starts level 1 afresh and shows {2,
  // 1} instead of {2, 3}.
  const int32_t levels[] = {0, 1, 1, 0, 1};
  for (int32_t i = 0; i < 5; ++i) Number(i, list, levels[i]);
  const std::vector<std::vector<int32_t>> expected = {{1}, {1, 1}, {1, 2}, {2}, {2, 1}};
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(Counters(i), expected[i]) << i;

  TdxNumberingListCountersCalculator calculator(Model.AbstractList(0));
  // One calculator now walks the paragraphs in document order and carries its state from call to
  // call. It has to be reset first, and must agree with the counters worked out separately above.
  calculator.BeginCalculateCounters();
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(calculator.CalculateNextCounters(Paragraph(i)), expected[i]) << i;
}

TEST_F(NumberingTest, StartSkippedLevelsAndSuppressedRestart) {
  MakeParagraphs(4);
  const int32_t list = Model.AddList();
  // Both settings go to the abstract list before any counter is read. Level 2 keeps its defaults,
  // so its first counter is 1.
  Values(Model.AbstractList(0), 0).SetStart(5);
  Values(Model.AbstractList(0), 1).SetSuppressRestart(true);
  Number(0, list, 2);
  Number(1, list, 1);
  Number(2, list, 0);
  Number(3, list, 1);
  // Nothing precedes this level 2 paragraph, so the skipped levels 0 and 1 appear with their start
  // values, 5 and 1.
  EXPECT_EQ(Counters(0), (std::vector<int32_t>{5, 1, 1}));
  EXPECT_EQ(Counters(1), (std::vector<int32_t>{5, 2}));  // level 1 showed 1 already
  // The start value 5 was already used up by the skipped level 0 of the first paragraph, so the
  // first real level 0 paragraph shows 6.
  EXPECT_EQ(Counters(2), (std::vector<int32_t>{6}));
  EXPECT_EQ(Counters(3), (std::vector<int32_t>{6, 3}));  // no restart under level 0
}

TEST_F(NumberingTest, TwoListsOnOneAbstractListContinueEachOther) {
  MakeParagraphs(4);
  const int32_t first = Model.AddList();
  const int32_t second = Model.AddListOn(0);
  // The new start is set on the second list's own level, not on the abstract list that both lists
  // share.
  TdxAbstractListLevel& level = Model.List(second).GetLevels().GetItem(0);
  level.SetOverrideStart(true);
  level.SetNewStart(10);
  Number(0, second, 0);
  Number(1, second, 0);
  Number(2, first, 0);
  Number(3, second, 0);
  // The override takes effect once, at the second list's first paragraph: 10, then 11. The first
  // list goes on with 12, as both feed one counter, and the return to the second list gives 13
  // instead of starting at 10 again.
  EXPECT_EQ(Counters(0), std::vector<int32_t>{10});
  EXPECT_EQ(Counters(1), std::vector<int32_t>{11});
  EXPECT_EQ(Counters(2), std::vector<int32_t>{12});
  EXPECT_EQ(Counters(3), std::vector<int32_t>{13});
}

TEST_F(NumberingTest, ParagraphsOfOtherListsDoNotCount) {
  MakeParagraphs(3);
  const int32_t a = Model.AddList();
  const int32_t b = Model.AddList();
  Number(0, a, 0);
  Number(1, b, 0);
  Number(2, a, 0);
  // The lists have separate abstract lists, so the paragraph between the two of list a starts at 1
  // and leaves the count of list a to go from 1 to 2.
  EXPECT_EQ(Counters(1), std::vector<int32_t>{1});
  EXPECT_EQ(Counters(2), std::vector<int32_t>{2});
}

// List types

TEST_F(NumberingTest, DefaultListsOfAnEmptyDocument) {
  Model.InsertDefaultLists();
  ASSERT_EQ(Model.GetAbstractNumberingLists().Count(), 3);
  ASSERT_EQ(Model.GetNumberingLists().Count(), 3);
  // The order matters beyond this test: others address the default lists by these positions.
  const NT types[] = {NT::Simple, NT::Bullet, NT::MultiLevel};
  for (int32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(H::GetListType(Model.AbstractList(i)), types[i]);
    EXPECT_EQ(Model.List(i).AbstractNumberingListIndex(), i);
    EXPECT_EQ(H::GetAbstractListIndexByType(Model.GetAbstractNumberingLists(), types[i]), i);
  }
  EXPECT_TRUE(Model.GetAbstractNumberingLists().HasListOfType(NT::Bullet));
  EXPECT_TRUE(H::IsHybridList(Model.AbstractList(0)));
  EXPECT_FALSE(H::IsHybridList(Model.AbstractList(2)));
}

TEST_F(NumberingTest, DefaultSimpleAndBulletedLevels) {
  Model.InsertDefaultLists();
  const char16_t* simplePatterns[] = {u"%0:s.", u"%1:s.", u"%2:s.", u"%3:s.", u"%4:s.",
                                      u"%5:s.", u"%6:s.", u"%7:s.", u"%8:s."};
  // Gathers the codes of both lists, so the final size of 18 (2 lists of 9 levels) also proves
  // that no code is shared between them.
  std::set<int32_t> codes;
  for (int32_t list = 0; list < 2; ++list)
    for (int32_t i = 0; i < 9; ++i) {
      TdxAbstractListLevel& level = Model.AbstractList(list).GetLevels().GetItem(i);
      const TdxParagraphFormattingInfo& paragraph = level.GetMergedParagraphFormatting();
      // Indents grow by 720 a level, from 720 at level 0 to 6480 at level 8, while the hanging
      // part stays at 360.
      EXPECT_EQ(paragraph.GetLeftIndent(), 720 * (i + 1));
      EXPECT_EQ(paragraph.GetFirstLineIndentType(), TzaDiveDizuParagraphFirstLineIndent::Hanging);
      EXPECT_EQ(paragraph.GetFirstLineIndent(), 360);
      const TdxListLevelProperties& values = level.GetListLevelProperties();
      EXPECT_NE(values.GetTemplateCode(), 0);
      codes.insert(values.GetTemplateCode());
      if (list == 0) {
        EXPECT_EQ(values.GetDisplayFormatString(), simplePatterns[i]);
        EXPECT_EQ(values.GetFormat(), NF::Decimal);
        // The checks below hold for the bulleted list alone.
        continue;
      }
      EXPECT_EQ(values.GetDisplayFormatString(), i % 2 == 0 ? u"\u00B7" : u"o");
      EXPECT_EQ(values.GetFormat(), NF::Bullet);
      EXPECT_EQ(level.GetMergedCharacterFormatting().GetFontName(), u"Symbol");
    }
  EXPECT_EQ(codes.size(), 18u);
}

TEST_F(NumberingTest, DefaultMultilevelLevels) {
  Model.InsertDefaultLists();
  const int32_t indents[] = {360, 792, 1224, 1728, 2232, 2736, 3240, 3744, 4320};
  const int32_t hanging[] = {360, 432, 504, 648, 792, 936, 1080, 1224, 1440};
  TdxString pattern;
  for (int32_t i = 0; i < 9; ++i) {
    TdxAbstractListLevel& level = Model.AbstractList(2).GetLevels().GetItem(i);
    EXPECT_EQ(level.GetMergedParagraphFormatting().GetLeftIndent(), indents[i]);
    EXPECT_EQ(level.GetMergedParagraphFormatting().GetFirstLineIndent(), hanging[i]);
    // The pattern grows across the loop, since a level shows the numbers above it too: level 2
    // expects "%0:s.%1:s.%2:s.". One character is enough for the index because it ends at 8.
    pattern += u"%" + TdxString(1, static_cast<char16_t>(u'0' + i)) + u":s.";
    EXPECT_EQ(level.GetListLevelProperties().GetDisplayFormatString(), pattern);
    EXPECT_EQ(level.GetListLevelProperties().GetTemplateCode(), 0);
  }
}

TEST_F(NumberingTest, DefaultListsAreOneUndoStepInsideAnUpdate) {
  // The enclosing update gathers all the insertions, so a single Undo has to empty both
  // collections.
  InUpdate([&] { Model.InsertDefaultLists(); });
  Model.Undo();
  EXPECT_EQ(Model.GetAbstractNumberingLists().Count(), 0);
  EXPECT_EQ(Model.GetNumberingLists().Count(), 0);
  Model.Redo();
  EXPECT_EQ(Model.GetNumberingLists().Count(), 3);
}

TEST_F(NumberingTest, ChangingListTypes) {
  Model.InsertDefaultLists();
  TdxAbstractNumberingList& bulleted = Model.AbstractList(1);
  // Remembered before the change: a bulleted list turned simple must keep the template codes it
  // has.
  const int32_t code = Values(bulleted, 3).GetTemplateCode();
  H::SetListType(bulleted, NT::Simple);
  for (int32_t i = 0; i < 9; ++i) EXPECT_EQ(Values(bulleted, i).GetFormat(), NF::Decimal);
  EXPECT_EQ(Values(bulleted, 3).GetTemplateCode(), code);

  TdxAbstractNumberingList& simple = Model.AbstractList(0);
  // A format unlike the default shows that the change to multilevel clears the template codes but
  // leaves the number formats alone.
  Values(simple, 4).SetFormat(NF::LowerRoman);
  H::SetListType(simple, NT::MultiLevel);
  EXPECT_EQ(H::GetListType(simple), NT::MultiLevel);
  for (int32_t i = 0; i < 9; ++i) EXPECT_EQ(Values(simple, i).GetTemplateCode(), 0);
  EXPECT_EQ(Values(simple, 4).GetFormat(), NF::LowerRoman);

  TdxAbstractNumberingList& multilevel = Model.AbstractList(2);
  H::SetListType(multilevel, NT::Bullet);
  EXPECT_EQ(Values(multilevel, 8).GetFormat(), NF::Bullet);
  // The multilevel list had codes of 0, so the change to bullets has to supply new ones.
  EXPECT_NE(Values(multilevel, 8).GetTemplateCode(), 0);
}

TEST_F(NumberingTest, NoListOfTheTypeRaisesForType) {
  Model.AddList();
  // The added list is not bulleted. The lookup by type raises and gives the type as a number in
  // its message, whereas HasListOfType answers the same question with false.
  EXPECT_EQ(MessageOf([&] { H::GetAbstractListIndexByType(Model.GetAbstractNumberingLists(), NT::Bullet); }),
            u"'2' is not a valid value for 'type'");
  EXPECT_FALSE(Model.GetAbstractNumberingLists().HasListOfType(NT::Bullet));
}

TEST_F(NumberingTest, BulletLevels) {
  Model.AddList();
  TdxAbstractListLevel& level = Model.AbstractList(0).GetLevels().GetItem(0);
  // The last two fields are expected answers of two different checks: the level's own
  // GetBulletLevel and the helper's IsBulletLevel. They part at "ab" with a decimal format, which
  // only the helper counts as a bullet. A pattern with a placeholder counts as one when the format
  // is Bullet.
  const struct {
    const char16_t* Pattern;
    NF Format;
    bool BulletLevel;
    bool IsBulletLevel;
  } table[] = {
      {u"\u00B7", NF::Decimal, true, true},  {u"%0:s.", NF::Decimal, false, false},
      {u"%0:s.", NF::Bullet, true, true},    {u"ab", NF::Decimal, false, true},
      {u"%", NF::Decimal, false, false},
  };
  for (const auto& row : table) {
    // All rows reuse one level, so both pattern and format are set each time; otherwise a row
    // would inherit from the one before.
    level.GetListLevelProperties().SetDisplayFormatString(row.Pattern);
    level.GetListLevelProperties().SetFormat(row.Format);
    EXPECT_EQ(level.GetBulletLevel(), row.BulletLevel);
    EXPECT_EQ(H::IsBulletLevel(level), row.IsBulletLevel);
  }
}

TEST_F(NumberingTest, TemplateCodesAreNewInTheDocument) {
  Model.AddList();
  const int32_t code = H::GenerateNewTemplateCode(Model);
  EXPECT_GE(code, 256);
  // Generating a code does not reserve it. It stays new until a level of the document holds it, so
  // a caller has to store one code before asking for another.
  EXPECT_TRUE(H::IsNewTemplateCode(Model, code));
  Values(Model.AbstractList(0), 0).SetTemplateCodeIntf(code);
  EXPECT_FALSE(H::IsNewTemplateCode(Model, code));
}

// Levels

TEST_F(NumberingTest, ReferenceLevelsChangeTheAbstractList) {
  const int32_t first = Model.AddList();
  const int32_t second = Model.AddListOn(0);
  // The numbering list's level is a reference, so the write lands in the abstract list and shows
  // in the second list as well.
  Model.List(first).GetLevels().GetItem(2).GetParagraphProperties().SetLeftIndent(1000);
  EXPECT_EQ(Model.AbstractList(0).GetLevels().GetItem(2).GetMergedParagraphFormatting().GetLeftIndent(), 1000);
  EXPECT_EQ(Model.List(second).GetLevels().GetItem(2).GetMergedParagraphFormatting().GetLeftIndent(), 1000);
  // The indent was the last change, so one Undo takes back that alone and both lists remain.
  Model.Undo();
  EXPECT_EQ(Model.List(second).GetLevels().GetItem(2).GetMergedParagraphFormatting().GetLeftIndent(), 0);
}

TEST_F(NumberingTest, LevelFailures) {
  const int32_t list = Model.AddList();
  // A level of an abstract list has no start override, so reading or setting one raises.
  TdxAbstractListLevel& plain = Model.AbstractList(0).GetLevels().GetItem(0);
  EXPECT_EQ(MessageOf([&] { plain.GetOverrideStart(); }), u"Abstract Error");
  EXPECT_EQ(MessageOf([&] { plain.SetNewStart(3); }), u"Abstract Error");

  // Puts a reference level where the abstract list should hold a real one. The numbering list's
  // own reference at level 1 then finds the wrong class, and the cast fails.
  Model.AbstractList(0).SetLevel(1, std::make_unique<TdxNumberingListReferenceLevel>(&Model.List(list), 1));
  EXPECT_EQ(MessageOf([&] { Model.List(list).GetLevels().GetItem(1).GetListLevelProperties(); }),
            u"Invalid class typecast");

  // One abstract list exists, so index 5 is out of range and the constructor itself raises.
  EXPECT_EQ(MessageOf([&] { TdxNumberingList(&Model, 5); }),
            u"'5' is not a valid value for 'abstractNumberingListIndex'");
  // -3 is refused, although a style made without an index holds the negative value -2.
  EXPECT_EQ(MessageOf([&] { TdxNumberingListStyle(&Model, u"Style", -3); }),
            u"'-3' is not a valid value for 'ANumberingListIndex'");
}

TEST_F(NumberingTest, LevelsOfTwoDocumentsCompareByValueAndStyleName) {
  TModel other;
  TdxListLevel here(&Model);
  TdxListLevel there(&other);
  EXPECT_TRUE(here.Equals(there));
  here.GetParagraphProperties().SetLeftIndent(100);
  EXPECT_FALSE(here.Equals(there));
  there.GetParagraphProperties().SetLeftIndent(100);
  // Setting the style on one side makes the levels differ. Once both have it they are equal again,
  // compared by style name because an index has meaning only within its own document.
  here.SetParagraphStyleIndex(0);
  EXPECT_FALSE(here.Equals(there));
  there.SetParagraphStyleIndex(0);
  EXPECT_TRUE(here.Equals(there));  // both "Normal"

  TdxListLevel sameDocument(&Model);
  sameDocument.CopyFrom(here);
  EXPECT_TRUE(sameDocument.Equals(here));
  // Equality within one document takes in the paragraph style too: dropping it from the copy is
  // enough to break the match.
  sameDocument.SetParagraphStyleIndex(-1);
  EXPECT_FALSE(sameDocument.Equals(here));
}

TEST_F(NumberingTest, CopyingANumberingListCopiesOverridesAndReferences) {
  const int32_t list = Model.AddList();
  TdxNumberingList& source = Model.List(list);
  TdxAbstractListLevel& reference = source.GetLevels().GetItem(0);
  reference.SetOverrideStart(true);
  reference.SetNewStart(4);
  auto overrideLevel = std::make_unique<TdxOverrideListLevel>(&Model);
  overrideLevel->SetOverrideStart(true);
  overrideLevel->SetNewStart(7);
  // The list takes ownership, so overrideLevel is empty from here on and the test reads the level
  // through the list.
  source.SetLevel(1, std::move(overrideLevel));

  auto copy = TdxNumberingList::Clone(&source);
  // The cast gives null if the copy changed the kind of level, so the assertion has to come before
  // the pointer is used.
  auto* copiedReference = dynamic_cast<TdxNumberingListReferenceLevel*>(&copy->GetLevels().GetItem(0));
  ASSERT_NE(copiedReference, nullptr);
  EXPECT_TRUE(copiedReference->GetOverrideStart());
  EXPECT_EQ(copiedReference->GetNewStart(), 4);
  auto* copiedOverride = dynamic_cast<TdxOverrideListLevel*>(&copy->GetLevels().GetItem(1));
  ASSERT_NE(copiedOverride, nullptr);
  // The copy must have a level object of its own; a shared one would let edits to the copy reach
  // the source.
  EXPECT_NE(copiedOverride, &source.GetLevels().GetItem(1));
  EXPECT_TRUE(copiedOverride->GetOverrideStart());
  EXPECT_EQ(copiedOverride->GetNewStart(), 7);
  EXPECT_EQ(copy->GetId(), source.GetId());
  EXPECT_TRUE(copy->IsEqual(source));
}

TEST_F(NumberingTest, StyleReferenceShowsTheStyleListLevels) {
  Model.AddList();
  const int32_t styleList = Model.AddList();
  // The style's list is built on the second abstract list, so a start of 9 there tells its levels
  // from those of the referring list, which start at 1.
  Values(Model.AbstractList(1), 0).SetStart(9);
  Model.GetNumberingListStyles().AddNewStyle(std::make_unique<TdxNumberingListStyle>(&Model, u"Outline", styleList));
  TdxAbstractNumberingList& referring = Model.AbstractList(0);
  referring.SetNumberingStyleReferenceIndex(0);
  EXPECT_TRUE(referring.GetUseStyleLevels());
  EXPECT_EQ(Values(referring, 0).GetStart(), 9);
  // With a style link set the list shows its own levels again, although the style reference is
  // still in place.
  referring.SetStyleLinkIndex(0);
  EXPECT_EQ(Values(referring, 0).GetStart(), 1);
}

// A list that refers to a style whose list is on the list itself, directly or round
// a chain, shows its own levels instead of recursing without end.
TEST_F(NumberingTest, StyleReferenceCycleShowsOwnLevels) {
  const int32_t a = Model.AddList();
  const int32_t b = Model.AddList();
  auto& styles = Model.GetNumberingListStyles();
  styles.AddNewStyle(std::make_unique<TdxNumberingListStyle>(&Model, u"A", a));
  styles.AddNewStyle(std::make_unique<TdxNumberingListStyle>(&Model, u"B", b));
  Values(Model.AbstractList(0), 0).SetStart(3);
  // Style 0 is on the list built on this same abstract list: the direct cycle.
  Model.AbstractList(0).SetNumberingStyleReferenceIndex(0);
  EXPECT_EQ(Values(Model.AbstractList(0), 0).GetStart(), 3);
  // The longer cycle: abstract list 0 refers to style 1, whose list is on abstract list 1, which
  // refers through style 0 back to abstract list 0.
  Model.AbstractList(0).SetNumberingStyleReferenceIndex(1);
  Model.AbstractList(1).SetNumberingStyleReferenceIndex(0);
  // That the calls return at all is the point, as endless recursion would exhaust the stack. Which
  // start value they give is left open.
  EXPECT_NO_THROW(Values(Model.AbstractList(0), 0).GetStart());
  EXPECT_NO_THROW(Values(Model.AbstractList(1), 0).GetStart());
}

TEST_F(NumberingTest, NumberingListStyles) {
  auto& styles = Model.GetNumberingListStyles();
  EXPECT_EQ(styles.Count(), 0);
  const int32_t index = styles.AddNewStyle(std::make_unique<TdxNumberingListStyle>(&Model, u"Outline"));
  TdxNumberingListStyle& style = *styles.GetItem(index);
  // -2 marks a style without a list, and NumberingList then answers null, so callers must check
  // before using it.
  EXPECT_EQ(style.NumberingListIndex(), -2);
  EXPECT_EQ(style.NumberingList(), nullptr);
  EXPECT_EQ(style.GetType(), TdxStyleType::NumberingListStyle);
  EXPECT_FALSE(styles.CanDeleteStyle(&style));

  TModel other;
  EXPECT_EQ(style.Copy(other), 0);
  // Copying again gives the same index 0 instead of that of a second style with the same name.
  EXPECT_EQ(style.Copy(other), 0);
  EXPECT_EQ(other.GetNumberingListStyles().GetItem(0)->StyleName(), u"Outline");
  EXPECT_EQ(other.GetNumberingListStyles().GetItem(0)->NumberingListIndex(), -2);
}

// Continuing lists

TEST_F(NumberingTest, NewNumberingContinuesANeighbourOfTheSameType) {
  Model.InsertDefaultLists();
  MakeParagraphs(3);
  // Paragraph 1 stays without a list between a bulleted neighbour above and a simple one below, so
  // the search has to look both ways.
  Number(0, 1, 0);  // bulleted
  Number(2, 0, 0);  // simple
  TdxNumberingListIndexCalculator simple(Model, NT::Simple);
  EXPECT_EQ(simple.GetListIndex(1, 1), 0);
  EXPECT_TRUE(simple.ContinueList());
  TdxNumberingListIndexCalculator bullet(Model, NT::Bullet);
  EXPECT_EQ(bullet.GetListIndex(1, 1), 1);
  TdxNumberingListIndexCalculator multilevel(Model, NT::MultiLevel);
  // -1 means that no neighbour has the wanted type. ContinueList is read after the search and is
  // then false.
  EXPECT_EQ(multilevel.GetListIndex(1, 1), -1);
  EXPECT_FALSE(multilevel.ContinueList());
  EXPECT_EQ(multilevel.GetListIndex(1, 2), -1);
}

TEST_F(NumberingTest, NewListIsACopyWithItsOwnIdentifier) {
  Model.InsertDefaultLists();
  TdxNumberingListIndexCalculator calculator(Model, NT::Bullet);
  const int32_t index = calculator.CreateNewList(Model.AbstractList(1));
  EXPECT_EQ(index, 3);
  EXPECT_EQ(Model.List(3).AbstractNumberingListIndex(), 3);
  EXPECT_NE(Model.AbstractList(3).GetId(), Model.AbstractList(1).GetId());
  EXPECT_EQ(H::GetListType(Model.AbstractList(3)), NT::Bullet);
  // The lists count as equal although their identifiers differ, so IsEqual leaves the identifier
  // out of the comparison.
  EXPECT_TRUE(Model.AbstractList(3).IsEqual(Model.AbstractList(1)));
}

}  // namespace
