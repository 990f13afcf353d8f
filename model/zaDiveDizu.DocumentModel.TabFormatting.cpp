/*
 * Keeps a list of tab stops ordered by position, and combines such lists along a parent chain.
 * Merge lays a list over its parent's to get the effective stops, while NormalizeTabs goes the
 * other way and reduces a full list to what differs from the parent. A stop flagged as deleted
 * carries a cancellation between the two. The tab properties at the end apply edits through
 * ReplaceInfo, unless the document disallows paragraph tabs.
 */
#include "model/zaDiveDizu.DocumentModel.TabFormatting.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"

#include <algorithm>

namespace {

// Orders by position without the overflow of a difference.
bool PositionLess(const TdxTabInfo& X, const TdxTabInfo& Y) { return X.Position() < Y.Position(); }

// A stop that cancels AParent's stop at its position.
TdxTabInfo Cancelling(const TdxTabInfo& AParent) {
  // Merge reads the deleted flag set here; position decides which parent stop it hits.
  return TdxTabInfo(AParent.Position(), AParent.Alignment(), AParent.Leader(), true, false);
}

}  // namespace

// TdxTabFormattingInfo

int32_t TdxTabFormattingInfo::Add(const TdxTabInfo& AItem) {
  // A position holds one stop here, so adding at a taken position replaces the stop there.
  const int32_t index = FindTabItemIndexByPosition(AItem.Position());
  if (index >= 0) {
    SetItem(index, AItem);
    return index;
  }
  FTabInfos.push_back(AItem);
  OnChanged();
  // Looked up again because sorting may have moved the new stop from the end.
  return IndexOf(AItem);
}

void TdxTabFormattingInfo::AddRange(std::span<const TdxTabInfo> AFrom) {
  // A copy, so a list may be added to itself.
  const std::vector<TdxTabInfo> items(AFrom.begin(), AFrom.end());
  for (const TdxTabInfo& item : items) Add(item);
  OnChanged();
}

const TdxTabInfo& TdxTabFormattingInfo::GetItem(int32_t AIndex) const {
  if (AIndex < 0 || AIndex >= GetCount()) TzaDiveDizuExceptions::ThrowArgumentException(u"Index", AIndex);
  return FTabInfos[AIndex];
}

void TdxTabFormattingInfo::SetItem(int32_t AIndex, const TdxTabInfo& AValue) {
  // Called only for its range check, which raises before anything is written.
  GetItem(AIndex);
  FTabInfos[AIndex] = AValue;
  // The new value may have another position, so AIndex may no longer point at it afterwards.
  OnChanged();
}

void TdxTabFormattingInfo::Remove(const TdxTabInfo& AItem) {
  const int32_t index = IndexOf(AItem);
  // Erasing keeps the order, so no sort is needed; an unknown stop is ignored.
  if (index >= 0) FTabInfos.erase(FTabInfos.begin() + index);
}

uint32_t TdxTabFormattingInfo::GetHashCode() const {
  uint32_t result = 0;
  for (const TdxTabInfo& tab : FTabInfos) result = CombineHashCode(result, tab.GetHashCode());
  return result;
}

int32_t TdxTabFormattingInfo::IndexOf(const TdxTabInfo& AItem) const {
  const auto found = std::find_if(FTabInfos.begin(), FTabInfos.end(),
                                  [&AItem](const TdxTabInfo& ATab) { return ATab.SameAs(AItem); });
  return found == FTabInfos.end() ? -1 : static_cast<int32_t>(found - FTabInfos.begin());
}

int32_t TdxTabFormattingInfo::FindTabItemIndexByPosition(int32_t APosition) const {
  const auto found = std::find_if(FTabInfos.begin(), FTabInfos.end(),
                                  [APosition](const TdxTabInfo& ATab) { return ATab.Position() == APosition; });
  return found == FTabInfos.end() ? -1 : static_cast<int32_t>(found - FTabInfos.begin());
}

std::optional<TdxTabInfo> TdxTabFormattingInfo::FindNextTab(int32_t APos) const {
  // The first hit is the nearest only because the list is sorted. A stop exactly at APos is passed
  // over: with stops at 720 and 1440, 720 gives 1440.
  for (const TdxTabInfo& tab : FTabInfos)
    if (tab.Position() > APos) return tab;
  return std::nullopt;
}

void TdxTabFormattingInfo::OnChanged() { std::sort(FTabInfos.begin(), FTabInfos.end(), PositionLess); }

