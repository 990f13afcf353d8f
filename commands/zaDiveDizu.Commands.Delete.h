#pragma once

#include "commands/zaDiveDizu.Commands.Base.h"
#include "commands/zaDiveDizu.Commands.MultiCommand.h"
#include "commands/zaDiveDizu.Commands.Selection.Extension.h"
#include "model/zaDiveDizu.DocumentModel.TabFormatting.h"

#include <cstdint>
#include <memory>
#include <span>

// The commands that remove content: Delete, Backspace, Ctrl+Delete, Ctrl+Backspace and
// the removal of a selection before an insertion. The key commands first select a field
// beside the caret, so a field goes only on the second press. A caret deletes a whole
// user-perceived character, never half a surrogate pair.

class IdxInnerControl;
class TdxInputPosition;
class TdxParagraph;
class TdxPieceTable;
class TdxSimpleParagraph;
class TdxTable;
struct TdxSelectionRange;

class TdxDeleteCommandBase : public TzaDiveDizuSelectionCommand {
public:
  using TzaDiveDizuSelectionCommand::TzaDiveDizuSelectionCommand;

  virtual void DeleteContentCore(int32_t ALogPosition, int32_t ALength, bool ADocumentLastParagraphSelected);
  virtual void DeleteContentCore(int32_t ALogPosition, int32_t ALength, bool ADocumentLastParagraphSelected,
                                 bool ABackspacePressed);
  virtual void ModifyModel() = 0;

  bool GetTryToKeepCaretX() const override { return false; }
  bool GetTreatStartPositionAsCurrent() const override { return false; }
  bool GetExtendSelection() const override { return false; }
  TdxDocumentLayoutDetailsLevel GetUpdateCaretPositionBeforeChangeSelectionDetailsLevel() const override {
    return TdxDocumentLayoutDetailsLevel::None;
  }
  bool CanChangePosition(const TdxDocumentModelPosition& APos) override;
  int32_t ChangePosition(const TdxDocumentModelPosition& APos) override { return APos.LogPosition(); }
  void PerformModifyModel() override;

protected:
  // The piece table's final paragraph mark.
  int32_t EndPosition() const;
  // The length of the user-perceived character after (before) a position.
  int32_t ClusterLengthAfter(int32_t ALogPosition) const;
  int32_t ClusterLengthBefore(int32_t ALogPosition) const;
  // Whether one empty selection item's neighbouring character may be edited.
  bool CanEditAtCaret(int32_t ALogPosition);
  bool IsSingleEmptyItem() const;
  void FinishSelection();
};

class TdxDeleteCoreCommand : public TdxDeleteCommandBase {
public:
  using TdxDeleteCommandBase::TdxDeleteCommandBase;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override { return TdxControlCommandClass::Of<TdxDeleteCoreCommand>(); }
  void ModifyModel() override;
  bool CanChangePosition(const TdxDocumentModelPosition& APos) override;

protected:
  bool IsWholeDocumentSelected(const TdxSelectionRange& ARange) const;
  bool IsResetLastParagraph(const TdxSelectionRange& ARange) const;
  // The last paragraph back to style 0, default formatting, no tabs and no numbering.
  void ResetLastParagraphProperties();
};

class TdxDeleteBackCoreCommand : public TdxDeleteCommandBase {
public:
  using TdxDeleteCommandBase::TdxDeleteCommandBase;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxDeleteBackCoreCommand>();
  }
  void ModifyModel() override;
  bool CanChangePosition(const TdxDocumentModelPosition& APos) override;
  virtual bool IsDeletedNumeration(int32_t APosition, const TdxSimpleParagraph& AParagraph) const;

private:
  void DeleteBackProcess(int32_t ACaret, int32_t AFrom);
  // The selection item's start for a range, or the invalid position.
  int32_t GetSelectionStartBySelectionRange(const TdxSelectionRange& ARange) const;
};

class TdxDeleteWordCoreCommand : public TdxDeleteCommandBase {
public:
  using TdxDeleteCommandBase::TdxDeleteCommandBase;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxDeleteWordCoreCommand>();
  }
  void ModifyModel() override;

private:
  // Inside a word: its end; on the spaces after a word: the end of the next word.
  int32_t TryCalculateSelectionEndAssumingSelectionStartAtTheEndOfWord(int32_t AStart) const;
};

class TdxDeleteWordBackCoreCommand : public TdxDeleteCommandBase {
public:
  using TdxDeleteCommandBase::TdxDeleteCommandBase;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxDeleteWordBackCoreCommand>();
  }
  void ModifyModel() override;
};

// Removes a selection before something is inserted in its place; the caret keeps the
// formatting of the first deleted character.
class TdxDeleteNonEmptySelectionCommand : public TdxDeleteCoreCommand {
public:
  using TdxDeleteCoreCommand::TdxDeleteCoreCommand;
  ~TdxDeleteNonEmptySelectionCommand() override;
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxDeleteNonEmptySelectionCommand>();
  }
  // The model update that BeforeUpdate opens is closed also when the deletion raises.
  void ExecuteCore() override;
  void BeforeUpdate() override;
  void AfterUpdate() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;

  // A wholly selected table goes row by row.
  using TdxDeleteCoreCommand::DeleteContentCore;
  void DeleteContentCore(int32_t ALogPosition, int32_t ALength, bool ADocumentLastParagraphSelected) override;

  bool RestoreInputPositionFormatting() const { return FRestoreInputPositionFormatting; }
  void SetRestoreInputPositionFormatting(bool AValue) { FRestoreInputPositionFormatting = AValue; }

