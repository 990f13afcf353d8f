#pragma once

// The DOC writer: model formatting expressed as property modifiers, written by the
// same command classes the reader parses them with; the style sheet, font table and
// lists the file numbers them by.

#include "formats/doc/zaDiveDizu.Import.Doc.BinaryIO.h"
#include "formats/doc/zaDiveDizu.Import.Doc.DocCommand.Table.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Lists.h"
#include "formats/doc/zaDiveDizu.Import.Doc.SectionProperties.h"
#include "formats/doc/zaDiveDizu.Import.Doc.StyleSheet.h"
#include "model/zaDiveDizu.DocumentModel.TableCalculator.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Writes one modifier of command class TCommand with its value.
template <class TCommand, class TValue>
void WriteDocModifier(TdxDocBinaryWriter& AWriter, TValue AValue) {
  TCommand command;
  command.SetValue(AValue);
  command.Write(AWriter);
}

class TdxCharacterProperties;
class TdxParagraphProperties;
class TdxParagraph;
class TdxTextRunBase;
class TdxMergedCharacterProperties;
class TdxMergedParagraphProperties;
class IdxListLevel;
class TdxTableStyle;
class TdxSection;
class IdxDocumentModelUnitConverter;

// ---- character, paragraph and table formatting to property modifiers ----

// What a table style gives a cell, its paragraphs and its text, where a DOC table style
// cannot hold it: a DOC style keeps no conditional parts (first row, bands ...) and no
// cell formatting, and the Normal style, holding the document's defaults, outranks its
// paragraph and character formatting. The writer gives these values to the cell,
// paragraph or run as their own, so that a save prints as the document did.
class TdxDocTableStyleLook {
public:
  // The properties to write for AMask (a TdxTableCellPropertiesOptions mask): the cell's
  // own when it sets it, else those its table's style gives it for its place; or none.
  static const TdxTableCellProperties* CellProperties(const TdxTableCell& ACell, int32_t AMask);
  // The border to write for a side of the cell: its own; in a table whose style has parts,
  // the border in effect, as the parts' table borders have no other place; else the
  // style's cell border on the table's edge, the only place where it counts. Or none.
  static const TdxBorderInfo* CellBorder(const TdxTableCell& ACell, TdxTableBorderSide ASide);
  // The run's own formatting and, for what its table's style gives its cell, the values
  // in effect; none outside a table with a style or when the style gives nothing more.
  static std::unique_ptr<TdxMergedCharacterProperties> CharacterProperties(const TdxTextRunBase& ARun);
  static std::unique_ptr<TdxMergedParagraphProperties> ParagraphProperties(const TdxParagraph& AParagraph);
};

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
  ~TdxDocParagraphPropertiesActions();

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
  // A paragraph's own formatting with its table style's look.
  std::unique_ptr<TdxMergedParagraphProperties> FTableLook;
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
  // A row's table properties: its exceptions over its table's.
  explicit TdxDocMergedTableProperties(const TdxTableRow& ARow);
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
  bool HasLeftEdge() const;
  int32_t LeftEdgeInTwips() const;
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

// ---- sections ----

// One group of a section's modifiers, written into a buffer of its own.
template <class TInfo>
class TdxDocSectionGroupActions {
public:
  explicit TdxDocSectionGroupActions(const TInfo& AInfo) : FInfo(AInfo) {}
  const std::vector<uint8_t>& Bytes() const { return FWriter.Bytes(); }

protected:
  // Writes one command of class T after ASet gave it its operand.
  template <class T, class F>
  void Add(F ASet) {
    T command;
    ASet(command);
    command.Write(FWriter);
  }
  template <class T, class V>
  void AddValue(V AValue) {
    Add<T>([&](T& ACommand) { ACommand.SetValue(AValue); });
  }

  TdxDocBinaryWriter FWriter;
  const TInfo& FInfo;
};

// Lengths of the groups whose model values are in model units.
template <class TInfo>
class TdxDocSectionLengthGroupActions : public TdxDocSectionGroupActions<TInfo> {
public:
  TdxDocSectionLengthGroupActions(const TInfo& AInfo, const IdxDocumentModelUnitConverter& AUnitConverter)
      : TdxDocSectionGroupActions<TInfo>(AInfo), FUnitConverter(AUnitConverter) {}

protected:
  template <class T>
  void AddLength(int32_t AModelUnits);

