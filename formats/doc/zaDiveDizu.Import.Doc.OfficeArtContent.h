#pragma once

#include "formats/doc/zaDiveDizu.Import.Doc.BinaryIO.h"
#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectFormatting.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// The drawings of a DOC file: the drawing group in the table stream (blip store,
// shape id bookkeeping), one drawing per story kind with its shapes and their
// property tables, the pictures behind the blip store in the main stream, and
// the shape addresses that tie shapes to text positions.

struct TdxOfficeArtExceptions {
  [[noreturn]] static void ThrowInvalidContent();
};

// What a floating picture or text box of the model brings to its shape, in EMU
// and whole degrees; an empty optional is a value the model does not use.
struct TdxOfficeArtShapeSource {
  std::u16string Name;
  std::optional<int32_t> Rotation;
  std::optional<TdxAlphaColor> FillColor;
  std::optional<TdxAlphaColor> OutlineColor;
  std::optional<int32_t> OutlineWidth;
  std::optional<int32_t> TextLeft, TextTop, TextRight, TextBottom;
  std::optional<int32_t> WrapLeft, WrapTop, WrapRight, WrapBottom;  // distances from the text, in EMU
  std::optional<bool> ResizeShapeToFitText;
  bool IsBehindDoc = false;
  std::optional<bool> LayoutInTableCell;
  struct TRelativeSize {
    uint8_t From = 0;  // TdxFloatingObjectRelativeFrom{Horizontal,Vertical}
    int32_t Value = 0;  // in thousandths of a percent
  };
  std::optional<TRelativeSize> RelativeWidth, RelativeHeight;
  struct THorizontalPosition {
    TzaDiveDizuShapeRelativeHorizontalPosition Type{};
    TzaDiveDizuShapeHorizontalAlignment Alignment{};
  };
  struct TVerticalPosition {
    TzaDiveDizuShapeRelativeVerticalPosition Type{};
    TzaDiveDizuShapeVerticalAlignment Alignment{};
  };
  std::optional<THorizontalPosition> HorizontalPosition;
  std::optional<TVerticalPosition> VerticalPosition;
  int32_t PercentOffsetX = 0, PercentOffsetY = 0;  // in thousandths of a percent
};

// The 8-byte header in front of every record.
struct TdxOfficeArtRecordHeader {
  uint8_t FVersion = 0;
  uint16_t FInstanceInfo = 0;
  uint16_t FTypeCode = 0;
  int32_t FLength = 0;

  static TdxOfficeArtRecordHeader Read(const TdxBinaryReader& AReader);
  void Write(const TdxBinaryWriter& AWriter) const;
  // The body's end; raises invalid content when the body does not fit in the stream.
  int64_t CheckedEnd(const TdxBinaryReader& AReader) const;
};

// The record classes: a header made from the class, then the body.
class TdxOfficeDrawingPartBase {
public:
  virtual ~TdxOfficeDrawingPartBase() = default;
  virtual uint8_t GetHeaderVersion() const = 0;
  virtual uint16_t GetHeaderInstanceInfo() const = 0;
  virtual uint16_t GetHeaderTypeCode() const = 0;
  virtual int32_t GetLength() const { return GetSize(); }
  virtual void WriteCore(const TdxBinaryWriter&) const {}
  virtual bool ShouldWrite() const { return true; }
  virtual int32_t GetSize() const = 0;

  void Write(const TdxBinaryWriter& AWriter) const;
  void WriteHeader(const TdxBinaryWriter& AWriter) const;
};

// A record of fixed type, version and instance.
template <uint16_t AType, uint8_t AVersion, uint16_t AInstance>
class TdxOfficeDrawingFixedPart : public TdxOfficeDrawingPartBase {
public:
  static constexpr uint16_t TypeCode = AType;
  uint8_t GetHeaderVersion() const override { return AVersion; }
  uint16_t GetHeaderInstanceInfo() const override { return AInstance; }
  uint16_t GetHeaderTypeCode() const override { return AType; }
};

// A container: its children in the order they are written.
class TdxCompositeOfficeDrawingPartBase : public TdxOfficeDrawingPartBase {
public:
  uint8_t GetHeaderVersion() const override { return 15; }
  uint16_t GetHeaderInstanceInfo() const override { return 0; }
  void WriteCore(const TdxBinaryWriter& AWriter) const override;
  int32_t GetSize() const override;

protected:
  virtual std::vector<const TdxOfficeDrawingPartBase*> Items() const = 0;
};

class TdxOfficeColorRecord {
public:
  TdxOfficeColorRecord() = default;
  explicit TdxOfficeColorRecord(uint32_t AData) : FData(AData) {}
  // A system colour: raises "colorUse" or "transform" for a zero argument.
  TdxOfficeColorRecord(uint8_t AColorUse, uint8_t ATransform, uint8_t ATransformValue);

