/*
 * Builds the document objects a DOC reader hands on, and carries embedded pictures and drawing
 * properties between the binary records and those objects. A picture descriptor is read from a
 * stream into parallel lists of images and metafile headers, from which inline images take their
 * own clones and work out their scale; for writing, a descriptor is instead created from one image
 * and then written out. Floating objects gather their state in steps, from the shape address, the
 * art properties and the tertiary properties, some of which set the same formatting, so the later
 * step wins. The values they keep in their own fields reach the model's shape and text box only
 * through the Apply methods for these.
 */
#include "formats/doc/zaDiveDizu.Import.Doc.Objects.h"

#include "foundation/zaDiveDizu.Utils.Rounding.h"

#include <algorithm>
#include <array>

namespace {

// 9525 EMU is 0.75 pt at 12700 EMU to the point. It is the outline width until the art properties
// bring a width that is not zero in model units.
constexpr int32_t DefaultBorderWidthInEmu = 9525;
// 114300 EMU is 9 pt. It is used for the left and right distances only; top and bottom fall back
// to 0.
constexpr int32_t DefaultHorizontalWrapDistanceInEmu = 114300;
// The top byte is the alpha, so this is fully opaque, while a plain 0 is fully transparent and
// serves as "no fill" below.
constexpr TdxAlphaColor OpaqueBlack = 0xFF000000;
constexpr TdxAlphaColor FilledWhite = 0xFFFFFFFF;
// Offsets this far left or above are garbage and put the object at the anchor.
constexpr int32_t MinOffset = -1073741824;

// The shown size as a percentage of the image's own size. The goal and the image size are in twips
// and the factor is in thousandths, hence the division by 10: a goal of 1440 with factor 500 on an
// image of 1440 gives 1440 * 500 / 14400 = 50. An image without a size counts as 100, and a tiny
// result is raised to 1 so that a picture never gets a scale of zero.
int32_t Scale(int32_t AGoal, int32_t AFactor, int32_t AImageSize) {
  if (AImageSize <= 0) return 100;
  return std::max(1, TdxRounding::Round(static_cast<TdxExtended>(AGoal) * AFactor / (AImageSize * 10.0L)));
}

// A BLIP of the inline container: its image and its metafile header, whether it is
// a store entry or a bare picture record.
struct TBlipParts {
  // Not owned: it points into the part it came from, so callers clone it to keep it.
  TdxOfficeImage* Image = nullptr;
  std::optional<TdxDocMetafileHeader> Header;
};

// A store entry has its metafile header on the embedded blip, so an entry without one yields an
// image with no header. A part of any other type gives a null image, which callers must check.
TBlipParts BlipParts(const TdxOfficeDrawingPartBase& APart) {
  if (const auto* entry = dynamic_cast<const TdxFileBlipStoreEntry*>(&APart)) {
    TBlipParts parts{entry->Image(), {}};
    if (entry->EmbeddedBlip()) parts.Header = entry->EmbeddedBlip()->MetafileHeader();
    return parts;
  }
  if (const auto* blip = dynamic_cast<const TdxBlipBase*>(&APart)) return {blip->Image(), blip->MetafileHeader()};
  return {};
}

// One instantiation per class gives functions of a single signature, which is what lets them share
// the table below. T needs a constructor taking the object info and the property container.
template <class T>
TdxDocObjectPtr Make(const TdxDocObjectInfo& AInfo, TdxDocPropertyContainer* AContainer) {
  return std::make_shared<T>(AInfo, AContainer);
}

using TCreator = TdxDocObjectPtr (*)(const TdxDocObjectInfo&, TdxDocPropertyContainer*);

// Indexed by TdxDocObjectType; null where the reader builds the object itself.
constexpr std::array<TCreator, 21> Creators = {
    nullptr,                                         // PictureFloatingObject
    nullptr,                                         // TextBoxFloatingObject
    &Make<TdxDocImage>,                              // InlineImage
    nullptr,                                         // ImageCollection
    &Make<TdxDocAutoNumberedFootnoteReference>,      // AutoNumberedFootnoteReference
    &Make<TdxDocNoteNumber>,                         // NoteNumber
    &Make<TdxDocAnnotationReference>,                // AnnotationReference
    &Make<TdxDocEndnoteReference>,                   // EndnoteReference
    &Make<TdxDocFieldBegin>,                         // FieldBegin
    &Make<TdxDocFieldSeparator>,                     // FieldSeparator
    &Make<TdxDocFieldEnd>,                           // FieldEnd
    nullptr,                                         // HyperlinkFieldData
    &Make<TdxDocTextRun>,                            // TextRun
    &Make<TdxDocTableCell>,                          // TableCell
    &Make<TdxDocTableRow>,                           // TableRow
    &Make<TdxDocParagraph>,                          // Paragraph
    &Make<TdxDocSection>,                            // Section
    &Make<TdxExpectedFieldBegin>,                    // ExpectedFieldBegin
    &Make<TdxExpectedFieldSeparator>,                // ExpectedFieldSeparator
    &Make<TdxExpectedFieldEnd>,                      // ExpectedFieldEnd
    nullptr,                                         // UnsupportedObject
};

}  // namespace

