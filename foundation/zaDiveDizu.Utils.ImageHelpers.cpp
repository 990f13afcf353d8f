/*
 * Turns picture data in several raw forms into loadable images and works out where an image lands
 * inside its bounds. Headerless bitmaps and raw pixel bits are first rebuilt as a complete BMP
 * file in memory, with file header, info header and palette written byte by byte, and then go
 * through ImageFromStream, which copies the rest of the stream and decodes it. Metafile bytes are
 * instead tried under several readings until one decodes, with ImageFromStream as the last resort.
 * Stream positions matter throughout: ImageFromStream starts at the current position, whereas
 * WriteTo rewinds its source first.
 */
#include "foundation/zaDiveDizu.Utils.ImageHelpers.h"

#include "foundation/zaDiveDizu.Utils.Rounding.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t BitmapFileHeaderSize = 14;
constexpr uint32_t BitmapInfoHeaderSize = 40;

// Low byte first, as BMP files require whatever the byte order of the machine; bits above the
// lowest 16 are dropped.
void WriteU16(TdxStream& AStream, uint32_t AValue) {
  const uint8_t bytes[] = {static_cast<uint8_t>(AValue & 0xFF), static_cast<uint8_t>((AValue >> 8) & 0xFF)};
  AStream.WriteBuffer(bytes, 2);
}

void WriteU32(TdxStream& AStream, uint32_t AValue) {
  WriteU16(AStream, AValue & 0xFFFF);
  WriteU16(AStream, AValue >> 16);
}

// A negative value becomes 0 and one beyond 32 bits becomes the maximum, so that a size never
// wraps round to a small number.
uint32_t Clamped32(int64_t AValue) {
  return static_cast<uint32_t>(std::clamp<int64_t>(AValue, 0, UINT32_MAX));
}

// Takes the value as pixels at 96 to the inch, an inch being 2540 hundredths of a millimetre: 48
// gives 1270. The sign is dropped because a window extent may be negative to flip an axis, while a
// size may not.
int32_t ToHundredthsOfMillimeter(int32_t AValue) {
  return TdxRounding::Round(std::abs(static_cast<TdxExtended>(AValue)) * 2540 / 96);
}

// The order of the entries is part of the format here: pixels hold indexes into this table, so
// moving a colour recolours the pictures that use it.
TdxPalette BuildPalette(int32_t ABitsPerPixel) {
  static constexpr TdxAlphaColor Standard[] = {0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080,
                                               0xFF008080, 0xFF808080, 0xFFC0C0C0, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00,
                                               0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};
  if (ABitsPerPixel == 1) return {0xFF000000, 0xFFFFFFFF};
  TdxPalette palette(std::begin(Standard), std::end(Standard));
  if (ABitsPerPixel == 4) return palette;
  // Greys strictly between black and white, which the standard colours already hold: the first
  // level is 255 / 25 = 10, the last 24 * 255 / 25 = 244.
  for (uint32_t grey = 1; grey <= 24; ++grey) {
    const uint32_t level = grey * 255 / 25;
    palette.push_back(0xFF000000 | (level << 16) | (level << 8) | level);
  }
  // Six levels per channel in steps of 51, from 0 to 255, blue changing fastest. The colour r, g,
  // b sits at 40 + 36r + 6g + b, so 1, 0, 2 is entry 78, 0xFF330066. With the 40 entries before it
  // the cube fills the table to exactly 256.
  for (uint32_t r = 0; r < 6; ++r)
    for (uint32_t g = 0; g < 6; ++g)
      for (uint32_t b = 0; b < 6; ++b) palette.push_back(0xFF000000 | (r * 51 << 16) | (g * 51 << 8) | (b * 51));
  return palette;
}

}  // namespace

std::unique_ptr<TdxOfficeImage> TdxMetafileHelper::TryCreateMetafile(
    const std::shared_ptr<const TdxMetafile>& AHandle) {
  if (!AHandle) return nullptr;
  std::unique_ptr<TdxOfficeImage> image;
  if (AHandle->Kind() == TdxMetafile::TKind::Emf)
    image = std::make_unique<TdxOfficeEmfImage>();
  else
    image = std::make_unique<TdxOfficeWmfImage>();
  // HandleNeeded is called inside the try so that data it refuses counts as a failed attempt here.
  // Null then tells CreateMetafile to go on to its next reading; exceptions of other types pass
  // through to the caller.
  try {
    image->LoadFromBytes(AHandle->FileData());
    image->HandleNeeded();
  } catch (const EPlatformException&) {
    return nullptr;
  }
  return image;
}

