#include "control/ui/zaDiveDizu.Control.Core.h"

#include "commands/zaDiveDizu.Commands.Selection.CaretPlacement.h"

#include <QKeyEvent>
#include <QMouseEvent>

// The keys the control keeps: all of them, less Tab without WantTabs and less
// Return (the want-all bit) without WantReturns.
void TzaDiveDizuControlBase::UpdateDialogKeys() {
  TcxKeys keys{TcxKey::kArrows, TcxKey::kChars};
  if (FWantTabs) keys.Include(TcxKey::kTab);
  if (FWantReturns) keys.Include(TcxKey::kAll);
  SetKeys(keys);
}

void TzaDiveDizuControlBase::SetWantTabs(bool AValue) {
  FWantTabs = AValue;
  UpdateDialogKeys();
}

void TzaDiveDizuControlBase::SetWantReturns(bool AValue) {
  FWantReturns = AValue;
  UpdateDialogKeys();
}

// An unwanted Tab is the window's navigation even though the control wants all other keys.
bool TzaDiveDizuControlBase::event(QEvent* AEvent) {
  if (AEvent->type() == QEvent::KeyPress && !FWantTabs) {
    auto* key = static_cast<QKeyEvent*>(AEvent);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
      focusNextPrevChild(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
      return true;
    }
  }
  return TdxVCLControl::event(AEvent);
}

void TzaDiveDizuControlBase::keyPressEvent(QKeyEvent* AEvent) {
  TdxVCLControl::keyPressEvent(AEvent);
  KeyDown(AEvent->key(), AEvent->modifiers());
  if (!FInputController) return;
  for (const char16_t ch : AEvent->text().toStdU16String())
    if (ch >= 0x20 || ch == u'\t' || ch == u'\r') FInputController->KeyPress(ch);
  AEvent->accept();
}

void TzaDiveDizuControlBase::KeyDown(int AKey, Qt::KeyboardModifiers AShift) {
  if (AKey == Qt::Key_Tab && !FWantTabs) return;
  if ((AKey == Qt::Key_Return || AKey == Qt::Key_Enter) && !FWantReturns) return;
  if (FInputController) FInputController->KeyDown(AKey, AShift);
}

void TzaDiveDizuControlBase::keyReleaseEvent(QKeyEvent* AEvent) {
  TdxVCLControl::keyReleaseEvent(AEvent);
  if (FInputController) FInputController->KeyUp(AEvent->key(), AEvent->modifiers());
}

// The middle button drags the view: it never reaches the mouse controller.
void TzaDiveDizuControlBase::mousePressEvent(QMouseEvent* AEvent) {
  TdxVCLControl::mousePressEvent(AEvent);
  const QPoint position = AEvent->position().toPoint();
  if (AEvent->button() == Qt::MiddleButton) {
    FPanningFrom = position;
    return;
  }
  if (FInputController)
    FInputController->MouseDown(AEvent->button(), AEvent->modifiers(), position.x(), position.y());
}

void TzaDiveDizuControlBase::mouseMoveEvent(QMouseEvent* AEvent) {
  TdxVCLControl::mouseMoveEvent(AEvent);
  const QPoint position = AEvent->position().toPoint();
  if (FPanningFrom) return PanBy(position);
  if (FInputController) FInputController->MouseMove(AEvent->modifiers(), position.x(), position.y());
}

void TzaDiveDizuControlBase::mouseReleaseEvent(QMouseEvent* AEvent) {
  TdxVCLControl::mouseReleaseEvent(AEvent);
  const QPoint position = AEvent->position().toPoint();
  if (AEvent->button() == Qt::MiddleButton) {
    FPanningFrom.reset();
    return;
  }
  if (FInputController)
    FInputController->MouseUp(AEvent->button(), AEvent->modifiers(), position.x(), position.y());
}

// The content follows the pointer: moving it down scrolls up.
void TzaDiveDizuControlBase::PanBy(const QPoint& APosition) {
  const QPoint delta = APosition - *FPanningFrom;
  FPanningFrom = APosition;
  if (!FInnerControl || !FInnerControl->GetActiveView()) return;
  if (delta.y() != 0) TdxScrollVerticallyByPhysicalOffsetCommand::ScrollLineUpDown(*this, -delta.y());
  if (delta.x() == 0) return;
  TdxScrollHorizontallyByPhysicalOffsetCommand command(this);
  command.SetPhysicalOffset(-delta.x());
  command.Execute();
}

bool TzaDiveDizuControlBase::InternalMouseWheel(Qt::KeyboardModifiers AModifiers, int32_t ADelta,
                                                const TdxPoint& APoint) {
  if (TdxVCLControl::InternalMouseWheel(AModifiers, ADelta, APoint)) return true;
  return FInputController && FInputController->MouseWheel(AModifiers, ADelta, APoint);
}
