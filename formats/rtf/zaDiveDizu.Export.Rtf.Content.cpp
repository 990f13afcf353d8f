/*
 * Turns the document model into RTF: document properties, sections, headers and footers,
 * paragraphs, runs, fields, notes, bookmarks and editing permissions. The base exporter walks the
 * model and the overrides here append control words and text to FRtfBuilder. Export first uses
 * that builder as scratch space to render the default properties, keeps the results in the export
 * helper, then clears it and writes the real content. Character formatting is kept local by RTF
 * groups, which must balance across callbacks, above all for fields, whose groups open in one run
 * and close in another. FCurrentParagraph and FCurrentRunIndex carry the position in the walk from
 * one callback to the next.
 */
#include "formats/rtf/zaDiveDizu.Export.Rtf.Content.h"

#include "formats/rtf/zaDiveDizu.Export.Rtf.FloatingObjects.h"
#include "formats/rtf/zaDiveDizu.Export.Rtf.Pictures.h"
#include "formats/rtf/zaDiveDizu.Export.Rtf.Styles.h"
#include "formats/rtf/zaDiveDizu.Export.Rtf.Table.h"
#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"
#include "model/zaDiveDizu.DocumentModel.DocumentProperties.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.Notes.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "platform/Platform.Encoding.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace {

// RTF escapes in a code page: the platform's UTF-8 default stands for the ANSI code
// page setting of the byte-oriented formats.
struct TPredefinedGroup {
  // Written in place of a user's number. Users are numbered from 1 upwards, so the two kinds share
  // one 16-bit field without meeting while there are fewer than 65530 users.
  int32_t Id;
  std::u16string_view Name;
};
// Names are matched exactly, including case, against the group name of a permission.
constexpr std::array<TPredefinedGroup, 6> PredefinedUserGroups = {{
    {65530, u"Current User"}, {65531, u"Editors"}, {65532, u"Owners"},
    {65533, u"Contributors"}, {65534, u"Administrators"}, {65535, u"Everyone"},
}};

// Appends four hexadecimal digits with the low byte first: 1 becomes "0100" and 65531, which is
// FFFB, becomes "FBFF". Bits above the lowest 16 are dropped.
void AppendHexWord(std::u16string& AText, int32_t AValue) {
  constexpr char16_t Digits[] = u"0123456789ABCDEF";
  for (int32_t byte : {AValue & 0xFF, (AValue >> 8) & 0xFF}) {
    AText += Digits[byte >> 4];
    AText += Digits[byte & 0xF];
  }
}

// A missing encoding or UTF-8 is replaced by the ANSI code page, because an RTF byte escape holds
// one byte of a code page. UTF-8 remains the last resort when that code page cannot be obtained.
// The builder keeps a reference to the result, so the encoding object has to outlive it.
const TdxEncoding& EncodingOf(const TdxRtfDocumentExporterOptions& AOptions) {
  const TdxEncoding* encoding = AOptions.GetActualEncoding();
  if (encoding && encoding->CodePage() != TdxEncoding::UTF8().CodePage()) return *encoding;
  const TdxEncoding* ansi = TdxEncoding::GetEncoding(GetAnsiCodePage());
  return ansi ? *ansi : TdxEncoding::UTF8();
}

// Lowest byte first, whatever the byte order of the machine: 40000, which is 9C40, gives the bytes
// 40 9C 00 00.
void AppendLittleEndian(std::vector<uint8_t>& ABytes, uint32_t AValue) {
  for (int i = 0; i < 4; ++i) ABytes.push_back(static_cast<uint8_t>(AValue >> (8 * i)));
}

}  // namespace

// The base class is initialised before the members, so it gets its copy of AOptions before
// FOptions moves the pointer away.
TdxRtfContentExporter::TdxRtfContentExporter(TdxDocumentModel* ADocumentModel,
                                             std::shared_ptr<TdxRtfDocumentExporterOptions> AOptions,
                                             std::shared_ptr<TdxRtfExportHelper> AHelper)
    : TdxDocumentModelExporter(ADocumentModel, AOptions), FOptions(std::move(AOptions)),
      FRtfExportHelper(std::move(AHelper)) {
  // Must come before the two property exporters, which are handed a reference to this builder and
  // write into the same output.
  FRtfBuilder = CreateRtfBuilder();
  FCharacterPropertiesExporter =
      std::make_unique<TdxRtfCharacterPropertiesExporter>(*ADocumentModel, *FOptions, *FRtfBuilder, *FRtfExportHelper);
  FParagraphPropertiesExporter =
      std::make_unique<TdxRtfParagraphPropertiesExporter>(*ADocumentModel, *FRtfBuilder, *FRtfExportHelper);
}

