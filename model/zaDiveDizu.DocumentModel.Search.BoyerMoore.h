#pragma once

// Plain-text find: the Turbo Boyer-Moore algorithm (bad-character and good-suffix
// shifts and the skip over a factor known to match) over the visible characters of a
// story, read through the buffered character iterator. A backward search runs the
// reversed pattern over the backward iterator.

#include "model/zaDiveDizu.DocumentModel.Core.h"
#include "platform/Platform.Character.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TdxPieceTable;
class TdxBufferedDocumentCharacterIterator;

// Every search needs something to look for: an empty pattern raises the platform's
// base exception with the message "pattern".
void CheckSearchPattern(const std::u16string& APattern);

// One shift per UTF-16 code unit, found in two indexed steps: the blocks of 256 units
// the pattern has no character in share one block of the default shift, so a table
// costs the blocks its pattern uses, not 65,536 entries per search.
class TdxBadCharacterShiftTable {
public:
  explicit TdxBadCharacterShiftTable(int32_t ADefault);
  int32_t operator[](char16_t ACh) const { return FBlocks[FBlockIndex[ACh >> 8]][ACh & 0xFF]; }
  void Set(char16_t ACh, int32_t AValue);

private:
  using TBlock = std::array<int32_t, 256>;
  std::vector<TBlock> FBlocks;
  // Block 0 is the shared one.
  std::array<uint16_t, 256> FBlockIndex{};
};

class TdxBMTextSearchBase {
public:
  // An empty pattern raises (CheckSearchPattern).
  TdxBMTextSearchBase(TdxPieceTable* APieceTable, const std::u16string& APattern, bool ACaseSensitive);
  virtual ~TdxBMTextSearchBase() = default;
  TdxBMTextSearchBase(const TdxBMTextSearchBase&) = delete;
  TdxBMTextSearchBase& operator=(const TdxBMTextSearchBase&) = delete;

  // The start of the first match lying wholly between the log positions (forward: the
  // one nearest AStart, backward: nearest AEnd), or nothing.
  virtual std::optional<TdxDocumentModelPosition> Search(int32_t AStart, int32_t AEnd) = 0;

  const std::u16string& OriginalPattern() const { return FOriginalPattern; }
  // The pattern the tables and the comparison use.
  const std::u16string& Pattern() const { return FPattern; }
  bool CaseSensitive() const { return FCaseSensitive; }
  TdxPieceTable* PieceTable() const { return FPieceTable; }
  const TdxBadCharacterShiftTable& BadCharacterShiftTable() const { return FBadCharacterShiftTable; }
  const std::vector<int32_t>& GoodSuffixShiftTable() const { return FGoodSuffixShiftTable; }

protected:
  // Called by the direction's constructor, once its work pattern is known.
  virtual void InitializeTables();
  virtual std::u16string CalculateWorkPattern() const = 0;

  TdxBadCharacterShiftTable CreateUnicodeAlphabetTable(int32_t APatternLength) const;
  void PopulateBadCharacterShiftTable(TdxBadCharacterShiftTable& ATable, const std::u16string& APattern) const;
  TdxBadCharacterShiftTable CreateBadCharacterShiftTable() const;
  std::vector<int32_t> CreateSuffixTable() const;
  std::vector<int32_t> CreateGoodSuffixShiftTable() const;
  // Moves the iterator window by window until the pattern matches at its current
  // position (true) or the text or AInRange ends (false).
  template <class TInRange>
  bool FindWindow(TdxBufferedDocumentCharacterIterator& AIterator, TInRange AInRange) const;

private:
  // Letter case folds the pattern and the text character by character, as the
  // iterator compares them, so every table has the pattern's length.
  std::u16string FoldedPattern() const;
  int32_t BadCharacterShift(char16_t ACh) const;

  TdxBadCharacterShiftTable FBadCharacterShiftTable{0};
  std::vector<int32_t> FGoodSuffixShiftTable;
  std::u16string FOriginalPattern;
  std::u16string FPattern;
  bool FCaseSensitive;
  TdxPieceTable* FPieceTable;
  TdxLanguageId FLanguage;
};

class TdxBMTextSearchForward : public TdxBMTextSearchBase {
public:
  TdxBMTextSearchForward(TdxPieceTable* APieceTable, const std::u16string& APattern, bool ACaseSensitive);
  std::optional<TdxDocumentModelPosition> Search(int32_t AStart, int32_t AEnd) override;

protected:
  std::u16string CalculateWorkPattern() const override { return OriginalPattern(); }
};

class TdxBMTextSearchBackward : public TdxBMTextSearchBase {
public:
  TdxBMTextSearchBackward(TdxPieceTable* APieceTable, const std::u16string& APattern, bool ACaseSensitive);
  std::optional<TdxDocumentModelPosition> Search(int32_t AStart, int32_t AEnd) override;

protected:
  std::u16string CalculateWorkPattern() const override;
};
