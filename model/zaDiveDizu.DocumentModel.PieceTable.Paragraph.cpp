// The full story's paragraph (its cell, its list, its number text), the story's list
// counters, and the mapping of lists from one document into another that copying
// paragraphs uses.

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include "model/zaDiveDizu.DocumentModel.FontTable.h"
#include "model/zaDiveDizu.DocumentModel.OrdinalNumberConverters.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "platform/Platform.Exceptions.h"
#include "platform/Platform.Format.h"

#include <algorithm>
#include <mutex>

namespace {

// The language list numbers are converted in.
constexpr TdxLanguageId NumberingLanguageId = 1033;

// The background formatter numbers the list items it lays out while the user-interface
// thread asks for numbers too; the cache's walk down the story is one at a time.
// Recursive: a walk that restarts clears the cache under the lock it holds.
std::recursive_mutex& CalculatorCacheLock() {
  // There is one lock for the whole process, so walks over two different documents wait for each
  // other as well.
  static std::recursive_mutex lock;
  return lock;
}

}  // namespace

// ---- structure ----

TdxPieceTable& TdxParagraph::Story() const { return *static_cast<TdxPieceTable*>(PieceTable()); }

TdxDocumentModel& TdxParagraph::Model() const { return *Story().GetDocumentModel(); }

// The cell is looked up by the paragraph's current index in the story's tables and is null outside
// a table.
TdxTableCell* TdxParagraph::GetCellCore() const { return Story().MyTables().GetCell(GetIndex()); }

bool TdxParagraph::IsInCell() const { return Story().MyTables().IsInCell(GetIndex()); }

std::unique_ptr<TdxMergedFrameProperties> TdxParagraph::GetActualFrameProperties(
    bool AIgnoreTableFloatingPosition) const {
  if (!AIgnoreTableFloatingPosition) {
    // In a table that floats, the table's own position applies, so the paragraph reports no frame.
    // Passing true skips this test and gives the paragraph's frame even there.
    const TdxTableCell* cell = GetCellCore();
    if (cell && cell->GetTable()->UseFloatingPosition()) return nullptr;
  }
  return TdxSimpleParagraph::GetActualFrameProperties(AIgnoreTableFloatingPosition);
}

// ---- numbering ----

int32_t TdxParagraph::GetAbstractNumberingListIndex() const {
  // -1 stands for no list; the counter walk in GetRangeListCounters skips paragraphs that answer
  // so.
  const TdxNumberingList* list = GetParagraphNumberingList(*this);
  return list ? list->AbstractNumberingListIndex() : -1;
}

TdxAbstractNumberingList* TdxParagraph::GetAbstractNumberingList() const {
  return GetParagraphAbstractNumberingList(*this);
}

const TdxAbstractListLevel* TdxParagraph::GetCurrentLevel() const {
  const TdxNumberingList* list = GetParagraphNumberingList(*this);
  if (!list) return nullptr;
  const int32_t level = GetListLevelIndex();
  const TdxListLevelCollection& levels = list->GetLevels();
  // Null means either no list or a level index the list does not have: with nine levels, index 9
  // gives null. Callers that need a number treat both alike.
  return level >= 0 && level < levels.Count() ? &levels.GetItem(level) : nullptr;
}

TdxParagraphProperties* TdxParagraph::GetListLevelParagraphProperties() const {
  return IsInList() ? &GetCurrentLevel()->GetParagraphProperties() : nullptr;
}

TdxParagraphProperties* TdxParagraph::GetOwnListLevelParagraphProperties() const {
  // Only a list set on the paragraph itself counts here; a level reached through the style gives
  // null. GetParentMergedParagraphProperties draws the same line, as the two kinds rank
  // differently against the style.
  return IsInNonStyleList() ? GetListLevelParagraphProperties() : nullptr;
}

int32_t TdxParagraph::GetOwnListLevelParagraphPropertiesIndex() const {
  const TdxParagraphProperties* properties = GetOwnListLevelParagraphProperties();
  // The index serves as part of the key in TryUseParentMergedCachedResult, where -1 stands for no
  // level of its own.
  return properties ? properties->GetIndex() : -1;
}

