/*
 * Runs a regular expression over the visible text of a piece table through a sliding window of
 * characters, forward or backward. The base class owns the loop: BeginSearch sets up the interval,
 * then each round fills the window, looks for a match and shifts the window on. The two directions
 * supply how text is read, how a match at a window's edge is judged and how positions are counted.
 * FBufferOffset counts the characters already dropped, which makes matches from different windows
 * comparable. All this state belongs to one running search, and BeginSearch resets it.
 */
#include "model/zaDiveDizu.DocumentModel.Search.Regex.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Search.CharacterIterator.h"

#include <algorithm>

// TdxBufferedRegexSearchBase

TdxBufferedRegexSearchBase::TdxBufferedRegexSearchBase(TdxPieceTable* APieceTable,
                                                       std::shared_ptr<const TdxRegularExpression> ARegex,
                                                       int32_t ABufferSize, int32_t ABufferShiftSize)
    : FBufferSize(std::max(1, ABufferSize)),
      FBufferShiftSize(std::max(1, ABufferShiftSize)),
      FRegex(std::move(ARegex)),
      FPieceTable(APieceTable) {
  // Both sizes are at least 1 here. With a shift of 0 the window would stay as it is and Match
  // would try the same text again and again.
  FBuffer.reserve(FBufferSize);
}

// The window is twice the guaranteed length and moves by half its size. With a length of 128,
// windows begin at 0, 128, 256 and so on and hold 256 characters, so a match of up to 128
// characters fits whole into one of them.
TdxBufferedRegexSearchBase::TdxBufferedRegexSearchBase(TdxPieceTable* APieceTable,
                                                       std::shared_ptr<const TdxRegularExpression> ARegex,
                                                       int32_t AMaxGuaranteedSearchResultLength)
    : TdxBufferedRegexSearchBase(APieceTable, std::move(ARegex), 2 * AMaxGuaranteedSearchResultLength,
                                 AMaxGuaranteedSearchResultLength) {}

TdxBufferedRegexSearchBase::~TdxBufferedRegexSearchBase() = default;

// The log position one visible character away from the given one, or nothing when only hidden text
// lies between it and the story's edge.
std::optional<int32_t> TdxBufferedRegexSearchBase::NeighbourVisiblePosition(int32_t ALogPosition,
                                                                            bool ABackward) const {
  const TdxDocumentModelPosition position = TdxPositionConverter::ToDocumentModelPosition(FPieceTable, ALogPosition);
  std::unique_ptr<TIterator> iterator;
  if (ABackward)
    iterator = std::make_unique<TdxBufferedDocumentCharacterIteratorBackward>(position);
  else
    iterator = std::make_unique<TdxBufferedDocumentCharacterIteratorForward>(position);
  const int32_t edge = ABackward ? FPieceTable->GetDocumentStartLogPosition() : FPieceTable->GetDocumentEndLogPosition();
  if (iterator->CountVisibleCharacters(position, edge, 1) == 0) return std::nullopt;
  return iterator->GetPosition(1).LogPosition();
}

// Widens the interval by one visible character on each side, so that the expression sees the
// context of the edges. In plain visible text 10 to 20 becomes 9 to 21. The flags record which
// sides were widened, because those characters must later be kept out of the matches.
void TdxBufferedRegexSearchBase::InitializeSearchInterval(int32_t AStart, int32_t AEnd) {
  FSearchInfo = {};
  FStartPosition = AStart;
  FEndPosition = AEnd;
  const int32_t documentStart = FPieceTable->GetDocumentStartLogPosition();
  const int32_t documentEnd = FPieceTable->GetDocumentEndLogPosition();
  // Widened only by a character there is: hidden text up to the story's edge adds none.
  if (AStart > documentStart)
    if (const auto previous = NeighbourVisiblePosition(AStart, true)) {
      FStartPosition = std::max(documentStart, *previous);
      FSearchInfo.Include(TdxRegexSearchInfo::StartExtended);
    }
  if (AEnd < documentEnd)
    if (const auto next = NeighbourVisiblePosition(AEnd, false)) {
      FEndPosition = std::min(documentEnd, *next);
      FSearchInfo.Include(TdxRegexSearchInfo::EndExtended);
    }
}

