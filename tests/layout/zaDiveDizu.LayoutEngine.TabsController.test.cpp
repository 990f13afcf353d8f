#include "layout/zaDiveDizu.LayoutEngine.TabsController.h"

#include "model/TestFullDocumentModel.h"

#include <gtest/gtest.h>

using namespace velmo::test;
using TLeader = TzaDiveDizuTabLeaderType;

namespace {

class TabsControllerTest : public ::testing::Test {
protected:
  TdxSimpleParagraph& Paragraph() { return *Model.GetPieceTable()->GetParagraphs()->First(); }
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
  const std::pair<int32_t, int32_t> cases[] = {{0, 720}, {1, 720}, {719, 720}, {720, 1440}, {1441, 2160}};
  for (const auto& [pos, expected] : cases) {
    const TdxTabInfo tab = Controller.GetNextTab(pos);
    EXPECT_EQ(tab.Position(), expected) << pos;
    EXPECT_TRUE(tab.IsDefault());
  }
  Begin(0);
  EXPECT_EQ(Controller.GetNextTab(333).Position(), 333);
}

TEST_F(TabsControllerTest, TheParagraphsStopsComeFirstAndAHangingIndentAddsOneAtTheLeftIndent) {
  InModelUpdate(Model, [&] {
    Paragraph().SetOwnTabs(TdxTabFormattingInfo({TdxTabInfo(2000, TzaDiveDizuTabAlignmentType::Right)}));
    Paragraph().SetLeftIndent(500);
    Paragraph().SetFirstLineIndentType(TzaDiveDizuParagraphFirstLineIndent::Hanging);
    Paragraph().SetFirstLineIndent(500);
  });
  Begin(720);
  EXPECT_EQ(Controller.GetNextTab(0).Position(), 500);
  EXPECT_EQ(Controller.GetNextTab(500).Position(), 2000);
  EXPECT_EQ(Controller.GetNextTab(500).Alignment(), TzaDiveDizuTabAlignmentType::Right);
  EXPECT_EQ(Controller.GetNextTab(2000).Position(), 2160);
  EXPECT_FALSE(Controller.SingleDecimalTabInTable());
}

TEST_F(TabsControllerTest, OpenTabsArePoppedOnlyWhenTheirBoxWasRemoved) {
  Begin(720);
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
  for (const auto& [leader, character] : characters)
    EXPECT_EQ(TdxTabsController::GetTabLeaderCharacter(leader), character) << int(leader);
  EXPECT_EQ(TdxTabsController::CalculateLeaderCount(TLeader::Dots, 100, 7), 14);
  EXPECT_EQ(TdxTabsController::CalculateLeaderCount(TLeader::None, 100, 7), -1);
  EXPECT_EQ(TdxTabsController::CalculateLeaderCount(TLeader::Hyphens, 5, 0), 5);
}
