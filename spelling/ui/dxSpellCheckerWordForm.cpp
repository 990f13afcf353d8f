/*
 * Steps through spelling errors one at a time: a button acts on the check mode, then Next asks it
 * for another error and either reloads the controls or closes the dialog. Nothing is cached about
 * the mode itself; CheckMode looks it up on each use. What the buttons offer follows from two
 * facts, whether the error is a repeated word and whether the sentence has been edited, so
 * UpdateButtons has to run after either changes. FMisspelledWord and FMisspelledSentence hold the
 * error as loaded, and an edited sentence is later compared with them to find out what the user
 * changed.
 */
#include "spelling/ui/dxSpellCheckerWordForm.h"

#include "platform/Platform.Dialogs.h"
#include "platform/Platform.ResourceStrings.h"
#include "spelling/dxSpellChecker.h"
#include "spelling/dxSpellCheckerStrs.h"
#include "spelling/ui/dxSpellCheckerFormHelpers.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QHBoxLayout>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

using namespace dxSpellCheckerForms;

namespace {

// Swaps one code unit for one, so the length and every index stay the same; the word position
// reported by the mode therefore also fits the shown text.
std::u16string Replaced(std::u16string AText, char16_t AFrom, char16_t ATo) {
  std::replace(AText.begin(), AText.end(), AFrom, ATo);
  return AText;
}

}  // namespace

TfmSpellCheckerWordForm::TfmSpellCheckerWordForm(TdxCustomSpellChecker* ASpellChecker, QWidget* AOwner)
    : TdxCustomSpellCheckerForm(ASpellChecker, AOwner) {
  auto* grid = new QGridLayout(this);
  lblNotInDictionary = new QLabel(this);
  reMisspelledText = new QTextEdit(this);
  reMisspelledText->setAcceptRichText(false);
  reMisspelledText->setMinimumHeight(70);
  lblSuggestions = new QLabel(this);
  lbxSuggestions = new QListWidget(this);
  // liIgnore and liUndoEdit share one grid cell below, and the code shows one while hiding the
  // other.
  liIgnore = new QWidget(this);
  btnIgnore = AddButton(*liIgnore);
  liUndoEdit = new QWidget(this);
  btnUndoEdit = AddButton(*liUndoEdit);
  // The explicit hide matters beyond layout: IsEditing reads it, so the form starts in the
  // unedited state.
  liUndoEdit->hide();
  btnIgnoreAll = new QPushButton(this);
  btnAdd = new QPushButton(this);
  btnChange = new QPushButton(this);
  btnChangeAll = new QPushButton(this);
  btnOptions = new QPushButton(this);
  btnUndo = new QPushButton(this);
  btnCancel = new QPushButton(this);
  lblSuggestions->setBuddy(lbxSuggestions);

  grid->addWidget(lblNotInDictionary, 0, 0);
  grid->addWidget(reMisspelledText, 1, 0, 3, 1);
  grid->addWidget(liIgnore, 1, 1);
  grid->addWidget(liUndoEdit, 1, 1);
  grid->addWidget(btnIgnoreAll, 2, 1);
  grid->addWidget(btnAdd, 3, 1);
  grid->addWidget(lblSuggestions, 4, 0);
  grid->addWidget(lbxSuggestions, 5, 0, 3, 1);
  grid->addWidget(btnChange, 5, 1);
  grid->addWidget(btnChangeAll, 6, 1);
  auto* bottom = new QHBoxLayout();
  bottom->addWidget(btnOptions);
  bottom->addWidget(btnUndo);
  bottom->addStretch();
  bottom->addWidget(btnCancel);
  grid->addLayout(bottom, 8, 0, 1, 2);

  connect(btnIgnore, &QPushButton::clicked, this, [this] { CheckMode()->Ignore(); Next(); });
  connect(btnIgnoreAll, &QPushButton::clicked, this, [this] { CheckMode()->IgnoreAll(); Next(); });
  connect(btnAdd, &QPushButton::clicked, this, [this] {
    FSpellChecker->AddWordToUserDictionary(FMisspelledWord);
    Next();
  });
  connect(btnUndo, &QPushButton::clicked, this, [this] { CheckMode()->UndoLast(); Next(); });
  connect(btnUndoEdit, &QPushButton::clicked, this, [this] { UndoEdit(); });
  connect(btnChange, &QPushButton::clicked, this, [this] { ChangeClick(false); });
  connect(btnChangeAll, &QPushButton::clicked, this, [this] { ChangeClick(true); });
  connect(btnOptions, &QPushButton::clicked, this, [this] {
    ShowSpellingOptionsDialog();
    Next();
  });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  // This also fires while the list is being refilled, when FHasSuggestions still describes the
  // previous error; FillSuggestions sets the default button afterwards and so has the last word.
  connect(lbxSuggestions, &QListWidget::currentRowChanged, this, [this] { SuggestionChanged(); });
  connect(lbxSuggestions, &QListWidget::itemDoubleClicked, this, [this] {
    if (btnChange->isEnabled()) ChangeClick(false);
  });
  connect(reMisspelledText, &QTextEdit::textChanged, this, [this] { SentenceChanged(); });
}