void TdxBufferedRegexSearchBase::Initialize(const TdxDocumentModelPosition& ACurrentPosition) {
  FBufferStartPosition = ACurrentPosition;
  FCurrentInputPosition = ACurrentPosition;
  FBuffer.clear();
  FBufferOffset = 0;
  // Distances from the search's start are never negative, so -1 stands for no deferred match.
  FDeferredMatchPosition = -1;
}

std::unique_ptr<TdxBufferedDocumentCharacterIterator> TdxBufferedRegexSearchBase::BeginSearch(int32_t AStart,
                                                                                             int32_t AEnd) {
  // The interval comes first: CalculateStartPosition reads the bounds it has just widened.
  InitializeSearchInterval(AStart, AEnd);
  const TdxDocumentModelPosition start = CalculateStartPosition();
  Initialize(start);
  return CreateIterator(start);
}

std::unique_ptr<TdxBufferedRegexSearchMatch> TdxBufferedRegexSearchBase::Match(int32_t AStart, int32_t AEnd) {
  const std::unique_ptr<TIterator> iterator = BeginSearch(AStart, AEnd);
  for (;;) {
    AppendBuffer(*iterator);
    // Once the text has run out nothing is appended and the shifts drain the window. With 300
    // characters, a window of 256 and a shift of 128 it holds 256, 172, 44 and then 0.
    if (FBuffer.empty()) return nullptr;
    TdxSearchConditions conditions(FBuffer);
    if (const auto match = CalculateMatch(*iterator, *FRegex, conditions)) return CreateResult(*match);
    ShiftBuffer(*iterator, FBufferShiftSize);
  }
}

TdxBufferedRegexSearchResultCollection TdxBufferedRegexSearchBase::Matches(int32_t AStart, int32_t AEnd) {
  const std::unique_ptr<TIterator> iterator = BeginSearch(AStart, AEnd);
  TdxBufferedRegexSearchResultCollection results;
  for (;;) {
    AppendBuffer(*iterator);
    const bool added = ProcessBuffer(*iterator, results);
    // A window that could not be filled has reached the end of the text, so no match in it is
    // waiting for a later window.
    if (static_cast<int32_t>(FBuffer.size()) < FBufferSize) return results;
    // Only a match added in this round has indexes that refer to this window. An older last result
    // would give a meaningless shift.
    const int32_t resultShift = added ? CalculateBufferShiftSize(*results.back()) : 0;
    ShiftBuffer(*iterator, std::max(resultShift, FBufferShiftSize));
    // The next window then begins where the last match ended, and a match may begin
    // right there: it is no remainder of a longer one.
    if (resultShift >= FBufferShiftSize) FDeferredMatchPosition = FBufferOffset;
  }
}

// Collects the window's matches. Windows overlap, so a match can turn up twice; since absolute
// positions grow in search order in both directions, comparing with the last result is enough to
// drop the repeat.
bool TdxBufferedRegexSearchBase::ProcessBuffer(TIterator& AIterator, TdxBufferedRegexSearchResultCollection& AResults) {
  TdxSearchConditions conditions(FBuffer);
  bool added = false;
  while (const auto match = CalculateMatch(AIterator, *FRegex, conditions)) {
    const int32_t position = GetMatchAbsolutePosition(*match);
    // An earlier window may have found it already.
    if (AResults.empty() || AResults.back()->AbsolutePosition() < position) {
      AResults.push_back(CreateResult(*match));
      AResults.back()->SetAbsolutePosition(position);
      added = true;
    }
    // Also needed after a repeat, or the loop would find the same match again.
    CalculateSearchConditions(*match, conditions);
  }
  return added;
}

