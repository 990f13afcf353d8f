/*
 * Checks the spelling of the visible pages and turns misspelled intervals into error boxes on
 * layout rows. CheckPage makes each story of a page current in turn; CheckContent takes that
 * story's unchecked intervals, lets the checker report errors into the misspelled list and has the
 * box calculator place the underlines. The current piece table is shared state: the interval
 * lists, the text controller and the calculator all have to go by the same story. The ignore list
 * works from the other side, moving intervals between the misspelled and ignored lists inside
 * document updates.
 */
#include "view/zaDiveDizu.View.Core.SpellChecking.h"

#include "foundation/dxFontHelpers.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayoutExporter.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.SpellCheckerIntervals.h"
#include "spelling/dxSpellChecker.Options.h"
#include "view/zaDiveDizu.View.Core.Control.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <algorithm>

using TLevel = TdxDocumentLayoutDetailsLevel;

// ---- the inner control for the text controller ----

TdxDocumentModel* TdxInnerControlSpellCheckedControl::GetDocumentModel() { return FControl.GetDocumentModel(); }
bool TdxInnerControlSpellCheckedControl::GetIsEditable() { return FControl.GetIsEditable(); }

// ---- the ignore list ----

namespace {

// -1 for a position that is not a document position.
int32_t LogPositionOf(const IdxSpellCheckerPositionPtr& APosition) {
  // The cast of a null pointer gives null, so an empty position also ends as -1.
  const auto* position = dynamic_cast<const TdxDocumentPosition*>(APosition.get());
  return position ? position->GetLogPosition() : -1;
}

// The interval from exactly AStart to AEnd, null when none.
TdxMisspelledInterval* FindExactly(const TdxMisspelledIntervalCollection& AIntervals, int32_t AStart, int32_t AEnd) {
  TdxMisspelledInterval* interval = AIntervals.FindInterval(AStart, AEnd);
  // Both ends are compared, so that an interval merely overlapping the range is not taken for it.
  return interval && interval->GetStart() == AStart && interval->GetEnd() == AEnd ? interval : nullptr;
}

}  // namespace

TzaDiveDizuSpellCheckerManager& TdxIgnoreListManager::Manager() const {
  // Looked up at each call, because every story has its own manager and the active story can
  // change between calls.
  return FDocumentModel.GetActivePieceTable()->SpellCheckerManager();
}

// The worker reads the lists and the intervals while it checks, so they change only
// inside a document update, which holds it; the update's end then redraws (AOnlyRedraw)
// or checks the story again.
template <typename TChange>
void TdxIgnoreListManager::Change(TChange AChange, bool AOnlyRedraw) {
  // EndUpdate has to follow even when AChange throws, or the document would stay in the update and
  // keep the worker waiting.
  FDocumentModel.BeginUpdate();
  TryFinally(
      [&] {
        // AChange tells whether anything needs a reset. The reset is asked for before EndUpdate,
        // so it belongs to the same update as the change.
        if (AChange()) FDocumentModel.ResetSpellCheck(0, INT32_MAX, AOnlyRedraw);
      },
      [&] { FDocumentModel.EndUpdate(); });
}

void TdxIgnoreListManager::Add(const std::u16string& AWord) {
  Change(
      [&] {
        TdxIgnoredList& ignored = Manager().IgnoredList();
        // A word already in the list changes nothing, and false spares the story a needless check.
        if (ignored.Contains(AWord)) return false;
        ignored.Add(AWord);
        return true;
      },
      false);
}

void TdxIgnoreListManager::Add(const IdxSpellCheckerPositionPtr& AStart, const IdxSpellCheckerPositionPtr& AFinish,
                               const std::u16string&) {
  const int32_t start = LogPositionOf(AStart);
  const int32_t end = LogPositionOf(AFinish);
  // Tested before the update is opened, so a foreign position leaves the document alone.
  if (start < 0 || end < 0) return;
  Change(
      [&] {
        TzaDiveDizuSpellCheckerManager& manager = Manager();
        // A known error moves to the ignored list as the same object, keeping what it holds;
        // otherwise a new entry is made from the bare positions. Either way the misspelled list no
        // longer has this exact range, so a redraw is asked for rather than a check.
        if (TdxMisspelledInterval* interval = FindExactly(manager.MisspelledIntervals(), start, end))
          manager.IgnoredList().Add(manager.MisspelledIntervals().Extract(interval));
        else
          manager.IgnoredList().Add(start, end);
        return true;
      },
      true);
}

