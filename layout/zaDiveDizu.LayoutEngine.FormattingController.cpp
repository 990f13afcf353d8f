#include "layout/zaDiveDizu.LayoutEngine.FormattingController.h"

#include "layout/zaDiveDizu.LayoutEngine.FloatingObjects.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphBoxCollection.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphFrameBox.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"

#include <algorithm>
#include <climits>

using TClear = TdxClearInvalidatedContentResult;

namespace {

int32_t IndexOf(const TdxColumnCollection& AColumns, const TdxColumn& AColumn) {
  for (int32_t i = 0; i < AColumns.GetCount(); ++i)
    if (AColumns.GetItem(i) == &AColumn) return i;
  return -1;
}

const TdxSection* LastAreaSection(const TdxPageCollection& APages) {
  const TdxPage* page = APages.Last();
  const TdxPageArea* area = page ? page->Areas().Last() : nullptr;
  return area ? area->Section() : nullptr;
}

}  // namespace

// Keeps the pages a reset takes out of the collection for later disposal: the reset cuts
// the collection to a prefix of what it was.
class TdxDocumentFormattingController::TPagesTakenOut {
public:
  explicit TPagesTakenOut(TdxDocumentFormattingController& AController) : FController(AController) {
    if (!AController.FDeferPageDisposal) return;
    const TdxPageCollection& pages = AController.FPageController->GetPages();
    FPages.reserve(static_cast<size_t>(pages.GetCount()));
    for (int32_t i = 0; i < pages.GetCount(); ++i) FPages.emplace_back(pages.GetItem(i));
  }
  ~TPagesTakenOut() {
    const TdxPageCollection& pages = FController.FPageController->GetPages();
    size_t kept = 0;
    while (kept < FPages.size() && static_cast<int32_t>(kept) < pages.GetCount() &&
           pages.GetItem(static_cast<int32_t>(kept)) == FPages[kept].Get())
      ++kept;
    std::vector<TdxReference<TdxPage>>& discarded = FController.FDiscardedPages;
    for (size_t i = kept; i < FPages.size(); ++i) discarded.push_back(std::move(FPages[i]));
  }
  TPagesTakenOut(const TPagesTakenOut&) = delete;
  TPagesTakenOut& operator=(const TPagesTakenOut&) = delete;

private:
  TdxDocumentFormattingController& FController;
  std::vector<TdxReference<TdxPage>> FPages;
};

TdxDocumentFormattingController::TdxDocumentFormattingController(TdxDocumentLayout& ADocumentLayout,
                                                                 TdxPieceTable& APieceTable)
    : FDocumentLayout(&ADocumentLayout), FPieceTable(&APieceTable) {}

TdxDocumentFormattingController::~TdxDocumentFormattingController() {
  FDiscardedPages.clear();
  FRowsController.reset();
  FPageAreaController.reset();
  FPageController.reset();
}

void TdxDocumentFormattingController::Initialize() {
  FPageController = CreatePageController();
  FPageAreaController = CreatePageAreaController();
  FColumnController = CreateColumnController();
  FRowsController = CreateRowController();
  Reset(false);
  FPageController->OnPageFormattingStarted().Add(
      [this](const TdxPageFormattingCompleteEventArgs& AArgs) { FOnPageFormattingStarted.Invoke(AArgs); });
  FPageController->OnPageFormattingComplete().Add(
      [this](const TdxPageFormattingCompleteEventArgs& AArgs) { OnPageFormattingCompleteCore(*AArgs.Page, false); });
  FPageController->OnPageCountChanged().Add([this] { FOnPageCountChanged.Invoke(); });
  FRowsController->OnBeginNextSectionFormatting().Add(
      [this](const TdxBeginNextSectionFormattingEventArgs& AArgs) { BeginNextSectionFormatting(AArgs.SectionIndex()); });
}

std::unique_ptr<TdxPageAreaController> TdxDocumentFormattingController::CreatePageAreaController() {
  return std::make_unique<TdxPageAreaController>(*FPageController);
}

TdxDocumentModel& TdxDocumentFormattingController::GetDocumentModel() const {
  return static_cast<TdxDocumentModel&>(*FDocumentLayout->DocumentModel());
}

TdxSection& TdxDocumentFormattingController::CurrentSection() const { return *FPageController->GetCurrentSection(); }

