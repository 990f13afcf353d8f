/*
 * Parses selector text into lists of selectors and checks their elements, combinators, conditions
 * and specificity. A selector is a chain of elements, and each element holds a simple selector
 * together with the combinator that ties it to the element on its left. Tag names, ids and
 * attribute names come back in upper case, while classes, pseudo-classes and attribute values keep
 * their case. The last tests take attribute conditions and the attribute pattern on their own,
 * without the selector parser.
 */
#include "formats/core/zaDiveDizu.Import.CssSelector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using C = TdxCombinator;

// For failure messages only: it cuts each character to a char, which is fine for the ASCII texts
// used here.
std::string Narrow(std::u16string_view AText) { return std::string(AText.begin(), AText.end()); }

// The parser is a temporary and is gone when the list is returned, so the selectors must not
// depend on it.
TdxSelectorList ParseSelectors(std::u16string_view AText) { return TdxSelectorParser(TdxString(AText)).Parse(); }

// The names and combinators of a text that gives one selector.
struct TChainCase {
  std::u16string Text;
  // Entry i of Names and entry i of Combinators describe the same element, so both need the same
  // length.
  std::vector<std::u16string> Names;
  std::vector<C> Combinators;
};

TEST(CssSelectorParserTest, CombinatorsJoinTheElements) {
  // The combinator is stored with its right-hand element: in "div > p" it is P that has
  // RightAngle, and the first element has None. Blanks around ">" or "+" do not count as a
  // combinator of their own, and those at either end of the text add nothing.
  const TChainCase cases[] = {
      {u"div p", {u"DIV", u"P"}, {C::None, C::WhiteSpace}},
      {u"div > p", {u"DIV", u"P"}, {C::None, C::RightAngle}},
      {u"div>p", {u"DIV", u"P"}, {C::None, C::RightAngle}},
      {u"a + b", {u"A", u"B"}, {C::None, C::PlusSign}},
      {u"  ul  li >a ", {u"UL", u"LI", u"A"}, {C::None, C::WhiteSpace, C::RightAngle}},
      {u"*", {u"*"}, {C::None}},
  };
  for (const TChainCase& c : cases) {
    const TdxSelectorList selectors = ParseSelectors(c.Text);
    ASSERT_EQ(selectors.size(), 1u) << Narrow(c.Text);
    const TdxSelectorElementList& elements = selectors[0]->Elements();
    // Stops the test here if the lengths differ, as the loop indexes the expected lists with i.
    ASSERT_EQ(elements.size(), c.Names.size()) << Narrow(c.Text);
    for (size_t i = 0; i < elements.size(); ++i) {
      EXPECT_EQ(elements[i]->SimpleSelector().Name(), c.Names[i]) << Narrow(c.Text);
      EXPECT_EQ(elements[i]->Combinator(), c.Combinators[i]) << Narrow(c.Text);
    }
  }
}

TEST(CssSelectorParserTest, CommasGiveSelectorsInSourceOrder) {
  const TdxSelectorList selectors = ParseSelectors(u"h1, h2");
  ASSERT_EQ(selectors.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    ASSERT_EQ(selectors[i]->Elements().size(), 1u);
    EXPECT_EQ(selectors[i]->Elements()[0]->SimpleSelector().Name(), i == 0 ? u"H1" : u"H2");
  }
}

TEST(CssSelectorParserTest, ClassesIdsAndPseudoClasses) {
  TdxSelectorList selectors = ParseSelectors(u"#MyId");
  ASSERT_EQ(selectors.size(), 1u);
  EXPECT_EQ(selectors[0]->Elements()[0]->SimpleSelector().Id(), u"MYID");
  EXPECT_TRUE(selectors[0]->Elements()[0]->SimpleSelector().Name().empty());

  selectors = ParseSelectors(u"p.Note.wide");
  // A reference into the current list; it dangles once selectors is assigned again below.
  const TdxSimpleSelector& classes = selectors[0]->Elements()[0]->SimpleSelector();
  EXPECT_EQ(classes.Name(), u"P");
  EXPECT_EQ(classes.Classes(), (std::vector<TdxString>{u"Note", u"wide"}));

  selectors = ParseSelectors(u"a:first-child:hover");
  EXPECT_EQ(selectors[0]->Elements()[0]->SimpleSelector().PseudoClasses(),
            (std::vector<TdxString>{u"first-child", u"hover"}));
}

TEST(CssSelectorParserTest, AttributeConditions) {
  struct TCase {
    std::u16string Text, Name, Connector, Value;
  };
  // Quotes around a value are removed but blanks inside it stay, as in "b c". A bare [href] asks
  // only for presence and has an empty connector and value.
  const TCase cases[] = {
      {u"[title^='a']", u"TITLE", u"^=", u"a"},
      {u"a[lang|=en]", u"LANG", u"|=", u"en"},
      {u"[href]", u"HREF", u"", u""},
      {u"[x = \"b c\"]", u"X", u"=", u"b c"},
  };
  for (const TCase& c : cases) {
    const TdxSelectorList selectors = ParseSelectors(c.Text);
    ASSERT_EQ(selectors.size(), 1u) << Narrow(c.Text);
    const auto& attributes = selectors[0]->Elements()[0]->SimpleSelector().SelectorAttributes();
    ASSERT_EQ(attributes.size(), 1u) << Narrow(c.Text);
    EXPECT_EQ(attributes[0]->AttributeName(), c.Name) << Narrow(c.Text);
    EXPECT_EQ(attributes[0]->AttributeConnector(), c.Connector) << Narrow(c.Text);
    EXPECT_EQ(attributes[0]->AttributeValue(), c.Value) << Narrow(c.Text);
  }
  // Without "]" the condition is left out.
  EXPECT_TRUE(ParseSelectors(u"p[title")[0]->Elements()[0]->SimpleSelector().SelectorAttributes().empty());
}

