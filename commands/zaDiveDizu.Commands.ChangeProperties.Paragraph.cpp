/*
 * Turns paragraph commands into changes of alignment, line spacing, indents and paragraph style.
 * Simple commands wrap a fixed or stored value in a modifier, while the step commands first work
 * out the next indent from nearby tab stops. Those steps share FTabsList, which FillTabsList must
 * rebuild and sort before a nearest-tab lookup. The indent commands sit one level higher: they
 * inspect the selection, then run a nested numbering, first-line or left-indent command. Style
 * commands work on whole paragraphs, so they widen the selection to paragraph bounds and treat the
 * end as exclusive.
 */
#include "commands/zaDiveDizu.Commands.ChangeProperties.Paragraph.h"

#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Numbering.h"
#include "commands/zaDiveDizu.Commands.Registration.h"
#include "commands/zaDiveDizu.Commands.Strs.h"
#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"
#include "view/zaDiveDizu.View.Core.Control.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <algorithm>
#include <array>
#include <climits>

namespace {

// The cast is unchecked, so AIndex must be a valid paragraph index and the item there must really
// be a TdxParagraph. The reference points into the piece table and is good only while that
// paragraph stays there.
const TdxParagraph& ParagraphOf(TdxPieceTable& APieceTable, int32_t AIndex) {
  return static_cast<const TdxParagraph&>(*APieceTable.GetParagraphs()->GetItem(AIndex));
}

// Both command families take their first paragraph from here, so a wrapper command and the step it
// runs agree on where the selection starts.
int32_t StartParagraphIndexOf(TdxPieceTable& APieceTable, const TdxSelection& ASelection) {
  return APieceTable.FindParagraphIndex(ASelection.GetNormalizedStart());
}

}  // namespace

// ---- alignment and spacing ----

std::unique_ptr<TdxParagraphPropertyModifier<TzaDiveDizuParagraphAlignment>>
TdxToggleParagraphAlignmentCommandBase::CreateModifier(IdxCommandUIState* AState) {
  // The checked flag picks between two alignments supplied by the concrete class, so running a
  // checked command moves the paragraph to the other alignment instead of setting the same one
  // again.
  return TdxPieceTableModifiers::CreateParagraphAlignmentModifier(AState->GetChecked() ? GetCheckedAlignment()
                                                                                       : GetAlignment());
}

std::unique_ptr<TdxParagraphPropertyModifier<TzaDiveDizuParagraphLineSpacing>>
TdxSetParagraphSpacingCommandBase::CreateModifier(IdxCommandUIState*) {
  // The UI state is ignored because the spacing is fixed by the concrete command.
  return TdxPieceTableModifiers::CreateParagraphSpacingModifier(GetLineSpacing());
}

// ---- indents set to a value ----

std::unique_ptr<TdxParagraphPropertyModifier<int32_t>> TdxChangeParagraphLeftIndentCommand::CreateModifier(
    IdxCommandUIState*) {
  // The value comes from the command object and not from the UI state, so FNewIndent has to be set
  // before the command runs. The right and first-line variants work the same way.
  return TdxPieceTableModifiers::CreateParagraphLeftIndentModifier(FNewIndent);
}

std::unique_ptr<TdxParagraphPropertyModifier<int32_t>> TdxChangeParagraphRightIndentCommand::CreateModifier(
    IdxCommandUIState*) {
  return TdxPieceTableModifiers::CreateParagraphRightIndentModifier(FNewIndent);
}

std::unique_ptr<TdxParagraphPropertyModifier<int32_t>> TdxChangeParagraphFirstLineIndentCommand::CreateModifier(
    IdxCommandUIState*) {
  return TdxPieceTableModifiers::CreateParagraphFirstLineIndentModifier(FNewIndent);
}

// ---- TdxChangeParagraphIndentCommandBase ----

