#pragma once

// Table, row and cell formatting.
//
// Each of the three is a properties object (TdxPropertiesBase) whose cached item is a
// use mask: which of its properties are set at this level. The values live in
// sub-objects, each an index-based family of its own: widths, heights, margins,
// borders, general settings and, for tables, a floating position. A sub-object
// announces every assignment to its owner (BeginChanging/EndChanging), which sets the
// property's use bit even when the value stays, and forwards its change actions to
// the owner, which reports them for the range its subscribers name, or collects them
// while a properties update is open and reports their union once at its end.
//
// Merged properties fold several levels (element, styles, document defaults) into one
// flat record: a value comes from the first level whose mask has its bit.

#include "foundation/dxFontHelpers.h"
#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.Borders.h"
#include "model/zaDiveDizu.DocumentModel.IndexBasedObject.h"
#include "platform/Platform.EnumSet.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

class TdxTableProperties;
class TdxTableRowProperties;
class TdxTableCellProperties;

// The value types.

enum class TzaDiveDizuTableLayoutType : uint8_t { Fixed = 0, Autofit = 1 };
enum class TzaDiveDizuTableLookType : uint8_t {
  ApplyFirstRow = 0, ApplyLastRow = 1, ApplyFirstColumn = 2, ApplyLastColumn = 3, DoNotApplyRowBanding = 4,
  DoNotApplyColumnBanding = 5
};
using TzaDiveDizuTableLookTypes = TdxEnumSet<TzaDiveDizuTableLookType, 6>;
enum class TzaDiveDizuTableRowAlignment : uint8_t { Both = 0, Center = 1, Distribute = 2, Left = 3, NumTab = 4, Right = 5 };
enum class TdxHorizontalAlignMode : uint8_t { None = 0, Center = 1, Inside = 2, Left = 3, Outside = 4, Right = 5 };
enum class TdxVerticalAlignMode : uint8_t {
  None = 0, Bottom = 1, Center = 2, Inline = 3, Inside = 4, Outside = 5, Top = 6
};
enum class TdxHorizontalAnchorTypes : uint8_t { Margin = 0, Page = 1, Column = 2 };
enum class TdxVerticalAnchorTypes : uint8_t { Margin = 0, Page = 1, Paragraph = 2 };
enum class TdxTextWrapping : uint8_t { Never = 0, Around = 1 };
enum class TdxMergingState : uint8_t { None = 0, Continue = 1, Restart = 2 };
enum class TdxShadingPattern : uint8_t {
  Clear = 0, DiagCross = 1, DiagStripe = 2, HorzCross = 3, HorzStripe = 4, Nil = 5, Pct5 = 6, Pct10 = 7, Pct12 = 8,
  Pct15 = 9, Pct20 = 10, Pct25 = 11, Pct30 = 12, Pct35 = 13, Pct37 = 14, Pct40 = 15, Pct45 = 16, Pct50 = 17,
  Pct55 = 18, Pct60 = 19, Pct62 = 20, Pct65 = 21, Pct70 = 22, Pct75 = 23, Pct80 = 24, Pct85 = 25, Pct87 = 26,
  Pct90 = 27, Pct95 = 28, ReverseDiagStripe = 29, Solid = 30, ThinDiagCross = 31, ThinDiagStripe = 32,
  ThinHorzCross = 33, ThinHorzStripe = 34, ThinReverseDiagStripe = 35, ThinVertStripe = 36, VertStripe = 37
};
// The parts of a table that a table style formats on their own.
enum class TzaDiveDizuConditionalTableStyleFormattingType : uint8_t {
  BottomLeftCell = 0, BottomRightCell = 1, TopLeftCell = 2, TopRightCell = 3, EvenRowBanding = 4, OddRowBanding = 5,
  EvenColumnBanding = 6, OddColumnBanding = 7, LastColumn = 8, FirstColumn = 9, LastRow = 10, FirstRow = 11,
  WholeTable = 12
};
using TzaDiveDizuConditionalTableStyleFormattingTypes = TdxEnumSet<TzaDiveDizuConditionalTableStyleFormattingType, 13>;

// Change types; each calculator gives the change actions of one type.

enum class TdxTableGeneralSettingsChangeType : uint8_t {
  None = 0, TableLayout = 1, TableLook = 2, TableStyleColumnBandSize = 3, TableStyleRowBandSize = 4,
  IsTableOverlap = 5, BackgroundColor = 6, BatchUpdate = 7, TableAlignment = 8, AvoidDoubleBorders = 9
};
constexpr size_t TdxTableGeneralSettingsChangeTypeCount = 10;

enum class TdxTableFloatingPositionChangeType : uint8_t {
  None = 0, LeftFromText = 1, RightFromText = 2, TopFromText = 3, BottomFromText = 4, TableHorizontalPosition = 5,
  TableVerticalPosition = 6, HorizontalAlign = 7, VerticalAlign = 8, HorizontalAnchor = 9, VerticalAnchor = 10,
  TextWrapping = 11, BatchUpdate = 12
};
constexpr size_t TdxTableFloatingPositionChangeTypeCount = 13;

enum class TdxTableRowChangeType : uint8_t {
  None = 0, Header = 1, HideCellMark = 2, CantSplit = 3, TableRowAlignment = 4, TableRowConditionalFormatting = 5,
  GridAfter = 6, GridBefore = 7, BatchUpdate = 8
};
constexpr size_t TdxTableRowChangeTypeCount = 9;

enum class TdxTableCellChangeType : uint8_t {
  None = 0, HideCellMark = 1, NoWrap = 2, FitText = 3, TextDirection = 4, VerticalAlignment = 5, ColumnSpan = 6,
  HorizontalMerging = 7, VerticalMerging = 8, ConditionalFormatting = 9, BackgroundColor = 10, ForegroundColor = 11,
  Shading = 12, BatchUpdate = 13
};
constexpr size_t TdxTableCellChangeTypeCount = 14;

class TdxTableGeneralSettingsChangeActionsCalculator {
public:
  static constexpr TdxTableGeneralSettingsChangeType BatchUpdate = TdxTableGeneralSettingsChangeType::BatchUpdate;
  static TdxDocumentModelChangeActions CalculateChangeActions(TdxTableGeneralSettingsChangeType AChangeType);
};
class TdxTableFloatingPositionChangeActionsCalculator {
public:
  static constexpr TdxTableFloatingPositionChangeType BatchUpdate = TdxTableFloatingPositionChangeType::BatchUpdate;
  static TdxDocumentModelChangeActions CalculateChangeActions(TdxTableFloatingPositionChangeType AChangeType);
};
class TdxTableRowChangeActionsCalculator {
public:
  static constexpr TdxTableRowChangeType BatchUpdate = TdxTableRowChangeType::BatchUpdate;
  static TdxDocumentModelChangeActions CalculateChangeActions(TdxTableRowChangeType AChangeType);
};
class TdxTableCellChangeActionsCalculator {
public:
  static constexpr TdxTableCellChangeType BatchUpdate = TdxTableCellChangeType::BatchUpdate;
  static TdxDocumentModelChangeActions CalculateChangeActions(TdxTableCellChangeType AChangeType);
};

// Use masks.

// A use bit and the property it marks. A property without a bit (mask 0) counts as
// set at every level.
struct TdxUseBit {
  TdxProperties Property;
  int32_t Mask;
};
constexpr int32_t TdxAlwaysUsed = 0;

// The use mask of table, row or cell properties. T names its bits (MaskUse…), lists
// them in UseBits and gives the mask of a root style that sets everything
// (RootStyleValue).
template <class T>
class TdxTableElementPropertiesOptions : public TdxCloneable<T> {
public:
  TdxTableElementPropertiesOptions() = default;
  explicit TdxTableElementPropertiesOptions(int32_t AValue) : FValue(AValue) {}

  int32_t Value() const { return FValue; }
  void SetValue(int32_t AValue) { FValue = AValue; }
  // True when the mask shares a bit with AMask.
  bool GetVal(int32_t AMask) const { return (FValue & AMask) != 0; }
  void SetVal(int32_t AMask, bool AValue) { FValue = AValue ? FValue | AMask : FValue & ~AMask; }
  void CopyFrom(const T& ASource) { FValue = ASource.Value(); }
  bool Equals(const T& AOther) const { return FValue == AOther.Value(); }
  uint32_t GetHashCode() const { return static_cast<uint32_t>(FValue); }

private:
  int32_t FValue = 0;
};

class TdxTablePropertiesOptions final : public TdxTableElementPropertiesOptions<TdxTablePropertiesOptions> {
public:
  using TdxTableElementPropertiesOptions::TdxTableElementPropertiesOptions;

  static constexpr int32_t MaskUseLeftMargin = 0x1;
  static constexpr int32_t MaskUseRightMargin = 0x2;
  static constexpr int32_t MaskUseTopMargin = 0x4;
  static constexpr int32_t MaskUseBottomMargin = 0x8;
  static constexpr int32_t MaskUseCellSpacing = 0x10;
  static constexpr int32_t MaskUseTableIndent = 0x20;
  static constexpr int32_t MaskUseTableLayout = 0x40;
  static constexpr int32_t MaskUseTableLook = 0x80;
  static constexpr int32_t MaskUsePreferredWidth = 0x100;
  static constexpr int32_t MaskUseTableStyleColBandSize = 0x200;
  static constexpr int32_t MaskUseTableStyleRowBandSize = 0x400;
  static constexpr int32_t MaskUseTableOverlap = 0x800;
  static constexpr int32_t MaskUseFloatingPosition = 0x1000;
  static constexpr int32_t MaskUseLeftBorder = 0x2000;
  static constexpr int32_t MaskUseRightBorder = 0x4000;
  static constexpr int32_t MaskUseTopBorder = 0x8000;
  static constexpr int32_t MaskUseBottomBorder = 0x10000;
  static constexpr int32_t MaskUseInsideHorizontalBorder = 0x20000;
  static constexpr int32_t MaskUseInsideVerticalBorder = 0x40000;
  static constexpr int32_t MaskUseBackgroundColor = 0x80000;
  static constexpr int32_t MaskUseTableAlignment = 0x100000;
  static constexpr int32_t MaskUseAvoidDoubleBorders = 0x200000;
  static constexpr int32_t RootStyleValue = 0x7FFFFFFF;

