#pragma once

// The numbering part: each w:abstractNum becomes a model abstract list as it closes;
// the w:num elements are collected and become numbering lists only after the whole
// part, since a w:num may name an abstract list that comes later.

#include "formats/docx/zaDiveDizu.Import.OpenXml.ParagraphProperties.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.RunProperties.h"

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class IdxListLevel;
class TdxAbstractNumberingList;
class TdxListLevel;
class TdxNumberingList;
class TdxOverrideListLevel;
class TdxTabFormattingInfo;

struct TdxOpenXmlAbstractNumberingInfo {
  std::string FAbstractNumberingListId;
  int32_t FAbstractNumberingIndex = -1;
};

class TdxOpenXmlAbstractNumberingInfoCollection {
public:
  void Add(TdxOpenXmlAbstractNumberingInfo AInfo);
  // The first info of exactly that id.
  const TdxOpenXmlAbstractNumberingInfo* FindById(std::string_view AId) const;

private:
  std::vector<TdxOpenXmlAbstractNumberingInfo> FItems;
  std::map<std::string, size_t, std::less<>> FIndexById;
};

// One w:lvlOverride: a replacement level, a new start, or both.
class TdxOpenXmlListLevelOverride {
public:
  TdxOpenXmlListLevelOverride(TdxDocumentModel& ADocumentModel, int32_t ALevelIndex);
  ~TdxOpenXmlListLevelOverride();

  int32_t LevelIndex() const { return FLevelIndex; }
  bool HasLevel() const { return FLevel != nullptr; }
  // Stores the start; the replacement level, when there is one, starts there too.
  void SetNewStart(int32_t AValue);
  // The replacement level, made on the first request with a start read before.
  TdxOverrideListLevel& GetOverrideListLevel();
  // The list's level at LevelIndex: the replacement level when there is one (handed
  // over), else the current reference level flagged to restart at the new start.
  void GetOverrideListLevelCore(TdxNumberingList& AList);

private:
  void ApplyStartOverride(IdxListLevel& ALevel) const;

  int32_t FLevelIndex;
  TdxDocumentModel* FDocumentModel;
  std::unique_ptr<TdxOverrideListLevel> FLevel;
  bool FOverrideStart = false;
  int32_t FNewStart = 0;
};

struct TdxOpenXmlNumberingListInfo {
  static constexpr int32_t NoId = std::numeric_limits<int32_t>::min();

  int32_t FId = NoId;
  std::string FAbstractNumberingListId;
  std::vector<std::unique_ptr<TdxOpenXmlListLevelOverride>> FLevelOverrides;
  // -1 until its numbering list exists, and for good when its abstract list is missing:
  // paragraphs that name it then get no list rather than another one.
  int32_t FListIndex = -1;
};

class TdxOpenXmlNumberingListInfoCollection {
public:
  void Add(std::unique_ptr<TdxOpenXmlNumberingListInfo> AInfo);
  const std::vector<std::unique_ptr<TdxOpenXmlNumberingListInfo>>& Items() const { return FItems; }
  // The first info of that id.
  const TdxOpenXmlNumberingListInfo* FindById(int32_t AId) const;

private:
  std::vector<std::unique_ptr<TdxOpenXmlNumberingListInfo>> FItems;
  // Every numbered paragraph looks its list up: the first info of each id.
  std::unordered_map<int32_t, const TdxOpenXmlNumberingListInfo*> FById;
};

// w:numbering
class TdxNumberingsDestination : public TdxElementDestination {
public:
  using TdxElementDestination::TdxElementDestination;
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
};

// w:abstractNum
class TdxAbstractNumberingListDestination : public TdxElementDestination {
public:
  explicit TdxAbstractNumberingListDestination(TdxWordProcessingMLBaseImporter& AImporter);
  ~TdxAbstractNumberingListDestination() override;

  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
  void ProcessElementClose(TdxXmlReader& AReader) override;
  TdxAbstractNumberingList& List() const { return *FList; }

private:
  std::unique_ptr<TdxAbstractNumberingList> FList;
  std::string FId;
};

class TdxAbstractNumberingLeafElementDestination : public TdxLeafElementDestination {
public:
  TdxAbstractNumberingLeafElementDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxAbstractNumberingList& AList)
      : TdxLeafElementDestination(AImporter), FList(&AList) {}

