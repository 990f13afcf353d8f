#include "commands/zaDiveDizu.Commands.Delete.h"

#include "commands/zaDiveDizu.Commands.ChangeProperties.Paragraph.h"
#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Registration.h"
#include "commands/zaDiveDizu.Commands.Strs.h"
#include "model/zaDiveDizu.DocumentModel.CopyManager.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableIterators.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.TabFormatting.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "platform/Platform.TextBoundary.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"
#include "view/zaDiveDizu.View.Core.Control.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

TdxSelection& SelectionOf(const TzaDiveDizuCommand& ACommand) { return *ACommand.GetDocumentModel()->GetSelection(); }

TdxParagraph& ParagraphAt(TdxPieceTable& APieceTable, int32_t ALogPosition) {
  return *APieceTable.FindParagraph(ALogPosition);
}

// The table of the selected rows when they all lie in one table.
TdxTable* TableOfSelectedRows(const TdxSelection& ASelection) {
  const std::vector<TdxTableRow*> rows = ASelection.GetSelectedTableRows();
  if (rows.empty()) return nullptr;
  TdxTable* table = rows.front()->Table();
  const bool oneTable = std::all_of(rows.begin(), rows.end(), [&](const TdxTableRow* ARow) { return ARow->Table() == table; });
  return oneTable ? table : nullptr;
}

// A table whose rows were all deleted leaves the story's table collection (undoably).
// The model itself removes a table with its last row, and the history may then own it:
// the table is looked at only while the collection still holds it.
void RemoveTableWithoutRows(TdxPieceTable& APieceTable, TdxTable* ATable) {
  if (ATable && APieceTable.GetTables().Contains(ATable) && ATable->Rows().Count() == 0)
    APieceTable.DeleteTableFromTableCollection(*ATable);
}

TdxTableCell* CellOfRow(const TdxSelectedCellsIntervalInRow& ARow, int32_t AIndex) {
  return AIndex >= 0 && AIndex < ARow.Row()->Cells().Count() ? ARow.Row()->Cells().GetItem(AIndex) : nullptr;
}

}  // namespace

// ---- TdxDeleteCommandBase ----

void TdxDeleteCommandBase::DeleteContentCore(int32_t ALogPosition, int32_t ALength,
                                             bool ADocumentLastParagraphSelected) {
  DeleteContentCore(ALogPosition, ALength, ADocumentLastParagraphSelected, false);
}

void TdxDeleteCommandBase::DeleteContentCore(int32_t ALogPosition, int32_t ALength,
                                             bool ADocumentLastParagraphSelected, bool ABackspacePressed) {
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  if (ABackspacePressed)
    pieceTable.DeleteBackContent(ALogPosition, ALength, ADocumentLastParagraphSelected);
  else
    pieceTable.DeleteContent(ALogPosition, ALength, ADocumentLastParagraphSelected);
  TdxSelection& selection = SelectionOf(*this);
  selection.SetStart(ALogPosition);
  selection.SetEnd(ALogPosition);
}

bool TdxDeleteCommandBase::CanChangePosition(const TdxDocumentModelPosition&) {
  return IsContentEditable() && CanEditSelection();
}

void TdxDeleteCommandBase::PerformModifyModel() {
  TdxDocumentModel& model = *GetDocumentModel();
  model.BeginUpdate();
  {
    TdxFinally endUpdate([&] { model.EndUpdate(); });
    ModifyModel();
  }
  GetActiveView()->EnforceFormattingCompleteForVisibleArea();
}

int32_t TdxDeleteCommandBase::EndPosition() const { return GetActivePieceTable()->GetDocumentEndLogPosition(); }

int32_t TdxDeleteCommandBase::ClusterLengthAfter(int32_t ALogPosition) const {
  // A cluster may span runs.
  const TdxPieceTable::TClusterContext context = GetActivePieceTable()->GetClusterContext(ALogPosition);
  return std::max(1, TdxTextBoundary::NextGraphemeBoundary(context.Text, context.Offset) - context.Offset);
}

