/*
 * Runs a find as a chain of intervals around the selection or caret, one interval search per
 * FindNextPosition call. The two row tables hold, for each direction and state, the bounds of the
 * interval, the conditions for searching it and the state that follows. A state turns its row into
 * log positions and passes them back to the provider, whose strategy does the matching. The search
 * context carries the progress from call to call: a match moves its start position on, a miss
 * moves it to the next state, until FindFinish.
 */
#include "model/zaDiveDizu.DocumentModel.Search.Provider.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>
#include <iterator>

namespace {

using TState = TdxSearchState;
using TScope = TdxSearchScope;
using TPlace = TdxSearchStateRow::TPlace;
using TDirection = TzaDiveDizuSearchDirection;

// Short names keep a row on two lines. At is the position the context carries from the last match;
// the Less and Plus places lie GetSearchLimitOffset characters before or after a selection edge.
// In a row, the first condition compares fixed places, and the second one brings in At.
constexpr TPlace SS = TPlace::StartSelection;
constexpr TPlace SE = TPlace::EndSelection;
constexpr TPlace D0 = TPlace::DocumentStart;
constexpr TPlace D1 = TPlace::DocumentEnd;
constexpr TPlace At = TPlace::StartAt;
constexpr TPlace SSLess = TPlace::StartSelectionLessLimit;
constexpr TPlace SSPlus = TPlace::StartSelectionPlusLimit;
constexpr TPlace SELess = TPlace::EndSelectionLessLimit;
constexpr TPlace SEPlus = TPlace::EndSelectionPlusLimit;

// In state order, FindInSelection to FindBeforeCaret. A state whose next state does not
// depend on the places names one place twice.
constexpr TdxSearchStateRow ForwardRows[] = {
    {TState::FindInSelection, TScope::SelectedText, {SS, SE, false}, SS, SE, At, SE, {At, SE, false}, D0, D0,
     TState::FindAfterSelection, TState::FindAfterSelection},
    {TState::FindAfterSelection, TScope::BelowSelectedText, {SE, D1, false}, SELess, D1, At, D1, {At, D1, true}, SS,
     D0, TState::FindFinish, TState::FindBeforeSelection},
    {TState::FindBeforeSelection, TScope::AboveSelectedText, {D0, SS, false}, D0, SSPlus, At, SSPlus, {At, SS, false},
     D0, D0, TState::FindFinish, TState::FindFinish},
    {TState::FindAfterCaret, TScope::BelowSelectedText, {SE, D1, false}, SE, D1, At, D1, {At, D1, false}, SE, D0,
     TState::FindFinish, TState::FindBeforeCaret},
    {TState::FindBeforeCaret, TScope::AboveSelectedText, {D0, SE, false}, D0, SEPlus, At, SEPlus, {At, SE, false}, D0,
     D0, TState::FindFinish, TState::FindFinish},
};

// After and before are meant in the direction of the search, so FindAfterSelection covers the text
// above the selection here. At is the upper bound, and the interval shrinks from its end. The
// widened bounds again belong to the states that have to catch matches lying across an edge
// another state stopped at. Both tables need the same number of rows in the same order, as
// SearchStateRow checks the index against ForwardRows alone.
constexpr TdxSearchStateRow BackwardRows[] = {
    {TState::FindInSelection, TScope::SelectedText, {SS, SE, false}, SS, SE, SS, At, {SS, At, false}, D0, D0,
     TState::FindAfterSelection, TState::FindAfterSelection},
    {TState::FindAfterSelection, TScope::AboveSelectedText, {D0, SS, false}, D0, SSPlus, D0, At, {D0, At, true}, SE,
     D1, TState::FindFinish, TState::FindBeforeSelection},
    {TState::FindBeforeSelection, TScope::BelowSelectedText, {SE, D1, false}, SELess, D1, SELess, At, {SE, At, true},
     D0, D0, TState::FindFinish, TState::FindFinish},
    {TState::FindAfterCaret, TScope::AboveSelectedText, {D0, SS, false}, D0, SS, D0, At, {D0, At, true}, SS, D1,
     TState::FindFinish, TState::FindBeforeCaret},
    {TState::FindBeforeCaret, TScope::BelowSelectedText, {SS, D1, false}, SSLess, D1, SSLess, At, {SS, At, true}, D0,
     D0, TState::FindFinish, TState::FindFinish},
};

// Each instance is a plain function, so the providers can keep constant tables of them and a state
// object is made only when its state is entered.
template <class TStateClass>
std::shared_ptr<IdxTextSearchStateBase> MakeState(TdxTextSearchProvider* AProvider) {
  return std::make_shared<TStateClass>(AProvider);
}

}  // namespace

