/*
 * Writes a table of contents into the target model while walking the source model as an exporter.
 * ExportDocument fixes the search range and indexes the fields; then ExportParagraph resets the
 * per-paragraph state and picks a level, the run handlers gather text or act on TC and SEQ fields,
 * and the paragraph's closing run appends the entry. Each entry fills the last target paragraph
 * and opens a new one for the next. The source is changed too, since entries need bookmarks there
 * for their links and page numbers.
 */
#include "fields/zaDiveDizu.DocumentModel.Fields.SeqField.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.TcField.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.TocField.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.Strs.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "model/zaDiveDizu.DocumentModel.Hyperlink.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "model/zaDiveDizu.DocumentModel.TabFormatting.h"
#include "platform/Platform.Character.h"
#include "platform/Platform.Format.h"

#include <algorithm>
#include <utility>

namespace {

// "_Toc" names take up to nine digits.
constexpr int32_t TocNameLimit = 1000000000;

bool IsTocWhiteSpace(char16_t AChar) {
  return AChar == 11 || AChar == 12 || AChar == 14 || AChar == 160 || TdxCharacter::IsWhiteSpace(AChar);
}

TdxString TrimSpaces(const TdxString& AText) {
  size_t first = 0;
  size_t last = AText.size();
  while (first < last && IsTocWhiteSpace(AText[first])) ++first;
  while (last > first && IsTocWhiteSpace(AText[last - 1])) --last;
  return AText.substr(first, last - first);
}

bool Contains(const std::vector<int32_t>& ALevels, int32_t ALevel) {
  return std::find(ALevels.begin(), ALevels.end(), ALevel) != ALevels.end();
}

// The story must hold at least one paragraph. Entries are built in the paragraph this returns, so
// look it up again after an entry is appended.
TdxParagraph& LastParagraph(const TdxPieceTable& APieceTable) {
  const auto& paragraphs = *APieceTable.GetParagraphs();
  return *static_cast<TdxParagraph*>(paragraphs.GetItem(paragraphs.GetCount() - 1));
}

// Run indices count runs while log positions count characters; bookmarks and the search range use
// the latter.
int32_t RunLogPosition(TdxPieceTable& APieceTable, int32_t ARunIndex) {
  return TdxDocumentModelPosition::FromRunStart(&APieceTable, ARunIndex).LogPosition();
}

}  // namespace

TdxTocGenerator::TdxTocGenerator(TdxDocumentModel& ASourceModel, int32_t ARightTabPosition,
                                 const TdxTocGeneratorOptions& AOptions, TdxDocumentModel& ATargetModel)
    : TdxDocumentModelExporter(&ASourceModel, nullptr),
      FTargetDocumentModel(ATargetModel),
      FOptions(AOptions),
      FRightTabPosition(ARightTabPosition) {}

TdxTocGenerator::~TdxTocGenerator() = default;

TdxPieceTable& TdxTocGenerator::Source() const { return *GetDocumentModel()->GetPieceTable(); }
TdxPieceTable& TdxTocGenerator::Target() const { return *FTargetDocumentModel.GetPieceTable(); }

TdxString TdxTocGenerator::GenerateTocBookmarkName(TdxPieceTable& APieceTable) {
  // Among count + 1 consecutive numbers one is free, so the walk is bounded.
  const TdxBookmarkCollection& bookmarks = APieceTable.Bookmarks();
  const int32_t start = NumberingRandom(TocNameLimit);
  for (int32_t step = 0; step <= bookmarks.GetCount(); ++step) {
    // The number wraps at the limit: a start of 999999999 gives "_Toc999999999" and then "_Toc0".
    const TdxString name = Format(u"_Toc%d", {(start + step) % TocNameLimit});
    if (!bookmarks.FindByName(name)) return name;
  }
  TzaDiveDizuExceptions::ThrowInternalException();
}

void TdxTocGenerator::Export() { PerformExportPieceTable(Source(), [this] { ExportDocument(); }); }

