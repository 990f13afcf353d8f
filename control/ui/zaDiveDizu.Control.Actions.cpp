/*
 * Turns menu and tool bar actions into commands run on an editing control, and brings the
 * commands' state back into the actions. A trigger goes through Execute to ExecuteTarget, which
 * binds the control, flushes its pending typing, makes a short-lived command and runs it. In the
 * other direction, the action list calls UpdateTarget before the event loop blocks; a new command
 * fills a state object, and CopyFrom takes over its flags and value. Both directions share the
 * bound control, the held value and a lock count that silences Qt signals while several properties
 * change.
 */
#include "control/ui/zaDiveDizu.Control.Actions.h"

#include "commands/zaDiveDizu.Commands.ChangeProperties.Character.h"
#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "foundation/zaDiveDizu.Utils.Number.h"
#include "model/zaDiveDizu.DocumentModel.Core.h"
#include "platform/Platform.Application.h"
#include "platform/Platform.Unicode.h"

#include <QAbstractEventDispatcher>
#include <QApplication>

#include <algorithm>
#include <cmath>
#include <exception>
#include <type_traits>

namespace {

TdxCustomDiveDizuControl* AsDiveDizuControl(QObject* ATarget) { return dynamic_cast<TdxCustomDiveDizuControl*>(ATarget); }

// The VCL colour (0x00BBGGRR) of an opaque colour, and back.
int32_t ToVclColor(TdxAlphaColor AColor) {
  // Red lands in the low byte and alpha is dropped: 0xFF112233 becomes 0x00332211.
  return TdxAlphaColors::Red(AColor) | (TdxAlphaColors::Green(AColor) << 8) | (TdxAlphaColors::Blue(AColor) << 16);
}

TdxAlphaColor FromVclColor(int32_t AColor) {
  const uint32_t value = static_cast<uint32_t>(AColor);
  // Alpha is forced to opaque while red and blue swap places: 0x00332211 becomes 0xFF112233.
  return 0xFF000000u | ((value & 0xFF) << 16) | (value & 0xFF00) | ((value >> 16) & 0xFF);
}

// SameValue of single-precision numbers.
bool SameSingle(float A, float B) {
  constexpr float Resolution = 1e-4f;
  // The tolerance is relative to the smaller magnitude but never below 0.0001. So 1000 and 1000.05
  // count as equal (tolerance 0.1), and so do 0 and 0.00005.
  const float epsilon = std::max(std::min(std::fabs(A), std::fabs(B)) * Resolution, Resolution);
  return std::fabs(A - B) <= epsilon;
}

// A number a value box hands over; a text reads as the user typed it, with the culture's
// separator or a point (QVariant would read it with a point only). None reads as -1.
float SingleOf(const QVariant& AValue) {
  if (AValue.isNull()) return -1;
  if (AValue.typeId() != QMetaType::QString) return AValue.toFloat();
  double value = -1;
  // The parser's result decides, not what it left in value, so unreadable text gives -1 just as
  // Null does.
  return TdxNumber::TryParseTyped(AValue.toString().toStdU16String(), value) ? static_cast<float>(value) : -1.0f;
}

template <class T>
IdxValueBasedCommandUIState<T>* ValueState(IdxCommandUIState* AState) {
  // Gives null when the state carries no value of type T; CopyTo and CopyValueFrom rely on that to
  // skip the value.
  return dynamic_cast<IdxValueBasedCommandUIState<T>*>(AState);
}

}  // namespace

// ---- values ----

TzaDiveDizuActionValue DefaultActionValue(TzaDiveDizuControlActionValueType AType) {
  // The alternative chosen here matters even before a real value arrives: CopyTo and CopyValueFrom
  // visit the held alternative to learn which kind of state to look for.
  switch (AType) {
    case TzaDiveDizuControlActionValueType::AlphaColor: return TdxAlphaColor{};
    case TzaDiveDizuControlActionValueType::Single: return 0.0f;
    case TzaDiveDizuControlActionValueType::String: return TdxString{};
    case TzaDiveDizuControlActionValueType::Integer: return int32_t{};
    case TzaDiveDizuControlActionValueType::None: break;
  }
  return {};
}

