/*
 * Handles the RTF keywords that concern the document as a whole: its tables and other groups,
 * breaks, protection, page setup and comments. Some rows hand over to a destination's own handler,
 * while others change the model or the reader's pending section values directly. Page setup goes
 * through ChangeSections, which keeps the document defaults and the current section in step. The
 * keywords are split into four tables, each with its own function, so a caller adds only the sets
 * it needs.
 */
#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationInfo.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationListTable.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationPageBackground.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationSkip.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationStyleSheet.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationsDefaultPropertes.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.InputPosition.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.Keywords.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

namespace {

using TEntry = TdxKeywordTranslatorTable::TEntry;

constexpr int32_t DefaultTabWidth = 720;
constexpr char16_t PageBreak = 12;
constexpr char16_t ColumnBreak = 14;
constexpr int32_t ReadOnlyProtectionLevel = 3;
// Drops the whole group, so nothing inside it reaches the text.
constexpr TdxKeywordHandler SkipGroup = &TdxSkipDestination::SkipGroupKeywordHandler;

void Nothing(TdxRtfImporter&, int32_t, bool) {}

// Only the number is kept; the font is looked up when \plain, or \f without a parameter, needs it,
// so the font table may be read later.
void Deff(TdxRtfImporter& AImporter, int32_t AValue, bool) { AImporter.DocumentProperties().SetDefaultFontNumber(AValue); }

template <char16_t AChar>
void BreakCharacter(TdxRtfImporter& AImporter, int32_t, bool) {
  // The break is a fixed character, so it bypasses the code page that decodes ordinary text.
  AImporter.ParseCharWithoutDecoding(AChar);
}

void DefaultTab(TdxRtfImporter& AImporter, int32_t AValue, bool) {
  AImporter.GetDocumentModel()->DocumentProperties().SetDefaultTabWidth(
      AValue > 0 ? AImporter.GetUnitConverter().TwipsToModelUnits(AValue) : DefaultTabWidth);
}

// ---- protection ----

template <class F>
void ChangeProtection(TdxRtfImporter& AImporter, F AChange) {
  // Changes to the protection in these handlers pass through here, so each is enclosed in one
  // BeginInit and EndInit pair.
  TdxDocumentProtectionProperties& protection = AImporter.GetDocumentModel()->ProtectionProperties();
  protection.BeginInit();
  AChange(protection);
  protection.EndInit();
}

void EnforceProtection(TdxRtfImporter& AImporter, int32_t, bool) {
  ChangeProtection(AImporter, [](TdxDocumentProtectionProperties& AProtection) { AProtection.SetEnforceProtection(true); });
}

// Sets the kind of protection only; whether it is enforced is a separate property that
// \enforceprot sets.
void ReadOnlyProtection(TdxRtfImporter& AImporter, int32_t, bool) {
  ChangeProtection(AImporter, [](TdxDocumentProtectionProperties& AProtection) {
    AProtection.SetProtectionType(TdxDocumentProtectionType::ReadOnly);
  });
}

void ProtectionLevel(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  // \protlevel3 has the effect of \readprot; another level, or a missing one, changes nothing.
  if (AHasParameter && AValue == ReadOnlyProtectionLevel) ReadOnlyProtection(AImporter, AValue, AHasParameter);
}

// ---- document defaults and the current section ----

// The change goes to the document defaults and to the section being read.
template <class F>
void ChangeSections(TdxRtfImporter& AImporter, F AChange) {
  // The position's section already exists when these keywords arrive, so changing the defaults
  // alone would miss it. Changing the section alone would be lost at the next \sectd, which
  // restores the defaults.
  AChange(AImporter.DocumentProperties().DefaultSectionProperties());
  AChange(AImporter.GetPosition().SectionFormattingInfo());
}

// A length in twips, clamped to the model's range, with its value for a missing parameter.
template <auto AMember, auto ASetter, int32_t ADefault, int32_t (*AClamp)(int64_t)>
void SectionLength(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  // Clamped in twips first, then converted once for both targets. \margl without a parameter gives
  // 1800 twips, or 1.25 inches, while \margl0 is a given value and goes to the clamp as 0.
  const int32_t value = AImporter.GetUnitConverter().TwipsToModelUnits(AClamp(AHasParameter ? AValue : ADefault));
  // The member pointer picks the part of the section, such as its page or margins, and the setter
  // is called on that part.
  ChangeSections(AImporter, [value](TdxRtfSectionFormattingInfo& ASection) { ((ASection.*AMember).*ASetter)(value); });
}

using TSection = TdxRtfSectionFormattingInfo;
using TPage = TdxPageInfo;
using TMargins = TdxMarginsInfo;

void PaperSize(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  if (!AHasParameter) return;
  // Only the low 8 bits count: 9 stays 9, and 265 also gives 9.
  const auto kind = static_cast<TzaDiveDizuPaperKind>(AValue & 0xFF);
  ChangeSections(AImporter, [kind](TSection& ASection) { ASection.FPage.SetPaperKind(kind); });
}

void Landscape(TdxRtfImporter& AImporter, int32_t, bool) {
  // Marks the orientation only; width and height stay as \paperw and \paperh gave them.
  ChangeSections(AImporter, [](TSection& ASection) { ASection.FPage.SetLandscape(true); });
}

void GutterAtRight(TdxRtfImporter& AImporter, int32_t, bool) {
  ChangeSections(AImporter,
                 [](TSection& ASection) { ASection.FMargins.SetGutterAlignment(TdxSectionGutterAlignment::Right); });
}

void PageNumberingStart(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  // Without a parameter numbering starts at 1.
  const int32_t start = AHasParameter ? AValue : 1;
  ChangeSections(AImporter, [start](TSection& ASection) {
    ASection.FPageNumbering.SetFirstPageNumber(start);
    // A start number means the count does not carry on from the section before, so both values are
    // set together.
    ASection.FPageNumbering.SetContinueNumbering(false);
  });
}

void PageFacing(TdxRtfImporter& AImporter, int32_t, bool) {
  // This is a property of the document, not of a section, so it goes straight to the model and
  // \sectd does not affect it.
  AImporter.GetDocumentModel()->DocumentProperties().SetDifferentOddAndEvenPages(true);
}

void DisplayBackgroundShape(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  // \viewbksp1 turns the background on; a missing parameter or another value turns it off.
  AImporter.GetDocumentModel()->DocumentProperties().SetDisplayBackgroundShape(AHasParameter && AValue == 1);
}

constexpr TEntry DocumentKeywords[] = {
    {"rtf", &Nothing},        {"deff", &Deff},           {"info", &TdxInfoDestination::InfoKeywordHandler},
    {"stylesheet", &TdxStyleSheetDestination::StyleSheetKeywordHandler},
    {"defchp", &TdxDefaultCharacterPropertiesDestination::DefaultCharacterPropertiesKeywordHandler},
    {"defpap", &TdxDefaultParagraphPropertiesDestination::DefaultParagraphPropertiesKeywordHandler},
    {"page", &BreakCharacter<PageBreak>}, {"column", &BreakCharacter<ColumnBreak>},
    {"deftab", &DefaultTab},   {"listtable", &TdxListTableDestination::ListTableKeywordHandler},
    {"listoverridetable", &TdxListOverrideTableDestination::ListOverrideTableKeywordHandler},
    {"list", &TdxListTableDestination::StrayListKeywordHandler},
    {"background", TdxPageBackgroundDestination::BackgroundKeywordHandler},
};

// \annotprot is recognised but changes nothing, so the protection type stays as it was.
constexpr TEntry DocumentProtectionKeywords[] = {
    {"enforceprot", &EnforceProtection},
    {"annotprot", &Nothing},
    {"readprot", &ReadOnlyProtection},
    {"protlevel", &ProtectionLevel},
};

// The number in each length row is the value in twips for a keyword without a parameter: 12240 by
// 15840 is 8.5 by 11 inches. Top and bottom margins use a different clamp from the left, right and
// gutter distances.
constexpr TEntry DocumentPropertiesKeywords[] = {
    {"paperw", &SectionLength<&TSection::FPage, &TPage::SetWidth, 12240, &TPage::ClampSize>},
    {"paperh", &SectionLength<&TSection::FPage, &TPage::SetHeight, 15840, &TPage::ClampSize>},
    {"psz", &PaperSize},
    {"landscape", &Landscape},
    {"gutter", &SectionLength<&TSection::FMargins, &TMargins::SetGutter, 0, &TMargins::ClampDistance>},
    {"margl", &SectionLength<&TSection::FMargins, &TMargins::SetLeft, 1800, &TMargins::ClampDistance>},
    {"margr", &SectionLength<&TSection::FMargins, &TMargins::SetRight, 1800, &TMargins::ClampDistance>},
    {"margt", &SectionLength<&TSection::FMargins, &TMargins::SetTop, 1440, &TMargins::ClampMargin>},
    {"margb", &SectionLength<&TSection::FMargins, &TMargins::SetBottom, 1440, &TMargins::ClampMargin>},
    {"rtlgutter", &GutterAtRight},
    {"pgnstart", &PageNumberingStart},
    {"facingp", &PageFacing},
    {"viewbksp", &DisplayBackgroundShape},
};

// Comment groups are skipped whole, so neither their text nor their author names enter the story.
constexpr TEntry CommentKeywords[] = {
    {"atrfstart", SkipGroup}, {"atrfend", SkipGroup}, {"atnid", SkipGroup},
    {"atnauthor", SkipGroup}, {"annotation", SkipGroup},
};

}  // namespace

void AddDocumentKeywords(TdxKeywordTranslatorTable& ATable) { AddKeywordEntries(ATable, DocumentKeywords); }

void AddDocumentProtectionKeywords(TdxKeywordTranslatorTable& ATable) {
  AddKeywordEntries(ATable, DocumentProtectionKeywords);
}

void AddDocumentPropertiesKeywords(TdxKeywordTranslatorTable& ATable) {
  AddKeywordEntries(ATable, DocumentPropertiesKeywords);
}

void AddCommentKeywords(TdxKeywordTranslatorTable& ATable) { AddKeywordEntries(ATable, CommentKeywords); }
