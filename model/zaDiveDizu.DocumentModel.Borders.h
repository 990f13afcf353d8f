#pragma once

// Borders and table measurements. A border is a small value (line style, colour,
// width, offset from the content, frame and shadow flags); paragraphs keep theirs as
// plain values, table elements as undoable objects over the document's border info
// cache. Width units (a preferred width, a cell margin) and height units (a row
// height) are pairs of a unit type and a value kept the same way. These objects
// report to the table, row or cell properties that own them through
// IdxPropertiesContainer. Also here: the predefined borders of the borders dialog and
// the mapping of line styles to the pattern lines that draw them.

#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "foundation/zaDiveDizu.Utils.Types.h"
#include "model/zaDiveDizu.DocumentModel.IndexBasedObject.h"
#include "model/zaDiveDizu.DocumentModel.PatternLine.h"
#include "platform/Platform.MulticastEvent.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeindex>
#include <vector>

constexpr size_t TdxBorderLineStyleCount = 192;

// Nil: no border at this level; None: explicitly no border.
class TdxBorderInfo final : public TdxCloneable<TdxBorderInfo> {
public:
  // Style None, colour 0, width and offset 0, no frame, no shadow.
  TdxBorderInfo() = default;

  void CopyFrom(const TdxBorderInfo& ASource) { *this = ASource; }
  bool Equals(const TdxBorderInfo& AOther) const;
  bool operator==(const TdxBorderInfo& AOther) const { return Equals(AOther); }
  uint32_t GetHashCode() const;
  // The same object (two nulls included) or equal values; false when either is null.
  static bool AreBordersEqual(const TdxBorderInfo* A, const TdxBorderInfo* B);

  TdxBorderLineStyle GetStyle() const { return FStyle; }
  void SetStyle(TdxBorderLineStyle AValue) { FStyle = AValue; }
  TdxAlphaColor GetColor() const { return FColor; }
  void SetColor(TdxAlphaColor AValue) { FColor = AValue; }
  // Model units.
  int32_t GetWidth() const { return FWidth; }
  void SetWidth(int32_t AValue) { FWidth = AValue; }
  // Model units between the line and the content.
  int32_t GetOffset() const { return FOffset; }
  void SetOffset(int32_t AValue) { FOffset = AValue; }
  bool GetFrame() const { return FFrame; }
  void SetFrame(bool AValue) { FFrame = AValue; }
  bool GetShadow() const { return FShadow; }
  void SetShadow(bool AValue) { FShadow = AValue; }

private:
  TdxBorderLineStyle FStyle = TdxBorderLineStyle::None;
  TdxAlphaColor FColor = 0;
  int32_t FWidth = 0;
  int32_t FOffset = 0;
  bool FFrame = false;
  bool FShadow = false;
};

// Item 0: style Nil, opaque black, everything else 0.
class TdxBorderInfoCache : public TdxUniqueItemsCache<TdxBorderInfo> {
public:
  using TdxUniqueItemsCache<TdxBorderInfo>::TdxUniqueItemsCache;

protected:
  std::unique_ptr<TdxBorderInfo> CreateDefaultItem(const IdxDocumentModelUnitConverter&) override;
};

enum class TdxBorderChangeType : uint8_t {
  None = 0, Style = 1, Color = 2, Width = 3, Offset = 4, Frame = 5, Shadow = 6, BatchUpdate = 7
};
constexpr size_t TdxBorderChangeTypeCount = 8;

class TdxBorderChangeActionsCalculator {
public:
  static constexpr TdxBorderChangeType BatchUpdate = TdxBorderChangeType::BatchUpdate;
  static TdxDocumentModelChangeActions CalculateChangeActions(TdxBorderChangeType AChangeType);
};

