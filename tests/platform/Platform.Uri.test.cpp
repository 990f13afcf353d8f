/*
 * Checks how addresses are split, classified and normalized, and how the regular expression
 * wrapper treats groups, options and start positions.
 */
#include "platform/Platform.RegularExpression.h"
#include "platform/Platform.Uri.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Uri, SchemeHostPathAndTheKindOfAddress) {
  struct TCase {
    std::u16string_view Text, Scheme, Host, LocalPath;
    bool Absolute, File, Web;
  };
  // A file address with no host or with localhost counts as a file, but one that names a server
  // does not, though it is absolute. Scheme and host come back in lower case and the path is
  // percent-decoded.
  const TCase cases[] = {
      {u"file:///tmp/my%20picture.png", u"file", u"", u"/tmp/my picture.png", true, true, false},
      {u"FILE://localhost/tmp/a.png", u"file", u"localhost", u"/tmp/a.png", true, true, false},
      {u"file://server/share/a.png", u"file", u"server", u"/share/a.png", true, false, false},
      {u"HTTPS://Example.ORG/a.png?x=1", u"https", u"example.org", u"/a.png", true, false, true},
      {u"images/a b.png", u"", u"", u"images/a b.png", false, false, false},
      {u"data:image/png;base64,AAAA", u"data", u"", u"image/png;base64,AAAA", true, false, false},
  };
  for (const TCase& c : cases) {
    const TdxUri uri = TdxUri::Parse(c.Text);
    EXPECT_EQ(uri.Scheme(), c.Scheme);
    EXPECT_EQ(uri.Host(), c.Host);
    EXPECT_EQ(uri.LocalPath(), c.LocalPath);
    EXPECT_EQ(uri.IsAbsolute(), c.Absolute);
    EXPECT_EQ(uri.IsFile(), c.File);
    EXPECT_EQ(uri.IsWeb(), c.Web);
  }
  // The letter č is two bytes in UTF-8, C4 8D, and each is escaped by itself.
  EXPECT_EQ(TdxUri::Parse(u"HTTP://Example.org/a b/č.png#top").Normalized(),
            u"http://example.org/a%20b/%C4%8D.png#top");
  // Since zz is not a hexadecimal number, its percent sign is kept as text instead of failing the
  // whole decoding.
  EXPECT_EQ(PercentDecode(u"%C4%8D%2B%zz"), u"č+%zz");
}

TEST(RegularExpression, NamedGroupsOptionsAndBadPatterns) {
  // SingleLine lets the dot match a line break, so the value runs on through "12\npx". The search
  // is not anchored and passes over the leading spaces.
  const TdxRegularExpression pattern(u"(?<key>\\w+)=(?<value>.*)", TdxRegularExpression::SingleLine);
  const auto match = pattern.Match(u"  width=12\npx");
  ASSERT_TRUE(match);
  EXPECT_EQ(match->Group(u"key"), u"width");
  EXPECT_EQ(match->Group(u"value"), u"12\npx");
  EXPECT_EQ(match->Group(0), u"width=12\npx");
  EXPECT_EQ(match->Group(u"nothing"), u"");
  EXPECT_FALSE(TdxRegularExpression(u"abc").Match(u"ABC"));
  EXPECT_TRUE(TdxRegularExpression(u"abc", TdxRegularExpression::IgnoreCase).Match(u"xABC"));
  // In "abc" the pattern x* can match nothing but an empty text, which NotEmpty refuses.
  EXPECT_FALSE(TdxRegularExpression(u"x*", TdxRegularExpression::NotEmpty).Match(u"abc"));
  EXPECT_THROW(TdxRegularExpression(u"(unclosed"), EPlatformArgument);
}

TEST(RegularExpression, ScansFromAnAnchoredStartWithOnlyNamedGroups) {
  // \G ties each match to the given start, so nothing is skipped unnoticed. ExplicitCapture leaves
  // the plain parentheses uncounted, which makes "name" group 1.
  const TdxRegularExpression pair(u"\\G(\\s|;)*(?<name>\\w+)=(?<value>\\w*)", TdxRegularExpression::ExplicitCapture);
  std::vector<std::u16string> found;
  size_t position = 0;
  while (const auto match = pair.Match(u"a=1; b=2;;c=3", position)) {
    EXPECT_EQ(match->Group(1), match->Group(u"name"));
    found.push_back(match->Group(u"name") + match->Group(u"value"));
    // Continuing at the end of each match gives the starts 0, 3, 8 and 13; at 13, the end of the
    // text, no name is left and the loop stops.
    position = match->End();
  }
  EXPECT_EQ(found, (std::vector<std::u16string>{u"a1", u"b2", u"c3"}));
  // A start beyond the three units of the text gives no match instead of an error.
  EXPECT_FALSE(pair.Match(u"a=1", 4));
  EXPECT_FALSE(TdxRegularExpression(u"^b$").Match(u"a\nb\nc"));
  EXPECT_TRUE(TdxRegularExpression(u"^b$", TdxRegularExpression::MultiLine).Match(u"a\nb\nc"));
}

}  // namespace
