/*
 * Turns the drawing data of a DOC file into shapes that can be looked up by identifier, and builds
 * and writes the same structure back. Reading goes from the drawing group to the drawings that
 * follow it, then indexes their shapes per location, linking each to its picture through the blip
 * store read earlier. Building goes the other way: inserting a picture or text box creates the
 * story's drawing on demand, appends a shape and fills its property tables. Writing relies on
 * sizes computed up front, because a record's header, length included, goes out before its body.
 * Malformed input ends in a single invalid content exception raised by the checks here.
 */
#include "formats/doc/zaDiveDizu.Import.Doc.OfficeArtContent.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"

void TdxOfficeArtExceptions::ThrowInvalidContent() {
  throw EzaDiveDizuArgumentException(GetResString(szaDiveDizuImportDocInvalidOfficeArtContent));
}

TdxOfficeArtRecordHeader TdxOfficeArtRecordHeader::Read(const TdxBinaryReader& AReader) {
  TdxOfficeArtRecordHeader header;
  // The first 16 bits hold two fields: the version in the low 4 bits and the instance in the upper
  // 12. For example, 0x0053 gives version 3 and instance 5.
  const uint16_t first = AReader.ReadUInt16();
  header.FVersion = static_cast<uint8_t>(first & 0xF);
  header.FInstanceInfo = static_cast<uint16_t>(first >> 4);
  header.FTypeCode = AReader.ReadUInt16();
  header.FLength = AReader.ReadInt32();
  return header;
}

void TdxOfficeArtRecordHeader::Write(const TdxBinaryWriter& AWriter) const {
  AWriter.WriteUInt16(static_cast<uint16_t>(FVersion | (FInstanceInfo << 4)));
  AWriter.WriteUInt16(FTypeCode);
  AWriter.WriteInt32(FLength);
}

// Measures from the current position, so it has to be called right after the header is read,
// before any of the body is consumed.
int64_t TdxOfficeArtRecordHeader::CheckedEnd(const TdxBinaryReader& AReader) const {
  if (!AReader.Contains(AReader.Position(), FLength)) TdxOfficeArtExceptions::ThrowInvalidContent();
  return AReader.Position() + FLength;
}

// A part that declines to be written leaves no bytes at all, not even an empty header. Containers
// apply the same ShouldWrite test when they add up their size, and the two must agree or the
// stored lengths would be wrong.
void TdxOfficeDrawingPartBase::Write(const TdxBinaryWriter& AWriter) const {
  if (!ShouldWrite()) return;
  WriteHeader(AWriter);
  WriteCore(AWriter);
}

void TdxOfficeDrawingPartBase::WriteHeader(const TdxBinaryWriter& AWriter) const {
  // The length comes from GetLength, not GetSize: for pictures and blip store entries GetSize
  // already includes the 8 header bytes, while the stored length covers the body alone.
  TdxOfficeArtRecordHeader{GetHeaderVersion(), GetHeaderInstanceInfo(), GetHeaderTypeCode(), GetLength()}.Write(
      AWriter);
}

void TdxCompositeOfficeDrawingPartBase::WriteCore(const TdxBinaryWriter& AWriter) const {
  for (const TdxOfficeDrawingPartBase* item : Items()) item->Write(AWriter);
}

int32_t TdxCompositeOfficeDrawingPartBase::GetSize() const {
  int32_t size = 0;
  // The 8 is the child's header, which an ordinary GetSize leaves out. A drawing container without
  // pictures or header pictures gets 24 + 8 for the group record, nothing for the empty blip store
  // and 16 + 8 for the menu colours: 56.
  for (const TdxOfficeDrawingPartBase* item : Items())
    if (item->ShouldWrite()) size += item->GetSize() + 8;
  return size;
}

TdxOfficeColorRecord::TdxOfficeColorRecord(uint8_t AColorUse, uint8_t ATransform, uint8_t ATransformValue) {
  if (AColorUse == 0) throw EzaDiveDizuArgumentException(u"colorUse");
  if (ATransform == 0) throw EzaDiveDizuArgumentException(u"transform");
  // The fields occupy separate bytes, so adding them equals combining bits. The top value is the
  // flag GetSystemColorUsed tests. Colour use 1, transform 2 and value 0x80 give 0x10800201.
  FData = 0x10000000u + (static_cast<uint32_t>(ATransformValue) << 16) + (static_cast<uint32_t>(ATransform) << 8) +
          AColorUse;
}