const TdxSearchStateRow& SearchStateRow(TzaDiveDizuSearchDirection ADirection, TdxSearchState AType) {
  // The subtraction is unsigned: the start state, which comes before FindInSelection, wraps round
  // to a huge index, and FindFinish gives 5. The one check below thus refuses both states that
  // have no row.
  const auto index = static_cast<size_t>(AType) - static_cast<size_t>(TState::FindInSelection);
  if (index >= std::size(ForwardRows)) TzaDiveDizuExceptions::ThrowInternalException();
  return ADirection == TDirection::Forward ? ForwardRows[index] : BackwardRows[index];
}

// TdxTextSearchStateBase

std::unique_ptr<TdxSearchResult> TdxTextSearchStateBase::FindNext(int32_t AStartPosition) {
  // An interval that need not or cannot be searched gives the same empty result as a search
  // without a match, so the provider moves on to the next state in both cases.
  if (GetShouldSearch() && CanSearch(AStartPosition)) return DoSearch(AStartPosition);
  return std::make_unique<TdxSearchResult>();
}

bool TdxTextSearchStateBase::CanSearch(int32_t AStartPosition) const {
  // At the start of an interval the context's position still belongs to the interval before, so it
  // must not decide whether this one is searched.
  return Context().GetStartOfIntervalSearch() || CanSearchFromPosition(AStartPosition);
}

// How far an interval has to reach over an edge to catch matches lying across it. For 4 characters
// it is 3: with the selection's end at 20, the search starts at 17, and a match from 17 to 21 is
// the first one that crosses the edge. The length of a regular expression's match does not follow
// from its pattern, so those intervals are not widened.
int32_t TdxTextSearchStateBase::GetSearchLimitOffset() const {
  const TdxSearchParameters& parameters = FSearchProvider->Parameters();
  if (parameters.UseRegularExpression()) return 0;
  return static_cast<int32_t>(parameters.SearchString().size()) - 1;
}

std::unique_ptr<TdxSearchResult> TdxTextSearchStateBase::DoSearch(int32_t AStart, int32_t AEnd) {
  return FSearchProvider->FindRunInfo(AStart, AEnd);
}

TdxSearchContext& TdxTextSearchStateBase::Context() const { return FSearchProvider->Context(); }

// TdxFindStartState

std::unique_ptr<TdxSearchResult> TdxFindStartState::FindNext(int32_t AStartPosition) {
  // ChangeState replaces the provider's reference to this very object. The copy FindNextPosition
  // holds keeps it alive for the use of FSearchProvider below.
  FSearchProvider->ChangeState(FSearchProvider->Parameters().FindInSelection() ? TState::FindInSelection
                                                                              : TState::FindAfterCaret);
  return FSearchProvider->State().FindNext(AStartPosition);
}

// FindNextPosition asks its current state for scope and next state only after FindNext, and by
// then this state has been replaced. Reaching one of these methods means that order was broken.
TdxSearchScope TdxFindStartState::GetSearchScope() const { TzaDiveDizuExceptions::ThrowInternalException(); }

TdxSearchState TdxFindStartState::GetNextStateType() const { TzaDiveDizuExceptions::ThrowInternalException(); }

std::unique_ptr<TdxSearchResult> TdxFindStartState::DoSearch(int32_t) {
  TzaDiveDizuExceptions::ThrowInternalException();
}

bool TdxFindStartState::CanSearchFromPosition(int32_t) const { TzaDiveDizuExceptions::ThrowInternalException(); }

// TdxFindFinishState

TdxSearchScope TdxFindFinishState::GetSearchScope() const { TzaDiveDizuExceptions::ThrowInternalException(); }

std::unique_ptr<TdxSearchResult> TdxFindFinishState::DoSearch(int32_t) {
  TzaDiveDizuExceptions::ThrowInternalException();
}

bool TdxFindFinishState::CanSearchFromPosition(int32_t) const { TzaDiveDizuExceptions::ThrowInternalException(); }

// TdxTableSearchState

