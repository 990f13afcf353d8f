/*
 * Builds the layers that turn a command's UI state into a formatting change and read the current
 * formatting back into that state. The common base deals with text and caret; a template layer
 * above it ties one modifier type to writing, reading and comparing a property of type T. Value
 * commands take the new value from the state, toggles derive it from the checked flag, and size
 * steps use neither. For a toggle the flag is both what is shown and what decides the new value,
 * so the state must be updated before the command runs. Case commands have no typed value and skip
 * the template layer.
 */
#pragma once

#include "commands/zaDiveDizu.Commands.Base.h"
#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Factory.h"

#include <memory>
#include <span>

// The font commands: one character property changed over every selected range, or
// over the word around the caret, or only in the caret's typing formatting.

class IdxInnerControl;
// Declared only, as this header handles it by reference and pointer; the unique_ptr member needs
// the full type wherever the commands are destroyed.
class TdxInputPosition;

// A state that also carries the value a value command sets or shows.
template <class T>
class IdxValueBasedCommandUIState : public virtual IdxCommandUIState {
public:
  // Returns a copy, so the caller's value does not change when the state is set again.
  virtual T GetValue() const = 0;
  virtual void SetValue(const T& AValue) = 0;
};

// The value interface inherits the state interface virtually, so the methods of the default state
// can serve it too and only the value needs code here.
template <class T>
class TdxDefaultValueBasedCommandUIState : public TdxDefaultCommandUIState, public IdxValueBasedCommandUIState<T> {
public:
  TdxDefaultValueBasedCommandUIState() = default;
  explicit TdxDefaultValueBasedCommandUIState(T AValue) : FValue(std::move(AValue)) {}
  T GetValue() const override { return FValue; }
  void SetValue(const T& AValue) override { FValue = AValue; }

private:
  // Value-initialised, so a state nobody has filled gives zero or an empty string, not an
  // undefined value.
  T FValue{};
};

// Sends one modifier to the text or to the caret and keeps the caret's formatting across the
// update. Derived classes decide how the modifier is built and how the caret takes it.
class TdxChangeCharacterPropertiesCommandBase : public TdxSelectionBasedPropertyChangeCommandBase {
public:
  using TdxSelectionBasedPropertyChangeCommandBase::TdxSelectionBasedPropertyChangeCommandBase;

  // A range takes AModifier on its runs; an empty one only in the typing formatting
  // (and, at a paragraph's end, on the paragraph mark too).
  virtual TdxDocumentModelChangeActions ChangeCharacterFormatting(const TdxDocumentModelPosition& AStart,
                                                                  const TdxDocumentModelPosition& AEnd,
                                                                  TdxRunPropertyModifierBase& AModifier);
  // Called only for an empty range. At a paragraph's end the mark has already taken the same
  // modifier by then.
  virtual void ChangeInputPositionCharacterFormatting(TdxRunPropertyModifierBase& AModifier) = 0;
  // Extends the inherited update with a last step that gives the caret its formatting back, if
  // ChangeCharacterFormatting kept a copy.
  void ModifyDocumentModel(IdxCommandUIState* AState) override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;

protected:
  TdxInputPosition& InputPosition() const;

private:
  void ApplyToParagraphMark(int32_t ALogPosition, TdxRunPropertyModifierBase& AModifier);

  // The typing formatting to give back after the update: the mark's change must not
  // reset what was just set for the caret.
  std::unique_ptr<TdxInputPosition> FKeptInputPosition;
};

// Adds the typed half: a modifier for T serves both to change the property and to read its current
// value. It is built for each use and not stored in the command.
template <class T>
class TdxChangeCharacterFormattingCommandBase : public TdxChangeCharacterPropertiesCommandBase {
public:
  using TdxChangeCharacterPropertiesCommandBase::TdxChangeCharacterPropertiesCommandBase;

