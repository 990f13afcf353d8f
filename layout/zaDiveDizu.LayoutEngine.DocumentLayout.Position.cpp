/*
 * Finds the page, page area, column, table cell, row, box and character that show a log position
 * of a piece table. Update starts a walk down these levels: each step looks up its own level
 * unless that is valid already, then hands the item's children to the next step, and the deepest
 * level reached comes back as the new details level. The layout is held during the walk and let go
 * only while an unfinished page is laid out. Header, footer and text box positions replace the
 * search for the page and the area and share the steps below.
 */
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "layout/zaDiveDizu.LayoutEngine.ExactPageComparable.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <type_traits>

namespace {

using TLevel = TdxDocumentLayoutDetailsLevel;

// The binary search of the layout between ALow and AHigh (inclusive) with a comparison
// that is positive for an item after the value: the item found, else the insertion point.
template <class TList, class TCompare>
int32_t SearchRange(const TList& AList, int32_t ALow, int32_t AHigh, TCompare ACompare, bool& AFound) {
  // The items must be in ascending order. With starts 0, 10 and 20 and the value 15, the middle
  // item 1 is before it, item 2 is after it, and the result is 2 with AFound false. An empty range
  // returns ALow without reading the list, so a caller must check the result before using it as an
  // index.
  AFound = false;
  while (AHigh >= ALow) {
    const int32_t middle = ALow + (AHigh - ALow) / 2;
    const int32_t comparison = ACompare(*AList.GetItem(middle));
    if (comparison == 0) {
      AFound = true;
      return middle;
    }
    if (comparison < 0)
      ALow = middle + 1;
    else
      AHigh = middle - 1;
  }
  return ALow;
}

// The first position of a paragraph and the position of its mark.
int32_t ParagraphStart(const TdxCustomPieceTable& APieceTable, int32_t AIndex) {
  return APieceTable.Paragraphs()->GetItemBase(AIndex)->GetLogPosition();
}

int32_t ParagraphEnd(const TdxCustomPieceTable& APieceTable, int32_t AIndex) {
  const TdxParagraphBase& paragraph = *APieceTable.Paragraphs()->GetItemBase(AIndex);
  // The mark counts in the length: a paragraph at 10 with length 5 ends at 14, and both ends
  // belong to it.
  return paragraph.GetLogPosition() + paragraph.Length() - 1;
}

// A cell view info holds the positions from its first paragraph's start to its last
// paragraph's mark.
class TdxTableCellViewInfoAndLogPositionComparable {
public:
  TdxTableCellViewInfoAndLogPositionComparable(const TdxCustomPieceTable& APieceTable, int32_t ALogPosition)
      : FPieceTable(APieceTable), FLogPosition(ALogPosition) {}
  // The sign is that of the cell against the position, as SearchRange wants it. For a cell holding
  // 20 to 29, position 15 gives 1, 30 gives -1 and 29 gives 0.
  int32_t CompareTo(const TdxTableCellViewInfo& ACell) const {
    if (FLogPosition < ParagraphStart(FPieceTable, ACell.Cell().StartParagraphIndex())) return 1;
    return FLogPosition > ParagraphEnd(FPieceTable, ACell.Cell().EndParagraphIndex()) ? -1 : 0;
  }

private:
  const TdxCustomPieceTable& FPieceTable;
  int32_t FLogPosition;
};

// Returns null when no cell of the piece holds the position itself; BinarySearchTableCell then
// goes on to look for a merged cell.
TdxTableCellViewInfo* SearchCell(const TdxTableViewInfo& APiece, const TdxCustomPieceTable& APieceTable,
                                 int32_t ALogPosition) {
  const TdxTableCellViewInfoAndLogPositionComparable comparable(APieceTable, ALogPosition);
  bool found = false;
  const TdxTableCellViewInfoCollection& cells = APiece.Cells();
  const int32_t index = SearchRange(
      cells, 0, cells.Count() - 1, [&](const TdxTableCellViewInfo& ACell) { return comparable.CompareTo(ACell); }, found);
  return found ? cells.GetItem(index) : nullptr;
}

// The last piece whose cells' paragraphs hold the position: nested pieces come after
// the pieces that hold them.
const TdxTableViewInfo* FindPieceHolding(const TdxTableViewInfoCollection& ATables,
                                         const TdxCustomPieceTable& APieceTable, int32_t ALogPosition) {
  // Going backwards meets a nested piece before the one around it, so the innermost piece is
  // taken.
  for (int32_t i = ATables.Count() - 1; i >= 0; --i) {
    const TdxTableViewInfo& piece = *ATables.GetItem(i);
    if (piece.Cells().Count() == 0) continue;
    // Only the outer ends are compared, so a position between two cells of the piece counts as
    // held even when no cell view info covers it. That is how positions in merged cells get
    // through to BinarySearchTableCell.
    if (ALogPosition >= ParagraphStart(APieceTable, piece.Cells().First()->Cell().StartParagraphIndex()) &&
        ALogPosition <= ParagraphEnd(APieceTable, piece.Cells().Last()->Cell().EndParagraphIndex()))
      return &piece;
  }
  return nullptr;
}

// Tells FindBoxIndex that the area before may still hold the position. An area without columns
// continues nothing.
bool FirstColumnContinues(const TdxPageArea& AArea) {
  return !AArea.Columns().IsEmpty() && AArea.Columns().First()->IsIntersectedWithPrevColumn();
}

bool FirstAreaContinues(const TdxPage& APage) {
  return !APage.Areas().IsEmpty() && FirstColumnContinues(*APage.Areas().First());
}

}  // namespace

