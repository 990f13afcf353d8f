/*
 * Reads the state of the lock keys from an X server and can switch Caps Lock, through libX11 entry
 * points looked up at run time. Open binds the library, connects to the display and finds each
 * lock's indicator bit and key; it gives an object only when Caps Lock has both. That object owns
 * the connection until its destructor closes it. Each query then asks the server anew, so no key
 * state is cached here.
 */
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

  // Sync is bound last and LoadLibrary hands out only a complete set, so this one pointer answers
  // for all of them. A new entry point must join that chain.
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
  // Stays all null and is what a failed load returns, so a partly bound set never gets out.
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
  // Initialised on the first call only; a failed load is remembered too and not tried again.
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
  const TLock capsLock = FindLock(library, display, "Caps Lock", XK_Caps_Lock);
  // Caps Lock needs both its indicator and its key. Num Lock and Scroll Lock may lack either, and
  // are then stored with a 0.
  if (capsLock.IndicatorMask == 0 || capsLock.KeyCode == 0) {
    library.CloseDisplay(display);
    return nullptr;
  }
  return std::unique_ptr<TdxXkbKeyboardLocks>(
      new TdxXkbKeyboardLocks(library, display, capsLock, FindLock(library, display, "Num Lock", XK_Num_Lock),
                              FindLock(library, display, "Scroll Lock", XK_Scroll_Lock)));
}

TdxXkbKeyboardLocks::TLock TdxXkbKeyboardLocks::FindLock(const TLibrary& ALibrary, void* ADisplay,
                                                         const char* AIndicator, unsigned long AKeySym) {
  Display* display = AsDisplay(ADisplay);
  int index = -1;
  Bool state = False;
  TLock result;
  result.KeyCode = ALibrary.KeysymToKeycode(display, AKeySym);
  // The server names indicators by atom and answers with an index. Index 1, for example, gives the
  // mask 1u << 1 = 2; an index outside the mask's bits leaves it 0.
  if (ALibrary.GetNamedIndicator(display, ALibrary.InternAtom(display, AIndicator, False), &index, &state, nullptr,
                                 nullptr) &&
      index >= 0 && index < XkbNumIndicators)
    result.IndicatorMask = 1u << index;
  return result;
}

TdxXkbKeyboardLocks::TdxXkbKeyboardLocks(const TLibrary& ALibrary, void* ADisplay, TLock ACapsLock, TLock ANumLock,
                                         TLock AScrollLock)
    : FLibrary(ALibrary), FDisplay(ADisplay), FCapsLock(ACapsLock), FNumLock(ANumLock), FScrollLock(AScrollLock) {}

// The library reference stays valid here because Library() keeps its set for the whole process.
TdxXkbKeyboardLocks::~TdxXkbKeyboardLocks() { FLibrary.CloseDisplay(AsDisplay(FDisplay)); }

TdxLockKeyState TdxXkbKeyboardLocks::GetState(const TLock& ALock) {
  TdxLockKeyState result;
  unsigned indicators = 0;
  if (FLibrary.GetIndicatorState(AsDisplay(FDisplay), XkbUseCoreKbd, &indicators) == Success)
    result.Toggled = (indicators & ALock.IndicatorMask) != 0;
  if (ALock.KeyCode == 0) return result;
  std::array<char, 32> keys{};
  FLibrary.QueryKeymap(AsDisplay(FDisplay), keys.data());
  // The key map holds one bit per key code, 32 * 8 = 256 in all. Key code 66 is byte 66 / 8 = 8,
  // bit 66 % 8 = 2. The cast keeps a byte with its top bit set from being shifted as a negative
  // number.
  result.Down = (static_cast<unsigned char>(keys[ALock.KeyCode / 8]) >> (ALock.KeyCode % 8) & 1) != 0;
  return result;
}

void TdxXkbKeyboardLocks::ToggleCapsLock() {
  const bool on = GetCapsLockState().Toggled;
  // LockMask as the affected mask leaves every other modifier alone; the last argument is the new
  // value of that one bit.
  FLibrary.LockModifiers(AsDisplay(FDisplay), XkbUseCoreKbd, LockMask, on ? 0 : LockMask);
  // Xlib buffers requests, so without this the change could wait for a later call. False keeps
  // queued events.
  FLibrary.Sync(AsDisplay(FDisplay), False);
}

bool QtPlatformHasXkbLocks(std::string_view AQtPlatformName) { return AQtPlatformName == "xcb"; }
