/*
 * Gives paragraph and character styles their formatting, their copies in other documents, their
 * collections and the links between the two kinds. Effective formatting is built by merging a
 * style's own properties with its parent chain and, on request, with the document defaults from
 * the styles container. A changed property calls back into its style, which notifies inside a
 * batch update and hands character formatting on to the linked style. Copying looks the style up
 * by name in the target document and brings the parent over before the child. The collections
 * build item 0 first, since other styles take it as parent and paragraphs and runs fall back on it
 * when their style is deleted.
 */
#include "model/zaDiveDizu.DocumentModel.Styles.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.Strs.h"
#include "model/zaDiveDizu.DocumentModel.History.IndexChangedHistoryItem.h"
#include "model/zaDiveDizu.DocumentModel.History.Style.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"
#include "platform/Platform.Format.h"

#include <iterator>

namespace {

// Answers with the range 0 to 0x7FFFFFFF, so every position is covered whatever the length of the
// story. A style keeps no list of the paragraphs that use it and could not name a narrower range.
void AnswerWholeStory(TdxIndexBasedObject*, TdxObtainAffectedRangeEventArgs& E) {
  E.SetStart(0);
  E.SetEnd(0x7FFFFFFF);
}

// The cast is to a reference, so a model that does not implement the container interface raises
// std::bad_cast here and no caller has to test for null.
IdxStylesContainer& StylesContainerOf(TdxCustomDocumentModel& ADocumentModel) {
  return dynamic_cast<IdxStylesContainer&>(ADocumentModel);
}

// The style's own formatting goes in first and the parent's merged chain second, the same
// nearest-first order in which GetParagraphProperties searches. AParent is read only during the
// call, so it may point into a temporary.
std::unique_ptr<TdxMergedCharacterProperties> MergeCharacterChain(const TdxCharacterProperties& AOwn,
                                                                   const TdxMergedCharacterProperties* AParent) {
  auto result = std::make_unique<TdxMergedCharacterProperties>(AOwn);
  if (AParent) result->Merge(*AParent);
  return result;
}

// A container may have no default properties; the merged result then holds just what the style
// chain gave.
void MergeDefaults(TdxMergedCharacterProperties& AMerged, const IdxStylesContainer& AContainer) {
  if (const TdxCharacterProperties* defaults = AContainer.GetDefaultCharacterProperties()) AMerged.Merge(*defaults);
}

// The effective values of ASource are given to ATarget where they differ from its own.
template <class TStyle>
void ApplyCharacterDiff(const TStyle& ASource, TStyle& ATarget) {
  // Both sides are merged down to their own document's defaults before anything is written, so a
  // value that the source only inherits is compared as well. If bold comes from the source's
  // parent and the target's chain lacks it, the difference shows up here.
  const auto targetMerged = ATarget.GetMergedWithDefaultCharacterProperties();
  const auto sourceMerged = ASource.GetMergedWithDefaultCharacterProperties();
  TdxCharacterProperties::ApplyPropertiesDiff(ATarget.CharacterProperties(), targetMerged->Info(), sourceMerged->Info());
}

}  // namespace

// TdxParagraphPropertiesBasedStyle

TdxParagraphPropertiesBasedStyle::TdxParagraphPropertiesBasedStyle(TdxCustomDocumentModel* ADocumentModel,
                                                                   const TdxString& AStyleName,
                                                                   TdxParagraphPropertiesBasedStyle* AParent)
    : TdxStyleBase(ADocumentModel, AStyleName, AParent), FContainer(&StylesContainerOf(*ADocumentModel)),
      FParagraphProperties(std::make_unique<TdxParagraphProperties>(*this)),
      FTabs(std::make_unique<TdxTabProperties>(*this)) {}

// Guards single readers and not the whole class: GetParagraphProperties and
// GetMergedFrameProperties call it, while the merged paragraph formatting and the tabs can still
// be read from a deleted style.
void TdxParagraphPropertiesBasedStyle::CheckNotDeleted() const {
  if (Deleted())
    TzaDiveDizuExceptions::ThrowInvalidOperationException(GetResString(szaDiveDizuExceptionUseDeletedStyleError));
}

// Frame properties are optional and stay null until this call. A second call keeps the existing
// object and its values.
void TdxParagraphPropertiesBasedStyle::CreateFrameProperties() {
  if (!FFrameProperties) FFrameProperties = std::make_unique<TdxFrameProperties>(*this);
}

const TdxParagraphProperties* TdxParagraphPropertiesBasedStyle::GetParagraphProperties(
    TzaDiveDizuUsedParagraphFormattingOption AMask) const {
  CheckNotDeleted();
  // The nearest style that sets the option wins. The returned pointer belongs to that style, which
  // may be a distant parent, and null means that no style in the chain sets it. Only the starting
  // style is checked for deletion.
  for (const TdxParagraphPropertiesBasedStyle* style = this; style; style = style->Parent())
    if (style->FParagraphProperties->UseVal(AMask)) return style->FParagraphProperties.get();
  return nullptr;
}

