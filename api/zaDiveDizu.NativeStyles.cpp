/*
 * Wraps the model's character, paragraph, table and cell styles, their property objects and their
 * collections for the document API. A wrapper refers to a model style and may also own it until a
 * collection's Add passes it to the model. TdxNativeStyleLife, handed on to the property objects,
 * records the document's content generation and raises once that has changed. Getters for parent,
 * linked and next styles make new wrappers around model styles, while setters unwrap their
 * argument and pass the model style on. Table and conditional styles create some property objects
 * on first use and then keep them.
 */
#include "api/zaDiveDizu.NativeStyles.h"

#include "api/zaDiveDizu.NativeSubDocument.h"
#include "foundation/zaDiveDizu.Strs.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

// ---- life ----

TdxNativeStyleLife::TdxNativeStyleLife(TdxNativeSubDocument& ADocument)
    : FDocument(&ADocument), FGeneration(ADocument.GetContentGeneration()) {}

// Does not check the generation; code that needs the check calls Check itself.
TdxDocumentModel& TdxNativeStyleLife::Model() const { return *FDocument->GetDocumentModel(); }

void TdxNativeStyleLife::Check() const {
  // The generation is copied when the life object is made. Any later difference means the content
  // was replaced, so objects made before that are refused even if the document itself is still
  // there.
  if (FDocument->GetContentGeneration() != FGeneration)
    TzaDiveDizuExceptions::ThrowInvalidOperationException(GetResString(szaDiveDizuExceptionUseDeletedStyleError));
}

// ---- property objects ----

void TdxNativeStyleCharacterProperties::Reset(const TdxUsedCharacterFormattingOptions& AMask) {
  // The check comes before the inherited call, which would otherwise work on model properties that
  // may be gone. The three overrides below follow the same order.
  FLife.Check();
  TdxNativeSimpleCharacterProperties::Reset(AMask);
}

const TdxCharacterFormattingInfo& TdxNativeStyleCharacterProperties::GetInfo() const {
  FLife.Check();
  return TdxNativeSimpleCharacterProperties::GetInfo();
}

const TdxCharacterFormattingOptions& TdxNativeStyleCharacterProperties::GetOptions() const {
  FLife.Check();
  return TdxNativeSimpleCharacterProperties::GetOptions();
}

IdxCharacterProperties& TdxNativeStyleCharacterProperties::GetWriteTarget() {
  // Setters that obtain their target here are stopped by the check before they change anything.
  FLife.Check();
  return TdxNativeSimpleCharacterProperties::GetWriteTarget();
}

TdxApiRef<IzaDiveDizuTabInfoCollection> TdxNativeStyleParagraphPropertiesChecked::BeginUpdateTabs(bool AOnlyOwnTabs) {
  // Checked on both ends of a tab edit, because the content may be replaced between
  // BeginUpdateTabs and EndUpdateTabs.
  CheckLife();
  return TdxNativeStyleParagraphProperties::BeginUpdateTabs(AOnlyOwnTabs);
}

void TdxNativeStyleParagraphPropertiesChecked::EndUpdateTabs(IzaDiveDizuTabInfoCollection* ATabs) {
  CheckLife();
  TdxNativeStyleParagraphProperties::EndUpdateTabs(ATabs);
}

namespace {

// Turns an optional API style into an optional model style. Null stays null, which lets the
// setters below use it to mean no linked, parent or next style.
template <class TWrapper, class TInterface>
auto* ModelStyleOrNone(const TInterface* AValue) {
  return AValue ? &ApiCast<const TWrapper>(AValue).InnerStyle() : nullptr;
}

// Makes a new wrapper on each call, so two calls for one parent give different objects around the
// same model style. To tell whether two styles are the same, compare their inner styles. The
// result is a bare pointer that the caller must put in a reference at once.
template <class TWrapper, class TModelStyle>
TWrapper* WrapStyle(TdxNativeSubDocument& ADocument, TModelStyle* AStyle) {
  return AStyle ? new TWrapper(ADocument, *AStyle) : nullptr;
}

TdxStyleLinkManager& LinkManager(const TdxCharacterStyle& AStyle) { return *AStyle.Container().GetStyleLinkManager(); }

}  // namespace

// ---- character style ----

TdxNativeCharacterStyle::TdxNativeCharacterStyle(TdxNativeSubDocument& ADocument, TdxCharacterStyle& AStyle,
                                                 std::unique_ptr<TdxCharacterStyle> AOwned)
    : TdxNativeStyleCore(ADocument, AStyle, std::move(AOwned)),
      TdxNativeStyleCharacterProperties(Life(), AStyle.CharacterProperties()) {}

