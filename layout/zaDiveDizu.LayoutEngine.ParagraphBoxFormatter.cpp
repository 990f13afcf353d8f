/*
 * Lays a paragraph's boxes into the current column row by row, by driving a set of state objects
 * that move an iterator over the boxes and hand them to the rows controller.
 * BeginParagraphFormatting sets the iterator, notes where the paragraph starts and picks the first
 * state; FormatNextRow then runs the current state until a row, the paragraph or a restart is
 * reached. Entering a state through ChangeState records the start of the row, word or tab, and the
 * Rollback methods take the iterator back to those marks when something does not fit. When a row
 * overflows its column, the recorded row counts tell how many rows stay behind and from which
 * paragraph layout goes on. Paragraph() reads the iterator, so nothing here works before an
 * iterator is set.
 */
#include "layout/zaDiveDizu.LayoutEngine.ParagraphBoxFormatter.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "layout/zaDiveDizu.LayoutEngine.BoxMeasurer.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphBoxCollection.h"
#include "layout/zaDiveDizu.LayoutEngine.RowsController.h"
#include "model/zaDiveDizu.DocumentModel.Hyphenation.h"
#include "model/zaDiveDizu.DocumentModel.Notes.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFrameFormatting.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>

namespace {

using TState = TdxParagraphBoxFormatterState;

// What a layout-dependent run's formatting reads while this formatter places it.
class TLayoutDependentTextFormatter : public IdxLayoutDependentTextFormatter {
public:
  TLayoutDependentTextFormatter(TdxParagraphBoxFormatter& AFormatter, const TdxFormatterPosition& APos)
      : FFormatter(AFormatter), FPos(APos) {}
  int32_t IncrementCounter(const TdxString& AId, int32_t ALogPosition) override {
    TdxCounter* counter = PageController().GetDocumentLayout().Counters().GetCounter(AId);
    // A counter the layout does not hold reads as 0 and is not created here.
    return counter ? counter->Increment(ALogPosition) : 0;
  }
  TdxPieceTable& PieceTable() override { return static_cast<TdxPieceTable&>(FFormatter.PieceTable()); }
  // The position of the run's first character; the box's own place inside the run comes from
  // OffsetInRun.
  int32_t RunLogPosition() override {
    return TdxDocumentModelPosition::FromRunStart(&PieceTable(), FPos.RunIndex()).LogPosition();
  }
  int32_t OffsetInRun() override { return FPos.Offset(); }
  TdxSection& Section() override { return *PageController().GetCurrentSection(); }
  int32_t PageOrdinal() override {
    // An explicitly set source page wins over the page being filled. Without one the last page
    // counts, and before the first page exists the ordinal is 1.
    if (TdxPage* source = FFormatter.PageNumberSource()) return source->PageOrdinal();
    TdxPageCollection& pages = PageController().GetPages();
    return pages.IsEmpty() ? 1 : pages.Last()->PageOrdinal();
  }

private:
  TdxPageController& PageController() const {
    return FFormatter.RowsController().ColumnController().GetPageAreaController().GetPageController();
  }

  TdxParagraphBoxFormatter& FFormatter;
  TdxFormatterPosition FPos;
};

}  // namespace

TdxParagraphBoxFormatter::TdxParagraphBoxFormatter(TdxSimplePieceTable& APieceTable, TdxRowsController* ARowsController,
                                                   TdxBoxMeasurer& AMeasurer)
    : FRowsController(ARowsController), FPieceTable(&APieceTable), FMeasurer(&AMeasurer) {
  if (!ARowsController) TzaDiveDizuExceptions::ThrowArgumentException(u"rowsController", nullptr);
  auto& model = static_cast<TdxDocumentModel&>(*APieceTable.DocumentModel());
  // Looked up once, so a formatter built while hyphenation is off keeps a null service.
  // UpdateSyllableIterator and BeginParagraph both take null to mean that no word is divided.
  if (model.DocumentProperties().GetHyphenateDocument())
    FHyphenationService = model.template GetService<IdxHyphenationService>().get();
  CreateStates();
}

TdxParagraphBoxFormatter::~TdxParagraphBoxFormatter() = default;

