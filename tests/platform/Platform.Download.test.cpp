/*
 * Runs the downloader against a local HTTP server and checks the status, the body and the user
 * agent that come out. The fixture registers canned answers before each test. Fetch then turns a
 * path into a request with small fixed limits, so an answer can break one of them quickly. The
 * last test needs no server, because its address is refused for its scheme.
 */
#include "platform/Platform.Download.h"

#include "platform/LocalHttpServer.h"

#include <gtest/gtest.h>

namespace {

class DownloadTest : public ::testing::Test {
protected:
  DownloadTest() {
    FServer.Answer("/picture.png", velmo::test::TLocalHttpServer::Ok("image/png", "\x89PNG fake"));
    // The body of 5000 bytes exceeds the MaxSize of 1000 that Fetch sets.
    FServer.Answer("/big", velmo::test::TLocalHttpServer::Ok("application/octet-stream", std::string(5000, 'x')));
    // With no Content-Length the size is unknown until the body is read, so the limit has to hold
    // during reading too.
    FServer.Answer("/streamed", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + std::string(5000, 'y'));
    FServer.Answer("/elsewhere", "HTTP/1.1 302 Found\r\nLocation: ftp://127.0.0.1/x\r\nContent-Length: 0\r\n\r\n");
    FServer.Answer("/moved", "HTTP/1.1 302 Found\r\nLocation: /picture.png\r\nContent-Length: 0\r\n\r\n");
  }
  TdxDownloadStatus Fetch(const std::string& APath, std::vector<uint8_t>& AData,
                          std::function<bool()> ACancelled = {}) {
    TdxDownloadRequest request;
    request.Url = FServer.Url(APath);
    request.Timeout = 300;
    request.MaxSize = 1000;
    request.UserAgent = "VelmoEditor";
    request.Cancelled = std::move(ACancelled);
    return GetDownloader()->Download(request, AData);
  }
  velmo::test::TLocalHttpServer FServer;
};

TEST_F(DownloadTest, StatusOfEachKindOfAnswer) {
  struct TCase {
    const char* Path;
    TdxDownloadStatus Status;
  };
  const TCase cases[] = {
      {"/picture.png", TdxDownloadStatus::Completed}, {"/moved", TdxDownloadStatus::Completed},
      {"/big", TdxDownloadStatus::TooLarge},          {"/streamed", TdxDownloadStatus::TooLarge},
      {"/missing", TdxDownloadStatus::Failed},        {"/elsewhere", TdxDownloadStatus::Failed},
      {"/hang", TdxDownloadStatus::TimedOut},
  };
  for (const TCase& c : cases) {
    // The buffer starts with one byte, so finding it empty after a failure shows that Download
    // cleared it.
    std::vector<uint8_t> data = {1};
    EXPECT_EQ(Fetch(c.Path, data), c.Status) << c.Path;
    EXPECT_EQ(data.empty(), c.Status != TdxDownloadStatus::Completed) << c.Path;
  }
}

TEST_F(DownloadTest, BodyUserAgentAndCancellation) {
  std::vector<uint8_t> data;
  ASSERT_EQ(Fetch("/picture.png", data), TdxDownloadStatus::Completed);
  EXPECT_EQ(std::string(data.begin(), data.end()), "\x89PNG fake");
  EXPECT_EQ(FServer.LastUserAgent(), "VelmoEditor");
  // The callback cancels at the first question, and the status must be Cancelled, not TimedOut.
  EXPECT_EQ(Fetch("/hang", data, [] { return true; }), TdxDownloadStatus::Cancelled);
}

TEST(Download, OnlyWebAddressesAreFetched) {
  TdxDownloadRequest request;
  request.Url = "file:///etc/hostname";
  request.Timeout = 300;
  std::vector<uint8_t> data;
  EXPECT_EQ(GetDownloader()->Download(request, data), TdxDownloadStatus::Failed);
  EXPECT_TRUE(data.empty());
}

}  // namespace
