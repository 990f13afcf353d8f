#pragma once

#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "foundation/zaDiveDizu.Utils.Types.h"

#include <memory>
#include <vector>

// Stores a picture or a style sheet for the HTML writer and gives the address to
// write into the document; empty when it does not handle the request.
class IdxUriProvider {
public:
  virtual ~IdxUriProvider() = default;
  virtual TdxString CreateImageUri(const TdxString& ARootUri, TdxOfficeImage* AImage,
                                   const TdxString& ARelativeUri) = 0;
  virtual TdxString CreateCssUri(const TdxString& ARootUri, const TdxString& AStyleText,
                                 const TdxString& ARelativeUri) = 0;
};

class IdxUriProviderService {
public:
  virtual ~IdxUriProviderService() = default;
  virtual TdxString CreateImageUri(const TdxString& ARootUri, TdxOfficeImage* AImage,
                                   const TdxString& ARelativeUri) = 0;
  virtual TdxString CreateCssUri(const TdxString& ARootUri, const TdxString& AStyleText,
                                 const TdxString& ARelativeUri) = 0;
  virtual void RegisterProvider(std::shared_ptr<IdxUriProvider> AProvider) = 0;
  virtual void UnregisterProvider(const std::shared_ptr<IdxUriProvider>& AProvider) = 0;
};

// The first non-empty answer of its providers; a provider registered later is
// asked first.
class TdxUriProviderService : public IdxUriProviderService {
public:
  TdxUriProviderService() { RegisterDefaultProviders(); }

  TdxString CreateImageUri(const TdxString& ARootUri, TdxOfficeImage* AImage, const TdxString& ARelativeUri) override;
  TdxString CreateCssUri(const TdxString& ARootUri, const TdxString& AStyleText,
                         const TdxString& ARelativeUri) override;
  void RegisterProvider(std::shared_ptr<IdxUriProvider> AProvider) override;
  void UnregisterProvider(const std::shared_ptr<IdxUriProvider>& AProvider) override;

protected:
  virtual void RegisterDefaultProviders();

private:
  std::vector<std::shared_ptr<IdxUriProvider>> FProviders;
};

// Files in the folder of the root address: image0.png, image1.png ... and
// style0.css ..., never replacing a file that exists. A folder that cannot be made
// gives no address; a file that cannot be written raises EPlatformStreamError.
class TdxFileBasedUriProvider : public IdxUriProvider {
public:
  TdxString CreateImageUri(const TdxString& ARootUri, TdxOfficeImage* AImage, const TdxString& ARelativeUri) override;
  TdxString CreateCssUri(const TdxString& ARootUri, const TdxString& AStyleText,
                         const TdxString& ARelativeUri) override;

protected:
  virtual bool TryToSaveImageInNativeFormat(TdxOfficeImage& AImage, const TdxString& AFileName);
  virtual bool TryToSaveImageAsPng(TdxOfficeImage& AImage, const TdxString& AFileName);
  virtual bool EnsureDirectoryExists(const TdxString& ADirectory);
  virtual TdxString CreateNextFileName(const TdxString& ADirectory, const TdxString& AName,
                                       const TdxString& AExtension);
  virtual int32_t GetInitialFileIndex(const TdxString& ADirectory, const TdxString& AName, const TdxString& AExtension);
  virtual TdxString GetImageFileExtension(TdxOfficeImage& AImage);

private:
  static TdxString DirectoryOf(const TdxString& ARootUri);
  TdxString AddressOf(const TdxString& ADirectory, const TdxString& AFileName, const TdxString& ARelativeUri) const;

  TdxString FLastPath;
  TdxString FLastName;
  TdxString FLastExtension;
  int32_t FLastFileIndex = -1;
};

// Pictures embedded in the document as data URIs; style sheets go elsewhere.
class TdxDataStringUriProvider : public IdxUriProvider {
public:
  struct TImageBytes {
    std::vector<uint8_t> FBytes;
    TdxOfficeImageFormat FFormat = TdxOfficeImageFormat::None;
  };

  TdxString CreateImageUri(const TdxString& ARootUri, TdxOfficeImage* AImage, const TdxString& ARelativeUri) override;
  TdxString CreateCssUri(const TdxString&, const TdxString&, const TdxString&) override { return {}; }

protected:
  virtual TImageBytes GetImageBytes(TdxOfficeImage& AImage);
};
