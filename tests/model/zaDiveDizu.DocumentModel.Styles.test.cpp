#include "model/zaDiveDizu.DocumentModel.Styles.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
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
  const TdxCharacterStyle* defaultFont = CharacterStyles().GetItem(0);
  const TdxCharacterStyle* lineNumber = CharacterStyles().GetItem(1);
  const TdxCharacterStyle* hyperlink = CharacterStyles().GetItem(2);
  EXPECT_EQ(defaultFont->StyleName(), u"Default Paragraph Font");
  EXPECT_TRUE(defaultFont->Semihidden());
  EXPECT_EQ(lineNumber->StyleName(), u"Line Number");
  EXPECT_EQ(lineNumber->Parent(), defaultFont);
  EXPECT_TRUE(lineNumber->Semihidden());
  EXPECT_EQ(hyperlink->StyleName(), u"Hyperlink");
  EXPECT_EQ(hyperlink->Parent(), nullptr);
  EXPECT_EQ(hyperlink->CharacterProperties().GetForeColor(), 0xFF0000FFu);
  EXPECT_EQ(hyperlink->CharacterProperties().GetFontUnderlineType(), TzaDiveDizuUnderlineType::Single);
  EXPECT_TRUE(hyperlink->CharacterProperties().GetUseForeColor());
  EXPECT_EQ(hyperlink->GetType(), TdxStyleType::CharacterStyle);
  EXPECT_EQ(ParagraphStyles().DefaultItem()->GetType(), TdxStyleType::ParagraphStyle);
  EXPECT_THROW(CharacterStyles().GetItem(3), EzaDiveDizuException);
  EXPECT_FALSE(CharacterStyles().CanDeleteStyle(defaultFont));
  EXPECT_TRUE(CharacterStyles().CanDeleteStyle(hyperlink));
}

struct TNameCase {
  const char16_t* Name;
  bool IgnoreCase;
  int32_t Paragraph;
  int32_t Character;
};

TEST_F(Styles, LookupByNameFindsTheFirstMatchAndIgnoresOnlyAsciiCase) {
  AddParagraphStyle(Model, u"Überschrift");
  const TNameCase cases[] = {
      {u"Normal", false, 0, -1},         {u"normal", false, -1, -1},       {u"normal", true, 0, -1},
      {u"HYPERLINK", true, -1, 2},       {u"Line Number", false, -1, 1},  {u"line number", false, -1, -1},
      {u"Überschrift", false, 1, -1},    {u"üBERSCHRIFT", true, -1, -1},  {u"Missing", true, -1, -1},
  };
  for (const TNameCase& c : cases) {
    SCOPED_TRACE(std::u16string(c.Name).size());
    EXPECT_EQ(ParagraphStyles().GetStyleIndexByName(c.Name, c.IgnoreCase), c.Paragraph);
    EXPECT_EQ(CharacterStyles().GetStyleIndexByName(c.Name, c.IgnoreCase), c.Character);
  }
  EXPECT_EQ(ParagraphStyles().GetStyleByName(u"Normal"), ParagraphStyles().DefaultItem());
  EXPECT_EQ(ParagraphStyles().GetStyleIndexById(ParagraphStyles().GetItem(1)->Id()), 1);
  EXPECT_NE(ParagraphStyles().GetItem(0)->Id(), ParagraphStyles().GetItem(1)->Id());
}

TEST_F(Styles, AnAddedStyleGoesAwayWithUndo) {
  TdxCharacterStyle* added = AddCharacterStyle(Model, u"Emphasis");
  EXPECT_EQ(CharacterStyles().IndexOf(added), 3);
  Model.Undo();
  EXPECT_EQ(CharacterStyles().Count(), 3);
  Model.Redo();
  EXPECT_EQ(CharacterStyles().GetItem(3), added);
}