TdxColumn* TdxDocumentFormattingController::LastColumn() const {
  const TdxPage* page = FPageController->GetPages().Last();
  const TdxPageArea* area = page ? page->Areas().Last() : nullptr;
  return area ? area->Columns().Last() : nullptr;
}

void TdxDocumentFormattingController::ResetCounters() { FDocumentLayout->Counters().Reset(); }

void TdxDocumentFormattingController::ResetCountersFrom(const TdxDocumentModelPosition& AFrom, const TdxPage& APage) {
  FDocumentLayout->Counters().ResetFrom(AFrom.LogPosition());
  const TdxDocumentModelPosition first = APage.GetFirstPosition(*FPieceTable);
  FPageController->ResumeNoteCounters(first.GetIsValid() ? first.LogPosition() : AFrom.LogPosition());
}

void TdxDocumentFormattingController::Reset(bool AKeepFloatingObjects) {
  const TPagesTakenOut takenOut(*this);
  ResetCore(AKeepFloatingObjects);
}

void TdxDocumentFormattingController::SetDeferPageDisposal(bool AValue) {
  FDeferPageDisposal = AValue;
  if (!AValue) FDiscardedPages.clear();
}

bool TdxDocumentFormattingController::DisposeDiscardedPage() {
  if (FDiscardedPages.empty()) return false;
  FDiscardedPages.pop_back();
  return true;
}

void TdxDocumentFormattingController::ResetCore(bool AKeepFloatingObjects) {
  FRowsController->BeginLayoutPass();
  ResetCounters();
  FPageController->Reset(AKeepFloatingObjects);
  FPageAreaController->Reset(CurrentSection());
  FColumnController->Reset(CurrentSection());
  FRowsController->Reset(CurrentSection(), AKeepFloatingObjects);
}

void TdxDocumentFormattingController::BeginNextSectionFormatting(int32_t ASectionIndex) {
  FPageController->BeginNextSectionFormatting(ASectionIndex);
  const int32_t columnCount = FColumnController->GetTopLevelColumnsCount();
  TdxSection& section = CurrentSection();
  FPageAreaController->BeginSectionFormatting(section, columnCount);
  FColumnController->BeginSectionFormatting(section);
  FRowsController->BeginSectionFormatting(section);
}

// ---- pages and their count ----

void TdxDocumentFormattingController::OnPageFormattingCompleteCore(TdxPage& APage, bool ADocumentEnded) {
  FPageController->FinalizePagePrimaryFormatting(APage, ADocumentEnded);
  FRowsController->OnPageFormattingComplete(CurrentSection(), APage);
  APage.SetPrimaryFormattingComplete(true);
  if (CountsDocumentPages()) UpdatePageCount(APage, ADocumentEnded);
  FOnPageFormattingComplete.Invoke({&APage, ADocumentEnded});
}

void TdxDocumentFormattingController::UpdatePageCount(const TdxPage& APage, bool ADocumentEnded) {
  const int32_t documentCount = GetDocumentModel().ExtendedDocumentProperties().FPages;
  const int32_t count = GetPageCount() + APage.NumSkippedPages();
  // While formatting runs the count never shrinks; at the end it is exact.
  const int32_t newCount = ADocumentEnded ? count : std::max(documentCount, count);
  if (newCount != documentCount) SetPageCount(newCount, ADocumentEnded);
}

void TdxDocumentFormattingController::NotifyDocumentFormattingComplete() {
  FPageController->AddEndNotes();
  if (TdxPage* page = FPageController->GetPages().Last()) OnPageFormattingCompleteCore(*page, true);
}

void TdxDocumentFormattingController::SetPageCount(int32_t APageCount, bool APrimaryFormattingFinished) {
  FPieceTable->ContentType()->SetPageCount(APageCount);
  if (!APrimaryFormattingFinished && FPageCountSinceLastResetSecondaryFormatting < PageCountChangesPerUpdate) {
    ++FPageCountSinceLastResetSecondaryFormatting;
    return;
  }
  FPageCountSinceLastResetSecondaryFormatting = 0;
  TdxPageCollection& pages = FPageController->GetPages();
  for (int32_t i = 0; i < pages.GetCount(); ++i) {
    TdxPage& page = *pages.GetItem(i);
    if (page.NumPages() == APageCount) continue;
    page.SetNumPages(APageCount);
    if (!page.SecondaryFormattingComplete()) continue;
    // Text showing the number of pages is formatted again.
    page.SetSecondaryFormattingComplete(false);
    page.SetCheckSpellingComplete(false);
    FOnResetSecondaryFormattingForPage.Invoke({&page, i});
  }
}