void TdxIgnoreListManager::Clear() {
  Change(
      [&] {
        Manager().IgnoredList().Clear();
        // False skips the reset, so clearing by itself neither redraws nor checks the story.
        return false;
      },
      true);
}

bool TdxIgnoreListManager::Contains(const std::u16string& AWord) { return Manager().IgnoredList().Contains(AWord); }

bool TdxIgnoreListManager::Contains(const IdxSpellCheckerPositionPtr& AStart, const IdxSpellCheckerPositionPtr& AFinish,
                                    const std::u16string& AWord) {
  return Manager().IgnoredList().Contains(LogPositionOf(AStart), LogPositionOf(AFinish), AWord);
}

void TdxIgnoreListManager::Remove(const std::u16string& AWord) {
  // The result of Remove decides: if the word was listed, its occurrences may be errors again
  // anywhere in the story, so the whole story is checked.
  Change([&] { return Manager().IgnoredList().Remove(AWord); }, false);
}

void TdxIgnoreListManager::Remove(const IdxSpellCheckerPositionPtr& AStart, const IdxSpellCheckerPositionPtr& AFinish,
                                  const std::u16string&) {
  Change(
      [&] {
        TzaDiveDizuSpellCheckerManager& manager = Manager();
        // The way back from adding a range: the ignored interval returns to the misspelled list as
        // it was, so no new check is needed to find the error again.
        TdxMisspelledInterval* interval =
            FindExactly(manager.IgnoredList(), LogPositionOf(AStart), LogPositionOf(AFinish));
        if (!interval) return false;
        manager.MisspelledIntervals().Add(manager.IgnoredList().Extract(interval));
        return true;
      },
      true);
}

// ---- the common base ----

TdxSpellCheckerCustomController::TdxSpellCheckerCustomController(IdxInnerControl& AControl)
    : FControl(AControl), FPieceTable(AControl.GetDocumentModel()->GetPieceTable()),
      FDocumentLayout(AControl.GetActiveView() ? &AControl.GetActiveView()->DocumentLayout() : nullptr) {}

void TdxSpellCheckerCustomController::SetPieceTable(TdxPieceTable* APieceTable) {
  // The hook runs on a real change only, and after the field is set, because the override reads
  // the new story through GetPieceTable.
  if (FPieceTable == APieceTable) return;
  FPieceTable = APieceTable;
  OnPieceTableChanged();
}

// The layout is null when the control had no active view at construction.
bool TdxSpellCheckerCustomController::CanCheckDocument() { return FDocumentLayout && FControl.GetIsEditable(); }

void TdxSpellCheckerCustomController::CheckPages(int32_t) {
  if (!CanCheckDocument()) return;
  TdxPageCollection& pages = FDocumentLayout->Pages();
  // Both ends are clamped to existing pages. With 3 pages and a last visible index of 5 the loop
  // stops at 2; without pages last is below 0 and the loop does not run.
  const int32_t last = std::min(FDocumentLayout->LastVisiblePageIndex(), pages.GetCount() - 1);
  for (int32_t i = std::max(FDocumentLayout->FirstVisiblePageIndex(), 0); i <= last; ++i) {
    TdxPage& page = *pages.GetItem(i);
    if (page.CheckSpellingComplete()) continue;
    CheckPage(page);
    // A page still being laid out is checked as far as it goes, and again once it is whole.
    page.SetCheckSpellingComplete(page.PrimaryFormattingComplete());
  }
}

void TdxSpellCheckerCustomController::CheckPage(TdxPage& APage) {
  // Headers, footers and text boxes come before the main text, so the main story is the current
  // one when the page is done.
  for (TdxPageArea* area : {APage.Header(), APage.Footer()}) {
    if (!area) continue;
    // Has to precede the check, since CheckHeaderFooter and CheckContent take their story from the
    // current piece table.
    SetPieceTable(static_cast<TdxPieceTable*>(area->GetPieceTable()));
    CheckHeaderFooter(*area, APage.PageIndex());
  }
  CheckTextBoxes(APage);
  TdxPieceTable* main = FControl.GetDocumentModel()->GetPieceTable();
  SetPieceTable(main);
  CheckContent(APage.GetFirstPosition(*main), APage.GetLastPosition(*main), APage.PageIndex());
}

