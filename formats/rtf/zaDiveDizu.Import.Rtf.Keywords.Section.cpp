/*
 * Turns RTF section, column, page numbering, line numbering and note keywords into changes of the
 * section settings held by the importer's current input position. Most keywords are instances of a
 * few generic setters, listed in a constant table with their value, default and clamp fixed at
 * compile time. "sect" applies the gathered settings and inserts the section, and "sectd" goes
 * back to the document's default section properties. Note keywords are built from a prefix and a
 * suffix; those of document scope write to the defaults as well as to the current section, so that
 * they survive a later "sectd".
 */
#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationFootNote.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationHeaderFooter.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationPieceTable.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.FormattingApplication.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.InputPosition.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.Keywords.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.TableReader.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

using TEntry = TdxKeywordTranslatorTable::TEntry;
using TSection = TdxRtfSectionFormattingInfo;
using TPage = TdxPageInfo;
using TMargins = TdxMarginsInfo;
using TGeneral = TdxGeneralSectionInfo;
using TPageNumbering = TdxPageNumberingInfo;
using TLineNumbering = TdxLineNumberingInfo;
using TColumns = TdxColumnsInfo;
using TNote = TdxFootNoteInfo;
using TStart = TzaDiveDizuSectionStartType;
using TAlign = TdxVerticalAlignment;
using TFormat = TzaDiveDizuNumberingFormat;
using TRestart = TzaDiveDizuLineNumberingRestart;

// More columns than this are no page layout: a larger column count is cut down to it
// and a column number beyond it is ignored, so one keyword never makes the layout or
// the column list grow without end.
constexpr int32_t MaxSectionColumns = 63;
// The highest text direction a section knows.
constexpr int32_t MaxTextDirection = static_cast<int32_t>(TdxTextDirection::TopToBottomRightToLeftRotated);

// Returns a reference to the pending settings, so handlers change them in place. They reach the
// document when NewSection applies them.
TSection& Current(TdxRtfImporter& AImporter) { return AImporter.GetPosition().SectionFormattingInfo(); }

int32_t Twips(TdxRtfImporter& AImporter, int32_t AValue) {
  return AImporter.GetUnitConverter().TwipsToModelUnits(AValue);
}

// ---- generic setters of the current section ----

template <auto AMember, auto ASetter, auto AValue>
void SetValue(TdxRtfImporter& AImporter, int32_t, bool) {
  ((Current(AImporter).*AMember).*ASetter)(AValue);
}

// For plain numbers, which are stored without clamping or unit conversion. The default stands in
// for a missing parameter: a bare "linestarts" gives 1, a bare "linemod" gives 0.
template <auto AMember, auto ASetter, int32_t ADefault>
void SetNumber(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  ((Current(AImporter).*AMember).*ASetter)(AHasParameter ? AValue : ADefault);
}

// A length in twips, clamped to the model's range, with its value for a missing parameter.
template <auto AMember, auto ASetter, int32_t ADefault, int32_t (*AClamp)(int64_t)>
void SetLength(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  ((Current(AImporter).*AMember).*ASetter)(Twips(AImporter, AClamp(AHasParameter ? AValue : ADefault)));
}

// ---- break and reset ----

void SectionDefault(TdxRtfImporter& AImporter, int32_t, bool) {
  TSection& section = Current(AImporter);
  // The column index and the restart flag are read before Assign and put back after it, so "sectd"
  // leaves both as they were.
  const int32_t columnIndex = section.FCurrentColumnIndex;
  const bool restart = section.FRestartPageNumbering;
  // The defaults are not fixed: ChangeNote writes document-wide note settings into them, and a
  // "sectd" takes whatever they hold at that moment.
  section.Assign(AImporter.DocumentProperties().DefaultSectionProperties());
  section.FCurrentColumnIndex = columnIndex;
  section.FRestartPageNumbering = restart;
}

