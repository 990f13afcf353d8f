#pragma once

// Character formatting values: the seventeen character properties in one record, the
// use mask that says which of them a record sets, the cached formatting object (both
// together) and the document's two caches of them.

#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "foundation/zaDiveDizu.Utils.Types.h"
#include "model/zaDiveDizu.DocumentModel.IndexBasedObject.h"
#include "platform/Platform.EnumSet.h"

#include <cstdint>
#include <memory>
#include <type_traits>

enum class TzaDiveDizuUnderlineType : uint8_t {
  None = 0, Single = 1, Dotted = 2, Dashed = 3, DashDotted = 4, DashDotDotted = 5, Double = 6, HeavyWave = 7,
  LongDashed = 8, ThickSingle = 9, ThickDotted = 10, ThickDashed = 11, ThickDashDotted = 12,
  ThickDashDotDotted = 13, ThickLongDashed = 14, DoubleWave = 15, Wave = 16, DashSmallGap = 17
};
enum class TzaDiveDizuStrikeoutType : uint8_t { None = 0, Single = 1, Double = 2 };

// The use bits, one per property (bit number = value).
enum class TzaDiveDizuUsedCharacterFormattingOption : uint8_t {
  UseFontName = 0, UseDoubleFontSize = 1, UseFontBold = 2, UseFontItalic = 3, UseFontStrikeoutType = 4,
  UseFontUnderlineType = 5, UseAllCaps = 6, UseForeColor = 7, UseBackColor = 8, UseUnderlineColor = 9,
  UseStrikeoutColor = 10, UseUnderlineWordsOnly = 11, UseStrikeoutWordsOnly = 12, UseScript = 13, UseHidden = 14,
  UseNoProof = 15, UseSpacing = 16
};
constexpr size_t TzaDiveDizuUsedCharacterFormattingOptionCount = 17;
using TdxUsedCharacterFormattingOptions =
    TdxEnumSet<TzaDiveDizuUsedCharacterFormattingOption, TzaDiveDizuUsedCharacterFormattingOptionCount>;

// What a change of character formatting is called; the character properties give
// each its change actions.
enum class TdxCharacterFormattingChangeType : uint8_t {
  None = 0, FontName = 1, FontSize = 2, FontBold = 3, FontItalic = 4, FontUnderlineType = 5, FontStrikeoutType = 6,
  AllCaps = 7, ForeColor = 8, BackColor = 9, UnderlineColor = 10, StrikeoutColor = 11, UnderlineWordsOnly = 12,
  StrikeoutWordsOnly = 13, Script = 14, CharacterStyle = 15, Hidden = 16, NoProof = 17, BatchUpdate = 18,
  Spacing = 19
};
constexpr size_t TdxCharacterFormattingChangeTypeCount = 20;

// The seventeen character properties, as the info record, the formatting object and
// the undoable properties each answer them. A double font size is in half points;
// the spacing is the room added after each character, in model units (negative
// condenses the text).
class IdxCharacterProperties {
public:
  virtual bool GetAllCaps() const = 0;
  virtual TdxAlphaColor GetBackColor() const = 0;
  virtual int32_t GetDoubleFontSize() const = 0;
  virtual bool GetFontBold() const = 0;
  virtual TdxAlphaColor GetForeColor() const = 0;
  virtual bool GetFontItalic() const = 0;
  virtual const TdxString& GetFontName() const = 0;
  virtual TzaDiveDizuUnderlineType GetFontUnderlineType() const = 0;
  virtual TzaDiveDizuStrikeoutType GetFontStrikeoutType() const = 0;
  virtual bool GetHidden() const = 0;
  virtual bool GetNoProof() const = 0;
  virtual TdxCharacterFormattingScript GetScript() const = 0;
  virtual int32_t GetSpacing() const = 0;
  virtual TdxAlphaColor GetStrikeoutColor() const = 0;
  virtual bool GetStrikeoutWordsOnly() const = 0;
  virtual TdxAlphaColor GetUnderlineColor() const = 0;
  virtual bool GetUnderlineWordsOnly() const = 0;
  virtual void SetAllCaps(bool AValue) = 0;
  virtual void SetBackColor(TdxAlphaColor AValue) = 0;
  virtual void SetDoubleFontSize(int32_t AValue) = 0;
  virtual void SetFontBold(bool AValue) = 0;
  virtual void SetForeColor(TdxAlphaColor AValue) = 0;
  virtual void SetFontItalic(bool AValue) = 0;
  virtual void SetFontName(const TdxString& AValue) = 0;
  virtual void SetFontUnderlineType(TzaDiveDizuUnderlineType AValue) = 0;
  virtual void SetFontStrikeoutType(TzaDiveDizuStrikeoutType AValue) = 0;
  virtual void SetHidden(bool AValue) = 0;
  virtual void SetNoProof(bool AValue) = 0;
  virtual void SetScript(TdxCharacterFormattingScript AValue) = 0;
  virtual void SetSpacing(int32_t AValue) = 0;
  virtual void SetStrikeoutColor(TdxAlphaColor AValue) = 0;
  virtual void SetStrikeoutWordsOnly(bool AValue) = 0;
  virtual void SetUnderlineColor(TdxAlphaColor AValue) = 0;
  virtual void SetUnderlineWordsOnly(bool AValue) = 0;

protected:
  ~IdxCharacterProperties() = default;
};

