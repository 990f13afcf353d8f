/*
 * Stores gallery items in groups and counts the changes a view has to follow, sends the items an
 * action supplies to the last group or to a loose list, and keeps the program-wide list of
 * language listeners.
 */
#include "control/ui/zaDiveDizu.Control.Gallery.h"

#include <algorithm>

// ---- TdxCustomGalleryGroup ----

TdxCustomGalleryItem& TdxCustomGalleryGroup::AddItem() {
  // Each item has its own allocation, so the returned reference survives later growth of the
  // vector.
  FItems.push_back(std::make_unique<TdxCustomGalleryItem>());
  if (FLockCount == 0) ++FItemsChangeCount;
  return *FItems.back();
}

void TdxCustomGalleryGroup::DeleteItem(int32_t AIndex) {
  // The index is not checked and must lie in 0 to ItemCount() - 1.
  FItems.erase(FItems.begin() + AIndex);
  if (FLockCount == 0) ++FItemsChangeCount;
}

TdxCustomGalleryItem* TdxCustomGalleryGroup::FindItem(const QVariant& AActionIndex) const {
  const auto found = std::find_if(FItems.begin(), FItems.end(), [&AActionIndex](const auto& AItem) {
    return AItem->ActionIndex == AActionIndex;
  });
  return found == FItems.end() ? nullptr : found->get();
}

void TdxCustomGalleryGroup::EndUpdate() {
  // Only the outermost bracket counts, and as one change: five items added inside it count 1,
  // outside it 5. An EndUpdate without a BeginUpdate is ignored.
  if (FLockCount > 0 && --FLockCount == 0) ++FItemsChangeCount;
}

std::vector<TdxCustomGalleryGroup*> TdxCustomGalleryGroups::Groups() const {
  std::vector<TdxCustomGalleryGroup*> result;
  for (QObject* child : children())
    if (auto* group = dynamic_cast<TdxCustomGalleryGroup*>(child)) result.push_back(group);
  return result;
}

// ---- TdxActionGalleryInfo ----

void TdxActionGalleryInfo::AddItem(const QVariant& AValue, const TdxString& ACaption, const TdxString& ADescription,
                                   const TdxString& AImageName) {
  // The groups are read anew for each item, so a group created between two calls receives the
  // later items.
  const std::vector<TdxCustomGalleryGroup*> groups = FGroups ? FGroups->Groups() : std::vector<TdxCustomGalleryGroup*>{};
  TdxCustomGalleryItem& item = groups.empty() ? FLooseItems.emplace_back() : groups.back()->AddItem();
  item.ActionIndex = AValue;
  item.Caption = ACaption;
  item.Description = ADescription;
  item.ImageName = AImageName;
}

// ---- TdxLocalizerListeners ----

namespace {

std::vector<IdxLocalizerListener*>& Listeners() {
  static std::vector<IdxLocalizerListener*> Result;
  return Result;
}

}  // namespace

void TdxLocalizerListeners::Add(IdxLocalizerListener* AListener) { Listeners().push_back(AListener); }

// Removes every entry of the listener, even if it was added twice. The list does not own its
// listeners, so each must be removed before it is destroyed.
void TdxLocalizerListeners::Remove(IdxLocalizerListener* AListener) { std::erase(Listeners(), AListener); }

void TdxLocalizerListeners::NotifyTranslationChanged() {
  // The loop runs over a copy, so a listener may add or remove entries while it is being told; one
  // added meanwhile is first told at the next change.
  for (IdxLocalizerListener* listener : std::vector<IdxLocalizerListener*>(Listeners())) listener->TranslationChanged();
}
