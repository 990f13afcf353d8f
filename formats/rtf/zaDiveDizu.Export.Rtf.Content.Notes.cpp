/*
 * Writes the numbering and placement settings of footnotes and endnotes as RTF control words, once
 * for the whole document and once per section. A single routine serves all four combinations of
 * note kind and scope: it picks a keyword table and writes the settings that differ from the
 * model's default for that note kind. The document-wide pass takes its values from the first
 * section, the section pass from the section it is given. Both ask the document capabilities
 * first, so a note kind that is not allowed adds no settings to the output.
 */
#include "formats/rtf/zaDiveDizu.Export.Rtf.Content.h"

#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

using TFormat = TzaDiveDizuNumberingFormat;
using TRestart = TzaDiveDizuLineNumberingRestart;

struct TNumberSuffix {
  TFormat Format;
  std::u16string_view Suffix;
};

// The ten note numbering formats; every note keyword set shares these suffixes.
constexpr std::array<TNumberSuffix, 10> NoteNumberSuffixes = {{
    {TFormat::Decimal, u"ar"},
    {TFormat::UpperRoman, u"ruc"},
    {TFormat::LowerRoman, u"rlc"},
    {TFormat::UpperLetter, u"auc"},
    {TFormat::LowerLetter, u"alc"},
    {TFormat::Chicago, u"chi"},
    {TFormat::Chosung, u"chosung"},
    {TFormat::DecimalEnclosedCircle, u"cnum"},
    {TFormat::DecimalFullWidth, u"dbar"},
    {TFormat::Ganada, u"ganada"},
}};

// The keywords of one kind of note settings, document-wide or per section. An empty
// keyword is a setting that kind does not write.
struct TNoteKeywords {
  // An empty BelowText switches the position setting off altogether; OtherPosition is then not
  // looked at.
  std::u16string_view BelowText, OtherPosition;  // chosen by BelowText/EndOfSection
  // The position that selects BelowText; any other position selects OtherPosition. For document
  // endnotes it is EndOfSection, so there BelowText holds "\aendnotes".
  TdxFootNotePosition PositionTested;
  std::u16string_view Start;
  // Joined with a suffix from NoteNumberSuffixes, so this prefix and "ruc" give "\ftnnruc".
  std::u16string_view FormatPrefix;  // e.g. "\\ftnn"
  // Used for a numbering format that has no row in NoteNumberSuffixes.
  std::u16string_view DefaultSuffix;
  // OtherRestart covers every restart type other than Continuous and NewSection.
  std::u16string_view Continuous, NewSection, OtherRestart;
};

constexpr TNoteKeywords DocumentFootNotes = {u"\\ftntj",   u"\\ftnbj",      TdxFootNotePosition::BelowText,
                                             u"\\ftnstart", u"\\ftnn",      u"ar",
                                             u"\\ftnrstcont", u"\\ftnrestart", u"\\ftnrstpg"};
// Endnotes have no keyword for a restart on each page, so NewSection and OtherRestart hold the
// same word and such a restart is written as one per section.
constexpr TNoteKeywords DocumentEndNotes = {u"\\aendnotes",  u"\\aenddoc",      TdxFootNotePosition::EndOfSection,
                                            u"\\aftnstart",  u"\\aftnn",        u"rlc",
                                            u"\\aftnrstcont", u"\\aftnrestart", u"\\aftnrestart"};
constexpr TNoteKeywords SectionFootNotes = {u"\\sftntj",   u"\\sftnbj",      TdxFootNotePosition::BelowText,
                                            u"\\sftnstart", u"\\sftnn",      u"ar",
                                            u"\\sftnrstcont", u"\\sftnrestart", u"\\sftnrstpg"};
// Section endnotes write no position, so PositionTested has no effect in this row.
constexpr TNoteKeywords SectionEndNotes = {u"",           u"",              TdxFootNotePosition::BelowText,
                                           u"\\saftnstart", u"\\saftnn",      u"rlc",
                                           u"\\saftnrstcont", u"\\saftnrestart", u"\\saftnrestart"};

// Builds the keyword at run time from prefix and suffix. With SectionEndNotes, UpperLetter gives
// "\saftnnauc", while a format missing from the table gives "\saftnnrlc".
std::u16string FormatKeyword(const TNoteKeywords& AKeywords, TFormat AFormat) {
  const auto* found = std::find_if(NoteNumberSuffixes.begin(), NoteNumberSuffixes.end(),
                                   [&](const TNumberSuffix& AItem) { return AItem.Format == AFormat; });
  std::u16string keyword(AKeywords.FormatPrefix);
  keyword += found != NoteNumberSuffixes.end() ? found->Suffix : AKeywords.DefaultSuffix;
  return keyword;
}

