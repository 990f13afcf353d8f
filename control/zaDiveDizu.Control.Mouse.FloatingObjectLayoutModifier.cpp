/*
 * Moves the anchor of a dropped floating object to a position near the drop point and sets its
 * offsets to match. One hit test picks a log position, which decides whether the offsets change in
 * place or the anchor run moves through a history item. The hit test result is kept as a member,
 * because the later steps read the page, row, column and table cell from it. The old and current
 * top-left corners and the lowest affected run index have to be set before Commit, since the
 * offset arithmetic and the layout reset read them.
 */
#include "control/zaDiveDizu.Control.Mouse.FloatingObjectLayoutModifier.h"

#include "commands/zaDiveDizu.Commands.Base.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "layout/zaDiveDizu.LayoutEngine.FloatingObjectPosition.h"
#include "layout/zaDiveDizu.LayoutEngine.HitTest.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.History.FloatingObjects.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "view/zaDiveDizu.View.Core.Control.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <algorithm>

namespace {

using TLevel = TdxDocumentLayoutDetailsLevel;
using A = TdxDocumentModelChangeAction;

}  // namespace

TdxFloatingObjectLayoutModifier::TdxFloatingObjectLayoutModifier(IzaDiveDizuControl* AControl,
                                                                 int32_t AFloatingObjectAnchorRunIndex,
                                                                 TdxFloatingObjectAnchorRun* ARun)
    : FControl(AControl), FRun(ARun), FFloatingObjectAnchorRunIndex(AFloatingObjectAnchorRunIndex) {}

TdxFloatingObjectLayoutModifier::~TdxFloatingObjectLayoutModifier() = default;

TdxDocumentModel& TdxFloatingObjectLayoutModifier::GetDocumentModel() const {
  return *static_cast<TdxDocumentModel*>(FRun->GetPieceTable()->DocumentModel());
}

TdxPieceTable& TdxFloatingObjectLayoutModifier::GetActivePieceTable() const { return *GetDocumentModel().GetActivePieceTable(); }

// Converts in two steps through twips, because the layout converter and the model converter have
// that unit in common.
int32_t TdxFloatingObjectLayoutModifier::ToModelUnits(int32_t ALayoutUnits) const {
  const TdxDocumentModel& model = GetDocumentModel();
  return model.UnitConverter().TwipsToModelUnits(model.LayoutUnitConverter().LayoutUnitsToTwips(ALayoutUnits));
}

// Worked out from the run's present index on each call, so it stays right after a split or a move
// has shifted the runs.
int32_t TdxFloatingObjectLayoutModifier::AnchorLogPosition() const {
  return TdxDocumentModelPosition::FromRunStart(FRun->GetPieceTable(), FRun->GetRunIndex()).LogPosition();
}

// One model update: the hit test reads the layout the user sees. Laying the text out
// without the object first would leave nothing to hit until the background formatter
// ran again, which it cannot while the update is open.
void TdxFloatingObjectLayoutModifier::Commit(const TdxPoint& APhysicalPoint) {
  TdxDocumentModel& model = GetDocumentModel();
  model.BeginUpdate();
  // The guard closes the update on every way out, including an exception thrown by the commit.
  const TdxFinally endUpdate([&] { model.EndUpdate(); });
  CommitCore(APhysicalPoint);
}

// Tries the calculated position and, if that is refused, the one after it. A refusal means that
// the target is a field result end or that its row is not on the hit page. The second answer is
// ignored, so after two refusals the anchor stays where it was.
void TdxFloatingObjectLayoutModifier::CommitCore(const TdxPoint& APhysicalPoint) {
  const int32_t position = CalculateLogPosition(APhysicalPoint);
  if (CommitCore(position)) return;
  // A position at the end of the document has no successor to try.
  if (position < FRun->GetPieceTable()->GetDocumentEndLogPosition()) CommitCore(position + 1);
}

