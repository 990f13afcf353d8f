/*
 * Writes the formatting of one section as RTF control words: margins, page size, general settings,
 * page and line numbering, columns and note settings. Most values are compared with the default
 * item of the matching document cache and left out when equal, which relies on the caller having
 * written "\sectd" first to reset the reader to its defaults. Lengths are held in model units and
 * converted to twips as they are written. Constant tables translate enum values and getters into
 * keywords, and ExportSectionProperties runs through the groups in order, passing page numbering,
 * line numbering and notes to methods of their own.
 */
#include "formats/rtf/zaDiveDizu.Export.Rtf.Content.h"

#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"

#include <array>
#include <span>

namespace {

// A length keyword and where its value lives in an info.
template <class TInfo>
struct TLength {
  std::u16string_view Keyword;
  // A pointer to the getter, so one loop can compare and write every length of an info type. The
  // value it returns is in model units.
  int32_t (TInfo::*Get)() const;
};

constexpr std::array<TLength<TdxMarginsInfo>, 7> MarginLengths = {{
    {u"\\marglsxn", &TdxMarginsInfo::GetLeft},
    {u"\\margrsxn", &TdxMarginsInfo::GetRight},
    {u"\\margtsxn", &TdxMarginsInfo::GetTop},
    {u"\\margbsxn", &TdxMarginsInfo::GetBottom},
    {u"\\headery", &TdxMarginsInfo::GetHeaderOffset},
    {u"\\footery", &TdxMarginsInfo::GetFooterOffset},
    {u"\\guttersxn", &TdxMarginsInfo::GetGutter},
}};
constexpr std::array<TLength<TdxPageInfo>, 2> PageLengths = {{
    {u"\\pgwsxn", &TdxPageInfo::GetWidth},
    {u"\\pghsxn", &TdxPageInfo::GetHeight},
}};

// Indexed by the numeric value of the section start type, so the order here must follow that enum.
constexpr std::array<std::u16string_view, 5> SectionStartTypes = {u"\\sbkpage", u"\\sbkodd", u"\\sbkeven",
                                                                  u"\\sbknone", u"\\sbkcol"};
// Indexed by the numeric value of the vertical alignment. The last entry is two control words that
// go out in a single WriteCommand call.
constexpr std::array<std::u16string_view, 4> VerticalAlignmentTypes = {u"\\vertalt", u"\\vertalj", u"\\vertalc",
                                                                       u"\\vertal\\vertalb"};

struct TChapterSeparator {
  char16_t Separator;
  std::u16string_view Keyword;
};
// The first row doubles as the fallback of KeywordOf: a separator not listed here is written as
// "\pgnhnsh".
constexpr std::array<TChapterSeparator, 5> ChapterSeparatorTypes = {{
    {u'\x1F', u"\\pgnhnsh"}, {u'.', u"\\pgnhnsp"}, {u':', u"\\pgnhnsc"}, {u'\u2014', u"\\pgnhnsm"}, {u'\u2013', u"\\pgnhnsn"},
}};

struct TPageNumberFormat {
  TzaDiveDizuNumberingFormat Format;
  std::u16string_view Keyword;
};
using TPageFormat = TzaDiveDizuNumberingFormat;
// Decimal must stay first because KeywordOf falls back to the first row. Chicago, for instance,
// has no row, so pages numbered that way are written with "\pgndec".
constexpr std::array<TPageNumberFormat, 19> PageNumberingTypes = {{
    {TPageFormat::Decimal, u"\\pgndec"},
    {TPageFormat::UpperRoman, u"\\pgnucrm"},
    {TPageFormat::LowerRoman, u"\\pgnlcrm"},
    {TPageFormat::UpperLetter, u"\\pgnucltr"},
    {TPageFormat::LowerLetter, u"\\pgnlcltr"},
    {TPageFormat::ArabicAbjad, u"\\pgnbidia"},
    {TPageFormat::ArabicAlpha, u"\\pgnbidib"},
    {TPageFormat::Chosung, u"\\pgnchosung"},
    {TPageFormat::DecimalEnclosedCircle, u"\\pgncnum"},
    {TPageFormat::DecimalFullWidth, u"\\pgndecd"},
    {TPageFormat::Ganada, u"\\pgnganada"},
    {TPageFormat::HindiVowels, u"\\pgnhindia"},
    {TPageFormat::HindiConsonants, u"\\pgnhindib"},
    {TPageFormat::HindiNumbers, u"\\pgnhindic"},
    {TPageFormat::HindiDescriptive, u"\\pgnhindid"},
    {TPageFormat::ThaiLetters, u"\\pgnthaia"},
    {TPageFormat::ThaiNumbers, u"\\pgnthaib"},
    {TPageFormat::ThaiDescriptive, u"\\pgnthaic"},
    {TPageFormat::VietnameseDescriptive, u"\\pgnvieta"},
}};

// The keyword of AKey in ATable, or the table's first (default) keyword.
template <class TTable, class TKey, class TItem = typename TTable::value_type>
std::u16string_view KeywordOf(const TTable& ATable, TKey TItem::*AField, TKey AKey) {
  // AField names the member to compare, which lets tables with different key types share this
  // search.
  for (const TItem& item : ATable)
    if (item.*AField == AKey) return item.Keyword;
  // Needs a table with at least one row, which both callers' fixed-size arrays have.
  return ATable.front().Keyword;
}

}  // namespace

