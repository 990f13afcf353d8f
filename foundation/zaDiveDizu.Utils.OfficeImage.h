#pragma once

#include "foundation/zaDiveDizu.Utils.Types.h"
#include "platform/Platform.Image.h"
#include "platform/Platform.MulticastEvent.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class IdxDocumentModelUnitConverter;
class TdxFontCache;
class TdxImageCache;

enum class TdxOfficeImageFormat : uint8_t {
  None = 0, Bmp = 1, Emf = 2, Exif = 3, Gif = 4, Icon = 5, Jpeg = 6, MemoryBmp = 7, Png = 8, Tiff = 9, Wmf = 10
};

enum class TdxImageSizeMode : uint8_t {
  Normal = 0, StretchImage = 1, AutoSize = 2, CenterImage = 3, ZoomImage = 4, Squeeze = 5, Tile = 6
};

// A picture of a document: a raster image or a metafile, with the checksum by
// which equal pictures are shared, sizes at the picture's own resolution, export
// to the byte formats the writers need, and change notification.
class TdxOfficeImage : public TdxSmartImage {
public:
  struct TFormatInfo {
    TdxOfficeImageFormat Format;
    std::u16string_view ContentType;
    std::u16string_view Extension;
    TdxImageDataFormat DataFormat;  // the platform's kind of the same name
  };
  // One row per format, in the order of the enumeration.
  static constexpr std::array<TFormatInfo, 11> FormatTable = {{
      {TdxOfficeImageFormat::None, u"", u"", TdxImageDataFormat::dxImageUnknown},
      {TdxOfficeImageFormat::Bmp, u"image/bitmap", u"bmp", TdxImageDataFormat::dxImageBitmap},
      {TdxOfficeImageFormat::Emf, u"application/x-msmetafile", u"emf", TdxImageDataFormat::dxImageEmf},
      {TdxOfficeImageFormat::Exif, u"", u"", TdxImageDataFormat::dxImageExif},
      {TdxOfficeImageFormat::Gif, u"image/gif", u"gif", TdxImageDataFormat::dxImageGif},
      {TdxOfficeImageFormat::Icon, u"image/x-icon", u"ico", TdxImageDataFormat::dxImageIcon},
      {TdxOfficeImageFormat::Jpeg, u"image/jpeg", u"jpg", TdxImageDataFormat::dxImageJpeg},
      {TdxOfficeImageFormat::MemoryBmp, u"image/bitmap", u"bmp", TdxImageDataFormat::dxImageMemoryBmp},
      {TdxOfficeImageFormat::Png, u"image/png", u"png", TdxImageDataFormat::dxImagePng},
      {TdxOfficeImageFormat::Tiff, u"image/tiff", u"tif", TdxImageDataFormat::dxImageTiff},
      {TdxOfficeImageFormat::Wmf, u"application/x-msmetafile", u"wmf", TdxImageDataFormat::dxImageWmf},
  }};
  static TdxString GetContentType(TdxOfficeImageFormat AImageFormat);
  static TdxString GetExtension(TdxOfficeImageFormat AImageFormat);
  static TdxOfficeImageFormat FormatOf(TdxImageDataFormat ADataFormat);
  static TdxImageDataFormat DataFormatOf(TdxOfficeImageFormat AImageFormat);

  // A picture from the stream's data: raises "The specified image is not valid."
  // when nothing can decode it, null when it decodes as a kind without an image
  // class or fails to load (the stream is back where it was then).
  static std::unique_ptr<TdxOfficeImage> CreateImage(TdxStream& AStream);

  TdxOfficeImage() = default;
  TdxOfficeImage(const TdxOfficeImage&) = delete;
  TdxOfficeImage& operator=(const TdxOfficeImage&) = delete;

  // A new image with the same decoded data.
  virtual std::unique_ptr<TdxOfficeImage> Clone();

