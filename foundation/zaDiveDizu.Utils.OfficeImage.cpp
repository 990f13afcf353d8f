/*
 * Loads pictures from streams, measures them, converts them to other byte formats and shares equal
 * ones within a document. Loading detects the format from the bytes and picks the image class, and
 * the metafile classes then override the size and export methods. Most size methods start from
 * GetSizeInOriginalUnits: raster pictures scale it by their resolution, while metafiles already
 * measure in hundredths of a millimetre. The checksum is computed on demand and dropped when the
 * picture changes. TdxImageCache files pictures under it, and references point at the cached
 * pictures without owning them.
 */
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"

#include "foundation/zaDiveDizu.Utils.CheckSumStream.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.Strs.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "foundation/zaDiveDizu.Utils.Rounding.h"
#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "platform/Platform.Metafile.h"
#include "platform/Platform.MetafilePlayer.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

constexpr float DefaultResolution = 96;

// The enum value is the row index, so FormatTable must keep one row per value in enum order.
const TdxOfficeImage::TFormatInfo& InfoOf(TdxOfficeImageFormat AFormat) {
  return TdxOfficeImage::FormatTable[static_cast<size_t>(AFormat)];
}

// The pixels of a picture, a metafile drawn into pixels.
TdxBitmap PixelsOf(TdxSmartImage& AImage) {
  if (const TdxMetafile* metafile = AImage.Metafile()) return RenderMetafile(*metafile, metafile->SizeInPixels());
  const TdxBitmap* bitmap = AImage.Bitmap();
  if (!bitmap) throw EPlatformImageError(u"The image data cannot be decoded");
  return *bitmap;
}

// Two pictures are the same when their stored bytes are.
bool SamePicture(TdxOfficeImage& A, TdxOfficeImage& B) {
  // The address test comes first, so a picture compared with itself needs no byte comparison.
  return &A == &B || A.StoredData() == B.StoredData();
}

}  // namespace

TdxString TdxOfficeImage::GetContentType(TdxOfficeImageFormat AImageFormat) {
  return TdxString(InfoOf(AImageFormat).ContentType);
}

TdxString TdxOfficeImage::GetExtension(TdxOfficeImageFormat AImageFormat) {
  return TdxString(InfoOf(AImageFormat).Extension);
}

TdxOfficeImageFormat TdxOfficeImage::FormatOf(TdxImageDataFormat ADataFormat) {
  // A kind that has no row ends as None, just as dxImageUnknown does through the first row.
  for (const TFormatInfo& info : FormatTable)
    if (info.DataFormat == ADataFormat) return info.Format;
  return TdxOfficeImageFormat::None;
}

TdxImageDataFormat TdxOfficeImage::DataFormatOf(TdxOfficeImageFormat AImageFormat) {
  return InfoOf(AImageFormat).DataFormat;
}

std::unique_ptr<TdxOfficeImage> TdxOfficeImage::CreateImage(TdxStream& AStream) {
  const int64_t position = AStream.Position();
  std::vector<uint8_t> data = AStream.ReadToEnd();
  // Rewinding before detection means that each failing exit leaves the stream where the caller had
  // it; only success moves it to the end.
  AStream.SetPosition(position);
  const TdxImageDataFormat format = DetectImageDataFormat(data);
  if (format == TdxImageDataFormat::dxImageUnknown)
    throw EzaDiveDizuException(GetResString(szaDiveDizuExceptionInvalidImageFile));
  // EMF and WMF need their own classes because their units differ. Other kinds with a table row
  // share the base class, and a recognised kind without a row leaves the pointer null.
  std::unique_ptr<TdxOfficeImage> image;
  if (format == TdxImageDataFormat::dxImageEmf)
    image = std::make_unique<TdxOfficeEmfImage>();
  else if (format == TdxImageDataFormat::dxImageWmf)
    image = std::make_unique<TdxOfficeWmfImage>();
  else if (FormatOf(format) != TdxOfficeImageFormat::None)
    image = std::make_unique<TdxOfficeImage>();
  if (!image) return nullptr;
  try {
    image->LoadFromBytes(std::move(data));
    image->HandleNeeded();  // data that only looks like a picture does not get in
  } catch (const EPlatformException&) {
    return nullptr;
  }
  AStream.Seek(0, TdxSeekOrigin::End);
  return image;
}

