#pragma once

// The formatting of floating objects, text boxes and shapes. Their caches hold
// formatting objects, an info record paired with the use mask of what a value
// states, over a default record of the cache's own. The z-order manager stacks
// floating objects through their properties.
//
// Each family is a list of properties X(Name, Type): the info record keeps FName,
// the use bit is UseName, the change type is Name, and every class of the family
// answers GetName (and, where it can be set, SetName) from that one list.

#include "foundation/dxFontHelpers.h"
#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "model/zaDiveDizu.DocumentModel.IndexBasedObject.h"
#include "platform/Platform.EnumSet.h"
#include "platform/Platform.Geometry.h"

#include <cstdint>
#include <memory>
#include <vector>

// ---- the shared machinery ----

// A formatting object of the three families. A setter given a new value, or any value
// while its use bit is clear, sets the use bit; the value itself goes in only while
// the document allows floating objects.
template <class TSelf, class TInfo, class TOptions>
class TdxFloatingObjectFormattingBase : public TdxIndexBasedObjectB<TInfo, TOptions> {
public:
  using TBase = TdxIndexBasedObjectB<TInfo, TOptions>;

  // Keeps a clone of AFormattingInfo, none when it is null.
  TdxFloatingObjectFormattingBase(TdxCustomPieceTable* APieceTable, TdxCustomDocumentModel* ADocumentModel,
                                  const TInfo* AFormattingInfo, const TOptions& AFormattingOptions)
      : TBase(APieceTable, AFormattingOptions, AFormattingInfo, ADocumentModel) {}

  std::unique_ptr<TSelf> Clone() const {
    return std::make_unique<TSelf>(this->PieceTable(), this->DocumentModel(), &this->Info(), this->Options());
  }
  using TBase::CopyFrom;
  void CopyFrom(const TInfo& AInfo, const TOptions& AOptions) { this->CopyFromCore(AInfo, AOptions); }
  bool CanSetPropertyValue() const override {
    return this->DocumentModel()->DocumentCapabilities()->FloatingObjectsAllowed();
  }
  // Whether the properties' setter ignores the use bit.
  template <class TProperty>
  static constexpr bool ActsOnNewValueOnly() {
    return false;
  }
  // True when the setter acted (the use bit is set now).
  template <class TProperty>
  bool SetValue(const typename TProperty::TValue& AValue) {
    if (TProperty::Get(this->Info()) == AValue && this->Options().GetValue(TProperty::Use)) return false;
    if (CanSetPropertyValue()) TProperty::Set(this->MutableInfo(), AValue);
    this->MutableOptions().SetValue(TProperty::Use, true);
    return true;
  }

protected:
  // Equal use masks and equal records, whichever document each belongs to.
  bool PropertyEquals(const TdxIndexBasedObjectT<TInfo, TOptions>& AOther) const override {
    return this->Options() == AOther.Options() && this->Info().Equals(AOther.Info());
  }
};

// Item 0: a formatting object of the main story with an empty mask over the cache's
// own default record, made in the model's units.
template <class TFormatting>
class TdxFloatingObjectFormattingCacheBase : public TdxUniqueItemsCache<TFormatting> {
public:
  using TInfo = typename TFormatting::TInfoRecord;
  using TOptions = typename TFormatting::TUseOptions;
  using TdxUniqueItemsCache<TFormatting>::TdxUniqueItemsCache;

  const TInfo& DefaultInfo() const { return *FDefaultInfo; }

protected:
  virtual std::unique_ptr<TInfo> CreateDefaultInfoItem(const IdxDocumentModelUnitConverter&) {
    return std::make_unique<TInfo>();
  }
  void InitItems(const IdxDocumentModelUnitConverter& AUnitConverter) override {
    FDefaultInfo = CreateDefaultInfoItem(AUnitConverter);
    TdxCustomDocumentModel* model = this->DocumentModel();
    this->AppendItem(std::make_unique<TFormatting>(model->GetMainPart(), model, FDefaultInfo.get(), TOptions()));
  }
  std::unique_ptr<TFormatting> CreateDefaultItem(const IdxDocumentModelUnitConverter&) override { return nullptr; }

private:
  std::unique_ptr<TInfo> FDefaultInfo;
};

