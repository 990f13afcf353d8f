/*
 * Lays the characters of a paragraph into rows as a state machine. A state gathers characters into
 * a box, or takes a box of an earlier layout, measures it, asks the rows controller whether it
 * fits, then adds it or handles the overflow and picks a successor from the character that
 * follows. The states share the formatter's iterators and rows controller, so an overflow handler
 * must leave the iterator where its successor is to read. Break and anchor states lean on the
 * state before them to finish the row by its own rules. Floating objects must be approved before a
 * row ends, because ending a row rolls back the unapproved ones. The functions at the end turn
 * state values into state objects, some of which serve two values.
 */
#include "layout/zaDiveDizu.LayoutEngine.RowStates.h"

#include "layout/zaDiveDizu.LayoutEngine.BoxMeasurer.h"
#include "layout/zaDiveDizu.LayoutEngine.CharacterFormatter.h"
#include "layout/zaDiveDizu.LayoutEngine.CommonTypeCast.h"
#include "layout/zaDiveDizu.LayoutEngine.FloatingObjects.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphBoxFormatter.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphFrameBox.h"
#include "layout/zaDiveDizu.LayoutEngine.RowsController.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.Notes.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "platform/Platform.TextBoundary.h"

#include <algorithm>
#include <optional>

namespace {

using TState = TdxParagraphBoxFormatterState;
using TResult = TdxStateContinueFormatResult;
using TFit = TdxCanFitCurrentRowToColumnResult;
namespace C = TdxCharacters;
namespace R = TdxRowCharacters;

// Declared as not returning, so a switch or function may end with it and need no value of its own.
[[noreturn]] void InternalError() { TzaDiveDizuExceptions::ThrowInternalException(); }

// The finishing and overflow methods answer true when formatting must restart because of orphaned
// objects; this turns that answer into the state's result.
TResult RestartIf(bool ARestart) { return ARestart ? TResult::RestartDueOrphanedObjects : TResult::Success; }
TdxSize SizeOf(const TdxRect& ARect) { return {ARect.Width(), ARect.Height()}; }
// Every answer but RowFitted counts, so recreated text areas and a restart due to a floating
// object are treated as a row that does not fit.
bool NotFitted(TFit AFit) { return AFit != TFit::RowFitted; }
bool Orphaned(TdxCompleteFormattingResult AResult) {
  return AResult != TdxCompleteFormattingResult::Success;
}

// The characters that end a word's box: spaces, anchors, tabs, breaks and dashes.
bool IsWordEnd(char16_t ACh) {
  return C::IsSpace(ACh) || ACh == R::FloatingObjectMark || ACh == C::TabMark || C::IsBreak(ACh) || C::IsDash(ACh);
}

// The iterator stands on its paragraph's section mark, and the next section starts on a
// page of its own: a page break just before the mark leaves it on the break's row, or the
// mark alone would fill a page that prints nothing.
bool IsSectionEndBeforeNewPage(const TdxParagraphBoxIterator& AIterator) {
  using S = TzaDiveDizuSectionStartType;
  // The character alone is not enough: the run must be a section run too, so the same character in
  // ordinary text does not match.
  if (AIterator.GetCurrentChar() != C::SectionMark || !dynamic_cast<const TdxSectionRun*>(AIterator.GetCurrentRun()))
    return false;
  const auto* model = dynamic_cast<const TdxDocumentModel*>(AIterator.PieceTable().DocumentModel());
  if (!model) return false;
  const TdxSectionCollection& sections = *model->GetSections();
  const int32_t index = AIterator.PieceTable().LookupSectionIndexByParagraphIndex(AIterator.Paragraph().GetIndex());
  // The last section has no successor and so no new page to wait for; an index below zero means
  // the paragraph was found in no section.
  if (index < 0 || index + 1 >= sections.GetCount()) return false;
  const S start = sections.GetItem(index + 1)->GeneralSettings().GetStartType();
  return start == S::NextPage || start == S::OddPage || start == S::EvenPage;
}

}  // namespace

// ---- the base -----------------------------------------------------------------------

TdxParagraphBoxIterator& TdxBoxFormatterStateBase::GetIterator() const { return *FFormatter.Iterator(); }
TdxRowsController& TdxBoxFormatterStateBase::RowsController() const { return FFormatter.RowsController(); }
TdxRow& TdxBoxFormatterStateBase::CurrentRow() const { return RowsController().CurrentRow(); }
TdxBoxMeasurer& TdxBoxFormatterStateBase::Measurer() const { return FFormatter.Measurer(); }
// Cells are laid out as paragraphs for now: a cell paragraph counts as in a table by itself.
bool TdxBoxFormatterStateBase::IsInTable() const {
  return RowsController().TablesController().IsInsideTable() || FFormatter.Paragraph().IsInCell();
}
bool TdxBoxFormatterStateBase::SupportsBreaks() const { return RowsController().SupportsColumnAndPageBreaks(); }

TdxParagraphBoxFormatterState TdxBoxFormatterStateBase::PreviousStateType() const {
  // Without a previous state the answer is RowEmpty, as if a new row had just begun.
  return FPreviousState ? FPreviousState->GetType() : TState::RowEmpty;
}

// The end is inclusive, so the difference is one less than the number of characters: a box from
// offset 0 to 10 has a difference of 10 and holds 11 characters.
bool TdxBoxFormatterStateBase::MaxTextLengthExceeded(const TdxBoxInfo& ABoxInfo) const {
  return ABoxInfo.EndPos().Offset() - ABoxInfo.StartPos().Offset() > TdxCharacterFormatterTextState::MaxTextLength;
}

// A box of an earlier layout is reused only when it begins exactly at the iterator. After a word
// was split inside a box the positions differ, and the text is gathered by characters instead.
TdxStateContinueFormatResult TdxBoxFormatterStateBase::ContinueFormat() {
  TdxParagraphBoxIterator& iterator = GetIterator();
  TdxBoxInfo boxInfo;
  boxInfo.SetStartPos(iterator.GetCurrentPosition());
  TdxBox* box = iterator.GetCurrentBox();
  if (CanUseBox() && box && box->GetStartPos() == iterator.GetCurrentPosition() &&
      box->GetStartPos().RunIndex() == iterator.RunIndex())
    return AddExistedBox(boxInfo);
  return ContinueFormatByCharacter(boxInfo);
}

TdxStateContinueFormatResult TdxBoxFormatterStateBase::AddExistedBox(TdxBoxInfo& ABoxInfo) {
  TdxParagraphBoxIterator& iterator = GetIterator();
  TdxBox* box = iterator.GetCurrentBox();
  ABoxInfo.SetBox(box);
  const int32_t runIndex = iterator.RunIndex();
  // The iterator goes past the box before the fit test, so a handler for a box that does not fit
  // has to roll it back to read the text again.
  iterator.NextBox();
  // The box's own end: the next box may start in a later visible run.
  ABoxInfo.SetEndPos(box->GetEndPos());
  // The result is worked out from where the next box begins, to match what a walk by characters
  // would have reported.
  ABoxInfo.SetIteratorResult(iterator.GetIsEnd()                ? TdxParagraphIteratorResult::Finished
                             : iterator.RunIndex() != runIndex ? TdxParagraphIteratorResult::RunFinished
                                                               : TdxParagraphIteratorResult::Success);
  return AfterAppend(AppendBox(ABoxInfo));
}

// The first character is taken without a terminator test; the state was chosen for it. In "abc
// def" a word state starts at offset 0 and stops on the space at 3, and the end becomes the
// position before, 2, so the box is "abc" and the iterator already stands on the space.
TdxStateContinueFormatResult TdxBoxFormatterStateBase::ContinueFormatByCharacter(TdxBoxInfo& ABoxInfo) {
  TdxParagraphBoxIterator& iterator = GetIterator();
  for (;;) {
    ABoxInfo.SetIteratorResult(iterator.Next());
    if (ABoxInfo.IteratorResult() != TdxParagraphIteratorResult::Success) break;
    if (IsTerminatorChar(iterator.GetCurrentChar())) break;
    ABoxInfo.SetEndPos(iterator.GetCurrentPosition());
    if (MaxTextLengthExceeded(ABoxInfo)) {
      // A box cut for its length is reported as if its run had ended, and the rest of the text
      // becomes a box of its own.
      ABoxInfo.SetIteratorResult(TdxParagraphIteratorResult::RunFinished);
      break;
    }
  }
  ABoxInfo.SetEndPos(iterator.GetPreviousPosition());
  return AfterAppend(AppendBox(ABoxInfo));
}

// If the append switched to another state, that state goes on from here and this one must not
// finish the paragraph. The test compares objects, so two state values served by one object count
// as the same state.
TdxStateContinueFormatResult TdxBoxFormatterStateBase::AfterAppend(TdxStateContinueFormatResult AResult) {
  // At the paragraph's end (for a hyphenated word: the word's end) this state finishes it.
  if (AResult != TResult::Success || &FFormatter.State() != this) return AResult;
  if (!GetIterator().GetIsEnd()) return TResult::Success;
  return RestartIf(FinishParagraphOrSection());
}

void TdxBoxFormatterStateBase::MeasureBoxContent(TdxBoxInfo& ABoxInfo) { Measurer().MeasureText(ABoxInfo); }

// The size comes from one of three places. Layout-dependent text is computed and measured anew,
// because its text can differ from the last layout; another existing box gives its stored size;
// without a box the text is measured through the state's own MeasureBoxContent.
void TdxBoxFormatterStateBase::MeasureBoxContentCore(TdxBoxInfo& ABoxInfo) {
  TdxBoxBase* box = ABoxInfo.Box();
  if (auto* dependent = CastUnlessCommon<TdxLayoutDependentTextBox, TdxTextBox>(box)) {
    FFormatter.CalculateLayoutDependentText(*dependent);
    Measurer().MeasureText(ABoxInfo, dependent->CalculatedText(), ABoxInfo.GetFontInfo(FFormatter.PieceTable()));
    return;
  }
  if (box) {
    // A TdxBox answers with its measured width instead of the width of its bounds; the height is
    // taken from the bounds in either case.
    const TdxBox* laidOut = CastCommonFirst<const TdxBox, TdxTextBox>(box);
    ABoxInfo.SetSize({laidOut ? laidOut->MeasuredWidth() : box->Bounds().Width(), box->Bounds().Height()});
    return;
  }
  MeasureBoxContent(ABoxInfo);
}

// Measuring comes first because the fit tests read the size. On a syllable mark the word may be
// broken here, so the box goes through CanAddBox, where the hyphenating states leave room for a
// hyphen; elsewhere the box is tested without one.
TdxStateContinueFormatResult TdxBoxFormatterStateBase::AppendBox(TdxBoxInfo& ABoxInfo) {
  MeasureBoxContentCore(ABoxInfo);
  const bool atSyllableMark = GetIterator().GetCurrentChar() == R::SyllableMark && FFormatter.SyllableIterator();
  return DispatchAddBoxResult(ABoxInfo, atSyllableMark ? CanAddBox(ABoxInfo) : CanAddBoxWithoutHyphen(ABoxInfo));
}

// Only Success adds the box. Too little width or height goes to the state's own handlers, while
// changed text areas send the whole row back, since its earlier boxes were placed for the old
// areas.
TdxStateContinueFormatResult TdxBoxFormatterStateBase::DispatchAddBoxResult(TdxBoxInfo& ABoxInfo, TdxAddBoxResult AResult) {
  switch (AResult) {
    case TdxAddBoxResult::Success:
      AddSuccess(ABoxInfo);
      return TResult::Success;
    case TdxAddBoxResult::HorizontalIntersect:
      return RestartIf(HorizontalOverfull(ABoxInfo));
    case TdxAddBoxResult::LeaveColumnPlain:
      return RestartIf(ColumnOverfull(TFit::PlainRowNotFitted, ABoxInfo));
    case TdxAddBoxResult::LeaveColumnFirstCellRow:
      return RestartIf(ColumnOverfull(TFit::FirstCellRowNotFitted, ABoxInfo));
    case TdxAddBoxResult::IntersectWithFloatObject:
      return RestartIf(FFormatter.RollbackToStartOfRow(TFit::TextAreasRecreated));
    case TdxAddBoxResult::RestartDueFloatingObject:
      // Returned at once, without adding the box or finishing the row; the caller has to start the
      // formatting again.
      return TResult::RestartDueFloatingObject;
  }
  InternalError();
}

