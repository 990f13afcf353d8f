/*
 * Covers the control from construction to painting: its defaults, which keys and buttons it lets
 * through, the hand-over of procedures to the interface thread, document events, repaints under an
 * update lock, saving and loading by file name, messages and the painted text. Much of it is about
 * timing, because notifications are queued and run when events are processed. Tests therefore
 * often look twice, once straight after a call and once after ProcessEvents. TTestControl supports
 * this by counting refreshes and by making one step of window creation fail on request. The format
 * tests add a registration of formats and a temporary folder around each case.
 */
#include "control/ui/zaDiveDizu.Control.Core.h"

#include "control/zaDiveDizu.Control.Mouse.h"
#include "formats/core/zaDiveDizu.Import.PlainText.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DocumentImporter.h"
#include "foundation/zaDiveDizu.Options.Export.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "platform/Platform.Dialogs.h"
#include "platform/Platform.InputSettings.h"
#include "platform/Platform.Timer.h"
#include "platform/qt/Qt.Canvas.h"
#include "platform/qt/Qt.Timer.h"
#include "platform/qt/Qt.UIThreadSync.h"
#include "view/ui/WidgetTestApplication.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using F = TzaDiveDizuDocumentFormat;

// Adds two probes to the control: a counter in front of the real refresh and a switch that makes
// the look-and-feel step throw.
class TTestControl : public TzaDiveDizuControlBase {
public:
  using TzaDiveDizuControlBase::TzaDiveDizuControlBase;
  using TzaDiveDizuControlBase::FinalizeControl;
  using TzaDiveDizuControlBase::InitializeControl;

  // Counts first and then refreshes as usual, so painting still works in tests that look at
  // pixels.
  void CustomRefresh() override {
    ++RefreshCount;
    TzaDiveDizuControlBase::CustomRefresh();
  }
  int32_t RefreshCount = 0;
  bool RaiseOnLookAndFeelChanged = false;

protected:
  // The base version is not called, with the switch on or off; tests using this class run without
  // the base's reaction to a changed look.
  void OnLookAndFeelChanged() override {
    if (RaiseOnLookAndFeelChanged) throw std::runtime_error("look and feel");
  }
};

class ControlBaseTest : public ::testing::Test {
protected:
  // Runs once per suite and is inherited by the derived fixtures. The backends are global, so the
  // matching function below has to clear them before another suite installs its own.
  static void SetUpTestSuite() {
    velmo::test::WidgetTestApplication();
    InstallQtUIThreadSync();
    InstallQtCanvas();
    InstallQtTimers();
    InstallQtInputSettings();
  }
  static void TearDownTestSuite() {
    SetTimerBackend(nullptr);
    RegisterInputSettings(nullptr);
    SetCanvasFactory(nullptr);
    UninstallQtUIThreadSync();
  }

  // Three passes, because a handler run in one pass can queue work for the next.
  static void ProcessEvents() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  void Show(QWidget& AWidget) {
    AWidget.show();
    ProcessEvents();
  }
  // One model update that adds text at the document's start.
  static void Type(TTestControl& AControl, const std::u16string& AText) {
    TdxDocumentModel& model = *AControl.GetDocumentModel();
    InUpdate(model, [&] { model.GetPieceTable()->InsertText(0, AText); });
  }
};

// ---- a new control ----

TEST_F(ControlBaseTest, ANewControlIs300By200WantsTabsAndReturnsAndShowsPrintLayoutInPixels) {
  // The control is not shown, so these values have to hold before a window exists.
  TTestControl control;
  EXPECT_EQ(control.width(), 300);
  EXPECT_EQ(control.height(), 200);
  EXPECT_TRUE(control.GetWantTabs());
  EXPECT_TRUE(control.GetWantReturns());
  EXPECT_TRUE(control.GetShowCaretInReadOnly());
  EXPECT_EQ(control.GetLayoutUnit(), TdxDocumentLayoutUnit::Pixel);
  EXPECT_EQ(control.GetActiveViewType(), TzaDiveDizuViewType::PrintLayout);
  ASSERT_NE(control.InnerControl()->GetActiveView(), nullptr);
  EXPECT_EQ(control.InnerControl()->GetActiveView()->GetType(), TzaDiveDizuViewType::PrintLayout);
  EXPECT_FALSE(control.GetReadOnly());
  EXPECT_FALSE(control.GetIsUpdateLocked());
  // The window lays its document out in the background from the start.
  EXPECT_EQ(control.GetLayoutCalculationMode(), TdxCalculationModeType::Automatic);
}

// ---- input routing ----

