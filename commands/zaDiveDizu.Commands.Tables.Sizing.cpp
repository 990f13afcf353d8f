/*
 * Changes table sizes: drags a vertical border, sets a row height and switches between automatic
 * and fixed column widths. Border drags and the auto-fit commands first write the widths the
 * layout drew into the model, so that later sums work on real numbers. A drag pairs each element
 * left of the border with its right neighbour, splits a grid column if the border lands between
 * grid lines, shares out the widths and then tidies the table's outer edges. Grid positions are in
 * layout units, stored real widths in model units.
 */
#include "commands/zaDiveDizu.Commands.Tables.Sizing.h"

#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Registration.h"
#include "commands/zaDiveDizu.Commands.Strs.h"
#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.SelectedCells.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"
#include "view/zaDiveDizu.View.Core.Control.h"
#include "view/zaDiveDizu.View.Core.SelectionLayout.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

using TCalculator = TdxFromAutoToRealWidthsTableCalculator;
using TCellOptions = TdxTableCellPropertiesOptions;
using TRowOptions = TdxTableRowPropertiesOptions;
using TTableOptions = TdxTablePropertiesOptions;

const TdxDocumentModelUnitToLayoutUnitConverter& ConverterOf(const TdxTable& ATable) {
  return ATable.GetDocumentModel()->ToDocumentLayoutUnitConverter();
}

void AssignWidth(TdxWidthUnit& AWidth, const TdxWidthUnitInfo& AValue) {
  AWidth.SetType(AValue.GetType());
  AWidth.SetValue(AValue.GetValue());
}

// At least 1 model unit for the layout distance from AFrom to ATo.
int32_t ModelWidth(const TdxTable& ATable, const TdxLayoutPositions& APositions, int32_t AFrom, int32_t ATo) {
  return std::max(1, ConverterOf(ATable).ToModelUnits(APositions[static_cast<size_t>(ATo)] -
                                                      APositions[static_cast<size_t>(AFrom)]));
}

// Only ModelUnits widths count towards a row's sum.
int32_t ModelUnitsOrZero(const TdxWidthUnitInfo& AWidth) {
  return AWidth.GetType() == TdxWidthUnitType::ModelUnits ? AWidth.GetValue() : 0;
}

}  // namespace

// ---- TdxFromAutoToRealWidthsTableCalculator ----

void TCalculator::ApplyRealWidths(const TdxTableViewInfo& ATableViewInfo) {
  ApplyRealWidthToTable(ATableViewInfo.Table(), ATableViewInfo.VerticalBorderPositions()->InitialPositions());
}

// Entry i of APositions is the left line of grid column i and entry i + 1 its right line, so the
// list needs one entry more than the grid has columns.
void TCalculator::ApplyRealWidthToTable(TdxTable& ATable, const TdxLayoutPositions& APositions) {
  ATable.ForEachCell([&](TdxTableCell& ACell) { ApplyRealWidthToCell(ACell, APositions); });
  ATable.ForEachRow([&](TdxTableRow& ARow) { ApplyRealWidthToRow(ARow, APositions); });
}

void TCalculator::ApplyRealWidthToCell(TdxTableCell& ACell, const TdxLayoutPositions& APositions) {
  // A cell starting at grid column 2 with a span of 3 is measured from position 2 to position 5.
  const int32_t start = ACell.GetStartColumnIndexConsiderRowGrid();
  const int32_t value = ModelWidth(*ACell.GetTable(), APositions, start, start + ACell.GetColumnSpan());
  if (ShouldSetNewPreferredWidth(ACell, value))
    AssignWidth(ACell.Properties().PreferredWidth(), {TdxWidthUnitType::ModelUnits, value});
}

