/*
 * Checks the writers that produce HTML tags, CSS rules and encoded bytes. TdxHtmlTextWriter
 * collects attributes and style declarations until RenderBeginTag writes them with the tag, and
 * RenderEndTag then closes the tag opened last. The CSS writer puts declarations between the start
 * and end of a rule, and the stream writer holds text back in a buffer until it is flushed or
 * closed. Outputs are compared whole, line breaks and tabs included.
 */
#include "formats/html/zaDiveDizu.Export.Html.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Tag = TdxHtmlTextWriterTag;
using Attr = TdxHtmlTextWriterAttribute;
using Css = TdxHtmlTextWriterStyle;

// Gives AWrite a fresh writer and returns what it wrote. Nothing is flushed or closed first, so
// the HTML writer has to pass its output on at once.
std::u16string Written(const std::function<void(TdxHtmlTextWriter&)>& AWrite) {
  TdxStringTextWriter text;
  TdxHtmlTextWriter writer(text);
  AWrite(writer);
  return text.Text();
}

TEST(HtmlTextWriter, TablesNameEveryKey) {
  const std::pair<Tag, std::u16string_view> tags[] = {
      {Tag::A, u"a"},      {Tag::EmptyP, u"o:p"}, {Tag::H1, u"h1"},   {Tag::H6, u"h6"},
      {Tag::Span, u"span"}, {Tag::Wbr, u"wbr"},   {Tag::Xml, u"xml"}, {Tag::Img, u"img"}};
  for (const auto& [key, name] : tags) {
    EXPECT_EQ(TdxHtmlTextWriter::GetTagName(key), name);
    EXPECT_EQ(TdxHtmlTextWriter::GetTagKey(name), key);
  }
  // Tag names are looked up without regard to case, and a name outside the table gives Unknown
  // instead of an exception.
  EXPECT_EQ(TdxHtmlTextWriter::GetTagKey(u"TABLE"), Tag::Table);
  EXPECT_EQ(TdxHtmlTextWriter::GetTagKey(u"blink"), Tag::Unknown);

  const std::pair<Attr, std::u16string_view> attributes[] = {
      {Attr::Accesskey, u"accesskey"}, {Attr::Name, u"Name"}, {Attr::Value, u"Value"},
      {Attr::DesignerRegion, u"_designerRegion"}, {Attr::Line, u"line"}, {Attr::VCardName, u"vcard_name"}};
  for (const auto& [key, name] : attributes) {
    EXPECT_EQ(TdxHtmlTextWriter::AttributeInfo(key).Name, name);
    EXPECT_EQ(TdxHtmlTextWriter::GetAttributeKey(name), key);
  }
  // The table spells this name Value, but the lookup ignores case too.
  EXPECT_EQ(TdxHtmlTextWriter::GetAttributeKey(u"value"), Attr::Value);

  const std::pair<Css, std::u16string_view> styles[] = {
      {Css::BackgroundColor, u"background-color"}, {Css::TextDecoration, u"text-decoration"},
      {Css::ListStyleImage, u"list-style-image"},  {Css::ZIndex, u"z-index"}};
  for (const auto& [key, name] : styles) {
    EXPECT_EQ(TdxCssTextWriter::GetStyleName(key), name);
    EXPECT_EQ(TdxCssTextWriter::GetStyleKey(name), key);
  }
  EXPECT_TRUE(TdxCssTextWriter::IsStyleEncoded(Css::FontFamily));
  // A style without a known key counts as one to be encoded, so its value is escaped rather than
  // written raw.
  EXPECT_TRUE(TdxCssTextWriter::IsStyleEncoded(Css::Invalid));
  EXPECT_FALSE(TdxCssTextWriter::IsStyleEncoded(Css::Color));
}

