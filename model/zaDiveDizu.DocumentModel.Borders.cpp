/*
 * Holds the lookup tables and out-of-line methods behind borders, width and height units, and cell
 * margins. A border setter passes its new value to SetInfoValue, which compares it with the
 * current info and, on a difference, records the change along with the actions that
 * BorderChangeActionsMap gives for that kind of change. Unit setters follow the same path but take
 * their actions from GetBatchUpdateChangeActions. Cell margins group four such units and copy them
 * side by side, by index within a document and by value across documents. Two separate style
 * tables serve drawing: one falls back to the single line for samples, the other answers null so
 * that the caller draws the line itself.
 */
#include "model/zaDiveDizu.DocumentModel.Borders.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"

#include <array>
#include <utility>

namespace {

using A = TdxDocumentModelChangeAction;
using L = TdxBorderLineStyle;

// The full set of layout actions, shared by most rows of the map below. The Color row is spelled
// out because it leaves out ResetPrimaryLayout.
constexpr uint32_t Layout = ChangeActionBits({A::Redraw, A::ResetPrimaryLayout, A::ResetSecondaryLayout});

// By TdxBorderChangeType.
constexpr std::array<uint32_t, TdxBorderChangeTypeCount> BorderChangeActionsMap = {
    0,                                                       // None
    Layout,                                                  // Style
    ChangeActionBits({A::Redraw, A::ResetSecondaryLayout}),  // Color
    Layout,                                                  // Width
    Layout,                                                  // Offset
    Layout,                                                  // Frame
    Layout,                                                  // Shadow
    Layout,                                                  // BatchUpdate
};

using TUnderlineClass = TdxPatternLineClass<TdxUnderline>;

// The styles that draw their samples with a line of their own; every other style
// draws the single line.
constexpr std::pair<L, TUnderlineClass> SampleLines[] = {
    {L::None, TUnderlineClass::Of<TdxNoneUnderline>()},
    {L::Nil, TUnderlineClass::Of<TdxNoneUnderline>()},
    {L::Single, TUnderlineClass::Of<TdxUnderlineSingle>()},
    {L::Dotted, TUnderlineClass::Of<TdxUnderlineDotted>()},
    {L::DashSmallGap, TUnderlineClass::Of<TdxUnderlineDashSmallGap>()},
    {L::Dashed, TUnderlineClass::Of<TdxUnderlineDashed>()},
    {L::DotDash, TUnderlineClass::Of<TdxUnderlineDashDotted>()},
    {L::DotDotDash, TUnderlineClass::Of<TdxUnderlineDashDotDotted>()},
    {L::Double, TUnderlineClass::Of<TdxUnderlineDouble>()},
    {L::Wave, TUnderlineClass::Of<TdxUnderlineWave>()},
    {L::DoubleWave, TUnderlineClass::Of<TdxUnderlineDoubleWave>()},
};

// The styles drawn with a pattern line; every other style has none.
constexpr std::pair<L, TUnderlineClass> BorderPatternLines[] = {
    {L::Double, TUnderlineClass::Of<TdxUnderlineDouble>()},
    {L::Dotted, TUnderlineClass::Of<TdxUnderlineDotted>()},
    {L::Dashed, TUnderlineClass::Of<TdxUnderlineDashed>()},
    {L::DotDash, TUnderlineClass::Of<TdxUnderlineDashDotted>()},
    {L::DotDotDash, TUnderlineClass::Of<TdxUnderlineDashDotDotted>()},
    {L::Wave, TUnderlineClass::Of<TdxUnderlineWave>()},
    {L::DoubleWave, TUnderlineClass::Of<TdxUnderlineDoubleWave>()},
    {L::DashSmallGap, TUnderlineClass::Of<TdxUnderlineDashSmallGap>()},
};

// Registered after the shared none underline.
constexpr TUnderlineClass BorderLineClasses[] = {
    TUnderlineClass::Of<TdxUnderlineSingle>(),
    TUnderlineClass::Of<TdxUnderlineDotted>(),
    TUnderlineClass::Of<TdxUnderlineDashed>(),
    TUnderlineClass::Of<TdxUnderlineDashSmallGap>(),
    TUnderlineClass::Of<TdxUnderlineDashDotted>(),
    TUnderlineClass::Of<TdxUnderlineDashDotDotted>(),
    TUnderlineClass::Of<TdxUnderlineDouble>(),
    TUnderlineClass::Of<TdxUnderlineHeavyWave>(),
    TUnderlineClass::Of<TdxUnderlineLongDashed>(),
    TUnderlineClass::Of<TdxUnderlineThickSingle>(),
    TUnderlineClass::Of<TdxUnderlineThickDotted>(),
    TUnderlineClass::Of<TdxUnderlineThickDashed>(),
    TUnderlineClass::Of<TdxUnderlineThickDashDotted>(),
    TUnderlineClass::Of<TdxUnderlineThickDashDotDotted>(),
    TUnderlineClass::Of<TdxUnderlineThickLongDashed>(),
    TUnderlineClass::Of<TdxUnderlineDoubleWave>(),
    TUnderlineClass::Of<TdxUnderlineWave>(),
};

// One line per style, built on first use and shared by every document.
class TUnderlineTable {
public:
  TUnderlineTable() {
    // Only listed styles get a line. The other slots stay null, and GetUnderlineByBorderLineStyle
    // relies on that null to choose its fallback.
    for (const auto& [style, lineClass] : SampleLines) FLines[static_cast<size_t>(style)] = lineClass.Create();
  }
  // The style's number is the array index with no range check, so each style value must stay below
  // TdxBorderLineStyleCount.
  const TdxUnderline* Get(L AStyle) const { return FLines[static_cast<size_t>(AStyle)].get(); }

private:
  std::array<std::unique_ptr<TdxUnderline>, TdxBorderLineStyleCount> FLines;
};

const TUnderlineTable& UnderlineTable() {
  // A function-local static is constructed once, on the first call, even when several threads make
  // that call together.
  static const TUnderlineTable Table;
  return Table;
}

uint32_t Flag(bool AValue, uint32_t AShift) { return static_cast<uint32_t>(AValue) << AShift; }

}  // namespace

