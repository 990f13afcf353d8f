#include "formats/core/zaDiveDizu.ImportExportHelper.h"

// Apart from the rest: the encrypted package's errors and the model's protection
// headers do not go together in one source.
#include "formats/core/dxOLECryptoContainer.h"
#include "formats/core/dxOLEDocument.Internal.h"
#include "formats/core/zaDiveDizu.Import.Services.h"
#include "platform/Platform.Exceptions.h"

#include <algorithm>
#include <array>
#include <exception>
#include <map>
#include <string>
#include <string_view>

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

// RTF is text, but a damaged RTF file shown as its source would pass for a success.
bool StartsAsRtf(TdxStream& AStream) { return FindRtfStart(AStream).has_value(); }

// Control bytes that text of any 8-bit or UTF-8 encoding has: tab, line and page breaks,
// the end-of-file mark and escape.
bool IsTextControl(uint8_t AByte) {
  return (AByte >= 9 && AByte <= 13) || AByte == 0x1A || AByte == 0x1B;
}

// The first 4 KB of the file; the stream stays where it was.
std::string ReadHead(TdxStream& AStream) {
  std::string bytes(4096, '\0');
  const TdxPreprocessedStream probe(&AStream);
  bytes.resize(static_cast<size_t>(std::max<int64_t>(AStream.Read(bytes.data(), static_cast<int64_t>(bytes.size())), 0)));
  probe.Reset();
  return bytes;
}

// The file's start holds other control bytes, as a binary file of some other program
// does; text in UTF-16 (its zeros all on one side of its code units) is text.
bool IsBinary(const std::string& bytes) {
  const auto count = static_cast<int64_t>(bytes.size());
  int64_t controls = 0;
  std::array<int64_t, 2> zeros{};
  for (int64_t i = 0; i < count; ++i) {
    const auto byte = static_cast<uint8_t>(bytes[static_cast<size_t>(i)]);
    if (byte == 0) ++zeros[static_cast<size_t>(i % 2)];
    else if (byte < 0x20 && !IsTextControl(byte)) ++controls;
  }
  const bool utf16 = (zeros[0] == 0) != (zeros[1] == 0) && 4 * (zeros[0] + zeros[1]) >= count;
  if (utf16) return false;
  return zeros[0] + zeros[1] > 0 || 20 * controls > count;
}

// A Word 2003 XML document: no reader here knows that format, and read as text or as a
// web page it would open as its markup's stray words.
bool IsWordXmlDocument(std::string_view head) {
  constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
  if (head.starts_with(ByteOrderMark)) head.remove_prefix(ByteOrderMark.size());
  head.remove_prefix(std::min(head.find_first_not_of(" \t\r\n"), head.size()));
  return head.starts_with("<?xml") && head.find("w:wordDocument") != std::string_view::npos;
}

}  // namespace

TzaDiveDizuDocumentFormat TdxDocumentImportHelper::LoadWithFallback(
    TdxStream& AStream, TzaDiveDizuDocumentFormat AFormat, IdxDocumentFormatRating& ARating,
    const std::function<void(TzaDiveDizuDocumentFormat)>& ALoad) {
  // A file named as text is taken as text; any other is taken as text only when it is.
  const bool namedText = AFormat == TzaDiveDizuDocumentFormat::PlainText;
  const std::string head = namedText ? std::string() : ReadHead(AStream);
  if (!namedText && IsWordXmlDocument(head)) TzaDiveDizuExceptions::ThrowUnsupportedFormatException();
  const int64_t start = AStream.Position();
  // A file its content claims for one reader, which tells best why it refused it.
  const bool claimed = IsContainer(AStream) || (!namedText && StartsAsRtf(AStream));
  const bool binary = claimed || (!namedText && IsBinary(head));
  std::exception_ptr firstFailure;
  // The named reader knew the file as its own and cannot open it (too old, encrypted): it
  // says why better than a reader that only rates the bytes, as a compound file's DOC reader.
  bool namedReaderRefused = false;
  // Each format is tried once; a claimed file is never taken as plain text.
  std::map<TzaDiveDizuDocumentFormat, std::exception_ptr> failures;
  const auto fail = [&](TzaDiveDizuDocumentFormat AFormatTried) {
    failures[AFormatTried] = std::current_exception();
    if (!firstFailure) firstFailure = failures[AFormatTried];
    AStream.SetPosition(start);
  };
  const auto tryLoad = [&](TzaDiveDizuDocumentFormat AFormatToTry) {
    if (AFormatToTry == TzaDiveDizuDocumentFormat::Undefined ||
        (binary && AFormatToTry == TzaDiveDizuDocumentFormat::PlainText) ||
        failures.contains(AFormatToTry))
      return false;
    try {
      ALoad(AFormatToTry);
      return true;
    } catch (const EdxOLECryptoContainerError&) {
      throw;
    } catch (const EPlatformAbort&) {
      // The user declined (a password not given): the file was the reader's own.
      throw;
    } catch (const EPlatformInvalidOperation&) {
      namedReaderRefused = namedReaderRefused || AFormatToTry == AFormat;
      fail(AFormatToTry);
    } catch (...) {
      fail(AFormatToTry);
    }
    return false;
  };
  if (tryLoad(AFormat)) return AFormat;
  const TzaDiveDizuDocumentFormat detected = ARating.DetectFormat(&AStream);
  if (tryLoad(detected)) return detected;
  for (const auto& rating : ARating.CalculateDocumentFormatRating(&AStream, detected))
    if (tryLoad(rating.FDocumentFormat)) return rating.FDocumentFormat;
  if (namedReaderRefused) std::rethrow_exception(failures[AFormat]);
  if (claimed && failures.contains(detected)) std::rethrow_exception(failures[detected]);
  if (firstFailure) std::rethrow_exception(firstFailure);
  TzaDiveDizuExceptions::ThrowUnsupportedFormatException();
}
