/*
 * Keeps the objects and paragraph frames that text flows around, and works out which horizontal
 * intervals of a row they leave free. For a row rectangle the controller fetches the wrapped
 * objects and frames in X order, starts from one interval as wide as the row and lets them cut out
 * their parts in turn. The intervals, the index of the current one and the position held by the
 * base class are shared state: after the intervals are rebuilt, the position is corrected first
 * and the index is derived from it. A row that finds no free interval is pushed down its column.
 * When the row is finished, its boxes are grouped into ranges that follow the intervals.
 */
#include "layout/zaDiveDizu.LayoutEngine.FloatingObjects.h"

#include "layout/zaDiveDizu.LayoutEngine.ParagraphFrameBox.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFrameFormatting.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"

#include <algorithm>
#include <climits>

namespace {

// The narrowest areas kept: at the row's left edge and elsewhere.
constexpr int32_t MinLeftAreaInTwips = 180;
// A twip is 1/1440 inch, so the two limits are an eighth and a tenth of an inch.
constexpr int32_t MinAreaInTwips = 144;

// Without the extra unit a flat rectangle lying exactly on an object's top edge would miss it,
// because the comparisons in Intersects are strict: for top 10, 10 < 10 fails while 10 < 11 holds.
TdxRect AtLeastOneHigh(TdxRect ABounds) {
  if (ABounds.Height() < 1) ABounds.Bottom = ABounds.Top + 1;
  return ABounds;
}

// The rectangles share an interior: a row that starts where an object ends is not beside it.
bool Intersects(const TdxRect& A, const TdxRect& B) {
  return A.Left < B.Right && B.Left < A.Right && A.Top < B.Bottom && B.Top < A.Bottom;
}

// Shared by the object and frame layouts. Callers cut the boxes out in the order returned here,
// and each box sees only those cut before it as neighbours, so the X order affects the resulting
// areas.
template <class TBox>
std::vector<TBox*> InRectangleByX(const TdxBoxCollectionBase<TBox>& AItems, const TdxRect& ABounds) {
  const TdxRect bounds = AtLeastOneHigh(ABounds);
  std::vector<TBox*> result;
  for (int32_t i = 0; i < AItems.GetCount(); ++i)
    if (Intersects(AItems.GetItem(i)->ExtendedBounds(), bounds)) result.push_back(AItems.GetItem(i));
  // The sort is stable, so boxes with equal X keep the order of their list.
  std::stable_sort(result.begin(), result.end(), [](const TBox* A, const TBox* B) { return A->GetX() < B->GetX(); });
  return result;
}

// The nearest edges of the objects already cut out, left of ALeft and right of ARight.
template <class TBox>
std::pair<int32_t, int32_t> NeighbourEdges(const std::vector<TBox*>& AProcessed, int32_t ALeft, int32_t ARight,
                                           const TdxRect& AInitialBounds) {
  // The two extremes mean that no neighbour was found; the row's own edge then takes their place.
  // With a row 0..1000 and 100..200 already cut out, a box at 500..600 gets 200 and 1000.
  int32_t leftMost = INT_MIN;
  int32_t rightMost = INT_MAX;
  for (const TBox* box : AProcessed) {
    const TdxRect& bounds = box->ExtendedBounds();
    if (bounds.Right < ALeft) leftMost = std::max(leftMost, bounds.Right);
    if (bounds.Left > ARight) rightMost = std::min(rightMost, bounds.Left);
  }
  return {leftMost == INT_MIN ? AInitialBounds.Left : leftMost, rightMost == INT_MAX ? AInitialBounds.Right : rightMost};
}

// The run where a box starts decides whether it goes when layout is taken back to a run index.
int32_t AnchorRunIndex(const TdxBoxBase& ABox) { return ABox.GetStartPos().RunIndex(); }

}  // namespace

// ---- floating objects ---------------------------------------------------------------------------

void TdxFloatingObjectsLayout::Add(TdxFloatingObjectAnchorRun* AObjectAnchorRun, TdxFloatingObjectBox* AFloatingObject) {
  // A run is registered once. A second call with the same run is ignored even if it brings another
  // box, which keeps the two maps and FRuns in step.
  if (ContainsRun(AObjectAnchorRun)) return;
  FRuns.push_back(AObjectAnchorRun);
  FObjectsTable[AObjectAnchorRun] = AFloatingObject;
  FObjectToRunMapTable[AFloatingObject] = AObjectAnchorRun;
  const TdxFloatingObjectProperties& properties = AObjectAnchorRun->GetFloatingObjectProperties();
  if (properties.GetTextWrapType() != TdxFloatingObjectTextWrapType::None) {
    // The comparison is strict, so a new object goes before those with the same Y: adding Y 20 to
    // 10, 20, 20 puts it at index 1.
    int32_t index = 0;
    while (index < FItems.GetCount() && FItems.GetItem(index)->GetY() < AFloatingObject->GetY()) ++index;
    FItems.Insert(index, AFloatingObject);
  } else if (properties.GetIsBehindDoc()) {
    // Objects without wrapping stay out of FItems, and since text areas are computed from FItems
    // alone, they take no room from the text.
    FBackgroundItems.Add(AFloatingObject);
  } else {
    FForegroundItems.Add(AFloatingObject);
  }
}

