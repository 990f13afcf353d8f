#pragma once

// The actions through which menus, tool bars and the ribbon drive the editing control:
// one action class over a table of the action classes, each bound to a command class;
// every execution and every update makes and frees a command of its own.

#include "commands/zaDiveDizu.Commands.Base.h"
#include "control/ui/zaDiveDizu.Control.h"

#include <QAction>
#include <QPointer>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

class TdxCustomDiveDizuControl;

// ---- the action table ----

enum class TzaDiveDizuControlActionValueType : uint8_t { None = 0, AlphaColor = 1, Single = 2, String = 3, Integer = 4 };

// One action class: its name, its command class, the identifier the command reports,
// whether a bound button shows as a toggle and the type of the value it carries.
struct TzaDiveDizuControlActionClass {
  std::string_view Name;
  // None: the class the control registers under Id, until the command class exists here.
  const TdxControlCommandClass& (*CommandClass)();
  TzaDiveDizuCommandId Id;
  bool Checkable;
  TzaDiveDizuControlActionValueType ValueType;
};

// Every plain, value and gallery action class, in declaration order.
std::span<const TzaDiveDizuControlActionClass> ControlActionClasses();
// None for a name the table does not hold.
const TzaDiveDizuControlActionClass* FindControlActionClass(std::string_view AName);
// The command class AClass runs on AControl; none while that command is missing.
const TdxControlCommandClass* ResolveCommandClass(const TzaDiveDizuControlActionClass& AClass,
                                                  const TdxCustomDiveDizuControl* AControl);

// ---- the basic action ----

// Told by a value action when its value changed (the bound edit box or colour picker).
class IdxActionValueClient {
public:
  virtual ~IdxActionValueClient() = default;
  virtual void ActionValueChanged(const QVariant& AValue) = 0;
};

// The binding every action shares: the control, the update bracket that announces a
// change once, the dispatch of an execution and the target update.
class TzaDiveDizuBasicAction : public QAction {
public:
  explicit TzaDiveDizuBasicAction(QObject* AOwner = nullptr);
  ~TzaDiveDizuBasicAction() override;

  TdxCustomDiveDizuControl* GetDiveDizuControl() const { return FControl.data(); }
  // Stores AValue and refreshes the state unless it is the control already held.
  void SetControl(TdxCustomDiveDizuControl* AValue);
  bool NeedControlFocus() const { return FNeedControlFocus; }
  void SetNeedControlFocus(bool AValue) { FNeedControlFocus = AValue; }
  const TdxString& DefaultImageNameInIconLibrary() const { return FDefaultImageNameInIconLibrary; }

  // Any editing control, when focused if the action needs the focus.
  virtual bool HandlesTarget(QObject* ATarget) const;
  virtual void ExecuteTarget(QObject* ATarget) = 0;
  // Binds the control, refreshes caption, hint and state.
  virtual void UpdateTarget(QObject* ATarget);
  void UpdateControl(QObject* ATarget);
  void UpdateState();
  // The host's handler, or the dispatch to the action's control or the focused editing
  // control; false when nothing handled it.
  bool Execute();
  std::function<void(TzaDiveDizuBasicAction& ASender)> OnExecute;

  virtual TdxString GetDefaultCaption() const = 0;
  virtual TdxString GetDefaultHint() const = 0;

  // Enabled, checked and visible changes inside the bracket are announced once at its end.
  void BeginUpdate();
  void EndUpdate();
  // Closes the bracket without an announcement.
  void CancelUpdate();
  bool IsLocked() const { return FLockCount > 0; }

protected:
  virtual void DoUpdateState() = 0;
  virtual void DoResetState();
  virtual void DoBeforeSetControl() {}
  virtual void DoAfterSetControl() {}
  void SetDefaultImageNameInIconLibrary(const TdxString& AValue) { FDefaultImageNameInIconLibrary = AValue; }

private:
  void Triggered();
  void CloseUpdate(bool AAnnounce);

  QPointer<TdxCustomDiveDizuControl> FControl;
  int32_t FLockCount = 0;
  bool FNeedControlFocus = false;
  TdxString FDefaultImageNameInIconLibrary;
};

// ---- the control action ----

// The value a value action holds: none for a plain action.
using TzaDiveDizuActionValue = std::variant<std::monostate, TdxAlphaColor, float, TdxString, int32_t>;

// A plain or value action of the table. Value actions pass their value to the command
// through its state and take the command's value back at every update.
class TzaDiveDizuControlAction : public TzaDiveDizuBasicAction {
public:
  // The VCL colour that stands for "no colour".
  static constexpr int32_t clDefault = 0x20000000;

  explicit TzaDiveDizuControlAction(const TzaDiveDizuControlActionClass& AClass, QObject* AOwner = nullptr);
  // The class of that name; raises the argument error for a name the table does not hold.
  explicit TzaDiveDizuControlAction(std::string_view AName, QObject* AOwner = nullptr);

  const TzaDiveDizuControlActionClass& ActionClass() const { return *FClass; }
  const TdxControlCommandClass* GetCommandClass() const;

  void ExecuteTarget(QObject* ATarget) override;
  TdxString GetDefaultCaption() const override;
  TdxString GetDefaultHint() const override;

