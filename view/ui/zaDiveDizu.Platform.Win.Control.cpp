#include "view/ui/zaDiveDizu.Platform.Win.Control.h"

#include "foundation/zaDiveDizu.Utils.Graphics.h"
#include "platform/Platform.Screen.h"
#include "platform/qt/Qt.Canvas.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {

constexpr std::array<std::pair<TcxKey, uint32_t>, 4> KeyDialogCodes{{
    {TcxKey::kAll, DLGC_WANTALLKEYS},
    {TcxKey::kArrows, DLGC_WANTARROWS},
    {TcxKey::kChars, DLGC_WANTCHARS},
    {TcxKey::kTab, DLGC_WANTTAB},
}};

// The dialog code a key needs to stay with the control; keys not listed are never
// taken by the window's navigation.
constexpr std::array<std::pair<int, uint32_t>, 11> KeyWishes{{
    {Qt::Key_Escape, DLGC_WANTALLKEYS},
    {Qt::Key_Return, DLGC_WANTALLKEYS},
    {Qt::Key_Enter, DLGC_WANTALLKEYS},
    {Qt::Key_Cancel, DLGC_WANTALLKEYS},
    {Qt::Key_Execute, DLGC_WANTALLKEYS},
    {Qt::Key_Tab, DLGC_WANTTAB},
    {Qt::Key_Backtab, DLGC_WANTTAB},
    {Qt::Key_Left, DLGC_WANTARROWS},
    {Qt::Key_Right, DLGC_WANTARROWS},
    {Qt::Key_Up, DLGC_WANTARROWS},
    {Qt::Key_Down, DLGC_WANTARROWS},
}};

uint32_t KeyWish(int AKey) {
  const auto found =
      std::find_if(KeyWishes.begin(), KeyWishes.end(), [AKey](const auto& AWish) { return AWish.first == AKey; });
  return found == KeyWishes.end() ? 0 : found->second;
}

QRect ToQRect(const TdxRect& ARect) { return QRect(ARect.Left, ARect.Top, ARect.Width(), ARect.Height()); }

TdxRectF ToRectF(const TdxRect& ARect) {
  return {static_cast<float>(ARect.Left), static_cast<float>(ARect.Top), static_cast<float>(ARect.Right),
          static_cast<float>(ARect.Bottom)};
}

TdxRect Deflated(const TdxRect& ARect, int32_t ASize) {
  return {ARect.Left + ASize, ARect.Top + ASize, ARect.Right - ASize, ARect.Bottom - ASize};
}

bool IsEmpty(const TdxRect& ARect) { return ARect.Right <= ARect.Left || ARect.Bottom <= ARect.Top; }

// The screen's resolution as the layout's unit converter takes it: whole pixels per
// inch; a screen that reports less than one counts as the default one.
float ScreenDpi() {
  const auto dpi = static_cast<int32_t>(GetScreenLogicalDpiY());
  return dpi >= 1 ? static_cast<float>(dpi) : DefaultScreenDpi;
}

}  // namespace

void TdxLookAndFeelPainter::DrawBorder(TdxGraphics& AGraphics, const TdxRect& ABounds) const {
  const TdxGPSolidBrush brush(BorderColor);
  const TdxRect inner = Deflated(ABounds, BorderSize());
  for (const TdxRect& side : {TdxRect{ABounds.Left, ABounds.Top, ABounds.Right, inner.Top},
                              TdxRect{ABounds.Left, inner.Bottom, ABounds.Right, ABounds.Bottom},
                              TdxRect{ABounds.Left, inner.Top, inner.Left, inner.Bottom},
                              TdxRect{inner.Right, inner.Top, ABounds.Right, inner.Bottom}})
    AGraphics.FillRectangle(&brush, ToRectF(side));
}

TdxVCLControl::TdxVCLControl(QWidget* AParent)
    : QWidget(AParent), FFaces(std::make_shared<TdxQtFaceCache>()), FInternalScaleFactor(96.0f / ScreenDpi()) {
  // Qt paints widgets double buffered; nothing is erased first, the paint covers everything.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // A click focuses through mousePressEvent, where the control decides; Tab reaches it while it may focus.
  setFocusPolicy(MayFocus() ? Qt::TabFocus : Qt::NoFocus);
}

