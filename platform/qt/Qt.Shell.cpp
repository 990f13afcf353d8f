/*
 * Hands addresses and files to the desktop through QDesktopServices. An address is parsed strictly
 * first, and a malformed one returns false without reaching the desktop; a path becomes a file
 * URL.
 */
#include "platform/qt/Qt.Shell.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

bool TdxQtShellOpener::OpenAddress(const std::u16string& AAddress) {
  const QUrl url(QString::fromUtf16(AAddress.data(), static_cast<qsizetype>(AAddress.size())), QUrl::StrictMode);
  return url.isValid() && QDesktopServices::openUrl(url);
}

bool TdxQtShellOpener::OpenFile(const std::filesystem::path& AFileName) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(AFileName.string())));
}

void InstallQtShellOpener() { SetShellOpener(std::make_shared<TdxQtShellOpener>()); }