void TdxSpellCheckerCustomController::CheckHeaderFooter(TdxPageArea& AArea, int32_t APageIndex) {
  // Relies on the caller having made the area's own story current; the positions are worked out
  // against it.
  CheckContent(AArea.GetFirstPosition(*GetPieceTable()), AArea.GetLastPosition(*GetPieceTable()), APageIndex);
}

// Every text box is checked against its own story on every page, also on pages with
// a header or footer. Its positions resolve through the page's layout (the anchor's
// page, then the box's own rows), so the layout stays the page's.
void TdxSpellCheckerCustomController::CheckTextBoxes(TdxPage& APage) {
  std::vector<TdxFloatingObjectBox*> boxes;
  if (const TdxFloatingObjectBoxList* background = APage.GetInnerBackgroundFloatingObjects())
    for (int32_t i = 0; i < background->GetCount(); ++i) boxes.push_back(background->GetItem(i));
  for (TdxFloatingObjectBox* box : GetSortedNonBackgroundFloatingObjects(APage)) boxes.push_back(box);
  for (TdxFloatingObjectBox* box : boxes) CheckTextBox(*box, APage.PageIndex());
}

void TdxSpellCheckerCustomController::CheckTextBox(TdxFloatingObjectBox& ABox, int32_t APageIndex) {
  auto* run = dynamic_cast<TdxFloatingObjectAnchorRun*>(ABox.GetFloatingObjectRun());
  auto* content = run ? dynamic_cast<TdxTextBoxFloatingObjectContent*>(&run->GetContent()) : nullptr;
  // An object that is not a text box has no story, and a box without a layout of its own has no
  // rows to underline; both are passed over.
  if (!content || !ABox.DocumentLayout()) return;
  auto* story = static_cast<TdxPieceTable*>(content->TextBox().PieceTable());
  // Kept so that the story current before the box comes back even if the check throws; otherwise
  // later work would go by the box's story.
  TdxPieceTable* pageStory = FPieceTable;
  TryFinally(
      [&] {
        SetPieceTable(story);
        // The range is the box's whole story, whereas a header or the main text is checked from
        // its first to its last position on the page.
        CheckContent(TdxDocumentModelPosition(story), TdxDocumentModelPosition::FromDocumentEnd(story), APageIndex);
      },
      [&] { SetPieceTable(pageStory); });
}

// ---- the spell checker's controller ----

TdxSpellCheckerController::TdxSpellCheckerController(IdxInnerControl& AControl)
    : TdxSpellCheckerCustomController(AControl), FSpellChecker(TdxSpellCheckerInstance::ISpellChecker3()),
      FIgnoreListManager(std::make_shared<TdxIgnoreListManager>(*AControl.GetDocumentModel())),
      FSpellCheckedControl(AControl), FTextController(FSpellCheckedControl) {
  // The base constructor stores the piece table without calling the change hook, so the text
  // controller gets its first story here.
  FTextController.SetPieceTable(GetPieceTable());
  if (FSpellChecker) {
    // A list registered earlier under this control is taken off before the new one goes in.
    FSpellChecker->UnregisterIgnoreList(dynamic_cast<IdxUnknown*>(&AControl));
    FSpellChecker->RegisterIgnoreList(dynamic_cast<IdxUnknown*>(&AControl), FIgnoreListManager);
  }
  // Last, because the handlers capture this and work with the members set up above.
  SubscribeSpellCheckerEvents();
}

TdxSpellCheckerController::~TdxSpellCheckerController() {
  // The handlers hold a bare this, so they have to come off before the object is gone.
  UnsubscribeSpellCheckerEvents();
  // The pointer is compared with the current instance before it is followed, as the destroyed or
  // replaced checker must not be called.
  if (FSpellChecker && FSpellChecker == TdxSpellCheckerInstance::ISpellChecker3())
    FSpellChecker->UnregisterIgnoreList(dynamic_cast<IdxUnknown*>(&Control()));
}

void TdxSpellCheckerController::SubscribeSpellCheckerEvents() {
  if (!FSpellChecker) return;
  // The tokens are kept because removing the handlers needs them. A change of either set of
  // options leads to the same OnOptionsChanged.
  FOptionsToken = FSpellChecker->AddSpellingOptionsChangedHandler([this](void*) { OnOptionsChanged(); });
  if (TdxSpellCheckerCustomCheckAsYouTypeOptions* options = FSpellChecker->GetCheckAsYouTypeOptions())
    FCheckAsYouTypeOptionsToken = options->AddChangedHandler([this](void*) { OnOptionsChanged(); });
  FCheckModeToken = FSpellChecker->AddDialogCheckModeChangeHandler([this](void*) { OnSpellCheckModeChanged(); });
}

