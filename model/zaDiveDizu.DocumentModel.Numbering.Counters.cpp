// Counters, list types, template codes and the list-index calculator.

#include "model/zaDiveDizu.DocumentModel.Numbering.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"
#include "platform/Platform.Exceptions.h"
#include "platform/Platform.Format.h"

#include <algorithm>

// Paragraphs

TdxNumberingList* GetParagraphNumberingList(const TdxSimpleParagraph& AParagraph) {
  const int32_t index = AParagraph.GetNumberingListIndex();
  // A negative index means the paragraph has no list. An index outside the collection also gives
  // null below, so callers need only one test.
  if (index < 0) return nullptr;
  const TdxNumberingListCollection& lists = NumberingListsOf(*AParagraph.PieceTable()->DocumentModel()).GetNumberingLists();
  return lists.IsIndexValid(index) ? lists.GetItem(index) : nullptr;
}

TdxAbstractNumberingList* GetParagraphAbstractNumberingList(const TdxSimpleParagraph& AParagraph) {
  const TdxNumberingList* list = GetParagraphNumberingList(AParagraph);
  return list ? &list->AbstractNumberingList() : nullptr;
}

bool IsParagraphInList(const TdxSimpleParagraph& AParagraph) {
  const TdxNumberingList* list = GetParagraphNumberingList(AParagraph);
  if (!list) return false;
  const int32_t level = AParagraph.GetListLevelIndex();
  const TdxListLevelCollection& levels = list->GetLevels();
  // The level is checked against the bounds before it is used as an index. A paragraph whose level
  // has the format None does not count as being in a list, although its list can still be found.
  return level >= 0 && level < levels.Count() &&
         levels.GetItem(level).GetListLevelProperties().GetFormat() != TzaDiveDizuNumberingFormat::None;
}

// TdxNumberingListCountersCalculator

int32_t TdxNumberingListCountersCalculator::LevelStart(int32_t ALevelIndex) const {
  return FList->GetLevels().GetItem(ALevelIndex).GetListLevelProperties().GetStart();
}

// Documents may name a level beyond the nine; it counts as the deepest.
int32_t TdxNumberingListCountersCalculator::ClampLevel(int32_t AListLevelIndex) const {
  // With nine counters, level 12 becomes 8, and a negative level becomes 0.
  return std::clamp(AListLevelIndex, 0, GetCounterCount() - 1);
}

void TdxNumberingListCountersCalculator::BeginCalculateCounters() {
  FCounters.assign(GetCounterCount(), 0);
  // Each counter begins one below its start, so the first advance lands on the start: a start of 1
  // gives 0, then 1. The same value tells AdvanceSkippedLevelCounters that a level has not been
  // used yet.
  for (int32_t i = 0; i < GetCounterCount(); ++i) FCounters[i] = LevelStart(i) - 1;
  FUsedListIndex.clear();
}

// Recounts from the first paragraph of the story up to and including AParagraph, so the cost grows
// with its index. If AParagraph has no list, nothing advances and the result holds the values set
// by BeginCalculateCounters.
std::vector<int32_t> TdxNumberingListCountersCalculator::CalculateCounters(const TdxSimpleParagraph& AParagraph) {
  BeginCalculateCounters();
  const TdxSimpleParagraphCollection& paragraphs = *AParagraph.GetSimplePieceTable()->GetParagraphs();
  const TdxAbstractNumberingList* list = GetParagraphAbstractNumberingList(AParagraph);
  const int32_t last = AParagraph.GetIndex();
  for (int32_t i = 0; i <= last; ++i) {
    const TdxSimpleParagraph& paragraph = *paragraphs.GetItem(i);
    if (list && ShouldAdvanceListLevelCounters(paragraph, *list))
      AdvanceListLevelCounters(paragraph, paragraph.GetListLevelIndex());
  }
  return GetActualRangeCounters(AParagraph.GetListLevelIndex());
}

// Continues from the counters left by the previous call, without resetting them or checking the
// list. The caller must therefore start with BeginCalculateCounters and pass the paragraphs of one
// abstract list in document order.
std::vector<int32_t> TdxNumberingListCountersCalculator::CalculateNextCounters(
    const TdxSimpleParagraph& ACurrentParagraph) {
  AdvanceListLevelCounters(ACurrentParagraph, ACurrentParagraph.GetListLevelIndex());
  return GetActualRangeCounters(ACurrentParagraph.GetListLevelIndex());
}