struct TKeyCase {
  const char* Name;
  Qt::Key Key;
  bool Wanted;
  bool ReachesDocument;
  bool FocusMoves;
};

class ControlKeyRoutingTest : public ControlBaseTest, public ::testing::WithParamInterface<TKeyCase> {};

TEST_P(ControlKeyRoutingTest, AKeyReachesTheDocumentOnlyWhenWanted) {
  const TKeyCase& c = GetParam();
  QWidget form;
  auto* layout = new QVBoxLayout(&form);
  auto* control = new TTestControl();
  auto* next = new QLineEdit();
  layout->addWidget(control);
  layout->addWidget(next);
  // Sets just the option for the key under test; the other keeps its default of true.
  if (c.Key == Qt::Key_Tab)
    control->SetWantTabs(c.Wanted);
  else
    control->SetWantReturns(c.Wanted);
  Show(form);
  form.activateWindow();
  control->SetFocus();
  ProcessEvents();
  ASSERT_TRUE(control->hasFocus());

  QTest::keyClick(control, c.Key);
  ProcessEvents();

  // The modified flag stands for "the key changed the document", whatever it inserted.
  EXPECT_EQ(control->GetModified(), c.ReachesDocument);
  EXPECT_EQ(next->hasFocus(), c.FocusMoves);
}

// The two unwanted keys differ: Tab moves the focus on to the line edit, while Return has no such
// second meaning and is simply dropped.
INSTANTIATE_TEST_SUITE_P(Keys, ControlKeyRoutingTest,
                         ::testing::Values(TKeyCase{"WantedTab", Qt::Key_Tab, true, true, false},
                                           TKeyCase{"UnwantedTab", Qt::Key_Tab, false, false, true},
                                           TKeyCase{"WantedReturn", Qt::Key_Return, true, true, false},
                                           TKeyCase{"UnwantedReturn", Qt::Key_Return, false, false, false}),
                         [](const auto& AInfo) { return std::string(AInfo.param.Name); });

// A press the controller sees starts its click timer.
TEST_F(ControlBaseTest, AMiddleButtonPressNeverReachesTheMouseController) {
  TTestControl control;
  Show(control);
  auto& mouse = dynamic_cast<TzaDiveDizuMouseController&>(*control.InnerControl()->GetMouseController());

  QTest::mousePress(&control, Qt::MiddleButton, {}, QPoint(50, 50));
  QTest::mouseRelease(&control, Qt::MiddleButton, {}, QPoint(50, 50));
  EXPECT_FALSE(mouse.IsClickTimerActive());
  EXPECT_EQ(mouse.GetClickCount(), 0);

  // The left press shows that the two probes do react, without which the checks on the middle
  // button would prove nothing.
  QTest::mousePress(&control, Qt::LeftButton, {}, QPoint(50, 50));
  EXPECT_TRUE(mouse.IsClickTimerActive());
  EXPECT_EQ(mouse.GetClickCount(), 1);
}

// ---- hand-over to the user-interface thread ----

TEST_F(ControlBaseTest, RequestsBeforeTheWindowAreDeliveredOncePerOwnerAndProcedureInTheOrderLastMade) {
  TTestControl control;
  std::vector<std::string> log;
  // Only the address of this local matters: it is the key under which the requests are queued.
  int owner = 0;
  const auto first = std::make_shared<const std::function<void()>>([&log] { log.push_back("first"); });
  const auto second = std::make_shared<const std::function<void()>>([&log] { log.push_back("second"); });
  control.UpdateUIFromBackgroundThread(&owner, first);
  control.UpdateUIFromBackgroundThread(&owner, second);
  // Passing the same shared pointer again makes this a repeat of the first request. It replaces
  // the earlier entry and moves to the end, so first, second, first is delivered as second, first.
  control.UpdateUIFromBackgroundThread(&owner, first);
  ProcessEvents();
  // Processing events is not enough while there is no window; the requests are kept until it is
  // shown.
  EXPECT_TRUE(log.empty());

  Show(control);
  EXPECT_EQ(log, (std::vector<std::string>{"second", "first"}));

  control.FinalizeControl();
  control.UpdateUIFromBackgroundThread(&owner, second);
  ProcessEvents();
  // A request made after FinalizeControl is dropped, so the log still holds its two entries.
  EXPECT_EQ(log.size(), 2u);
  // Clears what may still be queued under the address of owner before that local goes out of
  // scope.
  TdxUIThreadSyncService::Instance().RemoveOwner(&owner);
}