void TdxChangeParagraphIndentCommandBase::FillTabsList() {
  // Stops from an earlier run are dropped, since the selection and its neighbours may have changed
  // since then.
  FTabsList.clear();
  // The stops come from the first selected paragraph even when the selection spans several. The
  // local owns the returned tab set for the length of the loop.
  const std::unique_ptr<TdxTabFormattingInfo> tabs = StartParagraph().GetTabs();
  for (int32_t i = 0; i < tabs->GetCount(); ++i)
    if (!tabs->GetItem(i).Deleted()) FTabsList.push_back(tabs->GetItem(i).Position());
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  const int32_t startIndex = GetStartParagraphIndex();
  const int32_t endIndex = GetEndParagraphIndex();
  // When the selection lies wholly in paragraph 0, that paragraph's own indents serve as stops.
  // Otherwise the paragraphs just outside the selection do: for 2 to 4 they are 1 and 5, so a step
  // can line the text up with its surroundings. At the start or end of the document the missing
  // neighbour is skipped.
  if (startIndex == 0 && endIndex == 0) {
    AddParagraphTabs(ParagraphOf(pieceTable, 0));
  } else {
    if (startIndex > 0) AddParagraphTabs(ParagraphOf(pieceTable, startIndex - 1));
    if (endIndex + 1 < pieceTable.GetParagraphCount()) AddParagraphTabs(ParagraphOf(pieceTable, endIndex + 1));
  }
  // The binary searches in GetNearRightTab and GetNearLeftTab need ascending order. Duplicates may
  // stay, because both searches step past values equal to the indent.
  std::sort(FTabsList.begin(), FTabsList.end());
}

// Adds the left indent and, if the first line differs, the position where that line starts. The
// first-line indent is a distance whose direction comes from its type: with left 720 and distance
// 360, Hanging adds 720 and 360, Indented adds 720 and 1080.
void TdxChangeParagraphIndentCommandBase::AddParagraphTabs(const TdxParagraph& AParagraph) {
  const int32_t left = AParagraph.GetLeftIndent();
  FTabsList.push_back(left);
  switch (AParagraph.GetFirstLineIndentType()) {
    case TzaDiveDizuParagraphFirstLineIndent::Hanging:
      FTabsList.push_back(left - AParagraph.GetFirstLineIndent());
      break;
    case TzaDiveDizuParagraphFirstLineIndent::Indented:
      FTabsList.push_back(left + AParagraph.GetFirstLineIndent());
      break;
    default:
      break;
  }
}

int32_t TdxChangeParagraphIndentCommandBase::GetStartParagraphIndex() const {
  return StartParagraphIndexOf(*GetActivePieceTable(), *GetDocumentModel()->GetSelection());
}

int32_t TdxChangeParagraphIndentCommandBase::GetEndParagraphIndex() const {
  // The end position is used as it is, so a selection that stops at the very start of a paragraph
  // counts that paragraph as its last. TdxChangeIndentCommand::GetEndParagraphIndex steps back
  // instead.
  return GetActivePieceTable()->FindParagraphIndex(GetDocumentModel()->GetSelection()->GetNormalizedEnd());
}

int32_t TdxChangeParagraphIndentCommandBase::GetDefaultTabWidth() const {
  return GetDocumentModel()->DocumentProperties().GetDefaultTabWidth();
}

int32_t TdxChangeParagraphIndentCommandBase::GetNearRightDefaultTab(int32_t AIndent) const {
  const int32_t width = GetDefaultTabWidth();
  // Integer division finds the current grid cell and the +1 moves to its right edge. With a width
  // of 720, 700 gives 720, and 720 itself gives 1440, so an indent already on the grid still
  // advances. The width is a divisor and must not be zero.
  return (AIndent / width + 1) * width;
}

int32_t TdxChangeParagraphIndentCommandBase::GetNearRightTab(int32_t AIndent) const {
  // Finds the first stop strictly to the right. With none, or with an empty list, the indent
  // itself comes back, and callers read a result equal to their input as "no stop".
  const auto found = std::upper_bound(FTabsList.begin(), FTabsList.end(), AIndent);
  return found == FTabsList.end() ? AIndent : *found;
}

