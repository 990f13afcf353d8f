/*
 * Writes compound files with TdxOLEDocument and checks them twice: an independent checker looks at
 * the raw bytes, and a second document reads them back. Reading is also tried on files patched at
 * known offsets, with looping chains, cyclic directory trees or sizes beyond the file, which have
 * to end in an error or a limited result. The byte helpers Get32, Put32 and EntryOffset address
 * fields directly, so such tests rely on the layout the writer produces, with the directory
 * starting in sector 0. A reading document takes its data from the stream it was given, so each
 * test keeps that stream alive beside it.
 */
#include "formats/core/dxOLEDocument.h"

#include "CompoundFileChecker.h"
#include "CompoundFileTestSupport.h"
#include "platform/Platform.Unicode.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using TBytes = std::vector<uint8_t>;
using TType = TdxOLEDocumentDirectoryEntryType;

// Stands in a directory entry's sibling or child field when there is no such entry.
constexpr uint32_t NoStream = 0xFFFFFFFF;
constexpr size_t Directory = 512;  // file offset of directory sector 0 in written files

// The seed gives two streams of one file different contents, so data read from the wrong stream is
// noticed. The last term keeps the bytes from repeating every 256 positions.
TBytes Pattern(size_t ASize, uint8_t ASeed = 1) {
  TBytes bytes(ASize);
  for (size_t i = 0; i < ASize; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + ASeed + i / 251);
  return bytes;
}

uint32_t Get32(const TBytes& AFile, size_t AOffset) {
  // The last byte is widened before its shift, since a value of 0x80 or more moved up by 24 bits
  // does not fit into an int.
  return AFile[AOffset] | (AFile[AOffset + 1] << 8) | (AFile[AOffset + 2] << 16) |
         (static_cast<uint32_t>(AFile[AOffset + 3]) << 24);
}

uint16_t Get16(const TBytes& AFile, size_t AOffset) {
  return static_cast<uint16_t>(AFile[AOffset] | (AFile[AOffset + 1] << 8));
}

void Put32(TBytes& AFile, size_t AOffset, uint32_t AValue) {
  for (size_t k = 0; k < 4; ++k) AFile[AOffset + k] = static_cast<uint8_t>(AValue >> (8 * k));
}

// Entries are 128 bytes long, four to a sector. Entry 4 is at 1024, where sector 1 begins, so the
// formula counts on the directory's sectors following one another. Within an entry the tests use
// the name at 0, its length at 64, the type at 66, the links at 68, 72 and 76, the first sector at
// 116 and the size at 120.
size_t EntryOffset(size_t AEntry) { return Directory + 128 * AEntry; }

using velmo::test::StreamContents;
using velmo::test::WriteCompoundFile;

TEST(dxIsOLEStream, NeedsMoreThan1024BytesAndTheSignature) {
  struct TCase {
    size_t Size;
    bool Signature;
    bool Expected;
  };
  // The limit itself is still too short: 1024 bytes fail and 1025 pass. Seven bytes cannot even
  // hold the 8-byte signature and have to give false without a read error.
  for (const TCase& c : {TCase{1024, true, false}, TCase{1025, true, true}, TCase{1025, false, false},
                         TCase{7, true, false}}) {
    TBytes bytes = c.Signature ? WriteCompoundFile({}) : TBytes(2000, 0);
    bytes.resize(c.Size, 0);
    TdxMemoryStream stream(bytes);
    EXPECT_EQ(dxIsOLEStream(stream), c.Expected) << c.Size;
    EXPECT_EQ(stream.Position(), 0);
  }
}

