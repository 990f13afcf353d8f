#pragma once

// A "pict" group: picture keywords, then the picture's bytes as hexadecimal text or
// binary data. When the group ends its owner asks for the picture as an image info.

#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationStringValue.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.ImageInfo.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.ParserState.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.ShapeProperties.h"

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class TdxCodePageCharacterDecoder;
class TdxOfficeImage;
class IdxDocumentModelUnitConverter;

enum class TdxPictureSourceType : uint8_t {
  Emf = 0, Png = 1, Jpeg = 2, Mac = 3, PmmMetafile = 4, Wmf = 5, WindowsDib = 6, WindowsBmp = 7
};

// Hexadecimal text in pairs of digits, one byte each; spaces between digits are
// skipped and an odd last digit is dropped.
class TdxHexContentDestination : public TzaDiveDizuRtfDestinationBase {
public:
  using TzaDiveDizuRtfDestinationBase::TzaDiveDizuRtfDestinationBase;

protected:
  void ProcessCharCore(char16_t AChar) override;
  void ProcessBinCharCore(char AChar) override = 0;
  // "0"-"9" 0-9, letters 10 upwards in alphabetical order, anything else 0.
  static int32_t DigitValue(char16_t AChar);

private:
  int32_t FVal = 0;
  bool FFirstPosition = true;
};

// Everything one picture group collects; nested groups share it.
struct TdxPictureDestinationInfo {
  TdxPictureSourceType FPictureSourceType = TdxPictureSourceType::WindowsBmp;
  // Pixels for bitmaps, hundredths of a millimetre for metafiles; -1 until given.
  int32_t FPictureWidth = -1;
  int32_t FPictureHeight = -1;
  // Twips; -1 until given.
  int32_t FDesiredPictureWidth = -1;
  int32_t FDesiredPictureHeight = -1;
  int32_t FScaleX = 100;
  int32_t FScaleY = 100;
  int32_t FBmpBitsPerPixel = 1;
  int32_t FBmpColorPlanes = 1;
  int32_t FBmpBytesInLine = 0;
  int32_t FWmfMapMode = 1;
  // The picture's bytes; their CRC-32 is taken once the group ends.
  std::vector<uint8_t> FPictureStream;
  TdxRtfShapeProperties FProperties;
  TdxString FImageUri;
};

// Pictures already decoded in one document, by the CRC-32 of their RTF bytes and the
// keywords that shape their decoding; equal bytes are confirmed before sharing, so
// two pictures that only share a checksum never share an image.
class TdxRtfPictureCache {
public:
  // Source type, sizes, bitmap layout and mapping mode as the keywords gave them.
  using TLayout = std::array<int32_t, 7>;
  static TLayout LayoutOf(const TdxPictureDestinationInfo& AInfo);

  TdxOfficeImage* Find(uint32_t ACrc32, const TdxPictureDestinationInfo& AInfo) const;
  void Add(uint32_t ACrc32, const TLayout& ALayout, std::vector<uint8_t> ABytes, TdxOfficeImage* AImage);

private:
  struct TEntry {
    std::vector<uint8_t> FBytes;
    TLayout FLayout;
    TdxOfficeImage* FImage;
  };
  std::unordered_multimap<uint32_t, TEntry> FEntries;
};

// Picture units: pixels at a resolution, or hundredths of a millimetre.
class TdxRtfPictureUnitsConverter {
public:
  virtual ~TdxRtfPictureUnitsConverter() = default;
  virtual int32_t UnitsToTwips(int32_t AValue) const = 0;
  virtual int32_t UnitsToModelUnits(int32_t AValue, const IdxDocumentModelUnitConverter& AUnitConverter) const = 0;
};

class TdxPictureDestination : public TdxHexContentDestination {
public:
  explicit TdxPictureDestination(TdxRtfImporter& AImporter);
  ~TdxPictureDestination() override;

  TdxRtfDestinationPtr CreateClone() override;
  // The decoder of the group's start comes back.
  void BeforePopRtfState() override;
  // The picture, or null when the group held no bytes or they do not decode. Closes
  // the picture data: a second call gives null.
  std::unique_ptr<TdxRtfImageInfo> GetImageInfo();

  TdxPictureDestinationInfo& Info() const { return *FInfo; }
  const std::shared_ptr<TdxPictureDestinationInfo>& SharedInfo() const { return FInfo; }
  TdxPictureSourceType GetPictureSourceType() const { return FInfo->FPictureSourceType; }
  int32_t GetWmfMapMode() const { return FInfo->FWmfMapMode; }

  // "pict": a picture destination becomes current.
  static void PictureKeywordHandler(TdxRtfImporter& AImporter, int32_t AParameterValue, bool AHasParameter);
  static const TdxKeywordTranslatorTable& PictureKeywordHT();

protected:
  void ProcessBinCharCore(char AChar) override;
  const TdxKeywordTranslatorTable* GetKeywordHT() const override { return &PictureKeywordHT(); }

private:
  TdxPictureDestination(TdxRtfImporter& AImporter, std::shared_ptr<TdxPictureDestinationInfo> AInfo);

  std::unique_ptr<TdxRtfImageInfo> LoadPicture();
  void LoadPictureCore(TdxRtfImageInfo& AImageInfo);
  void LoadMetafile(TdxRtfImageInfo& AImageInfo, TdxMemoryStream& AStream);
  void LoadImage(TdxRtfImageInfo& AImageInfo, TdxMemoryStream& AStream);
  void ValidateImageSize(TdxOfficeImage& AImage);
  void LoadImageInUnits(TdxRtfImageInfo& AImageInfo, const TdxRtfPictureUnitsConverter& AConverter);
  void LoadMetafileImageInUnits(TdxRtfImageInfo& AImageInfo, const TdxRtfPictureUnitsConverter& AConverter);

  std::shared_ptr<TdxPictureDestinationInfo> FInfo;
  std::unique_ptr<TdxCodePageCharacterDecoder> FOldDecoder;
};

// "dximageuri": the group's text becomes the picture's address. The address is data:
// it is never opened here.
class TdxDxImageUriDestination : public TdxStringValueDestination {
public:
  TdxDxImageUriDestination(TdxRtfImporter& AImporter, std::shared_ptr<TdxPictureDestinationInfo> APicture);
  void AfterPopRtfState() override;

protected:
  std::shared_ptr<TdxStringValueDestination> CreateEmptyClone() override;
  bool ProcessKeywordCore(std::string_view, int32_t, bool) override { return false; }
  bool ProcessLiteralCharCore(char) override { return false; }

private:
  std::shared_ptr<TdxPictureDestinationInfo> FPicture;
};
