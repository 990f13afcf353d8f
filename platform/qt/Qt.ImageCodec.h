#pragma once

#include "platform/Platform.Image.h"

// Raster pictures through QImage and the image-format plugins.
class TdxQtImageCodec : public IdxImageCodec {
public:
  TdxImageDataFormat Detect(std::span<const uint8_t> AData) override;
  std::optional<TdxBitmap> Decode(std::span<const uint8_t> AData) override;
  std::vector<uint8_t> Encode(const TdxBitmap& ABitmap, TdxImageDataFormat AFormat, int32_t AQuality = -1) override;
};

// Makes the Qt codec the platform's image codec. Qt takes the first thread that asks it
// anything for the program's main thread: the installing one.
void InstallQtImageCodec();
// Loads the picture plugins now, which the first picture would wait for; on any thread once
// the codec is installed, finished before the program ends.
void LoadQtImagePlugins();