// Recurses up to the root, each level merging its parent's finished result into its own. It ends
// only because SetParentStyle refuses a parent that would close a cycle.
std::unique_ptr<TdxMergedParagraphProperties> TdxParagraphPropertiesBasedStyle::GetMergedParagraphProperties() const {
  auto result = std::make_unique<TdxMergedParagraphProperties>(*FParagraphProperties);
  if (Parent()) result->Merge(*Parent()->GetMergedParagraphProperties());
  return result;
}

std::unique_ptr<TdxMergedParagraphProperties> TdxParagraphPropertiesBasedStyle::GetMergedWithDefaultParagraphProperties()
    const {
  auto result = GetMergedParagraphProperties();
  // The defaults come after the whole parent chain, so they rank behind every style in it.
  if (const TdxParagraphProperties* defaults = FContainer->GetDefaultParagraphProperties()) result->Merge(*defaults);
  return result;
}

std::unique_ptr<TdxMergedFrameProperties> TdxParagraphPropertiesBasedStyle::GetMergedFrameProperties() const {
  CheckNotDeleted();
  // Null tells the caller that this style has no frame properties of its own, whatever its parents
  // hold. For the same reason the parent's result below is passed on as a pointer that may be
  // null.
  if (!FFrameProperties) return nullptr;
  auto result = std::make_unique<TdxMergedFrameProperties>(*FFrameProperties);
  if (Parent()) result->Merge(Parent()->GetMergedFrameProperties().get());
  return result;
}

std::unique_ptr<TdxTabFormattingInfo> TdxParagraphPropertiesBasedStyle::GetTabs() const {
  if (!Parent()) return FTabs->GetTabs();
  auto parentTabs = Parent()->GetTabs();
  // With no own tabs there is nothing to merge, so the parent's result is handed on as it is.
  if (FTabs->GetInfo().GetCount() == 0) return parentTabs;
  return FTabs->GetInfo().Merge(*parentTabs);
}

TdxDocumentModelChangeActions TdxParagraphPropertiesBasedStyle::CalculateChangeActions() const {
  using A = TdxDocumentModelChangeAction;
  return {A::Redraw, A::ResetPrimaryLayout, A::ResetSecondaryLayout, A::ResetSelectionLayout, A::ResetRuler};
}

// Takes only the direct parent's own values, not its merged chain. That is enough when a style is
// deleted, because its children also get its parent and go on inheriting the rest from there.
void TdxParagraphPropertiesBasedStyle::MergePropertiesWithParent() {
  const TdxParagraphPropertiesBasedStyle* parent = Parent();
  if (!parent) return;
  FParagraphProperties->Merge(*parent->FParagraphProperties);
  if (FFrameProperties && parent->FFrameProperties) FFrameProperties->Merge(*parent->FFrameProperties);
}

void TdxParagraphPropertiesBasedStyle::CopyProperties(const TdxStyleBase& ASource) {
  // A source of another style kind raises std::bad_cast before anything is changed.
  const auto& source = dynamic_cast<const TdxParagraphPropertiesBasedStyle&>(ASource);
  FParagraphProperties->CopyFrom(source.FParagraphProperties->GetInfo());
  // Frame values are copied only where both styles already have frame properties; none are created
  // or dropped here.
  if (FFrameProperties && source.FFrameProperties) FFrameProperties->CopyFrom(source.FFrameProperties->GetInfo());
}

std::unique_ptr<TdxIndexChangedHistoryItemCore>
TdxParagraphPropertiesBasedStyle::CreateParagraphPropertiesChangedHistoryItem() {
  // The undo item is bound to the main story, like the style's other undo items, and refers to the
  // property object inside the style.
  return std::make_unique<TdxIndexChangedHistoryItem>(GetPieceTable(), *FParagraphProperties);
}

void TdxParagraphPropertiesBasedStyle::OnParagraphPropertiesChanged() {
  // The first begin opens the document's update and the last end relays out and closes it, so
  // changes nested in an outer update share one relayout. EndUpdate runs even when the
  // notification throws; otherwise the document would stay locked.
  BeginUpdate();
  TryFinally([this] { NotifyStyleChanged(); }, [this] { EndUpdate(); });
}

// TdxParagraphStyle

TdxParagraphStyle::TdxParagraphStyle(TdxCustomDocumentModel* ADocumentModel, const TdxString& AStyleName,
                                     TdxParagraphStyle* AParentStyle)
    : TdxParagraphPropertiesBasedStyle(ADocumentModel, AStyleName, AParentStyle),
      FCharacterProperties(std::make_unique<TdxCharacterProperties>(*this)),
      FTabs(std::make_unique<TdxTabProperties>(*this)) {
  // Both property objects exist by now: the base constructor made the paragraph properties and the
  // initializer list the character properties.
  SubscribeCharacterPropertiesEvents();
  SubscribeParagraphPropertiesEvents();
}

void TdxParagraphStyle::SubscribeCharacterPropertiesEvents() {
  FCharacterProperties->OnObtainAffectedRange().Add(AnswerWholeStory);
}

void TdxParagraphStyle::SubscribeParagraphPropertiesEvents() {
  ParagraphProperties().OnObtainAffectedRange().Add(AnswerWholeStory);
}

