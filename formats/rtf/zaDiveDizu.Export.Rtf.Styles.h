#pragma once

// The style sheet and the two list tables of an RTF document, prepared before the
// body is written: the texts go to the export helper, which also keeps the style
// numbers the body refers to.

#include "formats/rtf/zaDiveDizu.Export.Rtf.Properties.h"
#include "model/zaDiveDizu.DocumentModel.ListLevelFormatting.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

class TdxAbstractNumberingList;
class TdxCharacterStyleCollection;
class TdxNumberingList;
class TdxParagraphStyle;
class TdxParagraphStyleCollection;
class TdxRtfContentExporter;
class TdxTableConditionalStyle;
class TdxTableStyle;
class TdxTableStyleCollection;
class IdxListLevel;
class IdxStyle;

// By bit of a cell's conditional-formatting mask; the whole table has no keyword.
inline constexpr std::array<std::u16string_view, 12> RtfConditionalStyleKeywords = {
    u"\\tscswcell",       u"\\tscsecell",      u"\\tscnwcell",       u"\\tscnecell",
    u"\\tscbandhorzeven", u"\\tscbandhorzodd", u"\\tscbandverteven", u"\\tscbandvertodd",
    u"\\tsclastcol",      u"\\tscfirstcol",    u"\\tsclastrow",      u"\\tscfirstrow"};

// The level-number formats by their "levelnfc" code; a format found at several codes
// is written with the first.
inline constexpr std::array<TzaDiveDizuNumberingFormat, 66> RtfNumberingFormats = [] {
  using F = TzaDiveDizuNumberingFormat;
  std::array<F, 66> formats{};
  formats.fill(F::None);
  constexpr std::pair<int, F> known[] = {
      {0, F::Decimal}, {1, F::UpperRoman}, {2, F::LowerRoman}, {3, F::UpperLetter}, {4, F::LowerLetter},
      {5, F::Ordinal}, {6, F::CardinalText}, {7, F::OrdinalText}, {12, F::AIUEOHiragana}, {13, F::Iroha},
      {18, F::DecimalEnclosedCircle}, {20, F::AIUEOFullWidthHiragana}, {21, F::IrohaFullWidth},
      {22, F::DecimalZero}, {23, F::Bullet}, {24, F::Ganada}, {25, F::Chosung}, {38, F::KoreanCounting},
      {39, F::KoreanDigital}, {40, F::KoreanDigital2}, {41, F::KoreanLegal}, {42, F::Hebrew1},
      {43, F::ArabicAlpha}, {44, F::Hebrew2}, {45, F::ArabicAbjad}, {46, F::HindiVowels},
      {47, F::HindiConsonants}, {48, F::HindiNumbers}, {49, F::HindiDescriptive}, {50, F::ThaiLetters},
      {51, F::ThaiNumbers}, {52, F::ThaiDescriptive}, {53, F::VietnameseDescriptive}, {54, F::NumberInDash},
      {55, F::RussianLower}, {56, F::RussianUpper}};
  for (const auto& [code, format] : known) formats[code] = format;
  return formats;
}();

// What the style sheet and list table writers share: a builder of their own and the
// property writers that write into it.
class TdxRtfHeaderTableExporter {
protected:
  TdxRtfHeaderTableExporter(TdxRtfContentExporter& AExporter, std::unique_ptr<TdxRtfBuilder> ABuilder);
  ~TdxRtfHeaderTableExporter();
  // The text written since the last call.
  TdxString TakeText();

  TdxRtfExportHelper& FRtfExportHelper;
  TdxDocumentModel& FDocumentModel;
  std::unique_ptr<TdxRtfBuilder> FRtfBuilder;
  std::unique_ptr<TdxRtfCharacterPropertiesExporter> FCharacterPropertiesExporter;
  std::unique_ptr<TdxRtfParagraphPropertiesExporter> FParagraphPropertiesExporter;
};

class TdxRtfStyleExporter : private TdxRtfHeaderTableExporter {
public:
  TdxRtfStyleExporter(TdxRtfContentExporter& AExporter, std::unique_ptr<TdxRtfBuilder> ABuilder)
      : TdxRtfHeaderTableExporter(AExporter, std::move(ABuilder)) {}

