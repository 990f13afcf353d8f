/*
 * Presents the selection items of the document model as API ranges and lets callers add, remove
 * and cut them. New ranges become spans of log positions, which are sorted, clipped, merged where
 * they touch and split at table rows and cells; rows that line up are then grouped as one block of
 * cells. Spans are validated before the model is changed inside an update, which ends with Notify.
 * Removing works the same way on what would remain. A span may run backwards, so code that needs
 * its bounds uses From and To, and the upper bound is exclusive.
 */
#include "api/zaDiveDizu.NativeSelectionCollection.h"

#include "api/zaDiveDizu.NativeCollections.h"
#include "api/zaDiveDizu.NativeDocument.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <algorithm>
#include <memory>

namespace {

using TSpan = TdxNativeSelectionCollection::TSpan;
using TKind = TdxNativeSelectionCollection::TSelectionRangeType;

// Deletes from the back so that the remaining indexes stay right, and leaves item 0, which callers
// then rewrite or collapse to a caret.
void KeepOnlyFirstItem(TdxSelection& ASelection) {
  for (int32_t i = ASelection.GetItemCount() - 1; i > 0; --i) ASelection.Delete(i);
}

// Marked noreturn so that callers may rely on the condition they tested in the code that follows.
[[noreturn]] void Raise(const TdxResourceString& AMessage) {
  TzaDiveDizuExceptions::ThrowInvalidOperationException(GetResString(AMessage));
}

// Touching spans do not intersect; an empty one intersects a span strictly around it.
bool Intersect(const TSpan& A, const TSpan& B) {
  const int32_t as = A.From(), ae = A.To(), bs = B.From(), be = B.To();
  // An empty A at 5 intersects 3..8 but not 5..8, where it merely sits on the edge.
  if (as == ae) return bs < as && as < be;
  // The three cases are B starting inside A, B ending inside A, and B covering A. For A 2..6 and B
  // 6..9 all three fail, as 6 is already outside A.
  return (as <= bs && bs < ae) || (as < be && be <= ae) || (bs <= as && ae <= be);
}

// Climbs from a nested table to the cell of the outermost table. Null, meaning text outside
// tables, stays null.
TdxTableCell* TopLevel(TdxTableCell* ACell) {
  while (ACell && ACell->GetTable()->ParentCell()) ACell = ACell->GetTable()->ParentCell();
  return ACell;
}

int32_t RowOf(const TdxTableCell& ACell) { return ACell.Row()->GetIndexInTable(); }

// The first cell from the left that does not continue a vertical merge from the row above, or null
// if the whole row does.
TdxTableCell* FirstNormalizedCellInRow(const TdxTableRow& ARow) {
  for (int32_t i = 0; i < ARow.Cells().Count(); ++i)
    if (!ARow.Cells().GetItem(i)->IsContinueVerticalMerging()) return ARow.Cells().GetItem(i);
  return nullptr;
}

// The same search from the right, so for a row with one such cell both functions return that cell.
TdxTableCell* LastNormalizedCellInRow(const TdxTableRow& ARow) {
  for (int32_t i = ARow.Cells().Count() - 1; i >= 0; --i)
    if (!ARow.Cells().GetItem(i)->IsContinueVerticalMerging()) return ARow.Cells().GetItem(i);
  return nullptr;
}

// Sums the column spans of both end cells and those between them: spans 1, 2, 1 with indexes 1 to
// 2 give 3. If AFirst is above ALast the result is 0.
int32_t ColumnsOf(const TdxTableRow& ARow, int32_t AFirst, int32_t ALast) {
  int32_t result = 0;
  for (int32_t i = AFirst; i <= ALast; ++i) result += ARow.Cells().GetItem(i)->GetColumnSpan();
  return result;
}

}  // namespace

// ---- items ----

TdxSelection& TdxNativeSelectionCollection::Selection() const { return *FDocument->GetDocumentModel()->GetSelection(); }

// The story being edited, which need not be the main one. The positions in this class refer to it.
TdxPieceTable& TdxNativeSelectionCollection::Story() const {
  return *FDocument->GetDocumentModel()->GetActivePieceTable();
}