void NewSection(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  // Where the document has no sections the break is an ordinary paragraph end.
  if (!AImporter.GetDocumentModel()->GetDocumentCapabilities()->SectionsAllowed()) {
    // Runs the registered "par" handler, so the fallback also tells the table reader and respects
    // the paragraph capability. The result of Find is called at once, which means the piece table
    // keywords must contain "par".
    TdxDestinationPieceTable::PieceTableKeywordHT().Find("par")(AImporter, AValue, AHasParameter);
    return;
  }
  TdxRtfInputPosition& position = AImporter.GetPosition();
  // In RTF the settings read so far describe the section that "sect" ends, so they are applied
  // before the new section is inserted. The other way round they would miss the text they belong
  // to.
  AImporter.FormattingApplication().ApplySectionFormatting(position, false);
  AImporter.FormattingApplication().InsertSection(position);
  // A table cannot run on across a section break, so the table reader starts afresh for the new
  // section.
  AImporter.GetTableReader().ResetState();
}

void TextFlow(TdxRtfImporter& AImporter, int32_t AValue, bool) {
  // Only the low byte holds the direction, so 257 is read as 1. The mask also makes a negative
  // parameter non-negative, which leaves the upper limit as the one check needed.
  const int32_t direction = AValue & 0xFF;
  // An unknown direction leaves the current one in place and keeps the cast below within the
  // values of the enumeration.
  if (direction > MaxTextDirection) return;
  Current(AImporter).FGeneralSectionInfo.SetTextDirection(static_cast<TdxTextDirection>(direction));
}

// ---- columns ----

void ColumnCount(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  TColumns& columns = Current(AImporter).FColumns;
  // "cols100" is cut to 63, "cols3" stays 3 and a bare "cols" gives a single column.
  columns.SetColumnCount(AHasParameter ? std::min(AValue, MaxSectionColumns) : 1);
  // Equal widths are assumed until a "colno", "colw" or "colsr" says otherwise, so those have to
  // follow "cols" to have their effect.
  columns.SetEqualWidthColumns(true);
}

// Sets the common gap between columns, 720 twips or half an inch when the parameter is missing. It
// switches back to equal widths, as "cols" does.
void ColumnSpace(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  TColumns& columns = Current(AImporter).FColumns;
  columns.SetSpace(Twips(AImporter, AHasParameter ? AValue : 720));
  columns.SetEqualWidthColumns(true);
}

void CurrentColumnIndex(TdxRtfImporter& AImporter, int32_t AValue, bool) {
  // A number outside 1 to 63 is dropped whole: index and width mode stay as they were, and column
  // lengths that follow go to the column chosen before.
  if (AValue < 1 || AValue > MaxSectionColumns) return;
  TSection& section = Current(AImporter);
  // RTF counts columns from 1 and the index from 0, so "colno1" gives 0 and "colno63" gives 62.
  section.FCurrentColumnIndex = AValue - 1;
  section.FColumns.SetEqualWidthColumns(false);
}

// Shared by "colsr" and "colw", which act on the column that the last "colno" selected. "colno2"
// followed by "colw3000" makes the second column 3000 twips wide.
template <void (TSection::*ASetter)(int32_t)>
void CurrentColumnLength(TdxRtfImporter& AImporter, int32_t AValue, bool) {
  TSection& section = Current(AImporter);
  (section.*ASetter)(Twips(AImporter, AValue));
  // A length given for one column only makes sense with separate widths, so equal widths are
  // switched off even when no "colno" came first.
  section.FColumns.SetEqualWidthColumns(false);
}

// ---- page numbering ----

void PageNumberingStart(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  TPageNumbering& numbering = Current(AImporter).FPageNumbering;
  // A bare "pgnstarts" starts at page 1. Giving a first number also ends continued numbering,
  // since a section cannot do both.
  numbering.SetFirstPageNumber(AHasParameter ? AValue : 1);
  numbering.SetContinueNumbering(false);
}

// Stores only the flag and leaves the first page number alone, so "pgnrestart" and "pgnstarts" may
// come in either order.
template <bool ARestart>
void PageNumberingRestart(TdxRtfImporter& AImporter, int32_t, bool) {
  Current(AImporter).FRestartPageNumbering = ARestart;
}