// The type is used as an index with no range check, so the table must keep one entry per
// enumerator, in the enumeration's order. The result is null for the types whose entry is null,
// and the caller has to expect that.
TdxDocObjectPtr TdxDocObjectFactory::CreateDocObject(TdxDocObjectType AType, const TdxDocObjectInfo& AObjectInfo,
                                                     TdxDocPropertyContainer* APropertyContainer) {
  const TCreator creator = Creators[static_cast<size_t>(AType)];
  return creator ? creator(AObjectInfo, APropertyContainer) : nullptr;
}

TdxDocFieldSeparator::TdxDocFieldSeparator(const TdxDocObjectInfo& AObjectInfo,
                                           TdxDocPropertyContainer* APropertyContainer)
    : TdxDocObjectBase(AObjectInfo, APropertyContainer) {
  // Either flag marks the field as an OLE object. Without a container or its character info the
  // member keeps its initial value.
  if (APropertyContainer && APropertyContainer->FCharacterInfo)
    FOleObject = APropertyContainer->FCharacterInfo->FEmbeddedObject || APropertyContainer->FCharacterInfo->FOle2Object;
}

// ---------------------------------------------------------------- picture descriptor

std::unique_ptr<TdxPictureDescriptor> TdxPictureDescriptor::FromStream(const TdxBinaryReader& AReader,
                                                                        int64_t AOffset,
                                                                        IdxDocOfficeImageCreator& AImageCreator) {
  // The result is never null: when Read gives up early, the caller gets a descriptor with an empty
  // image list.
  auto result = std::make_unique<TdxPictureDescriptor>();
  result->Read(AReader, AOffset, AImageCreator);
  return result;
}

// Reads the fields strictly in stream order, so each Skip matters to all that follows. It appends
// to the image lists and therefore expects a fresh descriptor, as FromStream provides.
void TdxPictureDescriptor::Read(const TdxBinaryReader& AReader, int64_t AOffset,
                                IdxDocOfficeImageCreator& AImageCreator) {
  if (AOffset < 0 || AOffset >= AReader.Size()) return;
  AReader.Seek(AOffset);
  // The size covers the whole record, this field and the header included, as Write stores it.
  const int64_t size = AReader.ReadUInt32();
  if (AReader.ReadUInt16() != HeaderSize) return;
  const uint16_t mm = AReader.ReadUInt16();
  // Only the low byte is kept here; the format checks below use the full 16-bit value.
  FDataFormat = static_cast<uint8_t>(mm);
  AReader.Skip(20);
  FWidth = AReader.ReadUInt16();
  FHeight = AReader.ReadUInt16();
  FHorizontalScaleFactor = AReader.ReadUInt16();
  FVerticalScaleFactor = AReader.ReadUInt16();
  // Only a picture with both goals zero is dropped; one zero dimension still lets the read go on.
  if (FWidth == 0 && FHeight == 0) return;
  AReader.Skip(10);
  for (uint32_t& border : FBorders) border = AReader.ReadUInt32();
  AReader.Skip(6);
  // What is left for the shape container once the header is taken off the total size.
  int64_t remaining = size - HeaderSize;
  if (mm == NamedShapeFormat) {
    const uint8_t length = AReader.ReadByte();
    const std::vector<uint8_t> name = AReader.ReadBytes(length);
    FPictureName.assign(name.begin(), name.end());
    // The name is preceded by its length byte, so a name of 8 bytes takes 9 off the remaining
    // size. Each byte becomes one character of the name, with no code page conversion.
    remaining -= length + 1;
  }
  // Other formats carry no shape container that is read here; the sizes, scale factors and borders
  // read so far are kept.
  if (mm != NamedShapeFormat && mm != ShapeFormat) return;
  FInlineShapeContainer = TdxOfficeArtInlineShapeContainer::FromStream(AReader, remaining, AImageCreator);
  for (const auto& blip : FInlineShapeContainer->FBlips) {
    const TBlipParts parts = BlipParts(*blip);
    // A blip without an image is left out of both lists, which keeps them in step: TdxDocImage
    // uses one index for the image and its header.
    if (!parts.Image) continue;
    FImages.push_back(parts.Image->Clone());
    FMetafileHeaders.push_back(parts.Header);
  }
}