void TdxParagraphBoxFormatter::CreateStates() {
  // The index of a state object is its enum value, which ChangeState relies on. FState and
  // FIterator are still null during this loop, so a state's constructor must not ask for the
  // current state or the active iterator.
  for (size_t i = 0; i < TdxParagraphBoxFormatterStateCount; ++i)
    FStates[i] = CreateBoxFormatterState(static_cast<TState>(i), *this);
  // Gives the first ChangeState a previous state to pass on.
  FState = FStates[static_cast<size_t>(TState::Final)].get();
}

void TdxParagraphBoxFormatter::SetIterator(std::unique_ptr<TdxParagraphBoxIterator> AIterator) {
  // The syllable iterators were built from the old FIterator, so they go before it is replaced. If
  // one were kept, GetPositionIterator would go on reporting positions from the previous
  // paragraph.
  FPreviousSyllableIterator.reset();
  FSyllableIterator.reset();
  FIterator = std::move(AIterator);
}

// ---- paragraphs ----

void TdxParagraphBoxFormatter::BeginParagraphFormatting(std::unique_ptr<TdxParagraphBoxIterator> AIterator,
                                                        bool ABeginFromParagraphStart, bool AParagraphFrameStarted) {
  SetIterator(std::move(AIterator));
  FHasDeferredNumberingListBox = false;
  BeginParagraph(ABeginFromParagraphStart, AParagraphFrameStarted);
  // Comes last: entering the state records the row and word start from the new iterator.
  ChangeState(GetInitialStateType(ABeginFromParagraphStart));
}

void TdxParagraphBoxFormatter::BeginParagraph(bool ABeginFromParagraphStart, bool AParagraphFrameStarted) {
  auto& paragraph = static_cast<TdxParagraph&>(Paragraph());
  // Hidden runs at the head are skipped, so the start position is that of the first run that can
  // be laid out. It is the paragraph's start even when layout resumes in its middle.
  const int32_t firstRun = FIterator->VisibleTextFilter().FindVisibleRunForward(paragraph.GetFirstRunIndex());
  FParagraphStartPos = {firstRun, 0, 0};
  TdxColumn* column = FRowsController->CurrentColumn();
  FParagraphStartRowCount = column ? column->GetRows().GetCount() : 0;
  // A paragraph that would open the column anyway has no row above it and gets no break, which
  // avoids leaving an empty page.
  const bool pageBreakBefore = ABeginFromParagraphStart && ShouldPageBreakBeforeParagraph(paragraph) &&
                               FParagraphStartRowCount > 0 && FPieceTable->GetIsMain() &&
                               CanBreakPageBefore(paragraph);
  if (pageBreakBefore) FRowsController->AddPageBreakBeforeRow();
  FRowsController->BeginParagraph(paragraph, ABeginFromParagraphStart, AParagraphFrameStarted);
  if (pageBreakBefore) FRowsController->OnPageBreakBeforeParagraph();
  UpdateKeptParagraphs(ABeginFromParagraphStart);
  FSuppressHyphenation = !(FHyphenationService && !paragraph.GetSuppressHyphenation());
}

