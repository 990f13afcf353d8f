/*
 * Applies font sizes, whole fonts, font dialog properties and case changes to text runs, and the
 * formatting ones to the input position as well. Sizes are stored as whole numbers of half points,
 * and the point values callers see are converted on the way in and out. Run values are read from
 * the merged formatting but written to the run's own properties. For dialog values, each run read
 * is turned into a property set with use flags, and Merge narrows those flags to what the runs
 * agree on.
 */
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Run.h"

#include "foundation/zaDiveDizu.Utils.Rounding.h"

namespace {

using P = TdxCharacterPropertyTable;

// What the font dialog applies, in this order; background and strike-out colour,
// strike-out words only and no-proof are not its business.
using TdxFontDialogApplyOrder =
    TdxCharacterPropertyList<P::FontName, P::FontBold, P::FontItalic, P::DoubleFontSize, P::ForeColor,
                             P::FontUnderlineType, P::UnderlineColor, P::FontStrikeoutType, P::Script, P::AllCaps,
                             P::UnderlineWordsOnly, P::Hidden>;
// What must agree for a property to stay set in a merged value; no-proof keeps its flag.
using TdxFontDialogMergeOrder =
    TdxCharacterPropertyList<P::AllCaps, P::BackColor, P::FontBold, P::FontItalic, P::FontName, P::DoubleFontSize,
                             P::FontStrikeoutType, P::FontUnderlineType, P::ForeColor, P::Script, P::StrikeoutColor,
                             P::StrikeoutWordsOnly, P::UnderlineColor, P::UnderlineWordsOnly, P::Hidden, P::Spacing>;

// Merge can clear use flags but not raise them, so a value read from a run must start with its
// flags already set from the root option.
TdxSharedMergedCharacterProperties AllPropertiesOf(const TdxCharacterFormattingInfo& AInfo) {
  return std::make_shared<TdxMergedCharacterProperties>(
      AInfo, TdxCharacterFormattingOptions(TdxCharacterFormattingOptions::GetRootCharacterFormattingOption()));
}

}  // namespace

// ---- font size ----

int32_t TdxRunFontSizePropertyModifier::DoubleFontSize() const { return TdxRounding::Round(FNewValue * 2.0L); }

// 10.5 pt is stored as 21.
void TdxRunFontSizePropertyModifier::ModifyTextRun(TdxTextRunBase& ARun, int32_t) {
  ARun.GetCharacterProperties()->SetDoubleFontSize(DoubleFontSize());
}

// Dividing by a float keeps the half point: 21 gives 10.5, where integer division would give 10.
float TdxRunFontSizePropertyModifier::GetRunPropertyValue(const TdxTextRunBase& ARun) const {
  return ARun.GetMergedCharacterFormatting().GetDoubleFontSize() / 2.0f;
}

void TdxRunFontSizePropertyModifier::ModifyInputPositionCore(TdxInputPosition& APos) {
  APos.CharacterFormatting().SetDoubleFontSize(DoubleFontSize());
  // The getter below reads the merged formatting, so without this second write it would still
  // return the old size.
  APos.MergedCharacterFormatting().SetDoubleFontSize(DoubleFontSize());
}

float TdxRunFontSizePropertyModifier::GetInputPositionPropertyValue(const TdxInputPosition& APos) const {
  return APos.MergedCharacterFormatting().GetDoubleFontSize() / 2.0f;
}

// The step starts from the effective size, so a run that inherits 11 pt and is incremented gets 12
// pt as its own size.
void TdxRunFontSizeStepModifier::ModifyTextRun(TdxTextRunBase& ARun, int32_t) {
  ARun.GetCharacterProperties()->SetDoubleFontSize(
      CalculateDoubleFontSize(ARun.GetMergedCharacterFormatting().GetDoubleFontSize()));
}

void TdxRunFontSizeStepModifier::ModifyInputPositionCore(TdxInputPosition& APos) {
  // Calculated once, before either formatting is written, so that both receive the same single
  // step.
  const int32_t value = CalculateDoubleFontSize(APos.CharacterFormatting().GetDoubleFontSize());
  APos.CharacterFormatting().SetDoubleFontSize(value);
  APos.MergedCharacterFormatting().SetDoubleFontSize(value);
}

int32_t TdxRunIncrementFontSizeModifier::CalculateDoubleFontSize(int32_t ADoubleFontSize) const {
  // Truncating to whole points after adding one makes the result even: 21 (10.5 pt) gives 11.5,
  // then 11, then 22, while 22 gives 24. At the upper bound of 1638 pt the validation holds the
  // size where it is.
  return TdxRounding::Trunc(TdxPredefinedFontSizeCollection::ValidateFontSize(ADoubleFontSize / 2.0f + 1)) * 2;
}

int32_t TdxRunDecrementFontSizeModifier::CalculateDoubleFontSize(int32_t ADoubleFontSize) const {
  // Works directly in half points, so 22 (11 pt) becomes 21 (10.5 pt); the lower bound is left to
  // the validation.
  return TdxPredefinedFontSizeCollection::ValidateDoubleFontSize(ADoubleFontSize - 1);
}

