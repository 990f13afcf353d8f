/*
 * Answers which table or cell formatting applies to a given row and column position, by combining
 * a style's own values, its conditional parts and its chain of parents. A lookup returns the first
 * properties object that sets the asked value, or null. The merged variants gather values from the
 * strongest source to the weakest, with the document defaults last where they are asked for.
 * Formatting objects are created on first access, so readers test for their presence first.
 * Conditional parts are swapped in and out through the history, and a change resets the caches
 * kept on tables. The two collections build the built-in styles and move tables or cells back to
 * the default when a style is deleted.
 */
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.History.Table.h"
#include "model/zaDiveDizu.DocumentModel.History.TableStyle.h"

#include <optional>
#include <vector>

namespace {

using T = TdxConditionalType;
using R = TdxConditionalRowType;
using C = TdxConditionalColumnType;
using TO = TdxTablePropertiesOptions;

// A change of a style's formatting touches the whole story.
template <class TProperties>
TProperties& AnswerWholeStory(TProperties& AProperties) {
  // The handler replaces whatever range the event carries with 0 up to the largest 32-bit signed
  // value, so the sender and the story's real length play no part.
  AProperties.OnObtainAffectedRange().Add([](TdxIndexBasedObject*, TdxObtainAffectedRangeEventArgs& E) {
    E.SetStart(0);
    E.SetEnd(0x7FFFFFFF);
  });
  return AProperties;
}

// The handler is attached only in the branch that creates the object, so repeated calls do not
// stack handlers. When the object exists the constructor arguments are ignored. Because a plain
// read through such an accessor creates the object, code that only wants to look must ask the Has
// method or the pointer first.
template <class TProperties, class... TArgs>
TProperties& LazyCreate(std::unique_ptr<TProperties>& AProperties, TArgs&&... AArgs) {
  if (!AProperties)
    AnswerWholeStory(*(AProperties = std::make_unique<TProperties>(std::forward<TArgs>(AArgs)...)));
  return *AProperties;
}

// The part types that apply to a cell of the row and column types, one per step of
// the precedence.
std::optional<T> CornerType(R ARowType, C AColumnType) {
  // A corner needs both an edge column and an edge row. FirstColumn with LastRow gives
  // BottomLeftCell, while FirstColumn with an ordinary or banded row gives nothing here and is
  // left to ColumnEdgeType.
  const bool firstColumn = AColumnType == C::FirstColumn;
  if (!firstColumn && AColumnType != C::LastColumn) return std::nullopt;
  if (ARowType == R::FirstRow) return firstColumn ? T::TopLeftCell : T::TopRightCell;
  if (ARowType == R::LastRow) return firstColumn ? T::BottomLeftCell : T::BottomRightCell;
  return std::nullopt;
}

// Banded and ordinary rows give nothing here. A row has a single row type, so RowEdgeType and
// RowBandType cannot both answer for the same cell.
std::optional<T> RowEdgeType(R ARowType) {
  if (ARowType == R::FirstRow) return T::FirstRow;
  if (ARowType == R::LastRow) return T::LastRow;
  return std::nullopt;
}

std::optional<T> ColumnEdgeType(C AColumnType) {
  if (AColumnType == C::FirstColumn) return T::FirstColumn;
  if (AColumnType == C::LastColumn) return T::LastColumn;
  return std::nullopt;
}

std::optional<T> ColumnBandType(C AColumnType) {
  if (AColumnType == C::EvenColumnBand) return T::EvenColumnBanding;
  if (AColumnType == C::OddColumnBand) return T::OddColumnBanding;
  return std::nullopt;
}

std::optional<T> RowBandType(R ARowType) {
  if (ARowType == R::EvenRowBand) return T::EvenRowBanding;
  if (ARowType == R::OddRowBand) return T::OddRowBanding;
  return std::nullopt;
}

// By precedence.
std::vector<T> Candidates(R ARowType, C AColumnType) {
  // FirstRow with FirstColumn gives TopLeftCell, FirstRow, FirstColumn, WholeTable. EvenRowBand
  // with OddColumnBand gives OddColumnBanding, EvenRowBanding, WholeTable. Normal with Normal
  // gives WholeTable alone, so the list is not empty for any input.
  std::vector<T> result;
  // The order of this list is the precedence itself: corner, row edge, column edge, column band,
  // row band. Moving an entry changes which part wins in the lookups and the merges that walk the
  // list.
  for (const std::optional<T> type : {CornerType(ARowType, AColumnType), RowEdgeType(ARowType),
                                      ColumnEdgeType(AColumnType), ColumnBandType(AColumnType), RowBandType(ARowType)})
    if (type) result.push_back(*type);
  result.push_back(T::WholeTable);
  return result;
}

// The lookups and merges call this first, so asking a deleted style for formatting raises an
// internal exception instead of returning stale values.
void CheckNotDeletedStyle(const TdxStyleBase& AStyle) {
  if (AStyle.Deleted()) TzaDiveDizuExceptions::ThrowInternalException();
}

// The use bits of AMask set on the properties, values kept.
template <class TProperties>
void SetUseBits(TProperties& AProperties, int32_t AMask) {
  // The bits are combined with those already there, so a bit set earlier stays set. The info is
  // changed as a whole and put back with an empty set of change actions.
  auto info = AProperties.GetInfoForModification();
  info->SetValue(info->Value() | AMask);
  AProperties.ReplaceInfo(*info, {});
}

int32_t Twips(const TdxCustomDocumentModel& AModel, int32_t AValue) {
  return AModel.UnitConverter().TwipsToModelUnits(AValue);
}

// The built-in styles are made while the document may still lack its history: every
// value goes in inside the initialisation bracket of its object, which records nothing.
template <class TObject, class F>
void InInitBracket(TObject& AObject, F&& ASet) {
  // EndInit runs even when ASet throws, so the object is not left inside an open bracket. Brackets
  // of different objects nest: a margin or a border opens its own one inside that of the
  // properties it belongs to.
  AObject.BeginInit();
  TryFinally(ASet, [&] { AObject.EndInit(); });
}

void SetMargin(TdxMarginUnitBase& AMargin, int32_t AValue) {
  // The type is set along with the value because the number is in model units. Callers convert
  // from twips beforehand.
  InInitBracket(AMargin, [&] {
    AMargin.SetType(TdxWidthUnitType::ModelUnits);
    AMargin.SetValue(AValue);
  });
}

// Cell margins of 108 twips left and right, single borders of 10 twips on all six
// sides, and the use bits of AMask.
template <class TProperties>
void FormatSimpleStyle(const TdxCustomDocumentModel& AModel, TProperties& AProperties, int32_t AMask) {
  // Only the left and right margins get a value here. The masks passed by the two collections also
  // name the top and bottom margins, so these count as set with the values they start with.
  InInitBracket(AProperties, [&] {
    SetMargin(AProperties.CellMargins().Left(), Twips(AModel, 108));
    SetMargin(AProperties.CellMargins().Right(), Twips(AModel, 108));
    // The loop relies on the sides being numbered from 0 without gaps and on InsideVertical being
    // the last of them. A side added after it would get no border here.
    for (int32_t side = 0; side <= static_cast<int32_t>(TdxTableBorderSide::InsideVertical); ++side) {
      TdxBorderBase& border = AProperties.Borders().Border(static_cast<TdxTableBorderSide>(side));
      InInitBracket(border, [&] {
        border.SetStyle(TdxBorderLineStyle::Single);
        border.SetWidth(Twips(AModel, 10));
      });
    }
    // The use bits are what make the values count in lookups, which ask GetUse before they accept
    // an object. A value written without its bit would be passed over in favour of the parent's.
    SetUseBits(AProperties, AMask);
  });
}

template <class TStyle, class TCollection>
int32_t CopyStyle(const TStyle& AStyle, TCollection& ATargetStyles, TdxCustomDocumentModel& ATargetModel) {
  // A style of the same name in the target is taken as it is and its index returned; its
  // formatting is not compared or overwritten. This also ends the recursion through parents early.
  const int32_t existing = ATargetStyles.GetStyleIndexByName(AStyle.StyleName());
  if (existing >= 0) return existing;
  // The copy stays owned here until AddNewStyle takes it over, so an exception on the way frees it
  // and leaves no half-filled style in the target list.
  auto copy = std::make_unique<TStyle>(&ATargetModel);
  copy->CopyProperties(AStyle);
  copy->SetStyleNameCore(AStyle.StyleName());
  // The parent is copied first, by the same rule. With C based on B based on A and a target that
  // holds only A, A is found, B is added and then C, so a parent enters the list ahead of its
  // children. The link is set before ApplyPropertiesDiff, which asks the copy for its merged
  // values.
  if (const TStyle* parent = AStyle.Parent())
    copy->SetParentStyleCore(ATargetStyles.GetItem(const_cast<TStyle*>(parent)->Copy(ATargetModel)));
  AStyle.ApplyPropertiesDiff(*copy);
  return ATargetStyles.AddNewStyle(std::move(copy));
}

// A document without table styles cannot take a copy of one.
void MergeDefaultCharacterProperties(TdxMergedCharacterProperties& AMerged, const TdxParagraphPropertiesBasedStyle& AStyle) {
  // The defaults are optional, so without them the merged value stays as the style made it. They
  // are merged last because they rank below anything a style sets.
  if (const TdxCharacterProperties* defaults = AStyle.Container().GetDefaultCharacterProperties())
    AMerged.Merge(*defaults);
}

// The merged value, then the document's default of that kind when it has defaults.
template <class TMerged, class TProperties>
std::unique_ptr<TMerged> WithDefaults(std::unique_ptr<TMerged> AMerged, TdxCustomDocumentModel& AModel,
                                      TProperties& (IdxDefaultTablePropertiesContainer::*ADefaults)() const) {
  // The member pointer picks which default is merged, so one body serves table, row and cell
  // properties. A model that does not offer such defaults gives back the merged value unchanged.
  if (const auto* container = dynamic_cast<const IdxDefaultTablePropertiesContainer*>(&AModel))
    AMerged->Merge((container->*ADefaults)());
  return AMerged;
}

// ATarget's paragraph and character properties take the effective values in which
// ASource differs.
template <class TStyle>
void ApplyStyleDiff(const TStyle& ASource, TStyle& ATarget) {
  // Both sides are resolved to merged values before they are compared, because two documents may
  // have different defaults. A value that the source merely inherits can thus become an explicit
  // one on the target.
  const auto targetParagraph = ATarget.GetMergedWithDefaultParagraphProperties();
  const auto sourceParagraph = ASource.GetMergedWithDefaultParagraphProperties();
  TdxParagraphProperties::ApplyPropertiesDiff(ATarget.ParagraphProperties(), targetParagraph->Info(),
                                              sourceParagraph->Info());
  // Normal with Normal selects no edge, corner or band part, so a difference that exists only in
  // such parts is not carried over here. CopyProperties copies the parts themselves.
  const auto targetCharacter = ATarget.GetMergedWithDefaultCharacterProperties(R::Normal, C::Normal);
  const auto sourceCharacter = ASource.GetMergedWithDefaultCharacterProperties(R::Normal, C::Normal);
  TdxCharacterProperties::ApplyPropertiesDiff(ATarget.CharacterProperties(), targetCharacter->Info(),
                                              sourceCharacter->Info());
}

IdxTableStylesContainer& TableStylesOf(TdxCustomDocumentModel& AModel) {
  // The cast finds out at run time whether the model keeps table styles. Callers get a reference
  // and need no null test, since the other case ends in the exception.
  auto* container = dynamic_cast<IdxTableStylesContainer*>(&AModel);
  if (!container) TzaDiveDizuExceptions::ThrowInternalException();
  return *container;
}

}  // namespace