// The individually settable properties of table, row and cell properties: a border or
// width-unit object tells its owner which of them is changing.
enum class TdxProperties : uint8_t {
  TopMargin = 0, LeftMargin = 1, RightMargin = 2, BottomMargin = 3, CellSpacing = 4, PreferredWidth = 5,
  TableIndent = 6, TableLayout = 7, TableLook = 8, TableStyleColumnBandSize = 9, TableStyleRowBandSize = 10,
  IsTableOverlap = 11, AvoidDoubleBorders = 12, LeftBorder = 13, RightBorder = 14, TopBorder = 15,
  BottomBorder = 16, InsideHorizontalBorder = 17, InsideVerticalBorder = 18, TopLeftDiagonalBorder = 19,
  TopRightDiagonalBorder = 20, HideCellMark = 21, NoWrap = 22, FitText = 23, TextDirection = 24,
  VerticalAlignment = 25, ColumnSpan = 26, VerticalMerging = 27, CellConditionalFormatting = 28, RowHeight = 29,
  WidthBefore = 30, WidthAfter = 31, Header = 32, TableRowAlignment = 33, TableRowConditionalFormatting = 34,
  GridAfter = 35, GridBefore = 36, CantSplit = 37, TableFloatingPosition = 38, BackgroundColor = 39,
  ForegroundColor = 40, Shading = 41, CellGeneralSettings = 42, Borders = 43, TableAlignment = 44
};

// The owner of border and unit objects: the table, row or cell properties.
class IdxPropertiesContainer {
public:
  // One property of the owner is about to change, and the change is over.
  virtual void BeginChanging(TdxProperties AChangedProperty) = 0;
  virtual void EndChanging() = 0;
  // Several properties change together (nests).
  virtual void BeginPropertiesUpdate() = 0;
  virtual void EndPropertiesUpdate() = 0;
  // Fills the first and last run index its formatting affects.
  virtual void RaiseObtainAffectedRange(TdxObtainAffectedRangeEventArgs& E) = 0;
  // The property is inherited again.
  virtual void ResetPropertyUse(TdxProperties AProperty) = 0;
  virtual void ApplyChanges(const TdxDocumentModelChangeActions& AChangeActions) = 0;

protected:
  ~IdxPropertiesContainer() = default;
};

// An index-based object owned by table element properties (or by nothing): its
// change reports go to the owner.
template <TdxCacheItem T>
class TdxPropertiesContainerPart : public TzaDiveDizuIndexBasedObject<T> {
public:
  using TBase = TzaDiveDizuIndexBasedObject<T>;

  TdxPropertiesContainerPart(TdxCustomPieceTable* APieceTable, IdxPropertiesContainer* AOwner)
      : TBase(APieceTable), FOwner(AOwner) {}

  IdxPropertiesContainer* Owner() const { return FOwner; }

protected:
  // Without an owner, the object's own piece table range.
  void ApplyChanges(const TdxDocumentModelChangeActions& AChangeActions) override {
    if (FOwner)
      FOwner->ApplyChanges(AChangeActions);
    else
      TBase::ApplyChanges(AChangeActions);
  }
  // Without an owner nothing fills the range.
  void RaiseObtainAffectedRange(TdxObtainAffectedRangeEventArgs& E) override {
    if (FOwner) FOwner->RaiseObtainAffectedRange(E);
  }

private:
  IdxPropertiesContainer* FOwner;
};

// Within one document the source's index, across documents its value, found or added
// in the target's cache (an index names nothing in another document's cache). Table
// general settings copy value by value within a document too.
template <class TObject>
void CopyIndexOrValue(TObject& ATarget, const TObject& ASource) {
  if (ATarget.GetDocumentModel() == ASource.GetDocumentModel())
    ATarget.CopyFrom(ASource);
  else
    ATarget.CopyFrom(ASource.GetInfo());
}

// A part that also brackets each assignment with the owner's BeginChanging and
// EndChanging.
template <TdxCacheItem T>
class TdxPropertiesContainerObject : public TdxPropertiesContainerPart<T> {
public:
  using TBase = TzaDiveDizuIndexBasedObject<T>;
  using TdxPropertiesContainerPart<T>::TdxPropertiesContainerPart;
  using TdxPropertiesContainerPart<T>::Owner;

protected:
  void OnEndAssign() override {
    if (Owner()) Owner()->EndChanging();
    TBase::OnEndAssign();
  }
  // An OnBeginAssign that announces AProperty to the owner.
  void BeginAssign(TdxProperties AProperty) {
    TBase::OnBeginAssign();
    if (Owner()) Owner()->BeginChanging(AProperty);
  }
  // One value of the info: an equal value is a fake assignment (the owner's hooks
  // still run, nothing is recorded), any other one property change with the actions
  // AActions() answers.
  template <auto AGetter, auto ASetter, class TActions>
  void SetInfoValue(const typename TdxGetterTraits<decltype(AGetter)>::TValue& AValue, TActions AActions) {
    using TValue = typename TdxGetterTraits<decltype(AGetter)>::TValue;
    if ((this->GetInfo().*AGetter)() == AValue) {
      this->NotifyFakeAssign();
      return;
    }
    this->SetPropertyValue(
        [&AActions](T& AInfo, const TValue& ANewValue) {
          (AInfo.*ASetter)(ANewValue);
          return AActions();
        },
        AValue);
  }
};

