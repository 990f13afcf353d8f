#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.History.Table.h"
#include "model/zaDiveDizu.DocumentModel.TableCellsManager.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace {

constexpr int32_t TableStyleChangeType = 1;

// Every paragraph from AFirst to ALast (clamped to the story) forgets its cached formatting.
void ResetParagraphs(const TdxSimplePieceTable& APieceTable, int32_t AFirst, int32_t ALast) {
  const int32_t last = std::min(ALast, APieceTable.GetParagraphCount() - 1);
  for (int32_t i = std::max(AFirst, 0); i <= last; ++i)
    APieceTable.GetParagraphs()->GetItem(i)->ResetCachedIndices(TdxResetFormattingCacheType::All);
}

// The runs from AFirst's first to ALast's last get the actions of a style change.
void ApplyStyleChangeActions(TdxSimplePieceTable& APieceTable, int32_t AFirst, int32_t ALast) {
  const auto& paragraphs = *APieceTable.GetParagraphs();
  APieceTable.ApplyChangesCore(TdxTableChangeActionCalculator::CalculateChangeActions(TableStyleChangeType), paragraphs.GetItem(AFirst)->GetFirstRunIndex(),
                               paragraphs.GetItem(ALast)->GetLastRunIndex());
}

bool ParagraphInStory(const TdxSimplePieceTable& APieceTable, int32_t AParagraphIndex) {
  return AParagraphIndex >= 0 && AParagraphIndex < APieceTable.GetParagraphCount();
}

void SetRunRange(const TdxSimplePieceTable& APieceTable, int32_t AFirst, int32_t ALast,
                 TdxObtainAffectedRangeEventArgs& E) {
  const auto& paragraphs = *APieceTable.GetParagraphs();
  E.SetStart(paragraphs.GetItem(AFirst)->GetFirstRunIndex());
  E.SetEnd(paragraphs.GetItem(ALast)->GetLastRunIndex());
}

// One undo item inside one update of the document.
void AddAndExecuteInUpdate(TdxCustomDocumentModel& AModel, std::unique_ptr<TdxHistoryItem> AItem) {
  InUpdate(AModel, [&] { AModel.AddAndExecuteHistoryItem(std::move(AItem)); });
}

// The index in the target document of the source's style: the same one within a
// document, else the style copied there (or found by name).
template <class TStyles>
int32_t CopiedStyleIndex(TdxCustomDocumentModel& ASourceModel, TdxCustomDocumentModel& ATargetModel,
                         int32_t AStyleIndex, TStyles* (IdxTableStylesContainer::*AStyles)() const) {
  if (&ASourceModel == &ATargetModel) return AStyleIndex;
  const auto* source = dynamic_cast<const IdxTableStylesContainer*>(&ASourceModel);
  if (!source) TzaDiveDizuExceptions::ThrowInternalException();
  return (source->*AStyles)()->GetItem(AStyleIndex)->Copy(ATargetModel);
}

}  // namespace

TdxCustomTable* TdxTablesStory::GetTableCore(int32_t AIndex) const {
  const TdxTableCollection& tables = GetTables();
  return AIndex >= 0 && AIndex < tables.GetCount() ? tables.GetTable(AIndex) : nullptr;
}

TdxCustomTableCell* TdxTablesStory::GetParagraphCellCore(int32_t AParagraphIndex) const {
  return GetTableCellsManager().GetCell(AParagraphIndex);
}

TdxTablesStory& TablesStoryOf(const TdxCustomPieceTable& APieceTable) {
  auto* story = dynamic_cast<const TdxTablesStory*>(&APieceTable);
  if (!story) TzaDiveDizuExceptions::ThrowInternalException();
  return const_cast<TdxTablesStory&>(*story);
}

TdxDocumentModelChangeActions TdxTableChangeActionCalculator::CalculateChangeActions(int32_t AType) {
  using A = TdxDocumentModelChangeAction;
  static const TdxDocumentModelChangeActions relayout{A::Redraw, A::ResetPrimaryLayout, A::ResetSecondaryLayout,
                                                      A::ResetRuler};
  static const TdxDocumentModelChangeActions actions[] = {{}, relayout, relayout};
  // The mask leaves 128 values for three entries.
  const auto index = static_cast<size_t>(AType & 0x7F);
  if (index >= std::size(actions)) TzaDiveDizuExceptions::ThrowInternalException();
  return actions[index];
}

