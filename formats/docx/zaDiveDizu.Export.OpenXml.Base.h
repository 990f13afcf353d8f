#pragma once

// The WordprocessingML writer below the package: XML parts made in memory and put into
// the ZIP package (TdxXmlBasedDocumentModelExporter), and the body of a document written
// on the model walk (TdxWordProcessingMLBaseExporter): sections, paragraphs, runs, text,
// breaks, tabs, borders, shading, frames and tab stops here; tables, styles, numbering and
// settings in .Table.cpp, .Styles.cpp, .Numbering.cpp, .Settings.cpp; fields, permissions,
// notes, pictures and VML objects in .Fields.cpp, .Notes.cpp, .Vml.cpp. Every operation
// writes to FDocumentContentWriter, which the package writer points at the part being
// made; every element an operation opens is closed on the way out, also when it raises.

#include "formats/docx/zaDiveDizu.OpenXml.Vocabulary.h"
#include "model/zaDiveDizu.DocumentModel.CharacterProperties.h"
#include "model/zaDiveDizu.DocumentModel.Exporter.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFrameFormatting.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphProperties.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TdxBookmark;
class TdxBorderInfo;
class TdxCellMargins;
class TdxCharacterStyle;
class TdxDocumentExporterOptions;
class TdxEndNote;
class TdxFloatingObjectProperties;
class TdxFootNote;
class TdxFootNoteBase;
class TdxHeightUnit;
class TdxMemoryStream;
class TdxNumberingListStyle;
class TdxOfficeImage;
class TdxOfficeImageReference;
class TdxFrameProperties;
class TdxParagraphStyle;
class TdxRangePermission;
class TdxTextRunBase;
class TdxShape;
class TdxTableBorders;
class TdxTableCellBorders;
class TdxTableCellProperties;
class TdxTableCellStyle;
class TdxTableConditionalStyle;
class TdxTableFloatingPositionInfo;
class TdxTableProperties;
class TdxTableRowProperties;
class TdxTableStyle;
class TdxTabFormattingInfo;
class TdxTabInfo;
class TdxTextBoxFloatingObjectContent;
class TdxWidthUnit;
class TdxXmlWriter;
class TdxZipArchiveWriter;
class IdxListLevel;
class TdxListLevelCollection;
class TdxAbstractNumberingList;
class TdxNumberingList;
class TdxColumnsInfo;
class TdxPageInfo;
class TdxMarginsInfo;
class TdxLineNumberingInfo;
class TdxPageNumberingInfo;
class TdxGeneralSectionInfo;
class TdxFootNoteInfo;
class TdxField;
struct TdxXmlWriterSettings;

// Pictures already written for the part being made, to their reference (a relationship
// id in a package, a path for embedded data).
using TdxExportedImageTable = std::unordered_map<const TdxOfficeImage*, std::string>;

// What a paragraph-properties sequence writes besides the properties, each at its
// place: w:pStyle, w:framePr, w:numPr, the w:tabs of ATabs, and AFinish after
// w:outlineLvl (w:divId, the mark's w:rPr, w:sectPr). Empty parts write nothing.
struct TdxParagraphPropertiesParts {
  std::function<void()> Style;
  std::function<void()> Frame;
  std::function<void()> Numbering;
  const TdxTabFormattingInfo* Tabs = nullptr;
  std::function<void()> Finish;
  // Auto spacing that is off is written where it overrides; the document defaults leave
  // it out, as other readers take the attribute itself for auto spacing in lists.
  bool AutoSpacingOff = true;
};

class TdxXmlBasedDocumentModelExporter : public TdxDocumentModelExporter {
public:
  using TXmlContentAction = std::function<void(TdxXmlWriter&)>;