// Switches the line grid without touching its pitch, which "sectlinegrid" sets on its own.
template <bool AOn>
void LineGrid(TdxRtfImporter& AImporter, int32_t, bool) {
  Current(AImporter).FLineGrid = AOn;
}

// Gives a short name to one instance of SetValue. Each format yields its own function address, so
// a table entry needs no data beyond the handler.
template <TFormat AFormat>
constexpr TdxKeywordHandler PageFormat = &SetValue<&TSection::FPageNumbering, &TPageNumbering::SetNumberingFormat, AFormat>;
template <char16_t ASeparator>
constexpr TdxKeywordHandler ChapterSeparator =
    &SetValue<&TSection::FPageNumbering, &TPageNumbering::SetChapterSeparator, ASeparator>;
// The same shorthand for the kind of section start; vertical alignment and line numbering restart
// follow the same pattern.
template <TStart AType>
constexpr TdxKeywordHandler StartType = &SetValue<&TSection::FGeneralSectionInfo, &TGeneral::SetStartType, AType>;
template <TAlign AAlignment>
constexpr TdxKeywordHandler VerticalAlignment =
    &SetValue<&TSection::FGeneralSectionInfo, &TGeneral::SetVerticalTextAlignment, AAlignment>;
template <TRestart ARestart>
constexpr TdxKeywordHandler LineRestart =
    &SetValue<&TSection::FLineNumbering, &TLineNumbering::SetNumberingRestartType, ARestart>;