// Height is tested before width, so a box that fails both leaves the column and is not wrapped.
// The width is asked for only when the row fits its column.
TdxAddBoxResult TdxBoxFormatterStateBase::CanAddBoxCore(TdxBoxInfo& ABoxInfo) {
  const TFit canFit = AcceptFirstRowOfColumn(RowsController().CanFitCurrentRowToColumn(ABoxInfo));
  switch (canFit) {
    case TFit::RowFitted:
      return RowsController().CanFitBoxToCurrentRow(ABoxInfo.Size()) ? TdxAddBoxResult::Success
                                                                     : TdxAddBoxResult::HorizontalIntersect;
    case TFit::TextAreasRecreated:
      return TdxAddBoxResult::IntersectWithFloatObject;
    case TFit::RestartDueFloatingObject:
      return TdxAddBoxResult::RestartDueFloatingObject;
    default:
      return GetAddBoxResultColumnOverfull(canFit);
  }
}

TdxAddBoxResult TdxBoxFormatterStateBase::CanAddBoxWithHyphenCore(TdxBoxInfo& ABoxInfo) {
  // The hyphen is measured for the box's end position and counted only in the test; the box keeps
  // its own width.
  return CanAddBoxWidenedBy(ABoxInfo, Measurer().MeasureHyphen(ABoxInfo.EndPos(), ABoxInfo).cx);
}

// The letter spacing after a word's last character may reach past the row's end, where
// no character follows to need it.
TdxAddBoxResult TdxBoxFormatterStateBase::CanAddWordBoxCore(TdxBoxInfo& ABoxInfo) {
  return CanAddBoxWidenedBy(ABoxInfo, -ABoxInfo.GetFontInfo(FFormatter.PieceTable()).LetterSpacing());
}

// Tests the box at another width and then restores its size, so the box added later has its real
// width. A box 100 wide with a hyphen of 6 is tested at 106; with a letter spacing of 2 it is
// tested at 98. The lower bound of 0 covers a spacing larger than the box.
TdxAddBoxResult TdxBoxFormatterStateBase::CanAddBoxWidenedBy(TdxBoxInfo& ABoxInfo, int32_t ADelta) {
  if (ADelta == 0) return CanAddBoxCore(ABoxInfo);
  const TdxSize size = ABoxInfo.Size();
  ABoxInfo.SetSize({std::max(0, size.cx + ADelta), size.cy});
  const TdxAddBoxResult result = CanAddBoxCore(ABoxInfo);
  ABoxInfo.SetSize(size);
  return result;
}

// CanAddBoxCore has dealt with the other answers before this call, so a value other than these two
// is an internal error.
TdxAddBoxResult TdxBoxFormatterStateBase::GetAddBoxResultColumnOverfull(TdxCanFitCurrentRowToColumnResult ACanFit) const {
  if (ACanFit == TFit::PlainRowNotFitted) return TdxAddBoxResult::LeaveColumnPlain;
  if (ACanFit == TFit::FirstCellRowNotFitted) return TdxAddBoxResult::LeaveColumnFirstCellRow;
  InternalError();
}

// The run decides the class of the box. A picture raises the row through its own height update,
// the text kinds through the common one, and both do so after the box has been added.
void TdxBoxFormatterStateBase::AddTextBox(TdxBoxInfo& ABoxInfo) {
  TdxRowsController& rows = RowsController();
  TdxRunBase* run = ABoxInfo.GetRun(FFormatter.PieceTable());
  if (auto* picture = CastUnlessCommon<TdxInlinePictureRun, TdxTextRun>(run)) {
    rows.AddBox<TdxInlinePictureBox>(ABoxInfo);
    rows.UpdateCurrentRowHeightFromInlineObjectRun(*picture, ABoxInfo);
    return;
  }
  if (CastUnlessCommon<TdxLayoutDependentTextRun, TdxTextRun>(run)) {
    rows.AddBox<TdxLayoutDependentTextBox>(ABoxInfo);
    // Marks the row as holding a note. The two tests stand inside this branch, so a note run is
    // found only when the run is also a layout-dependent text run.
    if (dynamic_cast<TdxFootNoteRun*>(run)) CurrentRow().ProcessingFlags().Include(TdxRowProcessingFlag::ContainsFootNotes);
    if (dynamic_cast<TdxEndNoteRun*>(run)) CurrentRow().ProcessingFlags().Include(TdxRowProcessingFlag::ContainsEndNotes);
  } else {
    rows.AddBox<TdxTextBox>(ABoxInfo);
  }
  rows.UpdateCurrentRowHeight(ABoxInfo);
}

void TdxBoxFormatterStateBase::EndRow() {
  // Objects whose anchor has not been approved leave the layout before the row closes. A caller
  // that has just added a box must therefore approve the floating objects first, or it loses them.
  FFormatter.RollbackUnapprovedFloatingObjects();
  TdxRowsController& rows = RowsController();
  rows.EndRow();
  const TdxSimpleParagraph& paragraph = FFormatter.Paragraph();
  // Formatting ends early once the row that is current after EndRow reaches the maximum height.
  // Paragraphs in cells and frames are left out of the height test, though not of the controller's
  // own request to stop.
  if (rows.ForceFormattingComplete() ||
      (rows.CurrentRow().Bounds().Bottom >= FFormatter.MaxHeight() && !paragraph.IsInCell() &&
       !paragraph.HasFrameProperties()))
    FFormatter.SetForceFormattingComplete(true);
}

bool TdxBoxFormatterStateBase::IsCurrentRowEmpty() const { return CurrentRow().Boxes().IsEmpty(); }

// Raises the row to its last box and reports whether it still fits the column. The height is not
// lowered: a row of 12 with a last box of 15 becomes 15, and with a last box of 10 stays 12. An
// empty row keeps its height.
bool TdxBoxFormatterStateBase::SetCurrentRowHeightToLastBoxHeight() {
  TdxRow& row = CurrentRow();
  if (!row.Boxes().IsEmpty()) row.SetHeight(std::max(row.GetHeight(), row.Boxes().Last()->Bounds().Height()));
  return !NotFitted(GetCanFitCurrentRowToColumn());
}

TdxCanFitCurrentRowToColumnResult TdxBoxFormatterStateBase::GetCanFitCurrentRowToColumn() const {
  return AcceptFirstRowOfColumn(RowsController().CanFitCurrentRowToColumn());
}

// A row taller than a whole column would be moved from column to column for ever: the
// first row of a column stays there.
TdxCanFitCurrentRowToColumnResult TdxBoxFormatterStateBase::AcceptFirstRowOfColumn(TdxCanFitCurrentRowToColumnResult ACanFit) const {
  const TdxColumn* column = RowsController().CurrentColumn();
  // Only PlainRowNotFitted is changed; the answers for a first cell row, recreated areas and a
  // restart pass through as they are.
  if (ACanFit == TFit::PlainRowNotFitted && column && column->GetRows().IsEmpty()) return TFit::RowFitted;
  return ACanFit;
}

// Ends a row whose next word goes to the row below. A height of 0 means that nothing placed so far
// has sized the row, as with spaces alone, so the last box sizes it and the column has to be asked
// again. If the row no longer fits, it is rolled back whole and not ended.
bool TdxBoxFormatterStateBase::CompleteRowProcessing() {
  if (CurrentRow().GetHeight() == 0) {
    SetCurrentRowHeightToLastBoxHeight();
    const TFit canFit = GetCanFitCurrentRowToColumn();
    if (NotFitted(canFit)) {
      // The rollback returns to the start of the row, where the syllables of the current word no
      // longer apply.
      FFormatter.ClearSyllableIterator();
      return FFormatter.RollbackToStartOfRow(canFit);
    }
  }
  EndRow();
  FFormatter.ChangeState(TState::RowEmpty);
  return false;
}

// ---- marks and breaks ----

std::unique_ptr<TdxBoxInfo> TdxBoxFormatterStateBase::CreateParagraphMarkBoxInfo() {
  TdxParagraphBoxIterator& iterator = GetIterator();
  auto boxInfo = std::make_unique<TdxBoxInfo>(iterator.GetCurrentPosition(), iterator.GetCurrentPosition());
  boxInfo->SetBox(iterator.GetCurrentBox());
  Measurer().MeasureParagraphMark(*boxInfo);
  return boxInfo;
}

std::unique_ptr<TdxBoxInfo> TdxBoxFormatterStateBase::CreateSectionMarkBoxInfo() {
  TdxParagraphBoxIterator& iterator = GetIterator();
  auto boxInfo = std::make_unique<TdxBoxInfo>(iterator.GetCurrentPosition(), iterator.GetCurrentPosition());
  boxInfo->SetBox(iterator.GetCurrentBox());
  Measurer().MeasureSectionMark(*boxInfo);
  return boxInfo;
}

// Called with the iterator on the paragraph's closing mark; a character other than the paragraph
// mark is taken as the section mark.
bool TdxBoxFormatterStateBase::FinishParagraphOrSection() {
  return GetIterator().GetCurrentChar() == C::ParagraphMark ? FinishParagraph() : FinishSection();
}

// Sizes the row by the mark and finishes it without asking the column. States whose rows are sized
// by their marks override this to test the height in between.
bool TdxBoxFormatterStateBase::FinishParagraph() {
  std::unique_ptr<TdxBoxInfo> boxInfo = CreateParagraphMarkBoxInfo();
  ApplyParagraphMarkSize(*boxInfo);
  return FinalizeParagraph(*boxInfo);
}

bool TdxBoxFormatterStateBase::FinishSection() {
  std::unique_ptr<TdxBoxInfo> boxInfo = CreateSectionMarkBoxInfo();
  ApplyParagraphMarkSize(*boxInfo);
  return FinalizeSection(*boxInfo);
}

// The order matters: the mark joins the row, the objects are approved, and only then the row ends,
// which would drop unapproved ones. False means that nothing has to restart.
bool TdxBoxFormatterStateBase::FinalizeParagraph(TdxBoxInfo& ABoxInfo) {
  RowsController().AddBox<TdxParagraphMarkBox>(ABoxInfo);
  FFormatter.ApproveFloatingObjects();
  EndRow();
  FFormatter.ChangeState(TState::Final);
  return false;
}

bool TdxBoxFormatterStateBase::FinalizeSection(TdxBoxInfo& ABoxInfo) {
  RowsController().AddBox<TdxSectionMarkBox>(ABoxInfo);
  FFormatter.ApproveFloatingObjects();
  EndRow();
  FFormatter.ChangeState(TState::Final);
  return false;
}

// Ends the row as a paragraph mark does, but goes on with an empty row instead of the final state.
bool TdxBoxFormatterStateBase::FinalizeLine(TdxBoxInfo& ABoxInfo) {
  RowsController().AddBox<TdxLineBreakBox>(ABoxInfo);
  FFormatter.ApproveFloatingObjects();
  EndRow();
  FFormatter.ChangeState(TState::RowEmpty);
  return false;
}

bool TdxBoxFormatterStateBase::FinalizePage(TdxBoxInfo& ABoxInfo) {
  RowsController().AddBox<TdxPageBreakBox>(ABoxInfo);
  FFormatter.ApproveFloatingObjects();
  EndRow();
  return FinalizePageAtPageEnd();
}

// Separate from FinalizePage so that a break whose own row does not fit can still end the page
// without adding a break box. Orphaned objects return before the row is moved or the state
// changed.
bool TdxBoxFormatterStateBase::FinalizePageAtPageEnd() {
  TdxRowsController& rows = RowsController();
  if (Orphaned(rows.CompleteCurrentColumnFormatting())) return true;
  rows.MoveRowToNextPage();
  // A break that opened the paragraph asked for its own successor once.
  const TState next = FStateAfterFinalizePage;
  FStateAfterFinalizePage = TState::RowEmpty;
  FFormatter.ChangeState(next);
  return false;
}

// In a table, or where column breaks are not supported, the break ends the line if the row holds
// something. On an empty row it adds no box and ends no row, leaving just the change of state.
bool TdxBoxFormatterStateBase::FinalizeColumn(TdxBoxInfo& ABoxInfo) {
  TdxRowsController& rows = RowsController();
  if (IsInTable() || !SupportsBreaks()) {
    if (!IsCurrentRowEmpty()) return FinalizeLine(ABoxInfo);
    FFormatter.ChangeState(TState::RowEmpty);
    return false;
  }
  // The column is completed while the break is not yet in the row, so a restart for orphaned
  // objects leaves no break box behind.
  if (Orphaned(rows.CompleteCurrentColumnFormatting())) return true;
  rows.AddBox<TdxColumnBreakBox>(ABoxInfo);
  FFormatter.ApproveFloatingObjects();
  EndRow();
  rows.MoveRowToNextColumn();
  const TState next = FStateAfterFinalizeColumn;
  FStateAfterFinalizeColumn = TState::RowEmpty;
  FFormatter.ChangeState(next);
  return false;
}

