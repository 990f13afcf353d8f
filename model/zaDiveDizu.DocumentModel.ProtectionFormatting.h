#pragma once

// What protection stores: the document protection (in force or not, its kind, the
// password hash material that lifting it is checked against) and the user and group
// that may edit a range permission. Two plain families; each reports one fixed set of
// change actions for every change. Enforcing protection and checking passwords are
// the document model's.

#include "foundation/zaDiveDizu.Utils.Types.h"
#include "model/zaDiveDizu.DocumentModel.IndexBasedObject.h"
#include "platform/Platform.Crypto.h"

#include <cstdint>
#include <memory>
#include <vector>

enum class TdxDocumentProtectionType : uint8_t { None = 0, ReadOnly = 1 };

// The numbers DOCX and RTF files store for the password hash algorithm.
enum class TdxHashAlgorithmType : uint8_t {
  None = 0, MD2 = 1, MD4 = 2, MD5 = 3, SHA1 = 4, MAC = 5, Ripemd = 6, Ripemd160 = 7, Reserved1 = 8, HMAC = 9,
  Reserved2 = 10, Reserved3 = 11, SHA256 = 12, SHA384 = 13, SHA512 = 14
};

// The actions of a family that reports AActions for every change, a batch included.
template <uint32_t AActions>
class TdxFixedChangeActionsCalculator {
public:
  enum class TChangeType : uint8_t { BatchUpdate = 0 };
  static constexpr TChangeType BatchUpdate = TChangeType::BatchUpdate;
  static TdxDocumentModelChangeActions CalculateChangeActions(TChangeType) {
    return TdxDocumentModelChangeActions::FromBits(AActions);
  }
};

using TdxDocumentProtectionChangeActionsCalculator = TdxFixedChangeActionsCalculator<ChangeActionBits(
    {TdxDocumentModelChangeAction::Redraw, TdxDocumentModelChangeAction::ResetSecondaryLayout,
     TdxDocumentModelChangeAction::RaiseContentChanged, TdxDocumentModelChangeAction::RaiseModifiedChanged,
     TdxDocumentModelChangeAction::RaiseDocumentProtectionChanged})>;
using TdxRangePermissionChangeActionsCalculator = TdxFixedChangeActionsCalculator<ChangeActionBits(
    {TdxDocumentModelChangeAction::ResetSecondaryLayout, TdxDocumentModelChangeAction::RaiseContentChanged,
     TdxDocumentModelChangeAction::RaiseModifiedChanged})>;

// Byte strings are empty when absent and compare by length and content. Hash material
// is stored as given; whether it fits its algorithm is checked when it is used.
class TdxDocumentProtectionInfo final : public TdxCloneable<TdxDocumentProtectionInfo> {
public:
  void CopyFrom(const TdxDocumentProtectionInfo& ASource) { FValues = ASource.FValues; }
  bool Equals(const TdxDocumentProtectionInfo& AOther) const { return FValues == AOther.FValues; }
  uint32_t GetHashCode() const {
    return HashOfValues(FValues.FEnforceProtection, FValues.FProtectionType, FValues.FHashAlgorithmType, FValues.FHashIterationCount);
  }

