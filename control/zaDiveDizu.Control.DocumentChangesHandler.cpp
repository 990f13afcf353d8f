/*
 * Turns a batch of model changes into a layout restart: it works out where formatting must begin
 * again, drops pages, rewinds the formatting controller and tells the background formatter. The
 * base class fixes the order of these steps in NotifyDocumentChanged, and derived classes supply
 * the hooks for selection, spelling and pages. The control variant forwards the hooks to its view,
 * whose formatter and controller the base works on. The server variant answers a change that
 * resets no layout before the base is reached.
 */
#include "control/zaDiveDizu.Control.DocumentChangesHandler.h"

#include "layout/zaDiveDizu.LayoutEngine.FormattingController.h"
#include "layout/zaDiveDizu.LayoutEngine.TablesController.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "view/zaDiveDizu.View.Core.BackgroundFormatter.h"
#include "view/zaDiveDizu.View.Core.SelectionLayout.h"
#include "view/zaDiveDizu.View.Core.View.h"

namespace {

using A = TdxDocumentModelChangeAction;
using R = TdxDocumentLayoutResetType;

// The casts are unchecked: the table must really be a TdxPieceTable and AIndex a valid paragraph
// index in it.
TdxParagraph& ParagraphOf(TdxCustomPieceTable* APieceTable, int32_t AIndex) {
  return static_cast<TdxParagraph&>(*static_cast<TdxPieceTable*>(APieceTable)->GetParagraphs()->GetItem(AIndex));
}

// Changes inside a table being laid out lay the whole outermost table out again.
int32_t OutermostFormattedTableStart(TdxDocumentFormattingController& AController, int32_t AParagraphIndex) {
  TdxTablesController& tables = AController.RowsController().TablesController();
  if (!tables.IsInsideTable()) return AParagraphIndex;
  const auto* state = dynamic_cast<const TdxTablesControllerTableState*>(&tables.StateAt(1));
  if (!state) return AParagraphIndex;
  const int32_t start = state->Table().Rows().First()->Cells().First()->StartParagraphIndex();
  // A table that starts after the change must not pull the restart forward: with the table at 5
  // and the change at 8 the result is 5, with the table at 12 it stays 8.
  return std::min(start, AParagraphIndex);
}

}  // namespace

// ---- base ----

TdxDocumentChangesHandler::TdxDocumentChangesHandler(TdxBackgroundFormatter& AFormatter)
    : FFormattingController(&AFormatter.Controller()), FFormatter(&AFormatter) {}

// Returns the position from which secondary layout has to be redone. The hooks run in a fixed
// order: selection first, then spelling, then pages, with the start position calculated before any
// page is dropped.
TdxDocumentModelPosition TdxDocumentChangesHandler::NotifyDocumentChanged(
    TdxPieceTable& APieceTable, TdxDocumentModelDeferredChanges& AChanges, bool ADebugSuppressControllerReset,
    TdxDocumentLayoutResetType ADocumentLayoutResetType) {
  if (ADocumentLayoutResetType == R::AllPrimaryLayout) {
    // A full reset covers the whole story, so ten paragraphs give the range 0 to 9. It is set
    // before the start and end are read from AChanges below.
    AChanges.SetChangeParagraphStart(0);
    AChanges.SetChangeParagraphEnd(APieceTable.GetParagraphs()->GetCount() - 1);
  }
  ProcessSelectionChanges(AChanges.ChangeActions());
  TdxDocumentModelPosition from =
      CalculateResetFromPosition(*FFormattingController, APieceTable, AChanges, ADocumentLayoutResetType);
  TdxDocumentModelPosition to = AChanges.ChangeEnd();
  // Keeps the range ordered: when the calculated start lies past the end of the change, the range
  // collapses to that start.
  if (to < from) to = from;
  ProcessSpellChanges(AChanges.ChangeActions());
  // With the controller reset suppressed, a full reset skips this branch and ends at the last
  // NotifyFormatter call: the formatter is told, but pages and controller keep their state.
  if (ADocumentLayoutResetType == R::AllPrimaryLayout && !ADebugSuppressControllerReset) {
    ResetPages();
    FFormattingController->Reset(false);
    NotifyFormatter(from, to, from, ADocumentLayoutResetType);
    return TdxDocumentModelPosition::FromParagraphStart(&APieceTable, 0);
  }
  if (ADocumentLayoutResetType == R::PrimaryLayoutFormPosition) {
    const TdxDocumentModelPosition secondaryFrom = ResetPrimaryLayoutFrom(APieceTable, from, to);
    NotifyFormatter(from, to, secondaryFrom, ADocumentLayoutResetType);
    // Pages are generated only after the formatter holds the new positions, and only on this path;
    // a full reset leaves them dropped here.
    GeneratePages();
    return secondaryFrom;
  }
  NotifyFormatter(from, to, from, ADocumentLayoutResetType);
  return from;
}