  uint32_t Data() const { return FData; }
  bool GetIsDefault() const { return FData >= 0xFF000000; }
  bool GetSystemColorUsed() const { return !GetIsDefault() && (FData & 0x10000000) != 0; }
  bool GetColorSchemeUsed() const { return !GetIsDefault() && (FData & 0x08000000) != 0; }
  TdxAlphaColor GetColor() const;
  void SetColor(TdxAlphaColor AColor);
  uint8_t GetColorSchemeIndex() const { return static_cast<uint8_t>(FData); }
  void SetColorSchemeIndex(uint8_t AIndex) { FData = AIndex + 0x08000000u; }
  uint16_t GetSystemColorIndex() const { return static_cast<uint16_t>(FData); }
  void SetSystemColorIndex(uint16_t AIndex) { FData = AIndex + 0x10000000u; }
  uint8_t GetTransformValue() const { return GetSystemColorUsed() ? static_cast<uint8_t>(FData >> 16) : 0; }

  static TdxOfficeColorRecord Read(const TdxBinaryReader& AReader) { return TdxOfficeColorRecord(AReader.ReadUInt32()); }
  void Write(const TdxBinaryWriter& AWriter) const { AWriter.WriteUInt32(FData); }
  static TdxOfficeColorRecord FromBytes(const std::vector<uint8_t>& AData, size_t AOffset);
  std::array<uint8_t, 4> GetBytes() const;

private:
  uint32_t FData = 0xFFFFFFFF;
};

// ---------------------------------------------------------------- pictures

// Makes model images from picture bytes; the reader's content builder implements it.
class IdxDocOfficeImageCreator {
public:
  virtual ~IdxDocOfficeImageCreator() = default;
  // Null when the bytes are no picture.
  virtual std::unique_ptr<TdxOfficeImage> CreateImage(TdxStream& AStream) = 0;
  // Registers an image made elsewhere (the placeholder).
  virtual std::unique_ptr<TdxOfficeImage> CreateImage(std::unique_ptr<TdxOfficeImage> AImage) = 0;
  virtual std::unique_ptr<TdxOfficeImage> CreateMetafile(TdxStream& AStream, int32_t AMapMode, int32_t AWidth,
                                                         int32_t AHeight) = 0;
};

// Images straight from the office image classes, without a document's cache.
class TdxDocOfficeImageCreator : public IdxDocOfficeImageCreator {
public:
  std::unique_ptr<TdxOfficeImage> CreateImage(TdxStream& AStream) override;
  std::unique_ptr<TdxOfficeImage> CreateImage(std::unique_ptr<TdxOfficeImage> AImage) override { return AImage; }
  std::unique_ptr<TdxOfficeImage> CreateMetafile(TdxStream& AStream, int32_t AMapMode, int32_t AWidth,
                                                 int32_t AHeight) override;
};

using TdxMd4Digest = std::array<uint8_t, 16>;

// The header in front of a metafile's bytes (34 bytes).
struct TdxDocMetafileHeader {
  int32_t FUncompressedSize = 0;
  int32_t FLeft = 0, FTop = 0, FRight = 0, FBottom = 0;
  int32_t FWidthInEmus = 0, FHeightInEmus = 0;
  int32_t FCompressedSize = 0;
  uint8_t FCompressed = 0xFE;

  static constexpr int32_t Size = 34;
  // The largest metafile inflated from compressed bytes.
  static constexpr int64_t MaxInflatedSize = int64_t{64} << 20;

  static TdxDocMetafileHeader Read(const TdxBinaryReader& AReader);
  void Write(const TdxBinaryWriter& AWriter) const;
  bool IsCompressed() const { return FCompressed == 0; }
  int32_t GetWidthInHundredthsOfMillimeter() const { return FWidthInEmus / 360; }
  int32_t GetHeightInHundredthsOfMillimeter() const { return FHeightInEmus / 360; }
};

enum class TdxBlipKind : uint8_t { Emf, Wmf, Pict, Jpeg, Png, Dib, Tiff };

// One picture record: raster bytes behind a UID and a tag, or a metafile behind
// its UID and metafile header.
class TdxBlipBase : public TdxOfficeDrawingPartBase {
public:
  // A picture for writing, of the kind its format gets.
  static std::unique_ptr<TdxBlipBase> CreateBlipFromImage(TdxOfficeImage& AImage);
  // A picture record whose header has been read; null for a type without class.
  static std::unique_ptr<TdxBlipBase> CreateBlipFromStream(const TdxBinaryReader& AReader,
                                                           const TdxOfficeArtRecordHeader& AHeader,
                                                           IdxDocOfficeImageCreator& AImageCreator);

