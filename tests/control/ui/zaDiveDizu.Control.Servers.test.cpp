#include "control/ui/zaDiveDizu.Control.Servers.h"

#include "api/zaDiveDizu.NativeMailMergeOptions.h"
#include "commands/zaDiveDizu.Commands.IDs.h"
#include "control/ui/CustomControlTestSupport.h"
#include "control/zaDiveDizu.Control.DialogCommands.h"
#include "fields/zaDiveDizu.DocumentModel.MailMerge.h"
#include "model/zaDiveDizu.DocumentModel.FileEvents.h"
#include "model/zaDiveDizu.Export.Core.h"
#include "platform/Platform.Unicode.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"

#include <QTest>

#include <optional>
#include <string>
#include <vector>

namespace velmo::test {
namespace {

using Id = TzaDiveDizuCommandId;

std::vector<Id> RanCommands;

// What the dialog subsystem will register for a dialog shortcut: it only records its run.
template <Id ACommandId>
class TStandInDialogCommand : public TdxControlCommand {
public:
  using TdxControlCommand::TdxControlCommand;
  // Inside this class the name Id means this method and hides the alias above, which is why the
  // return type is written out in full.
  static TzaDiveDizuCommandId Id() { return ACommandId; }
  static TdxString GetMenuCaption() { return u"Stand-in"; }
  static TdxString GetDescription() { return {}; }
  static TdxString GetImageName() { return {}; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TStandInDialogCommand>();
  }
  void UpdateUIStateCore(IdxCommandUIState*) override {}
  void ForceExecute(IdxCommandUIState*) override { RanCommands.push_back(ACommandId); }
};

// Takes the place of the password dialog: it shows nothing, notes the arguments of each call and
// replies with Answer.
class TQueryPasswordDialog : public IdxQueryPasswordDialog {
public:
  bool Execute(TdxPasswordDialogKind AKind, TdxString& APassword, const TdxString& ACaption, QWidget* AOwner) override {
    Kinds.push_back(AKind);
    Captions.push_back(ACaption);
    Owners.push_back(AOwner);
    // The call has been recorded by now, so a refused query still counts in Kinds. APassword is
    // left untouched.
    if (!Answer) return false;
    APassword = *Answer;
    return true;
  }
  std::vector<TdxPasswordDialogKind> Kinds;
  std::vector<TdxString> Captions;
  std::vector<QWidget*> Owners;
  // Empty means that the user cancels. An Answer holding an empty string is something else: it
  // accepts with an empty password.
  std::optional<TdxString> Answer;
};

class ControlServersTest : public TCustomControlTest {
protected:
  // The dialog is installed globally, so without this the next test would still be answered by the
  // one from this test.
  void TearDown() override { SetQueryPasswordDialog(nullptr); }
  // The caller shares ownership with the installed dialog, so a test can change Answer or read the
  // recorded calls after the installation.
  std::shared_ptr<TQueryPasswordDialog> InstallPasswordDialog() {
    auto dialog = std::make_shared<TQueryPasswordDialog>();
    SetQueryPasswordDialog(dialog);
    return dialog;
  }
};

// ---- dialog shortcuts ----

struct TShortcutCase {
  const char* Name;
  Qt::Key Key;
  Id Command;
};

// The base already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ControlDialogShortcutTest : public ControlServersTest, public ::testing::WithParamInterface<TShortcutCase> {};

TEST_P(ControlDialogShortcutTest, TheKeyRunsTheCommandRegisteredThroughTheHook) {
  // All three classes are registered for each key, not just the expected one, so a key bound to
  // the wrong dialog command would show up in RanCommands.
  const std::array<const TdxControlCommandClass*, 3> classes{&TdxControlCommandClass::Of<TStandInDialogCommand<Id::ShowFontForm>>(),
                                                             &TdxControlCommandClass::Of<TStandInDialogCommand<Id::Find>>(),
                                                             &TdxControlCommandClass::Of<TStandInDialogCommand<Id::Replace>>()};
  for (const TdxControlCommandClass* commandClass : classes) TdxDialogCommandClasses::Register(*commandClass);
  // Registered after it was made: the fixture's control has none of them.
  EXPECT_EQ(Control->InnerControl()->CreateCommand(GetParam().Command), nullptr);
  // Must be constructed after the registration, since a control picks up the registered classes
  // when it is made. The fixture's control, made earlier, shows the opposite case.
  TzaDiveDizuControl control;
  control.resize(300, 200);
  control.show();
  // Lets Qt handle the show events before the key press is sent to the widget.
  ProcessEvents();
  RanCommands.clear();
  QTest::keyClick(&control, GetParam().Key, Qt::ControlModifier);
  ProcessEvents();
  // Compares the whole list, so a second run of the same command or a run of another one fails as
  // well.
  EXPECT_EQ(RanCommands, std::vector<Id>{GetParam().Command});
  // The registry is static and would carry these classes into the next parameter. The checks above
  // are EXPECTs, which do not leave the function, so this is reached even when one of them fails.
  for (const TdxControlCommandClass* commandClass : classes) TdxDialogCommandClasses::Unregister(*commandClass);
  EXPECT_TRUE(TdxDialogCommandClasses::Classes().empty());
}

// The generator at the end puts the key into the test's name, so a failure reads CtrlF and not an
// index.
INSTANTIATE_TEST_SUITE_P(Keys, ControlDialogShortcutTest,
                         ::testing::Values(TShortcutCase{"CtrlD", Qt::Key_D, Id::ShowFontForm},
                                           TShortcutCase{"CtrlF", Qt::Key_F, Id::Find},
                                           TShortcutCase{"CtrlH", Qt::Key_H, Id::Replace}),
                         [](const auto& AInfo) { return std::string(AInfo.param.Name); });

TEST_F(ControlServersTest, TheSearchCommandsAreInTheControlsTable) {
  // The id is cast to int for the message because a scoped enum does not convert to a number by
  // itself.
  for (const Id id : {Id::ReplaceForward, Id::ReplaceAllForward})
    EXPECT_NE(Control->InnerControl()->CreateCommand(id), nullptr) << static_cast<int>(id);
}

// ---- views ----

TEST_F(ControlServersTest, TheViewsArePrintLayoutSimpleAndDraftAtTheirFixedIndices) {
  TzaDiveDizuViewRepository& views = *Control->GetViews();
  // An ASSERT, so that the indices 0 to 2 are not used on a shorter list.
  ASSERT_EQ(views.GetViewCount(), 3);
  EXPECT_EQ(views.GetView(0)->GetType(), TzaDiveDizuViewType::PrintLayout);
  EXPECT_EQ(views.GetView(1)->GetType(), TzaDiveDizuViewType::Simple);
  EXPECT_EQ(views.GetView(2)->GetType(), TzaDiveDizuViewType::Draft);
  EXPECT_EQ(views.GetPrintLayoutView(), views.GetView(0));
  EXPECT_EQ(views.GetSimpleView(), views.GetView(1));
  EXPECT_EQ(views.GetDraftView(), views.GetView(2));
  // Choosing a type must activate the view object already in the repository, which the pointer
  // comparison below checks.
  Control->SetActiveViewType(TzaDiveDizuViewType::Draft);
  EXPECT_EQ(Control->InnerControl()->GetActiveView(), views.GetDraftView());
}

// ---- options ----

TEST_F(ControlServersTest, TheOptionsPublishTheirGroupsInOrder) {
  // The 22 names are in alphabetical order, and a new group has to be entered at its place in it.
  // The comparison covers order as well as content.
  const std::vector<std::string_view> expected{
      "Authentication", "AutoCorrect",      "Behavior",  "Bookmarks",          "CopyPaste",
      "DocumentCapabilities", "DocumentSaveOptions", "Export", "Fields",     "FormattingMarkVisibility",
      "HorizontalRuler", "HorizontalScrollbar", "Hyperlinks", "Import",       "Layout",
      "MailMerge",       "Printing",         "RangePermissions", "Search",    "TableOptions",
      "VerticalRuler",   "VerticalScrollbar"};
  TzaDiveDizuControlOptions& options = *Control->GetOptions();
  std::vector<std::string_view> names;
  std::vector<TzaDiveDizuNotificationOptions*> groups;
  for (const auto& group : TzaDiveDizuControlOptions::PublishedGroups()) {
    names.push_back(group.Name);
    groups.push_back(group.Get(options));
    EXPECT_NE(groups.back(), nullptr) << group.Name;
  }
  EXPECT_EQ(names, expected);
  // Sorting by address puts equal pointers side by side, where adjacent_find sees them. Two names
  // whose getters return the same object would be caught here. The order no longer matters, as the
  // names were compared above.
  std::sort(groups.begin(), groups.end());
  EXPECT_EQ(std::adjacent_find(groups.begin(), groups.end()), groups.end());
}

TEST_F(ControlServersTest, EachGroupIsSetByCopyIntoTheOwnedObject) {
  TzaDiveDizuControlOptions& options = *Control->GetOptions();
  // Kept from before the assignment: the setter must copy the values into this object and not
  // replace it, or pointers held elsewhere would go stale.
  TdxHorizontalRulerOptions* ruler = options.GetHorizontalRuler();
  auto rulerSource = TzaDiveDizuNotificationOptions::Create<TdxHorizontalRulerOptions>();
  rulerSource->SetVisibility(TzaDiveDizuRulerVisibility::Hidden);
  options.SetHorizontalRuler(*rulerSource);
  EXPECT_EQ(options.GetHorizontalRuler(), ruler);
  EXPECT_EQ(ruler->Visibility(), TzaDiveDizuRulerVisibility::Hidden);

  TdxVerticalScrollbarOptions* scrollbar = options.VerticalScrollbar();
  auto scrollbarSource = TzaDiveDizuNotificationOptions::Create<TdxVerticalScrollbarOptions>();
  scrollbarSource->SetVisibility(TzaDiveDizuScrollbarVisibility::Hidden);
  options.SetVerticalScrollbar(*scrollbarSource);
  EXPECT_EQ(options.VerticalScrollbar(), scrollbar);
  EXPECT_EQ(scrollbar->Visibility(), TzaDiveDizuScrollbarVisibility::Hidden);

  // The whole object: another control's options, copied group by group.
  TzaDiveDizuControl other;
  other.GetOptions()->GetVerticalRuler()->SetVisibility(TzaDiveDizuRulerVisibility::Visible);
  other.GetOptions()->GetHorizontalRuler()->SetVisibility(TzaDiveDizuRulerVisibility::Visible);
  // The horizontal ruler was set to Hidden above, so finding it Visible afterwards shows that this
  // copy overwrote it.
  Control->SetOptions(*other.GetOptions());
  EXPECT_EQ(options.GetHorizontalRuler(), ruler);
  EXPECT_EQ(ruler->Visibility(), TzaDiveDizuRulerVisibility::Visible);
  EXPECT_EQ(options.GetVerticalRuler()->Visibility(), TzaDiveDizuRulerVisibility::Visible);
}

// ---- encrypted documents ----

TEST_F(ControlServersTest, TheEncryptionPasswordComesFromTheControlsHandlerWithoutADialog) {
  auto dialog = InstallPasswordDialog();
  // Setting AHandled is what ends the query. The password travels back through the reference.
  Control->OnDocumentEncryptionQueryPassword = [](void*, TdxString& APassword, bool& AHandled) {
    APassword = u"from handler";
    AHandled = true;
  };
  TdxString password;
  EXPECT_TRUE(Model().QueryEncryptionPassword(password));
  EXPECT_EQ(password, u"from handler");
  EXPECT_TRUE(dialog->Kinds.empty());
}

TEST_F(ControlServersTest, UnansweredTheQueryDialogAsksWithoutCaptionOrOwner) {
  auto dialog = InstallPasswordDialog();
  // Leaves AHandled alone, so the query goes on to the dialog even though a handler is assigned.
  Control->OnDocumentEncryptionQueryPassword = [](void*, TdxString&, bool&) {};
  TdxString password;
  // Answer is still empty, so the dialog refuses and the query reports false. The second query,
  // with an Answer set, succeeds; both calls are in the lists checked below.
  EXPECT_FALSE(Model().QueryEncryptionPassword(password));
  dialog->Answer = u"typed";
  EXPECT_TRUE(Model().QueryEncryptionPassword(password));
  EXPECT_EQ(password, u"typed");
  EXPECT_EQ(dialog->Kinds, (std::vector<TdxPasswordDialogKind>(2, TdxPasswordDialogKind::Query)));
  // Two default strings, one for each call: the caption arrived empty both times.
  EXPECT_EQ(dialog->Captions, std::vector<TdxString>(2));
  EXPECT_EQ(dialog->Owners, std::vector<QWidget*>(2, nullptr));
}

TEST_F(ControlServersTest, AServerWithoutAWindowAlwaysAsksTheUser) {
  auto dialog = InstallPasswordDialog();
  std::shared_ptr<TzaDiveDizuInternalDocumentServer> server = Control->CreateDocumentServer();
  // The cast gives null if the server's inner object is of another class, hence the ASSERT before
  // it is used.
  auto* inner = dynamic_cast<TzaDiveDizuInnerDocumentServer*>(server->GetInnerServer());
  ASSERT_NE(inner, nullptr);
  TdxString password;
  EXPECT_FALSE(inner->GetDocumentModel()->QueryEncryptionPassword(password));
  // Braces make a list of one element, so exactly one call is expected. The false above therefore
  // came from the dialog's refusal and not from a query that skipped it.
  EXPECT_EQ(dialog->Kinds, std::vector<TdxPasswordDialogKind>{TdxPasswordDialogKind::Query});
}

// ---- export ----

TEST_F(ControlServersTest, TheBeforeExportHandlerChangesWhereTheDocumentGoes) {
  // Shared with the event arguments, so a target changed during the event can be read back from
  // this object.
  auto exportOptions = std::shared_ptr<TdxPlainTextDocumentExporterOptions>(
      TzaDiveDizuNotificationOptions::Create<TdxPlainTextDocumentExporterOptions>());
  exportOptions->SetTargetUri(u"first.txt");
  TdxBeforeExportEventArgs args(TzaDiveDizuDocumentFormat::PlainText, exportOptions);
  // With no handler assigned, the target must come through unchanged.
  Control->InnerControl()->OnBeforeExport(nullptr, args);
  EXPECT_EQ(exportOptions->GetTargetUri(), u"first.txt");

  // Stays empty if the handler does not run, and an empty optional is unequal to any format in the
  // check below.
  std::optional<TzaDiveDizuDocumentFormat> format;
  TdxString seen;
  Control->OnBeforeExport = [&](TdxCustomDiveDizuControl* ASender, TzaDiveDizuDocumentFormat AFormat, TdxString& AUri) {
    EXPECT_EQ(ASender, Control);
    format = AFormat;
    seen = AUri;
    AUri = u"second.txt";
  };
  // The sender passed in is null, yet the handler must be given the control itself.
  Control->InnerControl()->OnBeforeExport(nullptr, args);
  EXPECT_EQ(format, TzaDiveDizuDocumentFormat::PlainText);
  EXPECT_EQ(seen, u"first.txt");
  EXPECT_EQ(exportOptions->GetTargetUri(), u"second.txt");
}

// A save of the model reaches the control's handler and then the server's event, which
// sees the target the handler chose.
TEST_F(ControlServersTest, TheModelsBeforeExportReachesTheControlsHandlerAndTheServersEvent) {
  auto exportOptions = std::shared_ptr<TdxPlainTextDocumentExporterOptions>(
      TzaDiveDizuNotificationOptions::Create<TdxPlainTextDocumentExporterOptions>());
  exportOptions->SetTargetUri(u"first.txt");
  std::vector<std::string> seen;
  Control->OnBeforeExport = [&](TdxCustomDiveDizuControl*, TzaDiveDizuDocumentFormat, TdxString& AUri) {
    seen.push_back("handler " + Utf16ToUtf8(AUri));
    AUri = u"second.txt";
  };
  TdxInnerDiveDizuDocumentServer& inner = *Control->InnerControl();
  inner.Events.BeforeExport.Add([&](void* ASender, TdxBeforeExportEventArgs& AArgs) {
    // By now the handler's target must be in the options. A sender other than the control adds a
    // suffix, which makes the comparison at the end fail.
    seen.push_back("server " + Utf16ToUtf8(AArgs.Options()->GetTargetUri()) +
                   (ASender == inner.GetControl() ? "" : " from elsewhere"));
  });
  TdxBeforeExportEventArgs save(TzaDiveDizuDocumentFormat::PlainText, exportOptions);
  // Raised on the model and not on the inner control, so the path from the model to both listeners
  // is covered too.
  TdxDocumentFileEvents::Of(*inner.GetDocumentModel()).RaiseBeforeExport(save);
  EXPECT_EQ(seen, (std::vector<std::string>{"handler first.txt", "server second.txt"}));
}

// ---- mail merge ----

TEST_F(ControlServersTest, MailMergeOptionsAreTheApisAndReachTheFieldEngine) {
  std::shared_ptr<TzaDiveDizuInternalDocumentServer> server = Control->CreateDocumentServer();
  // Raw pointers to the control's own inner server and to that of a separate one; the shared
  // pointer above keeps the second alive through the loop.
  TdxInnerDiveDizuDocumentServer* servers[]{Control->InnerControl(), server->GetInnerServer()};
  for (TdxInnerDiveDizuDocumentServer* inner : servers) {
    std::shared_ptr<IzaDiveDizuMailMergeOptions> options = inner->CreateMailMergeOptions();
    ASSERT_NE(dynamic_cast<TdxNativeMailMergeOptions*>(options.get()), nullptr);
    options->SetMergeMode(TzaDiveDizuMergeMode::JoinTables);
    options->SetCopyTemplateStyles(true);
    // Turns the public options into the internal kind. The result is a new object owned by the
    // caller, and it must carry both values set above.
    const std::unique_ptr<TdxMailMergeOptions> internal = inner->GetMailMergeOptions(options.get());
    ASSERT_NE(internal, nullptr);
    EXPECT_EQ(internal->GetMergeMode(), TzaDiveDizuMergeMode::JoinTables);
    EXPECT_TRUE(internal->GetCopyTemplateStyles());
  }
}

}  // namespace
}  // namespace velmo::test