void TdxTocGenerator::ExportDocument() {
  TdxPieceTable& source = Source();
  // The walk creates bookmarks in the source, so it is held in one update that the closing step
  // ends.
  source.DocumentModel()->BeginUpdate();
  TryFinally(
      [&] {
        const TdxBookmark* range = FOptions.FBookmarkName ? source.Bookmarks().FindByName(*FOptions.FBookmarkName)
                                                          : nullptr;
        // A bookmark from 10 to 15 gives the range 10 to 14, and an empty one at 10 gives just 10.
        // A name that is not found falls back to the whole story, as if none were given.
        FStart = range ? range->GetNormalizedStart() : 0;
        // Inclusive: a bookmark ends before the position its end names.
        FEnd = range ? std::max(FStart, range->GetNormalizedEnd() - 1) : source.GetDocumentEndLogPosition();
        const TdxFieldCollectionBase& fields = source.Fields();
        for (int32_t i = 0; i < fields.GetCount(); ++i) {
          TdxField& field = *fields.GetItem(i);
          // Keyed by run index, since ExportFieldCodeStartRun knows only the index of the run it
          // is visiting.
          FFieldsByCodeStart.emplace(field.Code().Start(), &field);
          const std::shared_ptr<IdxToken> token = FCalculator.GetFirstToken(source, field);
          if (token && token->GetTokenValue() == u"TOC")
            FTocFields.emplace_back(field.Code().Start(), field.Result().End());
        }
        FAnalyzeFields = true;
        TdxDocumentModelExporter::ExportDocument();
      },
      [&] {
        FTocFields.clear();
        FFieldsByCodeStart.clear();
        source.DocumentModel()->EndUpdate();
      });
  if (Target().GetIsEmpty())
    Target().InsertText(0, GetResString(szaDiveDizuExceptionNoTocEntriesFound));
}

// Narrows the walk to the paragraphs holding FStart and FEnd. Paragraphs are taken whole, so a
// heading that lies partly in the range is still listed; fields are checked by their own position
// later.
void TdxTocGenerator::ExportParagraphs(int32_t AFirstParagraphIndex, int32_t ALastParagraphIndex) {
  const int32_t first = std::max(AFirstParagraphIndex, Source().FindParagraphIndex(FStart));
  const int32_t last = std::min(ALastParagraphIndex, Source().FindParagraphIndex(FEnd));
  if (first <= last) TdxDocumentModelExporter::ExportParagraphs(first, last);
}

// The first matching entry of the additional styles wins, even over the style's own level: a style
// mapped to 3 lists at 3 although it carries 1. The paragraph's own level counts only when the
// option is set and the style has no positive level.
int32_t TdxTocGenerator::GetActualOutlineLevel(const TdxParagraph& AParagraph) const {
  const TdxParagraphStyle* style = AParagraph.GetParagraphStyle();
  for (const TdxStyleOutlineLevelInfo& info : FOptions.FAdditionalStyles)
    if (style && info.FStyleName == style->StyleName()) return info.FOutlineLevel;
  const int32_t styleLevel = style ? style->ParagraphProperties().GetOutlineLevel() : 0;
  if (!FOptions.FUseParagraphOutlineLevel || styleLevel > 0) return styleLevel;
  return AParagraph.GetOutlineLevel();
}

// Keeps a table of contents from listing its own entries: a paragraph is refused when its first
// run lies inside a TOC field, both ends included.
bool TdxTocGenerator::CanIncludeParagraphIntoToc(const TdxParagraph& AParagraph) const {
  const int32_t run = AParagraph.GetFirstRunIndex();
  return std::none_of(FTocFields.begin(), FTocFields.end(),
                      [&](const auto& AField) { return run >= AField.first && run <= AField.second; });
}

void TdxTocGenerator::AppendNumberingToParagraph(TdxParagraph& AParagraph) {
  const TdxString separator = AParagraph.GetListLevelSeparator();
  // This assigns rather than appends, so it has to run before the paragraph's runs add their text.
  FParagraphText = GetNumberingListText(AParagraph) + separator;
  if (separator == u"\t")
    if (const TdxParagraphProperties* level = AParagraph.GetListLevelParagraphProperties())
      FNumberingListIndent = level->GetFirstLineIndent();
}