// The record keeps red in the lowest byte, the model colour keeps blue there, so the two are
// swapped. Data 0x00332211 becomes 0xFF112233; the record's top byte is ignored and the result is
// opaque.
TdxAlphaColor TdxOfficeColorRecord::GetColor() const {
  const uint32_t red = FData & 0xFF, green = (FData >> 8) & 0xFF, blue = (FData >> 16) & 0xFF;
  return 0xFF000000u | (red << 16) | (green << 8) | blue;
}

// Alpha is dropped and the top byte becomes zero, which also clears the default, system and scheme
// marks: the record is a plain RGB colour afterwards.
void TdxOfficeColorRecord::SetColor(TdxAlphaColor AColor) {
  const uint32_t red = (AColor >> 16) & 0xFF, green = (AColor >> 8) & 0xFF, blue = AColor & 0xFF;
  FData = red | (green << 8) | (blue << 16);
}

TdxOfficeColorRecord TdxOfficeColorRecord::FromBytes(const std::vector<uint8_t>& AData, size_t AOffset) {
  uint32_t value = 0;
  // Bytes are taken lowest first. The cast before the shift keeps the fourth byte from running
  // into the sign bit of an int, and at() throws when fewer than four bytes remain at the offset.
  for (size_t i = 0; i < 4; ++i) value |= static_cast<uint32_t>(AData.at(AOffset + i)) << (8 * i);
  return TdxOfficeColorRecord(value);
}

std::array<uint8_t, 4> TdxOfficeColorRecord::GetBytes() const {
  return {static_cast<uint8_t>(FData), static_cast<uint8_t>(FData >> 8), static_cast<uint8_t>(FData >> 16),
          static_cast<uint8_t>(FData >> 24)};
}

// ---------------------------------------------------------------- drawing group

int32_t TdxOfficeArtFileDrawingGroupRecord::CalcMaxShapeIdentifier() const {
  return GetHasPicturesInHeader() ? FHeaderPicturesCount + 2049 : FMainDocumentPicturesCount + 1026;
}

// Adds one to the picture count for each drawing in use: 3 main pictures alone give 4, with 2
// header pictures as well the result is 7.
int32_t TdxOfficeArtFileDrawingGroupRecord::CalcShapesCount() const {
  return GetHasPicturesInHeader() ? FMainDocumentPicturesCount + FHeaderPicturesCount + 2
                                  : FMainDocumentPicturesCount + 1;
}

void TdxOfficeArtFileDrawingGroupRecord::WriteCore(const TdxBinaryWriter& AWriter) const {
  AWriter.WriteInt32(CalcMaxShapeIdentifier());
  // The stored count is one higher than the number of 8-byte pairs that follow; Read subtracts
  // that one again.
  AWriter.WriteInt32(CalcClustersCount() + 1);
  AWriter.WriteInt32(CalcShapesCount());
  AWriter.WriteInt32(CalcDrawingsCount());
  AWriter.WriteInt32(1);
  AWriter.WriteInt32(FMainDocumentPicturesCount + 2);
  // Stopping after one pair matches GetSize, which counts 24 bytes without header pictures and 32
  // with them.
  if (!GetHasPicturesInHeader()) return;
  AWriter.WriteInt32(2);
  AWriter.WriteInt32(FHeaderPicturesCount + 1);
}

void TdxOfficeArtFileDrawingGroupRecord::Read(const TdxBinaryReader& AReader, const TdxOfficeArtRecordHeader& AHeader) {
  if (AReader.ReadUInt32() >= MaxShapeIdentifierLimit) TdxOfficeArtExceptions::ThrowInvalidContent();
  // Widening to 64 bits before subtracting lets a stored count of 0 come out as -8 and be rejected
  // instead of wrapping around. A count of 2 means 8 bytes of pairs, so the record's length has to
  // be 24.
  const int64_t clusterBytes = (static_cast<int64_t>(AReader.ReadUInt32()) - 1) * 8;
  if (clusterBytes < 0 || AHeader.FLength != clusterBytes + 16) TdxOfficeArtExceptions::ThrowInvalidContent();
  AReader.ReadUInt32();
  AReader.ReadUInt32();
  AReader.Skip(clusterBytes);
}

