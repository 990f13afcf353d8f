/*
 * Lays out footnotes and endnotes and places them on the pages of the layout being built. For
 * footnotes, GetFootNotesHeight measures first, laying notes out through FormatNote and keeping
 * the areas in FCache; AddFootNotes then puts those same areas on the page, and ArrangeFootNotes
 * moves them to their final heights. A footnote is matched to its column by equal left edges.
 * Endnotes skip the cache: AddEndNotes sorts them by reference, and PlaceEndNote sets them down
 * one after another, asking the controller for new pages. Both kinds start from the controller's
 * last page.
 */
#include "view/zaDiveDizu.View.PrintLayout.Notes.h"

#include "layout/zaDiveDizu.LayoutEngine.PageController.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "model/zaDiveDizu.DocumentModel.Notes.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "view/zaDiveDizu.View.PrintLayout.HeaderFooter.h"

#include <algorithm>

namespace {

// A height no note reaches.
constexpr int32_t UnlimitedNoteHeight = 536870911;
// The separator's space above the notes and its line, in twips: a line of 12 points with a
// rule of half a point across its middle, a third of the column wide.
constexpr int32_t SeparatorSpaceTwips = 240;
constexpr int32_t SeparatorLineTwips = 10;

// The cast is unchecked: it holds for a page's footnote list because AddFootNotes puts areas of
// this class there.
TdxFootNotePageArea& NoteAreaOf(TdxPageArea& AArea) { return static_cast<TdxFootNotePageArea&>(AArea); }

int32_t ColumnTextBottom(const TdxColumn& AColumn) {
  const TdxRowCollection& rows = AColumn.GetRows();
  return rows.IsEmpty() ? AColumn.Bounds().Top : rows.Last()->Bounds().Bottom;
}

// The main column of APage that starts at ALeft; none when no column does.
const TdxColumn* FindColumn(const TdxPage& APage, int32_t ALeft) {
  // Areas are searched from the last back, so where two areas of a page both have a column at this
  // left edge, the later one answers.
  for (int32_t a = APage.Areas().GetCount() - 1; a >= 0; --a) {
    const TdxColumnCollection& columns = APage.Areas().GetItem(a)->Columns();
    for (int32_t c = 0; c < columns.GetCount(); ++c)
      if (columns.GetItem(c)->Bounds().Left == ALeft) return columns.GetItem(c);
  }
  return nullptr;
}

// MoveVertically takes a distance, so the current top is subtracted: an area at 500 sent to 480
// moves by -20, and arranging a page repeatedly does not add up.
void MoveAreaTo(TdxPageArea& AArea, int32_t ATop) { AArea.MoveVertically(ATop - AArea.Bounds().Top); }

// The rows of AArea from AFirstRow on move to a new area of the same note.
TdxReference<TdxFootNotePageArea> SplitArea(TdxFootNotePageArea& AArea, int32_t AFirstRow) {
  // AFirstRow must name an existing row and be above 0, or the head would be left without rows.
  // With three rows of 300 from 0 and AFirstRow 2, the head keeps 0 to 600 and the tail gets 600
  // to 900.
  TdxColumn& column = *AArea.Columns().First();
  TdxRowCollection& rows = column.GetRows();
  TdxReference<TdxFootNotePageArea> tail(
      new TdxFootNotePageArea(*AArea.GetNote(), AArea.ReferenceRunIndex(), AArea.Section()));
  auto* tailColumn = new TdxColumn();
  tail->Columns().Add(tailColumn);
  for (int32_t i = AFirstRow; i < rows.GetCount(); ++i) tailColumn->GetRows().Add(rows.GetItem(i));
  const TdxRect bounds = AArea.Bounds();
  // Read before DeleteRange, after which AFirstRow no longer names a row here.
  const int32_t cut = rows.GetItem(AFirstRow)->Bounds().Top;
  rows.DeleteRange(AFirstRow, rows.GetCount() - AFirstRow);
  tail->SetBounds({bounds.Left, cut, bounds.Right, bounds.Bottom});
  tailColumn->SetBounds(tail->Bounds());
  AArea.SetBounds({bounds.Left, bounds.Top, bounds.Right, cut});
  column.SetBounds(AArea.Bounds());
  return tail;
}

// The number of AArea's first rows that end within AHeight of its top; none for an area
// with tables or frames, which is never cut.
int32_t RowsWithin(const TdxFootNotePageArea& AArea, int32_t AHeight) {
  const TdxColumn& column = *AArea.Columns().First();
  const TdxTableViewInfoCollection* tables = column.GetInnerTables();
  // Answering 0 makes PlaceEndNote carry such an area whole to a fresh page.
  if ((tables && tables->GetCount() > 0) || column.GetShouldProcessParagraphFrames()) return 0;
  const TdxRowCollection& rows = column.GetRows();
  // Row bottoms are taken relative to the area's top, so the area may stand anywhere. Rows ending
  // 100, 200 and 300 below it give 2 for a height of 250.
  int32_t count = 0;
  while (count < rows.GetCount() && rows.GetItem(count)->Bounds().Bottom - AArea.Bounds().Top <= AHeight) ++count;
  return count;
}

// The run of a row's last position, without the log position, which sums the lengths of
// the paragraph's runs before it: this is asked at every box a row takes, and a paragraph
// may hold thousands of runs.
int32_t LastRunIndexOf(const TdxRow& ARow, const TdxCustomPieceTable& APieceTable) {
  const int32_t run = ARow.GetLastFormatterPosition().RunIndex();
  // Past a removal, as the document position says there.
  return run < APieceTable.Runs()->GetCount() ? run : TdxDocumentModelPosition::MaxValue().RunIndex();
}

}  // namespace

