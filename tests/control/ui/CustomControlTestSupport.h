/*
 * Runs tests against the editing control in a shown Qt window. The Qt backends and file formats
 * are set up once for the test suite, while each test gets a new form and control. Helpers that
 * change the text wait for the primary layout and then let Qt deliver its events, so that a test
 * sees the result.
 */
#pragma once

// A shown window holding the concrete editing control, with the Qt backends installed.

#include "control/ui/zaDiveDizu.Control.Forms.h"
#include "control/ui/zaDiveDizu.Control.h"
#include "formats/core/zaDiveDizu.Import.PlainText.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DocumentImporter.h"
#include "platform/Platform.InputSettings.h"
#include "platform/Platform.KeyboardState.h"
#include "platform/Platform.Timer.h"
#include "platform/qt/Qt.Canvas.h"
#include "platform/qt/Qt.Timer.h"
#include "platform/qt/Qt.UIThreadSync.h"
#include "view/ui/WidgetTestApplication.h"

#include <QApplication>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace velmo::test {

class TCustomControlTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    // The application object comes first, as Qt needs it before widgets can be created.
    WidgetTestApplication();
    InstallQtUIThreadSync();
    InstallQtCanvas();
    InstallQtTimers();
    InstallQtInputSettings();
    RegisterPlainTextFormats();
    RegisterRtfFormats();
  }
  static void TearDownTestSuite() {
    // The backends are taken down in the reverse order of their installation.
    RegisterInputSettings(nullptr);
    SetTimerBackend(nullptr);
    SetCanvasFactory(nullptr);
    UninstallQtUIThreadSync();
  }

  void SetUp() override {
    auto* layout = new QVBoxLayout(&Form);
    // Adding it to the layout makes the control a child of Form, which deletes it; a test must
    // not.
    Control = new TzaDiveDizuControl();
    layout->addWidget(Control);
    Form.resize(500, 400);
    Form.show();
    ProcessEvents();
  }

  static void ProcessEvents() {
    // Handling one event can post others, so three rounds are run; a longer chain may still be
    // unfinished.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  TdxDocumentModel& Model() const { return *Control->GetDocumentModel(); }
  TdxPieceTable& MainStory() const { return *Model().GetPieceTable(); }
  void SetText(const TdxString& AText) {
    Control->InnerControl()->SetText(AText);
    Control->WaitForPrimaryLayoutComplete();
    ProcessEvents();
  }
  void Select(int32_t AStart, int32_t AEnd) {
    TdxSelection& selection = *Model().GetSelection();
    // Both ends move within one update, so going from 2-4 to 10-15 is one change without a passing
    // 10-4.
    Model().BeginUpdate();
    selection.SetStart(AStart);
    selection.SetEnd(AEnd);
    Model().EndUpdate();
    ProcessEvents();
  }
  // The characters from AStart become a hyperlink to AUri.
  void AddHyperlink(int32_t AStart, int32_t ALength, const TdxString& AUri, const TdxString& AToolTip = {}) {
    TdxHyperlinkInfo info;
    info.SetNavigateUri(AUri);
    info.SetToolTip(AToolTip);
    MainStory().CreateHyperlink(AStart, ALength, info);
    Control->WaitForPrimaryLayoutComplete();
    ProcessEvents();
  }

  // Where the field's shown result begins.
  int32_t ResultStart(const TdxField& AField) {
    // The result's start is a run index, turned here into a character position, so the field must
    // belong to the main story.
    return TdxDocumentModelPosition::FromRunStart(&MainStory(), AField.Result().Start()).LogPosition();
  }

  // The dialog forms a test replaces or removes come back for the next test of the process.
  struct TDialogFormsKeeper {
    // Taken when the fixture is constructed; the destructor puts it back even after a failed
    // assertion.
    TdxDiveDizuDialogForms::TFactories Saved = TdxDiveDizuDialogForms::Instance().Factories();
    ~TDialogFormsKeeper() { TdxDiveDizuDialogForms::Instance().SetFactories(std::move(Saved)); }
  };

  // Declared before Form, so the form and its control are gone before the factories are put back.
  TDialogFormsKeeper DialogFormsKeeper;
  QWidget Form;
  TzaDiveDizuControl* Control = nullptr;
};

}  // namespace velmo::test
