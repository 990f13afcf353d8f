/*
 * Finds and replaces text in a story, either by plain string in both directions or by regular
 * expression going forward. A plain search keeps an interval of log positions: FindNext clamps it
 * to the searched range, runs the strategy and narrows the interval past the hit, and Replace
 * moves it past the new text. A regex search keeps its last match instead, plus an explicit start
 * after a replacement. Matches turn window-relative character counts into story positions and give
 * out their groups on request. A plain search result has to be initialized before its first
 * FindNext, as the two factories do.
 */
#include "api/zaDiveDizu.NativeSearchResults.h"

#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Search.CharacterIterator.h"
#include "model/zaDiveDizu.DocumentModel.Search.Regex.h"

#include <algorithm>
#include <limits>

namespace {

// A range of two positions that follow the story's edits.
TdxApiRef<IzaDiveDizuDocumentRange> CreateLogRange(TdxNativeSubDocument& ADocument, int32_t AStart, int32_t AEnd) {
  return MakeApiRef<IzaDiveDizuDocumentRange>(
      new TdxNativeDocumentRange(ADocument.CreatePositionCore(AStart), ADocument.CreatePositionCore(AEnd)));
}

// Gives access to the native normalized ends, which hold start before end whichever way the range
// was made. A range of another implementation raises the invalid-cast error.
const TdxNativeDocumentRange& NativeRange(const IzaDiveDizuDocumentRange& ARange) {
  return ApiCast<const TdxNativeDocumentRange>(&ARange);
}

}  // namespace

// ---- plain search ----

TdxNativeSearchResultBase::TdxNativeSearchResultBase(TdxNativeSubDocument& ADocument, const std::u16string& AFindText,
                                                     TzaDiveDizuSearchOptions AOptions,
                                                     TdxApiRef<IzaDiveDizuDocumentRange> ARange)
    : FDocument(&ADocument), FFindText(AFindText), FOptions(AOptions), FRange(std::move(ARange)) {}

// Separate from the constructor because CreateTextSearch is supplied by the derived classes, and a
// virtual call from the base constructor would not reach them.
void TdxNativeSearchResultBase::Initialize() {
  FTextSearch = CreateTextSearch();
  Reset();
}

TdxApiRef<IzaDiveDizuSearchResult> TdxNativeSearchResultBase::CreateNativeSearchResultForward(
    TdxNativeSubDocument& ADocument, const std::u16string& AFindText, TzaDiveDizuSearchOptions ASearchOptions,
    TdxApiRef<IzaDiveDizuDocumentRange> ARange) {
  auto* result = new TdxNativeSearchResultForward(ADocument, AFindText, ASearchOptions, std::move(ARange));
  // The reference takes hold of the object before Initialize runs, so an exception there still
  // releases it.
  TdxApiRef<IzaDiveDizuSearchResult> reference = MakeApiRef<IzaDiveDizuSearchResult>(result);
  result->Initialize();
  return reference;
}

// Differs from the forward factory in the class alone; the order of reference first and Initialize
// second matters here too.
TdxApiRef<IzaDiveDizuSearchResult> TdxNativeSearchResultBase::CreateNativeSearchResultBackward(
    TdxNativeSubDocument& ADocument, const std::u16string& AFindText, TzaDiveDizuSearchOptions ASearchOptions,
    TdxApiRef<IzaDiveDizuDocumentRange> ARange) {
  auto* result = new TdxNativeSearchResultBackward(ADocument, AFindText, ASearchOptions, std::move(ARange));
  TdxApiRef<IzaDiveDizuSearchResult> reference = MakeApiRef<IzaDiveDizuSearchResult>(result);
  result->Initialize();
  return reference;
}

// Opens the interval as wide as it goes; the next UpdateSearchInterval cuts it down to the range.
// Both directions can share this, as each then starts from its own end of the range.
void TdxNativeSearchResultBase::Reset() {
  FCurrentResult = {};
  FStartPosition = 0;
  FEndPosition = std::numeric_limits<int32_t>::max();
}