  explicit TdxBlipBase(TdxBlipKind AKind) : FKind(AKind) {}

  TdxBlipKind Kind() const { return FKind; }
  bool IsMetafile() const { return FKind <= TdxBlipKind::Pict; }
  TdxOfficeImage* Image() const { return FImage.get(); }
  const std::optional<TdxDocMetafileHeader>& MetafileHeader() const { return FMetafileHeader; }
  // The picture's bytes as stored (metafiles uncompressed).
  const std::vector<uint8_t>& ImageBytes() const { return FBytes; }
  const TdxMd4Digest& Uid() const { return FUid; }
  uint8_t Tag() const { return FTagValue; }

  uint8_t GetHeaderVersion() const override { return 0; }
  uint16_t GetHeaderInstanceInfo() const override;
  uint16_t GetHeaderTypeCode() const override;
  int32_t GetLength() const override;
  // The whole record, header included.
  int32_t GetSize() const override { return GetLength() + 8; }
  void WriteCore(const TdxBinaryWriter& AWriter) const override;

private:
  void Read(const TdxBinaryReader& AReader, int64_t AEnd, uint16_t AInstance, IdxDocOfficeImageCreator& AImageCreator);
  void ReadMetafile(const TdxBinaryReader& AReader, int64_t AEnd, IdxDocOfficeImageCreator& AImageCreator);
  void ReadDib(IdxDocOfficeImageCreator& AImageCreator);
  void PrepareBytes(TdxOfficeImage& AImage);
  int32_t UidCount(uint16_t AInstance) const;

  TdxBlipKind FKind;
  std::unique_ptr<TdxOfficeImage> FImage;
  std::optional<TdxDocMetafileHeader> FMetafileHeader;
  uint8_t FTagValue = 255;
  // The picture's bytes (metafiles uncompressed), their UID, and what the record
  // stores: the same bytes or, for a large metafile, their zlib stream.
  std::vector<uint8_t> FBytes;
  std::vector<uint8_t> FStoredBytes;
  TdxMd4Digest FUid{};
};

// A blip store entry: the picture's kind, UID and references, and the picture
// itself, behind the entry or at an offset of the main stream.
class TdxFileBlipStoreEntry : public TdxOfficeDrawingFixedPart<0xF007, 2, 0> {
public:
  // A new entry for writing; AHasDelayedStream puts the picture into the main stream.
  TdxFileBlipStoreEntry(TdxOfficeImage& AImage, bool AHasDelayedStream);
  // Reads the entry and its picture, from ADelayReader at its offset or, when that
  // is AReader, right where the entry ends.
  static std::unique_ptr<TdxFileBlipStoreEntry> Read(const TdxBinaryReader& AReader,
                                                     const TdxBinaryReader& ADelayReader,
                                                     const TdxOfficeArtRecordHeader& AHeader,
                                                     IdxDocOfficeImageCreator& AImageCreator);
  static uint8_t GetBlipType(TdxOfficeImageFormat AFormat);

  uint8_t BlipType() const { return FBlipType; }
  uint32_t RefCount() const { return FRefCount; }
  uint32_t EmbeddedBlipOffset() const { return FEmbeddedBlipOffset; }
  const std::u16string& Name() const { return FName; }
  const TdxMd4Digest& Uid() const { return FUid; }
  TdxBlipBase* EmbeddedBlip() const { return FEmbeddedBlip.get(); }
  // The picture: the embedded one's, the placeholder, or none.
  TdxOfficeImage* Image() const;
  bool HasPlaceholder() const { return FPlaceholder != nullptr; }

  uint16_t GetHeaderInstanceInfo() const override { return FBlipType; }
  int32_t GetLength() const override;
  // The whole record, header included.
  int32_t GetSize() const override { return GetLength() + 8; }
  // The in-place form (Write with one writer): the picture right behind the entry.
  using TdxOfficeDrawingPartBase::Write;
  void WriteCore(const TdxBinaryWriter& AWriter) const override;
  // The delay form: the entry into AWriter, the picture appended to AEmbeddedWriter.
  void Write(const TdxBinaryWriter& AWriter, const TdxBinaryWriter& AEmbeddedWriter) const;

private:
  TdxFileBlipStoreEntry() = default;
  void WriteBody(const TdxBinaryWriter& AWriter, uint32_t ADelayOffset) const;

  uint8_t FBlipType = 0;
  uint32_t FRefCount = 1;
  uint32_t FEmbeddedBlipOffset = 0;
  std::u16string FName;
  bool FHasDelayedStream = false;
  std::unique_ptr<TdxBlipBase> FEmbeddedBlip;
  std::unique_ptr<TdxOfficeImage> FPlaceholder;
  TdxMd4Digest FUid{};
};

