#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Simple.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "TestSimpleModelFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace velmo::test;
using U = TzaDiveDizuUsedCharacterFormattingOption;

namespace {

constexpr TdxAlphaColor Red = 0xFFFF0000;
constexpr TdxAlphaColor Green = 0xFF00FF00;
constexpr TdxAlphaColor Blue = 0xFF0000FF;

// "abcdef" in two runs, "abc" and "def"; a character style "Old" that sets bold and
// red; the built-in "Hyperlink" style sets blue and a single underline.
class CharacterStyleModifiers : public TSimpleModelTest<> {
protected:
  void SetUp() override {
    InUpdate([&] { Story().InsertTextCore(0, 0, false, u"abcdef"); });
    InUpdate([&] { Story().SplitTextRun(0, 0, 3); });
    auto& styles = *Model.GetCharacterStyles();
    Old = styles.AddNewStyle(std::make_unique<TdxCharacterStyle>(&Model, u"Old"));
    InUpdate([&] {
      styles.GetItem(Old)->CharacterProperties().SetFontBold(true);
      styles.GetItem(Old)->CharacterProperties().SetForeColor(Red);
    });
    Hyperlink = Model.GetCharacterStyleIndexByName(u"Hyperlink");
  }
  TdxTextRunBase& Run(int32_t AIndex) { return *Story().GetRuns()->GetItem(AIndex); }
  TdxUsedCharacterFormattingOptions Own(int32_t AIndex) {
    return Run(AIndex).CharacterProperties().GetInfo().Options().Value();
  }
  // Applies the modifier to the first run as one step; true when it made one step.
  bool ApplyToFirstRun(TdxRunPropertyModifierBase& AModifier) {
    const int32_t steps = Model.History()->CurrentIndex();
    ApplyRunPropertyModifier(Story(), 0, 3, AModifier);
    return Model.History()->CurrentIndex() == steps + 1;
  }

  int32_t Old = -1;
  int32_t Hyperlink = -1;
};

}  // namespace

TEST_F(CharacterStyleModifiers, KeepingTheOldStyleMakesItsLookDirectFormatting) {
  struct TCase {
    bool ApplyDefaultHyperlinkStyle;
    TdxUsedCharacterFormattingOptions Ignored;
    TdxAlphaColor ForeColor;
  };
  for (const TCase& c : {TCase{false, {}, Red}, TCase{true, {}, Blue}, TCase{true, {U::UseForeColor}, Red}}) {
    SCOPED_TRACE(c.ApplyDefaultHyperlinkStyle);
    InUpdate([&] {
      Run(0).SetCharacterStyleIndex(Old);
      Run(0).GetCharacterProperties()->SetFontItalic(true);
      Run(0).GetCharacterProperties()->SetFontUnderlineType(TzaDiveDizuUnderlineType::Double);
    });
    const auto modifier = TdxRunCharacterStyleModifier::CreateRunCharacterStyleKeepOldStyleProperties(
        Hyperlink, c.ApplyDefaultHyperlinkStyle, c.Ignored);
    EXPECT_TRUE(ApplyToFirstRun(*modifier));
    EXPECT_EQ(Run(0).CharacterStyleIndex(), Hyperlink);
    EXPECT_TRUE(Run(0).CharacterProperties().GetUseFontBold()) << "the old style's bold is the run's own";
    EXPECT_TRUE(Run(0).GetFontBold());
    EXPECT_TRUE(Run(0).GetFontItalic());
    EXPECT_EQ(Run(0).GetForeColor(), c.ForeColor);
    EXPECT_EQ(Run(0).GetFontUnderlineType(), c.ApplyDefaultHyperlinkStyle ? TzaDiveDizuUnderlineType::Single
                                                                          : TzaDiveDizuUnderlineType::Double);
    EXPECT_EQ(Run(1).CharacterStyleIndex(), 0) << "outside the range";
    EXPECT_FALSE(ApplyToFirstRun(*modifier)) << "a run in the style is left alone";
    Model.Undo();
    EXPECT_EQ(Run(0).CharacterStyleIndex(), Old);
    EXPECT_EQ(Own(0), (TdxUsedCharacterFormattingOptions{U::UseFontItalic, U::UseFontUnderlineType}));
    Model.Undo();
  }
}

