/*
 * Checks that bookmarks and edit permissions survive being written as DOC tables and read back,
 * with positions converted from the file to the document. An exporting iterator collects starts
 * and ends, Finish closes its tables, and Write stores them and notes their place in the file
 * information block. Create reads them back through that block; the text is then walked run by run
 * to convert the positions, and after that the ranges are handed to a sink. Some tests feed
 * hand-built tables instead, to reach damaged or unusual input.
 */
#include "formats/doc/zaDiveDizu.Import.Doc.Bookmarks.h"

#include "DocTestSupport.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace {

using namespace velmo::test;

struct TCreated {
  int32_t Start, End;
  std::u16string Name;
  std::u16string Group = {};
  bool operator==(const TCreated&) const = default;
};

class TRecordingSink final : public IdxDocRangeSink {
public:
  void CreateBookmark(int32_t AStart, int32_t ALength, const std::u16string& AName) override {
    // Bookmarks arrive as a start and a length, permissions as a start and an end. Both are stored
    // as start and end, so one TCreated can describe either.
    Created.push_back({AStart, AStart + ALength, AName});
  }
  void ApplyRangeEditPermission(int32_t AStart, int32_t AEnd, const TdxDocImportRangePermissionInfo& AInfo) override {
    Created.push_back({AStart, AEnd, AInfo.FUserName, AInfo.FGroup});
  }
  std::vector<TCreated> Created;
};

// The tables an iterator writes, with the FIB pairs pointing at them.
template <class TIterator>
TBytes WriteTables(const TIterator& AIterator, TdxFileInformationBlock& AFib) {
  // Write fills AFib as a side effect, so this has to run before AFib is passed to Create.
  return Written([&](const TdxBinaryWriter& W) { AIterator.Write(AFib, W); });
}

// Walks text read straight through: file position = log position, one run.
template <class TIterator>
void ReadText(TIterator& AIterator, int32_t ALength) {
  // Ranges hold file positions until the text has been walked, so this step belongs between Create
  // and the insertion into a sink.
  AIterator.BeginEmbeddedContent(0, ALength);
  AIterator.AdvanceNext(0, 0, ALength);
}

void ExpectInvalid(const std::function<void()>& AAction) {
  try {
    AAction();
    ADD_FAILURE() << "no failure";
  } catch (const EzaDiveDizuArgumentException& e) {
    EXPECT_EQ(e.Message(), u"Invalid Doc file");
  }
}

TEST(DocBookmarks, BookmarksEndingTogetherGetConsecutiveLimitIndexesAndKeepTheirEnds) {
  TdxDocBookmarkIterator exporter;
  // The starts are added out of order, and open never gets an end and is left out. The remaining
  // bookmarks are expected in order of their starts.
  exporter.AddBookmarkStart(u"second", 2);
  exporter.AddBookmarkStart(u"first", 0);
  exporter.AddBookmarkStart(u"inner", 1);
  exporter.AddBookmarkStart(u"open", 1);
  exporter.AddBookmarkEnd(u"first", 5);
  exporter.AddBookmarkEnd(u"second", 5);
  exporter.AddBookmarkEnd(u"inner", 3);
  exporter.Finish(10);
  EXPECT_EQ(exporter.BookmarkNames().Data(), (std::vector<std::u16string>{u"first", u"inner", u"second"}));
  std::vector<int32_t> limits;
  for (const auto& descriptor : exporter.FirstTable().FBookmarkFirstDescriptors)
    limits.push_back(descriptor.FBookmarkLimitDescriptorIndex);
  // The sorted ends are 3, 5, 5: inner takes limit 0, and first and second, both ending at 5, take
  // 1 and 2 instead of sharing one. Listed by start, as the names are, that gives 1, 0, 2.
  EXPECT_EQ(limits, (std::vector<int32_t>{1, 0, 2}));
  EXPECT_EQ(exporter.LimTable().FCharacterPositions, (std::vector<int32_t>{3, 5, 5, 10}));

  TdxFileInformationBlock fib;
  TReaderOf stream(WriteTables(exporter, fib));
  auto reader = TdxDocBookmarkIterator::Create(fib, false, stream.Reader);
  ReadText(*reader, 10);
  TRecordingSink sink;
  reader->InsertBookmarks(sink);
  EXPECT_EQ(sink.Created, (std::vector<TCreated>{{0, 5, u"first"}, {1, 3, u"inner"}, {2, 5, u"second"}}));
  EXPECT_TRUE(reader->Bookmarks().empty());
}

