#pragma once

// Paragraph formatting values: alignment, indents, spacing, line spacing, outline
// level, page and keep flags, background colour and four borders in one record, the
// use mask that says which of them a record sets, the cached formatting object (both
// together) and the document's caches of them.

#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "model/zaDiveDizu.DocumentModel.Borders.h"
#include "model/zaDiveDizu.DocumentModel.IndexBasedObject.h"
#include "platform/Platform.EnumSet.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

enum class TzaDiveDizuParagraphAlignment : uint8_t { Left = 0, Right = 1, Center = 2, Justify = 3 };
enum class TzaDiveDizuParagraphLineSpacing : uint8_t {
  Single = 0, Sesquialteral = 1, Double = 2, Multiple = 3, Exactly = 4, AtLeast = 5
};
enum class TzaDiveDizuParagraphFirstLineIndent : uint8_t { None = 0, Indented = 1, Hanging = 2 };

// The use bits, one per property (bit number = value); the line-spacing type shares
// its bit with the amount, the first-line indent type with the indent.
enum class TzaDiveDizuUsedParagraphFormattingOption : uint8_t {
  UseAlignment = 0, UseLeftIndent = 1, UseRightIndent = 2, UseSpacingBefore = 3, UseSpacingAfter = 4,
  UseLineSpacing = 5, UseFirstLineIndent = 6, UseSuppressHyphenation = 7, UseSuppressLineNumbers = 8,
  UseContextualSpacing = 9, UsePageBreakBefore = 10, UseBeforeAutoSpacing = 11, UseAfterAutoSpacing = 12,
  UseKeepWithNext = 13, UseKeepLinesTogether = 14, UseWidowOrphanControl = 15, UseOutlineLevel = 16,
  UseBackColor = 17, UseLeftBorder = 18, UseRightBorder = 19, UseTopBorder = 20, UseBottomBorder = 21,
  UseAutoSpaceAsianLatin = 22, UseAutoSpaceAsianDigits = 23
};
constexpr size_t TzaDiveDizuUsedParagraphFormattingOptionCount = 24;
using TdxUsedParagraphFormattingOptions =
    TdxEnumSet<TzaDiveDizuUsedParagraphFormattingOption, TzaDiveDizuUsedParagraphFormattingOptionCount>;

enum class TdxParagraphFormattingChangeType : uint8_t {
  None = 0, Alignment = 1, LeftIndent = 2, RightIndent = 3, SpacingBefore = 4, SpacingAfter = 5,
  LineSpacingType = 6, LineSpacing = 7, FirstLineIndentType = 8, FirstLineIndent = 9, SuppressHyphenation = 10,
  SuppressLineNumbers = 11, ContextualSpacing = 12, PageBreakBefore = 13, BeforeAutoSpacing = 14,
  AfterAutoSpacing = 15, KeepWithNext = 16, KeepLinesTogether = 17, WidowOrphanControl = 18, OutlineLevel = 19,
  BackColor = 20, ParagraphStyle = 21, BatchUpdate = 22, NumberingListIndex = 23, LeftBorder = 24,
  RightBorder = 25, TopBorder = 26, BottomBorder = 27, AutoSpaceAsianLatin = 28, AutoSpaceAsianDigits = 29
};
constexpr size_t TdxParagraphFormattingChangeTypeCount = 30;