std::unique_ptr<TdxMergedCharacterProperties> TdxParagraphStyle::GetMergedCharacterProperties() const {
  // The parent's merged object is a temporary that lives until the end of this full expression, so
  // the raw pointer taken from it stays valid for the whole call.
  return MergeCharacterChain(*FCharacterProperties, Parent() ? Parent()->GetMergedCharacterProperties().get() : nullptr);
}

std::unique_ptr<TdxMergedCharacterProperties> TdxParagraphStyle::GetMergedWithDefaultCharacterProperties() const {
  auto result = GetMergedCharacterProperties();
  MergeDefaults(*result, Container());
  return result;
}

std::unique_ptr<TdxTabFormattingInfo> TdxParagraphStyle::GetTabs() const {
  if (!Parent()) return FTabs->GetTabs();
  // The root's tabs are returned unmerged; on the way back down each style merges its own tabs
  // with what came from above.
  return FTabs->GetInfo().Merge(*Parent()->GetTabs());
}

int32_t TdxParagraphStyle::GetNumberingListIndex() const {
  // An own index of 0 or more wins, -2 stops the search, and another negative value asks the
  // parent. With a parent that answers 3, an own -1 gives 3 while an own -2 gives -2. A style
  // without a parent returns its own value as it is.
  if (FNumberingListIndex >= 0 || FNumberingListIndex == -2 || !Parent()) return FNumberingListIndex;
  return Parent()->GetNumberingListIndex();
}

int32_t TdxParagraphStyle::GetListLevelIndex() const {
  if (FNumberingListIndex >= 0) return FListLevelIndex;
  if (FNumberingListIndex == -2 || !Parent()) return 0;
  // A style without its own list may still choose a level in the inherited one. With own list -1,
  // own level 2 and a parent whose list is 3, the result is 2. An own level of 0 cannot be told
  // from one that was never set, so the parent's level is used.
  if (FListLevelIndex > 0 && Parent()->GetNumberingListIndex() >= 0) return FListLevelIndex;
  return Parent()->GetListLevelIndex();
}

void TdxParagraphStyle::SetAutoUpdate(bool AValue) {
  if (AValue == FAutoUpdate) return;
  // The item is given no value: once the test above has passed, the new value can only be the
  // opposite of the current one.
  AddToHistoryAndExecute(std::make_unique<TdxParagraphStyleChangeAutoUpdatePropertyHistoryItem>(*this));
}

void TdxParagraphStyle::SetNextParagraphStyle(TdxParagraphStyle* AValue) {
  // Setting the same style again leaves no empty undo step. Null is a valid value and clears the
  // reference, which the collection uses when the next style is deleted.
  if (AValue == FNextParagraphStyle) return;
  AddToHistoryAndExecute(
      std::make_unique<TdxParagraphStyleChangeNextParagraphStylePropertyHistoryItem>(*this, AValue, FNextParagraphStyle));
}

TdxCharacterStyle* TdxParagraphStyle::GetLinkedStyle() const {
  const TdxStyleLinkManager* manager = Container().GetStyleLinkManager();
  // A container without a link manager counts as having no links.
  return manager ? manager->GetLinkedCharacterStyle(*this) : nullptr;
}

void TdxParagraphStyle::MergePropertiesWithParent() {
  if (!Parent()) return;
  // Character formatting too, so that a child of a deleted style looks the same.
  TdxParagraphPropertiesBasedStyle::MergePropertiesWithParent();
  FCharacterProperties->Merge(Parent()->CharacterProperties());
}

void TdxParagraphStyle::CopyProperties(const TdxStyleBase& ASource) {
  const auto& source = dynamic_cast<const TdxParagraphStyle&>(ASource);
  FCharacterProperties->CopyFrom(source.FCharacterProperties->GetInfo());
  ParagraphProperties().CopyFrom(source.ParagraphProperties().GetInfo());
}

int32_t TdxParagraphStyle::Copy(TdxCustomDocumentModel& ATargetModel) {
  TdxParagraphStyleCollection& styles = *StylesContainerOf(ATargetModel).GetParagraphStyles();
  // The lookup minds the case and also finds deleted styles. A style of that name in the target is
  // used as it stands; its formatting is not compared or changed.
  const int32_t existing = styles.GetStyleIndexByName(StyleName());
  if (existing >= 0) return existing;
  std::unique_ptr<TdxParagraphStyle> owned = CopyFrom(ATargetModel);
  // Ownership moves into the collection below, so this plain pointer is kept to reach the copy
  // afterwards.
  TdxParagraphStyle* copy = owned.get();
  copy->CopyProperties(*this);
  const int32_t result = styles.AddNewStyle(std::move(owned));
  // Must follow AddNewStyle. The next style is copied recursively and may lead back here: when a
  // style is its own next style, the inner Copy finds the one just added by name and returns its
  // index. Before the addition it would find nothing and recurse without end.
  if (FNextParagraphStyle) copy->SetNextParagraphStyle(styles.GetItem(FNextParagraphStyle->Copy(ATargetModel)));
  return result;
}