// Null when the run has no object in this layout.
TdxFloatingObjectBox* TdxFloatingObjectsLayout::GetFloatingObject(const TdxFloatingObjectAnchorRun* AObjectAnchorRun) const {
  const auto found = FObjectsTable.find(AObjectAnchorRun);
  return found == FObjectsTable.end() ? nullptr : found->second;
}

TdxFloatingObjectAnchorRun* TdxFloatingObjectsLayout::GetAnchorRun(const TdxFloatingObjectBox* ABox) const {
  const auto found = FObjectToRunMapTable.find(ABox);
  return found == FObjectToRunMapTable.end() ? nullptr : found->second;
}

TdxFloatingObjectBoxes TdxFloatingObjectsLayout::GetFloatingObjects(const TdxCustomPieceTable* APieceTable) const {
  TdxFloatingObjectBoxes result;
  for (const TdxFloatingObjectBoxList* list : {&FItems, &FForegroundItems, &FBackgroundItems})
    for (int32_t i = 0; i < list->GetCount(); ++i)
      if (list->GetItem(i)->PieceTable() == APieceTable) result.push_back(list->GetItem(i));
  return result;
}

TdxFloatingObjectBoxes TdxFloatingObjectsLayout::GetAllObjectsInRectangle(TdxRect& ABounds) const {
  // The caller's rectangle itself is changed here, not a copy, so a flat one comes back one unit
  // high.
  ABounds = AtLeastOneHigh(ABounds);
  TdxFloatingObjectBoxes result;
  for (const TdxFloatingObjectBoxList* list : {&FItems, &FForegroundItems, &FBackgroundItems})
    for (int32_t i = 0; i < list->GetCount(); ++i)
      if (Intersects(list->GetItem(i)->ExtendedBounds(), ABounds)) result.push_back(list->GetItem(i));
  return result;
}

TdxFloatingObjectBoxes TdxFloatingObjectsLayout::GetObjectsInRectangle(const TdxRect& ABounds) const {
  return InRectangleByX(FItems, ABounds);
}

// The method can be const because it changes the boxes and not the lists that hold them.
void TdxFloatingObjectsLayout::MoveFloatingObjectsVertically(int32_t ADeltaY, const TdxCustomPieceTable* APieceTable) const {
  for (TdxFloatingObjectBox* box : GetFloatingObjects(APieceTable)) box->MoveVertically(ADeltaY);
}

void TdxFloatingObjectsLayout::ClearFloatingObjects(int32_t ARunIndex, TdxFloatingObjectBoxList& AObjects,
                                                    bool AKeepRestarted) {
  // Runs backwards because deleting an entry shifts those after it, and a forward loop would skip
  // the next one.
  for (int32_t i = AObjects.GetCount() - 1; i >= 0; --i) {
    TdxFloatingObjectBox* box = AObjects.GetItem(i);
    if (AnchorRunIndex(*box) < ARunIndex || (AKeepRestarted && box->WasRestart())) continue;
    box->SetLockPosition(false);
    // The run is found through the box, so this lookup has to come before the box is erased from
    // FObjectToRunMapTable; otherwise the entries in FObjectsTable and FRuns would stay behind.
    if (TdxFloatingObjectAnchorRun* run = GetAnchorRun(box)) {
      FObjectsTable.erase(run);
      std::erase(FRuns, run);
    }
    FObjectToRunMapTable.erase(box);
    AObjects.Delete(i);
  }
}

void TdxFloatingObjectsLayout::ClearFloatingObjects(int32_t ARunIndex) {
  for (TdxFloatingObjectBoxList* list : {&FItems, &FBackgroundItems, &FForegroundItems})
    ClearFloatingObjects(ARunIndex, *list, false);
}

// An object that restarted formatting keeps its place: placing it again would restart again.
bool TdxFloatingObjectsLayout::RollbackFloatingObjects(int32_t ARunIndex) {
  // Each box removed with its anchor run also shortens FRuns, so comparing the sizes is enough to
  // tell whether an object left.
  const size_t count = FRuns.size();
  for (TdxFloatingObjectBoxList* list : {&FItems, &FBackgroundItems, &FForegroundItems})
    ClearFloatingObjects(ARunIndex, *list, true);
  return FRuns.size() != count;
}