struct TdxBlipFactory {
  // The entries and pictures of [position, AEnd); ADelayReader serves the entries' pictures.
  static std::vector<std::unique_ptr<TdxOfficeDrawingPartBase>> ReadAllBlips(
      const TdxBinaryReader& AReader, const TdxBinaryReader& ADelayReader, int64_t AEnd,
      IdxDocOfficeImageCreator& AImageCreator);
};

// ---------------------------------------------------------------- property tables

class TdxOfficeArtProperties;
class TdxOfficeArtTertiaryProperties;

// One table entry: the opid (id, fBid, fComplex), its value and its complex data.
struct TdxOfficeDrawingProperty {
  uint16_t FOpid = 0;
  int32_t FValue = 0;
  std::vector<uint8_t> FComplexData;

  bool GetComplex() const { return (FOpid & 0x8000) != 0; }
  int32_t GetSize() const { return 6 + (GetComplex() ? static_cast<int32_t>(FComplexData.size()) : 0); }
};

// 16.16 fixed point: a 16-bit fraction, then a signed 16-bit integer part.
struct TdxFixedPoint {
  static double FromValue(int32_t AValue);
  static int32_t ToValue(double AValue);
};

class TdxOfficeArtPropertiesBase : public TdxOfficeDrawingPartBase {
public:
  const std::vector<TdxOfficeDrawingProperty>& Properties() const { return FProperties; }
  void AddProperty(uint16_t AOpid, int32_t AValue) { FProperties.push_back({AOpid, AValue, {}}); }
  void AddComplexProperty(uint16_t AOpid, std::vector<uint8_t> AData);

  uint8_t GetHeaderVersion() const override { return 3; }
  uint16_t GetHeaderInstanceInfo() const override { return static_cast<uint16_t>(FProperties.size()); }
  int32_t GetSize() const override;
  void WriteCore(const TdxBinaryWriter& AWriter) const override;

  // Reads the entries the header counts and applies each; ends at the record's end.
  void Read(const TdxBinaryReader& AReader, const TdxOfficeArtRecordHeader& AHeader);

protected:
  virtual void Execute(const TdxOfficeDrawingProperty& AProperty) = 0;

  std::vector<TdxOfficeDrawingProperty> FProperties;
};

class TdxOfficeArtProperties : public TdxOfficeArtPropertiesBase {
public:
  static constexpr uint16_t TypeCode = 0xF00B;
  uint16_t GetHeaderTypeCode() const override { return TypeCode; }

  int32_t FBlipIndex = 0;
  int32_t FTextIndex = 0;
  int32_t FZOrder = 0;
  int32_t FTextLeft = 0, FTextTop = 0, FTextRight = 0, FTextBottom = 0;
  bool FUseTextLeft = false, FUseTextTop = false, FUseTextRight = false, FUseTextBottom = false;
  int32_t FWrapLeftDistance = 0, FWrapTopDistance = 0, FWrapRightDistance = 0, FWrapBottomDistance = 0;
  bool FUseWrapLeftDistance = false, FUseWrapTopDistance = false, FUseWrapRightDistance = false,
       FUseWrapBottomDistance = false;
  double FRotation = 0;
  bool FIsBehindDoc = false, FUseIsBehindDoc = false;
  bool FLine = false, FUseLine = false;
  bool FLayoutInCell = false, FUseLayoutInCell = false;
  bool FFitShapeToText = false, FUseFitShapeToText = false;
  bool FFilled = false, FUseFilled = false;
  double FLineWidth = 0;
  TdxAlphaColor FLineColor = 0, FFillColor = 0;
  std::optional<TdxAlphaColor> FPageBackColor;  // the background shape's fill
  std::u16string FName;
  TdxOfficeArtShapeSource FSource;

  // The entries written for a floating picture or text box, from FSource and the indexes.
  void CreateProperties();
  // The entries of the page background shape.
  void CreateBackgroundProperties();

protected:
  void Execute(const TdxOfficeDrawingProperty& AProperty) override;
};

class TdxOfficeArtTertiaryProperties : public TdxOfficeArtPropertiesBase {
public:
  static constexpr uint16_t TypeCode = 0xF122;
  static constexpr int32_t PositionNotGiven = -10001;
  uint16_t GetHeaderTypeCode() const override { return TypeCode; }
  bool ShouldWrite() const override { return !FProperties.empty(); }