TdxString TdxParagraph::GetListLevelSeparator() const {
  const TdxAbstractListLevel* level = GetCurrentLevel();
  // A zero character means no separator. It has to become an empty string, as a string holding the
  // zero would have length 1.
  const char16_t separator = level ? level->GetListLevelProperties().GetSeparator() : u'\0';
  return separator == u'\0' ? TdxString() : TdxString(1, separator);
}

TdxString TdxParagraph::GetNumberingListText() const {
  // Asking for the counters may walk the story from its start, and this happens before the fixed
  // texts are consulted.
  return GetNumberingListText(Story().GetRangeListCounters(*this));
}

TdxString TdxParagraph::GetNumberingListText(const std::vector<int32_t>& ACounters) const {
  // Fixed texts come first: where the story has one for this paragraph, it is returned as it
  // stands and the counters are ignored. Only paragraphs missing from the map are numbered by
  // calculation.
  if (const TdxNumberingListTexts* texts = Story().PreCalculatedNumberingListTexts()) {
    const auto found = texts->find(this);
    if (found != texts->end()) return found->second;
  }
  const TdxAbstractListLevel* level = GetCurrentLevel();
  if (!level) return {};
  const TdxListLevelProperties& values = level->GetListLevelProperties();
  TdxString result = Format(values.GetDisplayFormatString(), ACounters, GetParagraphNumberingList(*this)->GetLevels(),
                            NumberingLanguageId, values.GetConvertPreviousLevelNumberingToDecimal());
  // A bullet is a single character, so anything the format string puts after it is cut off.
  if (level->GetBulletLevel() && result.size() > 1) result.resize(1);
  return result;
}

TdxString TdxParagraph::Format(const TdxString& AFormatString, const std::vector<int32_t>& AArgs,
                               const TdxListLevelCollection& ALevels, TdxLanguageId ALanguageId,
                               bool ADisplayAllLevelsUsingArabicNumerals) {
  using NF = TzaDiveDizuNumberingFormat;
  std::vector<TdxFormatArg> texts;
  // Counters without a level, and levels without a counter, are left out: two counters against
  // nine levels give two texts.
  const size_t count = std::min(AArgs.size(), static_cast<size_t>(ALevels.Count()));
  for (size_t i = 0; i < count; ++i) {
    NF format = ALevels.GetItem(static_cast<int32_t>(i)).GetListLevelProperties().GetFormat();
    // This stands before the test for None, so under the flag a None level is shown as a decimal
    // number too. A Roman level at 2 then reads 2 instead of II, while DecimalZero keeps its form.
    if (ADisplayAllLevelsUsingArabicNumerals && format != NF::Decimal && format != NF::DecimalZero)
      format = NF::Decimal;
    // A level without a number shows nothing where a deeper level names it.
    if (format == NF::None) {
      // The empty text still takes its place in the list, because placeholders go by position;
      // leaving it out would shift the deeper levels by one.
      texts.emplace_back(TdxString());
      continue;
    }
    texts.emplace_back(TdxOrdinalBasedNumberConverter::CreateConverter(format, ALanguageId)->ConvertNumber(AArgs[i]));
  }
  try {
    return ::Format(AFormatString, std::span<const TdxFormatArg>(texts));
  } catch (const EPlatformConversion&) {
    // A placeholder beyond the counters: the first number stands alone.
    return texts.empty() ? TdxString() : std::get<TdxString>(texts.front().Value());
  }
}

