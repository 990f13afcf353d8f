#pragma once

#include "platform/Platform.Geometry.h"
#include "platform/Platform.Image.h"

#include <cstdint>
#include <memory>

// What a screen backend does to show that the program is busy. Calls nest: the
// backend shows the busy cursor from the first begin to the matching last end.
class IdxBusyCursorBackend {
public:
  virtual ~IdxBusyCursorBackend() = default;
  virtual void BeginBusy() = 0;
  virtual void EndBusy() = 0;
};

// Registers the screen's backend; null (the default, and the state of programs
// without a screen) makes the busy cursor do nothing.
void SetBusyCursorBackend(std::shared_ptr<IdxBusyCursorBackend> ABackend);

// Shows the hourglass cursor for its lifetime, also when the work in between raises.
class TdxHourglassCursor {
public:
  TdxHourglassCursor();
  ~TdxHourglassCursor();
  TdxHourglassCursor(const TdxHourglassCursor&) = delete;
  TdxHourglassCursor& operator=(const TdxHourglassCursor&) = delete;

private:
  std::shared_ptr<IdxBusyCursorBackend> FBackend;
};

// ---- numbered cursors ----

// A cursor number: 0 is the control's default pointer, negative numbers are the
// system's pointers, positive numbers are cursors the program registered.
using TCursor = int16_t;

namespace TdxSystemCursors {
inline constexpr TCursor Default = 0;
inline constexpr TCursor Arrow = -2;
inline constexpr TCursor Cross = -3;
inline constexpr TCursor IBeam = -4;
inline constexpr TCursor SizeNESW = -6;
inline constexpr TCursor SizeNS = -7;
inline constexpr TCursor SizeNWSE = -8;
inline constexpr TCursor SizeWE = -9;
inline constexpr TCursor HourGlass = -11;
inline constexpr TCursor HandPoint = -21;
inline constexpr TCursor SizeAll = -22;
}  // namespace TdxSystemCursors

// A registered cursor: its picture (opaque pixels are drawn, transparent ones are
// not) and the pixel that points.
struct TdxCursorImage {
  TdxBitmap Image;
  TdxPoint HotSpot;
};

// The program's cursors by number; a backend turns them into the window system's
// own. Registering a number again replaces its cursor. Raise EPlatformArgument for a
// number that is not positive.
void RegisterCursor(TCursor ACursor, TdxCursorImage AImage);
void UnregisterCursor(TCursor ACursor);
// None for a number that is not registered.
std::shared_ptr<const TdxCursorImage> FindRegisteredCursor(TCursor ACursor);