  // Also called just to read the current value, with a fresh default state, so an implementation
  // must accept a state that still holds its defaults. It must not return null, because both
  // callers dereference the result.
  virtual std::unique_ptr<TdxRunPropertyModifier<T>> CreateModifier(IdxCommandUIState* AState) = 0;
  // True when every run of the range has the first run's value, which AValue receives.
  virtual bool ObtainRunsPropertyValue(int32_t AStart, int32_t ALength, T& AValue,
                                       const TdxRunPropertyModifier<T>& AModifier) {
    return AModifier.ObtainRunsPropertyValue(*GetActivePieceTable(), AStart, ALength, AValue);
  }

  // The modifier made here is the one that comes back to ChangeInputPositionCharacterFormatting
  // when the range is empty.
  TdxDocumentModelChangeActions ChangeProperty(const TdxDocumentModelPosition& AStart,
                                               const TdxDocumentModelPosition& AEnd,
                                               IdxCommandUIState* AState) override {
    const std::unique_ptr<TdxRunPropertyModifier<T>> modifier = CreateModifier(AState);
    return ChangeCharacterFormatting(AStart, AEnd, *modifier);
  }
  void ChangeInputPositionCharacterFormatting(TdxRunPropertyModifierBase& AModifier) override {
    // The cast is unchecked. It holds because ChangeProperty passes on a modifier from
    // CreateModifier, which is of this type; a modifier of another type handed in from elsewhere
    // would be undefined behaviour.
    static_cast<TdxRunPropertyModifier<T>&>(AModifier).ModifyInputPosition(InputPosition());
  }

  // True when the selection holds one value, which AValue receives (the first
  // range's first value otherwise).
  bool GetCurrentPropertyValue(T& AValue) {
    // The state is a throwaway one: the modifier is needed here as a reader of the property, and
    // the value it would set plays no part.
    const TdxCommandUIStateReference state = CreateDefaultCommandUIState();
    const std::unique_ptr<TdxRunPropertyModifier<T>> modifier = CreateModifier(state.Get());
    const std::vector<TdxSelectionItem*> items = GetSelectionItems();
    for (size_t i = 0; i < items.size(); ++i) {
      const int32_t start = CalculateStartPosition(*items[i], false).LogPosition();
      const int32_t end = CalculateEndPosition(*items[i], false).LogPosition();
      // A single empty range is a bare caret with no run to read, so the typing formatting
      // answers, and one value is uniform by nature.
      if (items.size() == 1 && start == end) {
        AValue = modifier->GetInputPositionPropertyValue(InputPosition());
        return true;
      }
      T value{};
      const bool uniform = ObtainRunsPropertyValue(start, end - start, value, *modifier);
      // Stored before the test below, so the caller has the first value even when the result is
      // false. The colour commands rely on this.
      if (i == 0) AValue = value;
      // Ranges of size 12, 12 and 14 stop at the third with false and AValue 12. A range that is
      // mixed in itself stops the loop at once, even if it is the first.
      if (!uniform || (i > 0 && !modifier->IsValueEquals(value, AValue))) return false;
    }
    // Also reached when there are no items at all; AValue then keeps what the caller put in it.
    return true;
  }
};

// The value comes from the state the caller filled.
template <class T>
class TdxChangeCharacterValueCommandBase : public TdxChangeCharacterFormattingCommandBase<T> {
public:
  using TdxChangeCharacterFormattingCommandBase<T>::TdxChangeCharacterFormattingCommandBase;