// On failure the previous hit stays in FCurrentResult, so callers must go by the return value and
// not by whether a result is present.
bool TdxNativeSearchResultBase::FindNext() {
  // Done on each call because edits, including Replace, may have moved the ends of the range since
  // the last one.
  UpdateSearchInterval();
  // Narrowing can push the ends past each other: a backward hit ending at the range start 10
  // leaves an end of 9. Equal ends still go to the strategy.
  if (FEndPosition < FStartPosition) return false;
  const std::unique_ptr<TdxSearchResult> result = FTextSearch->Match(FFindText, FOptions, FStartPosition, FEndPosition);
  if (!result->GetSuccess()) return false;
  FCurrentResult = CreateDocumentRange(*result->Value());
  ChangeSearchInterval(*result->Value());
  return true;
}

// Does nothing before the first hit or when the current result is empty.
void TdxNativeSearchResultBase::Replace(const std::u16string& AReplaceWith) {
  if (!FCurrentResult || FCurrentResult->GetLength() == 0) return;
  TdxNativeSubDocument::CheckValid(FDocument.Get());
  // Both ends are read before the edit, because the result's positions follow the story and would
  // have moved afterwards.
  const int32_t start = NativeRange(*FCurrentResult).NativeNormalizedStart().GetLogPosition();
  const int32_t end = NativeRange(*FCurrentResult).NativeNormalizedEnd().GetLogPosition();
  const int32_t delta = FDocument->Replace(FCurrentResult.Get(), AReplaceWith);
  // Passes the bounds of the new text. For a hit at 10 to 13 replaced by five characters, delta is
  // 2 and the bounds are 10 and 15; a forward search goes on at 15, a backward one ends at 10.
  ChangeSearchIntervalAfterReplace(start, end + delta);
}

TdxApiRef<IzaDiveDizuDocumentRange> TdxNativeSearchResultBase::CreateDocumentRange(const TdxRunInfo& ARangeInfo) {
  return CreateLogRange(*FDocument, ARangeInfo.GetNormalizedStart().LogPosition(),
                        ARangeInfo.GetNormalizedEnd().LogPosition());
}

// Read from the range each time instead of being stored, since its positions follow the story's
// edits.
int32_t TdxNativeSearchResultBase::RangeStart() const {
  return NativeRange(*FRange).NativeNormalizedStart().GetLogPosition();
}

int32_t TdxNativeSearchResultBase::RangeEnd() const {
  return NativeRange(*FRange).NativeNormalizedEnd().GetLogPosition();
}

// Caps the search end in both directions, so a range reaching beyond this position is not searched
// past it.
int32_t TdxNativeSearchResultBase::FinalParagraphMarkPosition() const {
  return FDocument->GetPieceTable()->GetDocumentEndLogPosition();
}

std::unique_ptr<TdxSearchStrategy> TdxNativeSearchResultForward::CreateTextSearch() {
  return std::make_unique<TdxTextSearchByStringForwardStrategy>(FDocument->GetPieceTable());
}

// Moves one position past the start of the hit, not to its end, so overlapping hits are found:
// "aa" in "aaa" at 0 gives 0 to 2, then 1 to 3.
void TdxNativeSearchResultForward::ChangeSearchInterval(const TdxRunInfo& ARangeInfo) {
  FStartPosition = ARangeInfo.GetNormalizedStart().LogPosition() + 1;
}

// Goes on behind the new text. Otherwise replacing "a" with "aa" would find its own output again
// and never finish.
void TdxNativeSearchResultForward::ChangeSearchIntervalAfterReplace(int32_t, int32_t AEnd) { FStartPosition = AEnd; }

