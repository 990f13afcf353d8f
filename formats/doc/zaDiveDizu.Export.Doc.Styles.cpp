/*
 * Builds the DOC style sheet from the model's styles and makes the modifier groups for runs,
 * paragraphs, list levels and pictures. CreateStyleSheet fills the sheet slot by slot and records
 * the slot of each model style, and the index lookups used for the text read that record, so the
 * sheet has to be built before text is exported. A slot's place in the list is the index by which
 * everything else names the style, which is why slots are only appended and missing built-in
 * styles still leave an empty one.
 */
#include "formats/doc/zaDiveDizu.Export.Doc.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Importer.h"

#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"

#include <string>
#include <type_traits>

namespace {

// These identify built-in styles and go into FStyleIdentifier. They are not slot indexes, which
// are separate constants such as DefaultParagraphFontIndex.
constexpr int16_t DefaultParagraphFontIdentifier = 65;
constexpr int16_t TableNormalIdentifier = 105;
constexpr int16_t NoListIdentifier = 107;
constexpr std::u16string_view DefaultParagraphFontName = u"Default Paragraph Font";
constexpr std::u16string_view TableNormalName = u"Table Normal";
constexpr std::u16string_view NoListName = u"No List";

// Returns null when the name is unknown. The cast is unchecked, so TStyle has to be the type that
// the collection really holds.
template <class TStyle, class TCollection>
const TStyle* StyleNamed(const TCollection& ACollection, std::u16string_view AName) {
  const int32_t index = ACollection.GetStyleIndexByName(TdxString(AName));
  return index >= 0 ? static_cast<const TStyle*>(ACollection.GetItem(index)) : nullptr;
}

// An index outside the collection, such as -1 for "no style", gives null, which the lookups below
// turn into their default.
template <class TCollection>
const TdxStyleBase* StyleAt(const TCollection& ACollection, int32_t AIndex) {
  return AIndex >= 0 && AIndex < ACollection.Count() ? ACollection.GetItem(AIndex) : nullptr;
}

// Each style of a collection, in model order.
template <class TStyle, class TCollection, class F>
void ForEachStyle(const TCollection& ACollection, F AAction) {
  for (int32_t i = 0; i < ACollection.Count(); ++i) AAction(static_cast<const TStyle&>(*ACollection.GetItem(i)));
}

}  // namespace

// The sheet exists from the start, so it can be reached before CreateStyleSheet, which replaces it
// with a fresh one.
TdxDocStylesExporter::TdxDocStylesExporter(TdxDocumentModel& ADocumentModel)
    : FDocumentModel(ADocumentModel), FStyleSheet(TdxDocStyleSheet::CreateDefault()) {}

TdxDocStylesExporter::~TdxDocStylesExporter() = default;

// ---- lookups ----

int32_t TdxDocStylesExporter::GetStyleIndexByName(std::u16string_view AName) const {
  const auto found = FStyleNamesCollection.find(std::u16string(AName));
  return found == FStyleNamesCollection.end() ? -1 : found->second;
}

// Styles are found by address, not by name, because a name may have been changed to keep it
// unique. Null is never entered as a key, so it gives -1 like any style without a slot.
int32_t TdxDocStylesExporter::GetStyleIndex(const TdxStyleBase* AStyle) const {
  const auto found = FStyleIndexes.find(AStyle);
  return found == FStyleIndexes.end() ? -1 : found->second;
}

namespace {

int32_t IndexOrDefault(const TdxDocStylesExporter& AExporter, const TdxStyleBase* AStyle, int32_t ADefault) {
  const int32_t index = AExporter.GetStyleIndex(AStyle);
  return index < 0 ? ADefault : index;
}

}  // namespace

// Falls back to slot 0, which AddDefaultStyles fills with the Normal style. In a model with 20
// paragraph styles, index 25 gives a null style, then -1, then 0.
int32_t TdxDocStylesExporter::GetParagraphStyleIndex(int32_t AModelIndex) const {
  return IndexOrDefault(*this, StyleAt(*FDocumentModel.GetParagraphStyles(), AModelIndex), 0);
}

