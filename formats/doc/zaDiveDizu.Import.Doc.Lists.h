#pragma once

#include "formats/doc/zaDiveDizu.Import.Doc.BinaryIO.h"
#include "model/zaDiveDizu.DocumentModel.ListLevelFormatting.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// DOC numbering: list definitions with their levels (PlfLst and LVLs), list instances
// with level overrides (PlfLfo and LFOData), and the list-styles record of the
// document file records. Each structure reads and writes itself.

class TdxDocListFormatting {
public:
  static constexpr int32_t LevelStyleCount = 9;
  static std::unique_ptr<TdxDocListFormatting> FromStream(const TdxBinaryReader& AReader);
  void Read(const TdxBinaryReader& AReader);
  void Write(const TdxBinaryWriter& AWriter) const;

  int32_t FListIdentifier = 0;
  int32_t FTemplateCode = 0;
  std::array<int16_t, LevelStyleCount> FLevelStyleIdentifiers{};
  bool FSimpleList = false;
  bool FAutonumbered = false;
  bool FHybrid = false;
  uint8_t FHtmlCompatibilitiesFlags = 0;
};

class TdxDocListLevelProperties {
public:
  static constexpr uint8_t BulletCode = 23;
  static constexpr int32_t PlaceholderCount = 9;
  static std::unique_ptr<TdxDocListLevelProperties> FromStream(const TdxBinaryReader& AReader);
  void Read(const TdxBinaryReader& AReader);
  void Write(const TdxBinaryWriter& AWriter);

  int32_t FStart = 0;
  TzaDiveDizuNumberingFormat FNumberingFormat = TzaDiveDizuNumberingFormat::Decimal;
  bool FBulletedList = false;
  TdxListNumberAlignment FAlignment = TdxListNumberAlignment::Left;
  uint8_t FLevelFormatFlags = 0;
  bool FConvertPreviousLevelNumberingToDecimal = false;
  bool FRestartAfterLevelLimit = false;
  bool FLegacy = false;
  std::array<uint8_t, PlaceholderCount> FPlaceholderIndices{};
  char16_t FSeparator = u'\t';
  int32_t FLegacySpace = 0;
  int32_t FLegacyIndent = 0;
  uint8_t FCharacterUPXsize = 0;
  uint8_t FParagraphUPXsize = 0;
  uint8_t FRelativeRestartLevel = 0;
  uint8_t FHtmlCompatibilitiesFlags = 0;
};

class TdxDocListLevel {
public:
  // The number text must end by ARegionEnd (the stream's end when negative).
  static std::unique_ptr<TdxDocListLevel> FromStream(const TdxBinaryReader& AReader, int64_t ARegionEnd = -1);
  void Read(const TdxBinaryReader& AReader, int64_t ARegionEnd = -1);
  // The UPX sizes are taken from the arrays.
  void Write(const TdxBinaryWriter& AWriter);

  // The model's format: each placeholder as "%<level>:s", a literal "%" as "%%".
  std::u16string GetDisplayFormatString() const;
  void SetDisplayFormatString(const std::u16string& AFormatString);

  TdxDocListLevelProperties FListLevelProperties;
  std::vector<uint8_t> FParagraphUPX;
  std::vector<uint8_t> FCharacterUPX;
  // The number text; after reading it starts with one space, so that the 1-based
  // placeholder positions index it directly.
  std::u16string FDisplayTextPlaceHolder;
  int32_t FCurrentLevel = 0;
};

class TdxDocListData {
public:
  static std::unique_ptr<TdxDocListData> FromStream(const TdxBinaryReader& AReader);
  TdxDocListFormatting FListFormatting;
  std::vector<std::unique_ptr<TdxDocListLevel>> FLevelsFormatting;
};

class TdxDocListFormatInformation {
public:
  static std::unique_ptr<TdxDocListFormatInformation> FromStream(const TdxBinaryReader& AReader, int32_t AOffset,
                                                                int32_t ASize);
  void Read(const TdxBinaryReader& AReader, int32_t AOffset, int32_t ASize);
  // Nothing when there are no lists.
  void Write(const TdxBinaryWriter& AWriter) const;
  std::vector<std::unique_ptr<TdxDocListData>> FListData;
};

class TdxDocListOverrideFormat {
public:
  static std::unique_ptr<TdxDocListOverrideFormat> FromStream(const TdxBinaryReader& AReader);
  void Read(const TdxBinaryReader& AReader);
  void Write(const TdxBinaryWriter& AWriter) const;

