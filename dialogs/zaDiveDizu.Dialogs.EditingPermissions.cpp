/*
 * Turns the range permissions around the selection into lists of checked and offered names, and
 * turns the checked names back into permissions. Initialize runs from the constructor: it collects
 * the permissions, fetches the offered lists, fills the checked lists, and then merges the checked
 * names into the offered ones, so a checked name is on offer too. Adding, checking and unchecking
 * touch only these lists. The document changes in ApplyChanges, which first deletes the
 * permissions that matched the selection at opening and then works through the selection item by
 * item.
 */
#include "dialogs/zaDiveDizu.Dialogs.EditingPermissions.h"

#include "model/zaDiveDizu.DocumentModel.Bookmarks.h"
#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "platform/Platform.Character.h"
#include "platform/Platform.RegularExpression.h"

#include <algorithm>
#include <tuple>

namespace {

constexpr TdxLanguageId UserDefaultLanguage = 0x400;

// The one equality rule behind IndexOf, and through it Contains and Remove. Sort orders by
// CompareText instead, so a change here does not change the order.
bool SameName(const TdxString& A, const TdxString& B) { return InvariantSameText(A, B); }

// The distinct non-empty names one getter gives over the permissions, in their order.
template <class TGetter>
std::unique_ptr<TdxStringList> DistinctNames(const TdxRangePermissionCollection& APermissions, TGetter AGetter) {
  // The case-blind Contains decides what is distinct: of "Sales" and "SALES" the spelling met
  // first is kept.
  auto result = std::make_unique<TdxStringList>();
  for (int32_t i = 0; i < APermissions.GetCount(); ++i) {
    const TdxString& name = AGetter(*APermissions.GetItem(i));
    if (!name.empty() && !result->Contains(name)) result->Add(name);
  }
  return result;
}

// Names already in ATarget keep their place and spelling; the missing ones go to the end in the
// order of ANames.
void AppendMissing(const TdxStringList& ANames, TdxStringList& ATarget) {
  for (const TdxString& name : ANames.Items())
    if (!ATarget.Contains(name)) ATarget.Add(name);
}

// Several ranges open with names only when all their containing permissions are one record.
bool AllOfOneRecord(const TdxRangePermissionCollection& APermissions) {
  // Each entry is compared with the first, so a collection of none or one counts as a single
  // record.
  for (int32_t i = 1; i < APermissions.GetCount(); ++i)
    if (APermissions.GetItem(i)->GetPropertiesIndex() != APermissions.GetItem(0)->GetPropertiesIndex()) return false;
  return true;
}

// Callers fill one of the two names and leave the other empty, so a record grants either a user or
// a group.
TdxRangePermissionInfo CreateInfo(const TdxString& AUserName, const TdxString& AGroup) {
  TdxRangePermissionInfo info;
  info.SetUserName(AUserName);
  info.SetGroup(AGroup);
  return info;
}

}  // namespace

// ---- the name list ----

int32_t TdxStringList::IndexOf(const TdxString& AValue) const {
  const auto found =
      std::find_if(FItems.begin(), FItems.end(), [&](const TdxString& AItem) { return SameName(AItem, AValue); });
  return found != FItems.end() ? static_cast<int32_t>(found - FItems.begin()) : -1;
}

int32_t TdxStringList::Remove(const TdxString& AValue) {
  // Only the first match goes. Add does not look for duplicates, so an equal entry further on
  // would stay in the list.
  const int32_t index = IndexOf(AValue);
  if (index >= 0) FItems.erase(FItems.begin() + index);
  return index;
}

void TdxStringList::Sort() {
  // The stable sort leaves names that compare equal in their former order. Sortable is not
  // consulted here, so a caller that respects a host's own order has to ask it first.
  std::stable_sort(FItems.begin(), FItems.end(), [](const TdxString& A, const TdxString& B) {
    return TdxCharacter::CompareText(A, B, UserDefaultLanguage) < 0;
  });
}

// ---- the controller ----