  // GetCurrentPropertyValue builds its modifier from this state. With a state that has no value,
  // StateValue would raise an error even when the command is only being updated.
  TdxCommandUIStateReference CreateDefaultCommandUIState() override {
    return TdxCommandUIStateReference(new TdxDefaultValueBasedCommandUIState<T>());
  }
  void UpdateUIStateCore(IdxCommandUIState* AState) override {
    // The restrictions come first and apply to every kind of state, also to one that cannot take a
    // value.
    TdxChangeCharacterFormattingCommandBase<T>::UpdateUIStateCore(AState);
    auto* valueState = dynamic_cast<IdxValueBasedCommandUIState<T>*>(AState);
    // A caller interested only in whether the command is enabled may pass a plain state; the
    // selection's text is then not read for a value.
    if (!valueState) return;
    T value{};
    const bool uniform = this->GetCurrentPropertyValue(value);
    // The derived class decides how a mixed selection is shown: a blank, a marker number or the
    // first value.
    valueState->SetValue(ShownValue(uniform, value));
  }

protected:
  // What the state shows for the current value.
  virtual T ShownValue(bool AUniform, const T& AValue) const = 0;
  // The value to set; a state without one is a caller's fault.
  static T StateValue(IdxCommandUIState* AState) {
    // The cast also gives null for a null state, which therefore raises the same error.
    auto* result = dynamic_cast<IdxValueBasedCommandUIState<T>*>(AState);
    if (!result) TzaDiveDizuExceptions::ThrowInternalException();
    return result->GetValue();
  }
};

// Keeps the checked flag in step with the selection. Derived classes read the flag in
// CreateModifier to choose between setting and clearing the property.
template <class T>
class TdxToggleChangeCharacterFormattingCommandBase : public TdxChangeCharacterFormattingCommandBase<T> {
public:
  using TdxChangeCharacterFormattingCommandBase<T>::TdxChangeCharacterFormattingCommandBase;

  // Asked only about a value that the whole selection shares.
  virtual bool IsCheckedValue(const T& AValue) const = 0;
  bool IsChecked() {
    T value{};
    // A mixed selection is unchecked whatever its first value. Over text that is half bold, the
    // bold command is therefore unchecked, and running it makes all of it bold.
    return this->GetCurrentPropertyValue(value) && IsCheckedValue(value);
  }
  void UpdateUIStateCore(IdxCommandUIState* AState) override {
    TdxChangeCharacterFormattingCommandBase<T>::UpdateUIStateCore(AState);
    // IsChecked builds its modifier from a state of its own, so AState's old flag does not
    // influence the new one.
    AState->SetChecked(IsChecked());
  }
};

class TdxToggleCharacterFormattingBoolPropertyCommand : public TdxToggleChangeCharacterFormattingCommandBase<bool> {
public:
  using TdxToggleChangeCharacterFormattingCommandBase::TdxToggleChangeCharacterFormattingCommandBase;
  // The property's value is the checked flag itself, so such commands need only a modifier.
  bool IsCheckedValue(const bool& AValue) const override { return AValue; }
};

// Checked when the selection has the command's own type everywhere; sets the type's
// 0 (None, Normal) when checked, else its own.
template <class T>
class TdxToggleTypeCommandBase : public TdxToggleChangeCharacterFormattingCommandBase<T> {
public:
  using TdxToggleChangeCharacterFormattingCommandBase<T>::TdxToggleChangeCharacterFormattingCommandBase;
  // Any other type counts as unchecked. Over doubly underlined text the single underline command
  // is unchecked, and running it changes double to single.
  bool IsCheckedValue(const T& AValue) const override { return AValue == GetOwnType(); }

protected:
  // Must differ from T's zero value; otherwise both branches of NewValue would give the same
  // result and the command could not switch anything off.
  virtual T GetOwnType() const = 0;
  // Over singly underlined text the single underline command is checked and gives T{}, which
  // clears the line; over plain text it gives Single.
  T NewValue(IdxCommandUIState* AState) const { return AState->GetChecked() ? T{} : GetOwnType(); }
};

// A concrete class only names its underline type; comparing, setting and clearing then follow from
// the inherited toggle.
class TdxToggleFontUnderlineCommandBase : public TdxToggleTypeCommandBase<TzaDiveDizuUnderlineType> {
public:
  using TdxToggleTypeCommandBase::TdxToggleTypeCommandBase;
  virtual TzaDiveDizuUnderlineType GetUnderlineType() const = 0;
  std::unique_ptr<TdxRunPropertyModifier<TzaDiveDizuUnderlineType>> CreateModifier(IdxCommandUIState* AState) override {
    return TdxPieceTableModifiers::CreateRunFontUnderlineTypeModifier(NewValue(AState));
  }

protected:
  // Links the public answer to the toggle's protected one, so the type is stated in one place.
  TzaDiveDizuUnderlineType GetOwnType() const override { return GetUnderlineType(); }
};