// Within one tab width of 0 the stop is 0; from a whole tab width below 0 it is the
// grid stop below, never a tab count taken for a position.
int32_t TdxChangeParagraphIndentCommandBase::GetNearLeftDefaultTab(int32_t AIndent) const {
  const int32_t width = GetDefaultTabWidth();
  const int32_t count = AIndent / width;
  if (count == 0) return 0;
  // With a width of 720, -800 gives -(1520 / 720) * 720 = -1440, and -720 also gives -1440, so an
  // indent already on a negative stop moves on by a whole width.
  if (count < 0) return -((width - AIndent) / width) * width;
  // Off the grid, the stop is the left edge of the current cell: 1500 gives 1440. On the grid it
  // is one width back: 1440 gives 720.
  return AIndent % width != 0 ? count * width : (count - 1) * width;
}

int32_t TdxChangeParagraphIndentCommandBase::GetNearLeftTab(int32_t AIndent) const {
  // lower_bound yields the first stop not below the indent, so the one before it is strictly
  // smaller. If nothing is smaller, including when the list is empty, the indent itself is
  // returned to mean "no stop".
  const auto found = std::lower_bound(FTabsList.begin(), FTabsList.end(), AIndent);
  return found == FTabsList.begin() ? AIndent : *(found - 1);
}

void TdxChangeParagraphIndentCommandBase::UpdateUIStateCore(IdxCommandUIState* AState) {
  AState->SetEnabled(IsContentEditable());
  AState->SetVisible(true);
  // Runs last, because a later SetEnabled would overwrite any enabled value it puts in the state.
  ApplyDocumentProtectionToSelectedParagraphs(AState);
}

const TdxParagraph& TdxChangeParagraphIndentCommandBase::StartParagraph() const {
  return ParagraphOf(*GetActivePieceTable(), GetStartParagraphIndex());
}

// ---- the steps ----

void TdxChangeParagraphIndentInColumnCommandBase::ModifyDocumentModel(IdxCommandUIState* AState) {
  // ColumnWidthOr reads the caret's layout position, so it is brought up to column detail before
  // the base class starts the change.
  GetActiveView()->CaretPosition().Update(TdxDocumentLayoutDetailsLevel::Column);
  TdxChangeParagraphIndentCommandBase::ModifyDocumentModel(AState);
}

// Returns the width of the caret's column, or ANoColumn if the layout has no column there, which
// lets the caller choose its own "no limit" value. Column bounds are in layout units, so the width
// is converted to the model units used for indents.
int32_t TdxChangeParagraphIndentInColumnCommandBase::ColumnWidthOr(int32_t ANoColumn) const {
  const TdxDocumentLayoutPosition& position = GetActiveView()->CaretPosition().LayoutPosition();
  if (!position.IsValid(TdxDocumentLayoutDetailsLevel::Column) || !position.Column()) return ANoColumn;
  return GetDocumentModel()->ToDocumentLayoutUnitConverter().ToModelUnits(position.Column()->Bounds().Width());
}

// The nearer of the next default stop and the next listed stop.
std::unique_ptr<TdxParagraphPropertyModifier<int32_t>> TdxIncrementParagraphLeftIndentCommand::CreateModifier(
    IdxCommandUIState*) {
  // Has to come before GetNearRightTab, which searches whatever FTabsList holds at that moment.
  FillTabsList();
  const int32_t limit = ColumnWidthOr(INT32_MAX);
  const int32_t left = StartParagraph().GetLeftIndent();
  int32_t target = GetNearRightDefaultTab(left);
  const int32_t tab = GetNearRightTab(left);
  // With left 300 and width 720 the default stop is 720. A listed stop at 500 is nearer and wins,
  // one at 900 loses. A tab equal to left means that no listed stop was found.
  if (target >= tab && tab != left) target = tab;
  // The modifier receives the distance to move and not the target: going from 300 to 500 passes
  // 200, measured from the first selected paragraph.
  return TdxPieceTableModifiers::CreateAssignParagraphLeftIndentModifier(target - left, limit);
}

