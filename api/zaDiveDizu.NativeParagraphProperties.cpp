/*
 * Does the work of the paragraph property objects that takes more than a line: converting line
 * spacing, exchanging tab stops, and reading and writing a range. A range object first merges the
 * paragraphs it covers into one value, in which a property stays set only where they agree. Its
 * setters and Reset then change that value and a set of reset flags, and Apply hands both to a
 * modifier that changes the paragraphs one at a time. Tab stops go their own way and do not wait
 * for Apply.
 */
#include "api/zaDiveDizu.NativeParagraphProperties.h"

#include "api/zaDiveDizu.NativeProperties.h"
#include "api/zaDiveDizu.NativeSubDocument.h"
#include "foundation/zaDiveDizu.Strs.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.Strs.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.DocumentProperties.h"

namespace {

using P = TdxParagraphPropertyTable;

// What must agree, flags set on both sides, for a property to stay set over a range
// (entries sharing a flag must all agree); the border flags keep the left side's state.
using TdxApiParagraphMergeOrder =
    TdxPropertyList<P::LeftIndent, P::RightIndent, P::FirstLineIndent, P::FirstLineIndentType, P::Alignment,
                    P::SpacingBefore, P::SpacingAfter, P::LineSpacing, P::LineSpacingType, P::SuppressHyphenation,
                    P::SuppressLineNumbers, P::ContextualSpacing, P::PageBreakBefore, P::BeforeAutoSpacing,
                    P::AfterAutoSpacing, P::KeepWithNext, P::KeepLinesTogether, P::WidowOrphanControl,
                    P::OutlineLevel, P::BackColor>;

// A single line as the Multiple rule counts it.
constexpr float PointsPerLine = 12.0f;

}  // namespace

// ---- getters and setters ----

float TdxNativeParagraphPropertiesBase::ModelUnitsToUnits(int32_t AValue) const {
  return FDocument->ModelUnitsToUnits(AValue);
}

int32_t TdxNativeParagraphPropertiesBase::UnitsToModelUnits(float AValue) const {
  return FDocument->UnitsToModelUnits(AValue);
}

std::optional<float> TdxNativeParagraphPropertiesBase::GetLineSpacing() const {
  const std::optional<float> value = Read<P::LineSpacing>();
  if (!value) return std::nullopt;
  // Under the Multiple rule the stored number counts lines: 1.5 becomes 1.5 * 12 = 18 points, then
  // model units, then the API's unit. Under another rule it is already a length in model units.
  const float modelUnits = IsMultipleRule() ? FDocument->PointsToModelUnitsF(*value * PointsPerLine) : *value;
  return FDocument->ModelUnitsToUnitsF(modelUnits);
}

void TdxNativeParagraphPropertiesBase::SetLineSpacing(const std::optional<float>& AValue) {
  if (!AValue) return Write<P::LineSpacing>(std::nullopt);
  float value = FDocument->UnitsToModelUnitsF(*AValue);
  // The way back: a length equal to 18 points is stored as 18 / 12 = 1.5 lines.
  if (IsMultipleRule()) value = FDocument->ModelUnitsToPointsF(value) / PointsPerLine;
  WriteCore<P::LineSpacing>(value);
}

void TdxNativeParagraphPropertiesBase::SetLineSpacingMultiplier(const std::optional<float>& AValue) {
  if (!AValue) return Write<P::LineSpacing>(std::nullopt);
  // An unset rule also counts as not Multiple. Without the switch the multiplier would be taken
  // for a length in model units.
  if (!IsMultipleRule()) SetLineSpacingRule(TzaDiveDizuParagraphLineSpacing::Multiple);
  WriteCore<P::LineSpacing>(*AValue);
}

// ---- style and defaults ----

TdxApiRef<IzaDiveDizuTabInfoCollection> TdxNativeStyleParagraphProperties::BeginUpdateTabs(bool) {
  return TdxNativeProperties::CreateTabInfoCollection(Document(), *FTabs->GetTabs());
}

void TdxNativeStyleParagraphProperties::EndUpdateTabs(IzaDiveDizuTabInfoCollection* ATabs) {
  if (ATabs) FTabs->SetTabs(*TdxNativeProperties::CreateModelTabInfoCollection(Document(), *ATabs));
}

void TdxNativeDefaultParagraphProperties::Reset() {
  // Setters given an empty value end here too, through the mask overload, so a default property
  // can be changed but not emptied.
  TzaDiveDizuExceptions::ThrowInvalidOperationException(GetResString(szaDiveDizuExceptionCantResetDefaultProperties));
}

void TdxNativeDefaultParagraphProperties::Reset(const TdxUsedParagraphFormattingOptions&) { Reset(); }

// ---- the range modifier ----