bool TdxBoxFormatterStateBase::FinishLine(TdxBoxInfo& ABoxInfo) { return FinalizeLine(ABoxInfo); }
bool TdxBoxFormatterStateBase::FinishPage(TdxBoxInfo& ABoxInfo) { return FinalizePage(ABoxInfo); }
bool TdxBoxFormatterStateBase::FinishColumn(TdxBoxInfo& ABoxInfo) { return FinalizeColumn(ABoxInfo); }

// ---- splitting ----

TdxAdjustEndPositionResult TdxBoxFormatterStateBase::AdjustEndPositionToFit(TdxBoxInfo& ABoxInfo) {
  const TdxFormatterPosition start = ABoxInfo.StartPos();
  const TdxFormatterPosition end = ABoxInfo.EndPos();
  if (start == end) return TdxAdjustEndPositionResult::Failure;
  // An earlier box stands for the whole text, so it must not stay attached to a shortened piece.
  ABoxInfo.SetBox(nullptr);
  const int32_t maxWidth = RowsController().GetMaxBoxWidth();
  if (Measurer().TryAdjustEndPositionToFit(ABoxInfo, maxWidth)) {
    Measurer().MeasureText(ABoxInfo);
    if (CanAddBoxWithoutHyphen(ABoxInfo) == TdxAddBoxResult::Success) return TdxAdjustEndPositionResult::Success;
    // Restores the full end, because the search below takes its run and box index from it.
    ABoxInfo.SetEndPos(end);
  }
  // A long box is searched in its first 300 characters unless even those fit.
  constexpr int32_t FirstProbe = 300;
  int32_t low = start.Offset();
  int32_t high = end.Offset();
  if (high - low >= FirstProbe) {
    // With offsets 0 to 1000 the probe covers 0 to 300. If 80 is the first offset that fails, the
    // result is the complement of 80 and the search is narrowed to 300; if the whole probe fits,
    // the complement of 301 comes back and the upper bound stays 1000.
    const int32_t probe = BinarySearchFittedBox(ABoxInfo, low, low + FirstProbe);
    if (~probe <= low + FirstProbe) high = low + FirstProbe;
    ABoxInfo.SetEndPos(end);
  }
  // The search gives the first end that does not fit, and the one before it is the last that does:
  // 80 gives 79. If even the first character fails, the result lies before the start.
  const int32_t fitted = ~BinarySearchFittedBox(ABoxInfo, low, high) - 1;
  if (fitted < start.Offset()) {
    ABoxInfo.SetEndPos(start);
    return TdxAdjustEndPositionResult::Failure;
  }
  ABoxInfo.SetEndPos({end.RunIndex(), fitted, end.BoxIndex()});
  // The search leaves the size of its last attempt, so the chosen piece is measured again.
  Measurer().MeasureText(ABoxInfo);
  return TdxAdjustEndPositionResult::Success;
}

// Ends below ALow are known to fit and ends above AHigh are known not to, which holds as long as a
// longer text is not narrower. The answer is the complement of the first failing offset, AHigh + 1
// if none failed. End and size of ABoxInfo are overwritten on the way, so the caller sets them
// again.
int32_t TdxBoxFormatterStateBase::BinarySearchFittedBox(TdxBoxInfo& ABoxInfo, int32_t ALow, int32_t AHigh) {
  const TdxFormatterPosition end = ABoxInfo.EndPos();
  while (AHigh >= ALow) {
    const int32_t middle = ALow + (AHigh - ALow) / 2;
    ABoxInfo.SetEndPos({end.RunIndex(), middle, end.BoxIndex()});
    Measurer().MeasureText(ABoxInfo);
    if (CanAddBoxWithoutHyphen(ABoxInfo) != TdxAddBoxResult::Success)
      AHigh = middle - 1;
    else
      ALow = middle + 1;
  }
  return ~ALow;
}

// True means that ABoxInfo holds a measured piece to add and the iterator stands behind it. False
// means that nothing fits on a row that already has boxes, with the iterator back at the start, so
// the caller must end the row. AForced tells that the piece was taken without fitting.
bool TdxBoxFormatterStateBase::SplitBox(TdxBoxInfo& ABoxInfo, bool& AForced) {
  TdxParagraphBoxIterator& iterator = GetIterator();
  AForced = false;
  if (AdjustEndPositionToFit(ABoxInfo) == TdxAdjustEndPositionResult::Success) {
    iterator.SetNextPosition(ABoxInfo.EndPos());
    return true;
  }
  iterator.SetPosition(ABoxInfo.StartPos());
  if (!IsCurrentRowEmpty()) return false;
  // Formatting always advances: one character goes although it does not fit.
  ABoxInfo.SetEndPos(ABoxInfo.StartPos());
  Measurer().MeasureText(ABoxInfo);
  iterator.Next();
  AForced = true;
  return true;
}

// ---- the states ---------------------------------------------------------------------

