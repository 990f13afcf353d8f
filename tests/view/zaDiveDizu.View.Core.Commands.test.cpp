/*
 * Checks the command base class through a test command whose state each test supplies as a
 * callback, over a control with a real document. A command creates a default state, UpdateUIState
 * passes it to the callback, and the enabled and visible flags that come out decide whether
 * Execute reaches ForceExecute. The restriction helpers for options, read-only controls and
 * document protection are called from inside that callback. Other tests cover the class record,
 * the listener, the service provider and the widening of selections. Text, permissions and
 * selection belong to the shared document, so they must be in place before a state is requested.
 */
#include "view/zaDiveDizu.View.Core.Commands.h"

#include "commands/zaDiveDizu.Commands.IDs.h"
#include "foundation/zaDiveDizu.ServiceManager.h"
#include "model/zaDiveDizu.DocumentModel.Bookmarks.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "platform/Platform.Exceptions.h"
#include "view/support/TestDiveDizuControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

using velmo::test::TTestDiveDizuControl;

namespace {

// A command whose state the test decides and whose runs it counts.
class TTestCommand : public TzaDiveDizuCommand {
public:
  using TzaDiveDizuCommand::TzaDiveDizuCommand;

  // The class record for TTestCommand answers from these static members, so their names and return
  // types have to fit what the record asks for.
  static TzaDiveDizuCommandId Id() { return TzaDiveDizuCommandId::ToggleShowWhitespace; }
  static TdxString GetMenuCaption() { return u"Test caption"; }
  static TdxString GetDescription() { return u"Test description"; }
  static TdxString GetImageName() { return u"TestImage"; }
  const TdxControlCommandClass& GetCommandClass() const override { return TdxControlCommandClass::Of<TTestCommand>(); }

  // With no callback set, the state stays as it was created, which is enabled and visible, and the
  // command can run.
  void UpdateUIStateCore(IdxCommandUIState* AState) override {
    if (Update) Update(*this, AState);
  }
  // Execute comes here only after the state allowed it, so the count tells a run from a silent
  // refusal.
  void ForceExecute(IdxCommandUIState*) override { ++ExecuteCount; }

  // The callback receives the command as well as the state, so that it can call the restriction
  // helpers on the very object being updated.
  std::function<void(TTestCommand&, IdxCommandUIState*)> Update;
  int32_t ExecuteCount = 0;
};

// Ten digits in one paragraph of the control's document.
class CommandBaseTest : public ::testing::Test {
protected:
  // Each digit stands at the log position equal to its value. A paragraph inserted at 5 puts a
  // mark there and moves the digits 5 to 9 up by one.
  void SetUp() override { Story.InsertText(0, u"0123456789"); }

  // Runs one update on a fresh state and returns the reference, which keeps the state alive for
  // the caller. The callback stays stored in Command along with what it captured by reference, so
  // set a new one before updating Command again from another scope.
  TdxCommandUIStateReference StateAfter(const std::function<void(TTestCommand&, IdxCommandUIState*)>& AUpdate) {
    Command.Update = AUpdate;
    TdxCommandUIStateReference state = Command.CreateDefaultCommandUIState();
    Command.UpdateUIState(state.Get());
    return state;
  }
  void Select(int32_t AStart, int32_t AEnd) { Model.GetSelection()->SetInterval(AStart, AEnd); }
  // Permits everyone to edit from AStart up to, but not including, AEnd, and then enforces
  // protection. Permissions add up over several calls, so a test can open a second range later.
  void ProtectAllowing(int32_t AStart, int32_t AEnd) {
    TdxRangePermissionInfo everyone;
    everyone.SetGroup(u"Everyone");
    Story.ApplyDocumentPermission(AStart, AEnd, everyone);
    Model.EnforceDocumentProtection(u"");
  }

