#pragma once

// What the RTF keyword handlers collect before it reaches the model: the pending
// paragraph and section formatting, the per-group code page and Unicode skip count,
// and the story's input position with its group snapshot.

#include "formats/rtf/zaDiveDizu.Import.Rtf.CharacterDecoding.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFormatting.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFrameFormatting.h"
#include "model/zaDiveDizu.DocumentModel.SectionFormatting.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"
#include "model/zaDiveDizu.DocumentModel.TabFormatting.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>
#include <memory>

class TdxDocumentModel;
class TdxPieceTable;
class IdxDocumentModelUnitConverter;

enum class TdxRtfParagraphBorder : uint8_t { None, Top, Bottom, Left, Right };

// The paragraph being read: the model's values plus what only the reader keeps.
class TdxRtfParagraphFormattingInfo {
public:
  // Widow and orphan control on, multiplier 1, no list, style 0, pending tab Left/None.
  TdxRtfParagraphFormattingInfo();

  void CopyFrom(const TdxRtfParagraphFormattingInfo& ASource) { *this = ASource; }

  // The model-level values, which are what two paragraphs compare by.
  TdxParagraphFormattingInfo& Info() { return FInfo; }
  const TdxParagraphFormattingInfo& Info() const { return FInfo; }

  // The type and amount that "sl" and "slmult" stand for.
  TzaDiveDizuParagraphLineSpacing CalcLineSpacingType() const;
  float CalcLineSpacing(const IdxDocumentModelUnitConverter& AUnitConverter) const;
  // Stores both in the model-level values.
  void ApplyLineSpacing(const IdxDocumentModelUnitConverter& AUnitConverter);

  int32_t FStyleIndex = 0;
  int32_t FParentStyleIndex = -1;
  int32_t FNextStyle = -1;
  int32_t FStyleLink = -1;
  // -1 none, -2 numbering explicitly removed.
  int32_t FNumberingListIndex = -1;
  int32_t FListLevelIndex = 0;
  int32_t FNestingLevel = 0;
  bool FInTableParagraph = false;
  int32_t FRtfTableStyleIndexForRowOrCell = 0;
  int32_t FRtfLineSpacingType = 0;
  int32_t FRtfLineSpacingMultiplier = 1;
  bool FUseLineSpacingMultiplier = false;
  TdxTabFormattingInfo FTabs;
  TzaDiveDizuTabAlignmentType FTabAlignment = TzaDiveDizuTabAlignmentType::Left;
  TzaDiveDizuTabLeaderType FTabLeader = TzaDiveDizuTabLeaderType::None;
  // The border the next border keywords change.
  TdxRtfParagraphBorder FProcessedBorder = TdxRtfParagraphBorder::None;

  // Makes the side an empty border and the processed one.
  void StartBorder(TdxRtfParagraphBorder ASide);
  // Changes the processed border, if any.
  void UpdateProcessedBorder(const std::function<void(TdxBorderInfo&)>& AChange);

private:
  TdxParagraphFormattingInfo FInfo;
};

// The section being read; also the document's default section settings.
class TdxRtfSectionFormattingInfo {
public:
  TdxRtfSectionFormattingInfo() = default;
  explicit TdxRtfSectionFormattingInfo(const TdxDocumentModel& ADocumentModel) { InitializeDefault(ADocumentModel); }

  // Everything but the page from the document's default items.
  void InitializeDefault(const TdxDocumentModel& ADocumentModel);
  void Assign(const TdxRtfSectionFormattingInfo& ASource) { *this = ASource; }
  // Both first append empty columns up to the current column.
  void SetCurrentColumnSpace(int32_t AValue);
  void SetCurrentColumnWidth(int32_t AValue);