std::unique_ptr<TdxOfficeImage> TdxMetafileHelper::CreateMetafile(TdxMemoryStream& AStream, int32_t AMapMode,
                                                                  int32_t AWidth, int32_t AHeight) {
  const std::vector<uint8_t>& bytes = AStream.Data();
  // All four readings are parsed before the first is tried, and a reading that does not apply is a
  // null handle, which TryCreateMetafile skips. The mapping mode and extents of the caller count
  // only in the third.
  const std::shared_ptr<const TdxMetafile> attempts[] = {
      TdxMetafile::FromWmfBits(bytes, 0, 0, 0),
      TdxMetafile::IsEnhanced(bytes) ? TdxMetafile::Load(bytes) : nullptr,
      TdxMetafile::FromWmfBits(bytes, AMapMode, AWidth, AHeight),
      TdxMetafile::Load(bytes),
  };
  for (const auto& handle : attempts)
    if (std::unique_ptr<TdxOfficeImage> image = TryCreateMetafile(handle)) return image;
  // ImageFromStream reads from the current position, so the stream is rewound to offer the decoder
  // the data from its first byte.
  AStream.SetPosition(0);
  return TdxImageLoaderHelper::ImageFromStream(AStream);
}

TdxSize TdxMetafilePhysicalDimensionCalculator::Result(TdxOfficeMetafile* AMetafile, bool AConvert) const {
  TdxSize size = FWindowExtent;
  // Without an extent from the records the picture's own pixel size stands in; with no picture
  // either, the size stays zero.
  if (size == TdxSize{} && AMetafile) size = AMetafile->GetSizeInPixels();
  if (!AConvert) return size;
  return {ToHundredthsOfMillimeter(size.cx), ToHundredthsOfMillimeter(size.cy)};
}

TdxSize TdxMetafilePhysicalDimensionCalculator::Calculate(TdxOfficeMetafile* AMetafile,
                                                          const std::vector<uint8_t>& ABytes) {
  // Both fields are reset first, so that one calculator can serve several metafiles without
  // carrying over an extent from the last.
  FMapMode = TdxMetafile::MM_HIMETRIC;
  FWindowExtent = {};
  if (const auto wmf = TdxMetafile::FromWmfBits(ABytes, 0, 0, 0)) {
    wmf->EnumerateWmfRecords([this](const TdxWmfRecord& ARecord) {
      // The record stores the vertical extent before the horizontal one, hence word 1 for the
      // width. Returning true keeps the enumeration going, so a later record overrides an earlier
      // one.
      if (ARecord.Function == TdxMetafile::META_SETWINDOWEXT)
        FWindowExtent = {ARecord.SignedWord(1), ARecord.SignedWord(0)};
      if (ARecord.Function == TdxMetafile::META_SETMAPMODE) FMapMode = ARecord.Word(0) & 0xFF;
      return true;
    });
    // In MM_HIMETRIC one logical unit is already a hundredth of a millimetre, so such extents are
    // returned unconverted, sign included.
    return Result(AMetafile, FMapMode != TdxMetafile::MM_HIMETRIC);
  }
  if (const auto emf = TdxMetafile::IsEnhanced(ABytes) ? TdxMetafile::Load(ABytes) : nullptr) {
    emf->EnumerateEmfRecords([this](const TdxEmfRecord& ARecord) {
      // Enhanced records hold the horizontal extent first, the reverse of the Windows-metafile
      // order above.
      if (ARecord.Type == TdxMetafile::EMR_SETWINDOWEXTEX)
        FWindowExtent = {ARecord.SignedDWord(0), ARecord.SignedDWord(1)};
      return true;
    });
    return Result(AMetafile, true);
  }
  // The bytes are neither kind of metafile, so the size can come only from the loaded picture;
  // without one the result is zero.
  if (!AMetafile) return {};
  const TdxSizeF dimension = AMetafile->GetPhysicalDimension();
  return {TdxRounding::Round(dimension.cx), TdxRounding::Round(dimension.cy)};
}

std::unique_ptr<TdxMemoryStream> TdxDibHelper::CreateBmpFileStreamForDib(TdxStream& AStream, int32_t, int32_t) {
  AStream.SetPosition(0);
  uint8_t header[BitmapInfoHeaderSize];
  const int64_t headerRead = AStream.Read(header, sizeof header);
  // The offset counts from the start of the file, so the 14 bytes of the file header are added to
  // the offset within the bitmap. Only the bytes really read are passed on, as the stream may be
  // shorter than a full info header.
  const uint32_t offset =
      BitmapFileHeaderSize + DibPixelDataOffset(std::span<const uint8_t>(header, static_cast<size_t>(headerRead)));
  auto result = std::make_unique<TdxMemoryStream>();
  TdxBitmapFileHelper::WriteBITMAPFILEHEADER(*result, Clamped32(AStream.Size() + BitmapFileHeaderSize), offset);
  // WriteTo rewinds the source, so the header bytes read above are copied as well.
  TdxStreamHelper::WriteTo(AStream, *result);
  result->SetPosition(0);
  return result;
}