void TdxOfficeArtSplitMenuColorContainer::WriteCore(const TdxBinaryWriter& AWriter) const {
  for (const TdxOfficeColorRecord& color : FColors) color.Write(AWriter);
}

void TdxOfficeArtSplitMenuColorContainer::Read(const TdxBinaryReader& AReader, const TdxOfficeArtRecordHeader& AHeader) {
  // Four colours of 4 bytes each; any other length is refused before a colour is replaced.
  if (AHeader.FLength != 16) TdxOfficeArtExceptions::ThrowInvalidContent();
  for (TdxOfficeColorRecord& color : FColors) color = TdxOfficeColorRecord::Read(AReader);
}

std::vector<const TdxOfficeDrawingPartBase*> TdxOfficeArtBlipStoreContainer::Items() const {
  std::vector<const TdxOfficeDrawingPartBase*> items;
  // The pointers are borrowed from FBlips, so the list is only good until an entry is removed or
  // replaced.
  for (const auto& blip : FBlips) items.push_back(blip.get());
  return items;
}

void TdxOfficeArtBlipStoreContainer::Write(const TdxBinaryWriter& AWriter, const TdxBinaryWriter& AEmbeddedWriter) const {
  // WriteHeader does not ask ShouldWrite itself, so this form has to repeat the test that the
  // one-writer Write makes.
  if (!ShouldWrite()) return;
  WriteHeader(AWriter);
  for (const auto& blip : FBlips) {
    // The store may mix entries with bare pictures. Only an entry knows how to split itself over
    // two streams; a bare picture goes into AWriter whole.
    if (const auto* entry = dynamic_cast<const TdxFileBlipStoreEntry*>(blip.get()))
      entry->Write(AWriter, AEmbeddedWriter);
    else
      blip->Write(AWriter);
  }
}

std::vector<const TdxOfficeDrawingPartBase*> TdxOfficeArtDrawingContainer::Items() const {
  // This order is the order in the file. TdxOfficeArtContent::Write writes the three parts one by
  // one and has to follow it, and the container's length is summed from this list.
  return {&FFileDrawingBlock, &FBlipContainer, &FSplitMenuColorContainer};
}

// ---------------------------------------------------------------- content

void TdxBlipsWithProperties::Add(uint32_t AShapeIdentifier, const TdxOfficeArtShapeInfo& AInfo) {
  // emplace leaves an existing entry untouched and reports false, which is how a repeated
  // identifier is noticed.
  if (!FShapes.emplace(AShapeIdentifier, AInfo).second) TdxOfficeArtExceptions::ThrowInvalidContent();
}

const TdxOfficeArtShapeInfo* TdxBlipsWithProperties::Find(uint32_t AShapeIdentifier) const {
  const auto found = FShapes.find(AShapeIdentifier);
  return found == FShapes.end() ? nullptr : &found->second;
}

std::unique_ptr<TdxOfficeArtContent> TdxOfficeArtContent::FromStream(const TdxBinaryReader& AReader,
                                                                     const TdxBinaryReader& AEmbeddedReader,
                                                                     int64_t AOffset, int64_t ASize,
                                                                     IdxDocOfficeImageCreator& AImageCreator) {
  auto content = std::make_unique<TdxOfficeArtContent>();
  content->Read(AReader, AEmbeddedReader, AOffset, ASize, AImageCreator);
  return content;
}

