#pragma once

// The RTF list records into the model: abstract lists from the list table, numbering
// lists from the overrides, list styles and the lists of paragraph styles.

#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationListTable.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class TdxDocumentModel;

class TdxRtfListConverter {
public:
  using TListTable = std::vector<std::unique_ptr<TdxRtfNumberingList>>;
  using TOverrideTable = std::vector<std::unique_ptr<TdxRtfNumberingListOverride>>;

  explicit TdxRtfListConverter(TdxRtfImporter& AImporter);

  void Convert(const TListTable& AListTable, const TOverrideTable& AListOverrideTable);

  // The RTF level's numbering values onto a model level: the start, the rest, and the
  // legacy values when the RTF level is a legacy one.
  static void ConvertPropertyRtfToNumbering(const TdxRtfListLevel& ARtfLevel, TdxListLevelProperties& ATarget,
                                            bool ACopyStart, bool ACopyAll);

  // A list type the document's capabilities forbid becomes the allowed one: simple lists
  // bullets ("·" in "Symbol"), bulleted lists decimal numbers.
  static void ConvertListLevelsToAnotherType(TdxDocumentModel& ADocumentModel, int32_t AIndex);
  static void ConvertListLevelsToAnotherTypeCore(const TdxListLevelCollection& ALevels, const TdxString& ADisplayFormat,
                                                 TzaDiveDizuNumberingFormat AFormat, const TdxString& AFontName);

private:
  void CreateAbstractNumberingLists(const TListTable& AListTable);
  void LinkNumberingListStyles(const TOverrideTable& AListOverrideTable);
  void FixBrokenListStyles();
  void CreateNumberingListsCore(const TOverrideTable& AListOverrideTable);
  void ConvertRtfOverrideToNumbering(TdxNumberingList& AList, const TdxRtfNumberingListOverride& AOverride);
  // The first abstract list with the identifier, or -1.
  int32_t FindAbstractListById(int32_t AId) const;
  // The index of the numbering list just added; maps the override's number to it.
  int32_t AddNumberingList(int32_t AAbstractListIndex, const TdxRtfNumberingListOverride* AOverride);

  TdxRtfImporter& FImporter;
  TdxDocumentModel& FDocumentModel;
  std::unordered_map<int32_t, int32_t> FStyleCrossTable;
  // Abstract list identifier to the first list with it.
  std::unordered_map<int32_t, int32_t> FAbstractListById;
};