// ---- the position ----

TdxDocumentLayoutPosition::TdxDocumentLayoutPosition(TdxDocumentLayout* ADocumentLayout,
                                                     TdxCustomPieceTable* APieceTable, int32_t ALogPosition)
    : FDocumentLayout(ADocumentLayout), FPieceTable(APieceTable), FLogPosition(ALogPosition) {}

TdxDocumentLayoutPosition::TdxDocumentLayoutPosition(const TdxDocumentLayoutPosition& ASource) = default;

TdxDocumentLayoutPosition::~TdxDocumentLayoutPosition() = default;

TdxCustomDocumentModel* TdxDocumentLayoutPosition::GetDocumentModel() const { return FDocumentLayout->DocumentModel(); }

// CreateEmptyClone decides the class of the copy and gives it what its constructor needs; CopyFrom
// then adds the levels found so far.
std::unique_ptr<TdxDocumentLayoutPosition> TdxDocumentLayoutPosition::Clone() const {
  std::unique_ptr<TdxDocumentLayoutPosition> result = CreateEmptyClone();
  result->CopyFrom(*this);
  return result;
}

std::unique_ptr<TdxDocumentLayoutPosition> TdxDocumentLayoutPosition::CreateEmptyClone() const {
  return std::make_unique<TdxDocumentLayoutPosition>(FDocumentLayout, FPieceTable, FLogPosition);
}

// Takes over every level whatever the details level says, with the table row and the offsets. The
// document layout and the piece table stay those of the target.
void TdxDocumentLayoutPosition::CopyFrom(const TdxDocumentLayoutPosition& ASource) {
  FDetailsLevel = ASource.FDetailsLevel;
  FLogPosition = ASource.FLogPosition;
  FPage = ASource.FPage;
  SetPageArea(ASource.PageArea());
  SetColumn(ASource.Column());
  SetRow(ASource.Row());
  SetBox(ASource.Box());
  SetCharacter(ASource.Character());
  SetTableRow(ASource.TableRow());
  SetTableCell(ASource.TableCell());
  FLeftOffset = ASource.FLeftOffset;
  FRightOffset = ASource.FRightOffset;
}

