/*
 * Turns picture data read from RTF into an image reference tied to the document model. Each stream
 * loader passes its creation call to Decoded, which gives null for unusable data, and KeepDecoded
 * stores only a real image. A failed load therefore raises no platform error and leaves the
 * reference held before it in place.
 */
#include "formats/rtf/zaDiveDizu.Import.Rtf.ImageInfo.h"

#include "foundation/zaDiveDizu.Utils.ImageHelpers.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

namespace {

// A picture whose data does not decode, or decodes to nothing, is no picture.
template <class TCreate>
std::unique_ptr<TdxOfficeImage> Decoded(TCreate ACreate) {
  try {
    std::unique_ptr<TdxOfficeImage> image = ACreate();
    if (!image) return nullptr;
    // Asked for inside the try block, so that data failing only when the handle is made is caught
    // here and not at a later use.
    image->HandleNeeded();
    if (image->Empty() || image->Size().cx <= 0 || image->Size().cy <= 0) return nullptr;
    return image;
  } catch (const EPlatformException&) {
    return nullptr;
  }
}

}  // namespace

TdxRtfImageInfo::TdxRtfImageInfo(TdxDocumentModel* ADocumentModel) : FDocumentModel(ADocumentModel) {}

TdxRtfImageInfo::~TdxRtfImageInfo() = default;

void TdxRtfImageInfo::CreateImage(TdxOfficeImage* ABaseImage) {
  // Refers to an image already at hand, so nothing is decoded or checked on this path.
  SetRtfImage(std::make_unique<TdxOfficeImageReference>(&FDocumentModel->ImageCache(), ABaseImage));
}

void TdxRtfImageInfo::SetRtfImage(std::unique_ptr<TdxOfficeImageReference> AValue) { FRtfImage = std::move(AValue); }

void TdxRtfImageInfo::KeepDecoded(std::unique_ptr<TdxOfficeImage> AImage) {
  if (AImage) SetRtfImage(FDocumentModel->CreateImage(std::move(AImage)));
}

void TdxRtfImageInfo::LoadImageFromStream(TdxStream& AStream) {
  KeepDecoded(Decoded([&] { return TdxImageLoaderHelper::ImageFromStream(AStream); }));
}

void TdxRtfImageInfo::LoadDibFromStream(TdxStream& AStream, int32_t AWidth, int32_t ABytesInLine, int32_t AHeight) {
  KeepDecoded(Decoded([&] { return TdxDibHelper::CreateDib(AStream, AWidth, AHeight, ABytesInLine); }));
}

void TdxRtfImageInfo::LoadBitmapFromStream(TdxStream& AStream, int32_t AWidth, int32_t ABytesInLine,
                                           int32_t ABitsPerPixel, int32_t AColorPlanesCount, int32_t AHeight) {
  KeepDecoded(Decoded([&] {
    return TdxBitmapHelper::CreateBitmap(AStream, AWidth, AHeight, ABytesInLine, ABitsPerPixel, AColorPlanesCount);
  }));
}

void TdxRtfImageInfo::LoadMetafileFromStream(TdxMemoryStream& AStream, int32_t AMapMode, int32_t APictureWidth,
                                             int32_t APictureHeight) {
  std::unique_ptr<TdxOfficeImage> image =
      Decoded([&] { return TdxMetafileHelper::CreateMetafile(AStream, AMapMode, APictureWidth, APictureHeight); });
  // A failed decode leaves a null image, for which the cast also gives null, so the sizing is
  // skipped.
  auto* metafile = dynamic_cast<TdxOfficeMetafile*>(image.get());
  if (metafile && (APictureWidth <= 0 || APictureHeight <= 0)) {
    // Only a missing side is measured. With a width of 5000, a height of 0 and a measured size of
    // 8000 by 6000, the metafile gets 5000 by 6000.
    TdxSize size = TdxMetafilePhysicalDimensionCalculator().Calculate(metafile, AStream.Data());
    if (APictureWidth > 0) size.cx = APictureWidth;
    if (APictureHeight > 0) size.cy = APictureHeight;
    metafile->SetMetafileSizeInHundredthsOfMillimeter(size);
  }
  KeepDecoded(std::move(image));
}
