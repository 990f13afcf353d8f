#pragma once

#include "platform/Platform.Image.h"

#include <cstdint>
#include <unordered_map>

class TdxPdfWriter;

// The pictures of a PDF file, each written once however often it is drawn: a header's
// logo is one image of the file, not one per page. Photographs (many colours, no
// transparency) go as JPEG, other pictures without loss; transparency as a soft mask.
class TdxPdfImages {
public:
  // The object of the picture of ABitmap's pixels, written at its first use.
  int32_t ObjectOf(const TdxBitmap& ABitmap, TdxPdfWriter& AWriter);

private:
  struct TImage {
    int32_t Width = 0;
    std::vector<uint32_t> Pixels;
    int32_t Object = 0;
  };
  static int32_t Write(const TdxBitmap& ABitmap, TdxPdfWriter& AWriter);

  std::unordered_multimap<uint64_t, TImage> FImages;  // by a hash of the pixels
  int64_t FKeptPixels = 0;
};
