/*
 * Turns the pictures and style sheets of an exported page into addresses the page can refer to.
 * The service asks its providers in turn, and the first non-empty answer wins, so an empty string
 * means "not handled". The file provider saves a numbered file in the root address's directory and
 * returns its address; the data provider writes the bytes into the address itself. The file
 * provider remembers the last directory, name, extension and index, so successive calls depend on
 * each other.
 */
#include "foundation/zaDiveDizu.Utils.UriProviderService.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "foundation/zaDiveDizu.Utils.UriStreamService.h"
#include "platform/Platform.Format.h"
#include "platform/Platform.Unicode.h"
#include "platform/Platform.Uri.h"

#include <algorithm>
#include <filesystem>

namespace {

std::filesystem::path PathOf(const TdxString& AFileName) {
  return std::filesystem::path(Utf16ToUtf8(AFileName));
}

bool Exists(const TdxString& AFileName) {
  std::error_code error;
  // The overload with an error code does not throw on a file system error; such a path counts as
  // not existing.
  return std::filesystem::exists(PathOf(AFileName), error);
}

// A file that cannot be written raises: the page would go without its picture unnoticed.
void Save(const TdxString& AFileName, const std::vector<uint8_t>& ABytes) {
  SaveFileContents(PathOf(AFileName), ABytes.data(), ABytes.size());
}

std::vector<uint8_t> Ascii(const TdxString& AText) {
  std::vector<uint8_t> bytes;
  bytes.reserve(AText.size());
  // Each UTF-16 unit gives one byte, and anything beyond ASCII becomes a question mark, so a
  // character stored as a surrogate pair yields two.
  for (char16_t c : AText) bytes.push_back(c < 0x80 ? static_cast<uint8_t>(c) : '?');
  return bytes;
}

}  // namespace

TdxString TdxUriProviderService::CreateImageUri(const TdxString& ARootUri, TdxOfficeImage* AImage,
                                                const TdxString& ARelativeUri) {
  // Stops at the first answer. Providers further down are not called, which matters because a call
  // may write a file.
  for (const auto& provider : FProviders)
    if (TdxString uri = provider->CreateImageUri(ARootUri, AImage, ARelativeUri); !uri.empty()) return uri;
  return {};
}

TdxString TdxUriProviderService::CreateCssUri(const TdxString& ARootUri, const TdxString& AStyleText,
                                              const TdxString& ARelativeUri) {
  for (const auto& provider : FProviders)
    if (TdxString uri = provider->CreateCssUri(ARootUri, AStyleText, ARelativeUri); !uri.empty()) return uri;
  return {};
}

void TdxUriProviderService::RegisterProvider(std::shared_ptr<IdxUriProvider> AProvider) {
  // New providers go to the front and so take precedence over those registered earlier. A null
  // provider is ignored.
  if (AProvider) FProviders.insert(FProviders.begin(), std::move(AProvider));
}

void TdxUriProviderService::UnregisterProvider(const std::shared_ptr<IdxUriProvider>& AProvider) {
  // Removes one entry; a provider registered twice remains once.
  if (const auto found = std::find(FProviders.begin(), FProviders.end(), AProvider); found != FProviders.end())
    FProviders.erase(found);
}

void TdxUriProviderService::RegisterDefaultProviders() {
  // Goes to the front like any other provider, so those meant to override the file provider must
  // be registered after this call.
  RegisterProvider(std::make_shared<TdxFileBasedUriProvider>());
}

TdxString TdxFileBasedUriProvider::DirectoryOf(const TdxString& ARootUri) {
  const TdxUri uri = TdxUri::Parse(ARootUri);
  const TdxString path = uri.IsFile() ? uri.LocalPath() : ARootUri;
  const size_t separator = path.find_last_of(u'/');
  return separator == TdxString::npos ? TdxString(u".") : path.substr(0, std::max<size_t>(separator, 1));
}

bool TdxFileBasedUriProvider::EnsureDirectoryExists(const TdxString& ADirectory) {
  std::error_code error;
  std::filesystem::create_directories(PathOf(ADirectory), error);
  // The result of create_directories is not used, because it is also false when the directory
  // already exists. This test decides, and it fails if a plain file has that name.
  return std::filesystem::is_directory(PathOf(ADirectory), error);
}

// Carries on after the last index while directory, name and extension stay the same, which saves
// probing from 0 for each picture of a large page. Any change starts again at 0. FLastFileIndex is
// not updated here; CreateNextFileName does that once it has settled on a number.
int32_t TdxFileBasedUriProvider::GetInitialFileIndex(const TdxString& ADirectory, const TdxString& AName,
                                                     const TdxString& AExtension) {
  std::error_code error;
  // Made absolute and normalised so that "out" and "./out" count as the same directory.
  const TdxString fullPath =
      Utf8ToUtf16(std::filesystem::absolute(PathOf(ADirectory), error).lexically_normal().string());
  if (AsciiSameText(fullPath, FLastPath) && AsciiSameText(AName, FLastName) &&
      AsciiSameText(AExtension, FLastExtension))
    return FLastFileIndex + 1;
  FLastPath = fullPath;
  FLastName = AName;
  FLastExtension = AExtension;
  return 0;
}

TdxString TdxFileBasedUriProvider::CreateNextFileName(const TdxString& ADirectory, const TdxString& AName,
                                                      const TdxString& AExtension) {
  // Raises the index until the name is free: with image0.png and image1.png present, a first call
  // gives image2.png. No file is created here, but the index is remembered, so the next call with
  // the same arguments moves on even if nothing was saved.
  int32_t index = GetInitialFileIndex(ADirectory, AName, AExtension);
  const auto fileName = [&] { return ADirectory + u"/" + Format(u"%s%d.%s", {AName, index, AExtension}); };
  while (Exists(fileName())) ++index;
  FLastFileIndex = index;
  return fileName();
}

