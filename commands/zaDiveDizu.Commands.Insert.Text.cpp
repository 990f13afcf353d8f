/*
 * Implements text, overtype and paragraph insertion and the machinery they share. An outer command
 * queues a deletion of the selection followed by its core, and takes its own enabled state from
 * the core. The core runs ModifyModel inside a model update: it first moves a caret that stands at
 * a field's result out in front of the field, then inserts through the caret's input position when
 * there is one, so that pending formatting is used. Overtype adds a deletion after the insertion,
 * while a new paragraph also settles the following style and its place relative to a table.
 */
#include "commands/zaDiveDizu.Commands.Insert.Text.h"

#include "commands/zaDiveDizu.Commands.Delete.h"
#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Registration.h"
#include "commands/zaDiveDizu.Commands.Strs.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "platform/Platform.TextBoundary.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"
#include "view/zaDiveDizu.View.Core.Control.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <algorithm>
#include <array>

namespace {

TdxSelection& SelectionOf(const TzaDiveDizuCommand& ACommand) { return *ACommand.GetDocumentModel()->GetSelection(); }

// Counts what a reader sees as characters, not UTF-16 units: "e" followed by a combining accent is
// two units but one cluster. Empty text gives 0.
int32_t CountClusters(const std::u16string& AText) {
  int32_t count = 0;
  for (int32_t i = 0; i < static_cast<int32_t>(AText.size()); i = TdxTextBoundary::NextGraphemeBoundary(AText, i)) ++count;
  return count;
}

// Text runs and their kinds, pictures and custom objects; not marks, field codes,
// anchors or line numbers.
bool CanOvertype(const TdxTextRunBase& ARun) {
  // Tested first, so that a field code run is refused even if it also matches one of the kinds
  // accepted below.
  if (dynamic_cast<const TdxFieldCodeRunBase*>(&ARun)) return false;
  return dynamic_cast<const TdxTextRun*>(&ARun) || dynamic_cast<const TdxInlinePictureRun*>(&ARun) ||
         dynamic_cast<const TdxInlineCustomObjectRun*>(&ARun);
}

// The start of the field whose result begins at ALogPosition with its code hidden, and so on
// out through the fields whose results begin with that field; ALogPosition when none does.
int32_t StartOfFieldShowingResultFrom(TdxPieceTable& APieceTable, int32_t ALogPosition) {
  const TdxDocumentModelPosition position = TdxPositionConverter::ToDocumentModelPosition(&APieceTable, ALogPosition);
  // A field's result can only begin at the start of a run, so a caret inside a run stays put.
  if (position.GetRunOffset() != 0) return ALogPosition;
  const TdxTextRunCollection& runs = *APieceTable.GetRuns();
  int32_t run = position.RunIndex();
  // Say a field's first run is 4, its code ends in run 6 and the caret is at the start of run 7:
  // the walk goes to run 4. If run 3 ends the code of an outer field, the loop goes on to that
  // field's first run, and stops where no code end precedes.
  while (run > 0 && dynamic_cast<const TdxFieldCodeEndRun*>(runs.GetItem(run - 1))) {
    const TdxField* field = APieceTable.FindFieldByRunIndex(run - 1);
    // With the code on show the caret visibly stands inside the field, so it must not jump out.
    if (!field || field->GetIsCodeView()) break;
    run = field->GetFirstRunIndex();
  }
  return run == position.RunIndex() ? ALogPosition : TdxDocumentModelPosition::FromRunStart(&APieceTable, run).LogPosition();
}

}  // namespace

// ---- TdxTransactedInsertObjectCommand ----

std::unique_ptr<TdxCommand> TdxTransactedInsertObjectCommand::CreateDeleteCommand() {
  std::unique_ptr<TdxDeleteNonEmptySelectionCommand> result;
  if (GetKeepLastParagraphMarkInSelection())
    result = std::make_unique<TdxDeleteSelectionKeepLastParagraphCommand>(DiveDizuControl());
  else
    result = std::make_unique<TdxDeleteNonEmptySelectionCommand>(DiveDizuControl());
  result->SetRestoreInputPositionFormatting(true);
  return result;
}

std::unique_ptr<TdxCommand> TdxTransactedInsertObjectCommand::CreateInsertObjectCommand() {
  return GetInsertObjectCommandClass().Create(DiveDizuControl());
}