// Makes a descriptor for writing: the picture goes into the shape container, while the image lists
// that TdxDocImage reads from stay empty. The scale arguments count only for an image larger than
// the largest goal; otherwise the factor comes from the actual size.
std::unique_ptr<TdxPictureDescriptor> TdxPictureDescriptor::Create(TdxOfficeImage& AImage,
                                                                    const TdxSize& AActualSizeInTwips, int32_t AScaleX,
                                                                    int32_t AScaleY, int32_t ABlipIndex,
                                                                    uint32_t AShapeId) {
  auto result = std::make_unique<TdxPictureDescriptor>();
  const TdxSize image = AImage.GetSizeInTwips();
  // Goal sizes are 16-bit: a larger picture keeps the largest goal and carries the
  // rest in the scale factor. A picture stretched beyond the factor's range (a pixel
  // drawn as a rule across the page) has its shown size as the goal instead.
  auto fit = [](int32_t AActual, int32_t AImageSize, int32_t AScale, uint16_t& AGoal, uint16_t& AFactor) {
    if (AImageSize > MaxGoalSize) {
      AGoal = MaxGoalSize;
      // The factor makes up for the capped goal. Scale multiplies the two and divides by ten times
      // the image size, so it gets AScale back, apart from rounding.
      AFactor = static_cast<uint16_t>(TdxRounding::Trunc(AScale * (static_cast<TdxExtended>(AImageSize) / MaxGoalSize) * 10));
      return;
    }
    // Thousandths of the goal: an image of 1440 twips shown at 720 gives 500, which Scale reads
    // back as 50 percent. A goal of zero gives 0 instead of a division by zero.
    const auto factor = [AActual](int32_t AGoalSize) {
      return AGoalSize <= 0 ? TdxExtended(0) : static_cast<TdxExtended>(AActual) / AGoalSize * 1000;
    };
    int32_t goal = std::max(0, AImageSize);
    // An image 15 twips wide shown at 9000 would need a factor of 600000, more than 16 bits hold.
    // With 9000 as the goal, if the limit allows it, the factor is 1000, and Scale still finds
    // 9000 * 1000 / 150 = 60000 percent of the image.
    if (factor(goal) > MaxScaleFactor) goal = std::min(AActual, MaxGoalSize);
    AGoal = static_cast<uint16_t>(goal);
    // Computed again because the goal may just have changed. The limit is applied in 64 bits,
    // before the value is narrowed to 16.
    AFactor = static_cast<uint16_t>(std::min<int64_t>(TdxRounding::Trunc<int64_t>(factor(goal)), MaxScaleFactor));
  };
  fit(AActualSizeInTwips.cx, image.cx, AScaleX, result->FWidth, result->FHorizontalScaleFactor);
  fit(AActualSizeInTwips.cy, image.cy, AScaleY, result->FHeight, result->FVerticalScaleFactor);
  result->FDataFormat = ShapeFormat;
  result->FInlineShapeContainer = std::make_unique<TdxOfficeArtInlineShapeContainer>();
  result->FInlineShapeContainer->SetPicture(AImage, AShapeId, ABlipIndex);
  return result;
}

