#pragma once

#include "platform/Platform.Character.h"
#include "platform/Platform.EnumSet.h"
#include "spelling/dxSpellCheckerUtils.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TdxStream;

inline constexpr uint16_t dxHunspellUpcaseOnlyFlag = 65511;
inline constexpr uint16_t dxHunspellDefaultForbiddenWordFlag = 65510;
// The largest file either reader takes; the real dictionaries are a few megabytes.
inline constexpr int64_t dxHunspellMaxFileSize = 256 * 1024 * 1024;

enum class TdxAffixFlagMode : uint8_t { afmCharacter, afmTwoCharacters, afmNumber, afmUnicode };

// A list of flags kept by one of the managers. Lists that are searched are sorted.
class TdxHunspellFlags {
public:
  TdxHunspellFlags() = default;
  TdxHunspellFlags(const uint16_t* AData, int32_t ALength) : FData(AData), FLength(ALength) {}
  explicit TdxHunspellFlags(const std::vector<uint16_t>& AFlags)
      : FData(AFlags.data()), FLength(static_cast<int32_t>(AFlags.size())) {}

  bool ContainsFlag(uint16_t AFlag) const { return std::binary_search(FData, FData + FLength, AFlag); }
  // Flag 0 stands for no flag and is in no list.
  bool HasFlag(uint16_t AFlag) const { return AFlag != 0 && ContainsFlag(AFlag); }
  int32_t Length() const { return FLength; }
  bool Empty() const { return FLength == 0; }
  const uint16_t* begin() const { return FData; }
  const uint16_t* end() const { return FData + FLength; }

private:
  const uint16_t* FData = nullptr;
  int32_t FLength = 0;
};

// One flag, or a list of them, as the file's flag type writes it.
uint16_t DecodeHunspellFlag(TdxAffixFlagMode AMode, std::u16string_view AText);
std::vector<uint16_t> DecodeHunspellFlags(TdxAffixFlagMode AMode, std::u16string_view AText);
std::u16string EncodeHunspellFlag(TdxAffixFlagMode AMode, uint16_t AFlag);
// A sorted copy with the upper-case-only flag added.
std::vector<uint16_t> CreateCapitalizedHunspellFlags(TdxHunspellFlags AFlags);
// Leading decimal digits; none gives 0, and the value stops growing at the limit.
int64_t HunspellLeadingNumber(std::u16string_view AText, int64_t ALimit = INT32_MAX);

enum class TdxWordStemOption : uint8_t {
  wsoMorphologyDescription,
  wsoMorphologyAliases,
  wsoMorphologyPhone,
  wsoReverse,
  wsoUpcaseOnly,
  wsoForbidden,
  wsoNoSuggest,
  wsoCompound,
  wsoCompoundBegin,
  wsoCompoundMiddle,
  wsoCompoundEnd,
  wsoCompoundRoot,
  wsoInCompoundOnly,
  wsoNeedAffix,
  wsoKeepCase,
};
using TdxWordStemOptions = TdxEnumSet<TdxWordStemOption, 16>;

// One word of the word file with its flags; homonyms are chained.
class TdxHunspellWordStem {
public:
  std::u16string_view Text() const { return {FWordStem, FWordStemLength}; }
  int32_t Length() const { return FWordStemLength; }
  TdxHunspellFlags AffixFlags() const { return FAffixFlags; }
  bool HasFlag(uint16_t AFlag) const { return FAffixFlags.HasFlag(AFlag); }
  // AResultWhenZero for flag 0.
  bool IsCompatibleWithFlag(uint16_t AFlag, bool AResultWhenZero) const {
    return AFlag == 0 ? AResultWhenZero : FAffixFlags.ContainsFlag(AFlag);
  }
  const TdxHunspellWordStem* NextHomonym() const { return FNextHomonym; }
  std::u16string_view MorphologicalDescription() const { return FMorphologicalDescription; }
  // The text of the description's "ph:" field, empty without one.
  std::u16string_view PhoneticText() const;