// The undoable properties of the three families. A setter acts when the value differs
// from the current one or its use bit is clear (or, for the stacking values, only when
// it differs); the formatting object's setter changes a working copy and the copy
// becomes the new index with the property's change actions.
template <class TFormatting, class TCalculator>
class TdxFloatingFamilyProperties : public TdxUseMaskProperties<TFormatting, TCalculator> {
public:
  using TBase = TdxUseMaskProperties<TFormatting, TCalculator>;
  using TBase::TBase;

  // Within one document, the same index; across documents, equal formatting objects.
  bool Equals(const TdxFloatingFamilyProperties& AOther) const {
    if (this->GetDocumentModel() == AOther.GetDocumentModel()) return this->GetIndex() == AOther.GetIndex();
    return this->GetInfo().Equals(AOther.GetInfo());
  }
  int32_t GetHashCode() const { return this->GetIndex(); }

protected:
  template <class TProperty>
  typename TProperty::TValue Value() const {
    return TProperty::Get(this->GetInfo().Info());
  }
  template <class TProperty>
  bool Used() const {
    return this->GetInfo().Options().GetValue(TProperty::Use);
  }
  template <class TProperty>
  void SetFamilyValue(const typename TProperty::TValue& AValue) {
    if (Value<TProperty>() == AValue && (TFormatting::template ActsOnNewValueOnly<TProperty>() || Used<TProperty>()))
      return;
    this->SetPropertyValue(
        [](TFormatting& AItem, const typename TProperty::TValue& ANewValue) {
          AItem.template SetValue<TProperty>(ANewValue);
          return TCalculator::CalculateChangeActions(TProperty::ChangeType);
        },
        AValue);
  }
};

// The property table of a family list: TTable::Name describes property Name.
#define ZADIVEDIZU_FLOATING_INFO_ACCESSORS(N, T) \
  const T& Get##N() const { return FValues.F##N; } \
  void Set##N(const T& AValue) { FValues.F##N = AValue; }
#define ZADIVEDIZU_FLOATING_INFO_FIELD(N, T) T F##N{};
#define ZADIVEDIZU_FLOATING_TABLE_ENTRY(N, T) \
  using N = TdxFormattingProperty<&TInfo::Get##N, &TInfo::Set##N, TUse::Use##N, TChange::N>;
#define ZADIVEDIZU_FLOATING_FORMATTING_ACCESSORS(N, T) \
  const T& Get##N() const { return this->Info().Get##N(); } \
  void Set##N(const T& AValue) { this->template SetValue<P::N>(AValue); }
#define ZADIVEDIZU_FLOATING_PROPERTIES_ACCESSORS(N, T) \
  T Get##N() const { return Value<P::N>(); } \
  bool GetUse##N() const { return Used<P::N>(); } \
  void Set##N(const T& AValue) { SetFamilyValue<P::N>(AValue); }

// ---- floating objects ----

enum class TdxFloatingObjectTextWrapType : uint8_t { None = 0, TopAndBottom = 1, Tight = 2, Through = 3, Square = 4, Inline = 5 };
enum class TdxFloatingObjectTextWrapSide : uint8_t { Both = 0, Left = 1, Right = 2, Largest = 3 };
enum class TdxFloatingObjectRelativeFromHorizontal : uint8_t {
  Margin = 0, Page = 1, LeftMargin = 2, RightMargin = 3, InsideMargin = 4, OutsideMargin = 5
};
enum class TdxFloatingObjectRelativeFromVertical : uint8_t {
  Margin = 0, Page = 1, TopMargin = 2, BottomMargin = 3, InsideMargin = 4, OutsideMargin = 5
};
enum class TzaDiveDizuShapeHorizontalAlignment : uint8_t { None = 0, Left = 1, Center = 2, Right = 3, Inside = 4, Outside = 5 };
enum class TzaDiveDizuShapeVerticalAlignment : uint8_t { None = 0, Top = 1, Center = 2, Bottom = 3, Inside = 4, Outside = 5 };
enum class TzaDiveDizuShapeRelativeHorizontalPosition : uint8_t {
  Page = 0, Character = 1, Column = 2, Margin = 3, LeftMargin = 4, RightMargin = 5, InsideMargin = 6, OutsideMargin = 7
};
enum class TzaDiveDizuShapeRelativeVerticalPosition : uint8_t {
  Page = 0, Line = 1, Paragraph = 2, Margin = 3, TopMargin = 4, BottomMargin = 5, InsideMargin = 6, OutsideMargin = 7
};