TdxRtfContentExporter::~TdxRtfContentExporter() = default;

// Reads FOptions, so it can be called only once that member is set.
std::unique_ptr<TdxRtfBuilder> TdxRtfContentExporter::CreateRtfBuilder() const {
  return CreateRtfBuilderFor(EncodingOf(*FOptions));
}

// The order matters. Default properties, styles and lists, and the user table are prepared in the
// helper first, since the body refers to them by index; the builder is emptied just before the
// real content starts.
void TdxRtfContentExporter::Export() {
  ExportDefaultProperties();
  ExportRtfStylesAndLists(*this);
  PopulateUserTable();
  // Drops the text the preparation steps left in the builder; without this the default properties
  // would appear at the head of the body.
  FRtfBuilder->Clear();
  ExportDocumentProperties();
  // Document properties stay outside this group; only the walked content goes inside.
  if (FOptions->WrapContentInGroup()) FRtfBuilder->OpenGroup();
  TdxDocumentModelExporter::Export();
  if (FOptions->WrapContentInGroup()) FRtfBuilder->CloseGroup();
}

// Renders the default character and paragraph formatting to strings for the helper. A string that
// is already filled is kept, so a helper that comes with its defaults set is not overwritten.
void TdxRtfContentExporter::ExportDefaultProperties() {
  TdxDocumentModel& model = *GetDocumentModel();
  if (FRtfExportHelper->GetDefaultCharacterProperties().empty()) {
    FRtfBuilder->Clear();
    const TdxMergedCharacterProperties defaults(*model.GetDefaultCharacterProperties());
    const TdxAlphaColor color = defaults.Info().GetForeColor();
    // The returned index is not used; the call is made for its effect on the helper's colours,
    // before the export below asks for the default colour itself.
    if (!TdxAlphaColors::IsTransparentOrEmpty(color) && color != TdxAlphaColors::Black)
      FRtfExportHelper->GetColorIndex(TdxAlphaColors::Black);
    FCharacterPropertiesExporter->ExportCharacterProperties(defaults, true, false, false);
    // Stored as a string because the builder is cleared again for the next piece.
    FRtfExportHelper->SetDefaultCharacterProperties(FRtfBuilder->RtfContent().ToString());
  }
  if (FRtfExportHelper->GetDefaultParagraphProperties().empty()) {
    FRtfBuilder->Clear();
    const TdxMergedParagraphProperties defaults(*model.GetDefaultParagraphProperties());
    FParagraphPropertiesExporter->ExportParagraphPropertiesCore(defaults.Info(), true);
    FRtfExportHelper->SetDefaultParagraphProperties(FRtfBuilder->RtfContent().ToString());
  }
}

// Document-wide words have to precede the first section. The note settings come last, from the
// first section's values.
void TdxRtfContentExporter::ExportDocumentProperties() {
  const TdxDocumentProtectionProperties& protection = GetDocumentModel()->ProtectionProperties();
  // A hash is written when protection is enforced and at least one of the two hash forms is
  // present. Enforcement without a password still gets its keywords further down, just no "\info"
  // group.
  const bool hashed = protection.GetEnforceProtection() &&
                      (!protection.GetPasswordHash().empty() || !protection.GetWord2003PasswordHash().empty());
  if (hashed) {
    FRtfBuilder->OpenGroup();
    FRtfBuilder->WriteCommand(u"\\info");
    ExportDocumentProtectionPasswordHash();
    FRtfBuilder->CloseGroup();
  }
  FRtfBuilder->WriteCommand(u"\\nouicompat");
  FRtfBuilder->WriteCommand(u"\\splytwnine");
  FRtfBuilder->WriteCommand(u"\\htmautsp");
  const TdxDocumentProperties& properties = GetDocumentModel()->DocumentProperties();
  const TdxDocumentInfo& defaults = GetDocumentModel()->Cache()->AsDocumentCache()->DocumentInfoCache().GetDefaultItem();
  if (properties.GetDefaultTabWidth() != defaults.GetDefaultTabWidth())
    FRtfBuilder->WriteCommand(u"\\deftab",
                              GetDocumentModel()->UnitConverter().ModelUnitsToTwips(properties.GetDefaultTabWidth()));
  if (properties.GetHyphenateDocument()) FRtfBuilder->WriteCommand(u"\\hyphauto", u"1");
  if (properties.GetDifferentOddAndEvenPages() != defaults.GetDifferentOddAndEvenPages())
    FRtfBuilder->WriteCommand(u"\\facingp");
  if (properties.GetDisplayBackgroundShape()) FRtfBuilder->WriteCommand(u"\\viewbksp", u"1");
  // A transparent or empty colour means there is no page background to write.
  if (!TdxAlphaColors::IsTransparentOrEmpty(properties.GetPageBackColor()))
    FloatingObjectExporter().ExportPageBackground(properties.GetPageBackColor());
  if (protection.GetEnforceProtection()) {
    FRtfBuilder->WriteCommand(u"\\enforceprot", 1);
    // Other protection types write "\enforceprot1" and nothing more here.
    if (protection.GetProtectionType() == TdxDocumentProtectionType::ReadOnly) {
      FRtfBuilder->WriteCommand(u"\\annotprot");
      FRtfBuilder->WriteCommand(u"\\readprot");
      FRtfBuilder->WriteCommand(u"\\protlevel", 3);
    }
  }
  ExportDocumentNoteProperties();
}