TdxVCLControl::~TdxVCLControl() { DestroyControl(); }

void TdxVCLControl::DestroyControl() {
  if (FIsDestroying) return;
  FIsDestroying = true;
  if (FWindowInitialized) FinalizeControl();
  // Not told: from the base's destructor the object may be gone with the descendant.
  FMouseCaptureObject = nullptr;
  if (mouseGrabber() == this) releaseMouse();
  FFontListenerList.clear();
}

void TdxVCLControl::SetBorderStyle(TcxControlBorderStyle AValue) {
  if (FBorderStyle == AValue) return;
  FBorderStyle = AValue;
  BoundsChanged();
  InvalidateControl();
}

void TdxVCLControl::SetFocus() {
  FActivateType = TcxControlActivateType::atOther;
  setFocus(Qt::OtherFocusReason);
}

void TdxVCLControl::SetPopupMenu(QObject* AComponent) { FPopupMenu = qobject_cast<QMenu*>(AComponent); }

void TdxVCLControl::SetMouseCaptureObject(IdxMouseCaptureObject* AValue) {
  if (FMouseCaptureObject == AValue) return;
  IdxMouseCaptureObject* previous = std::exchange(FMouseCaptureObject, AValue);
  if (previous) previous->DoCancelMode();
  // Qt grabs the mouse for a pressed button by itself; a visible window is needed to grab it otherwise.
  if (FMouseCaptureObject && isVisible())
    grabMouse();
  else if (!FMouseCaptureObject && mouseGrabber() == this)
    releaseMouse();
}

void TdxVCLControl::CancelMouseOperations() {
  FMouseButtonPressed = false;
  SetMouseCaptureObject(nullptr);
}

void TdxVCLControl::AddFontListener(IdxFontListener* AListener) {
  if (std::find(FFontListenerList.begin(), FFontListenerList.end(), AListener) == FFontListenerList.end())
    FFontListenerList.push_back(AListener);
}

void TdxVCLControl::RemoveFontListener(IdxFontListener* AListener) { std::erase(FFontListenerList, AListener); }

TdxRect TdxVCLControl::GetBounds() const {
  if (!IsEmpty(FBounds)) return FBounds;
  return {0, 0, width(), height()};
}

TdxRect TdxVCLControl::GetClientBounds() const { return Deflated(GetBounds(), GetBorderSize()); }

int32_t TdxVCLControl::GetBorderSize() const {
  return FBorderStyle == TcxControlBorderStyle::cxcbsDefault ? FLookAndFeelPainter.BorderSize() : 0;
}

TdxPoint TdxVCLControl::GetMouseCursorClientPos() const {
  const QPoint position = mapFromGlobal(QCursor::pos());
  return {position.x(), position.y()};
}

uint32_t TdxVCLControl::GetDialogCode(Qt::KeyboardModifiers AModifiers) const {
  uint32_t result = 0;
  for (const auto& [key, code] : KeyDialogCodes)
    if (FKeys.Contains(key)) result |= code;
  if (AModifiers & Qt::ControlModifier) result &= ~static_cast<uint32_t>(DLGC_WANTTAB);
  return result;
}

void TdxVCLControl::InvalidateRect(const TdxRect& ARect, bool /*AEraseBackground*/) {
  // Every paint covers its area, so there is never a background to erase first.
  if (!FIsDestroying) update(ToQRect(ARect));
}

void TdxVCLControl::InvalidateRgn(const QRegion& ARegion, bool /*AEraseBackground*/) {
  if (!FIsDestroying && !ARegion.isEmpty()) update(ARegion);
}

void TdxVCLControl::InvalidateWithChildren() {
  update();
  for (QWidget* child : findChildren<QWidget*>()) child->update();
}

void TdxVCLControl::UpdateWithChildren() { repaint(); }

void TdxVCLControl::InvalidateControl() {
  if (FIsDestroying) return;
  update();
  if (!NeedRedrawOnResize()) return;
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!child->testAttribute(Qt::WA_OpaquePaintEvent)) child->update();
}

