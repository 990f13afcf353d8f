/*
 * Turns the list tables of a DOC file into the model's abstract lists, list instances and links to
 * numbering styles. InitializeAbstractLists has to run first: it fills the map from the file's
 * list identifiers to model indexes that InitializeLists looks up. LinkNumberingListStyles needs
 * the abstract lists and the model's numbering styles in place. Definitions and formatting
 * overrides both pass their levels through InitializeLevel, which applies character and paragraph
 * formatting before the numbering settings.
 */
#include "formats/doc/zaDiveDizu.Import.Doc.DocCommand.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Lists.h"
#include "formats/doc/zaDiveDizu.Import.Doc.StyleSheet.h"
#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

// Keeps the addresses of all five arguments and copies none of them, so they have to outlive the
// helper.
TdxDocListsImportHelper::TdxDocListsImportHelper(TdxDocumentModel& AModel, const TdxDocImportContext& AContext,
                                                 const TdxDocListFormatInformation& ALists,
                                                 const TdxDocListOverrideFormatInformation& AOverrides,
                                                 const TdxDocumentFileRecords& ARecords)
    : FModel(&AModel), FContext(&AContext), FLists(&ALists), FOverrides(&AOverrides), FRecords(&ARecords) {}

// Gives the index into the model's abstract lists, or -1 for an identifier that
// InitializeAbstractLists has not mapped.
int32_t TdxDocListsImportHelper::GetAbstractListIndex(int32_t AListIdentifier) const {
  const auto found = FAbstractListMapping.find(AListIdentifier);
  return found == FAbstractListMapping.end() ? -1 : found->second;
}

void TdxDocListsImportHelper::InitializeAbstractLists() {
  FAbstractListMapping.clear();
  for (const auto& data : FLists->FListData) {
    const int32_t identifier = data->FListFormatting.FListIdentifier;
    // When two definitions share an identifier the first one wins; the later one adds no list.
    if (FAbstractListMapping.contains(identifier)) continue;
    auto list = std::make_unique<TdxAbstractNumberingList>(FModel);
    list->SetId(identifier);
    TdxAbstractNumberingList& added = *list;
    // The count before the add is the index the new list is about to get, so this line has to stay
    // ahead of the add.
    FAbstractListMapping.emplace(identifier, FModel->GetAbstractNumberingLists().Count());
    FModel->AddAbstractNumberingListUsingHistory(std::move(list));
    // A simple list brings one level from the file, so just level 0 is filled and the others stay
    // as the model created them.
    const auto count = std::min<int32_t>(static_cast<int32_t>(data->FLevelsFormatting.size()), added.GetLevels().Count());
    for (int32_t i = 0; i < count; ++i)
      InitializeLevel(static_cast<TdxListLevel&>(added.GetLevels().GetItem(i)), *data->FLevelsFormatting[static_cast<size_t>(i)], i);
  }
}

void TdxDocListsImportHelper::InitializeLists() {
  // An instance is described by two parallel tables, its format and its override data; the shorter
  // one sets the limit.
  const size_t count = std::min(FOverrides->FListFormatOverride.size(), FOverrides->FListFormatOverrideData.size());
  for (size_t i = 0; i < count; ++i) {
    const TdxDocListOverrideFormat& format = *FOverrides->FListFormatOverride[i];
    const int32_t abstractIndex = GetAbstractListIndex(format.FListIdentifier);
    if (abstractIndex < 0) continue;
    auto list = std::make_unique<TdxNumberingList>(FModel, abstractIndex);
    TdxNumberingList& added = *list;
    FModel->AddNumberingListUsingHistory(std::move(list));
    const auto& overrides = FOverrides->FListFormatOverrideData[i]->FLevelFormatOverrideData;
    // The format states how many overrides belong to the instance, and the data may hold fewer.
    const size_t overrideCount = std::min<size_t>(format.FLevelsCount, overrides.size());
    for (size_t j = 0; j < overrideCount; ++j) {
      const TdxDocListOverrideLevelFormat& levelOverride = *overrides[j];
      const int32_t level = levelOverride.FOverriddenLevel;
      // A level number beyond the list's nine levels has no place to go.
      if (level < 0 || level >= added.GetLevels().Count()) continue;
      // An override with formatting replaces the whole level, and its start value comes from the
      // level record itself. One that overrides just the start keeps the inherited level and
      // changes its first number to FStartAt, with a negative value taken as 0.
      if (levelOverride.FOverrideFormatting && levelOverride.FOverrideLevelFormatting) {
        auto overrideLevel = std::make_unique<TdxOverrideListLevel>(FModel);
        InitializeLevel(*overrideLevel, *levelOverride.FOverrideLevelFormatting, level);
        overrideLevel->SetOverrideStart(levelOverride.FOverrideStart);
        added.SetLevel(level, std::move(overrideLevel));
      } else if (levelOverride.FOverrideStart) {
        IdxOverrideListLevel& target = added.GetLevels().GetItem(level);
        target.SetOverrideStart(true);
        target.SetNewStart(std::max(0, levelOverride.FStartAt));
      }
    }
  }
}

