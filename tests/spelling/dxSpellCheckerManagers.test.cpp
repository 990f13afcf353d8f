/*
 * Checks when the check-as-you-type and auto-correct managers attach to a control, and how whole
 * controls and containers are checked through the dialog. A test gives the checker an edit by
 * calling CheckStart, Check or CheckContainer; the registry makes its adapter, and the
 * expectations read the manager's state or what a scripted dialog recorded. The adapter
 * registration and the focus provider are global, so the fixture installs them in its constructor
 * and removes them in its destructor.
 */
#include "spelling/dxSpellCheckerManagers.h"

#include "CheckModeTestSupport.h"
#include "platform/Platform.UIThreadSync.h"
#include "spelling/dxSpellChecker.Options.h"
#include "spelling/dxSpellCheckerAutoCorrectOptions.h"
#include "spelling/dxSpellCheckerTextAdapter.h"

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

// An edit box of a window: a string, a parent and the adapter the registry makes.
class TEditControl : public IdxUnknown, public IdxSpellCheckerControlParent {
public:
  explicit TEditControl(IdxUnknown* AParent = nullptr) : Parent(AParent) {}
  IdxUnknown* GetParentControl() override { return Parent; }
  IdxUnknown* Parent;
  // One known and one unknown word: the dictionary holds "je", so a checked edit adds exactly one
  // entry to dialog.Found. Counting entries therefore counts checked controls.
  std::u16string Text = u"je xx";
};

// A marker with no members of its own; being found among the parents of a control is what switches
// spelling off.
class TDisabledPanel : public IdxUnknown, public IdxDisabledSpellChecking {};

// A plain string adapter without auto-correct support, a difference the auto-correct manager test
// depends on.
class TEditAdapter : public TdxSpellCheckerStringAdapter {
public:
  explicit TEditAdapter(TEditControl& AEdit) : TdxSpellCheckerStringAdapter(AEdit.Text), FEdit(AEdit) {}
  IdxUnknown* GetEdit() override { return &FEdit; }

private:
  TEditControl& FEdit;
};

class SpellCheckerManagers : public testing::Test {
protected:
  SpellCheckerManagers() {
    TdxSpellCheckerAdapters::Register<TEditControl>(
        [](IdxUnknown* AObject) { return std::make_shared<TEditAdapter>(dynamic_cast<TEditControl&>(*AObject)); });
    SetSpellCheckerFocusedControlProvider([this] { return Focused; });
    AddMemoryDictionary(Checker, {u"je"});
    // Counts how often permission to start is asked and answers with Allow, so a test can tell
    // "never asked" from "asked and refused".
    Checker.OnCheckAsYouTypeStart = [this](TdxCustomSpellChecker*, IdxUnknown*, bool& AAllow) {
      ++Starts;
      AAllow = Allow;
    };
  }
  ~SpellCheckerManagers() override {
    TdxSpellCheckerAdapters::Unregister<TEditControl>();
    SetSpellCheckerFocusedControlProvider(nullptr);
  }

  TdxSpellCheckerCustomCheckAsYouTypeManager& Manager() { return *Checker.CheckAsYouTypeManager(); }

  TdxSpellChecker Checker;
  IdxUnknown* Focused = nullptr;
  int Starts = 0;
  bool Allow = true;
};

TEST_F(SpellCheckerManagers, InactiveManagersAttachNothing) {
  TEditControl edit;
  Checker.CheckStart(&edit);
  EXPECT_EQ(Manager().Edit(), nullptr);
  EXPECT_EQ(Checker.AutoCorrectManager()->Edit(), nullptr);
  // An inactive manager must not even ask the start handler.
  EXPECT_EQ(Starts, 0);
}

TEST_F(SpellCheckerManagers, AnActiveManagerFollowsTheFocus) {
  Checker.CheckAsYouTypeOptions().SetActive(true);
  TEditControl edit;
  int finishes = 0;
  Checker.OnCheckAsYouTypeFinish = [&](TdxCustomSpellChecker*, IdxUnknown* AControl) {
    EXPECT_EQ(AControl, &edit);
    ++finishes;
  };
  Checker.CheckStart(&edit);
  EXPECT_EQ(Manager().Edit(), &edit);
  ASSERT_NE(Manager().CheckMode(), nullptr);
  // While attached, the checker exposes the manager's check mode as its own, and it must not be
  // taken for a dialog check.
  EXPECT_EQ(Checker.CheckMode(), Manager().CheckMode());
  EXPECT_FALSE(Checker.IsDialogCheckMode());
  Checker.CheckFinish();
  EXPECT_EQ(Manager().Edit(), nullptr);
  EXPECT_EQ(Manager().CheckMode(), nullptr);
  // Detaching reports the control it leaves, once, and drops the check mode along with the edit.
  EXPECT_EQ(finishes, 1);
}

TEST_F(SpellCheckerManagers, AControlUnderADisabledContainerIsNeverAttached) {
  Checker.CheckAsYouTypeOptions().SetActive(true);
  TDisabledPanel panel;
  // The disabled panel is two levels up, so the whole chain of parents has to be searched and not
  // just the direct one. The start handler is not consulted.
  TEditControl group(&panel);
  TEditControl edit(&group);
  Checker.CheckStart(&edit);
  EXPECT_EQ(Manager().Edit(), nullptr);
  EXPECT_EQ(Starts, 0);
}

