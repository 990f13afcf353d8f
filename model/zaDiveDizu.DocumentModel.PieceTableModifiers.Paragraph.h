#pragma once

// Paragraph property modifiers: one paragraph-level value applied to each paragraph
// of a range, read back from a paragraph and, for the dialogs' kinds, merged over a
// range into what the paragraphs share. Indents are in twips.

#include "foundation/zaDiveDizu.Utils.FastComparer.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphProperties.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.TabFormatting.h"

#include <memory>
#include <type_traits>

template <class T>
class TdxParagraphPropertyModifier : public TdxParagraphPropertyModifierBase {
public:
  explicit TdxParagraphPropertyModifier(T ANewValue) : FNewValue(std::move(ANewValue)) {}

  const T& NewValue() const { return FNewValue; }
  // The paragraph's effective value; object values are new, owned by the caller.
  virtual T GetParagraphPropertyValue(const TdxParagraph& AParagraph) const = 0;
  // Plain values by value, shared objects by identity.
  bool IsValueEquals(const T& AValue1, const T& AValue2) const {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_pointer_v<T>)
      return TdxFastComparer<T>::IsValueEquals(FComparerType, AValue1, AValue2);
    else
      return AValue1 == AValue2;
  }

protected:
  T FNewValue;

private:
  mutable TdxFastComparerType FComparerType = TdxFastComparerType::Unknown;
};

template <class T>
class TdxMergedParagraphPropertyModifier : public TdxParagraphPropertyModifier<T> {
public:
  using TdxParagraphPropertyModifier<T>::TdxParagraphPropertyModifier;
  // What the two values share, as a new value.
  virtual T Merge(const T& ALeftValue, const T& ARightValue) const = 0;
};

// The value of AModifier over the paragraphs of a range: the first paragraph's merged
// in turn with each following one's.
template <class T>
T ObtainMergedParagraphsPropertyValue(TdxPieceTable& APieceTable, int32_t ALogPositionStart, int32_t ALength,
                                      const TdxMergedParagraphPropertyModifier<T>& AModifier) {
  const std::unique_ptr<TdxRunInfo> runInfo = APieceTable.FindRunInfo(ALogPositionStart, ALength);
  const int32_t first = runInfo->Start().ParagraphIndex();
  auto paragraph = [&](int32_t AIndex) -> const TdxParagraph& {
    return static_cast<const TdxParagraph&>(*APieceTable.GetParagraphs()->GetItem(AIndex));
  };
  T result = AModifier.GetParagraphPropertyValue(paragraph(first));
  for (int32_t i = first + 1; i <= runInfo->End().ParagraphIndex(); ++i)
    result = AModifier.Merge(result, AModifier.GetParagraphPropertyValue(paragraph(i)));
  return result;
}

// One property of the paragraph property table, set as given and read back.
template <class TProperty>
class TdxParagraphValueModifier : public TdxParagraphPropertyModifier<typename TProperty::TValue> {
public:
  using TValue = typename TProperty::TValue;
  using TdxParagraphPropertyModifier<TValue>::TdxParagraphPropertyModifier;

  void ModifyParagraph(TdxParagraph& AParagraph, int32_t) override {
    TProperty::Set(*AParagraph.GetParagraphProperties(), this->FNewValue);
  }
  TValue GetParagraphPropertyValue(const TdxParagraph& AParagraph) const override {
    return TProperty::Get(AParagraph.GetMergedParagraphFormatting());
  }
};

#define ZADIVEDIZU_PARAGRAPH_VALUE_MODIFIER(AName, AProperty)                                   \
  class AName : public TdxParagraphValueModifier<TdxParagraphPropertyTable::AProperty> {         \
  public:                                                                                       \
    using TdxParagraphValueModifier::TdxParagraphValueModifier;                                 \
  };
ZADIVEDIZU_PARAGRAPH_VALUE_MODIFIER(TdxParagraphAlignmentModifier, Alignment)
ZADIVEDIZU_PARAGRAPH_VALUE_MODIFIER(TdxParagraphLeftIndentModifier, LeftIndent)
ZADIVEDIZU_PARAGRAPH_VALUE_MODIFIER(TdxParagraphRightIndentModifier, RightIndent)
// The line spacing type only; the amount stays.
ZADIVEDIZU_PARAGRAPH_VALUE_MODIFIER(TdxParagraphSpacingModifier, LineSpacingType)
#undef ZADIVEDIZU_PARAGRAPH_VALUE_MODIFIER