namespace {

// The answers of a state that does not depend on its own type.
template <class TBase, TState AType>
class TTyped : public TBase {
public:
  using TBase::TBase;
  // Changes nothing but the reported value, so one behaviour can serve two values that other
  // states still tell apart.
  TState GetType() const override { return AType; }
};

// Takes no boxes.
class TdxFormatterStartEndState : public TdxBoxFormatterStateBase {
public:
  using TdxBoxFormatterStateBase::TdxBoxFormatterStateBase;
  bool IsTerminatorChar(char16_t) const override { return false; }
  // Neither the iterator nor the row changes, so calling this again makes no progress.
  TResult ContinueFormat() override { return TResult::Success; }

protected:
  // These satisfy the base class: no ContinueFormat of this class or of those derived from it here
  // appends a box.
  TdxAddBoxResult CanAddBox(TdxBoxInfo&) override { return TdxAddBoxResult::Success; }
  void AddSuccess(TdxBoxInfo&) override {}
  bool HorizontalOverfull(TdxBoxInfo&) override { return false; }
  bool ColumnOverfull(TFit, TdxBoxInfo&) override { return false; }
};

using TdxStateFinal = TTyped<TdxFormatterStartEndState, TState::Final>;
using TdxStateContinueFormattingFromParagraph = TTyped<TdxFormatterStartEndState, TState::ContinueFromParagraph>;

class TdxStateSectionBreakAfterParagraphMark : public TdxFormatterStartEndState {
public:
  using TdxFormatterStartEndState::TdxFormatterStartEndState;
  TState GetType() const override { return TState::SectionBreakAfterParagraphMark; }
  TResult ContinueFormat() override {
    std::unique_ptr<TdxBoxInfo> boxInfo = CreateSectionMarkBoxInfo();
    TdxRowsController& rows = RowsController();
    // The section mark joins the row before it when the controller allows that, which saves a row
    // for a mark behind a finished paragraph. Otherwise it gets the current row, sized by the mark
    // only if nothing else is in it.
    if (rows.CanAddSectionBreakToPrevRow()) {
      rows.AddSectionBreakBoxToPrevRow(*boxInfo);
      FFormatter.ChangeState(TState::Final);
      return TResult::Success;
    }
    if (CurrentRow().Boxes().IsEmpty()) rows.UpdateCurrentRowHeight(*boxInfo);
    return RestartIf(FinalizeSection(*boxInfo));
  }
};

// A line, page or column break: the previous state sizes and finishes the row.
enum class TBreak : uint8_t { Line, Page, Column };

// The break belongs to the row the previous state was filling, so that state sizes and finishes it
// by its own rules. A previous state is required, as it is used without a null test.
template <TState AType, TBreak AKind, bool AAtParagraphStart>
class TdxStateRowBreak : public TdxFormatterStartEndState {
public:
  using TdxFormatterStartEndState::TdxFormatterStartEndState;
  TState GetType() const override { return AType; }
  bool IsTerminatorChar(char16_t) const override { return true; }
  TResult ContinueFormat() override {
    TdxParagraphBoxIterator& iterator = GetIterator();
    TdxBoxFormatterStateBase& previous = *PreviousState();
    // In a table a page break is passed over: no box, no new row, and the previous state goes on
    // with the character behind it.
    if (AKind == TBreak::Page && IsInTable()) {
      iterator.Next();
      FFormatter.ChangeState(previous.GetType());
      return TResult::Success;
    }
    TdxBox* box = iterator.GetCurrentBox();
    TdxBoxInfo boxInfo(iterator.GetCurrentPosition(), iterator.GetCurrentPosition());
    boxInfo.SetBox(box);
    if (box) {
      // Reuses the range and size of the break's box from the earlier layout; without such a box
      // the info covers the one character and has no size set here.
      boxInfo.SetStartPos(box->GetStartPos());
      boxInfo.SetEndPos(box->GetEndPos());
      boxInfo.SetSize(SizeOf(box->Bounds()));
    }
    if (AAtParagraphStart) {
      // The successor is stored in the previous state because its FinalizePage or FinalizeColumn
      // reads it there. After the break the paragraph then starts anew, with its list number on
      // the new page or column.
      if (AKind == TBreak::Page) previous.SetStateAfterFinalizePage(TState::ParagraphStartAfterBreak);
      if (AKind == TBreak::Column) previous.SetStateAfterFinalizeColumn(TState::ParagraphStartAfterBreak);
    }
    switch (AKind) {
      case TBreak::Line:
        previous.ApplyLineBreakMarkSize(boxInfo);
        // The iterator leaves the break before the row is finished, since finishing enters the
        // next state, which reads from the character behind the break.
        iterator.Next();
        return RestartIf(previous.FinishLine(boxInfo));
      case TBreak::Page:
        previous.ApplyPageBreakMarkSize(boxInfo);
        iterator.Next();
        // After the step the iterator may stand on the section's mark. The previous state then
        // goes on and finishes the section on this row, and the page is not broken twice.
        if (IsSectionEndBeforeNewPage(iterator)) {
          FFormatter.ChangeState(previous.GetType());
          return TResult::Success;
        }
        return RestartIf(previous.FinishPage(boxInfo));
      case TBreak::Column:
        previous.ApplyColumnBreakMarkSize(boxInfo);
        iterator.Next();
        return RestartIf(previous.FinishColumn(boxInfo));
    }
    InternalError();
  }
};

// The empty-row, spaces-only and leading-tab states: the marks size the row, and a row is
// tested against the column before it is finished; one that does not fit goes to the next.
template <class TBase>
class TSizedByMarks : public TBase {
public:
  using TBase::TBase;
  void ApplyParagraphMarkSize(TdxBoxInfo& ABoxInfo) override {
    // A row flagged this way keeps its height, so the mark of the empty paragraph behind a nested
    // table does not make it taller.
    if (!this->CurrentRow().ProcessingFlags().Contains(TdxRowProcessingFlag::LastInvisibleEmptyCellRowAfterNestedTable))
      this->RowsController().UpdateCurrentRowHeight(ABoxInfo);
  }
  void ApplyLineBreakMarkSize(TdxBoxInfo& ABoxInfo) override { this->RowsController().UpdateCurrentRowHeight(ABoxInfo); }
  void ApplyPageBreakMarkSize(TdxBoxInfo& ABoxInfo) override { this->RowsController().UpdateCurrentRowHeight(ABoxInfo); }
  void ApplyColumnBreakMarkSize(TdxBoxInfo& ABoxInfo) override { this->RowsController().UpdateCurrentRowHeight(ABoxInfo); }
  // The mark sizes the row before the column is asked, because an empty row has no other height to
  // test. The finishing step runs only if the row fits.
  bool FinishParagraph() override {
    std::unique_ptr<TdxBoxInfo> boxInfo = this->CreateParagraphMarkBoxInfo();
    ApplyParagraphMarkSize(*boxInfo);
    return FitOrRollback([&] { return this->FinalizeParagraph(*boxInfo); });
  }
  // A row of nothing but the end of a section whose next one starts a page stays at the
  // page's foot, where it prints nothing: on a page of its own after a page-filling table it
  // printed an empty page (LibreOffice prints none there).
  bool FinishSection() override {
    std::unique_ptr<TdxBoxInfo> boxInfo = this->CreateSectionMarkBoxInfo();
    ApplyParagraphMarkSize(*boxInfo);
    // The column test is skipped here, so this row may stand lower than the column would otherwise
    // allow.
    if (this->IsCurrentRowEmpty() && IsSectionEndBeforeNewPage(this->GetIterator()))
      return this->FinalizeSection(*boxInfo);
    return FitOrRollback([&] { return this->FinalizeSection(*boxInfo); });
  }
  bool FinishLine(TdxBoxInfo& ABoxInfo) override { return FitOrRollback([&] { return this->FinalizeLine(ABoxInfo); }); }
  // Rolled back to the next page, a break that opens its paragraph would break that page too
  // and leave it empty.
  bool FinishPage(TdxBoxInfo& ABoxInfo) override {
    // The stored successor tells that the break opens its paragraph. In that case a row that does
    // not fit is dropped and the page ended straight away.
    if (this->StateAfterFinalizePage() == TState::ParagraphStartAfterBreak && !RowFlaggedAsFitting() &&
        NotFitted(this->GetCanFitCurrentRowToColumn()))
      return this->FinalizePageAtPageEnd();
    return FitOrRollback([&] { return this->FinalizePage(ABoxInfo); });
  }
  bool FinishColumn(TdxBoxInfo& ABoxInfo) override {
    return FitOrRollback([&] { return this->FinalizeColumn(ABoxInfo); });
  }

protected:
  // The paragraph-start states override this to keep a flagged row where it is, whatever the
  // column answers.
  virtual bool RowFlaggedAsFitting() const { return false; }
  template <class TFinish>
  bool FitOrRollback(TFinish AFinish) {
    // AFinish is called at most once, and only for a row that fits or is flagged as fitting.
    // Otherwise the whole row is rolled back and the result of that is returned.
    const TFit canFit = this->GetCanFitCurrentRowToColumn();
    if (NotFitted(canFit) && !RowFlaggedAsFitting()) return this->FFormatter.RollbackToStartOfRow(canFit);
    return AFinish();
  }
};

// ---- rows that start: the first character decides ----

class TdxStateRowEmptyBase : public TSizedByMarks<TdxBoxFormatterStateBase> {
public:
  using TSizedByMarks::TSizedByMarks;
  bool IsTerminatorChar(char16_t) const override { return false; }
  // Chooses a state and adds no box. The iterator does not move, so the chosen state reads this
  // same character as its first. Closing marks are finished here, as no box-placing state should
  // take them.
  TResult ContinueFormat() override {
    // A derived state may deal with the start of the row itself; a value ends the call and no
    // value lets the dispatch go on.
    if (const std::optional<TResult> handled = BeforeDispatch()) return *handled;
    TdxParagraphBoxIterator& iterator = GetIterator();
    const char16_t ch = iterator.GetCurrentChar();
    // A mark character counts only in a paragraph run, which by this cast includes runs derived
    // from it. Elsewhere it falls through to the dispatch and becomes text.
    const bool markRun = dynamic_cast<const TdxParagraphRun*>(iterator.GetCurrentRun()) != nullptr;
    if (markRun && ch == C::ParagraphMark) return RestartIf(FinishParagraph());
    if (markRun && ch == C::SectionMark) return RestartIf(FinishSection());
    FFormatter.ChangeState(DispatchState(ch));
    return TResult::Success;
  }

protected:
  virtual std::optional<TResult> BeforeDispatch() { return std::nullopt; }
  // In a table a page or column break is taken as a space, because the spaces state accepts its
  // first character untested. Where breaks are not supported it becomes a line break. Object and
  // anchor characters count only in a run of the matching kind and are text otherwise.
  TState DispatchState(char16_t ACh) const {
    const TdxParagraphBoxIterator& iterator = GetIterator();
    if (C::IsSpace(ACh)) return TState::RowWithSpacesOnly;
    if (C::IsDash(ACh)) return TState::RowWithDashOnly;
    if (ACh == C::TabMark) return TState::RowFirstLeadingTab;
    if (ACh == C::LineBreak) return TState::RowLineBreak;
    if (ACh == C::PageBreak || ACh == C::ColumnBreak) {
      if (IsInTable()) return TState::RowWithSpacesOnly;
      if (!SupportsBreaks()) return TState::RowLineBreak;
      return ACh == C::PageBreak ? TState::RowPageBreak : TState::RowColumnBreak;
    }
    if (ACh == R::FloatingObjectMark && iterator.IsFloatingObjectAnchorRun()) return TState::FloatingObject;
    if (ACh == R::ObjectMark && iterator.IsInlinePictureRun()) return TState::RowWithInlineObjectOnly;
    return TState::RowWithTextOnly;
  }
  TdxAddBoxResult CanAddBox(TdxBoxInfo&) override { return TdxAddBoxResult::Success; }
  void AddSuccess(TdxBoxInfo&) override {}
  bool HorizontalOverfull(TdxBoxInfo&) override { return false; }
  bool ColumnOverfull(TFit ACanFit, TdxBoxInfo&) override { return FFormatter.RollbackToStartOfRow(ACanFit); }
};

using TdxStateRowEmpty = TTyped<TdxStateRowEmptyBase, TState::RowEmpty>;
using TdxStateRowEmptyAfterFloatingObject = TTyped<TdxStateRowEmptyBase, TState::RowEmptyAfterFloatingObject>;

// The first row of a paragraph: a break that opens it, then the list number.
template <TState AType, bool AInsertsNumbering, bool ADeferredBegin>
class TdxStateParagraphStartOf : public TdxStateRowEmptyBase {
public:
  using TdxStateRowEmptyBase::TdxStateRowEmptyBase;
  TState GetType() const override { return AType; }

protected:
  bool RowFlaggedAsFitting() const override {
    // This flag switches off the rollback in the finishing methods, which would otherwise carry
    // the flagged row to the next column.
    return CurrentRow().ProcessingFlags().Contains(TdxRowProcessingFlag::LastInvisibleEmptyCellRowAfterNestedTable);
  }
  std::optional<TResult> BeforeDispatch() override {
    // A paragraph opened by a break is begun only now, on the page or column behind the break, and
    // before its first row receives a number or text.
    if (ADeferredBegin) RowsController().OnDeferredBeginParagraph();
    const char16_t ch = GetIterator().GetCurrentChar();
    if ((ch == C::PageBreak || ch == C::ColumnBreak) && !IsInTable() && SupportsBreaks()) {
      // The row of an opening break takes no spacing before the paragraph. The list number waits
      // too: for a numbered paragraph starting with a page break, the break is laid out first and
      // ParagraphStartAfterBreak adds the number on the new page.
      RowsController().ResetSpacingBefore();
      FFormatter.ChangeState(ch == C::PageBreak ? TState::RowPageBreakAtParagraphStart
                                                : TState::RowColumnBreakAtParagraphStart);
      return TResult::Success;
    }
    if (AInsertsNumbering) InsertNumberingListBox();
    return std::nullopt;
  }
  void InsertNumberingListBox() {
    TdxSimpleParagraph& paragraph = FFormatter.Paragraph();
    if (!paragraph.IsInList()) return;
    const char16_t ch = GetIterator().GetCurrentChar();
    if (ch == C::PageBreak || ch == C::ColumnBreak) return;
    TdxNumberingListBox* box = TdxParagraphBoxCollection::Of(paragraph).NumberingListBox();
    // A paragraph without a prepared number box gets none, and a row that has its number does not
    // get a second when a start state runs on it again.
    if (!box || CurrentRow().NumberingListBox()) return;
    TdxNumberingListBoxInfo boxInfo(box->GetStartPos(), box->GetEndPos());
    boxInfo.SetBox(box);
    // Its bounds hold the separator a row added to them.
    boxInfo.SetSize(SizeOf(box->InitialBounds()));
    // The number raises the row like an ordinary box before it is added, so a number taller than
    // the text still has its room.
    RowsController().UpdateCurrentRowHeight(boxInfo);
    RowsController().AddNumberingListBox(*box, boxInfo);
  }
};

using TdxStateParagraphStart = TdxStateParagraphStartOf<TState::ParagraphStart, true, false>;
using TdxStateParagraphStartAfterBreak = TdxStateParagraphStartOf<TState::ParagraphStartAfterBreak, true, true>;
using TdxStateParagraphStartAfterFloatingObject =
    TdxStateParagraphStartOf<TState::ParagraphStartAfterFloatingObject, true, false>;
using TdxStateParagraphStartFromTheMiddle = TdxStateParagraphStartOf<TState::ParagraphStartFromTheMiddle, false, false>;
using TdxStateParagraphStartFromTheMiddleAfterFloatingObject =
    TdxStateParagraphStartOf<TState::ParagraphStartFromTheMiddleAfterFloatingObject, false, false>;

// ---- box-placing states that pick their successor by the next character ----

class TdxManualState : public TdxBoxFormatterStateBase, public IdxSupportsChangeStateManually {
public:
  using TdxBoxFormatterStateBase::TdxBoxFormatterStateBase;
  // Runs after a box was added, with the iterator on the character behind it. At the paragraph's
  // end nothing changes, because AfterAppend has this same state finish the row.
  void ChangeStateManuallyIfNeeded(TdxParagraphIteratorResult AIteratorResult) override {
    const TdxParagraphBoxIterator& iterator = GetIterator();
    if (iterator.GetIsEnd()) return;
    const char16_t ch = iterator.GetCurrentChar();
    // RowText is entered even from RowText itself: the entry begins another word, which can wrap
    // apart from the text before it.
    if (BreaksBeforeCurrentChar(ch)) return FFormatter.ChangeState(TState::RowText);
    if (!ShouldChangeStateManually(AIteratorResult, ch)) return;
    const TState next = CalcNextState(ch);
    // Staying in the same state needs no change, except in states such as the tabs, where a
    // further character of the same kind starts over.
    if (next != GetType() || RestartsOnSameState()) FFormatter.ChangeState(next);
  }

protected:
  virtual bool ShouldChangeStateManually(TdxParagraphIteratorResult, char16_t ACh) const { return IsTerminatorChar(ACh); }
  // Whether a new word starts at the current character ACh, though no terminator.
  virtual bool BreaksBeforeCurrentChar(char16_t) const { return false; }
  virtual TState CalcNextState(char16_t ACh) const = 0;
  virtual bool RestartsOnSameState() const { return false; }
  bool CanUseBox() const override { return true; }
  bool ColumnOverfull(TFit ACanFit, TdxBoxInfo&) override { return FFormatter.RollbackToStartOfRow(ACanFit); }
  // A page or column break: a space in a table, a line break where breaks are not supported.
  TState BreakState(char16_t ACh, TState AInTable) const {
    if (IsInTable()) return AInTable;
    if (!SupportsBreaks()) return TState::RowLineBreak;
    return ACh == C::PageBreak ? TState::RowPageBreak : TState::RowColumnBreak;
  }
  TState AnchorState(TState AOtherwise) const {
    // The mark character in a run that is no anchor is handled as the caller says and takes no
    // floating object.
    return GetIterator().IsFloatingObjectAnchorRun() ? TState::FloatingObject : AOtherwise;
  }
};

// Spaces: never overflow, never make the row taller.
class TdxStateRowSpaces : public TdxManualState {
public:
  using TdxManualState::TdxManualState;
  TState GetType() const override { return TState::RowSpaces; }
  // The run of spaces ends at the first other character, so several spaces share one box.
  bool IsTerminatorChar(char16_t ACh) const override { return !C::IsSpace(ACh); }

protected:
  TdxAddBoxResult CanAddBox(TdxBoxInfo&) override { return TdxAddBoxResult::Success; }
  void AddSuccess(TdxBoxInfo& ABoxInfo) override {
    FFormatter.ApproveFloatingObjects();
    // Start and end are inclusive, so equal positions mean one space, which has a box class of its
    // own.
    if (ABoxInfo.StartPos() == ABoxInfo.EndPos())
      RowsController().AddBox<TdxSingleSpaceBox>(ABoxInfo);
    else
      RowsController().AddBox<TdxSpaceBoxa>(ABoxInfo);
    ChangeStateManuallyIfNeeded(ABoxInfo.IteratorResult());
  }
  void MeasureBoxContent(TdxBoxInfo& ABoxInfo) override { Measurer().MeasureSpaces(ABoxInfo); }
  // CanAddBox accepts spaces of any width, so this handler is not called; spaces may reach past
  // the row's end.
  bool HorizontalOverfull(TdxBoxInfo&) override { return false; }
  TState CalcNextState(char16_t ACh) const override {
    if (ACh == C::TabMark) return TState::RowTab;
    if (C::IsDash(ACh)) return TState::RowDash;
    if (ACh == R::FloatingObjectMark) return AnchorState(TState::RowText);
    if (ACh == C::LineBreak) return TState::RowLineBreak;
    // In a table the break states are entered as well: the page break then skips its character,
    // and the column break ends the line or does nothing on an empty row.
    if (ACh == C::PageBreak || ACh == C::ColumnBreak) return BreakState(ACh, ACh == C::PageBreak ? TState::RowPageBreak : TState::RowColumnBreak);
    return TState::RowText;
  }
};

// Spaces that open a row: they size the row by the marks and test it against the column.
class TdxStateRowWithSpacesOnly : public TSizedByMarks<TdxStateRowSpaces> {
public:
  using TSizedByMarks::TSizedByMarks;
  TState GetType() const override { return TState::RowWithSpacesOnly; }

protected:
  // A word behind leading spaces enters RowText and so wraps to the next row, while a word that
  // opens a row is split. A tab still counts as leading here, and a page break in a table is
  // placed as text.
  TState CalcNextState(char16_t ACh) const override {
    if (ACh == C::TabMark) return TState::RowLeadingTab;
    if (C::IsDash(ACh)) return TState::RowDash;
    if (ACh == R::FloatingObjectMark) return AnchorState(TState::RowText);
    if (ACh == C::LineBreak) return TState::RowLineBreak;
    if (ACh == C::PageBreak) return IsInTable() ? TState::RowText : SupportsBreaks() ? TState::RowPageBreak : TState::RowLineBreak;
    if (ACh == C::ColumnBreak) return SupportsBreaks() ? TState::RowColumnBreak : TState::RowLineBreak;
    return TState::RowText;
  }
};

// ---- words ----

class TdxStateRowWithTextOnlyBase : public TdxManualState {
public:
  using TdxManualState::TdxManualState;
  bool IsTerminatorChar(char16_t ACh) const override { return IsWordEnd(ACh); }
  void ApplyParagraphMarkSize(TdxBoxInfo& ABoxInfo) override { ApplyMarkSizeToEmptyRow(ABoxInfo); }
  void ApplyLineBreakMarkSize(TdxBoxInfo& ABoxInfo) override { ApplyMarkSizeToEmptyRow(ABoxInfo); }
  void ApplyPageBreakMarkSize(TdxBoxInfo& ABoxInfo) override { ApplyMarkSizeToEmptyRow(ABoxInfo); }
  void ApplyColumnBreakMarkSize(TdxBoxInfo& ABoxInfo) override { ApplyMarkSizeToEmptyRow(ABoxInfo); }
  // The size is applied here as well, so the row has a height even when the method is reached
  // without the break state's own call. A second application changes nothing that the first did
  // not.
  bool FinishLine(TdxBoxInfo& ABoxInfo) override {
    ApplyMarkSizeToEmptyRow(ABoxInfo);
    return FinalizeLine(ABoxInfo);
  }
  bool FinishPage(TdxBoxInfo& ABoxInfo) override { return FinishPageOrColumn<TdxPageBreakBox>(ABoxInfo, true); }
  bool FinishColumn(TdxBoxInfo& ABoxInfo) override {
    // Where a column break cannot move the text, the base method turns it into a line end; only a
    // real break goes through the common path below.
    if (IsInTable() || !SupportsBreaks()) return FinalizeColumn(ABoxInfo);
    return FinishPageOrColumn<TdxColumnBreakBox>(ABoxInfo, false);
  }

protected:
  virtual TState GetDashAfterTextState() const { return TState::RowWithDashAfterTextOnly; }
  // Leaves the last character's letter spacing out of the width test; without this a word that
  // just fills the row would wrap.
  TdxAddBoxResult CanAddBox(TdxBoxInfo& ABoxInfo) override { return CanAddWordBoxCore(ABoxInfo); }
  void AddSuccess(TdxBoxInfo& ABoxInfo) override {
    FFormatter.ApproveFloatingObjects();
    AddTextBox(ABoxInfo);
    ChangeStateManuallyIfNeeded(ABoxInfo.IteratorResult());
  }
  TState CalcNextState(char16_t ACh) const override { return CalcTextNextState(ACh, GetType()); }
  // AOther is the answer for an ordinary character. RowWithTextOnly passes its own type, which
  // means no change. Breaks in a table and marks outside an anchor run go to RowSpaces, which
  // accepts its first character whatever it is.
  TState CalcTextNextState(char16_t ACh, TState AOther) const {
    if (C::IsSpace(ACh)) return TState::RowSpaces;
    if (ACh == C::TabMark) return TState::RowTab;
    if (C::IsDash(ACh)) return GetDashAfterTextState();
    if (ACh == R::FloatingObjectMark) return AnchorState(TState::RowSpaces);
    if (ACh == C::LineBreak) return TState::RowLineBreak;
    if (ACh == C::PageBreak || ACh == C::ColumnBreak) return BreakState(ACh, TState::RowSpaces);
    return AOther;
  }
  // Words have already sized their row, so a mark in a larger font does not make it taller; it
  // counts only when the row has no boxes.
  void ApplyMarkSizeToEmptyRow(TdxBoxInfo& ABoxInfo) {
    if (IsCurrentRowEmpty()) RowsController().UpdateCurrentRowHeight(ABoxInfo);
  }
  template <class TBox>
  bool FinishPageOrColumn(TdxBoxInfo& ABoxInfo, bool APage) {
    // Completes the column before the break is added, so a restart finds no break box in the row.
    // The successor is RowEmpty in either case: a break that opens its paragraph is finished by a
    // paragraph-start state and does not come this way.
    TdxRowsController& rows = RowsController();
    ApplyMarkSizeToEmptyRow(ABoxInfo);
    if (Orphaned(rows.CompleteCurrentColumnFormatting())) return true;
    rows.AddBox<TBox>(ABoxInfo);
    FFormatter.ApproveFloatingObjects();
    EndRow();
    if (APage)
      rows.MoveRowToNextPage();
    else
      rows.MoveRowToNextColumn();
    FFormatter.ChangeState(TState::RowEmpty);
    return false;
  }
  // The word goes to the next row whole.
  bool WrapLine() {
    // Takes the word off the row. If space remains and the last tab box can be removed, the
    // iterator goes back to that tab, so the tab moves to the next row together with the word
    // behind it.
    FFormatter.RollbackToStartOfWord();
    if (RowsController().HaveAvailableSpaceInRow() && RowsController().TryToRemoveLastTabBox())
      FFormatter.RollbackToLastTab();
    return CompleteRowProcessing();
  }
  // The same characters are read again from the word's start by another state, on the same row.
  bool RollbackAndEnter(TState AState) {
    FFormatter.RollbackToStartOfWord();
    FFormatter.ChangeState(AState);
    return false;
  }
};

// The first word of a row. When it is too wide, wrapping would put it on a row with the same
// problem, so it is moved below floating objects, hyphenated or split, and never just sent to the
// next row.
class TdxStateRowWithTextOnly : public TdxStateRowWithTextOnlyBase {
public:
  using TdxStateRowWithTextOnlyBase::TdxStateRowWithTextOnlyBase;
  TState GetType() const override { return TState::RowWithTextOnly; }
  TState GetStateAfterFloatingObject() const override { return TState::RowWithTextOnlyAfterFloatingObject; }

protected:
  // East Asian text, and an inline object with what stands beside it: each piece the line may
  // break after is a word of its own.
  bool BreaksBeforeCurrentChar(char16_t ACh) const override {
    // A terminator is left to CalcNextState, which picks the state that suits it.
    if (IsTerminatorChar(ACh)) return false;
    const char16_t previous = GetIterator().GetPreviousChar();
    return ACh == R::ObjectMark || previous == R::ObjectMark || TdxLineBreaks::BreaksBetween(previous, ACh);
  }
  // A first word too wide for the areas beside objects but not for the row goes below
  // them whole; only a word wider than the row is split.
  bool HorizontalOverfull(TdxBoxInfo& ABoxInfo) override {
    // The cast succeeds only when the row is laid out beside floating objects. After the move the
    // row starts again in the new areas, so the word is measured against the wider room.
    auto* areas = dynamic_cast<TdxFloatingObjectsCurrentHorizontalPositionController*>(
        &RowsController().HorizontalPositionController());
    if (areas && areas->MoveCurrentRowDownToFitWidth(ABoxInfo.Size().cx))
      return FFormatter.RollbackToStartOfRow(TFit::TextAreasRecreated);
    return RollbackAndEnter(FFormatter.SuppressHyphenation() ? TState::RowTextSplit : TState::RowEmptyHyphenation);
  }
};

class TdxStateRowWithInlineObjectOnly : public TdxStateRowWithTextOnly {
public:
  using TdxStateRowWithTextOnly::TdxStateRowWithTextOnly;
  TState GetType() const override { return TState::RowWithInlineObjectOnly; }
  // Any following character ends the box, so a picture has a box to itself.
  bool IsTerminatorChar(char16_t) const override { return true; }

protected:
  TState CalcNextState(char16_t ACh) const override { return CalcTextNextState(ACh, TState::RowText); }
  bool HorizontalOverfull(TdxBoxInfo& ABoxInfo) override {
    // A picture cannot be split, so one that is too wide is added as it is and the row ends behind
    // it.
    AddTextBox(ABoxInfo);
    FFormatter.ApproveFloatingObjects();
    // At the paragraph's end the row stays open, because AfterAppend adds the mark to it; ending
    // it here would put the mark on a row of its own.
    if (GetIterator().GetIsEnd()) return false;
    EndRow();
    FFormatter.ChangeState(TState::RowEmpty);
    return false;
  }
};

class TdxStateRowWithDashAfterTextOnly : public TdxStateRowWithTextOnly {
public:
  using TdxStateRowWithTextOnly::TdxStateRowWithTextOnly;
  TState GetType() const override { return TState::RowWithDashAfterTextOnly; }
  // Takes one dash. A second one leads to RowDash, which gathers the dashes that follow into one
  // box.
  bool IsTerminatorChar(char16_t) const override { return true; }

protected:
  TState CalcNextState(char16_t ACh) const override {
    return C::IsDash(ACh) ? TState::RowDash : CalcTextNextState(ACh, TState::RowText);
  }
  // A single dash cannot be shortened. RowDashSplit finds the row not empty, ends it and leaves
  // the dash to open the next one.
  bool HorizontalOverfull(TdxBoxInfo&) override { return RollbackAndEnter(TState::RowDashSplit); }
};

class TdxStateRowWithDashOnly : public TdxStateRowWithTextOnly {
public:
  using TdxStateRowWithTextOnly::TdxStateRowWithTextOnly;
  TState GetType() const override { return TState::RowWithDashOnly; }
  TState GetStateAfterFloatingObject() const override { return TState::RowWithDashOnlyAfterFloatingObject; }
  // The test is the reverse of the one for words: dashes gather and the first other character ends
  // the box.
  bool IsTerminatorChar(char16_t ACh) const override { return !C::IsDash(ACh); }

protected:
  TState CalcNextState(char16_t ACh) const override { return CalcTextNextState(ACh, TState::RowText); }
  bool HorizontalOverfull(TdxBoxInfo&) override { return RollbackAndEnter(TState::RowDashSplit); }
};

class TdxStateRowWithTextOnlyAfterFirstLeadingTab : public TdxStateRowWithTextOnly {
public:
  using TdxStateRowWithTextOnly::TdxStateRowWithTextOnly;
  TState GetType() const override { return TState::RowWithTextOnlyAfterFirstLeadingTab; }
  TState GetStateAfterFloatingObject() const override {
    return TState::RowWithTextOnlyAfterFirstLeadingTabAfterFloatingObject;
  }

protected:
  // Behind a leading tab the row is no longer empty, so these variants first try to put a part of
  // the word beside the tab and move the word down only if nothing fits.
  bool HorizontalOverfull(TdxBoxInfo&) override {
    return RollbackAndEnter(FFormatter.SuppressHyphenation() ? TState::RowTextSplitAfterFirstLeadingTab
                                                             : TState::RowTextHyphenationFirstSyllableAfterFirstLeadingTab);
  }
};

class TdxStateRowText : public TdxStateRowWithTextOnly {
public:
  using TdxStateRowWithTextOnly::TdxStateRowWithTextOnly;
  TState GetType() const override { return TState::RowText; }
  TState GetStateAfterFloatingObject() const override { return TState::RowTextAfterFloatingObject; }

protected:
  TState GetDashAfterTextState() const override { return TState::RowDashAfterText; }
  // A word behind other content wraps whole when hyphenation is suppressed. Otherwise its
  // syllables are tried first, and it still wraps if not even the first fits.
  bool HorizontalOverfull(TdxBoxInfo&) override {
    if (FFormatter.SuppressHyphenation()) return WrapLine();
    return RollbackAndEnter(TState::RowTextHyphenationFirstSyllable);
  }
};

class TdxStateRowDashAfterText : public TdxStateRowText {
public:
  using TdxStateRowText::TdxStateRowText;
  TState GetType() const override { return TState::RowDashAfterText; }
  TState GetStateAfterFloatingObject() const override { return TState::RowTextAfterFloatingObject; }
  bool IsTerminatorChar(char16_t) const override { return true; }

protected:
  TState CalcNextState(char16_t ACh) const override {
    return C::IsDash(ACh) ? TState::RowDash : CalcTextNextState(ACh, TState::RowText);
  }
  // One dash cannot be divided, so it wraps directly, without the detour through RowDashSplit.
  bool HorizontalOverfull(TdxBoxInfo&) override { return WrapLine(); }
};

class TdxStateRowDash : public TdxStateRowText {
public:
  using TdxStateRowText::TdxStateRowText;
  TState GetType() const override { return TState::RowDash; }
  TState GetStateAfterFloatingObject() const override { return TState::RowDashAfterFloatingObject; }
  bool IsTerminatorChar(char16_t ACh) const override { return !C::IsDash(ACh); }

protected:
  TState CalcNextState(char16_t ACh) const override { return CalcTextNextState(ACh, TState::RowText); }
  // A long run of dashes is cut at the row's end instead of being carried to the next row whole.
  bool HorizontalOverfull(TdxBoxInfo&) override { return RollbackAndEnter(TState::RowDashSplit); }
};

// ---- words split by characters ----

class TdxStateRowTextSplit : public TdxStateRowWithTextOnlyBase {
public:
  using TdxStateRowWithTextOnlyBase::TdxStateRowWithTextOnlyBase;
  TState GetType() const override { return TState::RowTextSplit; }
  TState GetStateAfterFloatingObject() const override { return TState::RowTextSplitAfterFloatingObject; }

protected:
  // Boxes of an earlier layout may reach over the place where this row has to cut, so the text is
  // read by characters.
  bool CanUseBox() const override { return false; }
  bool ShouldChangeStateManually(TdxParagraphIteratorResult, char16_t ACh) const override { return IsTerminatorChar(ACh); }
  TState CalcNextState(char16_t ACh) const override {
    if (C::IsSpace(ACh)) return TState::RowSpaces;
    if (ACh == C::TabMark) return TState::RowTab;
    if (C::IsDash(ACh)) return TState::RowDash;
    if (ACh == R::FloatingObjectMark) return AnchorState(TState::RowWithTextOnly);
    if (ACh == C::LineBreak) return TState::RowLineBreak;
    if (ACh == C::PageBreak || ACh == C::ColumnBreak) return BreakState(ACh, TState::RowSpaces);
    return GetType();
  }
  virtual TState NextSplitState() const { return TState::RowTextSplit; }
  // Nothing fits beside what is on the row, so the row ends and the same text is tried on a new
  // one. There SplitBox takes at least one character, which keeps the loop from standing still.
  virtual bool HandleUnsuccessfulSplitting() {
    EndRow();
    FFormatter.ChangeState(TState::RowTextSplit);
    return false;
  }
  // Puts as much of the word on the row as fits. A word of 25 equal characters in a row with room
  // for 10 gives 10 and 10 through this method; the last 5 fit and go through AddSuccess.
  bool HorizontalOverfull(TdxBoxInfo& ABoxInfo) override {
    bool forced = false;
    if (!SplitBox(ABoxInfo, forced)) return HandleUnsuccessfulSplitting();
    AddTextBox(ABoxInfo);
    FFormatter.ApproveFloatingObjects();
    const TdxParagraphBoxIterator& iterator = GetIterator();
    // The row stays open at the paragraph's end so that the closing mark can join it in
    // AfterAppend.
    if (iterator.GetIsEnd()) return false;
    const char16_t ch = iterator.GetCurrentChar();
    // The break finishes this row itself, so the row must not be ended first, or the break would
    // open another.
    if ((ch == C::PageBreak || ch == C::ColumnBreak) && !IsInTable()) {
      FFormatter.ChangeState(ch == C::PageBreak ? TState::RowPageBreak : TState::RowColumnBreak);
      return false;
    }
    // Behind a piece that was forced in without fitting, the line break is not taken on this row:
    // the row ends below, and the break opens the next one.
    if (ch == C::LineBreak && !forced) {
      FFormatter.ChangeState(TState::RowLineBreak);
      return false;
    }
    if (ch == R::FloatingObjectMark && iterator.IsFloatingObjectAnchorRun()) return false;
    EndRow();
    // A terminator means that the word is used up and the new row starts from its first character;
    // otherwise the rest of the word goes on in the split state.
    FFormatter.ChangeState(IsTerminatorChar(ch) ? TState::RowEmpty : NextSplitState());
    return false;
  }
};

using TdxStateRowTextSplitAfterFloatingObject = TTyped<TdxStateRowTextSplit, TState::RowTextSplitAfterFloatingObject>;

class TdxStateRowTextSplitAfterFirstLeadingTab : public TdxStateRowTextSplit {
public:
  using TdxStateRowTextSplit::TdxStateRowTextSplit;
  TState GetType() const override { return TState::RowTextSplitAfterFirstLeadingTab; }
  TState GetStateAfterFloatingObject() const override {
    return TState::RowTextSplitAfterFirstLeadingTabAfterFloatingObject;
  }

protected:
  // Nothing fits beside the tab, so the word goes down whole and is judged again as the first word
  // of its row, instead of staying in the split state.
  bool HandleUnsuccessfulSplitting() override {
    FFormatter.RollbackToStartOfWord();
    return CompleteRowProcessing();
  }
};

class TdxStateRowDashSplit : public TdxStateRowTextSplit {
public:
  using TdxStateRowTextSplit::TdxStateRowTextSplit;
  TState GetType() const override { return TState::RowDashSplit; }
  TState GetStateAfterFloatingObject() const override { return TState::RowDashSplitAfterFloatingObject; }
  bool IsTerminatorChar(char16_t ACh) const override { return !C::IsDash(ACh); }

protected:
  TState CalcNextState(char16_t ACh) const override {
    const TState next = TdxStateRowTextSplit::CalcNextState(ACh);
    // The own type from the base method means an ordinary character. It ends the dashes, so text
    // follows as RowText.
    return next == GetType() ? TState::RowText : next;
  }
  TState NextSplitState() const override { return TState::RowDashSplit; }
  // The next row starts from RowEmpty, where the remaining dashes are recognised by their first
  // character.
  bool HandleUnsuccessfulSplitting() override { return CompleteRowProcessing(); }
};

using TdxStateRowDashSplitAfterFloatingObject = TTyped<TdxStateRowDashSplit, TState::RowDashSplitAfterFloatingObject>;

// ---- hyphenated words: the syllable iterator stands on a mark at each permitted hyphen ----

class TdxStateRowEmptyHyphenation : public TdxStateRowWithTextOnlyBase {
public:
  using TdxStateRowWithTextOnlyBase::TdxStateRowWithTextOnlyBase;
  TState GetType() const override { return TState::RowEmptyHyphenation; }
  TState GetStateAfterFloatingObject() const override { return TState::RowEmptyHyphenationAfterFloatingObject; }
  // The base class reads through this method, so its whole path walks the syllables of one word
  // while a syllable iterator exists. Once that is cleared, the same calls read the paragraph
  // again.
  TdxParagraphBoxIterator& GetIterator() const override {
    TdxSyllableBoxIterator* syllables = FFormatter.SyllableIterator();
    return syllables ? static_cast<TdxParagraphBoxIterator&>(*syllables) : *FFormatter.Iterator();
  }
  bool IsTerminatorChar(char16_t ACh) const override { return ACh == R::SyllableMark; }
  // The word is done: its successor comes from the character behind it.
  bool FinishParagraphOrSection() override {
    TdxParagraphBoxIterator& words = *FFormatter.Iterator();
    // The syllables ran ahead of the word iterator, so it is moved to their end before they are
    // dropped; otherwise the word would be laid out a second time.
    if (const TdxSyllableBoxIterator* syllables = FFormatter.SyllableIterator()) words.SetPosition(syllables->EndPos());
    FFormatter.ClearSyllableIterator();
    const bool switchToRowEmpty = FSwitchToRowEmpty;
    // Once per word: a later word on its own rows must not end its row early.
    FSwitchToRowEmpty = false;
    // If the word closes the paragraph, the base method adds the mark now, reading it through the
    // word iterator because the syllables are gone.
    if (words.GetIsEnd()) return TdxBoxFormatterStateBase::FinishParagraphOrSection();
    // The end of the syllables is only the end of a word. The row goes on with the character
    // behind it, or starts empty if the last overflow already ended the row.
    FFormatter.ChangeState(switchToRowEmpty ? TState::RowEmpty : CalcFinalState(words.GetCurrentChar()));
    return false;
  }
  bool SwitchToRowEmpty() const { return FSwitchToRowEmpty; }

protected:
  // Existing boxes hold whole words, while this state places single syllables.
  bool CanUseBox() const override { return false; }
  // A syllable followed by a permitted hyphen must leave room for it, because the next one may not
  // fit and the row would then end with that hyphen. The word's last syllable needs no such room
  // and uses the test below.
  TdxAddBoxResult CanAddBox(TdxBoxInfo& ABoxInfo) override { return CanAddBoxWithHyphenCore(ABoxInfo); }
  TdxAddBoxResult CanAddBoxWithoutHyphen(TdxBoxInfo& ABoxInfo) override { return CanAddWordBoxCore(ABoxInfo); }
  // Left empty on purpose of the control flow: successors come from AfterSyllable and, at the
  // word's end, from FinishParagraphOrSection, not from the next character.
  void ChangeStateManuallyIfNeeded(TdxParagraphIteratorResult) override {}
  TState CalcNextState(char16_t) const override { return GetType(); }
  void AddSuccess(TdxBoxInfo& ABoxInfo) override {
    FFormatter.ApproveFloatingObjects();
    AddTextBox(ABoxInfo);
    TdxParagraphBoxIterator& iterator = GetIterator();
    if (iterator.GetIsEnd() || iterator.GetCurrentChar() != R::SyllableMark) return;
    // Steps over the mark, which is no text of the word, so that the next syllable starts on its
    // first character.
    iterator.Next();
    AfterSyllable();
  }
  virtual void AfterSyllable() { FFormatter.ChangeState(TState::RowTextHyphenation); }
  // Covers spaces, tabs and breaks; another character behind a hyphenated word is an internal
  // error.
  TState CalcFinalState(char16_t ACh) const {
    if (C::IsSpace(ACh)) return TState::RowSpaces;
    if (ACh == C::TabMark) return TState::RowTab;
    if (ACh == C::LineBreak) return TState::RowLineBreak;
    if (ACh == C::PageBreak || ACh == C::ColumnBreak) return BreakState(ACh, TState::RowSpaces);
    InternalError();
  }
  bool IsHyphenationOfWordComplete() const { return GetIterator().GetIsEnd(); }
  // Mid-word rows cannot be re-entered through the syllables: the row is formatted again plainly.
  bool ColumnOverfull(TFit ACanFit, TdxBoxInfo&) override {
    FFormatter.ClearSyllableIterator();
    return FFormatter.RollbackToStartOfRow(ACanFit);
  }
  bool HorizontalOverfull(TdxBoxInfo& ABoxInfo) override {
    bool forced = false;
    // Cuts a syllable that is wider than the row by characters. If nothing fits beside earlier
    // boxes, the row ends and the syllable is tried again on an empty one.
    if (!SplitBox(ABoxInfo, forced)) {
      EndRow();
      FFormatter.ChangeState(TState::RowEmptyHyphenation);
      return false;
    }
    AddTextBox(ABoxInfo);
    FFormatter.ApproveFloatingObjects();
    if (!IsHyphenationOfWordComplete()) {
      EndRow();
      FFormatter.ChangeState(TState::RowEmptyHyphenation);
      return false;
    }
    const TdxParagraphBoxIterator& words = *FFormatter.Iterator();
    const char16_t ch = words.GetIsEnd() ? C::ParagraphMark : words.GetCurrentChar();
    // The row is left open here. The syllables are at their end and the state is unchanged, so
    // AfterAppend calls FinishParagraphOrSection, which puts the mark or break on this row.
    if (words.GetIsEnd() || ch == C::PageBreak || ch == C::ColumnBreak) return false;
    if (ch == C::LineBreak && !forced) return false;
    EndRow();
    // The row has just ended, so the word's end must lead to RowEmpty; choosing by the next
    // character would treat the new row as one that already has text.
    FSwitchToRowEmpty = true;
    return false;
  }