TdxRangeEditingPermissionsFormController::TdxRangeEditingPermissionsFormController(
    const TdxRangeEditingPermissionsFormControllerParameters& AControllerParameters)
    : FControl(AControllerParameters.Control()) {
  // Virtual calls made during construction resolve to this class, so a subclass's override of
  // Initialize or of the Obtain methods is not reached from here.
  Initialize();
}

// Defined here because destroying the unique_ptr members needs the complete collection type, which
// the header only declares forward.
TdxRangeEditingPermissionsFormController::~TdxRangeEditingPermissionsFormController() = default;

TdxDocumentModel& TdxRangeEditingPermissionsFormController::DocumentModel() const {
  return *FControl->GetDocumentModel();
}

void TdxRangeEditingPermissionsFormController::Initialize() {
  // Kept as a member because RemoveOldRangePermissions deletes exactly these later. The fallback
  // collection below only supplies names to check and is not deleted there.
  FRangePermissions = ObtainRangePermissionsMatchSelection();
  const TdxRangePermissionCollection* source = FRangePermissions.get();
  if (FRangePermissions->GetCount() == 0) {
    FRangePermissionsWithSelection = ObtainRangePermissionsWithSelectionInside();
    // With two selected ranges inside permissions of different records no common set of names
    // exists, so the dialog starts with nothing checked.
    if (DocumentModel().GetSelection()->GetItemCount() > 1 && !AllOfOneRecord(*FRangePermissionsWithSelection))
      FRangePermissionsWithSelection->Clear();
    source = FRangePermissionsWithSelection.get();
  }
  FAvailableUsers = &ObtainAvailableUsers();
  FAvailableUserGroups = &ObtainAvailableUserGroups();
  FCheckedUsers = ObtainCheckedUsers(*source);
  FCheckedUserGroups = ObtainCheckedGroups(*source);
  // Comes last, as it needs both the checked lists and the pointers to the offered ones.
  MergeStringLists();
}

std::unique_ptr<TdxRangePermissionCollection> TdxRangeEditingPermissionsFormController::ObtainRangePermissionsMatchSelection() {
  return DocumentModel().GetActivePieceTable()->ObtainRangePermissionsMatchSelection();
}

std::unique_ptr<TdxRangePermissionCollection>
TdxRangeEditingPermissionsFormController::ObtainRangePermissionsWithSelectionInside() {
  return DocumentModel().GetActivePieceTable()->ObtainRangePermissionsWithSelectionInside();
}

std::unique_ptr<TdxStringList> TdxRangeEditingPermissionsFormController::ObtainCheckedUsers(
    const TdxRangePermissionCollection& APermissions) {
  // The explicit return type makes the lambda hand out a reference; without it each name would be
  // copied.
  return DistinctNames(APermissions, [](const TdxRangePermission& APermission) -> const TdxString& {
    return APermission.GetUserName();
  });
}

std::unique_ptr<TdxStringList> TdxRangeEditingPermissionsFormController::ObtainCheckedGroups(
    const TdxRangePermissionCollection& APermissions) {
  return DistinctNames(APermissions,
                       [](const TdxRangePermission& APermission) -> const TdxString& { return APermission.GetGroup(); });
}

bool TdxRangeEditingPermissionsFormController::HasUserListService() const {
  return DocumentModel().GetService<IdxUserListService>() != nullptr;
}

// The document's users: one entry per record with a user name, in cache order.
TdxStringList& TdxRangeEditingPermissionsFormController::ObtainAvailableUsers() {
  FUserListService = DocumentModel().GetService<IdxUserListService>();
  if (FUserListService) return FUserListService->GetUsers();
  // Built on the first call without a service and reused afterwards, so names added to it later
  // are not lost by asking again.
  if (!FInternalUsers) {
    FInternalUsers = std::make_unique<TdxStringList>();
    const TdxRangePermissionInfoCache& cache = TdxDocumentCache::Of(DocumentModel()).RangePermissionInfoCache();
    for (int32_t i = 0; i < cache.GetCount(); ++i)
      if (!cache.GetItem(i).GetUserName().empty()) FInternalUsers->Add(cache.GetItem(i).GetUserName());
  }
  return *FInternalUsers;
}

