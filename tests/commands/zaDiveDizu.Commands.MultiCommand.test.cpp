/*
 * Checks how a composite command runs its nested commands, derives its UI state from theirs, and
 * brackets the run with update locks, one history transaction and listener calls. The nested
 * commands append a text to the story and to a shared log, so a test reads the order of execution
 * from the log and the effect from the story. One test composite takes a ready list and reports to
 * a recording listener; the other has its list filled by a callback and is not transacted.
 * Availability comes from functions supplied by the test, which can depend on what earlier nested
 * commands did.
 */
#include "commands/zaDiveDizu.Commands.MultiCommand.h"

#include "CommandTestSupport.h"
#include "model/TestStoryText.h"
#include "model/zaDiveDizu.DocumentModel.History.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmo::test {
namespace {

// The defaults describe an available, unchecked command. Brace initialisers list enabled, visible,
// checked in that order, so {false, true, false} is disabled but visible.
struct TNestedState {
  bool Enabled = true;
  bool Visible = true;
  bool Checked = false;
};

// Appends its text to the document; its state comes from the test, asked at each query.
class TAppendCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  TAppendCommand(IzaDiveDizuControl* AControl, std::u16string AText, std::function<TNestedState()> AState,
                 std::vector<std::u16string>& ALog)
      : TzaDiveDizuMenuItemSimpleCommand(AControl), FText(std::move(AText)), FState(std::move(AState)), FLog(ALog) {}

  void UpdateUIStateCore(IdxCommandUIState* AState) override {
    // One call supplies all three flags, so a callback that records something leaves exactly one
    // entry per query.
    const TNestedState state = FState();
    AState->SetEnabled(state.Enabled);
    AState->SetVisible(state.Visible);
    AState->SetChecked(state.Checked);
  }
  void ExecuteCore() override {
    // Logged before the throw and the insertion, so the log names the commands that were started,
    // including one that fails.
    FLog.push_back(FText);
    if (FText == u"!") throw std::runtime_error("failed");
    TdxDocumentModel& model = *GetDocumentModel();
    // The end position is read anew at each run, so texts land in the order of execution before
    // the final paragraph mark: a and then b give "ab\r".
    InModelUpdate(model, [&] { model.GetPieceTable()->InsertText(model.GetPieceTable()->GetDocumentEndLogPosition(), FText); });
  }
  void SetCommandSourceType(TdxCommandSourceType AValue) override {
    // Counts calls, not changes of value, so a needless second forwarding by the composite shows
    // up as 2.
    ++SourceTypeChanges;
    TzaDiveDizuMenuItemSimpleCommand::SetCommandSourceType(AValue);
  }
  int32_t SourceTypeChanges = 0;

private:
  std::u16string FText;
  std::function<TNestedState()> FState;
  // A reference to the test's log, which therefore has to outlive the command.
  std::vector<std::u16string>& FLog;
};

// Puts the test's recorder in place of the listener service, so that the begin and end calls
// around a run can be compared as a list.
class TListenedMultiCommand : public TdxCustomTransactedMultiCommand {
public:
  TListenedMultiCommand(IzaDiveDizuControl* AControl, TdxCommandCollection ACommands,
                        TdxMultiCommandExecutionMode AExecutionMode, TdxMultiCommandUpdateUIStateMode AUpdateUIStateMode,
                        TRecordingListener& AListener)
      : TdxCustomTransactedMultiCommand(AControl, std::move(ACommands), AExecutionMode, AUpdateUIStateMode),
        FListener(AListener) {}
  IdxCommandExecutionListenerService* GetCommandExecutionListener() const override { return &FListener; }

private:
  TRecordingListener& FListener;
};

// A multi-command that is not transacted, of given modes.
class TPlainMultiCommand : public TdxMultiCommand {
public:
  // The callback is only stored here. A call made while the base constructor runs could not reach
  // the CreateCommands override, so the list has to be built after construction.
  TPlainMultiCommand(IzaDiveDizuControl* AControl, std::function<void(TdxCommandCollection&)> ACreate,
                     TdxMultiCommandExecutionMode AExecutionMode, TdxMultiCommandUpdateUIStateMode AUpdateUIStateMode)
      : TdxMultiCommand(AControl), FCreate(std::move(ACreate)), FExecutionMode(AExecutionMode),
        FUpdateUIStateMode(AUpdateUIStateMode) {}
  TdxMultiCommandExecutionMode GetExecutionMode() const override { return FExecutionMode; }
  TdxMultiCommandUpdateUIStateMode GetUpdateUIStateMode() const override { return FUpdateUIStateMode; }
  // Shows whether the nested list is built once or again for each use.
  int32_t CreateCount = 0;

protected:
  void CreateCommands() override {
    ++CreateCount;
    FCreate(Commands());
  }

private:
  std::function<void(TdxCommandCollection&)> FCreate;
  TdxMultiCommandExecutionMode FExecutionMode;
  TdxMultiCommandUpdateUIStateMode FUpdateUIStateMode;
};

