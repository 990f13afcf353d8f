/*
 * Turns each selection item into drawable pieces grouped by page index, by walking log positions
 * from its start to its end, one row or one covered table cell at a time. Each step leaves the
 * position where the next one begins, or fails when the layout does not reach far enough. The
 * outer selection layout owns one such object per selection item, rebuilds them on demand, and
 * answers page drawing, hit tests and hot zone lookups from them. Page drawing does not trigger
 * the build, so an update has to come first.
 */
#include "view/zaDiveDizu.View.Core.SelectionLayout.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "layout/zaDiveDizu.LayoutEngine.HitTest.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <algorithm>

using TLevel = TdxDocumentLayoutDetailsLevel;

// ---- TdxTableCellSelectionLayout ------------------------------------------------

bool TdxTableCellSelectionLayout::Update() {
  SetBounds(FCell->TableViewInfo().GetCellBounds(*FCell));
  return true;
}

// ---- TdxDocumentSelectionLayout -------------------------------------------------

TdxDocumentSelectionLayout::TdxDocumentSelectionLayout(TdxSelectionLayout& ASelectionLayout, TPosition AStart,
                                                       TPosition AEnd, TdxPieceTable& APieceTable)
    : FSelectionLayout(ASelectionLayout), FPieceTable(APieceTable), FStart(std::move(AStart)), FEnd(std::move(AEnd)) {}

std::unique_ptr<TdxDocumentLayoutPosition> TdxDocumentSelectionLayout::CreateDocumentLayoutPosition(
    int32_t ALogPosition) const {
  return FSelectionLayout.CreateDocumentLayoutPosition(ALogPosition);
}

bool TdxDocumentSelectionLayout::UpdatePosition(TdxDocumentLayoutPosition& APosition, TLevel ALevel) const {
  return APosition.Update(FSelectionLayout.View().GetDocumentLayout().Pages(), ALevel, true);
}

TdxDocumentSelectionLayout::TPosition TdxDocumentSelectionLayout::PositionAt(int32_t ALogPosition, TLevel ALevel) const {
  TPosition result = CreateDocumentLayoutPosition(ALogPosition);
  // Null means the position could not be resolved at ALevel, so callers test the result before
  // reading its page, row or box.
  return UpdatePosition(*result, ALevel) ? std::move(result) : nullptr;
}

int32_t TdxDocumentSelectionLayout::TextEnd() const { return FPieceTable.GetDocumentEndLogPosition(); }

int32_t TdxDocumentSelectionLayout::NextVisiblePosition(int32_t ALogPosition) const {
  return FPieceTable.VisibleTextFilter()->GetNextVisibleLogPosition(ALogPosition, false);
}

bool TdxDocumentSelectionLayout::Update() {
  FHotZones = {};
  FNestedItems.clear();
  // When the walk fails, the items found so far stay in the map without being brought to their
  // bounds here, and the flag records the failure.
  FUpdatedSuccessfully = UpdateCore() && UpdateNestedItems();
  return FUpdatedSuccessfully;
}

bool TdxDocumentSelectionLayout::UpdateNestedItems() {
  for (auto& entry : FNestedItems)
    for (int32_t i = 0; i < entry.second.Count(); ++i)
      if (!entry.second.GetItem(i)->Update()) return false;
  return true;
}

void TdxDocumentSelectionLayout::ForceUpdateForEmptySelection() {
  FNestedItems.clear();
  FUpdatedSuccessfully = true;
}

void TdxDocumentSelectionLayout::AddItem(const TdxPage& APage, TdxSelectionLayoutItemPtr AItem) {
  FNestedItems[APage.PageIndex()].Add(std::move(AItem));
}

// A single selected inline picture is framed, not highlighted.
bool TdxDocumentSelectionLayout::UpdateCore() {
  const int32_t start = FStart->GetLogPosition();
  if (FEnd->GetLogPosition() - start == 1) {
    // If the box is not available or is not a picture, the range goes through the row walk below
    // like any other.
    TPosition position = PositionAt(start, TLevel::Box);
    if (position && dynamic_cast<TdxInlinePictureBox*>(position->Box())) {
      AddItem(*position->Page(), TdxRectangularObjectSelectionLayout::CreateResizableLayout(
                                     &FSelectionLayout.View(), position->Box(), start, &FPieceTable));
      return true;
    }
  }
  TPosition p = CreateDocumentLayoutPosition(start);
  // The loop relies on each step either putting a later position into p or returning false; a step
  // that did neither would never end.
  while (p->GetLogPosition() < FEnd->GetLogPosition())
    if (!TryGetNextPosition(p)) return false;
  return true;
}