// Here the fallback is the slot of Default Paragraph Font, which stands for no character style.
int32_t TdxDocStylesExporter::GetCharacterStyleIndex(int32_t AModelIndex) const {
  return IndexOrDefault(*this, StyleAt(*FDocumentModel.GetCharacterStyles(), AModelIndex), DefaultParagraphFontIndex);
}

// There is no default list style, so the caller gets -1 and has to check for it.
int32_t TdxDocStylesExporter::GetNumberingStyleIndex(int32_t AModelIndex) const {
  return IndexOrDefault(*this, StyleAt(FDocumentModel.GetNumberingListStyles(), AModelIndex), -1);
}

// ---- the style sheet ----

void TdxDocStylesExporter::CreateStyleSheet() {
  // The sheet and both maps are reset together, so the export can be repeated without indexes left
  // from an earlier run. The fixed slots have to come first because their indexes are constants.
  // Linking has to wait until the paragraph styles are all added, and the other kinds follow so
  // that their links to paragraph styles find an index.
  FStyleSheet = TdxDocStyleSheet::CreateDefault();
  FStyleNamesCollection.clear();
  FStyleIndexes.clear();
  SetStyleSheetInformation();
  AddDefaultStyles();
  AddParagraphStyles();
  LinkParagraphStyles();
  AddCharacterStyles();
  AddListStyles();
  AddTableStyles();
  // Empty slots are counted too, because the style indexes count them.
  FStyleSheet->StyleSheetInformation().FStylesCount = static_cast<int16_t>(FStyleSheet->Styles().size());
}

void TdxDocStylesExporter::SetStyleSheetInformation() {
  const TdxCharacterProperties& defaults = *FDocumentModel.GetDefaultCharacterProperties();
  // If the document defaults set no font name, the value that CreateDefault put there stays.
  if (defaults.GetUseFontName())
    FStyleSheet->StyleSheetInformation().FDefaultASCIIFont = static_cast<int16_t>(GetFontIndexByName(defaults.GetFontName()));
}

// A fixed slot holds the model's style of its name, as a root naming itself next; an
// empty slot when the model has none.
void TdxDocStylesExporter::AddFixedSlot(std::unique_ptr<TdxStyleDescriptionBase> ADescription,
                                        std::u16string_view AName, const TdxStyleBase* AStyle, int32_t AIdentifier,
                                        int32_t AIndex) {
  // AIndex must be the index that the slot is about to get, as it is stored as the style's own
  // next style. A null description skips the settings but still takes up the slot, so the slots
  // after it keep their places.
  if (ADescription) {
    ADescription->FStyleIdentifier = AIdentifier;
    ADescription->FBaseStyleIndex = TdxStyleDescriptionBase::EmptyStyleIndex;
    ADescription->FNextStyleIndex = AIndex;
  }
  AddSlot(std::move(ADescription), AName, AStyle);
}

int32_t TdxDocStylesExporter::AddSlot(std::unique_ptr<TdxStyleDescriptionBase> ADescription, std::u16string_view AName,
                                      const TdxStyleBase* AStyle) {
  auto& styles = FStyleSheet->Styles();
  // The index is the number of slots so far. Callers that need it beforehand, to name the style as
  // its own next style, read the same size just before the call.
  const auto index = static_cast<int32_t>(styles.size());
  if (ADescription) {
    ADescription->FStyleIndex = index;
    // The free name is looked for before this style is entered; the other way round, the style
    // would clash with itself.
    ADescription->FStyleName = FreeName(AName);
    FStyleNamesCollection.emplace(ADescription->FStyleName, index);
    // Slots made up without a model style are found by name only.
    if (AStyle) FStyleIndexes.emplace(AStyle, index);
  }
  styles.push_back(std::move(ADescription));
  return index;
}

// Readers look styles up by name, so no two slots share one.
std::u16string TdxDocStylesExporter::FreeName(std::u16string_view AName) const {
  std::u16string name(AName);
  // If "Quote" is taken, "Quote 2" is tried, then "Quote 3". Each attempt starts from AName again,
  // so the suffixes do not pile up. The digits are plain ASCII and can be widened character by
  // character.
  for (int32_t n = 2; GetStyleIndexByName(name) >= 0; ++n) {
    const std::string digits = std::to_string(n);
    name = std::u16string(AName) + u' ' + std::u16string(digits.begin(), digits.end());
  }
  return name;
}

