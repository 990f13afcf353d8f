#pragma once

#include "commands/zaDiveDizu.Commands.MultiCommand.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

// Everything that puts content at the caret is a pair: a transacted outer command that
// first removes a selection and then runs its inner commands as one undo step, and an
// inner core command that changes the model at the caret and lays out the visible area
// so the caret can be placed at once. This topic holds the pair's bases, typed and
// overtyped text and the new paragraph.

class IdxInnerControl;
class TdxInputPosition;
class TdxParagraph;
class TdxTableCell;

// ---- the outer command ----

class TdxTransactedInsertObjectCommand : public TdxTransactedMultiCommand {
public:
  using TdxTransactedMultiCommand::TdxTransactedMultiCommand;

  virtual std::unique_ptr<TdxCommand> CreateDeleteCommand();
  virtual const TdxControlCommandClass& GetInsertObjectCommandClass() const = 0;
  virtual std::unique_ptr<TdxCommand> CreateInsertObjectCommand();
  virtual void CreateInsertObjectCommands();
  // The nested command whose state stands for the whole; none with fewer than two.
  virtual TdxCommand* GetInsertObjectCommand();
  virtual bool GetKeepLastParagraphMarkInSelection() const { return true; }

  TdxMultiCommandExecutionMode GetExecutionMode() const override {
    return TdxMultiCommandExecutionMode::ExecuteAllAvailable;
  }
  TdxMultiCommandUpdateUIStateMode GetUpdateUIStateMode() const override {
    return TdxMultiCommandUpdateUIStateMode::EnableIfAnyAvailable;
  }
  void UpdateUIState(IdxCommandUIState* AState) override;
  TdxString GetObjectMenuCaption() const override { return GetInsertObjectCommandClass().GetMenuCaption(); }
  TdxString GetObjectDescription() const override { return GetInsertObjectCommandClass().GetDescription(); }

protected:
  void CreateCommands() override;
};

// ---- the inner command ----

class TdxInsertObjectCommandBase : public TzaDiveDizuSelectionCommand {
public:
  using TzaDiveDizuSelectionCommand::TzaDiveDizuSelectionCommand;

  virtual void ModifyModel() = 0;

  bool GetTryToKeepCaretX() const override { return false; }
  bool GetTreatStartPositionAsCurrent() const override { return false; }
  bool GetExtendSelection() const override { return false; }
  TdxDocumentLayoutDetailsLevel GetUpdateCaretPositionBeforeChangeSelectionDetailsLevel() const override {
    return TdxDocumentLayoutDetailsLevel::None;
  }
  bool CanChangePosition(const TdxDocumentModelPosition&) override { return IsContentEditable() && CanEditSelection(); }
  int32_t ChangePosition(const TdxDocumentModelPosition& APos) override { return APos.LogPosition(); }
  // In a model update of its own, then the visible area laid out at once.
  void PerformModifyModel() override;

protected:
  // For the keyboard made from the caret when missing, else only an existing one.
  TdxInputPosition* InputPositionForSource();
  bool AllowAutoCorrectBySource() const { return GetCommandSourceType() != TdxCommandSourceType::Unknown; }
  void ReportAutoCorrect();
  // A caret at the start of a result whose field hides its code, where the user sees the
  // field begin, moves before the field, with the input position: what is typed there (text,
  // a paragraph) goes before it, not into the result that the field's next update replaces.
  void MoveCaretBeforeFieldShowingResult();
};

// ---- text ----

class TdxInsertTextCoreBaseCommand : public TdxInsertObjectCommandBase {
public:
  using TdxInsertObjectCommandBase::TdxInsertObjectCommandBase;

  virtual bool AllowAutoCorrect() const { return AllowAutoCorrectBySource(); }
  virtual std::u16string GetInsertedText() const = 0;
  virtual void InsertTextCore();
  // True: the text stands in a run of its own.
  virtual bool ResetMerging() const { return false; }
  virtual void OnTextInserted(int32_t, int32_t) {}
  void ModifyModel() override;
  // True once the text is in the piece table, even when a later step raised.
  bool GetTextInserted() const { return FTextInserted; }

private:
  bool FTextInserted = false;
};

