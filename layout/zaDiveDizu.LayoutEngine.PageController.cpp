/*
 * Lays a document's main text out page by page and, within the last page, area by area. The area
 * state decides whether the next area goes below those already on the page or needs a new page,
 * which it then asks the page controller for. Floating objects and paragraph frames gather in
 * layouts while a page is filled, move to the page when it is completed, and return to the layouts
 * when a section resumes on it. After a change, ClearInvalidatedContent cuts the pages and objects
 * and its result says which restart, if any, must follow.
 */
#include "layout/zaDiveDizu.LayoutEngine.PageController.h"

#include "layout/zaDiveDizu.LayoutEngine.FloatingObjects.h"
#include "layout/zaDiveDizu.LayoutEngine.PageAreas.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphFrameBox.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"

#include <algorithm>

namespace {

// The start types that put a section on a new page whatever came before. The others can share the
// page with the section above them.
bool IsPageStart(TzaDiveDizuSectionStartType AType) {
  using S = TzaDiveDizuSectionStartType;
  return AType == S::NextPage || AType == S::OddPage || AType == S::EvenPage;
}

// Where the text of a finished column ends: below its last row or, when that row lies in a
// table, below the outermost table holding it. A cell's rows move inside their cell when
// the page's secondary pass aligns them vertically, which may or may not have run on the
// page still being laid out; the table's bottom stays where the primary layout put it.
int32_t ColumnTextBottom(const TdxRow& ALastRow) {
  // The cell view info may be null even for a cell row, and then the row's own bottom is used.
  const TdxTableCellViewInfo* cell = ALastRow.IsTableCellRow() ? ALastRow.GetCellViewInfo() : nullptr;
  if (!cell) return ALastRow.Bounds().Bottom;
  // A row ending at 480 in a table whose outermost table ends at 520 gives 520, so what follows
  // cannot overlap the rest of the table.
  return cell->TableViewInfo().OutermostTableViewInfo().GetTableBottom();
}

int32_t AnchorRunIndex(const TdxBoxBase& ABox) { return ABox.GetStartPos().RunIndex(); }

// Gives null when the box's run is not an anchor run, so callers test the result before use.
TdxFloatingObjectAnchorRun* AnchorRunOf(const TdxFloatingObjectBox& ABox) {
  return dynamic_cast<TdxFloatingObjectAnchorRun*>(ABox.GetRun(*ABox.PieceTable()));
}

// Drops the objects of AStory anchored at or after ARunIndex; other stories' objects, a
// header's or footer's, stay with the page.
template <class TList>
void ClearFromRun(TList* AList, const TdxCustomPieceTable& AStory, int32_t ARunIndex) {
  if (!AList) return;
  // Goes from the end so that a deletion moves only items already looked at: deleting item 2 of 4
  // turns item 3 into item 2, which has been visited.
  for (int32_t i = AList->GetCount() - 1; i >= 0; --i) {
    const auto& box = *AList->GetItem(i);
    // Run indexes count within one story, so the story is compared first. The test includes
    // ARunIndex itself: when run 12 is invalid, an object anchored in run 12 goes too.
    if (box.PieceTable() == &AStory && AnchorRunIndex(box) >= ARunIndex) AList->Delete(i);
  }
}

// Drops the footnotes referred to at or after ARunIndex and the endnotes, which follow the
// last text.
void ClearPageNotes(TdxPage& APage, int32_t ARunIndex) {
  TdxFootNotePageAreaList& notes = APage.FootNotes();
  // The cast relies on this list holding nothing but TdxFootNotePageArea items. It runs backwards
  // for the same reason as ClearFromRun.
  for (int32_t i = notes.GetCount() - 1; i >= 0; --i)
    if (static_cast<const TdxFootNotePageArea*>(notes.GetItem(i))->ReferenceRunIndex() >= ARunIndex) notes.Delete(i);
  APage.EndNotes().Clear();
}

// Works on the page's lists only. Objects still held by the layouts are cleared separately in
// ClearInvalidatedContent.
void ClearPageFloatingObjects(TdxPage& APage, const TdxCustomPieceTable& AStory, int32_t ARunIndex) {
  ClearFromRun(APage.GetInnerFloatingObjects(), AStory, ARunIndex);
  ClearFromRun(APage.GetInnerForegroundFloatingObjects(), AStory, ARunIndex);
  ClearFromRun(APage.GetInnerBackgroundFloatingObjects(), AStory, ARunIndex);
  ClearFromRun(APage.GetInnerParagraphFrames(), AStory, ARunIndex);
  ClearPageNotes(APage, ARunIndex);
}

// The layout's objects that belong on the page, in z-order.
void AppendFloatingObjects(const TdxFloatingObjectsLayout& ALayout, const TdxFloatingObjectBoxList& AFrom,
                           TdxFloatingObjectBoxList& ATo, const TdxCustomPieceTable& AMain, int32_t ALastRunIndex) {
  // The list is refilled from nothing, so objects it held before do not stay beside the new ones.
  ATo.Clear();
  std::vector<std::pair<int32_t, TdxFloatingObjectBox*>> taken;
  for (int32_t i = 0; i < AFrom.GetCount(); ++i) {
    TdxFloatingObjectBox* box = AFrom.GetItem(i);
    // An object of the main text whose anchor lies past the page's last run waits for a later
    // page. Objects of other stories are taken without this test, as their run indexes cannot be
    // compared with the main text's.
    if (box->PieceTable() == &AMain && AnchorRunIndex(*box) > ALastRunIndex) continue;
    // An object the layout knows no anchor run for is sorted as z-order 0.
    const TdxFloatingObjectAnchorRun* run = ALayout.GetAnchorRun(box);
    taken.emplace_back(run ? run->GetFloatingObjectProperties().GetZOrder() : 0, box);
  }
  // The stable sort keeps the layout's order among equal z-orders: 5 (A), 2, 5 (B) becomes 2, 5
  // (A), 5 (B).
  std::stable_sort(taken.begin(), taken.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
  for (const auto& [zOrder, box] : taken) ATo.Add(box);
}

// Where ASection's text begins in the main story.
int32_t SectionStart(const TdxPieceTable& AStory, const TdxSection& ASection) {
  return AStory.GetParagraphs()->GetItem(ASection.FirstParagraphIndex())->GetLogPosition();
}

}  // namespace

// ---- page controller ---------------------------------------------------------------

TdxPageController::TdxPageController(TdxDocumentLayout& ADocumentLayout)
    : FDocumentLayout(&ADocumentLayout),
      FPageBoundsCalculator(std::make_unique<TdxPageBoundsCalculator>(
          static_cast<TdxDocumentModel*>(ADocumentLayout.DocumentModel())->ToDocumentLayoutUnitConverter())),
      FOwnedFloatingObjectsLayout(std::make_unique<TdxFloatingObjectsLayout>()),
      FOwnedParagraphFramesLayout(std::make_unique<TdxParagraphFramesLayout>()),
      FFloatingObjectsLayout(FOwnedFloatingObjectsLayout.get()),
      FParagraphFramesLayout(FOwnedParagraphFramesLayout.get()) {}

// Works on layouts held by the caller, which must outlive this controller. The owned pointers stay
// empty, and the code reaches the layouts through the plain pointers in both cases.
TdxPageController::TdxPageController(TdxDocumentLayout& ADocumentLayout, TdxFloatingObjectsLayout& AFloatingObjectsLayout,
                                     TdxParagraphFramesLayout& AParagraphFramesLayout)
    : FDocumentLayout(&ADocumentLayout),
      FPageBoundsCalculator(std::make_unique<TdxPageBoundsCalculator>(
          static_cast<TdxDocumentModel*>(ADocumentLayout.DocumentModel())->ToDocumentLayoutUnitConverter())),
      FFloatingObjectsLayout(&AFloatingObjectsLayout),
      FParagraphFramesLayout(&AParagraphFramesLayout) {}

TdxPageController::~TdxPageController() = default;

void TdxPageController::ClearFloatingObjectsLayout() { FFloatingObjectsLayout->Clear(); }

void TdxPageController::ClearParagraphFramesLayout() { FParagraphFramesLayout->Clear(); }

// The flag spares the floating objects only; the paragraph frames are cleared either way.
void TdxPageController::ClearLayouts(bool AKeepFloatingObjects) {
  if (!AKeepFloatingObjects) ClearFloatingObjectsLayout();
  ClearParagraphFramesLayout();
}

// Tells whether a box that reports WasRestart has its anchor past the end of the page. With 40 as
// the last run, such a box anchored in run 43 is orphaned and one anchored in run 40 is not.
// Floating objects are measured against ALastRunIndex, frames against FPageLastRunIndex.
bool TdxPageController::HasOrphanedObjects(const TdxPage&, int32_t ALastRunIndex) const {
  const TdxCustomPieceTable* main = &GetPieceTable();
  for (TdxFloatingObjectBox* box : FFloatingObjectsLayout->GetFloatingObjects(main))
    if (AnchorRunIndex(*box) > ALastRunIndex && box->WasRestart()) return true;
  TdxParagraphFrameBoxList& frames = FParagraphFramesLayout->Items();
  for (int32_t i = 0; i < frames.GetCount(); ++i) {
    const TdxParagraphFrameBox& frame = *frames.GetItem(i);
    if (frame.PieceTable() == main && AnchorRunIndex(frame) > FPageLastRunIndex && frame.WasRestart()) return true;
  }
  return false;
}

// Moves the objects gathered in the layouts to the page. False means that nothing was moved and
// the page has to be laid out again; the layouts then keep only the objects anchored up to its
// end.
bool TdxPageController::AppendFloatingObjectsToPage(TdxPage& APage) {
  if (FFloatingObjectsLayout->IsEmpty() && FParagraphFramesLayout->IsEmpty()) {
    ClearLayouts(false);
    return true;
  }
  const TdxPieceTable& main = GetPieceTable();
  // An empty page has no last position to ask for. INT_MAX then lets every floating object
  // through, and none of them can count as orphaned.
  const int32_t lastRunIndex = APage.GetIsEmpty() ? INT_MAX : APage.GetLastPosition(main).RunIndex();
  if (HasOrphanedObjects(APage, lastRunIndex)) {
    // The page is laid out again without them; they come back with their anchors on the next page.
    FFloatingObjectsLayout->ClearFloatingObjects(lastRunIndex == INT_MAX ? INT_MAX : lastRunIndex + 1);
    // Clearing starts one run after the last, so an object anchored in the last run itself stays.
    // INT_MAX is passed on as it is, because adding 1 to it would overflow.
    FParagraphFramesLayout->ClearParagraphFrames(FPageLastRunIndex == INT_MAX ? INT_MAX : FPageLastRunIndex + 1);
    return false;
  }
  const TdxFloatingObjectsLayout& layout = *FFloatingObjectsLayout;
  AppendFloatingObjects(layout, FFloatingObjectsLayout->Items(), APage.GetFloatingObjects(), main, lastRunIndex);
  AppendFloatingObjects(layout, FFloatingObjectsLayout->ForegroundItems(), APage.GetForegroundFloatingObjects(), main,
                        lastRunIndex);
  AppendFloatingObjects(layout, FFloatingObjectsLayout->BackgroundItems(), APage.GetBackgroundFloatingObjects(), main,
                        lastRunIndex);
  TdxParagraphFrameBoxList& frames = APage.GetParagraphFrames();
  frames.Clear();
  TdxParagraphFrameBoxList& placed = FParagraphFramesLayout->Items();
  for (int32_t i = 0; i < placed.GetCount(); ++i) {
    TdxParagraphFrameBox* frame = placed.GetItem(i);
    // The same choice as for floating objects, but with FPageLastRunIndex as the limit. Frames
    // keep their order in the layout, without sorting by z-order.
    if (frame->PieceTable() != &main || AnchorRunIndex(*frame) <= FPageLastRunIndex) frames.Add(frame);
  }
  // The page lists hold the objects now. Left in the layouts, they would be taken again for the
  // next page.
  ClearLayouts(false);
  return true;
}

// The reverse of AppendFloatingObjectsToPage: the page's lists are emptied once their boxes are
// back in the layouts, so that completing the page again moves them over a second time without
// doubling them.
void TdxPageController::ReturnFloatingObjectsToLayouts(TdxPage& APage) {
  for (TdxFloatingObjectBoxList* list :
       {APage.GetInnerFloatingObjects(), APage.GetInnerForegroundFloatingObjects(), APage.GetInnerBackgroundFloatingObjects()}) {
    if (!list) continue;
    for (int32_t i = 0; i < list->GetCount(); ++i)
      if (TdxFloatingObjectAnchorRun* run = AnchorRunOf(*list->GetItem(i))) FFloatingObjectsLayout->Add(run, list->GetItem(i));
    list->Clear();
  }
  if (TdxParagraphFrameBoxList* frames = APage.GetInnerParagraphFrames()) {
    for (int32_t i = 0; i < frames->GetCount(); ++i) FParagraphFramesLayout->AddParagraphFrameBox(frames->GetItem(i));
    frames->Clear();
  }
}

TdxPieceTable& TdxPageController::GetPieceTable() const { return *GetDocumentModel().GetPieceTable(); }

TdxDocumentModel& TdxPageController::GetDocumentModel() const {
  return *static_cast<TdxDocumentModel*>(FDocumentLayout->DocumentModel());
}

std::unique_ptr<TdxPageBoundsCalculator> TdxPageController::CreatePageBoundsCalculator() const {
  return std::make_unique<TdxPageBoundsCalculator>(GetDocumentModel().ToDocumentLayoutUnitConverter());
}

// Goes by the page's ordinal, not its place in the collection: the fourth page is odd if its
// number is 7. With no page yet the answer is false.
bool TdxPageController::IsCurrentPageEven() const {
  const TdxPage* page = GetPages().Last();
  return page && page->PageOrdinal() % 2 == 0;
}

void TdxPageController::PageContentFormattingComplete(TdxPage& APage) { RaisePageFormattingComplete(APage, false); }

void TdxPageController::RaisePageFormattingStarted(TdxPage& APage) { FOnPageFormattingStarted.Invoke({&APage, false}); }

void TdxPageController::RaisePageFormattingComplete(TdxPage& APage, bool ADocumentFormattingComplete) {
  FOnPageFormattingComplete.Invoke({&APage, ADocumentFormattingComplete});
}

// The pages are cleared before the first section begins. Otherwise
// RestartFormattingFromTheMiddleOfSectionCore would find the old last page and put its objects
// back into the layouts.
void TdxPageController::Reset(bool AKeepFloatingObjects) {
  ClearLayouts(AKeepFloatingObjects);
  GetPages().Clear();
  FTableStarted = false;
  FCurrentSectionIndex = -1;
  // Made anew because the calculator is built from the unit converter the model gives at this
  // moment.
  FPageBoundsCalculator = CreatePageBoundsCalculator();
  BeginNextSectionFormatting(0);
  RaisePageCountChanged();
}

// Sets up the bounds and counters for a section without making a page; the page comes with the
// next GetNextPage. FFirstPageOfSection stays set until then, so that page can take the section's
// first page number.
void TdxPageController::BeginNextSectionFormatting(int32_t ASectionIndex) {
  SetCurrentSectionIndex(ASectionIndex);
  TdxSection& section = *GetDocumentModel().GetSections()->GetItem(ASectionIndex);
  ApplySectionStart(section);
  RestartFormattingFromTheMiddleOfSectionCore(section);
  FFirstPageOfSection = true;
}

void TdxPageController::RestartFormattingFromTheStartOfSection() {
  // Relies on ClearInvalidatedContent having left the index one short: for a restart of section 3
  // it leaves 2, and this step brings it to 3. Calling this without that would skip a section.
  SetCurrentSectionIndex(FCurrentSectionIndex + 1);
  TdxSection& section = *GetDocumentModel().GetSections()->GetItem(FCurrentSectionIndex);
  ApplySectionStart(section);
  RestartFormattingFromTheMiddleOfSectionCore(section);
  FFirstPageOfSection = true;
}

void TdxPageController::CalculatePageBounds(const TdxSection& ASection) {
  FPageBounds = FPageBoundsCalculator->CalculatePageBounds(ASection);
  FPageClientBounds = FPageBoundsCalculator->CalculatePageClientBounds(ASection);
  // Only a first value: GetNextPage replaces it with the page's own client bounds once the header
  // and footer are formatted.
  FCurrentPageClientBounds = FPageClientBounds;
}

void TdxPageController::RestartFormattingFromTheMiddleOfSectionCore(TdxSection& ASection) {
  FCurrentSection = &ASection;
  CalculatePageBounds(ASection);
  // The rows still to be laid out on this page must make way for the objects already on it, so
  // these have to be in the layouts again.
  if (TdxPage* page = GetPages().Last(); page && !page->GetIsEmpty()) ReturnFloatingObjectsToLayouts(*page);
}

// Resumes a section on the last page that is left. The section's own bounds are worked out first
// and then, unless the section began further down this page, replaced by those of the page.
void TdxPageController::RestartFormattingFromTheMiddleOfSection(TdxSection& ASection) {
  RestartFormattingFromTheMiddleOfSectionCore(ASection);
  if (TdxPage* page = GetPages().Last()) {
    ApplyExistingHeaderAreaBounds(*page);
    ApplyExistingFooterAreaBounds(*page);
    // A section that began further down this page keeps its own bounds, and the next page
    // is still its first, as they were then. Else the section began on this page or before:
    // the next page is not its first, whatever section the layout had reached before.
    const bool sharesPage = BeginsOnPageAfterItsStart(ASection, *page);
    if (!sharesPage) FCurrentPageClientBounds = page->ClientBounds();
    FNextSection = sharesPage;
    FFirstPageOfSection = false;
  }
  // Continuous asks for no parity, so the next page simply takes the next number: the odd or even
  // start applied to the section's first page only.
  FNextPageOrdinalType = TzaDiveDizuSectionStartType::Continuous;
}

// Only an odd or even start limits the number of the next page. The other start types are reduced
// to Continuous, which CalculatePageOrdinalCore leaves alone.
TzaDiveDizuSectionStartType TdxPageController::CalculateNextPageOrdinalType(const TdxSection& ASection) const {
  using S = TzaDiveDizuSectionStartType;
  const S start = ASection.GeneralSettings().GetStartType();
  return start == S::OddPage || start == S::EvenPage ? start : S::Continuous;
}

// Sets the note counters back when the section's restart type is the one that has just come up:
// NewSection from ApplySectionStart, NewPage from GetNextPageCore. Footnotes and endnotes are
// tested apart, as each has its own setting.
void TdxPageController::RestartNoteCounters(const TdxSection& ASection, TzaDiveDizuLineNumberingRestart ARestart) {
  const auto restart = [&](const TdxSectionFootNote& ANotes, const char16_t* ACounter) {
    if (ANotes.GetNumberingRestartType() != ARestart) return;
    // A counter that does not exist yet has nothing to set back.
    if (TdxCounter* counter = FDocumentLayout->Counters().GetCounter(ACounter))
      counter->SetLastValue(ANotes.GetStartingNumber());
  };
  restart(ASection.FootNote(), u"_counter_footnotes");
  restart(ASection.EndNote(), u"_counter_endnotes");
}

bool TdxPageController::BeginsOnPageAfterItsStart(const TdxSection& ASection, const TdxPage& APage) const {
  TdxPieceTable& story = GetPieceTable();
  const TdxDocumentModelPosition first = APage.GetFirstPosition(story);
  // The comparison is strict: on a page whose text begins at position 500, a section starting at
  // 640 begins after the page's start and one starting at 500 does not. A page without a valid
  // first position gives false.
  return first.GetIsValid() && SectionStart(story, ASection) > first.LogPosition();
}

// A page's client bounds are those of the section that began it. A section that began further down
// has its text bottom worked out from its own settings instead.
int32_t TdxPageController::SectionTextBottom(const TdxSection& ASection, const TdxPage& APage) const {
  return BeginsOnPageAfterItsStart(ASection, APage) ? FPageBoundsCalculator->CalculatePageClientBounds(ASection).Bottom
                                                    : APage.ClientBounds().Bottom;
}

// Used when layout goes on from the middle of a page. RestartNoteCounters would set the counter
// back even if notes earlier on the page or in the section are still counted; here that is done
// only when HasItemFrom finds none.
void TdxPageController::ResumeNoteCounters(int32_t APageStart) {
  using R = TzaDiveDizuLineNumberingRestart;
  const TdxSection& section = *FCurrentSection;
  const int32_t sectionStart = SectionStart(GetPieceTable(), section);
  const auto resume = [&](const TdxSectionFootNote& ANotes, const char16_t* ACounter) {
    const R restart = ANotes.GetNumberingRestartType();
    if (restart != R::NewPage && restart != R::NewSection) return;
    TdxCounter* counter = FDocumentLayout->Counters().GetCounter(ACounter);
    // With a page starting at 900 and a section at 300, numbering by page asks for items from 900
    // on and numbering by section from 300 on.
    if (counter && !counter->HasItemFrom(restart == R::NewPage ? APageStart : sectionStart))
      counter->SetLastValue(ANotes.GetStartingNumber());
  };
  resume(section.FootNote(), u"_counter_footnotes");
  resume(section.EndNote(), u"_counter_endnotes");
}

void TdxPageController::ApplySectionStart(TdxSection& ASection) {
  FNextPageOrdinalType = CalculateNextPageOrdinalType(ASection);
  RestartNoteCounters(ASection, TzaDiveDizuLineNumberingRestart::NewSection);
}

TdxCalculatePageOrdinalResult TdxPageController::CalculatePageOrdinal(bool AFirstPageOfSection) const {
  const TdxPage* last = GetPages().Last();
  // Without a page the previous ordinal counts as 0, so numbering that continues starts at 1.
  return CalculatePageOrdinalCore(last ? last->PageOrdinal() : 0, last ? last->NumSkippedPages() : 0,
                                  AFirstPageOfSection);
}

// Gives the next page's number, raised by one when it misses the parity the section asks for.
// After page 4, an EvenPage start first gets 5, which is odd, and so becomes 6 with one more
// skipped page; an OddPage start keeps 5.
TdxCalculatePageOrdinalResult TdxPageController::CalculatePageOrdinalCore(int32_t APreviousPageOrdinal,
                                                                          int32_t ANumSkippedPages,
                                                                          bool AFirstPageOfSection) const {
  using S = TzaDiveDizuSectionStartType;
  const TdxSectionPageNumbering& numbering = FCurrentSection->PageNumbering();
  // The section's own first number counts only on its first page and only when numbering does not
  // continue. The parity test below applies to it as well: a first number of 1 with an EvenPage
  // start becomes 2.
  const int32_t ordinal = AFirstPageOfSection && !numbering.GetContinueNumbering() ? numbering.GetFirstPageNumber()
                                                                                   : APreviousPageOrdinal + 1;
  const bool even = ordinal % 2 == 0;
  if ((FNextPageOrdinalType == S::OddPage && even) || (FNextPageOrdinalType == S::EvenPage && !even))
    return {ordinal + 1, ANumSkippedPages + 1};
  return {ordinal, ANumSkippedPages};
}

std::unique_ptr<TdxPage> TdxPageController::GetNextPageCore() {
  auto page = std::make_unique<TdxPage>();
  page->SetBounds(FPageBounds);
  page->SetClientBounds(FPageClientBounds);
  // Done while the page is being made, before its header, footer or text is formatted.
  RestartNoteCounters(*FCurrentSection, TzaDiveDizuLineNumberingRestart::NewPage);
  return page;
}

// Closes the last page, makes the next one and formats its header and footer. The order matters:
// the ordinal is worked out from the page before, and the text bounds are known only after the
// header and footer.
TdxPage* TdxPageController::GetNextPage(bool AKeepFloatingObjects) {
  // While a table is being formatted its pages are not reported as complete. EndTableFormatting
  // does that afterwards.
  if (!GetPages().IsEmpty() && !FTableStarted) PageContentFormattingComplete(*GetPages().Last());
  // Must come before the header and footer are formatted, so that what they place is not cleared.
  ClearLayouts(AKeepFloatingObjects);
  std::unique_ptr<TdxPage> owned = GetNextPageCore();
  TdxPage& page = *owned;
  page.SetPageIndex(GetPageCount());
  // Has to run before the page is added, as it takes the last page in the collection for the
  // previous one.
  const TdxCalculatePageOrdinalResult ordinal = CalculatePageOrdinal(FFirstPageOfSection);
  page.SetPageOrdinal(ordinal.PageOrdinal);
  page.SetNumSkippedPages(ordinal.SkippedPageCount);
  page.SetNumPages(GetDocumentModel().ExtendedDocumentProperties().FPages);
  // The parity demand is used up by this page; kept, it would also push the page after it to an
  // odd or even number.
  FNextPageOrdinalType = TzaDiveDizuSectionStartType::Continuous;
  // Moving the pointer leaves the page object where it is, so the reference taken above stays
  // valid.
  GetPages().Add(std::move(owned));
  RaisePageFormattingStarted(page);
  // Either flag makes this the section's first page for the header and footer. The page number
  // above depends on FFirstPageOfSection alone.
  const bool firstPageOfSection = FNextSection || FFirstPageOfSection;
  FormatHeader(page, firstPageOfSection);
  FormatFooter(page, firstPageOfSection);
  FCurrentPageClientBounds = page.ClientBounds();
  FFirstPageOfSection = false;
  FNextSection = false;
  RaisePageCountChanged();
  ResetPageLastRunIndex();
  return &page;
}

// With no page there is nothing to complete, which counts as success. OrphanedFloatingObjects
// means that the last page must be laid out again.
TdxCompleteFormattingResult TdxPageController::CompleteCurrentPageFormatting() {
  TdxPage* page = GetPages().Last();
  return page && !AppendFloatingObjectsToPage(*page) ? TdxCompleteFormattingResult::OrphanedFloatingObjects
                                                     : TdxCompleteFormattingResult::Success;
}

void TdxPageController::FinalizePagePrimaryFormatting(TdxPage& APage, bool ADocumentEnded) {
  if (ADocumentEnded) AppendFloatingObjectsToPage(APage);
  const TdxPageArea* area = APage.Areas().Last();
  // The section already has an area on this page, so the next page cannot be its first.
  if (area && area->Section() == FCurrentSection) FFirstPageOfSection = false;
}

void TdxPageController::BeginTableFormatting() {
  // A call while a table is already started keeps the first count, so the pages to be reported
  // later still begin where the outer call began.
  if (!FTableStarted) FPagesBeforeTable = GetPageCount();
  FTableStarted = true;
}

// Takes off the pages made during the table and adds them back one at a time, reporting the page
// before each as complete. With 3 pages before the table and 6 after it, items 2, 3 and 4 are
// reported, each while it is the last page, and item 5 stays open.
void TdxPageController::EndTableFormatting() {
  FTableStarted = false;
  std::vector<TdxReference<TdxPage>> pages;
  TdxPageCollection& all = GetPages();
  // The references keep the pages alive while DeleteRange takes them out of the collection.
  for (int32_t i = FPagesBeforeTable; i < all.GetCount(); ++i) pages.emplace_back(all.GetItem(i));
  all.DeleteRange(FPagesBeforeTable, all.GetCount() - FPagesBeforeTable);
  for (TdxReference<TdxPage>& page : pages) {
    if (TdxPage* last = all.Last()) PageContentFormattingComplete(*last);
    all.Add(page.Get());
  }
}

void TdxPageController::RemoveLastPage() { GetPages().Delete(GetPageCount() - 1); }

// Takes pages off the end as long as they hold endnotes and no text area, and stops at the first
// page with text, even if endnotes follow that text.
void TdxPageController::RemoveEndNotePages() {
  TdxPageCollection& pages = GetPages();
  const int32_t count = pages.GetCount();
  while (!pages.IsEmpty() && pages.Last()->Areas().IsEmpty() && !pages.Last()->EndNotes().IsEmpty()) RemoveLastPage();
  if (pages.GetCount() != count) RaisePageCountChanged();
}

// A position on no page gives a negative result, whose complement is the index of the page after
// it: -4 stands for page 3.
int32_t TdxPageController::FindPageIndex(const TdxDocumentModelPosition& APos) const {
  return GetPages().FindFirstBoxIndex(GetPieceTable(), APos.LogPosition());
}

// Tells whether a change lies beyond the text of the finished pages while the last page is begun
// but still empty, so that nothing laid out depends on it.
bool TdxPageController::IsPastBegunPage(const TdxDocumentModelPosition& APos, int32_t APageIndex) const {
  const TdxPageCollection& pages = GetPages();
  if (APageIndex < 1 || APageIndex != pages.GetCount() - 1 || !pages.Last()->GetIsEmpty()) return false;
  const TdxPage& before = *pages.GetItem(APageIndex - 1);
  // A section begun on the page is laid out again from its start, as its change may move it.
  const TdxPageArea* area = pages.Last()->Areas().Last();
  if (!area || before.Areas().IsEmpty() || area->Section() != before.Areas().Last()->Section()) return false;
  // The position straight after the finished text does not count as past it: if that text ends at
  // 899, 900 gives false and 905 gives true.
  return before.GetLastPosition(GetPieceTable()).LogPosition() + 1 < APos.LogPosition();
}

// Cuts the layout back to the page holding APos and tells the caller how to go on: not at all,
// from the start of the section, or from its middle. It also sets the current section index, which
// the restart methods build on.
TdxClearInvalidatedContentResult TdxPageController::ClearInvalidatedContent(const TdxDocumentModelPosition& APos,
                                                                            int32_t AParagraphIndex,
                                                                            bool AEmptyCurrentRow,
                                                                            bool AKeepFloatingObjects) {
  using R = TdxClearInvalidatedContentResult;
  FTableStarted = false;
  // These pages hold no main text, so they go before the search, which looks for a position in
  // that text.
  RemoveEndNotePages();
  const int32_t found = FindPageIndex(APos);
  const int32_t pageIndex = found < 0 ? ~found : found;
  TdxPageCollection& pages = GetPages();
  if (!AKeepFloatingObjects) {
    // The layouts hold the objects of the last page begun, its header's and footer's too. When the
    // pages after the one laid out again go, all of them go: that page gives its own back.
    const int32_t from = pageIndex + 1 < pages.GetCount() ? 0 : APos.RunIndex();
    FFloatingObjectsLayout->ClearFloatingObjects(from);
    FParagraphFramesLayout->ClearParagraphFrames(from);
  }
  // Nothing at this position has been laid out yet and the current row is empty, so layout can
  // simply go on.
  if ((pageIndex >= pages.GetCount() || IsPastBegunPage(APos, pageIndex)) && AEmptyCurrentRow) {
    if (!pages.IsEmpty() && pages.Last()->GetIsEmpty()) CorrectLastPageOrdinal(AParagraphIndex, pageIndex);
    return R::NoRestart;
  }
  if (pageIndex + 1 < pages.GetCount()) {
    pages.DeleteRange(pageIndex + 1, pages.GetCount() - pageIndex - 1);
    RaisePageCountChanged();
  }
  // Null when the position lies after the last page.
  TdxPage* page = pageIndex < pages.GetCount() ? pages.GetItem(pageIndex) : nullptr;
  if (page) ClearPageFloatingObjects(*page, GetPieceTable(), APos.RunIndex());
  // A position on no page's rows (a framed paragraph's) lies between pages: the page before
  // holds its frame, and is laid out again once the page after it is left empty.
  if (found < 0 && pageIndex > 0)
    ClearPageFloatingObjects(*pages.GetItem(pageIndex - 1), GetPieceTable(), APos.RunIndex());
  TdxDocumentModel& model = GetDocumentModel();
  const TdxSectionCollection& sections = *model.GetSections();
  int32_t sectionIndex = model.LookupSectionIndexByParagraphIndex(AParagraphIndex);
  // The change lies in a later section than the one being laid out. That matters only if the
  // sections between them run together.
  if (FCurrentSectionIndex < sectionIndex) {
    // Sections whose breaks are hidden run together: the change may lie in the current one.
    int32_t reached = sectionIndex;
    const TdxPieceTable& pieceTable = GetPieceTable();
    // Goes back over section ends whose last run is hidden. With section 1 current and a change in
    // section 3, hidden ends of sections 2 and 1 bring reached down to 1, and the layout restarts;
    // a visible end of section 1 leaves it at 2, and nothing has to be done.
    while (reached > 0) {
      const int32_t mark = sections.GetItem(reached - 1)->LastParagraphIndex();
      const TdxSimpleParagraph& paragraph = *pieceTable.GetParagraphs()->GetItem(mark);
      if (pieceTable.VisibleTextFilter()->IsRunVisible(paragraph.GetLastRunIndex())) break;
      --reached;
    }
    if (FCurrentSectionIndex < reached) return R::NoRestart;
  }
  SetCurrentSectionIndex(sectionIndex);
  const TdxSection& section = *sections.GetItem(sectionIndex);
  const TdxSimpleParagraph& paragraph = *GetPieceTable().GetParagraphs()->GetItem(AParagraphIndex);
  // Only a change at the very first position of the section counts as its start. One character
  // further, the section is resumed from its middle.
  if (AParagraphIndex == section.FirstParagraphIndex() && APos.GetRunOffset() == 0 &&
      APos.RunIndex() == paragraph.GetFirstRunIndex()) {
    // The page keeps what the sections before anchored on it, as when this one began there:
    // their objects still push its rows.
    SetCurrentSectionIndex(sectionIndex - 1);
    return R::RestartFromTheStartOfSection;
  }
  return R::Restart;
}

TdxClearInvalidatedContentResult TdxPageController::ClearInvalidatedContentFromTheStartOfRowAtCurrentPage(
    const TdxDocumentModelPosition& APos, int32_t AParagraphIndex, bool& ATableLeft, bool AEmptyCurrentRow,
    TdxTablesController&, bool AKeepFloatingObjects) {
  // Outside table layout there are no cell rows to keep: a started table is left whole.
  ATableLeft = FTableStarted;
  // This call resets FTableStarted, so the flag has to be read before it.
  return ClearInvalidatedContent(APos, AParagraphIndex, AEmptyCurrentRow, AKeepFloatingObjects);
}

void TdxPageController::CorrectLastPageOrdinal(int32_t AParagraphIndex, int32_t) {
  TdxPageCollection& pages = GetPages();
  if (pages.GetCount() < 2) return;
  TdxDocumentModel& model = GetDocumentModel();
  TdxSection& section = *model.GetSections()->GetItem(model.LookupSectionIndexByParagraphIndex(AParagraphIndex));
  const TdxPage& previous = *pages.GetItem(pages.GetCount() - 2);
  // The section must begin straight after the previous page's text: a section starting at 900
  // needs that page to end at 899. Otherwise the empty page continues a section and its number
  // stands.
  if (previous.GetLastPosition(GetPieceTable()).LogPosition() != SectionStart(GetPieceTable(), section) - 1) return;
  FNextPageOrdinalType = CalculateNextPageOrdinalType(section);
  const TdxCalculatePageOrdinalResult ordinal = CalculatePageOrdinal(GetFirstPageOfSection());
  pages.Last()->SetPageOrdinal(ordinal.PageOrdinal);
  pages.Last()->SetNumSkippedPages(ordinal.SkippedPageCount);
  FNextPageOrdinalType = TzaDiveDizuSectionStartType::Continuous;
}

// ---- right-most content ------------------------------------------------------------------

int32_t TdxMaxWidthCalculator::GetMaxRowRight(const TdxRowCollection& ARows, bool ASkipWhiteSpace) {
  // For each row takes the right edge of the last box that counts, then the largest of these. With
  // a word ending at 100, a space ending at 140 and a line break, the row gives 100 when white
  // space is skipped and 140 when it is not. Rows without such a box add nothing, and the result
  // is never below 0.
  int32_t result = 0;
  for (int32_t i = 0; i < ARows.GetCount(); ++i) {
    const TdxBoxCollection& boxes = ARows.GetItem(i)->Boxes();
    for (int32_t j = boxes.GetCount() - 1; j >= 0; --j) {
      const TdxBox& box = *boxes.GetItem(j);
      if (box.IsLineBreak() || (ASkipWhiteSpace && !box.IsNotWhiteSpaceBox())) continue;
      result = std::max(result, box.Bounds().Right);
      // The search ran from the row's end, so boxes further left are not looked at.
      break;
    }
  }
  return result;
}

int32_t TdxMaxWidthCalculator::GetMaxRight(const TdxRowCollection& ARows) { return GetMaxRowRight(ARows, true); }

// Measures the first column only and counts spaces at the row ends, unlike GetMaxRight. The width
// is a right edge in layout coordinates, not a distance from the column's left.
int32_t TdxMaxWidthCalculator::GetMaxWidth(const TdxPageArea& AArea) {
  const TdxColumnCollection& columns = AArea.Columns();
  return columns.IsEmpty() ? 0 : GetMaxRowRight(columns.First()->GetRows(), false);
}

int32_t TdxMaxWidthCalculator::GetMaxWidth(const TdxPage& APage) const {
  int32_t result = 0;
  for (int32_t i = 0; i < APage.Areas().GetCount(); ++i) result = std::max(result, GetMaxWidth(*APage.Areas().GetItem(i)));
  // Reads the existing list only. Foreground and background objects are not counted.
  if (const TdxFloatingObjectBoxList* objects = APage.GetInnerFloatingObjects())
    for (int32_t i = 0; i < objects->GetCount(); ++i) result = std::max(result, objects->GetItem(i)->Bounds().Right);
  return result;
}

// ---- page areas ------------------------------------------------------------------------

TdxPageAreaCollection& TdxPageAreaControllerState::GetAreas() const { return FOwner->GetAreas(); }

TdxPageController& TdxPageAreaControllerState::GetPageController() const { return FOwner->GetPageController(); }

void TdxPageAreaControllerState::BeginSectionFormatting(TdxSection& ASection, int32_t ACurrentColumnsCount) {
  // Comes first because it sets which area is next, and the bounds below are worked out from that.
  ApplySectionStart(ASection, ACurrentColumnsCount);
  CreateCurrentAreaBounds();
}

void TdxPageAreaControllerState::RestartFormattingFromTheStartOfSection(TdxSection&, int32_t) { CreateCurrentAreaBounds(); }

void TdxPageAreaControllerState::RestartFormattingFromTheMiddleOfSection(TdxSection&, int32_t) { CreateCurrentAreaBounds(); }

// Keeps the areas up to the one holding APos and drops those after it. GetAreas gives the last
// page's areas, so the page controller must have cut the pages before.
void TdxPageAreaControllerState::ClearInvalidatedContent(const TdxDocumentModelPosition& APos) {
  TdxPageAreaCollection& areas = GetAreas();
  int32_t index = areas.FindFirstBoxIndex(GetPageController().GetPieceTable(), APos.LogPosition());
  // For a position in no area the complement is the index of the area after it; if that equals the
  // count, nothing is dropped.
  if (index < 0) index = ~index;
  if (index + 1 < areas.GetCount()) areas.DeleteRange(index + 1, areas.GetCount() - index - 1);
}

// The area takes the bounds worked out last, so CreateCurrentAreaBounds must have run for it.
std::unique_ptr<TdxPageArea> TdxPageAreaControllerState::GetNextPageAreaCore() const {
  TdxPageController& controller = GetPageController();
  auto area = std::make_unique<TdxPageArea>(&controller.GetPieceTable(), controller.GetCurrentSection());
  area->SetBounds(FCurrentAreaBounds);
  return area;
}

// The first area gets the whole text bounds of the page, a later one what is left below the area
// before it. With text from 100 to 900 and an area ending at 400, the next runs from 400 to 900.
TdxRect TdxDefaultPageAreaControllerState::CreateCurrentAreaBoundsCore() const {
  TdxRect bounds = GetPageController().CurrentPageClientBounds();
  if (FNextAreaIndex > 0) {
    const TdxPageAreaCollection& areas = GetAreas();
    // The top never passes the bottom, so a full page gives a height of 0, not a negative one. An
    // index beyond the count falls back to the last area, and there must be at least one.
    bounds.Top = std::min(bounds.Bottom, areas.GetItem(std::min(FNextAreaIndex, areas.GetCount()) - 1)->Bounds().Bottom);
  }
  return bounds;
}

// Decides where the section's first area goes; a next area index of 0 means on a new page. A start
// type that is neither a page start nor Continuous needs a new page only when the number of
// columns changes, and otherwise the index stays as it is.
void TdxDefaultPageAreaControllerState::ApplySectionStart(TdxSection& ASection, int32_t ACurrentColumnsCount) {
  const TzaDiveDizuSectionStartType start = ASection.GeneralSettings().GetStartType();
  if (IsPageStart(start))
    FNextAreaIndex = 0;
  else if (start == TzaDiveDizuSectionStartType::Continuous)
    ApplyContinuousSectionStart(ASection);
  else if (ASection.GetActualColumnsCount() != ACurrentColumnsCount)
    FNextAreaIndex = 0;
}

void TdxDefaultPageAreaControllerState::ApplyContinuousSectionStart(TdxSection&) {
  TdxPageCollection& pages = GetPageController().GetPages();
  TdxPage* page = pages.Last();
  // With no area to go below, the section starts on a new page.
  if (!page || page->Areas().IsEmpty()) {
    FNextAreaIndex = 0;
    return;
  }
  // The finished area ends below the text of its longest column, so the next section starts there.
  TdxPageArea& area = *page->Areas().Last();
  // Starting from the top means that an area without rows shrinks to no height. With two columns
  // ending at 300 and 450, the area is cut at 450.
  int32_t bottom = area.Bounds().Top;
  for (int32_t i = 0; i < area.Columns().GetCount(); ++i) {
    const TdxRowCollection& rows = area.Columns().GetItem(i)->GetRows();
    if (!rows.IsEmpty()) bottom = std::max(bottom, ColumnTextBottom(*rows.Last()));
  }
  TdxRect bounds = area.Bounds();
  bounds.Bottom = bottom;
  area.SetBounds(bounds);
  // Points just after the last area, so CreateCurrentAreaBoundsCore reads the bottom set above.
  FNextAreaIndex = page->Areas().GetCount();
}

TdxPageArea* TdxDefaultPageAreaControllerState::GetNextPageArea(bool AKeepFloatingObjects) {
  if (FNextAreaIndex == 0) {
    GetPageController().GetNextPage(AKeepFloatingObjects);
    // GetNextPage renews the page's text bounds, so the area bounds are worked out after it.
    CreateCurrentAreaBounds();
  } else {
    CreateCurrentAreaBounds();
    // No room is left below the last area, so the section goes on at the top of a new page.
    if (CurrentAreaBounds().Height() <= 0) {
      FNextAreaIndex = 0;
      GetPageController().GetNextPage(AKeepFloatingObjects);
      CreateCurrentAreaBounds();
    }
  }
  TdxPageArea* area = GetAreas().Add(GetNextPageAreaCore());
  // An area below others (a Continuous section's) fills the page to its bottom: the next
  // one goes below it, on the next page, and not over it again.
  if (FNextAreaIndex > 0) FNextAreaIndex = GetAreas().GetCount();
  return area;
}

// The page is complete only when the next area cannot go on it. While there is room, its floating
// objects stay in the layouts, as the next area's rows still have to make way for them.
TdxCompleteFormattingResult TdxDefaultPageAreaControllerState::CompleteCurrentAreaFormatting() {
  if (FNextAreaIndex == 0) return GetPageController().CompleteCurrentPageFormatting();
  const TdxRect current = CurrentAreaBounds();
  // Works out the next area's bounds only to learn their height, then puts the current ones back.
  // A height of 0 is the case in which GetNextPageArea turns to a new page.
  CreateCurrentAreaBounds();
  const int32_t nextHeight = CurrentAreaBounds().Height();
  RestoreCurrentAreaBounds(current);
  return nextHeight >= 1 ? TdxCompleteFormattingResult::Success : GetPageController().CompleteCurrentPageFormatting();
}

void TdxDefaultPageAreaControllerState::RestartFormattingFromTheStartOfSection(TdxSection& ASection,
                                                                               int32_t ACurrentAreaIndex) {
  // Laid out again, a Continuous section still starts on the page where the last one ends,
  // and its columns are cut from the area below it, as when it began; one that starts a
  // page starts the next one, and the page before keeps its own text bottom.
  const TzaDiveDizuSectionStartType start = ASection.GeneralSettings().GetStartType();
  const TdxPage* page = GetPageController().GetPages().Last();
  if (IsPageStart(start) && page) {
    const TdxPageAreaCollection& areas = page->Areas();
    const TdxSection* last = areas.IsEmpty() ? nullptr : areas.Last()->Section();
    ContinueInLastArea(ACurrentAreaIndex, last ? GetPageController().SectionTextBottom(*last, *page)
                                               : page->ClientBounds().Bottom);
    // Set after ContinueInLastArea, which makes the next area one below the last and so on the
    // same page.
    FNextAreaIndex = 0;
    return;
  }
  // Gives the last area its full height back first; a Continuous start then cuts it again to the
  // text that is left in its columns.
  ContinueInLastArea(ACurrentAreaIndex, GetPageController().CurrentPageClientBounds().Bottom);
  if (start == TzaDiveDizuSectionStartType::Continuous) {
    ApplyContinuousSectionStart(ASection);
    CreateCurrentAreaBounds();
  }
}

// The section goes on in its last area, so the area is neither cut nor replaced.
void TdxDefaultPageAreaControllerState::RestartFormattingFromTheMiddleOfSection(TdxSection&, int32_t ACurrentAreaIndex) {
  ContinueInLastArea(ACurrentAreaIndex, GetPageController().CurrentPageClientBounds().Bottom);
}

// Makes the last area current again and the one after it next: resuming in area 0 sets the next
// index to 1. A page without areas resets it to 0, so that the next area comes with a new page.
void TdxDefaultPageAreaControllerState::ContinueInLastArea(int32_t ACurrentAreaIndex, int32_t ABottom) {
  FNextAreaIndex = ACurrentAreaIndex + 1;
  TdxPageAreaCollection& areas = GetAreas();
  if (areas.IsEmpty()) {
    FNextAreaIndex = 0;
    CreateCurrentAreaBounds();
    return;
  }
  // The area is filled again, so it reaches down to the text bottom once more.
  TdxPageArea& area = *areas.Last();
  TdxRect bounds = area.Bounds();
  bounds.Bottom = ABottom;
  area.SetBounds(bounds);
  RestoreCurrentAreaBounds(bounds);
}

TdxPageAreaController::TdxPageAreaController(TdxPageController& APageController)
    : FPageController(&APageController), FState(CreateDefaultState(0)) {}

std::unique_ptr<TdxPageAreaControllerState> TdxPageAreaController::CreateDefaultState(int32_t ACurrentAreaIndex) {
  return std::make_unique<TdxDefaultPageAreaControllerState>(*this, ACurrentAreaIndex);
}

// Before the first page there is an empty collection to read from, so callers need no null test.
// It is shared by all controllers and must stay empty: a page has to exist before an area is
// added.
TdxPageAreaCollection& TdxPageAreaController::GetAreas() const {
  static TdxPageAreaCollection none;
  TdxPage* page = FPageController->GetPages().Last();
  return page ? page->Areas() : none;
}

// Needs a page with at least one area. When its only area goes, the page goes too, so that no page
// without text areas is left at the end.
void TdxPageAreaController::RemoveLastPageArea() {
  TdxPage& page = *FPageController->GetPages().Last();
  page.Areas().Delete(page.Areas().GetCount() - 1);
  if (page.Areas().IsEmpty()) FPageController->RemoveLastPage();
}
