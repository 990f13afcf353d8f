/*
 * Splits each family of display commands into a base class with the shared behaviour and small
 * subclasses that supply what differs: which ruler, which zoom arithmetic, which view. The bases
 * call down through protected virtual methods, so a new variant usually needs just those answers
 * and its class-level data. The static methods describe a command without an instance, and
 * GetCommandClass leads from an instance to its class object. A value-based command takes its
 * value from the state in ForceExecute and uses it in ExecuteCore, so the state has to be filled
 * before the command is run.
 */
#pragma once

// The commands that change how the document is shown, not what it holds: hidden text,
// the rulers, the zoom and the active view, and the page colour. Zoom, zoom percent
// and page colour carry their value in a value-based state, which a gallery or spin
// edit reads and fills.

#include "commands/zaDiveDizu.Commands.Base.h"
#include "foundation/zaDiveDizu.Utils.Colors.h"

#include <optional>
#include <span>

// Named only by reference in this header, so a forward declaration is enough.
class IdxInnerControl;
class TdxRulerOptions;
// The fixed underlying type lets the enum be passed by value without its definition. It must match
// the type given where the enumerators are declared, or the two do not compile together.
enum class TzaDiveDizuRulerVisibility : uint8_t;

// ---- hidden text ----

class TdxToggleShowWhitespaceCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  // Static, because a command class is asked for its identity before an instance exists.
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"Format\\ShowHidden.png"; }
  // Must name its own class: a line copied from another command and left unchanged would make this
  // one report the other's class.
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxToggleShowWhitespaceCommand>();
  }
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  // Flips the option inside a model update, then has the selection checked against the text that
  // is now visible.
  void ExecuteCore() override;

protected:
  // Each end of a selection in text just hidden moves forward to visible text.
  virtual void EnsureSelectionVisible();
};

// ---- rulers ----

class TdxToggleShowRulersCommandBase : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  // Disabled in a view that never shows this ruler.
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  // A visible ruler is hidden; a hidden one goes back to the view's default.
  void ExecuteCore() override;

protected:
  // Used twice: it decides whether the command is enabled, and what the Auto setting means in the
  // active view.
  virtual bool GetShowRulerByDefault() const = 0;
  // Turns the three-valued option into a yes or no. Checking the menu item and choosing the next
  // setting both go through it, so the two cannot disagree.
  virtual bool IsRulerVisible(TzaDiveDizuRulerVisibility AVisibility) const;
  // Const only for the command object: the options it returns are meant to be changed.
  virtual TdxRulerOptions& GetModifyOptions() const = 0;
};

// Supplies the horizontal ruler's default and options. Both overrides must speak of the same
// ruler, or the command would show the state of one and change the other.
class TdxToggleShowHorizontalRulerCommand : public TdxToggleShowRulersCommandBase {
public:
  using TdxToggleShowRulersCommandBase::TdxToggleShowRulersCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"DiveDizu\\RulerHorizontal.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxToggleShowHorizontalRulerCommand>();
  }

protected:
  bool GetShowRulerByDefault() const override;
  TdxRulerOptions& GetModifyOptions() const override;
};

// The vertical counterpart, with its own default, so a view can offer one ruler and not the other.
class TdxToggleShowVerticalRulerCommand : public TdxToggleShowRulersCommandBase {
public:
  using TdxToggleShowRulersCommandBase::TdxToggleShowRulersCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"DiveDizu\\RulerVertical.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxToggleShowVerticalRulerCommand>();
  }

protected:
  bool GetShowRulerByDefault() const override;
  TdxRulerOptions& GetModifyOptions() const override;
};

// ---- zoom ----

// The view's zoom factor, offered as the behaviour options allow zooming.
class TdxZoomCommandBase : public TzaDiveDizuMenuItemSimpleCommand {
public:
  // Added to or taken from the factor, so it is a tenth of the original size at any zoom: 1.0 goes
  // to 1.1, and 3.0 to 3.1.
  static constexpr float DefaultDelta = 0.1f;

  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  void ExecuteCore() override;

  std::optional<float> Delta() const { return FDelta; }
  // Only an empty value brings back the default step. Zero counts as a given step and leaves the
  // factor where it is, apart from the limits.
  void SetDelta(std::optional<float> AValue) { FDelta = AValue; }

protected:
  // Gets the active view's factor at the moment of execution. The step commands build on it, while
  // the value commands ignore it.
  virtual float CalculateNewZoomFactor(float AOldZoomFactor) = 0;
  float GetActualDelta() const { return FDelta.value_or(DefaultDelta); }
  float GetZoomFactor() const;
  // The view keeps the factor within its own limits.
  void SetZoomFactor(float AValue);
  // This limit and the minimum below are applied by the step commands. A zoom given as a value
  // does not consult them and relies on the view's own limits.
  float MaxZoomFactor() const;
  float MinZoomFactor() const;

private:
  std::optional<float> FDelta;
};

// Raises the factor by one step per run, so the result depends on the zoom before it.
class TdxZoomInCommand : public TdxZoomCommandBase {
public:
  using TdxZoomCommandBase::TdxZoomCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"Zoom\\ZoomIn.png"; }
  const TdxControlCommandClass& GetCommandClass() const override { return TdxControlCommandClass::Of<TdxZoomInCommand>(); }

protected:
  // Never past the behaviour options' maximum, whatever it is.
  float CalculateNewZoomFactor(float AOldZoomFactor) override;
};

