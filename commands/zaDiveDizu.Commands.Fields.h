#pragma once

#include "commands/zaDiveDizu.Commands.Insert.Text.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

// Making, inserting, updating and showing fields: the selection becomes a field's code,
// a code is inserted with its result calculated at once (page number, page count,
// merge fields), one field or every field the selection touches is updated, and the
// document switches between codes and results or shows merged data.

class IdxInnerControl;
class TdxField;
class TdxSelection;

// Inside the quotes the code's reader expects, when the name would not read back as one
// word: it holds white space, a double quote or a backslash.
std::u16string MergeFieldCode(const std::u16string& AFieldName);

class TdxShowAllFieldResultsCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"DiveDizu\\ShowAllFieldResults.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxShowAllFieldResultsCommand>();
  }
  void ExecuteCore() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
};

class TdxShowAllFieldCodesCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"DiveDizu\\ShowAllFieldCodes.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxShowAllFieldCodesCommand>();
  }
  void ExecuteCore() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
};

class TdxCreateFieldCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxCreateFieldCommand>();
  }
  virtual TdxField* CreateField(bool AForceVisible, const TdxSelection& ASelection, int32_t ALogPosition);
  void ExecuteCore() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
};

class TdxShowInsertMergeFieldFormCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"DiveDizu\\InsertDataField.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxShowInsertMergeFieldFormCommand>();
  }
  bool GetShowsModalDialog() const override { return true; }
  void ExecuteCore() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
};

class TdxToggleViewMergedDataCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"DiveDizu\\ViewMergedData.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxToggleViewMergedDataCommand>();
  }
  void ExecuteCore() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
};

// Works on the field it was given, else on the field at the caret; without one it does
// nothing, although enabled.
class TdxFieldBasedDiveDizuMenuItemSimpleCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  explicit TdxFieldBasedDiveDizuMenuItemSimpleCommand(IzaDiveDizuControl* AControl, TdxField* AField = nullptr)
      : TzaDiveDizuMenuItemSimpleCommand(AControl), FField(AField) {}
  void ForceExecute(IdxCommandUIState* AState) override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  virtual bool ValidateField();

  TdxField* Field() const { return FField; }

protected:
  void SetField(TdxField* AValue) { FField = AValue; }

private:
  TdxField* FField;
};

class TdxToggleFieldCodesCommand : public TdxFieldBasedDiveDizuMenuItemSimpleCommand {
public:
  using TdxFieldBasedDiveDizuMenuItemSimpleCommand::TdxFieldBasedDiveDizuMenuItemSimpleCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"DiveDizu\\ToggleFieldCodes.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxToggleFieldCodesCommand>();
  }
  void ExecuteCore() override;
};

class TdxUpdateFieldCommand : public TdxFieldBasedDiveDizuMenuItemSimpleCommand {
public:
  using TdxFieldBasedDiveDizuMenuItemSimpleCommand::TdxFieldBasedDiveDizuMenuItemSimpleCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"DiveDizu\\UpdateField.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxUpdateFieldCommand>();
  }
  void ExecuteCore() override;
};

// The top-level fields from the first one ending in the selection to the last one ending
// before its end, updated in one pass.
class TdxUpdateFieldsCommand : public TdxSelectionBasedPropertyChangeCommandBase {
public:
  using TdxSelectionBasedPropertyChangeCommandBase::TdxSelectionBasedPropertyChangeCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxUpdateFieldsCommand>();
  }
  TdxDocumentModelChangeActions ChangeProperty(const TdxDocumentModelPosition&, const TdxDocumentModelPosition&,
                                               IdxCommandUIState*) override {
    return {};
  }
  void ModifyDocumentModelCore(IdxCommandUIState* AState) override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;

  // The top-level holder of the first field ending at or after the run; none when all end before.
  TdxField* FindFirstField(int32_t ARunIndex) const;
  // The top-level holder of the last field ending at or before the run; none when none does.
  TdxField* FindLastField(int32_t ARunIndex) const;
  // The index of the last field ending at or before the run, -1 for none.
  int32_t FindLastFieldIndex(int32_t ARunIndex) const;
};