// Writes the shape format whatever FDataFormat holds, with no picture name and with zeros for the
// borders. The fields up to the container must fill HeaderSize bytes, since Read subtracts that
// much to find the container's size.
void TdxPictureDescriptor::Write(const TdxBinaryWriter& AWriter) const {
  const int64_t start = AWriter.Position();
  // Holds the place of the record size, which is known only after the container has been written.
  AWriter.WriteZeros(4);
  AWriter.WriteUInt16(HeaderSize);
  AWriter.WriteUInt16(ShapeFormat);
  AWriter.WriteZeros(20);
  AWriter.WriteUInt16(FWidth);
  AWriter.WriteUInt16(FHeight);
  AWriter.WriteUInt16(FHorizontalScaleFactor);
  AWriter.WriteUInt16(FVerticalScaleFactor);
  AWriter.WriteZeros(10 + 4 * TdxBorderDescriptor97::BorderDescriptorSize + 6);
  if (FInlineShapeContainer) FInlineShapeContainer->Write(AWriter);
  const int64_t end = AWriter.Position();
  AWriter.Seek(start);
  AWriter.WriteUInt32(static_cast<uint32_t>(end - start));
  // Goes back to the end so that whatever is written next follows the record instead of
  // overwriting its header.
  AWriter.Seek(end);
}

// Null when no shape container was read or set. Otherwise the pointer belongs to the descriptor
// and must not outlive it.
const TdxOfficeArtProperties* TdxPictureDescriptor::GetProperties() const {
  if (!FInlineShapeContainer || !FInlineShapeContainer->FShapeContainer) return nullptr;
  return &FInlineShapeContainer->FShapeContainer->FArtProperties;
}

// ---------------------------------------------------------------- images

TdxDocImage::TdxDocImage(const TdxDocObjectInfo& AObjectInfo, size_t AIndex, const TdxPictureDescriptor& ADescriptor,
                         TdxDocPropertyContainer* APropertyContainer)
    : TdxDocObjectBase(AObjectInfo, APropertyContainer), FImage(ADescriptor.FImages[AIndex]->Clone()),
      FMetafileHeader(ADescriptor.FMetafileHeaders[AIndex]) {
  // The scale compares the descriptor's goal with the image's own size, each axis on its own, so a
  // picture may be stretched unevenly. AIndex must be valid for both lists and the image there
  // must not be null.
  const TdxSize size = FImage->GetSizeInTwips();
  FScaleX = Scale(ADescriptor.FWidth, ADescriptor.FHorizontalScaleFactor, size.cx);
  FScaleY = Scale(ADescriptor.FHeight, ADescriptor.FVerticalScaleFactor, size.cy);
}

// Takes over the image as it is; with no descriptor to derive them from, the scale and the
// metafile header keep their initial values.
TdxDocImage::TdxDocImage(const TdxDocObjectInfo& AObjectInfo, std::unique_ptr<TdxOfficeImage> AImage,
                         TdxDocPropertyContainer* APropertyContainer)
    : TdxDocObjectBase(AObjectInfo, APropertyContainer), FImage(std::move(AImage)) {}

TdxDocImageCollection::TdxDocImageCollection(const TdxDocObjectInfo& AObjectInfo,
                                             const TdxPictureDescriptor& ADescriptor,
                                             TdxDocPropertyContainer* APropertyContainer) {
  // All the images share the same object info and property container, and keep the descriptor's
  // order. A descriptor without images gives an empty collection.
  for (size_t i = 0; i < ADescriptor.FImages.size(); ++i)
    if (ADescriptor.FImages[i]) FImages.push_back(std::make_shared<TdxDocImage>(AObjectInfo, i, ADescriptor, APropertyContainer));
}

// ---------------------------------------------------------------- floating objects

