/*
 * Finds out which format a stream holds by letting the registered importers rate it, and fills the
 * lists of document and picture importers. TdxPreprocessedStream remembers where the stream stood,
 * so that one importer's reading does not disturb the next; the signature checks step back by as
 * much as they have read. DetectFormat takes the best entry of the rating list, which has a
 * fallback for a stream that nobody claims.
 */
#include "formats/core/zaDiveDizu.Import.Services.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.Import.Core.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

// A null stream is accepted here, but then only ValidateStream may follow: CheckSignature and
// Reset use the pointer unchecked.
TdxPreprocessedStream::TdxPreprocessedStream(TdxStream* AStream)
    : FStream(AStream), FPosition(AStream ? static_cast<int32_t>(AStream->Position()) : 0) {}

bool TdxPreprocessedStream::CheckSignature(std::span<const uint8_t> ASignature) const {
  std::array<uint8_t, 8> buffer{};
  const int64_t read = FStream->Read(buffer.data(), static_cast<int64_t>(buffer.size()));
  // Goes back by the count really read, which may be under eight, so the second check in
  // IsWord2OrOlderFile sees the same bytes as the first.
  FStream->Seek(-read, TdxSeekOrigin::Current);
  const size_t count = std::min(ASignature.size(), buffer.size());
  // Bytes the stream could not supply stay zero: a stream of the single byte 0x9B fails on the
  // second byte of Word1Signature.
  return std::equal(ASignature.begin(), ASignature.begin() + static_cast<std::ptrdiff_t>(count), buffer.begin());
}

bool IsWord2OrOlderFile(TdxStream& AStream) {
  static constexpr std::array<uint8_t, 2> Word1Signature{0x9B, 0xA5};
  static constexpr std::array<uint8_t, 2> Word2Signature{0xDB, 0xA5};
  const TdxPreprocessedStream probe(&AStream);
  return probe.CheckSignature(Word1Signature) || probe.CheckSignature(Word2Signature);
}

std::optional<int64_t> FindRtfStart(TdxStream& AStream) {
  // Blanks beyond the first kilobyte are no file's start.
  std::string head(1024, '\0');
  // A negative result counts as nothing read, which keeps the seek and the resize below valid.
  const int64_t read = std::max<int64_t>(AStream.Read(head.data(), static_cast<int64_t>(head.size())), 0);
  AStream.Seek(-read, TdxSeekOrigin::Current);
  head.resize(static_cast<size_t>(read));
  constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
  const size_t afterMark = head.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
  const size_t start = head.find_first_not_of(" \t\r\n", afterMark);
  constexpr std::string_view Signature = "{\\rtf";
  // The length test also keeps the comparison below within the bytes read.
  if (start == std::string::npos || head.size() - start < Signature.size()) return std::nullopt;
  // Only the stream's letters are lowered, as the signature is lower case already; "{\RTF" matches
  // too.
  const bool matches = std::equal(Signature.begin(), Signature.end(), head.begin() + static_cast<std::ptrdiff_t>(start),
                                  [](char A, char B) { return A == (B >= 'A' && B <= 'Z' ? B + 32 : B); });
  // The offset counts from the stream's current position and includes the byte order mark: a mark
  // and two blanks before the brace give 5.
  return matches ? std::optional<int64_t>(static_cast<int64_t>(start)) : std::nullopt;
}

void TdxPreprocessedStream::Reset() const { FStream->Seek(FPosition, TdxSeekOrigin::Begin); }

bool TdxPreprocessedStream::ValidateStream() const { return FStream && FStream->Size() != 0; }

void TdxDocumentImportManagerService::RegisterNativeFormats() {
  // A format that returns no document importer is passed over.
  for (TdxImportFileFormat* format : TdxImportFileFormats::GetImportFileFormats())
    if (auto importer = format->GetDocumentImporter()) RegisterImporter(std::move(importer));
}

std::vector<TzaDiveDizuDocumentFormatRating> TdxDocumentImportManagerService::CalculateDocumentFormatRating(
    TdxStream* AStream, TzaDiveDizuDocumentFormat AExtensionDocumentFormat) {
  const TdxPreprocessedStream stream(AStream);
  // A null or empty stream is answered before any importer sees it.
  if (!stream.ValidateStream()) return {TzaDiveDizuDocumentFormatRating::Create(TzaDiveDizuDocumentFormat::Undefined, 0)};
  std::vector<TzaDiveDizuDocumentFormatRating> result;
  for (const auto& importer : GetImporters()) {
    // The format suggested by the extension is left out of the rating. DetectFormat passes
    // Undefined, so there plain text and the other formats all take part.
    if (importer->Format() == AExtensionDocumentFormat) continue;
    auto* calculator = dynamic_cast<IdxFormatRatingCalculator*>(importer.get());
    if (!calculator) continue;
    const int32_t rate = calculator->Calculate(*AStream);
    if (rate > 0) result.push_back(TzaDiveDizuDocumentFormatRating::Create(importer->Format(), rate));
    // A calculator may leave the stream anywhere, so it goes back before the next one reads.
    stream.Reset();
  }
  if (result.empty()) return {TzaDiveDizuDocumentFormatRating::Create(TzaDiveDizuDocumentFormat::PlainText, 0)};
  // Highest rate first; importers with equal rates keep the order in which GetImporters lists
  // them.
  std::stable_sort(result.begin(), result.end(), [](const auto& A, const auto& B) { return A.FRate > B.FRate; });
  return result;
}

TzaDiveDizuDocumentFormat TdxDocumentImportManagerService::DetectFormat(TdxStream* AStream) {
  const auto ratings = CalculateDocumentFormatRating(AStream, TzaDiveDizuDocumentFormat::Undefined);
  return ratings.empty() ? TzaDiveDizuDocumentFormat::Undefined : ratings.front().FDocumentFormat;
}

// The options are ignored, and the model makes the image from the stream alone.
std::unique_ptr<TdxOfficeImageReference> TdxPictureImporter::LoadDocument(TdxDocumentModel* ADocumentModel,
                                                                          TdxStream& AStream, IdxImporterOptions*) {
  return ADocumentModel->CreateImage(AStream);
}

void TdxPictureFormatsManagerService::RegisterNativeFormats() {
  RegisterImporter(std::make_shared<TdxBitmapPictureImporter>());
  RegisterImporter(std::make_shared<TdxJPEGPictureImporter>());
  RegisterImporter(std::make_shared<TdxPNGPictureImporter>());
  RegisterImporter(std::make_shared<TdxGifPictureImporter>());
  RegisterImporter(std::make_shared<TdxTiffPictureImporter>());
  RegisterImporter(std::make_shared<TdxEmfPictureImporter>());
  RegisterImporter(std::make_shared<TdxWmfPictureImporter>());
}
