#pragma once

#include "commands/zaDiveDizu.Commands.ChangeProperties.Paragraph.h"
#include "commands/zaDiveDizu.Commands.Insert.Text.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

// The list commands: bullets, numbering and multilevel lists put on and taken off,
// list levels stepped, a whole list's indentation moved to the next stop. A list put
// on several paragraphs takes each paragraph's level from where its text visibly
// starts in the layout, and the leading blanks that made that indent are deleted.

class IdxInnerControl;
class TdxBox;
class TdxBoxCollection;
class TdxColumn;
class TdxDocumentLayoutPosition;
class TdxParagraph;
class TdxRow;

enum class TdxInsertListMode : uint8_t { KeepLevelIndex = 0, CalculateLevelIndexByIndent = 1, ChangeLevelIndex = 2 };

// Paragraph indices, both inclusive.
struct TdxParagraphInterval {
  int32_t FStart = 0;
  int32_t FEnd = 0;
  int32_t CompareTo(const TdxParagraphInterval& AOther) const {
    return FStart < AOther.FStart ? -1 : FStart > AOther.FStart ? 1 : 0;
  }
};
using TdxParagraphIntervalList = std::vector<TdxParagraphInterval>;

// A paragraph's first row in the layout and the index of its first box there, found
// the way the caret's own position is (main text, header, footer or text box alike).
class TdxParagraphLayoutPosition {
public:
  TdxParagraphLayoutPosition(const TdxDocumentLayoutPosition& ACaretPosition, const TdxParagraph& AParagraph);
  ~TdxParagraphLayoutPosition();

  bool IsValid() const { return FBoxIndex >= 0; }
  TdxColumn& Column() const;
  TdxRow& Row() const;
  int32_t BoxIndex() const { return FBoxIndex; }

private:
  std::unique_ptr<TdxDocumentLayoutPosition> FPosition;
  int32_t FBoxIndex = -1;
};

// ---- the selection commands over paragraph intervals ----

class TdxNumberingListCommandBase : public TdxInsertObjectCommandBase {
public:
  using TParagraphsModifier = std::function<void(const TdxParagraphIntervalList&)>;
  using TdxInsertObjectCommandBase::TdxInsertObjectCommandBase;
  ~TdxNumberingListCommandBase() override;

  void ModifyModel() override;
  virtual void ModifySelection(const TParagraphsModifier& AModifier);
  virtual void ModifyParagraphs(const TdxParagraphIntervalList& AIntervals);
  virtual void ModifyParagraphsCore(int32_t AStart, int32_t AEnd) = 0;
  // The first box from AIndex on that is not blank, else the one at AIndex.
  virtual TdxBox& GetBox(int32_t AIndex, const TdxBoxCollection& ABoxes) const;
  virtual int32_t GetRowParentIndent(const TdxRow& ARow, const TdxParagraphLayoutPosition& APosition) const;
  virtual int32_t GetRowIndent(const TdxRow& ARow, const TdxParagraphLayoutPosition& APosition) const;

  TdxDocumentLayoutDetailsLevel GetUpdateCaretPositionBeforeChangeSelectionDetailsLevel() const override {
    return TdxDocumentLayoutDetailsLevel::PageArea;
  }
  void ChangeSelection(TdxSelection&) override {}
  void UpdateUIStateCore(IdxCommandUIState* AState) override;

protected:
  TdxParagraph& ParagraphAt(int32_t AIndex) const;

  int32_t FListIndex = -1;
  std::map<int32_t, int32_t> FParagraphsLevelIndex;
  std::map<int32_t, std::unique_ptr<TdxParagraphLayoutPosition>> FParagraphLayoutPosition;
  bool FContinueList = false;
};