// The captions of btnChange and btnChangeAll depend on the current error, so they are left to
// UpdateButtons at the end.
void TfmSpellCheckerWordForm::Localize() {
  setWindowTitle(Qs(GetResString(sdxSpellCheckerSpellingFormCaption)));
  lblSuggestions->setText(Qs(GetResString(sdxSpellCheckerSuggestions)));
  btnIgnore->setText(Qs(GetResString(sdxSpellCheckerIgnoreButton)));
  btnIgnoreAll->setText(Qs(GetResString(sdxSpellCheckerIgnoreAllButton)));
  btnAdd->setText(Qs(GetResString(sdxSpellCheckerAddButton)));
  btnOptions->setText(Qs(GetResString(sdxSpellCheckerOptionsButton)));
  btnUndo->setText(Qs(GetResString(sdxSpellCheckerUndoButton)));
  btnUndoEdit->setText(Qs(GetResString(sdxSpellCheckerUndoEditButton)));
  btnCancel->setText(Qs(GetResString(sdxSpellCheckerCancelButton)));
  UpdateButtons();
}

// Null without a checker, and also when the active check mode is of another kind.
TdxSpellCheckerWordCheckMode* TfmSpellCheckerWordForm::CheckMode() const {
  return FSpellChecker ? dynamic_cast<TdxSpellCheckerWordCheckMode*>(FSpellChecker->CheckMode()) : nullptr;
}

bool TfmSpellCheckerWordForm::IsRepeatedWord() const {
  const TdxSpellCheckerWordCheckMode* mode = CheckMode();
  return mode && mode->LastCode() == TdxSpellCheckerSpellingCode::scRepeatedWords;
}

// The edited state has no flag of its own; it is the visibility of liUndoEdit. isHidden reports
// the explicit hide, whereas isVisible would also be false while the dialog itself is not yet
// shown.
bool TfmSpellCheckerWordForm::IsEditing() const { return !liUndoEdit->isHidden(); }

void TfmSpellCheckerWordForm::Initialize() { ShowCurrentError(); }

void TfmSpellCheckerWordForm::ShowCurrentError() {
  TdxSpellCheckerWordCheckMode* mode = CheckMode();
  if (!mode) return;
  SetMisspelledWord(mode->MisspelledWord());
}

// FMisspelledWord has to be set first: FillSuggestions looks it up and ShowSentence uses its
// length to mark it. The edit state is reset before UpdateButtons, which would otherwise still see
// an edit of the previous sentence.
void TfmSpellCheckerWordForm::SetMisspelledWord(const std::u16string& AWord) {
  FMisspelledWord = AWord;
  lblNotInDictionary->setText(
      Qs(GetResString(IsRepeatedWord() ? sdxSpellCheckerRepeatedWord : sdxSpellCheckerNotInDictionary)));
  FillSuggestions();
  ShowSentence();
  liUndoEdit->hide();
  liIgnore->show();
  UpdateButtons();
}