std::unique_ptr<TdxParagraphPropertyModifier<int32_t>> TdxIncrementParagraphFirstLineIndentCommand::CreateModifier(
    IdxCommandUIState*) {
  FillTabsList();
  const int32_t limit = ColumnWidthOr(TdxParagraphFirstLineIndentModifier::NoLimit);
  const int32_t firstLine = StartParagraph().GetFirstLineIndent();
  const int32_t tab = GetNearRightTab(firstLine);
  const int32_t width = GetDefaultTabWidth();
  // A listed stop counts only if it lies within one default tab width, otherwise the first line
  // gets exactly that width. Starting from 0 with width 720, a stop at 360 gives 360, while a stop
  // at 900 or no stop gives 720.
  const int32_t value = tab <= width && tab != firstLine ? tab : width;
  return TdxPieceTableModifiers::CreateParagraphFirstLineIndentModifier(value, limit);
}

std::unique_ptr<TdxParagraphPropertyModifier<int32_t>> TdxDecrementParagraphLeftIndentCommand::CreateModifier(
    IdxCommandUIState*) {
  FillTabsList();
  const int32_t left = StartParagraph().GetLeftIndent();
  int32_t target = GetNearLeftDefaultTab(left);
  const int32_t tab = GetNearLeftTab(left);
  // The larger candidate is the nearer one when moving left. From 1000 with width 720 the default
  // stop is 720: a listed 800 wins and the shift is -200, a listed 500 loses and the shift is
  // -280. From 0 the target stays 0, so nothing moves.
  if (tab >= target && tab != left) target = tab;
  return TdxPieceTableModifiers::CreateAssignParagraphLeftIndentModifier(target - left, INT32_MAX);
}

std::unique_ptr<TdxParagraphPropertyModifier<int32_t>> TdxDecrementParagraphFirstLineIndentCommand::CreateModifier(
    IdxCommandUIState*) {
  FillTabsList();
  const TdxParagraph& paragraph = StartParagraph();
  const int32_t left = paragraph.GetLeftIndent();
  const int32_t defaultTab = GetNearLeftDefaultTab(left);
  const int32_t tab = GetNearLeftTab(paragraph.GetFirstLineIndent());
  int32_t value = defaultTab;
  if ((tab >= defaultTab || defaultTab < left) && tab != left) value = tab < left ? 0 : tab;
  return TdxPieceTableModifiers::CreateParagraphFirstLineIndentModifier(value);
}

// ---- TdxChangeIndentCommand and the key steps ----

void TdxChangeIndentCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  ApplyCommandRestrictionOnEditableControl(AState, GetDocumentModel()->GetDocumentCapabilities()->ParagraphFormatting());
  ApplyDocumentProtectionToSelectedParagraphs(AState);
}

// One paragraph outside a list is enough to return false, so a mixed selection is handled as plain
// text.
bool TdxChangeIndentCommand::SelectedOnlyParagraphWithNumeration() const {
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  for (int32_t i = GetStartIndex(); i <= GetEndParagraphIndex(); ++i)
    if (!ParagraphOf(pieceTable, i).IsInList()) return false;
  return true;
}

// Looks for an earlier paragraph of the same list, from the document start up to the selection.
// For a list in paragraphs 3 to 5, a selection starting at 4 finds 3 and gets false. The members
// need not be adjacent, and the cost grows with the start index. Callers first check that the
// selected paragraphs are in lists, so the start paragraph has a list to compare.
bool TdxChangeIndentCommand::SelectedFirstParagraphInList() const {
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  const int32_t start = GetStartIndex();
  const int32_t listIndex = ParagraphOf(pieceTable, start).GetNumberingListIndex();
  for (int32_t i = 0; i < start; ++i) {
    const TdxParagraph& paragraph = ParagraphOf(pieceTable, i);
    if (paragraph.IsInList() && paragraph.GetNumberingListIndex() == listIndex) return false;
  }
  return true;
}

int32_t TdxChangeIndentCommand::GetStartIndex() const {
  return StartParagraphIndexOf(*GetActivePieceTable(), *GetDocumentModel()->GetSelection());
}