std::unique_ptr<TdxParagraphStyle> TdxParagraphStyle::CopyFrom(TdxCustomDocumentModel& ADocumentModel) const {
  auto result = std::make_unique<TdxParagraphStyle>(&ADocumentModel);
  CopyTo(*result);
  return result;
}

void TdxParagraphStyle::CopyTo(TdxParagraphStyle& AStyle) const {
  AStyle.ParagraphProperties().CopyFrom(ParagraphProperties().GetInfo());
  if (FrameProperties()) {
    AStyle.CreateFrameProperties();
    AStyle.FrameProperties()->CopyFrom(FrameProperties()->GetInfo());
  }
  AStyle.CharacterProperties().CopyFrom(FCharacterProperties->GetInfo());
  AStyle.SetAutoUpdate(FAutoUpdate);
  AStyle.OwnTabs().SetTabs(FTabs->GetInfo());
  AStyle.SetStyleName(StyleName());
  // List indexes belong to one document, so the source model translates the index into one valid
  // in the target. Both models must be TdxSimpleDocumentModel, or the cast raises, but only for a
  // style that has a list.
  if (FNumberingListIndex >= 0) {
    auto& source = dynamic_cast<TdxSimpleDocumentModel&>(*DocumentModel());
    auto& target = dynamic_cast<TdxSimpleDocumentModel&>(*AStyle.DocumentModel());
    AStyle.SetNumberingListIndex(source.GetNumberingListIndex(target, FNumberingListIndex, 0x7FFFFFFF));
  }
  if (FListLevelIndex >= 0) AStyle.SetNumberingListLevelIndex(FListLevelIndex);
  if (Parent()) {
    TdxCustomDocumentModel& target = *AStyle.DocumentModel();
    // Copying the parent puts it into the target, or finds one of that name, before this style is
    // added. That is why the callers can use AddNewStyle, which does not look after parents.
    AStyle.SetParent(StylesContainerOf(target).GetParagraphStyles()->GetItem(Parent()->Copy(target)));
  }
  // The merges are taken after the parent is set, so that the target side includes its new chain.
  // A parent found by name may be formatted differently from the source's parent, and an earlier
  // merge would miss that difference.
  const auto targetMerged = AStyle.GetMergedWithDefaultParagraphProperties();
  const auto sourceMerged = GetMergedWithDefaultParagraphProperties();
  TdxParagraphProperties::ApplyPropertiesDiff(AStyle.ParagraphProperties(), targetMerged->Info(), sourceMerged->Info());
  ApplyCharacterDiff(*this, AStyle);
}

std::unique_ptr<TdxIndexChangedHistoryItemCore> TdxParagraphStyle::CreateCharacterPropertiesChangedHistoryItem() {
  return std::make_unique<TdxIndexChangedHistoryItem>(GetPieceTable(), *FCharacterProperties);
}

void TdxParagraphStyle::OnCharacterPropertiesChanged() {
  BeginUpdate();
  TryFinally(
      [this] {
        NotifyStyleChanged();
        // A link keeps two copies of the formatting equal, it does not share one. The copy is made
        // between BeginUpdate and EndUpdate so that the linked style's change falls into the
        // document update opened here. TdxCharacterStyle does the same in the other direction.
        if (TdxCharacterStyle* linked = GetLinkedStyle()) linked->CharacterProperties().CopyFrom(*FCharacterProperties);
      },
      [this] { EndUpdate(); });
}

// TdxCharacterStyle

TdxCharacterStyle::TdxCharacterStyle(TdxCustomDocumentModel* ADocumentModel, const TdxString& AStyleName,
                                     TdxCharacterStyle* AParentStyle)
    : TdxStyleBase(ADocumentModel, AStyleName, AParentStyle),
      FCharacterProperties(std::make_unique<TdxCharacterProperties>(*this)),
      FContainer(&StylesContainerOf(*ADocumentModel)) {}

// Only the chain of character styles takes part. A linked paragraph style is not merged in, as its
// formatting has already been copied into this style.
std::unique_ptr<TdxMergedCharacterProperties> TdxCharacterStyle::GetMergedCharacterProperties() const {
  return MergeCharacterChain(*FCharacterProperties, Parent() ? Parent()->GetMergedCharacterProperties().get() : nullptr);
}

std::unique_ptr<TdxMergedCharacterProperties> TdxCharacterStyle::GetMergedWithDefaultCharacterProperties() const {
  auto result = GetMergedCharacterProperties();
  MergeDefaults(*result, *FContainer);
  return result;
}

TdxParagraphStyle* TdxCharacterStyle::GetLinkedStyle() const {
  const TdxStyleLinkManager* manager = FContainer->GetStyleLinkManager();
  return manager ? manager->GetLinkedParagraphStyle(*this) : nullptr;
}

TdxDocumentModelChangeActions TdxCharacterStyle::CalculateChangeActions() const {
  using A = TdxDocumentModelChangeAction;
  return {A::Redraw, A::ResetPrimaryLayout, A::ResetSecondaryLayout, A::ResetSelectionLayout, A::ResetRuler};
}

void TdxCharacterStyle::MergePropertiesWithParent() {
  // As with paragraph styles, only the direct parent's own values are taken; higher ones stay
  // inherited.
  if (Parent()) FCharacterProperties->Merge(Parent()->CharacterProperties());
}