// Cuts characters off the tail. That is the text read first in a backward search; the forward
// search moves the rest to the front before it comes here.
void TdxBufferedRegexSearchBase::ShiftBuffer(TIterator&, int32_t ADelta) {
  const int32_t delta = std::min(ADelta, static_cast<int32_t>(FBuffer.size()));
  FBufferOffset += delta;
  FBuffer.resize(FBuffer.size() - delta);
}

bool TdxBufferedRegexSearchBase::ShouldRecalcMatchAtStartOfBuffer(TdxSearchConditions& AConditions) const {
  // The widening character gives context but never starts a match.
  if (!FSearchInfo.Contains(TdxRegexSearchInfo::StartExtended)) return false;
  // The character stays in the input as context, and only the place where a match may begin moves
  // on. Start 0 and length 10 become 1 and 9, with the same end.
  ++AConditions.FStartIndex;
  --AConditions.FLength;
  return true;
}

bool TdxBufferedRegexSearchBase::ShouldRecalcMatchAtEndOfBuffer(TdxSearchConditions& AConditions) const {
  if (!FSearchInfo.Contains(TdxRegexSearchInfo::EndExtended)) return false;
  // Shortens the text itself. If "a+" takes all of "aaaa" and the last character is the widening
  // one, the retry sees "aaa" and stays inside the interval.
  --AConditions.FLength;
  return true;
}

// Looks for one visible character beyond what has been read, so remaining hidden text does not
// count as more.
bool TdxBufferedRegexSearchBase::HasMoreText(const TIterator& AIterator) const {
  return CanMoveNext() && AIterator.CountVisibleCharacters(FCurrentInputPosition, ReadLimit(), 1) > 0;
}

// Matches within the conditions' part of the window. Text in front of the start index stays
// visible to the expression, text behind the part is cut off. With AFollow the result is the last
// match instead of the first: of matches at 2, 7 and 11, the one at 11.
std::optional<TdxRegexMatch> TdxBufferedRegexSearchBase::MatchWindow(const TdxRegularExpression& ARegEx,
                                                                     const TdxSearchConditions& AConditions,
                                                                     bool AFollow) const {
  if (AConditions.FLength <= 0) return std::nullopt;
  const std::u16string_view text = AConditions.FInput.substr(0, AConditions.FStartIndex + AConditions.FLength);
  std::optional<TdxRegexMatch> match = ARegEx.Match(text, AConditions.FStartIndex);
  if (!AFollow) return match;
  while (match)
    if (auto next = ARegEx.NextMatch(text, *match))
      match = std::move(next);
    else
      break;
  return match;
}

// The match's indexes count from the window's front, so the result must be made before the window
// shifts and FBufferStartPosition moves on.
std::unique_ptr<TdxBufferedRegexSearchMatch> TdxBufferedRegexSearchBase::CreateResult(const TdxRegexMatch& AMatch) const {
  return std::make_unique<TdxBufferedRegexSearchMatch>(FRegex, FBufferStartPosition, AMatch);
}

// TdxBufferedRegexSearchForward

std::unique_ptr<TdxBufferedDocumentCharacterIterator> TdxBufferedRegexSearchForward::CreateIterator(
    const TdxDocumentModelPosition& APosition) const {
  return std::make_unique<TdxBufferedDocumentCharacterIteratorForward>(APosition);
}

TdxDocumentModelPosition TdxBufferedRegexSearchForward::CalculateStartPosition() const {
  return TdxPositionConverter::ToDocumentModelPosition(FPieceTable, FStartPosition);
}

void TdxBufferedRegexSearchForward::AppendBuffer(TIterator& AIterator) {
  const int32_t wanted = FBufferSize - static_cast<int32_t>(FBuffer.size());
  AIterator.AppendBuffer(wanted);
  // Only characters inside the range: hidden text before its end leads to none beyond it.
  const int32_t read = AIterator.CountVisibleCharacters(FCurrentInputPosition, FEndPosition,
                                                        std::min(wanted, AIterator.GetBufferLength()));
  if (read == 0) return;
  for (int32_t i = 0; i < read; ++i) FBuffer += AIterator.GetCharacters(i);
  FCurrentInputPosition = AIterator.GetPosition(FCurrentInputPosition, read);
  AIterator.ShiftBuffer(read);
}

