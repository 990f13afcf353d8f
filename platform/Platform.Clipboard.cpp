/*
 * Translates clipboard blocks between numbered formats and the desktop's MIME types, and collects
 * the writes made between Open and Close. A format's identifier selects both its MIME types and
 * the conversion of its bytes; names registered at run time get identifiers from a table shared by
 * the whole process. TdxCustomClipboard answers reads from its pending set while there is one and
 * from the backend otherwise, and hands the finished set to Publish in one piece. GetClipboard
 * gives a clipboard in memory until SetClipboard replaces it.
 */
#include "platform/Platform.Clipboard.h"

#include "platform/Platform.Encoding.h"
#include "platform/Platform.Image.h"
#include "platform/Platform.Unicode.h"
#include "platform/Platform.Uri.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr uint32_t FirstRegisteredFormat = 0xC000;
constexpr uint32_t LastRegisteredFormat = 0xFFFF;

// Both maps gain an entry together and lose none, which lets RegisterClipboardFormat number new
// names by the count of Ids.
struct TRegistry {
  std::map<std::u16string, uint32_t> Ids;  // by ASCII lower-case name
  std::map<uint32_t, std::u16string> Names;
};

TRegistry& Registry() {
  static TRegistry registry;
  return registry;
}

// The registered names with a conventional type of the desktop, in the order the
// types are tried when reading.
struct TNamedMimeTypes {
  std::u16string_view Name;
  std::vector<std::string> MimeTypes;
};
const std::vector<TNamedMimeTypes>& NamedMimeTypes() {
  static const std::vector<TNamedMimeTypes> table = {
      {u"Rich Text Format", {"text/rtf", "application/rtf", "text/richtext"}},
      {u"HTML Format", {"text/html"}},
  };
  return table;
}

struct TStandardMimeTypes {
  uint32_t Id;
  std::vector<std::string> MimeTypes;
};
// The order matters: UnicodeText stands before Text, so "text/plain", listed for both, is read
// back as UnicodeText.
const std::vector<TStandardMimeTypes>& StandardMimeTypes() {
  static const std::vector<TStandardMimeTypes> table = {
      {TdxClipboardFormat::UnicodeText, {"text/plain;charset=utf-8", "text/plain"}},
      {TdxClipboardFormat::Text, {"text/plain;charset=utf-8", "text/plain"}},
      {TdxClipboardFormat::FileDrop, {"text/uri-list"}},
      {TdxClipboardFormat::Bitmap, {"image/png"}},
      {TdxClipboardFormat::Dib, {"image/bmp"}},
  };
  return table;
}

// "Rich Text Format Without Objects" -> "application/x-velmo-rich-text-format-without-objects"
std::string PrivateMimeType(std::u16string_view AName) {
  std::string type = "application/x-velmo-";
  bool dash = false;
  for (char16_t c : AName) {
    // The range check must come first: cast to a byte, U+0141 would become 0x41 and pass for the
    // letter A.
    const bool alphanumeric = c < 0x80 && std::isalnum(static_cast<unsigned char>(c));
    if (!alphanumeric) {
      dash = true;
      continue;
    }
    // A run of other characters becomes one dash, written only when a letter or digit follows, so
    // "A (B)" ends in "a-b" with no dash after it. The prefix's own dash is not doubled.
    if (dash && type.back() != '-') type += '-';
    dash = false;
    type += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return type;
}

std::vector<uint8_t> Bytes(std::string_view AText) {
  return {AText.begin(), AText.end()};
}

const TdxEncoding& AnsiEncoding() {
  const TdxEncoding* encoding = TdxEncoding::GetEncoding(GetAnsiCodePage());
  return encoding ? *encoding : TdxEncoding::UTF8();
}

// Leaves AOffset just past the zero unit, ready for the next string: 41 00 00 00 gives "A" and
// moves on by 4. Without a zero it stops at the end of the data and ignores an odd last byte.
std::u16string Utf16UpToZero(const std::vector<uint8_t>& AData, size_t& AOffset) {
  std::u16string text;
  for (; AOffset + 1 < AData.size(); AOffset += 2) {
    const auto unit = static_cast<char16_t>(AData[AOffset] | (AData[AOffset + 1] << 8));
    if (unit == 0) {
      AOffset += 2;
      break;
    }
    text += unit;
  }
  return text;
}

// Writes the low byte first on every machine: U+20AC is stored as AC 20. Even an empty text takes
// two bytes, its zero unit.
void AppendUtf16(std::vector<uint8_t>& AData, std::u16string_view AText) {
  for (char16_t unit : AText) {
    AData.push_back(static_cast<uint8_t>(unit & 0xFF));
    AData.push_back(static_cast<uint8_t>(unit >> 8));
  }
  AData.push_back(0);
  AData.push_back(0);
}

std::string PercentEncodedPath(std::string_view APath) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string encoded;
  // Unsigned, so that bytes from 0x80 up are valid for isalnum and the shift below gives an index
  // from 0 to 15. A space, 0x20, becomes "%20".
  for (unsigned char c : APath) {
    if (std::isalnum(c) || std::string_view("/-._~").find(static_cast<char>(c)) != std::string_view::npos) {
      encoded += static_cast<char>(c);
      continue;
    }
    encoded += '%';
    encoded += Hex[c >> 4];
    encoded += Hex[c & 15];
  }
  return encoded;
}

