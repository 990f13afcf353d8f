/*
 * Writes indents, dialog properties and tab lists to one paragraph at a time, and folds the values
 * read from several paragraphs into what they share. Reads in the dialog kinds take the effective
 * value, while writes go to the paragraph's own properties or own tabs. ModifyParagraph never
 * changes FNewValue, so one modifier can serve a whole range. Merge returns a new object and
 * leaves both inputs alone, which lets its result be fed back in as the next left value.
 */
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Paragraph.h"

#include <algorithm>

namespace {

using P = TdxParagraphPropertyTable;
using FirstLine = TzaDiveDizuParagraphFirstLineIndent;

// What the paragraph dialog applies, in this order; borders are not its business.
using TdxParagraphDialogApplyOrder =
    TdxPropertyList<P::RightIndent, P::LeftIndent, P::FirstLineIndentType, P::FirstLineIndent, P::Alignment,
                    P::SpacingAfter, P::SpacingBefore, P::LineSpacingType, P::LineSpacing, P::SuppressHyphenation,
                    P::SuppressLineNumbers, P::ContextualSpacing, P::PageBreakBefore, P::BeforeAutoSpacing,
                    P::AfterAutoSpacing, P::KeepWithNext, P::KeepLinesTogether, P::WidowOrphanControl,
                    P::OutlineLevel, P::BackColor>;
// What must agree for a property to stay set in a merged value (the amount and the
// type share one use flag); the border flags keep the left value's state.
using TdxParagraphDialogMergeOrder =
    TdxPropertyList<P::LeftIndent, P::RightIndent, P::FirstLineIndent, P::FirstLineIndentType, P::Alignment,
                    P::SpacingBefore, P::SpacingAfter, P::LineSpacing, P::LineSpacingType, P::SuppressHyphenation,
                    P::SuppressLineNumbers, P::ContextualSpacing, P::PageBreakBefore, P::BeforeAutoSpacing,
                    P::AfterAutoSpacing, P::KeepWithNext, P::KeepLinesTogether, P::WidowOrphanControl,
                    P::OutlineLevel, P::BackColor>;

bool Holds(const TdxTabFormattingInfo& ATabs, const TdxTabInfo& ATab) {
  return std::find(ATabs.Items().begin(), ATabs.Items().end(), ATab) != ATabs.Items().end();
}

}  // namespace

// With a left indent of 720, a delta of -360 and a hanging indent of 500, the sum 360 is raised to
// 500.
void TdxAssignParagraphLeftIndentModifier::ModifyParagraph(TdxParagraph& AParagraph, int32_t) {
  int32_t left = AParagraph.GetLeftIndent() + FNewValue;
  if (left < 0) return;
  if (AParagraph.GetFirstLineIndentType() == FirstLine::Hanging) left = std::max(left, AParagraph.GetFirstLineIndent());
  AParagraph.SetLeftIndent(std::min(FMaxValue, left));
  // Tested after the left indent is stored, because the trim depends on the new one: with a limit
  // of 1000, a left indent of 900 cuts a first line of 200 to 100.
  if (AParagraph.GetFirstLineIndentType() == FirstLine::Indented &&
      AParagraph.GetLeftIndent() + AParagraph.GetFirstLineIndent() > FMaxValue)
    AParagraph.SetFirstLineIndent(FMaxValue - AParagraph.GetLeftIndent());
}

void TdxParagraphFirstLineIndentModifier::ModifyParagraph(TdxParagraph& AParagraph, int32_t) {
  if (FNewValue > 0) {
    AParagraph.SetFirstLineIndentType(FirstLine::Indented);
    int32_t value = FNewValue;
    // The limit applies to left indent plus first line: at left 900 and limit 1000, a request for
    // 300 becomes 100.
    if (AParagraph.GetLeftIndent() + value > FMaxIndent) value = FMaxIndent - AParagraph.GetLeftIndent();
    AParagraph.SetFirstLineIndent(value);
  } else {
    AParagraph.SetFirstLineIndentType(FirstLine::Hanging);
    AParagraph.SetFirstLineIndent(-FNewValue);
  }
}

void TdxParagraphPropertiesModifier::ModifyParagraph(TdxParagraph& AParagraph, int32_t) {
  TdxParagraphProperties& own = *AParagraph.GetParagraphProperties();
  TdxParagraphDialogApplyOrder::ForEach([&](auto AProperty) {
    using TProperty = decltype(AProperty);
    // A property whose flag is clear is not written, so the paragraph keeps whatever it had or
    // inherits there.
    if (FNewValue->Options().GetValue(TProperty::Use)) TProperty::Set(own, TProperty::Get(FNewValue->Info()));
  });
}

TdxSharedMergedParagraphProperties TdxParagraphPropertiesModifier::GetParagraphPropertyValue(
    const TdxParagraph& AParagraph) const {
  return AParagraph.GetMergedParagraphProperties();
}

TdxSharedMergedParagraphProperties TdxParagraphPropertiesModifier::Merge(
    const TdxSharedMergedParagraphProperties& ALeftValue, const TdxSharedMergedParagraphProperties& ARightValue) const {
  auto result = std::make_shared<TdxMergedParagraphProperties>(*ALeftValue);
  TdxParagraphDialogMergeOrder::ForEach([&](auto AProperty) {
    using TProperty = decltype(AProperty);
    // Flags are cleared here but never set, so for alignments left, centre, left the third
    // paragraph does not bring the flag back.
    if (!(TProperty::Get(ALeftValue->Info()) == TProperty::Get(ARightValue->Info())))
      result->Options().SetValue(TProperty::Use, false);
  });
  return result;
}

void TdxTabFormattingInfoModifier::ModifyParagraph(TdxParagraph& AParagraph, int32_t) {
  const std::unique_ptr<TdxTabFormattingInfo> own = AParagraph.GetOwnTabs();
  const std::unique_ptr<TdxTabFormattingInfo> merged = FNewValue->Merge(*AParagraph.GetParagraphStyle()->GetTabs());
  // A stop the style would still add is cancelled, unless the paragraph sets it itself.
  std::unique_ptr<TdxTabFormattingInfo> result = FNewValue->Clone();
  // If the list holds 720 and the style adds 1440, merged holds both, and 1440 is added to the
  // result as a deleted stop.
  for (const TdxTabInfo& tab : merged->Items())
    if (!Holds(*FNewValue, tab) && !Holds(*own, tab))
      result->Add(TdxTabInfo(tab.Position(), tab.Alignment(), tab.Leader(), true, false));
  AParagraph.SetOwnTabs(*result);
  // The default tab width belongs to the document, so this reaches beyond the paragraph being
  // modified.
  static_cast<TdxDocumentModel&>(*AParagraph.PieceTable()->DocumentModel())
      .DocumentProperties()
      .SetDefaultTabWidth(FNewDefaultTabWidth);
}

TdxSharedTabFormattingInfo TdxTabFormattingInfoModifier::Merge(const TdxSharedTabFormattingInfo& ALeftValue,
                                                               const TdxSharedTabFormattingInfo& ARightValue) const {
  // Once a range has disagreed the result stays empty: a further empty list equals it, and a
  // non-empty one differs and gives empty again.
  if (ALeftValue->Equals(*ARightValue)) return ALeftValue->Clone();
  return std::make_shared<TdxTabFormattingInfo>();
}
