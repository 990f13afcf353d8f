#include "commands/zaDiveDizu.Commands.Selection.EnhancedSelectionManager.h"

#include "commands/zaDiveDizu.Commands.Tables.Sizing.h"

#include "layout/zaDiveDizu.LayoutEngine.HitTest.h"
#include "layout/zaDiveDizu.LayoutEngine.TableBorders.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.SelectedCells.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "platform/Platform.Graphics.h"
#include "platform/Platform.Screen.h"

#include <algorithm>
#include <functional>
#include <typeinfo>

namespace {

using TAccuracy = TdxHitTestAccuracy;

// Both edges count: a border of no width is still hit on its line.
bool HoldsPoint(const TdxRect& ARect, const TdxPoint& APoint) {
  return ARect.Left <= APoint.X && APoint.X <= ARect.Right && ARect.Top <= APoint.Y && APoint.Y <= ARect.Bottom;
}

void AssignWidth(TdxWidthUnit& AWidth, const TdxWidthUnitInfo& AValue) {
  AWidth.SetType(AValue.GetType());
  AWidth.SetValue(AValue.GetValue());
}

int32_t LayoutStartColumnIndex(TdxTableCell& ACell) {
  return TdxTableCellVerticalBorderCalculator::GetStartColumnIndex(ACell, true);
}

int32_t LayoutEndColumnIndex(TdxTableCell& ACell) {
  return LayoutStartColumnIndex(ACell) + ACell.LayoutProperties().FColumnSpan;
}

TdxParagraphBase& ParagraphOf(TdxPieceTable& APieceTable, int32_t AIndex) {
  return *APieceTable.GetParagraphs()->GetItem(AIndex);
}

// None outside a table.
TdxTableCell* CellAt(TdxPieceTable& APieceTable, int32_t ALogPosition) {
  const int32_t index = std::min(APieceTable.FindParagraphIndex(ALogPosition), APieceTable.GetParagraphCount() - 1);
  return index < 0 ? nullptr : APieceTable.GetTableCellsManager().GetCell(index);
}

// Whether a sizing command for the hit element could run.
bool CanExecute(TdxCommand&& ACommand) { return ACommand.CanExecute(); }

// The mean of two borders, rounded toward zero.
int32_t Middle(int32_t ALeft, int32_t ARight) {
  return static_cast<int32_t>((static_cast<int64_t>(ALeft) + ARight) / 2);
}

}  // namespace

// ---- TdxTableElementAccessorBaseList ----

TdxTableElementAccessorBaseList::~TdxTableElementAccessorBaseList() = default;

void TdxTableElementAccessorBaseList::Add(TdxTableElementAccessorPtr AItem) {
  FItems.push_back(AItem.get());
  FOwned.push_back(std::move(AItem));
}

// ---- TdxTableElementAccessorBase ----

TdxWidthUnitInfo TdxTableElementAccessorBase::CoercePreferredWidth(int32_t AWidth) const {
  if (GetModelColumnSpan() < 1) return TdxWidthUnitInfo(TdxWidthUnitType::Nil, 0);
  return TdxWidthUnitInfo(TdxWidthUnitType::ModelUnits, std::max(1, AWidth));
}

bool TdxTableElementAccessorBase::IsNextElementSelected(const TdxSelectedCellsCollection& ASelectedCells) const {
  const TdxTableElementAccessorPtr next = GetNextElement();
  return next && next->IsElementSelected(ASelectedCells);
}

bool TdxTableElementAccessorBase::IsRightBoundarySelected(const TdxSelectedCellsCollection& ASelectedCells) const {
  return IsElementSelected(ASelectedCells) || IsNextElementSelected(ASelectedCells);
}

int32_t TdxTableElementAccessorBase::GetMaxRightBorderPosition(const TdxTableViewInfo& ATableViewInfo) const {
  const TdxTableElementAccessorPtr next = GetNextElement();
  return next ? next->GetRightBorderPosition(ATableViewInfo) : MaxBorderPosition;
}