// Makes a plain TdxOfficeImage, so a subclass that needs its own behaviour in the copy has to
// override this.
std::unique_ptr<TdxOfficeImage> TdxOfficeImage::Clone() {
  auto clone = std::make_unique<TdxOfficeImage>();
  clone->Assign(*this);
  // A copy into another document must still be left out of storage.
  clone->FSuppressStore = FSuppressStore;
  clone->FSuppressStorePlaceholder = FSuppressStorePlaceholder;
  return clone;
}

void TdxOfficeImage::Changed() {
  // The checksum is dropped before the listeners run, so one that asks for it gets a fresh value.
  FCrc32.reset();
  FOnChanged.Invoke(this);
}

// Raises each side to at least 1, so {0, 40} becomes {1, 40}; negative sides become 1 too.
TdxSize TdxOfficeImage::EnsureNonZeroSize(const TdxSize& ASize) {
  return {std::max(ASize.cx, 1), std::max(ASize.cy, 1)};
}

TdxSize TdxOfficeImage::GetSizeInPixels() {
  return EnsureNonZeroSize(Size());
}

bool TdxOfficeImage::GetSuppressStore() {
  // Two separate flags are kept: the placeholder's applies until the picture is loaded, then the
  // picture's own takes over.
  return GetIsLoaded() ? FSuppressStore : FSuppressStorePlaceholder;
}

float TdxOfficeImage::GetHorizontalResolution() {
  return HorizontalResolution().value_or(DefaultResolution);
}

float TdxOfficeImage::GetVerticalResolution() {
  return VerticalResolution().value_or(DefaultResolution);
}

TdxSizeF TdxOfficeImage::GetPhysicalDimension() {
  return PhysicalDimension().value_or(TdxSizeF{});
}

// Fractions are cut off, so 100.9 gives 100. A picture without a physical dimension counts as {0,
// 0} and comes out as {1, 1}.
TdxSize TdxOfficeImage::GetSizeInOriginalUnits() {
  const TdxSizeF size = GetPhysicalDimension();
  return EnsureNonZeroSize({TdxRounding::Trunc(size.cx), TdxRounding::Trunc(size.cy)});
}

// An inch has 1440 twips, so 100 pixels at 300 DPI give 100 * 1440 / 300 = 480. Fractions are cut
// off.
TdxSize TdxOfficeImage::UnitsToTwips(const TdxSize& ASize) {
  return EnsureNonZeroSize({TdxRounding::Trunc(ASize.cx * 1440.0L / GetHorizontalResolution()),
                            TdxRounding::Trunc(ASize.cy * 1440.0L / GetVerticalResolution())});
}

// An inch is 2540 hundredths of a millimetre. This rounds where UnitsToTwips truncates: 100 pixels
// at 96 DPI are 2645.83 and give 2646.
TdxSize TdxOfficeImage::UnitsToHundredthsOfMillimeter(const TdxSize& ASize) {
  return EnsureNonZeroSize({TdxRounding::Round(ASize.cx * 2540.0L / GetHorizontalResolution()),
                            TdxRounding::Round(ASize.cy * 2540.0L / GetVerticalResolution())});
}

TdxSize TdxOfficeImage::CalculateImageSizeInModelUnits(const IdxDocumentModelUnitConverter& AUnitConverter) {
  return EnsureNonZeroSize(
      AUnitConverter.PixelsToModelUnits(GetSizeInOriginalUnits(), GetHorizontalResolution(), GetVerticalResolution()));
}

// Answers at once and ignores the timeout; a picture whose data arrives later has to override
// this.
bool TdxOfficeImage::EnsureLoadComplete(int64_t) {
  return true;
}

std::unique_ptr<TdxMemoryStream> TdxOfficeImage::StreamOf(std::vector<uint8_t> ABytes) {
  return std::make_unique<TdxMemoryStream>(std::move(ABytes));
}

std::vector<uint8_t> TdxOfficeImage::GetEmfImageBytes() {
  // An EMF is returned as stored, which keeps its records; other pictures are drawn into a new EMF
  // as pixels.
  if (ImageDataFormat() == TdxImageDataFormat::dxImageEmf) return StoredData();
  return TdxMetafile::CreateEmf(PixelsOf(*this));
}

