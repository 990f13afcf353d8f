#pragma once

// Regular-expression find over the visible text of a story: the text goes to the
// engine in a sliding window (by default 256 characters moved 128 at a time, so a match
// of up to 128 characters is always found whole) read through the buffered character
// iterator. The range is widened by one visible character on each side as context for
// anchors and look-around, which never takes part in a match. Backward search takes the
// last match of each window.

#include "model/zaDiveDizu.DocumentModel.Core.h"
#include "model/zaDiveDizu.DocumentModel.SearchContext.h"
#include "platform/Platform.EnumSet.h"
#include "platform/Platform.Exceptions.h"
#include "platform/Platform.RegularExpression.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TdxPieceTable;
class TdxBufferedDocumentCharacterIterator;

// A search string that is no valid regular expression; the message tells why.
class EIncorrectRegularExpressionException : public EPlatformException {
public:
  using EPlatformException::EPlatformException;
};

// The window of one engine call: matching may start at FStartIndex and use FLength
// characters from there; what lies before is context only.
struct TdxSearchConditions {
  explicit TdxSearchConditions(std::u16string_view AInput)
      : TdxSearchConditions(AInput, 0, static_cast<int32_t>(AInput.size())) {}
  TdxSearchConditions(std::u16string_view AInput, int32_t AStartIndex, int32_t ALength)
      : FStartIndex(AStartIndex), FLength(ALength), FInput(AInput) {}

  int32_t FStartIndex;
  int32_t FLength;
  std::u16string_view FInput;
};

enum class TdxRegexSearchInfo : uint8_t { StartExtended = 0, EndExtended = 1 };
using TdxRegexSearchInfos = TdxEnumSet<TdxRegexSearchInfo, 2>;

using TdxRegexMatch = TdxRegularExpression::TMatch;

// One match of a regular-expression search with its groups, where its window began
// in the document, and (for find-all) its place counted from the search's origin.
class TdxBufferedRegexSearchMatch : public TdxBufferedRegexSearchResult {
public:
  TdxBufferedRegexSearchMatch(std::shared_ptr<const TdxRegularExpression> ARegEx,
                              const TdxDocumentModelPosition& AOffset, TdxRegexMatch AMatch)
      : FRegEx(std::move(ARegEx)), FMatch(std::move(AMatch)), FOffset(AOffset) {}

  const TdxRegularExpression& RegEx() const { return *FRegEx; }
  const TdxRegexMatch& Match() const { return FMatch; }
  const TdxDocumentModelPosition& Offset() const { return FOffset; }
  int32_t AbsolutePosition() const { return FAbsolutePosition; }
  void SetAbsolutePosition(int32_t AValue) { FAbsolutePosition = AValue; }
  // The replacement with the match's group references substituted.
  std::u16string Result(std::u16string_view AReplacement) const { return FMatch.Result(AReplacement); }

private:
  std::shared_ptr<const TdxRegularExpression> FRegEx;
  TdxRegexMatch FMatch;
  TdxDocumentModelPosition FOffset;
  int32_t FAbsolutePosition = -1;
};

using TdxBufferedRegexSearchResultCollection = std::vector<std::unique_ptr<TdxBufferedRegexSearchMatch>>;

class TdxBufferedRegexSearchBase {
public:
  static constexpr int32_t DefaultMaxGuaranteedSearchResultLength = 128;

  TdxBufferedRegexSearchBase(TdxPieceTable* APieceTable, std::shared_ptr<const TdxRegularExpression> ARegex,
                             int32_t ABufferSize, int32_t ABufferShiftSize);
  // A window of twice the length, moved by the length.
  TdxBufferedRegexSearchBase(TdxPieceTable* APieceTable, std::shared_ptr<const TdxRegularExpression> ARegex,
                             int32_t AMaxGuaranteedSearchResultLength = DefaultMaxGuaranteedSearchResultLength);
  virtual ~TdxBufferedRegexSearchBase();
  TdxBufferedRegexSearchBase(const TdxBufferedRegexSearchBase&) = delete;
  TdxBufferedRegexSearchBase& operator=(const TdxBufferedRegexSearchBase&) = delete;

