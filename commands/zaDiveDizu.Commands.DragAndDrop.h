#pragma once

// The drops of a content drag, each one undo step: the dragged selection copied or moved
// to the drop position, or data from elsewhere pasted there and left selected.

#include "commands/zaDiveDizu.Commands.Clipboard.h"
#include "commands/zaDiveDizu.Commands.MultiCommand.h"
#include "model/zaDiveDizu.DocumentModel.Intervals.h"

#include <memory>

class TdxDragAndDropDataObject;

// The private format of a drag's data: the source control's identity.
inline constexpr const char16_t* DiveDizuDataFormatSelection = u"zaDiveDizu.DocumentModel.Selection";

// Keeps the selection as RTF, plain text and picture sizes for a later paste.
class TdxCopyAndSaveContentCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  explicit TdxCopyAndSaveContentCommand(IzaDiveDizuControl* AControl);
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  TdxString GetObjectDescription() const override { return GetDescription(); }
  TdxString GetObjectMenuCaption() const override { return GetMenuCaption(); }

  void ExecuteCore() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  // Empty until the command ran.
  const std::shared_ptr<TdxDragAndDropDataObject>& SavedContent() const { return FSavedContent; }

private:
  std::shared_ptr<TdxDragAndDropDataObject> FSavedContent;
};

// Pastes what a copy-and-save command kept, read when it runs.
class TdxPasteSavedContentCommand : public TdxPasteDataObjectCoreCommand {
public:
  TdxPasteSavedContentCommand(IzaDiveDizuControl* AControl, const TdxCopyAndSaveContentCommand& ACopyCommand);
  void UpdateUIState(IdxCommandUIState* AState) override;
  void ForceExecute(IdxCommandUIState* AState) override;

private:
  const TdxCopyAndSaveContentCommand& FCopyCommand;
};

class TdxDragMoveContentCommandBase : public TdxTransactedMultiCommand {
public:
  TdxDragMoveContentCommandBase(IzaDiveDizuControl* AControl, const TdxDocumentModelPosition& ATargetPosition);
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  TdxString GetObjectDescription() const override { return GetDescription(); }
  TdxString GetObjectMenuCaption() const override { return GetMenuCaption(); }

  TdxMultiCommandExecutionMode GetExecutionMode() const override {
    return TdxMultiCommandExecutionMode::ExecuteAllAvailable;
  }
  TdxMultiCommandUpdateUIStateMode GetUpdateUIStateMode() const override {
    return TdxMultiCommandUpdateUIStateMode::EnableIfAnyAvailable;
  }
  virtual bool CopyContent() const = 0;
  // Disabled where the pasted content could not go: a protected target or a read-only
  // control. A move must not delete what it then cannot paste.
  void UpdateUIState(IdxCommandUIState* AState) override;
  // The target follows every change the sub-commands make before the paste.
  void ForceExecuteCore(IdxCommandUIState* AState) override;

  const TdxDocumentModelPosition& TargetPosition() const { return FTargetPosition; }

protected:
  void CreateCommands() override;
  virtual std::unique_ptr<TdxCopyAndSaveContentCommand> CreateCopyContentCommand();
  virtual std::unique_ptr<TdxCommand> CreatePasteContentCommand();
  virtual bool CanDropAtTarget();
  bool IsTargetEditable();

private:
  TdxDocumentModelPosition FTargetPosition;
  TdxDocumentModelPositionAnchor FAnchor;
  TdxCopyAndSaveContentCommand* FCopyCommand = nullptr;  // one of Commands()
};

class TdxDragCopyContentCommand : public TdxDragMoveContentCommandBase {
public:
  using TdxDragMoveContentCommandBase::TdxDragMoveContentCommandBase;
  bool CopyContent() const override { return true; }
};

class TdxDragMoveContentCommand : public TdxDragMoveContentCommandBase {
public:
  using TdxDragMoveContentCommandBase::TdxDragMoveContentCommandBase;
  bool CopyContent() const override { return false; }
};

// Data from another application: pasted at the target and selected afterwards.
class TdxDragCopyExternalContentCommand : public TdxDragCopyContentCommand {
public:
  TdxDragCopyExternalContentCommand(IzaDiveDizuControl* AControl, const TdxDocumentModelPosition& ATargetPosition,
                                    std::shared_ptr<IdxDataObject> ADataObject);
  void ForceExecute(IdxCommandUIState* AState) override;

protected:
  std::unique_ptr<TdxCopyAndSaveContentCommand> CreateCopyContentCommand() override { return nullptr; }
  std::unique_ptr<TdxCommand> CreatePasteContentCommand() override;
  bool CanDropAtTarget() override;

private:
  std::shared_ptr<IdxDataObject> FDataObject;
};
