#include "model/zaDiveDizu.DocumentModel.Search.BoyerMoore.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Search.CharacterIterator.h"

#include <algorithm>

void CheckSearchPattern(const std::u16string& APattern) {
  if (APattern.empty()) throw EPlatformException(u"pattern");
}

// TdxBadCharacterShiftTable

TdxBadCharacterShiftTable::TdxBadCharacterShiftTable(int32_t ADefault) {
  FBlocks.emplace_back();
  FBlocks[0].fill(ADefault);
}

void TdxBadCharacterShiftTable::Set(char16_t ACh, int32_t AValue) {
  uint16_t& block = FBlockIndex[ACh >> 8];
  if (block == 0) {
    block = static_cast<uint16_t>(FBlocks.size());
    FBlocks.push_back(FBlocks[0]);
  }
  FBlocks[block][ACh & 0xFF] = AValue;
}

// TdxBMTextSearchBase

TdxBMTextSearchBase::TdxBMTextSearchBase(TdxPieceTable* APieceTable, const std::u16string& APattern,
                                         bool ACaseSensitive)
    : FOriginalPattern(APattern),
      FCaseSensitive(ACaseSensitive),
      FPieceTable(APieceTable),
      FLanguage(GetDefaultLanguage()) {
  CheckSearchPattern(APattern);
}

void TdxBMTextSearchBase::InitializeTables() {
  FPattern = CalculateWorkPattern();
  FBadCharacterShiftTable = CreateBadCharacterShiftTable();
  FGoodSuffixShiftTable = CreateGoodSuffixShiftTable();
}

std::u16string TdxBMTextSearchBase::FoldedPattern() const {
  if (FCaseSensitive) return FPattern;
  std::u16string result = FPattern;
  for (char16_t& ch : result) ch = SearchLowerCase(ch, FLanguage);
  return result;
}

TdxBadCharacterShiftTable TdxBMTextSearchBase::CreateUnicodeAlphabetTable(int32_t APatternLength) const {
  return TdxBadCharacterShiftTable(APatternLength);
}

void TdxBMTextSearchBase::PopulateBadCharacterShiftTable(TdxBadCharacterShiftTable& ATable,
                                                         const std::u16string& APattern) const {
  const auto length = static_cast<int32_t>(APattern.size());
  for (int32_t i = 0; i + 1 < length; ++i) ATable.Set(APattern[i], length - 1 - i);
}

TdxBadCharacterShiftTable TdxBMTextSearchBase::CreateBadCharacterShiftTable() const {
  TdxBadCharacterShiftTable table = CreateUnicodeAlphabetTable(static_cast<int32_t>(FPattern.size()));
  PopulateBadCharacterShiftTable(table, FoldedPattern());
  return table;
}

int32_t TdxBMTextSearchBase::BadCharacterShift(char16_t ACh) const {
  return FBadCharacterShiftTable[FCaseSensitive ? ACh : SearchLowerCase(ACh, FLanguage)];
}

std::vector<int32_t> TdxBMTextSearchBase::CreateSuffixTable() const {
  const std::u16string x = FoldedPattern();
  const auto m = static_cast<int32_t>(x.size());
  std::vector<int32_t> suffixes(m);
  suffixes[m - 1] = m;
  int32_t g = m - 1;
  int32_t f = 0;
  for (int32_t i = m - 2; i >= 0; --i) {
    if (i > g && suffixes[i + m - 1 - f] < i - g) {
      suffixes[i] = suffixes[i + m - 1 - f];
      continue;
    }
    g = std::min(g, i);
    f = i;
    while (g >= 0 && x[g] == x[g + m - 1 - f]) --g;
    suffixes[i] = f - g;
  }
  return suffixes;
}