// Keeps two cases apart: no style at all gives EmptyStyleIndex, while a style that has no slot yet
// gives -1. For the base of a paragraph style, LinkParagraphStyles looks the index up again later.
int32_t TdxDocStylesExporter::IndexOfAdded(const TdxStyleBase* AStyle) const {
  return AStyle ? GetStyleIndex(AStyle) : TdxStyleDescriptionBase::EmptyStyleIndex;
}

// Sets what all kinds of style share. It also sets the base, so callers that need another base
// must assign it after this call.
void TdxDocStylesExporter::Describe(TdxStyleDescriptionBase& ADescription, const TdxStyleBase& AStyle) const {
  ADescription.FHidden = AStyle.Hidden();
  ADescription.FQFormat = AStyle.Primary();
  ADescription.FBaseStyleIndex = static_cast<int16_t>(IndexOfAdded(AStyle.Parent()));
}

void TdxDocStylesExporter::AddDefaultStyles() {
  const TdxParagraphStyleCollection& paragraphStyles = *FDocumentModel.GetParagraphStyles();
  const TdxParagraphStyle* normal = StyleNamed<TdxParagraphStyle>(paragraphStyles, u"Normal");
  // Slot 0 must hold a real style because the paragraph lookup falls back to it, so the
  // collection's default style steps in when none is called Normal.
  if (!normal) normal = paragraphStyles.DefaultItem();
  auto normalDescription = DescribeParagraphStyle(*normal);
  Describe(*normalDescription, *normal);
  normalDescription->FStyleIdentifier = 0;
  normalDescription->FBaseStyleIndex = TdxStyleDescriptionBase::EmptyStyleIndex;
  AddSlot(std::move(normalDescription), normal->StyleName(), normal);

  // The heading of level n has to land in slot n, right after Normal in slot 0. If the model has
  // no second heading, slot 2 stays empty and the third is still in slot 3.
  for (int16_t n = 1; n <= 9; ++n) {
    const std::u16string_view name = HeadingStyles[n - 1];
    const TdxParagraphStyle* heading = StyleNamed<TdxParagraphStyle>(paragraphStyles, name);
    if (!heading) {
      AddEmptySlot();
      continue;
    }
    auto description = DescribeParagraphStyle(*heading);
    Describe(*description, *heading);
    description->FStyleIdentifier = n;
    // Normal is the provisional base and next style, as the slots of later styles are not known
    // yet. LinkParagraphStyles replaces either one when the model's style names its own.
    description->FBaseStyleIndex = 0;
    description->FNextStyleIndex = 0;
    AddSlot(std::move(description), name, heading);
  }

  const auto* defaultFont =
      StyleNamed<TdxCharacterStyle>(*FDocumentModel.GetCharacterStyles(), DefaultParagraphFontName);
  // Normal and the nine headings fill ten slots in any case, so this one is the eleventh whatever
  // the model contains.
  AddFixedSlot(defaultFont ? DescribeCharacterStyle(*defaultFont) : nullptr, DefaultParagraphFontName, defaultFont,
               DefaultParagraphFontIdentifier, DefaultParagraphFontIndex);
  const auto* tableNormal = StyleNamed<TdxTableStyle>(*FDocumentModel.GetTableStyles(), TableNormalName);
  AddFixedSlot(tableNormal ? DescribeTableStyle(*tableNormal) : nullptr, TableNormalName, tableNormal,
               TableNormalIdentifier, TableNormalIndex);

  // This style is made up even if the model has one of that name. A list style called "No List" in
  // the model is added later as "No List 2".
  auto noList = std::make_unique<TdxListStyleDescription>();
  noList->FStyleIdentifier = NoListIdentifier;
  noList->FNextStyleIndex = NoListIndex;
  AddSlot(std::move(noList), NoListName, nullptr);

  while (static_cast<int32_t>(FStyleSheet->Styles().size()) < FixedIndexStylesCount) AddEmptySlot();
  // The empty slots added above bring the sheet up to this count, so the model's remaining styles
  // start at index FixedIndexStylesCount.
  FStyleSheet->StyleSheetInformation().FFixedIndexStylesCount = FixedIndexStylesCount;
}

