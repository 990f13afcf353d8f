/*
 * Checks the tokens of field codes, the list that holds them, the arguments that read from them,
 * and the quoting of text inside a code. Tokens are shared objects: a token keeps its successor
 * alive, and an argument sees later changes to its token. Quoting is tested as a pair, so what
 * EscapeFieldCodeQuotedText writes must be read back unchanged by TdxQuotedTextReader, which must
 * also stop at the right quote.
 */
#include "foundation/zaDiveDizu.Fields.Tokens.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using K = TdxTokenKind;

std::shared_ptr<IdxToken> MakeToken(K AKind, int32_t APosition, const char16_t* AValue, int32_t ALength) {
  return std::make_shared<TdxToken>(AKind, APosition, AValue, ALength);
}

// The table pins the number behind every listed kind, so inserting a kind in the middle of the
// enumeration fails here. Numbering runs from 0 to 31 and then jumps to 255 for Invalid.
TEST(Token, KeepsItsKindAsTheEnumerationAndAsTheStoredInteger) {
  struct TCase {
    K Kind;
    int32_t Value;
  } cases[] = {
      {K::Eof, 0}, {K::OpEQ, 1}, {K::OpNEQ, 2}, {K::OpLOW, 3}, {K::OpLOWEQ, 4}, {K::OpHI, 5}, {K::OpHIEQ, 6},
      {K::OpPLUS, 7}, {K::OpMINUS, 8}, {K::OpMUL, 9}, {K::OpDIV, 10}, {K::OpPOW, 11}, {K::OpenParenthesis, 12},
      {K::CloseParenthesis, 13}, {K::Simple, 14}, {K::DocPropertyInfoCommon, 15}, {K::DocPropertyCategory, 16},
      {K::DocProperty, 17}, {K::DocumentInformation, 18}, {K::Eq, 19}, {K::DateAndTimeFormattingSwitchBegin, 20},
      {K::GeneralFormattingSwitchBegin, 21}, {K::NumericFormattingSwitchBegin, 22},
      {K::CommonStringFormatSwitchBegin, 23}, {K::Text, 24}, {K::QuotedText, 25}, {K::FieldSwitchCharacter, 26},
      {K::Constant, 27}, {K::Percent, 28}, {K::SeparatorChar, 29}, {K::FunctionName, 30}, {K::Template, 31},
      {K::Invalid, 255},
  };
  for (const TCase& c : cases) {
    const TdxToken token(c.Kind, 3, u"x", 1);
    EXPECT_EQ(token.GetKind(), c.Value);
    EXPECT_EQ(token.GetActualKind(), c.Kind) << c.Value;
  }
}

TEST(Token, StoresPositionLengthAndTextAndReplacesThem) {
  // The length is given separately from the text and covers the quotes: Heading 1 has 9 characters
  // but takes 11 in the code. Replacing the text therefore does not update the length, and a
  // caller has to set both.
  TdxToken token(K::QuotedText, 12, u"Heading 1", 11);
  EXPECT_EQ(token.GetPosition(), 12);
  EXPECT_EQ(token.GetLength(), 11);
  EXPECT_EQ(token.GetTokenValue(), u"Heading 1");
  EXPECT_EQ(token.GetNext(), nullptr);
  token.SetTokenValue(u"Nadpis 1");
  token.SetLength(10);
  EXPECT_EQ(token.GetTokenValue(), u"Nadpis 1");
  EXPECT_EQ(token.GetLength(), 10);
  EXPECT_EQ(token.GetPosition(), 12);
}

TEST(Token, NextHoldsTheFollowingTokenUntilReplaced) {
  const auto first = MakeToken(K::Simple, 0, u"PAGE", 4);
  auto second = MakeToken(K::Eof, 4, u"", 0);
  // A weak pointer observes the second token without keeping it alive.
  const std::weak_ptr<IdxToken> watch = second;
  first->SetNext(second);
  EXPECT_EQ(first->GetNext(), second);
  // From here the link in the first token is the only owner, so clearing that link must destroy
  // the second token.
  second.reset();
  EXPECT_FALSE(watch.expired());
  first->SetNext(nullptr);
  EXPECT_TRUE(watch.expired());
}