void TCalculator::ApplyRealWidthToRow(TdxTableRow& ARow, const TdxLayoutPositions& APositions) {
  const TdxTable& table = *ARow.Table();
  const int32_t gridBefore = ARow.GetGridBefore();
  if (gridBefore > 0) {
    const int32_t value = ModelWidth(table, APositions, 0, gridBefore);
    if (ShouldSetNewWidthBefore(ARow, value))
      AssignWidth(ARow.Properties().WidthBefore(), {TdxWidthUnitType::ModelUnits, value});
  }
  const int32_t gridAfter = ARow.GetGridAfter();
  if (gridAfter > 0) {
    // The end column is inclusive, so 1 is added to reach the line after it: a last cell ending in
    // column 4 with 2 grid columns after it is measured from 5 to 7.
    const int32_t end = ARow.GetLastCell()->GetEndColumnIndexConsiderRowGrid() + 1;
    const int32_t value = ModelWidth(table, APositions, end, end + gridAfter);
    if (ShouldSetNewWidthAfter(ARow, value))
      AssignWidth(ARow.Properties().WidthAfter(), {TdxWidthUnitType::ModelUnits, value});
  }
}

// A width the table does not set itself is written whatever the number; the tolerance applies only
// to a width of its own. The functions below do the same for cells and rows.
bool TCalculator::ShouldSetNewPreferredWidth(const TdxTable& ATable, int32_t AValue) {
  if (!ATable.Properties().GetUse(TTableOptions::MaskUsePreferredWidth)) return true;
  return ShouldSetNewWidthCore(ATable.Properties().PreferredWidth().GetInfo(), AValue, ConverterOf(ATable));
}

bool TCalculator::ShouldSetNewPreferredWidth(const TdxTableCell& ACell, int32_t AValue) {
  if (!ACell.Properties().GetUse(TCellOptions::MaskUsePreferredWidth)) return true;
  return ShouldSetNewWidthCore(ACell.Properties().PreferredWidth().GetInfo(), AValue, ConverterOf(*ACell.GetTable()));
}

bool TCalculator::ShouldSetNewWidthBefore(const TdxTableRow& ARow, int32_t AValue) {
  if (!ARow.Properties().GetUse(TRowOptions::MaskUseWidthBefore)) return true;
  return ShouldSetNewWidthCore(ARow.Properties().WidthBefore().GetInfo(), AValue, ConverterOf(*ARow.Table()));
}

bool TCalculator::ShouldSetNewWidthAfter(const TdxTableRow& ARow, int32_t AValue) {
  if (!ARow.Properties().GetUse(TRowOptions::MaskUseWidthAfter)) return true;
  return ShouldSetNewWidthCore(ARow.Properties().WidthAfter().GetInfo(), AValue, ConverterOf(*ARow.Table()));
}

bool TCalculator::ShouldSetNewWidthCore(const TdxWidthUnitInfo& AWidthUnit, int32_t AValue,
                                        const TdxDocumentModelUnitToLayoutUnitConverter& AConverter) {
  // Other unit types are always replaced. A difference of up to 2 layout units is ignored, so that
  // conversion rounding does not rewrite a stored width: if 2 layout units were 30 model units,
  // 1000 would stay for 1030 and change for 1031.
  if (AWidthUnit.GetType() != TdxWidthUnitType::ModelUnits) return true;
  return std::abs(AWidthUnit.GetValue() - AValue) > AConverter.ToModelUnits(2);
}

// ---- pairs ----

TdxTableElementAccessorBase* TdxTableElementPair::GetNextElement() {
  // The flag tells a neighbour not yet asked for from one that does not exist, so a null answer is
  // cached as well. The pair keeps ownership, and a later change of spans causes no new search.
  if (!FNextElementValid) {
    FNextElement = DoGetNextElement();
    FNextElementValid = true;
  }
  return FNextElement.get();
}

int32_t TdxTableElementPairUniqueCollection::IndexOf(const TdxTableElementAccessorBase& AElement) const {
  for (size_t i = 0; i < FInnerList.size(); ++i)
    if (FInnerList[i]->Element().Equals(AElement)) return static_cast<int32_t>(i);
  return -1;
}

// Gives the index of an equal element if there is one. This overload does not own the caller's
// object, so the object must outlive the collection.
int32_t TdxTableElementPairUniqueCollection::Add(TdxTableElementAccessorBase& AElement) {
  const int32_t index = IndexOf(AElement);
  if (index >= 0) return index;
  FInnerList.push_back(std::make_unique<TdxTableElementPair>(AElement));
  return GetCount() - 1;
}

