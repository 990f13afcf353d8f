/*
 * Turns the style descriptions of a binary document's style sheet into styles of the document
 * model. Descriptions refer to each other by slot index, while the model finds styles by name, so
 * a map from slot to name joins the two. InitializeStyles drives the work: it fills the map,
 * registers the styles with their parents and properties, and then sets the relations that need
 * all styles to exist. The property bytes of a style are parsed into a container, merged with the
 * formatting of its base and copied to the model style. Numbering lists must already be in the
 * model, because styles refer to them by index.
 */
#include "formats/doc/zaDiveDizu.Import.Doc.DocCommand.h"
#include "formats/doc/zaDiveDizu.Import.Doc.StyleSheet.h"
#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"

namespace {

// Slots 1 to 9 of the style sheet are treated as headings, and the slot number doubles as the
// outline level.
constexpr int32_t MaxHeadingStyleIndex = 9;
// In half points, so 20 means 10 points.
constexpr int32_t DefaultDoubleFontSize = 20;
// Given to a paragraph style whose parsed list index is 0; it differs from the -1 that the
// subtraction yields there.
constexpr int32_t NoNumberingList = -2;
constexpr int32_t MaxListLevel = 8;

const TdxCharacterFormattingInfo& DefaultCharacterFormatting(const TdxDocumentModel& AModel) {
  return TdxSimpleDocumentCache::Of(AModel).CharacterFormattingCache().GetDefaultItem().Info();
}

// One batch for all changes to a style: the model's formatting caches are reset once
// per style instead of once per property.
class TStyleUpdate {
public:
  // The destructor ends the batch on every way out of the scope. Copying is deleted because a copy
  // would call EndUpdate a second time for one BeginUpdate.
  explicit TStyleUpdate(TdxStyleBase& AStyle) : FStyle(AStyle) { FStyle.BeginUpdate(); }
  ~TStyleUpdate() { FStyle.EndUpdate(); }
  TStyleUpdate(const TStyleUpdate&) = delete;
  TStyleUpdate& operator=(const TStyleUpdate&) = delete;

private:
  TdxStyleBase& FStyle;
};

// The cast is unchecked, so TStyle must be the type the collection holds. An index outside the
// collection gives nullptr, which lets callers pass on the result of a failed lookup.
template <class TStyle>
TStyle* StyleAt(const TdxStyleCollectionBase& ACollection, int32_t AIndex) {
  return AIndex >= 0 && AIndex < ACollection.Count() ? static_cast<TStyle*>(ACollection.GetItem(AIndex)) : nullptr;
}

template <class TStyle>
TStyle* StyleNamed(const TdxStyleCollectionBase& ACollection, const std::u16string& AName) {
  return StyleAt<TStyle>(ACollection, ACollection.GetStyleIndexByName(AName));
}

}  // namespace

// The model and the style sheet are kept as plain pointers, so both must outlive the helper.
TdxDocStylesImportHelper::TdxDocStylesImportHelper(TdxDocumentModel& AModel, TdxDocImportContext AContext,
                                                   const TdxDocStyleSheet& AStyleSheet)
    : FModel(&AModel), FContext(std::move(AContext)), FStyleSheet(&AStyleSheet) {}

TdxDocStylesImportHelper::~TdxDocStylesImportHelper() = default;

// ---- lookups ----

const std::u16string* TdxDocStylesImportHelper::MappedName(int32_t ADocStyleIndex) const {
  // An index is missing here when its slot is empty or the sheet has no such slot; callers handle
  // nullptr as "no such style".
  const auto found = FStyleMapping.find(ADocStyleIndex);
  return found == FStyleMapping.end() ? nullptr : &found->second;
}

TdxStyleCollectionBase* TdxDocStylesImportHelper::GetCollection(TdxStyleType AStyleType) const {
  switch (AStyleType) {
    case TdxStyleType::ParagraphStyle: return FModel->GetParagraphStyles();
    case TdxStyleType::CharacterStyle: return FModel->GetCharacterStyles();
    case TdxStyleType::TableStyle: return FModel->GetTableStyles();
    case TdxStyleType::NumberingListStyle: return &FModel->GetNumberingListStyles();
    default: return nullptr;
  }
}

