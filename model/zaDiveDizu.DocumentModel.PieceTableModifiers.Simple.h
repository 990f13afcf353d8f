#pragma once

// The inserters of a simple story (text, paragraph marks, inline pictures,
// separators), the generic run property modifier and the character-style modifiers.

#include "foundation/zaDiveDizu.Utils.FastComparer.h"
#include "foundation/zaDiveDizu.Utils.Types.h"
#include "model/zaDiveDizu.DocumentModel.History.Simple.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Core.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"

#include <memory>
#include <type_traits>

class TdxSimpleTextInserter : public TdxObjectInserter {
public:
  using TdxObjectInserter::TdxObjectInserter;

  bool CanMerge(int32_t ALogPosition) override;
  void Merge(int32_t ALogPosition, int32_t AParagraphIndex) override;
  void PerformInsert(TdxSimpleParagraph& AParagraph, int32_t ARunIndex, int32_t ALogPosition,
                     bool AForceVisible) override;

protected:
  virtual std::unique_ptr<TdxTextRunInsertedHistoryItem> CreateRunInsertedHistoryItem() const {
    return std::make_unique<TdxTextRunInsertedHistoryItem>(FPieceTable);
  }
};

class TdxParagraphInserter : public TdxObjectInserter {
public:
  explicit TdxParagraphInserter(TdxSimplePieceTable* APieceTable) : TdxObjectInserter(APieceTable) {
    FTextLength = 1;
  }
  void PerformInsert(TdxSimpleParagraph& AParagraph, int32_t ARunIndex, int32_t ALogPosition,
                     bool AForceVisible) override;

protected:
  virtual std::unique_ptr<TdxTextRunInsertedBaseHistoryItem> CreateInsertParagraphRangeHistoryItem() const {
    return std::make_unique<TdxParagraphRunInsertedHistoryItem>(FPieceTable);
  }
};

// The paragraph ends with a section mark.
class TdxSectionInserter : public TdxParagraphInserter {
public:
  using TdxParagraphInserter::TdxParagraphInserter;

protected:
  std::unique_ptr<TdxTextRunInsertedBaseHistoryItem> CreateInsertParagraphRangeHistoryItem() const override {
    return std::make_unique<TdxSectionRunInsertedHistoryItem>(FPieceTable);
  }
};

// Holds its picture as a clone in the document's image cache, whichever cache the
// given reference belongs to.
class TdxInlinePictureInserter : public TdxObjectInserter {
public:
  TdxInlinePictureInserter(TdxSimplePieceTable* APieceTable, const TdxOfficeImageReference& AImage, float AScaleX,
                           float AScaleY, TdxAlphaColor AFillColor = 0, bool AUseScreenDpi = false);
  void PerformInsert(TdxSimpleParagraph& AParagraph, int32_t ARunIndex, int32_t ALogPosition,
                     bool AForceVisible) override;

private:
  TdxAlphaColor FFillColor;
  std::unique_ptr<TdxOfficeImageReference> FImage;
  float FScaleX;
  float FScaleY;
  bool FUseScreenDpi;
};

class TdxInlineCustomObjectInserter : public TdxObjectInserter {
public:
  TdxInlineCustomObjectInserter(TdxSimplePieceTable* APieceTable, std::shared_ptr<IdxInlineCustomObject> ACustomObject,
                                float AScaleX, float AScaleY)
      : TdxObjectInserter(APieceTable), FCustomObject(std::move(ACustomObject)), FScaleX(AScaleX), FScaleY(AScaleY) {
    FTextLength = 1;
  }
  void PerformInsert(TdxSimpleParagraph& AParagraph, int32_t ARunIndex, int32_t ALogPosition,
                     bool AForceVisible) override;

private:
  std::shared_ptr<IdxInlineCustomObject> FCustomObject;
  float FScaleX;
  float FScaleY;
};

class TdxSeparatorTextRunInserter : public TdxObjectInserter {
public:
  explicit TdxSeparatorTextRunInserter(TdxSimplePieceTable* APieceTable) : TdxObjectInserter(APieceTable) {
    FTextLength = 1;
  }
  void PerformInsert(TdxSimpleParagraph& AParagraph, int32_t ARunIndex, int32_t ALogPosition,
                     bool AForceVisible) override;
};

std::unique_ptr<TdxObjectInserter> CreateSeparatorTextRunInserter(TdxSimplePieceTable* APieceTable);

// Applies AModifier to the log-position range: one history transaction, the runs at
// both ends split so that the range covers whole runs, each run of each paragraph
// modified in order, then equal neighbours inside the range joined again.
void ApplyRunPropertyModifier(TdxSimplePieceTable& APieceTable, int32_t ALogPositionStart, int32_t ALength,
                              TdxRunPropertyModifierBase& AModifier);

// A modifier that carries one new value of a character property: how to apply it to
// a run and to the input position, how to read it back and how to compare values.
template <class T>
class TdxRunPropertyModifier : public TdxRunPropertyModifierBase {
public:
  explicit TdxRunPropertyModifier(const T& ANewValue) : FNewValue(ANewValue) {}

