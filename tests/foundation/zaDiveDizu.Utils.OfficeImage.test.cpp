#include "foundation/zaDiveDizu.Utils.OfficeImage.h"

#include "foundation/zaDiveDizu.Utils.CheckSumStream.h"
#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "platform/Platform.Metafile.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TdxOfficeImage> PixelImage(int32_t AWidth, int32_t AHeight, uint32_t AColor = 0xFF204080) {
  auto image = std::make_unique<TdxOfficeImage>();
  image->SetBitmap(TdxBitmap::Create(AWidth, AHeight, AColor));
  return image;
}

std::unique_ptr<TdxOfficeImage> Loaded(std::vector<uint8_t> AData) {
  TdxMemoryStream stream(std::move(AData));
  return TdxOfficeImage::CreateImage(stream);
}

uint32_t Crc32Of(const std::vector<uint8_t>& AData) {
  TdxMemoryStream target;
  TdxCrc32Stream stream(target);
  stream.WriteBuffer(AData.data(), static_cast<int64_t>(AData.size()));
  return stream.WriteCheckSum();
}

// Four bytes that, appended to AData, make its CRC-32 ATarget: the register is
// run backwards from the wanted end state through the table.
std::vector<uint8_t> Forged(std::vector<uint8_t> AData, uint32_t ATarget) {
  uint32_t table[256];
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t value = i;
    for (int bit = 0; bit < 8; ++bit) value = (value & 1) ? (value >> 1) ^ 0xEDB88320 : value >> 1;
    table[i] = value;
  }
  uint32_t state = ~ATarget;
  for (int step = 0; step < 4; ++step) {
    uint32_t index = 0;
    while ((table[index] >> 24) != (state >> 24)) ++index;
    state = ((state ^ table[index]) << 8) | index;
  }
  const uint32_t patch = state ^ ~Crc32Of(AData);
  for (int shift = 0; shift < 32; shift += 8) AData.push_back(static_cast<uint8_t>((patch >> shift) & 0xFF));
  return AData;
}

TEST(OfficeImage, FormatTableGivesContentTypesExtensionsAndPlatformKinds) {
  for (const TdxOfficeImage::TFormatInfo& info : TdxOfficeImage::FormatTable) {
    EXPECT_EQ(TdxOfficeImage::GetContentType(info.Format), info.ContentType);
    EXPECT_EQ(TdxOfficeImage::GetExtension(info.Format), info.Extension);
    EXPECT_EQ(TdxOfficeImage::FormatOf(TdxOfficeImage::DataFormatOf(info.Format)), info.Format);
  }
  EXPECT_EQ(TdxOfficeImage::GetExtension(TdxOfficeImageFormat::Jpeg), u"jpg");
  EXPECT_EQ(TdxOfficeImage::GetContentType(TdxOfficeImageFormat::Wmf), u"application/x-msmetafile");
  EXPECT_EQ(TdxOfficeImage::FormatOf(TdxImageDataFormat::dxImageUnknown), TdxOfficeImageFormat::None);
}

TEST(OfficeImage, CreateImageMakesTheClassOfTheDataOrRaises) {
  const auto emf = Loaded(TdxMetafile::CreateEmf(TdxBitmap::Create(4, 4, 0xFF000000)));
  EXPECT_TRUE(dynamic_cast<TdxOfficeEmfImage*>(emf.get()));
  EXPECT_EQ(emf->GetRawFormat(), TdxOfficeImageFormat::Emf);
  const std::string text = "This is a plain text file, not a picture at all.";
  TdxMemoryStream stream(std::vector<uint8_t>(text.begin(), text.end()));
  stream.SetPosition(5);
  try {
    TdxOfficeImage::CreateImage(stream);
    ADD_FAILURE() << "no exception";
  } catch (const EzaDiveDizuException& AError) {
    EXPECT_EQ(AError.Message(), u"The specified image is not valid.");
  }
  EXPECT_EQ(stream.Position(), 5);
}

