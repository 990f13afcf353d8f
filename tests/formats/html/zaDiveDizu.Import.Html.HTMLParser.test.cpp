/*
 * Feeds markup straight to TdxHtmlParser through a string reader and checks the stream of elements
 * it cuts, without a document model. Tokenize calls ParseNext until it gives an empty reference,
 * and the tests then cast each element down by its type to read its text, tag id or attributes.
 * Script bodies take another path: once the script tag is read, the caller asks for the body with
 * ParseNextScript on the same reader. Further tests cover white space, the bytes kept for encoding
 * detection and the table of tag names.
 */
#include "formats/html/zaDiveDizu.Import.Html.HTMLParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The result keeps source order. The end of input is an empty reference and is not stored, so a
// tag that was cut short and dropped adds no element.
std::vector<TdxHtmlElementReference> Tokenize(std::u16string AText) {
  TdxHtmlParser parser;
  TdxStringReader reader(std::move(AText));
  std::vector<TdxHtmlElementReference> result;
  while (TdxHtmlElementReference element = parser.ParseNext(reader)) result.push_back(std::move(element));
  return result;
}

// static_cast checks nothing at run time, so the element must already be known to be a tag; on a
// text element, reading the result would be undefined behaviour.
const TdxTag& AsTag(const TdxHtmlElementReference& AElement) { return static_cast<const TdxTag&>(*AElement); }
const TdxContent& AsContent(const TdxHtmlElementReference& AElement) {
  return static_cast<const TdxContent&>(*AElement);
}

using T = TdxHtmlElementType;

// One element of the expected stream: its type and its content or comment text, or
// for a tag its name id.
struct TExpected {
  TdxHtmlElementType Type;
  std::u16string Text;
  // The default lets rows for texts and comments leave the id out, as it is compared for tags
  // alone.
  TdxHtmlTagNameID ID = TdxHtmlTagNameID::Unknown;
};

struct TCase {
  const char* Name;
  std::u16string Input;
  std::vector<TExpected> Elements;
};

TEST(HtmlTokenizer, CutsTheStreamIntoTextsTagsAndComments) {
  using N = TdxHtmlTagNameID;
  // A less-than sign starts a new element even when it turns out to be text, so "1 < 2" gives two
  // contents. In <b<i> the second sign ends the first attempt, which becomes the text <b. The four
  // dashes of <!----> open and close a comment, leaving it empty; <!---> has only three, and they
  // stay as its text. Inside a comment the greater-than sign is left out but both spaces around it
  // remain.
  const std::vector<TCase> cases{
      {"a lone less-than sign is text", u"1 < 2", {{T::Content, u"1 "}, {T::Content, u"< 2"}}},
      // As browsers read a file cut short: its last tag or comment is dropped, never shown.
      {"a tag cut in its name is dropped", u"x<y", {{T::Content, u"x"}}},
      {"a tag cut in a quoted value is dropped", u"x<b class=\"a", {{T::Content, u"x"}}},
      {"a tag cut after an attribute is dropped", u"x<b class=a ", {{T::Content, u"x"}}},
      {"a close tag cut in its name is dropped", u"x</bo", {{T::Content, u"x"}}},
      {"a cut comment is dropped", u"x<!-- a note", {{T::Content, u"x"}}},
      {"a cut declaration is dropped", u"x<!DOCTYPE", {{T::Content, u"x"}}},
      {"a less-than sign at the end is text", u"x<", {{T::Content, u"x"}, {T::Content, u"<"}}},
      {"a bare close mark at the end is text", u"x</", {{T::Content, u"x"}, {T::Content, u"</"}}},
      {"text at the end is text", u"<p>x", {{T::OpenTag, u"", N::Paragraph}, {T::Content, u"x"}}},
      {"declaration", u"<!DOCTYPE html>", {{T::Comment, u"DOCTYPE html"}}},
      {"empty comment", u"<!---->", {{T::Comment, u""}}},
      {"three dashes stay whole", u"<!--->", {{T::Comment, u"---"}}},
      {"a greater-than sign inside a comment", u"<!-- a > b -->", {{T::Comment, u" a  b "}}},
      {"open, text, close", u"<p>Hi</p>", {{T::OpenTag, u"", N::Paragraph}, {T::Content, u"Hi"},
                                            {T::CloseTag, u"", N::Paragraph}}},
      {"empty tag", u"<br/>", {{T::EmptyTag, u"", N::LineBreak}}},
      {"a less-than sign ends a tag", u"<b<i>", {{T::Content, u"<b"}, {T::OpenTag, u"", N::Italic}}},
      {"namespace", u"<o:p>", {{T::OpenTag, u"", N::Namespace}}},
      {"unknown", u"<zz>", {{T::OpenTag, u"", N::Unknown}}},
      {"names upper-cased", u"<TaBlE>", {{T::OpenTag, u"", N::Table}}},
  };
  for (const TCase& item : cases) {
    SCOPED_TRACE(item.Name);
    const auto elements = Tokenize(item.Input);
    // Fatal, because the loop below uses the same index for item.Elements and would read past its
    // end if the counts differed. A failure here also ends the test, so later rows are not run.
    ASSERT_EQ(elements.size(), item.Elements.size());
    for (size_t i = 0; i < elements.size(); ++i) {
      const TExpected& expected = item.Elements[i];
      // Fatal as well, since the casts below rely on the type being the expected one.
      ASSERT_EQ(elements[i]->GetElementType(), expected.Type) << i;
      if (expected.Type == T::Content) EXPECT_EQ(AsContent(elements[i]).ContentText(), expected.Text) << i;
      else if (expected.Type == T::Comment)
        EXPECT_EQ(static_cast<const TdxComment&>(*elements[i]).CommentText(), expected.Text) << i;
      else EXPECT_EQ(AsTag(elements[i]).NameID(), expected.ID) << i;
    }
  }
}

