#pragma once

// The Word-style spelling dialog: the sentence around each error, editable in place,
// with the suggestions beside it. It only drives the Word check mode.

#include "spelling/dxSpellCheckerCheckModes.h"
#include "spelling/ui/dxSpellCheckerDialogs.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTextEdit;
class QWidget;

class TfmSpellCheckerWordForm : public TdxCustomSpellCheckerForm {
public:
  explicit TfmSpellCheckerWordForm(TdxCustomSpellChecker* ASpellChecker, QWidget* AOwner = nullptr);

  void Localize() override;
  virtual void SetMisspelledWord(const std::u16string& AWord);

  // The controls, for the host's and the tests' eyes.
  QLabel* lblNotInDictionary = nullptr;
  QTextEdit* reMisspelledText = nullptr;
  QLabel* lblSuggestions = nullptr;
  QListWidget* lbxSuggestions = nullptr;
  QWidget* liIgnore = nullptr;
  QPushButton* btnIgnore = nullptr;
  QWidget* liUndoEdit = nullptr;
  QPushButton* btnUndoEdit = nullptr;
  QPushButton* btnIgnoreAll = nullptr;
  QPushButton* btnAdd = nullptr;
  QPushButton* btnChange = nullptr;
  QPushButton* btnChangeAll = nullptr;
  QPushButton* btnOptions = nullptr;
  QPushButton* btnUndo = nullptr;
  QPushButton* btnCancel = nullptr;

  // The mark of an inline object as the sentence editor shows it.
  static constexpr char16_t ObjectMark = u'\uFFFC';
  static constexpr char16_t ShownObjectMark = u'\u0008';

protected:
  void Initialize() override;

private:
  TdxSpellCheckerWordCheckMode* CheckMode() const;
  bool IsRepeatedWord() const;
  bool IsEditing() const;
  bool IsDeleteMode() const { return IsRepeatedWord() && !IsEditing(); }
  void ShowCurrentError();
  void FillSuggestions();
  void ShowSentence();
  void UpdateButtons();
  void Next();
  void SentenceChanged();
  void UndoEdit();
  void SuggestionChanged();
  void ChangeClick(bool AChangeAll);
  void ChangeEditedSentence();
  void ApplyWord(const std::u16string& AWord);
  std::u16string EditedSentence() const;
  void FocusSentence();

  std::u16string FMisspelledWord;
  TdxSpellCheckerSentence FMisspelledSentence;
  bool FHasSuggestions = false;
  bool FChangeAll = false;
  bool FFillingSentence = false;
};
