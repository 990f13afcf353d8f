#pragma once

#include "commands/zaDiveDizu.Commands.ChangeProperties.Character.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Section.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

// The section commands: the column count of the section at the selection's end, the
// ruler's changes of column and margin geometry, and line numbering over the selected
// sections.

class IdxInnerControl;
class TdxSection;
class TdxSectionProperties;

// ---- column count ----

// Sets equal-width columns of its count; a section that already has that many keeps them as they are.
class TdxSetSectionColumnCountCommandBase : public TdxSelectionBasedPropertyChangeCommandBase {
public:
  using TdxSelectionBasedPropertyChangeCommandBase::TdxSelectionBasedPropertyChangeCommandBase;

  virtual int32_t GetActualColumnCount() const = 0;
  // Called after the common state rules when a section exists.
  virtual void UpdateUIStateCore(IdxCommandUIState*, TdxSection&) {}

  TdxDocumentModelChangeActions ChangeProperty(const TdxDocumentModelPosition&, const TdxDocumentModelPosition&,
                                               IdxCommandUIState*) override {
    return {};
  }
  void ModifyDocumentModelCore(IdxCommandUIState* AState) override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
};

class TdxSetSectionOneColumnCommand : public TdxSetSectionColumnCountCommandBase {
public:
  using TdxSetSectionColumnCountCommandBase::TdxSetSectionColumnCountCommandBase;
  ZADIVEDIZU_PROPERTY_COMMAND_CLASS(TdxSetSectionOneColumnCommand)
  static TdxString GetImageName() { return u"DiveDizu\\ColumnsOne.png"; }
  int32_t GetActualColumnCount() const override { return 1; }
};

class TdxSetSectionTwoColumnsCommand : public TdxSetSectionColumnCountCommandBase {
public:
  using TdxSetSectionColumnCountCommandBase::TdxSetSectionColumnCountCommandBase;
  ZADIVEDIZU_PROPERTY_COMMAND_CLASS(TdxSetSectionTwoColumnsCommand)
  static TdxString GetImageName() { return u"DiveDizu\\ColumnsTwo.png"; }
  int32_t GetActualColumnCount() const override { return 2; }
};

class TdxSetSectionThreeColumnsCommand : public TdxSetSectionColumnCountCommandBase {
public:
  using TdxSetSectionColumnCountCommandBase::TdxSetSectionColumnCountCommandBase;
  ZADIVEDIZU_PROPERTY_COMMAND_CLASS(TdxSetSectionThreeColumnsCommand)
  static TdxString GetImageName() { return u"DiveDizu\\ColumnsThree.png"; }
  int32_t GetActualColumnCount() const override { return 3; }
};

// The drop-down of the three: never checked, changes nothing, and unavailable where
// the story cannot hold composite content.
class TdxSetSectionColumnsPlaceholderCommand : public TdxSetSectionColumnCountCommandBase {
public:
  using TdxSetSectionColumnCountCommandBase::TdxSetSectionColumnCountCommandBase;
  using TdxSetSectionColumnCountCommandBase::UpdateUIStateCore;
  ZADIVEDIZU_PROPERTY_COMMAND_CLASS(TdxSetSectionColumnsPlaceholderCommand)
  int32_t GetActualColumnCount() const override { return -1; }
  void ModifyDocumentModelCore(IdxCommandUIState*) override {}
  void UpdateUIStateCore(IdxCommandUIState* AState, TdxSection& ASection) override;
};

// ---- geometry, driven by the rulers ----

// Changes the ruler's snapshot of a section (as a preview) and, executed, writes it into
// the section that holds the selection's end. Offsets and the snapshot's values are in
// model units.
class TdxChangeColumnSizeCommand : public TzaDiveDizuCommand {
public:
  TdxChangeColumnSizeCommand(IzaDiveDizuControl* AControl, int32_t AOffset, int32_t AColumnIndex,
                             TdxSectionProperties* ASectionProperties);
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  TdxString GetObjectDescription() const override { return GetDescription(); }
  TdxString GetObjectMenuCaption() const override { return GetMenuCaption(); }

  // Changes ASectionProperties in place where the result keeps every column wider than
  // the default tab width and every margin and space positive.
  virtual TdxSectionProperties* GetNewSection(TdxSectionProperties* ASectionProperties) = 0;
  void ForceExecute(IdxCommandUIState* AState) override;
  void UpdateUIStateCore(IdxCommandUIState*) override {}

protected:
  int32_t ColumnIndex() const { return FColumnIndex; }
  int32_t Offset() const { return FOffset; }
  int32_t DefaultTabWidth() const { return FDefaultTabWidth; }
  // The width of each of ACount equal columns between the margins, each with ASpace behind it.
  static int64_t EqualColumnWidth(int64_t APageWidth, int64_t ALeftMargin, int64_t ARightMargin, int64_t ASpace,
                                  int32_t ACount);
  // Whether the snapshot's column list holds column AIndex: a section read from a file
  // may list fewer columns than its count.
  static bool HasColumn(const TdxSectionProperties& ASectionProperties, int32_t AIndex);

private:
  int32_t FColumnIndex;
  int32_t FOffset;
  TdxSectionProperties* FSectionProperties;
  int32_t FDefaultTabWidth;
};