// ---- conditional part ----

TdxTableConditionalStyle::TdxTableConditionalStyle(TdxTableStyle& AOwner, TdxConditionalType AConditionType)
    : FConditionType(AConditionType), FOwner(&AOwner) {}

TdxTableConditionalStyle::~TdxTableConditionalStyle() = default;

// A part has no story of its own. Its formatting objects and history items work on the piece table
// of the style that owns it.
TdxCustomPieceTable* TdxTableConditionalStyle::GetPieceTable() const { return FOwner->GetPieceTable(); }

// A WholeTable part is a view of its owner: a write through it changes the style's own table
// properties. Other parts keep a separate object, created here on first use.
TdxTableProperties& TdxTableConditionalStyle::TableProperties() {
  return IsWholeTable() ? FOwner->TableProperties() : LazyCreate(FTableProperties, GetPieceTable());
}

// Row formatting has no redirect to the owner, so a WholeTable part holds a row object of its own,
// apart from the style's TableRowProperties.
TdxTableRowProperties& TdxTableConditionalStyle::TableRowProperties() {
  return LazyCreate(FTableRowProperties, GetPieceTable());
}

// A separate cell object is given the part itself as its owner, so the part is also where its
// history items are made. A WholeTable part hands out the style's object, whose owner is the
// style.
TdxTableCellProperties& TdxTableConditionalStyle::TableCellProperties() {
  return IsWholeTable() ? FOwner->TableCellProperties() : LazyCreate(FTableCellProperties, GetPieceTable(), *this);
}

TdxParagraphProperties& TdxTableConditionalStyle::ParagraphProperties() {
  if (IsWholeTable()) return FOwner->ParagraphProperties();
  // The cast selects the container interface the paragraph object reports back to. Through it a
  // change arrives at OnParagraphPropertiesChanged of this part, which passes it on to the style.
  return LazyCreate(FParagraphProperties, static_cast<IdxParagraphPropertiesContainer&>(*this));
}

TdxCharacterProperties& TdxTableConditionalStyle::CharacterProperties() {
  if (IsWholeTable()) return FOwner->CharacterProperties();
  return LazyCreate(FCharacterProperties, static_cast<IdxCharacterPropertiesContainer&>(*this));
}

// Answers without creating anything. For a WholeTable part the question goes to the owner,
// matching where TableProperties would lead.
bool TdxTableConditionalStyle::HasTableProperties() const {
  return IsWholeTable() ? FOwner->HasTableProperties() : FTableProperties != nullptr;
}

bool TdxTableConditionalStyle::HasTableCellProperties() const {
  return IsWholeTable() ? FOwner->HasTableCellProperties() : FTableCellProperties != nullptr;
}

