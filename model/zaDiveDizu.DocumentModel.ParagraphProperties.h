#pragma once

// The undoable paragraph formatting of one owner (a paragraph, a style, a list level,
// the document defaults), the change actions of each property, and the merged
// paragraph properties that give a paragraph's effective formatting.
//
// Sources merge from the most specific to the most general, and merging fills only
// what is still unset, so the order is the precedence: the paragraph's own
// properties; its own list level then its style (or, numbered through its style, the
// style then the style's list level); the table cell and the table style; finally the
// document's default properties, which stand at cache item 1 with every use bit set.

#include "model/zaDiveDizu.DocumentModel.IndexBasedObject.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFormatting.h"

#include <cstdint>
#include <memory>

class TdxParagraphFormattingChangeActionsCalculator {
public:
  static constexpr TdxParagraphFormattingChangeType BatchUpdate = TdxParagraphFormattingChangeType::BatchUpdate;
  static TdxDocumentModelChangeActions CalculateChangeActions(TdxParagraphFormattingChangeType AChange);
};

// The owner's side of a paragraph properties (and tab or frame properties) object.
class IdxParagraphPropertiesContainer {
public:
  virtual TdxCustomPieceTable* GetPieceTable() const = 0;
  // The undo item of an index change of the properties (a paragraph's finds the
  // paragraph again by index).
  virtual std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateParagraphPropertiesChangedHistoryItem() = 0;
  // After every index change.
  virtual void OnParagraphPropertiesChanged() = 0;

protected:
  ~IdxParagraphPropertiesContainer() = default;
};

class TdxMergedParagraphProperties;

// An index into the document's paragraph formatting cache. Getters read the level's
// own values, set or not; each setter is one undoable change reporting its
// property's actions for the owner's run range.
class TdxParagraphProperties
    : public TdxUseMaskProperties<TdxParagraphFormattingBase, TdxParagraphFormattingChangeActionsCalculator>,
      public TdxParagraphPropertiesForwarder<TdxParagraphProperties> {
public:
  using TBase = TdxUseMaskProperties<TdxParagraphFormattingBase, TdxParagraphFormattingChangeActionsCalculator>;
  using U = TzaDiveDizuUsedParagraphFormattingOption;

  // The piece table is the owner's; the index starts at 0.
  explicit TdxParagraphProperties(IdxParagraphPropertiesContainer& AOwner);

  IdxParagraphPropertiesContainer& Owner() const { return *FOwner; }

  // The use bits of the current value.
  bool GetUseAlignment() const { return UseVal(U::UseAlignment); }
  bool GetUseLeftIndent() const { return UseVal(U::UseLeftIndent); }
  bool GetUseRightIndent() const { return UseVal(U::UseRightIndent); }
  bool GetUseSpacingBefore() const { return UseVal(U::UseSpacingBefore); }
  bool GetUseSpacingAfter() const { return UseVal(U::UseSpacingAfter); }
  bool GetUseLineSpacing() const { return UseVal(U::UseLineSpacing); }
  bool GetUseLineSpacingType() const { return UseVal(U::UseLineSpacing); }
  bool GetUseFirstLineIndent() const { return UseVal(U::UseFirstLineIndent); }
  bool GetUseFirstLineIndentType() const { return UseVal(U::UseFirstLineIndent); }
  bool GetUseSuppressHyphenation() const { return UseVal(U::UseSuppressHyphenation); }
  bool GetUseSuppressLineNumbers() const { return UseVal(U::UseSuppressLineNumbers); }
  bool GetUseContextualSpacing() const { return UseVal(U::UseContextualSpacing); }
  bool GetUsePageBreakBefore() const { return UseVal(U::UsePageBreakBefore); }
  bool GetUseBeforeAutoSpacing() const { return UseVal(U::UseBeforeAutoSpacing); }
  bool GetUseAfterAutoSpacing() const { return UseVal(U::UseAfterAutoSpacing); }
  bool GetUseKeepWithNext() const { return UseVal(U::UseKeepWithNext); }
  bool GetUseKeepLinesTogether() const { return UseVal(U::UseKeepLinesTogether); }
  bool GetUseWidowOrphanControl() const { return UseVal(U::UseWidowOrphanControl); }
  bool GetUseOutlineLevel() const { return UseVal(U::UseOutlineLevel); }
  bool GetUseBackColor() const { return UseVal(U::UseBackColor); }
  bool GetUseLeftBorder() const { return UseVal(U::UseLeftBorder); }
  bool GetUseRightBorder() const { return UseVal(U::UseRightBorder); }
  bool GetUseTopBorder() const { return UseVal(U::UseTopBorder); }
  bool GetUseBottomBorder() const { return UseVal(U::UseBottomBorder); }
  bool GetUseAutoSpaceAsianLatin() const { return UseVal(U::UseAutoSpaceAsianLatin); }
  bool GetUseAutoSpaceAsianDigits() const { return UseVal(U::UseAutoSpaceAsianDigits); }

  // The level keeps every value it sets and takes the others from AProperties: one
  // history item at most.
  virtual void Merge(const TdxParagraphProperties& AProperties);
  // Within one document, the same cache index; across documents, equal infos and
  // use masks.
  bool Equals(const TdxParagraphProperties& AOther) const;
  // Sets on ATarget, each as its own undoable change, every property whose source
  // value differs from the target's. A first-line indent or line spacing pair is
  // taken whole: the type, then its amount.
  static void ApplyPropertiesDiff(TdxParagraphProperties& ATarget, const TdxParagraphFormattingInfo& ATargetMergedInfo,
                                  const TdxParagraphFormattingInfo& ASourceMergedInfo);

protected:
  std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateIndexChangedHistoryItem() override {
    return FOwner->CreateParagraphPropertiesChangedHistoryItem();
  }
  TdxUniqueItemsCache<TdxParagraphFormattingBase>& GetCache(TdxCustomDocumentModel& ADocumentModel) const override;
  void OnIndexChanged() override { FOwner->OnParagraphPropertiesChanged(); }
  // A paragraph is its own listener; styles hear of changes through OnIndexChanged.
  IdxObtainAffectedRangeListener* GetObtainAffectedRangeListener() const override {
    return dynamic_cast<IdxObtainAffectedRangeListener*>(FOwner);
  }

private:
  using P = TdxParagraphPropertyTable;
  template <class, class>
  friend class TdxForwardedProperties;

  const TdxParagraphFormattingBase& PropertyValues() const { return GetInfo(); }
  template <class TProperty>
  void WritePropertyValue(const typename TProperty::TValue& AValue) {
    SetProperty<TProperty>(AValue);
  }

  IdxParagraphPropertiesContainer* FOwner;
};

