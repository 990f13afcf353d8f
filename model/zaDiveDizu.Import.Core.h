#pragma once

#include "foundation/zaDiveDizu.Options.Import.h"
#include "foundation/zaDiveDizu.Utils.ProgressIndication.h"
#include "platform/Platform.Stream.h"

#include <filesystem>
#include <memory>
#include <vector>

class IdxDocumentImporter;
class TdxCustomDocumentModel;
class TdxDocumentModelUnitConverter;

// The base of the model-level readers: one object per load, which brackets the
// reader's work with the "Loading..." progress indication.
class TdxDocumentModelImporter {
public:
  TdxDocumentModelImporter(TdxCustomDocumentModel* ADocumentModel, std::shared_ptr<IdxImporterOptions> AOptions,
                           TdxProgressIndication::TClock AClock = std::chrono::steady_clock::now);
  TdxDocumentModelImporter(const TdxDocumentModelImporter&) = delete;
  TdxDocumentModelImporter& operator=(const TdxDocumentModelImporter&) = delete;
  virtual ~TdxDocumentModelImporter();

  // A missing stream raises the argument error for "stream"; the indication ends
  // also when ImportCore raises, and the exception goes on to the caller. An argument
  // error, a failed conversion or a read past the end in ImportCore becomes
  // ThrowInvalidFile's error.
  virtual void Import(TdxStream* AStream);
  // Reads the whole file into memory first.
  virtual void Import(const std::filesystem::path& AFileName);
  [[noreturn]] virtual void ThrowInvalidFile() = 0;

  TdxCustomDocumentModel* DocumentModel() const { return FDocumentModel; }
  const std::shared_ptr<IdxImporterOptions>& Options() const { return FOptions; }
  bool UpdateFields() const { return FUpdateFields; }
  void SetUpdateFields(bool AValue) { FUpdateFields = AValue; }
  TdxProgressIndication& ProgressIndication() const { return *FProgressIndication; }
  const TdxDocumentModelUnitConverter& GetUnitConverter() const;

protected:
  virtual void ImportCore(TdxStream& AStream) = 0;

private:
  TdxCustomDocumentModel* FDocumentModel;
  std::shared_ptr<IdxImporterOptions> FOptions;
  bool FUpdateFields = false;
  std::unique_ptr<TdxProgressIndication> FProgressIndication;
};

// What the document model reports before a load; the reader then uses these very options.
class TdxBeforeImportEventArgs {
public:
  TdxBeforeImportEventArgs(TzaDiveDizuDocumentFormat ADocumentFormat, std::shared_ptr<IdxImporterOptions> AOptions)
      : FDocumentFormat(ADocumentFormat), FOptions(std::move(AOptions)) {}

  TzaDiveDizuDocumentFormat DocumentFormat() const { return FDocumentFormat; }
  const std::shared_ptr<IdxImporterOptions>& Options() const { return FOptions; }

private:
  TzaDiveDizuDocumentFormat FDocumentFormat;
  std::shared_ptr<IdxImporterOptions> FOptions;
};

// An entry of the import registry: the format it reads and a factory of its
// model-level reader.
class TdxImportFileFormat {
public:
  virtual ~TdxImportFileFormat() = default;
  virtual TzaDiveDizuDocumentFormat GetDocumentFormat() const = 0;
  // A new reader of the format for the model with these options, or none.
  virtual std::unique_ptr<TdxDocumentModelImporter> GetImporter(TdxCustomDocumentModel* ADocumentModel,
                                                                std::shared_ptr<IdxImporterOptions> AOptions) = 0;
  // A new importer for the open and load paths; none for an entry that only reads
  // into a model (the document import service skips it).
  virtual std::shared_ptr<IdxDocumentImporter> GetDocumentImporter() { return nullptr; }
};

// The process-wide registry of import formats that the format modules fill at
// start-up; one entry per format, the first registration wins.
class TdxImportFileFormats {
public:
  static void RegisterFileFormat(std::unique_ptr<TdxImportFileFormat> AFormat);
  // Removes the entry of the format, whatever its class; an absent format is ignored.
  static void UnRegisterFileFormat(TzaDiveDizuDocumentFormat AFormat);
  static TdxImportFileFormat* GetImportFileFormat(TzaDiveDizuDocumentFormat AFormat);
  // The entries in registration order.
  static std::vector<TdxImportFileFormat*> GetImportFileFormats();
  static bool IsFormatSupported(TzaDiveDizuDocumentFormat AFormat) { return GetImportFileFormat(AFormat) != nullptr; }
  // The registered format's new reader, or none when the format is not registered.
  static std::unique_ptr<TdxDocumentModelImporter> GetImporter(TzaDiveDizuDocumentFormat AFormat,
                                                               TdxCustomDocumentModel* ADocumentModel,
                                                               std::shared_ptr<IdxImporterOptions> AOptions);
};
