#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationListTable.h"

#include "formats/rtf/zaDiveDizu.Import.Rtf.Keywords.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.ListConverter.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

namespace {

using TEntry = TdxKeywordTranslatorTable::TEntry;

template <class TDestination>
TDestination& Current(TdxRtfImporter& AImporter) {
  return *static_cast<TDestination*>(AImporter.GetDestination());
}

TdxRtfListTables& Tables(TdxRtfImporter& AImporter) { return AImporter.DocumentProperties().ListTables(); }

void Nothing(TdxRtfImporter&, int32_t, bool) {}

// ---- list table ----

// Changes the group's list, if it has one.
template <void (*AChange)(TdxRtfNumberingList&, int32_t)>
void ListValue(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  TdxRtfNumberingList* list = Current<TdxListTableDestination>(AImporter).FCurrentList;
  if (list && AHasParameter) AChange(*list, AValue);
}

void SetId(TdxRtfNumberingList& AList, int32_t AValue) { AList.FID = AValue; }
void SetParentStyleId(TdxRtfNumberingList& AList, int32_t AValue) { AList.FParentStyleID = AValue; }

void NewList(TdxRtfImporter& AImporter, int32_t, bool) {
  auto& tables = Tables(AImporter).FListTable;
  tables.push_back(std::make_unique<TdxRtfNumberingList>());
  Current<TdxListTableDestination>(AImporter).FCurrentList = tables.back().get();
}

void Hybrid(TdxRtfImporter& AImporter, int32_t, bool) {
  if (TdxRtfNumberingList* list = Current<TdxListTableDestination>(AImporter).FCurrentList)
    list->FNumberingListType = TdxRtfNumberingListType::Hybrid;
}

template <class TDestination>
void OpenDestination(TdxRtfImporter& AImporter, int32_t, bool) {
  AImporter.SetDestination(std::make_shared<TDestination>(AImporter));
}

void ListLevel(TdxRtfImporter& AImporter, int32_t, bool) {
  // Only the level's own character keywords count as set, in an override's level too:
  // what the header's groups set around it is no formatting of the number.
  AImporter.GetPosition().CharacterFormatting().ResetUse(
      TdxCharacterFormattingOptions::GetRootCharacterFormattingOption());
  TdxListLevelDestination::Open(AImporter);
}

constexpr TEntry ListTableKeywords[] = {
    {"list", &NewList},
    {"listid", &ListValue<&SetId>},
    {"listtemplateid", &Nothing},
    {"liststyleid", &ListValue<&SetParentStyleId>},
    {"liststylename", &OpenDestination<TdxListStyleNameDestination>},
    {"listname", &OpenDestination<TdxListNameDestination>},
    {"listhybrid", &Hybrid},
    {"listrestarthdn", &Nothing},
    {"listsimple", &Nothing},
    {"listlevel", &ListLevel},
};

// ---- override table ----

template <void (*AChange)(TdxRtfNumberingListOverride&, int32_t)>
void OverrideValue(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  TdxRtfNumberingListOverride* current = Current<TdxListOverrideTableDestination>(AImporter).FCurrentOverride;
  if (current && AHasParameter) AChange(*current, AValue);
}

void SetListId(TdxRtfNumberingListOverride& AOverride, int32_t AValue) { AOverride.FListId = AValue; }
void SetOverrideId(TdxRtfNumberingListOverride& AOverride, int32_t AValue) { AOverride.FID = AValue; }

void NewOverride(TdxRtfImporter& AImporter, int32_t, bool) {
  auto& table = Tables(AImporter).FListOverrideTable;
  table.push_back(std::make_unique<TdxRtfNumberingListOverride>());
  Current<TdxListOverrideTableDestination>(AImporter).FCurrentOverride = table.back().get();
}

void OverrideLevel(TdxRtfImporter& AImporter, int32_t, bool) {
  AImporter.SetDestination(
      std::make_shared<TdxListOverrideLevelDestination>(AImporter, std::make_shared<TdxRtfListOverrideLevel>()));
}

constexpr TEntry ListOverrideTableKeywords[] = {
    {"listoverride", &NewOverride},
    {"listid", &OverrideValue<&SetListId>},
    {"ls", &OverrideValue<&SetOverrideId>},
    {"listoverridecount", &Nothing},
    {"lfolevel", &OverrideLevel},
};

// ---- override level ----

TdxRtfListOverrideLevel& CurrentOverrideLevel(TdxRtfImporter& AImporter) {
  return *Current<TdxListOverrideLevelDestination>(AImporter).OverrideLevel();
}

void OverrideFormat(TdxRtfImporter& AImporter, int32_t, bool) { CurrentOverrideLevel(AImporter).FOverrideFormat = true; }
void OverrideStartAt(TdxRtfImporter& AImporter, int32_t, bool) {
  CurrentOverrideLevel(AImporter).FOverrideStartAt = true;
}
void OverrideStart(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  if (AHasParameter) CurrentOverrideLevel(AImporter).FStartAt = AValue;
}

constexpr TEntry ListOverrideLevelKeywords[] = {
    {"listoverrideformat", &OverrideFormat},
    {"listoverridestartat", &OverrideStartAt},
    {"levelstartat", &OverrideStart},
    {"listlevel", &ListLevel},
};

template <const auto& AEntries>
const TdxKeywordTranslatorTable* TableOf() {
  static const TdxKeywordTranslatorTable table = [] {
    TdxKeywordTranslatorTable result;
    AddKeywordEntries(result, AEntries);
    return result;
  }();
  return &table;
}

}  // namespace