TEST(OfficeImage, EverySizeIsAtLeastOneByOne) {
  const auto image = PixelImage(1, 0);
  const TdxSize one{1, 1};
  EXPECT_EQ(image->GetSizeInPixels(), one);
  EXPECT_EQ(image->GetSizeInOriginalUnits(), one);
  EXPECT_EQ(image->GetSizeInTwips(), (TdxSize{15, 15}));
  EXPECT_EQ(image->GetSizeInHundredthsOfMillimeter(), (TdxSize{26, 26}));
  TdxDocumentModelUnitTwipsConverter converter;
  EXPECT_EQ(image->CalculateImageSizeInModelUnits(converter), (TdxSize{15, 15}));
  EXPECT_EQ(TdxOfficeImage().GetSizeInPixels(), one);
}

TEST(OfficeImage, UnstatedResolutionCountsAs96Dpi) {
  const auto image = PixelImage(10, 4);
  EXPECT_EQ(image->GetHorizontalResolution(), 96);
  EXPECT_EQ(image->GetSizeInTwips(), (TdxSize{150, 60}));
  image->SetResolution(192, 48);
  EXPECT_EQ(image->GetSizeInTwips(), (TdxSize{75, 120}));
  EXPECT_EQ(image->GetClientRectInImageUnits(), (TdxRect{0, 0, 10, 4}));
}

TEST(OfficeImage, ChangingThePictureEmptiesItsChecksum) {
  const auto image = PixelImage(3, 3);
  int changes = 0;
  image->OnChanged().Add([&](void* ASender) { changes += ASender == image.get(); });
  const int32_t before = image->CalculateCrc32();
  image->SetBitmap(TdxBitmap::Create(3, 3, 0xFFFFFFFF));
  EXPECT_EQ(changes, 1);
  EXPECT_NE(image->CalculateCrc32(), before);
  image->CheckCrc32(1234);
  EXPECT_EQ(image->CalculateCrc32(), 1234);
  image->SetResolution(300, 300);
  EXPECT_EQ(changes, 2);
  EXPECT_NE(image->CalculateCrc32(), 1234);
}

TEST(OfficeImage, MetafileSizesAreInHundredthsOfAMillimetreAt96Dpi) {
  const auto metafile = Loaded(TdxMetafile::CreateEmf(TdxBitmap::Create(96, 48, 0xFF000000)));
  EXPECT_EQ(metafile->GetHorizontalResolution(), 96);
  EXPECT_EQ(metafile->GetSizeInOriginalUnits(), (TdxSize{2540, 1270}));
  EXPECT_EQ(metafile->GetSizeInTwips(), (TdxSize{1440, 720}));
  EXPECT_EQ(metafile->GetSizeInHundredthsOfMillimeter(), (TdxSize{2540, 1270}));
  EXPECT_EQ(metafile->GetSizeInPixels(), (TdxSize{96, 48}));
  EXPECT_EQ(TdxOfficeMetafile::CreateSize(20, 10)->GetSizeInPixels(), (TdxSize{20, 10}));
}

TEST(OfficeImage, MetafileBytesOfARasterPicture) {
  const auto image = PixelImage(5, 3);
  const auto emf = Loaded(image->GetEmfImageBytes());
  ASSERT_TRUE(emf);
  EXPECT_EQ(emf->GetSizeInPixels(), (TdxSize{5, 3}));
  const auto wmf =
      TdxMetafile::FromWmfBits(image->GetWmfImageBytesStream()->TakeData(), TdxMetafile::MM_ANISOTROPIC, 0, 0);
  ASSERT_TRUE(wmf);
  EXPECT_EQ(wmf->SizeInPixels(), (TdxSize{6, 4}));
}

