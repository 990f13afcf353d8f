/*
 * Checks paragraph and character styles in a document model: lookup, inheritance, links between
 * the two kinds, deletion, built-in headings and copying to another model. Styles live in
 * collections and are referred to by index, so many tests watch that indexes stay stable while
 * styles are deleted, revived or undone. Changes go through the model's undo history, and the
 * tests compare history positions to see how many steps an operation records. The fixtures build
 * on one another: one adds helpers for creating styles, one prepares a small style chain with
 * text, and one brings a second model as the target of copies.
 */
#include "model/zaDiveDizu.DocumentModel.Styles.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "TestSimpleModelFixture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace velmo::test;

namespace {

class Styles : public TSimpleModelTest<> {
protected:
  TdxParagraphStyleCollection& ParagraphStyles() const { return *Model.GetParagraphStyles(); }
  TdxCharacterStyleCollection& CharacterStyles() const { return *Model.GetCharacterStyles(); }
  // The collection takes ownership and the returned pointer is borrowed. The model is a parameter
  // so that a test can also add styles to a second document.
  TdxParagraphStyle* AddParagraphStyle(TdxSimpleDocumentModel& AModel, const TdxString& AName,
                                       TdxParagraphStyle* AParent = nullptr) {
    auto& styles = *AModel.GetParagraphStyles();
    return styles.GetItem(styles.AddNewStyle(std::make_unique<TdxParagraphStyle>(&AModel, AName, AParent)));
  }
  TdxCharacterStyle* AddCharacterStyle(TdxSimpleDocumentModel& AModel, const TdxString& AName,
                                       TdxCharacterStyle* AParent = nullptr) {
    auto& styles = *AModel.GetCharacterStyles();
    return styles.GetItem(styles.AddNewStyle(std::make_unique<TdxCharacterStyle>(&AModel, AName, AParent)));
  }
};

TEST_F(Styles, ANewDocumentHasTheBuiltInStyles) {
  ASSERT_EQ(ParagraphStyles().Count(), 1);
  EXPECT_EQ(ParagraphStyles().DefaultItem()->StyleName(), u"Normal");
  EXPECT_EQ(ParagraphStyles().DefaultItem()->Parent(), nullptr);
  ASSERT_EQ(CharacterStyles().Count(), 3);
  // These three positions are relied on further down: styles added by a test start at index 3 here
  // and at index 1 among the paragraph styles.
  const TdxCharacterStyle* defaultFont = CharacterStyles().GetItem(0);
  const TdxCharacterStyle* lineNumber = CharacterStyles().GetItem(1);
  const TdxCharacterStyle* hyperlink = CharacterStyles().GetItem(2);
  EXPECT_EQ(defaultFont->StyleName(), u"Default Paragraph Font");
  EXPECT_TRUE(defaultFont->Semihidden());
  EXPECT_EQ(lineNumber->StyleName(), u"Line Number");
  // The two built-in children differ: "Line Number" hangs under the default font, whereas
  // "Hyperlink" has no parent.
  EXPECT_EQ(lineNumber->Parent(), defaultFont);
  EXPECT_TRUE(lineNumber->Semihidden());
  EXPECT_EQ(hyperlink->StyleName(), u"Hyperlink");
  EXPECT_EQ(hyperlink->Parent(), nullptr);
  // Colours are written with the opacity in the top byte, so this is opaque blue.
  EXPECT_EQ(hyperlink->CharacterProperties().GetForeColor(), 0xFF0000FFu);
  EXPECT_EQ(hyperlink->CharacterProperties().GetFontUnderlineType(), TzaDiveDizuUnderlineType::Single);
  EXPECT_TRUE(hyperlink->CharacterProperties().GetUseForeColor());
  EXPECT_EQ(hyperlink->GetType(), TdxStyleType::CharacterStyle);
  EXPECT_EQ(ParagraphStyles().DefaultItem()->GetType(), TdxStyleType::ParagraphStyle);
  EXPECT_THROW(CharacterStyles().GetItem(3), EzaDiveDizuException);
  // The default style is the one that other styles' users fall back to on deletion, so it must
  // stay.
  EXPECT_FALSE(CharacterStyles().CanDeleteStyle(defaultFont));
  EXPECT_TRUE(CharacterStyles().CanDeleteStyle(hyperlink));
}

// A name to look up, and the index expected from each collection, with -1 for not found.
struct TNameCase {
  const char16_t* Name;
  bool IgnoreCase;
  int32_t Paragraph;
  int32_t Character;
};

TEST_F(Styles, LookupByNameFindsTheFirstMatchAndIgnoresOnlyAsciiCase) {
  // Lands at index 1, after "Normal". Its first letter lies outside ASCII, so the lookup of
  // "üBERSCHRIFT" fails even when case is ignored.
  AddParagraphStyle(Model, u"Überschrift");
  const TNameCase cases[] = {
      {u"Normal", false, 0, -1},         {u"normal", false, -1, -1},       {u"normal", true, 0, -1},
      {u"HYPERLINK", true, -1, 2},       {u"Line Number", false, -1, 1},  {u"line number", false, -1, -1},
      {u"Überschrift", false, 1, -1},    {u"üBERSCHRIFT", true, -1, -1},  {u"Missing", true, -1, -1},
  };
  for (const TNameCase& c : cases) {
    // Labels a failure with the length of the name, so names of equal length share a label.
    SCOPED_TRACE(std::u16string(c.Name).size());
    EXPECT_EQ(ParagraphStyles().GetStyleIndexByName(c.Name, c.IgnoreCase), c.Paragraph);
    EXPECT_EQ(CharacterStyles().GetStyleIndexByName(c.Name, c.IgnoreCase), c.Character);
  }
  EXPECT_EQ(ParagraphStyles().GetStyleByName(u"Normal"), ParagraphStyles().DefaultItem());
  EXPECT_EQ(ParagraphStyles().GetStyleIndexById(ParagraphStyles().GetItem(1)->Id()), 1);
  EXPECT_NE(ParagraphStyles().GetItem(0)->Id(), ParagraphStyles().GetItem(1)->Id());
}

TEST_F(Styles, LookupByNameFollowsRenamesAndUndoneAdditionsAndTheFirstMatchWins) {
  TdxParagraphStyle* first = AddParagraphStyle(Model, u"Body");
  TdxParagraphStyle* second = AddParagraphStyle(Model, u"Body");
  // Both styles have this name, and the lower index wins.
  EXPECT_EQ(ParagraphStyles().GetStyleIndexByName(u"Body"), 1);
  first->SetStyleName(u"Text");
  EXPECT_EQ(ParagraphStyles().GetStyleIndexByName(u"Body"), 2);
  EXPECT_EQ(ParagraphStyles().GetStyleIndexByName(u"TEXT", true), 1);
  // Now index 1 is "Text" and index 2 is "text". An exact lookup tells them apart, but one that
  // ignores case stops at index 1.
  second->SetStyleName(u"text");
  EXPECT_EQ(ParagraphStyles().GetStyleIndexByName(u"text"), 2);
  EXPECT_EQ(ParagraphStyles().GetStyleIndexByName(u"Text", true), 1);
  EXPECT_EQ(ParagraphStyles().GetStyleIndexByName(u"Body"), -1);
  // These two steps take back the renames, so both styles are called "Body" again. The third undo
  // below removes the second style.
  Model.Undo();
  Model.Undo();
  EXPECT_EQ(ParagraphStyles().GetStyleIndexByName(u"Body"), 1);
  Model.Undo();
  EXPECT_EQ(ParagraphStyles().GetStyleIndexByName(u"Body"), 1) << "the second is gone";
  // The style is out of the collection but its object lives on, so it can still be renamed. The
  // name must not become findable until the redo puts the style back, and the rename must leave
  // that redo intact.
  second->SetStyleNameCore(u"Detached");
  EXPECT_EQ(ParagraphStyles().GetStyleIndexByName(u"Detached"), -1);
  Model.Redo();
  EXPECT_EQ(ParagraphStyles().GetStyleIndexByName(u"Detached"), 2);
}

TEST_F(Styles, AnAddedStyleGoesAwayWithUndo) {
  TdxCharacterStyle* added = AddCharacterStyle(Model, u"Emphasis");
  EXPECT_EQ(CharacterStyles().IndexOf(added), 3);
  Model.Undo();
  EXPECT_EQ(CharacterStyles().Count(), 3);
  // Redo brings back the same object at the same index, so pointers held by callers stay valid.
  Model.Redo();
  EXPECT_EQ(CharacterStyles().GetItem(3), added);
}

TEST_F(Styles, RenamingRecordsAnUndoItemOnlyForADifferentName) {
  TdxParagraphStyle& normal = *ParagraphStyles().DefaultItem();
  const int32_t count = Model.History()->GetCount();
  // Setting the current name is no change and leaves the history alone. The comparison is exact,
  // so "normal" in lower case does count as a change.
  normal.SetStyleName(u"Normal");
  EXPECT_EQ(Model.History()->GetCount(), count);
  normal.SetStyleName(u"normal");
  EXPECT_EQ(Model.History()->GetCount(), count + 1);
  EXPECT_EQ(normal.LocalizedStyleName(), u"normal");
  Model.Undo();
  EXPECT_EQ(normal.StyleName(), u"Normal");
}

TEST_F(Styles, AParentThatClosesACycleRaisesOrIsDroppedWhileLoading) {
  TdxParagraphStyle* normal = ParagraphStyles().DefaultItem();
  TdxParagraphStyle* child = AddParagraphStyle(Model, u"Child", normal);
  // The child already has "Normal" as its parent, so this assignment would make the chain endless.
  // Making a style its own parent is the shortest such loop.
  EXPECT_EQ(MessageOf([&] { normal->SetParent(child); }),
            u"Error: invalid parent style assignment caused circular reference");
  EXPECT_EQ(MessageOf([&] { normal->SetParent(normal); }),
            u"Error: invalid parent style assignment caused circular reference");
  // While content is being set, the same assignment raises nothing: it is dropped and "Normal"
  // keeps having no parent.
  InUpdate([&] {
    Model.DeferredChanges()->SetIsSetContentMode(true);
    normal->SetParent(child);
  });
  EXPECT_EQ(normal->Parent(), nullptr);
  // Clearing the parent cannot form a loop, and it is an undoable step like other assignments.
  child->SetParent(nullptr);
  EXPECT_EQ(child->Parent(), nullptr);
  Model.Undo();
  EXPECT_EQ(child->Parent(), normal);
}

TEST_F(Styles, MergedCharacterPropertiesFollowTheParentChainThenTheDefaults) {
  TdxCharacterStyle* parent = AddCharacterStyle(Model, u"Parent");
  TdxCharacterStyle* child = AddCharacterStyle(Model, u"Child", parent);
  InUpdate([&] {
    parent->CharacterProperties().SetFontBold(true);
    parent->CharacterProperties().SetFontItalic(true);
    // An explicit false is a value of its own and must win over the parent's true.
    child->CharacterProperties().SetFontItalic(false);
    Model.GetDefaultCharacterProperties()->SetFontName(u"Carlito");
  });
  const auto merged = child->GetMergedCharacterProperties();
  EXPECT_TRUE(merged->Info().GetFontBold());
  EXPECT_FALSE(merged->Info().GetFontItalic());
  // No style in the chain sets a font name, so the plain merge leaves it marked as unset. The
  // merge with the defaults then supplies "Carlito".
  EXPECT_FALSE(merged->Options().GetValue(TzaDiveDizuUsedCharacterFormattingOption::UseFontName));
  EXPECT_EQ(child->GetMergedWithDefaultCharacterProperties()->Info().GetFontName(), u"Carlito");

  // The character formatting of paragraph styles goes up the parent chain in the same way.
  TdxParagraphStyle* paragraphParent = AddParagraphStyle(Model, u"P");
  TdxParagraphStyle* paragraphChild = AddParagraphStyle(Model, u"C", paragraphParent);
  InUpdate([&] { paragraphParent->CharacterProperties().SetDoubleFontSize(28); });
  EXPECT_EQ(paragraphChild->GetMergedCharacterProperties()->Info().GetDoubleFontSize(), 28);
}

TEST_F(Styles, TabsOfAStyleLieOverItsParents) {
  TdxParagraphStyle* parent = AddParagraphStyle(Model, u"Parent");
  TdxParagraphStyle* child = AddParagraphStyle(Model, u"Child", parent);
  // A simple document allows no tab editing; loading puts the stops in place.
  InUpdate([&] {
    parent->OwnTabs().CopyFrom(TdxTabFormattingInfo({TdxTabInfo(720), TdxTabInfo(1440)}));
    child->OwnTabs().CopyFrom(TdxTabFormattingInfo({TdxTabInfo(720, TzaDiveDizuTabAlignmentType::Right)}));
  });
  // The child's stop at 720 replaces the parent's at the same position, while 1440 comes through
  // from the parent. That gives two stops, not three.
  const auto tabs = child->GetTabs();
  ASSERT_EQ(tabs->GetCount(), 2);
  EXPECT_EQ(tabs->GetItem(0).Alignment(), TzaDiveDizuTabAlignmentType::Right);
  EXPECT_EQ(tabs->GetItem(1).Position(), 1440);
  // Merging must not write back into the parent.
  EXPECT_EQ(parent->GetTabs()->GetCount(), 2);
}

TEST_F(Styles, FramePropertiesMergeUpTheChainAndADeletedStyleRefusesThem) {
  TdxParagraphStyle* parent = AddParagraphStyle(Model, u"Parent");
  TdxParagraphStyle* child = AddParagraphStyle(Model, u"Child", parent);
  // With no frame properties anywhere in the chain there is nothing to merge, and the result is
  // null.
  EXPECT_EQ(child->GetMergedFrameProperties(), nullptr);
  parent->CreateFrameProperties();
  child->CreateFrameProperties();
  TdxFrameProperties* own = child->FrameProperties();
  // A second call keeps the existing object, so values already set and pointers already taken
  // survive.
  child->CreateFrameProperties();
  EXPECT_EQ(child->FrameProperties(), own);
  InUpdate([&] {
    parent->FrameProperties()->SetWidth(2000);
    parent->FrameProperties()->SetX(10);
    child->FrameProperties()->SetX(500);
  });
  // The width comes from the parent, which alone sets it. For X the child's 500 hides the parent's
  // 10.
  const auto merged = child->GetMergedFrameProperties();
  ASSERT_NE(merged, nullptr);
  EXPECT_EQ(merged->GetWidth(), 2000);
  EXPECT_EQ(merged->GetX(), 500);

  // Sets the flag directly, without the rest of a deletion. From then on, asking the style for
  // merged or inherited properties raises an error.
  child->SetDeleted(true);
  EXPECT_EQ(MessageOf([&] { child->GetMergedFrameProperties(); }), u"Error: using deleted style");
  EXPECT_EQ(MessageOf([&] { child->GetParagraphProperties(TzaDiveDizuUsedParagraphFormattingOption::UseLeftIndent); }),
            u"Error: using deleted style");
}

TEST_F(Styles, TheNearestStyleThatSetsAParagraphPropertyGivesIt) {
  TdxParagraphStyle* parent = AddParagraphStyle(Model, u"Parent");
  TdxParagraphStyle* child = AddParagraphStyle(Model, u"Child", parent);
  using U = TzaDiveDizuUsedParagraphFormattingOption;
  // Null means that no style in the chain sets the property.
  EXPECT_EQ(child->GetParagraphProperties(U::UseLeftIndent), nullptr);
  InUpdate([&] { parent->ParagraphProperties().SetLeftIndent(300); });
  // The result is the very properties object of the style that sets the value, not a merged copy.
  EXPECT_EQ(child->GetParagraphProperties(U::UseLeftIndent), &parent->ParagraphProperties());
  EXPECT_EQ(child->GetMergedParagraphProperties()->Info().GetLeftIndent(), 300);
}

TEST_F(Styles, AParagraphStyleChangeRelaysOutTheWholeStoryOnce) {
  TdxParagraphStyle& normal = *ParagraphStyles().DefaultItem();
  // The last run index is the upper end of the range in the expected report, which starts at 0.
  const int32_t lastRun = Model.Main().Runs()->GetCount() - 1;
  // Drops what was reported while the model was being set up, so that just the change below is
  // counted.
  Model.Reported.clear();
  InUpdate([&] { normal.ParagraphProperties().SetSpacingAfter(200); });
  using A = TdxDocumentModelChangeAction;
  const TReportedChange styleChange{
      {A::Redraw, A::ResetPrimaryLayout, A::ResetSecondaryLayout, A::ResetSelectionLayout, A::ResetRuler}, 0, lastRun};
  // One report for the whole range is expected, equal in its actions and in both bounds.
  EXPECT_EQ(std::count(Model.Reported.begin(), Model.Reported.end(), styleChange), 1);
  Model.Undo();
  EXPECT_EQ(normal.ParagraphProperties().GetUseSpacingAfter(), false);
}

TEST_F(Styles, NumberingIndexesInheritUnlessExplicitlyNone) {
  TdxParagraphStyle* parent = AddParagraphStyle(Model, u"Parent");
  TdxParagraphStyle* child = AddParagraphStyle(Model, u"Child", parent);
  parent->SetNumberingListIndex(3);
  parent->SetNumberingListLevelIndex(2);
  EXPECT_EQ(child->GetNumberingListIndex(), 3);
  EXPECT_EQ(child->GetListLevelIndex(), 2);
  // The value -2 means no list and ends the inheritance: the child no longer sees the parent's
  // list 3, and its level becomes 0 instead of the inherited 2.
  child->SetNumberingListIndex(-2);
  EXPECT_EQ(child->GetNumberingListIndex(), -2);
  EXPECT_EQ(child->GetListLevelIndex(), 0);
}

TEST_F(Styles, ALinkKeepsBothStylesFormattedAlikeAndGoesWithUndo) {
  TdxParagraphStyle* heading = AddParagraphStyle(Model, u"Heading 1");
  TdxCharacterStyle* headingChar = AddCharacterStyle(Model, u"Heading 1 Char");
  InUpdate([&] { heading->CharacterProperties().SetFontBold(true); });
  TdxStyleLinkManager& links = *Model.GetStyleLinkManager();
  // Creating the link copies the paragraph style's character formatting, which is how the
  // character style becomes bold.
  links.CreateLink(*heading, *headingChar);
  EXPECT_EQ(heading->GetLinkedStyle(), headingChar);
  EXPECT_EQ(headingChar->GetLinkedStyle(), heading);
  EXPECT_TRUE(headingChar->CharacterProperties().GetFontBold());

  // Later changes travel in both directions, first from the character style and then from the
  // paragraph style.
  InUpdate([&] { headingChar->CharacterProperties().SetFontItalic(true); });
  EXPECT_TRUE(heading->CharacterProperties().GetFontItalic());
  InUpdate([&] { heading->CharacterProperties().SetDoubleFontSize(30); });
  EXPECT_EQ(headingChar->CharacterProperties().GetDoubleFontSize(), 30);

  // Three undos take back the font size, the italics and the link, in that order. The bold of the
  // character style came with the link and goes with it.
  Model.Undo();
  Model.Undo();
  Model.Undo();
  EXPECT_FALSE(links.HasLinkedCharacterStyle(*heading));
  EXPECT_FALSE(headingChar->CharacterProperties().GetFontBold());
}

TEST_F(Styles, LinkingFailures) {
  TdxParagraphStyle* paragraph = AddParagraphStyle(Model, u"P");
  TdxCharacterStyle* character = AddCharacterStyle(Model, u"C");
  TdxStyleLinkManager& links = *Model.GetStyleLinkManager();
  // Without a link there is nothing to delete, and both overloads raise an error.
  EXPECT_THROW(links.DeleteLink(*character), EzaDiveDizuException);
  EXPECT_THROW(links.DeleteLink(*paragraph), EzaDiveDizuException);
  character->SetDeleted(true);
  EXPECT_EQ(MessageOf([&] { links.CreateLink(*paragraph, *character); }), u"Error: cannot link deleted style");
  character->SetDeleted(false);
  links.CreateLink(*paragraph, *character);
  // The paragraph style already has a partner, so this call leaves the first link as it is and
  // raises nothing.
  links.CreateLink(*paragraph, *CharacterStyles().GetItem(2));
  EXPECT_EQ(paragraph->GetLinkedStyle(), character);
  // Deleting from the character side frees the paragraph style too.
  links.DeleteLink(*character);
  EXPECT_FALSE(paragraph->HasLinkedStyle());
}

// Deleting and adding styles

// "Quote" (left indent 300, bold, blue) under "Normal", with "Nested Quote" (italic,
// spacing after 120) under it; the story has three paragraphs.
class StyleDeletion : public Styles {
protected:
  void SetUp() override {
    // The order of creation fixes the indexes the tests use: "Normal" is 0, "Quote" is 1 and
    // "Nested Quote" is 2.
    Quote = AddParagraphStyle(Model, u"Quote", ParagraphStyles().DefaultItem());
    Nested = AddParagraphStyle(Model, u"Nested Quote", Quote);
    InUpdate([&] {
      Quote->ParagraphProperties().SetLeftIndent(300);
      Quote->CharacterProperties().SetFontBold(true);
      Quote->CharacterProperties().SetForeColor(0xFF0000FF);
      Nested->CharacterProperties().SetFontItalic(true);
      Nested->ParagraphProperties().SetSpacingAfter(120);
    });
    Insert(0, u"abc");
    InUpdate([&] {
      Story().InsertParagraph(1);
      Story().InsertParagraph(2);
    });
  }
  TdxSimpleParagraph& Paragraph(int32_t AIndex) { return *Story().GetParagraphs()->GetItem(AIndex); }
  // The position in the undo history. The difference between two readings is the number of steps
  // recorded in between.
  int32_t Steps() const { return Model.History()->CurrentIndex(); }