// One character property: its accessors, its use bit and the name of its change.
template <auto AGetter, auto ASetter, TzaDiveDizuUsedCharacterFormattingOption AUse,
          TdxCharacterFormattingChangeType AChangeType>
using TdxCharacterProperty = TdxFormattingProperty<AGetter, ASetter, AUse, AChangeType>;

template <class... TProperties>
using TdxCharacterPropertyList = TdxPropertyList<TProperties...>;

// The property table: every generic operation on all seventeen properties walks it.
struct TdxCharacterPropertyTable {
  using I = IdxCharacterProperties;
  using U = TzaDiveDizuUsedCharacterFormattingOption;
  using C = TdxCharacterFormattingChangeType;
  using FontName = TdxCharacterProperty<&I::GetFontName, &I::SetFontName, U::UseFontName, C::FontName>;
  using DoubleFontSize =
      TdxCharacterProperty<&I::GetDoubleFontSize, &I::SetDoubleFontSize, U::UseDoubleFontSize, C::FontSize>;
  using FontBold = TdxCharacterProperty<&I::GetFontBold, &I::SetFontBold, U::UseFontBold, C::FontBold>;
  using FontItalic = TdxCharacterProperty<&I::GetFontItalic, &I::SetFontItalic, U::UseFontItalic, C::FontItalic>;
  using FontStrikeoutType = TdxCharacterProperty<&I::GetFontStrikeoutType, &I::SetFontStrikeoutType,
                                                 U::UseFontStrikeoutType, C::FontStrikeoutType>;
  using FontUnderlineType = TdxCharacterProperty<&I::GetFontUnderlineType, &I::SetFontUnderlineType,
                                                 U::UseFontUnderlineType, C::FontUnderlineType>;
  using AllCaps = TdxCharacterProperty<&I::GetAllCaps, &I::SetAllCaps, U::UseAllCaps, C::AllCaps>;
  using ForeColor = TdxCharacterProperty<&I::GetForeColor, &I::SetForeColor, U::UseForeColor, C::ForeColor>;
  using BackColor = TdxCharacterProperty<&I::GetBackColor, &I::SetBackColor, U::UseBackColor, C::BackColor>;
  using UnderlineColor =
      TdxCharacterProperty<&I::GetUnderlineColor, &I::SetUnderlineColor, U::UseUnderlineColor, C::UnderlineColor>;
  using StrikeoutColor =
      TdxCharacterProperty<&I::GetStrikeoutColor, &I::SetStrikeoutColor, U::UseStrikeoutColor, C::StrikeoutColor>;
  using UnderlineWordsOnly = TdxCharacterProperty<&I::GetUnderlineWordsOnly, &I::SetUnderlineWordsOnly,
                                                  U::UseUnderlineWordsOnly, C::UnderlineWordsOnly>;
  using StrikeoutWordsOnly = TdxCharacterProperty<&I::GetStrikeoutWordsOnly, &I::SetStrikeoutWordsOnly,
                                                  U::UseStrikeoutWordsOnly, C::StrikeoutWordsOnly>;
  using Script = TdxCharacterProperty<&I::GetScript, &I::SetScript, U::UseScript, C::Script>;
  using Hidden = TdxCharacterProperty<&I::GetHidden, &I::SetHidden, U::UseHidden, C::Hidden>;
  using NoProof = TdxCharacterProperty<&I::GetNoProof, &I::SetNoProof, U::UseNoProof, C::NoProof>;
  using Spacing = TdxCharacterProperty<&I::GetSpacing, &I::SetSpacing, U::UseSpacing, C::Spacing>;

