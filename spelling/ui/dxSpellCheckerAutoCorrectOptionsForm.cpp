/*
 * Builds two dialogs over one set of auto-correct options, which they edit in place and do not
 * own. The first shows six switches and the replacement list, the second shows two exception
 * lists, each in a reusable frame. Switches are read on construction and written back through
 * ApplyChanges, which done() calls on an accepted close; edits to replacements and exceptions go
 * straight into the options and survive a Cancel. After such an edit the visible list is refilled
 * from the options, and the typed text is then matched again so that selection and buttons follow.
 */
#include "spelling/ui/dxSpellCheckerAutoCorrectOptionsForm.h"

#include "platform/Platform.Character.h"
#include "platform/Platform.ResourceStrings.h"
#include "spelling/dxSpellCheckerAutoCorrectOptions.h"
#include "spelling/dxSpellCheckerStrs.h"
#include "spelling/ui/dxSpellCheckerFormHelpers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace dxSpellCheckerForms;

// QDialog routes accept() and reject() through done(), so this override covers the OK button and
// other ways of accepting. The changes are applied before the base ends exec(), so a caller of
// ShowModal finds the options already updated when it returns.
void TdxCustomSpellCheckerAutoCorrectForm::done(int AResult) {
  if (AResult == QDialog::Accepted) ApplyChanges();
  TfmSpellCheckerBaseForm::done(AResult);
}

// ---- the options ----

struct TfmSpellCheckerAutoCorrectOptionsForm::TOption {
  // A pointer to member rather than to a widget: the table is static and shared, while each form
  // has its own check boxes.
  QCheckBox* TfmSpellCheckerAutoCorrectOptionsForm::*Box;
  const TdxResourceString* Caption;
  // Getter and setter of the same option: the constructor calls Get, ApplyChanges calls Set.
  bool (TdxSpellCheckerCustomAutoCorrectOptions::*Get)() const;
  void (TdxSpellCheckerCustomAutoCorrectOptions::*Set)(bool);
};

using F = TfmSpellCheckerAutoCorrectOptionsForm;
using O = TdxSpellCheckerCustomAutoCorrectOptions;
// The order counts. The constructor makes the boxes of entries 0 to 4 with the index as grid row,
// and makes the box of entry 5 by hand in the other group. An entry inserted before the last one
// needs that loop's bound raised too, or its box is still null when the states are read.
const F::TOption F::Flags[6] = {
    {&F::cbCorrectSentenceCaps, &sdxSpellCheckerAutoCorrectCorrectSentenceCaps, &O::CorrectSentenceCaps,
     &O::SetCorrectSentenceCaps},
    {&F::cbCorrectInitialCaps, &sdxSpellCheckerAutoCorrectCorrectInitialCaps, &O::CorrectInitialCaps,
     &O::SetCorrectInitialCaps},
    {&F::cbCorrectCapsLock, &sdxSpellCheckerAutoCorrectCorrectCapsLock, &O::CorrectCapsLock, &O::SetCorrectCapsLock},
    {&F::cbDisableCapsLock, &sdxSpellCheckerAutoCorrectDisableCapsLock, &O::DisableCapsLock, &O::SetDisableCapsLock},
    {&F::cbAutomaticallyUseSuggestions, &sdxSpellCheckerAutoCorrectAutomaticallyUseSuggestions,
     &O::AutomaticallyUseSuggestions, &O::SetAutomaticallyUseSuggestions},
    {&F::cbReplaceTextAsYouType, &sdxSpellCheckerActive, &O::ReplaceTextAsYouType, &O::SetReplaceTextAsYouType},
};