std::vector<uint8_t> TdxOfficeImage::GetWmfImageBytes() {
  const TdxBitmap pixels = PixelsOf(*this);
  // The size passed along is one larger each way than the bitmap: 100 x 50 pixels go with 101 x
  // 51.
  return TdxMetafile::CreateWmfBits(pixels, {pixels.Width + 1, pixels.Height + 1});
}

std::unique_ptr<TdxMemoryStream> TdxOfficeImage::GetEmfImageBytesStream() {
  return StreamOf(GetEmfImageBytes());
}

std::unique_ptr<TdxMemoryStream> TdxOfficeImage::GetWmfImageBytesStream() {
  return StreamOf(GetWmfImageBytes());
}

// The two metafile formats go through virtual methods, so a subclass changes them by overriding
// GetWmfImageBytes or GetEmfImageBytes. The rest are encoded by the platform.
std::unique_ptr<TdxMemoryStream> TdxOfficeImage::GetImageBytesStream(TdxOfficeImageFormat AImageFormat) {
  if (AImageFormat == TdxOfficeImageFormat::Wmf) return GetWmfImageBytesStream();
  if (AImageFormat == TdxOfficeImageFormat::Emf) return GetEmfImageBytesStream();
  return StreamOf(Encode(DataFormatOf(AImageFormat)));
}

std::unique_ptr<TdxMemoryStream> TdxOfficeImage::GetImageBytesStreamSafe(TdxOfficeImageFormat AImageFormat) {
  try {
    return GetImageBytesStream(AImageFormat);
  } catch (const EPlatformException&) {
  } catch (const std::bad_alloc&) {
  }
  // Only lack of memory is translated here; a platform exception raised by the PNG attempt reaches
  // the caller.
  try {
    return GetImageBytesStream(TdxOfficeImageFormat::Png);
  } catch (const std::bad_alloc&) {
    throw EPlatformImageError(u"The picture is too large");
  }
}

std::vector<uint8_t> TdxOfficeImage::GetImageBytesSafe(TdxOfficeImageFormat AImageFormat) {
  return GetImageBytesStreamSafe(AImageFormat)->TakeData();
}

int32_t TdxOfficeImage::CalculateCrc32() {
  if (FCrc32) return *FCrc32;
  // The scratch stream only gives the checksum stream something to write to; its content is
  // discarded.
  TdxMemoryStream scratch;
  TdxCrc32Stream stream(scratch);
  SaveToStream(stream);
  FCrc32 = static_cast<int32_t>(stream.WriteCheckSum());
  return *FCrc32;
}

// Unlike GetSizeInPixels, this does not raise the sides to 1, so an empty picture can give an
// empty client rectangle.
TdxSize TdxOfficeImage::GetSizeInImageUnits() {
  return Size();
}

TdxRect TdxOfficeImage::GetClientRectInImageUnits() {
  const TdxSize size = GetSizeInImageUnits();
  return TdxRect::CreateSize(0, 0, size.cx, size.cy);
}

void TdxOfficeImage::AssignFromSmartImage(TdxSmartImage& ASmartImage) {
  FreeHandle();
  Assign(ASmartImage);
  // These fields are copied after Assign because a call to Changed would clear the checksum again.
  // Other kinds of source leave them untouched.
  if (auto* source = dynamic_cast<TdxOfficeImage*>(&ASmartImage)) {
    FCrc32 = source->CalculateCrc32();
    FDesiredSizeAfterLoad = source->FDesiredSizeAfterLoad;
    FIsLoaded = source->FIsLoaded;
    FShouldSetDesiredSizeAfterLoad = source->FShouldSetDesiredSizeAfterLoad;
    FSuppressStore = source->FSuppressStore;
    FSuppressStorePlaceholder = source->FSuppressStorePlaceholder;
    FUri = source->FUri;
  }
  HandleNeeded();
}

std::unique_ptr<TdxOfficeMetafile> TdxOfficeMetafile::CreateSize(int32_t AWidth, int32_t AHeight) {
  auto metafile = std::make_unique<TdxOfficeEmfImage>();
  metafile->LoadFromBytes(TdxMetafile::CreateEmptyEmf({AWidth, AHeight}));
  return metafile;
}