TEST(DocBookmarks, ALimitIndexNotBelowTheNameCountIsDropped) {
  TdxFileInformationBlock fib;
  const TBytes names = TByteBuilder().U16(0xFFFF).U16(2).U16(0).U16(1).Chars(u"a").U16(1).Chars(u"b").Take();
  // Bookmark a refers to limit 1 and so ends at 6. Bookmark b refers to limit 2, where the ends
  // table does hold a value, but that is the closing position 9; with two names the valid limits
  // are 0 and 1.
  const TBytes starts = TByteBuilder().U32(0).U32(1).U32(9).U16(1).U8({0, 0}).U16(2).U8({0, 0}).Take();
  const TBytes ends = TByteBuilder().U32(4).U32(6).U32(9).Take();
  fib.FBookmarkNamesTableOffset = 0;
  fib.FBookmarkNamesTableSize = static_cast<int32_t>(names.size());
  fib.FBookmarkStartInfoOffset = fib.FBookmarkNamesTableSize;
  fib.FBookmarkStartInfoSize = static_cast<int32_t>(starts.size());
  fib.FBookmarkEndInfoOffset = fib.FBookmarkStartInfoOffset + fib.FBookmarkStartInfoSize;
  fib.FBookmarkEndInfoSize = static_cast<int32_t>(ends.size());
  TReaderOf stream(TByteBuilder().Bytes(names).Bytes(starts).Bytes(ends).Take());
  const auto reader = TdxDocBookmarkIterator::Create(fib, false, stream.Reader);
  ASSERT_EQ(reader->Bookmarks().size(), 1u);
  EXPECT_EQ(reader->Bookmarks()[0].FName, u"a");
  EXPECT_EQ(reader->Bookmarks()[0].FOriginalEndPosition, 6);
}

TEST(DocBookmarks, ARemovedRangeIsDroppedUnlessRemovedRangesAreKept) {
  TdxDocBookmarkIterator exporter;
  exporter.AddBookmarkStart(u"gone", 12);
  exporter.AddBookmarkEnd(u"gone", 15);
  exporter.AddBookmarkStart(u"half", 5);
  exporter.AddBookmarkEnd(u"half", 14);
  exporter.Finish(30);
  TdxFileInformationBlock fib;
  const TBytes bytes = WriteTables(exporter, fib);
  for (const bool keep : {false, true}) {
    TReaderOf stream(bytes);
    auto reader = TdxDocBookmarkIterator::Create(fib, keep, stream.Reader);
    // File positions 10..19 were removed: the text after them starts at log position 10.
    reader->BeginEmbeddedContent(0, 30);
    reader->AdvanceNext(0, 0, 10);
    // The arguments are the document position, the file position and the length. File positions 10
    // to 19 fall between the two runs and convert to 10, so gone (12 to 15) shrinks to 10..10 and
    // half (5 to 14) ends at 10.
    reader->AdvanceNext(10, 20, 10);
    TRecordingSink sink;
    reader->InsertBookmarks(sink);
    if (keep)
      EXPECT_EQ(sink.Created, (std::vector<TCreated>{{5, 10, u"half"}, {10, 10, u"gone"}}));
    else
      EXPECT_EQ(sink.Created, (std::vector<TCreated>{{5, 10, u"half"}}));
  }
}

TEST(DocBookmarks, NoBookmarksWriteNoTables) {
  TdxDocBookmarkIterator exporter;
  // A start without an end does not count as a bookmark, and with none left no table is written at
  // all, not even one with just a closing position.
  exporter.AddBookmarkStart(u"unfinished", 3);
  exporter.Finish(10);
  TdxFileInformationBlock fib;
  EXPECT_TRUE(WriteTables(exporter, fib).empty());
  EXPECT_EQ(fib.FBookmarkNamesTableSize, 0);
  EXPECT_EQ(fib.FBookmarkStartInfoSize, 0);
  EXPECT_EQ(fib.FBookmarkEndInfoSize, 0);
}