void TdxTransactedInsertObjectCommand::CreateInsertObjectCommands() {
  Commands().push_back(CreateInsertObjectCommand());
}

TdxCommand* TdxTransactedInsertObjectCommand::GetInsertObjectCommand() {
  // Entry 0 is the deletion and entry 1 the insert, as CreateCommands queues them. Null means the
  // list is not built that far, and a subclass that queues something before its insert must
  // override this.
  return Commands().size() >= 2 ? Commands()[1].get() : nullptr;
}

void TdxTransactedInsertObjectCommand::CreateCommands() {
  Commands().push_back(CreateDeleteCommand());
  CreateInsertObjectCommands();
}

void TdxTransactedInsertObjectCommand::UpdateUIState(IdxCommandUIState* AState) {
  TdxCommand* insertCommand = GetInsertObjectCommand();
  if (!insertCommand) {
    TdxTransactedMultiCommand::UpdateUIState(AState);
    return;
  }
  // The insert command gets a state of its own making, since it may need a special type. Just the
  // two flags are copied back, and the deletion has no say in them.
  TdxCommandUIStateReference state = insertCommand->CreateDefaultCommandUIState();
  insertCommand->UpdateUIState(state.Get());
  AState->SetEnabled(state->GetEnabled());
  AState->SetVisible(state->GetVisible());
}

// ---- TdxInsertObjectCommandBase ----

void TdxInsertObjectCommandBase::PerformModifyModel() {
  TdxDocumentModel& model = *GetDocumentModel();
  model.BeginUpdate();
  {
    // Closes the update even when ModifyModel throws. The inner scope ends it before the visible
    // area is formatted, so the formatting sees the finished change.
    TdxFinally endUpdate([&] { model.EndUpdate(); });
    ModifyModel();
  }
  GetActiveView()->EnforceFormattingCompleteForVisibleArea();
}

// Typing always gets an input position, made on demand. Other sources get one only if it already
// exists, so callers must be ready for null.
TdxInputPosition* TdxInsertObjectCommandBase::InputPositionForSource() {
  TdxCaretPosition& caret = GetCaretPosition();
  if (GetCommandSourceType() == TdxCommandSourceType::Keyboard) return &caret.GetInputPosition();
  return caret.TryGetInputPosition();
}

void TdxInsertObjectCommandBase::ReportAutoCorrect() {
  GetActivePieceTable()->ApplyChangesCore({TdxDocumentModelChangeAction::ApplyAutoCorrect}, -1, -1);
}

void TdxInsertObjectCommandBase::MoveCaretBeforeFieldShowingResult() {
  TdxSelection& selection = SelectionOf(*this);
  // With a real selection there is no single caret to move.
  if (selection.GetLength() != 0) return;
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  const int32_t position = StartOfFieldShowingResultFrom(pieceTable, selection.GetEnd());
  if (position == selection.GetEnd()) return;
  // Made, when missing, where the caret still stands: the text looks as it would have there.
  TdxInputPosition* inputPosition = InputPositionForSource();
  selection.SetStart(position);
  selection.SetEnd(position);
  if (!inputPosition) return;
  // Text is inserted where the input position points, not where the selection is, so both must
  // move together, and the paragraph index with them.
  inputPosition->SetLogPosition(position);
  inputPosition->SetParagraphIndex(pieceTable.FindParagraphIndex(position));
}

// ---- text ----

void TdxInsertTextCoreBaseCommand::ModifyModel() {
  // Must come first: the run checked below is read from the selection, which this call may move.
  MoveCaretBeforeFieldShowingResult();
  const TdxPieceTable& pieceTable = *GetActivePieceTable();
  const int32_t run = SelectionOf(*this).GetInterval().End().RunIndex();
  // Gives up before auto-correct is reported, so a refused insertion has no side effects.
  if (!pieceTable.GetRuns()->GetItem(run)->CanPlaceCaretBefore()) return;
  if (AllowAutoCorrect()) ReportAutoCorrect();
  InsertTextCore();
}

