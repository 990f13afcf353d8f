#pragma once

#include "foundation/zaDiveDizu.Utils.FileDialogFilter.h"
#include "foundation/zaDiveDizu.Options.Import.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "platform/Platform.Stream.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class TdxDocumentModel;

// A file stream that remembers its file's name, which the plain-text probe looks at.
class TdxNamedFileStream : public TdxFileStream {
public:
  TdxNamedFileStream(const std::filesystem::path& AFileName, TMode AMode)
      : TdxFileStream(AFileName, AMode), FFileName(AFileName) {}
  const std::filesystem::path& FileName() const { return FFileName; }

private:
  std::filesystem::path FFileName;
};

class IdxCustomImporter {
public:
  virtual ~IdxCustomImporter() = default;
  // Shared with the format's other importers and exporters.
  virtual TdxFileDialogFilterPtr Filter() const = 0;
  // A new options object for one load.
  virtual std::shared_ptr<IdxImporterOptions> SetupLoading() const = 0;
};

template <class TFormat, class TResult>
class IdxImporter : public IdxCustomImporter {
public:
  using TFormatType = TFormat;
  using TResultType = TResult;
  virtual TFormat Format() const = 0;
  virtual TResult LoadDocument(TdxDocumentModel* ADocumentModel, TdxStream& AStream, IdxImporterOptions* AOptions) = 0;
};

using IdxDocumentImporterBase = IdxImporter<TzaDiveDizuDocumentFormat, bool>;
class IdxDocumentImporter : public IdxDocumentImporterBase {};

using IdxPictureImporter = IdxImporter<TdxOfficeImageFormat, std::unique_ptr<TdxOfficeImageReference>>;

// How sure a probe is that a stream is in its format: 0 not at all.
class IdxFormatRatingCalculator {
public:
  virtual ~IdxFormatRatingCalculator() = default;
  virtual int32_t Calculate(TdxStream& AStream) = 0;
};

struct TzaDiveDizuDocumentFormatRating {
  TzaDiveDizuDocumentFormat FDocumentFormat = TzaDiveDizuDocumentFormat::Undefined;
  int32_t FRate = 0;
  static TzaDiveDizuDocumentFormatRating Create(TzaDiveDizuDocumentFormat ADocumentFormat, int32_t ARate) {
    return {ADocumentFormat, ARate};
  }
  bool operator==(const TzaDiveDizuDocumentFormatRating&) const = default;
};

// A probe's view of a stream: signatures are compared without moving it.
class TdxPreprocessedStream {
public:
  explicit TdxPreprocessedStream(TdxStream* AStream);
  // Up to 8 bytes; bytes past the end of a short stream compare as zero.
  bool CheckSignature(std::span<const uint8_t> ASignature) const;
  void Reset() const;
  bool ValidateStream() const;
  TdxStream* Stream() const { return FStream; }
  int32_t Position() const { return FPosition; }

private:
  TdxStream* FStream;
  int32_t FPosition = 0;
};

// A Word for Windows 1 or 2 file: binary like a compound file, but none.
bool IsWord2OrOlderFile(TdxStream& AStream);

// How many bytes from the stream's position an RTF file's "{\rtf" begins, in either case:
// past a UTF-8 byte-order mark and blanks (spaces, tabs, line breaks), as other programs
// write them; none when the stream holds no RTF. The stream stays where it was.
std::optional<int64_t> FindRtfStart(TdxStream& AStream);

// The importers of one document model or one picture dialog, by format.
template <class TImporter>
class TdxImportManagerService {
public:
  using TFormat = typename TImporter::TFormatType;
  using TImporterPtr = std::shared_ptr<TImporter>;

  virtual ~TdxImportManagerService() = default;

  // A second importer for a format raises "Duplicates not allowed".
  void RegisterImporter(TImporterPtr AImporter);
  void UnregisterImporter(const TImporter* AImporter) {
    if (AImporter) FImporters.erase(AImporter->Format());
  }
  void UnregisterAllImporters() { FImporters.clear(); }
  TImporterPtr GetImporter(TFormat AFormat) const {
    const auto found = FImporters.find(AFormat);
    return found != FImporters.end() ? found->second : nullptr;
  }
  // In format order.
  std::vector<TImporterPtr> GetImporters() const {
    std::vector<TImporterPtr> result;
    for (const auto& [format, importer] : FImporters) result.push_back(importer);
    return result;
  }

protected:
  // The derived services fill the map at construction.
  virtual void RegisterNativeFormats() = 0;

private:
  std::map<TFormat, TImporterPtr> FImporters;
};