// Only the kinds of formatting that APart holds are copied. A kind that this part has and APart
// lacks is kept, so the result equals the source only when the target starts empty or holds no
// extra kinds.
void TdxTableConditionalStyle::CopyFrom(TdxTableConditionalStyle& APart) {
  if (APart.HasTableProperties()) TableProperties().CopyFrom(APart.TableProperties());
  if (APart.HasTableRowProperties()) TableRowProperties().CopyFrom(APart.TableRowProperties());
  if (APart.HasTableCellProperties()) TableCellProperties().CopyFrom(APart.TableCellProperties());
  // Text formatting by index within a document, by value into another; a whole-table
  // part has none of its own.
  const bool sameDocument = FOwner->DocumentModel() == APart.FOwner->DocumentModel();
  // The field is tested instead of the Has method so that a WholeTable part is skipped. Its text
  // formatting belongs to the style, which copies it in its own CopyProperties.
  if (APart.FParagraphProperties) {
    if (sameDocument) ParagraphProperties().CopyFrom(*APart.FParagraphProperties);
    else ParagraphProperties().CopyFrom(APart.FParagraphProperties->GetInfo());
  }
  if (APart.FCharacterProperties) {
    if (sameDocument) CharacterProperties().CopyFrom(*APart.FCharacterProperties);
    else CharacterProperties().CopyFrom(APart.FCharacterProperties->GetInfo());
  }
}

std::unique_ptr<TdxIndexChangedHistoryItemCore> TdxTableConditionalStyle::CreateCellPropertiesChangedHistoryItem(
    TdxTableCellProperties& AProperties) {
  // The item is tied to the properties object passed in and to that object's own piece table, so
  // one method serves whichever cell properties ask for it.
  return std::make_unique<TdxIndexChangedHistoryItem>(AProperties.GetPieceTable(), AProperties);
}

std::unique_ptr<TdxIndexChangedHistoryItemCore> TdxTableConditionalStyle::CreateParagraphPropertiesChangedHistoryItem() {
  return std::make_unique<TdxIndexChangedHistoryItem>(GetPieceTable(), ParagraphProperties());
}

// A part keeps no caches. The owning style is told, since it is the style that tables refer to.
void TdxTableConditionalStyle::OnParagraphPropertiesChanged() { FOwner->NotifyStyleChanged(); }

std::unique_ptr<TdxIndexChangedHistoryItemCore> TdxTableConditionalStyle::CreateCharacterPropertiesChangedHistoryItem() {
  return std::make_unique<TdxIndexChangedHistoryItem>(GetPieceTable(), CharacterProperties());
}

void TdxTableConditionalStyle::OnCharacterPropertiesChanged() { FOwner->NotifyStyleChanged(); }

// ---- set of parts ----

void TdxTableConditionalStyleProperties::AddStyle(std::unique_ptr<TdxTableConditionalStyle> APart) {
  // The type is read before the part is moved away, since APart is empty afterwards.
  const T type = APart->ConditionType();
  SetStyle(type, std::move(APart));
  const bool columnBand = type == T::EvenColumnBanding || type == T::OddColumnBanding;
  const bool rowBand = type == T::EvenRowBanding || type == T::OddRowBanding;
  if (!columnBand && !rowBand) return;
  TdxTableProperties& properties = FOwner->TableProperties();
  // Banding needs a band size to count rows or columns by. A style without one gets 1, so single
  // rows or columns alternate, while a size set earlier, say 3, is kept. The size is stored on the
  // style, not on the part.
  if (columnBand && !properties.GetUse(TdxTablePropertiesOptions::MaskUseTableStyleColBandSize))
    properties.SetTableStyleColBandSize(1);
  if (rowBand && !properties.GetUse(TdxTablePropertiesOptions::MaskUseTableStyleRowBandSize))
    properties.SetTableStyleRowBandSize(1);
}

// Creates the part when the slot is empty, and does so through SetStyle, so even the creation
// becomes a history step. Code that only wants to read should use GetItem, which can return null.
TdxTableConditionalStyle& TdxTableConditionalStyleProperties::GetStyleSafe(TdxConditionalType AType) {
  if (!GetItem(AType)) SetStyle(AType, std::make_unique<TdxTableConditionalStyle>(*FOwner, AType));
  return *GetItem(AType);
}

void TdxTableConditionalStyleProperties::SetStyle(TdxConditionalType AType,
                                                  std::unique_ptr<TdxTableConditionalStyle> APart) {
  // All replacing of parts goes through this item, and a null APart empties the slot. Writing to
  // the slot directly would leave nothing to undo and would skip the notification.
  TdxCustomDocumentModel& model = *FOwner->DocumentModel();
  model.AddAndExecuteHistoryItem(
      std::make_unique<TdxTableConditionalStyleExchangedHistoryItem>(*FOwner, AType, std::move(APart)));
}

void TdxTableConditionalStyleProperties::ExchangeStyleCore(TdxConditionalType AType,
                                                           std::unique_ptr<TdxTableConditionalStyle>& APart) {
  // The old part moves into the caller's holder instead of being destroyed, so a second call with
  // the same holder restores the earlier state. That makes one operation fit for both doing and
  // undoing. The notification follows the swap, so the caches are reset once the new part is in
  // place.
  std::swap(FItems[Slot(AType)], APart);
  FOwner->NotifyConditionalFormattingChanged();
}

bool TdxTableConditionalStyleProperties::HasNonNullStyle() const {
  // The slots are looked through because a set can exist and still be empty, for instance after
  // its last part was replaced by null.
  for (const auto& item : FItems)
    if (item) return true;
  return false;
}

void TdxTableConditionalStyleProperties::CopyFrom(const TdxTableConditionalStyleProperties& AOther) {
  // Afterwards the same slots are filled as in AOther. With FirstRow here and LastRow there,
  // FirstRow is removed and LastRow is created and filled. The cast from index to type needs the
  // enumeration to follow the order of the slots.
  for (size_t i = 0; i < FItems.size(); ++i) {
    const T type = static_cast<T>(i);
    if (AOther.FItems[i])
      GetStyleSafe(type).CopyFrom(*AOther.FItems[i]);
    else if (FItems[i])
      SetStyle(type, nullptr);
  }
}

// ---- table style ----

TdxTableStyle::TdxTableStyle(TdxCustomDocumentModel* ADocumentModel, const TdxString& AStyleName,
                             TdxTableStyle* AParent)
    : TdxParagraphPropertiesBasedStyle(ADocumentModel, AStyleName, AParent),
      FCharacterProperties(std::make_unique<TdxCharacterProperties>(static_cast<IdxCharacterPropertiesContainer&>(*this))) {
  // Unlike the table, row and cell objects, the character properties exist from construction on.
  // The rest of the class therefore uses the pointer without a null test.
  AnswerWholeStory(*FCharacterProperties);
}

// The parts go first.
TdxTableStyle::~TdxTableStyle() { FConditionalStyle.reset(); }

