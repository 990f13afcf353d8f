#pragma once

// Run property modifiers: one character property (or one character-level operation)
// applied to runs and to the input position, read back over a range and compared.

#include "foundation/zaDiveDizu.Utils.FontSizes.h"
#include "model/zaDiveDizu.DocumentModel.CharacterProperties.h"
#include "model/zaDiveDizu.DocumentModel.History.Run.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Simple.h"

#include <memory>

// A modifier whose values over a range are combined into what the runs share.
template <class T>
class TdxMergedRunPropertyModifier : public TdxRunPropertyModifier<T> {
public:
  using TdxRunPropertyModifier<T>::TdxRunPropertyModifier;

  // Only decides which runs take part in the merged value.
  virtual bool CanModifyRun(const TdxTextRunBase&) const { return true; }
  virtual T Merge(const T& ALeftValue, const T& ARightValue) const = 0;

  T ObtainMergedRunsPropertyValue(TdxSimplePieceTable& APieceTable, int32_t ALogPositionStart,
                                  int32_t ALength) const override {
    const std::unique_ptr<TdxRunInfo> runInfo = APieceTable.FindRunInfo(ALogPositionStart, ALength);
    const TdxTextRunCollection& runs = *APieceTable.GetRuns();
    const int32_t start = runInfo->Start().RunIndex();
    const int32_t end = runInfo->End().RunIndex();
    int32_t first = start;
    while (first <= end && !CanModifyRun(*runs.GetItem(first))) ++first;
    if (first > end) first = start;
    T result = this->GetRunPropertyValue(*runs.GetItem(first));
    for (int32_t i = first + 1; i <= end; ++i) {
      if (!CanModifyRun(*runs.GetItem(i))) continue;
      T value = this->GetRunPropertyValue(*runs.GetItem(i));
      T merged = Merge(result, value);
      this->CleanupValue(result);
      this->CleanupValue(value);
      result = std::move(merged);
    }
    return result;
  }
};

// One property of the character property table: written through the run's own
// (undoable) properties, read from its merged formatting, and set on both formattings
// of the input position.
template <class TProperty>
class TdxRunCharacterPropertyModifier : public TdxRunPropertyModifier<typename TProperty::TValue> {
public:
  using TValue = typename TProperty::TValue;
  using TdxRunPropertyModifier<TValue>::TdxRunPropertyModifier;

  void ModifyTextRun(TdxTextRunBase& ARun, int32_t) override {
    TProperty::Set(*ARun.GetCharacterProperties(), this->FNewValue);
  }
  TValue GetRunPropertyValue(const TdxTextRunBase& ARun) const override {
    return TProperty::Get(ARun.GetMergedCharacterFormatting());
  }
  void ModifyInputPositionCore(TdxInputPosition& APos) override {
    TProperty::Set(APos.CharacterFormatting(), this->FNewValue);
    TProperty::Set(APos.MergedCharacterFormatting(), this->FNewValue);
  }
  TValue GetInputPositionPropertyValue(const TdxInputPosition& APos) const override {
    return TProperty::Get(APos.MergedCharacterFormatting());
  }
};

#define ZADIVEDIZU_RUN_PROPERTY_MODIFIER(AName, AProperty)                                  \
  class AName : public TdxRunCharacterPropertyModifier<TdxCharacterPropertyTable::AProperty> { \
  public:                                                                                     \
    using TdxRunCharacterPropertyModifier::TdxRunCharacterPropertyModifier;                   \
  };
ZADIVEDIZU_RUN_PROPERTY_MODIFIER(TdxRunFontNamePropertyModifier, FontName)
ZADIVEDIZU_RUN_PROPERTY_MODIFIER(TdxRunFontBoldModifier, FontBold)
ZADIVEDIZU_RUN_PROPERTY_MODIFIER(TdxRunFontItalicModifier, FontItalic)
ZADIVEDIZU_RUN_PROPERTY_MODIFIER(TdxRunFontUnderlineTypeModifier, FontUnderlineType)
ZADIVEDIZU_RUN_PROPERTY_MODIFIER(TdxRunFontStrikeoutTypeModifier, FontStrikeoutType)
ZADIVEDIZU_RUN_PROPERTY_MODIFIER(TdxRunBackColorModifier, BackColor)
ZADIVEDIZU_RUN_PROPERTY_MODIFIER(TdxRunForeColorModifier, ForeColor)
ZADIVEDIZU_RUN_PROPERTY_MODIFIER(TdxRunFontColorPropertyModifier, ForeColor)
ZADIVEDIZU_RUN_PROPERTY_MODIFIER(TdxRunUnderlineColorModifier, UnderlineColor)
ZADIVEDIZU_RUN_PROPERTY_MODIFIER(TdxRunScriptModifier, Script)
#undef ZADIVEDIZU_RUN_PROPERTY_MODIFIER

// The size in points, kept to half points within 1..1638.
class TdxRunFontSizePropertyModifier : public TdxRunPropertyModifier<float> {
public:
  explicit TdxRunFontSizePropertyModifier(float ANewValue)
      : TdxRunPropertyModifier(TdxPredefinedFontSizeCollection::ValidateFontSize(ANewValue)) {}

  void ModifyTextRun(TdxTextRunBase& ARun, int32_t ARunIndex) override;
  float GetRunPropertyValue(const TdxTextRunBase& ARun) const override;
  void ModifyInputPositionCore(TdxInputPosition& APos) override;
  float GetInputPositionPropertyValue(const TdxInputPosition& APos) const override;

private:
  int32_t DoubleFontSize() const;
};

// A step of the double font size; the value passed at creation is never read.
class TdxRunFontSizeStepModifier : public TdxRunPropertyModifier<int32_t> {
public:
  TdxRunFontSizeStepModifier() : TdxRunPropertyModifier(0) {}