// Both maps, the run list and the three box lists must be emptied together, as they describe the
// same objects. Unlike clearing by run index, this does not reset the position lock of the boxes.
void TdxFloatingObjectsLayout::Clear() {
  FItems.Clear();
  FForegroundItems.Clear();
  FBackgroundItems.Clear();
  FRuns.clear();
  FObjectsTable.clear();
  FObjectToRunMapTable.clear();
}

// Works on one object at a time and relies on AProcessedObjects being carried from call to call.
// In a row 0..1000 an object at 300..500 that allows only the largest side has 300 on its left and
// 500 on its right, so 0..300 is removed with the object and 500..1000 stays.
void TdxFloatingObjectsLayout::ProcessFloatingObject(TdxFloatingObjectBox& AFloatingObject,
                                                     TdxFloatingObjectBoxes& AProcessedObjects,
                                                     const TdxRect& AInitialBounds, TdxTextAreaCollectionEx& AResult) const {
  const int32_t left = AFloatingObject.ExtendedBounds().Left;
  const int32_t right = AFloatingObject.ExtendedBounds().Right;
  const auto [leftMost, rightMost] = NeighbourEdges(AProcessedObjects, left, right, AInitialBounds);
  AProcessedObjects.push_back(&AFloatingObject);
  AResult.Remove({left, right});
  // The sides reach to the nearest object already cut out or to the row's edge, so a side is the
  // gap beside this object and not the whole rest of the row.
  const int32_t leftSide = left - leftMost;
  const int32_t rightSide = rightMost - right;
  const bool largestOnly = AFloatingObject.PutTextAtLargestSide();
  // On equal sides the text goes to the right.
  if (!AFloatingObject.CanPutTextAtLeft() || (largestOnly && rightSide >= leftSide)) AResult.Remove({leftMost, left});
  // Strictly greater here against greater or equal for the left: on a tie only the left side is
  // removed, and an object never loses both sides to this rule.
  if (!AFloatingObject.CanPutTextAtRight() || (largestOnly && leftSide > rightSide)) AResult.Remove({right, rightMost});
}

// ---- paragraph frames -----------------------------------------------------------------------------

void TdxParagraphFramesLayout::AddParagraphFrameBox(TdxParagraphFrameBox* ABox) {
  for (int32_t i = 0; i < FItems.GetCount(); ++i)
    if (FItems.GetItem(i) == ABox) return;
  FItems.Add(ABox);
}

bool TdxParagraphFramesLayout::ContainsParagraph(const TdxSimpleParagraph& AParagraph) const {
  const int32_t index = AParagraph.GetIndex();
  for (int32_t i = 0; i < FItems.GetCount(); ++i) {
    // Both ends of the frame's span count, so a frame over paragraphs 3 to 5 contains 5, but
    // paragraph indexes compare only within one story.
    const TdxParagraphFrameBox& frame = *FItems.GetItem(i);
    if (frame.PieceTable() == AParagraph.GetSimplePieceTable() && frame.ParagraphIndex() <= index &&
        index <= frame.LastParagraphIndex())
      return true;
  }
  return false;
}

// Matches the first paragraph of a frame only. A later paragraph that the frame spans gives null
// here although ContainsParagraph is true for it.
TdxParagraphFrameBox* TdxParagraphFramesLayout::GetFloatingObject(const TdxSimpleParagraph& AParagraph) const {
  for (int32_t i = 0; i < FItems.GetCount(); ++i)
    if (FItems.GetItem(i)->ParagraphIndex() == AParagraph.GetIndex()) return FItems.GetItem(i);
  return nullptr;
}

TdxParagraphFrameBoxes TdxParagraphFramesLayout::GetObjectsInRectangle(const TdxRect& ABounds) const {
  return InRectangleByX(FItems, ABounds);
}

// Frames that start before ARunIndex stay locked in place. The loop runs backwards so that
// deleting does not skip entries.
void TdxParagraphFramesLayout::ClearParagraphFrames(int32_t ARunIndex) {
  for (int32_t i = FItems.GetCount() - 1; i >= 0; --i) {
    TdxParagraphFrameBox* frame = FItems.GetItem(i);
    if (AnchorRunIndex(*frame) < ARunIndex) continue;
    frame->SetLockPosition(false);
    FItems.Delete(i);
  }
}

