/*
 * Types text through the insert command, runs the queued corrections on demand and compares the
 * story's text, hyperlinks and undo results. Typing a blank after a word queues a correction under
 * the service's address, and the text changes when RunQueue processes that queue, so a test can
 * edit the story or drop the service in between. One fixture puts the service into the model by
 * hand, a second lets the inner control register it, and a third extends the second with a real
 * spell checker. The spell checker instance and the keyboard backend are shared by the whole
 * process, so the fixtures reset them on the way out.
 */
#include "control/zaDiveDizu.Control.AutoCorrectService.h"

#include "commands/zaDiveDizu.Commands.Insert.Text.h"
#include "control/TestInnerControl.h"
#include "control/TestInnerDocumentServer.h"
#include "tests/control/IdleSpellChecker.h"
#include "foundation/zaDiveDizu.Options.h"
#include "model/zaDiveDizu.DocumentModel.Hyperlink.h"
#include "platform/Platform.AutoCorrectRule.h"
#include "platform/Platform.KeyboardState.h"
#include "platform/Platform.Unicode.h"
#include "platform/Platform.UIThreadSync.h"
#include "spelling/dxSpellChecker.h"
#include "spelling/dxSpellCheckerAutoCorrectOptions.h"
#include "tests/commands/EditingCommandTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmo::test {
namespace {

// Replaces every word it is asked about, with an optional rule of the spell checker's kind.
class TReplaceEveryWordProvider : public TdxConditionalWordReplaceAutoCorrectProvider {
public:
  TReplaceEveryWordProvider(TdxInnerDiveDizuDocumentServer* AServer, std::u16string AReplacement,
                            std::shared_ptr<IdxSpellCheckerAutoCorrectCustomRule> ARule = nullptr)
      : TdxConditionalWordReplaceAutoCorrectProvider(AServer), FReplacement(std::move(AReplacement)),
        FRule(std::move(ARule)) {}
  TdxAutoCorrectInfoRecord::TReplacement CalculateWordReplacement(TdxAutoCorrectInfoRecord& AInfo) override {
    // Keeps the word it was asked about, so a test can see where the word search began and ended
    // and how often the provider was asked.
    Words.push_back(AInfo.FText);
    return FReplacement;
  }
  TdxAutoCorrectInfoRecord CalculateAutoCorrectInfo() override {
    // The base class fills the record, so its own word search is what gets tested; the rule, which
    // may be null, is attached afterwards.
    TdxAutoCorrectInfoRecord info = TdxConditionalWordReplaceAutoCorrectProvider::CalculateAutoCorrectInfo();
    info.FRule = FRule;
    return info;
  }
  std::vector<std::u16string> Words;

private:
  std::u16string FReplacement;
  std::shared_ptr<IdxSpellCheckerAutoCorrectCustomRule> FRule;
};

// Throws from the one method the service calls for a correction, to show that the service goes on
// to the next provider.
class TRaisingProvider : public IdxAutoCorrectProvider {
public:
  TdxAutoCorrectInfoRecord CalculateAutoCorrectInfo() override { throw std::runtime_error("provider failed"); }
};

class TCountingRule : public IdxSpellCheckerAutoCorrectCustomRule {
public:
  void AfterCorrect() override {}
  void Undo() override { ++Undone; }
  int32_t Undone = 0;
};

class TTestAutoCorrectOptions : public TdxSpellCheckerCustomAutoCorrectOptions {
public:
  // The options have no owner and the change hook below does nothing, so a test can switch them on
  // without a checker behind them.
  TTestAutoCorrectOptions() : TdxSpellCheckerCustomAutoCorrectOptions(nullptr) {}

protected:
  void DoActiveChanged() override {}
};

// Corrects "teh" to "the" with its rule while its auto-correct options are active.
class TCorrectingSpellChecker : public TIdleSpellChecker {
public:
  TdxSpellCheckerCustomAutoCorrectOptions* GetAutoCorrectOptions() override { return &Options; }
  bool AutoCorrect(IdxUnknown*, IdxSpellCheckTextController& AController,
                   TdxSpellCheckerAutoCorrectWordInfo& AInfo) override {
    // Reads the word out of the text by the positions passed in, before deciding anything. Asked
    // therefore records refused words too, and stays empty when the checker is not consulted at
    // all.
    Asked.push_back(AController.GetWord(AInfo.WordPositionStart, AInfo.WordPositionFinish));
    if (AInfo.Word != u"teh") return false;
    AInfo.Word = u"the";
    // The rule travels with the corrected word, so that undoing the correction can call its Undo.
    AInfo.Rule = Rule;
    return true;
  }
  TTestAutoCorrectOptions Options;
  std::shared_ptr<TCountingRule> Rule = std::make_shared<TCountingRule>();
  std::vector<std::u16string> Asked;
};

// Typing through the real insert commands into a document whose server has the
// auto-correct service; the queued corrections run when the test says.
class TAutoCorrectTest : public ::testing::Test, public TEditingCommandTestBase {
protected:
  TAutoCorrectTest() {
    RegisterInsertTextCommands(Control);
    Owner.SetServer(&Server);
    Server.BeginInitialize();
    Server.EndInitialize();
    // The key is the interface's type, not the concrete class. The destructor removes the service
    // by the same key.
    Model().AddService(typeid(IdxAutoCorrectService), std::shared_ptr<IdxAutoCorrectService>(Service));
  }
  ~TAutoCorrectTest() override {
    Model().RemoveService(typeid(IdxAutoCorrectService));
    // The checkers that tests install are locals of the test body, so the shared instance has to
    // be cleared before another test runs.
    TdxSpellCheckerInstance::SetInstance(nullptr);
  }

