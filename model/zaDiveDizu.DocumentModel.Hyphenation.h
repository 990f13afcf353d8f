#pragma once

// Where a word may be broken with a hyphen. The layout asks the model's hyphenation
// service; the service forwards to a hyphenator. Break positions are 1-based indexes
// of the character after the break, ascending: "hyphen" as hy-phen gives 3.

#include "platform/Platform.Stream.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

using TdxIntegerList = std::vector<int32_t>;

// A pattern hyphenator after Liang's method: digit-annotated letter patterns plus
// exception words written with their hyphens. Tables are read from UTF-16LE text,
// one entry a line; a key already in its table raises "Duplicates not allowed".
// It keeps the word being hyphenated in its fields: one caller at a time.
class TdxHyphenator {
public:
  // A missing file or an empty name loads nothing.
  explicit TdxHyphenator(const std::filesystem::path& APatternsFileName,
                         const std::filesystem::path& AExceptionsFileName = {});
  // A null stream loads nothing.
  explicit TdxHyphenator(TdxStream* APatternStream, TdxStream* AExceptionsStream = nullptr);
  virtual ~TdxHyphenator() = default;

  virtual TdxIntegerList Hyphenate(const std::u16string& AOriginalWord);

  void AddPattern(std::u16string_view AText);
  void AddException(std::u16string_view AText);

private:
  void LoadPatterns(const std::filesystem::path& AFileName);
  void LoadExceptions(const std::filesystem::path& AFileName);
  void LoadPatterns(TdxStream* AStream);
  void LoadExceptions(TdxStream* AStream);
  TdxIntegerList HyphenatePart(const std::u16string& AWord, size_t AStart, size_t ACount);
  TdxIntegerList HyphenateCore(const std::u16string& AKey, int32_t AOffset);
  void ApplyPatternToSubwords(size_t AMaxLength, size_t AStart);
  TdxIntegerList GetHyphenPositions(const std::u16string& AKey, int32_t AOffset) const;

  std::unordered_map<std::u16string, std::vector<int32_t>> FPatternTable;
  std::unordered_map<std::u16string, TdxIntegerList> FExceptionTable;
  size_t FMaxPatternLength = 0;
  int32_t FLeftHyphenMin = 2;
  int32_t FRightHyphenMin = 2;
  std::u16string FExtendedWord;
  std::vector<int32_t> FPatternCharsValues;
};

// Never allows a break: the hyphenator the document model builds.
class TdxEmptyHyphenator : public TdxHyphenator {
public:
  TdxEmptyHyphenator() : TdxHyphenator(nullptr) {}
  TdxIntegerList Hyphenate(const std::u16string&) override { return {}; }
};

class IdxHyphenationService {
public:
  virtual ~IdxHyphenationService() = default;
  virtual TdxIntegerList Hyphenate(const std::u16string& AOriginalWord) = 0;
};

// Owns its hyphenator.
class TdxHyphenationService : public IdxHyphenationService {
public:
  explicit TdxHyphenationService(std::unique_ptr<TdxHyphenator> AHyphenator) : FHyphenator(std::move(AHyphenator)) {}
  TdxIntegerList Hyphenate(const std::u16string& AOriginalWord) override {
    return FHyphenator->Hyphenate(AOriginalWord);
  }

private:
  std::unique_ptr<TdxHyphenator> FHyphenator;
};
