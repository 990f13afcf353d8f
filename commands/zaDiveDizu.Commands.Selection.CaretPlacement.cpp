/*
 * Puts the caret at a physical point and scrolls the view by a distance. The caret command
 * hit-tests the point, turns the character found into a document position, sets the selection's
 * end and then its start inside one model update, and finally refreshes the caret's X. The scroll
 * commands turn a signed offset into a scroll bar change, and count as successful only if the
 * bar's value moved. Subclasses vary the offset's unit, the page generation or the choice of the
 * selection's end, while the order of steps stays in the base.
 */
#include "commands/zaDiveDizu.Commands.Selection.CaretPlacement.h"

#include "commands/zaDiveDizu.Commands.Selection.EnhancedSelectionManager.h"
#include "commands/zaDiveDizu.Commands.Strs.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.Strs.h"
#include "layout/zaDiveDizu.LayoutEngine.HitTest.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"
#include "view/zaDiveDizu.View.Core.Control.h"
#include "view/zaDiveDizu.View.Core.ScrollByPhysicalHeightCalculator.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <cmath>
#include <cstdlib>

using TLevel = TdxDocumentLayoutDetailsLevel;

namespace {

// Neither default is used raw: the constructors convert the physical one to layout units and the
// logical one to model units.
constexpr int32_t DefaultPhysicalOffsetInDocuments = 50;
constexpr int32_t DefaultLogicalOffsetInDocuments = 150;

void SetAlwaysEnabled(IdxCommandUIState* AState) {
  AState->SetEnabled(true);
  AState->SetVisible(true);
}

// The scroll commands return this as caption and description, as they have no menu text of their
// own.
TdxString InternalErrorText() { return GetResString(szaDiveDizuExceptionThrowInternalException); }

// The manager of the story the point hit.
TdxEnhancedSelectionManager ManagerOf(const TzaDiveDizuHitTestResult& AHit) {
  // Built on the story that was hit, which may differ from the active one. The cast is unchecked,
  // so the hit's piece table has to be a TdxPieceTable.
  return TdxEnhancedSelectionManager(static_cast<TdxPieceTable*>(AHit.GetPieceTable()));
}

}  // namespace

// ---- TdxPlaceCaretToPhysicalPointCommand ----

TdxString TdxPlaceCaretToPhysicalPointCommand::GetMenuCaption() {
  return GetResString(szaDiveDizuCommandPlaceCaretToPhysicalPointMenuCaption);
}

TdxString TdxPlaceCaretToPhysicalPointCommand::GetDescription() {
  return GetResString(szaDiveDizuCommandPlaceCaretToPhysicalPointDescription);
}

void TdxPlaceCaretToPhysicalPointCommand::UpdateUIStateCore(IdxCommandUIState* AState) { SetAlwaysEnabled(AState); }

// Tests the point against the given story down to ALevel. Callers judge the result by IsValid()
// for that level and not by null.
std::unique_ptr<TzaDiveDizuHitTestResult> TdxPlaceCaretToPhysicalPointCommand::HitTest(TdxPieceTable& APieceTable,
                                                                                      TdxDocumentLayoutDetailsLevel ALevel) {
  TzaDiveDizuView& view = *GetActiveView();
  TzaDiveDizuHitTestRequest request = TzaDiveDizuHitTestRequest::Create(&APieceTable);
  request.PhysicalPoint = FPhysicalPoint;
  request.DetailsLevel = ALevel;
  // The same condition sets the accuracy and the last argument of HitTestCore(), so the two have
  // to change together.
  if (HitTestOnlyInPageClientBounds())
    request.Accuracy = TdxHitTestAccuracies(static_cast<TdxHitTestAccuracy>(view.GetDefaultHitTestPageAccuracy()));
  return view.HitTestCore(request, HitTestOnlyInPageClientBounds());
}

void TdxPlaceCaretToPhysicalPointCommand::ExecuteCore() {
  CheckExecutedAtUIThread();
  const std::unique_ptr<TzaDiveDizuHitTestResult> result = HitTest(*GetActivePieceTable(), TLevel::Character);
  // A point that hits no character leaves selection, caret X and preferred page as they were.
  if (!result->IsValid(TLevel::Character)) return;
  // The position is resolved in the story that was hit, since a log position has meaning only
  // within its own story.
  const int32_t logPosition = result->Character()->GetFirstPosition(*result->GetPieceTable()).LogPosition();
  ChangeSelectionInModel(logPosition, *result);
  // Runs after ChangeSelectionInModel() has closed its update, so the caret is computed from the
  // finished selection.
  if (FUpdateCaretX) UpdateCaretXAndTableCellAnchor();
}