class TdxInsertTextCoreCommand : public TdxInsertTextCoreBaseCommand {
public:
  explicit TdxInsertTextCoreCommand(IzaDiveDizuControl* AControl, std::u16string AText = {})
      : TdxInsertTextCoreBaseCommand(AControl), FText(std::move(AText)) {}
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertTextCoreCommand>();
  }
  std::u16string GetInsertedText() const override { return FText; }
  void UpdateUIStateCore(IdxCommandUIState* AState) override;

  const std::u16string& Text() const { return FText; }
  void SetText(std::u16string AValue) { FText = std::move(AValue); }

private:
  std::u16string FText;
};

// Replaces as many following characters as it inserts, never a paragraph mark or a
// field code; whole user-perceived characters go.
class TdxOvertypeTextCoreCommand : public TdxInsertTextCoreCommand {
public:
  using TdxInsertTextCoreCommand::TdxInsertTextCoreCommand;
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxOvertypeTextCoreCommand>();
  }
  void OnTextInserted(int32_t ALogPosition, int32_t ALength) override;
  bool CanEditSelection() override;

  // Of the characters from AStart: as many code units as the text's clusters replace.
  int32_t CalculateDeletedLength(int32_t AStart, const std::u16string& AText) const;
};

class TdxInsertTextCommand : public TdxTransactedInsertObjectCommand {
public:
  using TdxTransactedInsertObjectCommand::TdxTransactedInsertObjectCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override { return TdxControlCommandClass::Of<TdxInsertTextCommand>(); }
  const TdxControlCommandClass& GetInsertObjectCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertTextCoreCommand>();
  }

  std::u16string Text();
  void SetText(std::u16string AValue);
  bool GetTextInserted();

private:
  TdxInsertTextCoreCommand& Core();
};

class TdxOvertypeTextCommand : public TdxInsertTextCommand {
public:
  using TdxInsertTextCommand::TdxInsertTextCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override { return TdxControlCommandClass::Of<TdxOvertypeTextCommand>(); }
  const TdxControlCommandClass& GetInsertObjectCommandClass() const override {
    return TdxControlCommandClass::Of<TdxOvertypeTextCoreCommand>();
  }
};

// ---- paragraphs ----

// Enter: the typing formatting continues into the new paragraph, which takes the next
// style when Enter ends a paragraph.
class TdxInsertParagraphCoreCommand : public TdxInsertObjectCommandBase {
public:
  using TdxInsertObjectCommandBase::TdxInsertObjectCommandBase;
  ~TdxInsertParagraphCoreCommand() override;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertParagraphCoreCommand>();
  }
  virtual bool GetAllowAutoCorrect() const { return AllowAutoCorrectBySource(); }
  void BeforeUpdate() override;
  void AfterUpdate() override;
  void ModifyModel() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;

protected:
  // The cell whose start must move past the new paragraph; none when Enter stays inside.
  TdxTableCell* CalculateTableCellToAdjustIndex(const TdxParagraph& AParagraph, int32_t APosition) const;

private:
  void ApplyNextParagraphStyle(int32_t AFirstPartIndex);
  int32_t PositionBeforeLeadingHiddenText(int32_t APosition) const;
  void MoveParagraphOutOfTable(TdxParagraph& AFirstPart, int32_t APosition);

  std::unique_ptr<TdxInputPosition> FOldInputPosition;
};

class TdxInsertParagraphCommand : public TdxTransactedInsertObjectCommand {
public:
  using TdxTransactedInsertObjectCommand::TdxTransactedInsertObjectCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertParagraphCommand>();
  }
  const TdxControlCommandClass& GetInsertObjectCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertParagraphCoreCommand>();
  }
};

// The text commands with identifiers, in identifier order.
std::span<const TdxControlCommandClass* const> InsertTextCommandClasses();
void RegisterInsertTextCommands(IdxInnerControl& AControl);