// Picks the anchor position for a drop, in order of preference: the first paragraph start on the
// hit page, searching from the paragraph of the hit row; then the present anchor; then the start
// of the page. It also fills FPageViewInfo and FCurrentHitTestResult, so it has to run before
// either kind of drop.
int32_t TdxFloatingObjectLayoutModifier::CalculateLogPosition(const TdxPoint& APhysicalPoint) {
  TzaDiveDizuView& view = *FControl->GetInnerControl()->GetActiveView();
  TzaDiveDizuHitTestRequest request = TzaDiveDizuHitTestRequest::Create(&GetActivePieceTable());
  request.PhysicalPoint = APhysicalPoint;
  request.DetailsLevel = TLevel::Row;
  request.Accuracy = TdxHitTestAccuracies{};
  request.IgnoreInvalidAreas = true;
  FPageViewInfo = TdxReference<TdxPageViewInfo>(view.GetPageViewInfoFromPoint(APhysicalPoint, false));
  FCurrentHitTestResult = view.HitTestCore(request, false);
  // Without a row or a page the answer is position 0. The hit result may then be null or lack a
  // row, which is why IsOnHitPage checks it again.
  if (!FCurrentHitTestResult || !FCurrentHitTestResult->IsValid(TLevel::Row) || !FPageViewInfo) return 0;
  TdxCustomPieceTable& pieceTable = *FRun->GetPieceTable();
  const TdxPage& page = *FPageViewInfo->Page();
  const int32_t last = pieceTable.FindParagraphIndex(page.GetLastPosition(pieceTable).LogPosition());
  const int32_t rowStart = FCurrentHitTestResult->Row()->GetFirstPosition(pieceTable).LogPosition();
  const int32_t first = pieceTable.FindParagraphIndex(rowStart);
  // The paragraph of the hit row may begin on an earlier page, in which case the following ones
  // are tried. The test for index == first makes sure that paragraph is examined even if last
  // comes out smaller: with first 7 and last 6, paragraph 7 is still checked once.
  for (int32_t index = first; index == first || index <= last; ++index) {
    const int32_t start = TdxDocumentModelPosition::FromParagraphStart(&pieceTable, index).LogPosition();
    if (IsPageContainsLogPosition(page, start)) return start;
  }
  const int32_t anchor = AnchorLogPosition();
  // The old anchor is kept only if it is on this page and not below the hit row.
  if (IsPageContainsLogPosition(page, anchor) && anchor <= rowStart) return anchor;
  return CalculatePageStartLogPosition(page);
}

// A position belongs to the first page whose last position is not before it, and the final page
// also takes everything beyond its end. With pages ending at 99 and 180, position 99 is on the
// first, 100 and 500 on the second. Pages are compared by address, so APage has to come from the
// active view's present layout.
bool TdxFloatingObjectLayoutModifier::IsPageContainsLogPosition(const TdxPage& APage, int32_t ALogPosition) const {
  const TdxPageCollection& pages = FControl->GetInnerControl()->GetActiveView()->DocumentLayout().Pages();
  const TdxCustomPieceTable& pieceTable = *FRun->GetPieceTable();
  for (int32_t i = 0; i < pages.GetCount(); ++i) {
    const TdxPage& page = *pages.GetItem(i);
    if (ALogPosition <= page.GetLastPosition(pieceTable).LogPosition() || i == pages.GetCount() - 1) return &page == &APage;
  }
  // Reached only when the layout has no pages.
  return false;
}

// The page starts one past the last position of the page before it: if that one ends at 99, the
// result is 100. The first page, and a piece table that is not the main one, start at 0.
int32_t TdxFloatingObjectLayoutModifier::CalculatePageStartLogPosition(const TdxPage& APage) const {
  const TdxPageCollection& pages = FControl->GetInnerControl()->GetActiveView()->DocumentLayout().Pages();
  TdxCustomPieceTable& pieceTable = *FRun->GetPieceTable();
  if (APage.PageIndex() == 0 || !pieceTable.GetIsMain()) return 0;
  return pages.GetItem(APage.PageIndex() - 1)->GetLastPosition(pieceTable).LogPosition() + 1;
}

