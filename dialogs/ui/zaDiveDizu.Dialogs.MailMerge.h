#pragma once

// The mail-merge dialogs: Merge Options (which records, to a window or a file; modal) and
// Insert Merge Field (the data's fields, each inserted as a MERGEFIELD at the selection
// as often as the user likes; modeless, one per control).

#include "dialogs/ui/zaDiveDizu.Dialogs.DialogForm.h"
#include "dialogs/zaDiveDizu.Dialogs.MailMerge.h"

#include <memory>
#include <vector>

class QButtonGroup;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

class TzaDiveDizuMergeOptionsDialogForm : public TzaDiveDizuDialogForm {
public:
  explicit TzaDiveDizuMergeOptionsDialogForm(QWidget* AOwner = nullptr);

  // The choice the dialog holds now.
  const TdxFormControllerParameters& GetControllerParameters() const override;

  TdxMergeOptionsFormController* Controller() const {
    return static_cast<TdxMergeOptionsFormController*>(TzaDiveDizuCustomDialogForm::Controller());
  }
  virtual TdxMergeDestination GetMergeDestination() const;
  virtual TzaDiveDizuMergeRecords GetMergeRecords() const;
  virtual void SetMergeDestination(TdxMergeDestination AValue);
  virtual void SetMergeRecords(TzaDiveDizuMergeRecords AValue);

  QRadioButton* MergeAllRecords() const { return FMergeAllRecords; }
  QRadioButton* MergeSelectedRecords() const { return FMergeSelectedRecords; }
  QRadioButton* MergeToWindow() const { return FMergeToWindow; }
  QRadioButton* MergeToFile() const { return FMergeToFile; }
  QPushButton* OkButton() const { return FOk; }
  QPushButton* CancelButton() const { return FCancel; }

protected:
  std::unique_ptr<TdxFormController> CreateController(const TdxFormControllerParameters& AParameters) override;
  void ApplyLocalization() override;
  void UpdateFormCore() override;
  void SubscribeControlsEvents() override;
  void UnsubscribeControlsEvents() override;

private:
  void rbMergeRecordsClick();
  void rbMergeToClick();

  QLabel* FMergeRecordsLabel;
  QRadioButton* FMergeAllRecords;
  QRadioButton* FMergeSelectedRecords;
  QLabel* FMergeToLabel;
  QRadioButton* FMergeToWindow;
  QRadioButton* FMergeToFile;
  QButtonGroup* FRecordsGroup;
  QButtonGroup* FDestinationGroup;
  QPushButton* FOk;
  QPushButton* FCancel;
  mutable std::unique_ptr<TdxMergeOptionsFormControllerParameters> FResult;
};

// The field names of the document's data source; none without one.
std::vector<std::shared_ptr<IzaDiveDizuMergeFieldName>> GetDatabaseFieldNames(TdxDocumentModel& ADocumentModel);

class TzaDiveDizuInsertMergeFieldForm : public TzaDiveDizuDialogForm {
public:
  explicit TzaDiveDizuInsertMergeFieldForm(QWidget* AOwner = nullptr);
  ~TzaDiveDizuInsertMergeFieldForm() override;

  void Initialize(const TdxFormControllerParameters& AControllerParameters) override;
  const TdxFormControllerParameters& GetControllerParameters() const override { return *FParameters; }
  void Show() override;

  QLabel* FieldsLabel() const { return FFieldsLabel; }
  QListWidget* MergeFields() const { return FMergeFields; }
  QPushButton* InsertButton() const { return FInsert; }
  QPushButton* CloseButton() const { return FCancel; }
  // Inserts the selected entry's field; nothing without a selection.
  void InsertMergeField();

protected:
  // The form edits nothing of its own.
  std::unique_ptr<TdxFormController> CreateController(const TdxFormControllerParameters&) override { return nullptr; }
  void ApplyLocalization() override;
  void InitializeForm() override;
  void closeEvent(QCloseEvent* AEvent) override;

private:
  std::vector<std::shared_ptr<IzaDiveDizuMergeFieldName>> GetFieldNames();
  void UpdateMergeFieldList();
  void ClearFieldsNames() { FDatabaseFieldsNames.clear(); }

  QLabel* FFieldsLabel;
  QListWidget* FMergeFields;
  QPushButton* FInsert;
  QPushButton* FCancel;
  std::unique_ptr<TdxInsertMergeFieldFormControllerParameters> FParameters;
  std::vector<std::shared_ptr<IzaDiveDizuMergeFieldName>> FDatabaseFieldsNames;
};

// Registers both as the control's default forms.
void RegisterMailMergeForms();
