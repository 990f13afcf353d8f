#pragma once

// Find next, replace and replace all search one interval of the story per call and
// move on to the next interval when it is exhausted: the selection (or from the caret
// on), then the rest of the story after wrapping around, then the search is finished.
// Each interval is a state object; whatever must outlive a call (the state, where to
// go on, the counts) lives in the document's search context, so the commands make a
// new provider for every call.

#include "model/zaDiveDizu.DocumentModel.Core.h"
#include "model/zaDiveDizu.DocumentModel.Search.Strategies.h"
#include "model/zaDiveDizu.DocumentModel.SearchContext.h"

#include <cstdint>
#include <memory>

class TdxPieceTable;
class TdxTextSearchProvider;

class IdxTextSearchStateBase {
public:
  virtual ~IdxTextSearchStateBase() = default;
  virtual TdxSearchScope GetSearchScope() const = 0;
  virtual bool GetShouldSearch() const = 0;
  virtual TdxSearchState GetType() const = 0;
  virtual std::unique_ptr<TdxSearchResult> FindNext(int32_t AStartPosition) = 0;
  virtual TdxSearchState GetNextStateType() const = 0;
};

class TdxTextSearchStateBase : public IdxTextSearchStateBase {
public:
  explicit TdxTextSearchStateBase(TdxTextSearchProvider* ASearchProvider) : FSearchProvider(ASearchProvider) {}

  // Nothing when the state does not search or may not go on from the position.
  std::unique_ptr<TdxSearchResult> FindNext(int32_t AStartPosition) override;

protected:
  // An interval is entered at its start, else searched on from the position.
  virtual bool CanSearch(int32_t AStartPosition) const;
  virtual std::unique_ptr<TdxSearchResult> DoSearch(int32_t AStartPosition) = 0;
  virtual bool CanSearchFromPosition(int32_t AStartPosition) const = 0;

  // How far before a boundary a plain match may begin and still reach across it.
  int32_t GetSearchLimitOffset() const;
  std::unique_ptr<TdxSearchResult> DoSearch(int32_t AStart, int32_t AEnd);
  TdxSearchContext& Context() const;

  TdxTextSearchProvider* FSearchProvider;
};

// Where every search begins: it hands over to the selection's or the caret's state.
class TdxFindStartState : public TdxTextSearchStateBase {
public:
  using TdxTextSearchStateBase::TdxTextSearchStateBase;
  TdxSearchScope GetSearchScope() const override;
  bool GetShouldSearch() const override { return true; }
  TdxSearchState GetType() const override { return TdxSearchState::FindStart; }
  std::unique_ptr<TdxSearchResult> FindNext(int32_t AStartPosition) override;
  TdxSearchState GetNextStateType() const override;

protected:
  std::unique_ptr<TdxSearchResult> DoSearch(int32_t AStartPosition) override;
  bool CanSearchFromPosition(int32_t AStartPosition) const override;
};

class TdxFindFinishState : public TdxTextSearchStateBase {
public:
  using TdxTextSearchStateBase::TdxTextSearchStateBase;
  TdxSearchScope GetSearchScope() const override;
  bool GetShouldSearch() const override { return false; }
  TdxSearchState GetType() const override { return TdxSearchState::FindFinish; }
  TdxSearchState GetNextStateType() const override { return TdxSearchState::FindStart; }

protected:
  std::unique_ptr<TdxSearchResult> DoSearch(int32_t AStartPosition) override;
  bool CanSearchFromPosition(int32_t AStartPosition) const override;
};

// One interval state as a row of the direction's table: its bounds are named places of
// the search (the starting selection, the story's edges, where the last call stopped).
struct TdxSearchStateRow {
  enum class TPlace : uint8_t {
    StartSelection,
    EndSelection,
    DocumentStart,
    DocumentEnd,
    StartAt,
    // Widened by the search limit, within the story.
    StartSelectionLessLimit,
    StartSelectionPlusLimit,
    EndSelectionLessLimit,
    EndSelectionPlusLimit
  };
  // ALeft < ARight, or ALeft <= ARight when AOrEqual.
  struct TCondition {
    TPlace Left;
    TPlace Right;
    bool OrEqual;
  };