  virtual TdxString GetUri() { return FUri; }
  virtual void SetUri(const TdxString& AValue) { FUri = AValue; }
  virtual bool GetIsLoaded() { return FIsLoaded; }
  void SetIsLoaded(bool AValue) { FIsLoaded = AValue; }
  virtual TdxSize GetSizeInPixels();
  virtual bool GetSuppressStore();
  virtual void SetSuppressStore(bool AValue) { FSuppressStore = AValue; }
  void SetSuppressStorePlaceholder(bool AValue) { FSuppressStorePlaceholder = AValue; }
  virtual TdxSize GetSizeInTwips() { return EnsureNonZeroSize(UnitsToTwips(GetSizeInOriginalUnits())); }
  TdxSize GetSizeInHundredthsOfMillimeter() {
    return EnsureNonZeroSize(UnitsToHundredthsOfMillimeter(GetSizeInOriginalUnits()));
  }
  virtual TdxOfficeImageFormat GetRawFormat() { return FormatOf(ImageDataFormat()); }
  // 96 when the picture does not state it (or is empty or not decodable).
  virtual float GetHorizontalResolution();
  virtual float GetVerticalResolution();
  virtual TdxSizeF GetPhysicalDimension();
  virtual TdxSize GetSizeInOriginalUnits();
  virtual TdxSize GetDesiredSizeAfterLoad() { return FDesiredSizeAfterLoad; }
  virtual bool GetShouldSetDesiredSizeAfterLoad() { return FShouldSetDesiredSizeAfterLoad; }
  virtual void SetDesiredSizeAfterLoad(const TdxSize& AValue) { FDesiredSizeAfterLoad = AValue; }
  virtual void SetShouldSetDesiredSizeAfterLoad(bool AValue) { FShouldSetDesiredSizeAfterLoad = AValue; }
  virtual std::vector<uint8_t> GetEmfImageBytes();
  virtual std::vector<uint8_t> GetWmfImageBytes();
  virtual TdxSize UnitsToTwips(const TdxSize& ASize);
  virtual TdxSize UnitsToHundredthsOfMillimeter(const TdxSize& ASize);
  virtual TdxSize CalculateImageSizeInModelUnits(const IdxDocumentModelUnitConverter& AUnitConverter);
  virtual bool CanGetImageBytes(TdxOfficeImageFormat) { return true; }
  // Waits at most ATimeout milliseconds (-1: without limit) for the picture's data;
  // whether it is complete.
  virtual bool EnsureLoadComplete(int64_t ATimeout);
  // A new stream positioned at 0; raises when the format cannot be written.
  virtual std::unique_ptr<TdxMemoryStream> GetImageBytesStream(TdxOfficeImageFormat AImageFormat);
  virtual bool IsExportSupported(TdxOfficeImageFormat) { return true; }
  virtual int32_t CalculateCrc32();
  virtual std::unique_ptr<TdxMemoryStream> GetEmfImageBytesStream();
  virtual std::unique_ptr<TdxMemoryStream> GetWmfImageBytesStream();
  virtual TdxSize GetSize() { return GetSizeInPixels(); }
  // A picture that only carries what it shows (a chart) answers the ordinary picture it
  // is drawn as in the document's fonts, for writers that cannot keep what it carries; it
  // keeps that picture. Null for every other picture, and when it cannot be drawn.
  virtual TdxOfficeImage* DrawnPicture(TdxFontCache&) { return nullptr; }

  // As GetImageBytesStream, PNG when that raises or runs out of memory; when PNG
  // runs out of memory too, EPlatformImageError (never std::bad_alloc).
  std::unique_ptr<TdxMemoryStream> GetImageBytesStreamSafe(TdxOfficeImageFormat AImageFormat);
  std::vector<uint8_t> GetImageBytesSafe(TdxOfficeImageFormat AImageFormat);
  void CheckCrc32(int32_t AValue) { FCrc32 = AValue; }
  TdxSize GetSizeInImageUnits();
  TdxRect GetClientRectInImageUnits();
  int32_t GetPaletteLength() { return PaletteLength(); }
  // Takes the picture of ASmartImage and, from an office image, its checksum,
  // sizes, flags and address.
  virtual void AssignFromSmartImage(TdxSmartImage& ASmartImage);
  void CreateHandleFromBitmap(const TdxBitmap& ABitmap) { SetBitmap(ABitmap); }

  TdxNotifyEvent& OnChanged() { return FOnChanged; }
  TdxNotifyEvent& OnChanging() { return FOnChanging; }

  static TdxSize EnsureNonZeroSize(const TdxSize& ASize);

protected:
  void Changing() override { FOnChanging.Invoke(this); }
  void Changed() override;
  // The stream of some bytes, positioned at 0.
  static std::unique_ptr<TdxMemoryStream> StreamOf(std::vector<uint8_t> ABytes);

private:
  std::optional<int32_t> FCrc32;
  TdxSize FDesiredSizeAfterLoad;
  bool FIsLoaded = true;
  bool FShouldSetDesiredSizeAfterLoad = false;
  bool FSuppressStore = false;
  bool FSuppressStorePlaceholder = false;
  TdxString FUri;
  TdxNotifyEvent FOnChanged;
  TdxNotifyEvent FOnChanging;
};

