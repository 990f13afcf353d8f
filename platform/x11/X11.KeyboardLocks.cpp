#include "platform/x11/X11.KeyboardLocks.h"

#include <X11/XKBlib.h>
#include <X11/keysym.h>
#include <dlfcn.h>

#include <array>

// The few entry points of libX11 we use, bound once for the process.
struct TdxXkbKeyboardLocks::TLibrary {
  decltype(&XkbOpenDisplay) OpenDisplay = nullptr;
  decltype(&XCloseDisplay) CloseDisplay = nullptr;
  decltype(&XInternAtom) InternAtom = nullptr;
  decltype(&XkbGetNamedIndicator) GetNamedIndicator = nullptr;
  decltype(&XkbGetIndicatorState) GetIndicatorState = nullptr;
  decltype(&XkbLockModifiers) LockModifiers = nullptr;
  decltype(&XKeysymToKeycode) KeysymToKeycode = nullptr;
  decltype(&XQueryKeymap) QueryKeymap = nullptr;
  decltype(&XSync) Sync = nullptr;

  bool Loaded() const { return Sync != nullptr; }
};

namespace {

template <typename T>
bool Bind(void* AHandle, const char* AName, T& AEntry) {
  AEntry = reinterpret_cast<T>(dlsym(AHandle, AName));
  return AEntry != nullptr;
}

// Never unloaded: the X library keeps process-wide state once initialised.
TdxXkbKeyboardLocks::TLibrary LoadLibrary() {
  TdxXkbKeyboardLocks::TLibrary result;
  void* handle = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
  if (!handle) return result;
  TdxXkbKeyboardLocks::TLibrary bound;
  const bool complete =
      Bind(handle, "XkbOpenDisplay", bound.OpenDisplay) && Bind(handle, "XCloseDisplay", bound.CloseDisplay) &&
      Bind(handle, "XInternAtom", bound.InternAtom) && Bind(handle, "XkbGetNamedIndicator", bound.GetNamedIndicator) &&
      Bind(handle, "XkbGetIndicatorState", bound.GetIndicatorState) &&
      Bind(handle, "XkbLockModifiers", bound.LockModifiers) && Bind(handle, "XKeysymToKeycode", bound.KeysymToKeycode) &&
      Bind(handle, "XQueryKeymap", bound.QueryKeymap) && Bind(handle, "XSync", bound.Sync);
  return complete ? bound : result;
}

const TdxXkbKeyboardLocks::TLibrary& Library() {
  static const TdxXkbKeyboardLocks::TLibrary library = LoadLibrary();
  return library;
}

Display* AsDisplay(void* ADisplay) { return static_cast<Display*>(ADisplay); }

}  // namespace

std::unique_ptr<TdxXkbKeyboardLocks> TdxXkbKeyboardLocks::Open(const char* ADisplayName) {
  const TLibrary& library = Library();
  if (!library.Loaded()) return nullptr;
  int event = 0, error = 0, reason = 0;
  int major = XkbMajorVersion, minor = XkbMinorVersion;
  const char* name = ADisplayName && *ADisplayName ? ADisplayName : nullptr;
  Display* display = library.OpenDisplay(name, &event, &error, &major, &minor, &reason);
  if (!display) return nullptr;
  int index = -1;
  Bool state = False;
  const Atom capsLock = library.InternAtom(display, "Caps Lock", False);
  const KeyCode key = library.KeysymToKeycode(display, XK_Caps_Lock);
  if (!library.GetNamedIndicator(display, capsLock, &index, &state, nullptr, nullptr) || index < 0 ||
      index >= XkbNumIndicators || key == 0) {
    library.CloseDisplay(display);
    return nullptr;
  }
  return std::unique_ptr<TdxXkbKeyboardLocks>(new TdxXkbKeyboardLocks(library, display, 1u << index, key));
}

TdxXkbKeyboardLocks::TdxXkbKeyboardLocks(const TLibrary& ALibrary, void* ADisplay, unsigned AIndicatorMask,
                                         unsigned char AKeyCode)
    : FLibrary(ALibrary), FDisplay(ADisplay), FIndicatorMask(AIndicatorMask), FKeyCode(AKeyCode) {}

TdxXkbKeyboardLocks::~TdxXkbKeyboardLocks() { FLibrary.CloseDisplay(AsDisplay(FDisplay)); }

TdxLockKeyState TdxXkbKeyboardLocks::GetCapsLockState() {
  TdxLockKeyState result;
  unsigned indicators = 0;
  if (FLibrary.GetIndicatorState(AsDisplay(FDisplay), XkbUseCoreKbd, &indicators) == Success)
    result.Toggled = (indicators & FIndicatorMask) != 0;
  std::array<char, 32> keys{};
  FLibrary.QueryKeymap(AsDisplay(FDisplay), keys.data());
  result.Down = (static_cast<unsigned char>(keys[FKeyCode / 8]) >> (FKeyCode % 8) & 1) != 0;
  return result;
}

void TdxXkbKeyboardLocks::ToggleCapsLock() {
  const bool on = GetCapsLockState().Toggled;
  FLibrary.LockModifiers(AsDisplay(FDisplay), XkbUseCoreKbd, LockMask, on ? 0 : LockMask);
  FLibrary.Sync(AsDisplay(FDisplay), False);
}

bool QtPlatformHasXkbLocks(std::string_view AQtPlatformName) { return AQtPlatformName == "xcb"; }