std::u16string_view RestartKeyword(const TNoteKeywords& AKeywords, TRestart ARestart) {
  switch (ARestart) {
    case TRestart::Continuous: return AKeywords.Continuous;
    case TRestart::NewSection: return AKeywords.NewSection;
    default: return AKeywords.OtherRestart;
  }
}

// Stops at the first referenced note; an empty collection gives false.
template <class TNotes>
bool AnyReferenced(const TNotes& ANotes) {
  for (int32_t i = 0; i < ANotes.GetCount(); ++i)
    if (ANotes.GetItem(i)->GetIsReferenced()) return true;
  return false;
}

}  // namespace

// ASection selects section keywords instead of document ones, AEndNote selects both the keyword
// set and the defaults. Equal values are left out, so a section with default settings writes
// nothing here.
void TdxRtfContentExporter::ExportNoteProperties(const TdxFootNoteInfo& AInfo, bool AEndNote, bool ASection) {
  const TNoteKeywords& keywords = AEndNote ? (ASection ? SectionEndNotes : DocumentEndNotes)
                                           : (ASection ? SectionFootNotes : DocumentFootNotes);
  const TdxFootNoteInfoCache& cache = GetDocumentModel()->Cache()->AsDocumentCache()->FootNoteInfoCache();
  // The two note kinds have separate default items; comparing an endnote with the footnote
  // defaults would drop or add the wrong keywords.
  const TdxFootNoteInfo& defaults = cache.GetItem(AEndNote ? TdxFootNoteInfoCache::DefaultEndNoteItemIndex()
                                                           : TdxFootNoteInfoCache::DefaultFootNoteItemIndex());
  if (!keywords.BelowText.empty() && AInfo.GetPosition() != defaults.GetPosition())
    FRtfBuilder->WriteCommand(AInfo.GetPosition() == keywords.PositionTested ? keywords.BelowText
                                                                             : keywords.OtherPosition);
  if (AInfo.GetStartingNumber() != defaults.GetStartingNumber())
    FRtfBuilder->WriteCommand(keywords.Start, AInfo.GetStartingNumber());
  if (AInfo.GetNumberingFormat() != defaults.GetNumberingFormat())
    FRtfBuilder->WriteCommand(FormatKeyword(keywords, AInfo.GetNumberingFormat()));
  if (AInfo.GetNumberingRestartType() != defaults.GetNumberingRestartType())
    FRtfBuilder->WriteCommand(RestartKeyword(keywords, AInfo.GetNumberingRestartType()));
}

void TdxRtfContentExporter::ExportDocumentNoteProperties() {
  TdxDocumentModel& model = *GetDocumentModel();
  const auto& capabilities = *model.GetDocumentCapabilities();
  const bool footNotes = capabilities.FootNotesAllowed();
  const bool endNotes = capabilities.EndNotesAllowed();
  // The "\fet" value tells a reader which note kinds to expect. One referenced footnote is enough
  // for 2, referenced endnotes without footnotes give 1, and with no referenced note the keyword
  // is left out.
  if (footNotes && endNotes) {
    const bool referencedFootNotes = AnyReferenced(model.GetFootNotes());
    if (referencedFootNotes || AnyReferenced(model.GetEndNotes()))
      FRtfBuilder->WriteCommand(referencedFootNotes ? u"\\fet2" : u"\\fet1");
  }
  const TdxSection* first = model.GetSections()->First();
  // Without a section there is nowhere to read the document-wide settings from, so none are
  // written.
  if (!first) return;
  if (footNotes) ExportNoteProperties(first->FootNote().GetInfo(), false, false);
  if (endNotes) ExportNoteProperties(first->EndNote().GetInfo(), true, false);
}

void TdxRtfContentExporter::ExportSectionNoteProperties(const TdxSection& ASection) {
  const auto& capabilities = *GetDocumentModel()->GetDocumentCapabilities();
  if (capabilities.FootNotesAllowed()) ExportNoteProperties(ASection.FootNote().GetInfo(), false, true);
  if (capabilities.EndNotesAllowed()) ExportNoteProperties(ASection.EndNote().GetInfo(), true, true);
}