bool TdxFloatingObjectLayoutModifier::CommitCore(int32_t ALogPositionStart) {
  TdxPieceTable& pieceTable = GetActivePieceTable();
  const TdxDocumentModelPosition target = TdxPositionConverter::ToDocumentModelPosition(&pieceTable, ALogPositionStart);
  // The anchor is not put in front of a field result end run; returning false lets the caller try
  // the next position.
  if (dynamic_cast<const TdxFieldResultEndRun*>(pieceTable.GetRuns()->GetItem(target.RunIndex()))) return false;
  std::unique_ptr<TdxFloatingObjectAnchorRunMovedHistoryItem> item =
      CreateChangeParagraphIndexAndRunIndexHistoryItem(ALogPositionStart);
  // No item means that the target is the present anchor, so the run stays and just the offsets
  // change.
  if (!item) {
    DropInsideParagraph();
    return true;
  }
  return DropBetweenParagraphs(std::move(item), ALogPositionStart);
}

std::unique_ptr<TdxFloatingObjectAnchorRunMovedHistoryItem>
TdxFloatingObjectLayoutModifier::CreateChangeParagraphIndexAndRunIndexHistoryItem(int32_t ALogPositionStart) {
  // Null tells the caller that there is nothing to move.
  if (ALogPositionStart == AnchorLogPosition()) return nullptr;
  auto& pieceTable = *static_cast<TdxPieceTable*>(FRun->GetPieceTable());
  auto item = std::make_unique<TdxFloatingObjectAnchorRunMovedHistoryItem>(&pieceTable);
  TdxDocumentModelPosition target = TdxPositionConverter::ToDocumentModelPosition(&pieceTable, ALogPositionStart);
  // An anchor is a run of its own and can stand only between runs, so a target inside a run splits
  // it. If run 4 starts at 10 and the target is 15, the offset is 5; after the split the target is
  // looked up again and is now the start of run 5.
  if (target.GetRunOffset() > 0) {
    pieceTable.SplitTextRun(target.ParagraphIndex(), target.RunIndex(), target.GetRunOffset());
    target = TdxPositionConverter::ToDocumentModelPosition(&pieceTable, ALogPositionStart);
  }
  // Read after the split, which may have raised the index of the anchor run itself.
  item->FRunIndex = FRun->GetRunIndex();
  item->FParagraphIndex = FRun->Paragraph()->GetIndex();
  item->FNewRunIndex = target.RunIndex();
  item->FNewParagraphIndex = target.ParagraphIndex();
  return item;
}

// The anchor stays, so an unaligned axis moves by the distance dragged: a corner going from (100,
// 200) to (130, 190) adds 30 and -10 layout units, converted to model units. An axis that had an
// alignment already got its offset from the reset, and adding the distance as well would count the
// move twice.
void TdxFloatingObjectLayoutModifier::DropInsideParagraph() {
  TdxFloatingObjectProperties& properties = FRun->GetFloatingObjectProperties();
  if (!ResetHorizontalPositionAlignment())
    properties.SetOffsetX(properties.GetOffsetX() + ToModelUnits(FCurrentTopLeftCorner.X - FOldTopLeftCorner.X));
  if (!ResetVerticalPositionAlignment(AnchorLogPosition()))
    properties.SetOffsetY(properties.GetOffsetY() + ToModelUnits(FCurrentTopLeftCorner.Y - FOldTopLeftCorner.Y));
  auto& pieceTable = *static_cast<TdxPieceTable*>(FRun->GetPieceTable());
  const int32_t paragraphIndex = FRun->Paragraph()->GetIndex();
  // The layout is reset from the paragraph before the anchor's; paragraph 0 has none and starts at
  // itself.
  const TdxParagraphBase& previous = *pieceTable.GetParagraphs()->GetItem(std::max(0, paragraphIndex - 1));
  pieceTable.ApplyChangesCore({A::Redraw, A::ResetPrimaryLayout, A::ResetSecondaryLayout}, previous.GetFirstRunIndex(),
                              FRun->Paragraph()->GetLastRunIndex());
}