// The level is set first because the IsValid tests below go by it. With Column, the page, area and
// column are copied and the cell, row, box and character stay as they were. The log position, the
// table row and the offsets are not touched.
void TdxDocumentLayoutPosition::CopyFrom(const TdxDocumentLayoutPosition& ASource, TLevel ALevel) {
  FDetailsLevel = ALevel;
  if (IsValid(TLevel::Page)) FPage = ASource.FPage;
  if (IsValid(TLevel::PageArea)) SetPageArea(ASource.PageArea());
  if (IsValid(TLevel::Column)) SetColumn(ASource.Column());
  if (IsValid(TLevel::TableCell)) SetTableCell(ASource.TableCell());
  if (IsValid(TLevel::Row)) SetRow(ASource.Row());
  if (IsValid(TLevel::Box)) SetBox(ASource.Box());
  if (IsValid(TLevel::Character)) SetCharacter(ASource.Character());
}

// Only raises the level: asking for Column at level Row changes nothing.
TdxDocumentLayoutPosition& TdxDocumentLayoutPosition::IncreaseDetailsLevel(TLevel ALevel) {
  if (FDetailsLevel < ALevel) FDetailsLevel = ALevel;
  return *this;
}

void TdxDocumentLayoutPosition::SetTableRow(TdxTableRowViewInfoBase* AValue) {
  if (FTableRow.Get() == AValue) return;
  // The piece is held along with its row, and the new one is taken before the old references are
  // replaced, so the row's piece is in hand throughout the exchange.
  TdxReference<TdxTableViewInfo> piece(AValue ? &AValue->TableViewInfo() : nullptr);
  FTableRow = TdxReference<TdxTableRowViewInfoBase>(AValue);
  FTableRowTableViewInfo = std::move(piece);
}

void TdxDocumentLayoutPosition::SetTableCell(TdxTableCellViewInfo* AValue) { Assign(FTableCell, AValue); }

// A level that is valid already is not looked up again, so a position whose layout has changed
// must be invalidated first. On failure the result is false, but the levels found above the
// missing one remain usable.
bool TdxDocumentLayoutPosition::Update(const TdxPageCollection& APages, TLevel ALevel, bool AUseLastAvailablePosition) {
  SetUseLastAvailablePosition(AUseLastAvailablePosition);
  if (IsValid(ALevel)) return true;
  FDetailsLevel = UpdateCore(APages, ALevel);
  return IsValid(ALevel);
}

TLevel TdxDocumentLayoutPosition::UpdateCore(const TdxPageCollection& APages, TLevel ALevel) {
  if (ALevel < TLevel::Page) return TLevel::None;
  EnsureFormattingComplete();
  // A local object does the holding so that each way out of the walk, an exception included,
  // releases the layout again.
  struct THeld {
    TdxDocumentLayoutPosition& Position;
    explicit THeld(TdxDocumentLayoutPosition& APosition) : Position(APosition) { Position.HoldLayout(); }
    ~THeld() { Position.ReleaseLayout(); }
  } held(*this);
  // Finishing the page may lay it out anew in new boxes (balanced columns, a floating
  // object's restart): everything is looked up again after.
  if (ALevel >= TLevel::Row && CompletePage(APages)) Invalidate();
  // Without an invalidation the walk passes quickly over the levels that are still valid and
  // starts searching at the first one that is not.
  return UpdatePageRecursive(APages, 0, ALevel);
}