int32_t TdxTableElementPairUniqueCollection::Add(TdxTableElementAccessorPtr AElement) {
  const int32_t index = IndexOf(*AElement);
  if (index >= 0) return index;
  // Stored before the pair is made, because the pair refers to the object. A duplicate does not
  // get this far and is released with the parameter.
  FOwnedElements.push_back(std::move(AElement));
  return Add(*FOwnedElements.back());
}

// ---- column border drag ----

void TdxChangeTableVirtualColumnRightCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  AState->SetVisible(true);
  AState->SetChecked(false);
  AState->SetEnabled(FColumn != nullptr);
  ApplyTableCommandRestrictions(*this, AState, FColumn != nullptr);
  if (!FColumn) return;
  ApplyDocumentProtectionToTable(AState, &FColumn->TableViewInfo().Table());
}

int32_t TdxChangeTableVirtualColumnRightCommand::ToModelUnits(int32_t ALayoutValue) const {
  return GetDocumentModel()->ToDocumentLayoutUnitConverter().ToModelUnits(ALayoutValue);
}

std::unique_ptr<TdxTableElementPairUniqueCollection>
TdxChangeTableVirtualColumnRightCommand::CreateTableElementPairUniqueCollection(
    const TdxTableElementAccessorBaseList& AElements) const {
  auto result = std::make_unique<TdxTableElementPairUniqueCollection>();
  for (int32_t i = 0; i < AElements.GetCount(); ++i) AddCellCore(*result, *AElements.GetItem(i));
  return result;
}

// The column's own element stays the column's; the rest of its merge group is the pairs'.
void TdxChangeTableVirtualColumnRightCommand::AddCellCore(TdxTableElementPairUniqueCollection& APairs,
                                                          TdxTableElementAccessorBase& AElement) const {
  APairs.Add(AElement);
  TdxTableElementAccessorBaseList group = AElement.GetVerticalSpanElements();
  for (int32_t i = 0; i < group.GetCount(); ++i) {
    TdxTableElementAccessorBase& member = *group.GetItem(i);
    if (member.Equals(AElement)) continue;
    // The group list is local, so the pairs get a new accessor of their own for the same cell.
    // Members that are not cells are left out.
    if (auto* cell = dynamic_cast<TdxTableCellAccessor*>(&member))
      APairs.Add(std::make_unique<TdxTableCellAccessor>(cell->Cell()));
  }
}

// The border can move only if the pairs' rows share one alignment and no right neighbour is merged
// with a cell outside the pairs. With a right cell merged over rows 1 to 3 and pairs in rows 1 and
// 2 alone, row 3's part has no left partner and the drag is refused. Asking each pair for its
// neighbour here also caches it before the grid changes.
bool TdxChangeTableVirtualColumnRightCommand::IsPairsValid(TdxTableElementPairUniqueCollection& APairs) const {
  // Lets the caller read item 0 once the check has passed.
  if (APairs.GetCount() == 0) return false;
  const TzaDiveDizuTableRowAlignment alignment = APairs.GetItem(0).Element().GetRow().GetTableRowAlignment();
  auto isRightNeighbour = [&](const TdxTableElementAccessorBase& AElement) {
    for (int32_t i = 0; i < APairs.GetCount(); ++i) {
      const TdxTableElementAccessorBase* next = APairs.GetItem(i).GetNextElement();
      if (next && next->Equals(AElement)) return true;
    }
    return false;
  };
  for (int32_t i = 0; i < APairs.GetCount(); ++i) {
    TdxTableElementPair& pair = APairs.GetItem(i);
    if (pair.Element().GetRow().GetTableRowAlignment() != alignment) return false;
    const TdxTableElementAccessorBase* next = pair.GetNextElement();
    if (!next) continue;
    const TdxTableElementAccessorBaseList group = next->GetVerticalSpanElements();
    for (int32_t j = 0; j < group.GetCount(); ++j)
      if (!isRightNeighbour(*group.GetItem(j))) return false;
  }
  return true;
}

TdxLayoutPositions TdxChangeTableVirtualColumnRightCommand::ActualPositions() const {
  const TdxTableViewInfo& viewInfo = FColumn->TableViewInfo();
  // A copy, so the layout's own positions stay as they are. With a text area starting at 100,
  // lines at 100 and 300 become 0 and 200.
  TdxLayoutPositions result = viewInfo.VerticalBorderPositions()->InitialPositions();
  for (int32_t& position : result) position -= viewInfo.TextAreaLeft();
  return result;
}

