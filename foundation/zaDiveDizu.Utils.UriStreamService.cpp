/*
 * Turns an address into a stream by asking a list of providers until one returns something. A
 * lookup copies the list under the lock and calls the providers without it, so a slow download
 * does not hold up registration. Local files and downloads obey the external content policy, which
 * is fetched anew on each call; data addresses are matched by regular expression and decoded with
 * the Base64 functions here. A provider answers null for an address it does not handle, and that
 * null sends the lookup on to the next one.
 */
#include "foundation/zaDiveDizu.Utils.UriStreamService.h"

#include "foundation/zaDiveDizu.Utils.ImageHelpers.h"
#include "platform/Platform.Download.h"
#include "platform/Platform.ExternalContent.h"
#include "platform/Platform.Format.h"
#include "platform/Platform.RegularExpression.h"
#include "platform/Platform.Unicode.h"
#include "platform/Platform.Uri.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace {

constexpr std::u16string_view Base64Alphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

bool IsWhiteSpace(char16_t C) {
  return C == u' ' || C == u'\t' || C == u'\r' || C == u'\n';
}

bool IsBlank(const TdxString& AText) {
  return std::all_of(AText.begin(), AText.end(), IsWhiteSpace);
}

// The position in the alphabet is the 6-bit value itself, so A gives 0 and / gives 63; -1 marks
// any other character, the padding sign included.
int Base64Value(char16_t C) {
  const size_t found = Base64Alphabet.find(C);
  return found == std::u16string_view::npos ? -1 : static_cast<int>(found);
}

const TdxRegularExpression& ImagePattern() {
  // Built on first use and then shared; initialisation of a local static is thread-safe, which
  // loads on pool threads rely on. SingleLine lets the dot match line breaks, so a payload wrapped
  // over several lines is captured whole.
  static const TdxRegularExpression pattern(TDataStringUriPattern::GetImageDataStringPattern(),
                                            TdxRegularExpression::SingleLine | TdxRegularExpression::NotEmpty);
  return pattern;
}

const TdxRegularExpression& ApplicationPattern() {
  static const TdxRegularExpression pattern(TDataStringUriPattern::GetApplicationDataStringPattern(),
                                            TdxRegularExpression::NotEmpty);
  return pattern;
}

// Reads a file whole when it exists and fits the limit.
std::unique_ptr<TdxStream> ReadWholeFile(const std::filesystem::path& AFileName, int64_t AMaxSize) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(AFileName, error)) return nullptr;
  const auto size = std::filesystem::file_size(AFileName, error);
  // Checked before reading, so that a file already over the limit is not loaded into memory.
  if (error || static_cast<int64_t>(size) > AMaxSize) return nullptr;
  std::vector<uint8_t> data = ReadFileContents(AFileName);
  // The file may have grown since its size was taken.
  if (static_cast<int64_t>(data.size()) > AMaxSize) return nullptr;
  return std::make_unique<TdxMemoryStream>(std::move(data));
}

}  // namespace

TdxString Base64Encode(const std::vector<uint8_t>& ABytes) {
  TdxString text;
  text.reserve((ABytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < ABytes.size(); i += 3) {
    // Bytes past the end count as zero: 4D 61 gives the chunk 4D6100, whose 6-bit groups 19, 22
    // and 4 become TWE, and the absent third byte becomes the padding sign.
    const uint32_t chunk = (uint32_t{ABytes[i]} << 16) | (i + 1 < ABytes.size() ? ABytes[i + 1] << 8 : 0) |
                           (i + 2 < ABytes.size() ? ABytes[i + 2] : 0);
    text += Base64Alphabet[(chunk >> 18) & 63];
    text += Base64Alphabet[(chunk >> 12) & 63];
    text += i + 1 < ABytes.size() ? Base64Alphabet[(chunk >> 6) & 63] : u'=';
    text += i + 2 < ABytes.size() ? Base64Alphabet[chunk & 63] : u'=';
  }
  return text;
}

std::optional<std::vector<uint8_t>> Base64Decode(const TdxString& AText) {
  std::vector<uint8_t> bytes;
  uint32_t chunk = 0;
  int bits = 0, padding = 0;
  for (char16_t c : AText) {
    if (IsWhiteSpace(c)) continue;
    if (c == u'=') {
      ++padding;
      continue;
    }
    const int value = Base64Value(c);
    // Once padding has begun, only white space and more padding may follow.
    if (value < 0 || padding > 0) return std::nullopt;
    // Bits already written out shift off the top of the unsigned chunk; only the lowest ones
    // counted by bits still matter.
    chunk = (chunk << 6) | static_cast<uint32_t>(value);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes.push_back(static_cast<uint8_t>((chunk >> bits) & 0xFF));
    }
  }
  // Six bits left over mean a lone last character, too little for a byte. Two or four left over
  // are normal and dropped, so TWE without its padding still gives 4D 61. Empty text gives an
  // empty array, not a failure.
  if (padding > 2 || bits >= 6) return std::nullopt;
  return bytes;
}

