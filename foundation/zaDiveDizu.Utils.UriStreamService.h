#pragma once

#include "foundation/zaDiveDizu.Utils.Types.h"
#include "platform/Platform.Stream.h"
#include "platform/Platform.Tasks.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// Gives a stream for an address; the stream belongs to the caller.
class IdxUriStreamProvider {
public:
  virtual ~IdxUriStreamProvider() = default;
  virtual std::unique_ptr<TdxStream> GetStream(const TdxString& AUri, uint32_t ATimeout) = 0;
  virtual bool IsAsyncLoadingSupported(const TdxString& AUri) = 0;
};

class IdxUriStreamProvider2 : public IdxUriStreamProvider {
public:
  // ACancelStatus may be empty.
  virtual std::unique_ptr<TdxStream> AsyncGetStream(const TdxString& AUri, uint32_t ATimeout,
                                                    const TdxTaskCancelStatus& ACancelStatus) = 0;
};

class IdxUriStreamService {
public:
  virtual ~IdxUriStreamService() = default;
  virtual std::unique_ptr<TdxStream> GetStream(const TdxString& AUri, uint32_t ATimeout) = 0;
  virtual void RegisterProvider(std::shared_ptr<IdxUriStreamProvider> AProvider) = 0;
  virtual void UnregisterProvider(const std::shared_ptr<IdxUriStreamProvider>& AProvider) = 0;
  virtual bool IsAsyncLoadingSupported(const TdxString& AUri) = 0;
};

class IdxUriStreamService2 : public IdxUriStreamService {
public:
  virtual std::unique_ptr<TdxStream> AsyncGetStream(const TdxString& AUri, uint32_t ATimeout,
                                                    const TdxTaskCancelStatus& ACancelStatus) = 0;
};

// Asks its providers in turn; a provider registered later is asked first. Loads
// run on pool threads while registration happens on the user-interface thread, so
// each lookup works on the list as it was when it began.
class TdxUriStreamService : public IdxUriStreamService2 {
public:
  TdxUriStreamService() { RegisterDefaultProviders(); }

  std::unique_ptr<TdxStream> GetStream(const TdxString& AUri, uint32_t ATimeout) override {
    return AsyncGetStream(AUri, ATimeout, {});
  }
  std::unique_ptr<TdxStream> AsyncGetStream(const TdxString& AUri, uint32_t ATimeout,
                                            const TdxTaskCancelStatus& ACancelStatus) override;
  void RegisterProvider(std::shared_ptr<IdxUriStreamProvider> AProvider) override;
  void UnregisterProvider(const std::shared_ptr<IdxUriStreamProvider>& AProvider) override;
  bool IsAsyncLoadingSupported(const TdxString& AUri) override;

protected:
  // The web provider and then the local one, so local files are asked first.
  virtual void RegisterDefaultProviders();

private:
  std::vector<std::shared_ptr<IdxUriStreamProvider>> Providers() const;

  mutable std::mutex FLock;
  std::vector<std::shared_ptr<IdxUriStreamProvider>> FProviders;
};

// The providers answer every address as loadable in the background.
class TdxUriStreamProviderBase : public IdxUriStreamProvider2 {
public:
  std::unique_ptr<TdxStream> GetStream(const TdxString& AUri, uint32_t ATimeout) override {
    return AsyncGetStream(AUri, ATimeout, {});
  }
  bool IsAsyncLoadingSupported(const TdxString&) override { return true; }
};

// A file path or file address, read whole, only while the user allows the program
// to read files that documents name, and up to the policy's size.
class TdxLocalUriStreamProvider : public TdxUriStreamProviderBase {
public:
  std::unique_ptr<TdxStream> AsyncGetStream(const TdxString& AUri, uint32_t ATimeout,
                                            const TdxTaskCancelStatus& ACancelStatus) override;
};

// A web address, downloaded only while the user allows downloads, within the
// policy's size and time limits; kept only when it is a picture.
class TdxWebUriStreamProvider : public TdxUriStreamProviderBase {
public:
  std::unique_ptr<TdxStream> AsyncGetStream(const TdxString& AUri, uint32_t ATimeout,
                                            const TdxTaskCancelStatus& ACancelStatus) override;
};

// Data URIs of pictures and of octet streams in Base64.
class TdxDataStringUriStreamProvider : public TdxUriStreamProviderBase {
public:
  std::unique_ptr<TdxStream> AsyncGetStream(const TdxString& AUri, uint32_t ATimeout,
                                            const TdxTaskCancelStatus& ACancelStatus) override;
  // Base64, or Base64 after percent-unescaping; null when neither decodes.
  static std::unique_ptr<TdxMemoryStream> ConvertToStream(const TdxString& AText);
};

// The two patterns that recognise data URIs.
class TDataStringUriPattern {
public:
  static TdxString GetImageDataStringPattern();
  static TdxString GetApplicationDataStringPattern();
};

// Standard Base64; decoding skips white space and fails on anything else that is
// not of the alphabet or misplaced padding.
TdxString Base64Encode(const std::vector<uint8_t>& ABytes);
std::optional<std::vector<uint8_t>> Base64Decode(const TdxString& AText);
