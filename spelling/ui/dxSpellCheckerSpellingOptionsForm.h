#pragma once

// The spelling options: what the check ignores and which languages' dictionaries it uses.

#include "platform/Platform.Character.h"
#include "spelling/ui/dxSpellCheckerDialogs.h"

#include <vector>

class QCheckBox;
class QListWidget;
class QPushButton;

class TfmSpellCheckerSpellingOptionsForm : public TdxCustomSpellCheckerForm {
public:
  explicit TfmSpellCheckerSpellingOptionsForm(TdxCustomSpellChecker* ASpellChecker, QWidget* AOwner = nullptr);

  void Localize() override;
  // OK and Apply: the options and the dictionaries' enabled state, then a reload.
  void Save();
  void SynchronizeDialogWithOptions();
  void SynchronizeOptionsWithDialog();
  bool IsModified() const { return FIsModified; }

  // One entry per language of the checker's dictionaries: its description and identifier.
  struct TLanguage {
    std::u16string Description;
    TdxLanguageId Language;
  };
  static std::vector<TLanguage> PopulateLanguages(const TdxCustomSpellChecker& AChecker);

  QCheckBox* cbIgnoreUpperCaseWords = nullptr;
  QCheckBox* cbIgnoreMixedCaseWords = nullptr;
  QCheckBox* cbIgnoreWordsWithNumbers = nullptr;
  QCheckBox* cbIgnoreRepeatedWords = nullptr;
  QCheckBox* cbIgnoreEmails = nullptr;
  QCheckBox* cbIgnoreUrls = nullptr;
  // A check list: each item's data is its language identifier.
  QListWidget* ccbLanguages = nullptr;
  QPushButton* btnOk = nullptr;
  QPushButton* btnCancel = nullptr;
  QPushButton* btnApply = nullptr;
  QPushButton* btnEdit = nullptr;

protected:
  void Initialize() override;

private:
  struct TOption;
  static const TOption Options[6];
  QCheckBox* CheckBox(const TOption& AOption) const;
  void Modified();
  void UpdateButtons();
  void EditCustomDictionary();
  bool IsLanguageChecked(TdxLanguageId ALanguage, bool& AFound) const;

  bool FIsModified = false;
  bool FSynchronizing = false;
};