// The checker may have gone first; then there is nothing to leave.
void TdxSpellCheckerController::UnsubscribeSpellCheckerEvents() {
  if (!FSpellChecker || FSpellChecker != TdxSpellCheckerInstance::ISpellChecker3()) return;
  FSpellChecker->RemoveSpellingOptionsChangedHandler(FOptionsToken);
  if (TdxSpellCheckerCustomCheckAsYouTypeOptions* options = FSpellChecker->GetCheckAsYouTypeOptions())
    options->RemoveChangedHandler(FCheckAsYouTypeOptionsToken);
  FSpellChecker->RemoveDialogCheckModeChangeHandler(FCheckModeToken);
}

bool TdxSpellCheckerController::CanCheckDocument() {
  // While the dialog checks, CheckPages returns before it marks a page as complete, so the pages
  // are still due afterwards.
  return TdxSpellCheckerCustomController::CanCheckDocument() && FSpellChecker && !FSpellChecker->IsDialogCheckMode();
}

// A story made after the spell checker came (a new header, a text box) still has the
// manager that keeps nothing; it gets one that checks, with the whole story unchecked.
void TdxSpellCheckerController::OnPieceTableChanged() {
  TdxPieceTable* story = GetPieceTable();
  if (dynamic_cast<TdxEmptySpellCheckerManager*>(&story->SpellCheckerManager())) {
    // The story takes the new manager over first, so that Initialize on the next line reaches the
    // new one and not the empty one.
    story->SetSpellCheckerManager(std::make_unique<TzaDiveDizuSpellCheckerManager>(story));
    story->SpellCheckerManager().Initialize();
  }
  // Done for either kind of manager: the checker reads its text through this controller, which
  // must be on the same story as the interval lists.
  FTextController.SetPieceTable(story);
}

// Drops the text controller's state alone; Reset also has the whole document checked again.
void TdxSpellCheckerController::ResetCore() { FTextController.Reset(); }

void TdxSpellCheckerController::Reset() {
  ResetCore();
  ResetSpellCheck(0, INT32_MAX);
}

// While the spelling dialog checks, the document is not checked again; what changed
// meanwhile (a word added, the options) is owed to it until the dialog closes.
void TdxSpellCheckerController::ResetSpellCheck(int32_t AFromRun, int32_t AToRun) {
  if (FSpellChecker && FSpellChecker->IsDialogCheckMode())
    FResetOwed = true;
  else
    Control().GetDocumentModel()->ResetSpellCheck(AFromRun, AToRun, false);
  // The text controller is told in both cases; what waits for the dialog is the document's part.
  FTextController.ResetSpellCheck(AFromRun, AToRun);
}

void TdxSpellCheckerController::OnSpellCheckModeChanged() {
  // True when a reset is owed and the dialog is no longer checking. When the dialog opens, this is
  // false: the document is just redrawn and the debt stays.
  const bool recheck = FResetOwed && !(FSpellChecker && FSpellChecker->IsDialogCheckMode());
  if (recheck) FResetOwed = false;
  Control().GetDocumentModel()->ResetSpellCheck(0, INT32_MAX, !recheck);
}

bool TdxSpellCheckerController::IsUpperLimitExceeded() const {
  // The count is that of the current story, and exactly UpperLimit errors are still allowed.
  return GetPieceTable()->SpellCheckerManager().MisspelledIntervals().GetCount() > UpperLimit;
}

void TdxSpellCheckerController::CheckContent(const TdxDocumentModelPosition& AStart,
                                             const TdxDocumentModelPosition& AEnd, int32_t APageIndex) {
  TdxPieceTable* pieceTable = GetPieceTable();
  if (!AStart.GetIsValid() || !AEnd.GetIsValid() || AEnd < AStart) return;
  // Tested before a check starts, unlike UpperLimit, which stops one under way. Above this limit
  // the page gets no new error boxes either.
  if (pieceTable->SpellCheckerManager().MisspelledIntervals().GetCount() > CheckedPagesLimit) return;
  TdxSpellCheckerWordIterator iterator(pieceTable);
  TdxDocumentModelPosition start = AStart;
  // The range grows to whole words, as a word running over the page's edge would otherwise be
  // checked as a fragment.
  if (!iterator.IsStartOfDocument(start)) start = iterator.MoveToWordStart(start, false);
  TdxDocumentModelPosition end = AEnd;
  // If MoveToWordEnd stays where it is, the end still moves one step on.
  if (!iterator.IsEndOfDocument(end))
    end = std::max(iterator.MoveToWordEnd(end), TdxDocumentModelPosition::MoveForward(end));
  TdxCheckedStretches checked;
  // The check covers the widened range, the boxes just the range passed in. A check cut short
  // takes the boxes off from the story's start to AEnd, so that no partial set of underlines is
  // left.
  if (CheckCore(start.LogPosition(), end.LogPosition(), checked))
    CalculateErrorBoxes(AStart.LogPosition(), AEnd.LogPosition(), APageIndex, checked);
  else
    ClearErrorBoxes(0, AEnd.LogPosition());
}

