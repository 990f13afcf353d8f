/*
 * Checks how the drawing layer of a DOC file is read and written: the drawing group with its
 * picture store, the drawings with their shape groups, the property tables, the picture records
 * and the shape addresses. Small helpers build records byte by byte, often with a length or count
 * passed separately so that it can contradict the data. Other tests fill a content object, write
 * it to a table stream and a main stream, and read both back. In such tests the properties have to
 * be created before writing, and the picture counts set, since the written records are built from
 * them. Malformed input is expected to end in one common message.
 */
#include "OfficeArtTestSupport.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "platform/Platform.Compression.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace velmo::test;

namespace {

// The one message expected for malformed drawing data. Shape address tables fail with the general
// "Invalid Doc file" instead.
constexpr std::u16string_view InvalidContent = u"Invalid OfficeArt content!";

// The body is 16 bytes plus 8 for each cluster after the first, since the stored count is one
// higher than the clusters listed: a count of 2 gives one pair and 24 bytes. ALength goes into the
// header unchecked, so a test can state a wrong one.
TBytes DrawingGroupRecord(uint32_t ASpidMax, uint32_t AClusters, uint32_t ALength) {
  TByteBuilder body;
  body.U32(ASpidMax).U32(AClusters).U32(1).U32(1);
  for (uint32_t i = 1; i < AClusters; ++i) body.U32(i).U32(2);
  TBytes bytes = body.Take();
  return TByteBuilder().Bytes(RecordHeader(0, 0, 0xF006, ALength)).Bytes(bytes).Take();
}

// The defaults, version 15 and instance 0, are the values the reader accepts. The header test
// changes one at a time.
TBytes DrawingGroup(const TBytes& AChildren, uint8_t AVersion = 15, uint16_t AInstance = 0) {
  return Record(AVersion, AInstance, 0xF000, AChildren);
}

// The drawing group record a content writes, right behind the container header.
std::vector<uint32_t> WrittenDrawingGroupRecord(int32_t AMainPictures, int32_t AHeaderPictures) {
  TdxOfficeArtContent content;
  content.DrawingContainer().FFileDrawingBlock.FMainDocumentPicturesCount = AMainPictures;
  content.DrawingContainer().FFileDrawingBlock.FHeaderPicturesCount = AHeaderPictures;
  const TBytes table = WriteContent(content).Table;
  // The container header takes bytes 0 to 7 and the record header 8 to 15, so the length stands at
  // 12 and the values start at 16.
  const uint32_t length = Get32(table, 12);
  std::vector<uint32_t> values;
  for (uint32_t offset = 0; offset < length; offset += 4) values.push_back(Get32(table, 16 + offset));
  return values;
}

template <class TTable>
TTable ReadTable(uint16_t AType, const std::vector<std::pair<uint16_t, uint32_t>>& AEntries, const TBytes& AComplex = {}) {
  TByteBuilder body;
  // An entry is six bytes: a 16-bit identifier and a 32-bit value. Complex data follows all the
  // entries, and the count in the record's instance tells the reader where the entries stop.
  for (const auto& [opid, op] : AEntries) body.U16(opid).U32(op);
  body.Bytes(AComplex);
  TReaderOf reader(Record(3, static_cast<uint16_t>(AEntries.size()), AType, body.Take()));
  TTable table;
  // The reader is passed by reference and the header is read while the arguments are evaluated, so
  // Read starts at the first entry.
  table.Read(reader.Reader, TdxOfficeArtRecordHeader::Read(reader.Reader));
  return table;
}

// Returns a pointer into the table, or null when the property is absent; it is valid only while
// the table lives unchanged. Some tests use the result without a check because the property must
// be there.
const TdxOfficeDrawingProperty* FindProperty(const TdxOfficeArtPropertiesBase& ATable, uint16_t AOpid) {
  for (const TdxOfficeDrawingProperty& property : ATable.Properties())
    if (property.FOpid == AOpid) return &property;
  return nullptr;
}

TdxOfficeArtShapeContainer& ShapeAt(TdxOfficeArtWordDrawing& ADrawing, size_t AIndex) {
  // The cast is unchecked, so the index must name a shape and not a nested group; at() throws when
  // it is past the end. Index 0 is the drawing's own first shape, and inserted shapes start at 1.
  return static_cast<TdxOfficeArtShapeContainer&>(*ADrawing.FDrawingContainer->FShapeGroup.FItems.at(AIndex));
}

// A recording creator: the sizes a compressed metafile is made with.
class TSizeRecordingCreator : public TdxDocOfficeImageCreator {
public:
  std::unique_ptr<TdxOfficeImage> CreateMetafile(TdxStream& AStream, int32_t AMapMode, int32_t AWidth,
                                                 int32_t AHeight) override {
    Width = AWidth;
    Height = AHeight;
    return TdxDocOfficeImageCreator::CreateMetafile(AStream, AMapMode, AWidth, AHeight);
  }
  // -1 shows that CreateMetafile was never called, because 0 could be a real size.
  int32_t Width = -1, Height = -1;
};

TBytes MetafileHeader(uint32_t ASize, std::array<int32_t, 4> ABounds, int32_t AWidthEmu, int32_t AHeightEmu,
                      uint32_t AStored, uint8_t ACompression, uint8_t AFilter = 0xFE) {
  TByteBuilder header;
  // 34 bytes in all: the uncompressed size, four bounds, two EMU sizes, the stored size, then the
  // compression and filter bytes. Compression 0 means deflated data and 0xFE means stored as is.
  header.U32(ASize);
  for (const int32_t value : ABounds) header.U32(static_cast<uint32_t>(value));
  header.U32(static_cast<uint32_t>(AWidthEmu)).U32(static_cast<uint32_t>(AHeightEmu)).U32(AStored);
  header.U8({ACompression, AFilter});
  return header.Take();
}

// A compressed EMF record of an EMF's bytes.
TBytes CompressedEmfRecord(const TBytes& AEmf, std::array<int32_t, 4> ABounds, int32_t AWidthEmu, int32_t AHeightEmu) {
  const TBytes zlib = ZlibCompress(AEmf);
  // The body is a 16-byte identifier, the 34-byte metafile header and the deflated data, so within
  // the whole record the zlib data starts at 8 + 16 + 34 = 58.
  return Record(0, 0x3D4, 0xF01A,
                TByteBuilder()
                    .Zeros(16)
                    .Bytes(MetafileHeader(static_cast<uint32_t>(AEmf.size()), ABounds, AWidthEmu, AHeightEmu,
                                          static_cast<uint32_t>(zlib.size()), 0))
                    .Bytes(zlib)
                    .Take());
}

// Reads the record header first, then lets its type choose the picture class. The result is null
// for a type that is not known, and bad data throws.
std::unique_ptr<TdxBlipBase> ReadBlip(const TBytes& ARecord, IdxDocOfficeImageCreator& ACreator) {
  TReaderOf reader(ARecord);
  return TdxBlipBase::CreateBlipFromStream(reader.Reader, TdxOfficeArtRecordHeader::Read(reader.Reader), ACreator);
}

std::unique_ptr<TdxBlipBase> ReadBlip(const TBytes& ARecord) {
  TdxDocOfficeImageCreator creator;
  return ReadBlip(ARecord, creator);
}

TBytes BlipStoreEntry(uint32_t ARefCount, uint32_t ADelay) {
  // A 36-byte entry with no picture of its own behind it. ADelay is the picture's offset in the
  // main stream, with 0xFFFFFFFF for none.
  return Record(2, 2, 0xF007, TByteBuilder().U8({2, 2}).Zeros(16).U16(0xFF).U32(0).U32(ARefCount).U32(ADelay).Zeros(4).Take());
}

// The entries of a blip store read from ATable, their pictures from AMain.
std::vector<std::unique_ptr<TdxOfficeDrawingPartBase>> ReadEntries(const TBytes& ATable, const TBytes& AMain) {
  TReaderOf table(ATable), main(AMain);
  TdxDocOfficeImageCreator creator;
  // The table's length is passed as the end, so reading continues until the entries are used up.
  return TdxBlipFactory::ReadAllBlips(table.Reader, main.Reader, static_cast<int64_t>(ATable.size()), creator);
}

}  // namespace

