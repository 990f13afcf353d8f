#pragma once

// The Editing Permissions dialog's engine half: the user and group names it offers,
// the ones the selection's permissions grant, and the rewrite of those permissions.
// Names are e-mail-like user names and group names; every lookup ignores letter case.

#include "control/zaDiveDizu.Control.FormShowing.h"
#include "dialogs/zaDiveDizu.Dialogs.FormController.h"

#include <memory>
#include <vector>

class TdxDocumentModel;
class TdxRangePermissionCollection;
class TdxSelectionItem;

// A list of names whose lookups ignore letter case.
class TdxStringList {
public:
  virtual ~TdxStringList() = default;
  // A host's list that must keep its own order answers false.
  virtual bool Sortable() const { return true; }

  const std::vector<TdxString>& Items() const { return FItems; }
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  void Add(const TdxString& AValue) { FItems.push_back(AValue); }
  void Clear() { FItems.clear(); }
  bool Contains(const TdxString& AValue) const { return IndexOf(AValue) >= 0; }
  int32_t IndexOf(const TdxString& AValue) const;
  // Deletes the first entry equal to AValue; its former index, or -1.
  int32_t Remove(const TdxString& AValue);
  // Alphabetically in the user's language, ignoring case.
  void Sort();

private:
  std::vector<TdxString> FItems;
};

// What a host offers for permissions; looked up among the document model's services.
class IdxUserListService {
public:
  virtual ~IdxUserListService() = default;
  virtual TdxStringList& GetUsers() = 0;
};
class IdxUserGroupListService {
public:
  virtual ~IdxUserGroupListService() = default;
  virtual TdxStringList& GetUserGroups() = 0;
};

class TdxRangeEditingPermissionsFormController : public TdxFormController {
public:
  explicit TdxRangeEditingPermissionsFormController(
      const TdxRangeEditingPermissionsFormControllerParameters& AControllerParameters);
  ~TdxRangeEditingPermissionsFormController() override;

  IzaDiveDizuControl* Control() const { return FControl; }
  bool HasUserListService() const;
  // An e-mail-like name; letter case does not matter, as in addresses.
  static bool IsValidUserName(const TdxString& AUserName);
  // False for an empty or invalid name and for one offered already; the new name is not checked.
  bool AddUser(const TdxString& AUserName);
  void CheckUser(const TdxString& AUserName);
  void UncheckUser(const TdxString& AUserName);
  void CheckUserGroup(const TdxString& AUserGroupName);
  void UncheckUserGroup(const TdxString& AUserGroupName);

  TdxStringList& AvailableUsers() const { return *FAvailableUsers; }
  TdxStringList& AvailableUserGroups() const { return *FAvailableUserGroups; }
  TdxStringList& CheckedUsers() const { return *FCheckedUsers; }
  TdxStringList& CheckedUserGroups() const { return *FCheckedUserGroups; }

  // Replaces the permissions over the selection taken at opening by one per checked
  // name; with nothing checked the selection is taken out of the permissions it meets.
  // One undo step.
  void ApplyChanges() override;

protected:
  virtual void Initialize();
  virtual std::unique_ptr<TdxStringList> ObtainCheckedUsers(const TdxRangePermissionCollection& APermissions);
  virtual std::unique_ptr<TdxStringList> ObtainCheckedGroups(const TdxRangePermissionCollection& APermissions);
  virtual std::unique_ptr<TdxRangePermissionCollection> ObtainRangePermissionsMatchSelection();
  virtual std::unique_ptr<TdxRangePermissionCollection> ObtainRangePermissionsWithSelectionInside();

private:
  TdxDocumentModel& DocumentModel() const;
  TdxStringList& ObtainAvailableUsers();
  TdxStringList& ObtainAvailableUserGroups();
  void MergeStringLists();
  void RemoveOldRangePermissions();
  void ApplyNewRangePermissions();
  void RemoveRangePermissions(const TdxSelectionItem& AItem);

  IzaDiveDizuControl* FControl;
  std::unique_ptr<TdxStringList> FCheckedUsers;
  std::unique_ptr<TdxStringList> FCheckedUserGroups;
  TdxStringList* FAvailableUsers = nullptr;       // the service's or FInternalUsers
  TdxStringList* FAvailableUserGroups = nullptr;  // the service's or FInternalUserGroups
  std::unique_ptr<TdxRangePermissionCollection> FRangePermissions;
  std::unique_ptr<TdxRangePermissionCollection> FRangePermissionsWithSelection;
  std::unique_ptr<TdxStringList> FInternalUsers;
  std::unique_ptr<TdxStringList> FInternalUserGroups;
  // Keep the services' lists alive while the dialog shows them.
  std::shared_ptr<IdxUserListService> FUserListService;
  std::shared_ptr<IdxUserGroupListService> FUserGroupListService;
};