// Keeps the item's direction: Start may be greater than End.
TSpan TdxNativeSelectionCollection::ItemSpan(int32_t AIndex) const {
  const TdxSelectionItem& item = *Selection().GetItem(AIndex);
  return TSpan{item.GetStart(), item.GetEnd()};
}

// A copy, so callers can erase and cut spans freely before they touch the model.
TdxNativeSelectionCollection::TSpans TdxNativeSelectionCollection::ItemSpans() const {
  TSpans result;
  for (int32_t i = 0; i < GetCount(); ++i) result.push_back(ItemSpan(i));
  return result;
}

int32_t TdxNativeSelectionCollection::GetCount() const { return Selection().GetItemCount(); }

// The direction is lost here: an item from 9 back to 4 is returned as the range at 4 with length
// 5.
TdxApiRef<IzaDiveDizuDocumentRange> TdxNativeSelectionCollection::GetItem(int32_t AIndex) const {
  const TSpan span = ItemSpan(AIndex);
  auto& active = ApiCast<TdxNativeSubDocument>(FDocument->GetActiveSubDocument().Get());
  return active.CreateRange(span.From(), span.To() - span.From());
}

// The range passes the active sub-document's check before its positions are read, since a log
// position means something only within its own story.
TSpan TdxNativeSelectionCollection::SpanOf(const IzaDiveDizuDocumentRange* ARange) const {
  auto& active = ApiCast<TdxNativeSubDocument>(FDocument->GetActiveSubDocument().Get());
  const TdxNativeDocumentRange& range = active.CheckDocumentRange(ARange);
  return TSpan{range.GetStart()->GetLogPosition(), range.GetEnd()->GetLogPosition()};
}

// The view redraws the selection; the selection-changed event comes at the update's end.
void TdxNativeSelectionCollection::Notify() const {
  using A = TdxDocumentModelChangeAction;
  Story().ApplyChangesCore(TdxDocumentModelChangeActions{A::Redraw, A::ResetSelectionLayout, A::RaiseSelectionChanged},
                           -1, -1);
}

// A lone empty item is the caret, and the first added span takes its place: with a caret at 10,
// adding 20..25 leaves the one item 20..25. Otherwise the span is appended.
void TdxNativeSelectionCollection::AddItem(const TSpan& ASpan) {
  TdxSelection& selection = Selection();
  if (selection.GetItemCount() == 1 && selection.GetItem(0)->GetLength() == 0) {
    selection.GetItem(0)->SetStart(ASpan.Start);
    selection.GetItem(0)->SetEnd(ASpan.End);
    return;
  }
  AppendItem(ASpan);
}

// Adds unconditionally, for callers that have dealt with item 0 themselves. Ownership of the new
// item passes to the selection.
void TdxNativeSelectionCollection::AppendItem(const TSpan& ASpan) {
  auto item = std::make_unique<TdxSelectionItem>(&Story());
  item->SetStart(ASpan.Start);
  item->SetEnd(ASpan.End);
  Selection().AddSelection(std::move(item));
}

// The cast removes const only because the reference type holds a non-const pointer; the range is
// just read.
int32_t TdxNativeSelectionCollection::Add(const IzaDiveDizuDocumentRange* ARange) {
  Add(std::vector<TdxApiRef<IzaDiveDizuDocumentRange>>{TdxApiRef<IzaDiveDizuDocumentRange>(
      const_cast<IzaDiveDizuDocumentRange*>(ARange))});
  // One range can become several items, and this is the index of the last: with one non-empty item
  // present, a range split into three rows returns 3.
  return GetCount() - 1;
}