// A paragraph of the main text flow that follows one kept with it joins that one's paragraphs;
// any other starts its own. The chain is read back from the column's rows, so that a layout
// resuming inside it after an edit finds the chain a layout from the start found. The rows
// controller has left a table before it by now.
void TdxParagraphBoxFormatter::UpdateKeptParagraphs(bool ABeginFromParagraphStart) {
  TdxSimpleParagraph& paragraph = Paragraph();
  const int32_t index = paragraph.GetIndex();
  const TdxColumn* column = FRowsController->CurrentColumn();
  // Beginning the same paragraph again in the same column keeps the chain already found. After a
  // move the chain is reset with Last at -1, which matches no paragraph, so it is read anew.
  if (ABeginFromParagraphStart && FKeptParagraphs.Column == column && FKeptParagraphs.Last == index) return;
  const bool flows = ABeginFromParagraphStart && FPieceTable->GetIsMain() && !paragraph.IsInCell() &&
                     !HasActualParagraphFrameProperties(paragraph);
  // A chain of just this paragraph with RowCount 0, which TryMoveKeptParagraphsToNextColumn
  // refuses. It stays so for cells, frames, other piece tables and a resume from the middle.
  FKeptParagraphs = {index, index, 0, column};
  if (!flows || !column) return;
  const TdxRowCollection& rows = column->GetRows();
  const TdxSimpleParagraphCollection& paragraphs = *FPieceTable->GetParagraphs();
  // Say the column's four rows belong to paragraphs 4, 4, 5 and 6, where 5 and 6 keep with the
  // next and 4 does not. For paragraph 7 the walk takes 6 (row 3), then 5 (row 2), and stops at 4,
  // leaving First 5 and row 2.
  int32_t row = rows.GetCount();
  // Back over the rows of each paragraph before that keeps with the next; a chain that ran on
  // into this column from the one before has no row before it here and cannot move.
  while (FKeptParagraphs.First > 0 && row > 0) {
    const TdxSimpleParagraph* previous = paragraphs.GetItem(FKeptParagraphs.First - 1);
    if (rows.GetItem(row - 1)->Paragraph() != previous || !previous->GetKeepWithNext() || previous->IsInCell()) break;
    --FKeptParagraphs.First;
    while (row > 0 && rows.GetItem(row - 1)->Paragraph() == previous) --row;
  }
  // Both the index of the chain's first row and the number of rows that stay if the chain moves.
  // Zero means the chain opens the column.
  FKeptParagraphs.RowCount = row;
}

TdxParagraphBoxFormatterState TdxParagraphBoxFormatter::GetInitialStateType(bool ABeginFromParagraphStart) const {
  const int32_t runIndex = FIterator->RunIndex();
  if (runIndex > 0 && dynamic_cast<const TdxSectionRun*>(FIterator->GetCurrentRun())) {
    const TdxTextRunBase* previous = FPieceTable->GetRuns()->GetItem(runIndex - 1);
    // typeid matches the exact class, so a run of a class derived from TdxParagraphRun does not
    // count as a plain paragraph mark here, as it would with dynamic_cast.
    if (typeid(*previous) == typeid(TdxParagraphRun)) {
      TdxSimpleParagraph& paragraph = *previous->GetParagraph();
      if (!paragraph.IsInCell() && !HasActualParagraphFrameProperties(paragraph))
        return TState::SectionBreakAfterParagraphMark;
    }
  }
  return ABeginFromParagraphStart ? TState::ParagraphStart : TState::ParagraphStartFromTheMiddle;
}

void TdxParagraphBoxFormatter::EndParagraphFormatting() {
  // The iterator must still stand on the paragraph's last character: 13 is the paragraph mark, and
  // anything else is taken as the end of a section.
  if (FIterator->GetCurrentChar() == char16_t{13})
    FRowsController->EndParagraph();
  else
    FRowsController->EndSection();
}

bool TdxParagraphBoxFormatter::ShouldPageBreakBeforeParagraph(TdxSimpleParagraph& AParagraph) const {
  if (!AParagraph.GetPageBreakBefore()) return false;
  // A single-character paragraph breaks the page if that character is an ordinary mark, but not if
  // it is a section run.
  if (AParagraph.Length() > 1) return true;
  return !dynamic_cast<const TdxSectionRun*>(FPieceTable->GetRuns()->GetItem(AParagraph.GetFirstRunIndex()));
}

// Tables are laid out as paragraphs for now: a cell never breaks the page before its text.
bool TdxParagraphBoxFormatter::CanBreakPageBefore(TdxSimpleParagraph& AParagraph) const { return !AParagraph.IsInCell(); }

std::unique_ptr<TdxMergedFrameProperties> TdxParagraphBoxFormatter::GetActualParagraphFrameProperties(
    TdxSimpleParagraph& AParagraph) const {
  // Properties may exist without making the paragraph a frame; both that case and their absence
  // give null, which HasActualParagraphFrameProperties tests. The caller owns the result.
  std::unique_ptr<TdxMergedFrameProperties> properties = AParagraph.GetActualFrameProperties(false);
  if (properties && properties->IsParagraphFrame()) return properties;
  return nullptr;
}

// ---- rows ----

