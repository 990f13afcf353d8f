#pragma once

// The simple document model with the full document's cache set, which holds the
// caches of the document-wide families (sections, protection), and a way to make one
// of their objects the way an owner does: on the main story, naming the whole
// document as the changed range.

#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"
#include "TestSimpleDocumentModel.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

namespace velmo::test {

// The run range that stands for every run of a story.
constexpr int32_t AllRunsStart = 0;
constexpr int32_t AllRunsEnd = std::numeric_limits<int32_t>::max();

class TTestFullCacheSimpleDocumentModel : public TTestSimpleDocumentModel {
public:
  // The base built its content with the simple set; clearing makes it again with ours.
  TTestFullCacheSimpleDocumentModel() { ClearDocument(); }

  TdxDocumentCache& DocumentCache() const { return TdxDocumentCache::Of(*this); }

  // A family object made with AArgs (the model itself when none are given), reporting
  // its changes for all runs.
  template <class T, class... TArgs>
  std::unique_ptr<T> Create(TArgs&&... AArgs) {
    std::unique_ptr<T> result;
    if constexpr (sizeof...(TArgs) == 0)
      result = std::make_unique<T>(*this);
    else
      result = std::make_unique<T>(std::forward<TArgs>(AArgs)...);
    result->OnObtainAffectedRange().Add([](TdxIndexBasedObject*, TdxObtainAffectedRangeEventArgs& E) {
      E.SetStart(AllRunsStart);
      E.SetEnd(AllRunsEnd);
    });
    return result;
  }

  int32_t HistoryCount() const { return History()->GetCount(); }

protected:
  std::unique_ptr<TdxCustomDocumentCache> CreateDocumentCache() override {
    return std::make_unique<TdxDocumentCache>();
  }
};

}  // namespace velmo::test