// Writes the hash in one of two forms inside a group of its own: a binary record when there is a
// hash with a known algorithm, otherwise the older four-byte hash as eight hexadecimal digits. The
// "\*" in front of either keyword lets a reader that does not know it skip the group.
void TdxRtfContentExporter::ExportDocumentProtectionPasswordHash() {
  const TdxDocumentProtectionProperties& protection = GetDocumentModel()->ProtectionProperties();
  const TdxBytes& hash = protection.GetPasswordHash();
  FRtfBuilder->OpenGroup();
  if (!hash.empty() && protection.GetHashAlgorithmType() != TdxHashAlgorithmType::None) {
    const TdxBytes& prefix = protection.GetPasswordPrefix();
    std::vector<uint8_t> record;
    // Ten 32-bit words make the 40 bytes of the header, followed by the hash and then the prefix.
    // The second word is the size of the whole record: a 20-byte hash and a 16-byte prefix give 40
    // + 20 + 16 = 76. Adding or removing a word means changing the 40 too.
    for (uint32_t value : {1u, static_cast<uint32_t>(40 + hash.size() + prefix.size()), 1u,
                           static_cast<uint32_t>(protection.GetHashAlgorithmType()) | 0x8000u,
                           static_cast<uint32_t>(protection.GetHashIterationCount()),
                           static_cast<uint32_t>(hash.size()), static_cast<uint32_t>(prefix.size()), 0u, 0u, 0u})
      AppendLittleEndian(record, value);
    // Hash before prefix, in the same order as their two lengths in the header.
    record.insert(record.end(), hash.begin(), hash.end());
    record.insert(record.end(), prefix.begin(), prefix.end());
    FRtfBuilder->WriteCommand(u"\\*\\passwordhash");
    FRtfBuilder->WriteByteArrayAsHex(record);
  } else {
    const TdxBytes& legacy = protection.GetWord2003PasswordHash();
    // Four bytes fill the 32-bit value exactly; any other length except empty is refused, as the
    // shift below would go past the value's width.
    if (!legacy.empty() && legacy.size() != 4) throw EArgumentOutOfRangeException(u"Hash");
    uint32_t value = 0;
    // The first byte becomes the lowest, so the bytes 12 34 56 78 are written as "78563412".
    for (size_t i = 0; i < legacy.size(); ++i) value |= static_cast<uint32_t>(legacy[i]) << (8 * i);
    // Eight digits and the terminating zero that snprintf adds; the copy below takes just the
    // digits.
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08x", value);
    FRtfBuilder->WriteCommand(u"\\*\\password");
    FRtfBuilder->WriteTextDirect(std::u16string(digits, digits + 8));
  }
  FRtfBuilder->CloseGroup();
}

// "\sectd" resets the reader's section formatting, which is what allows ExportSectionProperties to
// leave out defaults; without it a section would inherit the settings of the one before. Where
// sections are not allowed the content is still walked, just without section words.
void TdxRtfContentExporter::ExportSection(TdxSection& ASection) {
  if (GetDocumentModel()->GetDocumentCapabilities()->SectionsAllowed()) {
    FRtfBuilder->WriteCommand(u"\\sectd");
    ExportSectionProperties(ASection);
  }
  TdxDocumentModelExporter::ExportSection(ASection);
}

// A linked header or footer writes nothing, and an RTF reader then carries on with that of the
// previous section. Otherwise AWalk writes the content between the keyword and the closing brace.
void TdxRtfContentExporter::ExportHeaderFooter(std::u16string_view AKeyword, bool ALinkedToPrevious,
                                               const std::function<void()>& AWalk) {
  if (ALinkedToPrevious) return;
  FRtfBuilder->OpenGroup();
  FRtfBuilder->WriteCommand(AKeyword);
  AWalk();
  FRtfBuilder->CloseGroup();
}

