/*
 * Stores, compares, hashes and copies paragraph formatting values, and keeps the use mask beside
 * them in step with each write. The info record guards its amounts: a negative spacing or NaN
 * raises before anything is stored. The formatting object wraps such a record with its mask, and
 * its type setters go through SetUsedValue first, then zero the amount that belongs to the type. A
 * caller that wants both therefore sets the type before the amount. The caches at the end supply
 * the default records a document starts from.
 */
#include "model/zaDiveDizu.DocumentModel.ParagraphFormatting.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "platform/Platform.Format.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

// Zero passes. The throw comes before the caller's assignment, so a refused value leaves the field
// as it was.
void CheckNotNegative(const char16_t* AName, int32_t AValue) {
  if (AValue < 0) TzaDiveDizuExceptions::ThrowArgumentException(AName, AValue);
}

}  // namespace

// TdxParagraphFormattingInfo

void TdxParagraphFormattingInfo::SetFirstLineIndent(int32_t AValue) {
  CheckNotNegative(u"FirstLineIndent", AValue);
  FFirstLineIndent = AValue;
}

void TdxParagraphFormattingInfo::SetLineSpacing(float AValue) {
  // NaN needs its own test because NaN < 0 is false. A stored NaN would also make the record
  // unequal to itself in Equals.
  if (AValue < 0 || std::isnan(AValue))
    TzaDiveDizuExceptions::ThrowArgumentException(u"LineSpacing", Format(u"%g", {static_cast<double>(AValue)}));
  FLineSpacing = AValue;
}

void TdxParagraphFormattingInfo::SetSpacingAfter(int32_t AValue) {
  CheckNotNegative(u"SpacingAfter", AValue);
  FSpacingAfter = AValue;
}

void TdxParagraphFormattingInfo::SetSpacingBefore(int32_t AValue) {
  CheckNotNegative(u"SpacingBefore", AValue);
  FSpacingBefore = AValue;
}

float TdxParagraphFormattingInfo::ClampLineSpacing(TzaDiveDizuParagraphLineSpacing AType, double AValue) {
  const double upper = AType == TzaDiveDizuParagraphLineSpacing::Multiple ? MaxLineSpacingMultiple : MaxSpacing;
  // NaN is caught first because std::clamp would hand it back unchanged. A Multiple of 200 becomes
  // 132, while an Exactly of 200 stays 200 and one of 40000 becomes 31680.
  return std::isnan(AValue) ? 0.0f : static_cast<float>(std::clamp(AValue, 0.0, upper));
}

void TdxParagraphFormattingInfo::CopyFrom(const TdxParagraphFormattingInfo& ASource) { *this = ASource; }

bool TdxParagraphFormattingInfo::Equals(const TdxParagraphFormattingInfo& AOther) const {
  return FPackedValues == AOther.FPackedValues && FLeftIndent == AOther.FLeftIndent &&
         FRightIndent == AOther.FRightIndent && FSpacingBefore == AOther.FSpacingBefore &&
         FSpacingAfter == AOther.FSpacingAfter && FFirstLineIndent == AOther.FFirstLineIndent &&
         FLineSpacing == AOther.FLineSpacing && FBackColor == AOther.FBackColor &&
         FLeftBorder.Equals(AOther.FLeftBorder) && FRightBorder.Equals(AOther.FRightBorder) &&
         FTopBorder.Equals(AOther.FTopBorder) && FBottomBorder.Equals(AOther.FBottomBorder);
}

uint32_t TdxParagraphFormattingInfo::GetHashCode() const {
  // 0 and -0 compare equal, so both hash as 0.
  const uint32_t lineSpacing = FLineSpacing == 0 ? 0u : std::bit_cast<uint32_t>(FLineSpacing);
  // XOR ignores which field a value came from: left 100 with right 200 hashes like left 200 with
  // right 100. Equals has to tell such records apart.
  return FPackedValues.Value() ^ static_cast<uint32_t>(FLeftIndent) ^ static_cast<uint32_t>(FRightIndent) ^
         static_cast<uint32_t>(FSpacingAfter) ^ static_cast<uint32_t>(FSpacingBefore) ^ lineSpacing ^ static_cast<uint32_t>(FFirstLineIndent) ^ FBackColor ^
         FLeftBorder.GetHashCode() ^ FRightBorder.GetHashCode() ^ FTopBorder.GetHashCode() ^
         FBottomBorder.GetHashCode();
}

// TdxParagraphFormattingBase

bool TdxParagraphFormattingBase::SupportsFormatting() const {
  return DocumentModel()->DocumentCapabilities()->ParagraphFormattingAllowed();
}

