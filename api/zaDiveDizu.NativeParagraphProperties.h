/*
 * Gives paragraph formatting one set of getters and setters over different kinds of storage. A
 * getter checks the property's use flag before it takes the value, so empty means not set; a
 * setter stores the value and sees to its flag or, given an empty value, calls Reset for that
 * flag. Derived classes say where values and flags live. The wrappers change model properties
 * directly, while the range object changes a merged copy that reaches the paragraphs when Apply
 * runs. Tab stops bypass this: BeginUpdateTabs lends a detached list, and EndUpdateTabs takes it
 * back.
 */
#pragma once

// Paragraph formatting through the public API, on the pattern of the character
// properties: a range object over whole paragraphs (applied by EndUpdateParagraphs),
// write-through wrappers of model properties (list levels; styles, which also reach
// their own tab stops) and the document defaults. Lengths are in the API's unit; tab
// stops travel as detached value objects.

#include "api/zaDiveDizu.NativeCollections.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphProperties.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Paragraph.h"
#include "model/zaDiveDizu.DocumentModel.TabFormatting.h"

#include <memory>
#include <optional>

class TdxNativeSubDocument;

// Changing one of these alters nothing but the object itself until its collection is handed to
// EndUpdateTabs.
class IzaDiveDizuTabInfo : public virtual IzaDiveDizuInterface {
public:
  virtual TzaDiveDizuTabAlignmentType GetAlignment() const = 0;
  virtual bool GetDeleted() const = 0;
  virtual TzaDiveDizuTabLeaderType GetLeader() const = 0;
  virtual float GetPosition() const = 0;
  virtual void SetAlignment(TzaDiveDizuTabAlignmentType AValue) = 0;
  virtual void SetDeleted(bool AValue) = 0;
  virtual void SetLeader(TzaDiveDizuTabLeaderType AValue) = 0;
  virtual void SetPosition(float AValue) = 0;
};

class IzaDiveDizuTabInfoCollection : public virtual IzaDiveDizuList<IzaDiveDizuTabInfo> {
public:
  // A new tab, not added.
  virtual TdxApiRef<IzaDiveDizuTabInfo> CreateNew() = 0;
};

// An empty result means that the property is not set at this level or, for a range, that its
// paragraphs do not all set it to the same value. A zero or false that was set comes back as zero
// or false, not as empty.
class IzaDiveDizuParagraphPropertiesBase : public virtual IzaDiveDizuInterface {
public:
  virtual std::optional<TzaDiveDizuParagraphAlignment> GetAlignment() const = 0;
  virtual std::optional<TdxAlphaColor> GetBackColor() const = 0;
  virtual std::optional<bool> GetContextualSpacing() const = 0;
  virtual std::optional<float> GetFirstLineIndent() const = 0;
  virtual std::optional<TzaDiveDizuParagraphFirstLineIndent> GetFirstLineIndentType() const = 0;
  virtual std::optional<bool> GetKeepLinesTogether() const = 0;
  virtual std::optional<float> GetLeftIndent() const = 0;
  // A Multiple rule reads as lines of 12 points.
  virtual std::optional<float> GetLineSpacing() const = 0;
  virtual std::optional<float> GetLineSpacingMultiplier() const = 0;
  virtual std::optional<TzaDiveDizuParagraphLineSpacing> GetLineSpacingRule() const = 0;
  virtual std::optional<int32_t> GetOutlineLevel() const = 0;
  virtual std::optional<bool> GetPageBreakBefore() const = 0;
  virtual std::optional<float> GetRightIndent() const = 0;
  virtual std::optional<float> GetSpacingAfter() const = 0;
  virtual std::optional<float> GetSpacingBefore() const = 0;
  virtual std::optional<bool> GetSuppressHyphenation() const = 0;
  virtual std::optional<bool> GetSuppressLineNumbers() const = 0;
  // An empty value resets the property; the indent and its type share one flag, as do
  // the three line-spacing properties.
  virtual void SetAlignment(const std::optional<TzaDiveDizuParagraphAlignment>& AValue) = 0;
  virtual void SetBackColor(const std::optional<TdxAlphaColor>& AValue) = 0;
  virtual void SetContextualSpacing(const std::optional<bool>& AValue) = 0;
  virtual void SetFirstLineIndent(const std::optional<float>& AValue) = 0;
  virtual void SetFirstLineIndentType(const std::optional<TzaDiveDizuParagraphFirstLineIndent>& AValue) = 0;
  virtual void SetKeepLinesTogether(const std::optional<bool>& AValue) = 0;
  virtual void SetLeftIndent(const std::optional<float>& AValue) = 0;
  virtual void SetLineSpacing(const std::optional<float>& AValue) = 0;
  // Switches the rule to Multiple first when it is another one.
  virtual void SetLineSpacingMultiplier(const std::optional<float>& AValue) = 0;
  virtual void SetLineSpacingRule(const std::optional<TzaDiveDizuParagraphLineSpacing>& AValue) = 0;
  virtual void SetOutlineLevel(const std::optional<int32_t>& AValue) = 0;
  virtual void SetPageBreakBefore(const std::optional<bool>& AValue) = 0;
  virtual void SetRightIndent(const std::optional<float>& AValue) = 0;
  virtual void SetSpacingAfter(const std::optional<float>& AValue) = 0;
  virtual void SetSpacingBefore(const std::optional<float>& AValue) = 0;
  virtual void SetSuppressHyphenation(const std::optional<bool>& AValue) = 0;
  virtual void SetSuppressLineNumbers(const std::optional<bool>& AValue) = 0;
  virtual void Reset() = 0;
  virtual void Reset(const TdxUsedParagraphFormattingOptions& AMask) = 0;
};