// Inserts " code " and makes exactly that text a field's code, then calculates its result.
class TdxInsertFieldCoreCommand : public TdxInsertTextCoreBaseCommand {
public:
  explicit TdxInsertFieldCoreCommand(IzaDiveDizuControl* AControl, std::u16string AFieldCode = {})
      : TdxInsertTextCoreBaseCommand(AControl), FFieldCode(std::move(AFieldCode)) {}
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertFieldCoreCommand>();
  }
  bool AllowAutoCorrect() const override { return false; }
  std::u16string GetInsertedText() const override;
  void ModifyModel() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  virtual void UpdateField(TdxField& AField);

  const std::u16string& FieldCode() const { return FFieldCode; }
  void SetFieldCode(std::u16string AValue) { FFieldCode = std::move(AValue); }

private:
  std::u16string FFieldCode;
};

class TdxInsertFieldCommand : public TdxTransactedInsertObjectCommand {
public:
  using TdxTransactedInsertObjectCommand::TdxTransactedInsertObjectCommand;
  static TdxString GetMenuCaption() { return TdxInsertFieldCoreCommand::GetMenuCaption(); }
  static TdxString GetDescription() { return TdxInsertFieldCoreCommand::GetDescription(); }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertFieldCommand>();
  }
  const TdxControlCommandClass& GetInsertObjectCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertFieldCoreCommand>();
  }

  std::u16string GetFieldCode();
  void SetFieldCode(std::u16string AValue);

private:
  TdxInsertFieldCoreCommand& Core();
};

// Only while a header or footer is edited in the print layout view.
class TdxInsertHeaderFooterFieldCommandBase : public TdxInsertFieldCommand {
public:
  TdxInsertHeaderFooterFieldCommandBase(IzaDiveDizuControl* AControl, std::u16string AFieldCode)
      : TdxInsertFieldCommand(AControl), FInitialCode(std::move(AFieldCode)) {}
  void UpdateUIState(IdxCommandUIState* AState) override;

protected:
  void CreateInsertObjectCommands() override;

private:
  std::u16string FInitialCode;
};

class TdxInsertPageNumberFieldCommand : public TdxInsertHeaderFooterFieldCommandBase {
public:
  explicit TdxInsertPageNumberFieldCommand(IzaDiveDizuControl* AControl)
      : TdxInsertHeaderFooterFieldCommandBase(AControl, u"PAGE") {}
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"DiveDizu\\InsertPageNumber.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertPageNumberFieldCommand>();
  }
  TdxString GetObjectMenuCaption() const override { return GetMenuCaption(); }
  TdxString GetObjectDescription() const override { return GetDescription(); }
};

class TdxInsertPageCountFieldCommand : public TdxInsertHeaderFooterFieldCommandBase {
public:
  explicit TdxInsertPageCountFieldCommand(IzaDiveDizuControl* AControl)
      : TdxInsertHeaderFooterFieldCommandBase(AControl, u"NUMPAGES") {}
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"DiveDizu\\InsertPageCount.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertPageCountFieldCommand>();
  }
  TdxString GetObjectMenuCaption() const override { return GetMenuCaption(); }
  TdxString GetObjectDescription() const override { return GetDescription(); }
};

// The field name comes from the constructor or from the value the dialog passes in.
class TdxInsertMergeFieldCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  explicit TdxInsertMergeFieldCommand(IzaDiveDizuControl* AControl, std::u16string AFieldArgument = {})
      : TzaDiveDizuMenuItemSimpleCommand(AControl), FFieldName(std::move(AFieldArgument)) {}
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertMergeFieldCommand>();
  }
  TdxCommandUIStateReference CreateDefaultCommandUIState() override;
  void ForceExecute(IdxCommandUIState* AState) override;
  void ExecuteCore() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;

  const std::u16string& FieldName() const { return FFieldName; }

private:
  std::u16string FFieldName;
};

// The field commands with identifiers, in identifier order.
std::span<const TdxControlCommandClass* const> FieldCommandClasses();
void RegisterFieldCommands(IdxInnerControl& AControl);