std::vector<int32_t> TdxBMTextSearchBase::CreateGoodSuffixShiftTable() const {
  const auto m = static_cast<int32_t>(FPattern.size());
  const std::vector<int32_t> suffixes = CreateSuffixTable();
  std::vector<int32_t> shifts(m, m);
  int32_t j = 0;
  for (int32_t i = m - 1; i >= 0; --i)
    if (suffixes[i] == i + 1)
      for (; j < m - 1 - i; ++j)
        if (shifts[j] == m) shifts[j] = m - 1 - i;
  for (int32_t i = 0; i + 1 < m; ++i) shifts[m - 1 - suffixes[i]] = m - 1 - i;
  return shifts;
}

template <class TInRange>
bool TdxBMTextSearchBase::FindWindow(TdxBufferedDocumentCharacterIterator& AIterator, TInRange AInRange) const {
  const auto m = static_cast<int32_t>(FPattern.size());
  const bool ignoreCase = !FCaseSensitive;
  int32_t shift = m;
  int32_t u = 0;
  while (AInRange()) {
    AIterator.AppendBuffer(m);
    if (!AIterator.IsCharacterExist(m - 1)) return false;
    int32_t i = m - 1;
    while (i >= 0 && AIterator.Compare(i, FPattern[i], ignoreCase)) {
      --i;
      // The factor that matched in the last attempt matches again without a look.
      if (u != 0 && i == m - 1 - shift) i -= u;
    }
    if (i < 0) return true;
    const int32_t v = m - 1 - i;
    const int32_t turboShift = u - v;
    const int32_t bcShift = BadCharacterShift(AIterator.GetCharacters(i)) - m + 1 + i;
    const int32_t goodSuffixShift = FGoodSuffixShiftTable[i];
    shift = std::max({turboShift, bcShift, goodSuffixShift});
    if (shift == goodSuffixShift) {
      u = std::min(m - shift, v);
    } else {
      if (turboShift < bcShift) shift = std::max(shift, u + 1);
      u = 0;
    }
    AIterator.ShiftBuffer(shift);
  }
  return false;
}

// TdxBMTextSearchForward

TdxBMTextSearchForward::TdxBMTextSearchForward(TdxPieceTable* APieceTable, const std::u16string& APattern,
                                               bool ACaseSensitive)
    : TdxBMTextSearchBase(APieceTable, APattern, ACaseSensitive) {
  InitializeTables();
}

std::optional<TdxDocumentModelPosition> TdxBMTextSearchForward::Search(int32_t AStart, int32_t AEnd) {
  TdxBufferedDocumentCharacterIteratorForward iterator(TdxPositionConverter::ToDocumentModelPosition(PieceTable(), AStart));
  if (!FindWindow(iterator, [&] { return iterator.GetCurrentPosition().LogPosition() < AEnd; })) return std::nullopt;
  if (iterator.GetPosition(static_cast<int32_t>(Pattern().size())).LogPosition() > AEnd) return std::nullopt;
  return iterator.GetCurrentPosition();
}

// TdxBMTextSearchBackward

TdxBMTextSearchBackward::TdxBMTextSearchBackward(TdxPieceTable* APieceTable, const std::u16string& APattern,
                                                 bool ACaseSensitive)
    : TdxBMTextSearchBase(APieceTable, APattern, ACaseSensitive) {
  InitializeTables();
}

std::u16string TdxBMTextSearchBackward::CalculateWorkPattern() const {
  return std::u16string(OriginalPattern().rbegin(), OriginalPattern().rend());
}

std::optional<TdxDocumentModelPosition> TdxBMTextSearchBackward::Search(int32_t AStart, int32_t AEnd) {
  TdxBufferedDocumentCharacterIteratorBackward iterator(TdxPositionConverter::ToDocumentModelPosition(PieceTable(), AEnd));
  if (!FindWindow(iterator, [&] { return AStart < iterator.GetCurrentPosition().LogPosition(); })) return std::nullopt;
  const TdxDocumentModelPosition start = iterator.GetPosition(static_cast<int32_t>(Pattern().size()));
  if (start.LogPosition() < AStart) return std::nullopt;
  return start;
}
