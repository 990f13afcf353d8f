#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"
#include "model/zaDiveDizu.DocumentModel.History.Protection.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "platform/Platform.Character.h"

#include <algorithm>
#include <string>

namespace {

using A = TdxDocumentModelChangeAction;

const TdxDocumentModelChangeActions BookmarkChangeActions{A::Redraw, A::ResetSecondaryLayout};

template <class TItem>
TItem& Execute(std::unique_ptr<TItem> AItem) {
  TItem& item = *AItem;
  TzaDiveDizuHistoryItem::AddAndExecute(std::move(AItem));
  return item;
}

int32_t InfoIndex(TdxPieceTable& APieceTable, const TdxRangePermissionInfo& AInfo) {
  return TdxDocumentCache::Of(*APieceTable.GetDocumentModel()).RangePermissionInfoCache().GetItemIndex(AInfo);
}

}  // namespace

// ---- bookmarks ----

TdxBookmark* TdxPieceTable::CreateBookmark(int32_t APosition, int32_t ALength, const TdxString& AName) {
  TdxBookmark* result = nullptr;
  InUpdate(*GetDocumentModel(), [&] {
    result = CreateBookmarkCore(APosition, ALength, AName, false);
    ApplyChangesCore(BookmarkChangeActions, result->Interval().GetNormalizedStart().RunIndex(),
                     result->Interval().GetNormalizedEnd().RunIndex());
  });
  return result;
}

TdxBookmark* TdxPieceTable::CreateBookmarkCore(int32_t APosition, int32_t ALength, const TdxString& AName,
                                               bool AForceUpdateInterval) {
  auto item = std::make_unique<TdxInsertBookmarkHistoryItem>(this);
  item->SetPosition(APosition);
  item->SetLength(ALength);
  item->SetBookmarkName(ValidateBookmarkName(AName));
  item->SetForceUpdateInterval(AForceUpdateInterval);
  return FBookmarks->GetItem(Execute(std::move(item)).IndexToInsert());
}

TdxString TdxPieceTable::ValidateBookmarkName(const TdxString& AName) const {
  if (!GetDocumentModel()->BookmarkOptions().AllowNameResolution()) return AName;
  if (!FBookmarks->ContainsNameIgnoringCase(AName)) return AName;
  for (int32_t number = 1;; ++number) {
    const std::string digits = std::to_string(number);
    const TdxString candidate = AName + u"_" + TdxString(digits.begin(), digits.end());
    if (!FBookmarks->ContainsNameIgnoringCase(candidate)) return candidate;
  }
}

void TdxPieceTable::DeleteBookmark(int32_t ABookmarkIndex) {
  InUpdate(*GetDocumentModel(), [&] {
    const TdxRunInfo& interval = FBookmarks->GetItem(ABookmarkIndex)->Interval();
    const int32_t startRun = interval.GetNormalizedStart().RunIndex();
    const int32_t endRun = interval.GetNormalizedEnd().RunIndex();
    DeleteBookmarkCore(ABookmarkIndex);
    ApplyChangesCore(BookmarkChangeActions, startRun, endRun);
  });
}

void TdxPieceTable::DeleteBookmarkCore(int32_t ABookmarkIndex) {
  auto item = std::make_unique<TdxDeleteBookmarkHistoryItem>(this);
  item->SetDeletedBookmarkIndex(ABookmarkIndex);
  Execute(std::move(item));
}

void TdxPieceTable::UpdateIntervals() {
  FBookmarks->UpdateIntervals();
  FRangePermissions->UpdateIntervals();
  FShouldForceUpdateIntervals = false;
}

TdxBookmarkList TdxPieceTable::GetBookmarks(bool AIncludeHiddenBookmarks) const {
  TdxBookmarkList result;
  for (int32_t i = 0; i < FBookmarks->GetCount(); ++i) {
    TdxBookmark* bookmark = FBookmarks->GetItem(i);
    if (AIncludeHiddenBookmarks || !bookmark->GetIsHidden()) result.push_back(bookmark);
  }
  return result;
}

// ---- range permissions ----

namespace {

template <class TItem>
void ExecutePermissionItem(TdxPieceTable& APieceTable, int32_t AStart, int32_t AEnd,
                           const TdxRangePermissionInfo& AInfo) {
  if (AEnd < AStart) return;
  InUpdate(*APieceTable.GetDocumentModel(), [&] {
    auto item = std::make_unique<TItem>(&APieceTable);
    item->SetPosition(AStart);
    item->SetLength(AEnd - AStart);
    item->SetIndexToInsert(InfoIndex(APieceTable, AInfo));
    Execute(std::move(item));
  });
}

}  // namespace

void TdxPieceTable::ApplyDocumentPermission(int32_t AStart, int32_t AEnd, const TdxRangePermissionInfo& AInfo) {
  ExecutePermissionItem<TdxInsertRangePermissionHistoryItem>(*this, AStart, AEnd, AInfo);
}

void TdxPieceTable::RemoveDocumentPermission(int32_t AStart, int32_t AEnd, const TdxRangePermissionInfo& AInfo) {
  ExecutePermissionItem<TdxRemoveRangePermissionHistoryItem>(*this, AStart, AEnd, AInfo);
}