  const T& NewValue() const { return FNewValue; }
  // Releases a value the getters made; only object values need it.
  virtual void CleanupValue(T&) const {}
  // The formatting of text typed without a selection; nothing is recorded for undo.
  virtual void ModifyInputPosition(TdxInputPosition& APos) { ModifyInputPositionCore(APos); }
  virtual T GetRunPropertyValue(const TdxTextRunBase& ARun) const = 0;
  virtual void ModifyInputPositionCore(TdxInputPosition& APos) = 0;
  virtual T GetInputPositionPropertyValue(const TdxInputPosition& APos) const = 0;
  // Strings compare exactly, shared objects by identity.
  virtual bool IsValueEquals(const T& AValue1, const T& AValue2) const {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_pointer_v<T>)
      return TdxFastComparer<T>::IsValueEquals(FComparerType, AValue1, AValue2);
    else
      return AValue1 == AValue2;
  }
  // Only the merged modifiers combine the values of a range.
  virtual T ObtainMergedRunsPropertyValue(TdxSimplePieceTable&, int32_t, int32_t) const {
    NotImplemented(u"ObtainMergedRunsPropertyValue");
  }
  // True when every run of the range has the first run's value; AValue is that value.
  bool ObtainRunsPropertyValue(TdxSimplePieceTable& APieceTable, int32_t ALogPositionStart, int32_t ALength,
                               T& AValue) const {
    const std::unique_ptr<TdxRunInfo> runInfo = APieceTable.FindRunInfo(ALogPositionStart, ALength);
    const TdxTextRunCollection& runs = *APieceTable.GetRuns();
    AValue = GetRunPropertyValue(*runs.GetItem(runInfo->Start().RunIndex()));
    for (int32_t i = runInfo->Start().RunIndex() + 1; i <= runInfo->End().RunIndex(); ++i) {
      T value = GetRunPropertyValue(*runs.GetItem(i));
      const bool equal = IsValueEquals(AValue, value);
      CleanupValue(value);
      if (!equal) return false;
    }
    return true;
  }

protected:
  T FNewValue;

private:
  mutable TdxFastComparerType FComparerType = TdxFastComparerType::Unknown;
};

// Sets a run's character style, with its own formatting cleared first when asked.
class TdxRunCharacterStyleModifier : public TdxRunPropertyModifier<int32_t> {
public:
  TdxRunCharacterStyleModifier(int32_t AStyleIndex, bool AResetProperties)
      : TdxRunPropertyModifier(AStyleIndex), FResetProperties(AResetProperties) {}

  // For runs in AStyleIndex: what that style sets comes from ASourceProperties (not
  // owned, it must outlive the modifier) under the run's own settings; the run
  // returns to style 0.
  static std::unique_ptr<TdxRunCharacterStyleModifier> CreateReplaceRunCharacterStyleProperties(
      int32_t AStyleIndex, const TdxMergedCharacterProperties& ASourceProperties);
  // The run's old style becomes direct formatting under its own; with
  // AApplyDefaultHyperlinkStyle what the new style sets, minus AIgnoredOptions, comes
  // from the new style.
  static std::unique_ptr<TdxRunCharacterStyleModifier> CreateRunCharacterStyleKeepOldStyleProperties(
      int32_t AStyleIndex, bool AApplyDefaultHyperlinkStyle, const TdxUsedCharacterFormattingOptions& AIgnoredOptions);

  void ModifyTextRun(TdxTextRunBase& ARun, int32_t ARunIndex) override;
  int32_t GetRunPropertyValue(const TdxTextRunBase& ARun) const override { return ARun.CharacterStyleIndex(); }
  void ModifyInputPositionCore(TdxInputPosition&) override {}
  int32_t GetInputPositionPropertyValue(const TdxInputPosition& APos) const override {
    return APos.CharacterStyleIndex();
  }

protected:
  bool FResetProperties;
};

class TdxReplaceRunCharacterStylePropertiesModifier : public TdxRunCharacterStyleModifier {
public:
  TdxReplaceRunCharacterStylePropertiesModifier(int32_t AStyleIndex, const TdxMergedCharacterProperties& AProperties)
      : TdxRunCharacterStyleModifier(AStyleIndex, false), FProperties(&AProperties) {}

  void ModifyTextRun(TdxTextRunBase& ARun, int32_t ARunIndex) override;

private:
  const TdxMergedCharacterProperties* FProperties;
};

class TdxRunCharacterStyleKeepOldStylePropertiesModifier : public TdxRunCharacterStyleModifier {
public:
  TdxRunCharacterStyleKeepOldStylePropertiesModifier(int32_t AStyleIndex, bool AApplyDefaultHyperlinkStyle,
                                                     const TdxUsedCharacterFormattingOptions& AIgnoredOptions = {})
      : TdxRunCharacterStyleModifier(AStyleIndex, false),
        FApplyDefaultHyperlinkStyle(AApplyDefaultHyperlinkStyle),
        FIgnoredOptions(AIgnoredOptions) {}

  void ModifyTextRun(TdxTextRunBase& ARun, int32_t ARunIndex) override;

private:
  bool FApplyDefaultHyperlinkStyle;
  TdxUsedCharacterFormattingOptions FIgnoredOptions;
};