// The twenty-six paragraph properties, as the info record, the formatting object and
// the undoable properties each answer them. Lengths are in model units. The two
// auto-space flags add a gap between East Asian characters and Latin letters or
// digits next to them.
class IdxParagraphProperties {
public:
  virtual bool GetAfterAutoSpacing() const = 0;
  virtual TzaDiveDizuParagraphAlignment GetAlignment() const = 0;
  virtual bool GetAutoSpaceAsianDigits() const = 0;
  virtual bool GetAutoSpaceAsianLatin() const = 0;
  virtual TdxAlphaColor GetBackColor() const = 0;
  virtual bool GetBeforeAutoSpacing() const = 0;
  virtual bool GetContextualSpacing() const = 0;
  virtual int32_t GetFirstLineIndent() const = 0;
  virtual TzaDiveDizuParagraphFirstLineIndent GetFirstLineIndentType() const = 0;
  virtual bool GetKeepLinesTogether() const = 0;
  virtual bool GetKeepWithNext() const = 0;
  virtual int32_t GetLeftIndent() const = 0;
  virtual float GetLineSpacing() const = 0;
  virtual TzaDiveDizuParagraphLineSpacing GetLineSpacingType() const = 0;
  virtual int32_t GetOutlineLevel() const = 0;
  virtual bool GetPageBreakBefore() const = 0;
  virtual int32_t GetRightIndent() const = 0;
  virtual int32_t GetSpacingAfter() const = 0;
  virtual int32_t GetSpacingBefore() const = 0;
  virtual bool GetSuppressHyphenation() const = 0;
  virtual bool GetSuppressLineNumbers() const = 0;
  virtual bool GetWidowOrphanControl() const = 0;
  virtual const TdxBorderInfo& GetLeftBorder() const = 0;
  virtual const TdxBorderInfo& GetRightBorder() const = 0;
  virtual const TdxBorderInfo& GetTopBorder() const = 0;
  virtual const TdxBorderInfo& GetBottomBorder() const = 0;
  virtual void SetAfterAutoSpacing(bool AValue) = 0;
  virtual void SetAlignment(TzaDiveDizuParagraphAlignment AValue) = 0;
  virtual void SetAutoSpaceAsianDigits(bool AValue) = 0;
  virtual void SetAutoSpaceAsianLatin(bool AValue) = 0;
  virtual void SetBackColor(TdxAlphaColor AValue) = 0;
  virtual void SetBeforeAutoSpacing(bool AValue) = 0;
  virtual void SetContextualSpacing(bool AValue) = 0;
  virtual void SetFirstLineIndent(int32_t AValue) = 0;
  virtual void SetFirstLineIndentType(TzaDiveDizuParagraphFirstLineIndent AValue) = 0;
  virtual void SetKeepLinesTogether(bool AValue) = 0;
  virtual void SetKeepWithNext(bool AValue) = 0;
  virtual void SetLeftIndent(int32_t AValue) = 0;
  virtual void SetLineSpacing(float AValue) = 0;
  virtual void SetLineSpacingType(TzaDiveDizuParagraphLineSpacing AValue) = 0;
  virtual void SetOutlineLevel(int32_t AValue) = 0;
  virtual void SetPageBreakBefore(bool AValue) = 0;
  virtual void SetRightIndent(int32_t AValue) = 0;
  virtual void SetSpacingAfter(int32_t AValue) = 0;
  virtual void SetSpacingBefore(int32_t AValue) = 0;
  virtual void SetSuppressHyphenation(bool AValue) = 0;
  virtual void SetSuppressLineNumbers(bool AValue) = 0;
  virtual void SetWidowOrphanControl(bool AValue) = 0;
  virtual void SetLeftBorder(const TdxBorderInfo& AValue) = 0;
  virtual void SetRightBorder(const TdxBorderInfo& AValue) = 0;
  virtual void SetTopBorder(const TdxBorderInfo& AValue) = 0;
  virtual void SetBottomBorder(const TdxBorderInfo& AValue) = 0;

protected:
  ~IdxParagraphProperties() = default;
};

// A type and the amount that goes with it, where setting the type zeroes the amount:
// a difference copy sets the type first, then the amount whenever the type was set
// or the amounts differ, so the copy ends with the source's pair.
template <class TType, class TAmount>
struct TdxDependentPropertyPair {
  template <class TTarget, class TInterface>
  static void ApplyDiff(TTarget& ATarget, const TInterface& ATargetValues, const TInterface& ASourceValues) {
    const bool typeDiffers = !(TType::Get(ASourceValues) == TType::Get(ATargetValues));
    if (typeDiffers) TType::Set(ATarget, TType::Get(ASourceValues));
    if (typeDiffers || !(TAmount::Get(ASourceValues) == TAmount::Get(ATargetValues)))
      TAmount::Set(ATarget, TAmount::Get(ASourceValues));
  }
};

