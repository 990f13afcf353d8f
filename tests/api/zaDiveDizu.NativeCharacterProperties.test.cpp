/*
 * Tests character formatting through the API, for text ranges, character styles and the document
 * defaults. A range is formatted between BeginUpdateCharacters and EndUpdateCharacters: writes
 * gather in the properties object and reach the runs only at the end, as one undo step. Most tests
 * therefore write through such a bracket and then inspect the runs directly or through a second
 * bracket. The failure tests check that a refused end still releases the model's update lock.
 */
#include "api/zaDiveDizu.NativeCharacterProperties.h"

#include "api/zaDiveDizu.NativeProperties.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "support/TestSupport.h"
#include "ApiTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace velmo::test {
namespace {

using TCharacters = TdxApiRef<IzaDiveDizuCharacterProperties>;

class NativeCharacterProperties : public TApiTest {
protected:
  // "aaabbb" with the two halves formatted by the model's own modifiers.
  void TwoRuns(const std::function<void(int32_t AStart)>& AFormatHalf) {
    // Expects an empty document, since SetText inserts in front of what is there. The halves then
    // start at 0 and 3.
    SetText(u"aaabbb");
    AFormatHalf(0);
    AFormatHalf(3);
  }
  // Formats through the model and not through the API, so the starting state does not depend on
  // the calls under test.
  void Bold(int32_t AStart, int32_t ALength, bool AValue) {
    TdxRunFontBoldModifier modifier(AValue);
    MainStory().ApplyCharacterFormatting(AStart, ALength, modifier);
  }
  TCharacters Begin(int32_t AStart, int32_t ALength) { return Document()->BeginUpdateCharacters(AStart, ALength); }
  // Reads through a bracket of its own that changes nothing.
  template <class TGetter>
  auto ReadBack(int32_t AStart, int32_t ALength, TGetter AGetter) {
    // The value is read while the bracket is open, and the bracket is closed before returning so
    // that no update stays open for the next step.
    TCharacters properties = Begin(AStart, ALength);
    auto result = AGetter(*properties);
    Document()->EndUpdateCharacters(properties.Get());
    return result;
  }
  const TdxTextRunBase& RunAt(int32_t ALogPosition) {
    // A length of 1 is enough to find the run that holds the character at this position.
    return *MainStory().GetRuns()->GetItem(MainStory().FindRunInfo(ALogPosition, 1)->Start().RunIndex());
  }
  int32_t UndoSteps() { return Model().History()->CurrentIndex(); }
};

// An empty result has two causes: a half without a bold of its own, or two halves that disagree.
// True with unset and true with false therefore both read as empty.
TEST_F(NativeCharacterProperties, BoldOverTwoRunsReadsTheValueOnlyWhenBothSetItAlike) {
  struct TCase {
    std::optional<bool> First, Second, Expected;
  };
  const TCase cases[] = {
      {true, true, true}, {false, false, false}, {true, std::nullopt, std::nullopt}, {true, false, std::nullopt}};
  for (const TCase& c : cases) {
    TwoRuns([&](int32_t AStart) {
      const std::optional<bool>& own = AStart == 0 ? c.First : c.Second;
      // An unset half gets no modifier at all, which is different from setting bold to false.
      if (own) Bold(AStart, 3, *own);
    });
    EXPECT_EQ(ReadBack(0, 6, [](IzaDiveDizuCharacterProperties& AProps) { return AProps.GetBold(); }), c.Expected);
    // Without this the next case would insert its text in front of the old one and inherit its
    // formatting.
    Document()->Delete(Document()->GetRange().Get());
  }
}

// A range reports what the runs set themselves, not the merged look. Bold that comes from a style
// is therefore visible in the merged formatting but empty in the range's properties.
TEST_F(NativeCharacterProperties, BoldOnlyFromTheCharacterStyleIsEmptyOnTheRangeAndTrueOnTheStyle) {
  SetText(u"styled");
  TdxCharacterStyleCollection& styles = *Model().GetCharacterStyles();
  const int32_t index = styles.AddNewStyle(std::make_unique<TdxCharacterStyle>(&Model(), u"Loud"));
  TdxCharacterProperties& styleProperties = styles.GetItem(index)->CharacterProperties();
  TdxApiRef<IzaDiveDizuCharacterPropertiesBase> style =
      TdxNativeProperties::GetNativeSimpleCharacterProperties(styleProperties);
  style->SetBold(true);
  MainStory().ApplyCharacterStyle(0, 6, index);

  // Confirms first that the style took effect, so that the empty value below cannot come from a
  // style that was never applied.
  ASSERT_TRUE(RunAt(0).GetMergedCharacterFormatting().GetFontBold());
  EXPECT_EQ(ReadBack(0, 6, [](IzaDiveDizuCharacterProperties& AProps) { return AProps.GetBold(); }), std::nullopt);
  EXPECT_EQ(style->GetBold(), true);
  EXPECT_EQ(style->GetItalic(), std::nullopt);
  style->SetBold(std::nullopt);
  EXPECT_FALSE(styleProperties.GetUseFontBold()) << "an empty value resets the style's own bold";
}

TEST_F(NativeCharacterProperties, BoldSizeAndFontSetOnARangeReadBackAndReachTheRuns) {
  SetText(u"one two");
  TCharacters properties = Begin(0, 3);
  properties->SetBold(true);
  properties->SetFontSize(14.0f);
  properties->SetFontName(u"Liberation Serif");
  EXPECT_EQ(properties->GetBold(), true) << "reads see the values as written";
  // Until the end call the new values live in the properties object only, while the run keeps its
  // old formatting.
  EXPECT_FALSE(RunAt(0).GetMergedCharacterFormatting().GetFontBold()) << "nothing is written before the end";
  Document()->EndUpdateCharacters(properties.Get());

  TCharacters again = Begin(0, 3);
  EXPECT_EQ(again->GetBold(), true);
  EXPECT_EQ(again->GetFontSize(), 14.0f);
  EXPECT_EQ(again->GetFontName(), TdxString(u"Liberation Serif"));
  Document()->EndUpdateCharacters(again.Get());
  EXPECT_FALSE(RunAt(4).GetMergedCharacterFormatting().GetFontBold()) << "the rest of the text stays";
}

// 10.75 points are 21.5 half points, cut to 21, which reads back as 10.5. The cut already shows in
// the object before the end call, not just after storing.
TEST_F(NativeCharacterProperties, FontSizeIsStoredInHalfPointsCutTowardZero) {
  SetText(u"size");
  TCharacters properties = Begin(0, 4);
  properties->SetFontSize(10.75f);
  EXPECT_EQ(properties->GetFontSize(), 10.5f);
  Document()->EndUpdateCharacters(properties.Get());
  EXPECT_EQ(RunAt(0).CharacterProperties().GetDoubleFontSize(), 21);
  EXPECT_EQ(ReadBack(0, 4, [](IzaDiveDizuCharacterProperties& AProps) { return AProps.GetFontSize(); }), 10.5f);
}

// An empty value is a write of its own kind: it drops the run's size, and the merged size falls
// back to the document default. Leaving the property untouched would keep the 20 points.
TEST_F(NativeCharacterProperties, AnEmptyFontSizeRemovesTheRunsOwnSize) {
  SetText(u"size");
  TdxRunFontSizePropertyModifier size(20.0f);
  MainStory().ApplyCharacterFormatting(0, 4, size);
  ASSERT_TRUE(RunAt(0).CharacterProperties().GetUseDoubleFontSize());
  TCharacters properties = Begin(0, 4);
  properties->SetFontSize(std::nullopt);
  Document()->EndUpdateCharacters(properties.Get());
  EXPECT_FALSE(RunAt(0).CharacterProperties().GetUseDoubleFontSize());
  EXPECT_EQ(RunAt(0).GetMergedCharacterFormatting().GetDoubleFontSize(),
            Model().GetDefaultCharacterProperties()->GetDoubleFontSize());
}

// Subscript and superscript share one script value. Writing false clears it only when it holds
// that same script, so SetSubscript(false) turns Subscript into Normal but leaves Superscript as
// it is.
TEST_F(NativeCharacterProperties, ClearingOneScriptLeavesTheOtherScriptAlone) {
  using S = TdxCharacterFormattingScript;
  struct TCase {
    S Before;
    bool ClearSubscript;
    S Expected;
  };
  const TCase cases[] = {{S::Superscript, true, S::Superscript},
                         {S::Subscript, true, S::Normal},
                         {S::Subscript, false, S::Subscript},
                         {S::Superscript, false, S::Normal}};
  for (const TCase& c : cases) {
    SetText(u"x");
    TdxRunScriptModifier script(c.Before);
    MainStory().ApplyCharacterFormatting(0, 1, script);
    TCharacters properties = Begin(0, 1);
    if (c.ClearSubscript)
      properties->SetSubscript(false);
    else
      properties->SetSuperscript(false);
    Document()->EndUpdateCharacters(properties.Get());
    EXPECT_EQ(RunAt(0).CharacterProperties().GetScript(), c.Expected);
    // Each case needs a document that holds nothing but its own "x", so the text is deleted before
    // the next round.
    Document()->Delete(Document()->GetRange().Get());
  }
}

TEST_F(NativeCharacterProperties, AllWritesOfOneRangeObjectAreOneUndoStepAppliedAtTheEnd) {
  SetText(u"aaa");
  Bold(0, 3, false);
  // This goes in front of the first text and gives "bbbaaa", so positions 0 and 4 below check one
  // character from each insertion.
  SetText(u"bbb");
  // Taken after the setup, so that only the steps added by the bracket are counted.
  const int32_t steps = UndoSteps();
  TCharacters properties = Begin(0, 6);
  properties->SetStrikeoutColor(0xFF00FF00);
  properties->SetBold(true);
  properties->SetItalic(true);
  EXPECT_FALSE(RunAt(0).CharacterProperties().GetUseStrikeoutColor());
  Document()->EndUpdateCharacters(properties.Get());

  // Three properties over six characters still add a single step, and the one Undo below takes all
  // of them back.
  EXPECT_EQ(UndoSteps(), steps + 1);
  for (const int32_t position : {0, 4}) {
    EXPECT_EQ(RunAt(position).CharacterProperties().GetStrikeoutColor(), 0xFF00FF00u) << position;
    EXPECT_TRUE(RunAt(position).GetMergedCharacterFormatting().GetFontBold()) << position;
  }
  Model().History()->Undo();
  for (const int32_t position : {0, 4}) {
    EXPECT_FALSE(RunAt(position).CharacterProperties().GetUseStrikeoutColor()) << position;
    EXPECT_FALSE(RunAt(position).CharacterProperties().GetUseFontItalic()) << position;
    EXPECT_FALSE(RunAt(position).GetMergedCharacterFormatting().GetFontBold()) << position;
  }
  // This flag says that the run sets bold itself, not that it is bold. The value set at the
  // beginning was false, so the merged bold is off while the flag is on.
  EXPECT_EQ(RunAt(0).CharacterProperties().GetUseFontBold(), true) << "the own bold of before is back";
}

// The defaults are what other formatting falls back to, so they must keep a value. Writing an
// empty value counts as a reset and is refused with the same message, while a real value is
// accepted.
TEST_F(NativeCharacterProperties, TheDocumentDefaultsRefuseToBeReset) {
  TdxApiRef<IzaDiveDizuCharacterPropertiesBase> defaults =
      TdxNativeProperties::GetDefaultCharacterProperties(*Model().GetDefaultCharacterProperties());
  EXPECT_EQ(MessageOf([&] { defaults->Reset(); }), u"Can not reset default style settings.");
  EXPECT_EQ(MessageOf([&] { defaults->SetBold(std::nullopt); }), u"Can not reset default style settings.");
  defaults->SetItalic(true);
  EXPECT_EQ(defaults->GetItalic(), true);
  EXPECT_TRUE(Model().GetDefaultCharacterProperties()->GetFontItalic());
}

// A failed apply must not leave the document locked in the update of the Begin call.
TEST_F(NativeCharacterProperties, AFailingEndClosesTheUpdateAndTheDocumentStaysEditable) {
  SetText(u"text");
  // A zero length is accepted here; the error comes only when the end call applies the formatting.
  TCharacters empty = Begin(2, 0);
  empty->SetBold(true);
  EXPECT_EQ(MessageOf([&] { Document()->EndUpdateCharacters(empty.Get()); }), u"'0' is not a valid value for 'length'");
  EXPECT_FALSE(Model().GetIsUpdateLocked());

  // Not used by name later, but it opens the update that the end call with a null object has to
  // close even though it throws.
  TCharacters opened = Begin(0, 4);
  EXPECT_THROW(Document()->EndUpdateCharacters(nullptr), EPlatformInvalidCast);
  EXPECT_FALSE(Model().GetIsUpdateLocked());

  // After two failed brackets, an ordinary one must still add exactly one undo step that can be
  // undone.
  const int32_t steps = UndoSteps();
  TCharacters properties = Begin(0, 4);
  properties->SetBold(true);
  Document()->EndUpdateCharacters(properties.Get());
  EXPECT_EQ(UndoSteps(), steps + 1);
  Model().History()->Undo();
  EXPECT_FALSE(RunAt(0).GetMergedCharacterFormatting().GetFontBold());
}

// A negative length is treated like zero: Begin takes it and the end call raises with the number
// in the message. The lock is checked after each case, since one left behind would affect the
// next.
TEST_F(NativeCharacterProperties, ARangeWithoutCharactersIsRefusedAtTheEndOnly) {
  SetText(u"text");
  const std::pair<int32_t, const char16_t*> cases[] = {{0, u"'0' is not a valid value for 'length'"},
                                                       {-2, u"'-2' is not a valid value for 'length'"}};
  for (const auto& c : cases) {
    TCharacters properties = Begin(3, c.first);
    EXPECT_EQ(MessageOf([&] { Document()->EndUpdateCharacters(properties.Get()); }), c.second);
    EXPECT_FALSE(Model().GetIsUpdateLocked()) << c.first;
  }
}

// From 1, a length of 100 would run far beyond the three letters. It is cut instead of refused, so
// "bc" gets the underline.
TEST_F(NativeCharacterProperties, TheRangeIsCutAtTheFinalParagraphMark) {
  SetText(u"abc");
  TCharacters properties = Begin(1, 100);
  properties->SetUnderline(TzaDiveDizuUnderlineType::Double);
  Document()->EndUpdateCharacters(properties.Get());
  EXPECT_EQ(RunAt(2).CharacterProperties().GetFontUnderlineType(), TzaDiveDizuUnderlineType::Double);
  // The first letter lies before the range and must stay without an underline setting of its own.
  EXPECT_FALSE(RunAt(0).CharacterProperties().GetUseFontUnderlineType());
}

}  // namespace
}  // namespace velmo::test
