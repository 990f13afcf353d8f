/*
 * Checks the step that turns loose HTML table markup into well-formed tables before import. The
 * helpers form a round trip: a string is split into parser elements, the corrector reorders, adds
 * and drops elements, and the result is written back as markup, so a case is just two strings to
 * compare. Attributes are lost on the way back, so nothing here tells whether they survive.
 * Besides the table of cases, two tests go past the nesting bound, where inner tables are
 * flattened into paragraphs.
 */
#include "formats/html/zaDiveDizu.Import.Html.TableCorrector.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

namespace {

// Widens each byte to one UTF-16 unit, so the markup has to be ASCII. The loop ends when the
// parser hands back an empty reference, and the elements are moved into the list because the
// parser is finished with them here.
TdxHtmlElementList Tokenize(const std::string& AText) {
  TdxHtmlParser parser;
  TdxStringReader reader(std::u16string(AText.begin(), AText.end()));
  TdxHtmlElementList result;
  while (TdxHtmlElementReference element = parser.ParseNext(reader)) result.push_back(std::move(element));
  return result;
}

// Turns the parser's table from name to ID round. An ID the table lacks makes at() throw
// std::out_of_range, which fails the test instead of printing a wrong tag. Where two names share
// an ID, the one met last is printed.
std::string TagName(TdxHtmlTagNameID AID) {
  // Built once, on the first call, since the deep nesting test asks for thousands of names.
  static const std::map<TdxHtmlTagNameID, std::string> names = [] {
    std::map<TdxHtmlTagNameID, std::string> result;
    for (const auto& [name, id] : TdxHtmlParser().GetHtmlTagNameIDTable()) {
      std::string lower;
      for (char16_t ch : name) lower += static_cast<char>(std::tolower(static_cast<int>(ch)));
      result[id] = lower;
    }
    return result;
  }();
  return names.at(AID);
}

std::string Narrow(const std::u16string& AText) { return std::string(AText.begin(), AText.end()); }

// The list as markup: tags by name without attributes, texts and comments as written.
std::string Serialize(const TdxHtmlElementList& AElements) {
  std::string result;
  for (const TdxHtmlElementReference& element : AElements) {
    switch (element->GetElementType()) {
      case TdxHtmlElementType::Content: result += Narrow(element->RawText()); break;
      case TdxHtmlElementType::Comment:
        result += "<!--" + Narrow(static_cast<const TdxComment&>(*element).CommentText()) + "-->";
        break;
      case TdxHtmlElementType::CloseTag:
        result += "</" + TagName(static_cast<const TdxTag&>(*element).NameID()) + ">";
        break;
      case TdxHtmlElementType::OpenTag: result += "<" + TagName(static_cast<const TdxTag&>(*element).NameID()) + ">"; break;
      case TdxHtmlElementType::EmptyTag:
        result += "<" + TagName(static_cast<const TdxTag&>(*element).NameID()) + "/>";
        break;
    }
  }
  return result;
}

// Runs the whole round trip with a new corrector for each call, so no open table or fragment mark
// carries over from one case to the next. The flag is optional: callers that only compare markup
// leave it out.
std::string Correct(const std::string& AMarkup, bool* AHtmlTagPresent = nullptr) {
  bool present = false;
  const TdxHtmlElementList corrected = TdxHtmlCorrector().GetCorrectedHtmlElements(Tokenize(AMarkup), present);
  if (AHtmlTagPresent) *AHtmlTagPresent = present;
  return Serialize(corrected);
}

struct TCase {
  const char* Name;
  std::string Input;
  std::string Expected;
};

TEST(HtmlTableCorrector, StraightensTableMarkup) {
  // Content outside a cell is kept by moving it: x after a closed cell joins that cell (ax), x
  // before the first cell joins the next one (xa), and x after the last section gets a row of its
  // own. Sections come out as caption, header, body, footer whatever their order in the input.
  // Fragment marks are the comments that survive, and they have to keep their place relative to
  // the text around them.
  const std::vector<TCase> cases{
      {"a table without rows gets one row with one empty cell", "<table></table>",
       "<table><tr><td></td></tr></table>"},
      {"a cell straight in the table gets a row", "<table><td>a</td></table>", "<table><tr><td>a</td></tr></table>"},
      {"a header cell straight in the table gets a row", "<table><th>h</th></table>",
       "<table><tr><th>h</th></tr></table>"},
      {"text between two cells ends the first", "<table><tr><td>a</td>x<td>b</td></tr></table>",
       "<table><tr><td>ax</td><td>b</td></tr></table>"},
      {"text before the first cell starts it", "<table>x<tr><td>a</td></tr></table>",
       "<table><tr><td>xa</td></tr></table>"},
      {"a footer before the body goes after it",
       "<table><tfoot><tr><td>f</td></tr></tfoot><tbody><tr><td>b</td></tr></tbody></table>",
       "<table><tbody><tr><td>b</td></tr></tbody><tfoot><tr><td>f</td></tr></tfoot></table>"},
      {"a header goes before the body",
       "<table><tbody><tr><td>b</td></tr></tbody><thead><tr><td>h</td></tr></thead></table>",
       "<table><thead><tr><td>h</td></tr></thead><tbody><tr><td>b</td></tr></tbody></table>"},
      {"a late caption comes first", "<table><tr><td>a</td></tr><caption>c</caption></table>",
       "<table><caption>c</caption><tr><td>a</td></tr></table>"},
      {"a caption of white space disappears", "<table><caption> </caption><tr><td>a</td></tr></table>",
       "<table><tr><td>a</td></tr></table>"},
      {"a table in a row moves into the last closed cell",
       "<table><tr><td>a</td><table><tr><td>n</td></tr></table></tr></table>",
       "<table><tr><td>a<table><tr><td>n</td></tr></table></td></tr></table>"},
      {"a table in a row before any cell moves into the next cell",
       "<table><tr><table><tr><td>n</td></tr></table><td>a</td></tr></table>",
       "<table><tr><td><table><tr><td>n</td></tr></table>a</td></tr></table>"},
      {"a table in a cell stays nested", "<table><tr><td><table><tr><td>n</td></tr></table></td></tr></table>",
       "<table><tr><td><table><tr><td>n</td></tr></table></td></tr></table>"},
      {"a table outside any cell ends the table and follows it",
       "<table><tr><td>a</td></tr><table><tr><td>b</td></tr></table></table>",
       "<table><tr><td>a</td></tr></table><table><tr><td>b</td></tr></table>"},
      {"the end inside a cell closes everything", "<table><tr><td>a", "<table><tr><td>a</td></tr></table>"},
      {"the end inside a section closes everything", "<table><tbody><tr><td>a",
       "<table><tbody><tr><td>a</td></tr></tbody></table>"},
      {"text before the first section waits for its first cell",
       "<table>x<tbody><tr><td>a</td></tr></tbody></table>",
       "<table><tbody><tr><td>xa</td></tr></tbody></table>"},
      {"text after the last section gets a row of its own",
       "<table><tbody><tr><td>a</td></tr></tbody>x</table>",
       "<table><tbody><tr><td>a</td></tr></tbody><tr><td>x</td></tr></table>"},
      {"an empty cell tag opens and closes", "<table><tr><td/></tr></table>", "<table><tr><td></td></tr></table>"},
      {"a header cell left open gets its own close tag", "<table><tr><th>h<td>d</table>",
       "<table><tr><th>h</th><td>d</td></tr></table>"},
      {"a second row closes the first", "<table><tr><td>a<tr><td>b</table>",
       "<table><tr><td>a</td></tr><tr><td>b</td></tr></table>"},
      {"columns never reach the output", "<table><colgroup><col></colgroup><tr><td>a</td></tr></table>",
       "<table><tr><td>a</td></tr></table>"},
      {"stray table tags outside a table are dropped", "</td></tr><td>x</caption></table>", "x"},
      {"comments are dropped but the fragment marks", "<!--x-->a<!--StartFragment-->b<!--EndFragment-->c",
       "a<!--StartFragment-->b<!--EndFragment-->c"},
      {"fragment marks stay around the corrected table",
       "x<!--StartFragment--><table><td>a</td></table><!--EndFragment-->y",
       "x<!--StartFragment--><table><tr><td>a</td></tr></table><!--EndFragment-->y"},
      {"fragment marks without neighbours go to the ends", "<!--StartFragment-->a<!--EndFragment-->",
       "<!--StartFragment-->a<!--EndFragment-->"},
      {"a later mark replaces an earlier one", "a<!--StartFragment-->b<!--StartFragment-->c",
       "ab<!--StartFragment-->c"},
  };
  for (const TCase& item : cases) {
    // Puts the case's name in the failure message. The check below doesn't stop the loop, so one
    // run reports all the cases that fail.
    SCOPED_TRACE(item.Name);
    EXPECT_EQ(Correct(item.Input), item.Expected);
  }
}

TEST(HtmlTableCorrector, TellsWhetherAnOpenHtmlTagIsPresent) {
  // Starts as true, so the first check can pass only if the call has stored false.
  bool present = true;
  Correct("<p>a</p>", &present);
  EXPECT_FALSE(present);
  Correct("<html><body>a</body></html>", &present);
  EXPECT_TRUE(present);
}

size_t CountOf(const std::string& AText, const std::string& APart) {
  size_t count = 0;
  // Goes on one character after the last hit, so overlapping hits would count too; the tags
  // searched for here can't overlap themselves.
  for (size_t at = AText.find(APart); at != std::string::npos; at = AText.find(APart, at + 1)) ++count;
  return count;
}

TEST(HtmlTableCorrector, DeepNestingIsBoundedAndClosedAtTheEnd) {
  std::string markup;
  // Nothing is closed in this markup, so the closing tags counted below all come from the
  // corrector at the end of the input.
  for (int i = 0; i < 3000; ++i) markup += "<table><tr><td>";
  const std::string corrected = Correct(markup);
  // Table, row and cell states per level: the levels beyond the bound lose their tags, and
  // each of their cells starts a paragraph in the deepest cell.
  const size_t tables = CountOf(corrected, "<table>");
  // Each kept level holds a table, a row and a cell open, so 171 levels make 513 open states.
  EXPECT_EQ(tables, 171u);
  EXPECT_EQ(CountOf(corrected, "</table>"), tables);
  EXPECT_EQ(CountOf(corrected, "<td>"), tables);
  EXPECT_EQ(CountOf(corrected, "</td>"), tables);
  // A cell beyond the bound leaves one paragraph tag in place of its own: 3000 - 171 = 2829 of
  // them.
  EXPECT_EQ(CountOf(corrected, "<p>"), 3000u - tables);
  // The last 18 characters are 5 for the cell, 5 for the row and 8 for the table, the order in
  // which the outermost level must close.
  EXPECT_EQ(corrected.substr(corrected.size() - 18), "</td></tr></table>");
}

// The closing tags of the tables flattened end them, never a table kept: the cells of every
// level keep their texts apart.
TEST(HtmlTableCorrector, FlattenedTablesKeepEveryCellApart) {
  const auto level = [](const char* AText, int AIndex) { return AText + std::to_string(AIndex); };
  std::string markup, expected;
  // Goes two levels past the 171 that are kept, so levels 172 and 173 are the ones flattened. The
  // texts name their place: o opens a level's first cell, c continues it after the nested table, s
  // is the second cell.
  for (int i = 1; i <= 173; ++i) markup += level("<table><tr><td>o", i);
  for (int i = 173; i >= 1; --i) markup += level("c", i) + level("</td><td>s", i) + "</td></tr></table>";
  for (int i = 1; i <= 171; ++i) expected += level("<table><tr><td>o", i);
  // Levels 172 and 173 now lie inside the first cell of level 171, each of their cells as a
  // paragraph. Text after a flattened table starts a paragraph as well (c172, c171), or it would
  // run on from the last flattened cell. The first real closing tag belongs to level 171.
  expected += "<p>o172<p>o173c173<p>s173<p>c172<p>s172<p>c171</td><td>s171</td></tr></table>";
  // From level 170 outwards the markup comes back as it went in. If a closing tag of a flattened
  // table had ended a kept one, these levels would be shifted.
  for (int i = 170; i >= 1; --i) expected += level("c", i) + level("</td><td>s", i) + "</td></tr></table>";
  EXPECT_EQ(Correct(markup), expected);
}

}  // namespace
