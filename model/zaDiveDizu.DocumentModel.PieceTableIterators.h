#pragma once

#include "model/zaDiveDizu.DocumentModel.Simple.h"

#include <cstdint>
#include <functional>
#include <string>

// Moves a model position through one story by a unit of text.
class TdxPieceTableIterator {
public:
  explicit TdxPieceTableIterator(TdxSimplePieceTable* APieceTable) : FPieceTable(APieceTable) {}
  virtual ~TdxPieceTableIterator() = default;

  virtual void MoveBackCore(TdxDocumentModelPosition& APos) = 0;
  virtual void MoveForwardCore(TdxDocumentModelPosition& APos) = 0;

  bool IsStartOfDocument(const TdxDocumentModelPosition& APos) const;
  bool IsEndOfDocument(const TdxDocumentModelPosition& APos) const;
  TdxDocumentModelPosition MoveForward(const TdxDocumentModelPosition& APos);
  TdxDocumentModelPosition MoveBack(const TdxDocumentModelPosition& APos);
  // At the start of an element: back then forward gives the same place.
  bool IsNewElement(const TdxDocumentModelPosition& APos);
  // Paragraph, run and run start after the log position changed.
  void UpdateModelPositionByLogPosition(TdxDocumentModelPosition& APos) const;

protected:
  TdxSimplePieceTable* PieceTable() const { return FPieceTable; }

private:
  TdxSimplePieceTable* FPieceTable;
};

class TdxCharactersDocumentModelIterator : public TdxPieceTableIterator {
public:
  using TdxPieceTableIterator::TdxPieceTableIterator;
  void MoveForwardCore(TdxDocumentModelPosition& APos) override;
  void MoveBackCore(TdxDocumentModelPosition& APos) override;
};

using TdxCharacterPredicate = std::function<bool(char16_t)>;

class TdxWordsDocumentModelIteratorBase : public TdxPieceTableIterator {
public:
  using TdxPieceTableIterator::TdxPieceTableIterator;
  char16_t GetCharacter(const TdxDocumentModelPosition& APos);

protected:
  virtual void SkipForward(TdxPieceTableIterator& AIterator, TdxDocumentModelPosition& APos,
                           const TdxCharacterPredicate& APredicate);
  virtual void SkipBackward(TdxPieceTableIterator& AIterator, TdxDocumentModelPosition& APos,
                            const TdxCharacterPredicate& APredicate);

private:
  int32_t FCachedRunIndex = -1;
  std::u16string FCachedRunText;
};

// Next and previous word start.
class TdxWordsDocumentModelIterator : public TdxWordsDocumentModelIteratorBase {
public:
  using TdxWordsDocumentModelIteratorBase::TdxWordsDocumentModelIteratorBase;
  void MoveForwardCore(TdxDocumentModelPosition& APos) override;
  void MoveBackCore(TdxDocumentModelPosition& APos) override;
  bool IsAtWord(const TdxDocumentModelPosition& APos);
  bool IsInsideWord(const TdxDocumentModelPosition& APos);

  static bool IsSpace(char16_t ACharacter);
  static bool IsSpecial(char16_t ACharacter);
  static bool IsWordsDelimiter(char16_t ACharacter);
  static bool IsNotNonWordsSymbols(char16_t ACharacter);
};

// Word moves of the caret: hidden runs count as absent.
class TdxVisibleWordsIterator : public TdxWordsDocumentModelIterator {
public:
  explicit TdxVisibleWordsIterator(TdxSimplePieceTable* APieceTable);

protected:
  void SkipForward(TdxPieceTableIterator& AIterator, TdxDocumentModelPosition& APos,
                   const TdxCharacterPredicate& APredicate) override;
  void SkipBackward(TdxPieceTableIterator& AIterator, TdxDocumentModelPosition& APos,
                    const TdxCharacterPredicate& APredicate) override;

private:
  bool IsRunVisible(const TdxDocumentModelPosition& APos) const;
  const TdxVisibleTextFilterBase* FFilter;
};

class TdxParagraphsDocumentModelIterator : public TdxPieceTableIterator {
public:
  using TdxPieceTableIterator::TdxPieceTableIterator;
  void MoveForwardCore(TdxDocumentModelPosition& APos) override;
  void MoveBackCore(TdxDocumentModelPosition& APos) override;
};
