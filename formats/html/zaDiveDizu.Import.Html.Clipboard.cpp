/*
 * Reads HTML from the clipboard or from a string and imports it into a document model. Clipboard
 * bytes start with a text header of byte offsets, which are checked and turned into character
 * offsets in the decoded text. That text is imported into a scratch model, where two comment marks
 * give the bounds of the fragment, and only the part between them is copied to the target. A plain
 * HTML string skips the header and the scratch model and is imported straight into the target.
 * Both ways pass the text to the importer as UTF-8 bytes, with options that fix this encoding.
 */
#include "formats/html/zaDiveDizu.Import.Html.Clipboard.h"

#include "formats/html/zaDiveDizu.Import.Html.h"
#include "foundation/zaDiveDizu.Options.Import.h"
#include "foundation/zaDiveDizu.Utils.DataObject.h"
#include "model/zaDiveDizu.DocumentModel.CopyManager.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Encoding.h"
#include "platform/Platform.Stream.h"

#include <algorithm>

namespace {

// The bare names are what the importer registers and looks up; the full comments below are what
// ClearHTMLContent searches for in the text. Each pair must stay in step.
constexpr char16_t StartFragmentMark[] = u"StartFragment";
constexpr char16_t EndFragmentMark[] = u"EndFragment";
constexpr std::u16string_view StartFragmentComment = u"<!--StartFragment-->";
constexpr std::u16string_view EndFragmentComment = u"<!--EndFragment-->";
constexpr int32_t Utf8CodePage = 65001;
constexpr int32_t Utf16BigEndianCodePage = 1201;

// Needs AFrom <= ATo <= ABytes.size(), since the length is an unsigned difference.
TdxString DecodeUtf8(const std::vector<uint8_t>& ABytes, size_t AFrom, size_t ATo) {
  return TdxEncoding::UTF8().GetString(
      std::string_view(reinterpret_cast<const char*>(ABytes.data()) + AFrom, ATo - AFrom));
}

std::shared_ptr<TdxHtmlDocumentImporterOptions> CreatePasteOptions(const TdxDocumentModel& ATarget,
                                                                   const TdxString& ASourceUri) {
  auto options = TzaDiveDizuNotificationOptions::Create<TdxHtmlDocumentImporterOptions>();
  options->SetSourceUri(ASourceUri);
  // Must match PrepareInputStream, which writes UTF-8; with detection off, the bytes are read back
  // just as they were written.
  options->SetEncoding(Utf8CodePage);
  options->SetAutoDetectEncoding(false);
  // The text is already decoded: a charset the markup names does not apply to it.
  options->SetIgnoreMetaCharset(true);
  options->SetLineBreakSubstitute(ATarget.BehaviorOptions().PasteLineBreakSubstitution());
  return options;
}

void Import(TdxHtmlImporter& AImporter, const TdxString& AText) {
  TdxMemoryStream stream(TdxPieceTablePasteHtmlTextCommand::PrepareInputStream(AText));
  AImporter.Import(&stream);
}

}  // namespace

void RegisterHtmlClipboardFormat() {
  const uint32_t id = TdxClipboard::RegisterFormat(HtmlClipboardFormatName);
  // The test looks at the same 16 bits the cast keeps, so a failed registration, which returns 0,
  // leaves CF_HTML as it was.
  if ((id & 0xFFFF) != 0) TdxClipboardFormats::Instance().CF_HTML = static_cast<uint16_t>(id);
}

// ---- the clipboard data ----

TdxHtmlClipboardData::TdxHtmlClipboardData(const std::vector<uint8_t>& ABytes) {
  if (!ABytes.empty()) Parse(ABytes);
}