  bool FSwitchToRowEmpty = false;
};

using TdxStateRowEmptyHyphenationAfterFloatingObject =
    TTyped<TdxStateRowEmptyHyphenation, TState::RowEmptyHyphenationAfterFloatingObject>;

// More syllables on the same row; the first that does not fit ends the row with a hyphen.
class TdxStateRowTextHyphenation : public TdxStateRowEmptyHyphenation {
public:
  using TdxStateRowEmptyHyphenation::TdxStateRowEmptyHyphenation;
  TState GetType() const override { return TState::RowTextHyphenation; }
  TState GetStateAfterFloatingObject() const override { return TState::RowTextHyphenationAfterFloatingObject; }

protected:
  // Each syllable counts as a word of its own, so a rollback takes back just the one that did not
  // fit and keeps those before it.
  void AfterSyllable() override { FFormatter.StartNewWord(); }
  // With the syllables "for", "mat" and "ting", when "ting" is too wide the row ends as "format"
  // with a hyphen and "ting" opens the next. The hyphen fits because the syllable before it was
  // tested with its width included.
  bool HorizontalOverfull(TdxBoxInfo&) override {
    FFormatter.RollbackToStartOfWord();
    TdxParagraphBoxIterator& iterator = GetIterator();
    // The hyphen has no character in the text, so its box takes the position just before the
    // syllable that was rolled back.
    const TdxFormatterPosition previous = iterator.GetPreviousPosition();
    TdxBoxInfo hyphen(previous, previous);
    hyphen.SetSize(Measurer().MeasureHyphen(previous, hyphen));
    RowsController().AddBox<TdxHyphenBox>(hyphen);
    EndRow();
    FFormatter.ChangeState(TState::RowEmptyHyphenation);
    return false;
  }
};

// The first syllable of a word behind other content: when even it does not fit, the word moves.
class TdxStateRowTextHyphenationFirstSyllable : public TdxStateRowEmptyHyphenation {
public:
  using TdxStateRowEmptyHyphenation::TdxStateRowEmptyHyphenation;
  TState GetType() const override { return TState::RowTextHyphenationFirstSyllable; }
  TState GetStateAfterFloatingObject() const override {
    return TState::RowTextHyphenationFirstSyllableAfterFloatingObject;
  }

protected:
  bool HorizontalOverfull(TdxBoxInfo&) override {
    // The syllables are dropped first, so the word is read from its start through the word
    // iterator. From there on it wraps as an unhyphenated word does, taking a removable last tab
    // along.
    FFormatter.ClearSyllableIterator();
    FFormatter.RollbackToStartOfWord();
    if (RowsController().HaveAvailableSpaceInRow() && RowsController().TryToRemoveLastTabBox())
      FFormatter.RollbackToLastTab();
    return CompleteRowProcessing();
  }
};

class TdxStateRowTextHyphenationFirstSyllableAfterFirstLeadingTab : public TdxStateRowTextHyphenationFirstSyllable {
public:
  using TdxStateRowTextHyphenationFirstSyllable::TdxStateRowTextHyphenationFirstSyllable;
  TState GetType() const override { return TState::RowTextHyphenationFirstSyllableAfterFirstLeadingTab; }
  TState GetStateAfterFloatingObject() const override {
    return TState::RowTextHyphenationFirstSyllableAfterFirstLeadingTabAfterFloatingObject;
  }

protected:
  bool HorizontalOverfull(TdxBoxInfo& ABoxInfo) override {
    bool forced = false;
    // Behind the tab a part of the first syllable is accepted. If not one character fits, the
    // hyphenation is given up and the word moves to the next row whole.
    if (!SplitBox(ABoxInfo, forced)) {
      FFormatter.ClearSyllableIterator();
      FFormatter.RollbackToStartOfWord();
      return CompleteRowProcessing();
    }
    AddTextBox(ABoxInfo);
    FFormatter.ApproveFloatingObjects();
    EndRow();
    // The syllable iterator is kept, so the rest of the word goes on with its remaining syllables
    // on the new row.
    FFormatter.ChangeState(TState::RowEmptyHyphenation);
    return false;
  }
};

// ---- tabs ----

class TdxStateRowTabBase : public TdxManualState {
public:
  using TdxManualState::TdxManualState;
  // Every character ends the box, so consecutive tabs get a box each and each looks for its own
  // tab stop.
  bool IsTerminatorChar(char16_t) const override { return true; }

protected:
  bool ShouldChangeStateManually(TdxParagraphIteratorResult, char16_t) const override { return true; }
  // A tab behind a tab enters the state anew and does not merely stay in it, so that it starts a
  // word of its own to roll back to.
  bool RestartsOnSameState() const override { return true; }
  TdxAddBoxResult CanAddBox(TdxBoxInfo&) override {
    // The tab stop is found during the fit test and kept for AddSuccess, so the box is added with
    // the same stop that was tested.
    FCurrentTab = RowsController().GetNextTab();
    return TabFits() ? TdxAddBoxResult::Success : TdxAddBoxResult::HorizontalIntersect;
  }
  // Only a default tab can overflow the row. A tab stop set explicitly is accepted even beyond the
  // right bound, as is any tab while the controller suppresses horizontal overflow.
  virtual bool TabFits() const {
    if (!FCurrentTab.IsDefault() || RowsController().SuppressHorizontalOverfull()) return true;
    return !RowsController().IsPositionOutsideRightParagraphBound(CurrentTabPosition());
  }
  int32_t CurrentTabPosition() const;
  void AddSuccess(TdxBoxInfo& ABoxInfo) override {
    FFormatter.ApproveFloatingObjects();
    // The measured width is dropped and the height kept; the tab's place comes from the stop
    // handed over beside the box.
    ABoxInfo.SetSize({0, ABoxInfo.Size().cy});
    RowsController().AddTabBox(FCurrentTab, ABoxInfo);
    ChangeStateManuallyIfNeeded(ABoxInfo.IteratorResult());
  }
  void MeasureBoxContent(TdxBoxInfo& ABoxInfo) override { Measurer().MeasureTab(ABoxInfo); }
  // CanAddBox in the tab states does not ask the column, so this is not reached.
  bool ColumnOverfull(TFit, TdxBoxInfo&) override { return false; }
  // The tab moves to the next row, where RowEmpty hands it to the first-leading-tab state. That
  // one accepts any tab, so the same tab cannot overflow again and again.
  bool HorizontalOverfull(TdxBoxInfo&) override {
    FFormatter.RollbackToStartOfWord();
    EndRow();
    FFormatter.ChangeState(TState::RowEmpty);
    return false;
  }
  // At the paragraph's own mark the tab states stay: the paragraph is finished from there.
  TState StayAtMark(char16_t ACh, TState AOther) const {
    const bool markRun = dynamic_cast<const TdxParagraphRun*>(GetIterator().GetCurrentRun()) != nullptr;
    return markRun && (ACh == C::ParagraphMark || ACh == C::SectionMark) ? GetType() : AOther;
  }

