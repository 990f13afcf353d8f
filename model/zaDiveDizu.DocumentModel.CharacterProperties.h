#pragma once

// The undoable character formatting of one owner (a text run, a style, a list level,
// the document defaults), the change actions of each property, and the merged
// character properties that combine several levels by their use bits.

#include "model/zaDiveDizu.DocumentModel.CharacterFormatting.h"
#include "model/zaDiveDizu.DocumentModel.IndexBasedObject.h"
#include "platform/Platform.EnumSet.h"

#include <array>
#include <cstdint>
#include <memory>

class TdxTableCell;

class TdxCharacterFormattingChangeActionsCalculator {
public:
  static constexpr TdxCharacterFormattingChangeType BatchUpdate = TdxCharacterFormattingChangeType::BatchUpdate;
  static TdxDocumentModelChangeActions CalculateChangeActions(TdxCharacterFormattingChangeType AChangeType);
};

// The owner's side of a character properties object.
class IdxCharacterPropertiesContainer {
public:
  virtual TdxCustomPieceTable* GetPieceTable() const = 0;
  // The undo item of an index change of the properties (a run's finds the run again).
  virtual std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateCharacterPropertiesChangedHistoryItem() = 0;
  // After every index change.
  virtual void OnCharacterPropertiesChanged() = 0;

protected:
  ~IdxCharacterPropertiesContainer() = default;
};

class TdxMergedCharacterProperties;

// An index into the document's character formatting cache. Each setter is one
// undoable change made by the owner, reporting its property's change actions for the
// owner's run range; inside a batch update the changes collect and the batch
// reports the BatchUpdate actions once.
class TdxCharacterProperties
    : public TdxUseMaskProperties<TdxCharacterFormattingBase, TdxCharacterFormattingChangeActionsCalculator>,
      public TdxCharacterPropertiesForwarder<TdxCharacterProperties> {
public:
  using TBase = TdxUseMaskProperties<TdxCharacterFormattingBase, TdxCharacterFormattingChangeActionsCalculator>;

  // The piece table is the owner's; the index starts at 0.
  explicit TdxCharacterProperties(IdxCharacterPropertiesContainer& AOwner);

  IdxCharacterPropertiesContainer& Owner() const { return *FOwner; }

  // A negative size raises the internal error and changes nothing.
  void SetDoubleFontSize(int32_t AValue) override;
  // Outside a batch an unchanged colour whose use bit is set returns at once.
  void SetForeColor(TdxAlphaColor AValue) override;

  // The use bits of the current value.
  bool GetUseFontName() const { return UseVal(TzaDiveDizuUsedCharacterFormattingOption::UseFontName); }
  bool GetUseDoubleFontSize() const { return UseVal(TzaDiveDizuUsedCharacterFormattingOption::UseDoubleFontSize); }
  bool GetUseFontBold() const { return UseVal(TzaDiveDizuUsedCharacterFormattingOption::UseFontBold); }
  bool GetUseFontItalic() const { return UseVal(TzaDiveDizuUsedCharacterFormattingOption::UseFontItalic); }
  bool GetUseFontStrikeoutType() const {
    return UseVal(TzaDiveDizuUsedCharacterFormattingOption::UseFontStrikeoutType);
  }
  bool GetUseFontUnderlineType() const {
    return UseVal(TzaDiveDizuUsedCharacterFormattingOption::UseFontUnderlineType);
  }
  bool GetUseAllCaps() const { return UseVal(TzaDiveDizuUsedCharacterFormattingOption::UseAllCaps); }
  bool GetUseForeColor() const { return UseVal(TzaDiveDizuUsedCharacterFormattingOption::UseForeColor); }
  bool GetUseBackColor() const { return UseVal(TzaDiveDizuUsedCharacterFormattingOption::UseBackColor); }
  bool GetUseUnderlineColor() const { return UseVal(TzaDiveDizuUsedCharacterFormattingOption::UseUnderlineColor); }
  bool GetUseStrikeoutColor() const { return UseVal(TzaDiveDizuUsedCharacterFormattingOption::UseStrikeoutColor); }
  bool GetUseUnderlineWordsOnly() const {
    return UseVal(TzaDiveDizuUsedCharacterFormattingOption::UseUnderlineWordsOnly);
  }
  bool GetUseStrikeoutWordsOnly() const {
    return UseVal(TzaDiveDizuUsedCharacterFormattingOption::UseStrikeoutWordsOnly);
  }
  bool GetUseScript() const { return UseVal(TzaDiveDizuUsedCharacterFormattingOption::UseScript); }
  bool GetUseHidden() const { return UseVal(TzaDiveDizuUsedCharacterFormattingOption::UseHidden); }
  bool GetUseNoProof() const { return UseVal(TzaDiveDizuUsedCharacterFormattingOption::UseNoProof); }
  bool GetUseSpacing() const { return UseVal(TzaDiveDizuUsedCharacterFormattingOption::UseSpacing); }

  // Fills every property whose use bit is clear from AProperties: one history item at most.
  void Merge(const TdxCharacterProperties& AProperties);
  // Sets on ATarget every property whose source value differs from the target's (font
  // names exactly, case included), each as its own undoable change.
  static void ApplyPropertiesDiff(TdxCharacterProperties& ATarget, const TdxCharacterFormattingInfo& ATargetMergedInfo,
                                  const TdxCharacterFormattingInfo& ASourceMergedInfo);

protected:
  std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateIndexChangedHistoryItem() override {
    return FOwner->CreateCharacterPropertiesChangedHistoryItem();
  }
  TdxUniqueItemsCache<TdxCharacterFormattingBase>& GetCache(TdxCustomDocumentModel& ADocumentModel) const override;
  void OnIndexChanged() override { FOwner->OnCharacterPropertiesChanged(); }
  // A text run is its own listener; styles hear of changes through OnIndexChanged.
  IdxObtainAffectedRangeListener* GetObtainAffectedRangeListener() const override {
    return dynamic_cast<IdxObtainAffectedRangeListener*>(FOwner);
  }

private:
  using P = TdxCharacterPropertyTable;
  template <class, class>
  friend class TdxForwardedProperties;

  const TdxCharacterFormattingBase& PropertyValues() const { return GetInfo(); }
  template <class TProperty>
  void WritePropertyValue(const typename TProperty::TValue& AValue) {
    SetProperty<TProperty>(AValue);
  }

  IdxCharacterPropertiesContainer* FOwner;
};

