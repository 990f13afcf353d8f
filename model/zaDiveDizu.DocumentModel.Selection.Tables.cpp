#include "model/zaDiveDizu.DocumentModel.Selection.h"

#include <algorithm>
#include <set>

namespace {

// Whether AParent holds ATable at any depth.
bool IsParentCellOfTable(const TdxTableCell* AParent, const TdxTable* ATable) {
  for (const TdxTable* table = ATable; table && table->ParentCell(); table = table->ParentCell()->GetTable())
    if (table->ParentCell() == AParent) return true;
  return false;
}

bool IsCellSelected(const TdxTableCell& ACell, int32_t A, int32_t B) {
  const int32_t last = GetCellEndLogPosition(ACell);
  return std::min(A, B) <= last && std::max(A, B) > last;
}

TdxTableCell* ParentCellOf(const TdxTableCell* ACell) { return ACell->GetTable()->ParentCell(); }

}  // namespace

TdxTableCell* TdxSelection::CellOfParagraph(int32_t AParagraphIndex) const {
  if (AParagraphIndex < 0 || AParagraphIndex >= Story().GetParagraphCount()) return nullptr;
  return Story().GetTableCellsManager().GetCell(AParagraphIndex);
}

TdxTableCell* TdxSelection::CellAtLogPosition(int32_t ALogPosition) const {
  return CellOfParagraph(Story().FindParagraphIndex(ALogPosition));
}

// ---- structures and items ----

void TdxSelection::SetStartCell(int32_t ALogPosition) {
  FTableSelectionStructure = TdxTableStructureBySelectionCalculator(&Story()).SetStartCell(ALogPosition);
}

void TdxSelection::ManuallySetTableSelectionStructureAndChangeSelection(TdxTableCell* AStartCell, TdxTableCell* AEndCell,
                                                                        bool AIsColumnSelected) {
  auto cells = TdxTableStructureBySelectionCalculator(&Story()).Calculate(AStartCell, AEndCell, AIsColumnSelected);
  cells->SetOriginalStartLogPosition(FTableSelectionStructure->OriginalStartLogPosition());
  UpdateSelectionBy(*cells);
  FTableSelectionStructure = std::move(cells);
}

void TdxSelection::ReduceTableStructureToStartCell() {
  if (dynamic_cast<TdxSelectedCellsCollection*>(FTableSelectionStructure.get()))
    FTableSelectionStructure = std::make_shared<TdxStartSelectedCellInTable>(*FTableSelectionStructure);
}

void TdxSelection::UpdateInTableSelectionItem(TdxSelectionItem& AItem, const TdxSelectedCellsIntervalInRow& ARow,
                                              bool ALeftToRight) {
  AItem.SetIsSelectionInTable(true);
  AItem.SetGeneration(FSelectionGeneration);
  const TdxTableCell& start = *ARow.GetStartCell();
  const TdxTableCell& end = *ARow.GetEndCell();
  if (ALeftToRight)
    SetItemRange(AItem, GetCellStartLogPosition(start), GetCellEndLogPosition(end) + 1);
  else
    SetItemRange(AItem, GetCellEndLogPosition(start) + 1, GetCellStartLogPosition(end));
}

bool TdxSelection::IsLeftToRightDirection(const TdxSelectedCellsCollection& ACells) const {
  if (ACells.GetSelectedOnlyOneCell()) return GetEnd() >= GetStart();
  const TdxSelectedCellsIntervalInRow& first = *ACells.GetFirst();
  const TdxSelectedCellsIntervalInRow& last = *ACells.GetLast();
  if (first.Row() != last.Row()) return first.Row()->GetIndexInTable() < last.Row()->GetIndexInTable();
  return first.EndCellIndex() >= first.StartCellIndex();
}

void TdxSelection::UpdateSelectionBy(const TdxSelectedCellsCollection& ACells) {
  ClearSelectionInTable();
  const bool leftToRight = IsLeftToRightDirection(ACells);
  // The active item takes the first row and every further row gets an item of its
  // own, so the earlier gestures of a multi-selection keep theirs.
  for (int32_t i = 0; i < ACells.GetRowsCount(); ++i) {
    if (i > 0) AddSelection(std::make_unique<TdxSelectionItem>(PieceTable()));
    UpdateInTableSelectionItem(*GetActiveSelection(), *ACells.GetItem(i), leftToRight);
  }
  RemoveIntersectedSelectionItems(ACells.GetRowsCount());
}