// A width as a share of a page area, in thousandths of a percent.
struct TdxFloatingObjectRelativeWidth {
  int32_t FWidth = 0;
  TdxFloatingObjectRelativeFromHorizontal FFrom = TdxFloatingObjectRelativeFromHorizontal::Margin;
  static TdxFloatingObjectRelativeWidth Create(TdxFloatingObjectRelativeFromHorizontal AFrom, int32_t AWidth) {
    return {AWidth, AFrom};
  }
  static TdxFloatingObjectRelativeWidth CreateEmpty() { return {}; }
  bool operator==(const TdxFloatingObjectRelativeWidth&) const = default;
};

struct TdxFloatingObjectRelativeHeight {
  int32_t FHeight = 0;
  TdxFloatingObjectRelativeFromVertical FFrom = TdxFloatingObjectRelativeFromVertical::Margin;
  static TdxFloatingObjectRelativeHeight Create(TdxFloatingObjectRelativeFromVertical AFrom, int32_t AHeight) {
    return {AHeight, AFrom};
  }
  static TdxFloatingObjectRelativeHeight CreateEmpty() { return {}; }
  bool operator==(const TdxFloatingObjectRelativeHeight&) const = default;
};

// Lengths in model units, percentages in thousandths of a percent.
#define ZADIVEDIZU_FLOATING_OBJECT_PROPERTIES(X)                                \
  X(AllowOverlap, bool)                                                         \
  X(Hidden, bool)                                                               \
  X(LayoutInTableCell, bool)                                                    \
  X(Locked, bool)                                                               \
  X(LockAspectRatio, bool)                                                      \
  X(LeftDistance, int32_t)                                                      \
  X(RightDistance, int32_t)                                                     \
  X(TopDistance, int32_t)                                                       \
  X(BottomDistance, int32_t)                                                    \
  X(ZOrder, int32_t)                                                            \
  X(ActualSize, TdxSize)                                                        \
  X(RelativeWidth, TdxFloatingObjectRelativeWidth)                              \
  X(RelativeHeight, TdxFloatingObjectRelativeHeight)                            \
  X(TextWrapType, TdxFloatingObjectTextWrapType)                                \
  X(TextWrapSide, TdxFloatingObjectTextWrapSide)                                \
  X(HorizontalPositionType, TzaDiveDizuShapeRelativeHorizontalPosition)         \
  X(HorizontalPositionAlignment, TzaDiveDizuShapeHorizontalAlignment)           \
  X(VerticalPositionType, TzaDiveDizuShapeRelativeVerticalPosition)             \
  X(VerticalPositionAlignment, TzaDiveDizuShapeVerticalAlignment)               \
  X(Offset, TdxPoint)                                                           \
  X(PercentOffset, TdxPoint)                                                    \
  X(IsBehindDoc, bool)                                                          \
  X(PseudoInline, bool)

enum class TdxUseFloatingObjectOption : uint8_t {
  UseAllowOverlap = 0, UseHidden = 1, UseLayoutInTableCell = 2, UseLocked = 3, UseLeftDistance = 4,
  UseRightDistance = 5, UseTopDistance = 6, UseBottomDistance = 7, UseZOrder = 8, UseActualSize = 9,
  UseTextWrapType = 10, UseTextWrapSide = 11, UseHorizontalPositionType = 12, UseHorizontalPositionAlignment = 13,
  UseVerticalPositionType = 14, UseVerticalPositionAlignment = 15, UseOffset = 16, UseLockAspectRatio = 17,
  UseIsBehindDoc = 18, UsePseudoInline = 19, UseRelativeWidth = 20, UseRelativeHeight = 21, UsePercentOffset = 22
};

enum class TdxFloatingObjectChangeType : uint8_t {
  None = 0, AllowOverlap = 1, Hidden = 2, LayoutInTableCell = 3, Locked = 4, LockAspectRatio = 5, LeftDistance = 6,
  RightDistance = 7, TopDistance = 8, BottomDistance = 9, ZOrder = 10, ActualSize = 11, TextWrapType = 12,
  TextWrapSide = 13, HorizontalPositionType = 14, HorizontalPositionAlignment = 15, VerticalPositionType = 16,
  VerticalPositionAlignment = 17, Offset = 18, PercentOffset = 19, BatchUpdate = 20, IsBehindDoc = 21,
  PseudoInline = 22, RelativeWidth = 23, RelativeHeight = 24
};