bool TdxVCLControl::IsMouseInPressedArea(int32_t AX, int32_t AY) const {
  const QPoint offset = QPoint(AX, AY) - FMouseDownPos;
  const int distance = QApplication::startDragDistance();
  return std::abs(offset.x()) < distance && std::abs(offset.y()) < distance;
}

void TdxVCLControl::ScaleFactorChanged(int32_t ANumerator, int32_t ADenominator) {
  if (ANumerator <= 0 || ADenominator <= 0) return;
  FInternalScaleFactor = (ANumerator * 96.0f) / (ADenominator * ScreenDpi());
  InvalidateControl();
}

bool TdxVCLControl::CanFocusOnClick() const { return FFocusOnClick && MayFocus() && isEnabled() && isVisible(); }

bool TdxVCLControl::CanFocusOnClick(int32_t /*AX*/, int32_t /*AY*/) const { return CanFocusOnClick(); }

bool TdxVCLControl::CanFocusEx() const {
  const QWidget* form = window();
  const bool formCanFocus = form == this || (form->isEnabled() && form->isVisible());
  return MayFocus() && isEnabled() && isVisible() && formCanFocus;
}

bool TdxVCLControl::IsScrollBarsArea(const TdxPoint& /*APoint*/) const { return false; }

bool TdxVCLControl::IsSizeGripArea(const TdxPoint& /*APoint*/) const { return false; }

void TdxVCLControl::Zoom(int32_t /*ADelta*/, bool& AHandled) { AHandled = true; }

void TdxVCLControl::DoPaint() {
  if (FBorderStyle != TcxControlBorderStyle::cxcbsDefault) return;
  DrawBorder();
  SetPaintRegion();
}

void TdxVCLControl::DrawBorder() { FLookAndFeelPainter.DrawBorder(*FGraphics, GetBounds()); }

void TdxVCLControl::SetPaintRegion() { FGraphics->SetClip(ToRectF(GetClientBounds()), true); }

bool TdxVCLControl::DoShowPopupMenu(QMenu* AMenu, int32_t AX, int32_t AY) {
  AMenu->exec(QPoint(AX, AY));
  return true;
}

bool TdxVCLControl::InternalMouseWheel(Qt::KeyboardModifiers /*AModifiers*/, int32_t /*ADelta*/,
                                       const TdxPoint& /*APoint*/) {
  return false;
}

void TdxVCLControl::FontChanged() {
  // A copy: a listener may remove itself while it is told.
  const std::vector<IdxFontListener*> listeners = FFontListenerList;
  for (IdxFontListener* listener : listeners) listener->Changed(this);
  InvalidateControl();
}

bool TdxVCLControl::event(QEvent* AEvent) {
  if (AEvent->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(AEvent);
    if (KeyWish(key->key()) != 0 && HandleNavigationKey(key)) return true;
  }
  return QWidget::event(AEvent);
}

bool TdxVCLControl::HandleNavigationKey(QKeyEvent* AEvent) {
  const uint32_t wish = KeyWish(AEvent->key());
  if (GetDialogCode(AEvent->modifiers()) & (wish | DLGC_WANTALLKEYS)) {
    // Kept from the window's navigation: Qt would move the focus on Tab.
    keyPressEvent(AEvent);
    return true;
  }
  if (wish == DLGC_WANTTAB) {
    // Ctrl+Tab and unwanted tabs move the focus, as the window's navigation does.
    focusNextPrevChild(AEvent->key() == Qt::Key_Tab && !(AEvent->modifiers() & Qt::ShiftModifier));
    return true;
  }
  // A dialog key goes to the window first; the control has it when the window does not take it.
  QWidget* form = window();
  if (form == this) return false;
  const std::unique_ptr<QKeyEvent> dialogKey(AEvent->clone());
  dialogKey->setAccepted(true);  // as delivered: a handler that does not take it ignores it
  QCoreApplication::sendEvent(form, dialogKey.get());
  return dialogKey->isAccepted();
}

