#pragma once

#include "commands/zaDiveDizu.Commands.Base.h"

#include <cstdint>
#include <memory>
#include <vector>

// Compositions of commands: run the first available nested command or every available
// one, and take the enabled state from theirs. The transacted variant makes the whole
// composition one undo step inside one update of the control.

enum class TdxMultiCommandExecutionMode : uint8_t { ExecuteFirstAvailable = 0, ExecuteAllAvailable = 1 };

enum class TdxMultiCommandUpdateUIStateMode : uint8_t { EnableIfAnyAvailable = 0, EnableIfAllAvailable = 1 };

// Owns its commands.
using TdxCommandCollection = std::vector<std::unique_ptr<TdxCommand>>;

class TdxMultiCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  // The nested commands are made on first use: a constructor cannot reach the
  // subclass's CreateCommands. AShouldCreateCommands False leaves the list to the creator.
  explicit TdxMultiCommand(IzaDiveDizuControl* ADiveDizuControl, bool AShouldCreateCommands = true)
      : TzaDiveDizuMenuItemSimpleCommand(ADiveDizuControl), FCommandsCreated(!AShouldCreateCommands) {}

  virtual TdxMultiCommandExecutionMode GetExecutionMode() const = 0;
  virtual TdxMultiCommandUpdateUIStateMode GetUpdateUIStateMode() const = 0;
  // False: the nested command did not count as executed.
  virtual bool ExecuteCommand(TdxCommand& ACommand, IdxCommandUIState* AState);
  virtual void ForceExecuteCore(IdxCommandUIState* AState);
  virtual void UpdateNestedCommandsSourceType();

  // An unchanged value is not passed on again.
  void SetCommandSourceType(TdxCommandSourceType AValue) override;
  void UpdateUIState(IdxCommandUIState* AState) override;
  void UpdateUIStateCore(IdxCommandUIState*) override {}
  void ForceExecute(IdxCommandUIState* AState) override;
  void ExecuteCore() override {}

  // In execution order.
  TdxCommandCollection& Commands();

protected:
  // Fills Commands(), in execution order.
  virtual void CreateCommands() = 0;

private:
  TdxCommandCollection FCommands;
  bool FCommandsCreated;
};

// The composition as one history transaction and one update of the control.
class TdxTransactedMultiCommand : public TdxMultiCommand {
public:
  using TdxMultiCommand::TdxMultiCommand;
  void ForceExecute(IdxCommandUIState* AState) override;
};

// A transacted composition its creator assembles.
class TdxCustomTransactedMultiCommand : public TdxTransactedMultiCommand {
public:
  TdxCustomTransactedMultiCommand(IzaDiveDizuControl* AControl, TdxCommandCollection ACommands,
                                  TdxMultiCommandExecutionMode AExecutionMode,
                                  TdxMultiCommandUpdateUIStateMode AUpdateUIStateMode);
  static TdxString GetMenuCaption() { return u"InternalError"; }
  static TdxString GetDescription() { return u"InternalError"; }
  TdxString GetObjectDescription() const override { return GetDescription(); }
  TdxString GetObjectMenuCaption() const override { return GetMenuCaption(); }

  TdxMultiCommandExecutionMode GetExecutionMode() const override { return FExecutionMode; }
  TdxMultiCommandUpdateUIStateMode GetUpdateUIStateMode() const override { return FUpdateUIStateMode; }

protected:
  void CreateCommands() override {}

private:
  TdxMultiCommandExecutionMode FExecutionMode;
  TdxMultiCommandUpdateUIStateMode FUpdateUIStateMode;
};
