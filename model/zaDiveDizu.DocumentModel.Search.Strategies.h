#pragma once

// A search strategy answers where the first match of a pattern lies between two log
// positions of a story: by plain string (Boyer-Moore) or by regular expression, forward
// or backward, as the run info of the match. The whole-word option searches on past
// matches that are not whole words.

#include "model/zaDiveDizu.DocumentModel.Core.h"
#include "model/zaDiveDizu.DocumentModel.Search.BoyerMoore.h"
#include "model/zaDiveDizu.DocumentModel.Search.Regex.h"
#include "model/zaDiveDizu.DocumentModel.SearchContext.h"

#include <cstdint>
#include <memory>
#include <string>

class TdxPieceTable;

// A match's start and end (just behind its last character), or nothing.
class TdxSearchResult {
public:
  TdxSearchResult() = default;
  explicit TdxSearchResult(std::unique_ptr<TdxRunInfo> AValue) : FValue(std::move(AValue)) {}
  virtual ~TdxSearchResult() = default;

  bool GetSuccess() const { return FValue != nullptr; }
  const TdxRunInfo* Value() const { return FValue.get(); }
  // The caller takes the run info; the result is then empty.
  std::unique_ptr<TdxRunInfo> TakeValue() { return std::move(FValue); }
  virtual void Clear() { FValue.reset(); }

private:
  std::unique_ptr<TdxRunInfo> FValue;
};

// A regular-expression match also keeps the engine's match with its groups.
class TdxRegexSearchResult : public TdxSearchResult {
public:
  TdxRegexSearchResult(std::unique_ptr<TdxRunInfo> AValue, std::unique_ptr<TdxBufferedRegexSearchMatch> AMatchInfo)
      : TdxSearchResult(std::move(AValue)), FMatchInfo(std::move(AMatchInfo)) {}

  const TdxBufferedRegexSearchMatch* MatchInfo() const { return FMatchInfo.get(); }
  std::unique_ptr<TdxBufferedRegexSearchMatch> TakeMatchInfo() { return std::move(FMatchInfo); }
  void Clear() override {
    TdxSearchResult::Clear();
    FMatchInfo.reset();
  }

private:
  std::unique_ptr<TdxBufferedRegexSearchMatch> FMatchInfo;
};

class TdxSearchStrategy {
public:
  virtual ~TdxSearchStrategy() = default;
  // An empty pattern raises "pattern"; a regular expression that does not compile
  // raises EIncorrectRegularExpressionException. The caller owns the result.
  virtual std::unique_ptr<TdxSearchResult> Match(const std::u16string& APattern, TzaDiveDizuSearchOptions AOptions,
                                                 int32_t AStart, int32_t AEnd) = 0;
};

// Where the whole-word loop searches again after a match that is not a whole word.
class TdxSearchIntervalCalculator {
public:
  virtual ~TdxSearchIntervalCalculator() = default;
  virtual int32_t CalculateStartPosition(int32_t AStart, int32_t AEnd, const TdxSearchResult* APrevResult) const = 0;
  virtual int32_t CalculateEndPosition(int32_t AStart, int32_t AEnd, const TdxSearchResult* APrevResult) const = 0;
};

// Past the previous match's start.
class TdxSearchIntervalCalculatorForward : public TdxSearchIntervalCalculator {
public:
  int32_t CalculateStartPosition(int32_t AStart, int32_t AEnd, const TdxSearchResult* APrevResult) const override;
  int32_t CalculateEndPosition(int32_t, int32_t AEnd, const TdxSearchResult*) const override { return AEnd; }
};

// Before the previous match's end.
class TdxSearchIntervalCalculatorBackward : public TdxSearchIntervalCalculator {
public:
  int32_t CalculateStartPosition(int32_t AStart, int32_t, const TdxSearchResult*) const override { return AStart; }
  int32_t CalculateEndPosition(int32_t AStart, int32_t AEnd, const TdxSearchResult* APrevResult) const override;
};

template <class TSearcher>
class TdxTextSearchStrategyBase : public TdxSearchStrategy {
public:
  explicit TdxTextSearchStrategyBase(TdxPieceTable* APieceTable) : FPieceTable(APieceTable) {}