bool TdxDocumentSelectionLayout::TryGetNextPosition(TPosition& AP) {
  // The row must be resolved first, since everything below reads the cell and row from AP. A
  // position without a row is passed over one at a time instead of ending the walk.
  if (!UpdatePosition(*AP, TLevel::Row)) {
    AP = CreateDocumentLayoutPosition(AP->GetLogPosition() + 1);
    return true;
  }
  TdxTableCellViewInfo* cellViewInfo = AP->TableCell();
  // Positions in a cell that continues a vertical merge get no item of their own.
  if (cellViewInfo && cellViewInfo->Cell().IsContinueVerticalMerging()) {
    AP = CreateDocumentLayoutPosition(AP->GetLogPosition() + 1);
    return true;
  }
  // The last available row ends before the position: the rest is not laid out yet.
  if (AP->GetLogPosition() > AP->Row()->GetLastPosition(FPieceTable).LogPosition()) return false;
  const int32_t rowStart = AP->Row()->GetFirstPosition(FPieceTable).LogPosition();
  // The update may yield a row that begins after the position. With position 12 and a row starting
  // at 15, the walk resumes at 15, so no item starts before its row.
  if (AP->GetLogPosition() < rowStart) {
    AP = CreateDocumentLayoutPosition(rowStart);
    return true;
  }
  return TryGetNextPositionCore(AP);
}

// Null for a paragraph outside any table, which the row walk uses to tell the two cases apart.
TdxTableCell* TdxDocumentSelectionLayout::CellOf(int32_t AParagraphIndex) const {
  return static_cast<const TdxParagraph&>(*FPieceTable.GetParagraphs()->GetItem(AParagraphIndex)).GetCell();
}

bool TdxDocumentSelectionLayout::IsCellCovered(const TdxTableCell& ACell) const {
  const TdxSimpleParagraphCollection& paragraphs = *FPieceTable.GetParagraphs();
  const TdxSimpleParagraph& first = *paragraphs.GetItem(ACell.StartParagraphIndex());
  const TdxSimpleParagraph& last = *paragraphs.GetItem(ACell.EndParagraphIndex());
  // The last position of the cell must lie before the exclusive end. If the last paragraph starts
  // at 30 with length 5, its last position is 34, so a selection ending at 35 covers the cell and
  // one ending at 34 does not.
  return first.GetLogPosition() >= FStart->GetLogPosition() &&
         last.GetLogPosition() + last.Length() - 1 < FEnd->GetLogPosition();
}

TdxTableCell* TdxDocumentSelectionLayout::FindCoveredCell(int32_t AParagraphIndex) const {
  TdxTableCell* cell = CellOf(AParagraphIndex);
  if (!cell || !IsCellCovered(*cell)) return nullptr;
  // Climbs through nested tables while the enclosing cell is covered too, so that one item stands
  // for the outermost cell and its inner cells are not added separately.
  while (TdxTableCell* parent = cell->GetTable()->ParentCell()) {
    if (!IsCellCovered(*parent)) break;
    cell = parent;
  }
  return cell;
}

// The row's end is exclusive: the position after the last one the row's item covers.
bool TdxDocumentSelectionLayout::TryGetNextPositionCore(TPosition& AP) {
  const int32_t end = FEnd->GetLogPosition();
  const int32_t paragraphIndex =
      TdxPositionConverter::ToDocumentModelPosition(&FPieceTable, AP->GetLogPosition()).ParagraphIndex();
  TdxTableCell* cell = FindCoveredCell(paragraphIndex);
  int32_t rowEnd = std::min(end, TextEnd() + 1);
  // A covered cell runs to the end of its last paragraph, and text outside tables to the end of
  // its own paragraph. Text in a partly covered cell keeps the limit above. With a selection end
  // of 50 and a last paragraph at 30 of length 5, rowEnd is 35.
  if (cell || !CellOf(paragraphIndex)) {
    const TdxSimpleParagraph& paragraph =
        *FPieceTable.GetParagraphs()->GetItem(cell ? cell->EndParagraphIndex() : paragraphIndex);
    rowEnd = std::min(end, paragraph.GetLogPosition() + paragraph.Length());
  }
  return AddItemForRow(AP, cell, rowEnd);
}

