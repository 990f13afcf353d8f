#pragma once

// A picture as a reader found it: the decoded image (shared through the document's
// image cache), its natural size, its scales and whether it stands in the text. The
// RTF and DOCX readers fill it; nothing here depends on either format.

#include "platform/Platform.Geometry.h"

#include <cstdint>
#include <memory>

class TdxDocumentModel;
class TdxMemoryStream;
class TdxOfficeImage;
class TdxOfficeImageReference;
class TdxStream;

class TdxRtfImageInfo {
public:
  explicit TdxRtfImageInfo(TdxDocumentModel* ADocumentModel = nullptr);
  TdxRtfImageInfo(const TdxRtfImageInfo&) = delete;
  TdxRtfImageInfo& operator=(const TdxRtfImageInfo&) = delete;
  ~TdxRtfImageInfo();

  TdxDocumentModel* GetDocumentModel() const { return FDocumentModel; }
  // A new reference to ABaseImage, which must already be in the document's cache.
  void CreateImage(TdxOfficeImage* ABaseImage);
  void SetRtfImage(std::unique_ptr<TdxOfficeImageReference> AValue);

  // Each keeps nothing when the data does not decode or decodes to an empty image.
  // Any raster or metafile format.
  void LoadImageFromStream(TdxStream& AStream);
  // A device-independent bitmap body.
  void LoadDibFromStream(TdxStream& AStream, int32_t AWidth, int32_t ABytesInLine, int32_t AHeight);
  // A device-dependent bitmap body.
  void LoadBitmapFromStream(TdxStream& AStream, int32_t AWidth, int32_t ABytesInLine, int32_t ABitsPerPixel,
                            int32_t AColorPlanesCount, int32_t AHeight);
  // Sizes in hundredths of a millimetre, 0 or less for not given: a metafile without
  // both gets its size from its records, a given side replacing the calculated one.
  void LoadMetafileFromStream(TdxMemoryStream& AStream, int32_t AMapMode, int32_t APictureWidth,
                              int32_t APictureHeight);

  std::unique_ptr<TdxOfficeImageReference> FRtfImage;
  // Percent.
  int32_t FScaleX = 100;
  int32_t FScaleY = 100;
  // Model units.
  TdxSize FSizeInModelUnits;
  bool FPseudoInline = false;

private:
  // Adds a freshly decoded picture to the cache (or finds its equal there).
  void KeepDecoded(std::unique_ptr<TdxOfficeImage> AImage);

  TdxDocumentModel* FDocumentModel;
};