// A border of a table element; each change is one undoable index change announced to
// the owner as a change of the border's property.
class TdxBorderBase : public TdxPropertiesContainerObject<TdxBorderInfo> {
public:
  using TdxPropertiesContainerObject::TdxPropertiesContainerObject;

  virtual TdxProperties GetProperty() const = 0;

  TdxBorderLineStyle GetStyle() const { return GetInfo().GetStyle(); }
  TdxAlphaColor GetColor() const { return GetInfo().GetColor(); }
  int32_t GetWidth() const { return GetInfo().GetWidth(); }
  int32_t GetOffset() const { return GetInfo().GetOffset(); }
  bool GetFrame() const { return GetInfo().GetFrame(); }
  bool GetShadow() const { return GetInfo().GetShadow(); }
  void SetStyle(TdxBorderLineStyle AValue);
  void SetColor(TdxAlphaColor AValue);
  // A negative width or offset raises the argument error and changes nothing.
  void SetWidth(int32_t AValue);
  void SetOffset(int32_t AValue);
  void SetFrame(bool AValue);
  void SetShadow(bool AValue);
  // The owner inherits the border again; a border without an owner raises the
  // internal error.
  void ResetBorder();

protected:
  TdxUniqueItemsCache<TdxBorderInfo>& GetCache(TdxCustomDocumentModel& ADocumentModel) const override;
  TdxDocumentModelChangeActions GetBatchUpdateChangeActions() const override;
  void OnBeginAssign() override { BeginAssign(GetProperty()); }

private:
  template <auto AGetter, auto ASetter, TdxBorderChangeType AChangeType>
  void SetBorderValue(const typename TdxGetterTraits<decltype(AGetter)>::TValue& AValue) {
    SetInfoValue<AGetter, ASetter>(
        AValue, [] { return TdxBorderChangeActionsCalculator::CalculateChangeActions(AChangeType); });
  }
};

// One side of a border or margin object: the property it names to its owner.
template <class TBase, TdxProperties AProperty>
class TdxPropertySide : public TBase {
public:
  using TBase::TBase;
  TdxProperties GetProperty() const override { return AProperty; }
};

class TdxLeftBorder final : public TdxPropertySide<TdxBorderBase, TdxProperties::LeftBorder> {
public:
  using TdxPropertySide::TdxPropertySide;
};
class TdxRightBorder final : public TdxPropertySide<TdxBorderBase, TdxProperties::RightBorder> {
public:
  using TdxPropertySide::TdxPropertySide;
};
class TdxTopBorder final : public TdxPropertySide<TdxBorderBase, TdxProperties::TopBorder> {
public:
  using TdxPropertySide::TdxPropertySide;
};
class TdxBottomBorder final : public TdxPropertySide<TdxBorderBase, TdxProperties::BottomBorder> {
public:
  using TdxPropertySide::TdxPropertySide;
};
class TdxInsideHorizontalBorder final : public TdxPropertySide<TdxBorderBase, TdxProperties::InsideHorizontalBorder> {
public:
  using TdxPropertySide::TdxPropertySide;
};
class TdxInsideVerticalBorder final : public TdxPropertySide<TdxBorderBase, TdxProperties::InsideVerticalBorder> {
public:
  using TdxPropertySide::TdxPropertySide;
};
class TdxTopLeftDiagonalBorder final : public TdxPropertySide<TdxBorderBase, TdxProperties::TopLeftDiagonalBorder> {
public:
  using TdxPropertySide::TdxPropertySide;
};
class TdxTopRightDiagonalBorder final
    : public TdxPropertySide<TdxBorderBase, TdxProperties::TopRightDiagonalBorder> {
public:
  using TdxPropertySide::TdxPropertySide;
};