TEST(HtmlTokenizer, RawTextIsTheExactSource) {
  const auto elements = Tokenize(u"<p class=a>\tone\r\n  two</p>");
  ASSERT_EQ(elements.size(), 3u);
  EXPECT_EQ(elements[0]->RawText(), u"<p class=a>");
  // The raw text keeps the tab and the line end. In the content text the tab becomes one space,
  // and the CR, LF and two spaces together become one more.
  EXPECT_EQ(elements[1]->RawText(), u"\tone\r\n  two");
  EXPECT_EQ(AsContent(elements[1]).ContentText(), u" one two");
  EXPECT_EQ(elements[2]->RawText(), u"</p>");
}

TEST(HtmlTokenizer, ReadsAttributes) {
  struct TAttributeCase {
    const char* Name;
    std::u16string Input;
    TdxHtmlElementType Type;
    std::vector<std::pair<std::u16string, std::u16string>> Attributes;
  };
  // A slash standing first in an unquoted value is read as the mark of an empty tag, so href=/x
  // gives HREF without a value. A slash further on belongs to the value, as in x/y/z. White space
  // inside the quotes is trimmed too, so " a " gives a.
  const std::vector<TAttributeCase> cases{
      {"a slash opening an unquoted value makes an empty tag", u"<a href=/x>", T::EmptyTag, {{u"HREF", u""}}},
      {"quoted values keep markup characters", u"<a title=\"<b> & 'c'\" alt='x>y'>", T::OpenTag,
       {{u"TITLE", u"<b> & 'c'"}, {u"ALT", u"x>y"}}},
      {"unquoted values keep slashes", u"<a href=x/y/z>", T::OpenTag, {{u"HREF", u"x/y/z"}}},
      {"an attribute without value", u"<td nowrap>", T::OpenTag, {{u"NOWRAP", u""}}},
      {"names upper-cased, values trimmed and in order", u"<p Class = \" a \" id=b>", T::OpenTag,
       {{u"CLASS", u"a"}, {u"ID", u"b"}}},
      {"a name met twice gives two attributes", u"<p class=a class=b>", T::OpenTag,
       {{u"CLASS", u"a"}, {u"CLASS", u"b"}}},
      {"attributes of an empty tag", u"<img src=a.png />", T::EmptyTag, {{u"SRC", u"a.png"}}},
  };
  for (const TAttributeCase& item : cases) {
    SCOPED_TRACE(item.Name);
    const auto elements = Tokenize(item.Input);
    // Each input is one tag, so markup characters in a quoted value must not split it; a second
    // element would mean that they did.
    ASSERT_EQ(elements.size(), 1u);
    ASSERT_EQ(elements[0]->GetElementType(), item.Type);
    const TdxAttributeList& attributes = AsTag(elements[0]).Attributes();
    // A repeated name counts twice, so the parser does not merge attributes; which one wins is
    // left to its caller.
    ASSERT_EQ(attributes.Count(), static_cast<int32_t>(item.Attributes.size()));
    for (int32_t i = 0; i < attributes.Count(); ++i) {
      EXPECT_EQ(attributes[i].Name(), item.Attributes[i].first);
      EXPECT_EQ(attributes[i].Value(), item.Attributes[i].second);
    }
  }
}

// Undecoded UTF-8: "Å" is C3 85 and "à" is C3 A0; the second bytes are white space
// as Unicode characters, but not inside markup.
TEST(HtmlTokenizer, OnlyAsciiWhiteSpaceSeparatesInsideTags) {
  // These are bytes widened to 16 bits: C3 85 x C3 A0. If 85 counted as a separator, the value
  // would end after the first C3 and the rest would be read as a further attribute, so the count
  // would not be 2.
  const std::u16string value{u'\u00C3', u'\u0085', u'x', u'\u00C3', u'\u00A0'};
  const auto elements = Tokenize(u"<p title=" + value + u" class=c>");
  ASSERT_EQ(elements.size(), 1u);
  const TdxAttributeList& attributes = AsTag(elements[0]).Attributes();
  ASSERT_EQ(attributes.Count(), 2);
  EXPECT_EQ(attributes[0].Value(), value);
  EXPECT_EQ(attributes[1].Name(), u"CLASS");

  // The character A0 becomes part of the tag name, so the name is not B and the id is Unknown. As
  // a separator it would have left a plain b tag.
  const auto named = Tokenize(std::u16string(u"<b") + u'\u00A0' + u">");
  ASSERT_EQ(named.size(), 1u);
  EXPECT_EQ(AsTag(named[0]).NameID(), TdxHtmlTagNameID::Unknown);
  EXPECT_TRUE(AsTag(named[0]).Attributes().Count() == 0);
}