std::unique_ptr<TdxRunInfo> TdxPieceTable::ApplyDocumentPermissionCore(int32_t AStart, int32_t AEnd,
                                                                       int32_t ARangePermissionInfoIndex) {
  std::unique_ptr<TdxRangePermissionMergedCollection> merged = ExtractMergedRanges(ARangePermissionInfoIndex);
  merged->Add(CreateRangePermission(AStart, AEnd, ARangePermissionInfoIndex));
  std::unique_ptr<TdxRunInfo> result =
      merged->GetCount() > 0 ? TdxRunInfo::Clone(&merged->GetItem(0)->Interval()) : nullptr;
  AppendMergedRanges(*merged);
  return result;
}

std::unique_ptr<TdxRunInfo> TdxPieceTable::RemoveDocumentPermissionCore(int32_t AStart, int32_t AEnd,
                                                                        int32_t ARangePermissionInfoIndex) {
  std::unique_ptr<TdxRangePermissionMergedCollection> merged = ExtractMergedRanges(ARangePermissionInfoIndex);
  std::unique_ptr<TdxRunInfo> result =
      merged->GetCount() > 0 ? TdxRunInfo::Clone(&merged->GetItem(0)->Interval()) : nullptr;
  const std::unique_ptr<TdxRangePermission> range = CreateRangePermission(AStart, AEnd, ARangePermissionInfoIndex);
  merged->Remove(range.get());
  AppendMergedRanges(*merged);
  return result;
}

std::unique_ptr<TdxRangePermission> TdxPieceTable::CreateRangePermission(int32_t AStart, int32_t AEnd,
                                                                         int32_t ARangePermissionInfoIndex) {
  auto result = std::make_unique<TdxRangePermission>(this, AStart, AEnd);
  result->Properties().SetIndexInitial(ARangePermissionInfoIndex);
  return result;
}

std::unique_ptr<TdxRangePermissionMergedCollection> TdxPieceTable::ExtractMergedRanges(
    int32_t ARangePermissionInfoIndex) {
  auto result = std::make_unique<TdxRangePermissionMergedCollection>(this);
  for (int32_t i = FRangePermissions->GetCount() - 1; i >= 0; --i)
    if (FRangePermissions->GetItem(i)->GetPropertiesIndex() == ARangePermissionInfoIndex)
      result->Add(FRangePermissions->Delete(i, false));
  return result;
}

void TdxPieceTable::AppendMergedRanges(TdxRangePermissionMergedCollection& AMergedRanges) {
  while (AMergedRanges.GetCount() > 0) FRangePermissions->Add(AMergedRanges.Delete(0, false));
}

void TdxPieceTable::DeleteRangePermission(const TdxRangePermission& APermission) {
  Execute(std::make_unique<TdxDeleteRangePermissionHistoryItem>(this, APermission));
}

bool TdxPieceTable::IsPermissionGranted(const TdxRangePermission& ARangePermission) const {
  const TdxAuthenticationOptions& options = GetDocumentModel()->AuthenticationOptions();
  const auto matches = [](const TdxString& AOption, const TdxString& AValue) {
    return !AOption.empty() && InvariantSameText(AOption, AValue);
  };
  return matches(options.UserName(), ARangePermission.GetUserName()) ||
         matches(options.EMail(), ARangePermission.GetUserName()) ||
         InvariantSameText(ARangePermission.GetGroup(), u"Everyone") ||
         matches(options.Group(), ARangePermission.GetGroup());
}

std::unique_ptr<TdxOwnedRangePermissionMergedCollection> TdxPieceTable::ObtainRangePermissionsMatchSelection() {
  auto result = std::make_unique<TdxOwnedRangePermissionMergedCollection>(this);
  for (const TdxSelectionItem* item : GetDocumentModel()->GetSelection()->GetItems())
    for (int32_t i = 0; i < FRangePermissions->GetCount(); ++i) {
      const TdxRangePermission& permission = *FRangePermissions->GetItem(i);
      if (permission.GetNormalizedStart() == item->GetNormalizedStart() &&
          permission.GetNormalizedEnd() == item->GetNormalizedEnd())
        result->Add(permission.Clone());
    }
  return result;
}

std::unique_ptr<TdxRangePermissionCollection> TdxPieceTable::ObtainRangePermissionsWithSelectionInside() {
  auto result = std::make_unique<TdxRangePermissionCollectionEx>(this);
  for (const TdxSelectionItem* item : GetDocumentModel()->GetSelection()->GetItems())
    for (int32_t i = 0; i < FRangePermissions->GetCount(); ++i) {
      const TdxRangePermission& permission = *FRangePermissions->GetItem(i);
      if (permission.Contains(item->GetNormalizedStart(), item->GetNormalizedEnd()))
        result->Insert(result->GetCount(), permission.Clone());
    }
  return result;
}

bool TdxPieceTable::CanEditSelection() {
  const TdxSelection& selection = *GetDocumentModel()->GetSelection();
  if (selection.PieceTable() != this) return false;
  return CanEditSelectionItems(selection.GetItems());
}

bool TdxPieceTable::CanEditSelectionItems(const std::vector<TdxSelectionItem*>& AItems) {
  if (!GetDocumentModel()->GetIsDocumentProtectionEnabled()) return true;
  return std::all_of(AItems.begin(), AItems.end(), [this](const TdxSelectionItem* AItem) {
    return CanEditRange(AItem->GetNormalizedStart(), AItem->GetNormalizedEnd());
  });
}