// ---- TdxTableCellAccessor ----

TdxTableRow& TdxTableCellAccessor::GetRow() const { return *FCell->Row(); }
int32_t TdxTableCellAccessor::GetLayoutColumnSpan() const { return FCell->LayoutProperties().FColumnSpan; }
int32_t TdxTableCellAccessor::GetModelColumnSpan() const { return FCell->GetColumnSpan(); }
void TdxTableCellAccessor::SetModelColumnSpan(int32_t AValue) { FCell->Properties().SetColumnSpan(AValue); }
TdxWidthUnitInfo TdxTableCellAccessor::GetPreferredWidth() const { return FCell->GetPreferredWidth().GetInfo(); }

void TdxTableCellAccessor::SetPreferredWidth(const TdxWidthUnitInfo& AValue) {
  AssignWidth(FCell->Properties().PreferredWidth(), AValue);
}

bool TdxTableCellAccessor::IsElementSelected(const TdxSelectedCellsCollection& ASelectedCells) const {
  return ASelectedCells.IsWholeCellSelected(FCell);
}

TdxTableElementAccessorPtr TdxTableCellAccessor::GetNextElement() const {
  TdxTableCell* next = FCell->GetNextCellInRow();
  return next ? std::make_unique<TdxTableCellAccessor>(*next) : nullptr;
}

int32_t TdxTableCellAccessor::GetStartColumnIndex() const { return FCell->GetStartColumnIndexConsiderRowGrid(); }

TdxTableElementAccessorBaseList TdxTableCellAccessor::GetVerticalSpanElements() const {
  TdxTableElementAccessorBaseList result;
  for (TdxTableCell* cell :
       TdxTableCellVerticalBorderCalculator::GetVerticalSpanCells(*FCell, GetStartColumnIndex(), false))
    result.Add(std::make_unique<TdxTableCellAccessor>(*cell));
  return result;
}

int32_t TdxTableCellAccessor::GetMinContentWidth() const {
  return FCell->LayoutProperties().FContentWidthsInfo.MinWidth();
}

int32_t TdxTableCellAccessor::GetLayoutStartColumnIndex() const { return LayoutStartColumnIndex(*FCell); }

int32_t TdxTableCellAccessor::GetMinRightBorderPosition(const TdxTableViewInfo& ATableViewInfo) const {
  return ATableViewInfo.GetAlignedPosition(GetLayoutStartColumnIndex());
}

int32_t TdxTableCellAccessor::GetRightBorderPosition(const TdxTableViewInfo& ATableViewInfo) const {
  return ATableViewInfo.GetAlignedPosition(GetLayoutStartColumnIndex() + GetLayoutColumnSpan());
}

bool TdxTableCellAccessor::Equals(const TdxTableElementAccessorBase& AOther) const {
  const auto* other = dynamic_cast<const TdxTableCellAccessor*>(&AOther);
  return other && other->FCell == FCell;
}

size_t TdxTableCellAccessor::GetHashCode() const { return std::hash<const TdxTableCell*>()(FCell); }

// ---- row accessors ----

TdxTableElementAccessorBaseList TdxTableRowAccessorBase::GetVerticalSpanElements() const {
  TdxTableElementAccessorBaseList result;
  result.Add(Clone());
  return result;
}

bool TdxTableRowAccessorBase::Equals(const TdxTableElementAccessorBase& AOther) const {
  const auto* other = dynamic_cast<const TdxTableRowAccessorBase*>(&AOther);
  return other && typeid(*other) == typeid(*this) && other->FRow == FRow;
}

size_t TdxTableRowAccessorBase::GetHashCode() const { return std::hash<const TdxTableRow*>()(FRow); }

int32_t TdxTableRowBeforeAccessor::GetLayoutColumnSpan() const { return FRow->LayoutProperties().FGridBefore; }
int32_t TdxTableRowBeforeAccessor::GetModelColumnSpan() const { return FRow->GetGridBefore(); }
void TdxTableRowBeforeAccessor::SetModelColumnSpan(int32_t AValue) { FRow->Properties().SetGridBefore(AValue); }
TdxWidthUnitInfo TdxTableRowBeforeAccessor::GetPreferredWidth() const { return FRow->GetWidthBefore().GetInfo(); }