void TdxDocStylesExporter::AddParagraphStyles() {
  ForEachStyle<TdxParagraphStyle>(*FDocumentModel.GetParagraphStyles(), [this](const TdxParagraphStyle& AStyle) {
    // Styles that already sit in a fixed slot, such as Normal and the headings, are not added
    // again.
    if (GetStyleIndex(&AStyle) >= 0) return;
    auto description = DescribeParagraphStyle(AStyle);
    Describe(*description, AStyle);
    if (AStyle.HasLinkedStyle()) description->FLinkedStyleIndex = static_cast<int16_t>(IndexOfAdded(AStyle.GetLinkedStyle()));
    AddSlot(std::move(description), AStyle.StyleName(), &AStyle);
  });
}

// Once every paragraph style has its slot: the next style and the base, which may come
// later in the model than the style (a heading's fixed slot is filled before any other).
void TdxDocStylesExporter::LinkParagraphStyles() {
  ForEachStyle<TdxParagraphStyle>(*FDocumentModel.GetParagraphStyles(), [this](const TdxParagraphStyle& AStyle) {
    const int32_t index = GetStyleIndex(&AStyle);
    if (index < 0) return;
    // An index of 0 or more is recorded only for a slot with a description, so the pointer is not
    // null. The reference stays valid because no slot is added during this loop.
    TdxStyleDescriptionBase& description = *FStyleSheet->Styles()[static_cast<size_t>(index)];
    if (AStyle.NextParagraphStyle())
      description.FNextStyleIndex = static_cast<int16_t>(GetStyleIndex(AStyle.NextParagraphStyle()));
    // A style without a parent keeps the base it has: a heading stays on Normal. If a heading's
    // parent was added in slot 15, its base changes here from 0 to 15.
    if (AStyle.Parent()) description.FBaseStyleIndex = static_cast<int16_t>(IndexOfAdded(AStyle.Parent()));
  });
}

void TdxDocStylesExporter::AddCharacterStyles() {
  ForEachStyle<TdxCharacterStyle>(*FDocumentModel.GetCharacterStyles(), [this](const TdxCharacterStyle& AStyle) {
    if (GetStyleIndex(&AStyle) >= 0) return;
    auto description = DescribeCharacterStyle(AStyle);
    Describe(*description, AStyle);
    // Paragraph styles are all in the sheet by now, so a linked one already has its index.
    if (AStyle.GetHasLinkedStyle())
      description->FLinkedStyleIndex = static_cast<int16_t>(IndexOfAdded(AStyle.GetLinkedStyle()));
    // The current size is the index that AddSlot is about to give, so the style names itself as
    // next. No slot may be added between this line and that call.
    description->FNextStyleIndex = static_cast<int16_t>(FStyleSheet->Styles().size());
    AddSlot(std::move(description), AStyle.StyleName(), &AStyle);
  });
}

void TdxDocStylesExporter::AddListStyles() {
  ForEachStyle<TdxNumberingListStyle>(FDocumentModel.GetNumberingListStyles(), [this](const TdxNumberingListStyle& AStyle) {
    // A list style that points to no list is left out, and GetNumberingStyleIndex then returns -1
    // for it.
    if (AStyle.NumberingListIndex() < 0 || GetStyleIndex(&AStyle) >= 0) return;
    std::unique_ptr<TdxStyleDescriptionBase> description = TdxListStyleDescription::Create(AStyle.NumberingListIndex());
    Describe(*description, AStyle);
    description->FNextStyleIndex = static_cast<int16_t>(FStyleSheet->Styles().size());
    AddSlot(std::move(description), AStyle.StyleName(), &AStyle);
  });
}

void TdxDocStylesExporter::AddTableStyles() {
  ForEachStyle<TdxTableStyle>(*FDocumentModel.GetTableStyles(), [this](const TdxTableStyle& AStyle) {
    if (GetStyleIndex(&AStyle) >= 0) return;
    auto description = DescribeTableStyle(AStyle);
    Describe(*description, AStyle);
    // As with character and list styles, the style follows itself, so this has to be read directly
    // before AddSlot.
    description->FNextStyleIndex = static_cast<int16_t>(FStyleSheet->Styles().size());
    AddSlot(std::move(description), AStyle.StyleName(), &AStyle);
  });
}

