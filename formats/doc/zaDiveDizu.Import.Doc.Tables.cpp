/*
 * Turns a flat stream of paragraphs, cell ends and row ends into nested tables, then works out
 * their column grid. The importer holds the open rows and, for each open level, one pending cell;
 * a cell end moves that cell into its row, a row end moves the row into its table, and both open a
 * successor at once in case more follows. At a row end the layout updater sets cell formatting and
 * stores widths, boundaries and merge states by row or table address. These are used when the
 * table closes, because a span counts the boundaries of all its rows. Horizontal merges are queued
 * and wait for Apply, which needs the finished spans. Finish closes whatever is still open.
 */
#include "formats/doc/zaDiveDizu.Import.Doc.Tables.h"

#include "formats/doc/zaDiveDizu.Import.Doc.TableOperands.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.TableCellsManager.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

// Deeper nesting is no real document: one paragraph of a huge depth would otherwise make
// that many tables. Deeper paragraphs read as the deepest level.
int32_t BoundedDepth(int32_t ADepth) { return std::min(ADepth, TdxTable::MaxNestingDepth); }

// Cells AStart..AEnd of the range, limited to the cells the row has.
template <class F>
void ForCellsInRange(TdxTableRow& ARow, int32_t AStart, int32_t AEnd, F&& AAction) {
  // AEnd is inclusive, so the empty range 0..-1 runs no step. A range 2..9 on a row of four cells
  // visits cells 2 and 3.
  const int32_t last = std::min(AEnd, ARow.Cells().Count() - 1);
  for (int32_t i = std::max(AStart, 0); i <= last; ++i) AAction(*ARow.Cells().GetItem(i));
}

// Brackets a whole copy of properties; InPropertiesUpdate below brackets several single setters on
// a live object instead.
template <class TProperties, class F>
void InInit(TProperties& AProperties, F&& AChange) {
  AProperties.BeginInit();
  AChange();
  AProperties.EndInit();
}

template <class TProperties, class F>
void InPropertiesUpdate(TProperties& AProperties, F&& AChange) {
  AProperties.BeginPropertiesUpdate();
  AChange();
  AProperties.EndPropertiesUpdate();
}

void SetWidth(TdxWidthUnit& AWidth, TdxWidthUnitType AType, int32_t AValue) {
  AWidth.SetType(AType);
  AWidth.SetValue(AValue);
}

// The index where AValue is or would be inserted.
int32_t PositionIndex(const std::vector<int32_t>& APositions, int32_t AValue) {
  return static_cast<int32_t>(std::lower_bound(APositions.begin(), APositions.end(), AValue) - APositions.begin());
}

// The number of grid columns between two boundaries. With positions 0, 1000, 2500, 4000, a cell at
// 1000 of width 3000 gives index 3 minus index 1, so 2 columns. A width of 0 gives 0, which
// callers must allow for.
int32_t Span(const std::vector<int32_t>& APositions, int32_t APosition, int32_t AWidth) {
  return PositionIndex(APositions, APosition + AWidth) - PositionIndex(APositions, APosition);
}

// Keeps the list sorted and free of duplicates. PositionIndex searches it by halves and needs the
// order, and a boundary shared by several rows must count as one column edge.
void InsertPosition(std::vector<int32_t>& APositions, int32_t AValue) {
  const auto at = std::lower_bound(APositions.begin(), APositions.end(), AValue);
  if (at == APositions.end() || *at != AValue) APositions.insert(at, AValue);
}

// The cast is not checked at run time: the row's model has to be a TdxDocumentModel.
TdxDocumentModel& DocumentModelOf(const TdxTableRow& ARow) {
  return static_cast<TdxDocumentModel&>(*ARow.GetDocumentModel());
}

}  // namespace

// ---- horizontal merging ----

void TdxDocCellsHorizontalMerging::Add(TdxTableRow& ARow, int32_t AFirstCellIndex, int32_t ACount) {
  // The row enters FRows with its first merge only, so Apply handles it once and in order of
  // arrival, however many groups it has.
  auto [entry, inserted] = FMerges.try_emplace(&ARow);
  if (inserted) FRows.push_back(&ARow);
  entry->second.push_back({AFirstCellIndex, ACount});
}

// A merged cell takes over the columns of the cells it swallows, so every row keeps its
// column count and the grid built from the cell boundaries stays valid as it is.
void TdxDocCellsHorizontalMerging::Apply(TdxPieceTable& APieceTable) {
  std::vector<TdxTableRow*> others;
  for (TdxTableRow* row : FRows) {
    // Rows of another piece table stay queued, with their merges still in the map, until Apply is
    // called for that piece table.
    if (row->GetPieceTable() != &APieceTable) {
      others.push_back(row);
      continue;
    }
    // The list leaves the map before any cell is touched, so no entry stays behind for a row that
    // has been dealt with.
    auto merges = std::move(FMerges[row]);
    FMerges.erase(row);
    // Groups are merged from right to left, because a merge deletes cells and shifts the indexes
    // after them. With groups at 1 and 4 of two cells each, merging 4 first leaves index 1 valid;
    // the other way round, cell 4 would have become cell 3.
    std::stable_sort(merges.begin(), merges.end(), [](const auto& A, const auto& B) {
      return A.FFirstCellIndex > B.FFirstCellIndex;
    });
    for (const TdxDocTableCellHorizontalMerging& merge : merges) MergeCellsHorizontally(APieceTable, *row, merge);
  }
  FRows = std::move(others);
}