void TdxSelection::RemoveIntersectedSelectionItems(int32_t ANewItemCount) {
  const int32_t oldCount = GetItemCount() - ANewItemCount;
  std::set<int32_t> generations;
  int32_t lastCollected = -1;
  for (int32_t n = oldCount; n < GetItemCount(); ++n) {
    const int32_t newStart = GetItem(n)->GetNormalizedStart();
    const int32_t newEnd = GetItem(n)->GetNormalizedEnd();
    for (int32_t o = 0; o < oldCount; ++o) {
      const TdxSelectionItem& old = *GetItem(o);
      if (old.Generation() == lastCollected) continue;
      const int32_t oldStart = old.GetNormalizedStart();
      const int32_t oldEnd = old.GetNormalizedEnd();
      if ((oldStart < newEnd && newEnd < oldEnd) || (oldStart < newStart && newStart < oldEnd) ||
          (oldStart >= newStart && oldEnd <= newEnd)) {
        lastCollected = old.Generation();
        generations.insert(lastCollected);
      }
    }
  }
  for (int32_t o = oldCount - 1; o >= 0; --o)
    if (generations.contains(GetItem(o)->Generation())) DestroyItem(o);
}

bool TdxSelection::IsValidSelectedCells() const {
  const auto* cells = dynamic_cast<const TdxSelectedCellsCollection*>(FTableSelectionStructure.get());
  if (!cells) return true;
  for (const TOwnedItem& owned : FItems) {
    bool matched = false;
    for (int32_t i = 0; i < cells->GetRowsCount() && !matched; ++i) {
      const TdxSelectedCellsIntervalInRow& row = *cells->GetItem(i);
      if (row.Row()->GetPieceTable() != PieceTable() || !row.GetStartCell() || !row.GetEndCell()) return false;
      // Left to right, so that a row dragged backwards holds its items too.
      const int32_t start = GetCellStartLogPosition(*row.GetNormalizedStartCell());
      const int32_t end = GetCellEndLogPosition(*row.GetNormalizedEndCell());
      matched = owned.Item->GetNormalizedStart() >= start && owned.Item->GetNormalizedEnd() - 1 <= end;
    }
    if (!matched) return false;
  }
  return true;
}

// ---- extending across cells ----

int32_t TdxSelection::CalculateSelectionStart(int32_t ALogPosition) const {
  const int32_t start = GetFirst()->GetStart();
  const TdxTableCell* cell = FTableSelectionStructure->GetFirstSelectedCell();
  if (!cell || !FTableSelectionStructure->GetSelectedOnlyOneCell()) return start;
  const int32_t cellStart = GetCellStartLogPosition(*cell);
  const int32_t cellEnd = GetCellEndLogPosition(*cell) + 1;
  const int32_t original = FTableSelectionStructure->OriginalStartLogPosition();
  if (original >= cellStart && original < cellEnd) return original;
  if (start > ALogPosition && start == cellEnd) return start - 1;
  return start;
}

int32_t TdxSelection::GetStartPositionInTableRow(const TdxTableRow& ARow) const {
  if (GetStart() < GetEnd()) return GetCellStartLogPosition(*ARow.GetFirstCell());
  return GetCellEndLogPosition(*ARow.GetLastCell()) + 1;
}

int32_t TdxSelection::GetEndPositionInTableRow(int32_t ALogPosition, TdxTableCell* ACell, int32_t ANestingLevel) const {
  const TdxTableRow* row = ACell->Row();
  while (row->Table()->NestedLevel() > ANestingLevel && row->Table()->ParentCell()) row = row->Table()->ParentCell()->Row();
  const auto& cells = row->Cells();
  const TdxTableCell* first = cells.GetItem(cells.Count() - 1);
  const TdxTableCell* last = cells.GetItem(0);
  for (int32_t i = 0; i < cells.Count(); ++i)
    if (!cells.GetItem(i)->IsContinueVerticalMerging()) {
      first = cells.GetItem(i);
      break;
    }
  for (int32_t i = cells.Count() - 1; i >= 0; --i)
    if (!cells.GetItem(i)->IsContinueVerticalMerging()) {
      last = cells.GetItem(i);
      break;
    }
  return ALogPosition < GetStart() ? GetCellStartLogPosition(*first) : GetCellEndLogPosition(*last) + 1;
}

