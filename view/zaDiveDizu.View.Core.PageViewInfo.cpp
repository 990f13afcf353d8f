/*
 * Stores the counted page view infos and, in the view's own list, passes the first and last page
 * index on to the layout. Setting, adding and deleting an item end in Notify, which the view's
 * list overrides to read both ends again. Clearing does not notify, so that list's Clear resets
 * the indexes itself.
 */
#include "view/zaDiveDizu.View.Core.PageViewInfo.h"

#include <algorithm>

// ---- TdxPageViewInfoCollection ------------------------------------------------------

void TdxPageViewInfoCollection::SetItem(int32_t AIndex, TdxPageViewInfo* AValue) {
  FItems[static_cast<size_t>(AIndex)] = TdxReference<TdxPageViewInfo>(AValue);
  Notify(TdxNotification::Added);
}

int32_t TdxPageViewInfoCollection::IndexOf(const TdxPageViewInfo* AItem) const {
  const auto found = std::find_if(FItems.begin(), FItems.end(),
                                  [AItem](const TdxReference<TdxPageViewInfo>& AEntry) { return AEntry.Get() == AItem; });
  return found == FItems.end() ? -1 : static_cast<int32_t>(found - FItems.begin());
}

TdxPageViewInfo* TdxPageViewInfoCollection::Add(TdxPageViewInfo* AItem) {
  Grow();
  FItems.emplace_back(AItem);
  Notify(TdxNotification::Added);
  return AItem;
}

void TdxPageViewInfoCollection::AddRange(const TdxPageViewInfoCollection& AItems) {
  for (const TdxReference<TdxPageViewInfo>& item : AItems.FItems) Add(item.Get());
}

void TdxPageViewInfoCollection::Delete(int32_t AIndex) {
  FItems.erase(FItems.begin() + AIndex);
  Notify(TdxNotification::Removed);
}

void TdxPageViewInfoCollection::Clear() { FItems.clear(); }

void TdxPageViewInfoCollection::ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) const {
  for (const TdxReference<TdxPageViewInfo>& item : FItems) item->Page()->ExportTo(AExporter);
}

// An empty list gets room for 2, then 4, 6, 8, 10, 14 and so on by 4; at 66 a quarter is added,
// giving 82. The vector may reserve more than asked.
void TdxPageViewInfoCollection::Grow() {
  const size_t capacity = FItems.capacity();
  if (FItems.size() < capacity) return;
  const size_t delta = capacity > 64 ? capacity / 4 : capacity > 8 ? 4 : 2;
  FItems.reserve(capacity + delta);
}

// ---- TzaDiveDizuViewPageViewInfoCollection -----------------------------------------

void TzaDiveDizuViewPageViewInfoCollection::Clear() {
  TdxPageViewInfoCollection::Clear();
  SetVisiblePageIndexes(-1, -1);
}

void TzaDiveDizuViewPageViewInfoCollection::Notify(TdxNotification) {
  // Delete notifies after the erase, so removing the last item arrives here with an empty list and
  // sets both indexes to -1.
  if (IsEmpty())
    SetVisiblePageIndexes(-1, -1);
  else
    SetVisiblePageIndexes(First()->Index(), Last()->Index());
}

void TzaDiveDizuViewPageViewInfoCollection::SetVisiblePageIndexes(int32_t AFirst, int32_t ALast) {
  FDocumentLayout.SetFirstVisiblePageIndex(AFirst);
  FDocumentLayout.SetLastVisiblePageIndex(ALast);
}
