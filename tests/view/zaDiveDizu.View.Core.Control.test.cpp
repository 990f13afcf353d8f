/*
 * Checks the contract of the test control on which other tests rely. Command classes are generated
 * from the identifier table and registered, and CreateCommand must then find them by identifier.
 * Forms and messages are recorded in the order of the calls instead of being shown, and a test
 * answers a form through its recorded callback, either afterwards or from OnFormShowing.
 * Background procedures wait in a queue until DrainUIQueue runs them. Each test has its own
 * control, so no registration or record carries over to the next.
 */
#include "view/zaDiveDizu.View.Core.Control.h"

#include "commands/zaDiveDizu.Commands.IDs.h"
#include "model/zaDiveDizu.DocumentModel.DialogParameters.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "view/support/TestDiveDizuControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <thread>
#include <utility>

using velmo::test::TFormRequest;
using velmo::test::TTestDiveDizuControl;
using velmo::test::TTestForm;
using velmo::test::TTestMessageKind;

namespace {

// One command class per identifier, as the command table will hold them.
template <TzaDiveDizuCommandId AId>
class TIdCommand : public TzaDiveDizuCommand {
public:
  using TzaDiveDizuCommand::TzaDiveDizuCommand;
  // The identifier is a template argument, so each one yields a type of its own and with it a
  // class record of its own.
  static TzaDiveDizuCommandId Id() { return AId; }
  const TdxControlCommandClass& GetCommandClass() const override { return TdxControlCommandClass::Of<TIdCommand>(); }
};

// A template, because the two exclusion lists need not have the same type.
template <class TList>
bool Lists(const TList& AList, TzaDiveDizuCommandId AId) {
  return std::find(AList.begin(), AList.end(), AId) != AList.end();
}

// Decides which identifiers the control should be able to create. The registration and the test
// both ask this function, so they agree on what is left out.
bool InCommandTable(TzaDiveDizuCommandId AId) {
  return AId != TzaDiveDizuCommandId::None && !Lists(TzaDiveDizuCommandIdsWithoutClass, AId) &&
         !Lists(TzaDiveDizuCommandIdsCreatedByClassOnly, AId);
}

// Every identifier's class, made by a pack expansion (a fold over 338 terms would go
// deeper than compilers nest expressions).
template <size_t... I>
std::array<const TdxControlCommandClass*, sizeof...(I)> CommandClasses(std::index_sequence<I...>) {
  // The identifier serves as a template argument here, so the table must be known at compile time.
  // The classes come out in the order of the table.
  return {&TdxControlCommandClass::Of<TIdCommand<TzaDiveDizuCommandIds[I].Id>>()...};
}

// Registers what InCommandTable admits and returns how many that were, so that the test can fix
// the number.
int32_t RegisterCommandTable(IdxInnerControl& AControl) {
  int32_t count = 0;
  for (const TdxControlCommandClass* commandClass :
       CommandClasses(std::make_index_sequence<TzaDiveDizuCommandIds.size()>())) {
    if (!InCommandTable(commandClass->Id())) continue;
    AControl.RegisterCommand(*commandClass);
    ++count;
  }
  return count;
}

class ControlContractTest : public ::testing::Test {
protected:
  TTestDiveDizuControl Control;
};

TEST_F(ControlContractTest, TheCommandTableCreatesEveryRegisteredIdentifierAndNothingElse) {
  const int32_t registered = RegisterCommandTable(Control);
  // The number changes when an identifier is added or moves into or out of an exclusion list, and
  // has to be updated along with it.
  EXPECT_EQ(registered, 245);
  // Goes through the whole table rather than the registered part, so the excluded identifiers are
  // shown to create nothing.
  for (const TzaDiveDizuCommandIdInfo& info : TzaDiveDizuCommandIds) {
    const std::unique_ptr<TdxControlCommand> command = Control.CreateCommand(info.Id);
    if (!InCommandTable(info.Id)) {
      EXPECT_EQ(command, nullptr) << info.Name;
      continue;
    }
    // An assertion, because the lines below use the command.
    ASSERT_NE(command, nullptr) << info.Name;
    EXPECT_EQ(command->GetId(), info.Id) << info.Name;
    EXPECT_EQ(command->DiveDizuControl(), &Control);
  }
}

TEST_F(ControlContractTest, NoneAndUnregisteredIdentifiersCreateNothing) {
  using TNone = TIdCommand<TzaDiveDizuCommandId::None>;
  // None is registered on purpose: the control must refuse it even when a class carries it.
  Control.RegisterCommand(TdxControlCommandClass::Of<TNone>());
  EXPECT_EQ(Control.CreateCommand(TzaDiveDizuCommandId::None), nullptr);
  EXPECT_EQ(Control.CreateCommand(TzaDiveDizuCommandId::Undo), nullptr);
}

TEST_F(ControlContractTest, UnregisteringRemovesOnlyTheClassThatIsRegistered) {
  using TUndo = TIdCommand<TzaDiveDizuCommandId::Undo>;
  // Another class carrying the same identifier.
  class TOtherUndo : public TUndo {
  public:
    using TUndo::TUndo;
    // The identifier is inherited from TUndo, but the record must be its own. Without this
    // override the command would report the record of TUndo.
    const TdxControlCommandClass& GetCommandClass() const override { return TdxControlCommandClass::Of<TOtherUndo>(); }
  };
  Control.RegisterCommand(TdxControlCommandClass::Of<TUndo>());
  // Both classes carry the identifier Undo, so the control has to compare the class record and not
  // just the identifier before it removes anything.
  Control.UnregisterCommand(TdxControlCommandClass::Of<TOtherUndo>());
  EXPECT_NE(Control.CreateCommand(TzaDiveDizuCommandId::Undo), nullptr);
  Control.UnregisterCommand(TdxControlCommandClass::Of<TUndo>());
  EXPECT_EQ(Control.CreateCommand(TzaDiveDizuCommandId::Undo), nullptr);
  Control.RegisterCommand(TdxControlCommandClass::Of<TOtherUndo>());
  EXPECT_NE(dynamic_cast<TOtherUndo*>(Control.CreateCommand(TzaDiveDizuCommandId::Undo).get()), nullptr);
}

TEST_F(ControlContractTest, EditableMeansNotReadOnlyAndEnabled) {
  struct TCase {
    bool ReadOnly, Enabled, Editable;
  };
  for (const TCase c : {TCase{false, true, true}, TCase{true, true, false}, TCase{false, false, false},
                        TCase{true, false, false}}) {
    Control.SetReadOnly(c.ReadOnly);
    Control.SetEnabled(c.Enabled);
    EXPECT_EQ(Control.GetIsEditable(), c.Editable);
    // Disabling the control ends editing without turning on the read-only flag, so the two stay
    // separate.
    EXPECT_EQ(Control.GetReadOnly(), c.ReadOnly);
  }
}

TEST_F(ControlContractTest, AFormRequestKeepsItsArgumentsAndCanBeAnsweredThroughItsCallback) {
  // Held here for the whole test, since the request and the callback handle the state as a plain
  // pointer.
  TdxCommandUIStateReference data(new TdxDefaultCommandUIState());
  int32_t answeredRows = 0;
  IdxCommandUIState* answeredData = nullptr;
  const TdxShowInsertTableFormCallback callback = [&](const TdxCreateTableParameters& AParameters,
                                                      TdxFormCallbackData AData) {
    answeredRows = AParameters.RowCount();
    answeredData = AData;
  };
  Control.ShowInsertTableForm(TdxCreateTableParameters(2, 5), callback, data.Get());

  ASSERT_EQ(Control.FormRequests.size(), 1u);
  const TFormRequest& request = Control.FormRequests.front();
  EXPECT_EQ(request.Form, TTestForm::InsertTable);
  // The form was shown with 2 rows and 5 columns, and the index counts the form's own arguments,
  // with the callback and its data kept apart.
  EXPECT_EQ(request.Argument<TdxCreateTableParameters>(0).ColumnCount(), 5);
  EXPECT_EQ(request.CallbackData, data.Get());
  EXPECT_EQ(answeredRows, 0);  // nothing answers until the test does
  // The type of the callback is named because the request stores it without one. The answer of 3
  // rows differs from the 2 requested, so the value must come from here.
  request.Answer<TdxShowInsertTableFormCallback>(TdxCreateTableParameters(3, 4), request.CallbackData);
  EXPECT_EQ(answeredRows, 3);
  EXPECT_EQ(answeredData, data.Get());
}

TEST_F(ControlContractTest, AFormCanBeAnsweredWhileItIsShown) {
  TdxString entered;
  // Runs before the Show call returns, as a modal form would, so the password is already set on
  // the next line of the test.
  Control.OnFormShowing = [](const TFormRequest& ARequest) {
    ASSERT_EQ(ARequest.Form, TTestForm::DocumentProtectionQueryPassword);
    // Adding a character to the argument shows both that it arrived and that the answer went back.
    ARequest.Answer<TdxPasswordFormCallback>(ARequest.Argument<TdxString>(0) + u"!");
  };
  Control.ShowDocumentProtectionQueryPasswordForm(u"secret", [&](const TdxString& APassword) { entered = APassword; });
  EXPECT_EQ(entered, u"secret!");
}

TEST_F(ControlContractTest, FormsWithoutArgumentsAreRecordedInOrder) {
  Control.ShowBookmarkForm();
  Control.ShowReplaceForm();
  Control.ShowTOCForm(nullptr);
  ASSERT_EQ(Control.FormRequests.size(), 3u);
  EXPECT_EQ(Control.FormRequests[0].Form, TTestForm::Bookmark);
  EXPECT_EQ(Control.FormRequests[1].Form, TTestForm::Replace);
  EXPECT_EQ(Control.FormRequests[2].Form, TTestForm::TOC);
  // A null field is still recorded as an argument, with its pointer type.
  EXPECT_EQ(Control.FormRequests[2].Argument<TdxField*>(0), nullptr);
  // This form takes no callback, so there is nothing to answer.
  EXPECT_FALSE(Control.FormRequests[0].Callback.has_value());
}

TEST_F(ControlContractTest, MessageBoxesAreRecordedWithTheirKind) {
  Control.ShowWarningMessage(u"careful");
  Control.ShowErrorMessage(u"failed");
  const std::vector<std::pair<TTestMessageKind, TdxString>> expected{{TTestMessageKind::Warning, u"careful"},
                                                                    {TTestMessageKind::Error, u"failed"}};
  EXPECT_EQ(Control.Messages, expected);
}

TEST_F(ControlContractTest, BackgroundProceduresWaitUntilTheTestDrainsThem) {
  std::vector<int32_t> order;
  std::thread worker([&] { Control.UpdateUIFromBackgroundThread([&] { order.push_back(1); }); });
  // Joining before the next call fixes the order of the first two procedures.
  worker.join();
  Control.UpdateUIFromBackgroundThread([&] {
    order.push_back(2);
    Control.UpdateUIFromBackgroundThread([&] { order.push_back(3); });  // queued while draining
  });
  EXPECT_TRUE(order.empty());
  // The third procedure is not queued until the second one runs, so only two are waiting.
  EXPECT_EQ(Control.QueuedProcedureCount(), 2u);
  // Draining goes on until the queue is empty, so a procedure added on the way runs in the same
  // call.
  Control.DrainUIQueue();
  EXPECT_EQ(order, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(Control.QueuedProcedureCount(), 0u);
}

TEST_F(ControlContractTest, TheInnerControlIsTheControlItselfOverARealDocument) {
  EXPECT_EQ(Control.GetInnerControl(), &Control);
  ASSERT_NE(Control.GetDocumentModel(), nullptr);
  // A new document already has one paragraph.
  EXPECT_EQ(Control.GetDocumentModel()->GetPieceTable()->GetParagraphCount(), 1);
  EXPECT_FALSE(Control.GetModified());
  EXPECT_TRUE(Control.CanCloseExistingDocument());
  EXPECT_EQ(Control.GetSkinLeftMargin(), 19);
  Control.BeginUpdate();
  EXPECT_TRUE(Control.GetIsUpdateLocked());
  // Each BeginUpdate needs its EndUpdate, or the control stays locked.
  Control.EndUpdate();
  EXPECT_FALSE(Control.GetIsUpdateLocked());
}

TEST_F(ControlContractTest, TheOptionsPublishTheDocumentsOwnGroups) {
  TzaDiveDizuControlOptionsBase* options = Control.GetOptions();
  ASSERT_NE(options, nullptr);
  // The addresses are compared, because the options must hand out the group that the document uses
  // and not a copy.
  EXPECT_EQ(options->GetLayout(), &Control.GetDocumentModel()->LayoutOptions());
  options->SetShowHiddenText(true);
  EXPECT_TRUE(Control.GetDocumentModel()->FormattingMarkVisibilityOptions().ShowHiddenText());
}

TEST_F(ControlContractTest, TheScrollBarAdapterIsTheWindowScrollBarsOwn) {
  // The adapter is a temporary that lives to the end of the full expression, which is long enough
  // for the cast and the comparison.
  EXPECT_NE(dynamic_cast<TdxWinFormsScrollBarAdapter*>(Control.CreatePlatformSpecificScrollBarAdapter().get()), nullptr);
}

}  // namespace