// ---- laying out one note ---------------------------------------------------------------------

TdxReference<TdxFootNotePageArea> TdxPageNotesFormatter::FormatNote(TdxFootNoteBase& ANote, int32_t AReferenceRunIndex,
                                                                    int32_t ALeft, int32_t ARight) const {
  TdxPageController& controller = *FPageController;
  TdxReference<TdxFootNotePageArea> area(
      new TdxFootNotePageArea(ANote, AReferenceRunIndex, controller.GetCurrentSection()));
  // The note is laid out from 0 downwards with unlimited height, so the bottom that comes back is
  // also its height. Callers move the area to its real place afterwards.
  area->SetBounds({ALeft, 0, ARight, UnlimitedNoteHeight});
  const int32_t bottom =
      FormatStoryArea(controller.GetDocumentLayout(), controller.FloatingObjectsLayout(), controller.ParagraphFramesLayout(),
                      *static_cast<TdxPieceTable*>(ANote.PieceTable()), *area, controller.GetCurrentSectionIndex(),
                      *controller.GetPages().Last());
  area->SetBounds({ALeft, 0, ARight, std::max(0, bottom)});
  // SplitArea and RowsWithin use the first column without a check, so an area without columns gets
  // an empty one.
  if (area->Columns().IsEmpty()) area->Columns().Add(new TdxColumn());
  area->Columns().First()->SetBounds(area->Bounds());
  return area;
}

int32_t TdxPageNotesFormatter::SeparatorHeight() const {
  return FPageController->GetDocumentModel().ToDocumentLayoutUnitConverter().ToLayoutUnits(SeparatorSpaceTwips);
}

TdxRect TdxPageNotesFormatter::SeparatorBounds(int32_t ALeft, int32_t ARight, int32_t ATop) const {
  // At least one unit thick, since a coarse layout unit could round the line down to nothing.
  const int32_t line =
      std::max(1, FPageController->GetDocumentModel().ToDocumentLayoutUnitConverter().ToLayoutUnits(SeparatorLineTwips));
  // Half the spare space goes above the line: a space of 240 and a line of 10 put it 115 below
  // ATop. A column 9000 wide gets a line of 3000.
  const int32_t top = ATop + (SeparatorHeight() - line) / 2;
  return {ALeft, top, ALeft + (ARight - ALeft) / 3, top + line};
}

// ---- footnotes ---------------------------------------------------------------------------------

