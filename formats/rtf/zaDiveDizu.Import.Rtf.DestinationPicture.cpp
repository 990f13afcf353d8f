/*
 * Collects the keywords and bytes of a picture group in one shared record and turns them into an
 * image with a scale and a model size. Keyword handlers reach the record through the importer's
 * current destination, while hexadecimal pairs and binary data append to its byte stream.
 * GetImageInfo then decodes the stream, or reuses an image from the import's cache, derives scale
 * and size from the keywords, and empties the stream. Clones for nested groups and the address
 * destination hold the same record, so what they gather is there when the picture is built.
 */
#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationPicture.h"

#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationShape.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "foundation/zaDiveDizu.Utils.CheckSumStream.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "foundation/zaDiveDizu.Utils.Rounding.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>

namespace {

// The resolution is a divisor and must not be 0. At 96 pixels per inch one pixel is 1440 / 96 = 15
// twips.
class TdxRtfPixelsToTwipsConverter : public TdxRtfPictureUnitsConverter {
public:
  explicit TdxRtfPixelsToTwipsConverter(int32_t ADpi) : FDpi(ADpi) {}
  int32_t UnitsToTwips(int32_t AValue) const override {
    // Widening comes before the multiplication, so a large pixel count does not overflow int32_t
    // on the way to twips.
    return TdxRounding::Round(static_cast<TdxExtended>(AValue) * 1440 / FDpi);
  }
  int32_t UnitsToModelUnits(int32_t AValue, const IdxDocumentModelUnitConverter& AUnitConverter) const override {
    return AUnitConverter.PixelsToModelUnits(AValue, static_cast<float>(FDpi));
  }

private:
  int32_t FDpi;
};

class TdxRtfHundredthsOfMillimeterConverter : public TdxRtfPictureUnitsConverter {
public:
  int32_t UnitsToTwips(int32_t AValue) const override {
    // An inch is 2540 hundredths of a millimetre or 1440 twips: 1000 units give 1440000 / 2540 =
    // 566.9, rounded to 567.
    return TdxRounding::Round(static_cast<TdxExtended>(AValue) * 1440 / 2540);
  }
  int32_t UnitsToModelUnits(int32_t AValue, const IdxDocumentModelUnitConverter& AUnitConverter) const override {
    return AUnitConverter.HundredthsOfMillimeterToModelUnitsRound(AValue);
  }
};

// Neither converter changes after construction, so one instance of each serves every picture.
const TdxRtfPixelsToTwipsConverter PixelConverter(96);
const TdxRtfHundredthsOfMillimeterConverter HundredthsOfMillimeterConverter;

// The scale times goal over natural size: the product in 64 bits, the result clamped.
int32_t ScaledBy(int32_t AScale, int32_t AGoal, int32_t ANatural) {
  // ANatural must not be 0; callers test it first. Scale 100 with goal 2880 and natural size 1440
  // gives 200, a picture at twice its size.
  return TdxRounding::Round(static_cast<TdxExtended>(static_cast<int64_t>(AScale) * AGoal) / ANatural);
}

// Asked of the decoded image, not of the keyword, so the bytes themselves decide which sizing rule
// applies.
bool IsMetafileFormat(TdxOfficeImageFormat AFormat) {
  return AFormat == TdxOfficeImageFormat::Emf || AFormat == TdxOfficeImageFormat::Wmf;
}

// The cast is unchecked: the current destination has to be a TdxPictureDestination, which holds
// for handlers reached through that class's own keyword table.
TdxPictureDestinationInfo& PictureInfo(TdxRtfImporter& AImporter) {
  return static_cast<TdxPictureDestination*>(AImporter.GetDestination())->Info();
}

// Being noreturn, it lets the handlers below go on as if their check had passed.
[[noreturn]] void Invalid() { TdxRtfImporter::ThrowInvalidRtfFile(); }

// A parameter the keyword cannot do without.
int32_t Required(int32_t AValue, bool AHasParameter) {
  if (!AHasParameter) Invalid();
  return AValue;
}

template <TdxPictureSourceType AType>
void SourceType(TdxRtfImporter& AImporter, int32_t, bool) {
  // A later type keyword in the same group replaces an earlier one.
  PictureInfo(AImporter).FPictureSourceType = AType;
}

// A bitmap type whose parameter, if any, must be 0.
template <TdxPictureSourceType AType>
void BitmapSourceType(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  if (AHasParameter && AValue != 0) Invalid();
  PictureInfo(AImporter).FPictureSourceType = AType;
}

void WindowsMetafile(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  TdxPictureDestinationInfo& info = PictureInfo(AImporter);
  info.FPictureSourceType = TdxPictureSourceType::Wmf;
  // Only the low byte is kept, so 264 (0x108) becomes 8. Without a parameter the record's mapping
  // mode stays as it was, 1 at the start.
  if (AHasParameter) info.FWmfMapMode = AValue & 0xFF;
}

void BitsPerPixel(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  // The bare keyword means 1 bit per pixel; a depth outside the list, such as 2, ends the import
  // with an error.
  const int32_t value = AHasParameter ? AValue : 1;
  constexpr int32_t Valid[] = {1, 4, 8, 16, 24, 32};
  if (std::find(std::begin(Valid), std::end(Valid), value) == std::end(Valid)) Invalid();
  PictureInfo(AImporter).FBmpBitsPerPixel = value;
}

void Planes(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  // Both a missing parameter and a value other than 1 are rejected, so the field can only hold 1.
  if (Required(AValue, AHasParameter) != 1) Invalid();
  PictureInfo(AImporter).FBmpColorPlanes = AValue;
}

// A size from -128 to -1 is a 16-bit value written as signed.
int32_t PictureDimension(int32_t AValue) { return AValue >= -128 && AValue <= -1 ? 65536 + AValue : AValue; }

// The target field is a template argument, so each table entry is a plain function without state.
// With ADimension set, -100 is stored as 65436, while -200 lies outside the corrected range and
// stays negative.
template <int32_t TdxPictureDestinationInfo::*AField, bool ADimension = false>
void Value(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  const int32_t value = Required(AValue, AHasParameter);
  PictureInfo(AImporter).*AField = ADimension ? PictureDimension(value) : value;
}

// Keeps a keyword known to the table while dropping its parameter.
void Ignored(TdxRtfImporter&, int32_t, bool) {}

void ImageUri(TdxRtfImporter& AImporter, int32_t, bool) {
  auto* picture = static_cast<TdxPictureDestination*>(AImporter.GetDestination());
  // The address destination gets shared ownership of the record, not a pointer to this
  // destination, so the address lands where LoadPicture looks for it.
  AImporter.SetDestination(std::make_shared<TdxDxImageUriDestination>(AImporter, picture->SharedInfo()));
}

void PictureProperties(TdxRtfImporter& AImporter, int32_t, bool) {
  // Refers to the record's own property set, the one GetImageInfo later searches for
  // "fPseudoInline".
  TdxRtfShapeProperties& properties = PictureInfo(AImporter).FProperties;
  AImporter.SetDestination(std::make_shared<TdxShapePropertyDestination>(AImporter, properties));
}

using I = TdxPictureDestinationInfo;
using T = TdxPictureSourceType;

// A group without a type keyword keeps the record's initial WindowsBmp and is decoded as a raw
// bitmap from the width, height and layout fields. No keyword here selects PmmMetafile.
const TdxKeywordTranslatorTable::TEntry PictureKeywords[] = {
    {"emfblip", SourceType<T::Emf>},
    {"pngblip", SourceType<T::Png>},
    {"jpegblip", SourceType<T::Jpeg>},
    {"macpict", SourceType<T::Mac>},
    {"wmetafile", WindowsMetafile},
    {"dibitmap", BitmapSourceType<T::WindowsDib>},
    {"wbitmap", BitmapSourceType<T::WindowsBmp>},
    {"wbmbitspixel", BitsPerPixel},
    {"wbmplanes", Planes},
    {"wbmwidthbytes", Value<&I::FBmpBytesInLine>},
    {"picw", Value<&I::FPictureWidth, true>},
    {"pich", Value<&I::FPictureHeight, true>},
    {"picwgoal", Value<&I::FDesiredPictureWidth>},
    {"pichgoal", Value<&I::FDesiredPictureHeight>},
    {"picscalex", Value<&I::FScaleX>},
    {"picscaley", Value<&I::FScaleY>},
    // cropping is not imported
    {"picscaled", Ignored},
    {"piccropt", Ignored},
    {"piccropb", Ignored},
    {"piccropl", Ignored},
    {"piccropr", Ignored},
    {"picbmp", Ignored},
    {"picbpp", Ignored},
    {"dximageuri", ImageUri},
    {"picprop", PictureProperties},
};

}  // namespace