// ---- descriptions ----

namespace {

// Groups that add no default size (a style's own, a mark's) are written for a
// paragraph style index that is no style of the sheet.
constexpr int32_t NoDefaultSizeParagraphIndex = -1;

// Builds the character modifiers of a style in a writer of its own. They refer to Default
// Paragraph Font, and the arguments after the font index choose the constructor of TActions.
template <class TActions, class... TArgs>
std::vector<uint8_t> CharacterGroup(int32_t AFontIndex, const TArgs&... AArgs) {
  TdxDocBinaryWriter writer;
  TActions(writer, AFontIndex, AArgs...)
      .CreateCharacterPropertiesModifiers(TdxDocStylesExporter::DefaultParagraphFontIndex, NoDefaultSizeParagraphIndex, false);
  return writer.Bytes();
}

// Passes its arguments on to whichever TdxDocParagraphPropertiesActions constructor they match: a
// paragraph, a list level, tabs with properties, or the separate values of a style. Pointers among
// them need to stay valid only during this call.
template <class... TArgs>
std::vector<uint8_t> ParagraphGroup(const TArgs&... AArgs) {
  TdxDocBinaryWriter writer;
  TdxDocParagraphPropertiesActions(writer, AArgs...).CreateParagraphPropertyModifiers();
  return writer.Bytes();
}

// The values of ADefaults, a family's document defaults, that differ from AImplied,
// which a DOC reader starts from.
template <class TMerged, class TPropertyList, class TProperties, class TInfo>
TMerged DefaultsBeyond(const TProperties& ADefaults, const TInfo& AImplied) {
  const auto& info = ADefaults.GetInfo().Info();
  const auto& used = ADefaults.GetInfo().Options();
  // The options are usually reached through a const reference, so both qualifiers are stripped to
  // get an object that can be changed.
  std::remove_cvref_t<decltype(used)> differing;
  TPropertyList::ForEach([&](auto AProperty) {
    using TProperty = decltype(AProperty);
    // A property is kept only if the document defaults set it and its value is not the implied
    // one. A default that equals what the reader assumes anyway is dropped, and an unused one is
    // dropped whatever its value.
    if (used.GetValue(TProperty::Use) && !(TProperty::Get(info) == TProperty::Get(AImplied)))
      differing.SetValue(TProperty::Use, true);
  });
  // The full set of values goes along, but only those marked in differing count as set.
  return TMerged(info, differing);
}

}  // namespace