// The continuation cells of a group are empty in a sound file: each gives its width
// and columns to the first cell and its empty paragraph goes. A group whose later
// cells hold text or tables is left split, so that nothing is lost.
void TdxDocCellsHorizontalMerging::MergeCellsHorizontally(TdxPieceTable& APieceTable, TdxTableRow& ARow,
                                                          const TdxDocTableCellHorizontalMerging& AMerge) {
  const int32_t first = AMerge.FFirstCellIndex;
  // The group is cut at the row's end: first 2 and count 3 on a row of four cells gives last 3. If
  // that leaves a single cell, there is nothing to merge.
  const int32_t last = std::min(first + AMerge.FCount - 1, ARow.Cells().Count() - 1);
  if (first < 0 || last <= first) return;
  // Empty means one paragraph of length 1, which is its paragraph mark alone.
  const auto isEmptyCell = [&](const TdxTableCell& ACell) {
    if (ACell.StartParagraphIndex() != ACell.EndParagraphIndex()) return false;
    return APieceTable.Paragraphs()->GetItemBase(ACell.StartParagraphIndex())->Length() == 1;
  };
  // The whole group is tested before the first change, so it is either merged completely or left
  // untouched.
  for (int32_t i = first + 1; i <= last; ++i)
    if (!isEmptyCell(*ARow.Cells().GetItem(i))) return;

  TdxTableCell& firstCell = *ARow.Cells().GetItem(first);
  int32_t width = 0;
  int32_t columns = 0;
  // Going backwards keeps the indexes of the cells still to be visited valid while cells are
  // deleted.
  for (int32_t i = last; i > first; --i) {
    TdxTableCell* cell = ARow.Cells().GetItem(i);
    const TdxPreferredWidth& preferred = cell->Properties().PreferredWidth();
    // Widths of other types cannot be added to model units and are left out; the columns of such a
    // cell are still taken over.
    if (preferred.GetType() == TdxWidthUnitType::ModelUnits) width += preferred.GetValue();
    columns += cell->GetColumnSpan();
    // The position is read while the cell still leads to its paragraph. The cell then leaves the
    // cells manager and the row before its paragraph is deleted, so neither refers to deleted
    // content.
    const int32_t logPosition = APieceTable.Paragraphs()->GetItemBase(cell->StartParagraphIndex())->GetLogPosition();
    APieceTable.GetTableCellsManager().RemoveTableCell(*cell);
    ARow.Cells().DeleteInternal(cell);
    APieceTable.DeleteContent(logPosition, 1, false);
  }
  // Relies on the spans set by UpdateRowSpans: a first cell of span 1 that swallows spans 2 and 1
  // ends with 4. Merging before the layout would also make the cell count differ from the stored
  // widths.
  firstCell.SetColumnSpan(firstCell.GetColumnSpan() + columns);
  TdxPreferredWidth& preferred = firstCell.Properties().PreferredWidth();
  if (preferred.GetType() == TdxWidthUnitType::ModelUnits) preferred.SetValue(preferred.GetValue() + width);
}

// ---- vertical merging ----

void TdxVerticalMergingStateUpdater::AddRowInfos(const TdxTableRow& ARow,
                                                 const std::vector<TdxVerticalMergeInfo>& AInfos) {
  // An empty list adds no map entry. Repeated calls for a row append, and UpdateTable applies
  // entries in that order, so the last state given for a cell wins.
  if (AInfos.empty()) return;
  auto& list = FVerticalMergedCells[&ARow];
  list.insert(list.end(), AInfos.begin(), AInfos.end());
}

void TdxVerticalMergingStateUpdater::UpdateTable(const TdxTable& ATable) const {
  ATable.ForEachRow([&](TdxTableRow& ARow) {
    const auto found = FVerticalMergedCells.find(&ARow);
    if (found == FVerticalMergedCells.end()) return;
    // Indexes come from the file and may exceed the cells the row really has; those entries are
    // ignored.
    for (const TdxVerticalMergeInfo& info : found->second)
      if (info.FCellIndex < ARow.Cells().Count())
        ARow.Cells().GetItem(info.FCellIndex)->SetVerticalMerging(info.FMergingState);
  });
}

// ---- cell properties ----

void TdxTableCellPropertiesUpdater::UpdateTableRow(TdxTableRow& ARow, TdxDocPropertyContainer& AContainer,
                                                   const IdxDocumentModelUnitConverter& AUnitConverter) {
  if (AContainer.FTableRowInfo) {
    ApplyMargins(ARow, *AContainer.FTableRowInfo, AUnitConverter);
    ApplyShading(ARow, *AContainer.FTableRowInfo);
  }
  // Runs after the row's shading, so a colour given with the cell information replaces the shading
  // of the same cell.
  ApplyCellColors(ARow, AContainer);
  ApplyBorders(ARow, AContainer, AUnitConverter);
}

