/*
 * Turns the model's numbering into the list structures of the DOC file. CreateLists first builds
 * the definitions, sorted by identifier, and then the list instances that refer to them by that
 * identifier. FListIdentifiers links the two steps: it is filled in model order and read again for
 * the instances. Paragraph, character and numbering style indexes come from the styles exporter,
 * so its style numbering has to be usable before CreateLists runs.
 */
#include "formats/doc/zaDiveDizu.Export.Doc.h"

#include "model/zaDiveDizu.DocumentModel.Numbering.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace {

// Stands in the style slot of a level that has no paragraph style linked to it.
constexpr int16_t NoLevelStyle = 0x0FFF;
constexpr int32_t NoListIdentifier = -1;
// Lists that share no style get template codes of their own from here on.
constexpr uint32_t FirstOwnTemplateCode = 0x10000000;

// The whole modifiers of a level group that fit behind its one-byte length; the
// modifiers at the end of the group are the ones left out.
std::vector<uint8_t> FittingLevelGroup(std::vector<uint8_t> AGroup) {
  AGroup.resize(TdxDocCommandHelper::FittingModifiersSize(AGroup, TdxDocListsExporter::MaxLevelGroupSize));
  return AGroup;
}

}  // namespace

TdxDocListsExporter::TdxDocListsExporter(TdxDocumentModel& ADocumentModel, bool AAllowNonLinkedListDefinitions)
    : FDocumentModel(ADocumentModel),
      FAllowNonLinkedListDefinitions(AAllowNonLinkedListDefinitions),
      FListInfo(std::make_unique<TdxDocListFormatInformation>()),
      FListOverrideInfo(std::make_unique<TdxDocListOverrideFormatInformation>()) {}

TdxDocListsExporter::~TdxDocListsExporter() = default;

// Starts from empty tables, so a repeated call does not add to earlier results. The styles
// exporter is kept by address, not copied. The definitions must come first, because the instances
// look up identifiers that CreateListInfo assigns.
void TdxDocListsExporter::CreateLists(TdxDocStylesExporter& AStylesExporter) {
  FStylesExportHelper = &AStylesExporter;
  FListInfo = std::make_unique<TdxDocListFormatInformation>();
  FListOverrideInfo = std::make_unique<TdxDocListOverrideFormatInformation>();
  FListStyles.clear();
  CreateListInfo();
  CreateListOverrideInfo();
}

// ---- list definitions ----

// A list instance names its definition by identifier, so each definition needs one of
// its own: lists read without one (-1) or sharing one get the smallest free positive one.
void TdxDocListsExporter::CreateListIdentifiers() {
  const TdxAbstractNumberingListCollection& lists = FDocumentModel.GetAbstractNumberingLists();
  std::set<int32_t> taken;
  // Every identifier is collected before any is handed out; otherwise a new number could collide
  // with one that a later list already has.
  for (int32_t i = 0; i < lists.Count(); ++i) taken.insert(lists.GetItem(i)->GetId());
  std::set<int32_t> written;
  int32_t next = 1;
  FListIdentifiers.clear();
  for (int32_t i = 0; i < lists.Count(); ++i) {
    int32_t id = lists.GetItem(i)->GetId();
    // The first list with an identifier keeps it and later duplicates are renumbered. For example,
    // identifiers -1, 5, 5, 1 become 2, 5, 3, 1: 1 is skipped because the last list holds it, and
    // 2 is taken by the time the second 5 is reached.
    if (id == NoListIdentifier || written.contains(id)) {
      while (taken.contains(next)) ++next;
      id = next;
      taken.insert(id);
    }
    written.insert(id);
    FListIdentifiers.push_back(id);
  }
}