  // The order merging fills unset values in.
  using MergeOrder = TdxCharacterPropertyList<AllCaps, BackColor, FontBold, FontItalic, FontName, DoubleFontSize,
                                              FontStrikeoutType, FontUnderlineType, ForeColor, Script, StrikeoutColor,
                                              StrikeoutWordsOnly, UnderlineColor, UnderlineWordsOnly, Hidden, NoProof,
                                              Spacing>;
  // The order differences between two values are applied in, one undoable change each.
  using DiffOrder = TdxCharacterPropertyList<AllCaps, BackColor, FontBold, FontItalic, FontName, DoubleFontSize,
                                             FontStrikeoutType, FontUnderlineType, ForeColor, Hidden, Script,
                                             StrikeoutColor, StrikeoutWordsOnly, UnderlineColor, UnderlineWordsOnly,
                                             NoProof, Spacing>;
};

// The seventeen properties answered from another object's values and written by table
// entry (see TdxForwardedProperties).
template <class TDerived>
class TdxCharacterPropertiesForwarder : public TdxForwardedProperties<TDerived, IdxCharacterProperties> {
public:
  bool GetAllCaps() const override { return this->Values().GetAllCaps(); }
  TdxAlphaColor GetBackColor() const override { return this->Values().GetBackColor(); }
  int32_t GetDoubleFontSize() const override { return this->Values().GetDoubleFontSize(); }
  bool GetFontBold() const override { return this->Values().GetFontBold(); }
  TdxAlphaColor GetForeColor() const override { return this->Values().GetForeColor(); }
  bool GetFontItalic() const override { return this->Values().GetFontItalic(); }
  const TdxString& GetFontName() const override { return this->Values().GetFontName(); }
  TzaDiveDizuUnderlineType GetFontUnderlineType() const override { return this->Values().GetFontUnderlineType(); }
  TzaDiveDizuStrikeoutType GetFontStrikeoutType() const override { return this->Values().GetFontStrikeoutType(); }
  bool GetHidden() const override { return this->Values().GetHidden(); }
  bool GetNoProof() const override { return this->Values().GetNoProof(); }
  TdxCharacterFormattingScript GetScript() const override { return this->Values().GetScript(); }
  int32_t GetSpacing() const override { return this->Values().GetSpacing(); }
  TdxAlphaColor GetStrikeoutColor() const override { return this->Values().GetStrikeoutColor(); }
  bool GetStrikeoutWordsOnly() const override { return this->Values().GetStrikeoutWordsOnly(); }
  TdxAlphaColor GetUnderlineColor() const override { return this->Values().GetUnderlineColor(); }
  bool GetUnderlineWordsOnly() const override { return this->Values().GetUnderlineWordsOnly(); }

  void SetAllCaps(bool AValue) override { this->template Write<P::AllCaps>(AValue); }
  void SetBackColor(TdxAlphaColor AValue) override { this->template Write<P::BackColor>(AValue); }
  void SetDoubleFontSize(int32_t AValue) override { this->template Write<P::DoubleFontSize>(AValue); }
  void SetFontBold(bool AValue) override { this->template Write<P::FontBold>(AValue); }
  void SetForeColor(TdxAlphaColor AValue) override { this->template Write<P::ForeColor>(AValue); }
  void SetFontItalic(bool AValue) override { this->template Write<P::FontItalic>(AValue); }
  void SetFontName(const TdxString& AValue) override { this->template Write<P::FontName>(AValue); }
  void SetFontUnderlineType(TzaDiveDizuUnderlineType AValue) override {
    this->template Write<P::FontUnderlineType>(AValue);
  }
  void SetFontStrikeoutType(TzaDiveDizuStrikeoutType AValue) override {
    this->template Write<P::FontStrikeoutType>(AValue);
  }
  void SetHidden(bool AValue) override { this->template Write<P::Hidden>(AValue); }
  void SetNoProof(bool AValue) override { this->template Write<P::NoProof>(AValue); }
  void SetScript(TdxCharacterFormattingScript AValue) override { this->template Write<P::Script>(AValue); }
  void SetSpacing(int32_t AValue) override { this->template Write<P::Spacing>(AValue); }
  void SetStrikeoutColor(TdxAlphaColor AValue) override { this->template Write<P::StrikeoutColor>(AValue); }
  void SetStrikeoutWordsOnly(bool AValue) override { this->template Write<P::StrikeoutWordsOnly>(AValue); }
  void SetUnderlineColor(TdxAlphaColor AValue) override { this->template Write<P::UnderlineColor>(AValue); }
  void SetUnderlineWordsOnly(bool AValue) override { this->template Write<P::UnderlineWordsOnly>(AValue); }

protected:
  ~TdxCharacterPropertiesForwarder() = default;

private:
  using P = TdxCharacterPropertyTable;
};

