/*
 * Writes a snapshot of a story's text runs to a new file in the temporary directory and returns
 * the file's path. The story's runs are turned into bytes in memory by a small writer, then saved
 * in one go under a random name. Whatever reads the dump must take the values in exactly the order
 * they are written here, as the format holds no field names or version. A story without runs, or
 * one in an encrypted document, gives an empty string and no file.
 */
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include "platform/Platform.Crypto.h"
#include "platform/Platform.Format.h"
#include "platform/Platform.Stream.h"
#include "platform/Platform.Unicode.h"

#include <cxxabi.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <typeinfo>

// The dump is a record count, then per run its values in order; a string is its
// length in UTF-16 code units and the units (little-endian), an integer four bytes
// little-endian, a flag one byte.

namespace {

class TdxDebugWriter {
public:
  void WriteInteger(int32_t AValue) {
    // Shifting the unsigned value gives the same bytes on any platform: 258 is written as 02 01 00
    // 00, and -1 as four FF bytes.
    const auto value = static_cast<uint32_t>(AValue);
    const uint8_t bytes[] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                             static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
    FStream.WriteBuffer(bytes, sizeof(bytes));
  }
  void WriteBoolean(bool AValue) {
    const uint8_t byte = AValue ? 1 : 0;
    FStream.WriteBuffer(&byte, 1);
  }
  void WriteString(const std::u16string& AValue) {
    // The length goes first because no terminator follows. "Ab" becomes 02 00 00 00, then 41 00
    // and 62 00.
    WriteInteger(static_cast<int32_t>(AValue.size()));
    for (const char16_t unit : AValue) {
      const uint8_t bytes[] = {static_cast<uint8_t>(unit), static_cast<uint8_t>(unit >> 8)};
      FStream.WriteBuffer(bytes, sizeof(bytes));
    }
  }
  const std::vector<uint8_t>& Data() const { return FStream.Data(); }

private:
  TdxMemoryStream FStream;
};

std::u16string ClassNameOf(const TdxRunBase& ARun) {
  int status = 0;
  // typeid on a reference gives the run's real class. The readable name is allocated with malloc,
  // so it must go back through free; if the conversion fails, the raw type name is used.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(ARun).name(), nullptr, nullptr, &status),
                                                    std::free);
  return Utf8ToUtf16(status == 0 && name ? name.get() : typeid(ARun).name());
}

// Takes the channels from the highest byte down: 0xFF102030 gives "A:255;R:16;G:32;B:48".
std::u16string ColorText(TdxAlphaColor AColor) {
  return Format(u"A:%d;R:%d;G:%d;B:%d",
                {static_cast<int32_t>(AColor >> 24), static_cast<int32_t>((AColor >> 16) & 0xFF),
                 static_cast<int32_t>((AColor >> 8) & 0xFF), static_cast<int32_t>(AColor & 0xFF)});
}

// A fresh identifier in the registry's text form.
std::string NewGuidText() {
  TdxBytes bytes = RandomBytes(16);
  // The standard marks of a random UUID: the high half of byte 6 is 4, and the top two bits of
  // byte 8 are 10. The other 122 bits stay random.
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
  static constexpr char Digits[] = "0123456789ABCDEF";
  std::string result = "{";
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Dashes before bytes 4, 6, 8 and 10 give the usual groups of 8, 4, 4, 4 and 12 digits.
    if (i == 4 || i == 6 || i == 8 || i == 10) result += '-';
    result += Digits[bytes[i] >> 4];
    result += Digits[bytes[i] & 0x0F];
  }
  return result + "}";
}

}  // namespace

std::u16string TdxPieceTable::GetDebugVisualizerData() const {
  const TdxTextRunCollection& runs = *GetRuns();
  // An encrypted document's text never goes to the disk in the clear.
  if (runs.GetCount() == 0 || GetDocumentModel()->GetEncryptionProperties()->IsEncrypted()) return {};
  TdxDebugWriter writer;
  // The count lets the reader know how many records follow.
  writer.WriteInteger(runs.GetCount());
  for (int32_t i = 0; i < runs.GetCount(); ++i) {
    const TdxTextRunBase& run = *runs.GetItem(i);
    writer.WriteString(ClassNameOf(run));
    writer.WriteInteger(run.StartIndex());
    writer.WriteInteger(run.GetLength());
    writer.WriteString(run.GetFontName());
    writer.WriteString(ColorText(run.GetForeColor()));
    writer.WriteString(ColorText(run.GetBackColor()));
    writer.WriteBoolean(run.GetHidden());
    writer.WriteString(run.GetTextFast(TextBuffer()));
  }
  // A new name for each call keeps one dump from overwriting another.
  const std::filesystem::path fileName = std::filesystem::temp_directory_path() / NewGuidText();
  SavePrivateFileContents(fileName, writer.Data().data(), writer.Data().size());
  return Utf8ToUtf16(fileName.string());
}
