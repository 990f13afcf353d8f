#pragma once

// Paragraph frames: a paragraph placed outside the text flow with its own position,
// size and wrapping, or made a drop cap. Seventeen values in one record, the use mask
// of a level, the cached formatting object of both, the undoable frame properties of
// a paragraph or paragraph style, and the merged frame properties that fill a
// paragraph's unset values from its style and decide whether it is a frame at all
// and whether two consecutive framed paragraphs share one frame.

#include "model/zaDiveDizu.DocumentModel.IndexBasedObject.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphProperties.h"
#include "platform/Platform.EnumSet.h"

#include <cstddef>
#include <cstdint>
#include <memory>

// How the frame's height is ruled.
enum class TdxParagraphFrameHorizontalRule : uint8_t { Auto = 0, AtLeast = 1, Exact = 2 };
enum class TdxParagraphFrameTextWrapType : uint8_t {
  Auto = 0, Around = 1, None = 2, NotBeside = 3, Through = 4, Tight = 5
};
enum class TdxParagraphFrameHorizontalPositionType : uint8_t { Page = 0, Column = 1, Margin = 2 };
enum class TdxParagraphFrameHorizontalPositionAlignment : uint8_t {
  None = 0, Left = 1, Center = 2, Right = 3, Inside = 4, Outside = 5
};
enum class TdxParagraphFrameVerticalPositionType : uint8_t { Page = 0, Paragraph = 1, Margin = 2 };
enum class TdxParagraphFrameVerticalPositionAlignment : uint8_t {
  None = 0, Top = 1, Center = 2, Bottom = 3, Inline = 4, Inside = 5, Outside = 6
};
enum class TdxDropCapLocation : uint8_t { None = 0, Drop = 1, Margin = 2 };

// The use bits, one per property (bit number = value).
enum class TdxUsedParagraphFrameFormattingOption : uint8_t {
  UseHorizontalPosition = 0, UseVerticalPosition = 1, UseHorizontalPadding = 2, UseVerticalPadding = 3,
  UseHorizontalRule = 4, UseTextWrapType = 5, UseX = 6, UseY = 7, UseWidth = 8, UseHeight = 9,
  UseHorizontalPositionAlignment = 10, UseVerticalPositionAlignment = 11, UseHorizontalPositionType = 12,
  UseVerticalPositionType = 13, UseDropCap = 14, UseDropCapVerticalHeightInLines = 15,
  UseLockFrameAnchorToParagraph = 16
};
constexpr size_t TdxUsedParagraphFrameFormattingOptionCount = 17;

// 0: no change; then one per property in the order of the use bits; 18: a whole value.
enum class TdxParagraphFrameFormattingChangeType : uint8_t {
  None = 0, HorizontalPosition = 1, VerticalPosition = 2, HorizontalPadding = 3, VerticalPadding = 4,
  HorizontalRule = 5, TextWrapType = 6, X = 7, Y = 8, Width = 9, Height = 10, HorizontalPositionAlignment = 11,
  VerticalPositionAlignment = 12, HorizontalPositionType = 13, VerticalPositionType = 14, DropCap = 15,
  DropCapVerticalHeightInLines = 16, LockFrameAnchorToParagraph = 17, BatchUpdate = 18
};
constexpr size_t TdxParagraphFrameFormattingChangeTypeCount = 19;

// Where a frame stands, as the layout reads it. Lengths are in model units.
class IdxParagraphFrameLocation {
public:
  virtual int32_t GetX() const = 0;
  virtual int32_t GetY() const = 0;
  virtual TdxParagraphFrameHorizontalPositionAlignment GetHorizontalPositionAlignment() const = 0;
  virtual TdxParagraphFrameVerticalPositionAlignment GetVerticalPositionAlignment() const = 0;
  virtual TdxParagraphFrameHorizontalPositionType GetHorizontalPositionType() const = 0;
  virtual TdxParagraphFrameVerticalPositionType GetVerticalPositionType() const = 0;
  virtual int32_t GetWidth() const = 0;
  virtual int32_t GetHeight() const = 0;

protected:
  ~IdxParagraphFrameLocation() = default;
};

