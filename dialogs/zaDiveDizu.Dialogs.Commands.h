#pragma once

// The commands that open the editor's dialogs. A property dialog's command reads the
// selection's merged value into its state, hands it to the control's show-form method
// and, when the dialog confirms, applies what came back over the selection as one
// change (one undo step); only the properties whose use bits are set are written.

#include "commands/zaDiveDizu.Commands.ChangeProperties.Paragraph.h"
#include "commands/zaDiveDizu.Commands.Section.h"
#include "commands/zaDiveDizu.Commands.Tables.Cells.h"
#include "commands/zaDiveDizu.Commands.Tables.Delete.h"
#include "commands/zaDiveDizu.Commands.Tables.Insert.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Paragraph.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Run.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Section.h"
#include "view/zaDiveDizu.View.Core.Control.h"

#include <memory>
#include <span>

class IdxInnerControl;

// The dialog-showing half shared by the property dialogs over a TBase property-change
// command with value type T: the state holds the value, the dialog's result replaces it.
template <class TBase, class T>
class TdxShowValueFormCommandBase : public TBase {
public:
  using TBase::TBase;

  bool GetShowsModalDialog() const override { return true; }
  TdxCommandUIStateReference CreateDefaultCommandUIState() override {
    return TdxCommandUIStateReference(new TdxDefaultValueBasedCommandUIState<T>());
  }
  void UpdateUIStateCore(IdxCommandUIState* AState) override {
    this->CheckExecutedAtUIThread();
    TBase::UpdateUIStateCore(AState);
    if (auto* valueState = dynamic_cast<IdxValueBasedCommandUIState<T>*>(AState))
      valueState->SetValue(GetCurrentPropertyValue());
  }
  void ForceExecute(IdxCommandUIState* AState) override {
    this->CheckExecutedAtUIThread();
    this->NotifyBeginCommandExecution(AState);
    TdxFinally notifyEnd([&] { this->NotifyEndCommandExecution(AState); });
    ShowForm(ValueState(AState).GetValue(), AState);
  }

  // The value of the whole selection; use bits cleared where the ranges differ.
  virtual T GetCurrentPropertyValue() = 0;

protected:
  // Calls the control's show-form method with the state as the callback datum.
  virtual void ShowForm(const T& AValue, IdxCommandUIState* AState) = 0;
  // What the dialog confirmed, applied over the selection.
  void ApplyFormResult(const T& AValue, TdxFormCallbackData AData) {
    ValueState(AData).SetValue(AValue);
    TBase::ForceExecute(AData);
  }
  // The datum is always the state this command made; anything else is a caller's fault.
  static IdxValueBasedCommandUIState<T>& ValueState(IdxCommandUIState* AState) {
    auto* result = dynamic_cast<IdxValueBasedCommandUIState<T>*>(AState);
    if (!result) TzaDiveDizuExceptions::ThrowInternalException();
    return *result;
  }
};

class TdxShowParagraphFormCommand
    : public TdxShowValueFormCommandBase<TdxChangeParagraphFormattingCommandBase<TdxSharedMergedParagraphProperties>,
                                         TdxSharedMergedParagraphProperties> {
public:
  using TdxShowValueFormCommandBase::TdxShowValueFormCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"Format\\LineSpacingOptions.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxShowParagraphFormCommand>();
  }
  std::unique_ptr<TdxParagraphPropertyModifier<TdxSharedMergedParagraphProperties>> CreateModifier(
      IdxCommandUIState* AState) override;
  TdxSharedMergedParagraphProperties GetCurrentPropertyValue() override;
  void ShowParagraphFormCallback(const TdxMergedParagraphProperties& AProperties, TdxFormCallbackData AData);

protected:
  void ShowForm(const TdxSharedMergedParagraphProperties& AValue, IdxCommandUIState* AState) override;
};

// The tab stops and, beside them, the document's default tab width.
class TdxTabsFormCommandUIState : public TdxDefaultValueBasedCommandUIState<TdxSharedTabFormattingInfo> {
public:
  int32_t DefaultTabWidth() const { return FDefaultTabWidth; }
  void SetDefaultTabWidth(int32_t AValue) { FDefaultTabWidth = AValue; }

private:
  int32_t FDefaultTabWidth = 0;
};

