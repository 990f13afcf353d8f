/*
 * Shows the checker's spelling options and dictionary languages as check boxes and writes them
 * back on OK or Apply. One table ties each option's box to its caption, getter and setter, and
 * drives creation, captions, loading and saving alike. Initialize builds the language rows first
 * and then loads the states, since loading only ticks rows that exist. While code sets the boxes a
 * flag keeps Modified quiet, so only the user's clicks enable Apply. Cancel writes nothing, but
 * what was applied before it stays.
 */
#include "spelling/ui/dxSpellCheckerSpellingOptionsForm.h"

#include "platform/Platform.ResourceStrings.h"
#include "spelling/dxSpellChecker.Options.h"
#include "spelling/dxSpellChecker.h"
#include "spelling/dxSpellCheckerStrs.h"
#include "spelling/ui/dxSpellCheckerFormHelpers.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace dxSpellCheckerForms;

// The check boxes with their option, in the order they are shown.
struct TfmSpellCheckerSpellingOptionsForm::TOption {
  // A pointer to a member, so the static table serves any instance of the form: this->*option.Box
  // is that form's own box.
  QCheckBox* TfmSpellCheckerSpellingOptionsForm::*Box;
  const TdxResourceString* Caption;
  bool (TdxSpellCheckerSpellingOptions::*Get)() const;
  void (TdxSpellCheckerSpellingOptions::*Set)(bool);
};

// Each row must name the box, getter and setter of one and the same option. The getters share one
// type and so do the setters, so the compiler accepts a mixed-up row, and saving would then write
// one option's value into another.
const TfmSpellCheckerSpellingOptionsForm::TOption TfmSpellCheckerSpellingOptionsForm::Options[6] = {
    {&TfmSpellCheckerSpellingOptionsForm::cbIgnoreUpperCaseWords, &sdxSpellCheckerIgnoreUpperCaseWords,
     &TdxSpellCheckerSpellingOptions::IgnoreUpperCaseWords, &TdxSpellCheckerSpellingOptions::SetIgnoreUpperCaseWords},
    {&TfmSpellCheckerSpellingOptionsForm::cbIgnoreMixedCaseWords, &sdxSpellCheckerIgnoreMixedCaseWords,
     &TdxSpellCheckerSpellingOptions::IgnoreMixedCaseWords, &TdxSpellCheckerSpellingOptions::SetIgnoreMixedCaseWords},
    {&TfmSpellCheckerSpellingOptionsForm::cbIgnoreWordsWithNumbers, &sdxSpellCheckerIgnoreWordsWithNumbers,
     &TdxSpellCheckerSpellingOptions::IgnoreWordsWithNumbers,
     &TdxSpellCheckerSpellingOptions::SetIgnoreWordsWithNumbers},
    {&TfmSpellCheckerSpellingOptionsForm::cbIgnoreRepeatedWords, &sdxSpellCheckerIgnoreRepeatedWords,
     &TdxSpellCheckerSpellingOptions::IgnoreRepeatedWords, &TdxSpellCheckerSpellingOptions::SetIgnoreRepeatedWords},
    {&TfmSpellCheckerSpellingOptionsForm::cbIgnoreEmails, &sdxSpellCheckerIgnoreEmails,
     &TdxSpellCheckerSpellingOptions::IgnoreEmails, &TdxSpellCheckerSpellingOptions::SetIgnoreEmails},
    {&TfmSpellCheckerSpellingOptionsForm::cbIgnoreUrls, &sdxSpellCheckerIgnoreUrls,
     &TdxSpellCheckerSpellingOptions::IgnoreUrls, &TdxSpellCheckerSpellingOptions::SetIgnoreUrls},
};

namespace {

// User dictionaries have no language row. Loading and saving both skip them, so this dialog leaves
// their enabled state alone.
bool IsUserDictionary(const TdxCustomSpellCheckerDictionary& ADictionary) {
  return dynamic_cast<const TdxUserSpellCheckerDictionary*>(&ADictionary) != nullptr;
}

// For a locale name such as en_US this gives "English (United States)".
std::u16string LanguageDescription(TdxLanguageId ALanguage) {
  const QLocale locale(QString::fromStdString(LanguageLocaleName(ALanguage)));
  return Us(QLocale::languageToString(locale.language()) + QStringLiteral(" (") +
            QLocale::territoryToString(locale.territory()) + QStringLiteral(")"));
}

}  // namespace

