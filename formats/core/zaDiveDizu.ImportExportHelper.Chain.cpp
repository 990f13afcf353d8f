#include "formats/core/zaDiveDizu.ImportExportHelper.h"

// Apart from the rest: the encrypted package's errors and the model's protection
// headers do not go together in one source.
#include "formats/core/dxOLECryptoContainer.h"

#include <algorithm>
#include <exception>

TzaDiveDizuDocumentFormat TdxDocumentImportHelper::LoadWithFallback(
    TdxStream& AStream, TzaDiveDizuDocumentFormat AFormat, IdxDocumentFormatRating& ARating,
    const std::function<void(TzaDiveDizuDocumentFormat)>& ALoad) {
  const int64_t start = AStream.Position();
  std::exception_ptr firstFailure;
  std::vector<TzaDiveDizuDocumentFormat> tried;
  const auto tryLoad = [&](TzaDiveDizuDocumentFormat AFormatToTry) {
    if (AFormatToTry == TzaDiveDizuDocumentFormat::Undefined ||
        std::find(tried.begin(), tried.end(), AFormatToTry) != tried.end())
      return false;
    tried.push_back(AFormatToTry);
    try {
      ALoad(AFormatToTry);
      return true;
    } catch (const EdxOLECryptoContainerError&) {
      throw;
    } catch (...) {
      if (!firstFailure) firstFailure = std::current_exception();
      AStream.SetPosition(start);
      return false;
    }
  };
  if (tryLoad(AFormat)) return AFormat;
  const TzaDiveDizuDocumentFormat detected = ARating.DetectFormat(&AStream);
  if (tryLoad(detected)) return detected;
  for (const auto& rating : ARating.CalculateDocumentFormatRating(&AStream, detected))
    if (tryLoad(rating.FDocumentFormat)) return rating.FDocumentFormat;
  if (firstFailure) std::rethrow_exception(firstFailure);
  TzaDiveDizuExceptions::ThrowUnsupportedFormatException();
}