// Writes into the section that is current in the output and opens no group, so the words stay in
// force for the section's text that follows.
void TdxRtfContentExporter::ExportSectionProperties(const TdxSection& ASection) {
  TdxDocumentCache& cache = *GetDocumentModel()->Cache()->AsDocumentCache();
  const auto twips = [this](int32_t AValue) { return GetDocumentModel()->UnitConverter().ModelUnitsToTwips(AValue); };
  // A generic lambda because margins and page size are different info types with tables of their
  // own. The comparison is made in model units; only a differing value is converted.
  const auto lengths = [&](const auto& AInfo, const auto& ADefault, const auto& ATable) {
    for (const auto& length : ATable)
      if ((AInfo.*length.Get)() != (ADefault.*length.Get)())
        FRtfBuilder->WriteCommand(length.Keyword, twips((AInfo.*length.Get)()));
  };
  lengths(ASection.Margins().GetInfo(), cache.MarginsInfoCache().GetDefaultItem(), MarginLengths);
  const TdxPageInfo& page = ASection.Page().GetInfo();
  const TdxPageInfo& defaultPage = cache.PageInfoCache().GetDefaultItem();
  lengths(page, defaultPage, PageLengths);
  // No paper kind: "psz" is a document keyword, which would give the kind to every later
  // section of the default size, and a reader takes the kind from the size.
  if (page.GetLandscape()) FRtfBuilder->WriteCommand(u"\\lndscpsxn");

  const TdxGeneralSectionInfo& general = ASection.GeneralSettings().GetInfo();
  const TdxGeneralSectionInfo& defaultGeneral = cache.GeneralSectionInfoCache().GetDefaultItem();
  // The remainder keeps the index inside the table for an enum value beyond it: a value of 7 would
  // give 7 % 5 = 2, "\sbkeven".
  if (general.GetStartType() != defaultGeneral.GetStartType())
    FRtfBuilder->WriteCommand(SectionStartTypes[static_cast<size_t>(general.GetStartType()) % SectionStartTypes.size()]);
  if (general.GetFirstPagePaperSource() != defaultGeneral.GetFirstPagePaperSource())
    FRtfBuilder->WriteCommand(u"\\binfsxn", general.GetFirstPagePaperSource());
  if (general.GetOtherPagePaperSource() != defaultGeneral.GetOtherPagePaperSource())
    FRtfBuilder->WriteCommand(u"\\binsxn", general.GetOtherPagePaperSource());
  // Written whenever the flag is set, without a look at the default.
  if (general.GetOnlyAllowEditingOfFormFields()) FRtfBuilder->WriteCommand(u"\\sectunlocked");
  if (general.GetTextDirection() != defaultGeneral.GetTextDirection())
    FRtfBuilder->WriteCommand(u"\\stextflow", static_cast<int32_t>(general.GetTextDirection()));
  // A pitch of zero or less means no line grid, and both keywords are left out.
  if (general.GetLineGridPitch() > 0) {
    FRtfBuilder->WriteCommand(u"\\sectspecifyl");
    FRtfBuilder->WriteCommand(u"\\sectlinegrid", twips(general.GetLineGridPitch()));
  }
  if (general.GetVerticalTextAlignment() != defaultGeneral.GetVerticalTextAlignment()) {
    // Values above 3 are clamped to the last entry, so the lookup stays in range.
    const auto alignment = std::min<size_t>(static_cast<size_t>(general.GetVerticalTextAlignment()), 3);
    FRtfBuilder->WriteCommand(VerticalAlignmentTypes[alignment]);
  }
  if (general.GetDifferentFirstPage() != defaultGeneral.GetDifferentFirstPage())
    FRtfBuilder->WriteCommand(u"\\titlepg");
  ExportSectionPageNumbering(ASection.PageNumbering().GetInfo(), cache.PageNumberingInfoCache().GetDefaultItem());
  ExportSectionLineNumbering(ASection.LineNumbering().GetInfo(), cache.LineNumberingInfoCache().GetDefaultItem(),
                             twips);

  const TdxColumnsInfo& columns = ASection.Columns().GetInfo();
  const TdxColumnsInfo& defaultColumns = cache.ColumnsInfoCache().GetDefaultItem();
  // Equal columns need just a count and a common gap. Columns of differing width are listed one by
  // one instead.
  if (columns.GetEqualWidthColumns()) {
    if (columns.GetColumnCount() != defaultColumns.GetColumnCount())
      FRtfBuilder->WriteCommand(u"\\cols", columns.GetColumnCount());
    if (columns.GetSpace() != defaultColumns.GetSpace()) FRtfBuilder->WriteCommand(u"\\colsx", twips(columns.GetSpace()));
  } else {
    const TdxColumnInfoCollection& items = columns.GetColumns();
    // An empty collection writes nothing at all, as the loop below does not run either.
    if (!items.empty()) FRtfBuilder->WriteCommand(u"\\cols", static_cast<int32_t>(items.size()));
    for (size_t i = 0; i < items.size(); ++i) {
      // "\colno" selects the column that the following "\colw" and "\colsr" describe, so it has to
      // come first, and it counts from 1. Two columns give "\cols2", then the three words for
      // column 1, then the three for column 2.
      FRtfBuilder->WriteCommand(u"\\colno", static_cast<int32_t>(i + 1));
      FRtfBuilder->WriteCommand(u"\\colw", twips(items[i].GetWidth()));
      FRtfBuilder->WriteCommand(u"\\colsr", twips(items[i].GetSpace()));
    }
  }
  if (columns.GetDrawVerticalSeparator()) FRtfBuilder->WriteCommand(u"\\linebetcol");
  ExportSectionNoteProperties(ASection);
}