void TdxTableCellPropertiesUpdater::ApplyMargins(TdxTableRow& ARow, TdxTableRowInfo& ARowInfo,
                                                 const IdxDocumentModelUnitConverter& AUnitConverter) {
  for (const auto& action : ARowInfo.FCellMarginActions)
    ForCellsInRange(ARow, action->FStartIndex, action->FEndIndex, [&](TdxTableCell& ACell) {
      // The operand converts its own value as it applies: one fresh copy per cell.
      TdxCellSpacingOperand operand = *action;
      operand.ApplyProperties(ACell.Properties().CellMargins(), AUnitConverter);
    });
}

void TdxTableCellPropertiesUpdater::ApplyShading(TdxTableRow& ARow, const TdxTableRowInfo& ARowInfo) {
  // The defaults come first so that the specific lists can overwrite them. Each numbered list
  // starts 22 cells after the one before: entry 0 of the second is cell 22, and entry 3 of the
  // third is cell 47.
  const std::pair<const std::vector<TdxAlphaColor>*, int32_t> lists[] = {
      {&ARowInfo.FDefaultCellsShading, 0}, {&ARowInfo.FCellShading1, 0},
      {&ARowInfo.FCellShading2, 22}, {&ARowInfo.FCellShading3, 44}};
  for (const auto& [colors, offset] : lists)
    for (size_t i = 0; i < colors->size(); ++i) {
      const int32_t index = offset + static_cast<int32_t>(i);
      // EmptyColor marks an entry without a colour, which leaves the cell as an earlier list set
      // it.
      if ((*colors)[i] != TdxDocConstants::EmptyColor && index < ARow.Cells().Count())
        ARow.Cells().GetItem(index)->Properties().SetBackgroundColor((*colors)[i]);
    }
}

void TdxTableCellPropertiesUpdater::ApplyCellColors(TdxTableRow& ARow, const TdxDocPropertyContainer& AContainer) {
  if (!AContainer.FTableCellInfo) return;
  const auto& colors = AContainer.FTableCellInfo->FCellColors;
  // Here 0, not EmptyColor, marks a cell without a colour. The shorter of the two counts limits
  // the loop, as the list and the row may differ in length.
  const int32_t count = std::min(static_cast<int32_t>(colors.size()), ARow.Cells().Count());
  for (int32_t i = 0; i < count; ++i)
    if (colors[static_cast<size_t>(i)] != 0)
      ARow.Cells().GetItem(i)->Properties().SetBackgroundColor(colors[static_cast<size_t>(i)]);
}

void TdxTableCellPropertiesUpdater::ApplyBorders(TdxTableRow& ARow, TdxDocPropertyContainer& AContainer,
                                                 const IdxDocumentModelUnitConverter& AUnitConverter) {
  using S = TdxTableBorderSide;
  // Border overrides, when the row has any, replace both other sources: neither the colour lists
  // nor the definition's descriptors are looked at.
  if (AContainer.FTableRowInfo && !AContainer.FTableRowInfo->FOverrideCellBordersActions.empty()) {
    for (const auto& action : AContainer.FTableRowInfo->FOverrideCellBordersActions)
      ForCellsInRange(ARow, action->FStartIndex, action->FEndIndex, [&](TdxTableCell& ACell) {
        action->ApplyProperties(ACell.Properties().Borders(), AUnitConverter);
      });
    return;
  }
  if (AContainer.FTableRowInfo) {
    const TdxTableRowInfo& info = *AContainer.FTableRowInfo;
    const std::pair<const std::vector<TdxDocTableBorderColorReference>*, S> colorLists[] = {
        {&info.FTopBorders, S::Top}, {&info.FLeftBorders, S::Left},
        {&info.FRightBorders, S::Right}, {&info.FBottomBorders, S::Bottom}};
    for (const auto& [colors, side] : colorLists) {
      const int32_t count = std::min(static_cast<int32_t>(colors->size()), ARow.Cells().Count());
      for (int32_t i = 0; i < count; ++i) {
        const TdxAlphaColor color = (*colors)[static_cast<size_t>(i)].GetColor();
        if (color == TdxDocConstants::EmptyColor) continue;
        // The lists carry a colour alone, so nothing else of the border is changed here; the
        // descriptors are applied to the same borders afterwards.
        TdxBorderBase& border = ARow.Cells().GetItem(i)->Properties().Borders().Border(side);
        border.BeginUpdate();
        border.SetColor(color);
        border.EndUpdate();
      }
    }
  }
  if (!AContainer.FTableInfo) return;
  using D = TdxTableCellDescriptor;
  // Pairs of descriptor member and border side let one loop serve the four sides.
  constexpr std::pair<TdxBorderDescriptor97 D::*, S> sides[] = {
      {&D::FTopBorder, S::Top}, {&D::FLeftBorder, S::Left}, {&D::FRightBorder, S::Right},
      {&D::FBottomBorder, S::Bottom}};
  const auto& descriptors = AContainer.FTableInfo->GetTableDefinition().FCells;
  const int32_t count = std::min(static_cast<int32_t>(descriptors.size()), ARow.Cells().Count());
  for (const auto& [member, side] : sides)
    for (int32_t i = 0; i < count; ++i)
      (descriptors[static_cast<size_t>(i)].*member)
          .ApplyProperties(ARow.Cells().GetItem(i)->Properties().Borders().Border(side), AUnitConverter);
}

// ---- layout ----