std::unique_ptr<TdxMergedCharacterProperties> TdxParagraph::GetNumerationCharacterProperties() const {
  const TdxAbstractListLevel* level = GetCurrentLevel();
  if (!level) return nullptr;
  using U = TzaDiveDizuUsedCharacterFormattingOption;
  // The number looks like the paragraph mark wherever its level says nothing. The level's
  // properties are the base and the mark's are merged in behind them.
  const std::unique_ptr<TdxMergedCharacterProperties> mark =
      Story().GetRuns()->GetItem(GetLastRunIndex())->GetMergedCharacterProperties();
  // Options are switched off before the merge, so the mark's underline never reaches the number
  // and its bold and italic never reach a bullet. A level that sets these itself still shows them,
  // since only the mark's copy is changed.
  mark->Options().SetValue(U::UseFontUnderlineType, false);
  if (level->GetBulletLevel()) {
    mark->Options().SetValue(U::UseFontBold, false);
    mark->Options().SetValue(U::UseFontItalic, false);
  }
  auto result = std::make_unique<TdxMergedCharacterProperties>(level->GetCharacterProperties());
  result->Merge(*mark);
  return result;
}

int32_t TdxParagraph::GetNumerationFontCacheIndex() const {
  const std::unique_ptr<TdxMergedCharacterProperties> properties = GetNumerationCharacterProperties();
  // -1 says there is no number to draw; GetNumerationFontInfo turns it into null before it reaches
  // the font cache.
  if (!properties) return -1;
  return CalcDocumentFontIndex(Model(), properties->Info());
}

TdxFontInfo* TdxParagraph::GetNumerationFontInfo() const {
  const int32_t index = GetNumerationFontCacheIndex();
  return index < 0 ? nullptr : Model().GetFontCache()->GetItem(index);
}

bool TdxParagraph::ShouldExportNumbering() const {
  int32_t index = GetNumberingListIndex();
  // For -2 the list of the style is looked at instead. An index still negative after that means
  // there is no numbering to export.
  if (index == -2) index = GetParagraphStyle()->GetNumberingListIndex();
  if (index < 0) return false;
  const TdxNumberingList& list = *Model().GetNumberingLists().GetItem(index);
  const TdxNumberingOptions& numbering = Model().GetDocumentCapabilities()->Numbering();
  // What decides is whether the document allows this kind of list. Every type other than simple
  // and bullet falls under the multilevel option.
  switch (TdxNumberingListHelper::GetListType(list)) {
    case TzaDiveDizuNumberingType::Simple:
      return numbering.SimpleAllowed();
    case TzaDiveDizuNumberingType::Bullet:
      return numbering.BulletedAllowed();
    default:
      return numbering.MultiLevelAllowed();
  }
}

// ---- formatting ----

namespace {

// Fills AResult (made at the first source) from ASource; a missing source adds nothing.
template <class TMerged>
void FillFrom(std::unique_ptr<TMerged>& AResult, std::unique_ptr<TMerged> ASource) {
  // The first source is taken over whole and later ones are merged into it, so the order of the
  // calls is the order of precedence.
  if (!ASource) return;
  if (AResult)
    AResult->Merge(*ASource);
  else
    AResult = std::move(ASource);
}

// Where ACell lies in its table, for the parts of the styles that apply to it.
struct TCellPlace {
  TdxConditionalRowType Row;
  TdxConditionalColumnType Column;
};

TCellPlace PlaceOf(const TdxTableCell& ACell) {
  const TdxTable& table = *ACell.GetTable();
  const int32_t rowIndex = ACell.GetRowIndex();
  // The column type depends on the row as well as on the cell's place in it, so the row index goes
  // into both lookups.
  return {table.GetRowTypeByIndex(rowIndex), table.GetColumnTypeByIndex(rowIndex, ACell.GetIndexInRow())};
}

// What the cell style and then the table style give the text of ACell; none without either style.
std::unique_ptr<TdxMergedCharacterProperties> TableCharacterProperties(const TdxTableCell& ACell) {
  // Both styles need the place here, so it is worked out once. The cell style is filled in first
  // and so stands over the table style.
  const TCellPlace place = PlaceOf(ACell);
  std::unique_ptr<TdxMergedCharacterProperties> result;
  if (const TdxTableCellStyle* cellStyle = ACell.GetTableCellStyle())
    FillFrom(result, cellStyle->GetMergedCharacterProperties(place.Row, place.Column));
  if (const TdxTableStyle* style = ACell.GetTable()->GetTableStyle())
    FillFrom(result, style->GetMergedCharacterProperties(place.Row, place.Column));
  return result;
}

// A cell style's paragraph properties have no parts.
std::unique_ptr<TdxMergedParagraphProperties> TableParagraphProperties(const TdxTableCell& ACell) {
  std::unique_ptr<TdxMergedParagraphProperties> result;
  if (const TdxTableCellStyle* cellStyle = ACell.GetTableCellStyle())
    FillFrom(result, cellStyle->GetMergedParagraphProperties());
  if (const TdxTableStyle* style = ACell.GetTable()->GetTableStyle()) {
    // Only the table style is asked by row and column, so the place is not worked out when the
    // table has no style.
    const TCellPlace place = PlaceOf(ACell);
    FillFrom(result, style->GetMergedParagraphProperties(place.Row, place.Column));
  }
  return result;
}

}  // namespace