bool TdxNumberingListCountersCalculator::ShouldAdvanceListLevelCounters(const TdxSimpleParagraph& AParagraph,
                                                                       const TdxAbstractNumberingList& AAbstractList) {
  // Abstract lists are compared by identity, so paragraphs of different numbering lists that share
  // one abstract list are counted together.
  return GetParagraphAbstractNumberingList(AParagraph) == &AAbstractList;
}

void TdxNumberingListCountersCalculator::AdvanceListLevelCounters(const TdxSimpleParagraph& AParagraph,
                                                                 int32_t AListLevelIndex) {
  const int32_t level = ClampLevel(AListLevelIndex);
  const TdxNumberingList* list = GetParagraphNumberingList(AParagraph);
  const TdxAbstractListLevel* listLevel =
      list && level < list->GetLevels().Count() ? &list->GetLevels().GetItem(level) : nullptr;
  // The insert succeeds only the first time a list index is seen, so an overridden start takes
  // effect once per count and later paragraphs increment as usual. It comes last in the condition
  // so that a list is recorded only when its level has an override.
  if (listLevel && listLevel->GetOverrideStart() && FUsedListIndex.insert(AParagraph.GetNumberingListIndex()).second)
    FCounters[level] = listLevel->GetNewStart();
  else
    ++FCounters[level];
  // Levels above are brought to their start first, then deeper ones are restarted. If all starts
  // are 1 and the first paragraph is at level 2, the counters go from 0, 0, 0 to 0, 0, 1 and then
  // to 1, 1, 1.
  AdvanceSkippedLevelCounters(level);
  RestartNextLevelCounters(level);
}

void TdxNumberingListCountersCalculator::AdvanceSkippedLevelCounters(int32_t AListLevelIndex) {
  for (int32_t i = 0; i < AListLevelIndex; ++i)
    if (FCounters[i] == LevelStart(i) - 1) ++FCounters[i];
}

void TdxNumberingListCountersCalculator::RestartNextLevelCounters(int32_t AListLevelIndex) {
  // Marks the levels whose counter changed in this step. A deeper level restarts only if the level
  // it depends on is marked, and is then marked itself, so restarts cascade downwards; this needs
  // k to run in ascending order.
  std::vector<bool> restarted(GetCounterCount(), false);
  restarted[AListLevelIndex] = true;
  const TdxListLevelCollection& levels = FList->GetLevels();
  for (int32_t k = AListLevelIndex + 1; k < GetCounterCount(); ++k) {
    const TdxListLevelProperties& values = levels.GetItem(k).GetListLevelProperties();
    // A level that suppresses restarting keeps its counter and stays unmarked, so levels that
    // depend on it are not restarted through it.
    if (values.GetSuppressRestart()) continue;
    // A relative restart level of 0 means the level directly above. For k = 2 and a value of 1, j
    // is 0: advancing level 1 leaves level 2 alone, while advancing level 0 restarts it.
    const int32_t j = k - values.GetRelativeRestartLevel() - 1;
    if (j < 0 || !restarted[j]) continue;
    FCounters[k] = values.GetStart() - 1;
    restarted[k] = true;
  }
}

std::vector<int32_t> TdxNumberingListCountersCalculator::GetActualRangeCounters(int32_t AListLevelIndex) const {
  const int32_t level = ClampLevel(AListLevelIndex);
  // Returns the counters from level 0 through the paragraph's own level, so level 2 yields three
  // values.
  return {FCounters.begin(), FCounters.begin() + level + 1};
}

// TdxNumberingListHelper

int32_t TdxNumberingListHelper::GenerateNewTemplateCode(TdxCustomDocumentModel& ADocumentModel) {
  for (;;) {
    // 0x7FFFFEFF plus 256 is 0x7FFFFFFF, the largest int32_t, so a draw from 0 up to the limit
    // cannot overflow. Such a code is also at least 256 and never 0, the value that IsHybridList
    // reads as no code.
    const int32_t code = NumberingRandom(0x7FFFFEFF) + 256;
    if (IsNewTemplateCode(ADocumentModel, code)) return code;
  }
}

bool TdxNumberingListHelper::IsNewTemplateCode(TdxCustomDocumentModel& ADocumentModel, int32_t ATemplateCode) {
  const TdxListLevelInfoCache& cache = TdxDocumentCache::Of(ADocumentModel).ListLevelInfoCache();
  for (int32_t i = 0; i < cache.GetCount(); ++i)
    if (cache.GetItem(i).GetTemplateCode() == ATemplateCode) return false;
  return true;
}