  bool FUseRelativeWidth = false, FUseRelativeHeight = false, FUsePosH = false, FUsePosV = false;
  int32_t FPctHoriz = 0, FPctVert = 0;
  int32_t FPctHorizPos = 0, FPctVertPos = 0;
  uint8_t FSizeRelH = 0, FSizeRelV = 0;  // Margin, Page, ...
  uint8_t FPosH = 0, FPosV = 0;          // absolute, left/top, center, ...
  uint8_t FPosRelH = 2, FPosRelV = 2;    // margin, page, text, char/line

  bool GetPctHorizPosValid() const { return FPctHorizPos != PositionNotGiven; }
  bool GetPctVertPosValid() const { return FPctVertPos != PositionNotGiven; }
  // The positions and relative sizes of a model shape.
  void ApplySource(const TdxOfficeArtShapeSource& ASource);
  void CreateProperties();

protected:
  void Execute(const TdxOfficeDrawingProperty& AProperty) override;
};

// ---------------------------------------------------------------- shapes

enum class TdxDocContentState : uint8_t {
  MainDocument, Footnotes, HeadersFootersStory, HeadersFootersEnd, Macro, Comments, Endnotes, TextBoxes,
  HeaderTextBoxes, Final
};

class TdxOfficeArtShapeRecord : public TdxOfficeDrawingPartBase {
public:
  static constexpr uint16_t TypeCode = 0xF00A;
  enum TFlag : uint32_t {
    IsGroup = 0x1, IsChild = 0x2, IsPatriarch = 0x4, IsDeleted = 0x8, IsOleShape = 0x10, HaveMaster = 0x20,
    FlipH = 0x40, FlipV = 0x80, IsConnector = 0x100, HaveAnchor = 0x200, IsBackground = 0x400, HaveShapeType = 0x800
  };

  uint16_t FShapeTypeCode = 0;
  uint32_t FShapeIdentifier = 0;
  uint32_t FFlags = HaveAnchor | HaveShapeType;

  bool GetFlag(TFlag AFlag) const { return (FFlags & AFlag) != 0; }
  void SetFlag(TFlag AFlag, bool AValue) { FFlags = AValue ? FFlags | AFlag : FFlags & ~AFlag; }

  uint8_t GetHeaderVersion() const override { return 2; }
  uint16_t GetHeaderInstanceInfo() const override { return FShapeTypeCode; }
  uint16_t GetHeaderTypeCode() const override { return TypeCode; }
  int32_t GetSize() const override { return 8; }
  void WriteCore(const TdxBinaryWriter& AWriter) const override;
};

// A record whose body is one 32-bit value (client anchor, client data).
template <uint16_t AType, uint32_t AValue>
class TdxOfficeClientRecord : public TdxOfficeDrawingFixedPart<AType, 0, 0> {
public:
  int32_t GetSize() const override { return 4; }
  void WriteCore(const TdxBinaryWriter& AWriter) const override { AWriter.WriteUInt32(AValue); }
};
using TdxOfficeClientAnchor = TdxOfficeClientRecord<0xF010, 0>;
using TdxOfficeClientData = TdxOfficeClientRecord<0xF011, 1>;

// Names a text box's story, as the primary table's text identifier does; readers that
// look for this record alone would otherwise take the box for a shape without text.
class TdxOfficeClientTextbox : public TdxOfficeDrawingFixedPart<0xF00D, 0, 0> {
public:
  int32_t FTextIndex = 0;
  int32_t GetSize() const override { return 4; }
  void WriteCore(const TdxBinaryWriter& AWriter) const override {
    AWriter.WriteUInt32(static_cast<uint32_t>(FTextIndex) << 16);
  }
};

class TdxOfficeArtShapeGroupCoordinateSystem : public TdxOfficeDrawingFixedPart<0xF009, 1, 0> {
public:
  int32_t GetSize() const override { return 16; }
  void WriteCore(const TdxBinaryWriter& AWriter) const override { AWriter.WriteZeros(16); }
};

// A shape: its record, primary and tertiary tables, and for floating shapes the
// client anchor and data; the patriarch has a coordinate system instead of tables.
class TdxOfficeArtShapeContainer : public TdxCompositeOfficeDrawingPartBase {
public:
  static constexpr uint16_t TypeCode = 0xF004;
  // Plain: record and tables only (shapes read from a file, inline pictures).
  enum class TKind : uint8_t { Plain, Floating, Background, Patriarch };

  TdxOfficeArtShapeContainer(TKind AKind, uint16_t AShapeType, uint32_t AShapeIdentifier, uint32_t AFlags);
  static std::unique_ptr<TdxOfficeArtShapeContainer> Read(const TdxBinaryReader& AReader,
                                                          const TdxOfficeArtRecordHeader& AHeader);

  uint16_t GetHeaderTypeCode() const override { return TypeCode; }