// ---- restart after a change ----

TdxDocumentModelPosition TdxDocumentFormattingController::EnsurePositionVisible(const TdxDocumentModelPosition& APos) const {
  const TdxVisibleTextFilterBase& filter = *FPieceTable->VisibleTextFilter();
  const TdxSimpleParagraphCollection& paragraphs = *FPieceTable->GetParagraphs();
  int32_t paragraphIndex = APos.ParagraphIndex();
  // Back over paragraphs whose mark is hidden: their text runs on into the next paragraph.
  while (paragraphIndex > 0) {
    const TdxSimpleParagraph& previous = *paragraphs.GetItem(paragraphIndex - 1);
    const TdxSimpleParagraph& current = *paragraphs.GetItem(paragraphIndex);
    if (filter.IsRunVisible(previous.GetLastRunIndex())) break;
    if (previous.IsInCell() != current.IsInCell()) break;
    --paragraphIndex;
  }
  return TdxDocumentModelPosition::FromParagraphStart(FPieceTable, paragraphIndex);
}

TdxDocumentModelPosition TdxDocumentFormattingController::ResetFrom(TdxDocumentModelPosition& AFrom,
                                                                    bool AKeepFloatingObjects) {
  const TPagesTakenOut takenOut(*this);
  // An edit restarts at the start of the outermost table it touched, or outside tables: the
  // breaks of a table pass it cut short belong to a layout that is being redone.
  FRowsController->TablesController().TableBreaks().RemoveAllTableBreaks();
  // So does the end a page was given before the anchor of an object it gave up: it names a run
  // the change may have moved, and the page laid out again finds the object again.
  FPageController->ResetPageLastRunIndex();
  FRowsController->BeginLayoutPass();
  return ResetFromCore(AFrom, AKeepFloatingObjects);
}

TdxDocumentModelPosition TdxDocumentFormattingController::ResetFromCore(TdxDocumentModelPosition& AFrom,
                                                                        bool AKeepFloatingObjects) {
  if (AFrom.LogPosition() != FPieceTable->GetParagraphs()->GetItem(AFrom.ParagraphIndex())->GetLogPosition())
    return ResetFromRowCore(AFrom, AKeepFloatingObjects);
  const int32_t changed = AFrom.ParagraphIndex();
  AFrom = EnsurePositionVisible(AFrom);
  // The paragraphs stepped back over ran on into the changed one: their boxes hold its text.
  for (int32_t i = AFrom.ParagraphIndex(); i < changed; ++i)
    FPieceTable->GetParagraphs()->GetItem(i)->BoxCollection().InvalidateBoxes();
  AFrom = WithKeptParagraphs(WithSpacingOfParagraphBefore(AFrom));
  if (AFrom.ParagraphIndex() == 0) {
    ResetCore(AKeepFloatingObjects);
    return AFrom;
  }
  FRowsController->SaveCurrentInfo();
  TClear clear = ClearInvalidatedContent(AFrom, true, AKeepFloatingObjects);
  if (clear == TClear::NoRestart) {
    FDocumentLayout->Counters().ResetFrom(AFrom.LogPosition());
    return AFrom;
  }
  TdxPageCollection& pages = FPageController->GetPages();
  const TdxSection* lastAreaSection = LastAreaSection(pages);
  TdxDocumentModelPosition result = CleanupEmptyBoxes(AFrom);
  // The column laid out on again may hold the first piece of a table that was tried at its foot
  // and begun in the column just dropped: the piece stays there until the table ends, and an
  // edit may come before.
  if (TdxColumn* column = LastColumn()) column->RemoveTablesFrom(AFrom.ParagraphIndex());
  if (pages.IsEmpty()) {
    ResetCore(AKeepFloatingObjects);
    AFrom = TdxDocumentModelPosition::FromParagraphStart(FPieceTable, 0);
    return AFrom;
  }
  TdxPage& page = *pages.Last();
  ClearPageFlags(page);
  // The layout stood where the changed section had begun its area and laid out no row in it
  // yet: that empty area is gone, and the section begins again below the section before
  // instead of running on in its area.
  if (clear == TClear::Restart && lastAreaSection == &CurrentSection() && LastAreaSection(pages) != lastAreaSection) {
    AFrom = TdxDocumentModelPosition::FromParagraphStart(FPieceTable, CurrentSection().FirstParagraphIndex());
    FPageController->SetCurrentSectionIndex(FPageController->GetCurrentSectionIndex() - 1);
    clear = TClear::RestartFromTheStartOfSection;
  }
  const TdxDocumentModelPosition first = page.GetFirstPosition(*FPieceTable);
  if (first.GetIsValid() && first.LogPosition() <= result.LogPosition()) result = first;
  if (clear == TClear::RestartFromTheStartOfSection)
    RestartFormattingFromTheStartOfSection();
  else
    RestartFormattingFromTheMiddleOfSection();
  ResetCountersFrom(AFrom, page);
  return result;
}