// ---- hexadecimal content ----

int32_t TdxHexContentDestination::DigitValue(char16_t AChar) {
  // Letters past F count on from 16, so the result can exceed 15 and a pair can exceed one byte;
  // ProcessCharCore masks the sum for that reason.
  if (AChar >= u'0' && AChar <= u'9') return AChar - u'0';
  if (AChar >= u'a' && AChar <= u'z') return AChar - u'a' + 10;
  if (AChar >= u'A' && AChar <= u'Z') return AChar - u'A' + 10;
  return 0;
}

// Two calls make one byte: for "4d" the first stores 4 * 16 = 64 and the second emits 64 + 13 =
// 77. A space returns before the position flips, so "4 d" gives the same byte.
void TdxHexContentDestination::ProcessCharCore(char16_t AChar) {
  if (AChar == u' ') return;
  const int32_t digit = DigitValue(AChar);
  if (FFirstPosition) {
    FVal = digit * 16;
  } else {
    // The mask keeps the sum within a byte: "zz" is 35 * 16 + 35 = 595, which is emitted as 83.
    // The byte then takes the same path as binary data.
    ProcessBinCharCore(static_cast<char>((FVal + digit) & 0xFF));
  }
  FFirstPosition = !FFirstPosition;
}

// ---- the picture cache of one import ----