// A style with a parent writes only its own settings; a root style writes its
// formatting with the document defaults folded in where a DOC would not imply them:
// a value written there outranks a list level's indents and a table style's formatting
// in every style below it.
std::unique_ptr<TdxStyleDescriptionBase> TdxDocStylesExporter::DescribeParagraphStyle(const TdxParagraphStyle& AStyle) {
  auto result = std::make_unique<TdxParagraphStyleDescription>();
  const int32_t listIndex = AStyle.GetOwnNumberingListIndex();
  const int32_t levelIndex = AStyle.GetOwnListLevelIndex();
  // The reader gets everything else through the base style, so neither inherited values nor
  // document defaults are merged in here. The list index and level are the style's own in both
  // branches.
  if (AStyle.Parent()) {
    const TdxCharacterProperties& character = AStyle.CharacterProperties();
    const TdxParagraphProperties& paragraph = AStyle.ParagraphProperties();
    const std::unique_ptr<TdxTabFormattingInfo> tabs = AStyle.OwnTabs().GetTabs();
    result->FCharacterUPX = CharacterGroup<TdxDocCharacterPropertiesActions>(
        GetFontIndexByName(character.GetFontName()), character.GetInfo().Info(), character.GetInfo().Options(),
        FDocumentModel);
    result->FParagraphUPX = ParagraphGroup(paragraph.GetInfo().Info(), paragraph.GetInfo().Options(), tabs.get(),
                                           listIndex, levelIndex, FDocumentModel);
    return result;
  }
  // From here on the style is a root. It starts from its merged properties, and the defaults that
  // a DOC would not imply are added further down.
  const auto character = AStyle.GetMergedCharacterProperties();
  const auto paragraph = AStyle.GetMergedParagraphProperties();
  const TdxSimpleDocumentCache& cache = TdxSimpleDocumentCache::Of(FDocumentModel);
  // Copies are taken because the next step changes them, and the default items of the cache must
  // stay as they are.
  const std::unique_ptr<TdxCharacterFormattingInfo> impliedCharacter =
      cache.CharacterFormattingCache().GetDefaultItem().Info().Clone();
  const std::unique_ptr<TdxParagraphFormattingInfo> impliedParagraph =
      cache.ParagraphFormattingCache().GetDefaultItem().Info().Clone();
  // The implied values come from the import side, so reading and writing agree on what a DOC means
  // when it says nothing.
  TdxDocModelBuilder::SetImpliedProperties(*impliedCharacter, *impliedParagraph);
  const TdxCharacterProperties& characterDefaults = *FDocumentModel.GetDefaultCharacterProperties();
  // The sheet's header carries the default font.
  impliedCharacter->SetFontName(characterDefaults.GetInfo().Info().GetFontName());
  // As the font name was just made equal, it never counts as a difference and is not added to the
  // root style. Other defaults, such as a size unlike the implied one, are.
  character->Merge(DefaultsBeyond<TdxMergedCharacterProperties, TdxCharacterPropertyTable::MergeOrder>(
      characterDefaults, *impliedCharacter));
  paragraph->Merge(DefaultsBeyond<TdxMergedParagraphProperties, TdxParagraphPropertyTable::MergeOrder>(
      *FDocumentModel.GetDefaultParagraphProperties(), *impliedParagraph));
  const std::unique_ptr<TdxTabFormattingInfo> tabs = AStyle.GetTabs();
  result->FCharacterUPX = CharacterGroup<TdxDocCharacterPropertiesActions>(
      GetFontIndexByName(character->Info().GetFontName()), character->Info(), character->Options(), FDocumentModel);
  result->FParagraphUPX =
      ParagraphGroup(paragraph->Info(), paragraph->Options(), tabs.get(), listIndex, levelIndex, FDocumentModel);
  return result;
}

// Writes the style's own properties only, whether it has a parent or not. Inherited values reach
// the reader through the base index that Describe sets.
std::unique_ptr<TdxStyleDescriptionBase> TdxDocStylesExporter::DescribeCharacterStyle(const TdxCharacterStyle& AStyle) {
  auto result = std::make_unique<TdxCharacterStyleDescription>();
  const TdxCharacterProperties& character = AStyle.CharacterProperties();
  result->FCharacterUPX = CharacterGroup<TdxDocCharacterPropertiesActions>(GetFontIndexByName(character.GetFontName()),
                                                                           &character);
  return result;
}

// A table style carries three groups: characters, paragraphs and the table itself. The tabs are
// held in a local variable because the paragraph group only borrows the pointer.
std::unique_ptr<TdxStyleDescriptionBase> TdxDocStylesExporter::DescribeTableStyle(const TdxTableStyle& AStyle) {
  auto result = std::make_unique<TdxTableStyleDescription>();
  const TdxCharacterProperties& character = AStyle.CharacterProperties();
  const std::unique_ptr<TdxTabFormattingInfo> tabs = AStyle.Tabs().GetTabs();
  result->FCharacterUPX = CharacterGroup<TdxDocCharacterPropertiesActions>(GetFontIndexByName(character.GetFontName()),
                                                                           &character);
  result->FParagraphUPX = ParagraphGroup(tabs.get(), AStyle.ParagraphProperties());
  TdxDocBinaryWriter table;
  TdxDocTableActions(table, AStyle).CreateTablePropertyModifiers();
  result->FTableUPX = table.Bytes();
  return result;
}

// ---- property modifiers of the text ----