TEST_F(Styles, RenamingRecordsAnUndoItemOnlyForADifferentName) {
  TdxParagraphStyle& normal = *ParagraphStyles().DefaultItem();
  const int32_t count = Model.History()->GetCount();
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
  EXPECT_EQ(MessageOf([&] { normal->SetParent(child); }),
            u"Error: invalid parent style assignment caused circular reference");
  EXPECT_EQ(MessageOf([&] { normal->SetParent(normal); }),
            u"Error: invalid parent style assignment caused circular reference");
  InUpdate([&] {
    Model.DeferredChanges()->SetIsSetContentMode(true);
    normal->SetParent(child);
  });
  EXPECT_EQ(normal->Parent(), nullptr);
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
    child->CharacterProperties().SetFontItalic(false);
    Model.GetDefaultCharacterProperties()->SetFontName(u"Carlito");
  });
  const auto merged = child->GetMergedCharacterProperties();
  EXPECT_TRUE(merged->Info().GetFontBold());
  EXPECT_FALSE(merged->Info().GetFontItalic());
  EXPECT_FALSE(merged->Options().GetValue(TzaDiveDizuUsedCharacterFormattingOption::UseFontName));
  EXPECT_EQ(child->GetMergedWithDefaultCharacterProperties()->Info().GetFontName(), u"Carlito");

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
  const auto tabs = child->GetTabs();
  ASSERT_EQ(tabs->GetCount(), 2);
  EXPECT_EQ(tabs->GetItem(0).Alignment(), TzaDiveDizuTabAlignmentType::Right);
  EXPECT_EQ(tabs->GetItem(1).Position(), 1440);
  EXPECT_EQ(parent->GetTabs()->GetCount(), 2);
}

TEST_F(Styles, FramePropertiesMergeUpTheChainAndADeletedStyleRefusesThem) {
  TdxParagraphStyle* parent = AddParagraphStyle(Model, u"Parent");
  TdxParagraphStyle* child = AddParagraphStyle(Model, u"Child", parent);
  EXPECT_EQ(child->GetMergedFrameProperties(), nullptr);
  parent->CreateFrameProperties();
  child->CreateFrameProperties();
  TdxFrameProperties* own = child->FrameProperties();
  child->CreateFrameProperties();
  EXPECT_EQ(child->FrameProperties(), own);
  InUpdate([&] {
    parent->FrameProperties()->SetWidth(2000);
    parent->FrameProperties()->SetX(10);
    child->FrameProperties()->SetX(500);
  });
  const auto merged = child->GetMergedFrameProperties();
  ASSERT_NE(merged, nullptr);
  EXPECT_EQ(merged->GetWidth(), 2000);
  EXPECT_EQ(merged->GetX(), 500);

  child->SetDeleted(true);
  EXPECT_EQ(MessageOf([&] { child->GetMergedFrameProperties(); }), u"Error: using deleted style");
  EXPECT_EQ(MessageOf([&] { child->GetParagraphProperties(TzaDiveDizuUsedParagraphFormattingOption::UseLeftIndent); }),
            u"Error: using deleted style");
}

TEST_F(Styles, TheNearestStyleThatSetsAParagraphPropertyGivesIt) {
  TdxParagraphStyle* parent = AddParagraphStyle(Model, u"Parent");
  TdxParagraphStyle* child = AddParagraphStyle(Model, u"Child", parent);
  using U = TzaDiveDizuUsedParagraphFormattingOption;
  EXPECT_EQ(child->GetParagraphProperties(U::UseLeftIndent), nullptr);
  InUpdate([&] { parent->ParagraphProperties().SetLeftIndent(300); });
  EXPECT_EQ(child->GetParagraphProperties(U::UseLeftIndent), &parent->ParagraphProperties());
  EXPECT_EQ(child->GetMergedParagraphProperties()->Info().GetLeftIndent(), 300);
}

TEST_F(Styles, AParagraphStyleChangeRelaysOutTheWholeStoryOnce) {
  TdxParagraphStyle& normal = *ParagraphStyles().DefaultItem();
  const int32_t lastRun = Model.Main().Runs()->GetCount() - 1;
  Model.Reported.clear();
  InUpdate([&] { normal.ParagraphProperties().SetSpacingAfter(200); });
  using A = TdxDocumentModelChangeAction;
  const TReportedChange styleChange{
      {A::Redraw, A::ResetPrimaryLayout, A::ResetSecondaryLayout, A::ResetSelectionLayout, A::ResetRuler}, 0, lastRun};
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
  child->SetNumberingListIndex(-2);
  EXPECT_EQ(child->GetNumberingListIndex(), -2);
  EXPECT_EQ(child->GetListLevelIndex(), 0);
}

