/*
 * Builds the dialog that edits a user dictionary as plain text, one word per line. The words are
 * loaded into the editor on construction, the OK button becomes available with the first edit, and
 * pressing it hands all the lines back to the dictionary before the dialog closes. Cancel leaves
 * the dictionary as it was.
 */
#include "spelling/ui/dxCustomDictionaryForm.h"

#include "platform/Platform.ResourceStrings.h"
#include "spelling/dxSpellChecker.h"
#include "spelling/dxSpellCheckerStrs.h"
#include "spelling/ui/dxSpellCheckerFormHelpers.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace dxSpellCheckerForms;

TfmCustomDictionaryForm::TfmCustomDictionaryForm(TdxUserSpellCheckerDictionary* ADictionary, QWidget* AOwner)
    : TdxCustomDictionaryForm(ADictionary, AOwner) {
  auto* root = new QVBoxLayout(this);
  meDictionary = new QPlainTextEdit(this);
  meDictionary->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  meDictionary->setLineWrapMode(QPlainTextEdit::NoWrap);
  root->addWidget(meDictionary);
  // Gets its parent from addLayout below, which takes ownership.
  auto* buttons = new QHBoxLayout();
  btnOk = new QPushButton(this);
  btnCancel = new QPushButton(this);
  buttons->addStretch();
  buttons->addWidget(btnOk);
  buttons->addWidget(btnCancel);
  root->addLayout(buttons);
  SetDefaultButton(btnOk);

  std::vector<std::u16string> words;
  if (FDictionary && FDictionary->Words()) FDictionary->SaveToStrings(words);
  QStringList lines;
  for (const std::u16string& word : words) lines.append(Qs(word));
  meDictionary->setPlainText(lines.join(u'\n'));
  // The text is filled in and OK disabled before textChanged is connected; otherwise loading the
  // words would count as an edit.
  btnOk->setEnabled(false);

  connect(meDictionary, &QPlainTextEdit::textChanged, this, [this] { btnOk->setEnabled(true); });
  connect(btnOk, &QPushButton::clicked, this, [this] {
    ApplyChanges();
    accept();
  });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Supplies the captions, as the constructor creates both buttons without text.
void TfmCustomDictionaryForm::Localize() {
  setWindowTitle(Qs(GetResString(sdxSpellCheckerCustomDictionaryFormCaption)));
  btnOk->setText(Qs(GetResString(sdxSpellCheckerOkButton)));
  btnCancel->setText(Qs(GetResString(sdxSpellCheckerCancelButton)));
}

void TfmCustomDictionaryForm::ApplyChanges() {
  // An unloaded dictionary has no word list to take the lines.
  if (!FDictionary || !FDictionary->Words()) return;
  std::vector<std::u16string> lines;
  // Blank lines are passed on too, and an emptied editor yields one empty string.
  for (const QString& line : meDictionary->toPlainText().split(u'\n')) lines.push_back(Us(line));
  FDictionary->LoadFromStrings(lines);
}