// Goes from slot to name to model index, because the two numberings are unrelated: slot 15 may
// well be model style 3. An unmapped slot gives 0, the first style, except for numbering list
// styles, where -1 says that there is none.
int32_t TdxDocStylesImportHelper::GetStyleIndexCore(int32_t ADocStyleIndex, TdxStyleType AStyleType) const {
  const std::u16string* name = MappedName(ADocStyleIndex);
  if (name == nullptr) return AStyleType == TdxStyleType::NumberingListStyle ? -1 : 0;
  const TdxStyleCollectionBase* collection = GetCollection(AStyleType);
  return collection ? collection->GetStyleIndexByName(*name) : 0;
}

int32_t TdxDocStylesImportHelper::GetStyleIndex(int32_t ADocStyleIndex, TdxStyleType AStyleType) const {
  // A name that the collection does not find also ends up as style 0, so the result is never
  // negative.
  return std::max(0, GetStyleIndexCore(ADocStyleIndex, AStyleType));
}

int32_t TdxDocStylesImportHelper::GetNumberingStyleIndex(int32_t ADocStyleIndex) const {
  // Not clamped, unlike GetStyleIndex: a caller must be able to tell "no list style" from list
  // style 0.
  return GetStyleIndexCore(ADocStyleIndex, TdxStyleType::NumberingListStyle);
}

std::unique_ptr<TdxCharacterFormattingInfo> TdxDocStylesImportHelper::GetCharacterFormattingInfo(
    const TdxDocCharacterFormattingInfo& ADocCharacterFormattingInfo) const {
  const TdxCharacterStyle* style = StyleAt<TdxCharacterStyle>(
      *FModel->GetCharacterStyles(), GetStyleIndex(ADocCharacterFormattingInfo.FStyleIndex, TdxStyleType::CharacterStyle));
  const TdxCharacterFormattingInfo& base =
      style ? style->CharacterProperties().GetInfo().Info() : DefaultCharacterFormatting(*FModel);
  // The clone belongs to the caller and stays independent of the style the base was taken from.
  return TdxDocCharacterFormattingHelper::GetMergedCharacterFormattingInfo(ADocCharacterFormattingInfo, base).Clone();
}

// ---- defaults ----

void TdxDocStylesImportHelper::SetDocunentDefaults() {
  // Fonts are stored as indexes, and the context's callback turns them into names. Without it the
  // model keeps its default font.
  if (!FContext.FontName) return;
  TdxCharacterProperties& properties = *FModel->GetDefaultCharacterProperties();
  properties.BeginUpdate();
  properties.SetFontName(FContext.FontName(FStyleSheet->StyleSheetInformation().FDefaultASCIIFont));
  properties.EndUpdate();
}

// ---- registration ----

void TdxDocStylesImportHelper::InitializeStyles() {
  // The map must be complete before any style is registered, since base, next and linked styles
  // are all resolved through it.
  FStyleMapping.clear();
  FDefaultStyleName.clear();
  const auto& styles = FStyleSheet->Styles();
  for (const auto& style : styles)
    if (style) FStyleMapping[style->FStyleIndex] = style->FStyleName;
  // Only a paragraph style in slot 0 counts as the default style; otherwise the name stays empty
  // and SetDefaultFontSize does nothing.
  if (!styles.empty() && styles.front() && styles.front()->FStyleType == TdxStyleType::ParagraphStyle)
    FDefaultStyleName = styles.front()->FStyleName;

  TdxCharacterStyleCollection& characterStyles = *FModel->GetCharacterStyles();
  // Links already in the model are removed first, so that LinkStyles sets them from the style
  // sheet alone.
  for (int32_t i = 0; i < characterStyles.Count(); ++i)
    if (characterStyles.GetItem(i)->GetHasLinkedStyle()) FModel->GetStyleLinkManager()->DeleteLink(*characterStyles.GetItem(i));

  // A base has to come before the styles built on it: RegisterStyle looks the parent up by name,
  // and BaseCharacterFormatting reads properties that the base must already have.
  for (const TdxStyleDescriptionBase* description : FStyleSheet->GetTopologicalOrder()) RegisterStyle(*description);
  SetDefaultFontSize();
  // Next and linked styles can refer to slots in either direction, even to each other, so they
  // wait until all styles are registered.
  SetNextStyles();
  LinkStyles();
}