TEST(DocRangePermissions, PermissionsRoundTripWithTheirUsers) {
  TdxDocRangeEditPermissionIterator exporter;
  // The addresses matter here, not the values: a and c stand for two permissions of the same user,
  // and the address tells which start an end belongs to.
  const int a = 0, b = 0, c = 0;
  exporter.AddPermissionStart({&a, u"ann"}, 1);
  exporter.AddPermissionStart({&b, u""}, 4);
  exporter.AddPermissionStart({&c, u"ann"}, 6);
  exporter.AddPermissionEnd({&a, u"ann"}, 3);
  exporter.AddPermissionEnd({&b, u""}, 8);
  exporter.AddPermissionEnd({&c, u"ann"}, 9);
  exporter.Finish(20);
  // The name ann is stored once. User ids count from 1, so both entries for ann hold 1, which
  // means index 0 of this list.
  EXPECT_EQ(exporter.Users().FUsers, (std::vector<std::u16string>{u"ann"}));
  EXPECT_EQ(exporter.ProtectionInfos().FProtectionInfos,
            (std::vector<TdxDocProtectionInfo>{{1, TdxDocRangeProtectionType::None},
                                                {0xFFFF, TdxDocRangeProtectionType::None},
                                                {1, TdxDocRangeProtectionType::None}}));
  TdxFileInformationBlock fib;
  const TBytes bytes = WriteTables(exporter, fib);
  EXPECT_EQ(Get16(bytes, fib.FRangeEditPermissionsInformationOffset + 6), 8);  // cbExtra
  TReaderOf stream(bytes);
  auto reader = TdxDocRangeEditPermissionIterator::Create(fib, false, stream.Reader);
  ReadText(*reader, 20);
  TRecordingSink sink;
  reader->InsertRangeEditPermissions(sink);
  EXPECT_EQ(sink.Created, (std::vector<TCreated>{{1, 3, u"ann"}, {4, 8, u"", u"everyone"}, {6, 9, u"ann"}}));
}

// The permission tables: one entry per (uid, start, end), with the given users and roles.
struct TPermissionFile {
  TdxFileInformationBlock Fib;
  TBytes Bytes;
};
// AExtra and AUserExtra change just the sizes stated in the headers, not the data that follows, so
// a value other than the default produces a table that contradicts itself.
TPermissionFile PermissionFile(const std::vector<std::tuple<uint16_t, int32_t, int32_t>>& AEntries,
                               const std::vector<std::pair<std::u16string, uint16_t>>& AUsers, uint16_t AExtra = 8,
                               uint16_t AUserExtra = 2) {
  TByteBuilder data, starts, ends, users;
  data.U16(0xFFFF).U32(static_cast<uint32_t>(AEntries.size())).U16(AExtra);
  for (const auto& [uid, start, end] : AEntries) {
    data.U16(0).U16(uid).U16(4).U32(0);
    starts.U32(static_cast<uint32_t>(start));
    ends.U32(static_cast<uint32_t>(end));
  }
  // One position more than there are entries closes both tables. The start table's descriptors
  // come after it and pair start i with end i.
  starts.U32(50);
  ends.U32(50);
  for (size_t i = 0; i < AEntries.size(); ++i) starts.U32(static_cast<uint32_t>(i)).U8({0, 0});
  users.U16(0xFFFF).U16(static_cast<uint16_t>(AUsers.size())).U16(AUserExtra);
  for (const auto& [name, role] : AUsers) users.U16(static_cast<uint16_t>(name.size())).Chars(name).U16(role);
  TPermissionFile file;
  TByteBuilder all;
  const auto region = [&](TByteBuilder& APart, int32_t& AOffset, int32_t& ASize) {
    // Take is used here to measure the bytes so far and later to fetch the whole, so it must leave
    // them in the builder.
    AOffset = static_cast<int32_t>(all.Take().size());
    const TBytes part = APart.Take();
    ASize = static_cast<int32_t>(part.size());
    all.Bytes(part);
  };
  region(data, file.Fib.FRangeEditPermissionsInformationOffset, file.Fib.FRangeEditPermissionsInformationSize);
  region(starts, file.Fib.FRangeEditPermissionsStartInfoOffset, file.Fib.FRangeEditPermissionsStartInfoSize);
  region(ends, file.Fib.FRangeEditPermissionsEndInfoOffset, file.Fib.FRangeEditPermissionsEndInfoSize);
  region(users, file.Fib.FRangeEditPermissionsUsernamesOffset, file.Fib.FRangeEditPermissionsUsernamesSize);
  file.Bytes = all.Take();
  return file;
}

