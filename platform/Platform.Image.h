#pragma once

#include "platform/Platform.Exceptions.h"
#include "platform/Platform.Geometry.h"
#include "platform/Platform.Stream.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class TdxMetafile;

// An image that cannot be decoded, encoded or measured.
class EPlatformImageError : public EPlatformException {
public:
  using EPlatformException::EPlatformException;
};

// The kinds of picture data the platform tells apart.
enum class TdxImageDataFormat : uint8_t {
  dxImageUnknown, dxImageBitmap, dxImageJpeg, dxImagePng, dxImageTiff, dxImageGif, dxImageEmf, dxImageExif, dxImageIcon,
  dxImageMemoryBmp, dxImageWmf
};

// The most pixels one bitmap holds: 64 megapixels (256 MiB), as many as the
// raster decoder reads.
inline constexpr int64_t MaxBitmapPixels = int64_t{1} << 26;
// The most pixels of a picture drawn here rather than decoded (a metafile in
// pixels, a placeholder): 16 megapixels, 4096 x 4096, over a metre square at 96
// DPI. A picture whose data claims more is drawn smaller, never at that size.
inline constexpr int64_t MaxDrawnPixels = int64_t{1} << 24;
// The longest side of a drawn picture: what every raster format a writer stores holds
// (JPEG and GIF count a side in 16 bits, the PNG coder takes no more than a million).
inline constexpr int64_t MaxDrawnSide = 65535;

// ASize with each side at least 1, scaled down in proportion to at most
// MaxDrawnPixels and sides of at most MaxDrawnSide.
TdxSize FitBitmapSize(const TdxSize& ASize);

// Decoded pixels: 32-bit ARGB, not premultiplied, rows from the top.
struct TdxBitmap {
  int32_t Width = 0;
  int32_t Height = 0;
  std::vector<uint32_t> Pixels;
  float DpiX = 0;  // 0: the data states no resolution
  float DpiY = 0;
  int32_t PaletteLength = 0;

  // Raises EPlatformImageError beyond MaxBitmapPixels.
  static TdxBitmap Create(int32_t AWidth, int32_t AHeight, uint32_t AColor = 0);
  bool Empty() const { return Width <= 0 || Height <= 0; }
  uint32_t& Pixel(int32_t AX, int32_t AY) { return Pixels[static_cast<size_t>(AY) * Width + AX]; }
  uint32_t Pixel(int32_t AX, int32_t AY) const { return Pixels[static_cast<size_t>(AY) * Width + AX]; }
};

// Raster decoding and encoding (BMP, JPEG, PNG, GIF, TIFF, ICO); the program or a
// test wires one in. Metafiles are read by our own code.
class IdxImageCodec {
public:
  virtual ~IdxImageCodec() = default;
  // The raster format of the data, unknown when the codec cannot decode it.
  virtual TdxImageDataFormat Detect(std::span<const uint8_t> AData) = 0;
  virtual std::optional<TdxBitmap> Decode(std::span<const uint8_t> AData) = 0;
  // Raises EPlatformImageError when the format cannot be written. AQuality, 0 to 100, is for
  // a lossy format (JPEG); -1 leaves the codec's own.
  virtual std::vector<uint8_t> Encode(const TdxBitmap& ABitmap, TdxImageDataFormat AFormat,
                                      int32_t AQuality = -1) = 0;
};

void SetImageCodec(std::shared_ptr<IdxImageCodec> ACodec);
std::shared_ptr<IdxImageCodec> GetImageCodec();

// A bitmap file (14-byte file header in front) of a device-independent bitmap:
// the pixel data follows the info header, its colour table and, after a 40-byte
// header with bit-field compression, the three colour masks.
std::vector<uint8_t> BitmapFileOfDib(std::span<const uint8_t> ADib);
// A bottom-up 32-bit device-independent bitmap of the pixels (info header and
// pixel data), stated at 96 DPI.
std::vector<uint8_t> DibOfBitmap(const TdxBitmap& ABitmap);
// Where the pixel data of a device-independent bitmap starts: after the info
// header, the colour table and the colour masks.
uint32_t DibPixelDataOffset(std::span<const uint8_t> ADib);
// The info header's first field: its size.
uint32_t DibHeaderSize(std::span<const uint8_t> ADib);

// The kind of picture data, metafiles included; unknown when nothing can decode it.
TdxImageDataFormat DetectImageDataFormat(std::span<const uint8_t> AData);

// A picture as stored data (the bytes it was loaded from) plus its decoded form
// (the handle), made when first needed. Copies share both.
class TdxSmartImage {
public:
  TdxSmartImage() = default;
  TdxSmartImage(const TdxSmartImage&) = default;
  TdxSmartImage& operator=(const TdxSmartImage&) = default;
  virtual ~TdxSmartImage() = default;

  // Reads the rest of the stream; raises EPlatformImageError when the data is no
  // picture that can be decoded, and leaves the image as it was then.
  void LoadFromStream(TdxStream& AStream);
  void LoadFromBytes(std::vector<uint8_t> AData);
  // The stored data; an image made from pixels is stored as a 32-bit bitmap file.
  void SaveToStream(TdxStream& AStream) const;
  std::vector<uint8_t> StoredData() const;
  // The pixels encoded as AFormat; a metafile is drawn into pixels first.
  std::vector<uint8_t> Encode(TdxImageDataFormat AFormat) const;

  // An image of the pixels themselves (an in-memory bitmap).
  void SetBitmap(TdxBitmap ABitmap);
  void Assign(const TdxSmartImage& ASource);
  void Clear();

  bool Empty() const { return !FData && !FBitmap && !FMetafile; }
  TdxImageDataFormat ImageDataFormat() const { return FDataFormat; }
  bool IsMetafile() const;
  bool HandleAllocated() const { return FBitmap || FMetafile; }
  // Decodes the stored data; raises EPlatformImageError when it cannot.
  void HandleNeeded();
  virtual void FreeHandle();

  // The size in pixels (metafiles at 96 DPI); (0, 0) for an empty image.
  TdxSize Size();
  int32_t Width() { return Size().cx; }
  int32_t Height() { return Size().cy; }
  // What the data states; nothing for metafiles and for data without it.
  std::optional<float> HorizontalResolution();
  std::optional<float> VerticalResolution();
  void SetResolution(float ADpiX, float ADpiY);
  // Raster: the size in pixels; metafile: in hundredths of a millimetre.
  std::optional<TdxSizeF> PhysicalDimension();
  int32_t PaletteLength();

  // The decoded forms; null when the image is of the other kind or cannot be decoded.
  const TdxBitmap* Bitmap();
  const TdxMetafile* Metafile();
  std::shared_ptr<const TdxMetafile> SharedMetafile();

protected:
  // Around every change of the picture: before a (re)load and after any change.
  virtual void Changing() {}
  virtual void Changed() {}

private:
  std::shared_ptr<const std::vector<uint8_t>> FData;
  TdxImageDataFormat FDataFormat = TdxImageDataFormat::dxImageUnknown;
  std::shared_ptr<const TdxBitmap> FBitmap;
  std::shared_ptr<const TdxMetafile> FMetafile;
  std::optional<TdxSizeF> FResolution;  // set over what the data states
};