void TdxDocFloatingObjectBase::ApplyFileShapeAddress(const TdxFileShapeAddress& AAddress,
                                                     const TdxDocumentModelUnitConverter& AUnitConverter) {
  // The address holds four edges in twips, while the model wants an offset and a size, so the
  // edges are converted first and the size is taken as their difference.
  TdxFloatingObjectFormatting& formatting = *FFormatting;
  formatting.SetLocked(AAddress.FAnchorLock);
  const int32_t left = AUnitConverter.TwipsToModelUnits(AAddress.FLeft);
  const int32_t top = AUnitConverter.TwipsToModelUnits(AAddress.FTop);
  const int32_t right = AUnitConverter.TwipsToModelUnits(AAddress.FRight);
  const int32_t bottom = AUnitConverter.TwipsToModelUnits(AAddress.FBottom);
  formatting.SetOffset(TdxPoint{left < MinOffset ? 0 : left, top < MinOffset ? 0 : top});
  // The size uses the edges as read, even where the offset was replaced by 0. The subtraction is
  // done in TdxExtended because two 32-bit edges far apart could overflow an integer.
  formatting.SetActualSize(TdxSize{TdxRounding::Trunc(static_cast<TdxExtended>(right) - left),
                                   TdxRounding::Trunc(static_cast<TdxExtended>(bottom) - top)});
  formatting.SetHorizontalPositionType(AAddress.FHorizontalPositionType);
  formatting.SetVerticalPositionType(AAddress.FVerticalPositionType);
  formatting.SetTextWrapSide(AAddress.FTextWrapSide);
  formatting.SetTextWrapType(static_cast<TdxFloatingObjectTextWrapType>(AAddress.FTextWrapType));
  // Without the flag, the value already in the formatting stays, so a missing setting does not
  // reset it.
  if (AAddress.FUseIsBehindDoc) formatting.SetIsBehindDoc(AAddress.FIsBehindDoc);
}

void TdxDocFloatingObjectBase::SetOfficeArtProperties(const TdxOfficeArtProperties& AProperties,
                                                      const TdxDocumentModelUnitConverter& AUnitConverter) {
  FName = AProperties.FName;
  SetOfficeArtPropertiesCore(AProperties, AUnitConverter);
}

void TdxDocFloatingObjectBase::SetOfficeArtPropertiesCore(const TdxOfficeArtProperties& AProperties,
                                                          const TdxDocumentModelUnitConverter& AUnitConverter) {
  TdxFloatingObjectFormatting& formatting = *FFormatting;
  // Zero counts as "not given" here, as it does for the rotation, line width and colours below, so
  // such a value leaves the current one alone.
  if (AProperties.FZOrder != 0) formatting.SetZOrder(AProperties.FZOrder);
  if (AProperties.FUseIsBehindDoc) formatting.SetIsBehindDoc(AProperties.FIsBehindDoc);
  // The fraction of a degree is dropped before the conversion: 45.7 is applied as 45, and 0.6
  // leaves the rotation as it was.
  const int32_t rotation =
      AUnitConverter.DegreeToModelUnits(static_cast<float>(TdxRounding::Trunc(AProperties.FRotation)));
  if (rotation != 0) FRotation = rotation;
  // A border is drawn by default if the object type asks for it and the file says nothing about a
  // line, or if the file turns the line on. These defaults must come before the width and colour
  // taken from the file, which replace them.
  if ((GetApplyBorderByDefault() && !AProperties.FUseLine) || (AProperties.FUseLine && AProperties.FLine)) {
    FLineWidth = AUnitConverter.EmuToModelUnits(DefaultBorderWidthInEmu);
    FLineColor = OpaqueBlack;
  }
  // A first choice by the flag alone: white when filled, transparent when not. A colour from the
  // file replaces the white further down.
  if (AProperties.FUseFilled) FFillColor = AProperties.FFilled ? FilledWhite : 0;
  const int32_t lineWidth = AUnitConverter.EmuToModelUnits(TdxRounding::Trunc(AProperties.FLineWidth));
  if (lineWidth != 0) FLineWidth = lineWidth;
  auto distance = [&](bool AUse, int32_t AValue, int32_t ADefault) {
    return AUnitConverter.EmuToModelUnits(AUse ? AValue : ADefault);
  };
  formatting.SetLeftDistance(
      distance(AProperties.FUseWrapLeftDistance, AProperties.FWrapLeftDistance, DefaultHorizontalWrapDistanceInEmu));
  formatting.SetRightDistance(
      distance(AProperties.FUseWrapRightDistance, AProperties.FWrapRightDistance, DefaultHorizontalWrapDistanceInEmu));
  formatting.SetTopDistance(distance(AProperties.FUseWrapTopDistance, AProperties.FWrapTopDistance, 0));
  formatting.SetBottomDistance(distance(AProperties.FUseWrapBottomDistance, AProperties.FWrapBottomDistance, 0));
  // An object may be laid out in a table cell unless the file states otherwise.
  formatting.SetLayoutInTableCell(AProperties.FUseLayoutInCell ? AProperties.FLayoutInCell : true);
  if (AProperties.FLineColor != 0) FLineColor = AProperties.FLineColor;
  // An explicit colour counts only for a filled shape, so an unfilled one does not gain a fill
  // from a leftover colour.
  if (AProperties.FFillColor != 0 && AProperties.FFilled) FFillColor = AProperties.FFillColor;
}

