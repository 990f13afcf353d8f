/*
 * Finds the first match of a pattern between two log positions and returns it as a run info, or as
 * an empty result. One template loop drives both searcher kinds: it prepares the pattern, builds a
 * searcher, asks an interval calculator for the range and calls MatchCore, repeating while the
 * whole-word option rejects the match. The derived strategies supply the searcher and the
 * calculator, which must agree in direction. MatchCore turns a searcher's answer into document
 * positions by counting characters with the buffered iterator. For regular expressions the
 * engine's match travels along in the result.
 */
#include "model/zaDiveDizu.DocumentModel.Search.Strategies.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Search.CharacterIterator.h"
#include "platform/Platform.Character.h"

// Interval calculators

int32_t TdxSearchIntervalCalculatorForward::CalculateStartPosition(int32_t AStart, int32_t,
                                                                   const TdxSearchResult* APrevResult) const {
  // Moves on by one position, not to the match's end, so that an overlapping match is still tried:
  // after a rejected match at 10 to 13 the search resumes at 11. A result passed here must hold a
  // match, since its value is read unchecked.
  return APrevResult ? APrevResult->Value()->Start().LogPosition() + 1 : AStart;
}

int32_t TdxSearchIntervalCalculatorBackward::CalculateEndPosition(int32_t, int32_t AEnd,
                                                                  const TdxSearchResult* APrevResult) const {
  // The mirror of the forward step: a rejected match at 10 to 13 leaves a range ending at 12,
  // while its start stays as the caller gave it.
  return APrevResult ? APrevResult->Value()->End().LogPosition() - 1 : AEnd;
}

// TdxTextSearchStrategyBase

template <class TSearcher>
std::unique_ptr<TdxSearchResult> TdxTextSearchStrategyBase<TSearcher>::Match(const std::u16string& APattern,
                                                                             TzaDiveDizuSearchOptions AOptions,
                                                                             int32_t AStart, int32_t AEnd) {
  CheckSearchPattern(APattern);
  const bool wholeWord = AOptions.Contains(TzaDiveDizuSearchOption::WholeWord);
  // Built once and reused for each pass of the loop, so a regular expression is compiled a single
  // time per call.
  const std::unique_ptr<TSearcher> searcher = CreateSearcher(PreparePattern(APattern), AOptions);
  const std::unique_ptr<TdxSearchIntervalCalculator> calculator = CreateIntervalCalculator();
  std::unique_ptr<TdxSearchResult> result;
  // On the first pass the result is null and the calculator returns the caller's range. Later
  // passes run only after a successful match, which is what lets the calculators read its value.
  // Both edges are computed before the assignment destroys the previous result.
  do {
    const int32_t start = calculator->CalculateStartPosition(AStart, AEnd, result.get());
    const int32_t end = calculator->CalculateEndPosition(AStart, AEnd, result.get());
    result = MatchCore(*searcher, start, end);
  } while (wholeWord && result->GetSuccess() && !IsWordWhole(*result->Value()));
  return result;
}

template <class TSearcher>
std::u16string TdxTextSearchStrategyBase<TSearcher>::PreparePattern(const std::u16string& APattern) const {
  std::u16string result;
  result.reserve(APattern.size());
  for (size_t i = 0; i < APattern.size(); ++i) {
    // Only a line feed directly followed by a carriage return is dropped: "a\n\rb" becomes "a\rb",
    // while "\r\n" and a line feed at the end of the pattern stay as they are.
    if (APattern[i] == u'\n' && i + 1 < APattern.size() && APattern[i + 1] == u'\r') continue;
    result += APattern[i];
  }
  return result;
}

template <class TSearcher>
bool TdxTextSearchStrategyBase<TSearcher>::IsWordWhole(const TdxRunInfo& ARunInfo) const {
  // Only the neighbours decide; the match's own characters are not looked at. "cat" is rejected in
  // "cat5" because of the digit, but accepted in "cat-" or at the end of the story.
  const char16_t before = GetPrevCharacter(ARunInfo.Start());
  if (before != 0 && TdxCharacter::IsLetterOrDigit(before)) return false;
  const char16_t after = GetNextCharacter(ARunInfo.End());
  return after == 0 || !TdxCharacter::IsLetterOrDigit(after);
}

