// HTML round trip: whatever HTML our reader makes of the input is written by our
// writer as HTML the reader reads back with the same text. HTML keeps no tab
// characters and the reader gives the blanks between cells to a cell the row above
// covers, so tabs compare as blanks and a paragraph of blanks as an empty one. The
// writer writes page and column breaks as blanks, and optional hyphens as soft
// hyphens, which the reader leaves out. The reader drops an empty last paragraph
// ("<p>a</p><p></p>" reads as "a"), so empty paragraphs at the end compare as none.

#include "RoundTripFuzzSupport.h"
#include "formats/html/zaDiveDizu.Export.Html.Exporter.h"
#include "formats/html/zaDiveDizu.Import.Html.h"
#include "foundation/zaDiveDizu.Options.Import.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr char16_t PageBreak = 12;
constexpr char16_t ColumnBreak = 14;
constexpr char16_t OptionalHyphen = 31;

void Read(TdxDocumentModel& AModel, std::vector<uint8_t> ABytes) {
  TdxMemoryStream stream(std::move(ABytes));
  TdxHtmlImporter(&AModel, TzaDiveDizuNotificationOptions::Create<TdxHtmlDocumentImporterOptions>()).Import(&stream);
}

std::u16string ComparableText(TdxDocumentModel& AModel) {
  std::u16string result;
  std::u16string line;
  const auto endLine = [&] {
    if (line.find_first_not_of(u' ') == std::u16string::npos) line.clear();
    result += line;
    line.clear();
  };
  for (const char16_t c : PlainTextOf(AModel)) {
    if (c == u'\r' || c == u'\n') {
      endLine();
      result += c;
    } else if (c != OptionalHyphen) {
      line += c == u'\t' || c == PageBreak || c == ColumnBreak ? u' ' : c;
    }
  }
  endLine();
  while (!result.empty() && (result.back() == u'\r' || result.back() == u'\n')) result.pop_back();
  return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  // As at the program's start: the Office namespace's paragraph tag reads empty paragraphs.
  static const bool registered = (RegisterHtmlFormats(), true);
  (void)registered;
  TdxDocumentModel& model = FuzzModel();
  Read(model, std::vector<uint8_t>(AData, AData + ASize));
  const std::u16string text = ComparableText(model);
  TdxDocumentModel again;
  again.SwitchToEmptyHistory(true);
  Read(again, WrittenBy<TdxHtmlExporter>(model));
  Require(ComparableText(again) == text, "written HTML reads back with the same text");
  return 0;
}