void TdxDocFloatingObjectBase::SetOfficeArtTertiaryProperties(const TdxOfficeArtTertiaryProperties& AProperties) {
  TdxFloatingObjectFormatting& formatting = *FFormatting;
  // The relative sizes are passed on at 100 times the stored value, and so are the percent offsets
  // below: a stored 500 becomes 50000.
  if (AProperties.FUseRelativeWidth)
    formatting.SetRelativeWidth(TdxFloatingObjectRelativeWidth::Create(
        static_cast<TdxFloatingObjectRelativeFromHorizontal>(AProperties.FSizeRelH), AProperties.FPctHoriz * 100));
  if (AProperties.FUseRelativeHeight)
    formatting.SetRelativeHeight(TdxFloatingObjectRelativeHeight::Create(
        static_cast<TdxFloatingObjectRelativeFromVertical>(AProperties.FSizeRelV), AProperties.FPctVert * 100));
  const bool horizontalValid = AProperties.GetPctHorizPosValid();
  const bool verticalValid = AProperties.GetPctVertPosValid();
  const TdxPoint percentOffset{horizontalValid ? AProperties.FPctHorizPos * 100 : 0,
                               verticalValid ? AProperties.FPctVertPos * 100 : 0};
  // One valid axis is enough to set both, with 0 for the other.
  if (horizontalValid || verticalValid) formatting.SetPercentOffset(percentOffset);
  using THorizontal = TzaDiveDizuShapeRelativeHorizontalPosition;
  using TVertical = TzaDiveDizuShapeRelativeVerticalPosition;
  if (AProperties.FUsePosH) {
    // Values 1 to 5 are cast directly, so the alignment enumeration must keep matching numbers;
    // anything else means no alignment.
    formatting.SetHorizontalPositionAlignment(AProperties.FPosH >= 1 && AProperties.FPosH <= 5
                                                  ? static_cast<TzaDiveDizuShapeHorizontalAlignment>(AProperties.FPosH)
                                                  : TzaDiveDizuShapeHorizontalAlignment::None);
    constexpr std::array<THorizontal, 4> types = {THorizontal::Margin, THorizontal::Page, THorizontal::Column,
                                                  THorizontal::Character};
    // The stored number indexes the table: 1 gives Page, while 7 is past the end and falls back to
    // Column.
    formatting.SetHorizontalPositionType(AProperties.FPosRelH < types.size() ? types[AProperties.FPosRelH]
                                                                             : THorizontal::Column);
    // Replaces X alone and keeps the Y in the formatting. X becomes 0 when the file has no valid
    // horizontal percentage.
    formatting.SetPercentOffset(TdxPoint{percentOffset.X, formatting.GetPercentOffset().Y});
  }
  // The same scheme for the vertical axis, with Paragraph as the fallback and X kept this time.
  if (AProperties.FUsePosV) {
    formatting.SetVerticalPositionAlignment(AProperties.FPosV >= 1 && AProperties.FPosV <= 5
                                                ? static_cast<TzaDiveDizuShapeVerticalAlignment>(AProperties.FPosV)
                                                : TzaDiveDizuShapeVerticalAlignment::None);
    constexpr std::array<TVertical, 4> types = {TVertical::Margin, TVertical::Page, TVertical::Paragraph,
                                                TVertical::Line};
    formatting.SetVerticalPositionType(AProperties.FPosRelV < types.size() ? types[AProperties.FPosRelV]
                                                                           : TVertical::Paragraph);
    formatting.SetPercentOffset(TdxPoint{formatting.GetPercentOffset().X, percentOffset.Y});
  }
}

