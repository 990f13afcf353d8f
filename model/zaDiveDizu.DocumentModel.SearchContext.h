#pragma once

// What find and replace remembers between its commands (find next, replace, replace
// all): where the search started, how far it got and what it counted. The captured
// selection follows the document's edits through position anchors; a selection change
// the user makes between two commands throws the memory away.

#include "foundation/zaDiveDizu.Utils.Types.h"
#include "model/zaDiveDizu.DocumentModel.Core.h"
#include "model/zaDiveDizu.DocumentModel.Intervals.h"
#include "platform/Platform.EnumSet.h"
#include "platform/Platform.MulticastEvent.h"

#include <cstdint>
#include <memory>
#include <string>

class TdxPieceTable;

enum class TdxSearchAction : uint8_t { Find = 0, Replace = 1, ReplaceAll = 2 };
enum class TzaDiveDizuSearchDirection : uint8_t { Forward = 0, Backward = 1 };
enum class TdxSearchLogicalAction : uint8_t {
  None = 0,
  FindReplaceForward = 1,
  FindReplaceBackward = 2,
  ReplaceAllForward = 3,
  ReplaceAllBackward = 4
};
enum class TdxSearchScope : uint8_t { None = 0, SelectedText = 1, AboveSelectedText = 2, BelowSelectedText = 3 };
enum class TdxSearchState : uint8_t {
  FindStart = 0,
  FindInSelection = 1,
  FindAfterSelection = 2,
  FindBeforeSelection = 3,
  FindAfterCaret = 4,
  FindBeforeCaret = 5,
  FindFinish = 6
};
enum class TzaDiveDizuSearchOption : uint8_t { CaseSensitive = 0, WholeWord = 1 };
using TzaDiveDizuSearchOptions = TdxEnumSet<TzaDiveDizuSearchOption, 8>;

// A find and a replace in one direction continue one search; another direction or
// replace-all starts a new one.
TdxSearchLogicalAction SearchLogicalAction(TdxSearchAction AAction, TzaDiveDizuSearchDirection ADirection);

// What the find and replace dialog asks for; one per document model.
class TdxSearchParameters {
public:
  bool GetOption(TzaDiveDizuSearchOption AOption) const { return FSearchOptions.Contains(AOption); }
  void SetOption(TzaDiveDizuSearchOption AOption, bool AValue);
  bool GetCaseSensitive() const { return GetOption(TzaDiveDizuSearchOption::CaseSensitive); }
  void SetCaseSensitive(bool AValue) { SetOption(TzaDiveDizuSearchOption::CaseSensitive, AValue); }
  bool GetFindWholeWord() const { return GetOption(TzaDiveDizuSearchOption::WholeWord); }
  void SetFindWholeWord(bool AValue) { SetOption(TzaDiveDizuSearchOption::WholeWord, AValue); }
  TzaDiveDizuSearchOptions SearchOptions() const { return FSearchOptions; }

  bool FindInSelection() const { return FFindInSelection; }
  void SetFindInSelection(bool AValue) { FFindInSelection = AValue; }
  bool UseRegularExpression() const { return FUseRegularExpression; }
  void SetUseRegularExpression(bool AValue) { FUseRegularExpression = AValue; }
  const TdxString& SearchString() const { return FSearchString; }
  void SetSearchString(const TdxString& AValue) { FSearchString = AValue; }
  const TdxString& ReplaceString() const { return FReplaceString; }
  void SetReplaceString(const TdxString& AValue) { FReplaceString = AValue; }

private:
  TzaDiveDizuSearchOptions FSearchOptions;
  bool FFindInSelection = false;
  bool FUseRegularExpression = false;
  TdxString FSearchString;
  TdxString FReplaceString;
};

// The counters and the state of one search.
class TdxSearchContextInfo {
public:
  int32_t FMatchCount = 0;
  int32_t FReplaceCount = 0;
  // The next step begins at the start of the state's interval, not behind the last match.
  bool FStartOfIntervalSearch = true;
  // Where the next step continues.
  int32_t FLastResult = 0;
  TdxSearchState FSearchState = TdxSearchState::FindStart;
  TdxSearchScope FSearchScope = TdxSearchScope::None;
};

// The match of one regular-expression search step; the search engine's results
// derive from it and the context owns the latest.
class TdxBufferedRegexSearchResult {
public:
  virtual ~TdxBufferedRegexSearchResult() = default;
};

// What the control's search-complete event carries; a handler sets FContinue to go on.
class TdxSearchCompleteEventArgs : public TdxCancelEventArgs {
public:
  TdxSearchAction FAction = TdxSearchAction::Find;
  TzaDiveDizuSearchDirection FDirection = TzaDiveDizuSearchDirection::Forward;
  TdxSearchScope FSearchScope = TdxSearchScope::None;
  int32_t FMatchCount = 0;
  int32_t FReplaceCount = 0;
  TdxString FSearchString;
  TdxString FReplaceString;
  bool FEntireDocument = false;
  bool FContinue = false;
};

