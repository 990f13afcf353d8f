/*
 * Checks how a font size is stepped up or down through a list of predefined sizes, and how sizes
 * are brought into range. The Core methods work in whole points, the double-size methods in half
 * points, so 21 stands for 10.5 points. Create returns a filled collection, while a directly
 * constructed one stays empty.
 */
#include "foundation/zaDiveDizu.Utils.FontSizes.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using TCollection = TdxPredefinedFontSizeCollection;

TEST(PredefinedFontSizes, DefaultContentStepsThroughTheTableInBothDirections) {
  const auto sizes = TCollection::Create();
  ASSERT_EQ(sizes->Count(), static_cast<int32_t>(TCollection::DefaultSizes.size()));
  // Stops one short of the end because each step compares a size with its successor; the two
  // directions must undo each other.
  for (size_t i = 0; i + 1 < TCollection::DefaultSizes.size(); ++i) {
    const int32_t size = TCollection::DefaultSizes[i];
    const int32_t next = TCollection::DefaultSizes[i + 1];
    EXPECT_EQ(sizes->CalculateNextFontSizeCore(size), next) << size;
    EXPECT_EQ(sizes->CalculatePreviousFontSizeCore(next), size) << next;
  }
}

TEST(PredefinedFontSizes, StepsInWholePoints) {
  const auto sizes = TCollection::Create();
  // A size missing from the table moves to its nearest neighbour on either side, so 13 gives 14 or
  // 12. Past 72 the steps go to multiples of ten, so 85 gives 90 or 80, and 80 steps back down to
  // 72. The Core methods do not enforce a minimum: 1 steps down to 0.
  struct TCase {
    int32_t Size;
    int32_t Next;
    int32_t Previous;
  } cases[] = {
      {7, 8, 6}, {8, 9, 7}, {12, 14, 11}, {13, 14, 12}, {14, 16, 12}, {72, 80, 48},
      {80, 90, 72}, {85, 90, 80}, {90, 100, 80}, {100, 110, 90}, {1, 2, 0},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(sizes->CalculateNextFontSizeCore(c.Size), c.Next) << c.Size;
    EXPECT_EQ(sizes->CalculatePreviousFontSizeCore(c.Size), c.Previous) << c.Size;
  }
}

TEST(PredefinedFontSizes, AnEmptyListStepsByOnePoint) {
  const TCollection empty;
  EXPECT_EQ(empty.CalculateNextFontSizeCore(10), 11);
  EXPECT_EQ(empty.CalculatePreviousFontSizeCore(10), 9);
}

TEST(PredefinedFontSizes, DoubleSizesDropTheHalfPointAndStayInRange) {
  const auto sizes = TCollection::Create();
  // 21 is 10.5 points; the half is dropped, 10 steps to 11 or 9, and doubling gives 22 or 18.
  // Results are held within 2 to 3276: 2 steps down to 0 points but returns 2, and the largest
  // int32 must give 3276 rather than wrap.
  struct TCase {
    int32_t DoubleSize;
    int32_t Next;
    int32_t Previous;
  } cases[] = {
      {21, 22, 18}, {144, 160, 96}, {2, 4, 2}, {3276, 3276, 3260},
      {std::numeric_limits<int32_t>::max(), 3276, 3276},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(sizes->CalculateNextDoubleFontSize(c.DoubleSize), c.Next) << c.DoubleSize;
    EXPECT_EQ(sizes->CalculatePreviousDoubleFontSize(c.DoubleSize), c.Previous) << c.DoubleSize;
  }
}

TEST(PredefinedFontSizes, Validation) {
  struct TIntCase {
    int32_t Value, Expected;
  } doubleSizes[] = {{1, 2}, {2, 2}, {21, 21}, {3276, 3276}, {5000, 3276}, {-4, 2}};
  for (const TIntCase& c : doubleSizes) EXPECT_EQ(TCollection::ValidateDoubleFontSize(c.Value), c.Expected);
  // Sizes round to half points within 1 to 1638. Doubling 10.25 gives 20.5 and 10.75 gives 21.5;
  // both ties go to the even number, which yields 10 and 11.
  struct TFloatCase {
    float Value, Expected;
  } sizes[] = {{0.3f, 1.0f}, {10.25f, 10.0f}, {10.75f, 11.0f}, {10.6f, 10.5f}, {2000.0f, 1638.0f}};
  for (const TFloatCase& c : sizes) EXPECT_EQ(TCollection::ValidateFontSize(c.Value), c.Expected) << c.Value;
}

// Swaps the default list for 10, 20, 30 and 40.
class TEvenSizes : public TdxPredefinedFontSizeCollection {
public:
  void CreateDefaultContent() override {
    for (int32_t size = 10; size <= 40; size += 10) Add(size);
  }
};

TEST(PredefinedFontSizes, CreateFillsThroughTheOverride) {
  // The override can only be reached once the object is fully built, since a virtual call from the
  // base constructor would run the base version.
  const auto sizes = TCollection::Create<TEvenSizes>();
  EXPECT_EQ(sizes->Count(), 4);
  EXPECT_EQ(sizes->CalculateNextFontSizeCore(12), 20);
}

}  // namespace
