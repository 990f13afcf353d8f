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

protected:
  // The log position only; the core moves then place it in its run.
  virtual void SkipForward(TdxDocumentModelPosition& APos);
  virtual void SkipBackward(TdxDocumentModelPosition& APos);
};

// Auto-correct's character moves: to the next visible character, never into the
// delimiter runs of a field.
class TdxVisibleCharactersStopAtFieldsDocumentModelIterator : public TdxCharactersDocumentModelIterator {
public:
  explicit TdxVisibleCharactersStopAtFieldsDocumentModelIterator(TdxSimplePieceTable* APieceTable);
  virtual bool IsFieldDelimiter(const TdxDocumentModelPosition& APos) const;

protected:
  void SkipForward(TdxDocumentModelPosition& APos) override;
  void SkipBackward(TdxDocumentModelPosition& APos) override;

private:
  // One character on, placed in its run; true when the walk stops there.
  bool StepStops(TdxDocumentModelPosition& APos, int32_t ADelta);
  bool IsRunVisible(const TdxDocumentModelPosition& APos) const;
  const TdxVisibleTextFilterBase* FFilter;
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

// Words as the spell checker takes them: letters and digits joined by single inner
// marks (an apostrophe, a hyphen, a full stop); hidden runs are stepped over.
class TdxSpellCheckerWordIterator : public TdxPieceTableIterator {
public:
  using TdxPieceTableIterator::TdxPieceTableIterator;
  // Forward: to the end of the next word; back: to the end of the word before.
  void MoveForwardCore(TdxDocumentModelPosition& APos) override;
  void MoveBackCore(TdxDocumentModelPosition& APos) override;

  // The start of the word at the position; with ASkipNotLetterOrDigitChar from a
  // position after a word, the start of that word.
  virtual TdxDocumentModelPosition MoveToWordStart(const TdxDocumentModelPosition& APos,
                                                   bool ASkipNotLetterOrDigitChar);
  TdxDocumentModelPosition MoveToWordEnd(const TdxDocumentModelPosition& APos);
  // From inside a word: the end of the following word, the start of the preceding one.
  void MoveToNextWordEnd(TdxDocumentModelPosition& APos);
  void MoveToPrevWordStart(TdxDocumentModelPosition& APos);
  void MoveToWordEndCore(TdxDocumentModelPosition& APos, bool AWordWithDots);
  void MoveToWordStartCore(TdxDocumentModelPosition& APos);

  void MoveToNextChar(TdxDocumentModelPosition& APos);
  void MoveToPrevChar(TdxDocumentModelPosition& APos);
  void SkipForwardInvisibleRuns(TdxDocumentModelPosition& APos);
  void SkipBackwardInvisibleRuns(TdxDocumentModelPosition& APos);
  char16_t GetCharacter(const TdxDocumentModelPosition& APos);

  static bool IsWordsSeparators(char16_t ACharacter);
  // The run GetCharacter read last; -1 before the first question.
  int32_t LastRunIndex() const { return FLastRunIndex; }

private:
  void SkipForward(TdxDocumentModelPosition& APos, bool (*APredicate)(char16_t));
  void SkipBackward(TdxDocumentModelPosition& APos, bool (*APredicate)(char16_t));
  void MoveToNextRun(TdxDocumentModelPosition& APos) const;
  void MoveToPrevRun(TdxDocumentModelPosition& APos) const;
  bool IsRunHidden(int32_t ARunIndex) const;
  int32_t RunLength(int32_t ARunIndex) const;

  int32_t FLastRunIndex = -1;
};