void TdxDocumentFormattingController::ResetFromTheStartOfRowAtCurrentPage(const TdxDocumentModelPosition& AFrom,
                                                                          bool AKeepFloatingObjects, bool AForceRestart) {
  ResetFromTheStartOfRowCore(AFrom, AKeepFloatingObjects, AForceRestart, false);
}

void TdxDocumentFormattingController::ResetFromTheStartOfRowCore(const TdxDocumentModelPosition& AFrom,
                                                                 bool AKeepFloatingObjects, bool AForceRestart,
                                                                 bool ALayoutEndedElsewhere) {
  const TClear clear = ClearInvalidatedContent(AFrom, false, AKeepFloatingObjects);
  if (clear == TClear::NoRestart && !AForceRestart) return;
  TdxPage* page = FPageController->GetPages().Last();
  if (!page) return;
  ClearPageFlags(*page);
  if (clear == TClear::RestartFromTheStartOfSection) {
    FPageController->RestartFormattingFromTheStartOfSection();
  } else if (ALayoutEndedElsewhere) {
    // The page, area and column controllers still hold the section the layout ended in.
    RestartPageAreaAndColumnInCurrentSection();
  } else {
    FPageController->RestartFormattingFromTheStartOfRowAtCurrentPage();
    FPageAreaController->RestartFormattingFromTheStartOfRowAtCurrentPage();
    FColumnController->RestartFormattingFromTheStartOfRowAtCurrentPage();
  }
  ResetCountersFrom(AFrom, *page);
  FRowsController->RestartFormattingFromTheStartOfRowAtCurrentPage(CurrentSection(), LastColumn());
}

// After an edit inside a paragraph: the rows before AFrom, on this page and the pages
// before, stay as they are.
TdxDocumentModelPosition TdxDocumentFormattingController::ResetFromRowCore(const TdxDocumentModelPosition& AFrom,
                                                                           bool AKeepFloatingObjects) {
  FRowsController->SaveCurrentInfo();
  ResetFromTheStartOfRowCore(AFrom, AKeepFloatingObjects, true, true);
  const TdxPage* page = FPageController->GetPages().Last();
  const TdxDocumentModelPosition first = page ? page->GetFirstPosition(*FPieceTable) : AFrom;
  return first.GetIsValid() && first.LogPosition() <= AFrom.LogPosition() ? first : AFrom;
}