// A metafile picture: sizes in hundredths of a millimetre at 96 DPI.
class TdxOfficeMetafile : public TdxOfficeImage {
public:
  static constexpr TdxSize MetafileSizeInHundredthsOfMillimeterInvalidValue{-1, -1};

  TdxOfficeMetafile() = default;
  // An empty enhanced metafile framed by AWidth x AHeight pixels.
  static std::unique_ptr<TdxOfficeMetafile> CreateSize(int32_t AWidth, int32_t AHeight);
  static std::unique_ptr<TdxOfficeMetafile> CreateFromStream(TdxStream& AStream);

  void FreeHandle() override;
  float GetHorizontalResolution() override { return 96; }
  float GetVerticalResolution() override { return 96; }
  TdxSize GetSizeInOriginalUnits() override { return GetMetafileSizeInHundredthsOfMillimeter(); }
  std::vector<uint8_t> GetWmfImageBytes() override;
  TdxSize UnitsToTwips(const TdxSize& ASize) override;
  TdxSize UnitsToHundredthsOfMillimeter(const TdxSize& ASize) override { return ASize; }
  TdxSize CalculateImageSizeInModelUnits(const IdxDocumentModelUnitConverter& AUnitConverter) override;
  std::unique_ptr<TdxOfficeImage> Clone() override;

  TdxSize GetMetafileSizeInHundredthsOfMillimeter();
  void SetMetafileSizeInHundredthsOfMillimeter(const TdxSize& AValue) {
    FMetafileSizeInHundredthsOfMillimeter = AValue;
  }

protected:
  void Changed() override;

private:
  TdxSize FMetafileSizeInHundredthsOfMillimeter = MetafileSizeInHundredthsOfMillimeterInvalidValue;
};

class TdxOfficeEmfImage : public TdxOfficeMetafile {
public:
  std::unique_ptr<TdxOfficeImage> Clone() override;
};

class TdxOfficeWmfImage : public TdxOfficeMetafile {
public:
  std::unique_ptr<TdxOfficeImage> Clone() override;
  // The records themselves, without the placeable header.
  std::vector<uint8_t> GetWmfImageBytes() override;
};

class TdxNativeImageChangedEventArgs : public TdxEventArgs {
public:
  explicit TdxNativeImageChangedEventArgs(const TdxSize& ADesiredImageSizeInTwips)
      : FDesiredImageSizeInTwips(ADesiredImageSizeInTwips) {}
  const TdxSize& DesiredImageSizeInTwips() const { return FDesiredImageSizeInTwips; }

private:
  TdxSize FDesiredImageSizeInTwips;
};

using TdxNativeImageChangedEvent = TdxMulticastEvent<void* /*ASender*/, const TdxNativeImageChangedEventArgs&>;

// What runs and shapes hold: a reference to a picture that the document's image
// cache owns. It never frees the picture.
class TdxOfficeImageReference : public TdxOfficeImage {
public:
  TdxOfficeImageReference(TdxImageCache* AOwner, TdxOfficeImage* ABaseImage) : FImage(ABaseImage), FOwner(AOwner) {}

  TdxOfficeImage* Image() const { return FImage; }
  TdxImageCache* Owner() const { return FOwner; }