TdxFootNote* TdxPageNotesFormatter::FootNoteOf(int32_t ARunIndex) const {
  // The index may be out of range, as the -1 that stands for no new box is. The run's note index
  // is checked at both ends as well, so callers only have to test for null.
  const TdxPieceTable& main = FPageController->GetPieceTable();
  if (ARunIndex < 0 || ARunIndex >= main.GetRuns()->GetCount()) return nullptr;
  const auto* run = dynamic_cast<const TdxFootNoteRun*>(main.GetRuns()->GetItem(ARunIndex));
  TdxFootNoteCollection& notes = FPageController->GetDocumentModel().GetFootNotes();
  return run && run->NoteIndex() >= 0 && run->NoteIndex() < notes.GetCount() ? notes.GetItem(run->NoteIndex()) : nullptr;
}

std::vector<std::pair<TdxFootNote*, int32_t>> TdxPageNotesFormatter::GetFootNoteReferences(const TdxRow& ARow) const {
  std::vector<std::pair<TdxFootNote*, int32_t>> result;
  if (!ARow.GetContainsFootNotes()) return result;
  const TdxBoxCollection& boxes = ARow.Boxes();
  for (int32_t i = 0; i < boxes.GetCount(); ++i) {
    const TdxBox& box = *boxes.GetItem(i);
    // The box class is only a first filter; FootNoteOf decides whether the box's run is a footnote
    // reference.
    if (!dynamic_cast<const TdxLayoutDependentTextBox*>(&box)) continue;
    if (TdxFootNote* note = FootNoteOf(box.GetStartPos().RunIndex())) result.emplace_back(note, box.GetStartPos().RunIndex());
  }
  return result;
}

TdxFootNotePageArea& TdxPageNotesFormatter::GetFootNoteArea(TdxFootNote& ANote, int32_t AReferenceRunIndex,
                                                            const TdxRect& AColumnBounds) {
  // A note is found again only at the same left and right edges, because another width breaks its
  // lines differently. The answer refers to the area itself and not to a slot of FCache, so it
  // stays valid when the vector grows.
  for (const TLaidOutNote& laidOut : FCache)
    if (laidOut.Note == &ANote && laidOut.Left == AColumnBounds.Left && laidOut.Right == AColumnBounds.Right)
      return *laidOut.Area;
  FCache.push_back({&ANote, AColumnBounds.Left, AColumnBounds.Right,
                    FormatNote(ANote, AReferenceRunIndex, AColumnBounds.Left, AColumnBounds.Right)});
  return *FCache.back().Area;
}

void TdxPageNotesFormatter::RemoveFootNotesAfterLastRow(TdxPage& APage, const TdxColumn& AColumn) const {
  const TdxRowCollection& rows = AColumn.GetRows();
  // An empty column gives -1, which drops its notes altogether. If the last row ends in run 12, a
  // note referenced from run 8 stays and one from run 15 goes.
  const int32_t lastRun = rows.IsEmpty() ? -1 : LastRunIndexOf(*rows.Last(), FPageController->GetPieceTable());
  TdxFootNotePageAreaList& notes = APage.FootNotes();
  // Runs backwards because Delete shifts the later entries down.
  for (int32_t i = notes.GetCount() - 1; i >= 0; --i) {
    const TdxFootNotePageArea& area = NoteAreaOf(*notes.GetItem(i));
    if (area.Bounds().Left == AColumn.Bounds().Left && area.ReferenceRunIndex() > lastRun) notes.Delete(i);
  }
}

int32_t TdxPageNotesFormatter::GetFootNotesHeight(TdxColumn& AColumn, const TdxRow& ARow, int32_t ANewBoxRunIndex) {
  TdxPage* page = FPageController->GetPages().Last();
  if (!page || FPageController->GetDocumentModel().GetFootNotes().GetCount() == 0) return 0;
  // Must come before the sum, or notes of rows taken back from the column would still claim room.
  RemoveFootNotesAfterLastRow(*page, AColumn);
  int32_t height = 0;
  bool any = false;
  const TdxFootNotePageAreaList& placed = page->FootNotes();
  for (int32_t i = 0; i < placed.GetCount(); ++i) {
    if (placed.GetItem(i)->Bounds().Left != AColumn.Bounds().Left) continue;
    height += placed.GetItem(i)->Bounds().Height();
    any = true;
  }
  std::vector<std::pair<TdxFootNote*, int32_t>> references = GetFootNoteReferences(ARow);
  // The new box may already be the last reference in the row; it is then counted once.
  if (TdxFootNote* note = FootNoteOf(ANewBoxRunIndex))
    if (references.empty() || references.back().second != ANewBoxRunIndex) references.emplace_back(note, ANewBoxRunIndex);
  for (const auto& reference : references) {
    height += GetFootNoteArea(*reference.first, reference.second, AColumn.Bounds()).Bounds().Height();
    any = true;
  }
  // The separator counts once however many notes there are: placed notes of 300 and 200, a new one
  // of 250 and a separator of 240 make 990.
  return any ? height + SeparatorHeight() : 0;
}