// The layout position of the target on the hit page, and the top of its row.
bool TdxFloatingObjectLayoutModifier::IsOnHitPage(int32_t ALogPosition, int32_t& ARowTop) const {
  if (!FCurrentHitTestResult || !FCurrentHitTestResult->IsValid(TLevel::Row)) return false;
  TzaDiveDizuView& view = *FControl->GetInnerControl()->GetActiveView();
  const TdxPage& page = *FCurrentHitTestResult->Page();
  std::unique_ptr<TdxDocumentLayoutPosition> position =
      TdxDocumentLayout::CreateLayoutPosition(&view.DocumentLayout(), FRun->GetPieceTable(), ALogPosition, page.PageIndex());
  // The page is compared by address, because the position may be laid out on another page than the
  // one hit. ARowTop is written only on success.
  if (!position->Update(view.DocumentLayout().Pages(), TLevel::Row) || position->Page() != &page) return false;
  ARowTop = position->Row()->Bounds().Top;
  return true;
}

bool TdxFloatingObjectLayoutModifier::DropBetweenParagraphs(std::unique_ptr<TdxFloatingObjectAnchorRunMovedHistoryItem> AItem,
                                                            int32_t ALogPosition) {
  int32_t rowTop = 0;
  // The row top is measured here, before the move resets the layout, and the offset calculations
  // below reuse the value.
  if (!IsOnHitPage(ALogPosition, rowTop)) return false;
  // True for an axis whose offset was dealt with by the reset; the end of the method then leaves
  // that axis alone.
  const bool horizontalReset = ResetHorizontalPositionAlignment();
  const bool verticalReset = ResetVerticalPositionAlignment(ALogPosition);
  auto& pieceTable = *static_cast<TdxPieceTable*>(FRun->GetPieceTable());
  // Copied out first, because the item is given away to the history below.
  const int32_t oldRunIndex = AItem->FRunIndex;
  const int32_t newRunIndex = AItem->FNewRunIndex;
  const int32_t oldParagraphIndex = AItem->FParagraphIndex;
  TzaDiveDizuHistoryItem::AddAndExecute(std::move(AItem));
  // Covers both the old and the new place. With runs 12 and 5 and a lowest affected run of 8, the
  // range is 5 to 13; in a table of 13 runs its end is held at 12, the last index.
  pieceTable.ApplyChangesCore({A::Redraw, A::ResetPrimaryLayout},
                              std::min({FMinAffectedRunIndex, oldRunIndex, newRunIndex}),
                              std::min(std::max(oldRunIndex, newRunIndex) + 1, pieceTable.GetRuns()->GetCount() - 1));
  TdxFloatingObjectProperties& properties = FRun->GetFloatingObjectProperties();
  // Reads the run's paragraph after the move, so the flag follows the paragraph that now holds the
  // anchor.
  properties.SetLayoutInTableCell(static_cast<const TdxSimpleParagraph*>(FRun->Paragraph())->IsInCell());
  if (oldRunIndex > 0 && oldRunIndex < pieceTable.GetRuns()->GetCount() &&
      pieceTable.GetRuns()->GetItem(oldRunIndex - 1)->CanJoinWith(pieceTable.GetRuns()->GetItem(oldRunIndex)))
    pieceTable.JoinTextRuns(oldParagraphIndex, oldRunIndex - 1);
  const TdxPoint& hit = FCurrentHitTestResult->LogicalPoint();
  const TdxDocumentModel& model = GetDocumentModel();
  if (!horizontalReset)
    properties.SetOffsetX(TdxFloatingObjectHorizontalPositionCalculator(model.ToDocumentLayoutUnitConverter())
                              .CalculateFloatingObjectOffsetX(properties.GetHorizontalPositionType(), hit.X,
                                                              CreateTargetPlacementInfo(hit.X, rowTop)));
  if (!verticalReset)
    properties.SetOffsetY(TdxFloatingObjectVerticalPositionCalculator(model.ToDocumentLayoutUnitConverter())
                              .CalculateFloatingObjectOffsetY(properties.GetVerticalPositionType(), hit.Y,
                                                              CreateTargetPlacementInfo(hit.X, rowTop)));
  return true;
}

