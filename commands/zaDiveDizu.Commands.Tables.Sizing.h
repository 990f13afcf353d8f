#pragma once

#include "commands/zaDiveDizu.Commands.Selection.EnhancedSelectionManager.h"
#include "commands/zaDiveDizu.Commands.Tables.Selection.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// Table sizing: a column border or a row's bottom edge dragged, and the three auto-fit
// commands. Before a width changes, the widths the layout gave every cell are written
// back as fixed model widths, so that the change starts from what the user sees.

class IdxInnerControl;
class TdxDocumentModelUnitToLayoutUnitConverter;
class TdxTable;
class TdxTableCell;
class TdxTableRow;
class TdxTableViewInfo;

// Grid positions in layout units, index = grid column boundary.
using TdxLayoutPositions = std::vector<int32_t>;

class TdxFromAutoToRealWidthsTableCalculator {
public:
  static void ApplyRealWidths(const TdxTableViewInfo& ATableViewInfo);
  static void ApplyRealWidthToTable(TdxTable& ATable, const TdxLayoutPositions& APositions);
  static void ApplyRealWidthToRow(TdxTableRow& ARow, const TdxLayoutPositions& APositions);
  static void ApplyRealWidthToCell(TdxTableCell& ACell, const TdxLayoutPositions& APositions);
  static bool ShouldSetNewPreferredWidth(const TdxTable& ATable, int32_t AValue);
  static bool ShouldSetNewPreferredWidth(const TdxTableCell& ACell, int32_t AValue);
  static bool ShouldSetNewWidthBefore(const TdxTableRow& ARow, int32_t AValue);
  static bool ShouldSetNewWidthAfter(const TdxTableRow& ARow, int32_t AValue);
  // A stored model width within 2 layout units of AValue is kept, so that repeated
  // conversions do not drift.
  static bool ShouldSetNewWidthCore(const TdxWidthUnitInfo& AWidthUnit, int32_t AValue,
                                    const TdxDocumentModelUnitToLayoutUnitConverter& AConverter);
};

// An element of a dragged border and, computed once, the element right of it.
class TdxTableElementPair {
public:
  explicit TdxTableElementPair(TdxTableElementAccessorBase& AElement) : FElement(&AElement) {}
  virtual ~TdxTableElementPair() = default;

  TdxTableElementAccessorBase& Element() const { return *FElement; }
  TdxTableElementAccessorBase* GetNextElement();

protected:
  virtual TdxTableElementAccessorPtr DoGetNextElement() { return FElement->GetNextElement(); }

private:
  TdxTableElementAccessorBase* FElement;
  TdxTableElementAccessorPtr FNextElement;
  bool FNextElementValid = false;
};

// The pairs of a border drag, one per distinct element.
class TdxTableElementPairUniqueCollection {
public:
  // An element equal to one already present answers that pair's index. An owned
  // element lives as long as the collection.
  int32_t Add(TdxTableElementAccessorBase& AElement);
  int32_t Add(TdxTableElementAccessorPtr AElement);
  int32_t GetCount() const { return static_cast<int32_t>(FInnerList.size()); }
  TdxTableElementPair& GetItem(int32_t AIndex) const { return *FInnerList[static_cast<size_t>(AIndex)]; }

private:
  int32_t IndexOf(const TdxTableElementAccessorBase& AElement) const;

  std::vector<std::unique_ptr<TdxTableElementPair>> FInnerList;
  std::vector<TdxTableElementAccessorPtr> FOwnedElements;
};

// Drags one column border to FValue (an absolute x in layout units); the selection stays.
// Made by class alone it has no border and stays disabled.
class TdxChangeTableVirtualColumnRightCommand : public TzaDiveDizuSelectionCommand {
public:
  explicit TdxChangeTableVirtualColumnRightCommand(IzaDiveDizuControl* AControl, int32_t AValue = 0,
                                                   const TdxVirtualTableColumn* AColumn = nullptr)
      : TzaDiveDizuSelectionCommand(AControl), FColumn(AColumn), FValue(AValue) {}
  static TdxString GetMenuCaption() { return {}; }
  static TdxString GetDescription() { return {}; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxChangeTableVirtualColumnRightCommand>();
  }
  bool GetTryToKeepCaretX() const override { return false; }
  bool GetTreatStartPositionAsCurrent() const override { return false; }
  bool GetExtendSelection() const override { return false; }
  TdxDocumentLayoutDetailsLevel GetUpdateCaretPositionBeforeChangeSelectionDetailsLevel() const override {
    return TdxDocumentLayoutDetailsLevel::None;
  }
  bool CanChangePosition(const TdxDocumentModelPosition&) override { return false; }
  int32_t ChangePosition(const TdxDocumentModelPosition& APos) override { return APos.LogPosition(); }
  bool PerformChangeSelection() override { return true; }
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  void PerformModifyModel() override;

  virtual int32_t CalculateModelPositionByLayoutPosition(TdxTableRow& ARow, int32_t AOffset,
                                                         const TdxLayoutPositions& AAlignedPositions,
                                                         const TdxLayoutPositions& APositions) const;
  virtual int32_t GetActualWidth(const TdxWidthUnitInfo& AWidthUnit) const;
  virtual void NormalizeTable(TdxTable& ATable, const TdxLayoutPositions& APositions);
  virtual bool IsPairsValid(TdxTableElementPairUniqueCollection& APairs) const;
  virtual std::unique_ptr<TdxTableElementPairUniqueCollection> CreateTableElementPairUniqueCollection(
      const TdxTableElementAccessorBaseList& AElements) const;
  virtual void AddCellCore(TdxTableElementPairUniqueCollection& APairs, TdxTableElementAccessorBase& AElement) const;
  // Widens what covers grid column AColumnIndex by one column, for a new boundary in it.
  virtual void ChangeCellSpans(TdxTable& ATable, int32_t AColumnIndex);
  // True when an element became narrower than its content.
  bool ApplyNewWidth(TdxTableElementPairUniqueCollection& APairs, const TdxLayoutPositions& APositions,
                     int32_t AColumnIndex) const;