// The start keeps its progress and is merely raised to the range start, while the end is taken
// afresh and so grows or shrinks with the range.
void TdxNativeSearchResultForward::UpdateSearchInterval() {
  FStartPosition = std::max(FStartPosition, RangeStart());
  FEndPosition = std::min(RangeEnd(), FinalParagraphMarkPosition());
}

std::unique_ptr<TdxSearchStrategy> TdxNativeSearchResultBackward::CreateTextSearch() {
  return std::make_unique<TdxTextSearchByStringBackwardStrategy>(FDocument->GetPieceTable());
}

// Mirrors the forward rule: the end steps back by one, so the next hit may overlap this one but
// cannot end at the same place.
void TdxNativeSearchResultBackward::ChangeSearchInterval(const TdxRunInfo& ARangeInfo) {
  FEndPosition = ARangeInfo.GetNormalizedEnd().LogPosition() - 1;
}

// The replacement lies behind the new end, so inserted text is not searched again.
void TdxNativeSearchResultBackward::ChangeSearchIntervalAfterReplace(int32_t AStart, int32_t) {
  FEndPosition = AStart;
}

// Here the end carries the progress, so it takes part in the minimum; after Reset it is the
// largest int32_t and the range or document end wins.
void TdxNativeSearchResultBackward::UpdateSearchInterval() {
  FStartPosition = RangeStart();
  FEndPosition = std::min({FEndPosition, RangeEnd(), FinalParagraphMarkPosition()});
}

// ---- regular-expression search ----

TdxNativeRegexSearch::TdxNativeRegexSearch(TdxNativeSubDocument& ADocument, TdxRegularExpressionReference ARegex,
                                           int32_t AMaxGuaranteedSearchResultLength)
    : FDocument(&ADocument),
      FRegex(std::move(ARegex)),
      FMaxGuaranteedSearchResultLength(AMaxGuaranteedSearchResultLength) {}

TdxReference<TdxNativeMatch> TdxNativeRegexSearch::Match(const IzaDiveDizuDocumentRange& ARange) {
  return MatchFrom(NativeRange(ARange).NativeNormalizedStart().GetLogPosition(), ARange);
}

// Searches from AStart to the end of ARange, whose own start is ignored here. A start at or behind
// the end gives an empty reference, so an empty range has no match even for a pattern that matches
// empty text.
TdxReference<TdxNativeMatch> TdxNativeRegexSearch::MatchFrom(int32_t AStart, const IzaDiveDizuDocumentRange& ARange) {
  const int32_t end = NativeRange(ARange).NativeNormalizedEnd().GetLogPosition();
  if (AStart >= end) return {};
  return MatchCore(AStart, std::min(end, FDocument->GetPieceTable()->GetDocumentEndLogPosition()));
}

// Continues at the end of the last match, so matches do not overlap. After an empty match it steps
// one further, or the same match would be found forever: an empty match at 7 continues at 8, one
// at 5 to 9 continues at 9. At the range end the minimum keeps the start at the end, and MatchFrom
// returns nothing.
TdxReference<TdxNativeMatch> TdxNativeRegexSearch::NextMatch(const TdxNativeMatch& AMatch,
                                                            const IzaDiveDizuDocumentRange& ARange) {
  const int32_t end = NativeRange(ARange).NativeNormalizedEnd().GetLogPosition();
  const int32_t matchEnd = AMatch.EndLogPosition();
  const int32_t next = matchEnd == AMatch.LogPosition() ? std::min(matchEnd + 1, end) : matchEnd;
  return MatchFrom(next, ARange);
}

// The search object lives for this call alone. The match's indexes count from found->Offset(), so
// the two must be handed on together.
TdxReference<TdxNativeMatch> TdxNativeRegexSearch::MatchCore(int32_t AStart, int32_t AEnd) {
  TdxBufferedRegexSearchForward search(FDocument->GetPieceTable(), FRegex, FMaxGuaranteedSearchResultLength);
  const std::unique_ptr<TdxBufferedRegexSearchMatch> found = search.Match(AStart, AEnd);
  if (!found) return {};
  return TdxReference<TdxNativeMatch>(new TdxNativeMatch(*FDocument, found->Offset(), found->Match()));
}