void TdxDocListsExporter::CreateListInfo() {
  CreateListIdentifiers();
  const TdxAbstractNumberingListCollection& lists = FDocumentModel.GetAbstractNumberingLists();
  // The file numbers the definitions by identifier, ascending.
  std::vector<int32_t> order(static_cast<size_t>(lists.Count()));
  // Sorts indexes rather than the lists, so FListIdentifiers stays in model order. Identifiers 2,
  // 5, 3, 1 give the order 3, 0, 2, 1.
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int32_t A, int32_t B) {
    return FListIdentifiers[static_cast<size_t>(A)] < FListIdentifiers[static_cast<size_t>(B)];
  });
  for (size_t j = 0; j < order.size(); ++j) {
    const TdxAbstractNumberingList& list = *lists.GetItem(order[j]);
    FListInfo->FListData.push_back(
        CreateListData(list, FListIdentifiers[static_cast<size_t>(order[j])], static_cast<int32_t>(j)));
    // Style records carry the position in the sorted file order (j), not the model's index
    // order[j].
    AddListStyleRecord(list, static_cast<int32_t>(j));
  }
}

std::unique_ptr<TdxDocListData> TdxDocListsExporter::CreateListData(const TdxAbstractNumberingList& AList,
                                                                    int32_t AIdentifier, int32_t AFileIndex) {
  auto result = std::make_unique<TdxDocListData>();
  TdxDocListFormatting& formatting = result->FListFormatting;
  formatting.FListIdentifier = AIdentifier;
  // Lists tied to a numbering style, by link or by reference, take the model's template code. The
  // rest get one derived from their file position, so they differ from each other: position 2
  // gives 0x10000002.
  const bool styled = AList.StyleLinkIndex() >= 0 || AList.NumberingStyleReferenceIndex() >= 0;
  formatting.FTemplateCode = styled ? TdxAbstractNumberingList::GetTemplateCode()
                                    : static_cast<int32_t>(FirstOwnTemplateCode + static_cast<uint32_t>(AFileIndex));
  formatting.FSimpleList = false;
  const TdxListLevelCollection& levels = AList.GetLevels();
  // The style array has LevelStyleCount slots, so levels beyond that are not written.
  for (int32_t i = 0; i < levels.Count() && i < TdxDocListFormatting::LevelStyleCount; ++i) {
    const auto* level = dynamic_cast<const TdxListLevel*>(&levels.GetItem(i));
    const int32_t style = level ? level->ParagraphStyleIndex() : -1;
    formatting.FLevelStyleIdentifiers[static_cast<size_t>(i)] =
        style >= 0 ? static_cast<int16_t>(FStylesExportHelper->GetParagraphStyleIndex(style)) : NoLevelStyle;
    result->FLevelsFormatting.push_back(CreateDocListLevel(levels.GetItem(i), i));
  }
  return result;
}

void TdxDocListsExporter::AddListStyleRecord(const TdxAbstractNumberingList& AList, int32_t AFileIndex) {
  // A list gets at most one style record. The link is tried first and marked true; the reference,
  // marked false, counts only when there is no link or the linked style has no index in the file.
  const int32_t linked = AList.StyleLinkIndex() >= 0 ? FStylesExportHelper->GetNumberingStyleIndex(AList.StyleLinkIndex()) : -1;
  if (linked >= 0) {
    FListStyles.push_back({AFileIndex, linked, true});
    return;
  }
  const int32_t referenced = AList.NumberingStyleReferenceIndex() >= 0
                                 ? FStylesExportHelper->GetNumberingStyleIndex(AList.NumberingStyleReferenceIndex())
                                 : -1;
  if (referenced >= 0) FListStyles.push_back({AFileIndex, referenced, false});
}

