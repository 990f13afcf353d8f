/*
 * Builds, reads and writes the record tree of drawings: nested groups and shapes, an optional
 * background shape, and inline pictures with their image data. Items gives the parts a container
 * consists of, in order, as pointers that the container still owns. The Read methods walk the
 * child records, check that they stay inside their parent and pass property tables on to the
 * property classes. Before an inline picture is written, SetPicture has to fill its shape and add
 * its image.
 */
#include "formats/doc/zaDiveDizu.Import.Doc.OfficeArtContent.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"

// These 8 bytes, identifier then flags, are what the shape container's Read takes back in the same
// order.
void TdxOfficeArtShapeRecord::WriteCore(const TdxBinaryWriter& AWriter) const {
  AWriter.WriteUInt32(FShapeIdentifier);
  AWriter.WriteUInt32(FFlags);
}

void TdxOfficeArtFileDrawingRecord::WriteCore(const TdxBinaryWriter& AWriter) const {
  AWriter.WriteUInt32(FNumberOfShapes);
  AWriter.WriteUInt32(FLastShapeId);
}

// The kind has no effect on the shape record; it decides which parts Items lists.
TdxOfficeArtShapeContainer::TdxOfficeArtShapeContainer(TKind AKind, uint16_t AShapeType, uint32_t AShapeIdentifier,
                                                       uint32_t AFlags)
    : FKind(AKind) {
  FShapeRecord.FShapeTypeCode = AShapeType;
  FShapeRecord.FShapeIdentifier = AShapeIdentifier;
  FShapeRecord.FFlags = AFlags;
}

std::vector<const TdxOfficeDrawingPartBase*> TdxOfficeArtShapeContainer::Items() const {
  switch (FKind) {
    case TKind::Patriarch:
      return {&FCoordinateSystem, &FShapeRecord};
    case TKind::Floating:
      // The text box part is listed just for shapes that have a text index, so FTextIndex must be
      // set before Items is called.
      if (FArtProperties.FTextIndex == 0)
        return {&FShapeRecord, &FArtProperties, &FArtTertiaryProperties, &FClientAnchor, &FClientData};
      return {&FShapeRecord, &FArtProperties, &FArtTertiaryProperties, &FClientAnchor, &FClientData, &FClientTextbox};
    case TKind::Background:
      return {&FShapeRecord, &FArtProperties, &FArtTertiaryProperties, &FClientData};
    case TKind::Plain:
      break;
  }
  return {&FShapeRecord, &FArtProperties, &FArtTertiaryProperties};
}

// Expects the reader just behind the container's header. The result is never null, but it can be a
// shape with nothing but defaults.
std::unique_ptr<TdxOfficeArtShapeContainer> TdxOfficeArtShapeContainer::Read(const TdxBinaryReader& AReader,
                                                                             const TdxOfficeArtRecordHeader& AHeader) {
  auto shape = std::make_unique<TdxOfficeArtShapeContainer>(TKind::Plain, 0, 0, 0xA00);
  // A container running past the stream keeps its defaults; reading goes on behind its header.
  if (!AReader.Contains(AReader.Position(), AHeader.FLength)) return shape;
  const int64_t end = AReader.Position() + AHeader.FLength;
  while (AReader.Position() < end) {
    const TdxOfficeArtRecordHeader child = TdxOfficeArtRecordHeader::Read(AReader);
    const int64_t childEnd = child.CheckedEnd(AReader);
    if (childEnd > end) TdxOfficeArtExceptions::ThrowInvalidContent();
    switch (child.FTypeCode) {
      case TdxOfficeArtShapeRecord::TypeCode:
        // A longer record is accepted; the bytes after the first 8 are skipped by the Seek below.
        if (child.FLength < 8) TdxOfficeArtExceptions::ThrowInvalidContent();
        shape->FShapeRecord.FShapeIdentifier = AReader.ReadUInt32();
        shape->FShapeRecord.FFlags = AReader.ReadUInt32();
        break;
      case TdxOfficeArtProperties::TypeCode:
        shape->FArtProperties.Read(AReader, child);
        break;
      case TdxOfficeArtTertiaryProperties::TypeCode:
        shape->FArtTertiaryProperties.Read(AReader, child);
        break;
      default:
        break;
    }
    // Goes to the end of the child whatever its case consumed. This skips unknown records, which
    // would otherwise have their content read as headers.
    AReader.Seek(childEnd);
  }
  return shape;
}