// Called holding the layout; lets it go while the page is laid out, and holds it again
// also when that fails.
bool TdxDocumentLayoutPosition::CompletePage(const TdxPageCollection& APages) {
  // Held by a reference of its own, because laying it out may put another page in its slot and the
  // page is still read afterwards.
  const TdxReference<TdxPage> page(IsValid(TLevel::Page) ? FPage.Get() : LookupPage(APages, 0));
  // False tells the caller that nothing was laid out here and the levels found earlier can stay.
  if (!page || IsLaidOutWhole(*page)) return false;
  {
    // The reverse of the holder in UpdateCore: it releases on entry and holds again on exit, which
    // keeps the calls paired for the outer one.
    struct TLetGo {
      TdxDocumentLayoutPosition& Position;
      explicit TLetGo(TdxDocumentLayoutPosition& APosition) : Position(APosition) { Position.ReleaseLayout(); }
      ~TLetGo() { Position.HoldLayout(); }
    } letGo(*this);
    EnsurePageSecondaryFormattingComplete(*page);
  }
  // The page was not whole on entry, so being whole now means it was finished by this call and its
  // boxes may be new.
  if (IsLaidOutWhole(*page)) return true;
  // Not laid out yet (no formatter), or laid out anew as another page in its slot.
  const int32_t index = page->PageIndex();
  // True when the slot is gone or holds another page. The same page still in its slot gives false,
  // and the walk goes on with what is laid out so far.
  return index < 0 || index >= APages.GetCount() || APages.GetItem(index) != page.Get();
}

// The steps from here down share one pattern: a failed lookup returns a level above the one
// searched for, and a level already deep enough ends the walk.
TLevel TdxDocumentLayoutPosition::UpdatePageRecursive(const TdxPageCollection& APages, int32_t AStartIndex,
                                                      TLevel ALevel) {
  if (!IsValid(TLevel::Page)) {
    TdxPage* page = LookupPage(APages, AStartIndex);
    if (!page) return TLevel::None;
    SetPage(page);
  }
  return ALevel > TLevel::Page ? UpdatePageAreaRecursive(*FPage, 0, ALevel) : TLevel::Page;
}

// Both passes must be over, since the secondary one can still change the boxes of a page whose
// primary one is done.
bool TdxDocumentLayoutPosition::IsLaidOutWhole(const TdxPage& APage) {
  return APage.PrimaryFormattingComplete() && APage.SecondaryFormattingComplete();
}

TdxPage* TdxDocumentLayoutPosition::LookupPage(const TdxPageCollection& APages, int32_t AStartIndex) {
  // A negative index stands for no page; the walk then ends at level None.
  const int32_t index = GetPageIndex(APages, AStartIndex, APages.GetCount() - 1);
  return index < 0 ? nullptr : APages.GetItem(index);
}

TLevel TdxDocumentLayoutPosition::UpdatePageAreaRecursive(TdxPage& APage, int32_t AStartIndex, TLevel ALevel) {
  if (!IsValid(TLevel::PageArea)) {
    TdxPageArea* area = LookupPageArea(APage, AStartIndex);
    if (!area) return TLevel::Page;
    SetPageArea(area);
    CheckPageAreaPieceTable(*area);
  }
  return ALevel > TLevel::PageArea ? UpdateColumnRecursive(PageArea()->Columns(), 0, ALevel) : TLevel::PageArea;
}

// Matches by piece table, so a position in the main text gets null here and goes on to the areas
// of the page.
TdxPageArea* TdxDocumentLayoutPosition::GetHeaderFooterArea(const TdxPage& APage) const {
  if (APage.Header() && APage.Header()->GetPieceTable() == GetPieceTable()) return APage.Header();
  if (APage.Footer() && APage.Footer()->GetPieceTable() == GetPieceTable()) return APage.Footer();
  return nullptr;
}

TdxPageArea* TdxDocumentLayoutPosition::LookupPageArea(TdxPage& APage, int32_t AStartIndex) {
  // Must come before the search by position: a header or footer has a piece table of its own, and
  // its positions mean nothing among the areas of the main text.
  if (TdxPageArea* area = GetHeaderFooterArea(APage)) return area;
  const int32_t index = GetPageAreaIndex(APage.Areas(), AStartIndex, APage.Areas().GetCount() - 1);
  return index < 0 ? nullptr : APage.Areas().GetItem(index);
}

TLevel TdxDocumentLayoutPosition::UpdateColumnRecursive(const TdxColumnCollection& AColumns, int32_t AStartIndex,
                                                        TLevel ALevel) {
  if (!IsValid(TLevel::Column)) {
    const int32_t index = GetColumnIndex(AColumns, AStartIndex, AColumns.GetCount() - 1);
    if (index < 0) return TLevel::PageArea;
    SetColumn(AColumns.GetItem(index));
  }
  return ALevel > TLevel::Column ? UpdateCellRecursive(*Column(), ALevel) : TLevel::Column;
}