// Each setter is called only when its value differs, so a shape that already matches is left
// untouched.
void TdxDocFloatingObjectBase::ApplyShapeProperties(TdxShape& AShape) const {
  if (AShape.GetRotation() != FRotation) AShape.SetRotation(FRotation);
  if (AShape.GetOutlineWidth() != FLineWidth) AShape.SetOutlineWidth(FLineWidth);
  if (AShape.GetOutlineColor() != FLineColor) AShape.SetOutlineColor(FLineColor);
  if (AShape.GetFillColor() != FFillColor) AShape.SetFillColor(FFillColor);
}

// Makes the image lookup available outside the unnamed namespace. The pointer is still owned by
// the blip and is null when there is no image.
TdxOfficeImage* DocBlipImage(const TdxOfficeDrawingPartBase& ABlip) { return BlipParts(ABlip).Image; }

TdxDocPictureFloatingObject::TdxDocPictureFloatingObject(const TdxDocObjectInfo& AObjectInfo,
                                                         const TdxOfficeDrawingPartBase& ABlip,
                                                         TdxDocPropertyContainer* APropertyContainer)
    : TdxDocFloatingObjectBase(AObjectInfo, APropertyContainer) {
  // The clone makes the object independent of the blip's lifetime. FImage stays null for a blip
  // without an image.
  if (TdxOfficeImage* image = DocBlipImage(ABlip)) FImage = image->Clone();
}

void TdxDocTextBoxFloatingObject::SetOfficeArtPropertiesCore(const TdxOfficeArtProperties& AProperties,
                                                             const TdxDocumentModelUnitConverter& AUnitConverter) {
  // The base part sets the formatting, line and fill; only the text settings are added here.
  TdxDocFloatingObjectBase::SetOfficeArtPropertiesCore(AProperties, AUnitConverter);
  auto margin = [&](bool AUse, int32_t AValue, TMargin& AMargin) {
    // The Use flag tells an explicit margin of 0 from one the file does not mention. A margin not
    // mentioned keeps its previous state.
    if (AUse) AMargin = {true, AUnitConverter.EmuToModelUnits(AValue)};
  };
  margin(AProperties.FUseTextTop, AProperties.FTextTop, FTextTop);
  margin(AProperties.FUseTextBottom, AProperties.FTextBottom, FTextBottom);
  margin(AProperties.FUseTextLeft, AProperties.FTextLeft, FTextLeft);
  margin(AProperties.FUseTextRight, AProperties.FTextRight, FTextRight);
  if (AProperties.FUseFitShapeToText) {
    FUseFitShapeToText = true;
    FFitShapeToText = AProperties.FFitShapeToText;
  }
}

// Passes on only what the art properties stated, so it has to run after them; the other margins
// and the resize setting keep the values the text box already has.
void TdxDocTextBoxFloatingObject::ApplyTextBoxProperties(TdxTextBoxProperties& ATextBoxProperties) const {
  if (FTextTop.Use) ATextBoxProperties.SetTopMargin(FTextTop.Value);
  if (FTextBottom.Use) ATextBoxProperties.SetBottomMargin(FTextBottom.Value);
  if (FTextLeft.Use) ATextBoxProperties.SetLeftMargin(FTextLeft.Value);
  if (FTextRight.Use) ATextBoxProperties.SetRightMargin(FTextRight.Value);
  if (FUseFitShapeToText) ATextBoxProperties.SetResizeShapeToFitText(FFitShapeToText);
}