std::unique_ptr<TdxMergedParagraphProperties> TdxParagraph::GetParentMergedParagraphProperties() const {
  std::unique_ptr<TdxMergedParagraphProperties> result = GetParagraphStyle()->GetMergedParagraphProperties();
  if (const TdxParagraphProperties* level = GetListLevelParagraphProperties()) {
    // The rank of the list level depends on where the list comes from. A list set on the paragraph
    // stands over the style, so the level becomes the base and the style fills in the rest: a
    // level indent of 720 beats a style indent of 0. A list given by the style comes behind the
    // style's own values, and there the 0 stays.
    if (IsInNonStyleList()) {
      auto own = std::make_unique<TdxMergedParagraphProperties>(*level);
      own->Merge(*result);
      result = std::move(own);
    } else {
      result->Merge(*level);
    }
  }
  // The table's styles come after the paragraph style and the list level, and what the simple
  // paragraph has as parent comes last, filling only what is still open.
  if (const TdxTableCell* cell = GetCellCore())
    if (const auto table = TableParagraphProperties(*cell)) result->Merge(*table);
  result->Merge(*TdxSimpleParagraph::GetParentMergedParagraphProperties());
  return result;
}

// The same order as for paragraph properties, but without a list level: paragraph style, then cell
// and table styles, then what the simple paragraph gives. The level's character properties affect
// only the number, through GetNumerationCharacterProperties.
std::unique_ptr<TdxMergedCharacterProperties> TdxParagraph::GetMergedCharacterProperties() const {
  std::unique_ptr<TdxMergedCharacterProperties> result = GetParagraphStyle()->GetMergedCharacterProperties();
  if (const TdxTableCell* cell = GetCellCore())
    if (const auto table = TableCharacterProperties(*cell)) result->Merge(*table);
  result->Merge(*TdxSimpleParagraph::GetMergedCharacterProperties());
  return result;
}

bool TdxParagraph::TryUseMergedCharacterCachedResult(
    TdxParagraphMergedCharacterPropertiesCachedResult& ACachedResult) const {
  const TdxTableCell* cell = GetCellCore();
  // The old cell is compared before the new one is stored. The base is called in a statement of
  // its own, so it runs even when the cell differs and the result of neither test is lost.
  const bool sameCell = ACachedResult.TableCell() == cell;
  const bool sameStyle = TdxSimpleParagraph::TryUseMergedCharacterCachedResult(ACachedResult);
  ACachedResult.SetTableCell(cell);
  return sameStyle && sameCell;
}