void TdxPageNotesFormatter::AddFootNotes(TdxColumn& AColumn, const TdxRow& ARow) {
  TdxPage* page = FPageController->GetPages().Last();
  if (!page) return;
  // Notes take the width of the page's column, not of the table cell the row may stand in.
  TdxColumn& column = *AColumn.GetTopLevelColumn();
  // In a table the cell's rows are not the column's last: nothing is dropped there.
  if (&column == &AColumn) RemoveFootNotesAfterLastRow(*page, column);
  TdxFootNotePageAreaList& placed = page->FootNotes();
  for (const auto& reference : GetFootNoteReferences(ARow)) {
    TdxFootNotePageArea& area = GetFootNoteArea(*reference.first, reference.second, column.Bounds());
    bool present = false;
    // Comparing addresses is enough because the cache hands out the same area for the same note
    // and column; adding a row again does not double its notes.
    for (int32_t i = 0; i < placed.GetCount() && !present; ++i) present = placed.GetItem(i) == &area;
    if (!present) placed.Add(&area);
  }
  // Done even for a row without references: notes set below the text have to move down as the text
  // grows, and dropped notes leave a gap to close.
  ArrangeFootNotes(*page);
}

bool TdxPageNotesFormatter::IsFootNotesPositionBelowText() const {
  // The current section decides for the whole page; without a section the notes go to the foot of
  // the column.
  const TdxSection* section = FPageController->GetCurrentSection();
  return section && section->FootNote().GetPosition() == TdxFootNotePosition::BelowText;
}

void TdxPageNotesFormatter::ArrangeFootNotes(TdxPage& APage) const {
  TdxFootNotePageAreaList& notes = APage.FootNotes();
  // Each distinct left edge stands for one column with notes, and each such group is stacked under
  // its own separator.
  std::vector<int32_t> lefts;
  for (int32_t i = 0; i < notes.GetCount(); ++i)
    if (std::find(lefts.begin(), lefts.end(), notes.GetItem(i)->Bounds().Left) == lefts.end())
      lefts.push_back(notes.GetItem(i)->Bounds().Left);
  const bool belowText = IsFootNotesPositionBelowText();
  for (const int32_t left : lefts) {
    int32_t height = SeparatorHeight();
    int32_t right = left;
    for (int32_t i = 0; i < notes.GetCount(); ++i) {
      if (notes.GetItem(i)->Bounds().Left != left) continue;
      height += notes.GetItem(i)->Bounds().Height();
      right = notes.GetItem(i)->Bounds().Right;
    }
    const TdxColumn* column = FindColumn(APage, left);
    // Without a matching column the page's client area stands in for it, as if it held no text.
    const int32_t textBottom = column ? ColumnTextBottom(*column) : APage.ClientBounds().Top;
    const int32_t columnBottom = column ? column->Bounds().Bottom : APage.ClientBounds().Bottom;
    // Notes taller than the room left start under the text and run into the bottom margin.
    const int32_t top = belowText ? textBottom : std::max(textBottom, columnBottom - height);
    // With text ending at 7000, a column ending at 9000, notes of 800 and a separator of 240, top
    // is 7960 and the first note starts at 8200. Below the text, they would be 7000 and 7240.
    int32_t y = top + SeparatorHeight();
    bool first = true;
    for (int32_t i = 0; i < notes.GetCount(); ++i) {
      TdxFootNotePageArea& area = NoteAreaOf(*notes.GetItem(i));
      if (area.Bounds().Left != left) continue;
      MoveAreaTo(area, y);
      // The empty rectangle clears a separator left from an earlier arrangement in which this note
      // came first.
      area.SetSeparatorBounds(first ? SeparatorBounds(left, right, top) : TdxRect{});
      first = false;
      y = area.Bounds().Bottom;
    }
  }
}