TdxDocTableLayoutUpdater::TdxDocTableLayoutUpdater(IdxDocTablesImportHost& AImporter)
    : FUnitConverter(&AImporter.GetUnitConverter()), FImporter(&AImporter) {}

TdxDocTableLayoutUpdater::~TdxDocTableLayoutUpdater() = default;

// Runs at the row end, when the row has its cells but has not joined its table yet. Margins,
// colours, borders and alignment are set at once; widths and vertical merges are stored for
// UpdateLayout.
void TdxDocTableLayoutUpdater::PerformRowActions(TdxTableRow& ARow, TdxDocPropertyContainer& AContainer) {
  if (AContainer.FTableRowInfo) RememberPreferredWidths(ARow, *AContainer.FTableRowInfo);
  CalculateCellWidths(ARow, AContainer);
  TdxTableCellPropertiesUpdater::UpdateTableRow(ARow, AContainer, *FUnitConverter);
  if (AContainer.FTableInfo) ApplyCellDescriptors(ARow, AContainer.FTableInfo->GetTableDefinition());
  if (!AContainer.FTableRowInfo) return;
  TdxTableRowInfo& info = *AContainer.FTableRowInfo;
  FVerticalMergingUpdater.AddRowInfos(ARow, info.FVerticalMerging);
  for (const auto& action : info.FCellRangeVerticalAlignmentActions)
    ForCellsInRange(ARow, action->FStartIndex, action->FEndIndex, [&](TdxTableCell& ACell) {
      ACell.Properties().SetVerticalAlignment(action->FVerticalAlignment);
    });
  // The look's properties go to this row's exceptions, so they do not change the table's own
  // properties.
  if (const TLP* look = info.GetTableAutoformatLookSpecifier())
    look->ApplyProperties(ARow.TablePropertiesException(), DocumentModelOf(ARow).GetTableStyles());
}

// The definition's cell descriptors carry each cell's vertical merge and alignment;
// the row's merge and alignment modifiers, applied after them, win.
void TdxDocTableLayoutUpdater::ApplyCellDescriptors(TdxTableRow& ARow, const TdxTableDefinitionOperand& ADefinition) {
  std::vector<TdxVerticalMergeInfo> merges;
  const int32_t count = std::min(static_cast<int32_t>(ADefinition.FCells.size()), ARow.Cells().Count());
  for (int32_t i = 0; i < count; ++i) {
    const TdxTableCellDescriptor& descriptor = ADefinition.FCells[static_cast<size_t>(i)];
    // None and Top are the descriptor's defaults and are not passed on, so a plain descriptor
    // changes nothing in its cell.
    if (descriptor.FVerticalMerging != TdxMergingState::None)
      merges.push_back({static_cast<uint8_t>(i), descriptor.FVerticalMerging});
    if (descriptor.FVerticalAlignment != TdxVerticalAlignment::Top)
      ARow.Cells().GetItem(i)->Properties().SetVerticalAlignment(descriptor.FVerticalAlignment);
  }
  FVerticalMergingUpdater.AddRowInfos(ARow, merges);
}

// Stores copies of the operands, because they are applied when the table closes and must not
// depend on the container living that long.
void TdxDocTableLayoutUpdater::RememberPreferredWidths(const TdxTableRow& ARow, TdxTableRowInfo& ARowInfo) {
  if (ARowInfo.FPreferredCellWidths.empty()) return;
  auto& list = FPreferredCellWidths[&ARow];
  for (const auto& operand : ARowInfo.FPreferredCellWidths) list.push_back(*operand);
}

