/*
 * Declares four menu commands of one shape: static functions supply the identifier, texts and
 * image name, GetCommandClass leads from an object back to the record of its class, and two
 * overrides supply the state and the action. The span at the end gathers those records, and the
 * registration function passes them to an inner control.
 */
#pragma once

// New, Open, Save and Save As: each asks the inner control whether the document may
// be closed or runs its open and save dialogs; the behaviour options decide whether
// each is offered.

#include "commands/zaDiveDizu.Commands.Base.h"

#include <span>

class TdxCreateEmptyDocumentCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"Actions\\New.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    // The template argument must be the class itself. A neighbour's name left here after copying
    // would still compile, but the object would then report the other command's record.
    return TdxControlCommandClass::Of<TdxCreateEmptyDocumentCommand>();
  }
  // Enabled only in an editable control.
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  void ExecuteCore() override;
};

class TdxLoadDocumentCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"Actions\\Open.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxLoadDocumentCommand>();
  }
  // Open and Save As answer true because their action may bring up a file dialog; New and Save
  // keep the answer of the base class.
  bool GetShowsModalDialog() const override { return true; }
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  void ExecuteCore() override;
};

class TdxSaveDocumentCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"Save\\Save.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxSaveDocumentCommand>();
  }
  // Enabled only while the document has unsaved changes.
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  // Clears the modified flag only if the inner control reports that the document was saved.
  void ExecuteCore() override;
};

class TdxSaveDocumentAsCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"Save\\SaveAs.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxSaveDocumentAsCommand>();
  }
  bool GetShowsModalDialog() const override { return true; }
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  void ExecuteCore() override;
};

// Views a table with static storage, so callers may keep the span; its order is New, Open, Save,
// Save As.
std::span<const TdxControlCommandClass* const> FileCommandClasses();
void RegisterFileCommands(IdxInnerControl& AControl);
