/*
 * Covers the data that autocorrection works from: the two exception lists, the replacement list,
 * their XML form and the way a replacement is chosen. The exception lists owned by a checker
 * normalise or refuse what is added, while a list built without an owner takes words as they are.
 * Loading empties a list first and then adds the entries it reads, so the same rules apply to
 * files and to direct calls. Streams are rewound by the caller between writing and reading.
 */
#include "spelling/dxSpellCheckerAutoCorrectOptions.h"

#include "SpellingTestSupport.h"
#include "platform/Platform.Stream.h"
#include "platform/Platform.Unicode.h"
#include "platform/Platform.Xml.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace velmo::test {
namespace {

struct TExceptionCase {
  std::u16string Added;
  int32_t Index;  // -1: refused
  std::u16string Stored;
};

// Entries are lowered and given a final period if they lack one. An inner period, a digit or the
// lack of any letter makes Add return -1. Abc. normalises to the abc. already stored, so it
// returns index 0 and the list ends with two entries.
TEST(SpellCheckerAutoCorrectExceptions, FirstLetterExceptionsAreLowerCaseAbbreviations) {
  TdxSpellChecker checker;
  TdxSpellCheckerAutoCorrectExceptions& list = checker.AutoCorrectOptions().FirstLetterExceptions();
  const TExceptionCase cases[] = {
      {u"abc", 0, u"abc."}, {u"Abc.", 0, u"abc."}, {u"a.b.", -1, u""}, {u".", -1, u""},
      {u"", -1, u""},       {u"ab1", -1, u""},     {u"Str.", 1, u"str."},
  };
  for (const TExceptionCase& exception : cases) {
    SCOPED_TRACE(Utf16ToUtf8(exception.Added));
    const int32_t index = list.Add(exception.Added);
    EXPECT_EQ(index, exception.Index);
    if (index >= 0) {
      EXPECT_EQ(list.GetException(index), exception.Stored);
    }
  }
  EXPECT_EQ(list.Count(), 2);
}

// The first two letters are raised and the rest lowered, so abcd and ABCD are one entry, ABcd. Two
// letters are too few, and a hyphen is refused.
TEST(SpellCheckerAutoCorrectExceptions, InitialCapsExceptionsKeepTwoCapitals) {
  TdxSpellChecker checker;
  TdxSpellCheckerAutoCorrectExceptions& list = checker.AutoCorrectOptions().InitialCapsExceptions();
  const TExceptionCase cases[] = {
      {u"ab", -1, u""}, {u"abcd", 0, u"ABcd"}, {u"ABCD", 0, u"ABcd"}, {u"ab-c", -1, u""}, {u"IDs", 1, u"IDs"},
  };
  for (const TExceptionCase& exception : cases) {
    SCOPED_TRACE(Utf16ToUtf8(exception.Added));
    const int32_t index = list.Add(exception.Added);
    EXPECT_EQ(index, exception.Index);
    if (index >= 0) {
      EXPECT_EQ(list.GetException(index), exception.Stored);
    }
  }
  // Two entries are stored, so index 2 is the first one out of range, and reading it raises.
  EXPECT_THROW(list.GetException(2), EPlatformArgument);
}

TEST(SpellCheckerAutoCorrectExceptions, FindIsCaseSensitiveAndDeleteAsksTheHandler) {
  // With no owner there is no normalising, so Word and word are separate entries.
  TdxSpellCheckerAutoCorrectExceptions list(nullptr);
  EXPECT_EQ(list.Add(u"Word"), 0);
  EXPECT_EQ(list.Add(u"word"), 1);
  // Adding a duplicate returns the index of the entry already there.
  EXPECT_EQ(list.Add(u"Word"), 0);
  EXPECT_EQ(list.Find(u"WORD"), -1);
  // The handler decides through its last argument, and here it refuses to give up Word.
  list.OnDelete = [](auto*, const std::u16string& AException, bool& AAllow) { AAllow = AException != u"Word"; };
  list.Delete(u"Word");
  list.Delete(u"word");
  // Deleting an index out of range does nothing, whereas GetException raises for one.
  list.Delete(7);
  std::vector<std::u16string> all;
  list.PopulateExceptions(&all);
  EXPECT_EQ(all, (std::vector<std::u16string>{u"Word"}));
}

// The replacement list is asked first. Failing that, a suggestion is used only if it is the only
// one: louse is one letter from both house and mouse, so nothing is chosen.
TEST(SpellCheckerAutoCorrectOptions, GetReplacementTakesTheListThenAnOnlySuggestion) {
  TdxSpellChecker checker;
  AddMemoryDictionary(checker, {u"word", u"house", u"mouse"});
  TdxSpellCheckerAutoCorrectOptions& options = checker.AutoCorrectOptions();
  options.Replacements().Add(u"teh", u"the");
  struct TCase {
    std::u16string Text;
    bool Replaced;
    std::u16string Replacement;
  };
  const TCase cases[] = {
      {u"teh", true, u"the"},     // from the list
      {u"wrod", true, u"word"},   // one suggestion
      {u"louse", false, u""},     // house and mouse
      {u"wr0d", false, u""},      // a digit
      {u"", false, u""},
  };
  for (const TCase& text : cases) {
    SCOPED_TRACE(Utf16ToUtf8(text.Text));
    std::u16string replacement;
    EXPECT_EQ(options.GetReplacement(text.Text, replacement), text.Replaced);
    if (text.Replaced) {
      EXPECT_EQ(replacement, text.Replacement);
    }
  }
  // Without suggestions only the list counts, and wrod is not in it.
  options.SetAutomaticallyUseSuggestions(false);
  std::u16string replacement;
  EXPECT_FALSE(options.GetReplacement(u"wrod", replacement));
}

std::string StreamText(const TdxMemoryStream& AStream) {
  return std::string(AStream.Data().begin(), AStream.Data().end());
}

TEST(SpellCheckerAutoCorrectLists, ReplacementsSurviveSaveAndLoadInTextOrder) {
  TdxSpellCheckerAutoCorrectReplacementList list;
  list.Add(u"teh", u"the");
  list.Add(u"adn", u"and");
  list.Add(u"\u010Dlovk", u"\u010Dlov\u011Bk & <spol>");
  // A second entry for adn overwrites its replacement, so the list holds three entries and not
  // four.
  list.Add(u"adn", u"and then");
  TdxMemoryStream stream;
  list.SaveToStream(stream);
  // Writing leaves the position at the end; reading must start from the beginning.
  stream.SetPosition(0);
  TdxSpellCheckerAutoCorrectReplacementList loaded;
  // This entry must be gone after loading, or the counts below would differ.
  loaded.Add(u"old", u"gone");
  loaded.LoadFromStream(stream);
  ASSERT_EQ(loaded.Count(), list.Count());
  for (int32_t i = 0; i < list.Count(); ++i) {
    EXPECT_EQ(loaded.Items(i)->Text(), list.Items(i)->Text());
    EXPECT_EQ(loaded.Items(i)->Replacement(), list.Items(i)->Replacement());
  }
  EXPECT_EQ(loaded.Items(0)->Text(), u"adn");
  EXPECT_EQ(loaded.Items(0)->Replacement(), u"and then");
}

// Entries are recognised by their attributes, so the element named any counts too. A and a are one
// entry, which keeps the first text and the last replacement, 3. The block without an abbreviated
// name is stored with an empty text and sorts first, so four elements leave three entries.
TEST(SpellCheckerAutoCorrectLists, DuplicatesInAFileKeepTheLastReplacement) {
  TdxMemoryStream stream;
  const std::string xml =
      "<block-list:block-list xmlns:block-list=\"urn:x\">"
      "<block-list:block block-list:abbreviated-name=\"b\" block-list:name=\"1\"/>"
      "<any block-list:abbreviated-name=\"A\" block-list:name=\"2\"/>"
      "<block-list:block block-list:abbreviated-name=\"a\" block-list:name=\"3\"><inner/></block-list:block>"
      "<block-list:block block-list:name=\"4\"/>"
      "</block-list:block-list>";
  stream.WriteBuffer(xml.data(), static_cast<int64_t>(xml.size()));
  stream.SetPosition(0);
  TdxSpellCheckerAutoCorrectReplacementList list;
  list.LoadFromStream(stream);
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Items(0)->Text(), u"");
  EXPECT_EQ(list.Items(1)->Text(), u"A");
  EXPECT_EQ(list.Items(1)->Replacement(), u"3");
  EXPECT_EQ(list.Items(2)->Text(), u"b");
}