// Works like the underline base. Single and double are values of one property, so setting one
// replaces the other.
class TdxToggleFontStrikeoutCommandBase : public TdxToggleTypeCommandBase<TzaDiveDizuStrikeoutType> {
public:
  using TdxToggleTypeCommandBase::TdxToggleTypeCommandBase;
  virtual TzaDiveDizuStrikeoutType GetStrikeoutType() const = 0;
  std::unique_ptr<TdxRunPropertyModifier<TzaDiveDizuStrikeoutType>> CreateModifier(IdxCommandUIState* AState) override {
    return TdxPieceTableModifiers::CreateRunFontStrikeoutTypeModifier(NewValue(AState));
  }

protected:
  TzaDiveDizuStrikeoutType GetOwnType() const override { return GetStrikeoutType(); }
};

// Here the concrete classes answer GetOwnType directly. Superscript and subscript are values of
// one property, so a run cannot have both.
class TdxToggleFontScriptCommandBase : public TdxToggleTypeCommandBase<TdxCharacterFormattingScript> {
public:
  using TdxToggleTypeCommandBase::TdxToggleTypeCommandBase;
  std::unique_ptr<TdxRunPropertyModifier<TdxCharacterFormattingScript>> CreateModifier(
      IdxCommandUIState* AState) override {
    return TdxPieceTableModifiers::CreateRunScriptModifier(NewValue(AState));
  }
};

// Changes only existing text: the typing formatting has no case.
class TdxChangeCaseCommandBase : public TdxChangeCharacterPropertiesCommandBase {
public:
  using TdxChangeCharacterPropertiesCommandBase::TdxChangeCharacterPropertiesCommandBase;

  // Takes no state, as the new case does not depend on a value or a checked flag. ChangeProperty
  // dereferences the result, so null is allowed only where the command never gets that far.
  virtual std::unique_ptr<TdxRunPropertyModifierBase> CreateModifier() = 0;
  TdxDocumentModelChangeActions ChangeProperty(const TdxDocumentModelPosition& AStart,
                                               const TdxDocumentModelPosition& AEnd, IdxCommandUIState*) override;
  // Still called for an empty range, and must then leave the caret's formatting as it is.
  void ChangeInputPositionCharacterFormatting(TdxRunPropertyModifierBase&) override {}
};

// The size steps take no value from the state.
class TdxFontSizeStepCommandBase : public TdxChangeCharacterFormattingCommandBase<int32_t> {
public:
  using TdxChangeCharacterFormattingCommandBase::TdxChangeCharacterFormattingCommandBase;

protected:
  // The list comes from the inner control at each call and is not kept by the command.
  const TdxPredefinedFontSizeCollection& PredefinedFontSizes() const;
};

// The class-level answers of a formatting command class.
#define ZADIVEDIZU_PROPERTY_COMMAND_CLASS(AClass)  \
  static TzaDiveDizuCommandId Id();                \
  static TdxString GetMenuCaption();               \
  static TdxString GetDescription();               \
  const TdxControlCommandClass& GetCommandClass() const override { return TdxControlCommandClass::Of<AClass>(); }

// Sets the font name the state carries and shows the selection's name there.
class TdxChangeFontNameCommand : public TdxChangeCharacterValueCommandBase<TdxString> {
public:
  using TdxChangeCharacterValueCommandBase::TdxChangeCharacterValueCommandBase;
  // The macro must be given the enclosing class: GetCommandClass answers for whichever class is
  // named, and a wrong name would still compile.
  ZADIVEDIZU_PROPERTY_COMMAND_CLASS(TdxChangeFontNameCommand)
  std::unique_ptr<TdxRunPropertyModifier<TdxString>> CreateModifier(IdxCommandUIState* AState) override;

protected:
  // For mixed fonts AValue holds only the first one, so an empty name is shown in its place.
  TdxString ShownValue(bool AUniform, const TdxString& AValue) const override { return AUniform ? AValue : TdxString(); }
};