TEST_F(Styles, ALinkKeepsBothStylesFormattedAlikeAndGoesWithUndo) {
  TdxParagraphStyle* heading = AddParagraphStyle(Model, u"Heading 1");
  TdxCharacterStyle* headingChar = AddCharacterStyle(Model, u"Heading 1 Char");
  InUpdate([&] { heading->CharacterProperties().SetFontBold(true); });
  TdxStyleLinkManager& links = *Model.GetStyleLinkManager();
  links.CreateLink(*heading, *headingChar);
  EXPECT_EQ(heading->GetLinkedStyle(), headingChar);
  EXPECT_EQ(headingChar->GetLinkedStyle(), heading);
  EXPECT_TRUE(headingChar->CharacterProperties().GetFontBold());

  InUpdate([&] { headingChar->CharacterProperties().SetFontItalic(true); });
  EXPECT_TRUE(heading->CharacterProperties().GetFontItalic());
  InUpdate([&] { heading->CharacterProperties().SetDoubleFontSize(30); });
  EXPECT_EQ(headingChar->CharacterProperties().GetDoubleFontSize(), 30);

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
  EXPECT_THROW(links.DeleteLink(*character), EzaDiveDizuException);
  EXPECT_THROW(links.DeleteLink(*paragraph), EzaDiveDizuException);
  character->SetDeleted(true);
  EXPECT_EQ(MessageOf([&] { links.CreateLink(*paragraph, *character); }), u"Error: cannot link deleted style");
  character->SetDeleted(false);
  links.CreateLink(*paragraph, *character);
  links.CreateLink(*paragraph, *CharacterStyles().GetItem(2));
  EXPECT_EQ(paragraph->GetLinkedStyle(), character);
  links.DeleteLink(*character);
  EXPECT_FALSE(paragraph->HasLinkedStyle());
}

class StyleCopy : public Styles {
protected:
  TTestSimpleDocumentModel Target;
};

TEST_F(StyleCopy, ACharacterStyleIsCopiedWithItsParentAndItsEffectiveFormatting) {
  TdxCharacterStyle* parent = AddCharacterStyle(Model, u"Strong");
  TdxCharacterStyle* child = AddCharacterStyle(Model, u"Stronger", parent);
  InUpdate([&] {
    parent->CharacterProperties().SetFontBold(true);
    child->CharacterProperties().SetDoubleFontSize(40);
  });
  const int32_t index = child->Copy(Target);
  TdxCharacterStyleCollection& styles = *Target.GetCharacterStyles();
  ASSERT_EQ(styles.Count(), 5);
  TdxCharacterStyle* copy = styles.GetItem(index);
  EXPECT_EQ(copy->StyleName(), u"Stronger");
  ASSERT_NE(copy->Parent(), nullptr);
  EXPECT_EQ(copy->Parent()->StyleName(), u"Strong");
  EXPECT_EQ(copy->DocumentModel(), &Target);
  const auto merged = copy->GetMergedCharacterProperties();
  EXPECT_TRUE(merged->Info().GetFontBold());
  EXPECT_EQ(merged->Info().GetDoubleFontSize(), 40);
  EXPECT_EQ(child->Copy(Target), index);
  EXPECT_EQ(styles.Count(), 5);
}

TEST_F(StyleCopy, AStyleOfTheSameNameInTheTargetIsUsedEvenWhenDeleted) {
  TdxParagraphStyle* source = AddParagraphStyle(Model, u"Quote");
  TdxParagraphStyle* existing = AddParagraphStyle(Target, u"Quote");
  existing->SetDeleted(true);
  EXPECT_EQ(source->Copy(Target), 1);
  EXPECT_EQ(Target.GetParagraphStyles()->Count(), 2);
  EXPECT_EQ(ParagraphStyles().DefaultItem()->Copy(Target), 0);
}

TEST_F(StyleCopy, AParagraphStyleThatIsItsOwnNextStyleIsCopiedOnce) {
  TdxParagraphStyle* body = AddParagraphStyle(Model, u"Body", ParagraphStyles().DefaultItem());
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
  EXPECT_EQ(copy->NextParagraphStyle(), copy);
  EXPECT_EQ(copy->Parent(), styles.DefaultItem());
  EXPECT_TRUE(copy->AutoUpdate());
  EXPECT_EQ(copy->GetMergedParagraphProperties()->Info().GetFirstLineIndent(), 360);
  EXPECT_TRUE(copy->GetMergedCharacterProperties()->Info().GetFontItalic());
}

}  // namespace