  using TdxDocumentModelExporter::TdxDocumentModelExporter;

protected:
  // The package parts are added to; none for a writer that makes no package.
  virtual TdxZipArchiveWriter* GetPackage() = 0;
  virtual TdxXmlWriterSettings CreateXmlWriterSettings() const;
  virtual void BeforeCreateXmlContent(TdxXmlWriter&) {}
  // The bytes of one XML part made by AAction; nothing of a part whose action raises
  // survives.
  virtual std::unique_ptr<TdxMemoryStream> CreateXmlContent(const TXmlContentAction& AAction);
  // As CreateXmlContent, for a part of the package (which deflates every entry); without
  // a package raises the internal error. Parts are always UTF-8.
  virtual std::unique_ptr<TdxMemoryStream> CreateCompressedXmlContent(const TXmlContentAction& AAction);
  virtual void AddPackageContent(std::u16string_view AFileName, std::unique_ptr<TdxMemoryStream> AContent);
  virtual void AddPackageContent(std::u16string_view AFileName, std::vector<uint8_t> AContent);
  virtual void AddCompressedPackageContent(std::u16string_view AFileName, std::unique_ptr<TdxMemoryStream> AContent);
  // The extension of the format the picture is stored in ("png" for pictures converted).
  virtual TdxString GetImageExtension(TdxOfficeImage& AImage);
  virtual std::unique_ptr<TdxMemoryStream> GetImageBytesStream(TdxOfficeImage& AImage);
  virtual std::vector<uint8_t> GetImageBytes(TdxOfficeImage& AImage);
};

class TdxWordProcessingMLBaseExporter : public TdxXmlBasedDocumentModelExporter {
public:
  TdxWordProcessingMLBaseExporter(TdxDocumentModel* ADocumentModel, std::shared_ptr<IdxExporterOptions> AOptions);
  ~TdxWordProcessingMLBaseExporter() override;

  // The division that carries the web body margins: w:divId in paragraphs, w:div in
  // the web settings part.
  static constexpr int32_t WebSettingsDivisionId = 1;

  static const TdxWordProcessingMLVocabulary& Vocabulary() { return TdxWordProcessingMLVocabulary::Instance(); }

  // Text of a run with its tabs and breaks as elements (the run-break table).
  void ExportTextRunCore(TdxTextRunBase& ARun, const TdxString& AText);
  // Writes AText as w:t (w:instrText inside a field code), as several where it is too
  // long for one; nothing when no character at or above U+0020 is left.
  void ExportTextCore(const TdxString& AText, int32_t AFrom, int32_t ALength);
  void ExportTextCore(std::u16string_view AText);
  void ExportTextPiece(std::u16string_view AText);
  static bool ShouldPreserveSpace(std::u16string_view AText);

  // "auto" for a transparent or empty colour, else RRGGBB in capitals.
  static std::string ConvertColorToString(TdxAlphaColor AColor);
  // Eight hexadecimal digits in capitals.
  static std::string ConvertToHexBinary(uint32_t AValue);
  // 240, 360, 480; twips for Exactly and AtLeast; 240 times the value otherwise.
  int32_t ConvertLineSpacingValue(TzaDiveDizuParagraphLineSpacing ALineSpacing, float AValue) const;

  void SetDocumentContentWriter(TdxXmlWriter* AWriter) { FDocumentContentWriter = AWriter; }
  TdxXmlWriter* DocumentContentWriter() const { return FDocumentContentWriter; }
  int32_t FieldCodeDepth() const { return FFieldCodeDepth; }

protected:
  // The model walk.
  void ExportSectionHeadersFooters(TdxSection&) override {}
  int32_t ExportParagraph(TdxParagraph& AParagraph) override;
  void ExportTextRun(TdxTextRun& ARun) override;
  int32_t ExportTable(TdxTable& ATable) override;
  void ExportTableGrid(TdxTable& ATable);
  void ExportRow(TdxTableRow& ARow, TdxTable& ATable) override;
  void ExportCell(TdxTableCell& ACell, TdxTable& ATable) override;
  // A cell's last block is a paragraph.
  void ExportCellEndAfterNestedTable(TdxTableCell&) override { WriteWpElement("p", [] {}); }
  void ExportFieldCodeStartRun(TdxFieldCodeStartRun& ARun) override;
  void ExportFieldCodeEndRun(TdxFieldCodeEndRun& ARun) override;
  void ExportFieldResultEndRun(TdxFieldResultEndRun& ARun) override;
  void ExportFootNoteRun(TdxFootNoteRun& ARun) override;
  void ExportEndNoteRun(TdxEndNoteRun& ARun) override;
  void ExportInlinePictureRun(TdxInlinePictureRun& ARun) override;
  void ExportFloatingObjectAnchorRun(TdxFloatingObjectAnchorRun& ARun) override;
public:
  void ExportRangePermissionStart(TdxRangePermission& APermission) override;
  void ExportRangePermissionEnd(TdxRangePermission& APermission) override;

protected:
  TdxZipArchiveWriter* GetPackage() override { return nullptr; }