  // Paragraph, then character, then table styles; each non-empty kind adds one text.
  void ExportStyleSheet(const TdxParagraphStyleCollection& AParagraphStyles,
                        const TdxCharacterStyleCollection& ACharacterStyles, const TdxTableStyleCollection& ATableStyles);

  // Parents before their children: first the roots in collection order, then the
  // children of each style output, in collection order.
  static std::vector<TdxParagraphStyle*> SortParagraphStyles(const TdxParagraphStyleCollection& AStyles);

private:
  void ExportParagraphStyles(const TdxParagraphStyleCollection& AStyles);
  void ExportParagraphStyle(const TdxParagraphStyle& AStyle, int32_t APosition);
  void ExportCharacterStyles(const TdxCharacterStyleCollection& AStyles);
  void ExportTableStyles(const TdxTableStyleCollection& AStyles);
  void ExportTableStyle(TdxTableStyle& AStyle, int32_t AStyleIndex);
  void ExportTableConditionalStyle(TdxTableConditionalStyle& APart, const TdxString& AName, int32_t AStyleIndex);
  void ExportCharacterProperties(const TdxMergedCharacterProperties& AMerged);
  void ExportParagraphProperties(const TdxMergedParagraphProperties& AMerged);
  void WriteStyleName(const TdxString& AName);
  // The text written since the last one becomes the next style sheet entry.
  void FlushStylesText();
  // -1 for a style not written (yet).
  int32_t ObtainStyleIndex(const std::map<TdxString, int32_t>& AMap, const TdxString& AName) const;
  // A new number for a style not numbered yet by name; -1 for a deleted or repeated one.
  int32_t NumberStyle(std::map<TdxString, int32_t>& AMap, const IdxStyle& AStyle);

  int32_t FNextFreeStyleIndex = 0;
};

class TdxRtfNumberingListExporter : private TdxRtfHeaderTableExporter {
public:
  TdxRtfNumberingListExporter(TdxRtfContentExporter& AExporter, std::unique_ptr<TdxRtfBuilder> ABuilder)
      : TdxRtfHeaderTableExporter(AExporter, std::move(ABuilder)) {}

  // The lists AStartIndex .. AStartIndex + ACount - 1, their abstract lists once each.
  void Export(int32_t AStartIndex, int32_t ACount);

  // The level text and level numbers of a display format: "%0:s." gives a text of
  // two items ("\'00" and ".") and the number position "\'01". A "%" that is neither
  // doubled nor a placeholder is written as a literal "%".
  struct TTextAndNumber {
    std::u16string FText;
    std::u16string FNumber;
    int32_t FTextLength = 0;
  };
  static TTextAndNumber GetTextAndNumber(const TdxString& ADisplayFormatString);
  // The first "levelnfc" code of the format; 0 for one the table lacks.
  static int32_t GetNumberingListFormat(TzaDiveDizuNumberingFormat AFormat);

private:
  // Lists without an identifier get one here.
  void ExportAbstractNumberingList(TdxAbstractNumberingList& AList);
  void ExportListLevel(const IdxListLevel& ALevel);
  void ExportListLevelTextAndNumber(const TdxString& ADisplayFormatString, int32_t ATemplateCode);
  void ExportListLevelCharacterAndParagraphProperties(const IdxListLevel& ALevel);
  void ExportListOverride(TdxNumberingList& AList);
  void ExportListOverrideLevel(const IdxListLevel& ALevel);
  static bool IsOverrideLevel(const IdxListLevel& ALevel);
  // The list's identifier; a list read with the "no identifier" value -2 (old-style
  // numbering in binary files) gets the smallest positive number no list has, so that
  // its definition is written and its overrides name it.
  int32_t WrittenId(TdxAbstractNumberingList& AList);

  std::map<const TdxAbstractNumberingList*, int32_t> FSubstituteIds;
};

// Styles, then (when the options want RTF lists) the lists from the first one the
// document needs.
void ExportRtfStylesAndLists(TdxRtfContentExporter& AExporter);