  TdxTabInfo FCurrentTab{0};
};

class TdxStateRowTab : public TdxStateRowTabBase {
public:
  using TdxStateRowTabBase::TdxStateRowTabBase;
  TState GetType() const override { return TState::RowTab; }
  TState GetStateAfterFloatingObject() const override { return TState::RowTabAfterFloatingObject; }

protected:
  TState CalcNextState(char16_t ACh) const override {
    if (C::IsSpace(ACh)) return TState::RowSpaces;
    if (ACh == C::TabMark) return TState::RowTab;
    if (ACh == R::FloatingObjectMark) return AnchorState(TState::RowText);
    if (ACh == C::LineBreak) return TState::RowLineBreak;
    if (ACh == C::PageBreak || ACh == C::ColumnBreak) return BreakState(ACh, TState::RowSpaces);
    // A dash has no case of its own behind a tab and starts as text.
    return StayAtMark(ACh, TState::RowText);
  }
};

class TdxStateRowLeadingTab : public TSizedByMarks<TdxStateRowTabBase> {
public:
  using TSizedByMarks::TSizedByMarks;
  TState GetType() const override { return TState::RowLeadingTab; }
  TState GetStateAfterFloatingObject() const override { return TState::RowLeadingTabAfterFloatingObject; }

protected:
  bool TabFits() const override {
    // Tests an empty box first: when the row has no room left at all, even an explicit tab stop
    // does not fit.
    if (!RowsController().CanFitBoxToCurrentRow({0, 0})) return false;
    return TdxStateRowTabBase::TabFits();
  }
  TState CalcNextState(char16_t ACh) const override {
    if (C::IsSpace(ACh)) return TState::RowWithSpacesOnly;
    if (ACh == C::TabMark) return TState::RowLeadingTab;
    if (ACh == R::FloatingObjectMark) return AnchorState(TState::RowText);
    if (ACh == C::LineBreak) return TState::RowLineBreak;
    if (ACh == C::PageBreak || ACh == C::ColumnBreak) return BreakState(ACh, TState::RowWithSpacesOnly);
    return StayAtMark(ACh, TState::RowText);
  }
  bool HorizontalOverfull(TdxBoxInfo&) override {
    TdxRowsController& rows = RowsController();
    FFormatter.RollbackToStartOfWord();
    // A row of tabs may have no height yet, so it takes that of its last box. If the column cannot
    // hold it then, the whole row is rolled back and not ended.
    if (!SetCurrentRowHeightToLastBoxHeight()) return FFormatter.RollbackToStartOfRow(GetCanFitCurrentRowToColumn());
    EndRow();
    // Asks for the row that follows the ended one; if it has no room, it goes to the next column
    // before the tab is laid out on it. Orphaned objects stop this before the move.
    if (NotFitted(GetCanFitCurrentRowToColumn())) {
      if (Orphaned(rows.CompleteCurrentColumnFormatting())) return true;
      rows.MoveRowToNextColumn();
    }
    FFormatter.ChangeState(TState::RowEmpty);
    return false;
  }
};

class TdxStateRowFirstLeadingTab : public TdxStateRowLeadingTab {
public:
  using TdxStateRowLeadingTab::TdxStateRowLeadingTab;
  TState GetType() const override { return TState::RowFirstLeadingTab; }
  TState GetStateAfterFloatingObject() const override { return TState::RowLeadingTabAfterFloatingObject; }

protected:
  // The first tab of a row is accepted unconditionally, so a row takes at least one tab and the
  // layout advances.
  bool TabFits() const override { return true; }
  // Text here gets a state of its own, because a word too wide beside the tab may be split there
  // or moved below it. A second tab goes to the plain leading-tab state, which can overflow.
  TState CalcNextState(char16_t ACh) const override {
    if (C::IsSpace(ACh)) return TState::RowWithSpacesOnly;
    if (ACh == C::TabMark) return TState::RowLeadingTab;
    if (C::IsDash(ACh)) return TState::RowWithDashOnly;
    if (ACh == R::FloatingObjectMark) return AnchorState(TState::RowWithTextOnlyAfterFirstLeadingTab);
    if (ACh == C::LineBreak) return TState::RowLineBreak;
    if (ACh == C::PageBreak || ACh == C::ColumnBreak) return BreakState(ACh, TState::RowWithSpacesOnly);
    return StayAtMark(ACh, TState::RowWithTextOnlyAfterFirstLeadingTab);
  }
};

// ---- floating-object anchors: the anchor takes a box in the row, its object enters the page's layout ----

class TdxStateFloatingObject : public TdxManualState {
public:
  using TdxManualState::TdxManualState;
  TState GetType() const override { return TState::FloatingObject; }
  bool IsTerminatorChar(char16_t ACh) const override { return ACh != R::FloatingObjectMark; }
  // The anchor does not decide how the row ends: the state before it knows how to size and test
  // the row.
  bool FinishParagraphOrSection() override { return PreviousState()->FinishParagraphOrSection(); }

protected:
  // The state lasts as long as anchors follow one another and ends at the first character that
  // belongs to no anchor run.
  bool ShouldChangeStateManually(TdxParagraphIteratorResult, char16_t ACh) const override {
    return ACh != R::FloatingObjectMark || !GetIterator().IsFloatingObjectAnchorRun();
  }
  TState CalcNextState(char16_t) const override { return PreviousState()->GetStateAfterFloatingObject(); }
  void ChangeStateManuallyIfNeeded(TdxParagraphIteratorResult AIteratorResult) override {
    const TdxParagraphBoxIterator& iterator = GetIterator();
    if (iterator.GetIsEnd() || !ShouldChangeStateManually(AIteratorResult, iterator.GetCurrentChar())) return;
    TdxBoxFormatterStateBase* previous = PreviousState();
    FFormatter.ChangeState(previous->GetStateAfterFloatingObject());
    // The resumed state looks at the current character at once. With an anchor between a word and
    // a space, the text state returns and immediately gives way to RowSpaces; without this it
    // would take the space as the first character of a word.
    if (auto* manual = dynamic_cast<IdxSupportsChangeStateManually*>(&FFormatter.State()))
      manual->ChangeStateManuallyIfNeeded(TdxParagraphIteratorResult::RunFinished);
  }
  // The object is placed, or formatting restarts because it covers text laid out before it.
  TdxAddBoxResult CanAddBox(TdxBoxInfo& ABoxInfo) override { return CanAddBoxCore(ABoxInfo); }
  void AddSuccess(TdxBoxInfo& ABoxInfo) override {
    // The object enters the layout before its anchor joins the row. Text gathered by characters
    // carries no anchor box, and then only the row's box is added.
    if (auto* anchor = dynamic_cast<TdxFloatingObjectAnchorBox*>(ABoxInfo.Box()))
      RowsController().AddFloatingObjectToLayout(*anchor, ABoxInfo);
    RowsController().AddBox<TdxFloatingObjectAnchorBox>(ABoxInfo);
    ChangeStateManuallyIfNeeded(ABoxInfo.IteratorResult());
  }
  // The anchor has no size, so it neither widens the row nor makes it taller.
  void MeasureBoxContent(TdxBoxInfo& ABoxInfo) override { ABoxInfo.SetSize({}); }
  bool HorizontalOverfull(TdxBoxInfo&) override { return false; }
};

// The paragraph of a frame is one box to the text flow: the frame, placed where its properties
// put it unless it covers rows laid out before it (then formatting restarts).
class TdxStateParagraphFrame : public TdxBoxFormatterStateBase {
public:
  // Holds a plain pointer to the previous state, which must therefore outlive this one.
  TdxStateParagraphFrame(TdxParagraphBoxFormatter& AFormatter, TdxBoxFormatterStateBase& APreviousState)
      : TdxBoxFormatterStateBase(AFormatter), FPreviousState(&APreviousState) {}
  TState GetType() const override { return TState::ParagraphFrame; }
  bool IsTerminatorChar(char16_t ACh) const override { return ACh != R::FloatingObjectMark; }
  bool FinishParagraphOrSection() override { return FPreviousState->FinishParagraphOrSection(); }
  // Lays out the frame while the iterator's paragraph has one, and afterwards returns to the
  // previous state's successor. That state sees the current character at once, as behind an
  // anchor, so it does not take a terminator as text.
  TResult ContinueFormat() override {
    if (IsAtParagraphFrame()) return FormatParagraphFrame();
    FFormatter.ChangeState(FPreviousState->GetStateAfterFloatingObject());
    if (auto* manual = dynamic_cast<IdxSupportsChangeStateManually*>(&FFormatter.State()))
      manual->ChangeStateManuallyIfNeeded(TdxParagraphIteratorResult::RunFinished);
    return TResult::Success;
  }

protected:
  bool CanUseBox() const override { return true; }
  TdxAddBoxResult CanAddBox(TdxBoxInfo& ABoxInfo) override {
    // Only a restart is passed on. A frame is accepted even if the row does not fit the column,
    // since its place does not come from the row.
    return RowsController().CanFitCurrentRowWithFrameToColumn(ABoxInfo) == TFit::RestartDueFloatingObject
               ? TdxAddBoxResult::RestartDueFloatingObject
               : TdxAddBoxResult::Success;
  }
  void AddSuccess(TdxBoxInfo& ABoxInfo) override {
    TdxSimpleParagraph& paragraph = FFormatter.Paragraph();
    // The controller learns which paragraph the frame belongs to before the frame is added to the
    // layout.
    RowsController().SetFrameParagraphIndex(paragraph.GetIndex());
    TdxReference<TdxParagraphFrameBox> frame(new TdxParagraphFrameBox(&FFormatter.PieceTable(), paragraph.GetIndex()));
    RowsController().AddParagraphFrameToLayout(*frame, ABoxInfo);
  }
  bool HorizontalOverfull(TdxBoxInfo&) override { return false; }
  bool ColumnOverfull(TFit, TdxBoxInfo&) override { return false; }

private:
  bool IsAtParagraphFrame() const { return FFormatter.HasActualParagraphFrameProperties(GetIterator().Paragraph()); }
  TResult FormatParagraphFrame() {
    TdxParagraphBoxIterator& iterator = GetIterator();
    TdxBoxInfo boxInfo(iterator.GetCurrentPosition(), iterator.GetCurrentPosition());
    TdxReference<TdxParagraphFrameBox> frame(new TdxParagraphFrameBox(&FFormatter.PieceTable(), iterator.Paragraph().GetIndex()));
    // With a frame box attached, the measuring step takes the size from that box and does not
    // measure the paragraph's text. The local reference keeps the box alive during the call.
    boxInfo.SetBox(frame.Get());
    const TdxBox* box = iterator.GetCurrentBox();
    // Without an earlier box that starts here, the text is gathered by characters up to the first
    // one that ends it.
    if (!box || box->GetStartPos() != iterator.GetCurrentPosition()) return ContinueFormatByCharacter(boxInfo);
    if (const TResult result = AppendBox(boxInfo); result != TResult::Success) return result;
    // The paragraph is finished from here only when the iterator is at its end and no frame
    // applies any more; a word whose syllables are still being placed has to come to its end
    // first.
    if (!iterator.GetIsEnd() || IsAtParagraphFrame()) return TResult::Success;
    const TdxSyllableBoxIterator* syllables = FFormatter.SyllableIterator();
    return !syllables || syllables->GetIsEnd() ? RestartIf(FinishParagraphOrSection()) : TResult::Success;
  }