// The number in a SetLength entry is the twips used when the parameter is missing: 0 for margins
// and page size, 720 for the header and footer offsets, 360 for the distance of line numbers. The
// clamp named last is applied before conversion, so its limits are in twips. Top and bottom
// margins have a clamp of their own, ClampMargin, where the side margins use ClampDistance.
constexpr TEntry SectionKeywords[] = {
    {"sectd", &SectionDefault},
    {"sect", &NewSection},
    {"sbknone", StartType<TStart::Continuous>},
    {"sbkcol", StartType<TStart::Column>},
    {"sbkpage", StartType<TStart::NextPage>},
    {"sbkeven", StartType<TStart::EvenPage>},
    {"sbkodd", StartType<TStart::OddPage>},
    {"titlepg", &SetValue<&TSection::FGeneralSectionInfo, &TGeneral::SetDifferentFirstPage, true>},
    {"sectunlocked", &SetValue<&TSection::FGeneralSectionInfo, &TGeneral::SetOnlyAllowEditingOfFormFields, true>},
    {"binfsxn", &SetNumber<&TSection::FGeneralSectionInfo, &TGeneral::SetFirstPagePaperSource, 0>},
    {"binsxn", &SetNumber<&TSection::FGeneralSectionInfo, &TGeneral::SetOtherPagePaperSource, 0>},
    {"stextflow", &TextFlow},
    {"vertal", VerticalAlignment<TAlign::Bottom>},
    {"vertalb", VerticalAlignment<TAlign::Bottom>},
    {"vertalt", VerticalAlignment<TAlign::Top>},
    {"vertalc", VerticalAlignment<TAlign::Center>},
    {"vertalj", VerticalAlignment<TAlign::Both>},
    {"sectlinegrid", &SetLength<&TSection::FGeneralSectionInfo, &TGeneral::SetLineGridPitch, 0, &TMargins::ClampDistance>},
    {"sectspecifyl", &LineGrid<true>},
    {"sectspecifycl", &LineGrid<true>},
    {"sectdefaultcl", &LineGrid<false>},
    // page and margins
    {"pgwsxn", &SetLength<&TSection::FPage, &TPage::SetWidth, 0, &TPage::ClampSize>},
    {"pghsxn", &SetLength<&TSection::FPage, &TPage::SetHeight, 0, &TPage::ClampSize>},
    {"lndscpsxn", &SetValue<&TSection::FPage, &TPage::SetLandscape, true>},
    {"marglsxn", &SetLength<&TSection::FMargins, &TMargins::SetLeft, 0, &TMargins::ClampDistance>},
    {"margrsxn", &SetLength<&TSection::FMargins, &TMargins::SetRight, 0, &TMargins::ClampDistance>},
    {"margtsxn", &SetLength<&TSection::FMargins, &TMargins::SetTop, 0, &TMargins::ClampMargin>},
    {"margbsxn", &SetLength<&TSection::FMargins, &TMargins::SetBottom, 0, &TMargins::ClampMargin>},
    {"guttersxn", &SetLength<&TSection::FMargins, &TMargins::SetGutter, 0, &TMargins::ClampDistance>},
    {"headery", &SetLength<&TSection::FMargins, &TMargins::SetHeaderOffset, 720, &TMargins::ClampDistance>},
    {"footery", &SetLength<&TSection::FMargins, &TMargins::SetFooterOffset, 720, &TMargins::ClampDistance>},
    // columns
    {"cols", &ColumnCount},
    {"colsx", &ColumnSpace},
    {"colno", &CurrentColumnIndex},
    {"colsr", &CurrentColumnLength<&TSection::SetCurrentColumnSpace>},
    {"colw", &CurrentColumnLength<&TSection::SetCurrentColumnWidth>},
    {"linebetcol", &SetValue<&TSection::FColumns, &TColumns::SetDrawVerticalSeparator, true>},
    // page numbering
    {"pgnstarts", &PageNumberingStart},
    {"pgnrestart", &PageNumberingRestart<true>},
    {"pgncont", &PageNumberingRestart<false>},
    {"pgnhn", &SetNumber<&TSection::FPageNumbering, &TPageNumbering::SetChapterHeaderStyle, 0>},
    {"pgnhnsh", ChapterSeparator<u'\x1F'>},
    {"pgnhnsp", ChapterSeparator<u'.'>},
    {"pgnhnsc", ChapterSeparator<u':'>},
    {"pgnhnsm", ChapterSeparator<u'\u2014'>},
    {"pgnhnsn", ChapterSeparator<u'\u2013'>},
    {"pgndec", PageFormat<TFormat::Decimal>},
    {"pgnucrm", PageFormat<TFormat::UpperRoman>},
    {"pgnlcrm", PageFormat<TFormat::LowerRoman>},
    {"pgnucltr", PageFormat<TFormat::UpperLetter>},
    {"pgnlcltr", PageFormat<TFormat::LowerLetter>},
    {"pgnbidia", PageFormat<TFormat::ArabicAbjad>},
    {"pgnbidib", PageFormat<TFormat::ArabicAlpha>},
    {"pgnchosung", PageFormat<TFormat::Chosung>},
    {"pgncnum", PageFormat<TFormat::DecimalEnclosedCircle>},
    {"pgndecd", PageFormat<TFormat::DecimalFullWidth>},
    {"pgnganada", PageFormat<TFormat::Ganada>},
    {"pgnhindia", PageFormat<TFormat::HindiVowels>},
    {"pgnhindib", PageFormat<TFormat::HindiConsonants>},
    {"pgnhindic", PageFormat<TFormat::HindiNumbers>},
    {"pgnhindid", PageFormat<TFormat::HindiDescriptive>},
    {"pgnthaia", PageFormat<TFormat::ThaiLetters>},
    {"pgnthaib", PageFormat<TFormat::ThaiNumbers>},
    {"pgnthaic", PageFormat<TFormat::ThaiDescriptive>},
    {"pgnvieta", PageFormat<TFormat::VietnameseDescriptive>},
    // line numbering
    {"linemod", &SetNumber<&TSection::FLineNumbering, &TLineNumbering::SetStep, 0>},
    {"linex", &SetLength<&TSection::FLineNumbering, &TLineNumbering::SetDistance, 360, &TMargins::ClampDistance>},
    {"linestarts", &SetNumber<&TSection::FLineNumbering, &TLineNumbering::SetStartingLineNumber, 1>},
    {"linerestart", LineRestart<TRestart::NewSection>},
    {"lineppage", LineRestart<TRestart::NewPage>},
    {"linecont", LineRestart<TRestart::Continuous>},
};