// The seventeen values. The flags, enumerations and the double font size share one
// 32-bit word; setters keep only the bits of their field, so out-of-range values
// are cut, not rejected. The spacing is a field of its own.
class TdxCharacterFormattingInfo final : public TdxCloneable<TdxCharacterFormattingInfo>,
                                         public IdxCharacterProperties {
public:
  static constexpr TdxPackedField FontUnderlineTypeField{0x1F, 0};
  static constexpr TdxPackedField FontStrikeoutTypeField{0x60, 5};
  static constexpr TdxPackedField ScriptField{0x180, 7};
  static constexpr uint32_t FontBoldBit = 0x200;
  static constexpr uint32_t FontItalicBit = 0x400;
  static constexpr uint32_t AllCapsBit = 0x800;
  static constexpr uint32_t UnderlineWordsOnlyBit = 0x1000;
  static constexpr uint32_t StrikeoutWordsOnlyBit = 0x2000;
  static constexpr uint32_t HiddenBit = 0x4000;
  static constexpr uint32_t NoProofBit = 0x8000;
  static constexpr TdxPackedField DoubleFontSizeField{0xFFFF0000, 16};
  static constexpr TdxAlphaColor TransparentColor = 0x00FFFFFF;
  // The widest spacing either way in twips (1584 points); readers clamp what files give to it.
  static constexpr int32_t MaxSpacing = 31680;
  static int32_t ClampSpacing(int64_t AValue) {
    return static_cast<int32_t>(AValue < -MaxSpacing ? -MaxSpacing : AValue > MaxSpacing ? MaxSpacing : AValue);
  }

  // Empty name, size 0, no flags, automatic colours, transparent background.
  TdxCharacterFormattingInfo() = default;
  // The document default: the compatibility settings' font name and size.
  static std::unique_ptr<TdxCharacterFormattingInfo> CreateDefaultItem();

  void CopyFrom(const TdxCharacterFormattingInfo& ASource);
  // Font names compare ignoring letter case under the user's locale; the rest by value.
  bool Equals(const TdxCharacterFormattingInfo& AOther) const;
  uint32_t GetHashCode() const;
  uint32_t PackedValues() const { return FPackedValues.Value(); }

  bool GetAllCaps() const override { return FPackedValues.GetBoolean(AllCapsBit); }
  TdxAlphaColor GetBackColor() const override { return FBackColor; }
  int32_t GetDoubleFontSize() const override { return static_cast<int32_t>(FPackedValues.Get(DoubleFontSizeField)); }
  bool GetFontBold() const override { return FPackedValues.GetBoolean(FontBoldBit); }
  TdxAlphaColor GetForeColor() const override { return FForeColor; }
  bool GetFontItalic() const override { return FPackedValues.GetBoolean(FontItalicBit); }
  const TdxString& GetFontName() const override { return FFontName; }
  TzaDiveDizuUnderlineType GetFontUnderlineType() const override {
    return static_cast<TzaDiveDizuUnderlineType>(FPackedValues.Get(FontUnderlineTypeField));
  }
  TzaDiveDizuStrikeoutType GetFontStrikeoutType() const override {
    return static_cast<TzaDiveDizuStrikeoutType>(FPackedValues.Get(FontStrikeoutTypeField));
  }
  bool GetHidden() const override { return FPackedValues.GetBoolean(HiddenBit); }
  bool GetNoProof() const override { return FPackedValues.GetBoolean(NoProofBit); }
  TdxCharacterFormattingScript GetScript() const override {
    return static_cast<TdxCharacterFormattingScript>(FPackedValues.Get(ScriptField));
  }
  int32_t GetSpacing() const override { return FSpacing; }
  TdxAlphaColor GetStrikeoutColor() const override { return FStrikeoutColor; }
  bool GetStrikeoutWordsOnly() const override { return FPackedValues.GetBoolean(StrikeoutWordsOnlyBit); }
  TdxAlphaColor GetUnderlineColor() const override { return FUnderlineColor; }
  bool GetUnderlineWordsOnly() const override { return FPackedValues.GetBoolean(UnderlineWordsOnlyBit); }

  void SetAllCaps(bool AValue) override { FPackedValues.SetBoolean(AllCapsBit, AValue); }
  void SetBackColor(TdxAlphaColor AValue) override { FBackColor = AValue; }
  // Keeps the low 16 bits.
  void SetDoubleFontSize(int32_t AValue) override {
    FPackedValues.Set(DoubleFontSizeField, static_cast<uint32_t>(AValue));
  }
  void SetFontBold(bool AValue) override { FPackedValues.SetBoolean(FontBoldBit, AValue); }
  void SetForeColor(TdxAlphaColor AValue) override { FForeColor = AValue; }
  void SetFontItalic(bool AValue) override { FPackedValues.SetBoolean(FontItalicBit, AValue); }
  void SetFontName(const TdxString& AValue) override { FFontName = AValue; }
  void SetFontUnderlineType(TzaDiveDizuUnderlineType AValue) override {
    FPackedValues.Set(FontUnderlineTypeField, static_cast<uint32_t>(AValue));
  }
  void SetFontStrikeoutType(TzaDiveDizuStrikeoutType AValue) override {
    FPackedValues.Set(FontStrikeoutTypeField, static_cast<uint32_t>(AValue));
  }
  void SetHidden(bool AValue) override { FPackedValues.SetBoolean(HiddenBit, AValue); }
  void SetNoProof(bool AValue) override { FPackedValues.SetBoolean(NoProofBit, AValue); }
  void SetScript(TdxCharacterFormattingScript AValue) override {
    FPackedValues.Set(ScriptField, static_cast<uint32_t>(AValue));
  }
  void SetSpacing(int32_t AValue) override { FSpacing = AValue; }
  void SetStrikeoutColor(TdxAlphaColor AValue) override { FStrikeoutColor = AValue; }
  void SetStrikeoutWordsOnly(bool AValue) override { FPackedValues.SetBoolean(StrikeoutWordsOnlyBit, AValue); }
  void SetUnderlineColor(TdxAlphaColor AValue) override { FUnderlineColor = AValue; }
  void SetUnderlineWordsOnly(bool AValue) override { FPackedValues.SetBoolean(UnderlineWordsOnlyBit, AValue); }

private:
  TdxPackedValues FPackedValues;
  TdxAlphaColor FBackColor = TransparentColor;
  TdxAlphaColor FForeColor = 0;
  TdxAlphaColor FStrikeoutColor = 0;
  TdxAlphaColor FUnderlineColor = 0;
  int32_t FSpacing = 0;
  TdxString FFontName;
};