TdxApiRef<IzaDiveDizuCharacterStyle> TdxNativeCharacterStyle::Wrap(TdxNativeSubDocument& ADocument,
                                                                   TdxCharacterStyle* AStyle) {
  // The two-argument form of the wrapper is used, so it owns nothing: the style stays with the
  // model. A null style gives an empty reference.
  return TdxApiRef<IzaDiveDizuCharacterStyle>(WrapStyle<TdxNativeCharacterStyle>(ADocument, AStyle));
}

TdxApiRef<IzaDiveDizuParagraphStyle> TdxNativeCharacterStyle::GetLinkedStyle() const {
  return TdxNativeParagraphStyle::Wrap(Document(), InnerStyle().GetLinkedStyle());
}

TdxApiRef<IzaDiveDizuCharacterStyle> TdxNativeCharacterStyle::GetParent() const {
  return Wrap(Document(), InnerStyle().Parent());
}

void TdxNativeCharacterStyle::SetLinkedStyle(const IzaDiveDizuParagraphStyle* AValue) {
  TdxCharacterStyle& style = InnerStyle();
  TdxParagraphStyle* target = ModelStyleOrNone<TdxNativeParagraphStyle>(AValue);
  TdxParagraphStyle* linked = style.GetLinkedStyle();
  // Also covers null on both sides, so clearing a link that does not exist changes nothing.
  if (target == linked) return;
  // Refused before the old link goes, so a failed link leaves the style as it was.
  if (target && (target->Deleted() || style.Deleted()))
    TzaDiveDizuExceptions::ThrowInvalidOperationException(GetResString(szaDiveDizuExceptionErrorLinkDeletedStyle));
  TdxStyleLinkManager& links = LinkManager(style);
  // The old link is removed before the new one is made. The link manager takes the paragraph style
  // first and the character style second, so this side passes its own style last.
  if (linked) links.DeleteLinkCore(*linked, style);
  if (target) links.CreateLink(*target, style);
}

void TdxNativeCharacterStyle::SetParent(const IzaDiveDizuCharacterStyle* AValue) {
  // Passing null clears the parent.
  InnerStyle().SetParent(ModelStyleOrNone<TdxNativeCharacterStyle>(AValue));
}

// ---- paragraph style ----

TdxNativeParagraphStyle::TdxNativeParagraphStyle(TdxNativeSubDocument& ADocument, TdxParagraphStyle& AStyle,
                                                 std::unique_ptr<TdxParagraphStyle> AOwned)
    : TdxNativeStyleCore(ADocument, AStyle, std::move(AOwned)),
      FParagraphProperties(new TdxNativeStyleParagraphPropertiesChecked(
          Life(), ADocument, AStyle.ParagraphProperties(), AStyle.OwnTabs())),
      FCharacterProperties(new TdxNativeStyleCharacterProperties(Life(), AStyle.CharacterProperties())) {}

TdxApiRef<IzaDiveDizuParagraphStyle> TdxNativeParagraphStyle::Wrap(TdxNativeSubDocument& ADocument,
                                                                   TdxParagraphStyle* AStyle) {
  return TdxApiRef<IzaDiveDizuParagraphStyle>(WrapStyle<TdxNativeParagraphStyle>(ADocument, AStyle));
}

TdxApiRef<IzaDiveDizuCharacterStyle> TdxNativeParagraphStyle::GetLinkedStyle() const {
  return TdxNativeCharacterStyle::Wrap(Document(), InnerStyle().GetLinkedStyle());
}

TdxApiRef<IzaDiveDizuParagraphStyle> TdxNativeParagraphStyle::GetNextStyle() const {
  return Wrap(Document(), InnerStyle().NextParagraphStyle());
}

TdxApiRef<IzaDiveDizuParagraphStyle> TdxNativeParagraphStyle::GetParent() const {
  return Wrap(Document(), InnerStyle().Parent());
}