// The lambda names the base class explicitly; a plain call would come back to this override and
// recurse without end. The other five overrides do the same.
void TdxRtfContentExporter::ExportFirstPageHeader(TdxSectionHeader& AHeader, bool ALinked) {
  ExportHeaderFooter(u"\\headerf", ALinked, [&] { TdxDocumentModelExporter::ExportFirstPageHeader(AHeader, ALinked); });
}
// RTF names the sides of a spread: odd pages are right-hand pages, hence the final "r", and even
// pages are left-hand ones with "l".
void TdxRtfContentExporter::ExportOddPageHeader(TdxSectionHeader& AHeader, bool ALinked) {
  ExportHeaderFooter(u"\\headerr", ALinked, [&] { TdxDocumentModelExporter::ExportOddPageHeader(AHeader, ALinked); });
}
void TdxRtfContentExporter::ExportEvenPageHeader(TdxSectionHeader& AHeader, bool ALinked) {
  ExportHeaderFooter(u"\\headerl", ALinked, [&] { TdxDocumentModelExporter::ExportEvenPageHeader(AHeader, ALinked); });
}
void TdxRtfContentExporter::ExportFirstPageFooter(TdxSectionFooter& AFooter, bool ALinked) {
  ExportHeaderFooter(u"\\footerf", ALinked, [&] { TdxDocumentModelExporter::ExportFirstPageFooter(AFooter, ALinked); });
}
void TdxRtfContentExporter::ExportOddPageFooter(TdxSectionFooter& AFooter, bool ALinked) {
  ExportHeaderFooter(u"\\footerr", ALinked, [&] { TdxDocumentModelExporter::ExportOddPageFooter(AFooter, ALinked); });
}
void TdxRtfContentExporter::ExportEvenPageFooter(TdxSectionFooter& AFooter, bool ALinked) {
  ExportHeaderFooter(u"\\footerl", ALinked, [&] { TdxDocumentModelExporter::ExportEvenPageFooter(AFooter, ALinked); });
}

// Returns the index of the last paragraph dealt with, so the walk can go on behind it. For a
// paragraph in a cell the whole table is written and the table exporter supplies the index. Where
// tables are not allowed, cell paragraphs are written as ordinary ones.
int32_t TdxRtfContentExporter::ExportParagraph(TdxParagraph& AParagraph) {
  if (TdxTableCell* cell = AParagraph.GetCell(); cell && GetDocumentModel()->GetDocumentCapabilities()->TablesAllowed())
    return ExportRtfTable(*cell->GetTable());
  ExportSingleParagraph(AParagraph);
  return AParagraph.GetIndex();
}

// The index refers to the piece table being exported at the moment, which changes inside notes,
// headers and text boxes.
TdxParagraph& TdxRtfContentExporter::ParagraphAt(int32_t AIndex) const {
  return static_cast<TdxParagraph&>(*PieceTable()->GetParagraphs()->GetItem(AIndex));
}

int32_t TdxRtfContentExporter::ExportRtfTable(TdxTable& ATable) { return TdxRtfTableExporter(*this).Export(ATable); }

void TdxRtfContentExporter::ExportSingleParagraph(TdxParagraph& AParagraph) {
  // A paragraph whose last run is a section run ends the section, so its mark is "\sect" in place
  // of "\par", provided sections are allowed.
  const bool sectionEnd = dynamic_cast<TdxSectionRun*>(PieceTable()->GetRuns()->GetItem(AParagraph.GetLastRunIndex()));
  const std::u16string_view mark =
      !ShouldWriteParagraphMark(AParagraph) ? u""
      : sectionEnd && GetDocumentModel()->GetDocumentCapabilities()->SectionsAllowed() ? u"\\sect"
                                                                                       : u"\\par";
  // Nesting level 0, style index -1 and no conditional types: a paragraph outside any table.
  ExportParagraphCore(AParagraph, 0, -1, 0, mark);
}

// The option concerns just the last paragraph of the main text. With five paragraphs there,
// indexes 0 to 3 are answered with true at once and 4 goes on to the option; paragraphs of notes,
// headers and text boxes keep their marks.
bool TdxRtfContentExporter::ShouldWriteParagraphMark(const TdxParagraph& AParagraph) const {
  TdxPieceTable& main = *GetDocumentModel()->GetPieceTable();
  if (PieceTable() != &main || AParagraph.GetIndex() != main.GetParagraphs()->GetCount() - 1) return true;
  switch (FOptions->ExportFinalParagraphMark()) {
    case TdxExportFinalParagraphMark::Never: return false;
    case TdxExportFinalParagraphMark::SelectedOnly: return !LastParagraphRunNotSelected();
    case TdxExportFinalParagraphMark::Always: break;
  }
  return true;
}