void TdxVCLControl::paintEvent(QPaintEvent* AEvent) {
  QPainter painter(this);
  TdxGraphics graphics(std::make_shared<TdxQtCanvasDevice>(painter, FFaces));
  // Nothing outside the area asked for reaches the window: painters that read the clip skip it.
  const QRect area = AEvent->rect();
  graphics.SetClipRect({static_cast<float>(area.left()), static_cast<float>(area.top()),
                        static_cast<float>(area.left() + area.width()), static_cast<float>(area.top() + area.height())});
  FGraphics = &graphics;
  struct TRelease {
    TdxGraphics*& Graphics;
    ~TRelease() { Graphics = nullptr; }
  } release{FGraphics};
  DoPaint();
}

void TdxVCLControl::mousePressEvent(QMouseEvent* AEvent) {
  FMouseDownPos = AEvent->position().toPoint();
  TakeFocusOnClick(AEvent);
  QWidget::mousePressEvent(AEvent);
  FMouseButtonPressed = true;
}

void TdxVCLControl::TakeFocusOnClick(QMouseEvent* AEvent) {
  if (AEvent->type() == QEvent::MouseButtonDblClick) return;
  if (!CanFocusOnClick(FMouseDownPos.x(), FMouseDownPos.y())) return;
  const QPoint before = mapToGlobal(QPoint());
  FActivateType = TcxControlActivateType::atByMouse;
  setFocus(Qt::MouseFocusReason);
  // Taking the focus may scroll the control into view: the press belongs where it landed.
  if (UpdateMousePositionIfControlMoved()) FMouseDownPos -= mapToGlobal(QPoint()) - before;
}

void TdxVCLControl::mouseReleaseEvent(QMouseEvent* AEvent) {
  QWidget::mouseReleaseEvent(AEvent);
  if (AEvent->buttons() == Qt::NoButton) FMouseButtonPressed = false;
}

void TdxVCLControl::wheelEvent(QWheelEvent* AEvent) {
  const QPoint position = AEvent->position().toPoint();
  if (InternalMouseWheel(AEvent->modifiers(), AEvent->angleDelta().y(), {position.x(), position.y()}))
    AEvent->accept();
  else
    QWidget::wheelEvent(AEvent);
}

void TdxVCLControl::contextMenuEvent(QContextMenuEvent* AEvent) {
  // Over the scroll bars, or while they hold the mouse, the click is theirs: no menu, and no parent's either.
  AEvent->accept();
  if (IsScrollBarsCapture() || IsScrollBarsArea({AEvent->pos().x(), AEvent->pos().y()})) return;
  if (!FPopupMenu) return AEvent->ignore();
  FIsPopupMenuShown = true;
  struct TRelease {
    bool& Shown;
    ~TRelease() { Shown = false; }
  } release{FIsPopupMenuShown};
  DoShowPopupMenu(FPopupMenu, AEvent->globalPos().x(), AEvent->globalPos().y());
}

void TdxVCLControl::changeEvent(QEvent* AEvent) {
  QWidget::changeEvent(AEvent);
  switch (AEvent->type()) {
    case QEvent::EnabledChange:
      return EnabledChanged();
    case QEvent::FontChange:
      return FontChanged();
    case QEvent::WindowTitleChange:
      return TextChanged();
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
      // The desktop's look and feel: the style and its colours.
      if (!FIsDestroying) LookAndFeelChanged();
      return;
    default:
      return;
  }
}

void TdxVCLControl::focusInEvent(QFocusEvent* AEvent) {
  QWidget::focusInEvent(AEvent);
  FocusEnter();
  FocusChanged();
}

void TdxVCLControl::focusOutEvent(QFocusEvent* AEvent) {
  QWidget::focusOutEvent(AEvent);
  FocusLeave();
  FocusChanged();
}

void TdxVCLControl::resizeEvent(QResizeEvent* AEvent) {
  QWidget::resizeEvent(AEvent);
  BoundsChanged();
}

void TdxVCLControl::moveEvent(QMoveEvent* AEvent) {
  QWidget::moveEvent(AEvent);
  BoundsChanged();
}

void TdxVCLControl::showEvent(QShowEvent* AEvent) {
  QWidget::showEvent(AEvent);
  if (!FWindowInitialized && !FIsDestroying) {
    FWindowInitialized = true;
    InitializeControl();
  }
  VisibleChanged();
}

void TdxVCLControl::hideEvent(QHideEvent* AEvent) {
  QWidget::hideEvent(AEvent);
  VisibleChanged();
}