bool IsActionValueEqual(const TzaDiveDizuActionValue& AValue1, const TzaDiveDizuActionValue& AValue2) {
  // The index test comes first so that the std::get<float> below cannot throw. It also keeps an
  // integer 1 from equalling a float 1.
  if (AValue1.index() != AValue2.index()) return false;
  if (const float* value1 = std::get_if<float>(&AValue1)) return SameSingle(*value1, std::get<float>(AValue2));
  return AValue1 == AValue2;
}

// ---- TzaDiveDizuBasicAction ----

TzaDiveDizuBasicAction::TzaDiveDizuBasicAction(QObject* AOwner) : QAction(AOwner) {
  // Listens to triggered rather than toggled, so the setChecked calls of a state update do not run
  // the command.
  QObject::connect(this, &QAction::triggered, this, [this] { Triggered(); });
}

TzaDiveDizuBasicAction::~TzaDiveDizuBasicAction() = default;

void TzaDiveDizuBasicAction::SetControl(TdxCustomDiveDizuControl* AValue) {
  // When the held control is destroyed the QPointer turns null, so passing null afterwards returns
  // here without calling the hooks.
  if (FControl.data() == AValue) return;
  // The hooks bracket the assignment: this one still sees the old control, DoAfterSetControl sees
  // the new one, and the state is refreshed last.
  DoBeforeSetControl();
  FControl = AValue;
  DoAfterSetControl();
  UpdateState();
}

bool TzaDiveDizuBasicAction::HandlesTarget(QObject* ATarget) const {
  TdxCustomDiveDizuControl* control = AsDiveDizuControl(ATarget);
  if (!control) return false;
  return !FNeedControlFocus || control->hasFocus();
}

void TzaDiveDizuBasicAction::UpdateControl(QObject* ATarget) {
  // A target that is not an editing control, or is null, leaves the binding alone, so the action
  // keeps its last control when the focus moves to another kind of widget.
  if (TdxCustomDiveDizuControl* control = AsDiveDizuControl(ATarget)) SetControl(control);
}

void TzaDiveDizuBasicAction::UpdateTarget(QObject* ATarget) {
  // Binding comes first because the caption and hint may depend on the control.
  UpdateControl(ATarget);
  setText(QString::fromStdU16String(GetDefaultCaption()));
  const QString hint = QString::fromStdU16String(GetDefaultHint());
  setToolTip(hint);
  setStatusTip(hint);
  // SetControl refreshes the state only when the control changes; this call picks up changes
  // inside the same control.
  UpdateState();
}

// The state is asked while the program idles, where a failure has no caller to take it:
// an action that cannot tell its state is off until the next update.
void TzaDiveDizuBasicAction::UpdateState() {
  try {
    if (FControl)
      DoUpdateState();
    else
      DoResetState();
  } catch (const std::exception&) {
    DoResetState();
  }
}

// Visibility is left as it was, so an action without a control is greyed out rather than hidden.
void TzaDiveDizuBasicAction::DoResetState() {
  BeginUpdate();
  setEnabled(false);
  setChecked(false);
  EndUpdate();
}

// True means that the call was dispatched, not that a command ran: ExecuteTarget may find no
// command class and do nothing.
bool TzaDiveDizuBasicAction::Execute() {
  if (OnExecute) {
    OnExecute(*this);
    return true;
  }
  QObject* target = FControl.data();
  // The focused widget is consulted only while no control is bound.
  if (!target) target = QApplication::focusWidget();
  if (!HandlesTarget(target)) return false;
  ExecuteTarget(target);
  return true;
}

