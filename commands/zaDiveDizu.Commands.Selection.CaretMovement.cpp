/*
 * Works out where the caret goes for moves by character, word, paragraph, page, screen, line and
 * document edge, and how a selection grows when the move extends it. A ChangePosition method takes
 * the current model position and returns a log position, and returning the position it was given
 * means that the caret stays. Character, word and paragraph moves read the piece table and its
 * visible-text filter, while page, screen and line moves read the caret's layout position and the
 * view's pages. Screen moves also override ChangeSelection, because they must scroll first and
 * then find the text under the old caret point. The macros and the table at the end tie the
 * classes to identifiers, captions and registration.
 */
#include "commands/zaDiveDizu.Commands.Selection.CaretMovement.h"

#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Registration.h"
#include "commands/zaDiveDizu.Commands.Selection.CaretPlacement.h"
#include "commands/zaDiveDizu.Commands.Selection.EnsureCaretVisible.h"
#include "commands/zaDiveDizu.Commands.Strs.h"
#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableIterators.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "platform/Platform.TextBoundary.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"
#include "view/zaDiveDizu.View.Core.Control.h"
#include "view/zaDiveDizu.View.Core.PageViewInfo.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <optional>

namespace {

// A position inside a user-perceived character moves to its edge in the direction of
// travel: a caret between the halves of a surrogate pair, or between a base and its
// combining mark, would split the character when typing there.
int32_t SnapToGraphemeBoundary(const TdxPieceTable& APieceTable, int32_t ALogPosition, bool AForward) {
  // Position 0 and positions past the document's end are returned untouched, so the cluster
  // context is requested only for positions from 1 up to and including the end.
  if (ALogPosition <= 0 || ALogPosition > APieceTable.GetDocumentEndLogPosition()) return ALogPosition;
  const TdxPieceTable::TClusterContext context = APieceTable.GetClusterContext(ALogPosition);
  const int32_t offset = context.Offset;
  if (TdxTextBoundary::IsGraphemeBoundary(context.Text, offset)) return ALogPosition;
  // ALogPosition - offset is the log position at which the context's text begins, and the boundary
  // found is an index into that text. With a surrogate pair starting at 10 and the text beginning
  // there, position 11 has offset 1: forward gives 11 - 1 + 2 = 12, backward 11 - 1 + 0 = 10.
  return ALogPosition - offset + (AForward ? TdxTextBoundary::NextGraphemeBoundary(context.Text, offset)
                                           : TdxTextBoundary::PreviousGraphemeBoundary(context.Text, offset));
}

// APos, at a run's start, as the end of the run before it.
TdxDocumentModelPosition EndOfPreviousRun(const TdxPieceTable& APieceTable, const TdxDocumentModelPosition& APos) {
  // The log position stays the same and only the run it is expressed in changes. At log position
  // 20 with a run of 5 characters before it, the result has run start 15 and so lies at that run's
  // end. The caller must make sure that the run index is above 0.
  TdxDocumentModelPosition result = APos;
  const int32_t runIndex = APos.RunIndex() - 1;
  result.SetRunIndex(runIndex);
  result.SetRunStartLogPosition(APos.LogPosition() - APieceTable.GetRuns()->GetItem(runIndex)->GetLength());
  return result;
}

}  // namespace

// ---- the common base ----

bool TdxCaretMovementCommandBase::HasSelectionToCollapse() const {
  // True for a plain move while something is selected. The character and word moves then return
  // the position they were given, so the first key press drops the selection instead of travelling
  // on from it.
  return !GetExtendSelection() && GetDocumentModel()->GetSelection()->GetLength() != 0;
}

// Both limits come from the active piece table, so in a story other than the main one they are
// that story's own start and end.
int32_t TdxCaretMovementCommandBase::DocumentStart() const { return GetActivePieceTable()->GetDocumentStartLogPosition(); }

int32_t TdxCaretMovementCommandBase::DocumentEnd() const { return GetActivePieceTable()->GetDocumentEndLogPosition(); }

// Only the end of the table selection follows a horizontal extension. The extensions by line and
// to the document's end further down update its start as well.
template <class TBase>
void TdxExtendHorizontalCommand<TBase>::UpdateTableSelectionAfterSelectionUpdated(int32_t ALogPosition) {
  this->GetDocumentModel()->GetSelection()->UpdateTableSelectionEnd(ALogPosition, false);
}

// The member above is defined in this source and not in the header, so its code exists for the
// bases listed here. Extending another horizontal command this way needs a line of its own, or the
// link fails.
template class TdxExtendHorizontalCommand<TdxPreviousCharacterCommand>;
template class TdxExtendHorizontalCommand<TdxNextCharacterCommand>;
template class TdxExtendHorizontalCommand<TdxPreviousWordCommand>;
template class TdxExtendHorizontalCommand<TdxNextWordCommand>;
template class TdxExtendHorizontalCommand<TdxPreviousParagraphCommand>;
template class TdxExtendHorizontalCommand<TdxNextParagraphCommand>;