TEST_F(SpellCheckerManagers, ARefusingStartHandlerLeavesTheManagerDetached) {
  Checker.CheckAsYouTypeOptions().SetActive(true);
  Allow = false;
  TEditControl edit;
  Checker.CheckStart(&edit);
  // The refusal comes after the question, so the count is 1 while neither adapter nor check mode
  // remains.
  EXPECT_EQ(Starts, 1);
  EXPECT_EQ(Manager().Adapter(), nullptr);
  EXPECT_EQ(Manager().CheckMode(), nullptr);
}

TEST_F(SpellCheckerManagers, ADialogCheckSuspendsAttachingUntilTheQueuedCall) {
  Checker.CheckAsYouTypeOptions().SetActive(true);
  TEditControl first;
  TEditControl second;
  Checker.CheckStart(&first);
  TScriptedSpellingDialog dialog;
  // Runs inside Check, while the dialog is open. Focus moves to the second edit, yet the finish
  // and start calls must leave the manager on the first.
  dialog.Answers.push_back([&](TdxSpellCheckerDialogCheckMode& AMode) {
    AMode.Ignore();
    EXPECT_TRUE(Checker.IsSpellCheckerDialogControl(0));
    Focused = &second;
    Checker.CheckFinish();
    Checker.CheckStart(&second);
    EXPECT_EQ(Manager().Edit(), &first);
  });
  Checker.Check(&first);
  EXPECT_EQ(dialog.Found.size(), 1u);
  EXPECT_EQ(Manager().Edit(), &first);
  // Attaching is postponed to a call queued under the manager's address. Check has returned by now
  // and the manager still holds the first edit; processing the queue moves it to the second.
  EXPECT_TRUE(TdxUIThreadSyncService::Instance().HasQueued(&Manager()));
  TdxUIThreadSyncService::Instance().ProcessQueue(&Manager());
  EXPECT_EQ(Manager().Edit(), &second);
}

TEST_F(SpellCheckerManagers, CheckOfAControlWithoutAdapterDoesNothing) {
  int events = 0;
  Checker.OnBeforeCheck = [&](TdxCustomSpellChecker*) { ++events; };
  IdxUnknown unknown;
  Checker.Check(&unknown);
  // The adapter is looked up before OnBeforeCheck fires, so an unsupported control causes no
  // event.
  EXPECT_EQ(events, 0);
}

TEST_F(SpellCheckerManagers, TheAutoCorrectManagerWantsAnAutoCorrectAdapter) {
  Checker.AutoCorrectOptions().SetActive(true);
  TEditControl edit;
  Focused = &edit;
  Checker.KeyPress(u'a');
  // The key is remembered even though TEditAdapter cannot auto-correct and nothing gets attached.
  EXPECT_EQ(Checker.AutoCorrectManager()->LastKey(), u'a');
  EXPECT_EQ(Checker.AutoCorrectManager()->Edit(), nullptr);
}

class TContainer : public IdxUnknown, public IdxSpellCheckerContainer {
public:
  std::vector<TControl> GetTabOrderList() override { return Controls; }
  std::vector<TControl> Controls;
};

TEST_F(SpellCheckerManagers, AContainerCheckShowsOneMessageForAllItsControls) {
  TEditControl direct;
  TEditControl nested;
  TEditControl unfocusable;
  IdxUnknown unsupported;
  TContainer container;
  // The first flag is false for the edit that cannot take focus, the second for the nested one.
  // The last control has no registered adapter.
  container.Controls = {{&direct, true, true}, {&nested, true, false}, {&unfocusable, false, true},
                        {&unsupported, true, true}};
  struct TCase {
    bool Recursive;
    size_t Checked;
  };
  // Without recursion just the direct edit is checked. With it the nested one is added, giving 2;
  // the unfocusable and unsupported controls are skipped both times. Either way a single message
  // closes the run.
  for (const TCase& check : {TCase{false, 1}, TCase{true, 2}}) {
    SCOPED_TRACE(check.Recursive);
    TScriptedSpellingDialog dialog;
    Checker.CheckContainer(&container, check.Recursive);
    EXPECT_EQ(dialog.Found.size(), check.Checked);
    EXPECT_EQ(dialog.Boxes->Informed.size(), 1u);
    EXPECT_FALSE(Checker.IsCheckingContainer());
  }
}

TEST_F(SpellCheckerManagers, AContainerCheckStopsWhenTheHandlerSaysSo) {
  TEditControl first;
  TEditControl second;
  TContainer container;
  container.Controls = {{&first, true, true}, {&second, true, true}};
  Checker.OnCheckControlInContainer = [](TdxCustomSpellChecker*, IdxUnknown*, bool&, bool& AContinue) {
    AContinue = false;
  };
  TScriptedSpellingDialog dialog;
  Checker.CheckContainer(&container, true);
  // The first control is still checked although the handler clears AContinue at once; the second
  // is not reached. A stopped run shows no completion message and ends as cancelled.
  EXPECT_EQ(dialog.Found.size(), 1u);
  EXPECT_TRUE(dialog.Boxes->Informed.empty());
  EXPECT_EQ(Checker.LastDialogResult(), TdxCustomSpellChecker::ModalResultCancel);
}

}  // namespace
}  // namespace velmo::test
