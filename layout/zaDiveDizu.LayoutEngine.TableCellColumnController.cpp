/*
 * Supplies columns and rows for the text of a table's cells while the table runs through one or
 * more parent columns. The parent columns reached so far are kept in a list shared by the table's
 * cells: the first cell to overflow extends it, and later cells walk through it again from the
 * column they start in. Table pieces are kept in a second list read with the same index.
 * StartNewCell sets the text area and parent column, after which GetStartColumn and GetNextColumn
 * hand out the narrow columns. With nested tables, moves between columns are passed on to the
 * outer cell controllers so that all levels stay in step.
 */
#include "layout/zaDiveDizu.LayoutEngine.TableCellColumnController.h"

#include <algorithm>

TdxTableCellColumnController::TdxTableCellColumnController(TdxCustomColumnController& AParent, TdxTableCell& ACell,
                                                           TdxTableViewInfo& AFirstPiece, int32_t ATextWidth,
                                                           int32_t ATextTop, int32_t ATextLeft,
                                                           TdxColumn& AParentColumn)
    : FParent(&AParent) {
  AParent.AddChild(*this);
  // The parent column must be in the list before StartNewCell, which looks it up there to set the
  // index.
  FGeneratedColumns.push_back(&AParentColumn);
  FGeneratedTableViewInfo.push_back(&AFirstPiece);
  StartNewCell(AParentColumn, ATextLeft, ACell, ATextWidth, ATextTop);
}

// Null when the parent is not a cell controller, which ends the outward recursion in the methods
// below.
TdxTableCellColumnController* TdxTableCellColumnController::ParentCellController() const {
  return dynamic_cast<TdxTableCellColumnController*>(FParent);
}

int32_t TdxTableCellColumnController::GetPageLastRunIndex() const {
  return GetPageAreaController().GetPageController().GetPageLastRunIndex();
}

void TdxTableCellColumnController::StartNewCell(TdxColumn& AParentColumn, int32_t ALeft, TdxTableCell& ACell,
                                                int32_t AWidth, int32_t ATop) {
  FLeft = ALeft;
  FWidth = AWidth;
  FTop = ATop;
  FCurrentCell = &ACell;
  SetCurrentParentColumn(AParentColumn);
}

void TdxTableCellColumnController::SetCurrentParentColumn(TdxColumn& AColumn) {
  const auto found = std::find(FGeneratedColumns.begin(), FGeneratedColumns.end(), &AColumn);
  // A column not in the list leaves the index as it was, though it still becomes the current
  // parent column.
  if (found != FGeneratedColumns.end()) FCurrentColumnIndex = static_cast<int32_t>(found - FGeneratedColumns.begin());
  FCurrentParentColumn = &AColumn;
  // In a nested table the parent column is itself a cell column, so the outer controller is set to
  // the column that one lies in.
  if (TdxTableCellColumnController* parent = ParentCellController())
    if (auto* cellColumn = dynamic_cast<TdxTableCellColumn*>(&AColumn)) parent->SetCurrentParentColumn(cellColumn->Parent());
}

TdxColumn* TdxTableCellColumnController::MakeCellColumn(TdxColumn& AParentColumn, int32_t ATop, int32_t ABottom) {
  auto* column = new TdxTableCellColumn(AParentColumn, FCurrentCellViewInfo);
  FCellColumns.emplace_back(column);
  // FLeft is relative to the parent column, so the cell keeps its place when the table goes on in
  // a column elsewhere on the page.
  const int32_t left = AParentColumn.Bounds().Left + FLeft;
  // The bottom is never above the top, even when the text starts below the parent's end.
  column->SetBounds(TdxRect{left, ATop, left + FWidth, std::max(ATop, ABottom)});
  return column;
}

TdxColumn* TdxTableCellColumnController::GetStartColumn() {
  TdxColumn& parent = *GetParentColumn();
  return MakeCellColumn(parent, FTop, parent.Bounds().Bottom);
}

TdxColumn* TdxTableCellColumnController::GetNextColumn(TdxColumn*, bool AKeepFloatingObjects) {
  ++FCurrentColumnIndex;
  // If one cell has filled parent columns 0 to 2, the next cell finds 1 and 2 here and reuses
  // them; only going past 2 asks the parent for a new one. On reuse the outer controllers must be
  // moved by hand, as the parent's GetNextColumn is not called.
  if (FCurrentColumnIndex < static_cast<int32_t>(FGeneratedColumns.size())) {
    if (TdxTableCellColumnController* parent = ParentCellController()) parent->MoveToNextColumn();
  } else {
    FGeneratedColumns.push_back(FParent->GetNextColumn(FCurrentParentColumn, AKeepFloatingObjects));
  }
  FCurrentParentColumn = GetParentColumn();
  // Continued text starts at the parent column's top, since FTop applies only to the column the
  // cell begins in.
  return MakeCellColumn(*FCurrentParentColumn, FCurrentParentColumn->Bounds().Top, FCurrentParentColumn->Bounds().Bottom);
}