// Implemented by the objects that reach tab stops; the plain wrapper and the defaults stop at the
// base interface. The inheritance is virtual so that a class joining this interface with
// TdxNativeParagraphPropertiesBase has a single base interface, whose getters and setters that
// class already supplies.
class IzaDiveDizuParagraphProperties : public virtual IzaDiveDizuParagraphPropertiesBase {
public:
  // Empty when there is no tab information at all.
  virtual TdxApiRef<IzaDiveDizuTabInfoCollection> BeginUpdateTabs(bool AOnlyOwnTabs) = 0;
  // An empty reference changes nothing.
  virtual void EndUpdateTabs(IzaDiveDizuTabInfoCollection* ATabs) = 0;
};

// A tab stop as a value: Left at 0 without leader when new; it touches no document.
class TdxNativeTabInfo : public IzaDiveDizuTabInfo {
public:
  TzaDiveDizuTabAlignmentType GetAlignment() const override { return FAlignment; }
  bool GetDeleted() const override { return FDeleted; }
  TzaDiveDizuTabLeaderType GetLeader() const override { return FLeader; }
  float GetPosition() const override { return FPosition; }
  void SetAlignment(TzaDiveDizuTabAlignmentType AValue) override { FAlignment = AValue; }
  void SetDeleted(bool AValue) override { FDeleted = AValue; }
  void SetLeader(TzaDiveDizuTabLeaderType AValue) override { FLeader = AValue; }
  void SetPosition(float AValue) override { FPosition = AValue; }

private:
  TzaDiveDizuTabAlignmentType FAlignment = TzaDiveDizuTabAlignmentType::Left;
  bool FDeleted = false;
  TzaDiveDizuTabLeaderType FLeader = TzaDiveDizuTabLeaderType::None;
  float FPosition = 0.0f;
};

// The list operations come from TdxIUnknownList; this class adds only the making of tabs. A tab
// from CreateNew has to be added to the list by the caller, or EndUpdateTabs will not see it.
class TdxNativeTabInfoCollection : public TdxIUnknownList<IzaDiveDizuTabInfo>, public IzaDiveDizuTabInfoCollection {
public:
  TdxApiRef<IzaDiveDizuTabInfo> CreateNew() override { return MakeApiRef<IzaDiveDizuTabInfo>(new TdxNativeTabInfo()); }
};

// Holds the logic common to the property objects. A derived class supplies GetInfo and GetOptions
// for reading, GetWriteTarget and MarkUsed for writing, and the Reset overload that takes a mask.
class TdxNativeParagraphPropertiesBase : public virtual IzaDiveDizuParagraphPropertiesBase {
public:
  // Keeps only the address, so the sub-document has to outlive this object.
  explicit TdxNativeParagraphPropertiesBase(TdxNativeSubDocument& ADocument) : FDocument(&ADocument) {}

