#pragma once

// Find and replace through the public API: a search result walks the matches in a
// range one FindNext at a time and can replace the current one; a regular-expression
// result also exposes the match with its groups. FindAll and ReplaceAll of a story
// are loops over such a result.

#include "api/zaDiveDizu.NativeSubDocument.h"
#include "model/zaDiveDizu.DocumentModel.Search.Strategies.h"

#include <memory>
#include <optional>
#include <vector>

// ---- plain search ----

// The searched interval narrows with every match; the range's own bounds are read
// again at every FindNext, so a range whose positions moved with edits is followed.
class TdxNativeSearchResultBase : public IzaDiveDizuSearchResult {
public:
  static TdxApiRef<IzaDiveDizuSearchResult> CreateNativeSearchResultForward(
      TdxNativeSubDocument& ADocument, const std::u16string& AFindText, TzaDiveDizuSearchOptions ASearchOptions,
      TdxApiRef<IzaDiveDizuDocumentRange> ARange);
  static TdxApiRef<IzaDiveDizuSearchResult> CreateNativeSearchResultBackward(
      TdxNativeSubDocument& ADocument, const std::u16string& AFindText, TzaDiveDizuSearchOptions ASearchOptions,
      TdxApiRef<IzaDiveDizuDocumentRange> ARange);

  TdxApiRef<IzaDiveDizuDocumentRange> GetCurrentResult() override { return FCurrentResult; }
  void Reset() override;
  bool FindNext() override;
  void Replace(const std::u16string& AReplaceWith) override;

protected:
  TdxNativeSearchResultBase(TdxNativeSubDocument& ADocument, const std::u16string& AFindText,
                            TzaDiveDizuSearchOptions AOptions, TdxApiRef<IzaDiveDizuDocumentRange> ARange);
  // Called by the creating function once the object stands.
  void Initialize();

  virtual TdxApiRef<IzaDiveDizuDocumentRange> CreateDocumentRange(const TdxRunInfo& ARangeInfo);
  virtual std::unique_ptr<TdxSearchStrategy> CreateTextSearch() = 0;
  virtual void ChangeSearchInterval(const TdxRunInfo& ARangeInfo) = 0;
  // AStart and AEnd bound the replacement text just written.
  virtual void ChangeSearchIntervalAfterReplace(int32_t AStart, int32_t AEnd) = 0;
  virtual void UpdateSearchInterval() = 0;

  int32_t RangeStart() const;
  int32_t RangeEnd() const;
  int32_t FinalParagraphMarkPosition() const;

  TdxApiRef<IzaDiveDizuDocumentRange> FCurrentResult;
  TdxReference<TdxNativeSubDocument> FDocument;
  int32_t FEndPosition = 0;
  std::u16string FFindText;
  TzaDiveDizuSearchOptions FOptions;
  TdxApiRef<IzaDiveDizuDocumentRange> FRange;
  int32_t FStartPosition = 0;
  std::unique_ptr<TdxSearchStrategy> FTextSearch;
};

class TdxNativeSearchResultForward : public TdxNativeSearchResultBase {
public:
  using TdxNativeSearchResultBase::TdxNativeSearchResultBase;

protected:
  std::unique_ptr<TdxSearchStrategy> CreateTextSearch() override;
  void ChangeSearchInterval(const TdxRunInfo& ARangeInfo) override;
  // The search goes on behind the replacement, never inside it.
  void ChangeSearchIntervalAfterReplace(int32_t AStart, int32_t AEnd) override;
  void UpdateSearchInterval() override;
};

class TdxNativeSearchResultBackward : public TdxNativeSearchResultBase {
public:
  using TdxNativeSearchResultBase::TdxNativeSearchResultBase;

protected:
  std::unique_ptr<TdxSearchStrategy> CreateTextSearch() override;
  void ChangeSearchInterval(const TdxRunInfo& ARangeInfo) override;
  // The search goes on before the replacement.
  void ChangeSearchIntervalAfterReplace(int32_t AStart, int32_t AEnd) override;
  void UpdateSearchInterval() override;
};

// ---- regular-expression search ----

class TdxNativeMatch;

class TdxNativeRegexSearch {
public:
  TdxNativeRegexSearch(TdxNativeSubDocument& ADocument, TdxRegularExpressionReference ARegex,
                       int32_t AMaxGuaranteedSearchResultLength);

  // The first match in the range, or null.
  TdxReference<TdxNativeMatch> Match(const IzaDiveDizuDocumentRange& ARange);
  // The first match from AStart (a log position) to the range's end.
  TdxReference<TdxNativeMatch> MatchFrom(int32_t AStart, const IzaDiveDizuDocumentRange& ARange);
  // The match after AMatch: behind it, or a character further after an empty one.
  TdxReference<TdxNativeMatch> NextMatch(const TdxNativeMatch& AMatch, const IzaDiveDizuDocumentRange& ARange);

private:
  TdxReference<TdxNativeMatch> MatchCore(int32_t AStart, int32_t AEnd);