int32_t TdxDeleteCommandBase::ClusterLengthBefore(int32_t ALogPosition) const {
  const TdxPieceTable::TClusterContext context = GetActivePieceTable()->GetClusterContext(ALogPosition - 1);
  const int32_t after = context.Offset + 1;
  return std::max(1, after - TdxTextBoundary::PreviousGraphemeBoundary(context.Text, after));
}

bool TdxDeleteCommandBase::CanEditAtCaret(int32_t ALogPosition) {
  return IsContentEditable() && GetActivePieceTable()->CanEditRangeLength(ALogPosition, 1);
}

bool TdxDeleteCommandBase::IsSingleEmptyItem() const {
  const TdxSelection& selection = SelectionOf(*this);
  return selection.GetItemCount() == 1 && selection.GetLength() == 0;
}

void TdxDeleteCommandBase::FinishSelection() {
  TdxSelection& selection = SelectionOf(*this);
  selection.ClearMultiSelection();
  const int32_t run = selection.GetInterval().GetNormalizedStart().RunIndex();
  GetActivePieceTable()->ApplyChangesCore({TdxDocumentModelChangeAction::ValidateSelectionInterval}, run, run);
}

// ---- TdxDeleteCoreCommand ----

void TdxDeleteCoreCommand::ModifyModel() {
  const std::unique_ptr<TdxSelectionRangeCollection> ranges = SelectionOf(*this).GetSortedSelectionCollection();
  for (auto range = ranges->rbegin(); range != ranges->rend(); ++range) {
    const int32_t from = range->FFrom;
    int32_t length = range->FLength == 0 ? ClusterLengthAfter(from) : std::abs(range->FLength);
    const bool reset = IsResetLastParagraph(*range);
    bool lastParagraphSelected = false;
    if (EndPosition() < from + length) {
      length = EndPosition() - from;
      lastParagraphSelected = true;
    }
    if (length > 0) DeleteContentCore(from, length, lastParagraphSelected);
    if (reset) ResetLastParagraphProperties();
  }
  FinishSelection();
}

bool TdxDeleteCoreCommand::CanChangePosition(const TdxDocumentModelPosition& APos) {
  if (IsSingleEmptyItem()) return CanEditAtCaret(SelectionOf(*this).GetStart());
  return TdxDeleteCommandBase::CanChangePosition(APos);
}

bool TdxDeleteCoreCommand::IsWholeDocumentSelected(const TdxSelectionRange& ARange) const {
  return ARange.FFrom == 0 && ARange.FFrom + ARange.FLength == EndPosition() + 1;
}

bool TdxDeleteCoreCommand::IsResetLastParagraph(const TdxSelectionRange& ARange) const {
  return IsWholeDocumentSelected(ARange) || (ARange.FLength == 0 && GetActivePieceTable()->GetIsEmpty());
}

void TdxDeleteCoreCommand::ResetLastParagraphProperties() {
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  TdxTextRunBase& run = *pieceTable.GetRuns()->GetItem(pieceTable.GetRuns()->GetCount() - 1);
  run.SetCharacterStyleIndex(0);
  run.GetCharacterProperties()->ResetAllUse();
  TdxParagraph& paragraph = ParagraphAt(pieceTable, EndPosition());
  paragraph.SetParagraphStyleIndex(0);
  paragraph.GetParagraphProperties()->ResetAllUse();
  paragraph.SetOwnTabs(TdxTabFormattingInfo());
  if (paragraph.IsInList()) pieceTable.RemoveNumberingFromParagraph(paragraph);
}

// ---- TdxDeleteBackCoreCommand ----

void TdxDeleteBackCoreCommand::ModifyModel() {
  TdxTable* table = TableOfSelectedRows(SelectionOf(*this));
  const std::unique_ptr<TdxSelectionRangeCollection> ranges = SelectionOf(*this).GetSortedSelectionCollection();
  for (auto range = ranges->rbegin(); range != ranges->rend(); ++range) {
    const int32_t from = range->FFrom;
    int32_t length = range->FLength;
    bool lastParagraphSelected = false;
    if (EndPosition() < from + length) {
      length = EndPosition() - from;
      lastParagraphSelected = true;
    }
    if (length > 0) {
      DeleteContentCore(from, length, lastParagraphSelected, true);
      continue;
    }
    const int32_t caret = GetSelectionStartBySelectionRange(*range);
    if (caret != TdxDocumentModelPosition::InvalidLogPosition) DeleteBackProcess(caret, from);
  }
  RemoveTableWithoutRows(*GetActivePieceTable(), table);
  FinishSelection();
}

