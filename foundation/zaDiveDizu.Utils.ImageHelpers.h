#pragma once

#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "platform/Platform.Metafile.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// Metafile bits as the RTF and DOC readers find them.
class TdxMetafileHelper {
public:
  // Tried in order: Windows-metafile bits, enhanced-metafile bits, Windows-
  // metafile bits placed by the picture description (mapping mode and extents),
  // a metafile file; else whatever the general decoder makes of the data.
  static std::unique_ptr<TdxOfficeImage> CreateMetafile(TdxMemoryStream& AStream, int32_t AMapMode, int32_t AWidth,
                                                        int32_t AHeight);
  // The picture of a parsed metafile, or null for none.
  static std::unique_ptr<TdxOfficeImage> TryCreateMetafile(const std::shared_ptr<const TdxMetafile>& AHandle);
};

// The size a metafile's records claim, in hundredths of a millimetre.
class TdxMetafilePhysicalDimensionCalculator {
public:
  TdxSize Calculate(TdxOfficeMetafile* AMetafile, const std::vector<uint8_t>& ABytes);

private:
  TdxSize Result(TdxOfficeMetafile* AMetafile, bool AConvert) const;

  int32_t FMapMode = TdxMetafile::MM_HIMETRIC;
  TdxSize FWindowExtent;
};

// Device-independent bitmaps without their file header.
class TdxDibHelper {
public:
  static std::unique_ptr<TdxOfficeImage> CreateDib(TdxStream& AStream, int32_t AWidth, int32_t AHeight,
                                                   int32_t ABytesInLine);
  static std::unique_ptr<TdxMemoryStream> CreateBmpFileStreamForDib(TdxStream& AStream, int32_t AWidth,
                                                                    int32_t AHeight);
};

// Raw bitmap bits with their geometry.
class TdxBitmapHelper {
public:
  static std::unique_ptr<TdxOfficeImage> CreateBitmap(TdxStream& AStream, int32_t AWidth, int32_t AHeight,
                                                      int32_t ABytesInLine, int32_t ABitsPerPixel, int32_t APlanes);
};

using TdxPalette = std::vector<TdxAlphaColor>;

class TdxBitmapFileHelper {
public:
  static void WriteBITMAPFILEHEADER(TdxStream& AWriter, uint32_t AFileSize, uint32_t AOffset);
  static void WriteBITMAPINFOHEADER(TdxStream& AWriter, int32_t AWidth, int32_t AHeight, int32_t ABytesInLine,
                                    int32_t ABitsPerPixel, int32_t APlanes, const TdxPalette& APalette);
  // Blue, green, red and 0 per entry.
  static void WritePalette(TdxStream& AWriter, const TdxPalette& APalette);
};

// The palettes of the 1-, 4- and 8-bit indexed formats: black and white; the 16
// standard colours; the 16 standard colours, 24 greys and the 216-colour cube.
class TdxPaletteHelper {
public:
  // Empty for any other depth.
  static const TdxPalette& GetPalette(int32_t ABitsPerPixel);
};

class TdxStreamHelper {
public:
  // The whole source from its start, in blocks of 1024 bytes.
  static void WriteTo(TdxStream& ASource, TdxStream& ADest);
};

class TdxImageLoaderHelper {
public:
  static std::unique_ptr<TdxOfficeImage> ImageFromStream(TdxStream& AStream);
  // ASize bytes (the stream's size when negative) from the current position,
  // fewer when the stream ends first.
  static std::unique_ptr<TdxMemoryStream> GetMemoryStream(TdxStream& AStream, int64_t ASize);
  // Whether the data decodes as a picture; never raises and leaves the position.
  static bool IsImageStream(TdxStream& AStream);
};

class TdxImageTool {
public:
  static TdxRectF CalculateImageRectCore(const TdxRect& ABounds, const TdxSize& AImageSize, TdxImageSizeMode ASizeMode);
};