using TExecution = TdxMultiCommandExecutionMode;
using TUIState = TdxMultiCommandUpdateUIStateMode;

class MultiCommandTest : public ::testing::Test, protected TCommandTestBase {
protected:
  // The result is typed as the base command pointer, so it can go straight into a command
  // collection. Without a state function the command is available and unchecked.
  std::unique_ptr<TdxCommand> Append(const std::u16string& AText, std::function<TNestedState()> AState = [] {
    return TNestedState{};
  }) {
    return std::make_unique<TAppendCommand>(&Control, AText, std::move(AState), Log);
  }
  static std::function<TNestedState()> Fixed(TNestedState AState) {
    return [AState] { return AState; };
  }
  template <class... T>
  TdxCommandCollection List(T... ACommands) {
    // A braced list would copy its elements, which unique pointers forbid, so each one is moved
    // in. The comma fold keeps the argument order, which becomes the order of execution.
    TdxCommandCollection result;
    (result.push_back(std::move(ACommands)), ...);
    return result;
  }
  // Runs one state query and returns the filled state, which some tests then pass to ForceExecute.
  TdxCommandUIStateReference StateOf(TdxCommand& ACommand) {
    TdxCommandUIStateReference state = ACommand.CreateDefaultCommandUIState();
    ACommand.UpdateUIState(state.Get());
    return state;
  }
  std::unique_ptr<TdxCustomTransactedMultiCommand> Transacted(TdxCommandCollection ACommands, TExecution AExecution,
                                                              TUIState AUIState) {
    return std::make_unique<TListenedMultiCommand>(&Control, std::move(ACommands), AExecution, AUIState, Listener);
  }

  std::vector<std::u16string> Log;
  TRecordingListener Listener;
};

TEST_F(MultiCommandTest, FirstAvailableSkipsADisabledCommandAndRunsOnlyTheNext) {
  // Here a is visible but disabled, so it is skipped without a log entry; c is available but comes
  // after the command that ran.
  auto command = Transacted(List(Append(u"a", Fixed({false, true, false})), Append(u"b"), Append(u"c")),
                            TExecution::ExecuteFirstAvailable, TUIState::EnableIfAnyAvailable);
  command->Execute();
  EXPECT_EQ(Log, (std::vector<std::u16string>{u"b"}));
  EXPECT_EQ(StoryText(Story()), u"b\r");
}

// Counts a nested command as not executed, so that the next available one runs too.
class TUncountedFirstCommand : public TPlainMultiCommand {
public:
  using TPlainMultiCommand::TPlainMultiCommand;
  // The nested command really runs and only the answer is changed: false for the first command in
  // the list, recognised by its address, and true for the others.
  bool ExecuteCommand(TdxCommand& ACommand, IdxCommandUIState* AState) override {
    TPlainMultiCommand::ExecuteCommand(ACommand, AState);
    return &ACommand != Commands().front().get();
  }
};

TEST_F(MultiCommandTest, FirstAvailableGoesOnWhileANestedCommandDoesNotCount) {
  TUncountedFirstCommand command(
      &Control,
      [&](TdxCommandCollection& ACommands) {
        ACommands.push_back(Append(u"a"));
        ACommands.push_back(Append(u"b"));
        ACommands.push_back(Append(u"c"));
      },
      TExecution::ExecuteFirstAvailable, TUIState::EnableIfAnyAvailable);
  command.Execute();
  // Since a runs but reports false, b gets its turn as well; b reports true, so c is not reached.
  EXPECT_EQ(Log, (std::vector<std::u16string>{u"a", u"b"}));
}