  TdxPageInfo FPage;
  TdxMarginsInfo FMargins;
  TdxPageNumberingInfo FPageNumbering;
  TdxGeneralSectionInfo FGeneralSectionInfo;
  TdxLineNumberingInfo FLineNumbering;
  TdxColumnsInfo FColumns;
  TdxFootNoteInfo FFootNote;
  TdxFootNoteInfo FEndNote;
  int32_t FCurrentColumnIndex = 0;
  bool FRestartPageNumbering = false;
  // A grid kind was given: the line pitch lays the text out only with one.
  bool FLineGrid = false;

private:
  TdxColumnInfo& EnsureCurrentColumn(TdxColumnInfoCollection& AColumns) const;
};

enum class TdxRtfFontType : uint8_t {
  Undefined = 0, DoubleByteCharactersFont = 1, LowAnsiCharactersFont = 2, HighAnsiCharactersFont = 3
};

// The associated fonts that "dbch", "loch" and "hich" with "af" name.
struct TdxRtfAssociatedFonts {
  TdxRtfFontType FFontType = TdxRtfFontType::Undefined;
  TdxString FDoubleByteCharactersFontName;
  TdxString FLowAnsiCharactersFontName;
  TdxString FHighAnsiCharactersFontName;
};

class TdxRtfOldListLevelInfo;
class TdxRtfOldListLevelInfoCollection;
class TdxRtfListTables;

// The old-style numbering a paragraph continues.
struct TdxRtfOldListState {
  // The description a numbering group is reading; nested groups share it.
  std::shared_ptr<TdxRtfOldListLevelInfo> FOldListLevelInfo;
  int32_t FCurrentOldMultiLevelListIndex = -1;
  int32_t FCurrentOldSimpleListIndex = -1;
  bool FCurrentOldSimpleList = false;
  int32_t FCurrentOldListLevelNumber = 0;
  bool FCurrentOldListSkipNumbering = false;
};

class TdxRtfInputPositionState;

// The input position of one story while it is read.
class TdxRtfInputPosition : public TdxInputPosition {
public:
  // On the ANSI code page, with "Times New Roman" at 12 pt counted as not set.
  explicit TdxRtfInputPosition(TdxPieceTable* APieceTable);
  ~TdxRtfInputPosition();

  // The document's default character values with every property counted as set, in
  // "Times New Roman" at 12 pt: what a story's text starts with.
  void ApplyDocumentCharacterDefaults();

  std::unique_ptr<TdxRtfInputPositionState> GetState() const;
  // The snapshot's formatting info becomes the current one.
  void SetState(TdxRtfInputPositionState& AState);

  // By the font type: the main font name (which drops the associated fonts), or the
  // associated font of that type, after which the type is Undefined again.
  void SetFont(const TdxString& AValue);

  TdxRtfFormattingInfo& RtfFormattingInfo() const { return *FRtfFormattingInfo; }
  void SetRtfFormattingInfo(std::unique_ptr<TdxRtfFormattingInfo> AValue) { FRtfFormattingInfo = std::move(AValue); }
  TdxRtfParagraphFormattingInfo& ParagraphFormattingInfo() { return FParagraphFormattingInfo; }
  void SetParagraphFormattingInfo(const TdxRtfParagraphFormattingInfo& AValue) {
    FParagraphFormattingInfo.CopyFrom(AValue);
  }
  TdxParagraphFrameFormattingInfo* ParagraphFrameFormattingInfo() const { return FParagraphFrameFormattingInfo.get(); }
  void SetParagraphFrameFormattingInfo(std::unique_ptr<TdxParagraphFrameFormattingInfo> AValue) {
    FParagraphFrameFormattingInfo = std::move(AValue);
  }
  TdxRtfSectionFormattingInfo& SectionFormattingInfo() { return FSectionFormattingInfo; }

  TdxRtfFontType FontType() const { return FFonts.FFontType; }
  void SetFontType(TdxRtfFontType AValue) { FFonts.FFontType = AValue; }
  const TdxRtfAssociatedFonts& AssociatedFonts() const { return FFonts; }
  bool UseDoubleByteCharactersFontName() const { return FUseDoubleByteCharactersFontName; }
  bool UseLowAnsiCharactersFontName() const { return FUseLowAnsiCharactersFontName; }
  bool UseHighAnsiCharactersFontName() const { return FUseHighAnsiCharactersFontName; }
  bool UsesAssociatedFonts() const {
    return FUseDoubleByteCharactersFontName || FUseLowAnsiCharactersFontName || FUseHighAnsiCharactersFontName;
  }
  // Drops the flags, keeping the names ("plain").
  void ClearAssociatedFontFlags();