void TdxSelection::UpdateTableSelectionStart(int32_t ALogPosition) {
  TdxTableCell* second = FTableSelectionStructure->GetFirstSelectedCell();
  if (!second) return;
  TdxTableCell* first = CellAtLogPosition(ALogPosition);
  const TdxTableCellsManager& manager = Story().GetTableCellsManager();
  if (!first || IsParentCellOfTable(first, second->GetTable())) {
    const int32_t level = first ? first->GetTable()->NestedLevel() + 1 : 0;
    SetStart(GetStartPositionInTableRow(*manager.GetCellByNestingLevel(second->StartParagraphIndex(), level)->Row()));
    return;
  }
  TdxTableCell* outerSecond = manager.GetCellByNestingLevel(second->StartParagraphIndex(), 0);
  TdxTableCell* outerFirst = manager.GetCellByNestingLevel(first->StartParagraphIndex(), 0);
  if (outerSecond->GetTable() != outerFirst->GetTable()) SetStart(GetStartPositionInTableRow(*outerSecond->Row()));
}

TdxTableCell* TdxSelection::GetLastSelectedCell() const {
  const auto* cells = dynamic_cast<const TdxSelectedCellsCollection*>(FTableSelectionStructure.get());
  if (cells && cells->GetIsNotEmpty()) return cells->GetLast()->GetEndCell();
  return FTableSelectionStructure->GetFirstSelectedCell();
}

TdxTableCell* TdxSelection::DetermineEndCellCore(int32_t ASelStart, int32_t ALogPosition) const {
  const int32_t paragraph = Story().FindParagraphIndex(ALogPosition);
  TdxTableCell* cell = CellOfParagraph(paragraph);
  // A forward selection that just left a table keeps its last cell.
  if (!cell && ALogPosition >= ASelStart && paragraph > 0 &&
      Story().GetParagraphs()->GetItem(paragraph)->GetLogPosition() == ALogPosition)
    cell = CellOfParagraph(paragraph - 1);
  return cell;
}

TdxTableCell* TdxSelection::EnsureCellIsSelected(TdxTableCell* ACell, TdxTableCell* ALast, int32_t ASelStart,
                                                 int32_t ALogPosition, bool AConsiderCellStart) const {
  const int32_t low = std::min(ASelStart, ALogPosition);
  const int32_t high = std::max(ASelStart, ALogPosition);
  const int32_t cellStart = GetCellStartLogPosition(*ACell);
  const bool beforeCell = AConsiderCellStart ? high < cellStart : high <= cellStart;
  const bool selectedFully = low <= cellStart && high > GetCellEndLogPosition(*ACell);
  if (!beforeCell && !(ALast == ACell && !selectedFully)) return ACell;
  const bool forward = ALogPosition >= ASelStart;
  TdxTableCell* neighbour =
      forward ? CellOfParagraph(ACell->StartParagraphIndex() - 1) : CellOfParagraph(ACell->EndParagraphIndex() + 1);
  return neighbour ? neighbour : ACell;
}

TdxTableCell* TdxSelection::DetermineEndCellByLogPosition(int32_t ASelStart, int32_t ALogPosition,
                                                          bool AConsiderCellStart) const {
  TdxTableCell* first = FTableSelectionStructure->GetFirstSelectedCell();
  if (ASelStart == ALogPosition) return first;
  TdxTableCell* cell = DetermineEndCellCore(ASelStart, ALogPosition);
  if (!cell || cell == first) return cell;
  TdxTableCell* last = GetLastSelectedCell();
  if (!last || (last != cell && last->GetStartColumnIndexConsiderRowGrid() == cell->GetStartColumnIndexConsiderRowGrid()))
    return cell;
  cell = EnsureCellIsSelected(cell, last, ASelStart, ALogPosition, AConsiderCellStart);
  if (last->Row() == cell->Row()) return cell;
  const int32_t cellColumn = cell->GetStartColumnIndexConsiderRowGrid();
  const int32_t lastColumn = last->GetStartColumnIndexConsiderRowGrid();
  const int32_t column = ALogPosition >= ASelStart ? std::max(cellColumn, lastColumn) : std::min(cellColumn, lastColumn);
  TdxTableCell* atColumn = GetRowCellByColumnIndex(*cell->Row(), column);
  return atColumn ? atColumn : cell;
}

