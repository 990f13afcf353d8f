/*
 * Provides small input widgets that pass events to handlers installed from outside, mostly leaving
 * the meaning of a value to their owner. A handler that is not set is skipped, or Qt's own
 * behaviour takes over. The two spin edits store no number: the text of the line edit is the
 * value, read when a step or a check needs it.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.Editors.h"

#include "control/zaDiveDizu.Utils.Keyboard.h"
#include "platform/Platform.Dialogs.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QToolButton>

#include <cmath>

// ---- TdxMeasurementUnitEdit ----

TdxMeasurementUnitEdit::TdxMeasurementUnitEdit(QWidget* AParent) : QAbstractSpinBox(AParent) {
  connect(this, &QAbstractSpinBox::editingFinished, this, [this] {
    // The flag is read when editing finishes, not when the signal is connected, so
    // SetRaiseOnInvalid() can be called at any time.
    if (FRaiseOnInvalid) ValidateEdit();
  });
}

// Without a handler the result is nullopt, which counts as accepted.
std::optional<TdxString> TdxMeasurementUnitEdit::Validate() const {
  return FOnValidate ? FOnValidate(FromDialogText(text())) : std::nullopt;
}

bool TdxMeasurementUnitEdit::ValidateEdit() {
  const std::optional<TdxString> error = Validate();
  if (!error) return true;
  if (FRaiseOnInvalid) {
    GetMessageBox().ShowError(GetApplicationTitle(), *error, this);
    setFocus();
  }
  return false;
}

void TdxMeasurementUnitEdit::stepBy(int ASteps) {
  if (!FOnIncrementValue || ASteps == 0) return;
  // The handler knows a direction but no distance, so it is called once per step with the text of
  // the step before. For -3 that is up to three calls with AUp false; a nullopt stops the run and
  // leaves the text of the last step that worked.
  for (int i = 0; i < std::abs(ASteps); ++i) {
    const std::optional<TdxString> text = FOnIncrementValue(FromDialogText(this->text()), ASteps > 0);
    if (!text) return;
    SetText(ToDialogText(*text));
  }
}

QSize TdxMeasurementUnitEdit::sizeHint() const {
  ensurePolished();
  QStyleOptionSpinBox option;
  initStyleOption(&option);
  // The widest length a dialog shows, with the line edit's margins and the cursor.
  const int width = fontMetrics().horizontalAdvance(QStringLiteral("-888,88 mm")) + 8;
  return style()->sizeFromContents(QStyle::CT_SpinBox, &option, QSize(width, lineEdit()->sizeHint().height()), this);
}

// ---- TdxSpinEdit ----

TdxSpinEdit::TdxSpinEdit(QWidget* AParent) : QAbstractSpinBox(AParent) {}

void TdxSpinEdit::stepBy(int ASteps) {
  bool ok = false;
  const qlonglong value = text().trimmed().toLongLong(&ok);
  // Text that is no whole number stays as the user typed it.
  if (!ok) return;
  double stepped = static_cast<double>(value) + ASteps;
  // Two bounds of 0 mean that there are none. With bounds 1 and 10, stepping 9 by 10 gives 19,
  // which is cut to 10.
  if (FMaxValue != 0 || FMinValue != 0) stepped = std::min(std::max(stepped, FMinValue), FMaxValue);
  SetValue(static_cast<int32_t>(stepped));
}

// ---- TdxColorEdit ----

TdxColorEdit::TdxColorEdit(QWidget* AParent)
    : QWidget(AParent), FLayout(new QHBoxLayout(this)), FSwatch(new QLabel(this)) {
  FLayout->setContentsMargins(0, 0, 0, 0);
  FLayout->setSpacing(2);
  FSwatch->setMinimumSize(40, 18);
  FSwatch->setFrameShape(QFrame::Box);
  FSwatch->setAutoFillBackground(true);
  FLayout->addWidget(FSwatch, 1);
  SetColor(QColor());
}

void TdxColorEdit::SetColor(const QColor& AValue) {
  FColor = AValue;
  QPalette palette = FSwatch->palette();
  // An invalid colour has nothing to paint, so the swatch takes the palette's plain background.
  palette.setColor(QPalette::Window, AValue.isValid() ? AValue : palette.color(QPalette::Base));
  FSwatch->setPalette(palette);
}

QToolButton* TdxColorEdit::AddButton(const QString& ACaption) {
  auto* button = new QToolButton(this);
  button->setText(ACaption);
  FButtons.push_back(button);
  // Taken after the push, so the first button gets 1, the same index Button() expects.
  const int32_t index = ButtonCount();
  connect(button, &QToolButton::clicked, this, [this, index] {
    if (FOnButtonClick) FOnButtonClick(index);
  });
  FLayout->addWidget(button);
  return button;
}

// ---- TdxTextEdit ----

TdxTextEdit::TdxTextEdit(QWidget* AParent) : QLineEdit(AParent) {
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (FOnChange) FOnChange();
  });
}

namespace {

// The list-moving keys as the helper knows them; 0 for any other.
uint16_t ListKey(int AKey) {
  switch (AKey) {
    case Qt::Key_PageUp: return TdxVirtualKeys::Prior;
    case Qt::Key_PageDown: return TdxVirtualKeys::Next;
    case Qt::Key_Up: return TdxVirtualKeys::Up;
    case Qt::Key_Down: return TdxVirtualKeys::Down;
    default: return 0;
  }
}

}  // namespace

// With a handler set, the list-moving keys go to it alone and the line edit never sees them;
// accept() also keeps them from the parent widget.
void TdxTextEdit::keyPressEvent(QKeyEvent* AEvent) {
  const uint16_t key = ListKey(AEvent->key());
  if (key == 0 || !FOnKeyDown) return QLineEdit::keyPressEvent(AEvent);
  FOnKeyDown(key);
  AEvent->accept();
}

void TdxTextEdit::focusOutEvent(QFocusEvent* AEvent) {
  QLineEdit::focusOutEvent(AEvent);
  if (FOnExit) FOnExit();
}

// ---- TdxListBox ----

TdxListBox::TdxListBox(QWidget* AParent) : QListWidget(AParent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QListWidget::itemClicked, this, [this] {
    if (FOnClick) FOnClick();
  });
}

void TdxListBox::SetItemIndex(int32_t AValue) {
  // Any negative index means no item; the highlight is cleared along with the current row.
  if (AValue < 0) {
    setCurrentRow(-1);
    clearSelection();
    return;
  }
  setCurrentRow(AValue);
}

void TdxListBox::SetTopIndex(int32_t AValue) {
  // item() returns null for a row outside the list, so such an index is ignored.
  if (QListWidgetItem* target = item(AValue)) scrollToItem(target, QAbstractItemView::PositionAtTop);
}

int32_t TdxListBox::ItemHeight() const {
  if (FItemHeight) return *FItemHeight;
  // The first row stands for all of them when no height was set; an empty list gives 0.
  return count() > 0 ? sizeHintForRow(0) : 0;
}

// With no row at that point, as in an empty list, the index is invalid and row() gives -1.
int32_t TdxListBox::TopIndex() const { return indexAt(QPoint(1, 1)).row(); }