void TdxCharacterStyle::CopyProperties(const TdxStyleBase& ASource) {
  FCharacterProperties->CopyFrom(dynamic_cast<const TdxCharacterStyle&>(ASource).FCharacterProperties->GetInfo());
}

int32_t TdxCharacterStyle::Copy(TdxCustomDocumentModel& ATargetModel) {
  TdxCharacterStyleCollection& styles = *StylesContainerOf(ATargetModel).GetCharacterStyles();
  const int32_t existing = styles.GetStyleIndexByName(StyleName());
  if (existing >= 0) return existing;
  // CopyFrom runs first and adds a missing parent to the target, so the parent's index there is
  // lower than this style's.
  return styles.AddNewStyle(CopyFrom(ATargetModel));
}

std::unique_ptr<TdxCharacterStyle> TdxCharacterStyle::CopyFrom(TdxCustomDocumentModel& ADocumentModel) const {
  auto result = std::make_unique<TdxCharacterStyle>(&ADocumentModel);
  CopyTo(*result);
  return result;
}

void TdxCharacterStyle::CopyTo(TdxCharacterStyle& AStyle) const {
  AStyle.CharacterProperties().CopyFrom(FCharacterProperties->GetInfo());
  AStyle.SetStyleName(StyleName());
  if (Parent()) {
    TdxCustomDocumentModel& target = *AStyle.DocumentModel();
    AStyle.SetParent(StylesContainerOf(target).GetCharacterStyles()->GetItem(Parent()->Copy(target)));
  }
  // Comes after the parent is set, so the comparison sees what the copy now inherits in the target
  // document.
  ApplyCharacterDiff(*this, AStyle);
}

std::unique_ptr<TdxIndexChangedHistoryItemCore> TdxCharacterStyle::CreateCharacterPropertiesChangedHistoryItem() {
  return std::make_unique<TdxIndexChangedHistoryItem>(GetPieceTable(), *FCharacterProperties);
}

void TdxCharacterStyle::OnCharacterPropertiesChanged() {
  BeginUpdate();
  TryFinally(
      [this] {
        NotifyStyleChanged();
        // Pushes the formatting back to the paragraph style inside the same update, the
        // counterpart of the handler in TdxParagraphStyle.
        if (TdxParagraphStyle* linked = GetLinkedStyle()) linked->CharacterProperties().CopyFrom(*FCharacterProperties);
      },
      [this] { EndUpdate(); });
}

// The collections

namespace {

// Packs the color with full alpha in the top byte, then red, green and blue: OpaqueRgb(54, 95,
// 145) gives 0xFF365F91.
constexpr TdxAlphaColor OpaqueRgb(uint8_t ARed, uint8_t AGreen, uint8_t ABlue) {
  return 0xFF000000u | (uint32_t{ARed} << 16) | (uint32_t{AGreen} << 8) | ABlue;
}

// The character formatting of heading levels 1 to 9; no size, no flag: inherited.
struct THeadingLevelFormatting {
  // Twice the font size, so 28 means size 14 and 20 means size 10.
  int32_t DoubleFontSize;
  bool Bold;
  bool Italic;
  TdxAlphaColor ForeColor;
};

// Row ALevel - 1 belongs to level ALevel: level 4 reads row 3, bold and italic with an inherited
// size. The number of rows is also the highest level that ApplyHeadingCharacterFormatting accepts.
constexpr THeadingLevelFormatting HeadingLevelFormattings[] = {
    {28, true, false, OpaqueRgb(54, 95, 145)},  {26, true, false, OpaqueRgb(79, 129, 189)},
    {0, true, false, OpaqueRgb(79, 129, 189)},  {0, true, true, OpaqueRgb(79, 129, 189)},
    {0, false, false, OpaqueRgb(36, 63, 96)},   {0, false, true, OpaqueRgb(36, 63, 96)},
    {0, false, true, OpaqueRgb(64, 64, 64)},    {20, false, false, OpaqueRgb(64, 64, 64)},
    {20, false, true, OpaqueRgb(64, 64, 64)},
};

// These names serve both to find a style and to create it. With a changed name, styles already in
// a document would no longer be found and new ones would be added beside them.
constexpr char16_t HeadingStyleName[] = u"Heading %d";
constexpr char16_t HeadingCharacterStyleName[] = u"Heading %d Char";
constexpr char16_t TocStyleName[] = u"TOC %d";
constexpr int32_t HeadingSpacingBeforeLevel1 = 24;  // points
constexpr int32_t HeadingSpacingBefore = 10;        // points
constexpr int32_t TocSpacingAfter = 5;              // points
constexpr int32_t TocIndentPerLevel = 221;          // twips

void ApplyHeadingCharacterFormatting(TdxCharacterProperties& AProperties, int32_t ALevel) {
  // A level without a row, such as 0 or 10, leaves the properties untouched; the test must stand
  // before the lookup below.
  if (ALevel < 1 || ALevel > static_cast<int32_t>(std::size(HeadingLevelFormattings))) return;
  const THeadingLevelFormatting& formatting = HeadingLevelFormattings[ALevel - 1];
  if (formatting.DoubleFontSize > 0) AProperties.SetDoubleFontSize(formatting.DoubleFontSize);
  // The flags are only ever set to true. Writing false would override a bold or italic that the
  // style should inherit.
  if (formatting.Bold) AProperties.SetFontBold(true);
  if (formatting.Italic) AProperties.SetFontItalic(true);
  AProperties.SetForeColor(formatting.ForeColor);
}

TdxString LevelName(std::u16string_view AFormat, int32_t ALevel) { return Format(AFormat, {ALevel}); }

// The style named AName, live again when deleted, or none.
template <class TStyle>
TStyle* FindLive(TdxStyleCollectionT<TStyle>& AStyles, const TdxString& AName) {
  // The index may be that of a deleted style, since the name lookup includes those.
  const int32_t index = AStyles.GetStyleIndexByName(AName);
  if (index < 0) return nullptr;
  TStyle* style = AStyles.GetItem(index);
  // Called without testing the flag: a live style stays as it is, a deleted one becomes live again
  // at the same index together with its deleted parents. The pointer above therefore stays good.
  AStyles.Add(*style);
  return style;
}

}  // namespace

