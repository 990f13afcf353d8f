/*
 * Serves character formatting as optional values, each present only while its use flag is set, and
 * carries them between the API and the text runs. A range object merges its runs into one snapshot
 * at creation, lets getters and setters work on that snapshot, and writes it back when Apply is
 * called. One modifier class serves both directions: it merges run values for reading and changes
 * run after run for writing. Style access goes past the snapshot to the piece table at once.
 */
#include "api/zaDiveDizu.NativeCharacterProperties.h"

#include "api/zaDiveDizu.NativeStyles.h"
#include "api/zaDiveDizu.NativeSubDocument.h"
#include "foundation/zaDiveDizu.Strs.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.Strs.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

namespace {

using P = TdxCharacterPropertyTable;

// What must agree, flags set on both sides, for a property to stay set over a range;
// no-proof keeps the left side's flag.
using TdxApiFontMergeOrder =
    TdxCharacterPropertyList<P::AllCaps, P::BackColor, P::FontBold, P::FontItalic, P::FontName, P::DoubleFontSize,
                             P::FontStrikeoutType, P::FontUnderlineType, P::ForeColor, P::Script, P::StrikeoutColor,
                             P::StrikeoutWordsOnly, P::UnderlineColor, P::UnderlineWordsOnly, P::Hidden, P::Spacing>;
// Written after the font dialog's properties, which leave these two out.
using TdxApiFontColorOrder = TdxCharacterPropertyList<P::BackColor, P::StrikeoutColor>;

}  // namespace

// ---- getters and setters ----

std::optional<float> TdxNativeCharacterPropertiesBase::GetFontSize() const {
  const std::optional<int32_t> doubleFontSize = Read<P::DoubleFontSize>();
  if (!doubleFontSize) return std::nullopt;
  // Half points back to points: a stored 21 reads as 10.5.
  return static_cast<float>(*doubleFontSize) / 2.0f;
}

void TdxNativeCharacterPropertiesBase::SetFontSize(const std::optional<float>& AValue) {
  if (!AValue) return Write<P::DoubleFontSize>(std::nullopt);
  // The cast drops what half points cannot hold: 10.5 is stored as 21 and reads back unchanged,
  // while 10.3 is stored as 20 and reads back as 10.
  WriteCore<P::DoubleFontSize>(static_cast<int32_t>(*AValue * 2.0f));
}

// Subscript and superscript share one property, so an unset script leaves both getters empty, and
// a set one makes at most one of them true.
std::optional<bool> TdxNativeCharacterPropertiesBase::IsScript(TdxCharacterFormattingScript AScript) const {
  const std::optional<TdxCharacterFormattingScript> script = Read<P::Script>();
  if (!script) return std::nullopt;
  return *script == AScript;
}

// With superscript stored, SetSubscript(false) sees IsScript return false and writes nothing; with
// subscript stored or no script set, it writes Normal. An empty value clears the shared flag and
// so drops either script.
void TdxNativeCharacterPropertiesBase::SetScript(const std::optional<bool>& AValue, TdxCharacterFormattingScript AScript) {
  if (!AValue) return Reset(TdxUsedCharacterFormattingOptions{TzaDiveDizuUsedCharacterFormattingOption::UseScript});
  if (*AValue) return WriteCore<P::Script>(AScript);
  // Clearing one script leaves text of the other one alone.
  if (IsScript(AScript) != std::optional<bool>(false)) WriteCore<P::Script>(TdxCharacterFormattingScript::Normal);
}

// ---- defaults ----

void TdxNativeDefaultCharacterProperties::Reset() {
  TzaDiveDizuExceptions::ThrowInvalidOperationException(GetResString(szaDiveDizuExceptionCantResetDefaultProperties));
}

// An empty mask raises too. The base setters pass an empty value on to this overload, so clearing
// a single default, such as SetBold with no value, ends in the same error.
void TdxNativeDefaultCharacterProperties::Reset(const TdxUsedCharacterFormattingOptions&) { Reset(); }

// ---- the range modifier ----

TdxSharedMergedCharacterProperties TdxNativeApiFontPropertiesModifier::GetRunPropertyValue(
    const TdxTextRunBase& ARun) const {
  // The values are the effective ones, styles included, but the flags are the run's own: bold that
  // comes only from a style reads as not set.
  return std::make_shared<TdxMergedCharacterProperties>(ARun.GetMergedCharacterFormatting(),
                                                        ARun.CharacterProperties().GetInfo().Options());
}