using TdxBorderInfoList = std::vector<std::unique_ptr<TdxBorderInfo>>;
using TdxBorderBaseList = std::vector<TdxBorderBase*>;

// The predefined borders that the borders dialog offers and the border commands
// apply, with the current one (item 1, a single line of 10 twips, at first).
class TdxBorderInfoRepository {
public:
  struct TPredefinedBorder {
    TdxBorderLineStyle Style;
    int32_t WidthInTwips;
  };
  // The predefined borders in the order the borders dialog lists them: each group of
  // compound styles thick-thin first, Inset before Outset.
  static constexpr TPredefinedBorder PredefinedBorders[] = {
      {TdxBorderLineStyle::None, 0},
      {TdxBorderLineStyle::Single, 10},
      {TdxBorderLineStyle::Dotted, 10},
      {TdxBorderLineStyle::DashSmallGap, 10},
      {TdxBorderLineStyle::Dashed, 10},
      {TdxBorderLineStyle::DotDash, 10},
      {TdxBorderLineStyle::DotDotDash, 10},
      {TdxBorderLineStyle::Double, 10},
      {TdxBorderLineStyle::Triple, 10},
      {TdxBorderLineStyle::ThickThinSmallGap, 60},
      {TdxBorderLineStyle::ThinThickSmallGap, 60},
      {TdxBorderLineStyle::ThinThickThinSmallGap, 60},
      {TdxBorderLineStyle::ThickThinMediumGap, 60},
      {TdxBorderLineStyle::ThinThickMediumGap, 60},
      {TdxBorderLineStyle::ThinThickThinMediumGap, 60},
      {TdxBorderLineStyle::ThickThinLargeGap, 60},
      {TdxBorderLineStyle::ThinThickLargeGap, 60},
      {TdxBorderLineStyle::ThinThickThinLargeGap, 60},
      {TdxBorderLineStyle::Wave, 15},
      {TdxBorderLineStyle::DoubleWave, 15},
      {TdxBorderLineStyle::DashDotStroked, 60},
      {TdxBorderLineStyle::ThreeDEmboss, 60},
      {TdxBorderLineStyle::ThreeDEngrave, 60},
      {TdxBorderLineStyle::Inset, 15},
      {TdxBorderLineStyle::Outset, 15},
      {TdxBorderLineStyle::Disabled, 0},
  };

  explicit TdxBorderInfoRepository(const IdxDocumentModelUnitConverter& AUnitConverter);
  TdxBorderInfoRepository(const TdxBorderInfoRepository&) = delete;
  TdxBorderInfoRepository& operator=(const TdxBorderInfoRepository&) = delete;

  const TdxBorderInfoList& Items() const { return FItems; }
  // Shared, not a copy.
  const TdxBorderInfo& GetCurrentItem() const { return *FItems.at(FCurrentItemIndex); }
  int32_t CurrentItemIndex() const { return FCurrentItemIndex; }
  // Tells OnUpdateUI when the index changes.
  void SetCurrentItemIndex(int32_t AValue);
  TdxNotifyEvent& OnUpdateUI() { return FOnUpdateUI; }
  // The first item of that style; -1 (or null) when none is predefined.
  int32_t GetItemIndexByLineStyle(TdxBorderLineStyle AStyle) const;
  const TdxBorderInfo* GetItemByLineStyle(TdxBorderLineStyle AStyle) const;
  // The line that draws a style's samples; the single line for a style without one.
  static const TdxUnderline& GetUnderlineByBorderLineStyle(TdxBorderLineStyle AStyle);

private:
  void AddItem(TdxBorderLineStyle AStyle, int32_t AWidthInTwips);

  TdxBorderInfoList FItems;
  const IdxDocumentModelUnitConverter& FUnitConverter;
  int32_t FCurrentItemIndex = 1;
  TdxNotifyEvent FOnUpdateUI;
};

// The pattern lines that draw border lines, looked up by line style. The first one is
// the shared none underline, which stays shared.
class TdxBorderLineRepository : public TdxPatternLineRepository<TdxUnderline> {
public:
  TdxBorderLineRepository();

