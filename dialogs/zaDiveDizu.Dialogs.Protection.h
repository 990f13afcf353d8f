#pragma once

// The commands that protect a document against editing, lift that protection, and set
// the password the document is encrypted with when it is saved. Each asks for the
// password through the control's password form, which a host may replace.

#include "commands/zaDiveDizu.Commands.Base.h"


// Enabled while no protection is enforced.
class TdxProtectDocumentCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"DiveDizu\\ProtectDocument.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxProtectDocumentCommand>();
  }
  void ExecuteCore() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  // An empty password protects without a password hash.
  void ShowPasswordFormCallback(const TdxString& APassword);
};

// Enabled while protection is enforced. Protection that the empty password lifts goes
// without a question; a wrong password warns and leaves the document protected.
class TdxUnprotectDocumentCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"DiveDizu\\UnprotectDocument.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxUnprotectDocumentCommand>();
  }
  void ExecuteCore() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  void ShowPasswordFormCallback(const TdxString& APassword);
};

// Always enabled. The confirmed text becomes the encryption password of the next save;
// an empty one removes the encryption.
class TdxEncryptDocumentCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"SpreadSheet\\Encrypt.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxEncryptDocumentCommand>();
  }
  bool GetShowsModalDialog() const override { return true; }
  void ExecuteCore() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  void ShowPasswordFormCallback(const TdxString& APassword);
};

