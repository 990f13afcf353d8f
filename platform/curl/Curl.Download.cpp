/*
 * Fetches an address into a byte vector through a libcurl that is loaded at run time. The first
 * download opens the library and resolves its functions; each download then sets up its own
 * handle, and libcurl calls back into this code with body data and progress. A small transfer
 * record on the stack links those callbacks to the request and the output. The result code and the
 * record together decide the status, and the output is left empty unless the download completed.
 */
#include "platform/curl/Curl.Download.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <mutex>

namespace {

// The library, opened at the first download: a program that never downloads does not load it
// and the many libraries it needs at every start.
struct TCurl {
  // decltype takes the signatures from curl.h without referring to the functions, so nothing here
  // needs libcurl at link time.
  decltype(&curl_global_init) GlobalInit = nullptr;
  decltype(&curl_easy_init) EasyInit = nullptr;
  decltype(&curl_easy_cleanup) EasyCleanup = nullptr;
  decltype(&curl_easy_setopt) EasySetopt = nullptr;
  decltype(&curl_easy_perform) EasyPerform = nullptr;
  bool Loaded() const { return GlobalInit && EasyInit && EasyCleanup && EasySetopt && EasyPerform; }
};

template <typename TFunction>
void Resolve(void* ALibrary, const char* AName, TFunction& AFunction) {
  AFunction = reinterpret_cast<TFunction>(dlsym(ALibrary, AName));
}

// Null when the library is not installed.
const TCurl* Curl() {
  // Runs once, even when threads race for the first download, so the global initialisation
  // precedes every handle. A failed load is remembered too. The library is not closed, as the
  // pointers must stay valid.
  static const TCurl curl = [] {
    TCurl loaded;
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) return loaded;
    Resolve(library, "curl_global_init", loaded.GlobalInit);
    Resolve(library, "curl_easy_init", loaded.EasyInit);
    Resolve(library, "curl_easy_cleanup", loaded.EasyCleanup);
    Resolve(library, "curl_easy_setopt", loaded.EasySetopt);
    Resolve(library, "curl_easy_perform", loaded.EasyPerform);
    if (loaded.Loaded()) loaded.GlobalInit(CURL_GLOBAL_DEFAULT);
    return loaded;
  }();
  return curl.Loaded() ? &curl : nullptr;
}

constexpr long MaxRedirects = 5;
constexpr uint32_t MinimalTimeout = 1;

struct TTransfer {
  const TdxDownloadRequest& Request;
  std::vector<uint8_t>& Data;
  bool TooLarge = false;
};

// Takes a chunk whole or not at all: with MaxSize 100 and 90 bytes held, 10 more fit but 16 are
// refused. Returning less than was offered makes libcurl end with a write error, so the flag
// records the real cause.
size_t OnData(char* AData, size_t ASize, size_t ACount, void* AUser) {
  auto& transfer = *static_cast<TTransfer*>(AUser);
  const size_t bytes = ASize * ACount;
  if (static_cast<int64_t>(transfer.Data.size() + bytes) > transfer.Request.MaxSize) {
    transfer.TooLarge = true;
    return 0;  // stops the transfer
  }
  transfer.Data.insert(transfer.Data.end(), AData, AData + bytes);
  return bytes;
}

int OnProgress(void* AUser, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto& transfer = *static_cast<TTransfer*>(AUser);
  return transfer.Request.Cancelled && transfer.Request.Cancelled() ? 1 : 0;
}

}  // namespace

TdxDownloadStatus TdxCurlDownloader::Download(const TdxDownloadRequest& ARequest, std::vector<uint8_t>& AData) {
  AData.clear();
  const TCurl* library = Curl();
  if (!library) return TdxDownloadStatus::Failed;
  // The local name hides the declared function, which sends the calls below through the loaded
  // pointer.
  const auto curl_easy_setopt = library->EasySetopt;  // the calls below read as in the library's manual
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(library->EasyInit(), library->EasyCleanup);
  if (!curl) return TdxDownloadStatus::Failed;
  TTransfer transfer{ARequest, AData};
  // libcurl reads a timeout of 0 as no limit, so 0 is raised to 1 millisecond.
  const long timeout = static_cast<long>(std::max(ARequest.Timeout, MinimalTimeout));
  CURL* handle = curl.get();
  curl_easy_setopt(handle, CURLOPT_URL, ARequest.Url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MaxRedirects);
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, timeout);
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, timeout);
  // Keeps libcurl from using signals for its timeouts, which would disturb a program with several
  // threads.
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  // Without this an answer of 400 or above would complete, with the error page as its data.
  curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(ARequest.MaxSize));
  curl_easy_setopt(handle, CURLOPT_USERAGENT, ARequest.UserAgent.c_str());
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, OnData);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
  // Progress is off by default, and OnProgress would not be called; cancelling depends on it.
  curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
  const CURLcode code = library->EasyPerform(handle);
  if (code == CURLE_OK) return TdxDownloadStatus::Completed;
  AData.clear();
  if (transfer.TooLarge || code == CURLE_FILESIZE_EXCEEDED) return TdxDownloadStatus::TooLarge;
  if (code == CURLE_OPERATION_TIMEDOUT) return TdxDownloadStatus::TimedOut;
  if (code == CURLE_ABORTED_BY_CALLBACK) return TdxDownloadStatus::Cancelled;
  return TdxDownloadStatus::Failed;
}
