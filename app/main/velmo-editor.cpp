// The program: the main window, and the file named on the command line opened in it.

#include "app/ui/Unit1.h"
#include "app/ui/VelmoEditor.Startup.h"
#include "platform/Platform.Dialogs.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("velmo-editor");
  QApplication::setApplicationDisplayName("VELMO Editor");
  SetApplicationTitle(u"VELMO Editor");
  InitializeApplication();
  TForm1 form;
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1) form.OpenFile(arguments.at(1));
  form.showMaximized();
  return QApplication::exec();
}
