// The reader's table services: the table builder's covered cells and repairs, and the
// last repairs between neighbouring tables.
#include "formats/html/zaDiveDizu.Import.Html.h"

#include "model/zaDiveDizu.DocumentModel.Bookmarks.h"
#include "model/zaDiveDizu.DocumentModel.CharacterProperties.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphProperties.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <algorithm>

// ---- the table builder ----

void TdxHtmlImportedTableInfo::SetCaptionColSpan(int32_t AValue) {
  // Going from 0 to 1 only stores the number and leaves the caption cells as they are. Another
  // change, say 1 to 3, also rewrites the span of the cells in FTableCaption, each time through
  // BoundColumnSpan.
  if (AValue == FCaptionColSpan) return;
  const bool onlyNoted = FCaptionColSpan == 0 && AValue == 1;
  FCaptionColSpan = AValue;
  if (onlyNoted) return;
  for (TdxTableCell* cell : FTableCaption) cell->SetColumnSpan(BoundColumnSpan(AValue));
}

// The cell joins the row first, so GetLastCell finds it. The paragraph index is read only after
// InsertEmptyParagraph, because ending a waiting paragraph may move the position. The cell then
// starts and ends at that one paragraph.
TdxTableCell* TdxHtmlTablesImportHelper::CreateCoveredCellWithEmptyParagraph(TdxTableRow& ARow) {
  ARow.Cells().AddInternal(std::make_unique<TdxTableCell>(&ARow));
  TdxTableCell* cell = ARow.GetLastCell();
  InsertEmptyParagraph();
  const int32_t paragraph = FImporter->Position().ParagraphIndex();
  InitializeTableCell(cell, paragraph, paragraph);
  return cell;
}

void TdxHtmlTablesImportHelper::InsertEmptyParagraph() {
  const auto& stack = FImporter->TagsStack();
  // Content waiting in the current paragraph has to end there, or it would become part of the
  // covered cell. The tag at stack index 0 does this, so the ended paragraph's mark takes the
  // character formatting kept by that tag, not by the innermost one.
  if (!FImporter->IsEmptyParagraph() && !stack.empty()) stack.front()->Tag()->ParagraphFunctionalProcess();
  // The covered cell's paragraph ends at the next paragraph end even without text; the
  // blanks between the markup's cells stay out of it.
  FImporter->SetIsEmptyParagraph(false);
  FImporter->DropLeadingBlank();
}

// The inherited repair can take paragraphs out of the document, which would leave the reader's
// position beyond the real end. The sizes are therefore noted first and the loss is subtracted
// afterwards: if the end goes from 120 to 117, the log position moves back by 3. Growth counts as
// zero and moves nothing.
void TdxHtmlTablesImportHelper::FixBrokenCells(TdxTable& ATable) {
  TdxPieceTable& pieceTable = *PieceTable();
  const int32_t endBefore = pieceTable.GetDocumentEndLogPosition();
  const int32_t paragraphsBefore = pieceTable.GetParagraphCount();
  TdxTablesImportHelper::FixBrokenCells(ATable);
  ATable.NormalizeRowsGridBefore(true);
  ATable.NormalizeCellColumnSpans();
  TdxHtmlInputPosition& position = FImporter->Position();
  const int32_t lostCharacters = std::max(0, endBefore - pieceTable.GetDocumentEndLogPosition());
  const int32_t lostParagraphs = std::max(0, paragraphsBefore - pieceTable.GetParagraphCount());
  if (lostCharacters > 0) position.SetLogPosition(position.LogPosition() - lostCharacters);
  if (lostParagraphs > 0) position.SetParagraphIndex(position.ParagraphIndex() - lostParagraphs);
}

// ---- neighbouring tables ----

