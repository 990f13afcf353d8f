/*
 * Leads the user through the misspelled words that the checker's dialog check mode finds, one at a
 * time. Initialize shows the mode's current word; the ignore, add, change and delete actions go to
 * the checker or its mode and then to Next, which loads the following word or closes the dialog.
 * SetMisspelledWord is the one place that refreshes all widgets for a word. Text the dialog puts
 * into the change-to box and text the user types arrive by the same signal and are told apart by a
 * lock flag.
 */
#include "spelling/ui/dxSpellCheckerOutlookForm.h"

#include "platform/Platform.Dialogs.h"
#include "platform/Platform.ResourceStrings.h"
#include "spelling/dxSpellChecker.h"
#include "spelling/dxSpellCheckerStrs.h"
#include "spelling/ui/dxSpellCheckerFormHelpers.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace dxSpellCheckerForms;

TfmSpellCheckerOutlookForm::TfmSpellCheckerOutlookForm(TdxCustomSpellChecker* ASpellChecker, QWidget* AOwner)
    : TdxCustomSpellCheckerForm(ASpellChecker, AOwner) {
  auto* grid = new QGridLayout(this);
  lblNotInDictionary = new QLabel(this);
  teMisspelledWord = new QLineEdit(this);
  teMisspelledWord->setReadOnly(true);
  lblChangeTo = new QLabel(this);
  teSuggestion = new QLineEdit(this);
  lblChangeTo->setBuddy(teSuggestion);
  lblSuggestions = new QLabel(this);
  lbxSuggestions = new QListWidget(this);
  lblSuggestions->setBuddy(lbxSuggestions);
  // Qt's default tab order follows creation, so the order of this list is also the order in which
  // Tab visits the buttons.
  for (QPushButton** button : {&btnIgnore, &btnIgnoreAll, &btnChange, &btnChangeAll, &btnAdd, &btnSuggest, &btnOptions,
                               &btnUndoLast, &btnCancel})
    *button = new QPushButton(this);

  grid->addWidget(lblNotInDictionary, 0, 0);
  grid->addWidget(teMisspelledWord, 1, 0);
  grid->addWidget(lblChangeTo, 2, 0);
  grid->addWidget(teSuggestion, 3, 0);
  grid->addWidget(lblSuggestions, 4, 0);
  // The list spans rows 5 to 9, so the button rows 5, 7 and 9 stand beside it.
  grid->addWidget(lbxSuggestions, 5, 0, 5, 1);
  grid->addWidget(btnIgnore, 1, 1);
  grid->addWidget(btnIgnoreAll, 1, 2);
  grid->addWidget(btnChange, 3, 1);
  grid->addWidget(btnChangeAll, 3, 2);
  grid->addWidget(btnAdd, 5, 1);
  grid->addWidget(btnSuggest, 5, 2);
  grid->addWidget(btnOptions, 7, 1);
  grid->addWidget(btnUndoLast, 7, 2);
  grid->addWidget(btnCancel, 9, 2);

  connect(btnIgnore, &QPushButton::clicked, this, [this] { CheckMode()->Ignore(); Next(); });
  connect(btnIgnoreAll, &QPushButton::clicked, this, [this] { CheckMode()->IgnoreAll(); Next(); });
  connect(btnAdd, &QPushButton::clicked, this, [this] {
    FSpellChecker->AddWordToUserDictionary(FMisspelledWord);
    Next();
  });
  connect(btnSuggest, &QPushButton::clicked, this, [this] { Suggest(); });
  connect(btnChange, &QPushButton::clicked, this, [this] { ChangeClick(false); });
  connect(btnChangeAll, &QPushButton::clicked, this, [this] { ChangeClick(true); });
  connect(btnOptions, &QPushButton::clicked, this, [this] {
    ShowSpellingOptionsDialog();
    Next();
  });
  connect(btnUndoLast, &QPushButton::clicked, this, [this] {
    CheckMode()->UndoLast();
    UpdateUndoLast();
  });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  // Fires for text set by code as well as for typing; the slot sorts out which it was.
  connect(teSuggestion, &QLineEdit::textChanged, this, [this] { ChangeToEdited(); });
  connect(lbxSuggestions, &QListWidget::currentRowChanged, this, [this] { SuggestionSelected(); });
}