void TzaDiveDizuBasicAction::Triggered() {
  // A checkable action's own toggle is not the state: the next update takes it from the command.
  // Qt's signal has no caller to take a failure: the application shows it.
  try {
    Execute();
  } catch (...) {
    HandleApplicationException(std::current_exception());
  }
}

void TzaDiveDizuBasicAction::BeginUpdate() {
  // Brackets nest; only the outermost one blocks the signals, so the property setters inside stay
  // silent.
  if (FLockCount++ == 0) blockSignals(true);
}

void TzaDiveDizuBasicAction::EndUpdate() { CloseUpdate(true); }

void TzaDiveDizuBasicAction::CancelUpdate() { CloseUpdate(false); }

void TzaDiveDizuBasicAction::CloseUpdate(bool AAnnounce) {
  // A close without a matching open is ignored. After two BeginUpdate calls the first close only
  // lowers the count from 2 to 1; the second reaches 0 and unblocks. Only the outermost close
  // decides whether the change is announced, whatever the inner ones asked for.
  if (FLockCount == 0 || --FLockCount > 0) return;
  blockSignals(false);
  // Must follow the unblocking, or Qt would drop this signal too.
  if (AAnnounce) Q_EMIT changed();
}

// ---- TzaDiveDizuControlAction ----

TzaDiveDizuControlAction::TzaDiveDizuControlAction(const TzaDiveDizuControlActionClass& AClass, QObject* AOwner)
    : TzaDiveDizuBasicAction(AOwner), FClass(&AClass), FValue(DefaultActionValue(AClass.ValueType)) {
  // The name is a string_view, which need not end in a zero, so its length is passed along. The
  // class itself is kept by address and must outlive the action.
  setObjectName(QString::fromUtf8(AClass.Name.data(), static_cast<qsizetype>(AClass.Name.size())));
  setCheckable(AClass.Checkable);
  // No control is bound yet, so a class that only the control can supply is not found here;
  // DoAfterSetControl tries again.
  if (const TdxControlCommandClass* commandClass = GetCommandClass())
    SetDefaultImageNameInIconLibrary(commandClass->GetImageName());
}

namespace {

// Evaluated before the delegated constructor starts, so an unknown name throws before the base
// action is built.
const TzaDiveDizuControlActionClass& ActionClassOf(std::string_view AName) {
  const TzaDiveDizuControlActionClass* result = FindControlActionClass(AName);
  if (!result) TzaDiveDizuExceptions::ThrowArgumentException(u"AName", Utf8ToUtf16(std::string(AName)));
  return *result;
}

}  // namespace

TzaDiveDizuControlAction::TzaDiveDizuControlAction(std::string_view AName, QObject* AOwner)
    : TzaDiveDizuControlAction(ActionClassOf(AName), AOwner) {}

const TdxControlCommandClass* TzaDiveDizuControlAction::GetCommandClass() const {
  return ResolveCommandClass(*FClass, GetDiveDizuControl());
}

std::unique_ptr<TdxControlCommand> TzaDiveDizuControlAction::DoCreateCommand(TdxCustomDiveDizuControl* ATarget) const {
  // Resolved against ATarget, not the bound control, because the two may differ.
  const TdxControlCommandClass* commandClass = ResolveCommandClass(*FClass, ATarget);
  if (!commandClass) return nullptr;
  return commandClass->Create(ATarget);
}

std::unique_ptr<TdxControlCommand> TzaDiveDizuControlAction::CreateCommand(TdxCustomDiveDizuControl* ATarget) const {
  std::unique_ptr<TdxControlCommand> result = DoCreateCommand(ATarget);
  // Set here rather than in DoCreateCommand, so commands from an override get the source type as
  // well.
  if (result) result->SetCommandSourceType(TdxCommandSourceType::Menu);
  return result;
}