std::unique_ptr<TdxTabFormattingInfo> TdxTabFormattingInfo::Merge(const TdxTabFormattingInfo& ASlave) const {
  auto result = std::make_unique<TdxTabFormattingInfoWithoutSort>();
  result->BeginUpdate();
  TryFinally(
      [&] {
        for (const TdxTabInfo& tab : ASlave.FTabInfos)
          if (!tab.Deleted()) result->Add(tab);
        // Own stops come second so that they replace the parent's at equal positions.
        for (const TdxTabInfo& tab : FTabInfos) result->Add(tab);
        // Cancelling stops go last, after they have displaced the parent's. Parent 720 and 1440
        // under own 720 deleted and 2160 leaves 1440 and 2160.
        std::erase_if(result->FTabInfos, [](const TdxTabInfo& ATab) { return ATab.Deleted(); });
      },
      [&result] { result->EndUpdate(); });
  return result;
}

std::unique_ptr<TdxTabFormattingInfo> TdxTabFormattingInfo::NormalizeTabs(
    const TdxTabFormattingInfo& AParentTabs) const {
  const std::vector<TdxTabInfo>& own = FTabInfos;
  const std::vector<TdxTabInfo>& parent = AParentTabs.FTabInfos;
  // Null means there is no parent stop to compare with, so callers must test the result.
  if (parent.empty()) return nullptr;
  std::vector<TdxTabInfo> result;
  result.reserve(own.size());
  size_t i = 0;
  size_t j = 0;
  // Walks both lists in step, which relies on both being sorted. Own 100 and 300 against parent
  // 100 and 200, with equal stops at 100, gives 200 cancelled and 300.
  while (i < own.size() && j < parent.size()) {
    if (own[i].Position() == parent[j].Position()) {
      // An equal stop is inherited anyway; a differing one stays as an override.
      if (!(own[i] == parent[j])) result.push_back(own[i]);
      ++i;
      ++j;
    } else if (own[i].Position() < parent[j].Position()) {
      result.push_back(own[i++]);
    } else {
      if (!parent[j].Deleted()) result.push_back(Cancelling(parent[j]));
      ++j;
    }
  }
  result.insert(result.end(), own.begin() + static_cast<std::ptrdiff_t>(i), own.end());
  // Parent stops beyond the last own one need cancelling too, except those already deleted, which
  // Merge never takes over.
  for (; j < parent.size(); ++j)
    if (!parent[j].Deleted()) result.push_back(Cancelling(parent[j]));
  return std::make_unique<TdxTabFormattingInfo>(std::move(result));
}

// TdxTabProperties

TdxTabProperties::TdxTabProperties(IdxParagraphPropertiesContainer& AOwner)
    : TzaDiveDizuIndexBasedObject(AOwner.GetPieceTable()), FOwner(&AOwner) {}

bool TdxTabProperties::SuppressInsertTabs() const {
  return !GetDocumentModel()->DocumentCapabilities()->ParagraphTabsAllowed();
}

void TdxTabProperties::SetTabs(const TdxTabFormattingInfo& ATabs) {
  if (SuppressInsertTabs()) return;
  // Replacing empty with empty would change nothing.
  if (GetInfo().GetCount() == 0 && ATabs.GetCount() == 0) return;
  ReplaceInfo(ATabs, GetBatchUpdateChangeActions());
}

void TdxTabProperties::SetItem(int32_t AIndex, const TdxTabInfo& AValue) {
  if (GetItem(AIndex) == AValue || SuppressInsertTabs()) return;
  const TInfoForModification info = GetInfoForModification();
  info->SetItem(AIndex, AValue);
  ReplaceInfo(*info, GetBatchUpdateChangeActions());
}

TdxUniqueItemsCache<TdxTabFormattingInfo>& TdxTabProperties::GetCache(TdxCustomDocumentModel& ADocumentModel) const {
  return TdxSimpleDocumentCache::Of(ADocumentModel).TabFormattingInfoCache();
}

TdxDocumentModelChangeActions TdxTabProperties::GetBatchUpdateChangeActions() const {
  using A = TdxDocumentModelChangeAction;
  // SetTabs and SetItem both pass these, so either edit resets both layouts and the horizontal
  // ruler.
  return {A::Redraw, A::ResetPrimaryLayout, A::ResetSecondaryLayout, A::RaiseContentChanged,
          A::ForceResetHorizontalRuler};
}
