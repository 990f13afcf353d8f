/*
 * Recognises a floating object anchor by the dynamic type of its run and instantiates the filter
 * for its two bases.
 */
#include "model/zaDiveDizu.DocumentModel.VisibleTextFilter.h"

#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"

template <class TBase>
bool TdxSkipFloatingObjectsFilter<TBase>::IsFloatingObjectAnchor(int32_t ARunIndex) const {
  return dynamic_cast<const TdxFloatingObjectAnchorRun*>(this->PieceTable()->GetRuns()->GetItem(ARunIndex)) != nullptr;
}

// A further base needs its own line here, because the member above is defined outside the header.
template class TdxSkipFloatingObjectsFilter<TdxEmptyTextFilter>;
template class TdxSkipFloatingObjectsFilter<TdxVisibleTextFilter>;