void TdxPlaceCaretToPhysicalPointCommand::ChangeSelectionInModel(int32_t ALogPosition,
                                                                 const TzaDiveDizuHitTestResult& AHitTestResult) {
  TdxDocumentModel& model = *GetDocumentModel();
  model.BeginUpdate();
  // Ends the update on every way out, including an exception, so BeginUpdate() stays paired.
  TdxFinally endUpdate([&] { model.EndUpdate(); });
  // Belongs to the update just begun, so it is set after BeginUpdate() and before the selection
  // changes.
  model.GetDeferredChanges()->SetSuppressClearOutdatedSelectionItems(FSuppressClearOutdatedSelectionItems);
  ChangeSelection(*model.GetSelection(), ALogPosition, AHitTestResult);
  if (FUpdateCaretX) ApplyLayoutPreferredPageIndex(CalculatePreferredPageIndex(AHitTestResult));
}

void TdxPlaceCaretToPhysicalPointCommand::UpdateCaretXAndTableCellAnchor() {
  // Must come first, because the page and the table cell read below are taken from the refreshed
  // caret.
  UpdateCaretPosition(TLevel::Character);
  TdxCaretPosition& caret = GetCaretPosition();
  if (const TdxPageViewInfo* pageViewInfo = caret.PageViewInfo())
    caret.SetX(GetActiveView()->CreateLogicalPoint(pageViewInfo->ClientBounds(), FPhysicalPoint).X);
  // Outside a table the anchor is reset to -1, so that no index from an earlier cell remains.
  const TdxTableCellViewInfo* cell = caret.LayoutPosition().TableCell();
  caret.SetTableCellTopAnchorIndex(cell ? cell->TopAnchorIndex() : -1);
}

int32_t TdxPlaceCaretToPhysicalPointCommand::CalculatePreferredPageIndex(const TzaDiveDizuHitTestResult& AHitTestResult) {
  TdxPieceTable& mainPieceTable = *GetDocumentModel()->GetPieceTable();
  // A hit in the main story already knows its page. For any other story the same point is tested
  // again against the main one, and page 0 serves when that finds no page.
  if (AHitTestResult.GetPieceTable() == &mainPieceTable && AHitTestResult.IsValid(TLevel::Page))
    return AHitTestResult.Page()->PageIndex();
  const std::unique_ptr<TzaDiveDizuHitTestResult> pageHit = HitTest(mainPieceTable, TLevel::Page);
  return pageHit->IsValid(TLevel::Page) ? pageHit->Page()->PageIndex() : 0;
}

void TdxPlaceCaretToPhysicalPointCommand::ChangeSelection(TdxSelection& ASelection, int32_t ALogPosition,
                                                          const TzaDiveDizuHitTestResult& AHitTestResult) {
  // Read before the end is set, because that step can add selection items and
  // ChangeSelectionStart() needs the earlier count.
  const int32_t itemCount = ASelection.GetItemCount();
  // The end goes first, as a plain placement then copies it to the start.
  const bool usePreviousBoxBounds = ChangeSelectionEnd(ASelection, ALogPosition, AHitTestResult);
  ChangeSelectionStart(ASelection, ALogPosition, itemCount, AHitTestResult);
  ASelection.SetUsePreviousBoxBounds(usePreviousBoxBounds);
  // A plain placement leaves only a caret, so just extended ranges are validated.
  if (ExtendSelection()) ValidateSelection();
}

bool TdxPlaceCaretToPhysicalPointCommand::ChangeSelectionEnd(TdxSelection& ASelection, int32_t ALogPosition,
                                                             const TzaDiveDizuHitTestResult& AHitTestResult) {
  // When SelectToTheEndOfRow() returns false, any end it set is replaced below by ALogPosition.
  if (ManagerOf(AHitTestResult).ShouldSelectToTheEndOfRow(AHitTestResult) &&
      SelectToTheEndOfRow(ASelection, *AHitTestResult.Row(), ExtendSelection()))
    return true;
  ASelection.SetEnd(ALogPosition);
  if (ExtendSelection()) ASelection.UpdateTableSelectionEnd(ALogPosition, false);
  return false;
}

// Returns whether the end was put past the row's last position. With that position at 19,
// extending gives 20 and true. A plain placement gives 20 and true after ordinary text, 19 and
// false after a line break, and false with the selection untouched when the row ends in a
// paragraph mark.
bool TdxPlaceCaretToPhysicalPointCommand::SelectToTheEndOfRow(TdxSelection& ASelection, const TdxRow& ARow, bool AExtend) {
  const TdxCustomPieceTable& pieceTable = *GetActivePieceTable();
  const int32_t lastPosition = ARow.GetLastPosition(pieceTable).LogPosition();
  bool result = true;
  if (AExtend) {
    ASelection.SetEnd(lastPosition + 1);
  } else {
    if (dynamic_cast<const TdxParagraphRun*>(ARow.Boxes().Last()->GetRun(pieceTable))) return false;
    ASelection.SetEnd(lastPosition);
    result = !ARow.Boxes().Last()->IsLineBreak();
    if (result) ASelection.SetEnd(lastPosition + 1);
  }
  // Uses the last position itself and not the one after it, which may already lie outside the
  // row's cell.
  ASelection.UpdateTableSelectionEnd(lastPosition, false);
  return result;
}

