#include "formats/doc/zaDiveDizu.Import.Doc.OfficeArtContent.h"

#include "foundation/zaDiveDizu.Utils.UriOfficeImage.h"
#include "platform/Platform.Compression.h"
#include "platform/Platform.Crypto.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

struct TBlipKindInfo {
  TdxBlipKind Kind;
  uint16_t TypeCode;
  uint16_t SingleUid;
  uint16_t DoubleUid;
  TdxOfficeImageFormat Format;  // the format the bytes are written in
};

constexpr TBlipKindInfo BlipKinds[] = {
    {TdxBlipKind::Emf, 0xF01A, 0x3D4, 0x3D5, TdxOfficeImageFormat::Emf},
    {TdxBlipKind::Wmf, 0xF01B, 0x216, 0x217, TdxOfficeImageFormat::Wmf},
    {TdxBlipKind::Pict, 0xF01C, 0x542, 0x543, TdxOfficeImageFormat::None},
    {TdxBlipKind::Jpeg, 0xF01D, 0x46A, 0x46B, TdxOfficeImageFormat::Jpeg},
    {TdxBlipKind::Png, 0xF01E, 0x6E0, 0x6E1, TdxOfficeImageFormat::Png},
    {TdxBlipKind::Dib, 0xF01F, 0x7A8, 0x7A9, TdxOfficeImageFormat::Png},
    {TdxBlipKind::Tiff, 0xF029, 0x6E4, 0x6E5, TdxOfficeImageFormat::Tiff},
};

constexpr uint16_t JpegAlternativeTypeCode = 0xF02A;
constexpr uint16_t BlipStoreEntryTypeCode = 0xF007;
constexpr uint32_t NoDelayOffset = 0xFFFFFFFF;
// Metafiles up to this size are stored as they are, larger ones compressed.
constexpr size_t MaxUncompressedMetafileSize = 0x8000;
constexpr int32_t EmuPerPixel = 9525;
constexpr int32_t AnisotropicMapMode = 8;

const TBlipKindInfo& InfoOf(TdxBlipKind AKind) { return BlipKinds[static_cast<size_t>(AKind)]; }

std::optional<TdxBlipKind> KindOfType(uint16_t ATypeCode) {
  if (ATypeCode == JpegAlternativeTypeCode) return TdxBlipKind::Jpeg;
  for (const TBlipKindInfo& info : BlipKinds)
    if (info.TypeCode == ATypeCode) return info.Kind;
  return std::nullopt;
}

struct TFormatBlip {
  TdxOfficeImageFormat Format;
  TdxBlipKind Kind;
  uint8_t BlipType;
};

constexpr TFormatBlip FormatBlips[] = {
    {TdxOfficeImageFormat::Bmp, TdxBlipKind::Dib, 6},  {TdxOfficeImageFormat::MemoryBmp, TdxBlipKind::Dib, 6},
    {TdxOfficeImageFormat::Gif, TdxBlipKind::Png, 6},  {TdxOfficeImageFormat::Png, TdxBlipKind::Png, 6},
    {TdxOfficeImageFormat::Emf, TdxBlipKind::Emf, 2},  {TdxOfficeImageFormat::Wmf, TdxBlipKind::Wmf, 3},
    {TdxOfficeImageFormat::Jpeg, TdxBlipKind::Jpeg, 5}, {TdxOfficeImageFormat::Tiff, TdxBlipKind::Tiff, 0x11},
};

// None, Exif and Icon go as PNG of unknown type.
TFormatBlip FormatBlipOf(TdxOfficeImageFormat AFormat) {
  for (const TFormatBlip& blip : FormatBlips)
    if (blip.Format == AFormat) return blip;
  return {AFormat, TdxBlipKind::Dib, 1};
}

TdxOfficeImage& SourceOf(TdxOfficeImage& AImage) {
  if (auto* reference = dynamic_cast<TdxOfficeImageReference*>(&AImage)) return *reference->Image();
  return AImage;
}

// The picture's bytes in a format: the stored data when they are in it already.
std::vector<uint8_t> BytesOf(TdxOfficeImage& AImage, TdxOfficeImageFormat AFormat) {
  TdxOfficeImage& image = SourceOf(AImage);
  if (image.GetRawFormat() == AFormat) {
    std::vector<uint8_t> data = image.StoredData();
    if (!data.empty()) return data;
  }
  if (AFormat == TdxOfficeImageFormat::None) return {};
  try {
    return image.GetImageBytesSafe(AFormat);
  } catch (const EPlatformException&) {
    return {};  // written as a picture without bytes
  }
}