void TdxParagraphFramesLayout::ProcessParagraphFrame(TdxParagraphFrameBox& AParagraphFrame,
                                                     TdxParagraphFrameBoxes& AProcessedObjects,
                                                     const TdxRect& AInitialBounds, TdxTextAreaCollectionEx& AResult) const {
  using W = TdxParagraphFrameTextWrapType;
  const int32_t left = AParagraphFrame.ExtendedBounds().Left;
  const int32_t right = AParagraphFrame.ExtendedBounds().Right;
  const auto [leftMost, rightMost] = NeighbourEdges(AProcessedObjects, left, right, AInitialBounds);
  AProcessedObjects.push_back(&AParagraphFrame);
  const std::unique_ptr<TdxMergedFrameProperties> properties = AParagraphFrame.GetFrameProperties();
  // A frame without properties is treated as Auto and so cuts out its own width only.
  const W wrap = properties ? properties->Info().GetTextWrapType() : W::Auto;
  // The frame has already joined the processed list, so even without taking room it bounds the
  // band that a later NotBeside frame clears.
  if (wrap == W::None) return;
  AResult.Remove({left, right});
  if (wrap == W::NotBeside) AResult.Remove({leftMost, rightMost});
}

// ---- the horizontal position among text areas ---------------------------------------------------

TdxFloatingObjectsCurrentHorizontalPositionController::TdxFloatingObjectsCurrentHorizontalPositionController(
    TdxRowsController& ARowsController, int32_t APosition)
    : TdxCurrentHorizontalPositionController(ARowsController, APosition) {
  // The limits are converted once here, so that later width checks compare plain layout units.
  const TdxDocumentLayoutUnitConverter& converter = ARowsController.PieceTable().DocumentModel()->LayoutUnitConverter();
  FMinLeftArea = converter.TwipsToLayoutUnits(MinLeftAreaInTwips);
  FMinArea = converter.TwipsToLayoutUnits(MinAreaInTwips);
}

TdxTextAreaList TdxFloatingObjectsCurrentHorizontalPositionController::CalculateTextAreas(
    const TdxParagraphFrameBoxes& AParagraphFrameItems, const TdxFloatingObjectBoxes& AFloatingObjectItems,
    const TdxRect& ABounds, const std::vector<TdxRect>& APlacedTables) const {
  // Guards against a rectangle with no width or with its sides reversed: Left 50 and Right 30 give
  // the area 30..31, so the start area is never empty.
  const int32_t start = std::min(ABounds.Left, ABounds.Right);
  const int32_t end = std::max(start + 1, ABounds.Right);
  TdxTextAreaCollectionEx areas;
  areas.Add({start, end});
  // Frames and objects have separate processed lists, so the sides of an object are measured
  // against other objects and not against frames.
  TdxParagraphFrameBoxes processedFrames;
  for (TdxParagraphFrameBox* frame : AParagraphFrameItems)
    RowsController().ParagraphFramesLayout().ProcessParagraphFrame(*frame, processedFrames, ABounds, areas);
  TdxFloatingObjectBoxes processedObjects;
  for (TdxFloatingObjectBox* object : AFloatingObjectItems)
    RowsController().FloatingObjectsLayout().ProcessFloatingObject(*object, processedObjects, ABounds, areas);
  // A placed table simply loses its width from the areas; text may stand on both sides of it.
  for (const TdxRect& table : APlacedTables) areas.Remove({table.Left, table.Right});
  areas.Sort();
  // A row that nothing cut into keeps its single area however narrow it is; the minimum widths
  // apply only to what objects leave over.
  const bool untouched = areas.GetCount() == 1 && areas.GetItem(0) == TdxTextArea{start, end};
  // If the row is no wider than the smaller limit, the check is skipped, since it would drop every
  // area.
  if (!untouched && end - start > std::min(FMinLeftArea, FMinArea)) {
    for (int32_t i = areas.GetCount() - 1; i >= 0; --i) {
      const TdxTextArea& area = areas.GetItem(i);
      // The area at the row's left edge has the stricter limit. Counted in twips, one of 170 is
      // dropped there but kept further right. If all are dropped the list is empty, which callers
      // take as no room at this height.
      if (area.GetWidth() < (area.Start == start ? FMinLeftArea : FMinArea)) areas.RemoveAt(i);
    }
  }
  return areas.DontOwnInnerList();
}

TdxTextAreaList TdxFloatingObjectsCurrentHorizontalPositionController::CalculateTextAreasAround(
    const TdxRect& ABounds) const {
  TdxRowsController& rows = RowsController();
  // There may be no current page; then, as inside a table, no placed tables are taken into
  // account.
  const TdxPage* page = rows.CurrentPage();
  return CalculateTextAreas(rows.ParagraphFramesLayout().GetObjectsInRectangle(ABounds),
                            rows.FloatingObjectsLayout().GetObjectsInRectangle(ABounds), ABounds,
                            page && !rows.TablesController().IsInsideTable()
                                ? TdxTablesController::GetPlacedTablesInRectangle(*page, ABounds)
                                : std::vector<TdxRect>{});
}