TdxString TdxFileBasedUriProvider::GetImageFileExtension(TdxOfficeImage& AImage) {
  const TdxOfficeImageFormat format = AImage.GetRawFormat();
  // An in-memory bitmap is written as PNG, so it is named so.
  if (format == TdxOfficeImageFormat::MemoryBmp) return u"png";
  const TdxString extension = TdxOfficeImage::GetExtension(format);
  // A format without a known extension still needs a file name, so it gets "img".
  return extension.empty() ? TdxString(u"img") : extension;
}

// False, with no file written, for a picture that has no bytes of its own format.
bool TdxFileBasedUriProvider::TryToSaveImageInNativeFormat(TdxOfficeImage& AImage, const TdxString& AFileName) {
  // An in-memory bitmap has no stored bytes to copy, so it is encoded, in keeping with the "png"
  // extension GetImageFileExtension gave it.
  if (AImage.GetRawFormat() == TdxOfficeImageFormat::MemoryBmp) return TryToSaveImageAsPng(AImage, AFileName);
  const std::vector<uint8_t> data = AImage.StoredData();
  if (data.empty()) return false;
  Save(AFileName, data);
  return true;
}

// False, with no file written, for a picture that cannot be encoded.
bool TdxFileBasedUriProvider::TryToSaveImageAsPng(TdxOfficeImage& AImage, const TdxString& AFileName) {
  std::vector<uint8_t> data;
  try {
    data = AImage.GetImageBytesStream(TdxOfficeImageFormat::Png)->TakeData();
  } catch (const std::exception&) {
    return false;
  }
  // Outside the try block on purpose of the contract: an encoding failure returns false, while a
  // failed write raises.
  Save(AFileName, data);
  return true;
}

TdxString TdxFileBasedUriProvider::AddressOf(const TdxString& ADirectory, const TdxString& AFileName,
                                             const TdxString& ARelativeUri) const {
  // With directory "out", file "out/image0.png" and relative address "files/", the result is
  // "files/image0.png". The relative address must bring its own trailing slash, because the
  // separator after the directory is cut off with it.
  if (ARelativeUri.empty()) return u"file://" + PercentEncodePath(AFileName);
  if (AFileName.size() <= ADirectory.size() || !AFileName.starts_with(ADirectory))
    TzaDiveDizuExceptions::ThrowArgumentException(u"invalid relativeUri", ARelativeUri);
  return ARelativeUri + AFileName.substr(ADirectory.size() + 1);
}

TdxString TdxFileBasedUriProvider::CreateImageUri(const TdxString& ARootUri, TdxOfficeImage* AImage,
                                                  const TdxString& ARelativeUri) {
  if (!AImage) return {};
  const TdxString directory = DirectoryOf(ARootUri);
  // An empty result lets the service go on to its next provider.
  if (!EnsureDirectoryExists(directory)) return {};
  TdxString fileName = CreateNextFileName(directory, u"image", GetImageFileExtension(*AImage));
  if (!TryToSaveImageInNativeFormat(*AImage, fileName)) {
    // The second attempt needs a new name, since the extension must match the PNG bytes. The
    // failed first attempt left no file behind.
    fileName = CreateNextFileName(directory, u"image", u"png");
    if (!TryToSaveImageAsPng(*AImage, fileName)) return {};
  }
  // A relative address is one already: decoding it as a path would turn the escapes of a
  // "#" or "?" in the page's name back into the end of the path.
  const TdxString text = AddressOf(directory, fileName, ARelativeUri);
  const TdxUri address = TdxUri::Parse(text);
  return address.IsAbsolute() ? address.Normalized() : text;
}

TdxString TdxFileBasedUriProvider::CreateCssUri(const TdxString& ARootUri, const TdxString& AStyleText,
                                                const TdxString& ARelativeUri) {
  // An empty style sheet produces no file and no address.
  if (AStyleText.empty()) return {};
  const TdxString directory = DirectoryOf(ARootUri);
  if (!EnsureDirectoryExists(directory)) return {};
  const TdxString fileName = CreateNextFileName(directory, u"style", u"css");
  Save(fileName, Ascii(AStyleText));
  return AddressOf(directory, fileName, ARelativeUri);
}

TdxDataStringUriProvider::TImageBytes TdxDataStringUriProvider::GetImageBytes(TdxOfficeImage& AImage) {
  // The bytes are labelled with the format they are really in: a picture that
  // cannot be written in its own format goes as PNG and says so.
  try {
    return {AImage.GetImageBytesStream(AImage.GetRawFormat())->TakeData(), AImage.GetRawFormat()};
  } catch (const std::exception&) {
    // If PNG fails as well, the exception leaves this method and CreateImageUri turns it into an
    // empty address.
    return {AImage.GetImageBytesStream(TdxOfficeImageFormat::Png)->TakeData(), TdxOfficeImageFormat::Png};
  }
}

// The root and relative addresses are ignored because the result refers to no file. Base64 makes
// four characters of three bytes, so 3000 bytes of picture add 4000 characters to the page.
TdxString TdxDataStringUriProvider::CreateImageUri(const TdxString&, TdxOfficeImage* AImage, const TdxString&) {
  if (!AImage) return {};
  try {
    const TImageBytes bytes = GetImageBytes(*AImage);
    return Format(u"data:%s;base64,%s", {TdxOfficeImage::GetContentType(bytes.FFormat), Base64Encode(bytes.FBytes)});
  } catch (const std::exception&) {
    return {};
  }
}