  // The first match between the log positions (forward: nearest AStart, backward:
  // nearest AEnd), or null.
  std::unique_ptr<TdxBufferedRegexSearchMatch> Match(int32_t AStart, int32_t AEnd);
  // Every match between the log positions, in search order.
  TdxBufferedRegexSearchResultCollection Matches(int32_t AStart, int32_t AEnd);

  int32_t BufferSize() const { return FBufferSize; }
  int32_t BufferShiftSize() const { return FBufferShiftSize; }
  TdxPieceTable* PieceTable() const { return FPieceTable; }

protected:
  using TIterator = TdxBufferedDocumentCharacterIterator;

  virtual void InitializeSearchInterval(int32_t AStart, int32_t AEnd);
  virtual std::unique_ptr<TIterator> CreateIterator(const TdxDocumentModelPosition& APosition) const = 0;
  virtual bool CanMoveNext() const = 0;
  virtual TdxDocumentModelPosition CalculateStartPosition() const = 0;
  // Drops the ADelta characters of the window read first.
  virtual void ShiftBuffer(TIterator& AIterator, int32_t ADelta);
  virtual std::optional<TdxRegexMatch> CalculateMatchCore(const TdxRegularExpression& ARegEx,
                                                          const TdxSearchConditions& AConditions) const = 0;
  virtual bool ShouldRecalcMatchAtStartOfBuffer(TdxSearchConditions& AConditions) const;
  virtual bool ShouldRecalcMatchAtEndOfBuffer(TdxSearchConditions& AConditions) const;
  // Narrows the window to the text still to search after (backward: before) the match.
  virtual void CalculateSearchConditions(const TdxRegexMatch& APrevMatch, TdxSearchConditions& AConditions) const = 0;
  virtual void AppendBuffer(TIterator& AIterator) = 0;
  virtual std::optional<TdxRegexMatch> CalculateMatch(TIterator& AIterator, const TdxRegularExpression& ARegEx,
                                                      TdxSearchConditions& AConditions) = 0;
  // The match's place counted from the search's origin, for dropping matches found
  // again in a later window.
  virtual int32_t GetMatchAbsolutePosition(const TdxRegexMatch& AMatch) const = 0;
  virtual int32_t CalculateBufferShiftSize(const TdxBufferedRegexSearchMatch& AResult) const = 0;
  // The place, counted from the search's origin, of the match's edge that a window
  // boundary cuts: a match put off to the next window is known there by it.
  virtual int32_t GetMatchBoundaryPosition(const TdxRegexMatch& AMatch) const = 0;

  void Initialize(const TdxDocumentModelPosition& ACurrentPosition);
  std::unique_ptr<TdxBufferedRegexSearchMatch> CreateResult(const TdxRegexMatch& AMatch) const;
  bool IsMatchInTheStartOfBuffer(const TdxRegexMatch& AMatch) const { return AMatch.Index() == 0; }
  bool IsMatchInTheEndOfBuffer(const TdxRegexMatch& AMatch) const { return AMatch.End() == FBuffer.size(); }
  bool IsMatchGreatTheEndOfBuffer(const TdxRegexMatch& AMatch) const { return AMatch.End() > FBuffer.size(); }
  // The window touches a match that more text could change: it is left to the next window.
  void DeferMatch(const TdxRegexMatch& AMatch) { FDeferredMatchPosition = GetMatchBoundaryPosition(AMatch); }
  bool IsDeferredMatch(const TdxRegexMatch& AMatch) const {
    return FDeferredMatchPosition >= 0 && GetMatchBoundaryPosition(AMatch) == FDeferredMatchPosition;
  }
  // The engine's match of AConditions' window, cut at its end; AFollow keeps the last
  // of the successive matches.
  std::optional<TdxRegexMatch> MatchWindow(const TdxRegularExpression& ARegEx, const TdxSearchConditions& AConditions,
                                           bool AFollow) const;
  // Whether the range has a visible character the window has not read: positions stop
  // before hidden text, so one short of the range's edge may have nothing left.
  bool HasMoreText(const TIterator& AIterator) const;
  // Where reading stops: the range's end forward, its start backward.
  virtual int32_t ReadLimit() const = 0;
  // The log position one visible character before (ABackward) or after the position,
  // or nothing when the story has none there.
  std::optional<int32_t> NeighbourVisiblePosition(int32_t ALogPosition, bool ABackward) const;