// Chapter separator, heading style and number format are written when they differ from the
// default. The start number depends on whether numbering continues.
void TdxRtfContentExporter::ExportSectionPageNumbering(const TdxPageNumberingInfo& AInfo,
                                                       const TdxPageNumberingInfo& ADefault) {
  if (AInfo.GetChapterSeparator() != ADefault.GetChapterSeparator())
    FRtfBuilder->WriteCommand(
        KeywordOf(ChapterSeparatorTypes, &TChapterSeparator::Separator, AInfo.GetChapterSeparator()));
  if (AInfo.GetChapterHeaderStyle() != ADefault.GetChapterHeaderStyle())
    FRtfBuilder->WriteCommand(u"\\pgnhn", AInfo.GetChapterHeaderStyle());
  // The first page number goes out together with "\pgnrestart"; a section that continues the
  // numbering writes neither, so its stored first number does not reach the output.
  if (!AInfo.GetContinueNumbering()) {
    FRtfBuilder->WriteCommand(u"\\pgnstarts", AInfo.GetFirstPageNumber());
    FRtfBuilder->WriteCommand(u"\\pgnrestart");
  }
  if (AInfo.GetNumberingFormat() != ADefault.GetNumberingFormat())
    FRtfBuilder->WriteCommand(KeywordOf(PageNumberingTypes, &TPageNumberFormat::Format, AInfo.GetNumberingFormat()));
}

// ATwips is the caller's unit conversion. It applies to the distance alone, since the step and the
// starting number are plain counts.
void TdxRtfContentExporter::ExportSectionLineNumbering(const TdxLineNumberingInfo& AInfo,
                                                       const TdxLineNumberingInfo& ADefault,
                                                       const std::function<int32_t(int32_t)>& ATwips) {
  if (AInfo.GetDistance() != ADefault.GetDistance()) FRtfBuilder->WriteCommand(u"\\linex", ATwips(AInfo.GetDistance()));
  if (AInfo.GetStep() != ADefault.GetStep()) FRtfBuilder->WriteCommand(u"\\linemod", AInfo.GetStep());
  const TzaDiveDizuLineNumberingRestart restart = AInfo.GetNumberingRestartType();
  // A restart on each page ends the method here, with no start number and no restart keyword.
  if (restart == TzaDiveDizuLineNumberingRestart::NewPage) return;
  // From here on nothing is compared with the defaults: both words are written even when the
  // section has default values.
  FRtfBuilder->WriteCommand(u"\\linestarts", AInfo.GetStartingLineNumber());
  FRtfBuilder->WriteCommand(restart == TzaDiveDizuLineNumberingRestart::Continuous ? u"\\linecont" : u"\\linerestart");
}
