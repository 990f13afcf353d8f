#pragma once

// The user's word list as a memo, one word a line.

#include "spelling/ui/dxSpellCheckerDialogs.h"

class QPlainTextEdit;
class QPushButton;

class TdxCustomDictionaryForm : public TfmSpellCheckerBaseForm {
public:
  explicit TdxCustomDictionaryForm(TdxUserSpellCheckerDictionary* ADictionary, QWidget* AOwner = nullptr)
      : TfmSpellCheckerBaseForm(AOwner), FDictionary(ADictionary) {}
  TdxUserSpellCheckerDictionary* Dictionary() const { return FDictionary; }
  virtual void ApplyChanges() {}

protected:
  TdxUserSpellCheckerDictionary* FDictionary;
};

class TfmCustomDictionaryForm : public TdxCustomDictionaryForm {
public:
  explicit TfmCustomDictionaryForm(TdxUserSpellCheckerDictionary* ADictionary, QWidget* AOwner = nullptr);

  void Localize() override;
  // The dictionary's words become the memo's lines.
  void ApplyChanges() override;

  QPlainTextEdit* meDictionary = nullptr;
  QPushButton* btnOk = nullptr;
  QPushButton* btnCancel = nullptr;
};