std::unique_ptr<TdxOfficeMetafile> TdxOfficeMetafile::CreateFromStream(TdxStream& AStream) {
  // The stream is read to its end and, unlike in CreateImage, is not put back on failure.
  std::vector<uint8_t> data = AStream.ReadToEnd();
  std::unique_ptr<TdxOfficeMetafile> metafile;
  // Whatever is not an enhanced metafile is tried as WMF; the Metafile() test below rejects data
  // that is neither.
  if (TdxMetafile::IsEnhanced(data))
    metafile = std::make_unique<TdxOfficeEmfImage>();
  else
    metafile = std::make_unique<TdxOfficeWmfImage>();
  metafile->LoadFromBytes(std::move(data));
  if (!metafile->Metafile()) throw EPlatformImageError(u"The image data cannot be decoded");
  return metafile;
}

void TdxOfficeMetafile::FreeHandle() {
  TdxOfficeImage::FreeHandle();
  // The cached size belongs to the released picture, so the {-1, -1} marker forces a new
  // measurement.
  FMetafileSizeInHundredthsOfMillimeter = MetafileSizeInHundredthsOfMillimeterInvalidValue;
}

void TdxOfficeMetafile::Changed() {
  // Reset before the base class notifies, so that listeners measure the new picture and not the
  // old one.
  FMetafileSizeInHundredthsOfMillimeter = MetafileSizeInHundredthsOfMillimeterInvalidValue;
  TdxOfficeImage::Changed();
}

// Measures once and keeps the result. Without a metafile the field stays at the marker, so a later
// call tries again, and the caller gets {1, 1}. A size set from outside stands until Changed or
// FreeHandle resets it.
TdxSize TdxOfficeMetafile::GetMetafileSizeInHundredthsOfMillimeter() {
  if (FMetafileSizeInHundredthsOfMillimeter == MetafileSizeInHundredthsOfMillimeterInvalidValue && Metafile()) {
    const TdxSizeF size = GetPhysicalDimension();
    FMetafileSizeInHundredthsOfMillimeter =
        EnsureNonZeroSize({TdxRounding::Round(size.cx), TdxRounding::Round(size.cy)});
  }
  return EnsureNonZeroSize(FMetafileSizeInHundredthsOfMillimeter);
}

std::vector<uint8_t> TdxOfficeMetafile::GetWmfImageBytes() {
  const std::unique_ptr<TdxOfficeImage> clone = Clone();
  const TdxBitmap pixels = PixelsOf(*clone);
  // Passes the exact pixel size, without the extra pixel the base class adds, and 1 x 1 when the
  // width is 0.
  return TdxMetafile::CreateWmfBits(pixels, pixels.Width > 0 ? TdxSize{pixels.Width, pixels.Height} : TdxSize{1, 1});
}

// 72/127 is 1440/2540 reduced, so 2540 hundredths of a millimetre (one inch) give 1440 twips.
TdxSize TdxOfficeMetafile::UnitsToTwips(const TdxSize& ASize) {
  return EnsureNonZeroSize({TdxRounding::MulDiv(ASize.cx, 72, 127), TdxRounding::MulDiv(ASize.cy, 72, 127)});
}

TdxSize TdxOfficeMetafile::CalculateImageSizeInModelUnits(const IdxDocumentModelUnitConverter& AUnitConverter) {
  // No resolution is passed, because the original units are already a physical length.
  return EnsureNonZeroSize(AUnitConverter.HundredthsOfMillimeterToModelUnits(GetSizeInOriginalUnits()));
}

std::unique_ptr<TdxOfficeImage> TdxOfficeMetafile::Clone() {
  auto clone = std::make_unique<TdxOfficeMetafile>();
  clone->Assign(*this);
  return clone;
}

std::unique_ptr<TdxOfficeImage> TdxOfficeEmfImage::Clone() {
  auto clone = std::make_unique<TdxOfficeEmfImage>();
  clone->Assign(*this);
  return clone;
}

