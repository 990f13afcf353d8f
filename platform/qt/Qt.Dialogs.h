#pragma once

#include "platform/Platform.Dialogs.h"

#include <QStringList>

// The desktop's open and save dialogs (QFileDialog) and question box (QMessageBox).
// AParent, when given, is the owning QWidget.
class TdxQtDialogs : public IdxFileDialogs, public IdxMessageBox {
public:
  std::optional<TdxFileDialogResult> Execute(const TdxFileDialogOptions& AOptions, void* AParent) override;
  bool AskYesNo(const std::u16string& ACaption, const std::u16string& AText, void* AParent) override;
  void ShowInformation(const std::u16string& ACaption, const std::u16string& AText, void* AParent) override;
  void ShowWarning(const std::u16string& ACaption, const std::u16string& AText, void* AParent) override;
  void ShowError(const std::u16string& ACaption, const std::u16string& AText, void* AParent) override;
};

// Makes them the engine's dialogs and question box.
void InstallQtDialogs();

// "desc (*.a; *.b)|*.a; *.b|..." as QFileDialog's name filters "desc (*.a *.b)".
QStringList QtNameFilters(const std::u16string& AFilter);