// The memory of the running search of the main story. Every command runs between
// BeginSearch and EndSearch; nested pairs only count. Between two commands of an
// unfinished search the context listens to the model's inner selection change and
// clears itself on it, so the next command starts afresh from the new selection.
class TdxSearchContext : public TdxStructureChangedForwarder {
public:
  explicit TdxSearchContext(TdxPieceTable* APieceTable);
  ~TdxSearchContext() override;
  TdxSearchContext(const TdxSearchContext&) = delete;
  TdxSearchContext& operator=(const TdxSearchContext&) = delete;

  TdxPieceTable* PieceTable() const { return FPieceTable; }
  virtual TdxSearchContextInfo& GetSearchInfo() { return *FSearchInfo; }
  virtual void BeginSearch(TdxSearchAction AAction, TzaDiveDizuSearchDirection ADirection);
  virtual void EndSearch();
  // The next outermost EndSearch clears the context.
  virtual void StopSearching() { SetSearchState(TdxSearchState::FindFinish); }
  virtual void Clear();

  int32_t GetMatchCount() const { return FSearchInfo->FMatchCount; }
  void SetMatchCount(int32_t AValue) { FSearchInfo->FMatchCount = AValue; }
  int32_t GetReplaceCount() const { return FSearchInfo->FReplaceCount; }
  void SetReplaceCount(int32_t AValue) { FSearchInfo->FReplaceCount = AValue; }
  bool GetStartOfIntervalSearch() const { return FSearchInfo->FStartOfIntervalSearch; }
  void SetStartOfIntervalSearch(bool AValue) { FSearchInfo->FStartOfIntervalSearch = AValue; }
  int32_t GetStartAt() const { return FSearchInfo->FLastResult; }
  void SetStartAt(int32_t AValue) { FSearchInfo->FLastResult = AValue; }
  TdxSearchState GetSearchState() const { return FSearchInfo->FSearchState; }
  void SetSearchState(TdxSearchState AValue) { FSearchInfo->FSearchState = AValue; }
  TdxSearchScope GetSearchScope() const { return FSearchInfo->FSearchScope; }
  void SetSearchScope(TdxSearchScope AValue) { FSearchInfo->FSearchScope = AValue; }
  bool GetStartOfSearch() const { return GetSearchState() == TdxSearchState::FindStart; }
  bool GetEndOfSearch() const { return GetSearchState() == TdxSearchState::FindFinish; }

  // The captured selection; meaningful only while a search is under way.
  int32_t GetStartSelection() const { return FStartPos.LogPosition(); }
  int32_t GetEndSelection() const { return FEndPos.LogPosition(); }
  bool HasSelectionAnchors() const { return FStartSelectionPosition != nullptr; }

  TdxBufferedRegexSearchResult* MatchInfo() const { return FMatchInfo.get(); }
  // The context takes the match; the one it held goes.
  void SetMatchInfo(std::unique_ptr<TdxBufferedRegexSearchResult> AValue);
  bool GetIsExecuteLocked() const { return FSuspendCount > 0; }
  TdxSearchLogicalAction LogicalAction() const { return FLogicalAction; }
  TdxSearchAction Action() const { return FAction; }
  TzaDiveDizuSearchDirection Direction() const { return FDirection; }
  int32_t SearchOffset() const { return FSearchOffset; }
  void SetSearchOffset(int32_t AValue) { FSearchOffset = AValue; }
  // Whether a selection change now would clear the context.
  bool ListensToSelection() const { return FSelectionChangedToken != 0; }

  // The caller owns the arguments.
  std::unique_ptr<TdxSearchCompleteEventArgs> CreateEventArgs(const TdxString& ASearchString,
                                                              const TdxString& AReplaceString) const;

  // Structure changes move the captured selection: start anchor first, then the end one.
  void ForEachFollower(const TFollowerNotification& ANotify) override {
    if (FStartSelectionPosition) ANotify(*FStartSelectionPosition);
    if (FEndSelectionPosition) ANotify(*FEndSelectionPosition);
  }

private:
  // Starts a new search from the model's current selection.
  void Initialize();
  void ClearCore();
  void ResetSearchInfo() { FSearchInfo = std::make_unique<TdxSearchContextInfo>(); }
  void OnSelectionChanged();
  void StartListening();
  void StopListening();
  TdxNotifyEvent& SelectionChangedEvent() const;

  std::unique_ptr<TdxSearchContextInfo> FSearchInfo = std::make_unique<TdxSearchContextInfo>();
  std::unique_ptr<TdxBufferedRegexSearchResult> FMatchInfo;
  std::unique_ptr<TdxDocumentModelPositionAnchor> FStartSelectionPosition;
  std::unique_ptr<TdxDocumentModelPositionAnchor> FEndSelectionPosition;
  int32_t FSearchOffset = 0;
  TdxPieceTable* FPieceTable;
  TdxSearchLogicalAction FLogicalAction = TdxSearchLogicalAction::None;
  TdxSearchAction FAction = TdxSearchAction::Find;
  TzaDiveDizuSearchDirection FDirection = TzaDiveDizuSearchDirection::Forward;
  int32_t FSuspendCount = 0;
  TdxDocumentModelPosition FStartPos;
  TdxDocumentModelPosition FEndPos;
  TdxNotifyEvent::TToken FSelectionChangedToken = 0;
};