// Shows and sets sizes as float. The value shown for mixed text needs special treatment when it
// comes back through CreateModifier.
class TdxChangeFontSizeCommand : public TdxChangeCharacterValueCommandBase<float> {
public:
  using TdxChangeCharacterValueCommandBase::TdxChangeCharacterValueCommandBase;
  ZADIVEDIZU_PROPERTY_COMMAND_CLASS(TdxChangeFontSizeCommand)
  std::unique_ptr<TdxRunPropertyModifier<float>> CreateModifier(IdxCommandUIState* AState) override;

protected:
  // The -1 marks mixed sizes. If the state is executed unchanged, CreateModifier recognises the
  // same number and passes 0 to the modifier.
  float ShownValue(bool AUniform, const float& AValue) const override { return AUniform ? AValue : -1.0f; }
};

// The colours show the first run's colour even over mixed text.
class TdxChangeColorCommandBase : public TdxChangeCharacterValueCommandBase<TdxAlphaColor> {
public:
  using TdxChangeCharacterValueCommandBase::TdxChangeCharacterValueCommandBase;

protected:
  // Ignores the uniform flag. This works because GetCurrentPropertyValue fills AValue before it
  // reports a mixed selection.
  TdxAlphaColor ShownValue(bool, const TdxAlphaColor& AValue) const override { return AValue; }
};

class TdxChangeFontColorCommand : public TdxChangeColorCommandBase {
public:
  using TdxChangeColorCommandBase::TdxChangeColorCommandBase;
  ZADIVEDIZU_PROPERTY_COMMAND_CLASS(TdxChangeFontColorCommand)
  std::unique_ptr<TdxRunPropertyModifier<TdxAlphaColor>> CreateModifier(IdxCommandUIState* AState) override;
};

// Used on its own and also as the inner command of TdxChangeFontBackColorByMouseCommand, which
// shows its state and texts.
class TdxChangeFontBackColorCommand : public TdxChangeColorCommandBase {
public:
  using TdxChangeColorCommandBase::TdxChangeColorCommandBase;
  ZADIVEDIZU_PROPERTY_COMMAND_CLASS(TdxChangeFontBackColorCommand)
  std::unique_ptr<TdxRunPropertyModifier<TdxAlphaColor>> CreateModifier(IdxCommandUIState* AState) override;
};

// Checked only when the whole selection is bold; running it then removes bold, and in all other
// cases sets it everywhere.
class TdxToggleFontBoldCommand : public TdxToggleCharacterFormattingBoolPropertyCommand {
public:
  using TdxToggleCharacterFormattingBoolPropertyCommand::TdxToggleCharacterFormattingBoolPropertyCommand;
  ZADIVEDIZU_PROPERTY_COMMAND_CLASS(TdxToggleFontBoldCommand)
  std::unique_ptr<TdxRunPropertyModifier<bool>> CreateModifier(IdxCommandUIState* AState) override;
};

class TdxToggleFontItalicCommand : public TdxToggleCharacterFormattingBoolPropertyCommand {
public:
  using TdxToggleCharacterFormattingBoolPropertyCommand::TdxToggleCharacterFormattingBoolPropertyCommand;
  ZADIVEDIZU_PROPERTY_COMMAND_CLASS(TdxToggleFontItalicCommand)
  std::unique_ptr<TdxRunPropertyModifier<bool>> CreateModifier(IdxCommandUIState* AState) override;
};

class TdxToggleFontUnderlineCommand : public TdxToggleFontUnderlineCommandBase {
public:
  using TdxToggleFontUnderlineCommandBase::TdxToggleFontUnderlineCommandBase;
  ZADIVEDIZU_PROPERTY_COMMAND_CLASS(TdxToggleFontUnderlineCommand)
  TzaDiveDizuUnderlineType GetUnderlineType() const override { return TzaDiveDizuUnderlineType::Single; }
};

