// The story's table operations that edit text as well as structure, and one entry per
// table command.

#include "model/zaDiveDizu.DocumentModel.Commands.TableMerge.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.SelectedCells.h"
#include "model/zaDiveDizu.DocumentModel.Tables.CellLookups.h"
#include "platform/Platform.Exceptions.h"

#include <cstdlib>
#include <limits>

namespace {

// Stands for a width the caller did not give. As the smallest int32_t it cannot be mistaken for
// zero or for a real measure.
constexpr int32_t NoWidth = std::numeric_limits<int32_t>::min();

// Zero is refused as well as negative counts. InsertTable calls this before it opens an update or
// a history transaction, so a refused count leaves the document as it was.
void CheckCount(int32_t AValue, const char16_t* AName) {
  if (AValue <= 0) throw EArgumentNilException(AName);
}

}  // namespace

// ---- creating ----

TdxTable* TdxPieceTable::InsertTable(int32_t ALogPosition, int32_t ARowCount, int32_t ACellCount) {
  return InsertTable(ALogPosition, ARowCount, ACellCount, TdxTableAutoFitBehaviorType::AutoFitToContents, NoWidth);
}

TdxTable* TdxPieceTable::InsertTable(int32_t ALogPosition, int32_t ARowCount, int32_t ACellCount,
                                     int32_t AFixedColumnWidths) {
  return InsertTable(ALogPosition, ARowCount, ACellCount, TdxTableAutoFitBehaviorType::FixedColumnWidth,
                     AFixedColumnWidths);
}

TdxTable* TdxPieceTable::InsertTable(int32_t ALogPosition, int32_t ARowCount, int32_t ACellCount,
                                     TdxTableAutoFitBehaviorType AAutoFitBehavior, int32_t AFixedColumnWidths) {
  return InsertTable(ALogPosition, ARowCount, ACellCount, AAutoFitBehavior, AFixedColumnWidths, NoWidth, false, false);
}

// The other overloads all end up here. The table is made from freshly inserted paragraphs, one for
// each cell, which are then converted in place. The text edits, the conversion, the column widths
// and the indent fix share one history transaction; the layout reset and the table look follow
// once that scope has closed, still inside the update.
TdxTable* TdxPieceTable::InsertTable(int32_t ALogPosition, int32_t ARowCount, int32_t ACellCount,
                                     TdxTableAutoFitBehaviorType AAutoFitBehavior, int32_t AFixedColumnWidths,
                                     int32_t AOuterColumnWidth, bool AForceVisible,
                                     bool AMatchHorizontalTableIndentsToTextEdge) {
  CheckCount(ARowCount, u"ARowCount");
  CheckCount(ACellCount, u"ACellCount");
  TdxDocumentModel& model = *GetDocumentModel();
  TdxTable* result = nullptr;
  InUpdate(model, [&] {
    {
      TdxHistoryTransaction transaction(model.History());
      int32_t paragraphIndex = FindParagraphIndex(ALogPosition);
      int32_t position = ALogPosition;
      // A table has to begin at a paragraph start, so a position inside a paragraph splits it
      // first, and both index and position step over the new mark. For position 15 in paragraph 2,
      // which starts at 10, the break goes in at 15 and the table begins at paragraph 3, position
      // 16.
      if (GetParagraphs()->GetItem(paragraphIndex)->GetLogPosition() != position) {
        InsertParagraph(position, AForceVisible);
        ++paragraphIndex;
        ++position;
      }
      // Two rows of three cells take six paragraphs. They go in ahead of the text at the position,
      // which therefore ends up after the table.
      InsertParagraphs(position, ARowCount * ACellCount, AForceVisible);
      result = ConvertParagraphsToTable(paragraphIndex, ARowCount, ACellCount);
      result->InitializeColumnWidths(AAutoFitBehavior, AFixedColumnWidths, AOuterColumnWidth,
                                     AMatchHorizontalTableIndentsToTextEdge);
      // Must come after the conversion, since it walks the paragraphs that belong to the table.
      ValidateTableIndent(*result);
    }
    model.InvalidateDocumentLayout();
    using L = TzaDiveDizuTableLookType;
    result->Properties().SetTableLook({L::ApplyFirstRow, L::ApplyFirstColumn, L::DoNotApplyColumnBanding});
  });
  return result;
}

