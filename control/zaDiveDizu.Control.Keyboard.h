#pragma once

// The editing control's keyboard: the shortcut table that turns key combinations into
// commands, and typed characters collected into a pending text that is inserted as
// one insert (or overtype) command per word.

#include "control/zaDiveDizu.Utils.Keyboard.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class IdxInnerControl;
class IzaDiveDizuControl;
class TdxControlCommand;
class TdxInnerDiveDizuControl;
class TzaDiveDizuKeyboardCustomHandler;
class TzaDiveDizuShortCutEventArgs;
enum class TzaDiveDizuCommandId : uint16_t;

class TzaDiveDizuKeyboardController : public TdxCustomKeyboardController {
public:
  // The controller with its default handler at the bottom of the stack.
  template <class T = TzaDiveDizuKeyboardController>
  static std::unique_ptr<T> Create(TdxInnerDiveDizuControl* AInnerControl) {
    std::unique_ptr<T> result(new T(AInnerControl));
    result->Initialize();
    return result;
  }
  ~TzaDiveDizuKeyboardController() override;

  // Raises the control's OnShortCut.
  void DoShortCut(TzaDiveDizuShortCutEventArgs& AArgs);
  TdxInnerDiveDizuControl* GetInnerControl() const { return FInnerControl; }
  IzaDiveDizuControl* GetRichControl() const;
  TzaDiveDizuKeyboardCustomHandler* GetDefaultHandler() const { return FDefaultHandler.get(); }
  // Inserts the typed text now when the handler on top of the stack is a default handler.
  void ForceFlushPendingTextInput();

protected:
  explicit TzaDiveDizuKeyboardController(TdxInnerDiveDizuControl* AInnerControl) : FInnerControl(AInnerControl) {}
  virtual std::unique_ptr<TzaDiveDizuKeyboardCustomHandler> CreateDefaultHandler();

private:
  void Initialize();

  TdxInnerDiveDizuControl* FInnerControl;
  std::unique_ptr<TzaDiveDizuKeyboardCustomHandler> FDefaultHandler;
};

class TzaDiveDizuKeyboardCustomHandler : public IdxKeyboardHandlerService {
public:
  // The handler with its shortcut table filled.
  template <class T>
  static std::unique_ptr<T> Create(TzaDiveDizuKeyboardController* AController) {
    std::unique_ptr<T> result(new T(AController));
    result->PopulateCommandTable();
    return result;
  }

  bool CanKeyDownModifyEdit(const TdxKeyEventArgs& AArgs) override;
  bool HandleKeyDown(TdxKeyEventArgs& AArgs) override;
  bool HandleKeyUp(TdxKeyEventArgs&) override { return false; }
  bool HandleKeyPress(TdxKeyPressEventArgs& AArgs) override { return HandleKeyPress(AArgs.Key, AArgs.Shift); }

  // None (0) for a shortcut the table does not hold.
  TzaDiveDizuCommandId GetKeyHandlerId(TShortCut AShortCut) const;
  const std::map<TShortCut, TzaDiveDizuCommandId>& GetKeyHandlerIdTable() const { return FKeyHandlerIdTable; }
  // The commands of the modifying identifier ranges.
  static bool IsModifyingCommand(TzaDiveDizuCommandId AId);

protected:
  explicit TzaDiveDizuKeyboardCustomHandler(TzaDiveDizuKeyboardController* AController) : FController(AController) {}
  virtual void PopulateCommandTable() {}
  // Adds the shortcut and registers the identifier's command class with the inner
  // control; a shortcut already present raises.
  void RegisterKeyCommand(TShortCut AShortCut, TzaDiveDizuCommandId AId);
  void RegisterKeyCommand(uint16_t AKey, TShiftState AShift, TzaDiveDizuCommandId AId);
  void RegisterKeyCommand(char16_t AChar, TShiftState AShift, TzaDiveDizuCommandId AId);

