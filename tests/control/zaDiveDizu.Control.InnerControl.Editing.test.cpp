/*
 * Exercises the inner control as a window would: editing state, UpdateUI, zoom, scrolling, units,
 * layout events, default font, undo, queued interface calls and the change of spell-checking
 * controllers. Most tests change something through the inner control or its host and then read
 * event counters or the owner's log, where the order of entries is part of the expectation. Text
 * and caret changes are wrapped in a model update, while typing goes through the command the
 * control itself picks. Formatting goes on apart from the test, so those that need pages wait for
 * the primary layout first. The last fixture swaps in a derived inner control whose controllers
 * write their creation and end to one log.
 */
#include "control/zaDiveDizu.Control.InnerControl.h"

#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Insert.Text.h"
#include "commands/zaDiveDizu.Commands.Keyboard.h"
#include "foundation/zaDiveDizu.Utils.BackgroundThreadUIUpdater.h"
#include "model/zaDiveDizu.DocumentModel.CharacterProperties.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "spelling/dxSpellCheckerCore.h"
#include "tests/control/TestInnerControl.h"
#include "tests/model/TestFullDocumentModel.h"
#include "tests/model/TestStoryText.h"
#include "tests/view/support/RecordingScrollBar.h"
#include "view/zaDiveDizu.View.Core.BackgroundFormatter.h"
#include "view/zaDiveDizu.View.Core.ScrollBarAdapter.h"
#include "view/zaDiveDizu.View.Core.ScrollController.h"
#include "view/zaDiveDizu.View.Core.SpellCheckerController.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace velmo::test {
namespace {

using I = TzaDiveDizuCommandId;

// Inherits the rig as well as the test base, so the tests reach Inner, Host and Owner as their own
// members.
class TInnerControlEditingTest : public ::testing::Test, public TInnerControlRig<> {
protected:
  TInnerControlEditingTest() {
    Owner.VerticalScrollBar = std::make_unique<TRecordingScrollBar>();
    Inner->EndInitialize();
    // Attached after EndInitialize, so whatever initialisation raises is not counted.
    Inner->Events.UpdateUI.Add([this](void*) { ++UpdateUICount; });
  }
  TdxPieceTable& Story() { return *Inner->GetDocumentModel()->GetPieceTable(); }
  // The result includes the paragraph mark that closes the story: an empty document reads "\r",
  // and one with "abc" typed into it reads "abc\r".
  std::u16string Text() { return StoryText(Story()); }
  // Inserts at position 0 and removes nothing, so it sets the whole text only on a document that
  // is still empty. Text already there would follow the new text.
  void SetText(const std::u16string& AText) {
    InModelUpdate(*Inner->GetDocumentModel(), [&] { Story().InsertText(0, AText); });
  }
  // A caret is a selection whose start and end are the same position.
  void Caret(int32_t APosition) {
    InModelUpdate(*Inner->GetDocumentModel(),
                  [&] { Inner->GetDocumentModel()->GetSelection()->SetInterval(APosition, APosition); });
  }
  // What typing runs, as the keyboard's flush of pending text does.
  void Type(const std::u16string& AText) {
    // Asked for anew at each call, because the control chooses the class by its current overtype
    // state.
    const std::unique_ptr<TdxControlCommand> command = Inner->CreateTypingCommand();
    // An unchecked cast: the command returned in overtype mode must derive from
    // TdxInsertTextCommand too, or this would be undefined behaviour.
    static_cast<TdxInsertTextCommand&>(*command).SetText(AText);
    command->Execute();
  }

  int32_t UpdateUICount = 0;
};

}  // namespace

// ---- read-only and overtype ----