// Judges by the table's first paragraph alone: if that has no indent of either kind, nothing
// changes, whatever the later paragraphs have. Otherwise its left indent becomes the table's own
// and the paragraphs lose theirs, so the text is not indented twice. A left indent of 300 gives a
// table indent of 300 model units and cell paragraphs at 0.
void TdxPieceTable::ValidateTableIndent(TdxTable& ATable) {
  const TdxSimpleParagraph& first = *GetParagraphs()->GetItem(ATable.GetStartParagraphIndex());
  const int32_t leftIndent = first.GetLeftIndent();
  if (leftIndent == 0 && first.GetFirstLineIndent() == 0 &&
      first.GetFirstLineIndentType() == TzaDiveDizuParagraphFirstLineIndent::None)
    return;
  // A first-line indent by itself is not carried over to the table; the loop below just clears it.
  if (leftIndent != 0) {
    TdxTableIndent& indent = ATable.Properties().TableIndent();
    indent.SetValue(leftIndent);
    indent.SetType(TdxWidthUnitType::ModelUnits);
  }
  // The end index is inclusive, so the last cell's last paragraph is reset too.
  for (int32_t i = ATable.GetStartParagraphIndex(); i <= ATable.GetEndParagraphIndex(); ++i) {
    TdxSimpleParagraph& paragraph = *GetParagraphs()->GetItem(i);
    paragraph.SetLeftIndent(0);
    paragraph.SetFirstLineIndent(0);
    paragraph.SetFirstLineIndentType(TzaDiveDizuParagraphFirstLineIndent::None);
  }
}

// ---- deleting with the text ----

namespace {

// From the first paragraph's start through the last paragraph's mark.
TdxSelectionRange ParagraphsRange(const TdxPieceTable& APieceTable, int32_t AFirst, int32_t ALast) {
  const int32_t start = APieceTable.GetParagraphs()->GetItem(AFirst)->GetLogPosition();
  // The end position is that of the last mark itself, hence the + 1: a start of 10 and a last mark
  // at 24 give a length of 15.
  return {start, APieceTable.GetParagraphs()->GetItem(ALast)->GetEndLogPosition() - start + 1};
}

}  // namespace

void TdxPieceTable::DeleteTableRowWithContent(TdxTableRow& ADeletedRow) {
  TdxDocumentModel& model = *GetDocumentModel();
  InUpdate(model, [&] {
    TdxHistoryTransaction transaction(model.History());
    // Measured while the row still has its cells, because the next step takes the row out of the
    // table and the text has to be found without it.
    const TdxSelectionRange range = ParagraphsRange(*this, ADeletedRow.GetFirstCell()->StartParagraphIndex(),
                                                    ADeletedRow.GetLastCell()->EndParagraphIndex());
    DeleteEmptyTableRowCore(ADeletedRow.Table()->GetIndexCore(), ADeletedRow.GetIndexInTable());
    // The last argument is true once the range reaches the story's final paragraph mark, and
    // already when it stops right before it. With the final mark at 24, a range of 14 from 10 ends
    // at 24 and counts.
    DeleteContent(range.FFrom, range.FLength, range.FFrom + range.FLength >= GetDocumentEndLogPosition());
  });
}

void TdxPieceTable::DeleteTableWithContent(TdxTable& ADeletedTable) {
  TdxDocumentModel& model = *GetDocumentModel();
  InUpdate(model, [&] {
    TdxHistoryTransaction transaction(model.History());
    // As with a row, the range and its run info are taken before the structure goes; afterwards
    // the table can no longer be asked for its paragraphs.
    const TdxSelectionRange range =
        ParagraphsRange(*this, ADeletedTable.GetStartParagraphIndex(), ADeletedTable.GetEndParagraphIndex());
    const std::unique_ptr<TdxRunInfo> runInfo = ObtainAffectedRunInfo(range.FFrom, range.FLength);
    DeleteSelectedTables(*runInfo, true);
    DeleteContent(range.FFrom, range.FLength, range.FFrom + range.FLength >= GetDocumentEndLogPosition());
  });
}