  // Pictures as the model walk meets them; the package writer stores them.
  virtual void ExportImageReference(TdxInlinePictureRun& ARun);
  virtual void ExportImageReference(TdxFloatingObjectAnchorRun& ARun);

  // Vocabulary values through GetWordProcessingMLValue; a key without an entry gives
  // AFallback.
  template <typename T>
  std::string ConvertMLValue(const TdxMLDictionary<T>& ATable, T AKey, std::string_view AFallback) {
    TdxWordProcessingMLValue value{std::string_view()};
    return ATable.TryGetValue(AKey, value) ? GetWordProcessingMLValue(value) : std::string(AFallback);
  }
  std::string ConvertMLValue(const TdxCharMLDictionary& ATable, char16_t AKey, std::string_view AFallback);
  std::string ConvertBorderLineStyle(TdxBorderLineStyle AValue);
  std::string ConvertChapterSeparator(char16_t AValue);
  std::string ConvertConditionalStyleType(TzaDiveDizuConditionalTableStyleFormattingType AValue);
  std::string ConvertFootNotePlacement(TdxFootNotePosition AValue);
  std::string ConvertHeightUnitType(TdxHeightUnitType AValue);
  std::string ConvertHorizontalAlignMode(TdxHorizontalAlignMode AValue);
  std::string ConvertHorizontalAnchorTypes(TdxHorizontalAnchorTypes AValue);
  std::string ConvertLineNumberingRestartType(TzaDiveDizuLineNumberingRestart AValue);
  std::string ConvertListNumberAlignment(TdxListNumberAlignment AValue);
  std::string ConvertMergingState(TdxMergingState AValue);
  std::string ConvertNumberFormat(TzaDiveDizuNumberingFormat AValue);
  std::string ConvertNumberingListType(TzaDiveDizuNumberingType AValue);
  std::string ConvertNumberingSeparator(char16_t AValue);
  std::string ConvertSectionStartType(TzaDiveDizuSectionStartType AValue);
  std::string ConvertShadingPattern(TdxShadingPattern AValue);
  std::string ConvertTableLayoutType(TzaDiveDizuTableLayoutType AValue);
  std::string ConvertTableRowAlignment(TzaDiveDizuTableRowAlignment AValue);
  std::string ConvertTextDirection(TdxTextDirection AValue);
  std::string ConvertVerticalAlignment(TdxVerticalAlignment AValue);
  std::string ConvertVerticalAlignMode(TdxVerticalAlignMode AValue);
  std::string ConvertVerticalAnchorTypes(TdxVerticalAnchorTypes AValue);
  std::string ConvertWidthUnitTypes(TdxWidthUnitType AValue);

