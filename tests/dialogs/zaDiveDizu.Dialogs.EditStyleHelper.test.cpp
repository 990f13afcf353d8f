/*
 * Checks the static functions of the edit style helper with tables of inputs and expected results.
 * One test maps conditional table areas to table look flags, and the other parses font sizes typed
 * in points into whole half points and checks the message for refused text.
 */
#include "dialogs/zaDiveDizu.Dialogs.EditStyleHelper.h"

#include <gtest/gtest.h>

namespace {

using TArea = TzaDiveDizuConditionalTableStyleFormattingType;
using TLook = TzaDiveDizuTableLookType;

TEST(EditStyleHelperTest, EachConditionalAreaAddsItsTableLookFlags) {
  struct TCase {
    TArea Area;
    TzaDiveDizuTableLookTypes Looks;
  };
  // A corner cell needs the flags of both its row and its column. Row banding yields a flag, but
  // column banding and the whole table yield an empty set.
  const TCase cases[] = {
      {TArea::FirstRow, {TLook::ApplyFirstRow}},
      {TArea::LastRow, {TLook::ApplyLastRow}},
      {TArea::EvenRowBanding, {TLook::DoNotApplyRowBanding}},
      {TArea::OddRowBanding, {TLook::DoNotApplyRowBanding}},
      {TArea::EvenColumnBanding, {}},
      {TArea::OddColumnBanding, {}},
      {TArea::FirstColumn, {TLook::ApplyFirstColumn}},
      {TArea::LastColumn, {TLook::ApplyLastColumn}},
      {TArea::TopLeftCell, {TLook::ApplyFirstRow, TLook::ApplyFirstColumn}},
      {TArea::TopRightCell, {TLook::ApplyFirstRow, TLook::ApplyLastColumn}},
      {TArea::BottomLeftCell, {TLook::ApplyLastRow, TLook::ApplyFirstColumn}},
      {TArea::BottomRightCell, {TLook::ApplyLastRow, TLook::ApplyLastColumn}},
      {TArea::WholeTable, {}},
  };
  for (const TCase& test : cases)
    EXPECT_EQ(TdxEditStyleHelper::GetTableLookTypes({test.Area}), test.Looks) << static_cast<int>(test.Area);
  // Several areas give the union of their flags.
  EXPECT_EQ(TdxEditStyleHelper::GetTableLookTypes({TArea::FirstRow, TArea::LastColumn}),
            (TzaDiveDizuTableLookTypes{TLook::ApplyFirstRow, TLook::ApplyLastColumn}));
}

TEST(EditStyleHelperTest, FontSizesAreHalfPointsFromOneTo3276) {
  struct TCase {
    const char16_t* Text;
    bool Valid;
    int32_t HalfPoints;
    const char16_t* Message;
  };
  // Doubling must give a whole number: 10,5 becomes 21, but 10,3 would be 20.6 and is refused as
  // no valid number. 1638,5 gives 3277, one above the limit, and gets the range message instead.
  const TCase cases[] = {
      {u"11", true, 22, u""},
      {u"10,5", true, 21, u""},
      {u"0,5", true, 1, u""},
      {u"1638", true, 3276, u""},
      {u"1638,5", false, 3277, u"The number must be between 1 and 1638."},
      {u"10,3", false, 0, u"This is not a valid number."},
      {u"0", false, 0, u"This is not a valid number."},
      {u"big", false, 0, u"This is not a valid number."},
  };
  for (const TCase& test : cases) {
    TdxString message;
    int32_t halfPoints = -1;
    EXPECT_EQ(TdxEditStyleHelper::IsFontSizeValid(test.Text, message, halfPoints), test.Valid);
    EXPECT_EQ(message, test.Message);
    // The half points are compared for accepted texts only.
    if (test.Valid) {
      EXPECT_EQ(halfPoints, test.HalfPoints);
    }
  }
  EXPECT_TRUE(TdxEditStyleHelper::IsValidFontSize(1));
  // 0 and 3277 lie one step outside either end of the range.
  EXPECT_FALSE(TdxEditStyleHelper::IsValidFontSize(0));
  EXPECT_FALSE(TdxEditStyleHelper::IsValidFontSize(3277));
}

}  // namespace