// ---- characters ----

int32_t TdxPreviousCharacterCommand::ChangePosition(const TdxDocumentModelPosition& APos) {
  const TdxSelection& selection = *GetDocumentModel()->GetSelection();
  // A selected field picture result is the exception to collapsing: the caret moves on from it as
  // if nothing were selected.
  if (HasSelectionToCollapse() && !selection.IsSelectFieldPictureResult()) return APos.LogPosition();
  if (APos.LogPosition() <= DocumentStart()) return APos.LogPosition();
  const TdxPieceTable& pieceTable = *GetActivePieceTable();
  const TdxVisibleTextFilterBase& filter = pieceTable.NavigationVisibleTextFilter();
  int32_t result = filter.GetPrevVisibleLogPosition(APos, false);
  // At a run's start the filter only steps into the end of the run before: step on from there.
  if (result == APos.LogPosition() && APos.GetRunOffset() == 0 && APos.RunIndex() > 0)
    result = filter.GetPrevVisibleLogPosition(EndOfPreviousRun(pieceTable, APos), false);
  // A result before the document's start means that no visible position was found on this side, so
  // the caret stays where it is.
  if (result < DocumentStart()) return APos.LogPosition();
  // The snap goes backward, in the direction of travel, so a step that lands between a base and
  // its combining mark ends before the base.
  return SnapToGraphemeBoundary(pieceTable, result, false);
}

// Mirrors the backward move, with GetMaxPosition as its limit. The snap must go forward here: from
// 10, in front of a surrogate pair, a filter result of 11 becomes 12, while a backward snap would
// return 10 and the caret would never get past the pair.
int32_t TdxNextCharacterCommand::ChangePosition(const TdxDocumentModelPosition& APos) {
  const TdxSelection& selection = *GetDocumentModel()->GetSelection();
  if (HasSelectionToCollapse() && !selection.IsSelectFieldPictureResult()) return APos.LogPosition();
  if (APos.LogPosition() >= GetMaxPosition()) return APos.LogPosition();
  const TdxPieceTable& pieceTable = *GetActivePieceTable();
  const int32_t result = pieceTable.NavigationVisibleTextFilter().GetNextVisibleLogPosition(APos, false);
  return SnapToGraphemeBoundary(pieceTable, result, true);
}

// ---- words ----

int32_t TdxPrevNextWordCommand::ChangePosition(const TdxDocumentModelPosition& APos) {
  // Unlike the character moves, this makes no exception for a selected field picture result.
  if (HasSelectionToCollapse()) return APos.LogPosition();
  TdxVisibleWordsIterator iterator(GetActivePieceTable());
  return (GetForward() ? iterator.MoveForward(APos) : iterator.MoveBack(APos)).LogPosition();
}

// ---- paragraphs ----

int32_t TdxPrevNextParagraphCommandBase::GetVisibleParagraphStart(int32_t AParagraphIndex, bool APreferPrevious) const {
  // Returns the paragraph's own start when its first run is visible, otherwise the start of a
  // visible run near it, or -1 when there is none. The run found may belong to another paragraph
  // if this one is wholly hidden.
  const TdxPieceTable& pieceTable = *GetActivePieceTable();
  const TdxSimpleParagraph& paragraph = *pieceTable.GetParagraphs()->GetItem(AParagraphIndex);
  const TdxVisibleTextFilterBase& filter = pieceTable.NavigationVisibleTextFilter();
  const int32_t firstRun = paragraph.GetFirstRunIndex();
  if (filter.IsRunVisible(firstRun)) return paragraph.GetLogPosition();
  int32_t run = filter.GetNextVisibleRunIndex(firstRun);
  // Going up, a wholly hidden paragraph must not send the caret below itself. With runs 4 to 6
  // hidden and run 7 the next visible one, a forward search keeps run 7, while a backward one
  // looks for the nearest visible run before run 4.
  if (APreferPrevious && run > paragraph.GetLastRunIndex()) run = filter.GetPrevVisibleRunIndex(firstRun);
  // An index outside the run list, at either end, means that the search found no visible run.
  if (run < 0 || run >= pieceTable.GetRuns()->GetCount()) return -1;
  return TdxDocumentModelPosition::FromRunStart(GetActivePieceTable(), run).LogPosition();
}