template <class TSearcher>
char16_t TdxTextSearchStrategyBase<TSearcher>::GetPrevCharacter(const TdxDocumentModelPosition& AStart) const {
  // Must come before the run lookup: at the story's start there is no previous run to step back
  // to.
  if (AStart.LogPosition() <= FPieceTable->GetDocumentStartLogPosition()) return 0;
  const TdxTextRunCollection& runs = *FPieceTable->GetRuns();
  // At offset 0 the character before belongs to the previous run, as its last one: a run starting
  // at buffer index 40 with length 5 gives index 44.
  if (AStart.GetRunOffset() == 0) {
    const TdxTextRunBase& previous = *runs.GetItem(AStart.RunIndex() - 1);
    return FPieceTable->TextBuffer().GetChar(previous.StartIndex() + previous.GetLength() - 1);
  }
  return FPieceTable->TextBuffer().GetChar(runs.GetItem(AStart.RunIndex())->StartIndex() + AStart.GetRunOffset() - 1);
}

template <class TSearcher>
char16_t TdxTextSearchStrategyBase<TSearcher>::GetNextCharacter(const TdxDocumentModelPosition& AEnd) const {
  if (AEnd.LogPosition() >= FPieceTable->GetDocumentEndLogPosition()) return 0;
  const TdxTextRunBase& run = *FPieceTable->GetRuns()->GetItem(AEnd.RunIndex());
  // The end position lies just behind the match, so the character at that position is already the
  // next one and no offset correction is needed.
  return FPieceTable->TextBuffer().GetChar(run.StartIndex() + AEnd.GetRunOffset());
}

// The member templates are defined in this file and declared extern in the header, so a strategy
// base for another searcher type needs its own instantiation here to link.
template class TdxTextSearchStrategyBase<TdxBMTextSearchBase>;
template class TdxTextSearchStrategyBase<TdxBufferedRegexSearchBase>;

// By string

std::unique_ptr<TdxSearchResult> TdxTextSearchByStringStrategy::MatchCore(TdxBMTextSearchBase& ASearcher,
                                                                          int32_t AStart, int32_t AEnd) {
  const std::optional<TdxDocumentModelPosition> start = ASearcher.Search(AStart, AEnd);
  // No match is an empty result, not null, because the loop in Match dereferences what it gets.
  if (!start) return std::make_unique<TdxSearchResult>();
  auto runInfo = std::make_unique<TdxRunInfo>(FPieceTable);
  runInfo->Start() = *start;
  // The end is found by walking the pattern's length over visible text; adding the length to the
  // log position would fall short where hidden text lies inside the match.
  runInfo->End() = TdxBufferedDocumentCharacterIteratorForward(*start).GetPosition(
      static_cast<int32_t>(ASearcher.Pattern().size()));
  return std::make_unique<TdxSearchResult>(std::move(runInfo));
}

std::unique_ptr<TdxSearchIntervalCalculator> TdxTextSearchByStringForwardStrategy::CreateIntervalCalculator() const {
  return std::make_unique<TdxSearchIntervalCalculatorForward>();
}

std::unique_ptr<TdxBMTextSearchBase> TdxTextSearchByStringForwardStrategy::CreateSearcher(
    const std::u16string& APattern, TzaDiveDizuSearchOptions AOptions) const {
  return std::make_unique<TdxBMTextSearchForward>(FPieceTable, APattern,
                                                  AOptions.Contains(TzaDiveDizuSearchOption::CaseSensitive));
}

std::unique_ptr<TdxSearchIntervalCalculator> TdxTextSearchByStringBackwardStrategy::CreateIntervalCalculator() const {
  return std::make_unique<TdxSearchIntervalCalculatorBackward>();
}