TdxMd4Digest DigestOf(const std::vector<uint8_t>& ABytes) {
  TdxMd4Digest digest{};
  if (ABytes.empty()) return digest;
  const TdxBytes value = Md4Digest(ABytes);
  std::copy_n(value.begin(), digest.size(), digest.begin());
  return digest;
}

TdxMd4Digest ReadUid(const TdxBinaryReader& AReader) {
  TdxMd4Digest uid{};
  const std::vector<uint8_t> bytes = AReader.ReadBytes(16);
  std::copy(bytes.begin(), bytes.end(), uid.begin());
  return uid;
}

void WriteUid(const TdxBinaryWriter& AWriter, const TdxMd4Digest& AUid) {
  AWriter.WriteBytes({AUid.begin(), AUid.end()});
}

// A count of bytes the record gives, checked against what is left of the record.
int32_t CheckedCount(const TdxBinaryReader& AReader, int64_t AEnd, int32_t ACount) {
  if (ACount < 0 || ACount > AEnd - AReader.Position()) TdxOfficeArtExceptions::ThrowInvalidContent();
  return ACount;
}

uint32_t Get32(const std::vector<uint8_t>& ABytes, size_t AOffset) {
  return TdxOfficeColorRecord::FromBytes(ABytes, AOffset).Data();
}

void Put32(std::vector<uint8_t>& ABytes, uint32_t AValue) {
  for (int i = 0; i < 4; ++i) ABytes.push_back(static_cast<uint8_t>(AValue >> (8 * i)));
}

std::unique_ptr<TdxOfficeImage> ImageOfBytes(const std::vector<uint8_t>& ABytes, IdxDocOfficeImageCreator& ACreator) {
  TdxMemoryStream stream(ABytes);
  return ACreator.CreateImage(stream);
}

}  // namespace

std::unique_ptr<TdxOfficeImage> TdxDocOfficeImageCreator::CreateImage(TdxStream& AStream) {
  try {
    return TdxOfficeImage::CreateImage(AStream);
  } catch (const EPlatformException&) {
    return nullptr;
  }
}

std::unique_ptr<TdxOfficeImage> TdxDocOfficeImageCreator::CreateMetafile(TdxStream& AStream, int32_t, int32_t,
                                                                         int32_t) {
  try {
    return TdxOfficeMetafile::CreateFromStream(AStream);
  } catch (const EPlatformException&) {
    return nullptr;
  }
}

TdxDocMetafileHeader TdxDocMetafileHeader::Read(const TdxBinaryReader& AReader) {
  TdxDocMetafileHeader header;
  for (int32_t* field : {&header.FUncompressedSize, &header.FLeft, &header.FTop, &header.FRight, &header.FBottom,
                         &header.FWidthInEmus, &header.FHeightInEmus, &header.FCompressedSize})
    *field = AReader.ReadInt32();
  header.FCompressed = AReader.ReadByte();
  if (AReader.ReadByte() != 0xFE) TdxOfficeArtExceptions::ThrowInvalidContent();
  return header;
}

void TdxDocMetafileHeader::Write(const TdxBinaryWriter& AWriter) const {
  for (const int32_t field : {FUncompressedSize, FLeft, FTop, FRight, FBottom, FWidthInEmus, FHeightInEmus,
                              FCompressedSize})
    AWriter.WriteInt32(field);
  AWriter.WriteByte(FCompressed);
  AWriter.WriteByte(0xFE);
}

// ---------------------------------------------------------------- BLIPs

std::unique_ptr<TdxBlipBase> TdxBlipBase::CreateBlipFromImage(TdxOfficeImage& AImage) {
  auto blip = std::make_unique<TdxBlipBase>(FormatBlipOf(SourceOf(AImage).GetRawFormat()).Kind);
  blip->PrepareBytes(AImage);
  return blip;
}