// Writes one paragraph: list text, paragraph properties, runs, and finally the mark with the
// formatting of the last run. AMark is chosen by the caller and may be empty, in which case the
// formatting is written without a mark.
void TdxRtfContentExporter::ExportParagraphCore(TdxParagraph& AParagraph, int32_t ATableNestingLevel,
                                                int32_t ATableStyleIndex, uint16_t AConditionalTypes,
                                                std::u16string_view AMark) {
  // Comes before "\pard" of the paragraph itself, since the list text is a group with paragraph
  // settings of its own.
  if (AParagraph.IsInList() && AParagraph.ShouldExportNumbering()) WriteAlternativeText(AParagraph);
  // A note or text box in the paragraph writes paragraphs of its own on the way.
  const TParagraphInTable outer =
      std::exchange(FCurrentParagraph, {&AParagraph, ATableNestingLevel, ATableStyleIndex, AConditionalTypes});
  WriteParagraphProperties();
  ExportParagraphRuns(AParagraph);
  // Puts back the enclosing paragraph, so a field that ends after a note in the same paragraph
  // still finds the right properties to restore.
  FCurrentParagraph = outer;
  const auto& endRun =
      static_cast<const TdxTextRunBase&>(*PieceTable()->GetRuns()->GetItem(AParagraph.GetLastRunIndex()));
  const TdxMergedCharacterProperties& mark = endRun.GetMergedCharacterProperties(FGetMergedCharacterPropertiesCachedResult);
  // LibreOffice joins the next paragraph to one whose raised or lowered "par" stands
  // outside a group (a footnote reference that ends a paragraph gives its mark that
  // formatting); in a group of its own the mark stays.
  const bool grouped = AMark == u"\\par" && mark.Info().GetScript() != TdxCharacterFormattingScript::Normal;
  if (grouped) FRtfBuilder->OpenGroup();
  FCharacterPropertiesExporter->ExportParagraphCharacterProperties(mark);
  WriteSwitchedOffAgainstStyles(endRun, mark);
  if (!AMark.empty()) FRtfBuilder->WriteCommand(AMark);
  if (grouped) FRtfBuilder->CloseGroup();
}

// Writes the run's merged formatting, then the properties that its styles switch on and the run
// itself switches off. Callers open a group first so that none of it reaches the next run.
void TdxRtfContentExporter::ExportRunCharacterProperties(const TdxTextRunBase& ARun) {
  const TdxMergedCharacterProperties& merged = ARun.GetMergedCharacterProperties(FGetMergedCharacterPropertiesCachedResult);
  FCharacterPropertiesExporter->ExportCharacterProperties(merged, false, false, false);
  WriteSwitchedOffAgainstStyles(ARun, merged);
}

// The second argument holds the run's parent values, against which its own merged values are
// compared.
void TdxRtfContentExporter::WriteSwitchedOffAgainstStyles(const TdxTextRunBase& ARun,
                                                          const TdxMergedCharacterProperties& AMerged) {
  FCharacterPropertiesExporter->WriteSwitchedOffAgainstStyles(AMerged.Info(),
                                                              ARun.GetParentMergedCharacterProperties()->Info());
}

// Reads everything from FCurrentParagraph so that it can be repeated in the middle of a paragraph,
// after a field group closes. "\pard" and "\plain" go first because they clear what the previous
// paragraph left behind; after the other words they would wipe those out.
void TdxRtfContentExporter::WriteParagraphProperties() {
  const TParagraphInTable& current = FCurrentParagraph;
  FRtfBuilder->WriteCommand(u"\\pard");
  FRtfBuilder->WriteCommand(u"\\plain");
  FParagraphPropertiesExporter->ExportParagraphProperties(*current.Paragraph, current.TableNestingLevel);
  // A negative index means no table style, and the conditional types are then ignored as well.
  if (current.TableStyleIndex < 0) return;
  // Bit n stands for entry n of the keyword table, so the two orders must match: a value of 5 has
  // bits 0 and 2 set and writes the first and the third keyword.
  for (size_t bit = 0; bit < RtfConditionalStyleKeywords.size(); ++bit)
    if (current.ConditionalTypes & (1u << bit)) FRtfBuilder->WriteCommand(RtfConditionalStyleKeywords[bit]);
  FRtfBuilder->WriteCommand(u"\\yts", current.TableStyleIndex);
}

