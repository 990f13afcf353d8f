/*
 * Exercises TdxTabsController in two stages. The first tests look up tab positions for a paragraph
 * and follow the record of the open tab, with no boxes involved. The later ones format real text,
 * line its boxes up in a row, and let CalcLastTabWidth widen the tab so that the text after it
 * meets the stop. In both stages BeginParagraph comes before any lookup, and a width is computed
 * only for a tab recorded by SaveLastTabPosition.
 */
#include "layout/zaDiveDizu.LayoutEngine.TabsController.h"

#include "layout/TestParagraphFormatting.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "model/TestFullDocumentModel.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace velmo::test;
using TLeader = TzaDiveDizuTabLeaderType;

namespace {

class TabsControllerTest : public ::testing::Test {
protected:
  TdxSimpleParagraph& Paragraph() { return *Model.GetPieceTable()->GetParagraphs()->First(); }
  // The width goes into the model before BeginParagraph, so the controller starts the paragraph
  // with the new value in place.
  void Begin(int32_t ADefaultTabWidth) {
    InModelUpdate(Model, [&] { Model.DocumentProperties().SetDefaultTabWidth(ADefaultTabWidth); });
    Controller.BeginParagraph(Paragraph());
  }

  TdxDocumentModel Model;
  TdxTabsController Controller;
};

}  // namespace

TEST_F(TabsControllerTest, WithoutStopsTheNextTabIsTheNextMultipleOfTheDefaultWidth) {
  Begin(720);
  // The next tab lies strictly beyond the position: 719 goes to 720, but 720 itself goes on to
  // 1440, and 1441 to 3 * 720 = 2160.
  const std::pair<int32_t, int32_t> cases[] = {{0, 720}, {1, 720}, {719, 720}, {720, 1440}, {1441, 2160}};
  for (const auto& [pos, expected] : cases) {
    const TdxTabInfo tab = Controller.GetNextTab(pos);
    EXPECT_EQ(tab.Position(), expected) << pos;
    EXPECT_TRUE(tab.IsDefault());
  }
  // A default width of 0 has no multiples to move to, so the position comes back unchanged.
  Begin(0);
  EXPECT_EQ(Controller.GetNextTab(333).Position(), 333);
}

TEST_F(TabsControllerTest, TheParagraphsStopsComeFirstAndAHangingIndentAddsOneAtTheLeftIndent) {
  // The first line hangs 500 to the left of an indent of 500, so it starts at 0 and needs a stop
  // at 500 to reach the body text.
  InModelUpdate(Model, [&] {
    Paragraph().SetOwnTabs(TdxTabFormattingInfo({TdxTabInfo(2000, TzaDiveDizuTabAlignmentType::Right)}));
    Paragraph().SetLeftIndent(500);
    Paragraph().SetFirstLineIndentType(TzaDiveDizuParagraphFirstLineIndent::Hanging);
    Paragraph().SetFirstLineIndent(500);
  });
  Begin(720);
  // 500 is not among the paragraph's own tabs; it comes from the hanging indent.
  EXPECT_EQ(Controller.GetNextTab(0).Position(), 500);
  EXPECT_EQ(Controller.GetNextTab(500).Position(), 2000);
  EXPECT_EQ(Controller.GetNextTab(500).Alignment(), TzaDiveDizuTabAlignmentType::Right);
  // Past the last own stop the default multiples take over: 2000 lies between 1440 and 2160.
  EXPECT_EQ(Controller.GetNextTab(2000).Position(), 2160);
  EXPECT_FALSE(Controller.SingleDecimalTabInTable());
}

TEST_F(TabsControllerTest, OpenTabsArePoppedOnlyWhenTheirBoxWasRemoved) {
  Begin(720);
  // The argument is the index of the tab's box in its row. Cutting the row to 4 boxes keeps
  // indexes 0 to 3, so the tab stays open; cutting it to 3 removes it.
  Controller.SaveLastTabPosition(3);
  Controller.UpdateLastTabPosition(4);
  EXPECT_TRUE(Controller.HasOpenTab());
  Controller.UpdateLastTabPosition(3);
  EXPECT_FALSE(Controller.HasOpenTab());
  Controller.SaveLastTabPosition(1);
  Controller.ClearLastTabPosition();
  EXPECT_FALSE(Controller.HasOpenTab());
}