void TdxNativeParagraphStyle::SetLinkedStyle(const IzaDiveDizuCharacterStyle* AValue) {
  TdxParagraphStyle& style = InnerStyle();
  TdxCharacterStyle* target = ModelStyleOrNone<TdxNativeCharacterStyle>(AValue);
  TdxCharacterStyle* linked = style.GetLinkedStyle();
  if (target == linked) return;
  // Only making a link needs both styles alive; with a null AValue this test is skipped, so a
  // deleted style can still be unlinked. The test stands before DeleteLink so that a refusal
  // leaves the old link in place.
  if (target && (target->Deleted() || style.Deleted()))
    TzaDiveDizuExceptions::ThrowInvalidOperationException(GetResString(szaDiveDizuExceptionErrorLinkDeletedStyle));
  TdxStyleLinkManager& links = *style.Container().GetStyleLinkManager();
  // The same steps as in TdxNativeCharacterStyle::SetLinkedStyle, seen from the paragraph side, so
  // this style is the first argument of CreateLink.
  if (linked) links.DeleteLink(style);
  if (target) links.CreateLink(style, *target);
}

void TdxNativeParagraphStyle::SetListLevelIndex(int32_t AValue) {
  TdxParagraphStyle& style = InnerStyle();
  // The level is passed on without a range check here; the change runs inside a model update.
  InUpdate(Life().Model(), [&] { style.SetNumberingListLevelIndex(AValue); });
}

void TdxNativeParagraphStyle::SetNextStyle(const IzaDiveDizuParagraphStyle* AValue) {
  InnerStyle().SetNextParagraphStyle(ModelStyleOrNone<TdxNativeParagraphStyle>(AValue));
}

void TdxNativeParagraphStyle::ValidateNumberingListIndex(const TdxDocumentModel& AModel, int32_t AValue) {
  // Only the upper bound is checked. With 3 lists, 2 passes and 3 raises; with no lists, 0 already
  // raises. Negative values pass.
  if (AValue >= AModel.GetNumberingLists().Count())
    TzaDiveDizuExceptions::ThrowInvalidOperationException(GetResString(szaDiveDizuExceptionInvalidNumberingListIndex));
}

void TdxNativeParagraphStyle::SetNumberingListIndex(int32_t AValue) {
  TdxParagraphStyle& style = InnerStyle();
  TdxDocumentModel& model = Life().Model();
  // The index is checked only for a live style that is already in the model's collection. A style
  // not yet added may name a list that does not exist so far; the check is then made in the
  // collection's Add, through ValidateStyleProperties.
  if (!style.Deleted() && model.GetParagraphStyles()->IndexOf(&style) >= 0) ValidateNumberingListIndex(model, AValue);
  InUpdate(model, [&] { style.SetNumberingListIndex(AValue); });
}

void TdxNativeParagraphStyle::SetParent(const IzaDiveDizuParagraphStyle* AValue) {
  InnerStyle().SetParent(ModelStyleOrNone<TdxNativeParagraphStyle>(AValue));
}

// ---- table styles ----

TdxApiRef<IzaDiveDizuCharacterPropertiesBase> TdxNativeTableConditionalStyle::GetCharacterProperties() {
  // Built on first request and then kept, so repeated calls return the same object. The other
  // property getters of this class work in the same way.
  if (!FCharacterProperties)
    FCharacterProperties = MakeApiRef<IzaDiveDizuCharacterPropertiesBase>(
        new TdxNativeStyleCharacterProperties(FLife, Inner().CharacterProperties()));
  return FCharacterProperties;
}

TdxApiRef<IzaDiveDizuParagraphPropertiesBase> TdxNativeTableConditionalStyle::GetParagraphProperties() {
  if (!FParagraphProperties)
    FParagraphProperties = MakeApiRef<IzaDiveDizuParagraphPropertiesBase>(new TdxNativeCheckedSimpleParagraphProperties(
        FLife, FLife.Document(), Inner().ParagraphProperties()));
  return FParagraphProperties;
}

TdxApiRef<IzaDiveDizuTableCellPropertiesBase> TdxNativeTableConditionalStyle::GetTableCellProperties() {
  if (!FTableCellProperties)
    FTableCellProperties = MakeApiRef<IzaDiveDizuTableCellPropertiesBase>(
        new TdxNativeStyleTableCellPropertiesChecked(FLife, Inner().TableCellProperties()));
  return FTableCellProperties;
}

TdxApiRef<IzaDiveDizuTablePropertiesBase> TdxNativeTableConditionalStyle::GetTableProperties() {
  if (!FTableProperties)
    FTableProperties = MakeApiRef<IzaDiveDizuTablePropertiesBase>(
        new TdxNativeStyleTablePropertiesChecked(FLife, Inner().TableProperties()));
  return FTableProperties;
}

