#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// The font sizes the grow-font and shrink-font commands step through, in whole
// points, ascending. Model font sizes are double font sizes (half points).
class TdxPredefinedFontSizeCollection {
public:
  static constexpr std::array<int32_t, 16> DefaultSizes{8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
  static constexpr int32_t MinDoubleFontSize = 2;
  static constexpr int32_t MaxDoubleFontSize = 3276;

  virtual ~TdxPredefinedFontSizeCollection() = default;

  // A collection of kind T with its default content; the content is made once T is
  // fully constructed, so an override of CreateDefaultContent takes part.
  template <class T = TdxPredefinedFontSizeCollection>
  static std::unique_ptr<T> Create() {
    auto result = std::make_unique<T>();
    result->CreateDefaultContent();
    return result;
  }

  // Keeps the list ascending; a size already listed is not added again.
  void Add(int32_t AValue);
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }

  static int32_t ValidateDoubleFontSize(int32_t AValue);
  // Rounded to half points (halves to even), then limited like a double font size.
  static float ValidateFontSize(float AValue);

  // The half point is dropped before stepping.
  int32_t CalculateNextDoubleFontSize(int32_t AFontSize) const;
  int32_t CalculatePreviousDoubleFontSize(int32_t AFontSize) const;

  virtual void CreateDefaultContent();
  virtual int32_t CalculatePreviousFontSizeCore(int32_t AItem) const;
  virtual int32_t CalculateNextFontSizeCore(int32_t AItem) const;

private:
  // The position of AItem, or where it would be inserted.
  struct TSearch {
    bool Found;
    int32_t Index;
  };
  TSearch Search(int32_t AItem) const;
  static int32_t CalcNextTen(int32_t AValue) { return AValue - AValue % 10 + 10; }
  static int32_t CalcPrevTen(int32_t AValue) { return AValue % 10 != 0 ? AValue - AValue % 10 : AValue - 10; }
  static int32_t ToValidDoubleFontSize(int32_t AFontSize);

  std::vector<int32_t> FItems;
};
