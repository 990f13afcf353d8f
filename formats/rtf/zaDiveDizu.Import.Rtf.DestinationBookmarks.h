#pragma once

// Bookmarks, range permissions and the user table of an RTF story: the groups name a
// range's ends at the current log position, and the story inserts the ranges whose
// two ends arrived once it is read.

#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationStringValue.h"

#include <cstdint>

class TdxImportBookmarkInfo;
class TdxImportRangePermissionInfo;

class TdxBookmarkDestinationBase : public TdxStringValueDestination {
public:
  using TdxStringValueDestination::TdxStringValueDestination;
  void AfterPopRtfState() override;

protected:
  virtual void AssignBookmarkPosition(TdxImportBookmarkInfo& AInfo) = 0;
};

class TdxBookmarkStartDestination : public TdxStringValueDestinationT<TdxBookmarkStartDestination, TdxBookmarkDestinationBase> {
public:
  using TdxStringValueDestinationT::TdxStringValueDestinationT;
  static void BookmarkStartKeywordHandler(TdxRtfImporter& AImporter, int32_t AParameterValue, bool AHasParameter);

protected:
  void AssignBookmarkPosition(TdxImportBookmarkInfo& AInfo) override;
};

class TdxBookmarkEndDestination : public TdxStringValueDestinationT<TdxBookmarkEndDestination, TdxBookmarkDestinationBase> {
public:
  using TdxStringValueDestinationT::TdxStringValueDestinationT;
  static void BookmarkEndKeywordHandler(TdxRtfImporter& AImporter, int32_t AParameterValue, bool AHasParameter);

protected:
  void AssignBookmarkPosition(TdxImportBookmarkInfo& AInfo) override;
};

// The data is 16 characters; its first four are the user or group number as two
// hexadecimal bytes, low byte first.
class TdxRangePermissionDestinationBase : public TdxStringValueDestination {
public:
  static constexpr size_t DataLength = 16;

  using TdxStringValueDestination::TdxStringValueDestination;
  void AfterPopRtfState() override;

  // INT32_MIN when either byte is not hexadecimal.
  static int32_t ObtainUserId(const TdxString& AData);
  TdxString ObtainUserName(const TdxString& AData) const;
  static TdxString ObtainGroupName(const TdxString& AData);

protected:
  virtual void AssignRangePermissionPosition(TdxImportRangePermissionInfo& AInfo) = 0;
};

class TdxRangePermissionStartDestination
    : public TdxStringValueDestinationT<TdxRangePermissionStartDestination, TdxRangePermissionDestinationBase> {
public:
  using TdxStringValueDestinationT::TdxStringValueDestinationT;
  static void RangePermissionStartKeywordHandler(TdxRtfImporter& AImporter, int32_t AParameterValue,
                                                 bool AHasParameter);

protected:
  void AssignRangePermissionPosition(TdxImportRangePermissionInfo& AInfo) override;
};

class TdxRangePermissionEndDestination
    : public TdxStringValueDestinationT<TdxRangePermissionEndDestination, TdxRangePermissionDestinationBase> {
public:
  using TdxStringValueDestinationT::TdxStringValueDestinationT;
  static void RangePermissionEndKeywordHandler(TdxRtfImporter& AImporter, int32_t AParameterValue, bool AHasParameter);

protected:
  void AssignRangePermissionPosition(TdxImportRangePermissionInfo& AInfo) override;
};

// "protusertbl": each nested group's value is the next user name, from number 1.
class TdxUserTableDestination : public TdxStringValueDestinationT<TdxUserTableDestination> {
public:
  using TdxStringValueDestinationT::TdxStringValueDestinationT;
  void NestedGroupFinished(TzaDiveDizuRtfDestinationBase* ADestination) override;
  static void UserTableKeywordHandler(TdxRtfImporter& AImporter, int32_t AParameterValue, bool AHasParameter);
};

// The collected ranges of the current story into its piece table: bookmarks when the
// document allows them, permissions always; ranges that do not validate are dropped.
void InsertRtfBookmarks(TdxRtfImporter& AImporter);
void InsertRtfRangePermissions(TdxRtfImporter& AImporter);
// "bkmkstart", "bkmkend", "protstart" and "protend".
void AddBookmarkKeywords(TdxKeywordTranslatorTable& ATable);