TEST_F(TInnerControlEditingTest, ReadOnlyBlocksEditingCommandsAndIsRaisedOnce) {
  SetText(u"abc");
  Caret(1);
  int32_t changed = 0;
  Inner->OnReadOnlyChanged.Add([&](void* ASender) {
    // The sender is the host, whereas PageFormatted further down names the inner control.
    EXPECT_EQ(ASender, &Host);
    ++changed;
  });
  // The text and caret changes above may have counted already, so the count starts again here.
  UpdateUICount = 0;
  Host.SetReadOnly(true);
  // Setting the value it already has must raise nothing, hence one event for two calls.
  Host.SetReadOnly(true);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(UpdateUICount, 1);
  EXPECT_FALSE(Inner->GetIsEditable());
  // Read-only does not stop commands from being created; they exist but report that they cannot
  // execute.
  for (const I id : {I::InsertText, I::InsertParagraph, I::Delete, I::BackSpaceKey, I::ToggleFontItalic}) {
    const std::unique_ptr<TdxControlCommand> command = Inner->CreateCommand(id);
    ASSERT_NE(command, nullptr) << static_cast<int>(id);
    EXPECT_FALSE(command->CanExecute()) << static_cast<int>(id);
  }
  // Type calls Execute without asking CanExecute first, so the command itself has to leave the
  // text alone.
  Type(u"X");
  EXPECT_EQ(Text(), u"abc\r");
  Host.SetReadOnly(false);
  Type(u"X");
  // The blocked typing did not move the caret either: it is still at 1, and "X" lands between "a"
  // and "b".
  EXPECT_EQ(Text(), u"aXbc\r");
}

TEST_F(TInnerControlEditingTest, OvertypeSwitchesTypingToOvertypeText) {
  SetText(u"abcd");
  Caret(1);
  int32_t changed = 0;
  Inner->OnOvertypeChanged.Add([&](void*) { ++changed; });
  // The class objects are compared by address, which tells the exact command class and not just a
  // common base.
  EXPECT_EQ(&Inner->CreateTypingCommand()->GetCommandClass(), &TdxControlCommandClass::Of<TdxInsertTextCommand>());
  // The Insert key, through the window control.
  TdxToggleOvertypeCommand toggle(&Host);
  toggle.Execute();
  EXPECT_TRUE(Inner->GetOvertype());
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(&Inner->CreateTypingCommand()->GetCommandClass(), &TdxControlCommandClass::Of<TdxOvertypeTextCommand>());
  Type(u"XY");
  // Starting at 1, "X" replaces "b" and "Y" replaces "c", which leaves the caret at 3 before "d".
  // The insertion of "Z" below starts from there.
  EXPECT_EQ(Text(), u"aXYd\r");
  toggle.Execute();
  Type(u"Z");
  EXPECT_EQ(Text(), u"aXYZd\r");
  // One event for each toggle; typing in between adds none.
  EXPECT_EQ(changed, 2);
}

// ---- UpdateUI ----

TEST_F(TInnerControlEditingTest, UpdateUIRunsOnceOnIdleAfterAChange) {
  // While this is on, changes must only note that an update is due, so the three changes below
  // leave the count at 0.
  Inner->SetUpdateUIOnIdle(true);
  UpdateUICount = 0;
  SetText(u"abc");
  Caret(2);
  Inner->SetModified(false);
  EXPECT_EQ(UpdateUICount, 0);
  // Turning the mode off must not lose the request that is waiting: after this and the idle call
  // the count is exactly 1 for all three changes.
  Inner->SetUpdateUIOnIdle(false);
  Inner->OnApplicationIdle();
  EXPECT_EQ(UpdateUICount, 1);
  // Nothing has changed since, so a further idle call raises nothing.
  Inner->OnApplicationIdle();
  EXPECT_EQ(UpdateUICount, 1);
}

TEST_F(TInnerControlEditingTest, UpdateUIInsideAnUpdateIsRaisedOnceAtItsEnd) {
  UpdateUICount = 0;
  Inner->BeginUpdate();
  Host.SetOvertype(true);
  // The value is back where it started, yet the update still raises one event at its end: the
  // request is remembered, not the difference in state.
  Host.SetOvertype(false);
  EXPECT_EQ(UpdateUICount, 0);
  Inner->EndUpdate();
  EXPECT_EQ(UpdateUICount, 1);
}

// ---- zoom, scrolling, units ----