class TdxInsertMultiLevelListCommand : public TdxNumberingListCommandBase {
public:
  explicit TdxInsertMultiLevelListCommand(IzaDiveDizuControl* AControl, int32_t ATemplateListIndex = -1)
      : TdxNumberingListCommandBase(AControl), FTemplateListIndex(ATemplateListIndex) {}
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertMultiLevelListCommand>();
  }

  virtual void DeleteOldNumbering();
  virtual void DeleteParagraphsNumbering(const TdxParagraphIntervalList& AIntervals);
  virtual void DeleteParagraphsNumberingCore(int32_t AStart, int32_t AEnd);
  virtual TzaDiveDizuNumberingType GetNumberingListType() const { return TzaDiveDizuNumberingType::MultiLevel; }
  virtual bool ShouldAddNumberingListToParagraphs(const TdxParagraphIntervalList& AIntervals);
  virtual int32_t GetNumberingListIndex();
  virtual int32_t GetListIndex(const TdxParagraphIntervalList& AIntervals);
  virtual bool AreAllParagraphsHasValidNumberingListType();
  virtual int32_t GetEndSelectedParagraphIndex() const;
  virtual void FillParagraphsLevelIndex(const TdxParagraphIntervalList& AIntervals);
  // AOffset in layout units.
  virtual int32_t CalculateParagraphListLevel(const TdxParagraph& AParagraph, int32_t AOffset);
  virtual void AddNumberingListToParagraph(TdxParagraph& AParagraph, int32_t AListIndex, int32_t ALevelIndex);
  virtual void AddParagraphLayoutPositionIndex(const TdxParagraphIntervalList& AIntervals);
  virtual void AddParagraphLayoutPositionIndexCore(const TdxParagraph& AParagraph);
  // The number of characters the blank boxes from ABoxIndex on stand for.
  virtual int32_t DeleteWhiteSpaceBox(int32_t ABoxIndex, const TdxBoxCollection& ABoxes);
  // AOffset in model units.
  virtual int32_t GetLevelByCurrentIndent(int32_t AOffset, int32_t AListIndex) const;
  virtual void StoreOriginalLevelLeftIndent(IdxListLevel& ALevel);

  void BeforeUpdate() override { DeleteOldNumbering(); }
  void ModifyParagraphs(const TdxParagraphIntervalList& AIntervals) override;
  void ModifyParagraphsCore(int32_t, int32_t) override {}
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  // The removal of the old numbering and the new list are one undo step.
  void ExecuteCore() override;

protected:
  // Leading blanks go, then every levelled paragraph joins the list.
  void InsertNumberingRangeForParagraph(const TdxParagraphIntervalList& AIntervals);
  // Where the paragraph's text starts: in its column, or within its row's parent; none
  // without a layout position.
  bool TryGetTextOffset(int32_t AParagraphIndex, bool AInColumn, int32_t& AOffset) const;
  // An empty or blank paragraph is numbered alone, or first of its range with some text.
  bool ShouldNumberParagraph(const TdxParagraphInterval& AInterval, int32_t AParagraphIndex) const;
  bool IsStartWhiteSpaceParagraph(const TdxParagraphInterval& AInterval, int32_t AParagraphIndex) const;
  const TdxListLevelCollection& ListLevels(int32_t AListIndex) const;
  TdxAbstractNumberingListCollection& TemplateLists() const;
  // Restricts the state further by one capability, so that every option on the way applies.
  void RestrictByCapability(IdxCommandUIState* AState, TdxDocumentCapability AOption);

  int32_t FNestingLevel = 0;
  int32_t FTemplateListIndex;
};

class TdxInsertSimpleListCommand : public TdxInsertMultiLevelListCommand {
public:
  using TdxInsertMultiLevelListCommand::TdxInsertMultiLevelListCommand;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertSimpleListCommand>();
  }
  TzaDiveDizuNumberingType GetNumberingListType() const override { return TzaDiveDizuNumberingType::Simple; }
  void FillParagraphsLevelIndex(const TdxParagraphIntervalList& AIntervals) override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;