  TKind FKind;
  TdxOfficeArtShapeRecord FShapeRecord;
  TdxOfficeArtProperties FArtProperties;
  TdxOfficeArtTertiaryProperties FArtTertiaryProperties;
  // Written for floating shapes with a text index only.
  TdxOfficeClientTextbox FClientTextbox;

protected:
  std::vector<const TdxOfficeDrawingPartBase*> Items() const override;

private:
  TdxOfficeArtShapeGroupCoordinateSystem FCoordinateSystem;
  TdxOfficeClientAnchor FClientAnchor;
  TdxOfficeClientData FClientData;
};

class TdxOfficeArtShapeGroupContainer : public TdxCompositeOfficeDrawingPartBase {
public:
  static constexpr uint16_t TypeCode = 0xF003;
  // Nested groups deeper than this are invalid content.
  static constexpr int MaxDepth = 64;

  uint16_t GetHeaderTypeCode() const override { return TypeCode; }
  void Read(const TdxBinaryReader& AReader, int64_t AEnd, int ADepth);

  // Shape containers and nested groups in file order.
  std::vector<std::unique_ptr<TdxOfficeDrawingPartBase>> FItems;

protected:
  std::vector<const TdxOfficeDrawingPartBase*> Items() const override;
};

class TdxOfficeArtFileDrawingRecord : public TdxOfficeDrawingPartBase {
public:
  static constexpr uint16_t TypeCode = 0xF008;
  uint16_t FDrawingId = 0;
  uint32_t FNumberOfShapes = 0;
  uint32_t FLastShapeId = 0;

  uint8_t GetHeaderVersion() const override { return 0; }
  uint16_t GetHeaderInstanceInfo() const override { return FDrawingId; }
  uint16_t GetHeaderTypeCode() const override { return TypeCode; }
  int32_t GetSize() const override { return 8; }
  void WriteCore(const TdxBinaryWriter& AWriter) const override;
};

// A drawing (one per story kind): its record, the shape group and, in the main
// document, the page background shape.
class TdxOfficeArtDrawingObjectsContainer : public TdxCompositeOfficeDrawingPartBase {
public:
  static constexpr uint16_t TypeCode = 0xF002;
  TdxOfficeArtDrawingObjectsContainer(bool ASupportsBackgroundShape, uint16_t ADrawingId,
                                      uint32_t ABackgroundShapeIdentifier);
  static std::unique_ptr<TdxOfficeArtDrawingObjectsContainer> Read(const TdxBinaryReader& AReader,
                                                                   bool ASupportsBackgroundShape);

  uint16_t GetHeaderTypeCode() const override { return TypeCode; }
  TdxOfficeArtShapeContainer* GetBackgroundShape() const { return FBackgroundShape.get(); }
  // Fills the background shape's table; raises the internal error for a drawing without one.
  void SetBackgroundShapeProperties();

  TdxOfficeArtFileDrawingRecord FDrawingData;
  TdxOfficeArtShapeGroupContainer FShapeGroup;
  std::unique_ptr<TdxOfficeArtShapeContainer> FBackgroundShape;

protected:
  std::vector<const TdxOfficeDrawingPartBase*> Items() const override;
};

// The shape of an inline picture, followed by its blip store entries with their
// pictures in the same stream.
class TdxOfficeArtInlineShapeContainer {
public:
  TdxOfficeArtInlineShapeContainer();
  // Reads a container of ASize bytes from the current position.
  static std::unique_ptr<TdxOfficeArtInlineShapeContainer> FromStream(const TdxBinaryReader& AReader, int64_t ASize,
                                                                      IdxDocOfficeImageCreator& AImageCreator);
  // Makes the shape show AImage: identifier, blip index and z-order, its table and one entry.
  void SetPicture(TdxOfficeImage& AImage, uint32_t AShapeIdentifier, int32_t APictureIndex);
  void Write(const TdxBinaryWriter& AWriter) const;

  std::unique_ptr<TdxOfficeArtShapeContainer> FShapeContainer;
  std::vector<std::unique_ptr<TdxOfficeDrawingPartBase>> FBlips;
};

struct TdxOfficeArtWordDrawing {
  uint8_t FLocation = 0;  // 0 main document, 1 headers and footers
  std::unique_ptr<TdxOfficeArtDrawingObjectsContainer> FDrawingContainer;
};

// ---------------------------------------------------------------- drawing group

class TdxOfficeArtFileDrawingGroupRecord : public TdxOfficeDrawingFixedPart<0xF006, 0, 0> {
public:
  static constexpr uint32_t MaxShapeIdentifierLimit = 0x03FFD7FF;
  int32_t FMainDocumentPicturesCount = 0;
  int32_t FHeaderPicturesCount = 0;