  static constexpr TdxUseBit UseBits[] = {
      {TdxProperties::LeftMargin, MaskUseLeftMargin},
      {TdxProperties::RightMargin, MaskUseRightMargin},
      {TdxProperties::TopMargin, MaskUseTopMargin},
      {TdxProperties::BottomMargin, MaskUseBottomMargin},
      {TdxProperties::CellSpacing, MaskUseCellSpacing},
      {TdxProperties::TableIndent, MaskUseTableIndent},
      {TdxProperties::TableLayout, MaskUseTableLayout},
      {TdxProperties::TableLook, MaskUseTableLook},
      {TdxProperties::PreferredWidth, MaskUsePreferredWidth},
      {TdxProperties::TableStyleColumnBandSize, MaskUseTableStyleColBandSize},
      {TdxProperties::TableStyleRowBandSize, MaskUseTableStyleRowBandSize},
      {TdxProperties::IsTableOverlap, MaskUseTableOverlap},
      {TdxProperties::TableFloatingPosition, MaskUseFloatingPosition},
      {TdxProperties::LeftBorder, MaskUseLeftBorder},
      {TdxProperties::RightBorder, MaskUseRightBorder},
      {TdxProperties::TopBorder, MaskUseTopBorder},
      {TdxProperties::BottomBorder, MaskUseBottomBorder},
      {TdxProperties::InsideHorizontalBorder, MaskUseInsideHorizontalBorder},
      {TdxProperties::InsideVerticalBorder, MaskUseInsideVerticalBorder},
      {TdxProperties::BackgroundColor, MaskUseBackgroundColor},
      {TdxProperties::TableAlignment, MaskUseTableAlignment},
      {TdxProperties::AvoidDoubleBorders, MaskUseAvoidDoubleBorders},
  };

  // The query mask for a cell's border: a cell inside the table takes its left and
  // right borders from the inside vertical border, its top and bottom ones from the
  // inside horizontal border.
  static int32_t OuterOrInside(int32_t AMask, bool AIsBorderCell);
};

class TdxTableRowPropertiesOptions final : public TdxTableElementPropertiesOptions<TdxTableRowPropertiesOptions> {
public:
  using TdxTableElementPropertiesOptions::TdxTableElementPropertiesOptions;

  static constexpr int32_t MaskUseHeight = 0x1;
  static constexpr int32_t MaskUseCantSplit = 0x2;
  static constexpr int32_t MaskUseHideCellMark = 0x4;
  static constexpr int32_t MaskUseGridBefore = 0x8;
  static constexpr int32_t MaskUseGridAfter = 0x10;
  static constexpr int32_t MaskUseWidthBefore = 0x20;
  static constexpr int32_t MaskUseWidthAfter = 0x40;
  static constexpr int32_t MaskUseCellSpacing = 0x80;
  static constexpr int32_t MaskUseTableRowAlignment = 0x100;
  static constexpr int32_t MaskUseHeader = 0x400;
  static constexpr int32_t RootStyleValue = 0x07FFFFFF;

  static constexpr TdxUseBit UseBits[] = {
      {TdxProperties::RowHeight, MaskUseHeight},
      {TdxProperties::CantSplit, MaskUseCantSplit},
      {TdxProperties::HideCellMark, MaskUseHideCellMark},
      {TdxProperties::Header, MaskUseHeader},
      {TdxProperties::GridBefore, MaskUseGridBefore},
      {TdxProperties::GridAfter, MaskUseGridAfter},
      {TdxProperties::WidthBefore, MaskUseWidthBefore},
      {TdxProperties::WidthAfter, MaskUseWidthAfter},
      {TdxProperties::CellSpacing, MaskUseCellSpacing},
      {TdxProperties::TableRowAlignment, MaskUseTableRowAlignment},
  };
};

class TdxTableCellPropertiesOptions final : public TdxTableElementPropertiesOptions<TdxTableCellPropertiesOptions> {
public:
  using TdxTableElementPropertiesOptions::TdxTableElementPropertiesOptions;

  static constexpr int32_t MaskUsePreferredWidth = 0x1;
  static constexpr int32_t MaskUseHideCellMark = 0x2;
  static constexpr int32_t MaskUseNoWrap = 0x4;
  static constexpr int32_t MaskUseFitText = 0x8;
  static constexpr int32_t MaskUseLeftMargin = 0x10;
  static constexpr int32_t MaskUseRightMargin = 0x20;
  static constexpr int32_t MaskUseTopMargin = 0x40;
  static constexpr int32_t MaskUseBottomMargin = 0x80;
  static constexpr int32_t MaskUseTextDirection = 0x100;
  static constexpr int32_t MaskUseVerticalAlignment = 0x200;
  static constexpr int32_t MaskUseCellConditionalFormatting = 0x800;
  static constexpr int32_t MaskUseLeftBorder = 0x1000;
  static constexpr int32_t MaskUseRightBorder = 0x2000;
  static constexpr int32_t MaskUseTopBorder = 0x4000;
  static constexpr int32_t MaskUseBottomBorder = 0x8000;
  static constexpr int32_t MaskUseInsideHorizontalBorder = 0x10000;
  static constexpr int32_t MaskUseInsideVerticalBorder = 0x20000;
  static constexpr int32_t MaskUseTopLeftDiagonalBorder = 0x40000;
  static constexpr int32_t MaskUseTopRightDiagonalBorder = 0x80000;
  static constexpr int32_t MaskUseBackgroundColor = 0x100000;
  static constexpr int32_t MaskUseForegroundColor = 0x200000;
  static constexpr int32_t MaskUseShading = 0x400000;
  static constexpr int32_t RootStyleValue = 0x07FFFFFF;

  static constexpr TdxUseBit UseBits[] = {
      {TdxProperties::PreferredWidth, MaskUsePreferredWidth},
      {TdxProperties::HideCellMark, MaskUseHideCellMark},
      {TdxProperties::NoWrap, MaskUseNoWrap},
      {TdxProperties::FitText, MaskUseFitText},
      {TdxProperties::LeftMargin, MaskUseLeftMargin},
      {TdxProperties::RightMargin, MaskUseRightMargin},
      {TdxProperties::TopMargin, MaskUseTopMargin},
      {TdxProperties::BottomMargin, MaskUseBottomMargin},
      {TdxProperties::TextDirection, MaskUseTextDirection},
      {TdxProperties::VerticalAlignment, MaskUseVerticalAlignment},
      {TdxProperties::CellConditionalFormatting, MaskUseCellConditionalFormatting},
      {TdxProperties::LeftBorder, MaskUseLeftBorder},
      {TdxProperties::RightBorder, MaskUseRightBorder},
      {TdxProperties::TopBorder, MaskUseTopBorder},
      {TdxProperties::BottomBorder, MaskUseBottomBorder},
      {TdxProperties::InsideHorizontalBorder, MaskUseInsideHorizontalBorder},
      {TdxProperties::InsideVerticalBorder, MaskUseInsideVerticalBorder},
      {TdxProperties::TopLeftDiagonalBorder, MaskUseTopLeftDiagonalBorder},
      {TdxProperties::TopRightDiagonalBorder, MaskUseTopRightDiagonalBorder},
      {TdxProperties::BackgroundColor, MaskUseBackgroundColor},
      {TdxProperties::ForegroundColor, MaskUseForegroundColor},
      {TdxProperties::Shading, MaskUseShading},
      {TdxProperties::ColumnSpan, TdxAlwaysUsed},
      {TdxProperties::VerticalMerging, TdxAlwaysUsed},
  };

  // Column span and vertical merging count as set at every level.
  bool GetOptionsUseColumnSpan() const { return true; }
  bool GetOptionsUseVerticalMerging() const { return true; }
};

// Item 0 sets nothing; item 1, appended without a lookup, is the mask of a root style
// that sets everything.
template <class TOptions>
class TdxTableElementOptionsCache : public TdxUniqueItemsCache<TOptions> {
public:
  using TdxUniqueItemsCache<TOptions>::TdxUniqueItemsCache;

protected:
  void InitItems(const IdxDocumentModelUnitConverter& AUnitConverter) override {
    TdxUniqueItemsCache<TOptions>::InitItems(AUnitConverter);
    AddRootStyleOptions();
  }
  std::unique_ptr<TOptions> CreateDefaultItem(const IdxDocumentModelUnitConverter&) override {
    return std::make_unique<TOptions>();
  }

private:
  void AddRootStyleOptions() { this->AppendItem(std::make_unique<TOptions>(TOptions::RootStyleValue)); }
};

using TdxTablePropertiesOptionsCache = TdxTableElementOptionsCache<TdxTablePropertiesOptions>;
using TdxTableRowPropertiesOptionsCache = TdxTableElementOptionsCache<TdxTableRowPropertiesOptions>;
using TdxTableCellPropertiesOptionsCache = TdxTableElementOptionsCache<TdxTableCellPropertiesOptions>;

// An info cache whose item 0 is T::CreateDefaultItem(), the document default, which
// differs from a new record.
template <class T>
class TdxTableInfoCache : public TdxUniqueItemsCache<T> {
public:
  using TdxUniqueItemsCache<T>::TdxUniqueItemsCache;

protected:
  std::unique_ptr<T> CreateDefaultItem(const IdxDocumentModelUnitConverter&) override {
    return T::CreateDefaultItem();
  }
};

// The properties base.

// The owner of borders, which records their use bits in its mask.
class IdxPropertiesContainerWithMask : public virtual IdxPropertiesContainer {
public:
  virtual bool GetUse(int32_t AMask) const = 0;

protected:
  ~IdxPropertiesContainerWithMask() = default;
};

// The document's default table, cell and row properties; the full document model
// provides them.
class IdxDefaultTablePropertiesContainer {
public:
  virtual TdxTableProperties& GetDefaultTableProperties() const = 0;
  virtual TdxTableCellProperties& GetDefaultTableCellProperties() const = 0;
  virtual TdxTableRowProperties& GetDefaultTableRowProperties() const = 0;

protected:
  ~IdxDefaultTablePropertiesContainer() = default;
};

// One step of a merge: a use bit and what it covers, copied from ASource to ATarget
// (properties objects or combined records).
template <class T>
struct TdxMergeStep {
  int32_t Mask;
  void (*Copy)(T& ATarget, const T& ASource);
};

// Reads and writes the use bit of one property in a mask.
template <class TOptions>
class TdxBoolPropertyAccessor {
public:
  explicit TdxBoolPropertyAccessor(int32_t AMask) : FMask(AMask) {}
  bool Get(const TOptions& AOptions) const { return FMask == TdxAlwaysUsed || AOptions.GetVal(FMask); }
  void Set(TOptions& AOptions, bool AValue) const {
    if (FMask != TdxAlwaysUsed) AOptions.SetVal(FMask, AValue);
  }

private:
  int32_t FMask;
};

// Table, row or cell properties: the use mask as the cached item, the owner of the
// sub-objects that hold the values.
//
// Open, every sub-object change sets its use bit at once, in a history transaction of
// its own, and its change actions are reported at once. Suspended (inside
// BeginPropertiesUpdate … EndPropertiesUpdate, which nest), one history transaction
// spans everything, the use bits collect in the mask's working copy and the change
// actions in FDeferredChanges; the outermost end reports their union once and stores
// the mask. The range comes from the subscribers of OnObtainAffectedRange.
template <class TOptions>
class TdxPropertiesBase : public TzaDiveDizuIndexBasedObject<TOptions>, public IdxPropertiesContainerWithMask {
public:
  using TBase = TzaDiveDizuIndexBasedObject<TOptions>;

  explicit TdxPropertiesBase(TdxCustomPieceTable* ADocumentModelPart) : TBase(ADocumentModelPart) {}

