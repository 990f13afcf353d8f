/*
 * Shows the user and group names a controller offers as two check lists, and writes the checked
 * names back to it on OK or Apply. The Populate methods carry names from the controller to the
 * widgets and the Apply methods carry them back, with an item's text as the link between row and
 * name. Between those two moments a changed check mark lives in the widget alone. Names typed by
 * hand are split, checked and handed to the controller before the user list is filled again. A
 * constant at the end registers the form during static initialization.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.EditingPermissions.h"

#include "dialogs/ui/zaDiveDizu.Dialogs.InputBox.h"
#include "dialogs/zaDiveDizu.Dialogs.Strs.h"
#include "platform/Platform.Dialogs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

// Everything up to U+0020 counts, so tabs and line breaks do too; a no-break space (U+00A0) lies
// above it and is kept.
bool IsBlankOrControl(char16_t AChar) { return AChar <= u' '; }

// Moves both ends inwards and copies what lies between: for " a b" followed by a tab, start stops
// at 1 and end at 4, giving "a b". In a text of blanks alone start runs up to end, the second loop
// does nothing and the result is empty.
TdxString Trimmed(const TdxString& AText) {
  size_t start = 0;
  size_t end = AText.size();
  while (start < end && IsBlankOrControl(AText[start])) ++start;
  while (end > start && IsBlankOrControl(AText[end - 1])) --end;
  return AText.substr(start, end - start);
}

QPushButton* CreateButton(QWidget* AParent, const char* AName) {
  auto* button = new QPushButton(AParent);
  button->setObjectName(QString::fromLatin1(AName));
  return button;
}

QListWidget* CreateCheckList(QWidget* AParent, const char* AName) {
  auto* list = new QListWidget(AParent);
  list->setObjectName(QString::fromLatin1(AName));
  list->setFixedSize(220, 184);
  return list;
}

// One checkable item per name, checked when AChecked holds it.
void PopulateCheckList(QListWidget& AList, const TdxStringList& ANames, const TdxStringList& AChecked) {
  AList.clear();
  for (const TdxString& name : ANames.Items()) {
    // Passing the list to the constructor appends the item and makes the list its owner, so the
    // clear() above deletes it on the next fill.
    auto* item = new QListWidgetItem(ToDialogText(name), &AList);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(AChecked.Contains(name) ? Qt::Checked : Qt::Unchecked);
  }
}

// Rebuilds AChecked from nothing, adding the checked rows from top to bottom; a name that has no
// row does not survive the call.
void ReadChecked(const QListWidget& AList, TdxStringList& AChecked) {
  AChecked.Clear();
  for (int i = 0; i < AList.count(); ++i)
    if (AList.item(i)->checkState() == Qt::Checked) AChecked.Add(FromDialogText(AList.item(i)->text()));
}

}  // namespace

// For "a; ;b" the pieces start at 0, 2 and 4: "a" is kept, the blank one is dropped, "b" is kept,
// and start becomes 6, past the size of 5, which ends the loop.
std::vector<TdxString> SplitUserNames(const TdxString& AText) {
  std::vector<TdxString> result;
  size_t start = 0;
  // start may equal the size after a trailing semicolon; substr() allows that position and yields
  // an empty piece.
  while (start <= AText.size()) {
    // find() returns npos when no semicolon is left. Clamping it to the size ends the last piece
    // at the end of the text and keeps end + 1 from wrapping round to 0, which would start the
    // loop over.
    const size_t end = std::min(AText.find(u';', start), AText.size());
    const TdxString name = Trimmed(AText.substr(start, end - start));
    if (!name.empty()) result.push_back(name);
    start = end + 1;
  }
  return result;
}

// The widgets are created as children, so Qt's parent ownership frees them and the members can be
// plain pointers. They get no captions here; ApplyLocalization() sets those.
TdxRangeEditingPermissionsForm::TdxRangeEditingPermissionsForm(QWidget* AOwner)
    : TzaDiveDizuDialogForm(AOwner),
      FUsersLabel(new QLabel(this)),
      FListUsers(CreateCheckList(this, "ListUsers")),
      FGroupsLabel(new QLabel(this)),
      FListUserGroups(CreateCheckList(this, "ListUserGroups")),
      FMoreUsers(CreateButton(this, "btnMoreUsers")),
      FOk(CreateButton(this, "btnOk")),
      FCancel(CreateButton(this, "btnCancel")),
      FApply(CreateButton(this, "btnApply")) {
  FUsersLabel->setObjectName(QStringLiteral("liUsers"));
  FGroupsLabel->setObjectName(QStringLiteral("liGroups"));
  FUsersLabel->setBuddy(FListUsers);
  FGroupsLabel->setBuddy(FListUserGroups);
  FOk->setDefault(true);
  // The names are written before accept() closes the dialog, so OK is Apply followed by closing.
  connect(FOk, &QPushButton::clicked, this, [this] {
    btnApplyClick();
    accept();
  });
  connect(FApply, &QPushButton::clicked, this, &TdxRangeEditingPermissionsForm::btnApplyClick);
  // Cancel closes without reading the lists; what an earlier Apply wrote is not taken back.
  connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(FMoreUsers, &QPushButton::clicked, this, &TdxRangeEditingPermissionsForm::btnMoreUsersClick);

  auto* lists = new QGridLayout;
  lists->addWidget(FUsersLabel, 0, 0);
  lists->addWidget(FGroupsLabel, 0, 1);
  lists->addWidget(FListUsers, 1, 0);
  lists->addWidget(FListUserGroups, 1, 1);
  LayoutRoot()->addLayout(lists);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(FMoreUsers);
  buttons->addStretch(1);
  buttons->addWidget(FOk);
  buttons->addWidget(FCancel);
  buttons->addWidget(FApply);
  LayoutRoot()->addLayout(buttons);
  // Each call places its second widget right after its first, so the calls form a chain and must
  // stay in this order.
  setTabOrder(FListUsers, FListUserGroups);
  setTabOrder(FListUserGroups, FMoreUsers);
  setTabOrder(FMoreUsers, FOk);
  setTabOrder(FOk, FCancel);
  setTabOrder(FCancel, FApply);
}

void TdxRangeEditingPermissionsForm::Initialize(const TdxFormControllerParameters& AControllerParameters) {
  // Set before the base class runs, because GetControllerParameters() dereferences the pointer and
  // it is null until here. Only the control is taken from the caller's parameters.
  FParameters = std::make_unique<TdxRangeEditingPermissionsFormControllerParameters>(AControllerParameters.Control());
  TzaDiveDizuCustomDialogForm::Initialize(AControllerParameters);
}

std::unique_ptr<TdxFormController> TdxRangeEditingPermissionsForm::CreateController(
    const TdxFormControllerParameters& AParameters) {
  // The cast to a reference throws std::bad_cast if the parameters are of another type.
  return std::make_unique<TdxRangeEditingPermissionsFormController>(
      dynamic_cast<const TdxRangeEditingPermissionsFormControllerParameters&>(AParameters));
}

void TdxRangeEditingPermissionsForm::ApplyLocalization() {
  setWindowTitle(DialogText(sdxRangeEditingPermissionsForm));
  FUsersLabel->setText(DialogText(sdxRangeEditingPermissionsUsers));
  FGroupsLabel->setText(DialogText(sdxRangeEditingPermissionsGroups));
  FMoreUsers->setText(DialogText(sdxRangeEditingPermissionsMoreUsers));
  FOk->setText(DialogText(szaDiveDizuDialogButtonOK));
  FCancel->setText(DialogText(szaDiveDizuDialogButtonCancel));
  FApply->setText(DialogText(sdxRangeEditingPermissionsButtonApply));
}

void TdxRangeEditingPermissionsForm::UpdateFormCore() {
  PopulateUsers();
  PopulateUserGroups();
  FMoreUsers->setVisible(!Controller()->HasUserListService());
}

// The users in the user's alphabetical order, unless the host's list keeps its own.
void TdxRangeEditingPermissionsForm::PopulateUsers() {
  // Held by reference, so the sort below reorders the list the controller hands out and not a
  // copy.
  TdxStringList& users = Controller()->AvailableUsers();
  if (users.Sortable()) users.Sort();
  PopulateCheckList(*FListUsers, users, Controller()->CheckedUsers());
}

void TdxRangeEditingPermissionsForm::PopulateUserGroups() {
  PopulateCheckList(*FListUserGroups, Controller()->AvailableUserGroups(), Controller()->CheckedUserGroups());
}

void TdxRangeEditingPermissionsForm::ApplyCheckedUsers() { ReadChecked(*FListUsers, Controller()->CheckedUsers()); }

void TdxRangeEditingPermissionsForm::ApplyCheckedUserGroups() {
  ReadChecked(*FListUserGroups, Controller()->CheckedUserGroups());
}

// Both lists are read back first, since ApplyChanges() takes no arguments and has to work from
// what the controller holds.
void TdxRangeEditingPermissionsForm::btnApplyClick() {
  ApplyCheckedUsers();
  ApplyCheckedUserGroups();
  Controller()->ApplyChanges();
}

// Valid names are added unchecked; names offered already are skipped silently; the
// warning comes once for all names that are no valid user names.
void TdxRangeEditingPermissionsForm::btnMoreUsersClick() {
  const TdxString answer = Trimmed(TzaDiveDizuDialogs::InputBox(GetResString(sdxRangeEditingPermissionsAddUsers),
                                                                GetResString(sdxRangeEditingPermissionsEnterUserNames),
                                                                TdxString()));
  // An answer of blanks alone is trimmed to nothing and ends here without a warning. One such as
  // ";" passes but yields no names, so neither flag below gets set.
  if (answer.empty()) return;
  bool added = false;
  bool failed = false;
  for (const TdxString& name : SplitUserNames(answer)) {
    if (!TdxRangeEditingPermissionsFormController::IsValidUserName(name)) {
      failed = true;
      continue;
    }
    // AddUser() stands on the left so that it runs for every valid name; the other way round, ||
    // would skip it after the first success.
    added = Controller()->AddUser(name) || added;
  }
  // The list is filled again once after the loop, not once per name.
  if (added) PopulateUsers();
  if (failed)
    GetMessageBox().ShowWarning(GetApplicationTitle(), GetResString(sdxRangeEditingPermissionsInvalidUserNames), this);
}

// The constant below calls this through a comma expression. Its value is just true; the call is
// what matters, and it needs no code elsewhere to start it.
void RegisterRangeEditingPermissionsForm() {
  RegisterDialogForm<TdxRangeEditingPermissionsForm>(TdxDiveDizuDialog::RangeEditingPermissions);
}

namespace {
// Registered whenever the dialogs' forms are part of the program.
const bool GRangeEditingPermissionsFormRegistered = (RegisterRangeEditingPermissionsForm(), true);
}  // namespace