TzaDiveDizuNumberingType TdxNumberingListHelper::GetListType(const TdxNumberingListBaseImpl& AList) {
  // Bullets are tested first because SetListType gives bullet lists template codes too, and the
  // next test would report them as Simple. Only level 0 decides.
  if (AList.GetLevels().GetItem(0).GetBulletLevel()) return TzaDiveDizuNumberingType::Bullet;
  return IsHybridList(AList) ? TzaDiveDizuNumberingType::Simple : TzaDiveDizuNumberingType::MultiLevel;
}

bool TdxNumberingListHelper::IsHybridList(const TdxNumberingListBaseImpl& AList) {
  const TdxListLevelCollection& levels = AList.GetLevels();
  // One level with a nonzero template code is enough to make the whole list hybrid.
  for (int32_t i = 0; i < levels.Count(); ++i)
    if (levels.GetItem(i).GetListLevelProperties().GetTemplateCode() != 0) return true;
  return false;
}

TzaDiveDizuNumberingType TdxNumberingListHelper::GetLevelType(const TdxNumberingListBaseImpl& AList, int32_t AIndex) {
  return IsBulletLevel(AList.GetLevels().GetItem(AIndex)) ? TzaDiveDizuNumberingType::Bullet
                                                          : TzaDiveDizuNumberingType::Simple;
}

bool TdxNumberingListHelper::HoldsNoPlaceholder(const TdxString& ADisplayFormatString) {
  try {
    // Formats the string with ten sample texts: if the result equals the input, nothing was
    // substituted. A string that Format rejects with a conversion error is treated as holding a
    // placeholder.
    return Format(ADisplayFormatString, {u"0", u"0", u"0", u"0", u"0", u"0", u"0", u"0", u"0", u"0"}) ==
           ADisplayFormatString;
  } catch (const EPlatformConversion&) {
    return false;
  }
}

bool TdxNumberingListHelper::IsBulletLevel(const IdxListLevel& ALevel) {
  // Wider than the test in GetListType: a level whose display string is fixed text counts as a
  // bullet even without the bullet flag.
  return ALevel.GetBulletLevel() || HoldsNoPlaceholder(ALevel.GetListLevelProperties().GetDisplayFormatString());
}

void TdxNumberingListHelper::SetListLevelsProperty(
    const TdxNumberingListBaseImpl& AList, const std::function<bool(const TdxListLevelProperties&)>& ACondition,
    const std::function<void(TdxListLevelProperties&)>& AAction) {
  const TdxListLevelCollection& levels = AList.GetLevels();
  for (int32_t i = 0; i < levels.Count(); ++i) {
    TdxListLevelProperties& values = levels.GetItem(i).GetListLevelProperties();
    values.BeginInit();
    // EndInit runs even if the condition or the action throws, so no level is left in its
    // initialising state. The pair also runs for levels the condition rejects.
    TryFinally(
        [&] {
          if (ACondition(values)) AAction(values);
        },
        [&] { values.EndInit(); });
  }
}

void TdxNumberingListHelper::SetHybridListType(const TdxNumberingListBaseImpl& AList) {
  TdxCustomDocumentModel& model = *AList.DocumentModel();
  // Levels that already have a code keep it; only those at 0 get a new one.
  SetListLevelsProperty(
      AList, [](const TdxListLevelProperties& AValues) { return AValues.GetTemplateCode() == 0; },
      [&](TdxListLevelProperties& AValues) { AValues.SetTemplateCodeIntf(GenerateNewTemplateCode(model)); });
}

void TdxNumberingListHelper::SetSimpleListType(const TdxNumberingListBaseImpl& AList) {
  // With all codes at 0, GetListType answers MultiLevel unless level 0 is a bullet, which is why
  // SetListType calls this for MultiLevel.
  SetListLevelsProperty(
      AList, [](const TdxListLevelProperties& AValues) { return AValues.GetTemplateCode() != 0; },
      [](TdxListLevelProperties& AValues) { AValues.SetTemplateCodeIntf(0); });
}

void TdxNumberingListHelper::SetListLevelsFormat(const TdxNumberingListBaseImpl& AList,
                                                 TzaDiveDizuNumberingFormat AFormat) {
  SetListLevelsProperty(
      AList, [](const TdxListLevelProperties&) { return true; },
      [AFormat](TdxListLevelProperties& AValues) { AValues.SetFormat(AFormat); });
}