// Shares one property with the single underline command, so at most one of the two is checked for
// a given selection.
class TdxToggleFontDoubleUnderlineCommand : public TdxToggleFontUnderlineCommandBase {
public:
  using TdxToggleFontUnderlineCommandBase::TdxToggleFontUnderlineCommandBase;
  ZADIVEDIZU_PROPERTY_COMMAND_CLASS(TdxToggleFontDoubleUnderlineCommand)
  TzaDiveDizuUnderlineType GetUnderlineType() const override { return TzaDiveDizuUnderlineType::Double; }
};

class TdxToggleFontStrikeoutCommand : public TdxToggleFontStrikeoutCommandBase {
public:
  using TdxToggleFontStrikeoutCommandBase::TdxToggleFontStrikeoutCommandBase;
  ZADIVEDIZU_PROPERTY_COMMAND_CLASS(TdxToggleFontStrikeoutCommand)
  TzaDiveDizuStrikeoutType GetStrikeoutType() const override { return TzaDiveDizuStrikeoutType::Single; }
};

// Over singly struck text this is unchecked, and running it replaces the single line with a double
// one.
class TdxToggleFontDoubleStrikeoutCommand : public TdxToggleFontStrikeoutCommandBase {
public:
  using TdxToggleFontStrikeoutCommandBase::TdxToggleFontStrikeoutCommandBase;
  ZADIVEDIZU_PROPERTY_COMMAND_CLASS(TdxToggleFontDoubleStrikeoutCommand)
  TzaDiveDizuStrikeoutType GetStrikeoutType() const override { return TzaDiveDizuStrikeoutType::Double; }
};

// Over subscript text this is unchecked, so running it turns the text to superscript in one step,
// without passing through normal.
class TdxToggleFontSuperscriptCommand : public TdxToggleFontScriptCommandBase {
public:
  using TdxToggleFontScriptCommandBase::TdxToggleFontScriptCommandBase;
  ZADIVEDIZU_PROPERTY_COMMAND_CLASS(TdxToggleFontSuperscriptCommand)

protected:
  TdxCharacterFormattingScript GetOwnType() const override { return TdxCharacterFormattingScript::Superscript; }
};

class TdxToggleFontSubscriptCommand : public TdxToggleFontScriptCommandBase {
public:
  using TdxToggleFontScriptCommandBase::TdxToggleFontScriptCommandBase;
  ZADIVEDIZU_PROPERTY_COMMAND_CLASS(TdxToggleFontSubscriptCommand)

protected:
  TdxCharacterFormattingScript GetOwnType() const override { return TdxCharacterFormattingScript::Subscript; }
};

// Moves the size with the help of the control's predefined sizes, so what one step means depends
// on that list.
class TdxIncreaseFontSizeCommand : public TdxFontSizeStepCommandBase {
public:
  using TdxFontSizeStepCommandBase::TdxFontSizeStepCommandBase;
  ZADIVEDIZU_PROPERTY_COMMAND_CLASS(TdxIncreaseFontSizeCommand)
  std::unique_ptr<TdxRunPropertyModifier<int32_t>> CreateModifier(IdxCommandUIState* AState) override;
};

class TdxDecreaseFontSizeCommand : public TdxFontSizeStepCommandBase {
public:
  using TdxFontSizeStepCommandBase::TdxFontSizeStepCommandBase;
  ZADIVEDIZU_PROPERTY_COMMAND_CLASS(TdxDecreaseFontSizeCommand)
  std::unique_ptr<TdxRunPropertyModifier<int32_t>> CreateModifier(IdxCommandUIState* AState) override;
};

// Changes the size without the predefined list, unlike TdxIncreaseFontSizeCommand.
class TdxIncrementFontSizeCommand : public TdxFontSizeStepCommandBase {
public:
  using TdxFontSizeStepCommandBase::TdxFontSizeStepCommandBase;
  ZADIVEDIZU_PROPERTY_COMMAND_CLASS(TdxIncrementFontSizeCommand)
  std::unique_ptr<TdxRunPropertyModifier<int32_t>> CreateModifier(IdxCommandUIState* AState) override;
};