TdxRtfPictureCache::TLayout TdxRtfPictureCache::LayoutOf(const TdxPictureDestinationInfo& AInfo) {
  // Goal sizes and scales are left out on purpose of the key: they only affect sizing after
  // decoding, so the same bytes shown at two goal sizes share one image. A new field that changes
  // decoding has to be added here and to the length of TLayout.
  return {static_cast<int32_t>(AInfo.FPictureSourceType), AInfo.FPictureWidth, AInfo.FPictureHeight,
          AInfo.FBmpBitsPerPixel, AInfo.FBmpColorPlanes, AInfo.FBmpBytesInLine, AInfo.FWmfMapMode};
}

// Several entries may share a checksum, so each is compared by layout and then by its full bytes.
// The record must therefore still hold its stream when this is called.
TdxOfficeImage* TdxRtfPictureCache::Find(uint32_t ACrc32, const TdxPictureDestinationInfo& AInfo) const {
  const TLayout layout = LayoutOf(AInfo);
  const auto [first, last] = FEntries.equal_range(ACrc32);
  for (auto it = first; it != last; ++it)
    if (it->second.FLayout == layout && it->second.FBytes == AInfo.FPictureStream) return it->second.FImage;
  return nullptr;
}

void TdxRtfPictureCache::Add(uint32_t ACrc32, const TLayout& ALayout, std::vector<uint8_t> ABytes,
                             TdxOfficeImage* AImage) {
  // No search for an equal entry is made; the caller adds only after Find has failed. The image
  // pointer is not owned, so the image has to outlive the entry.
  FEntries.emplace(ACrc32, TEntry{std::move(ABytes), ALayout, AImage});
}

// ---- the picture destination ----

TdxPictureDestination::TdxPictureDestination(TdxRtfImporter& AImporter)
    : TdxPictureDestination(AImporter, std::make_shared<TdxPictureDestinationInfo>()) {}

// Every construction swaps the decoder, a clone's included, so each instance keeps the one it
// replaced and puts back just that.
TdxPictureDestination::TdxPictureDestination(TdxRtfImporter& AImporter,
                                             std::shared_ptr<TdxPictureDestinationInfo> AInfo)
    : TdxHexContentDestination(AImporter), FInfo(std::move(AInfo)) {
  // The group's characters reach the destination exactly as read.
  FOldDecoder = AImporter.GetPosition().RtfFormattingInfo().SetDecoder(std::make_unique<TdxEmptyCharacterDecoder>());
}

