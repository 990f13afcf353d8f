#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

enum class TdxDownloadStatus : uint8_t { Completed, Failed, TooLarge, TimedOut, Cancelled };

struct TdxDownloadRequest {
  std::string Url;           // http or https; redirects stay within them
  uint32_t Timeout = 30000;  // milliseconds for the whole transfer; never unlimited
  int64_t MaxSize = 32 * 1024 * 1024;
  std::string UserAgent;
  std::function<bool()> Cancelled;  // asked while the transfer runs; may be empty
};

// Fetches the body of a web address; thread-safe, used from pool threads.
class IdxDownloader {
public:
  virtual ~IdxDownloader() = default;
  // AData holds the body only when the result is Completed.
  virtual TdxDownloadStatus Download(const TdxDownloadRequest& ARequest, std::vector<uint8_t>& AData) = 0;
};

// The libcurl downloader unless another one is set; null goes back to it.
std::shared_ptr<IdxDownloader> GetDownloader();
void SetDownloader(std::shared_ptr<IdxDownloader> ADownloader);