void TdxDocTableLayoutUpdater::CalculateCellWidths(TdxTableRow& ARow, TdxDocPropertyContainer& AContainer) {
  TdxRowLeftAndCellWidths widths;
  if (AContainer.FTableInfo) {
    const TdxTableDefinitionOperand& definition = AContainer.FTableInfo->GetTableDefinition();
    const auto& p = definition.FPositions;
    // Each width needs two boundaries, so the count is limited to one less than the positions; the
    // test for empty keeps the unsigned subtraction from wrapping. Two columns with positions
    // -108, 2000, 4500 give a left edge of -108 and widths 2108 and 2500.
    const size_t count = std::min<size_t>(definition.FColumnsCount, p.empty() ? 0 : p.size() - 1);
    if (count >= 1) widths.FRowLeft = p[0];
    for (size_t i = 0; i < count; ++i)
      if (const int32_t width = p[i + 1] - p[i]; width >= 0) widths.FCellWidths.push_back(width);
    const auto& cells = definition.FCells;
    // A group is a cell plus the Continue cells right after it. With Continue at cells 2 and 3 of
    // five, the loop passes cell 0, then queues first 1 and count 3, then goes on at cell 4. A
    // cell without followers queues nothing.
    for (size_t start = 0; start < cells.size();) {
      size_t end = start + 1;
      while (end < cells.size() && cells[end].FHorizontalMerging == TdxMergingState::Continue) ++end;
      if (end - start > 1)
        FImporter->AddCellsHorizontalMerging(ARow, static_cast<int32_t>(start), static_cast<int32_t>(end - start));
      start = end;
    }
  }
  auto& cellWidths = widths.FCellWidths;
  if (AContainer.FTableRowInfo) {
    const TdxTableRowInfo& info = *AContainer.FTableRowInfo;
    for (const auto& action : info.FInsertActions)
      for (int32_t k = 0; k < action->FCount; ++k) {
        // A start beyond the end appends: start 5 and count 2 on three widths insert at 3 and then
        // at 4.
        const size_t at = std::min<size_t>(action->FStartIndex + static_cast<size_t>(k), cellWidths.size());
        cellWidths.insert(cellWidths.begin() + static_cast<std::ptrdiff_t>(at), action->FWidthInTwips);
      }
    // Follows the insertions, so these ranges index the list with the inserted cells in it, and a
    // later operand overwrites an earlier one.
    for (const auto& action : info.FColumnWidthActions) {
      const int32_t last = std::min(action->FEndIndex, static_cast<int32_t>(cellWidths.size()) - 1);
      for (int32_t i = std::max(action->FStartIndex, 0); i <= last; ++i)
        cellWidths[static_cast<size_t>(i)] = action->FWidthInTwips;
    }
  }
  const TdxTableRowInfo* info = AContainer.FTableRowInfo.get();
  const TdxTableIndent& indent = ARow.Table()->Properties().TableIndent();
  const bool indented = indent.GetType() == TdxWidthUnitType::ModelUnits;
  // An explicit left edge or offset comes before the indent, and the one not given counts as 0.
  // Left 500 with offset 108 gives 392; the offset alone gives -108.
  if (info && (info->FRowLeftAssigned || info->FRowLeftOffsetAssigned)) {
    widths.FRowLeft = (info->FRowLeftAssigned ? info->FRowLeft : 0) -
                      (info->FRowLeftOffsetAssigned ? info->FRowLeftOffset : 0);
  } else if ((info && info->FWidthBeforeAssign) || indented) {
    widths.FRowLeft = ARow.Properties().WidthBefore().GetValue() + (indented ? indent.GetValue() : 0);
  }
  // Otherwise the definition's first boundary stays the row's left edge.
  AddTablePositions(*ARow.Table(), widths, ARow);
  // The widths are moved away last, because AddTablePositions has just read them.
  FRowCellWidths[&ARow] = std::move(widths);
}

// Adds one row's boundaries to those of its table. Left edge 0 with widths 1000 and 1500 adds 0,
// 1000 and 2500, and a width after of 500 adds 3000.
void TdxDocTableLayoutUpdater::AddTablePositions(const TdxTable& ATable, const TdxRowLeftAndCellWidths& AWidths,
                                                 const TdxTableRow& ARow) {
  auto& positions = FTableCellPositions[&ATable];
  int32_t boundary = AWidths.FRowLeft;
  InsertPosition(positions, boundary);
  for (const int32_t width : AWidths.FCellWidths) InsertPosition(positions, boundary += width);
  if (const int32_t after = ARow.Properties().WidthAfter().GetValue(); after > 0)
    InsertPosition(positions, boundary + after);
}

// Needs every row of the table in place, since a late row can add a boundary that splits a column
// of an early one.
void TdxDocTableLayoutUpdater::UpdateLayout(TdxTable& ATable) {
  UpdateSpans(ATable);
  FVerticalMergingUpdater.UpdateTable(ATable);
}

void TdxDocTableLayoutUpdater::UpdateSpans(TdxTable& ATable) {
  static const std::vector<int32_t> NoPositions;
  const auto found = FTableCellPositions.find(&ATable);
  const std::vector<int32_t>& positions = found == FTableCellPositions.end() ? NoPositions : found->second;
  // The leftmost edge has to be known before the first row is laid out, as each row's columns
  // before it are counted from there. A row without stored widths counts as starting at 0.
  int32_t minRowLeft = std::numeric_limits<int32_t>::max();
  ATable.ForEachRow([&](TdxTableRow& ARow) {
    const auto widths = FRowCellWidths.find(&ARow);
    minRowLeft = std::min(minRowLeft, widths == FRowCellWidths.end() ? 0 : widths->second.FRowLeft);
  });
  ATable.ForEachRow([&](TdxTableRow& ARow) {
    InPropertiesUpdate(ARow.Properties(), [&] { UpdateRowSpans(ARow, positions, minRowLeft); });
    // Comes second on purpose: UpdateRowSpans writes a preferred width into each cell, and the
    // row's own width operands must replace it.
    ApplyPreferredWidths(ARow);
  });
}

