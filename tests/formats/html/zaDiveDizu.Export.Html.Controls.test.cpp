/*
 * Builds small trees of web controls, renders them into memory and compares the exact text,
 * including line breaks and tabs. Other tests read attributes, style collections, identifiers and
 * child collections directly, since the rendered text depends on them. The controls live on the
 * stack and the collections refer to them, so the tests also rely on how a child leaves its parent
 * when it is moved or destroyed.
 */
#include "formats/html/zaDiveDizu.Export.Html.h"

#include <gtest/gtest.h>

namespace {

using Tag = TdxHtmlTextWriterTag;
using Css = TdxHtmlTextWriterStyle;

std::u16string Rendered(TdxWebControlBase& AControl) {
  TdxStringTextWriter text;
  TdxHtmlTextWriter writer(text);
  AControl.RenderControl(writer);
  return text.Text();
}

// Returns the message of an exception of type E, so one comparison checks both type and text. If
// nothing is thrown the marker text makes the comparison fail; an exception of another type passes
// through and fails the test.
template <class E>
std::u16string MessageOf(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const E& e) {
    return e.Message();
  }
  return u"<no exception>";
}

TEST(WebControls, TreeRendersDepthFirst) {
  // Locals are destroyed in reverse order, so the children declared below go before their parents.
  TdxEmptyWebControl body;
  TdxHtmlGenericControl div(Tag::Div), span(Tag::Span), image(Tag::Img), br(Tag::Br);
  TdxHtmlLiteralControl text(u"a&amp;b");
  body.GetControls().Add(div);
  div.GetControls().Add(span);
  span.GetControls().Add(text);
  div.GetControls().Add(image);
  div.GetControls().Add(br);
  image.SetAttribute(u"src", u"a b.png");
  // The div puts its content on an indented line of its own, the span stays inline and the image
  // closes itself. The literal is written as given: its &amp; is not encoded a second time.
  EXPECT_EQ(Rendered(body),
            u"<div>\r\n\t<span>a&amp;b</span><img src=\"a b.png\" /><br>\r\n\t</br>\r\n</div>\r\n");
  EXPECT_EQ(span.GetParent(), &div);
  EXPECT_TRUE(text.IsDescendentOf(body));
}

TEST(WebControls, InvisibleControlRendersNothing) {
  TdxHtmlGenericControl div(Tag::Div), span(Tag::Span);
  div.GetControls().Add(span);
  span.SetVisible(false);
  EXPECT_EQ(Rendered(div), u"<div>\r\n</div>\r\n");
  span.SetVisible(true);
  div.SetVisible(false);
  // The span's own flag is true again, but the answer takes the hidden parent into account.
  EXPECT_FALSE(span.GetVisible());
  EXPECT_EQ(Rendered(div), u"");
}

TEST(WebControls, Attributes) {
  struct TCase {
    std::function<void(TdxHtmlGenericControl&)> Set;
    std::u16string_view Expected;
  };
  // An empty value still writes the attribute, while nullopt leaves it out. Names match without
  // regard to case, and the last spelling set is the one written. Setting the style attribute
  // replaces the whole collection, so the earlier colour is gone. A class set as an attribute wins
  // over the class of the control style.
  const TCase cases[] = {
      {[](TdxHtmlGenericControl& C) { C.SetAttribute(u"title", u""); }, u"<span title=\"\"></span>"},
      {[](TdxHtmlGenericControl& C) { C.SetAttribute(u"title", std::nullopt); }, u"<span></span>"},
      {[](TdxHtmlGenericControl& C) {
         C.SetAttribute(u"title", u"a");
         C.GetAttributes().Remove(u"TITLE");
       },
       u"<span></span>"},
      {[](TdxHtmlGenericControl& C) {
         C.SetAttribute(u"title", u"a");
         C.SetAttribute(u"Title", u"b");
       },
       u"<span Title=\"b\"></span>"},
      {[](TdxHtmlGenericControl& C) {
         C.GetStyle().Add(u"color", u"red");
         C.SetAttribute(u"style", u"margin:0; padding : 1px");
       },
       u"<span style=\"margin:0;padding:1px;\"></span>"},
      {[](TdxHtmlGenericControl& C) {
         C.GetStyle().Add(Css::Color, u"red");
         C.GetStyle().Add(u"color", u"blue");
       },
       u"<span style=\"color:blue;\"></span>"},
      {[](TdxHtmlGenericControl& C) {
         // The enumerated key replaces the text key of the same property instead of adding a
         // second colour. It is written after the text keys, which is why x-own comes first though
         // it was added last.
         C.GetStyle().Add(u"color", u"blue");
         C.GetStyle().Add(Css::Color, u"red");
         C.GetStyle().Add(u"x-own", u"1");
       },
       u"<span style=\"x-own:1;color:red;\"></span>"},
      {[](TdxHtmlGenericControl& C) { C.SetID(u"p1"); }, u"<span id=\"p1\"></span>"},
      {[](TdxHtmlGenericControl& C) { C.GetControlStyle().SetWidth(TdxWebUnit::Pixel(10)); },
       u"<span style=\"display:inline-block;width:10px;\"></span>"},
      {[](TdxHtmlGenericControl& C) {
         C.GetControlStyle().SetCssClass(u"c1");
         C.SetAttribute(u"class", u"c2");
       },
       u"<span class=\"c2\"></span>"},
  };
  for (const TCase& c : cases) {
    TdxHtmlGenericControl span(Tag::Span);
    c.Set(span);
    EXPECT_EQ(Rendered(span), c.Expected);
  }
}

