/*
 * Builds ZIP archives in memory with the writer and reads them back with the extractor, checking
 * names, order, contents and the refusals. Damaged archives are made by changing single bytes of a
 * good one, so each case reaches one particular check of the reader. Refusals are compared by
 * their full message, which makes the wording part of what is tested.
 */
#include "platform/Platform.Zip.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::vector<uint8_t> Bytes(std::string_view AText) { return std::vector<uint8_t>(AText.begin(), AText.end()); }

// The views may point into temporary strings, as with the 100000 letters below. Those live until
// the caller's full expression ends, which is after Finish has returned.
std::vector<uint8_t> Archive(std::initializer_list<std::pair<std::string_view, std::string_view>> AEntries) {
  TdxZipArchiveWriter writer;
  for (const auto& [name, text] : AEntries) writer.Add(name, Bytes(text));
  return writer.Finish();
}

TEST(TdxZipArchive, WrittenEntriesReadBackInOrder) {
  const std::vector<uint8_t> archive =
      Archive({{"[Content_Types].xml", "<Types/>"}, {"word\\document.xml", std::string(100000, 'a')}, {"_rels/.rels", ""}});
  ASSERT_GE(archive.size(), 4u);
  EXPECT_EQ(std::string(archive.begin(), archive.begin() + 4), std::string("PK\3\4", 4));
  EXPECT_LT(archive.size(), 5000u);  // deflated

  const std::vector<TdxZipEntry> entries = ExtractZipArchive(archive);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].Name, "[Content_Types].xml");
  EXPECT_EQ(entries[0].Data, Bytes("<Types/>"));
  EXPECT_EQ(entries[1].Name, "word/document.xml");
  EXPECT_EQ(entries[1].Data.size(), 100000u);
  EXPECT_EQ(entries[2].Name, "_rels/.rels");
  EXPECT_TRUE(entries[2].Data.empty());
}

TEST(TdxZipArchive, AddingANameAgainReplacesItsData) {
  TdxZipArchiveWriter writer;
  writer.Add("a/b.xml", Bytes("one"));
  // Backslashes in names are stored as slashes, so this is the same entry as a/b.xml and the later
  // data win.
  writer.Add("a\\b.xml", Bytes("two"));
  const std::vector<TdxZipEntry> entries = ExtractZipArchive(writer.Finish());
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].Data, Bytes("two"));
  // An archive without entries is still an archive: it reads as an empty list, where zero bytes
  // are refused.
  EXPECT_TRUE(ExtractZipArchive(writer.Finish()).empty());  // the writer starts over
}

// The message names what is wrong and, for an entry, the entry.
std::string RefusalOf(const std::vector<uint8_t>& AArchive, const TdxZipLimits& ALimits = {}) {
  try {
    ExtractZipArchive(AArchive, ALimits);
  } catch (const EPlatformZipError& AError) {
    return AError.what();
  }
  return "read";
}

TEST(TdxZipArchive, RefusesWhatIsNoArchiveOrIsDamagedSayingWhy) {
  const std::vector<uint8_t> archive = Archive({{"a.txt", std::string(5000, 'x') + "tail"}});
  std::vector<uint8_t> deflated = archive;
  // The fixed part of a local header takes 30 bytes and the name "a.txt" 5, so the data start at
  // byte 35 if no extra field follows.
  deflated[40] = 0xFF;  // inside the deflated data: a block type deflate does not have
  // The central directory's record of the entry, which the reader goes by.
  const size_t central = std::string(archive.begin(), archive.end()).find("PK\1\2");
  ASSERT_NE(central, std::string::npos);
  std::vector<uint8_t> checksum = archive;
  // The CRC-32 stands 16 bytes into the central record. Flipping all bits of its first byte is
  // bound to change it.
  checksum[central + 16] ^= 0xFF;
  std::vector<uint8_t> method = archive;
  // The method is a two-byte little-endian number 10 bytes into the record; its high byte stays as
  // it was.
  method[central + 10] = 77;  // no method of that number
  const struct {
    const char* Case;
    std::vector<uint8_t> Data;
    const char* Refusal;
  } cases[] = {
      {"empty", Bytes(""), "The data are not a ZIP archive."},
      {"text", Bytes("plain text, not a package"), "The data are not a ZIP archive."},
      {"cut short", std::vector<uint8_t>(archive.begin(), archive.begin() + static_cast<long>(archive.size() / 2)),
       "The ZIP archive is damaged."},
      {"first bytes only", std::vector<uint8_t>(archive.begin(), archive.begin() + 10), "The ZIP archive is damaged."},
      {"deflate data", deflated, "The compressed data of the entry \"a.txt\" are damaged."},
      {"checksum", checksum, "The data of the entry \"a.txt\" do not match their checksum."},
      {"method", method, "The entry \"a.txt\" is compressed by a method that cannot be read."},
  };
  for (const auto& c : cases) EXPECT_EQ(RefusalOf(c.Data), c.Refusal) << c.Case;
}

TEST(TdxZipArchive, StopsAtTheLimits) {
  const std::vector<uint8_t> bomb = Archive({{"zeros", std::string(4 << 20, '\0')}});
  EXPECT_LT(bomb.size(), 20000u);
  EXPECT_EQ(RefusalOf(bomb, {.MaxTotalSize = 1 << 20}), "The ZIP archive unpacks to more than the allowed size.");
  // The limit is inclusive: 4 MiB of zeros pass a limit of exactly 4 MiB, and three entries pass a
  // limit of three below.
  EXPECT_EQ(ExtractZipArchive(bomb, {.MaxTotalSize = 4 << 20}).size(), 1u);

  const std::vector<uint8_t> many = Archive({{"1", "a"}, {"2", "b"}, {"3", "c"}});
  EXPECT_EQ(RefusalOf(many, {.MaxEntries = 2}), "The ZIP archive holds more than 2 entries.");
  EXPECT_EQ(ExtractZipArchive(many, {.MaxEntries = 3}).size(), 3u);
}

}  // namespace