bool TdxFloatingObjectsCurrentHorizontalPositionController::DoCurrentRowHeightChanged(int32_t AHeight,
                                                                                      const TdxRect& ARowBounds,
                                                                                      bool AIgnoreFloatingObjects,
                                                                                      bool AKeepTextAreas) {
  bool changed = false;
  // Existing areas can be kept on request, but an empty list is always computed anew.
  if (!AKeepTextAreas || FTextAreas.empty()) {
    // The height comes from AHeight and not from the row, because a taller row may reach down to
    // an object that the present one does not touch.
    const TdxRect bounds{ARowBounds.Left, ARowBounds.Top, ARowBounds.Right, ARowBounds.Top + AHeight};
    TdxTextAreaList areas =
        AIgnoreFloatingObjects ? CalculateTextAreas({}, {}, bounds) : CalculateTextAreasAround(bounds);
    // Coming from an empty list counts as a change even if the new list is empty too.
    changed = FTextAreas.empty() || areas != FTextAreas;
    FTextAreas = std::move(areas);
  }
  // Remembers the greatest height seen for this row, so that CanFitCurrentRowToColumn need not
  // recompute the areas for lower boxes.
  FMaxRowHeight = std::max(AHeight, FMaxRowHeight);
  if (!FTextAreas.empty()) {
    // The position may be pushed right but not back: if the first area starts at 300, position 0
    // becomes 300 while 450 stays.
    const int32_t initial = GetAvailableTextAreaInitialPosition(0).second;
    TdxCurrentHorizontalPositionController::SetCurrentHorizontalPosition(
        std::max(initial, GetCurrentHorizontalPosition()));
    UpdateCurrentTextAreaIndex();
  }
  return changed;
}

// The extra indent applies only while the row is still empty and only in areas that do not start
// at the row's left edge.
int32_t TdxFloatingObjectsCurrentHorizontalPositionController::GetTextOffset(const TdxTextArea& AArea) const {
  const TdxRow& row = RowsController().CurrentRow();
  if (!row.Boxes().IsEmpty() || AArea.Start == row.Bounds().Left) return 0;
  return RowsController().CurrentRowIndentAfterFloatingObject();
}

std::pair<int32_t, int32_t> TdxFloatingObjectsCurrentHorizontalPositionController::GetAvailableTextAreaInitialPosition(
    int32_t AIndex) const {
  const int32_t last = static_cast<int32_t>(FTextAreas.size()) - 1;
  for (int32_t i = AIndex; i <= last; ++i) {
    const TdxTextArea& area = FTextAreas[static_cast<size_t>(i)];
    const int32_t offset = GetTextOffset(area);
    // An area 200 wide with an offset of 250 leaves no room for text and is passed over, but the
    // last area is accepted in any case so that there is a result.
    if (area.GetWidth() > offset || i == last) return {i, area.Start + offset};
  }
  // Reached only when AIndex lies beyond the last area, which includes an empty list; the index is
  // then -1.
  return {last, GetCurrentHorizontalPosition()};
}

void TdxFloatingObjectsCurrentHorizontalPositionController::UpdateCurrentTextAreaIndex() {
  bool found = false;
  const int32_t index = BinarySearchTextAreas(FTextAreas, GetCurrentHorizontalPosition(), &found);
  const int32_t count = static_cast<int32_t>(FTextAreas.size());
  // A position after the last area gives no usable index, so the previous one is kept.
  if (found || index < count) FCurrentTextAreaIndex = index;
  // The areas may have become fewer since the index was set; clamping keeps it a valid subscript,
  // or 0 when there are none.
  FCurrentTextAreaIndex = std::clamp(FCurrentTextAreaIndex, 0, std::max(0, count - 1));
}

// AIndex must be valid. In the current area only the room from the present position on counts, in
// others the room from where their text would start. A box that ends exactly at the area's end
// fits.
bool TdxFloatingObjectsCurrentHorizontalPositionController::FitsInArea(int32_t AIndex, int32_t AWidth) const {
  const TdxTextArea& area = FTextAreas[static_cast<size_t>(AIndex)];
  const int32_t start = AIndex == FCurrentTextAreaIndex ? GetCurrentHorizontalPosition() : area.Start + GetTextOffset(area);
  return start + AWidth <= area.End;
}

void TdxFloatingObjectsCurrentHorizontalPositionController::IncrementCurrentHorizontalPosition(int32_t ADelta) {
  const int32_t previous = FCurrentTextAreaIndex;
  TdxCurrentHorizontalPositionController::IncrementCurrentHorizontalPosition(ADelta);
  if (FTextAreas.empty()) return;
  UpdateCurrentTextAreaIndex();
  // On entering another area the position goes to its start, whether the sum fell into the gap or
  // inside that area.
  if (FCurrentTextAreaIndex != previous)
    TdxCurrentHorizontalPositionController::SetCurrentHorizontalPosition(
        FTextAreas[static_cast<size_t>(FCurrentTextAreaIndex)].Start);
}