void TfmSpellCheckerOutlookForm::Localize() {
  setWindowTitle(Qs(GetResString(sdxSpellCheckerSpellingFormCaption)));
  lblChangeTo->setText(Qs(GetResString(sdxSpellCheckerChangeTo)));
  lblSuggestions->setText(Qs(GetResString(sdxSpellCheckerSuggestions)));
  btnIgnore->setText(Qs(GetResString(sdxSpellCheckerIgnoreButton)));
  btnIgnoreAll->setText(Qs(GetResString(sdxSpellCheckerIgnoreAllButton)));
  btnAdd->setText(Qs(GetResString(sdxSpellCheckerAddButton)));
  btnSuggest->setText(Qs(GetResString(sdxSpellCheckerSuggestButton)));
  btnOptions->setText(Qs(GetResString(sdxSpellCheckerOptionsButton)));
  btnUndoLast->setText(Qs(GetResString(sdxSpellCheckerUndoLastButton)));
  btnCancel->setText(Qs(GetResString(sdxSpellCheckerCancelButton)));
  // The two change buttons are captioned according to the change-to box, so their texts are set
  // there. The label above the word waits for SetMisspelledWord, as it depends on the kind of
  // error.
  UpdateCaptions();
}

// Looked up at each call and not kept, because the checker owns its mode. The answer is null
// without a checker or while a mode of another type is current.
TdxSpellCheckerDialogCheckMode* TfmSpellCheckerOutlookForm::CheckMode() const {
  return FSpellChecker ? dynamic_cast<TdxSpellCheckerDialogCheckMode*>(FSpellChecker->CheckMode()) : nullptr;
}

bool TfmSpellCheckerOutlookForm::IsRepeatedWord() const {
  const TdxSpellCheckerDialogCheckMode* mode = CheckMode();
  return mode && mode->LastCode() == TdxSpellCheckerSpellingCode::scRepeatedWords;
}

// Only a truly empty box means deletion; a single space is still a replacement text.
bool TfmSpellCheckerOutlookForm::IsDeleteMode() const { return teSuggestion->text().isEmpty(); }

void TfmSpellCheckerOutlookForm::Initialize() {
  if (TdxSpellCheckerDialogCheckMode* mode = CheckMode()) SetMisspelledWord(mode->MisspelledWord());
}

void TfmSpellCheckerOutlookForm::SetMisspelledWord(const std::u16string& AWord) {
  FMisspelledWord = AWord;
  lblNotInDictionary->setText(
      Qs(GetResString(IsRepeatedWord() ? sdxSpellCheckerRepeatedWord : sdxSpellCheckerNotInDictionary)));
  teMisspelledWord->setText(Qs(AWord));
  FillSuggestions(AWord);
  // Must follow FillSuggestions, which may have put the first suggestion into the box. Emptying it
  // turns the buttons into Delete, so for "the the" the default answer removes the second word.
  if (IsRepeatedWord()) SetChangeTo({});
  teSuggestion->setFocus();
  // The list has just been filled for this word; typing in the box turns the button on again.
  btnSuggest->setEnabled(false);
  // A repeated word is reported for where it stands, not for its spelling, so there is nothing to
  // add to a dictionary or to ignore throughout.
  btnAdd->setEnabled(!IsRepeatedWord() && FSpellChecker->HasEnabledUserDictionary());
  btnIgnoreAll->setEnabled(!IsRepeatedWord());
  UpdateUndoLast();
  UpdateCaptions();
}

void TfmSpellCheckerOutlookForm::FillSuggestions(const std::u16string& AWord) {
  TdxSpellCheckerDialogCheckMode* mode = CheckMode();
  // Without a mode the null list gives the placeholder row and a false answer.
  FHasSuggestions = FillSuggestionList(*lbxSuggestions, mode ? mode->GetSuggestions(AWord) : nullptr);
  // Enter accepts the first suggestion if there is one and otherwise skips the word.
  SetDefaultButton(FHasSuggestions ? btnChange : btnIgnore);
  // The filling is done with the list's signals blocked, so SuggestionSelected does not run for
  // row 0 and the box has to be set here.
  if (FHasSuggestions) SetChangeTo(lbxSuggestions->item(0)->text());
  btnChange->setEnabled(true);
  btnChangeAll->setEnabled(true);
}

