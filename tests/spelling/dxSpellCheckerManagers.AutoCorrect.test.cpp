// The auto-correct manager of ordinary edit boxes: the focused box's word is corrected
// when the key that ends it is pressed.
#include "spelling/dxSpellCheckerManagers.h"

#include "platform/Platform.KeyboardState.h"
#include "platform/Platform.Unicode.h"
#include "spelling/dxSpellCheckerAutoCorrectOptions.h"
#include "spelling/dxSpellCheckerTextAdapter.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace velmo::test {
namespace {

class TBox : public IdxUnknown {
public:
  std::u16string Text;
  bool OneLine = true;
};

// Connects a TBox to the string-based auto-correct adapter, so corrections and typed keys end up
// in the box's own Text. GetEdit returns the box, which lets the manager tell which control it is
// attached to.
class TBoxAdapter : public TdxSpellCheckerStringAutoCorrectAdapter {
public:
  explicit TBoxAdapter(TBox& ABox) : TdxSpellCheckerStringAutoCorrectAdapter(ABox.Text, ABox.OneLine), FBox(ABox) {}
  IdxUnknown* GetEdit() override { return &FBox; }
  void AutoCorrect(const TdxSpellCheckerAutoCorrectWordInfo& AInfo) override {
    // The exception leaves before the base class runs, so a refused correction does not change the
    // text.
    if (Fails) throw std::runtime_error("the box refused");
    TdxSpellCheckerStringAutoCorrectAdapter::AutoCorrect(AInfo);
  }
  bool Fails = false;

private:
  TBox& FBox;
};

// Keeps the Caps Lock state in memory, so the tests neither depend on the real keyboard nor switch
// its lock. No modifier keys are ever reported.
class TCapsLockKeyboard : public IdxKeyboardStateBackend {
public:
  TShiftState GetModifiers() override { return {}; }
  TdxLockKeyState GetCapsLockState() override { return State; }
  void ToggleCapsLock() override { State.Toggled = !State.Toggled; }
  TdxLockKeyState State;
};

// Owns a checker and one focused box, and installs three things outside itself: the adapter
// registration, the focus provider and the keyboard backend. The destructor takes these back while
// the members still exist, which matters because the provider captures this.
class EditBoxAutoCorrect : public testing::Test {
protected:
  EditBoxAutoCorrect() {
    TdxSpellCheckerAdapters::Register<TBox>(
        [](IdxUnknown* AObject) { return std::make_shared<TBoxAdapter>(dynamic_cast<TBox&>(*AObject)); });
    // Focused is read at each call, so a test can move the focus by assigning it.
    SetSpellCheckerFocusedControlProvider([this] { return Focused; });
    SetKeyboardStateBackend(Keyboard);
    Options().SetActive(true);
    // With suggestions off, corrections come from the entries and rules set up here and not from a
    // dictionary.
    Options().SetAutomaticallyUseSuggestions(false);
    Options().Replacements().Add(u"teh", u"the");
    Options().InitialCapsExceptions().Add(u"IDe");
    Options().FirstLetterExceptions().Add(u"atd.");
  }
  ~EditBoxAutoCorrect() override {
    SetKeyboardStateBackend(nullptr);
    SetSpellCheckerFocusedControlProvider(nullptr);
    TdxSpellCheckerAdapters::Unregister<TBox>();
  }

  TdxSpellCheckerAutoCorrectOptions& Options() { return Checker.AutoCorrectOptions(); }
  TdxSpellCheckerAutoCorrectManager& Manager() {
    return dynamic_cast<TdxSpellCheckerAutoCorrectManager&>(*Checker.AutoCorrectManager());
  }
  // Null while the manager is attached to no control, because a dynamic_cast of a null pointer
  // gives null.
  TBoxAdapter* Adapter() { return dynamic_cast<TBoxAdapter*>(Manager().Adapter()); }
  // Each key as a box types it: the spell checker sees it first.
  void Type(const std::u16string& AKeys) {
    for (const char16_t key : AKeys) {
      Checker.KeyPress(key);
      // The adapter is fetched after KeyPress, since that call may be the one that attaches it.
      // With none attached the key is dropped and the box stays unchanged.
      if (TBoxAdapter* adapter = Adapter()) adapter->TypeKey(key);
    }
  }