class TdxShowTabsFormCommand
    : public TdxShowValueFormCommandBase<TdxChangeParagraphFormattingCommandBase<TdxSharedTabFormattingInfo>,
                                         TdxSharedTabFormattingInfo> {
public:
  using TdxShowValueFormCommandBase::TdxShowValueFormCommandBase;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxShowTabsFormCommand>();
  }
  bool GetShowsModalDialog() const override { return false; }
  TdxCommandUIStateReference CreateDefaultCommandUIState() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  std::unique_ptr<TdxParagraphPropertyModifier<TdxSharedTabFormattingInfo>> CreateModifier(
      IdxCommandUIState* AState) override;
  TdxSharedTabFormattingInfo GetCurrentPropertyValue() override;
  void ShowTabsFormCallback(const TdxTabFormattingInfo& ATabInfo, int32_t ADefaultTabWidth, TdxFormCallbackData AData);

protected:
  void ShowForm(const TdxSharedTabFormattingInfo& AValue, IdxCommandUIState* AState) override;

private:
  static TdxTabsFormCommandUIState& TabsState(IdxCommandUIState* AState);
};

class TdxShowFontFormCommand
    : public TdxShowValueFormCommandBase<TdxChangeCharacterFormattingCommandBase<TdxSharedMergedCharacterProperties>,
                                         TdxSharedMergedCharacterProperties> {
public:
  using TdxShowValueFormCommandBase::TdxShowValueFormCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"Format\\Font.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxShowFontFormCommand>();
  }
  std::unique_ptr<TdxRunPropertyModifier<TdxSharedMergedCharacterProperties>> CreateModifier(
      IdxCommandUIState* AState) override;
  // The first range's runs; a lone caret gives its typing formatting.
  TdxSharedMergedCharacterProperties GetCurrentPropertyValue() override;
  void ShowFontFormCallback(const TdxMergedCharacterProperties& AProperties, TdxFormCallbackData AData);

protected:
  void ShowForm(const TdxSharedMergedCharacterProperties& AValue, IdxCommandUIState* AState) override;
};

// ---- the section dialogs ----

// Page setup, columns and line numbering: the value merged over the sections of every
// selected range. Whole-document values go to every section of the active story;
// the others to the sections the selection touches.
template <class TInfo, class TModifier>
class TdxShowSectionFormCommandBase
    : public TdxShowValueFormCommandBase<TdxChangeSectionFormattingCommandBase<std::shared_ptr<TInfo>>,
                                         std::shared_ptr<TInfo>> {
public:
  using TValue = std::shared_ptr<TInfo>;
  using TdxShowValueFormCommandBase<TdxChangeSectionFormattingCommandBase<TValue>,
                                    TValue>::TdxShowValueFormCommandBase;

  std::unique_ptr<TdxSectionPropertyModifier<TValue>> CreateModifier(IdxCommandUIState* AState) override {
    return std::make_unique<TModifier>(*this->ValueState(AState).GetValue());
  }
  TValue GetCurrentPropertyValue() override;
  void ModifyDocumentModelCore(IdxCommandUIState* AState) override;
  // The callback of the show step: what the dialog confirmed.
  void ShowFormCallback(const TInfo& AInfo, TdxFormCallbackData AData) {
    this->ApplyFormResult(TValue(AInfo.Clone()), AData);
  }

protected:
  // The show step's callback, bound to this command.
  auto FormCallback() {
    return [this](const TInfo& AInfo, TdxFormCallbackData AData) { ShowFormCallback(AInfo, AData); };
  }
};

class TdxShowPageSetupFormCommandBase
    : public TdxShowSectionFormCommandBase<TdxPageSetupInfo, TdxSectionPageSetupModifier> {
public:
  using TdxShowSectionFormCommandBase::TdxShowSectionFormCommandBase;
  virtual TdxPageSetupFormInitialTabPage GetInitialTabPage() const { return TdxPageSetupFormInitialTabPage::Margins; }

protected:
  void ShowForm(const TValue& AValue, IdxCommandUIState* AState) override;
};