// Closing a field's group gives back the paragraph properties in force where the group
// opened; when the field began in an earlier paragraph (one of another table cell, say),
// those of this paragraph are written again, or its mark would take the earlier ones.
void TdxRtfContentExporter::RestoreParagraphPropertiesAfterFieldGroup() {
  const TdxField* field = PieceTable()->FindFieldByRunIndex(FCurrentRunIndex);
  if (!field || !FCurrentParagraph.Paragraph) return;
  // A field that began in this paragraph needs nothing, as the properties given back by its
  // closing group are already those of this paragraph.
  if (PieceTable()->GetRuns()->GetItem(field->GetFirstRunIndex())->GetParagraph() == FCurrentParagraph.Paragraph) return;
  WriteParagraphProperties();
}

// Writes the paragraph's number or bullet as literal text in a "\listtext" group, which readers
// that understand lists ignore and others show. A paragraph without an abstract list writes
// nothing.
void TdxRtfContentExporter::WriteAlternativeText(TdxParagraph& AParagraph) {
  const TdxAbstractNumberingList* list = AParagraph.GetAbstractNumberingList();
  if (!list) return;
  const IdxListLevel& level = list->GetLevels().GetItem(AParagraph.GetListLevelIndex());
  TdxMergedCharacterProperties properties(level.GetCharacterProperties());
  const auto& firstRun =
      static_cast<const TdxTextRunBase&>(*PieceTable()->GetRuns()->GetItem(AParagraph.GetFirstRunIndex()));
  // The list level's properties are the starting point, and those of the paragraph's first run are
  // merged into them.
  properties.Merge(firstRun.GetMergedCharacterProperties(FGetMergedCharacterPropertiesCachedResult));
  FRtfBuilder->OpenGroup();
  FRtfBuilder->WriteCommand(u"\\listtext");
  FRtfBuilder->WriteCommand(u"\\pard");
  FCharacterPropertiesExporter->ExportCharacterPropertiesCore(properties, true, true);
  FRtfBuilder->WriteText(GetNumberingListText(AParagraph));
  FRtfBuilder->WriteText(AParagraph.GetListLevelSeparator());
  FRtfBuilder->CloseGroup();
}

// The group confines formatting, style and kerning to this run.
void TdxRtfContentExporter::ExportTextRun(TdxTextRun& ARun) {
  FRtfBuilder->OpenGroup();
  ExportRunCharacterProperties(ARun);
  WriteRunCharacterStyle(ARun);
  // A run that holds a field symbol writes its formatting but no text, because the field structure
  // is expressed by groups instead.
  if (!ARun.IsFieldSymbolRun()) {
    const bool kerning = FOptions->Compatibility().Kerning();
    if (kerning) FRtfBuilder->WriteCommand(u"\\kerning", 1);
    // The stored letters: all caps is the \caps property, not the run's text.
    const TdxString text = GetExportedText(ARun);
    // In the main text a page or column break character becomes a break; elsewhere it has to stay
    // a character, which the second method takes care of.
    if (PieceTable() == GetDocumentModel()->GetPieceTable())
      FRtfBuilder->WriteText(text);
    else
      FRtfBuilder->WriteTextOutsideBody(text);
    // Switched off inside the same group, directly behind the text it was meant for.
    if (kerning) FRtfBuilder->WriteCommand(u"\\kerning", 0);
  }
  FRtfBuilder->CloseGroup();
}

// Decides whether "\cs" is needed. Index 0 is the default character style and is not written. A
// style linked to the paragraph's own style is left out as well, since the paragraph style already
// stands for it; with paragraph style 0 that link is not considered.
bool TdxRtfContentExporter::ShouldWriteRunCharacterStyle(const TdxTextRunBase& ARun) const {
  if (ARun.CharacterStyleIndex() == 0) return false;
  const TdxParagraphStyle& style = *static_cast<TdxParagraph&>(*ARun.GetParagraph()).GetParagraphStyle();
  if (ARun.GetParagraph()->ParagraphStyleIndex() == 0) return true;
  return style.GetLinkedStyle() != ARun.GetCharacterStyle();
}

void TdxRtfContentExporter::WriteRunCharacterStyle(const TdxTextRunBase& ARun) {
  if (!ShouldWriteRunCharacterStyle(ARun)) return;
  const auto& styles = FRtfExportHelper->GetCharacterStylesCollectionIndex();
  // Looked up by name in the helper's index; a style that is not listed there is skipped, and the
  // run relies on the merged properties written before it.
  if (const auto found = styles.find(ARun.GetCharacterStyle()->StyleName()); found != styles.end())
    FRtfBuilder->WriteCommand(u"\\cs", found->second);
}

void TdxRtfContentExporter::ExportRun(int32_t ARunIndex) {
  // Set before the base call, which leads to the run overrides; the field methods use this index
  // to find the field they belong to.
  FCurrentRunIndex = ARunIndex;
  TdxDocumentModelExporter::ExportRun(ARunIndex);
}

