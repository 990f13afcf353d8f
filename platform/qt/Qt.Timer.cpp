/*
 * Backs the engine's timers, tick count and input settings with Qt. The backend creates timers
 * that forward QTimer's timeout to a replaceable callback, while the input settings read the style
 * hints anew at each call.
 */
#include "platform/qt/Qt.Timer.h"

#include "platform/Platform.InputSettings.h"
#include "platform/Platform.Timer.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <QElapsedTimer>
#include <QTimer>

namespace {

class TdxQtTimer final : public IdxTimer {
public:
  TdxQtTimer() {
    // Connected once; the handler looks up FOnTimer at each timeout, so the callback can be
    // replaced or left empty at any time. The connection ends with FTimer, a member, so the
    // captured this stays valid.
    QObject::connect(&FTimer, &QTimer::timeout, [this] {
      if (FOnTimer) FOnTimer();
    });
  }
  void SetInterval(uint32_t AMilliseconds) override { FTimer.setInterval(static_cast<int>(AMilliseconds)); }
  uint32_t GetInterval() const override { return static_cast<uint32_t>(FTimer.interval()); }
  void SetSingleShot(bool AValue) override { FTimer.setSingleShot(AValue); }
  void Start() override { FTimer.start(); }
  void Stop() override { FTimer.stop(); }
  bool IsActive() const override { return FTimer.isActive(); }
  void SetOnTimer(std::function<void()> AEvent) override { FOnTimer = std::move(AEvent); }

private:
  QTimer FTimer;
  std::function<void()> FOnTimer;
};

class TdxQtTimerBackend final : public IdxTimerBackend {
public:
  TdxQtTimerBackend() { FClock.start(); }
  // Milliseconds since the backend was created, cut to 32 bits: the count wraps to 0 after about
  // 49.7 days, so compare ticks by unsigned subtraction.
  uint32_t GetTickCount() override { return static_cast<uint32_t>(FClock.elapsed()); }
  std::unique_ptr<IdxTimer> CreateTimer() override { return std::make_unique<TdxQtTimer>(); }

private:
  QElapsedTimer FClock;
};

class TdxQtInputSettings final : public IdxInputSettings {
public:
  uint32_t DoubleClickTime() const override {
    if (!GuiApplication()) return DefaultDoubleClickTime;
    return static_cast<uint32_t>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
  }
  int32_t WheelScrollLines() const override {
    if (!GuiApplication()) return DefaultWheelScrollLines;
    return QGuiApplication::styleHints()->wheelScrollLines();
  }

private:
  // Null without an application object or with one that is not a GUI application.
  static QGuiApplication* GuiApplication() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()); }
};

}  // namespace

void InstallQtTimers() { SetTimerBackend(std::make_shared<TdxQtTimerBackend>()); }

void InstallQtInputSettings() { RegisterInputSettings(std::make_shared<TdxQtInputSettings>()); }