// Turns the formatting type into an index of FItems. The cast to an unsigned type makes one
// comparison enough: a negative value would become a huge number and fail it too. The last valid
// slot is TypeCount - 1.
size_t TdxNativeTableConditionalStyleProperties::Slot(TzaDiveDizuConditionalTableStyleFormattingType AType) {
  const auto slot = static_cast<size_t>(AType);
  if (slot >= TypeCount) TzaDiveDizuExceptions::ThrowArgumentException(u"AType", static_cast<int32_t>(slot));
  return slot;
}

TdxApiRef<IzaDiveDizuTableConditionalStyle> TdxNativeTableConditionalStyleProperties::GetItem(
    TzaDiveDizuConditionalTableStyleFormattingType AType) const {
  // Only reads the slot and creates nothing, so an empty slot gives an empty reference.
  // CreateConditionalStyle is the call that fills it.
  return FItems[Slot(AType)];
}

IzaDiveDizuTableStyle* TdxNativeTableConditionalStyleProperties::GetOwner() const { return FOwner; }

TdxApiRef<IzaDiveDizuTableConditionalStyle> TdxNativeTableConditionalStyleProperties::CreateConditionalStyle(
    TzaDiveDizuConditionalTableStyleFormattingType AType) {
  // Taken by reference, so the assignment further down fills the slot itself and later calls for
  // this type return the same wrapper.
  TdxApiRef<IzaDiveDizuTableConditionalStyle>& item = FItems[Slot(AType)];
  if (item) return item;
  // Must come before FInnerStyle is used, as the model style may be gone once the content has been
  // replaced.
  FLife.Check();
  TdxTableStyle& style = *FInnerStyle;
  TdxTableConditionalStyleProperties& parts = style.ConditionalStyleProperties();
  // A part is added only where the model has none, so formatting already stored for this type is
  // kept. AddStyle takes over the new part, which is why it is fetched again through GetItem
  // below.
  if (!parts.ContainsStyle(AType)) parts.AddStyle(std::make_unique<TdxTableConditionalStyle>(style, AType));
  item = MakeApiRef<IzaDiveDizuTableConditionalStyle>(new TdxNativeTableConditionalStyle(FLife, *parts.GetItem(AType)));
  return item;
}

// The base is built first because Life() comes from it and both property objects need it. AOwned
// is empty after the move, but AStyle stays valid, since only ownership moves and not the style.
// The base depends on a template parameter, so its members must be named through this.
template <class TModelStyle>
TdxNativeCellFormattingStyleT<TModelStyle>::TdxNativeCellFormattingStyleT(TdxNativeSubDocument& ADocument,
                                                                          TModelStyle& AStyle,
                                                                          std::unique_ptr<TModelStyle> AOwned)
    : TdxNativeStyleCore<TModelStyle>(ADocument, AStyle, std::move(AOwned)),
      FParagraphProperties(new TdxNativeStyleParagraphPropertiesChecked(
          this->Life(), ADocument, AStyle.ParagraphProperties(), AStyle.Tabs())),
      FCharacterProperties(new TdxNativeStyleCharacterProperties(this->Life(), AStyle.CharacterProperties())) {}

template <class TModelStyle>
TdxApiRef<IzaDiveDizuTableCellPropertiesBase> TdxNativeCellFormattingStyleT<TModelStyle>::TableCellPropertiesCore()
    const {
  // Filled on first use from a const method, so getting the cell properties counts as a read
  // although it stores the new object.
  if (!FTableCellProperties)
    FTableCellProperties = MakeApiRef<IzaDiveDizuTableCellPropertiesBase>(
        new TdxNativeStyleTableCellPropertiesChecked(this->Life(), this->InnerStyle().TableCellProperties()));
  return FTableCellProperties;
}

// The template's members are defined in this source file, so each model style it serves needs a
// line here. Using it elsewhere with another type would otherwise fail at link time.
template class TdxNativeCellFormattingStyleT<TdxTableStyle>;
template class TdxNativeCellFormattingStyleT<TdxTableCellStyle>;

// The conditional properties are made after the base, whose Life() they share, and receive this
// wrapper as their owner.
TdxNativeTableStyle::TdxNativeTableStyle(TdxNativeSubDocument& ADocument, TdxTableStyle& AStyle,
                                         std::unique_ptr<TdxTableStyle> AOwned)
    : TdxNativeCellFormattingStyleT(ADocument, AStyle, std::move(AOwned)),
      FConditionalStyleProperties(new TdxNativeTableConditionalStyleProperties(*this, Life(), AStyle)) {}