// The look and the band sizes decide which parts apply; undo and redo come this way too.
TdxTableProperties& TdxTableStyle::TableProperties() {
  // The outer test keeps the second handler from being added on each call. LazyCreate has by then
  // attached the whole-story handler, so a change both answers the range and resets the
  // conditional formatting caches.
  if (!FTableProperties)
    LazyCreate(FTableProperties, GetPieceTable())
        .OnObtainAffectedRange()
        .Add([this](TdxIndexBasedObject*, TdxObtainAffectedRangeEventArgs&) { NotifyConditionalFormattingChanged(); });
  return *FTableProperties;
}

TdxTableRowProperties& TdxTableStyle::TableRowProperties() { return LazyCreate(FTableRowProperties, GetPieceTable()); }

TdxTableCellProperties& TdxTableStyle::TableCellProperties() {
  // Creation happens under the lock, so two threads that ask at the same moment get the same
  // object instead of each making one.
  std::lock_guard lock(FLock);
  return LazyCreate(FTableCellProperties, GetPieceTable(), static_cast<IdxCellPropertiesOwner&>(*this));
}

// Which parts apply to a row or a cell is cached on it, and its text's formatting with it.
void TdxTableStyle::NotifyConditionalFormattingChanged() {
  // The cached part choices on the tables are dropped before the general change notice, so whoever
  // recalculates in response does not pick up the old choice.
  TdxTableConditionalFormattingController::ResetTablesCachedProperties(*DocumentModel());
  NotifyStyleChanged();
}

TdxTableConditionalStyleProperties& TdxTableStyle::ConditionalStyleProperties() {
  // Creating the empty set is not a history step; only filling a slot is. Readers test
  // FConditionalStyle instead of calling this, which keeps plain styles free of a set.
  if (!FConditionalStyle) FConditionalStyle = std::make_unique<TdxTableConditionalStyleProperties>(*this);
  return *FConditionalStyle;
}

// The style's part of the type when it passes the test, else the nearest ancestor's.
TdxTableConditionalStyle* TdxTableStyle::FindPart(TdxConditionalType AType,
                                                  const std::function<bool(TdxTableConditionalStyle&)>& ATest) const {
  // A part that exists but fails the test does not end the search. If style B is based on A, both
  // have a FirstRow part and only A's sets the asked border, A's part is returned.
  for (const TdxTableStyle* style = this; style; style = style->Parent()) {
    TdxTableConditionalStyle* part = style->FConditionalStyle ? style->FConditionalStyle->GetItem(AType) : nullptr;
    if (part && ATest(*part)) return part;
  }
  return nullptr;
}

void TdxTableStyle::ForEachApplyingPart(TdxConditionalRowType ARowType, TdxConditionalColumnType AColumnType,
                                        const std::function<void(TdxTableConditionalStyle&)>& AAction) const {
  // The test passed to FindPart runs the action and then refuses the part, so the walk goes on
  // through the whole parent chain. The visiting order is by part type first and by nearness
  // second: each FirstRow part along the chain comes before the first WholeTable part.
  for (const T type : Candidates(ARowType, AColumnType))
    FindPart(type, [&](TdxTableConditionalStyle& APart) {
      AAction(APart);
      return false;
    });
}

template <class TProperties, class TGet, class TSets, class TParent>
TProperties* TdxTableStyle::Lookup(TdxConditionalRowType ARowType, TdxConditionalColumnType AColumnType, TGet AGet,
                                   TSets ASets, TProperties* AOwn, TParent AParent) {
  // A non-null result is an object that really sets the asked value, so the caller may read it at
  // once. Null means that neither this style nor any ancestor sets it, and the caller has to fall
  // back on something else.
  CheckNotDeletedStyle(*this);
  // When this style has a set of parts, the parts of its ancestors are searched too, ahead of its
  // own plain values: an ancestor's FirstRow part beats the plain value here. Without a set, the
  // own plain value is asked first and the ancestors' parts are reached through the parent.
  if (FConditionalStyle) {
    const auto sets = [&](TdxTableConditionalStyle& APart) {
      // AGet returns null for a part that lacks this kind of formatting. Testing that first keeps
      // a lookup from creating empty objects.
      TProperties* properties = AGet(APart);
      return properties && ASets(*properties);
    };
    for (const T type : Candidates(ARowType, AColumnType))
      if (TdxTableConditionalStyle* part = FindPart(type, sets)) return AGet(*part);
  }
  // AOwn may be null, as the table, row and cell objects are made on demand. The caller therefore
  // passes the raw pointer and not the accessor.
  if (AOwn && ASets(*AOwn)) return AOwn;
  return Parent() ? AParent(*Parent()) : nullptr;
}

TdxTableCellProperties* TdxTableStyle::GetTableCellProperties(int32_t AMask, TdxConditionalRowType ARowType,
                                                              TdxConditionalColumnType AColumnType) {
  // The same row and column types go up to the parent, so each ancestor judges the cell by its
  // position in the table, not as an ordinary cell.
  return Lookup(
      ARowType, AColumnType,
      [](TdxTableConditionalStyle& APart) {
        return APart.HasTableCellProperties() ? &APart.TableCellProperties() : nullptr;
      },
      [AMask](TdxTableCellProperties& AProperties) { return AProperties.GetUse(AMask); }, FTableCellProperties.get(),
      [&](TdxTableStyle& AParent) { return AParent.GetTableCellProperties(AMask, ARowType, AColumnType); });
}

TdxTableRowProperties* TdxTableStyle::GetTableRowProperties(int32_t AMask, TdxConditionalRowType ARowType) {
  // A row property belongs to no column, so the column type is fixed to Normal. For FirstRow this
  // leaves the FirstRow and WholeTable parts to ask; corner and column parts do not take part.
  return Lookup(
      ARowType, C::Normal,
      [](TdxTableConditionalStyle& APart) {
        return APart.HasTableRowProperties() ? &APart.TableRowProperties() : nullptr;
      },
      [AMask](TdxTableRowProperties& AProperties) { return AProperties.GetUse(AMask); }, FTableRowProperties.get(),
      [&](TdxTableStyle& AParent) { return AParent.GetTableRowProperties(AMask, ARowType); });
}

TdxCharacterProperties* TdxTableStyle::GetCharacterProperties(TzaDiveDizuUsedCharacterFormattingOption AMask,
                                                              TdxConditionalRowType ARowType,
                                                              TdxConditionalColumnType AColumnType) {
  return Lookup(
      ARowType, AColumnType,
      [](TdxTableConditionalStyle& APart) {
        return APart.HasCharacterProperties() ? &APart.CharacterProperties() : nullptr;
      },
      [AMask](TdxCharacterProperties& AProperties) { return AProperties.UseVal(AMask); }, FCharacterProperties.get(),
      [&](TdxTableStyle& AParent) { return AParent.GetCharacterProperties(AMask, ARowType, AColumnType); });
}

TdxParagraphProperties* TdxTableStyle::GetParagraphProperties(TzaDiveDizuUsedParagraphFormattingOption AMask,
                                                              TdxConditionalRowType ARowType,
                                                              TdxConditionalColumnType AColumnType) {
  return Lookup(
      ARowType, AColumnType,
      [](TdxTableConditionalStyle& APart) {
        return APart.HasParagraphProperties() ? &APart.ParagraphProperties() : nullptr;
      },
      [AMask](TdxParagraphProperties& AProperties) { return AProperties.UseVal(AMask); }, &ParagraphProperties(),
      [&](TdxTableStyle& AParent) { return AParent.GetParagraphProperties(AMask, ARowType, AColumnType); });
}