// Return then triggers Change when there is something to change to, and Ignore otherwise.
void TfmSpellCheckerWordForm::FillSuggestions() {
  TdxSpellCheckerWordCheckMode* mode = CheckMode();
  FHasSuggestions = FillSuggestionList(*lbxSuggestions, mode ? mode->GetSuggestions(FMisspelledWord) : nullptr);
  SetDefaultButton(FHasSuggestions ? btnChange : btnIgnore);
}

// The word red and bold at its place, the caret after it; object marks shown as controls.
void TfmSpellCheckerWordForm::ShowSentence() {
  TdxSpellCheckerWordCheckMode* mode = CheckMode();
  if (!mode) return;
  // Kept as the unedited original for ChangeEditedSentence.
  FMisspelledSentence = mode->GetMisspelledSentence();
  // Setting text and formats emits textChanged; without this flag SentenceChanged would take the
  // loading for an edit by the user.
  FFillingSentence = true;
  QTextCharFormat normal;
  reMisspelledText->setPlainText(Qs(Replaced(FMisspelledSentence.Text, ObjectMark, ShownObjectMark)));
  QTextCursor cursor(reMisspelledText->document());
  cursor.select(QTextCursor::Document);
  cursor.setCharFormat(normal);
  // Anchor at the word's start, caret at its end: "teh" at 4 in "See teh cat" selects 4 to 7, and
  // the caret stays at 7 once the selection is cleared.
  cursor.setPosition(FMisspelledSentence.MisspelledWordPositionInText);
  cursor.setPosition(FMisspelledSentence.MisspelledWordPositionInText + static_cast<int>(FMisspelledWord.size()),
                     QTextCursor::KeepAnchor);
  QTextCharFormat marked;
  marked.setForeground(Qt::red);
  marked.setFontWeight(QFont::Bold);
  cursor.setCharFormat(marked);
  cursor.clearSelection();
  reMisspelledText->setTextCursor(cursor);
  // Text typed right after the word would otherwise inherit red and bold.
  reMisspelledText->setCurrentCharFormat(normal);
  // The formatting steps above are undoable edits; dropping them keeps the editor's own undo from
  // stripping the mark.
  reMisspelledText->document()->clearUndoRedoStacks();
  FFillingSentence = false;
  reMisspelledText->setFocus();
}

// Reacts to the first change by the user; later ones return early because the form is already in
// the edited state.
void TfmSpellCheckerWordForm::SentenceChanged() {
  if (FFillingSentence || IsEditing()) return;
  liIgnore->hide();
  liUndoEdit->show();
  UpdateButtons();
}

// Reads the sentence from the mode again, which discards the edits, then returns to the unedited
// state before the buttons are recomputed.
void TfmSpellCheckerWordForm::UndoEdit() {
  ShowSentence();
  liUndoEdit->hide();
  liIgnore->show();
  UpdateButtons();
}

void TfmSpellCheckerWordForm::SuggestionChanged() {
  if (FHasSuggestions && lbxSuggestions->currentRow() >= 0) SetDefaultButton(btnChange);
}

// Editing makes IsDeleteMode false. So an untouched repeated word offers Delete, even with no
// suggestions, and no Change All; after the first keystroke the same error offers Change and
// Change All.
void TfmSpellCheckerWordForm::UpdateButtons() {
  const bool editing = IsEditing();
  const bool repeated = IsRepeatedWord();
  const bool deleteMode = IsDeleteMode();
  TdxSpellCheckerWordCheckMode* mode = CheckMode();
  btnChange->setEnabled(FHasSuggestions || deleteMode || editing);
  btnChangeAll->setEnabled((FHasSuggestions || editing) && !deleteMode);
  lbxSuggestions->setEnabled(!editing && FHasSuggestions);
  btnIgnoreAll->setEnabled(!editing && !repeated);
  btnAdd->setEnabled(!editing && !repeated && FSpellChecker && FSpellChecker->HasEnabledUserDictionary());
  btnUndo->setEnabled(mode && mode->CanUndo());
  btnChange->setText(Qs(GetResString(deleteMode ? sdxSpellCheckerDeleteButton : sdxSpellCheckerChangeButton)));
  btnChangeAll->setText(Qs(GetResString(deleteMode ? sdxSpellCheckerDeleteAllButton : sdxSpellCheckerChangeAllButton)));
}

