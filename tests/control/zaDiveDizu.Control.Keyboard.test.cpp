/*
 * Drives the keyboard controller of an inner control with key-downs, characters and key-ups, and
 * checks what reaches the document and what stays pending. A typed character goes through KeyPress
 * into the default handler's pending text, and a flush turns that text into insert commands; a
 * key-down is looked up in the handler's shortcut table. The fixture ties the inner control to the
 * command fixture's control, so commands started by keys change the same story and selection that
 * the tests read. Time comes from a clock moved by hand, so the pauses between keys are exact.
 */
#include "control/zaDiveDizu.Control.Keyboard.h"

#include "TestInnerControl.h"
#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Insert.Text.h"
#include "control/zaDiveDizu.Control.InnerControl.h"
#include "foundation/zaDiveDizu.Types.h"
#include "model/TestStoryText.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "platform/Platform.Timer.h"
#include "tests/commands/EditingCommandTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmo::test {
namespace {

namespace VK = TdxVirtualKeys;
using Id = TzaDiveDizuCommandId;

// A tick count the test moves by hand.
class TManualClock : public IdxTimerBackend {
public:
  uint32_t GetTickCount() override { return Now; }
  // No timer is handed out, so no tick flushes pending text; the tests call
  // ForceFlushPendingTextInput in its place.
  std::unique_ptr<IdxTimer> CreateTimer() override { return nullptr; }
  uint32_t Now = 1000;
};

// Commands of the inner control act on the command fixture's control and view.
class TKeyboardOwner : public TTestInnerControlOwner {
public:
  TKeyboardOwner(TInnerControlHost& AHost, TTestDiveDizuControl& AControl)
      : TTestInnerControlOwner(AHost), FControl(AControl) {}
  IzaDiveDizuControl* GetDiveDizuControl() override { return &FControl; }

private:
  // Held by reference, so the control must outlive this owner. In the fixture it comes from a base
  // class, which is destroyed after the members.
  TTestDiveDizuControl& FControl;
};

// Records the text of every insert; the one numbered FailAt fails before it changes anything,
// or after its text went in when FailAfterInsert is set.
class TRaisingInsertTextCommand : public TdxInsertTextCommand {
public:
  using TdxInsertTextCommand::TdxInsertTextCommand;
  void Execute() override {
    // The count is raised before it is compared, so the first insert is number 1 and a FailAt of 0
    // makes none fail. Equality lets just one insert fail: with FailAt 2 the third runs normally,
    // which a flush repeated after the failure relies on.
    const bool fails = ++Executions == FailAt;
    if (fails && !FailAfterInsert) throw std::runtime_error("insert failed");
    // Recorded after the early throw, so an insert that fails before changing anything leaves no
    // entry, while one that fails afterwards does.
    Texts.push_back(Text());
    TdxInsertTextCommand::Execute();
    if (fails) throw std::runtime_error("insert failed");
  }
  // Static because the command objects are made from the registered class and a test has no
  // instance to set up. The values outlive a test, so each test sets those it relies on.
  static inline int32_t Executions = 0;
  static inline int32_t FailAt = 0;
  static inline bool FailAfterInsert = false;
  static inline std::vector<std::u16string> Texts;
};

const TShiftState NoShift{};
const TShiftState Ctrl{TShiftStateItem::Ctrl};

// Puts an inner control on the command fixture's document model and takes its keyboard controller.
// Inner is declared after Host and Owner, so it is destroyed before the owner whose address it was
// given.
class KeyboardController : public ::testing::Test, public TEditingCommandTestBase {
protected:
  KeyboardController() {
    // Set before the inner control is made, so tick counts read while it is built come from the
    // manual clock too.
    SetTimerBackend(Clock);
    Inner = std::make_unique<TdxInnerDiveDizuControl>(&Owner, Control.GetDocumentModel());
    Owner.Inner = Inner.get();
    Host.Inner = Inner.get();
    Inner->BeginInitialize();
    Keyboard = Inner->GetKeyboardController();
    FormatAndShow();
  }
  ~KeyboardController() override { SetTimerBackend(nullptr); }