  // Values.
  virtual bool AllowExportTableCellProperties(TdxTableCell& ACell);
  virtual std::string ConvertAlignment(TzaDiveDizuParagraphAlignment AValue);
  virtual std::string ConvertBoolToString(bool AValue) = 0;
  virtual std::string ConvertDropCap(TdxDropCapLocation AValue);
  virtual std::string ConvertHorizontalPositionAlignment(TdxParagraphFrameHorizontalPositionAlignment AValue);
  virtual std::string ConvertHorizontalPositionType(TdxParagraphFrameHorizontalPositionType AValue);
  virtual std::string ConvertHorizontalRule(TdxParagraphFrameHorizontalRule AValue);
  virtual std::string ConvertLineSpacing(TzaDiveDizuParagraphLineSpacing AValue);
  virtual std::string ConvertScript(TdxCharacterFormattingScript AValue);
  virtual std::string ConvertTabAlignment(TzaDiveDizuTabAlignmentType AValue);
  virtual std::string ConvertTabLeader(TzaDiveDizuTabLeaderType AValue);
  virtual std::string ConvertUnderlineType(TzaDiveDizuUnderlineType AValue);
  virtual std::string ConvertVerticalPositionAlignment(TdxParagraphFrameVerticalPositionAlignment AValue);
  virtual std::string ConvertVerticalPositionType(TdxParagraphFrameVerticalPositionType AValue);
  virtual std::string ConvertWrapType(TdxParagraphFrameTextWrapType AValue);
  virtual std::string ExportBinData(TdxOfficeImage& AImage);
  virtual bool ForbidExportWidthUnit(const TdxWidthUnit& AWidth);
  virtual std::string GenerateImageId();
  virtual std::string GenerateImageRelationId(std::string_view AImageId);
  virtual TdxExportedImageTable& GetExportedImageTable() = 0;
  virtual const TdxMLDictionary<TzaDiveDizuShapeRelativeHorizontalPosition>& GetHorizontalPositionTypeAttributeTable() = 0;
  virtual std::string GetImagePath(TdxOfficeImage& AImage);
  virtual const TdxMLDictionary<TzaDiveDizuShapeRelativeVerticalPosition>& GetVerticalPositionTypeAttributeTable() = 0;
  virtual std::string GetWordProcessingMLValue(const TdxWordProcessingMLValue& AValue) = 0;
  virtual std::string GetWordProcessingMLValue(std::string_view AOpenXmlValue);
  virtual std::string GetWordProcessingNamespace() = 0;
  virtual std::string GetWordProcessingPrefix() = 0;
  virtual TdxString PrepareFontName(const TdxString& AName) { return AName; }

  // Whether to write.
  virtual bool ShouldExportCellMargins(const TdxCellMargins& AMargins);
  virtual bool ShouldExportFloatingPosition(const TdxTableFloatingPositionInfo& AInfo);
  virtual bool ShouldExportLineNumbering(const TdxLineNumberingInfo& AInfo);
  virtual bool ShouldExportPageNumbering(const TdxPageNumberingInfo& AInfo);
  virtual bool ShouldExportPaperSource(const TdxGeneralSectionInfo& AInfo);
  virtual bool ShouldExportParagraphNumbering(int32_t ANumberingListIndex);
  virtual bool ShouldExportParagraphProperties(TdxParagraph& AParagraph);
  // The paragraph mark's run, whose properties go into w:pPr.
  TdxTextRunBase& ParagraphMarkRun(TdxParagraph& AParagraph) const;
  virtual bool ShouldExportRunProperties(TdxTextRunBase& ARun);
  virtual bool ShouldExportSectionEndNote(const TdxFootNoteInfo& AInfo);
  virtual bool ShouldExportSectionFootNote(const TdxFootNoteInfo& AInfo);
  virtual bool ShouldExportSectionPage(const TdxPageInfo& AInfo);
  virtual bool ShouldExportSectionProperties(TdxParagraph& AParagraph);
  virtual bool ShouldExportTableBorders(const TdxTableBorders& ABorders);
  virtual bool ShouldExportTabProperties(const TdxTabFormattingInfo& ATabs);

  // Numbering (.Numbering.cpp; the lists themselves are the package writer's).
  virtual void ExportAbstractNumberingList(TdxAbstractNumberingList& AList, int32_t AIndex) = 0;
  virtual void ExportAbstractNumberingLists();
  virtual void ExportNumberFormatValue(const IdxListLevel& ALevel) = 0;
  virtual void ExportNumberingList(TdxNumberingList& AList, int32_t AIndex) = 0;
  virtual void ExportNumberingLists();
  virtual void ExportNumberingCore();
  virtual void ExportLevels(const TdxListLevelCollection& ALevels);
  virtual void ExportOverrideLevels(const TdxListLevelCollection& ALevels);
  virtual void ExportLevel(const IdxListLevel& ALevel, int32_t AIndex);
  virtual void ExportLevelProperties(const IdxListLevel& ALevel, int32_t AIndex);
  virtual void ExportParagraphListReference(TdxParagraph& AParagraph) = 0;
  virtual void ExportParagraphStyleListReference(int32_t ANumberingListIndex, int32_t AListLevelIndex) = 0;
  static int32_t GetNumberingListIndexForExport(int32_t ANumberingListIndex);
  static TdxString ConvertFormatString(const TdxString& AFormat);