int32_t TdxChangeIndentCommand::GetEndParagraphIndex() const {
  const TdxSelection& selection = *GetDocumentModel()->GetSelection();
  const int32_t end = selection.GetNormalizedEnd();
  // Selecting a paragraph with its mark puts the end at the start of the next one, and stepping
  // back one position keeps that next paragraph out. An empty selection is not moved, or a caret
  // at a paragraph's start would resolve to the previous paragraph.
  const bool backOne = selection.GetLength() > 0 && end > 0;
  return GetActivePieceTable()->FindParagraphIndex(backOne ? end - 1 : end);
}

const TdxParagraph& TdxChangeIndentCommand::StartParagraph() const {
  return ParagraphOf(*GetActivePieceTable(), GetStartIndex());
}

bool TdxChangeIndentCommand::SelectionBeginFirstRowStartPos() const {
  const TdxSelection& selection = *GetDocumentModel()->GetSelection();
  // True only for a bare caret at the paragraph's first position, which is where the indent step
  // may act on the first line instead of the whole paragraph.
  return selection.GetLength() == 0 && selection.GetStart() == StartParagraph().GetLogPosition();
}

int32_t TdxChangeIndentCommand::GetDefaultTabWidth() const {
  return GetDocumentModel()->DocumentProperties().GetDefaultTabWidth();
}

void TdxChangeIndentCommand::ForceExecuteNested(TdxCommand& ACommand) {
  // The default state is created by this command, not by ACommand, and the local holds it until
  // ForceExecute returns.
  const TdxCommandUIStateReference state = CreateDefaultCommandUIState();
  ACommand.ForceExecute(state.Get());
}

void TdxIncrementParagraphIndentCommand::ExecuteCore() {
  // At the paragraph start the first line moves first, until its indent reaches a default tab
  // width. With width 720 and no nearer stop, one run takes it from 0 to 720 and the next run
  // moves the left indent.
  if (SelectionBeginFirstRowStartPos() && StartParagraph().GetFirstLineIndent() < GetDefaultTabWidth()) {
    TdxIncrementParagraphFirstLineIndentCommand command(DiveDizuControl());
    ForceExecuteNested(command);
  } else {
    TdxIncrementParagraphLeftIndentCommand command(DiveDizuControl());
    ForceExecuteNested(command);
  }
}

// Both steps in one model update, so that Undo takes them back together.
void TdxDecrementParagraphIndentCommand::ExecuteCore() {
  TdxDocumentModel& model = *GetDocumentModel();
  model.BeginUpdate();
  // Ends the update on leaving the scope, also when a nested command throws, so BeginUpdate stays
  // paired.
  TdxFinally endUpdate([&] { model.EndUpdate(); });
  // With no left indent to take away, a remaining first-line indent is reduced first, hanging ones
  // included.
  if (StartParagraph().GetLeftIndent() == 0 && StartParagraph().GetFirstLineIndent() != 0)
    DecrementParagraphFirstLineIndent();
  // The paragraph is read again, so this test sees the result of the step above. If that step
  // brought the first line down to 0, the left-indent command runs instead, and for a left indent
  // of 0 it computes a shift of 0.
  if (SelectionBeginFirstRowStartPos() && StartParagraph().GetFirstLineIndent() > 0) {
    DecrementParagraphFirstLineIndent();
  } else {
    TdxDecrementParagraphLeftIndentCommand command(DiveDizuControl());
    ForceExecuteNested(command);
  }
}

void TdxDecrementParagraphIndentCommand::DecrementParagraphFirstLineIndent() {
  TdxDecrementParagraphFirstLineIndentCommand command(DiveDizuControl());
  ForceExecuteNested(command);
}

void TdxIncrementIndentCommand::ExecuteCore() {
  // Numbered paragraphs go to the numbering commands, so their indent is not changed by the plain
  // paragraph step. This needs the whole selection to be in lists.
  if (SelectedOnlyParagraphWithNumeration())
    ProcessNumerationParagraph();
  else
    IncrementParagraphIndent();
}