  // Marks the property as used and opens a history transaction (none while suspended).
  void BeginChanging(TdxProperties AChangedProperty) override;
  void EndChanging() override;
  void BeginPropertiesUpdate() override;
  void EndPropertiesUpdate() override;
  void RaiseObtainAffectedRange(TdxObtainAffectedRangeEventArgs& E) override { TBase::RaiseObtainAffectedRange(E); }
  // The property is inherited again; nothing changes when its bit is clear.
  void ResetPropertyUse(TdxProperties AChangedProperty) override;
  // Collected while suspended. An empty set is not reported: a use mask change has no
  // actions of its own.
  void ApplyChanges(const TdxDocumentModelChangeActions& AChangeActions) override;
  // The current mask (the working copy while suspended) has a bit of AMask.
  bool GetUse(int32_t AMask) const override { return this->GetInfo().GetVal(AMask); }

  int32_t GetUseValue() const { return this->GetInfo().Value(); }
  bool GetIsSuspendUpdateOptions() const { return FSuspendCount > 0; }
  TdxCustomPieceTable* GetPieceTable() const { return this->GetDocumentModelPart(); }
  // Nothing set, values kept.
  void ResetAllUse() { ReplaceUseValue(0); }
  // The bits of AMask cleared, values kept.
  void ResetUse(int32_t AMask) { ReplaceUseValue(GetUseValue() & ~AMask); }
  // The accessor of a property's use bit; none for a property this level does not have.
  static std::optional<TdxBoolPropertyAccessor<TOptions>> GetAccessor(TdxProperties AChangedProperty);

protected:
  TdxDocumentModelChangeActions GetBatchUpdateChangeActions() const override { return {}; }
  // The whole mask as one undoable change (into the working copy while suspended).
  void ReplaceUseValue(int32_t AValue);
  // AChange inside one properties update, which ends also on failure.
  template <class F>
  void InPropertiesUpdate(F&& AChange) {
    BeginPropertiesUpdate();
    TryFinally(AChange, [this] { EndPropertiesUpdate(); });
  }
  // AChange inside one document-model update and one properties update.
  template <class F>
  void InCopyUpdate(F&& AChange) {
    InUpdate(*this->GetDocumentModel(), [&] { InPropertiesUpdate(AChange); });
  }
  // ACopyDefaults(the document's defaults), then no use bits, in one history
  // transaction, which closes also on failure. The document model must provide
  // IdxDefaultTablePropertiesContainer (else the internal error).
  template <class F>
  void ResetToDefaults(F&& ACopyDefaults) {
    InHistoryTransaction([&] {
      ACopyDefaults(DefaultPropertiesContainer());
      ResetAllUse();
    });
  }
  // Each step whose bit is clear at ATarget and set at ASource; the copy sets the bit
  // at ATarget through the sub-object's owner.
  template <class TProperties>
  static void MergeUnset(TProperties& ATarget, const TProperties& ASource,
                         std::span<const TdxMergeStep<TProperties>> ASteps) {
    for (const TdxMergeStep<TProperties>& step : ASteps)
      if (!ATarget.GetUse(step.Mask) && ASource.GetUse(step.Mask)) step.Copy(ATarget, ASource);
  }

private:
  std::optional<typename TBase::TInfoForModification> ModifiedOptions(TdxProperties AChangedProperty, bool AUse);
  IdxDefaultTablePropertiesContainer& DefaultPropertiesContainer() const;
  template <class F>
  void InHistoryTransaction(F&& ABody) {
    TdxDocumentHistory& history = *this->GetDocumentModel()->History();
    history.BeginTransaction();
    TryFinally(ABody, [&] { history.EndTransaction(); });
  }

  int32_t FSuspendCount = 0;
  TdxDocumentModelChangeActions FDeferredChanges;
};

extern template class TdxPropertiesBase<TdxTablePropertiesOptions>;
extern template class TdxPropertiesBase<TdxTableRowPropertiesOptions>;
extern template class TdxPropertiesBase<TdxTableCellPropertiesOptions>;

// Table and cell properties, which also own cell margins: their margin use bits are
// TOptions::MaskUse…Margin.
template <class TOptions>
class TdxPropertiesWithMarginsBase : public TdxPropertiesBase<TOptions>, public IdxCellMarginsContainer {
public:
  using TdxPropertiesBase<TOptions>::TdxPropertiesBase;

  bool GetUseLeftMargin() const override { return this->GetUse(TOptions::MaskUseLeftMargin); }
  bool GetUseRightMargin() const override { return this->GetUse(TOptions::MaskUseRightMargin); }
  bool GetUseTopMargin() const override { return this->GetUse(TOptions::MaskUseTopMargin); }
  bool GetUseBottomMargin() const override { return this->GetUse(TOptions::MaskUseBottomMargin); }
};

// Units of table elements.

// The cell spacing of a table or row and a table's indent.
class TdxCellSpacing final : public TdxPropertySide<TdxPropertyWidthUnit, TdxProperties::CellSpacing> {
public:
  using TdxPropertySide::TdxPropertySide;
};
class TdxTableIndent final : public TdxPropertySide<TdxPropertyWidthUnit, TdxProperties::TableIndent> {
public:
  using TdxPropertySide::TdxPropertySide;
};
// The widths a row leaves before its first and after its last cell; a whole-value
// change reports table geometry like a change of type or value.
class TdxWidthBefore final : public TdxPropertySide<TdxPropertyWidthUnit, TdxProperties::WidthBefore> {
public:
  using TdxPropertySide::TdxPropertySide;
};
class TdxWidthAfter final : public TdxPropertySide<TdxPropertyWidthUnit, TdxProperties::WidthAfter> {
public:
  using TdxPropertySide::TdxPropertySide;
};

// A row's height; every change reports table geometry.
class TdxRowHeight final : public TdxHeightUnit {
public:
  using TdxHeightUnit::TdxHeightUnit;

protected:
  void OnBeginAssign() override { BeginAssign(TdxProperties::RowHeight); }
  TdxDocumentModelChangeActions GetBatchUpdateChangeActions() const override {
    return TdxDocumentModelChangeActions::FromBits(TdxTableGeometryChangeActions);
  }
};

// General settings.

// One general setting: its accessors on the info, the owner's property it marks, the
// name of its change and, for counts, the least value it takes (TRange::Minimum,
// refused naming TRange::Name).
template <auto AGetter, auto ASetter, TdxProperties AProperty, auto AChangeType, class TRange = void>
struct TdxTableSetting : TdxFormattingProperty<AGetter, ASetter, AProperty, AChangeType> {
  using TBase = TdxFormattingProperty<AGetter, ASetter, AProperty, AChangeType>;
  static constexpr TdxProperties Property = AProperty;
  static void Check(const typename TBase::TValue& AValue) {
    if constexpr (!std::is_void_v<TRange>) CheckNotBelow(AValue, TRange::Minimum, TRange::Name);
  }
};

// The general settings of a table element, owned by its properties. A setter checks
// the value, then begins a document-model update and tells the owner (which marks the
// property as used), changes the value when it differs, tells the owner the change is
// over and ends the update, also on failure. Change reports go to the owner.
// TCopyOrder lists the settings a value-by-value copy sets, in its order.
template <class TInfo, class TCalculator, class TCopyOrder>
class TdxTableElementGeneralSettings : public TdxPropertiesContainerPart<TInfo> {
public:
  using TBase = TdxPropertiesContainerPart<TInfo>;

  TdxTableElementGeneralSettings(TdxCustomPieceTable* APieceTable, IdxPropertiesContainer& AOwner)
      : TBase(APieceTable, &AOwner) {}

  void BeginChanging(TdxProperties AChangedProperty) {
    this->GetDocumentModel()->BeginUpdate();
    this->Owner()->BeginChanging(AChangedProperty);
  }
  void EndChanging() {
    this->Owner()->EndChanging();
    this->GetDocumentModel()->EndUpdate();
  }

  // The index copy and the value copy of an info, as for every family.
  using TBase::CopyFrom;
  // Value by value through the setters, so each marks its property at the owner; one
  // change with the batch actions, in one owner properties update.
  void CopyFrom(const TdxTableElementGeneralSettings& ANewSettings) {
    const TInfo& source = ANewSettings.GetInfo();
    this->Owner()->BeginPropertiesUpdate();
    TryFinally(
        [&] {
          InUpdate(*this, [&] {
            TCopyOrder::ForEach([&](auto ASetting) {
              using TSetting = decltype(ASetting);
              this->template SetSetting<TSetting>(TSetting::Get(source));
            });
          });
        },
        [this] { this->Owner()->EndPropertiesUpdate(); });
  }

protected:
  TdxDocumentModelChangeActions GetBatchUpdateChangeActions() const override {
    return TCalculator::CalculateChangeActions(TCalculator::BatchUpdate);
  }
  template <class TSetting>
  decltype(auto) GetSetting() const {
    return TSetting::Get(this->GetInfo());
  }
  template <class TSetting>
  void SetSetting(const typename TSetting::TValue& AValue) {
    TSetting::Check(AValue);
    BeginChanging(TSetting::Property);
    TryFinally(
        [&] {
          if (TSetting::Get(this->GetInfo()) == AValue) return;
          this->SetPropertyValue(
              [](TInfo& AInfo, const typename TSetting::TValue& ANewValue) {
                TSetting::Set(AInfo, ANewValue);
                return TCalculator::CalculateChangeActions(TSetting::ChangeType);
              },
              AValue);
        },
        [this] { EndChanging(); });
  }
};

// The table-wide settings. A new record holds zeros; the document default
// (CreateDefaultItem) has band sizes 1, overlap allowed, layout Autofit and alignment
// Left.
class TdxTableGeneralSettingsInfo final : public TdxCloneable<TdxTableGeneralSettingsInfo> {
public:
  static std::unique_ptr<TdxTableGeneralSettingsInfo> CreateDefaultItem();

  void CopyFrom(const TdxTableGeneralSettingsInfo& ASource) { FValues = ASource.FValues; }
  bool Equals(const TdxTableGeneralSettingsInfo& AOther) const { return FValues == AOther.FValues; }
  uint32_t GetHashCode() const {
    return HashOfValues(FValues.FTableStyleColumnBandSize, FValues.FTableStyleRowBandSize, FValues.FTableLayout, FValues.FBackgroundColor, FValues.FTableAlignment);
  }