void TdxNumberingListHelper::SetListType(const TdxNumberingListBaseImpl& AList, TzaDiveDizuNumberingType AListType) {
  using T = TzaDiveDizuNumberingType;
  // Read before any change, since the steps below alter the codes and formats and the last step
  // still needs the old type.
  const T current = GetListType(AList);
  if (AListType == T::MultiLevel) {
    if (current != T::MultiLevel) SetSimpleListType(AList);
  } else {
    SetHybridListType(AList);
  }
  if (AListType == T::Bullet) SetListLevelsFormat(AList, TzaDiveDizuNumberingFormat::Bullet);
  // Only a list that was a bullet list is set to Decimal; one that was already numbered keeps the
  // formats of its levels.
  if (current == T::Bullet && AListType == T::Simple) SetListLevelsFormat(AList, TzaDiveDizuNumberingFormat::Decimal);
}

int32_t TdxNumberingListHelper::GetAbstractListIndexByType(const TdxAbstractNumberingListCollection& AAbstractLists,
                                                           TzaDiveDizuNumberingType AListType) {
  for (int32_t i = 0; i < AAbstractLists.Count(); ++i)
    if (GetListType(*AAbstractLists.GetItem(i)) == AListType) return i;
  // The first list of the type wins, and finding none throws, so callers never receive a negative
  // index.
  TzaDiveDizuExceptions::ThrowArgumentException(u"type", static_cast<int32_t>(AListType));
}

TdxAbstractNumberingList& TdxNumberingListHelper::GetAbstractListByType(
    const TdxAbstractNumberingListCollection& AAbstractLists, TzaDiveDizuNumberingType AListType) {
  return *AAbstractLists.GetItem(GetAbstractListIndexByType(AAbstractLists, AListType));
}

// TdxNumberingListIndexCalculator

int32_t TdxNumberingListIndexCalculator::GetListIndex(int32_t AStart, int32_t AEnd) {
  const auto& paragraphs = *static_cast<TdxSimplePieceTable*>(FModel->GetActivePieceTableCore())->GetParagraphs();
  // The paragraph before the range is preferred to the one after it: for 3 to 5, paragraph 2 is
  // tried first, then 6. A neighbour of another list type gives -1, so the search goes on.
  if (AStart > 0 && IsParagraphInList(*paragraphs.GetItem(AStart - 1))) {
    const int32_t result = GetListIndexCore(AStart - 1);
    if (result >= 0) return result;
  }
  // No paragraph follows the range, so there is nothing left to continue.
  if (AEnd >= paragraphs.GetCount() - 1) return -1;
  if (IsParagraphInList(*paragraphs.GetItem(AEnd + 1))) return GetListIndexCore(AEnd + 1);
  return -1;
}

int32_t TdxNumberingListIndexCalculator::GetListIndexCore(int32_t AParagraphIndex) {
  const auto& pieceTable = *static_cast<TdxSimplePieceTable*>(FModel->GetActivePieceTableCore());
  const TdxSimpleParagraph& paragraph = *pieceTable.GetParagraphs()->GetItem(AParagraphIndex);
  const TdxAbstractNumberingList* list = GetParagraphAbstractNumberingList(paragraph);
  if (!list || TdxNumberingListHelper::GetListType(*list) != FNumberingListType) return -1;
  // Set only when a neighbour's list has the wanted type; on -1 the flag keeps its earlier value.
  FContinueList = true;
  return paragraph.GetNumberingListIndex();
}

int32_t TdxNumberingListIndexCalculator::CreateNewAbstractList(TdxAbstractNumberingList& ASource) {
  IdxNumberingListsContainer& lists = NumberingListsOf(*FModel);
  auto list = std::make_unique<TdxAbstractNumberingList>(FModel);
  list->CopyFrom(ASource);
  // The plain pointer is taken before the move empties the unique_ptr, because the id is set after
  // the container owns the list.
  TdxAbstractNumberingList* added = list.get();
  lists.AddAbstractNumberingListUsingHistory(std::move(list));
  added->SetId(lists.GetAbstractNumberingListIdProvider().GetNextId());
  // The new list is taken to be the last one, so the index must be read before another is added.
  return lists.GetAbstractNumberingLists().Count() - 1;
}

int32_t TdxNumberingListIndexCalculator::CreateNewList(TdxAbstractNumberingList& ASource) {
  // The abstract list must exist first, since the numbering list refers to it by index.
  const int32_t abstractIndex = CreateNewAbstractList(ASource);
  IdxNumberingListsContainer& lists = NumberingListsOf(*FModel);
  lists.AddNumberingListUsingHistory(std::make_unique<TdxNumberingList>(FModel, abstractIndex));
  return lists.GetNumberingLists().Count() - 1;
}