namespace FloatingObjectChangeActionsTables {
// Redraw, primary, secondary and selection layout, ruler.
inline constexpr uint32_t Relayout = 0x4001B;
inline constexpr uint32_t ContentChanged = 0x80;
inline constexpr uint32_t FloatingObject[] = {
    0,        Relayout, Relayout, Relayout, ContentChanged, ContentChanged, Relayout, Relayout, Relayout,
    Relayout, Relayout, Relayout, Relayout, Relayout,       Relayout,       Relayout, Relayout, Relayout,
    Relayout, Relayout, Relayout, Relayout, Relayout,       Relayout,       Relayout};
}  // namespace FloatingObjectChangeActionsTables
using TdxFloatingObjectChangeActionsCalculator =
    TdxChangeActionsCalculator<TdxFloatingObjectChangeType, FloatingObjectChangeActionsTables::FloatingObject>;

class TdxFloatingObjectInfo final : public TdxCloneable<TdxFloatingObjectInfo> {
public:
  ZADIVEDIZU_FLOATING_OBJECT_PROPERTIES(ZADIVEDIZU_FLOATING_INFO_ACCESSORS)
  void CopyFrom(const TdxFloatingObjectInfo& ASource) { FValues = ASource.FValues; }
  bool Equals(const TdxFloatingObjectInfo& AOther) const { return FValues == AOther.FValues; }
  uint32_t GetHashCode() const;

private:
  struct TValues {
    ZADIVEDIZU_FLOATING_OBJECT_PROPERTIES(ZADIVEDIZU_FLOATING_INFO_FIELD)
    bool operator==(const TValues&) const = default;
  } FValues;
};
using TdxFloatingObjectInfoCache = TdxPlainInfoCache<TdxFloatingObjectInfo>;

class TdxFloatingObjectOptions : public TdxUseOptions<TdxUseFloatingObjectOption, 23> {
public:
  using TdxUseOptions::TdxUseOptions;
  static TSet GetEmptyFloatingObjectOption() { return Empty(); }
};

struct TdxFloatingObjectPropertyTable {
  using TInfo = TdxFloatingObjectInfo;
  using TUse = TdxUseFloatingObjectOption;
  using TChange = TdxFloatingObjectChangeType;
  ZADIVEDIZU_FLOATING_OBJECT_PROPERTIES(ZADIVEDIZU_FLOATING_TABLE_ENTRY)
};

class TdxFloatingObjectFormatting final
    : public TdxFloatingObjectFormattingBase<TdxFloatingObjectFormatting, TdxFloatingObjectInfo,
                                             TdxFloatingObjectOptions> {
public:
  using P = TdxFloatingObjectPropertyTable;
  using TdxFloatingObjectFormattingBase::TdxFloatingObjectFormattingBase;

  ZADIVEDIZU_FLOATING_OBJECT_PROPERTIES(ZADIVEDIZU_FLOATING_FORMATTING_ACCESSORS)
  // The stacking values.
  template <class TProperty>
  static constexpr bool ActsOnNewValueOnly() {
    return TProperty::Use == TdxUseFloatingObjectOption::UseZOrder ||
           TProperty::Use == TdxUseFloatingObjectOption::UseIsBehindDoc;
  }
  // An actual size rules out the relative sizes.
  template <class TProperty>
  bool SetValue(const typename TProperty::TValue& AValue) {
    if (!TdxFloatingObjectFormattingBase::SetValue<TProperty>(AValue)) return false;
    if constexpr (TProperty::Use == TdxUseFloatingObjectOption::UseActualSize) {
      MutableOptions().SetValue(TdxUseFloatingObjectOption::UseRelativeWidth, false);
      MutableOptions().SetValue(TdxUseFloatingObjectOption::UseRelativeHeight, false);
    }
    return true;
  }
};
class TdxFloatingObjectFormattingCache final
    : public TdxFloatingObjectFormattingCacheBase<TdxFloatingObjectFormatting> {
public:
  using TdxFloatingObjectFormattingCacheBase::TdxFloatingObjectFormattingCacheBase;
};

// An object with a stacking order (greater is in front) and a behind-the-text flag.
class IdxZOrderedObject {
public:
  virtual bool GetIsBehindDoc() const = 0;
  virtual void SetIsBehindDoc(const bool& AValue) = 0;
  virtual int32_t GetZOrder() const = 0;
  virtual void SetZOrder(const int32_t& AValue) = 0;

protected:
  ~IdxZOrderedObject() = default;
};