TdxTableConditionalStyle* TdxTableStyle::GetConditionalPropertiesSource(TdxConditionalRowType ARowType,
                                                                        TdxConditionalColumnType AColumnType,
                                                                        bool& AIsInside, bool AIsBorderCell,
                                                                        int32_t AMask) const {
  // The flag tells the caller whether the found object is to be read through its inside border or
  // its outer one. It is set before the early return, so it has a value even when no part is
  // found.
  AIsInside = !AIsBorderCell;
  if (!FConditionalStyle) return nullptr;
  const auto setting = [](int32_t APartMask) {
    return [APartMask](TdxTableConditionalStyle& APart) {
      return APart.HasTableProperties() && APart.TableProperties().GetUse(APartMask);
    };
  };
  // A corner part covers a single cell, so the borders of that cell are the part's outer borders.
  // The mask is used as it came and the flag is cleared, even for a cell that does not lie on the
  // border.
  if (const std::optional<T> corner = CornerType(ARowType, AColumnType))
    if (TdxTableConditionalStyle* part = FindPart(*corner, setting(AMask))) {
      AIsInside = false;
      return part;
    }
  constexpr int32_t rowBorders = TO::MaskUseTopBorder | TO::MaskUseBottomBorder;
  constexpr int32_t columnBorders = TO::MaskUseLeftBorder | TO::MaskUseRightBorder;
  // For a row region the top and bottom borders lie on its outer edge, even in the middle of the
  // table; for a column region the left and right ones do. Asking for the top border of a
  // non-border cell in the first row thus uses the outer mask for the FirstRow part but the inside
  // mask for a column part.
  const bool rowBorder = AIsBorderCell || (AMask & rowBorders) != 0;
  const bool columnBorder = AIsBorderCell || (AMask & columnBorders) != 0;
  struct TStep {
    std::optional<T> Type;
    bool Border;
  };
  // The steps follow the same precedence as Candidates, with the corner done above and the whole
  // table below. They are spelled out because each one needs its own border decision along with
  // its type.
  for (const TStep& step : {TStep{RowEdgeType(ARowType), rowBorder}, TStep{ColumnEdgeType(AColumnType), columnBorder},
                            TStep{ColumnBandType(AColumnType), columnBorder}, TStep{RowBandType(ARowType), rowBorder}}) {
    if (!step.Type) continue;
    // The mask tested and the flag handed back come from the same Border value and must stay in
    // step. Otherwise the caller would read a different border from the one found to be set.
    if (TdxTableConditionalStyle* part = FindPart(*step.Type, setting(TO::OuterOrInside(AMask, step.Border)))) {
      AIsInside = !step.Border;
      return part;
    }
  }
  // The whole table has its outer edge only at border cells, so AIsBorderCell decides directly.
  // AIsInside still holds the value given at the start, which fits this mask.
  return FindPart(T::WholeTable, setting(TO::OuterOrInside(AMask, AIsBorderCell)));
}

TdxTableProperties* TdxTableStyle::GetTableProperties(int32_t AMask, TdxConditionalRowType ARowType,
                                                      TdxConditionalColumnType AColumnType, bool AIsBorderCell,
                                                      bool& AIsInside) {
  CheckNotDeletedStyle(*this);
  // For a WholeTable part the returned object is the TableProperties of the style that owns the
  // part, so the caller cannot tell from the pointer whether a part or a style answered.
  if (TdxTableConditionalStyle* part =
          GetConditionalPropertiesSource(ARowType, AColumnType, AIsInside, AIsBorderCell, AMask))
    return &part->TableProperties();
  AIsInside = !AIsBorderCell;
  if (FTableProperties && FTableProperties->GetUse(TO::OuterOrInside(AMask, AIsBorderCell)))
    return FTableProperties.get();
  // The parent writes AIsInside afresh, so the flag belongs to the style that finally answers. It
  // has a value after a null result as well.
  return Parent() ? Parent()->GetTableProperties(AMask, ARowType, AColumnType, AIsBorderCell, AIsInside) : nullptr;
}

TdxTableProperties* TdxTableStyle::GetTableProperties(int32_t AMask, TdxConditionalRowType ARowType,
                                                      TdxConditionalColumnType AColumnType) {
  // For settings where the inside and outer distinction does not matter to the caller: the cell is
  // treated as a border cell and the flag is dropped.
  bool isInside = false;
  return GetTableProperties(AMask, ARowType, AColumnType, true, isInside);
}

std::unique_ptr<TdxMergedParagraphProperties> TdxTableStyle::GetMergedParagraphProperties() const {
  return GetMergedParagraphProperties(R::Normal, C::Normal);
}

std::unique_ptr<TdxMergedParagraphProperties> TdxTableStyle::GetMergedParagraphProperties(
    TdxConditionalRowType ARowType, TdxConditionalColumnType AColumnType) const {
  CheckNotDeletedStyle(*this);
  auto result = std::make_unique<TdxMergedParagraphProperties>();
  // The merge runs from the strongest source to the weakest: applying parts, own values, then the
  // parent. ForEachApplyingPart already visits the ancestors' parts, so these come ahead of the
  // plain paragraph values of this style.
  ForEachApplyingPart(ARowType, AColumnType, [&](TdxTableConditionalStyle& APart) {
    if (APart.HasParagraphProperties()) result->Merge(APart.ParagraphProperties());
  });
  result->Merge(ParagraphProperties());
  if (Parent()) result->Merge(*Parent()->GetMergedParagraphProperties(ARowType, AColumnType));
  return result;
}

std::unique_ptr<TdxMergedTableCellProperties> TdxTableStyle::GetMergedTableCellProperties(
    TdxConditionalRowType ARowType, TdxConditionalColumnType AColumnType) const {
  CheckNotDeletedStyle(*this);
  // The pointer is tested instead of calling the accessor, because a merge is const and must not
  // create formatting. A missing object starts the merge with nothing set.
  auto result = FTableCellProperties ? std::make_unique<TdxMergedTableCellProperties>(*FTableCellProperties)
                                     : std::make_unique<TdxMergedTableCellProperties>();
  ForEachApplyingPart(ARowType, AColumnType, [&](TdxTableConditionalStyle& APart) {
    if (APart.HasTableCellProperties()) result->Merge(APart.TableCellProperties());
  });
  if (Parent()) result->Merge(*Parent()->GetMergedTableCellProperties(ARowType, AColumnType));
  return result;
}

std::unique_ptr<TdxMergedTableRowProperties> TdxTableStyle::GetMergedTableRowProperties(
    TdxConditionalRowType ARowType) const {
  CheckNotDeletedStyle(*this);
  auto result = FTableRowProperties ? std::make_unique<TdxMergedTableRowProperties>(*FTableRowProperties)
                                    : std::make_unique<TdxMergedTableRowProperties>();
  // The Normal column type limits the parts to row edges, row bands and the whole table, as in
  // GetTableRowProperties.
  ForEachApplyingPart(ARowType, C::Normal, [&](TdxTableConditionalStyle& APart) {
    if (APart.HasTableRowProperties()) result->Merge(APart.TableRowProperties());
  });
  if (Parent()) result->Merge(*Parent()->GetMergedTableRowProperties(ARowType));
  return result;
}