// Collects "key:value" lines from the top of the data; a key that occurs twice keeps its last
// value.
TdxHtmlClipboardData::TDescription TdxHtmlClipboardData::CreateContentDescription(const std::vector<uint8_t>& ABytes) {
  TDescription result;
  size_t start = 0;
  while (start < ABytes.size()) {
    const auto lineEnd = std::find_if(ABytes.begin() + static_cast<std::ptrdiff_t>(start), ABytes.end(),
                                      [](uint8_t AByte) { return AByte == '\r' || AByte == '\n'; });
    const size_t end = static_cast<size_t>(lineEnd - ABytes.begin());
    const std::string line(ABytes.begin() + static_cast<std::ptrdiff_t>(start), lineEnd);
    // Steps over one separator only, so CR LF yields an empty line, which the next test skips.
    start = end + 1;
    if (line.empty()) continue;
    const size_t colon = line.find(':');
    // The first non-empty line without a colon ends the header.
    if (colon == std::string::npos) break;
    // Splits at the first colon, so the colons inside a source address stay in the value.
    result[line.substr(0, colon)] = line.substr(colon + 1);
  }
  return result;
}

// Gives -1 for a key that is missing, not a number, negative or above INT32_MAX, so callers have
// one test for "no offset".
int32_t TdxHtmlClipboardData::GetIntegerValue(const TDescription& ADescription, const std::string& AKey) {
  const auto found = ADescription.find(AKey);
  if (found == ADescription.end()) return -1;
  const std::optional<int64_t> value = ParseHtmlInteger(TdxString(found->second.begin(), found->second.end()));
  return value && *value >= 0 && *value <= INT32_MAX ? static_cast<int32_t>(*value) : -1;
}

int32_t TdxHtmlClipboardData::CalculateFragmentStart(const TDescription& ADescription) {
  return GetIntegerValue(ADescription, "StartFragment");
}

int32_t TdxHtmlClipboardData::CalculateFragmentEnd(const TDescription& ADescription) {
  return GetIntegerValue(ADescription, "EndFragment");
}

int32_t TdxHtmlClipboardData::CalculateHtmlContentOffset(const TDescription& ADescription) {
  return GetIntegerValue(ADescription, "StartHTML");
}

// The result tells whether the header has the key; AUri is emptied when it does not.
bool TdxHtmlClipboardData::CalculateSourceUri(const TDescription& ADescription, TdxString& AUri) {
  const auto found = ADescription.find("SourceURL");
  AUri = found == ADescription.end() ? TdxString() : TdxEncoding::UTF8().GetString(found->second);
  return found != ADescription.end();
}

void TdxHtmlClipboardData::Parse(const std::vector<uint8_t>& ABytes) {
  const TDescription description = CreateContentDescription(ABytes);
  const int32_t size = static_cast<int32_t>(std::min<size_t>(ABytes.size(), INT32_MAX));
  // An offset past the end of the data counts as missing. One equal to the size is allowed and
  // means an empty rest.
  const auto inData = [size](int32_t AOffset) { return AOffset <= size ? AOffset : -1; };
  int32_t start = inData(CalculateHtmlContentOffset(description));
  int32_t fragmentStart = inData(CalculateFragmentStart(description));
  int32_t fragmentEnd = inData(CalculateFragmentEnd(description));
  // Without a usable StartHTML the content begins at the fragment; with neither offset the data is
  // read as having no header.
  if (start < 0) start = fragmentStart;
  if (start < 0) return ParseWithoutHeader(ABytes);
  // Bounds that contradict each other are dropped and then widened. With size 500, StartHTML 105,
  // StartFragment 90 and EndFragment 600, the fragment becomes 105 to 500. Afterwards start <=
  // fragmentStart <= fragmentEnd <= size holds, which DecodeUtf8 relies on.
  if (fragmentStart < start) fragmentStart = -1;
  if (fragmentEnd < start || (fragmentStart >= 0 && fragmentEnd < fragmentStart)) fragmentEnd = -1;
  if (fragmentStart < 0) fragmentStart = start;
  if (fragmentEnd < 0) fragmentEnd = size;
  FHtmlContent = DecodeUtf8(ABytes, static_cast<size_t>(start), ABytes.size());
  // The header counts bytes but the text is UTF-16, so the bytes before each bound are decoded and
  // their characters counted. Ten bytes that include one two-byte letter give an offset of 9.
  // Offsets are relative to the start of FHtmlContent, not of the data.
  FStartFragment = static_cast<int32_t>(DecodeUtf8(ABytes, static_cast<size_t>(start), static_cast<size_t>(fragmentStart)).size());
  FEndFragment = static_cast<int32_t>(DecodeUtf8(ABytes, static_cast<size_t>(start), static_cast<size_t>(fragmentEnd)).size());
  CalculateSourceUri(description, FSourceUri);
}