// The topmost target for the backward paragraph move: the start of the first paragraph if its run
// is visible. Otherwise the filter's next position is stepped back by one, so an answer of 6 gives
// 5, except that the document's end is returned as it is.
int32_t TdxPreviousParagraphCommand::GetMinPosition() const {
  TdxPieceTable* pieceTable = GetActivePieceTable();
  const TdxDocumentModelPosition start = TdxDocumentModelPosition::FromParagraphStart(pieceTable, 0);
  const TdxVisibleTextFilterBase& filter = pieceTable->NavigationVisibleTextFilter();
  if (filter.IsRunVisible(start.RunIndex())) return start.LogPosition();
  const int32_t next = filter.GetNextVisibleLogPosition(start, false);
  return next == DocumentEnd() ? next : next - 1;
}

// From inside a paragraph the caret goes to that paragraph's visible start, and from the start it
// goes to the paragraph before. Where no visible start is found, GetMinPosition is the target.
int32_t TdxPreviousParagraphCommand::ChangePosition(const TdxDocumentModelPosition& APos) {
  const int32_t index = APos.ParagraphIndex();
  const int32_t own = GetVisibleParagraphStart(index, true);
  const bool atStart = APos.LogPosition() == GetActivePieceTable()->GetParagraphs()->GetItem(index)->GetLogPosition();
  // The last test keeps the caret from getting stuck when a paragraph begins with hidden text. If
  // the paragraph starts at 20 and its first visible run at 24, a caret at 24 is not at the
  // paragraph's start, yet its own target is 24 again, so the move goes on to the previous
  // paragraph.
  if (!atStart && own >= 0 && own != APos.LogPosition()) return own;
  if (index == 0) return GetMinPosition();
  const int32_t previous = GetVisibleParagraphStart(index - 1, true);
  return previous >= 0 ? previous : GetMinPosition();
}

// The counterpart of GetMinPosition for the forward move: the end of the last paragraph, or the
// filter's previous position plus one when that end is hidden, with the document's start returned
// as it is.
int32_t TdxNextParagraphCommand::GetMaxPosition() const {
  TdxPieceTable* pieceTable = GetActivePieceTable();
  const int32_t last = pieceTable->GetParagraphs()->GetCount() - 1;
  const TdxDocumentModelPosition end = TdxDocumentModelPosition::FromParagraphEnd(pieceTable, last);
  const TdxVisibleTextFilterBase& filter = pieceTable->NavigationVisibleTextFilter();
  if (filter.IsRunVisible(end.RunIndex())) return end.LogPosition();
  const int32_t previous = filter.GetPrevVisibleLogPosition(end, false);
  return previous == DocumentStart() ? previous : previous + 1;
}

int32_t TdxNextParagraphCommand::ChangePosition(const TdxDocumentModelPosition& APos) {
  const int32_t index = APos.ParagraphIndex();
  // From the last paragraph there is no next start to go to, so the caret goes to the end of the
  // text instead of staying put.
  if (index + 1 >= GetActivePieceTable()->GetParagraphs()->GetCount()) return GetMaxPosition();
  const int32_t next = GetVisibleParagraphStart(index + 1, false);
  return next >= 0 ? next : GetMaxPosition();
}

// ---- pages ----

int32_t TdxPrevNextPageCommandBase::PageCount() const { return GetActiveView()->DocumentLayout().Pages().GetCount(); }

// Finds the caret's page by identity in the current layout. The result is -1 when the caret's
// layout position has no page in the collection, and the page moves answer that by leaving the
// caret alone.
int32_t TdxPrevNextPageCommandBase::CaretPageIndex() const {
  const TdxPage* page = GetCaretPosition().LayoutPosition().Page();
  const TdxPageCollection& pages = GetActiveView()->DocumentLayout().Pages();
  for (int32_t i = 0; i < pages.GetCount(); ++i)
    if (pages.GetItem(i) == page) return i;
  return -1;
}

// APageIndex must be a valid page index. The position is looked up in the active piece table, not
// always in the main one.
int32_t TdxPrevNextPageCommandBase::PageFirstPosition(int32_t APageIndex) const {
  return GetActiveView()->DocumentLayout().Pages().GetItem(APageIndex)->GetFirstPosition(*GetActivePieceTable()).LogPosition();
}

// 72 points are one inch. Dividing by the scale factor keeps the distance the same on screen at
// any zoom: at a scale of 2 it is half as many units.
int32_t TdxPrevNextPageCommandBase::PhysicalOffsetAboveTargetRow() const {
  const float units = GetDocumentModel()->LayoutUnitConverter().PointsToFontUnitsF(72.0f);
  return static_cast<int32_t>(std::nearbyint(units / GetActiveView()->GetScaleFactor()));
}