// All seventeen frame properties, as the info record, the formatting object and the
// undoable frame properties each answer them.
class IdxParagraphFrameProperties : public IdxParagraphFrameLocation {
public:
  virtual int32_t GetHorizontalPosition() const = 0;
  virtual int32_t GetVerticalPosition() const = 0;
  virtual int32_t GetHorizontalPadding() const = 0;
  virtual int32_t GetVerticalPadding() const = 0;
  virtual TdxParagraphFrameHorizontalRule GetHorizontalRule() const = 0;
  virtual TdxParagraphFrameTextWrapType GetTextWrapType() const = 0;
  virtual TdxDropCapLocation GetDropCap() const = 0;
  // A number of lines.
  virtual int32_t GetDropCapVerticalHeightInLines() const = 0;
  virtual bool GetLockFrameAnchorToParagraph() const = 0;
  virtual void SetHorizontalPosition(int32_t AValue) = 0;
  virtual void SetVerticalPosition(int32_t AValue) = 0;
  virtual void SetHorizontalPadding(int32_t AValue) = 0;
  virtual void SetVerticalPadding(int32_t AValue) = 0;
  virtual void SetHorizontalRule(TdxParagraphFrameHorizontalRule AValue) = 0;
  virtual void SetTextWrapType(TdxParagraphFrameTextWrapType AValue) = 0;
  virtual void SetX(int32_t AValue) = 0;
  virtual void SetY(int32_t AValue) = 0;
  virtual void SetWidth(int32_t AValue) = 0;
  virtual void SetHeight(int32_t AValue) = 0;
  virtual void SetHorizontalPositionAlignment(TdxParagraphFrameHorizontalPositionAlignment AValue) = 0;
  virtual void SetVerticalPositionAlignment(TdxParagraphFrameVerticalPositionAlignment AValue) = 0;
  virtual void SetHorizontalPositionType(TdxParagraphFrameHorizontalPositionType AValue) = 0;
  virtual void SetVerticalPositionType(TdxParagraphFrameVerticalPositionType AValue) = 0;
  virtual void SetDropCap(TdxDropCapLocation AValue) = 0;
  virtual void SetDropCapVerticalHeightInLines(int32_t AValue) = 0;
  virtual void SetLockFrameAnchorToParagraph(bool AValue) = 0;

protected:
  ~IdxParagraphFrameProperties() = default;
};

// The property table: every generic operation on the frame properties walks it.
struct TdxParagraphFramePropertyTable {
  using I = IdxParagraphFrameProperties;
  using U = TdxUsedParagraphFrameFormattingOption;
  using C = TdxParagraphFrameFormattingChangeType;
  using HorizontalPosition = TdxFormattingProperty<&I::GetHorizontalPosition, &I::SetHorizontalPosition,
                                                   U::UseHorizontalPosition, C::HorizontalPosition>;
  using VerticalPosition = TdxFormattingProperty<&I::GetVerticalPosition, &I::SetVerticalPosition,
                                                 U::UseVerticalPosition, C::VerticalPosition>;
  using HorizontalPadding = TdxFormattingProperty<&I::GetHorizontalPadding, &I::SetHorizontalPadding,
                                                  U::UseHorizontalPadding, C::HorizontalPadding>;
  using VerticalPadding = TdxFormattingProperty<&I::GetVerticalPadding, &I::SetVerticalPadding,
                                                U::UseVerticalPadding, C::VerticalPadding>;
  using HorizontalRule =
      TdxFormattingProperty<&I::GetHorizontalRule, &I::SetHorizontalRule, U::UseHorizontalRule, C::HorizontalRule>;
  using TextWrapType =
      TdxFormattingProperty<&I::GetTextWrapType, &I::SetTextWrapType, U::UseTextWrapType, C::TextWrapType>;
  using X = TdxFormattingProperty<&I::GetX, &I::SetX, U::UseX, C::X>;
  using Y = TdxFormattingProperty<&I::GetY, &I::SetY, U::UseY, C::Y>;
  using Width = TdxFormattingProperty<&I::GetWidth, &I::SetWidth, U::UseWidth, C::Width>;
  using Height = TdxFormattingProperty<&I::GetHeight, &I::SetHeight, U::UseHeight, C::Height>;
  using HorizontalPositionAlignment =
      TdxFormattingProperty<&I::GetHorizontalPositionAlignment, &I::SetHorizontalPositionAlignment,
                            U::UseHorizontalPositionAlignment, C::HorizontalPositionAlignment>;
  using VerticalPositionAlignment =
      TdxFormattingProperty<&I::GetVerticalPositionAlignment, &I::SetVerticalPositionAlignment,
                            U::UseVerticalPositionAlignment, C::VerticalPositionAlignment>;
  using HorizontalPositionType = TdxFormattingProperty<&I::GetHorizontalPositionType, &I::SetHorizontalPositionType,
                                                       U::UseHorizontalPositionType, C::HorizontalPositionType>;
  using VerticalPositionType = TdxFormattingProperty<&I::GetVerticalPositionType, &I::SetVerticalPositionType,
                                                     U::UseVerticalPositionType, C::VerticalPositionType>;
  using DropCap = TdxFormattingProperty<&I::GetDropCap, &I::SetDropCap, U::UseDropCap, C::DropCap>;
  using DropCapVerticalHeightInLines =
      TdxFormattingProperty<&I::GetDropCapVerticalHeightInLines, &I::SetDropCapVerticalHeightInLines,
                            U::UseDropCapVerticalHeightInLines, C::DropCapVerticalHeightInLines>;
  using LockFrameAnchorToParagraph =
      TdxFormattingProperty<&I::GetLockFrameAnchorToParagraph, &I::SetLockFrameAnchorToParagraph,
                            U::UseLockFrameAnchorToParagraph, C::LockFrameAnchorToParagraph>;