TEST(ImageCache, SamePictureIsStoredOnce) {
  TdxImageCache cache;
  TdxOfficeImage* first = cache.FindOrAdd(PixelImage(2, 2));
  TdxOfficeImage* second = cache.FindOrAdd(PixelImage(2, 2));
  EXPECT_EQ(first, second);
  EXPECT_EQ(cache.Count(), 1);
  EXPECT_EQ(cache.GetCrc32(first), first->CalculateCrc32());
  EXPECT_EQ(cache.GetCrc32(nullptr), -1);
  cache.FindOrAdd(PixelImage(2, 2, 0xFFFFFFFF));
  EXPECT_EQ(cache.Count(), 2);
  cache.Clear();
  EXPECT_EQ(cache.Count(), 0);
}

TEST(ImageCache, DifferentPicturesWithTheSameChecksumNeverShareAnEntry) {
  const std::vector<uint8_t> dark = TdxMetafile::CreateEmf(TdxBitmap::Create(2, 2, 0xFF000000));
  const std::vector<uint8_t> light = Forged(TdxMetafile::CreateEmf(TdxBitmap::Create(2, 2, 0xFFFFFFFF)), Crc32Of(dark));
  ASSERT_EQ(Crc32Of(light), Crc32Of(dark));
  TdxImageCache cache;
  TdxOfficeImage* first = cache.FindOrAdd(Loaded(dark));
  TdxOfficeImage* second = cache.FindOrAdd(Loaded(light));
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->CalculateCrc32(), second->CalculateCrc32());
  EXPECT_EQ(cache.Count(), 2);
  EXPECT_EQ(cache.FindOrAdd(Loaded(light)), second);
}

TEST(OfficeImageReference, CloneIntoAnotherCacheReusesAPictureItHolds) {
  TdxImageCache source, target;
  TdxOfficeImageReference reference(&source, source.FindOrAdd(PixelImage(2, 2)));
  const auto sameCache = reference.Clone(&source);
  EXPECT_EQ(sameCache->Image(), reference.Image());
  TdxOfficeImage* already = target.FindOrAdd(PixelImage(2, 2));
  const auto reused = reference.Clone(&target);
  EXPECT_EQ(reused->Image(), already);
  EXPECT_EQ(reused->Owner(), &target);
  EXPECT_EQ(target.Count(), 1);
  TdxImageCache empty;
  const auto copied = reference.Clone(&empty);
  EXPECT_NE(copied->Image(), reference.Image());
  EXPECT_EQ(empty.Count(), 1);
  EXPECT_EQ(copied->GetSizeInPixels(), (TdxSize{2, 2}));
}

TEST(OfficeImageReference, ForwardsToItsPictureAndRaisesTheNativeImageEvents) {
  TdxImageCache cache;
  TdxOfficeImageReference reference(&cache, cache.FindOrAdd(PixelImage(4, 2)));
  EXPECT_EQ(reference.GetSizeInTwips(), (TdxSize{60, 30}));
  reference.SetUri(u"file:///tmp/a.png");
  EXPECT_EQ(reference.Image()->GetUri(), u"file:///tmp/a.png");
  std::vector<TdxSize> changed;
  int changing = 0;
  reference.OnNativeImageChanging().Add([&](void*) { ++changing; });
  reference.OnNativeImageChanged().Add(
      [&](void*, const TdxNativeImageChangedEventArgs& AArgs) { changed.push_back(AArgs.DesiredImageSizeInTwips()); });
  TdxOfficeImage* other = cache.FindOrAdd(PixelImage(8, 8));
  reference.RaiseNativeImageChanging();
  reference.ReplaceImage(other);
  reference.RaiseNativeImageChanged({100, 200});
  EXPECT_EQ(changing, 1);
  EXPECT_EQ(changed, (std::vector<TdxSize>{TdxSize{100, 200}}));
  EXPECT_EQ(reference.GetSizeInPixels(), (TdxSize{8, 8}));
}

TEST(OfficeImage, SuppressStoreFollowsTheLoadedState) {
  TdxOfficeImage image;
  image.SetSuppressStore(false);
  image.SetSuppressStorePlaceholder(true);
  EXPECT_FALSE(image.GetSuppressStore());
  image.SetIsLoaded(false);
  EXPECT_TRUE(image.GetSuppressStore());
}

}  // namespace