TEST_F(MultiCommandTest, TheNestedCommandsRunInsideTheControlsUpdateAndOneTransaction) {
  std::vector<std::pair<bool, int32_t>> seen;
  // Serves as the state function, so it notes the lock and the transaction level at the moment the
  // composite asks a nested command for its state.
  const auto record = [&] {
    seen.emplace_back(Control.GetIsUpdateLocked(), Model().History()->TransactionLevel());
    return TNestedState{};
  };
  auto command = Transacted(List(Append(u"a", record), Append(u"b", record)), TExecution::ExecuteAllAvailable,
                            TUIState::EnableIfAnyAvailable);
  const TdxCommandUIStateReference state = StateOf(*command);
  // The query just made took place outside any execution, so its entries are dropped.
  seen.clear();
  command->ForceExecute(state.Get());
  // One entry for each nested command, both at level 1: they share the composite's transaction and
  // the control is locked throughout.
  EXPECT_EQ(seen, (std::vector<std::pair<bool, int32_t>>{{true, 1}, {true, 1}}));
  EXPECT_TRUE(NothingUpdateLocked());
}

TEST_F(MultiCommandTest, AllAvailableChecksEachCommandAtItsTurn) {
  // With this state b is available when the composite starts but not at its turn, because a has
  // been inserted by then. Deciding every state up front would log a, b, c.
  const auto noA = [this] { return TNestedState{StoryText(Story()).find(u'a') == std::u16string::npos, true, false}; };
  auto command = Transacted(List(Append(u"a"), Append(u"b", noA), Append(u"c")), TExecution::ExecuteAllAvailable,
                            TUIState::EnableIfAnyAvailable);
  command->Execute();
  EXPECT_EQ(Log, (std::vector<std::u16string>{u"a", u"c"}));
}

TEST_F(MultiCommandTest, TheStateFollowsTheModeOverTheNestedStates) {
  // These three states differ from each other and from the fallback {false, true, false}, so a
  // result tells which nested state was taken over.
  const TNestedState on{true, true, true};
  const TNestedState disabled{false, true, true};
  const TNestedState hidden{true, false, false};
  struct TCase {
    const char* Name;
    TUIState Mode;
    std::vector<TNestedState> Nested;
    TNestedState Expected;
  };
  // A nested state is taken over whole, check mark included: {on, disabled, hidden} in the all
  // mode gives disabled and checked. When all are available the result is enabled but unchecked,
  // although both nested ones are checked. With none available in the any mode, or an empty list
  // in either mode, the result is disabled, visible and unchecked.
  const TCase cases[] = {
      {"all: the first unavailable one, disabled", TUIState::EnableIfAllAvailable, {on, disabled, hidden}, disabled},
      {"all: the first unavailable one, hidden", TUIState::EnableIfAllAvailable, {on, hidden, disabled}, hidden},
      {"all: every one available, not checked", TUIState::EnableIfAllAvailable, {on, on}, {true, true, false}},
      {"any: the first available one", TUIState::EnableIfAnyAvailable, {disabled, on, hidden}, on},
      {"any: none available", TUIState::EnableIfAnyAvailable, {disabled, hidden}, {false, true, false}},
      {"any: empty", TUIState::EnableIfAnyAvailable, {}, {false, true, false}},
      {"all: empty", TUIState::EnableIfAllAvailable, {}, {false, true, false}},
  };
  for (const TCase& c : cases) {
    TdxCommandCollection nested;
    for (const TNestedState& state : c.Nested) nested.push_back(Append(u"x", Fixed(state)));
    auto command = Transacted(std::move(nested), TExecution::ExecuteAllAvailable, c.Mode);
    const TdxCommandUIStateReference state = StateOf(*command);
    EXPECT_EQ(state->GetEnabled(), c.Expected.Enabled) << c.Name;
    EXPECT_EQ(state->GetVisible(), c.Expected.Visible) << c.Name;
    EXPECT_EQ(state->GetChecked(), c.Expected.Checked) << c.Name;
  }
}

TEST_F(MultiCommandTest, ThreeNestedCommandsUndoInOneStep) {
  auto command = Transacted(List(Append(u"a"), Append(u"b"), Append(u"c")), TExecution::ExecuteAllAvailable,
                            TUIState::EnableIfAnyAvailable);
  command->Execute();
  EXPECT_EQ(StoryText(Story()), u"abc\r");
  // A single Undo must remove all three texts, and with nothing left to undo afterwards no second
  // history entry can remain.
  Model().Undo();
  EXPECT_EQ(StoryText(Story()), u"\r");
  EXPECT_FALSE(Model().History()->GetCanUndo());
}