// ---------------------------------------------------------------- drawing group

TEST(OfficeArtDrawingGroup, ContainerHeaderAndRecordChecks) {
  // 0x03FFD7FE is the highest identifier accepted; the case one above it is refused. A count of 1
  // lists no cluster pairs, so 16 bytes is the right length.
  const TBytes valid = DrawingGroupRecord(0x03FFD7FE, 1, 16);
  EXPECT_NO_THROW(ReadContent(DrawingGroup(valid)));
  struct TCase {
    const char* Name;
    TBytes Table;
  };
  // The length cases contradict the data: two clusters need 16 + 8 = 24 bytes but 16 are stated,
  // four colours need 16 bytes but 12 are there, and the last container claims 1000 bytes with
  // none behind it.
  const TCase cases[] = {
      {"instance 1", DrawingGroup(valid, 15, 1)},
      {"version 0", DrawingGroup(valid, 0, 0)},
      {"spidMax at the limit", DrawingGroup(DrawingGroupRecord(0x03FFD7FF, 1, 16))},
      {"length without the clusters", DrawingGroup(DrawingGroupRecord(1026, 2, 16))},
      {"no cluster count", DrawingGroup(DrawingGroupRecord(1026, 0, 8))},
      {"split-menu colours of 12 bytes", DrawingGroup(Record(0, 4, 0xF11E, TBytes(12)))},
      {"container longer than the stream", TByteBuilder().Bytes(RecordHeader(15, 0, 0xF000, 1000)).Take()},
  };
  for (const TCase& c : cases) EXPECT_EQ(MessageOf([&] { ReadContent(c.Table); }), InvalidContent) << c.Name;
}

TEST(OfficeArtDrawingGroup, UnknownChildrenAreSkipped) {
  // The unknown record has an odd length and comes first. If the reader skipped anything but its
  // five bytes, the valid record behind it would be read from the wrong place.
  const TBytes table = DrawingGroup(TByteBuilder().Bytes(Record(0, 0, 0xF123, TBytes(5))).Bytes(DrawingGroupRecord(1026, 2, 24)).Take());
  EXPECT_TRUE(ReadContent(table)->Drawings().empty());
}

TEST(OfficeArtDrawingGroup, WrittenRecordFollowsThePictureCounts) {
  // The first four values are the highest identifier, the cluster count plus one, the shapes and
  // the drawings; pairs of drawing and shape count follow.
  EXPECT_EQ(WrittenDrawingGroupRecord(0, 0), (std::vector<uint32_t>{1026, 2, 1, 1, 1, 2}));
  // With two main pictures and one in the headers, the first pair grows from 1, 2 to 1, 4 and a
  // second pair 2, 2 appears. The total of 5 is three pictures plus one shape for each of the two
  // drawings.
  EXPECT_EQ(WrittenDrawingGroupRecord(2, 1), (std::vector<uint32_t>{2050, 3, 5, 2, 1, 4, 2, 2}));
}

TEST(OfficeArtDrawingGroup, WrittenWithoutFloatingObjectsHasNoBlipStoreNorDrawing) {
  TdxOfficeArtContent content;
  const TBytes table = WriteContent(content).Table;
  // The container header is 8 bytes, the drawing group record 8 + 24 and the colour record 8 + 16.
  // The second record therefore starts at 40, with its type at 42 and its four colours from 48.
  ASSERT_EQ(table.size(), 8u + 32 + 24);
  EXPECT_EQ(Get16(table, 2), 0xF000);
  EXPECT_EQ(Get16(table, 10), 0xF006);
  EXPECT_EQ(Get16(table, 42), 0xF11E);
  // The instance lies above the four version bits: four colours, version 0.
  EXPECT_EQ(Get16(table, 40), 4 << 4);
  for (size_t offset = 48; offset < 64; offset += 4) EXPECT_EQ(Get32(table, offset), 0x08000000u);
}

TEST(OfficeColorRecord, ColoursSchemesAndSystemColours) {
  TdxOfficeColorRecord color;
  EXPECT_TRUE(color.GetIsDefault());
  // The record keeps red in the lowest byte, so 0xFF102030 is stored as 0x302010. The alpha is not
  // stored but comes back as 0xFF.
  color.SetColor(0xFF102030);
  EXPECT_EQ(color.Data(), 0x302010u);
  EXPECT_EQ(color.GetColor(), 0xFF102030u);
  color.SetColorSchemeIndex(3);
  EXPECT_TRUE(color.GetColorSchemeUsed());
  EXPECT_EQ(color.GetColorSchemeIndex(), 3);
  // The three arguments fill the bytes from the lowest up, 0x12, 0x02 and 0x40, and the top byte
  // 0x10 marks a system colour.
  const TdxOfficeColorRecord system(0x12, 2, 0x40);
  EXPECT_EQ(system.Data(), 0x10400212u);
  EXPECT_EQ(system.GetTransformValue(), 0x40);
  // The message is the name of the argument that was refused.
  EXPECT_EQ(MessageOf([] { TdxOfficeColorRecord(0, 1, 0); }), u"colorUse");
  EXPECT_EQ(MessageOf([] { TdxOfficeColorRecord(1, 0, 0); }), u"transform");
}

// ---------------------------------------------------------------- shapes

TEST(OfficeArtShapes, FloatingPicturesAreNumberedInTheDrawingRecord) {
  TdxOfficeArtContent content;
  const auto emf = EmfOfSize(0);
  content.InsertPictureFloatingObject(*emf, TdxDocContentState::MainDocument, 1026, {});
  // The reference is taken once and read again after the next insertion, so the later picture must
  // update this same record.
  const TdxOfficeArtFileDrawingRecord& record = content.GetMainDocumentDrawing().FDrawingContainer->FDrawingData;
  // The drawing's own first shape is counted with the inserted picture.
  EXPECT_EQ(record.FNumberOfShapes, 2u);
  EXPECT_EQ(record.FLastShapeId, 1026u);
  content.InsertPictureFloatingObject(*emf, TdxDocContentState::MainDocument, 1027, {});
  EXPECT_EQ(record.FNumberOfShapes, 3u);
  EXPECT_EQ(record.FLastShapeId, 1027u);
  // A floating picture in a footnote is ignored: it adds neither a drawing nor an entry in the
  // store.
  content.InsertPictureFloatingObject(*emf, TdxDocContentState::Footnotes, 1028, {});
  EXPECT_EQ(content.Drawings().size(), 1u);
  // The same image inserted twice takes two entries; equal pictures are not shared.
  EXPECT_EQ(content.DrawingContainer().FBlipContainer.FBlips.size(), 2u);
}