void TdxRtfListTables::ConvertWhenComplete(TdxRtfImporter& AImporter) {
  if (!FListTableComplete || !FListOverrideTableComplete) return;
  TdxRtfListConverter(AImporter).Convert(FListTable, FListOverrideTable);
  FListTableComplete = false;
  FListOverrideTableComplete = false;
}

TdxRtfListTables& TdxRtfDocumentProperties::ListTables() {
  if (!FListTables) FListTables = std::make_shared<TdxRtfListTables>();
  return *FListTables;
}

// ---- TdxListTableDestination ----

TdxListTableDestination::TdxListTableDestination(TdxRtfImporter& AImporter, TdxRtfNumberingList* ACurrentList,
                                                 bool ANested)
    : TzaDiveDizuRtfDestinationBase(AImporter), FCurrentList(ACurrentList), FNested(ANested) {}

void TdxListTableDestination::ListTableKeywordHandler(TdxRtfImporter& AImporter, int32_t, bool) {
  AImporter.SetDestination(std::make_shared<TdxListTableDestination>(AImporter));
}

void TdxListTableDestination::StrayListKeywordHandler(TdxRtfImporter& AImporter, int32_t AParameterValue,
                                                      bool AHasParameter) {
  ListTableKeywordHandler(AImporter, AParameterValue, AHasParameter);
  NewList(AImporter, AParameterValue, AHasParameter);
}

TdxRtfDestinationPtr TdxListTableDestination::CreateClone() {
  return std::make_shared<TdxListTableDestination>(Importer(), FCurrentList, true);
}

const TdxKeywordTranslatorTable* TdxListTableDestination::GetKeywordHT() const { return TableOf<ListTableKeywords>(); }

void TdxListTableDestination::NestedGroupFinished(TzaDiveDizuRtfDestinationBase* ADestination) {
  if (!FCurrentList) return;
  if (auto* level = dynamic_cast<TdxListLevelDestination*>(ADestination))
    FCurrentList->FLevels.push_back(level->Level());
  else if (auto* name = dynamic_cast<TdxListNameDestination*>(ADestination))
    FCurrentList->FName = name->GetValue();
  else if (auto* styleName = dynamic_cast<TdxListStyleNameDestination*>(ADestination))
    FCurrentList->FStyleName = styleName->GetValue();
}

void TdxListTableDestination::AfterPopRtfState() {
  if (FNested) return;
  TdxRtfListTables& tables = Tables(Importer());
  tables.FListTableComplete = true;
  tables.ConvertWhenComplete(Importer());
}

// ---- TdxListOverrideTableDestination ----

TdxListOverrideTableDestination::TdxListOverrideTableDestination(TdxRtfImporter& AImporter,
                                                                 TdxRtfNumberingListOverride* ACurrentOverride,
                                                                 bool ANested)
    : TzaDiveDizuRtfDestinationBase(AImporter), FCurrentOverride(ACurrentOverride), FNested(ANested) {}

void TdxListOverrideTableDestination::ListOverrideTableKeywordHandler(TdxRtfImporter& AImporter, int32_t, bool) {
  AImporter.SetDestination(std::make_shared<TdxListOverrideTableDestination>(AImporter));
}

TdxRtfDestinationPtr TdxListOverrideTableDestination::CreateClone() {
  return std::make_shared<TdxListOverrideTableDestination>(Importer(), FCurrentOverride, true);
}

const TdxKeywordTranslatorTable* TdxListOverrideTableDestination::GetKeywordHT() const {
  return TableOf<ListOverrideTableKeywords>();
}

void TdxListOverrideTableDestination::NestedGroupFinished(TzaDiveDizuRtfDestinationBase* ADestination) {
  if (!FCurrentOverride) return;
  if (auto* level = dynamic_cast<TdxListOverrideLevelDestination*>(ADestination))
    FCurrentOverride->FLevels.push_back(level->OverrideLevel());
}

void TdxListOverrideTableDestination::AfterPopRtfState() {
  if (FNested) return;
  TdxRtfListTables& tables = Tables(Importer());
  tables.FListOverrideTableComplete = true;
  tables.ConvertWhenComplete(Importer());
}

// ---- TdxListOverrideLevelDestination ----

TdxListOverrideLevelDestination::TdxListOverrideLevelDestination(TdxRtfImporter& AImporter,
                                                                 std::shared_ptr<TdxRtfListOverrideLevel> ALevel)
    : TzaDiveDizuRtfDestinationBase(AImporter), FOverrideLevel(std::move(ALevel)) {}

TdxRtfDestinationPtr TdxListOverrideLevelDestination::CreateClone() {
  return std::make_shared<TdxListOverrideLevelDestination>(Importer(), FOverrideLevel);
}

const TdxKeywordTranslatorTable* TdxListOverrideLevelDestination::GetKeywordHT() const {
  return TableOf<ListOverrideLevelKeywords>();
}

void TdxListOverrideLevelDestination::NestedGroupFinished(TzaDiveDizuRtfDestinationBase* ADestination) {
  if (auto* level = dynamic_cast<TdxListLevelDestination*>(ADestination)) FOverrideLevel->FLevel = level->Level();
}