// Called after the mode has acted on the current error. With no further error, or no mode, the
// dialog closes as accepted.
void TfmSpellCheckerWordForm::Next() {
  FMisspelledWord.clear();
  TdxSpellCheckerWordCheckMode* mode = CheckMode();
  if (!mode || !mode->GetNextMisspelledWord()) {
    done(QDialog::Accepted);
    return;
  }
  SetMisspelledWord(mode->MisspelledWord());
}

// FChangeAll carries the choice to ApplyWord and ChangeEditedSentence. A repeated word that was
// edited takes the second branch, since editing ends delete mode.
void TfmSpellCheckerWordForm::ChangeClick(bool AChangeAll) {
  FChangeAll = AChangeAll;
  TdxSpellCheckerWordCheckMode* mode = CheckMode();
  if (!mode) return;
  if (IsDeleteMode()) {
    AChangeAll ? mode->DeleteAll() : mode->Delete();
    Next();
  } else if (IsEditing()) {
    ChangeEditedSentence();
  } else if (QListWidgetItem* item = lbxSuggestions->currentItem(); item && FHasSuggestions) {
    ApplyWord(item->text().toStdU16String());
  }
}

// Expects FChangeAll to be settled by the caller; ChangeEditedSentence may have cleared it by
// then.
void TfmSpellCheckerWordForm::ApplyWord(const std::u16string& AWord) {
  TdxSpellCheckerWordCheckMode* mode = CheckMode();
  FChangeAll ? mode->ChangeAll(AWord) : mode->Change(AWord);
  Next();
}

// Only the word changed: it is used (a word no dictionary knows after a question);
// more changed: Change All refuses, Change puts the whole sentence in.
void TfmSpellCheckerWordForm::ChangeEditedSentence() {
  const std::u16string edited = EditedSentence();
  const std::u16string& text = FMisspelledSentence.Text;
  const size_t position = static_cast<size_t>(FMisspelledSentence.MisspelledWordPositionInText);
  // The clamps here and below keep substr from throwing when the position or the word's end lies
  // past the text.
  const std::u16string before = text.substr(0, std::min(position, text.size()));
  const size_t afterStart = std::min(position + FMisspelledWord.size(), text.size());
  const std::u16string after = text.substr(afterStart);
  // With "See teh cat", before is "See " and after is " cat"; "See the cat" keeps both and yields
  // "the", while "See the dog" fails the suffix test. The length test stops the two from
  // overlapping: for "a x a", the edit "a a" starts with "a " and ends with " a", yet is shorter
  // than their 4 characters, and the subtraction below would wrap.
  const bool onlyWord = edited.size() >= before.size() + after.size() && edited.starts_with(before) &&
                        edited.ends_with(after);
  if (onlyWord) {
    const std::u16string word = edited.substr(before.size(), edited.size() - before.size() - after.size());
    if (FSpellChecker->HasWordInDictionaries(word) ||
        GetMessageBox().AskYesNo(GetApplicationTitle(), GetResString(sdxSpellCheckerConfirmUseUnknownWord), this)) {
      // An unknown word the user confirmed replaces this one occurrence, even if Change All was
      // pressed.
      if (!FSpellChecker->HasWordInDictionaries(word)) FChangeAll = false;
      ApplyWord(word);
      return;
    }
    FocusSentence();
    return;
  }
  if (FChangeAll) {
    GetMessageBox().ShowWarning(GetApplicationTitle(), GetResString(sdxSpellCheckerNotUseChangeAll), this);
    FocusSentence();
    return;
  }
  CheckMode()->ChangeSentence(edited);
  Next();
}

// toRawText keeps no-break spaces, which toPlainText turns into plain spaces; an untouched part of
// the sentence would then no longer match the original. The object marks are turned back for the
// same comparison and for the text handed to the mode.
std::u16string TfmSpellCheckerWordForm::EditedSentence() const {
  return Replaced(reMisspelledText->document()->toRawText().toStdU16String(), ShownObjectMark, ObjectMark);
}

void TfmSpellCheckerWordForm::FocusSentence() { reMisspelledText->setFocus(); }