// A stop at the upper limit gives the stretches it took but did not reach back as
// unchecked, so that they are checked once the errors before them are fixed. They go
// back whole: the word at their end is not one being typed, to be held back until the
// caret leaves it.
bool TdxSpellCheckerController::CheckCore(int32_t AStart, int32_t AEnd, TdxCheckedStretches& AChecked) {
  TzaDiveDizuSpellCheckerManager& manager = GetPieceTable()->SpellCheckerManager();
  // From here on the popped intervals exist in this vector alone; whatever is not checked has to
  // be given back below.
  TdxUncheckedIntervalCollection::TOwnedIntervals intervals = manager.PopUncheckedIntervals(AStart, AEnd);
  // Nothing to check is a success too: the caller goes on to the error boxes, where rows laid out
  // anew still need theirs.
  if (intervals.empty()) return true;
  FTextController.Reset();
  for (size_t i = 0; i < intervals.size(); ++i) {
    const int32_t start = intervals[i]->GetStart();
    const int32_t end = intervals[i]->GetEnd();
    // Noted even if no error turns up, because the rows of a corrected word must lose their old
    // underline.
    AChecked.emplace_back(start, end);
    // Old errors go before the check, or a corrected word would keep its interval.
    manager.RemoveMisspelledIntervals(start, end);
    if (CheckInterval(start, end)) continue;
    // Starts at i itself, as that interval was checked only in part. With three intervals and a
    // stop in the second, the second and third go back.
    for (size_t rest = i; rest < intervals.size(); ++rest)
      manager.CalculateUncheckedIntervalCore(intervals[rest]->GetStart(), intervals[rest]->GetEnd());
    return false;
  }
  return true;
}

bool TdxSpellCheckerController::CheckInterval(int32_t AStart, int32_t AEnd) {
  // Without a checker the interval counts as checked, and CheckCore does not give it back.
  if (!FSpellChecker) return true;
  bool result = true;
  TdxPieceTable* pieceTable = GetPieceTable();
  // Captures locals by reference, so it must not be called once CheckInterval has returned.
  const auto callback = [&](const std::shared_ptr<IdxSpellingErrorInfo>& AError) {
    const int32_t start = AError->GetWordStartPosition()->ToInteger();
    const int32_t end = AError->GetWordEndPosition()->ToInteger();
    // An error in text that cannot be edited is not recorded.
    if (pieceTable->CanEditRange(start, end)) CalculateMisspelledInterval(start, end, AError->GetError(), AError->GetWord());
    result = !IsUpperLimitExceeded();
    // False tells the checker to stop; result carries the same answer out to CheckCore.
    return result;
  };
  // A failed check is reported like a stop at the limit, so CheckCore returns the interval to the
  // unchecked ones.
  if (!FSpellChecker->CheckAsync(dynamic_cast<IdxUnknown*>(&Control()), FTextController,
                                 TdxDocumentPosition::Create(pieceTable, AStart),
                                 TdxDocumentPosition::Create(pieceTable, AEnd), callback, {}))
    return false;
  return result;
}

void TdxSpellCheckerController::CalculateMisspelledInterval(int32_t AStart, int32_t AEnd, TdxSpellingError AErrorType,
                                                            const std::u16string& AWord) {
  TzaDiveDizuSpellCheckerManager& manager = GetPieceTable()->SpellCheckerManager();
  // An error ignored by its place or by its word makes no interval and so gets no underline.
  if (!manager.IgnoredList().Contains(AStart, AEnd, AWord)) manager.CreateMisspelledInterval(AStart, AEnd, AErrorType);
}

