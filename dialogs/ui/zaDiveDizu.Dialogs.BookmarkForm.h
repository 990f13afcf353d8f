#pragma once

// The Bookmark dialog: the bookmark names over a list sorted by name or location, and
// Add, Delete and Go To acting on the document at once.

#include "dialogs/ui/zaDiveDizu.Dialogs.DialogForm.h"
#include "dialogs/zaDiveDizu.Dialogs.Bookmark.h"

#include <memory>
#include <vector>

class QPushButton;
class QRadioButton;
class QLabel;

// The name box and the list coupled; its controls' events come back after the
// outermost update.
class TzaDiveDizuBookmarkNameHelper : public TdxCustomListBoxHelper {
public:
  using TdxCustomListBoxHelper::TdxCustomListBoxHelper;

protected:
  void OnLastEndUpdate() override { SubscribeControlsEvents(); }
};

class TzaDiveDizuBookmarkDialogForm : public TzaDiveDizuDialogForm {
public:
  explicit TzaDiveDizuBookmarkDialogForm(QWidget* AOwner = nullptr);
  ~TzaDiveDizuBookmarkDialogForm() override;

  TdxBookmarkFormController* Controller() const {
    return static_cast<TdxBookmarkFormController*>(TzaDiveDizuCustomDialogForm::Controller());
  }
  // ---- as the control shows it ----
  const TdxFormControllerParameters& GetControllerParameters() const override {
    return Controller()->ControllerParameters();
  }
  // The bookmark of the selected entry; none without one.
  TdxBookmark* SelectedBookmark() const;

  TdxTextEdit* edtBookmarkName;
  TdxListBox* lbBookmarkName;
  QRadioButton* rbSortByName;
  QRadioButton* rbSortByLocation;
  QPushButton* btnAdd;
  QPushButton* btnDelete;
  QPushButton* btnGoTo;
  QPushButton* btnCancel;

protected:
  std::unique_ptr<TdxFormController> CreateController(const TdxFormControllerParameters& AParameters) override;
  void ApplyLocalization() override;
  void InitializeForm() override;
  void UpdateFormCore() override;
  void wheelEvent(QWheelEvent* AEvent) override;

private:
  void rbSortByClick();
  void UpdateBookmarkNameItems(const TdxBookmarkList& AList);
  void lbBookmarkNameClick();
  void lbBookmarkNameDblClick();
  void edtBookmarkNamePropertiesChange();
  void btnAddClick();
  void btnDeleteClick();
  void btnGoToClick();
  void InitializeBookmarkNameEdit();
  void UpdateAddButtonEnabled();
  void UpdateButtonsEnabled();

  QLabel* FNameLabel;
  QLabel* FSortByLabel;
  std::unique_ptr<TzaDiveDizuBookmarkNameHelper> FBookmarkNameHelper;
  // The bookmark of each list entry.
  std::vector<TdxBookmark*> FItems;
};

// Makes the dialog the control's default form; also run when this module is linked.
void RegisterBookmarkDialogForm();