// The right edge of a column of its own width: the last one takes the right margin,
// any other the space behind it.
class TdxChangeColumnWidthCommand : public TdxChangeColumnSizeCommand {
public:
  using TdxChangeColumnSizeCommand::TdxChangeColumnSizeCommand;
  TdxSectionProperties* GetNewSection(TdxSectionProperties* ASectionProperties) override;
  void ChangeColumnSize(TdxSectionProperties& ASectionProperties);
  void ChangeColumnSizeByMargin(TdxSectionProperties& ASectionProperties, int32_t ANewWidth);
  void ChangeColumnSizeBySpace(TdxSectionProperties& ASectionProperties, int32_t ANewWidth);
};

// The space between two columns of their own widths moves as a whole.
class TdxMoveColumnCommand : public TdxChangeColumnSizeCommand {
public:
  using TdxChangeColumnSizeCommand::TdxChangeColumnSizeCommand;
  TdxSectionProperties* GetNewSection(TdxSectionProperties* ASectionProperties) override;
};

// The left edge of a column of its own width: the first one takes the left margin, any
// other the space behind the previous column.
class TdxChangeColumnSizeByLeftCommand : public TdxChangeColumnSizeCommand {
public:
  using TdxChangeColumnSizeCommand::TdxChangeColumnSizeCommand;
  TdxSectionProperties* GetNewSection(TdxSectionProperties* ASectionProperties) override;
  void ChangeColumnSize(TdxSectionProperties& ASectionProperties);
  void ChangeColumnSizeByMargin(TdxSectionProperties& ASectionProperties, int32_t ANewWidth);
  void ChangeColumnSizeBySpace(TdxSectionProperties& ASectionProperties, int32_t ANewWidth);
};

class TdxChangeSectionHeightByTopCommand : public TdxChangeColumnSizeCommand {
public:
  using TdxChangeColumnSizeCommand::TdxChangeColumnSizeCommand;
  TdxSectionProperties* GetNewSection(TdxSectionProperties* ASectionProperties) override;
};

class TdxChangeSectionHeightByBottomCommand : public TdxChangeColumnSizeCommand {
public:
  using TdxChangeColumnSizeCommand::TdxChangeColumnSizeCommand;
  TdxSectionProperties* GetNewSection(TdxSectionProperties* ASectionProperties) override;
};

// Equal-width columns: the left edge of the first moves the left margin, of any other the common space.
class TdxChangeWidthEqualWidthColumnsByLeftCommand : public TdxChangeColumnSizeCommand {
public:
  using TdxChangeColumnSizeCommand::TdxChangeColumnSizeCommand;
  TdxSectionProperties* GetNewSection(TdxSectionProperties* ASectionProperties) override;
};

// Equal-width columns: the right edge of the last moves the right margin, of any other the common space.
class TdxChangeWidthEqualWidthColumnsByRightCommand : public TdxChangeColumnSizeCommand {
public:
  using TdxChangeColumnSizeCommand::TdxChangeColumnSizeCommand;
  TdxSectionProperties* GetNewSection(TdxSectionProperties* ASectionProperties) override;
};

// ---- line numbering ----

// The drop-down of the line-numbering commands; it does nothing itself.
class TdxChangeSectionLineNumberingCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  ZADIVEDIZU_PROPERTY_COMMAND_CLASS(TdxChangeSectionLineNumberingCommand)
  static TdxString GetImageName() { return u"DiveDizu\\LineNumbering.png"; }
  void ExecuteCore() override {}
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
};

// Applies a section modifier to every section a selected range touches.
template <class T>
class TdxChangeSectionFormattingCommandBase : public TdxSelectionBasedPropertyChangeCommandBase {
public:
  using TdxSelectionBasedPropertyChangeCommandBase::TdxSelectionBasedPropertyChangeCommandBase;

  void ChangeSectionFormatting(int32_t ALogPositionStart, int32_t ALogPositionEnd,
                               TdxSectionPropertyModifier<T>& AModifier) {
    GetActivePieceTable()->ApplySectionFormatting(ALogPositionStart, RangeLength(ALogPositionStart, ALogPositionEnd),
                                                  AModifier);
  }
  virtual std::unique_ptr<TdxSectionPropertyModifier<T>> CreateModifier(IdxCommandUIState* AState) = 0;

  TdxDocumentModelChangeActions ChangeProperty(const TdxDocumentModelPosition& AStart,
                                               const TdxDocumentModelPosition& AEnd,
                                               IdxCommandUIState* AState) override {
    const std::unique_ptr<TdxSectionPropertyModifier<T>> modifier = CreateModifier(AState);
    ChangeSectionFormatting(AStart.LogPosition(), AEnd.LogPosition(), *modifier);
    return {};
  }
  void UpdateUIStateCore(IdxCommandUIState* AState) override {
    ApplyCommandRestrictionOnEditableControl(AState, GetDocumentModel()->GetDocumentCapabilities()->Sections());
    ApplyDocumentProtectionToSelectedSections(AState);
  }

protected:
  // An empty range still names its section.
  static int32_t RangeLength(int32_t AStart, int32_t AEnd) { return std::max(1, AEnd - AStart); }
};

