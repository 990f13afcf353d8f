/*
 * Checks character modifiers over ranges of a story: run splitting and joining, font size rounding
 * and steps, whole fonts, merged values, case changes and character styles. A modifier is applied
 * with a start and a length, the runs are cut at both ends of that range, and the runs inside are
 * changed. Run indexes therefore depend on the earlier calls in a test. Modifiers also read values
 * back, and they can change an input position, which leaves the history alone.
 */
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Run.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Factory.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "TestFullDocumentModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace velmo::test;
using U = TzaDiveDizuUsedCharacterFormattingOption;

namespace {

class RunModifiers : public ::testing::Test {
protected:
  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  TdxTextRunBase& Run(int32_t AIndex) { return *Story().GetRuns()->GetItem(AIndex); }
  int32_t RunCount() { return Story().GetRuns()->GetCount(); }
  std::u16string RunText(int32_t AIndex) { return Run(AIndex).GetRawTextFast(Story().TextBuffer()); }
  // Writes the stored half-point value directly, so a start size does not pass through the
  // rounding and limits of the modifiers.
  void SetDoubleFontSize(int32_t ARunIndex, int32_t AValue) {
    InModelUpdate(Model, [&] { Run(ARunIndex).GetCharacterProperties()->SetDoubleFontSize(AValue); });
  }

  TTestFullDocumentModel Model;
};

}  // namespace

TEST_F(RunModifiers, ARangeSplitsItsEndRunsAndJoinsEqualRunsInsideIt) {
  Story().InsertPlainText(0, u"abcdef");
  TdxRunFontBoldModifier notBold(false);
  Story().ApplyCharacterFormatting(2, 2, notBold);
  ASSERT_EQ(RunCount(), 4) << "ab cd ef and the mark, not joined again";
  EXPECT_EQ(RunText(1), u"cd");
  // Length 7 takes in the paragraph mark at 6. The letters now all have the same formatting and
  // become one run, while the mark stays apart.
  Story().ApplyCharacterFormatting(0, 7, notBold);
  EXPECT_EQ(RunCount(), 2) << "equal runs join, never with the paragraph mark";
  EXPECT_EQ(RunText(0), u"abcdef");

  struct TCase {
    int32_t Start;
    int32_t Length;
    const char* Name;
  };
  // Bad arguments have to be refused before a run is split: run count, boldness and history index
  // must stay as they were.
  const int32_t steps = Model.History()->CurrentIndex();
  for (const TCase& c : {TCase{-1, 2, "'-1' is not a valid value for 'logPositionStart'"},
                         TCase{1, 0, "'0' is not a valid value for 'length'"}}) {
    SCOPED_TRACE(c.Name);
    TdxRunFontBoldModifier bold(true);
    try {
      Story().ApplyCharacterFormatting(c.Start, c.Length, bold);
      ADD_FAILURE() << "no error";
    } catch (const EzaDiveDizuException& E) {
      EXPECT_STREQ(E.what(), c.Name);
    }
    EXPECT_EQ(RunCount(), 2);
    EXPECT_FALSE(Run(0).GetFontBold());
    EXPECT_EQ(Model.History()->CurrentIndex(), steps);
  }
}