TdxParagraphStyleCollection::TdxParagraphStyleCollection(TdxCustomDocumentModel* ADocumentModel)
    : TdxStyleCollectionT<TdxParagraphStyle>(ADocumentModel) {
  // Initialize calls the virtual CreateDefaultItem, so it has to run in this constructor; while a
  // base constructor runs, the override is not yet in effect.
  Initialize();
}

// Becomes item 0, the parent of the heading and TOC styles created below.
std::unique_ptr<TdxStyleBase> TdxParagraphStyleCollection::CreateDefaultItem() {
  return std::make_unique<TdxParagraphStyle>(DocumentModel(), DefaultParagraphStyleName);
}

int32_t TdxParagraphStyleCollection::GetHeadingParagraphStyle(int32_t ALevel) {
  TdxCustomDocumentModel& model = *DocumentModel();
  int32_t result = -1;
  InUpdate(model, [&] {
    // Finding or adding both styles and linking them forms one undo step. The transaction closes
    // at the end of the lambda, before the document's update ends.
    TdxHistoryTransaction transaction(model.History());
    TdxParagraphStyle* style = FindLive(*this, LevelName(HeadingStyleName, ALevel));
    if (!style) style = GetItem(Add(CreateHeadingParagraphStyle(ALevel)));
    TdxCharacterStyleCollection& characterStyles = *StylesContainerOf(model).GetCharacterStyles();
    TdxCharacterStyle& characterStyle = characterStyles.GetHeadingCharacterStyleCore(ALevel);
    // Copies the heading's character formatting into the character style as it links them, and
    // does nothing when either is linked already, so repeated calls for a level are harmless.
    StylesContainerOf(model).GetStyleLinkManager()->CreateLink(*style, characterStyle);
    // Looked up here because the style may have been found or newly added; both ways end with a
    // style of this collection.
    result = IndexOf(style);
  });
  return result;
}

std::unique_ptr<TdxParagraphStyle> TdxParagraphStyleCollection::CreateHeadingParagraphStyle(int32_t ALevel) {
  auto result = std::make_unique<TdxParagraphStyle>(DocumentModel(), LevelName(HeadingStyleName, ALevel), DefaultItem());
  SetupHeadingParagraphStyle(*result, ALevel);
  // Item 0 is both parent and next style, so the collection must be initialized before a heading
  // is created.
  result->SetNextParagraphStyle(DefaultItem());
  return result;
}

void TdxParagraphStyleCollection::SetupHeadingParagraphStyle(TdxParagraphStyle& AStyle, int32_t ALevel) const {
  const int32_t spacingBefore = ALevel == 1 ? HeadingSpacingBeforeLevel1 : HeadingSpacingBefore;
  // The style's update encloses those of its two property sets, so their changes end in one
  // relayout and not in one for each value.
  InUpdate(AStyle, [&] {
    TdxParagraphProperties& paragraph = AStyle.ParagraphProperties();
    InUpdate(paragraph, [&] {
      paragraph.SetOutlineLevel(ALevel);
      paragraph.SetSpacingAfter(0);
      paragraph.SetSpacingBefore(DocumentModel()->UnitConverter().PointsToModelUnits(spacingBefore));
    });
    TdxCharacterProperties& character = AStyle.CharacterProperties();
    InUpdate(character, [&] { ApplyHeadingCharacterFormatting(character, ALevel); });
  });
}