TEST_F(TInnerControlEditingTest, ZoomReachesTheActiveViewAndIsRaisedAfterItsUpdate) {
  std::vector<std::string> events;
  // Records the lock state at the moment of the event, so "zoom" as the only entry proves both
  // that it came once and that the update had ended by then.
  Inner->OnZoomChanged.Add([&](void*) { events.push_back(Inner->GetIsUpdateLocked() ? "locked" : "zoom"); });
  Owner.Log.clear();
  Inner->GetActiveView()->SetZoomFactor(2.0f);
  EXPECT_FLOAT_EQ(Inner->GetActiveView()->ZoomFactor(), 2.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"zoom"}));
  ASSERT_FALSE(Owner.Log.empty());
  EXPECT_EQ(Owner.Log.front(), "BeginUpdate");
  // The owner hears of the zoom inside the update, while the event above comes after it.
  EXPECT_EQ(Owner.Log[1], "ZoomChanging");
  EXPECT_FALSE(Inner->GetIsUpdateLocked());
}

TEST_F(TInnerControlEditingTest, ScrollValuesReachTheActiveViewsController) {
  std::u16string text;
  // Enough paragraphs to give the scroll bar a range to move in.
  for (int32_t i = 0; i < 200; ++i) text += u"line\r";
  SetText(text);
  // The scroll range depends on the formatted pages, so it is refreshed only once they are there.
  Inner->GetFormatter()->WaitForPrimaryLayoutComplete();
  Inner->UpdateVerticalScrollBar(false);
  TzaDiveDizuViewVerticalScrollController& controller = Inner->GetActiveView()->VerticalScrollController();
  const int64_t middle = controller.ScrollBarAdapter().Maximum() / 2;
  // With a maximum of 0 or 1 the integer division gives 0, and the checks below could pass without
  // anything having scrolled.
  ASSERT_GT(middle, 0);
  Inner->SetVerticalScrollValue(middle);
  EXPECT_EQ(controller.ScrollBarAdapter().Value(), middle);
  EXPECT_EQ(Inner->GetVerticalScrollValue(), middle);
  EXPECT_EQ(Inner->GetVerticalScrollPosition(), middle);
  Inner->SetVerticalScrollValue(0);
  EXPECT_EQ(Inner->GetVerticalScrollValue(), 0);
}

TEST_F(TInnerControlEditingTest, AMeasurementUnitChangeResetsBothRulers) {
  Owner.Log.clear();
  Inner->SetMeasurementUnit(TzaDiveDizuDocumentUnit::Centimeter);
  // The whole log is compared, so the unit change must cause these two calls in this order and
  // nothing else, not even an update bracket.
  EXPECT_EQ(Owner.Log, (std::vector<std::string>{"UpdateHorizontalRuler", "UpdateVerticalRuler"}));
}

TEST_F(TInnerControlEditingTest, ALayoutUnitChangeReachesTheViewAndTheWindow) {
  int32_t changed = 0;
  Inner->OnLayoutUnitChanged.Add([&](void*) { ++changed; });
  Owner.Log.clear();
  Host.SetLayoutUnit(TdxDocumentLayoutUnit::Twip);
  EXPECT_EQ(Inner->GetLayoutUnit(), TdxDocumentLayoutUnit::Twip);
  EXPECT_EQ(changed, 1);
  std::vector<std::string> window;
  // Drops update brackets, ruler calls and the secondary formatting redraw, so that only the calls
  // about size and drawing are left and their order can be compared exactly.
  for (const std::string& entry : Owner.Log)
    if (entry != "BeginUpdate" && entry != "EndUpdate" && entry.find("Ruler") == std::string::npos &&
        entry != "RedrawEnsureSecondaryFormattingComplete")
      window.push_back(entry);
  EXPECT_EQ(window, (std::vector<std::string>{"ResizeView", "Redraw"}));
  // The active view's formatter measures with the new strategy.
  Inner->GetFormatter()->WaitForPrimaryLayoutComplete();
  EXPECT_TRUE(Inner->GetFormatter()->PrimaryLayoutComplete());
}

// ---- the active view's layout through the server ----