// The index is derived again because the value may lie in an earlier area. The position itself is
// not moved to an area's start, so the rollback is exact.
void TdxFloatingObjectsCurrentHorizontalPositionController::RollbackCurrentHorizontalPositionTo(int32_t AValue) {
  TdxCurrentHorizontalPositionController::RollbackCurrentHorizontalPositionTo(AValue);
  UpdateCurrentTextAreaIndex();
}

// Derives the area from the position. Methods that choose the area themselves call the base
// version and set the index directly.
void TdxFloatingObjectsCurrentHorizontalPositionController::SetCurrentHorizontalPosition(int32_t AValue) {
  TdxCurrentHorizontalPositionController::SetCurrentHorizontalPosition(AValue);
  UpdateCurrentTextAreaIndex();
}

void TdxFloatingObjectsCurrentHorizontalPositionController::SetCurrentRowInitialHorizontalPosition() {
  if (FTextAreas.empty()) {
    TdxCurrentHorizontalPositionController::SetCurrentRowInitialHorizontalPosition();
    return;
  }
  const auto [index, position] = GetAvailableTextAreaInitialPosition(0);
  TdxCurrentHorizontalPositionController::SetCurrentHorizontalPosition(position);
  // Set directly and not searched for: in a last area narrower than its offset, the position lies
  // at or past the area's end and a search might not lead back to it.
  FCurrentTextAreaIndex = index;
}

bool TdxFloatingObjectsCurrentHorizontalPositionController::AdvanceHorizontalPositionToNextTextArea() {
  // Covers the empty list as well; on false neither the position nor the index has changed.
  if (FCurrentTextAreaIndex + 1 >= static_cast<int32_t>(FTextAreas.size())) return false;
  ++FCurrentTextAreaIndex;
  TdxCurrentHorizontalPositionController::SetCurrentHorizontalPosition(
      FTextAreas[static_cast<size_t>(FCurrentTextAreaIndex)].Start);
  return true;
}

void TdxFloatingObjectsCurrentHorizontalPositionController::OnCurrentRowHeightChanged(bool AKeepTextAreas) {
  const TdxRow& row = RowsController().CurrentRow();
  DoCurrentRowHeightChanged(row.GetHeight(), row.Bounds(), false, AKeepTextAreas);
}

// Spaces, marks and breaks stay in the area they have reached even if they stick out of it, so
// that they do not open the next area on their own.
bool TdxFloatingObjectsCurrentHorizontalPositionController::ShouldBeMovedToNextTextArea(const TdxBoxBase& ABox) const {
  if (ABox.IsSpaceBox() || ABox.IsLineBreak() || dynamic_cast<const TdxParagraphMarkBox*>(&ABox)) return false;
  const auto* box = dynamic_cast<const TdxBox*>(&ABox);
  return !box || !(box->IsSectionMarkBox() || box->IsPageBreakBox() || box->IsColumnBreakBox());
}

TdxRect TdxFloatingObjectsCurrentHorizontalPositionController::CalculateBoxBounds(const TdxBoxInfo& ABoxInfo,
                                                                                 const TdxBoxBase& ABox) {
  // The first box of a row may arrive before there are areas. The fit check builds them for the
  // box's height and may also move the row down; if there is still no room, the base class places
  // the box.
  if (FTextAreas.empty()) {
    CanFitCurrentRowToColumn(ABoxInfo.Size().cy);
    if (!ABox.IsSpaceBox()) RowsController().UpdateCurrentRowHeight(ABoxInfo);
    if (FTextAreas.empty()) return TdxCurrentHorizontalPositionController::CalculateBoxBounds(ABoxInfo, ABox);
  }
  const int32_t width = ABoxInfo.Size().cx;
  if (!FitsInArea(FCurrentTextAreaIndex, width) && ShouldBeMovedToNextTextArea(ABox)) {
    // Takes the next area that holds the whole box, or ends in the last one. Without a text
    // offset, a box 120 wide passes over 400..500, since 520 is beyond 500, and stops in 600..900.
    for (int32_t i = FCurrentTextAreaIndex + 1; i < static_cast<int32_t>(FTextAreas.size()); ++i) {
      const int32_t position = GetAvailableTextAreaInitialPosition(i).second;
      TdxCurrentHorizontalPositionController::SetCurrentHorizontalPosition(position);
      FCurrentTextAreaIndex = i;
      if (FTextAreas[static_cast<size_t>(i)].End >= position + width) break;
    }
  }
  return TdxCurrentHorizontalPositionController::CalculateBoxBounds(ABoxInfo, ABox);
}