int32_t TdxTocGenerator::ExportParagraph(TdxParagraph& AParagraph) {
  FPageNumberPrefix.clear();
  FParagraphText.clear();
  FNumberingListIndent = -1;
  const int32_t level = GetActualOutlineLevel(AParagraph);
  // -1 means the paragraph is not listed, and the picture and paragraph handlers test for it. A
  // matching SEQ field met later in the paragraph can still raise it to 1.
  FCurrentParagraphOutlineLevel = -1;
  if (Contains(FOptions.FHeaderLevels, level) && CanIncludeParagraphIntoToc(AParagraph)) {
    FCurrentParagraphOutlineLevel = level;
    if (AParagraph.IsInList()) AppendNumberingToParagraph(AParagraph);
  } else if (AParagraph.IsInList()) {
    GetNumberingListText(AParagraph);  // the counters advance for every list paragraph
  }
  return TdxDocumentModelExporter::ExportParagraph(AParagraph);
}

void TdxTocGenerator::ExportRun(int32_t ARunIndex) {
  // The handlers get the run but not its index, which they need for positions and for the field
  // lookup.
  FCurrentRunIndex = ARunIndex;
  TdxDocumentModelExporter::ExportRun(ARunIndex);
}

// Text is gathered even for a paragraph not listed so far, because a SEQ field further on may
// still turn it into an entry.
void TdxTocGenerator::ExportTextRun(TdxTextRun& ARun) {
  for (const char16_t c : ARun.GetText()) {
    if (c == 12) continue;
    FParagraphText += c == 11 ? u' ' : c;
  }
}

void TdxTocGenerator::ExportFieldCodeStartRun(TdxFieldCodeStartRun& ARun) {
  // Read before the base handler, which may change the level. Only outermost fields are processed;
  // a TC or SEQ nested in another field's code is passed over.
  const bool outermost = FieldLevel() == 0;
  TdxDocumentModelExporter::ExportFieldCodeStartRun(ARun);
  if (!FAnalyzeFields || !outermost || !InSearchRange(RunLogPosition(Source(), FCurrentRunIndex))) return;
  if (const auto found = FFieldsByCodeStart.find(FCurrentRunIndex); found != FFieldsByCodeStart.end())
    ProcessField(*found->second);
}

void TdxTocGenerator::ProcessField(TdxField& AField) {
  const TdxCalculatedFieldPtr parsed = FCalculator.ParseField(Source(), AField);
  if (const auto entry = std::dynamic_pointer_cast<TdxTocEntryField>(parsed)) {
    // Either a selected level or a matching group identifier is enough. Without a group in the
    // options, entries are chosen by level alone.
    const bool listed = Contains(FOptions.FEntriesLevels, entry->Level()) ||
                        (FOptions.FEntriesGroupId && entry->Id() == FOptions.FEntriesGroupId);
    const TdxString text = TrimSpaces(entry->Text());
    if (!listed || text.empty()) return;
    const int32_t start = RunLogPosition(Source(), FCurrentRunIndex) + 4;
    // The entry is written at once, so it precedes the entry of the paragraph that contains the
    // field, which is written at that paragraph's end.
    AppendTocEntry(text, ObtainTocBookmark(start, static_cast<int32_t>(text.size())), entry->Level());
  } else if (const auto sequence = std::dynamic_pointer_cast<TdxSequenceField>(parsed)) {
    if (!FOptions.FSequenceId || sequence->Id() != *FOptions.FSequenceId || sequence->HideResult()) return;
    // A caption is listed at level 1, replacing any heading level the paragraph had.
    FCurrentParagraphOutlineLevel = 1;
    if (FOptions.FPrefixedSequenceId && sequence->Id() == *FOptions.FPrefixedSequenceId)
      if (const TdxString number = GetSequenceFieldResultText(AField); !number.empty())
        FPageNumberPrefix = number + FOptions.FDelimiter.value_or(u"-");
  }
}

// Takes the number from the result already in the source instead of counting again, so a SEQ field
// that was not updated contributes its old number.
TdxString TdxTocGenerator::GetSequenceFieldResultText(TdxField& AField) const {
  return TrimSpaces(AField.Result().GetText(Source()));
}