// ---- grid records ----

TdxTableGrid::TdxTableGrid(const TdxTableGridIntervalList& AIntervals) {
  for (const TdxTableGridInterval& interval : AIntervals) {
    TdxTableGridColumn column;
    column.FWidth = interval.FWidth;
    column.FPercentBased = interval.FIntervalType == TdxTableGridIntervalType::PercentBased;
    FColumnsCollection.push_back(column);
  }
}

TdxTableGridIntervalIterator::TdxTableGridIntervalIterator(TdxTableGridIntervalList AIntervals,
                                                           int32_t APercentBaseWidth)
    : FPercentBaseWidth(APercentBaseWidth), FIntervals(std::move(AIntervals)) {
  Reset();
}

void TdxTableGridIntervalIterator::Reset() {
  FCurrentIntervalIndex = -1;
  FCurrentInterval.reset();
  MoveNextInterval();
}

bool TdxTableGridIntervalIterator::MoveNextInterval() {
  ++FCurrentIntervalIndex;
  if (FCurrentIntervalIndex >= static_cast<int32_t>(FIntervals.size())) {
    FCurrentInterval.reset();
    return false;
  }
  FCurrentInterval = FIntervals[static_cast<size_t>(FCurrentIntervalIndex)];
  return true;
}

bool TdxTableGridIntervalIterator::Advance(const TdxTableGridInterval& AInterval) {
  if (!FCurrentInterval) return false;
  if (FCurrentInterval->FColSpan == AInterval.FColSpan) return MoveNextInterval();
  FCurrentInterval = SubstructIntervals(*FCurrentInterval, AInterval, FPercentBaseWidth, FPercentBaseWidth);
  return true;
}

TdxTableGridInterval TdxTableGridIntervalIterator::SubstructIntervals(const TdxTableGridInterval& AInterval1,
                                                                      const TdxTableGridInterval& AInterval2,
                                                                      int32_t APercentBaseWidth1,
                                                                      int32_t APercentBaseWidth2) {
  using T = TdxTableGridIntervalType;
  const int32_t span = AInterval1.FColSpan - AInterval2.FColSpan;
  const auto fromPercent = [](int32_t ABase, int32_t AWidth) {
    return static_cast<int32_t>(static_cast<int64_t>(ABase) * AWidth / 5000);
  };
  if (AInterval1.FIntervalType == T::NotSet) return {span, T::NotSet, 0};
  if (AInterval2.FIntervalType == T::NotSet) return {span, AInterval1.FIntervalType, AInterval1.FWidth};
  if (AInterval1.FIntervalType == AInterval2.FIntervalType)
    return {span, AInterval1.FIntervalType, std::max(AInterval1.FWidth - AInterval2.FWidth, 0)};
  if (AInterval2.FIntervalType == T::PercentBased)
    return {span, AInterval1.FIntervalType,
            std::max(0, AInterval1.FWidth - fromPercent(APercentBaseWidth2, AInterval2.FWidth))};
  return {span, AInterval2.FIntervalType,
          std::max(0, fromPercent(APercentBaseWidth1, AInterval1.FWidth) - AInterval2.FWidth)};
}

// ---- cell ----

TdxTableCell::TdxTableCell(TdxTableRow* ARow)
    : FRow(ARow), FProperties(std::make_unique<TdxTableCellProperties>(ARow->GetPieceTable(), *this)) {
  FProperties->OnObtainAffectedRange().Add(
      [this](TdxIndexBasedObject*, TdxObtainAffectedRangeEventArgs& E) { OnCellPropertiesObtainAffectedRange(E); });
}

TdxTableCell::~TdxTableCell() = default;

int32_t TdxTableCell::GetIndexCore() const { return FRow->Cells().IndexOf(this); }
TdxCustomTableRow* TdxTableCell::GetRowCore() const { return FRow; }
TdxCustomTable* TdxTableCell::GetTableCore() const { return FRow->Table(); }
TdxTable* TdxTableCell::GetTable() const { return FRow->Table(); }
TdxSimplePieceTable* TdxTableCell::GetPieceTable() const { return FRow->GetPieceTable(); }