  // The order of these members matters: each one is built from those above it, and they are
  // destroyed in reverse, so the command goes before the control it points to.
  TTestDiveDizuControl Control;
  TdxDocumentModel& Model = *Control.GetDocumentModel();
  TdxPieceTable& Story = *Model.GetPieceTable();
  TTestCommand Command{&Control};
};

TEST_F(CommandBaseTest, ANewStateIsEnabledVisibleAndNotChecked) {
  const TdxCommandUIStateReference state = Command.CreateDefaultCommandUIState();
  EXPECT_TRUE(state->GetEnabled());
  EXPECT_TRUE(state->GetVisible());
  EXPECT_FALSE(state->GetChecked());
  // The returned reference is the only holder, so the creation itself leaves no extra count
  // behind.
  EXPECT_EQ(state->ReferenceCount(), 1);
}

TEST_F(CommandBaseTest, AStateLivesAsLongAsItsHolders) {
  TdxCommandUIStateReference first = Command.CreateDefaultCommandUIState();
  const TdxCommandUIStateReference second = first;
  // Only the second reference is left now, and writing and reading through it shows that the state
  // outlived the first.
  first.Reset();
  EXPECT_EQ(second->ReferenceCount(), 1);
  second->SetChecked(true);
  EXPECT_TRUE(second->GetChecked());
}

TEST_F(CommandBaseTest, ACommandWhoseStateStaysAsCreatedCanExecuteAndRuns) {
  EXPECT_TRUE(Command.CanExecute());
  Command.Execute();
  EXPECT_EQ(Command.ExecuteCount, 1);
}

TEST_F(CommandBaseTest, ExecuteRunsOnlyAnEnabledVisibleCommandAndNeverRaises) {
  struct TCase {
    bool Enabled, Visible;
  };
  for (const TCase c : {TCase{true, true}, TCase{false, true}, TCase{true, false}, TCase{false, false}}) {
    TTestCommand command(&Control);
    command.Update = [c](TTestCommand&, IdxCommandUIState* AState) {
      AState->SetEnabled(c.Enabled);
      AState->SetVisible(c.Visible);
    };
    const bool runs = c.Enabled && c.Visible;
    EXPECT_EQ(command.CanExecute(), runs);
    EXPECT_NO_THROW(command.Execute());
    EXPECT_EQ(command.ExecuteCount, runs ? 1 : 0) << c.Enabled << c.Visible;
    // A refused command is silent: it neither raises nor shows a message.
    EXPECT_TRUE(Control.Messages.empty());
  }
}

TEST_F(CommandBaseTest, HideDisabledMakesADisabledStateInvisible) {
  struct TCase {
    bool HideDisabled, Disable, Visible;
  };
  for (const TCase c : {TCase{false, false, true}, TCase{false, true, true}, TCase{true, false, true},
                        TCase{true, true, false}}) {
    Command.SetHideDisabled(c.HideDisabled);
    // The callback touches only the enabled flag. In the last case the state must therefore lose
    // its visibility after the callback has returned, which is why the flag is tested through a
    // whole UpdateUIState.
    const auto state = StateAfter([&](TTestCommand&, IdxCommandUIState* AState) { AState->SetEnabled(!c.Disable); });
    EXPECT_EQ(state->GetVisible(), c.Visible) << c.HideDisabled << c.Disable;
  }
}

TEST_F(CommandBaseTest, TheOptionAndTheConditionDecideEnabledAndTheOptionAloneVisible) {
  using C = TdxDocumentCapability;
  struct TCase {
    C Option;
    bool Condition, Enabled, Visible;
  };
  const TCase cases[] = {
      {C::Default, true, true, true},    {C::Enabled, true, true, true},    {C::Disabled, true, false, true},
      {C::Hidden, true, false, false},   {C::Default, false, false, true},  {C::Enabled, false, false, true},
      {C::Disabled, false, false, true}, {C::Hidden, false, false, false},
  };
  for (const TCase& c : cases) {
    // From a state that says the opposite, so that both values are written.
    const auto state = StateAfter([&](TTestCommand& ACommand, IdxCommandUIState* AState) {
      // For Disabled with a true condition the state goes in as enabled and invisible, and must
      // come out as disabled and visible. A helper that wrote only one of the flags would fail
      // here.
      AState->SetEnabled(!c.Enabled);
      AState->SetVisible(!c.Visible);
      ACommand.ApplyCommandsRestriction(AState, c.Option, c.Condition);
    });
    EXPECT_EQ(state->GetEnabled(), c.Enabled) << int(c.Option) << c.Condition;
    EXPECT_EQ(state->GetVisible(), c.Visible) << int(c.Option) << c.Condition;
  }
}

TEST_F(CommandBaseTest, TheConditionDefaultsToTrue) {
  const auto state = StateAfter([](TTestCommand& ACommand, IdxCommandUIState* AState) {
    // A new state is already enabled, so it is switched off first. Otherwise a helper that did
    // nothing would pass.
    AState->SetEnabled(false);
    ACommand.ApplyCommandsRestriction(AState, TdxDocumentCapability::Default);
  });
  EXPECT_TRUE(state->GetEnabled());
}

TEST_F(CommandBaseTest, AnEditingCommandIsEnabledOnlyOnAnEditableControl) {
  struct TCase {
    bool ReadOnly, ControlEnabled, Condition, Enabled;
  };
  const TCase cases[] = {{false, true, true, true},   {true, true, true, false},   {false, false, true, false},
                         {false, true, false, false}, {true, false, false, false}};
  for (const TCase& c : cases) {
    Control.SetReadOnly(c.ReadOnly);
    Control.SetEnabled(c.ControlEnabled);
    const auto twoArguments = StateAfter([](TTestCommand& ACommand, IdxCommandUIState* AState) {
      ACommand.ApplyCommandRestrictionOnEditableControl(AState, TdxDocumentCapability::Enabled);
    });
    const auto withCondition = StateAfter([&](TTestCommand& ACommand, IdxCommandUIState* AState) {
      ACommand.ApplyCommandRestrictionOnEditableControl(AState, TdxDocumentCapability::Enabled, c.Condition);
    });
    // The call without a condition depends on the control alone. In the fourth case, an editable
    // control with a false condition, it gives an enabled state while the call with the condition
    // gives a disabled one.
    EXPECT_EQ(twoArguments->GetEnabled(), !c.ReadOnly && c.ControlEnabled) << c.ReadOnly << c.ControlEnabled;
    EXPECT_EQ(withCondition->GetEnabled(), c.Enabled) << c.ReadOnly << c.ControlEnabled << c.Condition;
    EXPECT_TRUE(twoArguments->GetVisible());
    EXPECT_TRUE(withCondition->GetVisible());
  }
}

TEST_F(CommandBaseTest, TheReadOnlyRestrictionDisablesOnlyOnAReadOnlyControlAndKeepsTheVisibility) {
  for (const bool readOnly : {false, true}) {
    Control.SetReadOnly(readOnly);
    for (const bool visible : {false, true}) {
      const auto state = StateAfter([&](TTestCommand& ACommand, IdxCommandUIState* AState) {
        // Both values of the visibility are tried, since a helper that wrote a fixed one would
        // agree with one of them by chance.
        AState->SetVisible(visible);
        ACommand.ApplyCommandRestrictionOnReadOnlyControl(AState);
      });
      EXPECT_EQ(state->GetEnabled(), !readOnly);
      EXPECT_EQ(state->GetVisible(), visible);
    }
  }
}

// Every protection helper, applied to a state that starts enabled or disabled.
using TProtectionHelper = std::function<void(TTestCommand&, IdxCommandUIState*)>;

// Each helper comes with a name, so that a failure inside a loop says which one it was. The order
// of characters, paragraphs, sections is relied on by the protection test, which indexes its
// expected values by it.
std::vector<std::pair<std::string, TProtectionHelper>> ProtectionHelpers() {
  return {
      {"characters", [](TTestCommand& C, IdxCommandUIState* S) { C.ApplyDocumentProtectionToSelectedCharacters(S); }},
      {"paragraphs", [](TTestCommand& C, IdxCommandUIState* S) { C.ApplyDocumentProtectionToSelectedParagraphs(S); }},
      {"sections", [](TTestCommand& C, IdxCommandUIState* S) { C.ApplyDocumentProtectionToSelectedSections(S); }},
  };
}

TEST_F(CommandBaseTest, WithoutProtectionTheProtectionHelpersChangeNothing) {
  Story.InsertParagraph(5);
  // The selection crosses the mark at 5, so it touches both paragraphs.
  Select(2, 8);
  for (const auto& [name, protect] : ProtectionHelpers()) {
    const auto& helper = protect;  // clang cannot capture a structured binding yet
    // Starting from a disabled state shows that a helper does not switch the command back on when
    // nothing is protected.
    for (const bool enabled : {false, true}) {
      const auto state = StateAfter([&](TTestCommand& ACommand, IdxCommandUIState* AState) {
        AState->SetEnabled(enabled);
        helper(ACommand, AState);
      });
      EXPECT_EQ(state->GetEnabled(), enabled) << name;
      EXPECT_TRUE(state->GetVisible()) << name;
    }
  }
}

TEST_F(CommandBaseTest, UnderProtectionASelectionTouchingARangeOutsideThePermissionsDisables) {
  // Paragraph 0 "01234" is wholly permitted, paragraph 1 "56789" only from 7 to 9.
  Story.InsertParagraph(5);
  // After the split, paragraph 0 with its mark takes positions 0 to 5, and paragraph 1 begins at
  // 6. The range 0-6 thus covers the first paragraph in full, while 8-10 covers the digits 7 and 8
  // and leaves 6 and 7 closed.
  ProtectAllowing(0, 6);
  ProtectAllowing(8, 10);
  struct TCase {
    int32_t Start, End;
    bool Characters, Paragraphs, Sections;
  };
  const TCase cases[] = {
      {1, 3, true, true, false},    // inside paragraph 0, whose whole range is permitted
      {8, 9, true, false, false},   // permitted characters in a paragraph that is not
      {4, 9, false, false, false},  // touches 6..8, which nobody may edit
  };
  for (const TCase& c : cases) {
    Select(c.Start, c.End);
    // The sections value is false in each case, because the one section of the document also holds
    // the closed positions 6 and 7. For 8-9 the characters are open, but their paragraph starts at
    // 6, so the paragraph helper disables.
    const bool expected[] = {c.Characters, c.Paragraphs, c.Sections};
    int32_t i = 0;
    for (const auto& [name, protect] : ProtectionHelpers()) {
      const auto& helper = protect;  // clang cannot capture a structured binding yet
      const auto state = StateAfter([&](TTestCommand& ACommand, IdxCommandUIState* AState) { helper(ACommand, AState); });
      // The index advances with the helpers, so the expected values must stay in the order of
      // ProtectionHelpers.
      EXPECT_EQ(state->GetEnabled(), expected[i++]) << name << " " << c.Start << "-" << c.End;
    }
  }
}

TEST_F(CommandBaseTest, UnderProtectionASectionEditableAsAWholeStaysEnabled) {
  Story.InsertParagraph(5);
  // The extra position takes in the final paragraph mark. The section includes that mark, so a
  // range that stopped before it would leave the section partly closed.
  ProtectAllowing(0, Story.GetDocumentEndLogPosition() + 1);
  Select(2, 3);
  const auto state = StateAfter(
      [](TTestCommand& ACommand, IdxCommandUIState* AState) { ACommand.ApplyDocumentProtectionToSelectedSections(AState); });
  EXPECT_TRUE(state->GetEnabled());
}

TEST_F(CommandBaseTest, ATableIsEditableUnlessProtectionLeavesAnyOfItsCellsOut) {
  Model.BeginUpdate();
  TdxTable* table = Story.InsertTable(0, 2, 2);
  Model.EndUpdate();
  // Found through the last paragraph of the last cell, so the test does not depend on how many
  // positions an empty table takes.
  const int32_t tableEnd = Story.GetParagraphs()->GetItem(table->GetLastRow()->GetLastCell()->EndParagraphIndex())
                               ->GetEndLogPosition();
  EXPECT_TRUE(Command.CanEditTable(table));
  // This range stops one position short of tableEnd, which is enough to close the table. The next
  // one starts exactly there, so the two join without a gap and the table becomes editable again.
  ProtectAllowing(0, tableEnd - 1);
  EXPECT_FALSE(Command.CanEditTable(table));
  ProtectAllowing(tableEnd - 1, tableEnd + 1);
  EXPECT_TRUE(Command.CanEditTable(table));

  // The whole table is permitted by now, so the helper must leave the state as it finds it, even a
  // disabled one.
  for (const bool enabled : {false, true}) {
    const auto state = StateAfter([&](TTestCommand& ACommand, IdxCommandUIState* AState) {
      AState->SetEnabled(enabled);
      ACommand.ApplyDocumentProtectionToTable(AState, table);
    });
    EXPECT_EQ(state->GetEnabled(), enabled);
  }
}

TEST_F(CommandBaseTest, TheBaseOperationsWithoutABodyRaiseTheAbstractError) {
  TzaDiveDizuCommand base(&Control);
  TdxCommandUIStateReference state = base.CreateDefaultCommandUIState();
  // Each operation is called directly, since Execute would stop at the first one that raises.
  EXPECT_THROW(base.UpdateUIStateCore(state.Get()), EPlatformAbstractError);
  EXPECT_THROW(base.ForceExecute(state.Get()), EPlatformAbstractError);
  EXPECT_THROW(base.GetObjectMenuCaption(), EPlatformAbstractError);
  EXPECT_THROW(base.GetObjectDescription(), EPlatformAbstractError);
  // Execute depends on the same operations without a body, so the error passes through it to the
  // caller.
  EXPECT_THROW(base.Execute(), EPlatformAbstractError);
  EXPECT_EQ(base.GetId(), TzaDiveDizuCommandId::None);
  EXPECT_EQ(TzaDiveDizuCommand::GetImageName(), u"");
}

TEST_F(CommandBaseTest, TheClassRecordAnswersForTheClassAndCreatesItsCommands) {
  const TdxControlCommandClass& commandClass = TdxControlCommandClass::Of<TTestCommand>();
  // The addresses are compared: there is one record per class, and the static access and the
  // virtual method must lead to the same one.
  EXPECT_EQ(&commandClass, &Command.GetCommandClass());
  EXPECT_EQ(commandClass.Id(), TzaDiveDizuCommandId::ToggleShowWhitespace);
  EXPECT_EQ(commandClass.GetMenuCaption(), u"Test caption");
  EXPECT_EQ(commandClass.GetImageName(), u"TestImage");
  EXPECT_EQ(Command.GetObjectMenuCaption(), u"Test caption");
  EXPECT_EQ(Command.GetObjectDescription(), u"Test description");
  // The record builds the command from the control alone, which is why the test class inherits the
  // base constructors.
  const std::unique_ptr<TdxControlCommand> created = commandClass.Create(&Control);
  ASSERT_NE(dynamic_cast<TTestCommand*>(created.get()), nullptr);
  EXPECT_EQ(created->DiveDizuControl(), &Control);
}

// Logs the notifications it is given.
class TRecordingListener : public IdxCommandExecutionListenerService {
public:
  void BeginCommandExecution(TdxCommand* ACommand, IdxCommandUIState* AState) override {
    Log.push_back({"begin", ACommand, AState});
  }
  void EndCommandExecution(TdxCommand* ACommand, IdxCommandUIState* AState) override {
    Log.push_back({"end", ACommand, AState});
  }
  struct TEntry {
    std::string What;
    TdxCommand* Command;
    IdxCommandUIState* State;
    // Compares the pointers themselves, so entries are equal only for the same command object and
    // the same state object.
    bool operator==(const TEntry&) const = default;
  };
  std::vector<TEntry> Log;
};

class TListenedCommand : public TTestCommand {
public:
  using TTestCommand::TTestCommand;
  // Stands in for the base answer, which is null. The listener is not owned, so it has to be alive
  // during each notification.
  IdxCommandExecutionListenerService* GetCommandExecutionListener() const override { return Listener; }
  TRecordingListener* Listener = nullptr;
};

TEST_F(CommandBaseTest, ANotificationReachesTheListenerOnlyWhenThereIsOne) {
  TListenedCommand command(&Control);
  TdxCommandUIStateReference state = command.CreateDefaultCommandUIState();
  // No listener is set yet, so the call has nobody to reach and must simply return.
  EXPECT_NO_THROW(command.NotifyBeginCommandExecution(state.Get()));
  TRecordingListener listener;
  command.Listener = &listener;
  command.NotifyBeginCommandExecution(state.Get());
  command.NotifyEndCommandExecution(state.Get());
  const std::vector<TRecordingListener::TEntry> expected{{"begin", &command, state.Get()},
                                                          {"end", &command, state.Get()}};
  EXPECT_EQ(listener.Log, expected);
}

// A control that also offers services, as the window control may.
class TServiceControl : public TTestDiveDizuControl, public IdxServiceProvider {
public:
  // The test needs only the identity of the provider, so no service is ever found.
  std::shared_ptr<void> GetService(std::type_index) override { return nullptr; }
};

TEST_F(CommandBaseTest, TheServiceProviderIsTheControlWhenItOffersServices) {
  TServiceControl control;
  const TTestCommand command(&control);
  // The provider is the second base of the control, and its address may differ from the control's
  // own. The cast names the part that is expected.
  EXPECT_EQ(command.ServiceProvider(), static_cast<IdxServiceProvider*>(&control));
  // The fixture's control does not implement the service interface, so its command has no
  // provider.
  EXPECT_EQ(Command.ServiceProvider(), nullptr);
}

TEST_F(CommandBaseTest, TheSourceTypeStartsUnknownAndTheBaseAnswersTheDefaults) {
  EXPECT_EQ(Command.GetCommandSourceType(), TdxCommandSourceType::Unknown);
  Command.SetCommandSourceType(TdxCommandSourceType::Keyboard);
  EXPECT_EQ(Command.GetCommandSourceType(), TdxCommandSourceType::Keyboard);
  EXPECT_FALSE(Command.GetShowsModalDialog());
  EXPECT_FALSE(Command.NeedUseObjectLocalization());
  EXPECT_EQ(Command.GetCommandExecutionListener(), nullptr);
  EXPECT_EQ(Command.GetDocumentModel(), &Model);
  EXPECT_EQ(Command.GetActivePieceTable(), &Story);
  EXPECT_EQ(Command.GetActiveViewType(), TzaDiveDizuViewType::PrintLayout);
}

// "01¶34¶67¶": paragraphs from 0, 3 and 6; the last one's mark at 8.
class CommandWideningTest : public CommandBaseTest {
protected:
  // Replaces the ten digits of the base fixture instead of adding to them. "01346" becomes
  // "01¶346", then "01¶34¶6", and the 7 goes in at position 7. Each digit again equals its log
  // position, with marks at 2, 5 and 8.
  void SetUp() override {
    Story.InsertText(0, u"01346");
    Story.InsertParagraph(2);
    Story.InsertParagraph(5);
    Story.InsertText(7, u"7");
  }
  static std::string Range(const TdxSelectionItem& AItem) {
    return std::to_string(AItem.GetStart()) + "-" + std::to_string(AItem.GetEnd());
  }
};

TEST_F(CommandWideningTest, AnItemWidensToWholeParagraphs) {
  struct TCase {
    int32_t Start, End;
    std::string Expected;
  };
  // An end is exclusive: 1-4 starts in the paragraph at 0 and ends in the one at 3, so it widens
  // up to 6, where the next paragraph begins. At the end of the document the widening stops at 8,
  // before the final mark.
  const TCase cases[] = {
      {1, 1, "0-3"},  // within one paragraph
      {1, 4, "0-6"},  // across two
      {4, 1, "0-6"},  // backwards
      {1, 3, "0-3"},  // ends exactly at the next paragraph's start: that one stays out
      {3, 3, "3-6"},  // empty at a paragraph's start
      {4, 7, "3-8"},  // into the last paragraph: its final mark stays out
      {7, 7, "6-8"},
      {0, 9, "0-8"},
  };
  for (const TCase& c : cases) {
    TdxSelectionItem item(&Story);
    item.SetStart(c.Start);
    item.SetEnd(c.End);
    EXPECT_EQ(Range(*Command.ExtendToParagraphBoundary(item)), c.Expected) << c.Start << "-" << c.End;
    // The result is a separate item, and the one passed in keeps its ends.
    EXPECT_EQ(item.GetStart(), c.Start);
  }
}

TEST_F(CommandWideningTest, TheSelectionWidensItemByItemInItsOrder) {
  TdxSelection& selection = *Model.GetSelection();
  // The first item lies later in the document than the second, so a result sorted by position
  // would be noticed.
  selection.SetInterval(7, 7);
  auto second = std::make_unique<TdxSelectionItem>(&Story);
  second->SetStart(1);
  second->SetEnd(1);
  selection.AddSelection(std::move(second));
  const TdxSelectionItemList widened = Command.ExtendSelectionToParagraphBoundary();
  ASSERT_EQ(widened.size(), 2u);
  EXPECT_EQ(Range(*widened[0]), "6-8");
  EXPECT_EQ(Range(*widened[1]), "0-3");
}

TEST_F(CommandWideningTest, TheSectionRangeRunsFromTheStartSectionToTheEndOfTheEndSection) {
  Model.InsertSection(3);  // sections: "01¶" + break, then the rest
  // Read back from the model rather than written as a number, because the position depends on what
  // the section break adds to the text.
  const int32_t secondStart = Story.GetParagraphs()->GetItem(Model.GetSections()->GetItem(1)->FirstParagraphIndex())
                                  ->GetLogPosition();
  // A section range ends after the final mark, unlike a paragraph range, which leaves that mark
  // out.
  const int32_t end = Story.GetDocumentEndLogPosition() + 1;
  struct TCase {
    int32_t Start, End, ExpectedStart, ExpectedEnd;
  };
  // The last case starts in the first section and ends in the second, so it takes the start of the
  // one and the end of the other.
  const TCase cases[] = {{0, 1, 0, secondStart}, {secondStart + 1, secondStart + 2, secondStart, end},
                         {1, secondStart + 1, 0, end}};
  for (const TCase& c : cases) {
    Select(c.Start, c.End);
    const std::unique_ptr<TdxSelectionItem> range = Command.ExtendSelectionToSectionBoundary();
    EXPECT_EQ(range->PieceTable(), &Story);
    EXPECT_EQ(range->GetStart(), c.ExpectedStart) << c.Start << "-" << c.End;
    EXPECT_EQ(range->GetEnd(), c.ExpectedEnd) << c.Start << "-" << c.End;
    // The range is only computed; the selection of the document stays where it was.
    EXPECT_EQ(Model.GetSelection()->GetStart(), c.Start);
  }
}

}  // namespace