// Defined here because the header only forward-declares the decoder type, and unique_ptr needs the
// complete type to destroy it.
TdxPictureDestination::~TdxPictureDestination() = default;

TdxRtfDestinationPtr TdxPictureDestination::CreateClone() {
  // The constructor that takes a record is private, which rules out make_shared. The clone shares
  // the record but starts on a new digit pair; a half-read pair stays with the original.
  return std::shared_ptr<TdxPictureDestination>(new TdxPictureDestination(Importer(), FInfo));
}

void TdxPictureDestination::BeforePopRtfState() {
  // Moving the decoder out leaves FOldDecoder null, so a repeated call changes nothing.
  if (FOldDecoder) Importer().GetPosition().RtfFormattingInfo().SetDecoder(std::move(FOldDecoder));
}

void TdxPictureDestination::PictureKeywordHandler(TdxRtfImporter& AImporter, int32_t, bool) {
  // Each "pict" starts with a fresh record, unlike a clone.
  AImporter.SetDestination(std::make_shared<TdxPictureDestination>(AImporter));
}

const TdxKeywordTranslatorTable& TdxPictureDestination::PictureKeywordHT() {
  // Filled on the first call and then returned by reference to every picture destination.
  static const TdxKeywordTranslatorTable table = [] {
    TdxKeywordTranslatorTable result;
    for (const auto& [keyword, handler] : PictureKeywords) result.Add(keyword, handler);
    return result;
  }();
  return table;
}

void TdxPictureDestination::ProcessBinCharCore(char AChar) {
  FInfo->FPictureStream.push_back(static_cast<uint8_t>(AChar));
}

std::unique_ptr<TdxRtfImageInfo> TdxPictureDestination::GetImageInfo() {
  // An address alone is not enough: a group with an image address but no bytes gives null too.
  if (FInfo->FPictureStream.empty()) return nullptr;
  std::unique_ptr<TdxRtfImageInfo> result = LoadPicture();
  const TdxRtfShapeProperties& properties = FInfo->FProperties;
  // Without the property the image info keeps its own default.
  if (result && properties.HasIntegerProperty("fPseudoInline"))
    result->FPseudoInline = properties.GetBoolPropertyValue("fPseudoInline");
  // LoadPictureCore has moved the vector away, which leaves its content unspecified; assigning an
  // empty one is what makes a second call return null.
  FInfo->FPictureStream = {};
  return result;
}

std::unique_ptr<TdxRtfImageInfo> TdxPictureDestination::LoadPicture() {
  auto result = std::make_unique<TdxRtfImageInfo>(Importer().GetDocumentModel());
  LoadPictureCore(*result);
  if (!result->FRtfImage) return nullptr;
  // An address the image already carries wins over the one from the group.
  if (result->FRtfImage->GetUri().empty() && !FInfo->FImageUri.empty()) result->FRtfImage->SetUri(FInfo->FImageUri);
  return result;
}

