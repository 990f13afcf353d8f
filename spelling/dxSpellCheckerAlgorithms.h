#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The Double Metaphone codes of a word: a primary and an alternate reading, up to
// four characters each. Words are expected in upper case.
class TdxDoubleMetaphone {
public:
  static constexpr int32_t MaxWordLength = 250;
  static constexpr int32_t MaxCodeLength = 4;

  // A length of 0 leaves the codes as they were; a longer word is encoded from
  // its first MaxWordLength characters.
  void DoubleMetaphone(const char16_t* AWord, int32_t ALength);
  void DoubleMetaphone(std::u16string_view AWord) {
    DoubleMetaphone(AWord.data(), static_cast<int32_t>(AWord.size()));
  }

  std::u16string GetPrimary() const { return std::u16string(FPrimary, static_cast<size_t>(FPrimaryLen)); }
  std::u16string GetAlternate() const { return std::u16string(FAlternate, static_cast<size_t>(FAlternateLen)); }
  uint64_t GetPrimaryKey() const { return GetMetaphoneKey(FPrimary, FPrimaryLen); }
  uint64_t GetAlternateKey() const { return GetMetaphoneKey(FAlternate, FAlternateLen); }

  // One 4-bit digit per code character in the low half, the first character lowest;
  // the number of characters encoded in the high half. A character outside the
  // code alphabet ends the key with a zero low half.
  static uint64_t GetMetaphoneKey(const char16_t* ACode, int32_t ALength);

private:
  char16_t GetAt(int32_t AIndex) const;
  bool StringAt(int32_t AStart, int32_t ALength, std::initializer_list<std::u16string_view> AStrings) const;
  bool IsVowel(int32_t AIndex) const;
  bool IsSlavoGermanic();
  void Add(std::u16string_view AMain);
  void Add(std::u16string_view AMain, std::u16string_view AAlternate);
  void Append(char16_t* ACode, int32_t& ALength, std::u16string_view AText);
  bool IsComplete() const { return FPrimaryLen >= MaxCodeLength && FAlternateLen >= MaxCodeLength; }

  // One step per letter; each returns the position after what it encoded.
  int32_t EncodeB(int32_t ACurrent);
  int32_t EncodeC(int32_t ACurrent);
  int32_t EncodeCH(int32_t ACurrent);
  int32_t EncodeCC(int32_t ACurrent);
  int32_t EncodeD(int32_t ACurrent);
  int32_t EncodeG(int32_t ACurrent);
  int32_t EncodeGH(int32_t ACurrent);
  int32_t EncodeGN(int32_t ACurrent);
  int32_t EncodeH(int32_t ACurrent);
  int32_t EncodeJ(int32_t ACurrent);
  int32_t EncodeL(int32_t ACurrent);
  int32_t EncodeM(int32_t ACurrent);
  int32_t EncodeP(int32_t ACurrent);
  int32_t EncodeR(int32_t ACurrent);
  int32_t EncodeS(int32_t ACurrent);
  int32_t EncodeSC(int32_t ACurrent);
  int32_t EncodeT(int32_t ACurrent);
  int32_t EncodeW(int32_t ACurrent);
  int32_t EncodeX(int32_t ACurrent);
  int32_t EncodeZ(int32_t ACurrent);
  // A letter read as ACode, doubled or not.
  int32_t EncodeSimple(int32_t ACurrent, std::u16string_view ACode);
  int32_t EncodeLetter(int32_t ACurrent);

  // The word, five spaces and a terminator.
  char16_t FValue[MaxWordLength + 6] = {};
  int32_t FLength = 0;
  int32_t FLast = 0;
  char16_t FPrimary[MaxCodeLength + 4] = {};
  char16_t FAlternate[MaxCodeLength + 4] = {};
  int32_t FPrimaryLen = 0;
  int32_t FAlternateLen = 0;
  bool FIsSlavoGermanic = false;
  bool FIsSlavoGermanicReady = false;
};

enum class TBacktrackingDirection : uint8_t { bdUp, bdLeft, bdUpLeft };

struct TMatrixItem {
  int32_t Weight = 0;
  TBacktrackingDirection Direction = TBacktrackingDirection::bdUp;
};

// How far a suggestion is from the misspelled word.
class TdxStringSimilarityCalculator {
public:
  virtual ~TdxStringSimilarityCalculator() = default;

  // Edit distance with the costs below, plus 1 when the first characters differ
  // and 1 when the last ones do; 0 when either string is empty.
  int32_t GetDistance(const char16_t* AStr1, int32_t ALength1, int32_t ALength2, const char16_t* AStr2) const;
  int32_t GetDistance(std::u16string_view AStr1, std::u16string_view AStr2) const {
    return GetDistance(AStr1.data(), static_cast<int32_t>(AStr1.size()), static_cast<int32_t>(AStr2.size()),
                       AStr2.data());
  }
  int32_t GetLongestCommonSubsequenceLength(std::u16string_view AStr1, std::u16string_view AStr2) const;

  virtual int32_t DeleteCost() const { return 2; }
  virtual int32_t InsertCost() const { return 2; }
  virtual int32_t SubstitutionCost(char16_t AChar1, char16_t AChar2) const { return AChar1 == AChar2 ? 0 : 2; }
};

// The phonetic rules of a dictionary's PHONE table: pattern and replacement pairs
// in table order, with the index of the first rule for each first character.
class TdxPhoneTable {
public:
  static constexpr int32_t MaxWordLength = 256;

  // The parsed form of one phonetic rule.
  struct TRule {
    std::u16string Pattern;
    std::u16string Replacement;
    std::u16string Letters;  // the literal letters, the first one included
    std::u16string Group;    // the "(...)" alternatives; empty when there is none
    bool HasGroup = false;
    int32_t MinusCount = 0;
    bool Rewrite = false;        // "<"
    int32_t Priority = 5;
    bool AtStart = false;        // "^"
    bool RestartsWord = false;   // "^^"
    bool AtEnd = false;          // "$"
    bool WellFormed = true;      // nothing but the known parts in their order
  };

  void Add(std::u16string_view APattern, std::u16string_view AReplacement);
  void Clear();
  // Rebuilds the index of first rules; call after the last Add.
  void RebuildIndex();
  int32_t Count() const { return static_cast<int32_t>(FRules.size()); }

  // The phonetic code of the upper-cased word, at most ALength characters (-1:
  // the word's length); empty for a word longer than MaxWordLength.
  std::u16string Phonetic(std::u16string_view AWord, int32_t ALength = -1) const;

private:
  struct TMatch;
  bool MatchRule(const TRule& ARule, const std::u16string& AWord, size_t AIndex, TMatch& AMatch) const;
  bool HasFittingFollowUp(const std::u16string& AWord, size_t AIndex, const TRule& ARule, const TMatch& AMatch,
                          int32_t& APriority) const;
  int32_t FirstRule(char16_t AChar) const;

  std::vector<TRule> FRules;
  std::vector<int32_t> FIndex;  // 65536 entries once built; -1: no rule
};

