/*
 * Turns encoded picture bytes into 32-bit ARGB bitmaps and back through QImageReader and
 * QImageWriter. One table pairs formats with plugin names and is searched in both directions; a
 * format outside it is neither decoded nor encoded. Detect and Decode share a reader class that
 * probes the format, and Decode gives up on unknown data before it reads pixels. Resolution is
 * dots per inch in the bitmap and dots per metre in QImage, with 0 for one that was not stated.
 */
#include "platform/qt/Qt.ImageCodec.h"

#include "platform/Platform.Unicode.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QThread>

#include <cstring>

namespace {

constexpr double InchesPerMeter = 0.0254;

struct TFormatName {
  TdxImageDataFormat Format;
  const char* Name;  // the plugin's name for it
};
// The office picture formats; whatever else a plugin reads is not a picture here.
constexpr TFormatName FormatNames[] = {
    {TdxImageDataFormat::dxImageBitmap, "bmp"},    {TdxImageDataFormat::dxImageJpeg, "jpeg"},
    {TdxImageDataFormat::dxImagePng, "png"},       {TdxImageDataFormat::dxImageGif, "gif"},
    {TdxImageDataFormat::dxImageTiff, "tiff"},     {TdxImageDataFormat::dxImageIcon, "ico"},
    {TdxImageDataFormat::dxImageMemoryBmp, "bmp"},
};

// The first match wins, so "bmp" gives dxImageBitmap; the dxImageMemoryBmp row matters only when a
// name is looked up from a format.
TdxImageDataFormat FormatOfName(const QByteArray& AName) {
  for (const TFormatName& entry : FormatNames)
    if (AName == entry.Name) return entry.Format;
  return TdxImageDataFormat::dxImageUnknown;
}

const char* NameOfFormat(TdxImageDataFormat AFormat) {
  for (const TFormatName& entry : FormatNames)
    if (entry.Format == AFormat) return entry.Name;
  return nullptr;
}

// A resolution the reader left at QImage's default was not in the data.
float StatedDpi(int ADotsPerMeter, int ADefaultDotsPerMeter) {
  // With a default of 3780, 11811 dots per metre give about 300 dpi, while 3780 itself gives 0.
  return ADotsPerMeter == ADefaultDotsPerMeter || ADotsPerMeter <= 0
             ? 0.0f
             : static_cast<float>(ADotsPerMeter * InchesPerMeter);
}

// Rounds to the nearest whole number: 96 dpi is 3779.53 dots per metre and becomes 3780.
int DotsPerMeter(float ADpi) {
  return static_cast<int>(std::lround(ADpi / InchesPerMeter));
}

// A reader over data it does not copy: the format is probed once and the image
// read from the same reader.
class TReader {
public:
  // The caller's bytes must outlive the reader, as FData only points at them. FBuffer uses FData
  // and FReader uses FBuffer, so the members must stay declared in this order.
  explicit TReader(std::span<const uint8_t> AData)
      : FData(QByteArray::fromRawData(reinterpret_cast<const char*>(AData.data()),
                                      static_cast<qsizetype>(AData.size()))),
        FBuffer(&FData) {
    FBuffer.open(QIODevice::ReadOnly);
    FReader.setDevice(&FBuffer);
  }

  TdxImageDataFormat Format() {
    return FReader.canRead() ? FormatOfName(FReader.format()) : TdxImageDataFormat::dxImageUnknown;
  }
  QImage Read() { return FReader.read(); }

private:
  QByteArray FData;
  QBuffer FBuffer;
  QImageReader FReader;
};

}  // namespace

TdxImageDataFormat TdxQtImageCodec::Detect(std::span<const uint8_t> AData) {
  return TReader(AData).Format();
}

std::optional<TdxBitmap> TdxQtImageCodec::Decode(std::span<const uint8_t> AData) {
  TReader reader(AData);
  if (reader.Format() == TdxImageDataFormat::dxImageUnknown) return std::nullopt;
  const QImage image = reader.Read();
  if (image.isNull()) return std::nullopt;
  // Palette and other layouts all become four bytes a pixel, so a row can be copied whole as width
  // * 4 bytes.
  const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
  TdxBitmap bitmap = TdxBitmap::Create(pixels.width(), pixels.height());
  for (int y = 0; y < pixels.height(); ++y)
    std::memcpy(&bitmap.Pixel(0, y), pixels.constScanLine(y), static_cast<size_t>(pixels.width()) * 4);
  const QImage defaults(1, 1, QImage::Format_ARGB32);
  bitmap.DpiX = StatedDpi(image.dotsPerMeterX(), defaults.dotsPerMeterX());
  bitmap.DpiY = StatedDpi(image.dotsPerMeterY(), defaults.dotsPerMeterY());
  // Read from the unconverted image, since the ARGB pixels have no colour table; 0 when the
  // picture had none.
  bitmap.PaletteLength = static_cast<int32_t>(image.colorCount());
  return bitmap;
}

std::vector<uint8_t> TdxQtImageCodec::Encode(const TdxBitmap& ABitmap, TdxImageDataFormat AFormat, int32_t AQuality) {
  const char* name = NameOfFormat(AFormat);
  if (!name || ABitmap.Empty()) throw EPlatformImageError(u"The image cannot be encoded in this format");
  QImage image(reinterpret_cast<const uchar*>(ABitmap.Pixels.data()), ABitmap.Width, ABitmap.Height, ABitmap.Width * 4,
               QImage::Format_ARGB32);
  // The first image borrows ABitmap's pixels; the copy owns its own.
  image = image.copy();
  if (ABitmap.DpiX > 0) image.setDotsPerMeterX(DotsPerMeter(ABitmap.DpiX));
  if (ABitmap.DpiY > 0) image.setDotsPerMeterY(DotsPerMeter(ABitmap.DpiY));
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, name);
  // A negative quality leaves the choice to the writer.
  if (AQuality >= 0) writer.setQuality(AQuality);
  if (!writer.canWrite() || !writer.write(image))
    throw EPlatformImageError(Utf8ToUtf16(writer.errorString().toStdString()));
  return {data.begin(), data.end()};
}

void InstallQtImageCodec() {
  // The result is dropped: the call itself makes Qt adopt this thread.
  QThread::currentThread();
  SetImageCodec(std::make_shared<TdxQtImageCodec>());
}

void LoadQtImagePlugins() {
  // Probing data that no format reads asks every plugin.
  const uint8_t probe[] = {0};
  TReader(probe).Format();
}