int32_t TdxChangeTableVirtualColumnRightCommand::CalculateModelPositionByLayoutPosition(
    TdxTableRow& ARow, int32_t AOffset, const TdxLayoutPositions& AAlignedPositions,
    const TdxLayoutPositions& APositions) const {
  // The offset is measured against the aligned grid, so it is shifted by the distance between the
  // row's starts in the two lists: offset 250 with starts at 0 and 40 gives 210. Each list needs
  // its own grid-before index. The result remains in layout units.
  return AOffset + APositions[static_cast<size_t>(ARow.GetGridBefore())] -
         AAlignedPositions[static_cast<size_t>(ARow.LayoutProperties().FGridBefore)];
}

int32_t TdxChangeTableVirtualColumnRightCommand::GetActualWidth(const TdxWidthUnitInfo& AWidthUnit) const {
  return ModelUnitsOrZero(AWidthUnit);
}

// Splits grid column AColumnIndex in two, so each row must gain one column: in a cell, before the
// cells or after them. A cell with start 1 and span 2 covers columns 1 and 2, and splitting column
// 2 makes its span 3. Widening a cell can only push later cells right, so no second cell in the
// row matches.
void TdxChangeTableVirtualColumnRightCommand::ChangeCellSpans(TdxTable& ATable, int32_t AColumnIndex) {
  ATable.ForEachCell([&](TdxTableCell& ACell) {
    const int32_t start = ACell.GetStartColumnIndexConsiderRowGrid();
    if (start <= AColumnIndex && AColumnIndex < start + ACell.GetColumnSpan())
      ACell.Properties().SetColumnSpan(ACell.GetColumnSpan() + 1);
  });
  ATable.ForEachRow([&](TdxTableRow& ARow) {
    TdxTableRowProperties& properties = ARow.Properties();
    // A boundary left of the grid (index -1) opens a space before every row.
    const int32_t gridBefore = ARow.GetGridBefore();
    if (gridBefore > AColumnIndex) {
      // A space that did not exist starts with width 0; ApplyTableEdgeWidths adds the real
      // distance later.
      if (gridBefore == 0) AssignWidth(properties.WidthBefore(), {TdxWidthUnitType::ModelUnits, 0});
      properties.SetGridBefore(gridBefore + 1);
    }
    const TdxTableCell& last = *ARow.GetLastCell();
    // The row's cells reach past the split column, so nothing is added after them. Otherwise the
    // new column lies beyond the last cell and joins the space there.
    if (last.GetStartColumnIndexConsiderRowGrid() + last.GetColumnSpan() > AColumnIndex) return;
    const int32_t gridAfter = ARow.GetGridAfter();
    if (gridAfter == 0) AssignWidth(properties.WidthAfter(), {TdxWidthUnitType::ModelUnits, 0});
    properties.SetGridAfter(gridAfter + 1);
  });
}

// Makes each element end at line AColumnIndex and its right neighbour begin there. Returns whether
// a part that still has a span was asked to be narrower than its content's minimum.
bool TdxChangeTableVirtualColumnRightCommand::ApplyNewWidth(TdxTableElementPairUniqueCollection& APairs,
                                                            const TdxLayoutPositions& APositions,
                                                            int32_t AColumnIndex) const {
  auto at = [&](int32_t AIndex) { return APositions[static_cast<size_t>(AIndex)]; };
  bool narrower = false;
  auto apply = [&](TdxTableElementAccessorBase& AElement, int32_t ASpan, int32_t AWidth) {
    AElement.SetModelColumnSpan(ASpan);
    AElement.SetPreferredWidth(AElement.CoercePreferredWidth(AWidth));
    // Compares the requested width, not the coerced one; a part with span 0 has vanished and does
    // not count.
    narrower = narrower || (ASpan > 0 && AWidth < ToModelUnits(AElement.GetMinContentWidth()));
  };
  for (int32_t i = 0; i < APairs.GetCount(); ++i) {
    TdxTableElementPair& pair = APairs.GetItem(i);
    TdxTableElementAccessorBase& element = pair.Element();
    const int32_t start = element.GetStartColumnIndex();
    const int32_t width = ToModelUnits(at(AColumnIndex) - at(start));
    TdxTableElementAccessorBase* next = pair.GetNextElement();
    // With no neighbour to take up the difference, this element alone changes.
    if (!next) {
      apply(element, AColumnIndex - start, width);
      continue;
    }
    // Both neighbour values are read before the first apply, which changes the element's span and
    // width. Normally the two widths keep their sum: 100 and 200 with a new left width of 130
    // leave 170. If either side is left with no grid columns, the whole distance from start to
    // nextEnd is used, never below 0.
    const int32_t nextEnd = next->GetEndColumnIndex();
    const int32_t nextWidth =
        AColumnIndex == start || AColumnIndex == nextEnd
            ? std::max(0, ToModelUnits(at(nextEnd) - at(start)))
            : element.GetPreferredWidth().GetValue() + next->GetPreferredWidth().GetValue() - width;
    apply(element, AColumnIndex - start, width);
    apply(*next, nextEnd - AColumnIndex, nextWidth);
  }
  return narrower;
}