void TdxTableRowBeforeAccessor::SetPreferredWidth(const TdxWidthUnitInfo& AValue) {
  AssignWidth(FRow->Properties().WidthBefore(), AValue);
}

TdxTableElementAccessorPtr TdxTableRowBeforeAccessor::GetNextElement() const {
  return std::make_unique<TdxTableCellAccessor>(*FRow->GetFirstCell());
}

int32_t TdxTableRowBeforeAccessor::GetRightBorderPosition(const TdxTableViewInfo& ATableViewInfo) const {
  return GetNextElement()->GetMinRightBorderPosition(ATableViewInfo);
}

int32_t TdxTableRowAfterAccessor::GetLayoutColumnSpan() const { return FRow->LayoutProperties().FGridAfter; }
int32_t TdxTableRowAfterAccessor::GetModelColumnSpan() const { return FRow->GetGridAfter(); }
void TdxTableRowAfterAccessor::SetModelColumnSpan(int32_t AValue) { FRow->Properties().SetGridAfter(AValue); }
TdxWidthUnitInfo TdxTableRowAfterAccessor::GetPreferredWidth() const { return FRow->GetWidthAfter().GetInfo(); }

void TdxTableRowAfterAccessor::SetPreferredWidth(const TdxWidthUnitInfo& AValue) {
  AssignWidth(FRow->Properties().WidthAfter(), AValue);
}

int32_t TdxTableRowAfterAccessor::GetStartColumnIndex() const {
  const TdxTableCell& last = *FRow->GetLastCell();
  return last.GetStartColumnIndexConsiderRowGrid() + last.GetColumnSpan();
}

int32_t TdxTableRowAfterAccessor::GetMinRightBorderPosition(const TdxTableViewInfo& ATableViewInfo) const {
  return ATableViewInfo.GetAlignedPosition(LayoutEndColumnIndex(*FRow->GetLastCell()));
}

// ---- TdxVirtualTableColumn ----

TdxVirtualTableColumn::TdxVirtualTableColumn(TdxTableViewInfo& ATableViewInfo)
    : FTableViewInfo(&ATableViewInfo) {}

TdxVirtualTableColumn::~TdxVirtualTableColumn() = default;

// ---- TdxEnhancedSelectionManager ----

TdxEnhancedSelectionManager::TdxEnhancedSelectionManager(TdxPieceTable* APieceTable) : FPieceTable(APieceTable) {
  const int32_t drag = GetScreenStartDragDistance();
  FDragSize = {drag, drag};
  TdxDocumentModel& model = *GetDocumentModel();
  const TdxDocumentLayoutUnitConverter& converter = model.LayoutUnitConverter();
  FMinDistance = converter.TwipsToLayoutUnits(int32_t{14});
  FMinBorderWidthToHitTest = converter.PixelsToLayoutUnits(4, model.ScreenDpiX());
}

TdxDocumentModel* TdxEnhancedSelectionManager::GetDocumentModel() const { return FPieceTable->GetDocumentModel(); }

bool TdxEnhancedSelectionManager::IsOwnPieceTable(const TzaDiveDizuHitTestResult& AHit) const {
  return AHit.GetPieceTable() == FPieceTable;
}

int32_t TdxEnhancedSelectionManager::GetWidthConsiderUnitType(const TdxWidthUnitInfo& AWidth) const {
  if (AWidth.GetType() != TdxWidthUnitType::ModelUnits) return AWidth.GetValue();
  return GetDocumentModel()->ToDocumentLayoutUnitConverter().ToLayoutUnits(AWidth.GetValue());
}

// ---- what a point means ----

