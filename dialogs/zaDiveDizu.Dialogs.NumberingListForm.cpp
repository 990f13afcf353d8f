#include "dialogs/zaDiveDizu.Dialogs.NumberingListForm.h"

#include "commands/zaDiveDizu.Commands.Numbering.h"
#include "model/zaDiveDizu.DocumentModel.FormatCapabilities.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Exceptions.h"

#include <algorithm>

namespace {

using TScope = TdxNumberingListApplyScope;
using TType = TzaDiveDizuNumberingType;

TdxPieceTable& StoryOf(const TdxParagraph& AParagraph) { return static_cast<TdxPieceTable&>(*AParagraph.GetPieceTable()); }

TdxParagraph& StoryParagraph(const TdxPieceTable& AStory, int32_t AIndex) {
  return static_cast<TdxParagraph&>(*AStory.GetParagraphs()->GetItem(AIndex));
}

TdxListLevel& CompleteLevel(const TdxListLevelCollection& ALevels, int32_t AIndex) {
  auto* level = dynamic_cast<TdxListLevel*>(&ALevels.GetItem(AIndex));
  if (!level) TzaDiveDizuExceptions::ThrowInternalException();
  return *level;
}

// A working level for any paragraph: a paragraph outside every list may carry a stale
// or negative level index.
int32_t ClampLevelIndex(int32_t AValue) {
  return std::clamp(AValue, 0, TdxAbstractNumberingList::LevelCount - 1);
}

}  // namespace

// ---- TdxNumberingListFormController ----

TdxNumberingListFormController::TdxNumberingListFormController(
    const TdxNumberingListFormControllerParameters& AParameters)
    : FControl(AParameters.Control()), FParagraphs(AParameters.Values) {
  FSelectedParagraphsListIndex = GetSelectedParagraphsListIndex();
  if (FSelectedParagraphsListIndex >= 0) FLevelIndex = ClampLevelIndex(FParagraphs.front()->GetListLevelIndex());
}

TdxNumberingListFormController::~TdxNumberingListFormController() {
  FNoneList.reset();
  FFakeDocumentModel.reset();
}

TdxDocumentModel& TdxNumberingListFormController::GetDocumentModel() const {
  return *FControl->GetInnerControl()->GetDocumentModel();
}

bool TdxNumberingListFormController::AreThereParagraphsInList() const { return GetFirstNumberingListIndex() >= 0; }

bool TdxNumberingListFormController::AreThereParagraphsInDifferentLists() const {
  const int32_t first = GetFirstNumberingListIndex();
  return std::any_of(FParagraphs.begin(), FParagraphs.end(), [&](const TdxParagraph* AParagraph) {
    return AParagraph->IsInList() && AParagraph->GetNumberingListIndex() != first;
  });
}

int32_t TdxNumberingListFormController::GetFirstNumberingListIndex() const {
  for (const TdxParagraph* paragraph : FParagraphs)
    if (paragraph->IsInList()) return paragraph->GetNumberingListIndex();
  return -1;
}

int32_t TdxNumberingListFormController::GetSelectedParagraphsListIndex() const {
  return AreThereParagraphsInDifferentLists() ? -1 : GetFirstNumberingListIndex();
}

TdxAbstractNumberingList* TdxNumberingListFormController::GetSelectedAbstractNumberingList() {
  if (AreThereParagraphsInDifferentLists()) return nullptr;
  const int32_t index = GetFirstNumberingListIndex();
  if (index < 0) return GetNoneList();
  return &NumberingListsOf(GetDocumentModel()).GetNumberingLists().GetItem(index)->AbstractNumberingList();
}

TdxAbstractNumberingList* TdxNumberingListFormController::GetNoneList() {
  if (!FNoneList) {
    FFakeDocumentModel = std::make_unique<TdxDocumentModel>();
    FNoneList = std::make_unique<TdxAbstractNumberingList>(FFakeDocumentModel.get());
  }
  return FNoneList.get();
}