  TdxSpellChecker Checker;
  TBox Box;
  IdxUnknown* Focused = &Box;
  std::shared_ptr<TCapsLockKeyboard> Keyboard = std::make_shared<TCapsLockKeyboard>();
};

struct TTypedCase {
  std::u16string Typed;
  std::u16string Expected;
  bool CapsLock = false;
};

// GoogleTest calls this to show the parameter, which gives readable text in place of raw bytes.
void PrintTo(const TTypedCase& ACase, std::ostream* AStream) { *AStream << Utf16ToUtf8(ACase.Typed); }

class EditBoxTypedWord : public EditBoxAutoCorrect, public testing::WithParamInterface<TTypedCase> {};

}  // namespace

TEST_P(EditBoxTypedWord, IsCorrectedWhenTheKeyAfterItIsPressed) {
  // Caps Lock has to be set before the first key, as the rule reads its state while the keys are
  // processed.
  Keyboard->State.Toggled = GetParam().CapsLock;
  Type(GetParam().Typed);
  EXPECT_EQ(Box.Text, GetParam().Expected);
  // The cursor must end up behind the last character, or the next key would land inside the text.
  EXPECT_EQ(Adapter()->SelFinish(), static_cast<int32_t>(Box.Text.size()));
}

// Most cases begin with "Je " so that the tested word is not the first of a sentence and the
// capital-letter rule stays out of the result. For "teh " alone both steps apply: the list gives
// "the" and the sentence start makes it "The".
INSTANTIATE_TEST_SUITE_P(
    Rules, EditBoxTypedWord,
    testing::Values(TTypedCase{u"Je teh ", u"Je the "},                  // from the list, in its case
                    TTypedCase{u"Je Teh ", u"Je The "},                  // capitalised as typed
                    TTypedCase{u"Je TEH ", u"Je THE "},                  // upper case as typed
                    TTypedCase{u"Je teh, a", u"Je the, a"},              // a comma ends the word too
                    TTypedCase{u"teh ", u"The "},                        // the list, then the sentence's capital
                    TTypedCase{u"Je THe ", u"Je The "},                  // two initial capitals
                    TTypedCase{u"Je IDe ", u"Je IDe "},                  // an initial-caps exception
                    TTypedCase{u"Je cAPS ", u"Je Caps ", true},          // typed with Caps Lock on
                    TTypedCase{u"Je cAPS ", u"Je cAPS ", false},         // the same with it off
                    TTypedCase{u"Konec. slovo ", u"Konec. Slovo "},      // the first word of a sentence
                    TTypedCase{u"Viz atd. slovo ", u"Viz atd. slovo "},  // after a first-letter exception
                    TTypedCase{u"Je a/teh ", u"Je a/teh "},              // not the start of a word
                    TTypedCase{u"Je teh\r", u"Je the"}));                // a one-line box drops the return

TEST_F(EditBoxAutoCorrect, AMultiLineBoxKeepsTheReturnAfterTheCorrection) {
  Box.OneLine = false;
  // The return ends the word and is then stored as a carriage return and line feed, with the x
  // following on the new line.
  Type(u"Je teh\rx");
  EXPECT_EQ(Box.Text, u"Je the\r\nx");
}

TEST_F(EditBoxAutoCorrect, CapsLockGoesOffAfterTheCorrectionWhenAsked) {
  Options().SetDisableCapsLock(true);
  Keyboard->State.Toggled = true;
  Type(u"Je cAPS ");
  EXPECT_EQ(Box.Text, u"Je Caps ");
  EXPECT_FALSE(Keyboard->State.Toggled);
}

