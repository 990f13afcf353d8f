#pragma once

// Spell checker positions over a story of the document: a model position that the
// checker moves by characters and that recomputes its run and paragraph after the
// text changed under it.

#include "model/zaDiveDizu.DocumentModel.Core.h"
#include "spelling/dxSpellCheckerCore.h"

#include <memory>
#include <string>

// The difference of two document positions, and what moves one.
using TdxPositionOffset = TdxSpellCheckerIntegerPosition;

class TdxDocumentPosition : public TdxSpellCheckerPosition<TdxDocumentModelPosition> {
public:
  explicit TdxDocumentPosition(const TdxDocumentModelPosition& APosition);
  // The story's start.
  explicit TdxDocumentPosition(TdxCustomPieceTable* APieceTable);
  static std::shared_ptr<const TdxDocumentPosition> Create(const TdxDocumentModelPosition& APosition);
  // At ALogPosition of the story; run and paragraph are searched.
  static std::shared_ptr<const TdxDocumentPosition> Create(TdxCustomPieceTable* APieceTable, int32_t ALogPosition);

  virtual bool GetIsValid() const { return FIsValid; }
  virtual int32_t GetLogPosition() const { return FPosition.LogPosition(); }
  // Valid again when the log position still lies in the story.
  virtual void UpdatePosition() const;
  void InvalidatePosition() const { FIsValid = false; }

  // Recomputed first when the text changed since.
  TdxDocumentModelPosition GetPosition() const;
  TdxCustomPieceTable* PieceTable() const { return FPosition.PieceTable(); }
  std::u16string ToString() const;

  TdxDocumentModelPosition GetActualPosition() const override { return GetPosition(); }
  int32_t GetActualPositionHashCode() const override { return GetLogPosition(); }
  IdxSpellCheckerPositionPtr GetZero() const override;
  IdxSpellCheckerPositionPtr Add(const IdxSpellCheckerPositionPtr& APosition) const override;
  IdxSpellCheckerPositionPtr Subtract(const IdxSpellCheckerPositionPtr& APosition) const override;
  int32_t Compare(const IdxSpellCheckerPositionPtr& APosition) const override;
  IdxSpellCheckerPositionPtr MoveForward() const override;
  IdxSpellCheckerPositionPtr MoveBackward() const override;
  IdxSpellCheckerPositionPtr Clone() const override;
  int32_t ToInteger() const override { return GetLogPosition(); }

  // The one position with no place, shared by both threads; every document
  // position's zero.
  static const std::shared_ptr<const TdxDocumentPosition>& Empty();

protected:
  // A new position at ALogPosition, or the argument error naming AOperand.
  IdxSpellCheckerPositionPtr CreateAt(int32_t ALogPosition, const IdxSpellCheckerPositionPtr& AOperand) const;

private:
  mutable TdxDocumentModelPosition FPosition;
  mutable bool FIsValid = true;
};

// Always valid at log position 0; it cannot move.
class TdxEmptyDocumentPosition : public TdxDocumentPosition {
public:
  TdxEmptyDocumentPosition() : TdxDocumentPosition(TdxDocumentModelPosition::Null()) {}

  bool GetIsValid() const override { return true; }
  int32_t GetLogPosition() const override { return 0; }
  void UpdatePosition() const override {}
  IdxSpellCheckerPositionPtr Add(const IdxSpellCheckerPositionPtr& APosition) const override;
  IdxSpellCheckerPositionPtr Subtract(const IdxSpellCheckerPositionPtr& APosition) const override;
  IdxSpellCheckerPositionPtr MoveForward() const override;
  IdxSpellCheckerPositionPtr MoveBackward() const override;
  IdxSpellCheckerPositionPtr Clone() const override;
};