namespace {

// Tables without rows are left out, so callers can ask a listed table for its first and last
// paragraph and its rows.
std::vector<TdxTable*> GetTablesByLevel(TdxPieceTable& APieceTable, int32_t ALevel) {
  std::vector<TdxTable*> result;
  APieceTable.GetTables().ForEach([&](TdxTable& ATable) {
    if (ATable.NestedLevel() == ALevel && ATable.Rows().Count() > 0) result.push_back(&ATable);
  });
  // The caller compares each table with its successor in the list, so the order has to be that of
  // the document.
  std::stable_sort(result.begin(), result.end(), [](const TdxTable* A, const TdxTable* B) {
    return A->GetStartParagraphIndex() < B->GetStartParagraphIndex();
  });
  return result;
}

// Bookmarks do not follow an insertion while a document is read: those at or after the
// new paragraph move one character on.
void ShiftBookmarksForInsertion(TdxPieceTable& APieceTable, int32_t APosition) {
  TdxBookmarkCollection& bookmarks = APieceTable.Bookmarks();
  for (int32_t i = 0; i < bookmarks.GetCount(); ++i) {
    TdxBookmark& bookmark = *bookmarks.GetItem(i);
    const int32_t start = bookmark.GetStart();
    const int32_t end = bookmark.GetEnd();
    // With an insertion at 10, a bookmark over 4 to 8 stays, 4 to 12 becomes 4 to 13, and 10 to 12
    // becomes 11 to 13. One that ends exactly at 10 has its end moved to 11.
    if (end < APosition) continue;
    if (start >= APosition) bookmark.StartPosition().SetLogPosition(start + 1);
    bookmark.EndPosition().SetLogPosition(end + 1);
    bookmark.UpdateInterval();
  }
}

bool IsNoLine(TdxBorderLineStyle AStyle) {
  return AStyle == TdxBorderLineStyle::Nil || AStyle == TdxBorderLineStyle::None;
}

// A cell border the cell sets to no line hides the table's outer border: it goes.
void ResolveBorder(bool ATableUses, TdxBorderBase& ATableBorder, TdxTableCell& ACell, int32_t ACellMask,
                   TdxBorderBase& ACellBorder) {
  TdxTableCellProperties& properties = ACell.Properties();
  // Only a border the cell sets itself can hide the table's. Resetting the use flag makes the cell
  // count as not setting that side, so the table's line is no longer overruled.
  const bool cellUses = properties.GetUse(ACellMask);
  if (ATableUses && cellUses && !IsNoLine(ATableBorder.GetStyle()) && IsNoLine(ACellBorder.GetStyle()))
    properties.ResetUse(ACellMask);
}

// A cell's end always ends its line: the last paragraph the cell shows keeps its mark
// shown, whatever hidden markup the mark was read in.
void ShowCellEnd(TdxPieceTable& APieceTable, const TdxTableCell& ACell) {
  for (int32_t i = ACell.EndParagraphIndex(); i >= ACell.StartParagraphIndex(); --i) {
    const auto& paragraph = *static_cast<TdxParagraph*>(APieceTable.GetParagraphs()->GetItem(i));
    // Paragraphs of a nested table lie inside this range but belong to other cells. Meeting one
    // ends the search, so a nested cell's mark is not changed on behalf of the outer cell.
    if (paragraph.GetCell() != &ACell) return;
    if (paragraph.IsHidden()) continue;
    auto& mark = static_cast<TdxTextRunBase&>(*APieceTable.GetRuns()->GetItem(paragraph.GetLastRunIndex()));
    if (mark.GetHidden()) mark.GetCharacterProperties()->SetHidden(false);
    return;
  }
}

}  // namespace

void TdxHtmlImporter::FixBordersAndParagraphBetweenTables(TdxPieceTable& APieceTable) {
  // A nested table needs a parent cell one level up, so the first level without tables ends the
  // walk. The list is built anew for each level, after the insertions made for the level before.
  for (int32_t level = 0;; ++level) {
    std::vector<TdxTable*> tables = GetTablesByLevel(APieceTable, level);
    if (tables.empty()) return;
    FixBordersAndParagraphBetweenTablesCore(tables);
  }
}

// The list must hold at least one table, because the last one is taken with back() after the loop.
void TdxHtmlImporter::FixBordersAndParagraphBetweenTablesCore(std::vector<TdxTable*>& ATables) {
  for (TdxTable* table : ATables) {
    auto& pieceTable = *static_cast<TdxPieceTable*>(table->GetPieceTable());
    table->ForEachCell([&](TdxTableCell& ACell) { ShowCellEnd(pieceTable, ACell); });
  }
  for (size_t i = 0; i + 1 < ATables.size(); ++i) {
    // Ending at paragraph 7 and starting at 8 means nothing separates the two tables, so a
    // paragraph is put between them.
    if (ATables[i]->GetEndParagraphIndex() + 1 == ATables[i + 1]->GetStartParagraphIndex())
      InsertParagraphBeforeTable(*ATables[i + 1]);
    ResolveBorderConflicts(*ATables[i]);
  }
  ResolveBorderConflicts(*ATables.back());
}

