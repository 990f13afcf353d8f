#include "platform/qt/Qt.Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyleHints>

namespace {

// None before the application object exists, or in a console-only one.
QGuiApplication* GuiApplication() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()); }

}  // namespace

float TdxQtScreen::LogicalDpiY() const {
  const QScreen* screen = GuiApplication() ? QGuiApplication::primaryScreen() : nullptr;
  return screen ? static_cast<float>(screen->logicalDotsPerInchY()) : DefaultScreenDpi;
}

// The style hints are what QApplication::startDragDistance() reads too.
int32_t TdxQtScreen::StartDragDistance() const {
  if (!GuiApplication()) return DefaultStartDragDistance;
  return QGuiApplication::styleHints()->startDragDistance();
}
