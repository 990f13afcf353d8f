#pragma once

#include <QApplication>

namespace velmo::test {

// The one widget application of a Qt widget test executable (offscreen platform),
// created on first use and kept to the end of the run.
inline QApplication& WidgetTestApplication() {
  static int argc = 1;
  static char name[] = "velmo-tests";
  static char* argv[] = {name, nullptr};
  static QApplication* application = new QApplication(argc, argv);
  return *application;
}

}  // namespace velmo::test