bool TdxParagraph::TryUseParentMergedCachedResult(TdxParagraphMergedParagraphPropertiesCachedResult& ACachedResult,
                                                  int32_t ATableStyleIndex) const {
  const int32_t ownLevel = GetOwnListLevelParagraphPropertiesIndex();
  // An entry matches only if all four keys agree; a paragraph properties index below 0 marks an
  // entry made for the parent properties alone.
  if (ACachedResult.ParagraphPropertiesIndex() < 0 && ACachedResult.ParagraphStyleIndex() == ParagraphStyleIndex() &&
      ACachedResult.OwnListLevelParagraphPropertiesIndex() == ownLevel &&
      ACachedResult.TableStyleParagraphPropertiesIndex() == ATableStyleIndex)
    return true;
  // On a miss the keys are rewritten at once, so the caller must store a freshly merged result to
  // go with them. With style 2 and table style index 5 stored, a paragraph with 2 and 6 gets false
  // and the entry then reads 2 and 6.
  ACachedResult.SetParagraphPropertiesIndex(-1);
  ACachedResult.SetParagraphStyleIndex(ParagraphStyleIndex());
  ACachedResult.SetOwnListLevelParagraphPropertiesIndex(ownLevel);
  ACachedResult.SetTableStyleParagraphPropertiesIndex(ATableStyleIndex);
  return false;
}

// The paragraph's own tabs are the base, and those of its list level and style are merged in
// behind them.
std::unique_ptr<TdxTabFormattingInfo> TdxParagraph::GetTabs() const { return GetOwnTabs()->Merge(*GetParentTabs()); }

std::unique_ptr<TdxTabFormattingInfo> TdxParagraph::GetParentTabs() const {
  std::unique_ptr<TdxTabFormattingInfo> style = GetParagraphStyle()->GetTabs();
  const TdxAbstractListLevel* level = IsInList() ? GetCurrentLevel() : nullptr;
  // The level's tabs stand over the style's. A level without tabs, or no level at all, leaves the
  // style's as they are.
  if (!level || level->GetTabs().GetInfo().GetCount() == 0) return style;
  return level->GetTabs().GetInfo().Merge(*style);
}

// ---- spacing ----

namespace {

// An amount a paragraph sets itself stands over the automatic spacing its style gives.
bool HasBeforeAutoSpacing(const TdxSimpleParagraph& AParagraph) {
  const TdxParagraphProperties& own = AParagraph.ParagraphProperties();
  // With automatic spacing from the style and an own amount before of 6 pt, this is false and the
  // 6 pt apply. If the paragraph also sets the automatic flag itself, the flag wins.
  return AParagraph.GetBeforeAutoSpacing() && (own.GetUseBeforeAutoSpacing() || !own.GetUseSpacingBefore());
}

bool HasAfterAutoSpacing(const TdxSimpleParagraph& AParagraph) {
  const TdxParagraphProperties& own = AParagraph.ParagraphProperties();
  return AParagraph.GetAfterAutoSpacing() && (own.GetUseAfterAutoSpacing() || !own.GetUseSpacingAfter());
}

// Automatic spacing is the space a web page keeps between its blocks: 14 pt, none at the edges
// of a cell (nor above the text's first paragraph) and none between two items of lists that
// space themselves so.
int32_t AutoSpacing(const TdxSimpleParagraph& AParagraph, const TdxSimpleParagraph* ANeighbour,
                    bool ANeighbourAutoSpacing, bool AAtEdge, const TdxDocumentModelUnitConverter& AConverter) {
  if (AAtEdge || (ANeighbour && ANeighbourAutoSpacing && AParagraph.IsInList() && ANeighbour->IsInList())) return 0;
  // 280 twips, at 20 to the point, are the 14 pt.
  return AConverter.TwipsToModelUnits(280);
}

}  // namespace

int32_t TdxParagraph::GetContextualSpacingBefore() const {
  const int32_t index = GetIndex();
  const TdxSimpleParagraph* previous = index > 0 ? Story().GetParagraphs()->GetItem(index - 1) : nullptr;
  // Automatic spacing is tested first, so where it applies neither the contextual rule nor the set
  // amount is looked at.
  if (HasBeforeAutoSpacing(*this)) {
    const TdxTableCell* cell = GetCell();
    // For the neighbour above, its spacing after is what counts, since that is the side facing
    // this paragraph.
    return AutoSpacing(*this, previous, previous && HasAfterAutoSpacing(*previous),
                       !previous || (cell && cell->StartParagraphIndex() == index), Model().UnitConverter());
  }
  // Contextual spacing drops the gap only between neighbours of the same paragraph style. The
  // first paragraph has no neighbour and keeps its amount.
  if (previous && GetContextualSpacing() && previous->ParagraphStyleIndex() == ParagraphStyleIndex()) return 0;
  return GetSpacingBefore();
}