TEST(HtmlTokenizer, CollapsesWhiteSpaceRuns) {
  // Any run of spaces, tabs and line ends gives one space, and runs at the ends shrink to one but
  // are not removed.
  EXPECT_EQ(TdxHtmlParser::ReplaceSpecialSymbol(u"a\t\r\n b"), u"a b");
  EXPECT_EQ(TdxHtmlParser::ReplaceSpecialSymbol(u"  a  "), u" a ");
  // The length must be given, because the literal holds a NUL and the constructor without a length
  // would stop there and pass just "a".
  EXPECT_EQ(TdxHtmlParser::ReplaceSpecialSymbol(std::u16string(u"a\0b", 3)), u"a b");
  EXPECT_EQ(TdxHtmlParser::ReplaceSpecialSymbol(u"a b"), u"a b");
}

TEST(HtmlTokenizer, ReadsScriptBodiesVerbatim) {
  TdxHtmlParser parser;
  TdxStringReader reader(u"<script>if (a<b && '</a>') x();\n</script><p>");
  const TdxHtmlElementReference open = parser.ParseNext(reader);
  ASSERT_EQ(AsTag(open).NameID(), TdxHtmlTagNameID::Script);
  // ParseNext would take the < in a<b as the start of a tag. ParseNextScript reads on to the
  // closing script tag, and the </a> in the string does not stop it.
  const TdxHtmlParser::TScriptResult script = parser.ParseNextScript(reader);
  ASSERT_TRUE(script.Text);
  EXPECT_EQ(script.Text->ContentText(), u"if (a<b && '</a>') x();\n");
  EXPECT_EQ(script.Text->RawText(), u"if (a<b && '</a>') x();\n");
  ASSERT_TRUE(script.CloseTag);
  EXPECT_EQ(script.CloseTag->GetElementType(), T::CloseTag);
  // The reader now stands right behind the closing script tag, so ordinary parsing goes on with
  // the p.
  EXPECT_EQ(AsTag(parser.ParseNext(reader)).NameID(), TdxHtmlTagNameID::Paragraph);

  // Without a closing tag the rest of the input is the script and CloseTag is empty. With no input
  // left, Text is empty as well, so a caller has to test both before using them.
  TdxStringReader unclosed(u"a<b");
  const TdxHtmlParser::TScriptResult rest = parser.ParseNextScript(unclosed);
  EXPECT_EQ(rest.Text->ContentText(), u"a<b");
  EXPECT_FALSE(rest.CloseTag);
  TdxStringReader empty(u"");
  const TdxHtmlParser::TScriptResult none = parser.ParseNextScript(empty);
  EXPECT_FALSE(none.Text);
  EXPECT_FALSE(none.CloseTag);
}

TEST(HtmlTokenizer, KeepsTheFirstBytesForEncodingDetection) {
  TdxHtmlParser parser;
  // The input is longer than the buffer, which shows the cap: 12000 characters leave 10000 bytes.
  // Each character adds its low byte, here the letter A.
  TdxStringReader reader(std::u16string(12000, u'\u0141'));  // low byte 0x41
  // The elements themselves are not needed; the loop just makes the parser read the whole input.
  while (parser.ParseNext(reader)) {
  }
  const std::string_view buffer = parser.EncodingDetectionBuffer();
  ASSERT_EQ(buffer.size(), 10000u);
  EXPECT_EQ(buffer.find_first_not_of('A'), std::string_view::npos);
}

TEST(HtmlTokenizer, NameTableHoldsTheKnownNames) {
  TdxHtmlParser parser;
  // The counts are fixed on purpose to the present table: a name added to it or a changed value of
  // ColGroup fails here.
  EXPECT_EQ(parser.GetHtmlTagNameIDTable().size(), 93u);
  EXPECT_EQ(parser.GetTagNameID(u"COLGROUP"), TdxHtmlTagNameID::ColGroup);
  EXPECT_EQ(static_cast<int>(TdxHtmlTagNameID::ColGroup), 93);
  EXPECT_EQ(parser.GetTagNameID(u"LI"), TdxHtmlTagNameID::LI);
  // The lookup does not fold case. The tokenizer upper-cases names before they are looked up, so a
  // direct caller has to pass them in upper case.
  EXPECT_EQ(parser.GetTagNameID(u"li"), TdxHtmlTagNameID::Unknown);
  // A name with a prefix and a colon maps to Namespace, whatever the prefix: V:SHAPE here, o:p in
  // the stream test.
  EXPECT_EQ(parser.GetTagNameID(u"V:SHAPE"), TdxHtmlTagNameID::Namespace);
}

}  // namespace