void TdxNativeSelectionCollection::Add(const std::vector<TdxApiRef<IzaDiveDizuDocumentRange>>& ARanges) {
  if (ARanges.empty()) Raise(szaDiveDizuExceptionEmptyCollection);
  TSpans spans;
  // Ranges are converted before anything is written, so a rejected one leaves the selection as it
  // was.
  for (const auto& range : ARanges) spans.push_back(SpanOf(range.Get()));
  const TGroups groups = GetGroupedSortedRanges(spans);
  // Checks the spans against each other and against the current items ahead of the update.
  ValidateSelections(groups, false);
  InUpdate(*FDocument->GetDocumentModel(), [&] {
    for (const TSpans& group : groups)
      for (size_t i = 0; i < group.size(); ++i) {
        // A block of three rows gets Start, Middle and End, and a span alone is Single. The kind
        // decides which vertical merge checks apply.
        const TKind kind = group.size() == 1 ? TKind::Single
                           : i == 0          ? TKind::Start
                           : i + 1 == group.size() ? TKind::End
                                                   : TKind::Middle;
        // Runs against the selection as it now stands, including spans added in earlier rounds.
        // Neighbouring rows pass because touching spans do not intersect.
        ValidateSelection(group[i], kind, false);
        AddItem(group[i]);
      }
    Notify();
  });
}

void TdxNativeSelectionCollection::Clear() {
  TdxSelection& selection = Selection();
  // Item 0 is needed below, so a selection without items counts as an internal error.
  if (selection.GetItemCount() == 0) TzaDiveDizuExceptions::ThrowInternalException();
  InUpdate(*FDocument->GetDocumentModel(), [&] {
    KeepOnlyFirstItem(selection);
    TdxSelectionItem& first = *selection.GetItem(0);
    // Collapses to the item's Start, not its lower bound: an item from 9 back to 4 leaves the
    // caret at 9.
    first.SetEnd(first.GetStart());
    Notify();
  });
}

void TdxNativeSelectionCollection::Delete(int32_t AIndex) {
  TdxSelection& selection = Selection();
  const int32_t count = selection.GetItemCount();
  if (AIndex < 0 || AIndex >= count) Raise(szaDiveDizuExceptionOutOfRange);
  // The last item is not removed but collapsed to a caret, so the selection keeps an item. If it
  // is a caret already, there is nothing to remove and the call raises.
  if (count == 1) {
    TdxSelectionItem& item = *selection.GetItem(0);
    if (item.GetLength() == 0) Raise(szaDiveDizuExceptionCannotRemoveCaret);
    InUpdate(*FDocument->GetDocumentModel(), [&] {
      item.SetEnd(item.GetStart());
      Notify();
    });
    return;
  }
  TSpans rest = ItemSpans();
  rest.erase(rest.begin() + AIndex);
  // What remains must be valid by itself. With three rows of a block selected, deleting the middle
  // one leaves the third as Single, and it is refused if its first cell continues a vertical
  // merge. The current selection is skipped because the remaining spans are part of it and would
  // intersect themselves.
  ValidateSelections(GetGroupedSortedRanges(rest), true);
  InUpdate(*FDocument->GetDocumentModel(), [&] {
    selection.Delete(AIndex);
    Notify();
  });
}