TLevel TdxDocumentLayoutPosition::UpdateCellRecursive(TdxColumn& AColumn, TLevel ALevel) {
  // A null cell is a valid answer here and means that the text is outside tables. The cell level
  // therefore counts as reached either way.
  if (!IsValid(TLevel::TableCell))
    SetTableCell(AColumn.GetShouldProcessTables() ? BinarySearchTableCell(*AColumn.GetInnerTables()) : nullptr);
  if (ALevel <= TLevel::TableCell) return TLevel::TableCell;
  // With a valid row the list passed on is not searched, so the column's rows do and those of the
  // cell need not be gathered.
  if (!TableCell() || IsValid(TLevel::Row)) return UpdateRowRecursive(AColumn.GetRows(), 0, ALevel);
  // Only the cell's rows within this column are searched, which keeps the rows of neighbouring
  // cells out of the binary search.
  const TdxRowCollection rows = ToRowCollection(TableCell()->GetRows(AColumn));
  return UpdateRowRecursive(rows, 0, ALevel);
}

TLevel TdxDocumentLayoutPosition::UpdateRowRecursive(const TdxRowCollection& ARows, int32_t AStartIndex,
                                                     TLevel ALevel) {
  if (!IsValid(TLevel::Row)) {
    const int32_t index = GetRowIndex(ARows, AStartIndex, ARows.GetCount() - 1);
    // The index equals the count for a position after the last row, and is -1 when the last row is
    // wanted from an empty list. The level falls back to Column, so the cell is looked up again
    // next time.
    if (index < 0 || index >= ARows.GetCount()) return TLevel::Column;
    SetRow(ARows.GetItem(index));
  }
  return ALevel > TLevel::Row ? UpdateBoxRecursive(*Row(), 0, ALevel) : TLevel::Row;
}

TLevel TdxDocumentLayoutPosition::UpdateBoxRecursive(TdxRow& ARow, int32_t AStartIndex, TLevel ALevel) {
  if (!IsValid(TLevel::Box)) {
    const TdxBoxCollection& boxes = ARow.Boxes();
    int32_t index = GetBoxIndex(boxes, AStartIndex, boxes.GetCount() - 1);
    // The position lies after the last box. The last one is taken only on request, and a row
    // without boxes stays at the row level.
    if (index >= boxes.GetCount()) {
      if (!GetUseLastAvailablePosition() || boxes.IsEmpty()) return TLevel::Row;
      index = boxes.GetCount() - 1;
    }
    SetBox(boxes.GetItem(index));
  }
  return ALevel > TLevel::Box ? UpdateCharacterBoxRecursive(ARow, 0, ALevel) : TLevel::Box;
}

// A box that holds no character of the text (a floating object's anchor) stays at the
// box level even when the last available position is asked for.
TLevel TdxDocumentLayoutPosition::UpdateCharacterBoxRecursive(TdxRow& ARow, int32_t AStartIndex, TLevel) {
  if (IsValid(TLevel::Character)) return TLevel::Character;
  // The detail row is built for this one box and dropped on return; only the character box chosen
  // from it is passed on to the position.
  const std::unique_ptr<TdxDetailRow> detail =
      FDocumentLayout->CreateDetailRowForBox(ARow, *Box(), FSuppressSuspendFormatting);
  const TdxCharacterBoxCollection& characters = detail->Characters();
  int32_t index = GetCharIndex(characters, AStartIndex, characters.GetCount() - 1);
  if (index >= characters.GetCount()) {
    if (!ShouldTakeLastItem() || characters.IsEmpty()) return TLevel::Box;
    index = characters.GetCount() - 1;
  }
  SetCharacter(characters.GetItem(index));
  return TLevel::Character;
}