  void Type(const std::u16string& AText) {
    // Earlier steps of a test may have changed the story directly, so the caret's position is
    // invalidated before the command uses it.
    View->CaretPosition().Invalidate();
    TdxInsertTextCommand command(&Control);
    command.SetText(AText);
    command.SetCommandSourceType(TdxCommandSourceType::Keyboard);
    command.Execute();
  }
  // The queue is looked up by its owner, here the raw address of the service.
  void RunQueue() { TdxUIThreadSyncService::Instance().ProcessQueue(Service.get()); }
  void TypeAndCorrect(const std::u16string& AWord) {
    Type(AWord);
    Type(u" ");
    RunQueue();
  }
  std::vector<TdxField*> Hyperlinks() { return Story().GetHyperlinkFields(0, Story().GetDocumentEndLogPosition()); }
  std::u16string TargetOf(const TdxField& AField) { return Story().GetHyperlinkInfo(AField).NavigateUri(); }
  template <class TProvider, class... TArgs>
  std::shared_ptr<TProvider> Register(TArgs&&... AArgs) {
    auto provider = std::make_shared<TProvider>(std::forward<TArgs>(AArgs)...);
    Service->RegisterProvider(provider);
    return provider;
  }

  // The order matters: the server takes the owner's address and the service takes the server's.
  // Members are destroyed in reverse, so the fixture's hold on the service ends before the server
  // goes, and the server goes before its owner.
  TTestInnerDocumentServerOwner Owner;
  TdxInnerDiveDizuDocumentServer Server{&Owner, &Model()};
  std::shared_ptr<TdxAutoCorrectService> Service = TdxAutoCorrectService::Create(&Server);
};

struct TAddressCase {
  std::u16string Typed;
  std::u16string Target;  // empty: no hyperlink
};

class TAddressTest : public TAutoCorrectTest, public ::testing::WithParamInterface<TAddressCase> {};

}  // namespace

TEST_P(TAddressTest, TurnsTheTypedAddressIntoAHyperlinkWithItsTarget) {
  TypeAndCorrect(GetParam().Typed);
  const std::vector<TdxField*> links = Hyperlinks();
  // An empty target means that no link may appear, and the test must end here because there would
  // be no first link to read.
  if (GetParam().Target.empty()) {
    EXPECT_TRUE(links.empty());
    return;
  }
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(TargetOf(*links[0]), GetParam().Target);
}