// Checked when every section of every selected range has one value that IsCheckedValue
// accepts; only in the main story.
template <class T>
class TdxToggleChangeSectionFormattingCommandBase : public TdxChangeSectionFormattingCommandBase<T> {
public:
  using TdxChangeSectionFormattingCommandBase<T>::TdxChangeSectionFormattingCommandBase;

  virtual bool IsChecked() {
    bool result = true;
    for (const TdxSelectionItem* item : this->GetSelectionItems()) {
      const int32_t start = this->CalculateStartPosition(*item, false).LogPosition();
      const int32_t end = this->CalculateEndPosition(*item, false).LogPosition();
      const TdxCommandUIStateReference state = this->CreateDefaultCommandUIState();
      const std::unique_ptr<TdxSectionPropertyModifier<T>> modifier = this->CreateModifier(state.Get());
      if (result) result = IsCheckedCore(start, end, *modifier);
    }
    return result;
  }
  virtual bool IsCheckedCore(int32_t ALogPositionStart, int32_t ALogPositionEnd,
                             const TdxSectionPropertyModifier<T>& AModifier) {
    const std::optional<T> value = AModifier.ObtainSectionsPropertyValue(
        *this->GetDocumentModel(), ALogPositionStart, this->RangeLength(ALogPositionStart, ALogPositionEnd));
    return value && IsCheckedValue(*value);
  }
  virtual bool IsCheckedValue(const T& AValue) const = 0;

  void UpdateUIStateCore(IdxCommandUIState* AState) override {
    TdxChangeSectionFormattingCommandBase<T>::UpdateUIStateCore(AState);
    if (this->GetActivePieceTable()->GetIsMain()) AState->SetChecked(IsChecked());
  }
};

// The restart rule it sets, or numbering off for the byte value 255.
class TdxSetPredefinedSectionLineNumberingCommand
    : public TdxToggleChangeSectionFormattingCommandBase<TzaDiveDizuLineNumberingRestart> {
public:
  using TdxToggleChangeSectionFormattingCommandBase::TdxToggleChangeSectionFormattingCommandBase;

  virtual TzaDiveDizuLineNumberingRestart GetLineNumberingRestart() const = 0;
  std::unique_ptr<TdxSectionPropertyModifier<TzaDiveDizuLineNumberingRestart>> CreateModifier(
      IdxCommandUIState* AState) override;
  bool IsCheckedValue(const TzaDiveDizuLineNumberingRestart& AValue) const override {
    return AValue == GetLineNumberingRestart();
  }
};

class TdxSetSectionLineNumberingNoneCommand : public TdxSetPredefinedSectionLineNumberingCommand {
public:
  using TdxSetPredefinedSectionLineNumberingCommand::TdxSetPredefinedSectionLineNumberingCommand;
  ZADIVEDIZU_PROPERTY_COMMAND_CLASS(TdxSetSectionLineNumberingNoneCommand)
  TzaDiveDizuLineNumberingRestart GetLineNumberingRestart() const override;
};

class TdxSetSectionLineNumberingContinuousCommand : public TdxSetPredefinedSectionLineNumberingCommand {
public:
  using TdxSetPredefinedSectionLineNumberingCommand::TdxSetPredefinedSectionLineNumberingCommand;
  ZADIVEDIZU_PROPERTY_COMMAND_CLASS(TdxSetSectionLineNumberingContinuousCommand)
  TzaDiveDizuLineNumberingRestart GetLineNumberingRestart() const override {
    return TzaDiveDizuLineNumberingRestart::Continuous;
  }
};

class TdxSetSectionLineNumberingRestartNewPageCommand : public TdxSetPredefinedSectionLineNumberingCommand {
public:
  using TdxSetPredefinedSectionLineNumberingCommand::TdxSetPredefinedSectionLineNumberingCommand;
  ZADIVEDIZU_PROPERTY_COMMAND_CLASS(TdxSetSectionLineNumberingRestartNewPageCommand)
  TzaDiveDizuLineNumberingRestart GetLineNumberingRestart() const override {
    return TzaDiveDizuLineNumberingRestart::NewPage;
  }
};

class TdxSetSectionLineNumberingRestartNewSectionCommand : public TdxSetPredefinedSectionLineNumberingCommand {
public:
  using TdxSetPredefinedSectionLineNumberingCommand::TdxSetPredefinedSectionLineNumberingCommand;
  ZADIVEDIZU_PROPERTY_COMMAND_CLASS(TdxSetSectionLineNumberingRestartNewSectionCommand)
  TzaDiveDizuLineNumberingRestart GetLineNumberingRestart() const override {
    return TzaDiveDizuLineNumberingRestart::NewSection;
  }
};

// The column-count and line-numbering commands in identifier order, for the command table.
std::span<const TdxControlCommandClass* const> SectionCommandClasses();
void RegisterSectionCommands(IdxInnerControl& AControl);