// A cell that starts a vertical merge also stands for the merged cells below it. Their positions
// come after its own text, so the search runs past its end and the last item has to serve.
bool TdxDocumentLayoutPosition::ShouldTakeLastItem() const {
  return GetUseLastAvailablePosition() ||
         (TableCell() && TableCell()->Cell().GetVerticalMerging() == TdxMergingState::Restart);
}

// ---- index searches ----

template <class TList>
int32_t TdxDocumentLayoutPosition::GetContainingBoxIndex(const TList& AList, int32_t AStartIndex,
                                                         int32_t AEndIndex) const {
  // Without a match the insertion point comes back, which can be one past AEndIndex; each caller
  // deals with that in its own way.
  const TdxBoxLogPositionComparable comparable(*GetPieceTable(), FLogPosition);
  bool found = false;
  return SearchRange(
      AList, AStartIndex, AEndIndex,
      [&](const TdxBoxBase& ABox) { return comparable.BoxAndLogPositionCompare(ABox); }, found);
}

int32_t TdxDocumentLayoutPosition::GetRowIndex(const TdxRowCollection& ARows, int32_t AStartIndex,
                                               int32_t AEndIndex) const {
  // For three rows and a position after them the search gives 3, which becomes 2 when the last
  // item may be taken.
  const int32_t index = GetContainingBoxIndex(ARows, AStartIndex, AEndIndex);
  return index >= ARows.GetCount() && ShouldTakeLastItem() ? ARows.GetCount() - 1 : index;
}

int32_t TdxDocumentLayoutPosition::GetBoxIndex(const TdxBoxCollection& ABoxes, int32_t AStartIndex,
                                               int32_t AEndIndex) const {
  return GetContainingBoxIndex(ABoxes, AStartIndex, AEndIndex);
}

int32_t TdxDocumentLayoutPosition::GetCharIndex(const TdxCharacterBoxCollection& AChars, int32_t AStartIndex,
                                                int32_t AEndIndex) const {
  return GetContainingBoxIndex(AChars, AStartIndex, AEndIndex);
}

// Searches in two passes. The first goes by the starts alone: with starts 0, 100 and 200 and
// position 150 the insertion point is 2, so item 1 is the last to start before it. The second
// compares exactly, from that item back to the first one it may continue. Both need the list in
// order of starts.
template <class TList, class TContinues>
int32_t TdxDocumentLayoutPosition::FindBoxIndex(const TList& AList, int32_t AStartIndex, int32_t AEndIndex,
                                                const TdxCustomPieceTable& APieceTable, int32_t ALogPosition,
                                                TContinues AContinuesPrevious) const {
  using TItem = std::remove_pointer_t<decltype(AList.GetItem(0))>;
  const TdxBoxLogPositionComparable starts(APieceTable, ALogPosition);
  bool found = false;
  const int32_t insertion = SearchRange(
      AList, AStartIndex, AEndIndex, [&](const TItem& AItem) { return starts.BoxStartAndLogPositionCompare(AItem); },
      found);
  if (found) return insertion;
  const int32_t before = insertion - 1;
  // A position before the first start takes the first item: with a first start of 5 and position 0
  // the insertion point is 0. An empty list gives -1.
  if (before < AStartIndex) return AList.IsEmpty() ? -1 : AStartIndex;
  // An item that continues the one before it does not settle the matter by its start, as the
  // position may still lie in the earlier one. If item 2 continues item 1 and item 1 continues
  // nothing, the exact search covers 1 and 2.
  int32_t index = before;
  while (index > AStartIndex && AContinuesPrevious(*AList.GetItem(index))) --index;
  const TdxExactPageComparable exact(APieceTable, ALogPosition);
  const int32_t result =
      SearchRange(AList, index, before, [&](const TItem& AItem) { return exact.CompareTo(AItem); }, found);
  // A miss inside the list takes the item at the insertion point. Past the last item, say 3 of 3,
  // the answer is 2 if the last available position will do, else -1.
  if (found || result < AList.GetCount()) return result;
  return GetUseLastAvailablePosition() ? AList.GetCount() - 1 : -1;
}