void TdxNativeSelectionCollection::Unselect(const IzaDiveDizuDocumentRange* ARange) {
  TdxSelection& selection = Selection();
  if (selection.GetItemCount() == 0) TzaDiveDizuExceptions::ThrowInternalException();
  // With just a caret there is nothing to cut, so the call returns before the range is even
  // checked.
  if (selection.GetItemCount() == 1 && selection.GetItem(0)->GetLength() == 0) return;
  const TSpan cut = SpanOf(ARange);
  if (cut.Start == cut.End) Raise(szaDiveDizuExceptionRangeCannotBeEmpty);
  const int32_t rs = cut.From(), re = cut.To();
  TSpans items = ItemSpans();
  // Goes from the back, so erasing or inserting at i does not shift the items still to be visited.
  for (int32_t i = static_cast<int32_t>(items.size()) - 1; i >= 0; --i) {
    TSpan& item = items[static_cast<size_t>(i)];
    const int32_t is = item.From(), ie = item.To();
    if (is == ie) continue;
    // The lower bound is Start in a forward item and End in a backward one. Cutting 0..4 from
    // 2..10 therefore moves Start to 4, while in the item from 10 back to 2 it moves End.
    const bool forward = item.Start < item.End;
    if (rs <= is && ie <= re) {
      items.erase(items.begin() + i);
    } else if (is < rs && re < ie) {
      // A cut inside an item leaves two. Cutting 4..6 from 2..10 gives 2..4 and 6..10; from 10
      // back to 2 it gives 10 to 6 and 4 to 2, so both parts keep the direction.
      const TSpan tail = forward ? TSpan{re, item.End} : TSpan{rs, item.End};
      // Must come before the insert, which may move the vector's storage and leave the item
      // reference dangling.
      item.End = forward ? rs : re;
      items.insert(items.begin() + i + 1, tail);
    } else if (rs <= is && is < re && re < ie) {
      (forward ? item.Start : item.End) = re;
    } else if (is < rs && rs < ie && ie <= re) {
      (forward ? item.End : item.Start) = rs;
    }
  }
  // Runs before the update, so a cut that would leave invalid cells raises with the selection
  // unchanged.
  ValidateSelections(GetGroupedSortedRanges(items), true);
  InUpdate(*FDocument->GetDocumentModel(), [&] {
    KeepOnlyFirstItem(selection);
    TdxSelectionItem& first = *selection.GetItem(0);
    if (items.empty()) {
      // Everything was cut away, and the caret goes to the old Start of the first item.
      first.SetEnd(first.GetStart());
    } else {
      first.SetStart(items[0].Start);
      first.SetEnd(items[0].End);
      // Uses AppendItem because item 0 is already written; AddItem would overwrite it if it were
      // an empty one.
      for (size_t i = 1; i < items.size(); ++i) AppendItem(items[i]);
    }
    Notify();
  });
}

// ---- cells ----

// The end of the main story, whichever story is active.
bool TdxNativeSelectionCollection::IsEndOfDocument(int32_t ALogPosition) const {
  // Ends are exclusive: if the last position is 100, a span that includes it ends at 101, which
  // lies past the last paragraph.
  return ALogPosition == FDocument->GetPieceTable()->GetDocumentEndLogPosition() + 1;
}

// The cell of the paragraph at the position, possibly in a nested table. Null stands for text
// outside tables and for the end of the main story.
TdxTableCell* TdxNativeSelectionCollection::GetCell(int32_t ALogPosition) const {
  if (IsEndOfDocument(ALogPosition)) return nullptr;
  const TdxPieceTable& story = Story();
  // Clamped to the story's last position, so the paragraph search is not given one beyond it.
  const int32_t index = story.FindParagraphIndex(std::min(ALogPosition, story.GetDocumentEndLogPosition()));
  return static_cast<TdxParagraph*>(story.GetParagraphs()->GetItem(index))->GetCell();
}

// The log position where the cell's first paragraph begins. Spans that cover whole cells have
// their bounds at such positions.
int32_t TdxNativeSelectionCollection::CellStart(const TdxTableCell& ACell) const {
  return Story().GetParagraphs()->GetItem(ACell.StartParagraphIndex())->GetLogPosition();
}

bool TdxNativeSelectionCollection::IsPartiallySelected(const TdxTableCell* ACell, int32_t ALogPosition) const {
  // One test serves both bounds. A start must lie at the cell's start, and so must an exclusive
  // end, which then takes nothing of that cell. A null cell does not count as partial.
  return ACell && ALogPosition != CellStart(*ACell);
}

std::pair<TdxTableCell*, TdxTableCell*> TdxNativeSelectionCollection::NormalizeCells(TdxTableCell* AFirst,
                                                                                    TdxTableCell* ALast) {
  // Cells of one table can be compared as they are. Otherwise both climb to the outermost level,
  // so a nested cell and the cell around it become the same cell.
  if (AFirst && ALast && AFirst->GetTable() == ALast->GetTable()) return {AFirst, ALast};
  return {TopLevel(AFirst), TopLevel(ALast)};
}