// Counts the current area and those after it, the same ones that CalculateBoxBounds goes through
// when it places the box. Without areas nothing fits.
bool TdxFloatingObjectsCurrentHorizontalPositionController::CanFitBoxToCurrentRow(const TdxSize& ABoxSize) const {
  if (RowsController().SuppressHorizontalOverfull()) return true;
  for (int32_t i = FCurrentTextAreaIndex; i < static_cast<int32_t>(FTextAreas.size()); ++i)
    if (FitsInArea(i, ABoxSize.cx)) return true;
  return false;
}

bool TdxFloatingObjectsCurrentHorizontalPositionController::CanFitNumberingListBoxToCurrentRow(const TdxSize& ABoxSize) const {
  if (RowsController().SuppressHorizontalOverfull()) return true;
  // Unlike a text box, a numbering box has to fit into the current area; later ones are not tried.
  return !FTextAreas.empty() && FitsInArea(FCurrentTextAreaIndex, ABoxSize.cx);
}

int32_t TdxFloatingObjectsCurrentHorizontalPositionController::GetMaxBoxWidth() const {
  if (RowsController().SuppressHorizontalOverfull()) return TdxRowsController::MaxBoxWidth;
  if (FTextAreas.empty()) return 0;
  // The current area offers only what is left of it, later ones their full width: at 250 in 0..300
  // with 500..900 to follow, the result is 400 and not 50.
  int32_t result = FTextAreas[static_cast<size_t>(FCurrentTextAreaIndex)].End - GetCurrentHorizontalPosition();
  for (size_t i = static_cast<size_t>(FCurrentTextAreaIndex) + 1; i < FTextAreas.size(); ++i)
    result = std::max(result, FTextAreas[i].GetWidth());
  return result;
}

TdxCanFitCurrentRowToColumnResult TdxFloatingObjectsCurrentHorizontalPositionController::CanFitCurrentRowToColumn(
    int32_t ANewRowHeight) {
  const TdxCanFitCurrentRowToColumnResult result =
      TdxCurrentHorizontalPositionController::CanFitCurrentRowToColumn(ANewRowHeight);
  // A height already covered for this row cannot meet further objects, so the existing areas still
  // hold.
  if (FMaxRowHeight >= ANewRowHeight && !FTextAreas.empty()) return result;
  TdxRowsController& rows = RowsController();
  TdxRect bounds = rows.CurrentRow().Bounds();
  bool changed = DoCurrentRowHeightChanged(ANewRowHeight, bounds, false, false);
  const TdxColumn& column = *rows.CurrentColumn();
  // No room beside the objects at this height: the row moves down until there is, the whole
  // row above the column's foot.
  while (FTextAreas.empty()) {
    // Goes down one unit at a time so as not to miss the first free place.
    bounds = TdxRect::CreateSize(bounds.Left, bounds.Top + 1, bounds.Width(), rows.DefaultRowHeight());
    if (std::max(bounds.Bottom, bounds.Top + ANewRowHeight) > column.Bounds().Bottom) {
      // None in a column that holds no row yet: the row takes no notice of the objects, where
      // it began (lower it would reach past the foot). Laid out again it comes here again, so
      // its areas count as unchanged.
      if (column.GetRows().IsEmpty()) {
        DoCurrentRowHeightChanged(ANewRowHeight, rows.CurrentRow().Bounds(), true, false);
        return result;
      }
      break;
    }
    // The call stands before the || so that it runs even when changed is already true; the other
    // way round the areas would not be rebuilt for the new place.
    changed = DoCurrentRowHeightChanged(ANewRowHeight, bounds, false, false) || changed;
  }
  // When the first attempt already gave areas, these are the row's own bounds and it stays where
  // it was.
  rows.CurrentRow().SetBounds(bounds);
  // Rebuilt areas take precedence over the base class's answer, because boxes already in the row
  // were placed by the old ones.
  return changed ? TdxCanFitCurrentRowToColumnResult::TextAreasRecreated : result;
}