// A paragraph, cell or row mark takes the default size from the Normal style and is
// given none of its own: other readers give a mark's size to the whole paragraph
// before a table, over the sizes of its runs.
std::vector<uint8_t> TdxDocStylesExporter::GetCharacterGroupPropertyModifiers(const TdxTextRunBase* ARun,
                                                                              bool ASpecialSymbol) {
  TdxDocBinaryWriter writer;
  // Without a run there is no style or formatting to read, so the default font is used. A special
  // symbol takes its default size by way of slot 0, the Normal style, and other text gets none.
  if (!ARun) {
    TdxDocCharacterPropertiesActions(writer, GetFontIndexByName(TdxFontsExportHelper::DefaultFontName))
        .CreateCharacterPropertiesModifiers(DefaultParagraphFontIndex, ASpecialSymbol ? 0 : NoDefaultSizeParagraphIndex,
                                            ASpecialSymbol);
    return writer.Bytes();
  }
  // The cast also matches classes derived from TdxParagraphRun, so they count as marks too.
  const bool mark = dynamic_cast<const TdxParagraphRun*>(ARun) != nullptr;
  const auto write = [&](TdxDocCharacterPropertiesActions&& AActions) {
    AActions.CreateCharacterPropertiesModifiers(
        GetCharacterStyleIndex(ARun->CharacterStyleIndex()),
        mark ? NoDefaultSizeParagraphIndex : GetParagraphStyleIndex(ARun->GetParagraph()->ParagraphStyleIndex()),
        ASpecialSymbol);
  };
  const int32_t font = GetFontIndexByName(ARun->GetFontName());
  // When a table style changes how the run looks, its combined values replace the run's own. The
  // object stays alive until the write is done, which matters because its info and options are
  // passed by reference.
  if (const auto look = TdxDocTableStyleLook::CharacterProperties(*ARun))
    write(TdxDocCharacterPropertiesActions(writer, font, look->Info(), look->Options(), FDocumentModel));
  else
    write(TdxDocCharacterPropertiesActions(writer, font, &ARun->CharacterProperties()));
  return writer.Bytes();
}

// The text of a list number belongs to no paragraph here, so the default size is taken by way of
// slot 0, the Normal style.
std::vector<uint8_t> TdxDocStylesExporter::GetCharacterGroupPropertyModifiers(const IdxListLevel& AListLevel,
                                                                              int32_t ACharacterStyleIndex) {
  TdxDocBinaryWriter writer;
  TdxDocListCharacterPropertiesActions(writer, GetFontIndexByName(AListLevel.GetCharacterProperties().GetFontName()),
                                       AListLevel)
      .CreateCharacterPropertiesModifiers(ACharacterStyleIndex, 0, false);
  return writer.Bytes();
}

// Uses the separate entry point for pictures, which also takes the offset of the picture's data in
// the data stream. That offset must therefore be known before this call.
std::vector<uint8_t> TdxDocStylesExporter::GetInlinePicturePropertyModifiers(
    const TdxCharacterProperties& ACharacterProperties, int32_t ACharacterStyleIndex, int32_t ADataStreamOffset) {
  TdxDocBinaryWriter writer;
  TdxDocCharacterPropertiesActions(writer, GetFontIndexByName(ACharacterProperties.GetFontName()), &ACharacterProperties)
      .CreateInlinePicturePropertiesModifiers(ACharacterStyleIndex, ADataStreamOffset);
  return writer.Bytes();
}

// The same writer class serves paragraphs and list levels, and the argument type picks its
// constructor. Only the paragraph form looks for a frame and a table look.
std::vector<uint8_t> TdxDocStylesExporter::GetParagraphGroupPropertyModifiers(const TdxParagraph& AParagraph) {
  return ParagraphGroup(AParagraph);
}

std::vector<uint8_t> TdxDocStylesExporter::GetParagraphGroupPropertyModifiers(const IdxListLevel& AListLevel) {
  return ParagraphGroup(AListLevel);
}

// Differs from the plain paragraph group only in the in-table mark and the depth at its start. It
// cannot use ParagraphGroup because that calls the entry point without a depth.
std::vector<uint8_t> TdxDocStylesExporter::GetTableParagraphPropertyModifiers(const TdxParagraph& AParagraph,
                                                                              int32_t ATableDepth) {
  TdxDocBinaryWriter writer;
  TdxDocParagraphPropertiesActions(writer, AParagraph).CreateTableParagraphPropertyModifiers(ATableDepth);
  return writer.Bytes();
}