void TdxHtmlImporter::InsertParagraphBeforeTable(TdxTable& ATable) {
  TdxPieceTable& pieceTable = *static_cast<TdxPieceTable*>(ATable.GetPieceTable());
  const int32_t index = ATable.GetStartParagraphIndex();
  TdxParagraph& first = *static_cast<TdxParagraph*>(pieceTable.GetParagraphs()->GetItem(index));
  const int32_t position = first.GetLogPosition();
  pieceTable.InsertParagraph(position);
  ShiftBookmarksForInsertion(pieceTable, position);
  // The new paragraph stands before the table, not in its first cell: the cells that
  // started with the old first paragraph, outward, start one later.
  TdxTableCell* cell = static_cast<TdxParagraph*>(pieceTable.GetParagraphs()->GetItem(index + 1))->GetCell();
  // The walk goes from the innermost cell outward and stops above ATable's level. For a level 1
  // table whose first cell opens with a level 2 table, the cells at levels 2 and 1 start one
  // later, while the level 0 cell keeps its start and so takes in the new paragraph.
  while (cell && cell->GetTable()->NestedLevel() >= ATable.NestedLevel()) {
    cell->SetStartParagraphIndex(index + 1);
    cell = cell->GetTable()->ParentCell();
  }
  TdxParagraph& inserted = *static_cast<TdxParagraph*>(pieceTable.GetParagraphs()->GetItem(index));
  // The inserted paragraph may carry list membership and formatting from its surroundings. These
  // are cleared, and its run is hidden so that the separator does not show as text.
  if (inserted.IsInList()) pieceTable.RemoveNumberingFromParagraph(inserted);
  inserted.GetParagraphProperties()->Reset();
  TdxCharacterProperties& run = *pieceTable.GetRuns()->GetItem(inserted.GetFirstRunIndex())->GetCharacterProperties();
  run.Reset();
  run.SetHidden(true);
}

void TdxHtmlImporter::ResolveBorderConflicts(TdxTable& ATable) {
  TdxTableProperties& table = ATable.Properties();
  // With spacing between cells, the table's border and the cells' borders are separate lines, so
  // neither hides the other.
  if (ATable.GetCellSpacing().GetValue() > 0) return;
  TdxTableBorders& borders = table.Borders();
  using M = TdxTableCellPropertiesOptions;
  const int32_t rowCount = ATable.Rows().Count();
  for (int32_t r = 0; r < rowCount; ++r) {
    TdxTableRow& row = *ATable.Rows().GetItem(r);
    // A row without cells has no first or last cell to compare.
    if (row.Cells().Count() == 0) continue;
    TdxTableCell& firstCell = *row.GetFirstCell();
    TdxTableCell& lastCell = *row.GetLastCell();
    ResolveBorder(borders.GetUseLeftBorder(), borders.GetLeftBorder(), firstCell, M::MaskUseLeftBorder,
                  firstCell.Properties().Borders().GetLeftBorder());
    ResolveBorder(borders.GetUseRightBorder(), borders.GetRightBorder(), lastCell, M::MaskUseRightBorder,
                  lastCell.Properties().Borders().GetRightBorder());
    // Top and bottom are tested separately because in a table of one row the same cells touch both
    // edges.
    row.Cells().ForEach([&](TdxTableCell& ACell) {
      if (r == 0)
        ResolveBorder(borders.GetUseTopBorder(), borders.GetTopBorder(), ACell, M::MaskUseTopBorder,
                      ACell.Properties().Borders().GetTopBorder());
      if (r == rowCount - 1)
        ResolveBorder(borders.GetUseBottomBorder(), borders.GetBottomBorder(), ACell, M::MaskUseBottomBorder,
                      ACell.Properties().Borders().GetBottomBorder());
    });
  }
}