TdxFormattingProcessResult TdxParagraphBoxFormatter::FormatNextRow() {
  for (;;) {
    // ContinueFormat usually replaces FState through ChangeState, so the type tested after it is
    // that of the state just entered. Types not listed below keep the loop running within the row.
    switch (FState->ContinueFormat()) {
      case TdxStateContinueFormatResult::Success:
        switch (FState->GetType()) {
          // Entering either of these starts a new row, so the call ends here and the next one goes
          // on from that empty row.
          case TState::RowEmpty:
          case TState::RowEmptyHyphenation:
            return TdxFormattingProcessResult::Init(TdxFormattingProcess::Continue);
          case TState::ContinueFromParagraph:
            return TdxFormattingProcessResult::Init(FContinueFromParagraphIndex);
          case TState::Final:
            return TdxFormattingProcessResult::Init(TdxFormattingProcess::Finish);
          default:
            break;
        }
        break;
      case TdxStateContinueFormatResult::RestartDueFloatingObject: {
        // Remembered for a later restart due to orphaned objects, which needs the run where this
        // paragraph starts.
        FLastRestartDueToFloatingObjectParagraphStartPos = FParagraphStartPos;
        // Copied before the rows controller's restart position is invalidated on the next line.
        const TdxDocumentModelPosition restart = FRowsController->RestartModelPosition();
        FRowsController->InvalidateRestartPosition();
        FHasUnapprovedFloatingObjects = false;
        return TdxFormattingProcessResult::Init(restart, false);
      }
      case TdxStateContinueFormatResult::RestartDueOrphanedObjects: {
        // The page is cut back to end just before the paragraph of the last floating-object
        // restart: if that paragraph starts at run 12, the last run becomes 11.
        FRowsController->ColumnController().GetPageAreaController().GetPageController().SetPageLastRunIndex(
            FLastRestartDueToFloatingObjectParagraphStartPos.RunIndex() - 1);
        FRowsController->InvalidateRestartPosition();
        const TdxDocumentModelPosition& last = FRowsController->LastRestartDueToFloatingObjectModelPosition();
        // Falls back to the start of the current paragraph when no earlier floating-object restart
        // is recorded. The flag tells this restart from the one above, which passes false.
        return TdxFormattingProcessResult::Init(
            last.GetIsValid() ? last : TdxDocumentModelPosition::FromParagraphStart(FPieceTable, Paragraph().GetIndex()),
            true);
      }
    }
  }
}

void TdxParagraphBoxFormatter::ChangeState(TdxParagraphBoxFormatterState AStateType) {
  // GetStateObjectType may give several values one object, so the side action below is chosen by
  // the requested value and not by the object's type.
  TdxBoxFormatterStateBase* state = FStates[static_cast<size_t>(GetStateObjectType(AStateType))].get();
  PerformSideAction(AStateType);
  state->SetPreviousState(FState);
  FState = state;
}

void TdxParagraphBoxFormatter::ChangeStateContinueFromParagraph(int32_t AParagraphIndex) {
  // Bypasses ChangeState on purpose of effect: no row or word is started, and FormatNextRow merely
  // sees the state and returns this index.
  FContinueFromParagraphIndex = AParagraphIndex;
  FState = FStates[static_cast<size_t>(TState::ContinueFromParagraph)].get();
}

void TdxParagraphBoxFormatter::PerformSideAction(TdxParagraphBoxFormatterState AStateType) {
  switch (AStateType) {
    case TState::ParagraphStart:
    case TState::ParagraphStartAfterBreak:
    case TState::ParagraphStartFromTheMiddle:
    case TState::RowEmpty:
    case TState::RowTextSplit:
    case TState::RowDashSplit:
      StartNewRow();
      break;
    case TState::RowEmptyHyphenation:
      // The syllable iterator has to exist first, since StartNewRow takes its position from it
      // when there is one.
      UpdateSyllableIterator();
      StartNewRow();
      break;
    case TState::RowTextHyphenationFirstSyllable:
    case TState::RowTextHyphenationFirstSyllableAfterFirstLeadingTab:
    case TState::RowTextHyphenation:
      UpdateSyllableIterator();
      StartNewWord();
      break;
    case TState::RowEmptyHyphenationAfterFloatingObject:
    case TState::RowTextHyphenationFirstSyllableAfterFloatingObject:
    case TState::RowTextHyphenationFirstSyllableAfterFirstLeadingTabAfterFloatingObject:
    case TState::RowTextHyphenationAfterFloatingObject:
      // No new word is started, so the word start recorded before the floating object stands and a
      // rollback still returns to it.
      UpdateSyllableIterator();
      break;
    case TState::RowWithTextOnly:
    case TState::RowWithInlineObjectOnly:
    case TState::RowWithDashOnly:
    case TState::RowWithTextOnlyAfterFirstLeadingTab:
    case TState::RowText:
    case TState::RowDash:
    case TState::RowWithDashAfterTextOnly:
    case TState::RowTextSplitAfterFirstLeadingTab:
      StartNewWord();
      break;
    case TState::RowLeadingTab:
    case TState::RowTab:
      StartNewTab();
      break;
    case TState::RowSpaces:
      // After spaces, RollbackToLastTab has nothing to return to until the next tab.
      ResetLastTabPosition();
      break;
    case TState::FloatingObject:
      StartFloatingObjects();
      break;
    default:
      break;
  }
}