int32_t TdxTableSearchState::Place(TPlace APlace, int32_t AStartAt) const {
  const TdxSearchContext& context = Context();
  const int32_t documentStart = FSearchProvider->PieceTable()->GetDocumentStartLogPosition();
  const int32_t documentEnd = FSearchProvider->PieceTable()->GetDocumentEndLogPosition();
  const int32_t limit = GetSearchLimitOffset();
  switch (APlace) {
    case TPlace::StartSelection: return context.GetStartSelection();
    case TPlace::EndSelection: return context.GetEndSelection();
    case TPlace::DocumentStart: return documentStart;
    case TPlace::DocumentEnd: return documentEnd;
    case TPlace::StartAt: return AStartAt;
    // Widening must not leave the document: with a document start of 0, a selection start of 2 and
    // a limit of 3, the result is 0 and not -1.
    case TPlace::StartSelectionLessLimit: return std::max(documentStart, context.GetStartSelection() - limit);
    case TPlace::StartSelectionPlusLimit: return std::min(context.GetStartSelection() + limit, documentEnd);
    case TPlace::EndSelectionLessLimit: return std::max(documentStart, context.GetEndSelection() - limit);
    case TPlace::EndSelectionPlusLimit: return std::min(context.GetEndSelection() + limit, documentEnd);
  }
  TzaDiveDizuExceptions::ThrowInternalException();
}

bool TdxTableSearchState::Holds(const TdxSearchStateRow::TCondition& ACondition, int32_t AStartAt) const {
  const int32_t left = Place(ACondition.Left, AStartAt);
  const int32_t right = Place(ACondition.Right, AStartAt);
  // The strict form refuses an interval of length zero; the other one still lets both places
  // coincide.
  return ACondition.OrEqual ? left <= right : left < right;
}

TdxSearchState TdxTableSearchState::GetNextStateType() const {
  // Equal places mean that the part of the document still to come is empty: going forward with the
  // selection at the document's start, nothing lies before it and the find is finished. No row
  // names At here, so the 0 passed for it has no effect.
  return Place(FRow.NextLeft, 0) == Place(FRow.NextRight, 0) ? FRow.NextIfEqual : FRow.NextOtherwise;
}

std::unique_ptr<TdxSearchResult> TdxTableSearchState::DoSearch(int32_t AStartPosition) {
  // Going forward through a selection from 10 to 30, the first search covers 10 to 30; once a
  // match has moved the start position to 15, the next covers 15 to 30. Going backward it would
  // cover 10 to 15.
  if (Context().GetStartOfIntervalSearch())
    return TdxTextSearchStateBase::DoSearch(Place(FRow.FirstStart, AStartPosition), Place(FRow.FirstEnd, AStartPosition));
  return TdxTextSearchStateBase::DoSearch(Place(FRow.LaterStart, AStartPosition), Place(FRow.LaterEnd, AStartPosition));
}

// TdxTextSearchProvider

TdxTextSearchProvider::TdxTextSearchProvider(TdxPieceTable* APieceTable, const TdxSearchParameters& AParameters,
                                             TdxSearchContext& AContext)
    : FPieceTable(APieceTable), FParameters(AParameters), FContext(AContext) {}

std::unique_ptr<TdxTextSearchProvider> TdxTextSearchProvider::CreateForwardProvider(
    TdxPieceTable* APieceTable, const TdxSearchParameters& AParameters, TdxSearchContext& AContext) {
  return std::make_unique<TdxTextSearchForwardProvider>(APieceTable, AParameters, AContext);
}

std::unique_ptr<TdxTextSearchProvider> TdxTextSearchProvider::CreateBackwardProvider(
    TdxPieceTable* APieceTable, const TdxSearchParameters& AParameters, TdxSearchContext& AContext) {
  return std::make_unique<TdxTextSearchBackwardProvider>(APieceTable, AParameters, AContext);
}

// The enum value is the index, so the factories must stand in state order. The array's length is
// part of the parameter's type, and a table with another number of entries does not compile.
void TdxTextSearchProvider::SetStateFrom(const TStateFactory (&AFactories)[7], TdxSearchState AType) {
  const auto index = static_cast<size_t>(AType);
  if (index >= std::size(AFactories)) TzaDiveDizuExceptions::ThrowInternalException();
  FState = AFactories[index](this);
}

// Unlike SetState, this also records the state in the context, which the next provider's
// constructor reads.
void TdxTextSearchProvider::ChangeState(TdxSearchState AType) {
  SetState(AType);
  FContext.SetSearchState(AType);
}