void TdxParagraphFormattingBase::SetFirstLineIndentType(TzaDiveDizuParagraphFirstLineIndent AValue) {
  // Read before SetUsedValue, which may set the very bit that completes the core options.
  const bool hadCore = HasCoreOptions();
  if (!SetUsedValue<P::FirstLineIndentType>(AValue)) return;
  // Written straight to the info: the indent shares its use bit with the type, and that bit is
  // already set here.
  MutableInfo().SetFirstLineIndent(0);
  if (!hadCore) CompleteRootOptions();
}

void TdxParagraphFormattingBase::SetLineSpacingType(TzaDiveDizuParagraphLineSpacing AValue) {
  const bool hadCore = HasCoreOptions();
  if (!SetUsedValue<P::LineSpacingType>(AValue)) return;
  MutableInfo().SetLineSpacing(0);
  if (!hadCore) CompleteRootOptions();
}

void TdxParagraphFormattingBase::SetMultipleLineSpacing(float ANewLineSpacing) {
  using S = TzaDiveDizuParagraphLineSpacing;
  // Written as a negated comparison so that NaN takes this branch too.
  if (!(ANewLineSpacing > 0)) {
    SetLineSpacingType(S::Single);
    return;
  }
  SetLineSpacingType(S::Multiple);
  // A relative tolerance of 1e-16 is, for a float, equality.
  if (ANewLineSpacing == 2.0f) SetLineSpacingType(S::Double);
  if (ANewLineSpacing == 1.5f) SetLineSpacingType(S::Sesquialteral);
  // 1.00005 becomes Single, yet the amount stored below remains 1.00005.
  if (std::fabs(ANewLineSpacing - 1.0f) < 0.0001f) SetLineSpacingType(S::Single);
  // Must come last, since each change of type above resets the amount to 0. For 1.5 the type goes
  // to Multiple, then Sesquialteral, and only then is 1.5 stored.
  SetLineSpacing(ANewLineSpacing);
}

bool TdxParagraphFormattingBase::HasCoreOptions() const {
  const TdxUsedParagraphFormattingOptions core = TdxParagraphFormattingOptions::CoreOptions();
  // True only when all the core bits are set; the two auto-space bits are masked out and do not
  // matter.
  return (Options().Value() & core) == core;
}

void TdxParagraphFormattingBase::CompleteRootOptions() {
  using U = TzaDiveDizuUsedParagraphFormattingOption;
  if (!HasCoreOptions()) return;
  if (Info().GetAutoSpaceAsianLatin()) MutableOptions().SetValue(U::UseAutoSpaceAsianLatin, true);
  if (Info().GetAutoSpaceAsianDigits()) MutableOptions().SetValue(U::UseAutoSpaceAsianDigits, true);
}

std::unique_ptr<TdxParagraphFormattingBase> TdxParagraphFormattingBase::CloneCore() const {
  return std::make_unique<TdxParagraphFormattingBase>(PieceTable(), Options(), &Info(), DocumentModel());
}

bool TdxParagraphFormattingBase::PropertyEquals(const TFormatting& AOther) const {
  return Options() == AOther.Options() && Info().Equals(AOther.Info());
}

// TdxParagraphFormattingInfoCache

std::unique_ptr<TdxParagraphFormattingInfo> TdxParagraphFormattingInfoCache::CreateDefaultItemMSO2007(
    const IdxDocumentModelUnitConverter& AUnitConverter) {
  auto result = std::make_unique<TdxParagraphFormattingInfo>();
  result->SetSpacingAfter(AUnitConverter.PointsToModelUnits(10));
  // On a bare info the type setter leaves the amount alone, so this order is not essential here,
  // unlike in the formatting object.
  result->SetLineSpacingType(TzaDiveDizuParagraphLineSpacing::Multiple);
  result->SetLineSpacing(1.15f);
  result->SetWidowOrphanControl(true);
  result->SetAutoSpaceAsianLatin(true);
  result->SetAutoSpaceAsianDigits(true);
  return result;
}

std::unique_ptr<TdxParagraphFormattingInfo> TdxParagraphFormattingInfoCache::CreateDefaultItemMSO2003() {
  // No length is set, so no unit converter is needed; line spacing stays Single with amount 0.
  auto result = std::make_unique<TdxParagraphFormattingInfo>();
  result->SetWidowOrphanControl(true);
  result->SetAutoSpaceAsianLatin(true);
  result->SetAutoSpaceAsianDigits(true);
  return result;
}

// TdxParagraphFormattingCache

std::unique_ptr<TdxParagraphFormattingInfo> TdxParagraphFormattingCache::CreateDefaultParagraphFormattingInfo(
    const TdxCustomDocumentModel& ADocumentModel) const {
  return TdxParagraphFormattingInfoCache::CreateDefaultItemMSO2007(ADocumentModel.UnitConverter());
}
