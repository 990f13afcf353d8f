/*
 * Adapts Qt's text box, list box and check box to the interfaces the font helpers use. User
 * actions reach a helper through FOnClick, while values set by the helper raise no click, so the
 * two directions do not feed each other. The text box filters single keys and leaves judging the
 * whole text to its validator.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.FontEditors.h"

#include "platform/Platform.Dialogs.h"

#include <QKeyEvent>
#include <QSignalBlocker>

bool IsTypedNonDigit(const QKeyEvent& AEvent) {
  const QString text = AEvent.text();
  if (text.isEmpty() || !text.at(0).isPrint()) return false;
  // Only the first character counts, and only 0 to 9 pass: digits of other scripts are non-digits
  // here.
  return text.at(0) < u'0' || text.at(0) > u'9';
}

// ---- TdxValidatedTextEdit ----

bool TdxValidatedTextEdit::ValidateEdit() {
  const std::optional<TdxString> error = Validate();
  setToolTip(error ? ToDialogText(*error) : QString());
  if (!error) return true;
  GetMessageBox().ShowError(GetApplicationTitle(), *error, this);
  setFocus();
  return false;
}

void TdxValidatedTextEdit::keyPressEvent(QKeyEvent* AEvent) {
  const QString text = AEvent->text();
  const bool decimalSeparator = text == QStringLiteral(",") || text == QStringLiteral(".");
  // Accepting the event without calling the base drops the character and keeps the key from
  // travelling on to the parent widget.
  if (FNumbersOnly && IsTypedNonDigit(*AEvent) && !decimalSeparator) return AEvent->accept();
  TdxTextEdit::keyPressEvent(AEvent);
}

// ---- TdxFontItemsListBox ----

TdxFontItemsListBox::TdxFontItemsListBox(QWidget* AParent) : QListWidget(AParent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QListWidget::itemClicked, this, [this] {
    if (FOnClick) FOnClick();
  });
}

void TdxFontItemsListBox::SetItemIndex(int32_t AValue) {
  const QSignalBlocker blocker(this);
  if (AValue < 0) {
    setCurrentRow(-1);
    // A negative index means no selection, so both the current row and the highlight are removed.
    clearSelection();
    return;
  }
  setCurrentRow(AValue);
}

void TdxFontItemsListBox::SetTopIndex(int32_t AValue) {
  // item() returns null for a row out of range, which makes the call do nothing.
  if (QListWidgetItem* target = item(AValue)) scrollToItem(target, QAbstractItemView::PositionAtTop);
}

void TdxFontItemsListBox::AddItem(const TdxString& AText, int32_t AValue) {
  auto* entry = new QListWidgetItem(ToDialogText(AText), this);
  entry->setData(Qt::UserRole, AValue);
}

int32_t TdxFontItemsListBox::ItemValue(int32_t AIndex) const { return item(AIndex)->data(Qt::UserRole).toInt(); }

// ---- TdxFontCheckBox ----

TdxFontCheckBox::TdxFontCheckBox(QWidget* AParent) : QCheckBox(AParent) {
  connect(this, &QCheckBox::clicked, this, [this] {
    if (FOnClick) FOnClick();
  });
}

TdxHelperCheckState TdxFontCheckBox::GetState() const {
  switch (checkState()) {
    case Qt::Checked: return TdxHelperCheckState::Checked;
    case Qt::PartiallyChecked: return TdxHelperCheckState::Grayed;
    default: return TdxHelperCheckState::Unchecked;
  }
}

void TdxFontCheckBox::SetState(TdxHelperCheckState AValue) {
  // Indexed by the enum's value, so its order must stay Unchecked, Checked, Grayed.
  static constexpr Qt::CheckState states[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
  setCheckState(states[static_cast<size_t>(AValue)]);
}