TdxApiRef<IzaDiveDizuRegexSearchResult> TdxNativeRegexSearchResult::Create(TdxNativeSubDocument& ADocument,
                                                                          TdxRegularExpressionReference ARegex,
                                                                          TdxApiRef<IzaDiveDizuDocumentRange> ARange) {
  // Read once when the result is created; a later change of the option does not affect this
  // search.
  const int32_t maxLength = ADocument.GetDocumentModel()->SearchOptions().RegExResultMaxGuaranteedLength();
  return MakeApiRef<IzaDiveDizuRegexSearchResult>(
      new TdxNativeRegexSearchResult(ADocument, std::move(ARegex), std::move(ARange), maxLength));
}

TdxNativeRegexSearchResult::TdxNativeRegexSearchResult(TdxNativeSubDocument& ADocument,
                                                       TdxRegularExpressionReference ARegex,
                                                       TdxApiRef<IzaDiveDizuDocumentRange> ARange,
                                                       int32_t AMaxGuaranteedSearchResultLength)
    : FRegexSearch(std::make_unique<TdxNativeRegexSearch>(ADocument, std::move(ARegex), AMaxGuaranteedSearchResultLength)),
      FDocument(&ADocument),
      FRange(std::move(ARange)),
      FMaxGuaranteedSearchResultLength(AMaxGuaranteedSearchResultLength) {}

TdxApiRef<IzaDiveDizuRegexSearchMatch> TdxNativeRegexSearchResult::GetMatch() {
  return TdxApiRef<IzaDiveDizuRegexSearchMatch>(FMatch.Get());
}

// Gives an empty reference until FindNext has succeeded, and again after Reset.
TdxApiRef<IzaDiveDizuDocumentRange> TdxNativeRegexSearchResult::GetCurrentResult() {
  return FMatch ? FMatch->GetRange() : TdxApiRef<IzaDiveDizuDocumentRange>();
}

// Both fields have to go: FindNext looks at FNextStart first, so a leftover one would resume in
// the middle of the range.
void TdxNativeRegexSearchResult::Reset() {
  FMatch = {};
  FNextStart.reset();
}

// An explicit start left by Replace comes before the last match, whose positions describe the text
// before the edit. Without either, the search begins at the range start.
bool TdxNativeRegexSearchResult::FindNext() {
  TdxReference<TdxNativeMatch> match;
  if (FNextStart)
    match = FRegexSearch->MatchFrom(*FNextStart, *FRange);
  else if (FMatch)
    match = FRegexSearch->NextMatch(*FMatch, *FRange);
  else
    match = FRegexSearch->Match(*FRange);
  // A failed search changes neither FMatch nor FNextStart, so the last match stays available.
  if (!match) return false;
  FMatch = match;
  // The start is used up; from here on the new match decides where to continue.
  FNextStart.reset();
  return true;
}

// Has no effect without a match, but unlike the plain search it also handles an empty match, which
// inserts text.
void TdxNativeRegexSearchResult::Replace(const std::u16string& AReplaceWith) {
  if (!FMatch) return;
  TdxNativeSubDocument::CheckValid(FDocument.Get());
  const int32_t end = FMatch->EndLogPosition();
  // Inserts what the match makes of AReplaceWith, not necessarily the string itself. For a match
  // at 5 to 8 replaced by two characters delta is -1 and the search resumes at 7; for an empty
  // match at 5 with two characters inserted it resumes at 5 + 2 + 1 = 8.
  const int32_t delta = FDocument->Replace(FMatch->GetRange().Get(), FMatch->Result(AReplaceWith));
  // Behind the replacement; one further after an empty match, as NextMatch does.
  FNextStart = end + delta + (FMatch->GetLength() == 0 ? 1 : 0);
}

// ---- matches and groups ----