bool TdxDeleteBackCoreCommand::CanChangePosition(const TdxDocumentModelPosition& APos) {
  if (IsSingleEmptyItem()) return CanEditAtCaret(std::max(0, SelectionOf(*this).GetStart() - 1));
  return TdxDeleteCommandBase::CanChangePosition(APos);
}

bool TdxDeleteBackCoreCommand::IsDeletedNumeration(int32_t APosition, const TdxSimpleParagraph& AParagraph) const {
  return AParagraph.IsInList() && AParagraph.GetLogPosition() == APosition;
}

void TdxDeleteBackCoreCommand::DeleteBackProcess(int32_t ACaret, int32_t AFrom) {
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  TdxParagraph& paragraph = ParagraphAt(pieceTable, ACaret);
  if (AFrom >= 1 && !IsDeletedNumeration(ACaret, paragraph)) {
    const int32_t length = ClusterLengthBefore(AFrom);
    DeleteContentCore(AFrom - length, length, false);
  } else if (paragraph.IsInList()) {
    pieceTable.RemoveNumberingFromParagraph(paragraph);
  }
}

int32_t TdxDeleteBackCoreCommand::GetSelectionStartBySelectionRange(const TdxSelectionRange& ARange) const {
  for (const TdxSelectionItem* item : SelectionOf(*this).GetItems())
    if (item->GetNormalizedStart() == ARange.FFrom && item->GetLength() == ARange.FLength) return item->GetStart();
  return TdxDocumentModelPosition::InvalidLogPosition;
}

// ---- words ----

namespace {

bool IsWordCharacter(char16_t ACharacter) {
  return !TdxWordsDocumentModelIterator::IsSpace(ACharacter) &&
         !TdxWordsDocumentModelIterator::IsWordsDelimiter(ACharacter) &&
         !TdxWordsDocumentModelIterator::IsSpecial(ACharacter);
}

}  // namespace

void TdxDeleteWordCoreCommand::ModifyModel() {
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  const int32_t start = SelectionOf(*this).GetNormalizedStart();
  int32_t end = TryCalculateSelectionEndAssumingSelectionStartAtTheEndOfWord(start);
  if (end == TdxDocumentModelPosition::InvalidLogPosition) {
    TdxWordsDocumentModelIterator iterator(&pieceTable);
    end = iterator.MoveForward(TdxPositionConverter::ToDocumentModelPosition(&pieceTable, start)).LogPosition();
  }
  if (end - start > 0 && IsContentEditable() && pieceTable.CanEditRange(start, end))
    DeleteContentCore(start, end - start, false);
}

int32_t TdxDeleteWordCoreCommand::TryCalculateSelectionEndAssumingSelectionStartAtTheEndOfWord(int32_t AStart) const {
  constexpr int32_t none = TdxDocumentModelPosition::InvalidLogPosition;
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  if (AStart == 0 || AStart >= EndPosition()) return none;
  TdxWordsDocumentModelIterator iterator(&pieceTable);
  auto at = [&](int32_t APos) {
    return iterator.GetCharacter(TdxPositionConverter::ToDocumentModelPosition(&pieceTable, APos));
  };
  int32_t position = AStart;
  auto skip = [&](bool (*APredicate)(char16_t)) {
    while (position < EndPosition() && APredicate(at(position))) ++position;
  };
  const char16_t first = at(AStart);
  if (IsWordCharacter(first)) {
    skip(IsWordCharacter);
    return position;
  }
  if (TdxWordsDocumentModelIterator::IsSpace(first) && IsWordCharacter(at(AStart - 1))) {
    skip(TdxWordsDocumentModelIterator::IsSpace);
    skip(IsWordCharacter);
    return position;
  }
  return none;
}