// ---- whole font ----

void TdxRunFontModifier::ModifyTextRun(TdxTextRunBase& ARun, int32_t) {
  // Assigning a font writes several undoable properties; the transaction spans them until the end
  // of the scope so that they form one undo step.
  TdxHistoryTransaction transaction(ARun.GetPieceTable()->DocumentModel()->History());
  TdxCharacterPropertiesFontAssignmentHelper::AssignFont(*ARun.GetCharacterProperties(), *FNewValue);
}

void TdxRunFontModifier::ModifyInputPositionCore(TdxInputPosition& APos) {
  TdxCharacterPropertiesFontAssignmentHelper::AssignFont(APos.CharacterFormatting(), *FNewValue);
}

// ---- font dialog ----

void TdxFontPropertiesModifier::ApplyCharacterProperties(IdxCharacterProperties& AProperties) const {
  // Taking the interface lets the same loop serve a run's properties and both formattings of the
  // input position. With only the bold flag set, only bold is written.
  TdxFontDialogApplyOrder::ForEach([&](auto AProperty) {
    using TProperty = decltype(AProperty);
    if (FNewValue->Options().GetValue(TProperty::Use)) TProperty::Set(AProperties, TProperty::Get(FNewValue->Info()));
  });
}

void TdxFontPropertiesModifier::ModifyTextRun(TdxTextRunBase& ARun, int32_t) {
  ApplyCharacterProperties(*ARun.GetCharacterProperties());
}

TdxSharedMergedCharacterProperties TdxFontPropertiesModifier::GetRunPropertyValue(const TdxTextRunBase& ARun) const {
  return AllPropertiesOf(ARun.GetMergedCharacterFormatting());
}

void TdxFontPropertiesModifier::ModifyInputPositionCore(TdxInputPosition& APos) {
  ApplyCharacterProperties(APos.CharacterFormatting());
  ApplyCharacterProperties(APos.MergedCharacterFormatting());
}

TdxSharedMergedCharacterProperties TdxFontPropertiesModifier::GetInputPositionPropertyValue(
    const TdxInputPosition& APos) const {
  return AllPropertiesOf(APos.MergedCharacterFormatting());
}

bool TdxFontPropertiesModifier::CanModifyRun(const TdxTextRunBase& ARun) const {
  // Counting a separator's formatting could clear flags on which the text runs agree. This filter
  // acts on reading only; ModifyTextRun does not consult it.
  return dynamic_cast<const TdxSeparatorTextRun*>(&ARun) == nullptr;
}

TdxSharedMergedCharacterProperties TdxFontPropertiesModifier::Merge(
    const TdxSharedMergedCharacterProperties& ALeftValue, const TdxSharedMergedCharacterProperties& ARightValue) const {
  auto result = std::make_shared<TdxMergedCharacterProperties>(*ALeftValue);
  TdxFontDialogMergeOrder::ForEach([&](auto AProperty) {
    using TProperty = decltype(AProperty);
    const bool agree = TProperty::Get(ALeftValue->Info()) == TProperty::Get(ARightValue->Info());
    // The left flag is part of the test so that a disagreement lasts: for bold, not bold, bold,
    // the first and third values match, yet the flag stays clear.
    result->Options().SetValue(TProperty::Use, ALeftValue->Options().GetValue(TProperty::Use) && agree);
  });
  return result;
}

// ---- change case ----

void TdxRunChangeCaseModifierBase::ModifyTextRun(TdxTextRunBase& ARun, int32_t ARunIndex) {
  TdxSimplePieceTable& pieceTable = *ARun.GetSimplePieceTable();
  // Runs of other kinds, and runs the visible text filter reports as not visible in their field,
  // keep both their text and their caps setting.
  if (dynamic_cast<TdxTextRun*>(&ARun) == nullptr ||
      !pieceTable.VisibleTextFilter()->GetRunVisibilityInField(ARunIndex))
    return;
  std::unique_ptr<TdxTextRunChangeCaseHistoryItem> item = FDiveDizuHistoryItemClass(&pieceTable);
  // The item learns its run from this index, so it must be set before the item is executed; the
  // move then hands ownership over and leaves the pointer empty.
  item->FRunIndex = ARunIndex;
  TzaDiveDizuHistoryItem::AddAndExecute(std::move(item));
  TdxCharacterProperties& own = *ARun.GetCharacterProperties();
  // The run's own setting is dropped first, so that the check after it sees what is inherited. An
  // explicit false is then written only where all caps still applies, and a run without such a
  // style ends up with no own setting.
  if (own.GetUseAllCaps()) own.ResetUse({TzaDiveDizuUsedCharacterFormattingOption::UseAllCaps});
  // An all-caps look from a style would hide the new case.
  if (ARun.GetAllCaps()) own.SetAllCaps(false);
}