std::unique_ptr<TdxOfficeImage> TdxDibHelper::CreateDib(TdxStream& AStream, int32_t AWidth, int32_t AHeight, int32_t) {
  // The temporary file stream lives until the end of this statement, which is long enough because
  // ImageFromStream decodes from a copy of its bytes. The geometry has no effect, since the
  // bitmap's own header carries it.
  return TdxImageLoaderHelper::ImageFromStream(*CreateBmpFileStreamForDib(AStream, AWidth, AHeight));
}

std::unique_ptr<TdxOfficeImage> TdxBitmapHelper::CreateBitmap(TdxStream& AStream, int32_t AWidth, int32_t AHeight,
                                                              int32_t ABytesInLine, int32_t ABitsPerPixel,
                                                              int32_t APlanes) {
  const TdxPalette& palette = TdxPaletteHelper::GetPalette(ABitsPerPixel);
  // Pixels follow both headers and 4 bytes per palette entry: 14 + 40 + 16 * 4 = 118 for 4 bits,
  // 1078 for 8 bits and 54 for depths without a palette. The writes below must keep this order and
  // these sizes for the offset to hold.
  const uint32_t dataOffset = BitmapFileHeaderSize + BitmapInfoHeaderSize + static_cast<uint32_t>(palette.size()) * 4;
  TdxMemoryStream file;
  TdxBitmapFileHelper::WriteBITMAPFILEHEADER(file, Clamped32(AStream.Size() + dataOffset), dataOffset);
  TdxBitmapFileHelper::WriteBITMAPINFOHEADER(file, AWidth, AHeight, ABytesInLine, ABitsPerPixel, APlanes, palette);
  TdxBitmapFileHelper::WritePalette(file, palette);
  TdxStreamHelper::WriteTo(AStream, file);
  file.SetPosition(0);
  return TdxImageLoaderHelper::ImageFromStream(file);
}

// The fields add up to 2 + 4 + 2 + 2 + 4 = 14 bytes, which must stay equal to
// BitmapFileHeaderSize.
void TdxBitmapFileHelper::WriteBITMAPFILEHEADER(TdxStream& AWriter, uint32_t AFileSize, uint32_t AOffset) {
  AWriter.WriteBuffer("BM", 2);
  WriteU32(AWriter, AFileSize);
  WriteU16(AWriter, 0);
  WriteU16(AWriter, 0);
  WriteU32(AWriter, AOffset);
}

void TdxBitmapFileHelper::WriteBITMAPINFOHEADER(TdxStream& AWriter, int32_t AWidth, int32_t AHeight,
                                                int32_t ABytesInLine, int32_t ABitsPerPixel, int32_t APlanes,
                                                const TdxPalette& APalette) {
  WriteU32(AWriter, BitmapInfoHeaderSize);
  WriteU32(AWriter, static_cast<uint32_t>(AWidth));
  WriteU32(AWriter, static_cast<uint32_t>(AHeight));
  WriteU16(AWriter, static_cast<uint32_t>(APlanes));
  WriteU16(AWriter, static_cast<uint32_t>(ABitsPerPixel));
  WriteU32(AWriter, 0);
  // Multiplied in 64 bits so that large pictures do not overflow. A negative height, which marks
  // rows stored top down, gives 0, a value the format allows for uncompressed pixels.
  WriteU32(AWriter, Clamped32(int64_t{AHeight} * ABytesInLine));
  WriteU32(AWriter, 0);
  WriteU32(AWriter, 0);
  WriteU32(AWriter, static_cast<uint32_t>(APalette.size()));
  WriteU32(AWriter, 0);
}

void TdxBitmapFileHelper::WritePalette(TdxStream& AWriter, const TdxPalette& APalette) {
  // Alpha is dropped, the fourth byte being reserved: 0xFF800000 is written as 00 00 80 00.
  for (TdxAlphaColor color : APalette) {
    const uint8_t entry[] = {static_cast<uint8_t>(color & 0xFF), static_cast<uint8_t>((color >> 8) & 0xFF),
                             static_cast<uint8_t>((color >> 16) & 0xFF), 0};
    AWriter.WriteBuffer(entry, 4);
  }
}

