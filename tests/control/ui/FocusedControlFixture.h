/*
 * Gives typed control tests a form on screen and a clock they move by hand. The suite installs the
 * Qt services for thread sync, canvas and input settings, the constructor puts the timer backend
 * in place, and SetUp then builds the form and checks that the control has the focus. Tests move
 * the focus with FocusNext, advance Timers and compare what Grab returns. The destructor undoes
 * the constructor's global settings.
 */
#pragma once

// A shown form holding an editing control with the focus and a line edit to take it
// away; the control's platform timers run on a manual clock.

#include "control/ui/zaDiveDizu.Control.Core.h"
#include "tests/control/ManualTimers.h"
#include "platform/Platform.InputSettings.h"
#include "platform/Platform.Timer.h"
#include "platform/qt/Qt.Canvas.h"
#include "platform/qt/Qt.Timer.h"
#include "platform/qt/Qt.UIThreadSync.h"
#include "view/ui/WidgetTestApplication.h"

#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QStyleHints>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace velmo::test {

template <class TControl = TzaDiveDizuControlBase>
class TFocusedControlFixture : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    WidgetTestApplication();
    InstallQtUIThreadSync();
    InstallQtCanvas();
    InstallQtInputSettings();
  }
  static void TearDownTestSuite() {
    RegisterInputSettings(nullptr);
    SetCanvasFactory(nullptr);
    UninstallQtUIThreadSync();
  }

  TFocusedControlFixture() {
    // In place before SetUp creates the control, so the timers made there run on this clock.
    SetTimerBackend(Timers);
    FFlashTime = QGuiApplication::styleHints()->cursorFlashTime();
    QGuiApplication::styleHints()->setCursorFlashTime(1000);
  }
  // The form goes first, while the manual backend is still set; it owns Control and Next as child
  // widgets, so they are deleted with it.
  ~TFocusedControlFixture() override {
    delete Form;
    QGuiApplication::styleHints()->setCursorFlashTime(FFlashTime);
    SetTimerBackend(nullptr);
  }

  void SetUp() override {
    Form = new QWidget();
    auto* layout = new QVBoxLayout(Form);
    Control = new TControl();
    Next = new QLineEdit();
    layout->addWidget(Control);
    layout->addWidget(Next);
    Form->resize(1000, 700);
    Form->show();
    Form->activateWindow();
    ProcessEvents();
    Control->SetFocus();
    ProcessEvents();
    ASSERT_TRUE(Control->hasFocus());
  }

  static void ProcessEvents() {
    // Handling an event can post further ones, so a few passes are made instead of one.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  void FocusNext() {
    Next->setFocus();
    ProcessEvents();
  }
  QImage Grab() const { return Control->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // The pixels that differ between two grabs, as a rectangle (empty for none).
  static QRect Difference(const QImage& A, const QImage& B) {
    QRect result;
    // Walks the size of A, so B must be at least as large.
    for (int y = 0; y < A.height(); ++y)
      for (int x = 0; x < A.width(); ++x)
        if (A.pixel(x, y) != B.pixel(x, y)) result |= QRect(x, y, 1, 1);
    return result;
  }
  TzaDiveDizuView* View() const { return Control->InnerControl()->GetActiveView(); }

  std::shared_ptr<TManualTimers> Timers = std::make_shared<TManualTimers>();
  QWidget* Form = nullptr;
  TControl* Control = nullptr;
  QLineEdit* Next = nullptr;

private:
  int FFlashTime = 0;
};

}  // namespace velmo::test
