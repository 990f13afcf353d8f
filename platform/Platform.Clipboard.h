#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The standard clipboard formats the engine names by number.
namespace TdxClipboardFormat {
constexpr uint32_t Text = 1;          // 8-bit text in the ANSI code page
constexpr uint32_t Bitmap = 2;        // here: a PNG file
constexpr uint32_t Dib = 8;           // a bitmap file without its 14-byte file header
constexpr uint32_t UnicodeText = 13;  // UTF-16LE units and a terminating zero unit
constexpr uint32_t FileDrop = 15;     // UTF-16LE paths, each ended by a zero unit, then one more zero
}  // namespace TdxClipboardFormat

// Named formats get identifiers from 0xC000 on; a name registered again gets the
// same identifier (names compare without regard to case).
uint32_t RegisterClipboardFormat(std::u16string_view AName);
// The registered name of AId, or empty.
std::u16string GetClipboardFormatName(uint32_t AId);

// The desktop's clipboard speaks MIME types. A format maps to the type written
// (first) and the types accepted when reading; a format without any has no
// counterpart on the desktop. Registered names map to their conventional types
// ("Rich Text Format" to text/rtf, "HTML Format" to text/html) or to a private
// type of the program.
std::vector<std::string> ClipboardMimeTypes(uint32_t AId);
// The format that a MIME type stands for, 0 when none.
uint32_t ClipboardFormatOfMimeType(std::string_view AMimeType);
// The format's bytes as the MIME type carries them, and back.
std::string ClipboardDataToMime(uint32_t AId, const std::vector<uint8_t>& AData);
std::vector<uint8_t> ClipboardDataFromMime(uint32_t AId, std::string_view AMimeData);

// The system clipboard by format identifier. Open and Close nest; the first write
// inside the outermost pair empties the clipboard, and everything written until
// its Close stands on the clipboard together. A write outside any pair replaces
// the clipboard at once. User-interface thread only.
class IdxClipboard {
public:
  virtual ~IdxClipboard() = default;
  virtual void Open() = 0;
  virtual void Close() = 0;
  virtual bool HasFormat(uint32_t AId) = 0;
  // The whole block of the format, empty when absent.
  virtual std::vector<uint8_t> GetData(uint32_t AId) = 0;
  virtual void SetData(uint32_t AId, std::vector<uint8_t> AData) = 0;
  // The plain text, from the Unicode text or else the 8-bit text.
  virtual std::u16string GetText() = 0;
};

// The bracket and the emptying rule over a backend that reads and replaces the
// whole clipboard.
class TdxCustomClipboard : public IdxClipboard {
public:
  using TFormats = std::map<uint32_t, std::vector<uint8_t>>;

  void Open() override { ++FOpenCount; }
  void Close() override;
  bool HasFormat(uint32_t AId) override;
  std::vector<uint8_t> GetData(uint32_t AId) override;
  void SetData(uint32_t AId, std::vector<uint8_t> AData) override;
  std::u16string GetText() override;

protected:
  virtual void Publish(const TFormats& AFormats) = 0;
  virtual bool HasSystemFormat(uint32_t AId) = 0;
  virtual std::vector<uint8_t> GetSystemData(uint32_t AId) = 0;

private:
  int32_t FOpenCount = 0;
  std::unique_ptr<TFormats> FPending;
};

// A clipboard of the process alone: the default until a desktop backend is set.
class TdxMemoryClipboard : public TdxCustomClipboard {
protected:
  void Publish(const TFormats& AFormats) override { FContent = AFormats; }
  bool HasSystemFormat(uint32_t AId) override { return FContent.contains(AId); }
  std::vector<uint8_t> GetSystemData(uint32_t AId) override;

private:
  TFormats FContent;
};

IdxClipboard& GetClipboard();
// Null goes back to a fresh clipboard of the process.
void SetClipboard(std::shared_ptr<IdxClipboard> AClipboard);