TEST(DocRangePermissions, UserIdsNameUsersGroupsOrEveryone) {
  // Small ids pick a user by place, counting from 1: 2 is bob. 0xFFFB picks the users whose role
  // is 0xFFFB, so 4..5 comes out twice, for bob and cy; no user has role 0xFFFC, so 5..6
  // disappears. 0xFFFF, 0 and 9, which is past the three users, become everyone.
  const TPermissionFile file = PermissionFile(
      {{0xFFFF, 1, 2}, {0, 2, 3}, {2, 3, 4}, {0xFFFB, 4, 5}, {0xFFFC, 5, 6}, {9, 6, 7}},
      {{u"ann", 0}, {u"bob", 0xFFFB}, {u"cy", 0xFFFB}});
  TReaderOf stream(file.Bytes);
  auto reader = TdxDocRangeEditPermissionIterator::Create(file.Fib, false, stream.Reader);
  ReadText(*reader, 50);
  TRecordingSink sink;
  reader->InsertRangeEditPermissions(sink);
  EXPECT_EQ(sink.Created, (std::vector<TCreated>{{1, 2, u"", u"everyone"},
                                                 {2, 3, u"", u"everyone"},
                                                 {3, 4, u"bob"},
                                                 {4, 5, u"bob"},
                                                 {4, 5, u"cy"},
                                                 {6, 7, u"", u"everyone"}}));
  EXPECT_EQ(reader->Permissions().size(), 0u);
}

TEST(DocRangePermissions, APermissionConvertingToOnePositionIsNotApplied) {
  // 12 and 15 both convert to 10, which leaves an empty range with nothing to grant, whereas 2..14
  // becomes 2..10.
  const TPermissionFile file = PermissionFile({{0xFFFF, 12, 15}, {0xFFFF, 2, 14}}, {});
  TReaderOf stream(file.Bytes);
  auto reader = TdxDocRangeEditPermissionIterator::Create(file.Fib, false, stream.Reader);
  reader->BeginEmbeddedContent(0, 50);
  reader->AdvanceNext(0, 0, 10);
  reader->AdvanceNext(10, 20, 30);
  TRecordingSink sink;
  reader->InsertRangeEditPermissions(sink);
  EXPECT_EQ(sink.Created, (std::vector<TCreated>{{2, 10, u"", u"everyone"}}));
  // The permission that was not applied stays in the list, unlike the applied one.
  EXPECT_EQ(reader->Permissions().size(), 1u);
}

TEST(DocRangePermissions, WrongExtraDataSizesAndOverlongCountsAreAnInvalidFile) {
  for (const TPermissionFile& file : {PermissionFile({{1, 1, 2}}, {{u"ann", 0}}, 6),
                                      PermissionFile({{1, 1, 2}}, {{u"ann", 0}}, 8, 4)}) {
    TReaderOf stream(file.Bytes);
    ExpectInvalid([&] { TdxDocRangeEditPermissionIterator::Create(file.Fib, false, stream.Reader); });
  }
  TPermissionFile overlong = PermissionFile({{1, 1, 2}}, {{u"ann", 0}});
  // Overwrites the entry count, which follows the 2-byte marker, with one the data cannot hold.
  // The user table further down has its count at the same distance, but only two bytes wide.
  Put32(overlong.Bytes, overlong.Fib.FRangeEditPermissionsInformationOffset + 2, 0x7FFFFFFF);
  TReaderOf stream(overlong.Bytes);
  ExpectInvalid([&] { TdxDocRangeEditPermissionIterator::Create(overlong.Fib, false, stream.Reader); });
  TPermissionFile users = PermissionFile({{1, 1, 2}}, {{u"ann", 0}});
  Put16(users.Bytes, users.Fib.FRangeEditPermissionsUsernamesOffset + 2, 0xFFF0);
  TReaderOf usersStream(users.Bytes);
  ExpectInvalid([&] { TdxDocRangeEditPermissionIterator::Create(users.Fib, false, usersStream.Reader); });
}

TEST(DocBookmarkTables, PositionTablesRoundTrip) {
  for (const int32_t width : {2, 4}) {
    TdxDocBookmarkFirstTable table(width);
    table.AddEntry(3, {7, 0x85, 0x7F, false});
    table.AddEntry(4, {1, 2, 9, true});
    table.FCharacterPositions.push_back(20);
    const TBytes bytes = Written([&](const TdxBinaryWriter& W) { table.Write(W); });
    // Three positions of 4 bytes make 12, and a descriptor takes width + 2 bytes: 20 in all for
    // width 2 and 24 for width 4.
    EXPECT_EQ(bytes.size(), 12u + 2u * static_cast<size_t>(width + 2));
    TReaderOf stream(bytes);
    TdxDocBookmarkFirstTable back(width);
    back.Read(stream.Reader, 0, static_cast<int32_t>(bytes.size()));
    EXPECT_EQ(back.FCharacterPositions, (std::vector<int32_t>{3, 4, 20}));
    // Not everything comes back as it went in: 0x85 returns as 0x05, without its high bit, and the
    // entry whose last field is true returns with 0 and false in its last two fields.
    EXPECT_EQ(back.FBookmarkFirstDescriptors,
              (std::vector<TdxDocBookmarkFirstDescriptor>{{7, 0x05, 0x7F, false}, {1, 2, 0, false}}));
  }
  TReaderOf stream(TBytes(8, 1));
  TdxDocBookmarkLimTable lim;
  // Offset 4 plus 8 bytes reaches 12 in a stream of 8; the read throws nothing and leaves the
  // table empty.
  lim.Read(stream.Reader, 4, 8);  // beyond the stream
  EXPECT_TRUE(lim.FCharacterPositions.empty());
}

}  // namespace