TdxTableCell* TdxNativeSelectionCollection::GetLastSelectedCell(TdxTableCell* AFirst, TdxTableCell* ALast,
                                                                int32_t AEnd) const {
  // ALast is the cell at the exclusive end. Without one the span ends outside tables, and the
  // position before the end decides.
  if (!ALast) return GetCell(AEnd - 1);
  // With cells starting at 10 and 14, the span 10..14 has its end in the second cell but selects
  // only the first. Both tests detect that the last selected position belongs to another cell than
  // ALast.
  const bool selectsAnother = AEnd == CellStart(*ALast) || NormalizeCells(ALast, GetCell(AEnd - 1)).second != ALast;
  return selectsAnother ? NormalizeCells(AFirst, GetCell(AEnd - 1)).second : ALast;
}

std::pair<TdxTableCell*, TdxTableCell*> TdxNativeSelectionCollection::SpanCells(const TSpan& ASpan) const {
  return NormalizeCells(GetCell(ASpan.From()), GetCell(ASpan.To()));
}

// ---- grouping ----

TdxNativeSelectionCollection::TGroups TdxNativeSelectionCollection::GetGroupedSortedRanges(TSpans ASpans) const {
  // Merging and grouping compare neighbours, so the spans must be in order of their lower bounds
  // first.
  std::stable_sort(ASpans.begin(), ASpans.end(), [](const TSpan& A, const TSpan& B) { return A.From() < B.From(); });
  const TdxPieceTable& story = Story();
  // The main story may be selected up to one past its last position; other stories stop at the
  // last position itself.
  const int32_t limit = &story == FDocument->GetPieceTable() ? story.GetDocumentEndLogPosition() + 1
                                                             : story.GetDocumentEndLogPosition();
  for (TSpan& span : ASpans) span = TSpan{std::min(span.From(), limit), std::min(span.To(), limit)};
  TSpans merged;
  for (const TSpan& span : ASpans) {
    // Only spans that meet exactly are joined: 3..5 and 5..8 become 3..8. Overlapping ones such as
    // 3..6 and 5..8 stay apart, so that validation can reject them.
    if (!merged.empty() && merged.back().To() == span.From())
      merged.back() = TSpan{merged.back().From(), span.To()};
    else
      merged.push_back(TSpan{span.From(), span.To()});
  }
  // Drops spans that were empty from the start or became so by clipping.
  merged.erase(std::remove_if(merged.begin(), merged.end(), [](const TSpan& A) { return A.From() == A.To(); }),
               merged.end());
  const TSpans split = SplitRanges(merged);

  // A group's cells: first cell and, for an end at a cell's start, the cell before it.
  const auto cellsOf = [this](const TSpan& ASpan) {
    TdxTableCell* endCell = GetCell(ASpan.To());
    // An end outside tables steps back one position too, because a span over a table's last row
    // ends just after the table.
    const bool atParagraphStart = endCell ? ASpan.To() == CellStart(*endCell) : !IsEndOfDocument(ASpan.To());
    if (atParagraphStart) endCell = GetCell(ASpan.To() - 1);
    return NormalizeCells(GetCell(ASpan.From()), endCell);
  };
  TGroups result;
  for (size_t i = 0; i < split.size();) {
    result.push_back({split[i]});
    const auto [first, last] = cellsOf(split[i]);
    ++i;
    // Only a span that begins and ends in the same row can open a block of rows; others stay alone
    // in their group.
    if (!first || !last || first->Row() != last->Row()) continue;
    const int32_t cells = last->GetIndexInRow() - first->GetIndexInRow();
    const int32_t columns = ColumnsOf(*first->Row(), first->GetIndexInRow(), last->GetIndexInRow());
    TdxTableCell* previous = first;
    while (i < split.size()) {
      const auto [nextFirst, nextLast] = cellsOf(split[i]);
      // A span joins if it lies in the next row of the same table, starts at the same cell index,
      // and covers as many cells or as many columns. Two cells of span 1 above one cell of span 2
      // match by columns, 2 and 2.
      const bool joins = nextFirst && nextLast && nextFirst->Row() == nextLast->Row() &&
                         nextFirst->GetTable() == previous->GetTable() && RowOf(*nextFirst) == RowOf(*previous) + 1 &&
                         nextFirst->GetIndexInRow() == first->GetIndexInRow() &&
                         (nextLast->GetIndexInRow() - nextFirst->GetIndexInRow() == cells ||
                          ColumnsOf(*nextFirst->Row(), nextFirst->GetIndexInRow(), nextLast->GetIndexInRow()) == columns);
      // The index is not advanced, so the span that did not fit opens the next group.
      if (!joins) break;
      result.back().push_back(split[i]);
      previous = nextFirst;
      ++i;
    }
  }
  return result;
}