// Goes from the last row up, so that deleting a row leaves the indexes still to come unchanged,
// and so that heights add up through neighbouring deleted rows. With fixed heights of 100, 50 and
// 30, where the last two rows go, the 30 makes the middle row 80 and that makes the first row 180.
void TdxPieceTable::NormalizeTableRows(TdxTable& ATable) {
  for (int32_t i = ATable.Rows().Count() - 1; i >= 0; --i) {
    TdxTableRow& row = *ATable.Rows().GetItem(i);
    if (row.Cells().Count() == 0 || !ATable.AllCellsHasVerticalMerge(row)) continue;
    const TdxRowHeight& height = row.Properties().Height();
    // An Auto row has no height to pass on, and the first row has none above it to take one. Only
    // the value above grows; the type of that height stays as it is.
    if (height.GetType() != TdxHeightUnitType::Auto && i > 0) {
      TdxRowHeight& above = ATable.Rows().GetItem(i - 1)->Properties().Height();
      above.SetValue(above.GetValue() + height.GetValue());
    }
    DeleteTableRowWithContent(row);
  }
}

// ---- merging ----

void TdxPieceTable::MergeCells(const TdxSelectedCellsCollection& ASelectedCells) {
  TdxDocumentModel& model = *GetDocumentModel();
  InUpdate(model, [&] {
    TdxHistoryTransaction transaction(model.History());
    // Fetched before the horizontal merges change the rows that the selection describes. The
    // reference is used again afterwards as the start of the vertical merge.
    TdxTableCell& first = *ASelectedCells.GetNormalizedFirst()->GetNormalizedStartCell();
    // Rows are merged sideways first, so the vertical merge that follows has a single column of
    // cells to join.
    MergeCellsHorizontally(ASelectedCells);
    MergeTableCellsVertically(first, ASelectedCells.GetRowsCount());
  });
}

void TdxPieceTable::MergeCellsHorizontally(const TdxSelectedCellsCollection& ASelectedCells) {
  const int32_t top = ASelectedCells.GetNormalizedTopRowIndex();
  const int32_t bottom = ASelectedCells.GetNormalizedBottomRowIndex();
  // The normalized top can have the higher index in the collection. With top 3 and bottom 0 the
  // step is -1 and the count 4, so the items visited are 3, 2, 1 and 0.
  const int32_t step = top <= bottom ? 1 : -1;
  const int32_t count = std::abs(bottom - top) + 1;
  for (int32_t k = 0; k < count; ++k) {
    const TdxSelectedCellsIntervalInRow& interval = *ASelectedCells.GetItem(top + step * k);
    TdxTableCell& start = *interval.GetNormalizedStartCell();
    const int32_t span = interval.GetNormalizedColumnSpan();
    // The rows a vertical merge covers are merged with its start.
    if (start.GetVerticalMerging() == TdxMergingState::Restart) k += MergeCellsHorizontallyCore(start, span);
    // The start cell comes after the cells below it, so their group was looked up while the start
    // still had its old width. The helper returned how many further rows it dealt with: for a
    // group of three starting at k = 0, k becomes 2 and the loop goes on at 3.
    MergeTableCellsHorizontally(start, span);
  }
}

// Merges the cells under ACell in its vertical group and returns their number. ACell itself,
// element 0 of the group, is left to the caller.
int32_t TdxPieceTable::MergeCellsHorizontallyCore(TdxTableCell& ACell, int32_t ACount) {
  // The whole group is collected before the first merge, so the merges cannot disturb the lookup.
  const TdxTableCellList group = TdxTableCellLookups::GetVerticalSpanCells(ACell);
  for (size_t i = 1; i < group.size(); ++i) MergeTableCellsHorizontally(*group[i], ACount);
  return static_cast<int32_t>(group.size()) - 1;
}

// The command lives for this one statement only, so nothing is kept between calls. The single-step
// table operations below work the same way.
void TdxPieceTable::MergeTableCellsHorizontally(TdxTableCell& ACell, int32_t ACount) {
  TdxPieceTableMergeTableCellsHorizontallyCommand(this, ACell, ACount).Execute();
}

void TdxPieceTable::MergeTableCellsVertically(TdxTableCell& ACell, int32_t ACount) {
  TdxPieceTableMergeTableCellsVerticallyCommand(this, ACell, ACount).Execute();
}

// ---- shifting and splitting ----