  int32_t GetTableStyleColumnBandSize() const { return FValues.FTableStyleColumnBandSize; }
  void SetTableStyleColumnBandSize(int32_t AValue) { FValues.FTableStyleColumnBandSize = AValue; }
  int32_t GetTableStyleRowBandSize() const { return FValues.FTableStyleRowBandSize; }
  void SetTableStyleRowBandSize(int32_t AValue) { FValues.FTableStyleRowBandSize = AValue; }
  bool GetIsTableOverlap() const { return FValues.FIsTableOverlap; }
  void SetIsTableOverlap(bool AValue) { FValues.FIsTableOverlap = AValue; }
  bool GetAvoidDoubleBorders() const { return FValues.FAvoidDoubleBorders; }
  void SetAvoidDoubleBorders(bool AValue) { FValues.FAvoidDoubleBorders = AValue; }
  TzaDiveDizuTableLayoutType GetTableLayout() const { return FValues.FTableLayout; }
  void SetTableLayout(TzaDiveDizuTableLayoutType AValue) { FValues.FTableLayout = AValue; }
  const TzaDiveDizuTableLookTypes& GetTableLook() const { return FValues.FTableLook; }
  void SetTableLook(const TzaDiveDizuTableLookTypes& AValue) { FValues.FTableLook = AValue; }
  TdxAlphaColor GetBackgroundColor() const { return FValues.FBackgroundColor; }
  void SetBackgroundColor(TdxAlphaColor AValue) { FValues.FBackgroundColor = AValue; }
  TzaDiveDizuTableRowAlignment GetTableAlignment() const { return FValues.FTableAlignment; }
  void SetTableAlignment(TzaDiveDizuTableRowAlignment AValue) { FValues.FTableAlignment = AValue; }

private:
  struct TValues {
    int32_t FTableStyleColumnBandSize = 0;
    int32_t FTableStyleRowBandSize = 0;
    bool FIsTableOverlap = false;
    bool FAvoidDoubleBorders = false;
    TzaDiveDizuTableLayoutType FTableLayout = TzaDiveDizuTableLayoutType::Fixed;
    TzaDiveDizuTableLookTypes FTableLook;
    TdxAlphaColor FBackgroundColor = 0;
    TzaDiveDizuTableRowAlignment FTableAlignment = TzaDiveDizuTableRowAlignment::Both;
    bool operator==(const TValues&) const = default;
  };
  TValues FValues;
};
using TdxTableGeneralSettingsInfoCache = TdxTableInfoCache<TdxTableGeneralSettingsInfo>;

struct TdxTableGeneralSettingsTable {
  using I = TdxTableGeneralSettingsInfo;
  using P = TdxProperties;
  using C = TdxTableGeneralSettingsChangeType;
  struct TColumnBandSizeRange {
    static constexpr int32_t Minimum = 0;
    static constexpr const char16_t* Name = u"TableStyleColumnBandSize";
  };
  struct TRowBandSizeRange {
    static constexpr int32_t Minimum = 0;
    static constexpr const char16_t* Name = u"TableStyleRowBandSize";
  };
  using TableLayout = TdxTableSetting<&I::GetTableLayout, &I::SetTableLayout, P::TableLayout, C::TableLayout>;
  using TableLook = TdxTableSetting<&I::GetTableLook, &I::SetTableLook, P::TableLook, C::TableLook>;
  using TableStyleColumnBandSize =
      TdxTableSetting<&I::GetTableStyleColumnBandSize, &I::SetTableStyleColumnBandSize, P::TableStyleColumnBandSize,
                      C::TableStyleColumnBandSize, TColumnBandSizeRange>;
  using TableStyleRowBandSize =
      TdxTableSetting<&I::GetTableStyleRowBandSize, &I::SetTableStyleRowBandSize, P::TableStyleRowBandSize,
                      C::TableStyleRowBandSize, TRowBandSizeRange>;
  using IsTableOverlap =
      TdxTableSetting<&I::GetIsTableOverlap, &I::SetIsTableOverlap, P::IsTableOverlap, C::IsTableOverlap>;
  using BackgroundColor =
      TdxTableSetting<&I::GetBackgroundColor, &I::SetBackgroundColor, P::BackgroundColor, C::BackgroundColor>;
  using TableAlignment =
      TdxTableSetting<&I::GetTableAlignment, &I::SetTableAlignment, P::TableAlignment, C::TableAlignment>;
  using AvoidDoubleBorders = TdxTableSetting<&I::GetAvoidDoubleBorders, &I::SetAvoidDoubleBorders,
                                             P::AvoidDoubleBorders, C::AvoidDoubleBorders>;
  using CopyOrder = TdxPropertyList<TableLayout, TableLook, IsTableOverlap, TableStyleColumnBandSize,
                                    TableStyleRowBandSize, BackgroundColor, TableAlignment, AvoidDoubleBorders>;
};

class TdxTableGeneralSettings final
    : public TdxTableElementGeneralSettings<TdxTableGeneralSettingsInfo, TdxTableGeneralSettingsChangeActionsCalculator,
                                            TdxTableGeneralSettingsTable::CopyOrder> {
public:
  using TdxTableElementGeneralSettings::TdxTableElementGeneralSettings;

  TzaDiveDizuTableLayoutType GetTableLayout() const { return GetSetting<P::TableLayout>(); }
  const TzaDiveDizuTableLookTypes& GetTableLook() const { return GetSetting<P::TableLook>(); }
  int32_t GetTableStyleColumnBandSize() const { return GetSetting<P::TableStyleColumnBandSize>(); }
  int32_t GetTableStyleRowBandSize() const { return GetSetting<P::TableStyleRowBandSize>(); }
  bool GetIsTableOverlap() const { return GetSetting<P::IsTableOverlap>(); }
  TdxAlphaColor GetBackgroundColor() const { return GetSetting<P::BackgroundColor>(); }
  TzaDiveDizuTableRowAlignment GetTableAlignment() const { return GetSetting<P::TableAlignment>(); }
  bool GetAvoidDoubleBorders() const { return GetSetting<P::AvoidDoubleBorders>(); }

  void InnerSetTableLayout(TzaDiveDizuTableLayoutType AValue) { SetSetting<P::TableLayout>(AValue); }
  void InnerSetTableLook(const TzaDiveDizuTableLookTypes& AValue) { SetSetting<P::TableLook>(AValue); }
  // A negative band size raises the argument error naming the property and changes
  // nothing, not even the use bit.
  void InnerSetTableStyleColumnBandSize(int32_t AValue) { SetSetting<P::TableStyleColumnBandSize>(AValue); }
  void InnerSetTableStyleRowBandSize(int32_t AValue) { SetSetting<P::TableStyleRowBandSize>(AValue); }
  void InnerSetIsTableOverlap(bool AValue) { SetSetting<P::IsTableOverlap>(AValue); }
  void InnerSetBackgroundColor(TdxAlphaColor AValue) { SetSetting<P::BackgroundColor>(AValue); }
  void InnerSetTableAlignment(TzaDiveDizuTableRowAlignment AValue) { SetSetting<P::TableAlignment>(AValue); }
  void InnerSetAvoidDoubleBorders(bool AValue) { SetSetting<P::AvoidDoubleBorders>(AValue); }

protected:
  TdxUniqueItemsCache<TdxTableGeneralSettingsInfo>& GetCache(TdxCustomDocumentModel& ADocumentModel) const override;

private:
  using P = TdxTableGeneralSettingsTable;
};

// Floating position.

// Distances and positions in model units. A new record holds zeros; the document
// default (CreateDefaultItem) anchors to the page both ways.
class TdxTableFloatingPositionInfo final : public TdxCloneable<TdxTableFloatingPositionInfo> {
public:
  static std::unique_ptr<TdxTableFloatingPositionInfo> CreateDefaultItem();

  void CopyFrom(const TdxTableFloatingPositionInfo& ASource) { FValues = ASource.FValues; }
  bool Equals(const TdxTableFloatingPositionInfo& AOther) const { return FValues == AOther.FValues; }
  uint32_t GetHashCode() const {
    return HashOfValues(FValues.FTableHorizontalPosition, FValues.FTableVerticalPosition, FValues.FHorizAlign, FValues.FVertAlign);
  }
  // The numeric position applies when there is no alignment.
  bool IsHorizontalAbsolutePositionUse() const { return FValues.FHorizAlign == TdxHorizontalAlignMode::None; }
  bool IsVerticalAbsolutePositionUse() const { return FValues.FVertAlign == TdxVerticalAlignMode::None; }

  int32_t GetBottomFromText() const { return FValues.FBottomFromText; }
  void SetBottomFromText(int32_t AValue) { FValues.FBottomFromText = AValue; }
  int32_t GetLeftFromText() const { return FValues.FLeftFromText; }
  void SetLeftFromText(int32_t AValue) { FValues.FLeftFromText = AValue; }
  int32_t GetTopFromText() const { return FValues.FTopFromText; }
  void SetTopFromText(int32_t AValue) { FValues.FTopFromText = AValue; }
  int32_t GetRightFromText() const { return FValues.FRightFromText; }
  void SetRightFromText(int32_t AValue) { FValues.FRightFromText = AValue; }
  int32_t GetTableHorizontalPosition() const { return FValues.FTableHorizontalPosition; }
  void SetTableHorizontalPosition(int32_t AValue) { FValues.FTableHorizontalPosition = AValue; }
  int32_t GetTableVerticalPosition() const { return FValues.FTableVerticalPosition; }
  void SetTableVerticalPosition(int32_t AValue) { FValues.FTableVerticalPosition = AValue; }
  TdxHorizontalAlignMode GetHorizontalAlign() const { return FValues.FHorizAlign; }
  void SetHorizontalAlign(TdxHorizontalAlignMode AValue) { FValues.FHorizAlign = AValue; }
  TdxVerticalAlignMode GetVerticalAlign() const { return FValues.FVertAlign; }
  void SetVerticalAlign(TdxVerticalAlignMode AValue) { FValues.FVertAlign = AValue; }
  TdxHorizontalAnchorTypes GetHorizontalAnchor() const { return FValues.FHorizAnchor; }
  void SetHorizontalAnchor(TdxHorizontalAnchorTypes AValue) { FValues.FHorizAnchor = AValue; }
  TdxVerticalAnchorTypes GetVerticalAnchor() const { return FValues.FVertAnchor; }
  void SetVerticalAnchor(TdxVerticalAnchorTypes AValue) { FValues.FVertAnchor = AValue; }
  TdxTextWrapping GetTextWrapping() const { return FValues.FTextWrapping; }
  void SetTextWrapping(TdxTextWrapping AValue) { FValues.FTextWrapping = AValue; }

private:
  struct TValues {
    int32_t FBottomFromText = 0;
    int32_t FLeftFromText = 0;
    int32_t FTopFromText = 0;
    int32_t FRightFromText = 0;
    int32_t FTableHorizontalPosition = 0;
    int32_t FTableVerticalPosition = 0;
    TdxHorizontalAlignMode FHorizAlign = TdxHorizontalAlignMode::None;
    TdxVerticalAlignMode FVertAlign = TdxVerticalAlignMode::None;
    TdxHorizontalAnchorTypes FHorizAnchor = TdxHorizontalAnchorTypes::Margin;
    TdxVerticalAnchorTypes FVertAnchor = TdxVerticalAnchorTypes::Margin;
    TdxTextWrapping FTextWrapping = TdxTextWrapping::Never;
    bool operator==(const TValues&) const = default;
  };
  TValues FValues;
};
using TdxTableFloatingPositionInfoCache = TdxTableInfoCache<TdxTableFloatingPositionInfo>;

// A table's floating position. Every assignment, changed or not, marks the table's
// floating position as used; a change reports its actions to the table, which lays
// itself out again. Values are not range-checked.
class TdxTableFloatingPosition final : public TdxPropertiesContainerObject<TdxTableFloatingPositionInfo> {
public:
  using TdxPropertiesContainerObject::TdxPropertiesContainerObject;