// An address with an at sign gets "mailto:" put in front, and one that already has it is not given
// a second. The closing full stop in the last case counts as part of the typed text and keeps it
// from being an address.
INSTANTIATE_TEST_SUITE_P(Addresses, TAddressTest,
                         ::testing::Values(TAddressCase{u"www.example.cz", u"www.example.cz"},
                                           TAddressCase{u"jan@example.cz", u"mailto:jan@example.cz"},
                                           TAddressCase{u"mailto:jan@example.cz", u"mailto:jan@example.cz"},
                                           TAddressCase{u"http://example.cz/a?b=1", u"http://example.cz/a?b=1"},
                                           TAddressCase{u"example", u""},
                                           TAddressCase{u"www.example.cz.", u""}));

// The candidate reaches back to the preceding blank, so the opening bracket belongs to the first
// one and spoils it. The second address follows a blank and is taken alone, which leaves exactly
// one link in the story.
TEST_F(TAutoCorrectTest, TakesTheAddressBackToThePreviousBlankAcrossPunctuation) {
  Type(u"see (www.example.cz");
  Type(u" ");
  RunQueue();
  EXPECT_TRUE(Hyperlinks().empty());  // "(www.example.cz" is no address
  Type(u"www.example.cz");
  Type(u" ");
  RunQueue();
  ASSERT_EQ(Hyperlinks().size(), 1u);
  EXPECT_EQ(TargetOf(*Hyperlinks()[0]), u"www.example.cz");
}

TEST_F(TAutoCorrectTest, NothingWithDetectUrlsOff) {
  Model().AutoCorrectOptions().SetDetectUrls(false);
  TypeAndCorrect(u"www.example.cz");
  EXPECT_TRUE(Hyperlinks().empty());
  // The address has 14 characters and the typed blank makes 15.
  EXPECT_EQ(Text().substr(0, 15), u"www.example.cz ");
}

TEST_F(TAutoCorrectTest, NothingInsideAField) {
  InModelUpdate(Model(), [&] { Story().InsertText(0, u"www.example.cz"); });
  TdxHyperlinkInfo info;
  info.SetNavigateUri(u"https://elsewhere.cz/");
  InModelUpdate(Model(), [&] { Story().CreateHyperlinkField(0, 14, info, false); });
  // The field's target holds "elsewhere.cz", so the search can match just the shown address.
  // Adding the 10 characters of "example.cz" puts the caret right behind it, still within the
  // field, where the blank is then typed.
  const size_t resultEnd = Text().find(u"example.cz") + 10;
  Caret(static_cast<int32_t>(resultEnd));
  Type(u" ");
  RunQueue();
  ASSERT_EQ(Hyperlinks().size(), 1u);
  EXPECT_EQ(TargetOf(*Hyperlinks()[0]), u"https://elsewhere.cz/");
}

TEST_F(TAutoCorrectTest, TheCorrectionIsAnUndoStepOfItsOwn) {
  TypeAndCorrect(u"www.example.cz");
  ASSERT_EQ(Hyperlinks().size(), 1u);
  // A single undo removes the link but leaves the address and the blank, so the correction is not
  // merged with the typing before it.
  Undo();
  EXPECT_TRUE(Hyperlinks().empty());
  EXPECT_EQ(Text().substr(0, 15), u"www.example.cz ");
}

TEST_F(TAutoCorrectTest, TextChangedBeforeTheQueueRanIsLeftAlone) {
  Type(u"www.example.cz");
  Type(u" ");
  // Same length, other text: the captured range no longer holds the word.
  InModelUpdate(Model(), [&] {
    Story().DeleteContent(0, 1, false);
    Story().InsertText(0, u"x");
  });
  RunQueue();
  EXPECT_TRUE(Hyperlinks().empty());
  EXPECT_EQ(Text().substr(0, 15), u"xww.example.cz ");
}