TEST_F(TInnerControlEditingTest, TheActiveViewsFormattedPagesAreTheServersPageEvents) {
  // Atomic, because the handlers may run on the formatter's worker while the test's own thread
  // reads the values.
  std::atomic<int32_t> pages{0};
  // Stays at -1 until a page arrives, which the check for at least 0 would reveal.
  std::atomic<int32_t> lastPage{-1};
  std::atomic<int32_t> documents{0};
  Inner->Events.PageFormatted.Add([&](void* ASender, const TdxPageFormattedEventArgs& AArgs) {
    EXPECT_EQ(ASender, Inner.get());
    lastPage = AArgs.PageIndex();
    ++pages;
  });
  Inner->Events.DocumentFormatted.Add([&](void*) { ++documents; });
  // Addresses are compared: the server hands out the active view's own layout, not a copy of it.
  EXPECT_EQ(Inner->GetModelDocumentLayout(), &Inner->GetActiveView()->DocumentLayout());
  EXPECT_EQ(Inner->GetFormattingController(), &Inner->GetActiveView()->FormattingController());
  std::u16string text;
  for (int32_t i = 0; i < 120; ++i) text += u"line\r";
  SetText(text);
  Inner->GetFormatter()->WaitForPrimaryLayoutComplete();
  // Page indexes are read from the active view's pages.
  EXPECT_GE(pages.load(), 1);
  EXPECT_GE(lastPage.load(), 0);
  // An index is valid below the page count, so the last page reported must exist in the layout the
  // server returns.
  EXPECT_LT(lastPage.load(), Inner->GetModelDocumentLayout()->Pages().GetCount());
}

// ---- font and colour ----

TEST_F(TInnerControlEditingTest, TheOwnersFontAndColourGoToTheDefaultCharacterStyleOnlyWhenAsked) {
  TdxDocumentModel& model = *Inner->GetDocumentModel();
  auto& defaults = static_cast<TdxCharacterStyle*>(model.GetCharacterStyles()->DefaultItem())->CharacterProperties();
  // The owner has not asked for anything yet, so this call must leave the default style without a
  // colour of its own.
  Inner->ApplyFontAndForeColor();
  EXPECT_FALSE(defaults.GetUseForeColor());
  Owner.ApplyForeColor = true;
  Owner.ApplyFontName = true;
  Inner->ApplyFontAndForeColor();
  EXPECT_EQ(defaults.GetForeColor(), 0xFF204060u);
  EXPECT_EQ(defaults.GetFontName(), u"Arial");
  // The defaults are written without an undo entry, so a user cannot undo the control's own font
  // setting.
  EXPECT_FALSE(Inner->CanUndo());
}

// ---- convenience commands ----

TEST_F(TInnerControlEditingTest, ConvenienceCommandsRunTheirCommands) {
  EXPECT_FALSE(Inner->CanUndo());
  SetText(u"abc");
  EXPECT_TRUE(Inner->CanUndo());
  EXPECT_FALSE(Inner->CanRedo());
  Inner->Undo();
  // Undo takes back the whole insertion at once, and the closing paragraph mark remains.
  EXPECT_EQ(Text(), u"\r");
  EXPECT_TRUE(Inner->CanRedo());
  Inner->Redo();
  EXPECT_EQ(Text(), u"abc\r");
  Inner->SelectAll();
  // Three letters and the closing paragraph mark make 4.
  EXPECT_EQ(Inner->GetDocumentModel()->GetSelection()->GetLength(), 4);
  Inner->DeselectAll();
  EXPECT_EQ(Inner->GetDocumentModel()->GetSelection()->GetLength(), 0);
  Inner->ClearUndo();
  EXPECT_FALSE(Inner->CanUndo());
}

// ---- rulers and resize from the deferred events ----

TEST_F(TInnerControlEditingTest, MovingTheCaretResetsTheRulers) {
  SetText(u"abc");
  // Cleared after the insertion, whose own ruler calls would otherwise be counted with those of
  // the caret.
  Owner.Log.clear();
  Caret(1);
  std::vector<std::string> rulers;
  for (const std::string& entry : Owner.Log)
    if (entry.find("Ruler") != std::string::npos) rulers.push_back(entry);
  EXPECT_EQ(rulers, (std::vector<std::string>{"UpdateHorizontalRuler", "UpdateVerticalRuler"}));
}

