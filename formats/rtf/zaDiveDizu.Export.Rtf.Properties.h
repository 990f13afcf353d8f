#pragma once

// Formatting as RTF keywords: the shared writers of width units, flags and borders,
// and the character and paragraph property writers. They write keywords only;
// groups, "\pard", "\plain" and text belong to their callers.

#include "formats/rtf/zaDiveDizu.Export.Rtf.Builder.h"
#include "formats/rtf/zaDiveDizu.Export.Rtf.Helper.h"
#include "model/zaDiveDizu.DocumentModel.CharacterProperties.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphProperties.h"

#include <string_view>

class TdxBorderInfo;
class TdxDocumentModel;
class TdxFrameProperties;
class TdxParagraph;
class TdxRtfDocumentExporterOptions;
class TdxTabFormattingInfo;
class TdxWidthUnit;

class TdxRtfPropertiesExporter {
public:
  TdxRtfPropertiesExporter(TdxDocumentModel& ADocumentModel, TdxRtfBuilder& ABuilder, TdxRtfExportHelper& AHelper)
      : FDocumentModel(ADocumentModel), FRtfBuilder(ABuilder), FRtfExportHelper(AHelper) {}
  virtual ~TdxRtfPropertiesExporter() = default;

  // Nothing for Nil; the type (1 Auto, 2 fiftieths, 3 model units in twips), then the
  // value when forced or not 0.
  void WriteWidthUnit(const TdxWidthUnit& AWidth, std::u16string_view ATypeKeyword, bool AForceValue,
                      std::u16string_view AValueKeyword);
  // Nothing for Nil, Auto or fiftieths (which have no twips form); model units as 3
  // and the value when not 0.
  void WriteWidthUnitInTwips(const TdxWidthUnit& AWidth, std::u16string_view ATypeKeyword,
                             std::u16string_view AValueKeyword);
  static bool ShouldExportCellMargin(const TdxWidthUnit& AMargin);
  void WriteBoolCommand(std::u16string_view AKeyword, bool AValue);
  void WriteBorderProperties(const TdxBorderInfo& ABorder);
  void WriteBorderStyle(TdxBorderLineStyle AStyle);
  void WriteBorderWidth(int32_t AWidth);
  int32_t ToTwips(int32_t AModelUnits) const;

protected:
  TdxDocumentModel& FDocumentModel;
  TdxRtfBuilder& FRtfBuilder;
  TdxRtfExportHelper& FRtfExportHelper;
};

class TdxRtfCharacterPropertiesExporter final : public TdxRtfPropertiesExporter {
public:
  TdxRtfCharacterPropertiesExporter(TdxDocumentModel& ADocumentModel, const TdxRtfDocumentExporterOptions& AOptions,
                                    TdxRtfBuilder& ABuilder, TdxRtfExportHelper& AHelper)
      : TdxRtfPropertiesExporter(ADocumentModel, ABuilder, AHelper), FOptions(AOptions) {}

  void ExportCharacterProperties(const TdxMergedCharacterProperties& AProperties, bool ACheckDefaultColor,
                                 bool AFontSizeOnlyWhenSet, bool AFontNameOnlyWhenSet);
  void ExportParagraphCharacterProperties(const TdxMergedCharacterProperties& AProperties);
  void ExportCharacterPropertiesCore(const TdxMergedCharacterProperties& AProperties, bool AFontSizeOnlyWhenSet,
                                     bool AFontNameOnlyWhenSet);
  // Readers apply the styles a run names; what they switch on and the run has off
  // is written off, or the run reads back hidden, bold, struck...
  void WriteSwitchedOffAgainstStyles(const TdxCharacterFormattingInfo& AInfo,
                                     const TdxCharacterFormattingInfo& AStyled);

private:
  void WriteFontName(const TdxCharacterFormattingInfo& AInfo);
  void RegisterFontCharset(const TdxCharacterFormattingInfo& AInfo, int32_t AFontNumber);
  void WriteFontUnderline(const TdxCharacterFormattingInfo& AInfo);
  void WriteSpacing(int32_t ASpacing);
  void WriteForegroundColor(TdxAlphaColor AColor, bool ACheckDefaultColor);
  void WriteBackgroundColor(TdxAlphaColor AColor);

  const TdxRtfDocumentExporterOptions& FOptions;
};

class TdxRtfParagraphPropertiesExporter final : public TdxRtfPropertiesExporter {
public:
  using TdxRtfPropertiesExporter::TdxRtfPropertiesExporter;

  void ExportParagraphProperties(const TdxParagraph& AParagraph, int32_t ATableNestingLevel);
  // Without numbering, style, frame, table and tab keywords (the document defaults).
  void ExportParagraphPropertiesCore(const TdxParagraphFormattingInfo& AInfo, bool ACheckDefaultAlignment);
  void WriteParagraphIndents(const TdxParagraphFormattingInfo& AInfo);
  void WriteTabs(const TdxTabFormattingInfo& ATabs);

private:
  void WriteParagraphBorders(const TdxParagraphFormattingInfo& AInfo);
  void WriteParagraphAlignment(TzaDiveDizuParagraphAlignment AAlignment);
  void WriteParagraphFlagsAndSpacing(const TdxParagraphFormattingInfo& AInfo);
  void WriteParagraphLineSpacing(TzaDiveDizuParagraphLineSpacing AType, float ASpacing);
  // "ilvl" and "ls" of a numbered paragraph, then "s" of a style other than the default.
  void WriteParagraphNumberingAndStyle(const TdxParagraph& AParagraph);
  void WriteFrameProperties(const TdxFrameProperties& AFrame);
  // A distance from the anchor; ANegativeKeyword for one left of or above it.
  void WriteFramePlace(std::u16string_view AKeyword, std::u16string_view ANegativeKeyword, int32_t AValue);
};
