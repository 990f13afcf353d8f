#include "formats/core/zaDiveDizu.ImportExportHelper.h"

// Apart from the rest: the encrypted package's errors and the model's protection
// headers do not go together in one source.
#include "formats/core/dxOLECryptoContainer.h"
#include "formats/core/dxOLEDocument.Internal.h"
#include "formats/core/zaDiveDizu.Import.Services.h"

#include <algorithm>
#include <array>
#include <exception>
#include <map>

namespace {

constexpr std::array<uint8_t, 4> ZipEntrySignature = {'P', 'K', 3, 4};
constexpr std::array<uint8_t, 4> EmptyZipSignature = {'P', 'K', 5, 6};

// A ZIP package, a compound file or an early Word file: its bytes are never text,
// whatever its name says.
bool IsContainer(TdxStream& AStream) {
  const TdxPreprocessedStream probe(&AStream);
  return probe.CheckSignature(ZipEntrySignature) || probe.CheckSignature(EmptyZipSignature) ||
         probe.CheckSignature(dxOLEDocumentInternal::Signature) || IsWord2OrOlderFile(AStream);
}

}  // namespace

TzaDiveDizuDocumentFormat TdxDocumentImportHelper::LoadWithFallback(
    TdxStream& AStream, TzaDiveDizuDocumentFormat AFormat, IdxDocumentFormatRating& ARating,
    const std::function<void(TzaDiveDizuDocumentFormat)>& ALoad) {
  const int64_t start = AStream.Position();
  const bool container = IsContainer(AStream);
  std::exception_ptr firstFailure;
  // Each format is tried once; a container is never taken as plain text.
  std::map<TzaDiveDizuDocumentFormat, std::exception_ptr> failures;
  const auto tryLoad = [&](TzaDiveDizuDocumentFormat AFormatToTry) {
    if (AFormatToTry == TzaDiveDizuDocumentFormat::Undefined ||
        (container && AFormatToTry == TzaDiveDizuDocumentFormat::PlainText) ||
        failures.contains(AFormatToTry))
      return false;
    try {
      ALoad(AFormatToTry);
      return true;
    } catch (const EdxOLECryptoContainerError&) {
      throw;
    } catch (...) {
      failures[AFormatToTry] = std::current_exception();
      if (!firstFailure) firstFailure = failures[AFormatToTry];
      AStream.SetPosition(start);
      return false;
    }
  };
  if (tryLoad(AFormat)) return AFormat;
  const TzaDiveDizuDocumentFormat detected = ARating.DetectFormat(&AStream);
  if (tryLoad(detected)) return detected;
  for (const auto& rating : ARating.CalculateDocumentFormatRating(&AStream, detected))
    if (tryLoad(rating.FDocumentFormat)) return rating.FDocumentFormat;
  // The reader that owns a container tells best why it refused it.
  if (container && failures.contains(detected)) std::rethrow_exception(failures[detected]);
  if (firstFailure) std::rethrow_exception(firstFailure);
  TzaDiveDizuExceptions::ThrowUnsupportedFormatException();
}