void TdxChangeTableVirtualColumnRightCommand::SetTableIndent(TdxTable& ATable, int32_t AModelValue) {
  // A value of 50 with a relative indent of 80 gives -30, which stands for a top-level table but
  // becomes 0 for a nested one.
  int32_t value = AModelValue - FColumn->TableViewInfo().ModelRelativeIndent();
  if (ATable.NestedLevel() > 0) value = std::max(0, value);
  AssignWidth(ATable.Properties().TableIndent(), {TdxWidthUnitType::ModelUnits, value});
}

// A dragged outer edge moves the table or widens the rows' outer parts with it.
void TdxChangeTableVirtualColumnRightCommand::ApplyTableEdgeWidths(TdxTable& ATable, const TdxLayoutPositions& APositions,
                                                                   int32_t AColumnIndex) {
  const int32_t last = static_cast<int32_t>(APositions.size()) - 1;
  if (AColumnIndex == 0) {
    // The indent follows the first line, and rows with a space before their cells get the width of
    // the first grid column added to it: with lines at -20, 0 and 100, that is 20 layout units,
    // converted.
    SetTableIndent(ATable, ToModelUnits(APositions[0]));
    const int32_t delta = ToModelUnits(APositions[1] - APositions[0]);
    ATable.ForEachRow([&](TdxTableRow& ARow) {
      if (ARow.GetGridBefore() <= 0) return;
      TdxWidthBefore& width = ARow.Properties().WidthBefore();
      AssignWidth(width, {TdxWidthUnitType::ModelUnits, width.GetValue() + delta});
    });
  }
  if (AColumnIndex == last) {
    const int32_t delta = ToModelUnits(APositions[static_cast<size_t>(last)] - APositions[static_cast<size_t>(last - 1)]);
    ATable.ForEachRow([&](TdxTableRow& ARow) {
      if (ARow.GetGridAfter() <= 0) return;
      TdxWidthAfter& width = ARow.Properties().WidthAfter();
      AssignWidth(width, {TdxWidthUnitType::ModelUnits, width.GetValue() + delta});
    });
  }
}

void TdxChangeTableVirtualColumnRightCommand::NormalizeTable(TdxTable& ATable, const TdxLayoutPositions& APositions) {
  int32_t minGridBefore = std::numeric_limits<int32_t>::max(), minWidthBefore = 0;
  int32_t minGridAfter = std::numeric_limits<int32_t>::max(), minWidthAfter = 0;
  ATable.ForEachRow([&](TdxTableRow& ARow) {
    // The strict comparison keeps the first row among those with the fewest grid columns, and its
    // width counts as the shared part.
    if (ARow.GetGridBefore() < minGridBefore) {
      minGridBefore = ARow.GetGridBefore();
      minWidthBefore = GetActualWidth(ARow.GetWidthBefore().GetInfo());
    }
    if (ARow.GetGridAfter() < minGridAfter) {
      minGridAfter = ARow.GetGridAfter();
      minWidthAfter = GetActualWidth(ARow.GetWidthAfter().GetInfo());
    }
  });
  // If each row starts with a space, the shared part moves into the table's indent. Widths of 30
  // and 50 with a shared 30 become 0 and 20, and the indent is set 30 further right. On the right
  // side the shared part is just taken off.
  if (minGridBefore > 0) SetTableIndent(ATable, ToModelUnits(APositions[0]) + minWidthBefore);
  ATable.ForEachRow([&](TdxTableRow& ARow) {
    TdxTableRowProperties& properties = ARow.Properties();
    if (minGridBefore > 0)
      AssignWidth(properties.WidthBefore(),
                  {TdxWidthUnitType::ModelUnits, GetActualWidth(ARow.GetWidthBefore().GetInfo()) - minWidthBefore});
    if (minGridAfter > 0)
      AssignWidth(properties.WidthAfter(),
                  {TdxWidthUnitType::ModelUnits, GetActualWidth(ARow.GetWidthAfter().GetInfo()) - minWidthAfter});
  });
  ATable.NormalizeCellColumnSpans();
}

