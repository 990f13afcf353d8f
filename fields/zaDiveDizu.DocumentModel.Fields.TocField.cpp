/*
 * Turns the switches of a TOC field into generator options and delivers the finished table as a
 * document model of its own. Initialize fills FOptions; BeforeCalculateFields lets a generator
 * write the entries into FTargetModel and fetches the page layout service. GetCalculatedValueCore
 * then takes both, updates the page references inside the result and hands the model over as the
 * field's value. The two calculation steps therefore belong together in that order: without a
 * prepared model the value is empty text.
 */
#include "fields/zaDiveDizu.DocumentModel.Fields.TocField.h"

#include "fields/zaDiveDizu.DocumentModel.Fields.PageRefField.h"
#include "foundation/zaDiveDizu.ServiceUtils.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"

namespace {

constexpr char16_t DefaultLevels[] = u"1-9";

std::optional<int32_t> ParseInteger(const TdxString& AText) {
  // Nine digits at most keep the value within int32_t, since 999999999 still fits. A sign or an
  // inner blank fails the digit test below.
  if (AText.empty() || AText.size() > 9) return std::nullopt;
  int32_t value = 0;
  for (const char16_t c : AText) {
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + (c - u'0');
  }
  return value;
}

TdxString Trimmed(const TdxString& AText) {
  const auto first = AText.find_first_not_of(u' ');
  // Text of blanks alone has no first character to cut from, so it ends here as empty. Only the
  // space character counts as blank; a tab stays.
  if (first == TdxString::npos) return {};
  return AText.substr(first, AText.find_last_not_of(u' ') - first + 1);
}

// Empty parts are kept, so n separators give n + 1 parts: "a,,b" gives "a", "" and "b", and text
// without a separator comes back as one part.
std::vector<TdxString> Split(const TdxString& AText, char16_t ASeparator) {
  std::vector<TdxString> parts;
  size_t start = 0;
  for (size_t at; (at = AText.find(ASeparator, start)) != TdxString::npos; start = at + 1)
    parts.push_back(AText.substr(start, at - start));
  parts.push_back(AText.substr(start));
  return parts;
}

bool IsEmptyText(const std::optional<TdxString>& AText) { return !AText || AText->empty(); }

}  // namespace

std::optional<TdxTocGeneratorOptions::TLevels> TdxTocGeneratorOptions::ParseLevels(
    const std::optional<TdxString>& AText) {
  if (IsEmptyText(AText)) return std::nullopt;
  const std::vector<TdxString> parts = Split(*AText, u'-');
  // A single number such as "3" is one part and "1-2-3" is three, so both are refused. "-3" has
  // two parts, but the empty first one fails in ParseInteger.
  if (parts.size() != 2) return std::nullopt;
  const std::optional<int32_t> first = ParseInteger(Trimmed(parts[0]));
  const std::optional<int32_t> last = ParseInteger(Trimmed(parts[1]));
  if (!first || !last || *last < *first) return std::nullopt;
  TLevels levels;
  // " 2 - 4 " arrives here as 2 and 4 and yields 2, 3, 4.
  for (int32_t level = *first; level <= *last; ++level) levels.push_back(level);
  return levels;
}

// Malformed text falls back to the default just as missing text does, so a caller can't tell the
// two apart.
TdxTocGeneratorOptions::TLevels TdxTocGeneratorOptions::LevelsOrDefault(const std::optional<TdxString>& AText,
                                                                        const TdxString& ADefault) {
  if (auto levels = ParseLevels(AText)) return *levels;
  return ParseLevels(ADefault).value_or(TLevels{});
}

std::vector<TdxStyleOutlineLevelInfo> TdxTocGeneratorOptions::ParseAdditionalStyles(
    const std::optional<TdxString>& AText) {
  std::vector<TdxStyleOutlineLevelInfo> styles;
  if (IsEmptyText(AText)) return styles;
  const std::vector<TdxString> items = Split(*AText, u',');
  // Items are taken two at a time and an unpaired last one is ignored. "Title,1,Quote,x,Note,3"
  // gives Title at 1 and Note at 3: the bad middle pair is skipped whole, so later names stay
  // matched with their levels.
  for (size_t i = 0; i + 1 < items.size(); i += 2) {
    const TdxString name = Trimmed(items[i]);
    const std::optional<int32_t> level = ParseInteger(Trimmed(items[i + 1]));
    if (!name.empty() && level && *level <= 9) styles.push_back({name, *level});
  }
  return styles;
}

const TdxSwitchTable& TdxTocField::GetSwitchesWithArguments() const {
  // Built once and shared by the TOC fields. The switches u and h are absent because Initialize
  // reads them as plain flags; n is listed, yet may also stand without an argument.
  static const TdxSwitchTable table = MakeSwitchTable({u"o", u"n", u"t", u"l", u"f", u"a", u"b", u"c", u"d", u"p", u"s"});
  return table;
}

