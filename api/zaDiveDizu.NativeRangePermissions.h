#pragma once

// Range permissions as the document API edits them: a detached working list that
// the sub-document's BeginUpdateRangePermissions fills and EndUpdateRangePermissions
// applies to the story.

#include "api/zaDiveDizu.NativeCollections.h"

#include <memory>

class TdxRangePermissionInfo;

class TdxNativeRangePermission : public IzaDiveDizuRangePermission {
public:
  explicit TdxNativeRangePermission(TdxApiRef<IzaDiveDizuDocumentRange> ARange);
  ~TdxNativeRangePermission() override;

  std::u16string GetGroup() const override;
  TdxApiRef<IzaDiveDizuDocumentRange> GetRange() const override { return FRange; }
  std::u16string GetUserName() const override;
  void SetGroup(const std::u16string& AValue) override;
  void SetUserName(const std::u16string& AValue) override;

  const TdxRangePermissionInfo& Info() const { return *FInfo; }

private:
  TdxApiRef<IzaDiveDizuDocumentRange> FRange;
  std::unique_ptr<TdxRangePermissionInfo> FInfo;
};

class TdxNativeRangePermissionCollection : public TdxIUnknownList<IzaDiveDizuRangePermission>,
                                           public IzaDiveDizuRangePermissionCollection {
public:
  TdxApiRef<IzaDiveDizuRangePermission> CreateRangePermission(const IzaDiveDizuDocumentRange* ARange) override;
};
