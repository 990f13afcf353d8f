/*
 * Implements positions that keep an anchor registered for as long as they live, and ranges built
 * from two of them. Comparison, length and containment come down to log positions read at the time
 * of the call, so the answers follow edits. A range keeps its ends in the order given and sorts
 * them on demand.
 */
#include "api/zaDiveDizu.NativeDocumentPosition.h"

#include "api/zaDiveDizu.NativeSubDocumentBase.h"

#include <cstdlib>

// TdxNativeDocumentPosition

TdxNativeDocumentPosition::TdxNativeDocumentPosition(TdxNativeSubDocumentBase& ADocument,
                                                     const TdxDocumentModelPosition& APos)
    : FDocument(&ADocument), FPosition(APos), FAnchor(std::make_unique<TdxDocumentModelPositionAnchor>(FPosition)) {
  FDocument->RegisterAnchor(FAnchor.get());
}

// The body runs before the members are destroyed, so the anchor is taken off the list while it and
// the sub-document still exist.
TdxNativeDocumentPosition::~TdxNativeDocumentPosition() { FDocument->UnregisterAnchor(FAnchor.get()); }

bool TdxNativeDocumentPosition::Equals(const TdxReferencedObject* AObj) const {
  if (AObj == static_cast<const TdxReferencedObject*>(this)) return true;
  const auto* other = dynamic_cast<const IzaDiveDizuDocumentPosition*>(AObj);
  // Equality rests on the log position alone, in step with GetHashCode.
  return other && other->GetLogPosition() == GetLogPosition();
}

int32_t TdxNativeDocumentPosition::CompareTo(const IzaDiveDizuDocumentPosition* AOther) const {
  // Negative when this position comes first: 5 against 8 gives -3.
  return GetLogPosition() - ApiCast<const TdxNativeDocumentPosition>(AOther).GetLogPosition();
}

std::u16string TdxNativeDocumentPosition::ToString() const {
  const std::string digits = std::to_string(GetLogPosition());
  return std::u16string(digits.begin(), digits.end());
}

// TdxNativeDocumentRange

TdxNativeDocumentRange::TdxNativeDocumentRange(TdxNativeSubDocumentBase& ADocument,
                                               const TdxDocumentModelPosition& AStart,
                                               const TdxDocumentModelPosition& AEnd)
    : FStart(MakeApiRef<IzaDiveDizuDocumentPosition>(new TdxNativeDocumentPosition(ADocument, AStart))),
      FEnd(MakeApiRef<IzaDiveDizuDocumentPosition>(new TdxNativeDocumentPosition(ADocument, AEnd))) {}

// A range given end first, from 10 to 3, still has length 7.
int32_t TdxNativeDocumentRange::GetLength() const { return std::abs(FEnd->CompareTo(FStart.Get())); }

const TdxApiRef<IzaDiveDizuDocumentPosition>& TdxNativeDocumentRange::GetNormalizedStart() const {
  // On a tie this gives FStart and GetNormalizedEnd gives FEnd.
  return FEnd->GetLogPosition() < FStart->GetLogPosition() ? FEnd : FStart;
}

const TdxApiRef<IzaDiveDizuDocumentPosition>& TdxNativeDocumentRange::GetNormalizedEnd() const {
  return FEnd->GetLogPosition() < FStart->GetLogPosition() ? FStart : FEnd;
}

bool TdxNativeDocumentRange::Contains(const IzaDiveDizuDocumentPosition* APos) const {
  const int32_t position = ApiCast<const TdxNativeDocumentPosition>(APos).GetLogPosition();
  // The end is exclusive: 4 to 7 contains 4 and 6 but not 7, and an empty range contains nothing.
  return GetNormalizedStart()->GetLogPosition() <= position && position < GetNormalizedEnd()->GetLogPosition();
}

// TdxRangeComparer

int32_t TdxRangeComparer::Compare(const IzaDiveDizuDocumentRange* ALeft, const IzaDiveDizuDocumentRange* ARight) const {
  const auto& left = ApiCast<const TdxNativeDocumentRange>(ALeft);
  const auto& right = ApiCast<const TdxNativeDocumentRange>(ARight);
  return left.GetNormalizedStart()->CompareTo(right.GetNormalizedStart().Get());
}