  bool GetEnforceProtection() const { return FValues.FEnforceProtection; }
  void SetEnforceProtection(bool AValue) { FValues.FEnforceProtection = AValue; }
  TdxDocumentProtectionType GetProtectionType() const { return FValues.FProtectionType; }
  void SetProtectionType(TdxDocumentProtectionType AValue) { FValues.FProtectionType = AValue; }
  TdxHashAlgorithmType GetHashAlgorithmType() const { return FValues.FHashAlgorithmType; }
  void SetHashAlgorithmType(TdxHashAlgorithmType AValue) { FValues.FHashAlgorithmType = AValue; }
  int32_t GetHashIterationCount() const { return FValues.FHashIterationCount; }
  void SetHashIterationCount(int32_t AValue) { FValues.FHashIterationCount = AValue; }
  // The iterated, salted hash of the password.
  const TdxBytes& GetPasswordHash() const { return FValues.FPasswordHash; }
  void SetPasswordHash(const TdxBytes& AValue) { FValues.FPasswordHash = AValue; }
  // The salt of that hash.
  const TdxBytes& GetPasswordPrefix() const { return FValues.FPasswordPrefix; }
  void SetPasswordPrefix(const TdxBytes& AValue) { FValues.FPasswordPrefix = AValue; }
  // The legacy hash of the Word 97-2003 formats.
  const TdxBytes& GetWord2003PasswordHash() const { return FValues.FWord2003PasswordHash; }
  void SetWord2003PasswordHash(const TdxBytes& AValue) { FValues.FWord2003PasswordHash = AValue; }
  // The further hash made when this program enforces protection itself.
  const TdxBytes& GetOpenOfficePasswordHash() const { return FValues.FOpenOfficePasswordHash; }
  void SetOpenOfficePasswordHash(const TdxBytes& AValue) { FValues.FOpenOfficePasswordHash = AValue; }

private:
  struct TValues {
    bool FEnforceProtection = false;
    TdxDocumentProtectionType FProtectionType = TdxDocumentProtectionType::None;
    TdxHashAlgorithmType FHashAlgorithmType = TdxHashAlgorithmType::None;
    int32_t FHashIterationCount = 0;
    TdxBytes FPasswordHash;
    TdxBytes FPasswordPrefix;
    TdxBytes FWord2003PasswordHash;
    TdxBytes FOpenOfficePasswordHash;
    bool operator==(const TValues&) const = default;
  };
  TValues FValues;
};

// Item 0: a new record, unprotected.
using TdxDocumentProtectionInfoCache = TdxPlainInfoCache<TdxDocumentProtectionInfo>;

class TdxDocumentProtectionProperties
    : public TdxInfoProperties<TdxDocumentProtectionInfo, TdxDocumentProtectionChangeActionsCalculator> {
public:
  // On the model's main piece table; no model raises the argument error "ADocumentModel".
  explicit TdxDocumentProtectionProperties(TdxCustomDocumentModel* ADocumentModel);

  bool GetEnforceProtection() const { return GetInfo().GetEnforceProtection(); }
  TdxDocumentProtectionType GetProtectionType() const { return GetInfo().GetProtectionType(); }
  TdxHashAlgorithmType GetHashAlgorithmType() const { return GetInfo().GetHashAlgorithmType(); }
  int32_t GetHashIterationCount() const { return GetInfo().GetHashIterationCount(); }
  const TdxBytes& GetPasswordHash() const { return GetInfo().GetPasswordHash(); }
  const TdxBytes& GetPasswordPrefix() const { return GetInfo().GetPasswordPrefix(); }
  const TdxBytes& GetWord2003PasswordHash() const { return GetInfo().GetWord2003PasswordHash(); }
  const TdxBytes& GetOpenOfficePasswordHash() const { return GetInfo().GetOpenOfficePasswordHash(); }

  void SetEnforceProtection(bool AValue) { SetProperty<P::EnforceProtection>(AValue); }
  void SetProtectionType(TdxDocumentProtectionType AValue) { SetProperty<P::ProtectionType>(AValue); }
  void SetHashAlgorithmType(TdxHashAlgorithmType AValue) { SetProperty<P::HashAlgorithmType>(AValue); }
  void SetHashIterationCount(int32_t AValue) { SetProperty<P::HashIterationCount>(AValue); }
  void SetPasswordHash(const TdxBytes& AValue) { SetProperty<P::PasswordHash>(AValue); }
  void SetPasswordPrefix(const TdxBytes& AValue) { SetProperty<P::PasswordPrefix>(AValue); }
  void SetWord2003PasswordHash(const TdxBytes& AValue) { SetProperty<P::Word2003PasswordHash>(AValue); }
  void SetOpenOfficePasswordHash(const TdxBytes& AValue) { SetProperty<P::OpenOfficePasswordHash>(AValue); }

protected:
  TdxUniqueItemsCache<TdxDocumentProtectionInfo>& GetCache(TdxCustomDocumentModel& ADocumentModel) const override;

private:
  struct P {
    using I = TdxDocumentProtectionInfo;
    static constexpr auto C = TdxDocumentProtectionChangeActionsCalculator::BatchUpdate;
    using EnforceProtection = TdxInfoProperty<&I::GetEnforceProtection, &I::SetEnforceProtection, C>;
    using ProtectionType = TdxInfoProperty<&I::GetProtectionType, &I::SetProtectionType, C>;
    using HashAlgorithmType = TdxInfoProperty<&I::GetHashAlgorithmType, &I::SetHashAlgorithmType, C>;
    using HashIterationCount = TdxInfoProperty<&I::GetHashIterationCount, &I::SetHashIterationCount, C>;
    using PasswordHash = TdxInfoProperty<&I::GetPasswordHash, &I::SetPasswordHash, C>;
    using PasswordPrefix = TdxInfoProperty<&I::GetPasswordPrefix, &I::SetPasswordPrefix, C>;
    using Word2003PasswordHash = TdxInfoProperty<&I::GetWord2003PasswordHash, &I::SetWord2003PasswordHash, C>;
    using OpenOfficePasswordHash =
        TdxInfoProperty<&I::GetOpenOfficePasswordHash, &I::SetOpenOfficePasswordHash, C>;
  };
};

