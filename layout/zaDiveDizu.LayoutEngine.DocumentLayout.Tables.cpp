/*
 * Manages the table pieces and table cell content of a column. FTables stays null until GetTables
 * makes the list, so the other methods read null as a column without tables. The removal loops run
 * from the end, so a deletion doesn't shift the indices still to be visited.
 */
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"

#include "layout/zaDiveDizu.LayoutEngine.ParagraphFrameBox.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"

// Defined here, where the table and frame collections are complete types, because the column's
// unique_ptr members must be able to destroy them.
TdxColumn::TdxColumn() = default;
TdxColumn::~TdxColumn() = default;

TdxTableViewInfoCollection& TdxColumn::GetTables() {
  if (!FTables) FTables = std::make_unique<TdxTableViewInfoCollection>();
  return *FTables;
}

bool TdxColumn::GetShouldProcessTables() const { return FTables && FTables->Count() > 0; }

void TdxColumn::MoveTablesVertically(int32_t ADeltaY) const {
  if (FTables) FTables->MoveVertically(ADeltaY);
}

void TdxColumn::RemoveTableViewInfoWithContent(TdxTableViewInfo& ATableViewInfo) {
  // Holds the piece for the whole call, so that dropping its rows or its list entry can't free it
  // while it is still in use.
  const TdxReference<TdxTableViewInfo> piece(&ATableViewInfo);
  piece->RemoveRowsFromIndex(0);
  if (FTables) FTables->Remove(piece.Get());
}

void TdxColumn::RemoveTablesFrom(int32_t AParagraphIndex) {
  if (!FTables) return;
  for (int32_t i = FTables->Count() - 1; i >= 0; --i)
    if (FTables->GetItem(i)->Table().GetStartParagraphIndex() >= AParagraphIndex) FTables->Delete(i);
}

void TdxColumn::RemoveTableCellViewInfoContent(const TdxTableCellViewInfo& ACell) {
  TdxRowCollection& rows = GetRows();
  for (int32_t i = rows.GetCount() - 1; i >= 0; --i)
    if (rows.GetItem(i)->GetCellViewInfo() == &ACell) rows.Delete(i);
  ClearInvalidatedParagraphFramesCore(ACell.Cell().StartParagraphIndex(), ACell.Cell().EndParagraphIndex());
}

void TdxColumn::RemoveEmptyTableViewInfos() {
  if (!FTables) return;
  // Passes repeat until one deletes nothing, which also catches a piece that becomes empty only
  // after another has gone.
  for (bool removed = true; removed;) {
    removed = false;
    for (int32_t i = FTables->Count() - 1; i >= 1; --i) {
      TdxTableViewInfo& piece = *FTables->GetItem(i);
      piece.RemoveEmptyCells();
      if (piece.Cells().Count() > 0) continue;
      FTables->Delete(i);
      removed = true;
    }
  }
}

bool TdxColumn::IsIntersectedWithPrevColumn() const {
  const TdxRow* first = GetRows().First();
  const TdxTableCellViewInfo* cell = first ? first->GetCellViewInfo() : nullptr;
  if (!cell) return false;
  // Climbs from a nested table to the outermost one, whose first row decides.
  const TdxTableViewInfo* piece = &cell->TableViewInfo();
  while (piece->ParentTableCellViewInfo()) piece = &piece->ParentTableCellViewInfo()->TableViewInfo();
  const TdxTableRowViewInfoBase* row = piece->Rows().First();
  if (!row) return false;
  for (int32_t i = 0; i < row->Cells().Count(); ++i)
    if (row->Cells().GetItem(i)->IsStartOnPreviousTableViewInfo()) return true;
  return false;
}