// Splits by row, then cuts off a last cell that is entered past its start, and splits that tail
// again, as it may hold a nested table.
TdxNativeSelectionCollection::TSpans TdxNativeSelectionCollection::SplitRanges(const TSpans& ASpans) const {
  TSpans pending = SplitRangesByRow(ASpans);
  TSpans result;
  while (!pending.empty()) {
    TSpans extra;
    for (const TSpan& span : pending) {
      const auto [first, last] = SpanCells(span);
      // With cells starting at 10 and 14, the span 10..16 gives 10..14, a whole cell, and 14..16,
      // which lies within one cell.
      if (first && last && first != last && GetLastSelectedCell(first, last, span.To()) == last) {
        result.push_back(TSpan{span.From(), CellStart(*last)});
        extra.push_back(TSpan{CellStart(*last), span.To()});
      } else {
        result.push_back(span);
      }
    }
    pending = SplitRangesByRow(extra);
  }
  // The tails were added after spans that follow them in the text, and grouping needs the order
  // back.
  std::stable_sort(result.begin(), result.end(), [](const TSpan& A, const TSpan& B) { return A.From() < B.From(); });
  return result;
}

// Repeated until no span is cut any more.
TdxNativeSelectionCollection::TSpans TdxNativeSelectionCollection::SplitRangesByRow(const TSpans& ASpans) const {
  TSpans current = ASpans;
  for (;;) {
    TSpans next;
    for (const TSpan& span : current) {
      TdxTableCell* startCell = GetCell(span.From());
      TdxTableCell* endCell = GetCell(span.To());
      // Also true when neither end is in a table; a table lying wholly between the ends is then
      // not split.
      if (startCell == endCell) {
        next.push_back(span);
        continue;
      }
      const auto [first, last] = NormalizeCells(startCell, endCell);
      TdxTableCell* e = GetLastSelectedCell(first, last, span.To());
      if (e == first) {
        next.push_back(span);
      } else if (first && e && first->GetTable() == e->GetTable()) {
        // Within one row nothing is cut. Otherwise the cuts fall at the starts of the rows after
        // the first one, up to the last selected row.
        if (first->Row() == e->Row())
          next.push_back(span);
        else
          SplitRows(span, *first->GetTable(), RowOf(*first) + 1, RowOf(*e), next);
      } else if (first && e) {
        // From one table into a later one: the rest of the first, then the rows of the second.
        TSpans pieces;
        SplitRestOfTable(span, *first, pieces);
        // The last piece begins after the first table and runs into the second one. It is taken
        // back and cut again at the second table's rows, starting with row 0.
        const TSpan lastPiece = pieces.back();
        pieces.pop_back();
        next.insert(next.end(), pieces.begin(), pieces.end());
        SplitRows(lastPiece, *e->GetTable(), 0, RowOf(*e), next);
      } else if (first) {
        SplitRestOfTable(span, *first, next);
      } else if (e) {
        // Starting from row 0 also separates the text before the table from its first row.
        SplitRows(span, *e->GetTable(), 0, RowOf(*e), next);
      } else {
        next.push_back(span);
      }
    }
    // A pass replaces a span by one or more pieces, so an equal count means that nothing was cut.
    const bool done = next.size() == current.size();
    current = std::move(next);
    if (done) return current;
  }
}