TfmSpellCheckerSpellingOptionsForm::TfmSpellCheckerSpellingOptionsForm(TdxCustomSpellChecker* ASpellChecker,
                                                                       QWidget* AOwner)
    : TdxCustomSpellCheckerForm(ASpellChecker, AOwner) {
  auto* root = new QVBoxLayout(this);
  auto* general = new QGroupBox(this);
  // Groups and labels are not kept as members; Localize finds them by these object names and uses
  // the result without a null test, so a name must be changed in both places.
  general->setObjectName("gbGeneralOptions");
  auto* generalLayout = new QVBoxLayout(general);
  for (const TOption& option : Options) {
    auto* box = new QCheckBox(general);
    // Has to be filled for each row before Localize or a synchronization reads the boxes through
    // the table.
    this->*option.Box = box;
    generalLayout->addWidget(box);
    // Also fires when code ticks the box, hence the test of the flag in Modified.
    connect(box, &QCheckBox::toggled, this, [this] { Modified(); });
  }
  root->addWidget(general);

  auto* custom = new QGroupBox(this);
  custom->setObjectName("gbEditCustomDictionary");
  auto* customLayout = new QHBoxLayout(custom);
  auto* customText = new QLabel(custom);
  customText->setObjectName("lblEditCustomDictionary");
  btnEdit = new QPushButton(custom);
  customLayout->addWidget(customText, 1);
  customLayout->addWidget(btnEdit);
  root->addWidget(custom);

  auto* international = new QGroupBox(this);
  international->setObjectName("gbInternationalDictionaries");
  auto* internationalLayout = new QVBoxLayout(international);
  auto* internationalText = new QLabel(international);
  internationalText->setObjectName("lblInternationalDictionaries");
  auto* languageLabel = new QLabel(international);
  languageLabel->setObjectName("lblLanguage");
  ccbLanguages = new QListWidget(international);
  languageLabel->setBuddy(ccbLanguages);
  internationalLayout->addWidget(internationalText);
  internationalLayout->addWidget(languageLabel);
  internationalLayout->addWidget(ccbLanguages);
  root->addWidget(international);

  // Made without a parent; the root layout takes it over below.
  auto* buttons = new QHBoxLayout();
  btnOk = new QPushButton(this);
  btnCancel = new QPushButton(this);
  btnApply = new QPushButton(this);
  buttons->addStretch();
  buttons->addWidget(btnOk);
  buttons->addWidget(btnCancel);
  buttons->addWidget(btnApply);
  root->addLayout(buttons);
  SetDefaultButton(btnOk);

  // Sent for any change of an item's data, so even building the rows in Initialize would count as
  // an edit without the flag.
  connect(ccbLanguages, &QListWidget::itemChanged, this, [this] { Modified(); });
  // Saves whether or not anything was changed, so OK reloads the dictionaries each time.
  connect(btnOk, &QPushButton::clicked, this, [this] {
    Save();
    accept();
  });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnApply, &QPushButton::clicked, this, [this] { Save(); });
  connect(btnEdit, &QPushButton::clicked, this, [this] { EditCustomDictionary(); });
}

void TfmSpellCheckerSpellingOptionsForm::Localize() {
  setWindowTitle(Qs(GetResString(sdxSpellCheckerSpellingOptionsFormCaption)));
  for (const TOption& option : Options) (this->*option.Box)->setText(Qs(GetResString(*option.Caption)));
  findChild<QGroupBox*>("gbGeneralOptions")
      ->setTitle(Qs(GetResString(sdxSpellCheckerSpellingOptionsGeneralOptionsGroupBox)));
  findChild<QGroupBox*>("gbEditCustomDictionary")
      ->setTitle(Qs(GetResString(sdxSpellCheckerSpellingOptionsEditCustomDictionaryGroupBox)));
  findChild<QLabel*>("lblEditCustomDictionary")
      ->setText(Qs(GetResString(sdxSpellCheckerSpellingOptionsEditCustomDictionaryText)));
  findChild<QGroupBox*>("gbInternationalDictionaries")
      ->setTitle(Qs(GetResString(sdxSpellCheckerSpellingOptionsInternationalDictionariesGroupBox)));
  findChild<QLabel*>("lblInternationalDictionaries")
      ->setText(Qs(GetResString(sdxSpellCheckerSpellingOptionsInternationalDictionariesText)));
  findChild<QLabel*>("lblLanguage")->setText(Qs(GetResString(sdxSpellCheckerSpellingLanguage)));
  btnOk->setText(Qs(GetResString(sdxSpellCheckerOkButton)));
  btnCancel->setText(Qs(GetResString(sdxSpellCheckerCancelButton)));
  btnApply->setText(Qs(GetResString(sdxSpellCheckerApplylButton)));
  btnEdit->setText(Qs(GetResString(sdxSpellCheckerEditButton)));
}

// Gives one entry per language in the order of the dictionaries: two for US English, one for
// German and a user dictionary make two entries, English first.
std::vector<TfmSpellCheckerSpellingOptionsForm::TLanguage> TfmSpellCheckerSpellingOptionsForm::PopulateLanguages(
    const TdxCustomSpellChecker& AChecker) {
  std::vector<TLanguage> result;
  for (int32_t i = 0; i < AChecker.DictionaryCount(); ++i) {
    const TdxCustomSpellCheckerDictionary& dictionary = *AChecker.Dictionaries(i);
    if (IsUserDictionary(dictionary)) continue;
    // Resolved before comparing, so two ids that stand for the same language share a row. Both
    // synchronizing methods resolve the same way, or their lookups would miss the rows.
    const TdxLanguageId language = ResolveLanguage(dictionary.Language());
    if (std::any_of(result.begin(), result.end(), [&](const TLanguage& A) { return A.Language == language; })) continue;
    result.push_back({LanguageDescription(language), language});
  }
  return result;
}