  int32_t GetBottomFromText() const { return GetInfo().GetBottomFromText(); }
  int32_t GetLeftFromText() const { return GetInfo().GetLeftFromText(); }
  int32_t GetTopFromText() const { return GetInfo().GetTopFromText(); }
  int32_t GetRightFromText() const { return GetInfo().GetRightFromText(); }
  int32_t GetTableHorizontalPosition() const { return GetInfo().GetTableHorizontalPosition(); }
  int32_t GetTableVerticalPosition() const { return GetInfo().GetTableVerticalPosition(); }
  TdxHorizontalAlignMode GetHorizontalAlign() const { return GetInfo().GetHorizontalAlign(); }
  TdxVerticalAlignMode GetVerticalAlign() const { return GetInfo().GetVerticalAlign(); }
  TdxHorizontalAnchorTypes GetHorizontalAnchor() const { return GetInfo().GetHorizontalAnchor(); }
  TdxVerticalAnchorTypes GetVerticalAnchor() const { return GetInfo().GetVerticalAnchor(); }
  TdxTextWrapping GetTextWrapping() const { return GetInfo().GetTextWrapping(); }
  bool IsHorizontalRelativePositionUse() const { return !GetInfo().IsHorizontalAbsolutePositionUse(); }
  bool IsVerticalRelativePositionUse() const { return !GetInfo().IsVerticalAbsolutePositionUse(); }

  void InnerSetBottomFromText(int32_t AValue);
  void InnerSetLeftFromText(int32_t AValue);
  void InnerSetTopFromText(int32_t AValue);
  void InnerSetRightFromText(int32_t AValue);
  void InnerSetTableHorizontalPosition(int32_t AValue);
  void InnerSetTableVerticalPosition(int32_t AValue);
  void InnerSetHorizontalAlign(TdxHorizontalAlignMode AValue);
  void InnerSetVerticalAlign(TdxVerticalAlignMode AValue);
  void InnerSetHorizontalAnchor(TdxHorizontalAnchorTypes AValue);
  void InnerSetVerticalAnchor(TdxVerticalAnchorTypes AValue);
  void InnerSetTextWrapping(TdxTextWrapping AValue);

  // Whether consecutive rows continue one floating table: the distances (the right
  // one aside), positions, alignments and anchors are equal; false for null.
  bool CompareTo(const TdxTableFloatingPosition* AObj) const;

protected:
  TdxUniqueItemsCache<TdxTableFloatingPositionInfo>& GetCache(TdxCustomDocumentModel& ADocumentModel) const override;
  TdxDocumentModelChangeActions GetBatchUpdateChangeActions() const override;
  void OnBeginAssign() override { BeginAssign(TdxProperties::TableFloatingPosition); }

private:
  template <auto AGetter, auto ASetter, TdxTableFloatingPositionChangeType AChangeType>
  void SetPositionValue(const typename TdxGetterTraits<decltype(AGetter)>::TValue& AValue) {
    SetInfoValue<AGetter, ASetter>(
        AValue, [] { return TdxTableFloatingPositionChangeActionsCalculator::CalculateChangeActions(AChangeType); });
  }
};

// Border groups.

enum class TdxTableBorderSide : uint8_t {
  Top = 0, Left = 1, Right = 2, Bottom = 3, InsideHorizontal = 4, InsideVertical = 5, TopLeftDiagonal = 6,
  TopRightDiagonal = 7
};

// The borders of a table (six sides) or a cell (eight). The group records no use bits
// of its own: it asks its owner's mask, and each border marks its side at the owner
// when assigned.
class TdxBordersBase {
public:
  TdxBordersBase(const TdxBordersBase&) = delete;
  TdxBordersBase& operator=(const TdxBordersBase&) = delete;
  virtual ~TdxBordersBase() = default;

  TdxBorderBase& Border(TdxTableBorderSide ASide) const { return *FSides.at(static_cast<size_t>(ASide)).Border; }
  bool GetUse(TdxTableBorderSide ASide) const { return UseSide(static_cast<size_t>(ASide)); }
  size_t SideCount() const { return FSides.size(); }

  TdxBorderBase& GetTopBorder() const { return Border(TdxTableBorderSide::Top); }
  TdxBorderBase& GetLeftBorder() const { return Border(TdxTableBorderSide::Left); }
  TdxBorderBase& GetRightBorder() const { return Border(TdxTableBorderSide::Right); }
  TdxBorderBase& GetBottomBorder() const { return Border(TdxTableBorderSide::Bottom); }
  TdxBorderBase& GetInsideHorizontalBorder() const { return Border(TdxTableBorderSide::InsideHorizontal); }
  TdxBorderBase& GetInsideVerticalBorder() const { return Border(TdxTableBorderSide::InsideVertical); }
  bool GetUseTopBorder() const { return GetUse(TdxTableBorderSide::Top); }
  bool GetUseLeftBorder() const { return GetUse(TdxTableBorderSide::Left); }
  bool GetUseRightBorder() const { return GetUse(TdxTableBorderSide::Right); }
  bool GetUseBottomBorder() const { return GetUse(TdxTableBorderSide::Bottom); }
  bool GetUseInsideHorizontalBorder() const { return GetUse(TdxTableBorderSide::InsideHorizontal); }
  bool GetUseInsideVerticalBorder() const { return GetUse(TdxTableBorderSide::InsideVertical); }

  // The sides ABorders marks as set, in one owner properties update (ended also on
  // failure): by index within a document, by value across documents. The diagonals
  // only between two cell groups.
  void CopyFrom(const TdxBordersBase& ABorders);
  void CopyFromCore(const TdxBordersBase& ABorders);
  // The sides not set here but set in ABorders (by index within a document, by value
  // across documents); the caller brackets it.
  void Merge(const TdxBordersBase& ABorders);
  // Every common side at the same cache index.
  bool AreSame(const TdxBordersBase& AOther) const;

protected:
  // One border per mask, in side order; AMasks[i] is the owner's use bit of side i.
  TdxBordersBase(TdxCustomPieceTable* APieceTable, IdxPropertiesContainerWithMask& AOwner,
                 std::span<const int32_t> AMasks);
  IdxPropertiesContainerWithMask& Owner() const { return *FOwner; }

private:
  struct TSide {
    std::unique_ptr<TdxBorderBase> Border;
    int32_t Mask;
  };
  bool UseSide(size_t AIndex) const { return FOwner->GetUse(FSides.at(AIndex).Mask); }
  size_t CommonSideCount(const TdxBordersBase& AOther) const;

  IdxPropertiesContainerWithMask* FOwner;
  std::vector<TSide> FSides;
};

class TdxTableBorders final : public TdxBordersBase {
public:
  TdxTableBorders(TdxCustomPieceTable* APieceTable, IdxPropertiesContainerWithMask& AOwner);
};

class TdxCombinedCellBordersInfo;

class TdxTableCellBorders final : public TdxBordersBase {
public:
  TdxTableCellBorders(TdxCustomPieceTable* APieceTable, IdxPropertiesContainerWithMask& AOwner);

  TdxBorderBase& GetTopLeftDiagonalBorder() const { return Border(TdxTableBorderSide::TopLeftDiagonal); }
  TdxBorderBase& GetTopRightDiagonalBorder() const { return Border(TdxTableBorderSide::TopRightDiagonal); }
  bool GetUseTopLeftDiagonalBorder() const { return GetUse(TdxTableBorderSide::TopLeftDiagonal); }
  bool GetUseTopRightDiagonalBorder() const { return GetUse(TdxTableBorderSide::TopRightDiagonal); }

  using TdxBordersBase::CopyFrom;
  // All eight sides by value, in one owner properties update.
  void CopyFrom(const TdxCombinedCellBordersInfo& ABorders);
};

// Table properties.

class TdxTableProperties final : public TdxPropertiesWithMarginsBase<TdxTablePropertiesOptions> {
public:
  // Every index at 0: nothing set, each sub-object at its family's default.
  explicit TdxTableProperties(TdxCustomPieceTable* ADocumentModelPart);

  TdxCellMargins& CellMargins() const { return *FCellMargins; }
  TdxCellSpacing& CellSpacing() const { return *FCellSpacing; }
  TdxTableIndent& TableIndent() const { return *FIndent; }
  TdxPreferredWidth& PreferredWidth() const { return *FPreferredWidth; }
  TdxTableGeneralSettings& GeneralSettings() const { return *FGeneralSettings; }
  TdxTableBorders& Borders() const { return *FBorders; }
  TdxTableFloatingPosition& FloatingPosition() const { return *FFloatingPosition; }

  TzaDiveDizuTableLayoutType GetTableLayout() const { return FGeneralSettings->GetTableLayout(); }
  const TzaDiveDizuTableLookTypes& GetTableLook() const { return FGeneralSettings->GetTableLook(); }
  int32_t GetTableStyleColBandSize() const { return FGeneralSettings->GetTableStyleColumnBandSize(); }
  int32_t GetTableStyleRowBandSize() const { return FGeneralSettings->GetTableStyleRowBandSize(); }
  bool GetIsTableOverlap() const { return FGeneralSettings->GetIsTableOverlap(); }
  TdxAlphaColor GetBackgroundColor() const { return FGeneralSettings->GetBackgroundColor(); }
  TzaDiveDizuTableRowAlignment GetTableAlignment() const { return FGeneralSettings->GetTableAlignment(); }
  bool GetAvoidDoubleBorders() const { return FGeneralSettings->GetAvoidDoubleBorders(); }
  void InnerSetTableLayout(TzaDiveDizuTableLayoutType AValue) { FGeneralSettings->InnerSetTableLayout(AValue); }
  void SetTableLook(const TzaDiveDizuTableLookTypes& AValue) { FGeneralSettings->InnerSetTableLook(AValue); }
  void SetTableStyleColBandSize(int32_t AValue) { FGeneralSettings->InnerSetTableStyleColumnBandSize(AValue); }
  void SetTableStyleRowBandSize(int32_t AValue) { FGeneralSettings->InnerSetTableStyleRowBandSize(AValue); }
  void SetIsTableOverlap(bool AValue) { FGeneralSettings->InnerSetIsTableOverlap(AValue); }
  void SetBackgroundColor(TdxAlphaColor AValue) { FGeneralSettings->InnerSetBackgroundColor(AValue); }
  void SetTableAlignment(TzaDiveDizuTableRowAlignment AValue) { FGeneralSettings->InnerSetTableAlignment(AValue); }
  void SetAvoidDoubleBorders(bool AValue) { FGeneralSettings->InnerSetAvoidDoubleBorders(AValue); }

  // Every value and the mask, in one document-model update and one properties
  // update: by index within a document, by value into this document's caches across
  // documents. The mask ends equal to the source's.
  void CopyFrom(const TdxTableProperties& ANewProperties);
  // Fills what is not set here and set in AProperties (of any document), each taken
  // value becoming set here. Avoiding double borders is not merged.
  void Merge(const TdxTableProperties& AProperties);
  // The document's default table properties, nothing set.
  void Reset();
  // Equal masks, margins, widths, settings, borders and floating position.
  bool AreSame(const TdxTableProperties& AOtherProperties) const;

protected:
  TdxUniqueItemsCache<TdxTablePropertiesOptions>& GetCache(TdxCustomDocumentModel& ADocumentModel) const override;

private:
  // Released in reverse order.
  std::unique_ptr<TdxCellMargins> FCellMargins;
  std::unique_ptr<TdxCellSpacing> FCellSpacing;
  std::unique_ptr<TdxTableIndent> FIndent;
  std::unique_ptr<TdxPreferredWidth> FPreferredWidth;
  std::unique_ptr<TdxTableGeneralSettings> FGeneralSettings;
  std::unique_ptr<TdxTableBorders> FBorders;
  std::unique_ptr<TdxTableFloatingPosition> FFloatingPosition;
};