void TdxPieceTable::DeleteTableCellsWithShiftToTheUp(const TdxSelectedCellsCollection& ASelectedCells) {
  TdxPieceTableDeleteTableCellsWithShiftToTheUpCommand(this, ASelectedCells).Execute();
}

void TdxPieceTable::SplitTable(int32_t ATableIndex, int32_t ARowIndex, bool AForceVisible) {
  TdxPieceTableSplitTableCommand(this, ATableIndex, ARowIndex, AForceVisible).Execute();
}

void TdxPieceTable::SplitTableCellsVertically(TdxTableCell& APatternCell, int32_t APartsCount, int32_t AColumnsCount,
                                              bool AForceVisible) {
  TdxPieceTableSplitTableCellsVertically(this, APatternCell, APartsCount, AColumnsCount, AForceVisible).Execute();
}

// Unlike the vertical split, this command also needs the document server, and takes it ahead of
// the cell.
void TdxPieceTable::SplitTableCellsHorizontally(TdxTableCell& ACell, int32_t APartsCount,
                                                IdxInnerDiveDizuDocumentServerOwner& AServer, bool AForceVisible) {
  TdxPieceTableSplitTableCellsHorizontally(this, AServer, ACell, APartsCount, AForceVisible).Execute();
}

void TdxPieceTable::InsertTableCellWithShiftToTheDown(TdxTableCell& APatternCell, bool AForceVisible,
                                                      IdxInnerDiveDizuDocumentServerOwner& AServer) {
  TdxPieceTableInsertTableCellWithShiftToTheDownCommand(this, AServer, APatternCell, AForceVisible).Execute();
}

// ---- rows, columns and cells beside others ----

void TdxPieceTable::InsertTableRowAbove(TdxTableRow& APatternRow, bool AForceVisible) {
  TdxPieceTableInsertTableRowAboveCommand(this, APatternRow, AForceVisible).Execute();
}

void TdxPieceTable::InsertTableRowBelow(TdxTableRow& APatternRow, bool AForceVisible) {
  TdxPieceTableInsertTableRowBelowCommand(this, APatternRow, AForceVisible).Execute();
}

void TdxPieceTable::InsertColumnToTheLeft(TdxTableCell& APatternCell, bool AForceVisible) {
  TdxPieceTableInsertColumnToTheLeft(this, APatternCell, AForceVisible).Execute();
}

void TdxPieceTable::InsertColumnToTheRight(TdxTableCell& APatternCell, bool AForceVisible) {
  TdxPieceTableInsertColumnToTheRight(this, APatternCell, AForceVisible).Execute();
}

void TdxPieceTable::InsertTableCellToTheLeft(TdxTableCell& APatternCell, bool AForceVisible,
                                             IdxInnerDiveDizuDocumentServerOwner& AServer) {
  TdxPieceTableInsertTableCellToTheLeft(this, AServer, APatternCell, AForceVisible).Execute();
}

void TdxPieceTable::InsertTableCellToTheRight(TdxTableCell& APatternCell, bool AForceVisible,
                                              IdxInnerDiveDizuDocumentServerOwner& AServer) {
  TdxPieceTableInsertTableCellToTheRight(this, AServer, APatternCell, AForceVisible).Execute();
}

void TdxPieceTable::DeleteTableCellWithContent(TdxTableCell& ADeletedCell,
                                               IdxInnerDiveDizuDocumentServerOwner& AServer) {
  DeleteTableCellWithContent(ADeletedCell, true, AServer);
}

// The command is a named object here because the flag has to be set between its construction and
// Execute. The shorter overload passes true.
void TdxPieceTable::DeleteTableCellWithContent(TdxTableCell& ADeletedCell, bool ACanNormalizeCellVerticalMerging,
                                               IdxInnerDiveDizuDocumentServerOwner& AServer) {
  TdxPieceTableDeleteTableCellWithContentCommand command(this, AServer, ADeletedCell);
  command.SetCanNormalizeCellVerticalMerging(ACanNormalizeCellVerticalMerging);
  command.Execute();
}

void TdxPieceTable::DeleteTableColumns(const TdxSelectedCellsCollection& ASelectedCells,
                                       IdxInnerDiveDizuDocumentServerOwner& AServer) {
  TdxPieceTableDeleteTableColumnsCommand(this, AServer, ASelectedCells).Execute();
}