std::unique_ptr<TdxIndexChangedHistoryItemCore> TdxTableCell::CreateCellPropertiesChangedHistoryItem(
    TdxTableCellProperties&) {
  return std::make_unique<TdxTableCellPropertiesChangedHistoryItem>(GetPieceTable(), FStartParagraphIndex,
                                                                    GetTable()->NestedLevel());
}

// A width, span or margin of the cell may change the table's grid: the cached one goes.
void TdxTableCell::OnCellPropertiesObtainAffectedRange(TdxObtainAffectedRangeEventArgs& E) const {
  GetTable()->ResetCachedLayoutInfo();
  const TdxSimplePieceTable& pieceTable = *GetPieceTable();
  if (ParagraphInStory(pieceTable, FStartParagraphIndex) && ParagraphInStory(pieceTable, FEndParagraphIndex))
    SetRunRange(pieceTable, FStartParagraphIndex, FEndParagraphIndex, E);
}

void TdxTableCell::SetStyleIndex(int32_t AValue) {
  if (AValue < 0) TzaDiveDizuExceptions::ThrowArgumentException(u"TableStyleIndex", AValue);
  if (AValue == FStyleIndex) return;
  TdxTable& table = *GetTable();
  AddAndExecuteInUpdate(*GetDocumentModel(),
                        std::make_unique<TdxChangeTableCellStyleIndexHistoryItem>(
                            GetPieceTable(), table.GetIndexCore(), GetRowIndex(), GetIndexInRow(), FStyleIndex, AValue));
}

void TdxTableCell::SetTableCellStyleIndexCore(int32_t AValue) {
  FStyleIndex = AValue;
  if (FStartParagraphIndex < 0) return;
  TdxSimplePieceTable& pieceTable = *GetPieceTable();
  ResetParagraphs(pieceTable, FStartParagraphIndex, FEndParagraphIndex);
  TdxTableConditionalFormattingController::ResetTableCachedProperties(*GetTable());
  if (ParagraphInStory(pieceTable, FStartParagraphIndex) && ParagraphInStory(pieceTable, FEndParagraphIndex))
    ApplyStyleChangeActions(pieceTable, FStartParagraphIndex, FEndParagraphIndex);
}

void TdxTableCell::CopyProperties(const TdxTableCell& ASource) {
  TdxCustomDocumentModel& model = *GetDocumentModel();
  InUpdate(model, [&] {
    FProperties->CopyFrom(ASource.Properties());
    SetStyleIndex(CopiedStyleIndex(*ASource.GetDocumentModel(), model, ASource.StyleIndex(),
                                   &IdxTableStylesContainer::GetTableCellStyles));
  });
}

int32_t TdxTableCell::GetRowIndex() const { return FRow->GetIndexInTable(); }
bool TdxTableCell::GetIsFirstCellInRow() const { return FRow->GetFirstCell() == this; }
bool TdxTableCell::GetIsLastCellInRow() const { return FRow->GetLastCell() == this; }
bool TdxTableCell::GetIsFirstRow() const { return FRow->GetIsFirstRowInTable(); }
bool TdxTableCell::GetIsLastRow() const { return FRow->GetIsLastRowInTable(); }

TdxTableCell* TdxTableCell::GetNextCellInRow() const {
  const int32_t index = GetIndexInRow();
  return index + 1 < FRow->Cells().Count() ? FRow->Cells().GetItem(index + 1) : nullptr;
}

TdxTableCell* TdxTableCell::GetNext() const {
  if (TdxTableCell* next = GetNextCellInRow()) return next;
  const TdxTableRow* row = FRow->GetNext();
  return row ? row->GetFirstCell() : nullptr;
}

TdxTableCell* TdxTableCell::GetPrevious() const {
  const int32_t index = GetIndexInRow();
  if (index > 0) return FRow->Cells().GetItem(index - 1);
  const TdxTableRow* row = FRow->GetPrevious();
  return row ? row->GetLastCell() : nullptr;
}

int32_t TdxTableCell::GetStartColumnIndexConsiderRowGrid() const {
  int32_t column = FRow->Properties().GetGridBefore();
  for (int32_t i = 0, index = GetIndexInRow(); i < index; ++i) column += FRow->Cells().GetItem(i)->GetColumnSpan();
  return column;
}

// ---- collections ----

std::unique_ptr<TdxTableCell> TdxTableCellCollection::ExtractInternal(TdxTableCell* ACell) {
  const int32_t index = IndexOf(ACell);
  return index < 0 ? nullptr : Extract(index);
}