  // Both pointers are borrowed from the collection. They stay usable after a deletion, because a
  // deleted style is flagged and not destroyed.
  TdxParagraphStyle* Quote = nullptr;
  TdxParagraphStyle* Nested = nullptr;
};

TEST_F(StyleDeletion, KeepsEveryIndexAndTheChildrenLookTheSameUnderTheGrandparent) {
  const int32_t count = ParagraphStyles().Count();
  // The effective formatting before the deletion, kept to show that the child looks the same
  // afterwards.
  const auto paragraphBefore = Nested->GetMergedWithDefaultParagraphProperties();
  const auto characterBefore = Nested->GetMergedWithDefaultCharacterProperties();
  const int32_t steps = Steps();
  ParagraphStyles().Delete(*Quote);
  EXPECT_EQ(Steps(), steps + 1) << "one undo step";
  EXPECT_TRUE(Quote->Deleted());
  // The deleted style keeps its slot. Removing it would shift "Nested Quote" from 2 to 1 and make
  // stored indexes point at the wrong style.
  EXPECT_EQ(ParagraphStyles().Count(), count);
  EXPECT_EQ(ParagraphStyles().IndexOf(Quote), 1);
  EXPECT_EQ(ParagraphStyles().IndexOf(Nested), 2);
  EXPECT_EQ(ParagraphStyles().GetStyleIndexByName(u"Quote"), 1) << "still found by name";
  EXPECT_EQ(Nested->Parent(), ParagraphStyles().DefaultItem());
  // "Normal" does not supply this indent: the deletion wrote the 300 from "Quote" into the child
  // before moving it under the grandparent.
  EXPECT_EQ(Nested->GetMergedWithDefaultParagraphProperties()->Info().GetLeftIndent(), 300);
  EXPECT_EQ(Nested->GetMergedWithDefaultParagraphProperties()->Info().GetSpacingAfter(), 120);
  EXPECT_TRUE(Nested->GetMergedWithDefaultParagraphProperties()->Info().Equals(paragraphBefore->Info()));
  EXPECT_TRUE(Nested->GetMergedWithDefaultCharacterProperties()->Info().GetFontBold());
  EXPECT_EQ(Nested->GetMergedWithDefaultCharacterProperties()->Info().GetForeColor(), 0xFF0000FFu);
  EXPECT_TRUE(Nested->GetMergedWithDefaultCharacterProperties()->Info().Equals(characterBefore->Info()));

  // One undo has to restore the flag and the parent, and also take the copied values out of the
  // child again. Otherwise the child would stop following later changes to "Quote".
  Model.Undo();
  EXPECT_FALSE(Quote->Deleted());
  EXPECT_EQ(Nested->Parent(), Quote);
  EXPECT_FALSE(Nested->ParagraphProperties().GetUseLeftIndent()) << "inherited again";
  EXPECT_FALSE(Nested->CharacterProperties().GetUseFontBold());
  Model.Redo();
  EXPECT_TRUE(Quote->Deleted());
  EXPECT_EQ(Nested->Parent(), ParagraphStyles().DefaultItem());
  EXPECT_TRUE(Nested->CharacterProperties().GetFontBold());
}

TEST_F(StyleDeletion, ACharacterStyleChildTakesItsFormattingAndItsParent) {
  TdxCharacterStyle* strong = AddCharacterStyle(Model, u"Strong", CharacterStyles().DefaultItem());
  TdxCharacterStyle* stronger = AddCharacterStyle(Model, u"Stronger", strong);
  InUpdate([&] { strong->CharacterProperties().SetDoubleFontSize(32); });
  CharacterStyles().Delete(*strong);
  // The child moves up to the parent of the deleted style, here the default font, and keeps the
  // size 32 it used to inherit.
  EXPECT_EQ(stronger->Parent(), CharacterStyles().DefaultItem());
  EXPECT_EQ(stronger->GetMergedCharacterProperties()->Info().GetDoubleFontSize(), 32);
  // Three built-in styles and the two added here; the deleted one still counts.
  EXPECT_EQ(CharacterStyles().Count(), 5);
}

TEST_F(StyleDeletion, MovesParagraphsRunsAndNextStylesToTheDefaultsAndOneUndoRestoresThem) {
  TdxCharacterStyle* emphasis = AddCharacterStyle(Model, u"Emphasis");
  TdxParagraphStyle* body = AddParagraphStyle(Model, u"Body");
  const int32_t quote = ParagraphStyles().IndexOf(Quote);
  const int32_t emphasisIndex = CharacterStyles().IndexOf(emphasis);
  body->SetNextParagraphStyle(Quote);
  InUpdate([&] {
    // Paragraph 1 is left at "Normal", so the checks after the undo can show that it is not swept
    // along.
    Paragraph(0).SetParagraphStyleIndex(quote);
    Paragraph(2).SetParagraphStyleIndex(quote);
    Story().GetRuns()->GetItem(0)->SetCharacterStyleIndex(emphasisIndex);
  });
  const int32_t steps = Steps();
  // Two deletions in different collections inside one update must form a single undo step.
  InUpdate([&] {
    ParagraphStyles().Delete(*Quote);
    CharacterStyles().Delete(*emphasis);
  });
  EXPECT_EQ(Steps(), steps + 1);
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(Paragraph(i).ParagraphStyleIndex(), 0) << i;
  EXPECT_EQ(Story().GetRuns()->GetItem(0)->CharacterStyleIndex(), 0);
  // A reference to the next style is cleared, unlike paragraphs and runs, which go to index 0.
  EXPECT_EQ(body->NextParagraphStyle(), nullptr);

  Model.Undo();
  EXPECT_EQ(Paragraph(0).ParagraphStyleIndex(), quote);
  EXPECT_EQ(Paragraph(1).ParagraphStyleIndex(), 0);
  EXPECT_EQ(Paragraph(2).ParagraphStyleIndex(), quote);
  EXPECT_EQ(Story().GetRuns()->GetItem(0)->CharacterStyleIndex(), emphasisIndex);
  EXPECT_EQ(body->NextParagraphStyle(), Quote);
  EXPECT_FALSE(Quote->Deleted());
  EXPECT_FALSE(emphasis->Deleted());
  Model.Redo();
  EXPECT_EQ(Paragraph(2).ParagraphStyleIndex(), 0);
  EXPECT_EQ(Story().GetRuns()->GetItem(0)->CharacterStyleIndex(), 0);
  EXPECT_TRUE(Quote->Deleted());
}

TEST_F(StyleDeletion, TheDefaultStyleIsRefusedAndAStyleOfAnotherCollectionIgnored) {
  TdxParagraphStyle& normal = *ParagraphStyles().DefaultItem();
  const int32_t steps = Steps();
  // The error names the style that was refused. Nothing may change before it is raised, neither
  // the flag, nor the children's parent, nor the history.
  EXPECT_EQ(MessageOf([&] { ParagraphStyles().Delete(normal); }), u"'Normal' is not a valid value for 'style'");
  EXPECT_EQ(MessageOf([&] { CharacterStyles().Delete(*CharacterStyles().DefaultItem()); }),
            u"'Default Paragraph Font' is not a valid value for 'style'");
  EXPECT_FALSE(normal.Deleted());
  EXPECT_EQ(Quote->Parent(), &normal);
  TTestSimpleDocumentModel other;
  // This collection does not hold "Quote", so the call has no effect and raises nothing.
  other.GetParagraphStyles()->Delete(*Quote);
  EXPECT_FALSE(Quote->Deleted());
  EXPECT_EQ(Steps(), steps);
}

TEST_F(StyleDeletion, AddingADeletedStyleObjectRevivesItAtItsIndex) {
  ParagraphStyles().Delete(*Quote);
  const int32_t count = ParagraphStyles().Count();
  // Adding an object that is already in the collection clears its deleted flag and returns its old
  // index, 1, instead of appending it again.
  EXPECT_EQ(ParagraphStyles().Add(*Quote), 1);
  EXPECT_FALSE(Quote->Deleted());
  EXPECT_EQ(ParagraphStyles().Count(), count);
  const int32_t steps = Steps();
  EXPECT_EQ(ParagraphStyles().Add(*Quote), 1) << "a live style";
  EXPECT_EQ(Steps(), steps) << "records nothing";
  // A single undo reaches the revival, which also confirms that adding the live style left no step
  // behind.
  Model.Undo();
  EXPECT_TRUE(Quote->Deleted());
  Model.Redo();
  EXPECT_FALSE(Quote->Deleted());
}

TEST_F(StyleDeletion, AddingAStyleWhoseParentIsMissingAddsBothInOneUndoStep) {
  const int32_t count = ParagraphStyles().Count();
  // Owns the styles that are not yet in the collection. The raw pointers below are taken
  // beforehand because the ownership moves during the call.
  TdxNewStyles newStyles;
  newStyles.push_back(std::make_unique<TdxParagraphStyle>(&Model, u"Letter", ParagraphStyles().DefaultItem()));
  TdxParagraphStyle* letter = static_cast<TdxParagraphStyle*>(newStyles.back().get());
  newStyles.push_back(std::make_unique<TdxParagraphStyle>(&Model, u"Signature", letter));
  TdxParagraphStyle* signature = static_cast<TdxParagraphStyle*>(newStyles.back().get());
  const int32_t steps = Steps();
  // Only the signature is asked for. Its parent is found among the new styles and goes in first,
  // so with three styles present the letter gets index 3 and the signature 4.
  EXPECT_EQ(ParagraphStyles().Add(*signature, newStyles), count + 1);
  EXPECT_EQ(ParagraphStyles().IndexOf(letter), count) << "the parent first";
  // Both objects have been moved into the collection.
  EXPECT_TRUE(newStyles.empty());
  EXPECT_EQ(Steps(), steps + 1);
  Model.Undo();
  EXPECT_EQ(ParagraphStyles().Count(), count);
  Model.Redo();
  EXPECT_EQ(ParagraphStyles().GetItem(count + 1), signature);

  // The letter keeps index 3 although it is deleted. Adding a child under it appends the child at
  // index 5 and revives the parent, since a live style is not left under a deleted one.
  ParagraphStyles().Delete(*letter);
  auto child = std::make_unique<TdxParagraphStyle>(&Model, u"Postscript", letter);
  EXPECT_EQ(ParagraphStyles().Add(std::move(child)), count + 2);
  EXPECT_FALSE(letter->Deleted()) << "a deleted parent lives again";
}

TEST_F(StyleDeletion, AParentInNeitherTheCollectionNorTheNewStylesChangesNothing) {
  // Belongs to no collection and is not offered as a new style, so there is no owner to take it
  // over from.
  TdxParagraphStyle stray(&Model, u"Stray");
  const int32_t count = ParagraphStyles().Count();
  const int32_t steps = Steps();
  // The error names the parent that cannot be placed, not the child being added. The parents must
  // be checked before anything is inserted, because the count and the history have to stay as they
  // were.
  EXPECT_EQ(MessageOf([&] { ParagraphStyles().Add(std::make_unique<TdxParagraphStyle>(&Model, u"Child", &stray)); }),
            u"'Stray' is not a valid value for 'item'");
  EXPECT_EQ(MessageOf([&] { ParagraphStyles().Add(stray); }), u"'Stray' is not a valid value for 'item'");
  EXPECT_EQ(ParagraphStyles().Count(), count);
  EXPECT_EQ(Steps(), steps);
}

// Heading and table-of-contents styles

TEST_F(Styles, HeadingLevel1AskedTwiceMakesOneLinkedPairSetUpForTheLevel) {
  // The first request creates the style and the second finds it.
  const int32_t index = ParagraphStyles().GetHeadingParagraphStyle(1);
  EXPECT_EQ(ParagraphStyles().GetHeadingParagraphStyle(1), index);
  // One paragraph style beside "Normal" and one character style beside the three built-in ones, so
  // the second request added nothing.
  EXPECT_EQ(ParagraphStyles().Count(), 2);
  EXPECT_EQ(CharacterStyles().Count(), 4);
  TdxParagraphStyle& heading = *ParagraphStyles().GetItem(index);
  EXPECT_EQ(heading.StyleName(), u"Heading 1");
  EXPECT_EQ(heading.Parent(), ParagraphStyles().DefaultItem());
  EXPECT_EQ(heading.NextParagraphStyle(), ParagraphStyles().DefaultItem());
  const TdxCharacterStyle* headingChar = CharacterStyles().GetItem(3);
  EXPECT_EQ(headingChar->StyleName(), u"Heading 1 Char");
  EXPECT_TRUE(headingChar->Hidden());
  EXPECT_EQ(headingChar->Parent(), CharacterStyles().DefaultItem());
  EXPECT_EQ(heading.GetLinkedStyle(), headingChar);
  EXPECT_EQ(headingChar->GetLinkedStyle(), &heading);

  const TdxParagraphProperties& paragraph = heading.ParagraphProperties();
  EXPECT_EQ(paragraph.GetOutlineLevel(), 1);
  EXPECT_EQ(paragraph.GetSpacingBefore(), 480);
  EXPECT_EQ(paragraph.GetSpacingAfter(), 0);
  // The zero is set explicitly, so a spacing inherited from "Normal" cannot show through.
  EXPECT_TRUE(paragraph.GetUseSpacingAfter());
  // Both partners of the link must carry the same look, and italics stay unset rather than being
  // set to false.
  for (const TdxCharacterProperties* character : {&heading.CharacterProperties(), &headingChar->CharacterProperties()}) {
    EXPECT_EQ(character->GetDoubleFontSize(), 28);
    EXPECT_TRUE(character->GetFontBold());
    EXPECT_FALSE(character->GetUseFontItalic());
    EXPECT_EQ(character->GetForeColor(), 0xFF365F91u) << "RGB 54, 95, 145";
  }
  // The pair, its link and its formatting go away together.
  Model.Undo();
  EXPECT_EQ(ParagraphStyles().Count(), 1) << "one undo step";
  EXPECT_EQ(CharacterStyles().Count(), 3);
}

// What one heading level is expected to look like. Bold and Italic are compared with the flags
// that say whether the property is set at all, not with its value.
struct THeadingCase {
  int32_t Level;
  int32_t SpacingBefore;
  int32_t DoubleFontSize;  // 0: not set
  bool Bold;
  bool Italic;
  TdxAlphaColor ForeColor;
};

TEST_F(Styles, EachHeadingLevelHasItsOwnLook) {
  const THeadingCase cases[] = {
      {2, 200, 26, true, false, 0xFF4F81BD}, {3, 200, 0, true, false, 0xFF4F81BD},
      {4, 200, 0, true, true, 0xFF4F81BD},   {5, 200, 0, false, false, 0xFF243F60},
      {6, 200, 0, false, true, 0xFF243F60},  {7, 200, 0, false, true, 0xFF404040},
      {8, 200, 20, false, false, 0xFF404040}, {9, 200, 20, false, true, 0xFF404040},
  };
  for (const THeadingCase& c : cases) {
    SCOPED_TRACE(c.Level);
    const TdxParagraphStyle& heading = *ParagraphStyles().GetItem(ParagraphStyles().GetHeadingParagraphStyle(c.Level));
    // Builds the name from a single digit, which holds for the levels 2 to 9 in the table.
    EXPECT_EQ(heading.StyleName(), u"Heading " + std::u16string(1, char16_t(u'0' + c.Level)));
    EXPECT_EQ(heading.ParagraphProperties().GetOutlineLevel(), c.Level);
    EXPECT_EQ(heading.ParagraphProperties().GetSpacingBefore(), c.SpacingBefore);
    const TdxCharacterProperties& character = heading.CharacterProperties();
    // A size of 0 in the table expects the property to be unset, so the value is read in the other
    // cases alone.
    EXPECT_EQ(character.GetUseDoubleFontSize(), c.DoubleFontSize > 0);
    if (c.DoubleFontSize > 0) {
      EXPECT_EQ(character.GetDoubleFontSize(), c.DoubleFontSize);
    }
    EXPECT_EQ(character.GetUseFontBold(), c.Bold);
    EXPECT_EQ(character.GetUseFontItalic(), c.Italic);
    EXPECT_EQ(character.GetForeColor(), c.ForeColor);
  }
  // Level 10 lies beyond the levels with a look of their own: it still gets its outline level but
  // no colour.
  const TdxParagraphStyle& level10 = *ParagraphStyles().GetItem(ParagraphStyles().GetHeadingParagraphStyle(10));
  EXPECT_EQ(level10.ParagraphProperties().GetOutlineLevel(), 10);
  EXPECT_FALSE(level10.CharacterProperties().GetUseForeColor()) << "only outline and spacing";
}

TEST_F(Styles, AHeadingWhoseCharacterStyleIsLinkedElsewhereGetsNoLink) {
  TdxParagraphStyle* heading = AddParagraphStyle(Model, u"Heading 2");
  TdxParagraphStyle* other = AddParagraphStyle(Model, u"Other");
  TdxCharacterStyle* headingChar = AddCharacterStyle(Model, u"Heading 2 Char");
  // Takes the character style that would belong to "Heading 2" and links it to another paragraph
  // style.
  Model.GetStyleLinkManager()->CreateLink(*other, *headingChar);
  // The existing style is returned as it is. The foreign link is neither broken nor replaced, and
  // no second character style is made, so the count is 3 plus 1.
  EXPECT_EQ(ParagraphStyles().GetHeadingParagraphStyle(2), ParagraphStyles().IndexOf(heading));
  EXPECT_FALSE(heading->HasLinkedStyle());
  EXPECT_EQ(headingChar->GetLinkedStyle(), other);
  EXPECT_EQ(CharacterStyles().Count(), 4);
}

TEST_F(Styles, AskingForADeletedHeadingBringsItBackWithItsLink) {
  const int32_t index = ParagraphStyles().GetHeadingParagraphStyle(1);
  TdxParagraphStyle& heading = *ParagraphStyles().GetItem(index);
  ParagraphStyles().Delete(heading);
  // The link outlives the deletion of the heading, so the partner can still be reached through it
  // here.
  CharacterStyles().Delete(*heading.GetLinkedStyle());
  // Both partners come back to life in their old slots, and the counts show that no new pair was
  // created.
  EXPECT_EQ(ParagraphStyles().GetHeadingParagraphStyle(1), index);
  EXPECT_FALSE(heading.Deleted());
  EXPECT_FALSE(heading.GetLinkedStyle()->Deleted());
  EXPECT_EQ(ParagraphStyles().Count(), 2);
  EXPECT_EQ(CharacterStyles().Count(), 4);
}

TEST_F(Styles, DeletingHeading1MovesItsParagraphsToNormalInEveryStoryAndOneUndoRestoresThem) {
  const int32_t heading = ParagraphStyles().GetHeadingParagraphStyle(1);
  Insert(0, u"Title");
  InUpdate([&] { Story().InsertParagraph(5); });
  TdxSimpleParagraph& title = *Story().GetParagraphs()->GetItem(0);
  TdxSimpleParagraph& body = *Story().GetParagraphs()->GetItem(1);
  // The header is a story of its own, with its own paragraphs, so the deletion has to look beyond
  // the main text.
  TdxSimpleParagraph& header = *Model.Header().GetParagraphs()->First();
  InUpdate([&] {
    title.SetParagraphStyleIndex(heading);
    header.SetParagraphStyleIndex(heading);
  });
  const int32_t steps = Model.History()->CurrentIndex();
  ParagraphStyles().Delete(*ParagraphStyles().GetItem(heading));
  EXPECT_EQ(Model.History()->CurrentIndex(), steps + 1);
  EXPECT_EQ(title.GetParagraphStyle()->StyleName(), u"Normal");
  EXPECT_EQ(header.GetParagraphStyle()->StyleName(), u"Normal");
  Model.Undo();
  EXPECT_EQ(title.ParagraphStyleIndex(), heading);
  EXPECT_EQ(header.ParagraphStyleIndex(), heading);
  // This paragraph was never given the heading, so it is still at index 0 after the undo.
  EXPECT_EQ(body.ParagraphStyleIndex(), 0);
}

TEST(StylesOfTheFullModel, DeletingHeading1MovesTheParagraphsOfEveryStoryToNormalAndOneUndoRestoresThem) {
  TdxDocumentModel model;
  TdxParagraphStyleCollection& styles = *model.GetParagraphStyles();
  const int32_t heading = styles.GetHeadingParagraphStyle(1);
  TdxPieceTable& main = *model.GetPieceTable();
  auto textBox = TdxContentTypeBase::CreateOwned<TdxTextBoxContentType>(&model);
  // Gives the text box's story a first paragraph, which the loops below read from each story.
  model.UnsafeEditor().InsertFirstParagraph(static_cast<TdxSimplePieceTable&>(*textBox->PieceTable()));
  textBox->SetAnchorRun(main.GetRuns()->First());
  // The list holds a plain pointer while the local variable keeps the ownership, so the variable
  // has to outlive the calls that walk the stories.
  main.TextBoxes().push_back(textBox.get());
  TdxSection& section = *model.GetSections()->First();
  // The section refers to headers and footers by index, and 0 is the slot that the following Add
  // fills as the first of its collection.
  section.Headers().SetObjectIndex(TzaDiveDizuHeaderFooterType::Odd, 0);
  model.GetHeaders().Add(model, TzaDiveDizuHeaderFooterType::Odd);
  section.Footers().SetObjectIndex(TzaDiveDizuHeaderFooterType::First, 0);
  model.GetFooters().Add(model, TzaDiveDizuHeaderFooterType::First);
  model.GetFootNotes().Add(model);  // referenced by no run
  // The main text, the text box, the header, the footer and the footnote make five. The footnote
  // is included although no run refers to it.
  const std::vector<TdxCustomPieceTable*> stories = model.GetPieceTables(true);
  ASSERT_EQ(stories.size(), 5u);
  auto firstParagraph = [](TdxCustomPieceTable* AStory) {
    return static_cast<TdxSimplePieceTable&>(*AStory).GetParagraphs()->First();
  };
  model.BeginUpdate();
  for (TdxCustomPieceTable* story : stories) firstParagraph(story)->SetParagraphStyleIndex(heading);
  model.EndUpdate();

  // Read after the heading has been applied, so the difference measures the deletion alone.
  const int32_t steps = model.History()->CurrentIndex();
  styles.Delete(*styles.GetItem(heading));
  EXPECT_EQ(model.History()->CurrentIndex(), steps + 1);
  for (TdxCustomPieceTable* story : stories) EXPECT_EQ(firstParagraph(story)->GetParagraphStyle()->StyleName(), u"Normal");
  model.Undo();
  for (TdxCustomPieceTable* story : stories) EXPECT_EQ(firstParagraph(story)->ParagraphStyleIndex(), heading);
}

TEST_F(Styles, Toc3IsIndentedForItsLevelAndFoundInLowerCase) {
  // GetTocStyle merely looks the style up and returns -1 if there is none, so a separate call has
  // to create it. Asking for a heading style, by contrast, creates it on demand.
  EXPECT_EQ(ParagraphStyles().GetTocStyle(3), -1);
  const int32_t index = ParagraphStyles().CreateTocStyle(3);
  const TdxParagraphStyle& toc = *ParagraphStyles().GetItem(index);
  EXPECT_EQ(toc.StyleName(), u"TOC 3");
  EXPECT_EQ(toc.Parent(), ParagraphStyles().DefaultItem());
  EXPECT_EQ(toc.NextParagraphStyle(), nullptr);
  EXPECT_EQ(toc.ParagraphProperties().GetLeftIndent(), 442);
  EXPECT_EQ(toc.ParagraphProperties().GetSpacingAfter(), 100);
  EXPECT_EQ(toc.ParagraphProperties().GetOutlineLevel(), 0);
  // Outline level 0 is set explicitly, so the entry does not take a level from its parent.
  EXPECT_TRUE(toc.ParagraphProperties().GetUseOutlineLevel());
  EXPECT_EQ(ParagraphStyles().GetTocStyle(3), index);
  // Documents may carry the name in lower case, and a lookup that ignores case still finds it.
  EXPECT_EQ(ParagraphStyles().GetStyleIndexByName(u"toc 3", true), index);
  EXPECT_EQ(TdxParagraphStyleCollection::GetTocStyleName(7), u"TOC 7");
  Model.Undo();
  EXPECT_EQ(ParagraphStyles().GetTocStyle(3), -1) << "one undo step";
}

class StyleCopy : public Styles {
protected:
  // A second document with its own built-in styles, which are part of the counts below.
  TTestSimpleDocumentModel Target;
};

TEST_F(StyleCopy, ACharacterStyleIsCopiedWithItsParentAndItsEffectiveFormatting) {
  TdxCharacterStyle* parent = AddCharacterStyle(Model, u"Strong");
  TdxCharacterStyle* child = AddCharacterStyle(Model, u"Stronger", parent);
  InUpdate([&] {
    parent->CharacterProperties().SetFontBold(true);
    child->CharacterProperties().SetDoubleFontSize(40);
  });
  // Returns the index in the target. The missing parent is copied too, which brings the three
  // built-in styles to five.
  const int32_t index = child->Copy(Target);
  TdxCharacterStyleCollection& styles = *Target.GetCharacterStyles();
  ASSERT_EQ(styles.Count(), 5);
  TdxCharacterStyle* copy = styles.GetItem(index);
  EXPECT_EQ(copy->StyleName(), u"Stronger");
  ASSERT_NE(copy->Parent(), nullptr);
  EXPECT_EQ(copy->Parent()->StyleName(), u"Strong");
  EXPECT_EQ(copy->DocumentModel(), &Target);
  // The bold comes from the copied parent and the size from the child, so the look is complete
  // without the source document.
  const auto merged = copy->GetMergedCharacterProperties();
  EXPECT_TRUE(merged->Info().GetFontBold());
  EXPECT_EQ(merged->Info().GetDoubleFontSize(), 40);
  // A second copy finds the first one by its name and adds nothing.
  EXPECT_EQ(child->Copy(Target), index);
  EXPECT_EQ(styles.Count(), 5);
}

TEST_F(StyleCopy, AStyleOfTheSameNameInTheTargetIsUsedEvenWhenDeleted) {
  TdxParagraphStyle* source = AddParagraphStyle(Model, u"Quote");
  TdxParagraphStyle* existing = AddParagraphStyle(Target, u"Quote");
  // Even a deleted style takes part in the match by name, so the copy below returns its index, 1,
  // and does not add a second "Quote".
  existing->SetDeleted(true);
  EXPECT_EQ(source->Copy(Target), 1);
  EXPECT_EQ(Target.GetParagraphStyles()->Count(), 2);
  EXPECT_EQ(ParagraphStyles().DefaultItem()->Copy(Target), 0);
}

TEST_F(StyleCopy, AParagraphStyleThatIsItsOwnNextStyleIsCopiedOnce) {
  TdxParagraphStyle* body = AddParagraphStyle(Model, u"Body", ParagraphStyles().DefaultItem());
  // Copying follows the reference to the next style, which here leads back to the style being
  // copied. It must be recognised as already copied, or the copying would go round without end.
  body->SetNextParagraphStyle(body);
  body->SetAutoUpdate(true);
  InUpdate([&] {
    body->ParagraphProperties().SetFirstLineIndent(360);
    body->CharacterProperties().SetFontItalic(true);
  });
  const int32_t index = body->Copy(Target);
  TdxParagraphStyleCollection& styles = *Target.GetParagraphStyles();
  ASSERT_EQ(styles.Count(), 2);
  TdxParagraphStyle* copy = styles.GetItem(index);
  // The reference must point to the copy in the target and not back to the style in the source
  // document.
  EXPECT_EQ(copy->NextParagraphStyle(), copy);
  EXPECT_EQ(copy->Parent(), styles.DefaultItem());
  EXPECT_TRUE(copy->AutoUpdate());
  EXPECT_EQ(copy->GetMergedParagraphProperties()->Info().GetFirstLineIndent(), 360);
  EXPECT_TRUE(copy->GetMergedCharacterProperties()->Info().GetFontItalic());
}

}  // namespace