// Needs a hit result with a valid row; its callers have passed IsOnHitPage first.
TdxFloatingObjectTargetPlacementInfo TdxFloatingObjectLayoutModifier::CreateTargetPlacementInfo(int32_t AOriginX,
                                                                                               int32_t AOriginY) const {
  TdxFloatingObjectTargetPlacementInfo result;
  const TzaDiveDizuHitTestResult& hit = *FCurrentHitTestResult;
  // Inside a table the cell stands in for page, client area and column alike, so offsets are
  // measured from the cell's edges.
  if (hit.IsValid(TLevel::TableCell) && hit.TableCell()) {
    const TdxRect cell = hit.TableCell()->GetBounds();
    result.FPageBounds = result.FPageClientBounds = cell;
    result.SetColumnBounds(cell);
  } else {
    result.FPageBounds = hit.Page()->Bounds();
    result.FPageClientBounds = hit.Page()->ClientBounds();
    if (hit.Column()) result.SetColumnBounds(hit.Column()->Bounds());
  }
  result.FPageIndex = hit.Page()->PageIndex();
  result.FOriginX = AOriginX;
  result.FOriginY = AOriginY;
  return result;
}

// Turns an aligned object into one placed by an offset from its column. The result says whether
// the axis was handled; false means there was no alignment and nothing was changed.
bool TdxFloatingObjectLayoutModifier::ResetHorizontalPositionAlignment() {
  TdxFloatingObjectProperties& properties = FRun->GetFloatingObjectProperties();
  if (properties.GetHorizontalPositionAlignment() == TzaDiveDizuShapeHorizontalAlignment::None) return false;
  properties.SetHorizontalPositionAlignment(TzaDiveDizuShapeHorizontalAlignment::None);
  properties.SetHorizontalPositionType(TzaDiveDizuShapeRelativeHorizontalPosition::Column);
  const TzaDiveDizuHitTestResult* hit = FCurrentHitTestResult.get();
  // Starting from the corner itself makes the difference 0 when the hit has neither a cell nor a
  // column. With a column at 100 and the corner at 350, the offset is 250 layout units.
  int32_t left = FCurrentTopLeftCorner.X;
  if (hit && hit->IsValid(TLevel::TableCell) && hit->TableCell())
    left = hit->TableCell()->GetBounds().Left;
  else if (hit && hit->IsValid(TLevel::Column) && hit->Column())
    left = hit->Column()->Bounds().Left;
  properties.SetOffsetX(hit ? ToModelUnits(FCurrentTopLeftCorner.X - left) : 0);
  return true;
}

// The vertical counterpart, with the offset taken from the paragraph. It returns true even if
// ALogPosition is not on the hit page; the offset is then left as it was, and the caller does not
// touch it either.
bool TdxFloatingObjectLayoutModifier::ResetVerticalPositionAlignment(int32_t ALogPosition) {
  TdxFloatingObjectProperties& properties = FRun->GetFloatingObjectProperties();
  if (properties.GetVerticalPositionAlignment() == TzaDiveDizuShapeVerticalAlignment::None) return false;
  properties.SetVerticalPositionAlignment(TzaDiveDizuShapeVerticalAlignment::None);
  properties.SetVerticalPositionType(TzaDiveDizuShapeRelativeVerticalPosition::Paragraph);
  int32_t rowTop = 0;
  if (IsOnHitPage(ALogPosition, rowTop))
    properties.SetOffsetY(TdxFloatingObjectVerticalPositionCalculator(GetDocumentModel().ToDocumentLayoutUnitConverter())
                              .CalculateFloatingObjectOffsetY(properties.GetVerticalPositionType(),
                                                              FCurrentHitTestResult->LogicalPoint().Y,
                                                              CreateTargetPlacementInfo(0, rowTop)));
  return true;
}
