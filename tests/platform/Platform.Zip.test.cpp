#include "platform/Platform.Zip.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::vector<uint8_t> Bytes(std::string_view AText) { return std::vector<uint8_t>(AText.begin(), AText.end()); }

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
  writer.Add("a\\b.xml", Bytes("two"));
  const std::vector<TdxZipEntry> entries = ExtractZipArchive(writer.Finish());
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].Data, Bytes("two"));
  EXPECT_TRUE(ExtractZipArchive(writer.Finish()).empty());  // the writer starts over
}

TEST(TdxZipArchive, RefusesWhatIsNoArchiveOrIsDamaged) {
  EXPECT_THROW(ExtractZipArchive(Bytes("")), EPlatformZipError);
  EXPECT_THROW(ExtractZipArchive(Bytes("plain text, not a package")), EPlatformZipError);

  std::vector<uint8_t> archive = Archive({{"a.txt", std::string(5000, 'x') + "tail"}});
  std::vector<uint8_t> truncated(archive.begin(), archive.begin() + static_cast<long>(archive.size() / 2));
  EXPECT_THROW(ExtractZipArchive(truncated), EPlatformZipError);
  archive[40] ^= 0xFF;  // inside the deflated data: inflate or the checksum fails
  EXPECT_THROW(ExtractZipArchive(archive), EPlatformZipError);
}

TEST(TdxZipArchive, StopsAtTheLimits) {
  const std::vector<uint8_t> bomb = Archive({{"zeros", std::string(4 << 20, '\0')}});
  EXPECT_LT(bomb.size(), 20000u);
  EXPECT_THROW(ExtractZipArchive(bomb, {.MaxTotalSize = 1 << 20}), EPlatformZipError);
  EXPECT_EQ(ExtractZipArchive(bomb, {.MaxTotalSize = 4 << 20}).size(), 1u);

  const std::vector<uint8_t> many = Archive({{"1", "a"}, {"2", "b"}, {"3", "c"}});
  EXPECT_THROW(ExtractZipArchive(many, {.MaxEntries = 2}), EPlatformZipError);
  EXPECT_EQ(ExtractZipArchive(many, {.MaxEntries = 3}).size(), 3u);
}

}  // namespace