std::vector<const TdxOfficeDrawingPartBase*> TdxOfficeArtShapeGroupContainer::Items() const {
  std::vector<const TdxOfficeDrawingPartBase*> items;
  for (const auto& item : FItems) items.push_back(item.get());
  return items;
}

// Reads children until AEnd, calling itself for nested groups. Unlike the other containers it
// accepts just groups and shapes and throws on any other record type.
void TdxOfficeArtShapeGroupContainer::Read(const TdxBinaryReader& AReader, int64_t AEnd, int ADepth) {
  // The depth starts at 1 for the outermost group and grows by one per level. The limit keeps
  // deeply nested input from exhausting the stack.
  if (ADepth > MaxDepth) TdxOfficeArtExceptions::ThrowInvalidContent();
  while (AReader.Position() < AEnd) {
    const TdxOfficeArtRecordHeader child = TdxOfficeArtRecordHeader::Read(AReader);
    if (child.FTypeCode == TypeCode) {
      const int64_t childEnd = child.CheckedEnd(AReader);
      if (childEnd > AEnd) TdxOfficeArtExceptions::ThrowInvalidContent();
      auto group = std::make_unique<TdxOfficeArtShapeGroupContainer>();
      group->Read(AReader, childEnd, ADepth + 1);
      FItems.push_back(std::move(group));
      AReader.Seek(childEnd);
    } else if (child.FTypeCode == TdxOfficeArtShapeContainer::TypeCode) {
      const int64_t start = AReader.Position();
      FItems.push_back(TdxOfficeArtShapeContainer::Read(AReader, child));
      // A shape that runs past the stream was returned with its defaults and without moving the
      // reader. Seeking is left out for it, so the next header is read right behind its own.
      if (AReader.Contains(start, child.FLength)) AReader.Seek(start + child.FLength);
    } else {
      TdxOfficeArtExceptions::ThrowInvalidContent();
    }
  }
}

TdxOfficeArtDrawingObjectsContainer::TdxOfficeArtDrawingObjectsContainer(bool ASupportsBackgroundShape,
                                                                         uint16_t ADrawingId,
                                                                         uint32_t ABackgroundShapeIdentifier) {
  FDrawingData.FDrawingId = ADrawingId;
  // The group starts with its patriarch shape, numbered 1024 in a drawing with a background shape
  // and 2048 in one without.
  FShapeGroup.FItems.push_back(std::make_unique<TdxOfficeArtShapeContainer>(
      TdxOfficeArtShapeContainer::TKind::Patriarch, 0, ASupportsBackgroundShape ? 1024 : 2048,
      TdxOfficeArtShapeRecord::IsGroup | TdxOfficeArtShapeRecord::IsPatriarch));
  if (ASupportsBackgroundShape)
    FBackgroundShape = std::make_unique<TdxOfficeArtShapeContainer>(TdxOfficeArtShapeContainer::TKind::Background, 1,
                                                                    ABackgroundShapeIdentifier, 0xE00);
}

std::vector<const TdxOfficeDrawingPartBase*> TdxOfficeArtDrawingObjectsContainer::Items() const {
  if (FBackgroundShape) return {&FDrawingData, &FShapeGroup, FBackgroundShape.get()};
  return {&FDrawingData, &FShapeGroup};
}

// Works just for a drawing constructed with background support, as there is no shape to fill
// otherwise. FPageBackColor has to be set before, since it decides whether fill entries are
// written.
void TdxOfficeArtDrawingObjectsContainer::SetBackgroundShapeProperties() {
  if (!FBackgroundShape) throw TdxInternalException();
  FBackgroundShape->FArtProperties.CreateBackgroundProperties();
}