// The property table: every generic operation on the paragraph properties walks it.
struct TdxParagraphPropertyTable {
  using I = IdxParagraphProperties;
  using U = TzaDiveDizuUsedParagraphFormattingOption;
  using C = TdxParagraphFormattingChangeType;
  using Alignment = TdxFormattingProperty<&I::GetAlignment, &I::SetAlignment, U::UseAlignment, C::Alignment>;
  using LeftIndent = TdxFormattingProperty<&I::GetLeftIndent, &I::SetLeftIndent, U::UseLeftIndent, C::LeftIndent>;
  using RightIndent =
      TdxFormattingProperty<&I::GetRightIndent, &I::SetRightIndent, U::UseRightIndent, C::RightIndent>;
  using SpacingBefore =
      TdxFormattingProperty<&I::GetSpacingBefore, &I::SetSpacingBefore, U::UseSpacingBefore, C::SpacingBefore>;
  using SpacingAfter =
      TdxFormattingProperty<&I::GetSpacingAfter, &I::SetSpacingAfter, U::UseSpacingAfter, C::SpacingAfter>;
  using LineSpacingType = TdxFormattingProperty<&I::GetLineSpacingType, &I::SetLineSpacingType, U::UseLineSpacing,
                                                C::LineSpacingType>;
  using LineSpacing =
      TdxFormattingProperty<&I::GetLineSpacing, &I::SetLineSpacing, U::UseLineSpacing, C::LineSpacing>;
  using FirstLineIndentType = TdxFormattingProperty<&I::GetFirstLineIndentType, &I::SetFirstLineIndentType,
                                                    U::UseFirstLineIndent, C::FirstLineIndentType>;
  using FirstLineIndent = TdxFormattingProperty<&I::GetFirstLineIndent, &I::SetFirstLineIndent,
                                                U::UseFirstLineIndent, C::FirstLineIndent>;
  using SuppressHyphenation = TdxFormattingProperty<&I::GetSuppressHyphenation, &I::SetSuppressHyphenation,
                                                    U::UseSuppressHyphenation, C::SuppressHyphenation>;
  using SuppressLineNumbers = TdxFormattingProperty<&I::GetSuppressLineNumbers, &I::SetSuppressLineNumbers,
                                                    U::UseSuppressLineNumbers, C::SuppressLineNumbers>;
  using ContextualSpacing = TdxFormattingProperty<&I::GetContextualSpacing, &I::SetContextualSpacing,
                                                  U::UseContextualSpacing, C::ContextualSpacing>;
  using PageBreakBefore = TdxFormattingProperty<&I::GetPageBreakBefore, &I::SetPageBreakBefore,
                                                U::UsePageBreakBefore, C::PageBreakBefore>;
  using BeforeAutoSpacing = TdxFormattingProperty<&I::GetBeforeAutoSpacing, &I::SetBeforeAutoSpacing,
                                                  U::UseBeforeAutoSpacing, C::BeforeAutoSpacing>;
  using AfterAutoSpacing = TdxFormattingProperty<&I::GetAfterAutoSpacing, &I::SetAfterAutoSpacing,
                                                 U::UseAfterAutoSpacing, C::AfterAutoSpacing>;
  using KeepWithNext =
      TdxFormattingProperty<&I::GetKeepWithNext, &I::SetKeepWithNext, U::UseKeepWithNext, C::KeepWithNext>;
  using KeepLinesTogether = TdxFormattingProperty<&I::GetKeepLinesTogether, &I::SetKeepLinesTogether,
                                                  U::UseKeepLinesTogether, C::KeepLinesTogether>;
  using WidowOrphanControl = TdxFormattingProperty<&I::GetWidowOrphanControl, &I::SetWidowOrphanControl,
                                                   U::UseWidowOrphanControl, C::WidowOrphanControl>;
  using AutoSpaceAsianLatin = TdxFormattingProperty<&I::GetAutoSpaceAsianLatin, &I::SetAutoSpaceAsianLatin,
                                                    U::UseAutoSpaceAsianLatin, C::AutoSpaceAsianLatin>;
  using AutoSpaceAsianDigits = TdxFormattingProperty<&I::GetAutoSpaceAsianDigits, &I::SetAutoSpaceAsianDigits,
                                                     U::UseAutoSpaceAsianDigits, C::AutoSpaceAsianDigits>;
  using OutlineLevel =
      TdxFormattingProperty<&I::GetOutlineLevel, &I::SetOutlineLevel, U::UseOutlineLevel, C::OutlineLevel>;
  using BackColor = TdxFormattingProperty<&I::GetBackColor, &I::SetBackColor, U::UseBackColor, C::BackColor>;
  using LeftBorder = TdxFormattingProperty<&I::GetLeftBorder, &I::SetLeftBorder, U::UseLeftBorder, C::LeftBorder>;
  using RightBorder =
      TdxFormattingProperty<&I::GetRightBorder, &I::SetRightBorder, U::UseRightBorder, C::RightBorder>;
  using TopBorder = TdxFormattingProperty<&I::GetTopBorder, &I::SetTopBorder, U::UseTopBorder, C::TopBorder>;
  using BottomBorder =
      TdxFormattingProperty<&I::GetBottomBorder, &I::SetBottomBorder, U::UseBottomBorder, C::BottomBorder>;