TEST_F(RunModifiers, FontSizesReadAndStoreInHalfPoints) {
  Story().InsertPlainText(0, u"aabbcc");
  // Making just the middle pair bold keeps three separate runs, so each can be given a size of its
  // own.
  for (int32_t start : {0, 2, 4}) Story().ApplyCharacterFormatting(start, 2, *TdxPieceTableModifiers::CreateRunFontBoldModifier(start == 2));
  for (int32_t i = 0; i < 3; ++i) SetDoubleFontSize(i, i == 2 ? 24 : 20);
  TdxRunFontSizePropertyModifier reader(10);
  float value = 0;
  // The sizes 20, 20 and 24 disagree, so the result is false; over the first four positions they
  // agree, although boldness does not. The return value has to be checked, as value is 10 in both
  // cases.
  EXPECT_FALSE(reader.ObtainRunsPropertyValue(Story(), 0, 6, value));
  EXPECT_EQ(value, 10.0f);
  EXPECT_TRUE(reader.ObtainRunsPropertyValue(Story(), 0, 4, value));
  EXPECT_EQ(value, 10.0f);

  struct TCase {
    float Points;
    int32_t Stored;
  };
  // Points are doubled and a tie goes to the even number: 10.25 gives 20.5 and is stored as 20,
  // 10.75 gives 21.5 and is stored as 22. Results are held between 2 and 3276, that is 1 to 1638
  // points.
  for (const TCase& c : {TCase{10.25f, 20}, TCase{10.75f, 22}, TCase{0.1f, 2}, TCase{5000, 3276}}) {
    SCOPED_TRACE(c.Points);
    Story().ApplyCharacterFormatting(0, 2, *TdxPieceTableModifiers::CreateRunFontSizePropertyModifier(c.Points));
    EXPECT_EQ(Run(0).GetDoubleFontSize(), c.Stored);
  }
}

TEST_F(RunModifiers, FontSizeStepsWalkHalfPointsAndThePredefinedList) {
  Story().InsertPlainText(0, u"a");
  const auto sizes = TdxPredefinedFontSizeCollection::Create();
  using TFactory = std::function<std::unique_ptr<TdxRunPropertyModifierBase>()>;
  // The cases keep pointers to these factories, and two of them refer to sizes, so they must live
  // until the loop ends.
  const TFactory increment = [] { return TdxPieceTableModifiers::CreateRunIncrementFontSizeModifier(); };
  const TFactory decrement = [] { return TdxPieceTableModifiers::CreateRunDecrementFontSizeModifier(); };
  const TFactory increase = [&] { return TdxPieceTableModifiers::CreateRunIncreaseFontSizeModifier(*sizes); };
  const TFactory decrease = [&] { return TdxPieceTableModifiers::CreateRunDecreaseFontSizeModifier(*sizes); };
  struct TCase {
    const char* Name;
    const TFactory* Step;
    float From;
    float To;
  };
  // Increment goes to the next whole point, from 10 as well as from 10.5, while decrement takes 11
  // down by half a point. Increase and decrease follow the list up to 72 and then the tens: 85
  // goes up to 90, 95 down to 90, and 80 back to 72. At the low end, 8 goes down to 7.
  for (const TCase& c : {TCase{"increment", &increment, 10.5f, 11}, TCase{"increment", &increment, 10, 11},
                         TCase{"increment", &increment, 1638, 1638}, TCase{"decrement", &decrement, 11, 10.5f},
                         TCase{"decrement", &decrement, 1, 1}, TCase{"increase", &increase, 28, 36},
                         TCase{"increase", &increase, 72, 80}, TCase{"increase", &increase, 85, 90},
                         TCase{"decrease", &decrease, 8, 7}, TCase{"decrease", &decrease, 75, 72},
                         TCase{"decrease", &decrease, 80, 72}, TCase{"decrease", &decrease, 90, 80},
                         TCase{"decrease", &decrease, 95, 90}}) {
    SCOPED_TRACE(std::string(c.Name) + " " + std::to_string(c.From));
    SetDoubleFontSize(0, static_cast<int32_t>(c.From * 2));
    Story().ApplyCharacterFormatting(0, 1, *(*c.Step)());
    EXPECT_EQ(Run(0).GetDoubleFontSize(), static_cast<int32_t>(c.To * 2));
  }
}