protected:
  TdxAbstractNumberingList& List() const { return *FList; }

private:
  TdxAbstractNumberingList* FList;
};

// w:nsid: the list's id, hexadecimal.
class TdxAbstractNumberingListUniqueIdDestination : public TdxAbstractNumberingLeafElementDestination {
public:
  using TdxAbstractNumberingLeafElementDestination::TdxAbstractNumberingLeafElementDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

// w:multiLevelType: anything but "multilevel" makes the list hybrid.
class TdxNumberingListMultiLevelTypeDestination : public TdxAbstractNumberingLeafElementDestination {
public:
  using TdxAbstractNumberingLeafElementDestination::TdxAbstractNumberingLeafElementDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

// w:numStyleLink: the levels come from a numbering style read before.
class TdxNumberingListNumStyleLinkDestination : public TdxAbstractNumberingLeafElementDestination {
public:
  using TdxAbstractNumberingLeafElementDestination::TdxAbstractNumberingLeafElementDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

// One level definition, of an abstract list or of an override.
class TdxNumberingLevelBaseDestination : public TdxElementDestination {
public:
  using TdxElementDestination::TdxElementDestination;

  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  virtual TdxListLevel& GetLevel() const = 0;
  virtual int32_t GetLevelIndex() const = 0;

protected:
  static TdxElementHandlerTable CreateElementHandlerTable();
  void ReadTemplateCode(TdxXmlReader& AReader) const;
};

// w:lvl of w:abstractNum: stored in the list when it closes, unless the list takes its
// levels from a numbering style.
class TdxNumberingLevelDestination : public TdxNumberingLevelBaseDestination {
public:
  TdxNumberingLevelDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxAbstractNumberingList& AList);
  ~TdxNumberingLevelDestination() override;

  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
  void ProcessElementClose(TdxXmlReader& AReader) override;
  TdxListLevel& GetLevel() const override { return *FLevel; }
  int32_t GetLevelIndex() const override { return FLevelIndex; }

private:
  TdxAbstractNumberingList* FList;
  int32_t FLevelIndex = 0;
  std::unique_ptr<TdxListLevel> FLevel;
};

// w:lvl of w:lvlOverride.
class TdxListLevelOverrideLevelDestination : public TdxNumberingLevelBaseDestination {
public:
  TdxListLevelOverrideLevelDestination(TdxWordProcessingMLBaseImporter& AImporter,
                                       TdxOpenXmlListLevelOverride& ALevelOverride);

  void ProcessElementOpen(TdxXmlReader& AReader) override;
  TdxListLevel& GetLevel() const override;
  int32_t GetLevelIndex() const override { return FLevelOverride->LevelIndex(); }

private:
  TdxOpenXmlListLevelOverride* FLevelOverride;
};

// The leaves of w:lvl: one value of the level each.
class TdxListLevelElementDestination : public TdxLeafElementDestination {
public:
  TdxListLevelElementDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxNumberingLevelBaseDestination& ALevel)
      : TdxLeafElementDestination(AImporter), FLevel(&ALevel) {}

protected:
  TdxListLevel& Level() const { return FLevel->GetLevel(); }
  int32_t LevelIndex() const { return FLevel->GetLevelIndex(); }

private:
  TdxNumberingLevelBaseDestination* FLevel;
};

#define ZADIVEDIZU_LIST_LEVEL_LEAF(Name)                                           \
  class Name : public TdxListLevelElementDestination {                             \
  public:                                                                          \
    using TdxListLevelElementDestination::TdxListLevelElementDestination;          \
    void ProcessElementOpen(TdxXmlReader& AReader) override;                       \
  };
ZADIVEDIZU_LIST_LEVEL_LEAF(TdxListLevelTextAlignmentDestination)
ZADIVEDIZU_LIST_LEVEL_LEAF(TdxListLevelStartDestination)
ZADIVEDIZU_LIST_LEVEL_LEAF(TdxListLevelLegacyDestination)
ZADIVEDIZU_LIST_LEVEL_LEAF(TdxListLevelRestartDestination)
ZADIVEDIZU_LIST_LEVEL_LEAF(TdxListLevelSuffixDestination)
ZADIVEDIZU_LIST_LEVEL_LEAF(TdxListLevelNumberingFormatDestination)
ZADIVEDIZU_LIST_LEVEL_LEAF(TdxListLevelLegalNumberingDestination)
ZADIVEDIZU_LIST_LEVEL_LEAF(TdxListLevelParagraphStyleReferenceDestination)
#undef ZADIVEDIZU_LIST_LEVEL_LEAF

// w:lvlText: the file's one-based "%1" placeholders become the model's "%0:s".
class TdxListLevelFormatStringDestination : public TdxListLevelElementDestination {
public:
  using TdxListLevelElementDestination::TdxListLevelElementDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
  static std::u16string ConvertMatch(std::u16string_view AValue);
};

// w:rPr of a level.
class TdxListLevelRunPropertiesDestination : public TdxRunPropertiesBaseDestination {
public:
  using TdxRunPropertiesBaseDestination::TdxRunPropertiesBaseDestination;
};

// w:pPr of a level: its own tab list becomes the level's tabs when not empty.
class TdxListLevelParagraphPropertiesDestination : public TdxParagraphPropertiesBaseDestination {
public:
  TdxListLevelParagraphPropertiesDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxListLevel& ALevel);
  ~TdxListLevelParagraphPropertiesDestination() override;