void TdxTocGenerator::ExportInlinePictureRun(TdxInlinePictureRun& ARun) {
  if (FCurrentParagraphOutlineLevel < 0) return;
  TdxPieceTable& target = Target();
  size_t first = 0;
  while (first < FParagraphText.size() && IsTocWhiteSpace(FParagraphText[first])) ++first;
  // The text before the picture is written first to keep the order. Only its leading blanks go,
  // since trailing ones separate it from the picture; text made up of blanks is dropped.
  if (first < FParagraphText.size()) target.InsertText(target.GetDocumentEndLogPosition(), FParagraphText.substr(first));
  FParagraphText.clear();
  // The image is cloned into the target's cache because the reference in the run belongs to the
  // source model.
  const std::unique_ptr<TdxOfficeImageReference> picture = ARun.GetImage().Clone(&FTargetDocumentModel.ImageCache());
  target.InsertInlinePicture(target.GetDocumentEndLogPosition(), *picture, 100, 100);
}

void TdxTocGenerator::ExportParagraphRun(TdxParagraphRun& ARun) {
  if (FCurrentParagraphOutlineLevel < 0) return;
  const TdxString text = TrimSpaces(FParagraphText);
  TdxPieceTable& target = Target();
  const TdxParagraph& last = LastParagraph(target);
  // Empty text alone does not end the matter: a picture already written makes the last paragraph
  // non-empty, and it still needs its page number, style and closing paragraph.
  if (text.empty() && last.GetIsEmpty()) return;
  auto& paragraph = static_cast<TdxParagraph&>(*ARun.GetParagraph());
  AppendTocEntry(text, ObtainTocBookmarkForHeaderOrOutline(paragraph), FCurrentParagraphOutlineLevel);
}

void TdxTocGenerator::AppendTocEntry(const TdxString& AText, const TdxBookmark& ABookmark, int32_t ALevel) {
  TdxPieceTable& target = Target();
  TdxParagraph& paragraph = LastParagraph(target);
  const bool withPageNumber = !Contains(FOptions.FNoPageNumberLevels, ALevel);
  TdxString text = AText;
  if (withPageNumber) {
    // A missing and an empty separator both mean a tab, which also needs the right-aligned dotted
    // stop set below. With the separator ", " the title "Intro" becomes "Intro, " and no stop is
    // added.
    const bool tab = !FOptions.FPageNumberSeparator || FOptions.FPageNumberSeparator->empty();
    text += (tab ? TdxString(u"\t") : *FOptions.FPageNumberSeparator) + FPageNumberPrefix;
    if (tab) {
      TdxTabFormattingInfo tabs;
      tabs.Add(TdxTabInfo(FRightTabPosition, TzaDiveDizuTabAlignmentType::Right, TzaDiveDizuTabLeaderType::Dots));
      paragraph.SetOwnTabs(tabs);
    }
  }
  const int32_t entryStart = target.GetDocumentEndLogPosition();
  target.InsertText(entryStart, text);
  if (withPageNumber) {
    // The code is inserted as plain text and then turned into a field, so the length must match
    // exactly: "PAGEREF _Toc5" is 13 characters.
    const TdxString code = u"PAGEREF " + ABookmark.Name();
    const int32_t codeStart = target.GetDocumentEndLogPosition();
    target.InsertText(codeStart, code);
    target.CreateField(codeStart, static_cast<int32_t>(code.size()));
  }
  // The link covers the title, separator and prefix but not the page number field. It comes after
  // that field because creating it could shift the later positions, codeStart among them.
  if (FOptions.FCreateHyperlinks && !text.empty()) {
    TdxHyperlinkInfo link;
    link.SetAnchor(ABookmark.Name());
    target.CreateHyperlink(entryStart, static_cast<int32_t>(text.size()), link);
  }
  // The style goes first, since the tab step reads the style's tabs and the left indent that
  // results from it.
  ApplyParagraphStyle(paragraph, ALevel);
  ApplyTabsToParagraph(paragraph);
  target.InsertParagraph(target.GetDocumentEndLogPosition());
}