  TzaDiveDizuKeyboardDefaultHandler& Handler() {
    // The cast is unchecked: it holds only while the controller's default handler really is of
    // this type.
    return static_cast<TzaDiveDizuKeyboardDefaultHandler&>(*Keyboard->GetDefaultHandler());
  }
  // A key-down, its characters and its key-up, as the window hands them on.
  void Press(uint16_t AKey, TShiftState AShift, std::u16string AChars = {}) {
    Keyboard->KeyDown(AKey, AShift);
    for (const char16_t ch : AChars) Keyboard->KeyPress(ch);
    Keyboard->KeyUp(AKey, AShift);
  }
  // Sends characters with no key-down before them, so no shortcut handling comes first.
  void Type(const std::u16string& AText) {
    for (const char16_t ch : AText) Keyboard->KeyPress(ch);
  }
  // Without the final paragraph mark.
  std::u16string Text() {
    std::u16string result = StoryText(Story());
    // The check is needed because pop_back on an empty string is undefined behaviour.
    if (!result.empty()) result.pop_back();
    return result;
  }

  std::shared_ptr<TManualClock> Clock = std::make_shared<TManualClock>();
  TInnerControlHost Host;
  TKeyboardOwner Owner{Host, Control};
  std::unique_ptr<TdxInnerDiveDizuControl> Inner;
  TzaDiveDizuKeyboardController* Keyboard = nullptr;
};

}  // namespace

TEST_F(KeyboardController, TheControlTableHoldsNinetyEightDistinctShortcutsAndTheCoreTableEightyEight) {
  // The map's keys are unique by construction; every registration added one.
  EXPECT_EQ(Handler().GetKeyHandlerIdTable().size(), 98u);
  // A controller made directly by Create has ten shortcuts fewer than the control's own. Ctrl+S
  // has no entry in it, and the lookup answers None for that.
  auto core = TzaDiveDizuKeyboardController::Create(Inner.get());
  EXPECT_EQ(core->GetDefaultHandler()->GetKeyHandlerIdTable().size(), 88u);
  EXPECT_EQ(core->GetDefaultHandler()->GetKeyHandlerId(TdxKeyboardHelper::CharToShortCut(u'S', Ctrl)), Id::None);
}