  void ModifyTextRun(TdxTextRunBase& ARun, int32_t ARunIndex) override;
  int32_t GetRunPropertyValue(const TdxTextRunBase& ARun) const override {
    return ARun.GetMergedCharacterFormatting().GetDoubleFontSize();
  }
  void ModifyInputPositionCore(TdxInputPosition& APos) override;
  int32_t GetInputPositionPropertyValue(const TdxInputPosition& APos) const override {
    return APos.MergedCharacterFormatting().GetDoubleFontSize();
  }

protected:
  virtual int32_t CalculateDoubleFontSize(int32_t ADoubleFontSize) const = 0;
};

// One whole point up: 10.5 pt becomes 11 pt.
class TdxRunIncrementFontSizeModifier : public TdxRunFontSizeStepModifier {
protected:
  int32_t CalculateDoubleFontSize(int32_t ADoubleFontSize) const override;
};

// One half point down.
class TdxRunDecrementFontSizeModifier : public TdxRunFontSizeStepModifier {
protected:
  int32_t CalculateDoubleFontSize(int32_t ADoubleFontSize) const override;
};

// The next or previous size of a predefined list (not owned, it must outlive the modifier).
class TdxRunPredefinedFontSizeStepModifier : public TdxRunFontSizeStepModifier {
public:
  explicit TdxRunPredefinedFontSizeStepModifier(const TdxPredefinedFontSizeCollection& ASizes)
      : FPredefinedFontSizeCollection(&ASizes) {}

protected:
  const TdxPredefinedFontSizeCollection* FPredefinedFontSizeCollection;
};

class TdxRunIncreaseFontSizeModifier : public TdxRunPredefinedFontSizeStepModifier {
public:
  using TdxRunPredefinedFontSizeStepModifier::TdxRunPredefinedFontSizeStepModifier;

protected:
  int32_t CalculateDoubleFontSize(int32_t ADoubleFontSize) const override {
    return FPredefinedFontSizeCollection->CalculateNextDoubleFontSize(ADoubleFontSize);
  }
};

class TdxRunDecreaseFontSizeModifier : public TdxRunPredefinedFontSizeStepModifier {
public:
  using TdxRunPredefinedFontSizeStepModifier::TdxRunPredefinedFontSizeStepModifier;

protected:
  int32_t CalculateDoubleFontSize(int32_t ADoubleFontSize) const override {
    return FPredefinedFontSizeCollection->CalculatePreviousDoubleFontSize(ADoubleFontSize);
  }
};

// A whole font (not owned): name, size and the four styles at once. It reads no value.
class TdxRunFontModifier : public TdxRunPropertyModifier<const TdxFontDescription*> {
public:
  explicit TdxRunFontModifier(const TdxFontDescription& AFont) : TdxRunPropertyModifier(&AFont) {}

  void ModifyTextRun(TdxTextRunBase& ARun, int32_t ARunIndex) override;
  const TdxFontDescription* GetRunPropertyValue(const TdxTextRunBase&) const override { return nullptr; }
  void ModifyInputPositionCore(TdxInputPosition& APos) override;
  const TdxFontDescription* GetInputPositionPropertyValue(const TdxInputPosition&) const override { return nullptr; }
};

using TdxSharedMergedCharacterProperties = std::shared_ptr<TdxMergedCharacterProperties>;

// The font dialog's value: every property whose use flag is set. Read over a range it
// gives the properties all runs agree on, separators aside.
class TdxFontPropertiesModifier : public TdxMergedRunPropertyModifier<TdxSharedMergedCharacterProperties> {
public:
  explicit TdxFontPropertiesModifier(const TdxMergedCharacterProperties& AProperties)
      : TdxMergedRunPropertyModifier(std::make_shared<TdxMergedCharacterProperties>(AProperties)) {}

  void ApplyCharacterProperties(IdxCharacterProperties& AProperties) const;

  void ModifyTextRun(TdxTextRunBase& ARun, int32_t ARunIndex) override;
  void CleanupValue(TdxSharedMergedCharacterProperties& AValue) const override { AValue.reset(); }
  TdxSharedMergedCharacterProperties GetRunPropertyValue(const TdxTextRunBase& ARun) const override;
  void ModifyInputPositionCore(TdxInputPosition& APos) override;
  TdxSharedMergedCharacterProperties GetInputPositionPropertyValue(const TdxInputPosition& APos) const override;
  bool CanModifyRun(const TdxTextRunBase& ARun) const override;
  TdxSharedMergedCharacterProperties Merge(const TdxSharedMergedCharacterProperties& ALeftValue,
                                           const TdxSharedMergedCharacterProperties& ARightValue) const override;
};

// Lower, upper or toggle case through the change-case undo item it is configured
// with; an all-caps look is removed so that the new case shows.
class TdxRunChangeCaseModifierBase : public TdxRunPropertyModifierBase {
public:
  using TItemFactory = std::unique_ptr<TdxTextRunChangeCaseHistoryItem> (*)(TdxSimplePieceTable*);

  explicit TdxRunChangeCaseModifierBase(TItemFactory AHistoryItemClass) : FDiveDizuHistoryItemClass(AHistoryItemClass) {}

  template <class TItem>
  static std::unique_ptr<TdxRunChangeCaseModifierBase> Create() {
    return std::make_unique<TdxRunChangeCaseModifierBase>(
        [](TdxSimplePieceTable* APieceTable) -> std::unique_ptr<TdxTextRunChangeCaseHistoryItem> {
          return std::make_unique<TItem>(APieceTable);
        });
  }

  void ModifyTextRun(TdxTextRunBase& ARun, int32_t ARunIndex) override;

private:
  TItemFactory FDiveDizuHistoryItemClass;
};