// Prefers the target's own style for the level, then a copy of the source's, and creates one only
// when neither model has it. A negative index means there is none.
void TdxTocGenerator::ApplyParagraphStyle(TdxParagraph& ATarget, int32_t ALevel) {
  TdxParagraphStyleCollection& styles = *FTargetDocumentModel.GetParagraphStyles();
  int32_t index = styles.GetTocStyle(ALevel);
  if (index < 0) {
    const TdxParagraphStyleCollection& sourceStyles = *GetDocumentModel()->GetParagraphStyles();
    const int32_t sourceIndex = sourceStyles.GetTocStyle(ALevel);
    index = sourceIndex >= 0 ? sourceStyles.GetItem(sourceIndex)->Copy(FTargetDocumentModel)
                             : styles.CreateTocStyle(ALevel);
  }
  ATarget.SetParagraphStyleIndex(index);
}

void TdxTocGenerator::ApplyTabsToParagraph(TdxParagraph& ATarget) {
  std::unique_ptr<TdxTabFormattingInfo> own = ATarget.GetOwnTabs();
  // Adds the stop that the tab after a list number runs to, measured from the left indent. -1
  // marks an entry without such a tab, while 0 is a valid indent.
  if (FNumberingListIndent >= 0)
    own->Add(TdxTabInfo(ATarget.GetLeftIndent() + FNumberingListIndent));
  const int32_t styleCount = ATarget.GetParagraphStyle()->GetTabs()->GetCount();
  const int32_t keep = std::max(0, own->GetCount() - styleCount);
  TdxTabFormattingInfo kept;
  for (int32_t i = 0; i < keep; ++i) kept.Add(own->GetItem(i));
  ATarget.SetOwnTabs(kept);
}

// Finds the first visible, non-blank character outside field codes, so that a link lands on the
// title itself. A run at position 100 holding two spaces and "Intro" gives 102. Field results
// count, because the level is back to 0 after the code ends. The paragraph's last run is not
// searched, and a paragraph with no such character gives its own start.
int32_t TdxTocGenerator::CalculateActualParagraphPosition(TdxParagraph& AParagraph) const {
  TdxPieceTable& source = Source();
  int32_t fieldLevel = 0;
  for (int32_t i = AParagraph.GetFirstRunIndex(); i < AParagraph.GetLastRunIndex(); ++i) {
    TdxRunBase& run = *source.GetRuns()->GetItem(i);
    if (dynamic_cast<TdxFieldCodeStartRun*>(&run)) ++fieldLevel;
    if (dynamic_cast<TdxFieldCodeEndRun*>(&run)) --fieldLevel;
    const auto* text = dynamic_cast<TdxTextRun*>(&run);
    if (!text || fieldLevel > 0 || text->GetHidden()) continue;
    const std::u16string chars = text->GetText();
    for (size_t offset = 0; offset < chars.size(); ++offset)
      if (!IsTocWhiteSpace(chars[offset])) return RunLogPosition(source, i) + static_cast<int32_t>(offset);
  }
  return AParagraph.GetLogPosition();
}

TdxBookmark& TdxTocGenerator::ObtainTocBookmarkForHeaderOrOutline(TdxParagraph& AParagraph) {
  const int32_t start = CalculateActualParagraphPosition(AParagraph);
  // The length is held at zero or more, so a start at or past the paragraph's end gives an empty
  // span.
  return ObtainTocBookmark(start, std::max(0, AParagraph.GetEndLogPosition() - start));
}

TdxBookmark& TdxTocGenerator::ObtainTocBookmark(int32_t AStart, int32_t ALength) {
  TdxPieceTable& source = Source();
  // The index is filled from the source on first use. When several bookmarks share a span, the
  // first in the collection is kept.
  if (FBookmarksBySpan.empty()) {
    const TdxBookmarkCollection& bookmarks = source.Bookmarks();
    for (int32_t i = 0; i < bookmarks.GetCount(); ++i) {
      TdxBookmark* bookmark = bookmarks.GetItem(i);
      FBookmarksBySpan.emplace(std::pair(bookmark->GetNormalizedStart(), bookmark->GetNormalizedEnd()), bookmark);
    }
  }
  // Any bookmark with exactly this span is reused whatever its name, so generating again does not
  // pile up new ones. Start 120 and length 8 look up the pair 120 and 128; a miss leaves a null
  // slot, which the new bookmark fills for later requests.
  TdxBookmark*& found = FBookmarksBySpan[std::pair(AStart, AStart + ALength)];
  if (!found) found = source.CreateBookmark(AStart, ALength, GenerateTocBookmarkName(source));
  return *found;
}