TEST_F(RunModifiers, TheInputPositionTakesTheValueInBothFormattings) {
  Story().InsertPlainText(0, u"a");
  TdxInputPosition position(&Story());
  TdxRunFontSizePropertyModifier size(13.5f);
  size.ModifyInputPosition(position);
  EXPECT_EQ(position.CharacterFormatting().GetDoubleFontSize(), 27);
  EXPECT_TRUE(position.CharacterFormatting().Options().GetValue(U::UseDoubleFontSize));
  EXPECT_EQ(size.GetInputPositionPropertyValue(position), 13.5f);
  TdxRunIncrementFontSizeModifier increment;
  increment.ModifyInputPosition(position);
  EXPECT_EQ(position.MergedCharacterFormatting().GetDoubleFontSize(), 28);
  const int32_t steps = Model.History()->CurrentIndex();
  TdxRunFontBoldModifier(true).ModifyInputPosition(position);
  EXPECT_TRUE(position.MergedCharacterFormatting().GetFontBold());
  EXPECT_EQ(Model.History()->CurrentIndex(), steps) << "nothing recorded";
}

TEST_F(RunModifiers, TheWholeFontSetsNameSizeAndStyles) {
  Story().InsertPlainText(0, u"ab");
  TdxFontDescription font{u"Arial", 14, {TdxFontStyle::Italic, TdxFontStyle::Underline}};
  // The range covers "a" alone, so the text is cut into two runs. The 14 points are stored as 28,
  // bold is not among the styles and reads as off, and underline becomes the single type.
  Story().SetFont(0, 1, font);
  EXPECT_EQ(Run(0).GetFontName(), u"Arial");
  EXPECT_EQ(Run(0).GetDoubleFontSize(), 28);
  EXPECT_TRUE(Run(0).GetFontItalic());
  EXPECT_FALSE(Run(0).GetFontBold());
  EXPECT_EQ(Run(0).GetFontUnderlineType(), TzaDiveDizuUnderlineType::Single);
  EXPECT_EQ(Run(0).GetFontStrikeoutType(), TzaDiveDizuStrikeoutType::None);
  Story().SetForeColor(0, 2, 0xFFFF0000);
  Story().SetBackColor(1, 1, 0xFF00FF00);
  EXPECT_EQ(Run(0).GetForeColor(), 0xFFFF0000u);
  EXPECT_EQ(Run(1).GetBackColor(), 0xFF00FF00u);
}

TEST_F(RunModifiers, TheFontDialogValueKeepsOnlyWhatAllRunsShare) {
  Story().InsertPlainText(0, u"abcd");
  Story().ApplyCharacterFormatting(0, 2, *TdxPieceTableModifiers::CreateRunFontBoldModifier(true));
  TdxFontPropertiesModifier reader{TdxMergedCharacterProperties()};
  auto merged = reader.ObtainMergedRunsPropertyValue(Story(), 0, 4);
  EXPECT_FALSE(merged->Options().GetValue(U::UseFontBold)) << "bold and regular";
  EXPECT_TRUE(merged->Options().GetValue(U::UseFontName));
  EXPECT_TRUE(merged->Options().GetValue(U::UseNoProof));

  // bold, a regular separator, bold: the separator does not count.
  Story().ApplyCharacterFormatting(2, 2, *TdxPieceTableModifiers::CreateRunFontBoldModifier(true));
  Story().InsertSeparator(2);
  const int32_t separator = 1;
  ASSERT_NE(dynamic_cast<TdxSeparatorTextRun*>(&Run(separator)), nullptr);
  // Were the separator counted, its regular weight would clear the bold flag, as in the first
  // check. The length of 5 below covers it and the four letters.
  InModelUpdate(Model, [&] { Run(separator).GetCharacterProperties()->SetFontBold(false); });
  merged = reader.ObtainMergedRunsPropertyValue(Story(), 0, 5);
  EXPECT_TRUE(merged->Options().GetValue(U::UseFontBold));
  EXPECT_TRUE(merged->Info().GetFontBold());

  // Applying sets what the value's flags name, and nothing else.
  TdxMergedCharacterProperties italic;
  italic.Info().SetFontItalic(true);
  italic.Info().SetBackColor(0xFF0000FF);
  italic.Options().SetValue(U::UseFontItalic, true);
  // Flagged, but this modifier does not handle the background, so the run gets no back colour of
  // its own.
  italic.Options().SetValue(U::UseBackColor, true);
  TdxFontPropertiesModifier apply(italic);
  Story().ApplyCharacterFormatting(0, 1, apply);
  EXPECT_TRUE(Run(0).GetFontItalic());
  EXPECT_TRUE(Run(0).GetFontBold());
  EXPECT_FALSE(Run(0).CharacterProperties().GetUseBackColor()) << "background is not the dialog's";
}