void TdxInsertTextCoreBaseCommand::InsertTextCore() {
  const std::u16string text = GetInsertedText();
  // Leaves FTextInserted false, which tells the caller that nothing went in.
  if (text.empty()) return;
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  const bool forceVisible = GetForceVisible();
  const int32_t length = static_cast<int32_t>(text.size());
  if (ResetMerging()) GetDocumentModel()->ResetMerging();
  const TdxSelection& selection = SelectionOf(*this);
  const int32_t end = selection.GetEnd();
  // Null for a non-empty selection too; the text then goes in at the selection's end without the
  // input position's formatting.
  TdxInputPosition* inputPosition = selection.GetLength() == 0 ? InputPositionForSource() : nullptr;
  if (inputPosition) {
    // Kept from before the insertion, because OnTextInserted needs the place where the new text
    // begins.
    const int32_t at = inputPosition->LogPosition();
    pieceTable.InsertText(*inputPosition, text, forceVisible);
    FTextInserted = true;
    OnTextInserted(at, length);
  } else {
    pieceTable.InsertText(end, text, forceVisible);
    FTextInserted = true;
    OnTextInserted(end, length);
  }
  if (ResetMerging()) GetDocumentModel()->ResetMerging();
}

void TdxInsertTextCoreCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  TdxInsertTextCoreBaseCommand::UpdateUIStateCore(AState);
  AState->SetEnabled(AState->GetEnabled() && !FText.empty());
  ApplyDocumentProtectionToSelectedCharacters(AState);
}

// ---- overtype ----

void TdxOvertypeTextCoreCommand::OnTextInserted(int32_t ALogPosition, int32_t ALength) {
  // Runs after the insertion, so the text to replace now begins behind the new text. Typing X
  // after the a of "abcd" first gives "aXbcd"; start is 1 + 1 = 2, one cluster is deleted there,
  // and "aXcd" remains.
  const int32_t start = ALogPosition + ALength;
  const int32_t deleted = CalculateDeletedLength(start, GetInsertedText());
  if (deleted > 0) GetActivePieceTable()->DeleteContent(start, deleted, false, false, false, true, false);
}

bool TdxOvertypeTextCoreCommand::CanEditSelection() {
  if (!TdxInsertTextCoreCommand::CanEditSelection()) return false;
  // Asked before the insertion, when the text to be replaced still starts at the selection's end.
  // The whole stretch must be editable, or overtyping could remove protected text next to an
  // editable caret.
  const int32_t end = SelectionOf(*this).GetEnd();
  return GetActivePieceTable()->CanEditRangeLength(end, CalculateDeletedLength(end, GetInsertedText()));
}

// The overtypable text from the position on, as one string (a cluster may span runs), only
// as far as the clusters to replace can reach: a run may hold a whole one-line text file.
int32_t TdxOvertypeTextCoreCommand::CalculateDeletedLength(int32_t AStart, const std::u16string& AText) const {
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  const TdxDocumentModelPosition position = TdxPositionConverter::ToDocumentModelPosition(&pieceTable, AStart);
  int32_t clusters = CountClusters(AText);
  // One context more than there are clusters, so that the last boundary is still found with text
  // behind it.
  const int32_t reach = (clusters + 1) * TdxPieceTable::ClusterContext;
  std::u16string text;
  for (int32_t i = position.RunIndex(), from = position.GetRunOffset();
       i < pieceTable.GetRuns()->GetCount() && static_cast<int32_t>(text.size()) < reach; ++i, from = 0) {
    const TdxTextRunBase& run = *pieceTable.GetRuns()->GetItem(i);
    // Ends at the first run that may not be replaced, such as a paragraph mark, so typing at the
    // end of a paragraph only inserts and never joins it to the next.
    if (!CanOvertype(run)) break;
    const int32_t count = std::min(run.GetLength() - from, reach - static_cast<int32_t>(text.size()));
    // GetText takes the last index inclusively, hence the minus one; an empty piece is skipped
    // because it would give an end before its start.
    if (count > 0) text += run.GetText(pieceTable.TextBuffer(), from, from + count - 1);
  }
  // The result is in UTF-16 units. Typing two characters over "e", a combining accent, "x" and "y"
  // moves end to 2 and then to 3, so three units go. If the text runs out first, fewer clusters
  // are replaced.
  int32_t end = 0;
  for (; clusters > 0 && end < static_cast<int32_t>(text.size()); --clusters)
    end = TdxTextBoundary::NextGraphemeBoundary(text, end);
  return end;
}

// ---- TdxInsertTextCommand ----

TdxInsertTextCoreCommand& TdxInsertTextCommand::Core() { return static_cast<TdxInsertTextCoreCommand&>(*GetInsertObjectCommand()); }