// Replaces the usual scroll command with one that takes an offset above the target row, which must
// be set before the command is handed out.
std::unique_ptr<TdxCommand> TdxPrevNextPageCommandBase::CreateEnsureCaretVisibleVerticallyCommand() {
  auto result = std::make_unique<TdxEnsureCaretVisibleVerticallyForMovePrevNextPageCommand>(DiveDizuControl());
  result->SetPhysicalOffsetAboveTargetRow(PhysicalOffsetAboveTargetRow());
  return result;
}

// Once at the start (the run after the change), the first page's top comes into view too.
std::unique_ptr<TdxCommand> TdxStartOfDocumentCommand::CreateEnsureCaretVisibleVerticallyCommand() {
  // The selection's end is read when the command is created, so the same method gives different
  // commands before and after the move.
  if (GetDocumentModel()->GetSelection()->GetEnd() > DocumentStart())
    return TdxCaretMovementCommandBase::CreateEnsureCaretVisibleVerticallyCommand();
  return std::make_unique<TdxEnsureCaretVisibleVerticallyForDocumentStartCommand>(DiveDizuControl());
}

// Once at the end (the run after the change), the rest of the last page comes into view too.
std::unique_ptr<TdxCommand> TdxEndOfDocumentCommand::CreateEnsureCaretVisibleVerticallyCommand() {
  if (GetDocumentModel()->GetSelection()->GetEnd() < DocumentEnd())
    return TdxCaretMovementCommandBase::CreateEnsureCaretVisibleVerticallyCommand();
  return std::make_unique<TdxEnsureCaretVisibleVerticallyForDocumentEndCommand>(DiveDizuControl());
}

int32_t TdxPreviousPageCommand::ChangePosition(const TdxDocumentModelPosition& APos) {
  const int32_t index = CaretPageIndex();
  if (index < 0) return APos.LogPosition();
  TdxDocumentModelPosition first = APos;
  // On page 0 the maximum makes the page its own target, so the caret goes to the top of the first
  // page.
  first.SetLogPosition(PageFirstPosition(std::max(index - 1, 0)));
  // A new log position is followed by Update before the position is passed on, because the run and
  // paragraph in the copy still belong to the old one.
  first.Update();
  return GetLeftVisibleLogPosition(first);
}

int32_t TdxNextPageCommand::ChangePosition(const TdxDocumentModelPosition& APos) {
  const int32_t index = CaretPageIndex();
  if (index < 0) return APos.LogPosition();
  // On the last page there is no next page to enter, and GetLastPagePosition decides the target
  // within the current one.
  if (index + 1 < PageCount()) return PageFirstPosition(index + 1);
  return GetLastPagePosition(index);
}

// ---- screens ----

bool TdxPrevNextScreenCommandBase::CanChangePosition(const TdxDocumentModelPosition&) {
  // Screen moves are available in the main story only.
  return GetActivePieceTable()->GetIsMain();
}

int32_t TdxPrevNextScreenCommandBase::ChangePosition(const TdxDocumentModelPosition&) {
  // The target when no screen can be scrolled: the edge of the text in the direction of travel.
  return GetForward() ? DocumentEnd() : DocumentStart();
}

bool TdxPrevNextScreenCommandBase::ScrollScreen() {
  TzaDiveDizuView& view = *GetActiveView();
  TzaDiveDizuViewVerticalScrollController& controller = view.VerticalScrollController();
  const bool scrolled = GetForward() ? controller.ScrollPageDown() : controller.ScrollPageUp();
  // The view is notified only after a real scroll. A false result tells ChangeSelection to fall
  // back to the ordinary move.
  if (scrolled) view.OnVerticalScroll();
  return scrolled;
}

bool TdxPrevNextScreenCommandBase::ShouldCalculateNewCaretLogPosition(int32_t AOldEnd, int32_t ANewEnd) const {
  // An unchanged selection end means that placing the caret at the old point had no effect, so a
  // target has to be calculated. Going up, position 0 is left out because nothing lies above it.
  return GetForward() ? AOldEnd == ANewEnd : AOldEnd == ANewEnd && ANewEnd != 0;
}

bool TdxPrevNextScreenCommandBase::IsNewPositionInCorrectDirection(int32_t AOldEnd, int32_t ANewEnd) const {
  // The comparison is strict, so a target equal to the old end does not count as progress.
  return GetForward() ? AOldEnd < ANewEnd : ANewEnd < AOldEnd;
}

std::unique_ptr<TdxNextCaretPositionLineCalculator> TdxPrevNextScreenCommandBase::CreateCaretPositionCalculator() const {
  if (GetForward()) return std::make_unique<TdxNextCaretPositionLineDownCalculator>(DiveDizuControl());
  return std::make_unique<TdxNextCaretPositionLineUpCalculator>(DiveDizuControl());
}