  int32_t FBufferSize;
  int32_t FBufferShiftSize;
  // The window text, in document order.
  std::u16string FBuffer;
  int32_t FBufferOffset = 0;
  TdxRegexSearchInfos FSearchInfo;
  std::shared_ptr<const TdxRegularExpression> FRegex;
  TdxDocumentModelPosition FBufferStartPosition;
  TdxDocumentModelPosition FCurrentInputPosition;
  int32_t FEndPosition = 0;
  int32_t FStartPosition = 0;
  TdxPieceTable* FPieceTable;

private:
  bool ProcessBuffer(TIterator& AIterator, TdxBufferedRegexSearchResultCollection& AResults);
  // Sets up the window for a search of the range; the caller owns the iterator.
  std::unique_ptr<TIterator> BeginSearch(int32_t AStart, int32_t AEnd);

  int32_t FDeferredMatchPosition = -1;
};

class TdxBufferedRegexSearchForward : public TdxBufferedRegexSearchBase {
public:
  using TdxBufferedRegexSearchBase::TdxBufferedRegexSearchBase;

protected:
  std::unique_ptr<TIterator> CreateIterator(const TdxDocumentModelPosition& APosition) const override;
  bool CanMoveNext() const override { return FCurrentInputPosition.LogPosition() < FEndPosition; }
  int32_t ReadLimit() const override { return FEndPosition; }
  TdxDocumentModelPosition CalculateStartPosition() const override;
  void ShiftBuffer(TIterator& AIterator, int32_t ADelta) override;
  std::optional<TdxRegexMatch> CalculateMatchCore(const TdxRegularExpression& ARegEx,
                                                  const TdxSearchConditions& AConditions) const override {
    return MatchWindow(ARegEx, AConditions, false);
  }
  void CalculateSearchConditions(const TdxRegexMatch& APrevMatch, TdxSearchConditions& AConditions) const override;
  void AppendBuffer(TIterator& AIterator) override;
  std::optional<TdxRegexMatch> CalculateMatch(TIterator& AIterator, const TdxRegularExpression& ARegEx,
                                              TdxSearchConditions& AConditions) override;
  int32_t GetMatchAbsolutePosition(const TdxRegexMatch& AMatch) const override;
  int32_t CalculateBufferShiftSize(const TdxBufferedRegexSearchMatch& AResult) const override;
  int32_t GetMatchBoundaryPosition(const TdxRegexMatch& AMatch) const override {
    return GetMatchAbsolutePosition(AMatch);
  }
};

class TdxBufferedRegexSearchBackward : public TdxBufferedRegexSearchBase {
public:
  using TdxBufferedRegexSearchBase::TdxBufferedRegexSearchBase;

protected:
  std::unique_ptr<TIterator> CreateIterator(const TdxDocumentModelPosition& APosition) const override;
  bool CanMoveNext() const override { return FStartPosition < FCurrentInputPosition.LogPosition(); }
  int32_t ReadLimit() const override { return FStartPosition; }
  TdxDocumentModelPosition CalculateStartPosition() const override;
  std::optional<TdxRegexMatch> CalculateMatchCore(const TdxRegularExpression& ARegEx,
                                                  const TdxSearchConditions& AConditions) const override {
    return MatchWindow(ARegEx, AConditions, true);
  }
  void CalculateSearchConditions(const TdxRegexMatch& APrevMatch, TdxSearchConditions& AConditions) const override;
  void AppendBuffer(TIterator& AIterator) override;
  std::optional<TdxRegexMatch> CalculateMatch(TIterator& AIterator, const TdxRegularExpression& ARegEx,
                                              TdxSearchConditions& AConditions) override;
  int32_t GetMatchAbsolutePosition(const TdxRegexMatch& AMatch) const override;
  int32_t CalculateBufferShiftSize(const TdxBufferedRegexSearchMatch& AResult) const override;
  // The match's end, counted back from the search's end.
  int32_t GetMatchBoundaryPosition(const TdxRegexMatch& AMatch) const override;
};
