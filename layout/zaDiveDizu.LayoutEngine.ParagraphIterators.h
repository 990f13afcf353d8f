#pragma once

// Walks the characters of one paragraph across its visible runs: the character
// formatter cuts boxes with it, the box formatter and the syllable iterator walk
// the same characters keeping the box that holds the current one.

#include "model/zaDiveDizu.DocumentModel.Core.h"

#include <cstdint>

class IdxVisibleTextFilter;
class TdxBox;
class TdxParagraphBoxCollection;
class TdxSimpleParagraph;
class TdxSimplePieceTable;
class TdxTextRunBase;


class TdxParagraphIteratorBase {
public:
  // Starts at the paragraph's first visible run.
  TdxParagraphIteratorBase(TdxSimpleParagraph& AParagraph, TdxSimplePieceTable& APieceTable,
                           const IdxVisibleTextFilter& AVisibleTextFilter);
  virtual ~TdxParagraphIteratorBase() = default;
  TdxParagraphIteratorBase(const TdxParagraphIteratorBase&) = delete;
  TdxParagraphIteratorBase& operator=(const TdxParagraphIteratorBase&) = delete;

  virtual bool GetIsEnd() const { return FPosition.RunIndex() >= FEndRunIndex; }
  virtual char16_t GetCurrentChar() const;
  // The visible character before the current one; 0 at the paragraph's start.
  char16_t GetPreviousChar() const;
  virtual bool IsParagraphMarkRun() const;
  virtual bool IsParagraphFrame() const;
  virtual void SetPosition(const TdxFormatterPosition& APos) { SetPositionCore(APos); }
  virtual void SetPositionCore(const TdxFormatterPosition& APos);
  virtual void SetPosition(int32_t ARunIndex, int32_t AOffset);
  virtual TdxParagraphIteratorResult Next();
  virtual void NextOffset();
  virtual void NextRun();
  virtual TdxFormatterPosition GetCurrentPosition() const { return {FPosition.RunIndex(), FPosition.Offset(), 0}; }
  virtual TdxFormatterPosition GetPreviousPosition() const;
  virtual TdxFormatterPosition GetPreviousVisibleRunPosition() const;
  virtual TdxFormatterPosition GetPreviousOffsetPosition() const;

  bool IsFloatingObjectAnchorRun() const;
  bool IsInlinePictureRun() const;
  TdxTextRunBase* GetCurrentRun() const;
  TdxSimpleParagraph& Paragraph() const { return *FParagraph; }
  TdxSimplePieceTable& PieceTable() const { return *FPieceTable; }
  const IdxVisibleTextFilter& VisibleTextFilter() const { return *FVisibleTextFilter; }
  int32_t EndRunIndex() const { return FEndRunIndex; }
  int32_t RunIndex() const { return FPosition.RunIndex(); }
  int32_t Offset() const { return FPosition.Offset(); }

protected:
  void SetRunIndexCore(int32_t ARunIndex);
  // The run index and offset kept, the box index as given.
  void StorePosition(int32_t ARunIndex, int32_t AOffset, int32_t ABoxIndex) {
    FPosition = {ARunIndex, AOffset, ABoxIndex};
  }
  const TdxFormatterPosition& Position() const { return FPosition; }

private:
  TdxSimplePieceTable* FPieceTable;
  TdxSimpleParagraph* FParagraph;
  const IdxVisibleTextFilter* FVisibleTextFilter;
  int32_t FMaxOffset = 0;
  int32_t FRunStartIndex = 0;
  int32_t FEndRunIndex = 0;
  TdxFormatterPosition FPosition;
};

class TdxParagraphCharacterIterator : public TdxParagraphIteratorBase {
public:
  using TdxParagraphIteratorBase::TdxParagraphIteratorBase;
};

// Keeps the index of the box that holds the current character in the paragraph's
// box collection.
class TdxParagraphBoxIterator : public TdxParagraphIteratorBase {
public:
  TdxParagraphBoxIterator(TdxSimpleParagraph& AParagraph, TdxSimplePieceTable& APieceTable,
                          const IdxVisibleTextFilter& AVisibleTextFilter);

  TdxBox* GetCurrentBox() const;
  int32_t BoxIndex() const { return FBoxIndex; }
  TdxFormatterPosition GetCurrentPosition() const override { return {RunIndex(), Offset(), FBoxIndex}; }
  TdxParagraphIteratorResult Next() override;
  void NextBoxCore();
  // To the start of the next box.
  void NextBox();
  using TdxParagraphIteratorBase::SetPosition;
  void SetPosition(const TdxFormatterPosition& APos) override;
  // The character after APrevPosition, in the same box.
  void SetNextPosition(const TdxFormatterPosition& APrevPosition);
  TdxFormatterPosition GetPreviousOffsetPosition() const override;
  TdxFormatterPosition GetPreviousVisibleRunPosition() const override;

private:
  const TdxParagraphBoxCollection& Boxes() const { return *FBoxes; }

  const TdxParagraphBoxCollection* FBoxes;
  int32_t FBoxIndex = 0;
};