int32_t TdxParagraphStyleCollection::CreateTocStyle(int32_t ALevel) {
  TdxCustomDocumentModel& model = *DocumentModel();
  int32_t result = -1;
  InUpdate(model, [&] {
    TdxHistoryTransaction transaction(model.History());
    // Adds a style without looking for one of that name. Callers that may already have it should
    // ask GetTocStyle first, as name lookups return only the first match.
    result = Add(std::make_unique<TdxParagraphStyle>(&model, GetTocStyleName(ALevel), DefaultItem()));
    TdxParagraphStyle& style = *GetItem(result);
    InUpdate(style, [&] {
      TdxParagraphProperties& paragraph = style.ParagraphProperties();
      InUpdate(paragraph, [&] {
        paragraph.SetOutlineLevel(0);
        paragraph.SetSpacingAfter(model.UnitConverter().PointsToModelUnits(TocSpacingAfter));
        // Level 1 is not indented, and each further level adds the same step: level 3 gets (3 - 1)
        // * 221 = 442.
        paragraph.SetLeftIndent((ALevel - 1) * TocIndentPerLevel);
      });
    });
  });
  return result;
}

int32_t TdxParagraphStyleCollection::GetTocStyle(int32_t ALevel) const {
  // Ignores the case, so a style named "toc 1" is found for level 1 as well. The result is -1 when
  // there is none and may be the index of a deleted style.
  return GetStyleIndexByName(GetTocStyleName(ALevel), true);
}

TdxString TdxParagraphStyleCollection::GetTocStyleName(int32_t ALevel) { return LevelName(TocStyleName, ALevel); }

void TdxParagraphStyleCollection::NotifyDocumentStyleDeleting(TdxStyleBase& AStyle) {
  TdxStyleCollectionBase::NotifyDocumentStyleDeleting(AStyle);
  // Deleted styles are visited too. The setter leaves an undo item, so undoing the deletion brings
  // these references back.
  for (int32_t i = 0; i < Count(); ++i)
    if (GetItem(i)->NextParagraphStyle() == &AStyle) GetItem(i)->SetNextParagraphStyle(nullptr);
}

void TdxParagraphStyleCollection::NotifyPieceTableStyleDeleting(TdxCustomPieceTable& APieceTable,
                                                                TdxStyleBase& AStyle) {
  // Paragraphs refer to their style by index, so it is looked up once and compared with each
  // paragraph of the story.
  const int32_t styleIndex = IndexOf(&AStyle);
  const TdxSimpleParagraphCollection& paragraphs = *dynamic_cast<TdxSimplePieceTable&>(APieceTable).GetParagraphs();
  for (int32_t i = 0; i < paragraphs.GetCount(); ++i) {
    TdxSimpleParagraph& paragraph = *paragraphs.GetItem(i);
    if (paragraph.ParagraphStyleIndex() == styleIndex) paragraph.SetParagraphStyleIndex(DefaultItemIndex());
  }
}

TdxCharacterStyleCollection::TdxCharacterStyleCollection(TdxCustomDocumentModel* ADocumentModel)
    : TdxStyleCollectionT<TdxCharacterStyle>(ADocumentModel) {
  // The order fixes the indexes: the default item is 0, line numbering 1 and hyperlink 2. The
  // default must come first because CreateLineNumberingStyle takes it as parent.
  Initialize();
  AppendItem(CreateLineNumberingStyle());
  AppendItem(CreateHyperlinkStyle());
}

std::unique_ptr<TdxStyleBase> TdxCharacterStyleCollection::CreateDefaultItem() {
  auto result = std::make_unique<TdxCharacterStyle>(DocumentModel(), DefaultCharacterStyleName);
  result->SetSemihidden(true);
  return result;
}

std::unique_ptr<TdxCharacterStyle> TdxCharacterStyleCollection::CreateLineNumberingStyle() {
  auto result = std::make_unique<TdxCharacterStyle>(DocumentModel(), LineNumberingStyleName, DefaultItem());
  result->SetSemihidden(true);
  return result;
}

std::unique_ptr<TdxCharacterStyle> TdxCharacterStyleCollection::CreateHyperlinkStyle() {
  auto result = std::make_unique<TdxCharacterStyle>(DocumentModel(), HyperlinkStyleName);
  TdxCharacterProperties& properties = result->CharacterProperties();
  properties.BeginInit();
  // EndInit runs even when a setter throws, so the properties are not left in the middle of their
  // initialization.
  TryFinally(
      [&] {
        properties.SetForeColor(0xFF0000FF);
        properties.SetFontUnderlineType(TzaDiveDizuUnderlineType::Single);
      },
      [&] { properties.EndInit(); });
  return result;
}

TdxCharacterStyle& TdxCharacterStyleCollection::GetHeadingCharacterStyleCore(int32_t ALevel) {
  const TdxString name = LevelName(HeadingCharacterStyleName, ALevel);
  // A style that was deleted earlier is brought back instead of adding a second one of the same
  // name.
  if (TdxCharacterStyle* style = FindLive(*this, name)) return *style;
  return *GetItem(Add(CreateHeadingCharacterStyle(name)));
}

// Takes a name and no level, because the level's formatting is copied from the paragraph style
// when CreateLink joins the two.
std::unique_ptr<TdxCharacterStyle> TdxCharacterStyleCollection::CreateHeadingCharacterStyle(const TdxString& AStyleName) {
  auto result = std::make_unique<TdxCharacterStyle>(DocumentModel(), AStyleName, DefaultItem());
  SetupHeadingCharacterStyle(*result);
  return result;
}