void TdxBufferedRegexSearchForward::ShiftBuffer(TIterator& AIterator, int32_t ADelta) {
  const int32_t delta = std::min(ADelta, static_cast<int32_t>(FBuffer.size()));
  FBufferStartPosition = AIterator.GetPosition(FBufferStartPosition, delta);
  // With "abcdef" and a delta of 2 the copy leaves "cdefef", and the base method then cuts the
  // last two characters, which gives "cdef".
  std::copy(FBuffer.begin() + delta, FBuffer.end(), FBuffer.begin());
  TdxBufferedRegexSearchBase::ShiftBuffer(AIterator, ADelta);
}

void TdxBufferedRegexSearchForward::CalculateSearchConditions(const TdxRegexMatch& APrevMatch,
                                                              TdxSearchConditions& AConditions) const {
  // On behind the match, and at least one character further.
  const auto next = static_cast<int32_t>(APrevMatch.Index() + std::max<size_t>(APrevMatch.Length(), 1));
  // Keeps the end of the searched part in place. From start 0 and length 10, a match at 3 of
  // length 2 leads to start 5 and length 5; an empty match at 3 leads to 4 and 6.
  AConditions.FLength += AConditions.FStartIndex - next;
  AConditions.FStartIndex = next;
}

std::optional<TdxRegexMatch> TdxBufferedRegexSearchForward::CalculateMatch(TIterator& AIterator,
                                                                          const TdxRegularExpression& ARegEx,
                                                                          TdxSearchConditions& AConditions) {
  if (AConditions.FLength <= 0) return std::nullopt;
  for (;;) {
    std::optional<TdxRegexMatch> match = CalculateMatchCore(ARegEx, AConditions);
    if (!match) return match;
    // A deferred match is let through, as it was seen in the earlier window and begins here by
    // itself. With a window of 256 and a shift of 128, a match from 128 to 256 is put off by the
    // first window and stands at the front of the second.
    if (IsMatchInTheStartOfBuffer(*match) && !IsDeferredMatch(*match)) {
      // The text before it went with an earlier window: this may be the tail of a longer match.
      if (FBufferOffset > 0) {
        CalculateSearchConditions(*match, AConditions);
        continue;
      }
      if (ShouldRecalcMatchAtStartOfBuffer(AConditions)) continue;
    }
    if (IsMatchInTheEndOfBuffer(*match)) {
      // More text could make it longer: the next window decides.
      if (HasMoreText(AIterator)) {
        DeferMatch(*match);
        return std::nullopt;
      }
      // No text is left, so the window's last character may be the widening one.
      if (ShouldRecalcMatchAtEndOfBuffer(AConditions)) continue;
    } else if (IsMatchGreatTheEndOfBuffer(*match)) {
      return std::nullopt;
    }
    return match;
  }
}

// Counted from the search's start: index 10 after 128 dropped characters is 138.
int32_t TdxBufferedRegexSearchForward::GetMatchAbsolutePosition(const TdxRegexMatch& AMatch) const {
  return static_cast<int32_t>(AMatch.Index()) + FBufferOffset;
}

int32_t TdxBufferedRegexSearchForward::CalculateBufferShiftSize(const TdxBufferedRegexSearchMatch& AResult) const {
  return static_cast<int32_t>(AResult.Match().End());
}

// TdxBufferedRegexSearchBackward

std::unique_ptr<TdxBufferedDocumentCharacterIterator> TdxBufferedRegexSearchBackward::CreateIterator(
    const TdxDocumentModelPosition& APosition) const {
  return std::make_unique<TdxBufferedDocumentCharacterIteratorBackward>(APosition);
}

// Reading begins at the interval's end and goes towards its start.
TdxDocumentModelPosition TdxBufferedRegexSearchBackward::CalculateStartPosition() const {
  return TdxPositionConverter::ToDocumentModelPosition(FPieceTable, FEndPosition);
}