  // Made for ATarget with source Menu; none while the command class is missing.
  std::unique_ptr<TdxControlCommand> CreateCommand(TdxCustomDiveDizuControl* ATarget) const;
  TdxCommandUIStateReference GetState(TdxControlCommand& ACommand);

  // ---- the value channel (value actions only) ----
  const TzaDiveDizuActionValue& Value() const { return FValue; }
  // Runs the command with the new value when it differs and the action is enabled.
  void SetValue(const TzaDiveDizuActionValue& AValue);
  // The value as the bound client sees it: Null (an invalid variant) for no size and
  // clDefault for no colour.
  QVariant GetValueAsVariant() const;
  void SetValueAsVariant(const QVariant& AValue);
  void AddValueClient(IdxActionValueClient* AClient);
  void RemoveValueClient(IdxActionValueClient* AClient);
  // The outline width in points (model units held).
  float ValueAsPoints() const;
  void SetValueAsPoints(float AValue);

protected:
  virtual void CopyFrom(IdxCommandUIState* AState);
  virtual void CopyTo(IdxCommandUIState* AState);
  virtual std::unique_ptr<TdxControlCommand> DoCreateCommand(TdxCustomDiveDizuControl* ATarget) const;
  virtual void DoExecute(TdxControlCommand& ACommand);
  void DoUpdateState() override;
  // A command class the control registers later brings its image along.
  void DoAfterSetControl() override;
  bool IsValueAction() const { return FClass->ValueType != TzaDiveDizuControlActionValueType::None; }

private:
  void CopyValueFrom(IdxCommandUIState* AState);
  void DoActionValueChanged();
  // The characters typed just before go in first: a toolbar button leaves the focus in the control.
  void ExecuteCommandOn(TdxCustomDiveDizuControl& AControl);

  const TzaDiveDizuControlActionClass* FClass;
  TzaDiveDizuActionValue FValue;
  std::vector<IdxActionValueClient*> FValueClients;
};

// The last value of a table's value type: the default of its type.
TzaDiveDizuActionValue DefaultActionValue(TzaDiveDizuControlActionValueType AType);
bool IsActionValueEqual(const TzaDiveDizuActionValue& AValue1, const TzaDiveDizuActionValue& AValue2);

// ---- idle updates ----

// The host's action list: on every idle turn of the event loop each action is updated
// against its target, the focused editing control unless a target is set.
class TzaDiveDizuControlActionList {
public:
  TzaDiveDizuControlActionList();
  ~TzaDiveDizuControlActionList();
  TzaDiveDizuControlActionList(const TzaDiveDizuControlActionList&) = delete;
  TzaDiveDizuControlActionList& operator=(const TzaDiveDizuControlActionList&) = delete;

  void Add(TzaDiveDizuBasicAction* AAction);
  void SetTarget(TdxCustomDiveDizuControl* AValue) { FTarget = AValue; }
  void UpdateActions();

private:
  std::vector<QPointer<TzaDiveDizuBasicAction>> FActions;
  QPointer<TdxCustomDiveDizuControl> FTarget;
  QMetaObject::Connection FIdleConnection;
};

// ---- printing ----

// Shows the print dialog or the preview window for a control's print link.
class IdxDiveDizuPrintingRepository {
public:
  virtual ~IdxDiveDizuPrintingRepository() = default;
  virtual void PrintReport(TdxCustomDiveDizuControl& AControl) = 0;
  virtual void PreviewReport(TdxCustomDiveDizuControl& AControl) = 0;
};

// The one the print actions use: the Qt print dialog and preview unless another is set
// (none restores those).
IdxDiveDizuPrintingRepository& PrintingRepository();
void SetPrintingRepository(std::shared_ptr<IdxDiveDizuPrintingRepository> AValue);

// Enabled while the control is and printing is allowed; hidden when printing is Hidden.
class TdxCustomDiveDizuControlPrintingAction : public TzaDiveDizuBasicAction {
public:
  using TzaDiveDizuBasicAction::TzaDiveDizuBasicAction;

  bool IsEnabled() const;
  void ExecuteTarget(QObject* ATarget) override;

protected:
  virtual void DoExecute(TdxCustomDiveDizuControl& AControl) = 0;
  void DoUpdateState() override;

private:
  TdxDocumentCapability AllowPrinting() const;
};

class TzaDiveDizuControlShowPrintForm : public TdxCustomDiveDizuControlPrintingAction {
public:
  explicit TzaDiveDizuControlShowPrintForm(QObject* AOwner = nullptr);
  TdxString GetDefaultCaption() const override;
  TdxString GetDefaultHint() const override;

protected:
  void DoExecute(TdxCustomDiveDizuControl& AControl) override { PrintingRepository().PrintReport(AControl); }
};

class TzaDiveDizuControlShowPrintPreviewForm : public TdxCustomDiveDizuControlPrintingAction {
public:
  explicit TzaDiveDizuControlShowPrintPreviewForm(QObject* AOwner = nullptr);
  TdxString GetDefaultCaption() const override;
  TdxString GetDefaultHint() const override;

protected:
  void DoExecute(TdxCustomDiveDizuControl& AControl) override { PrintingRepository().PreviewReport(AControl); }
};