// Conditional parts are left out, so the result holds only what the styles along the chain set for
// the table as a whole.
std::unique_ptr<TdxMergedTableProperties> TdxTableStyle::GetMergedTableProperties() const {
  CheckNotDeletedStyle(*this);
  auto result = FTableProperties ? std::make_unique<TdxMergedTableProperties>(*FTableProperties)
                                 : std::make_unique<TdxMergedTableProperties>();
  if (Parent()) result->Merge(*Parent()->GetMergedTableProperties());
  return result;
}

std::unique_ptr<TdxMergedCharacterProperties> TdxTableStyle::GetOwnMergedCharacterProperties(
    TdxConditionalRowType ARowType, TdxConditionalColumnType AColumnType) const {
  CheckNotDeletedStyle(*this);
  auto result = std::make_unique<TdxMergedCharacterProperties>();
  // GetItem is asked on this style's own set, not FindPart, because GetMergedCharacterProperties
  // adds each ancestor by its own recursive call. Parts and plain values of a nearer style thus
  // both come before anything of its parent.
  if (FConditionalStyle)
    for (const T type : Candidates(ARowType, AColumnType))
      if (TdxTableConditionalStyle* part = FConditionalStyle->GetItem(type); part && part->HasCharacterProperties())
        result->Merge(part->CharacterProperties());
  result->Merge(*FCharacterProperties);
  return result;
}

std::unique_ptr<TdxMergedCharacterProperties> TdxTableStyle::GetMergedCharacterProperties(
    TdxConditionalRowType ARowType, TdxConditionalColumnType AColumnType) const {
  auto result = GetOwnMergedCharacterProperties(ARowType, AColumnType);
  if (Parent()) result->Merge(*Parent()->GetMergedCharacterProperties(ARowType, AColumnType));
  return result;
}

std::unique_ptr<TdxMergedCharacterProperties> TdxTableStyle::GetMergedWithDefaultCharacterProperties(
    TdxConditionalRowType ARowType, TdxConditionalColumnType AColumnType) const {
  auto result = GetOwnMergedCharacterProperties(ARowType, AColumnType);
  MergeDefaultCharacterProperties(*result, *this);
  return result;
}

std::unique_ptr<TdxMergedTableProperties> TdxTableStyle::GetMergedWithDefaultTableProperties() const {
  return WithDefaults(GetMergedTableProperties(), *DocumentModel(), &IdxDefaultTablePropertiesContainer::GetDefaultTableProperties);
}

std::unique_ptr<TdxMergedTableRowProperties> TdxTableStyle::GetMergedWithDefaultTableRowProperties() const {
  return WithDefaults(GetMergedTableRowProperties(R::Normal), *DocumentModel(),
                      &IdxDefaultTablePropertiesContainer::GetDefaultTableRowProperties);
}

std::unique_ptr<TdxMergedTableCellProperties> TdxTableStyle::GetMergedWithDefaultTableCellProperties() const {
  return WithDefaults(GetMergedTableCellProperties(R::Normal, C::Normal), *DocumentModel(),
                      &IdxDefaultTablePropertiesContainer::GetDefaultTableCellProperties);
}

// This style is the source and ATarget is the one changed, which matches the call in CopyStyle,
// where the target is the fresh copy.
void TdxTableStyle::ApplyPropertiesDiff(TdxTableStyle& ATarget) const { ApplyStyleDiff(*this, ATarget); }

// Looks at this style's own parts only; unlike HasRowStyle it does not ask the parent. One of the
// two bands is enough.
bool TdxTableStyle::HasRowBandingStyleProperties() const {
  return FConditionalStyle &&
         (FConditionalStyle->ContainsStyle(T::OddRowBanding) || FConditionalStyle->ContainsStyle(T::EvenRowBanding));
}

bool TdxTableStyle::HasColumnBandingStyleProperties() const {
  return FConditionalStyle && (FConditionalStyle->ContainsStyle(T::OddColumnBanding) ||
                               FConditionalStyle->ContainsStyle(T::EvenColumnBanding));
}

TdxConditionalPropertiesMask TdxTableStyle::GetConditionalPropertiesMask(TdxConditionalRowType ARowType,
                                                                          TdxConditionalColumnType AColumnType) const {
  TdxConditionalPropertiesMask result = 0;
  if (!FConditionalStyle) return result;
  // The bit number is the numeric value of the part type, so the mask type must have a bit for
  // each of them. Only parts held by this style count, and they count by their presence, even when
  // they set nothing.
  for (const T type : Candidates(ARowType, AColumnType))
    if (FConditionalStyle->ContainsStyle(type)) result |= static_cast<TdxConditionalPropertiesMask>(1u << static_cast<unsigned>(type));
  return result;
}

bool TdxTableStyle::HasRowStyle(TdxConditionalRowType ARowType) const {
  // The corner parts count too, since a corner cell lies in the first or last row: a style with
  // only a TopRightCell part still has a first-row style. Other row types skip the test here and
  // in each ancestor, and so end as false.
  if (FConditionalStyle && (ARowType == R::FirstRow || ARowType == R::LastRow)) {
    const bool first = ARowType == R::FirstRow;
    for (const T type : first ? std::vector<T>{T::FirstRow, T::TopLeftCell, T::TopRightCell}
                              : std::vector<T>{T::LastRow, T::BottomLeftCell, T::BottomRightCell})
      if (FConditionalStyle->ContainsStyle(type)) return true;
  }
  return Parent() && Parent()->HasRowStyle(ARowType);
}

bool TdxTableStyle::HasColumnStyle(TdxConditionalColumnType AColumnType) const {
  if (FConditionalStyle && (AColumnType == C::FirstColumn || AColumnType == C::LastColumn)) {
    const bool first = AColumnType == C::FirstColumn;
    // The left corners belong to the first column and the right ones to the last, so TopLeftCell
    // counts both here and for the first row in HasRowStyle.
    for (const T type : first ? std::vector<T>{T::FirstColumn, T::TopLeftCell, T::BottomLeftCell}
                              : std::vector<T>{T::LastColumn, T::TopRightCell, T::BottomRightCell})
      if (FConditionalStyle->ContainsStyle(type)) return true;
  }
  return Parent() && Parent()->HasColumnStyle(AColumnType);
}

// Needs a parent, because the reference is taken without a test. The Has tests keep the merge from
// creating empty objects on either side. Conditional parts are not merged into this style.
void TdxTableStyle::MergePropertiesWithParent() {
  TdxParagraphPropertiesBasedStyle::MergePropertiesWithParent();
  TdxTableStyle& parent = *Parent();
  if (parent.HasTableProperties()) TableProperties().Merge(parent.TableProperties());
  if (parent.HasTableRowProperties()) TableRowProperties().Merge(parent.TableRowProperties());
  if (parent.HasTableCellProperties()) TableCellProperties().Merge(parent.TableCellProperties());
  FCharacterProperties->Merge(parent.CharacterProperties());
}