  int32_t Value() const { return FValue; }
  const TdxVirtualTableColumn* Column() const { return FColumn; }

private:
  // The positions relative to the text area; the view info's own lists stay.
  TdxLayoutPositions ActualPositions() const;
  void ApplyTableEdgeWidths(TdxTable& ATable, const TdxLayoutPositions& APositions, int32_t AColumnIndex);
  void SetTableIndent(TdxTable& ATable, int32_t AModelValue);
  void SetTablePreferredWidth(TdxTable& ATable);
  int32_t ToModelUnits(int32_t ALayoutValue) const;

  const TdxVirtualTableColumn* FColumn;
  int32_t FValue;
};

// Sets a row's minimum height (model units); the selection stays. Made by class alone
// it has no row and stays disabled.
class TdxChangeTableRowHeightCommand : public TzaDiveDizuSelectionCommand {
public:
  explicit TdxChangeTableRowHeightCommand(IzaDiveDizuControl* AControl, int32_t AValue = 0,
                                          TdxTableRow* ARow = nullptr)
      : TzaDiveDizuSelectionCommand(AControl), FRow(ARow), FValue(AValue) {}
  static TdxString GetMenuCaption() { return {}; }
  static TdxString GetDescription() { return {}; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxChangeTableRowHeightCommand>();
  }
  bool GetTryToKeepCaretX() const override { return false; }
  bool GetTreatStartPositionAsCurrent() const override { return false; }
  bool GetExtendSelection() const override { return false; }
  TdxDocumentLayoutDetailsLevel GetUpdateCaretPositionBeforeChangeSelectionDetailsLevel() const override {
    return TdxDocumentLayoutDetailsLevel::None;
  }
  bool CanChangePosition(const TdxDocumentModelPosition&) override { return false; }
  int32_t ChangePosition(const TdxDocumentModelPosition& APos) override { return APos.LogPosition(); }
  bool PerformChangeSelection() override { return true; }
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  void PerformModifyModel() override;

private:
  TdxTableRow* FRow;
  int32_t FValue;
};

// The auto-fit menu commands: the real widths first, then the table's and cells' widths,
// in one model update.
class TdxToggleTableAutoFitCommandBase : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  void ExecuteCore() override;

  virtual TdxTable* GetTable();
  // The laid-out table at the caret, else at the selection's start or end; none is the
  // internal error.
  virtual void ApplyRealWidths();
  virtual void ApplyTableProperties(TdxTable& ATable);
  virtual void ApplyTableCellProperties(TdxTable& ATable);
  virtual TdxWidthUnitInfo GetTableWidthInfo() = 0;
  virtual TdxWidthUnitInfo GetTableCellWidthInfo(const TdxTableCell& ACell, double ARowWidth) = 0;
  virtual double CalculateRowWidth(const TdxTableRow& ARow) = 0;

private:
  const TdxTableViewInfo* FindTableViewInfo();
};

class TdxToggleTableAutoFitContentsCommand : public TdxToggleTableAutoFitCommandBase {
public:
  using TdxToggleTableAutoFitCommandBase::TdxToggleTableAutoFitCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"DiveDizu\\TableAutoFitContents.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxToggleTableAutoFitContentsCommand>();
  }
  // Contents decide: the laid-out widths are not kept.
  void ApplyRealWidths() override {}
  TdxWidthUnitInfo GetTableWidthInfo() override { return {TdxWidthUnitType::Auto, 0}; }
  TdxWidthUnitInfo GetTableCellWidthInfo(const TdxTableCell&, double) override { return {TdxWidthUnitType::Auto, 0}; }
  double CalculateRowWidth(const TdxTableRow&) override { return 0; }
};

class TdxToggleTableAutoFitWindowCommand : public TdxToggleTableAutoFitCommandBase {
public:
  using TdxToggleTableAutoFitCommandBase::TdxToggleTableAutoFitCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"DiveDizu\\TableAutoFitWindow.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxToggleTableAutoFitWindowCommand>();
  }
  TdxWidthUnitInfo GetTableWidthInfo() override { return {TdxWidthUnitType::FiftiethsOfPercent, FHundredPercent}; }
  TdxWidthUnitInfo GetTableCellWidthInfo(const TdxTableCell& ACell, double ARowWidth) override;
  double CalculateRowWidth(const TdxTableRow& ARow) override;

private:
  int32_t FHundredPercent = 5000;
};

class TdxToggleTableFixedColumnWidthCommand : public TdxToggleTableAutoFitCommandBase {
public:
  using TdxToggleTableAutoFitCommandBase::TdxToggleTableAutoFitCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"DiveDizu\\TableFixedColumnWidth.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxToggleTableFixedColumnWidthCommand>();
  }
  void ApplyTableProperties(TdxTable& ATable) override;
  // The real widths written first stay.
  void ApplyTableCellProperties(TdxTable&) override {}
  TdxWidthUnitInfo GetTableWidthInfo() override { return {}; }
  TdxWidthUnitInfo GetTableCellWidthInfo(const TdxTableCell&, double) override { return {}; }
  double CalculateRowWidth(const TdxTableRow&) override { return 0; }
};

// The sizing commands the command table creates by identifier, in identifier order.
std::span<const TdxControlCommandClass* const> TableSizingCommandClasses();
void RegisterTableSizingCommands(IdxInnerControl& AControl);