void TdxBufferedRegexSearchBackward::AppendBuffer(TIterator& AIterator) {
  const int32_t wanted = FBufferSize - static_cast<int32_t>(FBuffer.size());
  AIterator.AppendBuffer(wanted);
  const int32_t read = AIterator.CountVisibleCharacters(FCurrentInputPosition, FStartPosition,
                                                        std::min(wanted, AIterator.GetBufferLength()));
  // Read back from the current position, stored in document order.
  std::u16string text(read, u'\0');
  // The iterator delivers the nearest character first: "c", "b", "a" are stored as "abc".
  for (int32_t i = 0; i < read; ++i) text[read - 1 - i] = AIterator.GetCharacters(i);
  if (read == 0) return;
  FCurrentInputPosition = AIterator.GetPosition(FCurrentInputPosition, read);
  AIterator.ShiftBuffer(read);
  // The new text goes in front, so the window's start moves back with it and match indexes keep
  // counting from there.
  FBufferStartPosition = AIterator.GetPosition(FBufferStartPosition, read);
  FBuffer.insert(0, text);
}

void TdxBufferedRegexSearchBackward::CalculateSearchConditions(const TdxRegexMatch& APrevMatch,
                                                               TdxSearchConditions& AConditions) const {
  // The next search ends where this match begins: from start 0, a match at 6 leaves the six
  // characters before it.
  AConditions.FLength = static_cast<int32_t>(APrevMatch.Index()) - AConditions.FStartIndex;
}

std::optional<TdxRegexMatch> TdxBufferedRegexSearchBackward::CalculateMatch(TIterator& AIterator,
                                                                           const TdxRegularExpression& ARegEx,
                                                                           TdxSearchConditions& AConditions) {
  if (AConditions.FLength <= 0) return std::nullopt;
  for (;;) {
    std::optional<TdxRegexMatch> match = CalculateMatchCore(ARegEx, AConditions);
    if (!match) return match;
    // The roles of the edges are swapped against the forward search: new text arrives at the
    // front, and dropped text lay behind the end.
    if (IsMatchInTheStartOfBuffer(*match)) {
      // Text in front could make it longer: the next window, which adds it, decides.
      if (HasMoreText(AIterator)) {
        DeferMatch(*match);
        return std::nullopt;
      }
      if (ShouldRecalcMatchAtStartOfBuffer(AConditions)) continue;
    }
    if (IsMatchInTheEndOfBuffer(*match) && !IsDeferredMatch(*match)) {
      // The text behind it went with an earlier window.
      if (FBufferOffset > 0) {
        CalculateSearchConditions(*match, AConditions);
        continue;
      }
      if (ShouldRecalcMatchAtEndOfBuffer(AConditions)) continue;
    }
    return match;
  }
}

// The distance from the search's start at the end of the interval back to the match's beginning.
// It grows towards the front of the story, as ProcessBuffer needs.
int32_t TdxBufferedRegexSearchBackward::GetMatchAbsolutePosition(const TdxRegexMatch& AMatch) const {
  return static_cast<int32_t>(FBuffer.size()) + FBufferOffset - static_cast<int32_t>(AMatch.Index());
}

// Drops the match and what lies behind it: in a window of 256 a match at 40 gives 216, and the 40
// characters before it remain.
int32_t TdxBufferedRegexSearchBackward::CalculateBufferShiftSize(const TdxBufferedRegexSearchMatch& AResult) const {
  return static_cast<int32_t>(FBuffer.size() - AResult.Match().Index());
}

// The distance to the match's end, which is the same in whichever window the match is seen. A
// match from 0 to 128 in a first window of 256 gives 128; after a shift of 128 it ends at the
// window's end and gives 128 + 0.
int32_t TdxBufferedRegexSearchBackward::GetMatchBoundaryPosition(const TdxRegexMatch& AMatch) const {
  return FBufferOffset + static_cast<int32_t>(FBuffer.size() - AMatch.End());
}