// Who may edit a range of a protected document; either may be empty. Names compare
// exactly, letter case included.
class TdxRangePermissionInfo final : public TdxCloneable<TdxRangePermissionInfo> {
public:
  void CopyFrom(const TdxRangePermissionInfo& ASource) { FValues = ASource.FValues; }
  bool Equals(const TdxRangePermissionInfo& AOther) const { return FValues == AOther.FValues; }
  uint32_t GetHashCode() const {
    return CombineHashCode(static_cast<uint32_t>(std::hash<TdxString>()(FValues.FUserName)),
                           static_cast<uint32_t>(std::hash<TdxString>()(FValues.FGroup)));
  }

  const TdxString& GetUserName() const { return FValues.FUserName; }
  void SetUserName(const TdxString& AValue) { FValues.FUserName = AValue; }
  const TdxString& GetGroup() const { return FValues.FGroup; }
  void SetGroup(const TdxString& AValue) { FValues.FGroup = AValue; }

private:
  struct TValues {
    TdxString FUserName;
    TdxString FGroup;
    bool operator==(const TValues&) const = default;
  };
  TValues FValues;
};

// Item 0: nobody named.
using TdxRangePermissionInfoCache = TdxPlainInfoCache<TdxRangePermissionInfo>;

// The permissions a dialog lists.
using TdxRangePermissionInfoList = std::vector<std::unique_ptr<TdxRangePermissionInfo>>;

// Made by a range permission on its piece table; one made from a known index takes it
// with SetIndexInitial.
class TdxRangePermissionProperties
    : public TdxInfoProperties<TdxRangePermissionInfo, TdxRangePermissionChangeActionsCalculator> {
public:
  using TdxInfoProperties::TdxInfoProperties;

  const TdxString& GetUserName() const { return GetInfo().GetUserName(); }
  const TdxString& GetGroup() const { return GetInfo().GetGroup(); }
  void SetUserName(const TdxString& AValue) { SetProperty<P::UserName>(AValue); }
  void SetGroup(const TdxString& AValue) { SetProperty<P::Group>(AValue); }

protected:
  TdxUniqueItemsCache<TdxRangePermissionInfo>& GetCache(TdxCustomDocumentModel& ADocumentModel) const override;

private:
  struct P {
    using I = TdxRangePermissionInfo;
    static constexpr auto C = TdxRangePermissionChangeActionsCalculator::BatchUpdate;
    using UserName = TdxInfoProperty<&I::GetUserName, &I::SetUserName, C>;
    using Group = TdxInfoProperty<&I::GetGroup, &I::SetGroup, C>;
  };
};