void TdxOfficeArtContent::Read(const TdxBinaryReader& AReader, const TdxBinaryReader& AEmbeddedReader, int64_t AOffset,
                               int64_t ASize, IdxDocOfficeImageCreator& AImageCreator) {
  // The whole range is checked before seeking, so a bad offset or size fails before anything is
  // parsed.
  if (!AReader.Contains(AOffset, ASize)) TdxOfficeArtExceptions::ThrowInvalidContent();
  AReader.Seek(AOffset);
  ReadDrawingGroup(AReader, AEmbeddedReader, AImageCreator);
  while (AReader.Position() < AOffset + ASize) {
    TdxOfficeArtWordDrawing drawing;
    // A single location byte stands in front of each drawing, outside any record. Only location 0,
    // the main document, may have a background shape.
    drawing.FLocation = AReader.ReadByte();
    drawing.FDrawingContainer = TdxOfficeArtDrawingObjectsContainer::Read(AReader, drawing.FLocation == 0);
    FDrawings.push_back(std::move(drawing));
  }
  // Has to come last: resolving a shape's blip index needs the blip store to be filled already.
  Traverse();
}

void TdxOfficeArtContent::ReadDrawingGroup(const TdxBinaryReader& AReader, const TdxBinaryReader& AEmbeddedReader,
                                           IdxDocOfficeImageCreator& AImageCreator) {
  const TdxOfficeArtRecordHeader header = TdxOfficeArtRecordHeader::Read(AReader);
  if (header.FVersion != 15 || header.FInstanceInfo != 0 || header.FTypeCode != TdxOfficeArtDrawingContainer::TypeCode)
    TdxOfficeArtExceptions::ThrowInvalidContent();
  const int64_t end = header.CheckedEnd(AReader);
  while (AReader.Position() < end) {
    const TdxOfficeArtRecordHeader child = TdxOfficeArtRecordHeader::Read(AReader);
    const int64_t childEnd = child.CheckedEnd(AReader);
    // A child may fit in the stream and still overrun its parent, so its end is checked against
    // the group as well.
    if (childEnd > end) TdxOfficeArtExceptions::ThrowInvalidContent();
    switch (child.FTypeCode) {
      case TdxOfficeArtBlipStoreContainer::TypeCode:
        FDrawingContainer.FBlipContainer.FBlips =
            TdxBlipFactory::ReadAllBlips(AReader, AEmbeddedReader, childEnd, AImageCreator);
        break;
      case TdxOfficeArtFileDrawingGroupRecord::TypeCode:
        // Only validates the record; the counts in FDrawingContainer stay as they were.
        TdxOfficeArtFileDrawingGroupRecord::Read(AReader, child);
        break;
      case TdxOfficeArtSplitMenuColorContainer::TypeCode:
        FDrawingContainer.FSplitMenuColorContainer.Read(AReader, child);
        break;
      default:
        break;
    }
    // Seeking to the declared end skips unknown records and keeps the next header aligned, however
    // much of the body the case above consumed.
    AReader.Seek(childEnd);
  }
}

// Only the shape groups are indexed, so a background shape cannot be found through the lookups.
// Any location other than 0 goes to the headers' index.
void TdxOfficeArtContent::Traverse() {
  for (const TdxOfficeArtWordDrawing& drawing : FDrawings)
    Process(drawing.FLocation == 0 ? FMainDocumentBlips : FHeadersBlips, drawing.FDrawingContainer->FShapeGroup);
}

namespace {

// The identifiers of the shapes of AGroup after the first (the group's own shape), in
// file order, nested groups' shapes included.
void CollectGroupMembers(const TdxOfficeArtShapeGroupContainer& AGroup, bool AOwnShapeFirst,
                         std::vector<uint32_t>& AMembers) {
  // Nested calls pass false, so a nested group's own shape does count as a member. A group of
  // shapes 10, 11 and a nested group of 12 and 13 yields 11, 12, 13.
  for (size_t i = AOwnShapeFirst ? 1 : 0; i < AGroup.FItems.size(); ++i) {
    const TdxOfficeDrawingPartBase* item = AGroup.FItems[i].get();
    if (const auto* group = dynamic_cast<const TdxOfficeArtShapeGroupContainer*>(item))
      CollectGroupMembers(*group, false, AMembers);
    else
      AMembers.push_back(static_cast<const TdxOfficeArtShapeContainer*>(item)->FShapeRecord.FShapeIdentifier);
  }
}

}  // namespace