bool TdxEnhancedSelectionManager::ShouldSelectToTheEndOfRow(const TzaDiveDizuHitTestResult& AHit) const {
  if (!IsOwnPieceTable(AHit) || AHit.Accuracy().Contains(TAccuracy::ExactCharacter) || !AHit.Character() ||
      !AHit.Row())
    return false;
  return AHit.Character()->Bounds().Right < AHit.LogicalPoint().X;
}

bool TdxEnhancedSelectionManager::ShouldSelectEntireRow(const TzaDiveDizuHitTestResult& AHit) const {
  if (!IsOwnPieceTable(AHit) || AHit.Accuracy().Contains(TAccuracy::ExactCharacter) || !AHit.Row()) return false;
  return AHit.LogicalPoint().X < AHit.Row()->Bounds().Left;
}

bool TdxEnhancedSelectionManager::ShouldSelectEntireTableRow(const TzaDiveDizuHitTestResult& AHit) const {
  if (!IsOwnPieceTable(AHit) || !AHit.Accuracy().Contains(TAccuracy::ExactTableRow) || AHit.FloatingObjectBox())
    return false;
  const TdxTableRowViewInfoBase* row = AHit.TableRow();
  if (!row || row->Cells().Count() == 0) return false;
  return AHit.LogicalPoint().X < row->Cells().GetItem(0)->GetBounds().Left;
}

bool TdxEnhancedSelectionManager::ShouldSelectEntireTableColumn(const TzaDiveDizuHitTestResult& AHit) const {
  if (!IsOwnPieceTable(AHit) || !AHit.Accuracy().Contains(TAccuracy::ExactTableCell)) return false;
  const TdxTableRowViewInfoBase* row = AHit.TableRow();
  if (!row || !row->HasAnchors() || !row->Row().GetIsFirstRowInTable()) return false;
  const TdxTableCellVerticalAnchor& top = *row->TopAnchor();
  const int32_t rowHeight = row->BottomAnchor()->VerticalPosition() - top.VerticalPosition();
  const int32_t height = std::min(top.BottomTextIndent() + FDragSize.cy, rowHeight);
  const int32_t y = AHit.LogicalPoint().Y;
  return top.VerticalPosition() <= y && y <= top.VerticalPosition() + height;
}

bool TdxEnhancedSelectionManager::ShouldSelectEntireTableCell(const TzaDiveDizuHitTestResult& AHit) const {
  if (!IsOwnPieceTable(AHit) || !AHit.Accuracy().Contains(TAccuracy::ExactTableCell) || !AHit.TableCell())
    return false;
  const TdxTableCellViewInfo& cell = *AHit.TableCell();
  const int32_t left = cell.GetBounds().Left;
  const int32_t margin = GetWidthConsiderUnitType(cell.Cell().GetActualLeftMargin().GetInfo());
  const int32_t x = AHit.LogicalPoint().X;
  return left <= x && x <= left + margin;
}

bool TdxEnhancedSelectionManager::ShouldSelectFloatingObject(const TzaDiveDizuHitTestResult& AHit) const {
  if (!IsOwnPieceTable(AHit) || !AHit.IsValid(TdxDocumentLayoutDetailsLevel::Page) || !AHit.FloatingObjectBox())
    return false;
  return ShouldSelectFloatingObject(*AHit.FloatingObjectBox(), AHit.LogicalPoint());
}

bool TdxEnhancedSelectionManager::ShouldSelectFloatingObject(const TdxFloatingObjectBox& ABox,
                                                             const TdxPoint& ALogicalPoint) const {
  const auto* run = dynamic_cast<const TdxFloatingObjectAnchorRun*>(ABox.GetFloatingObjectRun());
  if (!run || !ABox.DocumentLayout()) return true;
  const auto* textBox = dynamic_cast<const TdxTextBoxFloatingObjectContent*>(&run->GetContent());
  if (!textBox) return true;
  TdxPoint point = ALogicalPoint;
  if (const std::shared_ptr<TdxMatrix> backward = ABox.CreateBackwardTransformUnsafe()) {
    const TdxPointF mapped = backward->Map(TdxPointF{static_cast<float>(point.X), static_cast<float>(point.Y)});
    point = {static_cast<int32_t>(mapped.X), static_cast<int32_t>(mapped.Y)};
  }
  return !HoldsPoint(GetTextBoxContentBounds(ABox, *textBox), point);
}