void TdxBlipBase::PrepareBytes(TdxOfficeImage& AImage) {
  FBytes = BytesOf(AImage, InfoOf(FKind).Format);
  FUid = DigestOf(FBytes);
  if (!IsMetafile()) return;
  const bool compress = FBytes.size() > MaxUncompressedMetafileSize;
  FStoredBytes = compress ? ZlibCompress(FBytes) : FBytes;
  const TdxSize size = AImage.GetSizeInPixels();
  TdxDocMetafileHeader header;
  header.FUncompressedSize = static_cast<int32_t>(FBytes.size());
  header.FRight = size.cx;
  header.FBottom = size.cy;
  header.FWidthInEmus = static_cast<int32_t>(std::min<int64_t>(int64_t{size.cx} * EmuPerPixel, INT32_MAX));
  header.FHeightInEmus = static_cast<int32_t>(std::min<int64_t>(int64_t{size.cy} * EmuPerPixel, INT32_MAX));
  header.FCompressedSize = static_cast<int32_t>(FStoredBytes.size());
  header.FCompressed = compress ? 0 : 0xFE;
  FMetafileHeader = header;
}

uint16_t TdxBlipBase::GetHeaderTypeCode() const {
  return FKind == TdxBlipKind::Dib ? InfoOf(TdxBlipKind::Png).TypeCode : InfoOf(FKind).TypeCode;
}

uint16_t TdxBlipBase::GetHeaderInstanceInfo() const {
  return FKind == TdxBlipKind::Dib ? InfoOf(TdxBlipKind::Png).SingleUid : InfoOf(FKind).SingleUid;
}

int32_t TdxBlipBase::GetLength() const {
  if (IsMetafile()) return static_cast<int32_t>(FStoredBytes.size()) + 16 + TdxDocMetafileHeader::Size;
  return static_cast<int32_t>(FBytes.size()) + 17;
}

void TdxBlipBase::WriteCore(const TdxBinaryWriter& AWriter) const {
  WriteUid(AWriter, FUid);
  if (IsMetafile()) {
    FMetafileHeader.value_or(TdxDocMetafileHeader{}).Write(AWriter);
    AWriter.WriteBytes(FStoredBytes);
    return;
  }
  AWriter.WriteByte(FTagValue);
  AWriter.WriteBytes(FBytes);
}

int32_t TdxBlipBase::UidCount(uint16_t AInstance) const {
  const TBlipKindInfo& info = InfoOf(FKind);
  if (AInstance == info.SingleUid || (FKind == TdxBlipKind::Jpeg && AInstance == 0x6E2)) return 1;
  if (AInstance == info.DoubleUid || (FKind == TdxBlipKind::Jpeg && AInstance == 0x6E3)) return 2;
  TdxOfficeArtExceptions::ThrowInvalidContent();
}

std::unique_ptr<TdxBlipBase> TdxBlipBase::CreateBlipFromStream(const TdxBinaryReader& AReader,
                                                               const TdxOfficeArtRecordHeader& AHeader,
                                                               IdxDocOfficeImageCreator& AImageCreator) {
  const std::optional<TdxBlipKind> kind = KindOfType(AHeader.FTypeCode);
  if (!kind) return nullptr;
  const int64_t end = AHeader.CheckedEnd(AReader);
  auto blip = std::make_unique<TdxBlipBase>(*kind);
  blip->Read(AReader, end, AHeader.FInstanceInfo, AImageCreator);
  AReader.Seek(end);
  return blip;
}

void TdxBlipBase::Read(const TdxBinaryReader& AReader, int64_t AEnd, uint16_t AInstance,
                       IdxDocOfficeImageCreator& AImageCreator) {
  const int32_t uids = UidCount(AInstance);
  CheckedCount(AReader, AEnd, uids * 16 + (IsMetafile() ? 0 : 1));
  FUid = ReadUid(AReader);
  AReader.Skip((uids - 1) * 16);
  if (IsMetafile()) {
    ReadMetafile(AReader, AEnd, AImageCreator);
    return;
  }
  FTagValue = AReader.ReadByte();
  FBytes = AReader.ReadBytes(AEnd - AReader.Position());
  FStoredBytes = FBytes;
  if (FKind == TdxBlipKind::Dib)
    ReadDib(AImageCreator);
  else
    FImage = ImageOfBytes(FBytes, AImageCreator);
}