// The file holds IDs and ABcd in the form of the initial capitals list. Loading it into the first
// letter list passes each word through that list's own rules, which turn them into ids. and abcd.
TEST(SpellCheckerAutoCorrectLists, ExceptionsGoThroughTheAddHandlerWhenLoaded) {
  TdxSpellChecker checker;
  TdxSpellCheckerAutoCorrectExceptions& saved = checker.AutoCorrectOptions().InitialCapsExceptions();
  saved.Add(u"IDs");
  saved.Add(u"abcd");
  TdxMemoryStream stream;
  saved.SaveToStream(stream);
  stream.SetPosition(0);
  TdxSpellCheckerAutoCorrectExceptions& first = checker.AutoCorrectOptions().FirstLetterExceptions();
  first.LoadFromStream(stream);
  std::vector<std::u16string> all;
  first.PopulateExceptions(&all);
  EXPECT_EQ(all, (std::vector<std::u16string>{u"ids.", u"abcd."}));
}

// The first document contains a usable block, but under a foreign root it is not read. The second
// has the right root and no entries. Both still drop what the list held before.
TEST(SpellCheckerAutoCorrectLists, ADocumentWithAnotherRootGivesAnEmptyList) {
  for (const std::string xml : {"<other><block-list:block xmlns:block-list=\"urn:x\" "
                                "block-list:abbreviated-name=\"a\"/></other>",
                                "<block-list:block-list xmlns:block-list=\"urn:x\"/>"}) {
    TdxMemoryStream stream(std::vector<uint8_t>(xml.begin(), xml.end()));
    TdxSpellCheckerAutoCorrectReplacementList list;
    list.Add(u"old", u"gone");
    list.LoadFromStream(stream);
    EXPECT_EQ(list.Count(), 0);
  }
}