// An effective paragraph value being assembled: a private copy of an info and the
// use bits filled so far. The first source merged wins.
class TdxMergedParagraphProperties
    : public TdxMergedProperties<TdxParagraphFormattingInfo, TdxParagraphFormattingOptions> {
public:
  using TBase = TdxMergedProperties<TdxParagraphFormattingInfo, TdxParagraphFormattingOptions>;
  using TBase::TBase;

  // The current value (the working copy during a batch).
  explicit TdxMergedParagraphProperties(const TdxParagraphProperties& AProperties);

  // A negative amount in the source raises; what was merged before it stays.
  void Merge(const TdxParagraphProperties& AProperties);
  void Merge(const TdxMergedParagraphProperties& AProperties) {
    MergeUnset<TdxParagraphPropertyTable::MergeOrder>(AProperties.Info(), AProperties.Options());
  }
};

// A merge result and the cache indexes of the sources it was computed from (-1:
// nothing cached).
class TdxParagraphMergedParagraphPropertiesCachedResult {
public:
  virtual ~TdxParagraphMergedParagraphPropertiesCachedResult() = default;

  int32_t TableStyleParagraphPropertiesIndex() const { return FTableStyleParagraphPropertiesIndex; }
  void SetTableStyleParagraphPropertiesIndex(int32_t AValue) { FTableStyleParagraphPropertiesIndex = AValue; }
  int32_t OwnListLevelParagraphPropertiesIndex() const { return FOwnListLevelParagraphPropertiesIndex; }
  void SetOwnListLevelParagraphPropertiesIndex(int32_t AValue) { FOwnListLevelParagraphPropertiesIndex = AValue; }
  int32_t ParagraphPropertiesIndex() const { return FParagraphPropertiesIndex; }
  void SetParagraphPropertiesIndex(int32_t AValue) { FParagraphPropertiesIndex = AValue; }
  TdxMergedParagraphProperties* MergedParagraphProperties() const { return FMergedParagraphProperties.get(); }
  // Releases the result held before.
  void SetMergedParagraphProperties(std::unique_ptr<TdxMergedParagraphProperties> AValue) {
    FMergedParagraphProperties = std::move(AValue);
  }
  int32_t ParagraphStyleIndex() const { return FParagraphStyleIndex; }
  void SetParagraphStyleIndex(int32_t AValue) { FParagraphStyleIndex = AValue; }

private:
  int32_t FTableStyleParagraphPropertiesIndex = -1;
  int32_t FOwnListLevelParagraphPropertiesIndex = -1;
  int32_t FParagraphPropertiesIndex = -1;
  std::unique_ptr<TdxMergedParagraphProperties> FMergedParagraphProperties;
  int32_t FParagraphStyleIndex = -1;
};