bool TdxFloatingObjectsCurrentHorizontalPositionController::MoveCurrentRowDownToFitWidth(int32_t AWidth) {
  TdxRowsController& rows = RowsController();
  const TdxRect row = rows.CurrentRow().Bounds();
  // The size is tested first, so front() is read only when there is exactly one area.
  const bool narrowed = FTextAreas.size() != 1 || FTextAreas.front().Start > row.Left || FTextAreas.front().End < row.Right;
  if (FTextAreas.empty() || !narrowed || AWidth > row.Width()) return false;
  const int32_t height = std::max(row.Height(), rows.DefaultRowHeight());
  const int32_t bottom = rows.CurrentColumn()->Bounds().Bottom;
  // The trial places are computed without touching the row or the stored areas, which is why a
  // failed search leaves both unchanged. With height 20 and the column's foot at 500, the last top
  // tried is 480.
  for (int32_t top = row.Top + 1; top + height <= bottom; ++top) {
    const TdxRect bounds = TdxRect::CreateSize(row.Left, top, row.Width(), height);
    const TdxTextAreaList areas = CalculateTextAreasAround(bounds);
    if (std::none_of(areas.begin(), areas.end(), [AWidth](const TdxTextArea& AArea) { return AArea.GetWidth() >= AWidth; }))
      continue;
    // Only now are the row and the areas changed, together, so that they describe the same place.
    rows.CurrentRow().SetBounds(bounds);
    DoCurrentRowHeightChanged(height, bounds, false, false);
    return true;
  }
  return false;
}

int32_t TdxFloatingObjectsCurrentHorizontalPositionController::MoveCurrentRowDownToFitTable(int32_t ATableWidth,
                                                                                           int32_t ATop) {
  const TdxRect& column = RowsController().CurrentColumn()->Bounds();
  for (int32_t top = ATop; top < column.Bottom; ++top) {
    // Each step replaces the stored areas, so on success they describe the returned top and
    // GetTextAreaForTable can read them.
    const bool changed = DoCurrentRowHeightChanged(0, {column.Left, top, column.Right, top}, false, false);
    // A table needs one undivided area. After the first step the test is repeated only when the
    // areas changed, as the same areas would fail again.
    if ((top == ATop || changed) && FTextAreas.size() == 1 && FTextAreas.front().GetWidth() >= ATableWidth) return top;
  }
  // No place was wide enough: the table stays at ATop, and the areas are rebuilt without regard to
  // the objects, giving the full column width.
  DoCurrentRowHeightChanged(0, {column.Left, ATop, column.Right, ATop}, true, false);
  return ATop;
}

TdxTextArea TdxFloatingObjectsCurrentHorizontalPositionController::GetTextAreaForTable() const {
  return FTextAreas.empty() ? TdxCurrentHorizontalPositionController::GetTextAreaForTable() : FTextAreas.front();
}

void TdxFloatingObjectsCurrentHorizontalPositionController::OnCurrentRowFinished() {
  // Below every real height, so that even a height of 0 makes the next row compute its areas anew
  // instead of using those of this row.
  FMaxRowHeight = -1;
  AddBoxRanges();
}

void TdxFloatingObjectsCurrentHorizontalPositionController::AddBoxRanges() {
  TdxRow& row = RowsController().CurrentRow();
  const TdxBoxCollection& boxes = row.Boxes();
  if (boxes.IsEmpty() || FTextAreas.empty()) return;
  // With one area as wide as the row, the row's own bounds already say where the text stands, and
  // no ranges are stored.
  if (FTextAreas.size() == 1 && FTextAreas.front().Start == row.Bounds().Left &&
      FTextAreas.front().End == row.Bounds().Right)
    return;
  auto addRange = [&](int32_t AFirst, int32_t ALast) {
    const int32_t left = boxes.GetItem(AFirst)->Bounds().Left;
    // A box that starts after the last area is assigned to that last area.
    const int32_t index = std::min(BinarySearchTextAreas(FTextAreas, left), static_cast<int32_t>(FTextAreas.size()) - 1);
    const TdxTextArea& area = FTextAreas[static_cast<size_t>(index)];
    // The range begins at its first box if that stands further in: for area 500..900 and a box at
    // 520 it covers 520..900. A box past the area's end gives width 0, not a negative one.
    const int32_t start = std::max(area.Start, left);
    auto range = std::make_unique<TdxRowBoxRange>();
    range->FFirstBoxIndex = AFirst;
    range->FLastBoxIndex = ALast;
    range->FBounds = TdxRect::CreateSize(start, row.Bounds().Top, std::max(0, area.End - start), row.Bounds().Height());
    row.GetBoxRanges().push_back(std::move(range));
  };
  // With a single area all boxes form one range, and gaps between them are not looked at.
  if (FTextAreas.size() == 1) {
    addRange(0, boxes.GetCount() - 1);
    return;
  }
  int32_t first = 0;
  // A gap between neighbouring boxes shows where the text jumped to another area. Boxes at 0..100,
  // 100..180 and 500..560 give the ranges 0 to 1 and 2 to 2; the extra pass with i equal to the
  // count closes the last one.
  for (int32_t i = 1; i <= boxes.GetCount(); ++i) {
    if (i < boxes.GetCount() && boxes.GetItem(i)->Bounds().Left == boxes.GetItem(i - 1)->Bounds().Right) continue;
    addRange(first, i - 1);
    first = i;
  }
}