void TdxPlaceCaretToPhysicalPointCommand::ChangeSelectionStart(TdxSelection& ASelection, int32_t ALogPosition,
                                                               int32_t AItemCount, const TzaDiveDizuHitTestResult&) {
  if (ExtendSelection()) {
    const TdxEnhancedSelectionManager manager(GetActivePieceTable());
    // Depends on the new end already being set, since the selection is examined as it now stands.
    ASelection.SetStart(manager.ExtendSelectionStartToParagraphMark(ASelection, ALogPosition));
    ASelection.UpdateTableSelectionStart(ALogPosition);
    return;
  }
  // Copies the end and not ALogPosition, because the end may have moved past the row's last
  // character.
  ASelection.SetStart(ASelection.GetEnd());
  // Items added while setting the end are dropped again: with 1 item before and 3 now, the call
  // receives 0, the index of the last earlier item.
  if (AItemCount < ASelection.GetItemCount()) ASelection.ClearMultiSelection(AItemCount - 1);
  ASelection.SetStartCell(ALogPosition);
}

void TdxPlaceCaretToPhysicalPointCommand::ValidateSelection() {
  TdxFieldIsSelectValidator validator(GetActivePieceTable());
  validator.ValidateSelection(*GetDocumentModel()->GetSelection());
}

// ---- TdxPlaceCaretToPhysicalPointCommand2 ----

bool TdxPlaceCaretToPhysicalPointCommand2::ChangeSelectionEnd(TdxSelection& ASelection, int32_t ALogPosition,
                                                              const TzaDiveDizuHitTestResult& AHitTestResult) {
  // Passing true takes the extending branch even for a plain placement, so a closing paragraph
  // mark is included and the call cannot return false.
  if (ManagerOf(AHitTestResult).ShouldSelectEntireRow(AHitTestResult) &&
      SelectToTheEndOfRow(ASelection, *AHitTestResult.Row(), true))
    return true;
  return TdxPlaceCaretToPhysicalPointCommand::ChangeSelectionEnd(ASelection, ALogPosition, AHitTestResult);
}

// ---- vertical scrolling ----

TdxString TdxScrollVerticallyByPhysicalOffsetCommandBase::GetMenuCaption() { return InternalErrorText(); }
TdxString TdxScrollVerticallyByPhysicalOffsetCommandBase::GetDescription() { return InternalErrorText(); }

void TdxScrollVerticallyByPhysicalOffsetCommandBase::UpdateUIStateCore(IdxCommandUIState* AState) {
  SetAlwaysEnabled(AState);
}

// The direction lies in the calculator's type, so the calculator receives only the distance.
std::unique_ptr<TdxScrollByPhysicalHeightCalculator>
TdxScrollVerticallyByPhysicalOffsetCommandBase::CreateScrollDeltaCalculator(bool AScrollUp) {
  TzaDiveDizuView& view = *GetActiveView();
  if (AScrollUp) return std::make_unique<TdxScrollUpByPhysicalHeightCalculator>(view);
  return std::make_unique<TdxScrollDownByPhysicalHeightCalculator>(view);
}

void TdxScrollVerticallyByPhysicalOffsetCommandBase::ExecuteCore() {
  CheckExecutedAtUIThread();
  TzaDiveDizuView& view = *GetActiveView();
  if (FUpdateScrollBarBeforeExecution) view.UpdateVerticalScrollBar();
  // A negative offset scrolls up. For -50 the up calculator gets 50, and its delta is negated
  // again below.
  const int32_t offset = GetAbsolutePhysicalVerticalOffset();
  const int64_t delta = CreateScrollDeltaCalculator(offset < 0)->CalculateScrollDelta(std::abs(offset));
  // Leaves before any page is generated or the view notified, and FExecutedSuccessfully is not
  // touched.
  if (delta == 0) return;
  const int64_t signedDelta = offset < 0 ? -delta : delta;
  const int64_t oldValue = view.VerticalScrollController().ScrollBarAdapter().Value();
  // Has to precede the scroll, so that pages exist at the destination.
  GeneratePagesToEnsureScrollingSuccessfully(signedDelta);
  view.VerticalScrollController().ScrollByTopInvisibleHeightDelta(signedDelta);
  view.OnVerticalScroll();
  // Judged by the bar's value, so a scroll stopped at the document's edge does not count as
  // success.
  FExecutedSuccessfully = view.VerticalScrollController().ScrollBarAdapter().Value() != oldValue;
}