TEST_F(KeyboardController, TheTableMapsItsShortcutsToTheirCommands) {
  struct TCase {
    TShortCut ShortCut;
    Id Command;
  };
  const TShiftState shift{TShiftStateItem::Shift};
  const TShiftState ctrlShift{TShiftStateItem::Ctrl, TShiftStateItem::Shift};
  const TShiftState ctrlAlt{TShiftStateItem::Ctrl, TShiftStateItem::Alt};
  const TShiftState alt{TShiftStateItem::Alt};
  // The rows mix shortcuts built from key codes with ones built from characters. The last row
  // gives a bare number, so the encoding itself is fixed too, not just the agreement between
  // helper and table.
  const std::vector<TCase> cases{
      {TdxKeyboardHelper::KeysToShortCut(VK::Left, NoShift), Id::PreviousCharacter},
      {TdxKeyboardHelper::KeysToShortCut(VK::Next, ctrlShift), Id::ExtendNextPage},
      {TdxKeyboardHelper::KeysToShortCut(VK::Return, Ctrl), Id::InsertPageBreak},
      {TdxKeyboardHelper::KeysToShortCut(VK::Back, shift), Id::BackSpaceKey},
      {TdxKeyboardHelper::KeysToShortCut(VK::Back, TShiftState{TShiftStateItem::Alt, TShiftStateItem::Shift}),
       Id::Redo},
      {TdxKeyboardHelper::KeysToShortCut(VK::OemPeriod, ctrlAlt), Id::InsertEllipsis},
      {TdxKeyboardHelper::KeysToShortCut(VK::Subtract, ctrlAlt), Id::InsertEmDash},
      {TdxKeyboardHelper::CharToShortCut(u'8', ctrlShift), Id::ToggleShowWhitespace},
      {TdxKeyboardHelper::CharToShortCut(u'=', ctrlShift), Id::ToggleFontSuperscript},
      {TdxKeyboardHelper::CharToShortCut(u'i', alt), Id::IncrementNumerationFromParagraph},
      {TdxKeyboardHelper::CharToShortCut(u'D', Ctrl), Id::ShowFontForm},
      {TdxKeyboardHelper::KeysToShortCut(VK::F3, shift), Id::FindBackward},
      {0x4041, Id::SelectAll},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(Handler().GetKeyHandlerId(c.ShortCut), c.Command) << std::hex << c.ShortCut;
}

TEST_F(KeyboardController, CtrlACtrlNumpadFiveAndCtrlClearSelectAll) {
  SetText(u"abc def");
  for (const uint16_t key : {uint16_t{u'A'}, VK::Numpad5, VK::Clear}) {
    // The caret goes back to 2 for each key, so a selection left by the key before cannot pass for
    // this one's. The end is 8: seven characters and the mark.
    Caret(2);
    Press(key, Ctrl);
    EXPECT_EQ(Selection().GetNormalizedStart(), 0) << key;
    // The final paragraph mark too.
    EXPECT_EQ(Selection().GetNormalizedEnd(), 8) << key;
  }
}

TEST_F(KeyboardController, TypingAfterAPauseInsertsTheFirstCharacterAtOnceAndTheNextOnTheTimer) {
  // The 500 ticks are the pause that lets "a" in at once. The clock then stands still, so "b"
  // follows with no time between and has to wait.
  Clock->Now += 500;
  Type(u"ab");
  EXPECT_EQ(Text(), u"a");
  EXPECT_EQ(Handler().GetPendingText(), u"b");
  Clock->Now += 100;
  Keyboard->ForceFlushPendingTextInput();
  EXPECT_EQ(Text(), u"ab");
}

TEST_F(KeyboardController, CtrlBInsertsThePendingTextBeforeItTogglesBold) {
  // The clock has not moved since the fixture was built, so here even the first character stays
  // pending and the key-down has two characters to flush.
  Type(u"xy");
  ASSERT_EQ(Handler().GetPendingText(), u"xy");
  Press(u'B', Ctrl);
  EXPECT_EQ(Text(), u"xy");
  EXPECT_TRUE(Handler().GetPendingText().empty());
}

// Each part is one insert command and so its own undo step (the model may still join
// text appended to one run).
TEST_F(KeyboardController, PendingTextIsInsertedAsOneCommandPerWord) {
  struct TCase {
    std::u16string Typed;
    std::vector<std::u16string> Parts;
  };
  // A separator such as a space, comma or parenthesis ends the part it follows and stays in it. In
  // "word, word" the comma closes "word,", the space then forms a part alone, and "word" is left
  // over. Signs such as + and $ do not split.
  const std::vector<TCase> cases{{u"word, word", {u"word,", u" ", u"word"}},
                                 {u", ", {u",", u" "}},
                                 {u" ", {u" "}},
                                 {u"a+b$c<d", {u"a+b$c<d"}},
                                 {u"(x)", {u"(", u"x)"}}};
  // Zero switches the failure off, whatever count or setting an earlier test left in the statics.
  TRaisingInsertTextCommand::FailAt = 0;
  Inner->RegisterCommand(TdxControlCommandClass::Of<TRaisingInsertTextCommand>());
  for (const TCase& c : cases) {
    Clear();
    TRaisingInsertTextCommand::Texts.clear();
    Type(c.Typed);
    Keyboard->ForceFlushPendingTextInput();
    EXPECT_EQ(Text(), c.Typed);
    EXPECT_EQ(TRaisingInsertTextCommand::Texts, c.Parts);
  }
}

TEST_F(KeyboardController, WithOvertypeOnTheFlushOvertypes) {
  SetText(u"abcd");
  Caret(0);
  Control.SetOvertype(true);
  // The two characters replace "ab" at the caret instead of pushing it along, so the length stays
  // four.
  Type(u"xy");
  Keyboard->ForceFlushPendingTextInput();
  EXPECT_EQ(Text(), u"xycd");
}

TEST_F(KeyboardController, AHandledKeyDownSuppressesItsCharactersUntilKeyUp) {
  SetText(u"abc");
  Caret(3);
  // Left is a shortcut, so its key-down is handled and the first "z" is dropped. The key-up ends
  // the suppression and the second "z" becomes pending.
  Keyboard->KeyDown(VK::Left, NoShift);
  Keyboard->KeyPress(u'z');
  EXPECT_TRUE(Handler().GetPendingText().empty());
  Keyboard->KeyUp(VK::Left, NoShift);
  Keyboard->KeyPress(u'z');
  EXPECT_EQ(Handler().GetPendingText(), u"z");
}

TEST_F(KeyboardController, AShortCutSubscriberThatHandlesEatsTheKeyAndOneThatRefusesPassesItOn) {
  SetText(u"abc");
  Caret(1);
  std::vector<Id> asked;
  bool handle = true;
  // The two answers differ in what happens to the character. Handled stops the command and
  // swallows the "a" that follows; refusing also stops the command but leaves the key unhandled,
  // so the "a" is typed. The subscriber reads the flag by reference, so changing it between the
  // presses is enough.
  Inner->OnShortCut.Add([&](void*, TzaDiveDizuShortCutEventArgs& AArgs) {
    asked.push_back(AArgs.Command());
    if (handle)
      AArgs.SetHandled(true);
    else
      AArgs.SetAllow(false);
  });
  Press(u'A', Ctrl, u"a");
  EXPECT_EQ(Selection().GetLength(), 0);
  EXPECT_TRUE(Handler().GetPendingText().empty());
  handle = false;
  Press(u'A', Ctrl, u"a");
  EXPECT_EQ(Selection().GetLength(), 0);
  EXPECT_EQ(Handler().GetPendingText(), u"a");
  EXPECT_EQ(asked, (std::vector<Id>{Id::SelectAll, Id::SelectAll}));
}

TEST_F(KeyboardController, CanKeyDownModifyEditFollowsTheModifyingRanges) {
  struct TCase {
    uint16_t Key;
    TShiftState Shift;
    bool Modifies;
  };
  for (const TCase& c : {TCase{u'B', Ctrl, true}, TCase{VK::Return, NoShift, true}, TCase{VK::Left, NoShift, false},
                         TCase{u'C', Ctrl, false}, TCase{u'V', Ctrl, true}, TCase{u'Z', Ctrl, false},
                         TCase{VK::Tab, Ctrl, true}, TCase{u'Q', Ctrl, false}})
    EXPECT_EQ(Keyboard->CanKeyDownModifyEdit(c.Key, c.Shift), c.Modifies) << c.Key;
  // The expected answers by number, so renumbering the command ids would break this test. The list
  // below also tries neighbours of these ids: 324 modifies while 323 and 325 do not, and 58 and 59
  // lie between two that do.
  const std::set<uint16_t> modifying{1, 37, 57, 60, 70, 119, 324, 332, 334};
  for (const uint16_t id : {0, 1, 36, 37, 57, 58, 59, 60, 70, 71, 119, 323, 324, 325, 332, 334, 335})
    EXPECT_EQ(TzaDiveDizuKeyboardCustomHandler::IsModifyingCommand(static_cast<Id>(id)), modifying.count(id) == 1) << id;
}

TEST_F(KeyboardController, AControlCharacterNoShortcutTakesIsIgnored) {
  Type(u"\x01\x02");
  EXPECT_TRUE(Handler().GetPendingText().empty());
  EXPECT_EQ(Text(), u"");
}

TEST_F(KeyboardController, AHighSurrogateWaitsForItsLowHalf) {
  // Emptied so that the single Undo at the end can only take back what this test inserts.
  Model().History()->Clear();
  Type(u"\xD83D");
  // A flush with just the high half inserts nothing and must keep it, or the pair could not be
  // completed by the next character.
  Keyboard->ForceFlushPendingTextInput();
  EXPECT_EQ(Text(), u"");
  Type(u"\xDE00");
  Keyboard->ForceFlushPendingTextInput();
  EXPECT_EQ(Text(), u"\xD83D\xDE00");
  Model().History()->Undo();
  EXPECT_EQ(Text(), u"");
}

// Each typed character ends up in the document exactly once and in order, whether the
// failing insert raised before or after its text went in.
TEST_F(KeyboardController, AnInsertThatRaisesLeavesTheTextNotInsertedPending) {
  struct TCase {
    bool FailAfterInsert;
    std::u16string Inserted;
    std::u16string Pending;
  };
  Inner->RegisterCommand(TdxControlCommandClass::Of<TRaisingInsertTextCommand>());
  // The flush makes the parts "one ", "two " and "three", and the second insert fails. Failing
  // before the change leaves "one " in the text and "two three" pending; failing after it leaves
  // "one two " in the text and only "three" pending, since "two " would otherwise go in twice.
  for (const TCase& c : {TCase{false, u"one ", u"two three"}, TCase{true, u"one two ", u"three"}}) {
    Clear();
    Caret(0);
    // The count has to start again for each case, because the inserts of the first case have
    // already passed number 2.
    TRaisingInsertTextCommand::Executions = 0;
    TRaisingInsertTextCommand::FailAt = 2;
    TRaisingInsertTextCommand::FailAfterInsert = c.FailAfterInsert;
    Type(u"one two three");
    EXPECT_THROW(Keyboard->ForceFlushPendingTextInput(), std::runtime_error);
    EXPECT_EQ(Text(), c.Inserted) << c.FailAfterInsert;
    EXPECT_EQ(Handler().GetPendingText(), c.Pending) << c.FailAfterInsert;
    Keyboard->ForceFlushPendingTextInput();
    EXPECT_EQ(Text(), u"one two three") << c.FailAfterInsert;
  }
}

TEST_F(KeyboardController, SavingOrClosingInsertsThePendingTextFirst) {
  Type(u"ab");
  // Cleared while "ab" is still pending, so the flag can only be set again by the insert that the
  // close check makes.
  Inner->SetModified(false);
  Inner->CanCloseExistingDocument();
  EXPECT_EQ(Text(), u"ab");
  EXPECT_TRUE(Inner->GetModified());
}

}  // namespace velmo::test
