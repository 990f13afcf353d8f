/*
 * Checks the wording of the search messages and the translation of a user's search expression into
 * a pattern that the regular expression engine can run. The message tests take a template, chosen
 * by scope and direction or the closing one, and fill its "%s" with a result text that may be
 * empty. The expression tests send an expression through TranslateRegularExpression, compile the
 * result with TdxRegularExpression and compare the first match with offsets counted by hand. No
 * dialog or document takes part, as the functions are called without an object.
 */
#include "dialogs/zaDiveDizu.Dialogs.SearchController.h"
#include "dialogs/zaDiveDizu.Dialogs.SearchMessages.h"
#include "platform/Platform.RegularExpression.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

using M = TdxSearchCompleteMessageHelper;
using S = TdxSearchScope;
using D = TzaDiveDizuSearchDirection;

// Cuts each UTF-16 unit down to a char, which keeps ASCII and garbles the rest, so it serves
// failure output and not comparisons.
std::string Narrow(const std::u16string& AText) { return std::string(AText.begin(), AText.end()); }

// ---- the texts ----

TEST(SearchCompleteMessages, EachTextIsTheEnginesOwn) {
  // Held as std::function so that the two count texts, which need an argument, can sit as lambdas
  // beside the plain functions.
  const std::pair<std::function<TdxString()>, const char16_t*> texts[] = {
      {M::GetSearchInSelectionCompleteMessage, u"The search in the selection is finished."},
      {M::GetSearchInForwardDirectionCompleteMessage, u"The end of the document has been reached."},
      {M::GetSearchInBackwardDirectionCompleteMessage, u"The beginning of the document has been reached."},
      {M::GetSearchCompleteMessage, u"The search is complete."},
      {M::GetContinueSearchInRemainderQuestion, u"Do you want to search the remainder of the document?"},
      {M::GetContinueSearchFromBeginningQuestion,
       u"Do you want to start the search from the beginning of the document?"},
      {M::GetContinueSearchFromEndQuestion, u"Do you want to start the search from the end of the document?"},
      {M::GetSearchItemNotFoundMessage, u"The search item was not found."},
      {M::GetIncorrectRegExpMessage, u"Incorrect pattern."},
      {[] { return M::GetReplacementsCountMessage(3); }, u"3 replacements were made."},
      {[] { return M::GetReplacementsCountMessage(1024); }, u"1024 replacements were made."},
  };
  for (const auto& [text, expected] : texts) EXPECT_EQ(text(), expected);
}

TEST(SearchCompleteMessages, TheQuestionNamesTheEdgeOfTheScopeAndDirection) {
  struct TRow {
    S Scope;
    D Direction;
    const char16_t* Expected;
  };
  // A template is a closing sentence, "%s" and a question. Where the direction does not lead to
  // the document edge on the scope's side, as in BelowSelectedText with Backward, both sentences
  // are empty and " %s " is left. The blanks stay when an empty text is filled in, which gives two
  // blanks between the sentences.
  const TRow rows[] = {
      {S::SelectedText, D::Forward,
       u"The search in the selection is finished. %s Do you want to search the remainder of the document?"},
      {S::SelectedText, D::Backward,
       u"The search in the selection is finished. %s Do you want to search the remainder of the document?"},
      {S::BelowSelectedText, D::Forward,
       u"The end of the document has been reached. %s Do you want to start the search from the beginning of the "
       u"document?"},
      {S::AboveSelectedText, D::Backward,
       u"The beginning of the document has been reached. %s Do you want to start the search from the end of the "
       u"document?"},
      {S::BelowSelectedText, D::Backward, u" %s "},
      {S::AboveSelectedText, D::Forward, u" %s "},
      {S::None, D::Forward, u" %s "},
  };
  for (const TRow& row : rows)
    EXPECT_EQ(M::GetCommonMessageTemplate(row.Scope, row.Direction), row.Expected)
        << static_cast<int>(row.Scope) << "/" << static_cast<int>(row.Direction);
}

TEST(SearchCompleteMessages, TheClosingMessageKeepsItsBlankWhenNothingFollows) {
  // Finding something, here 2, adds no text, so the template's blank ends the message. A count of
  // 0 gives the not-found text for Replace All as well, in place of "0 replacements".
  EXPECT_EQ(M::FillTemplate(M::GetCompleteMessageTemplate(), M::GetFindResultText(2)), u"The search is complete. ");
  EXPECT_EQ(M::FillTemplate(M::GetCompleteMessageTemplate(), M::GetFindResultText(0)),
            u"The search is complete. The search item was not found.");
  EXPECT_EQ(M::FillTemplate(M::GetCompleteMessageTemplate(), M::GetReplaceAllResultText(3)),
            u"The search is complete. 3 replacements were made.");
  EXPECT_EQ(M::FillTemplate(M::GetCompleteMessageTemplate(), M::GetReplaceAllResultText(0)),
            u"The search is complete. The search item was not found.");
  // A "%" in the filled text is text.
  EXPECT_EQ(M::FillTemplate(u"a %s b", u"100%"), u"a 100% b");
}