TdxRect TdxEnhancedSelectionManager::GetTextBoxContentBounds(const TdxFloatingObjectBox& ABox,
                                                             const TdxTextBoxFloatingObjectContent& AContent) const {
  const TdxDocumentModel& model = *GetDocumentModel();
  const auto& toLayout = model.ToDocumentLayoutUnitConverter();
  const int32_t least = model.LayoutUnitConverter().PixelsToLayoutUnits(5, model.ScreenDpiX());
  const TdxTextBoxProperties& properties = AContent.TextBoxProperties();
  const auto margin = [&](int32_t AValue) { return std::max(toLayout.ToLayoutUnits(AValue), least); };
  TdxRect bounds = ABox.ContentBounds();
  bounds.Left += margin(properties.GetLeftMargin());
  bounds.Top += margin(properties.GetTopMargin());
  bounds.Right = std::max(bounds.Right - margin(properties.GetRightMargin()), bounds.Left + 50);
  bounds.Bottom = std::max(bounds.Bottom - margin(properties.GetBottomMargin()), bounds.Top + 10);
  return bounds;
}

// ---- table borders ----

bool TdxEnhancedSelectionManager::IsInRowBorderArea(const TzaDiveDizuHitTestResult& AHit,
                                                     int32_t AAnchorIndex) const {
  const TdxTableCellViewInfo& cell = *AHit.TableCell();
  const TdxTableCellVerticalAnchor* anchor = cell.TableViewInfo().Anchors().GetItem(AAnchorIndex);
  if (!anchor) return false;
  const TdxRect bounds = cell.GetBounds();
  const int32_t top = anchor->VerticalPosition();
  const int32_t height = std::max(anchor->BottomTextIndent(), FMinBorderWidthToHitTest);
  return HoldsPoint(TdxRect{bounds.Left, top, bounds.Right, top + height}, AHit.LogicalPoint());
}

TdxTableRowViewInfoBase* TdxEnhancedSelectionManager::CalculateTableRowToResize(
    const TzaDiveDizuHitTestResult& AHit) const {
  if (!AHit.Accuracy().Contains(TAccuracy::ExactTableCell) || !AHit.TableCell() || !AHit.TableRow()) return nullptr;
  const TdxTableCellViewInfo& cell = *AHit.TableCell();
  TdxTableRowViewInfoBase* row = AHit.TableRow();
  if (cell.TopAnchor() && IsInRowBorderArea(AHit, cell.TopAnchorIndex())) return row->GetPrevious();
  const TdxTableViewInfo& table = cell.TableViewInfo();
  if (!row->Row().GetIsLastRowInTable() || table.NextTableViewInfo()) return nullptr;
  return IsInRowBorderArea(AHit, table.Anchors().GetCount() - 1) ? row : nullptr;
}

bool TdxEnhancedSelectionManager::ShouldResizeTableRow(IzaDiveDizuControl& AControl,
                                                       const TzaDiveDizuHitTestResult& AHit,
                                                       TdxTableRowViewInfoBase* ATableRow) const {
  return ATableRow && IsOwnPieceTable(AHit) &&
         CanExecute(TdxChangeTableRowHeightCommand(&AControl, 100, &ATableRow->Row()));
}

bool TdxEnhancedSelectionManager::ShouldResizeTableCellsHorizontally(IzaDiveDizuControl& AControl,
                                                                     const TzaDiveDizuHitTestResult& AHit,
                                                                     const TdxVirtualTableColumn* AVirtualColumn) const {
  return AVirtualColumn && AVirtualColumn->Elements().GetCount() > 0 && IsOwnPieceTable(AHit) &&
         CanExecute(
             TdxChangeTableVirtualColumnRightCommand(&AControl, AVirtualColumn->Position(), AVirtualColumn));
}

