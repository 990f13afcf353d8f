// RTF round trip: whatever RTF our reader accepts is written by our writer as RTF the
// reader accepts again, with the same text. The reader leaves optional hyphens out
// ("\\-"), so the text compares without them.

#include "RoundTripFuzzSupport.h"
#include "formats/rtf/zaDiveDizu.Export.Rtf.Exporter.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

constexpr char16_t OptionalHyphen = 31;

void Read(TdxDocumentModel& AModel, std::vector<uint8_t> ABytes) {
  TdxMemoryStream stream(std::move(ABytes));
  TdxRtfImporter(&AModel, nullptr).Import(&stream);
}

std::vector<uint8_t> Written(TdxDocumentModel& AModel) {
  const std::u16string rtf = TdxRtfExporter(&AModel, nullptr).Export();
  std::vector<uint8_t> bytes;
  for (char16_t c : rtf) {
    Require(c < 0x80, "the writer writes 7-bit ASCII");
    bytes.push_back(static_cast<uint8_t>(c));
  }
  return bytes;
}

std::u16string ComparableText(TdxDocumentModel& AModel) {
  std::u16string text = PlainTextOf(AModel);
  text.erase(std::remove(text.begin(), text.end(), OptionalHyphen), text.end());
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  RequireRoundTrip(std::vector<uint8_t>(AData, AData + ASize), Read, Written, "written RTF reads back with the same text",
                   ComparableText);
  return 0;
}