// Row properties.

// A new record holds zeros; the document default (CreateDefaultItem) aligns Left.
class TdxTableRowGeneralSettingsInfo final : public TdxCloneable<TdxTableRowGeneralSettingsInfo> {
public:
  static std::unique_ptr<TdxTableRowGeneralSettingsInfo> CreateDefaultItem();

  void CopyFrom(const TdxTableRowGeneralSettingsInfo& ASource) { FValues = ASource.FValues; }
  bool Equals(const TdxTableRowGeneralSettingsInfo& AOther) const { return FValues == AOther.FValues; }
  uint32_t GetHashCode() const {
    return HashOfValues(FValues.FGridBefore, FValues.FGridAfter, FValues.FHeader, FValues.FCantSplit, FValues.FTableRowAlignment);
  }

  bool GetCantSplit() const { return FValues.FCantSplit; }
  void SetCantSplit(bool AValue) { FValues.FCantSplit = AValue; }
  bool GetHideCellMark() const { return FValues.FHideCellMark; }
  void SetHideCellMark(bool AValue) { FValues.FHideCellMark = AValue; }
  bool GetHeader() const { return FValues.FHeader; }
  void SetHeader(bool AValue) { FValues.FHeader = AValue; }
  int32_t GetGridBefore() const { return FValues.FGridBefore; }
  void SetGridBefore(int32_t AValue) { FValues.FGridBefore = AValue; }
  int32_t GetGridAfter() const { return FValues.FGridAfter; }
  void SetGridAfter(int32_t AValue) { FValues.FGridAfter = AValue; }
  TzaDiveDizuTableRowAlignment GetTableRowAlignment() const { return FValues.FTableRowAlignment; }
  void SetTableRowAlignment(TzaDiveDizuTableRowAlignment AValue) { FValues.FTableRowAlignment = AValue; }

private:
  struct TValues {
    bool FCantSplit = false;
    bool FHideCellMark = false;
    bool FHeader = false;
    int32_t FGridBefore = 0;
    int32_t FGridAfter = 0;
    TzaDiveDizuTableRowAlignment FTableRowAlignment = TzaDiveDizuTableRowAlignment::Both;
    bool operator==(const TValues&) const = default;
  };
  TValues FValues;
};
using TdxTableRowGeneralSettingsInfoCache = TdxTableInfoCache<TdxTableRowGeneralSettingsInfo>;

struct TdxTableRowGeneralSettingsTable {
  using I = TdxTableRowGeneralSettingsInfo;
  using P = TdxProperties;
  using C = TdxTableRowChangeType;
  struct TGridBeforeRange {
    static constexpr int32_t Minimum = 0;
    static constexpr const char16_t* Name = u"GridBefore";
  };
  struct TGridAfterRange {
    static constexpr int32_t Minimum = 0;
    static constexpr const char16_t* Name = u"GridAfter";
  };
  using CantSplit = TdxTableSetting<&I::GetCantSplit, &I::SetCantSplit, P::CantSplit, C::CantSplit>;
  using HideCellMark = TdxTableSetting<&I::GetHideCellMark, &I::SetHideCellMark, P::HideCellMark, C::HideCellMark>;
  using Header = TdxTableSetting<&I::GetHeader, &I::SetHeader, P::Header, C::Header>;
  using GridBefore =
      TdxTableSetting<&I::GetGridBefore, &I::SetGridBefore, P::GridBefore, C::GridBefore, TGridBeforeRange>;
  using GridAfter = TdxTableSetting<&I::GetGridAfter, &I::SetGridAfter, P::GridAfter, C::GridAfter, TGridAfterRange>;
  using TableRowAlignment = TdxTableSetting<&I::GetTableRowAlignment, &I::SetTableRowAlignment,
                                            P::TableRowAlignment, C::TableRowAlignment>;
  using CopyOrder = TdxPropertyList<CantSplit, HideCellMark, Header, GridBefore, GridAfter, TableRowAlignment>;
};

class TdxTableRowGeneralSettings final
    : public TdxTableElementGeneralSettings<TdxTableRowGeneralSettingsInfo, TdxTableRowChangeActionsCalculator,
                                            TdxTableRowGeneralSettingsTable::CopyOrder> {
public:
  using TdxTableElementGeneralSettings::TdxTableElementGeneralSettings;

  bool GetCantSplit() const { return GetSetting<P::CantSplit>(); }
  bool GetHideCellMark() const { return GetSetting<P::HideCellMark>(); }
  bool GetHeader() const { return GetSetting<P::Header>(); }
  int32_t GetGridBefore() const { return GetSetting<P::GridBefore>(); }
  int32_t GetGridAfter() const { return GetSetting<P::GridAfter>(); }
  TzaDiveDizuTableRowAlignment GetTableRowAlignment() const { return GetSetting<P::TableRowAlignment>(); }

  void InnerSetCantSplit(bool AValue) { SetSetting<P::CantSplit>(AValue); }
  void InnerSetHideCellMark(bool AValue) { SetSetting<P::HideCellMark>(AValue); }
  void InnerSetHeader(bool AValue) { SetSetting<P::Header>(AValue); }
  // A negative count raises the argument error naming the property and changes
  // nothing, not even the use bit.
  void InnerSetGridBefore(int32_t AValue) { SetSetting<P::GridBefore>(AValue); }
  void InnerSetGridAfter(int32_t AValue) { SetSetting<P::GridAfter>(AValue); }
  void InnerSetTableRowAlignment(TzaDiveDizuTableRowAlignment AValue) { SetSetting<P::TableRowAlignment>(AValue); }

protected:
  TdxUniqueItemsCache<TdxTableRowGeneralSettingsInfo>& GetCache(TdxCustomDocumentModel& ADocumentModel) const override;

private:
  using P = TdxTableRowGeneralSettingsTable;
};

class TdxTableRowProperties final : public TdxPropertiesBase<TdxTableRowPropertiesOptions> {
public:
  // Every index at 0: height Auto 0, widths Nil 0, the settings' defaults, nothing set.
  explicit TdxTableRowProperties(TdxCustomPieceTable* ADocumentModelPart);

  TdxRowHeight& Height() const { return *FHeight; }
  TdxWidthBefore& WidthBefore() const { return *FWidthBefore; }
  TdxWidthAfter& WidthAfter() const { return *FWidthAfter; }
  TdxCellSpacing& CellSpacing() const { return *FCellSpacing; }
  TdxTableRowGeneralSettings& GeneralSettings() const { return *FGeneralSettings; }

  bool GetCantSplit() const { return FGeneralSettings->GetCantSplit(); }
  bool GetHideCellMark() const { return FGeneralSettings->GetHideCellMark(); }
  bool GetHeader() const { return FGeneralSettings->GetHeader(); }
  int32_t GetGridBefore() const { return FGeneralSettings->GetGridBefore(); }
  int32_t GetGridAfter() const { return FGeneralSettings->GetGridAfter(); }
  TzaDiveDizuTableRowAlignment GetTableRowAlignment() const { return FGeneralSettings->GetTableRowAlignment(); }
  void SetCantSplit(bool AValue) { FGeneralSettings->InnerSetCantSplit(AValue); }
  void SetHideCellMark(bool AValue) { FGeneralSettings->InnerSetHideCellMark(AValue); }
  void SetHeader(bool AValue) { FGeneralSettings->InnerSetHeader(AValue); }
  void SetGridBefore(int32_t AValue) { FGeneralSettings->InnerSetGridBefore(AValue); }
  void SetGridAfter(int32_t AValue) { FGeneralSettings->InnerSetGridAfter(AValue); }
  void SetTableRowAlignment(TzaDiveDizuTableRowAlignment AValue) {
    FGeneralSettings->InnerSetTableRowAlignment(AValue);
  }

  // As TdxTableProperties::CopyFrom.
  void CopyFrom(const TdxTableRowProperties& AProperties);
  // Fills what is not set here and set in AProperties (of any document).
  void Merge(const TdxTableRowProperties& AProperties);
  // The document's default row properties, nothing set.
  void Reset();

protected:
  TdxUniqueItemsCache<TdxTableRowPropertiesOptions>& GetCache(TdxCustomDocumentModel& ADocumentModel) const override;

private:
  // Released in reverse order.
  std::unique_ptr<TdxRowHeight> FHeight;
  std::unique_ptr<TdxWidthBefore> FWidthBefore;
  std::unique_ptr<TdxWidthAfter> FWidthAfter;
  std::unique_ptr<TdxCellSpacing> FCellSpacing;
  std::unique_ptr<TdxTableRowGeneralSettings> FGeneralSettings;
};

// Cell properties.

// A new record spans one column and holds zeros otherwise; the document default
// (CreateDefaultItem) also records the whole table as its conditional formatting.
class TdxTableCellGeneralSettingsInfo final : public TdxCloneable<TdxTableCellGeneralSettingsInfo> {
public:
  static std::unique_ptr<TdxTableCellGeneralSettingsInfo> CreateDefaultItem();

  void CopyFrom(const TdxTableCellGeneralSettingsInfo& ASource) { FValues = ASource.FValues; }
  bool Equals(const TdxTableCellGeneralSettingsInfo& AOther) const { return FValues == AOther.FValues; }
  uint32_t GetHashCode() const {
    return HashOfValues(FValues.FColumnSpan, FValues.FVerticalMerging, FValues.FHorizontalMerging, FValues.FVerticalAlignment, FValues.FNoWrap);
  }