TEST(OfficeArtShapes, WrittenFloatingShapeHoldsItsRecordsInOrder) {
  TdxOfficeArtContent content;
  content.InsertTextBoxFloatingObject(TdxDocContentState::MainDocument, 1026, 1, {});
  const TBytes bytes = Written([&](const TdxBinaryWriter& AWriter) { ShapeAt(content.GetMainDocumentDrawing(), 1).Write(AWriter); });
  EXPECT_EQ(Get16(bytes, 2), 0xF004);
  // The version 2 fills the low four bits, and the shape type, 202, the upper twelve.
  EXPECT_EQ(Get16(bytes, 8), 2 | (202 << 4));  // a text box, not a picture frame
  EXPECT_EQ(Get16(bytes, 10), 0xF00A);
  EXPECT_EQ(Get32(bytes, 16), 1026u);
  EXPECT_EQ(Get32(bytes, 20), 0xA00u);
  // The container header, the shape record header and its two values take 24 bytes. The two
  // property tables vary in size, so the loop steps over each by its stated length.
  size_t offset = 24;
  for (const uint16_t type : {0xF00B, 0xF122}) {
    EXPECT_EQ(Get16(bytes, offset + 2), type);
    offset += 8 + Get32(bytes, offset + 4);
  }
  // Three records of 8 + 4 bytes close the shape, so their types stand at offset + 2, + 14 and +
  // 26, and the shape ends at offset + 36.
  EXPECT_EQ(Get16(bytes, offset + 2), 0xF010);
  EXPECT_EQ(Get32(bytes, offset + 8), 0u);
  EXPECT_EQ(Get16(bytes, offset + 14), 0xF011);
  EXPECT_EQ(Get32(bytes, offset + 20), 1u);
  // The text box's story: its index in the high half, as the primary table's text identifier.
  EXPECT_EQ(Get16(bytes, offset + 26), 0xF00D);
  EXPECT_EQ(Get32(bytes, offset + 32), 0x10000u);
  EXPECT_EQ(bytes.size(), offset + 36);
}

TEST(OfficeArtShapes, PatriarchsAndBackgroundShape) {
  TdxOfficeArtContent content;
  // Only the header drawing is asked for, yet the main one is made as well, so that it keeps the
  // first place in the list.
  TdxOfficeArtWordDrawing& header = content.GetHeaderDrawing();
  EXPECT_EQ(content.Drawings().size(), 2u);  // the main drawing comes first
  EXPECT_EQ(header.FLocation, 1);
  EXPECT_EQ(header.FDrawingContainer->FDrawingData.FDrawingId, 2);
  // The first identifier is 1024 times the drawing's number: 1024 for the main drawing, 2048 for
  // the headers.
  EXPECT_EQ(ShapeAt(header, 0).FShapeRecord.FShapeIdentifier, 2048u);
  EXPECT_EQ(ShapeAt(header, 0).FShapeRecord.FFlags, 5u);
  EXPECT_EQ(header.FDrawingContainer->GetBackgroundShape(), nullptr);
  // Only the main drawing has a background shape. Setting its properties on a header drawing is a
  // programming error and throws, rather than being ignored.
  EXPECT_THROW(header.FDrawingContainer->SetBackgroundShapeProperties(), TdxInternalException);
  const TBytes patriarch = Written([&](const TdxBinaryWriter& AWriter) { ShapeAt(header, 0).Write(AWriter); });
  // The container's 40 bytes are a 16-byte record of zeros and an 8-byte shape record, each with
  // its 8-byte header. No property table or anchor is written for this shape.
  EXPECT_EQ(patriarch, TByteBuilder()
                           .Bytes(RecordHeader(15, 0, 0xF004, 40))
                           .Bytes(RecordHeader(1, 0, 0xF009, 16))
                           .Zeros(16)
                           .Bytes(RecordHeader(2, 0, 0xF00A, 8))
                           .U32(2048)
                           .U32(5)
                           .Take());
  TdxOfficeArtShapeContainer& background = *content.GetMainDocumentDrawing().FDrawingContainer->GetBackgroundShape();
  EXPECT_EQ(ShapeAt(content.GetMainDocumentDrawing(), 0).FShapeRecord.FShapeIdentifier, 1024u);
  EXPECT_EQ(background.FShapeRecord.FShapeIdentifier, 1025u);
  EXPECT_EQ(background.FShapeRecord.FFlags, 0xE00u);
}

TEST(OfficeArtShapes, ReadingIndexesShapesOfNestedGroupsAndChecksBlipIndexes) {
  TdxOfficeArtContent content;
  const auto emf = EmfOfSize(0);
  content.InsertPictureFloatingObject(*emf, TdxDocContentState::MainDocument, 1026, {});
  auto& group = content.GetMainDocumentDrawing().FDrawingContainer->FShapeGroup;
  auto nested = std::make_unique<TdxOfficeArtShapeGroupContainer>();
  // Picture indexes count from one: 0 means no picture, and 2 names the second entry of the store,
  // which does not exist until the header's picture is inserted below.
  for (const auto& [spid, blip] : {std::pair{1027u, 0}, std::pair{1028u, 2}}) {
    auto shape = std::make_unique<TdxOfficeArtShapeContainer>(TdxOfficeArtShapeContainer::TKind::Floating, 75, spid, 0xA00);
    shape->FArtProperties.FBlipIndex = blip;
    // Builds the list of entries that is written, so it has to come after FBlipIndex is set.
    shape->FArtProperties.CreateProperties();
    nested->FItems.push_back(std::move(shape));
  }
  group.FItems.push_back(std::move(nested));
  content.InsertPictureFloatingObject(*emf, TdxDocContentState::HeadersFootersStory, 2049, {});
  const TWrittenContent written = WriteContent(content);
  const auto read = ReadContent(written.Table, written.Main);
  const TdxBlipsWithProperties& main = read->MainDocumentBlips();
  ASSERT_NE(main.Find(1026), nullptr);
  EXPECT_NE(main.Find(1026)->Blip, nullptr);
  ASSERT_NE(main.Find(1027), nullptr);
  // The shape is still listed, merely without a picture, so a caller has to test Blip separately
  // from the result of Find.
  EXPECT_EQ(main.Find(1027)->Blip, nullptr);
  ASSERT_NE(main.Find(1028), nullptr);
  EXPECT_NE(main.Find(1028)->Blip, nullptr);  // the header's picture, second in the store
  ASSERT_NE(read->HeadersBlips().Find(2049), nullptr);
  EXPECT_EQ(read->Drawings()[1].FDrawingContainer->GetBackgroundShape(), nullptr);
  EXPECT_NE(read->Drawings()[0].FDrawingContainer->GetBackgroundShape(), nullptr);
}

// A group's first shape is the group's own: it lists the shapes of the group, those of
// a nested group included, in file order; a nested group's own shape lists its own.
TEST(OfficeArtShapes, AGroupsOwnShapeListsTheShapesOfTheGroup) {
  using TFlag = TdxOfficeArtShapeRecord::TFlag;
  auto shape = [](uint32_t AId, uint32_t AFlags) {
    return std::make_unique<TdxOfficeArtShapeContainer>(TdxOfficeArtShapeContainer::TKind::Plain, 202, AId, AFlags);
  };
  TdxOfficeArtContent content;
  const auto emf = EmfOfSize(0);
  // A shape outside the new groups, to show that an ordinary shape gets an empty member list.
  content.InsertPictureFloatingObject(*emf, TdxDocContentState::MainDocument, 1026, {});
  auto outer = std::make_unique<TdxOfficeArtShapeGroupContainer>();
  // The group's own shape must go in first, with IsGroup set. Its place and flag are what tie the
  // member list to it.
  outer->FItems.push_back(shape(1027, TFlag::IsGroup | TFlag::HaveAnchor));
  outer->FItems.push_back(shape(1028, TFlag::IsChild | TFlag::HaveAnchor));
  auto inner = std::make_unique<TdxOfficeArtShapeGroupContainer>();
  inner->FItems.push_back(shape(1029, TFlag::IsGroup | TFlag::IsChild | TFlag::HaveAnchor));
  inner->FItems.push_back(shape(1030, TFlag::IsChild | TFlag::HaveAnchor));
  outer->FItems.push_back(std::move(inner));
  content.GetMainDocumentDrawing().FDrawingContainer->FShapeGroup.FItems.push_back(std::move(outer));
  const TWrittenContent written = WriteContent(content);
  const auto read = ReadContent(written.Table, written.Main);
  const TdxBlipsWithProperties& main = read->MainDocumentBlips();
  // 1029 appears twice over: as a member of the outer group and as the owner of 1030. The outer
  // list is flat, so 1030 stands in it too.
  const std::pair<uint32_t, std::vector<uint32_t>> expected[] = {
      {1026, {}}, {1027, {1028, 1029, 1030}}, {1028, {}}, {1029, {1030}}, {1030, {}}};
  for (const auto& [id, members] : expected) {
    ASSERT_NE(main.Find(id), nullptr) << id;
    EXPECT_EQ(main.Find(id)->Members, members) << id;
  }
}