TdxRect TdxEnhancedSelectionManager::GetNormalizedBorderBounds(const TdxRect& ABorderBounds,
                                                               const TdxTableRowViewInfoBase& ALastRow) const {
  TdxRect result = ABorderBounds;
  if (const TdxTableCellVerticalAnchor* bottom = ALastRow.BottomAnchor()) result.Bottom = bottom->VerticalPosition();
  if (result.Width() < FMinBorderWidthToHitTest) result.Left = result.Right - FMinBorderWidthToHitTest;
  return result;
}

TdxRect TdxEnhancedSelectionManager::GetCellBorderBounds(const TzaDiveDizuHitTestResult& AHit,
                                                         int32_t ALayoutIndex) const {
  const TdxTableCellViewInfo& cell = *AHit.TableCell();
  const TdxTableViewInfo& table = cell.TableViewInfo();
  const TdxTableRowViewInfoCollection& rows = table.Rows();
  const int32_t first = std::clamp(cell.StartRowIndex() - table.TopRowIndex(), 0, rows.Count() - 1);
  const int32_t spanned = std::max(1, cell.BottomAnchorIndex() - cell.TopAnchorIndex());
  const int32_t last = std::min(first + spanned - 1, rows.Count() - 1);
  const TdxRect bounds = rows.GetItem(first)->GetVerticalBorderBounds(ALayoutIndex);
  // A border the row does not have has no bounds at all.
  if (bounds == TdxRect{}) return {};
  return GetNormalizedBorderBounds(bounds, *rows.GetItem(last));
}

std::unique_ptr<TdxVirtualTableColumn> TdxEnhancedSelectionManager::CalculateTableCellsToResizeHorizontally(
    const TzaDiveDizuHitTestResult& AHit) const {
  if (!AHit.Accuracy().Contains(TAccuracy::ExactTableCell) || !AHit.TableCell()) return nullptr;
  const TdxTableCellViewInfo& cellViewInfo = *AHit.TableCell();
  if (cellViewInfo.TableViewInfo().Rows().Count() == 0) return nullptr;
  TdxTableCell& cell = cellViewInfo.Cell();
  TdxTableRow& row = *cell.Row();
  TdxTableViewInfo& table = cellViewInfo.TableViewInfo();
  const int32_t layoutStart = LayoutStartColumnIndex(cell);
  const int32_t layoutEnd = layoutStart + cell.LayoutProperties().FColumnSpan;
  const TdxRect right = GetCellBorderBounds(AHit, layoutEnd);
  if (right != TdxRect{} && HoldsPoint(right, AHit.LogicalPoint())) {
    const int32_t modelIndex = cell.GetStartColumnIndexConsiderRowGrid() + cell.GetColumnSpan();
    return CalculateTableCellsToResizeHorizontallyCore(table, row, modelIndex, layoutEnd,
                                                       std::make_unique<TdxTableCellAccessor>(cell));
  }
  const TdxRect left = GetCellBorderBounds(AHit, layoutStart);
  if (left == TdxRect{} || !HoldsPoint(left, AHit.LogicalPoint())) return nullptr;
  TdxTableElementAccessorPtr element;
  if (cell.GetIsFirstCellInRow())
    element = std::make_unique<TdxTableRowBeforeAccessor>(row);
  else
    element = std::make_unique<TdxTableCellAccessor>(*row.Cells().GetItem(cell.GetIndexInRow() - 1));
  return CalculateTableCellsToResizeHorizontallyCore(table, row, cell.GetStartColumnIndexConsiderRowGrid(),
                                                     layoutStart, std::move(element));
}