  TdxReference<TdxNativeSubDocument> FDocument;
  TdxRegularExpressionReference FRegex;
  int32_t FMaxGuaranteedSearchResultLength;
};

class TdxNativeRegexSearchResult : public IzaDiveDizuRegexSearchResult {
public:
  // The document's guaranteed match length comes from its search options.
  static TdxApiRef<IzaDiveDizuRegexSearchResult> Create(TdxNativeSubDocument& ADocument,
                                                        TdxRegularExpressionReference ARegex,
                                                        TdxApiRef<IzaDiveDizuDocumentRange> ARange);
  TdxNativeRegexSearchResult(TdxNativeSubDocument& ADocument, TdxRegularExpressionReference ARegex,
                             TdxApiRef<IzaDiveDizuDocumentRange> ARange, int32_t AMaxGuaranteedSearchResultLength);

  TdxApiRef<IzaDiveDizuRegexSearchMatch> GetMatch() override;
  TdxApiRef<IzaDiveDizuDocumentRange> GetCurrentResult() override;
  void Reset() override;
  bool FindNext() override;
  void Replace(const std::u16string& AReplaceWith) override;

private:
  std::unique_ptr<TdxNativeRegexSearch> FRegexSearch;
  TdxReference<TdxNativeSubDocument> FDocument;
  TdxApiRef<IzaDiveDizuDocumentRange> FRange;
  int32_t FMaxGuaranteedSearchResultLength;
  TdxReference<TdxNativeMatch> FMatch;
  // Where the search goes on after a replacement: behind the replacement text.
  std::optional<int32_t> FNextStart;
};

// One group of a match (group 0 is the whole match), placed in the story where the
// engine found it; it stays usable after the search moves on.
class TdxNativeGroup : public virtual IzaDiveDizuRegexSearchGroup {
public:
  TdxNativeGroup(TdxNativeSubDocument& ADocument, const TdxDocumentModelPosition& AStart,
                 const TdxDocumentModelPosition& AEnd, std::u16string AValue);

  int32_t GetLength() override { return static_cast<int32_t>(FValue.size()); }
  TdxApiRef<IzaDiveDizuDocumentPosition> GetPosition() override;
  std::u16string GetValue() override { return FValue; }
  TdxApiRef<IzaDiveDizuDocumentRange> GetRange() override;
  std::u16string ToString() const { return FValue; }
  const TdxDocumentModelPosition& StartPosition() const { return FStart; }
  int32_t LogPosition() const { return FStart.LogPosition(); }
  int32_t EndLogPosition() const { return FEnd.LogPosition(); }

protected:
  TdxReference<TdxNativeSubDocument> FDocument;

private:
  TdxDocumentModelPosition FStart;
  TdxDocumentModelPosition FEnd;
  std::u16string FValue;
  TdxApiRef<IzaDiveDizuDocumentRange> FRange;
};

class TdxNativeMatch : public TdxNativeGroup, public IzaDiveDizuRegexSearchMatch {
public:
  // AOffset: where the engine's window began; the match's and the groups' indexes count
  // visible characters from there.
  TdxNativeMatch(TdxNativeSubDocument& ADocument, const TdxDocumentModelPosition& AOffset,
                 TdxRegexMatch AMatch);

  TdxApiRef<IzaDiveDizuRegexSearchGroupCollection> GetGroups() override;
  // The replacement with the match's group references substituted.
  std::u16string Result(const std::u16string& AReplacement) const { return FMatch.Result(AReplacement); }
  const TdxRegexMatch& EngineMatch() const { return FMatch; }
  // A group's start and end in the story, or nothing for a group that took no part.
  std::optional<std::pair<TdxDocumentModelPosition, TdxDocumentModelPosition>> GroupBounds(size_t AIndex) const;
  TdxNativeSubDocument& Document() const { return *FDocument; }

private:
  TdxRegexMatch FMatch;
  TdxDocumentModelPosition FOffset;
};

class TdxNativeGroupCollection : public IzaDiveDizuRegexSearchGroupCollection {
public:
  explicit TdxNativeGroupCollection(TdxNativeMatch& AMatch) : FMatch(&AMatch) {}
  TdxApiRef<IzaDiveDizuRegexSearchGroup> GetItem(int32_t AIndex) const override;
  int32_t GetCount() const override { return static_cast<int32_t>(FMatch->EngineMatch().GroupCount()); }

private:
  // Counted, so that the groups stay usable without their match; the match keeps no
  // collection, so nothing circles.
  TdxReference<TdxNativeMatch> FMatch;
};

// The story's search operations: without a range the whole story is searched.