// Lays one row on the table's grid. With positions 0, 1000, 2500, 4000, leftmost edge 0 and a row
// that starts at 1000 with one cell of width 1500, it sets 1 column before, a span of 1 and 1
// column after.
void TdxDocTableLayoutUpdater::UpdateRowSpans(TdxTableRow& ARow, const std::vector<int32_t>& APositions,
                                              int32_t AMinRowLeft) const {
  static const TdxRowLeftAndCellWidths NoWidths;
  const auto found = FRowCellWidths.find(&ARow);
  const TdxRowLeftAndCellWidths& widths = found == FRowCellWidths.end() ? NoWidths : found->second;
  TdxTableRowProperties& properties = ARow.Properties();
  if (const int32_t before = Span(APositions, AMinRowLeft, widths.FRowLeft - AMinRowLeft);
      before != properties.GetGridBefore())
    properties.SetGridBefore(before);
  int32_t position = widths.FRowLeft;
  // Widths can be assigned to cells only when there are as many of them. Otherwise each cell takes
  // one column and an automatic width.
  const bool matches = ARow.Cells().Count() == static_cast<int32_t>(widths.FCellWidths.size());
  for (int32_t i = 0; i < ARow.Cells().Count(); ++i) {
    TdxTableCellProperties& cell = ARow.Cells().GetItem(i)->Properties();
    InPropertiesUpdate(cell, [&] {
      if (matches) {
        const int32_t width = widths.FCellWidths[static_cast<size_t>(i)];
        // A cell of width 0 covers no boundary step, but a cell must occupy at least one column.
        cell.SetColumnSpan(std::max(1, Span(APositions, position, width)));
        // Conversion waits until here, because the spans are looked up in the unconverted values
        // that the positions were built from.
        SetWidth(cell.PreferredWidth(), TdxWidthUnitType::ModelUnits, FUnitConverter->TwipsToModelUnits(width));
        position += width;
      } else {
        cell.SetColumnSpan(1);
        SetWidth(cell.PreferredWidth(), TdxWidthUnitType::Auto, 0);
      }
    });
  }
  // Without a match the loop has not advanced the position, so it is moved to the row's right edge
  // here; the columns after the row are counted from that edge in both cases.
  if (!matches) position += std::accumulate(widths.FCellWidths.begin(), widths.FCellWidths.end(), 0);
  const int32_t lastPosition = APositions.empty() ? 0 : APositions.back();
  if (const int32_t after = std::max(0, Span(APositions, position, lastPosition - position));
      after != properties.GetGridAfter())
    properties.SetGridAfter(after);
}

void TdxDocTableLayoutUpdater::ApplyPreferredWidths(TdxTableRow& ARow) const {
  const auto found = FPreferredCellWidths.find(&ARow);
  if (found == FPreferredCellWidths.end()) return;
  // A value is converted only when its type is ModelUnits; with other types it is passed on as it
  // stands. Where ranges overlap, the later operand wins.
  for (const TdxTableCellWidthOperand& operand : found->second) {
    const TdxWidthUnitOperand& unit = operand.FWidthUnit;
    const int32_t value =
        unit.FType == TdxWidthUnitType::ModelUnits ? FUnitConverter->TwipsToModelUnits(unit.FValue) : unit.FValue;
    ForCellsInRange(ARow, operand.FStartIndex, operand.FEndIndex, [&](TdxTableCell& ACell) {
      SetWidth(ACell.Properties().PreferredWidth(), unit.FType, value);
    });
  }
}

// ---- tables importer ----

TdxDocTablesImporter::TdxDocTablesImporter(IdxDocTablesImportHost& AImporter, TdxPieceTable& APieceTable)
    : FImporter(&AImporter), FPieceTable(&APieceTable), FTableLayoutUpdater(AImporter) {}

// Finish leaves nothing pending; without it the import failed and the document is
// cleared, so the piece table may be gone already and is not touched here.
TdxDocTablesImporter::~TdxDocTablesImporter() = default;

TdxTableCollection& TdxDocTablesImporter::Tables() const { return FPieceTable->GetTables(); }

// The table depth of the pending cell on top: 0 outside tables, 1 in an outermost table, 2 in a
// table nested in that.
int32_t TdxDocTablesImporter::GetCurrentTableDepth() const {
  return FTableCells.empty() ? 0 : CurrentCell().Row()->Table()->NestedLevel() + 1;
}

// The stack must not be empty. The caller becomes the owner of the cell; its row stays in FRows.
std::unique_ptr<TdxTableCell> TdxDocTablesImporter::PopCell() {
  std::unique_ptr<TdxTableCell> cell = std::move(FTableCells.back());
  FTableCells.pop_back();
  return cell;
}

void TdxDocTablesImporter::ParagraphAdded(const TdxParagraphBase& AParagraph,
                                          const TdxDocPropertyContainer* APropertyContainer) {
  // Recorded even for a paragraph without properties, since cell ends and new rows take their
  // paragraph bounds from it.
  FLastAddedParagraphIndex = AParagraph.GetIndex();
  if (!APropertyContainer || !APropertyContainer->FParagraphInfo) return;
  const int32_t depth = BoundedDepth(APropertyContainer->FParagraphInfo->GetTableDepth());
  const int32_t current = GetCurrentTableDepth();
  if (depth > current) {
    // Opens one table for each missing level, each nested in the pending cell of the one before.
    // Going from depth 0 to 2 creates two tables, and the first cells of both start at this
    // paragraph.
    for (int32_t i = current; i < depth; ++i) StartTable();
  } else if (depth < current) {
    CloseCurrentTable();
  }
}

// The collection owns the table at once, while its rows and cells stay with the importer until
// they end. The parent is the pending cell itself; its address does not change when it later moves
// into its row.
void TdxDocTablesImporter::StartTable() {
  TdxTableCell* parent = FTableCells.empty() ? nullptr : &CurrentCell();
  TdxTable* table = Tables().Add(std::make_unique<TdxTable>(FPieceTable, 0, 0, parent));
  StartRow(*table, FLastAddedParagraphIndex);
}

// Opens a row together with its first pending cell, which keeps one pending cell per open row.
void TdxDocTablesImporter::StartRow(TdxTable& ATable, int32_t AFirstParagraphIndex) {
  auto row = std::make_unique<TdxTableRow>(&ATable, 0);
  auto cell = std::make_unique<TdxTableCell>(row.get());
  cell->SetStartParagraphIndex(AFirstParagraphIndex);
  FRows.push_back(std::move(row));
  FTableCells.push_back(std::move(cell));
}

