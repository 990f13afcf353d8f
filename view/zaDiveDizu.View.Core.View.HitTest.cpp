/*
 * Finds what lies under a point of the view, going from page to row, box and character as far as
 * the request asks. The Calculate functions build a request and pass it to HitTestCore, which
 * picks the page, turns the point into logical coordinates and hands over to HitTestTextBox or
 * HitTest. The result is filled in along the way and records how deep the search got. HitTestCore
 * returns a result even on a miss, while the Calculate functions turn one that falls short of the
 * requested level into null.
 */
#include "view/zaDiveDizu.View.Core.View.h"

#include "layout/zaDiveDizu.LayoutEngine.FormattingController.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

using TLevel = TdxDocumentLayoutDetailsLevel;

std::unique_ptr<TdxBoxHitTestCalculator> TzaDiveDizuView::CreateHitTestCalculator(
    const TzaDiveDizuHitTestRequest& ARequest, TzaDiveDizuHitTestResult& AResult) {
  return std::make_unique<TdxBoxHitTestCalculator>(ARequest, AResult);
}

TdxPageViewInfoRow* TzaDiveDizuView::GetPageViewInfoRowFromPoint(const TdxPoint& APoint, bool AStrictSearch) const {
  return FPageViewInfoGenerator->GetPageRowAtPoint(APoint, AStrictSearch);
}

TdxPageViewInfo* TzaDiveDizuView::GetPageViewInfoFromPoint(const TdxPoint& APoint, bool AStrictSearch) const {
  // The row is looked up first and the page only within it, both with the same strictness, so a
  // miss at either step gives null.
  TdxPageViewInfoRow* row = GetPageViewInfoRowFromPoint(APoint, AStrictSearch);
  return row ? row->GetPageAtPoint(APoint, AStrictSearch) : nullptr;
}

TdxPageViewInfo* TzaDiveDizuView::LookupPageViewInfoByPage(const TdxPage& APage) const {
  const TzaDiveDizuViewPageViewInfoCollection& infos = FViewInfo->PageViewInfos();
  // Pages are matched by address, so a page that has no entry in the current view info, or an
  // equal copy of one, gives null.
  for (int32_t i = 0; i < infos.GetCount(); ++i)
    if (infos.GetItem(i)->Page() == &APage) return infos.GetItem(i);
  return nullptr;
}

std::unique_ptr<TzaDiveDizuHitTestResult> TzaDiveDizuView::HitTestCore(const TzaDiveDizuHitTestRequest& ARequest,
                                                                       bool AStrictHitIntoPageBounds) {
  auto result = std::make_unique<TzaDiveDizuHitTestResult>(FDocumentLayout.get(), ARequest.PieceTable);
  result->SetPhysicalPoint(ARequest.PhysicalPoint);
  TdxPageViewInfo* pageViewInfo = GetPageViewInfoFromPoint(ARequest.PhysicalPoint, AStrictHitIntoPageBounds);
  // No page under the point: the result goes back with only the physical point set, which callers
  // recognise by its missing page level.
  if (!pageViewInfo) return result;
  TdxPoint point = ARequest.PhysicalPoint;
  // Client bounds do not include the horizontal scroll, so it is added for the comparison below.
  // CreateLogicalPoint gets the original point instead, because its matrix already accounts for
  // the scroll; passing the shifted one would count it twice.
  point.X += static_cast<int32_t>(GetPhysicalLeftInvisibleWidth());
  const TdxRect& client = pageViewInfo->ClientBounds();
  // Right and Bottom are outside the page. Without the strict flag a point beside the page goes
  // on, with logical coordinates that may lie outside the page.
  if (AStrictHitIntoPageBounds &&
      (point.X < client.Left || point.X >= client.Right || point.Y < client.Top || point.Y >= client.Bottom))
    return result;
  TdxPage& page = *pageViewInfo->Page();
  result->SetPage(&page);
  result->IncreaseDetailsLevel(TLevel::Page);
  // The caller's request is const, so the logical point, known only now that the page is found,
  // goes into a copy.
  TzaDiveDizuHitTestRequest request = ARequest;
  request.LogicalPoint = CreateLogicalPoint(client, ARequest.PhysicalPoint);
  result->SetLogicalPoint(request.LogicalPoint);
  // Only requests finer than a page depend on the kind of story: a text box has a search of its
  // own, and a comment story ends here with the page level reached.
  if (ARequest.DetailsLevel > TLevel::Page) {
    const TdxContentTypeBase& story = *ARequest.PieceTable->ContentType();
    if (story.GetIsTextBox()) return HitTestTextBox(page, request, std::move(result));
    if (story.GetIsComment()) return result;
  }
  TdxCustomPieceTable* active = &ActivePieceTable();
  // Recorded for page-level requests too, and null when no object of the active story holds the
  // point. Objects of other stories are passed over by the predicate.
  result->SetFloatingObjectBox(CalculateFloatingObjectHitTest(
      page, request.LogicalPoint, [active](const TdxFloatingObjectBox& ABox) { return ABox.PieceTable() == active; }));
  if (ARequest.DetailsLevel <= TLevel::Page) {
    result->SetFloatingObjectBoxPage(&page);
    return result;
  }
  HitTest(page, request, *result);
  return result;
}

