/*
 * Shows file dialogs and message boxes through Qt, each call blocking until the user closes the
 * window. The filter string is split into Qt name filters, and their order links the engine's
 * filter index, counted from 1, to Qt's list in both directions.
 */
#include "platform/qt/Qt.Dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace {

QString ToQString(const std::u16string& AText) {
  return QString::fromUtf16(AText.data(), static_cast<qsizetype>(AText.size()));
}

QString ToQString(const std::filesystem::path& APath) { return QString::fromStdString(APath.string()); }

}  // namespace

QStringList QtNameFilters(const std::u16string& AFilter) {
  QStringList result;
  const QStringList parts = ToQString(AFilter).split(u'|');
  // Parts are taken in pairs of caption and patterns. A last caption without patterns is dropped:
  // "A|*.a|B" gives one filter, and an empty string gives none.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString& caption = parts[i];
    const qsizetype open = caption.lastIndexOf(u'(');
    // Cuts the caption at its last parenthesis, as the patterns are appended again below: "Docs
    // (*.a; *.b)" becomes "Docs", then "Docs (*.a *.b)". A caption that begins with its only
    // parenthesis is kept whole, so the description is not left empty.
    const QString description = (open > 0 ? caption.left(open) : caption).trimmed();
    QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
    for (QString& pattern : patterns) pattern = pattern.trimmed();
    result.push_back(description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')'));
  }
  return result;
}

std::optional<TdxFileDialogResult> TdxQtDialogs::Execute(const TdxFileDialogOptions& AOptions, void* AParent) {
  // AParent must have been a QWidget pointer when it became void*, since the static_cast cannot
  // check or adjust it.
  QFileDialog dialog(static_cast<QWidget*>(AParent));
  dialog.setAcceptMode(AOptions.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // AnyFile lets a save name a file that does not exist yet; opening requires one that does.
  dialog.setFileMode(AOptions.Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!AOptions.OverwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  const QStringList filters = QtNameFilters(AOptions.Filter);
  dialog.setNameFilters(filters);
  // Index 2 selects filters[1]; 0 or an index past the end leaves the dialog's own choice.
  if (AOptions.FilterIndex >= 1 && AOptions.FilterIndex <= filters.size())
    dialog.selectNameFilter(filters[AOptions.FilterIndex - 1]);
  dialog.setDefaultSuffix(ToQString(AOptions.DefaultExtension));
  if (!AOptions.InitialDirectory.empty()) dialog.setDirectory(ToQString(AOptions.InitialDirectory));
  // Comes after setDirectory, because an absolute file name moves the dialog to its own directory.
  if (!AOptions.FileName.empty()) dialog.selectFile(ToQString(AOptions.FileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  // Converts back to counting from 1; a filter not found in the list gives -1 + 1 = 0.
  return TdxFileDialogResult{std::filesystem::path(dialog.selectedFiles().front().toStdString()),
                             static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1};
}

bool TdxQtDialogs::AskYesNo(const std::u16string& ACaption, const std::u16string& AText, void* AParent) {
  // No is the default button, so a stray Enter does not confirm; only an explicit Yes returns
  // true.
  return QMessageBox::warning(static_cast<QWidget*>(AParent), ToQString(ACaption), ToQString(AText),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void TdxQtDialogs::ShowInformation(const std::u16string& ACaption, const std::u16string& AText, void* AParent) {
  QMessageBox::information(static_cast<QWidget*>(AParent), ToQString(ACaption), ToQString(AText));
}

void TdxQtDialogs::ShowWarning(const std::u16string& ACaption, const std::u16string& AText, void* AParent) {
  QMessageBox::warning(static_cast<QWidget*>(AParent), ToQString(ACaption), ToQString(AText));
}

void TdxQtDialogs::ShowError(const std::u16string& ACaption, const std::u16string& AText, void* AParent) {
  QMessageBox::critical(static_cast<QWidget*>(AParent), ToQString(ACaption), ToQString(AText));
}

void InstallQtDialogs() {
  // One object serves both interfaces, and the two registrations share its ownership.
  const auto dialogs = std::make_shared<TdxQtDialogs>();
  SetFileDialogs(dialogs);
  SetMessageBox(dialogs);
}