void TdxDeleteWordBackCoreCommand::ModifyModel() {
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  const int32_t start = SelectionOf(*this).GetNormalizedStart();
  TdxWordsDocumentModelIterator iterator(&pieceTable);
  const int32_t begin =
      iterator.MoveBack(TdxPositionConverter::ToDocumentModelPosition(&pieceTable, start)).LogPosition();
  if (start - begin > 0 && IsContentEditable() && pieceTable.CanEditRange(begin, start))
    DeleteContentCore(begin, start - begin, false);
}

// ---- removing a selection before an insertion ----

TdxDeleteNonEmptySelectionCommand::~TdxDeleteNonEmptySelectionCommand() = default;

void TdxDeleteNonEmptySelectionCommand::ExecuteCore() {
  try {
    TdxDeleteCoreCommand::ExecuteCore();
  } catch (...) {
    EndModelUpdate();
    throw;
  }
}

void TdxDeleteNonEmptySelectionCommand::EndModelUpdate() {
  if (!FModelUpdateOpen) return;
  FModelUpdateOpen = false;
  GetDocumentModel()->EndUpdate();
}

void TdxDeleteNonEmptySelectionCommand::BeforeUpdate() {
  GetDocumentModel()->BeginUpdate();
  FModelUpdateOpen = true;
  TdxDeleteCoreCommand::BeforeUpdate();
  if (FRestoreInputPositionFormatting) {
    const int32_t first = std::min(SelectionOf(*this).GetNormalizedStart() + 1, EndPosition());
    FInitialInputPosition = GetCaretPosition().CreateInputPosition(first);
    FSelectedTable = GetSelectedTable();
  }
}

void TdxDeleteNonEmptySelectionCommand::DeleteContentCore(int32_t ALogPosition, int32_t ALength,
                                                          bool ADocumentLastParagraphSelected) {
  TdxDeleteCoreCommand::DeleteContentCore(ALogPosition, ALength, ADocumentLastParagraphSelected,
                                          GetAllowDeleteTableRows());
}

TdxTable* TdxDeleteNonEmptySelectionCommand::GetSelectedTable() const {
  const auto* cells = dynamic_cast<const TdxSelectedCellsCollection*>(SelectionOf(*this).TableSelectionStructure().get());
  if (!cells || !cells->GetIsNotEmpty()) return nullptr;
  const TdxSelectedCellsIntervalInRow& firstRow = *cells->GetNormalizedFirst();
  const TdxSelectedCellsIntervalInRow& lastRow = *cells->GetNormalizedLast();
  const TdxTableCell* first = CellOfRow(firstRow, firstRow.GetNormalizedStartCellIndex());
  const TdxTableCell* last = CellOfRow(lastRow, lastRow.GetNormalizedEndCellIndex());
  if (!first || !last) return nullptr;
  TdxTable* table = first->GetTable();
  const bool whole = last->GetTable() == table && first == table->GetFirstRow()->GetFirstCell() &&
                     last == table->GetLastRow()->GetLastCell();
  return whole ? table : nullptr;
}

void TdxDeleteNonEmptySelectionCommand::AfterUpdate() {
  TdxDeleteCoreCommand::AfterUpdate();
  RemoveTableWithoutRows(*GetActivePieceTable(), FSelectedTable);
  EndModelUpdate();
  if (FRestoreInputPositionFormatting && FInitialInputPosition)
    GetCaretPosition().GetInputPosition().CopyFormattingFrom(*FInitialInputPosition);
}

void TdxDeleteNonEmptySelectionCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  AState->SetEnabled(IsContentEditable() && SelectionOf(*this).GetLength() > 0);
  AState->SetVisible(true);
  ApplyDocumentProtectionToSelectedCharacters(AState);
}

void TdxDeleteNonEmptySelectionCommandKeepSingleImage::ExecuteCore() {
  if (!IsSingleImageSelected()) {
    TdxDeleteNonEmptySelectionCommand::ExecuteCore();
    return;
  }
  TdxShrinkSelectionToStartCommand command(DiveDizuControl());
  TdxCommandUIStateReference state = command.CreateDefaultCommandUIState();
  command.UpdateUIState(state.Get());
  if (state->GetEnabled()) command.ExecuteCore();
}