TEST(TokenList, HandsOutTokensInScanOrder) {
  TdxTokenList list;
  list.Add(MakeToken(K::Simple, 0, u"IF", 2));
  list.Add(MakeToken(K::OpEQ, 3, u"=", 1));
  list.Add(MakeToken(K::Constant, 5, u"7", 1));
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.First()->GetTokenValue(), u"IF");
  EXPECT_EQ(list.GetItem(1)->GetActualKind(), K::OpEQ);
  EXPECT_EQ(list.Last()->GetPosition(), 5);
}

TEST(TokenList, AnIndexOutsideTheListRaises) {
  TdxTokenList list;
  // Asking an empty list for its last token raises instead of reading before the start.
  EXPECT_THROW(list.Last(), EzaDiveDizuException);
  list.Add(MakeToken(K::Text, 0, u"a", 1));
  EXPECT_THROW(list.GetItem(1), EzaDiveDizuException);
  EXPECT_THROW(list.GetItem(-1), EzaDiveDizuException);
}

TEST(Argument, ReadsItsTokenAndFollowsItsChanges) {
  const auto token = MakeToken(K::QuotedText, 14, u"Name", 6);
  // The argument holds the token itself, not a copy of its text, so the changes made below through
  // the token show up in it.
  const TdxArgument argument(token);
  EXPECT_EQ(argument.GetValue(), u"Name");
  EXPECT_EQ(argument.GetStartPosition(), 14);
  EXPECT_EQ(argument.GetLength(), 6);
  token->SetTokenValue(u"Jméno");
  token->SetLength(7);
  EXPECT_EQ(argument.GetValue(), u"Jméno");
  EXPECT_EQ(argument.GetLength(), 7);
}

// The text a reader makes of the characters after an opening quote, and how many it
// took (the closing quote included).
std::pair<std::u16string, size_t> ReadQuoted(const std::u16string& ACode) {
  TdxQuotedTextReader reader;
  size_t taken = 0;
  while (taken < ACode.size())
    if (!reader.Add(ACode[taken++])) break;
  return {reader.Text(), taken};
}

TEST(QuotedText, EveryTextComesBackWholeAndTheQuoteAfterItClosesIt) {
  const std::u16string texts[] = {
      u"",           u"plain words",     u"say \"hi\"",    u"\"",        u"\"\"",
      u"C:\\dir\\",  u"\\\\server\\",    u"a\\\"b",        u"\\\\\"",    u"tab\\t and \\\\ pairs",
  };
  for (const std::u16string& text : texts) {
    // A switch and a second quoted text follow, so a reader that misses the closing quote would
    // run on and fail both checks. For a text ending in one backslash the writer emits two, and
    // the reader turns them back into one before the closing quote.
    const std::u16string code = EscapeFieldCodeQuotedText(text) + u"\" \\o \"rest\"";
    const auto [read, taken] = ReadQuoted(code);
    EXPECT_EQ(read, text);
    EXPECT_EQ(code.substr(taken), u" \\o \"rest\"");
  }
}

TEST(QuotedText, OnlyQuotesAndTheBackslashesBeforeThemChange) {
  struct TCase {
    const char16_t* Text;
    const char16_t* Written;
  } cases[] = {
      {u"Go there", u"Go there"},
      {u"C:\\\\docs\\\\a.doc", u"C:\\\\docs\\\\a.doc"},
      {u"say \"hi\"", u"say \\\"hi\\\""},
      {u"a\\\"b", u"a\\\\\\\"b"},
      {u"dir\\", u"dir\\\\"},
  };
  for (const TCase& c : cases) EXPECT_EQ(EscapeFieldCodeQuotedText(c.Text), c.Written);
}

TEST(QuotedText, ReadsEscapedQuotesOfOtherWritersAndRunsToTheEndWhenUnclosed) {
  EXPECT_EQ(ReadQuoted(u"say \\\"hi\\\"\" rest").first, u"say \"hi\"");
  EXPECT_EQ(ReadQuoted(u"C:\\\\dir\\\\\"").first, u"C:\\\\dir\\");
  // Backslashes at the end of an unclosed text have no quote after them, so both are kept. The
  // reader must not lose them while waiting to see what follows.
  EXPECT_EQ(ReadQuoted(u"open \\\\").first, u"open \\\\");
  EXPECT_EQ(ReadQuoted(u"open \\\\").second, 7u);
}

}  // namespace
