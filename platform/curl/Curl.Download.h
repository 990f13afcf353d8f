#pragma once

#include "platform/Platform.Download.h"

// Downloads through libcurl: web schemes only, at most a few redirects, failing
// HTTP answers are failures, the size limit is checked against the announced size
// and while the body arrives. Without libcurl installed every download fails.
class TdxCurlDownloader : public IdxDownloader {
public:
  TdxDownloadStatus Download(const TdxDownloadRequest& ARequest, std::vector<uint8_t>& AData) override;
};