void TdxChangeTableVirtualColumnRightCommand::SetTablePreferredWidth(TdxTable& ATable) {
  const TdxWidthUnitType type = ATable.GetPreferredWidth().GetType();
  if (type == TdxWidthUnitType::Nil || type == TdxWidthUnitType::Auto) return;
  // The first row stands for the table: its outer spaces and cells are added up, with widths in
  // other units counting as 0. A sum close to the stored width leaves it alone, and a written
  // width is at least 1.
  const TdxTableRow& row = *ATable.GetFirstRow();
  int32_t sum = ModelUnitsOrZero(row.GetWidthBefore().GetInfo()) + ModelUnitsOrZero(row.GetWidthAfter().GetInfo());
  for (int32_t i = 0; i < row.Cells().Count(); ++i)
    sum += ModelUnitsOrZero(row.Cells().GetItem(i)->GetPreferredWidth().GetInfo());
  if (TCalculator::ShouldSetNewPreferredWidth(ATable, sum))
    AssignWidth(ATable.Properties().PreferredWidth(), {TdxWidthUnitType::ModelUnits, std::max(1, sum)});
}

void TdxChangeTableVirtualColumnRightCommand::PerformModifyModel() {
  if (!FColumn) return;
  const std::unique_ptr<TdxTableElementPairUniqueCollection> pairs =
      CreateTableElementPairUniqueCollection(FColumn->Elements());
  // Refused before anything is written, so the model stays unchanged.
  if (!IsPairsValid(*pairs)) return;
  const TdxTableViewInfo& viewInfo = FColumn->TableViewInfo();
  TdxTable& table = viewInfo.Table();
  // Must come before the widths are shared out: ApplyNewWidth adds up stored widths, and a
  // percentage or automatic width would falsify that sum.
  TCalculator::ApplyRealWidths(viewInfo);
  TdxLayoutPositions positions = ActualPositions();
  const int32_t offset = FValue - viewInfo.Column()->Bounds().Left;
  const int32_t value = CalculateModelPositionByLayoutPosition(
      pairs->GetItem(0).Element().GetRow(), offset, viewInfo.VerticalBorderPositions()->AlignedPosition(), positions);
  // The search needs ascending positions. With lines at 0, 100 and 250, a value of 180 gives index
  // 2, splits grid column 1 and is inserted between 100 and 250; a value of exactly 100 gives
  // index 1 and reuses that line.
  const auto found = std::lower_bound(positions.begin(), positions.end(), value);
  const int32_t index = static_cast<int32_t>(found - positions.begin());
  if (found == positions.end() || *found != value) {
    // Spans and positions change together, so that grid indices read from the table fit the longer
    // list from here on.
    ChangeCellSpans(table, index - 1);
    positions.insert(found, value);
  }
  const bool narrower = ApplyNewWidth(*pairs, positions, index);
  ApplyTableEdgeWidths(table, positions, index);
  NormalizeTable(table, positions);
  // Automatic layout would widen a column to its content again, so a column dragged below that
  // minimum needs fixed widths.
  if (narrower && table.GetTableLayout() == TzaDiveDizuTableLayoutType::Autofit)
    table.Properties().InnerSetTableLayout(TzaDiveDizuTableLayoutType::Fixed);
  SetTablePreferredWidth(table);
}