protected:
  // The text starts lie closer together than one list level's step.
  bool EqualLeftIndent(const TdxParagraphIntervalList& AIntervals) const;
  // The list's levels move right by the paragraph's indent, so its text stays put.
  void AssignLevelsIndents(const TdxParagraph& AParagraph);
};

class TdxInsertBulletListCommand : public TdxInsertSimpleListCommand {
public:
  using TdxInsertSimpleListCommand::TdxInsertSimpleListCommand;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertBulletListCommand>();
  }
  TzaDiveDizuNumberingType GetNumberingListType() const override { return TzaDiveDizuNumberingType::Bullet; }
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
};

// The numbering dialog's choice: always a new list copied from AList.
class TdxInsertListFormCommand : public TdxInsertMultiLevelListCommand {
public:
  TdxInsertListFormCommand(IzaDiveDizuControl* AControl, TdxInsertListMode AMode, int32_t ALevelIndex,
                           TdxAbstractNumberingList* AList)
      : TdxInsertMultiLevelListCommand(AControl), FList(AList), FLevelIndex(ALevelIndex), FMode(AMode) {}

  bool ShouldAddNumberingListToParagraphs(const TdxParagraphIntervalList&) override { return true; }
  int32_t GetListIndex(const TdxParagraphIntervalList& AIntervals) override;
  int32_t CalculateParagraphListLevel(const TdxParagraph& AParagraph, int32_t AOffset) override;

private:
  TdxAbstractNumberingList* FList;
  int32_t FLevelIndex;
  TdxInsertListMode FMode;
};

class TdxDeleteNumerationFromParagraphCommand : public TdxNumberingListCommandBase {
public:
  using TdxNumberingListCommandBase::TdxNumberingListCommandBase;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxDeleteNumerationFromParagraphCommand>();
  }
  virtual void DeleteNumerationFromParagraph(TdxParagraph& AParagraph);
  void ModifyParagraphsCore(int32_t AStart, int32_t AEnd) override;
};

// One level deeper (ADelta 1) or shallower (-1) within the nine levels.
class TdxChangeNumerationLevelCommandBase : public TdxNumberingListCommandBase {
public:
  using TdxNumberingListCommandBase::TdxNumberingListCommandBase;
  virtual int32_t GetLevelDelta() const = 0;
  virtual void IncrementNumerationFromParagraph(TdxParagraph& AParagraph, int32_t ALevelIndex, int32_t AListIndex);
  void ModifyParagraphsCore(int32_t AStart, int32_t AEnd) override;
};

class TdxIncrementNumerationFromParagraphCommand : public TdxChangeNumerationLevelCommandBase {
public:
  using TdxChangeNumerationLevelCommandBase::TdxChangeNumerationLevelCommandBase;
  ZADIVEDIZU_PROPERTY_COMMAND_CLASS(TdxIncrementNumerationFromParagraphCommand)
  int32_t GetLevelDelta() const override { return 1; }
};

class TdxDecrementNumerationFromParagraphCommand : public TdxChangeNumerationLevelCommandBase {
public:
  using TdxChangeNumerationLevelCommandBase::TdxChangeNumerationLevelCommandBase;
  ZADIVEDIZU_PROPERTY_COMMAND_CLASS(TdxDecrementNumerationFromParagraphCommand)
  int32_t GetLevelDelta() const override { return -1; }
};

// ---- the ribbon's toggles ----

class TdxToggleListCommandBase : public TzaDiveDizuMenuItemSimpleCommand {
public:
  explicit TdxToggleListCommandBase(IzaDiveDizuControl* AControl);
  ~TdxToggleListCommandBase() override;

  virtual TdxInsertMultiLevelListCommand& GetInsertNumerationCommand() = 0;
  // Checked: every selected paragraph is in a list of this kind, which then goes.
  void ForceExecute(IdxCommandUIState* AState) override;
  void UpdateUIState(IdxCommandUIState* AState) override;
  void ExecuteCore() override {}
  void UpdateUIStateCore(IdxCommandUIState*) override {}

private:
  std::unique_ptr<TdxDeleteNumerationFromParagraphCommand> FDeleteNumerationCommand;
};