std::unique_ptr<TdxDocListLevel> TdxDocListsExporter::CreateDocListLevel(const IdxListLevel& AListLevel, int32_t AIndex) {
  auto result = std::make_unique<TdxDocListLevel>();
  const TdxListLevelProperties& source = AListLevel.GetListLevelProperties();
  TdxDocListLevelProperties& target = result->FListLevelProperties;
  target.FAlignment = source.GetAlignment();
  target.FConvertPreviousLevelNumberingToDecimal = source.GetConvertPreviousLevelNumberingToDecimal();
  target.FLegacy = source.GetLegacy();
  target.FLegacyIndent = source.GetLegacyIndent();
  target.FLegacySpace = source.GetLegacySpace();
  target.FNumberingFormat = source.GetFormat();
  target.FSeparator = source.GetSeparator();
  target.FStart = source.GetStart();
  // Suppressed restart is stored as limit 0 with the flag set. Otherwise the model's relative
  // distance becomes an absolute level: level 3 with distance 1 gives 2. A distance larger than
  // the level is held at 0, since a negative value would wrap in the unsigned byte. Distance 0
  // leaves both fields at their defaults.
  if (source.GetSuppressRestart()) {
    target.FRelativeRestartLevel = 0;
    target.FRestartAfterLevelLimit = true;
  } else if (const int32_t restart = source.GetRelativeRestartLevel(); restart != 0) {
    target.FRelativeRestartLevel = static_cast<uint8_t>(std::max(0, AIndex - restart));
    target.FRestartAfterLevelLimit = true;
  }
  // Both groups are trimmed to whole modifiers, because a level stores each group's length in one
  // byte.
  result->FCharacterUPX = FittingLevelGroup(
      FStylesExportHelper->GetCharacterGroupPropertyModifiers(AListLevel, TdxDocStylesExporter::DefaultParagraphFontIndex));
  result->FParagraphUPX = FittingLevelGroup(FStylesExportHelper->GetParagraphGroupPropertyModifiers(AListLevel));
  result->SetDisplayFormatString(source.GetDisplayFormatString());
  return result;
}

// ---- list instances ----

void TdxDocListsExporter::CreateListOverrideInfo() {
  const TdxNumberingListCollection& lists = FDocumentModel.GetNumberingLists();
  // Instances keep the model's order, unlike the definitions, and the two override vectors grow
  // together: entry i of each describes numbering list i.
  for (int32_t i = 0; i < lists.Count(); ++i) {
    const TdxNumberingList& list = *lists.GetItem(i);
    auto data = std::make_unique<TdxDocListOverrideLevelInformation>();
    // The pipeline sets the position of the list's first paragraph.
    data->FCharacterPosition = -1;
    const TdxListLevelCollection& levels = list.GetLevels();
    for (int32_t level = 0; level < levels.Count(); ++level)
      if (auto overrideLevel = CreateOverrideLevel(levels.GetItem(level), level))
        data->FLevelFormatOverrideData.push_back(std::move(overrideLevel));
    auto format = std::make_unique<TdxDocListOverrideFormat>();
    // The lookup uses the model index of the definition, which must be valid; FListIdentifiers is
    // not in file order.
    format->FListIdentifier = FListIdentifiers[static_cast<size_t>(list.AbstractNumberingListIndex())];
    // Counts only the levels that override something, as CreateOverrideLevel returns null for the
    // others.
    format->FLevelsCount = static_cast<uint8_t>(data->FLevelFormatOverrideData.size());
    FListOverrideInfo->FListFormatOverride.push_back(std::move(format));
    FListOverrideInfo->FListFormatOverrideData.push_back(std::move(data));
  }
}

std::unique_ptr<TdxDocListOverrideLevelFormat> TdxDocListsExporter::CreateOverrideLevel(
    const IdxOverrideListLevel& AListLevel, int32_t AIndex) {
  // The level's type decides whether it has formatting of its own; a level of another type can
  // still override the start number.
  const bool ownFormatting = dynamic_cast<const TdxOverrideListLevel*>(&AListLevel) != nullptr;
  if (!AListLevel.GetOverrideStart() && !ownFormatting) return nullptr;
  auto result = std::make_unique<TdxDocListOverrideLevelFormat>();
  result->FStartAt = AListLevel.GetNewStart();
  // Skipped levels leave no gap in the vector, so each entry must name its level: overrides on
  // levels 0 and 2 sit at positions 0 and 1.
  result->FOverriddenLevel = AIndex;
  result->FOverrideStart = AListLevel.GetOverrideStart();
  if (ownFormatting) {
    result->FOverrideFormatting = true;
    // The formatting is built the same way as a definition's level, so restart rules and group
    // trimming apply here too.
    result->FOverrideLevelFormatting = CreateDocListLevel(AListLevel, AIndex);
  }
  return result;
}
