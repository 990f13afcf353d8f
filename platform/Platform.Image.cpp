/*
 * Keeps pictures as stored bytes with a decoded form made on demand, and builds and measures
 * device-independent bitmaps. Loading only detects the format; the decoding happens in
 * HandleNeeded, which the size, resolution and pixel getters reach through Bitmap. Metafiles go to
 * TdxMetafile and everything else to the registered codec, so a codec has to be set before raster
 * data can be loaded. Each change of the picture runs between Changing and Changed, while decoding
 * and freeing the handle notify nobody.
 */
#include "platform/Platform.Image.h"

#include "platform/Platform.Metafile.h"
#include "platform/Platform.MetafilePlayer.h"
#include "platform/Platform.SharedValue.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

TdxSharedValue<std::shared_ptr<IdxImageCodec>> GCodec;

[[noreturn]] void RaiseCannotDecode() {
  throw EPlatformImageError(u"The image data cannot be decoded");
}

}  // namespace

TdxSize FitBitmapSize(const TdxSize& ASize) {
  // 64-bit sides keep the product below from overflowing for large 32-bit sizes.
  int64_t width = std::max(ASize.cx, 1), height = std::max(ASize.cy, 1);
  if (width * height <= MaxDrawnPixels && std::max(width, height) <= MaxDrawnSide)
    return {static_cast<int32_t>(width), static_cast<int32_t>(height)};
  // The area shrinks with the square of the scale, hence the root: 8192 x 8192 is four times
  // MaxDrawnPixels, so the scale is 0.5 and the result 4096 x 4096. The second term limits the
  // longer side.
  const double scale =
      std::min(std::sqrt(static_cast<double>(MaxDrawnPixels) / static_cast<double>(width) / height),
               static_cast<double>(MaxDrawnSide) / static_cast<double>(std::max(width, height)));
  // A side held at 1 leaves the rest of the budget to the other.
  width = std::clamp<int64_t>(static_cast<int64_t>(width * scale), 1, MaxDrawnSide);
  // A very flat picture may scale to height 0, which is raised to 1. Dividing the budget by the
  // final width keeps the area within MaxDrawnPixels even after such a correction.
  height = std::clamp<int64_t>(static_cast<int64_t>(height * scale), 1, std::min(MaxDrawnSide, MaxDrawnPixels / width));
  return {static_cast<int32_t>(width), static_cast<int32_t>(height)};
}

TdxBitmap TdxBitmap::Create(int32_t AWidth, int32_t AHeight, uint32_t AColor) {
  TdxBitmap bitmap;
  bitmap.Width = std::max(AWidth, 0);
  bitmap.Height = std::max(AHeight, 0);
  // Checked in 64 bits and before the allocation, so an oversized request costs no memory.
  if (int64_t{bitmap.Width} * bitmap.Height > MaxBitmapPixels)
    throw EPlatformImageError(u"The picture is too large");
  bitmap.Pixels.assign(static_cast<size_t>(bitmap.Width) * bitmap.Height, AColor);
  return bitmap;
}

uint32_t DibHeaderSize(std::span<const uint8_t> ADib) {
  if (ADib.size() < 4) return 0;
  // Little-endian. The top byte is widened to unsigned first, since shifting it as an int could
  // reach the sign bit.
  return ADib[0] | (ADib[1] << 8) | (ADib[2] << 16) | (uint32_t{ADib[3]} << 24);
}