// The mirror of the method above, with one difference: the last paragraph of the story does not
// count as an edge, so it keeps its automatic spacing unless it also ends a cell.
int32_t TdxParagraph::GetContextualSpacingAfter() const {
  const int32_t index = GetIndex();
  const TdxSimpleParagraph* next =
      index + 1 < Story().GetParagraphCount() ? Story().GetParagraphs()->GetItem(index + 1) : nullptr;
  if (HasAfterAutoSpacing(*this)) {
    const TdxTableCell* cell = GetCell();
    return AutoSpacing(*this, next, next && HasBeforeAutoSpacing(*next), cell && cell->EndParagraphIndex() == index,
                       Model().UnitConverter());
  }
  if (next && GetContextualSpacing() && next->ParagraphStyleIndex() == ParagraphStyleIndex()) return 0;
  return GetSpacingAfter();
}

// ---- copying ----

void TdxParagraph::CopyNumberingTo(TdxSimpleParagraph& AResultParagraph) const {
  // Both a list of its own and the -2 that cancels the style's list are stated on the paragraph,
  // so they must be written to the target. A list from the style needs no such step.
  if (IsInNonStyleList() || GetOwnNumberingListIndex() == -2) {
    CopyNumberingListProperties(AResultParagraph);
    return;
  }
  // Numbered through its style: a target that fixes its texts keeps this one's.
  auto* target = dynamic_cast<TdxPieceTable*>(AResultParagraph.PieceTable());
  // Kept only if the target already has a map of fixed texts and this paragraph really gets its
  // number from its style. The map is keyed by the paragraph's address, so an entry means
  // something only while that paragraph exists.
  if (target && target->PreCalculatedNumberingListTexts() && GetOwnNumberingListIndex() == -1 &&
      GetParagraphStyle()->GetNumberingListIndex() >= 0)
    (*target->PreCalculatedNumberingListTexts())[&AResultParagraph] = GetNumberingListText();
}

void TdxParagraph::CopyNumberingListProperties(TdxSimpleParagraph& ATarget) const {
  // Lists live only in the full document.
  auto* target = dynamic_cast<TdxPieceTable*>(ATarget.PieceTable());
  // A target that is only a simple story cannot hold lists, so nothing is copied and no error is
  // raised.
  if (!target) return;
  TdxDocumentModel& targetModel = *target->GetDocumentModel();
  const TdxNumberingOptions& numbering = targetModel.GetDocumentCapabilities()->Numbering();
  // All three kinds must be allowed. If even one is switched off, no numbering is copied, whatever
  // kind this paragraph's list has.
  if (!numbering.BulletedAllowed() || !numbering.SimpleAllowed() || !numbering.MultiLevelAllowed()) return;
  const int32_t targetIndex = ATarget.GetIndex();
  // The target leaves its present list before it joins another, so the new entry does not land on
  // top of an old one.
  if (ATarget.IsInNonStyleList()) target->RemoveParagraphFromList(targetIndex);
  // -2 names no list, so there is nothing to map into the target document and it is passed on as
  // it is.
  if (GetOwnNumberingListIndex() == -2) {
    target->AddParagraphToList(targetIndex, -2, GetListLevelIndex());
    return;
  }
  // List indexes are valid in one document only. The index is mapped to an equal list of the
  // target, which is added there if none exists.
  const int32_t listIndex =
      Model().GetNumberingListIndex(targetModel, GetOwnNumberingListIndex(), TdxDocumentModel::AllRunsEnd);
  target->AddParagraphToList(targetIndex, listIndex, GetListLevelIndex());
  if (TdxNumberingListTexts* texts = target->PreCalculatedNumberingListTexts())
    (*texts)[&ATarget] = GetNumberingListText();
}