  // The order of the use bits; merging and difference copies walk it.
  using All = TdxPropertyList<HorizontalPosition, VerticalPosition, HorizontalPadding, VerticalPadding,
                              HorizontalRule, TextWrapType, X, Y, Width, Height, HorizontalPositionAlignment,
                              VerticalPositionAlignment, HorizontalPositionType, VerticalPositionType, DropCap,
                              DropCapVerticalHeightInLines, LockFrameAnchorToParagraph>;
};

// The frame location answered from another object's values (see TdxForwardedProperties).
template <class TDerived, class TInterface = IdxParagraphFrameLocation>
class TdxParagraphFrameLocationForwarder : public TdxForwardedProperties<TDerived, TInterface> {
public:
  int32_t GetX() const override { return this->Values().GetX(); }
  int32_t GetY() const override { return this->Values().GetY(); }
  TdxParagraphFrameHorizontalPositionAlignment GetHorizontalPositionAlignment() const override {
    return this->Values().GetHorizontalPositionAlignment();
  }
  TdxParagraphFrameVerticalPositionAlignment GetVerticalPositionAlignment() const override {
    return this->Values().GetVerticalPositionAlignment();
  }
  TdxParagraphFrameHorizontalPositionType GetHorizontalPositionType() const override {
    return this->Values().GetHorizontalPositionType();
  }
  TdxParagraphFrameVerticalPositionType GetVerticalPositionType() const override {
    return this->Values().GetVerticalPositionType();
  }
  int32_t GetWidth() const override { return this->Values().GetWidth(); }
  int32_t GetHeight() const override { return this->Values().GetHeight(); }

protected:
  ~TdxParagraphFrameLocationForwarder() = default;
};