// ---- the user-interface hand-over ----

TEST_F(TInnerControlEditingTest, CollectedRequestsGoToTheWindowsUpdaterInOrderOnce) {
  // The test needs an updater that collects requests, so it stops here if the rig starts with
  // another kind.
  ASSERT_NE(dynamic_cast<TdxDeferredBackgroundThreadUIUpdater*>(Inner->GetBackgroundThreadUIUpdater()), nullptr);
  std::vector<int> ran;
  const auto first = std::make_shared<const std::function<void()>>([&] { ran.push_back(1); });
  const auto second = std::make_shared<const std::function<void()>>([&] { ran.push_back(2); });
  Inner->GetBackgroundThreadUIUpdater()->UpdateUI(Inner.get(), first);
  Inner->GetBackgroundThreadUIUpdater()->UpdateUI(Inner.get(), second);
  // The same shared pointer a second time. The repeat moves the request to the end instead of
  // adding another: 1, then 1 2, then 2 1.
  Inner->GetBackgroundThreadUIUpdater()->UpdateUI(Inner.get(), first);
  // Replacing the updater hands the collected requests to the new one, which only queues them;
  // that is why nothing has run at the next check.
  Inner->SetBackgroundThreadUIUpdater(std::make_unique<TdxBeginInvokeBackgroundThreadUIUpdater>());
  EXPECT_TRUE(ran.empty());
  TdxUIThreadSyncService::Instance().ProcessQueue(Inner.get());
  EXPECT_EQ(ran, (std::vector<int>{2, 1}));
}

TEST_F(TInnerControlEditingTest, StoppingFormattingDropsWhatTheControlQueued) {
  bool ran = false;
  TdxUIThreadSyncService::Instance().EnqueueInvokeInUIThread(Inner.get(), [&] { ran = true; });
  Inner->StopFormatting();
  EXPECT_FALSE(TdxUIThreadSyncService::Instance().HasQueued(Inner.get()));
  // Called without naming a control this time, to show that the dropped call is not run by a
  // general pass either.
  TdxUIThreadSyncService::Instance().ProcessQueue();
  EXPECT_FALSE(ran);
}

// ---- spell checking ----

namespace {

using TLog = std::vector<std::string>;

// Records when each controller goes and whether the worker was held then. The last controller goes
// in the inner control's own destructor, after the test control's members: it shares the log.
class TRecordingSpellCheckerController : public TdxEmptySpellCheckerController {
public:
  TRecordingSpellCheckerController(std::shared_ptr<TLog> ALog, int32_t AIndex, TdxInnerDiveDizuControl& AInner)
      : FLog(std::move(ALog)), FIndex(AIndex), FInner(AInner) {}
  // Tells three situations apart: a formatter with a suspend count above 0 gives "held", one with
  // a count of 0 gives "running", and a null formatter gives "with its formatter". FInner is used
  // here, so the inner control must still exist when its controller goes.
  ~TRecordingSpellCheckerController() override {
    const TdxBackgroundFormatter* formatter = FInner.GetFormatter();
    const bool held = formatter && formatter->GetThreadSuspendCount() > 0;
    FLog->push_back("stop " + std::to_string(FIndex) + (held ? " held" : formatter ? " running" : " with its formatter"));
  }

private:
  std::shared_ptr<TLog> FLog;
  int32_t FIndex;
  TdxInnerDiveDizuControl& FInner;
};

class TRecordingSpellCheckInnerControl : public TdxInnerDiveDizuControl {
public:
  using TdxInnerDiveDizuControl::TdxInnerDiveDizuControl;
  std::shared_ptr<TLog> Log = std::make_shared<TLog>();
  int32_t Created = 0;

protected:
  // Logs before building, so the entry for a new controller stands ahead of anything its arrival
  // causes. A call made from the base constructor would not reach this override, so the "create 1"
  // entry also shows that creation waits until this class is constructed.
  std::unique_ptr<TdxSpellCheckerControllerBase> CreateSpellCheckerController() override {
    // Incremented before it is written, so numbering starts at 1 and the controller built below
    // gets the same number.
    Log->push_back("create " + std::to_string(++Created));
    return std::make_unique<TRecordingSpellCheckerController>(Log, Created, *this);
  }
};

// Does nothing and answers false to each question. The tests need only its presence as the
// registered instance, not any checking.
class TFakeSpellChecker : public IdxUnknown, public IdxSpellChecker {
public:
  void CheckFinish() override {}
  void CheckStart(IdxUnknown*) override {}
  void DrawMisspellings(IdxUnknown*, IdxUnknown*) override {}
  bool IsSpellCheckerDialogControl(uintptr_t) override { return false; }
  void KeyPress(char16_t) override {}
  void LayoutChanged(IdxUnknown*) override {}
  bool QueryPopup(IdxUnknown*, const TdxSpellCheckerPoint&) override { return false; }
  void SelectionChanged(IdxUnknown*) override {}
  void TextChanged(IdxUnknown*) override {}
  void Undo() override {}
};

class TSpellCheckSwitchTest : public ::testing::Test, public TInnerControlRig<TRecordingSpellCheckInnerControl> {
protected:
  TSpellCheckSwitchTest() { Inner->EndInitialize(); }
  // The instance is global and would carry over into the next test. This body runs before the rig
  // is destroyed, so the inner control is still there to react to the change.
  ~TSpellCheckSwitchTest() override { TdxSpellCheckerInstance::SetInstance(nullptr); }
  // Real means anything but the empty manager type, which the cast detects by giving null.
  bool MainStoryHasARealManager() {
    return dynamic_cast<TdxEmptySpellCheckerManager*>(&Story().SpellCheckerManager()) == nullptr;
  }
  TdxPieceTable& Story() { return *Inner->GetDocumentModel()->GetPieceTable(); }
};

}  // namespace

