#pragma once

// The DOC writer: model formatting expressed as property modifiers, written by the
// same command classes the reader parses them with.

#include "formats/doc/zaDiveDizu.Import.Doc.DocCommand.Table.h"
#include "model/zaDiveDizu.DocumentModel.TableCalculator.h"

#include <cstdint>
#include <memory>
#include <vector>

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

// The grid calculation with the content widths a DOC file gives: nothing is measured,
// a cell is its preferred width in model units or 168 twips a column.
class TdxDocTableWidthsCalculator final : public TdxTableWidthsCalculatorBase {
public:
  static constexpr int32_t DefaultColumnWidth = 168;

  // 100 % stands for 7200 twips.
  explicit TdxDocTableWidthsCalculator(const TdxDocumentModelUnitToLayoutUnitConverter& AConverter)
      : TdxTableWidthsCalculatorBase(AConverter, AConverter.ToLayoutUnits(7200)) {}

  TdxWidthsContentInfo CalculateCellContentWidthsCore(TdxTableCell& ACell, int32_t APercentBaseWidth,
                                                      bool ASimpleView) override;
  TdxWidthsContentInfo CalculateParagraphWidths(TdxSimpleParagraph&) override { return {}; }
  bool CanUseCachedTableLayoutInfo(const TdxTableLayoutInfo&) const override { return false; }
  std::unique_ptr<TdxTableLayoutInfo> CreateTableLayoutInfo(const TdxTableGrid&, int32_t, int32_t, bool,
                                                            bool) override {
    return nullptr;
  }
  // A table's column grid in layout twips, as the row modifiers need it.
  static TdxTableGrid CalculateTableGrid(TdxTable& ATable);
};

// Table properties over a table style's: each property comes from the first of the
// own properties and the style's chain that sets it, without copying anything.
class TdxDocMergedTableProperties {
public:
  // AOwn may be none (a style's group).
  TdxDocMergedTableProperties(const TdxTableProperties* AOwn, const TdxTableStyle* AStyle);
  explicit TdxDocMergedTableProperties(const TdxTable& ATable);
  // The properties that set AMask (a TdxTablePropertiesOptions mask), or none.
  const TdxTableProperties* Source(int32_t AMask) const;
  bool GetUse(int32_t AMask) const { return Source(AMask) != nullptr; }
  // The most specific level, for values nothing sets; only when some level exists.
  const TdxTableProperties& Nearest() const { return *FLevels.front(); }

private:
  std::vector<const TdxTableProperties*> FLevels;
};

// The in-table modifiers of a paragraph in a cell, after its own paragraph modifiers.
class TdxDocTableCellActions {
public:
  TdxDocTableCellActions(TdxDocBinaryWriter& AOutput, const TdxTableCell& ACell);
  void CreateTableCellPropertyModifiers(int32_t ATableDepth, bool AFinalParagraphInCell);

private:
  TdxDocBinaryWriter& FWriter;
  TdxDocMergedTableProperties FTableProperties;
};

// The row part of a row mark: depth, cell definitions and the per-cell settings.
class TdxDocTableRowActions {
public:
  static constexpr int32_t MaxCellWidth = 31680;
  // Cells a row describes one by one; later cells keep their text but get no
  // per-cell modifiers, whose indexes are single bytes.
  static constexpr int32_t MaxDescribedCells = 63;
  // The shading lists cover cells 0-63 in groups of 22.
  static constexpr int32_t ShadingGroupSize = 22;
  static constexpr int32_t ShadedCells = 64;

  TdxDocTableRowActions(TdxDocBinaryWriter& AOutput, const TdxTableGrid& AGrid, const TdxTableRow& ARow);
  void CreateTableRowPropertyModifiers(int32_t ATableDepth, int32_t ATableStyleIndex);

private:
  void WriteDepth(int32_t ATableDepth);
  void WriteLeftEdge();
  void WriteCellDefinitions();
  void WriteCellSettings();
  void WriteShading();
  void WriteRowWidths();
  void WriteGap();
  // Layout units of columns [AFirst, AFirst + ACount) summed and brought to twips.
  int32_t GridWidth(int32_t AFirst, int32_t ACount) const;
  int32_t DescribedCellCount() const;
  // The table's width for AMask in twips; 0 unless the table sets it in model units.
  int32_t TableWidthInTwips(int32_t AMask, const TdxWidthUnit& (*AWidth)(const TdxTableProperties&)) const;

  TdxDocBinaryWriter& FWriter;
  const TdxTableRow& FRow;
  const TdxCustomDocumentModel& FDocumentModel;
  const IdxDocumentModelUnitConverter& FUnitConverter;
  TdxDocumentModelTwipsToLayoutTwipsConverter FModelUnitToTwipsUnitConverter;
  const TdxTableGrid& FGrid;
  TdxDocMergedTableProperties FTableProperties;
};

// The table part of a row mark, or the table group of a table style.
class TdxDocTableActions {
public:
  TdxDocTableActions(TdxDocBinaryWriter& AOutput, const TdxTableRow& ARow);
  TdxDocTableActions(TdxDocBinaryWriter& AOutput, const TdxTableStyle& ATableStyle);
  void CreateTablePropertyModifiers();
  // The DOC position codes of an alignment, or the position in twips for None.
  static int32_t HorizontalPositionCode(const TdxTableFloatingPositionInfo& APosition,
                                        const IdxDocumentModelUnitConverter& AUnitConverter);
  static int32_t VerticalPositionCode(const TdxTableFloatingPositionInfo& APosition,
                                      const IdxDocumentModelUnitConverter& AUnitConverter);

private:
  bool Uses(int32_t AMask) const { return FProperties.GetUse(AMask); }
  const TdxTableProperties& From(int32_t AMask) const { return *FProperties.Source(AMask); }
  void WriteBorders();
  void WriteDefaultMargins();
  void WriteFloatingPosition();

  TdxDocBinaryWriter& FWriter;
  TdxDocMergedTableProperties FProperties;
  TzaDiveDizuTableLayoutType FTableLayout = TzaDiveDizuTableLayoutType::Autofit;
  const TdxWidthUnit* FCellSpacing = nullptr;
  const IdxDocumentModelUnitConverter& FUnitConverter;
};