TEST_F(ControlBaseTest, DestroyingTheControlDropsItsOwnAndTheInnerControlsQueuedProcedures) {
  auto control = std::make_unique<TTestControl>();
  Show(*control);
  // Shared, and captured by value, so the counter outlives the control whatever happens to the
  // queue.
  auto ran = std::make_shared<int>(0);
  // Each reads the control: run after its end, ASan would report it.
  TTestControl* raw = control.get();
  // Without an owner argument the request belongs to the control itself; the next one is queued
  // under the inner control, so both owners have to be cleared on destruction.
  control->UpdateUIFromBackgroundThread([raw, ran] { *ran += raw->width(); });
  control->UpdateUIFromBackgroundThread(
      control->InnerControl(), std::make_shared<const std::function<void()>>([raw, ran] { *ran += raw->height(); }));
  // Destroyed before events are processed, while both procedures are still waiting.
  control.reset();
  ProcessEvents();
  EXPECT_EQ(*ran, 0);
}

// ---- document events ----

TEST_F(ControlBaseTest, ALoadedDocumentRepaintsAtOnceAndRaisesDocumentLoadedAfterTheCurrentEvent) {
  TTestControl control;
  Show(control);
  std::vector<void*> senders;
  control.OnDocumentLoaded = [&senders](void* ASender) { senders.push_back(ASender); };
  // Showing the window refreshes it too, so the count restarts just before the step under test.
  control.RefreshCount = 0;

  control.InnerControl()->SetText(u"loaded");

  EXPECT_GE(control.RefreshCount, 1);
  // The repaint is already counted here, but the event is still queued, so a handler does not run
  // in the middle of the load.
  EXPECT_TRUE(senders.empty());
  ProcessEvents();
  // Comparing the whole vector fixes the number of calls at one. The cast matters because a void*
  // compares by address, and the sender is passed as a pointer to the base class.
  EXPECT_EQ(senders, std::vector<void*>{static_cast<TzaDiveDizuControlBase*>(&control)});
}

TEST_F(ControlBaseTest, AnEmptyDocumentRepaintsAtOnceAndRaisesEmptyDocumentCreatedAfterTheCurrentEvent) {
  TTestControl control;
  Show(control);
  std::vector<void*> senders;
  control.OnEmptyDocumentCreated = [&senders](void* ASender) { senders.push_back(ASender); };
  control.RefreshCount = 0;

  // Same order as for a loaded document: refresh inside the call, event afterwards.
  control.CreateNewDocument();

  EXPECT_GE(control.RefreshCount, 1);
  EXPECT_TRUE(senders.empty());
  ProcessEvents();
  EXPECT_EQ(senders, std::vector<void*>{static_cast<TzaDiveDizuControlBase*>(&control)});
}

// Handler is a pointer to a data member, so one test body can assign to whichever event the case
// names.
struct TEventCase {
  const char* Name;
  TzaDiveDizuNotifyHandler TzaDiveDizuControlBase::*Handler;
};

class ControlEventTest : public ControlBaseTest, public ::testing::WithParamInterface<TEventCase> {};

TEST_P(ControlEventTest, AnEditReachesTheSingleHandlerWithTheControlAsSender) {
  TTestControl control;
  Show(control);
  std::vector<void*> senders;
  control.*(GetParam().Handler) = [&senders](void* ASender) { senders.push_back(ASender); };

  Type(control, u"typed");
  ProcessEvents();

  // An edit may raise an event more than once, so the test asks for at least one call and then
  // checks every sender.
  ASSERT_FALSE(senders.empty());
  for (void* sender : senders) EXPECT_EQ(sender, static_cast<TzaDiveDizuControlBase*>(&control));
}

INSTANTIATE_TEST_SUITE_P(Events, ControlEventTest,
                         ::testing::Values(TEventCase{"ContentChanged", &TzaDiveDizuControlBase::OnContentChanged},
                                           TEventCase{"PlainTextChanged", &TzaDiveDizuControlBase::OnPlainTextChanged},
                                           TEventCase{"ModifiedChanged", &TzaDiveDizuControlBase::OnModifiedChanged},
                                           TEventCase{"SelectionChanged", &TzaDiveDizuControlBase::OnSelectionChanged}),
                         [](const auto& AInfo) { return std::string(AInfo.param.Name); });

