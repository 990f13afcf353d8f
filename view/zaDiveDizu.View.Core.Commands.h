#pragma once

#include "foundation/zaDiveDizu.Utils.Types.h"

#include <cstdint>
#include <memory>
#include <vector>

// The command bases: the state a command fills, the execute / can-execute /
// update-state protocol, and the restriction helpers of the editing commands.

enum class TzaDiveDizuCommandId : uint16_t;
enum class TzaDiveDizuViewType : uint8_t;
class IdxInnerControl;
class IdxServiceProvider;
class IzaDiveDizuControl;
class TdxDocumentModel;
class TdxPieceTable;
class TdxSelectionItem;
class TdxTable;
class TzaDiveDizuControlOptionsBase;
class TzaDiveDizuView;

// Enabled, visible and checked: what menus and ribbon items show of a command.
// Shared by its holders; virtual base so that value-carrying states can join it.
class IdxCommandUIState : public virtual TdxReferencedObject {
public:
  virtual bool GetEnabled() const = 0;
  virtual bool GetVisible() const = 0;
  virtual bool GetChecked() const = 0;
  virtual void SetEnabled(bool AValue) = 0;
  virtual void SetVisible(bool AValue) = 0;
  virtual void SetChecked(bool AValue) = 0;
};

using TdxCommandUIStateReference = TdxReference<IdxCommandUIState>;

class TdxDefaultCommandUIState : public virtual IdxCommandUIState {
public:
  bool GetEnabled() const override { return FIsEnabled; }
  bool GetVisible() const override { return FIsVisible; }
  bool GetChecked() const override { return FIsChecked; }
  void SetEnabled(bool AValue) override { FIsEnabled = AValue; }
  void SetVisible(bool AValue) override { FIsVisible = AValue; }
  void SetChecked(bool AValue) override { FIsChecked = AValue; }

private:
  bool FIsEnabled = true;
  bool FIsChecked = false;
  bool FIsVisible = true;
};

// Who started a command; the keyboard and the mouse variants of some commands differ.
enum class TdxCommandSourceType : uint8_t { Unknown = 0, Menu = 1, Keyboard = 2, Mouse = 3 };

// The base of every command. Not shared: whoever creates a command frees it.
class TdxCommand {
public:
  TdxCommand() = default;
  TdxCommand(const TdxCommand&) = delete;
  TdxCommand& operator=(const TdxCommand&) = delete;
  virtual ~TdxCommand() = default;

  virtual TdxCommandSourceType GetCommandSourceType() const { return FCommandSourceType; }
  virtual void SetCommandSourceType(TdxCommandSourceType AValue) { FCommandSourceType = AValue; }
  virtual bool GetShowsModalDialog() const { return false; }
  // Raises the abstract-method error; every concrete command sets its state here.
  virtual void UpdateUIStateCore(IdxCommandUIState* AState);
  // A hook without effect: no command-state service is offered.
  virtual void UpdateUIStateViaService(IdxCommandUIState* AState);
  virtual IdxServiceProvider* ServiceProvider() const { return nullptr; }
  // Runs the command when its state is enabled and visible; otherwise does nothing.
  virtual void Execute();
  virtual bool CanExecute();
  virtual TdxCommandUIStateReference CreateDefaultCommandUIState();
  // Raises the abstract-method error; runs the command with the state computed before.
  virtual void ForceExecute(IdxCommandUIState* AState);
  virtual void UpdateUIState(IdxCommandUIState* AState);
  virtual bool NeedUseObjectLocalization() const { return false; }
  virtual TdxString GetObjectDescription() const { return GetDescription(); }
  virtual TdxString GetObjectMenuCaption() const { return GetMenuCaption(); }

  // Class-level texts: each command class hides these with its own.
  [[noreturn]] static TdxString GetDescription();
  [[noreturn]] static TdxString GetMenuCaption();

  bool HideDisabled() const { return FHideDisabled; }
  void SetHideDisabled(bool AValue) { FHideDisabled = AValue; }

private:
  TdxCommandSourceType FCommandSourceType = TdxCommandSourceType::Unknown;
  bool FHideDisabled = false;
};

// Told of the begin and end of every execution; nothing in the program offers one.
class IdxCommandExecutionListenerService {
public:
  virtual ~IdxCommandExecutionListenerService() = default;
  virtual void BeginCommandExecution(TdxCommand* ACommand, IdxCommandUIState* AState) = 0;
  virtual void EndCommandExecution(TdxCommand* ACommand, IdxCommandUIState* AState) = 0;
};

class TdxControlCommand;