std::unique_ptr<TdxStream> TdxUriStreamService::AsyncGetStream(const TdxString& AUri, uint32_t ATimeout,
                                                               const TdxTaskCancelStatus& ACancelStatus) {
  if (IsBlank(AUri)) return nullptr;
  for (const std::shared_ptr<IdxUriStreamProvider>& provider : Providers()) {
    // Asked before each provider, so cancelling also stops the search between two of them.
    if (ACancelStatus && ACancelStatus()) return nullptr;
    try {
      // Only the extended interface can take the cancel status; a plain provider runs to its end
      // once called.
      const auto provider2 = std::dynamic_pointer_cast<IdxUriStreamProvider2>(provider);
      std::unique_ptr<TdxStream> stream =
          provider2 ? provider2->AsyncGetStream(AUri, ATimeout, ACancelStatus) : provider->GetStream(AUri, ATimeout);
      if (stream) return stream;
    } catch (const std::exception&) {
      // A provider that fails has no answer; the next one is asked.
    }
  }
  return nullptr;
}

void TdxUriStreamService::RegisterProvider(std::shared_ptr<IdxUriStreamProvider> AProvider) {
  if (!AProvider) return;
  std::lock_guard lock(FLock);
  // Inserting at the front is what gives later providers precedence.
  FProviders.insert(FProviders.begin(), std::move(AProvider));
}

void TdxUriStreamService::UnregisterProvider(const std::shared_ptr<IdxUriStreamProvider>& AProvider) {
  // A lookup already under way holds its own shared pointers, so it may still call the provider
  // after this returns.
  std::lock_guard lock(FLock);
  if (const auto found = std::find(FProviders.begin(), FProviders.end(), AProvider); found != FProviders.end())
    FProviders.erase(found);
}

bool TdxUriStreamService::IsAsyncLoadingSupported(const TdxString& AUri) {
  const auto providers = Providers();
  // One provider that objects is enough for a no; with no providers the answer is yes.
  return std::all_of(providers.begin(), providers.end(),
                     [&AUri](const auto& AProvider) { return AProvider->IsAsyncLoadingSupported(AUri); });
}

void TdxUriStreamService::RegisterDefaultProviders() {
  RegisterProvider(std::make_shared<TdxWebUriStreamProvider>());
  RegisterProvider(std::make_shared<TdxLocalUriStreamProvider>());
}

std::vector<std::shared_ptr<IdxUriStreamProvider>> TdxUriStreamService::Providers() const {
  std::lock_guard lock(FLock);
  return FProviders;
}

std::unique_ptr<TdxStream> TdxLocalUriStreamProvider::AsyncGetStream(const TdxString& AUri, uint32_t,
                                                                     const TdxTaskCancelStatus&) {
  const TdxExternalContentPolicy policy = GetExternalContentPolicy();
  if (!policy.AllowLocalFiles) return nullptr;
  const TdxUri uri = TdxUri::Parse(AUri);
  // Another scheme is left to other providers; a relative address passes and is used as a file
  // name unchanged.
  if (uri.IsAbsolute() && !uri.IsFile()) return nullptr;
  const TdxString fileName = uri.IsFile() ? uri.LocalPath() : AUri;
  try {
    return ReadWholeFile(std::filesystem::path(Utf16ToUtf8(fileName)), policy.MaxSize);
  } catch (const std::exception&) {
    return nullptr;
  }
}