void TdxTableRowCollection::RemoveInternal(TdxTableRow* ARow) {
  const int32_t index = IndexOf(ARow);
  if (index >= 0) DeleteRowCore(index);
}

// ---- row ----

TdxTableRow::TdxTableRow(TdxTable* ATable, int32_t ACellCount)
    : FTable(ATable), FProperties(std::make_unique<TdxTableRowProperties>(ATable->GetPieceTable())), FCells(this),
      FTablePropertiesException(std::make_unique<TdxTableProperties>(ATable->GetPieceTable())) {
  for (int32_t i = 0; i < ACellCount; ++i) FCells.AddInternal(std::make_unique<TdxTableCell>(this));
  FProperties->OnObtainAffectedRange().Add([this](TdxIndexBasedObject*, TdxObtainAffectedRangeEventArgs& E) {
    FTable->OnPropertiesObtainAffectedRangeCore(E, GetIndexInTable());
  });
}

TdxTableRow::~TdxTableRow() = default;

int32_t TdxTableRow::GetIndexCore() const { return FTable->Rows().IndexOf(this); }
bool TdxTableRow::GetIsFirstRowInTable() const { return FTable->GetFirstRow() == this; }
bool TdxTableRow::GetIsLastRowInTable() const { return FTable->GetLastRow() == this; }
TdxSimplePieceTable* TdxTableRow::GetPieceTable() const { return FTable->GetPieceTable(); }

TdxTableRow* TdxTableRow::GetNext() const {
  const int32_t index = GetIndexInTable();
  return index >= 0 && index + 1 < FTable->Rows().Count() ? FTable->Rows().GetItem(index + 1) : nullptr;
}

TdxTableRow* TdxTableRow::GetPrevious() const {
  const int32_t index = GetIndexInTable();
  return index > 0 ? FTable->Rows().GetItem(index - 1) : nullptr;
}

// ---- table ----

TdxTable::TdxTable(TdxSimplePieceTable* APieceTable, int32_t ACellCount, int32_t ARowCount, TdxTableCell* AParentCell)
    : FParentCell(AParentCell), FProperties(std::make_unique<TdxTableProperties>(APieceTable)), FRows(this),
      FPieceTable(APieceTable) {
  RecalcNestedLevel();
  for (int32_t i = 0; i < ARowCount; ++i) AddRow(ACellCount);
  FProperties->OnObtainAffectedRange().Add([this](TdxIndexBasedObject*, TdxObtainAffectedRangeEventArgs& E) {
    OnPropertiesObtainAffectedRangeCore(E, 0);
  });
}

TdxTable::~TdxTable() = default;

void TdxTable::AddRow(int32_t ACellCount) { FRows.AddInternal(std::make_unique<TdxTableRow>(this, ACellCount)); }

TdxCustomTableCell* TdxTable::GetCellCore(int32_t ARowIndex, int32_t ACellIndex) const {
  if (ARowIndex < 0 || ACellIndex < 0) return nullptr;
  return FRows.GetItem(ARowIndex)->Cells().GetItem(ACellIndex);
}

int32_t TdxTable::GetIndexCore() const { return TablesStoryOf(*FPieceTable).GetTables().IndexOf(this); }

bool TdxTable::UseFloatingPosition() const {
  return FProperties->GetUse(TdxTablePropertiesOptions::MaskUseFloatingPosition) &&
         FProperties->FloatingPosition().GetTextWrapping() == TdxTextWrapping::Around;
}

void TdxTable::SetIndex(int32_t AValue) {
  if (AValue < 0) TzaDiveDizuExceptions::ThrowArgumentException(u"Index", AValue);
  FIndex = AValue;
}

void TdxTable::SetParentCell(TdxTableCell* AValue) {
  FParentCell = AValue;
  RecalcNestedLevel();
}

void TdxTable::RecalcNestedLevel() { FNestedLevel = FParentCell ? FParentCell->GetTable()->NestedLevel() + 1 : 0; }

void TdxTable::SetStyleIndex(int32_t AValue) {
  if (AValue < 0) TzaDiveDizuExceptions::ThrowArgumentException(u"TableStyleIndex", AValue);
  if (AValue == FStyleIndex) return;
  AddAndExecuteInUpdate(*GetDocumentModel(), std::make_unique<TdxChangeTableStyleIndexHistoryItem>(
                                                 FPieceTable, GetIndexCore(), FStyleIndex, AValue));
  FStyleIndex = AValue;
}