void TdxSelection::NormalizeTableCellsToMinNestedLevel(TdxTableCell*& AFirst, TdxTableCell*& ASecond) const {
  const TdxTableCellsManager& manager = Story().GetTableCellsManager();
  const int32_t firstLevel = AFirst->GetTable()->NestedLevel();
  const int32_t secondLevel = ASecond->GetTable()->NestedLevel();
  if (firstLevel > secondLevel) AFirst = manager.GetCellByNestingLevel(AFirst->StartParagraphIndex(), secondLevel);
  if (secondLevel > firstLevel) ASecond = manager.GetCellByNestingLevel(ASecond->StartParagraphIndex(), firstLevel);
}

bool TdxSelection::FirstAndSecondCellHaveCommonTableButSecondCellNotParentForFirstCell(TdxTableCell* AFirst,
                                                                                       TdxTableCell* ASecond) const {
  NormalizeTableCellsToMinNestedLevel(AFirst, ASecond);
  if (AFirst == ASecond) return false;
  while (AFirst && ASecond) {
    if (AFirst->GetTable() == ASecond->GetTable()) return true;
    AFirst = ParentCellOf(AFirst);
    ASecond = ParentCellOf(ASecond);
  }
  return false;
}

void TdxSelection::SelectCommonTableRectangle(TdxTableCell* AFirst, TdxTableCell* AEnd) {
  NormalizeTableCellsToMinNestedLevel(AFirst, AEnd);
  while (AFirst && AEnd) {
    if (AFirst->GetTable() == AEnd->GetTable()) {
      ManuallySetTableSelectionStructureAndChangeSelection(AFirst, AEnd);
      return;
    }
    AFirst = ParentCellOf(AFirst);
    AEnd = ParentCellOf(AEnd);
  }
}

void TdxSelection::UpdateTableSelectionEnd(int32_t ALogPosition, bool AConsiderCellStart) {
  const int32_t selStart = CalculateSelectionStart(ALogPosition);
  TdxTableCell* firstCell = FTableSelectionStructure->GetFirstSelectedCell();
  TdxTableCell* endCell = DetermineEndCellByLogPosition(selStart, ALogPosition, AConsiderCellStart);
  const int32_t original = FTableSelectionStructure->OriginalStartLogPosition();
  if (firstCell && firstCell == endCell && !IsCellSelected(*firstCell, selStart, GetEnd())) {
    FTableSelectionStructure = std::make_shared<TdxSelectedCellsCollection>(firstCell, original);
    SetStart(selStart);
    ClearSelectionInTable();
    return;
  }
  if (!firstCell || !endCell || IsParentCellOfTable(endCell, firstCell->GetTable())) {
    ReduceTableStructureToStartCell();
    return;
  }
  const TdxSelectionItem& active = *GetActiveSelection();
  const int32_t endRun = active.Interval().End().RunIndex();
  const auto paragraphOfRun = [&](int32_t ARun) { return Story().GetRuns()->GetItem(ARun)->GetParagraph()->GetIndex(); };
  const bool entering = endRun >= 1 && endRun < Story().GetRuns()->GetCount() &&
                        !CellOfParagraph(paragraphOfRun(endRun - 1)) && CellOfParagraph(paragraphOfRun(endRun)) &&
                        GetIsSelectionChanged();
  const bool notEmpty = FTableSelectionStructure->GetIsNotEmpty();
  if (!notEmpty || IsParentCellOfTable(firstCell, endCell->GetTable())) {
    const int32_t level = notEmpty ? firstCell->GetTable()->NestedLevel() + 1 : 0;
    ReduceTableStructureToStartCell();
    if (!entering) SetEnd(GetEndPositionInTableRow(ALogPosition, endCell, level));
    return;
  }
  if (firstCell->GetTable() == endCell->GetTable()) {
    ManuallySetTableSelectionStructureAndChangeSelection(firstCell, endCell);
    return;
  }
  if (FirstAndSecondCellHaveCommonTableButSecondCellNotParentForFirstCell(firstCell, endCell)) {
    SelectCommonTableRectangle(firstCell, endCell);
    return;
  }
  ReduceTableStructureToStartCell();
  if (!entering) SetEnd(GetEndPositionInTableRow(ALogPosition, endCell, 0));
}