namespace {

// How many of the boxes begin at or before ALogPosition.
template <class TBox>
int32_t CountStartingAtOrBefore(const TdxBoxCollectionBase<TBox>& ABoxes, const TdxCustomPieceTable& APieceTable,
                                int32_t ALogPosition) {
  return CountBoxesBefore(
      ABoxes, [&](const TBox& ABox) { return ABox.GetFirstPosition(APieceTable).LogPosition() <= ALogPosition; });
}

template <class TBox>
const TBox* LastStartingAtOrBefore(const TdxBoxCollectionBase<TBox>& ABoxes, const TdxCustomPieceTable& APieceTable,
                                   int32_t ALogPosition) {
  const int32_t count = CountStartingAtOrBefore(ABoxes, APieceTable, ALogPosition);
  return count > 0 ? ABoxes.GetItem(count - 1) : nullptr;
}

// AFrames hold a frame of AStory's paragraphs from AParagraphIndex on. A frame behind an
// edit may name stale paragraph indices, but none below where the edit starts.
bool HoldsFrameFrom(const TdxParagraphFrameBoxList* AFrames, const TdxCustomPieceTable& AStory, int32_t AParagraphIndex) {
  for (int32_t i = 0; AFrames && i < AFrames->GetCount(); ++i) {
    const TdxParagraphFrameBox& frame = *AFrames->GetItem(i);
    if (frame.PieceTable() == &AStory && frame.LastParagraphIndex() >= AParagraphIndex) return true;
  }
  return false;
}

// Where the rows laid out on the page before the run ARunIndex end; INT_MIN without any. The
// layout is the one before the change: its boxes are compared by run, not read through the
// model, and only those before the change are taken.
int32_t BottomOfRowsBefore(const TdxPage& APage, int32_t ARunIndex) {
  int32_t bottom = INT_MIN;
  for (int32_t a = 0; a < APage.Areas().GetCount(); ++a) {
    const TdxColumnCollection& columns = APage.Areas().GetItem(a)->Columns();
    for (int32_t c = 0; c < columns.GetCount(); ++c) {
      const TdxRowCollection& rows = columns.GetItem(c)->GetRows();
      for (int32_t r = 0; r < rows.GetCount(); ++r) {
        const TdxRow& row = *rows.GetItem(r);
        if (row.Boxes().IsEmpty() || row.GetFirstFormatterPosition().RunIndex() >= ARunIndex) break;
        bottom = std::max(bottom, row.Bounds().Bottom);
      }
    }
  }
  return bottom;
}

// AObjects, text flowing around them, hold one anchored from AFrom on which reaches up into
// the rows of APage before AFrom: placed after them, it pushed them down. Like a frame's, an
// object's anchor may be stale behind an edit, but never below where the edit starts.
bool HoldsObjectAboveFrom(const TdxFloatingObjectBoxList* AObjects, const TdxPage& APage,
                          const TdxCustomPieceTable& AStory, const TdxDocumentModelPosition& AFrom) {
  int32_t top = INT_MAX;
  for (int32_t i = 0; AObjects && i < AObjects->GetCount(); ++i) {
    const TdxFloatingObjectBox& object = *AObjects->GetItem(i);
    if (object.PieceTable() == &AStory && object.GetStartPos().RunIndex() >= AFrom.RunIndex())
      top = std::min(top, object.ExtendedBounds().Top);
  }
  return top != INT_MAX && top < BottomOfRowsBefore(APage, AFrom.RunIndex());
}

template <class TList>
bool HasAny(const TList* AList) {
  return AList && !AList->IsEmpty();
}

// Notes, floating objects and frames on the page take their place from rows that may come
// after the one restarted from.
bool HoldsMoreThanText(const TdxPage& APage) {
  return !APage.FootNotes().IsEmpty() || !APage.EndNotes().IsEmpty() || HasAny(APage.GetInnerFloatingObjects()) ||
         HasAny(APage.GetInnerForegroundFloatingObjects()) || HasAny(APage.GetInnerBackgroundFloatingObjects()) ||
         HasAny(APage.GetInnerParagraphFrames());
}

// The column of the layout that holds ALogPosition, or the last one before it.
const TdxColumn* ColumnAtOrBefore(const TdxPageCollection& APages, const TdxCustomPieceTable& AStory,
                                  int32_t ALogPosition) {
  const TdxPage* page = LastStartingAtOrBefore(APages, AStory, ALogPosition);
  const TdxPageArea* area = page ? LastStartingAtOrBefore(page->Areas(), AStory, ALogPosition) : nullptr;
  return area ? LastStartingAtOrBefore(area->Columns(), AStory, ALogPosition) : nullptr;
}

// The paragraph starting at ALogPosition begins the column that holds it in the layout.
bool OpensItsColumn(const TdxPageCollection& APages, const TdxCustomPieceTable& AStory, int32_t ALogPosition) {
  const TdxColumn* column = ColumnAtOrBefore(APages, AStory, ALogPosition);
  return column && !column->GetRows().IsEmpty() &&
         column->GetRows().First()->GetFirstPosition(AStory).LogPosition() == ALogPosition;
}

// The row of the layout that holds ALogPosition, or the last one before it.
const TdxRow* RowAtOrBefore(const TdxPageCollection& APages, const TdxCustomPieceTable& AStory, int32_t ALogPosition) {
  const TdxColumn* column = ColumnAtOrBefore(APages, AStory, ALogPosition);
  return column ? LastStartingAtOrBefore(column->GetRows(), AStory, ALogPosition) : nullptr;
}

}  // namespace