TEST(OfficeArtShapes, BlipIndexPastTheStoreGivesNoPicture) {
  TdxOfficeArtContent content;
  content.InsertTextBoxFloatingObject(TdxDocContentState::MainDocument, 1026, 1, {});
  // The entry is added straight to the list to be written. The content holds only a text box, so
  // the store is empty and index 1 points past it.
  ShapeAt(content.GetMainDocumentDrawing(), 1).FArtProperties.AddProperty(0x4104, 1);
  const TWrittenContent written = WriteContent(content);
  const auto read = ReadContent(written.Table, written.Main);
  ASSERT_NE(read->MainDocumentBlips().Find(1026), nullptr);
  // The index is kept as read; just the link to a picture stays null, and the reading goes on.
  EXPECT_EQ(read->MainDocumentBlips().Find(1026)->ArtProperties->FBlipIndex, 1);
  EXPECT_EQ(read->MainDocumentBlips().Find(1026)->Blip, nullptr);
}

TEST(OfficeArtShapes, ExtraShapeContainerOfAHeaderDrawingIsSkipped) {
  // The smallest shape: an identifier and flags, with no properties and no anchor.
  const auto shape = [](uint32_t ASpid) {
    return Record(15, 0, 0xF004, Record(2, 0, 0xF00A, TByteBuilder().U32(ASpid).U32(5).Take()));
  };
  // The drawing's number is the instance of its first record, 2 here. The group holds shape 2048,
  // and shape 5000 follows outside it, where a main drawing has its background.
  const TBytes drawing = Record(15, 0, 0xF002,
                                TByteBuilder()
                                    .Bytes(Record(0, 2, 0xF008, TByteBuilder().U32(1).U32(2048).Take()))
                                    .Bytes(Record(15, 0, 0xF003, shape(2048)))
                                    .Bytes(shape(5000))
                                    .Take());
  // The byte 1 before the drawing is its location, the headers; main document drawings carry
  // another value.
  const auto read = ReadContent(TByteBuilder().Bytes(DrawingGroup(DrawingGroupRecord(1026, 2, 24))).U8({1}).Bytes(drawing).Take());
  ASSERT_EQ(read->Drawings().size(), 1u);
  EXPECT_EQ(read->Drawings()[0].FDrawingContainer->GetBackgroundShape(), nullptr);
  EXPECT_EQ(read->Drawings()[0].FDrawingContainer->FDrawingData.FDrawingId, 2);
  // A count of one shows that the extra shape was not indexed under its own identifier either.
  EXPECT_EQ(read->HeadersBlips().Count(), 1u);
  EXPECT_NE(read->HeadersBlips().Find(2048), nullptr);
}

TEST(OfficeArtShapes, DuplicateShapeIdentifiersAndDeepGroupsAreInvalid) {
  TdxOfficeArtContent content;
  content.InsertTextBoxFloatingObject(TdxDocContentState::MainDocument, 1026, 1, {});
  // The writer accepts the repeated identifier, and the reader refuses it, as the index finds
  // shapes by identifier.
  content.InsertTextBoxFloatingObject(TdxDocContentState::MainDocument, 1026, 2, {});
  const TWrittenContent written = WriteContent(content);
  EXPECT_EQ(MessageOf([&] { ReadContent(written.Table, written.Main); }), InvalidContent);

  TBytes group;
  // Each pass wraps the group built so far in another, giving 100 levels. The refusal keeps the
  // reader's nesting bounded.
  for (int i = 0; i < 100; ++i) group = Record(15, 0, 0xF003, group);
  const TBytes drawing = Record(15, 0, 0xF002, group);
  const TBytes table = TByteBuilder().Bytes(DrawingGroup(DrawingGroupRecord(1026, 2, 24))).U8({1}).Bytes(drawing).Take();
  EXPECT_EQ(MessageOf([&] { ReadContent(table); }), InvalidContent);
  // A property table directly inside a group is an error, unlike an unknown record in the drawing
  // group, which is skipped.
  const TBytes badChild = Record(15, 0, 0xF002, Record(15, 0, 0xF003, Record(0, 0, 0xF00B, {})));
  EXPECT_EQ(MessageOf([&] {
              ReadContent(TByteBuilder().Bytes(DrawingGroup(DrawingGroupRecord(1026, 2, 24))).U8({1}).Bytes(badChild).Take());
            }),
            InvalidContent);
}

// ---------------------------------------------------------------- property tables

TEST(OfficeArtProperties, EachTableTakesOnlyItsOwnProperties) {
  // The same two identifiers are read by both kinds of table. In 0x00200020 bit 5 is the value and
  // bit 21, sixteen higher, says that the value is in use.
  const auto primary = ReadTable<TdxOfficeArtProperties>(0xF00B, {{0x038F, 2}, {0x03BF, 0x00200020}});
  EXPECT_TRUE(primary.FIsBehindDoc);
  EXPECT_TRUE(primary.FUseIsBehindDoc);
  const auto tertiary = ReadTable<TdxOfficeArtTertiaryProperties>(0xF122, {{0x038F, 2}, {0x03BF, 0x00200020}});
  EXPECT_EQ(tertiary.FPosH, 2);
  EXPECT_TRUE(tertiary.FUsePosH);
  // 0x0081 is the left text inset of the primary table, so the tertiary one passes over it and
  // stays at its defaults.
  const auto unused = ReadTable<TdxOfficeArtTertiaryProperties>(0xF122, {{0x0081, 5}});
  EXPECT_FALSE(unused.FUsePosH);
  EXPECT_EQ(unused.FPosH, 0);
}

TEST(OfficeArtProperties, ReadValues) {
  // The text index is the high half of the value, 0x00050000 >> 16 = 5, and it also serves as the
  // z-order.
  const auto text = ReadTable<TdxOfficeArtProperties>(0xF00B, {{0x0080, 0x00050000}});
  EXPECT_EQ(text.FTextIndex, 5);
  EXPECT_EQ(text.FZOrder, 5);
  // Both entries set the z-order, and the picture index, coming later, replaces 5 with 3.
  const auto blip = ReadTable<TdxOfficeArtProperties>(0xF00B, {{0x0080, 0x00050000}, {0x4104, 3}});
  EXPECT_EQ(blip.FBlipIndex, 3);
  EXPECT_EQ(blip.FZOrder, 3);
  // The complex data is 8 bytes, four UTF-16 units. The name stops at the zero, so the "c" behind
  // it is dropped.
  const auto name =
      ReadTable<TdxOfficeArtProperties>(0xF00B, {{0xC380, 8}}, TByteBuilder().Chars(u"ab").U16(0).U16(u'c').Take());
  EXPECT_EQ(name.FName, u"ab");
  // A fixed point value with 16 fraction bits: 0xFFFE8000 is -98304 as a signed number, and -98304
  // / 65536 is -1.5.
  const auto rotation = ReadTable<TdxOfficeArtProperties>(0xF00B, {{0x0004, 0xFFFE8000}});
  EXPECT_DOUBLE_EQ(rotation.FRotation, -1.5);
  // A relative width without its own reference entry is taken as relative to the page.
  const auto relative = ReadTable<TdxOfficeArtTertiaryProperties>(0xF122, {{0x07C0, 500}});
  EXPECT_TRUE(relative.FUseRelativeWidth);
  EXPECT_EQ(relative.FSizeRelH, 1);  // the page
  EXPECT_EQ(relative.FPctHoriz, 500);
  // The reference comes before the percentage here, so the default of 1 must not overwrite the 3
  // already read.
  const auto sized = ReadTable<TdxOfficeArtTertiaryProperties>(0xF122, {{0x07C4, 3}, {0x07C0, 500}});
  EXPECT_EQ(sized.FSizeRelH, 3);
}

