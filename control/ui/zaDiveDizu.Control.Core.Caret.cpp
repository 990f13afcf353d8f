#include "control/ui/zaDiveDizu.Control.Core.h"

#include "control/ui/zaDiveDizu.Control.Painter.h"
#include "platform/Platform.Timer.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QStyleHints>

#include <algorithm>

namespace {

// A steady caret looks again this often whether it was hidden by a redraw.
constexpr uint32_t SteadyCaretCheckInterval = 1000;

// The desktop's time between two toggles of a blinking caret; none when it does not blink.
std::optional<uint32_t> CaretBlinkTime() {
  const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
  if (flashTime <= 0) return std::nullopt;
  return static_cast<uint32_t>(std::max(flashTime / 2, 1));
}

}  // namespace

// ---- showing and hiding ----

bool TzaDiveDizuControlBase::ShouldShowCaret() {
  return GetEnabled() && GetIsFocused() && (FShowCaretInReadOnly || !GetReadOnly());
}

void TzaDiveDizuControlBase::ShowCaret() {
  if (ShouldShowCaret()) ShowCaretCore();
}

void TzaDiveDizuControlBase::HideCaret() {
  if (GetIsFocused()) HideCaretCore();
}

// The caret never toggles in the middle of a batch update. The system caret is made anew
// each time, so it is placed each time too, or a caret already shown would leave assistive
// tools without one.
void TzaDiveDizuControlBase::ShowCaretCore() {
  if (GetIsUpdateLocked() || !FCaret) return;
  StopCaretTimer();
  EnsureSystemCaretCreated();
  ShowSystemCaret();
  if (FCaret->Hidden()) {
    FPainter->DrawCaret();
    FCaret->SetHidden(false);
  }
  StartCaretTimer();
}

// A steady caret that should show comes back at the next tick.
void TzaDiveDizuControlBase::HideCaretCore() {
  if (GetIsUpdateLocked() || !FCaret) return;
  EnsureSystemCaretCreated();
  if (!FCaret->Hidden()) {
    HideSystemCaret();
    FPainter->DrawCaret();
    FCaret->SetHidden(true);
  }
  if (ShouldShowCaret() && !FCaret->Blinking()) FCaretTimer->SetInterval(1);
}

void TzaDiveDizuControlBase::StartCaretBlinking() {
  StopCaretTimer();
  StartCaretTimer();
  ShowCaretCore();
}

void TzaDiveDizuControlBase::StopCaretBlinking() {
  StopCaretTimer();
  HideCaretCore();
}

// ---- the blink timer ----

void TzaDiveDizuControlBase::StartCaretTimer() {
  FCaretTimer->Stop();
  const std::optional<uint32_t> blinkTime = CaretBlinkTime();
  if (FCaret) FCaret->SetBlinking(blinkTime.has_value());
  FCaretTimer->SetInterval(blinkTime.value_or(1));
  FCaretTimer->Start();
}

void TzaDiveDizuControlBase::StopCaretTimer() { FCaretTimer->Stop(); }

void TzaDiveDizuControlBase::CaretTimerHandler() {
  if (GetIsUpdateLocked() || !FCaret) return;
  if (FCaret->Blinking()) {
    FCaret->SetHidden(!FCaret->Hidden());
    FPainter->DrawCaret();
    return;
  }
  FCaretTimer->SetInterval(SteadyCaretCheckInterval);
  if (!FCaret->Hidden()) return;
  FCaret->SetHidden(false);
  FPainter->DrawCaret();
}

// ---- the system caret ----

void TzaDiveDizuControlBase::EnsureSystemCaretCreated() {
  if (!FWindowExists || !GetIsFocused()) return;
  DestroyCaret();
  // The menu's own input would otherwise be placed at the document's caret.
  if (!GetIsPopupMenuShown()) FIsCaretDestroyed = false;
}

void TzaDiveDizuControlBase::DestroyCaret() {
  if (FIsCaretDestroyed) return;
  FIsCaretDestroyed = true;
  FSystemCaretBounds.reset();
}