TdxSharedMergedParagraphProperties TdxNativeApiParagraphPropertiesModifier::GetParagraphPropertyValue(
    const TdxParagraph& AParagraph) const {
  return std::make_shared<TdxMergedParagraphProperties>(AParagraph.ParagraphProperties());
}

TdxSharedMergedParagraphProperties TdxNativeApiParagraphPropertiesModifier::Merge(
    const TdxSharedMergedParagraphProperties& ALeftValue, const TdxSharedMergedParagraphProperties& ARightValue) const {
  // Starts as a copy of the left value, so neither input changes; from here on flags are only
  // taken away.
  auto result = std::make_shared<TdxMergedParagraphProperties>(*ALeftValue);
  TdxApiParagraphMergeOrder::ForEach([&](auto AProperty) {
    using TProperty = decltype(AProperty);
    const bool bothSet =
        ALeftValue->Options().GetValue(TProperty::Use) && ARightValue->Options().GetValue(TProperty::Use);
    // With left indents of 100 and 200 the copy still holds 100, but its flag goes off and the
    // getter reports empty. A flag that is off stays off in later merges, so one differing
    // paragraph is enough however many others agree.
    if (!bothSet || !(TProperty::Get(ALeftValue->Info()) == TProperty::Get(ARightValue->Info())))
      result->Options().SetValue(TProperty::Use, false);
  });
  return result;
}

void TdxNativeApiParagraphPropertiesModifier::ModifyParagraph(TdxParagraph& AParagraph, int32_t AParagraphIndex) {
  // FResetOptions starts full and loses the flags of each reset property, so the difference is
  // what was reset.
  const TdxUsedParagraphFormattingOptions toReset = TdxParagraphFormattingOptions::Root() - FResetOptions;
  // Has to run before the base class writes the values. A property that was reset and then set
  // again is in both sets, and the other order would wipe its new value.
  if (!toReset.Empty()) AParagraph.GetParagraphProperties()->ResetUse(toReset);
  TdxParagraphPropertiesModifier::ModifyParagraph(AParagraph, AParagraphIndex);
}

// ---- the range object ----

TdxNativeParagraphProperties::TdxNativeParagraphProperties(TdxNativeSubDocument& ADocument, int32_t AFrom,
                                                           int32_t ALength)
    : TdxNativeParagraphPropertiesBase(ADocument), FFrom(AFrom), FLength(ALength) {
  // This modifier only reads, so a default value is enough for the one it would apply.
  const TdxNativeApiParagraphPropertiesModifier reader(TdxMergedParagraphProperties(), FResetOptions);
  FProperties = std::make_unique<TdxMergedParagraphProperties>(
      *Document().GetPieceTable()->ObtainMergedParagraphsProperties(FFrom, FLength, reader));
}

void TdxNativeParagraphProperties::Reset(const TdxUsedParagraphFormattingOptions& AMask) {
  // Recorded for Apply. The next line drops the value held here, so that getters report empty and
  // Apply does not write it back.
  FResetOptions -= AMask;
  FProperties->Options().ResetUse(AMask);
}

void TdxNativeParagraphProperties::Apply() {
  TdxNativeApiParagraphPropertiesModifier modifier(*FProperties, FResetOptions);
  Document().GetPieceTable()->ApplyParagraphFormatting(FFrom, FLength, modifier);
}

int32_t TdxNativeParagraphProperties::DefaultTabWidth() const {
  return Document().GetDocumentModel()->DocumentProperties().GetDefaultTabWidth();
}

TdxApiRef<IzaDiveDizuTabInfoCollection> TdxNativeParagraphProperties::BeginUpdateTabs(bool AOnlyOwnTabs) {
  const TdxTabFormattingInfo none;
  std::shared_ptr<TdxTabFormattingInfo> tabs;
  if (AOnlyOwnTabs)
    tabs = Document().GetPieceTable()->ObtainMergedParagraphsTabFormattingInfo(
        FFrom, FLength, TdxOwnTabFormattingInfoModifier(none, DefaultTabWidth()));
  else
    tabs = Document().GetPieceTable()->ObtainMergedParagraphsTabFormattingInfo(
        FFrom, FLength, TdxTabFormattingInfoModifier(none, DefaultTabWidth()));
  if (!tabs) return {};
  return TdxNativeProperties::CreateTabInfoCollection(Document(), *tabs);
}

void TdxNativeParagraphProperties::EndUpdateTabs(IzaDiveDizuTabInfoCollection* ATabs) {
  if (!ATabs) return;
  TdxTabFormattingInfoModifier modifier(*TdxNativeProperties::CreateModelTabInfoCollection(Document(), *ATabs),
                                        DefaultTabWidth());
  Document().GetPieceTable()->ApplyParagraphFormatting(FFrom, FLength, modifier);
}
