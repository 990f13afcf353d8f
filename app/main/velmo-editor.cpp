// The program: the main window, and the file named on the command line opened in it.

#include "app/ui/Unit1.h"
#include "app/ui/VelmoEditor.Startup.h"
#include "platform/Platform.Dialogs.h"

#include <QApplication>
#include <QScreen>
#include <QStringList>

#include <clocale>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // The toolkit has taken the whole locale from the environment; POSIX number functions
  // in the libraries beneath keep the C one.
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setApplicationName("velmo-editor");
  // No display name: the desktop would append it to every caption, which names the program already.
  SetApplicationTitle(u"VELMO Editor");
  InitializeApplication();
  TForm1 form;
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1) form.OpenFile(arguments.at(1));
  // Without a window manager a maximised window keeps its size: it is given the screen.
  form.setGeometry(QApplication::primaryScreen()->availableGeometry());
  form.showMaximized();
  return QApplication::exec();
}
