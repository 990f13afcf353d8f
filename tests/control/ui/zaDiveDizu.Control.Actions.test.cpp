/*
 * Checks the table of action classes, and the actions built from it against a live control. The
 * table tests read names, identifiers, checkable flags and value types without a control; the rest
 * update or execute an action for a target and read its enabled, checked, caption and value state.
 * A probe command records its life and runs in GProbe, so tests can count what an action creates
 * and executes. Several value tests disable the action first, so that setting a value stores it
 * without running the command. The print tests swap in a repository that records calls.
 */
#include "control/ui/zaDiveDizu.Control.Actions.h"

#include "commands/zaDiveDizu.Commands.ChangeProperties.Character.h"
#include "commands/zaDiveDizu.Commands.IDs.h"
#include "tests/control/ui/CustomControlTestSupport.h"
#include "platform/Platform.Application.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <QEventLoop>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

namespace {

using namespace velmo::test;
using Id = TzaDiveDizuCommandId;
using V = TzaDiveDizuControlActionValueType;

const TzaDiveDizuControlActionClass& ClassOf(std::string_view AName) {
  const TzaDiveDizuControlActionClass* result = FindControlActionClass(AName);
  EXPECT_NE(result, nullptr) << AName;
  return *result;
}

// ---- the table ----

TEST(ControlActionTable, HoldsTwoHundredClassesOfDistinctNames) {
  const auto classes = ControlActionClasses();
  ASSERT_EQ(classes.size(), 200u);
  // The set drops duplicates, so it reaches 200 entries only if no two classes share a name.
  std::set<std::string_view> names;
  for (const TzaDiveDizuControlActionClass& actionClass : classes) {
    EXPECT_TRUE(actionClass.Name.starts_with("TzaDiveDizuControl")) << actionClass.Name;
    names.insert(actionClass.Name);
  }
  EXPECT_EQ(names.size(), 200u);
}

struct TIdCase {
  std::string_view Name;
  int Ordinal;
};

TEST(ControlActionTable, ReportsTheIdentifiersOfItsCommands) {
  // Identifiers are not unique: both style forms report 312 and both galleries report 0, so an
  // identifier cannot stand in for a class name.
  const TIdCase cases[] = {{"TzaDiveDizuControlZoomIn", 88},
                           {"TzaDiveDizuControlUndo", 35},
                           {"TzaDiveDizuControlEncryptDocument", 337},
                           {"TzaDiveDizuControlToggleShowHorizontalRuler", 224},
                           {"TzaDiveDizuControlShowEditStyleForm", 312},
                           {"TzaDiveDizuControlShowTableStyleForm", 312},
                           {"TzaDiveDizuControlNewDocument", 82},
                           {"TzaDiveDizuControlSearchFindNext", 270},
                           {"TzaDiveDizuControlChangeFloatingObjectOutlineWidth", 309},
                           {"TzaDiveDizuControlTableOfContentsSetParagraphHeading9Level", 258},
                           {"TzaDiveDizuControlPaperSizeGallery", 0},
                           {"TzaDiveDizuControlTableStylesGallery", 0}};
  for (const TIdCase& test : cases) EXPECT_EQ(static_cast<int>(ClassOf(test.Name).Id), test.Ordinal) << test.Name;
}

// The 158 classes whose command is "Tdx" + X + "Command" report X as their identifier.
TEST(ControlActionTable, APatternClassWithItsCommandReportsTheCommandsIdentifier) {
  int withCommand = 0;
  for (const TzaDiveDizuControlActionClass& actionClass : ControlActionClasses()) {
    // Classes without a command have nothing to compare and are passed over.
    if (!actionClass.CommandClass) continue;
    ++withCommand;
    EXPECT_EQ(actionClass.CommandClass().Id(), actionClass.Id) << actionClass.Name;
  }
  // Keeps the test from passing on an almost empty loop. The bound also exceeds the 158 pattern
  // rows, so at least 12 commands of later rows are compared too.
  EXPECT_GE(withCommand, 170);
}

// The first 158 classes are "TzaDiveDizuControl" + X with the command identifier X.
TEST(ControlActionTable, ThePatternRowsAreNamedAfterTheirIdentifiers) {
  const auto classes = ControlActionClasses();
  for (size_t i = 0; i < 158; ++i) {
    const TzaDiveDizuControlActionClass& actionClass = classes[i];
    // The identifier's ordinal is used as an index, so TzaDiveDizuCommandIds has to keep its
    // entries in ordinal order.
    const std::string_view idName = TzaDiveDizuCommandIds[static_cast<size_t>(actionClass.Id)].Name;
    EXPECT_EQ(actionClass.Name, "TzaDiveDizuControl" + std::string(idName)) << i;
  }
  // Row 158, counted from zero, is the first after the pattern rows, and 199 is the last of the
  // 200. A row inserted before either shifts these positions.
  EXPECT_EQ(classes[158].Name, "TzaDiveDizuControlNewDocument");
  EXPECT_EQ(classes[199].Name, "TzaDiveDizuControlTableStylesGallery");
}

TEST(ControlActionTable, ThirtyFourClassesAreCheckable) {
  const auto classes = ControlActionClasses();
  EXPECT_EQ(std::count_if(classes.begin(), classes.end(), [](const auto& AClass) { return AClass.Checkable; }), 34);
  EXPECT_TRUE(ClassOf("TzaDiveDizuControlToggleFontBold").Checkable);
  EXPECT_TRUE(ClassOf("TzaDiveDizuControlSetLandscapePageOrientation").Checkable);
  EXPECT_TRUE(ClassOf("TzaDiveDizuControlToggleMultiLevelList").Checkable);
  EXPECT_FALSE(ClassOf("TzaDiveDizuControlZoomIn").Checkable);
}

TEST(ControlActionTable, NineValueClassesCarryTheirTypes) {
  const std::map<std::string_view, V> expected{
      {"TzaDiveDizuControlZoomPercent", V::Single},
      {"TzaDiveDizuControlChangePageColor", V::AlphaColor},
      {"TzaDiveDizuControlChangeFontName", V::String},
      {"TzaDiveDizuControlChangeFontSize", V::Single},
      {"TzaDiveDizuControlChangeFontColor", V::AlphaColor},
      {"TzaDiveDizuControlTextHighlight", V::AlphaColor},
      {"TzaDiveDizuControlChangeFloatingObjectFillColor", V::AlphaColor},
      {"TzaDiveDizuControlChangeFloatingObjectOutlineColor", V::AlphaColor},
      {"TzaDiveDizuControlChangeFloatingObjectOutlineWidth", V::Integer}};
  // Collected from the whole table, so a tenth value class fails the comparison just as a missing
  // one does.
  std::map<std::string_view, V> found;
  for (const TzaDiveDizuControlActionClass& actionClass : ControlActionClasses())
    if (actionClass.ValueType != V::None) found.emplace(actionClass.Name, actionClass.ValueType);
  EXPECT_EQ(found, expected);
}

TEST(ControlActionTable, AnUnknownNameRaises) {
  // The lookup answers null for an unknown name, while the action's constructor turns the same
  // case into an exception.
  EXPECT_EQ(FindControlActionClass("TzaDiveDizuControlNoSuchThing"), nullptr);
  EXPECT_THROW(TzaDiveDizuControlAction("TzaDiveDizuControlNoSuchThing"), EzaDiveDizuException);
}

// ---- a command that counts ----

struct TProbeLog {
  int Created = 0;
  int Destroyed = 0;
  int Executed = 0;
  bool Enabled = true;
  TdxCommandSourceType Source = TdxCommandSourceType::Unknown;
};

// Global because the control creates the command from its class, which leaves a test no instance
// to ask.
TProbeLog GProbe;

// Stands for the still missing font dialog command under its identifier.
class TProbeFontFormCommand : public TzaDiveDizuCommand {
public:
  explicit TProbeFontFormCommand(IzaDiveDizuControl* AControl) : TzaDiveDizuCommand(AControl) { ++GProbe.Created; }
  ~TProbeFontFormCommand() override { ++GProbe.Destroyed; }
  // Ties the probe to the identifier behind the action TzaDiveDizuControlShowFontForm, which finds
  // no command until the probe is registered.
  static TzaDiveDizuCommandId Id() { return Id::ShowFontForm; }
  static TdxString GetMenuCaption() { return u"Probe"; }
  static TdxString GetDescription() { return u"Probe hint"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TProbeFontFormCommand>();
  }
  // Reads the flag at each update, so a test can disable the command after registering it.
  void UpdateUIStateCore(IdxCommandUIState* AState) override { AState->SetEnabled(GProbe.Enabled); }
  void ForceExecute(IdxCommandUIState*) override {
    ++GProbe.Executed;
    // Read during the execution, because the command is freed afterwards and the log is what
    // remains.
    GProbe.Source = GetCommandSourceType();
  }
};

class ControlActionTest : public TCustomControlTest {
protected:
  void SetUp() override {
    TCustomControlTest::SetUp();
    // The log outlives a test, so the counts start afresh here; tests that need the probe register
    // it themselves.
    GProbe = {};
  }
  void RegisterProbe() { Control->InnerControl()->RegisterCommand(TdxControlCommandClass::Of<TProbeFontFormCommand>()); }
};

TEST_F(ControlActionTest, WithoutAControlAnActionIsDisabledUncheckedAndDoesNothing) {
  TzaDiveDizuControlAction action("TzaDiveDizuControlToggleFontBold");
  // Set beforehand, so the unchecked reading below cannot be just the initial state.
  action.setChecked(true);
  action.UpdateTarget(nullptr);
  EXPECT_FALSE(action.isEnabled());
  EXPECT_FALSE(action.isChecked());
  action.ExecuteTarget(nullptr);
  EXPECT_EQ(action.GetDiveDizuControl(), nullptr);
}

TEST_F(ControlActionTest, OnADisabledControlEveryActionIsDisabled) {
  Control->setEnabled(false);
  for (const char* name : {"TzaDiveDizuControlSelectAll", "TzaDiveDizuControlZoomIn", "TzaDiveDizuControlToggleFontBold"}) {
    TzaDiveDizuControlAction action(name);
    action.UpdateTarget(Control);
    EXPECT_FALSE(action.isEnabled()) << name;
  }
}

TEST_F(ControlActionTest, ABoundBoldButtonShowsCheckedOnBoldTextAfterTheIdleUpdate) {
  SetText(u"Hello world");
  Select(0, 5);
  TzaDiveDizuControlAction bold("TzaDiveDizuControlToggleFontBold");
  QToolButton button(&Form);
  button.setDefaultAction(&bold);
  TzaDiveDizuControlActionList list;
  list.Add(&bold);
  list.SetTarget(Control);
  // Updates at once, so the action is enabled before the click; a disabled one would ignore it.
  list.UpdateActions();
  ASSERT_TRUE(bold.isEnabled());
  EXPECT_FALSE(button.isChecked());

  // The click bolds the selection through the action. The button's look then has to agree with the
  // document, which the idle update reads.
  button.click();
  ProcessEvents();  // the idle update

  EXPECT_TRUE(bold.isChecked());
  EXPECT_TRUE(button.isChecked());
  EXPECT_TRUE(button.isCheckable());
}

TEST_F(ControlActionTest, TheIdleUpdateTakesTheCheckedLookFromTheCommand) {
  SetText(u"Hello world");
  Select(0, 5);
  TzaDiveDizuControlAction bold("TzaDiveDizuControlToggleFontBold");
  TzaDiveDizuControlActionList list;
  list.Add(&bold);
  list.SetTarget(Control);
  bold.ExecuteTarget(Control);
  // Moves from the word just made bold to "world", which is still plain.
  Select(6, 11);
  // Puts a wrong look on the action on purpose: an update that asks the command has to clear it
  // again.
  bold.setChecked(true);
  QEventLoop idle;
  QTimer::singleShot(0, &idle, &QEventLoop::quit);
  idle.exec();  // blocks once the queue is empty: the idle turn
  EXPECT_FALSE(bold.isChecked());
  // Back on "Hello" the update has to set the look again, so both directions are covered.
  Select(0, 5);
  QTimer::singleShot(0, &idle, &QEventLoop::quit);
  idle.exec();
  EXPECT_TRUE(bold.isChecked());
}

TEST_F(ControlActionTest, EachExecutionCreatesAndFreesOneCommandWithSourceMenu) {
  RegisterProbe();
  TzaDiveDizuControlAction action("TzaDiveDizuControlShowFontForm");
  action.UpdateTarget(Control);
  // How many commands an update creates is left open; the test asks just that they are freed
  // again. Subtracting this count leaves what the execution alone creates, which must be 1.
  const int createdByUpdate = GProbe.Created;
  ASSERT_EQ(GProbe.Destroyed, createdByUpdate);

  action.ExecuteTarget(Control);

  EXPECT_EQ(GProbe.Created - createdByUpdate, 1);
  EXPECT_EQ(GProbe.Destroyed, GProbe.Created);
  EXPECT_EQ(GProbe.Executed, 1);
  EXPECT_EQ(GProbe.Source, TdxCommandSourceType::Menu);
}

TEST_F(ControlActionTest, AnActionWhoseCommandIsMissingStaysDisabledUntilItRegisters) {
  TzaDiveDizuControlAction action("TzaDiveDizuControlShowFontForm");
  action.UpdateTarget(Control);
  EXPECT_FALSE(action.isEnabled());
  EXPECT_TRUE(action.text().isEmpty());

  // The action object stays the same: once the command is registered, the next update finds it and
  // fills in the caption and hint.
  RegisterProbe();
  action.UpdateTarget(Control);
  EXPECT_TRUE(action.isEnabled());
  EXPECT_EQ(action.text(), "Probe");
  EXPECT_EQ(action.toolTip(), "Probe hint");
}

TEST_F(ControlActionTest, TheStateIsAnnouncedOnceAtTheEndOfTheUpdate) {
  RegisterProbe();
  TzaDiveDizuControlAction action("TzaDiveDizuControlShowFontForm");
  // Bound before the counter is connected, so signals from the binding are not counted.
  action.SetControl(Control);
  int changes = 0;
  QObject::connect(&action, &QAction::changed, [&changes] { ++changes; });
  GProbe.Enabled = false;
  action.UpdateState();
  EXPECT_FALSE(action.isEnabled());
  // One signal has to stand for the whole update, however many properties it touches.
  EXPECT_EQ(changes, 1);
}

TEST_F(ControlActionTest, CaptionHintAndImageComeFromTheCommandClass) {
  TzaDiveDizuControlAction undo("TzaDiveDizuControlUndo");
  undo.UpdateTarget(Control);
  // Compared with the class's own static texts, so the test does not depend on their wording.
  EXPECT_EQ(undo.text().toStdU16String(), TdxUndoCommand::GetMenuCaption());
  EXPECT_EQ(undo.toolTip().toStdU16String(), TdxUndoCommand::GetDescription());
  EXPECT_EQ(undo.DefaultImageNameInIconLibrary(), u"History\\Undo.png");
}

// A click's signal has no caller to take a failure: it reaches the application's handler
// instead of unwinding through the event loop.
TEST_F(ControlActionTest, AFailingExecutionGoesToTheApplicationsHandler) {
  std::string shown;
  SetApplicationExceptionHandler([&shown](std::exception_ptr AFailure) {
    try {
      // An exception_ptr gives no access to the message, so the failure is thrown again and caught
      // by type.
      std::rethrow_exception(AFailure);
    } catch (const std::exception& AException) {
      shown = AException.what();
    }
  });
  TzaDiveDizuControlAction bold("TzaDiveDizuControlToggleFontBold");
  bold.UpdateTarget(Control);
  bold.OnExecute = [](TzaDiveDizuBasicAction&) { throw std::runtime_error("The style was deleted."); };
  bold.trigger();
  // The handler refers to the local variable shown, so it is removed before the test ends.
  SetApplicationExceptionHandler(nullptr);
  EXPECT_EQ(shown, "The style was deleted.");
}

// ---- value actions ----

TEST_F(ControlActionTest, SettingTheValueHeldRunsNothing) {
  RegisterProbe();
  TzaDiveDizuControlAction size("TzaDiveDizuControlChangeFontSize");
  size.UpdateTarget(Control);
  int executed = 0;
  size.OnExecute = [&executed](TzaDiveDizuBasicAction&) { ++executed; };
  // Whatever size the update brought is taken as the held value, so the test assumes nothing about
  // it except that it is not 14.
  const TzaDiveDizuActionValue held = size.Value();
  size.SetValue(held);
  EXPECT_EQ(executed, 0);
  size.SetValue(14.0f);
  EXPECT_EQ(executed, 1);
}

TEST_F(ControlActionTest, ADisabledValueActionStoresTheValueAndRunsNothing) {
  SetText(u"Hello");
  Select(0, 5);
  TzaDiveDizuControlAction size("TzaDiveDizuControlChangeFontSize");
  size.UpdateTarget(Control);
  // Disabled after the update, since the update sets the enabled state itself.
  size.setEnabled(false);
  int executed = 0;
  size.OnExecute = [&executed](TzaDiveDizuBasicAction&) { ++executed; };
  size.SetValue(20.0f);
  EXPECT_EQ(executed, 0);
  EXPECT_EQ(std::get<float>(size.Value()), 20.0f);
}

TEST_F(ControlActionTest, ASizeOfZeroReadsNullAndNullWritesMinusOne) {
  TzaDiveDizuControlAction size("TzaDiveDizuControlChangeFontSize");
  size.setEnabled(false);
  // Zero and negative sizes both read as null. Writing null stores -1, which lies in that same
  // range.
  size.SetValue(0.0f);
  EXPECT_TRUE(size.GetValueAsVariant().isNull());
  size.SetValue(-3.0f);
  EXPECT_TRUE(size.GetValueAsVariant().isNull());
  size.SetValue(12.0f);
  EXPECT_EQ(size.GetValueAsVariant().toFloat(), 12.0f);
  size.SetValueAsVariant(QVariant());
  EXPECT_EQ(std::get<float>(size.Value()), -1.0f);

  TzaDiveDizuControlAction width("TzaDiveDizuControlChangeFloatingObjectOutlineWidth");
  width.setEnabled(false);
  width.SetValueAsVariant(QVariant());
  EXPECT_EQ(std::get<int32_t>(width.Value()), -1);
  EXPECT_TRUE(width.GetValueAsVariant().isNull());
  // For a width, zero is a real value and reads back as 0, while the -1 written for null reads as
  // null.
  width.SetValueAsVariant(0);
  EXPECT_EQ(width.GetValueAsVariant().toInt(), 0);
}

// A box handing its text on: read as typed, with the Czech comma or a point, not as the toolkit reads texts.
TEST_F(ControlActionTest, ASizeGivenAsTextReadsWithACommaOrAPoint) {
  TzaDiveDizuControlAction size("TzaDiveDizuControlChangeFontSize");
  size.setEnabled(false);
  // Comma and point give the same 10.5, and the spaces around 12 are dropped. A text that is no
  // number stores -1, the value that null also writes.
  const std::pair<QString, float> cases[] = {{"10,5", 10.5f}, {"10.5", 10.5f}, {" 12 ", 12.0f}, {"deset", -1.0f}};
  for (const auto& [text, points] : cases) {
    size.SetValueAsVariant(text);
    EXPECT_EQ(std::get<float>(size.Value()), points) << text.toStdString();
  }
}

TEST_F(ControlActionTest, AnEmptyOrTransparentColourReadsClDefaultAndWritingItStoresZero) {
  TzaDiveDizuControlAction color("TzaDiveDizuControlChangeFontColor");
  color.setEnabled(false);
  // Nothing has been set yet, so this is the reading of an empty colour.
  EXPECT_EQ(color.GetValueAsVariant().toInt(), 0x20000000);
  // The alpha byte is 0, so the colour counts as transparent although its other bytes are filled.
  color.SetValue(TdxAlphaColor{0x00123456});
  EXPECT_EQ(color.GetValueAsVariant().toInt(), 0x20000000);
  // Alpha FF, red 11, green 22 and blue 33 turn round to 0x332211, with the alpha dropped.
  color.SetValue(TdxAlphaColor{0xFF112233});
  EXPECT_EQ(color.GetValueAsVariant().toInt(), 0x332211);  // VCL order: blue, green, red
  color.SetValueAsVariant(0x20000000);
  EXPECT_EQ(std::get<TdxAlphaColor>(color.Value()), 0u);
  // In the order blue, green, red, 0x0000FF is pure red. It is stored as 0xFFFF0000: opaque, with
  // red moved to the high colour byte.
  color.SetValueAsVariant(0x0000FF);
  EXPECT_EQ(std::get<TdxAlphaColor>(color.Value()), 0xFFFF0000u);
}

// Plays the part of a box bound to an action: it keeps the announced values in order, so tests can
// count the announcements as well as read them.
class TRecordingValueClient : public IdxActionValueClient {
public:
  void ActionValueChanged(const QVariant& AValue) override { Values.push_back(AValue); }
  std::vector<QVariant> Values;
};

TEST_F(ControlActionTest, TheFontNameBoxShowsTheSelectionsFontAndAPickAppliesIt) {
  SetText(u"Hello world");
  Select(0, 5);
  TzaDiveDizuControlAction fontName("TzaDiveDizuControlChangeFontName");
  TRecordingValueClient box;
  fontName.AddValueClient(&box);
  fontName.UpdateTarget(Control);
  // The first update announces the font once, which is the base for the count at the end of the
  // test.
  ASSERT_EQ(box.Values.size(), 1u);
  const TdxString shown = box.Values.back().toString().toStdU16String();
  EXPECT_FALSE(shown.empty());
  EXPECT_EQ(shown, MainStory().GetRuns()->GetItem(0)->GetFontName());

  // Takes the way of a pick in a box: the new value runs the action on the selected text, so the
  // first run carries the font afterwards.
  fontName.SetValueAsVariant(QString("Liberation Mono"));
  Control->WaitForPrimaryLayoutComplete();
  EXPECT_EQ(MainStory().GetRuns()->GetItem(0)->GetFontName(), u"Liberation Mono");
  fontName.UpdateTarget(Control);
  EXPECT_EQ(box.Values.size(), 1u);  // the value the box picked is no change
}

TEST_F(ControlActionTest, TheZoomBoxShowsTheZoomAndAPickZooms) {
  TzaDiveDizuControlAction zoom("TzaDiveDizuControlZoomPercent");
  TRecordingValueClient box;
  zoom.AddValueClient(&box);
  zoom.UpdateTarget(Control);
  EXPECT_EQ(std::get<float>(zoom.Value()), 100.0f);
  // The action counts in percent and the view in factors: 150 / 100 = 1.5.
  zoom.SetValueAsVariant(150.0f);
  EXPECT_FLOAT_EQ(Control->InnerControl()->GetActiveView()->ZoomFactor(), 1.5f);
  zoom.RemoveValueClient(&box);
}

TEST_F(ControlActionTest, TheOutlineWidthReadsAndWritesPoints) {
  TzaDiveDizuControlAction width("TzaDiveDizuControlChangeFloatingObjectOutlineWidth");
  width.SetControl(Control);
  width.setEnabled(false);
  // The value is held in twips, 20 to a point: 1.5 * 20 = 30, and reading back gives 30 / 20 =
  // 1.5.
  width.SetValueAsPoints(1.5f);
  EXPECT_EQ(std::get<int32_t>(width.Value()), 30);  // twips
  EXPECT_FLOAT_EQ(width.ValueAsPoints(), 1.5f);
}

TEST_F(ControlActionTest, AnActionNeedingTheFocusServesOnlyAFocusedControl) {
  TzaDiveDizuControlAction action("TzaDiveDizuControlSelectAll");
  EXPECT_TRUE(action.HandlesTarget(Control));
  EXPECT_FALSE(action.HandlesTarget(&Form));
  // From here on the control is served only while it has the focus, so taking the focus away
  // changes the answer for the same control.
  action.SetNeedControlFocus(true);
  Control->clearFocus();
  ProcessEvents();
  EXPECT_FALSE(action.HandlesTarget(Control));
}

// ---- print actions ----

class TRecordingPrintingRepository : public IdxDiveDizuPrintingRepository {
public:
  // Keeps the address of the control, so a test can tell for whom the report ran; no dialog opens
  // and nothing is printed.
  void PrintReport(TdxCustomDiveDizuControl& AControl) override { Printed.push_back(&AControl); }
  void PreviewReport(TdxCustomDiveDizuControl& AControl) override { Previewed.push_back(&AControl); }
  std::vector<TdxCustomDiveDizuControl*> Printed, Previewed;
};

class PrintActionTest : public ControlActionTest {
protected:
  void SetUp() override {
    ControlActionTest::SetUp();
    // Installed after the base SetUp and taken out before the base TearDown, so it does not stay
    // in place for later tests.
    SetPrintingRepository(Repository);
  }
  void TearDown() override {
    SetPrintingRepository(nullptr);
    ControlActionTest::TearDown();
  }
  void AllowPrinting(TdxDocumentCapability AValue) { Control->GetOptions()->GetBehavior()->SetPrinting(AValue); }