void TdxIncrementIndentCommand::ProcessNumerationParagraph() {
  // A selection that starts at the first paragraph of its list takes a different numbering command
  // from one that starts further down.
  if (SelectedFirstParagraphInList())
    IncrementNumerationParagraphIndent();
  else
    IncrementNumerationFromParagraph();
}

void TdxIncrementIndentCommand::IncrementNumerationParagraphIndent() {
  TdxIncrementNumerationParagraphIndentCommand command(DiveDizuControl());
  command.Execute();
}

void TdxIncrementIndentCommand::IncrementNumerationFromParagraph() {
  TdxIncrementNumerationFromParagraphCommand command(DiveDizuControl());
  command.Execute();
}

void TdxIncrementIndentCommand::IncrementParagraphIndent() {
  TdxIncrementParagraphLeftIndentCommand command(DiveDizuControl());
  command.Execute();
}

void TdxDecrementIndentCommand::ExecuteCore() {
  if (SelectedOnlyParagraphWithNumeration())
    ProcessNumerationParagraph();
  else
    DecrementParagraphIndent();
}

void TdxDecrementIndentCommand::ProcessNumerationParagraph() {
  if (SelectedFirstParagraphInList())
    DecrementNumerationParagraphIndent();
  else
    DecrementNumerationFromParagraph();
}

void TdxDecrementIndentCommand::DecrementNumerationParagraphIndent() {
  // The decrease branches pass an explicit default state to ForceExecute, whereas the increase
  // branches call Execute without one.
  TdxDecrementNumerationParagraphIndentCommand command(DiveDizuControl());
  ForceExecuteNested(command);
}

void TdxDecrementIndentCommand::DecrementNumerationFromParagraph() {
  TdxDecrementNumerationFromParagraphCommand command(DiveDizuControl());
  ForceExecuteNested(command);
}

void TdxDecrementIndentCommand::DecrementParagraphIndent() {
  TdxDecrementParagraphLeftIndentCommand command(DiveDizuControl());
  ForceExecuteNested(command);
}

void TdxIncrementIndentByTheTabCommand::IncrementParagraphIndent() {
  // Replaces the plain left-indent step with the command that can move the first line when the
  // caret stands at the paragraph start.
  TdxIncrementParagraphIndentCommand command(DiveDizuControl());
  command.Execute();
}

void TdxDecrementIndentByTheTabCommand::DecrementParagraphIndent() {
  TdxDecrementParagraphIndentCommand command(DiveDizuControl());
  // Here the nested command creates its own default state, unlike ForceExecuteNested, which uses
  // the caller's.
  const TdxCommandUIStateReference state = command.CreateDefaultCommandUIState();
  command.ForceExecute(state.Get());
}

// ---- TdxChangeParagraphStyleCommandBase ----

void TdxChangeParagraphStyleCommandBase::ChangeParagraphProperty(TdxParagraph& AParagraph) {
  // The paragraph's own settings are taken out of use before the style is assigned, otherwise they
  // would keep covering the values the style brings. The index is calculated after the reset, so
  // CalculateParagraphStyleIndex sees the paragraph in that state.
  AParagraph.GetParagraphProperties()->ResetAllUse();
  AParagraph.SetParagraphStyleIndex(CalculateParagraphStyleIndex(AParagraph));
}

TdxDocumentModelPosition TdxChangeParagraphStyleCommandBase::CalculateStartPosition(const TdxSelectionItem& AItem,
                                                                                    bool) const {
  TdxPieceTable* pieceTable = GetActivePieceTable();
  TdxDocumentModelPosition result = TdxPositionConverter::ToDocumentModelPosition(pieceTable, AItem.GetNormalizedStart());
  // A selection starting in mid-paragraph is pulled back to its start, because a style applies to
  // the paragraph as a whole.
  if (result.LogPosition() != ParagraphOf(*pieceTable, result.ParagraphIndex()).GetLogPosition())
    TdxDocumentModelPosition::SetParagraphStart(result, result.ParagraphIndex());
  return result;
}