std::unique_ptr<TdxVirtualTableColumn> TdxEnhancedSelectionManager::CalculateTableCellsToResizeHorizontallyCore(
    TdxTableViewInfo& ATableViewInfo, TdxTableRow& ARow, int32_t AModelBorderIndex, int32_t ALayoutBorderIndex,
    TdxTableElementAccessorPtr AElement) const {
  auto column = std::make_unique<TdxVirtualTableColumn>(ATableViewInfo);
  column->SetPosition(ATableViewInfo.GetAlignedPosition(ALayoutBorderIndex));
  ApplyMaxBorders(*column, ATableViewInfo, *AElement);
  const bool selectedOnly = ShouldAppendSelectedCellsOnly(*AElement);
  column->Elements().Add(std::move(AElement));
  const bool startsAtFirstRow = ARow.GetIsFirstRowInTable();
  for (const int32_t move : {1, -1})
    AppendCells(ATableViewInfo, ARow, AModelBorderIndex, *column, startsAtFirstRow, selectedOnly, move);
  return column;
}

bool TdxEnhancedSelectionManager::ShouldAppendSelectedCellsOnly(const TdxTableElementAccessorBase& AElement) const {
  const TdxSelection& selection = *GetDocumentModel()->GetSelection();
  if (!selection.IsWholeSelectionInOneTable()) return false;
  const auto* cells = dynamic_cast<const TdxSelectedCellsCollection*>(selection.TableSelectionStructure().get());
  return cells && AElement.IsRightBoundarySelected(*cells);
}

bool TdxEnhancedSelectionManager::ShouldAddElement(const TdxTableElementAccessorBase& AElement,
                                                   bool ASelectedOnly) const {
  if (!ASelectedOnly) return true;
  const TdxSelection& selection = *GetDocumentModel()->GetSelection();
  const auto* cells = dynamic_cast<const TdxSelectedCellsCollection*>(selection.TableSelectionStructure().get());
  return cells && AElement.IsRightBoundarySelected(*cells);
}

void TdxEnhancedSelectionManager::AppendCells(const TdxTableViewInfo& ATableViewInfo, TdxTableRow& ARow,
                                              int32_t AModelIndex, TdxVirtualTableColumn& AColumn,
                                              bool AStartsAtFirstRow, bool ASelectedOnly, int32_t AMove) const {
  const TzaDiveDizuTableRowAlignment alignment = ARow.GetTableRowAlignment();
  const auto step = [AMove](TdxTableRow* ARowFrom) { return AMove > 0 ? ARowFrom->GetNext() : ARowFrom->GetPrevious(); };
  for (TdxTableRow* row = step(&ARow); row && !AColumn.IsRangeEmpty(); row = step(row)) {
    TdxTableElementAccessorPtr element = FindElementByHorizontalPosition(*row, AModelIndex);
    if (element && row->GetTableRowAlignment() == alignment) {
      if (!ShouldAddElement(*element, ASelectedOnly)) continue;
      ApplyMaxBorders(AColumn, ATableViewInfo, *element);
      AColumn.Elements().Add(std::move(element));
    } else if (!ASelectedOnly && !AStartsAtFirstRow) {
      return;
    }
  }
}

void TdxEnhancedSelectionManager::ApplyMaxBorders(TdxVirtualTableColumn& AColumn,
                                                  const TdxTableViewInfo& ATableViewInfo,
                                                  const TdxTableElementAccessorBase& AElement) const {
  AColumn.SetMaxLeftBorder(
      std::max(AColumn.MaxLeftBorder(), AElement.GetMinRightBorderPosition(ATableViewInfo) + FMinDistance));
  AColumn.SetMaxRightBorder(
      std::min(AColumn.MaxRightBorder(), AElement.GetMaxRightBorderPosition(ATableViewInfo) - FMinDistance));
  if (AColumn.MaxRightBorder() >= AColumn.MaxLeftBorder()) return;
  const int32_t middle = Middle(AColumn.MaxLeftBorder(), AColumn.MaxRightBorder());
  AColumn.SetMaxLeftBorder(middle);
  AColumn.SetMaxRightBorder(middle);
}

TdxTableElementAccessorPtr TdxEnhancedSelectionManager::FindElementByHorizontalPosition(TdxTableRow& ARow,
                                                                                       int32_t AModelIndex) const {
  int32_t column = ARow.GetGridBefore();
  if (column == AModelIndex) return std::make_unique<TdxTableRowBeforeAccessor>(ARow);
  for (int32_t i = 0; i < ARow.Cells().Count(); ++i) {
    TdxTableCell& cell = *ARow.Cells().GetItem(i);
    column += cell.GetColumnSpan();
    if (column == AModelIndex) return std::make_unique<TdxTableCellAccessor>(cell);
    if (column > AModelIndex) return nullptr;
  }
  return nullptr;
}

