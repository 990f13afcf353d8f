/*
 * Declares a form that keeps little state of its own: the position in the text and the undo
 * history are asked of the checker's mode. The constructor creates the widgets as children of the
 * form, so Qt deletes them with it, and they stay without texts until Localize and
 * SetMisspelledWord have run.
 */
#pragma once

// The Outlook-style spelling dialog: the word, a change-to box and the suggestions.
// An empty change-to box means the word is to be deleted.

#include "spelling/dxSpellCheckerCheckModes.h"
#include "spelling/ui/dxSpellCheckerDialogs.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TfmSpellCheckerOutlookForm : public TdxCustomSpellCheckerForm {
public:
  explicit TfmSpellCheckerOutlookForm(TdxCustomSpellChecker* ASpellChecker, QWidget* AOwner = nullptr);

  void Localize() override;
  virtual void SetMisspelledWord(const std::u16string& AWord);

  QLabel* lblNotInDictionary = nullptr;
  QLineEdit* teMisspelledWord = nullptr;
  QLabel* lblChangeTo = nullptr;
  QLineEdit* teSuggestion = nullptr;
  QLabel* lblSuggestions = nullptr;
  QListWidget* lbxSuggestions = nullptr;
  QPushButton* btnIgnore = nullptr;
  QPushButton* btnIgnoreAll = nullptr;
  QPushButton* btnChange = nullptr;
  QPushButton* btnChangeAll = nullptr;
  QPushButton* btnAdd = nullptr;
  QPushButton* btnSuggest = nullptr;
  QPushButton* btnOptions = nullptr;
  QPushButton* btnUndoLast = nullptr;
  QPushButton* btnCancel = nullptr;

protected:
  void Initialize() override;

private:
  TdxSpellCheckerDialogCheckMode* CheckMode() const;
  bool IsRepeatedWord() const;
  bool IsDeleteMode() const;
  void FillSuggestions(const std::u16string& AWord);
  void SetChangeTo(const QString& AText);
  void ChangeToEdited();
  void SuggestionSelected();
  void Suggest();
  void ChangeClick(bool AChangeAll);
  void UpdateCaptions();
  void UpdateUndoLast();
  void Next();

  // The word on display, as reported and not as edited; emptied by Next before it moves on.
  std::u16string FMisspelledWord;
  // False while the list holds only its placeholder row.
  bool FHasSuggestions = false;
  // Up only while SetChangeTo writes the box.
  bool FSuggestionLockChange = false;
};