// The kind of tag decides its layout: img closes itself and its RenderEndTag adds no text, span
// stays on the line, and div breaks the line after its start and its end.
TEST(HtmlTextWriter, TagKindsEndAsTheirTypeSays) {
  struct TCase {
    Tag Key;
    std::u16string_view Expected;
  };
  const TCase cases[] = {
      {Tag::Img, u"<img />"},
      {Tag::Br, u"<br>\r\n</br>\r\n"},
      {Tag::Span, u"<span></span>"},
      {Tag::Div, u"<div>\r\n</div>\r\n"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(Written([&](TdxHtmlTextWriter& AWriter) {
                AWriter.RenderBeginTag(c.Key);
                AWriter.RenderEndTag();
              }),
              c.Expected);
  // An unknown name is laid out as a block. The tab comes with the first text on the new line,
  // which is why the empty div above has none.
  EXPECT_EQ(Written([](TdxHtmlTextWriter& AWriter) {
              AWriter.RenderBeginTag(u"blink");
              AWriter.Write(u"x");
              AWriter.RenderEndTag();
            }),
            u"<blink>\r\n\tx</blink>\r\n");
}

TEST(HtmlTextWriter, PendingAttributes) {
  struct TCase {
    std::function<void(TdxHtmlTextWriter&)> Add;
    std::u16string_view Expected;
  };
  const TCase cases[] = {
      {[](TdxHtmlTextWriter& W) {
         // A repeated name keeps its first place and takes the last value.
         W.AddAttribute(u"title", u"a");
         W.AddAttribute(u"alt", u"b");
         W.AddAttribute(u"title", u"c");
       },
       u"<span title=\"c\" alt=\"b\">"},
      {[](TdxHtmlTextWriter& W) {
         // Names that differ in case are two attributes here, although the key lookup ignores
         // case.
         W.AddAttribute(u"title", u"a");
         W.AddAttribute(u"Title", u"b");
       },
       u"<span title=\"a\" Title=\"b\">"},
      {[](TdxHtmlTextWriter& W) {
         // Declarations are appended, not replaced; in CSS the later one wins.
         W.AddStyleAttribute(Css::Color, u"red");
         W.AddStyleAttribute(u"color", u"blue");
       },
       u"<span style=\"color:red;color:blue;\">"},
      {[](TdxHtmlTextWriter& W) {
         // A style given as an attribute is merged into the one style attribute, behind the
         // declarations, although it was added first.
         W.AddAttribute(Attr::Style, u"margin:0");
         W.AddStyleAttribute(Css::Color, u"red");
       },
       u"<span style=\"color:red;margin:0\">"},
      {[](TdxHtmlTextWriter& W) {
         // Encoding depends on the name: title and the unknown data-x are escaped, align is
         // written raw. An attribute without a value is written as its bare name.
         W.AddAttribute(u"title", u"a\"b");
         W.AddAttribute(u"data-x", u"<&");
         W.AddAttribute(u"align", u"<");
         W.AddAttribute(u"nowrap", std::nullopt);
       },
       u"<span title=\"a&quot;b\" data-x=\"&lt;&amp;\" align=\"<\" nowrap>"},
      {[](TdxHtmlTextWriter& W) {
         // With the third argument given, the unknown data-x is left out, while class is kept and
         // escaped. A declaration without a value adds no style attribute.
         W.AddAttribute(u"data-x", u"dropped", true);
         W.AddAttribute(u"class", u"<", true);
         W.AddStyleAttribute(Css::Color, std::nullopt);
       },
       u"<span class=\"&lt;\">"},
      {[](TdxHtmlTextWriter& W) { W.AddAttribute(Attr::Href, u"a b/\u00E9.htm?q=a b&c"); },
       u"<span href=\"a%20b/%c3%a9.htm?q=a b&amp;c\">"},
      {[](TdxHtmlTextWriter& W) { W.AddAttribute(Attr::Href, u"javascript:go(1 2)"); },
       u"<span href=\"javascript:go(1 2)\">"},
      {[](TdxHtmlTextWriter& W) { W.AddAttribute(Attr::Src, u"\\\\host\\share\\a b.png"); },
       u"<span src=\"\\\\host\\share\\a b.png\">"},
      {[](TdxHtmlTextWriter& W) { W.AddStyleAttribute(Css::FontFamily, u"\"A&B\""); },
       u"<span style=\"font-family:&quot;A&amp;B&quot;;\">"},
  };
  for (const TCase& c : cases) {
    std::u16string text = Written([&](TdxHtmlTextWriter& AWriter) {
      c.Add(AWriter);
      // The attributes have to be added before this call, which writes them out.
      AWriter.RenderBeginTag(Tag::Span);
    });
    EXPECT_EQ(text, c.Expected);
  }
}

TEST(HtmlTextWriter, BlocksIndentAndInlineTagsStayOnTheirLine) {
  const std::u16string text = Written([](TdxHtmlTextWriter& W) {
    W.RenderBeginTag(Tag::Div);
    W.RenderBeginTag(Tag::Table);
    W.RenderBeginTag(Tag::Tr);
    W.RenderBeginTag(Tag::Td);
    W.RenderBeginTag(Tag::B);
    W.Write(u"x");
    // End calls name no tag: these five close b, td, tr, table and div in turn. An end tag breaks
    // the line after itself, not before, so </tr> follows </td> directly.
    W.RenderEndTag();
    W.RenderEndTag();
    W.RenderEndTag();
    W.RenderEndTag();
    W.RenderEndTag();
  });
  EXPECT_EQ(text, u"<div>\r\n\t<table>\r\n\t\t<tr>\r\n\t\t\t<td><b>x</b></td></tr>\r\n\t</table>\r\n</div>\r\n");
}

TEST(HtmlTextWriter, FailuresAndEncodedText) {
  TdxStringTextWriter text;
  TdxHtmlTextWriter writer(text);
  try {
    // Ending a tag when none is open raises an exception and writes nothing, so the same writer
    // can go on below.
    writer.RenderEndTag();
    FAIL();
  } catch (const EPlatformInvalidOperation& e) {
    EXPECT_EQ(e.Message(), u"HTMLTextWriterUnbalancedPop");
  }
  try {
    writer.WriteEncodedText(std::nullopt);
    FAIL();
  } catch (const EArgumentNilException& e) {
    EXPECT_EQ(e.Message(), u"text");
  }
  // A no-break blank is written by name here, &nbsp;, where TdxHttpUtility::HtmlEncode gives
  // &#160;.
  writer.WriteEncodedText(u"a\u00A0<\u00A9\u00A0");
  writer.WriteEncodedUrl(u"a b/\u00E9?x y");
  writer.WriteEncodedUrlParameter(u"a b");
  writer.WriteBreak();
  // The attribute brings its own leading blank, ready to follow a tag name.
  writer.WriteAttribute(u"alt", u"\"", true);
  writer.WriteStyleAttribute(u"color", u"red");
  EXPECT_EQ(text.Text(), u"a&nbsp;&lt;&#169;&nbsp;a%20b/%c3%a9?x ya+b<br /> alt=\"&quot;\"color:red;");
}

TEST(CssTextWriter, DeclarationsAndRules) {
  TdxStringTextWriter text;
  TdxCssTextWriter writer(text);
  writer.WriteBeginCssRule(u".c1");
  writer.WriteAttribute(Css::Color, u"red");
  // The blanks inside url( ) are trimmed and the path is encoded. A bare address for
  // list-style-image gets its url( ) from the writer.
  writer.WriteAttribute(u"background-image", u"url( pics/a b.png )");
  writer.WriteAttribute(Css::ListStyleImage, u"b.png");
  writer.WriteEndCssRule();
  EXPECT_EQ(text.Text(), u".c1 { color:red;background-image:url(pics/a%20b.png);list-style-image:url(b.png); }\r\n");
}

TEST(StreamTextWriter, EncodesThroughItsBufferWithoutSplittingPairs) {
  const std::u16string text = u"ab\U0001F600c\u00E9\U0001F600";
  // In UTF-16 units the pairs sit at places 2-3 and 6-7, so a cut after three units falls inside
  // the first one. Half a pair encoded alone would not give the four bytes of the emoji.
  for (const size_t bufferSize : {2u, 3u, 4u, 1024u}) {
    TdxMemoryStream stream;
    TdxStreamTextWriter writer(stream, TdxEncoding::UTF8(), bufferSize);
    writer.Write(text);
    writer.WriteLine();
    writer.Flush();
    const std::vector<uint8_t>& data = stream.Data();
    // The literal is split before the c because a hex escape would take it in as another digit.
    EXPECT_EQ(std::string(data.begin(), data.end()), "ab\xF0\x9F\x98\x80" "c\xC3\xA9\xF0\x9F\x98\x80\r\n") << bufferSize;
  }
  TdxMemoryStream stream;
  TdxStreamTextWriter writer(stream, TdxEncoding::Unicode());
  writer.Write(u"A");
  // The text still waits in the buffer; Close passes it to the stream. The two bytes are
  // little-endian, with no byte order mark before them.
  EXPECT_EQ(stream.Size(), 0);
  writer.Close();
  EXPECT_EQ(stream.Data(), (std::vector<uint8_t>{0x41, 0x00}));
}

}  // namespace
