#pragma once

// The visible characters of one story as find and replace reads them: whole runs are
// copied into a small buffer on demand, runs the story's visible-text filter hides add
// nothing, and every buffered character maps back to its model position. An iterator
// lives for one search step: its positions are plain copies, so it must not outlive a
// change of the story.

#include "model/zaDiveDizu.DocumentModel.Core.h"
#include "platform/Platform.Character.h"

#include <cstdint>
#include <string>

class TdxPieceTable;
class TdxTextRunBase;

// The lower case of one code unit as searches compare letters, in the program's
// language; mapped once per unit and thread, since searches ask for every character.
char16_t SearchLowerCase(char16_t ACh, TdxLanguageId ALanguage);

class TdxBufferedDocumentCharacterIterator {
public:
  explicit TdxBufferedDocumentCharacterIterator(const TdxDocumentModelPosition& AStartPosition);
  virtual ~TdxBufferedDocumentCharacterIterator() = default;
  TdxBufferedDocumentCharacterIterator(const TdxBufferedDocumentCharacterIterator&) = delete;
  TdxBufferedDocumentCharacterIterator& operator=(const TdxBufferedDocumentCharacterIterator&) = delete;

  virtual TdxDocumentModelPosition GetCurrentPosition() const = 0;
  virtual void SetCurrentPosition(const TdxDocumentModelPosition& AValue) = 0;
  // At least AMinLength characters from relative index 0, as far as the story has them.
  virtual void AppendBuffer(int32_t AMinLength);
  // Moves the current position ADelta visible characters on.
  virtual void ShiftBuffer(int32_t ADelta);
  // The position AOffset visible characters from APosition in the iterator's direction;
  // beyond the story's visible text raises the internal error.
  virtual TdxDocumentModelPosition GetPosition(const TdxDocumentModelPosition& APosition, int32_t AOffset) const = 0;
  virtual TdxDocumentModelPosition GetPosition(int32_t AOffset) const {
    return GetPosition(GetCurrentPosition(), AOffset);
  }
  virtual bool IsCharacterExist(int32_t AIndex) const = 0;
  // The model position of the character at relative index AIndex.
  virtual TdxDocumentModelPosition GetCharacterPosition(int32_t AIndex) const;
  // How many visible characters, at most AMax, lie between APosition and the log
  // position ALimit in the iterator's direction (forward: before ALimit, backward: from
  // ALimit on), counted run by run.
  virtual int32_t CountVisibleCharacters(const TdxDocumentModelPosition& APosition, int32_t ALimit,
                                         int32_t AMax) const = 0;

  TdxPieceTable* GetPieceTable() const;
  // The buffered characters not yet shifted past.
  int32_t GetBufferLength() const { return static_cast<int32_t>(FBuffer.size()) - FOffset; }
  char16_t GetCharacters(int32_t AIndex) const { return FBuffer[GetCharacterIndex(AIndex)]; }
  // Whether the character at relative index AOffset matches ACh; an object's character
  // (U+FFFC, U+0008) only matches where it is typed text.
  bool Compare(int32_t AOffset, char16_t ACh, bool AIgnoreCase) const;
  bool Compare(char16_t ACh1, char16_t ACh2, bool AIgnoreCase) const;
  TdxDocumentModelPosition GetPositionForward(const TdxDocumentModelPosition& APosition, int32_t AOffset) const;
  TdxDocumentModelPosition GetPositionBackward(const TdxDocumentModelPosition& APosition, int32_t AOffset) const;
  // A paragraph or section mark reads as one carriage return.
  std::u16string GetRunText(const TdxTextRunBase& ARun) const;
  bool IsRunVisible(int32_t ARunIndex) const;

protected:
  virtual void EnsureStartPositionIsVisible();
  virtual void AppendBufferCore(int32_t AMinLength) = 0;
  virtual void FlushBuffer() = 0;
  virtual int32_t GetCharacterIndex(int32_t AIndex) const = 0;

  const TdxTextRunBase& Run(int32_t ARunIndex) const;
  int32_t RunLength(int32_t ARunIndex) const;
  int32_t RunParagraphIndex(int32_t ARunIndex) const;
  int32_t LastRunIndex() const;
  // APos placed at the start of run ARunIndex, whose start is ALogPosition.
  static void EnterRun(TdxDocumentModelPosition& APos, int32_t ARunIndex, int32_t ALogPosition, int32_t AParagraph);

  int32_t FOffset = 0;
  // The characters read so far, in document order.
  std::u16string FBuffer;
  TdxDocumentModelPosition FStartPosition;
  TdxDocumentModelPosition FEndPosition;

private:
  TdxPieceTable* FPieceTable;
  TdxLanguageId FLanguage;
  // Positions are asked for run by run, mostly of one run in a row.
  mutable int32_t FVisibleRunIndex = -1;
  mutable bool FVisibleRunValue = false;
};

// Relative index 0 is the character at the current position; indexes grow towards the
// story's end, which its final paragraph mark closes unread.
class TdxBufferedDocumentCharacterIteratorForward : public TdxBufferedDocumentCharacterIterator {
public:
  using TdxBufferedDocumentCharacterIterator::TdxBufferedDocumentCharacterIterator;

  TdxDocumentModelPosition GetCurrentPosition() const override { return FStartPosition; }
  void SetCurrentPosition(const TdxDocumentModelPosition& AValue) override { FStartPosition = AValue; }
  using TdxBufferedDocumentCharacterIterator::GetPosition;
  TdxDocumentModelPosition GetPosition(const TdxDocumentModelPosition& APosition, int32_t AOffset) const override {
    return GetPositionForward(APosition, AOffset);
  }
  bool IsCharacterExist(int32_t AIndex) const override {
    return GetCharacterIndex(AIndex) < static_cast<int32_t>(FBuffer.size());
  }
  int32_t CountVisibleCharacters(const TdxDocumentModelPosition& APosition, int32_t ALimit,
                                 int32_t AMax) const override;

protected:
  void AppendBufferCore(int32_t AMinLength) override;
  void FlushBuffer() override;
  int32_t GetCharacterIndex(int32_t AIndex) const override { return AIndex + FOffset; }
};

// Relative index 0 is the character just before the current position; indexes grow
// towards the story's start.
class TdxBufferedDocumentCharacterIteratorBackward : public TdxBufferedDocumentCharacterIterator {
public:
  using TdxBufferedDocumentCharacterIterator::TdxBufferedDocumentCharacterIterator;

  TdxDocumentModelPosition GetCurrentPosition() const override { return FEndPosition; }
  void SetCurrentPosition(const TdxDocumentModelPosition& AValue) override { FEndPosition = AValue; }
  using TdxBufferedDocumentCharacterIterator::GetPosition;
  TdxDocumentModelPosition GetPosition(const TdxDocumentModelPosition& APosition, int32_t AOffset) const override {
    return GetPositionBackward(APosition, AOffset);
  }
  bool IsCharacterExist(int32_t AIndex) const override { return GetCharacterIndex(AIndex) >= 0; }
  // The character lies before the position AIndex characters back.
  TdxDocumentModelPosition GetCharacterPosition(int32_t AIndex) const override;
  int32_t CountVisibleCharacters(const TdxDocumentModelPosition& APosition, int32_t ALimit,
                                 int32_t AMax) const override;

protected:
  void AppendBufferCore(int32_t AMinLength) override;
  void FlushBuffer() override;
  int32_t GetCharacterIndex(int32_t AIndex) const override {
    return static_cast<int32_t>(FBuffer.size()) - AIndex - FOffset - 1;
  }
};