// Lowers the factor by the same step that zooming in adds, so the two undo each other, rounding
// aside, unless a limit cuts one of them short.
class TdxZoomOutCommand : public TdxZoomCommandBase {
public:
  using TdxZoomCommandBase::TdxZoomCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"Zoom\\ZoomOut.png"; }
  const TdxControlCommandClass& GetCommandClass() const override { return TdxControlCommandClass::Of<TdxZoomOutCommand>(); }

protected:
  float CalculateNewZoomFactor(float AOldZoomFactor) override;
};

// A zoom given as a value: the state shows the current one and brings the new one.
class TdxZoomValueCommandBase : public TdxZoomCommandBase {
public:
  using TdxZoomCommandBase::TdxZoomCommandBase;
  // The new state already holds the current zoom in the command's own units: a factor of 0.75 is
  // 75 for a percentage and 0.75 for a plain factor.
  TdxCommandUIStateReference CreateDefaultCommandUIState() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  // Takes the value over from the state before the execution that uses it.
  void ForceExecute(IdxCommandUIState* AState) override;

protected:
  // How many of the value's units make a zoom factor of 1.
  virtual float GetValueScale() const = 0;
  // Undoes the scaling applied when the state was filled: 150 with a scale of 100 gives 1.5. The
  // old factor is not used, so running twice with one value gives the same zoom. The scale must
  // not be zero.
  float CalculateNewZoomFactor(float) override { return FValue / GetValueScale(); }
  float Value() const { return FValue; }
  void SetValue(float AValue) { FValue = AValue; }

private:
  // In the subclass's units, not as a factor. It stays 0 until a setter or a state brings a value.
  float FValue = 0;
};

class TdxZoomCommand : public TdxZoomValueCommandBase {
public:
  using TdxZoomValueCommandBase::TdxZoomValueCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override { return TdxControlCommandClass::Of<TdxZoomCommand>(); }
  float ZoomFactor() const { return Value(); }
  // Hides the base class method of the same name, which is not virtual. This one only stores the
  // value for the next execution; the base class still calls its own to change the view.
  void SetZoomFactor(float AValue) { SetValue(AValue); }

protected:
  // The value is the factor itself, so scaling leaves it unchanged.
  float GetValueScale() const override { return 1.0f; }
};

// Differs from the plain zoom command just in its unit and identity: 100 stands for a factor of 1.
class TdxZoomPercentCommand : public TdxZoomValueCommandBase {
public:
  using TdxZoomValueCommandBase::TdxZoomValueCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxZoomPercentCommand>();
  }
  float ZoomPercent() const { return Value(); }
  // Stores the percentage; the view changes when the command is executed.
  void SetZoomPercent(float AValue) { SetValue(AValue); }

protected:
  float GetValueScale() const override { return 100.0f; }
};

// ---- views ----

class TdxSwitchActiveViewCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  // Checked while its view is the active one.
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  void ExecuteCore() override;

protected:
  // Both the checked mark and the switch itself use this answer, so the item marked is the one
  // that would be activated.
  virtual TzaDiveDizuViewType GetViewType() const = 0;
};

// AName is used both inside the class name and as the enumerator: Draft gives
// TdxSwitchToDraftViewCommand and TzaDiveDizuViewType::Draft. It must therefore be an existing
// view type. The three static methods without a body still need definitions in the source file.
#define ZADIVEDIZU_SWITCH_VIEW_COMMAND(AName, AImage)                                                                \
  class TdxSwitchTo##AName##ViewCommand : public TdxSwitchActiveViewCommand {                                      \
  public:                                                                                                            \
    using TdxSwitchActiveViewCommand::TdxSwitchActiveViewCommand;                                                    \
    static TzaDiveDizuCommandId Id();                                                                                \
    static TdxString GetMenuCaption();                                                                               \
    static TdxString GetDescription();                                                                               \
    static TdxString GetImageName() { return AImage; }                                                               \
    const TdxControlCommandClass& GetCommandClass() const override {                                                 \
      return TdxControlCommandClass::Of<TdxSwitchTo##AName##ViewCommand>();                                         \
    }                                                                                                                \
                                                                                                                     \
  protected:                                                                                                         \
    TzaDiveDizuViewType GetViewType() const override { return TzaDiveDizuViewType::AName; }                          \
  };

// A further view needs a line here and, in the source file, its class-level answers and an entry
// in the command list.
ZADIVEDIZU_SWITCH_VIEW_COMMAND(Draft, u"DiveDizu\\DraftView.png")
ZADIVEDIZU_SWITCH_VIEW_COMMAND(PrintLayout, u"DiveDizu\\PrintLayoutView.png")
ZADIVEDIZU_SWITCH_VIEW_COMMAND(Simple, u"DiveDizu\\SimpleView.png")
#undef ZADIVEDIZU_SWITCH_VIEW_COMMAND

// ---- page colour ----

// Runs only with a value-based state, whose colour it gives the page background.
class TdxChangePageColorCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"Format\\FillBackground.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxChangePageColorCommand>();
  }
  TdxCommandUIStateReference CreateDefaultCommandUIState() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  void ForceExecute(IdxCommandUIState* AState) override;
  // Uses the colour in FColor, so it is meant to be reached through ForceExecute, which fills that
  // field.
  void ExecuteCore() override;

private:
  // Carries the colour from ForceExecute to ExecuteCore. It is not the document's current colour,
  // which is read from the document properties.
  TdxAlphaColor FColor = 0;
};

// The view commands, in identifier order.
std::span<const TdxControlCommandClass* const> ViewCommandClasses();
// Passes the list above to the control in one call.
void RegisterViewCommands(IdxInnerControl& AControl);