void TdxSpellCheckerController::CalculateErrorBoxes(int32_t AStart, int32_t AEnd, int32_t APageIndex,
                                                    const TdxCheckedStretches& AChecked) {
  if (!DocumentLayout()) return;
  // A calculator is bound to one story, so each call makes one for the story that is current now.
  TdxSpellCheckerErrorBoxCalculator(*DocumentLayout(), *GetPieceTable()).CalculateRows(APageIndex, AStart, AEnd, AChecked);
}

void TdxSpellCheckerController::ClearErrorBoxes(int32_t AStart, int32_t AEnd) {
  if (!DocumentLayout()) return;
  TdxSpellCheckerErrorBoxCalculator(*DocumentLayout(), *GetPieceTable()).ClearRows(AStart, AEnd);
}

// ---- error boxes ----

TdxSpellCheckerErrorBoxCalculator::TdxSpellCheckerErrorBoxCalculator(TdxDocumentLayout& ALayout,
                                                                     TdxPieceTable& APieceTable)
    : FLayout(ALayout), FPieceTable(APieceTable) {}

std::unique_ptr<TdxDocumentLayoutPosition> TdxSpellCheckerErrorBoxCalculator::Resolve(int32_t APageIndex,
                                                                                     int32_t ALogPosition,
                                                                                     TLevel ALevel) const {
  auto position = TdxDocumentLayout::CreateLayoutPosition(&FLayout, &FPieceTable, ALogPosition, APageIndex);
  // A failed update becomes null, so that callers do not read a row from a position resolved only
  // in part.
  if (!position->Update(FLayout.Pages(), ALevel)) return nullptr;
  return position;
}

namespace {

bool Touches(const TdxCheckedStretches& AStretches, int32_t AFirst, int32_t ALast) {
  return std::any_of(AStretches.begin(), AStretches.end(), [&](const std::pair<int32_t, int32_t>& AStretch) {
    // The extra 1 lets a stretch starting right after the row count as well. For a row from 10 to
    // 19, the stretches 20 to 25 and 5 to 10 touch it, but 21 to 25 does not.
    return AStretch.first <= ALast + 1 && AStretch.second >= AFirst;
  });
}

// One step of a 64-bit FNV-1a hash over a number.
uint64_t Mixed(uint64_t AHash, int64_t AValue) {
  // Byte by byte from the lowest, so that all 64 bits enter the hash.
  for (int i = 0; i < 8; ++i) {
    AHash ^= static_cast<uint64_t>(AValue >> (i * 8)) & 0xFF;
    AHash *= 0x100000001B3ull;
  }
  return AHash;
}

}  // namespace

void TdxSpellCheckerErrorBoxCalculator::CalculateRows(int32_t APageIndex, int32_t AStart, int32_t AEnd,
                                                      const TdxCheckedStretches& AChecked) {
  const TdxMisspelledIntervalCollection& misspelled = FPieceTable.SpellCheckerManager().MisspelledIntervals();
  int32_t from = AStart;
  // Every turn moves from forward, past a row's end or to the start of a later error, which is
  // what ends the loop.
  while (from <= AEnd) {
    const auto position = Resolve(APageIndex, from, TLevel::Row);
    // Rows of a page still being laid out may change; CheckPages leaves such a page unmarked and
    // comes back to it.
    if (position && !position->Page()->PrimaryFormattingComplete()) return;
    TdxRow* found = position ? position->Row() : nullptr;
    // A row ending before from would send the loop backwards, so it counts as no row.
    if (!found || found->GetLastPosition(FPieceTable).LogPosition() < from) {
      // No row here (a position the layout does not show): on at the next error.
      const auto next = misspelled.GetIntervals(from + 1, AEnd + 1);
      // An interval that began at or before from is passed over, as jumping to its start would not
      // move the loop on.
      const auto after = std::find_if(next.begin(), next.end(),
                                      [from](const TdxMisspelledInterval* AInterval) { return AInterval->GetStart() > from; });
      if (after == next.end()) return;
      from = (*after)->GetStart();
      continue;
    }
    TdxRow& row = *found;
    const int32_t rowFirst = row.GetFirstPosition(FPieceTable).LogPosition();
    const int32_t rowLast = row.GetLastPosition(FPieceTable).LogPosition();
    // First and last positions, both inclusive, in the order of the row's boxes; the stamp and the
    // error boxes share them.
    TBoxRanges boxes;
    const TdxBoxCollection& items = row.Boxes();
    for (int32_t i = 0; i < items.GetCount(); ++i)
      boxes.emplace_back(items.GetItem(i)->GetFirstPosition(FPieceTable).LogPosition(),
                         items.GetItem(i)->GetLastPosition(FPieceTable).LogPosition());
    const uint64_t stamp = StampOf(row, boxes);
    // Two reasons to redo a row: its layout differs from the one its errors were made for, or its
    // text was checked in this pass. Otherwise its errors stand.
    if (row.ErrorsStamp() != stamp || Touches(AChecked, rowFirst, rowLast)) {
      CalculateRow(row, boxes, std::max(rowFirst, AStart), std::min(rowLast, AEnd));
      // Set after the boxes are made, so that a row whose calculation threw is still due.
      row.SetErrorsStamp(stamp);
    }
    from = rowLast + 1;
  }
}

