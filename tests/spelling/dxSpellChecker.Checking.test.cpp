/*
 * Exercises TdxSpellChecker as a component: how it registers as the application's spell checker,
 * how it judges words and text, which events it raises, and how ignore lists and user dictionaries
 * take part. Many tests fill a checker through AddMemoryDictionary, and those on running text go
 * through CheckText, which gathers the errors reported by CheckAsync. Registration is shared by
 * the whole process, so each test's checkers have to be gone before the next test begins. The last
 * test runs a text check on a second thread while the main thread keeps using the same checker.
 */
#include "spelling/dxSpellChecker.h"

#include "CheckModeTestSupport.h"
#include "spelling/dxSpellCheckerIgnoreList.h"
#include "spelling/dxSpellCheckerManagers.h"
#include "spelling/dxSpellCheckerTextParsers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace velmo::test {
namespace {

// If the constructor does succeed, the extra checker is destroyed on return, so the probe leaves
// no second checker behind.
bool Refused(TdxComponentContainer* AOwner) {
  try {
    TdxSpellChecker another(AOwner);
    return false;
  } catch (const EdxSpellCheckerException& AError) {
    EXPECT_EQ(AError.Message(), u"An application should contain only a single TdxSpellChecker");
    return true;
  }
}

TEST(SpellCheckerComponent, AFormHoldsOneAndTheApplicationNoSecond) {
  TdxComponentContainer form, frame;
  TdxSpellChecker first(&form);
  AddMemoryDictionary(first, {u"slovo"});
  EXPECT_TRUE(Refused(&form));
  EXPECT_TRUE(Refused(&frame));  // another form of the application holds one
  // While a checker sits on a form, one without a form is refused as well; only checkers that all
  // lack a form may coexist, as the next test shows.
  EXPECT_TRUE(Refused(nullptr));
  EXPECT_EQ(form.Components(), std::vector<TdxComponent*>{&first});
  // A refused constructor has to undo its entry in the owner, or the form would keep a pointer to
  // an object that never came to life.
  EXPECT_TRUE(frame.Components().empty());
  EXPECT_EQ(TdxSpellCheckerInstance::ISpellChecker3(), static_cast<IdxSpellChecker3*>(&first));
  EXPECT_TRUE(first.IsValidWord(u"slovo"));
  EXPECT_FALSE(first.IsValidWord(u"slvo"));
}

TEST(SpellCheckerComponent, CheckersWithoutAFormLiveSideBySideTheNewestRegistered) {
  auto first = std::make_unique<TdxSpellChecker>();
  AddMemoryDictionary(*first, {u"slovo"});
  {
    TdxSpellChecker second;
    AddMemoryDictionary(second, {u"word"});
    EXPECT_EQ(TdxSpellCheckerInstance::ISpellChecker(), static_cast<IdxSpellChecker*>(&second));
    EXPECT_TRUE(first->IsValidWord(u"slovo"));
    EXPECT_TRUE(second.IsValidWord(u"word"));
    EXPECT_FALSE(second.IsValidWord(u"slovo"));
  }
  // When the newest checker goes, the older one that is still alive becomes the registered one
  // again.
  EXPECT_EQ(TdxSpellCheckerInstance::ISpellChecker(), static_cast<IdxSpellChecker*>(first.get()));
  TdxSpellChecker third;
  // Destroying a checker that is not the registered one must leave the registration alone.
  first.reset();
  EXPECT_EQ(TdxSpellCheckerInstance::ISpellChecker(), static_cast<IdxSpellChecker*>(&third));
}

// A listener may hand the checker to another thread at once (the document's background
// check does), so it must hear of the whole component, not of its base still being built.
TEST(SpellCheckerComponent, ListenersHearOfTheWholeComponent) {
  const TdxSpellChecker* heard = nullptr;
  const TdxNotifyEvent::TToken token = TdxSpellCheckerInstance::RegisterListener(
      [&](void* ASender) { heard = dynamic_cast<TdxSpellChecker*>(static_cast<IdxUnknown*>(ASender)); });
  TdxSpellChecker checker;
  // The listener holds a reference to a local variable, so it is removed before the test ends and
  // before the checker's own destruction could notify it.
  TdxSpellCheckerInstance::UnregisterListener(token);
  EXPECT_EQ(heard, &checker);
}

TEST(SpellCheckerComponent, AFormThatGoesFirstLeavesItsCheckerStandingAlone) {
  auto form = std::make_unique<TdxComponentContainer>();
  TdxSpellChecker checker(form.get());
  form.reset();
  // The form's end clears the owner. The checker then counts as one without a form, so the second
  // one below is allowed.
  EXPECT_EQ(checker.Owner(), nullptr);
  TdxSpellChecker another;
  EXPECT_EQ(TdxSpellCheckerInstance::ISpellChecker(), static_cast<IdxSpellChecker*>(&another));
}

TEST(SpellCheckerComponent, DestructionUnregistersThenUnloads) {
  // Starts as true, so the test also fails if the dictionary is never unloaded.
  bool registeredWhileUnloading = true;
  {
    TdxSpellChecker checker;
    EXPECT_NE(TdxSpellCheckerInstance::ISpellChecker(), nullptr);
    // A dictionary that notes at its unload whether the spell checker is still registered.
    struct TProbe : TdxSpellCheckerDictionary {
      using TdxSpellCheckerDictionary::TdxSpellCheckerDictionary;
      bool* Registered = nullptr;
      bool DoLoad() override { return true; }
      bool DoUnload() override {
        *Registered = TdxSpellCheckerInstance::ISpellChecker() != nullptr;
        return TdxSpellCheckerDictionary::DoUnload();
      }
    };
    // The checker creates dictionaries by type name, so the probe needs a registered factory. The
    // factory passes the probe's ownership on to the pointer type that the registry expects.
    GetRegisteredDictionaryTypes().Register(u"TProbe", sdxSpellCheckerUserDictionary, [&](TdxCustomSpellChecker* A) {
      auto probe = MakeSpellCheckerDictionary<TProbe>(A);
      probe->Registered = &registeredWhileUnloading;
      return TdxSpellCheckerDictionaryPtr(probe.release());
    });
    auto* item = checker.DictionaryItems().Add();
    item->SetDictionaryTypeClassName(u"TProbe");
    item->DictionaryType()->Load();
  }
  // The factory captures a local variable by reference and must not stay registered after this
  // test.
  GetRegisteredDictionaryTypes().Unregister(u"TProbe");
  EXPECT_FALSE(registeredWhileUnloading);
  EXPECT_EQ(TdxSpellCheckerInstance::ISpellChecker(), nullptr);
  TdxSpellChecker next;
  EXPECT_EQ(TdxSpellCheckerInstance::ISpellChecker(), static_cast<IdxSpellChecker*>(&next));
}

TEST(SpellCheckerComponent, WithoutDictionariesOnlyTheIgnoreRulesAccept) {
  TdxSpellChecker checker;
  // With no dictionary loaded an ordinary word is an error. The words below pass by rule instead,
  // such as all capitals or the form of a web address.
  EXPECT_FALSE(checker.IsValidWord(u"slovo"));
  EXPECT_TRUE(checker.IsValidWord(u"ABC"));
  EXPECT_TRUE(checker.IsValidWord(u"WWW.A"));
  EXPECT_TRUE(checker.IsValidWord(u"www.example.org"));
}

TEST(SpellCheckerComponent, OnCheckWordDecidesWhenItHandles) {
  TdxSpellChecker checker;
  checker.OnCheckWord = [](TdxCustomSpellChecker*, const std::u16string& AWord, bool& AValid, bool& AHandled) {
    // AValid is set to true for both words but counts only together with AHandled. "jine" is left
    // to the normal check, which has no dictionary to find it in.
    AHandled = AWord == u"slovo";
    AValid = true;
  };
  EXPECT_TRUE(checker.IsValidWord(u"slovo"));
  EXPECT_FALSE(checker.IsValidWord(u"jine"));
}

TEST(SpellCheckerComponent, MetaphoneDistanceIsClamped) {
  TdxSpellChecker checker;
  // Values outside 1 to 5 are moved to the nearer end instead of being refused: 0 becomes 1 and 9
  // becomes 5.
  checker.SetMetaphoneDistance(0);
  EXPECT_EQ(checker.MetaphoneDistance(), 1);
  checker.SetMetaphoneDistance(9);
  EXPECT_EQ(checker.MetaphoneDistance(), 5);
}

// What one CheckAsync call delivered: the errors in the order of the callbacks, and its return
// value, which is false when the check was refused or stopped.
struct TAsyncRun {
  std::vector<TFoundError> Errors;
  bool Result = false;
};

// Checks the whole of AText for AControl. The callback asks to stop once AStopAfter errors are
// collected; a negative number lets the check run to the end.
TAsyncRun CheckText(TdxSpellChecker& AChecker, IdxUnknown* AControl, const std::u16string& AText,
                    int32_t AStopAfter = -1) {
  TAsyncRun run;
  TdxSpellCheckerTextController controller(AText);
  run.Result = AChecker.CheckAsync(
      AControl, controller, controller.CreatePosition(0), controller.CreatePosition(static_cast<int32_t>(AText.size())),
      [&](const std::shared_ptr<IdxSpellingErrorInfo>& AError) {
        run.Errors.push_back({AError->GetWord(), AError->GetWordStartPosition()->ToInteger(),
                              AError->GetWordEndPosition()->ToInteger(),
                              AError->GetError() == TdxSpellingError::seRepeating
                                  ? TdxSpellCheckerSpellingCode::scRepeatedWords
                                  : TdxSpellCheckerSpellingCode::scMisspelled});
        // The new error is already counted here: with AStopAfter at 1 the first error gives 1 < 1,
        // so the callback returns false.
        return AStopAfter < 0 || static_cast<int32_t>(run.Errors.size()) < AStopAfter;
      },
      u"");
  return run;
}

TEST(SpellCheckerComponent, CheckAsyncStopsWhenTheCallbackRefuses) {
  TdxSpellChecker checker;
  AddMemoryDictionary(checker, {u"je"});
  IdxUnknown control;
  int finished = 0;
  checker.OnCheckAsYouTypeFinish = [&](TdxCustomSpellChecker*, IdxUnknown* AControl) {
    EXPECT_EQ(AControl, &control);
    ++finished;
  };
  const TAsyncRun stopped = CheckText(checker, &control, u"xx je yy", 1);
  EXPECT_FALSE(stopped.Result);
  EXPECT_EQ(stopped.Errors.size(), 1u);
  // The finish event comes even when the callback cut the check short.
  EXPECT_EQ(finished, 1);
  const TAsyncRun full = CheckText(checker, &control, u"xx je je yy");
  EXPECT_TRUE(full.Result);
  // End positions are exclusive, and of a repeated word only the second one is reported: in "xx je
  // je yy" that is 6 to 8, while the "je" at 3 is correct.
  EXPECT_EQ(full.Errors, (std::vector<TFoundError>{{u"xx", 0, 2, TdxSpellCheckerSpellingCode::scMisspelled},
                                                   {u"je", 6, 8, TdxSpellCheckerSpellingCode::scRepeatedWords},
                                                   {u"yy", 9, 11, TdxSpellCheckerSpellingCode::scMisspelled}}));
}

TEST(SpellCheckerComponent, CheckAsyncIsNeverAllowedForNoControlOrARefusal) {
  TdxSpellChecker checker;
  AddMemoryDictionary(checker, {u"je"});
  // No control means no check, even though the text holds an error.
  EXPECT_FALSE(CheckText(checker, nullptr, u"xx").Result);
  IdxUnknown control;
  checker.OnCheckAsYouTypeStart = [](TdxCustomSpellChecker*, IdxUnknown*, bool& AAllow) { AAllow = false; };
  const TAsyncRun refused = CheckText(checker, &control, u"xx");
  EXPECT_FALSE(refused.Result);
  EXPECT_TRUE(refused.Errors.empty());
}

TEST(SpellCheckerComponent, ADialogCheckWithoutActiveDictionaryFailsBetweenBothEvents) {
  TdxSpellChecker checker;
  std::vector<std::string> events;
  checker.OnBeforeCheck = [&](TdxCustomSpellChecker*) { events.push_back("before"); };
  checker.OnAfterCheck = [&](TdxCustomSpellChecker*) { events.push_back("after"); };
  std::u16string text = u"slovo";
  try {
    // The exception must not skip the after event or leave the manual check switched on; both are
    // checked below.
    checker.Check(text);
    FAIL() << "no failure";
  } catch (const EdxSpellCheckerException& AError) {
    EXPECT_EQ(AError.Message(), u"Dictionaries are not available");
  }
  EXPECT_EQ(events, (std::vector<std::string>{"before", "after"}));
  EXPECT_FALSE(checker.CheckAsYouTypeManager()->IsManualCheck());
}

TEST(SpellCheckerComponent, SpellingCompleteMessageCanBeHandled) {
  TdxSpellChecker checker;
  AddMemoryDictionary(checker, {u"je"});
  TScriptedSpellingDialog dialog;
  int dialogModeChanges = 0;
  checker.AddDialogCheckModeChangeHandler([&](void*) {
    ++dialogModeChanges;
    // The handler runs once on entering and once on leaving the dialog mode, so an odd count means
    // that the mode is on. This still holds for the second check, which brings the count to 4.
    EXPECT_EQ(checker.IsDialogCheckMode(), dialogModeChanges % 2 == 1);
  });
  std::u16string text = u"je";
  checker.Check(text);
  EXPECT_EQ(dialog.Boxes->Informed.size(), 1u);
  EXPECT_EQ(dialogModeChanges, 2);
  checker.OnSpellingComplete = [](TdxCustomSpellChecker*, bool& AHandled) { AHandled = true; };
  checker.Check(text);
  // The box count stays at 1 because the event handled the message; the result of the check is OK
  // nevertheless.
  EXPECT_EQ(dialog.Boxes->Informed.size(), 1u);
  EXPECT_EQ(checker.LastDialogResult(), TdxCustomSpellChecker::ModalResultOk);
}

TEST(SpellCheckerComponent, AddWordWithoutAnEnabledUserDictionaryChangesNothing) {
  TdxSpellChecker checker;
  AddMemoryDictionary(checker, {u"je"});
  int changes = 0;
  checker.AddSpellingOptionsChangedHandler([&](void*) { ++changes; });
  bool asked = false;
  checker.OnAddWord = [&](TdxUserSpellCheckerDictionary*, const std::u16string&, bool&) { asked = true; };
  EXPECT_FALSE(checker.HasEnabledUserDictionary());
  checker.AddWordToUserDictionary(u"slvo");
  auto* user = AddDictionary<TdxUserSpellCheckerDictionary>(checker, u"TdxUserSpellCheckerDictionary");
  user->SetEnabled(false);
  // Adding and disabling the dictionary may have raised notifications of their own; only those of
  // the next call are to be counted.
  changes = 0;
  checker.AddWordToUserDictionary(u"slvo");
  EXPECT_EQ(changes, 0);
  // The add event isn't raised either, since there is no enabled dictionary to offer the word to.
  EXPECT_FALSE(asked);
  EXPECT_FALSE(checker.IsValidWord(u"slvo"));
}

TEST(SpellCheckerComponent, AddWordGoesToTheFirstEnabledUserDictionaryUnlessHandled) {
  // Declared before the checker, so the folder outlives the dictionary whose file lies in it.
  TTemporaryFolder folder;
  TdxSpellChecker checker;
  auto* user = AddDictionary<TdxUserSpellCheckerDictionary>(checker, u"TdxUserSpellCheckerDictionary");
  user->SetDictionaryPath(folder / "user.dic");
  user->SetOptions({});
  user->Load();
  int changes = 0;
  checker.AddSpellingOptionsChangedHandler([&](void*) { ++changes; });
  checker.OnAddWord = [](TdxUserSpellCheckerDictionary*, const std::u16string& AWord, bool& AHandled) {
    // A handled word is left to the event: it isn't stored, so it stays invalid below, while
    // "slvo" is stored and becomes valid.
    AHandled = AWord == u"handled";
  };
  checker.AddWordToUserDictionary(u"handled");
  checker.AddWordToUserDictionary(u"slvo");
  EXPECT_TRUE(checker.IsValidWord(u"slvo"));
  EXPECT_FALSE(checker.IsValidWord(u"handled"));
  EXPECT_GE(changes, 2);
}

TEST(SpellCheckerComponent, IgnoreOnceListsBelongToTheirControl) {
  TdxSpellChecker checker;
  AddMemoryDictionary(checker, {u"je"});
  IdxUnknown first;
  IdxUnknown second;
  // Without positions the entry covers the word in this control's text. The same text checked for
  // the second control still reports it, and clearing the list brings the error back for the
  // first.
  checker.IgnoreOnce(&first, u"xx", nullptr, nullptr);
  EXPECT_TRUE(CheckText(checker, &first, u"je xx").Errors.empty());
  EXPECT_EQ(CheckText(checker, &second, u"je xx").Errors.size(), 1u);
  checker.ClearIgnoreOnceList(&first);
  EXPECT_EQ(CheckText(checker, &first, u"je xx").Errors.size(), 1u);
}

TEST(SpellCheckerIgnoreList, RemoveIsRefused) {
  TdxSpellCheckerIgnoreList list;
  list.Add(u"Slovo");
  // The list ignores case: "Slovo" is found as "slovo" and as "SLOVO".
  EXPECT_TRUE(list.Contains(u"slovo"));
  EXPECT_TRUE(list.Contains(nullptr, nullptr, u"SLOVO"));
  // Both overloads are wrapped in std::function because two lambdas have different types and could
  // not share one list.
  for (auto remove : {std::function<void()>([&] { list.Remove(u"slovo"); }),
                      std::function<void()>([&] { list.Remove(nullptr, nullptr, u"slovo"); })}) {
    try {
      remove();
      // Records the failure without leaving the test, so the second overload is tried as well.
      ADD_FAILURE() << "Remove did not fail";
    } catch (const EdxSpellCheckerException& AError) {
      EXPECT_EQ(AError.Message(), u"TdxSpellCheckerIgnoreList.Remove not implemented");
    }
  }
  EXPECT_TRUE(list.Contains(u"slovo"));
}

TEST(SpellCheckerIgnoreList, AControlTakesOneRegisteredList) {
  TdxSpellCheckerIgnoreOnceListsManager lists;
  IdxUnknown control;
  EXPECT_EQ(lists.Get(nullptr), nullptr);
  auto own = std::make_shared<TdxSpellCheckerIgnoreList>();
  lists.Register(&control, own);
  EXPECT_EQ(lists.Get(&control), own);
  // A control that already has a list refuses another; the owner must unregister the first before
  // registering a new one.
  EXPECT_THROW(lists.Register(&control, std::make_shared<TdxSpellCheckerIgnoreList>()), EPlatformInvalidOperation);
  lists.Unregister(&control);
  // Only the old list is ruled out here; whether Get now returns null or a fresh list is left
  // open.
  EXPECT_NE(lists.Get(&control), own);
}

// The long text of the race test: correct words, misspellings and repetitions.
std::u16string LongText() {
  // The separators matter: "ma ma " is a repetition, while "mam, " and the line end bring
  // punctuation and a line break into the text. "XYZ" is in no dictionary but passes as all
  // capitals. The 4000 pieces make 19,999 characters.
  const std::u16string pieces[] = {u"je ", u"slovo ", u"slvo ", u"ma ma ", u"XYZ ", u"mam, ", u"dobre\n"};
  std::u16string text;
  for (int i = 0; i < 4000; ++i) text += pieces[i % std::size(pieces)];
  return text;
}

TEST(SpellCheckerComponent, BackgroundCheckAndUserInterfaceQuestionsDoNotRace) {
  TdxSpellChecker checker;
  AddMemoryDictionary(checker, {u"je", u"slovo", u"ma", u"mam", u"dobre", u"slovy"});
  IdxUnknown control;
  const std::u16string text = LongText();
  // The run without a rival thread sets the expected errors; the parallel run has to find exactly
  // the same ones.
  const TAsyncRun alone = CheckText(checker, &control, text);
  ASSERT_FALSE(alone.Errors.empty());

  std::atomic<bool> done{false};
  TAsyncRun parallel;
  std::thread worker([&] {
    parallel = CheckText(checker, &control, text);
    // Set after the result is stored. The result itself is read only after join, so it needs no
    // lock of its own.
    done = true;
  });
  int rounds = 0;
  // At least 20 rounds run even if the worker finishes early.
  while (!done || rounds < 20) {
    checker.GetSuggestions(rounds % 2 ? u"slvo" : u"dbre");
    {
      // The cache is reached directly here, so the loop takes the checking lock itself; the other
      // calls are made without it.
      std::lock_guard lock(checker.CheckingLock());
      checker.SuggestionCache().Reset();
    }
    // The text holds no web addresses and no words with digits, so switching these options back
    // and forth during the check must not change its errors.
    checker.SpellingOptions().SetIgnoreUrls(rounds % 2 == 0);
    checker.SpellingOptions().SetIgnoreWordsWithNumbers(rounds % 2 == 0);
    checker.IsValidWord(u"slovo");
    ++rounds;
  }
  worker.join();
  EXPECT_EQ(parallel.Errors, alone.Errors);
}

}  // namespace
}  // namespace velmo::test