  std::optional<TzaDiveDizuParagraphAlignment> GetAlignment() const override { return Read<P::Alignment>(); }
  std::optional<TdxAlphaColor> GetBackColor() const override { return Read<P::BackColor>(); }
  std::optional<bool> GetContextualSpacing() const override { return Read<P::ContextualSpacing>(); }
  // ReadLength and WriteLength serve the properties held as whole model units: the indents and the
  // spacing before and after. Line spacing is a float whose meaning depends on the rule, so it has
  // methods of its own.
  std::optional<float> GetFirstLineIndent() const override { return ReadLength<P::FirstLineIndent>(); }
  std::optional<TzaDiveDizuParagraphFirstLineIndent> GetFirstLineIndentType() const override {
    return Read<P::FirstLineIndentType>();
  }
  std::optional<bool> GetKeepLinesTogether() const override { return Read<P::KeepLinesTogether>(); }
  std::optional<float> GetLeftIndent() const override { return ReadLength<P::LeftIndent>(); }
  std::optional<float> GetLineSpacing() const override;
  // Gives the stored number unconverted. Under the Multiple rule it is a line count such as 1.5;
  // under another rule it is a length in model units, which GetLineSpacing converts.
  std::optional<float> GetLineSpacingMultiplier() const override { return Read<P::LineSpacing>(); }
  std::optional<TzaDiveDizuParagraphLineSpacing> GetLineSpacingRule() const override {
    return Read<P::LineSpacingType>();
  }
  std::optional<int32_t> GetOutlineLevel() const override { return Read<P::OutlineLevel>(); }
  std::optional<bool> GetPageBreakBefore() const override { return Read<P::PageBreakBefore>(); }
  std::optional<float> GetRightIndent() const override { return ReadLength<P::RightIndent>(); }
  std::optional<float> GetSpacingAfter() const override { return ReadLength<P::SpacingAfter>(); }
  std::optional<float> GetSpacingBefore() const override { return ReadLength<P::SpacingBefore>(); }
  std::optional<bool> GetSuppressHyphenation() const override { return Read<P::SuppressHyphenation>(); }
  std::optional<bool> GetSuppressLineNumbers() const override { return Read<P::SuppressLineNumbers>(); }

  void SetAlignment(const std::optional<TzaDiveDizuParagraphAlignment>& AValue) override {
    Write<P::Alignment>(AValue);
  }
  void SetBackColor(const std::optional<TdxAlphaColor>& AValue) override { Write<P::BackColor>(AValue); }
  void SetContextualSpacing(const std::optional<bool>& AValue) override { Write<P::ContextualSpacing>(AValue); }
  void SetFirstLineIndent(const std::optional<float>& AValue) override { WriteLength<P::FirstLineIndent>(AValue); }
  void SetFirstLineIndentType(const std::optional<TzaDiveDizuParagraphFirstLineIndent>& AValue) override {
    Write<P::FirstLineIndentType>(AValue);
  }
  void SetKeepLinesTogether(const std::optional<bool>& AValue) override { Write<P::KeepLinesTogether>(AValue); }
  void SetLeftIndent(const std::optional<float>& AValue) override { WriteLength<P::LeftIndent>(AValue); }
  void SetLineSpacing(const std::optional<float>& AValue) override;
  void SetLineSpacingMultiplier(const std::optional<float>& AValue) override;
  void SetLineSpacingRule(const std::optional<TzaDiveDizuParagraphLineSpacing>& AValue) override {
    Write<P::LineSpacingType>(AValue);
  }
  void SetOutlineLevel(const std::optional<int32_t>& AValue) override { Write<P::OutlineLevel>(AValue); }
  void SetPageBreakBefore(const std::optional<bool>& AValue) override { Write<P::PageBreakBefore>(AValue); }
  void SetRightIndent(const std::optional<float>& AValue) override { WriteLength<P::RightIndent>(AValue); }
  void SetSpacingAfter(const std::optional<float>& AValue) override { WriteLength<P::SpacingAfter>(AValue); }
  void SetSpacingBefore(const std::optional<float>& AValue) override { WriteLength<P::SpacingBefore>(AValue); }
  void SetSuppressHyphenation(const std::optional<bool>& AValue) override { Write<P::SuppressHyphenation>(AValue); }
  void SetSuppressLineNumbers(const std::optional<bool>& AValue) override { Write<P::SuppressLineNumbers>(AValue); }
  // Root is the full set of flags. The overload called here is virtual, so each derived class
  // resets in its own way.
  void Reset() override { Reset(TdxParagraphFormattingOptions::Root()); }
  using IzaDiveDizuParagraphPropertiesBase::Reset;

protected:
  using P = TdxParagraphPropertyTable;