std::unique_ptr<TdxStream> TdxWebUriStreamProvider::AsyncGetStream(const TdxString& AUri, uint32_t ATimeout,
                                                                   const TdxTaskCancelStatus& ACancelStatus) {
  const TdxUri uri = TdxUri::Parse(AUri);
  // Refers to ACancelStatus instead of copying it, so the request that carries it must not outlive
  // this call.
  const auto cancelled = [&ACancelStatus] { return ACancelStatus && ACancelStatus(); };
  if (!uri.IsWeb() || cancelled()) return nullptr;
  const TdxExternalContentPolicy policy = GetExternalContentPolicy();
  if (!policy.AllowDownloads) return nullptr;
  TdxDownloadRequest request;
  request.Url = Utf16ToUtf8(uri.Normalized());
  request.Timeout = ATimeout != 0 ? ATimeout : policy.Timeout;
  request.MaxSize = policy.MaxSize;
  request.UserAgent = policy.UserAgent;
  request.Cancelled = cancelled;
  std::vector<uint8_t> data;
  // A cancel that arrives just as the download completes still discards the data.
  if (GetDownloader()->Download(request, data) != TdxDownloadStatus::Completed || cancelled()) return nullptr;
  auto stream = std::make_unique<TdxMemoryStream>(std::move(data));
  if (!TdxImageLoaderHelper::IsImageStream(*stream)) return nullptr;
  return stream;
}

TdxString TDataStringUriPattern::GetImageDataStringPattern() {
  // The first placeholder expands to lazy optional white space, allowed between the parts. The
  // capacity group takes the encoding word after the semicolon. The image type takes word
  // characters only, so svg+xml does not match.
  return Format(u"%0:s?data:%0:s?image%0:s?%4:s?%0:s?%1:s?%0:s?;%0:s?%2:s%0:s?,%0:s?%3:s%0:s?",
                {u"\\s*", u"(?<imagetype>\\w*)", u"(?<capacity>\\w+)", u"(?<image>.*)", u"\\/"});
}

TdxString TDataStringUriPattern::GetApplicationDataStringPattern() {
  // The media type also admits hyphens and plus signs, without which octet-stream could not match.
  return Format(u"%0:s?data:%0:s?application%0:s?%4:s?%0:s?%1:s?%0:s?;%0:s?%2:s%0:s?,%0:s?%3:s%0:s?",
                {u"\\s*", u"(?<mediatype>[-\\+\\w]+)", u"(?<capacity>\\w+)", u"(?<content>.*)", u"\\/"});
}

std::unique_ptr<TdxStream> TdxDataStringUriStreamProvider::AsyncGetStream(const TdxString& AUri, uint32_t,
                                                                          const TdxTaskCancelStatus&) {
  if (!AsciiSameText(std::u16string_view(AUri).substr(0, 5), u"data:")) return nullptr;
  // An address that matches as a picture is settled here: with another encoding it gives null and
  // the application pattern is not tried.
  if (const auto image = ImagePattern().Match(AUri))
    return image->Group(u"capacity") == u"base64" ? ConvertToStream(image->Group(u"image")) : nullptr;
  const auto application = ApplicationPattern().Match(AUri);
  if (!application || application->Group(u"mediatype") != u"octet-stream" ||
      application->Group(u"capacity") != u"base64")
    return nullptr;
  return ConvertToStream(application->Group(u"content"));
}

std::unique_ptr<TdxMemoryStream> TdxDataStringUriStreamProvider::ConvertToStream(const TdxString& AText) {
  std::optional<std::vector<uint8_t>> bytes = Base64Decode(AText);
  // A percent sign is outside the alphabet, so escaped text such as TWE%3D fails the first attempt
  // and decodes once unescaped to TWE=.
  if (!bytes) bytes = Base64Decode(PercentDecode(AText));
  if (!bytes) return nullptr;
  return std::make_unique<TdxMemoryStream>(std::move(*bytes));
}