// Nested groups are flattened into the same index, so an identifier has to be unique across the
// whole location, but may occur in both locations.
void TdxOfficeArtContent::Process(TdxBlipsWithProperties& AIndex, const TdxOfficeArtShapeGroupContainer& AGroup) {
  const auto& blips = FDrawingContainer.FBlipContainer.FBlips;
  for (const auto& item : AGroup.FItems) {
    if (const auto* group = dynamic_cast<const TdxOfficeArtShapeGroupContainer*>(item.get())) {
      Process(AIndex, *group);
      continue;
    }
    auto* shape = static_cast<TdxOfficeArtShapeContainer*>(item.get());
    // The info points into the shape, which the drawing owns; it must not outlive this content or
    // the shape.
    TdxOfficeArtShapeInfo info{nullptr, &shape->FArtProperties, &shape->FArtTertiaryProperties, &shape->FShapeRecord, {}};
    const int32_t blipIndex = shape->FArtProperties.FBlipIndex;
    // Blip indexes count from 1 and 0 means no picture. With 3 blips, index 3 selects blips[2] and
    // index 4 leaves the picture null. Testing for at least 1 first keeps a negative index from
    // turning into a huge unsigned one.
    if (blipIndex >= 1 && static_cast<size_t>(blipIndex) <= blips.size()) info.Blip = blips[blipIndex - 1].get();
    // Only the first item of a group can stand for the group itself, and only when its flag says
    // so; other shapes keep an empty member list.
    if (item == AGroup.FItems.front() && shape->FShapeRecord.GetFlag(TdxOfficeArtShapeRecord::IsGroup))
      CollectGroupMembers(AGroup, true, info.Members);
    AIndex.Add(shape->FShapeRecord.FShapeIdentifier, info);
  }
}

void TdxOfficeArtContent::Write(const TdxBinaryWriter& AWriter, const TdxBinaryWriter& AEmbeddedWriter) {
  // The container's header is written alone because its blip store needs both writers, which the
  // generic Write cannot supply.
  FDrawingContainer.WriteHeader(AWriter);
  FDrawingContainer.FFileDrawingBlock.Write(AWriter);
  FDrawingContainer.FBlipContainer.Write(AWriter, AEmbeddedWriter);
  FDrawingContainer.FSplitMenuColorContainer.Write(AWriter);
  for (const TdxOfficeArtWordDrawing& drawing : FDrawings) {
    AWriter.WriteByte(drawing.FLocation);
    drawing.FDrawingContainer->Write(AWriter);
  }
}

TdxOfficeArtWordDrawing& TdxOfficeArtContent::AddDrawing(uint8_t ALocation) {
  // Drawing ids follow creation order, starting at 1.
  const auto drawingId = static_cast<uint16_t>(FDrawings.size() + 1);
  FDrawings.push_back({ALocation, std::make_unique<TdxOfficeArtDrawingObjectsContainer>(ALocation == 0, drawingId, 1025)});
  // The reference holds only until the next drawing is added, since the vector may move its
  // elements; the container behind the pointer stays where it is.
  return FDrawings.back();
}

TdxOfficeArtWordDrawing& TdxOfficeArtContent::GetMainDocumentDrawing() {
  if (FMainDocumentDrawing < 0) {
    // The index is taken before adding, when the size equals the new drawing's position. An index,
    // unlike a pointer, survives growth of the vector.
    FMainDocumentDrawing = static_cast<int>(FDrawings.size());
    AddDrawing(0);
  }
  return FDrawings[FMainDocumentDrawing];
}

TdxOfficeArtWordDrawing& TdxOfficeArtContent::GetHeaderDrawing() {
  if (FHeaderDrawing < 0) {
    // Creating the main drawing first, even if it stays empty, gives it id 1 and the headers id 2,
    // the numbers that start the pairs in the drawing group record.
    GetMainDocumentDrawing();
    FHeaderDrawing = static_cast<int>(FDrawings.size());
    AddDrawing(1);
  }
  return FDrawings[FHeaderDrawing];
}

// Stores the colour only; the background shape's property table is filled separately, through
// SetBackgroundShapeProperties.
void TdxOfficeArtContent::SetPageBackColor(TdxAlphaColor AColor) {
  GetMainDocumentDrawing().FDrawingContainer->GetBackgroundShape()->FArtProperties.FPageBackColor = AColor;
}

