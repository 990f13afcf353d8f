/*
 * Hands out the columns of the last page area one after another and asks the page area controller
 * for a new area when they are used up. FNextColumnIndex drives this: it wraps to 0 after the last
 * column, and 0 makes GetNextColumn fetch an area before it makes the column. The rectangles in
 * FColumnsBounds are cut once per section start or restart and give only the left and right edges,
 * while top and bottom come from the current area each time a column is made.
 */
#include "layout/zaDiveDizu.LayoutEngine.ColumnController.h"

#include "layout/zaDiveDizu.LayoutEngine.BoxMeasurer.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"

void TdxCustomColumnController::RemoveChild(TdxCustomColumnController& AChild) {
  for (int32_t i = 0; i < FChildren.GetCount(); ++i)
    if (FChildren.GetItem(i) == &AChild) return FChildren.Delete(i);
}

TdxRect TdxColumnController::GetCurrentPageBounds(const TdxPage& ACurrentPage, const TdxColumn&) const {
  return ACurrentPage.Bounds();
}

TdxRect TdxColumnController::GetCurrentPageClientBounds(const TdxPage& ACurrentPage, const TdxColumn&) const {
  return ACurrentPage.ClientBounds();
}

TdxBoxMeasurer& TdxColumnController::GetMeasurer() const { return GetPageController().GetDocumentLayout().GetMeasurer(); }

TdxReference<TdxRow> TdxColumnController::CreateRow() { return TdxReference<TdxRow>(new TdxRow()); }

TdxColumnCollection& TdxColumnController::GetColumns() const {
  // A shared empty collection stands in while there is no area, so that callers can search and
  // count without a null test.
  static TdxColumnCollection none;
  TdxPageAreaCollection& areas = FPageAreaController->GetAreas();
  return areas.IsEmpty() ? none : areas.Last()->Columns();
}

void TdxColumnController::Reset(TdxSection& ASection) {
  TdxCustomColumnController::Reset(ASection);
  FColumnsBounds.clear();
  BeginSectionFormatting(ASection);
}

void TdxColumnController::ApplySectionStart(TdxSection& ASection) {
  // The count is still that of the rectangles cut last, which is why BeginSectionFormatting calls
  // this before it cuts new ones. A Column start with an equal count goes on in the next column;
  // any other start asks for a new area.
  if (ASection.GeneralSettings().GetStartType() != TzaDiveDizuSectionStartType::Column ||
      GetTopLevelColumnsCount() != ASection.GetActualColumnsCount())
    FNextColumnIndex = 0;
}

void TdxColumnController::BeginSectionFormatting(TdxSection& ASection) {
  ApplySectionStart(ASection);
  CreateColumnBounds();
}

void TdxColumnController::RestartFormattingFromTheMiddleOfSection(TdxSection&, int32_t ACurrentColumnIndex) {
  CreateColumnBounds();
  // The given column counts as already in use. With three columns, 0 makes 1 the next one, and 2
  // wraps to 0, so that a new area follows.
  FNextColumnIndex = (ACurrentColumnIndex + 1) % GetTopLevelColumnsCount();
}

void TdxColumnController::RestartFormattingFromTheStartOfSection(TdxSection& ASection, int32_t ACurrentColumnIndex) {
  RestartFormattingFromTheMiddleOfSection(ASection, ACurrentColumnIndex);
  ApplySectionStart(ASection);
}

std::unique_ptr<TdxColumnsBoundsCalculator> TdxColumnController::CreateColumnBoundsCalculator() const {
  return std::make_unique<TdxColumnsBoundsCalculator>(GetPageController().GetDocumentModel().ToDocumentLayoutUnitConverter());
}

void TdxColumnController::CreateColumnBounds() {
  FColumnsCutFrom = FPageAreaController->GetCurrentAreaBounds();
  FColumnsBounds = CreateColumnBoundsCalculator()->Calculate(*GetPageController().GetCurrentSection(), FColumnsCutFrom);
}

