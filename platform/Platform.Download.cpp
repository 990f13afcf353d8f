/*
 * Hands out one process-wide downloader under a mutex, creating the libcurl one on demand.
 */
#include "platform/Platform.Download.h"

#include "platform/curl/Curl.Download.h"

#include <mutex>

namespace {

std::mutex GDownloaderLock;
std::shared_ptr<IdxDownloader> GDownloader;

}  // namespace

std::shared_ptr<IdxDownloader> GetDownloader() {
  std::lock_guard lock(GDownloaderLock);
  // An empty slot stands for the default, so after SetDownloader(nullptr) the next call builds a
  // fresh one.
  if (!GDownloader) GDownloader = std::make_shared<TdxCurlDownloader>();
  return GDownloader;
}

void SetDownloader(std::shared_ptr<IdxDownloader> ADownloader) {
  std::lock_guard lock(GDownloaderLock);
  GDownloader = std::move(ADownloader);
}