TdxStyleBase& TdxDocStylesImportHelper::FindOrCreateStyle(const TdxStyleDescriptionBase& ADescription) {
  TdxStyleCollectionBase& collection = *GetCollection(ADescription.FStyleType);
  // A style of the same name already in the model is reused and then overwritten by the caller,
  // which avoids duplicates. Its hidden flag is left as it is; only a new style takes the flag
  // from the description.
  if (TdxStyleBase* existing = collection.GetStyleByName(ADescription.FStyleName)) return *existing;
  std::unique_ptr<TdxStyleBase> style;
  switch (ADescription.FStyleType) {
    case TdxStyleType::ParagraphStyle: style = std::make_unique<TdxParagraphStyle>(FModel, ADescription.FStyleName); break;
    case TdxStyleType::CharacterStyle: style = std::make_unique<TdxCharacterStyle>(FModel, ADescription.FStyleName); break;
    case TdxStyleType::TableStyle: style = std::make_unique<TdxTableStyle>(FModel, ADescription.FStyleName); break;
    default: style = std::make_unique<TdxNumberingListStyle>(FModel, ADescription.FStyleName); break;
  }
  style->SetHidden(ADescription.FHidden);
  // The collection takes ownership, so the style is fetched again by the index that Add returns.
  return *collection.GetItem(collection.Add(std::move(style)));
}

void TdxDocStylesImportHelper::RegisterStyle(const TdxStyleDescriptionBase& ADescription) {
  // List styles leave early: they get a list index and no parent or formatting, and one without a
  // usable list is not created at all.
  if (ADescription.FStyleType == TdxStyleType::NumberingListStyle) {
    RegisterNumberingListStyle(static_cast<const TdxListStyleDescription&>(ADescription));
    return;
  }
  TdxStyleBase& style = FindOrCreateStyle(ADescription);
  // Lives until the function returns, so the parent, the flag and all properties fall into one
  // batch.
  const TStyleUpdate update(style);
  if (ADescription.FBaseStyleIndex != TdxStyleDescriptionBase::EmptyStyleIndex) {
    // A base naming an empty slot, no slot or no style of this kind leaves the parent unset.
    const std::u16string* baseName = MappedName(ADescription.FBaseStyleIndex);
    TdxStyleBase* parent = baseName ? GetCollection(ADescription.FStyleType)->GetStyleByName(*baseName) : nullptr;
    // The parent must be a different style and pass the style's own check, which keeps a style
    // from becoming its own parent.
    if (parent && parent != &style && style.IsParentValid(parent)) style.SetParentStyle(parent);
  }
  style.SetPrimary(ADescription.FQFormat);
  switch (ADescription.FStyleType) {
    case TdxStyleType::ParagraphStyle:
      SetParagraphStyleProperties(static_cast<TdxParagraphStyle&>(style),
                                  static_cast<const TdxParagraphStyleDescription&>(ADescription));
      break;
    case TdxStyleType::CharacterStyle:
      SetCharacterStyleProperties(static_cast<TdxCharacterStyle&>(style),
                                  static_cast<const TdxCharacterStyleDescription&>(ADescription));
      break;
    default:
      SetTableStyleProperties(static_cast<TdxTableStyle&>(style),
                              static_cast<const TdxTableStyleDescription&>(ADescription));
      break;
  }
}