std::unique_ptr<TdxOfficeImage> TdxOfficeWmfImage::Clone() {
  auto clone = std::make_unique<TdxOfficeWmfImage>();
  clone->Assign(*this);
  return clone;
}

std::vector<uint8_t> TdxOfficeWmfImage::GetWmfImageBytes() {
  const std::unique_ptr<TdxOfficeImage> clone = Clone();
  const TdxMetafile* metafile = clone->Metafile();
  if (!metafile) return {};
  // The bits are copied into the result before the clone that holds the metafile is destroyed.
  return {metafile->Bits().begin(), metafile->Bits().end()};
}

std::unique_ptr<TdxOfficeImageReference> TdxOfficeImageReference::Clone(TdxImageCache* AOwner) const {
  // Within the same cache, or without a target, the new reference points at the same picture and
  // no cache is touched.
  if (AOwner == FOwner || !AOwner) return CreateClone(FOwner, FImage);
  int32_t crc = FOwner ? FOwner->GetCrc32(FImage) : -1;
  // -1 means that there is no owner or that it does not hold the picture. A picture really stored
  // under -1 merely has its checksum asked for again.
  if (crc == -1) crc = FImage->CalculateCrc32();
  TdxOfficeImage* image = AOwner->GetImage(crc, *FImage);
  // The target cache must own its pictures, so it gets a clone. The lookup has to come first,
  // since AddImage raises when an equal picture is present.
  if (!image) image = AOwner->AddImage(FImage->Clone(), crc);
  return CreateClone(AOwner, image);
}

// Virtual, so that a derived reference can have Clone produce its own class.
std::unique_ptr<TdxOfficeImageReference> TdxOfficeImageReference::CreateClone(TdxImageCache* AOwner,
                                                                              TdxOfficeImage* AImage) const {
  return std::make_unique<TdxOfficeImageReference>(AOwner, AImage);
}

void TdxOfficeImageReference::RaiseNativeImageChanged(const TdxSize& ADesiredImageSizeInTwips) {
  // The sender passed to listeners is the picture, not this reference.
  FOnNativeImageChanged.Invoke(FImage, TdxNativeImageChangedEventArgs(ADesiredImageSizeInTwips));
}

TdxOfficeImage* TdxImageCache::AddImage(std::unique_ptr<TdxOfficeImage> AImage, int32_t ACrc32) {
  if (!AImage) return nullptr;
  if (GetImage(ACrc32, *AImage)) TzaDiveDizuExceptions::ThrowInternalException();
  // Despite its name, this stores the checksum and compares nothing, so the caller must pass the
  // right one.
  AImage->CheckCrc32(ACrc32);
  return FImages.emplace(ACrc32, std::move(AImage))->second.get();
}

TdxOfficeImage* TdxImageCache::GetImage(int32_t ACrc32, TdxOfficeImage& ALike) {
  // Several different pictures may sit under one checksum, so the whole range is compared.
  const auto [first, last] = FImages.equal_range(ACrc32);
  for (auto it = first; it != last; ++it)
    if (SamePicture(*it->second, ALike)) return it->second.get();
  return nullptr;
}

int32_t TdxImageCache::GetCrc32(const TdxOfficeImage* AImage) const {
  // Searches by address, not content: an equal picture held in another object gives -1. The map is
  // keyed by checksum, so this walks the entries one by one.
  for (const auto& [crc, image] : FImages)
    if (image.get() == AImage) return crc;
  return -1;
}

TdxOfficeImage* TdxImageCache::FindOrAdd(std::unique_ptr<TdxOfficeImage> AImage) {
  if (!AImage) return nullptr;
  const int32_t crc = AImage->CalculateCrc32();
  // When an equal picture is found, AImage is destroyed on return, so callers must go on with the
  // returned pointer.
  if (TdxOfficeImage* found = GetImage(crc, *AImage)) return found;
  return AddImage(std::move(AImage), crc);
}

int32_t TdxImageCache::Count() const {
  return static_cast<int32_t>(FImages.size());
}

TdxOfficeImage& PictureToWrite(TdxOfficeImage& AImage, TdxFontCache& AFontCache) {
  TdxOfficeImage* drawn = AImage.DrawnPicture(AFontCache);
  return drawn ? *drawn : AImage;
}