// Which properties a formatting value sets; the others come from styles and defaults.
class TdxCharacterFormattingOptions
    : public TdxUseOptions<TzaDiveDizuUsedCharacterFormattingOption, TzaDiveDizuUsedCharacterFormattingOptionCount> {
public:
  using TdxUseOptions::TdxUseOptions;

  static TdxUsedCharacterFormattingOptions GetEmptyCharacterFormattingOption() { return Empty(); }
  // All seventeen bits.
  static TdxUsedCharacterFormattingOptions GetRootCharacterFormattingOption() { return Root(); }
  // The sixteen properties every formatting has; letter spacing, which documents
  // bring, is the one beyond them.
  static TdxUsedCharacterFormattingOptions CoreOptions() {
    return Root().Exclude(TzaDiveDizuUsedCharacterFormattingOption::UseSpacing);
  }
};

// The cached character formatting: an info and its use mask. A setter stores the
// value and sets its use bit, unless character formatting is not allowed or the value
// is already equal with its bit set; setting an equal value whose bit is clear still
// sets the bit, so the property then overrides the inherited one. A font name
// compares exactly, letter case included.
class TdxCharacterFormattingBase
    : public TdxIndexBasedObjectB<TdxCharacterFormattingInfo, TdxCharacterFormattingOptions>,
      public TdxCharacterPropertiesForwarder<TdxCharacterFormattingBase> {
public:
  using TBase = TdxIndexBasedObjectB<TdxCharacterFormattingInfo, TdxCharacterFormattingOptions>;
  using TFormatting = TdxIndexBasedObjectT<TdxCharacterFormattingInfo, TdxCharacterFormattingOptions>;

  TdxCharacterFormattingBase(TdxCustomPieceTable* APieceTable, const TdxCharacterFormattingOptions& AOptions,
                             const TdxCharacterFormattingInfo* AInfo, TdxCustomDocumentModel* ADocumentModel)
      : TBase(APieceTable, AOptions, AInfo, ADocumentModel) {}

  // A plain object (never a default one) with its own copy of the info.
  std::unique_ptr<TdxCharacterFormattingBase> Clone() const { return CloneCore(); }
  using TBase::CopyFrom;
  void CopyFrom(const TdxCharacterFormattingInfo& AInfo, const TdxCharacterFormattingOptions& AOptions) {
    CopyFromCore(AInfo, AOptions);
  }
  // The document's capability for character formatting.
  bool SupportsFormatting() const;
  bool CanSetPropertyValue() const override { return SupportsFormatting(); }
  void ResetUse(const TdxUsedCharacterFormattingOptions& AResetOptions) { MutableOptions().ResetUse(AResetOptions); }

protected:
  using P = TdxCharacterPropertyTable;

  virtual std::unique_ptr<TdxCharacterFormattingBase> CloneCore() const;
  // Equal use masks and equal infos, whichever document each belongs to.
  bool PropertyEquals(const TFormatting& AOther) const override;

private:
  template <class, class>
  friend class TdxForwardedProperties;

  const TdxCharacterFormattingInfo& PropertyValues() const { return Info(); }
  template <class TProperty>
  void WritePropertyValue(const typename TProperty::TValue& AValue) {
    const bool hadCore = HasCoreOptions();
    if (SetUsedValue<TProperty>(AValue) && !hadCore) CompleteRootOptions();
  }
  bool HasCoreOptions() const;
  // The setter that completes the core properties, letter spacing at its default 0,
  // sets the spacing too: the formatting is then the root one (cache item 1) rather
  // than a copy of it that inherits the spacing alone. A formatting that had them all
  // before keeps inheriting a spacing whose bit was cleared.
  void CompleteRootOptions();
};