// The state starts out with the action's own flags and value. Execution hands them to the command
// as input; an update lets the command overwrite them before CopyFrom reads them back.
TdxCommandUIStateReference TzaDiveDizuControlAction::GetState(TdxControlCommand& ACommand) {
  TdxCommandUIStateReference result = ACommand.CreateDefaultCommandUIState();
  CopyTo(result.Get());
  return result;
}

void TzaDiveDizuControlAction::ExecuteTarget(QObject* ATarget) {
  // After this the bound control and the target are the same if the target is an editing control;
  // otherwise the command runs on the control already bound.
  UpdateControl(ATarget);
  if (TdxCustomDiveDizuControl* control = GetDiveDizuControl()) ExecuteCommandOn(*control);
}

void TzaDiveDizuControlAction::ExecuteCommandOn(TdxCustomDiveDizuControl& AControl) {
  // Comes before the command is made, so that anything it takes from the control on creation
  // already reflects the typed text.
  AControl.FlushPendingTextInput();
  const std::unique_ptr<TdxControlCommand> command = CreateCommand(&AControl);
  if (command) DoExecute(*command);
}

void TzaDiveDizuControlAction::DoExecute(TdxControlCommand& ACommand) {
  if (!IsValueAction()) {
    ACommand.Execute();
    return;
  }
  const TdxCommandUIStateReference state = GetState(ACommand);
  // The state is the only way the value reaches the command, which is why a value action cannot
  // use the plain Execute above.
  ACommand.ForceExecute(state.Get());
}

void TzaDiveDizuControlAction::DoAfterSetControl() {
  // An image that is already set is kept; only an action whose class was not found earlier gets
  // one now.
  if (!DefaultImageNameInIconLibrary().empty()) return;
  if (const TdxControlCommandClass* commandClass = GetCommandClass())
    SetDefaultImageNameInIconLibrary(commandClass->GetImageName());
}

void TzaDiveDizuControlAction::DoUpdateState() {
  TdxCustomDiveDizuControl* control = GetDiveDizuControl();
  const std::unique_ptr<TdxControlCommand> command = CreateCommand(control);
  if (!command) {
    // The command class is still missing: nothing the action could run.
    DoResetState();
    return;
  }
  const TdxCommandUIStateReference state = GetState(*command);
  command->UpdateUIState(state.Get());
  CopyFrom(state.Get());
}

void TzaDiveDizuControlAction::CopyFrom(IdxCommandUIState* AState) {
  // While someone holds the update bracket of a value action, the command's state is ignored, so
  // an idle update cannot replace the value in the meantime.
  if (IsValueAction() && IsLocked()) return;
  BeginUpdate();
  TdxCustomDiveDizuControl* control = GetDiveDizuControl();
  // The command's answer is not enough: a disabled control disables the action too.
  setEnabled(AState->GetEnabled() && control && control->isEnabled());
  setChecked(AState->GetChecked());
  setVisible(AState->GetVisible());
  EndUpdate();
  // Done after the bracket closes, so clients told of a new value see the flags already updated
  // and signals flowing again.
  if (IsValueAction()) CopyValueFrom(AState);
}

void TzaDiveDizuControlAction::CopyValueFrom(IdxCommandUIState* AState) {
  // Stays empty when the state carries no value of the held type, and the test after the visit
  // then keeps the old value.
  TzaDiveDizuActionValue stateValue;
  std::visit(
      [AState, &stateValue](const auto& AHeld) {
        using T = std::decay_t<decltype(AHeld)>;
        if constexpr (!std::is_same_v<T, std::monostate>) {
          if (IdxValueBasedCommandUIState<T>* valueState = ValueState<T>(AState)) stateValue = valueState->GetValue();
        }
      },
      FValue);
  if (std::holds_alternative<std::monostate>(stateValue) || IsActionValueEqual(stateValue, FValue)) return;
  // Assigned directly rather than through SetValue, which would run the command again with the
  // value it has just reported.
  FValue = std::move(stateValue);
  DoActionValueChanged();
}