  // The order merging fills unset values in; the two pairs share a use bit and so
  // always come from the same level.
  using MergeOrder =
      TdxPropertyList<Alignment, FirstLineIndentType, FirstLineIndent, LeftIndent, LineSpacing, LineSpacingType,
                      RightIndent, SpacingAfter, SpacingBefore, SuppressHyphenation, SuppressLineNumbers,
                      ContextualSpacing, PageBreakBefore, BeforeAutoSpacing, AfterAutoSpacing, KeepWithNext,
                      KeepLinesTogether, WidowOrphanControl, OutlineLevel, BackColor, TopBorder, BottomBorder,
                      LeftBorder, RightBorder, AutoSpaceAsianLatin, AutoSpaceAsianDigits>;
  // What a style copy takes over where the effective values differ. Auto spacing,
  // keep flags, widow/orphan control and borders are not compared.
  using DiffOrder =
      TdxPropertyList<Alignment, TdxDependentPropertyPair<FirstLineIndentType, FirstLineIndent>, LeftIndent,
                      TdxDependentPropertyPair<LineSpacingType, LineSpacing>, RightIndent, SpacingAfter, SpacingBefore,
                      SuppressHyphenation, SuppressLineNumbers, ContextualSpacing, PageBreakBefore, OutlineLevel,
                      BackColor, AutoSpaceAsianLatin, AutoSpaceAsianDigits>;
};

// The paragraph properties answered from another object's values and written by
// table entry (see TdxForwardedProperties).
template <class TDerived>
class TdxParagraphPropertiesForwarder : public TdxForwardedProperties<TDerived, IdxParagraphProperties> {
public:
  bool GetAfterAutoSpacing() const override { return this->Values().GetAfterAutoSpacing(); }
  TzaDiveDizuParagraphAlignment GetAlignment() const override { return this->Values().GetAlignment(); }
  bool GetAutoSpaceAsianDigits() const override { return this->Values().GetAutoSpaceAsianDigits(); }
  bool GetAutoSpaceAsianLatin() const override { return this->Values().GetAutoSpaceAsianLatin(); }
  TdxAlphaColor GetBackColor() const override { return this->Values().GetBackColor(); }
  bool GetBeforeAutoSpacing() const override { return this->Values().GetBeforeAutoSpacing(); }
  bool GetContextualSpacing() const override { return this->Values().GetContextualSpacing(); }
  int32_t GetFirstLineIndent() const override { return this->Values().GetFirstLineIndent(); }
  TzaDiveDizuParagraphFirstLineIndent GetFirstLineIndentType() const override {
    return this->Values().GetFirstLineIndentType();
  }
  bool GetKeepLinesTogether() const override { return this->Values().GetKeepLinesTogether(); }
  bool GetKeepWithNext() const override { return this->Values().GetKeepWithNext(); }
  int32_t GetLeftIndent() const override { return this->Values().GetLeftIndent(); }
  float GetLineSpacing() const override { return this->Values().GetLineSpacing(); }
  TzaDiveDizuParagraphLineSpacing GetLineSpacingType() const override { return this->Values().GetLineSpacingType(); }
  int32_t GetOutlineLevel() const override { return this->Values().GetOutlineLevel(); }
  bool GetPageBreakBefore() const override { return this->Values().GetPageBreakBefore(); }
  int32_t GetRightIndent() const override { return this->Values().GetRightIndent(); }
  int32_t GetSpacingAfter() const override { return this->Values().GetSpacingAfter(); }
  int32_t GetSpacingBefore() const override { return this->Values().GetSpacingBefore(); }
  bool GetSuppressHyphenation() const override { return this->Values().GetSuppressHyphenation(); }
  bool GetSuppressLineNumbers() const override { return this->Values().GetSuppressLineNumbers(); }
  bool GetWidowOrphanControl() const override { return this->Values().GetWidowOrphanControl(); }
  const TdxBorderInfo& GetLeftBorder() const override { return this->Values().GetLeftBorder(); }
  const TdxBorderInfo& GetRightBorder() const override { return this->Values().GetRightBorder(); }
  const TdxBorderInfo& GetTopBorder() const override { return this->Values().GetTopBorder(); }
  const TdxBorderInfo& GetBottomBorder() const override { return this->Values().GetBottomBorder(); }