TfmSpellCheckerAutoCorrectOptionsForm::TfmSpellCheckerAutoCorrectOptionsForm(
    TdxSpellCheckerCustomAutoCorrectOptions* AOptions, QWidget* AOwner)
    : TdxCustomSpellCheckerAutoCorrectForm(AOptions, AOwner) {
  auto* root = new QVBoxLayout(this);
  FCapitalize = new QGroupBox(this);
  auto* capitalize = new QGridLayout(FCapitalize);
  // The member pointer stores the new box in the field that the entry names: i = 2 fills
  // cbCorrectCapsLock and puts it in row 2.
  for (int i = 0; i < 5; ++i) {
    this->*Flags[i].Box = new QCheckBox(FCapitalize);
    capitalize->addWidget(this->*Flags[i].Box, i, 0);
  }
  btnExceptions = new QPushButton(FCapitalize);
  capitalize->addWidget(btnExceptions, 0, 1);
  root->addWidget(FCapitalize);

  FReplaceGroup = new QGroupBox(this);
  auto* replace = new QGridLayout(FReplaceGroup);
  cbReplaceTextAsYouType = new QCheckBox(FReplaceGroup);
  replace->addWidget(cbReplaceTextAsYouType, 0, 0, 1, 2);
  auto* replaceLabel = new QLabel(FReplaceGroup);
  // Localize finds the two labels by these object names, so the strings there must stay the same
  // as here.
  replaceLabel->setObjectName("lblReplace");
  auto* withLabel = new QLabel(FReplaceGroup);
  withLabel->setObjectName("lblWith");
  teReplace = new QLineEdit(FReplaceGroup);
  teWith = new QLineEdit(FReplaceGroup);
  // With a buddy set, a shortcut marked by an ampersand in the label's caption moves the focus to
  // its edit.
  replaceLabel->setBuddy(teReplace);
  withLabel->setBuddy(teWith);
  replace->addWidget(replaceLabel, 1, 0);
  replace->addWidget(withLabel, 1, 1);
  replace->addWidget(teReplace, 2, 0);
  replace->addWidget(teWith, 2, 1);
  lvReplacements = new QTreeWidget(FReplaceGroup);
  lvReplacements->setColumnCount(2);
  lvReplacements->setHeaderHidden(true);
  lvReplacements->setRootIsDecorated(false);
  // Cells are not edited in place: a pair is changed through the two edits and btnOperation, which
  // also change the options.
  lvReplacements->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lvReplacements->setColumnWidth(0, 81);
  lvReplacements->header()->setStretchLastSection(true);
  replace->addWidget(lvReplacements, 3, 0, 1, 2);
  auto* listButtons = new QHBoxLayout();
  btnOperation = new QPushButton(FReplaceGroup);
  btnDelete = new QPushButton(FReplaceGroup);
  listButtons->addStretch();
  listButtons->addWidget(btnOperation);
  listButtons->addWidget(btnDelete);
  replace->addLayout(listButtons, 4, 0, 1, 2);
  root->addWidget(FReplaceGroup);

  auto* buttons = new QHBoxLayout();
  btnOk = new QPushButton(this);
  btnCancel = new QPushButton(this);
  buttons->addStretch();
  buttons->addWidget(btnOk);
  buttons->addWidget(btnCancel);
  root->addLayout(buttons);
  SetDefaultButton(btnOk);

  // Has to follow the creation of all six boxes, as each Box pointer is dereferenced here.
  for (const TOption& flag : Flags) (this->*flag.Box)->setChecked((FOptions->*flag.Get)());
  PopulateReplacements();
  UpdateButtons();

  // textEdited is emitted for the user's typing but not for setText, so ItemClicked can fill both
  // edits without starting a new search, and has to refresh the buttons itself.
  connect(teReplace, &QLineEdit::textEdited, this, [this] { ReplaceEdited(); });
  connect(teWith, &QLineEdit::textEdited, this, [this] { UpdateButtons(); });
  connect(lvReplacements, &QTreeWidget::itemClicked, this, [this] { ItemClicked(); });
  connect(btnOperation, &QPushButton::clicked, this, [this] { Operation(); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { Delete(); });
  // The class variable is a replaceable factory whose form has no captions yet, hence Localize
  // before ShowModal. The inner form works on the same FOptions, so what its OK writes stays even
  // if this dialog is cancelled afterwards.
  connect(btnExceptions, &QPushButton::clicked, this, [this] {
    std::unique_ptr<TfmSpellCheckerBaseForm> form = dxSpellCheckerAutoCorrectExceptionsDialogClass(FOptions);
    form->Localize();
    form->ShowModal();
  });
  connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfmSpellCheckerAutoCorrectOptionsForm::Localize() {
  setWindowTitle(Qs(GetResString(sdxSpellCheckerAutoCorrectOptionsFormCaption)));
  FCapitalize->setTitle(Qs(GetResString(sdxSpellCheckerAutoCorrectCapitalize)));
  FReplaceGroup->setTitle(Qs(GetResString(sdxSpellCheckerAutoCorrectReplaceTextAsYouType)));
  for (const TOption& flag : Flags) (this->*flag.Box)->setText(Qs(GetResString(*flag.Caption)));
  btnExceptions->setText(Qs(GetResString(sdxSpellCheckerExceptionsButton)));
  findChild<QLabel*>("lblReplace")->setText(Qs(GetResString(sdxSpellCheckerAutoCorrectReplace)));
  findChild<QLabel*>("lblWith")->setText(Qs(GetResString(sdxSpellCheckerAutoCorrectWith)));
  btnDelete->setText(Qs(GetResString(sdxSpellCheckerDeleteButton)));
  btnOk->setText(Qs(GetResString(sdxSpellCheckerOkButton)));
  btnCancel->setText(Qs(GetResString(sdxSpellCheckerCancelButton)));
  // The caption of btnOperation depends on the typed text, so it is set there and not among the
  // fixed captions above.
  UpdateButtons();
}

void TfmSpellCheckerAutoCorrectOptionsForm::ApplyChanges() {
  for (const TOption& flag : Flags) (FOptions->*flag.Set)((this->*flag.Box)->isChecked());
}

// Asks the options, not the tree, so the answer is the live entry that Operation changes and
// Delete compares by address. Null means that the typed text has no entry.
TdxSpellCheckerReplacement* TfmSpellCheckerAutoCorrectOptionsForm::FindReplacement() const {
  return FOptions->Replacements().FindReplacement(Us(teReplace->text()));
}

// Clearing deletes the tree's items and with them the selection, which is why Operation and Delete
// go on to ReplaceEdited. A new item is owned by the tree, its parent argument.
void TfmSpellCheckerAutoCorrectOptionsForm::PopulateReplacements() {
  lvReplacements->clear();
  const TdxSpellCheckerAutoCorrectReplacementList& list = FOptions->Replacements();
  for (int32_t i = 0; i < list.Count(); ++i)
    new QTreeWidgetItem(lvReplacements, {Qs(list.Items(i)->Text()), Qs(list.Items(i)->Replacement())});
}

// Shows the user an existing entry while its text is being typed. teWith is left alone, so a
// replacement already entered there is not overwritten by the stored one.
void TfmSpellCheckerAutoCorrectOptionsForm::ReplaceEdited() {
  const std::u16string text = Us(teReplace->text());
  // Dropped first, so that a text without a match leaves no row selected.
  lvReplacements->setCurrentItem(nullptr);
  for (int i = 0; i < lvReplacements->topLevelItemCount(); ++i)
    if (InvariantSameText(Us(lvReplacements->topLevelItem(i)->text(0)), text)) {
      lvReplacements->setCurrentItem(lvReplacements->topLevelItem(i));
      lvReplacements->scrollToItem(lvReplacements->topLevelItem(i));
      break;
    }
  UpdateButtons();
}

void TfmSpellCheckerAutoCorrectOptionsForm::ItemClicked() {
  QTreeWidgetItem* item = lvReplacements->currentItem();
  if (!item) return;
  teReplace->setText(item->text(0));
  teWith->setText(item->text(1));
  UpdateButtons();
}

// Decides between adding, replacing and nothing to do. With the pair teh / the stored, typing the
// same pair turns btnOperation off, since nothing would change; teh with then offers Replace; a
// text without an entry offers Add. An empty teWith does not stop an Add, but an empty teReplace
// does.
void TfmSpellCheckerAutoCorrectOptionsForm::UpdateButtons() {
  const TdxSpellCheckerReplacement* entry = FindReplacement();
  btnDelete->setEnabled(entry != nullptr);
  btnOperation->setEnabled(!teReplace->text().isEmpty() && (!entry || entry->Replacement() != Us(teWith->text())));
  btnOperation->setText(Qs(GetResString(entry ? sdxSpellCheckerReplaceButton : sdxSpellCheckerAddButton)));
}

// Makes no check for an empty text: it relies on UpdateButtons having disabled the button in that
// case.
void TfmSpellCheckerAutoCorrectOptionsForm::Operation() {
  if (TdxSpellCheckerReplacement* entry = FindReplacement())
    entry->ChangeReplacement(Us(teWith->text()));
  else
    FOptions->Replacements().Add(Us(teReplace->text()), Us(teWith->text()));
  // The refill comes first because ReplaceEdited searches the tree's items and would otherwise
  // miss a pair just added.
  PopulateReplacements();
  ReplaceEdited();
}

// The list has no removal of its own: it is refilled without the entry.
void TfmSpellCheckerAutoCorrectOptionsForm::Delete() {
  TdxSpellCheckerAutoCorrectReplacementList& list = FOptions->Replacements();
  // Points into the list, so it may be used only until Clear; after that only the copied pairs
  // count.
  const TdxSpellCheckerReplacement* entry = FindReplacement();
  if (!entry) return;
  std::vector<std::pair<std::u16string, std::u16string>> kept;
  // Compared by address, so just the found entry is left out. The others keep their order.
  for (int32_t i = 0; i < list.Count(); ++i)
    if (list.Items(i) != entry) kept.emplace_back(list.Items(i)->Text(), list.Items(i)->Replacement());
  list.Clear();
  list.AddRange(std::move(kept));
  PopulateReplacements();
  ReplaceEdited();
}

// ---- an exceptions frame ----

namespace {

struct TFrameTexts {
  const TdxResourceString* Add;
  const TdxResourceString* Delete;
  const TdxResourceString* AutoInclude;
};
// Indexed by ALocalizeIndex: row 0 serves the first-letter frame, row 1 the initial-caps frame.
constexpr TFrameTexts FrameTexts[2] = {
    {&sdxSpellCheckerAddButton, &sdxSpellCheckerDeleteButton1, &sdxSpellCheckerAutoInclude},
    {&sdxSpellCheckerAddButton1, &sdxSpellCheckerDeleteButton2, &sdxSpellCheckerAutoInclude1},
};

// True for an empty text as well, so both callers rule that out beforehand. Each UTF-16 unit is
// tested on its own.
bool AllLetters(std::u16string_view AText) {
  return std::all_of(AText.begin(), AText.end(), [](char16_t C) { return TdxCharacter::IsLetter(C); });
}

}  // namespace

TfrmSpellCheckerExceptions::TfrmSpellCheckerExceptions(QWidget* AOwner, int32_t ALocalizeIndex,
                                                       TdxSpellCheckerAutoCorrectExceptions* AExceptions)
    : QWidget(AOwner), FExceptions(AExceptions) {
  auto* grid = new QGridLayout(this);
  teCandidate = new QLineEdit(this);
  lbxList = new QListWidget(this);
  cbAutoInclude = new QCheckBox(this);
  btnAdd = new QPushButton(this);
  btnDelete = new QPushButton(this);
  grid->addWidget(teCandidate, 0, 0);
  grid->addWidget(lbxList, 1, 0, 3, 1);
  grid->addWidget(btnAdd, 0, 1);
  grid->addWidget(btnDelete, 1, 1);
  grid->addWidget(cbAutoInclude, 4, 0, 1, 2);
  // An index outside the table is clamped: -1 takes row 0 and 7 takes row 1.
  const TFrameTexts& texts = FrameTexts[std::clamp(ALocalizeIndex, 0, 1)];
  // The frame sets its captions here, once; the dialog's Localize covers only the group titles and
  // its own buttons.
  btnAdd->setText(Qs(GetResString(*texts.Add)));
  btnDelete->setText(Qs(GetResString(*texts.Delete)));
  cbAutoInclude->setText(Qs(GetResString(*texts.AutoInclude)));
  cbAutoInclude->setChecked(FExceptions->AutoInclude());
  Populate();
  // Runs before the owner can have set its handlers, so CandidateExists and CandidateValid must
  // cope with empty ones.
  UpdateButtons();

  connect(teCandidate, &QLineEdit::textEdited, this, [this] { CandidateEdited(); });
  // Enter does what the enabled button would do. Add needs a candidate that does not exist and
  // Delete one that does, so at most one of them is on.
  connect(teCandidate, &QLineEdit::returnPressed, this, [this] {
    if (btnAdd->isEnabled())
      Add();
    else if (btnDelete->isEnabled())
      Delete();
  });
  connect(lbxList, &QListWidget::itemClicked, this, [this](QListWidgetItem* AItem) {
    teCandidate->setText(AItem->text());
    UpdateButtons();
  });
  connect(btnAdd, &QPushButton::clicked, this, [this] { Add(); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { Delete(); });
}

// Enter in the candidate box belongs to the frame, not to the dialog's default button.
void TfrmSpellCheckerExceptions::keyPressEvent(QKeyEvent* AEvent) {
  if (AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter) return AEvent->accept();
  QWidget::keyPressEvent(AEvent);
}

// Sorted by exact comparison, as the user reads them.
void TfrmSpellCheckerExceptions::Populate() {
  std::vector<std::u16string> items;
  FExceptions->PopulateExceptions(&items);
  std::sort(items.begin(), items.end());
  lbxList->clear();
  for (const std::u16string& item : items) lbxList->addItem(Qs(item));
}

// A match in the visible list settles it. Otherwise the owner's handler may still know the
// candidate in another form, as when approx is typed and approx. is stored. The result is preset
// to false, so a handler that returns early means not found.
bool TfrmSpellCheckerExceptions::CandidateExists() const {
  const std::u16string candidate = Us(teCandidate->text());
  for (int i = 0; i < lbxList->count(); ++i)
    if (InvariantSameText(Us(lbxList->item(i)->text()), candidate)) return true;
  bool exists = false;
  if (FOnCandidateExist) FOnCandidateExist(candidate, exists);
  return exists;
}

// Without a handler every text counts as valid.
bool TfrmSpellCheckerExceptions::CandidateValid() const {
  bool valid = true;
  if (FOnCandidateValidate) FOnCandidateValidate(Us(teCandidate->text()), valid);
  return valid;
}

// Setting the current row emits no itemClicked, so the candidate is not overwritten while the user
// types.
void TfrmSpellCheckerExceptions::CandidateEdited() {
  const std::u16string candidate = Us(teCandidate->text());
  lbxList->setCurrentItem(nullptr);
  for (int i = 0; i < lbxList->count(); ++i)
    if (InvariantSameText(Us(lbxList->item(i)->text()), candidate)) {
      lbxList->setCurrentRow(i);
      break;
    }
  UpdateButtons();
}

// An invalid candidate turns both buttons off. In the initial-caps frame ID does so, being too
// short, while IDs turns on Add when it is absent and Delete when it is present.
void TfrmSpellCheckerExceptions::UpdateButtons() {
  const bool valid = CandidateValid();
  const bool exists = CandidateExists();
  btnAdd->setEnabled(!teCandidate->text().isEmpty() && valid && !exists);
  btnDelete->setEnabled(exists && valid);
}

// Checks nothing itself: the button and the Enter handler let only a non-empty, valid and new
// candidate through. The list is refilled before CandidateEdited, which selects the matching row
// and updates the buttons.
void TfrmSpellCheckerExceptions::Add() {
  FExceptions->Add(Us(teCandidate->text()));
  Populate();
  CandidateEdited();
}

// The candidate itself, else what the existence rule finds for it (an abbreviation
// typed without its dot).
void TfrmSpellCheckerExceptions::Delete() {
  if (!CandidateExists()) return;
  const std::u16string candidate = Us(teCandidate->text());
  // Where a row matches, its own text is used for the removal instead of what was typed.
  std::u16string stored = candidate;
  for (int i = 0; i < lbxList->count(); ++i)
    if (InvariantSameText(Us(lbxList->item(i)->text()), candidate)) stored = Us(lbxList->item(i)->text());
  // The dot is tried only when the plain text is not stored. For approx with approx. in the list,
  // the first Find fails and the second succeeds, so approx. is deleted; if both were stored, only
  // approx would go.
  if (FExceptions->Find(stored) < 0 && FExceptions->Find(stored + u".") >= 0) stored += u".";
  FExceptions->Delete(stored);
  Populate();
  CandidateEdited();
}

// ---- the exceptions dialog ----

bool TfmSpellCheckerAutoCorrectExceptionsForm::IsValidFirstLetterException(const std::u16string& ACandidate) {
  if (ACandidate.empty()) return false;
  std::u16string_view letters = ACandidate;
  // One closing dot is dropped, and only if something is left: etc. is tested as etc, a lone dot
  // stays and fails as no letter, and a.m. fails on its inner dot.
  if (letters.size() > 1 && letters.back() == u'.') letters.remove_suffix(1);
  return AllLetters(letters);
}

// At least three UTF-16 units, all of them letters: IDs passes, ID is too short and ID5 fails on
// the digit.
bool TfmSpellCheckerAutoCorrectExceptionsForm::IsValidInitialCapsException(const std::u16string& ACandidate) {
  return ACandidate.size() >= 3 && AllLetters(ACandidate);
}

TfmSpellCheckerAutoCorrectExceptionsForm::TfmSpellCheckerAutoCorrectExceptionsForm(
    TdxSpellCheckerCustomAutoCorrectOptions* AOptions, QWidget* AOwner)
    : TdxCustomSpellCheckerAutoCorrectForm(AOptions, AOwner) {
  auto* root = new QVBoxLayout(this);
  FFirstLetterGroup = new QGroupBox(this);
  (new QVBoxLayout(FFirstLetterGroup))
      ->addWidget(FFirstLetterExceptionsFrame =
                      new TfrmSpellCheckerExceptions(FFirstLetterGroup, 0, &FOptions->FirstLetterExceptions()));
  FInitialCapsGroup = new QGroupBox(this);
  (new QVBoxLayout(FInitialCapsGroup))
      ->addWidget(FInitialCapsExceptionsFrame =
                      new TfrmSpellCheckerExceptions(FInitialCapsGroup, 1, &FOptions->InitialCapsExceptions()));
  root->addWidget(FFirstLetterGroup);
  root->addWidget(FInitialCapsGroup);
  auto* buttons = new QHBoxLayout();
  btnOk = new QPushButton(this);
  btnClose = new QPushButton(this);
  buttons->addStretch();
  buttons->addWidget(btnOk);
  buttons->addWidget(btnClose);
  root->addLayout(buttons);
  // Neither button becomes the automatic default, which leaves Enter to the frames' candidate
  // boxes.
  btnOk->setAutoDefault(false);
  btnClose->setAutoDefault(false);

  // The handler below keeps this pointer, so the options must live as long as the form.
  TdxSpellCheckerAutoCorrectExceptions* firstLetter = &FOptions->FirstLetterExceptions();
  FFirstLetterExceptionsFrame->SetOnCandidateValidate(
      [](const std::u16string& ACandidate, bool& AValid) { AValid = IsValidFirstLetterException(ACandidate); });
  // Looks up the dotted form only: approx and approx. both search for approx. here. An invalid
  // candidate leaves AExists at its preset false.
  FFirstLetterExceptionsFrame->SetOnCandidateExist([firstLetter](const std::u16string& ACandidate, bool& AExists) {
    if (!IsValidFirstLetterException(ACandidate)) return;
    const std::u16string withDot = ACandidate.ends_with(u'.') ? ACandidate : ACandidate + u".";
    AExists = firstLetter->Find(withDot) >= 0;
  });
  FInitialCapsExceptionsFrame->SetOnCandidateValidate(
      [](const std::u16string& ACandidate, bool& AValid) { AValid = IsValidInitialCapsException(ACandidate); });

  connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

void TfmSpellCheckerAutoCorrectExceptionsForm::Localize() {
  setWindowTitle(Qs(GetResString(sdxSpellCheckerAutoCorrectExceptionsFormCaption)));
  FFirstLetterGroup->setTitle(Qs(GetResString(sdxSpellCheckerFirstLetterExceptions)));
  FInitialCapsGroup->setTitle(Qs(GetResString(sdxSpellCheckerInitialCapsExceptions)));
  btnOk->setText(Qs(GetResString(sdxSpellCheckerOkButton)));
  btnClose->setText(Qs(GetResString(sdxSpellCheckerCloseButton)));
}

void TfmSpellCheckerAutoCorrectExceptionsForm::ApplyChanges() {
  // The frames do not write their AutoInclude boxes, so this is where they reach the options. It
  // runs from done() on OK; btnClose rejects, and a changed box is then dropped.
  FOptions->FirstLetterExceptions().SetAutoInclude(FFirstLetterExceptionsFrame->cbAutoInclude->isChecked());
  FOptions->InitialCapsExceptions().SetAutoInclude(FInitialCapsExceptionsFrame->cbAutoInclude->isChecked());
}