  void UpdateOptions(TdxWordStemOptions AOptions) { FOptions |= AOptions; }
  bool Has(TdxWordStemOption AOption) const { return FOptions.Contains(AOption); }
  bool GetForbidden() const { return Has(TdxWordStemOption::wsoForbidden); }
  bool GetUpcaseOnly() const { return Has(TdxWordStemOption::wsoUpcaseOnly); }
  bool GetNoSuggest() const { return Has(TdxWordStemOption::wsoNoSuggest); }
  bool GetNeedAffix() const { return Has(TdxWordStemOption::wsoNeedAffix); }
  bool GetInCompoundOnly() const { return Has(TdxWordStemOption::wsoInCompoundOnly); }
  bool GetKeepCase() const { return Has(TdxWordStemOption::wsoKeepCase); }
  bool GetCompound() const { return Has(TdxWordStemOption::wsoCompound); }
  bool GetCompoundBegin() const { return Has(TdxWordStemOption::wsoCompoundBegin); }
  bool GetCompoundMiddle() const { return Has(TdxWordStemOption::wsoCompoundMiddle); }
  bool GetCompoundEnd() const { return Has(TdxWordStemOption::wsoCompoundEnd); }
  bool GetCompoundRoot() const { return Has(TdxWordStemOption::wsoCompoundRoot); }

private:
  friend class TdxHunspellWordStemManager;

  TdxHunspellFlags FAffixFlags;
  TdxHunspellWordStem* FNext = nullptr;
  TdxHunspellWordStem* FNextHomonym = nullptr;
  std::u16string_view FMorphologicalDescription;
  TdxWordStemOptions FOptions;
  const char16_t* FWordStem = nullptr;
  uint16_t FWordStemLength = 0;
};

// Fixed blocks of items that never move, so that stems and flag lists can point into them.
template <class T>
class TdxHunspellArena {
public:
  const T* Copy(const T* ASource, size_t ACount) {
    if (ACount == 0) return nullptr;
    if (FUsed + ACount > FCapacity) {
      FCapacity = std::max(BlockSize, ACount);
      FBlocks.push_back(std::make_unique<T[]>(FCapacity));
      FUsed = 0;
    }
    T* target = FBlocks.back().get() + FUsed;
    std::copy(ASource, ASource + ACount, target);
    FUsed += ACount;
    return target;
  }
  void Clear() {
    FBlocks.clear();
    FUsed = FCapacity = 0;
  }

private:
  static constexpr size_t BlockSize = 65536;
  std::vector<std::unique_ptr<T[]>> FBlocks;
  size_t FUsed = 0;
  size_t FCapacity = 0;
};

// The last rejected grammar line of the load running on this thread: each load runs
// on one thread, so two dictionaries loading at once keep their own state.
struct TdxHunspellWarningState {
  bool Flag = false;
  std::u16string LastMessage;
  int32_t LastLineIndex = 0;
};
TdxHunspellWarningState& dxHunspellWarning();
bool HasWarning();
void ClearHunspellWarning();
void RaiseHunspellWarning(std::u16string AMessage, int32_t ALineIndex);

// The lines of a dictionary file decoded with its code page; a leading UTF-8
// byte-order mark is dropped whatever the code page.
class TdxHunspellReader {
public:
  // Reads the stream from its start; a stream above the size limit gives no lines.
  static std::string ReadBytes(TdxStream& AStream);
  TdxHunspellReader(std::string_view ABytes, int32_t ACodePage);

  // The next line, empty when it is longer than AMaxLength characters; false at the end.
  bool GetNextLine(std::u16string_view& ALine, int32_t AMaxLength);
  int32_t LineIndex() const { return FIndex; }
  int32_t Count() const { return FLines.Count(); }

private:
  TdxSpellCheckerStrings FLines;
  int32_t FIndex = 0;
};

// The word file in a hash table, and the settings of both files that every part of
// the engine consults.
class TdxHunspellWordStemManager {
public:
  static constexpr int32_t MaxLineLength = 16383;

  explicit TdxHunspellWordStemManager(TdxLanguageId ALanguage) : FLanguage(ALanguage) {}
  TdxHunspellWordStemManager(const TdxHunspellWordStemManager&) = delete;
  TdxHunspellWordStemManager& operator=(const TdxHunspellWordStemManager&) = delete;

  // Reads the word file; on failure the table is empty.
  bool Load(TdxStream& AStream);
  bool LoadFromBytes(std::string_view ABytes);

  // The first stem of exactly this text; its homonyms follow.
  const TdxHunspellWordStem* Lookup(std::u16string_view AText) const;
  // Every stem, bucket by bucket and along each bucket's chain.
  const TdxHunspellWordStem* GetFirstItem(int32_t& ATableIndex) const;
  const TdxHunspellWordStem* GetNextItem(int32_t& ATableIndex, const TdxHunspellWordStem* AStem) const;
  // Adds to every stem the options AOptionsOf gives it.
  void UpdateOptions(const std::function<TdxWordStemOptions(const TdxHunspellWordStem&)>& AOptionsOf);
  int32_t Count() const { return static_cast<int32_t>(FStems.size()); }