  void SetAfterAutoSpacing(bool AValue) override { this->template Write<P::AfterAutoSpacing>(AValue); }
  void SetAlignment(TzaDiveDizuParagraphAlignment AValue) override { this->template Write<P::Alignment>(AValue); }
  void SetAutoSpaceAsianDigits(bool AValue) override { this->template Write<P::AutoSpaceAsianDigits>(AValue); }
  void SetAutoSpaceAsianLatin(bool AValue) override { this->template Write<P::AutoSpaceAsianLatin>(AValue); }
  void SetBackColor(TdxAlphaColor AValue) override { this->template Write<P::BackColor>(AValue); }
  void SetBeforeAutoSpacing(bool AValue) override { this->template Write<P::BeforeAutoSpacing>(AValue); }
  void SetContextualSpacing(bool AValue) override { this->template Write<P::ContextualSpacing>(AValue); }
  void SetFirstLineIndent(int32_t AValue) override { this->template Write<P::FirstLineIndent>(AValue); }
  void SetFirstLineIndentType(TzaDiveDizuParagraphFirstLineIndent AValue) override {
    this->template Write<P::FirstLineIndentType>(AValue);
  }
  void SetKeepLinesTogether(bool AValue) override { this->template Write<P::KeepLinesTogether>(AValue); }
  void SetKeepWithNext(bool AValue) override { this->template Write<P::KeepWithNext>(AValue); }
  void SetLeftIndent(int32_t AValue) override { this->template Write<P::LeftIndent>(AValue); }
  void SetLineSpacing(float AValue) override { this->template Write<P::LineSpacing>(AValue); }
  void SetLineSpacingType(TzaDiveDizuParagraphLineSpacing AValue) override {
    this->template Write<P::LineSpacingType>(AValue);
  }
  void SetOutlineLevel(int32_t AValue) override { this->template Write<P::OutlineLevel>(AValue); }
  void SetPageBreakBefore(bool AValue) override { this->template Write<P::PageBreakBefore>(AValue); }
  void SetRightIndent(int32_t AValue) override { this->template Write<P::RightIndent>(AValue); }
  void SetSpacingAfter(int32_t AValue) override { this->template Write<P::SpacingAfter>(AValue); }
  void SetSpacingBefore(int32_t AValue) override { this->template Write<P::SpacingBefore>(AValue); }
  void SetSuppressHyphenation(bool AValue) override { this->template Write<P::SuppressHyphenation>(AValue); }
  void SetSuppressLineNumbers(bool AValue) override { this->template Write<P::SuppressLineNumbers>(AValue); }
  void SetWidowOrphanControl(bool AValue) override { this->template Write<P::WidowOrphanControl>(AValue); }
  void SetLeftBorder(const TdxBorderInfo& AValue) override { this->template Write<P::LeftBorder>(AValue); }
  void SetRightBorder(const TdxBorderInfo& AValue) override { this->template Write<P::RightBorder>(AValue); }
  void SetTopBorder(const TdxBorderInfo& AValue) override { this->template Write<P::TopBorder>(AValue); }
  void SetBottomBorder(const TdxBorderInfo& AValue) override { this->template Write<P::BottomBorder>(AValue); }

protected:
  ~TdxParagraphPropertiesForwarder() = default;

private:
  using P = TdxParagraphPropertyTable;
};