TEST(TdxOLEDocument, StreamsBelowTheCutoffGoToTheMiniStream) {
  for (size_t size : {size_t{0}, size_t{1}, size_t{64}, size_t{4095}, size_t{4096}, size_t{5000}, size_t{100000}}) {
    const TBytes data = Pattern(size);
    const TBytes file = WriteCompoundFile({{u"Data", data}});
    EXPECT_EQ(velmo::test::CheckCompoundFile(file), "") << size;
    TdxMemoryStream stream(file);
    const TdxOLEDocument document(stream, TdxOLEDocumentMode::dmReading);
    const TdxOLEDocumentDirectoryEntry* entry = document.FindByName(u"Data");
    ASSERT_NE(entry, nullptr);
    // The cutoff belongs to the regular sectors: 4095 bytes are still small, 4096 are not.
    const bool small = size < 4096;
    EXPECT_EQ(entry->SmallStream(), small) << size;
    EXPECT_EQ(entry->SectorSize(), small ? 64 : 512) << size;
    // The root's size is the length of the mini stream, counted in whole 64-byte sectors. One byte
    // makes it 64 and 4095 bytes make it 4096; a large stream adds nothing to it.
    EXPECT_EQ(document.Root()->Size(), small ? static_cast<int64_t>((size + 63) / 64 * 64) : 0) << size;
    EXPECT_EQ(StreamContents(entry->Data()), data) << size;
  }
}

TEST(TdxOLEDocument, EmptyStreamIsWrittenWithFirstSectorZero) {
  const TBytes file = WriteCompoundFile({{u"Empty", {}}});
  // An empty stream has neither chain nor length, and its first sector is written as 0, not as the
  // end mark that the root gets when there is no mini stream. A reader must not take that 0 for
  // the directory's sector.
  EXPECT_EQ(Get32(file, EntryOffset(1) + 116), 0u);
  EXPECT_EQ(Get32(file, EntryOffset(1) + 120), 0u);
  EXPECT_EQ(Get32(file, EntryOffset(0) + 116), 0xFFFFFFFEu);  // no mini stream
  TdxMemoryStream stream(file);
  const TdxOLEDocument document(stream, TdxOLEDocumentMode::dmReading);
  EXPECT_EQ(document.StreamByName(u"Empty")->Size(), 0);
}

TEST(TdxOLEDocument, WrittenHeaderHasTheFixedValues) {
  const TBytes file = WriteCompoundFile({{u"A", Pattern(10)}});
  struct TField {
    size_t Offset;
    uint32_t Value;
  };
  // Offset 24 joins two 16-bit fields, the minor version 0x3E and the major version 3. Offset 48
  // is the first directory sector, and 56 the size below which streams go to the mini stream.
  for (const TField& f : {TField{24, 0x0003003E}, TField{48, 0}, TField{52, 0}, TField{56, 4096}}) {
    EXPECT_EQ(Get32(file, f.Offset), f.Value) << f.Offset;
  }
  EXPECT_EQ(Get16(file, 28), 0xFFFE);
  // Sector sizes are stored as powers of two: 9 stands for 512 bytes and 6 for mini sectors of 64.
  EXPECT_EQ(Get16(file, 30), 9);
  EXPECT_EQ(Get16(file, 32), 6);
  TdxMemoryStream stream(file);
  EXPECT_EQ(TdxOLEDocument(stream, TdxOLEDocumentMode::dmReading).Version(), 0x0003003Eu);
}