void TzaDiveDizuControlAction::CopyTo(IdxCommandUIState* AState) {
  AState->SetEnabled(isEnabled());
  AState->SetChecked(isChecked());
  AState->SetVisible(isVisible());
  std::visit(
      [AState](const auto& AHeld) {
        using T = std::decay_t<decltype(AHeld)>;
        if constexpr (!std::is_same_v<T, std::monostate>) {
          if (IdxValueBasedCommandUIState<T>* valueState = ValueState<T>(AState)) valueState->SetValue(AHeld);
        }
      },
      FValue);
}

TdxString TzaDiveDizuControlAction::GetDefaultCaption() const {
  const TdxControlCommandClass* commandClass = GetCommandClass();
  if (!commandClass) return {};
  if (TdxCustomDiveDizuControl* control = GetDiveDizuControl()) {
    // This command is made only to ask whether the caption depends on the object at hand; it is
    // never executed. Without a control the class's fixed caption is used.
    const std::unique_ptr<TdxControlCommand> command = CreateCommand(control);
    if (command && command->NeedUseObjectLocalization()) return command->GetObjectMenuCaption();
  }
  return commandClass->GetMenuCaption();
}

TdxString TzaDiveDizuControlAction::GetDefaultHint() const {
  const TdxControlCommandClass* commandClass = GetCommandClass();
  if (!commandClass) return {};
  if (TdxCustomDiveDizuControl* control = GetDiveDizuControl()) {
    const std::unique_ptr<TdxControlCommand> command = CreateCommand(control);
    if (command && command->NeedUseObjectLocalization()) return command->GetObjectDescription();
  }
  return commandClass->GetDescription();
}

void TzaDiveDizuControlAction::SetValue(const TzaDiveDizuActionValue& AValue) {
  // AValue must hold the alternative of the class's value type, since GetValueAsVariant reads it
  // with std::get, which throws on another one.
  if (IsActionValueEqual(AValue, FValue)) return;
  // Stored before anything runs, because CopyTo passes FValue to the command. Clients are not told
  // here; they hear only of values that come from an update.
  FValue = AValue;
  // A disabled action keeps the value without running a command, until an update brings the
  // command's own value.
  if (!isEnabled()) return;
  if (Execute()) return;
  // Reached when Execute refuses the target, for instance when the action needs the control
  // focused but the user is typing in a value box. The command then runs on the bound control
  // directly.
  if (TdxCustomDiveDizuControl* control = GetDiveDizuControl()) ExecuteCommandOn(*control);
}

QVariant TzaDiveDizuControlAction::GetValueAsVariant() const {
  switch (FClass->ValueType) {
    case TzaDiveDizuControlActionValueType::AlphaColor: {
      const TdxAlphaColor color = std::get<TdxAlphaColor>(FValue);
      return TdxAlphaColors::IsTransparentOrEmpty(color) ? QVariant(clDefault) : QVariant(ToVclColor(color));
    }
    case TzaDiveDizuControlActionValueType::Single: {
      const float value = std::get<float>(FValue);
      // Zero counts as no size here, whereas the integer case below treats 0 as a real value and
      // only negatives as Null.
      return value > 0 ? QVariant(value) : QVariant();
    }
    case TzaDiveDizuControlActionValueType::String:
      return QString::fromStdU16String(std::get<TdxString>(FValue));
    case TzaDiveDizuControlActionValueType::Integer: {
      const int32_t value = std::get<int32_t>(FValue);
      return value < 0 ? QVariant() : QVariant(value);
    }
    case TzaDiveDizuControlActionValueType::None: break;
  }
  return {};
}

