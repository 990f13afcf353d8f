/*
 * Finds and replaces text or regular expression matches in a range or in the whole story. Both
 * StartSearch overloads resolve the range through SearchRange and return a result object that is
 * stepped with FindNext. FindAll and ReplaceAll start such a search and run it to its end in one
 * shared loop each, whichever kind of pattern was given. Plain text searches run forward there.
 */
#include "api/zaDiveDizu.NativeSubDocument.h"

#include "api/zaDiveDizu.NativeSearchResults.h"
#include "model/zaDiveDizu.DocumentModel.History.h"

// Null stands for the whole story. A range that is given must belong to this story and is returned
// as the same object, not as a copy; the cast removes const just to hold it as a reference.
TdxNativeSubDocument::TRangeRef TdxNativeSubDocument::SearchRange(const IzaDiveDizuDocumentRange* ARange) {
  CheckValid(this);
  if (!ARange) return GetRange();
  CheckDocumentRange(ARange);
  return TRangeRef(const_cast<IzaDiveDizuDocumentRange*>(ARange));
}

TdxApiRef<IzaDiveDizuSearchResult> TdxNativeSubDocument::StartSearch(const std::u16string& ATextToFind,
                                                                     TzaDiveDizuSearchOptions AOptions,
                                                                     TzaDiveDizuSearchDirection ADirection,
                                                                     const IzaDiveDizuDocumentRange* ARange) {
  TRangeRef range = SearchRange(ARange);
  // Any direction other than Forward searches backward.
  return ADirection == TzaDiveDizuSearchDirection::Forward
             ? TdxNativeSearchResultBase::CreateNativeSearchResultForward(*this, ATextToFind, AOptions, range)
             : TdxNativeSearchResultBase::CreateNativeSearchResultBackward(*this, ATextToFind, AOptions, range);
}

TdxApiRef<IzaDiveDizuRegexSearchResult> TdxNativeSubDocument::StartSearch(TdxRegularExpressionReference ARegex,
                                                                          const IzaDiveDizuDocumentRange* ARange) {
  return TdxNativeRegexSearchResult::Create(*this, std::move(ARegex), SearchRange(ARange));
}

TdxDocumentRangeList TdxNativeSubDocument::FindAll(const std::u16string& ATextToFind, TzaDiveDizuSearchOptions AOptions,
                                                   const IzaDiveDizuDocumentRange* ARange) {
  // The search result is a temporary that lives until this expression ends, so the reference taken
  // by FindAllCore stays valid for the whole loop. The other FindAll and the ReplaceAll overloads
  // depend on this too.
  return FindAllCore(*StartSearch(ATextToFind, AOptions, TzaDiveDizuSearchDirection::Forward, ARange));
}

TdxDocumentRangeList TdxNativeSubDocument::FindAll(TdxRegularExpressionReference ARegex,
                                                   const IzaDiveDizuDocumentRange* ARange) {
  return FindAllCore(*StartSearch(std::move(ARegex), ARange));
}

int32_t TdxNativeSubDocument::ReplaceAll(const std::u16string& ATextToFind, const std::u16string& AReplaceWith,
                                         TzaDiveDizuSearchOptions AOptions, const IzaDiveDizuDocumentRange* ARange) {
  return ReplaceAllCore(*StartSearch(ATextToFind, AOptions, TzaDiveDizuSearchDirection::Forward, ARange),
                        AReplaceWith);
}

int32_t TdxNativeSubDocument::ReplaceAll(TdxRegularExpressionReference ARegex, const std::u16string& AReplaceWith,
                                         const IzaDiveDizuDocumentRange* ARange) {
  return ReplaceAllCore(*StartSearch(std::move(ARegex), ARange), AReplaceWith);
}

TdxDocumentRangeList TdxNativeSubDocument::FindAllCore(IzaDiveDizuSearchResult& AResult) {
  // FindNext has to succeed before the current result is read. A search without matches returns an
  // empty list.
  TdxDocumentRangeList result;
  while (AResult.FindNext()) result.push_back(AResult.GetCurrentResult());
  return result;
}

// The model's update closes also when a replacement raises.
int32_t TdxNativeSubDocument::ReplaceAllCore(IzaDiveDizuSearchResult& AResult, const std::u16string& AReplaceWith) {
  int32_t count = 0;
  // One update encloses the whole loop, so the replacements are grouped instead of each being a
  // change of its own.
  InUpdate(*GetDocumentModel(), [&] {
    while (AResult.FindNext()) {
      // Acts on the match that FindNext has just reached, so the two calls must alternate in this
      // order. The count rises only after the replacement has gone through: a failure leaves by
      // exception and returns no partial count.
      AResult.Replace(AReplaceWith);
      ++count;
    }
  });
  return count;
}