  std::shared_ptr<TRecordingPrintingRepository> Repository = std::make_shared<TRecordingPrintingRepository>();
};

TEST_F(PrintActionTest, CaptionsHintsAndImagesAreThePrintTexts) {
  TzaDiveDizuControlShowPrintForm print;
  TzaDiveDizuControlShowPrintPreviewForm preview;
  print.UpdateTarget(Control);
  preview.UpdateTarget(Control);
  EXPECT_EQ(print.text(), "&Print");
  EXPECT_EQ(print.toolTip(), "Select a printer, number of copies, and other printing options before printing.");
  EXPECT_EQ(print.DefaultImageNameInIconLibrary(), u"Print\\PrintDialog.png");
  EXPECT_EQ(preview.text(), "Print Pre&view");
  EXPECT_EQ(preview.toolTip(), "Preview pages before printing.");
  EXPECT_EQ(preview.DefaultImageNameInIconLibrary(), u"Print\\Preview.png");
}

TEST_F(PrintActionTest, ExecutionRunsTheRepositoryForTheControl) {
  TzaDiveDizuControlShowPrintForm print;
  TzaDiveDizuControlShowPrintPreviewForm preview;
  // Neither action was updated first: an execution has to work from the target alone.
  print.ExecuteTarget(Control);
  preview.ExecuteTarget(Control);
  EXPECT_EQ(Repository->Printed, std::vector<TdxCustomDiveDizuControl*>{Control});
  EXPECT_EQ(Repository->Previewed, std::vector<TdxCustomDiveDizuControl*>{Control});
}

struct TPrintingCase {
  TdxDocumentCapability Allow;
  bool Enabled;
  bool Visible;
};

TEST_F(PrintActionTest, PrintingCapabilityDecidesEnabledAndVisible) {
  const TPrintingCase cases[] = {{TdxDocumentCapability::Default, true, true},
                                 {TdxDocumentCapability::Enabled, true, true},
                                 {TdxDocumentCapability::Disabled, false, true},
                                 {TdxDocumentCapability::Hidden, false, false}};
  for (const TPrintingCase& test : cases) {
    AllowPrinting(test.Allow);
    // A fresh action for each case, so no state carries over from the previous capability.
    TzaDiveDizuControlShowPrintForm print;
    print.UpdateTarget(Control);
    EXPECT_EQ(print.isEnabled(), test.Enabled) << static_cast<int>(test.Allow);
    EXPECT_EQ(print.isVisible(), test.Visible) << static_cast<int>(test.Allow);
    // Executed in the disabled cases too, so the count below shows what each capability lets
    // through.
    print.ExecuteTarget(Control);
  }
  // Default and Enabled print, Disabled and Hidden do not: 2 of the 4 executions reach the
  // repository.
  EXPECT_EQ(Repository->Printed.size(), 2u);
}

}  // namespace