// All frame properties answered from another object's values and written by table
// entry (see TdxForwardedProperties).
template <class TDerived>
class TdxParagraphFramePropertiesForwarder
    : public TdxParagraphFrameLocationForwarder<TDerived, IdxParagraphFrameProperties> {
public:
  int32_t GetHorizontalPosition() const override { return this->Values().GetHorizontalPosition(); }
  int32_t GetVerticalPosition() const override { return this->Values().GetVerticalPosition(); }
  int32_t GetHorizontalPadding() const override { return this->Values().GetHorizontalPadding(); }
  int32_t GetVerticalPadding() const override { return this->Values().GetVerticalPadding(); }
  TdxParagraphFrameHorizontalRule GetHorizontalRule() const override { return this->Values().GetHorizontalRule(); }
  TdxParagraphFrameTextWrapType GetTextWrapType() const override { return this->Values().GetTextWrapType(); }
  TdxDropCapLocation GetDropCap() const override { return this->Values().GetDropCap(); }
  int32_t GetDropCapVerticalHeightInLines() const override { return this->Values().GetDropCapVerticalHeightInLines(); }
  bool GetLockFrameAnchorToParagraph() const override { return this->Values().GetLockFrameAnchorToParagraph(); }

  void SetHorizontalPosition(int32_t AValue) override { this->template Write<P::HorizontalPosition>(AValue); }
  void SetVerticalPosition(int32_t AValue) override { this->template Write<P::VerticalPosition>(AValue); }
  void SetHorizontalPadding(int32_t AValue) override { this->template Write<P::HorizontalPadding>(AValue); }
  void SetVerticalPadding(int32_t AValue) override { this->template Write<P::VerticalPadding>(AValue); }
  void SetHorizontalRule(TdxParagraphFrameHorizontalRule AValue) override {
    this->template Write<P::HorizontalRule>(AValue);
  }
  void SetTextWrapType(TdxParagraphFrameTextWrapType AValue) override { this->template Write<P::TextWrapType>(AValue); }
  void SetX(int32_t AValue) override { this->template Write<P::X>(AValue); }
  void SetY(int32_t AValue) override { this->template Write<P::Y>(AValue); }
  void SetWidth(int32_t AValue) override { this->template Write<P::Width>(AValue); }
  void SetHeight(int32_t AValue) override { this->template Write<P::Height>(AValue); }
  void SetHorizontalPositionAlignment(TdxParagraphFrameHorizontalPositionAlignment AValue) override {
    this->template Write<P::HorizontalPositionAlignment>(AValue);
  }
  void SetVerticalPositionAlignment(TdxParagraphFrameVerticalPositionAlignment AValue) override {
    this->template Write<P::VerticalPositionAlignment>(AValue);
  }
  void SetHorizontalPositionType(TdxParagraphFrameHorizontalPositionType AValue) override {
    this->template Write<P::HorizontalPositionType>(AValue);
  }
  void SetVerticalPositionType(TdxParagraphFrameVerticalPositionType AValue) override {
    this->template Write<P::VerticalPositionType>(AValue);
  }
  void SetDropCap(TdxDropCapLocation AValue) override { this->template Write<P::DropCap>(AValue); }
  void SetDropCapVerticalHeightInLines(int32_t AValue) override {
    this->template Write<P::DropCapVerticalHeightInLines>(AValue);
  }
  void SetLockFrameAnchorToParagraph(bool AValue) override {
    this->template Write<P::LockFrameAnchorToParagraph>(AValue);
  }

protected:
  ~TdxParagraphFramePropertiesForwarder() = default;

private:
  using P = TdxParagraphFramePropertyTable;
};