// A miss ends only the current interval, so the caller has to go on calling until the context's
// state is FindFinish. Without a selection search the states run from FindAfterCaret to
// FindBeforeCaret to FindFinish, and the middle one is left out if the starting edge already lies
// at the document's border.
std::unique_ptr<TdxRunInfo> TdxTextSearchProvider::FindNextPosition() {
  if (FContext.GetSearchState() == TState::FindFinish) return nullptr;
  // The start state hands over to another state while it runs.
  const std::shared_ptr<IdxTextSearchStateBase> state = FState;
  const std::unique_ptr<TdxSearchResult> result = state->FindNext(FContext.GetStartAt());
  if (result->GetSuccess()) {
    FContext.SetStartOfIntervalSearch(false);
    // This has to come before the match info and the value are taken out of the result, because
    // the new start position is worked out from both.
    FContext.SetStartAt(GetStartAtPosition(*result));
    FContext.SetMatchCount(FContext.GetMatchCount() + 1);
    auto* regexResult = dynamic_cast<TdxRegexSearchResult*>(result.get());
    FContext.SetMatchInfo(regexResult ? regexResult->TakeMatchInfo() : nullptr);
  } else {
    // The next call's provider starts in the next state.
    FContext.SetStartOfIntervalSearch(true);
    // FState is asked and not the local copy, which may be the start state that has no next state.
    // Only the context moves on here, so the scope set below is still that of the interval just
    // searched.
    FContext.SetSearchState(FState->GetNextStateType());
  }
  FContext.SetSearchScope(FState->GetSearchScope());
  return result->TakeValue();
}

std::unique_ptr<TdxSearchResult> TdxTextSearchProvider::FindRunInfo(int32_t AStart, int32_t AEnd) {
  return CreateSearchStrategy()->Match(FParameters.SearchString(), FParameters.SearchOptions(), AStart, AEnd);
}

std::unique_ptr<TdxSearchStrategy> TdxTextSearchProvider::CreateSearchStrategy() {
  return FParameters.UseRegularExpression() ? CreateRegexSearch() : CreateStringSearch();
}

int32_t TdxTextSearchProvider::ReplacementLength(const TdxSearchResult& AResult) const {
  const auto* regexResult = dynamic_cast<const TdxRegexSearchResult*>(&AResult);
  // The replacement of a regular expression is expanded with the match, so the length of the
  // expanded text counts and not that of the replacement string.
  if (FParameters.UseRegularExpression() && regexResult && regexResult->MatchInfo())
    return static_cast<int32_t>(regexResult->MatchInfo()->Result(FParameters.ReplaceString()).size());
  return static_cast<int32_t>(FParameters.ReplaceString().size());
}

int32_t TdxTextSearchProvider::DocumentStart() const { return FPieceTable->GetDocumentStartLogPosition(); }

int32_t TdxTextSearchProvider::DocumentEnd() const { return FPieceTable->GetDocumentEndLogPosition(); }

bool TdxTextSearchProvider::IsHidden(int32_t ALogPosition) const {
  const TdxDocumentModelPosition position = TdxPositionConverter::ToDocumentModelPosition(FPieceTable, ALogPosition);
  return !FPieceTable->VisibleTextFilter()->IsRunVisible(position.RunIndex());
}

// TdxTextSearchForwardProvider

TdxTextSearchForwardProvider::TdxTextSearchForwardProvider(TdxPieceTable* APieceTable,
                                                           const TdxSearchParameters& AParameters,
                                                           TdxSearchContext& AContext)
    : TdxTextSearchProvider(APieceTable, AParameters, AContext) {
  // The call stands in this constructor and not in the base class's, where the virtual SetState
  // would not yet reach this class's table.
  SetState(AContext.GetSearchState());
}

void TdxTextSearchForwardProvider::SetState(TdxSearchState AType) {
  static constexpr TStateFactory factories[] = {
      MakeState<TdxFindStartState>,          MakeState<TdxFindInSelectionForwardState>,
      MakeState<TdxFindAfterSelectionForwardState>, MakeState<TdxFindBeforeSelectionForwardState>,
      MakeState<TdxFindAfterCaretForwardState>,     MakeState<TdxFindBeforeCaretForwardState>,
      MakeState<TdxFindFinishState>,
  };
  SetStateFrom(factories, AType);
}