TdxDocumentModelPosition TdxDocumentChangesHandler::ResetPrimaryLayoutFrom(TdxPieceTable& APieceTable,
                                                                          TdxDocumentModelPosition& AFrom,
                                                                          const TdxDocumentModelPosition& ATo) {
  APieceTable.ResetParagraphs(AFrom.ParagraphIndex(), ATo.ParagraphIndex());
  ResetPages();
  // While the controller rewinds, its page-complete notifications must not reach the subscriber.
  // Both the normal and the failing exit subscribe again, otherwise later pages would go
  // unnoticed.
  UnsubscribePageFormattingComplete();
  try {
    TdxDocumentModelPosition secondaryFrom = FFormattingController->ResetFrom(AFrom, false);
    SubscribePageFormattingComplete();
    return secondaryFrom;
  } catch (...) {
    SubscribePageFormattingComplete();
    throw;
  }
}

void TdxDocumentChangesHandler::NotifyFormatter(const TdxDocumentModelPosition& AFrom,
                                                const TdxDocumentModelPosition& ATo,
                                                const TdxDocumentModelPosition& ASecondaryFrom,
                                                TdxDocumentLayoutResetType AResetType) {
  // The secondary range is set before the change is announced, so the formatter already has it
  // when it handles the notification. ASecondaryFrom differs from AFrom only when the controller's
  // ResetFrom returned another position.
  FFormatter->UpdateSecondaryPositions(ASecondaryFrom, ATo);
  FFormatter->NotifyDocumentChanged(AFrom, ATo, AResetType);
}

TdxDocumentModelPosition TdxDocumentChangesHandler::CalculateResetFromPosition(
    TdxDocumentFormattingController& AFormattingController, TdxPieceTable& APieceTable,
    const TdxDocumentModelDeferredChanges& AChanges, TdxDocumentLayoutResetType AResetType) {
  const TdxDocumentModelPosition& start = AChanges.ChangeStart();
  // Only a restart from a position needs the adjustments below; other reset types take the start
  // of the change as it is.
  if (AResetType != R::PrimaryLayoutFormPosition) return start;
  const int32_t index = OutermostFormattedTableStart(AFormattingController, start.ParagraphIndex());
  TdxDocumentModelPosition position = AFormattingController.WithBalancedColumns(
      TdxDocumentModelPosition::FromParagraphStart(&APieceTable, index));
  position = AFormattingController.WithFloatingObjects(position);
  // The same variable is input and output in these three calls, which works because each helper
  // finishes reading its input before it writes the result.
  EnsurePositionVisibleWhenHiddenTextNotShown(*APieceTable.GetDocumentModel(), position, position);
  EnsurePositionNotBeforeSectionBreakAfterParagraphBreak(position, position);
  // Comes last because the steps before it may land in a table cell or just behind a frame, and
  // this one moves from there to a place where layout can start.
  EnsureTopLevelParagraph(position, position);
  // Text edited inside the first changed paragraph: its rows before the edit stay.
  if (position.ParagraphIndex() == start.ParagraphIndex()) return AFormattingController.EditRestartPosition(position);
  return position;
}