TdxAbstractNumberingList& TdxNumberingListFormController::CreateAbstractNumberingListCopy(
    TdxDocumentModel& ATargetModel, TdxAbstractNumberingList& ASource) {
  auto copy = std::make_unique<TdxAbstractNumberingList>(&ATargetModel);
  copy->CopyFrom(ASource);
  TdxAbstractNumberingList& result = *copy;
  InListModelUpdate(ATargetModel, [&] { NumberingListsOf(ATargetModel).AddAbstractNumberingListUsingHistory(std::move(copy)); });
  return result;
}

void TdxNumberingListFormController::ApplyChanges() {
  if (!FNewAbstractList || FParagraphs.empty()) return;
  TdxDocumentModel& model = GetDocumentModel();
  FControl->BeginUpdate();
  TryFinally(
      [&] {
        model.BeginUpdate();
        TryFinally([&] { ApplyChangesCore(); }, [&] { model.EndUpdate(); });
      },
      [&] { FControl->EndUpdate(); });
}

void TdxNumberingListFormController::ApplyChangesCore() {
  if (FNewAbstractList == GetNoneList()) {
    RemoveNumberingList();
    return;
  }
  switch (FApplyScope) {
    case TScope::RestartNumbering:
      ApplyChangesRestartNumbering();
      break;
    case TScope::ModifyCurrentList:
      ApplyChangesModifyCurrentList();
      break;
    case TScope::ContinuePreviousList:
      ApplyChangesContinuePreviousList();
      break;
    case TScope::ToSelectedText:
      ApplyChangesToSelectedText();
      break;
  }
}

void TdxNumberingListFormController::RemoveNumberingList() { TdxDeleteNumerationFromParagraphCommand(FControl).Execute(); }

void TdxNumberingListFormController::ApplyChangesRestartNumbering() {
  if (!CanChangeCurrentList()) return;
  TdxDocumentModel& model = GetDocumentModel();
  const int32_t newListIndex =
      TzaDiveDizuCommandsCreationStrategy().CreateNumberingListIndexCalculator(model, FNewListType)->CreateNewList(
          *FNewAbstractList);
  TdxNumberingList& newList = *NumberingListsOf(model).GetNumberingLists().GetItem(newListIndex);
  const int32_t copiedLevels = FNewListType == TType::MultiLevel ? FNewAbstractList->GetLevels().Count() : 1;
  for (int32_t i = 0; i < copiedLevels; ++i) ModifyNumberingListLevel(newList, i);
  newList.GetLevels().GetItem(FLevelIndex).GetListLevelProperties().SetStart(
      FNewAbstractList->GetLevels().GetItem(FLevelIndex).GetListLevelProperties().GetStart());
  UpdateParagraphsDown(GetFirstNumberingListIndex(), newListIndex);
}

void TdxNumberingListFormController::ApplyChangesModifyCurrentList() {
  if (!CanChangeCurrentList()) return;
  TdxNumberingList& list = *NumberingListsOf(GetDocumentModel()).GetNumberingLists().GetItem(GetFirstNumberingListIndex());
  for (int32_t i = 0; i < FNewAbstractList->GetLevels().Count(); ++i) ModifyNumberingListLevel(list, i);
}

void TdxNumberingListFormController::ApplyChangesContinuePreviousList() {
  if (!CanChangeCurrentList()) return;
  UpdateParagraphsDown(GetFirstNumberingListIndex(), FNewListIndex);
}

void TdxNumberingListFormController::ModifyNumberingListLevel(TdxNumberingList& AList, int32_t ALevelIndex) {
  const TdxAbstractListLevel& source = FNewAbstractList->GetLevels().GetItem(ALevelIndex);
  TdxAbstractListLevel& target = AList.GetLevels().GetItem(ALevelIndex);
  const auto& characters = source.GetCharacterProperties().GetInfo();
  target.GetCharacterProperties().CopyFrom(TdxMergedCharacterProperties(characters.Info(), characters.Options()));
  const auto& paragraphs = source.GetParagraphProperties().GetInfo();
  target.GetParagraphProperties().CopyFrom(TdxMergedParagraphProperties(paragraphs.Info(), paragraphs.Options()));
  target.GetListLevelProperties().CopyFrom(source.GetListLevelProperties().GetInfo());
}