  void ProcessElementClose(TdxXmlReader& AReader) override;
  int32_t GetNumberingId() const override { return -1; }
  void SetNumberingId(int32_t) override {}
  int32_t GetListLevelIndex() const override { return -1; }
  void SetListLevelIndex(int32_t) override {}

private:
  TdxListLevelParagraphPropertiesDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxListLevel& ALevel,
                                             std::unique_ptr<TdxTabFormattingInfo> ATabs);

  TdxListLevel* FLevel;
  std::unique_ptr<TdxTabFormattingInfo> FOwnTabs;
};

// w:num
class TdxNumberingListDestination : public TdxElementDestination {
public:
  explicit TdxNumberingListDestination(TdxWordProcessingMLBaseImporter& AImporter);

  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
  void ProcessElementClose(TdxXmlReader& AReader) override;
  TdxOpenXmlNumberingListInfo& ListInfo() const { return *FListInfo; }

private:
  std::unique_ptr<TdxOpenXmlNumberingListInfo> FListInfo;
};

// w:abstractNumId of w:num.
class TdxAbstractNumberingListReferenceDestination : public TdxLeafElementDestination {
public:
  TdxAbstractNumberingListReferenceDestination(TdxWordProcessingMLBaseImporter& AImporter,
                                               TdxOpenXmlNumberingListInfo& AListInfo)
      : TdxLeafElementDestination(AImporter), FListInfo(&AListInfo) {}
  void ProcessElementOpen(TdxXmlReader& AReader) override;

private:
  TdxOpenXmlNumberingListInfo* FListInfo;
};

// w:lvlOverride: kept only for a level 0 to 8 with a w:lvl or a w:startOverride.
class TdxListLevelOverrideDestination : public TdxElementDestination {
public:
  TdxListLevelOverrideDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxOpenXmlNumberingListInfo& AListInfo)
      : TdxElementDestination(AImporter), FListInfo(&AListInfo) {}

  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
  void ProcessElementClose(TdxXmlReader& AReader) override;
  TdxOpenXmlListLevelOverride& LevelOverride() const { return *FLevelOverride; }
  void SetOverrideRead() { FOverrideRead = true; }

private:
  TdxOpenXmlNumberingListInfo* FListInfo;
  std::unique_ptr<TdxOpenXmlListLevelOverride> FLevelOverride;
  bool FOverrideRead = false;
};

// w:startOverride
class TdxListLevelOverrideStartDestination : public TdxLeafElementDestination {
public:
  TdxListLevelOverrideStartDestination(TdxWordProcessingMLBaseImporter& AImporter,
                                       TdxOpenXmlListLevelOverride& ALevelOverride)
      : TdxLeafElementDestination(AImporter), FLevelOverride(&ALevelOverride) {}
  void ProcessElementOpen(TdxXmlReader& AReader) override;

private:
  TdxOpenXmlListLevelOverride* FLevelOverride;
};
