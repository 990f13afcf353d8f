/*
 * The tests drive a font form's controller from a merged selection to the values that are to be
 * written back. Selection builds the input: one formatting record plus a use bit per property,
 * where a cleared bit means that the selected text disagrees. The controller turns the two into
 * values that may be empty, the setters change them, and ApplyChanges stores the outcome in
 * Parameters().Values. From then on a use bit says that the property is to be applied.
 */
#include "dialogs/zaDiveDizu.Dialogs.FontFormController.h"

#include <gtest/gtest.h>

namespace {

using O = TzaDiveDizuUsedCharacterFormattingOption;
using U = TzaDiveDizuUnderlineType;

// Bold, 12 pt "Liberation Sans", single underline, every value uniform except those in AMixed.
TdxFontFormControllerParameters Selection(std::initializer_list<O> AMixed = {}) {
  TdxCharacterFormattingInfo info;
  info.SetFontName(u"Liberation Sans");
  // The size is kept in half points, so 24 is 12 pt.
  info.SetDoubleFontSize(24);
  info.SetFontBold(true);
  info.SetFontUnderlineType(U::Single);
  TdxCharacterFormattingOptions options(TdxCharacterFormattingOptions::GetRootCharacterFormattingOption());
  // Only the use bit is cleared. The record keeps its value, so a mixed size still has 24 behind
  // it and the controller has to go by the bit.
  for (O use : AMixed) options.SetValue(use, false);
  return TdxFontFormControllerParameters(nullptr, TdxMergedCharacterProperties(info, options));
}

TEST(FontFormController, TakesTheUniformValuesAndLeavesTheMixedOnesEmpty) {
  const TdxFontFormController controller(Selection({O::UseDoubleFontSize, O::UseFontName, O::UseHidden}));
  EXPECT_EQ(controller.FontBold(), true);
  EXPECT_EQ(controller.FontItalic(), false);
  EXPECT_EQ(controller.DoubleFontSize(), std::nullopt);
  // The name has no null state: a mixed one reads as an empty string.
  EXPECT_EQ(controller.FontName(), u"");
  EXPECT_EQ(controller.Hidden(), std::nullopt);
  EXPECT_EQ(controller.AllCaps(), false);
  EXPECT_EQ(controller.FontUnderlineType(), U::Single);
}

// One cleared bit empties both getters, although the other property is uniform.
TEST(FontFormController, BoldAndItalicAreKnownOnlyTogether) {
  for (O mixed : {O::UseFontBold, O::UseFontItalic}) {
    const TdxFontFormController controller(Selection({mixed}));
    EXPECT_EQ(controller.FontBold(), std::nullopt);
    EXPECT_EQ(controller.FontItalic(), std::nullopt);
  }
}

TEST(FontFormController, AppliesOnlyWhatChangedOrWasConfirmedOverAMixedValue) {
  TdxFontFormController controller(Selection({O::UseFontBold, O::UseDoubleFontSize, O::UseHidden}));
  controller.SetAllCaps(true);            // changed
  // 21 half points are 10.5 pt.
  controller.SetDoubleFontSize(21);       // entered into a mixed value
  controller.SetFontName(u"Liberation Sans");  // unchanged
  controller.ApplyChanges();
  const TdxMergedCharacterProperties& result = controller.Parameters().Values;
  const TdxCharacterFormattingOptions& used = result.Options();
  EXPECT_TRUE(used.GetValue(O::UseAllCaps));
  EXPECT_TRUE(result.Info().GetAllCaps());
  EXPECT_TRUE(used.GetValue(O::UseDoubleFontSize));
  EXPECT_EQ(result.Info().GetDoubleFontSize(), 21);
  // A cleared bit has several causes here: the name was set to the value it had, bold, italic and
  // hidden stayed empty, and the rest were uniform and never touched. Their bits were set before
  // ApplyChanges if they were uniform, so it has to clear bits as well as set them.
  for (O untouched : {O::UseFontName, O::UseFontBold, O::UseFontItalic, O::UseHidden, O::UseFontUnderlineType,
                      O::UseScript, O::UseFontStrikeoutType})
    EXPECT_FALSE(used.GetValue(untouched)) << static_cast<int>(untouched);
}

TEST(FontFormController, AnEmptyNameOrSizeIsNotAppliedAndASizeIsAtLeastOneHalfPoint) {
  TdxFontFormController controller(Selection());
  controller.SetFontName(u"");
  // Zero is raised to 1, which differs from the selection's 24 and is therefore applied.
  controller.SetDoubleFontSize(0);
  controller.ApplyChanges();
  const TdxMergedCharacterProperties& result = controller.Parameters().Values;
  EXPECT_FALSE(result.Options().GetValue(O::UseFontName));
  EXPECT_TRUE(result.Options().GetValue(O::UseDoubleFontSize));
  EXPECT_EQ(result.Info().GetDoubleFontSize(), 1);
}

// The words-only box against the underline style, step by step from no underline.
TEST(FontFormController, WordsOnlySelectsSingleAndRestoresTheStyleChosenBefore) {
  TdxFontFormController controller(Selection());
  // The selection starts with Single, so the underline is taken off first; otherwise the second
  // step would have another style to restore.
  controller.SetFontUnderline(U::None, false);
  EXPECT_EQ(controller.FontUnderlineType(), U::None);
  struct TStep {
    U Type;
    bool WordsOnly;
    U ExpectedType;
    bool ExpectedWordsOnly;
  };
  const TStep steps[] = {
      {U::None, true, U::Single, true},    // checking shows Single
      {U::Single, false, U::None, false},  // unchecking restores none
      {U::Dotted, false, U::Dotted, false},
      {U::Dotted, true, U::Single, true},
      {U::Single, false, U::Dotted, false},  // the style chosen before
      {U::Dotted, true, U::Single, true},
      {U::Double, true, U::Double, false},  // another style unchecks it
  };
  // The steps share one controller and depend on their order: unchecking the box in the fifth step
  // gives Dotted only because the third step chose it.
  for (const TStep& step : steps) {
    controller.SetFontUnderline(step.Type, step.WordsOnly);
    EXPECT_EQ(controller.FontUnderlineType(), step.ExpectedType) << static_cast<int>(step.Type);
    EXPECT_EQ(controller.UnderlineWordsOnly(), step.ExpectedWordsOnly) << static_cast<int>(step.Type);
  }
}

TEST(FontFormController, WordsOnlyFromTheSelectionRestoresNoUnderlineWhenSwitchedOff) {
  TdxFontFormControllerParameters parameters = Selection();
  // The flag is set before the controller is built, so it counts as part of the selection and not
  // as a user's change.
  parameters.Values.Info().SetUnderlineWordsOnly(true);
  TdxFontFormController controller(parameters);
  EXPECT_EQ(controller.FontUnderlineType(), U::Single);
  // No style was chosen in this controller before the box was switched off, so None comes back and
  // not the selection's Single.
  controller.SetFontUnderline(U::Single, false);
  EXPECT_EQ(controller.FontUnderlineType(), U::None);
}

}  // namespace