void TdxNumberingListFormController::UpdateParagraphsDown(int32_t AOldListIndex, int32_t ANewListIndex) {
  const TdxParagraph& first = *FParagraphs.front();
  const TdxPieceTable& story = StoryOf(first);
  for (int32_t i = first.GetIndex(); i < story.GetParagraphCount(); ++i) {
    TdxParagraph& paragraph = StoryParagraph(story, i);
    if (!paragraph.IsInList() || paragraph.GetNumberingListIndex() != AOldListIndex) continue;
    if (FNewListType == TType::Simple && paragraph.GetListLevelIndex() != FLevelIndex) continue;
    ModifyParagraph(paragraph, ANewListIndex);
  }
}

void TdxNumberingListFormController::ModifyParagraph(TdxParagraph& AParagraph, int32_t ANewListIndex) {
  if (ANewListIndex < 0 || AParagraph.GetNumberingListIndex() < 0) return;
  const int32_t level = FNewListType == TType::MultiLevel ? AParagraph.GetListLevelIndex() : FLevelIndex;
  TdxPieceTable& story = StoryOf(AParagraph);
  story.RemoveNumberingFromParagraph(AParagraph);
  story.AddNumberingListToParagraph(AParagraph, ANewListIndex, level);
}

void TdxNumberingListFormController::ApplyChangesToSelectedText() {
  const TdxInsertListMode mode = CalculateListInsertionMode();
  if (FNewAbstractList == GetNoneList()) {
    RemoveNumberingList();
    return;
  }
  TdxDocumentModel& model = GetDocumentModel();
  TdxAbstractNumberingList* list = FNewAbstractList;
  if (list->DocumentModel() != &model) list = &CreateAbstractNumberingListCopy(model, *list);
  TdxInsertListFormCommand(FControl, mode, FLevelIndex, list).Execute();
}

TdxInsertListMode TdxNumberingListFormController::CalculateListInsertionMode() {
  using M = TdxInsertListMode;
  const TType chosen = TdxNumberingListHelper::GetListType(*FNewAbstractList);
  TdxAbstractNumberingList* selected = GetSelectedAbstractNumberingList();
  if (!selected || selected == GetNoneList()) return chosen == TType::MultiLevel ? M::CalculateLevelIndexByIndent : M::ChangeLevelIndex;
  const TType current = TdxNumberingListHelper::GetListType(*selected);
  if (chosen == current || chosen == TType::Bullet || chosen == TType::MultiLevel) return M::KeepLevelIndex;
  return M::ChangeLevelIndex;
}

// ---- TdxNumberingListFormHelper ----

void TdxNumberingListFormHelper::ApplyChanges(TdxAbstractNumberingList* AList, TdxNumberingListApplyScope AScope,
                                              int32_t ANewListIndex, TzaDiveDizuNumberingType ANewListType) {
  FController->SetApplyScope(AScope);
  FController->SetNewListType(ANewListType);
  FController->SetNewListIndex(ANewListIndex);
  FController->SetNewAbstractList(AList);
  FController->ApplyChanges();
}

void TdxNumberingListFormHelper::ApplyChanges(TdxAbstractNumberingList* AList) {
  ApplyChanges(AList, TScope::ToSelectedText, -1, TType::Bullet);
}

void TdxNumberingListFormHelper::ApplyChangesWithoutCustomization() {
  TdxAbstractNumberingList* list = FOwner->GetActiveGallerySelectedList();
  const bool bulletedTab = !FOwner->IsNumberedTabSelected() && !FOwner->IsOutlineNumberedTabSelected();
  if (bulletedTab || DoSelectedParagraphsHaveDifferentNumberingLists() || !AreThereParagraphsInList()) {
    ApplyChanges(list);
    return;
  }
  const int32_t prev = GetIndexOfParagraphInListBeforeCurrent();
  const bool prevDifferent = IsParagraphInDifferentListFromCurrent(prev);
  TScope scope = TScope::ToSelectedText;
  if (FOwner->GetRestartNumbering())
    scope = TScope::RestartNumbering;
  else if (FOwner->GetContinuePreviousList())
    scope = prevDifferent ? TScope::ContinuePreviousList
                          : (IsSelectedParagraphsBulletedLists() ? TScope::ToSelectedText : TScope::ModifyCurrentList);
  const TType type = FOwner->IsOutlineNumberedTabSelected() ? TType::MultiLevel : TType::Simple;
  ApplyChanges(list, scope, ListIndexOfParagraph(prev), type);
}

