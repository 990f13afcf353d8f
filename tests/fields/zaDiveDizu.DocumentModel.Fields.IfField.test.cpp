/*
 * Checks how an IF field compares its two operands and which of its two result arguments it hands
 * on. Operands that both read as numbers in the current culture are compared as numbers, others as
 * texts. The chosen argument is returned as a document fragment of its own, so its formatting
 * comes along and the case switches work on its characters.
 */
#include "fields/zaDiveDizu.DocumentModel.Fields.IfField.h"

#include "TestContentFields.h"
#include "TestCulture.h"

#include <string>
#include <utility>

using namespace velmo::test;

namespace {

class IfField : public TContentFieldTest {};

// As texts "10" would come before "9", so the first row shows a numeric comparison. 16777217 is
// 2^24 + 1, which single precision would round to 16777216 and call equal. Texts are compared with
// regard to case, "*" is an ordinary character, and the unknown operator "==" leads to the false
// argument.
TEST_F(IfField, ComparesNumbersAsNumbersAndOtherwiseTexts) {
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"{ IF 10 < 9 \"yes\" \"no\"|}", u"no"},
      {u"{ IF 9 < 10 \"yes\" \"no\"|}", u"yes"},
      {u"{ IF 10 >= 10 \"yes\" \"no\"|}", u"yes"},
      {u"{ IF 16777217 = 16777216 \"same\" \"different\"|}", u"different"},
      {u"{ IF 16777217 > 16777216 \"yes\" \"no\"|}", u"yes"},
      {u"{ IF abc < abd \"yes\" \"no\"|}", u"yes"},
      {u"{ IF abd <= abc \"yes\" \"no\"|}", u"no"},
      {u"{ IF Abc = abc \"yes\" \"no\"|}", u"no"},
      {u"{ IF Abc <> abc \"yes\" \"no\"|}", u"yes"},
      {u"{ IF abc = a* \"yes\" \"no\"|}", u"no"},
      {u"{ IF a* = a* \"yes\" \"no\"|}", u"yes"},
      {u"{ IF abc <> a* \"yes\" \"no\"|}", u"yes"},
      {u"{ IF abc == abc \"yes\" \"no\"|}", u"no"},
  };
  for (const auto& [markup, shown] : cases)
    EXPECT_EQ(CalculateText(markup), shown) << std::string(markup.begin(), markup.end());
}

TEST_F(IfField, NumbersAreReadInTheCulturesNotation) {
  TCultureScope culture("cs_CZ");
  // Read as texts, these would give "no", because "1" comes before "9"; "yes" shows that the comma
  // was taken as the decimal sign.
  EXPECT_EQ(CalculateText(u"{ IF 10,5 > 9,5 \"yes\" \"no\"|}"), u"yes");
  // With a decimal comma these are texts, and "1" comes before "9".
  EXPECT_EQ(CalculateText(u"{ IF 10.5 > 9.5 \"yes\" \"no\"|}"), u"no");
}

TEST_F(IfField, MissingResultArgumentsGiveAnEmptyResult) {
  EXPECT_EQ(CalculateText(u"{ IF 1 = 1|}"), u"");
  EXPECT_EQ(CalculateText(u"{ IF 1 = 2 \"yes\"|}"), u"");
  // Without blanks the operator is read from the wrong argument and is not recognised.
  EXPECT_EQ(CalculateText(u"{ IF 1<2 \"yes\"|}"), u"");
}

TEST_F(IfField, CopiesTheChosenArgumentWithItsFormatting) {
  TdxField& field = Field(u"{ IF 1 = 1 \"bold\" \"plain\"|}");
  // "{ IF 1 = 1 "" puts the true argument at 12.
  Model.BeginUpdate();
  const std::unique_ptr<TdxRunInfo> info = Story.ObtainAffectedRunInfo(12, 4);
  // The end index is inclusive, so the last run of the argument is made bold as well.
  for (int32_t i = info->Start().RunIndex(); i <= info->End().RunIndex(); ++i)
    Story.GetRuns()->GetItem(i)->GetCharacterProperties()->SetFontBold(true);
  Model.EndUpdate();
  const auto result = Calculate(field);
  ASSERT_NE(result, nullptr);
  // The value holds a document model rather than a string, hence ModelText for its text and the
  // look at its first run for the bold font.
  auto* model = static_cast<TdxDocumentModel*>(result->Value()->DocumentModel());
  EXPECT_EQ(ModelText(model), u"bold");
  EXPECT_TRUE(model->GetPieceTable()->GetRuns()->GetItem(0)->GetFontBold());
}

// The chosen argument is a document fragment: its letters change in place, the others
// keep their case.
TEST_F(IfField, CapsSwitchesRaiseFirstLettersOfTheFragmentAndKeepTheOthers) {
  // Blanks are kept as they are, and a letter after a hyphen starts a word: "wORDS-x" becomes
  // "WORDS-X". FirstCap stops after the first letter, and the switch word may be written in lower
  // case.
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"{ IF 1 = 1 \"hELLO wORLD\" \\* Caps|}", u"HELLO WORLD"},
      {u"{ IF 1 = 1 \"  two  wORDS-x\" \\* caps|}", u"  Two  WORDS-X"},
      {u"{ IF 1 = 1 \"hELLO wORLD\" \\* FirstCap|}", u"HELLO wORLD"},
      {u"{ IF 1 = 1 \"hELLO wORLD\" \\* Upper|}", u"HELLO WORLD"},
  };
  for (const auto& [markup, shown] : cases)
    EXPECT_EQ(CalculateText(markup), shown) << std::string(markup.begin(), markup.end());
}

// MERGEFORMAT replaces the default flag instead of being added to it.
TEST_F(IfField, KeepsTheCopiedFormattingUnlessMergeFormatAsks) {
  EXPECT_EQ(Parse<TdxIfField>(Field(u"{ IF 1 = 1 a|}"))->GetCharacterFormatFlag(),
            TdxFieldResultOptions{TdxFieldResultOption::DoNotApplyFieldCodeFormatting});
  EXPECT_EQ(Parse<TdxIfField>(Field(u"{ IF 1 = 1 a \\* MERGEFORMAT|}"))->GetCharacterFormatFlag(),
            TdxFieldResultOptions{TdxFieldResultOption::MergeFormat});
}

}  // namespace