// Over the text box being edited, the hit goes into the box's own layout; elsewhere the
// page is searched and the result moves to whatever story the found area holds.
std::unique_ptr<TzaDiveDizuHitTestResult> TzaDiveDizuView::HitTestTextBox(TdxPage& APage,
                                                                          TzaDiveDizuHitTestRequest& ARequest,
                                                                          std::unique_ptr<TzaDiveDizuHitTestResult> AResult) {
  // The cast relies on HitTestCore having checked GetIsTextBox; calling this for another kind of
  // story would read the wrong type.
  const TdxRunBase* anchor = static_cast<const TdxTextBoxContentType&>(*ARequest.PieceTable->ContentType()).AnchorRun();
  // The box must belong to the edited story's anchor run and already have a layout with at least
  // one page, since First() is taken from that layout below.
  TdxFloatingObjectBox* box = CalculateFloatingObjectHitTest(APage, ARequest.LogicalPoint, [anchor](const TdxFloatingObjectBox& ABox) {
    return ABox.DocumentLayout() && !ABox.DocumentLayout()->Pages().IsEmpty() && ABox.GetFloatingObjectRun() == anchor;
  });
  if (box) {
    ARequest.SearchAnyPieceTable = true;
    AResult->SetFloatingObjectBox(box);
    AResult->SetFloatingObjectBoxPage(&APage);
    HitTest(*box->DocumentLayout()->Pages().First(), ARequest, *AResult);
    return AResult;
  }
  HitTest(APage, ARequest, *AResult);
  const TdxPageArea* area = AResult->PageArea();
  // A hit without a page area, or one in the story asked for, needs no move.
  if (!area || area->GetPieceTable() == AResult->GetPieceTable()) return AResult;
  // The story is given to a result when it is constructed, so changing it takes a new result, into
  // which the hit and the floating object details are carried over.
  auto moved = std::make_unique<TzaDiveDizuHitTestResult>(FDocumentLayout.get(), area->GetPieceTable());
  moved->CopyFrom(*AResult);
  moved->SetFloatingObjectBox(AResult->FloatingObjectBox());
  moved->SetFloatingObjectBoxPage(AResult->FloatingObjectBoxPage());
  return moved;
}

// A character-level hit goes down to the row, then to the box of that row, and then
// into the row's characters; each stage stops when the one before found nothing.
void TzaDiveDizuView::HitTest(TdxPage& APage, const TzaDiveDizuHitTestRequest& ARequest,
                              TzaDiveDizuHitTestResult& AResult) {
  // Levels other than Character need a single pass with the request unchanged.
  if (ARequest.DetailsLevel != TLevel::Character) {
    CreateHitTestCalculator(ARequest, AResult)->CalcHitTest(APage);
    return;
  }
  TzaDiveDizuHitTestRequest rowRequest = ARequest;
  // Each stage works on its own copy of the request with only the level changed, so point and
  // accuracy stay those of the caller.
  rowRequest.DetailsLevel = TLevel::Row;
  CreateHitTestCalculator(rowRequest, AResult)->CalcHitTest(APage);
  if (!AResult.IsValid(TLevel::Row) || !AResult.Row()) return;
  TdxRow& row = *AResult.Row();
  TzaDiveDizuHitTestRequest boxRequest = ARequest;
  boxRequest.DetailsLevel = TLevel::Box;
  // The box is searched in a separate result that starts from the row hit. When no box is found,
  // AResult still holds the intact row hit; it is overwritten only after the box is known.
  TzaDiveDizuHitTestResult boxResult(FDocumentLayout.get(), AResult.GetPieceTable());
  boxResult.CopyFrom(AResult);
  CreateHitTestCalculator(boxRequest, boxResult)->ProcessBoxCollection(row.Boxes());
  if (!boxResult.IsValid(TLevel::Box) || !boxResult.Box()) return;
  AResult.CopyFrom(boxResult);
  // Characters are not taken from the row itself: a detail row is created for it, and only for the
  // one row that was hit.
  const std::unique_ptr<TdxDetailRow> detailRow = FDocumentLayout->CreateDetailRow(row);
  CreateHitTestCalculator(ARequest, AResult)
      ->FastHitTestCharacter(detailRow->Characters(), ARequest.Accuracy.Contains(TdxHitTestAccuracy::ExactCharacter));
}