TEST(WebControls, StyleCollection) {
  TdxCssStyleCollection style;
  style.SetValue(u"color : red;; font-family:a;b ; x:");
  // A name runs up to the next colon and a value up to the next semicolon. After the value a, the
  // text "b ; x" up to the last colon is therefore one name, and its value is empty.
  EXPECT_EQ(style.GetKeys(), (std::vector<std::u16string>{u"color", u"font-family", u"b ; x"}));
  EXPECT_EQ(style.GetItem(u"font-family"), u"a");
  // The colour was stored under its text name, and a look-up by the enumerated key does not find
  // it there.
  EXPECT_EQ(style.GetItem(Css::Color), u"");
  style.Add(u"color", u"blue");
  EXPECT_EQ(style.GetValue(), u"color:blue;font-family:a;b ; x:;");
  style.Remove(u"font-family");
  style.Remove(u"b ; x");
  style.Add(Css::Width, u"5px");
  // The other direction works: an entry added by enumerated key is found by its text name.
  EXPECT_EQ(style.GetItem(u"width"), u"5px");
  EXPECT_EQ(style.GetValue(), u"color:blue;width:5px;");
  EXPECT_EQ(style.GetCount(), 2u);
  style.Clear();
  EXPECT_EQ(style.GetValue(), u"");
  EXPECT_EQ(MessageOf<EArgumentNilException>([&] { style.Add(u"", u"x"); }), u"key");
  // A text that is not a style text gives no declarations.
  EXPECT_TRUE(TdxCssStyleCollection::ParseStyleText(u"a:b;c").empty());
  // A repeated name keeps one entry, which takes the later value.
  EXPECT_EQ(TdxCssStyleCollection::ParseStyleText(u"a:1;a:2").size(), 1u);
  EXPECT_EQ(TdxCssStyleCollection::ParseStyleText(u"a:1;a:2")[0].second, u"2");
  EXPECT_EQ(TdxCssStyleCollection::ParseStyleText(u"x;a : b\n;\n").size(), 1u);
  EXPECT_EQ(TdxCssStyleCollection::ParseStyleText(u"x;a : b\n;\n")[0].first, u"x;a");
}

// Long texts without a colon once made the style pattern backtrack for minutes.
TEST(WebControls, LongStyleTextsAreReadInOnePass) {
  EXPECT_TRUE(TdxCssStyleCollection::ParseStyleText(std::u16string(30000, u' ') + u"x").empty());
  EXPECT_TRUE(TdxCssStyleCollection::ParseStyleText(u"n" + std::u16string(30000, u' ') + u"x").empty());
  std::u16string many;
  // Names combine 26 letters with 1 to 26 trailing z, so the 5000 declarations hold only 26 * 26 =
  // 676 different names and the rest repeat them. For i = 0 the name is p, a, x and one z.
  for (int i = 0; i < 5000; ++i) many += u"p" + std::u16string(1, static_cast<char16_t>(u'a' + i % 26)) + u"x" +
                                         std::u16string(i / 26 % 26 + 1, u'z') + u" : " + u"1px ;  ";
  const auto declarations = TdxCssStyleCollection::ParseStyleText(many);
  EXPECT_EQ(declarations.size(), 26u * 26u);
  // Blanks around the name are dropped, but the one between the value and the semicolon is kept.
  EXPECT_EQ(declarations[0], (std::pair<std::u16string, std::u16string>(u"paxz", u"1px ")));
  // A remainder without a colon voids the whole text, not just its last part.
  EXPECT_TRUE(TdxCssStyleCollection::ParseStyleText(many + u"tail").empty());
}

