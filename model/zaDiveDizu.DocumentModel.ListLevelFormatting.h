#pragma once

// The numbering settings of one list level: the number formats, the value record the
// document caches once per distinct value, its cache, and the undoable properties
// object each list level reads and changes them through.

#include "foundation/zaDiveDizu.Utils.Types.h"
#include "model/zaDiveDizu.DocumentModel.IndexBasedObject.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

// Shared by list levels, page and note numbering and field results.
enum class TzaDiveDizuNumberingFormat : uint8_t {
  Decimal = 0, AIUEOHiragana = 1, AIUEOFullWidthHiragana = 2, ArabicAbjad = 3, ArabicAlpha = 4, Bullet = 5,
  CardinalText = 6, Chicago = 7, ChineseCounting = 8, ChineseCountingThousand = 9, ChineseLegalSimplified = 10,
  Chosung = 11, DecimalEnclosedCircle = 12, DecimalEnclosedCircleChinese = 13, DecimalEnclosedFullstop = 14,
  DecimalEnclosedParentheses = 15, DecimalFullWidth = 16, DecimalFullWidth2 = 17, DecimalHalfWidth = 18,
  DecimalZero = 19, Ganada = 20, Hebrew1 = 21, Hebrew2 = 22, Hex = 23, HindiConsonants = 24, HindiDescriptive = 25,
  HindiNumbers = 26, HindiVowels = 27, IdeographDigital = 28, IdeographEnclosedCircle = 29,
  IdeographLegalTraditional = 30, IdeographTraditional = 31, IdeographZodiac = 32, IdeographZodiacTraditional = 33,
  Iroha = 34, IrohaFullWidth = 35, JapaneseCounting = 36, JapaneseDigitalTenThousand = 37, JapaneseLegal = 38,
  KoreanCounting = 39, KoreanDigital = 40, KoreanDigital2 = 41, KoreanLegal = 42, LowerLetter = 43, LowerRoman = 44,
  None = 45, NumberInDash = 46, Ordinal = 47, OrdinalText = 48, RussianLower = 49, RussianUpper = 50,
  TaiwaneseCounting = 51, TaiwaneseCountingThousand = 52, TaiwaneseDigital = 53, ThaiDescriptive = 54,
  ThaiLetters = 55, ThaiNumbers = 56, UpperLetter = 57, UpperRoman = 58, VietnameseDescriptive = 59
};
constexpr size_t TzaDiveDizuNumberingFormatCount = 60;

enum class TdxListNumberAlignment : uint8_t { Left = 0, Center = 1, Right = 2 };

// What a change of list level settings is called; OriginalLeftIndent has no name and
// reports as None.
enum class TdxListLevelChangeType : uint8_t {
  None = 0, Start = 1, Format = 2, Alignment = 3, ConvertPreviousLevelNumberingToDecimal = 4, Separator = 5,
  SuppressRestart = 6, SuppressBulletResize = 7, DisplayFormatString = 8, RelativeRestartLevel = 9,
  TemplateCode = 10, Legacy = 11, LegacySpace = 12, LegacyIndent = 13, BatchUpdate = 14
};
constexpr size_t TdxListLevelChangeTypeCount = 15;

class TdxListLevelChangeActionsCalculator {
public:
  static TdxDocumentModelChangeActions CalculateChangeActions(TdxListLevelChangeType AChangeType);
};

// The settings of a list level as readers see them. Indents and spaces are in model
// units; the separator follows the numbering text.
class IdxReadOnlyListLevelProperties {
public:
  virtual int32_t GetStart() const = 0;
  virtual TzaDiveDizuNumberingFormat GetFormat() const = 0;
  virtual TdxListNumberAlignment GetAlignment() const = 0;
  virtual bool GetConvertPreviousLevelNumberingToDecimal() const = 0;
  virtual char16_t GetSeparator() const = 0;
  virtual bool GetSuppressRestart() const = 0;
  virtual bool GetSuppressBulletResize() const = 0;
  virtual const TdxString& GetDisplayFormatString() const = 0;
  virtual int32_t GetRelativeRestartLevel() const = 0;
  virtual int32_t GetTemplateCode() const = 0;
  virtual int32_t GetOriginalLeftIndent() const = 0;
  virtual bool GetLegacy() const = 0;
  virtual int32_t GetLegacyIndent() const = 0;
  virtual int32_t GetLegacySpace() const = 0;

protected:
  ~IdxReadOnlyListLevelProperties() = default;
};