// Records whose list index or style index does not resolve are passed over, so a stray record
// costs one link and not the import.
void TdxDocListsImportHelper::LinkNumberingListStyles(const TdxDocStylesImportHelper& AStylesHelper) {
  TdxAbstractNumberingListCollection& lists = FModel->GetAbstractNumberingLists();
  const TdxNumberingListStyleCollection& styles = FModel->GetNumberingListStyles();
  for (const TdxListStylesRecordItem& item : FRecords->FListStyles) {
    if (!lists.IsIndexValid(item.FListIndex)) continue;
    const int32_t styleIndex = AStylesHelper.GetNumberingStyleIndex(item.FStyleIndex);
    if (styleIndex < 0 || styleIndex >= styles.Count()) continue;
    TdxAbstractNumberingList& list = *lists.GetItem(item.FListIndex);
    // A record either marks the list as the definition of the style or makes the list refer to a
    // style defined elsewhere.
    if (item.FStyleDefinition)
      list.SetStyleLinkIndex(styleIndex);
    else
      list.SetNumberingStyleReferenceIndex(styleIndex);
  }
}

void TdxDocListsImportHelper::InitializeLevelFormatting(TdxListLevel& ALevel, const TdxDocListLevel& ADocLevel) const {
  std::unique_ptr<TdxDocPropertyContainer> container =
      TdxDocCommandHelper::Traverse(ADocLevel.FCharacterUPX, FContext->Factory, nullptr);
  // The paragraph modifiers go into the container the character modifiers created, so one
  // container holds both results.
  TdxDocCommandHelper::Traverse(ADocLevel.FParagraphUPX, *container, nullptr);
  if (TdxCharacterInfo* character = container->FCharacterInfo.get()) {
    // The font index counts only when the modifiers really set a font. The name has to be in place
    // before the merge below, because the merged copy is what reaches the level.
    if (FContext->FontName && character->FFormattingOptions.GetValue(TzaDiveDizuUsedCharacterFormattingOption::UseFontName))
      character->FFormattingInfo.FFontName = FContext->FontName(container->FFontFamilyNameIndex);
    const TdxCharacterFormattingInfo merged = TdxDocCharacterFormattingHelper::GetMergedCharacterFormattingInfo(
        character->FFormattingInfo, TdxSimpleDocumentCache::Of(*FModel).CharacterFormattingCache().GetDefaultItem().Info());
    ALevel.GetCharacterProperties().CopyFrom(
        TdxMergedProperties<TdxCharacterFormattingInfo, TdxCharacterFormattingOptions>(merged, character->FFormattingOptions));
    ALevel.GetListLevelProperties().SetSuppressBulletResize(character->FPictureBulletInformation.FSuppressBulletResize);
  }
  if (const TdxParagraphInfo* paragraph = container->FParagraphInfo.get()) {
    ALevel.GetParagraphProperties().CopyFrom(TdxMergedProperties<TdxParagraphFormattingInfo, TdxParagraphFormattingOptions>(
        paragraph->FFormattingInfo, paragraph->FFormattingOptions));
    // Without tabs in the file, the level's own tabs are left alone.
    if (paragraph->FTabInfo.GetCount() > 0) ALevel.GetTabs().SetTabs(paragraph->FTabInfo);
  }
}

// The one path by which a file level reaches the model, for abstract lists and for overrides
// alike. ALevelIndex is the zero-based position of the level in its list.
void TdxDocListsImportHelper::InitializeLevel(TdxListLevel& ALevel, const TdxDocListLevel& ADocLevel,
                                              int32_t ALevelIndex) const {
  InitializeLevelFormatting(ALevel, ADocLevel);
  const TdxDocListLevelProperties& source = ADocLevel.FListLevelProperties;
  TdxListLevelProperties& properties = ALevel.GetListLevelProperties();
  properties.SetAlignment(source.FAlignment);
  properties.SetConvertPreviousLevelNumberingToDecimal(source.FConvertPreviousLevelNumberingToDecimal);
  properties.SetDisplayFormatString(ADocLevel.GetDisplayFormatString());
  properties.SetFormat(source.FNumberingFormat);
  properties.SetLegacy(source.FLegacy);
  properties.SetLegacyIndent(source.FLegacyIndent);
  properties.SetLegacySpace(source.FLegacySpace);
  // The file gives a level number while the model wants a distance: level index 3 with a file
  // value of 1 gives 3 - 1 = 2. A value above the level's own index is held at 0, and 0 is also
  // used when the file sets no restart limit.
  properties.SetRelativeRestartLevel(
      source.FRestartAfterLevelLimit ? std::max(0, ALevelIndex - source.FRelativeRestartLevel) : 0);
  properties.SetSeparator(source.FSeparator);
  properties.SetStart(source.FStart);
  // This has to follow the general SetFormat above, since a bullet replaces the format set there.
  // A bullet level also gets a newly generated template code.
  if (source.FBulletedList) {
    properties.SetFormat(TzaDiveDizuNumberingFormat::Bullet);
    properties.SetTemplateCodeIntf(TdxNumberingListHelper::GenerateNewTemplateCode(*FModel));
  }
}