class IdxDocumentFormatRating {
public:
  virtual ~IdxDocumentFormatRating() = default;
  virtual TzaDiveDizuDocumentFormat DetectFormat(TdxStream* AStream) = 0;
  virtual std::vector<TzaDiveDizuDocumentFormatRating> CalculateDocumentFormatRating(
      TdxStream* AStream, TzaDiveDizuDocumentFormat AExtensionDocumentFormat) = 0;
};

// The document importers of the registry at the moment the service is made.
class TdxDocumentImportManagerService : public TdxImportManagerService<IdxDocumentImporter>,
                                        public IdxDocumentFormatRating {
public:
  TdxDocumentImportManagerService() { RegisterNativeFormats(); }

  // Undefined for an empty stream, PlainText for one that no probe accepts.
  TzaDiveDizuDocumentFormat DetectFormat(TdxStream* AStream) override;
  // The accepted formats, most certain first; the stream is put back after each probe.
  std::vector<TzaDiveDizuDocumentFormatRating> CalculateDocumentFormatRating(
      TdxStream* AStream, TzaDiveDizuDocumentFormat AExtensionDocumentFormat) override;

protected:
  void RegisterNativeFormats() override;
};

// ---- pictures ----

class TdxPictureImporterOptions : public IdxImporterOptions {
public:
  void CopyFrom(const IdxImporterOptions*) override {}
  const TdxString& GetSourceUri() const override { return FSourceUri; }
  void SetSourceUri(const TdxString& AValue) override { FSourceUri = AValue; }

private:
  TdxString FSourceUri;
};

// Every picture importer loads through the model's picture creation, which tells the
// real format from the content; the format and filter only steer the dialog.
class TdxPictureImporter : public IdxPictureImporter {
public:
  std::unique_ptr<TdxOfficeImageReference> LoadDocument(TdxDocumentModel* ADocumentModel, TdxStream& AStream,
                                                        IdxImporterOptions* AOptions) override;
};

template <TdxOfficeImageFormat AFormat, const TdxFileDialogFilterPtr& (*AFilter)()>
class TdxPictureImporterT : public TdxPictureImporter {
public:
  TdxOfficeImageFormat Format() const override { return AFormat; }
  TdxFileDialogFilterPtr Filter() const override { return AFilter(); }
  std::shared_ptr<IdxImporterOptions> SetupLoading() const override {
    return std::make_shared<TdxPictureImporterOptions>();
  }
};

using TdxBitmapPictureImporter = TdxPictureImporterT<TdxOfficeImageFormat::Bmp, &TdxFileDialogFilter::Bmp>;
using TdxJPEGPictureImporter = TdxPictureImporterT<TdxOfficeImageFormat::Jpeg, &TdxFileDialogFilter::Jpeg>;
using TdxPNGPictureImporter = TdxPictureImporterT<TdxOfficeImageFormat::Png, &TdxFileDialogFilter::Png>;
using TdxGifPictureImporter = TdxPictureImporterT<TdxOfficeImageFormat::Gif, &TdxFileDialogFilter::Gif>;
using TdxTiffPictureImporter = TdxPictureImporterT<TdxOfficeImageFormat::Tiff, &TdxFileDialogFilter::Tiff>;
using TdxEmfPictureImporter = TdxPictureImporterT<TdxOfficeImageFormat::Emf, &TdxFileDialogFilter::Emf>;
using TdxWmfPictureImporter = TdxPictureImporterT<TdxOfficeImageFormat::Wmf, &TdxFileDialogFilter::Wmf>;

class TdxPictureFormatsManagerService : public TdxImportManagerService<IdxPictureImporter> {
public:
  TdxPictureFormatsManagerService() { RegisterNativeFormats(); }

protected:
  void RegisterNativeFormats() override;
};

// ---- inline members ----

template <class TImporter>
void TdxImportManagerService<TImporter>::RegisterImporter(TImporterPtr AImporter) {
  if (!FImporters.emplace(AImporter->Format(), AImporter).second)
    throw EPlatformException(u"Duplicates not allowed");
}