// The seventeen values; the enumerations and the anchor lock share one packed word.
class TdxParagraphFrameFormattingInfo final : public TdxCloneable<TdxParagraphFrameFormattingInfo>,
                                              public IdxParagraphFrameProperties {
public:
  static constexpr TdxPackedField HorizontalRuleField{0x3, 0};
  static constexpr TdxPackedField TextWrapTypeField{0x1C, 2};
  static constexpr TdxPackedField HorizontalPositionTypeField{0x60, 5};
  static constexpr TdxPackedField VerticalPositionTypeField{0x180, 7};
  static constexpr TdxPackedField HorizontalPositionAlignmentField{0xE00, 9};
  static constexpr TdxPackedField VerticalPositionAlignmentField{0xF000, 12};
  static constexpr TdxPackedField DropCapField{0x30000, 16};
  static constexpr uint32_t LockFrameAnchorToParagraphBit = 0x40000;

  // Positioned relative to the column and the margin; everything else 0 (both
  // alignments None).
  TdxParagraphFrameFormattingInfo();

  void CopyFrom(const TdxParagraphFrameFormattingInfo& ASource) { *this = ASource; }
  bool Equals(const TdxParagraphFrameFormattingInfo& AOther) const;
  uint32_t GetHashCode() const;
  uint32_t PackedValues() const { return FPackedValues.Value(); }

  int32_t GetHorizontalPosition() const override { return FHorizontalPosition; }
  int32_t GetVerticalPosition() const override { return FVerticalPosition; }
  int32_t GetHorizontalPadding() const override { return FHorizontalPadding; }
  int32_t GetVerticalPadding() const override { return FVerticalPadding; }
  TdxParagraphFrameHorizontalRule GetHorizontalRule() const override {
    return FPackedValues.GetEnum<TdxParagraphFrameHorizontalRule>(HorizontalRuleField);
  }
  TdxParagraphFrameTextWrapType GetTextWrapType() const override {
    return FPackedValues.GetEnum<TdxParagraphFrameTextWrapType>(TextWrapTypeField);
  }
  int32_t GetX() const override { return FX; }
  int32_t GetY() const override { return FY; }
  int32_t GetWidth() const override { return FWidth; }
  int32_t GetHeight() const override { return FHeight; }
  TdxParagraphFrameHorizontalPositionAlignment GetHorizontalPositionAlignment() const override {
    return FPackedValues.GetEnum<TdxParagraphFrameHorizontalPositionAlignment>(HorizontalPositionAlignmentField);
  }
  TdxParagraphFrameVerticalPositionAlignment GetVerticalPositionAlignment() const override {
    return FPackedValues.GetEnum<TdxParagraphFrameVerticalPositionAlignment>(VerticalPositionAlignmentField);
  }
  TdxParagraphFrameHorizontalPositionType GetHorizontalPositionType() const override {
    return FPackedValues.GetEnum<TdxParagraphFrameHorizontalPositionType>(HorizontalPositionTypeField);
  }
  TdxParagraphFrameVerticalPositionType GetVerticalPositionType() const override {
    return FPackedValues.GetEnum<TdxParagraphFrameVerticalPositionType>(VerticalPositionTypeField);
  }
  TdxDropCapLocation GetDropCap() const override { return FPackedValues.GetEnum<TdxDropCapLocation>(DropCapField); }
  int32_t GetDropCapVerticalHeightInLines() const override { return FDropCapVerticalHeightInLines; }
  bool GetLockFrameAnchorToParagraph() const override {
    return FPackedValues.GetBoolean(LockFrameAnchorToParagraphBit);
  }

  void SetHorizontalPosition(int32_t AValue) override { FHorizontalPosition = AValue; }
  void SetVerticalPosition(int32_t AValue) override { FVerticalPosition = AValue; }
  void SetHorizontalPadding(int32_t AValue) override { FHorizontalPadding = AValue; }
  void SetVerticalPadding(int32_t AValue) override { FVerticalPadding = AValue; }
  void SetHorizontalRule(TdxParagraphFrameHorizontalRule AValue) override {
    FPackedValues.SetEnum(HorizontalRuleField, AValue);
  }
  void SetTextWrapType(TdxParagraphFrameTextWrapType AValue) override {
    FPackedValues.SetEnum(TextWrapTypeField, AValue);
  }
  void SetX(int32_t AValue) override { FX = AValue; }
  void SetY(int32_t AValue) override { FY = AValue; }
  void SetWidth(int32_t AValue) override { FWidth = AValue; }
  void SetHeight(int32_t AValue) override { FHeight = AValue; }
  void SetHorizontalPositionAlignment(TdxParagraphFrameHorizontalPositionAlignment AValue) override {
    FPackedValues.SetEnum(HorizontalPositionAlignmentField, AValue);
  }
  void SetVerticalPositionAlignment(TdxParagraphFrameVerticalPositionAlignment AValue) override {
    FPackedValues.SetEnum(VerticalPositionAlignmentField, AValue);
  }
  void SetHorizontalPositionType(TdxParagraphFrameHorizontalPositionType AValue) override {
    FPackedValues.SetEnum(HorizontalPositionTypeField, AValue);
  }
  void SetVerticalPositionType(TdxParagraphFrameVerticalPositionType AValue) override {
    FPackedValues.SetEnum(VerticalPositionTypeField, AValue);
  }
  void SetDropCap(TdxDropCapLocation AValue) override { FPackedValues.SetEnum(DropCapField, AValue); }
  void SetDropCapVerticalHeightInLines(int32_t AValue) override { FDropCapVerticalHeightInLines = AValue; }
  void SetLockFrameAnchorToParagraph(bool AValue) override {
    FPackedValues.SetBoolean(LockFrameAnchorToParagraphBit, AValue);
  }

private:
  TdxPackedValues FPackedValues;
  int32_t FVerticalPosition = 0;
  int32_t FHorizontalPosition = 0;
  int32_t FHorizontalPadding = 0;
  int32_t FVerticalPadding = 0;
  int32_t FHeight = 0;
  int32_t FWidth = 0;
  int32_t FX = 0;
  int32_t FY = 0;
  int32_t FDropCapVerticalHeightInLines = 0;
};