// ---- the dialog's expressions ----

struct TExpressionCase {
  const char* Name;
  const char16_t* Expression;
  const char16_t* Text;
  // Where the first match lies; none when there is none.
  std::optional<std::pair<size_t, size_t>> Match;
  // Null when a row checks the match range alone.
  const char16_t* Replacement = nullptr;
  // The expansion of Replacement for the match by itself, not the whole text after replacing: "a$"
  // with "b" on "xa\ry" gives "b", not "xb\ry".
  const char16_t* Replaced = nullptr;
};

TEST(SearchRegularExpression, ParagraphAnchorsTestTheBoundaryWithoutTakingPartInTheMatch) {
  // Anchors test for a boundary without taking it in: "a$" on "xa\ry" ends at 2, before the mark.
  // "^$" differs and takes the empty paragraph's mark: in "a\r\rb" the first mark closes "a", so
  // the match is the second, 2 to 3. In "[[:digit:]$]" the set runs to the last bracket; were it
  // taken to end at the class, the dollar would turn into an anchor.
  const TExpressionCase cases[] = {
      {"the end test leaves the paragraph mark", u"a$", u"xa\ry", std::pair<size_t, size_t>{1, 2}, u"b", u"b"},
      {"the end test also holds before a line feed", u"a$", u"xa\ny", std::pair<size_t, size_t>{1, 2}},
      {"the end test needs the boundary", u"a$", u"xay\r", std::nullopt},
      {"the start test adds no group", u"^(a)b", u"ab", std::pair<size_t, size_t>{0, 2}, u"$1", u"a"},
      {"the start test holds after a paragraph mark", u"^T", u"aT\rT", std::pair<size_t, size_t>{3, 4}},
      {"the start test holds at the start of the text", u"^T", u"Tx", std::pair<size_t, size_t>{0, 1}},
      {"an escaped dollar is a dollar", u"\\$5", u"cost $5", std::pair<size_t, size_t>{5, 7}},
      {"a dollar in a set is a dollar", u"[$]", u"a$b", std::pair<size_t, size_t>{1, 2}},
      {"a negated set keeps its negation", u"[^x]", u"xxy", std::pair<size_t, size_t>{2, 3}},
      {"a leading bracket in a set is literal", u"[]^]", u"ab^", std::pair<size_t, size_t>{2, 3}},
      {"a class inside a set does not end it", u"[[:digit:]$]", u"ab$", std::pair<size_t, size_t>{2, 3}},
      {"a quoted part stays literal", u"\\Q^$\\E", u"a^$", std::pair<size_t, size_t>{1, 3}},
      {"an empty paragraph is found with its mark", u"^$", u"a\r\rb", std::pair<size_t, size_t>{2, 3}},
      {"no empty paragraph, no match", u"^$", u"a\rb\r", std::nullopt},
  };
  for (const TExpressionCase& c : cases) {
    const TdxString pattern = TdxSearchFormControllerBase::TranslateRegularExpression(c.Expression);
    const TdxRegularExpression regex(pattern, TdxRegularExpression::AnyLineBreak);
    const std::optional<TdxRegularExpression::TMatch> match = regex.Match(c.Text);
    // Stops the test on a mismatch, as the lines below read both optionals.
    ASSERT_EQ(match.has_value(), c.Match.has_value()) << c.Name << ": " << Narrow(pattern);
    if (!match) continue;
    EXPECT_EQ(match->Index(), c.Match->first) << c.Name;
    EXPECT_EQ(match->End(), c.Match->second) << c.Name;
    // If the start test added a capture group, "$1" would give that group and not the user's "a".
    if (c.Replacement) {
      EXPECT_EQ(match->Result(c.Replacement), c.Replaced) << c.Name;
    }
  }
}

TEST(SearchRegularExpression, OnlyTheWholeTextCaretDollarIsTheEmptyParagraph) {
  // The comparison takes in the entire text: one trailing blank is enough to make "^$ " an
  // ordinary expression.
  EXPECT_TRUE(TdxSearchFormControllerBase::IsParagraphExpression(u"^$"));
  for (const char16_t* text : {u"^$ ", u"^", u"$", u"a^$", u""})
    EXPECT_FALSE(TdxSearchFormControllerBase::IsParagraphExpression(text)) << Narrow(text);
}

TEST(SearchRegularExpression, AnExpressionWithoutAnchorsIsCopied) {
  // Includes a lone backslash, an open set and an open group. Translation hands them on unchanged,
  // so an incomplete pattern is left for the regular expression engine to reject.
  for (const char16_t* text : {u"a.b", u"(x|y)+\\d", u"\\", u"[abc", u"(", u"\\bword\\b"})
    EXPECT_EQ(TdxSearchFormControllerBase::TranslateRegularExpression(text), text) << Narrow(text);
}

}  // namespace