// TdxBorderInfo

bool TdxBorderInfo::Equals(const TdxBorderInfo& AOther) const {
  // Every field takes part. A field added to the info must be added here too, or two borders that
  // differ only in it would count as equal.
  return FStyle == AOther.FStyle && FColor == AOther.FColor && FWidth == AOther.FWidth &&
         FFrame == AOther.FFrame && FShadow == AOther.FShadow && FOffset == AOther.FOffset;
}

uint32_t TdxBorderInfo::GetHashCode() const {
  // Equal borders hash alike, but different borders may collide, because the fields are not
  // masked. A width of 32 gives 32 << 15, which is 1 << 20, the lowest style bit; an offset of 32
  // likewise reaches the lowest width bit.
  const uint32_t fields = (static_cast<uint32_t>(FStyle) << 20) | (static_cast<uint32_t>(FWidth) << 15) |
                          (static_cast<uint32_t>(FOffset) << 10) | Flag(FFrame, 5) | Flag(FShadow, 4);
  return fields ^ FColor;
}

bool TdxBorderInfo::AreBordersEqual(const TdxBorderInfo* A, const TdxBorderInfo* B) {
  if (A == B) return true;
  return A && B && A->Equals(*B);
}

// TdxBorderInfoCache

std::unique_ptr<TdxBorderInfo> TdxBorderInfoCache::CreateDefaultItem(const IdxDocumentModelUnitConverter&) {
  auto result = std::make_unique<TdxBorderInfo>();
  // A new TdxBorderInfo starts as None with colour 0, so both are replaced here; width, offset and
  // the two flags keep their zero values.
  result->SetStyle(TdxBorderLineStyle::Nil);
  result->SetColor(0xFF000000);
  return result;
}

// TdxBorderChangeActionsCalculator

TdxDocumentModelChangeActions TdxBorderChangeActionsCalculator::CalculateChangeActions(
    TdxBorderChangeType AChangeType) {
  const auto index = static_cast<size_t>(AChangeType);
  // The map is read by position, so its rows must follow the numbering of TdxBorderChangeType. For
  // example, Color is 2 and reads the third row. A number past the end gives an empty set of
  // actions.
  if (index >= BorderChangeActionsMap.size()) return {};
  return TdxDocumentModelChangeActions::FromBits(BorderChangeActionsMap[index]);
}

