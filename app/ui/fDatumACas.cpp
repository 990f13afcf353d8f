/*
 * Shows one moment formatted in thirteen ways and hands the chosen text to the main window. The
 * constructor builds the widgets and fills the list, and showEvent fills it again, so the entries
 * carry the time of the showing and not of the creation. Ok and a double click share bVlozitClick,
 * which closes the dialog before it inserts.
 */
#include "app/ui/fDatumACas.h"

#include "app/ui/Unit1.h"
#include "control/ui/zaDiveDizu.Control.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

const std::array<std::u16string_view, 13>& TfDatumCas::Patterns() {
  static constexpr std::array<std::u16string_view, 13> patterns{
      u"yyyy-mm-dd",
      u"yyyy-m-d",
      u"yyyy \"rok\" mm \"měsíc\" dd \"den\"",
      u"yyyy \"rok\" mm \"měsíc\" dd \"den\" ddd",
      u"yyyy \"rok\" mm \"měsíc\" dd \"den\" dddd",
      u"yyyy, mmm, dd, ddd",
      u"hh-mm-ss",
      u"yyyy, mmm, dd, dddd",
      u"yyyy-mm-dd h:n:s a/p",
      u"mm-dd-yyyy",
      u"m-d-yyyy",
      u"mmm, dd, yyyy",
      u"mmmm, d, yyyy",
  };
  return patterns;
}

TfDatumCas::TfDatumCas(TForm1& AForm) : QDialog(&AForm), FForm(AForm) {
  setObjectName("fDatumCas");
  setWindowTitle(QString::fromUtf8("Datum a čas"));
  setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
  auto* layout = new QVBoxLayout(this);
  FList = new QListWidget(this);
  FList->setObjectName("lbCas");
  layout->addWidget(FList);
  auto* buttons = new QDialogButtonBox(this);
  FOk = buttons->addButton("Ok", QDialogButtonBox::AcceptRole);
  FOk->setObjectName("bVlozit");
  FOk->setDefault(true);
  FCancel = buttons->addButton("Storno", QDialogButtonBox::RejectRole);
  FCancel->setObjectName("bStorno");
  layout->addWidget(buttons);
  connect(FOk, &QPushButton::clicked, this, [this] { bVlozitClick(); });
  connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(FList, &QListWidget::itemDoubleClicked, this, [this] { bVlozitClick(); });
  // Its creation switches the main window to English; showing the window returns to Czech.
  FForm.PrelozDoAnglictiny();
  FillList();
}

std::vector<std::u16string> TfDatumCas::FormattedEntries(TdxDateTime AValue) {
  // The culture is fixed, so month and day names do not follow the system's locale.
  const TdxCultureInfo czech = TdxCultureInfo::FromLocale("cs_CZ");
  std::vector<std::u16string> result;
  for (const std::u16string_view pattern : Patterns()) result.push_back(FormatDateTime(pattern, AValue, czech));
  return result;
}

void TfDatumCas::FillList() {
  FList->clear();
  for (const std::u16string& entry : FormattedEntries(TForm1::Clock())) FList->addItem(QString::fromStdU16String(entry));
  // Leaves no current row, so bVlozitClick has nothing to insert until the user picks an entry.
  FList->setCurrentRow(-1);
}

void TfDatumCas::showEvent(QShowEvent* AEvent) {
  FillList();
  QDialog::showEvent(AEvent);
}

// With no entry chosen there is nothing to insert: the dialog stays open for a choice.
void TfDatumCas::bVlozitClick() {
  const QListWidgetItem* item = FList->currentItem();
  // An item can be current without being selected, for instance after a Ctrl+click takes the
  // selection back, so both are checked.
  if (!item || !item->isSelected()) return;
  // Copied before the dialog closes: the item belongs to the list, and the next FillList deletes
  // it.
  const std::u16string text = item->text().toStdU16String();
  accept();
  FForm.InsertAtCaret(text);
  FForm.zaDiveDizuControl1()->setFocus();
}