const TdxColumn* TdxDocumentFormattingController::PlainColumnHolding(int32_t ALogPosition) const {
  const TdxPage* page = LastStartingAtOrBefore(FPageController->GetPages(), *FPieceTable, ALogPosition);
  if (!page || HoldsMoreThanText(*page)) return nullptr;
  const TdxPageArea* area = LastStartingAtOrBefore(page->Areas(), *FPieceTable, ALogPosition);
  // Balanced or several columns: a row's place depends on rows after it.
  if (!area || area->Columns().GetCount() != 1) return nullptr;
  return area->Columns().First();
}

TdxDocumentModelPosition TdxDocumentFormattingController::EditRestartPosition(
    const TdxDocumentModelPosition& AParagraphStart) const {
  // Two rows back: the first word of the row before the edited one may now fit on the row above.
  constexpr int32_t RowsBack = 2;
  auto& paragraph = static_cast<TdxParagraph&>(*FPieceTable->GetParagraphs()->GetItem(AParagraphStart.ParagraphIndex()));
  const TdxParagraphBoxCollection& boxes = TdxParagraphBoxCollection::Of(paragraph);
  if (!FPieceTable->GetIsMain() || !boxes.IsEdited() || boxes.EditedFirst() < 1 || boxes.ParagraphFormattingChanged() ||
      paragraph.GetCell() || paragraph.GetActualFrameProperties(false) || paragraph.GetKeepLinesTogether())
    return AParagraphStart;
  const int32_t clean = boxes.GetItem(boxes.EditedFirst() - 1)->GetFirstPosition(*FPieceTable).LogPosition();
  const TdxColumn* column = PlainColumnHolding(clean);
  if (!column || column->GetInnerTables()) return AParagraphStart;
  const TdxRowCollection& rows = column->GetRows();
  const int32_t index = CountStartingAtOrBefore(rows, *FPieceTable, clean) - 1 - RowsBack;
  if (index < 0) return AParagraphStart;
  const TdxRow& restart = *rows.GetItem(index);
  const TdxDocumentModelPosition start = restart.GetFirstPosition(*FPieceTable);
  if (restart.Paragraph() != &paragraph || start.LogPosition() <= AParagraphStart.LogPosition()) return AParagraphStart;
  return start;
}

TdxDocumentModelPosition TdxDocumentFormattingController::WithBalancedColumns(const TdxDocumentModelPosition& AFrom) const {
  if (!FPieceTable->GetIsMain() || AFrom.ParagraphIndex() == 0 ||
      AFrom.LogPosition() != FPieceTable->GetParagraphs()->GetItem(AFrom.ParagraphIndex())->GetLogPosition())
    return AFrom;
  const TdxDocumentModel& model = GetDocumentModel();
  const int32_t sectionIndex = model.LookupSectionIndexByParagraphIndex(AFrom.ParagraphIndex());
  const TdxSectionCollection& sections = *model.GetSections();
  const TdxSection& section = *sections.GetItem(sectionIndex);
  int32_t inArea = -1;
  if (sectionIndex > 0 && section.FirstParagraphIndex() == AFrom.ParagraphIndex()) {
    if (sections.GetItem(sectionIndex - 1)->GetActualColumnsCount() > 1) inArea = AFrom.LogPosition() - 1;
  } else if (section.GetActualColumnsCount() > 1) {
    // Balanced before the change or after it: the section may have been the last one, or
    // be followed by a continuous one now.
    inArea = AFrom.LogPosition();
  }
  if (inArea < 0) return AFrom;
  const TdxPage* page = LastStartingAtOrBefore(FPageController->GetPages(), *FPieceTable, inArea);
  const TdxPageArea* area = page ? LastStartingAtOrBefore(page->Areas(), *FPieceTable, inArea) : nullptr;
  if (!area) return AFrom;
  const TdxDocumentModelPosition start = area->GetFirstPosition(*FPieceTable);
  return start.GetIsValid() && start.LogPosition() < AFrom.LogPosition()
             ? TdxDocumentModelPosition::FromParagraphStart(FPieceTable, start.ParagraphIndex())
             : AFrom;
}