class TdxDecrementFontSizeCommand : public TdxFontSizeStepCommandBase {
public:
  using TdxFontSizeStepCommandBase::TdxFontSizeStepCommandBase;
  ZADIVEDIZU_PROPERTY_COMMAND_CLASS(TdxDecrementFontSizeCommand)
  std::unique_ptr<TdxRunPropertyModifier<int32_t>> CreateModifier(IdxCommandUIState* AState) override;
};

// The case commands neither show a value nor set the checked flag; their state update applies only
// the inherited restrictions.
class TdxMakeTextUpperCaseCommand : public TdxChangeCaseCommandBase {
public:
  using TdxChangeCaseCommandBase::TdxChangeCaseCommandBase;
  ZADIVEDIZU_PROPERTY_COMMAND_CLASS(TdxMakeTextUpperCaseCommand)
  std::unique_ptr<TdxRunPropertyModifierBase> CreateModifier() override;
};

class TdxMakeTextLowerCaseCommand : public TdxChangeCaseCommandBase {
public:
  using TdxChangeCaseCommandBase::TdxChangeCaseCommandBase;
  ZADIVEDIZU_PROPERTY_COMMAND_CLASS(TdxMakeTextLowerCaseCommand)
  std::unique_ptr<TdxRunPropertyModifierBase> CreateModifier() override;
};

// Not a toggle in the sense of the classes above: it has no checked state, and its modifier is
// built without any input from the command.
class TdxToggleTextCaseCommand : public TdxChangeCaseCommandBase {
public:
  using TdxChangeCaseCommandBase::TdxChangeCaseCommandBase;
  ZADIVEDIZU_PROPERTY_COMMAND_CLASS(TdxToggleTextCaseCommand)
  std::unique_ptr<TdxRunPropertyModifierBase> CreateModifier() override;
};

// The ribbon's "Change Case" drop-down: enabled like its entries, it does nothing itself.
class TdxChangeTextCasePlaceholderCommand : public TdxChangeCaseCommandBase {
public:
  using TdxChangeCaseCommandBase::TdxChangeCaseCommandBase;
  ZADIVEDIZU_PROPERTY_COMMAND_CLASS(TdxChangeTextCasePlaceholderCommand)
  std::unique_ptr<TdxRunPropertyModifierBase> CreateModifier() override { return nullptr; }
  // Must stay empty: a run that reached ChangeProperty would dereference the null modifier
  // returned above.
  void ForceExecute(IdxCommandUIState*) override {}
};

// The highlight button while the mouse paints: it shows its inner command's state and
// does nothing itself, so the mouse's selection state never runs it.
class TdxChangeFontBackColorByMouseCommand : public TzaDiveDizuCommand {
public:
  // The inner command is built for the same control, so the state it reports is that of the same
  // selection.
  explicit TdxChangeFontBackColorByMouseCommand(IzaDiveDizuControl* AControl);
  static TdxString GetMenuCaption() { return TdxChangeFontBackColorCommand::GetMenuCaption(); }
  static TdxString GetDescription() { return TdxChangeFontBackColorCommand::GetDescription(); }
  static bool IsChangeByMouse() { return false; }
  // The state has to come from the inner command, because only a state that carries a colour
  // receives the current value in the update.
  TdxCommandUIStateReference CreateDefaultCommandUIState() override { return FCommand.CreateDefaultCommandUIState(); }
  // Calls the inner command's public update, so its restrictions and its colour both reach AState.
  void UpdateUIStateCore(IdxCommandUIState* AState) override { FCommand.UpdateUIState(AState); }
  void ForceExecute(IdxCommandUIState*) override {}

private:
  // Held by value, so it lives exactly as long as this command. It is asked for states and is not
  // executed here.
  TdxChangeFontBackColorCommand FCommand;
};

// The character commands in identifier order, for the command table.
std::span<const TdxControlCommandClass* const> CharacterFormattingCommandClasses();
void RegisterCharacterFormattingCommands(IdxInnerControl& AControl);
