#pragma once

#include <QGuiApplication>

namespace velmo::test {

// The one application object of a Qt test executable (offscreen platform),
// created on first use and kept to the end of the run.
inline QGuiApplication& QtTestApplication() {
  static int argc = 1;
  static char name[] = "velmo-tests";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* application = new QGuiApplication(argc, argv);
  return *application;
}

}  // namespace velmo::test