// ---- row height ----

void TdxChangeTableRowHeightCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  AState->SetVisible(true);
  AState->SetChecked(false);
  AState->SetEnabled(FRow != nullptr);
  ApplyTableCommandRestrictions(*this, AState, FRow != nullptr);
  if (!FRow) return;
  ApplyDocumentProtectionToTable(AState, FRow->Table());
}

void TdxChangeTableRowHeightCommand::PerformModifyModel() {
  if (!FRow) return;
  TdxRowHeight& height = FRow->Properties().Height();
  // A minimum lets taller content still stretch the row. FValue is stored without conversion.
  height.SetType(TdxHeightUnitType::Minimum);
  height.SetValue(FValue);
}

// ---- auto-fit ----

void TdxToggleTableAutoFitCommandBase::UpdateUIStateCore(IdxCommandUIState* AState) {
  ApplyTableCommandRestrictions(*this, AState, IsWholeSelectionInOneTable(*this));
  AState->SetChecked(false);
}

void TdxToggleTableAutoFitCommandBase::ExecuteCore() {
  TdxTable* table = GetTable();
  if (!table) return;
  // Real widths come first because later steps may compute from them, as the window command does.
  // One update takes in the three steps.
  InUpdate(*GetDocumentModel(), [&] {
    ApplyRealWidths();
    ApplyTableProperties(*table);
    ApplyTableCellProperties(*table);
  });
}

TdxTable* TdxToggleTableAutoFitCommandBase::GetTable() {
  const TdxSelection& selection = *GetDocumentModel()->GetSelection();
  // A selected cell decides first; the caret's cell is the fallback, with its layout position
  // brought up to cell level before it is read.
  if (const auto& structure = selection.TableSelectionStructure())
    if (TdxTableCell* cell = structure->GetFirstSelectedCell()) return cell->GetTable();
  TdxCaretPosition& caret = GetActiveView()->CaretPosition();
  caret.Update(TdxDocumentLayoutDetailsLevel::TableCell);
  const TdxTableCellViewInfo* cell = caret.LayoutPosition().TableCell();
  return cell ? cell->Cell().GetTable() : nullptr;
}

const TdxTableViewInfo* TdxToggleTableAutoFitCommandBase::FindTableViewInfo() {
  TzaDiveDizuView& view = *GetActiveView();
  TdxCaretPosition& caret = view.CaretPosition();
  // The caret's cell is preferred, then the cell at the selection's start, then the one at its
  // end. Null means that none of them has a valid table cell in the layout.
  if (caret.Update(TdxDocumentLayoutDetailsLevel::TableCell) && caret.LayoutPosition().TableCell())
    return &caret.LayoutPosition().TableCell()->TableViewInfo();
  for (TdxDocumentLayoutPosition* position :
       {&view.SelectionLayout().GetStartLayoutPosition(), &view.SelectionLayout().GetEndLayoutPosition()})
    if (position->IsValid(TdxDocumentLayoutDetailsLevel::TableCell) && position->TableCell())
      return &position->TableCell()->TableViewInfo();
  return nullptr;
}

void TdxToggleTableAutoFitCommandBase::ApplyRealWidths() {
  const TdxTableViewInfo* viewInfo = FindTableViewInfo();
  // Without drawn positions there are no real widths to take over, so the command stops before it
  // writes a property.
  if (!viewInfo) TzaDiveDizuExceptions::ThrowInternalException();
  TCalculator::ApplyRealWidths(*viewInfo);
}

void TdxToggleTableAutoFitCommandBase::ApplyTableProperties(TdxTable& ATable) {
  AssignWidth(ATable.Properties().PreferredWidth(), GetTableWidthInfo());
  ATable.Properties().InnerSetTableLayout(TzaDiveDizuTableLayoutType::Autofit);
}

void TdxToggleTableAutoFitCommandBase::ApplyTableCellProperties(TdxTable& ATable) {
  // Taken once before the loop, which overwrites the widths it may be added up from. The first row
  // is the basis for cells in other rows too.
  const double rowWidth = CalculateRowWidth(*ATable.GetFirstRow());
  ATable.ForEachCell([&](TdxTableCell& ACell) {
    AssignWidth(ACell.Properties().PreferredWidth(), GetTableCellWidthInfo(ACell, rowWidth));
  });
}