// TdxBorderBase

void TdxBorderBase::SetStyle(TdxBorderLineStyle AValue) {
  // The getter serves the comparison with the current value, the setter edits the info, and the
  // change type selects the row of actions. The three must name the same property.
  SetBorderValue<&TdxBorderInfo::GetStyle, &TdxBorderInfo::SetStyle, TdxBorderChangeType::Style>(AValue);
}

void TdxBorderBase::SetColor(TdxAlphaColor AValue) {
  SetBorderValue<&TdxBorderInfo::GetColor, &TdxBorderInfo::SetColor, TdxBorderChangeType::Color>(AValue);
}

void TdxBorderBase::SetWidth(int32_t AValue) {
  // Checked before SetBorderValue, so a rejected width never reaches the owner's BeginChanging or
  // the undo record.
  if (AValue < 0) TzaDiveDizuExceptions::ThrowArgumentException(u"Width", AValue);
  SetBorderValue<&TdxBorderInfo::GetWidth, &TdxBorderInfo::SetWidth, TdxBorderChangeType::Width>(AValue);
}

void TdxBorderBase::SetOffset(int32_t AValue) {
  if (AValue < 0) TzaDiveDizuExceptions::ThrowArgumentException(u"Offset", AValue);
  SetBorderValue<&TdxBorderInfo::GetOffset, &TdxBorderInfo::SetOffset, TdxBorderChangeType::Offset>(AValue);
}

void TdxBorderBase::SetFrame(bool AValue) {
  SetBorderValue<&TdxBorderInfo::GetFrame, &TdxBorderInfo::SetFrame, TdxBorderChangeType::Frame>(AValue);
}

void TdxBorderBase::SetShadow(bool AValue) {
  SetBorderValue<&TdxBorderInfo::GetShadow, &TdxBorderInfo::SetShadow, TdxBorderChangeType::Shadow>(AValue);
}

void TdxBorderBase::ResetBorder() {
  if (!Owner()) TzaDiveDizuExceptions::ThrowInternalException();
  // The border's own info index is not touched here; the owner alone decides what resetting the
  // property means.
  Owner()->ResetPropertyUse(GetProperty());
}

TdxUniqueItemsCache<TdxBorderInfo>& TdxBorderBase::GetCache(TdxCustomDocumentModel& ADocumentModel) const {
  return TdxSimpleDocumentCache::Of(ADocumentModel).BorderInfoCache();
}

TdxDocumentModelChangeActions TdxBorderBase::GetBatchUpdateChangeActions() const {
  // A batch may have changed several fields at once, so it reports the full layout set, even if
  // only the colour differs.
  return TdxBorderChangeActionsCalculator::CalculateChangeActions(TdxBorderChangeType::BatchUpdate);
}

// TdxBorderInfoRepository

TdxBorderInfoRepository::TdxBorderInfoRepository(const IdxDocumentModelUnitConverter& AUnitConverter)
    : FUnitConverter(AUnitConverter) {
  // Items keep the order of PredefinedBorders, so a table position is also an item index. The
  // initial current index 1 depends on this: it must land on the Single entry.
  for (const TPredefinedBorder& border : PredefinedBorders) AddItem(border.Style, border.WidthInTwips);
}

void TdxBorderInfoRepository::AddItem(TdxBorderLineStyle AStyle, int32_t AWidthInTwips) {
  auto item = std::make_unique<TdxBorderInfo>();
  item->SetColor(0xFF000000);
  // The table holds twips while a border info holds model units, so the width is converted once,
  // as the item is built.
  item->SetWidth(FUnitConverter.TwipsToModelUnits(AWidthInTwips));
  item->SetStyle(AStyle);
  FItems.push_back(std::move(item));
}

void TdxBorderInfoRepository::SetCurrentItemIndex(int32_t AValue) {
  // Selecting the current index again raises no event.
  if (AValue == FCurrentItemIndex) return;
  // Stored before the event is raised, so that a handler calling GetCurrentItem sees the new item.
  // The range is checked there, by at(), rather than here.
  FCurrentItemIndex = AValue;
  FOnUpdateUI.Invoke(this);
}