class TdxParagraphFrameFormattingOptions
    : public TdxUseOptions<TdxUsedParagraphFrameFormattingOption, TdxUsedParagraphFrameFormattingOptionCount> {
public:
  using TMask = TdxUsedParagraphFrameFormattingOption;
  using TdxUseOptions::TdxUseOptions;

  static TSet GetEmptyParagraphFrameFormattingOption() { return Empty(); }
  // All seventeen.
  static TSet GetRootParagraphFrameFormattingOption() { return Root(); }
};

// Bare frame values. Item 0 is a constructed record; item 1, also kept as the
// default item, the document default: left-aligned, inline, everything else as
// constructed.
class TdxParagraphFrameFormattingInfoCache : public TdxUniqueItemsCache<TdxParagraphFrameFormattingInfo> {
public:
  using TdxUniqueItemsCache<TdxParagraphFrameFormattingInfo>::TdxUniqueItemsCache;

  static std::unique_ptr<TdxParagraphFrameFormattingInfo> CreateDefaultInfo();
  // Item 1; readers reset the frame formatting they fill to a copy of it.
  const TdxParagraphFrameFormattingInfo& DefaultItem() const { return GetItem(FDefaultItemIndex); }

protected:
  void InitItems(const IdxDocumentModelUnitConverter& AUnitConverter) override;
  std::unique_ptr<TdxParagraphFrameFormattingInfo> CreateDefaultItem(const IdxDocumentModelUnitConverter&) override {
    return std::make_unique<TdxParagraphFrameFormattingInfo>();
  }

private:
  int32_t FDefaultItemIndex = 0;
};

// The cached frame formatting: a value set and its use mask. A setter stores the
// value and sets its use bit, unless paragraph formatting is not allowed or the value
// is already equal with its bit set; nothing else happens at this level.
class TdxParagraphFrameFormattingBase
    : public TdxIndexBasedObjectB<TdxParagraphFrameFormattingInfo, TdxParagraphFrameFormattingOptions>,
      public TdxParagraphFramePropertiesForwarder<TdxParagraphFrameFormattingBase> {
public:
  using TBase = TdxIndexBasedObjectB<TdxParagraphFrameFormattingInfo, TdxParagraphFrameFormattingOptions>;
  using TFormatting = TdxIndexBasedObjectT<TdxParagraphFrameFormattingInfo, TdxParagraphFrameFormattingOptions>;

  TdxParagraphFrameFormattingBase(TdxCustomPieceTable* APieceTable,
                                  const TdxParagraphFrameFormattingOptions& AFormattingOptions,
                                  const TdxParagraphFrameFormattingInfo* AFormattingInfo,
                                  TdxCustomDocumentModel* ADocumentModel)
      : TBase(APieceTable, AFormattingOptions, AFormattingInfo, ADocumentModel) {}

  std::unique_ptr<TdxParagraphFrameFormattingBase> Clone() const;
  using TBase::CopyFrom;
  void CopyFrom(const TdxParagraphFrameFormattingInfo& AInfo, const TdxParagraphFrameFormattingOptions& AOptions) {
    CopyFromCore(AInfo, AOptions);
  }
  // The document's capability for paragraph formatting.
  bool CanSetPropertyValue() const override;
  const TdxParagraphFrameFormattingOptions& GetUseValue() const { return Options(); }
  void SetUseValue(const TdxParagraphFrameFormattingOptions& AValue) { MutableOptions() = AValue; }

protected:
  using P = TdxParagraphFramePropertyTable;

  // Equal use masks and equal value sets, whichever document each belongs to.
  bool PropertyEquals(const TFormatting& AOther) const override;

private:
  template <class, class>
  friend class TdxForwardedProperties;

  const TdxParagraphFrameFormattingInfo& PropertyValues() const { return Info(); }
  template <class TProperty>
  void WritePropertyValue(const typename TProperty::TValue& AValue) {
    SetUsedValue<TProperty>(AValue);
  }
};

