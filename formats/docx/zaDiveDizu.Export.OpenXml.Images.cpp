// Pictures stored in the package: one entry per picture and part, named by a counter
// that runs over the whole save, its extension and content type those of the bytes
// actually stored. A reference and its picture are one picture.
#include "formats/docx/zaDiveDizu.Export.OpenXml.h"

#include "foundation/zaDiveDizu.Options.Export.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Stream.h"
#include "platform/Platform.Unicode.h"
#include "platform/Platform.XmlWriter.h"

namespace {

using F = TdxOfficeImageFormat;

struct TStoredFormat {
  F Format;
  std::string_view Extension;
  std::string_view ContentType;
};

// The formats a package stores pictures in, with their registered content types.
constexpr TStoredFormat StoredFormats[] = {
    {F::Bmp, "bmp", "image/bmp"},    {F::Emf, "emf", "image/x-emf"},  {F::Gif, "gif", "image/gif"},
    {F::Icon, "ico", "image/x-icon"}, {F::Jpeg, "jpg", "image/jpeg"}, {F::Png, "png", "image/png"},
    {F::Tiff, "tif", "image/tiff"},  {F::Wmf, "wmf", "image/x-wmf"},
};

const TStoredFormat& StoredFormatInfo(F AFormat) {
  for (const TStoredFormat& format : StoredFormats)
    if (format.Format == AFormat) return format;
  return StoredFormatInfo(F::Png);
}

// A bitmap in memory is stored as a BMP file, an Exif picture (a JPEG file with Exif
// data) as JPEG, anything without a format of its own as PNG.
F StoredFormatOf(F ARawFormat) {
  switch (ARawFormat) {
    case F::MemoryBmp: return F::Bmp;
    case F::Exif: return F::Jpeg;
    case F::None: return F::Png;
    default: return ARawFormat;
  }
}

struct TStoredImage {
  F Format;
  std::vector<uint8_t> Bytes;
};

// The picture itself behind a reference to it.
TdxOfficeImage& BaseImage(TdxOfficeImage& AImage) {
  auto* reference = dynamic_cast<TdxOfficeImageReference*>(&AImage);
  return reference && reference->Image() ? *reference->Image() : AImage;
}

// The picture's own file as it was read (pixels as a BMP file), so nothing is encoded
// again; a picture of no known format, or without data, as PNG. The format named is
// always that of the bytes.
TStoredImage StoreImage(TdxOfficeImage& AImage) {
  TdxOfficeImage& image = BaseImage(AImage);
  const F raw = image.GetRawFormat();
  if (raw != F::None)
    if (std::vector<uint8_t> data = image.StoredData(); !data.empty()) return {StoredFormatOf(raw), std::move(data)};
  return {F::Png, image.GetImageBytesSafe(F::Png)};
}

}  // namespace

std::string TdxOpenXmlExporter::GetImageContentType(TdxOfficeImageFormat AFormat) {
  return std::string(StoredFormatInfo(StoredFormatOf(AFormat)).ContentType);
}

TdxString TdxOpenXmlExporter::GetImageExtension(TdxOfficeImage& AImage) {
  return Utf8ToUtf16(StoredFormatInfo(StoredFormatOf(BaseImage(AImage).GetRawFormat())).Extension);
}

std::vector<uint8_t> TdxOpenXmlExporter::GetImageBytes(TdxOfficeImage& AImage) { return StoreImage(AImage).Bytes; }

std::unique_ptr<TdxMemoryStream> TdxOpenXmlExporter::GetImageBytesStream(TdxOfficeImage& AImage) {
  return std::make_unique<TdxMemoryStream>(GetImageBytes(AImage));
}

std::string TdxOpenXmlExporter::ExportImageData(TdxOfficeImage& AImage) {
  TdxExportedImageTable& exported = GetExportedImageTable();
  TdxOfficeImage& image = BaseImage(AImage);
  if (const auto found = exported.find(&image); found != exported.end()) return found->second;
  const std::string imageId = GenerateImageId();
  TStoredImage stored = StoreImage(image);
  const TStoredFormat& format = StoredFormatInfo(stored.Format);
  const std::string fileName = imageId + "." + std::string(format.Extension);
  if (!FUsedContentTypes.Contains(format.Extension))
    FUsedContentTypes.Add(std::string(format.Extension), std::string(format.ContentType));
  const bool alternateFolder = GetOptions().AlternateImageFolder();
  AddPackageContent((alternateFolder ? u"word\\media\\" : u"media\\") + Utf8ToUtf16(fileName), std::move(stored.Bytes));
  const std::string relationId = GenerateImageRelationId(imageId);
  GetImageRelationsTable().Add(relationId, (alternateFolder ? "/word/media/" : "/media/") + fileName);
  exported.emplace(&image, relationId);
  return relationId;
}

void TdxOpenXmlExporter::ExportImageData(TdxInlinePictureRun& ARun) {
  ExportImageReference(std::string_view(ExportImageData(ARun.GetImage())));
}

void TdxOpenXmlExporter::ExportImageReference(std::string_view ARelationId) {
  TdxXmlWriter& writer = *FDocumentContentWriter;
  writer.WriteStartElement("v", "imagedata", VmlNamespace);
  writer.WriteAttributeString("r", "id", RelsNamespace, ARelationId);
  writer.WriteAttributeString("o", "title", OfficeNamespace, "");
  writer.WriteEndElement();
}

void TdxOpenXmlExporter::ExportImageReference(TdxInlinePictureRun& ARun) { ExportImageAsDrawing(ARun); }

void TdxOpenXmlExporter::ExportImageReference(TdxFloatingObjectAnchorRun& ARun) {
  if (auto* picture = dynamic_cast<TdxPictureFloatingObjectContent*>(&ARun.GetContent()))
    ExportImageReference(std::string_view(ExportImageData(picture->Image())));
}