// The document's groups, each once, in order of first appearance.
TdxStringList& TdxRangeEditingPermissionsFormController::ObtainAvailableUserGroups() {
  FUserGroupListService = DocumentModel().GetService<IdxUserGroupListService>();
  if (FUserGroupListService) return FUserGroupListService->GetUserGroups();
  if (!FInternalUserGroups) {
    FInternalUserGroups = std::make_unique<TdxStringList>();
    const TdxRangePermissionInfoCache& cache = TdxDocumentCache::Of(DocumentModel()).RangePermissionInfoCache();
    for (int32_t i = 0; i < cache.GetCount(); ++i) {
      const TdxString& group = cache.GetItem(i).GetGroup();
      if (!group.empty() && !FInternalUserGroups->Contains(group)) FInternalUserGroups->Add(group);
    }
  }
  return *FInternalUserGroups;
}

void TdxRangeEditingPermissionsFormController::MergeStringLists() {
  // With a service present the target is the list that service returned, so the missing names are
  // written into the host's object.
  AppendMissing(*FCheckedUsers, *FAvailableUsers);
  AppendMissing(*FCheckedUserGroups, *FAvailableUserGroups);
}

bool TdxRangeEditingPermissionsFormController::IsValidUserName(const TdxString& AUserName) {
  // Accepts dot-separated runs of letters, digits, "_" and "-", one "@", and a dotted domain
  // ending in two to six letters; a name with no dot after the "@" fails. The classes list small
  // letters only, so capitals pass through IgnoreCase. Being static, the pattern is built once, on
  // the first call.
  static const TdxRegularExpression pattern(
      u"^([a-z0-9_-]+\\.)*[a-z0-9_-]+@[a-z0-9_-]+(\\.[a-z0-9_-]+)*\\.[a-z]{2,6}$",
      TdxRegularExpression::IgnoreCase | TdxRegularExpression::NotEmpty);
  const auto match = pattern.Match(AUserName);
  // In some regex engines "$" also matches before a final line break. Comparing the match length
  // with the whole name rejects such input either way.
  return match && match->Index() == 0 && match->Length() == AUserName.size();
}

bool TdxRangeEditingPermissionsFormController::AddUser(const TdxString& AUserName) {
  if (AUserName.empty() || !IsValidUserName(AUserName) || FAvailableUsers->Contains(AUserName)) return false;
  FAvailableUsers->Add(AUserName);
  return true;
}

void TdxRangeEditingPermissionsFormController::CheckUser(const TdxString& AUserName) {
  // Neither the format nor presence in the offered list is tested here; AddUser does that for new
  // names.
  if (!AUserName.empty() && !FCheckedUsers->Contains(AUserName)) FCheckedUsers->Add(AUserName);
}

void TdxRangeEditingPermissionsFormController::UncheckUser(const TdxString& AUserName) {
  if (!AUserName.empty()) FCheckedUsers->Remove(AUserName);
}

void TdxRangeEditingPermissionsFormController::CheckUserGroup(const TdxString& AUserGroupName) {
  if (!FCheckedUserGroups->Contains(AUserGroupName)) FCheckedUserGroups->Add(AUserGroupName);
}

void TdxRangeEditingPermissionsFormController::UncheckUserGroup(const TdxString& AUserGroupName) {
  FCheckedUserGroups->Remove(AUserGroupName);
}

// ---- applying ----

void TdxRangeEditingPermissionsFormController::ApplyChanges() {
  // The nesting fixes the closing order: the transaction ends with the inner lambda, then the
  // model's update closes, and the control's update closes last, when the document is complete.
  FControl->BeginUpdate();
  TryFinally(
      [&] {
        TdxDocumentModel& model = DocumentModel();
        model.BeginUpdate();
        TryFinally(
            [&] {
              TdxHistoryTransaction transaction(model.History());
              RemoveOldRangePermissions();
              ApplyNewRangePermissions();
            },
            [&] { model.EndUpdate(); });
      },
      [&] { FControl->EndUpdate(); });
}

