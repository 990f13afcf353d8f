#pragma once

// The DOC writer: model formatting expressed as property modifiers, written by the
// same command classes the reader parses them with.

#include "formats/doc/zaDiveDizu.Import.Doc.DocCommand.Table.h"
#include "model/zaDiveDizu.DocumentModel.TableCalculator.h"

#include <cstdint>
#include <memory>

class TdxCharacterProperties;
class TdxParagraphProperties;
class TdxParagraph;
class IdxListLevel;
class TdxTableStyle;

// ---- character, paragraph and table formatting to property modifiers ----

// The picture-bullet flags a list level's character group ends with.
struct TdxDocPictureBulletInformation {
  int32_t FPictureCharacterPosition = 0;
  bool FPictureBullet = false;
  bool FSuppressBulletResize = false;
  bool FDefaultPicture = false;
};

// Character formatting as the modifiers of a run (CHPX) or of a style's character
// group, one per property its options mark as set, in a fixed order.
class TdxDocCharacterPropertiesActions {
public:
  // The character style index of the default paragraph font.
  static constexpr int32_t DefaultParagraphFontIndex = 10;

  TdxDocCharacterPropertiesActions(TdxDocBinaryWriter& AOutput, int32_t AFontNameIndex);
  // No formatting when AProperties is none.
  TdxDocCharacterPropertiesActions(TdxDocBinaryWriter& AOutput, int32_t AFontNameIndex,
                                   const TdxCharacterProperties* AProperties);
  // Formatting given as values: a style snapshot's info and options.
  TdxDocCharacterPropertiesActions(TdxDocBinaryWriter& AOutput, int32_t AFontNameIndex,
                                   const TdxCharacterFormattingInfo& AInfo, const TdxCharacterFormattingOptions& AOptions,
                                   const TdxCustomDocumentModel& ADocumentModel);
  virtual ~TdxDocCharacterPropertiesActions() = default;

  void CreateCharacterPropertiesModifiers(int32_t ACharacterStyleIndex, int32_t AParagraphStyleIndex,
                                          bool ASpecialSymbol);
  void CreateCharacterPropertiesModifiers() {
    CreateCharacterPropertiesModifiers(DefaultParagraphFontIndex, 0, false);
  }
  void CreateInlinePicturePropertiesModifiers(int32_t ACharacterStyleIndex, int32_t ADataStreamOffset);

protected:
  // The default paragraph font writes no style modifier but a default size inside the
  // "Normal" slot (paragraph style 0); any other style writes its istd.
  virtual void SetUseDefaultFontSize(int32_t ACharacterStyleIndex, int32_t AParagraphStyleIndex);

  TdxDocBinaryWriter& FWriter;
  int32_t FFontNameIndex;
  bool FUseDefaultFontSize = false;
  std::unique_ptr<TdxDocPictureBulletInformation> FPictureBulletInformation;
  const TdxCustomDocumentModel* FDocumentModel = nullptr;
  const TdxCharacterFormattingInfo* FCharacterFormattingInfo = nullptr;
  TdxCharacterFormattingOptions FCharacterFormattingOptions;

private:
  bool Uses(TzaDiveDizuUsedCharacterFormattingOption AOption) const {
    return FCharacterFormattingOptions.GetValue(AOption);
  }
  void WriteFormatting();
  void WriteFontSize();
  void WritePictureBullet();
  int32_t DefaultDoubleFontSize() const;
};

// A list level's character group: no style and no default size.
class TdxDocListCharacterPropertiesActions final : public TdxDocCharacterPropertiesActions {
public:
  TdxDocListCharacterPropertiesActions(TdxDocBinaryWriter& AOutput, int32_t AFontNameIndex,
                                       const IdxListLevel& AListLevel);

protected:
  void SetUseDefaultFontSize(int32_t, int32_t) override {}
};

// Paragraph formatting, tabs, list membership and frame as the modifiers of a
// paragraph entry (PAPX) or a style's paragraph group.
class TdxDocParagraphPropertiesActions {
public:
  static constexpr int32_t NoList = -1;
  static constexpr int32_t ExplicitlyNoList = -2;

  // The paragraph's own properties, tabs, list and frame.
  TdxDocParagraphPropertiesActions(TdxDocBinaryWriter& AOutput, const TdxParagraph& AParagraph);
  TdxDocParagraphPropertiesActions(TdxDocBinaryWriter& AOutput, const IdxListLevel& AListLevel);
  TdxDocParagraphPropertiesActions(TdxDocBinaryWriter& AOutput, const TdxTabFormattingInfo* ATabs,
                                   const TdxParagraphProperties& AProperties);
  // Formatting given as values: a style snapshot's info, options, tabs and list.
  TdxDocParagraphPropertiesActions(TdxDocBinaryWriter& AOutput, const TdxParagraphFormattingInfo& AInfo,
                                   const TdxParagraphFormattingOptions& AOptions, const TdxTabFormattingInfo* ATabs,
                                   int32_t ANumberingListIndex, int32_t AListLevelIndex,
                                   const TdxCustomDocumentModel& ADocumentModel);

  void CreateParagraphPropertyModifiers();
  void CreateTableParagraphPropertyModifiers(int32_t ATableDepth);
  // In table (1) and the depth.
  static void InTableAction(TdxDocBinaryWriter& AWriter, int32_t ATableDepth);
  // The line and multiple-spacing flag of a spacing type and amount.
  static TdxDocCommandLineSpacing LineSpacing(TzaDiveDizuParagraphLineSpacing AType, float AValue,
                                              const IdxDocumentModelUnitConverter& AUnitConverter);

private:
  TdxDocParagraphPropertiesActions(TdxDocBinaryWriter& AOutput, const TdxParagraphFormattingInfo& AInfo,
                                   const TdxParagraphFormattingOptions& AOptions,
                                   std::unique_ptr<TdxTabFormattingInfo> AOwnTabs, const TdxTabFormattingInfo* ATabs,
                                   const TdxCustomDocumentModel& ADocumentModel);
  bool Uses(TzaDiveDizuUsedParagraphFormattingOption AOption) const {
    return FParagraphFormattingOptions.GetValue(AOption);
  }
  void WriteList();
  void WriteTabs();
  void WriteFormatting();
  void WriteFrame();
  void WriteBorders();

  TdxDocBinaryWriter& FWriter;
  const TdxParagraphFormattingInfo* FParagraphFormattingInfo;
  TdxParagraphFormattingOptions FParagraphFormattingOptions;
  std::unique_ptr<TdxTabFormattingInfo> FOwnTabs;
  const TdxTabFormattingInfo* FTabs;
  int32_t FNumberingListIndex = NoList;
  int32_t FListLevelIndex = 0;
  const IdxDocumentModelUnitConverter* FUnitConverter;
  const TdxParagraphFrameFormattingInfo* FFrameProperties = nullptr;
};