// Past the story's end the end stands for a paragraph after the last one.
TdxDocumentModelPosition TdxChangeParagraphStyleCommandBase::CalculateEndPosition(const TdxSelectionItem& AItem,
                                                                                  bool) const {
  TdxPieceTable* pieceTable = GetActivePieceTable();
  const int32_t end = AItem.GetNormalizedEnd();
  const int32_t count = pieceTable->GetParagraphCount();
  if (end > pieceTable->GetDocumentEndLogPosition()) {
    TdxDocumentModelPosition result = TdxDocumentModelPosition::FromDocumentEnd(pieceTable);
    // The index equals the paragraph count, one past the last valid one. It serves as an exclusive
    // bound and must not be used to fetch a paragraph.
    result.SetParagraphIndex(count);
    return result;
  }
  TdxDocumentModelPosition result = TdxPositionConverter::ToDocumentModelPosition(pieceTable, end);
  const int32_t index = result.ParagraphIndex();
  // An end exactly on a paragraph's start leaves that paragraph out, so the position can be
  // returned unchanged.
  if (end == ParagraphOf(*pieceTable, index).GetLogPosition()) return result;
  // An end inside a paragraph moves to the start of the next, which brings the touched paragraph
  // into the range. With 10 paragraphs, an end inside 4 gives index 5, and an end inside 9 gives
  // the document end with index 10.
  if (index + 1 < count) {
    TdxDocumentModelPosition::SetParagraphStart(result, index + 1);
  } else {
    result = TdxDocumentModelPosition::FromDocumentEnd(pieceTable);
    result.SetParagraphIndex(count);
  }
  return result;
}

TdxDocumentModelChangeActions TdxChangeParagraphStyleCommandBase::ChangeProperty(const TdxDocumentModelPosition& AStart,
                                                                                 const TdxDocumentModelPosition& AEnd,
                                                                                 IdxCommandUIState*) {
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  const int32_t first = AStart.ParagraphIndex();
  // The end index is exclusive, hence the -1. A caret at the start of paragraph 3 gives start 3
  // and end 3, and max(3, 2) keeps that one paragraph in the loop.
  const int32_t last = std::max(first, AEnd.ParagraphIndex() - 1);
  for (int32_t i = first; i <= last; ++i)
    ChangeParagraphProperty(static_cast<TdxParagraph&>(*pieceTable.GetParagraphs()->GetItem(i)));
  // The result is an empty action set, so the changes made in the loop are not reported through
  // it.
  return {};
}

void TdxChangeParagraphStyleCommandBase::UpdateUIStateCore(IdxCommandUIState* AState) {
  // Checks the paragraph style capability, which is separate from the ParagraphFormatting one that
  // governs the indent commands.
  ApplyCommandRestrictionOnEditableControl(AState, GetDocumentModel()->GetDocumentCapabilities()->ParagraphStyle());
  ApplyDocumentProtectionToSelectedParagraphs(AState);
}

// ---- class-level answers ----

