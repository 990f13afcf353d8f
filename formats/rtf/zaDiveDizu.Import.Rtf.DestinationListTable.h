#pragma once

// The RTF list table and list override table: records of the lists, their levels and
// the overrides that paragraphs name by "ls" number, read before they become the
// model's numbering lists.

#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationListLevel.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class TdxRtfOldListLevelInfo;

enum class TdxRtfNumberingListType : uint8_t { Unknown = 0, Hybrid = 1, Simple = 2 };

// One "list" group.
struct TdxRtfNumberingList {
  int32_t FID = 0;
  std::vector<TdxRtfListLevelPtr> FLevels;
  TdxString FName;
  TdxRtfNumberingListType FNumberingListType = TdxRtfNumberingListType::Unknown;
  int32_t FParentStyleID = 0;
  TdxString FStyleName;
  void Reset() { *this = TdxRtfNumberingList(); }
};

// One "lfolevel" group: a new start or a whole new definition of one level.
struct TdxRtfListOverrideLevel {
  TdxRtfListLevelPtr FLevel;  // none when the group has no "listlevel"
  bool FOverrideFormat = false;
  bool FOverrideStartAt = false;
  int32_t FStartAt = INT32_MIN;
};

// One "listoverride" group.
struct TdxRtfNumberingListOverride {
  int32_t FID = 0;
  int32_t FListId = 0;
  std::vector<std::shared_ptr<TdxRtfListOverrideLevel>> FLevels;
};

// What one import collects about numbering.
class TdxRtfListTables {
public:
  std::vector<std::unique_ptr<TdxRtfNumberingList>> FListTable;
  std::vector<std::unique_ptr<TdxRtfNumberingListOverride>> FListOverrideTable;
  bool FListTableComplete = false;
  bool FListOverrideTableComplete = false;
  // Numbering list index to the old-style description its simple list was made from.
  std::unordered_map<int32_t, std::shared_ptr<const TdxRtfOldListLevelInfo>> FNumberingListToOldListLevelInfoMap;

  // Once both tables are read, their lists go into the model; the flags are cleared.
  void ConvertWhenComplete(TdxRtfImporter& AImporter);
};

// "listtable": each "list" group fills a new list.
class TdxListTableDestination : public TzaDiveDizuRtfDestinationBase {
public:
  explicit TdxListTableDestination(TdxRtfImporter& AImporter, TdxRtfNumberingList* ACurrentList = nullptr,
                                   bool ANested = false);
  static void ListTableKeywordHandler(TdxRtfImporter& AImporter, int32_t AParameterValue, bool AHasParameter);
  // A \list group outside the list table, as some writers leave one in the text: it reads as
  // an entry of the table, not as the text of its levels and name.
  static void StrayListKeywordHandler(TdxRtfImporter& AImporter, int32_t AParameterValue, bool AHasParameter);

  TdxRtfDestinationPtr CreateClone() override;
  bool CanProcessDefaultKeyword() const override { return false; }
  void NestedGroupFinished(TzaDiveDizuRtfDestinationBase* ADestination) override;
  void AfterPopRtfState() override;

  TdxRtfNumberingList* FCurrentList;

protected:
  void ProcessControlCharCore(char16_t) override {}
  const TdxKeywordTranslatorTable* GetKeywordHT() const override;

private:
  bool FNested;
};

// "listoverridetable": each "listoverride" fills a new override.
class TdxListOverrideTableDestination : public TzaDiveDizuRtfDestinationBase {
public:
  explicit TdxListOverrideTableDestination(TdxRtfImporter& AImporter,
                                           TdxRtfNumberingListOverride* ACurrentOverride = nullptr,
                                           bool ANested = false);
  static void ListOverrideTableKeywordHandler(TdxRtfImporter& AImporter, int32_t AParameterValue, bool AHasParameter);

  TdxRtfDestinationPtr CreateClone() override;
  bool CanProcessDefaultKeyword() const override { return false; }
  void NestedGroupFinished(TzaDiveDizuRtfDestinationBase* ADestination) override;
  void AfterPopRtfState() override;

  TdxRtfNumberingListOverride* FCurrentOverride;

protected:
  void ProcessControlCharCore(char16_t) override {}
  const TdxKeywordTranslatorTable* GetKeywordHT() const override;

private:
  bool FNested;
};

// "lfolevel".
class TdxListOverrideLevelDestination : public TzaDiveDizuRtfDestinationBase {
public:
  TdxListOverrideLevelDestination(TdxRtfImporter& AImporter, std::shared_ptr<TdxRtfListOverrideLevel> ALevel);
  TdxRtfDestinationPtr CreateClone() override;
  bool CanProcessDefaultKeyword() const override { return false; }
  void NestedGroupFinished(TzaDiveDizuRtfDestinationBase* ADestination) override;

  const std::shared_ptr<TdxRtfListOverrideLevel>& OverrideLevel() const { return FOverrideLevel; }

protected:
  void ProcessControlCharCore(char16_t) override {}
  const TdxKeywordTranslatorTable* GetKeywordHT() const override;

private:
  std::shared_ptr<TdxRtfListOverrideLevel> FOverrideLevel;
};

class TdxListNameDestination : public TdxStringValueDestinationT<TdxListNameDestination> {
public:
  using TdxStringValueDestinationT::TdxStringValueDestinationT;
};

class TdxListStyleNameDestination : public TdxStringValueDestinationT<TdxListStyleNameDestination> {
public:
  using TdxStringValueDestinationT::TdxStringValueDestinationT;
};