  TdxNativeSubDocument& Document() const { return *FDocument; }
  // Holds a value for every property, set or not; GetOptions says which of them count.
  virtual const TdxParagraphFormattingInfo& GetInfo() const = 0;
  virtual const TdxParagraphFormattingOptions& GetOptions() const = 0;
  // Where a value is stored; MarkUsed sets its flag unless the target does so itself.
  virtual IdxParagraphProperties& GetWriteTarget() = 0;
  virtual void MarkUsed(TzaDiveDizuUsedParagraphFormattingOption AOption) = 0;

private:
  template <class TProperty>
  std::optional<typename TProperty::TValue> Read() const {
    // The flag has to be tested first: a property that is not set still has some value in the
    // info, for instance the first paragraph's indent after a merge over paragraphs that differ.
    if (!GetOptions().GetValue(TProperty::Use)) return std::nullopt;
    return TProperty::Get(GetInfo());
  }
  template <class TProperty>
  std::optional<float> ReadLength() const {
    const std::optional<int32_t> value = Read<TProperty>();
    if (!value) return std::nullopt;
    return ModelUnitsToUnits(*value);
  }
  template <class TProperty>
  void Write(const std::optional<typename TProperty::TValue>& AValue) {
    // Reset is virtual and its effect depends on the object: the range object notes it for Apply,
    // a wrapper clears the flag in the model at once, and the defaults raise an error. Every
    // property sharing the flag goes with it, so emptying the first-line indent type also empties
    // the indent.
    if (AValue)
      WriteCore<TProperty>(*AValue);
    else
      Reset(TdxUsedParagraphFormattingOptions{TProperty::Use});
  }
  template <class TProperty>
  void WriteLength(const std::optional<float>& AValue) {
    if (!AValue) return Write<TProperty>(std::nullopt);
    WriteCore<TProperty>(UnitsToModelUnits(*AValue));
  }
  // The document's converters.
  float ModelUnitsToUnits(int32_t AValue) const;
  // The result is an integer, so a fraction of a model unit is lost and a length read back may
  // differ slightly from the one set.
  int32_t UnitsToModelUnits(float AValue) const;
  template <class TProperty>
  void WriteCore(const typename TProperty::TValue& AValue) {
    // Every setter that is given a value ends here. Storing is not enough by itself: a value whose
    // flag is off would read as empty.
    TProperty::Set(GetWriteTarget(), AValue);
    MarkUsed(TProperty::Use);
  }
  // An unset rule compares unequal to Multiple, so it gives false and needs no test of its own.
  bool IsMultipleRule() const { return GetLineSpacingRule() == TzaDiveDizuParagraphLineSpacing::Multiple; }

  TdxNativeSubDocument* FDocument;  // not owned
};

// Writes through: a setter changes the model properties at once, and there is no apply step.
// Values are not cached here, so a getter shows the model's present state, including changes made
// by other means. The model properties must outlive this object.
class TdxNativeSimpleParagraphProperties : public TdxNativeParagraphPropertiesBase {
public:
  TdxNativeSimpleParagraphProperties(TdxNativeSubDocument& ADocument, TdxParagraphProperties& AProperties)
      : TdxNativeParagraphPropertiesBase(ADocument), FModelParagraphProperties(&AProperties) {}

  void Reset(const TdxUsedParagraphFormattingOptions& AMask) override { FModelParagraphProperties->ResetUse(AMask); }
  using TdxNativeParagraphPropertiesBase::Reset;

protected:
  const TdxParagraphFormattingInfo& GetInfo() const override { return FModelParagraphProperties->GetInfo().Info(); }
  const TdxParagraphFormattingOptions& GetOptions() const override {
    return FModelParagraphProperties->GetInfo().Options();
  }
  IdxParagraphProperties& GetWriteTarget() override { return *FModelParagraphProperties; }
  // Nothing to do: the setters of the model properties set the flag themselves.
  void MarkUsed(TzaDiveDizuUsedParagraphFormattingOption) override {}

private:
  TdxParagraphProperties* FModelParagraphProperties;  // not owned
};