protected:
  bool GetAllowDeleteTableRows() const { return FSelectedTable != nullptr; }
  // The table when the selected cells run from its first cell to its last; else none.
  TdxTable* GetSelectedTable() const;

private:
  void EndModelUpdate();

  bool FRestoreInputPositionFormatting = false;
  bool FModelUpdateOpen = false;
  std::unique_ptr<TdxInputPosition> FInitialInputPosition;
  TdxTable* FSelectedTable = nullptr;
};

// A selection of exactly one picture collapses before it instead of being deleted.
class TdxDeleteNonEmptySelectionCommandKeepSingleImage : public TdxDeleteNonEmptySelectionCommand {
public:
  using TdxDeleteNonEmptySelectionCommand::TdxDeleteNonEmptySelectionCommand;
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxDeleteNonEmptySelectionCommandKeepSingleImage>();
  }
  void ExecuteCore() override;

private:
  bool IsSingleImageSelected() const;
};

// A selection that ends with a paragraph mark keeps the mark and its properties.
class TdxDeleteSelectionKeepLastParagraphCommand : public TdxDeleteNonEmptySelectionCommandKeepSingleImage {
public:
  using TdxDeleteNonEmptySelectionCommandKeepSingleImage::TdxDeleteNonEmptySelectionCommandKeepSingleImage;
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxDeleteSelectionKeepLastParagraphCommand>();
  }
  using TdxDeleteNonEmptySelectionCommandKeepSingleImage::DeleteContentCore;
  void DeleteContentCore(int32_t ALogPosition, int32_t ALength, bool ADocumentLastParagraphSelected) override;
};

// ---- the keys ----

// Select the field beside the caret, or else do the core's work.
template <class TSelectField, class TCore>
class TdxDeleteKeyCommandBase : public TdxMultiCommand {
public:
  using TdxMultiCommand::TdxMultiCommand;
  TdxMultiCommandExecutionMode GetExecutionMode() const override {
    return TdxMultiCommandExecutionMode::ExecuteFirstAvailable;
  }
  TdxMultiCommandUpdateUIStateMode GetUpdateUIStateMode() const override {
    return TdxMultiCommandUpdateUIStateMode::EnableIfAnyAvailable;
  }

protected:
  void CreateCommands() override {
    Commands().push_back(std::make_unique<TSelectField>(DiveDizuControl()));
    Commands().push_back(std::make_unique<TCore>(DiveDizuControl()));
  }
};

class TdxDeleteCommand : public TdxDeleteKeyCommandBase<TdxSelectFieldNextToCaretCommand, TdxDeleteCoreCommand> {
public:
  using TdxDeleteKeyCommandBase::TdxDeleteKeyCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override { return TdxControlCommandClass::Of<TdxDeleteCommand>(); }
};

class TdxDeleteBackCommand : public TdxDeleteKeyCommandBase<TdxSelectFieldPrevToCaretCommand, TdxDeleteBackCoreCommand> {
public:
  using TdxDeleteKeyCommandBase::TdxDeleteKeyCommandBase;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override { return TdxControlCommandClass::Of<TdxDeleteBackCommand>(); }
};

class TdxDeleteWordCommand : public TdxDeleteKeyCommandBase<TdxSelectFieldNextToCaretCommand, TdxDeleteWordCoreCommand> {
public:
  using TdxDeleteKeyCommandBase::TdxDeleteKeyCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override { return TdxControlCommandClass::Of<TdxDeleteWordCommand>(); }
};

class TdxDeleteWordBackCommand
    : public TdxDeleteKeyCommandBase<TdxSelectFieldPrevToCaretCommand, TdxDeleteWordBackCoreCommand> {
public:
  using TdxDeleteKeyCommandBase::TdxDeleteKeyCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxDeleteWordBackCommand>();
  }
};

// Backspace: at an indented paragraph's start it reduces the indent; at a cell's start
// and after a table it does nothing; otherwise it deletes back.
class TdxBackSpaceKeyCommand : public TzaDiveDizuCaretBasedCommand {
public:
  using TzaDiveDizuCaretBasedCommand::TzaDiveDizuCaretBasedCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxBackSpaceKeyCommand>();
  }
  void ExecuteCore() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;

  virtual std::unique_ptr<TdxCommand> CreateDeleteBackCommand();
  virtual std::unique_ptr<TdxCommand> CreateDecrementParagraphIndentCommand();

private:
  bool CaretAtParagraphStart() const;
  bool CanDecrementParagraphIndent() const;
  bool IsForbidDeleting() const;
  void ForceExecuteWithDefaultState(TdxCommand& ACommand);
};

// ---- tab stops ----

// The paragraphs a range touches, first and last: an end at a later paragraph's start
// leaves that paragraph out.
struct TdxParagraphIndexRange {
  int32_t First = 0;
  int32_t Last = 0;
};
TdxParagraphIndexRange ParagraphsOfRange(const TdxPieceTable& APieceTable, int32_t AStart, int32_t AEnd);

// Removes one tab stop from the selected paragraphs (the ruler drags it away). A stop
// the paragraph style brings is hidden by a deleted marker.
class TdxDeleteTabAtParagraphCommand : public TzaDiveDizuCommand {
public:
  TdxDeleteTabAtParagraphCommand(IzaDiveDizuControl* AControl, const TdxTabInfo& ATab)
      : TzaDiveDizuCommand(AControl), FTab(ATab) {}
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  void ForceExecute(IdxCommandUIState* AState) override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;

private:
  void DeleteTab(TdxParagraph& AParagraph);

  TdxTabInfo FTab;
};

// The key commands with identifiers, in identifier order.
std::span<const TdxControlCommandClass* const> DeleteCommandClasses();
void RegisterDeleteCommands(IdxInnerControl& AControl);