// Where a floating object stands, as the layout reads it.
class IdxFloatingObjectLocation {
public:
  virtual int32_t GetOffsetX() const = 0;
  virtual int32_t GetOffsetY() const = 0;
  virtual int32_t GetPercentOffsetX() const = 0;
  virtual int32_t GetPercentOffsetY() const = 0;
  virtual TzaDiveDizuShapeHorizontalAlignment GetHorizontalPositionAlignment() const = 0;
  virtual TzaDiveDizuShapeVerticalAlignment GetVerticalPositionAlignment() const = 0;
  virtual TzaDiveDizuShapeRelativeHorizontalPosition GetHorizontalPositionType() const = 0;
  virtual TzaDiveDizuShapeRelativeVerticalPosition GetVerticalPositionType() const = 0;
  virtual TdxFloatingObjectTextWrapType GetTextWrapType() const = 0;
  virtual int32_t GetActualWidth() const = 0;
  virtual int32_t GetActualHeight() const = 0;
  virtual bool GetUseRelativeWidth() const = 0;
  virtual bool GetUseRelativeHeight() const = 0;
  virtual bool GetLayoutInTableCell() const = 0;
  virtual TdxFloatingObjectRelativeWidth GetRelativeWidth() const = 0;
  virtual TdxFloatingObjectRelativeHeight GetRelativeHeight() const = 0;

protected:
  ~IdxFloatingObjectLocation() = default;
};

// The floating object that owns a floating object properties object.
class IdxFloatingObjectPropertiesContainer {
public:
  virtual TdxCustomPieceTable* GetPieceTable() const = 0;
  virtual std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateFloatingObjectPropertiesChangedHistoryItem() = 0;
  virtual void OnFloatingObjectChanged() = 0;

protected:
  ~IdxFloatingObjectPropertiesContainer() = default;
};

class TdxFloatingObjectProperties final
    : public TdxFloatingFamilyProperties<TdxFloatingObjectFormatting, TdxFloatingObjectChangeActionsCalculator>,
      public IdxZOrderedObject,
      public IdxFloatingObjectLocation {
public:
  using P = TdxFloatingObjectPropertyTable;

  // On the owner's piece table (none raises the missing-argument error), at item 0.
  explicit TdxFloatingObjectProperties(IdxFloatingObjectPropertiesContainer& AOwner)
      : TdxFloatingFamilyProperties(AOwner.GetPieceTable()), FOwner(&AOwner) {}

  // Also the stacking values and the location's reads, which override the interfaces'
  // (this class therefore marks no override).
  ZADIVEDIZU_FLOATING_OBJECT_PROPERTIES(ZADIVEDIZU_FLOATING_PROPERTIES_ACCESSORS)

  // The sides of the size and of the offsets; a side set to its current value while
  // the use bit is set changes nothing.
  int32_t GetActualWidth() const { return GetActualSize().cx; }
  int32_t GetActualHeight() const { return GetActualSize().cy; }
  int32_t GetOffsetX() const { return GetOffset().X; }
  int32_t GetOffsetY() const { return GetOffset().Y; }
  int32_t GetPercentOffsetX() const { return GetPercentOffset().X; }
  int32_t GetPercentOffsetY() const { return GetPercentOffset().Y; }
  void SetActualWidth(int32_t AValue);
  void SetActualHeight(int32_t AValue);
  void SetOffsetX(int32_t AValue);
  void SetOffsetY(int32_t AValue);
  void SetPercentOffsetX(int32_t AValue);
  void SetPercentOffsetY(int32_t AValue);

  // Text beside the object.
  bool AllowTextWrapAround() const;
  bool GetCanPutTextAtLeft() const;
  bool GetCanPutTextAtRight() const;
  bool GetPutTextAtLargestSide() const;

  TdxCustomPieceTable* InnerGetPieceTable() const { return GetDocumentModelPart(); }
  // While true, index changes record no undo item and report nothing (the layout
  // fitting a text box to its text).
  bool FDisableHistory = false;

protected:
  std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateIndexChangedHistoryItem() {
    return FOwner->CreateFloatingObjectPropertiesChangedHistoryItem();
  }
  TdxUniqueItemsCache<TdxFloatingObjectFormatting>& GetCache(TdxCustomDocumentModel& ADocumentModel) const;
  void OnIndexChanged() { FOwner->OnFloatingObjectChanged(); }
  void ChangeIndexCore(int32_t ANewIndex, const TdxDocumentModelChangeActions& AChangeActions);
  IdxObtainAffectedRangeListener* GetObtainAffectedRangeListener() const {
    return dynamic_cast<IdxObtainAffectedRangeListener*>(FOwner);
  }

private:
  template <class TProperty, class TSide>
  void SetSide(int32_t AValue, TSide ASide);

  IdxFloatingObjectPropertiesContainer* FOwner;
};