int32_t TdxDocumentLayoutPosition::GetPageIndex(const TdxPageCollection& APages, int32_t AStartIndex,
                                                int32_t AEndIndex) {
  // A page continues the previous one when the first column of its first area does.
  return FindBoxIndex(APages, AStartIndex, AEndIndex, *GetPieceTable(), FLogPosition, FirstAreaContinues);
}

int32_t TdxDocumentLayoutPosition::GetPageAreaIndex(const TdxPageAreaCollection& AAreas, int32_t AStartIndex,
                                                    int32_t AEndIndex) const {
  return FindBoxIndex(AAreas, AStartIndex, AEndIndex, *GetPieceTable(), FLogPosition, FirstColumnContinues);
}

int32_t TdxDocumentLayoutPosition::GetColumnIndex(const TdxColumnCollection& AColumns, int32_t AStartIndex,
                                                  int32_t AEndIndex) const {
  return FindBoxIndex(AColumns, AStartIndex, AEndIndex, *GetPieceTable(), FLogPosition,
                      [](const TdxColumn& AColumn) { return AColumn.IsIntersectedWithPrevColumn(); });
}

TdxTableCellViewInfo* TdxDocumentLayoutPosition::BinarySearchTableCell(const TdxTableViewInfoCollection& ATables) const {
  const TdxCustomPieceTable& pieceTable = *GetPieceTable();
  const TdxTableViewInfo* piece = FindPieceHolding(ATables, pieceTable, FLogPosition);
  // Outside the tables of this column; the caller then searches the column's own rows.
  if (!piece) return nullptr;
  if (TdxTableCellViewInfo* cell = SearchCell(*piece, pieceTable, FLogPosition)) return cell;
  // The position lies in a merged cell below the first: its text is laid out in the first.
  const auto* story = dynamic_cast<const TdxPieceTable*>(&pieceTable);
  const TdxParagraph* paragraph = story ? story->FindParagraph(FLogPosition) : nullptr;
  TdxTableCell* cell = paragraph ? paragraph->GetCell() : nullptr;
  // The piece spans the position, so a paragraph without a cell means that the model and the
  // layout disagree, and no usable answer is left.
  if (!cell) TzaDiveDizuExceptions::ThrowInternalException();
  const TdxTableCell* first = cell->GetTable()->GetFirstCellInVerticalMergingGroup(cell);
  // Searches again with the start of the group's first cell. If that cell holds 20 to 29 and the
  // position is 50 in a cell below, the search is for 20. The result is null when this piece has
  // no view info for the first cell.
  return SearchCell(*piece, pieceTable, ParagraphStart(pieceTable, first->StartParagraphIndex()));
}

// ---- header and footer ----

std::unique_ptr<TdxDocumentLayoutPosition> TdxHeaderFooterDocumentLayoutPosition::CreateEmptyClone() const {
  return std::make_unique<TdxHeaderFooterDocumentLayoutPosition>(DocumentLayout(), FPreferredPageIndex,
                                                                 GetLogPosition(), GetPieceTable());
}

TdxPage* TdxHeaderFooterDocumentLayoutPosition::LookupPage(const TdxPageCollection& APages, int32_t) {
  // The end position itself is still accepted; only what lies beyond it shows on no page.
  if (GetLogPosition() > GetPieceTable()->GetDocumentEndLogPosition()) return nullptr;
  // The preferred page counts only if it shows this very header or footer. Otherwise the last page
  // that shows it is taken, so an index out of range does no more than start that search.
  if (FPreferredPageIndex >= 0 && FPreferredPageIndex < APages.GetCount() &&
      GetHeaderFooterArea(*APages.GetItem(FPreferredPageIndex)))
    return APages.GetItem(FPreferredPageIndex);
  for (int32_t i = APages.GetCount() - 1; i >= 0; --i)
    if (GetHeaderFooterArea(*APages.GetItem(i))) return APages.GetItem(i);
  return nullptr;
}