// ---- positions ----

TdxParagraphBoxIterator& TdxParagraphBoxFormatter::GetPositionIterator() const {
  // While a word is being divided the syllable iterator is the one ahead, so it gives the
  // positions. GetActiveIterator differs: it asks the current state.
  return FSyllableIterator ? *FSyllableIterator : *FIterator;
}

void TdxParagraphBoxFormatter::StartNewRow() {
  FRowStartPos = CurrentPosition();
  ResetLastTabPosition();
  // Moves the word start along, so that a word rollback in the new row cannot return into the row
  // before.
  StartNewWord();
}

void TdxParagraphBoxFormatter::StartNewWord() {
  // This mark and the rows controller's own are set together because RollbackToStartOfWord undoes
  // both, the iterator here and the boxes there.
  FWordStartPos = CurrentPosition();
  FRowsController->StartNewWord();
}

void TdxParagraphBoxFormatter::StartNewTab() {
  StartNewWord();
  FLastTabStartPos = CurrentPosition();
}

void TdxParagraphBoxFormatter::RollbackToStartOfWord() {
  GetActiveIterator().SetPosition(FWordStartPos);
  FRowsController->RemoveLastTextBoxes();
}

void TdxParagraphBoxFormatter::RollbackToLastTab() {
  // Without a tab since the row start or the last spaces this does nothing. Otherwise just the
  // iterator moves; the row's boxes are left to the caller.
  if (FLastTabStartPos == InvalidPosition()) return;
  GetActiveIterator().SetPosition(FLastTabStartPos);
}

bool TdxParagraphBoxFormatter::RollbackToStartOfRow(TdxCanFitCurrentRowToColumnResult ACanFit) {
  // With a paragraph starting at run 12, a row start at run 12, offset 0 restarts as
  // ParagraphStart, while run 12, offset 35 restarts as RowEmpty.
  const bool atParagraphStart = FRowStartPos.RunIndex() == FParagraphStartPos.RunIndex() && FRowStartPos.Offset() == 0;
  return RollbackToStartOfRowCore(ACanFit, atParagraphStart ? TState::ParagraphStart : TState::RowEmpty);
}