void TdxDocumentChangesHandler::EnsurePositionVisibleWhenHiddenTextNotShown(TdxDocumentModel&,
                                                                           const TdxDocumentModelPosition& APosition,
                                                                           TdxDocumentModelPosition& AResult) {
  auto* pieceTable = static_cast<TdxPieceTable*>(APosition.PieceTable());
  const TdxVisibleTextFilterBase& filter = *pieceTable->VisibleTextFilter();
  // A paragraph whose last run is hidden runs on into the next one, so the restart goes back to
  // the first of the joined paragraphs. With the marks of 4 and 5 hidden and that of 3 visible, a
  // position in 6 moves to 4.
  int32_t index = APosition.ParagraphIndex();
  while (index > 0 && !filter.IsRunVisible(ParagraphOf(pieceTable, index - 1).GetLastRunIndex())) --index;
  // Nothing hidden before it: the position is kept whole, including any offset inside its
  // paragraph.
  if (index == APosition.ParagraphIndex()) {
    AResult = APosition;
    return;
  }
  AResult = TdxDocumentModelPosition::FromParagraphStart(pieceTable, index);
}

void TdxDocumentChangesHandler::EnsurePositionNotBeforeSectionBreakAfterParagraphBreak(
    const TdxDocumentModelPosition& APosition, TdxDocumentModelPosition& AResult) {
  TdxDocumentModelPosition result = APosition;
  auto* pieceTable = static_cast<TdxPieceTable*>(result.PieceTable());
  // A section mark alone in its paragraph is laid out at the end of the row before. The
  // layout still shows it there when text was just typed before it, so a paragraph that
  // ends a section after a paragraph mark starts from the paragraph before.
  const auto endsSection = [&](int32_t AParagraph) {
    const TdxSimpleParagraph& paragraph = ParagraphOf(pieceTable, AParagraph);
    // The run before the first one exists because the loop below tests for an index above 0 before
    // calling this. The typeid comparison wants exactly TdxParagraphRun, so a run of a class
    // derived from it does not count.
    return dynamic_cast<const TdxSectionRun*>(pieceTable->GetRuns()->GetItem(paragraph.GetLastRunIndex())) &&
           typeid(*pieceTable->GetRuns()->GetItem(paragraph.GetFirstRunIndex() - 1)) == typeid(TdxParagraphRun);
  };
  // After one step the position is in a paragraph that ends with a plain paragraph mark, so the
  // test fails there and the loop goes no further back.
  while (result.ParagraphIndex() > 0 && endsSection(result.ParagraphIndex()))
    SetNewPosition(result, ParagraphOf(pieceTable, result.ParagraphIndex() - 1), result);
  AResult = result;
}

void TdxDocumentChangesHandler::EnsureTopLevelParagraph(const TdxDocumentModelPosition& APosition,
                                                        TdxDocumentModelPosition& AResult) {
  TdxCustomPieceTable* pieceTable = APosition.PieceTable();
  // Inside a table, nested or not, layout restarts at the first paragraph of the outermost table:
  // the climb ends at the table without a parent cell.
  if (TdxTableCell* cell = ParagraphOf(pieceTable, APosition.ParagraphIndex()).GetCell()) {
    while (TdxTableCell* parent = cell->GetTable()->ParentCell()) cell = parent;
    const int32_t start = cell->GetTable()->Rows().First()->Cells().First()->StartParagraphIndex();
    SetNewPosition(APosition, ParagraphOf(pieceTable, start), AResult);
    return;
  }
  const int32_t index = APosition.ParagraphIndex();
  if (index == 0) {
    AResult = APosition;
    return;
  }
  // Back over framed paragraphs outside tables: they are laid out as one frame.
  int32_t taken = index;
  // The paragraph at index is not itself tested, so one that directly follows a frame also goes
  // back to the frame's start: with 4 and 5 framed and 3 not, 6 becomes 4.
  for (int32_t previous = index - 1; previous >= 0; --previous) {
    const TdxParagraph& paragraph = ParagraphOf(pieceTable, previous);
    if (!paragraph.HasFrameProperties() || paragraph.GetCell()) break;
    taken = previous;
  }
  // Even when no paragraph was taken, the position moves to the start of its own paragraph.
  SetNewPosition(APosition, ParagraphOf(pieceTable, taken), AResult);
}