TdxPageArea* TdxHeaderFooterDocumentLayoutPosition::LookupPageArea(TdxPage& APage, int32_t) {
  // The areas of the main text are no fallback here: a page without this header or footer leaves
  // the walk at the page level.
  return GetHeaderFooterArea(APage);
}

// ---- text box ----

TdxTextBoxDocumentLayoutPosition::TdxTextBoxDocumentLayoutPosition(TdxDocumentLayout* ADocumentLayout,
                                                                   int32_t APreferredPageIndex, int32_t ALogPosition,
                                                                   TdxTextBoxContentType* ATextBox)
    : TdxDocumentLayoutPosition(ADocumentLayout, ATextBox->PieceTable(), ALogPosition), FTextBox(ATextBox),
      FPreferredPageIndex(APreferredPageIndex) {}

std::unique_ptr<TdxDocumentLayoutPosition> TdxTextBoxDocumentLayoutPosition::CreateEmptyClone() const {
  return std::make_unique<TdxTextBoxDocumentLayoutPosition>(DocumentLayout(), FPreferredPageIndex, GetLogPosition(),
                                                            FTextBox);
}

// The page of the anchor; an anchor in a header shows on every page of the header, so
// the preferred one is taken. A text box no story anchors shows on no page.
int32_t TdxTextBoxDocumentLayoutPosition::GetPageIndex(const TdxPageCollection& APages, int32_t AStartIndex,
                                                       int32_t AEndIndex) {
  // The log position counts in the text box's own piece table, so it is checked against that one's
  // end, while the page is found below from the anchor's position in the story that holds the
  // anchor.
  if (GetLogPosition() > GetPieceTable()->GetDocumentEndLogPosition()) return -1;
  TdxRunBase* anchor = FTextBox->AnchorRun();
  if (!anchor) return -1;
  const TdxCustomPieceTable& anchorPieceTable = *anchor->GetPieceTable();
  if (anchorPieceTable.ContentType()->GetIsHeaderFooter()) return FPreferredPageIndex;
  return FindBoxIndex(APages, AStartIndex, AEndIndex, anchorPieceTable, anchorPieceTable.GetRunLogPosition(anchor),
                      FirstAreaContinues);
}

// A floating object's box may stand in front of the text, behind it or among it, so the three
// lists are tried in turn and the first box with this anchor wins.
TdxPageArea* TdxTextBoxDocumentLayoutPosition::LookupPageArea(TdxPage& APage, int32_t) {
  for (const TdxFloatingObjectBoxList* objects : {APage.GetInnerFloatingObjects(),
                                                  APage.GetInnerForegroundFloatingObjects(),
                                                  APage.GetInnerBackgroundFloatingObjects()})
    if (TdxFloatingObjectBox* box = FindAnchoredBox(objects)) return FirstAreaOf(*box);
  return nullptr;
}

TdxFloatingObjectBox* TdxTextBoxDocumentLayoutPosition::FindAnchoredBox(const TdxFloatingObjectBoxList* AObjects) const {
  // A page may have no such list; the null test in the loop condition covers that, and the result
  // is null as for an empty list.
  for (int32_t i = 0; AObjects && i < AObjects->GetCount(); ++i)
    if (AObjects->GetItem(i)->GetFloatingObjectRun() == FTextBox->AnchorRun()) return AObjects->GetItem(i);
  return nullptr;
}

// The text box has a document layout of its own inside its box. The area comes from the first page
// of that layout and not from the page that shows the box, so the columns, rows and boxes found
// below it belong to the inner layout too. Without a layout or pages the result is null.
TdxPageArea* TdxTextBoxDocumentLayoutPosition::FirstAreaOf(const TdxFloatingObjectBox& ABox) {
  const TdxDocumentLayout* layout = ABox.DocumentLayout();
  if (!layout || layout->Pages().IsEmpty()) return nullptr;
  return layout->Pages().First()->Areas().First();
}