// ---- the counters ----

void TdxNumberingListCalculatorCache::Clear() {
  const std::lock_guard lock(CalculatorCacheLock());
  FCache.clear();
  // -1 makes the next walk begin at paragraph 0. It must be reset together with the calculators,
  // as counting on from a later paragraph with empty counters would give wrong numbers.
  FLastProcessedParagraphIndex = -1;
}

TdxNumberingListCountersCalculator& TdxNumberingListCalculatorCache::GetCalculator(int32_t AAbstractListIndex) {
  // The reference is to the map's own slot, so a calculator made here is stored at once. There is
  // one for each abstract list, so lists that share an abstract list share their counters, and
  // counting is begun before anyone can use it.
  std::unique_ptr<TdxNumberingListCountersCalculator>& calculator = FCache[AAbstractListIndex];
  if (!calculator) {
    calculator = FDocumentModel->CreateNumberingListCountersCalculator(
        *FDocumentModel->GetAbstractNumberingLists().GetItem(AAbstractListIndex));
    calculator->BeginCalculateCounters();
  }
  return *calculator;
}

// The walk goes on from where the last one stopped. After paragraph 4, asking for 7 handles 5, 6
// and 7. Asking for 7 again, or for an earlier one, clears the cache and starts from 0, so
// questions in rising order are the cheap ones. Changes to paragraphs already walked go unseen
// until the cache is cleared. A paragraph in no list gets an empty result.
std::vector<int32_t> TdxNumberingListCalculatorCache::GetRangeListCounters(const TdxParagraph& AParagraph) {
  const std::lock_guard lock(CalculatorCacheLock());
  const int32_t index = AParagraph.GetIndex();
  if (FLastProcessedParagraphIndex >= index) Clear();
  const TdxSimpleParagraphCollection& paragraphs = *AParagraph.GetSimplePieceTable()->GetParagraphs();
  std::vector<int32_t> result;
  for (int32_t i = FLastProcessedParagraphIndex + 1; i <= index; ++i) {
    const auto& paragraph = static_cast<const TdxParagraph&>(*paragraphs.GetItem(i));
    const int32_t abstractIndex = paragraph.GetAbstractNumberingListIndex();
    // Paragraphs without a list advance nothing, so a list goes on counting across plain text.
    if (abstractIndex < 0) continue;
    TdxNumberingListCountersCalculator& calculator = GetCalculator(abstractIndex);
    // The counters are moved before they are read, so the result includes the paragraph itself.
    // Not every paragraph in a list advances them.
    if (TdxNumberingListCountersCalculator::ShouldAdvanceListLevelCounters(paragraph,
                                                                          *paragraph.GetAbstractNumberingList()))
      calculator.AdvanceListLevelCounters(paragraph, paragraph.GetListLevelIndex());
    // Read only for the paragraph asked about; the ones before it matter only through the counters
    // they advanced.
    if (i == index) result = calculator.GetActualRangeCounters(paragraph.GetListLevelIndex());
  }
  FLastProcessedParagraphIndex = index;
  return result;
}

// ---- lists from one document into another ----