ZADIVEDIZU_COMMAND_CLASS(TdxToggleParagraphAlignmentLeftCommand, ToggleParagraphAlignmentLeft, ParagraphAlignmentLeft)
ZADIVEDIZU_COMMAND_CLASS(TdxToggleParagraphAlignmentCenterCommand, ToggleParagraphAlignmentCenter, ParagraphAlignmentCenter)
ZADIVEDIZU_COMMAND_CLASS(TdxToggleParagraphAlignmentRightCommand, ToggleParagraphAlignmentRight, ParagraphAlignmentRight)
ZADIVEDIZU_COMMAND_CLASS(TdxToggleParagraphAlignmentJustifyCommand, ToggleParagraphAlignmentJustify, ParagraphAlignmentJustify)
ZADIVEDIZU_COMMAND_CLASS(TdxSetSingleParagraphSpacingCommand, SetSingleParagraphSpacing, SetSingleParagraphSpacing)
ZADIVEDIZU_COMMAND_CLASS(TdxSetDoubleParagraphSpacingCommand, SetDoubleParagraphSpacing, SetDoubleParagraphSpacing)
ZADIVEDIZU_COMMAND_CLASS(TdxSetSesquialteralParagraphSpacingCommand, SetSesquialteralParagraphSpacing, SetSesquialteralParagraphSpacing)
ZADIVEDIZU_COMMAND_TEXTS(TdxChangeParagraphLeftIndentCommand, ChangeParagraphLeftIndent)
ZADIVEDIZU_COMMAND_TEXTS(TdxChangeParagraphRightIndentCommand, ChangeParagraphRightIndent)
ZADIVEDIZU_COMMAND_TEXTS(TdxChangeParagraphFirstLineIndentCommand, ChangeParagraphFirstLineIndent)
ZADIVEDIZU_COMMAND_TEXTS(TdxIncrementParagraphLeftIndentCommand, IncrementParagraphLeftIndent)
ZADIVEDIZU_COMMAND_TEXTS(TdxIncrementParagraphFirstLineIndentCommand, ChangeParagraphFirstLineIndent)
ZADIVEDIZU_COMMAND_TEXTS(TdxDecrementParagraphLeftIndentCommand, DecrementParagraphLeftIndent)
ZADIVEDIZU_COMMAND_TEXTS(TdxDecrementParagraphFirstLineIndentCommand, ChangeParagraphFirstLineIndent)
ZADIVEDIZU_COMMAND_TEXTS(TdxIncrementParagraphIndentCommand, IncrementIndent)
ZADIVEDIZU_COMMAND_TEXTS(TdxDecrementParagraphIndentCommand, DecrementIndent)
ZADIVEDIZU_COMMAND_CLASS(TdxIncrementIndentCommand, IncreaseIndent, IncrementIndent)
ZADIVEDIZU_COMMAND_CLASS(TdxDecrementIndentCommand, DecreaseIndent, DecrementIndent)
ZADIVEDIZU_COMMAND_TEXTS(TdxIncrementIndentByTheTabCommand, IncrementIndent)
ZADIVEDIZU_COMMAND_TEXTS(TdxDecrementIndentByTheTabCommand, DecrementIndent)

TdxString TdxIncrementIndentCommand::GetImageName() { return u"Format\\IndentIncrease.png"; }
TdxString TdxDecrementIndentCommand::GetImageName() { return u"Format\\IndentDecrease.png"; }

TdxString TdxQuickStylesGalleryCommand::GetMenuCaption() {
  return GetResString(szaDiveDizuCommandQuickStylesGalleryCaption);
}

TdxString TdxQuickStylesGalleryCommand::GetDescription() {
  // The caption resource doubles as the description, so changing that text changes both.
  return GetResString(szaDiveDizuCommandQuickStylesGalleryCaption);
}

std::span<const TdxControlCommandClass* const> ParagraphFormattingCommandClasses() {
  using C = TdxControlCommandClass;
  // The returned span only points at this array, so it must be static to outlive the call. The
  // size has to follow the entries: too many do not compile, while too few leave null pointers at
  // the end.
  static const std::array<const C*, 7> Result{
      &C::Of<TdxToggleParagraphAlignmentLeftCommand>(),    &C::Of<TdxToggleParagraphAlignmentCenterCommand>(),
      &C::Of<TdxToggleParagraphAlignmentRightCommand>(),   &C::Of<TdxToggleParagraphAlignmentJustifyCommand>(),
      &C::Of<TdxSetSingleParagraphSpacingCommand>(),       &C::Of<TdxSetDoubleParagraphSpacingCommand>(),
      &C::Of<TdxSetSesquialteralParagraphSpacingCommand>()};
  return Result;
}

void RegisterParagraphFormattingCommands(IdxInnerControl& AControl) {
  // Registration takes its classes from the array above, so an alignment or spacing command added
  // there is registered without a change here.
  RegisterCommandClasses(AControl, ParagraphFormattingCommandClasses());
}