  bool GetHasPicturesInHeader() const { return FHeaderPicturesCount > 0; }
  int32_t CalcMaxShapeIdentifier() const;
  int32_t CalcClustersCount() const { return GetHasPicturesInHeader() ? 2 : 1; }
  int32_t CalcShapesCount() const;
  int32_t CalcDrawingsCount() const { return CalcClustersCount(); }
  int32_t GetSize() const override { return 8 * CalcClustersCount() + 16; }
  void WriteCore(const TdxBinaryWriter& AWriter) const override;
  // Checks a record read from a file; its values are not kept.
  static void Read(const TdxBinaryReader& AReader, const TdxOfficeArtRecordHeader& AHeader);
};

class TdxOfficeArtBlipStoreContainer : public TdxCompositeOfficeDrawingPartBase {
public:
  static constexpr uint16_t TypeCode = 0xF001;
  uint16_t GetHeaderTypeCode() const override { return TypeCode; }
  uint16_t GetHeaderInstanceInfo() const override { return static_cast<uint16_t>(FBlips.size()); }
  bool ShouldWrite() const override { return !FBlips.empty(); }
  // Entries and pictures count their own headers.
  int32_t GetSize() const override;
  // The header, then each entry with its picture going to AEmbeddedWriter.
  void Write(const TdxBinaryWriter& AWriter, const TdxBinaryWriter& AEmbeddedWriter) const;

  // Entries (or bare pictures) in file order; a shape's blip index counts from 1.
  std::vector<std::unique_ptr<TdxOfficeDrawingPartBase>> FBlips;

protected:
  std::vector<const TdxOfficeDrawingPartBase*> Items() const override;
};

class TdxOfficeArtSplitMenuColorContainer : public TdxOfficeDrawingFixedPart<0xF11E, 0, 4> {
public:
  std::array<TdxOfficeColorRecord, 4> FColors{TdxOfficeColorRecord(0x08000000), TdxOfficeColorRecord(0x08000000),
                                              TdxOfficeColorRecord(0x08000000), TdxOfficeColorRecord(0x08000000)};
  int32_t GetSize() const override { return 16; }
  void WriteCore(const TdxBinaryWriter& AWriter) const override;
  void Read(const TdxBinaryReader& AReader, const TdxOfficeArtRecordHeader& AHeader);
};

class TdxOfficeArtDrawingContainer : public TdxCompositeOfficeDrawingPartBase {
public:
  static constexpr uint16_t TypeCode = 0xF000;
  uint16_t GetHeaderTypeCode() const override { return TypeCode; }

  TdxOfficeArtFileDrawingGroupRecord FFileDrawingBlock;
  TdxOfficeArtBlipStoreContainer FBlipContainer;
  TdxOfficeArtSplitMenuColorContainer FSplitMenuColorContainer;

protected:
  std::vector<const TdxOfficeDrawingPartBase*> Items() const override;
};

// A shape found by its identifier: its picture (when its blip index is valid),
// its tables and its record; for a group's own shape, the identifiers of the shapes
// in the group, nested groups' included, in file order.
struct TdxOfficeArtShapeInfo {
  TdxOfficeDrawingPartBase* Blip = nullptr;
  TdxOfficeArtProperties* ArtProperties = nullptr;
  TdxOfficeArtTertiaryProperties* ArtTertiaryProperties = nullptr;
  TdxOfficeArtShapeRecord* ShapeRecord = nullptr;
  std::vector<uint32_t> Members;
};

// The shapes of one location by identifier; a second shape with the same
// identifier is invalid content.
class TdxBlipsWithProperties {
public:
  void Add(uint32_t AShapeIdentifier, const TdxOfficeArtShapeInfo& AInfo);
  const TdxOfficeArtShapeInfo* Find(uint32_t AShapeIdentifier) const;
  size_t Count() const { return FShapes.size(); }

private:
  std::unordered_map<uint32_t, TdxOfficeArtShapeInfo> FShapes;
};

class TdxOfficeArtContent {
public:
  TdxOfficeArtContent() = default;
  TdxOfficeArtContent(const TdxOfficeArtContent&) = delete;
  TdxOfficeArtContent& operator=(const TdxOfficeArtContent&) = delete;

  // AReader reads the table stream, AEmbeddedReader the main stream.
  static std::unique_ptr<TdxOfficeArtContent> FromStream(const TdxBinaryReader& AReader,
                                                         const TdxBinaryReader& AEmbeddedReader, int64_t AOffset,
                                                         int64_t ASize, IdxDocOfficeImageCreator& AImageCreator);
  void Write(const TdxBinaryWriter& AWriter, const TdxBinaryWriter& AEmbeddedWriter);