// Moves to the start of AParagraph, which must belong to the position's own piece table, since
// that is carried over. Run, paragraph and both log positions change together; setting only some
// would leave a position that contradicts itself. The local copy lets AResult be the same object
// as APosition.
void TdxDocumentChangesHandler::SetNewPosition(const TdxDocumentModelPosition& APosition,
                                               const TdxParagraph& AParagraph, TdxDocumentModelPosition& AResult) {
  TdxDocumentModelPosition result = APosition;
  result.SetRunIndex(AParagraph.GetFirstRunIndex());
  result.SetParagraphIndex(AParagraph.GetIndex());
  result.SetLogPosition(AParagraph.GetLogPosition());
  result.SetRunStartLogPosition(AParagraph.GetLogPosition());
  AResult = result;
}

// ---- control ----

TdxControlDocumentChangesHandler::TdxControlDocumentChangesHandler(TzaDiveDizuView& AView)
    : TdxDocumentChangesHandler(*AView.Formatter()), FView(&AView) {}

TdxDocumentModelPosition TdxControlDocumentChangesHandler::NotifyDocumentChanged(
    TdxPieceTable& APieceTable, TdxDocumentModelDeferredChanges& AChanges, bool ADebugSuppressControllerReset,
    TdxDocumentLayoutResetType ADocumentLayoutResetType) {
  // Done before the base call, so the view has handled the change of story before its selection,
  // pages and formatter are touched.
  if (AChanges.ChangeActions().Contains(A::ActivePieceTableChanged)) FView->OnActivePieceTableChanged();
  // The selection's items point into the pages and rows a reset frees, also when the
  // change (protection, say) did not ask for a new selection layout.
  if (ADocumentLayoutResetType != R::None) FView->SelectionLayout().Invalidate();
  return TdxDocumentChangesHandler::NotifyDocumentChanged(APieceTable, AChanges, ADebugSuppressControllerReset,
                                                          ADocumentLayoutResetType);
}

void TdxControlDocumentChangesHandler::ProcessSelectionChanges(const TdxDocumentModelChangeActions& AChangeActions) {
  FView->ProcessSelectionChanges(AChangeActions);
}

void TdxControlDocumentChangesHandler::ProcessSpellChanges(const TdxDocumentModelChangeActions& AChangeActions) {
  // Without this action the unchecked intervals stay as they are, whatever the layout reset type.
  if (AChangeActions.Contains(A::ResetUncheckedIntervals)) FView->DocumentModel().ResetUncheckedSpellIntervals();
}

// The base pairs this with the call below around the controller's rewind; an override must keep
// the two balanced.
void TdxControlDocumentChangesHandler::SubscribePageFormattingComplete() { FView->SubscribePageFormattingComplete(); }

void TdxControlDocumentChangesHandler::UnsubscribePageFormattingComplete() {
  FView->UnsubscribePageFormattingComplete();
}

// Both the full and the partial reset come through here, so they drop pages with the same
// strategy.
void TdxControlDocumentChangesHandler::ResetPages() { FView->ResetPages(TdxPageGenerationStrategyType::RunningHeight); }

void TdxControlDocumentChangesHandler::GeneratePages() { FView->GeneratePages(); }

// ---- server ----

TdxDocumentModelPosition TdxServerDocumentChangesHandler::NotifyDocumentChanged(
    TdxPieceTable& APieceTable, TdxDocumentModelDeferredChanges& AChanges, bool ADebugSuppressControllerReset,
    TdxDocumentLayoutResetType ADocumentLayoutResetType) {
  // Neither the formatter nor a hook is called here, and the caller gets an invalidated position
  // that it must not use as a place in the story.
  if (ADocumentLayoutResetType == R::None) {
    TdxDocumentModelPosition invalid(&APieceTable);
    invalid.Invalidate();
    return invalid;
  }
  return TdxDocumentChangesHandler::NotifyDocumentChanged(APieceTable, AChanges, ADebugSuppressControllerReset,
                                                          ADocumentLayoutResetType);
}