  TdxBoxFormatterStateBase* FPreviousState;
};

// Tab stops are measured from the column's left edge in document units, so the value is converted
// and shifted before it is compared with the paragraph's bound: 100 layout units in a column
// starting at 50 give 150.
int32_t TdxStateRowTabBase::CurrentTabPosition() const {
  const TdxRowsController& rows = RowsController();
  const TdxCustomDocumentModel& model = *FFormatter.PieceTable().DocumentModel();
  return model.ToDocumentLayoutUnitConverter().ToLayoutUnits(FCurrentTab.Position()) +
         rows.CurrentColumn()->Bounds().Left;
}

// Gives the constructors one common function type, which lets a table of plain pointers stand for
// the state classes.
template <class TStateClass>
std::unique_ptr<TdxBoxFormatterStateBase> Make(TdxParagraphBoxFormatter& AFormatter) {
  return std::make_unique<TStateClass>(AFormatter);
}

using TMaker = std::unique_ptr<TdxBoxFormatterStateBase> (*)(TdxParagraphBoxFormatter&);

// The class of each value; none for the values that share another's object or cannot be entered.
constexpr TMaker StateClasses[TdxParagraphBoxFormatterStateCount] = {
    &Make<TdxStateParagraphStart>,
    &Make<TdxStateParagraphStartAfterBreak>,
    &Make<TdxStateParagraphStartFromTheMiddle>,
    &Make<TdxStateParagraphStartAfterFloatingObject>,
    &Make<TdxStateParagraphStartFromTheMiddleAfterFloatingObject>,
    &Make<TdxStateRowEmpty>,
    &Make<TdxStateRowEmptyAfterFloatingObject>,
    &Make<TdxStateRowWithSpacesOnly>,
    &Make<TdxStateRowWithTextOnly>,
    &Make<TdxStateRowWithInlineObjectOnly>,
    nullptr,
    &Make<TdxStateRowWithDashOnly>,
    nullptr,
    &Make<TdxStateRowWithTextOnlyAfterFirstLeadingTab>,
    nullptr,
    &Make<TdxStateRowSpaces>,
    &Make<TdxStateRowText>,
    nullptr,
    &Make<TdxStateRowDashAfterText>,
    &Make<TdxStateRowDash>,
    nullptr,
    &Make<TdxStateRowWithDashAfterTextOnly>,
    &Make<TdxStateRowTextSplit>,
    &Make<TdxStateRowTextSplitAfterFloatingObject>,
    nullptr,
    &Make<TdxStateRowTextSplitAfterFirstLeadingTab>,
    nullptr,
    &Make<TdxStateRowDashSplit>,
    &Make<TdxStateRowDashSplitAfterFloatingObject>,
    &Make<TdxStateRowEmptyHyphenation>,
    &Make<TdxStateRowEmptyHyphenationAfterFloatingObject>,
    &Make<TdxStateRowTextHyphenationFirstSyllable>,
    nullptr,
    &Make<TdxStateRowTextHyphenationFirstSyllableAfterFirstLeadingTab>,
    nullptr,
    &Make<TdxStateRowTextHyphenation>,
    nullptr,
    &Make<TdxStateRowFirstLeadingTab>,
    &Make<TdxStateRowLeadingTab>,
    nullptr,
    &Make<TdxStateRowTab>,
    nullptr,
    &Make<TdxStateRowBreak<TState::RowLineBreak, TBreak::Line, false>>,
    &Make<TdxStateRowBreak<TState::RowPageBreak, TBreak::Page, false>>,
    &Make<TdxStateRowBreak<TState::RowPageBreakAtParagraphStart, TBreak::Page, true>>,
    &Make<TdxStateRowBreak<TState::RowColumnBreak, TBreak::Column, false>>,
    &Make<TdxStateRowBreak<TState::RowColumnBreakAtParagraphStart, TBreak::Column, true>>,
    &Make<TdxStateSectionBreakAfterParagraphMark>,
    &Make<TdxStateFloatingObject>,
    nullptr,
    &Make<TdxStateContinueFormattingFromParagraph>,
    &Make<TdxStateFinal>,
};

// The values without a class of their own, with the value whose object they activate.
constexpr std::pair<TState, TState> SharedStates[] = {
    {TState::RowWithTextOnlyAfterFloatingObject, TState::RowWithTextOnly},
    {TState::RowWithDashOnlyAfterFloatingObject, TState::RowWithDashOnly},
    {TState::RowWithTextOnlyAfterFirstLeadingTabAfterFloatingObject, TState::RowWithTextOnlyAfterFirstLeadingTab},
    {TState::RowTextAfterFloatingObject, TState::RowText},
    {TState::RowDashAfterFloatingObject, TState::RowDash},
    {TState::RowTextSplitAfterFirstLeadingTabAfterFloatingObject, TState::RowTextSplitAfterFirstLeadingTab},
    {TState::RowTextHyphenationFirstSyllableAfterFloatingObject, TState::RowTextHyphenationFirstSyllable},
    {TState::RowTextHyphenationFirstSyllableAfterFirstLeadingTabAfterFloatingObject,
     TState::RowTextHyphenationFirstSyllableAfterFirstLeadingTab},
    {TState::RowTextHyphenationAfterFloatingObject, TState::RowTextHyphenation},
    {TState::RowLeadingTabAfterFloatingObject, TState::RowLeadingTab},
    {TState::RowTabAfterFloatingObject, TState::RowTab},
};

}  // namespace