// ---- note settings ----

enum class TNoteScope : uint8_t { Document, Section };

// Document-wide settings also become the defaults every "sectd" restores.
template <TNoteScope AScope, auto ANote, class F>
void ChangeNote(TdxRtfImporter& AImporter, F AChange) {
  // The change runs twice for document scope, first on the defaults and then on the current
  // section. Without the second run a section already under way would not see the setting until
  // its next "sectd". The change must therefore give the same result when repeated.
  if constexpr (AScope == TNoteScope::Document) AChange(AImporter.DocumentProperties().DefaultSectionProperties().*ANote);
  AChange(Current(AImporter).*ANote);
}

// The note kind, the setter and the value are all template arguments, so the lambda captures
// nothing and the keyword's parameter is ignored.
template <TNoteScope AScope, auto ANote, auto ASetter, auto AValue>
void NoteValue(TdxRtfImporter& AImporter, int32_t, bool) {
  ChangeNote<AScope, ANote>(AImporter, [](TNote& ANoteInfo) { (ANoteInfo.*ASetter)(AValue); });
}

// Numbering starts at 1 at the least.
template <TNoteScope AScope, auto ANote>
void NoteStart(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  // "ftnstart7" gives 7, while "ftnstart0", "ftnstart-5" and a bare "ftnstart" all give 1.
  const int32_t start = AHasParameter && AValue > 0 ? AValue : 1;
  ChangeNote<AScope, ANote>(AImporter, [start](TNote& ANoteInfo) { ANoteInfo.SetStartingNumber(start); });
}

// One numbering format and the keyword ending that selects it, the same for every note prefix.
struct TNoteFormat {
  // A view without ownership; the entries point to string literals, which last as long as the
  // program.
  std::string_view Suffix;
  TFormat Format;
};
// Has to stay constexpr, because the formats are used as template arguments. A new row is picked
// up by all four note prefixes with no other change.
constexpr TNoteFormat NoteFormats[] = {
    {"nar", TFormat::Decimal},       {"nalc", TFormat::LowerLetter},
    {"nauc", TFormat::UpperLetter},  {"nrlc", TFormat::LowerRoman},
    {"nruc", TFormat::UpperRoman},   {"nchi", TFormat::Chicago},
    {"nchosung", TFormat::Chosung},  {"ncnum", TFormat::DecimalEnclosedCircle},
    {"ndbar", TFormat::DecimalFullWidth}, {"nganada", TFormat::Ganada},
};

// Joins prefix and suffix into a string of its own: "saftn" and "nar" give "saftnnar".
std::string Keyword(std::string_view APrefix, std::string_view ASuffix) {
  return std::string(APrefix) + std::string(ASuffix);
}

// Expands to one Add call for each row of NoteFormats. An index sequence is used instead of a loop
// because each format must be a compile-time constant to choose its NoteValue instance.
template <TNoteScope AScope, auto ANote, size_t... I>
void AddNoteFormatKeywords(TdxKeywordTranslatorTable& ATable, std::string_view APrefix, std::index_sequence<I...>) {
  (ATable.Add(Keyword(APrefix, NoteFormats[I].Suffix),
              &NoteValue<AScope, ANote, &TNote::SetNumberingFormat, NoteFormats[I].Format>),
   ...);
}

template <TNoteScope AScope, auto ANote, auto AValue>
constexpr TdxKeywordHandler NotePosition = &NoteValue<AScope, ANote, &TNote::SetPosition, AValue>;
template <TNoteScope AScope, auto ANote, auto AValue>
constexpr TdxKeywordHandler NoteRestart = &NoteValue<AScope, ANote, &TNote::SetNumberingRestartType, AValue>;