std::vector<uint8_t> DibOfBitmap(const TdxBitmap& ABitmap) {
  constexpr uint32_t InfoHeaderSize = 40, PixelsPerMeterAt96Dpi = 3780;
  std::vector<uint8_t> dib(InfoHeaderSize + ABitmap.Pixels.size() * 4);
  uint8_t* out = dib.data();
  const auto u32 = [&out](uint32_t AValue) {
    for (int shift = 0; shift < 32; shift += 8) *out++ = static_cast<uint8_t>((AValue >> shift) & 0xFF);
  };
  const auto width = static_cast<uint32_t>(ABitmap.Width), height = static_cast<uint32_t>(ABitmap.Height);
  // The fourth value packs two 16-bit fields, 1 plane and 32 bits per pixel. A positive height
  // marks the rows as bottom-up, which the loop below follows; 32-bit rows need no padding.
  for (uint32_t value : {InfoHeaderSize, width, height, 1u | (32u << 16), 0u, width * height * 4, PixelsPerMeterAt96Dpi,
                         PixelsPerMeterAt96Dpi, 0u, 0u})
    u32(value);
  for (int32_t y = ABitmap.Height - 1; y >= 0; --y)
    for (int32_t x = 0; x < ABitmap.Width; ++x) u32(ABitmap.Pixel(x, y));
  return dib;
}

uint32_t DibPixelDataOffset(std::span<const uint8_t> ADib) {
  // A field past the end of the data reads as 0, so a truncated header is never read out of
  // bounds.
  const auto u16 = [&](size_t AOffset) {
    return AOffset + 2 <= ADib.size() ? static_cast<uint32_t>(ADib[AOffset] | (ADib[AOffset + 1] << 8)) : 0u;
  };
  const auto u32 = [&](size_t AOffset) { return u16(AOffset) | (u16(AOffset + 2) << 16); };
  const uint32_t headerSize = DibHeaderSize(ADib);
  // The 12-byte header keeps its bit count at offset 10, has no colour count and uses 3-byte
  // palette entries.
  const bool coreHeader = headerSize == 12;
  const uint32_t bitCount = coreHeader ? u16(10) : u16(14);
  uint32_t colors = coreHeader ? 0 : u32(32);
  // A count of 0 means a full table: 8 bits give 256 entries, so after a 40-byte header the pixels
  // start at 40 + 256 * 4 = 1064.
  if (colors == 0 && bitCount <= 8) colors = 1u << bitCount;
  const uint32_t entrySize = coreHeader ? 3 : 4;
  constexpr uint32_t BitFields = 3, MasksSize = 12;
  const uint32_t masks = headerSize == 40 && u32(16) == BitFields ? MasksSize : 0;
  // The colour count comes from the data and can be huge, so the sum is made in 64 bits and
  // capped.
  return static_cast<uint32_t>(
      std::min<uint64_t>(uint64_t{headerSize} + uint64_t{colors} * entrySize + masks, UINT32_MAX));
}

std::vector<uint8_t> BitmapFileOfDib(std::span<const uint8_t> ADib) {
  constexpr uint64_t FileHeaderSize = 14;
  const uint64_t offset = FileHeaderSize + DibPixelDataOffset(ADib);
  const uint64_t fileSize = ADib.size() + FileHeaderSize;
  std::vector<uint8_t> file = {'B', 'M'};
  // File size, a reserved zero and the pixel offset, 4 bytes each, complete the 14-byte header
  // after the two letters. For the output of DibOfBitmap the offset is 14 + 40 = 54.
  for (uint64_t value : {fileSize, uint64_t{0}, offset})
    for (int shift = 0; shift < 32; shift += 8) file.push_back(static_cast<uint8_t>((value >> shift) & 0xFF));
  file.insert(file.end(), ADib.begin(), ADib.end());
  return file;
}

void SetImageCodec(std::shared_ptr<IdxImageCodec> ACodec) {
  GCodec.Set(std::move(ACodec));
}

std::shared_ptr<IdxImageCodec> GetImageCodec() {
  return GCodec.Get();
}

TdxImageDataFormat DetectImageDataFormat(std::span<const uint8_t> AData) {
  // Metafiles are recognised first and without a codec; raster data stays unknown until one is
  // registered.
  if (TdxMetafile::IsEnhanced(AData)) return TdxImageDataFormat::dxImageEmf;
  if (TdxMetafile::IsPlaceable(AData)) return TdxImageDataFormat::dxImageWmf;
  const std::shared_ptr<IdxImageCodec> codec = GetImageCodec();
  return codec ? codec->Detect(AData) : TdxImageDataFormat::dxImageUnknown;
}