TEST_F(ControlBaseTest, ARaisingHandlerLeavesTheDocumentEditable) {
  TTestControl control;
  Show(control);
  control.OnContentChanged = [](void*) { throw std::runtime_error("handler"); };
  // Drained here rather than by the event loop, so the failure reaches the test.
  UninstallQtUIThreadSync();
  Type(control, u"first");
  EXPECT_THROW(TdxUIThreadSyncService::Instance().ProcessQueue(), std::runtime_error);
  InstallQtUIThreadSync();
  ProcessEvents();

  // An exception that skipped an EndUpdate would leave one of these locks held, and later edits
  // would no longer show.
  EXPECT_FALSE(control.GetIsUpdateLocked());
  EXPECT_FALSE(control.GetDocumentModel()->GetIsUpdateLocked());
  control.OnContentChanged = nullptr;
  Type(control, u"second ");
  // Type inserts at the start, so "second " lands in front of "first".
  EXPECT_EQ(control.InnerControl()->GetText(), u"second first");
}

TEST_F(ControlBaseTest, AFailingStepOfWindowCreationClosesTheControlsUpdate) {
  TTestControl control;
  control.RaiseOnLookAndFeelChanged = true;
  // Called directly instead of through show(), so the exception does not have to cross Qt's own
  // code. The update opened during initialisation has to be closed while the stack unwinds.
  EXPECT_THROW(control.InitializeControl(), std::runtime_error);
  EXPECT_FALSE(control.InnerControl()->GetIsUpdateLocked());
}

// ---- update lock ----

TEST_F(ControlBaseTest, TenEditsInOneUpdateGiveOneRepaintAfterTheOutermostEnd) {
  TTestControl control;
  Show(control);
  control.RefreshCount = 0;

  control.BeginUpdate();
  // Nested on purpose: the first EndUpdate below must leave the lock in place and the refresh
  // count at 0.
  control.BeginUpdate();
  for (int i = 0; i < 10; ++i) Type(control, u"x");
  // Explicit repaint requests are held back by the lock as well as those caused by edits.
  control.repaint();
  control.Redraw();
  ProcessEvents();
  EXPECT_EQ(control.RefreshCount, 0);
  control.EndUpdate();
  ProcessEvents();
  EXPECT_EQ(control.RefreshCount, 0);
  control.EndUpdate();
  ProcessEvents();
  // Ten edits, a repaint and a redraw collapse into exactly one refresh.
  EXPECT_EQ(control.RefreshCount, 1);
}

TEST_F(ControlBaseTest, BeforeTheWindowExistsTheControlIsNeverUpdateLocked) {
  TTestControl control;
  control.BeginUpdate();
  // The lock is held by the inner control, while the outer one reports false as long as it has no
  // window. The update must still be closed.
  EXPECT_TRUE(control.InnerControl()->GetIsUpdateLocked());
  EXPECT_FALSE(control.GetIsUpdateLocked());
  control.EndUpdate();
}

// ---- saving by name ----

struct TSaveCase {
  const char* Name;
  const char* FileName;
  F DefaultFormat;
  const char* Written;
  F Format;
};

// The program's start-up registration of formats, files in a folder of the test's own.
class ControlFileTest : public ControlBaseTest {
protected:
  ControlFileTest() {
    RegisterPlainTextFormats();
    RegisterRtfFormats();
    RegisterOpenXmlFormats();
    // Folder is a member with an initialiser, so it already has its value here although it is
    // declared last.
    fs::create_directories(Folder);
  }
  ~ControlFileTest() override {
    fs::remove_all(Folder);
    UnregisterOpenXmlFormats();
    UnregisterRtfFormats();
    UnregisterPlainTextFormats();
  }
  // The buffer starts out filled with NUL bytes, so a missing or short file gives a result that
  // differs from the signature instead of an error.
  static std::string Head(const fs::path& APath, size_t ASize) {
    std::ifstream stream(APath, std::ios::binary);
    std::string result(ASize, '\0');
    stream.read(result.data(), static_cast<std::streamsize>(ASize));
    return result;
  }
  // The process id keeps parallel runs of the program apart. Tests within one process share the
  // name, which works because the destructor removes the folder each time.
  const fs::path Folder = fs::temp_directory_path() / ("velmo-control-save-" + std::to_string(::getpid()));
};

class ControlSaveTest : public ControlFileTest, public ::testing::WithParamInterface<TSaveCase> {};

TEST_P(ControlSaveTest, WritesTheNamedOrDefaultFormat) {
  const TSaveCase& c = GetParam();
  TTestControl control;
  control.GetOptions()->GetDocumentSaveOptions()->SetDefaultFormat(c.DefaultFormat);
  Type(control, u"report");

  control.SaveDocument((Folder / c.FileName).u16string());

  const fs::path written = Folder / c.Written;
  ASSERT_TRUE(fs::exists(written)) << written;
  // Exactly one entry shows that no second file, such as a bare "report", was left beside the
  // expected one.
  EXPECT_EQ(std::distance(fs::directory_iterator(Folder), fs::directory_iterator()), 1);
  // Tells formats by their first bytes: RTF by its opening group, OpenXML by the "PK" of a ZIP
  // archive, plain text by the UTF-8 byte order mark and then the text. The last hex escape ends
  // before "report" because r is not a hex digit, so that signature is 3 + 6 = 9 bytes long.
  const std::string signature = c.Format == F::Rtf ? "{\\rtf" : c.Format == F::OpenXml ? "PK" : "\xEF\xBB\xBFreport";
  EXPECT_EQ(Head(written, signature.size()), signature);
}