void TdxDocStylesImportHelper::RegisterNumberingListStyle(const TdxListStyleDescription& ADescription) {
  std::unique_ptr<TdxDocPropertyContainer> container = Parse(ADescription.FParagraphUPX, {});
  if (!container->FParagraphInfo) return;
  // List indexes in the document start at 1, those in the model at 0: 3 becomes 2, and 0 becomes
  // -1, meaning no list. The checks come before FindOrCreateStyle so that a rejected description
  // leaves no empty style behind.
  const int32_t listIndex = container->FParagraphInfo->FListInfoIndex - 1;
  if (listIndex < 0 || !FModel->GetNumberingLists().IsIndexValid(listIndex)) return;
  auto& style = static_cast<TdxNumberingListStyle&>(FindOrCreateStyle(ADescription));
  style.SetNumberingListIndex(listIndex);
  style.SetPrimary(ADescription.FQFormat);
}

// ---- properties ----

std::unique_ptr<TdxDocPropertyContainer> TdxDocStylesImportHelper::Parse(
    const std::vector<uint8_t>& AFirst, std::initializer_list<const std::vector<uint8_t>*> AMore) const {
  // The first block creates the container and the others are applied to the same one, so the order
  // of the arguments is the order in which properties take effect.
  std::unique_ptr<TdxDocPropertyContainer> container = TdxDocCommandHelper::Traverse(AFirst, FContext.Factory, nullptr);
  for (const std::vector<uint8_t>* grpprl : AMore) TdxDocCommandHelper::Traverse(*grpprl, *container, nullptr);
  // Resolved once at the end, when the font index can no longer be changed by a later block.
  ResolveFontName(*container);
  return container;
}

void TdxDocStylesImportHelper::ResolveFontName(TdxDocPropertyContainer& AContainer) const {
  if (!FContext.FontName || !AContainer.FCharacterInfo) return;
  TdxCharacterInfo& info = *AContainer.FCharacterInfo;
  // Only a style that sets a font itself gets a name; otherwise the font stays unmarked and can be
  // inherited.
  if (info.FFormattingOptions.GetValue(TzaDiveDizuUsedCharacterFormattingOption::UseFontName))
    info.FFormattingInfo.FFontName = FContext.FontName(AContainer.FFontFamilyNameIndex);
}

const TdxCharacterFormattingInfo& TdxDocStylesImportHelper::BaseCharacterFormatting(
    const TdxStyleDescriptionBase& ADescription) const {
  // A character style always merges over a character style: without a base, style 0.
  const bool character = ADescription.FStyleType == TdxStyleType::CharacterStyle;
  // A paragraph or table style without a base merges over the model's default formatting. With a
  // base, the index is looked up in the collection of the style's own kind.
  if (!character && ADescription.FBaseStyleIndex == TdxStyleDescriptionBase::EmptyStyleIndex)
    return DefaultCharacterFormatting(*FModel);
  const int32_t index = GetStyleIndex(ADescription.FBaseStyleIndex, ADescription.FStyleType);
  switch (ADescription.FStyleType) {
    case TdxStyleType::ParagraphStyle:
      return StyleAt<TdxParagraphStyle>(*FModel->GetParagraphStyles(), index)->CharacterProperties().GetInfo().Info();
    case TdxStyleType::TableStyle:
      return StyleAt<TdxTableStyle>(*FModel->GetTableStyles(), index)->CharacterProperties().GetInfo().Info();
    default:
      return StyleAt<TdxCharacterStyle>(*FModel->GetCharacterStyles(), index)->CharacterProperties().GetInfo().Info();
  }
}

void TdxDocStylesImportHelper::SetCharacterProperties(TdxCharacterProperties& ATarget, TdxDocPropertyContainer& AContainer,
                                                      const TdxStyleDescriptionBase& ADescription) const {
  if (!AContainer.FCharacterInfo) return;
  const TdxCharacterInfo& info = *AContainer.FCharacterInfo;
  const TdxCharacterFormattingInfo merged =
      TdxDocCharacterFormattingHelper::GetMergedCharacterFormattingInfo(info.FFormattingInfo, BaseCharacterFormatting(ADescription));
  // The values are merged with the base, but the option flags are the style's own. Only properties
  // the style sets are therefore marked as used, and the rest still come from its parent.
  ATarget.CopyFrom(TdxMergedProperties<TdxCharacterFormattingInfo, TdxCharacterFormattingOptions>(merged, info.FFormattingOptions));
}