int32_t TdxBorderInfoRepository::GetItemIndexByLineStyle(TdxBorderLineStyle AStyle) const {
  // Searches in list order: Dotted gives 2 and ThickThinSmallGap gives 9, while Nil is not in the
  // list and gives -1.
  for (size_t i = 0; i < FItems.size(); ++i)
    if (FItems[i]->GetStyle() == AStyle) return static_cast<int32_t>(i);
  return -1;
}

const TdxBorderInfo* TdxBorderInfoRepository::GetItemByLineStyle(TdxBorderLineStyle AStyle) const {
  const int32_t index = GetItemIndexByLineStyle(AStyle);
  // The repository keeps ownership; the pointer is valid as long as the repository lives.
  return index < 0 ? nullptr : FItems[index].get();
}

const TdxUnderline& TdxBorderInfoRepository::GetUnderlineByBorderLineStyle(TdxBorderLineStyle AStyle) {
  const TdxUnderline* line = UnderlineTable().Get(AStyle);
  // Triple, for one, has no slot of its own and gets the single line. The Single entry must stay
  // in SampleLines, since this dereferences it unchecked.
  return line ? *line : *UnderlineTable().Get(TdxBorderLineStyle::Single);
}

// TdxBorderLineRepository

TdxBorderLineRepository::TdxBorderLineRepository() {
  RegisterSharedPatternLine(TdxUnderline::GetUnderlineNone());
  // Each class named in BorderPatternLines also has to be in BorderLineClasses. A style mapped to
  // an unregistered class would get null from GetCharacterLineByType.
  RegisterClasses(BorderLineClasses, std::size(BorderLineClasses));
}

bool TdxBorderLineRepository::MapBorderStyleToUnderlineTryGetValue(TdxBorderLineStyle AStyle,
                                                                   std::type_index& AUnderlineClass) {
  for (const auto& [style, lineClass] : BorderPatternLines) {
    if (style != AStyle) continue;
    AUnderlineClass = lineClass.Id();
    return true;
  }
  // The output is written on failure as well, so GetUnderlineType can ignore the returned flag.
  AUnderlineClass = typeid(TdxUnderlineNone);
  return false;
}

std::type_index TdxBorderLineRepository::GetUnderlineType(TdxBorderLineStyle AStyle) {
  // std::type_index has no default constructor, so a starting value is required; the call below
  // overwrites it either way.
  std::type_index result = typeid(TdxUnderlineNone);
  MapBorderStyleToUnderlineTryGetValue(AStyle, result);
  return result;
}

const TdxUnderline* TdxBorderLineRepository::GetCharacterLineByType(TdxBorderLineStyle ALineStyle) const {
  std::type_index lineClass = typeid(TdxUnderlineNone);
  // The flag decides, not the class, so the none underline is never looked up for a style without
  // a pattern.
  if (!MapBorderStyleToUnderlineTryGetValue(ALineStyle, lineClass)) return nullptr;
  return GetPatternLineByType(lineClass);
}

// TdxWidthUnit

TdxUniqueItemsCache<TdxWidthUnitInfo>& TdxWidthUnit::GetCache(TdxCustomDocumentModel& ADocumentModel) const {
  return TdxSimpleDocumentCache::Of(ADocumentModel).UnitInfoCache();
}

TdxDocumentModelChangeActions TdxPropertyWidthUnit::GetBatchUpdateChangeActions() const {
  // SetUnitValue asks this virtual method for its actions, so this one override covers single type
  // and value changes as well as batches.
  return TdxDocumentModelChangeActions::FromBits(TdxTableGeometryChangeActions);
}

// TdxHeightUnit

void TdxHeightUnit::SetValue(int32_t AValue) {
  // Heights reject negative values, whereas TdxWidthUnit::SetValue accepts them.
  if (AValue < 0) TzaDiveDizuExceptions::ThrowArgumentException(u"Value", AValue);
  SetUnitValue<&TdxHeightUnitInfo::GetValue, &TdxHeightUnitInfo::SetValue>(AValue);
}

TdxUniqueItemsCache<TdxHeightUnitInfo>& TdxHeightUnit::GetCache(TdxCustomDocumentModel& ADocumentModel) const {
  return TdxSimpleDocumentCache::Of(ADocumentModel).HeightUnitInfoCache();
}

// TdxCellMargins