void TdxTable::CopyProperties(const TdxTable& ASource) {
  TdxCustomDocumentModel& model = *GetDocumentModel();
  InUpdate(model, [&] {
    FProperties->CopyFrom(ASource.Properties());
    SetStyleIndex(CopiedStyleIndex(*ASource.GetDocumentModel(), model, ASource.StyleIndex(),
                                   &IdxTableStylesContainer::GetTableStyles));
  });
}

void TdxTable::SetTableStyleIndexCore(int32_t AValue) {
  FStyleIndex = AValue;
  const TdxTableRow* first = GetFirstRow();
  const TdxTableRow* last = GetLastRow();
  if (!first || !first->GetFirstCell() || !last->GetLastCell() || first->GetFirstCell()->StartParagraphIndex() < 0)
    return;
  const int32_t start = GetStartParagraphIndex();
  const int32_t end = GetEndParagraphIndex();
  ResetParagraphs(*FPieceTable, start, end);
  TdxTableConditionalFormattingController::ResetTableCachedProperties(*this);
  if (ParagraphInStory(*FPieceTable, end)) ApplyStyleChangeActions(*FPieceTable, start, end);
}

void TdxTable::OnPropertiesObtainAffectedRangeCore(TdxObtainAffectedRangeEventArgs& E, int32_t AFirstRowIndex) {
  TdxTableConditionalFormattingController(*this).ResetCachedProperties(AFirstRowIndex);
  ResetCachedLayoutInfo();
  const TdxTableRow* first = GetFirstRow();
  const TdxTableRow* last = GetLastRow();
  if (!first || !first->GetFirstCell() || !last->GetLastCell()) return;
  const int32_t start = GetStartParagraphIndex();
  const int32_t end = GetEndParagraphIndex();
  if (ParagraphInStory(*FPieceTable, start) && ParagraphInStory(*FPieceTable, end))
    SetRunRange(*FPieceTable, start, end, E);
}

int32_t TdxTable::GetAbsoluteCellIndexInRow(const TdxTableRow* ARow, int32_t AColumnIndex,
                                            bool AUseLayoutValues) const {
  const TdxTableCellCollection& cells = ARow->Cells();
  if (cells.Count() == 0) TzaDiveDizuExceptions::ThrowInternalException();
  const int32_t gridBefore = AUseLayoutValues ? const_cast<TdxTableRow*>(ARow)->LayoutProperties().FGridBefore
                                              : ARow->Properties().GetGridBefore();
  int32_t rest = AColumnIndex - gridBefore;
  int32_t index = 0;
  while (rest > 0 && index < cells.Count()) {
    TdxTableCell& cell = *cells.GetItem(index);
    rest -= AUseLayoutValues ? cell.LayoutProperties().FColumnSpan : cell.GetColumnSpan();
    if (rest >= 0) ++index;
  }
  return index;
}

TdxTableCell* TdxTable::GetCell(const TdxTableRow* ARow, int32_t AColumnIndex) const {
  for (const TdxTableRow* row = ARow; row; row = row->GetPrevious()) {
    const int32_t index = GetAbsoluteCellIndexInRow(row, AColumnIndex, false);
    if (index < row->Cells().Count()) return row->Cells().GetItem(index);
  }
  return nullptr;
}

TdxTableCell* TdxTable::GetCell(int32_t ARowIndex, int32_t AColumnIndex) const {
  if (ARowIndex >= FRows.Count()) TzaDiveDizuExceptions::ThrowInternalException();
  return GetCell(FRows.GetItem(ARowIndex), AColumnIndex);
}

int32_t TdxTable::GetLastCellColumnIndexConsiderRowGrid(const TdxTableRow& ARow, bool AUseLayoutValues) const {
  auto& row = const_cast<TdxTableRow&>(ARow);
  int32_t result = AUseLayoutValues ? row.LayoutProperties().FGridBefore : ARow.Properties().GetGridBefore();
  ARow.Cells().ForEach([&](TdxTableCell& ACell) {
    result += AUseLayoutValues ? ACell.LayoutProperties().FColumnSpan : ACell.GetColumnSpan();
  });
  return result;
}