TEST(OfficeArtProperties, TableEndsAtItsRecordAndChecksComplexData) {
  TByteBuilder body;
  // The record states one entry, six bytes, but is ten bytes longer. Reading must still finish at
  // the record's end, or the 0xABCD behind it would be missed.
  body.U16(0x0081).U32(7).Zeros(10);
  TReaderOf reader(TByteBuilder().Bytes(Record(3, 1, 0xF00B, body.Take())).U32(0xABCD).Take());
  TdxOfficeArtProperties table;
  table.Read(reader.Reader, TdxOfficeArtRecordHeader::Read(reader.Reader));
  EXPECT_EQ(table.FTextLeft, 7);
  EXPECT_EQ(reader.Reader.ReadUInt32(), 0xABCDu);
  // The entry claims 100 bytes of complex data while the record has four left.
  EXPECT_EQ(MessageOf([] { ReadTable<TdxOfficeArtProperties>(0xF00B, {{0xC380, 100}}, TBytes(4)); }), InvalidContent);
}

TEST(OfficeArtProperties, WrittenPictureProperties) {
  TdxOfficeArtProperties table;
  table.FBlipIndex = 4;
  table.FSource.Rotation = 45;
  table.CreateProperties();
  const TdxOfficeDrawingProperty* rotation = FindProperty(table, 0x0004);
  ASSERT_NE(rotation, nullptr);
  EXPECT_EQ(static_cast<uint32_t>(rotation->FValue), 45u << 16);  // fraction 0, integer 45
  const TdxOfficeDrawingProperty* name = FindProperty(table, 0xC380);
  ASSERT_NE(name, nullptr);
  // No name was given, so one is made from the picture index. "Picture 4" has nine characters and
  // a terminator: ten units of two bytes.
  EXPECT_EQ(name->FValue, 20);
  EXPECT_EQ(name->FComplexData, TByteBuilder().Chars(u"Picture 4").U16(0).Take());
  // The instance has to match the number of entries, since a reader finds the start of the complex
  // data from it.
  EXPECT_EQ(table.GetHeaderInstanceInfo(), table.Properties().size());
  EXPECT_EQ(FindProperty(table, 0x007F)->FValue, 0xE10080);
  EXPECT_EQ(FindProperty(table, 0x033F)->FValue, 0x90001);
  EXPECT_EQ(FindProperty(table, 0x03BF)->FValue, 0x220000);
  EXPECT_EQ(TdxFixedPoint::ToValue(-1.5), static_cast<int32_t>(0xFFFE8000));
}

TEST(OfficeArtProperties, WrittenTertiaryTable) {
  TdxOfficeArtShapeSource source;
  source.HorizontalPosition = {TzaDiveDizuShapeRelativeHorizontalPosition::Character, TzaDiveDizuShapeHorizontalAlignment::Center};
  // The first number is the reference and the second the size in thousandths of a percent: 40000
  // is written as 400 tenths, and the reference goes into an entry of its own.
  source.RelativeHeight = {{1, 40000}};
  source.PercentOffsetY = 2500;
  TdxOfficeArtTertiaryProperties table;
  // Copies the source into the fields; CreateProperties then turns the fields into entries, so the
  // two calls cannot change places.
  table.ApplySource(source);
  table.CreateProperties();
  std::vector<std::pair<uint16_t, int32_t>> entries;
  for (const TdxOfficeDrawingProperty& property : table.Properties()) entries.emplace_back(property.FOpid, property.FValue);
  // The order of the entries is compared too. The vertical share 2500 becomes 25, and the
  // horizontal one, which was not given, is written as -10001.
  EXPECT_EQ(entries, (std::vector<std::pair<uint16_t, int32_t>>{{0x038F, 2}, {0x0390, 3}, {0x0391, 0}, {0x0392, 2},
                                                                 {0x07C1, 400}, {0x07C5, 1}, {0x07C2, -10001},
                                                                 {0x07C3, 25}, {0x03BF, 0}, {0x053F, 0x10000}}));
}

// What each position is relative to, as the file's four kinds: an offset from the left or
// top margin, which begin at the page's edge, is one from the page; the other margin areas
// and an alignment in the left or top one fall back on the column or paragraph.
TEST(OfficeArtProperties, PositionsRelativeToMarginAreasKeepTheirPlace) {
  using H = TzaDiveDizuShapeRelativeHorizontalPosition;
  using V = TzaDiveDizuShapeRelativeVerticalPosition;
  using HA = TzaDiveDizuShapeHorizontalAlignment;
  using VA = TzaDiveDizuShapeVerticalAlignment;
  // The last two numbers are the expected references: 0 margin, 1 page, 2 column or paragraph, 3
  // character or line. LeftMargin gives 1 without an alignment but 2 with one.
  const std::tuple<H, HA, V, VA, int32_t, int32_t> cases[] = {
      {H::Margin, HA::None, V::Margin, VA::None, 0, 0},
      {H::Page, HA::None, V::Page, VA::None, 1, 1},
      {H::LeftMargin, HA::None, V::TopMargin, VA::None, 1, 1},
      {H::LeftMargin, HA::Right, V::TopMargin, VA::Center, 2, 2},
      {H::Column, HA::None, V::Paragraph, VA::None, 2, 2},
      {H::Character, HA::None, V::Line, VA::None, 3, 3},
      {H::RightMargin, HA::None, V::BottomMargin, VA::None, 2, 2}};
  for (const auto& [horizontal, horizontalAlignment, vertical, verticalAlignment, posRelH, posRelV] : cases) {
    TdxOfficeArtShapeSource source;
    source.HorizontalPosition = {horizontal, horizontalAlignment};
    source.VerticalPosition = {vertical, verticalAlignment};
    TdxOfficeArtTertiaryProperties table;
    table.ApplySource(source);
    table.CreateProperties();
    EXPECT_EQ(FindProperty(table, 0x0390)->FValue, posRelH) << int(horizontal);
    EXPECT_EQ(FindProperty(table, 0x0392)->FValue, posRelV) << int(vertical);
  }
}

// ---------------------------------------------------------------- pictures

TEST(OfficeArtBlips, JpegWithTwoUidsSkips33Bytes) {
  const TBytes payload{1, 2, 3, 4, 5};
  // Two 16-byte identifiers and the tag byte come before the picture, so the payload starts at
  // byte 33. The instance 0x6E3 announces the second identifier.
  TBytes uid(32, 0x11);
  const auto blip = ReadBlip(Record(0, 0x6E3, 0xF01D, TByteBuilder().Bytes(uid).U8({0x42}).Bytes(payload).Take()));
  ASSERT_NE(blip, nullptr);
  EXPECT_EQ(blip->ImageBytes(), payload);
  EXPECT_EQ(blip->Tag(), 0x42);
  // 0x6E0 is a DIB's instance and is refused on a JPEG record. A picture type that is not known
  // gives null instead of an error.
  EXPECT_EQ(MessageOf([] { ReadBlip(Record(0, 0x6E0, 0xF01D, TBytes(40))); }), InvalidContent);
  EXPECT_EQ(ReadBlip(Record(0, 0, 0xF020, TBytes(4))), nullptr);
}