TdxSharedMergedCharacterProperties TdxNativeApiFontPropertiesModifier::Merge(
    const TdxSharedMergedCharacterProperties& ALeftValue, const TdxSharedMergedCharacterProperties& ARightValue) const {
  // The values stay those of the left side; only flags change, and where a flag survives both
  // sides hold the same value.
  auto result = std::make_shared<TdxMergedCharacterProperties>(*ALeftValue);
  TdxApiFontMergeOrder::ForEach([&](auto AProperty) {
    using TProperty = decltype(AProperty);
    // Needing both flags means a cleared one cannot return in a later merge: bold runs set, set
    // and unset end as not set, whatever follows.
    const bool bothSet =
        ALeftValue->Options().GetValue(TProperty::Use) && ARightValue->Options().GetValue(TProperty::Use);
    const bool agree = TProperty::Get(ALeftValue->Info()) == TProperty::Get(ARightValue->Info());
    result->Options().SetValue(TProperty::Use, bothSet && agree);
  });
  return result;
}

void TdxNativeApiFontPropertiesModifier::ModifyTextRun(TdxTextRunBase& ARun, int32_t ARunIndex) {
  TdxCharacterProperties& own = *ARun.GetCharacterProperties();
  // FResetOptions lists what to keep, so the difference is what Reset was asked for; with nothing
  // reset it is empty and the run's flags stay.
  const TdxUsedCharacterFormattingOptions toReset =
      TdxCharacterFormattingOptions::GetRootCharacterFormattingOption() - FResetOptions;
  if (!toReset.Empty()) own.ResetUse(toReset);
  // Must follow the reset: a property that was reset and then set again would otherwise lose its
  // new value.
  TdxFontPropertiesModifier::ModifyTextRun(ARun, ARunIndex);
  TdxApiFontColorOrder::ForEach([&](auto AProperty) {
    using TProperty = decltype(AProperty);
    if (FNewValue->Options().GetValue(TProperty::Use)) TProperty::Set(own, TProperty::Get(FNewValue->Info()));
  });
}

// ---- the range object ----

TdxNativeCharacterProperties::TdxNativeCharacterProperties(TdxNativeSubDocument& ADocument, int32_t AFrom,
                                                           int32_t ALength)
    : FDocument(&ADocument), FFrom(AFrom), FLength(ALength) {
  // Used for reading only, so its new value is a blank record.
  const TdxNativeApiFontPropertiesModifier reader(TdxMergedCharacterProperties(), FResetOptions);
  FProperties = std::make_unique<TdxMergedCharacterProperties>(
      *reader.ObtainMergedRunsPropertyValue(*FDocument->GetPieceTable(), FFrom, FLength));
}

void TdxNativeCharacterProperties::Reset(const TdxUsedCharacterFormattingOptions& AMask) {
  FResetOptions -= AMask;
  // Hides the value from the getters at once. A later setter turns this flag on again but leaves
  // FResetOptions alone, so Apply resets the property first and then writes the new value.
  FProperties->Options().ResetUse(AMask);
}

void TdxNativeCharacterProperties::Apply() {
  TdxNativeApiFontPropertiesModifier modifier(*FProperties, FResetOptions);
  FDocument->GetPieceTable()->ApplyCharacterFormatting(FFrom, FLength, modifier);
}

TdxApiRef<IzaDiveDizuCharacterStyle> TdxNativeCharacterProperties::GetStyle() const {
  // The index given here is a placeholder, as this modifier only reads; the runs are asked at call
  // time, not the snapshot.
  const TdxRunCharacterStyleModifier reader(0, false);
  int32_t index = 0;
  if (!reader.ObtainRunsPropertyValue(*FDocument->GetPieceTable(), FFrom, FLength, index)) return {};
  return TdxNativeCharacterStyle::Wrap(*FDocument, FDocument->GetDocumentModel()->GetCharacterStyles()->GetItem(index));
}

void TdxNativeCharacterProperties::SetStyle(const IzaDiveDizuCharacterStyle* AStyle) {
  if (!AStyle) TzaDiveDizuExceptions::ThrowArgumentException(u"style", nullptr);
  const TdxCharacterStyle& style = TdxNativeStyleCollections::GetInnerStyle(*AStyle);
  // Only a live style of this document has an index the runs can refer to.
  const int32_t index = FDocument->GetDocumentModel()->GetCharacterStyles()->IndexOf(&style);
  if (index < 0 || style.Deleted()) TzaDiveDizuExceptions::ThrowArgumentException(u"style", style.StyleName());
  TdxRunCharacterStyleModifier modifier(index, true);
  FDocument->GetPieceTable()->ApplyCharacterFormatting(FFrom, FLength, modifier);
}
