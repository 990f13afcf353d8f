/*
 * Changes paragraph formatting in brackets: Begin opens properties over a run of paragraphs,
 * setters collect values, and End writes them into the model as one undo step. The API speaks
 * points here while the model keeps twips, 20 to the point, so expected lengths differ by that
 * factor. An indent reads back only where the covered paragraphs themselves set it alike; an empty
 * value stands for unset or mixed, and writing one resets. Document defaults and styles offer
 * similar properties but take values at once, without a bracket. A Begin needs its End, because
 * the model stays locked for updates in between.
 */
#include "api/zaDiveDizu.NativeParagraphProperties.h"

#include "api/zaDiveDizu.NativeProperties.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "support/TestSupport.h"
#include "ApiTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace velmo::test {
namespace {

using TParagraphs = TdxApiRef<IzaDiveDizuParagraphProperties>;
using TLineSpacing = TzaDiveDizuParagraphLineSpacing;

class NativeParagraphProperties : public TApiTest {
protected:
  // Three paragraphs; lengths in points.
  void SetUp() override {
    // Set first, so that the lengths the tests pass and read are points.
    Document()->SetUnit(TzaDiveDizuDocumentUnit::Point);
    SetText(u"one\rtwo\rthree");
  }
  TdxParagraph& Paragraph(int32_t AIndex) {
    // The cast is unchecked, so the item must be a TdxParagraph; with the text above, AIndex runs
    // from 0 to 2.
    return static_cast<TdxParagraph&>(*MainStory().GetParagraphs()->GetItem(AIndex));
  }
  // The paragraphs AFirst to ALast.
  TParagraphs Begin(int32_t AFirst, int32_t ALast) {
    // CreateRange wants a start and a length, so the start is taken off the last paragraph's end.
    const int32_t from = Paragraph(AFirst).GetLogPosition();
    return Document()->BeginUpdateParagraphs(
        Document()->CreateRange(from, Paragraph(ALast).GetEndLogPosition() - from).Get());
  }
  void End(TParagraphs& AProperties) { Document()->EndUpdateParagraphs(AProperties.Get()); }
  void InModel(const std::function<void()>& AChange) {
    // Groups direct changes to the model into one update; tests prepare paragraphs and styles this
    // way without going through the API.
    Model().BeginUpdate();
    AChange();
    Model().EndUpdate();
  }
  // Positions are in twips; alignment and leader stay at TdxTabInfo's defaults.
  static TdxTabFormattingInfo Tabs(std::initializer_list<int32_t> APositions) {
    TdxTabFormattingInfo result;
    for (const int32_t position : APositions) result.Add(TdxTabInfo(position));
    return result;
  }
  int32_t UndoSteps() { return Model().History()->CurrentIndex(); }
};

TEST_F(NativeParagraphProperties, AlignmentIndentsAndSpacingAreSetAtTheEndAndReadBack) {
  TParagraphs properties = Begin(0, 1);
  properties->SetAlignment(TzaDiveDizuParagraphAlignment::Center);
  properties->SetLeftIndent(36.0f);
  properties->SetRightIndent(18.0f);
  properties->SetFirstLineIndentType(TzaDiveDizuParagraphFirstLineIndent::Hanging);
  properties->SetFirstLineIndent(9.0f);
  properties->SetSpacingBefore(6.0f);
  properties->SetSpacingAfter(12.0f);
  EXPECT_FALSE(Paragraph(0).ParagraphProperties().GetUseAlignment()) << "nothing is written before the end";
  End(properties);

  EXPECT_EQ(Paragraph(1).GetAlignment(), TzaDiveDizuParagraphAlignment::Center);
  EXPECT_EQ(Paragraph(0).GetLeftIndent(), 720) << "36 pt in twips";
  EXPECT_FALSE(Paragraph(2).ParagraphProperties().GetUseAlignment()) << "the third paragraph is not in the range";
  // A second bracket reads from the model what the first one wrote, not values left in the first
  // properties object.
  TParagraphs again = Begin(0, 1);
  EXPECT_EQ(again->GetAlignment(), TzaDiveDizuParagraphAlignment::Center);
  EXPECT_EQ(again->GetLeftIndent(), 36.0f);
  EXPECT_EQ(again->GetRightIndent(), 18.0f);
  EXPECT_EQ(again->GetFirstLineIndentType(), TzaDiveDizuParagraphFirstLineIndent::Hanging);
  EXPECT_EQ(again->GetFirstLineIndent(), 9.0f);
  EXPECT_EQ(again->GetSpacingBefore(), 6.0f);
  EXPECT_EQ(again->GetSpacingAfter(), 12.0f);
  EXPECT_EQ(again->GetOutlineLevel(), std::nullopt);
  End(again);
}

TEST_F(NativeParagraphProperties, LineSpacingOfTheMultipleRuleIsCountedInLinesOfTwelvePoints) {
  TParagraphs properties = Begin(0, 0);
  properties->SetLineSpacingRule(TLineSpacing::Multiple);
  // Under Multiple, points are divided by a line of 12: 18 / 12 = 1.5, and the model stores that
  // factor, not 360 twips.
  properties->SetLineSpacing(18.0f);
  EXPECT_EQ(properties->GetLineSpacingMultiplier(), 1.5f);
  EXPECT_EQ(properties->GetLineSpacing(), 18.0f);
  End(properties);
  EXPECT_EQ(Paragraph(0).GetLineSpacing(), 1.5f);
  EXPECT_EQ(Paragraph(0).GetLineSpacingType(), TLineSpacing::Multiple);
}

TEST_F(NativeParagraphProperties, AMultiplierSwitchesAnExactRuleToMultiple) {
  TParagraphs exactly = Begin(0, 0);
  exactly->SetLineSpacingRule(TLineSpacing::Exactly);
  exactly->SetLineSpacing(14.0f);
  End(exactly);
  ASSERT_EQ(Paragraph(0).GetLineSpacing(), 280.0f) << "a length in twips for Exactly";

  TParagraphs properties = Begin(0, 0);
  // No rule is set here; giving a multiplier alone moves the rule from Exactly to Multiple, and 2
  // lines of 12 points read as 24.
  properties->SetLineSpacingMultiplier(2.0f);
  EXPECT_EQ(properties->GetLineSpacingRule(), TLineSpacing::Multiple);
  EXPECT_EQ(properties->GetLineSpacingMultiplier(), 2.0f);
  EXPECT_EQ(properties->GetLineSpacing(), 24.0f);
  End(properties);
  EXPECT_EQ(Paragraph(0).GetLineSpacingType(), TLineSpacing::Multiple);
  EXPECT_EQ(Paragraph(0).GetLineSpacing(), 2.0f);
}

TEST_F(NativeParagraphProperties, AnIndentReadsOnlyWhenEveryParagraphSetsItAlike) {
  InModel([&] {
    Paragraph(0).SetLeftIndent(100);
    Paragraph(1).SetLeftIndent(200);
    Paragraph(2).SetLeftIndent(200);
  });
  struct TCase {
    int32_t First, Last;
    std::optional<float> Expected;
  };
  // Paragraphs 0 and 1 hold 100 and 200 and so read empty; 1 and 2 both hold 200 twips, which is
  // 10 points.
  for (const TCase& c : {TCase{0, 1, std::nullopt}, TCase{1, 2, 10.0f}}) {
    TParagraphs properties = Begin(c.First, c.Last);
    EXPECT_EQ(properties->GetLeftIndent(), c.Expected) << c.First;
    End(properties);
  }
}

TEST_F(NativeParagraphProperties, AnIndentOnlyFromTheStyleReadsEmpty) {
  TdxParagraphStyleCollection& styles = *Model().GetParagraphStyles();
  const int32_t index = styles.AddNewStyle(std::make_unique<TdxParagraphStyle>(&Model(), u"Indented"));
  InModel([&] {
    styles.GetItem(index)->ParagraphProperties().SetLeftIndent(300);
    Paragraph(0).SetParagraphStyleIndex(index);
  });
  ASSERT_EQ(Paragraph(0).GetLeftIndent(), 300);
  TParagraphs properties = Begin(0, 0);
  // The paragraph's effective indent is the style's 300, but it sets none itself, and only its own
  // setting counts here.
  EXPECT_EQ(properties->GetLeftIndent(), std::nullopt);
  End(properties);
}

TEST_F(NativeParagraphProperties, OwnTabsThatDifferGiveAnEmptyCollection) {
  InModel([&] {
    Paragraph(0).SetOwnTabs(Tabs({720}));
    Paragraph(1).SetOwnTabs(Tabs({1440}));
  });
  TParagraphs properties = Begin(0, 1);
  // An empty collection can thus mean differing tabs as well as no tabs. With paragraph 0 alone,
  // its stop at 720 twips comes back as 36 points.
  TdxApiRef<IzaDiveDizuTabInfoCollection> tabs = properties->BeginUpdateTabs(true);
  ASSERT_TRUE(tabs) << "a collection, not an empty reference";
  EXPECT_EQ(tabs->GetCount(), 0);
  End(properties);

  TParagraphs first = Begin(0, 0);
  tabs = first->BeginUpdateTabs(true);
  ASSERT_EQ(tabs->GetCount(), 1);
  EXPECT_EQ(tabs->GetItem(0)->GetPosition(), 36.0f);
  End(first);
}

TEST_F(NativeParagraphProperties, TabsWrittenAtEndUpdateTabsJoinTheUndoStepOfTheBracket) {
  const int32_t steps = UndoSteps();
  TParagraphs properties = Begin(0, 1);
  TdxApiRef<IzaDiveDizuTabInfoCollection> tabs = properties->BeginUpdateTabs(false);
  ASSERT_TRUE(tabs);
  TdxApiRef<IzaDiveDizuTabInfo> tab = tabs->CreateNew();
  EXPECT_EQ(tab->GetAlignment(), TzaDiveDizuTabAlignmentType::Left);
  EXPECT_EQ(tab->GetPosition(), 0.0f);
  EXPECT_EQ(tab->GetLeader(), TzaDiveDizuTabLeaderType::None);
  EXPECT_EQ(tabs->GetCount(), 0) << "CreateNew adds nothing";
  tab->SetPosition(72.0f);
  tab->SetAlignment(TzaDiveDizuTabAlignmentType::Right);
  tab->SetLeader(TzaDiveDizuTabLeaderType::Dots);
  // Until Add, the tab is not part of the collection; its 72 points arrive as 1440 twips in both
  // paragraphs.
  tabs->Add(tab);
  properties->EndUpdateTabs(tabs.Get());
  properties->SetAlignment(TzaDiveDizuParagraphAlignment::Right);
  End(properties);

  EXPECT_EQ(UndoSteps(), steps + 1);
  for (const int32_t index : {0, 1}) {
    const std::unique_ptr<TdxTabFormattingInfo> own = Paragraph(index).GetOwnTabs();
    ASSERT_EQ(own->GetCount(), 1) << index;
    EXPECT_EQ(own->GetItem(0), TdxTabInfo(1440, TzaDiveDizuTabAlignmentType::Right, TzaDiveDizuTabLeaderType::Dots));
  }
  TParagraphs again = Begin(0, 1);
  tabs = again->BeginUpdateTabs(true);
  ASSERT_EQ(tabs->GetCount(), 1);
  EXPECT_EQ(tabs->GetItem(0)->GetPosition(), 72.0f);
  EXPECT_EQ(tabs->GetItem(0)->GetLeader(), TzaDiveDizuTabLeaderType::Dots);
  End(again);

  // One undo takes back tabs and alignment together, since both were written within one bracket.
  Model().History()->Undo();
  EXPECT_EQ(Paragraph(0).GetOwnTabs()->GetCount(), 0);
  EXPECT_FALSE(Paragraph(0).ParagraphProperties().GetUseAlignment());
}

TEST_F(NativeParagraphProperties, EndUpdateTabsOfAnEmptyReferenceChangesNothing) {
  InModel([&] { Paragraph(0).SetOwnTabs(Tabs({720})); });
  TParagraphs properties = Begin(0, 0);
  // A null collection means there is nothing to write; it does not clear the stop at 720.
  properties->EndUpdateTabs(nullptr);
  End(properties);
  EXPECT_EQ(Paragraph(0).GetOwnTabs()->GetCount(), 1);
}

TEST_F(NativeParagraphProperties, AnEmptyValueResetsTheParagraphsOwnSetting) {
  InModel([&] { Paragraph(0).SetLineSpacingType(TLineSpacing::Double); });
  TParagraphs properties = Begin(0, 0);
  // Clearing one of them is enough: the rule, Double until now, reads empty too, although it is
  // not touched here.
  properties->SetLineSpacingMultiplier(std::nullopt);
  EXPECT_EQ(properties->GetLineSpacingRule(), std::nullopt) << "the three line-spacing properties share one flag";
  End(properties);
  EXPECT_FALSE(Paragraph(0).ParagraphProperties().GetUseLineSpacing());
}

TEST_F(NativeParagraphProperties, TheDocumentDefaultsRefuseToBeReset) {
  TdxApiRef<IzaDiveDizuParagraphPropertiesBase> defaults =
      TdxNativeProperties::GetDefaultParagraphProperties(*Document(), *Model().GetDefaultParagraphProperties());
  // An empty value counts as a reset, so SetLeftIndent with nullopt is refused just like Reset,
  // while a real value goes through: 10 points become 200 twips.
  EXPECT_EQ(MessageOf([&] { defaults->Reset(); }), u"Can not reset default style settings.");
  EXPECT_EQ(MessageOf([&] { defaults->SetLeftIndent(std::nullopt); }), u"Can not reset default style settings.");
  defaults->SetSpacingAfter(10.0f);
  EXPECT_EQ(Model().GetDefaultParagraphProperties()->GetSpacingAfter(), 200);
}

TEST_F(NativeParagraphProperties, AStylesTabsAreReadAndReplacedThroughItsWrapper) {
  TdxParagraphStyleCollection& styles = *Model().GetParagraphStyles();
  TdxParagraphStyle& style = *styles.GetItem(styles.AddNewStyle(std::make_unique<TdxParagraphStyle>(&Model(), u"Tabbed")));
  InModel([&] { style.OwnTabs().SetTabs(Tabs({360})); });
  // Wraps a style rather than a range, so no Begin or End surrounds it and SetKeepLinesTogether
  // below takes effect at once.
  TdxApiRef<IzaDiveDizuParagraphProperties> wrapper = MakeApiRef<IzaDiveDizuParagraphProperties>(
      new TdxNativeStyleParagraphProperties(*Document(), style.ParagraphProperties(), style.OwnTabs()));
  TdxApiRef<IzaDiveDizuTabInfoCollection> tabs = wrapper->BeginUpdateTabs(false);
  ASSERT_EQ(tabs->GetCount(), 1);
  EXPECT_EQ(tabs->GetItem(0)->GetPosition(), 18.0f);
  // Edits the stop in place; EndUpdateTabs then replaces the style's tabs, turning 54 points into
  // 1080 twips.
  tabs->GetItem(0)->SetPosition(54.0f);
  wrapper->EndUpdateTabs(tabs.Get());
  EXPECT_EQ(style.OwnTabs().GetItem(0).Position(), 1080);
  wrapper->SetKeepLinesTogether(true);
  EXPECT_TRUE(style.ParagraphProperties().GetKeepLinesTogether());
}

// A failed apply must not leave the document locked in the update of the Begin call.
TEST_F(NativeParagraphProperties, AFailingEndClosesTheUpdate) {
  TParagraphs properties = Begin(0, 0);
  EXPECT_THROW(Document()->EndUpdateParagraphs(nullptr), EPlatformInvalidCast);
  EXPECT_FALSE(Model().GetIsUpdateLocked());
  const int32_t steps = UndoSteps();
  // A new bracket after the failed one works as usual and adds exactly one step.
  properties = Begin(0, 0);
  properties->SetPageBreakBefore(true);
  End(properties);
  EXPECT_EQ(UndoSteps(), steps + 1);
  EXPECT_TRUE(Paragraph(0).GetPageBreakBefore());
}

}  // namespace
}  // namespace velmo::test