// The text lives in the core alone; the outer command only passes it on. All three accessors need
// the command list to be built, since Core() dereferences the insert command.
std::u16string TdxInsertTextCommand::Text() { return Core().Text(); }

void TdxInsertTextCommand::SetText(std::u16string AValue) { Core().SetText(std::move(AValue)); }

bool TdxInsertTextCommand::GetTextInserted() { return Core().GetTextInserted(); }

// ---- paragraphs ----

TdxInsertParagraphCoreCommand::~TdxInsertParagraphCoreCommand() = default;

void TdxInsertParagraphCoreCommand::BeforeUpdate() {
  TdxInsertObjectCommandBase::BeforeUpdate();
  // A copy, because the live input position changes with the insertion.
  FOldInputPosition = GetCaretPosition().GetInputPosition().Clone();
}

void TdxInsertParagraphCoreCommand::AfterUpdate() {
  TdxInsertObjectCommandBase::AfterUpdate();
  // The caret must be brought to its new place first. The saved formatting then goes to the input
  // position there, so text typed in the new paragraph looks like the text before it.
  UpdateCaretPosition(TdxDocumentLayoutDetailsLevel::Character);
  if (FOldInputPosition) GetCaretPosition().GetInputPosition().CopyFormattingFrom(*FOldInputPosition);
}

void TdxInsertParagraphCoreCommand::ModifyModel() {
  MoveCaretBeforeFieldShowingResult();
  if (GetAllowAutoCorrect()) ReportAutoCorrect();
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  const TdxSelection& selection = SelectionOf(*this);
  // Computed after the caret may have left a field, so it starts from the final selection. The
  // same value is used for the insertion and for the table check below.
  const int32_t position = PositionBeforeLeadingHiddenText(selection.GetEnd());
  const bool forceVisible = GetForceVisible();
  TdxInputPosition* inputPosition = InputPositionForSource();
  // The returned paragraph is the part before the new mark; the rest of the old paragraph has the
  // next index, which both calls below rely on.
  TdxSimpleParagraph* firstPart = inputPosition && selection.GetLength() == 0
                                      ? pieceTable.InsertParagraph(*inputPosition, position, forceVisible)
                                      : pieceTable.InsertParagraph(position, forceVisible);
  ApplyNextParagraphStyle(firstPart->GetIndex());
  MoveParagraphOutOfTable(static_cast<TdxParagraph&>(*firstPart), position);
}

// In a story that begins with hidden text, a paragraph at the first visible position
// goes before the hidden text.
int32_t TdxInsertParagraphCoreCommand::PositionBeforeLeadingHiddenText(int32_t APosition) const {
  const TdxPieceTable& pieceTable = *GetActivePieceTable();
  const TdxVisibleTextFilterBase& filter = *pieceTable.VisibleTextFilter();
  if (APosition == 1 || filter.IsRunVisible(0) || filter.GetPrevVisibleLogPosition(APosition, false) != 0)
    return APosition;
  return 0;
}

// Enter at the very start of a table that begins the story, or follows another table,
// gives an empty paragraph before the table, with the caret in it.
void TdxInsertParagraphCoreCommand::MoveParagraphOutOfTable(TdxParagraph& AFirstPart, int32_t APosition) {
  TdxTableCell* cell = CalculateTableCellToAdjustIndex(AFirstPart, APosition);
  if (!cell) return;
  TdxSelection& selection = SelectionOf(*this);
  // The insertion has pushed the caret behind the new mark. One step back puts it into the empty
  // paragraph.
  selection.SetStart(selection.GetStart() - 1);
  selection.SetEnd(selection.GetEnd() - 1);
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  // Makes the cell begin one paragraph later, which leaves the new paragraph outside the table.
  pieceTable.ChangeCellStartParagraphIndex(*cell, AFirstPart.GetIndex() + 1);
  if (AFirstPart.IsInList()) pieceTable.RemoveNumberingFromParagraph(AFirstPart);
}