void TdxBlipBase::ReadMetafile(const TdxBinaryReader& AReader, int64_t AEnd, IdxDocOfficeImageCreator& AImageCreator) {
  const TdxDocMetafileHeader header = TdxDocMetafileHeader::Read(AReader);
  FMetafileHeader = header;
  const int32_t stored =
      CheckedCount(AReader, AEnd, header.IsCompressed() ? header.FCompressedSize : header.FUncompressedSize);
  FStoredBytes = AReader.ReadBytes(stored);
  if (FKind == TdxBlipKind::Pict) return;  // no image: the entry shows the placeholder
  if (!header.IsCompressed()) {
    FBytes = FStoredBytes;
    FImage = ImageOfBytes(FBytes, AImageCreator);
    return;
  }
  // A zlib stream: method 8, no preset dictionary; the trailer is not verified.
  if (FStoredBytes.size() < 6 || (FStoredBytes[0] & 0xF) != 8 || (FStoredBytes[1] & 0x20) != 0)
    TdxOfficeArtExceptions::ThrowInvalidContent();
  try {
    FBytes = InflateRaw(std::span(FStoredBytes).subspan(2, FStoredBytes.size() - 6),
                        TdxDocMetafileHeader::MaxInflatedSize);
  } catch (const EPlatformCompressionError&) {
    TdxOfficeArtExceptions::ThrowInvalidContent();
  }
  const bool hasPointSize = header.FWidthInEmus != 0 || header.FHeightInEmus != 0;
  const auto extent = [](int32_t AFrom, int32_t ATo) { return static_cast<int32_t>(int64_t{ATo} - AFrom); };
  const int32_t width = hasPointSize ? header.GetWidthInHundredthsOfMillimeter() : extent(header.FLeft, header.FRight);
  const int32_t height = hasPointSize ? header.GetHeightInHundredthsOfMillimeter() : extent(header.FTop, header.FBottom);
  TdxMemoryStream stream(FBytes);
  FImage = AImageCreator.CreateMetafile(stream, AnisotropicMapMode, width, height);
}

// A device-independent bitmap becomes a bitmap file: a file header in front.
void TdxBlipBase::ReadDib(IdxDocOfficeImageCreator& AImageCreator) {
  constexpr size_t HeaderSize = 40;
  if (FBytes.size() < HeaderSize || Get32(FBytes, 0) != HeaderSize) TdxOfficeArtExceptions::ThrowInvalidContent();
  const int64_t width = static_cast<int32_t>(Get32(FBytes, 4));
  const int64_t height = std::llabs(static_cast<int32_t>(Get32(FBytes, 8)));
  const int64_t bitCount = FBytes[14] | (FBytes[15] << 8);
  const int64_t bits = width * bitCount;
  const int64_t rowSize = bits % 32 == 0 ? bits / 8 : (bits / 32 + 1) * 4;
  const auto size = static_cast<int64_t>(FBytes.size());
  // Rows times height, checked by division: the product may exceed 64 bits.
  if (width < 0 || (height != 0 && rowSize > (size - static_cast<int64_t>(HeaderSize)) / height))
    TdxOfficeArtExceptions::ThrowInvalidContent();
  std::vector<uint8_t> file{'B', 'M'};
  Put32(file, static_cast<uint32_t>(size + 14));
  Put32(file, 0);
  Put32(file, static_cast<uint32_t>(size - height * rowSize + 14));
  file.insert(file.end(), FBytes.begin(), FBytes.end());
  FImage = ImageOfBytes(file, AImageCreator);
}

// ---------------------------------------------------------------- blip store entries

uint8_t TdxFileBlipStoreEntry::GetBlipType(TdxOfficeImageFormat AFormat) { return FormatBlipOf(AFormat).BlipType; }

TdxFileBlipStoreEntry::TdxFileBlipStoreEntry(TdxOfficeImage& AImage, bool AHasDelayedStream)
    : FBlipType(GetBlipType(SourceOf(AImage).GetRawFormat())),
      FHasDelayedStream(AHasDelayedStream),
      FEmbeddedBlip(TdxBlipBase::CreateBlipFromImage(AImage)),
      FUid(FEmbeddedBlip->Uid()) {}

TdxOfficeImage* TdxFileBlipStoreEntry::Image() const {
  if (FEmbeddedBlip && FEmbeddedBlip->Image()) return FEmbeddedBlip->Image();
  return FPlaceholder.get();
}

int32_t TdxFileBlipStoreEntry::GetLength() const {
  return 36 + (FHasDelayedStream || !FEmbeddedBlip ? 0 : FEmbeddedBlip->GetSize());
}

void TdxFileBlipStoreEntry::WriteBody(const TdxBinaryWriter& AWriter, uint32_t ADelayOffset) const {
  AWriter.WriteByte(FBlipType);
  AWriter.WriteByte(FBlipType);
  WriteUid(AWriter, FUid);
  AWriter.WriteUInt16(0x00FF);
  AWriter.WriteInt32(FEmbeddedBlip ? FEmbeddedBlip->GetSize() : 0);
  AWriter.WriteUInt32(FRefCount);
  AWriter.WriteUInt32(ADelayOffset);
  AWriter.WriteZeros(4);  // unused1, cbName, unused2, unused3
}