// Opens two groups, the field and its instruction. ExportFieldCodeEndRun closes one and opens the
// result group, and ExportFieldResultEndRun closes two, so a whole field balances: 2 - 1 + 1 - 2 =
// 0. A change in one of the three has to be matched in the others.
void TdxRtfContentExporter::ExportFieldCodeStartRun(TdxFieldCodeStartRun& ARun) {
  TdxDocumentModelExporter::ExportFieldCodeStartRun(ARun);
  FRtfBuilder->OpenGroup();
  FRtfBuilder->WriteCommand(u"\\field");
  const TdxField* field = PieceTable()->FindFieldByRunIndex(FCurrentRunIndex);
  // A locked field keeps its result in every reader.
  if (field && field->GetLocked()) FRtfBuilder->WriteCommand(u"\\fldlock");
  // The code view state is written only if the exporter keeps it and fields are not to be updated
  // on paste.
  if (field && field->GetIsCodeView() && KeepFieldCodeViewState() &&
      !GetDocumentModel()->FieldOptions().UpdateFieldsOnPaste())
    FRtfBuilder->WriteCommand(u"\\dxfldcodeview");
  FRtfBuilder->OpenGroup();
  FRtfBuilder->WriteCommand(u"\\*\\fldinst");
}

void TdxRtfContentExporter::ExportFieldCodeEndRun(TdxFieldCodeEndRun& ARun) {
  TdxDocumentModelExporter::ExportFieldCodeEndRun(ARun);
  FRtfBuilder->CloseGroup();
  // Between the two groups, so that the result group opens with the right paragraph properties in
  // force.
  RestoreParagraphPropertiesAfterFieldGroup();
  FRtfBuilder->OpenGroup();
  FRtfBuilder->WriteCommand(u"\\fldrslt");
}

void TdxRtfContentExporter::ExportFieldResultEndRun(TdxFieldResultEndRun& ARun) {
  TdxDocumentModelExporter::ExportFieldResultEndRun(ARun);
  // The first brace ends the result, the second the field. Restoring earlier would have no lasting
  // effect, because closing the outer group would undo it.
  FRtfBuilder->CloseGroup();
  FRtfBuilder->CloseGroup();
  RestoreParagraphPropertiesAfterFieldGroup();
}

void TdxRtfContentExporter::ExportInlinePictureRun(TdxInlinePictureRun& ARun) {
  FRtfBuilder->OpenGroup();
  ExportRunCharacterProperties(ARun);
  TdxRtfInlinePictureExportStrategy().Export(*FRtfBuilder, ARun, FOptions->Compatibility().DuplicateObjectAsMetafile());
  FRtfBuilder->CloseGroup();
}

// Builds a new exporter for each use. Its callback captures this object and walks the text box's
// piece table with the same builder, so the content lands inside the shape being written; the
// exporter must not outlive this object.
TdxRtfFloatingObjectExporter TdxRtfContentExporter::FloatingObjectExporter() {
  return TdxRtfFloatingObjectExporter(
      *FRtfBuilder, GetDocumentModel()->UnitConverter(), FOptions->Compatibility().DuplicateObjectAsMetafile(),
      [this](TdxTextBoxFloatingObjectContent& AContent) {
        PerformExportPieceTable(static_cast<TdxPieceTable&>(*AContent.TextBox().PieceTable()),
                                [this] { ExportPieceTable(); });
      });
}

// With the anchor's own formatting: a line that holds only anchors is as high as their font.
void TdxRtfContentExporter::ExportFloatingObjectAnchorRun(TdxFloatingObjectAnchorRun& ARun) {
  FRtfBuilder->OpenGroup();
  ExportRunCharacterProperties(ARun);
  FloatingObjectExporter().ExportFloatingObjectAnchorRun(ARun);
  FRtfBuilder->CloseGroup();
}

void TdxRtfContentExporter::ExportFootNoteRun(TdxFootNoteRun& ARun) {
  TdxDocumentModelExporter::ExportFootNoteRun(ARun);
  ExportNoteRun(ARun, false);
}

void TdxRtfContentExporter::ExportEndNoteRun(TdxEndNoteRun& ARun) {
  TdxDocumentModelExporter::ExportEndNoteRun(ARun);
  ExportNoteRun(ARun, true);
}