TEST_F(TSpellCheckSwitchTest, ARegisteredCheckerSwitchesTheControllerAndStopsTheOldWithTheWorkerHeld) {
  EXPECT_EQ(*Inner->Log, (TLog{"create 1"}));
  EXPECT_FALSE(MainStoryHasARealManager());
  Owner.Log.clear();
  TFakeSpellChecker checker;
  TdxSpellCheckerInstance::SetInstance(&checker);
  // The new controller is created before the old one goes, and the old one goes while the worker
  // is held, so the worker cannot be using it at that moment.
  EXPECT_EQ(*Inner->Log, (TLog{"create 1", "create 2", "stop 1 held"}));
  EXPECT_TRUE(Inner->CanSpelling());
  EXPECT_TRUE(MainStoryHasARealManager());
  // The whole main story is checked again.
  EXPECT_EQ(Story().SpellCheckerManager().UncheckedIntervals().GetCount(), 1);
  EXPECT_EQ(Owner.Log.back(), "RedrawEnsureSecondaryFormattingComplete");
  TdxSpellCheckerInstance::SetInstance(nullptr);
  // The last entry is again a stop, so a third controller was created ahead of it.
  EXPECT_EQ(Inner->Log->back(), "stop 2 held");
  EXPECT_FALSE(MainStoryHasARealManager());
}

TEST_F(TSpellCheckSwitchTest, ReadOnlySwitchesToEmptyManagers) {
  TFakeSpellChecker checker;
  TdxSpellCheckerInstance::SetInstance(&checker);
  ASSERT_TRUE(MainStoryHasARealManager());
  Inner->SetReadOnly(true);
  EXPECT_FALSE(Inner->CanSpelling());
  EXPECT_FALSE(MainStoryHasARealManager());
  // One controller at initialisation, one for the registered checker and one for the switch to
  // read-only.
  EXPECT_EQ(Inner->Created, 3);
}

TEST_F(TSpellCheckSwitchTest, AViewSwitchGivesTheNewFormatterANewController) {
  Inner->SetActiveViewType(TzaDiveDizuViewType::Draft);
  // The order is the reverse of a checker switch: the old formatter is gone first, then its
  // controller, and only then is the next controller created.
  EXPECT_EQ(*Inner->Log, (TLog{"create 1", "stop 1 with its formatter", "create 2"}));
}

}  // namespace velmo::test