void TdxNativeSelectionCollection::SplitRestOfTable(const TSpan& ASpan, const TdxTableCell& AFirst,
                                                    TSpans& AOut) const {
  const TdxTable& table = *AFirst.GetTable();
  // If the first cell is in the last row, the row range is empty and SplitRows can cut only at the
  // table's end.
  SplitRows(ASpan, table, RowOf(AFirst) + 1, table.Rows().Count() - 1, AOut);
}

void TdxNativeSelectionCollection::SplitRows(const TSpan& ASpan, const TdxTable& ATable, int32_t AFirstRow,
                                             int32_t ALastRow, TSpans& AOut) const {
  // For the span 10..50, rows starting at 20 and 30 and a table ending at 40, the pieces are
  // 10..20, 20..30, 30..40 and 40..50.
  int32_t p = ASpan.From();
  const int32_t end = ASpan.To();
  for (int32_t row = AFirstRow; row <= ALastRow; ++row) {
    const int32_t b = CellStart(*ATable.Rows().GetItem(row)->GetFirstCell());
    // A row that starts where the span does would give an empty piece, so it is passed over.
    if (b > p) AOut.push_back(TSpan{p, b});
    p = std::max(p, b);
  }
  if (p == end) return;
  const TdxSimpleParagraph& lastParagraph = *Story().GetParagraphs()->GetItem(ATable.GetEndParagraphIndex());
  const int32_t c = lastParagraph.GetEndLogPosition() + 1;
  // Holds only if the span goes on beyond the table; the text after it then becomes a piece of its
  // own.
  if (c < end && c > p) {
    AOut.push_back(TSpan{p, c});
    p = c;
  }
  AOut.push_back(TSpan{p, end});
}

// ---- validation ----

void TdxNativeSelectionCollection::ValidateSelections(const TGroups& AGroups, bool ASkipCurrentSelection) const {
  for (size_t g = 0; g < AGroups.size(); ++g)
    for (size_t r = 0; r < AGroups[g].size(); ++r) {
      const TSpan& span = AGroups[g][r];
      // Starts after the current span, so a pair is compared once and a span is not compared with
      // itself.
      for (size_t g2 = g; g2 < AGroups.size(); ++g2)
        for (size_t r2 = g2 == g ? r + 1 : 0; r2 < AGroups[g2].size(); ++r2)
          if (Intersect(span, AGroups[g2][r2])) Raise(szaDiveDizuExceptionSpecifiedSelectionsIntersect);
      const size_t size = AGroups[g].size();
      const TKind kind = size == 1 ? TKind::Single : r == 0 ? TKind::Start : r + 1 == size ? TKind::End : TKind::Middle;
      ValidateSelection(span, kind, ASkipCurrentSelection);
    }
}

void TdxNativeSelectionCollection::ValidateSelection(const TSpan& ASpan, TSelectionRangeType AKind,
                                                     bool ASkipCurrentSelection) const {
  // An empty span is refused as long as the selection has items.
  if (ASpan.Start == ASpan.End && GetCount() > 0) Raise(szaDiveDizuExceptionSelectionShouldContainAtLeastOneCharacter);
  // A caret in the current selection is ignored, since adding a span replaces it.
  if (!ASkipCurrentSelection)
    for (const TSpan& item : ItemSpans())
      if (item.Start != item.End && Intersect(item, ASpan))
        Raise(szaDiveDizuExceptionCurrentSelectionAndSpecifiedSelectionIntersect);
  ValidateSelectionCells(ASpan, AKind);
}

void TdxNativeSelectionCollection::ValidateSelectionCells(const TSpan& ASpan, TSelectionRangeType AKind) const {
  const int32_t s = ASpan.From(), e = ASpan.To();
  // Within one cell, or with both ends outside tables, the cell rules do not apply, so part of a
  // cell's text may be selected.
  if (GetCell(s) == GetCell(e)) return;
  auto [first, last] = NormalizeCells(GetCell(s), GetCell(e));
  TdxTableCell* c = GetLastSelectedCell(first, last, e);
  if (!first && !last && !c) return;
  // From here on, a non-null last means that the end lies past that cell's start. Null means that
  // the end cuts into no cell.
  if (c != last) last = nullptr;
  if (first && c) {
    if (first->GetTable() == c->GetTable())
      ValidateCellsWithinSameTable(first, last, s, e, AKind);
    else {
      ValidateTextAfterTable(*first, s);
      ValidateTextBeforeTable(last, e);
    }
  } else if (first) {
    ValidateTextAfterTable(*first, s);
  } else if (c) {
    ValidateTextBeforeTable(last, e);
  }
}