void TdxPictureDestination::LoadPictureCore(TdxRtfImageInfo& AImageInfo) {
  // The checksum covers the bytes as read from the RTF, and both it and the cache search must come
  // before the stream is moved out below.
  const uint32_t crc = TdxCrc32CheckSumCalculator().GetFinalCheckSum(
      TdxCrc32CheckSum::Update(TdxCrc32CheckSumCalculator::InitialCheckSumValue, FInfo->FPictureStream.data(),
                               static_cast<int64_t>(FInfo->FPictureStream.size())));
  TdxRtfPictureCache& cache = Importer().PictureCache();
  TdxOfficeImage* cached = cache.Find(crc, *FInfo);
  // The branches below decode only while FRtfImage is null, but they size the picture in either
  // case, since goal size and scale belong to this group and not to the cached image.
  if (cached) AImageInfo.CreateImage(cached);
  // The layout keys the cache before the size rules change the picture's sizes.
  const TdxRtfPictureCache::TLayout layout = TdxRtfPictureCache::LayoutOf(*FInfo);
  // The bytes are moved, not copied; TakeData hands them on to the cache at the end.
  TdxMemoryStream stream(std::move(FInfo->FPictureStream));
  switch (FInfo->FPictureSourceType) {
    case TdxPictureSourceType::Emf:
    case TdxPictureSourceType::Wmf: LoadMetafile(AImageInfo, stream); break;
    case TdxPictureSourceType::WindowsDib:
      // The decoder needs the keyword sizes as given, because LoadImageInUnits overwrites them
      // afterwards.
      if (!AImageInfo.FRtfImage)
        AImageInfo.LoadDibFromStream(stream, FInfo->FPictureWidth, FInfo->FBmpBytesInLine, FInfo->FPictureHeight);
      if (AImageInfo.FRtfImage) LoadImageInUnits(AImageInfo, PixelConverter);
      break;
    case TdxPictureSourceType::WindowsBmp:
      if (!AImageInfo.FRtfImage)
        AImageInfo.LoadBitmapFromStream(stream, FInfo->FPictureWidth, FInfo->FBmpBytesInLine, FInfo->FBmpBitsPerPixel,
                                        FInfo->FBmpColorPlanes, FInfo->FPictureHeight);
      if (AImageInfo.FRtfImage) LoadImageInUnits(AImageInfo, PixelConverter);
      break;
    // Png, Jpeg, Mac and PmmMetafile end up here.
    default: LoadImage(AImageInfo, stream); break;
  }
  // Bytes that fail to decode are not cached, so a repeat of them is tried again.
  if (!cached && AImageInfo.FRtfImage) cache.Add(crc, layout, stream.TakeData(), AImageInfo.FRtfImage->Image());
}

void TdxPictureDestination::LoadMetafile(TdxRtfImageInfo& AImageInfo, TdxMemoryStream& AStream) {
  if (!AImageInfo.FRtfImage)
    AImageInfo.LoadMetafileFromStream(AStream, FInfo->FWmfMapMode, FInfo->FPictureWidth, FInfo->FPictureHeight);
  if (!AImageInfo.FRtfImage) return;
  // Missing sizes are filled in only after decoding, since they come from the image itself.
  ValidateImageSize(*AImageInfo.FRtfImage);
  // A group marked as a metafile may hold a bitmap, which is then sized from its own dimensions.
  if (IsMetafileFormat(AImageInfo.FRtfImage->GetRawFormat()))
    LoadMetafileImageInUnits(AImageInfo, HundredthsOfMillimeterConverter);
  else
    LoadImageInUnits(AImageInfo, PixelConverter);
}

void TdxPictureDestination::LoadImage(TdxRtfImageInfo& AImageInfo, TdxMemoryStream& AStream) {
  if (!AImageInfo.FRtfImage) AImageInfo.LoadImageFromStream(AStream);
  if (!AImageInfo.FRtfImage) return;
  ValidateImageSize(*AImageInfo.FRtfImage);
  // The converter matters only if the bytes turn out to be a metafile; for other formats
  // LoadImageInUnits does not use it.
  LoadImageInUnits(AImageInfo, HundredthsOfMillimeterConverter);
}

// Each side is filled on its own: width 500 with height -1 keeps the 500 and takes only the height
// from the image. A size of 0 counts as missing.
void TdxPictureDestination::ValidateImageSize(TdxOfficeImage& AImage) {
  if (FInfo->FPictureWidth > 0 && FInfo->FPictureHeight > 0) return;
  const TdxSize size = AImage.GetSizeInHundredthsOfMillimeter();
  if (FInfo->FPictureWidth < 1) FInfo->FPictureWidth = size.cx;
  if (FInfo->FPictureHeight < 1) FInfo->FPictureHeight = size.cy;
}