TdxDocumentModelPosition TdxDocumentFormattingController::WithFloatingObjects(const TdxDocumentModelPosition& AFrom) const {
  if (!FPieceTable->GetIsMain() || AFrom.ParagraphIndex() == 0) return AFrom;
  const TdxPageCollection& pages = FPageController->GetPages();
  const int32_t count = CountStartingAtOrBefore(pages, *FPieceTable, AFrom.LogPosition());
  const auto pushes = [&](const TdxParagraphFrameBoxList* AFrames, const TdxFloatingObjectBoxList* AObjects,
                          const TdxPage& APage) {
    return HoldsFrameFrom(AFrames, *FPieceTable, AFrom.ParagraphIndex()) ||
           HoldsObjectAboveFrom(AObjects, APage, *FPieceTable, AFrom);
  };
  for (int32_t i = 0; i < count; ++i) {
    const TdxPage& page = *pages.GetItem(i);
    // The page the layout stands on has what it placed so far in the layouts, not yet its own:
    // an edit may come while its rows are laid out again around an object it then gives up.
    if (!pushes(page.GetInnerParagraphFrames(), page.GetInnerFloatingObjects(), page) &&
        (i < pages.GetCount() - 1 || !pushes(&FRowsController->ParagraphFramesLayout().Items(),
                                             &FRowsController->FloatingObjectsLayout().Items(), page)))
      continue;
    const int32_t first = page.GetFirstPosition(*FPieceTable).ParagraphIndex();
    return first < AFrom.ParagraphIndex() ? TdxDocumentModelPosition::FromParagraphStart(FPieceTable, first) : AFrom;
  }
  return AFrom;
}

TdxDocumentModelPosition TdxDocumentFormattingController::WithSpacingOfParagraphBefore(
    const TdxDocumentModelPosition& AFrom) const {
  const int32_t index = AFrom.ParagraphIndex();
  if (!FPieceTable->GetIsMain() || index == 0) return AFrom;
  const auto& previous = static_cast<const TdxParagraph&>(*FPieceTable->GetParagraphs()->GetItem(index - 1));
  if (previous.IsInCell() || previous.GetActualFrameProperties(false)) return AFrom;
  const TdxRow* last = RowAtOrBefore(FPageController->GetPages(), *FPieceTable, previous.GetEndLogPosition());
  if (!last || last->Paragraph() != &previous || !last->GetIsLastParagraphRow()) return AFrom;
  const int32_t spacing =
      GetDocumentModel().ToDocumentLayoutUnitConverter().ToLayoutUnits(previous.GetContextualSpacingAfter());
  return last->GetHeight() - last->LastParagraphRowOriginalHeight() == spacing
             ? AFrom
             : TdxDocumentModelPosition::FromParagraphStart(FPieceTable, index - 1);
}

TdxDocumentModelPosition TdxDocumentFormattingController::WithKeptParagraphs(
    const TdxDocumentModelPosition& AFrom) const {
  if (!FPieceTable->GetIsMain()) return AFrom;
  const TdxSimpleParagraphCollection& paragraphs = *FPieceTable->GetParagraphs();
  const TdxPageCollection& pages = FPageController->GetPages();
  int32_t first = AFrom.ParagraphIndex();
  while (first > 0) {
    const TdxSimpleParagraph& previous = *paragraphs.GetItem(first - 1);
    if (!previous.GetKeepWithNext() || previous.IsInCell() ||
        OpensItsColumn(pages, *FPieceTable, paragraphs.GetItem(first)->GetLogPosition()))
      break;
    --first;
  }
  return first < AFrom.ParagraphIndex() ? TdxDocumentModelPosition::FromParagraphStart(FPieceTable, first) : AFrom;
}

TdxClearInvalidatedContentResult TdxDocumentFormattingController::ClearInvalidatedContent(
    const TdxDocumentModelPosition& AFrom, bool ARoundToParagraphBoundary, bool AKeepFloatingObjects) {
  const TdxDocumentModelPosition position =
      ARoundToParagraphBoundary ? TdxDocumentModelPosition::FromParagraphStart(FPieceTable, AFrom.ParagraphIndex()) : AFrom;
  const bool emptyRow = FRowsController->CurrentRow().Boxes().IsEmpty();
  const TClear clear =
      FPageController->ClearInvalidatedContent(position, AFrom.ParagraphIndex(), emptyRow, AKeepFloatingObjects);
  if (clear == TClear::NoRestart) return clear;
  FPageAreaController->ClearInvalidatedContent(position);
  FColumnController->ClearInvalidatedContent(position);
  if (TdxColumn* column = LastColumn()) FRowsController->ClearInvalidatedContent(*column, position, AFrom.ParagraphIndex());
  return clear;
}

