#pragma once

#include "platform/Platform.Image.h"

#include <thread>

// Raster pictures through QImage and the image-format plugins. The plugins are loaded on a
// thread of the codec's own as it is made, while its maker goes on: the first picture of a
// document read at start-up waited for them.
class TdxQtImageCodec : public IdxImageCodec {
public:
  TdxQtImageCodec();
  ~TdxQtImageCodec() override;
  TdxQtImageCodec(const TdxQtImageCodec&) = delete;
  TdxQtImageCodec& operator=(const TdxQtImageCodec&) = delete;

  TdxImageDataFormat Detect(std::span<const uint8_t> AData) override;
  std::optional<TdxBitmap> Decode(std::span<const uint8_t> AData) override;
  std::vector<uint8_t> Encode(const TdxBitmap& ABitmap, TdxImageDataFormat AFormat) override;

private:
  std::thread FPluginLoader;
};

// Makes the Qt codec the platform's image codec.
void InstallQtImageCodec();