// The cache behind every frame properties object. All items hold the default value
// set on the main story: 0 sets nothing, 1 and 2 set everything; 2 is the item
// MakeDefault selects, and a paragraph whose own frame stands there has no frame.
class TdxParagraphFrameFormattingCache : public TdxUniqueItemsCache<TdxParagraphFrameFormattingBase> {
public:
  static constexpr int32_t DefaultFrameIndex = 2;

  explicit TdxParagraphFrameFormattingCache(TdxCustomDocumentModel* ADocumentModel);

  // A constructed value set, from which readers build their input position's frame.
  const TdxParagraphFrameFormattingInfo& EmptyParagraphFrameFormattingInfo() const {
    return *FEmptyParagraphFrameFormattingInfo;
  }
  const TdxParagraphFrameFormattingInfo& DefaultParagraphFrameFormattingInfo() const {
    return *FDefaultParagraphFrameFormattingInfo;
  }

protected:
  void InitItems(const IdxDocumentModelUnitConverter& AUnitConverter) override;
  std::unique_ptr<TdxParagraphFrameFormattingBase> CreateDefaultItem(const IdxDocumentModelUnitConverter&) override {
    return nullptr;
  }

private:
  std::unique_ptr<TdxParagraphFrameFormattingInfo> FEmptyParagraphFrameFormattingInfo;
  std::unique_ptr<TdxParagraphFrameFormattingInfo> FDefaultParagraphFrameFormattingInfo;
};

class TdxParagraphFrameFormattingChangeActionsCalculator {
public:
  static constexpr TdxParagraphFrameFormattingChangeType BatchUpdate =
      TdxParagraphFrameFormattingChangeType::BatchUpdate;
  static TdxDocumentModelChangeActions CalculateChangeActions(TdxParagraphFrameFormattingChangeType AChangeType);
};

class TdxMergedFrameProperties;