// An effective character value assembled from several levels, from the most specific
// to the most general: merging fills only what is still unset, by the use bits alone.
class TdxMergedCharacterProperties
    : public TdxMergedProperties<TdxCharacterFormattingInfo, TdxCharacterFormattingOptions> {
public:
  using TBase = TdxMergedProperties<TdxCharacterFormattingInfo, TdxCharacterFormattingOptions>;
  using TBase::TBase;

  // The current value (the working copy during a batch).
  explicit TdxMergedCharacterProperties(const TdxCharacterProperties& AProperties);

  void Merge(const TdxCharacterProperties& AProperties);
  void Merge(const TdxMergedCharacterProperties& AProperties) {
    MergeUnset<TdxCharacterPropertyTable::MergeOrder>(AProperties.Info(), AProperties.Options());
  }
};

// The last merge result of a paragraph's character formatting and what it was computed
// for; the run's merge decides when it can be reused.
class TdxParagraphMergedCharacterPropertiesCachedResult {
public:
  virtual ~TdxParagraphMergedCharacterPropertiesCachedResult() = default;

  int32_t ParagraphStyleIndex() const { return FParagraphStyleIndex; }
  void SetParagraphStyleIndex(int32_t AValue) { FParagraphStyleIndex = AValue; }
  const TdxTableCell* TableCell() const { return FTableCell; }
  void SetTableCell(const TdxTableCell* AValue) { FTableCell = AValue; }
  TdxMergedCharacterProperties* MergedCharacterProperties() const { return FMergedCharacterProperties.get(); }
  // Releases the result held before.
  void SetMergedCharacterProperties(std::unique_ptr<TdxMergedCharacterProperties> AValue) {
    FMergedCharacterProperties = std::move(AValue);
  }

private:
  int32_t FParagraphStyleIndex = -1;
  const TdxTableCell* FTableCell = nullptr;
  std::unique_ptr<TdxMergedCharacterProperties> FMergedCharacterProperties;
};

class TdxRunMergedCharacterPropertiesCachedResult : public TdxParagraphMergedCharacterPropertiesCachedResult {
public:
  int32_t CharacterStyleIndex() const { return FCharacterStyleIndex; }
  void SetCharacterStyleIndex(int32_t AValue) { FCharacterStyleIndex = AValue; }
  int32_t CharacterPropertiesIndex() const { return FCharacterPropertiesIndex; }
  void SetCharacterPropertiesIndex(int32_t AValue) { FCharacterPropertiesIndex = AValue; }

private:
  int32_t FCharacterStyleIndex = -1;
  int32_t FCharacterPropertiesIndex = -1;
};

enum class TdxFontStyle : uint8_t { Bold = 0, Italic = 1, Underline = 2, StrikeOut = 3 };
using TdxFontStyles = TdxEnumSet<TdxFontStyle, 4>;

// A font as the user interface hands it over.
struct TdxFontDescription {
  TdxString Name;
  int32_t Size = 0;  // whole points
  TdxFontStyles Style;
};

class TdxCharacterPropertiesFontAssignmentHelper {
public:
  // Name, size, bold, italic, underline and strike-out, in this order; colours stay.
  static void AssignFont(IdxCharacterProperties& AProperties, const TdxFontDescription& AFont);
};
