/*
 * Keeps the state of a running find or replace between commands. BeginSearch and EndSearch nest by
 * a counter, and only the outermost pair acts: the first captures the selection as the search's
 * origin when the logical action changes, the last either clears the context or starts listening
 * for selection changes. A selection change made outside a search then clears the context, so the
 * next search starts afresh.
 */
#include "model/zaDiveDizu.DocumentModel.SearchContext.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"

#include <array>

namespace {

using TLogical = TdxSearchLogicalAction;

// Indexed by action, then direction.
constexpr std::array<std::array<TLogical, 2>, 3> GLogicalActions = {{
    {TLogical::FindReplaceForward, TLogical::FindReplaceBackward},
    {TLogical::FindReplaceForward, TLogical::FindReplaceBackward},
    {TLogical::ReplaceAllForward, TLogical::ReplaceAllBackward},
}};

}  // namespace

// The first two actions share a row, so switching between them in the same direction keeps the
// search going, while a new direction restarts it. The lookup is unchecked: actions must be 0 to 2
// and directions 0 or 1.
TdxSearchLogicalAction SearchLogicalAction(TdxSearchAction AAction, TzaDiveDizuSearchDirection ADirection) {
  return GLogicalActions[static_cast<size_t>(AAction)][static_cast<size_t>(ADirection)];
}

void TdxSearchParameters::SetOption(TzaDiveDizuSearchOption AOption, bool AValue) {
  if (AValue)
    FSearchOptions.Include(AOption);
  else
    FSearchOptions.Exclude(AOption);
}

TdxSearchContext::TdxSearchContext(TdxPieceTable* APieceTable) : FPieceTable(APieceTable) {}

// The handler captures this object, so it must be removed before the object goes.
TdxSearchContext::~TdxSearchContext() { StopListening(); }

void TdxSearchContext::BeginSearch(TdxSearchAction AAction, TzaDiveDizuSearchDirection ADirection) {
  if (FSuspendCount == 0) {
    FAction = AAction;
    FDirection = ADirection;
    const TdxSearchLogicalAction logicalAction = SearchLogicalAction(AAction, ADirection);
    // Clear resets the stored action to None, which makes this differ and forces a new start.
    if (logicalAction != FLogicalAction) {
      Initialize();
      FLogicalAction = logicalAction;
    }
    // The search's own selection changes (selecting a match) must not clear it.
    StopListening();
  }
  ++FSuspendCount;
}

void TdxSearchContext::EndSearch() {
  --FSuspendCount;
  if (FSuspendCount != 0) return;
  // While execution is locked, an unfinished search is neither cleared nor watched.
  if (GetEndOfSearch())
    Clear();
  else if (!GetIsExecuteLocked())
    StartListening();
}

void TdxSearchContext::Clear() {
  ClearCore();
  FLogicalAction = TdxSearchLogicalAction::None;
  StopListening();
}

void TdxSearchContext::Initialize() {
  ClearCore();
  const TdxRunInfo& selection = FPieceTable->GetDocumentModel()->GetSelection()->GetInterval();
  // Normalized, so a selection made backwards still gives a start before its end.
  FStartPos = selection.GetNormalizedStart();
  FEndPos = selection.GetNormalizedEnd();
  FStartSelectionPosition = std::make_unique<TdxDocumentModelPositionAnchor>(FStartPos);
  FEndSelectionPosition = std::make_unique<TdxDocumentModelPositionAnchor>(FEndPos);
}

void TdxSearchContext::ClearCore() {
  ResetSearchInfo();
  FStartSelectionPosition.reset();
  FEndSelectionPosition.reset();
  FMatchInfo.reset();
}

void TdxSearchContext::SetMatchInfo(std::unique_ptr<TdxBufferedRegexSearchResult> AValue) {
  if (AValue.get() != FMatchInfo.get()) FMatchInfo = std::move(AValue);
}

std::unique_ptr<TdxSearchCompleteEventArgs> TdxSearchContext::CreateEventArgs(const TdxString& ASearchString,
                                                                              const TdxString& AReplaceString) const {
  auto args = std::make_unique<TdxSearchCompleteEventArgs>();
  args->FAction = FAction;
  args->FDirection = FDirection;
  args->FSearchScope = GetSearchScope();
  args->FMatchCount = GetMatchCount();
  args->FReplaceCount = GetReplaceCount();
  args->FSearchString = ASearchString;
  args->FReplaceString = AReplaceString;
  args->FEntireDocument = GetEndOfSearch();
  return args;
}

// Clear removes this handler while its own notification is still running.
void TdxSearchContext::OnSelectionChanged() { Clear(); }

TdxNotifyEvent& TdxSearchContext::SelectionChangedEvent() const {
  return FPieceTable->GetDocumentModel()->OnInnerSelectionChanged();
}

void TdxSearchContext::StartListening() {
  // Token 0 means not listening, so repeated calls add a single handler and StopListening may be
  // called at any time.
  if (FSelectionChangedToken == 0)
    FSelectionChangedToken = SelectionChangedEvent().Add([this](void*) { OnSelectionChanged(); });
}

void TdxSearchContext::StopListening() {
  if (FSelectionChangedToken == 0) return;
  SelectionChangedEvent().Remove(FSelectionChangedToken);
  FSelectionChangedToken = 0;
}
