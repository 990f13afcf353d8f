#include "app/ui/VelmoEditor.KeyboardStatePanel.h"

#include "control/ui/zaDiveDizu.Control.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

namespace {

QLabel* NewIndicator(const QString& ACaption, QWidget* AParent) {
  auto* label = new QLabel(ACaption, AParent);
  label->setObjectName(QStringLiteral("Keyboard") + ACaption);
  label->setMargin(2);
  return label;
}

}  // namespace

TdxKeyboardStatePanel::TdxKeyboardStatePanel(TzaDiveDizuControl& AControl, QWidget* AParent)
    : QWidget(AParent), FControl(&AControl) {
  setObjectName("KeyboardStatePanel");
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  FCaps = NewIndicator("CAPS", this);
  FNum = NewIndicator("NUM", this);
  FScroll = NewIndicator("SCRL", this);
  FOvertype = NewIndicator("INS", this);
  for (QLabel* label : {FCaps, FNum, FScroll, FOvertype}) layout->addWidget(label);
  qApp->installEventFilter(this);
  Refresh();
}

TdxKeyboardStatePanel::~TdxKeyboardStatePanel() { qApp->removeEventFilter(this); }

QLabel* TdxKeyboardStatePanel::Indicator(const QString& ACaption) const {
  return findChild<QLabel*>(QStringLiteral("Keyboard") + ACaption);
}

// An indicator whose lock is off is shown greyed; the platform's keyboard reports the locks.
void TdxKeyboardStatePanel::Refresh() {
  FRefreshQueued = false;
  FCaps->setEnabled(GetCapsLockState().Toggled);
  FNum->setEnabled(GetNumLockState().Toggled);
  FScroll->setEnabled(GetScrollLockState().Toggled);
  FOvertype->setText(FControl && FControl->GetOvertype() ? "OVR" : "INS");
}

// The states are read once the event is handled: a lock key has switched its lock by then
// and the control has taken an Insert key.
bool TdxKeyboardStatePanel::eventFilter(QObject* AWatched, QEvent* AEvent) {
  switch (AEvent->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::WindowActivate:
    case QEvent::ApplicationActivate:
      if (!FRefreshQueued) {
        FRefreshQueued = true;
        QTimer::singleShot(0, this, [this] { Refresh(); });
      }
      break;
    default: break;
  }
  return QWidget::eventFilter(AWatched, AEvent);
}