class TdxShowPageSetupFormCommand : public TdxShowPageSetupFormCommandBase {
public:
  using TdxShowPageSetupFormCommandBase::TdxShowPageSetupFormCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"Setup\\PageSetup.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxShowPageSetupFormCommand>();
  }
};

class TdxShowPageMarginsSetupFormCommand : public TdxShowPageSetupFormCommandBase {
public:
  using TdxShowPageSetupFormCommandBase::TdxShowPageSetupFormCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"Pages\\PageMargins.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxShowPageMarginsSetupFormCommand>();
  }
};

class TdxShowPagePaperSetupFormCommand : public TdxShowPageSetupFormCommandBase {
public:
  using TdxShowPageSetupFormCommandBase::TdxShowPageSetupFormCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"Pages\\PaperSize.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxShowPagePaperSetupFormCommand>();
  }
  TdxPageSetupFormInitialTabPage GetInitialTabPage() const override { return TdxPageSetupFormInitialTabPage::Paper; }
};

class TdxShowColumnsSetupFormCommand
    : public TdxShowSectionFormCommandBase<TdxColumnsInfoUI, TdxSectionColumnsSetupModifier> {
public:
  using TdxShowSectionFormCommandBase::TdxShowSectionFormCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"Format\\Columns.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxShowColumnsSetupFormCommand>();
  }

protected:
  void ShowForm(const TValue& AValue, IdxCommandUIState* AState) override;
};

class TdxShowLineNumberingFormCommand
    : public TdxShowSectionFormCommandBase<TdxLineNumberingInfo, TdxSectionLineNumberingModifier> {
public:
  using TdxShowSectionFormCommandBase::TdxShowSectionFormCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxShowLineNumberingFormCommand>();
  }
  bool GetShowsModalDialog() const override { return false; }

protected:
  void ShowForm(const TValue& AValue, IdxCommandUIState* AState) override;
};

// ---- the dialogs without a value of their own ----

// Find and replace share the modeless search dialog.
class TdxFindAndReplaceStringCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  void ExecuteCore() override;

protected:
  virtual void ShowForm() = 0;
};

// Enabled even in a read-only control.
class TdxFindCommand : public TdxFindAndReplaceStringCommand {
public:
  using TdxFindAndReplaceStringCommand::TdxFindAndReplaceStringCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"Find\\Find.png"; }
  const TdxControlCommandClass& GetCommandClass() const override { return TdxControlCommandClass::Of<TdxFindCommand>(); }
  void UpdateUIStateCore(IdxCommandUIState* AState) override;

protected:
  void ShowForm() override;
};

class TdxReplaceCommand : public TdxFindAndReplaceStringCommand {
public:
  using TdxFindAndReplaceStringCommand::TdxFindAndReplaceStringCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"Format\\Replace.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxReplaceCommand>();
  }
  void UpdateUIStateCore(IdxCommandUIState* AState) override;

protected:
  void ShowForm() override;
};

// The list dialog applies the list itself; the command only hands over the paragraphs.
class TdxShowNumberingListFormCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"Format\\ListBullets.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxShowNumberingListFormCommand>();
  }
  void ExecuteCore() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
};

// Only while protection is not enforced: the dialog edits the ranges protection opens.
class TdxShowRangeEditingPermissionsFormCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"DiveDizu\\EditRangePermission.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxShowRangeEditingPermissionsFormCommand>();
  }
  bool GetShowsModalDialog() const override { return true; }
  void ExecuteCore() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
};

// The symbol dialog inserts by itself; without a font the one at the selection's end is offered.
class TdxShowSymbolFormCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"DiveDizu\\Symbol.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxShowSymbolFormCommand>();
  }
  bool GetShowsModalDialog() const override { return true; }
  TdxCommandUIStateReference CreateDefaultCommandUIState() override;
  // Takes the symbol from the state; a state of another class is a caller's fault.
  void ForceExecute(IdxCommandUIState* AState) override;
  void ExecuteCore() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;