  TdxSearchState Type;
  TdxSearchScope Scope;
  TCondition Searches;
  TPlace FirstStart, FirstEnd;
  TPlace LaterStart, LaterEnd;
  TCondition LaterWhile;
  // The next state is NextIfEqual when the two places are equal, else NextOtherwise.
  TPlace NextLeft, NextRight;
  TdxSearchState NextIfEqual, NextOtherwise;
};

class TdxTableSearchState : public TdxTextSearchStateBase {
public:
  TdxTableSearchState(TdxTextSearchProvider* ASearchProvider, const TdxSearchStateRow& ARow)
      : TdxTextSearchStateBase(ASearchProvider), FRow(ARow) {}

  TdxSearchScope GetSearchScope() const override { return FRow.Scope; }
  bool GetShouldSearch() const override { return Holds(FRow.Searches, 0); }
  TdxSearchState GetType() const override { return FRow.Type; }
  TdxSearchState GetNextStateType() const override;

protected:
  std::unique_ptr<TdxSearchResult> DoSearch(int32_t AStartPosition) override;
  bool CanSearchFromPosition(int32_t AStartPosition) const override { return Holds(FRow.LaterWhile, AStartPosition); }

private:
  int32_t Place(TdxSearchStateRow::TPlace APlace, int32_t AStartAt) const;
  bool Holds(const TdxSearchStateRow::TCondition& ACondition, int32_t AStartAt) const;

  const TdxSearchStateRow& FRow;
};

// The row of an interval state (FindInSelection..FindBeforeCaret) of a direction.
const TdxSearchStateRow& SearchStateRow(TzaDiveDizuSearchDirection ADirection, TdxSearchState AType);

// The states of one direction, each the row of its type.
template <TzaDiveDizuSearchDirection ADirection, TdxSearchState AType>
class TdxDirectionalSearchState : public TdxTableSearchState {
public:
  explicit TdxDirectionalSearchState(TdxTextSearchProvider* ASearchProvider)
      : TdxTableSearchState(ASearchProvider, SearchStateRow(ADirection, AType)) {}
};

using TdxFindInSelectionForwardState =
    TdxDirectionalSearchState<TzaDiveDizuSearchDirection::Forward, TdxSearchState::FindInSelection>;
using TdxFindAfterSelectionForwardState =
    TdxDirectionalSearchState<TzaDiveDizuSearchDirection::Forward, TdxSearchState::FindAfterSelection>;
using TdxFindBeforeSelectionForwardState =
    TdxDirectionalSearchState<TzaDiveDizuSearchDirection::Forward, TdxSearchState::FindBeforeSelection>;
using TdxFindAfterCaretForwardState =
    TdxDirectionalSearchState<TzaDiveDizuSearchDirection::Forward, TdxSearchState::FindAfterCaret>;
using TdxFindBeforeCaretForwardState =
    TdxDirectionalSearchState<TzaDiveDizuSearchDirection::Forward, TdxSearchState::FindBeforeCaret>;
using TdxFindInSelectionBackwardState =
    TdxDirectionalSearchState<TzaDiveDizuSearchDirection::Backward, TdxSearchState::FindInSelection>;
using TdxFindAfterSelectionBackwardState =
    TdxDirectionalSearchState<TzaDiveDizuSearchDirection::Backward, TdxSearchState::FindAfterSelection>;
using TdxFindBeforeSelectionBackwardState =
    TdxDirectionalSearchState<TzaDiveDizuSearchDirection::Backward, TdxSearchState::FindBeforeSelection>;
using TdxFindAfterCaretBackwardState =
    TdxDirectionalSearchState<TzaDiveDizuSearchDirection::Backward, TdxSearchState::FindAfterCaret>;
using TdxFindBeforeCaretBackwardState =
    TdxDirectionalSearchState<TzaDiveDizuSearchDirection::Backward, TdxSearchState::FindBeforeCaret>;