bool TdxDeleteNonEmptySelectionCommandKeepSingleImage::IsSingleImageSelected() const {
  const TdxSelection& selection = SelectionOf(*this);
  return selection.IsInlinePictureSelected() || selection.IsFloatingObjectSelected();
}

void TdxDeleteSelectionKeepLastParagraphCommand::DeleteContentCore(int32_t ALogPosition, int32_t ALength,
                                                                   bool ADocumentLastParagraphSelected) {
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  const int32_t end = ALogPosition + ALength;
  const TdxParagraph& paragraph = ParagraphAt(pieceTable, end - 1);
  const TdxSimpleParagraph& last = *pieceTable.GetParagraphs()->GetItem(pieceTable.GetParagraphCount() - 1);
  if (end == paragraph.GetEndLogPosition() + 1 && !paragraph.IsInCell() &&
      (!ADocumentLastParagraphSelected || last.GetEndLogPosition() > last.GetLogPosition()))
    ALength = std::max(0, ALength - 1);
  TdxDeleteNonEmptySelectionCommandKeepSingleImage::DeleteContentCore(ALogPosition, ALength,
                                                                      ADocumentLastParagraphSelected);
}

// ---- Backspace ----

void TdxBackSpaceKeyCommand::ExecuteCore() {
  if (SelectionOf(*this).GetLength() == 0 && CaretAtParagraphStart() && CanDecrementParagraphIndent()) {
    ForceExecuteWithDefaultState(*CreateDecrementParagraphIndentCommand());
    return;
  }
  if (!IsForbidDeleting()) ForceExecuteWithDefaultState(*CreateDeleteBackCommand());
}

void TdxBackSpaceKeyCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  AState->SetEnabled(IsContentEditable());
  AState->SetVisible(true);
}

std::unique_ptr<TdxCommand> TdxBackSpaceKeyCommand::CreateDeleteBackCommand() {
  return std::make_unique<TdxDeleteBackCommand>(DiveDizuControl());
}

std::unique_ptr<TdxCommand> TdxBackSpaceKeyCommand::CreateDecrementParagraphIndentCommand() {
  return std::make_unique<TdxDecrementParagraphIndentCommand>(DiveDizuControl());
}

bool TdxBackSpaceKeyCommand::CaretAtParagraphStart() const {
  const TdxSelection& selection = SelectionOf(*this);
  return ParagraphAt(*GetActivePieceTable(), selection.GetStart()).GetLogPosition() == selection.GetStart();
}

bool TdxBackSpaceKeyCommand::CanDecrementParagraphIndent() const {
  const TdxParagraph& paragraph = ParagraphAt(*GetActivePieceTable(), SelectionOf(*this).GetNormalizedStart());
  return !paragraph.IsInList() && (paragraph.GetLeftIndent() != 0 || paragraph.GetFirstLineIndent() != 0);
}

bool TdxBackSpaceKeyCommand::IsForbidDeleting() const {
  const TdxSelection& selection = SelectionOf(*this);
  if (selection.GetLength() != 0) return false;
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  const int32_t caret = selection.GetStart();
  const TdxParagraph& paragraph = ParagraphAt(pieceTable, caret);
  const TdxTableCell* cell = paragraph.GetCell();
  if (cell && caret == paragraph.GetLogPosition() &&
      cell->StartParagraphIndex() == paragraph.GetIndex())
    return true;
  return ParagraphAt(pieceTable, std::max(0, caret - 1)).GetCell() != cell;
}

void TdxBackSpaceKeyCommand::ForceExecuteWithDefaultState(TdxCommand& ACommand) {
  TdxCommandUIStateReference state = ACommand.CreateDefaultCommandUIState();
  ACommand.ForceExecute(state.Get());
}

// ---- tab stops ----

TdxParagraphIndexRange ParagraphsOfRange(const TdxPieceTable& APieceTable, int32_t AStart, int32_t AEnd) {
  const int32_t first = APieceTable.FindParagraphIndex(AStart);
  int32_t last = APieceTable.FindParagraphIndex(AEnd);
  if (last > first && APieceTable.GetParagraphs()->GetItem(last)->GetLogPosition() == AEnd) --last;
  return {first, last};
}