TEST(OfficeArtBlips, LargeMetafilesAreCompressed) {
  // The two sizes lie on either side of the limit: 32768 bytes are stored as they are, and one
  // byte more is deflated.
  for (const size_t size : {size_t{32768}, size_t{32769}}) {
    const auto emf = EmfOfSize(size);
    const auto blip = TdxBlipBase::CreateBlipFromImage(*emf);
    const TBytes bytes = Written([&](const TdxBinaryWriter& AWriter) { blip->Write(AWriter); });
    EXPECT_EQ(Get16(bytes, 0), 0x3D4 << 4);
    EXPECT_EQ(Get16(bytes, 2), 0xF01A);
    // The record header and the identifier take 24 bytes, and the metafile header starts there.
    // Its stored size is at 52 and the data at 58.
    EXPECT_EQ(Get32(bytes, 24), size);                           // cbSize
    EXPECT_EQ(bytes[56], size == 32768 ? 0xFE : 0);              // compression
    EXPECT_EQ(bytes[57], 0xFE);                                  // filter
    EXPECT_EQ(Get32(bytes, 52) + 58, bytes.size());              // cbSave
    EXPECT_EQ(Get32(bytes, 4), bytes.size() - 8);
    if (size == 32768) {
      EXPECT_EQ(Get32(bytes, 52), 32768u);
    }
    // Reading undoes the compression, so both sizes return the original bytes.
    EXPECT_EQ(ReadBlip(bytes)->ImageBytes(), emf->StoredData());
  }
}

TEST(OfficeArtBlips, KindsAndTypesByImageFormat) {
  struct TCase {
    TdxOfficeImageFormat Format;
    uint8_t BlipType;
  };
  // The bitmap kinds and GIF share the PNG type, so they are stored as PNG. Formats without a type
  // of their own give 1.
  const TCase cases[] = {{TdxOfficeImageFormat::Bmp, 6}, {TdxOfficeImageFormat::MemoryBmp, 6}, {TdxOfficeImageFormat::Gif, 6},
                         {TdxOfficeImageFormat::Png, 6}, {TdxOfficeImageFormat::Emf, 2}, {TdxOfficeImageFormat::Wmf, 3},
                         {TdxOfficeImageFormat::Jpeg, 5}, {TdxOfficeImageFormat::Tiff, 0x11}, {TdxOfficeImageFormat::Icon, 1},
                         {TdxOfficeImageFormat::None, 1}, {TdxOfficeImageFormat::Exif, 1}};
  for (const TCase& c : cases) EXPECT_EQ(TdxFileBlipStoreEntry::GetBlipType(c.Format), c.BlipType);
  const TdxBlipBase dib(TdxBlipKind::Dib);
  EXPECT_EQ(dib.GetHeaderTypeCode(), 0xF01E);
  EXPECT_EQ(dib.GetHeaderInstanceInfo(), 0x6E0);
  const TBytes empty = Written([&](const TdxBinaryWriter& AWriter) { dib.Write(AWriter); });
  // Without image data the record still has its identifier and tag: 16 zeros and 255, 17 bytes in
  // all.
  EXPECT_EQ(empty, TByteBuilder().Bytes(RecordHeader(0, 0x6E0, 0xF01E, 17)).Zeros(16).U8({255}).Take());
}

TEST(OfficeArtBlips, EntriesWithoutPictureOrWithAPict) {
  const auto none = ReadEntries(BlipStoreEntry(1, 0xFFFFFFFF), {});
  ASSERT_EQ(none.size(), 1u);
  const auto& noPicture = static_cast<const TdxFileBlipStoreEntry&>(*none[0]);
  EXPECT_EQ(noPicture.Image(), nullptr);
  EXPECT_FALSE(noPicture.HasPlaceholder());
  // An entry with no references has no picture either. Its offset is 0 and the main stream is
  // empty, so reading a picture there would fail.
  EXPECT_EQ(static_cast<const TdxFileBlipStoreEntry&>(*ReadEntries(BlipStoreEntry(0, 0), {})[0]).Image(), nullptr);

  const TBytes pict = Record(0, 0x542, 0xF01C, TByteBuilder().Zeros(16).Bytes(MetafileHeader(4, {}, 0, 0, 4, 0xFE)).Zeros(4).Take());
  // Three bytes stand before the record, so that the entry's offset of 3 is seen to be used. A
  // PICT cannot be decoded and gets a placeholder image, not null.
  const auto withPict = ReadEntries(BlipStoreEntry(1, 3), TByteBuilder().Zeros(3).Bytes(pict).Take());
  const auto& placeholder = static_cast<const TdxFileBlipStoreEntry&>(*withPict[0]);
  EXPECT_TRUE(placeholder.HasPlaceholder());
  EXPECT_NE(placeholder.Image(), nullptr);
}

TEST(OfficeArtBlips, CompressedMetafileSizes) {
  const TBytes emf = EmfOfSize(0)->StoredData();
  // Without EMU sizes the bounds decide, 300 by 200. Otherwise the size is converted to hundredths
  // of a millimetre at 360 EMU each: 36000 gives 100 and 72000 gives 200.
  for (const auto& [widthEmu, heightEmu, width, height] :
       {std::tuple{0, 0, 300, 200}, std::tuple{36000, 72000, 100, 200}}) {
    TSizeRecordingCreator creator;
    const auto blip = ReadBlip(CompressedEmfRecord(emf, {0, 0, 300, 200}, widthEmu, heightEmu), creator);
    EXPECT_EQ(creator.Width, width);
    EXPECT_EQ(creator.Height, height);
    EXPECT_EQ(blip->ImageBytes(), emf);
    EXPECT_NE(blip->Image(), nullptr);
  }
}

TEST(OfficeArtBlips, SizesFromTheFileAreCheckedAgainstTheRecord) {
  const TBytes emf = EmfOfSize(0)->StoredData();
  TBytes badZlib = CompressedEmfRecord(emf, {}, 0, 0);
  // Byte 58 starts the zlib data. Its low four bits are the method, and 8 is the one that zlib
  // defines.
  badZlib[8 + 16 + 34] = 0x79;  // compression method 9
  TBytes dictionary = CompressedEmfRecord(emf, {}, 0, 0);
  // Bit 5 of the second zlib byte announces a preset dictionary, which a picture record has no way
  // to supply.
  dictionary[8 + 16 + 34 + 1] |= 0x20;
  struct TCase {
    const char* Name;
    TBytes Record;
  };
  // The stated sizes are set against what the record holds: 100 or 1000 bytes where ten follow, or
  // a DIB of 1000 by 1000 pixels at 24 bits, three million bytes, with 24 present. They must be
  // refused before they are used to read.
  const TCase cases[] = {
      {"cbSize past the record", Record(0, 0x3D4, 0xF01A, TByteBuilder().Zeros(16).Bytes(MetafileHeader(100, {}, 0, 0, 100, 0xFE)).Zeros(10).Take())},
      {"cbSave past the record", Record(0, 0x3D4, 0xF01A, TByteBuilder().Zeros(16).Bytes(MetafileHeader(100, {}, 0, 0, 1000, 0)).Zeros(10).Take())},
      {"filter", Record(0, 0x3D4, 0xF01A, TByteBuilder().Zeros(16).Bytes(MetafileHeader(0, {}, 0, 0, 0, 0xFE, 0)).Take())},
      {"too short to be compressed", Record(0, 0x3D4, 0xF01A, TByteBuilder().Zeros(16).Bytes(MetafileHeader(0, {}, 0, 0, 2, 0)).U8({0x78, 1}).Take())},
      {"compression method", badZlib},
      {"preset dictionary", dictionary},
      {"DIB header size", Record(0, 0x7A8, 0xF01F, TByteBuilder().Zeros(17).U32(12).Zeros(36).Take())},
      {"DIB larger than its record",
       Record(0, 0x7A8, 0xF01F, TByteBuilder().Zeros(17).U32(40).U32(1000).U32(1000).U16(1).U16(24).Zeros(24).Take())},
      {"record past the stream", TByteBuilder().Bytes(RecordHeader(0, 0x6E0, 0xF01E, 100)).Zeros(20).Take()},
  };
  for (const TCase& c : cases) EXPECT_EQ(MessageOf([&] { ReadBlip(c.Record); }), InvalidContent) << c.Name;
}

