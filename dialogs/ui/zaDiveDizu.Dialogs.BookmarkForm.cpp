/*
 * Builds the bookmark dialog's controls and keeps them in step with a controller, which does the
 * work on the bookmarks. A refill goes from the checked sort button to the controller's sorted
 * list and from there into the list box and FItems, which share one order, so that a row number
 * leads back to its bookmark. Selecting an entry copies its name into the edit, and the edit's
 * text decides whether Add is enabled. InitializeForm has to run before the first refill, because
 * the refill uses the helper created there without testing it.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.BookmarkForm.h"

#include "dialogs/zaDiveDizu.Dialogs.Strs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWheelEvent>

#include <algorithm>

// Each control gets the form as its parent, so Qt deletes it with the form and the raw pointers
// need no cleanup.
TzaDiveDizuBookmarkDialogForm::TzaDiveDizuBookmarkDialogForm(QWidget* AOwner)
    : TzaDiveDizuDialogForm(AOwner),
      edtBookmarkName(new TdxTextEdit(this)),
      lbBookmarkName(new TdxListBox(this)),
      rbSortByName(new QRadioButton(this)),
      rbSortByLocation(new QRadioButton(this)),
      btnAdd(new QPushButton(this)),
      btnDelete(new QPushButton(this)),
      btnGoTo(new QPushButton(this)),
      btnCancel(new QPushButton(this)),
      FNameLabel(new QLabel(this)),
      FSortByLabel(new QLabel(this)) {
  setObjectName(QStringLiteral("TzaDiveDizuBookmarkDialogForm"));
  edtBookmarkName->setObjectName(QStringLiteral("edtBookmarkName"));
  lbBookmarkName->setObjectName(QStringLiteral("lbBookmarkName"));
  rbSortByName->setObjectName(QStringLiteral("rbSortByName"));
  rbSortByLocation->setObjectName(QStringLiteral("rbSortByLocation"));
  btnAdd->setObjectName(QStringLiteral("btnAdd"));
  btnDelete->setObjectName(QStringLiteral("btnDelete"));
  btnGoTo->setObjectName(QStringLiteral("btnGoTo"));
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  FNameLabel->setBuddy(edtBookmarkName);
  // The first refill reads this state, so the list starts sorted by name. The two radio buttons
  // share a parent, which makes them exclusive without a button group.
  rbSortByName->setChecked(true);
  btnAdd->setDefault(true);

  auto* body = new QHBoxLayout();
  auto* names = new QVBoxLayout();
  names->addWidget(FNameLabel);
  names->addWidget(edtBookmarkName);
  names->addWidget(lbBookmarkName);
  auto* buttons = new QVBoxLayout();
  for (QPushButton* button : {btnAdd, btnDelete, btnGoTo}) buttons->addWidget(button);
  buttons->addStretch();
  body->addLayout(names);
  body->addLayout(buttons);
  auto* sortBy = new QHBoxLayout();
  sortBy->addWidget(FSortByLabel);
  sortBy->addWidget(rbSortByName);
  sortBy->addWidget(rbSortByLocation);
  sortBy->addStretch();
  sortBy->addWidget(btnCancel);
  LayoutRoot()->addLayout(body);
  LayoutRoot()->addLayout(sortBy);

  // The test runs when the signal arrives, not when it is connected: a signal that comes while the
  // events are detached is dropped, not kept for later. The four buttons below are connected
  // without this test.
  const auto whenSubscribed = [this](void (TzaDiveDizuBookmarkDialogForm::*AHandler)()) {
    return [this, AHandler] {
      if (ControlsEventsAttached()) (this->*AHandler)();
    };
  };
  connect(rbSortByName, &QRadioButton::clicked, this, whenSubscribed(&TzaDiveDizuBookmarkDialogForm::rbSortByClick));
  connect(rbSortByLocation, &QRadioButton::clicked, this,
          whenSubscribed(&TzaDiveDizuBookmarkDialogForm::rbSortByClick));
  // QListWidget emits itemClicked for a mouse click and not for a row set in code, so
  // UpdateBookmarkNameItems calls the handler itself.
  connect(lbBookmarkName, &QListWidget::itemClicked, this,
          whenSubscribed(&TzaDiveDizuBookmarkDialogForm::lbBookmarkNameClick));
  connect(lbBookmarkName, &QListWidget::itemDoubleClicked, this,
          whenSubscribed(&TzaDiveDizuBookmarkDialogForm::lbBookmarkNameDblClick));
  connect(edtBookmarkName, &QLineEdit::textChanged, this,
          whenSubscribed(&TzaDiveDizuBookmarkDialogForm::edtBookmarkNamePropertiesChange));
  connect(btnAdd, &QPushButton::clicked, this, [this] { btnAddClick(); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { btnDeleteClick(); });
  connect(btnGoTo, &QPushButton::clicked, this, [this] { btnGoToClick(); });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TzaDiveDizuBookmarkDialogForm::~TzaDiveDizuBookmarkDialogForm() = default;

// The downcast is unchecked: the caller has to pass bookmark parameters, which fits the
// registration under the Bookmark dialog id below.
std::unique_ptr<TdxFormController> TzaDiveDizuBookmarkDialogForm::CreateController(
    const TdxFormControllerParameters& AParameters) {
  return std::make_unique<TdxBookmarkFormController>(
      static_cast<const TdxBookmarkFormControllerParameters&>(AParameters));
}

void TzaDiveDizuBookmarkDialogForm::ApplyLocalization() {
  const auto text = [](const TdxResourceString& AString) { return DialogText(AString); };
  setWindowTitle(text(szaDiveDizuBookmarkDialogForm));
  FNameLabel->setText(text(szaDiveDizuBookmarkDialogBookmarkName));
  FSortByLabel->setText(text(szaDiveDizuBookmarkDialogSortBy));
  rbSortByName->setText(text(szaDiveDizuBookmarkDialogSortByName));
  rbSortByLocation->setText(text(szaDiveDizuBookmarkDialogSortByLocation));
  btnAdd->setText(text(szaDiveDizuBookmarkDialogButtonAdd));
  btnDelete->setText(text(szaDiveDizuBookmarkDialogButtonDelete));
  btnGoTo->setText(text(szaDiveDizuBookmarkDialogButtonGoTo));
  btnCancel->setText(text(szaDiveDizuBookmarkDialogButtonCancel));
}

void TzaDiveDizuBookmarkDialogForm::InitializeForm() {
  FBookmarkNameHelper = std::make_unique<TzaDiveDizuBookmarkNameHelper>(edtBookmarkName, lbBookmarkName);
  // Set before the subscription, so that the first change the helper reports already finds its
  // callback.
  FBookmarkNameHelper->SetOnChange([this] { UpdateAddButtonEnabled(); });
  FBookmarkNameHelper->SubscribeControlsEvents();
}

// The order matters: the refill settles the selection, and the name edit is then filled from it.
void TzaDiveDizuBookmarkDialogForm::UpdateFormCore() {
  rbSortByClick();
  InitializeBookmarkNameEdit();
}

// The range test covers currentRow's -1 for no selection as well as a row without an entry in
// FItems.
TdxBookmark* TzaDiveDizuBookmarkDialogForm::SelectedBookmark() const {
  const int32_t index = lbBookmarkName->currentRow();
  return index >= 0 && index < static_cast<int32_t>(FItems.size()) ? FItems[index] : nullptr;
}

// ---- the list ----

void TzaDiveDizuBookmarkDialogForm::rbSortByClick() {
  const TdxBookmarkFormController& controller = *Controller();
  UpdateBookmarkNameItems(rbSortByLocation->isChecked() ? controller.GetBookmarksSortedByLocation(false)
                                                        : controller.GetBookmarksSortedByName(false));
}

void TzaDiveDizuBookmarkDialogForm::UpdateBookmarkNameItems(const TdxBookmarkList& AList) {
  // Opens an update that the EndUpdate at the bottom has to match, so an early return must not be
  // added in between.
  FBookmarkNameHelper->BeginUpdate();
  // Read before the list and FItems are replaced, since it needs both. Afterwards the pointer is
  // compared by address and not dereferenced.
  TdxBookmark* previous = SelectedBookmark();
  lbBookmarkName->clear();
  FItems = AList;
  for (const TdxBookmark* bookmark : AList) lbBookmarkName->addItem(ToDialogText(bookmark->Name()));
  // Finds the new row of a bookmark after a change of order: with B selected in A, B, C, a new
  // order of C, A, B gives row 2. A null or unlisted bookmark gives -1.
  const auto indexOf = [&](const TdxBookmark* ABookmark) {
    const auto found = std::find(FItems.begin(), FItems.end(), ABookmark);
    return found != FItems.end() ? static_cast<int32_t>(found - FItems.begin()) : -1;
  };
  if (!FItems.empty()) {
    // A kept selection leaves the name edit alone here. Without one, the controller's current
    // bookmark is looked up, and the click handler copies its name, or an empty text if it is not
    // listed.
    if (previous) {
      lbBookmarkName->SetItemIndex(indexOf(previous));
    } else {
      lbBookmarkName->SetItemIndex(indexOf(Controller()->GetCurrentBookmark()));
      lbBookmarkNameClick();
    }
  }
  // Needed for an empty list too, where neither branch above has run and Delete and Go To must be
  // disabled.
  UpdateButtonsEnabled();
  FBookmarkNameHelper->EndUpdate();
}

void TzaDiveDizuBookmarkDialogForm::lbBookmarkNameClick() {
  const TdxBookmark* bookmark = SelectedBookmark();
  edtBookmarkName->setText(bookmark ? ToDialogText(bookmark->Name()) : QString());
  // The handler also runs during a refill, possibly before the form is shown, hence the test.
  if (isVisible()) edtBookmarkName->setFocus();
  UpdateButtonsEnabled();
}

void TzaDiveDizuBookmarkDialogForm::lbBookmarkNameDblClick() { btnGoToClick(); }

// One entry per wheel step: down for a movement towards the user.
void TzaDiveDizuBookmarkDialogForm::wheelEvent(QWheelEvent* AEvent) {
  const int32_t top = std::max(lbBookmarkName->TopIndex(), 0);
  // Stops at both ends: with 5 entries and top 4, a step down gives min(5, 4) = 4; at top 0, a
  // step up gives max(-1, 0) = 0.
  lbBookmarkName->SetTopIndex(AEvent->angleDelta().y() < 0 ? std::min(top + 1, lbBookmarkName->count() - 1)
                                                          : std::max(top - 1, 0));
  AEvent->accept();
}

// ---- the name and the buttons ----

void TzaDiveDizuBookmarkDialogForm::edtBookmarkNamePropertiesChange() { UpdateAddButtonEnabled(); }

void TzaDiveDizuBookmarkDialogForm::InitializeBookmarkNameEdit() {
  const TdxBookmark* bookmark = SelectedBookmark();
  edtBookmarkName->setText(bookmark ? ToDialogText(bookmark->Name()) : QString());
  // Called directly because setText emits no textChanged when the text stays the same, and the
  // handler may be detached.
  UpdateAddButtonEnabled();
}

// Spaces alone name nothing.
void TzaDiveDizuBookmarkDialogForm::UpdateAddButtonEnabled() {
  const TdxString name = FromDialogText(edtBookmarkName->text());
  // Trimming serves the emptiness test alone; ValidateName sees the name as typed, and btnAddClick
  // passes on that same untrimmed text.
  btnAdd->setEnabled(!TrimDialogText(name).empty() && TdxBookmarkFormController::ValidateName(name));
}

// Delete needs just a selection, while Go To also asks the controller whether this bookmark can be
// selected.
void TzaDiveDizuBookmarkDialogForm::UpdateButtonsEnabled() {
  const TdxBookmark* bookmark = SelectedBookmark();
  btnDelete->setEnabled(bookmark != nullptr);
  btnGoTo->setEnabled(bookmark && Controller()->CanSelectBookmark(bookmark));
}

void TzaDiveDizuBookmarkDialogForm::btnAddClick() {
  if (!btnAdd->isEnabled()) return;
  Controller()->CreateBookmark(FromDialogText(edtBookmarkName->text()), true, this);
  accept();
}

void TzaDiveDizuBookmarkDialogForm::btnDeleteClick() {
  TdxBookmark* bookmark = SelectedBookmark();
  if (!bookmark) return;
  Controller()->DeleteBookmark(bookmark);
  // Clears the selection before the refill, which would otherwise take the deleted bookmark from
  // the old FItems as the previous one. With none selected, it turns to the controller's current
  // bookmark.
  lbBookmarkName->SetItemIndex(-1);
  UpdateForm();
  edtBookmarkName->setFocus();
}

// Does not close the dialog itself, unlike Add, so several bookmarks can be visited in turn.
void TzaDiveDizuBookmarkDialogForm::btnGoToClick() {
  if (TdxBookmark* bookmark = SelectedBookmark()) Controller()->SelectBookmark(bookmark);
}

void RegisterBookmarkDialogForm() {
  RegisterDialogForm<TzaDiveDizuBookmarkDialogForm>(TdxDiveDizuDialog::Bookmark);
}

namespace {

// The comma expression runs the registration during static initialization and then yields true as
// the constant's value.
const bool GBookmarkFormRegistered = (RegisterBookmarkDialogForm(), true);

}  // namespace