int32_t TdxTable::GetTotalCellsInRowConsiderGrid(const TdxTableRow& ARow) const {
  return GetLastCellColumnIndexConsiderRowGrid(ARow, false) + ARow.Properties().GetGridAfter();
}

int32_t TdxTable::FindTotalColumnsCountInTable() const {
  int32_t result = 0;
  ForEachRow([&](TdxTableRow& ARow) { result = std::max(result, GetTotalCellsInRowConsiderGrid(ARow)); });
  return result;
}

std::vector<int32_t> TdxTable::GetExistingValidColumnsPositions() const {
  std::set<int32_t> positions{0};
  int32_t widest = 0;
  ForEachRow([&](TdxTableRow& ARow) {
    int32_t sum = 0;
    const int32_t count = ARow.Cells().Count();
    for (int32_t i = 0; i < count; ++i) {
      sum += ARow.Cells().GetItem(i)->GetColumnSpan();
      if (i + 1 < count) positions.insert(sum);
    }
    widest = std::max(widest, sum);
  });
  positions.insert(widest);
  return {positions.begin(), positions.end()};
}

void TdxTable::ForEachCell(const std::function<void(TdxTableCell&)>& AAction) const {
  ForEachRow([&](TdxTableRow& ARow) { ARow.Cells().ForEach(AAction); });
}

bool TdxTable::ContainsTable(const TdxTable* AOther) const {
  if (AOther->NestedLevel() <= FNestedLevel) return false;
  while (AOther->NestedLevel() > FNestedLevel) AOther = AOther->ParentCell()->GetTable();
  return AOther == this;
}

bool TdxTable::AllCellsHasVerticalMerge(const TdxTableRow& ARow) const {
  for (int32_t i = 0; i < ARow.Cells().Count(); ++i)
    if (!ARow.Cells().GetItem(i)->IsContinueVerticalMerging()) return false;
  return true;
}

TdxTableCell* TdxTable::GetFirstCellInVerticalMergingGroup(TdxTableCell* ACell) const {
  if (ACell->GetVerticalMerging() != TdxMergingState::Continue) return ACell;
  const int32_t column = ACell->GetStartColumnIndexConsiderRowGrid();
  for (const TdxTableRow* row = ACell->Row()->GetPrevious(); row; row = row->GetPrevious()) {
    int32_t start = row->Properties().GetGridBefore();
    for (int32_t i = 0; i < row->Cells().Count(); ++i) {
      TdxTableCell* cell = row->Cells().GetItem(i);
      if (start >= column) {
        if (cell->IsContinueVerticalMerging() && !row->GetIsFirstRowInTable()) break;
        return cell;
      }
      start += cell->GetColumnSpan();
    }
  }
  return nullptr;
}

// ---- table collection ----

int32_t TdxTableCollection::IndexOf(const TdxTable* ATable) const {
  for (size_t i = 0; i < FTables.size(); ++i)
    if (FTables[i].get() == ATable) return static_cast<int32_t>(i);
  return -1;
}

TdxTable* TdxTableCollection::Add(std::unique_ptr<TdxTable> ATable) {
  TdxTable* table = ATable.get();
  const int32_t index = table->Index();
  if (index < 0 || index >= GetCount()) {
    table->SetIndex(GetCount());
    FTables.push_back(std::move(ATable));
  } else {
    FTables.insert(FTables.begin() + index, std::move(ATable));
    for (size_t i = static_cast<size_t>(index) + 1; i < FTables.size(); ++i)
      FTables[i]->SetIndex(FTables[i]->Index() + 1);
  }
  RaiseChanged();
  return table;
}

std::unique_ptr<TdxTable> TdxTableCollection::Remove(int32_t AIndex) {
  for (size_t i = static_cast<size_t>(AIndex) + 1; i < FTables.size(); ++i)
    FTables[i]->SetIndex(FTables[i]->Index() - 1);
  std::unique_ptr<TdxTable> result = std::move(FTables[static_cast<size_t>(AIndex)]);
  FTables.erase(FTables.begin() + AIndex);
  RaiseChanged();
  return result;
}

std::unique_ptr<TdxTable> TdxTableCollection::RemoveLast() {
  std::unique_ptr<TdxTable> result = std::move(FTables.back());
  FTables.pop_back();
  RaiseChanged();
  return result;
}

void TdxTableCollection::Clear() {
  while (!FTables.empty()) FTables.pop_back();
}