  const IdxDocumentModelUnitConverter& FUnitConverter;
};

class TdxDocColumnsActions final : public TdxDocSectionGroupActions<TdxColumnsInfo> {
public:
  using TdxDocSectionGroupActions::TdxDocSectionGroupActions;
  void CreateColumnsPropertyModifiers();
};

class TdxDocMarginsActions final : public TdxDocSectionLengthGroupActions<TdxMarginsInfo> {
public:
  using TdxDocSectionLengthGroupActions::TdxDocSectionLengthGroupActions;
  void CreateMarginsPropertyModifiers();
};

class TdxDocPageActions final : public TdxDocSectionLengthGroupActions<TdxPageInfo> {
public:
  using TdxDocSectionLengthGroupActions::TdxDocSectionLengthGroupActions;
  void CreatePagePropertyModifiers();
};

class TdxDocGeneralSettingsActions final : public TdxDocSectionLengthGroupActions<TdxGeneralSectionInfo> {
public:
  using TdxDocSectionLengthGroupActions::TdxDocSectionLengthGroupActions;
  void CreateGeneralSettingsPropertyModifiers();
};

class TdxDocPageNumberingActions final : public TdxDocSectionGroupActions<TdxPageNumberingInfo> {
public:
  using TdxDocSectionGroupActions::TdxDocSectionGroupActions;
  void CreatePageNumberingPropertyModifiers();
};

class TdxDocLineNumberingActions final : public TdxDocSectionGroupActions<TdxLineNumberingInfo> {
public:
  using TdxDocSectionGroupActions::TdxDocSectionGroupActions;
  void CreateLineNumberingPropertyModifiers();
};

// The footnote settings (AIsFootNote) or the endnote settings.
class TdxDocFootNoteActions final : public TdxDocSectionGroupActions<TdxFootNoteInfo> {
public:
  TdxDocFootNoteActions(const TdxFootNoteInfo& AFootNote, bool AIsFootNote)
      : TdxDocSectionGroupActions(AFootNote), FIsFootNote(AIsFootNote) {}
  void CreateFootNotePropertyModifiers();

private:
  bool FIsFootNote;
};

// A section's modifiers: columns, margins, page, general settings, page numbering,
// line numbering, footnotes, endnotes, each group in a buffer of its own.
class TdxDocSectionPropertiesActions {
public:
  TdxDocSectionPropertiesActions(TdxDocBinaryWriter& AOutput, const TdxSection& ASection);
  // The same from the section records a reader fills; AUnitConverter is the model's.
  TdxDocSectionPropertiesActions(TdxDocBinaryWriter& AOutput, const TdxSectionInfo& ASection,
                                 const IdxDocumentModelUnitConverter& AUnitConverter);
  ~TdxDocSectionPropertiesActions();
  void CreateSectionPropertiesModifiers();

private:
  TdxDocBinaryWriter& FWriter;
  std::unique_ptr<TdxSectionInfo> FOwnedSection;
  const TdxSectionInfo& FSection;
  const IdxDocumentModelUnitConverter& FUnitConverter;
};

// Collects one property block per section (a 16-bit byte count and the modifiers)
// and the section table that points at them.
class TdxSectionPropertiesWriter {
public:
  explicit TdxSectionPropertiesWriter(TdxStream& AMemoryStream) : FWriter(AMemoryStream) {}

  static std::vector<uint8_t> GetSectionGroupPropertiesModifiers(const TdxSection& ASection);
  void WriteSection(int32_t ASectionStartPosition, const TdxSection& ASection);
  void Finish(int32_t ALastPosition) { FSectionHelper.AddLastPosition(ALastPosition); }
  void WriteSectionPositions(const TdxBinaryWriter& AWriter) const { FSectionHelper.Write(AWriter); }
  // The blocks are placed at AOffset of the main stream.
  void UpdateSectionsOffsets(int32_t AOffset) { FSectionHelper.UpdateOffsets(AOffset); }
  const TdxSectionPropertiesHelper& SectionHelper() const { return FSectionHelper; }

private:
  TdxBinaryWriter FWriter;
  TdxSectionPropertiesHelper FSectionHelper;
};

// ---- styles, fonts and lists ----

class TdxDocumentModel;
class TdxTextRunBase;
class TdxStyleBase;
class TdxParagraphStyle;
class TdxCharacterStyle;
class TdxNumberingListStyle;
class TdxAbstractNumberingList;
class TdxNumberingList;
class IdxOverrideListLevel;

