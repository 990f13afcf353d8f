#include "control/zaDiveDizu.Utils.Keyboard.h"

#include "platform/Platform.KeyboardState.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr TShortCut ShiftBit = 0x2000;
constexpr TShortCut CtrlBit = 0x4000;
constexpr TShortCut AltBit = 0x8000;

// Punctuation keys of a US layout, unshifted and shifted character alike.
constexpr std::array<std::pair<char16_t, uint16_t>, 13> PunctuationKeys{{
    {u'=', TdxVirtualKeys::OemPlus},         {u'+', TdxVirtualKeys::OemPlus},
    {u',', TdxVirtualKeys::OemComma},        {u'<', TdxVirtualKeys::OemComma},
    {u'-', TdxVirtualKeys::OemMinus},        {u'_', TdxVirtualKeys::OemMinus},
    {u'.', TdxVirtualKeys::OemPeriod},       {u'>', TdxVirtualKeys::OemPeriod},
    {u'[', TdxVirtualKeys::OemOpenBracket},  {u'{', TdxVirtualKeys::OemOpenBracket},
    {u']', TdxVirtualKeys::OemCloseBracket}, {u'}', TdxVirtualKeys::OemCloseBracket},
    {u' ', TdxVirtualKeys::Space},
}};

uint16_t TextToKey(char16_t AChar) {
  if (AChar >= u'a' && AChar <= u'z') return static_cast<uint16_t>(AChar - u'a' + u'A');
  if ((AChar >= u'A' && AChar <= u'Z') || (AChar >= u'0' && AChar <= u'9')) return AChar;
  for (const auto& [character, key] : PunctuationKeys)
    if (character == AChar) return key;
  return 0;
}

}  // namespace

TdxKeyEventArgs::TdxKeyEventArgs(uint16_t AKeyData, TShiftState AShiftState)
    : Alt(AShiftState.Contains(TShiftStateItem::Alt)),
      Control(AShiftState.Contains(TShiftStateItem::Ctrl)),
      KeyData(AKeyData),
      Shift(AShiftState.Contains(TShiftStateItem::Shift)),
      ShiftState(AShiftState) {}

TShortCut TdxKeyboardHelper::KeysToShortCut(uint16_t AKey, TShiftState AShift) {
  TShortCut result = AKey & 0xFF;
  if (AShift.Contains(TShiftStateItem::Shift)) result |= ShiftBit;
  if (AShift.Contains(TShiftStateItem::Ctrl)) result |= CtrlBit;
  if (AShift.Contains(TShiftStateItem::Alt)) result |= AltBit;
  return result;
}

bool TdxKeyboardHelper::IsValidShortCutChar(char16_t AChar, uint16_t& AKey) {
  if (AChar < 0x20) {
    AKey = AChar;
    return AChar == 8 || AChar == 9 || AChar == 13 || AChar == 27;
  }
  AKey = TextToKey(AChar);
  return AKey != 0;
}

TShortCut TdxKeyboardHelper::CharToShortCut(char16_t AChar, TShiftState AShift) {
  uint16_t key = 0;
  return IsValidShortCutChar(AChar, key) ? KeysToShortCut(key, AShift) : 0;
}

TShiftState TdxKeyboardHelper::GetKeyState() {
  TShiftState result;
  for (const TShiftStateItem item : {TShiftStateItem::Shift, TShiftStateItem::Alt, TShiftStateItem::Ctrl})
    if (IsModifierKeyDown(item)) result.Include(item);
  return result;
}

TShiftState TdxKeyboardHelper::GetShiftState(TShortCut AShortCut) {
  TShiftState result;
  if (AShortCut & ShiftBit) result.Include(TShiftStateItem::Shift);
  if (AShortCut & CtrlBit) result.Include(TShiftStateItem::Ctrl);
  if (AShortCut & AltBit) result.Include(TShiftStateItem::Alt);
  return result;
}

void TdxCustomKeyboardController::RemoveHandler(IdxKeyboardHandlerService* AHandler) {
  const auto found = std::find(FHandlers.begin(), FHandlers.end(), AHandler);
  if (found != FHandlers.end()) FHandlers.erase(found);
}

template <class F>
bool TdxCustomKeyboardController::Offer(F AHandle) const {
  const std::vector<IdxKeyboardHandlerService*> handlers = FHandlers;
  for (auto it = handlers.rbegin(); it != handlers.rend(); ++it)
    if (AHandle(**it)) return true;
  return false;
}

bool TdxCustomKeyboardController::CanKeyDownModifyEdit(uint16_t AKey, TShiftState AShift) {
  const TdxKeyEventArgs args(AKey, AShift);
  return Offer([&](IdxKeyboardHandlerService& AHandler) { return AHandler.CanKeyDownModifyEdit(args); });
}

void TdxCustomKeyboardController::KeyDown(uint16_t AKey, TShiftState AShift) {
  TdxKeyEventArgs args(AKey, AShift);
  Offer([&](IdxKeyboardHandlerService& AHandler) { return args.Handled = AHandler.HandleKeyDown(args); });
  FSuppressKeyPressHandling = args.Handled;
}

void TdxCustomKeyboardController::KeyPress(char16_t AKey) {
  if (FSuppressKeyPressHandling) return;
  TdxKeyPressEventArgs args;
  args.Key = AKey;
  Offer([&](IdxKeyboardHandlerService& AHandler) { return AHandler.HandleKeyPress(args); });
}

void TdxCustomKeyboardController::KeyUp(uint16_t AKey, TShiftState AShift) {
  FSuppressKeyPressHandling = false;
  TdxKeyEventArgs args(AKey, AShift);
  Offer([&](IdxKeyboardHandlerService& AHandler) { return AHandler.HandleKeyUp(args); });
}

bool TdxKeyboardHandlerServiceWrapper::HandleKeyDown(TdxKeyEventArgs& AArgs) {
  FService->HandleKeyDown(AArgs);
  return AArgs.Handled;
}

bool TdxKeyboardHandlerServiceWrapper::HandleKeyUp(TdxKeyEventArgs& AArgs) {
  FService->HandleKeyUp(AArgs);
  return AArgs.Handled;
}

bool TdxKeyboardHandlerServiceWrapper::HandleKeyPress(TdxKeyPressEventArgs& AArgs) {
  FService->HandleKeyPress(AArgs);
  return AArgs.Handled;
}