void TdxTableStyle::CopyProperties(const TdxStyleBase& ASource) {
  TdxParagraphPropertiesBasedStyle::CopyProperties(ASource);
  // The accessors are not const because they can create objects. Each optional one is called only
  // after its Has test, so the source is not changed. ASource has to be a TdxTableStyle, since the
  // cast does not check it.
  auto& source = const_cast<TdxTableStyle&>(static_cast<const TdxTableStyle&>(ASource));
  TdxTableConditionalFormattingController::ResetTablesCachedProperties(*DocumentModel());
  if (source.HasTableProperties()) TableProperties().CopyFrom(source.TableProperties());
  if (source.HasTableRowProperties()) TableRowProperties().CopyFrom(source.TableRowProperties());
  if (source.HasTableCellProperties()) TableCellProperties().CopyFrom(source.TableCellProperties());
  // The formatting is passed as a value, not as an index, because the source may belong to another
  // document with its own list of formattings.
  FCharacterProperties->CopyFrom(source.CharacterProperties().GetInfo());
  // The parts are copied through the history of this style's document. A source without a set
  // leaves the set of this style as it is.
  if (source.FConditionalStyle) ConditionalStyleProperties().CopyFrom(*source.FConditionalStyle);
}

int32_t TdxTableStyle::Copy(TdxCustomDocumentModel& ATargetModel) {
  // Returns the index in the target's list, whether the style was added or one of that name was
  // already there. The throw in TableStylesOf comes before anything is copied.
  return CopyStyle(*this, *TableStylesOf(ATargetModel).GetTableStyles(), ATargetModel);
}

std::unique_ptr<TdxIndexChangedHistoryItemCore> TdxTableStyle::CreateCellPropertiesChangedHistoryItem(
    TdxTableCellProperties& AProperties) {
  return std::make_unique<TdxIndexChangedHistoryItem>(AProperties.GetPieceTable(), AProperties);
}

std::unique_ptr<TdxIndexChangedHistoryItemCore> TdxTableStyle::CreateCharacterPropertiesChangedHistoryItem() {
  return std::make_unique<TdxIndexChangedHistoryItem>(GetPieceTable(), *FCharacterProperties);
}

void TdxTableStyle::OnCharacterPropertiesChanged() {
  // Only the character caches are dropped, since a change of character formatting does not alter
  // which parts apply to a cell.
  DocumentModel()->ResetDocumentFormattingCaches(TdxResetFormattingCacheType::Character);
}

// ---- table-cell style ----

TdxTableCellStyle::TdxTableCellStyle(TdxCustomDocumentModel* ADocumentModel, const TdxString& AStyleName,
                                     TdxTableCellStyle* AParent)
    : TdxParagraphPropertiesBasedStyle(ADocumentModel, AStyleName, AParent),
      FCharacterProperties(std::make_unique<TdxCharacterProperties>(static_cast<IdxCharacterPropertiesContainer&>(*this))) {
  // As in a table style, the character properties exist from the start and are used without a null
  // test.
  AnswerWholeStory(*FCharacterProperties);
}

TdxTableCellStyle::~TdxTableCellStyle() = default;

TdxTableCellProperties& TdxTableCellStyle::TableCellProperties() {
  return LazyCreate(FTableCellProperties, GetPieceTable(), static_cast<IdxCellPropertiesOwner&>(*this));
}

// Cell styles have no conditional parts, so the search is just this style and then its parents.
// Null means that none of them sets a value named in AMask.
TdxTableCellProperties* TdxTableCellStyle::GetTableCellProperties(int32_t AMask) {
  CheckNotDeletedStyle(*this);
  if (FTableCellProperties && FTableCellProperties->GetUse(AMask)) return FTableCellProperties.get();
  return Parent() ? Parent()->GetTableCellProperties(AMask) : nullptr;
}

TdxCharacterProperties* TdxTableCellStyle::GetCharacterProperties(TzaDiveDizuUsedCharacterFormattingOption AMask,
                                                                  TdxConditionalRowType ARowType,
                                                                  TdxConditionalColumnType AColumnType) {
  CheckNotDeletedStyle(*this);
  if (FCharacterProperties->UseVal(AMask)) return FCharacterProperties.get();
  // The row and column types have no influence on the result. They are handed on only to satisfy
  // the shared signature.
  return Parent() ? Parent()->GetCharacterProperties(AMask, ARowType, AColumnType) : nullptr;
}

const TdxParagraphProperties* TdxTableCellStyle::GetParagraphProperties(TzaDiveDizuUsedParagraphFormattingOption AMask,
                                                                        TdxConditionalRowType,
                                                                        TdxConditionalColumnType) const {
  // The position is ignored, so a cell gets the same answer wherever it stands in the table.
  return GetParagraphProperties(AMask);
}

std::unique_ptr<TdxMergedTableCellProperties> TdxTableCellStyle::GetMergedTableCellProperties() const {
  CheckNotDeletedStyle(*this);
  auto result = FTableCellProperties ? std::make_unique<TdxMergedTableCellProperties>(*FTableCellProperties)
                                     : std::make_unique<TdxMergedTableCellProperties>();
  // The parent comes after the own values because the nearer style ranks higher. The recursion
  // ends at the style without a parent.
  if (Parent()) result->Merge(*Parent()->GetMergedTableCellProperties());
  return result;
}

std::unique_ptr<TdxMergedTableCellProperties> TdxTableCellStyle::GetMergedTableCellProperties(
    TdxConditionalRowType, TdxConditionalColumnType) const {
  return GetMergedTableCellProperties();
}

std::unique_ptr<TdxMergedCharacterProperties> TdxTableCellStyle::GetMergedCharacterProperties(
    TdxConditionalRowType ARowType, TdxConditionalColumnType AColumnType) const {
  CheckNotDeletedStyle(*this);
  auto result = std::make_unique<TdxMergedCharacterProperties>(*FCharacterProperties);
  if (Parent()) result->Merge(*Parent()->GetMergedCharacterProperties(ARowType, AColumnType));
  return result;
}

// Adds the check for a deleted style in front of the base class's merge, which supplies the result
// unchanged.
std::unique_ptr<TdxMergedParagraphProperties> TdxTableCellStyle::GetMergedParagraphProperties() const {
  CheckNotDeletedStyle(*this);
  return TdxParagraphPropertiesBasedStyle::GetMergedParagraphProperties();
}

std::unique_ptr<TdxMergedCharacterProperties> TdxTableCellStyle::GetMergedWithDefaultCharacterProperties(
    TdxConditionalRowType, TdxConditionalColumnType) const {
  CheckNotDeletedStyle(*this);
  auto result = std::make_unique<TdxMergedCharacterProperties>(*FCharacterProperties);
  MergeDefaultCharacterProperties(*result, *this);
  return result;
}

std::unique_ptr<TdxMergedTableCellProperties> TdxTableCellStyle::GetMergedWithDefaultTableCellProperties() const {
  return WithDefaults(GetMergedTableCellProperties(), *DocumentModel(),
                      &IdxDefaultTablePropertiesContainer::GetDefaultTableCellProperties);
}

void TdxTableCellStyle::ApplyPropertiesDiff(TdxTableCellStyle& ATarget) const { ApplyStyleDiff(*this, ATarget); }