std::unique_ptr<TdxCommand> TdxPrevNextScreenCommandBase::CreatePlaceCaretToPhysicalPointCommand(
    const TdxPoint& APhysicalPoint) {
  std::unique_ptr<TdxPlaceCaretToPhysicalPointCommand> result;
  if (GetExtendSelection())
    result = std::make_unique<TdxExtendSelectionToPhysicalPointCommand>(DiveDizuControl());
  else
    result = std::make_unique<TdxPlaceCaretToPhysicalPointCommand>(DiveDizuControl());
  result->SetPhysicalPoint(APhysicalPoint);
  // The placement is told not to update the caret's X, so that a vertical move does not replace
  // the column the caret set out from.
  result->SetUpdateCaretX(false);
  return result;
}

// Finds the log position for a physical point after the scroll. INT32_MAX means that there is no
// target, because the point is over no page or the column there has no rows, and the caller then
// leaves the selection as it is.
int32_t TdxPrevNextScreenCommandBase::CalculateCaretNewLogPosition(const TdxPoint& APhysicalPoint) {
  TzaDiveDizuView& view = *GetActiveView();
  const TdxPageViewInfoRow* pageRow = view.PageViewInfoGenerator().GetPageRowAtPoint(APhysicalPoint, true);
  const TdxPageViewInfo* pageViewInfo = pageRow ? pageRow->GetPageAtPoint(APhysicalPoint, false) : nullptr;
  if (!pageViewInfo) return INT32_MAX;
  // Row bounds are compared in the page's logical coordinates, so the physical point has to be
  // converted before the column and row are chosen.
  const TdxPoint logical = view.CreateLogicalPoint(pageViewInfo->ClientBounds(), APhysicalPoint);
  const std::unique_ptr<TdxNextCaretPositionLineCalculator> calculator = CreateCaretPositionCalculator();
  TdxColumn* column = calculator->GetTargetColumn(*pageViewInfo->Page(), logical.X);
  if (!column || column->GetRows().GetCount() == 0) return INT32_MAX;
  const TdxRowCollection& rows = column->GetRows();
  // Tells whether the point is already at or beyond the column's last row going down, or its first
  // row going up. With the last row's top at 900, a Y of 950 makes the calculator look for the
  // row, while a Y of 500 takes the column's first row as set below.
  const bool anotherPage = GetForward() ? logical.Y > rows.Last()->Bounds().Top : logical.Y < rows.First()->Bounds().Bottom;
  int32_t x = logical.X;
  TdxRow* row = GetForward() ? rows.First() : rows.Last();
  if (anotherPage) {
    row = calculator->ObtainTargetRowFromCurrentPageViewInfoAndCaretX(*pageViewInfo, nullptr, x);
    // No further row in this direction means that the text ends here, so its edge is the target.
    if (!row) return GetForward() ? DocumentEnd() : DocumentStart();
  }
  return calculator->GetTargetCharacter(*row, x).FirstPosition.LogPosition();
}

// Scrolls by a screen and puts the caret at the same physical point, which now shows other text.
// If that does not move the selection's end, a position is calculated, and if this is no progress
// either, the move goes one line further.
void TdxPrevNextScreenCommandBase::ChangeSelection(TdxSelection& ASelection) {
  TdxCaretPosition& caret = GetCaretPosition();
  const TdxPageViewInfo* pageViewInfo = caret.PageViewInfo();
  // Taken before scrolling, which replaces the page view infos on screen. The page view info
  // is there whenever the caret's page is on screen, also when its row or character is not.
  std::optional<TdxPoint> physical;
  if (pageViewInfo && caret.HasCaretBounds()) {
    const TdxRect bounds = caret.CalculateCaretBounds();
    physical = GetActiveView()->CreatePhysicalPoint(*pageViewInfo, TdxPoint{bounds.Left, bounds.Top});
  }
  // The test for the point comes first, so nothing is scrolled when the caret has no place on
  // screen. In both cases the base class carries out the move.
  if (!physical || !ScrollScreen()) {
    TdxCaretMovementCommandBase::ChangeSelection(ASelection);
    return;
  }
  // Must be read before the placement runs, since the checks below compare the end before and
  // after it.
  const int32_t oldEnd = ASelection.GetEnd();
  if (std::unique_ptr<TdxCommand> place = CreatePlaceCaretToPhysicalPointCommand(*physical)) place->Execute();
  // The placement moved the end, so the selection is already right and must not be set again.
  if (!ShouldCalculateNewCaretLogPosition(oldEnd, ASelection.GetEnd())) return;
  int32_t position = CalculateCaretNewLogPosition(*physical);
  if (position == INT32_MAX) return;
  if (!IsNewPositionInCorrectDirection(oldEnd, position)) {
    // The line calculator starts from the caret, so its layout has to be brought up to date to row
    // level after the scroll. Going down from 500, a calculated 480 is rejected and the line below
    // the caret is tried. If that yields nothing, 480 stays the target.
    if (!UpdateCaretPosition(TdxDocumentLayoutDetailsLevel::Row)) return;
    if (const std::optional<int32_t> further = CreateCaretPositionCalculator()->CalculateNextPosition(caret)) position = *further;
  }
  ASelection.SetEnd(position);
  // A plain move sets both ends to one position and leaves an empty selection. An extending move
  // keeps the start as its anchor.
  if (!GetExtendSelection()) ASelection.SetStart(position);
}