  virtual std::unique_ptr<TdxControlCommand> CreateHandlerCommand(TzaDiveDizuCommandId AId);
  virtual bool ExecuteCommand(TdxControlCommand* ACommand);
  virtual void ExecuteCommandCore(TdxControlCommand& ACommand);
  virtual std::unique_ptr<TdxControlCommand> GetKeyHandler(const TdxKeyEventArgs& AArgs);
  virtual std::unique_ptr<TdxControlCommand> GetKeyHandlerCore(TShortCut AShortCut);
  virtual bool HandleKeyPress(char16_t AChar, TShiftState AShiftState);
  bool CanHandleKeyShortCut(TzaDiveDizuCommandId ACommandId, TShortCut AShortCut, bool& AHandled);
  bool HandleKeyShortCut(TShortCut AShortCut);
  static bool IsValidChar(char16_t AChar) { return AChar > 0x1F; }
  IzaDiveDizuControl* GetControl() const { return FController->GetRichControl(); }
  TdxInnerDiveDizuControl* GetInnerControl() const { return FController->GetInnerControl(); }

private:
  TzaDiveDizuKeyboardController* FController;
  std::map<TShortCut, TzaDiveDizuCommandId> FKeyHandlerIdTable;
};

class TzaDiveDizuKeyboardDefaultHandler : public TzaDiveDizuKeyboardCustomHandler {
public:
  using TzaDiveDizuKeyboardCustomHandler::HandleKeyPress;
  // Characters typed between the two only collect; the end inserts them when due.
  void BeginProcessMultipleKeyPress() { ++FBeginProcessMultipleKeyPressCount; }
  void EndProcessMultipleKeyPress();
  void FlushPendingTextInput();
  const std::u16string& GetPendingText() const { return FText; }
  // A separator ends a word of the pending text: white space and punctuation, not symbols.
  static bool IsSeparator(char16_t AChar);

protected:
  friend class TzaDiveDizuKeyboardCustomHandler;
  using TzaDiveDizuKeyboardCustomHandler::TzaDiveDizuKeyboardCustomHandler;
  void PopulateCommandTable() override;
  virtual void PopulateNavigationCommandTable();
  virtual void PopulateDialogsCommandTable() {}
  virtual void PopulatePagesCommandTable();
  void ExecuteCommandCore(TdxControlCommand& ACommand) override;
  std::unique_ptr<TdxControlCommand> GetKeyHandler(const TdxKeyEventArgs& AArgs) override;
  bool HandleKeyPress(char16_t AChar, TShiftState AShiftState) override;

  void FlushPendingTextInputIfNeeded();
  void PerformFlushPendingTextInput(const std::u16string& AText);
  virtual void FlushPendingTextInputByParts(const std::u16string& AText);
  // AInserted tells, when the insert raises, whether its text went in first.
  void FlushPendingTextInputCore(const std::u16string& AText, bool& AInserted);
  std::unique_ptr<TdxControlCommand> CreateFlushPendingTextCommand();

private:
  int32_t FBeginProcessMultipleKeyPressCount = 0;
  uint32_t FLastFlushTime = 0;
  std::u16string FText;
};

// The editing control's handler: the default table and the dialog and file shortcuts.
class TzaDiveDizuControlKeyboardDefaultHandler : public TzaDiveDizuKeyboardDefaultHandler {
protected:
  friend class TzaDiveDizuKeyboardCustomHandler;
  using TzaDiveDizuKeyboardDefaultHandler::TzaDiveDizuKeyboardDefaultHandler;
  void PopulateDialogsCommandTable() override;
};

class TzaDiveDizuControlKeyboardController : public TzaDiveDizuKeyboardController {
protected:
  friend class TzaDiveDizuKeyboardController;
  using TzaDiveDizuKeyboardController::TzaDiveDizuKeyboardController;
  std::unique_ptr<TzaDiveDizuKeyboardCustomHandler> CreateDefaultHandler() override;
};