TdxTableCellViewInfo* TdxDocumentSelectionLayout::FindCellViewInfo(const TdxColumn& AColumn,
                                                                   const TdxTableCell& ACell) const {
  const TdxTableViewInfoCollection* tables = AColumn.GetInnerTables();
  if (!tables) return nullptr;
  for (int32_t t = 0; t < tables->GetCount(); ++t) {
    TdxTableViewInfo& table = *tables->GetItem(t);
    // Tables and cells are matched by address. The search goes on after a matching table that
    // lacks the cell, because the column may list more than one view info for the same table.
    if (&table.Table() != ACell.GetTable()) continue;
    for (int32_t c = 0; c < table.Cells().GetCount(); ++c)
      if (&table.Cells().GetItem(c)->Cell() == &ACell) return table.Cells().GetItem(c);
  }
  return nullptr;
}

bool TdxDocumentSelectionLayout::AddItemForRow(TPosition& AP, TdxTableCell* ACell, int32_t ARowEnd) {
  TdxPage& page = *AP->Page();
  if (ACell) {
    TdxTableCellViewInfo* cellViewInfo = FindCellViewInfo(*AP->Column(), *ACell);
    if (!cellViewInfo) return false;
    AddItem(page, std::make_shared<TdxTableCellSelectionLayout>(*cellViewInfo, &page));
    // Jumps past the whole cell, so its remaining rows are not visited. The search starts from the
    // last covered position, ARowEnd - 1, so that a visible ARowEnd is not skipped.
    AP = CreateDocumentLayoutPosition(NextVisiblePosition(ARowEnd - 1));
    return true;
  }
  // Cuts the range to the current layout row: with ARowEnd 45 and a row whose last position is 19,
  // rowEnd is 20 and the next step looks on from 19.
  const int32_t rowEnd = std::min(ARowEnd, AP->Row()->GetLastPosition(FPieceTable).LogPosition() + 1);
  // Rows between the first and the last are selected whole.
  const bool entireRow = AP->GetLogPosition() != FStart->GetLogPosition() && rowEnd < FEnd->GetLogPosition();
  // Whole rows need no character positions. For a selection from 5 to 45, a row from 20 to 29 is
  // whole, while the rows holding 5 and 44 are resolved to characters to find their edges.
  const TLevel level = entireRow ? TLevel::Row : TLevel::Character;
  TPosition last = PositionAt(std::max(rowEnd - 1, AP->GetLogPosition()), level);
  // AP was resolved only to row level so far, so it is refined here before the item is built from
  // it.
  if (!last || !UpdatePosition(*AP, level)) return false;
  if (entireRow)
    AddItem(page, std::make_shared<TdxEntireRowSelectionLayout>(*AP, &page, *last));
  else
    AddItem(page, std::make_shared<TdxRowSelectionLayout>(*AP, &page, *last));
  AP = CreateDocumentLayoutPosition(NextVisiblePosition(rowEnd - 1));
  return true;
}

void TdxDocumentSelectionLayout::AddToPageSelection(const TdxPage* APage, TdxSelectionLayoutItemList& ATarget) const {
  if (!APage) return;
  const auto found = FNestedItems.find(APage->PageIndex());
  if (found != FNestedItems.end()) ATarget.AddRange(found->second);
}

bool TdxDocumentSelectionLayout::HitTest(int32_t ALogPosition, const TdxPoint&) const {
  // The end is exclusive: a range from 5 to 10 takes 5 to 9, and an empty range takes nothing.
  return FStart->GetLogPosition() <= ALogPosition && ALogPosition < FEnd->GetLogPosition();
}

// ---- TdxSelectionLayout ---------------------------------------------------------

TdxSelectionLayout::TdxSelectionLayout(TzaDiveDizuView& AView, int32_t APreferredPageIndex)
    : FView(AView), FPreferredPageIndex(APreferredPageIndex) {}

TdxSelectionLayout::~TdxSelectionLayout() = default;

std::unique_ptr<TdxDocumentLayoutPosition> TdxSelectionLayout::CreateDocumentLayoutPosition(int32_t ALogPosition) const {
  return TdxDocumentLayout::CreateLayoutPosition(&FView.DocumentLayout(), FView.DocumentModel().GetActivePieceTable(),
                                                 ALogPosition, FPreferredPageIndex);
}

std::unique_ptr<TdxDocumentSelectionLayout> TdxSelectionLayout::CreateDocumentSelectionLayout(
    std::unique_ptr<TdxDocumentLayoutPosition> AStart, std::unique_ptr<TdxDocumentLayoutPosition> AEnd) {
  return std::make_unique<TdxDocumentSelectionLayout>(*this, std::move(AStart), std::move(AEnd),
                                                      *FView.DocumentModel().GetActivePieceTable());
}