TEST(TabLeaders, CharactersByLeaderAndTheirCount) {
  const std::pair<TLeader, char16_t> characters[] = {
      {TLeader::Dots, u'.'},      {TLeader::MiddleDots, u'\u00B7'}, {TLeader::Hyphens, u'-'},
      {TLeader::Underline, u'_'}, {TLeader::ThickLine, u'_'},       {TLeader::EqualSign, u'='},
      {TLeader::None, u'.'},
  };
  // None also yields a dot, so the character alone does not tell whether a tab has a leader; the
  // count of -1 below does.
  for (const auto& [leader, character] : characters)
    EXPECT_EQ(TdxTabsController::GetTabLeaderCharacter(leader), character) << int(leader);
  // 100 / 7 is 14.28, which gives 14 whole characters. A character width of 0 counts as 1, so 5
  // units give 5 characters instead of a division by zero.
  EXPECT_EQ(TdxTabsController::CalculateLeaderCount(TLeader::Dots, 100, 7), 14);
  EXPECT_EQ(TdxTabsController::CalculateLeaderCount(TLeader::None, 100, 7), -1);
  EXPECT_EQ(TdxTabsController::CalculateLeaderCount(TLeader::Hyphens, 5, 0), 5);
}

namespace {

// Paragraphs measured in twips, their boxes placed in a row one after another.
class TabWidthsTest : public TParagraphFormattingTest {
protected:
  TabWidthsTest() {
    // In twips the stop positions and the box bounds share one scale, so the tests compare them
    // without conversion. The measurer is told after the model has its new unit.
    Model.SetLayoutUnit(TdxDocumentLayoutUnit::Twip);
    Measurer.OnLayoutUnitChanged();
  }
  // The paragraph "<tab><AText>" with one stop; the row of its boxes but the mark.
  TdxRow& Row(const std::u16string& AText, const TdxTabInfo& AStop) {
    SetText(u"\t" + AText);
    InModelUpdate(Model, [&] { Paragraph().SetOwnTabs(TdxTabFormattingInfo({AStop})); });
    const TdxParagraphBoxCollection& boxes = Format();
    int32_t x = 0;
    // Stops one short of the end to leave out the paragraph mark; the tab becomes box 0 and the
    // text starts at box 1.
    for (int32_t i = 0; i + 1 < boxes.GetCount(); ++i) {
      TdxBox* box = boxes.GetItem(i);
      const int32_t width = box->Bounds().Width();
      box->SetBounds({x, 0, x + width, box->Bounds().Height()});
      x += width;
      FRow.Boxes().Add(box);
    }
    FRow.SetBounds({0, 0, 9000, 300});
    Controller.SetParagraphRight(9000);
    Controller.BeginParagraph(Paragraph());
    // As the row filler does when it meets the tab.
    static_cast<TdxTabSpaceBox&>(*FRow.Boxes().GetItem(0)).SetTabInfo(Controller.GetNextTab(0));
    // Marks box 0 as the open tab; without this CalcLastTabWidth would have nothing to widen.
    Controller.SaveLastTabPosition(0);
    return FRow;
  }
  // An empty story and row for the next case.
  void ResetStory() {
    InModelUpdate(Model, [&] { Story().DeleteContent(0, Story().GetDocumentEndLogPosition(), false); });
    // Row appends to FRow, so boxes left from an earlier case would keep index 0 and be taken for
    // the new tab.
    FRow.Boxes().Clear();
  }
  int32_t TextRight() const { return FRow.Boxes().Last()->Bounds().Right; }
  // Uses the font of box 1, the first text after the tab, so Row must have run with some text
  // before.
  int32_t Measure(const std::u16string& AText) {
    return Measurer.MeasureText(AText, FRow.Boxes().GetItem(1)->GetFontInfo(Story())).cx;
  }

  TdxTabsController Controller;
  TdxRow FRow;
};

}  // namespace

TEST_F(TabWidthsTest, ARightTabAtFiveCentimetresEndsTheNumberThere) {
  TdxRow& row = Row(u"12345", TdxTabInfo(2835, TzaDiveDizuTabAlignmentType::Right));
  // The number must end at 2835, so the tab gets 2835 less the text width. Only the tab box
  // changes; the text boxes stay where they were, which is why the width is added to TextRight
  // below.
  const int32_t width = Controller.CalcLastTabWidth(row, Measurer);
  EXPECT_EQ(row.Boxes().GetItem(0)->Bounds().Width(), width);
  EXPECT_EQ(TextRight() + width, 2835);
  EXPECT_FALSE(Controller.HasOpenTab());
  // The first call closed the open tab, so a second one finds nothing to widen.
  EXPECT_EQ(Controller.CalcLastTabWidth(row, Measurer), 0);
}