  int32_t FListIdentifier = 0;
  uint8_t FLevelsCount = 0;
  uint8_t FAutoNumberedFieldType = 0;
  uint8_t FHtmlCompatibilities = 0;
};

class TdxDocListOverrideLevelFormat {
public:
  static std::unique_ptr<TdxDocListOverrideLevelFormat> FromStream(const TdxBinaryReader& AReader,
                                                                   int64_t ARegionEnd = -1);
  void Read(const TdxBinaryReader& AReader, int64_t ARegionEnd = -1);
  void Write(const TdxBinaryWriter& AWriter);

  int32_t FStartAt = 0;
  int32_t FOverriddenLevel = 0;
  bool FOverrideStart = false;
  bool FOverrideFormatting = false;
  std::unique_ptr<TdxDocListLevel> FOverrideLevelFormatting;
};

class TdxDocListOverrideLevelInformation {
public:
  static std::unique_ptr<TdxDocListOverrideLevelInformation> FromStream(const TdxBinaryReader& AReader,
                                                                       int32_t ALevelsCount, int64_t ARegionEnd = -1);
  void Read(const TdxBinaryReader& AReader, int32_t ALevelsCount, int64_t ARegionEnd = -1);
  // Exactly ALevelsCount overrides, after a position of -1 whatever FCharacterPosition holds.
  void Write(const TdxBinaryWriter& AWriter, int32_t ALevelsCount) const;

  int32_t FCharacterPosition = 0;
  std::vector<std::unique_ptr<TdxDocListOverrideLevelFormat>> FLevelFormatOverrideData;
};

class TdxDocListOverrideFormatInformation {
public:
  static std::unique_ptr<TdxDocListOverrideFormatInformation> FromStream(const TdxBinaryReader& AReader,
                                                                        int32_t AOffset, int32_t ASize);
  void Read(const TdxBinaryReader& AReader, int32_t AOffset, int32_t ASize);
  // Without non-linked definitions every instance at cp -1 loses its overrides first.
  void Write(const TdxBinaryWriter& AWriter, bool AAllowNonLinkedListDefinitions);

  std::vector<std::unique_ptr<TdxDocListOverrideFormat>> FListFormatOverride;
  std::vector<std::unique_ptr<TdxDocListOverrideLevelInformation>> FListFormatOverrideData;
};

struct TdxListStylesRecordItem {
  int32_t FListIndex = 0;
  int32_t FStyleIndex = 0;
  bool FStyleDefinition = false;
  bool operator==(const TdxListStylesRecordItem&) const = default;
};

class TdxDocumentFileRecords {
public:
  static constexpr int32_t ListStylesRecordType = 6;
  static std::unique_ptr<TdxDocumentFileRecords> FromStream(const TdxBinaryReader& AReader, int32_t AOffset,
                                                           int32_t ASize);
  void Read(const TdxBinaryReader& AReader, int32_t AOffset, int32_t ASize);
  void Write(const TdxBinaryWriter& AWriter) const;

  std::vector<TdxListStylesRecordItem> FListStyles;

private:
  void ReadListStyles(const TdxBinaryReader& AReader, int64_t AEnd);
};

class TdxDocumentModel;
class TdxDocStylesImportHelper;
class TdxListLevel;
struct TdxDocImportContext;

// Turns list definitions into the model's abstract lists, list instances into its
// numbering lists, and the list-styles record into list-style links.
class TdxDocListsImportHelper {
public:
  TdxDocListsImportHelper(TdxDocumentModel& AModel, const TdxDocImportContext& AContext,
                          const TdxDocListFormatInformation& ALists,
                          const TdxDocListOverrideFormatInformation& AOverrides, const TdxDocumentFileRecords& ARecords);

  void InitializeAbstractLists();
  void InitializeLists();
  void LinkNumberingListStyles(const TdxDocStylesImportHelper& AStylesHelper);

  // The model's abstract list index of a list identifier, or -1.
  int32_t GetAbstractListIndex(int32_t AListIdentifier) const;

private:
  void InitializeLevel(TdxListLevel& ALevel, const TdxDocListLevel& ADocLevel, int32_t ALevelIndex) const;
  void InitializeLevelFormatting(TdxListLevel& ALevel, const TdxDocListLevel& ADocLevel) const;

  TdxDocumentModel* FModel;
  const TdxDocImportContext* FContext;
  const TdxDocListFormatInformation* FLists;
  const TdxDocListOverrideFormatInformation* FOverrides;
  const TdxDocumentFileRecords* FRecords;
  std::unordered_map<int32_t, int32_t> FAbstractListMapping;
};
