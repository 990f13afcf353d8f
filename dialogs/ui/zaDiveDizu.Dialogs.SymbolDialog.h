#pragma once

// The Symbol dialog: a font box, the grid of that font's characters and the decimal
// code of the selected one. OK, Enter or a double click on a cell applies the choice
// and closes; the dialog starts each time from what its caller gives.

#include "dialogs/ui/zaDiveDizu.Dialogs.DialogForm.h"
#include "dialogs/zaDiveDizu.Dialogs.SymbolFormController.h"

#include <QLineEdit>

class QLabel;
class QPushButton;
class TdxSymbolListBox;
class TzaDiveDizuFontNameComboBox;

// Takes only digits and Backspace from the keyboard; Enter and Esc go on to the dialog.
class TdxCharacterCodeEdit : public QLineEdit {
public:
  using QLineEdit::QLineEdit;

protected:
  void keyPressEvent(QKeyEvent* AEvent) override;
};

class TzaDiveDizuSymbolDialogForm : public TzaDiveDizuDialogForm {
public:
  explicit TzaDiveDizuSymbolDialogForm(QWidget* AOwner = nullptr);

  const TdxFormControllerParameters& GetControllerParameters() const override;

  TzaDiveDizuInsertSymbolController* GetController() const;
  // Shows ACode in the code box as an unsigned decimal number.
  void ChangeCharacterCode(uint16_t ACode);
  // The controller's choice applied, and the dialog closed with OK.
  void ApplyChanges();

  TzaDiveDizuFontNameComboBox* FontBox() const { return FFont; }
  TdxSymbolListBox* SymbolList() const { return FSymbolList; }
  QLineEdit* CharacterCodeEdit() const { return FCharacterCode; }
  QPushButton* OkButton() const { return FOk; }
  QPushButton* CancelButton() const { return FCancel; }

protected:
  std::unique_ptr<TdxFormController> CreateController(const TdxFormControllerParameters& AParameters) override;
  void ApplyLocalization() override;
  void UpdateFormCore() override;
  void SubscribeControlsEvents() override;
  void UnsubscribeControlsEvents() override;

private:
  void FontChanged();
  void SelectedIndexSymbolChanged();
  void CharacterCodeChanged();

  QLabel* FFontLabel;
  TzaDiveDizuFontNameComboBox* FFont;
  TdxSymbolListBox* FSymbolList;
  QLabel* FCharacterCodeLabel;
  TdxCharacterCodeEdit* FCharacterCode;
  QPushButton* FOk;
  QPushButton* FCancel;
  bool FEventsAttached = false;
};

// Makes the Symbol dialog the one the editing control opens when no handler takes the request.
void RegisterSymbolDialogForm();