uint64_t TdxSpellCheckerErrorBoxCalculator::StampOf(TdxRow& ARow, const TBoxRanges& ABoxes) const {
  const TdxRect& bounds = ARow.Bounds();
  uint64_t hash = 0xCBF29CE484222325ull;
  // The stamp covers positions as well as text ranges: a row that merely moved needs new boxes,
  // since theirs hold absolute bounds.
  for (const int64_t value : {int64_t{bounds.Left}, int64_t{bounds.Top}, int64_t{bounds.Right}, int64_t{bounds.Bottom},
                              int64_t{ARow.BaseLineOffset()}})
    hash = Mixed(hash, value);
  for (int32_t i = 0; i < ARow.Boxes().GetCount(); ++i) {
    const TdxRect& box = ARow.Boxes().GetItem(i)->Bounds();
    // Left goes into the upper half and Right into the lower, so both edges enter in one step.
    hash = Mixed(Mixed(Mixed(hash, ABoxes[i].first), ABoxes[i].second), (int64_t{box.Left} << 32) ^ box.Right);
  }
  // 0 is what ClearRows writes to mark a row as due, so a real hash must not have that value.
  return hash == 0 ? 1 : hash;
}

// Each misspelled interval's part from AFrom to ATo, from the box holding its first
// character to the box holding its last.
void TdxSpellCheckerErrorBoxCalculator::CalculateRow(TdxRow& ARow, const TBoxRanges& ABoxes, int32_t AFrom,
                                                     int32_t ATo) {
  // AddErrorBox appends, so without this a row done twice would carry its errors twice.
  ARow.ClearErrors();
  const auto holding = [&](int32_t ALogPosition) {
    const auto found = std::find_if(ABoxes.begin(), ABoxes.end(), [&](const std::pair<int32_t, int32_t>& ABox) {
      return ABox.first <= ALogPosition && ALogPosition <= ABox.second;
    });
    return found == ABoxes.end() ? -1 : static_cast<int32_t>(found - ABoxes.begin());
  };
  // ATo is the row's last position itself, while the end of an interval lies one past its last
  // character; hence the 1 added here and taken off below.
  const auto intervals = FPieceTable.SpellCheckerManager().MisspelledIntervals().GetIntervals(AFrom, ATo + 1);
  for (const TdxMisspelledInterval* interval : intervals) {
    // An error from 12 to 18 in a row from 10 to 15 gives 12 to 15 here; 16 and 17 are left to the
    // next row.
    const int32_t from = std::max(interval->GetStart(), AFrom);
    const int32_t to = std::min(ATo, interval->GetEnd() - 1);
    // Drops an interval that merely ends where the row begins: an end of 10 with AFrom 10 gives
    // from 10 and to 9.
    if (from > to) continue;
    const int32_t first = holding(from);
    const int32_t last = first < 0 ? -1 : holding(to);
    // If either end lies in no box, this part gets no underline.
    if (last >= 0) AddErrorBox(ARow, first, from, last, to, interval->ErrorType());
  }
}

// Measured without suspending the formatter: this runs on its worker. A box holding
// both ends is measured once.
std::pair<int32_t, int32_t> TdxSpellCheckerErrorBoxCalculator::CharacterEdges(TdxRow& ARow, TdxBox& AStartBox,
                                                                              int32_t AFrom, TdxBox& AEndBox,
                                                                              int32_t ATo) const {
  const std::unique_ptr<TdxDetailRow> start = FLayout.CreateDetailRowForBox(ARow, AStartBox, true);
  const std::unique_ptr<TdxDetailRow> end =
      &AEndBox == &AStartBox ? nullptr : FLayout.CreateDetailRowForBox(ARow, AEndBox, true);
  return {CharacterEdge(*start, AStartBox, AFrom, false), CharacterEdge(end ? *end : *start, AEndBox, ATo, true)};
}

