// velmo-editor-latency [--keys N] [--pause MS] [--at-end] [--screenshot PNG] FILE: a developer tool, not part of the
// editor. Starts the editor's main window as the program does, opens FILE in it and
// measures through the window's own event delivery: the milliseconds from the start of
// the open until the editing control's first paint has reached the window, and for each
// of N keys (default 50) typed as key events into the focused widget, PAUSE ms apart
// (default 30), the milliseconds from the key's delivery until the control's next paint
// has reached the window. The window is activated first, so that the keys move the caret. The keys start at once after the first paint, while the
// background formatter still lays the document out; whether it still was is printed too.
// With --at-end, Ctrl+End first puts the caret at the document's end, and the time until
// its paint is printed: the keys then go there.
// With --screenshot, the editing control as it shows after the keys is saved as PNG, to
// compare what a drawing change does to the look.
// Run it on the real display (under Xvfb: xvfb-run -a velmo-editor-latency FILE).

#include "app/ui/Unit1.h"
#include "app/ui/VelmoEditor.Startup.h"
#include "control/ui/zaDiveDizu.Control.h"
#include "control/zaDiveDizu.Control.InnerControl.h"
#include "view/zaDiveDizu.View.Core.BackgroundFormatter.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QScreen>
#include <QStringList>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Notes when a paint of the watched widget has been delivered and, when it was part of a
// window update (the repaint that also flushes to the screen), when that update ended.
class TPaintWatchingApplication : public QApplication {
public:
  using QApplication::QApplication;

  bool notify(QObject* AReceiver, QEvent* AEvent) override {
    const QEvent::Type type = AEvent->type();
    const bool update = type == QEvent::UpdateRequest && AReceiver->isWidgetType();
    if (update) ++FUpdateDepth;
    const bool result = QApplication::notify(AReceiver, AEvent);
    if (update) --FUpdateDepth;
    if (type == QEvent::Paint && FWatched && AReceiver->isWidgetType() &&
        (AReceiver == FWatched || FWatched->isAncestorOf(static_cast<QWidget*>(AReceiver))))
      FPaintPending = true;
    if (FPaintPending && FUpdateDepth == 0) {
      FPaintPending = false;
      FLastPaint = FClock.nsecsElapsed();
      ++FPaints;
    }
    return result;
  }

  void Watch(QWidget* AWidget) { FWatched = AWidget; }
  // Nanoseconds since the clock started.
  qint64 Now() const { return FClock.nsecsElapsed(); }
  void StartClock() { FClock.start(); }
  int Paints() const { return FPaints; }
  qint64 LastPaint() const { return FLastPaint; }

  // Processes events until a paint after ASince, at most AMilliseconds; its time or -1.
  qint64 WaitForPaint(int APaintsBefore, int AMilliseconds) {
    QElapsedTimer limit;
    limit.start();
    while (FPaints == APaintsBefore && limit.elapsed() < AMilliseconds)
      processEvents(QEventLoop::AllEvents, 1);
    return FPaints == APaintsBefore ? -1 : FLastPaint;
  }

private:
  QElapsedTimer FClock;
  QWidget* FWatched = nullptr;
  int FUpdateDepth = 0;
  bool FPaintPending = false;
  qint64 FLastPaint = 0;
  int FPaints = 0;
};

double Milliseconds(qint64 ANanoseconds) { return static_cast<double>(ANanoseconds) / 1e6; }

double Percentile(std::vector<double> AValues, double AFraction) {
  std::sort(AValues.begin(), AValues.end());
  const size_t index = static_cast<size_t>(AFraction * static_cast<double>(AValues.size() - 1) + 0.5);
  return AValues[index];
}

void SendKey(QWidget* ATarget, int AKey, Qt::KeyboardModifiers AModifiers, const QString& AText) {
  QKeyEvent press(QEvent::KeyPress, AKey, AModifiers, AText);
  QCoreApplication::sendEvent(ATarget, &press);
  QKeyEvent release(QEvent::KeyRelease, AKey, AModifiers, AText);
  QCoreApplication::sendEvent(ATarget, &release);
}