template <class TInsert>
class TdxToggleListCommandT : public TdxToggleListCommandBase {
public:
  explicit TdxToggleListCommandT(IzaDiveDizuControl* AControl)
      : TdxToggleListCommandBase(AControl), FInsertNumerationCommand(std::make_unique<TInsert>(AControl, -1)) {}
  TdxInsertMultiLevelListCommand& GetInsertNumerationCommand() override { return *FInsertNumerationCommand; }

private:
  std::unique_ptr<TInsert> FInsertNumerationCommand;
};

#define ZADIVEDIZU_TOGGLE_LIST_COMMAND(AClass, AInsert)                       \
  class AClass : public TdxToggleListCommandT<AInsert> {                     \
  public:                                                                    \
    using TdxToggleListCommandT<AInsert>::TdxToggleListCommandT;             \
    ZADIVEDIZU_PROPERTY_COMMAND_CLASS(AClass)                                \
    static TdxString GetImageName();                                         \
  };
ZADIVEDIZU_TOGGLE_LIST_COMMAND(TdxToggleBulletedListCommand, TdxInsertBulletListCommand)
ZADIVEDIZU_TOGGLE_LIST_COMMAND(TdxToggleSimpleNumberingListCommand, TdxInsertSimpleListCommand)
ZADIVEDIZU_TOGGLE_LIST_COMMAND(TdxToggleMultiLevelListCommand, TdxInsertMultiLevelListCommand)
#undef ZADIVEDIZU_TOGGLE_LIST_COMMAND

// ---- a whole list's indentation moved to the next stop ----

class TdxNumerationParagraphIndentCommandBase : public TdxChangeParagraphIndentCommandBase {
public:
  using TdxChangeParagraphIndentCommandBase::TdxChangeParagraphIndentCommandBase;

  virtual void AssignNewIndentCore(TdxAbstractNumberingList& AList, int32_t APosition) = 0;
  virtual int32_t CalculateCurrentBulletOrNumberingPosition(int32_t ALeftIndent, int32_t AFirstLineIndent,
                                                            TzaDiveDizuParagraphFirstLineIndent AFirstLineIndentType) const;
  virtual int32_t CalculateLeftIndentDelta(int32_t APosition, int32_t ALeftIndent,
                                           TzaDiveDizuParagraphFirstLineIndent AFirstLineIndentType,
                                           int32_t AFirstLineIndent) const;
  virtual void AssignNumberingListLeftIndentModifier(TdxAbstractNumberingList& AList, int32_t APosition);

  void ModifyDocumentModelCore(IdxCommandUIState* AState) override;
  // The list's levels change, not the paragraphs: there is no paragraph modifier.
  std::unique_ptr<TdxParagraphPropertyModifier<int32_t>> CreateModifier(IdxCommandUIState*) override;
};

class TdxIncrementNumerationParagraphIndentCommand : public TdxNumerationParagraphIndentCommandBase {
public:
  using TdxNumerationParagraphIndentCommandBase::TdxNumerationParagraphIndentCommandBase;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  void FillTabsList() override;
  void AssignNewIndentCore(TdxAbstractNumberingList& AList, int32_t APosition) override;
};

class TdxDecrementNumerationParagraphIndentCommand : public TdxNumerationParagraphIndentCommandBase {
public:
  using TdxNumerationParagraphIndentCommandBase::TdxNumerationParagraphIndentCommandBase;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  void AssignNewIndentCore(TdxAbstractNumberingList& AList, int32_t APosition) override;
};

// The list commands and the Increase and Decrease Indent buttons, in identifier order.
std::span<const TdxControlCommandClass* const> NumberingCommandClasses();
void RegisterNumberingCommands(IdxInnerControl& AControl);