TzaDiveDizuCommandId TdxToggleTableAutoFitContentsCommand::Id() { return TzaDiveDizuCommandId::ToggleTableAutoFitContents; }
TdxString TdxToggleTableAutoFitContentsCommand::GetMenuCaption() {
  return GetResString(szaDiveDizuCommandToggleTableAutoFitContentsMenuCaption);
}
TdxString TdxToggleTableAutoFitContentsCommand::GetDescription() {
  return GetResString(szaDiveDizuCommandToggleTableAutoFitContentsDescription);
}

TzaDiveDizuCommandId TdxToggleTableAutoFitWindowCommand::Id() { return TzaDiveDizuCommandId::ToggleTableAutoFitWindow; }
TdxString TdxToggleTableAutoFitWindowCommand::GetMenuCaption() {
  return GetResString(szaDiveDizuCommandToggleTableAutoFitWindowMenuCaption);
}
TdxString TdxToggleTableAutoFitWindowCommand::GetDescription() {
  return GetResString(szaDiveDizuCommandToggleTableAutoFitWindowDescription);
}

double TdxToggleTableAutoFitWindowCommand::CalculateRowWidth(const TdxTableRow& ARow) {
  // Plain numbers are added whatever their unit; ApplyRealWidths has already turned the cell
  // widths into model units.
  double result = ARow.GetWidthAfter().GetValue() + ARow.GetWidthBefore().GetValue();
  for (int32_t i = 0; i < ARow.Cells().Count(); ++i) result += ARow.Cells().GetItem(i)->GetPreferredWidth().GetValue();
  return result;
}

TdxWidthUnitInfo TdxToggleTableAutoFitWindowCommand::GetTableCellWidthInfo(const TdxTableCell& ACell, double ARowWidth) {
  // A cell 300 wide in a row of 1200 gets a quarter of FHundredPercent. Rounding up keeps a narrow
  // cell from falling to 0, and a row width of 0 gives 0 instead of a division by zero.
  const double value = ARowWidth > 0 ? ACell.GetPreferredWidth().GetValue() * FHundredPercent / ARowWidth : 0;
  return {TdxWidthUnitType::FiftiethsOfPercent, static_cast<int32_t>(std::ceil(value))};
}

TzaDiveDizuCommandId TdxToggleTableFixedColumnWidthCommand::Id() { return TzaDiveDizuCommandId::ToggleTableFixedColumnWidth; }
TdxString TdxToggleTableFixedColumnWidthCommand::GetMenuCaption() {
  return GetResString(szaDiveDizuCommandToggleTableFixedColumnWidthMenuCaption);
}
TdxString TdxToggleTableFixedColumnWidthCommand::GetDescription() {
  return GetResString(szaDiveDizuCommandToggleTableFixedColumnWidthDescription);
}

void TdxToggleTableFixedColumnWidthCommand::ApplyTableProperties(TdxTable& ATable) {
  TdxTableProperties& properties = ATable.Properties();
  // Groups the changes into one update, which ends even when an exception leaves the function.
  properties.BeginPropertiesUpdate();
  TdxFinally endUpdate([&] { properties.EndPropertiesUpdate(); });
  if (properties.PreferredWidth().GetType() != TdxWidthUnitType::Nil)
    AssignWidth(properties.PreferredWidth(), {TdxWidthUnitType::Nil, 0});
  properties.InnerSetTableLayout(TzaDiveDizuTableLayoutType::Fixed);
}

// ---- registration ----

std::span<const TdxControlCommandClass* const> TableSizingCommandClasses() {
  using C = TdxControlCommandClass;
  // Static, because the returned span only points into the array.
  static const std::array<const C*, 3> Result{
      &C::Of<TdxToggleTableAutoFitContentsCommand>(),
      &C::Of<TdxToggleTableAutoFitWindowCommand>(),
      &C::Of<TdxToggleTableFixedColumnWidthCommand>(),
  };
  return Result;
}

void RegisterTableSizingCommands(IdxInnerControl& AControl) {
  RegisterCommandClasses(AControl, TableSizingCommandClasses());
}