std::unique_ptr<TdxBoxFormatterStateBase> CreateBoxFormatterState(TdxParagraphBoxFormatterState AType,
                                                                   TdxParagraphBoxFormatter& AFormatter) {
  // The value is used directly as an index, so the entries of the table must keep the order of the
  // enumeration; an entry left out would shift those behind it. A null result means that the value
  // has no object made here, either because it shares one or because its state needs more than the
  // formatter.
  const TMaker maker = StateClasses[static_cast<size_t>(AType)];
  return maker ? maker(AFormatter) : nullptr;
}

// Tells which value's object serves AType. RowTextAfterFloatingObject gives RowText, whose object
// then also reports RowText as its type, while a value outside the list answers for itself.
TdxParagraphBoxFormatterState GetStateObjectType(TdxParagraphBoxFormatterState AType) {
  for (const auto& [shared, owner] : SharedStates)
    if (shared == AType) return owner;
  // These values have no object to look up by type and end in an internal error; the frame state,
  // for one, is created by the function below because it needs its previous state.
  if (AType == TState::RowTextSplitFloatingObject || AType == TState::ParagraphFrame ||
      AType == TState::ContinueFromParagraph)
    InternalError();
  return AType;
}

// The new state refers to APreviousState without owning it, so the caller keeps that object alive
// as long as the frame state is in use.
std::unique_ptr<TdxBoxFormatterStateBase> CreateParagraphFrameState(TdxParagraphBoxFormatter& AFormatter,
                                                                     TdxBoxFormatterStateBase& APreviousState) {
  return std::make_unique<TdxStateParagraphFrame>(AFormatter, APreviousState);
}