struct TWordCase {
  std::u16string Typed;
  std::u16string Expected;
};

class TWordStartTest : public TAutoCorrectTest, public ::testing::WithParamInterface<TWordCase> {};

TEST_P(TWordStartTest, TakesTheWordBackToTheSeparatorOrTheStorysStart) {
  Register<TReplaceEveryWordProvider>(&Server, u"X");
  TypeAndCorrect(GetParam().Typed);
  // Compares as many characters as the expected text has; whatever follows in the story is
  // ignored.
  EXPECT_EQ(Text().substr(0, GetParam().Expected.size()), GetParam().Expected);
}

// A comma ends the word as a blank does: from "c,ab" the provider takes "ab" and the result is
// "c,X ".
INSTANTIATE_TEST_SUITE_P(Words, TWordStartTest,
                         ::testing::Values(TWordCase{u"a", u"a "},      // one character at the start: never
                                           TWordCase{u"ab", u"X "},     // longer at the start: whole
                                           TWordCase{u"c a", u"c X "},  // one character after a blank
                                           TWordCase{u"c,ab", u"c,X "}));

TEST_F(TAutoCorrectTest, AProviderRegisteredLaterIsAskedFirstAndARaisingOneIsSkipped) {
  const auto first = Register<TReplaceEveryWordProvider>(&Server, u"first");
  // Registered last, so it is asked before the replacing provider, which in turn comes before
  // those the service started with.
  Register<TRaisingProvider>();
  TypeAndCorrect(u"www.example.cz");
  // Its words end at punctuation, so it replaces the last part before the address
  // provider could take the whole.
  EXPECT_EQ(first->Words, std::vector<std::u16string>{u"cz"});
  EXPECT_TRUE(Hyperlinks().empty());
  EXPECT_EQ(Text().substr(0, 18), u"www.example.first ");
  // The service starts with two providers, and the two registered here make four. Removing one
  // leaves three.
  EXPECT_EQ(Service->ProviderCount(), 4);
  Service->UnregisterProvider(first);
  EXPECT_EQ(Service->ProviderCount(), 3);
}

TEST_F(TAutoCorrectTest, UndoTakesBackTheRuleOnlyWhileItsSpellCheckerIsRegistered) {
  TIdleSpellChecker checker;
  TIdleSpellChecker other;
  const auto rule = std::make_shared<TCountingRule>();
  Register<TReplaceEveryWordProvider>(&Server, u"the", rule);
  TdxSpellCheckerInstance::SetInstance(&checker);

  TypeAndCorrect(u"teh");
  EXPECT_EQ(Text().substr(0, 4), u"the ");
  Undo();
  EXPECT_EQ(Text().substr(0, 4), u"teh ");
  EXPECT_EQ(rule->Undone, 1);

  Type(u"teh");
  Type(u" ");
  RunQueue();
  // The correction was made while checker was registered. With another checker in place at the
  // time of the undo, the rule must not be called, so its count stays at 1 from the first round.
  TdxSpellCheckerInstance::SetInstance(&other);
  Undo();
  EXPECT_EQ(rule->Undone, 1);
}

TEST_F(TAutoCorrectTest, ACorrectionWithoutARuleUndoesToo) {
  // The rule defaults to null and no spell checker is installed, so undo has neither to call on.
  Register<TReplaceEveryWordProvider>(&Server, u"the");
  TypeAndCorrect(u"teh");
  Undo();
  EXPECT_EQ(Text().substr(0, 4), u"teh ");
}

TEST_F(TAutoCorrectTest, NoSpellCheckerNoCorrectionByIt) {
  // The provider is built on the server directly and asked without the queue. No spell checker has
  // been installed in this test, so the record must come back null.
  TdxSpellCheckerAutoCorrectProvider provider(&Server);
  Type(u"teh ");
  EXPECT_TRUE(provider.CalculateAutoCorrectInfo().IsNull());
}