void TfmSpellCheckerSpellingOptionsForm::Initialize() {
  FSynchronizing = true;
  ccbLanguages->clear();
  for (const TLanguage& language : PopulateLanguages(*FSpellChecker)) {
    // Passing the list as parent appends the item and makes the list its owner.
    auto* item = new QListWidgetItem(Qs(language.Description), ccbLanguages);
    // The language id travels with the row; later lookups go by it and not by the description.
    item->setData(Qt::UserRole, static_cast<uint>(language.Language));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // Qt draws a check box only for an item that has a check state, so it is set even though the
    // right value follows later.
    item->setCheckState(Qt::Unchecked);
  }
  // The flag is a plain bool, not a counter: the next call raises it again and lowers it at its
  // own end.
  FSynchronizing = false;
  SynchronizeDialogWithOptions();
  // A freshly loaded dialog has nothing to apply.
  FIsModified = false;
  UpdateButtons();
}

void TfmSpellCheckerSpellingOptionsForm::SynchronizeDialogWithOptions() {
  FSynchronizing = true;
  const TdxSpellCheckerSpellingOptions& options = FSpellChecker->SpellingOptions();
  for (const TOption& option : Options) (this->*option.Box)->setChecked((options.*option.Get)());
  // All rows are cleared first and then ticked for enabled dictionaries, so one enabled dictionary
  // is enough to tick its language, whatever the order.
  for (int i = 0; i < ccbLanguages->count(); ++i) ccbLanguages->item(i)->setCheckState(Qt::Unchecked);
  for (int32_t i = 0; i < FSpellChecker->DictionaryCount(); ++i) {
    const TdxCustomSpellCheckerDictionary& dictionary = *FSpellChecker->Dictionaries(i);
    if (!dictionary.Enabled() || IsUserDictionary(dictionary)) continue;
    const uint language = ResolveLanguage(dictionary.Language());
    for (int item = 0; item < ccbLanguages->count(); ++item)
      if (ccbLanguages->item(item)->data(Qt::UserRole).toUInt() == language)
        ccbLanguages->item(item)->setCheckState(Qt::Checked);
  }
  FSynchronizing = false;
}

// AFound tells an unticked language from one without a row; the returned false alone would look
// the same for both.
bool TfmSpellCheckerSpellingOptionsForm::IsLanguageChecked(TdxLanguageId ALanguage, bool& AFound) const {
  for (int i = 0; i < ccbLanguages->count(); ++i)
    if (ccbLanguages->item(i)->data(Qt::UserRole).toUInt() == ALanguage) {
      AFound = true;
      return ccbLanguages->item(i)->checkState() == Qt::Checked;
    }
  AFound = false;
  return false;
}

void TfmSpellCheckerSpellingOptionsForm::SynchronizeOptionsWithDialog() {
  TdxSpellCheckerSpellingOptions& options = FSpellChecker->SpellingOptions();
  for (const TOption& option : Options) (options.*option.Set)((this->*option.Box)->isChecked());
  for (int32_t i = 0; i < FSpellChecker->DictionaryCount(); ++i) {
    TdxCustomSpellCheckerDictionary& dictionary = *FSpellChecker->Dictionaries(i);
    if (IsUserDictionary(dictionary)) continue;
    bool found = false;
    const bool checked = IsLanguageChecked(ResolveLanguage(dictionary.Language()), found);
    // A dictionary whose language has no row, for instance one added after the rows were built,
    // keeps its state. Dictionaries that share a language all get the state of its one box.
    if (found) dictionary.SetEnabled(checked);
  }
}

void TfmSpellCheckerSpellingOptionsForm::Save() {
  // Goes first, so that the dictionaries are loaded with the enabled states just chosen.
  SynchronizeOptionsWithDialog();
  FSpellChecker->LoadDictionaries();
  FIsModified = false;
  // Reads the flag cleared above, so Apply goes grey until the next click.
  UpdateButtons();
}

void TfmSpellCheckerSpellingOptionsForm::Modified() {
  // Changes made by the form itself are not the user's and must not enable Apply.
  if (FSynchronizing) return;
  FIsModified = true;
  UpdateButtons();
}

void TfmSpellCheckerSpellingOptionsForm::UpdateButtons() {
  btnApply->setEnabled(FIsModified);
  // Editing needs an enabled user dictionary, the same condition EditCustomDictionary searches by.
  btnEdit->setEnabled(FSpellChecker && FSpellChecker->HasEnabledUserDictionary());
}

// Opens the first enabled user dictionary only, passing over disabled ones: with the first off and
// the second and third on, the second is edited. With none enabled it does nothing.
void TfmSpellCheckerSpellingOptionsForm::EditCustomDictionary() {
  for (int32_t i = 0; i < FSpellChecker->UserDictionaryCount(); ++i)
    if (TdxUserSpellCheckerDictionary* dictionary = FSpellChecker->UserDictionaries(i); dictionary->Enabled()) {
      dxShowCustomDictionaryDialog(dictionary);
      return;
    }
}
