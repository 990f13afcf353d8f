#pragma once

// Key events as the editing control hands them on, shortcut values, and the stack of
// keyboard handler services that sees every key, the most recently added first.

#include "platform/Platform.Keyboard.h"

#include <cstdint>
#include <vector>

// The virtual-key codes the shortcut table uses.
namespace TdxVirtualKeys {
constexpr uint16_t Back = 0x08, Tab = 0x09, Clear = 0x0C, Return = 0x0D, Escape = 0x1B, Space = 0x20,
                   Prior = 0x21, Next = 0x22, End = 0x23, Home = 0x24, Left = 0x25, Up = 0x26, Right = 0x27,
                   Down = 0x28, Insert = 0x2D, Delete = 0x2E, Numpad5 = 0x65, Subtract = 0x6D, F3 = 0x72,
                   F9 = 0x78, F12 = 0x7B, OemPlus = 0xBB, OemComma = 0xBC, OemMinus = 0xBD, OemPeriod = 0xBE,
                   OemOpenBracket = 0xDB, OemCloseBracket = 0xDD;
}  // namespace TdxVirtualKeys

struct TdxKeyEventArgs {
  TdxKeyEventArgs(uint16_t AKeyData, TShiftState AShiftState);
  bool Alt = false;
  // The platform reports no right-Alt state apart from Alt.
  bool AltGr = false;
  bool Control = false;
  bool Handled = false;
  uint16_t KeyData = 0;
  bool Modifiers = false;
  bool Shift = false;
  TShiftState ShiftState;
  bool SuppressKeyPress = false;
};

struct TdxKeyPressEventArgs {
  bool AltGr = false;
  char16_t Key = 0;
  bool Handled = false;
  TShiftState Shift;
};

class TdxKeyboardHelper {
public:
  static TShortCut KeysToShortCut(uint16_t AKey, TShiftState AShift);
  static TShortCut ArgsToShortCut(const TdxKeyEventArgs& AArgs) {
    return KeysToShortCut(AArgs.KeyData, AArgs.ShiftState);
  }
  // Below U+0020 only Backspace, Tab, Enter and Esc are keys; otherwise the key that
  // types the character on a US layout (upper-case letters and digits as themselves).
  static bool IsValidShortCutChar(char16_t AChar, uint16_t& AKey);
  // 0 for a character that is no key.
  static TShortCut CharToShortCut(char16_t AChar, TShiftState AShift);
  static TShiftState GetKeyState();
  static TShortCut GetModifierKeys() { return KeysToShortCut(0, GetKeyState()); }
  static uint16_t GetKeyData(TShortCut AShortCut) { return AShortCut & 0x1FFF; }
  static TShiftState GetShiftState(TShortCut AShortCut);
};

// True from a service means the key is taken and no older service sees it.
class IdxKeyboardHandlerService {
public:
  virtual ~IdxKeyboardHandlerService() = default;
  virtual bool CanKeyDownModifyEdit(const TdxKeyEventArgs& AArgs) = 0;
  virtual bool HandleKeyDown(TdxKeyEventArgs& AArgs) = 0;
  virtual bool HandleKeyUp(TdxKeyEventArgs& AArgs) = 0;
  virtual bool HandleKeyPress(TdxKeyPressEventArgs& AArgs) = 0;
};

// The stack does not own its services: whoever adds one removes it before it goes.
class TdxCustomKeyboardController {
public:
  virtual ~TdxCustomKeyboardController() = default;
  void AddHandler(IdxKeyboardHandlerService* AHandler) { FHandlers.push_back(AHandler); }
  void RemoveHandler(IdxKeyboardHandlerService* AHandler);
  // The most recently added; none when the stack is empty.
  IdxKeyboardHandlerService* GetHandler() const { return FHandlers.empty() ? nullptr : FHandlers.back(); }
  size_t HandlerCount() const { return FHandlers.size(); }

  virtual bool CanKeyDownModifyEdit(uint16_t AKey, TShiftState AShift);
  // A handled key-down suppresses the characters of its key until the next key-up.
  virtual void KeyDown(uint16_t AKey, TShiftState AShift);
  virtual void KeyPress(char16_t AKey);
  virtual void KeyUp(uint16_t AKey, TShiftState AShift);

private:
  // Newest first, over a copy: a service may leave the stack while it handles a key.
  template <class F>
  bool Offer(F AHandle) const;

  std::vector<IdxKeyboardHandlerService*> FHandlers;
  bool FSuppressKeyPressHandling = false;
};

// Passes the keys on and answers whether the wrapped service marked them handled.
class TdxKeyboardHandlerServiceWrapper : public IdxKeyboardHandlerService {
public:
  explicit TdxKeyboardHandlerServiceWrapper(IdxKeyboardHandlerService* AService) : FService(AService) {}
  bool CanKeyDownModifyEdit(const TdxKeyEventArgs& AArgs) override { return FService->CanKeyDownModifyEdit(AArgs); }
  bool HandleKeyDown(TdxKeyEventArgs& AArgs) override;
  bool HandleKeyUp(TdxKeyEventArgs& AArgs) override;
  bool HandleKeyPress(TdxKeyPressEventArgs& AArgs) override;

private:
  IdxKeyboardHandlerService* FService;
};