// Writes the reference mark and, from the main text alone, the note's content behind it in the
// same group. In any other piece table, such as the note's own text, just "\chftn" is written,
// which keeps a note from being nested in another.
void TdxRtfContentExporter::ExportNoteRun(TdxFootNoteRunBase& ARun, bool AEndNote) {
  FRtfBuilder->OpenGroup();
  ExportRunCharacterProperties(ARun);
  FRtfBuilder->WriteCommand(u"\\chftn");
  if (PieceTable() == GetDocumentModel()->GetPieceTable()) {
    FRtfBuilder->OpenGroup();
    FRtfBuilder->WriteCommand(u"\\footnote");
    // "\ftnalt" turns the footnote destination into an endnote.
    if (AEndNote) FRtfBuilder->WriteCommand(u"\\ftnalt");
    // The casts are unchecked, so AEndNote must agree with the real type of ARun; the two callers
    // above see to that.
    TdxPieceTable& note = AEndNote ? *CreateFootNoteExportInfo(static_cast<TdxEndNoteRun&>(ARun))->FNote
                                   : *CreateFootNoteExportInfo(static_cast<TdxFootNoteRun&>(ARun))->FNote;
    PerformExportPieceTable(note, [this] { ExportPieceTable(); });
    FRtfBuilder->CloseGroup();
  }
  FRtfBuilder->CloseGroup();
}

// Semicolons are escaped as well, so a name such as "a;b" is written as "a\'3b".
void TdxRtfContentExporter::WriteDestination(std::u16string_view ADestination, std::u16string_view AText) {
  FRtfBuilder->OpenGroup();
  FRtfBuilder->WriteCommand(ADestination);
  FRtfBuilder->WriteText(AText, true);
  FRtfBuilder->CloseGroup();
}

// Start and end carry the same name, and by that name a reader pairs them.
void TdxRtfContentExporter::ExportBookmarkStart(TdxBookmark& ABookmark) {
  WriteDestination(u"\\*\\bkmkstart", ABookmark.Name());
}

void TdxRtfContentExporter::ExportBookmarkEnd(TdxBookmark& ABookmark) {
  WriteDestination(u"\\*\\bkmkend", ABookmark.Name());
}

// Collects the distinct user names of all range permissions in order of first appearance.
// ExportRangePermission uses a name's position as the user's number, so the list has to be
// complete before the body is written and must not be reordered afterwards.
void TdxRtfContentExporter::PopulateUserTable() {
  std::vector<TdxString>& users = FRtfExportHelper->GetUserCollection();
  users.clear();
  for (TdxCustomPieceTable* pieceTable : GetDocumentModel()->GetPieceTables(false)) {
    const TdxRangePermissionCollection& permissions = static_cast<TdxPieceTable*>(pieceTable)->RangePermissions();
    for (int32_t i = 0; i < permissions.GetCount(); ++i) {
      const TdxString& user = permissions.GetItem(i)->GetUserName();
      // Empty names are left out, so a permission without a user falls through to its group later.
      if (!user.empty() && std::ranges::find(users, user) == users.end()) users.push_back(user);
    }
  }
}

// Finds the number of the user, or failing that of the predefined group, and writes it with the
// permission's index as 16 hexadecimal digits. A listed user takes precedence over the group.
void TdxRtfContentExporter::ExportRangePermission(std::u16string_view ADestination, TdxRangePermission& APermission) {
  const std::vector<TdxString>& users = FRtfExportHelper->GetUserCollection();
  int32_t userIndex = 0;
  // Moved up by one so that 0 can mean that neither user nor group was found.
  if (const auto user = std::ranges::find(users, APermission.GetUserName()); user != users.end())
    userIndex = static_cast<int32_t>(user - users.begin()) + 1;
  else if (const auto* group = std::ranges::find(PredefinedUserGroups, std::u16string_view(APermission.GetGroup()),
                                                 &TPredefinedGroup::Name);
           group != PredefinedUserGroups.end())
    userIndex = group->Id;
  const int32_t index = PieceTable()->RangePermissions().IndexOf(&APermission);
  // Start and end come to the same decision, as both derive it from the same permission, so no
  // half of a pair is written alone.
  if (userIndex == 0 || index < 0) return;
  std::u16string data;
  // For the first user and the permission at index 3 the parts are "0100", "0100", "0300" and
  // "0000", together "0100010003000000". For the group "Everyone" the first part is "FFFF".
  AppendHexWord(data, userIndex);
  data += u"0100";
  AppendHexWord(data, index);
  data += u"0000";
  FRtfBuilder->OpenGroup();
  FRtfBuilder->WriteCommand(ADestination);
  // Hexadecimal digits need no escaping, so the text goes out unchanged.
  FRtfBuilder->WriteTextDirect(data);
  FRtfBuilder->CloseGroup();
}

void TdxRtfContentExporter::ExportRangePermissionStart(TdxRangePermission& APermission) {
  ExportRangePermission(u"\\*\\protstart", APermission);
}

void TdxRtfContentExporter::ExportRangePermissionEnd(TdxRangePermission& APermission) {
  ExportRangePermission(u"\\*\\protend", APermission);
}