// Ctrl+Z arrives as the character 0x1A. It adds the typed form "THe" to the initial-caps
// exceptions and forgets the last rule, so the next "THe" is left as typed.
TEST_F(EditBoxAutoCorrect, CtrlZTakesTheLastRuleBackIntoItsExceptions) {
  Type(u"Je THe ");
  ASSERT_NE(Manager().LastApplyRule(), nullptr);
  Type(u"\x1a");
  EXPECT_GE(Options().InitialCapsExceptions().Find(u"THe"), 0);
  EXPECT_EQ(Manager().LastApplyRule(), nullptr);
  Type(u"a THe ");
  // The first correction stays in the text and the control character is stored like any key;
  // undoing the text is not part of this path. The literal is split because a following "a" would
  // be read as another hex digit.
  EXPECT_EQ(Box.Text, u"Je The \x1a" u"a THe ");
}

// The handler runs before the box is changed. While it refuses, "teh" stays; once it allows, its
// edited replacement "ten" is written in place of "the".
TEST_F(EditBoxAutoCorrect, TheComponentsEventMayRefuseOrChangeTheCorrection) {
  bool allow = false;
  Checker.OnAutoCorrect = [&](TdxCustomSpellChecker*, TdxSpellCheckerAutoCorrectCustomRule*,
                              TdxSpellCheckerAutoCorrectWordRange& ARange, bool& AAllow) {
    AAllow = allow;
    if (ARange.Replacement == u"the") ARange.Replacement = u"ten";
    // Even with the requested selection start moved by one, the space typed next still ends up
    // behind "ten".
    ARange.NewSelStart += 1;
  };
  Type(u"Je teh ");
  EXPECT_EQ(Box.Text, u"Je teh ");
  allow = true;
  Type(u"teh ");
  EXPECT_EQ(Box.Text, u"Je teh ten ");
  EXPECT_EQ(Manager().PrevWord(), u"teh");
}

TEST_F(EditBoxAutoCorrect, AnOptionChangeForgetsTheLastRuleAndWord) {
  Type(u"Je THe ");
  ASSERT_NE(Manager().LastApplyRule(), nullptr);
  // Changing an option clears the remembered rule and previous word, so a later Ctrl+Z cannot act
  // on a rule applied under the old settings. The second "THe" then stays because its rule is off.
  Options().SetCorrectInitialCaps(false);
  EXPECT_EQ(Manager().LastApplyRule(), nullptr);
  EXPECT_TRUE(Manager().PrevWord().empty());
  Type(u"a THe ");
  EXPECT_EQ(Box.Text, u"Je The a THe ");
}

TEST_F(EditBoxAutoCorrect, InactiveItAttachesToNothingAndTheBoxTypesAsIs) {
  Options().SetActive(false);
  Type(u"teh ");
  EXPECT_EQ(Manager().Adapter(), nullptr);
  // The box is empty because Type delivers keys through the adapter and none is attached, not
  // because anything was corrected.
  EXPECT_EQ(Box.Text, u"");
}

TEST_F(EditBoxAutoCorrect, TheNextFocusedBoxIsReadThroughItsOwnAdapter) {
  Type(u"Je teh ");
  TBox other;
  Focused = &other;
  // The new box needs its own adapter; reusing the first one would put "The " into Box.
  Checker.CheckStart(&other);
  Type(u"Teh ");
  EXPECT_EQ(Box.Text, u"Je the ");
  EXPECT_EQ(other.Text, u"The ");
}

TEST_F(EditBoxAutoCorrect, TheRuleFollowsUpEvenWhenTheBoxRefusesTheCorrection) {
  Options().SetDisableCapsLock(true);
  Keyboard->State.Toggled = true;
  // The first word is typed to get the adapter attached, since Adapter() is null until then and
  // Fails could not be set.
  Type(u"Je ");
  Adapter()->Fails = true;
  Type(u"cAPS");
  // KeyPress is called directly because Type would go on to deliver the space. Caps Lock must go
  // off although the correction threw, so the rule's follow-up cannot depend on success.
  EXPECT_THROW(Checker.KeyPress(u' '), std::runtime_error);
  EXPECT_FALSE(Keyboard->State.Toggled);
}

}  // namespace velmo::test