// Items 0 and 1 of the formatting cache: they share the default info of the
// document's info cache, which stays that cache's.
class TdxDefaultCharacterFormattingBase : public TdxSharedDefaultFormatting<TdxCharacterFormattingBase> {
public:
  using TdxSharedDefaultFormatting::TdxSharedDefaultFormatting;
};

// Bare infos; item 0 is the document default. The document keeps a second one for
// the merged infos of its runs.
class TdxCharacterFormattingInfoCache : public TdxUniqueItemsCache<TdxCharacterFormattingInfo> {
public:
  using TdxUniqueItemsCache<TdxCharacterFormattingInfo>::TdxUniqueItemsCache;

protected:
  std::unique_ptr<TdxCharacterFormattingInfo> CreateDefaultItem(const IdxDocumentModelUnitConverter&) override {
    return TdxCharacterFormattingInfo::CreateDefaultItem();
  }
};

// The cache behind every character properties object. Item 0 is the default info with
// no use bit set, item 1 the same info with all seventeen: two distinct items over one
// shared info, the default item of the document's character formatting info cache.
class TdxCharacterFormattingCache
    : public TdxEmptyAndRootFormattingCache<TdxCharacterFormattingBase, TdxDefaultCharacterFormattingBase> {
public:
  using TdxEmptyAndRootFormattingCache::TdxEmptyAndRootFormattingCache;
};