void TzaDiveDizuControlAction::SetValueAsVariant(const QVariant& AValue) {
  switch (FClass->ValueType) {
    case TzaDiveDizuControlActionValueType::AlphaColor:
      // The opposite of GetValueAsVariant: clDefault becomes the empty colour, any other number an
      // opaque one.
      SetValue(AValue.toInt() == clDefault ? TdxAlphaColors::Empty : FromVclColor(AValue.toInt()));
      return;
    case TzaDiveDizuControlActionValueType::Single:
      SetValue(SingleOf(AValue));
      return;
    case TzaDiveDizuControlActionValueType::String:
      SetValue(AValue.toString().toStdU16String());
      return;
    case TzaDiveDizuControlActionValueType::Integer:
      // Null is stored as -1, which GetValueAsVariant turns back into Null.
      SetValue(AValue.isNull() ? int32_t{-1} : AValue.toInt());
      return;
    case TzaDiveDizuControlActionValueType::None: return;
  }
}

float TzaDiveDizuControlAction::ValueAsPoints() const {
  TdxCustomDiveDizuControl* control = GetDiveDizuControl();
  const auto* value = std::get_if<int32_t>(&FValue);
  if (!control || !value) return 0;
  return control->GetDocumentModel()->UnitConverter().ModelUnitsToPointsF(static_cast<float>(*value));
}

void TzaDiveDizuControlAction::SetValueAsPoints(float AValue) {
  TdxCustomDiveDizuControl* control = GetDiveDizuControl();
  if (!control || !std::holds_alternative<int32_t>(FValue)) return;
  // The fraction is cut off toward zero, so a converted width of 14.9 is stored as 14.
  SetValue(static_cast<int32_t>(std::trunc(control->GetDocumentModel()->UnitConverter().PointsToModelUnitsF(AValue))));
}

// Clients are not owned and must be removed before they are destroyed. One added twice is told
// twice, and RemoveValueClient drops both entries.
void TzaDiveDizuControlAction::AddValueClient(IdxActionValueClient* AClient) { FValueClients.push_back(AClient); }

void TzaDiveDizuControlAction::RemoveValueClient(IdxActionValueClient* AClient) {
  std::erase(FValueClients, AClient);
}

void TzaDiveDizuControlAction::DoActionValueChanged() {
  const QVariant value = GetValueAsVariant();
  // Walks a copy of the list, so a client may add or remove clients while being told.
  for (IdxActionValueClient* client : std::vector<IdxActionValueClient*>(FValueClients)) client->ActionValueChanged(value);
}

// ---- TzaDiveDizuControlActionList ----

TzaDiveDizuControlActionList::TzaDiveDizuControlActionList() {
  // Without an event dispatcher in this thread no idle updates are connected, and the actions
  // change only when UpdateActions is called directly.
  if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
    FIdleConnection = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [this] { UpdateActions(); });
}

// The connected lambda holds a raw pointer to this list, so it would run on a destroyed object if
// the connection stayed.
TzaDiveDizuControlActionList::~TzaDiveDizuControlActionList() { QObject::disconnect(FIdleConnection); }

// Held through QPointer, so the list does not own its actions and they may be deleted at any time
// between updates.
void TzaDiveDizuControlActionList::Add(TzaDiveDizuBasicAction* AAction) { FActions.emplace_back(AAction); }

void TzaDiveDizuControlActionList::UpdateActions() {
  // Deleted actions go first, since the loop below uses each pointer without a null check.
  std::erase_if(FActions, [](const QPointer<TzaDiveDizuBasicAction>& AAction) { return AAction.isNull(); });
  QObject* target = FTarget ? static_cast<QObject*>(FTarget.data()) : QApplication::focusWidget();
  for (const QPointer<TzaDiveDizuBasicAction>& action : FActions) {
    // An action whose control is not the target it can handle is updated against its own control.
    // When the focus moves to a tool bar's edit box, bound actions therefore go on showing the
    // state of their control.
    QObject* actionTarget = action->GetDiveDizuControl() && !action->HandlesTarget(target)
                                ? static_cast<QObject*>(action->GetDiveDizuControl())
                                : target;
    action->UpdateTarget(actionTarget);
  }
}
