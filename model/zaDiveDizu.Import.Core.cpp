/*
 * Brackets a model-level load with the progress indication and turns the errors a damaged file
 * provokes into the reader's own invalid-file error. The path overload loads the file into memory
 * and passes it to the stream overload, which calls the derived reader's ImportCore. The registry
 * functions forward to one TdxFileFormatRegistry, and GetImporter looks up an entry there and asks
 * it for a new reader.
 */
#include "model/zaDiveDizu.Import.Core.h"

#include "foundation/zaDiveDizu.Strs.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.InvalidValue.h"
#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"
#include "model/zaDiveDizu.FileFormatRegistry.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// Stream positions have 64 bits, the indication's bounds 32: a stream of 3,000,000,000 bytes
// reports 2,147,483,647, and a negative value reports 0.
int32_t ClampToInt32(int64_t AValue) {
  return static_cast<int32_t>(std::clamp<int64_t>(AValue, 0, std::numeric_limits<int32_t>::max()));
}

// Ends the indication on every way out of the scope.
class TProgressScope {
public:
  TProgressScope(TdxProgressIndication& AIndication, const TdxString& ACaption, int32_t AMin, int32_t AMax)
      : FIndication(AIndication) {
    FIndication.Begin(ACaption, AMin, AMax, AMin);
  }
  ~TProgressScope() { FIndication.End(); }
  // A copy would call End a second time for a single Begin.
  TProgressScope(const TProgressScope&) = delete;
  TProgressScope& operator=(const TProgressScope&) = delete;

private:
  TdxProgressIndication& FIndication;
};

}  // namespace

// The model is dereferenced here, so it must not be null; it is kept as a plain pointer and never
// deleted by the importer.
TdxDocumentModelImporter::TdxDocumentModelImporter(TdxCustomDocumentModel* ADocumentModel,
                                                   std::shared_ptr<IdxImporterOptions> AOptions,
                                                   TdxProgressIndication::TClock AClock)
    : FDocumentModel(ADocumentModel),
      FOptions(std::move(AOptions)),
      FProgressIndication(std::make_unique<TdxProgressIndication>(*ADocumentModel, std::move(AClock))) {}

TdxDocumentModelImporter::~TdxDocumentModelImporter() = default;

const TdxDocumentModelUnitConverter& TdxDocumentModelImporter::GetUnitConverter() const {
  return FDocumentModel->UnitConverter();
}

void TdxDocumentModelImporter::Import(TdxStream* AStream) {
  // This must come before the progress scope, whose arguments already read the stream.
  if (!AStream) TzaDiveDizuExceptions::ThrowArgumentException(u"stream", nullptr);
  // The range starts at the current position: a stream handed over at byte 100 of 1000 reports 100
  // to 1000.
  TProgressScope progress(*FProgressIndication, GetResString(szaDiveDizuMsg_Loading), ClampToInt32(AStream->Position()),
                          ClampToInt32(AStream->Size()));
  // A value of the file that the model or the platform refuses, or a record that runs
  // past the file's end, is the file's fault: the user gets the reader's own message,
  // never the name of an argument or a value type.
  try {
    ImportCore(*AStream);
  } catch (const EzaDiveDizuInvalidValueException&) {
    ThrowInvalidFile();
  } catch (const EPlatformArgument&) {
    ThrowInvalidFile();
  } catch (const EPlatformConversion&) {
    ThrowInvalidFile();
  } catch (const EPlatformStreamError&) {
    ThrowInvalidFile();
  }
}

void TdxDocumentModelImporter::Import(const std::filesystem::path& AFileName) {
  TdxMemoryStream stream(ReadFileContents(AFileName));
  // The stream overload reads from wherever the stream stands, so it has to stand at the first
  // byte.
  stream.SetPosition(0);
  Import(&stream);
}

using TImportRegistry = TdxFileFormatRegistry<TdxImportFileFormat>;

void TdxImportFileFormats::RegisterFileFormat(std::unique_ptr<TdxImportFileFormat> AFormat) {
  TImportRegistry::Register(std::move(AFormat));
}

void TdxImportFileFormats::UnRegisterFileFormat(TzaDiveDizuDocumentFormat AFormat) {
  TImportRegistry::UnRegister(AFormat);
}

TdxImportFileFormat* TdxImportFileFormats::GetImportFileFormat(TzaDiveDizuDocumentFormat AFormat) {
  return TImportRegistry::Find(AFormat);
}

std::vector<TdxImportFileFormat*> TdxImportFileFormats::GetImportFileFormats() { return TImportRegistry::All(); }

std::unique_ptr<TdxDocumentModelImporter> TdxImportFileFormats::GetImporter(
    TzaDiveDizuDocumentFormat AFormat, TdxCustomDocumentModel* ADocumentModel,
    std::shared_ptr<IdxImporterOptions> AOptions) {
  TdxImportFileFormat* format = GetImportFileFormat(AFormat);
  // An unregistered format gives null, which the caller has to check for.
  return format ? format->GetImporter(ADocumentModel, std::move(AOptions)) : nullptr;
}
