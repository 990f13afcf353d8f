#pragma once

// A one-line text dialog with a prompt, for the few places a dialog needs a single
// free-text value (a user name for the editing permissions).

#include "dialogs/ui/zaDiveDizu.Dialogs.CustomDialogForm.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TzaDiveDizuDialogInputBox : public TzaDiveDizuCustomDialogForm {
public:
  explicit TzaDiveDizuDialogInputBox(QWidget* AOwner = nullptr);

  void SetPrompt(const TdxString& APrompt);
  QLabel* Prompt() const { return FPrompt; }
  QLineEdit* ValueEdit() const { return FValue; }
  QPushButton* OkButton() const { return FOk; }
  QPushButton* CancelButton() const { return FCancel; }

  void ApplyLocalization() override;

protected:
  // No controller: the box edits one string of its caller.
  std::unique_ptr<TdxFormController> CreateController(const TdxFormControllerParameters&) override { return nullptr; }

private:
  QLabel* FPrompt;
  QLineEdit* FValue;
  QPushButton* FOk;
  QPushButton* FCancel;
};

class TzaDiveDizuDialogs {
public:
  // Shows the input box over AValue; true when the user confirmed, AValue then holding the text.
  static bool InputQuery(const TdxString& ACaption, const TdxString& APrompt, TdxString& AValue);
  // The confirmed text, or ADefault when cancelled.
  static TdxString InputBox(const TdxString& ACaption, const TdxString& APrompt, const TdxString& ADefault);
};