// The settings a reader fills, in a bare record or in a list level's properties alike.
class IdxListLevelProperties : public IdxReadOnlyListLevelProperties {
public:
  virtual void SetStart(int32_t AValue) = 0;
  virtual void SetFormat(TzaDiveDizuNumberingFormat AValue) = 0;
  virtual void SetAlignment(TdxListNumberAlignment AValue) = 0;
  virtual void SetConvertPreviousLevelNumberingToDecimal(bool AValue) = 0;
  virtual void SetSeparator(char16_t AValue) = 0;
  virtual void SetSuppressRestart(bool AValue) = 0;
  virtual void SetSuppressBulletResize(bool AValue) = 0;
  virtual void SetDisplayFormatString(const TdxString& AValue) = 0;
  virtual void SetRelativeRestartLevel(int32_t AValue) = 0;
  virtual void SetTemplateCodeIntf(int32_t AValue) = 0;
  virtual void SetLegacy(bool AValue) = 0;
  virtual void SetLegacyIndent(int32_t AValue) = 0;
  virtual void SetLegacySpace(int32_t AValue) = 0;

protected:
  ~IdxListLevelProperties() = default;
};

// The fourteen settings. A fresh record holds zeros and an empty pattern until
// InitializeAsDefault; its setters neither check nor notify.
class TdxListLevelInfo final : public TdxCloneable<TdxListLevelInfo>, public IdxListLevelProperties {
public:
  // Start 1, a tab after the number, the pattern "%0:s.", restart level 0.
  void InitializeAsDefault();
  void CopyFrom(const TdxListLevelInfo& ASource) { FValues = ASource.FValues; }
  // Every value, the pattern exactly (letter case included).
  bool Equals(const TdxListLevelInfo& AOther) const { return FValues == AOther.FValues; }
  // Of every value.
  uint32_t GetHashCode() const;
  bool HasTemplateCode() const { return FValues.FTemplateCode != 0; }

  int32_t GetStart() const override { return FValues.FStart; }
  TzaDiveDizuNumberingFormat GetFormat() const override { return FValues.FFormat; }
  TdxListNumberAlignment GetAlignment() const override { return FValues.FAlignment; }
  bool GetConvertPreviousLevelNumberingToDecimal() const override {
    return FValues.FConvertPreviousLevelNumberingToDecimal;
  }
  char16_t GetSeparator() const override { return FValues.FSeparator; }
  bool GetSuppressRestart() const override { return FValues.FSuppressRestart; }
  bool GetSuppressBulletResize() const override { return FValues.FSuppressBulletResize; }
  const TdxString& GetDisplayFormatString() const override { return FValues.FDisplayFormatString; }
  int32_t GetRelativeRestartLevel() const override { return FValues.FRelativeRestartLevel; }
  int32_t GetTemplateCode() const override { return FValues.FTemplateCode; }
  int32_t GetOriginalLeftIndent() const override { return FValues.FOriginalLeftIndent; }
  bool GetLegacy() const override { return FValues.FLegacy; }
  int32_t GetLegacyIndent() const override { return FValues.FLegacyIndent; }
  int32_t GetLegacySpace() const override { return FValues.FLegacySpace; }

  void SetStart(int32_t AValue) override { FValues.FStart = AValue; }
  void SetFormat(TzaDiveDizuNumberingFormat AValue) override { FValues.FFormat = AValue; }
  void SetAlignment(TdxListNumberAlignment AValue) override { FValues.FAlignment = AValue; }
  void SetConvertPreviousLevelNumberingToDecimal(bool AValue) override {
    FValues.FConvertPreviousLevelNumberingToDecimal = AValue;
  }
  void SetSeparator(char16_t AValue) override { FValues.FSeparator = AValue; }
  void SetSuppressRestart(bool AValue) override { FValues.FSuppressRestart = AValue; }
  void SetSuppressBulletResize(bool AValue) override { FValues.FSuppressBulletResize = AValue; }
  void SetDisplayFormatString(const TdxString& AValue) override { FValues.FDisplayFormatString = AValue; }
  void SetRelativeRestartLevel(int32_t AValue) override { FValues.FRelativeRestartLevel = AValue; }
  void SetTemplateCodeIntf(int32_t AValue) override { FValues.FTemplateCode = AValue; }
  void SetOriginalLeftIndent(int32_t AValue) { FValues.FOriginalLeftIndent = AValue; }
  void SetLegacy(bool AValue) override { FValues.FLegacy = AValue; }
  void SetLegacyIndent(int32_t AValue) override { FValues.FLegacyIndent = AValue; }
  void SetLegacySpace(int32_t AValue) override { FValues.FLegacySpace = AValue; }

private:
  struct TValues {
    int32_t FStart = 0;
    TzaDiveDizuNumberingFormat FFormat = TzaDiveDizuNumberingFormat::Decimal;
    TdxListNumberAlignment FAlignment = TdxListNumberAlignment::Left;
    bool FConvertPreviousLevelNumberingToDecimal = false;
    char16_t FSeparator = 0;
    bool FSuppressRestart = false;
    bool FSuppressBulletResize = false;
    TdxString FDisplayFormatString;
    int32_t FRelativeRestartLevel = 0;
    int32_t FTemplateCode = 0;
    int32_t FOriginalLeftIndent = 0;
    bool FLegacy = false;
    int32_t FLegacySpace = 0;
    int32_t FLegacyIndent = 0;
    bool operator==(const TValues&) const = default;
  };
  TValues FValues;
};