// Returns true when the column could not be completed, with the row left as it was; false means
// the rollback is done and the next state is set.
bool TdxParagraphBoxFormatter::RollbackToStartOfRowCore(TdxCanFitCurrentRowToColumnResult ACanFit,
                                                        TdxParagraphBoxFormatterState ANextState) {
  FHasUnapprovedFloatingObjects = false;
  if (ACanFit == TdxCanFitCurrentRowToColumnResult::FirstCellRowNotFitted) {
    RollbackToPositionAndClearLastRow(FRowStartPos);
    ChangeStateContinueFromParagraph(
        FRowsController->TablesController().RollbackToStartOfRowTableOnFirstCellRowColumnOverfull());
    return false;
  }
  // The row is tried again without moving to the next column, as the space it was measured against
  // has changed.
  if (ACanFit == TdxCanFitCurrentRowToColumnResult::TextAreasRecreated) {
    RollbackToPositionAndClearLastRow(FRowStartPos);
    ChangeState(ANextState);
    return false;
  }
  bool result = false;
  // Comes before the two rules below, which move just the current paragraph and would part it from
  // those kept with it.
  if (TryMoveKeptParagraphsToNextColumn(ACanFit, ANextState == TState::ParagraphStart, result)) return result;
  // Widow and orphan control: the first line of a paragraph is not left alone at a column's foot.
  if (ANextState != TState::ParagraphStart && Paragraph().GetWidowOrphanControl() && StartedInCurrentColumn() &&
      FRowsController->CurrentColumn()->GetRows().GetCount() == FParagraphStartRowCount + 1)
    return RollbackToParagraphStart(FParagraphStartPos, FParagraphStartRowCount);
  // A paragraph that keeps its lines together moves to the next column once.
  if (Paragraph().GetKeepLinesTogether() && FParagraphStartRowCount > 0 && FPieceTable->GetIsMain() &&
      !FRowsController->TablesController().IsInsideTable()) {
    const int32_t rowCount = FParagraphStartRowCount;
    // Makes the > 0 test above fail next time, so a paragraph longer than a column is not moved
    // again and again. The real count is saved first because the rollback needs it.
    FParagraphStartRowCount = -1;
    return RollbackToParagraphStart(FParagraphStartPos, rowCount);
  }
  if (FRowsController->CompleteCurrentColumnFormatting() != TdxCompleteFormattingResult::Success) return true;
  RollbackToPositionAndClearLastRow(FRowStartPos);
  FRowsController->MoveRowToNextColumn();
  ChangeState(ANextState);
  return false;
}

// The first line of a paragraph stays in the column of the paragraph before it when that one
// keeps with the next, and so on up the paragraphs kept together: when the line (or, for a
// paragraph that keeps its lines together, any of its lines) does not fit, all of them go to the
// next column, unless the first of them opens this column and moving would gain nothing.
bool TdxParagraphBoxFormatter::TryMoveKeptParagraphsToNextColumn(TdxCanFitCurrentRowToColumnResult ACanFit,
                                                                 bool AAtParagraphStart, bool& AResult) {
  // A copy, since the member is reset below before First and RowCount are used.
  const TKeptParagraphs kept = FKeptParagraphs;
  const int32_t index = Paragraph().GetIndex();
  if (ACanFit == TdxCanFitCurrentRowToColumnResult::FirstCellRowNotFitted || kept.First < 0 || kept.First >= index ||
      kept.Last != index || kept.RowCount <= 0 || (!AAtParagraphStart && !Paragraph().GetKeepLinesTogether()))
    return false;
  TdxColumn* column = FRowsController->CurrentColumn();
  if (!column || column != kept.Column) return false;
  TdxRowCollection& rows = column->GetRows();
  // The chain must still describe this column: if the row at RowCount no longer belongs to the
  // first kept paragraph, deleting from there would remove the wrong rows.
  if (rows.GetCount() <= kept.RowCount ||
      rows.GetItem(kept.RowCount)->Paragraph() != FPieceTable->GetParagraphs()->GetItem(kept.First))
    return false;
  FKeptParagraphs = {};
  // AResult takes the meaning of RollbackToStartOfRowCore's result, true for a column that cannot
  // be completed, while this method's own result says whether it handled the overflow.
  AResult = !ClearRowsAndMoveToNextColumn(FParagraphStartPos, kept.RowCount);
  // Layout resumes at the first kept paragraph, not the current one, because the rows of the whole
  // chain were deleted.
  if (!AResult) ChangeStateContinueFromParagraph(kept.First);
  return true;
}

// The paragraph began in the current column, below another row, and lies in the main text flow.
bool TdxParagraphBoxFormatter::StartedInCurrentColumn() const {
  const TdxColumn* column = FRowsController->CurrentColumn();
  // FParagraphStartRowCount is an index into the column where the paragraph began, so it means
  // something only while that column is current; the last test confirms that the row there is this
  // paragraph's.
  return column && FKeptParagraphs.Last == Paragraph().GetIndex() && FKeptParagraphs.Column == column &&
         FParagraphStartRowCount > 0 && FPieceTable->GetIsMain() && !Paragraph().IsInCell() &&
         column->GetRows().GetCount() > FParagraphStartRowCount &&
         column->GetRows().GetItem(FParagraphStartRowCount)->Paragraph() == &Paragraph();
}