  bool GetHideCellMark() const { return FValues.FHideCellMark; }
  void SetHideCellMark(bool AValue) { FValues.FHideCellMark = AValue; }
  bool GetNoWrap() const { return FValues.FNoWrap; }
  void SetNoWrap(bool AValue) { FValues.FNoWrap = AValue; }
  bool GetFitText() const { return FValues.FFitText; }
  void SetFitText(bool AValue) { FValues.FFitText = AValue; }
  TdxTextDirection GetTextDirection() const { return FValues.FTextDirection; }
  void SetTextDirection(TdxTextDirection AValue) { FValues.FTextDirection = AValue; }
  TdxVerticalAlignment GetVerticalAlignment() const { return FValues.FVerticalAlignment; }
  void SetVerticalAlignment(TdxVerticalAlignment AValue) { FValues.FVerticalAlignment = AValue; }
  int32_t GetColumnSpan() const { return FValues.FColumnSpan; }
  void SetColumnSpan(int32_t AValue) { FValues.FColumnSpan = AValue; }
  TdxMergingState GetHorizontalMerging() const { return FValues.FHorizontalMerging; }
  void SetHorizontalMerging(TdxMergingState AValue) { FValues.FHorizontalMerging = AValue; }
  TdxMergingState GetVerticalMerging() const { return FValues.FVerticalMerging; }
  void SetVerticalMerging(TdxMergingState AValue) { FValues.FVerticalMerging = AValue; }
  const TzaDiveDizuConditionalTableStyleFormattingTypes& GetCellConditionalFormatting() const {
    return FValues.FCellConditionalFormatting;
  }
  void SetCellConditionalFormatting(const TzaDiveDizuConditionalTableStyleFormattingTypes& AValue) {
    FValues.FCellConditionalFormatting = AValue;
  }
  TdxAlphaColor GetBackgroundColor() const { return FValues.FBackgroundColor; }
  void SetBackgroundColor(TdxAlphaColor AValue) { FValues.FBackgroundColor = AValue; }
  TdxAlphaColor GetForegroundColor() const { return FValues.FForegroundColor; }
  void SetForegroundColor(TdxAlphaColor AValue) { FValues.FForegroundColor = AValue; }
  TdxShadingPattern GetShading() const { return FValues.FShading; }
  void SetShading(TdxShadingPattern AValue) { FValues.FShading = AValue; }

private:
  struct TValues {
    bool FHideCellMark = false;
    bool FNoWrap = false;
    bool FFitText = false;
    TdxTextDirection FTextDirection = TdxTextDirection::LeftToRightTopToBottom;
    TdxVerticalAlignment FVerticalAlignment = TdxVerticalAlignment::Top;
    int32_t FColumnSpan = 1;
    TdxMergingState FHorizontalMerging = TdxMergingState::None;
    TdxMergingState FVerticalMerging = TdxMergingState::None;
    TzaDiveDizuConditionalTableStyleFormattingTypes FCellConditionalFormatting;
    TdxAlphaColor FBackgroundColor = 0;
    TdxAlphaColor FForegroundColor = 0;
    TdxShadingPattern FShading = TdxShadingPattern::Clear;
    bool operator==(const TValues&) const = default;
  };
  TValues FValues;
};
using TdxTableCellGeneralSettingsInfoCache = TdxTableInfoCache<TdxTableCellGeneralSettingsInfo>;

struct TdxTableCellGeneralSettingsTable {
  using I = TdxTableCellGeneralSettingsInfo;
  using P = TdxProperties;
  using C = TdxTableCellChangeType;
  struct TColumnSpanRange {
    static constexpr int32_t Minimum = 1;
    static constexpr const char16_t* Name = u"ColumnSpan";
  };
  using HideCellMark = TdxTableSetting<&I::GetHideCellMark, &I::SetHideCellMark, P::HideCellMark, C::HideCellMark>;
  using NoWrap = TdxTableSetting<&I::GetNoWrap, &I::SetNoWrap, P::NoWrap, C::NoWrap>;
  using FitText = TdxTableSetting<&I::GetFitText, &I::SetFitText, P::FitText, C::FitText>;
  using TextDirection =
      TdxTableSetting<&I::GetTextDirection, &I::SetTextDirection, P::TextDirection, C::TextDirection>;
  using VerticalAlignment = TdxTableSetting<&I::GetVerticalAlignment, &I::SetVerticalAlignment,
                                            P::VerticalAlignment, C::VerticalAlignment>;
  using ColumnSpan =
      TdxTableSetting<&I::GetColumnSpan, &I::SetColumnSpan, P::ColumnSpan, C::ColumnSpan, TColumnSpanRange>;
  using VerticalMerging =
      TdxTableSetting<&I::GetVerticalMerging, &I::SetVerticalMerging, P::VerticalMerging, C::VerticalMerging>;
  using CellConditionalFormatting =
      TdxTableSetting<&I::GetCellConditionalFormatting, &I::SetCellConditionalFormatting,
                      P::CellConditionalFormatting, C::ConditionalFormatting>;
  using BackgroundColor =
      TdxTableSetting<&I::GetBackgroundColor, &I::SetBackgroundColor, P::BackgroundColor, C::BackgroundColor>;
  using ForegroundColor =
      TdxTableSetting<&I::GetForegroundColor, &I::SetForegroundColor, P::ForegroundColor, C::ForegroundColor>;
  using Shading = TdxTableSetting<&I::GetShading, &I::SetShading, P::Shading, C::Shading>;
  // The horizontal merging is not among them: it changes only with a whole record.
  using CopyOrder = TdxPropertyList<HideCellMark, NoWrap, FitText, TextDirection, VerticalAlignment, ColumnSpan,
                                    VerticalMerging, CellConditionalFormatting, BackgroundColor, ForegroundColor,
                                    Shading>;
};

class TdxTableCellGeneralSettings final
    : public TdxTableElementGeneralSettings<TdxTableCellGeneralSettingsInfo, TdxTableCellChangeActionsCalculator,
                                            TdxTableCellGeneralSettingsTable::CopyOrder> {
public:
  using TdxTableElementGeneralSettings::TdxTableElementGeneralSettings;

  bool GetHideCellMark() const { return GetSetting<P::HideCellMark>(); }
  bool GetNoWrap() const { return GetSetting<P::NoWrap>(); }
  bool GetFitText() const { return GetSetting<P::FitText>(); }
  TdxTextDirection GetTextDirection() const { return GetSetting<P::TextDirection>(); }
  TdxVerticalAlignment GetVerticalAlignment() const { return GetSetting<P::VerticalAlignment>(); }
  int32_t GetColumnSpan() const { return GetSetting<P::ColumnSpan>(); }
  TdxMergingState GetVerticalMerging() const { return GetSetting<P::VerticalMerging>(); }
  const TzaDiveDizuConditionalTableStyleFormattingTypes& GetCellConditionalFormatting() const {
    return GetSetting<P::CellConditionalFormatting>();
  }
  TdxAlphaColor GetBackgroundColor() const { return GetSetting<P::BackgroundColor>(); }
  TdxAlphaColor GetForegroundColor() const { return GetSetting<P::ForegroundColor>(); }
  TdxShadingPattern GetShading() const { return GetSetting<P::Shading>(); }

  void InnerSetHideCellMark(bool AValue) { SetSetting<P::HideCellMark>(AValue); }
  void InnerSetNoWrap(bool AValue) { SetSetting<P::NoWrap>(AValue); }
  void InnerSetFitText(bool AValue) { SetSetting<P::FitText>(AValue); }
  void InnerSetTextDirection(TdxTextDirection AValue) { SetSetting<P::TextDirection>(AValue); }
  void InnerSetVerticalAlignment(TdxVerticalAlignment AValue) { SetSetting<P::VerticalAlignment>(AValue); }
  // A span below 1 raises the argument error naming "ColumnSpan" and changes nothing.
  void InnerSetColumnSpan(int32_t AValue) { SetSetting<P::ColumnSpan>(AValue); }
  void InnerSetVerticalMerging(TdxMergingState AValue) { SetSetting<P::VerticalMerging>(AValue); }
  void InnerSetCellConditionalFormatting(const TzaDiveDizuConditionalTableStyleFormattingTypes& AValue) {
    SetSetting<P::CellConditionalFormatting>(AValue);
  }
  void InnerSetBackgroundColor(TdxAlphaColor AValue) { SetSetting<P::BackgroundColor>(AValue); }
  void InnerSetForegroundColor(TdxAlphaColor AValue) { SetSetting<P::ForegroundColor>(AValue); }
  void InnerSetShading(TdxShadingPattern AValue) { SetSetting<P::Shading>(AValue); }

protected:
  TdxUniqueItemsCache<TdxTableCellGeneralSettingsInfo>& GetCache(
      TdxCustomDocumentModel& ADocumentModel) const override;

private:
  using P = TdxTableCellGeneralSettingsTable;
};

// The element whose cell formatting this is (a cell, a style, the document defaults):
// it makes the undo item of a mask change, which finds the properties again.
class IdxCellPropertiesOwner {
public:
  virtual std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateCellPropertiesChangedHistoryItem(
      TdxTableCellProperties& AProperties) = 0;

protected:
  ~IdxCellPropertiesOwner() = default;
};

class TdxMergedTableCellProperties;

class TdxTableCellProperties final : public TdxPropertiesWithMarginsBase<TdxTableCellPropertiesOptions> {
public:
  // Every index at 0: nothing set, each sub-object at its family's default.
  TdxTableCellProperties(TdxCustomPieceTable* ADocumentModelPart, IdxCellPropertiesOwner& AOwner);

  TdxPreferredWidth& PreferredWidth() const { return *FPreferredWidth; }
  TdxCellMargins& CellMargins() const { return *FCellMargins; }
  TdxTableCellBorders& Borders() const { return *FBorders; }
  TdxTableCellGeneralSettings& GeneralSettings() const { return *FGeneralSettings; }

  bool GetHideCellMark() const { return FGeneralSettings->GetHideCellMark(); }
  bool GetNoWrap() const { return FGeneralSettings->GetNoWrap(); }
  bool GetFitText() const { return FGeneralSettings->GetFitText(); }
  TdxTextDirection GetTextDirection() const { return FGeneralSettings->GetTextDirection(); }
  TdxVerticalAlignment GetVerticalAlignment() const { return FGeneralSettings->GetVerticalAlignment(); }
  int32_t GetColumnSpan() const { return FGeneralSettings->GetColumnSpan(); }
  TdxMergingState GetVerticalMerging() const { return FGeneralSettings->GetVerticalMerging(); }
  const TzaDiveDizuConditionalTableStyleFormattingTypes& GetCellConditionalFormatting() const {
    return FGeneralSettings->GetCellConditionalFormatting();
  }
  TdxAlphaColor GetBackgroundColor() const { return FGeneralSettings->GetBackgroundColor(); }
  TdxAlphaColor GetForegroundColor() const { return FGeneralSettings->GetForegroundColor(); }
  TdxShadingPattern GetShading() const { return FGeneralSettings->GetShading(); }
  void SetHideCellMark(bool AValue) { FGeneralSettings->InnerSetHideCellMark(AValue); }
  void SetNoWrap(bool AValue) { FGeneralSettings->InnerSetNoWrap(AValue); }
  void SetFitText(bool AValue) { FGeneralSettings->InnerSetFitText(AValue); }
  void SetTextDirection(TdxTextDirection AValue) { FGeneralSettings->InnerSetTextDirection(AValue); }
  void SetVerticalAlignment(TdxVerticalAlignment AValue) { FGeneralSettings->InnerSetVerticalAlignment(AValue); }
  void SetColumnSpan(int32_t AValue) { FGeneralSettings->InnerSetColumnSpan(AValue); }
  void SetVerticalMerging(TdxMergingState AValue) { FGeneralSettings->InnerSetVerticalMerging(AValue); }
  void SetCellConditionalFormatting(const TzaDiveDizuConditionalTableStyleFormattingTypes& AValue) {
    FGeneralSettings->InnerSetCellConditionalFormatting(AValue);
  }
  void SetBackgroundColor(TdxAlphaColor AValue) { FGeneralSettings->InnerSetBackgroundColor(AValue); }
  void SetForegroundColor(TdxAlphaColor AValue) { FGeneralSettings->InnerSetForegroundColor(AValue); }
  void SetShading(TdxShadingPattern AValue) { FGeneralSettings->InnerSetShading(AValue); }