int32_t TdxNumberingListFormHelper::CalculateStartNumber(const std::vector<int32_t>& ACounters,
                                                         bool AHasListParagraph) {
  const int32_t level = FController->LevelIndex();
  // The counters run only to the level of the first list paragraph; a deeper working
  // level has no number to continue.
  if (!AHasListParagraph || FOwner->GetRestartNumbering() || DoSelectedParagraphsHaveDifferentNumberingLists() ||
      level >= static_cast<int32_t>(ACounters.size()))
    return 1;
  int32_t start = ACounters[level];
  const int32_t prev = GetIndexOfParagraphInListBeforeCurrent();
  if (IsParagraphInDifferentListFromCurrent(prev)) {
    const std::vector<int32_t> previous = CountersAt(ParagraphAt(prev));
    if (previous.size() == ACounters.size()) start = previous[level] + 1;
  }
  return start;
}

void TdxNumberingListFormHelper::ShowNumberingListFormCore(TdxAbstractNumberingList& ASourceList, bool AMultiLevel) {
  const TdxParagraph* first = GetFirstParagraphInList();
  const std::vector<int32_t> counters = first ? CountersAt(*first) : std::vector<int32_t>{1};
  const int32_t prev = GetIndexOfParagraphInListBeforeCurrent();
  const bool prevDifferent = IsParagraphInDifferentListFromCurrent(prev);
  const bool different = DoSelectedParagraphsHaveDifferentNumberingLists();
  const int32_t start = CalculateStartNumber(counters, first != nullptr);
  if (!FOwner->ExecuteNumberingListFormCore(ASourceList.GetLevels(), start, AMultiLevel)) return;

  TScope scope = TScope::ToSelectedText;
  const TType type = AMultiLevel ? TType::MultiLevel : TType::Simple;
  const int32_t level = FController->LevelIndex();
  if (!different && first) {
    const int32_t chosenStart = ASourceList.GetLevels().GetItem(level).GetListLevelProperties().GetStart();
    bool unchanged = level < static_cast<int32_t>(counters.size()) && chosenStart == counters[level];
    const bool continuePrevious = FOwner->GetContinuePreviousList();
    if (continuePrevious && prevDifferent) unchanged = start == chosenStart;
    if (continuePrevious && unchanged)
      scope = prevDifferent ? TScope::ContinuePreviousList : TScope::ModifyCurrentList;
    else
      scope = TScope::RestartNumbering;
  }
  // The offered start is the paragraph's own number, not the list's start: the list
  // keeps its start, or every paragraph above the selection would be renumbered.
  if (scope == TScope::ModifyCurrentList) KeepCurrentListStart(ASourceList);
  ApplyChanges(&ASourceList, scope, ListIndexOfParagraph(prev), type);
}

void TdxNumberingListFormHelper::KeepCurrentListStart(TdxAbstractNumberingList& ASourceList) const {
  const int32_t level = FController->LevelIndex();
  const TdxNumberingList& current =
      *NumberingListsOf(FController->GetDocumentModel()).GetNumberingLists().GetItem(FController->GetFirstNumberingListIndex());
  const int32_t start = current.GetLevels().GetItem(level).GetListLevelProperties().GetStart();
  InListModelUpdate(*ASourceList.DocumentModel(),
                [&] { ASourceList.GetLevels().GetItem(level).GetListLevelProperties().SetStart(start); });
}

TdxParagraph* TdxNumberingListFormHelper::GetFirstParagraphInList() const {
  for (TdxParagraph* paragraph : GetParagraphs())
    if (paragraph->IsInList()) return paragraph;
  return nullptr;
}