// Hands over the ownership of an open row, found by address. Null means the row is no longer open,
// and DiscardRow then does nothing.
std::unique_ptr<TdxTableRow> TdxDocTablesImporter::TakeRow(const TdxTableRow& ARow) {
  const auto found = std::find_if(FRows.begin(), FRows.end(), [&](const auto& AItem) { return AItem.get() == &ARow; });
  if (found == FRows.end()) return nullptr;
  std::unique_ptr<TdxTableRow> row = std::move(*found);
  FRows.erase(found);
  return row;
}

void TdxDocTablesImporter::DiscardRow(TdxTableRow& ARow) {
  std::unique_ptr<TdxTableRow> row = TakeRow(ARow);
  if (!row) return;
  // Nested tables and the cells manager refer to these cells, so both let go of them before the
  // row is destroyed at the end of the method.
  row->Cells().ForEach([&](TdxTableCell& ACell) {
    DropTablesIn(ACell);
    FPieceTable->GetTableCellsManager().RemoveTableCell(ACell);
  });
}

// The cell dies with the parameter, after its nested tables. It needs no removal from the cells
// manager, because CellEndReached registers a cell there just before it joins its row.
void TdxDocTablesImporter::DiscardCell(std::unique_ptr<TdxTableCell> ACell) { DropTablesIn(*ACell); }

// A table may not outlive its parent cell: a cell that never joins the model takes
// the tables nested in it out of the story (their paragraphs stay).
void TdxDocTablesImporter::DropTablesIn(const TdxTableCell& ACell) {
  for (int32_t i = Tables().GetCount() - 1; i >= 0; --i) {
    TdxTable& table = *Tables().GetTable(i);
    if (table.ParentCell() != &ACell) continue;
    // Works from the inside out: tables nested in this table's cells go while those cells still
    // exist.
    table.ForEachCell([&](TdxTableCell& ANested) { DropTablesIn(ANested); });
    // The set holds plain addresses, so the entry must go with the table.
    FReferencedTables.erase(&table);
    for (size_t r = FRows.size(); r-- > 0;)
      if (FRows[r]->Table() == &table) DiscardRow(*FRows[r]);
    FPieceTable->GetTableCellsManager().RemoveTable(table);
    // The recursion can remove several tables at once. If five shrink to two while i is 4, i
    // becomes 2 and the loop goes on at 1, inside the collection.
    i = std::min(i, Tables().GetCount());
  }
}

// Drops the pending cell and the row that never reached its end, cells included; rows already
// added to the table stay. FinishTable then decides whether the table is kept.
void TdxDocTablesImporter::CloseCurrentTable() {
  std::unique_ptr<TdxTableCell> cell = PopCell();
  TdxTableRow& row = *cell->Row();
  TdxTable& table = *row.Table();
  DiscardCell(std::move(cell));
  DiscardRow(row);
  FinishTable(table);
}

void TdxDocTablesImporter::CellEndReached(const TdxDocPropertyContainer* APropertyContainer) {
  if (GetCurrentTableDepth() == 0) return;
  std::unique_ptr<TdxTableCell> cell = PopCell();
  if (APropertyContainer && APropertyContainer->FTableCellInfo)
    InInit(cell->Properties(),
           [&] { cell->Properties().CopyFrom(*APropertyContainer->FTableCellInfo->FTableCellProperties); });
  TdxTableRow& row = *cell->Row();
  // The cell runs from its start to the last paragraph added. A start of 4 and a last paragraph of
  // 6 give 4 to 6, and the next pending cell starts at 7, a paragraph that may not exist yet.
  FPieceTable->GetTableCellsManager().InitializeTableCell(*cell, cell->StartParagraphIndex(),
                                                          FLastAddedParagraphIndex);
  row.Cells().AddInternal(std::move(cell));
  auto next = std::make_unique<TdxTableCell>(&row);
  next->SetStartParagraphIndex(FLastAddedParagraphIndex + 1);
  FTableCells.push_back(std::move(next));
}

// Tells whether a row ends the table it was collected for. The first row never does; a later one
// does if it has no table information, names another style, or has another floating position. A
// style index of -1 means none was named and does not split the table.
bool TdxDocTablesImporter::ShouldStartNewTable(const TdxTable& ATable, const TdxDocPropertyContainer& AContainer) const {
  if (ATable.Rows().Count() == 0) return false;
  if (!AContainer.FTableInfo) return true;
  const int32_t style = AContainer.FTableInfo->FTableStyleIndex;
  if (style != -1 && style != ATable.StyleIndex()) return true;
  return !AContainer.FTableInfo->FTableProperties->FloatingPosition().GetInfo().Equals(
      ATable.Properties().FloatingPosition().GetInfo());
}

