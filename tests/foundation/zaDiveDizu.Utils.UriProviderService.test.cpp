/*
 * Writes pictures and style sheets through the URI providers and checks both the address returned
 * and the file on disk. The file based provider stores into the folder of the root page and
 * numbers the names; the data URI provider returns the picture inside the address. The service
 * asks registered providers before it falls back to files. Each test works in a temporary folder
 * of its own process, so the expected numbers start from zero.
 */
#include "foundation/zaDiveDizu.Utils.UriProviderService.h"

#include "foundation/zaDiveDizu.Utils.UriStreamService.h"
#include "platform/Platform.Metafile.h"
#include "platform/Platform.Unicode.h"
#include "platform/Platform.Uri.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

namespace {

std::unique_ptr<TdxOfficeImage> Picture(const std::vector<uint8_t>& AData) {
  TdxMemoryStream stream(AData);
  return TdxOfficeImage::CreateImage(stream);
}

class UriProviderTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id keeps parallel test processes apart, and the removal below clears files of an
    // earlier run with the same id, which would shift the numbers.
    FFolder = std::filesystem::temp_directory_path() / ("velmo-uri-" + std::to_string(::getpid()));
    std::filesystem::remove_all(FFolder);
  }
  void TearDown() override { std::filesystem::remove_all(FFolder); }
  // The page itself is never written, and doc_files is not created here: the provider has to make
  // the folder.
  TdxString Root() const { return Utf8ToUtf16((FFolder / "doc_files" / "page.html").string()); }
  TdxString Folder() const { return Utf8ToUtf16((FFolder / "doc_files").string()); }
  std::filesystem::path FFolder;
  std::unique_ptr<TdxOfficeImage> FEmf = Picture(TdxMetafile::CreateEmf(TdxBitmap::Create(2, 2)));
  std::unique_ptr<TdxOfficeImage> FWmf =
      Picture(TdxMetafile::Load(TdxMetafile::CreateWmfBits(TdxBitmap::Create(2, 2), {3, 3}))->FileData());
};

TEST_F(UriProviderTest, PicturesAreNumberedPerNameAndExtensionWithoutReplacingFiles) {
  TdxFileBasedUriProvider provider;
  const auto write = [&](TdxOfficeImage& AImage) { return provider.CreateImageUri(Root(), &AImage, u"doc_files/"); };
  EXPECT_EQ(write(*FEmf), u"doc_files/image0.emf");
  EXPECT_EQ(write(*FEmf), u"doc_files/image1.emf");
  EXPECT_EQ(write(*FEmf), u"doc_files/image2.emf");
  std::filesystem::remove(FFolder / "doc_files" / "image0.emf");
  // The count goes on from the last number, so the gap at 0 is not filled yet.
  EXPECT_EQ(write(*FEmf), u"doc_files/image3.emf");
  EXPECT_EQ(write(*FWmf), u"doc_files/image0.wmf");
  // After the WMF the search for EMF names starts again at 0, which was removed above and is free.
  // The next call passes over the existing 1, 2 and 3 and takes 4.
  EXPECT_EQ(write(*FEmf), u"doc_files/image0.emf");
  EXPECT_EQ(write(*FEmf), u"doc_files/image4.emf");
  EXPECT_EQ(ReadFileContents(FFolder / "doc_files" / "image0.wmf"), FWmf->StoredData());
}

TEST_F(UriProviderTest, AddressesAreFileAddressesWithoutARelativeBase) {
  TdxFileBasedUriProvider provider;
  EXPECT_EQ(provider.CreateImageUri(Root(), FEmf.get(), u""), u"file://" + PercentEncode(Folder()) + u"/image0.emf");
  // Without a picture there is no address, just as without style text further down.
  EXPECT_EQ(provider.CreateImageUri(Root(), nullptr, u""), u"");
  EXPECT_EQ(provider.CreateCssUri(Root(), u"p { color: red }", u"doc_files/"), u"doc_files/style0.css");
  EXPECT_EQ(provider.CreateCssUri(Root(), u"p { font-family: \"Žluť\" }", u""), u"file://" + Folder() + u"/style1.css");
  const std::vector<uint8_t> css = ReadFileContents(FFolder / "doc_files" / "style1.css");
  // Each character that the file's encoding lacks becomes one question mark: two of the four
  // letters are replaced, "l" and "u" stay.
  EXPECT_EQ(std::string(css.begin(), css.end()), "p { font-family: \"?lu?\" }");
  EXPECT_EQ(provider.CreateCssUri(Root(), u"", u""), u"");
  const TdxString blocked = Utf8ToUtf16((FFolder / "file").string());
  std::filesystem::create_directories(FFolder);
  SaveFileContents(FFolder / "file", "x", 1);
  EXPECT_EQ(provider.CreateImageUri(blocked + u"/page.html", FEmf.get(), u""), u"");  // its folder cannot be made
}

TEST_F(UriProviderTest, ServiceTakesTheFirstAnswerAndEmbeddedPicturesAreDataUris) {
  TdxUriProviderService service;
  // Nothing is registered yet, so the service already has file storage of its own.
  EXPECT_EQ(service.CreateImageUri(Root(), FEmf.get(), u"doc_files/"), u"doc_files/image0.emf");
  auto embedded = std::make_shared<TdxDataStringUriProvider>();
  service.RegisterProvider(embedded);
  const TdxString uri = service.CreateImageUri(Root(), FEmf.get(), u"doc_files/");
  ASSERT_TRUE(uri.starts_with(u"data:application/x-msmetafile;base64,"));
  TdxDataStringUriStreamProvider reader;
  EXPECT_FALSE(reader.GetStream(uri, 0));  // a metafile is not an image type of a data URI
  EXPECT_EQ(Base64Decode(uri.substr(uri.find(u',') + 1)), FEmf->GetEmfImageBytes());
  // The embedding provider gives no address for style sheets, so the service moves on to the file
  // based one.
  EXPECT_EQ(service.CreateCssUri(Root(), u"p {}", u"doc_files/"), u"doc_files/style0.css");
  EXPECT_EQ(embedded->CreateImageUri(Root(), nullptr, u""), u"");
  service.UnregisterProvider(embedded);
  // Number 1 follows the image0.emf of the first call; the embedded picture in between used up no
  // number.
  EXPECT_EQ(service.CreateImageUri(Root(), FEmf.get(), u"doc_files/"), u"doc_files/image1.emf");
}

}  // namespace