void TdxPictureDestination::LoadImageInUnits(TdxRtfImageInfo& AImageInfo,
                                             const TdxRtfPictureUnitsConverter& AConverter) {
  if (IsMetafileFormat(AImageInfo.FRtfImage->GetRawFormat())) return LoadMetafileImageInUnits(AImageInfo, AConverter);
  TdxPictureDestinationInfo& info = *FInfo;
  const TdxSize natural = AImageInfo.FRtfImage->GetSizeInTwips();
  // From here on the record's picture size is in twips and no longer in the units of the keywords.
  info.FPictureWidth = natural.cx;
  info.FPictureHeight = natural.cy;
  if (info.FDesiredPictureWidth <= 0) info.FDesiredPictureWidth = natural.cx;
  if (info.FDesiredPictureHeight <= 0) info.FDesiredPictureHeight = natural.cy;
  // A scale of 0 or less counts as 100 percent.
  if (info.FScaleX <= 0) info.FScaleX = 100;
  if (info.FScaleY <= 0) info.FScaleY = 100;
  // The goal size is folded into the scale: natural width 1440, goal 2880 and scale 50 give 50 *
  // 2880 / 1440 = 100. With a natural width of 0 the image info keeps the scale it had.
  if (natural.cx > 0 && info.FDesiredPictureWidth > 0)
    AImageInfo.FScaleX = ScaledBy(info.FScaleX, info.FDesiredPictureWidth, natural.cx);
  if (natural.cy > 0 && info.FDesiredPictureHeight > 0)
    AImageInfo.FScaleY = ScaledBy(info.FScaleY, info.FDesiredPictureHeight, natural.cy);
  // The model gets the natural size, with the scale kept apart, and each side is at least 1 unit
  // even when the conversion rounds down to 0.
  const IdxDocumentModelUnitConverter& units = Importer().GetUnitConverter();
  AImageInfo.FSizeInModelUnits =
      TdxSize{std::max(1, units.TwipsToModelUnits(natural.cx)), std::max(1, units.TwipsToModelUnits(natural.cy))};
}

void TdxPictureDestination::LoadMetafileImageInUnits(TdxRtfImageInfo& AImageInfo,
                                                     const TdxRtfPictureUnitsConverter& AConverter) {
  TdxPictureDestinationInfo& info = *FInfo;
  // Unlike LoadImageInUnits, this trusts the recorded size and not the image's own: a width of
  // 2540 hundredths of a millimetre is 1440 twips, so a goal of 720 at scale 100 gives a scale of
  // 50.
  const int32_t naturalWidth = AConverter.UnitsToTwips(info.FPictureWidth);
  const int32_t naturalHeight = AConverter.UnitsToTwips(info.FPictureHeight);
  if (info.FDesiredPictureWidth <= 0) info.FDesiredPictureWidth = naturalWidth;
  if (info.FDesiredPictureHeight <= 0) info.FDesiredPictureHeight = naturalHeight;
  if (info.FScaleX <= 0) info.FScaleX = 100;
  if (info.FScaleY <= 0) info.FScaleY = 100;
  // A side that converts to no twips has no scale to derive.
  if (info.FPictureWidth > 0 && info.FDesiredPictureWidth > 0 && naturalWidth > 0)
    AImageInfo.FScaleX = ScaledBy(info.FScaleX, info.FDesiredPictureWidth, naturalWidth);
  if (info.FPictureHeight > 0 && info.FDesiredPictureHeight > 0 && naturalHeight > 0)
    AImageInfo.FScaleY = ScaledBy(info.FScaleY, info.FDesiredPictureHeight, naturalHeight);
  const IdxDocumentModelUnitConverter& units = Importer().GetUnitConverter();
  AImageInfo.FSizeInModelUnits = TdxSize{std::max(1, AConverter.UnitsToModelUnits(info.FPictureWidth, units)),
                                         std::max(1, AConverter.UnitsToModelUnits(info.FPictureHeight, units))};
}

// ---- the picture's address ----

TdxDxImageUriDestination::TdxDxImageUriDestination(TdxRtfImporter& AImporter,
                                                   std::shared_ptr<TdxPictureDestinationInfo> APicture)
    : TdxStringValueDestination(AImporter), FPicture(std::move(APicture)) {}

// The clone writes to the same picture record.
std::shared_ptr<TdxStringValueDestination> TdxDxImageUriDestination::CreateEmptyClone() {
  return std::make_shared<TdxDxImageUriDestination>(Importer(), FPicture);
}

// The assignment replaces an earlier address, so the last group to close decides.
void TdxDxImageUriDestination::AfterPopRtfState() { FPicture->FImageUri = Text(); }