TEST_F(CharacterStyleModifiers, ReplacingStylePropertiesTakesTheSourceForWhatTheStyleSets) {
  TdxMergedCharacterProperties source;
  source.Info().SetForeColor(Green);
  source.Info().SetFontUnderlineType(TzaDiveDizuUnderlineType::None);
  source.Info().SetFontItalic(true);
  source.Options() = TdxCharacterFormattingOptions(TdxCharacterFormattingOptions::GetRootCharacterFormattingOption());
  InUpdate([&] {
    for (int32_t i : {0, 1}) Run(i).SetCharacterStyleIndex(i == 0 ? Hyperlink : Old);
    Run(0).GetCharacterProperties()->SetFontBold(true);
  });
  const auto modifier = TdxRunCharacterStyleModifier::CreateReplaceRunCharacterStyleProperties(Hyperlink, source);
  const int32_t steps = Model.History()->CurrentIndex();
  ApplyRunPropertyModifier(Story(), 0, 6, *modifier);
  EXPECT_EQ(Model.History()->CurrentIndex(), steps + 1);
  EXPECT_EQ(Run(0).CharacterStyleIndex(), 0);
  EXPECT_EQ(Own(0), (TdxUsedCharacterFormattingOptions{U::UseFontBold, U::UseForeColor, U::UseFontUnderlineType}));
  EXPECT_EQ(Run(0).GetForeColor(), Green);
  EXPECT_EQ(Run(0).GetFontUnderlineType(), TzaDiveDizuUnderlineType::None);
  EXPECT_FALSE(Run(0).GetFontItalic()) << "the style does not set italic";
  EXPECT_EQ(Run(1).CharacterStyleIndex(), Old) << "another style";
  Model.Undo();
  EXPECT_EQ(Run(0).CharacterStyleIndex(), Hyperlink);
  EXPECT_EQ(Own(0), TdxUsedCharacterFormattingOptions{U::UseFontBold});
}

TEST_F(CharacterStyleModifiers, ARangeInsideOneRunChangesOnlyItsMiddle) {
  TdxRunCharacterStyleModifier modifier(Old, false);
  ApplyRunPropertyModifier(Story(), 1, 1, modifier);
  ASSERT_EQ(Story().GetRuns()->GetCount(), 5);
  const std::vector<int32_t> styles{0, Old, 0, 0, 0};
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(Run(i).CharacterStyleIndex(), styles[i]) << i;
  TdxRunCharacterStyleModifier back(0, false);
  ApplyRunPropertyModifier(Story(), 0, 6, back);
  EXPECT_EQ(Story().GetRuns()->GetCount(), 2) << "equal runs inside the range join; the mark never";
  EXPECT_THROW(ApplyRunPropertyModifier(Story(), -1, 1, modifier), EzaDiveDizuException);
  EXPECT_THROW(ApplyRunPropertyModifier(Story(), 0, 0, modifier), EzaDiveDizuException);
}

TEST_F(CharacterStyleModifiers, ResettingClearsTheRunsOwnFormattingFirst) {
  InUpdate([&] { Run(0).GetCharacterProperties()->SetFontItalic(true); });
  TdxRunCharacterStyleModifier modifier(Old, true);
  EXPECT_TRUE(ApplyToFirstRun(modifier));
  EXPECT_EQ(Own(0), TdxUsedCharacterFormattingOptions{});
  EXPECT_EQ(Run(0).CharacterStyleIndex(), Old);
}

TEST_F(CharacterStyleModifiers, TheValueOverARangeIsUniformOrTheFirstRuns) {
  InUpdate([&] { Run(1).SetCharacterStyleIndex(Old); });
  const TdxRunCharacterStyleModifier modifier(0, false);
  int32_t value = -1;
  EXPECT_FALSE(modifier.ObtainRunsPropertyValue(Story(), 0, 6, value));
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(modifier.ObtainRunsPropertyValue(Story(), 3, 2, value));
  EXPECT_EQ(value, Old);
  TdxInputPosition position(&Story());
  position.SetCharacterStyleIndex(Old);
  EXPECT_EQ(modifier.GetInputPositionPropertyValue(position), Old);
  EXPECT_THROW(modifier.ObtainMergedRunsPropertyValue(Story(), 0, 6), EPlatformException);
}
