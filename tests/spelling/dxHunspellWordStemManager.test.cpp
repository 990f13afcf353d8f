/*
 * Loads Hunspell word files from memory and checks the stems that TdxHunspellWordStemManager makes
 * of them: text, flags, description, homonyms and the added capitalized forms. Settings such as
 * the code page, aliases, ignored characters and the forbidden flag are given to the manager
 * before LoadFromBytes, because they shape the stems while the lines are read. Lookup then finds a
 * stem by its stored spelling, and further stems of the same spelling hang on it through
 * NextHomonym. The flag encodings are tested on their own first.
 */
#include "spelling/dxHunspellWordStemManager.h"

#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

namespace {

// No stem and a stem without flags both give an empty list; a test that must tell them apart
// checks the pointer itself.
std::vector<uint16_t> FlagsOf(const TdxHunspellWordStem* AStem) {
  if (!AStem) return {};
  return std::vector<uint16_t>(AStem->AffixFlags().begin(), AStem->AffixFlags().end());
}

// A manager with the word file AText, read as UTF-8.
std::unique_ptr<TdxHunspellWordStemManager> LoadWords(std::string_view AText, TdxLanguageId ALanguage = 1033) {
  auto manager = std::make_unique<TdxHunspellWordStemManager>(ALanguage);
  manager->SetCodePage(65001);
  // A fatal assertion can't be used in a function that returns a value, so a failed load is only
  // recorded and the manager is returned all the same.
  EXPECT_TRUE(manager->LoadFromBytes(AText)) << AText;
  return manager;
}

TEST(HunspellFlags, DecodeByFlagType) {
  using enum TdxAffixFlagMode;
  struct TCase {
    TdxAffixFlagMode Mode;
    std::u16string Text;
    std::vector<uint16_t> Flags;
  } cases[] = {
      {afmCharacter, u"AbC", {65, 98, 67}},
      {afmUnicode, u"žš", {382, 353}},
      {afmTwoCharacters, u"AaBb", {16737, 16994}},
      {afmTwoCharacters, u"AaB", {16737}},  // a trailing odd character is ignored
      {afmNumber, u"1,65000,2", {1, 65000, 2}},
      {afmNumber, u"65537", {1}},  // kept to 16 bits
  };
  for (const TCase& c : cases) EXPECT_EQ(DecodeHunspellFlags(c.Mode, c.Text), c.Flags) << Utf16ToUtf8(c.Text);
  EXPECT_EQ(DecodeHunspellFlag(afmTwoCharacters, u"Aa"), 16737);
  // A single flag is laxer than a list here: the missing second character counts as zero instead
  // of the flag being dropped.
  EXPECT_EQ(DecodeHunspellFlag(afmTwoCharacters, u"A"), 65 * 256);
  EXPECT_EQ(DecodeHunspellFlag(afmNumber, u"123"), 123);
  EXPECT_EQ(DecodeHunspellFlag(afmCharacter, u""), 0);
  for (TdxAffixFlagMode mode : {afmCharacter, afmTwoCharacters, afmNumber, afmUnicode})
    EXPECT_EQ(DecodeHunspellFlag(mode, EncodeHunspellFlag(mode, 16737)), 16737);
  // Flag zero is written as empty text, not as "0".
  EXPECT_EQ(EncodeHunspellFlag(afmNumber, 0), u"");
}

TEST(HunspellFlags, CapitalizedListStaysSorted) {
  const std::vector<uint16_t> flags = {65, 65535};
  const std::vector<uint16_t> capitalized = CreateCapitalizedHunspellFlags(TdxHunspellFlags(flags));
  // The added flag has to go between 65 and 65535; put at the end it would break the ascending
  // order.
  EXPECT_EQ(capitalized, (std::vector<uint16_t>{65, dxHunspellUpcaseOnlyFlag, 65535}));
  EXPECT_TRUE(TdxHunspellFlags(capitalized).ContainsFlag(65535));
}

TEST(HunspellWordStemManager, SplitsWordsFlagsAndDescriptions) {
  // A backslash keeps the slash in the word, so "km/h" has the flags after the second slash, and a
  // slash at the very start belongs to the word too. The flags BA are stored sorted as A, B. A
  // description may follow a tab or a space.
  auto manager = LoadWords("5\nkm\\/h/AB\n/slash\nword/BA po:noun st:word\ntabbed\tdescribed\nsimple\n");
  struct TCase {
    std::u16string Word;
    std::vector<uint16_t> Flags;
    std::u16string Description;
  } cases[] = {
      {u"km/h", {u'A', u'B'}, u""},
      {u"/slash", {}, u""},
      {u"word", {u'A', u'B'}, u"po:noun st:word"},
      {u"tabbed", {}, u"described"},
      {u"simple", {}, u""},
  };
  for (const TCase& c : cases) {
    const TdxHunspellWordStem* stem = manager->Lookup(c.Word);
    ASSERT_NE(stem, nullptr) << Utf16ToUtf8(c.Word);
    EXPECT_EQ(FlagsOf(stem), c.Flags) << Utf16ToUtf8(c.Word);
    EXPECT_EQ(stem->MorphologicalDescription(), c.Description) << Utf16ToUtf8(c.Word);
  }
  // The word was not cut at its escaped slash, and the lookup heeds case: "word" does not answer
  // for "Word".
  EXPECT_EQ(manager->Lookup(u"km"), nullptr);
  EXPECT_EQ(manager->Lookup(u"Word"), nullptr);
}

TEST(HunspellWordStemManager, KeepsHomonymsInFileOrder) {
  auto manager = LoadWords("2\nfly/S\nfly/U\n");
  const TdxHunspellWordStem* first = manager->Lookup(u"fly");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(FlagsOf(first), std::vector<uint16_t>{u'S'});
  ASSERT_NE(first->NextHomonym(), nullptr);
  EXPECT_EQ(FlagsOf(first->NextHomonym()), std::vector<uint16_t>{u'U'});
  EXPECT_EQ(first->NextHomonym()->NextHomonym(), nullptr);
}

TEST(HunspellWordStemManager, CapitalizedFormsOfWordsWithInnerCapitals) {
  struct TCase {
    std::string Words;
    std::vector<uint16_t> NasaFlags;  // of the stem "Nasa"; empty: there is none
    bool UpcaseOnly;
  } cases[] = {
      {"1\nNASA/A\n", {u'A', dxHunspellUpcaseOnlyFlag}, true},
      {"1\nNASA/!\n", {}, false},  // a forbidden word gets no capitalized form
      {"2\nNASA/A\nNasa/B\n", {u'B'}, false},  // an explicit word takes the form over
      {"2\nNasa/B\nNASA/A\n", {u'B'}, false},  // and is never replaced by one
  };
  for (const TCase& c : cases) {
    TdxHunspellWordStemManager manager(1033);
    // Set before the load, in which the capitalized forms are added; otherwise "!" would be an
    // ordinary flag and "NASA" would get its form.
    manager.SetForbiddenWordFlag(u'!');
    ASSERT_TRUE(manager.LoadFromBytes(c.Words));
    const TdxHunspellWordStem* stem = manager.Lookup(u"Nasa");
    EXPECT_EQ(FlagsOf(stem), c.NasaFlags) << c.Words;
    if (!stem) continue;
    EXPECT_EQ(stem->GetUpcaseOnly(), c.UpcaseOnly) << c.Words;
    // An explicit "Nasa" takes the place of the added form instead of being chained to it,
    // whichever line comes first.
    EXPECT_EQ(stem->NextHomonym(), nullptr) << c.Words;
  }
  auto mixed = LoadWords("1\nOpenOffice\n");
  ASSERT_NE(mixed->Lookup(u"Openoffice"), nullptr);
  EXPECT_TRUE(mixed->Lookup(u"Openoffice")->GetUpcaseOnly());
  // SetForbiddenWordFlag is not called here, so the manager must know a forbidden flag from the
  // start.
  auto forbidden = LoadWords("1\nword/\xEF\xBF\xA6\n");
  EXPECT_TRUE(forbidden->Lookup(u"word")->GetForbidden());
}

TEST(HunspellWordStemManager, FirstLineMustAnnounceWords) {
  // Zero, a negative number, a word and an empty file are all refused, and the refused load stores
  // nothing, not even the valid line after it.
  for (std::string_view text : {"0\nword\n", "-3\nword\n", "none\nword\n", ""}) {
    TdxHunspellWordStemManager manager(1033);
    EXPECT_FALSE(manager.LoadFromBytes(text)) << text;
    EXPECT_EQ(manager.Lookup(u"word"), nullptr);
    EXPECT_EQ(manager.Count(), 0);
  }
}

TEST(HunspellWordStemManager, WalksEveryStemOnce) {
  // The announced number is no limit: five lines follow the 2 and all are read. The blank line
  // becomes an empty word and "USA" adds "Usa", which makes six stems.
  auto manager = LoadWords("2\none\ntwo\nthree\n\nUSA\n");
  int32_t index = 0;
  std::vector<std::u16string> words;
  // The caller holds the walk's state: index is passed back together with the last stem. The words
  // are sorted afterwards because only the content of the walk is checked, not its order.
  for (const TdxHunspellWordStem* stem = manager->GetFirstItem(index); stem; stem = manager->GetNextItem(index, stem))
    words.emplace_back(stem->Text());
  std::sort(words.begin(), words.end());
  EXPECT_EQ(words, (std::vector<std::u16string>{u"", u"USA", u"Usa", u"one", u"three", u"two"}));
  EXPECT_EQ(manager->Count(), 6);
}

TEST(HunspellWordStemManager, AliasesStandForFlagsAndDescriptions) {
  TdxHunspellWordStemManager manager(1033);
  // Aliases are numbered from 1, so "word/1" takes the flags A and B, and the 1 after the tab
  // takes the first description. The ph: field of that description becomes the phonetic text.
  manager.SetAffixFlagAliases({{u'A', u'B'}, {u'C'}});
  manager.SetAffixMorphologicAliases({u"po:noun ph:wurd"});
  ASSERT_TRUE(manager.LoadFromBytes("3\nword/1\t1\nother/2\nlost/3\n"));
  EXPECT_EQ(FlagsOf(manager.Lookup(u"word")), (std::vector<uint16_t>{u'A', u'B'}));
  EXPECT_EQ(manager.Lookup(u"word")->MorphologicalDescription(), u"po:noun ph:wurd");
  EXPECT_EQ(manager.Lookup(u"word")->PhoneticText(), u"wurd");
  EXPECT_EQ(FlagsOf(manager.Lookup(u"other")), std::vector<uint16_t>{u'C'});
  EXPECT_EQ(manager.Lookup(u"lost"), nullptr);  // alias 3 does not exist
}

TEST(HunspellWordStemManager, StoresWordsWithoutIgnoredCharactersAndReversed) {
  TdxHunspellWordStemManager manager(1033);
  manager.SetIgnoredChars(u"-");
  manager.SetComplexPrefixes(true);
  ASSERT_TRUE(manager.LoadFromBytes("1\nab-c\n"));
  // The dash is dropped and the rest turned round, "ab-c" to "abc" to "cba"; the stem is looked up
  // in this stored form.
  ASSERT_NE(manager.Lookup(u"cba"), nullptr);
  EXPECT_TRUE(manager.Lookup(u"cba")->Has(TdxWordStemOption::wsoReverse));
}

TEST(HunspellWordStemManager, OverLongLinesAreEmptyWords) {
  // One character over the limit is enough. The line is neither cut short nor skipped but leaves
  // an empty word, so the count is 2 and the next line is read normally.
  const std::string line(TdxHunspellWordStemManager::MaxLineLength + 1, 'a');
  auto manager = LoadWords("1\n" + line + "\nshort\n");
  EXPECT_NE(manager->Lookup(u""), nullptr);
  EXPECT_NE(manager->Lookup(u"short"), nullptr);
  EXPECT_EQ(manager->Count(), 2);
}

}  // namespace