// ---- text boxes ----

#define ZADIVEDIZU_TEXT_BOX_PROPERTIES(X) \
  X(LeftMargin, int32_t)                  \
  X(RightMargin, int32_t)                 \
  X(TopMargin, int32_t)                   \
  X(BottomMargin, int32_t)                \
  X(ResizeShapeToFitText, bool)           \
  X(WrapText, bool)                       \
  X(VerticalAlignment, TdxVerticalAlignment) \
  X(Upright, bool)

enum class TdxUseTextBoxOption : uint8_t {
  UseLeftMargin = 0, UseRightMargin = 1, UseTopMargin = 2, UseBottomMargin = 3, UseResizeShapeToFitText = 4,
  UseWrapText = 5, UseVerticalAlignment = 6, UseUpright = 7
};
enum class TdxTextBoxPropertiesChangeType : uint8_t {
  None = 0, LeftMargin = 1, RightMargin = 2, TopMargin = 3, BottomMargin = 4, ResizeShapeToFitText = 5,
  WrapText = 6, VerticalAlignment = 7, Upright = 8, BatchUpdate = 9
};

namespace FloatingObjectChangeActionsTables {
inline constexpr uint32_t TextBox[] = {0, Relayout, Relayout, Relayout, Relayout,
                                       Relayout, Relayout, Relayout, Relayout, Relayout};
}  // namespace FloatingObjectChangeActionsTables
using TdxTextBoxPropertiesChangeActionsCalculator =
    TdxChangeActionsCalculator<TdxTextBoxPropertiesChangeType, FloatingObjectChangeActionsTables::TextBox>;

class TdxTextBoxInfo final : public TdxCloneable<TdxTextBoxInfo> {
public:
  // Margins of 0.1 inch at the sides and 0.05 inch above and below; text wraps.
  static std::unique_ptr<TdxTextBoxInfo> CreateDefault(const IdxDocumentModelUnitConverter& AUnitConverter);

  ZADIVEDIZU_TEXT_BOX_PROPERTIES(ZADIVEDIZU_FLOATING_INFO_ACCESSORS)
  void CopyFrom(const TdxTextBoxInfo& ASource) { FValues = ASource.FValues; }
  bool Equals(const TdxTextBoxInfo& AOther) const { return FValues == AOther.FValues; }
  uint32_t GetHashCode() const;

private:
  struct TValues {
    ZADIVEDIZU_TEXT_BOX_PROPERTIES(ZADIVEDIZU_FLOATING_INFO_FIELD)
    bool operator==(const TValues&) const = default;
  } FValues;
};

class TdxTextBoxInfoCache final : public TdxUniqueItemsCache<TdxTextBoxInfo> {
public:
  using TdxUniqueItemsCache::TdxUniqueItemsCache;

protected:
  std::unique_ptr<TdxTextBoxInfo> CreateDefaultItem(const IdxDocumentModelUnitConverter& AUnitConverter) override {
    return TdxTextBoxInfo::CreateDefault(AUnitConverter);
  }
};

class TdxTextBoxOptions : public TdxUseOptions<TdxUseTextBoxOption, 8> {
public:
  using TdxUseOptions::TdxUseOptions;
  static TSet GetEmptyTextBoxOption() { return Empty(); }
};

struct TdxTextBoxPropertyTable {
  using TInfo = TdxTextBoxInfo;
  using TUse = TdxUseTextBoxOption;
  using TChange = TdxTextBoxPropertiesChangeType;
  ZADIVEDIZU_TEXT_BOX_PROPERTIES(ZADIVEDIZU_FLOATING_TABLE_ENTRY)
};

