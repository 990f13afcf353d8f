#include "control/ui/zaDiveDizu.Control.Core.h"

#include "commands/zaDiveDizu.Commands.Selection.CaretPlacement.h"
#include "control/ui/zaDiveDizu.Control.Mouse.FeedbackPainter.h"
#include "control/zaDiveDizu.Control.Keyboard.h"
#include "control/zaDiveDizu.Control.Mouse.h"
#include "foundation/zaDiveDizu.Utils.DataObject.h"
#include "platform/Platform.Exceptions.h"
#include "platform/qt/Qt.Clipboard.h"

#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>


#include <array>
#include <map>
#include <type_traits>
#include <utility>

namespace {

namespace VK = TdxVirtualKeys;

TShiftState ToShiftState(Qt::KeyboardModifiers AModifiers) {
  TShiftState result;
  if (AModifiers & Qt::ShiftModifier) result.Include(TShiftStateItem::Shift);
  if (AModifiers & Qt::ControlModifier) result.Include(TShiftStateItem::Ctrl);
  if (AModifiers & Qt::AltModifier) result.Include(TShiftStateItem::Alt);
  return result;
}

TShiftState ToShiftState(Qt::KeyboardModifiers AModifiers, Qt::MouseButtons AButtons) {
  TShiftState result = ToShiftState(AModifiers);
  if (AButtons & Qt::LeftButton) result.Include(TShiftStateItem::Left);
  if (AButtons & Qt::RightButton) result.Include(TShiftStateItem::Right);
  if (AButtons & Qt::MiddleButton) result.Include(TShiftStateItem::Middle);
  return result;
}

TShiftState ToShiftState(const QMouseEvent& AEvent) {
  TShiftState result = ToShiftState(AEvent.modifiers(), AEvent.buttons());
  if (AEvent.type() == QEvent::MouseButtonDblClick) result.Include(TShiftStateItem::Double);
  return result;
}

constexpr std::array<std::pair<Qt::DropAction, TdxDragDropEffect>, 3> DropActions{{
    {Qt::MoveAction, TdxDragDropEffect::Move},
    {Qt::CopyAction, TdxDragDropEffect::Copy},
    {Qt::LinkAction, TdxDragDropEffect::Link},
}};

TdxDragDropEffects ToDragDropEffects(Qt::DropActions AActions) {
  TdxDragDropEffects result;
  for (const auto& [action, effect] : DropActions)
    if (AActions.testFlag(action)) result.Include(effect);
  return result;
}

// One effect of several: moving first, as the desktop prefers it.
Qt::DropAction ToDropAction(TdxDragDropEffects AEffects) {
  for (const auto& [action, effect] : DropActions)
    if (AEffects.Contains(effect)) return action;
  return Qt::IgnoreAction;
}

// The data of a drag this process started is its own data object; any other is read
// through the drag's MIME data.
std::shared_ptr<IdxDataObject> DataObjectOf(const QMimeData* AMimeData) {
  if (auto own = std::dynamic_pointer_cast<IdxDataObject>(SourceDataObject(AMimeData))) return own;
  return std::make_shared<TdxDragAndDropExternalDataObject>(CreateDataObject(AMimeData));
}

// A drop that the control refuses or for which no effect was chosen is ignored.
void Answer(QDropEvent& AEvent, THResult AResult, TdxDragDropEffects AEffect) {
  const Qt::DropAction action = ToDropAction(AEffect);
  if (AResult != S_OK || action == Qt::IgnoreAction) return AEvent.ignore();
  AEvent.setDropAction(action);
  AEvent.accept();
}

TdxMouseButton ToMouseButton(Qt::MouseButton AButton) {
  switch (AButton) {
    case Qt::RightButton:
      return TdxMouseButton::mbRight;
    case Qt::MiddleButton:
      return TdxMouseButton::mbMiddle;
    default:
      return TdxMouseButton::mbLeft;
  }
}

// Keys whose Qt code is not their virtual-key code. Qt names a shifted key by the
// symbol it types: on a US layout that symbol's key is the one pressed.
const std::map<int, uint16_t>& KeyTable() {
  static const std::map<int, uint16_t> table{
      {Qt::Key_Backspace, VK::Back}, {Qt::Key_Tab, VK::Tab}, {Qt::Key_Backtab, VK::Tab},
      {Qt::Key_Clear, VK::Clear}, {Qt::Key_Return, VK::Return}, {Qt::Key_Enter, VK::Return},
      {Qt::Key_Escape, VK::Escape}, {Qt::Key_Shift, 0x10}, {Qt::Key_PageUp, VK::Prior}, {Qt::Key_PageDown, VK::Next},
      {Qt::Key_End, VK::End}, {Qt::Key_Home, VK::Home}, {Qt::Key_Left, VK::Left}, {Qt::Key_Up, VK::Up},
      {Qt::Key_Right, VK::Right}, {Qt::Key_Down, VK::Down}, {Qt::Key_Insert, VK::Insert},
      {Qt::Key_Delete, VK::Delete}, {Qt::Key_Minus, VK::OemMinus}, {Qt::Key_Underscore, VK::OemMinus},
      {Qt::Key_Equal, VK::OemPlus}, {Qt::Key_Plus, VK::OemPlus}, {Qt::Key_Comma, VK::OemComma},
      {Qt::Key_Less, VK::OemComma}, {Qt::Key_Period, VK::OemPeriod}, {Qt::Key_Greater, VK::OemPeriod},
      {Qt::Key_BracketLeft, VK::OemOpenBracket}, {Qt::Key_BraceLeft, VK::OemOpenBracket},
      {Qt::Key_BracketRight, VK::OemCloseBracket}, {Qt::Key_BraceRight, VK::OemCloseBracket},
      {Qt::Key_Semicolon, 0xBA}, {Qt::Key_Colon, 0xBA}, {Qt::Key_Slash, 0xBF}, {Qt::Key_Question, 0xBF},
      {Qt::Key_QuoteLeft, 0xC0}, {Qt::Key_AsciiTilde, 0xC0}, {Qt::Key_Backslash, 0xDC}, {Qt::Key_Bar, 0xDC},
      {Qt::Key_Apostrophe, 0xDE}, {Qt::Key_QuoteDbl, 0xDE}, {Qt::Key_Exclam, '1'}, {Qt::Key_At, '2'},
      {Qt::Key_NumberSign, '3'}, {Qt::Key_Dollar, '4'}, {Qt::Key_Percent, '5'}, {Qt::Key_AsciiCircum, '6'},
      {Qt::Key_Ampersand, '7'}, {Qt::Key_Asterisk, '8'}, {Qt::Key_ParenLeft, '9'}, {Qt::Key_ParenRight, '0'}};
  return table;
}

// The number pad's own keys: digits from 0x60, then * + separator - . /.
uint16_t KeypadKey(int AKey) {
  if (AKey >= Qt::Key_0 && AKey <= Qt::Key_9) return static_cast<uint16_t>(0x60 + AKey - Qt::Key_0);
  switch (AKey) {
    case Qt::Key_Asterisk:
      return 0x6A;
    case Qt::Key_Plus:
      return 0x6B;
    case Qt::Key_Minus:
      return VK::Subtract;
    case Qt::Key_Period:
      return 0x6E;
    case Qt::Key_Slash:
      return 0x6F;
    default:
      return 0;
  }
}

// 0 for a key without a virtual-key code (modifiers alone, media keys).
uint16_t ToVirtualKey(int AKey, Qt::KeyboardModifiers AModifiers) {
  if (AModifiers & Qt::KeypadModifier)
    if (const uint16_t key = KeypadKey(AKey)) return key;
  if ((AKey >= Qt::Key_A && AKey <= Qt::Key_Z) || (AKey >= Qt::Key_0 && AKey <= Qt::Key_9) || AKey == Qt::Key_Space)
    return static_cast<uint16_t>(AKey);
  if (AKey >= Qt::Key_F1 && AKey <= Qt::Key_F24) return static_cast<uint16_t>(0x70 + AKey - Qt::Key_F1);
  const auto found = KeyTable().find(AKey);
  return found != KeyTable().end() ? found->second : 0;
}

// An error of an input handler is the user's message, as any other window's: no
// exception may leave a Qt event handler.
// A drop-target call that failed answers E_UNEXPECTED.
template <class F>
auto ShowingErrors(TzaDiveDizuControlBase& AControl, F AHandle) {
  try {
    return AHandle();
  } catch (const std::exception& AException) {
    AControl.ShowErrorMessage(ExceptionMessage(AException));
  }
  if constexpr (std::is_same_v<decltype(AHandle()), THResult>)
    return E_UNEXPECTED;
  else
    return;
}

// The characters a key types. With Ctrl (and no Alt, which would make it AltGr) a letter
// types its control character, whatever text the window system gave: the keyboard
// handlers take that for no text, so an unhandled Ctrl+letter never types its letter.
std::u16string TypedCharacters(const QKeyEvent& AEvent) {
  std::u16string text = AEvent.text().toStdU16String();
  const Qt::KeyboardModifiers modifiers = AEvent.modifiers();
  if (!(modifiers & Qt::ControlModifier) || (modifiers & Qt::AltModifier)) return text;
  for (char16_t& ch : text)
    if ((ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z')) ch &= 0x1F;
  return text;
}

}  // namespace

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

TzaDiveDizuKeyboardController* TzaDiveDizuControlBase::KeyboardController() const {
  return FInnerControl ? FInnerControl->GetKeyboardController() : nullptr;
}

TzaDiveDizuMouseController* TzaDiveDizuControlBase::MouseController() const {
  return FInnerControl ? dynamic_cast<TzaDiveDizuMouseController*>(FInnerControl->GetMouseController()) : nullptr;
}

// Wheel and drag positions come in screen pixels.
void TzaDiveDizuControlBase::InitializeMouseController() {
  if (TzaDiveDizuMouseController* controller = MouseController()) {
    controller->SetScreenToClient([this](const TdxPoint& APoint) {
      const QPoint client = mapFromGlobal(QPoint(APoint.X, APoint.Y));
      return TdxPoint{client.x(), client.y()};
    });
    controller->SetFeedbackPainter(std::make_unique<TdxControlMouseFeedbackPainter>(*this));
  }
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

bool TzaDiveDizuControlBase::IsKeyWanted(int AKey) const {
  if (AKey == Qt::Key_Tab || AKey == Qt::Key_Backtab) return FWantTabs;
  if (AKey == Qt::Key_Return || AKey == Qt::Key_Enter) return FWantReturns;
  return true;
}

// The key, then one key press per character it types: a handled key-down keeps its
// characters from the document.
void TzaDiveDizuControlBase::keyPressEvent(QKeyEvent* AEvent) {
  TdxVCLControl::keyPressEvent(AEvent);
  if (!IsKeyWanted(AEvent->key())) return;
  KeyDown(AEvent->key(), AEvent->modifiers());
  TypeCharacters(TypedCharacters(*AEvent));
  AEvent->accept();
}

void TzaDiveDizuControlBase::TypeCharacters(const std::u16string& AText) {
  if (TzaDiveDizuKeyboardController* controller = KeyboardController())
    ShowingErrors(*this, [&] {
      for (const char16_t ch : AText) controller->KeyPress(ch);
    });
  FlushPendingTextInputAfterQueuedKeys();
}

// A composition still being typed shows in the input method's own window; only the
// committed text reaches the document.
void TzaDiveDizuControlBase::inputMethodEvent(QInputMethodEvent* AEvent) {
  TypeCharacters(AEvent->commitString().toStdU16String());
  AEvent->accept();
}

void TzaDiveDizuControlBase::KeyDown(int AKey, Qt::KeyboardModifiers AShift) {
  TzaDiveDizuKeyboardController* controller = KeyboardController();
  const uint16_t key = ToVirtualKey(AKey, AShift);
  if (controller && key != 0) ShowingErrors(*this, [&] { controller->KeyDown(key, ToShiftState(AShift)); });
}

void TzaDiveDizuControlBase::keyReleaseEvent(QKeyEvent* AEvent) {
  TdxVCLControl::keyReleaseEvent(AEvent);
  TzaDiveDizuKeyboardController* controller = KeyboardController();
  const uint16_t key = ToVirtualKey(AEvent->key(), AEvent->modifiers());
  if (controller && key != 0 && !AEvent->isAutoRepeat())
    ShowingErrors(*this, [&] { controller->KeyUp(key, ToShiftState(AEvent->modifiers())); });
}

// The middle button drags the view: it never reaches the mouse controller. A double
// click comes as a press: the controller counts the clicks itself.
void TzaDiveDizuControlBase::mousePressEvent(QMouseEvent* AEvent) {
  TdxVCLControl::mousePressEvent(AEvent);
  const QPoint position = AEvent->position().toPoint();
  if (AEvent->button() == Qt::MiddleButton) {
    FPanningFrom = position;
    return;
  }
  if (TzaDiveDizuMouseController* controller = MouseController())
    ShowingErrors(*this, [&] {
      controller->MouseDown(ToMouseButton(AEvent->button()), ToShiftState(*AEvent), position.x(), position.y());
    });
}

void TzaDiveDizuControlBase::mouseMoveEvent(QMouseEvent* AEvent) {
  TdxVCLControl::mouseMoveEvent(AEvent);
  const QPoint position = AEvent->position().toPoint();
  if (FPanningFrom) return PanBy(position);
  if (TzaDiveDizuMouseController* controller = MouseController())
    ShowingErrors(*this, [&] { controller->MouseMove(ToShiftState(*AEvent), position.x(), position.y()); });
}

void TzaDiveDizuControlBase::mouseReleaseEvent(QMouseEvent* AEvent) {
  TdxVCLControl::mouseReleaseEvent(AEvent);
  const QPoint position = AEvent->position().toPoint();
  if (AEvent->button() == Qt::MiddleButton) {
    FPanningFrom.reset();
    return;
  }
  if (TzaDiveDizuMouseController* controller = MouseController())
    ShowingErrors(*this, [&] {
      controller->MouseUp(ToMouseButton(AEvent->button()), ToShiftState(*AEvent), position.x(), position.y());
    });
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
  TzaDiveDizuMouseController* controller = MouseController();
  if (!controller || !FInnerControl->GetActiveView()) return false;
  const QPoint screen = mapToGlobal(QPoint(APoint.X, APoint.Y));
  ShowingErrors(*this, [&] { controller->MouseWheel(ToShiftState(AModifiers), ADelta, TdxPoint{screen.x(), screen.y()}); });
  return true;
}

// ---- typed text ----

// The flush timer runs only while the control has the focus and is enabled.
void TzaDiveDizuControlBase::UpdatePendingInput() {
  if (!FFlushPendingTextInputTimer) return;
  if (GetIsFocused() && GetEnabled())
    FFlushPendingTextInputTimer->start();
  else
    FFlushPendingTextInputTimer->stop();
}

void TzaDiveDizuControlBase::OnFlushPendingTextInputTimerTick() {
  if (!GetIsUpdateLocked()) FlushPendingTextInput();
}

// A character typed within 100 ms of the last insert would wait for the timer, longer
// than a frame: it goes in as soon as the keys already queued have been taken, which
// still makes the characters of a burst one insert.
void TzaDiveDizuControlBase::FlushPendingTextInputAfterQueuedKeys() {
  if (FFlushAfterQueuedKeysPosted) return;
  FFlushAfterQueuedKeysPosted = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        FFlushAfterQueuedKeysPosted = false;
        OnFlushPendingTextInputTimerTick();
      },
      Qt::QueuedConnection);
}

// No exception may leave a Qt event handler. A failed insert keeps the rest pending and
// stops the timer until the focus comes back, so its error shows once, not every tick.
void TzaDiveDizuControlBase::FlushPendingTextInput() {
  if (!FInnerControl) return;
  try {
    FInnerControl->FlushPendingTextInput();
  } catch (const std::exception& AException) {
    FailPendingInput(ExceptionMessage(AException));
  }
}

void TzaDiveDizuControlBase::FailPendingInput(const TdxString& AMessage) {
  if (FFlushPendingTextInputTimer) FFlushPendingTextInputTimer->stop();
  ShowErrorMessage(AMessage);
}

// ---- drag and drop ----

// Entering is taken whenever the control takes drags at all: the moves that follow
// carry the effect.
void TzaDiveDizuControlBase::dragEnterEvent(QDragEnterEvent* AEvent) {
  TdxDragDropEffects effect = ToDragDropEffects(AEvent->possibleActions());
  const QPoint screen = mapToGlobal(AEvent->position().toPoint());
  const THResult result = ShowingErrors(*this, [&] {
    return DragEnter(DataObjectOf(AEvent->mimeData()), ToShiftState(AEvent->modifiers(), AEvent->buttons()),
                     {screen.x(), screen.y()}, effect);
  });
  if (result != S_OK) return AEvent->ignore();
  if (const Qt::DropAction action = ToDropAction(effect); action != Qt::IgnoreAction) AEvent->setDropAction(action);
  AEvent->accept();
}

void TzaDiveDizuControlBase::dragMoveEvent(QDragMoveEvent* AEvent) {
  TdxDragDropEffects effect = ToDragDropEffects(AEvent->possibleActions());
  const QPoint screen = mapToGlobal(AEvent->position().toPoint());
  const THResult result = ShowingErrors(*this, [&] {
    return DragOver(ToShiftState(AEvent->modifiers(), AEvent->buttons()), {screen.x(), screen.y()}, effect);
  });
  Answer(*AEvent, result, effect);
}

void TzaDiveDizuControlBase::dragLeaveEvent(QDragLeaveEvent* AEvent) {
  ShowingErrors(*this, [&] { return DragLeave(); });
  AEvent->accept();
}

void TzaDiveDizuControlBase::dropEvent(QDropEvent* AEvent) {
  TdxDragDropEffects effect = ToDragDropEffects(AEvent->possibleActions());
  const QPoint screen = mapToGlobal(AEvent->position().toPoint());
  const THResult result = ShowingErrors(*this, [&] {
    return Drop(DataObjectOf(AEvent->mimeData()), ToShiftState(AEvent->modifiers(), AEvent->buttons()),
                {screen.x(), screen.y()}, effect);
  });
  Answer(*AEvent, result, effect);
}