  // Body.
  void ExportBreak(std::string_view AType);
  virtual void ExportParagraphProperties(TdxParagraph& AParagraph);
  // The paragraph-properties sequence in the schema's order; AParts writes what only
  // some owners have at its place (a paragraph, a style, a list level).
  virtual void ExportParagraphPropertiesCore(const TdxParagraphProperties& AProperties,
                                             const TdxParagraphPropertiesParts& AParts);
  // The properties alone (a table style's).
  virtual void ExportParagraphPropertiesCore(const TdxParagraphProperties& AProperties);
  virtual void ExportParagraphBackground(TdxAlphaColor AColor);
  virtual void ExportParagraphBorder(std::string_view ATag, const TdxBorderInfo& ABorder);
  virtual void ExportParagraphBorders(const TdxParagraphProperties& AProperties, bool ASkipEmptyBorders);
  virtual void ExportParagraphFrame(const TdxFrameProperties& AFrame);
  virtual void ExportParagraphIndentation(const TdxParagraphProperties& AProperties);
  virtual void ExportParagraphOutlineLevel(int32_t AOutlineLevel);
  virtual void ExportParagraphSpacing(const TdxParagraphProperties& AProperties, bool AAutoSpacingOff);
  virtual void ExportParagraphStyle(TdxParagraph& AParagraph);
  virtual void ExportTabProperties(const TdxTabFormattingInfo& ATabs);
  void ExportTab(const TdxTabInfo& ATab);
  virtual void ExportRunProperties(TdxTextRunBase& ARun);
  virtual void ExportRunPropertiesCore(const TdxCharacterProperties& AProperties);
  virtual void ExportRunFontName(const TdxString& AFontName);
  virtual void ExportRunFontScript(TdxCharacterFormattingScript AScript);
  virtual void ExportRunFontStrikeout(TzaDiveDizuStrikeoutType AType);
  virtual void ExportRunFontUnderline(const TdxCharacterProperties& AProperties);
  virtual void ExportRunBackColor(TdxAlphaColor AColor);
  virtual void ExportTextShading(TdxAlphaColor AColor);
  virtual void ExportRunLangInfo(const TdxCharacterProperties&) {}
  virtual void ExportRunNoProof(bool ANoProof);

  // Sections.
  virtual void ExportSectionProperties(TdxSection& ASection);
  virtual void ExportSectionPropertiesCore(TdxSection& ASection);
  virtual void ExportSectionColumns(const TdxColumnsInfo& AColumns);
  virtual void ExportColumn(int32_t AWidth, int32_t ASpace);
  virtual void ExportEqualWidthColumns(const TdxColumnsInfo& AColumns);
  virtual void ExportNonUniformColumns(const TdxColumnsInfo& AColumns);
  virtual void ExportSectionEndNote(const TdxFootNoteInfo& AInfo);
  virtual void ExportSectionFootNote(const TdxFootNoteInfo& AInfo);
  virtual void ExportSectionFootNoteCore(const TdxFootNoteInfo& AInfo, const TdxFootNoteInfo& ADefault);
  virtual void ExportSectionGeneralSettings(const TdxGeneralSectionInfo& AInfo);
  virtual void ExportSectionLineNumbering(const TdxLineNumberingInfo& AInfo);
  virtual void ExportSectionMargins(const TdxMarginsInfo& AInfo);
  virtual void ExportSectionPage(const TdxPageInfo& AInfo);
  virtual void ExportSectionPageNumbering(const TdxPageNumberingInfo& AInfo);