class TdxTextBoxFormatting final
    : public TdxFloatingObjectFormattingBase<TdxTextBoxFormatting, TdxTextBoxInfo, TdxTextBoxOptions> {
public:
  using P = TdxTextBoxPropertyTable;
  using TdxFloatingObjectFormattingBase::TdxFloatingObjectFormattingBase;
  ZADIVEDIZU_TEXT_BOX_PROPERTIES(ZADIVEDIZU_FLOATING_FORMATTING_ACCESSORS)
};
class TdxTextBoxFormattingCache final : public TdxFloatingObjectFormattingCacheBase<TdxTextBoxFormatting> {
public:
  using TdxFloatingObjectFormattingCacheBase::TdxFloatingObjectFormattingCacheBase;

protected:
  std::unique_ptr<TdxTextBoxInfo> CreateDefaultInfoItem(const IdxDocumentModelUnitConverter& AUnitConverter) override {
    return TdxTextBoxInfo::CreateDefault(AUnitConverter);
  }
};

// The text box content that owns a text box properties object.
class IdxTextBoxPropertiesContainer {
public:
  virtual TdxCustomPieceTable* GetPieceTable() const = 0;
  virtual std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateTextBoxChangedHistoryItem() = 0;
  virtual void OnTextBoxChanged() = 0;

protected:
  ~IdxTextBoxPropertiesContainer() = default;
};

class TdxTextBoxProperties final
    : public TdxFloatingFamilyProperties<TdxTextBoxFormatting, TdxTextBoxPropertiesChangeActionsCalculator> {
public:
  using P = TdxTextBoxPropertyTable;

  explicit TdxTextBoxProperties(IdxTextBoxPropertiesContainer& AOwner)
      : TdxFloatingFamilyProperties(AOwner.GetPieceTable()), FOwner(&AOwner) {}

  ZADIVEDIZU_TEXT_BOX_PROPERTIES(ZADIVEDIZU_FLOATING_PROPERTIES_ACCESSORS)

protected:
  std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateIndexChangedHistoryItem() override {
    return FOwner->CreateTextBoxChangedHistoryItem();
  }
  TdxUniqueItemsCache<TdxTextBoxFormatting>& GetCache(TdxCustomDocumentModel& ADocumentModel) const override;
  void OnIndexChanged() override { FOwner->OnTextBoxChanged(); }
  IdxObtainAffectedRangeListener* GetObtainAffectedRangeListener() const override {
    return dynamic_cast<IdxObtainAffectedRangeListener*>(FOwner);
  }

private:
  IdxTextBoxPropertiesContainer* FOwner;
};

// ---- shapes ----

// Colours with alpha (0: none); the outline width in model units, the rotation in
// 1/60000 degree.
#define ZADIVEDIZU_SHAPE_PROPERTIES(X) \
  X(FillColor, TdxAlphaColor)          \
  X(OutlineColor, TdxAlphaColor)       \
  X(OutlineWidth, int32_t)             \
  X(Rotation, int32_t)

enum class TdxUsedShapeOption : uint8_t { UseFillColor = 0, UseOutlineColor = 1, UseOutlineWidth = 2, UseRotation = 3 };
enum class TdxShapeChangeType : uint8_t {
  None = 0, FillColor = 1, OutlineColor = 2, OutlineWidth = 3, Rotation = 4, BatchUpdate = 5
};

namespace FloatingObjectChangeActionsTables {
inline constexpr uint32_t Shape[] = {0, Relayout, Relayout, Relayout, Relayout, Relayout};
}  // namespace FloatingObjectChangeActionsTables
using TdxShapeChangeActionsCalculator =
    TdxChangeActionsCalculator<TdxShapeChangeType, FloatingObjectChangeActionsTables::Shape>;

class TdxShapeInfo final : public TdxCloneable<TdxShapeInfo> {
public:
  ZADIVEDIZU_SHAPE_PROPERTIES(ZADIVEDIZU_FLOATING_INFO_ACCESSORS)
  void CopyFrom(const TdxShapeInfo& ASource) { FValues = ASource.FValues; }
  bool Equals(const TdxShapeInfo& AOther) const { return FValues == AOther.FValues; }
  uint32_t GetHashCode() const;

private:
  struct TValues {
    ZADIVEDIZU_SHAPE_PROPERTIES(ZADIVEDIZU_FLOATING_INFO_FIELD)
    bool operator==(const TValues&) const = default;
  } FValues;
};
using TdxShapeInfoCache = TdxPlainInfoCache<TdxShapeInfo>;