TdxNativeGroup::TdxNativeGroup(TdxNativeSubDocument& ADocument, const TdxDocumentModelPosition& AStart,
                               const TdxDocumentModelPosition& AEnd, std::u16string AValue)
    : FDocument(&ADocument), FStart(AStart), FEnd(AEnd), FValue(std::move(AValue)) {}

TdxApiRef<IzaDiveDizuDocumentPosition> TdxNativeGroup::GetPosition() {
  return FDocument->CreatePositionCore(FStart.LogPosition());
}

TdxApiRef<IzaDiveDizuDocumentRange> TdxNativeGroup::GetRange() {
  // Created on the first request and kept, so later calls return the same range, which follows
  // edits from then on.
  if (!FRange) FRange = CreateLogRange(*FDocument, FStart.LogPosition(), FEnd.LogPosition());
  return FRange;
}

namespace {

// A group's place in the story, counted in visible characters from the window start.
std::pair<TdxDocumentModelPosition, TdxDocumentModelPosition> GroupPlace(const TdxDocumentModelPosition& AOffset,
                                                                         size_t AIndex, size_t ALength) {
  const TdxBufferedDocumentCharacterIteratorForward iterator(AOffset);
  // Story distances can exceed the counts when hidden text lies between. The end is therefore
  // counted from the found start by the same iterator, not computed by adding ALength to a log
  // position.
  const TdxDocumentModelPosition start = iterator.GetPosition(static_cast<int32_t>(AIndex));
  return {start, iterator.GetPosition(start, static_cast<int32_t>(ALength))};
}

}  // namespace

// The base is initialized before FMatch, so AMatch is still intact when the place and text are
// read from it; moving it any earlier would leave them empty. Group 0 is the whole match.
TdxNativeMatch::TdxNativeMatch(TdxNativeSubDocument& ADocument, const TdxDocumentModelPosition& AOffset,
                               TdxRegexMatch AMatch)
    : TdxNativeGroup(ADocument, GroupPlace(AOffset, AMatch.Index(), AMatch.Length()).first,
                     GroupPlace(AOffset, AMatch.Index(), AMatch.Length()).second, AMatch.Group(0)),
      FMatch(std::move(AMatch)),
      FOffset(AOffset) {}

// Makes a new collection on each call, which reads its groups from this match.
TdxApiRef<IzaDiveDizuRegexSearchGroupCollection> TdxNativeMatch::GetGroups() {
  return MakeApiRef<IzaDiveDizuRegexSearchGroupCollection>(new TdxNativeGroupCollection(*this));
}

std::optional<std::pair<TdxDocumentModelPosition, TdxDocumentModelPosition>> TdxNativeMatch::GroupBounds(
    size_t AIndex) const {
  // An index of npos marks a group that took no part in the match. It has to be caught here, since
  // GroupPlace would count it as an offset.
  const size_t index = FMatch.GroupIndex(AIndex);
  if (index == std::u16string::npos) return std::nullopt;
  return GroupPlace(FOffset, index, FMatch.Group(AIndex).size());
}

TdxApiRef<IzaDiveDizuRegexSearchGroup> TdxNativeGroupCollection::GetItem(int32_t AIndex) const {
  // Checked while still signed, because a negative index would turn into a huge one when cast to
  // size_t.
  if (AIndex < 0 || AIndex >= GetCount()) TzaDiveDizuExceptions::ThrowArgumentException(u"AIndex", AIndex);
  const auto index = static_cast<size_t>(AIndex);
  const auto bounds = FMatch->GroupBounds(index);
  // A group that took no part is empty at the match's start.
  const TdxDocumentModelPosition start = bounds ? bounds->first : FMatch->StartPosition();
  return MakeApiRef<IzaDiveDizuRegexSearchGroup>(new TdxNativeGroup(
      FMatch->Document(), start, bounds ? bounds->second : start, FMatch->EngineMatch().Group(index)));
}