  // Styles (.Styles.cpp).
  virtual void ExportStylesCore();
  virtual void ExportDocumentDefaults() = 0;
  virtual void ExportDocumentCharacterDefaults() = 0;
  virtual void ExportDocumentParagraphDefaults() = 0;
  virtual void ExportParagraphStyles();
  virtual void ExportParagraphStyle(TdxParagraphStyle& AStyle, int32_t AIndex);
  virtual void ExportCharacterStyles();
  virtual void ExportCharacterStyle(TdxCharacterStyle& AStyle, int32_t AIndex);
  virtual void ExportTableStyles();
  virtual void ExportTableStyle(TdxTableStyle& AStyle, int32_t AIndex);
  virtual void ExportTableCellStyles() {}
  virtual void ExportTableCellStyle(TdxTableCellStyle& AStyle, int32_t AIndex);
  virtual void ExportNumberingListStyles();
  virtual void ExportNumberingListStyle(TdxNumberingListStyle& AStyle, int32_t AIndex);
  virtual void ExportStyleName(const TdxStyleBase& AStyle);
  virtual void ExportStyleCharacterProperties(const TdxCharacterProperties& AProperties);
  virtual void ExportStyleParagraphProperties(const TdxParagraphProperties& AProperties,
                                              const TdxTabFormattingInfo& ATabs, int32_t AOwnNumberingListIndex,
                                              int32_t AListLevelIndex, int32_t ANumberingListIndex);
  virtual void ExportTableConditionalStyle(TdxTableConditionalStyle& AStyle);
  virtual void ExportTableStyleConditionalProperties(TdxTableStyle& AStyle);
  std::string GetParagraphStyleId(int32_t AIndex) const;
  std::string GetCharacterStyleId(int32_t AIndex) const;
  std::string GetTableStyleId(int32_t AIndex) const;
  std::string GetTableCellStyleId(int32_t AIndex) const;
  std::string GetNumberingStyleId(int32_t AIndex) const;

  // Tables (.Table.cpp).
  virtual void ExportTableProperties(TdxTable& ATable);
  virtual void ExportTablePropertiesCore(const TdxTableProperties& AProperties, bool AWithLayout);
  virtual void ExportTablePropertiesException(const TdxTableProperties& AProperties);
  virtual void ExportTableLayout(TzaDiveDizuTableLayoutType ALayout);
  virtual void ExportTableLook(uint32_t ALook);
  virtual void ExportTableBackground(TdxAlphaColor AColor);
  virtual void ExportTableBorders(const TdxTableBorders& ABorders);
  virtual void ExportTableBorder(std::string_view ATag, const TdxBorderInfo& ABorder);
  virtual void ExportFloatingPosition(const TdxTableFloatingPositionInfo& AInfo);
  virtual void ExportIsTableOverlap(bool AValue);
  virtual void ExportWidthUnit(const TdxWidthUnit& AWidth);
  virtual void ExportWidthUnitValue(std::string_view ATag, const TdxWidthUnit& AWidth);
  virtual void ExportHeightUnit(const TdxHeightUnit& AHeight);
  virtual void ExportTableRowHeight(const TdxHeightUnit& AHeight);
  virtual void ExportTableRowProperties(const TdxTableRowProperties& AProperties);
  virtual void ExportTableRowProperties(const TdxTableRowProperties& AProperties, bool AInStyle);
  virtual void ExportCellMargins(const TdxCellMargins& AMargins);
  virtual void ExportTableCellProperties(TdxTableCell& ACell);
  virtual void ExportTableCellProperties(const TdxTableCellProperties& AProperties, bool AWithBorders);
  virtual void ExportTableCellProperties(const TdxTableCellProperties& AProperties, TdxTableCell* ACell,
                                         bool AWithBorders);
  virtual void ExportTableCellPropertiesVerticalMerging(TdxMergingState AState);
  virtual void ExportTableCellBorders(const TdxTableCellBorders& ABorders);
  virtual void ExportTableCellBorder(std::string_view ATag, const TdxBorderInfo& ABorder);
  virtual void ExportTableCellBackgroundColor(const TdxTableCellProperties& AProperties);
  virtual void ExportConditionalFormatting(uint32_t AConditionalFormatting);
  virtual void WriteTableCellStyle(TdxTableCell&) {}