// The caller passes the tab properties because paragraph styles and table styles keep them in
// different places.
void TdxDocStylesImportHelper::SetParagraphProperties(TdxParagraphPropertiesBasedStyle& AStyle, TdxTabProperties& ATabs,
                                                      TdxDocPropertyContainer& AContainer) const {
  if (!AContainer.FParagraphInfo) return;
  const TdxParagraphInfo& info = *AContainer.FParagraphInfo;
  AStyle.ParagraphProperties().CopyFrom(
      TdxMergedProperties<TdxParagraphFormattingInfo, TdxParagraphFormattingOptions>(info.FFormattingInfo, info.FFormattingOptions));
  ATabs.SetTabs(info.FTabInfo);
}

void TdxDocStylesImportHelper::SetParagraphStyleProperties(TdxParagraphStyle& AStyle,
                                                           const TdxParagraphStyleDescription& ADescription) {
  std::unique_ptr<TdxDocPropertyContainer> container = Parse(ADescription.FParagraphUPX, {&ADescription.FCharacterUPX});
  // Must run before SetParagraphProperties copies the info to the style. Slot 3 gets outline level
  // 3, while slot 10 keeps what was parsed. Without parsed paragraph properties no level is set.
  if (container->FParagraphInfo && ADescription.FStyleIndex >= 1 && ADescription.FStyleIndex <= MaxHeadingStyleIndex) {
    container->FParagraphInfo->FFormattingInfo.SetOutlineLevel(ADescription.FStyleIndex);
    container->FParagraphInfo->FFormattingOptions.SetValue(TzaDiveDizuUsedParagraphFormattingOption::UseOutlineLevel, true);
  }
  SetCharacterProperties(AStyle.CharacterProperties(), *container, ADescription);
  if (container->FParagraphInfo) {
    // A paragraph style lays its paragraphs out with its own tab stops.
    SetParagraphProperties(AStyle, AStyle.OwnTabs(), *container);
    const TdxParagraphInfo& info = *container->FParagraphInfo;
    // A level above 8 falls back to 0, so 9 becomes 0 while 8 is kept.
    AStyle.SetNumberingListLevelIndex(info.FListLevel <= MaxListLevel ? info.FListLevel : 0);
    // Three outcomes: 5 selects model list 4 if that exists, 0 becomes -1 and stores
    // NoNumberingList, and an index the model does not know leaves the style's list unchanged.
    const int32_t listIndex = info.FListInfoIndex - 1;
    if (listIndex == -1)
      AStyle.SetNumberingListIndex(NoNumberingList);
    else if (FModel->GetNumberingLists().IsIndexValid(listIndex))
      AStyle.SetNumberingListIndex(listIndex);
  }
  if (container->FFrameInfo && FModel->DocumentCapabilities()->ParagraphFramesAllowed()) {
    FIsContainsParagraphFrame = true;
    // The frame properties have to be created before FrameProperties() is used as the target of
    // the copy.
    AStyle.CreateFrameProperties();
    const TdxFrameInfo& frame = *container->FFrameInfo;
    AStyle.FrameProperties()->CopyFrom(
        TdxMergedProperties<TdxParagraphFrameFormattingInfo, TdxParagraphFrameFormattingOptions>(frame.FFormattingInfo,
                                                                                                frame.FFormattingOptions));
  }
  // Stays last, because the container is null after the move. The helper owns it from here on.
  FContainers.push_back(std::move(container));
}

void TdxDocStylesImportHelper::SetCharacterStyleProperties(TdxCharacterStyle& AStyle,
                                                           const TdxCharacterStyleDescription& ADescription) {
  std::unique_ptr<TdxDocPropertyContainer> container = Parse(ADescription.FCharacterUPX, {});
  SetCharacterProperties(AStyle.CharacterProperties(), *container, ADescription);
  FContainers.push_back(std::move(container));
}