  // As TdxTableProperties::CopyFrom.
  void CopyFrom(const TdxTableCellProperties& AProperties);
  // The merged values and mask, in one properties update.
  void CopyFrom(const TdxMergedTableCellProperties& AProperties);
  // Fills what is not set here and set in AProperties (of any document); shading, column
  // span and vertical merging are not merged.
  void Merge(const TdxTableCellProperties& AProperties);
  // The document's default cell properties, nothing set.
  void Reset();

protected:
  TdxUniqueItemsCache<TdxTableCellPropertiesOptions>& GetCache(TdxCustomDocumentModel& ADocumentModel) const override;
  // The owner's item, so that undo finds the cell (or style) again.
  std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateIndexChangedHistoryItem() override {
    return FOwner->CreateCellPropertiesChangedHistoryItem(*this);
  }

private:
  // Released in reverse order.
  std::unique_ptr<TdxPreferredWidth> FPreferredWidth;
  IdxCellPropertiesOwner* FOwner;
  std::unique_ptr<TdxCellMargins> FCellMargins;
  std::unique_ptr<TdxTableCellBorders> FBorders;
  std::unique_ptr<TdxTableCellGeneralSettings> FGeneralSettings;
};

// Combined records: flat copies of one level's values, into which merged properties
// fold further levels.

// The borders of a group by side. A new record holds new border infos; one made from
// a group copies its sides' current values.
template <class T, size_t N>
class TdxCombinedBordersInfo : public TdxCloneable<T> {
public:
  TdxCombinedBordersInfo() = default;
  explicit TdxCombinedBordersInfo(const TdxBordersBase& ABorders) {
    for (size_t i = 0; i < N; ++i) FBorders[i] = ABorders.Border(static_cast<TdxTableBorderSide>(i)).GetInfo();
  }

  void CopyFrom(const T& ASource) { FBorders = ASource.FBorders; }
  const TdxBorderInfo& Border(TdxTableBorderSide ASide) const { return FBorders.at(static_cast<size_t>(ASide)); }
  TdxBorderInfo& Border(TdxTableBorderSide ASide) { return FBorders.at(static_cast<size_t>(ASide)); }

private:
  std::array<TdxBorderInfo, N> FBorders;
};

class TdxCombinedTableBordersInfo final : public TdxCombinedBordersInfo<TdxCombinedTableBordersInfo, 6> {
public:
  TdxCombinedTableBordersInfo() = default;
  explicit TdxCombinedTableBordersInfo(const TdxTableBorders& ABorders) : TdxCombinedBordersInfo(ABorders) {}
};

class TdxCombinedCellBordersInfo final : public TdxCombinedBordersInfo<TdxCombinedCellBordersInfo, 8> {
public:
  TdxCombinedCellBordersInfo() = default;
  explicit TdxCombinedCellBordersInfo(const TdxTableCellBorders& ABorders) : TdxCombinedBordersInfo(ABorders) {}
};

// A new record holds zero values (not the document defaults).
class TdxCombinedTablePropertiesInfo final : public TdxCloneable<TdxCombinedTablePropertiesInfo> {
public:
  TdxCombinedTablePropertiesInfo() = default;
  // The current values of AProperties.
  explicit TdxCombinedTablePropertiesInfo(const TdxTableProperties& AProperties);

  void CopyFrom(const TdxCombinedTablePropertiesInfo& ASource) { *this = ASource; }
  // The parts merging takes, in their order: all but the alignment, the background
  // colour and avoiding double borders.
  static std::span<const TdxMergeStep<TdxCombinedTablePropertiesInfo>> MergeSteps();

  const TdxWidthUnitInfo& Indent() const { return FIndent; }
  TdxWidthUnitInfo& Indent() { return FIndent; }
  const TdxTableFloatingPositionInfo& FloatingPosition() const { return FFloatingPosition; }
  TdxTableFloatingPositionInfo& FloatingPosition() { return FFloatingPosition; }
  const TdxWidthUnitInfo& PreferredWidth() const { return FPreferredWidth; }
  TdxWidthUnitInfo& PreferredWidth() { return FPreferredWidth; }
  const TdxCombinedTableBordersInfo& Borders() const { return FBorders; }
  TdxCombinedTableBordersInfo& Borders() { return FBorders; }
  const TdxCombinedCellMarginsInfo& CellMargins() const { return FCellMargins; }
  TdxCombinedCellMarginsInfo& CellMargins() { return FCellMargins; }
  const TdxWidthUnitInfo& CellSpacing() const { return FCellSpacing; }
  TdxWidthUnitInfo& CellSpacing() { return FCellSpacing; }
  const TdxTableGeneralSettingsInfo& GeneralSettings() const { return FGeneralSettings; }
  TdxTableGeneralSettingsInfo& GeneralSettings() { return FGeneralSettings; }

private:
  TdxWidthUnitInfo FIndent;
  TdxTableFloatingPositionInfo FFloatingPosition;
  TdxWidthUnitInfo FPreferredWidth;
  TdxCombinedTableBordersInfo FBorders;
  TdxCombinedCellMarginsInfo FCellMargins;
  TdxWidthUnitInfo FCellSpacing;
  TdxTableGeneralSettingsInfo FGeneralSettings;
};

// A new record: height Minimum 0, widths Nil 0, settings all zero (alignment Both).
class TdxCombinedTableRowPropertiesInfo final : public TdxCloneable<TdxCombinedTableRowPropertiesInfo> {
public:
  TdxCombinedTableRowPropertiesInfo() = default;
  explicit TdxCombinedTableRowPropertiesInfo(const TdxTableRowProperties& AProperties);

  void CopyFrom(const TdxCombinedTableRowPropertiesInfo& ASource) { *this = ASource; }
  // All ten row properties merge.
  static std::span<const TdxMergeStep<TdxCombinedTableRowPropertiesInfo>> MergeSteps();

  const TdxWidthUnitInfo& WidthAfter() const { return FWidthAfter; }
  TdxWidthUnitInfo& WidthAfter() { return FWidthAfter; }
  const TdxWidthUnitInfo& WidthBefore() const { return FWidthBefore; }
  TdxWidthUnitInfo& WidthBefore() { return FWidthBefore; }
  const TdxWidthUnitInfo& CellSpacing() const { return FCellSpacing; }
  TdxWidthUnitInfo& CellSpacing() { return FCellSpacing; }
  const TdxTableRowGeneralSettingsInfo& GeneralSettings() const { return FGeneralSettings; }
  TdxTableRowGeneralSettingsInfo& GeneralSettings() { return FGeneralSettings; }
  const TdxHeightUnitInfo& Height() const { return FHeight; }
  TdxHeightUnitInfo& Height() { return FHeight; }

private:
  TdxWidthUnitInfo FWidthAfter;
  TdxWidthUnitInfo FWidthBefore;
  TdxWidthUnitInfo FCellSpacing;
  TdxTableRowGeneralSettingsInfo FGeneralSettings;
  TdxHeightUnitInfo FHeight;
};

// A new record: zero widths and margins, new borders, a new settings record (one
// column, no conditional formatting).
class TdxCombinedCellPropertiesInfo final : public TdxCloneable<TdxCombinedCellPropertiesInfo> {
public:
  TdxCombinedCellPropertiesInfo() = default;
  explicit TdxCombinedCellPropertiesInfo(const TdxTableCellProperties& AProperties);

  void CopyFrom(const TdxCombinedCellPropertiesInfo& ASource) { *this = ASource; }
  // All but the foreground colour and the shading; column span and merging have no
  // use bits and never merge.
  static std::span<const TdxMergeStep<TdxCombinedCellPropertiesInfo>> MergeSteps();

  const TdxWidthUnitInfo& PreferredWidth() const { return FPreferredWidth; }
  TdxWidthUnitInfo& PreferredWidth() { return FPreferredWidth; }
  const TdxCombinedCellMarginsInfo& CellMargins() const { return FCellMargins; }
  TdxCombinedCellMarginsInfo& CellMargins() { return FCellMargins; }
  const TdxCombinedCellBordersInfo& Borders() const { return FBorders; }
  TdxCombinedCellBordersInfo& Borders() { return FBorders; }
  const TdxTableCellGeneralSettingsInfo& GeneralSettings() const { return FGeneralSettings; }
  TdxTableCellGeneralSettingsInfo& GeneralSettings() { return FGeneralSettings; }

private:
  TdxWidthUnitInfo FPreferredWidth;
  TdxCombinedCellMarginsInfo FCellMargins;
  TdxCombinedCellBordersInfo FBorders;
  TdxTableCellGeneralSettingsInfo FGeneralSettings;
};

// The effective properties of a table element being assembled: a combined record of
// its own and the union of the merged levels' masks. A part comes from the first level
// whose mask has its bit; parts no level sets keep the first record's values. It
// refers to nothing in the document's caches.
template <class TInfo, class TOptions, class TProperties>
class TdxMergedTableElementProperties : public TdxMergedProperties<TInfo, TOptions> {
public:
  // An empty record, nothing set.
  TdxMergedTableElementProperties() = default;
  // The values and mask of AInitialProperties.
  explicit TdxMergedTableElementProperties(const TProperties& AInitialProperties)
      : TdxMergedProperties<TInfo, TOptions>(TInfo(AInitialProperties), AInitialProperties.GetInfo()) {}

  void Merge(const TProperties& AProperties) { MergeCore(TInfo(AProperties), AProperties.GetInfo()); }
  void Merge(const TdxMergedTableElementProperties& AProperties) {
    MergeCore(AProperties.Info(), AProperties.Options());
  }
  // Each step whose bit is clear here and set in AOptions takes its part of AInfo.
  void MergeCore(const TInfo& AInfo, const TOptions& AOptions) {
    for (const TdxMergeStep<TInfo>& step : TInfo::MergeSteps()) {
      if (this->Options().GetVal(step.Mask) || !AOptions.GetVal(step.Mask)) continue;
      step.Copy(this->Info(), AInfo);
      this->Options().SetVal(step.Mask, true);
    }
  }
};

class TdxMergedTableProperties final
    : public TdxMergedTableElementProperties<TdxCombinedTablePropertiesInfo, TdxTablePropertiesOptions,
                                             TdxTableProperties> {
public:
  using TdxMergedTableElementProperties::TdxMergedTableElementProperties;
};

class TdxMergedTableRowProperties final
    : public TdxMergedTableElementProperties<TdxCombinedTableRowPropertiesInfo, TdxTableRowPropertiesOptions,
                                             TdxTableRowProperties> {
public:
  using TdxMergedTableElementProperties::TdxMergedTableElementProperties;
};

class TdxMergedTableCellProperties final
    : public TdxMergedTableElementProperties<TdxCombinedCellPropertiesInfo, TdxTableCellPropertiesOptions,
                                             TdxTableCellProperties> {
public:
  using TdxMergedTableElementProperties::TdxMergedTableElementProperties;
};
