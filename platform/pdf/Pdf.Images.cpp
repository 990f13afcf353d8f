#include "platform/pdf/Pdf.Images.h"

#include "platform/Platform.Compression.h"
#include "platform/pdf/Pdf.Writer.h"

#include <string>
#include <string_view>
#include <unordered_set>

namespace {

// Copies of pictures kept for finding them again: up to 16 megapixels in all, beyond which
// pictures are written as they come.
constexpr int64_t MaxKeptPixels = int64_t{1} << 24;
// More colours than a drawing has: the picture is a photograph, which JPEG keeps well.
constexpr size_t PhotographColours = 1024;
// A print's photographs keep their detail when zoomed into: the codec's own default shows
// its blocks around edges.
constexpr int32_t PhotographQuality = 90;

uint64_t HashOf(const TdxBitmap& ABitmap) {
  const std::string_view bytes(reinterpret_cast<const char*>(ABitmap.Pixels.data()),
                               ABitmap.Pixels.size() * sizeof(uint32_t));
  return std::hash<std::string_view>()(bytes) ^ (uint64_t(uint32_t(ABitmap.Width)) << 32);
}

bool Opaque(const TdxBitmap& ABitmap) {
  for (const uint32_t pixel : ABitmap.Pixels)
    if (pixel >> 24 != 0xFF) return false;
  return true;
}

bool Photograph(const TdxBitmap& ABitmap) {
  std::unordered_set<uint32_t> colours;
  for (const uint32_t pixel : ABitmap.Pixels)
    if (colours.insert(pixel).second && colours.size() > PhotographColours) return true;
  return false;
}

// The samples of each pixel, 8 bits each: red, green and blue, or alpha alone.
std::vector<uint8_t> Samples(const TdxBitmap& ABitmap, bool AAlpha) {
  std::vector<uint8_t> samples;
  samples.reserve(ABitmap.Pixels.size() * (AAlpha ? 1 : 3));
  for (const uint32_t pixel : ABitmap.Pixels) {
    if (AAlpha) {
      samples.push_back(static_cast<uint8_t>(pixel >> 24));
      continue;
    }
    samples.push_back(static_cast<uint8_t>(pixel >> 16));
    samples.push_back(static_cast<uint8_t>(pixel >> 8));
    samples.push_back(static_cast<uint8_t>(pixel));
  }
  return samples;
}

std::string ImageDictionary(const TdxBitmap& ABitmap, std::string_view AColourSpace, std::string_view AFilter) {
  return "/Type /XObject\n/Subtype /Image\n/Width " + std::to_string(ABitmap.Width) + "\n/Height " +
         std::to_string(ABitmap.Height) + "\n/ColorSpace " + std::string(AColourSpace) +
         "\n/BitsPerComponent 8\n/Filter " + std::string(AFilter) + "\n";
}

}  // namespace

int32_t TdxPdfImages::Write(const TdxBitmap& ABitmap, TdxPdfWriter& AWriter) {
  const bool opaque = Opaque(ABitmap);
  std::string mask;
  if (!opaque)
    mask = "/SMask " + PdfSyntax::Reference(AWriter.AddStream(ImageDictionary(ABitmap, "/DeviceGray", "/FlateDecode"),
                                                              ZlibCompress(Samples(ABitmap, true))));
  // Pixels with transparency carry their colour unblended, as the mask blends them.
  const std::shared_ptr<IdxImageCodec> codec = GetImageCodec();
  if (codec && Photograph(ABitmap)) {
    try {
      TdxBitmap solid = ABitmap;
      for (uint32_t& pixel : solid.Pixels) pixel |= 0xFF000000;
      return AWriter.AddStream(ImageDictionary(ABitmap, "/DeviceRGB", "/DCTDecode") + mask,
                               codec->Encode(solid, TdxImageDataFormat::dxImageJpeg, PhotographQuality));
    } catch (const EPlatformException&) {
      // Written without loss instead.
    }
  }
  return AWriter.AddStream(ImageDictionary(ABitmap, "/DeviceRGB", "/FlateDecode") + mask,
                           ZlibCompress(Samples(ABitmap, false)));
}

int32_t TdxPdfImages::ObjectOf(const TdxBitmap& ABitmap, TdxPdfWriter& AWriter) {
  const uint64_t key = HashOf(ABitmap);
  const auto [first, last] = FImages.equal_range(key);
  for (auto item = first; item != last; ++item)
    if (item->second.Width == ABitmap.Width && item->second.Pixels == ABitmap.Pixels) return item->second.Object;
  const int32_t object = Write(ABitmap, AWriter);
  const auto pixels = static_cast<int64_t>(ABitmap.Pixels.size());
  if (FKeptPixels + pixels <= MaxKeptPixels) {
    FKeptPixels += pixels;
    FImages.emplace(key, TImage{ABitmap.Width, ABitmap.Pixels, object});
  }
  return object;
}