// The document's list level values; item 0 is the default record.
class TdxListLevelInfoCache : public TdxUniqueItemsCache<TdxListLevelInfo> {
public:
  using TdxUniqueItemsCache<TdxListLevelInfo>::TdxUniqueItemsCache;

protected:
  std::unique_ptr<TdxListLevelInfo> CreateDefaultItem(const IdxDocumentModelUnitConverter&) override;
};

// The cache set that holds list level values: the full document's. A document whose
// cache set has none has no lists.
class IdxListLevelInfoCacheOwner {
public:
  virtual TdxListLevelInfoCache& ListLevelInfoCache() const = 0;

protected:
  ~IdxListLevelInfoCacheOwner() = default;
};

// One list level setting: its accessors on the record and the name of its change.
template <auto AGetter, auto ASetter, TdxListLevelChangeType AChangeType>
struct TdxListLevelProperty {
  using TValue = std::remove_cvref_t<decltype((std::declval<const TdxListLevelInfo&>().*AGetter)())>;
  static constexpr TdxListLevelChangeType ChangeType = AChangeType;
  static decltype(auto) Get(const TdxListLevelInfo& AInfo) { return (AInfo.*AGetter)(); }
  static void Set(TdxListLevelInfo& AInfo, const TValue& AValue) { (AInfo.*ASetter)(AValue); }
};

struct TdxListLevelPropertyTable {
  using I = TdxListLevelInfo;
  using C = TdxListLevelChangeType;
  using Start = TdxListLevelProperty<&I::GetStart, &I::SetStart, C::Start>;
  using Format = TdxListLevelProperty<&I::GetFormat, &I::SetFormat, C::Format>;
  using Alignment = TdxListLevelProperty<&I::GetAlignment, &I::SetAlignment, C::Alignment>;
  using ConvertPreviousLevelNumberingToDecimal =
      TdxListLevelProperty<&I::GetConvertPreviousLevelNumberingToDecimal,
                           &I::SetConvertPreviousLevelNumberingToDecimal, C::ConvertPreviousLevelNumberingToDecimal>;
  using Separator = TdxListLevelProperty<&I::GetSeparator, &I::SetSeparator, C::Separator>;
  using SuppressRestart = TdxListLevelProperty<&I::GetSuppressRestart, &I::SetSuppressRestart, C::SuppressRestart>;
  using SuppressBulletResize =
      TdxListLevelProperty<&I::GetSuppressBulletResize, &I::SetSuppressBulletResize, C::SuppressBulletResize>;
  using DisplayFormatString =
      TdxListLevelProperty<&I::GetDisplayFormatString, &I::SetDisplayFormatString, C::DisplayFormatString>;
  using RelativeRestartLevel =
      TdxListLevelProperty<&I::GetRelativeRestartLevel, &I::SetRelativeRestartLevel, C::RelativeRestartLevel>;
  using TemplateCode = TdxListLevelProperty<&I::GetTemplateCode, &I::SetTemplateCodeIntf, C::TemplateCode>;
  using OriginalLeftIndent = TdxListLevelProperty<&I::GetOriginalLeftIndent, &I::SetOriginalLeftIndent, C::None>;
  using Legacy = TdxListLevelProperty<&I::GetLegacy, &I::SetLegacy, C::Legacy>;
  using LegacyIndent = TdxListLevelProperty<&I::GetLegacyIndent, &I::SetLegacyIndent, C::LegacyIndent>;
  using LegacySpace = TdxListLevelProperty<&I::GetLegacySpace, &I::SetLegacySpace, C::LegacySpace>;
};

// The settings of one list level: an index into the document's list level cache.
// Each change is one undoable step reported for the runs that the subscribers of
// OnObtainAffectedRange name; document capabilities never restrict it.
class TdxListLevelProperties : public TzaDiveDizuIndexBasedObject<TdxListLevelInfo>, public IdxListLevelProperties {
public:
  using TBase = TzaDiveDizuIndexBasedObject<TdxListLevelInfo>;

