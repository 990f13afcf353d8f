#pragma once

// A shown form holding an editing control with the focus and a line edit to take it
// away; the control's platform timers run on a manual clock.

#include "control/ui/zaDiveDizu.Control.Core.h"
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

// Timers fire when the test moves the clock past them; a running timer given a new
// interval starts it again, as Qt's do.
class TManualTimers : public IdxTimerBackend {
public:
  class TTimer : public IdxTimer {
  public:
    explicit TTimer(TManualTimers& AOwner) : FOwner(AOwner) { FOwner.FTimers.push_back(this); }
    ~TTimer() override { std::erase(FOwner.FTimers, this); }
    void SetInterval(uint32_t AValue) override {
      FInterval = AValue;
      if (FActive) Start();
    }
    uint32_t GetInterval() const override { return FInterval; }
    void SetSingleShot(bool AValue) override { FSingleShot = AValue; }
    void Start() override {
      FActive = true;
      FDue = FOwner.FNow + FInterval;
    }
    void Stop() override { FActive = false; }
    bool IsActive() const override { return FActive; }
    void SetOnTimer(std::function<void()> AEvent) override { FEvent = std::move(AEvent); }
    void FireIfDue() {
      if (!FActive || FOwner.FNow < FDue) return;
      FActive = !FSingleShot;
      FDue = FOwner.FNow + FInterval;
      if (FEvent) FEvent();
    }

  private:
    TManualTimers& FOwner;
    uint32_t FInterval = 0;
    uint32_t FDue = 0;
    bool FSingleShot = false;
    bool FActive = false;
    std::function<void()> FEvent;
  };

  uint32_t GetTickCount() override { return FNow; }
  std::unique_ptr<IdxTimer> CreateTimer() override { return std::make_unique<TTimer>(*this); }
  // One millisecond at a time, so that each timer fires as often as it would.
  void Advance(uint32_t AMilliseconds) {
    for (uint32_t i = 0; i < AMilliseconds; ++i) {
      ++FNow;
      for (TTimer* timer : std::vector<TTimer*>(FTimers)) timer->FireIfDue();
    }
  }

private:
  uint32_t FNow = 0;
  std::vector<TTimer*> FTimers;
};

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
    SetTimerBackend(Timers);
    FFlashTime = QGuiApplication::styleHints()->cursorFlashTime();
    QGuiApplication::styleHints()->setCursorFlashTime(1000);
  }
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