void TdxSmartImage::LoadFromStream(TdxStream& AStream) {
  LoadFromBytes(AStream.ReadToEnd());
}

void TdxSmartImage::LoadFromBytes(std::vector<uint8_t> AData) {
  // Detection comes before Changing, so refused data leaves the picture untouched and sends no
  // notification.
  const TdxImageDataFormat format = DetectImageDataFormat(AData);
  if (format == TdxImageDataFormat::dxImageUnknown) RaiseCannotDecode();
  Changing();
  FData = std::make_shared<const std::vector<uint8_t>>(std::move(AData));
  FDataFormat = format;
  FBitmap.reset();
  FMetafile.reset();
  FResolution.reset();
  Changed();
}

// Loaded bytes come back unchanged. A resolution set through SetResolution is not written here;
// only Encode applies it.
std::vector<uint8_t> TdxSmartImage::StoredData() const {
  if (FData) return *FData;
  if (FBitmap) return BitmapFileOfDib(DibOfBitmap(*FBitmap));
  return {};
}

void TdxSmartImage::SaveToStream(TdxStream& AStream) const {
  const std::vector<uint8_t> data = StoredData();
  AStream.WriteBuffer(data.data(), static_cast<int64_t>(data.size()));
}

std::vector<uint8_t> TdxSmartImage::Encode(TdxImageDataFormat AFormat) const {
  // Decoding fills in the handle, which a const method cannot do on itself, so a copy that shares
  // the data is decoded instead.
  TdxSmartImage image(*this);
  const std::shared_ptr<IdxImageCodec> codec = GetImageCodec();
  if (!codec) throw EPlatformImageError(u"No image codec is available");
  if (image.IsMetafile()) {
    const TdxMetafile* metafile = image.Metafile();
    if (!metafile) RaiseCannotDecode();
    return codec->Encode(RenderMetafile(*metafile, metafile->SizeInPixels()), AFormat);
  }
  const TdxBitmap* bitmap = image.Bitmap();
  if (!bitmap) RaiseCannotDecode();
  if (!FResolution) return codec->Encode(*bitmap, AFormat);
  // The decoded bitmap is const and may be shared with other images, so the resolution goes into a
  // copy.
  TdxBitmap withResolution = *bitmap;
  withResolution.DpiX = FResolution->cx;
  withResolution.DpiY = FResolution->cy;
  return codec->Encode(withResolution, AFormat);
}

void TdxSmartImage::SetBitmap(TdxBitmap ABitmap) {
  Changing();
  // Without stored data the bitmap is the only form of the picture, and FreeHandle keeps it.
  FData.reset();
  FDataFormat = TdxImageDataFormat::dxImageMemoryBmp;
  FBitmap = std::make_shared<const TdxBitmap>(std::move(ABitmap));
  FMetafile.reset();
  FResolution.reset();
  Changed();
}

void TdxSmartImage::Assign(const TdxSmartImage& ASource) {
  // Self-assignment returns before Changing, so no change is reported.
  if (&ASource == this) return;
  Changing();
  FData = ASource.FData;
  FDataFormat = ASource.FDataFormat;
  FBitmap = ASource.FBitmap;
  FMetafile = ASource.FMetafile;
  FResolution = ASource.FResolution;
  Changed();
}

void TdxSmartImage::Clear() {
  Changing();
  FData.reset();
  FDataFormat = TdxImageDataFormat::dxImageUnknown;
  FBitmap.reset();
  FMetafile.reset();
  FResolution.reset();
  Changed();
}

bool TdxSmartImage::IsMetafile() const {
  return FDataFormat == TdxImageDataFormat::dxImageEmf || FDataFormat == TdxImageDataFormat::dxImageWmf;
}