  // Settings (.Settings.cpp).
  virtual void WriteSettingsCore();
  virtual void ExportDocumentProtectionSettings();
  virtual void ExportDocumentProtectionSettingsCore() = 0;
  virtual void ExportDocumentVariablesSettings();

  // Fields, notes, pictures and VML (.Fields.cpp, .Notes.cpp, .Vml.cpp).
  virtual void ExportFieldChar(TdxTextRunBase& ARun, std::string_view AType, bool ACheckDisableUpdate);
  virtual void ExportFootNoteCore(TdxXmlWriter& AWriter, TdxFootNote& ANote, int32_t AId);
  virtual void ExportFootNoteCore(TdxXmlWriter& AWriter, TdxFootNoteBase& ANote, int32_t AId, std::string_view ATag);
  virtual void ExportEndNoteCore(TdxXmlWriter& AWriter, TdxEndNote& ANote, int32_t AId);
  virtual void ExportFootNoteReference(TdxFootNoteRun& ARun);
  virtual void ExportFootNoteSelfReference(TdxFootNoteRun& ARun);
  virtual void ExportEndNoteReference(TdxEndNoteRun& ARun);
  virtual void ExportEndNoteSelfReference(TdxEndNoteRun& ARun);
  virtual void ExportImageData(std::string_view APath);
  virtual void ExportInlinePictureImageReference(TdxInlinePictureRun& ARun);
  void WriteFloatingObjectPict(const TdxFloatingObjectProperties& AProperties,
                               TdxTextBoxFloatingObjectContent* ATextBoxContent, const TdxString& AName,
                               TdxShape* AShape, TdxFloatingObjectAnchorRun* APictureRun);
  void WriteFloatingObjectTxbxContent(TdxTextBoxFloatingObjectContent& AContent);
  static TdxString GenerateFloatingObjectName(const TdxString& AName, std::u16string_view APrefix, int32_t AId);
  void IncrementDrawingElementId() { ++FDrawingElementId; }

  // Bookmarks and range permissions both, so that w:permStart and w:permEnd are written.
  std::unique_ptr<TdxVisitableDocumentIntervalBoundaryIterator> CreateVisitableDocumentIntervalBoundaryIterator()
      override;

  // The steps of the table, style, settings, field and VML writers.
  // A table's default cell margin: Nil 0 is written as 0 twips rather than left out.
  void ExportCellMargin(std::string_view ATag, const TdxWidthUnit& AMargin);
  // w:style with its type, id, name and parent; ALinks writes what follows w:basedOn,
  // AFormatting what follows the flags.
  void ExportStyleElement(const TdxStyleBase& AStyle, std::string_view AType, const std::string& AId, bool AIsDefault,
                          const std::string& AParentId, const std::function<void()>& ALinks,
                          const std::function<void()>& AFormatting);
  // w:pPr and w:rPr of a table style or part, each when it sets anything.
  void ExportTableStyleFormatting(const TdxParagraphProperties* AParagraphProperties,
                                  const TdxCharacterProperties* ACharacterProperties);
  // w:tblPr, w:trPr and w:tcPr of a table style or part; a missing kind writes its element empty.
  void ExportTableStyleElementProperties(const TdxTableProperties* ATable, bool AWithLayout,
                                         const TdxTableRowProperties* ARow, bool ARowInStyle,
                                         const TdxTableCellProperties* ACell, bool AWithBorders);
  // AName as one XML name: a character that may not stand where it is becomes "_xHHHH_";
  // lone surrogates and the non-characters U+FFFE and U+FFFF are dropped.
  static TdxString EncodeXmlName(std::u16string_view AName);
  // w:unprotectPassword from the legacy four-byte hash.
  void ExportLegacyPasswordHash(const TdxBytes& AHash);
  // The field whose code starts at the run; none for a run that starts no field.
  const TdxField* FieldStartingAt(int32_t ARunIndex) const;
  // The file's name of a predefined group ("Everyone" -> "everyone"); others unchanged.
  static std::string GetGroupName(const TdxString& AGroup);
  int32_t WriteFloatingObjectShapeType();
  void WriteFloatingObjectShape(const TdxFloatingObjectProperties& AProperties,
                                TdxTextBoxFloatingObjectContent* ATextBoxContent, const TdxString& AName,
                                int32_t AShapeTypeId, TdxShape* AShape, TdxFloatingObjectAnchorRun* APictureRun);
  void WriteVmlShapeColors(const TdxShape& AShape);
  void WriteWrap(const TdxFloatingObjectProperties& AProperties);
  void WriteFloatingObjectTextBox(TdxTextBoxFloatingObjectContent& AContent);
  TdxString ExportImageStyle(const TdxFloatingObjectProperties& AProperties,
                             TdxTextBoxFloatingObjectContent* ATextBoxContent, TdxShape* AShape);
  static TdxString GetHorizontalPositionAlignment(TzaDiveDizuShapeHorizontalAlignment AValue);
  static TdxString GetVerticalPositionAlignment(TzaDiveDizuShapeVerticalAlignment AValue);
  TdxString GetHorizontalPositionType(TzaDiveDizuShapeRelativeHorizontalPosition AValue);
  TdxString GetVerticalPositionType(TzaDiveDizuShapeRelativeVerticalPosition AValue);
  static TdxString GetVerticalAlignment(TdxVerticalAlignment AValue);