void TdxNativeSelectionCollection::ValidateCellsWithinSameTable(TdxTableCell* AFirst, TdxTableCell* ALast,
                                                                int32_t AStart, int32_t AEnd,
                                                                TSelectionRangeType AKind) const {
  // With no cell cut into at the end, the cell holding the span's last position counts as the end
  // cell.
  TdxTableCell* endCell = ALast ? ALast : GetCell(AEnd - 1);
  int32_t endRow = RowOf(*endCell);
  if (ALast && ALast->GetIsFirstCellInRow() && !IsPartiallySelected(ALast, AEnd)) --endRow;
  if (RowOf(*AFirst) != endRow) Raise(szaDiveDizuExceptionSelectionShouldIncludeNotMoreThanOneRow);
  // In a block of rows, a merge continued in a lower row may have its beginning in a row above
  // that is also selected, so the first cell is tested in the top row or in a single span.
  if (AFirst->IsContinueVerticalMerging() && (AKind == TKind::Single || AKind == TKind::Start))
    Raise(szaDiveDizuExceptionFirstCellContinuesVerticalMerge);
  if (IsPartiallySelected(AFirst, AStart) || IsPartiallySelected(ALast, AEnd))
    Raise(szaDiveDizuExceptionPartiallySelectedCells);
  // The last cell that is taken whole. Its merge is tested in the bottom row of a block or in a
  // single span.
  TdxTableCell* before = ALast ? GetCell(CellStart(*ALast) - 1) : endCell;
  if ((AKind == TKind::Single || AKind == TKind::End) && before && before->IsContinueVerticalMerging())
    Raise(szaDiveDizuExceptionLastCellContinuesVerticalMerge);
}

// The span starts in a table and goes on after it.
void TdxNativeSelectionCollection::ValidateTextAfterTable(const TdxTableCell& AFirst, int32_t AStart) const {
  // A selection that leaves the table must take its first row from the left. Cells that continue a
  // merge are passed over, so starting at the second cell is accepted if the first one continues a
  // merge.
  if (&AFirst != FirstNormalizedCellInRow(*AFirst.Row()))
    Raise(AFirst.IsContinueVerticalMerging() ? szaDiveDizuExceptionFirstCellContinuesVerticalMerge
                                             : szaDiveDizuExceptionSelectionExtendsOutsideTable);
  if (IsPartiallySelected(&AFirst, AStart)) Raise(szaDiveDizuExceptionPartiallySelectedCells);
}

// The span starts before a table and ends in it.
void TdxNativeSelectionCollection::ValidateTextBeforeTable(TdxTableCell* ALast, int32_t AEnd) const {
  // The caller passes a cell here only if the end lies past its start, so an end in the middle of
  // a cell raises.
  if (IsPartiallySelected(ALast, AEnd)) Raise(szaDiveDizuExceptionPartiallySelectedCells);
  // Climbs to the outermost table, because a nested cell at the end counts as part of the cell
  // around it.
  TdxTableCell* cell = ALast ? GetCell(CellStart(*ALast) - 1) : TopLevel(GetCell(AEnd - 1));
  if (!cell) return;
  if (cell->IsContinueVerticalMerging()) Raise(szaDiveDizuExceptionLastCellContinuesVerticalMerge);
  // A selection that enters from outside must take the last row up to its right end, again passing
  // over cells that continue a merge.
  if (cell != LastNormalizedCellInRow(*cell->Row())) Raise(szaDiveDizuExceptionSelectionExtendsOutsideTable);
}
