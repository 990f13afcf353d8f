#include "commands/zaDiveDizu.Commands.Insert.h"

#include "EditingCommandTestSupport.h"
#include "commands/zaDiveDizu.Commands.IDs.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"

#include <gtest/gtest.h>

#include <string>

namespace velmo::test {
namespace {

class TInsertObjectCommandTest : public ::testing::Test, public TEditingCommandTestBase {
protected:
  TInsertObjectCommandTest() { RegisterInsertObjectCommands(Control); }

  void Run(TzaDiveDizuCommandId AId) {
    View->CaretPosition().Invalidate();
    std::unique_ptr<TdxCommand> command = Control.CreateCommand(AId);
    command->SetCommandSourceType(TdxCommandSourceType::Keyboard);
    command->Execute();
  }
  bool Enabled(TzaDiveDizuCommandId AId) {
    View->CaretPosition().Invalidate();
    return Control.CreateCommand(AId)->CanExecute();
  }
};

TEST_F(TInsertObjectCommandTest, EachCommandInsertsItsCharacterUnderItsIdentifier) {
  using I = TzaDiveDizuCommandId;
  struct TCase {
    I Id;
    int Number;
    char16_t Character;
  };
  for (const TCase& c : {TCase{I::InsertLineBreak, 38, u'\x000B'}, TCase{I::InsertNonBreakingSpace, 41, u'\x00A0'},
                         TCase{I::InsertEnDash, 42, u'\x2013'}, TCase{I::InsertEmDash, 43, u'\x2014'},
                         TCase{I::InsertCopyrightSymbol, 44, u'\x00A9'},
                         TCase{I::InsertRegisteredTrademarkSymbol, 45, u'\x00AE'},
                         TCase{I::InsertTrademarkSymbol, 46, u'\x2122'}, TCase{I::InsertEllipsis, 47, u'\x2026'}}) {
    SetParagraphs({u"ab"});
    Caret(1);
    Run(c.Id);
    EXPECT_EQ(static_cast<int>(c.Id), c.Number);
    EXPECT_EQ(Text(), std::u16string(u"a") + c.Character + u"b\r") << c.Number;
    EXPECT_EQ(Selection().GetStart(), 2);
    Clear();
  }
}

TEST_F(TInsertObjectCommandTest, APageBreakSplitsANonEmptyParagraphAndBeginsTheSecond) {
  for (const TzaDiveDizuCommandId id : {TzaDiveDizuCommandId::InsertPageBreak, TzaDiveDizuCommandId::InsertColumnBreak}) {
    const char16_t mark = id == TzaDiveDizuCommandId::InsertPageBreak ? u'\x000C' : u'\x000E';
    SetParagraphs({u"abcd"});
    Caret(2);
    Run(id);
    EXPECT_EQ(Text(), std::u16string(u"ab\r") + mark + u"cd\r");
    Clear();
    // In an empty paragraph the break goes in without a split.
    SetParagraphs({u"ab", u""});
    Caret(ParagraphStart(1));
    Run(id);
    EXPECT_EQ(Text(), std::u16string(u"ab\r") + mark + u"\r");
    Clear();
  }
}

TEST_F(TInsertObjectCommandTest, BreaksAreDisabledInTableCells) {
  SetParagraphs({u"ab", u"z"});
  InModelUpdate(Model(), [&] { Story().InsertTable(ParagraphStart(1), 1, 2); });
  FormatAndShow();
  Caret(ParagraphStart(1));
  EXPECT_FALSE(Enabled(TzaDiveDizuCommandId::InsertPageBreak));
  EXPECT_FALSE(Enabled(TzaDiveDizuCommandId::InsertColumnBreak));
  EXPECT_TRUE(Enabled(TzaDiveDizuCommandId::InsertLineBreak));
  EXPECT_FALSE(Enabled(TzaDiveDizuCommandId::InsertSectionBreakNextPage));
  Caret(1);
  EXPECT_TRUE(Enabled(TzaDiveDizuCommandId::InsertPageBreak));
  EXPECT_TRUE(Enabled(TzaDiveDizuCommandId::InsertSectionBreakNextPage));
}

TEST_F(TInsertObjectCommandTest, ASectionBreakStartsASectionOfItsKind) {
  using I = TzaDiveDizuCommandId;
  using S = TzaDiveDizuSectionStartType;
  struct TCase {
    I Id;
    S Start;
  };
  for (const TCase& c : {TCase{I::InsertSectionBreakNextPage, S::NextPage}, TCase{I::InsertSectionBreakOddPage, S::OddPage},
                         TCase{I::InsertSectionBreakEvenPage, S::EvenPage},
                         TCase{I::InsertSectionBreakContinuous, S::Continuous}}) {
    SetParagraphs({u"abcd"});
    Caret(2);
    Run(c.Id);
    ASSERT_EQ(Model().GetSections()->GetCount(), 2);
    EXPECT_EQ(Model().GetSections()->GetItem(1)->GeneralSettings().GetStartType(), c.Start);
    Undo();
    EXPECT_EQ(Model().GetSections()->GetCount(), 1);
    EXPECT_EQ(Text(), u"abcd\r");
    Clear();
  }
}

TEST_F(TInsertObjectCommandTest, ABreakOverASelectionIsOneUndoStep) {
  SetParagraphs({u"abcd"});
  Select(1, 3);
  Run(TzaDiveDizuCommandId::InsertPageBreak);
  EXPECT_EQ(Text(), u"a\r\x000C" u"d\r");
  Undo();
  EXPECT_EQ(Text(), u"abcd\r");
}

}  // namespace
}  // namespace velmo::test