// ---- selection ends ----

int32_t TdxEnhancedSelectionManager::GetSelectionEndParagraphIndex(const TdxSelection& ASelection) const {
  const int32_t index = ASelection.GetInterval().GetNormalizedEnd().ParagraphIndex();
  return std::min(index, FPieceTable->GetParagraphCount() - 1);
}

int32_t TdxEnhancedSelectionManager::ExtendSelectionEndToParagraphMark(const TdxSelection& ASelection,
                                                                       int32_t ALogPosition) const {
  const TdxParagraphBase& paragraph = ParagraphOf(*FPieceTable, GetSelectionEndParagraphIndex(ASelection));
  const int32_t start = paragraph.GetLogPosition();
  const bool onCoveredMark = start + paragraph.Length() == ALogPosition + 1 &&
                             start >= ASelection.GetNormalizedStart() && paragraph.Length() > 1;
  if (!onCoveredMark) return ALogPosition;
  return ASelection.GetNormalizedEnd() <= FPieceTable->GetDocumentEndLogPosition() ? ALogPosition + 1 : ALogPosition;
}

int32_t TdxEnhancedSelectionManager::ExtendSelectionStartToParagraphMark(const TdxSelection& ASelection,
                                                                         int32_t ALogPosition) const {
  const TdxParagraphBase& paragraph = ParagraphOf(*FPieceTable, GetSelectionEndParagraphIndex(ASelection));
  const int32_t start = paragraph.GetLogPosition();
  const int32_t selectionStart = ASelection.GetStart();
  if (start >= ALogPosition && paragraph.Length() > 1 && start + paragraph.Length() == selectionStart + 1)
    return selectionStart + 1;
  return selectionStart;
}

int32_t TdxEnhancedSelectionManager::ExtendSelectionStartToTableRow(const TdxSelection& ASelection) const {
  const TdxTableCell* cell = CellAt(*FPieceTable, ASelection.GetNormalizedStart());
  if (!cell) return ASelection.GetStart();
  return ParagraphOf(*FPieceTable, cell->Row()->GetFirstCell()->StartParagraphIndex()).GetLogPosition();
}

int32_t TdxEnhancedSelectionManager::ExtendSelectionEndToTableRow(const TdxSelection& ASelection) const {
  const TdxTableCell* cell = CellAt(*FPieceTable, ASelection.GetNormalizedVirtualEnd());
  if (!cell) return ASelection.GetEnd();
  return ParagraphOf(*FPieceTable, cell->Row()->GetLastCell()->EndParagraphIndex()).GetEndLogPosition() + 1;
}

// ---- TdxMouseCursorSelectionRules ----

bool TdxMouseCursorSelectionRules::ShouldResizeTableRow(IdxInnerControl&, const TzaDiveDizuHitTestResult& AResult) {
  return FManager.ShouldResizeTableRow(*FControl, AResult, FManager.CalculateTableRowToResize(AResult));
}

bool TdxMouseCursorSelectionRules::ShouldResizeTableCellsHorizontally(IdxInnerControl&,
                                                                      const TzaDiveDizuHitTestResult& AResult) {
  const std::unique_ptr<TdxVirtualTableColumn> column = FManager.CalculateTableCellsToResizeHorizontally(AResult);
  return FManager.ShouldResizeTableCellsHorizontally(*FControl, AResult, column.get());
}

TdxMouseCursorSelectionRulesFactory CreateMouseCursorSelectionRulesFactory(IzaDiveDizuControl& AControl) {
  return [&AControl](TdxPieceTable& APieceTable) {
    return std::make_unique<TdxMouseCursorSelectionRules>(APieceTable, AControl);
  };
}
