/*
 * Turns the engine's cursor numbers into Qt cursors and supplies its keyboard state. Positive
 * numbers are looked up among the registered pictures, the others in a fixed table of shapes, and
 * the arrow stands in for whatever is not found. Modifiers come from Qt, while lock keys go
 * through an XKB object that exists only on platforms that have it.
 */
#include "platform/qt/Qt.Cursor.h"

#include "platform/Platform.KeyboardState.h"
#include "platform/x11/X11.KeyboardLocks.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<TCursor, Qt::CursorShape>, 11> SystemShapes{{
    {TdxSystemCursors::Default, Qt::ArrowCursor},
    {TdxSystemCursors::Arrow, Qt::ArrowCursor},
    {TdxSystemCursors::Cross, Qt::CrossCursor},
    {TdxSystemCursors::IBeam, Qt::IBeamCursor},
    {TdxSystemCursors::SizeNESW, Qt::SizeBDiagCursor},
    {TdxSystemCursors::SizeNS, Qt::SizeVerCursor},
    {TdxSystemCursors::SizeNWSE, Qt::SizeFDiagCursor},
    {TdxSystemCursors::SizeWE, Qt::SizeHorCursor},
    {TdxSystemCursors::HourGlass, Qt::WaitCursor},
    {TdxSystemCursors::HandPoint, Qt::PointingHandCursor},
    {TdxSystemCursors::SizeAll, Qt::SizeAllCursor},
}};

class TdxQtKeyboardState : public IdxKeyboardStateBackend {
public:
  // The platform is asked once, here, so the application object must exist already. Without the
  // XKB object FLocks stays null: lock states are then default values and ToggleCapsLock does
  // nothing.
  TdxQtKeyboardState()
      : FLocks(QtPlatformHasXkbLocks(QGuiApplication::platformName().toStdString()) ? TdxXkbKeyboardLocks::Open()
                                                                                    : nullptr) {}
  TShiftState GetModifiers() override {
    // Asks for the keys held now; keyboardModifiers() would give the state as of the last event Qt
    // handled.
    const Qt::KeyboardModifiers modifiers = QGuiApplication::queryKeyboardModifiers();
    TShiftState result;
    if (modifiers & Qt::ShiftModifier) result.Include(TShiftStateItem::Shift);
    if (modifiers & Qt::ControlModifier) result.Include(TShiftStateItem::Ctrl);
    if (modifiers & Qt::AltModifier) result.Include(TShiftStateItem::Alt);
    return result;
  }
  TdxLockKeyState GetCapsLockState() override { return FLocks ? FLocks->GetCapsLockState() : TdxLockKeyState{}; }
  TdxLockKeyState GetNumLockState() override { return FLocks ? FLocks->GetNumLockState() : TdxLockKeyState{}; }
  TdxLockKeyState GetScrollLockState() override { return FLocks ? FLocks->GetScrollLockState() : TdxLockKeyState{}; }
  void ToggleCapsLock() override {
    if (FLocks) FLocks->ToggleCapsLock();
  }

private:
  std::unique_ptr<TdxXkbKeyboardLocks> FLocks;
};

}  // namespace

QCursor CreateQtCursor(TCursor ACursor) {
  if (ACursor > 0) {
    const auto registered = FindRegisteredCursor(ACursor);
    if (!registered) return QCursor(Qt::ArrowCursor);
    const TdxBitmap& bitmap = registered->Image;
    // This QImage only wraps the bitmap's memory. Rows are packed at 4 bytes a pixel, so a picture
    // 32 pixels wide has a stride of 128.
    const QImage image(reinterpret_cast<const uchar*>(bitmap.Pixels.data()), bitmap.Width, bitmap.Height,
                       bitmap.Width * 4, QImage::Format_ARGB32);
    // The copy owns its pixels, so nothing in the cursor refers to the registered bitmap
    // afterwards.
    return QCursor(QPixmap::fromImage(image.copy()), registered->HotSpot.X, registered->HotSpot.Y);
  }
  for (const auto& [number, shape] : SystemShapes)
    if (number == ACursor) return QCursor(shape);
  return QCursor(Qt::ArrowCursor);
}

void InstallQtKeyboardState() { SetKeyboardStateBackend(std::make_shared<TdxQtKeyboardState>()); }