  TdxString GetUri() override { return FImage->GetUri(); }
  void SetUri(const TdxString& AValue) override { FImage->SetUri(AValue); }
  bool GetIsLoaded() override { return FImage->GetIsLoaded(); }
  TdxSize GetSizeInPixels() override { return FImage->GetSizeInPixels(); }
  bool GetSuppressStore() override { return FImage->GetSuppressStore(); }
  TdxSize GetSizeInTwips() override { return FImage->GetSizeInTwips(); }
  TdxOfficeImageFormat GetRawFormat() override { return FImage->GetRawFormat(); }
  float GetHorizontalResolution() override { return FImage->GetHorizontalResolution(); }
  TdxSize GetSizeInOriginalUnits() override { return FImage->GetSizeInOriginalUnits(); }
  float GetVerticalResolution() override { return FImage->GetVerticalResolution(); }
  TdxSizeF GetPhysicalDimension() override { return FImage->GetPhysicalDimension(); }
  TdxSize GetDesiredSizeAfterLoad() override { return FImage->GetDesiredSizeAfterLoad(); }
  bool GetShouldSetDesiredSizeAfterLoad() override { return FImage->GetShouldSetDesiredSizeAfterLoad(); }
  void SetDesiredSizeAfterLoad(const TdxSize& AValue) override { FImage->SetDesiredSizeAfterLoad(AValue); }
  void SetShouldSetDesiredSizeAfterLoad(bool AValue) override { FImage->SetShouldSetDesiredSizeAfterLoad(AValue); }
  void SetSuppressStore(bool AValue) override { FImage->SetSuppressStore(AValue); }
  TdxSize UnitsToTwips(const TdxSize& ASize) override { return FImage->UnitsToTwips(ASize); }
  TdxSize UnitsToHundredthsOfMillimeter(const TdxSize& ASize) override {
    return FImage->UnitsToHundredthsOfMillimeter(ASize);
  }
  TdxSize CalculateImageSizeInModelUnits(const IdxDocumentModelUnitConverter& AUnitConverter) override {
    return FImage->CalculateImageSizeInModelUnits(AUnitConverter);
  }
  bool CanGetImageBytes(TdxOfficeImageFormat AFormat) override { return FImage->CanGetImageBytes(AFormat); }
  std::unique_ptr<TdxMemoryStream> GetImageBytesStream(TdxOfficeImageFormat AFormat) override {
    return FImage->GetImageBytesStream(AFormat);
  }
  bool IsExportSupported(TdxOfficeImageFormat AFormat) override { return FImage->IsExportSupported(AFormat); }
  std::unique_ptr<TdxMemoryStream> GetEmfImageBytesStream() override { return FImage->GetEmfImageBytesStream(); }
  std::unique_ptr<TdxMemoryStream> GetWmfImageBytesStream() override { return FImage->GetWmfImageBytesStream(); }
  std::vector<uint8_t> GetEmfImageBytes() override { return FImage->GetEmfImageBytes(); }
  std::vector<uint8_t> GetWmfImageBytes() override { return FImage->GetWmfImageBytes(); }
  int32_t CalculateCrc32() override { return FImage->CalculateCrc32(); }
  TdxSize GetSize() override { return FImage->GetSize(); }
  TdxOfficeImage* DrawnPicture(TdxFontCache& AFontCache) override { return FImage->DrawnPicture(AFontCache); }

  // Within the own cache.
  std::unique_ptr<TdxOfficeImage> Clone() override { return Clone(FOwner); }
  // Into AOwner's cache, which takes a copy of the picture only when it does not
  // hold the same picture already.
  std::unique_ptr<TdxOfficeImageReference> Clone(TdxImageCache* AOwner) const;
  virtual std::unique_ptr<TdxOfficeImageReference> CreateClone(TdxImageCache* AOwner, TdxOfficeImage* AImage) const;
  virtual void ReplaceImage(TdxOfficeImage* AImage) { FImage = AImage; }
  virtual void RaiseNativeImageChanging() { FOnNativeImageChanging.Invoke(FImage); }
  virtual void RaiseNativeImageChanged(const TdxSize& ADesiredImageSizeInTwips);

  TdxNativeImageChangedEvent& OnNativeImageChanged() { return FOnNativeImageChanged; }
  TdxNotifyEvent& OnNativeImageChanging() { return FOnNativeImageChanging; }

private:
  TdxOfficeImage* FImage;
  TdxImageCache* FOwner;
  TdxNativeImageChangedEvent FOnNativeImageChanged;
  TdxNotifyEvent FOnNativeImageChanging;
};

// The document's pictures, each distinct one once. Pictures are found by their
// CRC-32 and then compared byte by byte, so two different pictures that happen
// to share a checksum never share an entry.
class TdxImageCache {
public:
  // Stores the picture under its checksum and tells the picture the checksum.
  TdxOfficeImage* AddImage(std::unique_ptr<TdxOfficeImage> AImage, int32_t ACrc32);
  // The stored picture with the checksum that is the same picture as ALike.
  TdxOfficeImage* GetImage(int32_t ACrc32, TdxOfficeImage& ALike);
  // The checksum this very picture is stored under, -1 when it is not here.
  int32_t GetCrc32(const TdxOfficeImage* AImage) const;
  // The stored picture equal to AImage, or AImage itself once stored.
  TdxOfficeImage* FindOrAdd(std::unique_ptr<TdxOfficeImage> AImage);
  int32_t Count() const;
  void Clear() { FImages.clear(); }

private:
  std::multimap<int32_t, std::unique_ptr<TdxOfficeImage>> FImages;
};

// What a writer of a format that cannot keep what a picture carries writes for it: the
// picture it is drawn as, else the picture itself.
TdxOfficeImage& PictureToWrite(TdxOfficeImage& AImage, TdxFontCache& AFontCache);