TEST(OfficeArtBlips, InflationIsBounded) {
  // One byte over the limit. Zeros deflate to very little, so the record is small and only the
  // inflated size can give it away.
  const TBytes huge(static_cast<size_t>(TdxDocMetafileHeader::MaxInflatedSize) + 1);
  EXPECT_EQ(MessageOf([&] { ReadBlip(CompressedEmfRecord(huge, {}, 0, 0)); }), InvalidContent);
}

// ---------------------------------------------------------------- shape addresses

namespace {

TBytes AddressTable(std::initializer_list<uint32_t> APositions, std::initializer_list<uint16_t> AFlags) {
  TByteBuilder table;
  // A table has one position more than it has addresses, the last one closing the range. An
  // address is 26 bytes, so two positions and one address make 34.
  for (const uint32_t position : APositions) table.U32(position);
  for (const uint16_t flags : AFlags) table.U32(1026).U32(1).U32(2).U32(3).U32(4).U16(flags).U32(0);
  return table.Take();
}

std::unique_ptr<TdxFileShapeAddressTable> ReadAddresses(const TBytes& ATable) {
  TReaderOf reader(ATable);
  // The table is read from offset 0, and its length alone determines how many addresses it holds.
  return TdxFileShapeAddressTable::FromStream(reader.Reader, 0, static_cast<int64_t>(ATable.size()));
}

uint16_t WrittenFlags(const TdxFileShapeAddress& AAddress) {
  // The flags follow five 32-bit values, the identifier and four edges, so they stand at byte 20.
  return Get16(Written([&](const TdxBinaryWriter& AWriter) { AAddress.Write(AWriter); }), 20);
}

}  // namespace

TEST(FileShapeAddresses, ReadTable) {
  // From the low bits up: 1 << 1 is the page, 2 << 3 the paragraph and 3 << 5 no wrapping; 0x4000
  // puts the shape behind the text and 0x8000 locks the anchor.
  const TBytes table = AddressTable({5, 10}, {3 << 5 | 0x4000 | 1 << 1 | 2 << 3 | 0x8000});
  ASSERT_EQ(table.size(), 34u);
  const auto addresses = ReadAddresses(table);
  ASSERT_EQ(addresses->GetAddressesCount(), 1);
  EXPECT_EQ(addresses->CharacterPositions(), (std::vector<int32_t>{5, 10}));
  // Addresses are found by character position, not by shape identifier.
  const TdxFileShapeAddress* address = addresses->Find(5);
  ASSERT_NE(address, nullptr);
  EXPECT_EQ(address->FShapeIdentifier, 1026u);
  // The right edge less the left one, 3 - 1.
  EXPECT_EQ(address->GetWidthInTwips(), 2);
  EXPECT_EQ(address->FHorizontalPositionType, TzaDiveDizuShapeRelativeHorizontalPosition::Page);
  EXPECT_EQ(address->FVerticalPositionType, TzaDiveDizuShapeRelativeVerticalPosition::Paragraph);
  EXPECT_EQ(address->FTextWrapType, static_cast<uint8_t>(TdxFloatingObjectTextWrapType::None));
  EXPECT_TRUE(address->FUseIsBehindDoc);
  EXPECT_TRUE(address->FIsBehindDoc);
  EXPECT_TRUE(address->FAnchorLock);
  // Without wrapping, the absence of 0x4000 means in front of the text, so the flag counts as
  // given. With square wrapping below it is not taken into account.
  const TdxFileShapeAddress front = ReadAddresses(AddressTable({5, 10}, {3 << 5}))->ShapeAddresses()[0];
  EXPECT_TRUE(front.FUseIsBehindDoc);
  EXPECT_FALSE(front.FIsBehindDoc);
  const TdxFileShapeAddress square = ReadAddresses(AddressTable({5, 10}, {2 << 5 | 3 << 9}))->ShapeAddresses()[0];
  EXPECT_EQ(square.FTextWrapType, static_cast<uint8_t>(TdxFloatingObjectTextWrapType::Square));
  EXPECT_EQ(square.FTextWrapSide, TdxFloatingObjectTextWrapSide::Largest);
  EXPECT_FALSE(square.FUseIsBehindDoc);
  // Two positions and no address: the 8 bytes are too short for one, and the result is an empty
  // table rather than an error.
  EXPECT_EQ(ReadAddresses(AddressTable({5, 10}, {}))->GetAddressesCount(), 0);
  // A position that occurs twice is refused, since an address could not be found by it
  // unambiguously.
  EXPECT_EQ(MessageOf([] { ReadAddresses(AddressTable({5, 5, 10}, {0, 0})); }), u"Invalid Doc file");
}

TEST(FileShapeAddresses, WrittenFlags) {
  TdxFileShapeAddress address;
  address.FHorizontalPositionType = TzaDiveDizuShapeRelativeHorizontalPosition::Margin;
  address.FVerticalPositionType = TzaDiveDizuShapeRelativeVerticalPosition::Margin;
  address.FTextWrapType = TdxFileShapeAddress::NoWrap;
  address.FIsBehindDoc = true;
  // Margin is 0 in both directions, so only the wrapping and the behind-text bit remain.
  EXPECT_EQ(WrittenFlags(address), 3 << 5 | 0x4000);
  address.FIsBehindDoc = false;
  EXPECT_EQ(WrittenFlags(address), 3 << 5);
  address.FHorizontalPositionType = TzaDiveDizuShapeRelativeHorizontalPosition::Character;
  address.FTextWrapType = static_cast<uint8_t>(TdxFloatingObjectTextWrapType::Tight);
  address.FIsBehindDoc = true;
  // With tight wrapping the behind-text bit is left out although the field is still true.
  // Character adds no horizontal bits, just as Margin does.
  EXPECT_EQ(WrittenFlags(address), 4 << 5);
  address.FHorizontalPositionType = TzaDiveDizuShapeRelativeHorizontalPosition::Column;
  address.FAnchorLock = true;
  EXPECT_EQ(WrittenFlags(address), 2 << 1 | 4 << 5 | 0x8000);
  TdxFileShapeAddressTable empty;
  // An empty table writes nothing at all, not even a closing position.
  EXPECT_TRUE(Written([&](const TdxBinaryWriter& AWriter) { empty.Write(AWriter); }).empty());
  TdxFileShapeAddressTable table;
  table.AddEntry(7, address);
  // Supplies the closing position and has to follow the last AddEntry. Without it the table would
  // lack the extra position its layout needs.
  table.Finish(20);
  const TBytes bytes = Written([&](const TdxBinaryWriter& AWriter) { table.Write(AWriter); });
  EXPECT_EQ(bytes.size(), 34u);
  EXPECT_EQ(ReadAddresses(bytes)->Find(7)->FAnchorLock, true);
}