  // The pattern-line class of a style; false, with TdxUnderlineNone, for a style
  // without a pattern (Single among them).
  static bool MapBorderStyleToUnderlineTryGetValue(TdxBorderLineStyle AStyle, std::type_index& AUnderlineClass);
  static std::type_index GetUnderlineType(TdxBorderLineStyle AStyle);
  // Null for a style without a pattern or whose line class is not registered: the
  // caller draws a solid or compound line.
  const TdxUnderline* GetCharacterLineByType(TdxBorderLineStyle ALineStyle) const;
};

// Width and height units.


class TdxWidthUnitInfo final : public TdxCloneable<TdxWidthUnitInfo> {
public:
  // The largest width or cell margin in twips (44 inches, the widest paper); readers clamp
  // what files give to it, and to 0, where they convert it.
  static constexpr int32_t MaxLength = 63360;
  static int32_t ClampLength(int64_t AValue) { return static_cast<int32_t>(std::clamp<int64_t>(AValue, 0, MaxLength)); }
  // A table indent, either way.
  static int32_t ClampOffset(int64_t AValue) {
    return static_cast<int32_t>(std::clamp<int64_t>(AValue, -MaxLength, MaxLength));
  }

  // Nil, 0.
  TdxWidthUnitInfo() = default;
  TdxWidthUnitInfo(TdxWidthUnitType AType, int32_t AValue) : FType(AType), FValue(AValue) {}

  void CopyFrom(const TdxWidthUnitInfo& ASource) { *this = ASource; }
  bool Equals(const TdxWidthUnitInfo& AOther) const { return FType == AOther.FType && FValue == AOther.FValue; }
  uint32_t GetHashCode() const { return (static_cast<uint32_t>(FType) << 3) | static_cast<uint32_t>(FValue); }

  TdxWidthUnitType GetType() const { return FType; }
  void SetType(TdxWidthUnitType AValue) { FType = AValue; }
  int32_t GetValue() const { return FValue; }
  void SetValue(int32_t AValue) { FValue = AValue; }

private:
  TdxWidthUnitType FType = TdxWidthUnitType::Nil;
  int32_t FValue = 0;
};

// Item 0: Nil, 0.
using TdxWidthUnitInfoCache = TdxPlainInfoCache<TdxWidthUnitInfo>;

// Values are in model units; Auto does not use its value.
class TdxHeightUnitInfo final : public TdxCloneable<TdxHeightUnitInfo> {
public:
  // Minimum, 0.
  TdxHeightUnitInfo() = default;
  TdxHeightUnitInfo(int32_t AValue, TdxHeightUnitType AType) : FType(AType), FVal(AValue) {}

  void CopyFrom(const TdxHeightUnitInfo& ASource) { *this = ASource; }
  bool Equals(const TdxHeightUnitInfo& AOther) const { return FType == AOther.FType && FVal == AOther.FVal; }
  uint32_t GetHashCode() const { return (static_cast<uint32_t>(FType) << 3) | static_cast<uint32_t>(FVal); }

  TdxHeightUnitType GetType() const { return FType; }
  void SetType(TdxHeightUnitType AValue) { FType = AValue; }
  int32_t GetValue() const { return FVal; }
  void SetValue(int32_t AValue) { FVal = AValue; }

private:
  TdxHeightUnitType FType = TdxHeightUnitType::Minimum;
  int32_t FVal = 0;
};

// Item 0: Auto, 0.
class TdxHeightUnitInfoCache : public TdxUniqueItemsCache<TdxHeightUnitInfo> {
public:
  using TdxUniqueItemsCache<TdxHeightUnitInfo>::TdxUniqueItemsCache;

protected:
  std::unique_ptr<TdxHeightUnitInfo> CreateDefaultItem(const IdxDocumentModelUnitConverter&) override {
    return std::make_unique<TdxHeightUnitInfo>(0, TdxHeightUnitType::Auto);
  }
};

// A width of a table element. Any value is accepted, negative ones included (a table
// indent may be negative). This level reports no change actions.
class TdxWidthUnit : public TdxPropertiesContainerObject<TdxWidthUnitInfo> {
public:
  TdxWidthUnit(TdxCustomPieceTable* APieceTable, IdxPropertiesContainer& AOwner)
      : TdxPropertiesContainerObject(APieceTable, &AOwner) {}