// Picks the encoding by the byte order mark, with UTF-8 as the default, and cuts the mark off so
// that it does not end up in the text. The fragment is then the whole content.
void TdxHtmlClipboardData::ParseWithoutHeader(const std::vector<uint8_t>& ABytes) {
  const std::string_view bytes(reinterpret_cast<const char*>(ABytes.data()), ABytes.size());
  if (bytes.starts_with("\xFF\xFE")) {
    FHtmlContent = TdxEncoding::Unicode().GetString(bytes.substr(2));
  } else if (bytes.starts_with("\xFE\xFF")) {
    const TdxEncoding* encoding = TdxEncoding::GetEncoding(Utf16BigEndianCodePage);
    // Without a big-endian UTF-16 encoding the content stays empty.
    FHtmlContent = encoding ? encoding->GetString(bytes.substr(2)) : TdxString();
  } else {
    FHtmlContent = TdxEncoding::UTF8().GetString(bytes.starts_with("\xEF\xBB\xBF") ? bytes.substr(3) : bytes);
  }
  FStartFragment = 0;
  FEndFragment = static_cast<int32_t>(FHtmlContent.size());
}

// ---- pasting an HTML string ----

std::vector<uint8_t> TdxPieceTablePasteHtmlTextCommand::PrepareInputStream(const TdxString& AText) {
  const std::string bytes = TdxEncoding::UTF8().GetBytes(AText);
  return {bytes.begin(), bytes.end()};
}

std::unique_ptr<TdxClipboardStringContent> TdxPieceTablePasteHtmlTextCommand::GetContent() {
  return std::make_unique<TdxClipboardStringContent>(FHtmlText);
}

void TdxPieceTablePasteHtmlTextCommand::PopulateDocumentModelFromContentStringCore(
    TdxDocumentModel& ADocumentModel, const TdxClipboardStringContent& AContent, const TdxString&) {
  // The options come from the command's own document model, while the text goes into
  // ADocumentModel.
  TdxHtmlImporter importer(&ADocumentModel, CreatePasteOptions(*GetDocumentModel(), {}));
  Import(importer, AContent.StringContent());
}

// ---- pasting the clipboard's HTML ----

bool TdxPieceTablePasteHtmlClipboardDataCommand::IsDataAvailable() const {
  return FPasteSource->ContainsData(HtmlClipboardFormatName, false);
}

std::unique_ptr<TdxClipboardStringContent> TdxPieceTablePasteHtmlClipboardDataCommand::GetContent() {
  // This is the base content type, so the cast in PopulateDocumentModelFromContentStringCore gives
  // null and the empty text is imported without fragment offsets.
  if (!IsDataAvailable()) return std::make_unique<TdxClipboardStringContent>(TdxString());
  const TdxHtmlClipboardData data(FPasteSource->GetData(HtmlClipboardFormatName, false));
  return std::make_unique<TdxHtmlClipboardStringContent>(data.SourceUri(), data.HtmlContent(), data.StartFragment(),
                                                         data.EndFragment());
}

