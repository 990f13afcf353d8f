/*
 * The tests pin the rule by which a dialog decides, property by property, what to write back.
 * ApplyNullableValue compares the dialog's working value with the source and with the use bit,
 * then updates both. A null clears the bit and leaves the source alone; a value that differs, or
 * that meets a cleared bit, is written and sets the bit; an equal value over a set bit clears it.
 * ApplyNullableValues does the same for two values that share one bit.
 */
#include "dialogs/zaDiveDizu.Dialogs.FormController.h"

#include <gtest/gtest.h>

#include <bitset>

namespace {

enum class TUse : uint8_t { Width, Indent };

// The use bits of a merged-properties record.
struct TOptions {
  // A new bitset is all zeros, so a property whose bit is not set explicitly counts as mixed.
  std::bitset<2> Bits;
  bool GetValue(TUse AUse) const { return Bits[static_cast<size_t>(AUse)]; }
  void SetValue(TUse AUse, bool AValue) { Bits[static_cast<size_t>(AUse)] = AValue; }
};

struct TApplyCase {
  const char* Name;
  // std::nullopt is a field that the dialog shows as empty.
  TdxNullableValue<int32_t> Working;
  bool UsedBefore;  // set: uniform across the selection
  bool UsedAfter;
  int32_t SourceAfter;
};

TEST(DialogApplyRule, EachPropertyFollowsTheNullChangedAndEqualRule) {
  const TApplyCase cases[] = {
      {"a null value is not applied", std::nullopt, true, false, 100},
      {"a null value over a mixed one is not applied", std::nullopt, false, false, 100},
      {"a changed uniform value is applied", 250, true, true, 250},
      {"a changed mixed value is applied", 250, false, true, 250},
      {"an unchanged uniform value is not applied", 100, true, false, 100},
      {"a value typed into a mixed field is applied even when equal", 100, false, true, 100},
  };
  for (const TApplyCase& c : cases) {
    int32_t source = 100;
    TOptions options;
    // The same bit is input and output: before the call it says that the value is uniform, after
    // it that the value is to be applied.
    options.SetValue(TUse::Width, c.UsedBefore);
    ApplyNullableValue(c.Working, source, options, TUse::Width);
    EXPECT_EQ(options.GetValue(TUse::Width), c.UsedAfter) << c.Name;
    EXPECT_EQ(source, c.SourceAfter) << c.Name;
  }
}

struct TPairCase {
  const char* Name;
  TdxNullableValue<int32_t> Indent;
  TdxNullableValue<char> Type;
  bool UsedBefore;
  bool UsedAfter;
  int32_t IndentAfter;
  char TypeAfter;
};

// With a single bit for both values, a change of one applies the pair. The null part keeps its
// source value, so an indent of 20 with no type gives 20 and 'h'.
TEST(DialogApplyRule, ATwoValuePropertyAppliesWhenEitherPartIsSetAndWritesBoth) {
  const TPairCase cases[] = {
      {"both null", std::nullopt, std::nullopt, true, false, 10, 'h'},
      {"only the indent changed", 20, std::nullopt, true, true, 20, 'h'},
      {"only the type changed", std::nullopt, 'f', true, true, 10, 'f'},
      {"both changed", 30, 'f', true, true, 30, 'f'},
      {"both equal and uniform", 10, 'h', true, false, 10, 'h'},
      {"both equal over a mixed selection", 10, 'h', false, true, 10, 'h'},
  };
  for (const TPairCase& c : cases) {
    int32_t indent = 10;
    char type = 'h';
    TOptions options;
    options.SetValue(TUse::Indent, c.UsedBefore);
    ApplyNullableValues(c.Indent, indent, c.Type, type, options, TUse::Indent);
    EXPECT_EQ(options.GetValue(TUse::Indent), c.UsedAfter) << c.Name;
    EXPECT_EQ(indent, c.IndentAfter) << c.Name;
    EXPECT_EQ(type, c.TypeAfter) << c.Name;
  }
}

TEST(DialogApplyRule, PropertiesKeepTheirOwnUseBits) {
  int32_t width = 1;
  int32_t indent = 2;
  TOptions options;
  options.SetValue(TUse::Indent, true);
  // The width's bit was never set, so 5 is written as into a mixed field.
  ApplyNullableValue(TdxNullableValue<int32_t>(5), width, options, TUse::Width);
  EXPECT_TRUE(options.GetValue(TUse::Width));
  EXPECT_TRUE(options.GetValue(TUse::Indent));
  // An empty value clears the indent's bit and must leave the width's bit from the call before.
  ApplyNullableValue(TdxNullableValue<int32_t>(), indent, options, TUse::Indent);
  EXPECT_TRUE(options.GetValue(TUse::Width));
  EXPECT_FALSE(options.GetValue(TUse::Indent));
}

}  // namespace