private:
  TdxSymbolProperties FSymbol;
};

// Modify Style: the paragraph style when the selection's runs use no character style
// of their own, else their common character style; nothing without a common paragraph style.
class TdxShowEditStyleFormCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxShowEditStyleFormCommand>();
  }
  bool GetShowsModalDialog() const override { return true; }
  void ExecuteCore() override { FindStyleAndShowForm(); }
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  bool UseParagraphStyle() const { return FUseParagraphStyle; }

private:
  void FindStyleAndShowForm();

  bool FUseParagraphStyle = false;
};

// The table-style dialog over a given style, or the one every selected table shares.
// It shares the edit-style identifier, so it is made by class and never looked up by it.
class TdxShowTableStyleFormCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  explicit TdxShowTableStyleFormCommand(IzaDiveDizuControl* AControl, TdxTableStyle* AStyle = nullptr)
      : TzaDiveDizuMenuItemSimpleCommand(AControl), FStyle(AStyle) {}
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxShowTableStyleFormCommand>();
  }
  bool GetShowsModalDialog() const override { return true; }
  void ExecuteCore() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;

private:
  void FindStyleAndShowForm();

  TdxTableStyle* FStyle;
};

enum class TdxObjectType : uint8_t { FloatingObject = 0, InlineObject = 1, None = 2 };

// The layout dialog of the selected floating object or inline picture; the dialog applies.
class TdxShowFloatingObjectLayoutOptionsFormCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"DiveDizu\\FloatingObjectLayoutOptions.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxShowFloatingObjectLayoutOptionsFormCommand>();
  }
  bool GetShowsModalDialog() const override { return true; }
  void ExecuteCore() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  TdxObjectType IsFloatingObject() const { return FIsFloatingObject; }

private:
  TdxTextRunBase* RunAtSelectionStart() const;

  TdxObjectType FIsFloatingObject = TdxObjectType::None;
};

// The table-of-contents dialog of the TOC field at the selection or around it; the dialog applies.
class TdxShowTOCFormCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription() { return {}; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxShowTOCFormCommand>();
  }
  bool GetShowsModalDialog() const override { return true; }
  void ExecuteCore() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  TdxField* Field() const { return FField; }

private:
  // The innermost TOC field holding the selection's start; none when there is none.
  TdxField* FindTocField() const;

  TdxField* FField = nullptr;
};

// ---- table cells ----

// The table properties dialog over the selected cells; the dialog applies.
class TdxShowTablePropertiesFormCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"DiveDizu\\TableProperties.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxShowTablePropertiesFormCommand>();
  }
  void ExecuteCore() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
};

// The context menu's entry, shown only when it can run.
class TdxShowTablePropertiesFormMenuCommand : public TdxShowTablePropertiesFormCommand {
public:
  using TdxShowTablePropertiesFormCommand::TdxShowTablePropertiesFormCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxShowTablePropertiesFormMenuCommand>();
  }
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
};

// The insert and delete cells dialogs: the chosen operation runs the dispatcher
// command as one step. Captions are the dispatcher's.
class TdxShowInsertDeleteTableCellsFormCommandBase : public TzaDiveDizuMenuItemSimpleCommand {
public:
  TdxShowInsertDeleteTableCellsFormCommandBase(IzaDiveDizuControl* AControl,
                                               std::unique_ptr<TdxInsertDeleteTableCellsDispatcherCommandBase> ACommand)
      : TzaDiveDizuMenuItemSimpleCommand(AControl), FInsertDeleteTableCellsCommand(std::move(ACommand)) {}
  bool GetShowsModalDialog() const override { return true; }
  void ExecuteCore() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  void ShowInsertDeleteTableCellsFormCallback(const TdxTableCellsParameters& AParameters, TdxFormCallbackData AData);

protected:
  virtual TdxTableCellOperation DefaultOperation() const = 0;
  virtual void ShowForm(const TdxTableCellsParameters& AParameters, IdxCommandUIState* AState) = 0;
  auto FormCallback() {
    return [this](const TdxTableCellsParameters& AParameters, TdxFormCallbackData AData) {
      ShowInsertDeleteTableCellsFormCallback(AParameters, AData);
    };
  }

private:
  std::unique_ptr<TdxInsertDeleteTableCellsDispatcherCommandBase> FInsertDeleteTableCellsCommand;
};

