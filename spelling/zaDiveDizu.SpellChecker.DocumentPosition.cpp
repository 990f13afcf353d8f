/*
 * Does arithmetic on story positions through their log positions: a position plus or minus an
 * offset gives a new position, and the difference of two positions gives an offset. Operations
 * return new objects and leave their operands in place. What does change inside a const object is
 * its cached model position, which is recomputed on the next GetPosition after an invalidation.
 * The empty position inherits comparison but refuses to be moved.
 */
#include "spelling/zaDiveDizu.SpellChecker.DocumentPosition.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.Strs.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "platform/Platform.Format.h"

namespace {

// Dereferences the operand, so callers deal with null before they get here. Digits and a minus
// sign are plain ASCII, so widening them one by one is exact.
[[noreturn]] void ThrowInvalidPosition(const IdxSpellCheckerPositionPtr& AOperand) {
  const std::string value = std::to_string(AOperand->ToInteger());
  throw EzaDiveDizuArgumentException(Format(GetResString(szaDiveDizuExceptionIsNotValid),
                                            {std::u16string(value.begin(), value.end()), u"position"}));
}

// Null when the position is not an offset, a document position included.
const TdxPositionOffset* AsOffset(const IdxSpellCheckerPositionPtr& APosition) {
  return dynamic_cast<const TdxPositionOffset*>(APosition.get());
}

}  // namespace

TdxDocumentPosition::TdxDocumentPosition(const TdxDocumentModelPosition& APosition) : FPosition(APosition) {}

TdxDocumentPosition::TdxDocumentPosition(TdxCustomPieceTable* APieceTable)
    : FPosition(TdxPositionConverter::ToDocumentModelPosition(APieceTable, APieceTable->GetDocumentStartLogPosition())) {}

std::shared_ptr<const TdxDocumentPosition> TdxDocumentPosition::Create(const TdxDocumentModelPosition& APosition) {
  return std::make_shared<TdxDocumentPosition>(APosition);
}

std::shared_ptr<const TdxDocumentPosition> TdxDocumentPosition::Create(TdxCustomPieceTable* APieceTable,
                                                                      int32_t ALogPosition) {
  return Create(TdxPositionConverter::ToDocumentModelPosition(APieceTable, ALogPosition));
}

// The local static is built once, on first use, and C++ makes that initialization thread-safe.
const std::shared_ptr<const TdxDocumentPosition>& TdxDocumentPosition::Empty() {
  static const std::shared_ptr<const TdxDocumentPosition> empty = std::make_shared<TdxEmptyDocumentPosition>();
  return empty;
}

// The log position is what survives a text change; run and paragraph are derived from it again.
// The story's end itself counts as inside. Outside the range FPosition is left as it was and the
// object stays invalid.
void TdxDocumentPosition::UpdatePosition() const {
  TdxCustomPieceTable* pieceTable = PieceTable();
  const int32_t logPosition = FPosition.LogPosition();
  FIsValid = pieceTable && logPosition >= pieceTable->GetDocumentStartLogPosition() &&
             logPosition <= pieceTable->GetDocumentEndLogPosition();
  if (FIsValid) FPosition = TdxPositionConverter::ToDocumentModelPosition(pieceTable, logPosition);
}

// If the update cannot make the position valid, the old stored value is returned, and GetIsValid
// still says false.
TdxDocumentModelPosition TdxDocumentPosition::GetPosition() const {
  if (!GetIsValid()) UpdatePosition();
  return FPosition;
}

std::u16string TdxDocumentPosition::ToString() const {
  const std::string text = std::to_string(GetLogPosition());
  return {text.begin(), text.end()};
}

IdxSpellCheckerPositionPtr TdxDocumentPosition::GetZero() const { return Empty(); }

// AOperand serves the error text alone: moving from 5 by 100 in a story that ends at 40 reports
// 100, not 105. Both ends of the story are allowed.
IdxSpellCheckerPositionPtr TdxDocumentPosition::CreateAt(int32_t ALogPosition,
                                                         const IdxSpellCheckerPositionPtr& AOperand) const {
  TdxCustomPieceTable* pieceTable = PieceTable();
  if (ALogPosition < pieceTable->GetDocumentStartLogPosition() || ALogPosition > pieceTable->GetDocumentEndLogPosition())
    ThrowInvalidPosition(AOperand);
  return Create(pieceTable, ALogPosition);
}

// Null counts as no movement. Two document positions cannot be added, so anything but an offset is
// an argument error.
IdxSpellCheckerPositionPtr TdxDocumentPosition::Add(const IdxSpellCheckerPositionPtr& APosition) const {
  if (!APosition) return Clone();
  const TdxPositionOffset* offset = AsOffset(APosition);
  if (!offset) ThrowInvalidPosition(APosition);
  return CreateAt(GetLogPosition() + offset->ToInteger(), APosition);
}

// The operand's type decides the result's type: position 12 minus position 5 is the offset 7,
// while position 12 minus the offset 5 is the position 7. The empty position counts as a document
// position at 0.
IdxSpellCheckerPositionPtr TdxDocumentPosition::Subtract(const IdxSpellCheckerPositionPtr& APosition) const {
  if (!APosition) return Clone();
  if (const auto* other = dynamic_cast<const TdxDocumentPosition*>(APosition.get()))
    return TdxPositionOffset::Create(GetLogPosition() - other->GetLogPosition());
  const TdxPositionOffset* offset = AsOffset(APosition);
  if (!offset) ThrowInvalidPosition(APosition);
  return CreateAt(GetLogPosition() - offset->ToInteger(), APosition);
}

// Returns the distance, not just a sign; null sorts before everything.
int32_t TdxDocumentPosition::Compare(const IdxSpellCheckerPositionPtr& APosition) const {
  if (!APosition) return 1;
  const auto* other = dynamic_cast<const TdxDocumentPosition*>(APosition.get());
  if (!other) ThrowInvalidPosition(APosition);
  return GetLogPosition() - other->GetLogPosition();
}

// GetPosition comes first so that the step starts from a current run and paragraph.
IdxSpellCheckerPositionPtr TdxDocumentPosition::MoveForward() const {
  return Create(TdxDocumentModelPosition::MoveForward(GetPosition()));
}

IdxSpellCheckerPositionPtr TdxDocumentPosition::MoveBackward() const {
  return Create(TdxDocumentModelPosition::MoveBackward(GetPosition()));
}

IdxSpellCheckerPositionPtr TdxDocumentPosition::Clone() const { return Create(GetPosition()); }

// ---- the empty position ----

IdxSpellCheckerPositionPtr TdxEmptyDocumentPosition::Add(const IdxSpellCheckerPositionPtr&) const {
  TzaDiveDizuExceptions::ThrowInternalException();
}

IdxSpellCheckerPositionPtr TdxEmptyDocumentPosition::Subtract(const IdxSpellCheckerPositionPtr&) const {
  TzaDiveDizuExceptions::ThrowInternalException();
}

IdxSpellCheckerPositionPtr TdxEmptyDocumentPosition::MoveForward() const {
  TzaDiveDizuExceptions::ThrowInternalException();
}

IdxSpellCheckerPositionPtr TdxEmptyDocumentPosition::MoveBackward() const {
  TzaDiveDizuExceptions::ThrowInternalException();
}

// The inherited Clone would build a plain TdxDocumentPosition and lose the overrides that make
// this one immovable.
IdxSpellCheckerPositionPtr TdxEmptyDocumentPosition::Clone() const {
  return std::make_shared<TdxEmptyDocumentPosition>();
}