  TdxOfficeArtWordDrawing& GetMainDocumentDrawing();
  TdxOfficeArtWordDrawing& GetHeaderDrawing();
  void SetPageBackColor(TdxAlphaColor AColor);
  // Adds a floating shape for the stories with drawings; others are ignored.
  void InsertPictureFloatingObject(TdxOfficeImage& AImage, TdxDocContentState AState,
                                   uint32_t AShapeIdentifier, const TdxOfficeArtShapeSource& ASource);
  void InsertTextBoxFloatingObject(TdxDocContentState AState, uint32_t AShapeIdentifier, int32_t ATextIdentifier,
                                   const TdxOfficeArtShapeSource& ASource);

  TdxOfficeArtDrawingContainer& DrawingContainer() { return FDrawingContainer; }
  const std::vector<TdxOfficeArtWordDrawing>& Drawings() const { return FDrawings; }
  const TdxBlipsWithProperties& MainDocumentBlips() const { return FMainDocumentBlips; }
  const TdxBlipsWithProperties& HeadersBlips() const { return FHeadersBlips; }

private:
  void Read(const TdxBinaryReader& AReader, const TdxBinaryReader& AEmbeddedReader, int64_t AOffset, int64_t ASize,
            IdxDocOfficeImageCreator& AImageCreator);
  void ReadDrawingGroup(const TdxBinaryReader& AReader, const TdxBinaryReader& AEmbeddedReader,
                        IdxDocOfficeImageCreator& AImageCreator);
  void Traverse();
  void Process(TdxBlipsWithProperties& AIndex, const TdxOfficeArtShapeGroupContainer& AGroup);
  TdxOfficeArtWordDrawing& AddDrawing(uint8_t ALocation);
  TdxOfficeArtWordDrawing& GetDrawingByState(TdxDocContentState AState);
  TdxOfficeArtShapeContainer& CreateShapeContainer(TdxDocContentState AState, uint32_t AShapeIdentifier,
                                                   const TdxOfficeArtShapeSource& ASource);

  TdxOfficeArtDrawingContainer FDrawingContainer;
  std::vector<TdxOfficeArtWordDrawing> FDrawings;
  int FMainDocumentDrawing = -1;
  int FHeaderDrawing = -1;
  TdxBlipsWithProperties FMainDocumentBlips;
  TdxBlipsWithProperties FHeadersBlips;
};

// ---------------------------------------------------------------- shape addresses

// Where a floating shape stands: its identifier, rectangle relative to the anchor
// (twips) and wrapping (26 bytes).
struct TdxFileShapeAddress {
  // On writing, a shape without wrapping in front of or behind the text.
  static constexpr uint8_t NoWrap = 255;
  static constexpr int32_t Size = 26;

  uint32_t FShapeIdentifier = 0;
  int32_t FLeft = 0, FTop = 0, FRight = 0, FBottom = 0;
  TzaDiveDizuShapeRelativeHorizontalPosition FHorizontalPositionType{};
  TzaDiveDizuShapeRelativeVerticalPosition FVerticalPositionType{};
  uint8_t FTextWrapType = 0;  // TdxFloatingObjectTextWrapType, or NoWrap
  TdxFloatingObjectTextWrapSide FTextWrapSide{};
  bool FIsBehindDoc = false;
  bool FUseIsBehindDoc = false;
  bool FAnchorLock = false;
  int32_t FTextBoxesCount = 0;

  int32_t GetWidthInTwips() const { return FRight - FLeft; }
  int32_t GetHeightInTwips() const { return FBottom - FTop; }
  static TdxFileShapeAddress Read(const TdxBinaryReader& AReader);
  void Write(const TdxBinaryWriter& AWriter) const;
};

class TdxFileShapeAddressTable {
public:
  static std::unique_ptr<TdxFileShapeAddressTable> FromStream(const TdxBinaryReader& AReader, int64_t AOffset,
                                                              int64_t ASize);
  int32_t GetAddressesCount() const { return static_cast<int32_t>(FShapeAddresses.size()); }
  void AddEntry(int32_t ACharacterPosition, const TdxFileShapeAddress& AAddress);
  void Finish(int32_t ACharacterPosition) { FCharacterPositions.push_back(ACharacterPosition); }
  void Write(const TdxBinaryWriter& AWriter) const;
  // The entry anchored at a character position, null when there is none.
  const TdxFileShapeAddress* Find(int32_t ACharacterPosition) const;

  const std::vector<int32_t>& CharacterPositions() const { return FCharacterPositions; }
  const std::vector<TdxFileShapeAddress>& ShapeAddresses() const { return FShapeAddresses; }

private:
  std::vector<int32_t> FCharacterPositions;
  std::vector<TdxFileShapeAddress> FShapeAddresses;
  std::unordered_map<int32_t, size_t> FTranslationTable;
};
