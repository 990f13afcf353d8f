/*
 * Checks how addresses become streams: Base64 data URIs, local files, downloads, and the service
 * that asks several providers in turn. A provider signals "not mine" or "not allowed" with a null
 * stream, which Text turns into a fixed word, so that each case is a plain string comparison.
 * Local files and downloads depend on a process-wide policy, which the tests change through a
 * scope object. Downloads go to a server inside the test process.
 */
#include "foundation/zaDiveDizu.Utils.UriStreamService.h"

#include "platform/LocalHttpServer.h"
#include "platform/Platform.ExternalContent.h"
#include "platform/Platform.Metafile.h"
#include "platform/Platform.Unicode.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

namespace {

std::string Text(const std::unique_ptr<TdxStream>& AStream) {
  if (!AStream) return "<none>";
  AStream->SetPosition(0);
  const std::vector<uint8_t> bytes = AStream->ReadToEnd();
  return {bytes.begin(), bytes.end()};
}

// Allows what a test needs of the outside and puts the policy back afterwards.
class TPolicyScope {
public:
  // FSaved is filled before the body changes the policy. Scopes may nest, as locals are destroyed
  // in reverse order and each puts back what it found.
  TPolicyScope(bool ALocalFiles, bool ADownloads, int64_t AMaxSize = 1 << 20) : FSaved(GetExternalContentPolicy()) {
    TdxExternalContentPolicy policy = FSaved;
    policy.AllowLocalFiles = ALocalFiles;
    policy.AllowDownloads = ADownloads;
    policy.MaxSize = AMaxSize;
    SetExternalContentPolicy(policy);
  }
  ~TPolicyScope() { SetExternalContentPolicy(FSaved); }

private:
  TdxExternalContentPolicy FSaved;
};

TEST(DataStringUriStreamProvider, DecodesBase64PicturesAndOctetStreamsOnly) {
  struct TCase {
    std::u16string_view Uri;
    std::string Expected;
  };
  // "QUJD" is Base64 for "ABC". Line breaks in the data and spaces around the parts of the header
  // are ignored, but upper case is not recognized; in the fifth case the lower case header further
  // on is found instead. Percent escapes are resolved first: "%2B" is "+", value 62, and four
  // times 111110 gives the bytes FB EF BE.
  const TCase cases[] = {
      {u"data:image/png;base64,QUJD", "ABC"},
      {u"data:image/png;base64,\r\nQU\r\nJD", "ABC"},
      {u"data: image / gif ; base64 , QUJD", "ABC"},
      {u"DATA:IMAGE/PNG;BASE64,QUJD", "<none>"},
      {u"DATA:x data:image/png;base64,QUJD", "ABC"},
      {u"data:image/png,QUJD", "<none>"},
      {u"data:image/png;charset,QUJD", "<none>"},
      {u"data:application/octet-stream;base64,QUJD", "ABC"},
      {u"data:application/pdf;base64,QUJD", "<none>"},
      {u"data:text/plain;base64,QUJD", "<none>"},
      {u"data:image/png;base64,%2B%2B%2B%2B", "\xFB\xEF\xBE"},
      {u"data:image/png;base64,QUJ*", "<none>"},
      {u"file:///tmp/a.png", "<none>"},
  };
  TdxDataStringUriStreamProvider provider;
  for (const TCase& c : cases) EXPECT_EQ(Text(provider.GetStream(TdxString(c.Uri), 0)), c.Expected);
}

TEST(Base64, RoundTripsAndRejectsWhatIsNotBase64) {
  const std::vector<uint8_t> bytes = {0, 1, 2, 0xFB, 0xEF, 0xBE, 0xFF};
  // Lengths 0 to 7 cover each remainder of a division by three, and so no padding, one "=" and
  // two.
  for (size_t length = 0; length <= bytes.size(); ++length) {
    const std::vector<uint8_t> part(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_EQ(Base64Decode(Base64Encode(part)), part);
  }
  // 0x41 0x42 is 010000 010100 0010; the last group is filled up to 001000, giving 16, 20, 8, or
  // "QUI", and one "=".
  EXPECT_EQ(Base64Encode({'A', 'B'}), u"QUI=");
  // Data after padding, too much padding, a single character with only 6 bits, and a percent
  // escape, which the decoder itself does not resolve.
  for (std::u16string_view bad : {u"QUI=Q", u"Q===", u"Q", u"QU%3D"}) EXPECT_FALSE(Base64Decode(TdxString(bad)));
}

// Answers one fixed text, or raises, and counts how often it was asked.
class TFixedProvider : public IdxUriStreamProvider {
public:
  TFixedProvider(std::string AAnswer, bool AAsync = true) : FAnswer(std::move(AAnswer)), FAsync(AAsync) {}
  std::unique_ptr<TdxStream> GetStream(const TdxString&, uint32_t) override {
    // Counted before the answer is chosen, so calls that raise or return null count too.
    ++Calls;
    if (FAnswer == "raise") throw std::runtime_error("broken provider");
    if (FAnswer.empty()) return nullptr;
    return std::make_unique<TdxMemoryStream>(std::vector<uint8_t>(FAnswer.begin(), FAnswer.end()));
  }
  bool IsAsyncLoadingSupported(const TdxString&) override { return FAsync; }
  int Calls = 0;

private:
  std::string FAnswer;
  bool FAsync;
};

TEST(UriStreamService, AsksTheLatestProviderFirstAndSkipsFailures) {
  TdxUriStreamService service;
  auto first = std::make_shared<TFixedProvider>("first"), broken = std::make_shared<TFixedProvider>("raise"),
       silent = std::make_shared<TFixedProvider>("");
  service.RegisterProvider(first);
  service.RegisterProvider(broken);
  service.RegisterProvider(silent);
  // A null provider must leave the list usable: the next call walks through it.
  service.RegisterProvider(nullptr);
  // Asked in reverse order of registration: silent returns null, broken raises and is passed over,
  // first answers.
  EXPECT_EQ(Text(service.GetStream(u"anything", 0)), "first");
  EXPECT_EQ(silent->Calls, 1);
  EXPECT_EQ(broken->Calls, 1);
  // A blank address reaches no provider, which the unchanged count of first confirms.
  EXPECT_EQ(Text(service.GetStream(u"  \t", 0)), "<none>");
  EXPECT_EQ(first->Calls, 1);
  // Cancelled from the start, so not even silent, the first in line, is asked.
  EXPECT_EQ(Text(service.AsyncGetStream(u"anything", 0, [] { return true; })), "<none>");
  EXPECT_EQ(silent->Calls, 1);
  EXPECT_TRUE(service.IsAsyncLoadingSupported(u"x"));
  auto blocking = std::make_shared<TFixedProvider>("", false);
  service.RegisterProvider(blocking);
  // One provider that refuses is enough to make the whole service refuse.
  EXPECT_FALSE(service.IsAsyncLoadingSupported(u"x"));
  service.UnregisterProvider(blocking);
  service.UnregisterProvider(first);
  EXPECT_TRUE(service.IsAsyncLoadingSupported(u"x"));
  // Only silent and broken are left; the exception must end as a null stream and not reach the
  // caller.
  EXPECT_EQ(Text(service.GetStream(u"anything", 0)), "<none>");
}

TEST(LocalUriStreamProvider, ReadsFilesOnlyWhenAllowedAndWithinTheLimit) {
  const std::filesystem::path data = velmo::test::DataPath();
  const TdxString file = Utf8ToUtf16((data / "images" / "two-by-two.png").string());
  const std::string png = [&] {
    const std::vector<uint8_t> bytes = ReadFileContents(data / "images" / "two-by-two.png");
    return std::string(bytes.begin(), bytes.end());
  }();
  TdxLocalUriStreamProvider provider;
  {
    TPolicyScope forbidden(false, false);
    EXPECT_EQ(Text(provider.GetStream(file, 0)), "<none>");
  }
  TPolicyScope allowed(true, false);
  EXPECT_EQ(Text(provider.GetStream(file, 0)), png);
  EXPECT_EQ(Text(provider.GetStream(u"file://" + file, 0)), png);
  const std::filesystem::path current = std::filesystem::current_path();
  // The current folder belongs to the whole process, so it is put back right after the check.
  // EXPECT_EQ goes on after a failure; ASSERT_EQ would return before the restore.
  std::filesystem::current_path(data);
  EXPECT_EQ(Text(provider.GetStream(u"images/two-by-two.png", 0)), png);
  std::filesystem::current_path(current);
  EXPECT_EQ(Text(provider.GetStream(file + u".missing", 0)), "<none>");
  EXPECT_EQ(Text(provider.GetStream(u"http://127.0.0.1/two-by-two.png", 0)), "<none>");
  EXPECT_EQ(Text(provider.GetStream(Utf8ToUtf16(data.string()), 0)), "<none>");  // a folder
  // The signature of a PNG alone takes 8 bytes, so the file is sure to exceed a limit of 10.
  TPolicyScope tiny(true, false, 10);
  EXPECT_EQ(Text(provider.GetStream(file, 0)), "<none>");
}

TEST(WebUriStreamProvider, DownloadsPicturesOnlyWhenAllowed) {
  velmo::test::TLocalHttpServer server;
  const std::vector<uint8_t> emf = TdxMetafile::CreateEmf(TdxBitmap::Create(2, 2));
  server.Answer("/picture.emf", velmo::test::TLocalHttpServer::Ok("image/emf", std::string(emf.begin(), emf.end())));
  server.Answer("/page.html", velmo::test::TLocalHttpServer::Ok("text/html", "<html><body>no picture</body></html>"));
  const TdxString picture = Utf8ToUtf16(server.Url("/picture.emf")), page = Utf8ToUtf16(server.Url("/page.html"));
  TdxWebUriStreamProvider provider;
  {
    // Local files are allowed here, which must not open the way to downloads; the later scope has
    // it the other way round.
    TPolicyScope forbidden(true, false);
    EXPECT_EQ(Text(provider.GetStream(picture, 2000)), "<none>");
  }
  TPolicyScope allowed(false, true);
  EXPECT_EQ(Text(provider.GetStream(picture, 2000)), std::string(emf.begin(), emf.end()));
  // The server answers this page with success, so it is the content that gets refused.
  EXPECT_EQ(Text(provider.GetStream(page, 2000)), "<none>");
  EXPECT_EQ(Text(provider.AsyncGetStream(picture, 2000, [] { return true; })), "<none>");
  EXPECT_EQ(Text(provider.GetStream(u"ftp://127.0.0.1/picture.emf", 2000)), "<none>");
  EXPECT_EQ(server.LastUserAgent(), "VelmoEditor");
}

}  // namespace