  TdxWidthUnitType GetType() const { return GetInfo().GetType(); }
  int32_t GetValue() const { return GetInfo().GetValue(); }
  void SetType(TdxWidthUnitType AValue) {
    SetUnitValue<&TdxWidthUnitInfo::GetType, &TdxWidthUnitInfo::SetType>(AValue);
  }
  void SetValue(int32_t AValue) { SetUnitValue<&TdxWidthUnitInfo::GetValue, &TdxWidthUnitInfo::SetValue>(AValue); }

protected:
  TdxUniqueItemsCache<TdxWidthUnitInfo>& GetCache(TdxCustomDocumentModel& ADocumentModel) const override;
  TdxDocumentModelChangeActions GetBatchUpdateChangeActions() const override { return {}; }

private:
  // A value change reports the same actions as the whole value.
  template <auto AGetter, auto ASetter>
  void SetUnitValue(const typename TdxGetterTraits<decltype(AGetter)>::TValue& AValue) {
    SetInfoValue<AGetter, ASetter>(AValue, [this] { return GetBatchUpdateChangeActions(); });
  }
};

// What a change of table geometry (a width, a height, a margin) reports: layout,
// selection, content and the ruler.
constexpr uint32_t TdxTableGeometryChangeActions =
    ChangeActionBits({TdxDocumentModelChangeAction::Redraw, TdxDocumentModelChangeAction::ResetPrimaryLayout,
                      TdxDocumentModelChangeAction::ResetSecondaryLayout,
                      TdxDocumentModelChangeAction::ResetSelectionLayout,
                      TdxDocumentModelChangeAction::RaiseContentChanged, TdxDocumentModelChangeAction::ResetRuler});

// A width unit that announces its property to the owner and reports the actions of
// table geometry.
class TdxPropertyWidthUnit : public TdxWidthUnit {
public:
  using TdxWidthUnit::TdxWidthUnit;
  virtual TdxProperties GetProperty() const = 0;

protected:
  void OnBeginAssign() override { BeginAssign(GetProperty()); }
  TdxDocumentModelChangeActions GetBatchUpdateChangeActions() const override;
};

// One side of a cell's margins.
class TdxMarginUnitBase : public TdxPropertyWidthUnit {
public:
  using TdxPropertyWidthUnit::TdxPropertyWidthUnit;
};

class TdxTopMarginUnit final : public TdxPropertySide<TdxMarginUnitBase, TdxProperties::TopMargin> {
public:
  using TdxPropertySide::TdxPropertySide;
};
class TdxLeftMarginUnit final : public TdxPropertySide<TdxMarginUnitBase, TdxProperties::LeftMargin> {
public:
  using TdxPropertySide::TdxPropertySide;
};
class TdxRightMarginUnit final : public TdxPropertySide<TdxMarginUnitBase, TdxProperties::RightMargin> {
public:
  using TdxPropertySide::TdxPropertySide;
};
class TdxBottomMarginUnit final : public TdxPropertySide<TdxMarginUnitBase, TdxProperties::BottomMargin> {
public:
  using TdxPropertySide::TdxPropertySide;
};

// The preferred width of a table or cell.
class TdxPreferredWidth final : public TdxPropertySide<TdxPropertyWidthUnit, TdxProperties::PreferredWidth> {
public:
  using TdxPropertySide::TdxPropertySide;
};

// A height of a table element; this level reports no change actions (the row height
// of the table properties does).
class TdxHeightUnit : public TdxPropertiesContainerObject<TdxHeightUnitInfo> {
public:
  TdxHeightUnit(TdxCustomPieceTable* APieceTable, IdxPropertiesContainer& AOwner)
      : TdxPropertiesContainerObject(APieceTable, &AOwner) {}

  TdxHeightUnitType GetType() const { return GetInfo().GetType(); }
  int32_t GetValue() const { return GetInfo().GetValue(); }
  void SetType(TdxHeightUnitType AValue) {
    SetUnitValue<&TdxHeightUnitInfo::GetType, &TdxHeightUnitInfo::SetType>(AValue);
  }
  // A negative value raises the argument error and changes nothing.
  void SetValue(int32_t AValue);

protected:
  TdxUniqueItemsCache<TdxHeightUnitInfo>& GetCache(TdxCustomDocumentModel& ADocumentModel) const override;
  TdxDocumentModelChangeActions GetBatchUpdateChangeActions() const override { return {}; }

private:
  template <auto AGetter, auto ASetter>
  void SetUnitValue(const typename TdxGetterTraits<decltype(AGetter)>::TValue& AValue) {
    SetInfoValue<AGetter, ASetter>(AValue, [this] { return GetBatchUpdateChangeActions(); });
  }
};