void TzaDiveDizuControlBase::PlaceSystemCaret(bool AShow) {
  if (!FWindowExists || GetIsPopupMenuShown()) return;
  TzaDiveDizuView* view = ActiveView();
  const TdxRect bounds = view ? PhysicalToClientPixels(view->GetCursorBounds()) : TdxRect{};
  const TdxRect control = GetBounds();
  const bool inside = bounds.Left >= control.Left && bounds.Left < control.Right && bounds.Top >= control.Top &&
                      bounds.Top < control.Bottom;
  if (inside && AShow && !FIsCaretDestroyed)
    FSystemCaretBounds = bounds;
  else
    FSystemCaretBounds.reset();
  if (!inside) DestroyCaret();
  if (hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle);
}

QVariant TzaDiveDizuControlBase::inputMethodQuery(Qt::InputMethodQuery AQuery) const {
  if (AQuery == Qt::ImEnabled) return testAttribute(Qt::WA_InputMethodEnabled);
  if (AQuery != Qt::ImCursorRectangle) return TdxVCLControl::inputMethodQuery(AQuery);
  if (!FSystemCaretBounds) return QRect();
  return QRect(FSystemCaretBounds->Left, FSystemCaretBounds->Top, FSystemCaretBounds->Width(),
               FSystemCaretBounds->Height());
}

// ---- the drag caret ----

void TzaDiveDizuControlBase::CreateDragCaret() {
  if (TzaDiveDizuView* view = ActiveView()) FDragCaret = std::make_unique<TdxDragCaret>(*view);
}

void TzaDiveDizuControlBase::DestroyDragCaret() {
  if (!FDragCaret) return;
  if (!FDragCaret->Hidden()) {
    FDragCaret->SetHidden(true);
    DrawDragCaret();
  }
  FDragCaret.reset();
}

void TzaDiveDizuControlBase::DrawDragCaret() { FPainter->DrawDragCaret(); }

// ---- focus, enabling, read-only ----

// The typed text is the document's as soon as the focus goes: a quick Save or Close
// elsewhere would otherwise miss the last characters.
void TzaDiveDizuControlBase::FocusEnter() {
  TdxVCLControl::FocusEnter();
  if (ShouldShowCaret()) StartCaretBlinking();
  UpdatePendingInput();
  if (FInnerControl) FInnerControl->RaiseUpdateUI();
}

void TzaDiveDizuControlBase::FocusLeave() {
  TdxVCLControl::FocusLeave();
  if (GetIsDestroying()) return;
  if (!ShouldShowCaret()) {
    StopCaretBlinking();
    DestroyCaret();
  }
  FlushPendingTextInput();
  UpdatePendingInput();
  if (FInnerControl) FInnerControl->RaiseUpdateUI();
}

void TzaDiveDizuControlBase::EnabledChanged() {
  TdxVCLControl::EnabledChanged();
  if (!FInnerControl) return;
  FInnerControl->ResetSpellChecker();
  if (GetEnabled() && GetIsFocused()) {
    if (ShouldShowCaret()) StartCaretBlinking();
  } else if (!ShouldShowCaret()) {
    StopCaretBlinking();
  }
  UpdatePendingInput();
  for (TdxOfficeScrollbar* bar : {FHorizontalScrollBar.get(), FVerticalScrollBar.get()})
    if (bar) bar->setEnabled(GetEnabled());
  FInnerControl->RaiseUpdateUI();
}

void TzaDiveDizuControlBase::SetShowCaretInReadOnly(bool AValue) {
  FShowCaretInReadOnly = AValue;
  DoReadOnlyChangedPlatformSpecific();
}

void TzaDiveDizuControlBase::DoReadOnlyChanged() {
  if (OnReadOnlyChanged) OnReadOnlyChanged(static_cast<TzaDiveDizuControlBase*>(this));
  DoReadOnlyChangedPlatformSpecific();
}

void TzaDiveDizuControlBase::DoReadOnlyChangedPlatformSpecific() {
  if (ShouldShowCaret())
    StartCaretBlinking();
  else
    StopCaretBlinking();
}