void TdxTocField::Initialize(TdxSimplePieceTable& APieceTable, std::unique_ptr<TdxInstructionCollection> AInstructions) {
  // The instructions are moved away here, so from now on they are read through Switches().
  TdxCalculatedFieldBase::Initialize(APieceTable, std::move(AInstructions));
  const TdxInstructionCollection& switches = Switches();
  TdxTocGeneratorOptions& options = FOptions;
  // Starting from defaults matters when a field is initialized again: FNoPageNumberLevels, for
  // one, is assigned only if the n switch is present and would otherwise keep its old levels.
  options = TdxTocGeneratorOptions();
  options.FPageNumberSeparator = switches.GetString(u"p");
  options.FUseParagraphOutlineLevel = switches.GetBool(u"u");
  options.FCreateHyperlinks = switches.GetBool(u"h");
  options.FHeaderLevels = TdxTocGeneratorOptions::LevelsOrDefault(switches.GetString(u"o"), DefaultLevels);
  options.FBookmarkName = switches.GetString(u"b");
  // The bare switch selects levels 1 to 9; without the switch the list stays empty.
  if (switches.GetBool(u"n")) {
    const std::optional<TdxString> levels = switches.GetString(u"n");
    options.FNoPageNumberLevels = TdxTocGeneratorOptions::LevelsOrDefault(levels, DefaultLevels);
  }
  options.FAdditionalStyles = TdxTocGeneratorOptions::ParseAdditionalStyles(switches.GetString(u"t"));
  // Entry and sequence switches replace headings as the source. This clears lists filled above, so
  // it must not be called before both are set.
  const auto dropHeadings = [&] {
    options.FHeaderLevels.clear();
    options.FAdditionalStyles.clear();
  };
  // Unlike the o switch there is no default here: a malformed range leaves the list empty and the
  // headings in place.
  options.FEntriesLevels = TdxTocGeneratorOptions::ParseLevels(switches.GetString(u"l")).value_or(TdxTocGeneratorOptions::TLevels{});
  if (!options.FEntriesLevels.empty()) dropHeadings();
  options.FEntriesGroupId = switches.GetString(u"f");
  if (!IsEmptyText(options.FEntriesGroupId)) dropHeadings();
  options.FSequenceId = switches.GetString(u"c");
  // A sequence also overrides the entry group: with both f and c given, only FSequenceId remains
  // set. FEntriesLevels is not touched.
  if (!IsEmptyText(options.FSequenceId)) {
    dropHeadings();
    options.FEntriesGroupId.reset();
  }
  options.FPrefixedSequenceId = switches.GetString(u"s");
  options.FDelimiter = switches.GetString(u"d");
  if (IsEmptyText(options.FDelimiter)) options.FDelimiter = TdxString(1, u'-');
}

// The tab goes to the right edge of the text area. With a page width of 12240 and margins of 1440
// on both sides the result is 9360.
int32_t TdxTocField::RightTabPosition(TdxSimplePieceTable& APieceTable, const TdxField& AField) {
  auto& model = static_cast<TdxDocumentModel&>(*APieceTable.DocumentModel());
  const TdxSectionCollection& sections = *model.GetSections();
  TdxSection* section = sections.GetItem(0);
  // Paragraph indexes are compared with sections only for the main story; a field in another piece
  // table uses the first section.
  if (&APieceTable == model.GetPieceTable()) {
    const int32_t paragraph = APieceTable.GetRuns()->GetItem(AField.GetFirstRunIndex())->GetParagraph()->GetIndex();
    // The first section ending at or after the paragraph contains it: with last paragraphs 4 and
    // 9, paragraph 6 lies in the second.
    for (int32_t i = 0; i < sections.GetCount(); ++i)
      if (sections.GetItem(i)->LastParagraphIndex() >= paragraph) {
        section = sections.GetItem(i);
        break;
      }
  }
  return section->Page().GetWidth() - section->Margins().GetLeft() - section->Margins().GetRight();
}

void TdxTocField::BeforeCalculateFields(TdxSimplePieceTable& APieceTable, TdxField& AField) {
  TdxCalculatedFieldBase::BeforeCalculateFields(APieceTable, AField);
  auto& source = static_cast<TdxDocumentModel&>(*APieceTable.DocumentModel());
  FTargetModel = source.GetFieldResultModel();
  {
    // The generator holds references to FOptions and the target model, so its scope ends before
    // the model can be moved on.
    TdxTocGenerator generator(source, RightTabPosition(APieceTable, AField), FOptions, *FTargetModel);
    generator.Export();
  }
  FDocumentLayoutService = source.GetService<IdxFieldPageLayoutService>();
}

TdxCalculatedFieldValuePtr TdxTocField::GetCalculatedValueCore(TdxSimplePieceTable& ASourcePieceTable,
                                                               TdxMailMergeDataMode, TdxField&) {
  // Both members are moved out, leaving the field empty; another call needs a new
  // BeforeCalculateFields first.
  std::unique_ptr<TdxDocumentModel> target = std::move(FTargetModel);
  const std::shared_ptr<IdxFieldPageLayoutService> layout = std::move(FDocumentLayoutService);
  if (!target) return std::make_shared<TdxCalculatedFieldValue>(TdxVariant(u""));
  if (layout) {
    auto* source = static_cast<TdxDocumentModel*>(ASourcePieceTable.DocumentModel())->GetPieceTable();
    // The entries refer to bookmarks of the source's main story, which the target lacks, so the
    // lookup is directed there while fields update.
    TdxServiceUtils::ReplaceService<IdxBookmarkResolutionService>(*target, std::make_shared<TdxBookmarkResolutionService>(source));
    TdxServiceUtils::ReplaceService<IdxFieldPageLayoutService>(*target, layout);
    // The services are removed even if the update throws, so the target does not keep a resolver
    // pointing into the source.
    TryFinally([&] { target->GetPieceTable()->FieldUpdater().UpdateFields(TdxUpdateFieldOperationType::Normal); },
               [&] {
                 target->RemoveService<IdxBookmarkResolutionService>();
                 target->RemoveService<IdxFieldPageLayoutService>();
               });
  }
  return std::make_shared<TdxCalculatedFieldValue>(std::unique_ptr<TdxCustomDocumentModel>(std::move(target)));
}