// The old entry is gone even though loading fails, so a caller that wants to keep it needs a copy.
// The second document shows that a foreign root does not excuse malformed content.
TEST(SpellCheckerAutoCorrectLists, MalformedXmlFailsWithTheListEmptied) {
  for (const std::string xml : {"<block-list:block-list xmlns:block-list=\"urn:x\"><block-list:block>",
                                "<other><block></other>"}) {
    TdxMemoryStream stream(std::vector<uint8_t>(xml.begin(), xml.end()));
    TdxSpellCheckerAutoCorrectReplacementList list;
    list.Add(u"old", u"gone");
    EXPECT_THROW(list.LoadFromStream(stream), EPlatformXmlError) << xml;
    EXPECT_EQ(list.Count(), 0);
  }
}

// Needs the xmllint program on the path. The quotes, ampersand and angle brackets in the
// replacement must be escaped for the file to be well formed and to read back unchanged.
TEST(SpellCheckerAutoCorrectLists, XmllintAcceptsTheWrittenFiles) {
  TTemporaryFolder folder;
  TdxSpellCheckerAutoCorrectReplacementList replacements;
  replacements.Add(u"teh", u"the \"quoted\" & <tagged>");
  replacements.SaveToFile(folder / "replacements.xml");
  TdxSpellCheckerAutoCorrectExceptions exceptions(nullptr);
  exceptions.Add(u"str.");
  exceptions.SaveToFile(folder / "exceptions.xml");
  for (const char* name : {"replacements.xml", "exceptions.xml"}) {
    const std::string command = "xmllint --noout '" + (folder / name).string() + "'";
    // xmllint exits with 0 only if the file parses.
    EXPECT_EQ(std::system(command.c_str()), 0) << name;
  }
  TdxSpellCheckerAutoCorrectReplacementList loaded;
  loaded.LoadFromFile(folder / "replacements.xml");
  ASSERT_EQ(loaded.Count(), 1);
  EXPECT_EQ(loaded.Items(0)->Replacement(), u"the \"quoted\" & <tagged>");
  TdxMemoryStream written;
  written.LoadFromFile(folder / "replacements.xml");
  // The root must declare the prefix that its own name and the attributes use.
  EXPECT_NE(StreamText(written).find("<block-list:block-list xmlns:block-list="), std::string::npos);
}

TEST(SpellCheckerAutoCorrectLists, AMissingFileRaises) {
  TTemporaryFolder folder;
  TdxSpellCheckerAutoCorrectReplacementList list;
  EXPECT_THROW(list.LoadFromFile(folder / "missing.xml"), EPlatformStreamError);
}

TEST(SpellCheckerAutoCorrectRules, DelimitersAreTheThirtySixCharacters) {
  // The base class leaves IsCheckWord abstract, so a minimal subclass is needed to reach its
  // delimiters. The using line inherits the constructors.
  struct TRule : TdxSpellCheckerAutoCorrectCustomRule {
    using TdxSpellCheckerAutoCorrectCustomRule::TdxSpellCheckerAutoCorrectCustomRule;
    bool IsCheckWord(IdxSpellCheckTextController&, TdxSpellCheckerAutoCorrectWordInfo&) override { return false; }
  };
  TRule rule(nullptr);
  EXPECT_EQ(rule.WordDelimiters().size(), 36u);
  EXPECT_TRUE(rule.IsWordDelimiter(u'\t'));
  EXPECT_TRUE(rule.IsWordDelimiter(u'7'));
  // A tab and the digits end a word here, a line feed does not.
  EXPECT_FALSE(rule.IsWordDelimiter(u'\n'));
  EXPECT_FALSE(rule.IsWordDelimiter(u'a'));
}

}  // namespace
}  // namespace velmo::test