// ---- line start and end ----

int32_t TdxStartOfLineCommand::ChangePosition(const TdxDocumentModelPosition& APos) {
  const TdxRow* row = GetCaretPosition().LayoutPosition().Row();
  // Without a row in the layout position there is no line to measure, so the caret stays.
  if (!row) return APos.LogPosition();
  return GetLeftVisibleLogPosition(row->GetFirstPosition(*GetActivePieceTable()));
}

int32_t TdxEndOfLineCommand::ChangePosition(const TdxDocumentModelPosition& APos) {
  const TdxRow* row = GetCaretPosition().LayoutPosition().Row();
  return row ? row->GetLastPosition(*GetActivePieceTable()).LogPosition() : APos.LogPosition();
}

// ChangePosition returns the row's last position, which lies in front of its last character, and
// here it is decided whether the end goes behind that character. True means that the end stands at
// ALogPosition + 1, false that it stays at ALogPosition.
bool TdxEndOfLineCommand::ApplyNewPositionToSelectionEnd(TdxSelection& ASelection, int32_t ALogPosition) {
  ASelection.SetEnd(ALogPosition);
  if (GetExtendSelection()) {
    // An extension takes in the last character whatever it is, a paragraph mark included, but
    // there is nothing to take in at the document's end.
    if (ALogPosition >= DocumentEnd()) return false;
    ASelection.SetEnd(ALogPosition + 1);
    return true;
  }
  TdxPieceTable* pieceTable = GetActivePieceTable();
  TdxDocumentModelPosition end(pieceTable);
  end.SetLogPosition(ALogPosition);
  end.Update();
  const TdxTextRunBase& run = *pieceTable->GetRuns()->GetItem(end.RunIndex());
  // Behind the paragraph mark the caret would already be in the next paragraph, so it stops in
  // front of the mark.
  if (dynamic_cast<const TdxParagraphRun*>(&run)) return false;
  const std::u16string text = run.GetNonEmptyText(pieceTable->TextBuffer());
  const auto offset = static_cast<size_t>(end.GetRunOffset());
  // A vertical tab in the text is treated like a paragraph mark, so the caret stays before it. For
  // a wrapped row whose last character is a letter at 12, neither test applies and the end becomes
  // 13. The size check guards the index into the run's text.
  if (offset < text.size() && text[offset] == u'\v') return false;
  ASelection.SetEnd(ALogPosition + 1);
  return true;
}

// ---- document start and end ----

void TdxExtendEndOfDocumentCommand::UpdateTableSelectionAfterSelectionUpdated(int32_t ALogPosition) {
  TdxSelection& selection = *GetDocumentModel()->GetSelection();
  selection.UpdateTableSelectionStart(ALogPosition);
  selection.UpdateTableSelectionEnd(ALogPosition, false);
}

// ---- lines ----

int32_t TdxLineUpDownCommandBase::ChangePosition(const TdxDocumentModelPosition& APos) {
  const std::unique_ptr<TdxNextCaretPositionLineCalculator> calculator = CreateNextCaretPositionCalculator();
  // No value means that there is no line in this direction, and the caret stays.
  const std::optional<int32_t> result = calculator->CalculateNextPosition(GetCaretPosition());
  if (!result) return APos.LogPosition();
  TdxDocumentModelPosition position(GetActivePieceTable());
  position.SetLogPosition(*result);
  position.Update();
  return GetLeftVisibleLogPosition(position);
}

std::unique_ptr<TdxNextCaretPositionLineCalculator> TdxPreviousLineCommand::CreateNextCaretPositionCalculator() const {
  return std::make_unique<TdxNextCaretPositionLineUpCalculator>(DiveDizuControl());
}

// The extending line commands use calculators of their own, so their target is not bound to be
// that of the plain line move.
std::unique_ptr<TdxNextCaretPositionLineCalculator> TdxExtendPreviousLineCommand::CreateNextCaretPositionCalculator() const {
  return std::make_unique<TdxExtendNextCaretPositionLineUpCalculator>(DiveDizuControl());
}

std::unique_ptr<TdxNextCaretPositionLineCalculator> TdxNextLineCommand::CreateNextCaretPositionCalculator() const {
  return std::make_unique<TdxNextCaretPositionLineDownCalculator>(DiveDizuControl());
}