void TdxDeleteTabAtParagraphCommand::ForceExecute(IdxCommandUIState*) {
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  InUpdate(*GetDocumentModel(), [&] {
    for (const TdxSelectionItem* item : SelectionOf(*this).GetItems()) {
      const TdxParagraphIndexRange range = ParagraphsOfRange(pieceTable, item->GetNormalizedStart(), item->GetNormalizedEnd());
      for (int32_t i = range.First; i <= range.Last; ++i)
        DeleteTab(static_cast<TdxParagraph&>(*pieceTable.GetParagraphs()->GetItem(i)));
    }
  });
}

void TdxDeleteTabAtParagraphCommand::DeleteTab(TdxParagraph& AParagraph) {
  if (!AParagraph.GetTabs()->Contains(FTab)) return;
  const std::unique_ptr<TdxTabFormattingInfo> own = AParagraph.GetOwnTabs();
  own->Remove(FTab);
  if (AParagraph.GetParagraphStyle()->GetTabs()->Contains(FTab))
    own->Add(TdxTabInfo(FTab.Position(), FTab.Alignment(), FTab.Leader(), true, false));
  AParagraph.SetOwnTabs(*own);
}

void TdxDeleteTabAtParagraphCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  ApplyCommandRestrictionOnEditableControl(AState, GetDocumentModel()->GetDocumentCapabilities()->ParagraphTabs(),
                                           IsContentEditable());
  ApplyDocumentProtectionToSelectedParagraphs(AState);
}

TdxString TdxDeleteTabAtParagraphCommand::GetMenuCaption() {
  return GetResString(szaDiveDizuCommandInsertTabToParagraphMenuCaption);
}
TdxString TdxDeleteTabAtParagraphCommand::GetDescription() {
  return GetResString(szaDiveDizuCommandInsertTabToParagraphDescription);
}

// ---- class-level answers ----

#define ZADIVEDIZU_DELETE_COMMAND_ID(AClass, AId) \
  TzaDiveDizuCommandId AClass::Id() { return TzaDiveDizuCommandId::AId; }
ZADIVEDIZU_COMMAND_TEXTS(TdxDeleteCoreCommand, Delete)
ZADIVEDIZU_COMMAND_TEXTS(TdxDeleteBackCoreCommand, DeleteBackCore)
ZADIVEDIZU_COMMAND_TEXTS(TdxDeleteWordCoreCommand, DeleteWordCore)
ZADIVEDIZU_COMMAND_TEXTS(TdxDeleteWordBackCoreCommand, DeleteWordBackCore)
ZADIVEDIZU_COMMAND_TEXTS(TdxDeleteCommand, Delete)
ZADIVEDIZU_COMMAND_TEXTS(TdxDeleteBackCommand, DeleteBack)
ZADIVEDIZU_COMMAND_TEXTS(TdxDeleteWordCommand, DeleteWord)
ZADIVEDIZU_COMMAND_TEXTS(TdxDeleteWordBackCommand, DeleteWordBack)
ZADIVEDIZU_COMMAND_TEXTS(TdxBackSpaceKeyCommand, BackSpaceKey)
ZADIVEDIZU_DELETE_COMMAND_ID(TdxDeleteCommand, Delete)
ZADIVEDIZU_DELETE_COMMAND_ID(TdxBackSpaceKeyCommand, BackSpaceKey)
ZADIVEDIZU_DELETE_COMMAND_ID(TdxDeleteWordCommand, DeleteWord)
ZADIVEDIZU_DELETE_COMMAND_ID(TdxDeleteWordBackCommand, DeleteWordBack)
#undef ZADIVEDIZU_DELETE_COMMAND_ID

std::span<const TdxControlCommandClass* const> DeleteCommandClasses() {
  using C = TdxControlCommandClass;
  static const std::array<const C*, 4> Result{&C::Of<TdxDeleteCommand>(), &C::Of<TdxBackSpaceKeyCommand>(),
                                              &C::Of<TdxDeleteWordCommand>(), &C::Of<TdxDeleteWordBackCommand>()};
  return Result;
}

void RegisterDeleteCommands(IdxInnerControl& AControl) {
  RegisterCommandClasses(AControl, DeleteCommandClasses());
}