// Put in by the dialog, not typed: it does not count as the user's change.
void TfmSpellCheckerOutlookForm::SetChangeTo(const QString& AText) {
  // setText signals the change before it returns, so the flag has to be up around the call for
  // ChangeToEdited to see it.
  FSuggestionLockChange = true;
  teSuggestion->setText(AText);
  teSuggestion->selectAll();
  FSuggestionLockChange = false;
  // Setting the same text again sends no signal, so the captions are refreshed here as well.
  UpdateCaptions();
}

void TfmSpellCheckerOutlookForm::ChangeToEdited() {
  // Stands before the lock test because an empty box means Delete whoever emptied it.
  UpdateCaptions();
  if (FSuggestionLockChange) return;
  btnSuggest->setEnabled(true);
  btnAdd->setEnabled(FSpellChecker->HasEnabledUserDictionary() && !teSuggestion->text().trimmed().isEmpty());
}

void TfmSpellCheckerOutlookForm::SuggestionSelected() {
  QListWidgetItem* item = lbxSuggestions->currentItem();
  // The placeholder row is no suggestion and must not land in the change-to box.
  if (!FHasSuggestions || !item) return;
  SetChangeTo(item->text());
  btnSuggest->setEnabled(false);
  SetDefaultButton(btnChange);
}

// Looks up the edited text, not the reported word. If anything is found, the first hit replaces
// what was typed; FMisspelledWord stays as it was.
void TfmSpellCheckerOutlookForm::Suggest() {
  FillSuggestions(Us(teSuggestion->text()));
  btnSuggest->setEnabled(false);
}

void TfmSpellCheckerOutlookForm::ChangeClick(bool AChangeAll) {
  TdxSpellCheckerDialogCheckMode* mode = CheckMode();
  if (!mode) return;
  // Tested first, so an empty box deletes without asking about an unknown word.
  if (IsDeleteMode()) {
    AChangeAll ? mode->DeleteAll() : mode->Delete();
    Next();
    return;
  }
  // A disabled Suggest button stands for text that has already been looked up. If that lookup
  // found nothing, the user must confirm the unknown word; freshly typed text is taken without a
  // question. On No the dialog stays on the same word.
  if (btnSuggest->isEnabled() == false && !FHasSuggestions &&
      !GetMessageBox().AskYesNo(GetApplicationTitle(), GetResString(sdxSpellCheckerConfirmUseUnknownWord), this)) {
    teSuggestion->setFocus();
    return;
  }
  const std::u16string word = Us(teSuggestion->text());
  AChangeAll ? mode->ChangeAll(word) : mode->Change(word);
  Next();
}

void TfmSpellCheckerOutlookForm::UpdateCaptions() {
  const bool deleteMode = IsDeleteMode();
  btnChange->setText(Qs(GetResString(deleteMode ? sdxSpellCheckerDeleteButton : sdxSpellCheckerChangeButton)));
  btnChangeAll->setText(Qs(GetResString(deleteMode ? sdxSpellCheckerDeleteAllButton : sdxSpellCheckerChangeAllButton)));
}

void TfmSpellCheckerOutlookForm::UpdateUndoLast() {
  TdxSpellCheckerDialogCheckMode* mode = CheckMode();
  btnUndoLast->setEnabled(mode && mode->CanUndo());
}

void TfmSpellCheckerOutlookForm::Next() {
  FMisspelledWord.clear();
  TdxSpellCheckerDialogCheckMode* mode = CheckMode();
  // The call moves the mode on to the next error, which MisspelledWord then returns. When there is
  // none, or the mode is gone, the dialog closes as accepted.
  if (!mode || !mode->GetNextMisspelledWord()) {
    done(QDialog::Accepted);
    return;
  }
  SetMisspelledWord(mode->MisspelledWord());
}