// The caller has popped the pending cell, so the depth is one lower than before, and ADepth must
// be above it: then at least one table is started here, and the cell popped next is a new one.
void TdxDocTablesImporter::MoveRowToNewTable(TdxTableRow& ARow, int32_t ADepth) {
  FinishTable(*ARow.Table());
  while (GetCurrentTableDepth() < ADepth) StartTable();
  std::unique_ptr<TdxTableCell> first = PopCell();
  TdxTableRow& firstRow = *first->Row();
  // ARow takes the place of the empty row that StartTable made. The table is read from that row
  // before it is discarded, and its cell goes first because it points to the row.
  ARow.SetTable(firstRow.Table());
  first.reset();
  DiscardRow(firstRow);
}

void TdxDocTablesImporter::RowEndReached(TdxDocPropertyContainer& APropertyContainer) {
  if (GetCurrentTableDepth() == 0) return;
  std::unique_ptr<TdxTableCell> pending = PopCell();
  TdxTableRow& row = *pending->Row();
  // This is the cell opened in advance by the last cell end; the row has no use for it.
  DiscardCell(std::move(pending));
  if (ShouldStartNewTable(*row.Table(), APropertyContainer)) {
    const int32_t depth = APropertyContainer.FParagraphInfo ? APropertyContainer.FParagraphInfo->GetTableDepth()
                                                            : row.Table()->NestedLevel() + 1;
    // The lower bound guarantees that MoveRowToNewTable starts at least one table, even if the
    // paragraph states a smaller depth.
    MoveRowToNewTable(row, BoundedDepth(std::max(depth, GetCurrentTableDepth() + 1)));
  }
  // Must come before the row actions, which read the row's widths before and after and the table's
  // indent.
  ApplyRowProperties(row, APropertyContainer);
  FTableLayoutUpdater.PerformRowActions(row, APropertyContainer);
  TdxTable& table = *row.Table();
  // The row joins the table last, since the steps above take a table without rows as the sign that
  // this is its first row.
  table.Rows().AddInternal(TakeRow(row));
  StartRow(table, FLastAddedParagraphIndex + 1);
}

void TdxDocTablesImporter::ApplyRowProperties(TdxTableRow& ARow, TdxDocPropertyContainer& AContainer) {
  if (AContainer.FTableRowInfo)
    InInit(ARow.Properties(), [&] { ARow.Properties().CopyFrom(*AContainer.FTableRowInfo->FTableRowProperties); });
  if (!AContainer.FTableInfo) return;
  const TdxDocTableInfo& info = *AContainer.FTableInfo;
  const TdxTableProperties& properties = *info.FTableProperties;
  TdxTable& table = *ARow.Table();
  if (properties.GetUseValue() != 0) {
    // The first row's properties become the table's. A later row that differs keeps its own as
    // exceptions, so the rows before it are not affected.
    if (table.Rows().Count() == 0)
      table.Properties().CopyFrom(properties);
    else if (!properties.AreSame(table.Properties()))
      ARow.TablePropertiesException().CopyFrom(properties);
  }
  // For later rows this repeats the table's index, as a different style has already moved the row
  // to a new table. With a style, unset margins are left to it.
  if (info.FTableStyleIndex >= 0) {
    table.SetStyleIndex(info.FTableStyleIndex);
    return;
  }
  // Without a style nothing else would give the cell margins a value.
  const TdxCellMargins& margins = table.Properties().CellMargins();
  const std::pair<bool, TdxMarginUnitBase*> sides[] = {
      {properties.GetUseLeftMargin(), &margins.Left()}, {properties.GetUseRightMargin(), &margins.Right()},
      {properties.GetUseTopMargin(), &margins.Top()}, {properties.GetUseBottomMargin(), &margins.Bottom()}};
  for (const auto& [used, margin] : sides)
    if (!used) SetWidth(*margin, TdxWidthUnitType::ModelUnits, 0);
}

// Keeps a table whose first row has cells and removes it otherwise. The layout sets the spans
// first, because the grid is normalized from them.
void TdxDocTablesImporter::FinishTable(TdxTable& ATable) {
  if (ATable.Rows().Count() > 0 && ATable.GetFirstRow()->Cells().Count() > 0) {
    FTableLayoutUpdater.UpdateLayout(ATable);
    ATable.NormalizeTableGrid();
    // Remembers that the outer table holds a finished one. If that outer table later turns out to
    // have no rows, the file is rejected rather than the table removed.
    if (ATable.ParentCell()) FReferencedTables.insert(ATable.ParentCell()->GetTable());
    return;
  }
  if (FReferencedTables.contains(&ATable)) FImporter->ThrowInvalidFile();
  // Rows still pending for it leave with it.
  for (size_t i = FRows.size(); i-- > 0;)
    if (FRows[i]->Table() == &ATable) DiscardRow(*FRows[i]);
  Tables().Remove(Tables().IndexOf(&ATable));
}

// A section cannot begin inside a row: one with ended cells but no row end makes the file invalid.
// A row opened in advance, with no cells yet, is simply closed with its table.
void TdxDocTablesImporter::BeforeSectionAdded() {
  while (!FTableCells.empty()) {
    if (CurrentCell().Row()->Cells().Count() > 0) FImporter->ThrowInvalidFile();
    CloseCurrentTable();
  }
}

// Returns whether tables were still open at the end. Unlike BeforeSectionAdded, it does not reject
// a row for having ended cells but no row end; that row is dropped.
bool TdxDocTablesImporter::Finish() {
  const bool open = !FTableCells.empty();
  while (!FTableCells.empty()) CloseCurrentTable();
  return open;
}