// Reads the active view's converter, so a view must exist when the command is created.
TdxScrollVerticallyByPhysicalOffsetCommand::TdxScrollVerticallyByPhysicalOffsetCommand(IzaDiveDizuControl* AControl)
    : TdxScrollVerticallyByPhysicalOffsetCommandBase(AControl),
      FPhysicalOffset(GetActiveView()->GetLayoutUnitConverter().DocumentsToLayoutUnits(DefaultPhysicalOffsetInDocuments)) {}

// Skips the scroll bar refresh before scrolling. AOffset is in layout units and its sign gives the
// direction.
void TdxScrollVerticallyByPhysicalOffsetCommand::ScrollLineUpDown(IzaDiveDizuControl& AControl, int32_t AOffset) {
  TdxScrollVerticallyByPhysicalOffsetCommand command(&AControl);
  command.SetUpdateScrollBarBeforeExecution(false);
  command.SetPhysicalOffset(AOffset);
  command.Execute();
}

void TdxScrollVerticallyByPhysicalOffsetEnsurePageGenerationCommand::GeneratePagesToEnsureScrollingSuccessfully(
    int64_t ADelta) {
  TzaDiveDizuView& view = *GetActiveView();
  TdxPageViewInfoGenerator& generator = view.PageViewInfoGenerator();
  const int64_t newTop = generator.GetTopInvisibleHeight() + ADelta;
  // Regenerates only when the pages at hand do not reach the new top. With a total height of 1000
  // and 300 visible the limit is 701: a new top of 700 returns here, 750 goes on.
  if (newTop <= generator.GetTotalHeight() - generator.GetVisibleHeight() + 1) return;
  view.ResetPages(TdxPageGenerationStrategyType::RunningHeight);
  // Set between reset and generation, so that generation works from the new top.
  generator.SetTopInvisibleHeight(newTop);
  view.GeneratePages();
}

// The model's units are turned into layout units before the zoom applies: a logical
// offset in model units scaled directly would scroll by a different distance for each
// pair of units.
TdxScrollVerticallyByLogicalOffsetCommand::TdxScrollVerticallyByLogicalOffsetCommand(IzaDiveDizuControl* AControl)
    : TdxScrollVerticallyByPhysicalOffsetCommandBase(AControl),
      FLogicalOffset(GetDocumentModel()->UnitConverter().DocumentsToModelUnits(DefaultLogicalOffsetInDocuments)) {}

// At a scale of 1.5 a layout offset of 101 gives 151.5, which rounds to 152 in the default
// rounding mode; exact halves go to the even number. A negative offset keeps its sign and scrolls
// up.
int32_t TdxScrollVerticallyByLogicalOffsetCommand::GetAbsolutePhysicalVerticalOffset() const {
  const int32_t layoutOffset = GetDocumentModel()->ToDocumentLayoutUnitConverter().ToLayoutUnits(FLogicalOffset);
  return static_cast<int32_t>(std::nearbyint(GetActiveView()->GetScaleFactor() * layoutOffset));
}

// ---- horizontal scrolling ----

TdxScrollHorizontallyByPhysicalOffsetCommand::TdxScrollHorizontallyByPhysicalOffsetCommand(IzaDiveDizuControl* AControl)
    : TzaDiveDizuMenuItemSimpleCommand(AControl),
      FPhysicalOffset(GetActiveView()->GetLayoutUnitConverter().DocumentsToLayoutUnits(DefaultPhysicalOffsetInDocuments)) {}

TdxString TdxScrollHorizontallyByPhysicalOffsetCommand::GetMenuCaption() { return InternalErrorText(); }
TdxString TdxScrollHorizontallyByPhysicalOffsetCommand::GetDescription() { return InternalErrorText(); }

void TdxScrollHorizontallyByPhysicalOffsetCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  SetAlwaysEnabled(AState);
}

void TdxScrollHorizontallyByPhysicalOffsetCommand::ExecuteCore() {
  CheckExecutedAtUIThread();
  TzaDiveDizuView& view = *GetActiveView();
  TzaDiveDizuViewHorizontalScrollController& controller = view.HorizontalScrollController();
  const int64_t oldValue = controller.ScrollBarAdapter().Value();
  // The signed offset is passed on directly; no calculator or page generation is involved as in
  // vertical scrolling.
  controller.ScrollByLeftInvisibleWidthDelta(FPhysicalOffset);
  FExecutedSuccessfully = controller.ScrollBarAdapter().Value() != oldValue;
  // Sent even when the bar did not move, whereas the vertical command skips its notification for a
  // zero delta.
  view.OnHorizontalScroll();
}