TEST(WebControls, IdentifiersInNamingContainers) {
  TdxEmptyWebControl root;
  root.SetIsNamingContainer(true);
  TdxHtmlGenericControl first(Tag::P), second(Tag::P), inner(Tag::Span);
  TdxHtmlLiteralControl literal(u"x");
  root.GetControls().Add(first);
  root.GetControls().Add(second);
  root.GetControls().Add(literal);
  first.GetControls().Add(inner);
  EXPECT_EQ(first.GetUniqueID(), u"_ctl0");
  EXPECT_EQ(second.GetUniqueID(), u"_ctl1");
  EXPECT_EQ(inner.GetUniqueID(), u"_ctl2");
  // A literal gets no automatic identifier and uses up no number: inner, added after it, still has
  // _ctl2.
  EXPECT_EQ(literal.GetUniqueID(), u"");
  // Automatic identifiers do not count as set ones, so rendering writes no id attribute for them.
  EXPECT_EQ(first.GetID(), u"");
  EXPECT_EQ(Rendered(first), u"<p><span></span></p>");

  TdxHtmlGenericControl group(Tag::Div), item(Tag::Span);
  group.SetIsNamingContainer(true);
  group.SetID(u"g");
  root.GetControls().Add(group);
  item.SetID(u"i");
  group.GetControls().Add(item);
  EXPECT_EQ(item.GetClientID(), u"g_i");
  // A path through naming containers may use either separator. A bare i is not found from root,
  // because the search does not enter the group, which has names of its own.
  EXPECT_EQ(root.FindControl(u"g:i"), &item);
  EXPECT_EQ(root.FindControl(u"g$i"), &item);
  EXPECT_EQ(root.FindControl(u"i"), nullptr);
  EXPECT_EQ(item.FindControl(u"i"), &item);
  EXPECT_EQ(Rendered(item), u"<span id=\"g_i\"></span>");

  second.SetID(u"g");
  // Giving two controls one identifier is accepted at first; the look-up is what fails.
  EXPECT_EQ(MessageOf<EPlatformInvalidOperation>([&] { root.FindControl(u"g"); }), u"Duplicate id used");
  second.SetID(u"s");
  EXPECT_EQ(root.FindControl(u"s"), &second);
}

TEST(WebControls, CollectionsAndInnerContent) {
  TdxHtmlControl image(Tag::Img);
  TdxHtmlLiteralControl literal(u"x");
  // Controls that cannot have children refuse them, and the message is the name of the refused
  // method.
  EXPECT_EQ(MessageOf<ENotSupportedException>([&] { image.GetControls().Add(literal); }), u"Add");
  EXPECT_EQ(MessageOf<ENotSupportedException>([&] { literal.GetControls().AddAt(0, image); }), u"AddAt");

  TdxHtmlGenericControl div(Tag::Div);
  EXPECT_EQ(div.GetInnerHtml(), u"");
  div.SetInnerText(u"<a> & \u00A9");
  // Inner text is encoded on the way in, with characters above ASCII as decimal references, and
  // decoded again when read as text.
  EXPECT_EQ(div.GetInnerHtml(), u"&lt;a&gt; &amp; &#169;");
  EXPECT_EQ(div.GetInnerText(), u"<a> & \u00A9");
  EXPECT_TRUE(div.IsLiteralContent());
  TdxHtmlLiteralControl other(u"y");
  div.GetControls().AddAt(0, other);
  EXPECT_EQ(div.GetControls().IndexOf(other), 0);
  // With two children the content is no longer a single literal, so it cannot be returned as inner
  // HTML.
  EXPECT_EQ(MessageOf<EPlatformInvalidOperation>([&] { div.GetInnerHtml(); }), u"Inner_Content_not_literal");

  // A child moved to another parent leaves the first; a destroyed child leaves its parent.
  TdxHtmlGenericControl target(Tag::P);
  target.GetControls().Add(other);
  EXPECT_FALSE(div.GetControls().Contains(other));
  {
    TdxHtmlLiteralControl transient(u"t");
    target.GetControls().Add(transient);
    EXPECT_EQ(target.GetControls().GetCount(), 2u);
  }
  EXPECT_EQ(target.GetControls().GetCount(), 1u);
  EXPECT_EQ(Rendered(target), u"<p>y</p>");
}

}  // namespace
