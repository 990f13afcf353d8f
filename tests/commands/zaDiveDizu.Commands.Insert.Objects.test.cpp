/*
 * Runs the commands that insert special characters, breaks, tabs and symbols against a test
 * control, and checks the resulting text, selection and undo behaviour. A test sets up paragraphs,
 * places the caret or a selection, runs a command by identifier or directly, and reads the model
 * back. Paragraph marks appear in the text as "\r", so a split paragraph is visible in the
 * expected string. Enabled states are checked by changing one condition at a time, such as the
 * caret's place, a document capability or the read-only flag.
 */
#include "commands/zaDiveDizu.Commands.Insert.h"

#include "EditingCommandTestSupport.h"
#include "view/TestDiveDizuViewFixture.h"
#include "commands/zaDiveDizu.Commands.IDs.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.TabFormatting.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"

#include <gtest/gtest.h>

#include <string>

namespace velmo::test {
namespace {

class TInsertObjectCommandTest : public ::testing::Test, public TEditingCommandTestBase {
protected:
  // The commands are looked up by identifier, so their classes have to be registered before a test
  // calls Run or Enabled.
  TInsertObjectCommandTest() { velmo::test::RegisterEveryClass(Control, InsertObjectCommandClasses()); }

  void Run(TzaDiveDizuCommandId AId) {
    // The tests move the selection directly, so the caret position is invalidated before the
    // command is created and nothing worked out for an earlier place is reused.
    View->CaretPosition().Invalidate();
    std::unique_ptr<TdxCommand> command = Control.CreateCommand(AId);
    command->SetCommandSourceType(TdxCommandSourceType::Keyboard);
    command->Execute();
  }
  bool Enabled(TzaDiveDizuCommandId AId) {
    View->CaretPosition().Invalidate();
    // The command is a temporary that ends with this statement. It is only asked whether it can
    // run, so the document stays as it was.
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
    // With "ab" and the caret at 1, the character lands between the letters and the caret moves to
    // 2, just after it.
    EXPECT_EQ(Text(), std::u16string(u"a") + c.Character + u"b\r") << c.Number;
    EXPECT_EQ(Selection().GetStart(), 2);
    // Empties the document so that the next case starts without text from this one.
    Clear();
  }
}

TEST_F(TInsertObjectCommandTest, APageBreakSplitsANonEmptyParagraphAndBeginsTheSecond) {
  for (const TzaDiveDizuCommandId id : {TzaDiveDizuCommandId::InsertPageBreak, TzaDiveDizuCommandId::InsertColumnBreak}) {
    const char16_t mark = id == TzaDiveDizuCommandId::InsertPageBreak ? u'\x000C' : u'\x000E';
    SetParagraphs({u"abcd"});
    Caret(2);
    Run(id);
    // The caret at 2 splits "abcd" into "ab" and "cd", and the break character becomes the first
    // character of the second paragraph.
    EXPECT_EQ(Text(), std::u16string(u"ab\r") + mark + u"cd\r");
    Clear();
    // In an empty paragraph the break goes in without a split.
    SetParagraphs({u"ab", u""});
    // The second paragraph is empty and starts at 3, after "ab\r". The result gains the break
    // character but no further paragraph mark.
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
  // Back in the plain paragraph the same commands are enabled again, which shows that the table
  // cell was what disabled them.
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
    // Stops the test here if no section was added, because the next line reads the section at
    // index 1.
    ASSERT_EQ(Model().GetSections()->GetCount(), 2);
    EXPECT_EQ(Model().GetSections()->GetItem(1)->GeneralSettings().GetStartType(), c.Start);
    // A single undo has to take back both the new section and the change to the text.
    Undo();
    EXPECT_EQ(Model().GetSections()->GetCount(), 1);
    EXPECT_EQ(Text(), u"abcd\r");
    Clear();
  }
}

TEST_F(TInsertObjectCommandTest, BreaksAreDisabledOutsideTheMainText) {
  SetParagraphs({u"ab"});
  TdxPieceTable& box = AddSquareTextBox(Model(), Story(), 0, u"boxed");
  FormatAndShow();
  InModelUpdate(Model(), [&] {
    // Makes the text box the active piece table, so the commands see a caret inside "boxed"
    // instead of the main text.
    Model().SetActivePieceTable(&box);
    Selection().SetInterval(2, 2);
  });
  using I = TzaDiveDizuCommandId;
  for (const I id : {I::InsertPageBreak, I::InsertColumnBreak, I::InsertSectionBreakNextPage,
                     I::InsertSectionBreakContinuous})
    EXPECT_FALSE(Enabled(id)) << static_cast<int>(id);
  EXPECT_TRUE(Enabled(I::InsertLineBreak));
  // Makes the main story active again before the test ends.
  InModelUpdate(Model(), [&] { Model().SetActivePieceTable(&Story()); });
}

TEST_F(TInsertObjectCommandTest, ABreakOverASelectionIsOneUndoStep) {
  SetParagraphs({u"abcd"});
  Select(1, 3);
  Run(TzaDiveDizuCommandId::InsertPageBreak);
  // Replacing "bc" leaves "a" and "d", split by the break. The literal is in two pieces because a
  // hex escape takes in every hex digit that follows, and "d" is one.
  EXPECT_EQ(Text(), u"a\r\x000C" u"d\r");
  Undo();
  EXPECT_EQ(Text(), u"abcd\r");
}

TEST_F(TInsertObjectCommandTest, TabInsertsTheBehaviourOptionsMarker) {
  EXPECT_EQ(static_cast<int>(TzaDiveDizuCommandId::InsertTab), 112);
  SetParagraphs({u"ab"});
  Caret(1);
  Run(TzaDiveDizuCommandId::InsertTab);
  EXPECT_EQ(Text(), u"a\tb\r");
  Control.GetOptions()->GetBehavior()->SetTabMarker(u"    ");
  // The caret stands at 2 after the first tab. The four spaces of the new marker go in there and
  // move it to 6, so the changed option applies without any new setup.
  Run(TzaDiveDizuCommandId::InsertTab);
  EXPECT_EQ(Text(), u"a\t    b\r");
  EXPECT_EQ(Selection().GetStart(), 6);
  Model().GetDocumentCapabilities()->SetTabSymbol(TdxDocumentCapability::Disabled);
  EXPECT_FALSE(Enabled(TzaDiveDizuCommandId::InsertTab));
}

TEST_F(TInsertObjectCommandTest, TheBreaksButtonFollowsTheSectionsCapabilityAndChangesNothing) {
  EXPECT_EQ(static_cast<int>(TzaDiveDizuCommandId::InsertBreak), 227);
  SetParagraphs({u"ab"});
  EXPECT_TRUE(Enabled(TzaDiveDizuCommandId::InsertBreak));
  Run(TzaDiveDizuCommandId::InsertBreak);
  EXPECT_EQ(Text(), u"ab\r");
  Model().GetDocumentCapabilities()->SetSections(TdxDocumentCapability::Disabled);
  EXPECT_FALSE(Enabled(TzaDiveDizuCommandId::InsertBreak));
  Control.SetReadOnly(true);
  // Sections are allowed again while the control stays read-only, so the last check can fail to
  // enable the button only because of the read-only flag.
  Model().GetDocumentCapabilities()->SetSections(TdxDocumentCapability::Enabled);
  EXPECT_FALSE(Enabled(TzaDiveDizuCommandId::InsertBreak));
}

TEST_F(TInsertObjectCommandTest, ATabStopGoesToEveryParagraphTheSelectionTouchesAsOneUndoStep) {
  SetParagraphs({u"a", u"b", u"c"});
  const TdxTabInfo left(720);
  const TdxTabInfo right(720, TzaDiveDizuTabAlignmentType::Right);
  // The selection ends exactly where the third paragraph starts and covers none of its characters,
  // so only paragraphs 0 and 1 get the stop.
  Select(0, ParagraphStart(2));
  Perform<TdxInsertTabToParagraphCommand>(left);
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(ParagraphAt(i).GetOwnTabs()->Contains(left), i < 2) << i;
  // A stop at the same position gives way.
  Caret(0);
  Perform<TdxInsertTabToParagraphCommand>(right);
  // Both stops are at 720, so the right-aligned one replaces the left-aligned one and the count
  // stays at 1.
  EXPECT_EQ(ParagraphAt(0).GetOwnTabs()->GetCount(), 1);
  EXPECT_TRUE(ParagraphAt(0).GetOwnTabs()->Contains(right));
  // The first undo takes back the replacement in paragraph 0, and the second removes the left stop
  // from both paragraphs.
  Undo();
  Undo();
  EXPECT_EQ(ParagraphAt(0).GetOwnTabs()->GetCount(), 0);
  EXPECT_EQ(ParagraphAt(1).GetOwnTabs()->GetCount(), 0);
  Model().GetDocumentCapabilities()->SetParagraphTabs(TdxDocumentCapability::Disabled);
  TdxInsertTabToParagraphCommand command(&Control, left);
  EXPECT_FALSE(command.CanExecute());
}

// Adds symbol insertion to the fixture. The symbol travels in a UI state object, so these tests
// build the command and its state themselves instead of calling Run.
class TInsertSymbolCommandTest : public TInsertObjectCommandTest {
protected:
  void InsertSymbol(char16_t ACharacter, const TdxString& AFontName) {
    View->CaretPosition().Invalidate();
    TdxInsertSymbolCommand command(&Control);
    TdxCommandUIStateReference state = command.CreateDefaultCommandUIState();
    // The cast is to a reference, so a default state of another type throws std::bad_cast rather
    // than giving a null pointer.
    dynamic_cast<TdxInsertSymbolCommandUIState&>(*state).SetValue(TdxSymbolProperties(ACharacter, AFontName));
    // ForceExecute is called directly here, so the helper asks CanExecute first and does nothing
    // when the command is disabled.
    if (command.CanExecute()) command.ForceExecute(state.Get());
  }
  TdxString FontAt(int32_t ALogPosition) { return CharacterAt(ALogPosition).GetFontName(); }
};

TEST_F(TInsertSymbolCommandTest, ASymbolWithAFontStandsInThatFontAndTheCaretStaysAfterIt) {
  SetParagraphs({u"ab"});
  const TdxString textFont = FontAt(0);
  Caret(1);
  InsertSymbol(u'\x2663', u"DejaVu Sans");
  EXPECT_EQ(Text(), u"a\x2663" u"b\r");
  EXPECT_EQ(FontAt(1), u"DejaVu Sans");
  // The characters on both sides keep their font, so the symbol's font applies to position 1
  // alone.
  EXPECT_EQ(FontAt(0), textFont);
  EXPECT_EQ(FontAt(2), textFont);
  EXPECT_EQ(Selection().GetStart(), 2);
  EXPECT_EQ(Selection().GetEnd(), 2);
  Undo();
  EXPECT_EQ(Text(), u"ab\r");
}

TEST_F(TInsertSymbolCommandTest, ASymbolWithoutAFontTakesTheTypingFormattingAndReplacesASelection) {
  SetParagraphs({u"abcd"});
  const TdxString textFont = FontAt(0);
  Select(1, 3);
  InsertSymbol(u'\x00A7', u"");
  // The symbol replaces "bc" and has the font of the surrounding text. The undo below restores the
  // selected text in one step.
  EXPECT_EQ(Text(), u"a\x00A7" u"d\r");
  EXPECT_EQ(FontAt(1), textFont);
  Undo();
  EXPECT_EQ(Text(), u"abcd\r");
}

TEST_F(TInsertSymbolCommandTest, TheCoreCommandRunsOnlyWithASymbolState) {
  SetParagraphs({u"ab"});
  Caret(1);
  TdxInsertSymbolCoreCommand core(&Control);
  // A default state carries no symbol. Updating it must leave it disabled, and even a forced run
  // must not touch the text.
  TdxCommandUIStateReference plain(new TdxDefaultCommandUIState());
  core.UpdateUIState(plain.Get());
  EXPECT_FALSE(plain->GetEnabled());
  core.ForceExecute(plain.Get());
  EXPECT_EQ(Text(), u"ab\r");
}

}  // namespace
}  // namespace velmo::test