TEST_F(TAutoCorrectTest, NothingIsQueuedOnceTheServiceIsGone) {
  Type(u"www.example.cz");
  Type(u" ");
  EXPECT_TRUE(TdxUIThreadSyncService::Instance().HasQueued(Service.get()));
  // The address is saved because Service.get() is null after the reset. It serves as a key for the
  // queue and is not dereferenced.
  const void* owner = Service.get();
  Model().RemoveService(typeid(IdxAutoCorrectService));
  // The model and the fixture each hold a reference. Both must go before the service is destroyed
  // and its queued correction dropped.
  Service.reset();
  EXPECT_FALSE(TdxUIThreadSyncService::Instance().HasQueued(owner));
}

namespace {

// The inner control registers the service itself; the spell checker is asked through it.
class TInnerControlAutoCorrectTest : public ::testing::Test {
protected:
  TInnerControlAutoCorrectTest() { Inner->EndInitialize(); }
  ~TInnerControlAutoCorrectTest() override { TdxSpellCheckerInstance::SetInstance(nullptr); }

  TdxDocumentModel& Model() { return *Host.GetDocumentModel(); }
  void Type(const std::u16string& AText) {
    Inner->GetActiveView()->CaretPosition().Invalidate();
    TdxInsertTextCommand command(&Host);
    command.SetText(AText);
    command.SetCommandSourceType(TdxCommandSourceType::Keyboard);
    command.Execute();
  }
  // The fixture holds no service of its own, so the queue's owner is looked up in the model each
  // time.
  void RunQueue() { TdxUIThreadSyncService::Instance().ProcessQueue(Model().GetService<IdxAutoCorrectService>().get()); }
  void Undo() {
    TdxUndoCommand command(&Host);
    command.Execute();
  }
  std::u16string Text() { return StoryText(*Model().GetPieceTable()); }

  // Host and Inner point into the rig, so the rig has to be declared first. Inner must not be used
  // once a test has reset Rig.Inner.
  TInnerControlRig<> Rig;
  TInnerControlHost& Host = Rig.Host;
  TdxInnerDiveDizuControl* Inner = Rig.Inner.get();
};

}  // namespace

TEST_F(TInnerControlAutoCorrectTest, RegistersTheServiceUntilItGoes) {
  const auto service = std::dynamic_pointer_cast<TdxAutoCorrectService>(Model().GetService<IdxAutoCorrectService>());
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(service->GetDocumentServer(), Inner);
  // Another server of the same model neither replaces nor takes out the inner control's.
  TTestInnerDocumentServerOwner otherOwner;
  TdxInnerDiveDizuDocumentServer other(&otherOwner, &Model());
  otherOwner.SetServer(&other);
  other.BeginInitialize();
  other.EndInitialize();
  // The other server shares the model, whose slot for this service is taken. Registering must
  // leave the entry as it is, and unregistering must notice that the entry belongs to someone
  // else.
  TdxAutoCorrectService::Register(other);
  TdxAutoCorrectService::Unregister(other);
  EXPECT_EQ(Model().GetService<IdxAutoCorrectService>(), service);
  Rig.Inner.reset();
  // The host has its own pointer to the inner control, which has to be cleared once the control is
  // destroyed. The local service still keeps the object alive, so the null below shows that the
  // model's entry was removed.
  Host.Inner = nullptr;
  EXPECT_EQ(Model().GetService<IdxAutoCorrectService>(), nullptr);
}

TEST_F(TInnerControlAutoCorrectTest, TheSpellCheckersRuleReplacesTheWordAndUndoTakesItBack) {
  TCorrectingSpellChecker checker;
  checker.Options.SetActive(true);
  TdxSpellCheckerInstance::SetInstance(&checker);
  Type(u"teh");
  Type(u" ");
  RunQueue();
  // Comparing the whole list shows that the checker was asked once, and that the word came without
  // the blank that followed it.
  EXPECT_EQ(checker.Asked, std::vector<std::u16string>{u"teh"});
  EXPECT_EQ(Text().substr(0, 4), u"the ");
  Undo();
  EXPECT_EQ(Text().substr(0, 4), u"teh ");
  EXPECT_EQ(checker.Rule->Undone, 1);
}