// The values. Enumerations, the outline level and the flags share one packed word;
// setters keep only the bits of their field, so the outline level 16 is stored as 0.
// Spacing, the first-line indent (a magnitude; its direction is the type) and the
// line-spacing amount are never negative: their setters raise the argument error
// naming the property and keep the old value.
class TdxParagraphFormattingInfo final : public TdxCloneable<TdxParagraphFormattingInfo>,
                                         public IdxParagraphProperties {
public:
  static constexpr TdxPackedField LineSpacingTypeField{0x7, 0};
  static constexpr TdxPackedField FirstLineIndentTypeField{0x18, 3};
  static constexpr TdxPackedField AlignmentField{0x60, 5};
  static constexpr TdxPackedField OutlineLevelField{0x780, 7};
  static constexpr uint32_t SuppressHyphenationBit = 0x800;
  static constexpr uint32_t SuppressLineNumbersBit = 0x1000;
  static constexpr uint32_t ContextualSpacingBit = 0x2000;
  static constexpr uint32_t PageBreakBeforeBit = 0x4000;
  static constexpr uint32_t BeforeAutoSpacingBit = 0x8000;
  static constexpr uint32_t AfterAutoSpacingBit = 0x10000;
  static constexpr uint32_t KeepWithNextBit = 0x20000;
  static constexpr uint32_t KeepLinesTogetherBit = 0x40000;
  static constexpr uint32_t WidowOrphanControlBit = 0x80000;
  static constexpr uint32_t AutoSpaceAsianLatinBit = 0x100000;
  static constexpr uint32_t AutoSpaceAsianDigitsBit = 0x200000;
  // The widest indent either way and the largest spacing before, after or between lines, in
  // twips (22 inches, 1584 points), and the largest line spacing multiple. Readers clamp what
  // files give to them where they convert it, so the layout's sums and products of these
  // stay within its integers.
  static constexpr int32_t MaxIndent = 31680;
  static constexpr int32_t MaxSpacing = 31680;
  static constexpr float MaxLineSpacingMultiple = 132;
  static int32_t ClampIndent(int64_t AValue) {
    return static_cast<int32_t>(std::clamp<int64_t>(AValue, -MaxIndent, MaxIndent));
  }
  // Spacing and the amount of a first-line indent are never negative.
  static int32_t ClampSpacing(int64_t AValue) {
    return static_cast<int32_t>(std::clamp<int64_t>(AValue, 0, MaxSpacing));
  }
  static int32_t ClampFirstLineIndent(int64_t AValue) {
    return static_cast<int32_t>(std::clamp<int64_t>(AValue, 0, MaxIndent));
  }
  // The amount of a line spacing of AType: a Multiple one up to MaxLineSpacingMultiple, an
  // Exactly or AtLeast one (model units) up to MaxSpacing; never negative, NaN as 0.
  static float ClampLineSpacing(TzaDiveDizuParagraphLineSpacing AType, double AValue);

  // Everything 0, false, Left, Single or None; borders as a new border info.
  TdxParagraphFormattingInfo() = default;

  // Through the checking setters, so a source holding a negative value raises.
  void CopyFrom(const TdxParagraphFormattingInfo& ASource);
  bool Equals(const TdxParagraphFormattingInfo& AOther) const;
  uint32_t GetHashCode() const;
  uint32_t PackedValues() const { return FPackedValues.Value(); }

  bool GetAfterAutoSpacing() const override { return FPackedValues.GetBoolean(AfterAutoSpacingBit); }
  TzaDiveDizuParagraphAlignment GetAlignment() const override {
    return FPackedValues.GetEnum<TzaDiveDizuParagraphAlignment>(AlignmentField);
  }
  bool GetAutoSpaceAsianDigits() const override { return FPackedValues.GetBoolean(AutoSpaceAsianDigitsBit); }
  bool GetAutoSpaceAsianLatin() const override { return FPackedValues.GetBoolean(AutoSpaceAsianLatinBit); }
  TdxAlphaColor GetBackColor() const override { return FBackColor; }
  bool GetBeforeAutoSpacing() const override { return FPackedValues.GetBoolean(BeforeAutoSpacingBit); }
  bool GetContextualSpacing() const override { return FPackedValues.GetBoolean(ContextualSpacingBit); }
  int32_t GetFirstLineIndent() const override { return FFirstLineIndent; }
  TzaDiveDizuParagraphFirstLineIndent GetFirstLineIndentType() const override {
    return FPackedValues.GetEnum<TzaDiveDizuParagraphFirstLineIndent>(FirstLineIndentTypeField);
  }
  bool GetKeepLinesTogether() const override { return FPackedValues.GetBoolean(KeepLinesTogetherBit); }
  bool GetKeepWithNext() const override { return FPackedValues.GetBoolean(KeepWithNextBit); }
  int32_t GetLeftIndent() const override { return FLeftIndent; }
  float GetLineSpacing() const override { return FLineSpacing; }
  TzaDiveDizuParagraphLineSpacing GetLineSpacingType() const override {
    return FPackedValues.GetEnum<TzaDiveDizuParagraphLineSpacing>(LineSpacingTypeField);
  }
  int32_t GetOutlineLevel() const override { return static_cast<int32_t>(FPackedValues.Get(OutlineLevelField)); }
  bool GetPageBreakBefore() const override { return FPackedValues.GetBoolean(PageBreakBeforeBit); }
  int32_t GetRightIndent() const override { return FRightIndent; }
  int32_t GetSpacingAfter() const override { return FSpacingAfter; }
  int32_t GetSpacingBefore() const override { return FSpacingBefore; }
  bool GetSuppressHyphenation() const override { return FPackedValues.GetBoolean(SuppressHyphenationBit); }
  bool GetSuppressLineNumbers() const override { return FPackedValues.GetBoolean(SuppressLineNumbersBit); }
  bool GetWidowOrphanControl() const override { return FPackedValues.GetBoolean(WidowOrphanControlBit); }
  const TdxBorderInfo& GetLeftBorder() const override { return FLeftBorder; }
  const TdxBorderInfo& GetRightBorder() const override { return FRightBorder; }
  const TdxBorderInfo& GetTopBorder() const override { return FTopBorder; }
  const TdxBorderInfo& GetBottomBorder() const override { return FBottomBorder; }

  void SetAfterAutoSpacing(bool AValue) override { FPackedValues.SetBoolean(AfterAutoSpacingBit, AValue); }
  void SetAlignment(TzaDiveDizuParagraphAlignment AValue) override { FPackedValues.SetEnum(AlignmentField, AValue); }
  void SetAutoSpaceAsianDigits(bool AValue) override { FPackedValues.SetBoolean(AutoSpaceAsianDigitsBit, AValue); }
  void SetAutoSpaceAsianLatin(bool AValue) override { FPackedValues.SetBoolean(AutoSpaceAsianLatinBit, AValue); }
  void SetBackColor(TdxAlphaColor AValue) override { FBackColor = AValue; }
  void SetBeforeAutoSpacing(bool AValue) override { FPackedValues.SetBoolean(BeforeAutoSpacingBit, AValue); }
  void SetContextualSpacing(bool AValue) override { FPackedValues.SetBoolean(ContextualSpacingBit, AValue); }
  void SetFirstLineIndent(int32_t AValue) override;
  void SetFirstLineIndentType(TzaDiveDizuParagraphFirstLineIndent AValue) override {
    FPackedValues.SetEnum(FirstLineIndentTypeField, AValue);
  }
  void SetKeepLinesTogether(bool AValue) override { FPackedValues.SetBoolean(KeepLinesTogetherBit, AValue); }
  void SetKeepWithNext(bool AValue) override { FPackedValues.SetBoolean(KeepWithNextBit, AValue); }
  void SetLeftIndent(int32_t AValue) override { FLeftIndent = AValue; }
  // A negative amount or NaN raises.
  void SetLineSpacing(float AValue) override;
  void SetLineSpacingType(TzaDiveDizuParagraphLineSpacing AValue) override {
    FPackedValues.SetEnum(LineSpacingTypeField, AValue);
  }
  void SetOutlineLevel(int32_t AValue) override {
    FPackedValues.Set(OutlineLevelField, static_cast<uint32_t>(AValue));
  }
  void SetPageBreakBefore(bool AValue) override { FPackedValues.SetBoolean(PageBreakBeforeBit, AValue); }
  void SetRightIndent(int32_t AValue) override { FRightIndent = AValue; }
  void SetSpacingAfter(int32_t AValue) override;
  void SetSpacingBefore(int32_t AValue) override;
  void SetSuppressHyphenation(bool AValue) override { FPackedValues.SetBoolean(SuppressHyphenationBit, AValue); }
  void SetSuppressLineNumbers(bool AValue) override { FPackedValues.SetBoolean(SuppressLineNumbersBit, AValue); }
  void SetWidowOrphanControl(bool AValue) override { FPackedValues.SetBoolean(WidowOrphanControlBit, AValue); }
  void SetLeftBorder(const TdxBorderInfo& AValue) override { FLeftBorder.CopyFrom(AValue); }
  void SetRightBorder(const TdxBorderInfo& AValue) override { FRightBorder.CopyFrom(AValue); }
  void SetTopBorder(const TdxBorderInfo& AValue) override { FTopBorder.CopyFrom(AValue); }
  void SetBottomBorder(const TdxBorderInfo& AValue) override { FBottomBorder.CopyFrom(AValue); }

private:
  TdxPackedValues FPackedValues;
  int32_t FLeftIndent = 0;
  int32_t FRightIndent = 0;
  int32_t FSpacingBefore = 0;
  int32_t FSpacingAfter = 0;
  int32_t FFirstLineIndent = 0;
  float FLineSpacing = 0;
  TdxAlphaColor FBackColor = 0;
  TdxBorderInfo FLeftBorder;
  TdxBorderInfo FRightBorder;
  TdxBorderInfo FTopBorder;
  TdxBorderInfo FBottomBorder;
};