// The owner of cell margins, which says which margins it sets at its own level.
// Table and cell properties are also other kinds of container, over one base.
class IdxCellMarginsContainer : public virtual IdxPropertiesContainer {
public:
  virtual bool GetUseLeftMargin() const = 0;
  virtual bool GetUseRightMargin() const = 0;
  virtual bool GetUseTopMargin() const = 0;
  virtual bool GetUseBottomMargin() const = 0;

protected:
  ~IdxCellMarginsContainer() = default;
};

class TdxCombinedCellMarginsInfo;

// The four margins of a cell, or a table's default cell margins.
class TdxCellMargins {
public:
  // Creates the top, left, right and bottom units, in this order.
  TdxCellMargins(TdxCustomPieceTable* APieceTable, IdxCellMarginsContainer& AOwner);
  TdxCellMargins(const TdxCellMargins&) = delete;
  TdxCellMargins& operator=(const TdxCellMargins&) = delete;

  TdxMarginUnitBase& Top() const { return *FTop; }
  TdxMarginUnitBase& Left() const { return *FLeft; }
  TdxMarginUnitBase& Right() const { return *FRight; }
  TdxMarginUnitBase& Bottom() const { return *FBottom; }
  bool GetUseLeftMargin() const { return FOwner->GetUseLeftMargin(); }
  bool GetUseRightMargin() const { return FOwner->GetUseRightMargin(); }
  bool GetUseTopMargin() const { return FOwner->GetUseTopMargin(); }
  bool GetUseBottomMargin() const { return FOwner->GetUseBottomMargin(); }

  // The same cache indexes on every side (meaningful within one document).
  bool AreSame(const TdxCellMargins& AOther) const;
  // Within one owner properties update: by index within a document, by value across
  // documents.
  void CopyFrom(const TdxCellMargins& ANewMargins);
  void CopyFrom(const TdxCombinedCellMarginsInfo& ANewMargins);
  // Each side (left, right, top, bottom) that this owner does not set and the other
  // owner does takes the other's index (its value across documents).
  void Merge(const TdxCellMargins& AMargins);

private:
  template <class F>
  void InPropertiesUpdate(F&& AChange);

  IdxCellMarginsContainer* FOwner;
  // Released bottom first.
  std::unique_ptr<TdxMarginUnitBase> FTop;
  std::unique_ptr<TdxMarginUnitBase> FLeft;
  std::unique_ptr<TdxMarginUnitBase> FRight;
  std::unique_ptr<TdxMarginUnitBase> FBottom;
};

// The four margins as plain values.
class TdxCombinedCellMarginsInfo final : public TdxCloneable<TdxCombinedCellMarginsInfo> {
public:
  // Four Nil 0 values.
  TdxCombinedCellMarginsInfo() = default;
  // The current values of AMargins' sides; four Nil 0 values for null.
  explicit TdxCombinedCellMarginsInfo(const TdxCellMargins* AMargins);

  void CopyFrom(const TdxCombinedCellMarginsInfo& ASource) { *this = ASource; }

  const TdxWidthUnitInfo& Top() const { return FTop; }
  TdxWidthUnitInfo& Top() { return FTop; }
  const TdxWidthUnitInfo& Left() const { return FLeft; }
  TdxWidthUnitInfo& Left() { return FLeft; }
  const TdxWidthUnitInfo& Right() const { return FRight; }
  TdxWidthUnitInfo& Right() { return FRight; }
  const TdxWidthUnitInfo& Bottom() const { return FBottom; }
  TdxWidthUnitInfo& Bottom() { return FBottom; }

private:
  TdxWidthUnitInfo FTop;
  TdxWidthUnitInfo FLeft;
  TdxWidthUnitInfo FRight;
  TdxWidthUnitInfo FBottom;
};