// The checker is installed but its options are not switched on. The empty Asked list proves that
// it was passed over, not that it was asked and declined.
TEST_F(TInnerControlAutoCorrectTest, NotAskedWhileItsAutoCorrectIsOff) {
  TCorrectingSpellChecker checker;
  TdxSpellCheckerInstance::SetInstance(&checker);
  Type(u"teh");
  Type(u" ");
  RunQueue();
  EXPECT_TRUE(checker.Asked.empty());
  EXPECT_EQ(Text().substr(0, 4), u"teh ");
}

}  // namespace velmo::test

namespace velmo::test {
namespace {

// The keyboard as the Caps Lock rule reads it; counts the presses sent to it.
class TCapsLockKeyboard : public IdxKeyboardStateBackend {
public:
  TShiftState GetModifiers() override { return {}; }
  TdxLockKeyState GetCapsLockState() override { return State; }
  // Flips the lock as a real key press would and counts it, so a test can check both the final
  // state and the number of presses.
  void ToggleCapsLock() override {
    State.Toggled = !State.Toggled;
    ++Presses;
  }
  TdxLockKeyState State;
  int32_t Presses = 0;
};

// The process's real spell checker with auto-correct on and "teh" in its list.
class TRealAutoCorrectTest : public TInnerControlAutoCorrectTest {
protected:
  TRealAutoCorrectTest() {
    Options().SetActive(true);
    // With suggestions off, the replacement list below is the one source of whole-word
    // replacements, which keeps the expected texts predictable.
    Options().SetAutomaticallyUseSuggestions(false);
    Options().Replacements().Add(u"teh", u"the");
    Options().InitialCapsExceptions().Add(u"IDe");
    Options().FirstLetterExceptions().Add(u"atd.");
    SetKeyboardStateBackend(Keyboard);
  }
  ~TRealAutoCorrectTest() override { SetKeyboardStateBackend(nullptr); }

  TdxSpellCheckerAutoCorrectOptions& Options() { return Checker.AutoCorrectOptions(); }
  // The text, then the space that asks for the correction.
  void TypeWordAndSpace(const std::u16string& AText) {
    Type(AText);
    Type(u" ");
    RunQueue();
  }