TEST(TdxOLEDocument, LongNamesAreWrittenAsTheir31FirstCharacters) {
  const std::u16string name(u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn");
  ASSERT_EQ(name.size(), 40u);
  const TBytes file = WriteCompoundFile({{name, Pattern(5)}});
  // The length is in bytes and includes the terminator: 31 characters and a zero make 32 units, or
  // 64 bytes, which is all the room the name field has.
  EXPECT_EQ(Get16(file, EntryOffset(1) + 64), 64);
  for (size_t i = 0; i < 31; ++i) EXPECT_EQ(Get16(file, EntryOffset(1) + 2 * i), name[i]);
  EXPECT_EQ(Get16(file, EntryOffset(1) + 62), 0);
  TdxMemoryStream stream(file);
  const TdxOLEDocument document(stream, TdxOLEDocumentMode::dmReading);
  EXPECT_EQ(document.Items(1)->Name(), name.substr(0, 31));
}

TEST(TdxOLEDocument, NamesAreFoundWithoutRegardToCase) {
  TdxMemoryStream stream(WriteCompoundFile({{u"EncryptionInfo", Pattern(100)}, {u"příloha", Pattern(3)}}));
  const TdxOLEDocument document(stream, TdxOLEDocumentMode::dmReading);
  EXPECT_EQ(document.FindByName(u"root entry"), document.Root());
  EXPECT_EQ(document.StreamByName(u"ROOT ENTRY"), document.Root()->Data());
  // 100 bytes take two mini sectors and 3 bytes take one, so the mini stream is 3 * 64 bytes long.
  // The root's own data is this shared stream.
  EXPECT_EQ(document.Root()->Data()->Size(), 192);  // the mini stream: 2 + 1 mini sectors
  // The accented name shows that case is ignored beyond ASCII too.
  for (const char16_t* name : {u"encryptioninfo", u"ENCRYPTIONINFO", u"PŘÍLOHA"})
    EXPECT_NE(document.StreamByName(name), nullptr) << Utf16ToUtf8(name);
  EXPECT_EQ(document.StreamByName(u"EncryptionInf"), nullptr);
  EXPECT_EQ(document.Root()->ChildByName(u""), nullptr);
}

TEST(TdxOLEDocument, BadSignatureIsNoDocument) {
  TBytes file = WriteCompoundFile({});
  file[0] = 0;
  TdxMemoryStream stream(file);
  try {
    TdxOLEDocument document(stream, TdxOLEDocumentMode::dmReading);
    FAIL();
  } catch (const EdxOLEDocument& e) {
    EXPECT_STREQ(e.what(), "The stream is not valid OLE Document.");
  }
}

TEST(TdxOLEDocument, FreeDirectorySlotsHaveNoLinks) {
  const TBytes file = WriteCompoundFile({{u"A", Pattern(1)}, {u"B", Pattern(2)}});
  ASSERT_EQ(Get32(file, Directory + 512 - 4), 0u);
  // Root, A and B leave the fourth slot of the sector free. Its three links at 68 to 79 have to be
  // all ones, because a zero there would point to the root entry; the rest is zero.
  for (size_t i = 0; i < 128; ++i) {
    const bool link = i >= 68 && i < 80;
    EXPECT_EQ(file[EntryOffset(3) + i], link ? 0xFF : 0) << i;
  }
}

TEST(TdxOLEDocument, EntriesOutsideTheTreeAreWrittenAsFreeSlots) {
  TdxMemoryStream file;
  TdxOLEDocument document(file, TdxOLEDocumentMode::dmWriting);
  TdxOLEDocumentDirectoryEntry* root = document.CreateDirEntry(u"Root Entry", TType::ET_ROOT, false, nullptr);
  // Has no parent, so nothing in the tree leads to it. Its 5000 bytes would fill ten sectors, and
  // the checker makes sure that the written file has no sectors left over from it.
  document.CreateDirEntry(u"Orphan", TType::ET_STREAM, false, nullptr)->Data()->WriteBuffer(Pattern(5000).data(), 5000);
  TdxStream* stream = document.CreateStream(root, u"Stream");
  stream->WriteBuffer("abc", 3);
  // The parent here is a stream, which cannot have children in the file, so this entry must vanish
  // as well while its parent keeps its own data.
  document.CreateStream(document.FindByName(u"Stream"), u"Inner")->WriteBuffer("d", 1);
  document.Commit();
  const TBytes bytes = file.TakeData();
  EXPECT_EQ(velmo::test::CheckCompoundFile(bytes), "");
  EXPECT_EQ(Get16(bytes, EntryOffset(1) + 64), 0);  // the orphan's slot is free
  EXPECT_EQ(Get16(bytes, EntryOffset(3) + 64), 0);  // and so is the stream's child
}

// Many children, names of several lengths and cases, and a nested storage: each
// storage's tree must be a red-black tree in the format's name order.
TEST(TdxOLEDocument, WrittenTreesAreRedBlackTreesInNameOrder) {
  // The small counts go through the tree shapes one by one, full levels and partly filled ones;
  // the larger ones add depth.
  for (int count : {1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 33, 100}) {
    TdxMemoryStream file;
    TdxOLEDocument document(file, TdxOLEDocumentMode::dmWriting);
    TdxOLEDocumentDirectoryEntry* root = document.CreateDirEntry(u"Root Entry", TType::ET_ROOT, false, nullptr);
    TdxOLEDocumentDirectoryEntry* storage = document.CreateDirEntry(u"Storage", TType::ET_STORAGE, false, root);
    std::vector<std::u16string> names;
    for (int i = 0; i < count; ++i) {
      // Mixes case and length, as the format orders names by length first and then without regard
      // to case. Number 7 gives "sxx7". The number at the end keeps the names distinct.
      names.push_back((i % 2 ? u"s" : u"S") + std::u16string(static_cast<size_t>(i % 5), u'x') +
                      Utf8ToUtf16(std::to_string(i)));
      // Numbers 0, 3, 6 and so on go into the nested storage and the others under the root, so two
      // trees are built in one directory.
      document.CreateStream(i % 3 ? root : storage, names.back())->WriteBuffer("abc", 3);
    }
    document.Commit();
    const TBytes bytes = file.TakeData();
    EXPECT_EQ(velmo::test::CheckCompoundFile(bytes), "") << count;
    TdxMemoryStream stream(bytes);
    const TdxOLEDocument read(stream, TdxOLEDocumentMode::dmReading);
    TdxOLEDocumentDirectoryEntry* readStorage = read.FindByName(u"storage");
    for (int i = 0; i < count; ++i)
      EXPECT_NE(read.FindByName(names[static_cast<size_t>(i)], i % 3 ? nullptr : readStorage), nullptr) << count;
  }
}

// 30097 data sectors need 237 FAT sectors and so two DIFAT sectors: the FAT count
// must cover those as well.
TEST(TdxOLEDocument, FATCoversEverySectorBeyondOneDIFATSector) {
  // With one directory sector and 237 FAT sectors the file has 30335 sectors, just within the 237
  // * 128 = 30336 entries. The two DIFAT sectors raise that to 30337, so a 238th FAT sector is
  // needed; counting them too late would leave the last sector without an entry.
  const TBytes data = Pattern(size_t{30097} * 512);
  const TBytes file = WriteCompoundFile({{u"Large", data}});
  EXPECT_EQ(velmo::test::CheckCompoundFile(file), "");
  EXPECT_EQ(Get32(file, 72), 2u);  // DIFAT sectors
  TdxMemoryStream stream(file);
  const TdxOLEDocument document(stream, TdxOLEDocumentMode::dmReading);
  EXPECT_EQ(StreamContents(document.StreamByName(u"Large")), data);
}

TEST(TdxOLEDocument, CyclicTreeIsReadWithoutLooping) {
  TBytes file = WriteCompoundFile({{u"A", Pattern(1)}, {u"B", Pattern(2)}, {u"C", Pattern(3)}});
  Put32(file, EntryOffset(0) + 76, 1);  // root -> A
  for (size_t entry : {1, 2}) {
    // A and B name each other as left sibling, so following links without remembering the visited
    // entries would not end. Each entry has to be taken once, at its first visit.
    Put32(file, EntryOffset(entry) + 68, entry == 1 ? 2 : 1);  // A <-> B
    Put32(file, EntryOffset(entry) + 72, static_cast<uint32_t>(entry));  // each its own right sibling
    Put32(file, EntryOffset(entry) + 76, 0);  // and the root its child
  }
  Put32(file, EntryOffset(3) + 68, NoStream);
  Put32(file, EntryOffset(3) + 72, NoStream);
  TdxMemoryStream stream(file);
  const TdxOLEDocument document(stream, TdxOLEDocumentMode::dmReading);
  EXPECT_NE(document.FindByName(u"A"), nullptr);
  EXPECT_NE(document.FindByName(u"B"), nullptr);
  // No link leads to C any more, so it must not be found even though its entry is still in the
  // directory.
  EXPECT_EQ(document.FindByName(u"C"), nullptr);
}

// The root's only link is A, so B, C and D are outside the tree; D is a stale entry
// whose chain starts in A's sectors.
TEST(TdxOLEDocument, EntriesOutsideTheTreeGetTheirDataUnlessTheirChainIsTaken) {
  const TBytes big = Pattern(5000, 3);
  const TBytes small = Pattern(100, 5);
  TBytes file = WriteCompoundFile({{u"A", Pattern(6000)}, {u"B", big}, {u"C", small}, {u"D", Pattern(4500)}});
  Put32(file, EntryOffset(0) + 76, 1);
  for (size_t offset : {68, 72, 76}) Put32(file, EntryOffset(1) + offset, NoStream);
  // D now begins at A's first sector. A is in the tree and claims the chain, so D must not get the
  // same sectors.
  Put32(file, EntryOffset(4) + 116, Get32(file, EntryOffset(1) + 116));
  TdxMemoryStream stream(file);
  const TdxOLEDocument document(stream, TdxOLEDocumentMode::dmReading);
  EXPECT_EQ(document.FindByName(u"B"), nullptr);
  EXPECT_EQ(StreamContents(document.StreamByName(u"A")), Pattern(6000));
  // Entries outside the tree are not found by name but can still be reached by index, with their
  // data, as long as no other entry holds their sectors.
  EXPECT_EQ(StreamContents(document.Items(2)->Data()), big);
  EXPECT_EQ(StreamContents(document.Items(3)->Data()), small);
  // The conflict does not make the file unreadable: D simply appears as empty.
  EXPECT_EQ(document.Items(4)->Data()->Size(), 0);
}

// Damaged headers, directories and chains end with the reader's error, never with
// a loop, a huge allocation or a read outside the file.
TEST(TdxOLEDocument, DamagedFilesAreRefused) {
  const TBytes valid = WriteCompoundFile({{u"Big", Pattern(5000)}, {u"Small", Pattern(100)}});
  // The header lists FAT sectors from offset 76, and sector n begins at (n + 1) * 512 because the
  // header takes the first 512 bytes.
  const size_t fat = (Get32(valid, 76) + 1) * 512;  // the only FAT sector
  const uint32_t big = Get32(valid, EntryOffset(1) + 116);
  struct TCase {
    const char* Name;
    size_t Offset;
    uint32_t Value;
    size_t Width;
  };
  // A FAT entry holds the number of the next sector, so writing Big's first sector into the entry
  // of its second makes a loop, and a 0 in entry 0 makes the directory follow itself. Sector shift
  // 10 is a plausible power of two that is still refused.
  const TCase cases[] = {
      {"sector shift 0", 30, 0, 2},
      {"sector shift 31", 30, 31, 2},
      {"sector shift 10", 30, 10, 2},
      {"mini shift 0", 32, 0, 2},
      {"mini shift equal to the sector shift", 32, 9, 2},
      {"huge FAT count", 44, 0x7FFFFFFF, 4},
      {"negative FAT count", 44, 0xFFFFFFFF, 4},
      {"FAT count beyond the listed sectors", 44, 3, 4},
      {"directory outside the file", 48, 0x7FFFFFF0, 4},
      {"FAT sector outside the file", 76, 0x10000, 4},
      {"huge mini FAT count", 64, 0x7FFFFFFF, 4},
      {"negative mini FAT count", 64, 0xFFFFFFFF, 4},
      {"mini FAT in the directory", 60, 0, 4},
      {"stream larger than the file", EntryOffset(1) + 120, 0x7FFFFFF0, 4},
      {"stream starting in the FAT", EntryOffset(1) + 116, Get32(valid, 76), 4},
      {"stream chain looping", fat + 4 * (big + 1), big, 4},
      {"directory chain looping", fat, 0, 4},
      {"small stream beyond the mini stream", EntryOffset(2) + 116, 1000, 4},
  };
  for (const TCase& c : cases) {
    TBytes file = valid;
    // The shifts are 16-bit fields side by side, so a 4-byte write at 30 would change the mini
    // shift at 32 as well and blur what the case tests.
    if (c.Width == 4) Put32(file, c.Offset, c.Value);
    else file[c.Offset] = static_cast<uint8_t>(c.Value), file[c.Offset + 1] = static_cast<uint8_t>(c.Value >> 8);
    TdxMemoryStream stream(file);
    EXPECT_THROW(TdxOLEDocument(stream, TdxOLEDocumentMode::dmReading), EdxOLEDocument) << c.Name;
  }
}

TEST(TdxOLEDocument, TruncatedHeaderIsAStreamErrorOrNoDocument) {
  const TBytes valid = WriteCompoundFile({});
  // The cuts fall at several places in the header, and at 512 the header is whole but no sector
  // follows. The error's kind may differ with the place, so the test asks for the common base
  // class.
  for (size_t size : {size_t{20}, size_t{40}, size_t{100}, size_t{512}}) {
    TdxMemoryStream stream(TBytes(valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(size)));
    EXPECT_THROW(TdxOLEDocument(stream, TdxOLEDocumentMode::dmReading), EPlatformException) << size;
  }
}

TEST(TdxOLEDocument, ViewsClampReadsAndSeeksAndRefuseWrites) {
  TdxMemoryStream stream(WriteCompoundFile({{u"A", Pattern(100)}}));
  const TdxOLEDocument document(stream, TdxOLEDocumentMode::dmReading);
  TdxStream& view = *document.StreamByName(u"A");
  TBytes buffer(1000);
  view.SetPosition(90);
  // From position 90 of 100 bytes only 10 are left, and the read returns that count instead of
  // failing. Seeks stop at the ends in the same way, at 100 and at 0.
  EXPECT_EQ(view.Read(buffer.data(), 1000), 10);
  EXPECT_EQ(view.Seek(5000, TdxSeekOrigin::Begin), 100);
  EXPECT_EQ(view.Seek(-500, TdxSeekOrigin::End), 0);
  EXPECT_THROW(view.Write("x", 1), EPlatformStreamError);
  EXPECT_THROW(view.SetSize(0), EPlatformStreamError);
}

TEST(TdxOLEDocument, ViewsOverOneSourceCanBeReadInTurn) {
  const TBytes big = Pattern(5000, 3);
  const TBytes small = Pattern(3000, 5);
  TdxMemoryStream stream(WriteCompoundFile({{u"Big", big}, {u"Small", small}}));
  const TdxOLEDocument document(stream, TdxOLEDocumentMode::dmReading);
  TdxStream* views[] = {document.StreamByName(u"Big"), document.StreamByName(u"Small")};
  TBytes read[2];
  // A hundred steps give each view 50 reads of 100 bytes, exactly the 5000 of the big stream; the
  // small one is done after 30 and returns 0 from then on. Both views move the one source, so each
  // has to keep its own position and seek before it reads.
  for (int step = 0; step < 100; ++step) {
    uint8_t buffer[100];
    TdxStream* view = views[step % 2];
    const int64_t count = view->Read(buffer, sizeof(buffer));
    read[step % 2].insert(read[step % 2].end(), buffer, buffer + count);
  }
  EXPECT_EQ(read[0], big);
  EXPECT_EQ(read[1], small);
}

TEST(TdxOLEDocument, AssignCopiesAFileThatIsWrittenValid) {
  for (const char* name : {"agile-VelvetSweatshop.docx", "standard-solrcell.docx"}) {
    TdxMemoryStream source;
    source.LoadFromFile(velmo::test::DataPath() / "encrypted" / name);
    const TdxOLEDocument original(source, TdxOLEDocumentMode::dmReading);
    TdxMemoryStream target;
    TdxOLEDocument copy(target, TdxOLEDocumentMode::dmWriting);
    copy.Assign(original);
    copy.Commit();
    const TBytes bytes = target.TakeData();
    EXPECT_EQ(velmo::test::CheckCompoundFile(bytes), "") << name;
    TdxMemoryStream written(bytes);
    const TdxOLEDocument reread(written, TdxOLEDocumentMode::dmReading);
    // Equal counts and names at equal indexes mean the copy keeps the order of the entries. The
    // loop starts at 1 and leaves the root out.
    ASSERT_EQ(reread.Count(), original.Count()) << name;
    for (int32_t i = 1; i < original.Count(); ++i) {
      const TdxOLEDocumentDirectoryEntry* entry = original.Items(i);
      EXPECT_EQ(reread.Items(i)->Name(), entry->Name()) << name;
      // Contents are compared for streams that hang in the tree; storages and free slots have no
      // data of their own to compare.
      if (entry->EntryType() == TType::ET_STREAM && entry->Parent()) {
        EXPECT_EQ(StreamContents(reread.Items(i)->Data()), StreamContents(entry->Data())) << name;
      }
    }
  }
}

// A version 4 file of 4096-byte sectors: header, FAT, directory and a 5000-byte stream.
TEST(TdxOLEDocument, ReadsFilesOf4096ByteSectors) {
  constexpr size_t Sector = 4096;
  // Built by hand: the header fills one whole sector, then come the FAT as sector 0, the directory
  // as sector 1 and the stream in sectors 2 and 3. Sector n therefore begins at (n + 1) * 4096.
  TBytes file(Sector * 5, 0);
  const TBytes signature = WriteCompoundFile({});
  std::copy(signature.begin(), signature.begin() + 8, file.begin());
  Put32(file, 24, 0x0004003E);
  // One write covers two 16-bit fields: the byte order mark 0xFFFE in the low half and the shift
  // 12 in the high half.
  Put32(file, 28, 0x000CFFFE);  // byte order, sector shift 12
  file[32] = 6;
  Put32(file, 40, 1);  // directory sectors
  Put32(file, 44, 1);  // FAT sectors
  Put32(file, 48, 1);  // first directory sector
  Put32(file, 56, 4096);
  // There is neither a mini FAT nor a DIFAT chain, so both start fields hold the end mark.
  for (size_t offset : {60, 68}) Put32(file, offset, 0xFFFFFFFE);
  for (size_t k = 0; k < 109; ++k) Put32(file, 76 + 4 * k, k == 0 ? 0 : 0xFFFFFFFF);
  // Sector 0 is marked as a FAT sector, the directory in sector 1 ends at once, and the stream
  // goes from sector 2 to 3 and ends there. The entries after these are marked free.
  const uint32_t fat[] = {0xFFFFFFFD, 0xFFFFFFFE, 3, 0xFFFFFFFE};
  for (size_t k = 0; k < Sector / 4; ++k) Put32(file, Sector + 4 * k, k < 4 ? fat[k] : 0xFFFFFFFF);
  const auto entry = [&](size_t AIndex, std::u16string_view AName, uint8_t AType, uint32_t AChild, uint32_t AStart,
                         uint32_t ASize) {
    const size_t offset = 2 * Sector + 128 * AIndex;
    for (size_t i = 0; i < AName.size(); ++i) file[offset + 2 * i] = static_cast<uint8_t>(AName[i]);
    // Two bytes for each character and two for the terminator, so "Root Entry" has the length 22.
    file[offset + 64] = static_cast<uint8_t>(2 * AName.size() + 2);
    file[offset + 66] = AType;
    for (size_t link : {68, 72}) Put32(file, offset + link, NoStream);
    Put32(file, offset + 76, AChild);
    Put32(file, offset + 116, AStart);
    Put32(file, offset + 120, ASize);
  };
  entry(0, u"Root Entry", 5, 1, 0xFFFFFFFE, 0);
  // Type 2 is a stream and 5 above is the root. 5000 bytes exceed the cutoff of 4096, so the
  // stream lies in regular sectors and the file needs no mini stream.
  entry(1, u"Big", 2, NoStream, 2, 5000);
  const TBytes data = Pattern(5000);
  std::copy(data.begin(), data.end(), file.begin() + 3 * Sector);
  TdxMemoryStream stream(file);
  const TdxOLEDocument document(stream, TdxOLEDocumentMode::dmReading);
  EXPECT_EQ(document.SectorSize(), 4096);
  EXPECT_EQ(StreamContents(document.StreamByName(u"big")), data);
}

}  // namespace