// The character block is parsed first here, then the paragraph and table blocks. Table, row and
// cell properties are copied separately, each only if parsing produced it, so a style that sets
// none of them keeps its current ones.
void TdxDocStylesImportHelper::SetTableStyleProperties(TdxTableStyle& AStyle, const TdxTableStyleDescription& ADescription) {
  std::unique_ptr<TdxDocPropertyContainer> container =
      Parse(ADescription.FCharacterUPX, {&ADescription.FParagraphUPX, &ADescription.FTableUPX});
  SetCharacterProperties(AStyle.CharacterProperties(), *container, ADescription);
  SetParagraphProperties(AStyle, AStyle.Tabs(), *container);
  if (container->FTableInfo && container->FTableInfo->FTableProperties)
    AStyle.TableProperties().CopyFrom(*container->FTableInfo->FTableProperties);
  if (container->FTableRowInfo && container->FTableRowInfo->FTableRowProperties)
    AStyle.TableRowProperties().CopyFrom(*container->FTableRowInfo->FTableRowProperties);
  if (container->FTableCellInfo && container->FTableCellInfo->FTableCellProperties)
    AStyle.TableCellProperties().CopyFrom(*container->FTableCellInfo->FTableCellProperties);
  FContainers.push_back(std::move(container));
}

void TdxDocStylesImportHelper::SetDefaultFontSize() {
  if (FDefaultStyleName.empty()) return;
  TdxParagraphStyle* style = StyleNamed<TdxParagraphStyle>(*FModel->GetParagraphStyles(), FDefaultStyleName);
  // Applies only when the default style sets no size itself. It runs after registration, since the
  // flag is known only once the style's properties have been copied.
  if (style && !style->CharacterProperties().GetUseDoubleFontSize())
    style->CharacterProperties().SetDoubleFontSize(DefaultDoubleFontSize);
}

void TdxDocStylesImportHelper::SetNextStyles() {
  const TdxParagraphStyleCollection& paragraphStyles = *FModel->GetParagraphStyles();
  for (const auto& description : FStyleSheet->Styles()) {
    if (!description || description->FStyleType != TdxStyleType::ParagraphStyle ||
        description->FNextStyleIndex == TdxStyleDescriptionBase::EmptyStyleIndex)
      continue;
    // Both styles are found by name among the paragraph styles. If the slot is empty or names a
    // style of another kind, the next style stays as it was.
    const std::u16string* nextName = MappedName(description->FNextStyleIndex);
    TdxParagraphStyle* style = StyleNamed<TdxParagraphStyle>(paragraphStyles, description->FStyleName);
    TdxParagraphStyle* next = nextName ? StyleNamed<TdxParagraphStyle>(paragraphStyles, *nextName) : nullptr;
    if (style && next) style->SetNextParagraphStyle(next);
  }
}

void TdxDocStylesImportHelper::LinkStyles() {
  const TdxParagraphStyleCollection& paragraphStyles = *FModel->GetParagraphStyles();
  const TdxCharacterStyleCollection& characterStyles = *FModel->GetCharacterStyles();
  for (const auto& description : FStyleSheet->Styles()) {
    // Here 0, not EmptyStyleIndex, means that there is no link.
    if (!description || description->FLinkedStyleIndex == 0) continue;
    const bool paragraph = description->FStyleType == TdxStyleType::ParagraphStyle;
    if (!paragraph && description->FStyleType != TdxStyleType::CharacterStyle) continue;
    const std::u16string* linkedName = MappedName(description->FLinkedStyleIndex);
    if (!linkedName) continue;
    // Either half of a pair can declare the link, so the names are sorted into paragraph and
    // character first. A character style linked to slot 1 takes the paragraph name from slot 1 and
    // the character name from itself. If each half names the other, CreateLink is called once from
    // each side.
    const std::u16string& paragraphName = paragraph ? description->FStyleName : *linkedName;
    const std::u16string& characterName = paragraph ? *linkedName : description->FStyleName;
    TdxParagraphStyle* paragraphStyle = StyleNamed<TdxParagraphStyle>(paragraphStyles, paragraphName);
    TdxCharacterStyle* characterStyle = StyleNamed<TdxCharacterStyle>(characterStyles, characterName);
    if (paragraphStyle && characterStyle) FModel->GetStyleLinkManager()->CreateLink(*paragraphStyle, *characterStyle);
  }
}