  // Primitives: "w" elements and attributes in the WordprocessingML namespace.
  void WriteWpStartElement(std::string_view ATag);
  void WriteWpEndElement();
  void WriteWpEmptyElement(std::string_view ATag);
  void WriteWpStringAttr(std::string_view AName, std::string_view AValue);
  void WriteWpStringAttr(std::string_view AName, std::u16string_view AValue);
  void WriteWpIntAttr(std::string_view AName, int64_t AValue);
  void WriteWpBoolAttr(std::string_view AName, bool AValue);
  void WriteWpStringValue(std::string_view ATag, std::string_view AValue);
  void WriteWpStringValue(std::string_view ATag, std::u16string_view AValue);
  void WriteWpIntValue(std::string_view ATag, int64_t AValue);
  void WriteWpBoolValue(std::string_view ATag, bool AValue);
  void WriteWpBoolValueAsTag(std::string_view ATag, bool AValue);
  void WriteWpEmptyOrFalseValue(std::string_view ATag, bool AValue);
  void WriteStringValue(std::string_view APrefix, std::string_view ATag, std::string_view AValue);
  void WriteStringAttr(std::string_view APrefix, std::string_view AName, std::string_view AValue,
                       std::string_view ANamespace);
  // Attributes without prefix or namespace.
  void WriteStringValue(std::string_view AName, std::string_view AValue);
  void WriteStringValue(std::string_view AName, std::u16string_view AValue);
  void WriteIntValue(std::string_view AName, int64_t AValue);
  void WriteBoolValue(std::string_view AName, bool AValue);
  // Runs AContent inside w:ATag, closing it also when AContent raises.
  void WriteWpElement(std::string_view ATag, const std::function<void()>& AContent);
  // The same for an element of any vocabulary (VML's "v", "o", "w10").
  void WriteElement(std::string_view APrefix, std::string_view ATag, std::string_view ANamespace,
                    const std::function<void()>& AContent);

  int32_t ModelUnitsToTwips(int32_t AValue) const;
  const TdxDocumentExporterOptions& GetExporterOptions() const { return *FOptions; }
  TdxDocumentModel& Model() const { return *GetDocumentModel(); }

  std::shared_ptr<TdxDocumentExporterOptions> FOptions;
  TdxXmlWriter* FDocumentContentWriter = nullptr;
  int32_t FImageCounter = 0;
  bool FForbidExecuteBaseExportTableCell = false;
  int32_t FDrawingElementId = 1;
  int32_t FFieldCodeDepth = 0;
  int32_t FRangePermissionCounter = 0;
  std::unordered_map<const TdxRangePermission*, std::string> FRangePermissionIdMap;
};