TdxApiRef<IzaDiveDizuTableStyle> TdxNativeTableStyle::Wrap(TdxNativeSubDocument& ADocument, TdxTableStyle* AStyle) {
  return TdxApiRef<IzaDiveDizuTableStyle>(WrapStyle<TdxNativeTableStyle>(ADocument, AStyle));
}

TdxApiRef<IzaDiveDizuTablePropertiesBase> TdxNativeTableStyle::GetTableProperties() const {
  // Made on first use, like the cell properties in the base class; later calls return the same
  // object.
  if (!FTableProperties)
    FTableProperties = MakeApiRef<IzaDiveDizuTablePropertiesBase>(
        new TdxNativeStyleTablePropertiesChecked(Life(), InnerStyle().TableProperties()));
  return FTableProperties;
}

TdxApiRef<IzaDiveDizuTableStyle> TdxNativeTableStyle::GetParent() const {
  return Wrap(Document(), InnerStyle().Parent());
}

void TdxNativeTableStyle::SetParent(const IzaDiveDizuTableStyle* AValue) {
  InnerStyle().SetParent(ModelStyleOrNone<TdxNativeTableStyle>(AValue));
}

// ---- cell styles ----

TdxApiRef<IzaDiveDizuTableCellStyle> TdxNativeTableCellStyle::Wrap(TdxNativeSubDocument& ADocument,
                                                                   TdxTableCellStyle* AStyle) {
  return TdxApiRef<IzaDiveDizuTableCellStyle>(WrapStyle<TdxNativeTableCellStyle>(ADocument, AStyle));
}

TdxApiRef<IzaDiveDizuTableCellStyle> TdxNativeTableCellStyle::GetParent() const {
  return Wrap(Document(), InnerStyle().Parent());
}

void TdxNativeTableCellStyle::SetParent(const IzaDiveDizuTableCellStyle* AValue) {
  InnerStyle().SetParent(ModelStyleOrNone<TdxNativeTableCellStyle>(AValue));
}

// ---- collections ----

template <class TInterface, class TWrapper, class TModelStyle, class TModelCollection>
TdxDocumentModel& TdxNativeStyleCollectionT<TInterface, TWrapper, TModelStyle, TModelCollection>::Model() const {
  return *FDocument->GetDocumentModel();
}

// Brings a style into the model's collection and hands over ownership if the wrapper still has it.
// The wrapper goes on referring to the same model style, so the caller can keep using it.
template <class TInterface, class TWrapper, class TModelStyle, class TModelCollection>
void TdxNativeStyleCollectionT<TInterface, TWrapper, TModelStyle, TModelCollection>::Add(const TInterface* AStyle) {
  const TWrapper& wrapper = ApiCast<const TWrapper>(AStyle);
  TModelStyle& style = wrapper.InnerStyle();
  TModelCollection& styles = GetInnerStyles();
  // Adding a style that is already there is a no-op. One that is listed but marked deleted goes on
  // to the collection's Add.
  if (styles.IndexOf(&style) >= 0 && !style.Deleted()) return;
  // Runs before ownership is taken, so a rejected style is still held by its wrapper.
  ValidateStyleProperties(style);
  TdxNewStyles newStyles;
  // TakeOwnedStyle gives null when the wrapper owns nothing, and the list then stays empty. The
  // collection moves out of the list what it keeps.
  if (auto owned = wrapper.TakeOwnedStyle()) newStyles.push_back(std::move(owned));
  // What the collection did not take stays the wrapper's.
  const auto giveBack = [&] {
    // An entry the collection took is now null and matches nothing. The one still pointing at this
    // style goes back to the wrapper; the cast is needed because the list holds the styles under a
    // more general type.
    for (auto& left : newStyles)
      if (left.get() == &style) wrapper.GiveBackOwnedStyle(std::unique_ptr<TModelStyle>(static_cast<TModelStyle*>(left.release())));
  };
  try {
    styles.Add(style, newStyles);
  } catch (...) {
    // Without this, unwinding would destroy the list and the style in it, while the wrapper still
    // refers to that style. The error is then passed on unchanged.
    giveBack();
    throw;
  }
  // Needed on success too, as the collection may return without having taken the style.
  giveBack();
}