TdxTableCell* TdxInsertParagraphCoreCommand::CalculateTableCellToAdjustIndex(const TdxParagraph& AParagraph,
                                                                             int32_t APosition) const {
  // The first part starts at the insertion position only if Enter was pressed at the paragraph's
  // start. Anywhere else the split stays an ordinary one within the cell.
  if (APosition != AParagraph.GetLogPosition()) return nullptr;
  TdxTableCell* cell = AParagraph.GetCell();
  // The story's first paragraph needs no look at what precedes it: its cell is the answer, or null
  // when it is in no table.
  if (AParagraph.GetIndex() == 0 || !cell) return cell;
  const TdxTable& table = *cell->GetTable();
  // A nested table that opens its parent cell counts as well, since no paragraph stands before it
  // in that cell.
  if (table.ParentCell() && table.ParentCell()->StartParagraphIndex() == AParagraph.GetIndex()) return cell;
  const TdxPieceTable& pieceTable = *GetActivePieceTable();
  const TdxTableCell* previous =
      static_cast<const TdxParagraph&>(*pieceTable.GetParagraphs()->GetItem(AParagraph.GetIndex() - 1)).GetCell();
  // The paragraph before belongs to no cell, so there is already a place to type ahead of the
  // table.
  if (!previous) return nullptr;
  const TdxTable& previousTable = *previous->GetTable();
  // Two different tables at the same nesting level touch here. A previous cell of the same table
  // means Enter was pressed in a later cell, which must keep its new paragraph.
  return &previousTable != &table && previousTable.NestedLevel() == table.NestedLevel() ? cell : nullptr;
}

void TdxInsertParagraphCoreCommand::ApplyNextParagraphStyle(int32_t AFirstPartIndex) {
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  TdxSimpleParagraph& first = *pieceTable.GetParagraphs()->GetItem(AFirstPartIndex);
  TdxSimpleParagraph& next = *pieceTable.GetParagraphs()->GetItem(AFirstPartIndex + 1);
  const TdxParagraphStyle* style = first.GetParagraphStyle()->NextParagraphStyle();
  // Only an empty new paragraph takes the following style, as when Enter is pressed at the end of
  // a heading. Splitting in the middle leaves text in the second part, which keeps its style.
  if (next.GetEndLogPosition() > next.GetLogPosition() || !style || style == first.GetParagraphStyle()) return;
  // Clears the paragraph's own settings carried over from the first part, which would otherwise
  // override those of the new style.
  next.GetParagraphProperties()->ResetAllUse();
  next.SetParagraphStyleIndex(GetDocumentModel()->GetParagraphStyles()->IndexOf(style));
}

void TdxInsertParagraphCoreCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  TdxInsertObjectCommandBase::UpdateUIStateCore(AState);
  // Starts from the enabled flag the inherited call has left, so that a refusal made there is
  // carried on.
  ApplyCommandRestrictionOnEditableControl(AState, GetDocumentModel()->GetDocumentCapabilities()->Paragraphs(),
                                           AState->GetEnabled());
  ApplyDocumentProtectionToSelectedCharacters(AState);
}

// ---- class-level answers ----

ZADIVEDIZU_COMMAND_TEXTS(TdxInsertTextCoreCommand, InsertText)
ZADIVEDIZU_COMMAND_TEXTS(TdxInsertTextCommand, InsertText)
ZADIVEDIZU_COMMAND_TEXTS(TdxOvertypeTextCommand, OvertypeText)
ZADIVEDIZU_COMMAND_TEXTS(TdxInsertParagraphCoreCommand, InsertParagraph)
ZADIVEDIZU_COMMAND_TEXTS(TdxInsertParagraphCommand, InsertParagraph)

TzaDiveDizuCommandId TdxInsertTextCommand::Id() { return TzaDiveDizuCommandId::InsertText; }
TzaDiveDizuCommandId TdxOvertypeTextCommand::Id() { return TzaDiveDizuCommandId::OvertypeText; }
TzaDiveDizuCommandId TdxInsertParagraphCommand::Id() { return TzaDiveDizuCommandId::InsertParagraph; }

std::span<const TdxControlCommandClass* const> InsertTextCommandClasses() {
  using C = TdxControlCommandClass;
  // Lists the outer commands only. The cores come into being through them, and the array is static
  // because the span refers to it after the return.
  static const std::array<const C*, 3> Result{&C::Of<TdxInsertParagraphCommand>(), &C::Of<TdxInsertTextCommand>(),
                                              &C::Of<TdxOvertypeTextCommand>()};
  return Result;
}

void RegisterInsertTextCommands(IdxInnerControl& AControl) {
  RegisterCommandClasses(AControl, InsertTextCommandClasses());
}