// A style's paragraph properties and its own tab stops.
class TdxNativeStyleParagraphProperties : public TdxNativeSimpleParagraphProperties,
                                          public IzaDiveDizuParagraphProperties {
public:
  TdxNativeStyleParagraphProperties(TdxNativeSubDocument& ADocument, TdxParagraphProperties& AProperties,
                                    TdxTabProperties& ATabs)
      : TdxNativeSimpleParagraphProperties(ADocument, AProperties), FTabs(&ATabs) {}

  using TdxNativeSimpleParagraphProperties::Reset;
  // The style's own stops, whatever AOnlyOwnTabs says.
  TdxApiRef<IzaDiveDizuTabInfoCollection> BeginUpdateTabs(bool AOnlyOwnTabs) override;
  void EndUpdateTabs(IzaDiveDizuTabInfoCollection* ATabs) override;

private:
  TdxTabProperties* FTabs;  // not owned
};

// Setters work as in the base class as long as they get a value; an empty one leads to Reset,
// which raises an error here. Both overloads are replaced, as either would otherwise go on to
// clear flags of the document defaults.
class TdxNativeDefaultParagraphProperties : public TdxNativeSimpleParagraphProperties {
public:
  using TdxNativeSimpleParagraphProperties::TdxNativeSimpleParagraphProperties;

  void Reset() override;
  void Reset(const TdxUsedParagraphFormattingOptions& AMask) override;
};

// Reads what the paragraphs of a range set alike, each by its own flags, and applies a
// collected value: the properties to reset first, then every value set.
class TdxNativeApiParagraphPropertiesModifier : public TdxParagraphPropertiesModifier {
public:
  // Both arguments matter only when formatting is applied; GetParagraphPropertyValue and Merge use
  // neither, so a modifier built just to read can be given a default value.
  TdxNativeApiParagraphPropertiesModifier(const TdxMergedParagraphProperties& ANewValue,
                                          const TdxUsedParagraphFormattingOptions& AResetOptions)
      : TdxParagraphPropertiesModifier(ANewValue), FResetOptions(AResetOptions) {}

  TdxSharedMergedParagraphProperties GetParagraphPropertyValue(const TdxParagraph& AParagraph) const override;
  TdxSharedMergedParagraphProperties Merge(const TdxSharedMergedParagraphProperties& ALeftValue,
                                           const TdxSharedMergedParagraphProperties& ARightValue) const override;
  void ModifyParagraph(TdxParagraph& AParagraph, int32_t AParagraphIndex) override;

private:
  TdxUsedParagraphFormattingOptions FResetOptions;
};

// The range object over whole paragraphs; tab stops are written at EndUpdateTabs.
class TdxNativeParagraphProperties : public TdxNativeParagraphPropertiesBase, public IzaDiveDizuParagraphProperties {
public:
  // Reads and merges the paragraphs at once, so the getters show them as they were at
  // construction, plus the changes made through this object.
  TdxNativeParagraphProperties(TdxNativeSubDocument& ADocument, int32_t AFrom, int32_t ALength);

  void Reset(const TdxUsedParagraphFormattingOptions& AMask) override;
  using TdxNativeParagraphPropertiesBase::Reset;
  TdxApiRef<IzaDiveDizuTabInfoCollection> BeginUpdateTabs(bool AOnlyOwnTabs) override;
  void EndUpdateTabs(IzaDiveDizuTabInfoCollection* ATabs) override;
  // Raises the argument error for a negative start or an empty range; nothing is written then.
  void Apply();

protected:
  // Reading and writing use the same FProperties, so a value set here is read back at once, before
  // Apply has touched the document.
  const TdxParagraphFormattingInfo& GetInfo() const override { return FProperties->Info(); }
  const TdxParagraphFormattingOptions& GetOptions() const override { return FProperties->Options(); }
  IdxParagraphProperties& GetWriteTarget() override { return FProperties->Info(); }
  // The write target here is the plain info, which does not set flags. Without this step the new
  // value would read as empty and Apply would not write it.
  void MarkUsed(TzaDiveDizuUsedParagraphFormattingOption AOption) override {
    FProperties->Options().SetValue(AOption, true);
  }

private:
  int32_t DefaultTabWidth() const;

  // A cleared flag: that property is reset at apply time.
  TdxUsedParagraphFormattingOptions FResetOptions = TdxParagraphFormattingOptions::Root();
  // The merged value of the range, owned by this object and changed by its setters. Apply writes
  // whatever is set in it, including values that were read and left unchanged.
  std::unique_ptr<TdxMergedParagraphProperties> FProperties;
  // Start and length are fixed at construction; nothing here moves them when the text in front of
  // the range grows or shrinks.
  int32_t FFrom;
  int32_t FLength;
};