TEST_F(MultiCommandTest, ANestedExceptionStopsTheRestAndStillClosesEveryBracket) {
  int32_t completed = 0;
  // The generic lambda accepts whatever arguments the event passes; only the number of
  // notifications matters.
  Model().History()->OnOperationCompleted().Add([&](auto&&...) { ++completed; });
  auto command = Transacted(List(Append(u"a"), Append(u"!"), Append(u"c")), TExecution::ExecuteAllAvailable,
                            TUIState::EnableIfAnyAvailable);
  EXPECT_THROW(command->Execute(), std::runtime_error);
  // The failing command is logged because it was started; c is missing because the exception
  // leaves the loop.
  EXPECT_EQ(Log, (std::vector<std::u16string>{u"a", u"!"}));
  EXPECT_TRUE(NothingUpdateLocked());
  // An open transaction would draw later edits into the failed step, so the level has to be back
  // at 0 even after the exception.
  EXPECT_EQ(Model().History()->TransactionLevel(), 0);
  EXPECT_FALSE(Model().GetSyntaxHighlightSuspended());
  // A failing run raises the event at least once, whereas the successful run in the next test
  // raises none.
  EXPECT_GT(completed, 0);
  // Begin and end of the transacted command around those of the composition.
  EXPECT_EQ(Listener.Calls, (std::vector<std::string>{"begin", "begin", "end", "end"}));
  // The text inserted before the failure stays in the story as an undoable step, and one Undo
  // removes it.
  Model().Undo();
  EXPECT_EQ(StoryText(Story()), u"\r");
}

TEST_F(MultiCommandTest, ASuccessfulCompositionRaisesNoOperationCompletedOfItsOwn) {
  int32_t completed = 0;
  Model().History()->OnOperationCompleted().Add([&](auto&&...) { ++completed; });
  auto command = Transacted(List(Append(u"a")), TExecution::ExecuteAllAvailable, TUIState::EnableIfAnyAvailable);
  command->Execute();
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(NothingUpdateLocked());
}

TEST_F(MultiCommandTest, AnEmptyCompositionIsDisabledAndForcedOpensAndClosesAnEmptyTransaction) {
  // The all mode could pass an empty list, as no nested command is unavailable, yet the result
  // must be disabled.
  auto command = Transacted({}, TExecution::ExecuteAllAvailable, TUIState::EnableIfAllAvailable);
  const TdxCommandUIStateReference state = StateOf(*command);
  EXPECT_FALSE(state->GetEnabled());
  // ForceExecute goes ahead despite the disabled state, so the brackets open and close around no
  // commands at all.
  command->ForceExecute(state.Get());
  EXPECT_EQ(Model().History()->TransactionLevel(), 0);
  EXPECT_FALSE(Model().History()->GetCanUndo());
  // The same four calls as in the failing run: begin and end of the command, and of the
  // composition within it.
  EXPECT_EQ(Listener.Calls.size(), 4u);
  EXPECT_EQ(command->GetObjectMenuCaption(), u"InternalError");
  EXPECT_EQ(command->GetObjectDescription(), u"InternalError");
}

TEST_F(MultiCommandTest, ThePlainCompositionRunsEveryAvailableCommandInOrder) {
  TPlainMultiCommand command(
      &Control, [&](TdxCommandCollection& ACommands) { ACommands.push_back(Append(u"a")); ACommands.push_back(Append(u"b")); },
      TExecution::ExecuteAllAvailable, TUIState::EnableIfAnyAvailable);
  command.Execute();
  EXPECT_EQ(StoryText(Story()), u"ab\r");
  // Building the list a second time would append a and b again, so one execution must leave the
  // count at 1.
  EXPECT_EQ(command.CreateCount, 1);
  EXPECT_EQ(Listener.Calls.size(), 0u);
}

TEST_F(MultiCommandTest, TheSourceTypeReachesTheNestedCommandsOnlyWhenItChanges) {
  TPlainMultiCommand command(
      &Control, [&](TdxCommandCollection& ACommands) { ACommands.push_back(Append(u"a")); },
      TExecution::ExecuteAllAvailable, TUIState::EnableIfAnyAvailable);
  // The first call changes the value and is passed on. The second sets the same value and must
  // stop at the composite.
  command.SetCommandSourceType(TdxCommandSourceType::Keyboard);
  command.SetCommandSourceType(TdxCommandSourceType::Keyboard);
  // The cast holds because the callback above adds nothing but a TAppendCommand.
  auto& nested = static_cast<TAppendCommand&>(*command.Commands().front());
  EXPECT_EQ(nested.GetCommandSourceType(), TdxCommandSourceType::Keyboard);
  EXPECT_EQ(nested.SourceTypeChanges, 1);
  EXPECT_EQ(command.CreateCount, 1);
}

}  // namespace
}  // namespace velmo::test