// The font names of the file; a name's position is its font index. Names that
// differ only in letter case are one font, kept as first met.
class TdxFontsExportHelper {
public:
  static constexpr std::u16string_view DefaultFontName = u"Times New Roman";

  TdxFontsExportHelper();
  // Registers a name not met before; an empty name answers the default font.
  int32_t GetFontIndexByName(std::u16string_view AFontName);
  // Empty for an index past the list.
  std::u16string GetFontNameByIndex(int32_t AIndex) const;
  int32_t GetFontsCount() const { return static_cast<int32_t>(FFontNamesCollection.size()); }
  int32_t DefaultFontIndex() const { return FDefaultFontIndex; }
  const std::vector<std::u16string>& FontNames() const { return FFontNamesCollection; }

private:
  std::vector<std::u16string> FFontNamesCollection;
  // Upper-cased name to index, so that each lookup is one hash probe.
  std::unordered_map<std::u16string, int32_t> FIndexByKey;
  int32_t FDefaultFontIndex = 0;
};

// Numbers the model's styles for the file (istd) and builds the style sheet.
class TdxDocStylesExporter {
public:
  static constexpr std::u16string_view HeadingStyles[] = {u"Heading 1", u"Heading 2", u"Heading 3",
                                                          u"Heading 4", u"Heading 5", u"Heading 6",
                                                          u"Heading 7", u"Heading 8", u"Heading 9"};
  static constexpr int32_t FixedIndexStylesCount = 15;
  static constexpr int32_t DefaultParagraphFontIndex = 10;
  static constexpr int32_t TableNormalIndex = 11;
  static constexpr int32_t NoListIndex = 12;

  explicit TdxDocStylesExporter(TdxDocumentModel& ADocumentModel);
  ~TdxDocStylesExporter();

  void CreateStyleSheet();
  void WriteStyleSheet(const TdxBinaryWriter& AWriter) const { FStyleSheet->Write(AWriter); }
  const TdxDocStyleSheet& StyleSheet() const { return *FStyleSheet; }

  // The istd of a model style: 0, 10 and -1 when it has none.
  int32_t GetParagraphStyleIndex(int32_t AModelIndex) const;
  int32_t GetCharacterStyleIndex(int32_t AModelIndex) const;
  int32_t GetNumberingStyleIndex(int32_t AModelIndex) const;
  // The istd of a style of the model, or -1.
  int32_t GetStyleIndex(const TdxStyleBase* AStyle) const;
  // The istd of the slot of that name in the sheet, or -1.
  int32_t GetStyleIndexByName(std::u16string_view AName) const;

  int32_t GetFontIndexByName(std::u16string_view AFontName) { return FFontsExportHelper.GetFontIndexByName(AFontName); }
  std::u16string GetFontNameByIndex(int32_t AIndex) const { return FFontsExportHelper.GetFontNameByIndex(AIndex); }
  int32_t GetFontsCount() const { return FFontsExportHelper.GetFontsCount(); }
  TdxFontsExportHelper& FontsExportHelper() { return FFontsExportHelper; }
  TdxDocumentModel& DocumentModel() const { return FDocumentModel; }

  // Property modifiers made by the formatting actions with this sheet's istds and
  // font indexes. No run: the default character style in "Normal", no formatting.
  std::vector<uint8_t> GetCharacterGroupPropertyModifiers(const TdxTextRunBase* ARun, bool ASpecialSymbol);
  std::vector<uint8_t> GetCharacterGroupPropertyModifiers(const IdxListLevel& AListLevel, int32_t ACharacterStyleIndex);
  std::vector<uint8_t> GetInlinePicturePropertyModifiers(const TdxCharacterProperties& ACharacterProperties,
                                                         int32_t ACharacterStyleIndex, int32_t ADataStreamOffset);
  std::vector<uint8_t> GetParagraphGroupPropertyModifiers(const TdxParagraph& AParagraph);
  std::vector<uint8_t> GetParagraphGroupPropertyModifiers(const IdxListLevel& AListLevel);
  std::vector<uint8_t> GetTableParagraphPropertyModifiers(const TdxParagraph& AParagraph, int32_t ATableDepth);

private:
  void SetStyleSheetInformation();
  void AddDefaultStyles();
  void AddParagraphStyles();
  void LinkParagraphStyles();
  void AddCharacterStyles();
  void AddListStyles();
  void AddTableStyles();