void TdxTableCellColumnController::MoveToNextColumn() {
  // Stays on the last known column rather than creating one.
  FCurrentColumnIndex = std::min(FCurrentColumnIndex + 1, static_cast<int32_t>(FGeneratedColumns.size()) - 1);
  if (TdxTableCellColumnController* parent = ParentCellController()) parent->MoveToNextColumn();
  FCurrentParentColumn = GetParentColumn();
}

TdxCompleteFormattingResult TdxTableCellColumnController::CompleteCurrentColumnFormatting(TdxColumn*) {
  // With a later column already in the list, the current one is not completed again through the
  // parent.
  if (FCurrentColumnIndex + 1 < static_cast<int32_t>(FGeneratedColumns.size())) return TdxCompleteFormattingResult::Success;
  return FParent->CompleteCurrentColumnFormatting(FCurrentParentColumn);
}

TdxReference<TdxRow> TdxTableCellColumnController::CreateRow() {
  // The row is remembered so that SetCurrentTableCellViewInfo can still hand it over to another
  // cell view info.
  FLastCreatedRow = TdxReference<TdxTableCellRow>(new TdxTableCellRow(FCurrentCellViewInfo));
  return TdxReference<TdxRow>(FLastCreatedRow.Get());
}

void TdxTableCellColumnController::SetCurrentTableCellViewInfo(TdxTableCellViewInfo* AValue) {
  FCurrentCellViewInfo = AValue;
  if (FLastCreatedRow) FLastCreatedRow->SetCellViewInfo(AValue);
}

void TdxTableCellColumnController::AddInnerTable(void* ATableViewInfo) {
  // The pointer must really be a TdxTableViewInfo, as the cast is unchecked. Without a current
  // cell view info the table is not recorded.
  if (FCurrentCellViewInfo) FCurrentCellViewInfo->AddInnerTable(*static_cast<TdxTableViewInfo*>(ATableViewInfo));
}

void TdxTableCellColumnController::RemoveTableViewInfo(const TdxTableViewInfo& APiece) {
  const auto found = std::find(FGeneratedTableViewInfo.begin(), FGeneratedTableViewInfo.end(), &APiece);
  if (found != FGeneratedTableViewInfo.end()) FGeneratedTableViewInfo.erase(found);
}

void TdxTableCellColumnController::RemoveGeneratedColumn(TdxColumn& AColumn) {
  if (FGeneratedColumns.size() < 2) return;
  // Drops the last list entry; AColumn itself is only passed on to a page controller.
  FGeneratedColumns.pop_back();
  if (FCurrentColumnIndex >= static_cast<int32_t>(FGeneratedColumns.size())) {
    FCurrentColumnIndex = static_cast<int32_t>(FGeneratedColumns.size()) - 1;
    FCurrentParentColumn = FGeneratedColumns.back();
  }
  if (auto* page = dynamic_cast<TdxColumnController*>(FParent)) page->RemoveGeneratedColumn(AColumn);
}

TdxColumn* TdxTableCellColumnController::GetCurrentTopLevelColumn() const {
  const TdxTableCellColumnController* outermost = this;
  while (const TdxTableCellColumnController* parent = outermost->ParentCellController()) outermost = parent;
  return outermost->FCurrentParentColumn;
}

TdxTableViewInfo* TdxTableCellColumnController::GetViewInfo() const {
  // A column can be in the list before its table piece has been added, and then there is no piece
  // to return.
  return FCurrentColumnIndex < static_cast<int32_t>(FGeneratedTableViewInfo.size())
             ? FGeneratedTableViewInfo[static_cast<size_t>(FCurrentColumnIndex)]
             : nullptr;
}

std::unique_ptr<TdxTableCellVerticalAnchor> TdxTableCellColumnController::GetMaxAnchor(
    const TdxTableCellVerticalAnchor& A1, const TdxTableCellVerticalAnchor& A2) {
  // For positions 100 and 120 the result is a copy of A1 moved to 120 with A2's indent. Equal
  // positions also take A2's indent.
  const bool firstLower = A1.VerticalPosition() > A2.VerticalPosition();
  auto result = A1.CloneWithNewVerticalPosition(std::max(A1.VerticalPosition(), A2.VerticalPosition()));
  result->SetBottomTextIndent(firstLower ? A1.BottomTextIndent() : A2.BottomTextIndent());
  return result;
}
