/*
 * Checks how the scanner cuts a field code into tokens: their kinds, texts and places in the
 * story. Markup is built into a field, an iterator over that field is handed to a scanner, and the
 * tokens are drawn one by one until the end token. The first token decides how the rest is read,
 * as an expression, as EQ instructions or as ordinary switches and text. Most codes stand in a
 * table run as parameterized tests; separate tests cover peeking, positions and nested fields
 * taken as a whole. A Czech culture is in force throughout the fixture, which fixes the decimal
 * comma and the ";" separator.
 */
#include "fields/zaDiveDizu.DocumentModel.Fields.FieldScanner.h"

#include "TestCulture.h"
#include "TestFieldStory.h"
#include "model/TestSimpleDocumentModel.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace velmo::test;

namespace {

// The defaulted comparison needs both kind and text to match, so whole token lists can be compared
// in one expectation.
struct TExpectedToken {
  TdxTokenKind Kind;
  std::u16string Value;
  bool operator==(const TExpectedToken&) const = default;
};

// gtest finds this overload through the type's namespace and uses it in failure messages. Each
// UTF-16 unit is narrowed to one char, so texts outside ASCII would not print readably.
void PrintTo(const TExpectedToken& AToken, std::ostream* AStream) {
  *AStream << static_cast<int>(AToken.Kind) << " \"" << std::string(AToken.Value.begin(), AToken.Value.end()) << '"';
}

class FieldScanner : public ::testing::Test {
protected:
  // The scanner takes over the iterator and is itself held by the fixture. The reference returned
  // here ends with the next call, which replaces the scanner.
  TdxFieldScanner& ScannerOf(const std::u16string& AMarkup) {
    TdxField& field = BuildField(Model.Main(), AMarkup);
    Scanner = std::make_unique<TdxFieldScanner>(std::make_unique<TdxDocumentFieldIterator>(Model.Main(), field),
                                                Model.Main());
    return *Scanner;
  }
  // Every token up to and with the end token.
  std::vector<std::shared_ptr<IdxToken>> Scan(const std::u16string& AMarkup) {
    TdxFieldScanner& scanner = ScannerOf(AMarkup);
    // The first token is scanned at once so that back() is valid in the loop. The limit of 50
    // tokens ends the loop if no end token comes, and the test then fails instead of hanging.
    std::vector<std::shared_ptr<IdxToken>> result{scanner.Scan()};
    while (result.back()->GetActualKind() != TdxTokenKind::Eof && result.size() < 50) result.push_back(scanner.Scan());
    return result;
  }
  std::vector<TExpectedToken> Tokens(const std::u16string& AMarkup) {
    std::vector<TExpectedToken> result;
    for (const auto& token : Scan(AMarkup)) result.push_back({token->GetActualKind(), token->GetTokenValue()});
    return result;
  }