class TdxShowInsertTableCellsFormCommand : public TdxShowInsertDeleteTableCellsFormCommandBase {
public:
  explicit TdxShowInsertTableCellsFormCommand(IzaDiveDizuControl* AControl)
      : TdxShowInsertDeleteTableCellsFormCommandBase(AControl,
                                                     std::make_unique<TdxInsertTableCellsDispatcherCommand>(AControl)) {}
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption() { return TdxInsertTableCellsDispatcherCommand::GetMenuCaption(); }
  static TdxString GetDescription() { return TdxInsertTableCellsDispatcherCommand::GetDescription(); }
  static TdxString GetImageName() { return u"DiveDizu\\InsertTableCells.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxShowInsertTableCellsFormCommand>();
  }

protected:
  TdxTableCellOperation DefaultOperation() const override { return TdxTableCellOperation::ShiftToTheVertically; }
  void ShowForm(const TdxTableCellsParameters& AParameters, IdxCommandUIState* AState) override;
};

class TdxShowDeleteTableCellsFormCommand : public TdxShowInsertDeleteTableCellsFormCommandBase {
public:
  explicit TdxShowDeleteTableCellsFormCommand(IzaDiveDizuControl* AControl)
      : TdxShowInsertDeleteTableCellsFormCommandBase(AControl,
                                                     std::make_unique<TdxDeleteTableCellsDispatcherCommand>(AControl)) {}
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption() { return TdxDeleteTableCellsDispatcherCommand::GetMenuCaption(); }
  static TdxString GetDescription() { return TdxDeleteTableCellsDispatcherCommand::GetDescription(); }
  static TdxString GetImageName() { return u"DiveDizu\\DeleteTableCells.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxShowDeleteTableCellsFormCommand>();
  }

protected:
  TdxTableCellOperation DefaultOperation() const override { return TdxTableCellOperation::ShiftToTheHorizontally; }
  void ShowForm(const TdxTableCellsParameters& AParameters, IdxCommandUIState* AState) override;
};

// The context menu's entry: not for whole rows or whole columns; shown only when it can run.
class TdxShowDeleteTableCellsFormMenuCommand : public TdxShowDeleteTableCellsFormCommand {
public:
  using TdxShowDeleteTableCellsFormCommand::TdxShowDeleteTableCellsFormCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxShowDeleteTableCellsFormMenuCommand>();
  }
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
};

// The split parameters the selected cells suggest: two columns per cell of the first
// row, merged first when a rectangle of more than one cell is selected.
TdxSplitTableCellsParameters GetSplitTableCellsParameters(const TdxSelectedCellsCollection& ACells);

// The split dialog; on OK the split-cells command runs with its answer as one step.
class TdxShowSplitTableCellsFormCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"DiveDizu\\SplitTableCells.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxShowSplitTableCellsFormCommand>();
  }
  bool GetShowsModalDialog() const override { return true; }
  TdxCommandUIStateReference CreateDefaultCommandUIState() override;
  void ExecuteCore() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  void ShowSplitTableCellsFormCallback(const TdxSplitTableCellsParameters& AParameters, TdxFormCallbackData AData);
};

// The context menu's entry: only for exactly one cell, and shown only when it can run.
class TdxShowSplitTableCellsFormMenuCommand : public TdxShowSplitTableCellsFormCommand {
public:
  using TdxShowSplitTableCellsFormCommand::TdxShowSplitTableCellsFormCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxShowSplitTableCellsFormMenuCommand>();
  }
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
};

// The dialog commands with an identifier.
std::span<const TdxControlCommandClass* const> DialogCommandClasses();
void RegisterDialogCommands(IdxInnerControl& AControl);
// Every editing control made from now on knows the dialog commands (and their shortcuts).
void InstallDialogCommands();
void UninstallDialogCommands();