// A tab whose box the row gave back to the next row, in a paragraph without tab stops:
// once this read past the row's boxes and asked for a stop the paragraph has not.
TEST_F(TabWidthsTest, ATabTheRowNoLongerHoldsWidensNothingWithoutStops) {
  SetText(u"ab");
  Controller.BeginParagraph(Paragraph());
  // FRow is empty, so index 5 lies past its end. The result must be 0, and the stale tab must
  // still be dropped.
  Controller.SaveLastTabPosition(5);
  FRow.SetBounds({0, 0, 9000, 300});
  EXPECT_EQ(Controller.CalcLastTabWidth(FRow, Measurer), 0);
  EXPECT_FALSE(Controller.HasOpenTab());
}

TEST_F(TabWidthsTest, ALeftTabKeepsTheWidthItGotWhenAdded) {
  TdxRow& row = Row(u"12345", TdxTabInfo(2835, TzaDiveDizuTabAlignmentType::Left));
  TdxBox& tab = *row.Boxes().GetItem(0);
  // A left tab's width does not depend on the text after it, so it is set up front, and
  // CalcLastTabWidth only closes the tab.
  tab.SetBounds({0, 0, 2835, tab.Bounds().Height()});
  EXPECT_EQ(Controller.CalcLastTabWidth(row, Measurer), 0);
  EXPECT_EQ(tab.Bounds().Width(), 2835);
  EXPECT_FALSE(Controller.HasOpenTab());
}

TEST_F(TabWidthsTest, ADecimalTabAlignsTheSeparatorOrTheEndOfTheDigits) {
  const struct {
    std::u16string Text;
    std::u16string Head;  // what stands left of the tab position
  } cases[] = {{u"12,5", u"12"}, {u"7x", u"7"}};
  // In "12,5" the comma falls on 2000, so "12" ends there. "7x" has no separator, so the end of
  // its digits takes that place.
  for (const auto& c : cases) {
    ResetStory();
    TdxRow& row = Row(c.Text, TdxTabInfo(2000, TzaDiveDizuTabAlignmentType::Decimal));
    const int32_t width = Controller.CalcLastTabWidth(row, Measurer);
    EXPECT_EQ(row.Boxes().GetItem(1)->Bounds().Left + width + Measure(c.Head), 2000)
        << std::string(c.Text.begin(), c.Text.end());
  }
}

TEST_F(TabWidthsTest, ACenteredTabCentresTheTextOnItsPosition) {
  TdxRow& row = Row(u"1234", TdxTabInfo(3000, TzaDiveDizuTabAlignmentType::Center));
  const int32_t text = Measure(u"1234");
  const int32_t width = Controller.CalcLastTabWidth(row, Measurer);
  // The tab ends half a text width before 3000. For a text 401 wide that is 3000 - 401 + 200.5 =
  // 2799.5, cut to 2799.
  EXPECT_EQ(width, static_cast<int32_t>(3000 - text + text / 2.0));
}

// A table of contents' dots reach up to the page number in every layout unit: the run of
// them, at the advances they are drawn at, ends nearest the tab's right, however coarse the
// unit rounds the font's own dot width.
class TabLeaderFillTest : public TabWidthsTest, public ::testing::WithParamInterface<TdxDocumentLayoutUnit> {};

TEST_P(TabLeaderFillTest, ADottedLeaderEndsNearestTheEndOfItsTab) {
  // Replaces the twips set by the base fixture, and must precede Row, which formats and measures
  // in the current unit.
  Model.SetLayoutUnit(GetParam());
  Measurer.OnLayoutUnitChanged();
  TdxRow& row = Row(u"9", TdxTabInfo(8000, TzaDiveDizuTabAlignmentType::Right, TzaDiveDizuTabLeaderType::Dots));
  const int32_t width = Controller.CalcLastTabWidth(row, Measurer);
  const int32_t count = static_cast<TdxTabSpaceBox&>(*row.Boxes().GetItem(0)).LeaderCount();
  // Has to stop the test here: with a count of 0, miss(count - 1) would turn -1 into an enormous
  // string length.
  ASSERT_GT(count, 0);
  const auto miss = [&](int32_t ACount) { return std::abs(Measure(std::u16string(size_t(ACount), u'.')) - width); };
  // Neither one dot fewer nor one dot more may come closer to the tab width.
  EXPECT_LE(miss(count), miss(count - 1));
  EXPECT_LE(miss(count), miss(count + 1));
}

// Rounding weighs more in coarse units: a dot of 3.3 rounded to 3 would put 110 dots instead of
// 100 into a width of 330.
INSTANTIATE_TEST_SUITE_P(Units, TabLeaderFillTest,
                         ::testing::Values(TdxDocumentLayoutUnit::Document, TdxDocumentLayoutUnit::Twip,
                                           TdxDocumentLayoutUnit::Pixel));