// Needs a parent, like the table style's version. The cell object is created here only when the
// parent has something to merge into it.
void TdxTableCellStyle::MergePropertiesWithParent() {
  TdxParagraphPropertiesBasedStyle::MergePropertiesWithParent();
  TdxTableCellStyle& parent = *Parent();
  if (parent.HasTableCellProperties()) TableCellProperties().Merge(parent.TableCellProperties());
  FCharacterProperties->Merge(parent.CharacterProperties());
}

void TdxTableCellStyle::CopyProperties(const TdxStyleBase& ASource) {
  TdxParagraphPropertiesBasedStyle::CopyProperties(ASource);
  auto& source = const_cast<TdxTableCellStyle&>(static_cast<const TdxTableCellStyle&>(ASource));
  // When the source holds no cell properties, those of this style are left untouched instead of
  // being cleared.
  if (source.HasTableCellProperties()) TableCellProperties().CopyFrom(source.TableCellProperties());
  FCharacterProperties->CopyFrom(source.CharacterProperties().GetInfo());
}

int32_t TdxTableCellStyle::Copy(TdxCustomDocumentModel& ATargetModel) {
  // Uses the list of cell styles, which is separate from the list of table styles, so equal names
  // in the two do not meet.
  return CopyStyle(*this, *TableStylesOf(ATargetModel).GetTableCellStyles(), ATargetModel);
}

std::unique_ptr<TdxIndexChangedHistoryItemCore> TdxTableCellStyle::CreateCellPropertiesChangedHistoryItem(
    TdxTableCellProperties& AProperties) {
  return std::make_unique<TdxIndexChangedHistoryItem>(AProperties.GetPieceTable(), AProperties);
}

std::unique_ptr<TdxIndexChangedHistoryItemCore> TdxTableCellStyle::CreateCharacterPropertiesChangedHistoryItem() {
  return std::make_unique<TdxIndexChangedHistoryItem>(GetPieceTable(), *FCharacterProperties);
}

void TdxTableCellStyle::OnCharacterPropertiesChanged() {
  DocumentModel()->ResetDocumentFormattingCaches(TdxResetFormattingCacheType::Character);
}

// ---- collections ----

TdxTableStyleCollection::TdxTableStyleCollection(TdxCustomDocumentModel* ADocumentModel, bool AChangeDefault)
    : TdxStyleCollectionT(ADocumentModel) {
  using O = TdxTablePropertiesOptions;
  constexpr int32_t margins = O::MaskUseLeftMargin | O::MaskUseRightMargin | O::MaskUseTopMargin | O::MaskUseBottomMargin;
  constexpr int32_t borders = O::MaskUseLeftBorder | O::MaskUseRightBorder | O::MaskUseTopBorder |
                              O::MaskUseBottomBorder | O::MaskUseInsideHorizontalBorder |
                              O::MaskUseInsideVerticalBorder;
  auto normal = std::make_unique<TdxTableStyle>(ADocumentModel, DefaultTableStyleName);
  if (AChangeDefault) {
    // The accessor is called before the bracket opens because the bracket needs an existing
    // object. Without AChangeDefault the default style gets no table properties at all.
    TdxTableProperties& properties = normal->TableProperties();
    InInitBracket(properties, [&] {
      TdxCellMargins& cellMargins = properties.CellMargins();
      SetMargin(cellMargins.Left(), Twips(*ADocumentModel, 108));
      // A top margin of 0 is a real value here, not a missing one: its use bit is set below, so a
      // lookup stops at it instead of going further.
      SetMargin(cellMargins.Top(), 0);
      SetMargin(cellMargins.Right(), Twips(*ADocumentModel, 108));
      SetMargin(cellMargins.Bottom(), 0);
      SetUseBits(properties, margins);
    });
  }
  // The simple style keeps a plain pointer to the default style. Moving the owning pointer into
  // the list below does not move the object, so the link stays valid.
  auto simple = std::make_unique<TdxTableStyle>(ADocumentModel, TableSimpleStyleName, normal.get());
  FormatSimpleStyle(*ADocumentModel, simple->TableProperties(), margins | borders);
  // The default style goes in first, ahead of the style based on it. Tables whose style is deleted
  // are pointed at DefaultItemIndex.
  AppendDefaultItem(std::move(normal));
  AppendItem(std::move(simple));
}

int32_t TdxTableStyleCollection::GetTableSimpleStyle() const {
  const int32_t index = GetStyleIndexByName(TableSimpleStyleName);
  // A deleted style can still be found by name at its index, so the name search alone is not
  // enough. Callers get -1 both when the style is missing and when it is deleted.
  return index >= 0 && !GetItem(index)->Deleted() ? index : -1;
}

void TdxTableStyleCollection::NotifyPieceTableStyleDeleting(TdxCustomPieceTable& APieceTable, TdxStyleBase& AStyle) {
  auto* story = dynamic_cast<TdxTablesStory*>(&APieceTable);
  // A story without tables has nothing that refers to a table style.
  if (!story) return;
  // The index is looked up once, before the walk. If the style has index 4, tables with 4 go to
  // the default and a table with 5 keeps its 5.
  const int32_t index = IndexOf(&AStyle);
  story->GetTables().ForEach([index](TdxTable& ATable) {
    if (ATable.StyleIndex() == index) ATable.SetStyleIndex(DefaultItemIndex());
  });
}

TdxTableCellStyleCollection::TdxTableCellStyleCollection(TdxCustomDocumentModel* ADocumentModel, bool AChangeDefault)
    : TdxStyleCollectionT(ADocumentModel) {
  using O = TdxTableCellPropertiesOptions;
  constexpr int32_t margins = O::MaskUseLeftMargin | O::MaskUseRightMargin | O::MaskUseTopMargin | O::MaskUseBottomMargin;
  constexpr int32_t borders = O::MaskUseLeftBorder | O::MaskUseRightBorder | O::MaskUseTopBorder |
                              O::MaskUseBottomBorder | O::MaskUseInsideHorizontalBorder |
                              O::MaskUseInsideVerticalBorder;
  auto normal = std::make_unique<TdxTableCellStyle>(ADocumentModel, DefaultTableCellStyleName);
  // Called for its effect only: it creates the cell properties object with nothing set in it. The
  // margins are not filled in as they are for the default table style.
  if (AChangeDefault) normal->TableCellProperties();
  auto simple = std::make_unique<TdxTableCellStyle>(ADocumentModel, TableCellSimpleStyleName, normal.get());
  // The same routine as for the simple table style, but the mask is built from the cell options,
  // whose bits belong to the cell properties.
  FormatSimpleStyle(*ADocumentModel, simple->TableCellProperties(), margins | borders);
  AppendDefaultItem(std::move(normal));
  AppendItem(std::move(simple));
}

void TdxTableCellStyleCollection::NotifyPieceTableStyleDeleting(TdxCustomPieceTable& APieceTable,
                                                                TdxStyleBase& AStyle) {
  auto* story = dynamic_cast<TdxTablesStory*>(&APieceTable);
  if (!story) return;
  const int32_t index = IndexOf(&AStyle);
  story->GetTables().ForEach([index](TdxTable& ATable) {
    // Cell styles are referred to by the cells, so the walk goes one level deeper than for table
    // styles. The table's own style index is not touched.
    ATable.ForEachCell([index](TdxTableCell& ACell) {
      if (ACell.StyleIndex() == index) ACell.SetStyleIndex(DefaultItemIndex());
    });
  });
}