  TdxAffixFlagMode AffixFlagMode() const { return FAffixFlagMode; }
  void SetAffixFlagMode(TdxAffixFlagMode AValue) { FAffixFlagMode = AValue; }
  int32_t CodePage() const { return FCodePage; }
  void SetCodePage(int32_t AValue) { FCodePage = AValue; }
  bool ComplexPrefixes() const { return FComplexPrefixes; }
  void SetComplexPrefixes(bool AValue) { FComplexPrefixes = AValue; }
  uint16_t ForbiddenWordFlag() const { return FForbiddenWordFlag; }
  void SetForbiddenWordFlag(uint16_t AValue) { FForbiddenWordFlag = AValue; }
  // Empty when the grammar lists none.
  const std::u16string& IgnoredChars() const { return FIgnoredChars; }
  void SetIgnoredChars(std::u16string AValue) { FIgnoredChars = std::move(AValue); }
  void RemoveIgnoredChars(std::u16string& AText) const;
  TdxLanguageId Language() const { return FLanguage; }
  void SetLanguage(TdxLanguageId AValue) { FLanguage = AValue; }

  uint16_t DecodeFlag(std::u16string_view AText) const { return DecodeHunspellFlag(FAffixFlagMode, AText); }
  std::vector<uint16_t> DecodeFlags(std::u16string_view AText) const {
    return DecodeHunspellFlags(FAffixFlagMode, AText);
  }
  std::u16string EncodeFlag(uint16_t AFlag) const { return EncodeHunspellFlag(FAffixFlagMode, AFlag); }

  // The AF table: alias n (from 1) is the n-th list.
  void SetAffixFlagAliases(std::vector<std::vector<uint16_t>> AAliases) { FAffixFlagAliases = std::move(AAliases); }
  bool HasAffixFlagAliases() const { return !FAffixFlagAliases.empty(); }
  // The flags of the alias numbered by AText; false when there is no such alias.
  bool InitializeByAlias(std::u16string_view AText, TdxHunspellFlags& AFlags) const;
  // The AM table: alias n (from 1) is the n-th text.
  void SetAffixMorphologicAliases(std::vector<std::u16string> AAliases) {
    FAffixMorphologicAliases = std::move(AAliases);
  }
  bool HasAffixMorphologicAliases() const { return !FAffixMorphologicAliases.empty(); }
  // Null when AIndex is not 1..count.
  const std::u16string* GetAffixMorphologyByAlias(int64_t AIndex) const;

private:
  struct TLineParts;
  static TLineParts SplitLine(std::u16string_view ALine);
  bool LoadWordStems(std::string_view ABytes);
  void FreeTable();
  void AddLine(std::u16string_view ALine);
  bool DecodeLineFlags(std::u16string_view AText, std::vector<uint16_t>& ABuffer, TdxHunspellFlags& AFlags);
  void AddWord(std::u16string_view AWord, TdxHunspellFlags AFlags, std::u16string_view ADescription,
               bool ACapitalizedVariant);
  void AddCapitalizedVariant(std::u16string_view AWord, TdxHunspellFlags AFlags, std::u16string_view ADescription);
  std::u16string StoredText(std::u16string_view AWord) const;
  void SetStemFlags(TdxHunspellWordStem& AStem, TdxHunspellFlags AFlags);
  void SetStemDescription(TdxHunspellWordStem& AStem, std::u16string_view ADescription);
  TdxHunspellFlags KeepFlags(TdxHunspellFlags AFlags);
  static uint32_t Hash(std::u16string_view AText);
  static uint8_t Signature(uint32_t AHash) { return static_cast<uint8_t>(1u << ((AHash * 0x9E3779B1u) >> 29)); }
  uint32_t Bucket(uint32_t AHash) const { return AHash % static_cast<uint32_t>(FHashTable.size()); }

  std::vector<std::vector<uint16_t>> FAffixFlagAliases;
  TdxAffixFlagMode FAffixFlagMode = TdxAffixFlagMode::afmCharacter;
  std::vector<std::u16string> FAffixMorphologicAliases;
  int32_t FCodePage = 28591;
  bool FComplexPrefixes = false;
  uint16_t FForbiddenWordFlag = dxHunspellDefaultForbiddenWordFlag;
  std::vector<TdxHunspellWordStem*> FHashTable;
  // One bit per bucket for each stem in it, taken from the hash: most words looked up
  // are not stems, and this small array answers for them without touching the table.
  std::vector<uint8_t> FBucketSignatures;
  std::u16string FIgnoredChars;
  TdxLanguageId FLanguage;

  std::deque<TdxHunspellWordStem> FStems;
  TdxHunspellArena<char16_t> FTexts;
  TdxHunspellArena<uint16_t> FFlags;
};