// ---- endnotes ---------------------------------------------------------------------------------

TdxPageArea& TdxPageNotesFormatter::AddEndNoteArea(TdxPage& APage, TdxFootNotePageArea& AArea, int32_t ATop) const {
  MoveAreaTo(AArea, ATop);
  // PlaceEndNote sets a separator after this call where one is due, so the order of the two
  // matters.
  AArea.SetSeparatorBounds(TdxRect{});
  APage.EndNotes().Add(&AArea);
  return AArea;
}

int32_t TdxPageNotesFormatter::PlaceEndNote(TdxReference<TdxFootNotePageArea> AArea, TdxPage*& APage, TdxRect& AColumn,
                                            int32_t ATop) {
  int32_t top = ATop;
  for (;;) {
    // Read before the area joins the page, since AddEndNoteArea makes the list non-empty.
    const bool separator = APage->EndNotes().IsEmpty();
    const int32_t start = top + (separator ? SeparatorHeight() : 0);
    const int32_t room = AColumn.Bottom - start;
    // -1 means the area fits whole, 0 that nothing fits, and any other value how many rows do.
    // Four rows of 200 in a room of 700 give 3: 600 is placed here and 200 goes on to the next
    // page.
    const int32_t rows = AArea->Bounds().Height() <= room ? -1 : RowsWithin(*AArea, room);
    // At the top of a column the area is placed even if nothing fits; moving on would find the
    // same shortage on page after page and never end.
    const bool freshPage = top <= AColumn.Top;
    if (rows != 0 || freshPage) {
      TdxReference<TdxFootNotePageArea> tail;
      // When the rows all fit and only the area's own bottom overshoots, there is nothing to cut,
      // and an empty tail is avoided.
      if (rows > 0 && rows < AArea->Columns().First()->GetRows().GetCount()) tail = SplitArea(*AArea, rows);
      AddEndNoteArea(*APage, *AArea, start);
      if (separator) AArea->SetSeparatorBounds(SeparatorBounds(AColumn.Left, AColumn.Right, top));
      if (!tail) return AArea->Bounds().Bottom;
      AArea = tail;
    }
    // The page keeps its floating objects before the next page clears the layouts.
    FPageController->AppendFloatingObjectsToPage(*APage);
    // APage and AColumn belong to the caller, so the next note carries on from the new page.
    APage = FPageController->GetNextPage(false);
    const TdxRect& client = APage->ClientBounds();
    AColumn = {AColumn.Left, client.Top, AColumn.Right, client.Bottom};
    top = AColumn.Top;
  }
}

void TdxPageNotesFormatter::AddEndNotes() {
  TdxDocumentModel& model = FPageController->GetDocumentModel();
  const TdxPieceTable& main = FPageController->GetPieceTable();
  std::vector<std::pair<int32_t, TdxEndNote*>> notes;
  TdxEndNoteCollection& endNotes = model.GetEndNotes();
  for (int32_t i = 0; i < endNotes.GetCount(); ++i) {
    TdxEndNote* note = endNotes.GetItem(i);
    const TdxRunBase* reference = note->ReferenceRun();
    // Endnotes without a reference run, or with one outside the main story, are passed over.
    if (!reference || reference->GetPieceTable() != &main) continue;
    // The note of a deleted reference is kept for an undo, not laid out.
    if (const int32_t index = reference->FindRunIndex(); index >= 0) notes.emplace_back(index, note);
  }
  TdxPage* page = FPageController->GetPages().Last();
  if (notes.empty() || !page) return;
  // Notes follow the order of their references, not of the collection: one added later at run 10
  // comes before one at run 40.
  std::stable_sort(notes.begin(), notes.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
  const TdxPageArea* area = page->Areas().Last();
  const TdxColumn* column = area ? area->Columns().Last() : nullptr;
  TdxRect bounds = column ? column->Bounds() : page->ClientBounds();
  int32_t top = column ? ColumnTextBottom(*column) : bounds.Top;
  // Each note starts at the bottom of the one before, with page and bounds updated by PlaceEndNote
  // on the way.
  for (const auto& note : notes)
    top = PlaceEndNote(FormatNote(*note.second, note.first, bounds.Left, bounds.Right), page, bounds, top);
}