  TdxRtfOldListState& OldList() { return FOldList; }
  // The story's section level definitions, made on first use; not part of a group's state.
  TdxRtfOldListLevelInfoCollection& OldListLevelInfos();
  // Paragraph index to the RTF table style its row or cell names.
  std::map<int32_t, int32_t>& ParagraphTableStyles() { return FParagraphTableStyles; }
  int32_t TableStyleIndex() const { return FTableStyleIndex; }
  void SetTableStyleIndex(int32_t AValue) { FTableStyleIndex = AValue; }

private:
  friend class TdxRtfInputPositionState;

  void RecalcUseAssociatedProperties();

  std::unique_ptr<TdxRtfFormattingInfo> FRtfFormattingInfo;
  TdxRtfParagraphFormattingInfo FParagraphFormattingInfo;
  std::unique_ptr<TdxParagraphFrameFormattingInfo> FParagraphFrameFormattingInfo;
  TdxRtfSectionFormattingInfo FSectionFormattingInfo;
  TdxRtfAssociatedFonts FFonts;
  bool FUseDoubleByteCharactersFontName = false;
  bool FUseLowAnsiCharactersFontName = false;
  bool FUseHighAnsiCharactersFontName = false;
  TdxRtfOldListState FOldList;
  std::shared_ptr<TdxRtfOldListLevelInfoCollection> FOldListLevelInfos;
  int32_t FTableStyleIndex = 0;
  std::map<int32_t, int32_t> FParagraphTableStyles;
};

// The formatting of a position when a group opens, put back when it closes.
class TdxRtfInputPositionState {
public:
  explicit TdxRtfInputPositionState(const TdxRtfInputPosition& APosition);
  ~TdxRtfInputPositionState();

private:
  friend class TdxRtfInputPosition;

  std::unique_ptr<TdxCharacterFormattingBase> FCharacterFormatting;
  int32_t FCharacterStyleIndex;
  TdxRtfParagraphFormattingInfo FParagraphFormattingInfo;
  std::unique_ptr<TdxRtfFormattingInfo> FRtfFormattingInfo;
  std::unique_ptr<TdxParagraphFrameFormattingInfo> FParagraphFrameFormattingInfo;
  TdxRtfOldListState FOldList;
  int32_t FTableStyleIndex;
  TdxRtfAssociatedFonts FFonts;
};

// What the whole document declares: code page, fonts, colours, user names and the
// default section settings.
class TdxRtfDocumentProperties {
public:
  TdxRtfDocumentProperties();

  TdxRtfColorCollection& Colors() { return FColors; }
  TdxRtfFontInfoCollection& Fonts() { return FFonts; }
  uint32_t DefaultCodePage() const { return FDefaultCodePage; }
  void SetDefaultCodePage(uint32_t AValue) { FDefaultCodePage = AValue; }
  int32_t DefaultFontNumber() const { return FDefaultFontNumber; }
  void SetDefaultFontNumber(int32_t AValue) { FDefaultFontNumber = AValue; }
  // The document-level page settings, which every "sectd" restores.
  TdxRtfSectionFormattingInfo& DefaultSectionProperties() { return FDefaultSectionProperties; }
  std::vector<TdxString>& UserNames() { return FUserNames; }
  const std::vector<TdxString>& UserNames() const { return FUserNames; }
  // The list records of the import, made on first use.
  TdxRtfListTables& ListTables();

private:
  TdxRtfColorCollection FColors;
  uint32_t FDefaultCodePage;
  int32_t FDefaultFontNumber = 0;
  TdxRtfSectionFormattingInfo FDefaultSectionProperties;
  TdxRtfFontInfoCollection FFonts;
  std::vector<TdxString> FUserNames;
  std::shared_ptr<TdxRtfListTables> FListTables;
};
