#pragma once

// The Editing Permissions dialog: two check lists, users and groups, with the names the
// selection's permissions grant checked; OK and Apply rewrite the permissions over the
// selection, "More users..." adds e-mail-like user names.

#include "dialogs/ui/zaDiveDizu.Dialogs.DialogForm.h"
#include "dialogs/zaDiveDizu.Dialogs.EditingPermissions.h"

#include <memory>

class QLabel;
class QListWidget;
class QPushButton;

class TdxRangeEditingPermissionsForm : public TzaDiveDizuDialogForm {
public:
  explicit TdxRangeEditingPermissionsForm(QWidget* AOwner = nullptr);

  void Initialize(const TdxFormControllerParameters& AControllerParameters) override;
  const TdxFormControllerParameters& GetControllerParameters() const override { return *FParameters; }

  TdxRangeEditingPermissionsFormController* Controller() const {
    return static_cast<TdxRangeEditingPermissionsFormController*>(TzaDiveDizuCustomDialogForm::Controller());
  }
  QListWidget* ListUsers() const { return FListUsers; }
  QListWidget* ListUserGroups() const { return FListUserGroups; }
  QPushButton* MoreUsersButton() const { return FMoreUsers; }
  QPushButton* OkButton() const { return FOk; }
  QPushButton* CancelButton() const { return FCancel; }
  QPushButton* ApplyButton() const { return FApply; }

protected:
  std::unique_ptr<TdxFormController> CreateController(const TdxFormControllerParameters& AParameters) override;
  void ApplyLocalization() override;
  void UpdateFormCore() override;

private:
  void PopulateUsers();
  void PopulateUserGroups();
  void ApplyCheckedUsers();
  void ApplyCheckedUserGroups();
  void btnApplyClick();
  void btnMoreUsersClick();

  QLabel* FUsersLabel;
  QListWidget* FListUsers;
  QLabel* FGroupsLabel;
  QListWidget* FListUserGroups;
  QPushButton* FMoreUsers;
  QPushButton* FOk;
  QPushButton* FCancel;
  QPushButton* FApply;
  std::unique_ptr<TdxRangeEditingPermissionsFormControllerParameters> FParameters;
};

// Splits what the user typed at semicolons; the pieces trimmed of blanks and control
// characters, empty ones dropped.
std::vector<TdxString> SplitUserNames(const TdxString& AText);

// Registers the form as the control's default one.
void RegisterRangeEditingPermissionsForm();