class TdxTextSearchProvider {
public:
  // A provider (owned by the caller) whose state follows the context's search state.
  static std::unique_ptr<TdxTextSearchProvider> CreateForwardProvider(TdxPieceTable* APieceTable,
                                                                      const TdxSearchParameters& AParameters,
                                                                      TdxSearchContext& AContext);
  static std::unique_ptr<TdxTextSearchProvider> CreateBackwardProvider(TdxPieceTable* APieceTable,
                                                                       const TdxSearchParameters& AParameters,
                                                                       TdxSearchContext& AContext);
  virtual ~TdxTextSearchProvider() = default;
  TdxTextSearchProvider(const TdxTextSearchProvider&) = delete;
  TdxTextSearchProvider& operator=(const TdxTextSearchProvider&) = delete;

  // The next match (owned by the caller) or null; nothing at once once finished. The
  // strategy's errors (empty pattern, invalid regular expression) pass through.
  virtual std::unique_ptr<TdxRunInfo> FindNextPosition();
  // The state of type AType for this direction, also in the context.
  void ChangeState(TdxSearchState AType);
  std::unique_ptr<TdxSearchResult> FindRunInfo(int32_t AStart, int32_t AEnd);

  TdxPieceTable* PieceTable() const { return FPieceTable; }
  const TdxSearchParameters& Parameters() const { return FParameters; }
  TdxSearchContext& Context() const { return FContext; }
  IdxTextSearchStateBase& State() const { return *FState; }

protected:
  TdxTextSearchProvider(TdxPieceTable* APieceTable, const TdxSearchParameters& AParameters,
                        TdxSearchContext& AContext);
  using TStateFactory = std::shared_ptr<IdxTextSearchStateBase> (*)(TdxTextSearchProvider*);
  // FState made by the direction's factory for AType.
  void SetStateFrom(const TStateFactory (&AFactories)[7], TdxSearchState AType);

  virtual std::unique_ptr<TdxSearchStrategy> CreateSearchStrategy();
  // Where the next call goes on after the match.
  virtual int32_t GetStartAtPosition(const TdxSearchResult& AResult) const = 0;
  virtual std::unique_ptr<TdxSearchStrategy> CreateStringSearch() = 0;
  virtual std::unique_ptr<TdxSearchStrategy> CreateRegexSearch() = 0;
  // A type outside FindStart..FindFinish raises the internal error.
  virtual void SetState(TdxSearchState AType) = 0;

  // The length of the replacement text the match takes.
  int32_t ReplacementLength(const TdxSearchResult& AResult) const;
  bool IsReplacing() const { return FContext.Action() != TdxSearchAction::Find; }
  int32_t DocumentStart() const;
  int32_t DocumentEnd() const;
  // The run at the log position hidden by the story's visible-text filter.
  bool IsHidden(int32_t ALogPosition) const;

  TdxPieceTable* FPieceTable;
  // Shared, so that a state may hand over to the next one while it runs.
  std::shared_ptr<IdxTextSearchStateBase> FState;
  const TdxSearchParameters& FParameters;
  TdxSearchContext& FContext;
};

class TdxTextSearchForwardProvider : public TdxTextSearchProvider {
public:
  // Starts in the context's search state.
  TdxTextSearchForwardProvider(TdxPieceTable* APieceTable, const TdxSearchParameters& AParameters,
                               TdxSearchContext& AContext);

  int32_t GetNextVisiblePosition(int32_t APosition) const;

protected:
  int32_t GetStartAtPosition(const TdxSearchResult& AResult) const override;
  std::unique_ptr<TdxSearchStrategy> CreateStringSearch() override;
  std::unique_ptr<TdxSearchStrategy> CreateRegexSearch() override;
  void SetState(TdxSearchState AType) override;
};

class TdxTextSearchBackwardProvider : public TdxTextSearchProvider {
public:
  // Starts in the context's search state.
  TdxTextSearchBackwardProvider(TdxPieceTable* APieceTable, const TdxSearchParameters& AParameters,
                                TdxSearchContext& AContext);

  int32_t GetPrevVisiblePosition(int32_t APosition) const;

protected:
  int32_t GetStartAtPosition(const TdxSearchResult& AResult) const override;
  std::unique_ptr<TdxSearchStrategy> CreateStringSearch() override;
  std::unique_ptr<TdxSearchStrategy> CreateRegexSearch() override;
  void SetState(TdxSearchState AType) override;
};