TEST(CssSelectorParserTest, Specificities) {
  struct TCase {
    std::u16string Text;
    int32_t Specificity;
  };
  // An id counts 65536, a class, attribute or pseudo-class 256 and a name 1. So "div p.x" is 256 +
  // 2 = 258 and "a[href]:hover" is 2 * 256 + 1 = 513. "*" counts as a name, while empty text gives
  // a selector of 0.
  const TCase cases[] = {
      {u"p", 1}, {u"*", 1}, {u"p.x", 257}, {u"#a", 65536}, {u"div p", 2}, {u"div p.x", 258}, {u"", 0},
      {u"a[href]:hover", 513}, {u"#a #b p", 2 * 65536 + 1},
  };
  for (const TCase& c : cases) {
    const TdxSelectorList selectors = ParseSelectors(c.Text);
    ASSERT_EQ(selectors.size(), 1u) << Narrow(c.Text);
    EXPECT_EQ(selectors[0]->GetSpecificity(), c.Specificity) << Narrow(c.Text);
  }
}

// Blank text gives one selector with one unconditional element, not an empty list.
TEST(CssSelectorParserTest, EmptyTextMatchesEveryTag) {
  const TdxSelectorList selectors = ParseSelectors(u"   ");
  ASSERT_EQ(selectors.size(), 1u);
  ASSERT_EQ(selectors[0]->Elements().size(), 1u);
  const TdxSimpleSelector& simple = selectors[0]->Elements()[0]->SimpleSelector();
  EXPECT_TRUE(simple.IsAnyElement());
  EXPECT_TRUE(simple.Classes().empty() && simple.Id().empty() && simple.SelectorAttributes().empty());
}

// Without the cap, 300 classes would make 300 * 256 = 76800 and outrank an id. Capped they make
// 65280, which stays below 65536 even with the name added.
TEST(CssSelectorParserTest, EachCountIsCappedAt255) {
  std::u16string text = u"p";
  for (int i = 0; i < 300; ++i) text += u".c";
  EXPECT_EQ(ParseSelectors(text)[0]->GetSpecificity(), 255 * 256 + 1);
}

TEST(CssSelectorParserTest, UnplaceableCharactersAreSkipped) {
  // "1x" cannot start a name: the word is skipped, the next selector still counts.
  const TdxSelectorList selectors = ParseSelectors(u"1x, b");
  // The skipped word must not leave a blank selector behind, since a blank one matches every tag.
  ASSERT_EQ(selectors.size(), 1u);
  EXPECT_EQ(selectors[0]->Elements()[0]->SimpleSelector().Name(), u"B");
}

TEST(CssSelectorAttributeTest, OperatorsTestTheValue) {
  struct TCase {
    std::u16string Connector, Value, Actual;
    bool Expected;
  };
  // "=" and "$=" compare with case, "^=" and "|=" without. An empty value matches nothing for "^="
  // and "*=", although every text starts with and contains the empty string. "|=" wants the whole
  // value or the value followed by a hyphen, so "en" accepts "EN-us" but not "english".
  const TCase cases[] = {
      {u"", u"", u"anything", true},      {u"=", u"ab", u"ab", true},      {u"=", u"ab", u"AB", false},
      {u"~=", u"ab", u"ab", true},        {u"^=", u"ab", u"ABc", true},    {u"^=", u"", u"abc", false},
      {u"$=", u"bc", u"abc", true},       {u"$=", u"bc", u"aBC", false},   {u"*=", u"b", u"abc", true},
      {u"*=", u"", u"abc", false},        {u"|=", u"en", u"en", true},     {u"|=", u"en", u"EN-us", true},
      {u"|=", u"en", u"english", false},
  };
  for (const TCase& c : cases) {
    const TdxSelectorAttribute attribute(u"X", c.Connector, c.Value);
    EXPECT_EQ(attribute.IsSatisfiedBy(c.Actual), c.Expected)
        << Narrow(c.Connector) << " " << Narrow(c.Value) << " " << Narrow(c.Actual);
  }
}

// A blank before the name is allowed and is not part of the group. Without a match the lookup
// gives an empty string, so callers can ask for a group without testing the match first.
TEST(CssAttributePatternTest, ReadsACharsetAssignment) {
  const auto match = TdxAttributePattern::Match(u" charset=windows-1250");
  EXPECT_EQ(TdxAttributePattern::TryGetGroupValue(match, u"attrName"), u"charset");
  EXPECT_EQ(TdxAttributePattern::TryGetGroupValue(match, u"attrEq"), u"=");
  EXPECT_EQ(TdxAttributePattern::TryGetGroupValue(match, u"attrValue"), u"windows-1250");
  EXPECT_EQ(TdxAttributePattern::TryGetGroupValue(std::nullopt, u"attrName"), u"");
}

}  // namespace
