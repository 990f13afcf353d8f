#pragma once

// The Insert Table dialog: the column and row counts of a new table, checked while
// typed; only a valid count reaches the controller, and OK hands the counts back.

#include "dialogs/ui/zaDiveDizu.Dialogs.DialogForm.h"
#include "dialogs/zaDiveDizu.Dialogs.InsertTable.h"

#include <QMetaObject>

#include <memory>
#include <vector>

class QLabel;
class QPushButton;

// Count editors take neither a sign nor an exponent: "-", "E" and "e" are swallowed.
void SwallowSignAndExponentKeys(TdxSpinEdit* AEdit);

class TzaDiveDizuInsertTableForm : public TzaDiveDizuParametersDialogForm<TdxInsertTableFormControllerParameters> {
public:
  explicit TzaDiveDizuInsertTableForm(QWidget* AOwner = nullptr);


  TdxInsertTableFormController& InsertTableController() const {
    return *static_cast<TdxInsertTableFormController*>(Controller());
  }

  QLabel* lblTableSize;
  QLabel* liColumns;
  TdxSpinEdit* edtColumns;
  QLabel* liRows;
  TdxSpinEdit* edtRows;
  QPushButton* btnOk;
  QPushButton* btnCancel;

protected:
  std::unique_ptr<TdxFormController> CreateController(const TdxFormControllerParameters& AParameters) override;
  void ApplyLocalization() override;
  void UpdateFormCore() override;
  void SubscribeControlsEvents() override;
  void UnsubscribeControlsEvents() override;

private:
  void edtColumnsPropertiesChange();
  void edtRowsPropertiesChange();
  void btnOkClick();

  std::vector<QMetaObject::Connection> FConnections;
};

void RegisterInsertTableForm();