  std::unique_ptr<TdxSearchResult> Match(const std::u16string& APattern, TzaDiveDizuSearchOptions AOptions,
                                         int32_t AStart, int32_t AEnd) override;
  TdxPieceTable* PieceTable() const { return FPieceTable; }

protected:
  // A line feed typed before a carriage return stands for a paragraph mark.
  virtual std::u16string PreparePattern(const std::u16string& APattern) const;
  virtual std::unique_ptr<TdxSearchResult> MatchCore(TSearcher& ASearcher, int32_t AStart, int32_t AEnd) = 0;
  virtual std::unique_ptr<TdxSearchIntervalCalculator> CreateIntervalCalculator() const = 0;
  virtual std::unique_ptr<TSearcher> CreateSearcher(const std::u16string& APattern,
                                                    TzaDiveDizuSearchOptions AOptions) const = 0;
  // No letter or digit on either side; the story's edges bound a word.
  virtual bool IsWordWhole(const TdxRunInfo& ARunInfo) const;
  // The characters beside the match, hidden ones included; U+0000 at the story's edges.
  virtual char16_t GetPrevCharacter(const TdxDocumentModelPosition& AStart) const;
  virtual char16_t GetNextCharacter(const TdxDocumentModelPosition& AEnd) const;

  TdxPieceTable* FPieceTable;
};

extern template class TdxTextSearchStrategyBase<TdxBMTextSearchBase>;
extern template class TdxTextSearchStrategyBase<TdxBufferedRegexSearchBase>;

class TdxTextSearchByStringStrategy : public TdxTextSearchStrategyBase<TdxBMTextSearchBase> {
public:
  using TdxTextSearchStrategyBase::TdxTextSearchStrategyBase;

protected:
  std::unique_ptr<TdxSearchResult> MatchCore(TdxBMTextSearchBase& ASearcher, int32_t AStart, int32_t AEnd) override;
};

class TdxTextSearchByStringForwardStrategy : public TdxTextSearchByStringStrategy {
public:
  using TdxTextSearchByStringStrategy::TdxTextSearchByStringStrategy;

protected:
  std::unique_ptr<TdxSearchIntervalCalculator> CreateIntervalCalculator() const override;
  std::unique_ptr<TdxBMTextSearchBase> CreateSearcher(const std::u16string& APattern,
                                                      TzaDiveDizuSearchOptions AOptions) const override;
};

class TdxTextSearchByStringBackwardStrategy : public TdxTextSearchByStringStrategy {
public:
  using TdxTextSearchByStringStrategy::TdxTextSearchByStringStrategy;

protected:
  std::unique_ptr<TdxSearchIntervalCalculator> CreateIntervalCalculator() const override;
  std::unique_ptr<TdxBMTextSearchBase> CreateSearcher(const std::u16string& APattern,
                                                      TzaDiveDizuSearchOptions AOptions) const override;
};

class TdxTextSearchByRegexStrategy : public TdxTextSearchStrategyBase<TdxBufferedRegexSearchBase> {
public:
  using TdxTextSearchStrategyBase::TdxTextSearchStrategyBase;

protected:
  std::unique_ptr<TdxSearchResult> MatchCore(TdxBufferedRegexSearchBase& ASearcher, int32_t AStart,
                                             int32_t AEnd) override;
  // Compiled with the options given, ignoring case unless the search is case-sensitive.
  std::shared_ptr<const TdxRegularExpression> Compile(const std::u16string& APattern,
                                                      TzaDiveDizuSearchOptions AOptions, uint8_t ARegexOptions) const;
  // The document's guaranteed match length: the window is twice that.
  int32_t MaxGuaranteedSearchResultLength() const;
};

// "^" and "$" also match at line breaks inside the window.
class TdxTextSearchByRegexForwardStrategy : public TdxTextSearchByRegexStrategy {
public:
  using TdxTextSearchByRegexStrategy::TdxTextSearchByRegexStrategy;

protected:
  std::unique_ptr<TdxSearchIntervalCalculator> CreateIntervalCalculator() const override;
  std::unique_ptr<TdxBufferedRegexSearchBase> CreateSearcher(const std::u16string& APattern,
                                                             TzaDiveDizuSearchOptions AOptions) const override;
};

class TdxTextSearchByRegexBackwardStrategy : public TdxTextSearchByRegexStrategy {
public:
  using TdxTextSearchByRegexStrategy::TdxTextSearchByRegexStrategy;

protected:
  std::unique_ptr<TdxSearchIntervalCalculator> CreateIntervalCalculator() const override;
  std::unique_ptr<TdxBufferedRegexSearchBase> CreateSearcher(const std::u16string& APattern,
                                                             TzaDiveDizuSearchOptions AOptions) const override;
};