  // Belongs to the model's main piece table; starts at the default record.
  explicit TdxListLevelProperties(TdxCustomDocumentModel& ADocumentModel);

  // A new object on the same document with this one's values; null for null. The
  // clone takes the index without an undo item, which would outlive it.
  static std::unique_ptr<TdxListLevelProperties> Clone(const TdxListLevelProperties* ASource);

  int32_t GetStart() const override { return GetInfo().GetStart(); }
  TzaDiveDizuNumberingFormat GetFormat() const override { return GetInfo().GetFormat(); }
  TdxListNumberAlignment GetAlignment() const override { return GetInfo().GetAlignment(); }
  bool GetConvertPreviousLevelNumberingToDecimal() const override {
    return GetInfo().GetConvertPreviousLevelNumberingToDecimal();
  }
  char16_t GetSeparator() const override { return GetInfo().GetSeparator(); }
  bool GetSuppressRestart() const override { return GetInfo().GetSuppressRestart(); }
  bool GetSuppressBulletResize() const override { return GetInfo().GetSuppressBulletResize(); }
  const TdxString& GetDisplayFormatString() const override { return GetInfo().GetDisplayFormatString(); }
  int32_t GetRelativeRestartLevel() const override { return GetInfo().GetRelativeRestartLevel(); }
  int32_t GetTemplateCode() const override { return GetInfo().GetTemplateCode(); }
  bool HasTemplateCode() const { return GetInfo().HasTemplateCode(); }
  int32_t GetOriginalLeftIndent() const override { return GetInfo().GetOriginalLeftIndent(); }
  bool GetLegacy() const override { return GetInfo().GetLegacy(); }
  int32_t GetLegacyIndent() const override { return GetInfo().GetLegacyIndent(); }
  int32_t GetLegacySpace() const override { return GetInfo().GetLegacySpace(); }

  // A negative start raises the argument error for "Start" and changes nothing.
  void SetStart(int32_t AValue) override;
  void SetFormat(TzaDiveDizuNumberingFormat AValue) override { SetProperty<P::Format>(AValue); }
  void SetAlignment(TdxListNumberAlignment AValue) override { SetProperty<P::Alignment>(AValue); }
  void SetConvertPreviousLevelNumberingToDecimal(bool AValue) override {
    SetProperty<P::ConvertPreviousLevelNumberingToDecimal>(AValue);
  }
  void SetSeparator(char16_t AValue) override { SetProperty<P::Separator>(AValue); }
  void SetSuppressRestart(bool AValue) override { SetProperty<P::SuppressRestart>(AValue); }
  void SetSuppressBulletResize(bool AValue) override { SetProperty<P::SuppressBulletResize>(AValue); }
  void SetDisplayFormatString(const TdxString& AValue) override { SetProperty<P::DisplayFormatString>(AValue); }
  // A negative level raises the argument error for "RestartLevel" and changes nothing.
  void SetRelativeRestartLevel(int32_t AValue) override;
  void SetTemplateCodeIntf(int32_t AValue) override { SetProperty<P::TemplateCode>(AValue); }
  void SetLegacy(bool AValue) override { SetProperty<P::Legacy>(AValue); }
  void SetLegacyIndent(int32_t AValue) override { SetProperty<P::LegacyIndent>(AValue); }
  void SetLegacySpace(int32_t AValue) override { SetProperty<P::LegacySpace>(AValue); }
  // Undoable, and requests no redraw or relayout.
  void InternalSetOriginalLeftIndent(int32_t AValue) { SetProperty<P::OriginalLeftIndent>(AValue); }

protected:
  // The cache set's list level cache; the internal error when it has none.
  TdxUniqueItemsCache<TdxListLevelInfo>& GetCache(TdxCustomDocumentModel& ADocumentModel) const override;
  TdxDocumentModelChangeActions GetBatchUpdateChangeActions() const override;

private:
  using P = TdxListLevelPropertyTable;

  // An equal value records and reports nothing.
  template <class TProperty>
  void SetProperty(const typename TProperty::TValue& AValue) {
    if (TProperty::Get(GetInfo()) == AValue) return;
    SetPropertyValue(
        [](TdxListLevelInfo& AInfo, const typename TProperty::TValue& AValue) {
          TProperty::Set(AInfo, AValue);
          return TdxListLevelChangeActionsCalculator::CalculateChangeActions(TProperty::ChangeType);
        },
        AValue);
  }
};