int32_t TdxSpellCheckerErrorBoxCalculator::CharacterEdge(const TdxDetailRow& ADetail, TdxBox& ABox,
                                                         int32_t ALogPosition, bool ARight) const {
  const int32_t index = ALogPosition - ABox.GetFirstPosition(FPieceTable).LogPosition();
  const TdxCharacterBoxCollection& characters = ADetail.Characters();
  // A position without a character of its own falls back to the box's edge, left for a start and
  // right for an end.
  if (index < 0 || index >= characters.GetCount()) return ARight ? ABox.Bounds().Right : ABox.Bounds().Left;
  const TdxRect& bounds = characters.GetItem(index)->Bounds();
  return ARight ? bounds.Right : bounds.Left;
}

void TdxSpellCheckerErrorBoxCalculator::AddErrorBox(TdxRow& ARow, int32_t AFirstBox, int32_t AFrom, int32_t ALastBox,
                                                    int32_t ATo, TdxSpellingError AErrorType) {
  const TdxBoxCollection& boxes = ARow.Boxes();
  const int32_t first = AFirstBox;
  const int32_t last = ALastBox;
  TdxBox& startBox = *boxes.GetItem(first);
  TdxBox& endBox = *boxes.GetItem(last);
  // Takes the first box's index and the number of boxes: boxes 2 to 4 give 2 and 3.
  auto box = std::make_unique<TdxErrorBox>(first, last - first + 1);
  box->SetErrorType(AErrorType);
  // The distance into the box is added to the box's offset in its run: offset 5, a box starting at
  // position 100 and AFrom 103 give 8.
  box->SetStartPos(TdxFormatterPosition{
      startBox.GetStartPos().RunIndex(),
      startBox.GetStartPos().Offset() + (AFrom - startBox.GetFirstPosition(FPieceTable).LogPosition()), first});
  box->SetEndPos(TdxFormatterPosition{
      endBox.GetStartPos().RunIndex(),
      endBox.GetStartPos().Offset() + (ATo - endBox.GetFirstPosition(FPieceTable).LogPosition()), last});
  // The first box's font decides for the whole error, even where a later box uses another font.
  const TdxFontInfo& font = boxes.GetItem(first)->GetFontInfo(FPieceTable);
  box->SetUnderlinePosition(font.UnderlinePosition());
  box->SetUnderlineThickness(font.UnderlineThickness());
  const TdxRect& rowBounds = ARow.Bounds();
  const int32_t base = rowBounds.Top + ARow.BaseLineOffset();
  int32_t top = base + font.UnderlinePosition() / 2;
  int32_t bottom = base + font.UnderlinePosition() + font.UnderlineThickness();
  // An underline reaching below the row moves up as a whole and keeps its height. With a base of
  // 100, position 4 and thickness 2 it runs from 102 to 106; a row ending at 103 shifts it to 99
  // to 103.
  if (bottom > rowBounds.Bottom) {
    top -= bottom - rowBounds.Bottom;
    bottom = rowBounds.Bottom;
  }
  // Spans the whole row, so the errors of a row share one left edge; the clip bounds narrow each
  // to its own characters.
  box->SetUnderlineBounds(TdxRect{rowBounds.Left, top, rowBounds.Right, bottom});
  const std::pair<int32_t, int32_t> edges = CharacterEdges(ARow, startBox, AFrom, endBox, ATo);
  box->SetClipBounds(TdxRect{edges.first, top, edges.second, bottom});
  ARow.GetErrors().Add(std::move(box));
}

void TdxSpellCheckerErrorBoxCalculator::ClearRows(int32_t AStart, int32_t AEnd) {
  int32_t from = AStart;
  while (from <= AEnd) {
    const auto position = Resolve(0, from, TLevel::Row);
    if (!position) return;
    TdxRow& row = *position->Row();
    row.ClearErrors();
    // StampOf does not return 0, so CalculateRows will take this row as changed and build its
    // boxes anew.
    row.SetErrorsStamp(0);
    const int32_t rowLast = row.GetLastPosition(FPieceTable).LogPosition();
    // Such a row would not move the loop on, so clearing ends here.
    if (rowLast < from) return;
    from = rowLast + 1;
  }
}