namespace {

// Bookmarks and permissions written by the exporters and read into a story of twenty
// characters, where the model's own rules (unique names, merging, granting) apply.
class DocRangesIntoStory : public ::testing::Test {
protected:
  void SetUp() override { Story.InsertText(0, u"01234567890123456789"); }

  TdxDocumentModel Model;
  TdxPieceTable& Story = *Model.GetPieceTable();
  TdxDocPieceTableRangeSink Sink{Story};
};

TEST_F(DocRangesIntoStory, BookmarksBecomeTheStorysBookmarksWithUniqueNames) {
  TdxDocBookmarkIterator exporter;
  exporter.AddBookmarkStart(u"Intro", 0);
  exporter.AddBookmarkStart(u"Point", 12);
  exporter.AddBookmarkEnd(u"Intro", 5);
  exporter.AddBookmarkEnd(u"Point", 12);
  exporter.Finish(20);
  TdxFileInformationBlock fib;
  TReaderOf stream(WriteTables(exporter, fib));
  auto reader = TdxDocBookmarkIterator::Create(fib, false, stream.Reader);
  ReadText(*reader, 20);
  // Created before the insertion, so Intro from the file meets an existing intro. The two names
  // clash although they differ in case, and with name resolution allowed the newcomer becomes
  // Intro_1.
  Story.CreateBookmark(15, 2, u"intro");
  Model.BookmarkOptions().SetAllowNameResolution(true);
  reader->InsertBookmarks(Sink);

  ASSERT_EQ(Story.Bookmarks().GetCount(), 3);
  std::vector<std::tuple<std::u16string, int32_t, int32_t>> bookmarks;
  for (int32_t i = 0; i < Story.Bookmarks().GetCount(); ++i) {
    const TdxBookmark& bookmark = *Story.Bookmarks().GetItem(i);
    bookmarks.emplace_back(bookmark.Name(), bookmark.GetStart(), bookmark.GetEnd());
  }
  // Sorting makes the check independent of the collection's order; capitals sort before small
  // letters, so intro comes last.
  std::sort(bookmarks.begin(), bookmarks.end());
  EXPECT_EQ(bookmarks, (std::vector<std::tuple<std::u16string, int32_t, int32_t>>{
                           {u"Intro_1", 0, 5}, {u"Point", 12, 12}, {u"intro", 15, 17}}));
}

TEST_F(DocRangesIntoStory, APermissionForEveryoneMakesItsRangeEditableUnderProtection) {
  const int everyone = 0;
  TdxDocRangeEditPermissionIterator exporter;
  exporter.AddPermissionStart({&everyone, u""}, 10);
  exporter.AddPermissionEnd({&everyone, u""}, 20);
  exporter.Finish(21);
  TdxFileInformationBlock fib;
  TReaderOf stream(WriteTables(exporter, fib));
  auto reader = TdxDocRangeEditPermissionIterator::Create(fib, false, stream.Reader);
  ReadText(*reader, 21);
  reader->InsertRangeEditPermissions(Sink);

  ASSERT_EQ(Story.RangePermissions().GetCount(), 1);
  EXPECT_EQ(Story.RangePermissions().GetItem(0)->GetGroup(), u"everyone");
  Model.ProtectionProperties().SetEnforceProtection(true);
  Model.ProtectionProperties().SetProtectionType(TdxDocumentProtectionType::ReadOnly);
  // 12..18 lies inside the permitted 10..20. 5..15 begins outside it, and a range that is
  // permitted just in part is not editable.
  EXPECT_TRUE(Story.CanEditRange(12, 18));
  EXPECT_FALSE(Story.CanEditRange(5, 15));
}

}  // namespace
