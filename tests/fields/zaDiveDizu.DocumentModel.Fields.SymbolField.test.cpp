/*
 * Checks SYMBOL, which turns a character code into a single character. Calculation gives either a
 * null value, when the code cannot be used, or a small model whose first run holds the character.
 * The font and size switches are looked at twice, on the parsed field and on that run.
 */
#include "fields/zaDiveDizu.DocumentModel.Fields.SymbolField.h"

#include "TestFieldCalculation.h"
#include "model/TestStoryText.h"
#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

#include <string>

using namespace velmo::test;

namespace {

class SymbolField : public TFieldCalculation {};

TEST_F(SymbolField, TheCodeGivesOneCharacterOrClearsTheResult) {
  const struct {
    const char16_t* Code;
    char16_t Expected;  // 0: the shared null value
  } cases[] = {
      {u"SYMBOL 0x41", u'A'},        {u"SYMBOL 65", u'A'},           {u"SYMBOL 128", u'\u20AC'},
      {u"SYMBOL 128 \\u", u'\u0080'}, {u"SYMBOL 300", 0},             {u"SYMBOL 300 \\u", u'\u012C'},
      {u"SYMBOL 65535 \\u", u'\uFFFF'}, {u"SYMBOL 65536 \\u", 0},     {u"SYMBOL 0X41", 0},
      {u"SYMBOL abc", 0},            {u"SYMBOL -1", 0},              {u"SYMBOL", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Utf16ToUtf8(c.Code));
    const auto value = Calculate(c.Code);
    ASSERT_NE(value, nullptr);
    if (c.Expected == 0) {
      EXPECT_TRUE(value->IsNull());
      continue;
    }
    ASSERT_NE(value->DocumentModel(), nullptr);
    TdxPieceTable& story = ResultStory(*value);
    const TdxTextRunBase* run = static_cast<TdxTextRunBase*>(story.GetRuns()->GetItem(0));
    ASSERT_TRUE(static_cast<const TdxTextRun*>(run)->IsFieldSymbolRun());
    // The \r is the mark of the paragraph that ends the result story.
    EXPECT_EQ(StoryText(story), std::u16string(1, c.Expected) + u"\r");
  }
}

TEST_F(SymbolField, FontAndSizeSwitchesFormatTheCharacter) {
  const auto field = Parse<TdxSymbolField>(u"SYMBOL 65 \\f Wingdings \\s 12 \\a");
  ASSERT_NE(field, nullptr);
  // The size is kept doubled, so half points stay whole numbers: 12 becomes 24.
  EXPECT_EQ(field->DoubleFontSize(), 24);
  EXPECT_EQ(field->FontName(), u"Wingdings");
  EXPECT_TRUE(field->IsAnsiCharacter());

  const auto value = Calculate(u"SYMBOL 65 \\f Wingdings \\s 12");
  auto* run = static_cast<TdxTextRunBase*>(ResultStory(*value).GetRuns()->GetItem(0));
  EXPECT_EQ(run->GetDoubleFontSize(), 24);
  EXPECT_EQ(run->GetFontName(), u"Wingdings");
  EXPECT_TRUE(value->Options().Contains(TdxFieldResultOption::DoNotApplyFieldCodeFormatting));
}

TEST_F(SymbolField, WithoutSwitchesTheCharacterKeepsTheDocumentsFormatting) {
  const auto field = Parse<TdxSymbolField>(u"SYMBOL 65");
  // 0 and an empty name mean that no switch was given; the run then has the same size as the
  // document's own first run.
  EXPECT_EQ(field->DoubleFontSize(), 0);
  EXPECT_EQ(field->FontName(), u"");
  const auto value = Calculate(u"SYMBOL 65");
  auto* run = static_cast<TdxTextRunBase*>(ResultStory(*value).GetRuns()->GetItem(0));
  EXPECT_EQ(run->GetDoubleFontSize(), static_cast<TdxTextRunBase*>(Main().GetRuns()->GetItem(0))->GetDoubleFontSize());
}

TEST_F(SymbolField, ASizeThatIsNoIntegerMakesTheCodeUnparsable) {
  // A bad size makes the whole parse fail with null, unlike a bad character code, which still
  // gives a null value when calculated.
  EXPECT_EQ(Parse<TdxSymbolField>(u"SYMBOL 65 \\s big"), nullptr);
}

TEST_F(SymbolField, UpdateKinds) {
  using enum TdxUpdateFieldOperationType;
  // PasteFromIE is the kind left out of this set.
  EXPECT_EQ(TdxSymbolField().GetAllowedUpdateFieldTypes(nullptr),
            (TdxUpdateFieldOperationTypes{Load, Copy, Normal, CreateModelForExport}));
}

}  // namespace