void TdxSmartImage::HandleNeeded() {
  // Does nothing when a decoded form exists or there are no bytes to decode, so an empty image
  // raises no error.
  if (HandleAllocated() || !FData) return;
  if (IsMetafile()) {
    FMetafile = TdxMetafile::Load(*FData);
    if (!FMetafile) RaiseCannotDecode();
    return;
  }
  const std::shared_ptr<IdxImageCodec> codec = GetImageCodec();
  std::optional<TdxBitmap> bitmap = codec ? codec->Decode(*FData) : std::nullopt;
  if (!bitmap) RaiseCannotDecode();
  FBitmap = std::make_shared<const TdxBitmap>(std::move(*bitmap));
}

void TdxSmartImage::FreeHandle() {
  if (!FData) return;  // an in-memory bitmap has nothing to decode it from again
  FBitmap.reset();
  FMetafile.reset();
}

// Turns a decoding failure into null; other exceptions pass through. For a metafile it still
// decodes, but returns null.
const TdxBitmap* TdxSmartImage::Bitmap() {
  try {
    HandleNeeded();
  } catch (const EPlatformImageError&) {
    return nullptr;
  }
  return FBitmap.get();
}

const TdxMetafile* TdxSmartImage::Metafile() {
  return SharedMetafile().get();
}

std::shared_ptr<const TdxMetafile> TdxSmartImage::SharedMetafile() {
  if (!IsMetafile()) return nullptr;
  // Called for its effect: it loads FMetafile and swallows a decoding error, leaving the pointer
  // null.
  Bitmap();
  return FMetafile;
}

TdxSize TdxSmartImage::Size() {
  if (const TdxMetafile* metafile = Metafile()) return metafile->SizeInPixels();
  const TdxBitmap* bitmap = Bitmap();
  return bitmap ? TdxSize{bitmap->Width, bitmap->Height} : TdxSize{};
}

std::optional<float> TdxSmartImage::HorizontalResolution() {
  // A resolution that was set wins over the one in the data, where 0 means none is stated.
  if (FResolution) return FResolution->cx;
  const TdxBitmap* bitmap = IsMetafile() ? nullptr : Bitmap();
  return bitmap && bitmap->DpiX > 0 ? std::optional<float>(bitmap->DpiX) : std::nullopt;
}

std::optional<float> TdxSmartImage::VerticalResolution() {
  if (FResolution) return FResolution->cy;
  const TdxBitmap* bitmap = IsMetafile() ? nullptr : Bitmap();
  return bitmap && bitmap->DpiY > 0 ? std::optional<float>(bitmap->DpiY) : std::nullopt;
}

void TdxSmartImage::SetResolution(float ADpiX, float ADpiY) {
  if (IsMetafile() || !Bitmap()) return;
  // Setting the values already in force is no change. A picture without a stated resolution
  // compares unequal and takes the new one.
  if (HorizontalResolution() == ADpiX && VerticalResolution() == ADpiY) return;
  Changing();
  FResolution = TdxSizeF{ADpiX, ADpiY};
  Changed();
}

std::optional<TdxSizeF> TdxSmartImage::PhysicalDimension() {
  if (const TdxMetafile* metafile = Metafile()) {
    const TdxSize size = metafile->SizeInHundredthsOfMillimeter();
    return TdxSizeF{static_cast<float>(size.cx), static_cast<float>(size.cy)};
  }
  const TdxBitmap* bitmap = Bitmap();
  if (!bitmap) return std::nullopt;
  return TdxSizeF{static_cast<float>(bitmap->Width), static_cast<float>(bitmap->Height)};
}

int32_t TdxSmartImage::PaletteLength() {
  const TdxBitmap* bitmap = IsMetafile() ? nullptr : Bitmap();
  return bitmap ? bitmap->PaletteLength : 0;
}
