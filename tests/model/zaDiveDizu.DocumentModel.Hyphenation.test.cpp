/*
 * Checks where words may be broken, from tables of patterns and exceptions built in memory. Table
 * encodes the lines, Hyphenator loads them into a TdxHyphenator, and the tests compare the
 * positions it finds; the service tests then go through the wrapper and the document model.
 */
#include "model/zaDiveDizu.DocumentModel.Hyphenation.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Exceptions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The lines as the UTF-16LE text a table is read from.
TdxMemoryStream Table(std::u16string_view ALines) {
  std::vector<uint8_t> bytes;
  // The low byte goes first, so the letter a becomes 61 00 in hexadecimal. No byte order mark is
  // written.
  for (char16_t c : ALines) bytes.insert(bytes.end(), {static_cast<uint8_t>(c & 0xFF), static_cast<uint8_t>(c >> 8)});
  return TdxMemoryStream(std::move(bytes));
}

// Both streams end with this function, so the hyphenator has to read them completely while it is
// constructed.
TdxHyphenator Hyphenator(std::u16string_view APatterns, std::u16string_view AExceptions = {}) {
  TdxMemoryStream patterns = Table(APatterns);
  TdxMemoryStream exceptions = Table(AExceptions);
  return TdxHyphenator(&patterns, &exceptions);
}

}  // namespace

TEST(Hyphenator, BreaksWherePatternsPutAnOddValueAndKeepsTheMinimums) {
  struct TCase {
    const char16_t* Patterns;
    const char16_t* Word;
    // Positions count from 1 and name the character after the break: xxabxxx with a1b breaks
    // before b, the fourth character.
    TdxIntegerList Expected;
  };
  const TCase cases[] = {
      {u"a1b", u"xxabxxx", {4}},
      {u"a1b", u"abxxx", {}},  // one character before the break
      {u"1ca", u"abca", {}},   // two characters after it
      {u"hy1p", u"hyphen", {3}},
      {u"a1b\r\n\r\n2b", u"xxabxxx", {}},  // an even value from another pattern wins
      {u"a1b", u"XXABXXX", {4}},           // lower-cased first
      {u"n1o", u"well-known", {8}},        // the part "known" counts from its place in the word
      {u"a1b", u"-xxabxxx", {5}},          // a leading non-letter leaves the rest to hyphenate
      {u"a1b", u"xxabxxx-y", {4}},         // a last part of one letter is not hyphenated
      {u"", u"hyphenation", {}},
  };
  for (const TCase& c : cases) EXPECT_EQ(Hyphenator(c.Patterns).Hyphenate(c.Word), c.Expected) << "case " << &c - cases;
}

TEST(Hyphenator, ExceptionsOverrulePatternsAndMatchLowerCaseEntriesOnly) {
  // The hyphens of an entry give the positions directly: un-der-go breaks before d and g, at 3 and
  // 6.
  TdxHyphenator hyphenator = Hyphenator(u"b1l", u"ta-ble\nun-der-go");
  EXPECT_EQ(hyphenator.Hyphenate(u"table"), (TdxIntegerList{3}));
  EXPECT_EQ(hyphenator.Hyphenate(u"Table"), (TdxIntegerList{3}));
  EXPECT_EQ(hyphenator.Hyphenate(u"undergo"), (TdxIntegerList{3, 6}));
  // The word is lower-cased before the lookup, so an entry with a capital is never met.
  EXPECT_EQ(Hyphenator(u"", u"Ta-ble").Hyphenate(u"Table"), TdxIntegerList{});
}

TEST(Hyphenator, ADuplicateEntryFailsTheLoad) {
  // The patterns a1b and a2b count as duplicates because they differ only in the number, not in
  // the letters.
  for (const auto& [patterns, exceptions] : {std::pair{u"a1b\na2b", u""}, std::pair{u"", u"ta-ble\nta-ble"}}) {
    try {
      Hyphenator(patterns, exceptions);
      FAIL() << "loaded";
    } catch (const EPlatformException& error) {
      EXPECT_EQ(error.Message(), u"Duplicates not allowed");
    }
  }
}

TEST(Hyphenator, MissingTablesLoadNothing) {
  // A file that does not exist, an empty path and a null stream are accepted without an exception,
  // and no breaks are found.
  TdxHyphenator fromFiles(std::filesystem::path("/nonexistent/patterns.dic"), std::filesystem::path());
  EXPECT_EQ(fromFiles.Hyphenate(u"hyphenation"), TdxIntegerList{});
  TdxHyphenator fromStreams(nullptr);
  EXPECT_EQ(fromStreams.Hyphenate(u"hyphenation"), TdxIntegerList{});
}

TEST(HyphenationService, ForwardsToItsHyphenator) {
  TdxMemoryStream patterns = Table(u"a1b");
  TdxHyphenationService service(std::make_unique<TdxHyphenator>(&patterns));
  EXPECT_EQ(service.Hyphenate(u"xxabxxx"), (TdxIntegerList{4}));
  TdxHyphenationService empty(std::make_unique<TdxEmptyHyphenator>());
  EXPECT_EQ(empty.Hyphenate(u"xxabxxx"), TdxIntegerList{});
  EXPECT_EQ(empty.Hyphenate(u""), TdxIntegerList{});
}

TEST(HyphenationService, TheDocumentModelRegistersOneThatFindsNoBreaks) {
  TdxDocumentModel model;
  const std::shared_ptr<IdxHyphenationService> service = model.GetService<IdxHyphenationService>();
  // The service is present from the start, so callers get an empty list instead of a null service.
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(service->Hyphenate(u"hyphenation"), TdxIntegerList{});
}