  // Declared first, so the culture is set before the model and scanner are made and is restored
  // after they are gone.
  TCultureScope Culture{"cs_CZ"};  // decimal comma, list separator ";"
  TTestSimpleDocumentModel Model;
  std::unique_ptr<TdxFieldScanner> Scanner;
};

using enum TdxTokenKind;

// Name becomes part of the gtest name, so it must be unique in the table and made of letters,
// digits or underscores.
struct TScanCase {
  const char* Name;
  std::u16string Markup;
  std::vector<TExpectedToken> Expected;
};

// A letter switch takes at most two letters and is lower-cased: "\MX1" gives "\mx" and the text
// "1", and "\abc" gives "\ab" and "c". In an expression "2,5" is one constant under the Czech
// culture. A formatting switch ends the expression, so the 0 after "\#" is Text and not Constant.
// "=" opens an expression only as the first token; after a quoted text "=c" is plain text. When a
// nested field is met in passing, its result is read in place of its code, so "{ PAGE |5}x" yields
// "5x".
const TScanCase ScanCases[] = {
    {"SwitchAfterLowerCaseTypeWord", u"{ page \\* MERGEFORMAT|}",
     {{Simple, u"PAGE"}, {GeneralFormattingSwitchBegin, u"\\*"}, {Text, u"MERGEFORMAT"}, {Eof, u""}}},
    {"LetterSwitchIsLowerCasedAndEndsAtTheDigit", u"{SEQ \\MX1|}",
     {{Simple, u"SEQ"}, {FieldSwitchCharacter, u"\\mx"}, {Text, u"1"}, {Eof, u""}}},
    {"ThirdLetterStartsTheNextToken", u"{SEQ \\abc|}",
     {{Simple, u"SEQ"}, {FieldSwitchCharacter, u"\\ab"}, {Text, u"c"}, {Eof, u""}}},
    {"FormulaIsAnExpression", u"{=2+3|}", {{OpEQ, u"="}, {Constant, u"2"}, {OpPLUS, u"+"}, {Constant, u"3"}, {Eof, u""}}},
    {"UnknownFirstWordGoesOnWithInstructions", u"{ NOSUCH x \\y|}",
     {{Invalid, u"NOSUCH"}, {Text, u"x"}, {FieldSwitchCharacter, u"\\y"}, {Eof, u""}}},
    {"WhiteSpaceOnly", u"{   |}", {{Eof, u""}}},
    {"EmptyCode", u"{|}", {{Eof, u""}}},
    {"QuotedTextReadsANestedFieldsResult", u"{ IF \"a{ PAGE |7}b\"|}", {{Simple, u"IF"}, {QuotedText, u"a7b"}, {Eof, u""}}},
    {"UnterminatedQuoteRunsToTheEnd", u"{ REF \"abc d|}", {{Simple, u"REF"}, {QuotedText, u"abc d"}, {Eof, u""}}},
    {"EscapedQuoteStaysInTheText", u"{ REF \"a\\\"b\" c|}",
     {{Simple, u"REF"}, {QuotedText, u"a\"b"}, {Text, u"c"}, {Eof, u""}}},
    {"NestedResultIsPartOfTheCode", u"{ REF { PAGE |5}x y|}",
     {{Simple, u"REF"}, {Text, u"5x"}, {Text, u"y"}, {Eof, u""}}},
    {"SymbolSwitches", u"{ DATE \\@ \"d.M.\" \\! \\# 0 \\$|}",
     {{Simple, u"DATE"}, {DateAndTimeFormattingSwitchBegin, u"\\@"}, {QuotedText, u"d.M."},
      {FieldSwitchCharacter, u"\\!"}, {NumericFormattingSwitchBegin, u"\\#"}, {Text, u"0"},
      {FieldSwitchCharacter, u"\\"}, {Text, u"$"}, {Eof, u""}}},
    {"ExpressionOperatorsAndFunctions", u"{=SUM(1;2,5) <= 3 <> 4>=5%|}",
     {{OpEQ, u"="}, {FunctionName, u"SUM"}, {OpenParenthesis, u"("}, {Constant, u"1"}, {SeparatorChar, u";"},
      {Constant, u"2,5"}, {CloseParenthesis, u")"}, {OpLOWEQ, u"<="}, {Constant, u"3"}, {OpNEQ, u"<>"},
      {Constant, u"4"}, {OpHIEQ, u">="}, {Constant, u"5"}, {Percent, u"%"}, {Eof, u""}}},
    {"SwitchEndsTheExpression", u"{=a \\# 0|}",
     {{OpEQ, u"="}, {Text, u"a"}, {NumericFormattingSwitchBegin, u"\\#"}, {Text, u"0"}, {Eof, u""}}},
    {"EqSwitchesAndInstructions", u"{ EQ \\f(1 ;2) \\x|}",
     {{Eq, u"EQ"}, {FieldSwitchCharacter, u"\\f"}, {OpenParenthesis, u"("}, {Text, u"1 "}, {SeparatorChar, u";"},
      {Text, u"2"}, {CloseParenthesis, u")"}, {FieldSwitchCharacter, u"\\x"}, {Eof, u""}}},
    {"QuotedFirstTokenLeadsToInstructions", u"{\"a b\" =c|}", {{QuotedText, u"a b"}, {Text, u"=c"}, {Eof, u""}}},
    {"KeywordKinds", u"{ AUTHOR|}", {{DocPropertyInfoCommon, u"AUTHOR"}, {Eof, u""}}},
};

// Prints the case's name in place of a dump of the object's bytes.
void PrintTo(const TScanCase& ACase, std::ostream* AStream) { *AStream << ACase.Name; }

// FieldScanner already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in Test a second time.
class FieldScannerCases : public FieldScanner, public ::testing::WithParamInterface<TScanCase> {};

TEST_P(FieldScannerCases, YieldsTheTokens) { EXPECT_EQ(Tokens(GetParam().Markup), GetParam().Expected); }

INSTANTIATE_TEST_SUITE_P(Codes, FieldScannerCases, ::testing::ValuesIn(ScanCases),
                         [](const auto& AInfo) { return std::string(AInfo.param.Name); });

// The table checks GetActualKind, which is Invalid for such a word. Here the number behind GetKind
// is pinned as well.
TEST_F(FieldScanner, UnknownFirstWordHasKind255) {
  const auto tokens = Scan(u"{ NOSUCH|}");
  EXPECT_EQ(tokens[0]->GetKind(), 255);
}

TEST_F(FieldScanner, TokensKnowWhereTheyStandInTheStory) {
  // Log positions: 0 the code start mark, "page" at 2, "\*" at 7, the word at 10, the code end at 21.
  const auto tokens = Scan(u"{ page \\* MERGEFORMAT|}");
  std::vector<std::pair<int32_t, int32_t>> places;
  for (const auto& token : tokens) places.emplace_back(token->GetPosition(), token->GetLength());
  // Length is counted in story characters: MERGEFORMAT takes 11, from 10 to 20. The end token
  // stands on the code end mark and has length 1, not 0.
  EXPECT_EQ(places, (std::vector<std::pair<int32_t, int32_t>>{{2, 4}, {7, 2}, {10, 11}, {21, 1}}));
}

// The opening quote stands at 6, so the text "ab" is at 7..8; neither quote is counted.
TEST_F(FieldScanner, QuotedTextStartsAfterTheQuoteAndEndsAtTheClosingOne) {
  const auto tokens = Scan(u"{ REF \"ab\"|}");
  EXPECT_EQ(tokens[1]->GetPosition(), 7);
  EXPECT_EQ(tokens[1]->GetLength(), 2);
}

// Peek keeps a place of its own and moves on with each call, while Scan still starts at the first
// token not yet taken. After three peeks and a reset, both give "SEQ" again, so looking ahead uses
// nothing up.
TEST_F(FieldScanner, PeekLooksFurtherEachTimeUntilReset) {
  TdxFieldScanner& scanner = ScannerOf(u"{ SEQ a b|}");
  EXPECT_EQ(scanner.Peek()->GetTokenValue(), u"SEQ");
  EXPECT_EQ(scanner.Peek()->GetTokenValue(), u"a");
  EXPECT_EQ(scanner.Peek()->GetTokenValue(), u"b");
  scanner.ResetPeek();
  EXPECT_EQ(scanner.Peek()->GetTokenValue(), u"SEQ");
  EXPECT_EQ(scanner.Scan()->GetTokenValue(), u"SEQ");
  EXPECT_EQ(scanner.Peek()->GetTokenValue(), u"a");
  EXPECT_EQ(scanner.Scan()->GetTokenValue(), u"a");
  EXPECT_EQ(scanner.Scan()->GetTokenValue(), u"b");
  EXPECT_EQ(scanner.Scan()->GetActualKind(), Eof);
}

TEST_F(FieldScanner, NestedFieldTakenWholeCoversItsCode) {
  // The nested code start mark stands at 9, its code " PAGE \* Arabic " at 10..25.
  TdxFieldScanner& scanner = ScannerOf(u"{ SEQ \\x { PAGE \\* Arabic |4} y|}");
  // These two calls take "SEQ" and "\x" and bring the scanner to the nested field.
  // ScanEntireFieldToken belongs after IsFieldStart has answered true.
  scanner.Scan();
  scanner.Scan();
  ASSERT_TRUE(scanner.IsFieldStart());
  const auto nested = scanner.ScanEntireFieldToken();
  EXPECT_EQ(nested->GetActualKind(), Template);
  EXPECT_EQ(nested->GetPosition(), 10);
  EXPECT_EQ(nested->GetLength(), 16);
  // The nested field's result "4" is skipped along with its code; an ordinary Scan would have read
  // it as text.
  EXPECT_EQ(scanner.Scan()->GetTokenValue(), u"y");
  EXPECT_EQ(scanner.Scan()->GetActualKind(), Eof);
}

TEST_F(FieldScanner, NestedFieldTakenWholeHoldsItsOwnNestedFields) {
  // The IF field's code start mark stands at 9, its code end at 33; PAGE inside it ends at 23.
  TdxFieldScanner& scanner = ScannerOf(u"{ SEQ \\x { IF { PAGE |1} = 1 \"a\" |a} y|}");
  scanner.Scan();
  scanner.Scan();
  ASSERT_TRUE(scanner.IsFieldStart());
  const auto nested = scanner.ScanEntireFieldToken();
  EXPECT_EQ(nested->GetPosition(), 10);
  // The token runs to the outer code end: 33 - 10 = 23. Stopping at the inner code end mark at 21
  // would give 11, so the scan has to keep track of nesting.
  EXPECT_EQ(nested->GetLength(), 23);
  EXPECT_EQ(scanner.Scan()->GetTokenValue(), u"y");
}

TEST_F(FieldScanner, NoNestedFieldAfterPlainText) {
  TdxFieldScanner& scanner = ScannerOf(u"{ SEQ \\x y|}");
  scanner.Scan();
  scanner.Scan();
  // The question uses up no text: "y" is still the next token afterwards.
  EXPECT_FALSE(scanner.IsFieldStart());
  EXPECT_EQ(scanner.Scan()->GetTokenValue(), u"y");
}

// The look-up itself is case-sensitive, so "page" is Invalid here although a code may use it; the
// scanner upper-cases the word first. The empty word is Invalid too, and Invalid is the one kind
// in the table that may not open a code.
TEST(FieldKeywords, LookUpIsExactAndKnowsEveryKind) {
  const std::pair<std::u16string, TdxTokenKind> cases[] = {
      {u"IF", Simple},          {u"FORMTEXT", Simple},           {u"TITLE", DocPropertyInfoCommon},
      {u"WORDS", DocPropertyCategory}, {u"DOCPROPERTY", DocProperty}, {u"NUMWORDS", DocumentInformation},
      {u"EQ", Eq},              {u"page", Invalid},              {u"", Invalid}};
  for (const auto& [word, kind] : cases) {
    EXPECT_EQ(TdxFieldScanner::GetTokenKindByVal(word), kind) << std::string(word.begin(), word.end());
    EXPECT_EQ(TdxFieldScanner::IsValidFirstToken(TdxToken(kind, 0, word, 0)), kind != Invalid);
  }
}

}  // namespace