class TdxShapeOptions : public TdxUseOptions<TdxUsedShapeOption, 4> {
public:
  using TdxUseOptions::TdxUseOptions;
  static TSet GetEmptyShapeOption() { return Empty(); }
};

struct TdxShapePropertyTable {
  using TInfo = TdxShapeInfo;
  using TUse = TdxUsedShapeOption;
  using TChange = TdxShapeChangeType;
  ZADIVEDIZU_SHAPE_PROPERTIES(ZADIVEDIZU_FLOATING_TABLE_ENTRY)
};

class TdxShapeFormatting final
    : public TdxFloatingObjectFormattingBase<TdxShapeFormatting, TdxShapeInfo, TdxShapeOptions> {
public:
  using P = TdxShapePropertyTable;
  using TdxFloatingObjectFormattingBase::TdxFloatingObjectFormattingBase;
  ZADIVEDIZU_SHAPE_PROPERTIES(ZADIVEDIZU_FLOATING_FORMATTING_ACCESSORS)
};
class TdxShapeFormattingCache final : public TdxFloatingObjectFormattingCacheBase<TdxShapeFormatting> {
public:
  using TdxFloatingObjectFormattingCacheBase::TdxFloatingObjectFormattingCacheBase;
};

// The floating object that owns a shape.
class IdxShapeContainer {
public:
  virtual TdxCustomPieceTable* GetPieceTable() const = 0;
  virtual void OnShapeChanged() = 0;
  virtual std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateShapeChangedHistoryItem() = 0;

protected:
  ~IdxShapeContainer() = default;
};

class TdxShape final : public TdxFloatingFamilyProperties<TdxShapeFormatting, TdxShapeChangeActionsCalculator> {
public:
  using P = TdxShapePropertyTable;

  explicit TdxShape(IdxShapeContainer& AOwner) : TdxFloatingFamilyProperties(AOwner.GetPieceTable()), FOwner(&AOwner) {}

  ZADIVEDIZU_SHAPE_PROPERTIES(ZADIVEDIZU_FLOATING_PROPERTIES_ACCESSORS)

protected:
  std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateIndexChangedHistoryItem() override {
    return FOwner->CreateShapeChangedHistoryItem();
  }
  TdxUniqueItemsCache<TdxShapeFormatting>& GetCache(TdxCustomDocumentModel& ADocumentModel) const override;
  void OnIndexChanged() override { FOwner->OnShapeChanged(); }
  IdxObtainAffectedRangeListener* GetObtainAffectedRangeListener() const override {
    return dynamic_cast<IdxObtainAffectedRangeListener*>(FOwner);
  }

private:
  IdxShapeContainer* FOwner;
};

#undef ZADIVEDIZU_FLOATING_INFO_ACCESSORS
#undef ZADIVEDIZU_FLOATING_INFO_FIELD
#undef ZADIVEDIZU_FLOATING_TABLE_ENTRY
#undef ZADIVEDIZU_FLOATING_FORMATTING_ACCESSORS
#undef ZADIVEDIZU_FLOATING_PROPERTIES_ACCESSORS

// ---- stacking ----

// The arrange commands' stacking of a list of objects and the renumbering after a
// document is read. Only z-orders and behind-the-text flags change, each through the
// object's own setter; the list itself keeps its order.
class TdxZOrderManager {
public:
  using TObjects = std::vector<IdxZOrderedObject*>;

  virtual ~TdxZOrderManager() = default;
  virtual void BringToFront(const TObjects& AObjects, int32_t AObjectIndex);
  virtual void BringForward(const TObjects& AObjects, int32_t AObjectIndex);
  virtual void SendBackward(const TObjects& AObjects, int32_t AObjectIndex);
  virtual void SendToBack(const TObjects& AObjects, int32_t AObjectIndex);
  void Swap(const TObjects& AObjects, int32_t AObjectIndex, int32_t ASecondIndex);
  // Raises the objects strictly between AFrom and ATo while none is above its predecessor.
  void IncrementZOrders(const TObjects& AFloatingObjectList, int32_t AFrom, int32_t ATo);
  // Front objects numbered from 0 or 1, then every object behind the text (and every
  // front one with a negative z-order, which moves behind) numbered from 1.
  void Normalize(const TObjects& AObjects);
};

class TdxZOrderedObjectComparer {
public:
  static int32_t Compare(const IdxZOrderedObject& ALeft, const IdxZOrderedObject& ARight);
};