TEST_F(ControlFileTest, ALoadedFileRepaintsAtOnceAndRaisesDocumentLoadedAfterTheCurrentEvent) {
  const fs::path path = Folder / "loaded.rtf";
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the file is loaded.
  std::ofstream(path, std::ios::binary) << "{\\rtf1\\ansi loaded text\\par}";
  TTestControl control;
  Show(control);
  std::vector<void*> senders;
  control.OnDocumentLoaded = [&senders](void* ASender) { senders.push_back(ASender); };
  control.RefreshCount = 0;

  control.LoadDocument(path.u16string());

  EXPECT_GE(control.RefreshCount, 1);
  EXPECT_TRUE(senders.empty());
  ProcessEvents();
  EXPECT_EQ(senders, std::vector<void*>{static_cast<TzaDiveDizuControlBase*>(&control)});
  EXPECT_EQ(control.InnerControl()->GetText(), u"loaded text");
}

// A name without an extension takes that of the default format, and a trailing point is not
// doubled: "report." becomes "report.docx". An extension that names a format wins over the
// default, as the two RTF rows show.
INSTANTIATE_TEST_SUITE_P(
    Names, ControlSaveTest,
    ::testing::Values(TSaveCase{"NoExtensionOpenXml", "report", F::OpenXml, "report.docx", F::OpenXml},
                      TSaveCase{"BarePointOpenXml", "report.", F::OpenXml, "report.docx", F::OpenXml},
                      TSaveCase{"NoExtensionPlainText", "report", F::PlainText, "report.txt", F::PlainText},
                      TSaveCase{"RtfWhateverTheDefault", "report.rtf", F::OpenXml, "report.rtf", F::Rtf},
                      TSaveCase{"RtfUnderPlainText", "report.rtf", F::PlainText, "report.rtf", F::Rtf}),
    [](const auto& AInfo) { return std::string(AInfo.param.Name); });

}  // namespace

namespace {

TEST_F(ControlBaseTest, WarningsAndErrorsGoToTheMessageBoxWithTheirKind) {
  const auto dialogs = std::make_shared<TdxScriptedDialogs>();
  SetMessageBox(dialogs);
  TTestControl control;
  control.ShowWarningMessage(u"careful");
  control.ShowErrorMessage(u"broken");
  // The message box is global, so it is taken out before the checks; the local shared pointer
  // keeps the recorded messages alive.
  SetMessageBox(nullptr);

  using TMessages = std::vector<std::pair<std::u16string, std::u16string>>;
  EXPECT_EQ(dialogs->Warned, (TMessages{{GetApplicationTitle(), u"careful"}}));
  EXPECT_EQ(dialogs->Errors, (TMessages{{GetApplicationTitle(), u"broken"}}));
  // A warning or error recorded as plain information as well would show up here.
  EXPECT_TRUE(dialogs->Informed.empty());
}

}  // namespace

namespace {

// Counts pixels whose grey value, from 0 to 255, is below 100. This picks out text strokes and
// leaves out white paper and light grey surroundings.
int32_t DarkPixels(const QImage& AImage) {
  int32_t count = 0;
  for (int y = 0; y < AImage.height(); ++y)
    for (int x = 0; x < AImage.width(); ++x)
      if (qGray(AImage.pixel(x, y)) < 100) ++count;
  return count;
}

// The view's layout follows an edit made after the window painted: the next paint shows
// the new text instead of reading the old layout against the new text.
TEST_F(ControlBaseTest, AnEditAfterAPaintShowsTheNewText) {
  TTestControl control;
  control.resize(600, 300);
  Type(control, u"Lorem ipsum");
  Show(control);
  const int32_t before = DarkPixels(control.grab().toImage());
  // Proves that the first text was really painted, so the later count is compared with a page that
  // had ink on it.
  ASSERT_GT(before, 50);

  Type(control, u"Dolor sit amet, consectetur adipiscing elit. ");
  ProcessEvents();

  // The longer text must add more than 50 dark pixels, a margin that small changes in painting
  // should not reach.
  EXPECT_GT(DarkPixels(control.grab().toImage()), before + 50);
}

}  // namespace