  // Appends the description of AStyle at the next istd under AName, or under AName and a
  // number when another style took that name (no description: an empty slot).
  int32_t AddSlot(std::unique_ptr<TdxStyleDescriptionBase> ADescription, std::u16string_view AName,
                  const TdxStyleBase* AStyle);
  int32_t AddEmptySlot() { return AddSlot(nullptr, {}, nullptr); }
  void AddFixedSlot(std::unique_ptr<TdxStyleDescriptionBase> ADescription, std::u16string_view AName,
                    const TdxStyleBase* AStyle, int32_t AIdentifier, int32_t AIndex);
  std::u16string FreeName(std::u16string_view AName) const;
  // Name, flags and base of a user style; AStyle's parent is looked up among the slots so far.
  void Describe(TdxStyleDescriptionBase& ADescription, const TdxStyleBase& AStyle) const;
  int32_t IndexOfAdded(const TdxStyleBase* AStyle) const;
  std::unique_ptr<TdxStyleDescriptionBase> DescribeParagraphStyle(const TdxParagraphStyle& AStyle);
  std::unique_ptr<TdxStyleDescriptionBase> DescribeCharacterStyle(const TdxCharacterStyle& AStyle);
  std::unique_ptr<TdxStyleDescriptionBase> DescribeTableStyle(const TdxTableStyle& AStyle);

  TdxFontsExportHelper FFontsExportHelper;
  TdxDocumentModel& FDocumentModel;
  std::unordered_map<std::u16string, int32_t> FStyleNamesCollection;
  // Styles by identity: a model may hold two styles of one name (an RTF style sheet
  // naming a style "Normal" that is not its style 0), each with its own formatting.
  std::unordered_map<const TdxStyleBase*, int32_t> FStyleIndexes;
  std::unique_ptr<TdxDocStyleSheet> FStyleSheet;
};

// Numbers the model's lists for the file: list definitions with their levels, list
// instances with their level overrides, and the list-style records.
class TdxDocListsExporter {
public:
  // The level format stores each modifier group of a level behind a one-byte length.
  static constexpr size_t MaxLevelGroupSize = 255;

  explicit TdxDocListsExporter(TdxDocumentModel& ADocumentModel, bool AAllowNonLinkedListDefinitions = false);
  ~TdxDocListsExporter();

  void CreateLists(TdxDocStylesExporter& AStylesExporter);
  void WriteListFormatInformation(const TdxBinaryWriter& AWriter) const { FListInfo->Write(AWriter); }
  // Without non-linked definitions, an instance whose position is still -1 is written,
  // and kept, without its overrides.
  void WriteListOverrideFormatInformation(const TdxBinaryWriter& AWriter) {
    FListOverrideInfo->Write(AWriter, FAllowNonLinkedListDefinitions);
  }

  const TdxDocListFormatInformation& ListInfo() const { return *FListInfo; }
  TdxDocListOverrideFormatInformation& ListOverrideInfo() { return *FListOverrideInfo; }
  const std::vector<TdxListStylesRecordItem>& ListStyles() const { return FListStyles; }

private:
  void CreateListIdentifiers();
  void CreateListInfo();
  void CreateListOverrideInfo();
  std::unique_ptr<TdxDocListData> CreateListData(const TdxAbstractNumberingList& AList, int32_t AIdentifier,
                                                 int32_t AFileIndex);
  std::unique_ptr<TdxDocListLevel> CreateDocListLevel(const IdxListLevel& AListLevel, int32_t AIndex);
  std::unique_ptr<TdxDocListOverrideLevelFormat> CreateOverrideLevel(const IdxOverrideListLevel& AListLevel,
                                                                     int32_t AIndex);
  void AddListStyleRecord(const TdxAbstractNumberingList& AList, int32_t AFileIndex);

  TdxDocumentModel& FDocumentModel;
  bool FAllowNonLinkedListDefinitions;
  TdxDocStylesExporter* FStylesExportHelper = nullptr;
  std::unique_ptr<TdxDocListFormatInformation> FListInfo;
  std::unique_ptr<TdxDocListOverrideFormatInformation> FListOverrideInfo;
  std::vector<TdxListStylesRecordItem> FListStyles;
  // The identifier written for each abstract list, by its index in the model.
  std::vector<int32_t> FListIdentifiers;
};