void TdxSelectionLayout::Update() {
  // Rebuilding destroys the earlier item layouts, and with them any position references or hot
  // zone pointers handed out before.
  if (IsValid() && FDocumentSelectionLayouts.back()->UpdatedSuccessfully()) return;
  FDocumentSelectionLayouts.clear();
  const TdxSelection& selection = *FView.DocumentModel().GetSelection();
  // Only a single item of zero length counts as empty. If it carries a left or right offset, it
  // still takes the normal update below.
  const bool empty = selection.GetLength() == 0 && selection.GetItemCount() == 1;
  for (int32_t i = 0; i < selection.GetItemCount(); ++i) {
    const TdxSelectionItem& item = *selection.GetItem(i);
    auto start = CreateDocumentLayoutPosition(item.GetNormalizedStart());
    start->SetLeftOffset(item.LeftOffset());
    auto end = CreateDocumentLayoutPosition(item.GetNormalizedEnd());
    end->SetRightOffset(item.RightOffset());
    // The layout enters the list before it is updated because AddHotZone writes to the last entry,
    // which must be the one being built.
    FDocumentSelectionLayouts.push_back(CreateDocumentSelectionLayout(std::move(start), std::move(end)));
    TdxDocumentSelectionLayout& layout = *FDocumentSelectionLayouts.back();
    if (empty && item.LeftOffset() == 0 && item.RightOffset() == 0)
      layout.ForceUpdateForEmptySelection();
    else
      layout.Update();
  }
}

std::unique_ptr<TdxSelectionLayoutItemList> TdxSelectionLayout::GetPageSelection(const TdxPage* APage) const {
  if (!IsValid()) TzaDiveDizuExceptions::ThrowInternalException();
  auto result = std::make_unique<TdxSelectionLayoutItemList>();
  for (const auto& layout : FDocumentSelectionLayouts) layout->AddToPageSelection(APage, *result);
  return result->Count() > 0 ? std::move(result) : nullptr;
}

void TdxSelectionLayout::AddHotZone(std::unique_ptr<TdxHotZone> AHotZone) {
  // Without an item layout to hold it, the zone is destroyed on return.
  if (IsValid()) FDocumentSelectionLayouts.back()->HotZones().Add(std::move(AHotZone));
}

bool TdxSelectionLayout::HitTest(int32_t ALogPosition, const TdxPoint& ALogicalPoint) {
  Update();
  return std::any_of(FDocumentSelectionLayouts.begin(), FDocumentSelectionLayouts.end(),
                     [&](const auto& ALayout) { return ALayout->HitTest(ALogPosition, ALogicalPoint); });
}

TdxHotZone* TdxSelectionLayout::CalculateHotZone(const TzaDiveDizuHitTestResult& AResult, const TzaDiveDizuView& AView) {
  Update();
  if (FDocumentSelectionLayouts.empty()) return nullptr;
  const TdxCustomDocumentModel& model = *AView.GetDocumentModel();
  TdxHotZoneCollection& hotZones = FDocumentSelectionLayouts.back()->HotZones();
  for (int32_t i = 0; i < hotZones.Count(); ++i)
    if (hotZones.GetItem(i)->HitTest(AResult.LogicalPoint(), model.LayoutUnitConverter(), AView.GetScaleFactor(),
                                     model.ScreenDpiX()))
      return hotZones.GetItem(i);
  return nullptr;
}

TdxDocumentLayoutPosition& TdxSelectionLayout::GetStartLayoutPosition() {
  Update();
  TdxDocumentLayoutPosition& result = FDocumentSelectionLayouts.front()->Start();
  // The outcome of this update is not reported, so callers check IsValid at character level before
  // using the character or row.
  result.Update(FView.GetDocumentLayout().Pages(), TLevel::Character);
  return result;
}

TdxDocumentLayoutPosition& TdxSelectionLayout::GetEndLayoutPosition() {
  Update();
  TdxDocumentLayoutPosition& result = FDocumentSelectionLayouts.back()->End();
  result.Update(FView.GetDocumentLayout().Pages(), TLevel::Character);
  return result;
}

bool TdxSelectionLayout::IsSelectionStartFromBeginRow() {
  TdxDocumentLayoutPosition& start = GetStartLayoutPosition();
  // A start that is not laid out, or a row without boxes, answers false; the check also guards the
  // reads below.
  if (!start.IsValid(TLevel::Character) || start.Row()->Boxes().GetCount() == 0) return false;
  return start.Character()->GetStartPos() == start.Row()->Boxes().GetItem(0)->GetStartPos();
}