int32_t TdxDocumentModel::GetNumberingListIndex(TdxSimpleDocumentModel& ATarget, int32_t ASourceListIndex,
                                                int32_t AMaxNumberingListIndex) {
  // The cast to a reference throws std::bad_cast if the target is not a full document.
  auto& target = dynamic_cast<TdxDocumentModel&>(ATarget);
  // Runs before the search because it makes sure the target has the abstract list, which a new
  // list below has to point to. It may therefore add or refill an abstract list even if an equal
  // list is then found.
  const int32_t abstractIndex = GetAbstractNumberingListIndex(target, ASourceListIndex);
  TdxNumberingList& source = *GetNumberingLists().GetItem(ASourceListIndex);
  const int32_t sourceId = source.AbstractNumberingList().Id();
  const TdxNumberingListCollection& targetLists = target.GetNumberingLists();
  // The limit is cut to the lists that exist: a maximum of 10 with three lists searches 0 to 2,
  // and with no lists the loop does not run.
  const int32_t last = std::min(AMaxNumberingListIndex, targetLists.Count() - 1);
  for (int32_t i = 0; i <= last; ++i) {
    const TdxNumberingList& candidate = *targetLists.GetItem(i);
    // The same abstract list is not enough; lists that restart their levels differently must stay
    // apart or the numbers would change.
    if (candidate.AbstractNumberingList().GetId() == sourceId && CheckIsOverrideEquals(candidate, source)) return i;
  }
  auto list = std::make_unique<TdxNumberingList>(&target, abstractIndex, TdxAbstractNumberingList::LevelCount);
  // A reference is kept because the pointer is moved into the target, while the id can be set only
  // after the list has been added.
  TdxNumberingList& added = *list;
  added.CopyFrom(source);
  target.AddNumberingListUsingHistory(std::move(list));
  // The count already includes the new list, so ids start at 1 while indexes start at 0: the third
  // list gets id 3 and index 2.
  added.SetId(targetLists.Count());
  return targetLists.Count() - 1;
}

int32_t TdxDocumentModel::GetAbstractNumberingListIndex(TdxDocumentModel& ATarget, int32_t ASourceListIndex) {
  const int32_t id = GetNumberingLists().GetItem(ASourceListIndex)->AbstractNumberingList().Id();
  const TdxAbstractNumberingListCollection& targetLists = ATarget.GetAbstractNumberingLists();
  for (int32_t i = 0; i < targetLists.Count(); ++i) {
    TdxAbstractNumberingList& candidate = *targetLists.GetItem(i);
    if (candidate.GetId() != id) continue;
    // A deleted list with the same id is filled again in place, so it keeps its index and lists
    // that refer to it by index still fit.
    if (candidate.Deleted()) CreateAbstractNumberingList(ATarget, &candidate, id, ASourceListIndex);
    return i;
  }
  CreateAbstractNumberingList(ATarget, nullptr, id, ASourceListIndex);
  // The new abstract list was added at the end, so the last index is its own.
  return targetLists.Count() - 1;
}

void TdxDocumentModel::CreateAbstractNumberingList(TdxDocumentModel& ATarget, TdxAbstractNumberingList* ATargetList,
                                                   int32_t ANumberingListId, int32_t ASourceListIndex) {
  TdxAbstractNumberingList* list = ATargetList;
  // Null asks for a new list, which is added through the history. The raw pointer is taken before
  // ownership passes to the target, so the list can still be filled afterwards.
  if (!list) {
    auto created = std::make_unique<TdxAbstractNumberingList>(&ATarget);
    list = created.get();
    ATarget.AddAbstractNumberingListUsingHistory(std::move(created));
  }
  list->CopyFrom(GetNumberingLists().GetItem(ASourceListIndex)->AbstractNumberingList());
  // The target keeps the source's id, and this is what lets the next paragraph copied from the
  // same list find it instead of adding another.
  list->SetId(ANumberingListId);
  // A refilled list numbers paragraphs again.
  list->SetDeleted(false);
}

bool TdxDocumentModel::CheckIsOverrideEquals(const TdxNumberingList& ATargetNumberingList,
                                             const TdxNumberingList& ASourceNumberingList) {
  const TdxListLevelCollection& target = ATargetNumberingList.GetLevels();
  const TdxListLevelCollection& source = ASourceNumberingList.GetLevels();
  // Unequal counts are settled first, as the loop reads both lists with one index.
  if (target.Count() != source.Count()) return false;
  for (int32_t i = 0; i < target.Count(); ++i) {
    const TdxAbstractListLevel& a = target.GetItem(i);
    const TdxAbstractListLevel& b = source.GetItem(i);
    // Only the start overrides are compared, level by level; formats and indents play no part. Two
    // lists that differ just in a level 0 restarting at 1 and at 5 are not equal.
    if (a.GetOverrideStart() != b.GetOverrideStart() || a.GetNewStart() != b.GetNewStart()) return false;
  }
  return true;
}