  TdxSpellChecker Checker;
  std::shared_ptr<TCapsLockKeyboard> Keyboard = std::make_shared<TCapsLockKeyboard>();
};

struct TTypedCase {
  std::u16string Typed;
  std::u16string Expected;
  bool CapsLock = false;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter as readable
// UTF-8.
void PrintTo(const TTypedCase& ACase, std::ostream* AStream) { *AStream << Utf16ToUtf8(ACase.Typed); }

class TTypedWordTest : public TRealAutoCorrectTest, public ::testing::WithParamInterface<TTypedCase> {};

}  // namespace

TEST_P(TTypedWordTest, CorrectsTheWordWhenTheSpaceIsTyped) {
  Keyboard->State.Toggled = GetParam().CapsLock;
  TypeWordAndSpace(GetParam().Typed);
  EXPECT_EQ(Text().substr(0, GetParam().Expected.size()), GetParam().Expected);
}

// The leading "Je " keeps the tested word away from the start of a sentence, where the
// capital-letter rule would act as well. Without it, "teh" passes through two rules: the list
// gives "the", then the sentence's start gives "The".
INSTANTIATE_TEST_SUITE_P(
    Rules, TTypedWordTest,
    ::testing::Values(TTypedCase{u"Je teh", u"Je the "},             // from the list, in its case
                      TTypedCase{u"Je Teh", u"Je The "},             // capitalised as typed
                      TTypedCase{u"Je TEH", u"Je THE "},             // upper case as typed
                      TTypedCase{u"teh", u"The "},                   // the list, then the sentence's capital
                      TTypedCase{u"Je THe", u"Je The "},             // two initial capitals
                      TTypedCase{u"Je IDe", u"Je IDe "},             // an initial-caps exception
                      TTypedCase{u"Je cAPS", u"Je Caps ", true},     // typed with Caps Lock on
                      TTypedCase{u"Je cAPS", u"Je cAPS ", false},    // the same with it off
                      TTypedCase{u"Konec. slovo", u"Konec. Slovo "},  // the first word of a sentence
                      TTypedCase{u"Viz atd. slovo", u"Viz atd. slovo "},  // after a first-letter exception
                      TTypedCase{u"Je a/teh", u"Je a/teh "}));       // not the start of a word

TEST_F(TRealAutoCorrectTest, CapsLockIsReleasedAfterTheCorrectionWhenAsked) {
  Keyboard->State.Toggled = true;
  TypeWordAndSpace(u"Je cAPS");
  EXPECT_EQ(Keyboard->Presses, 0);
  // The first correction ran without this option: the word was fixed, no key was pressed and the
  // lock stayed on. The second starts from that state and releases the lock with one press.
  Options().SetDisableCapsLock(true);
  TypeWordAndSpace(u"a cAPS");
  EXPECT_EQ(Text().substr(0, 15), u"Je Caps a Caps ");
  EXPECT_EQ(Keyboard->Presses, 1);
  EXPECT_FALSE(Keyboard->State.Toggled);
}

TEST_F(TRealAutoCorrectTest, HeldCapsLockIsNotALockTypedByMistake) {
  // Both flags of the state are set. With Toggled alone, the same text becomes "Je Caps ", as the
  // cases above show.
  Keyboard->State = TdxLockKeyState{true, true};
  TypeWordAndSpace(u"Je cAPS");
  EXPECT_EQ(Text().substr(0, 8), u"Je cAPS ");
}

TEST_F(TRealAutoCorrectTest, UndoingACorrectionMakesAnExceptionWhenAutoIncludeIsSet) {
  TypeWordAndSpace(u"Je THe");
  EXPECT_EQ(Text().substr(0, 7), u"Je The ");
  Undo();
  EXPECT_EQ(Text().substr(0, 7), u"Je THe ");
  // Find returns an index, or a negative number when the word is not in the list.
  EXPECT_GE(Options().InitialCapsExceptions().Find(u"THe"), 0);

  TypeWordAndSpace(u"Konec. slovo");
  // The first round left "Je THe ", which is 7 characters, so the new text begins at position 7.
  ASSERT_EQ(Text().substr(7, 13), u"Konec. Slovo ");
  Undo();
  // The exception is the word before the capitalised one, since that is what made "slovo" look
  // like the start of a sentence. It is looked up in lower case though it was typed as "Konec.".
  EXPECT_GE(Options().FirstLetterExceptions().Find(u"konec."), 0);
}

TEST_F(TRealAutoCorrectTest, UndoAddsNoExceptionWithoutAutoInclude) {
  Options().InitialCapsExceptions().SetAutoInclude(false);
  TypeWordAndSpace(u"Je THe");
  Undo();
  EXPECT_LT(Options().InitialCapsExceptions().Find(u"THe"), 0);
}

TEST_F(TRealAutoCorrectTest, WithTheDefaultOptionsNothingChanges) {
  // Assigning freshly made options wipes out what the fixture set, including the switch that turns
  // auto-correct on. Each word typed below is of a kind that the rules tested above correct.
  Options().Assign(TdxSpellCheckerAutoCorrectOptions(nullptr));
  Keyboard->State.Toggled = true;
  for (const char16_t* typed : {u"teh", u"THe", u"cAPS", u"a. slovo"}) TypeWordAndSpace(typed);
  EXPECT_EQ(Text().substr(0, 22), u"teh THe cAPS a. slovo ");
}

}  // namespace velmo::test
