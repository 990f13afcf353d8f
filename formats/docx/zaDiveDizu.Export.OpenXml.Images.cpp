// Pictures stored in the package: one entry per picture and part, named by a counter
// that runs over the whole save, its extension and content type those of the bytes
// actually stored.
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

// The picture's bytes in its stored format, or as PNG when it cannot be written so:
// the format named is always that of the bytes.
TStoredImage StoreImage(TdxOfficeImage& AImage) {
  const F format = StoredFormatOf(AImage.GetRawFormat());
  try {
    return {format, AImage.GetImageBytesStream(format)->TakeData()};
  } catch (const EPlatformException&) {
  } catch (const std::bad_alloc&) {
  }
  return {F::Png, AImage.GetImageBytesSafe(F::Png)};
}

}  // namespace

std::string TdxOpenXmlExporter::GetImageContentType(TdxOfficeImageFormat AFormat) {
  return std::string(StoredFormatInfo(StoredFormatOf(AFormat)).ContentType);
}

TdxString TdxOpenXmlExporter::GetImageExtension(TdxOfficeImage& AImage) {
  return Utf8ToUtf16(StoredFormatInfo(StoredFormatOf(AImage.GetRawFormat())).Extension);
}

std::vector<uint8_t> TdxOpenXmlExporter::GetImageBytes(TdxOfficeImage& AImage) { return StoreImage(AImage).Bytes; }

std::unique_ptr<TdxMemoryStream> TdxOpenXmlExporter::GetImageBytesStream(TdxOfficeImage& AImage) {
  return std::make_unique<TdxMemoryStream>(GetImageBytes(AImage));
}

std::string TdxOpenXmlExporter::ExportImageData(TdxOfficeImage& AImage) {
  TdxExportedImageTable& exported = GetExportedImageTable();
  if (const auto found = exported.find(&AImage); found != exported.end()) return found->second;
  const std::string imageId = GenerateImageId();
  TStoredImage stored = StoreImage(AImage);
  const TStoredFormat& format = StoredFormatInfo(stored.Format);
  const std::string fileName = imageId + "." + std::string(format.Extension);
  if (!FUsedContentTypes.Contains(format.Extension))
    FUsedContentTypes.Add(std::string(format.Extension), std::string(format.ContentType));
  const bool alternateFolder = GetOptions().AlternateImageFolder();
  AddPackageContent((alternateFolder ? u"word\\media\\" : u"media\\") + Utf8ToUtf16(fileName), std::move(stored.Bytes));
  const std::string relationId = GenerateImageRelationId(imageId);
  GetImageRelationsTable().Add(relationId, (alternateFolder ? "/word/media/" : "/media/") + fileName);
  exported.emplace(&AImage, relationId);
  return relationId;
}

std::string TdxOpenXmlExporter::ExportImageData(TdxOfficeImageReference& AImage) {
  return AImage.Image() ? ExportImageData(*AImage.Image()) : std::string();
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