std::string FileListToUriList(const std::vector<uint8_t>& AData) {
  std::string list;
  for (size_t offset = 0; offset < AData.size();) {
    const std::u16string path = Utf16UpToZero(AData, offset);
    // The empty string that closes the list ends the loop. So does a single leftover byte, which
    // would not move the offset and would otherwise repeat forever.
    if (path.empty()) break;
    list += "file://" + PercentEncodedPath(Utf16ToUtf8(path)) + "\r\n";
  }
  return list;
}

// Local files only: other addresses in a drop are not files.
std::vector<uint8_t> UriListToFileList(std::string_view AList) {
  std::vector<uint8_t> data;
  size_t start = 0;
  while (start < AList.size()) {
    size_t end = AList.find('\n', start);
    if (end == std::string_view::npos) end = AList.size();
    std::string_view line = AList.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.starts_with("file://")) AppendUtf16(data, PercentDecode(Utf8ToUtf16(line.substr(7))));
  }
  // The extra zero unit that ends the list; without any path it is the whole block.
  data.push_back(0);
  data.push_back(0);
  return data;
}

constexpr size_t BitmapFileHeaderSize = 14;

std::string DibToBitmapFile(const std::vector<uint8_t>& AData) {
  const std::vector<uint8_t> file = BitmapFileOfDib(AData);
  return {file.begin(), file.end()};
}

std::vector<uint8_t> BitmapFileToDib(std::string_view AFile) {
  // A file of no more than the header, or one without the "BM" mark, gives an empty block.
  if (AFile.size() <= BitmapFileHeaderSize || !AFile.starts_with("BM")) return {};
  return Bytes(AFile.substr(BitmapFileHeaderSize));
}

std::shared_ptr<IdxClipboard>& ClipboardSlot() {
  static std::shared_ptr<IdxClipboard> slot = std::make_shared<TdxMemoryClipboard>();
  return slot;
}

}  // namespace

uint32_t RegisterClipboardFormat(std::u16string_view AName) {
  if (AName.empty()) return 0;
  TRegistry& registry = Registry();
  const std::u16string key = AsciiLowerCase(AName);
  if (const auto found = registry.Ids.find(key); found != registry.Ids.end()) return found->second;
  // The first name gets 0xC000, the second 0xC001. Once all 16384 identifiers are taken, a new
  // name gets 0, as an empty name does.
  const uint32_t id = FirstRegisteredFormat + static_cast<uint32_t>(registry.Ids.size());
  if (id > LastRegisteredFormat) return 0;
  registry.Ids.emplace(key, id);
  // Keeps the spelling of the first registration; later ones that differ only in ASCII case find
  // the same identifier.
  registry.Names.emplace(id, std::u16string(AName));
  return id;
}

std::u16string GetClipboardFormatName(uint32_t AId) {
  const auto found = Registry().Names.find(AId);
  return found == Registry().Names.end() ? std::u16string() : found->second;
}

std::vector<std::string> ClipboardMimeTypes(uint32_t AId) {
  for (const TStandardMimeTypes& entry : StandardMimeTypes())
    if (entry.Id == AId) return entry.MimeTypes;
  const std::u16string name = GetClipboardFormatName(AId);
  if (name.empty()) return {};
  for (const TNamedMimeTypes& entry : NamedMimeTypes())
    if (AsciiSameText(entry.Name, name)) return entry.MimeTypes;
  return {PrivateMimeType(name)};
}