bool TdxNumberingListFormHelper::DoSelectedParagraphsHaveDifferentNumberingLists() const {
  return FController->AreThereParagraphsInDifferentLists();
}

int32_t TdxNumberingListFormHelper::GetIndexOfParagraphInListBeforeCurrent() const {
  if (!AreThereParagraphsInList()) return -1;
  const TdxParagraph& first = *GetParagraphs().front();
  const TdxPieceTable& story = StoryOf(first);
  for (int32_t i = first.GetIndex() - 1; i >= 0; --i)
    if (StoryParagraph(story, i).IsInList()) return i;
  return -1;
}

bool TdxNumberingListFormHelper::IsParagraphInDifferentListFromCurrent(int32_t AParagraphIndex) const {
  const TdxParagraph* current = GetFirstParagraphInList();
  if (AParagraphIndex < 0 || !current) return false;
  return ParagraphAt(AParagraphIndex).GetNumberingListIndex() != current->GetNumberingListIndex();
}

bool TdxNumberingListFormHelper::IsSelectedParagraphsBulletedLists() const {
  TdxAbstractNumberingList* list = FController->GetSelectedAbstractNumberingList();
  return list && list != FController->GetNoneList() && TdxNumberingListHelper::GetListType(*list) == TType::Bullet;
}

TdxParagraph& TdxNumberingListFormHelper::ParagraphAt(int32_t AIndex) const {
  return StoryParagraph(StoryOf(*GetParagraphs().front()), AIndex);
}

int32_t TdxNumberingListFormHelper::ListIndexOfParagraph(int32_t AParagraphIndex) const {
  return AParagraphIndex >= 0 ? ParagraphAt(AParagraphIndex).GetNumberingListIndex() : -1;
}

std::vector<int32_t> TdxNumberingListFormHelper::CountersAt(const TdxParagraph& AParagraph) const {
  return StoryOf(AParagraph).GetRangeListCounters(AParagraph);
}

// ---- the level-editing controllers ----

TdxBulletedListFormController::TdxBulletedListFormController(
    const TdxBaseNumberingListFormControllerParameters& AParameters)
    : FSourceLevels(&AParameters.Levels()), FEditedLevelIndex(AParameters.LevelIndex()) {
  InitializeController();
}

void TdxBulletedListFormController::InitializeController() {
  for (int32_t i = 0; i < FSourceLevels->Count(); ++i) {
    const TdxListLevel& source = CompleteLevel(*FSourceLevels, i);
    auto level = std::make_unique<TdxListLevel>(source.GetDocumentModel());
    InListModelUpdate(*source.GetDocumentModel(), [&] { level->CopyFrom(source); });
    FEditedLevels.Add(std::move(level));
  }
  FEditedLevelIndex = std::clamp(FEditedLevelIndex, 0, std::max(0, FEditedLevels.Count() - 1));
}

TdxListLevel& TdxBulletedListFormController::GetEditedLevel() const { return GetEditedLevel(FEditedLevelIndex); }

TdxListLevel& TdxBulletedListFormController::GetEditedLevel(int32_t AIndex) const {
  return CompleteLevel(FEditedLevels, AIndex);
}

void TdxBulletedListFormController::ChangeEditedLevel(const std::function<void(TdxListLevel&)>& AChange) {
  TdxListLevel& level = GetEditedLevel();
  InListModelUpdate(*level.GetDocumentModel(), [&] { AChange(level); });
}

const TdxString& TdxBulletedListFormController::DisplayFormat() const {
  return GetEditedLevel().GetListLevelProperties().GetDisplayFormatString();
}

void TdxBulletedListFormController::SetDisplayFormat(const TdxString& AValue) {
  ChangeEditedLevel([&](TdxListLevel& ALevel) { ALevel.GetListLevelProperties().SetDisplayFormatString(AValue); });
}

int32_t TdxBulletedListFormController::LeftIndent() const {
  return GetEditedLevel().GetParagraphProperties().GetLeftIndent();
}