void TdxFileBlipStoreEntry::WriteCore(const TdxBinaryWriter& AWriter) const {
  WriteBody(AWriter, 0x44);
  if (FEmbeddedBlip) FEmbeddedBlip->Write(AWriter);
}

void TdxFileBlipStoreEntry::Write(const TdxBinaryWriter& AWriter, const TdxBinaryWriter& AEmbeddedWriter) const {
  TdxOfficeArtRecordHeader{GetHeaderVersion(), GetHeaderInstanceInfo(), GetHeaderTypeCode(), 36}.Write(AWriter);
  WriteBody(AWriter, FHasDelayedStream ? static_cast<uint32_t>(AEmbeddedWriter.Position()) : 0);
  if (FEmbeddedBlip) FEmbeddedBlip->Write(AEmbeddedWriter);
}

std::unique_ptr<TdxFileBlipStoreEntry> TdxFileBlipStoreEntry::Read(const TdxBinaryReader& AReader,
                                                                   const TdxBinaryReader& ADelayReader,
                                                                   const TdxOfficeArtRecordHeader& AHeader,
                                                                   IdxDocOfficeImageCreator& AImageCreator) {
  const int64_t end = AHeader.CheckedEnd(AReader);
  CheckedCount(AReader, end, 36);
  std::unique_ptr<TdxFileBlipStoreEntry> entry(new TdxFileBlipStoreEntry());
  entry->FBlipType = AReader.ReadByte();
  AReader.Skip(1);
  entry->FUid = ReadUid(AReader);
  AReader.Skip(6);  // tag, size
  entry->FRefCount = AReader.ReadUInt32();
  entry->FEmbeddedBlipOffset = AReader.ReadUInt32();
  AReader.Skip(1);
  const uint8_t nameSize = AReader.ReadByte();
  AReader.Skip(2);
  if (nameSize >= 2) {
    CheckedCount(AReader, end, nameSize);
    entry->FName = DocCleanString(AReader.ReadChars((nameSize - 2) / 2));
    AReader.Skip(2 + nameSize % 2);
  }
  const bool inPlace = &ADelayReader == &AReader;
  entry->FHasDelayedStream = !inPlace;
  if (entry->FEmbeddedBlipOffset == NoDelayOffset || entry->FRefCount == 0) return entry;
  if (inPlace || ADelayReader.Contains(entry->FEmbeddedBlipOffset, 8)) {
    if (!inPlace) ADelayReader.Seek(entry->FEmbeddedBlipOffset);
    const TdxOfficeArtRecordHeader header = TdxOfficeArtRecordHeader::Read(ADelayReader);
    entry->FEmbeddedBlip = TdxBlipBase::CreateBlipFromStream(ADelayReader, header, AImageCreator);
  }
  if (!entry->Image())
    entry->FPlaceholder = AImageCreator.CreateImage(TdxUriOfficeImage::PlaceHolder().Clone());
  return entry;
}

std::vector<std::unique_ptr<TdxOfficeDrawingPartBase>> TdxBlipFactory::ReadAllBlips(
    const TdxBinaryReader& AReader, const TdxBinaryReader& ADelayReader, int64_t AEnd,
    IdxDocOfficeImageCreator& AImageCreator) {
  std::vector<std::unique_ptr<TdxOfficeDrawingPartBase>> blips;
  while (AReader.Position() < AEnd) {
    const TdxOfficeArtRecordHeader header = TdxOfficeArtRecordHeader::Read(AReader);
    const int64_t recordEnd = header.CheckedEnd(AReader);
    if (recordEnd > AEnd) TdxOfficeArtExceptions::ThrowInvalidContent();
    if (header.FTypeCode == BlipStoreEntryTypeCode)
      blips.push_back(TdxFileBlipStoreEntry::Read(AReader, ADelayReader, header, AImageCreator));
    else if (auto blip = TdxBlipBase::CreateBlipFromStream(AReader, header, AImageCreator))
      blips.push_back(std::move(blip));
    AReader.Seek(std::max(AReader.Position(), recordEnd));
  }
  return blips;
}

int32_t TdxOfficeArtBlipStoreContainer::GetSize() const {
  int32_t size = 0;
  for (const auto& blip : FBlips) size += blip->GetSize();
  return size;
}