class TdxParagraphFormattingOptions
    : public TdxUseOptions<TzaDiveDizuUsedParagraphFormattingOption, TzaDiveDizuUsedParagraphFormattingOptionCount> {
public:
  using TdxUseOptions::TdxUseOptions;

  static TdxUsedParagraphFormattingOptions EmptyParagraphFormattingOption() { return Empty(); }
  // All twenty-four bits.
  static TdxUsedParagraphFormattingOptions RootParagraphFormattingOption() { return Root(); }
  // The twenty-two options every formatting has; the two East Asian auto-spacing
  // switches, which documents bring, are the ones beyond them.
  static TdxUsedParagraphFormattingOptions CoreOptions() {
    using U = TzaDiveDizuUsedParagraphFormattingOption;
    return Root() - TdxUsedParagraphFormattingOptions{U::UseAutoSpaceAsianLatin, U::UseAutoSpaceAsianDigits};
  }
};

// The cached paragraph formatting: an info and its use mask. A setter stores the
// value and sets its use bit, unless paragraph formatting is not allowed or the value
// is already equal with its bit set.
class TdxParagraphFormattingBase
    : public TdxIndexBasedObjectB<TdxParagraphFormattingInfo, TdxParagraphFormattingOptions>,
      public TdxParagraphPropertiesForwarder<TdxParagraphFormattingBase> {
public:
  using TBase = TdxIndexBasedObjectB<TdxParagraphFormattingInfo, TdxParagraphFormattingOptions>;
  using TFormatting = TdxIndexBasedObjectT<TdxParagraphFormattingInfo, TdxParagraphFormattingOptions>;

  // Keeps its own clone of AFormattingInfo.
  TdxParagraphFormattingBase(TdxCustomPieceTable* APieceTable, const TdxParagraphFormattingOptions& AFormattingOptions,
                             const TdxParagraphFormattingInfo* AFormattingInfo, TdxCustomDocumentModel* ADocumentModel)
      : TBase(APieceTable, AFormattingOptions, AFormattingInfo, ADocumentModel) {}

  // A plain object (never a default one) with its own copy of the info.
  std::unique_ptr<TdxParagraphFormattingBase> Clone() const { return CloneCore(); }
  using TBase::CopyFrom;
  void CopyFrom(const TdxParagraphFormattingInfo& AInfo, const TdxParagraphFormattingOptions& AOptions) {
    CopyFromCore(AInfo, AOptions);
  }
  // The document's capability for paragraph formatting.
  bool SupportsFormatting() const;
  bool CanSetPropertyValue() const override { return SupportsFormatting(); }

  // A value of 0 or less (or NaN) makes the spacing Single. Otherwise Multiple, then
  // Double for 2, Sesquialteral for 1.5 and Single within 0.0001 of 1, each step by
  // the setter rule, and finally the amount.
  void SetMultipleLineSpacing(float ANewLineSpacing);

  // A change of type also sets the indent to 0.
  void SetFirstLineIndentType(TzaDiveDizuParagraphFirstLineIndent AValue) override;
  // A change of type also sets the amount to 0.
  void SetLineSpacingType(TzaDiveDizuParagraphLineSpacing AValue) override;

protected:
  using P = TdxParagraphPropertyTable;

  virtual std::unique_ptr<TdxParagraphFormattingBase> CloneCore() const;
  // Equal use masks and equal infos, whichever document each belongs to.
  bool PropertyEquals(const TFormatting& AOther) const override;

private:
  template <class, class>
  friend class TdxForwardedProperties;

  const TdxParagraphFormattingInfo& PropertyValues() const { return Info(); }
  template <class TProperty>
  void WritePropertyValue(const typename TProperty::TValue& AValue) {
    const bool hadCore = HasCoreOptions();
    if (SetUsedValue<TProperty>(AValue) && !hadCore) CompleteRootOptions();
  }
  bool HasCoreOptions() const;
  // The setter that completes the core options sets each auto-spacing switch that is
  // at its default (on) too: the formatting is then the root one (cache item 1) rather
  // than a copy of it that inherits the switches alone. A formatting that had them all
  // before keeps inheriting a switch whose bit was cleared.
  void CompleteRootOptions();
};