// ---------------------------------------------------------------- round trip

TEST(OfficeArtContent, RoundTripOfPicturesTextBoxesAndPageColour) {
  TdxOfficeArtContent content;
  content.SetPageBackColor(0xFF336699);
  const auto small = EmfOfSize(0, 20, 10);
  // 40000 bytes is above the 32768 limit, so this picture takes the compressed path while the
  // small one is stored as it is.
  const auto large = EmfOfSize(40000, 30, 30);
  TdxOfficeArtShapeSource named;
  named.Name = u"Logo";
  named.IsBehindDoc = true;
  named.FillColor = 0xFF00FF00;
  content.InsertPictureFloatingObject(*small, TdxDocContentState::MainDocument, 1026, named);
  TdxOfficeArtShapeSource box;
  box.TextLeft = 91440;
  box.ResizeShapeToFitText = true;
  box.OutlineColor = 0xFF0000FF;
  box.OutlineWidth = 12700;
  content.InsertTextBoxFloatingObject(TdxDocContentState::MainDocument, 1027, 1, box);
  content.InsertPictureFloatingObject(*large, TdxDocContentState::HeadersFootersStory, 2049, {});
  // The counts are set by hand before writing, because the drawing group record follows them. The
  // main count of 2 covers the picture and the text box.
  content.DrawingContainer().FFileDrawingBlock.FMainDocumentPicturesCount = 2;
  content.DrawingContainer().FFileDrawingBlock.FHeaderPicturesCount = 1;
  // The background shape takes the page colour set at the start, so this has to come after that
  // call and before the content is written.
  content.GetMainDocumentDrawing().FDrawingContainer->SetBackgroundShapeProperties();
  const TWrittenContent written = WriteContent(content);
  const auto read = ReadContent(written.Table, written.Main);

  // The store keeps the order of insertion, so entry 0 is the small picture and entry 1 the
  // header's large one.
  const auto& written_blips = content.DrawingContainer().FBlipContainer.FBlips;
  const auto& read_blips = read->DrawingContainer().FBlipContainer.FBlips;
  ASSERT_EQ(read_blips.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const auto& before = static_cast<const TdxFileBlipStoreEntry&>(*written_blips[i]);
    const auto& after = static_cast<const TdxFileBlipStoreEntry&>(*read_blips[i]);
    EXPECT_EQ(after.Uid(), before.Uid());
    EXPECT_EQ(after.BlipType(), 2);
    ASSERT_NE(after.EmbeddedBlip(), nullptr);
    EXPECT_EQ(after.EmbeddedBlip()->ImageBytes(), before.EmbeddedBlip()->ImageBytes());
    EXPECT_EQ(after.EmbeddedBlip()->Uid(), before.EmbeddedBlip()->Uid());
    EXPECT_NE(after.Image(), nullptr);
    EXPECT_FALSE(after.HasPlaceholder());
  }
  EXPECT_EQ(static_cast<const TdxFileBlipStoreEntry&>(*read_blips[1]).EmbeddedBlip()->ImageBytes(), large->StoredData());

  const TdxOfficeArtShapeInfo* picture = read->MainDocumentBlips().Find(1026);
  ASSERT_NE(picture, nullptr);
  // The shape refers to the very entry in the store, not to a copy, so the pointer is good only
  // while the content that was read lives.
  EXPECT_EQ(picture->Blip, read_blips[0].get());
  EXPECT_EQ(picture->ArtProperties->FName, u"Logo");
  EXPECT_TRUE(picture->ArtProperties->FIsBehindDoc);
  EXPECT_EQ(picture->ArtProperties->FFillColor, 0xFF00FF00u);
  EXPECT_TRUE(picture->ArtProperties->FFilled);
  const TdxOfficeArtShapeInfo* textBox = read->MainDocumentBlips().Find(1027);
  ASSERT_NE(textBox, nullptr);
  EXPECT_EQ(textBox->ArtProperties->FTextIndex, 1);
  EXPECT_EQ(textBox->ArtProperties->FTextLeft, 91440);
  EXPECT_TRUE(textBox->ArtProperties->FUseTextLeft);
  EXPECT_TRUE(textBox->ArtProperties->FFitShapeToText);
  EXPECT_EQ(textBox->ArtProperties->FLineColor, 0xFF0000FFu);
  EXPECT_EQ(textBox->ArtProperties->FLineWidth, 12700);
  EXPECT_TRUE(textBox->ArtProperties->FLine);
  // Without a fill colour of its own the box says it is unfilled: a reader fills one that does not say.
  EXPECT_TRUE(textBox->ArtProperties->FUseFilled);
  EXPECT_FALSE(textBox->ArtProperties->FFilled);
  EXPECT_EQ(textBox->ShapeRecord->FFlags, 0xA00u);
  EXPECT_EQ(read->HeadersBlips().Find(2049)->Blip, read_blips[1].get());
  const TdxOfficeArtShapeContainer* background = read->Drawings()[0].FDrawingContainer->GetBackgroundShape();
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->FArtProperties.FFillColor, 0xFF336699u);
  EXPECT_EQ(background->FShapeRecord.FShapeIdentifier, 1025u);
  // The text box was inserted last and has the highest identifier in the main drawing.
  EXPECT_EQ(read->Drawings()[0].FDrawingContainer->FDrawingData.FLastShapeId, 1027u);
  EXPECT_EQ(read->Drawings()[1].FDrawingContainer->FDrawingData.FDrawingId, 2);
}

TEST(OfficeArtContent, InlinePictureContainerRoundTrip) {
  const auto emf = EmfOfSize(0, 12, 8);
  TdxOfficeArtInlineShapeContainer inlinePicture;
  inlinePicture.SetPicture(*emf, 1030, 1);
  // Three bytes stand in front, so that a reader counting from the start of the stream, not from
  // the container, would go wrong.
  const TBytes bytes = TByteBuilder()
                           .Zeros(3)
                           .Bytes(Written([&](const TdxBinaryWriter& AWriter) { inlinePicture.Write(AWriter); }))
                           .Take();
  // Skips the three leading bytes and the shape container, whose length is at byte 4 of its
  // header, to reach the picture's entry.
  const size_t entry = 3 + 8 + Get32(bytes, 3 + 4);
  EXPECT_EQ(Get16(bytes, entry + 2), 0xF007);
  EXPECT_EQ(Get32(bytes, entry + 8 + 28), 0x44u);  // the picture stands right behind the entry
  TReaderOf reader(bytes);
  reader.Reader.Seek(3);
  TdxDocOfficeImageCreator creator;
  // The length covers the container alone, without the three bytes. The reader must stop exactly
  // at its end, as the last check shows.
  const auto read = TdxOfficeArtInlineShapeContainer::FromStream(reader.Reader, static_cast<int64_t>(bytes.size() - 3), creator);
  EXPECT_EQ(read->FShapeContainer->FShapeRecord.FShapeIdentifier, 1030u);
  EXPECT_EQ(read->FShapeContainer->FArtProperties.FBlipIndex, 1);
  ASSERT_EQ(read->FBlips.size(), 1u);
  const auto& picture = static_cast<const TdxFileBlipStoreEntry&>(*read->FBlips[0]);
  ASSERT_NE(picture.EmbeddedBlip(), nullptr);
  EXPECT_EQ(picture.EmbeddedBlip()->ImageBytes(), emf->StoredData());
  EXPECT_EQ(picture.EmbeddedBlip()->MetafileHeader()->FRight, 12);
  EXPECT_NE(picture.Image(), nullptr);
  EXPECT_EQ(reader.Reader.Position(), static_cast<int64_t>(bytes.size()));
}