TdxDocumentModelPosition TdxDocumentFormattingController::CleanupEmptyBoxes(const TdxDocumentModelPosition& AFrom) {
  TdxPageCollection& pages = FPageController->GetPages();
  TdxPage* page = pages.Last();
  if (!page) return AFrom;
  TdxPageArea* area = page->Areas().Last();
  if (area) {
    TdxColumn* column = area->Columns().Last();
    if (column && column->GetRows().IsEmpty()) {
      const TdxReference<TdxColumn> kept(column);
      area->Columns().Delete(area->Columns().GetCount() - 1);
      FColumnController->CleanupEmptyBoxes(column);
    }
    if (!area->Columns().IsEmpty()) return AFrom;
    page->Areas().Delete(page->Areas().GetCount() - 1);
  }
  if (!page->Areas().IsEmpty()) return AFrom;
  pages.Delete(pages.GetCount() - 1);
  if (pages.IsEmpty()) return TdxDocumentModelPosition::FromParagraphStart(FPieceTable, 0);
  return pages.Last()->GetLastPosition(*FPieceTable);
}

void TdxDocumentFormattingController::ClearPageFlags(TdxPage& APage) {
  APage.SetPrimaryFormattingComplete(false);
  APage.SetSecondaryFormattingComplete(false);
  APage.SetCheckSpellingComplete(false);
}

void TdxDocumentFormattingController::RestartFormattingFromTheMiddleOfSection() {
  TdxColumn& column = RestartPageAreaAndColumnInCurrentSection();
  FRowsController->RestartFormattingFromTheMiddleOfSection(CurrentSection(), &column);
}

TdxColumn& TdxDocumentFormattingController::RestartPageAreaAndColumnInCurrentSection() {
  TdxPage& page = *FPageController->GetPages().Last();
  TdxPageArea& area = *page.Areas().Last();
  TdxColumn& column = *area.Columns().Last();
  TdxSection& section = *GetDocumentModel().GetSections()->GetItem(FPageController->GetCurrentSectionIndex());
  FPageController->RestartFormattingFromTheMiddleOfSection(section);
  FPageAreaController->RestartFormattingFromTheMiddleOfSection(section, page.Areas().GetCount() - 1);
  const int32_t columnIndex = IndexOf(area.Columns(), column);
  FColumnController->RestartFormattingFromTheMiddleOfSection(section, columnIndex);
  if (columnIndex < static_cast<int32_t>(FColumnController->ColumnsBounds().size()))
    column.SetBounds(FColumnController->CalculateColumnBounds(columnIndex));
  return column;
}

void TdxDocumentFormattingController::RestartFormattingFromTheStartOfSection() {
  TdxPage& page = *FPageController->GetPages().Last();
  TdxPageArea& area = *page.Areas().Last();
  TdxColumn& column = *area.Columns().Last();
  FPageController->RestartFormattingFromTheStartOfSection();
  TdxSection& section = CurrentSection();
  FPageAreaController->RestartFormattingFromTheStartOfSection(section, page.Areas().GetCount() - 1);
  FColumnController->RestartFormattingFromTheStartOfSection(section, IndexOf(area.Columns(), column));
  FRowsController->RestartFormattingFromTheStartOfSection(section, &column);
}

// ---- the plain controller ----

TdxPlainDocumentFormattingController::TdxPlainDocumentFormattingController(TdxDocumentLayout& ADocumentLayout,
                                                                           TdxPieceTable& APieceTable)
    : TdxDocumentFormattingController(ADocumentLayout, APieceTable) {
  Initialize();
}

std::unique_ptr<TdxPageController> TdxPlainDocumentFormattingController::CreatePageController() {
  return std::make_unique<TdxPageController>(DocumentLayout());
}

TdxReference<TdxColumnController> TdxPlainDocumentFormattingController::CreateColumnController() {
  return TdxReference<TdxColumnController>(new TdxColumnController(PageAreaController()));
}

std::unique_ptr<TdxRowsController> TdxPlainDocumentFormattingController::CreateRowController() {
  return std::make_unique<TdxRowsController>(PieceTable(), ColumnController());
}