void TdxPieceTablePasteHtmlClipboardDataCommand::PopulateDocumentModelFromContentStringCore(
    TdxDocumentModel& ADocumentModel, const TdxClipboardStringContent& AContent, const TdxString&) {
  const auto* content = dynamic_cast<const TdxHtmlClipboardStringContent*>(&AContent);
  const TdxString sourceUri = content ? content->SourceUri() : TdxString();
  // The whole markup is imported here, including what lies around the fragment, so none of that
  // surrounding content reaches the target.
  const std::unique_ptr<TdxDocumentModel> scratch = ADocumentModel.CreateNew();
  TdxHtmlImporter importer(scratch.get(), CreatePasteOptions(*GetDocumentModel(), sourceUri));
  // Must come before Import, because the positions are collected while the markup is read. They
  // are then fetched before RemoveCommentMarks is called.
  importer.RegisterCommentMarksToCollectPositions({StartFragmentMark, EndFragmentMark});
  const TdxString& text = AContent.StringContent();
  Import(importer, content ? ClearHTMLContent(text, content->StartFragment(), content->EndFragment()) : text);
  const int32_t start = importer.GetMarkPosition(StartFragmentMark);
  const int32_t end = importer.GetMarkPosition(EndFragmentMark);
  importer.RemoveCommentMarks();
  CopyFragment(*scratch, ADocumentModel, start, end);
}

void TdxPieceTablePasteHtmlClipboardDataCommand::CopyFragment(TdxDocumentModel& ASource, TdxDocumentModel& ATarget,
                                                              int32_t AStart, int32_t AEnd) {
  const int32_t documentEnd = ASource.GetPieceTable()->GetDocumentEndLogPosition();
  // A missing start means the beginning, and an end before the start means the end of the
  // document, so -1 and -1 copy everything. Start 5 and end 12 copy 7 positions; equal bounds give
  // a length of 0.
  const int32_t start = AStart < 0 ? 0 : AStart;
  const int32_t end = AEnd < start ? documentEnd : AEnd;
  TdxDocumentModelCopyManager copyManager(ASource.GetPieceTable(), ATarget.GetPieceTable());
  TdxCopySectionOperation operation(&copyManager);
  operation.Execute(start, end - start, false);
}

// Leaves one pair of marks, the one at the header's offsets, so that stray marks elsewhere in the
// markup cannot shift the positions the importer collects.
TdxString TdxPieceTablePasteHtmlClipboardDataCommand::ClearHTMLContent(const TdxString& AText, int32_t AStart,
                                                                       int32_t AEnd) {
  // Text whose offsets do not fit is returned unchanged, as is text where the marks do not
  // directly touch the fragment. Data without a header has offset 0, so nothing precedes the
  // fragment and it also comes back unchanged.
  if (AStart < 0 || AEnd < AStart || static_cast<size_t>(AEnd) > AText.size()) return AText;
  const std::u16string_view text(AText);
  const std::u16string_view before = text.substr(0, static_cast<size_t>(AStart));
  const std::u16string_view after = text.substr(static_cast<size_t>(AEnd));
  if (!before.ends_with(StartFragmentComment) || !after.starts_with(EndFragmentComment)) return AText;
  // The parts before and after still contain the right marks, so these are removed with the others
  // and each is put back once.
  return RemoveFragmentMarks(TdxString(before)) + TdxString(StartFragmentComment) +
         RemoveFragmentMarks(TdxString(text.substr(static_cast<size_t>(AStart), static_cast<size_t>(AEnd - AStart)))) +
         TdxString(EndFragmentComment) + RemoveFragmentMarks(TdxString(after));
}

TdxString TdxPieceTablePasteHtmlClipboardDataCommand::RemoveFragmentMarks(const TdxString& AText) {
  TdxString result = AText;
  // Only the exact spelling matches; a mark in another letter case or with blanks inside stays.
  // After each erase the search goes on at the same place, so adjacent marks are removed too.
  for (const std::u16string_view mark : {StartFragmentComment, EndFragmentComment})
    for (size_t at = result.find(mark); at != TdxString::npos; at = result.find(mark, at)) result.erase(at, mark.size());
  return result;
}