void TdxBulletedListFormController::SetLeftIndent(int32_t AValue) {
  ChangeEditedLevel([&](TdxListLevel& ALevel) { ALevel.GetParagraphProperties().SetLeftIndent(AValue); });
}

int32_t TdxBulletedListFormController::FirstLineIndent() const {
  return GetEditedLevel().GetParagraphProperties().GetFirstLineIndent();
}

void TdxBulletedListFormController::SetFirstLineIndent(int32_t AValue) {
  ChangeEditedLevel([&](TdxListLevel& ALevel) { ALevel.GetParagraphProperties().SetFirstLineIndent(AValue); });
}

TzaDiveDizuParagraphFirstLineIndent TdxBulletedListFormController::FirstLineIndentType() const {
  return GetEditedLevel().GetParagraphProperties().GetFirstLineIndentType();
}

void TdxBulletedListFormController::SetFirstLineIndentType(TzaDiveDizuParagraphFirstLineIndent AValue) {
  ChangeEditedLevel([&](TdxListLevel& ALevel) { ALevel.GetParagraphProperties().SetFirstLineIndentType(AValue); });
}

void TdxBulletedListFormController::AssignControllerIndentValues(const TdxNullableValue<int32_t>& AAlignedAt,
                                                                 const TdxNullableValue<int32_t>& AIndentAt) {
  using F = TzaDiveDizuParagraphFirstLineIndent;
  if (!AAlignedAt || !AIndentAt) return;
  const int32_t delta = *AIndentAt - *AAlignedAt;
  ChangeEditedLevel([&](TdxListLevel& ALevel) {
    TdxParagraphProperties& properties = ALevel.GetParagraphProperties();
    properties.SetLeftIndent(*AIndentAt);
    properties.SetFirstLineIndentType(delta > 0 ? F::Hanging : delta < 0 ? F::Indented : F::None);
    properties.SetFirstLineIndent(delta < 0 ? -delta : delta);
  });
}

void TdxBulletedListFormController::ApplyChanges() {
  for (int32_t i = 0; i < FSourceLevels->Count(); ++i) {
    TdxListLevel& source = CompleteLevel(*FSourceLevels, i);
    InListModelUpdate(*source.GetDocumentModel(), [&] { source.CopyFrom(GetEditedLevel(i)); });
  }
}

TdxSimpleNumberingListController::TdxSimpleNumberingListController(
    const TdxSimpleNumberingListFormControllerParameters& AParameters)
    : TdxBulletedListFormController(AParameters) {
  SetStart(AParameters.StartNumber());
}

int32_t TdxSimpleNumberingListController::Start() const {
  return GetEditedLevel().GetListLevelProperties().GetStart();
}

void TdxSimpleNumberingListController::SetStart(int32_t AValue) {
  ChangeEditedLevel([&](TdxListLevel& ALevel) { ALevel.GetListLevelProperties().SetStart(AValue); });
}

TzaDiveDizuNumberingFormat TdxSimpleNumberingListController::Format() const {
  return GetEditedLevel().GetListLevelProperties().GetFormat();
}

void TdxSimpleNumberingListController::SetFormat(TzaDiveDizuNumberingFormat AValue) {
  ChangeEditedLevel([&](TdxListLevel& ALevel) { ALevel.GetListLevelProperties().SetFormat(AValue); });
}

TdxListNumberAlignment TdxSimpleNumberingListController::Alignment() const {
  return GetEditedLevel().GetListLevelProperties().GetAlignment();
}

void TdxSimpleNumberingListController::SetAlignment(TdxListNumberAlignment AValue) {
  ChangeEditedLevel([&](TdxListLevel& ALevel) { ALevel.GetListLevelProperties().SetAlignment(AValue); });
}

char16_t TdxMultiLevelNumberingListFormController::Separator() const {
  return GetEditedLevel().GetListLevelProperties().GetSeparator();
}

void TdxMultiLevelNumberingListFormController::SetSeparator(char16_t AValue) {
  ChangeEditedLevel([&](TdxListLevel& ALevel) { ALevel.GetListLevelProperties().SetSeparator(AValue); });
}