// Moves the left indent by a signed amount up to a limit; a paragraph whose indent
// would become negative keeps it, a hanging first line is never cut into.
class TdxAssignParagraphLeftIndentModifier : public TdxParagraphPropertyModifier<int32_t> {
public:
  TdxAssignParagraphLeftIndentModifier(int32_t ADelta, int32_t AMaxValue)
      : TdxParagraphPropertyModifier(ADelta), FMaxValue(AMaxValue) {}

  void ModifyParagraph(TdxParagraph& AParagraph, int32_t AParagraphIndex) override;
  int32_t GetParagraphPropertyValue(const TdxParagraph& AParagraph) const override {
    return AParagraph.GetLeftIndent();
  }

private:
  int32_t FMaxValue;
};

// A positive value indents the first line (within the limit); zero or a negative one
// makes it hang by that amount.
class TdxParagraphFirstLineIndentModifier : public TdxParagraphPropertyModifier<int32_t> {
public:
  static constexpr int32_t NoLimit = 0x1FFFFFFF;

  explicit TdxParagraphFirstLineIndentModifier(int32_t AFirstLineIndent, int32_t AMaxIndent = NoLimit)
      : TdxParagraphPropertyModifier(AFirstLineIndent), FMaxIndent(AMaxIndent) {}

  void ModifyParagraph(TdxParagraph& AParagraph, int32_t AParagraphIndex) override;
  int32_t GetParagraphPropertyValue(const TdxParagraph& AParagraph) const override {
    return AParagraph.GetFirstLineIndent();
  }

private:
  int32_t FMaxIndent;
};

using TdxSharedMergedParagraphProperties = std::shared_ptr<TdxMergedParagraphProperties>;

// The paragraph dialog's value: every property whose use flag is set (borders aside).
class TdxParagraphPropertiesModifier : public TdxMergedParagraphPropertyModifier<TdxSharedMergedParagraphProperties> {
public:
  explicit TdxParagraphPropertiesModifier(const TdxMergedParagraphProperties& AProperties)
      : TdxMergedParagraphPropertyModifier(std::make_shared<TdxMergedParagraphProperties>(AProperties)) {}

  void ModifyParagraph(TdxParagraph& AParagraph, int32_t AParagraphIndex) override;
  TdxSharedMergedParagraphProperties GetParagraphPropertyValue(const TdxParagraph& AParagraph) const override;
  TdxSharedMergedParagraphProperties Merge(const TdxSharedMergedParagraphProperties& ALeftValue,
                                           const TdxSharedMergedParagraphProperties& ARightValue) const override;
};

using TdxSharedTabFormattingInfo = std::shared_ptr<TdxTabFormattingInfo>;

// The tabs dialog's list and default tab width. Each paragraph receives the list plus
// deleted stops for what its style would add and the list drops; those stops are
// computed per paragraph, so neither the given list nor later paragraphs see them.
class TdxTabFormattingInfoModifier : public TdxMergedParagraphPropertyModifier<TdxSharedTabFormattingInfo> {
public:
  TdxTabFormattingInfoModifier(const TdxTabFormattingInfo& ANewValue, int32_t ANewDefaultTabWidth)
      : TdxMergedParagraphPropertyModifier(ANewValue.Clone()), FNewDefaultTabWidth(ANewDefaultTabWidth) {}

  void ModifyParagraph(TdxParagraph& AParagraph, int32_t AParagraphIndex) override;
  // The own stops over the style's.
  TdxSharedTabFormattingInfo GetParagraphPropertyValue(const TdxParagraph& AParagraph) const override {
    return AParagraph.GetTabs();
  }
  // A copy of the left list when both are equal, else an empty list.
  TdxSharedTabFormattingInfo Merge(const TdxSharedTabFormattingInfo& ALeftValue,
                                   const TdxSharedTabFormattingInfo& ARightValue) const override;

private:
  int32_t FNewDefaultTabWidth;
};

// Reads the paragraph's own stops only.
class TdxOwnTabFormattingInfoModifier : public TdxTabFormattingInfoModifier {
public:
  using TdxTabFormattingInfoModifier::TdxTabFormattingInfoModifier;
  TdxSharedTabFormattingInfo GetParagraphPropertyValue(const TdxParagraph& AParagraph) const override {
    return AParagraph.GetOwnTabs();
  }
};