// As with the cell formatting template, these lines make the linker find the members; a further
// kind of style collection needs its own.
template class TdxNativeStyleCollectionT<IzaDiveDizuCharacterStyle, TdxNativeCharacterStyle, TdxCharacterStyle,
                                         TdxCharacterStyleCollection>;
template class TdxNativeStyleCollectionT<IzaDiveDizuParagraphStyle, TdxNativeParagraphStyle, TdxParagraphStyle,
                                         TdxParagraphStyleCollection>;
template class TdxNativeStyleCollectionT<IzaDiveDizuTableStyle, TdxNativeTableStyle, TdxTableStyle,
                                         TdxTableStyleCollection>;
template class TdxNativeStyleCollectionT<IzaDiveDizuTableCellStyle, TdxNativeTableCellStyle, TdxTableCellStyle,
                                         TdxTableCellStyleCollection>;

TdxCharacterStyleCollection& TdxNativeCharacterStyleCollection::GetInnerStyles() const {
  // The collection is fetched from the model on each call and not stored, so the wrapper does not
  // hold on to one the model no longer uses.
  return *Model().GetCharacterStyles();
}

TdxParagraphStyleCollection& TdxNativeParagraphStyleCollection::GetInnerStyles() const {
  return *Model().GetParagraphStyles();
}

void TdxNativeParagraphStyleCollection::ValidateStyleProperties(const TdxParagraphStyle& AStyle) const {
  // Makes up for the check SetNumberingListIndex skips on a style outside the collection. With 2
  // lists in the model, a style prepared with list index 2 is refused here, before Add changes
  // anything.
  TdxNativeParagraphStyle::ValidateNumberingListIndex(Model(), AStyle.GetNumberingListIndex());
}

TdxTableStyleCollection& TdxNativeTableStyleCollection::GetInnerStyles() const { return *Model().GetTableStyles(); }

TdxTableCellStyleCollection& TdxNativeTableCellStyleCollection::GetInnerStyles() const {
  return *Model().GetTableCellStyles();
}

// ---- helpers ----

TdxApiRef<IzaDiveDizuCharacterStyleCollection> TdxNativeStyleCollections::GetCharacterStyleCollection(
    TdxNativeSubDocument& ADocument) {
  // A new wrapper is made on each call. It reads the model's own collection, so wrappers made at
  // different times show the same styles.
  return MakeApiRef<IzaDiveDizuCharacterStyleCollection>(new TdxNativeCharacterStyleCollection(ADocument));
}

TdxApiRef<IzaDiveDizuParagraphStyleCollection> TdxNativeStyleCollections::GetParagraphStyleCollection(
    TdxNativeSubDocument& ADocument) {
  return MakeApiRef<IzaDiveDizuParagraphStyleCollection>(new TdxNativeParagraphStyleCollection(ADocument));
}

TdxApiRef<IzaDiveDizuTableStyleCollection> TdxNativeStyleCollections::GetTableStyles(TdxNativeSubDocument& ADocument) {
  return MakeApiRef<IzaDiveDizuTableStyleCollection>(new TdxNativeTableStyleCollection(ADocument));
}

TdxApiRef<IzaDiveDizuTableCellStyleCollection> TdxNativeStyleCollections::GetTableCellStyles(
    TdxNativeSubDocument& ADocument) {
  return MakeApiRef<IzaDiveDizuTableCellStyleCollection>(new TdxNativeTableCellStyleCollection(ADocument));
}

// The four overloads lead from an API style to its model style. The argument must be implemented
// by the matching wrapper class here, since the cast relies on it.
TdxParagraphStyle& TdxNativeStyleCollections::GetInnerStyle(const IzaDiveDizuParagraphStyle& AStyle) {
  return ApiCast<const TdxNativeParagraphStyle>(&AStyle).InnerStyle();
}

TdxTableStyle& TdxNativeStyleCollections::GetInnerStyle(const IzaDiveDizuTableStyle& AStyle) {
  return ApiCast<const TdxNativeTableStyle>(&AStyle).InnerStyle();
}

TdxTableCellStyle& TdxNativeStyleCollections::GetInnerStyle(const IzaDiveDizuTableCellStyle& AStyle) {
  return ApiCast<const TdxNativeTableCellStyle>(&AStyle).InnerStyle();
}

TdxCharacterStyle& TdxNativeStyleCollections::GetInnerStyle(const IzaDiveDizuCharacterStyle& AStyle) {
  return ApiCast<const TdxNativeCharacterStyle>(&AStyle).InnerStyle();
}