// A class reference to a command: its class-level answers and its virtual
// constructor. The command table, the key tables and the ribbon hold these;
// one record exists per class, so records compare by address.
struct TdxControlCommandClass {
  TzaDiveDizuCommandId (*Id)();
  TdxString (*GetMenuCaption)();
  TdxString (*GetDescription)();
  TdxString (*GetImageName)();
  std::unique_ptr<TdxControlCommand> (*Create)(IzaDiveDizuControl* AControl);

  // The record of command class T, which takes the control as its one argument.
  template <class T>
  static const TdxControlCommandClass& Of();
};

// A command bound to one editing control.
class TdxControlCommand : public TdxCommand {
public:
  explicit TdxControlCommand(IzaDiveDizuControl* ADiveDizuControl) : FDiveDizuControl(ADiveDizuControl) {}

  virtual IdxCommandExecutionListenerService* GetCommandExecutionListener() const { return nullptr; }
  virtual void NotifyBeginCommandExecution(IdxCommandUIState* AState);
  virtual void NotifyEndCommandExecution(IdxCommandUIState* AState);
  // The control as a service provider when it is one.
  IdxServiceProvider* ServiceProvider() const override;
  // The class this command is an instance of; each command class answers its own.
  virtual const TdxControlCommandClass& GetCommandClass() const { return TdxControlCommandClass::Of<TdxControlCommand>(); }
  TzaDiveDizuCommandId GetId() const { return GetCommandClass().Id(); }
  TdxString GetObjectDescription() const override { return GetCommandClass().GetDescription(); }
  TdxString GetObjectMenuCaption() const override { return GetCommandClass().GetMenuCaption(); }

  static TdxString GetImageName() { return {}; }
  static TzaDiveDizuCommandId Id() { return static_cast<TzaDiveDizuCommandId>(0); }

  IzaDiveDizuControl* DiveDizuControl() const { return FDiveDizuControl; }

private:
  IzaDiveDizuControl* FDiveDizuControl;
};

template <class T>
const TdxControlCommandClass& TdxControlCommandClass::Of() {
  static const TdxControlCommandClass Result{
      &T::Id, &T::GetMenuCaption, &T::GetDescription, &T::GetImageName,
      [](IzaDiveDizuControl* AControl) -> std::unique_ptr<TdxControlCommand> { return std::make_unique<T>(AControl); }};
  return Result;
}

using TdxSelectionItemList = std::vector<std::unique_ptr<TdxSelectionItem>>;

// The base of all editing commands: the control's parts and the restrictions by
// option, read-only state and document protection.
class TzaDiveDizuCommand : public TdxControlCommand {
public:
  using TdxControlCommand::TdxControlCommand;

  // Where a thread check belongs; the active view performs none.
  virtual void CheckExecutedAtUIThread() {}
  virtual void ApplyCommandRestrictionOnEditableControl(IdxCommandUIState* AState, TdxDocumentCapability AOption);
  virtual void ApplyCommandRestrictionOnEditableControl(IdxCommandUIState* AState, TdxDocumentCapability AOption,
                                                        bool AAdditionEnabledCondition);
  virtual void ApplyCommandRestrictionOnReadOnlyControl(IdxCommandUIState* AState);
  virtual void ApplyDocumentProtectionToSelectedCharacters(IdxCommandUIState* AState);
  virtual void ApplyDocumentProtectionToSelectedSections(IdxCommandUIState* AState);
  virtual bool CanEditSelection();
  virtual bool IsContentEditable();

  TdxDocumentModel* GetDocumentModel() const;
  TdxPieceTable* GetActivePieceTable() const;
  TzaDiveDizuView* GetActiveView() const;
  TzaDiveDizuViewType GetActiveViewType() const;
  IdxInnerControl* GetInnerControl() const;
  TzaDiveDizuControlOptionsBase* GetOptions() const;

  void ApplyCommandsRestriction(IdxCommandUIState* AState, TdxDocumentCapability AOption,
                                bool AAdditionEnabledCondition = true);
  void ApplyDocumentProtectionToSelectedParagraphs(IdxCommandUIState* AState);
  void ApplyDocumentProtectionToTable(IdxCommandUIState* AState, TdxTable* ATable);
  bool CanEditTable(TdxTable* ATable);
  // One widened item for every item of the selection, in the selection's order.
  TdxSelectionItemList ExtendSelectionToParagraphBoundary();
  // From the first paragraph of the selection's start section to the end of the
  // last paragraph of its end section; the first item's range outside sections.
  std::unique_ptr<TdxSelectionItem> ExtendSelectionToSectionBoundary();
  // Whole paragraphs: an end at a paragraph's start does not take that paragraph
  // in, and the last paragraph's final mark is left out.
  std::unique_ptr<TdxSelectionItem> ExtendToParagraphBoundary(const TdxSelectionItem& AItem);

private:
  bool GetIsDocumentProtectionEnabled() const;
};
