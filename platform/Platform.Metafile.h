#pragma once

#include "platform/Platform.Geometry.h"
#include "platform/Platform.Image.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

// One record of a Windows metafile: its function and its parameter bytes.
struct TdxWmfRecord {
  uint16_t Function = 0;
  std::span<const uint8_t> Params;
  // The I-th 16-bit parameter, 0 beyond the record.
  uint16_t Word(size_t I) const;
  int16_t SignedWord(size_t I) const { return static_cast<int16_t>(Word(I)); }
};

// One record of an enhanced metafile: its type and the bytes after type and size.
struct TdxEmfRecord {
  uint32_t Type = 0;
  std::span<const uint8_t> Data;
  uint32_t DWord(size_t I) const;
  int32_t SignedDWord(size_t I) const { return static_cast<int32_t>(DWord(I)); }
};

// A Windows metafile (with or without the placeable header) or an enhanced
// metafile, checked record by record when loaded: every record lies inside the
// data, so enumeration never reads outside it.
class TdxMetafile {
public:
  enum class TKind : uint8_t { Wmf, Emf };

  static constexpr uint16_t META_EOF = 0x0000;
  static constexpr uint16_t META_SETMAPMODE = 0x0103;
  static constexpr uint16_t META_SETWINDOWORG = 0x020B;
  static constexpr uint16_t META_SETWINDOWEXT = 0x020C;
  static constexpr uint16_t META_STRETCHDIB = 0x0F43;
  static constexpr uint32_t EMR_HEADER = 1;
  static constexpr uint32_t EMR_SETWINDOWEXTEX = 9;
  static constexpr uint32_t EMR_EOF = 14;
  static constexpr uint32_t EMR_STRETCHDIBITS = 81;
  static constexpr int32_t MM_TEXT = 1;
  static constexpr int32_t MM_HIMETRIC = 3;
  static constexpr int32_t MM_ANISOTROPIC = 8;

  // A metafile file (placeable Windows metafile or enhanced metafile) or
  // Windows-metafile bits; null for anything else.
  static std::shared_ptr<const TdxMetafile> Load(std::vector<uint8_t> AData);
  // Windows-metafile bits with the picture description that places them: the
  // mapping mode and the extents (hundredths of a millimetre for the two
  // scalable modes, the mode's units otherwise; 0 or less: not given).
  static std::shared_ptr<const TdxMetafile> FromWmfBits(std::vector<uint8_t> AData, int32_t AMapMode, int32_t AXExt,
                                                        int32_t AYExt);
  static bool IsEnhanced(std::span<const uint8_t> AData);
  static bool IsPlaceable(std::span<const uint8_t> AData);

  // An enhanced metafile of ASize pixels at 96 DPI with nothing drawn.
  static std::vector<uint8_t> CreateEmptyEmf(const TdxSize& ASize);
  // An enhanced metafile that shows the bitmap at 96 DPI.
  static std::vector<uint8_t> CreateEmf(const TdxBitmap& ABitmap);
  // Windows-metafile bits (no placeable header) in the anisotropic mode whose
  // window is AFrame and which show the bitmap at its top left, pixel for unit.
  // Both raise EPlatformImageError for a side beyond 32767.
  static std::vector<uint8_t> CreateWmfBits(const TdxBitmap& ABitmap, const TdxSize& AFrame);

  // A Windows metafile as a file: the placeable header, which states the size in
  // twips, then the bits. An enhanced metafile as it is.
  std::vector<uint8_t> FileData() const;

  TKind Kind() const { return FKind; }
  const std::vector<uint8_t>& Data() const { return FData; }
  // The records with their header: Windows-metafile bits without the placeable
  // header, or the whole enhanced metafile.
  std::span<const uint8_t> Bits() const;
  TdxSize SizeInHundredthsOfMillimeter() const { return FSizeInHundredthsOfMillimeter; }
  TdxSize SizeInPixels() const { return FSizeInPixels; }
  // The area of the picture in the coordinates of its records.
  TdxRectF LogicalBounds() const { return FLogicalBounds; }

  // Each record in order up to the end record; the callback returns false to stop.
  void EnumerateWmfRecords(const std::function<bool(const TdxWmfRecord&)>& ACallback) const;
  void EnumerateEmfRecords(const std::function<bool(const TdxEmfRecord&)>& ACallback) const;

private:
  TdxMetafile() = default;
  bool ParseWmf();
  bool ParseEmf();
  void SetSizeFromPictureDescription(int32_t AMapMode, int32_t AXExt, int32_t AYExt);

  TKind FKind = TKind::Wmf;
  std::vector<uint8_t> FData;
  size_t FBitsOffset = 0;
  TdxSize FSizeInHundredthsOfMillimeter;
  TdxSize FSizeInPixels;
  TdxRectF FLogicalBounds;
};