// Items 0 and 1 of the formatting cache: they share the default info of the
// document's info cache, which stays that cache's.
class TdxDefaultParagraphFormattingBase : public TdxSharedDefaultFormatting<TdxParagraphFormattingBase> {
public:
  using TdxSharedDefaultFormatting::TdxSharedDefaultFormatting;
};

// Bare infos; item 0 is the document default. The document keeps a second one for
// the merged infos of its paragraphs.
class TdxParagraphFormattingInfoCache : public TdxUniqueItemsCache<TdxParagraphFormattingInfo> {
public:
  using TdxUniqueItemsCache<TdxParagraphFormattingInfo>::TdxUniqueItemsCache;

  // Spacing after 10 points, Multiple 1.15, widow/orphan control and both auto-space
  // flags on.
  static std::unique_ptr<TdxParagraphFormattingInfo> CreateDefaultItemMSO2007(
      const IdxDocumentModelUnitConverter& AUnitConverter);
  // Widow/orphan control and auto space on, everything else 0: the default of the simple editing
  // control of dialogs.
  static std::unique_ptr<TdxParagraphFormattingInfo> CreateDefaultItemMSO2003();

protected:
  std::unique_ptr<TdxParagraphFormattingInfo> CreateDefaultItem(
      const IdxDocumentModelUnitConverter& AUnitConverter) override {
    return CreateDefaultItemMSO2007(AUnitConverter);
  }
};

// The cache behind every paragraph properties object. Item 0 is the default info with
// no use bit set, item 1 the same info with all twenty-four: two distinct items over
// one shared info, the default item of the document's paragraph formatting info cache.
class TdxParagraphFormattingCache
    : public TdxEmptyAndRootFormattingCache<TdxParagraphFormattingBase, TdxDefaultParagraphFormattingBase> {
public:
  using TdxEmptyAndRootFormattingCache::TdxEmptyAndRootFormattingCache;

  // A fresh document default in the document's model units.
  virtual std::unique_ptr<TdxParagraphFormattingInfo> CreateDefaultParagraphFormattingInfo(
      const TdxCustomDocumentModel& ADocumentModel) const;
};