// The frame of a paragraph or paragraph style: an index into the frame formatting
// cache (item 0, nothing set, at first). Each setter is one undoable change reporting
// its property's actions for the owner's run range.
class TdxFrameProperties
    : public TdxUseMaskProperties<TdxParagraphFrameFormattingBase, TdxParagraphFrameFormattingChangeActionsCalculator>,
      public TdxParagraphFramePropertiesForwarder<TdxFrameProperties> {
public:
  using TBase =
      TdxUseMaskProperties<TdxParagraphFrameFormattingBase, TdxParagraphFrameFormattingChangeActionsCalculator>;
  using U = TdxUsedParagraphFrameFormattingOption;

  explicit TdxFrameProperties(IdxParagraphPropertiesContainer& AOwner);

  // The use bits of the current value.
  bool GetUse(U AMask) const { return UseVal(AMask); }
  bool GetUseHorizontalPosition() const { return UseVal(U::UseHorizontalPosition); }
  bool GetUseVerticalPosition() const { return UseVal(U::UseVerticalPosition); }
  bool GetUseHorizontalPadding() const { return UseVal(U::UseHorizontalPadding); }
  bool GetUseVerticalPadding() const { return UseVal(U::UseVerticalPadding); }
  bool GetUseHorizontalRule() const { return UseVal(U::UseHorizontalRule); }
  bool GetUseTextWrapType() const { return UseVal(U::UseTextWrapType); }
  bool GetUseX() const { return UseVal(U::UseX); }
  bool GetUseY() const { return UseVal(U::UseY); }
  bool GetUseWidth() const { return UseVal(U::UseWidth); }
  bool GetUseHeight() const { return UseVal(U::UseHeight); }
  bool GetUseHorizontalPositionAlignment() const { return UseVal(U::UseHorizontalPositionAlignment); }
  bool GetUseVerticalPositionAlignment() const { return UseVal(U::UseVerticalPositionAlignment); }
  bool GetUseHorizontalPositionType() const { return UseVal(U::UseHorizontalPositionType); }
  bool GetUseVerticalPositionType() const { return UseVal(U::UseVerticalPositionType); }
  bool GetUseDropCap() const { return UseVal(U::UseDropCap); }
  bool GetUseDropCapVerticalHeightInLines() const { return UseVal(U::UseDropCapVerticalHeightInLines); }
  bool GetUseLockFrameAnchorToParagraph() const { return UseVal(U::UseLockFrameAnchorToParagraph); }

  // Cache item 2: the default values, every bit set.
  void MakeDefault() {
    ChangeIndex(TdxParagraphFrameFormattingCache::DefaultFrameIndex, GetBatchUpdateChangeActions());
  }
  // This object's set values win over AProperties'.
  virtual void Merge(const TdxFrameProperties& AProperties);
  // Sets, each as its own change, every property whose source value differs from the
  // target's.
  void ApplyPropertiesDiff(const TdxParagraphFrameFormattingInfo& ATargetMergedInfo,
                           const TdxParagraphFrameFormattingInfo& ASourceMergedInfo);
  // Whether this paragraph and AProperties' share one frame.
  bool CanMerge(const TdxFrameProperties& AProperties) const;
  // Within one document, the same cache index; across documents, equal value sets
  // and use masks.
  bool Equals(const TdxFrameProperties& AOther) const;
  int32_t GetHashCode() const { return GetIndex(); }

protected:
  // A plain undo item of the main story holding this object.
  std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateIndexChangedHistoryItem() override;
  TdxUniqueItemsCache<TdxParagraphFrameFormattingBase>& GetCache(TdxCustomDocumentModel& ADocumentModel) const override;
  void OnIndexChanged() override { FOwner->OnParagraphPropertiesChanged(); }
  IdxObtainAffectedRangeListener* GetObtainAffectedRangeListener() const override {
    return dynamic_cast<IdxObtainAffectedRangeListener*>(FOwner);
  }

private:
  using P = TdxParagraphFramePropertyTable;
  template <class, class>
  friend class TdxForwardedProperties;

  const TdxParagraphFrameFormattingBase& PropertyValues() const { return GetInfo(); }
  template <class TProperty>
  void WritePropertyValue(const typename TProperty::TValue& AValue) {
    SetProperty<TProperty>(AValue);
  }

  IdxParagraphPropertiesContainer* FOwner;
};

// A paragraph's effective frame values: its own, then its style's. The first source
// that sets a value gives it.
class TdxMergedFrameProperties
    : public TdxMergedProperties<TdxParagraphFrameFormattingInfo, TdxParagraphFrameFormattingOptions>,
      public TdxParagraphFrameLocationForwarder<TdxMergedFrameProperties> {
public:
  using TBase = TdxMergedProperties<TdxParagraphFrameFormattingInfo, TdxParagraphFrameFormattingOptions>;
  using TBase::TBase;

  explicit TdxMergedFrameProperties(const TdxFrameProperties& AInitialProperties);

  // A null source is ignored.
  void Merge(const TdxFrameProperties* AProperties);
  void Merge(const TdxMergedFrameProperties* AProperties);
  // Equal value sets; the use masks do not count.
  bool Equals(const TdxMergedFrameProperties& AOther) const { return Info().Equals(AOther.Info()); }
  uint32_t GetHashCode() const { return Info().GetHashCode(); }
  // Whether two consecutive paragraphs with these values share one frame.
  bool CanMerge(const TdxMergedFrameProperties& AProperties) const;
  // False for values that place the paragraph in the text flow as any paragraph;
  // the default values, with any use mask, are no frame.
  virtual bool IsParagraphFrame() const;

private:
  template <class, class>
  friend class TdxForwardedProperties;

  const TdxParagraphFrameFormattingInfo& PropertyValues() const { return Info(); }
};