void TdxRangeEditingPermissionsFormController::RemoveOldRangePermissions() {
  TdxPieceTable& pieceTable = *DocumentModel().GetActivePieceTable();
  // Empty when the checked names came from permissions that merely contain the selection; those
  // are left in place here.
  for (int32_t i = 0; i < FRangePermissions->GetCount(); ++i) pieceTable.DeleteRangePermission(*FRangePermissions->GetItem(i));
}

// Groups first, then users, each list in its order.
void TdxRangeEditingPermissionsFormController::ApplyNewRangePermissions() {
  std::vector<TdxRangePermissionInfo> infos;
  // One group and two users checked over two selected ranges give three records and six
  // ApplyDocumentPermission calls.
  for (const TdxString& group : FCheckedUserGroups->Items()) infos.push_back(CreateInfo(TdxString(), group));
  for (const TdxString& user : FCheckedUsers->Items()) infos.push_back(CreateInfo(user, TdxString()));
  // The selection is read now, while the permissions just deleted were collected at opening, so it
  // has to stay the same in between.
  const std::vector<TdxSelectionItem*> items = DocumentModel().GetSelection()->GetItems();
  TdxPieceTable& pieceTable = *DocumentModel().GetActivePieceTable();
  for (const TdxSelectionItem* item : items) {
    if (infos.empty()) {
      RemoveRangePermissions(*item);
      continue;
    }
    for (const TdxRangePermissionInfo& info : infos)
      pieceTable.ApplyDocumentPermission(item->GetNormalizedStart(), item->GetNormalizedEnd(), info);
  }
}

// Each permission the range meets (bounds excluded) loses what the range covers; a caret
// inside a permission takes all of it.
void TdxRangeEditingPermissionsFormController::RemoveRangePermissions(const TdxSelectionItem& AItem) {
  TdxPieceTable& pieceTable = *DocumentModel().GetActivePieceTable();
  // A reference to the piece table's live collection: a removal can shift or drop entries, so an
  // index is good only until the next removal, and the search restarts from zero each time.
  const TdxRangePermissionCollection& permissions = pieceTable.RangePermissions();
  const auto firstIntersecting = [&]() -> int32_t {
    for (int32_t i = 0; i < permissions.GetCount(); ++i)
      if (permissions.GetItem(i)->IntersectsWithExcludingBounds(&AItem)) return i;
    return -1;
  };
  // A fingerprint of the collection's state at one index, compared before and after a removal to
  // see whether anything changed.
  const auto bounds = [&](int32_t AIndex) {
    const TdxRangePermission& permission = *permissions.GetItem(AIndex);
    return std::make_tuple(AIndex, permission.GetNormalizedStart(), permission.GetNormalizedEnd(),
                           permissions.GetCount());
  };
  for (int32_t index = firstIntersecting(); index >= 0;) {
    const TdxRangePermission& permission = *permissions.GetItem(index);
    // Copied, like the two bounds below, because the removal may destroy the permission they come
    // from.
    const TdxRangePermissionInfo info = permission.Properties().GetInfo();
    int32_t start = permission.GetNormalizedStart();
    int32_t end = permission.GetNormalizedEnd();
    // Over a permission from 10 to 50, an item from 40 to 60 is clipped to 40 to 50. A caret has
    // length 0 and skips the clipping, so the full 10 to 50 is removed.
    if (AItem.GetLength() != 0) {
      start = std::max(start, AItem.GetNormalizedStart());
      end = std::min(end, AItem.GetNormalizedEnd());
    }
    // Has to be taken before the removal. The count matters: with two permissions from 10 to 50,
    // deleting the first moves the second to index 0 with the same bounds, and only the count, 1
    // instead of 2, shows progress.
    const auto before = bounds(index);
    pieceTable.RemoveDocumentPermission(start, end, info);
    const int32_t next = firstIntersecting();
    // A stretch the story cannot take away would be found again for ever.
    if (next >= 0 && bounds(next) == before) break;
    index = next;
  }
}