std::unique_ptr<TdxSearchStrategy> TdxTextSearchForwardProvider::CreateStringSearch() {
  return std::make_unique<TdxTextSearchByStringForwardStrategy>(FPieceTable);
}

std::unique_ptr<TdxSearchStrategy> TdxTextSearchForwardProvider::CreateRegexSearch() {
  return std::make_unique<TdxTextSearchByRegexForwardStrategy>(FPieceTable);
}

int32_t TdxTextSearchForwardProvider::GetStartAtPosition(const TdxSearchResult& AResult) const {
  const int32_t start = AResult.Value()->Start().LogPosition();
  const int32_t end = AResult.Value()->End().LogPosition();
  // Behind the replacement the command puts in the match's place.
  if (IsReplacing()) {
    const int32_t length = ReplacementLength(AResult);
    // A match from 10 to 14 replaced by 6 characters continues at 16. After a deletion the
    // following text has moved up to the start, so the search stays there; if match and
    // replacement are both empty, nothing has moved and one step is needed.
    return start + (length == 0 && start == end ? 1 : length);
  }
  // Plain matches may overlap; an empty match moves on by a character.
  if (FParameters.UseRegularExpression()) return start < end ? end : GetNextVisiblePosition(end);
  // Searching for "aa" in "aaa" finds a match at 0 and, starting again from 1, another at 1.
  return GetNextVisiblePosition(start);
}

int32_t TdxTextSearchForwardProvider::GetNextVisiblePosition(int32_t APosition) const {
  const int32_t next = APosition + 1;
  // A position beyond the document's end is returned as it is, without asking for its run. With
  // the end at 50 the result is 51, which fails even the condition that allows equality and so
  // ends the interval.
  if (next > DocumentEnd() || !IsHidden(next)) return next;
  return FPieceTable->VisibleTextFilter()->GetNextVisibleLogPosition(next, false);
}

// TdxTextSearchBackwardProvider

TdxTextSearchBackwardProvider::TdxTextSearchBackwardProvider(TdxPieceTable* APieceTable,
                                                             const TdxSearchParameters& AParameters,
                                                             TdxSearchContext& AContext)
    : TdxTextSearchProvider(APieceTable, AParameters, AContext) {
  SetState(AContext.GetSearchState());
}

void TdxTextSearchBackwardProvider::SetState(TdxSearchState AType) {
  static constexpr TStateFactory factories[] = {
      MakeState<TdxFindStartState>,           MakeState<TdxFindInSelectionBackwardState>,
      MakeState<TdxFindAfterSelectionBackwardState>, MakeState<TdxFindBeforeSelectionBackwardState>,
      MakeState<TdxFindAfterCaretBackwardState>,     MakeState<TdxFindBeforeCaretBackwardState>,
      MakeState<TdxFindFinishState>,
  };
  SetStateFrom(factories, AType);
}

std::unique_ptr<TdxSearchStrategy> TdxTextSearchBackwardProvider::CreateStringSearch() {
  return std::make_unique<TdxTextSearchByStringBackwardStrategy>(FPieceTable);
}

std::unique_ptr<TdxSearchStrategy> TdxTextSearchBackwardProvider::CreateRegexSearch() {
  return std::make_unique<TdxTextSearchByRegexBackwardStrategy>(FPieceTable);
}

// The result is the upper bound of the next search. For a plain match from 10 to 14 it is 13 if
// that place is visible, so an overlapping match can still end there; a regular expression's match
// gives 10. The length of a replacement plays no part, since it does not shift the text before the
// match.
int32_t TdxTextSearchBackwardProvider::GetStartAtPosition(const TdxSearchResult& AResult) const {
  const int32_t start = AResult.Value()->Start().LogPosition();
  const int32_t end = AResult.Value()->End().LogPosition();
  if (IsReplacing()) return GetPrevVisiblePosition(start);
  if (FParameters.UseRegularExpression()) return start < end ? start : GetPrevVisiblePosition(start);
  return GetPrevVisiblePosition(end);
}

// At the document's start there is no place to step back to and APosition comes back unchanged, so
// the result need not be smaller than the argument.
int32_t TdxTextSearchBackwardProvider::GetPrevVisiblePosition(int32_t APosition) const {
  const int32_t previous = APosition - 1;
  if (previous < DocumentStart()) return APosition;
  if (!IsHidden(previous)) return previous;
  return FPieceTable->VisibleTextFilter()->GetPrevVisibleLogPosition(previous, false);
}