std::unique_ptr<TzaDiveDizuHitTestResult> TzaDiveDizuView::CalculateHitTest(const TdxPoint& APoint,
                                                                            TLevel ADetailsLevel) {
  TzaDiveDizuHitTestRequest request = TzaDiveDizuHitTestRequest::Create(&ActivePieceTable());
  request.PhysicalPoint = APoint;
  request.DetailsLevel = ADetailsLevel;
  request.Accuracy = TdxHitTestAccuracies(static_cast<TdxHitTestAccuracy>(GetDefaultHitTestPageAccuracy()));
  // Always strict, so a point outside the page's client bounds gives null, even when the accuracy
  // would accept a nearby box.
  std::unique_ptr<TzaDiveDizuHitTestResult> result = HitTestCore(request, true);
  return result->IsValid(ADetailsLevel) ? std::move(result) : nullptr;
}

std::unique_ptr<TzaDiveDizuHitTestResult> TzaDiveDizuView::CalculateNearestCharacterHitTest(const TdxPoint& APoint,
                                                                                            TdxPieceTable& APieceTable) {
  TzaDiveDizuHitTestRequest request = TzaDiveDizuHitTestRequest::Create(&APieceTable);
  request.PhysicalPoint = APoint;
  request.DetailsLevel = TLevel::Character;
  request.Accuracy = TdxHitTestAccuracies(static_cast<TdxHitTestAccuracy>(GetDefaultHitTestPageAccuracy()));
  // A default accuracy of 0 also loosens the page search, so a point beside a page can still lead
  // to a character; with any other value the point must lie on the page.
  std::unique_ptr<TzaDiveDizuHitTestResult> result = HitTestCore(request, GetDefaultHitTestPageAccuracy() != 0);
  return result->IsValid(TLevel::Character) ? std::move(result) : nullptr;
}

// Leaves the accuracy as Create set it; how near the page must be is decided by
// AStrictHitIntoPageBounds alone.
std::unique_ptr<TzaDiveDizuHitTestResult> TzaDiveDizuView::CalculateNearestPageHitTest(const TdxPoint& APoint,
                                                                                       bool AStrictHitIntoPageBounds) {
  TzaDiveDizuHitTestRequest request = TzaDiveDizuHitTestRequest::Create(&ActivePieceTable());
  request.PhysicalPoint = APoint;
  request.DetailsLevel = TLevel::Page;
  std::unique_ptr<TzaDiveDizuHitTestResult> result = HitTestCore(request, AStrictHitIntoPageBounds);
  return result->IsValid(TLevel::Page) ? std::move(result) : nullptr;
}

TdxRect TzaDiveDizuView::HitTestByPhysicalPoint(const TdxPoint& APoint) {
  std::unique_ptr<TzaDiveDizuHitTestResult> result = CalculateHitTest(APoint, TLevel::Row);
  if (!result || !result->Row()) return {};
  // The row's bounds are logical, and placing them in the view needs the page's view info; if the
  // page has none, the answer is an empty rectangle, as it is for a miss.
  TdxPageViewInfo* pageViewInfo = LookupPageViewInfoByPage(*result->Page());
  return pageViewInfo ? CreatePhysicalRectangle(*pageViewInfo, result->Row()->Bounds()) : TdxRect();
}

TdxField* TzaDiveDizuView::GetHyperlinkField(const TzaDiveDizuHitTestResult& AHitTestResult) const {
  // The box must be hit exactly: one that was merely the nearest to the point does not count as
  // its hyperlink.
  if (!AHitTestResult.IsValid(TLevel::Box) || !AHitTestResult.Box() ||
      !AHitTestResult.Accuracy().Contains(TdxHitTestAccuracy::ExactBox))
    return nullptr;
  // A story of another type yields null from the cast and so no field. Otherwise the run in which
  // the box starts decides.
  const auto* story = dynamic_cast<const TdxSimplePieceTable*>(AHitTestResult.GetPieceTable());
  return story ? story->GetHyperlinkField(AHitTestResult.Box()->GetStartPos().RunIndex()) : nullptr;
}
