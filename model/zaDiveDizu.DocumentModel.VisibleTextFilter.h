/*
 * Puts an anchor test in front of the visibility rule of a base filter, so a run is visible only
 * when it is no anchor and the base accepts it too.
 */
#pragma once

#include "model/zaDiveDizu.DocumentModel.Simple.h"

// Navigation filters: caret moves step over floating object anchors, which the layout
// still sees.
template <class TBase>
class TdxSkipFloatingObjectsFilter : public TBase {
public:
  using TBase::TBase;
  std::unique_ptr<TdxVisibleTextFilterBase> Clone(TdxSimplePieceTable* APieceTable) const override {
    // Inside the template the bare class name means this very instantiation, so a clone keeps its
    // base filter.
    return std::make_unique<TdxSkipFloatingObjectsFilter>(APieceTable);
  }
  bool IsRunVisible(int32_t ARunIndex) const override {
    return !IsFloatingObjectAnchor(ARunIndex) && TBase::IsRunVisible(ARunIndex);
  }

private:
  bool IsFloatingObjectAnchor(int32_t ARunIndex) const;
};

using TdxEmptyTextFilterSkipFloatingObjects = TdxSkipFloatingObjectsFilter<TdxEmptyTextFilter>;
using TdxVisibleTextFilterSkipFloatingObjects = TdxSkipFloatingObjectsFilter<TdxVisibleTextFilter>;

// Keeps including files from instantiating the class implicitly; the source file does it once.
extern template class TdxSkipFloatingObjectsFilter<TdxEmptyTextFilter>;
extern template class TdxSkipFloatingObjectsFilter<TdxVisibleTextFilter>;