TdxCellMargins::TdxCellMargins(TdxCustomPieceTable* APieceTable, IdxCellMarginsContainer& AOwner)
    : FOwner(&AOwner),
      FTop(std::make_unique<TdxTopMarginUnit>(APieceTable, AOwner)),
      FLeft(std::make_unique<TdxLeftMarginUnit>(APieceTable, AOwner)),
      FRight(std::make_unique<TdxRightMarginUnit>(APieceTable, AOwner)),
      FBottom(std::make_unique<TdxBottomMarginUnit>(APieceTable, AOwner)) {}

bool TdxCellMargins::AreSame(const TdxCellMargins& AOther) const {
  // Compares indexes without reading the values. An index has meaning only in its own document's
  // cache, so margins of different documents must be compared by value instead.
  return FLeft->GetIndex() == AOther.FLeft->GetIndex() && FRight->GetIndex() == AOther.FRight->GetIndex() &&
         FTop->GetIndex() == AOther.FTop->GetIndex() && FBottom->GetIndex() == AOther.FBottom->GetIndex();
}

// Both CopyFrom overloads run inside this bracket, so the owner receives the four side changes as
// one update. TryFinally pairs the closing call with the opening one, which keeps the nesting
// balanced.
template <class F>
void TdxCellMargins::InPropertiesUpdate(F&& AChange) {
  FOwner->BeginPropertiesUpdate();
  TryFinally(AChange, [this] { FOwner->EndPropertiesUpdate(); });
}

void TdxCellMargins::CopyFrom(const TdxCellMargins& ANewMargins) {
  InPropertiesUpdate([&] {
    const std::pair<TdxMarginUnitBase*, const TdxMarginUnitBase*> sides[] = {
        {FTop.get(), ANewMargins.FTop.get()},
        {FLeft.get(), ANewMargins.FLeft.get()},
        {FRight.get(), ANewMargins.FRight.get()},
        {FBottom.get(), ANewMargins.FBottom.get()},
    };
    // The choice between index and value is made for each side by comparing the two units'
    // documents.
    for (const auto& [side, source] : sides) CopyIndexOrValue(*side, *source);
  });
}

void TdxCellMargins::CopyFrom(const TdxCombinedCellMarginsInfo& ANewMargins) {
  InPropertiesUpdate([&] {
    // The source is plain values tied to no document, so each side is set by value.
    FTop->CopyFrom(ANewMargins.Top());
    FLeft->CopyFrom(ANewMargins.Left());
    FRight->CopyFrom(ANewMargins.Right());
    FBottom->CopyFrom(ANewMargins.Bottom());
  });
}

void TdxCellMargins::Merge(const TdxCellMargins& AMargins) {
  // The use flags of both owners are read into this array before any side is copied, so a copy
  // cannot influence the decision for a later side. If this owner sets only left and the other
  // sets left and top, only top is copied and left keeps its value.
  const struct {
    bool Use;
    bool OtherUse;
    TdxMarginUnitBase& Side;
    const TdxMarginUnitBase& Source;
  } sides[] = {
      {GetUseLeftMargin(), AMargins.GetUseLeftMargin(), *FLeft, *AMargins.FLeft},
      {GetUseRightMargin(), AMargins.GetUseRightMargin(), *FRight, *AMargins.FRight},
      {GetUseTopMargin(), AMargins.GetUseTopMargin(), *FTop, *AMargins.FTop},
      {GetUseBottomMargin(), AMargins.GetUseBottomMargin(), *FBottom, *AMargins.FBottom},
  };
  for (const auto& side : sides)
    if (!side.Use && side.OtherUse) CopyIndexOrValue(side.Side, side.Source);
}

// TdxCombinedCellMarginsInfo

TdxCombinedCellMarginsInfo::TdxCombinedCellMarginsInfo(const TdxCellMargins* AMargins) {
  // The members are already Nil 0 at this point, which is the result for null.
  if (!AMargins) return;
  // Copies the values out of the units, so later changes to the margins do not show in this
  // object.
  FTop.CopyFrom(AMargins->Top().GetInfo());
  FLeft.CopyFrom(AMargins->Left().GetInfo());
  FRight.CopyFrom(AMargins->Right().GetInfo());
  FBottom.CopyFrom(AMargins->Bottom().GetInfo());
}