// The keywords one note kind shares by its prefix ("ftn", "aftn", "sftn", "saftn").
// Not every kind has the placement keywords or the restart on each page.
template <TNoteScope AScope, auto ANote>
void AddNoteKeywords(TdxKeywordTranslatorTable& ATable, std::string_view APrefix, bool APlacement, bool APageRestart) {
  using P = TdxFootNotePosition;
  // These keywords exist for every prefix, so with "sftn" they become "sftnstart", "sftnrestart"
  // and "sftnrstcont".
  ATable.Add(Keyword(APrefix, "start"), &NoteStart<AScope, ANote>);
  ATable.Add(Keyword(APrefix, "restart"), NoteRestart<AScope, ANote, TRestart::NewSection>);
  ATable.Add(Keyword(APrefix, "rstcont"), NoteRestart<AScope, ANote, TRestart::Continuous>);
  // Left out for both kinds of endnotes, so "aftnrstpg" and "saftnrstpg" are not registered here.
  if (APageRestart) ATable.Add(Keyword(APrefix, "rstpg"), NoteRestart<AScope, ANote, TRestart::NewPage>);
  // Placement right below the text or at the bottom of the page. Section endnotes are the one kind
  // registered without it.
  if (APlacement) {
    ATable.Add(Keyword(APrefix, "tj"), NotePosition<AScope, ANote, P::BelowText>);
    ATable.Add(Keyword(APrefix, "bj"), NotePosition<AScope, ANote, P::BottomOfPage>);
  }
  // The sequence length comes from the array itself, so the two cannot get out of step.
  AddNoteFormatKeywords<AScope, ANote>(ATable, APrefix, std::make_index_sequence<std::size(NoteFormats)>());
}

// A pointer to member rather than a reference, so that ChangeNote can pick the same note settings
// out of both the default and the current section.
constexpr auto FootNote = &TSection::FFootNote;
constexpr auto EndNote = &TSection::FEndNote;
constexpr TNoteScope Document = TNoteScope::Document;

// "endnotes" and "enddoc" place the footnotes; their "a" forms the endnotes.
constexpr TEntry DocumentNotePlacementKeywords[] = {
    {"endnotes", NotePosition<Document, FootNote, TdxFootNotePosition::EndOfSection>},
    {"enddoc", NotePosition<Document, FootNote, TdxFootNotePosition::EndOfDocument>},
    {"aendnotes", NotePosition<Document, EndNote, TdxFootNotePosition::EndOfSection>},
    {"aenddoc", NotePosition<Document, EndNote, TdxFootNotePosition::EndOfDocument>},
    {"footnote", &TdxFootNoteDestinationBase::FootNoteKeywordHandler},
};

}  // namespace

// True only with more than one state on the stack. A single remaining state is the outermost one
// and does not count as a group.
bool IsInsideGroup(const TdxRtfImporter& AImporter) { return AImporter.StateManager().StateCount() > 1; }

// Registers the section keywords, the header and footer keywords, and the notes of section scope.
// Note settings made through these change the current section alone, so a following "sectd"
// replaces them with the document's defaults.
void AddSectionKeywords(TdxKeywordTranslatorTable& ATable) {
  AddKeywordEntries(ATable, SectionKeywords);
  AddHeaderFooterKeywords(ATable);
  AddNoteKeywords<TNoteScope::Section, FootNote>(ATable, "sftn", true, true);
  // Section endnotes get only the start, restart, continue and number format keywords.
  AddNoteKeywords<TNoteScope::Section, EndNote>(ATable, "saftn", false, false);
}

// Registers the document-wide note settings and the "footnote" destination. Footnotes get the full
// set of shared keywords; endnotes can be placed but not restarted on each page.
void AddDocumentNoteKeywords(TdxKeywordTranslatorTable& ATable) {
  AddNoteKeywords<Document, FootNote>(ATable, "ftn", true, true);
  AddNoteKeywords<Document, EndNote>(ATable, "aftn", true, false);
  // Adds the placements at the end of a section or of the document, whose names do not follow the
  // prefix pattern and so cannot come from AddNoteKeywords.
  AddKeywordEntries(ATable, DocumentNotePlacementKeywords);
}
