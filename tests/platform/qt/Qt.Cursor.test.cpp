/*
 * Checks how cursor numbers turn into Qt cursors and how the Qt keyboard backend answers on the
 * offscreen platform. Cursor tests need the application object first, because Qt cursors and
 * pixmaps depend on it. Keyboard tests install the process-wide backend, query it through the
 * platform functions and take it out again, so that it does not carry over into later tests.
 */
#include "platform/qt/Qt.Cursor.h"

#include "QtTestApplication.h"
#include "platform/Platform.KeyboardState.h"
#include "platform/x11/X11.KeyboardLocks.h"

#include <gtest/gtest.h>
#include <QPixmap>

#include <utility>

namespace {

TEST(QtCursor, SystemNumbersBecomeTheirShapes) {
  velmo::test::QtTestApplication();
  // The last two numbers, -1000 and 1000, stand for no known cursor and fall back to the arrow.
  const std::pair<TCursor, Qt::CursorShape> cases[] = {
      {TdxSystemCursors::Default, Qt::ArrowCursor},    {TdxSystemCursors::Cross, Qt::CrossCursor},
      {TdxSystemCursors::IBeam, Qt::IBeamCursor},      {TdxSystemCursors::SizeNESW, Qt::SizeBDiagCursor},
      {TdxSystemCursors::SizeNS, Qt::SizeVerCursor},   {TdxSystemCursors::SizeNWSE, Qt::SizeFDiagCursor},
      {TdxSystemCursors::SizeWE, Qt::SizeHorCursor},   {TdxSystemCursors::HourGlass, Qt::WaitCursor},
      {TdxSystemCursors::HandPoint, Qt::PointingHandCursor}, {TdxSystemCursors::SizeAll, Qt::SizeAllCursor},
      {-1000, Qt::ArrowCursor},                        {1000, Qt::ArrowCursor},
  };
  for (const auto& [number, shape] : cases) EXPECT_EQ(CreateQtCursor(number).shape(), shape) << number;
}

TEST(QtCursor, ARegisteredNumberBecomesItsPictureWithItsHotSpot) {
  velmo::test::QtTestApplication();
  TdxBitmap image = TdxBitmap::Create(32, 32, 0);
  // One opaque pixel at the hot spot of an otherwise transparent picture shows whether position
  // and alpha both survive.
  image.Pixel(5, 6) = 0xFF000000;
  RegisterCursor(902, TdxCursorImage{image, {5, 6}});
  const QCursor cursor = CreateQtCursor(902);
  // Unregistering before the checks proves that the cursor keeps its own picture and does not go
  // back to the registry.
  UnregisterCursor(902);
  EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
  EXPECT_EQ(cursor.hotSpot(), QPoint(5, 6));
  const QImage pixels = cursor.pixmap().toImage();
  EXPECT_EQ(pixels.size(), QSize(32, 32));
  EXPECT_EQ(pixels.pixel(5, 6), 0xFF000000u);
  EXPECT_EQ(qAlpha(pixels.pixel(0, 0)), 0);
}

TEST(QtCursor, NoModifierIsDownWithoutAKeyboard) {
  velmo::test::QtTestApplication();
  InstallQtKeyboardState();
  EXPECT_FALSE(IsModifierKeyDown(TShiftStateItem::Shift));
  SetKeyboardStateBackend(nullptr);
}

// Takes plain platform names, so it needs neither an application nor a display; an empty name
// counts as not xcb.
TEST(QtCursor, OnlyTheXcbPlatformAsksXkbForTheLocks) {
  const std::pair<const char*, bool> cases[] = {
      {"xcb", true}, {"offscreen", false}, {"wayland", false}, {"wayland-egl", false}, {"minimal", false}, {"", false},
  };
  for (const auto& [platform, xkb] : cases) EXPECT_EQ(QtPlatformHasXkbLocks(platform), xkb) << platform;
}

TEST(QtCursor, OffscreenReportsCapsLockOffAndSwitchesNothing) {
  velmo::test::QtTestApplication();
  InstallQtKeyboardState();
  // Offscreen there is no lock to switch, so the state read afterwards must still equal a
  // default-constructed one.
  ToggleCapsLock();
  EXPECT_EQ(GetCapsLockState(), TdxLockKeyState{});
  SetKeyboardStateBackend(nullptr);
}

}  // namespace