std::unique_ptr<TdxNextCaretPositionLineCalculator> TdxExtendNextLineCommand::CreateNextCaretPositionCalculator() const {
  return std::make_unique<TdxExtendNextCaretPositionLineDownCalculator>(DiveDizuControl());
}

void TdxExtendPreviousLineCommand::UpdateTableSelectionAfterSelectionUpdated(int32_t ALogPosition) {
  TdxSelection& selection = *GetDocumentModel()->GetSelection();
  selection.UpdateTableSelectionStart(ALogPosition);
  selection.UpdateTableSelectionEnd(ALogPosition, false);
}

// Both calls get the same position, but the end is updated before the start, the reverse of the
// upward extension.
void TdxExtendNextLineCommand::UpdateTableSelectionAfterSelectionUpdated(int32_t ALogPosition) {
  TdxSelection& selection = *GetDocumentModel()->GetSelection();
  selection.UpdateTableSelectionEnd(ALogPosition, false);
  selection.UpdateTableSelectionStart(ALogPosition);
}

// ---- identifiers and captions ----

#define VELMO_MOVEMENT_ID(AClass, AId) \
  TzaDiveDizuCommandId AClass::Id() { return TzaDiveDizuCommandId::AId; }
// AText is pasted into two resource names: MoveBackward gives
// szaDiveDizuCommandMoveBackwardMenuCaption and szaDiveDizuCommandMoveBackwardDescription. It is
// separate from the identifier, which for the same class is PreviousCharacter.
#define VELMO_MOVEMENT_TEXTS(AClass, AText)                                                                   \
  TdxString AClass::GetMenuCaption() { return GetResString(szaDiveDizuCommand##AText##MenuCaption); } \
  TdxString AClass::GetDescription() { return GetResString(szaDiveDizuCommand##AText##Description); }

// Each class here has its own identifier, the extending ones too, while the caption list below
// names plain moves only.
VELMO_MOVEMENT_ID(TdxPreviousCharacterCommand, PreviousCharacter)
VELMO_MOVEMENT_ID(TdxNextCharacterCommand, NextCharacter)
VELMO_MOVEMENT_ID(TdxExtendPreviousCharacterCommand, ExtendPreviousCharacter)
VELMO_MOVEMENT_ID(TdxExtendNextCharacterCommand, ExtendNextCharacter)
VELMO_MOVEMENT_ID(TdxPreviousWordCommand, PreviousWord)
VELMO_MOVEMENT_ID(TdxNextWordCommand, NextWord)
VELMO_MOVEMENT_ID(TdxExtendPreviousWordCommand, ExtendPreviousWord)
VELMO_MOVEMENT_ID(TdxExtendNextWordCommand, ExtendNextWord)
VELMO_MOVEMENT_ID(TdxPreviousParagraphCommand, PreviousParagraph)
VELMO_MOVEMENT_ID(TdxNextParagraphCommand, NextParagraph)
VELMO_MOVEMENT_ID(TdxExtendPreviousParagraphCommand, ExtendPreviousParagraph)
VELMO_MOVEMENT_ID(TdxExtendNextParagraphCommand, ExtendNextParagraph)
VELMO_MOVEMENT_ID(TdxPreviousPageCommand, PreviousPage)
VELMO_MOVEMENT_ID(TdxNextPageCommand, NextPage)
VELMO_MOVEMENT_ID(TdxExtendPreviousPageCommand, ExtendPreviousPage)
VELMO_MOVEMENT_ID(TdxExtendNextPageCommand, ExtendNextPage)
VELMO_MOVEMENT_ID(TdxPreviousScreenCommand, PreviousScreen)
VELMO_MOVEMENT_ID(TdxNextScreenCommand, NextScreen)
VELMO_MOVEMENT_ID(TdxExtendPreviousScreenCommand, ExtendPreviousScreen)
VELMO_MOVEMENT_ID(TdxExtendNextScreenCommand, ExtendNextScreen)
VELMO_MOVEMENT_ID(TdxStartOfLineCommand, StartOfLine)
VELMO_MOVEMENT_ID(TdxEndOfLineCommand, EndOfLine)
VELMO_MOVEMENT_ID(TdxExtendStartOfLineCommand, ExtendStartOfLine)
VELMO_MOVEMENT_ID(TdxExtendEndOfLineCommand, ExtendEndOfLine)
VELMO_MOVEMENT_ID(TdxStartOfDocumentCommand, StartOfDocument)
VELMO_MOVEMENT_ID(TdxEndOfDocumentCommand, EndOfDocument)
VELMO_MOVEMENT_ID(TdxExtendStartOfDocumentCommand, ExtendStartOfDocument)
VELMO_MOVEMENT_ID(TdxExtendEndOfDocumentCommand, ExtendEndOfDocument)
VELMO_MOVEMENT_ID(TdxPreviousLineCommand, PreviousLine)
VELMO_MOVEMENT_ID(TdxNextLineCommand, NextLine)
VELMO_MOVEMENT_ID(TdxExtendPreviousLineCommand, ExtendPreviousLine)
VELMO_MOVEMENT_ID(TdxExtendNextLineCommand, ExtendNextLine)

VELMO_MOVEMENT_TEXTS(TdxPreviousCharacterCommand, MoveBackward)
VELMO_MOVEMENT_TEXTS(TdxNextCharacterCommand, MoveForward)
VELMO_MOVEMENT_TEXTS(TdxPreviousWordCommand, MovePreviousWord)
VELMO_MOVEMENT_TEXTS(TdxNextWordCommand, MoveNextWord)
VELMO_MOVEMENT_TEXTS(TdxPreviousParagraphCommand, MovePreviousParagraph)
VELMO_MOVEMENT_TEXTS(TdxNextParagraphCommand, MoveNextParagraph)
VELMO_MOVEMENT_TEXTS(TdxPreviousPageCommand, MovePreviousPage)
VELMO_MOVEMENT_TEXTS(TdxNextPageCommand, MoveNextPage)
VELMO_MOVEMENT_TEXTS(TdxPreviousScreenCommand, MoveScreenUp)
VELMO_MOVEMENT_TEXTS(TdxNextScreenCommand, MoveScreenDown)
VELMO_MOVEMENT_TEXTS(TdxStartOfLineCommand, MoveToStartOfLine)
VELMO_MOVEMENT_TEXTS(TdxEndOfLineCommand, MoveToEndOfLine)
VELMO_MOVEMENT_TEXTS(TdxStartOfDocumentCommand, MoveToBeginOfDocument)
VELMO_MOVEMENT_TEXTS(TdxEndOfDocumentCommand, MoveToEndOfDocument)
VELMO_MOVEMENT_TEXTS(TdxPreviousLineCommand, MoveLineUp)
VELMO_MOVEMENT_TEXTS(TdxNextLineCommand, MoveLineDown)

#undef VELMO_MOVEMENT_ID
#undef VELMO_MOVEMENT_TEXTS

// ---- the command table ----

std::span<const TdxControlCommandClass* const> CaretMovementCommandClasses() {
  using C = TdxControlCommandClass;
  // The size must match the list: a surplus entry does not compile, but a missing one leaves a
  // null pointer at the end. The array is static because the returned span only refers to it.
  static const std::array<const C*, 32> Result{
      &C::Of<TdxPreviousCharacterCommand>(),     &C::Of<TdxNextCharacterCommand>(),
      &C::Of<TdxExtendPreviousCharacterCommand>(), &C::Of<TdxExtendNextCharacterCommand>(),
      &C::Of<TdxPreviousWordCommand>(),          &C::Of<TdxNextWordCommand>(),
      &C::Of<TdxExtendPreviousWordCommand>(),    &C::Of<TdxExtendNextWordCommand>(),
      &C::Of<TdxPreviousParagraphCommand>(),     &C::Of<TdxNextParagraphCommand>(),
      &C::Of<TdxExtendPreviousParagraphCommand>(), &C::Of<TdxExtendNextParagraphCommand>(),
      &C::Of<TdxPreviousPageCommand>(),          &C::Of<TdxNextPageCommand>(),
      &C::Of<TdxExtendPreviousPageCommand>(),    &C::Of<TdxExtendNextPageCommand>(),
      &C::Of<TdxPreviousScreenCommand>(),        &C::Of<TdxNextScreenCommand>(),
      &C::Of<TdxExtendPreviousScreenCommand>(),  &C::Of<TdxExtendNextScreenCommand>(),
      &C::Of<TdxStartOfLineCommand>(),           &C::Of<TdxEndOfLineCommand>(),
      &C::Of<TdxExtendStartOfLineCommand>(),     &C::Of<TdxExtendEndOfLineCommand>(),
      &C::Of<TdxStartOfDocumentCommand>(),       &C::Of<TdxEndOfDocumentCommand>(),
      &C::Of<TdxExtendStartOfDocumentCommand>(), &C::Of<TdxExtendEndOfDocumentCommand>(),
      &C::Of<TdxPreviousLineCommand>(),          &C::Of<TdxNextLineCommand>(),
      &C::Of<TdxExtendPreviousLineCommand>(),    &C::Of<TdxExtendNextLineCommand>()};
  return Result;
}

void RegisterCaretMovementCommands(IdxInnerControl& AControl) {
  // Registration reads the same table, so a command missing from it is not registered here.
  RegisterCommandClasses(AControl, CaretMovementCommandClasses());
}
