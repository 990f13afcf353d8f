/*
 * Checks the XML writer's output by comparing whole strings, so a change in quoting, attribute
 * order or the closing newline fails as surely as a wrong character. Most tests pass a lambda to a
 * helper that runs it against a writer over a memory stream and returns the bytes as UTF-8. The
 * declaration is switched off there and has a test of its own, as do the error on an unmatched
 * close and the free function that filters illegal characters.
 */
#include "platform/Platform.XmlWriter.h"

#include "platform/Platform.Stream.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

constexpr std::string_view A = "urn:a";
constexpr std::string_view B = "urn:b";

// Switches the declaration off whatever the caller's settings say. The stream is read once the
// writer has been flushed and destroyed, so output held back until then is in the result.
std::string Written(const std::function<void(TdxXmlWriter&)>& AWrite, TdxXmlWriterSettings ASettings = {}) {
  ASettings.WriteDeclaration = false;
  TdxMemoryStream stream;
  {
    TdxXmlWriter writer(stream, ASettings);
    AWrite(writer);
    writer.Flush();
  }
  return std::string(stream.Data().begin(), stream.Data().end());
}

TEST(XmlWriter, ANamespaceIsDeclaredWhereItComesIntoScopeAndOnlyThere) {
  const std::string xml = Written([](TdxXmlWriter& W) {
    W.WriteStartElement("a", "root", A);
    W.WriteStartElement("a", "child", A);
    W.WriteAttributeString("a", "x", A, "1");
    // The binding of b belongs to the child and ends with it, so the sibling "other" has to
    // declare urn:b again.
    W.WriteAttributeString("b", "y", B, "2");
    W.WriteEndElement();
    W.WriteStartElement("b", "other", B);
    W.WriteEndElement();
    W.WriteEndElement();
  });
  EXPECT_EQ(xml,
            "<a:root xmlns:a=\"urn:a\"><a:child a:x=\"1\" xmlns:b=\"urn:b\" b:y=\"2\"/>"
            "<b:other xmlns:b=\"urn:b\"/></a:root>\n");
}

TEST(XmlWriter, APrefixBoundAgainToAnotherNamespaceIsDeclaredAgain) {
  const std::string xml = Written([](TdxXmlWriter& W) {
    W.WriteStartElement({}, "root", A);
    W.WriteStartElement({}, "inner", B);
    EXPECT_EQ(W.LookupNamespace(""), std::string(B));
    W.WriteEndElement();
    // Inner's default namespace ended with inner, so the default is urn:a again. An element
    // started without a namespace gets no xmlns of its own.
    W.WriteStartElement("item");
    W.WriteEndElement();
    EXPECT_EQ(W.LookupNamespace(""), std::string(A));
    W.WriteEndElement();
  });
  EXPECT_EQ(xml, "<root xmlns=\"urn:a\"><inner xmlns=\"urn:b\"/><item/></root>\n");
}

TEST(XmlWriter, TheXmlPrefixIsNeverDeclared) {
  const std::string xml = Written([](TdxXmlWriter& W) {
    W.WriteStartElement("t");
    // XML itself binds this prefix to this URI, so the attribute needs no xmlns:xml.
    W.WriteAttributeString("xml", "space", "http://www.w3.org/XML/1998/namespace", "preserve");
    W.WriteString(" x ");
    W.WriteEndElement();
  });
  EXPECT_EQ(xml, "<t xml:space=\"preserve\"> x </t>\n");
}

TEST(XmlWriter, MarkupIsEscaped) {
  const std::string xml = Written([](TdxXmlWriter& W) {
    W.WriteStartElement("t");
    W.WriteAttributeString("v", u"\"<&>\"");
    W.WriteString(u"<a & b>");
    W.WriteEndElement();
  });
  EXPECT_EQ(xml, "<t v=\"&quot;&lt;&amp;&gt;&quot;\">&lt;a &amp; b&gt;</t>\n");
}

// A lone surrogate, no character at all, stands as U+FFFD.
TEST(XmlWriter, CharactersXmlForbidsAreDroppedFromTextAndAttributes) {
  // The literals are split because a hex escape takes in every hex digit after it: "\x01b" would
  // be one character, not two.
  const std::u16string text = u"a\x01" u"b\uFFFE" u"c\uFFFF" u"d\xDC00" u"e\xD800";
  const std::string xml = Written([&](TdxXmlWriter& W) {
    W.WriteStartElement("t");
    W.WriteAttributeString("v", text);
    W.WriteString(text);
    // The bytes of U+FFFF and an overlong form of NUL both vanish, leaving "fgh".
    W.WriteString(std::string_view("f\xEF\xBF\xBF" "g\xC0\x80" "h"));
    W.WriteEndElement();
  });
  // The replacement for a surrogate is a character reference in the attribute but three raw UTF-8
  // bytes in the text.
  EXPECT_EQ(xml, "<t v=\"abcd&#xFFFD;e&#xFFFD;\">abcd\xEF\xBF\xBD" "e\xEF\xBF\xBD" "fgh</t>\n");
}

TEST(XmlWriter, UncheckedCharactersPassAsTheyAre) {
  TdxXmlWriterSettings settings;
  settings.CheckCharacters = false;
  const std::string xml = Written(
      [](TdxXmlWriter& W) {
        W.WriteStartElement("t");
        W.WriteString(u"a\uFFFF");
        W.WriteEndElement();
      },
      settings);
  EXPECT_EQ(xml, "<t>a\xEF\xBF\xBF</t>\n");
}

TEST(XmlWriter, TheDeclarationComesFirst) {
  TdxMemoryStream stream;
  {
    TdxXmlWriter writer(stream);
    // The element is left open, yet the result holds a complete r element.
    writer.WriteStartElement("r");
    writer.Flush();
  }
  const std::string xml(stream.Data().begin(), stream.Data().end());
  EXPECT_EQ(xml, "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<r/>\n");
}

TEST(XmlWriter, ClosingMoreThanWasOpenedRaises) {
  TdxMemoryStream stream;
  TdxXmlWriter writer(stream);
  EXPECT_EQ(writer.Depth(), 0);
  writer.WriteStartElement("r");
  EXPECT_EQ(writer.Depth(), 1);
  writer.WriteEndElement();
  EXPECT_THROW(writer.WriteEndElement(), EPlatformXmlError);
}

TEST(XmlWriter, RemovingIllegalCharactersKeepsValidUtf8) {
  const struct {
    std::string_view Text;
    std::string_view Expected;
  } cases[] = {
      {"plain", "plain"},
      {"tab\tline\ncr\r", "tab\tline\ncr\r"},
      {"\x01\x1F", ""},
      {"\xED\xA0\x80", ""},                  // an encoded surrogate
      {"\xEF\xBF\xBE\xEF\xBF\xBD", "\xEF\xBF\xBD"},  // U+FFFE goes, U+FFFD stays
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
      {"\xE2\x82", ""},                      // cut short
      {"\xC3\xA9", "\xC3\xA9"},
  };
  for (const auto& c : cases) EXPECT_EQ(RemoveIllegalXmlCharacters(c.Text), c.Expected) << c.Text;
}

}  // namespace