uint32_t ClipboardFormatOfMimeType(std::string_view AMimeType) {
  for (const TStandardMimeTypes& entry : StandardMimeTypes())
    if (std::ranges::find(entry.MimeTypes, AMimeType) != entry.MimeTypes.end()) return entry.Id;
  // Only names already registered can match: "text/html" gives 0 until "HTML Format" is
  // registered.
  for (const auto& [id, name] : Registry().Names) {
    const std::vector<std::string> types = ClipboardMimeTypes(id);
    if (std::ranges::find(types, AMimeType) != types.end()) return id;
  }
  return 0;
}

std::string ClipboardDataToMime(uint32_t AId, const std::vector<uint8_t>& AData) {
  switch (AId) {
    case TdxClipboardFormat::UnicodeText: {
      size_t offset = 0;
      return Utf16ToUtf8(Utf16UpToZero(AData, offset));
    }
    case TdxClipboardFormat::Text: {
      // Without a zero byte the search returns the end, and the whole block is the text.
      const auto zero = std::find(AData.begin(), AData.end(), 0);
      return Utf16ToUtf8(AnsiEncoding().GetString(std::string(AData.begin(), zero)));
    }
    case TdxClipboardFormat::FileDrop: return FileListToUriList(AData);
    case TdxClipboardFormat::Dib: return DibToBitmapFile(AData);
    // Bitmap comes here too: its block is already a PNG file, so the bytes pass unchanged, as
    // those of named formats do.
    default: return std::string(AData.begin(), AData.end());
  }
}

std::vector<uint8_t> ClipboardDataFromMime(uint32_t AId, std::string_view AMimeData) {
  switch (AId) {
    case TdxClipboardFormat::UnicodeText: {
      std::vector<uint8_t> data;
      AppendUtf16(data, Utf8ToUtf16(AMimeData));
      return data;
    }
    case TdxClipboardFormat::Text: return Bytes(AnsiEncoding().GetBytes(Utf8ToUtf16(AMimeData)));
    case TdxClipboardFormat::FileDrop: return UriListToFileList(AMimeData);
    case TdxClipboardFormat::Dib: return BitmapFileToDib(AMimeData);
    default: return Bytes(AMimeData);
  }
}

void TdxCustomClipboard::Close() {
  // The order of the tests keeps the count from going below 0 on an unmatched Close. An inner
  // Close only counts down, and a pair without writes leaves the clipboard as it was.
  if (FOpenCount == 0 || --FOpenCount > 0 || !FPending) return;
  // Emptied before Publish, so that reads go to the backend again even if Publish throws.
  const std::unique_ptr<TFormats> pending = std::move(FPending);
  Publish(*pending);
}

bool TdxCustomClipboard::HasFormat(uint32_t AId) {
  // Once something is pending, formats still on the system clipboard count as absent, since the
  // first write empties it.
  return FPending ? FPending->contains(AId) : HasSystemFormat(AId);
}

std::vector<uint8_t> TdxCustomClipboard::GetData(uint32_t AId) {
  if (!FPending) return GetSystemData(AId);
  const auto found = FPending->find(AId);
  return found == FPending->end() ? std::vector<uint8_t>() : found->second;
}

void TdxCustomClipboard::SetData(uint32_t AId, std::vector<uint8_t> AData) {
  // Starts from an empty set rather than the present content. Outside a pair the set holds this
  // one format and is published at once.
  if (!FPending) FPending = std::make_unique<TFormats>();
  (*FPending)[AId] = std::move(AData);
  if (FOpenCount > 0) return;
  const std::unique_ptr<TFormats> pending = std::move(FPending);
  Publish(*pending);
}

std::u16string TdxCustomClipboard::GetText() {
  if (HasFormat(TdxClipboardFormat::UnicodeText))
    return Utf8ToUtf16(ClipboardDataToMime(TdxClipboardFormat::UnicodeText, GetData(TdxClipboardFormat::UnicodeText)));
  if (HasFormat(TdxClipboardFormat::Text))
    return Utf8ToUtf16(ClipboardDataToMime(TdxClipboardFormat::Text, GetData(TdxClipboardFormat::Text)));
  return {};
}

std::vector<uint8_t> TdxMemoryClipboard::GetSystemData(uint32_t AId) {
  const auto found = FContent.find(AId);
  return found == FContent.end() ? std::vector<uint8_t>() : found->second;
}

IdxClipboard& GetClipboard() {
  return *ClipboardSlot();
}

void SetClipboard(std::shared_ptr<IdxClipboard> AClipboard) {
  // The assignment drops the slot's hold on the previous clipboard, so a reference from
  // GetClipboard should not be kept across this call.
  ClipboardSlot() = AClipboard ? std::move(AClipboard) : std::make_shared<TdxMemoryClipboard>();
}