TEST_F(RunModifiers, ChangeCaseSkipsHiddenFieldCodeAndRemovesAStylesAllCaps) {
  Story().InsertPlainText(0, u"abcoderes");
  // The field code is "code" at 2 to 5 and the result is the 3 characters after it. Result view
  // hides the code, which is why the case change must skip it.
  Story().CreateField(2, 6, 3)->SetIsCodeView(false);
  auto& styles = *Model.GetCharacterStyles();
  const int32_t caps = styles.AddNewStyle(std::make_unique<TdxCharacterStyle>(&Model, u"Caps"));
  InModelUpdate(Model, [&] { styles.GetItem(caps)->CharacterProperties().SetAllCaps(true); });
  Story().ApplyCharacterStyle(0, 2, caps, false);
  // Without all caps at this point, the later check that it is gone would prove nothing.
  ASSERT_TRUE(Run(0).GetAllCaps());

  const int32_t steps = Model.History()->CurrentIndex();
  Story().ApplyCharacterFormatting(0, Story().GetDocumentEndLogPosition(),
                                   *TdxPieceTableModifiers::CreateUpperCaseModifier());
  EXPECT_EQ(Model.History()->CurrentIndex(), steps + 1) << "one undo step";
  std::vector<std::u16string> texts;
  // Field delimiters are runs too and shift the indexes, so the later pieces are looked up by
  // text.
  for (int32_t i = 0; i < RunCount(); ++i) texts.push_back(RunText(i));
  EXPECT_EQ(texts[0], u"AB");
  EXPECT_NE(std::find(texts.begin(), texts.end(), u"code"), texts.end()) << "hidden code stays";
  EXPECT_NE(std::find(texts.begin(), texts.end(), u"RES"), texts.end());
  EXPECT_FALSE(Run(0).GetAllCaps()) << "the style's all caps no longer hides the case";
  Model.Undo();
  EXPECT_TRUE(Run(0).GetAllCaps());
  EXPECT_EQ(RunText(0), u"ab");
}

TEST_F(RunModifiers, CharacterStylesAreAppliedAndReset) {
  Story().InsertPlainText(0, u"abcd");
  auto& styles = *Model.GetCharacterStyles();
  const int32_t style = styles.AddNewStyle(std::make_unique<TdxCharacterStyle>(&Model, u"Loud"));
  Story().ApplyCharacterFormatting(0, 4, *TdxPieceTableModifiers::CreateRunFontItalicModifier(true));
  // The last argument is left to its default here, which clears the run's own italic; the false
  // further down keeps it.
  Story().ApplyCharacterStyle(0, 2, style);
  EXPECT_EQ(Run(0).CharacterStyleIndex(), style);
  EXPECT_FALSE(Run(0).CharacterProperties().GetUseFontItalic()) << "the own formatting is reset";
  EXPECT_TRUE(Run(1).CharacterProperties().GetUseFontItalic());
  Story().ApplyCharacterStyle(2, 2, style, false);
  EXPECT_TRUE(Run(1).CharacterProperties().GetUseFontItalic());
  // Resetting puts the style index back to 0 and also clears the own italic that false had kept.
  InModelUpdate(Model, [&] { Story().ResetCharacterStyle(Run(1), 1); });
  EXPECT_EQ(Run(1).CharacterStyleIndex(), 0);
  EXPECT_FALSE(Run(1).CharacterProperties().GetUseFontItalic());
}