TdxRect TdxColumnController::CalculateColumnBoundsCore(int32_t AColumnIndex) const {
  return FColumnsBounds[static_cast<size_t>(AColumnIndex)];
}

TdxRect TdxColumnController::CalculateColumnBounds(int32_t AColumnIndex) const {
  TdxRect bounds = CalculateColumnBoundsCore(AColumnIndex);
  const TdxRect& area = FPageAreaController->GetCurrentAreaBounds();
  bounds.Top = area.Top;
  bounds.Bottom = area.Bottom;
  return bounds;
}

TdxColumn* TdxColumnController::GetNextColumn(TdxColumn* AColumn, bool AKeepFloatingObjects) {
  if (FNextColumnIndex == 0) FPageAreaController->GetNextPageArea(AKeepFloatingObjects);
  // Laid out again from a section's start on the last page of the section before, the
  // bounds were cut from that page's area: an area of another width cuts them again.
  const TdxRect& area = FPageAreaController->GetCurrentAreaBounds();
  // Top and bottom are not compared, as CalculateColumnBounds replaces them anyway.
  if (FColumnsBounds.empty() || area.Left != FColumnsCutFrom.Left || area.Right != FColumnsCutFrom.Right)
    CreateColumnBounds();
  TdxReference<TdxColumn> column = GetNextColumnCore(AColumn);
  AddColumn(*column);
  RaiseGenerateNewColumn();
  return column.Get();
}

TdxReference<TdxColumn> TdxColumnController::GetNextColumnCore(TdxColumn*) {
  TdxReference<TdxColumn> column(new TdxColumn());
  column->SetBounds(CalculateColumnBounds(FNextColumnIndex));
  FNextColumnIndex = (FNextColumnIndex + 1) % GetTopLevelColumnsCount();
  return column;
}

void TdxColumnController::AddColumn(TdxColumn& AColumn) { GetColumns().Add(&AColumn); }

TdxColumn* TdxColumnController::GetPreviousColumn(TdxColumn& AColumn) const {
  const TdxColumnCollection& columns = GetColumns();
  // Starts at 1, so the area's first column, like a column of another area, gets null: the search
  // does not go back into an earlier area.
  for (int32_t i = 1; i < columns.GetCount(); ++i)
    if (columns.GetItem(i) == &AColumn) return columns.GetItem(i - 1);
  return nullptr;
}

TdxCompleteFormattingResult TdxColumnController::CompleteCurrentColumnFormatting(TdxColumn* AColumn) {
  // While the next index is above 0 the area still has columns to give, so only after its last
  // column is the area itself completed.
  if (FNextColumnIndex > 0 || !AColumn) return TdxCompleteFormattingResult::Success;
  return FPageAreaController->CompleteCurrentAreaFormatting();
}

void TdxColumnController::RemoveGeneratedColumn(TdxColumn&) {
  TdxColumnCollection& columns = GetColumns();
  columns.Delete(columns.GetCount() - 1);
  // An area is not kept without columns, since the code that looks at the last area expects one in
  // it.
  if (columns.IsEmpty()) FPageAreaController->RemoveLastPageArea();
}

void TdxColumnController::ClearInvalidatedContent(const TdxDocumentModelPosition& APos) {
  TdxColumnCollection& columns = GetColumns();
  const TdxCustomPieceTable& pieceTable = GetPageController().GetPieceTable();
  int32_t index = columns.FindFirstBoxIndex(pieceTable, APos.LogPosition());
  // A negative result is the complement of an index: -3 becomes 2, which in an area of two columns
  // is then cut back to 1, the last one. With no columns the index ends at -1 and nothing is
  // deleted.
  if (index < 0) index = ~index;
  if (index >= columns.GetCount()) index = columns.GetCount() - 1;
  if (index + 1 < columns.GetCount()) columns.DeleteRange(index + 1, columns.GetCount() - index - 1);
}