const TdxPalette& TdxPaletteHelper::GetPalette(int32_t ABitsPerPixel) {
  // Built once, on the first call, and kept for the life of the program, so the returned
  // references stay valid.
  static const TdxPalette Palette0, Palette2 = BuildPalette(1), Palette16 = BuildPalette(4),
                                    Palette256 = BuildPalette(8);
  switch (ABitsPerPixel) {
    case 1: return Palette2;
    case 4: return Palette16;
    case 8: return Palette256;
    default: return Palette0;
  }
}

void TdxStreamHelper::WriteTo(TdxStream& ASource, TdxStream& ADest) {
  constexpr int64_t BlockSize = 1024;
  uint8_t block[BlockSize];
  // The source is left at its end, while the destination is written from wherever it stands, which
  // lets callers put headers in front.
  ASource.SetPosition(0);
  for (int64_t count; (count = ASource.Read(block, BlockSize)) > 0;) ADest.WriteBuffer(block, count);
}

std::unique_ptr<TdxOfficeImage> TdxImageLoaderHelper::ImageFromStream(TdxStream& AStream) {
  return TdxOfficeImage::CreateImage(*GetMemoryStream(AStream, -1));
}

std::unique_ptr<TdxMemoryStream> TdxImageLoaderHelper::GetMemoryStream(TdxStream& AStream, int64_t ASize) {
  if (ASize < 0) ASize = AStream.Size();
  // Capping by what is left keeps an excessive ASize from allocating more than the stream can
  // fill; a position past the end counts as nothing left.
  const int64_t available = std::max<int64_t>(AStream.Size() - AStream.Position(), 0);
  std::vector<uint8_t> bytes(static_cast<size_t>(std::min(ASize, available)));
  // A read may deliver less than asked or report failure with a negative count; the buffer shrinks
  // to what arrived.
  bytes.resize(
      static_cast<size_t>(std::max<int64_t>(AStream.Read(bytes.data(), static_cast<int64_t>(bytes.size())), 0)));
  return std::make_unique<TdxMemoryStream>(std::move(bytes));
}

bool TdxImageLoaderHelper::IsImageStream(TdxStream& AStream) {
  int64_t position = 0;
  try {
    // Read inside the try because even asking for the position may raise; position is then still 0
    // for the handler.
    position = AStream.Position();
    TdxSmartImage image;
    image.LoadFromStream(AStream);
    image.HandleNeeded();
    AStream.SetPosition(position);
    return true;
  } catch (...) {
    try {
      AStream.SetPosition(position);
    } catch (...) {
      // A stream that cannot seek back has nothing to restore.
    }
    return false;
  }
}

TdxRectF TdxImageTool::CalculateImageRectCore(const TdxRect& ABounds, const TdxSize& AImageSize,
                                              TdxImageSizeMode ASizeMode) {
  const auto width = static_cast<float>(AImageSize.cx), height = static_cast<float>(AImageSize.cy);
  const TdxRectF bounds{static_cast<float>(ABounds.Left), static_cast<float>(ABounds.Top),
                        static_cast<float>(ABounds.Right), static_cast<float>(ABounds.Bottom)};
  const TdxRectF image{0, 0, width, height};
  const auto zoomed = [&] {
    // An empty image would divide by zero below, so it takes the whole bounds.
    if (width <= 0 || height <= 0) return bounds;
    // The smaller ratio makes the whole image fit and leaves the spare room split on both sides:
    // 200 x 100 in bounds of 100 x 100 scales by 0.5 to 100 x 50, placed 25 below the top.
    const float scale = std::min(bounds.Width() / width, bounds.Height() / height);
    const float w = width * scale, h = height * scale;
    return TdxRectF::CreateSize(bounds.Left + (bounds.Width() - w) / 2, bounds.Top + (bounds.Height() - h) / 2, w, h);
  };
  switch (ASizeMode) {
    case TdxImageSizeMode::Normal:
    case TdxImageSizeMode::AutoSize: return TdxRectF::CreateSize(bounds.Left, bounds.Top, width, height);
    case TdxImageSizeMode::StretchImage: return bounds;
    case TdxImageSizeMode::CenterImage:
      // An image larger than the bounds gets a negative offset and sticks out equally on both
      // sides.
      return TdxRectF::CreateSize(bounds.Left + (bounds.Width() - width) / 2,
                                  bounds.Top + (bounds.Height() - height) / 2, width, height);
    case TdxImageSizeMode::ZoomImage: return zoomed();
    case TdxImageSizeMode::Squeeze: return width <= bounds.Width() && height <= bounds.Height() ? image : zoomed();
    case TdxImageSizeMode::Tile: break;
  }
  return image;
}