void TdxCharacterStyleCollection::NotifyPieceTableStyleDeleting(TdxCustomPieceTable& APieceTable,
                                                                TdxStyleBase& AStyle) {
  const int32_t styleIndex = IndexOf(&AStyle);
  const TdxTextRunCollection& runs = *dynamic_cast<TdxSimplePieceTable&>(APieceTable).GetRuns();
  for (int32_t i = 0; i < runs.GetCount(); ++i) {
    TdxTextRunBase& run = *runs.GetItem(i);
    // Runs, like paragraphs, hold a style index; those that used the deleted style now point to
    // item 0.
    if (run.CharacterStyleIndex() == styleIndex) run.SetCharacterStyleIndex(DefaultItemIndex());
  }
}

// TdxStyleLinkManager

void TdxStyleLinkManager::CreateLink(TdxParagraphStyle& AParagraphStyle, TdxCharacterStyle& ACharacterStyle) {
  // Links are one to one: if either style already has a partner, the call changes nothing. This
  // test comes first, so an already linked style that is deleted returns here and does not raise.
  if (HasLinkedCharacterStyle(AParagraphStyle) || HasLinkedParagraphStyle(ACharacterStyle)) return;
  if (AParagraphStyle.Deleted() || ACharacterStyle.Deleted())
    TzaDiveDizuExceptions::ThrowInvalidOperationException(GetResString(szaDiveDizuExceptionErrorLinkDeletedStyle));
  InUpdate(*FDocumentModel, [&] {
    TdxHistoryTransaction transaction(FDocumentModel->History());
    // The formatting is copied before the link exists. With the link in place, the character
    // style's change handler would find the paragraph style and write the formatting back to it.
    ACharacterStyle.CharacterProperties().CopyFrom(AParagraphStyle.CharacterProperties());
    FDocumentModel->AddAndExecuteHistoryItem(
        std::make_unique<TdxCreateStyleLinkHistoryItem>(AParagraphStyle, ACharacterStyle));
  });
}

// The two maps mirror each other and must change together. Neither style may have another partner:
// linking P to C2 while it is linked to C1 would leave C1 still pointing to P. The maps hold plain
// pointers and own no style.
void TdxStyleLinkManager::CreateLinkCore(TdxParagraphStyle& AParagraphStyle, TdxCharacterStyle& ACharacterStyle) {
  FParagraphStyleToCharacterStyleLinks[&AParagraphStyle] = &ACharacterStyle;
  FCharacterStyleToParagraphStyleLinks[&ACharacterStyle] = &AParagraphStyle;
}

// Expects two styles that are linked to each other. Erasing a key that is not there does nothing.
void TdxStyleLinkManager::DeleteLinkCore(TdxParagraphStyle& AParagraphStyle, TdxCharacterStyle& ACharacterStyle) {
  FParagraphStyleToCharacterStyleLinks.erase(&AParagraphStyle);
  FCharacterStyleToParagraphStyleLinks.erase(&ACharacterStyle);
}

void TdxStyleLinkManager::DeleteLink(TdxCharacterStyle& ACharacterStyle) {
  TdxParagraphStyle* paragraphStyle = GetLinkedParagraphStyle(ACharacterStyle);
  // A style without a link is an error for the caller, reported with the style's name, unlike the
  // lookups below, which answer null.
  if (!paragraphStyle) TzaDiveDizuExceptions::ThrowArgumentException(u"CharacterStyle", ACharacterStyle.StyleName());
  DeleteLinkCore(*paragraphStyle, ACharacterStyle);
}

void TdxStyleLinkManager::DeleteLink(TdxParagraphStyle& AParagraphStyle) {
  TdxCharacterStyle* characterStyle = GetLinkedCharacterStyle(AParagraphStyle);
  if (!characterStyle) TzaDiveDizuExceptions::ThrowArgumentException(u"ParagraphStyle", AParagraphStyle.StyleName());
  DeleteLinkCore(AParagraphStyle, *characterStyle);
}

TdxParagraphStyle* TdxStyleLinkManager::GetLinkedParagraphStyle(const TdxCharacterStyle& ACharacterStyle) const {
  // Uses find because operator[] would add an empty entry for a style that has no link, and could
  // not be called in a const method.
  const auto found = FCharacterStyleToParagraphStyleLinks.find(&ACharacterStyle);
  return found == FCharacterStyleToParagraphStyleLinks.end() ? nullptr : found->second;
}

TdxCharacterStyle* TdxStyleLinkManager::GetLinkedCharacterStyle(const TdxParagraphStyle& AParagraphStyle) const {
  const auto found = FParagraphStyleToCharacterStyleLinks.find(&AParagraphStyle);
  return found == FParagraphStyleToCharacterStyleLinks.end() ? nullptr : found->second;
}

// TdxStyleLinkHistoryItemBase

TdxStyleLinkHistoryItemBase::TdxStyleLinkHistoryItemBase(TdxParagraphStyle& AParagraphStyle,
                                                         TdxCharacterStyle& ACharacterStyle)
    : TdxHistoryItem(AParagraphStyle.GetPieceTable()), FCharacterStyle(&ACharacterStyle),
      FContainer(&AParagraphStyle.Container()), FParagraphStyle(&AParagraphStyle) {}