bool TdxParagraphBoxFormatter::RollbackToParagraphStart(const TdxFormatterPosition& APos, int32_t AInitialRowCount) {
  if (!ClearRowsAndMoveToNextColumn(APos, AInitialRowCount)) return true;
  ChangeState(TState::ParagraphStart);
  return false;
}

// False when the column cannot be completed.
bool TdxParagraphBoxFormatter::ClearRowsAndMoveToNextColumn(const TdxFormatterPosition& APos,
                                                            int32_t AInitialRowCount) {
  // Checked before anything is undone, so a failure leaves the iterator and the rows untouched.
  if (FRowsController->CompleteCurrentColumnFormatting() != TdxCompleteFormattingResult::Success) return false;
  RollbackToPositionAndClearLastRow(APos);
  // Must be read before MoveRowToNextColumn, while the old column is current. With 6 rows and an
  // initial count of 2, rows 5 to 2 are deleted and rows 0 and 1 stay.
  TdxRowCollection& rows = FRowsController->CurrentColumn()->GetRows();
  while (rows.GetCount() > AInitialRowCount) rows.Delete(rows.GetCount() - 1);
  FRowsController->MoveRowToNextColumn();
  return true;
}

void TdxParagraphBoxFormatter::RollbackToPositionAndClearLastRow(const TdxFormatterPosition& APos) {
  // Once the syllable iterator is out of the way, positions come from FIterator again, which the
  // next line sets.
  ClearSyllableIterator();
  FIterator->SetPosition(APos);
  FRowsController->ClearRow(true);
  ResetLastTabPosition();
}

// ---- floating objects placed on the current row: taken back when the row ends before them ----

void TdxParagraphBoxFormatter::StartFloatingObjects() {
  // Keeps the position of the first object in an unapproved group, so a rollback takes back the
  // later ones with it.
  if (FHasUnapprovedFloatingObjects) return;
  FUnapprovedFloatingObjectsStartPos = CurrentPosition();
  FHasUnapprovedFloatingObjects = true;
}

void TdxParagraphBoxFormatter::RollbackUnapprovedFloatingObjects() {
  if (!FHasUnapprovedFloatingObjects) return;
  FHasUnapprovedFloatingObjects = false;
  // A word rolled back over the anchors has taken the iterator before them already.
  TdxParagraphBoxIterator& iterator = GetActiveIterator();
  if (FUnapprovedFloatingObjectsStartPos < iterator.GetCurrentPosition()) iterator.SetPosition(FUnapprovedFloatingObjectsStartPos);
  // Needed even when the iterator was already before the anchors, as the objects themselves are
  // still placed.
  FRowsController->RollbackFloatingObjects(FUnapprovedFloatingObjectsStartPos);
}

// ---- hyphenation ----

void TdxParagraphBoxFormatter::UpdateSyllableIterator() {
  // An iterator already in use is kept, so moving between hyphenation states does not lose its
  // place in the word.
  if (FSyllableIterator || !FHyphenationService) return;
  FSyllableIterator = std::make_unique<TdxSyllableBoxIterator>(*FIterator, *FHyphenationService);
}

void TdxParagraphBoxFormatter::ClearSyllableIterator() {
  if (!FSyllableIterator) return;
  // Set aside rather than destroyed, so a reference obtained earlier stays valid until the next
  // clear or SetIterator. The move leaves FSyllableIterator null.
  FPreviousSyllableIterator = std::move(FSyllableIterator);
}

void TdxParagraphBoxFormatter::CalculateLayoutDependentText(TdxLayoutDependentTextBox& ABox) {
  auto* run = dynamic_cast<TdxLayoutDependentTextRun*>(ABox.GetRun(*FPieceTable));
  // A box whose run has no result formatting keeps the text it has.
  if (!run || !run->FieldResultFormatting()) return;
  TLayoutDependentTextFormatter formatter(*this, ABox.GetStartPos());
  // Not a plain read: a formatting that calls IncrementCounter advances a counter of the document
  // layout.
  ABox.SetCalculatedText(
      run->FieldResultFormatting()->GetValue(formatter, static_cast<TdxDocumentModel&>(*FPieceTable->DocumentModel())));
}