std::unique_ptr<TdxOfficeArtDrawingObjectsContainer> TdxOfficeArtDrawingObjectsContainer::Read(
    const TdxBinaryReader& AReader, bool ASupportsBackgroundShape) {
  const TdxOfficeArtRecordHeader header = TdxOfficeArtRecordHeader::Read(AReader);
  if (header.FVersion != 15 || header.FInstanceInfo != 0 || header.FTypeCode != TypeCode)
    TdxOfficeArtExceptions::ThrowInvalidContent();
  const int64_t end = header.CheckedEnd(AReader);
  auto drawing = std::make_unique<TdxOfficeArtDrawingObjectsContainer>(false, 0, 0);
  // The constructor has added a patriarch, but the stream brings its own shapes; keeping both
  // would leave an extra one at the front.
  drawing->FShapeGroup.FItems.clear();
  while (AReader.Position() < end) {
    const TdxOfficeArtRecordHeader child = TdxOfficeArtRecordHeader::Read(AReader);
    const int64_t childEnd = child.CheckedEnd(AReader);
    if (childEnd > end) TdxOfficeArtExceptions::ThrowInvalidContent();
    // The first shape directly under the drawing becomes the background. Later ones, and all of
    // them if no background is supported, are skipped by the Seek at the end of the loop.
    if (ASupportsBackgroundShape && !drawing->FBackgroundShape &&
        child.FTypeCode == TdxOfficeArtShapeContainer::TypeCode) {
      drawing->FBackgroundShape = TdxOfficeArtShapeContainer::Read(AReader, child);
    } else if (child.FTypeCode == TdxOfficeArtFileDrawingRecord::TypeCode) {
      if (child.FLength != 8) TdxOfficeArtExceptions::ThrowInvalidContent();
      // The drawing id is not in the 8 bytes of data but in the instance info of the record
      // header.
      drawing->FDrawingData.FDrawingId = child.FInstanceInfo;
      drawing->FDrawingData.FNumberOfShapes = AReader.ReadUInt32();
      drawing->FDrawingData.FLastShapeId = AReader.ReadUInt32();
    } else if (child.FTypeCode == TdxOfficeArtShapeGroupContainer::TypeCode) {
      // The content of the group record goes straight into FShapeGroup, so the outer group does
      // not show up as an item of itself.
      drawing->FShapeGroup.Read(AReader, childEnd, 1);
    }
    AReader.Seek(childEnd);
  }
  return drawing;
}

// The shape container exists from the start, so SetPicture and Write can use it without a null
// check. FromStream replaces it with the one it reads.
TdxOfficeArtInlineShapeContainer::TdxOfficeArtInlineShapeContainer()
    : FShapeContainer(std::make_unique<TdxOfficeArtShapeContainer>(TdxOfficeArtShapeContainer::TKind::Plain, 75, 0,
                                                                   0xA00)) {}

// ASize covers the shape record and the images behind it, counted from the current position. The
// shape must end within it, and whatever remains is read as blips.
std::unique_ptr<TdxOfficeArtInlineShapeContainer> TdxOfficeArtInlineShapeContainer::FromStream(
    const TdxBinaryReader& AReader, int64_t ASize, IdxDocOfficeImageCreator& AImageCreator) {
  const int64_t start = AReader.Position();
  if (!AReader.Contains(start, ASize)) TdxOfficeArtExceptions::ThrowInvalidContent();
  auto container = std::make_unique<TdxOfficeArtInlineShapeContainer>();
  const TdxOfficeArtRecordHeader header = TdxOfficeArtRecordHeader::Read(AReader);
  const int64_t shapeEnd = header.CheckedEnd(AReader);
  if (header.FTypeCode != TdxOfficeArtShapeContainer::TypeCode || shapeEnd > start + ASize)
    TdxOfficeArtExceptions::ThrowInvalidContent();
  container->FShapeContainer = TdxOfficeArtShapeContainer::Read(AReader, header);
  // The blips start at the end of the shape record, and the shape's Read may return without having
  // moved there.
  AReader.Seek(shapeEnd);
  container->FBlips = TdxBlipFactory::ReadAllBlips(AReader, AReader, start + ASize, AImageCreator);
  return container;
}

// The index must be in place before CreateProperties: with 0 neither the picture reference nor the
// name would be written. An unnamed picture with index 3 gets the name "Picture 3". Each call
// appends an image and entries, so it is meant to run once per container.
void TdxOfficeArtInlineShapeContainer::SetPicture(TdxOfficeImage& AImage, uint32_t AShapeIdentifier,
                                                  int32_t APictureIndex) {
  FShapeContainer->FShapeRecord.FShapeIdentifier = AShapeIdentifier;
  FShapeContainer->FArtProperties.FBlipIndex = APictureIndex;
  FShapeContainer->FArtProperties.FZOrder = APictureIndex;
  FShapeContainer->FArtProperties.CreateProperties();
  FBlips.push_back(std::make_unique<TdxFileBlipStoreEntry>(AImage, false));
}

// The shape goes first and the images follow without a wrapper, the order in which FromStream
// looks for them.
void TdxOfficeArtInlineShapeContainer::Write(const TdxBinaryWriter& AWriter) const {
  FShapeContainer->Write(AWriter);
  for (const auto& blip : FBlips) blip->Write(AWriter);
}