TdxOfficeArtWordDrawing& TdxOfficeArtContent::GetDrawingByState(TdxDocContentState AState) {
  if (AState == TdxDocContentState::MainDocument) return GetMainDocumentDrawing();
  if (AState == TdxDocContentState::HeadersFootersStory) return GetHeaderDrawing();
  // The insert methods filter out other stories beforehand, so arriving here is a programming
  // error, not bad input.
  throw TdxInternalException();
}

TdxOfficeArtShapeContainer& TdxOfficeArtContent::CreateShapeContainer(TdxDocContentState AState,
                                                                      uint32_t AShapeIdentifier,
                                                                      const TdxOfficeArtShapeSource& ASource) {
  TdxOfficeArtDrawingObjectsContainer& drawing = *GetDrawingByState(AState).FDrawingContainer;
  auto& items = drawing.FShapeGroup.FItems;
  // The flags 0xA00 are HaveAnchor and HaveShapeType. The type 75 suits a picture; a text box
  // replaces it afterwards.
  items.push_back(std::make_unique<TdxOfficeArtShapeContainer>(TdxOfficeArtShapeContainer::TKind::Floating, 75,
                                                               AShapeIdentifier, 0xA00));
  // Both values are refreshed with each shape: the last identifier is that of the newest shape,
  // not the highest, and the count includes whatever the group already held.
  drawing.FDrawingData.FLastShapeId = AShapeIdentifier;
  drawing.FDrawingData.FNumberOfShapes = static_cast<uint32_t>(items.size());
  auto& shape = static_cast<TdxOfficeArtShapeContainer&>(*items.back());
  shape.FArtProperties.FSource = ASource;
  shape.FArtProperties.FName = ASource.Name;
  shape.FArtTertiaryProperties.ApplySource(ASource);
  return shape;
}

namespace {

constexpr uint16_t TextBoxShapeType = 202;

bool HasDrawing(TdxDocContentState AState) {
  return AState == TdxDocContentState::MainDocument || AState == TdxDocContentState::HeadersFootersStory;
}

// Call this once the source and indexes are set, because the primary table is generated from them;
// an index assigned later would not reach it.
void CreateTables(TdxOfficeArtShapeContainer& AShape) {
  AShape.FArtProperties.CreateProperties();
  AShape.FArtTertiaryProperties.CreateProperties();
}

}  // namespace

void TdxOfficeArtContent::InsertPictureFloatingObject(TdxOfficeImage& AImage, TdxDocContentState AState,
                                                      uint32_t AShapeIdentifier,
                                                      const TdxOfficeArtShapeSource& ASource) {
  if (!HasDrawing(AState)) return;
  TdxOfficeArtShapeContainer& shape = CreateShapeContainer(AState, AShapeIdentifier, ASource);
  auto& blips = FDrawingContainer.FBlipContainer.FBlips;
  // Each insertion adds its own entry, even for an image used before. The true argument sends the
  // picture to the main stream.
  blips.push_back(std::make_unique<TdxFileBlipStoreEntry>(AImage, true));
  // After the push the size is the new entry's index counted from 1, so the first picture gets 1.
  shape.FArtProperties.FBlipIndex = static_cast<int32_t>(blips.size());
  CreateTables(shape);
}

void TdxOfficeArtContent::InsertTextBoxFloatingObject(TdxDocContentState AState, uint32_t AShapeIdentifier,
                                                      int32_t ATextIdentifier, const TdxOfficeArtShapeSource& ASource) {
  if (!HasDrawing(AState)) return;
  TdxOfficeArtShapeContainer& shape = CreateShapeContainer(AState, AShapeIdentifier, ASource);
  // A text box's own shape type: LibreOffice drops a picture frame that has text but no picture.
  shape.FShapeRecord.FShapeTypeCode = TextBoxShapeType;
  shape.FArtProperties.FTextIndex = ATextIdentifier;
  // The same identifier goes into the property table and the client text box, which stores it in
  // its upper 16 bits: 3 is written as 0x00030000.
  shape.FClientTextbox.FTextIndex = ATextIdentifier;
  CreateTables(shape);
}