// Until the document is laid out and the pages asked for have had their secondary pass.
bool BackgroundFormatterBusy(const TzaDiveDizuControl& AControl) {
  const TzaDiveDizuView* view = AControl.InnerControl() ? AControl.InnerControl()->GetActiveView() : nullptr;
  const TdxBackgroundFormatter* formatter = view ? view->Formatter() : nullptr;
  return formatter && (!formatter->PrimaryLayoutComplete() || !formatter->SecondaryLayoutComplete());
}

}  // namespace

int main(int argc, char* argv[]) {
  TPaintWatchingApplication application(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setApplicationName("velmo-editor");
  int keys = 50;
  int pause = 30;
  bool atEnd = false;
  QString file;
  QString screenshot;
  const QStringList arguments = QApplication::arguments();
  for (int i = 1; i < arguments.size(); ++i) {
    if ((arguments[i] == "--keys" || arguments[i] == "--pause") && i + 1 < arguments.size()) {
      int& option = arguments[i] == "--keys" ? keys : pause;
      option = arguments[++i].toInt();
    } else if (arguments[i] == "--at-end")
      atEnd = true;
    else if (arguments[i] == "--screenshot" && i + 1 < arguments.size())
      screenshot = arguments[++i];
    else
      file = arguments[i];
  }
  if (file.isEmpty() || keys < 1) {
    std::fprintf(stderr, "usage: velmo-editor-latency [--keys N] [--pause MS] [--at-end] [--screenshot PNG] FILE\n");
    return 2;
  }
  InitializeApplication();
  TForm1 form;
  TzaDiveDizuControl& control = *form.zaDiveDizuControl1();
  application.Watch(&control);
  form.setGeometry(QApplication::primaryScreen()->availableGeometry());
  form.show();
  application.WaitForPaint(0, 2000);

  application.StartClock();
  int paints = application.Paints();
  form.OpenFile(file);
  const qint64 firstPaint = application.WaitForPaint(paints, 30000);
  if (firstPaint < 0) {
    std::fprintf(stderr, "the document was not painted within 30 s\n");
    return 1;
  }
  std::printf("first page: %.1f ms\n", Milliseconds(firstPaint));

  // Typing happens in the active window: without a window manager (Xvfb) nothing else
  // activates it, and a control without the focus neither hides, places nor draws its caret.
  form.activateWindow();
  QElapsedTimer activation;
  activation.start();
  while (!form.isActiveWindow() && activation.elapsed() < 2000) application.processEvents(QEventLoop::AllEvents, 1);
  control.setFocus();
  if (!control.hasFocus()) std::fprintf(stderr, "the editing control did not get the focus: keys without the caret\n");
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &control;
  if (atEnd) {
    paints = application.Paints();
    const qint64 sent = application.Now();
    SendKey(target, Qt::Key_End, Qt::ControlModifier, QString());
    const qint64 painted = application.WaitForPaint(paints, 120000);
    std::printf("to the end: %.1f ms\n", painted < 0 ? 120000.0 : Milliseconds(painted - sent));
  }
  std::vector<double> latencies;
  int busy = 0;
  for (int i = 0; i < keys; ++i) {
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < pause) application.processEvents(QEventLoop::AllEvents, 1);
    busy += BackgroundFormatterBusy(control) ? 1 : 0;
    paints = application.Paints();
    const qint64 sent = application.Now();
    SendKey(target, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    const qint64 painted = application.WaitForPaint(paints, 5000);
    latencies.push_back(painted < 0 ? 5000.0 : Milliseconds(painted - sent));
  }
  std::printf("keys: %d (%d while the background formatter worked)\n", keys, busy);
  std::printf("key to screen: median %.1f ms, 90th percentile %.1f ms, 95th percentile %.1f ms, max %.1f ms\n",
              Percentile(latencies, 0.5), Percentile(latencies, 0.9), Percentile(latencies, 0.95),
              *std::max_element(latencies.begin(), latencies.end()));
  if (!screenshot.isEmpty() && !control.grab().save(screenshot)) {
    std::fprintf(stderr, "the screenshot could not be saved\n");
    return 1;
  }
  return 0;
}