std::unique_ptr<TdxBMTextSearchBase> TdxTextSearchByStringBackwardStrategy::CreateSearcher(
    const std::u16string& APattern, TzaDiveDizuSearchOptions AOptions) const {
  return std::make_unique<TdxBMTextSearchBackward>(FPieceTable, APattern,
                                                   AOptions.Contains(TzaDiveDizuSearchOption::CaseSensitive));
}

// By regular expression

std::unique_ptr<TdxSearchResult> TdxTextSearchByRegexStrategy::MatchCore(TdxBufferedRegexSearchBase& ASearcher,
                                                                         int32_t AStart, int32_t AEnd) {
  std::unique_ptr<TdxBufferedRegexSearchMatch> matchInfo = ASearcher.Match(AStart, AEnd);
  if (!matchInfo) return std::make_unique<TdxSearchResult>();
  // The match's index and length count characters of the window, so they are walked from the
  // window's start: index 5 and length 3 put the start five characters after the offset and the
  // end three further on.
  const TdxBufferedDocumentCharacterIteratorForward iterator(matchInfo->Offset());
  auto runInfo = std::make_unique<TdxRunInfo>(FPieceTable);
  runInfo->Start() = iterator.GetPosition(static_cast<int32_t>(matchInfo->Match().Index()));
  runInfo->End() = iterator.GetPosition(runInfo->Start(), static_cast<int32_t>(matchInfo->Match().Length()));
  return std::make_unique<TdxRegexSearchResult>(std::move(runInfo), std::move(matchInfo));
}

std::shared_ptr<const TdxRegularExpression> TdxTextSearchByRegexStrategy::Compile(const std::u16string& APattern,
                                                                                 TzaDiveDizuSearchOptions AOptions,
                                                                                 uint8_t ARegexOptions) const {
  // Line break handling is added whatever the caller passes; only an argument error from the
  // constructor is translated below, other exceptions pass through unchanged.
  uint8_t options = ARegexOptions | TdxRegularExpression::AnyLineBreak;
  if (!AOptions.Contains(TzaDiveDizuSearchOption::CaseSensitive)) options |= TdxRegularExpression::IgnoreCase;
  try {
    return std::make_shared<const TdxRegularExpression>(APattern, options);
  } catch (const EPlatformArgument& E) {
    // The search commands catch this kind to show the reason.
    throw EIncorrectRegularExpressionException(E.Message());
  }
}

// Read whenever a searcher is created, so a changed document option takes effect with the next
// call of Match.
int32_t TdxTextSearchByRegexStrategy::MaxGuaranteedSearchResultLength() const {
  return FPieceTable->GetDocumentModel()->SearchOptions().RegExResultMaxGuaranteedLength();
}

std::unique_ptr<TdxSearchIntervalCalculator> TdxTextSearchByRegexForwardStrategy::CreateIntervalCalculator() const {
  return std::make_unique<TdxSearchIntervalCalculatorForward>();
}

std::unique_ptr<TdxBufferedRegexSearchBase> TdxTextSearchByRegexForwardStrategy::CreateSearcher(
    const std::u16string& APattern, TzaDiveDizuSearchOptions AOptions) const {
  return std::make_unique<TdxBufferedRegexSearchForward>(
      FPieceTable, Compile(APattern, AOptions, TdxRegularExpression::MultiLine), MaxGuaranteedSearchResultLength());
}

std::unique_ptr<TdxSearchIntervalCalculator> TdxTextSearchByRegexBackwardStrategy::CreateIntervalCalculator() const {
  return std::make_unique<TdxSearchIntervalCalculatorBackward>();
}

std::unique_ptr<TdxBufferedRegexSearchBase> TdxTextSearchByRegexBackwardStrategy::CreateSearcher(
    const std::u16string& APattern, TzaDiveDizuSearchOptions AOptions) const {
  // Compiled without MultiLine, unlike the forward search, so "^" and "$" do not match at line
  // breaks inside the window.
  return std::make_unique<TdxBufferedRegexSearchBackward>(
      FPieceTable, Compile(APattern, AOptions, TdxRegularExpression::None), MaxGuaranteedSearchResultLength());
}
