/*
 * Builds RTF output in a chunked buffer, turning text, control words and binary data into
 * characters a reader can take back. Text is looked up in a mark table first: a mark found there
 * goes out as it stands, and other characters are escaped one by one. A shared flag remembers that
 * a delimiter is owed, so a space is added only when text or hex digits follow. A running row
 * length decides where hex data is broken into lines.
 */
#include "formats/rtf/zaDiveDizu.Export.Rtf.Builder.h"

#include "platform/Platform.Encoding.h"

#include <algorithm>
#include <array>

namespace {

struct TMark {
  char16_t Char;
  std::u16string_view Text;
};

// Characters WriteText writes as control words (or drops: the optional hyphen).
constexpr std::array<TMark, 9> SpecialMarks = {{
    {u'\t', u"\\tab "},
    {u'\x000B', u"\\line "},
    {u'\x000C', u"\\page "},
    {u'\x000E', u"\\column "},
    {u'\x00A0', u"\\~"},
    {u'\x001F', u"\\-"},
    {u'\x2002', u"\\u8194\\'3f"},
    {u'\x2003', u"\\u8195\\'3f"},
    {u'\x2005', u"\\u8197\\'3f"},
}};

// An empty result means the character has no mark, and WriteMarked then hands it to WriteChar.
std::u16string_view SpecialMarkOf(char16_t ACh) {
  const auto* found = std::ranges::find(SpecialMarks, ACh, &TMark::Char);
  return found != SpecialMarks.end() ? found->Text : std::u16string_view{};
}

// Outside the body a reader ignores "\page" and "\column": there the two breaks go as their
// hexadecimal escapes, which every story reads back as the characters they are.
std::u16string_view OutsideBodyMarkOf(char16_t ACh) {
  // The empty view sends both breaks through WriteChar, which writes them as \'0c and \'0e.
  return ACh == u'\x000C' || ACh == u'\x000E' ? std::u16string_view{} : SpecialMarkOf(ACh);
}

// "\'" and two lowercase hexadecimal digits for U+0000..U+001E and \ { }.
constexpr auto MakePCDataMarks() {
  // Zero-filled entries stand for "no escape", which PCDataMarkOf tests by the first character.
  // For example, '{' is 0x7B and gets \'7b.
  std::array<std::array<char16_t, 4>, 128> result{};
  constexpr char16_t Digits[] = u"0123456789abcdef";
  for (char16_t c = 0; c < 128; ++c)
    if (c <= 0x1E || TdxRtfBuilder::IsSpecialSymbol(c)) result[c] = {u'\\', u'\'', Digits[c >> 4], Digits[c & 0xF]};
  return result;
}
constexpr auto PCDataMarks = MakePCDataMarks();

std::u16string_view PCDataMarkOf(char16_t ACh) {
  if (ACh >= PCDataMarks.size() || PCDataMarks[ACh][0] == 0) return {};
  // The entries have no terminating zero, so the length is given explicitly.
  return {PCDataMarks[ACh].data(), 4};
}

// Widens char by char, which is right for ASCII only; the callers pass decimal numbers.
std::u16string ToU16(const std::string& AText) { return {AText.begin(), AText.end()}; }

// Code pages whose characters may take more than one byte.
constexpr std::array<int, 6> MultiByteCodePages = {932, 936, 949, 950, 1361, 54936};

}  // namespace

TdxRtfBuilder::TdxRtfBuilder(const TdxEncoding& AEncoding)
    : FEncoding(AEncoding), FRtfContent(std::make_unique<TdxChunkedStringBuilder>()) {}

// A brace ends a control word by itself, so the owed space is dropped rather than written.
void TdxRtfBuilder::OpenGroup() {
  FRtfContent->Append(u'{');
  FIsPreviousWriteCommand = false;
  ++FRowLength;
}

void TdxRtfBuilder::CloseGroup() {
  FRtfContent->Append(u'}');
  FIsPreviousWriteCommand = false;
  ++FRowLength;
}

void TdxRtfBuilder::WriteCommand(std::u16string_view ACommand) {
  FRtfContent->Append(ACommand);
  FIsPreviousWriteCommand = true;
  FRowLength += static_cast<int32_t>(ACommand.size());
}

void TdxRtfBuilder::WriteCommand(std::u16string_view ACommand, int32_t AParam) {
  WriteCommand(ACommand);
  FRtfContent->Append(AParam);
}

void TdxRtfBuilder::WriteCommand(std::u16string_view ACommand, std::u16string_view AParam) {
  WriteCommand(ACommand);
  FRtfContent->Append(AParam);
}

// Without the space, a letter or digit that follows would be read as part of the control word. The
// flag stays set here; each caller clears or sets it after writing.
void TdxRtfBuilder::WriteDelimiterIfOwed() {
  if (FIsPreviousWriteCommand) FRtfContent->Append(u' ');
}

void TdxRtfBuilder::AppendCounted(std::u16string_view AText) {
  FRtfContent->Append(AText);
  FRowLength += static_cast<int32_t>(AText.size());
}

void TdxRtfBuilder::WriteChar(char16_t ACh) {
  WriteDelimiterIfOwed();
  FUnicodeTextBuilder.clear();
  if (ACh < 0x20) {
    // A reader skips line breaks and stops at other control bytes written as they are.
    AppendEscapedByte(static_cast<uint8_t>(ACh));
  } else if (ACh < 0x80) {
    if (IsSpecialSymbol(ACh)) FUnicodeTextBuilder += u'\\';
    FUnicodeTextBuilder += ACh;
  } else {
    AppendUnicodeCompatibleCharCore(static_cast<int16_t>(ACh), ACh);
  }
  AppendCounted(FUnicodeTextBuilder);
  FIsPreviousWriteCommand = false;
}

void TdxRtfBuilder::AppendEscapedByte(uint8_t AByte) {
  constexpr char16_t Digits[] = u"0123456789abcdef";
  FUnicodeTextBuilder += u"\\'";
  FUnicodeTextBuilder += Digits[AByte >> 4];
  FUnicodeTextBuilder += Digits[AByte & 0xF];
}

void TdxRtfBuilder::AppendUnicodeCompatibleCharCore(int32_t ACode, char16_t ACh) {
  const std::string bytes = FEncoding.GetBytes(std::u16string_view(&ACh, 1));
  FUnicodeTextBuilder += u"\\u";
  FUnicodeTextBuilder += ToU16(std::to_string(ACode));
  AppendEscapedByte(bytes.empty() ? static_cast<uint8_t>('?') : static_cast<uint8_t>(bytes[0]));
}

void TdxDBCSRtfBuilder::AppendUnicodeCompatibleCharCore(int32_t ACode, char16_t ACh) {
  // A lone lead byte would be half a character as the fallback, so characters of two or more bytes
  // get a plain '?' instead.
  if (Encoding().GetBytes(std::u16string_view(&ACh, 1)).size() < 2) return TdxRtfBuilder::AppendUnicodeCompatibleCharCore(ACode, ACh);
  Scratch() += u"\\u";
  Scratch() += ToU16(std::to_string(ACode));
  Scratch() += u'?';
}

void TdxRtfBuilder::WriteMarked(std::u16string_view AText, std::u16string_view (*AMarkOf)(char16_t),
                                bool AEscapeSemicolon) {
  for (char16_t c : AText) {
    // The semicolon is tested before the table because it ends entries in RTF lists such as the
    // font table. Marks bypass WriteChar, which would escape their backslashes again.
    const std::u16string_view mark = AEscapeSemicolon && c == u';' ? u"\\'3b" : AMarkOf(c);
    if (mark.empty())
      WriteChar(c);
    else
      WriteTextDirect(mark);
  }
}

void TdxRtfBuilder::WriteText(std::u16string_view AText, bool AEscapeSemicolon) {
  WriteMarked(AText, SpecialMarkOf, AEscapeSemicolon);
}

void TdxRtfBuilder::WriteTextOutsideBody(std::u16string_view AText) { WriteMarked(AText, OutsideBodyMarkOf, false); }

void TdxRtfBuilder::WritePCData(std::u16string_view AText, bool AEscapeSemicolon) {
  WriteMarked(AText, PCDataMarkOf, AEscapeSemicolon);
}

// ASCII passes through unchanged in both modes, backslashes and braces included, so the caller
// must supply text that is already valid RTF.
void TdxRtfBuilder::WriteTextDirect(std::u16string_view AText, bool AUnicodeCompatible) {
  WriteDelimiterIfOwed();
  if (!AUnicodeCompatible) {
    FRtfContent->Append(AText);
  } else {
    FUnicodeTextBuilder.clear();
    for (char16_t c : AText)
      if (c < 0x80)
        FUnicodeTextBuilder += c;
      else
        AppendUnicodeCompatibleCharCore(c, c);
    FRtfContent->Append(FUnicodeTextBuilder);
  }
  FIsPreviousWriteCommand = false;
  FRowLength += static_cast<int32_t>(AText.size());
}

void TdxRtfBuilder::WriteTextDirectUnsafe(TdxChunkedStringBuilder& ABuilder) {
  WriteDelimiterIfOwed();
  // The length is taken before the builder is handed on, so the count does not depend on what that
  // call leaves in it.
  FRowLength += ABuilder.Length();
  FRtfContent->AppendExistingBuffersUnsafe(&ABuilder);
  FIsPreviousWriteCommand = false;
}

void TdxRtfBuilder::WriteByteArrayAsHex(std::span<const uint8_t> AData, int32_t AStart, int32_t ACount) {
  constexpr char16_t Digits[] = u"0123456789abcdef";
  WriteDelimiterIfOwed();
  FHexMode = true;
  // A negative count means up to the end of the data, and a count beyond the end is cut to it.
  const size_t end = ACount < 0 ? AData.size() : std::min(AData.size(), static_cast<size_t>(AStart + ACount));
  for (size_t i = static_cast<size_t>(AStart); i < end; ++i) {
    FRowLength += 2;
    // The check comes before the byte is written, so a pair of digits is never split. With a bound
    // of 10 and a start at 0, the first row holds 4 bytes and later full rows 5, as the reset
    // leaves the byte that opens a row uncounted.
    if (FHexMode && FRowLength >= RowLengthBound()) {
      FRtfContent->Append(u"\r\n");
      FIsPreviousWriteCommand = false;
      FRowLength = 0;
    }
    FRtfContent->Append(Digits[AData[i] >> 4]);
    FRtfContent->Append(Digits[AData[i] & 0xF]);
  }
  FHexMode = false;
  // Text written next gets a space first, so that its letters are not taken for more hex digits.
  FIsPreviousWriteCommand = true;
}

void TdxRtfBuilder::Clear() {
  FRtfContent->Clear();
  FRowLength = 0;
  FIsPreviousWriteCommand = false;
}

std::unique_ptr<TdxRtfBuilder> CreateRtfBuilderFor(const TdxEncoding& AEncoding) {
  // Code page 932 gets the '?' fallback for its multi-byte characters, while 1252 gets the byte
  // escape.
  if (std::ranges::find(MultiByteCodePages, AEncoding.CodePage()) != MultiByteCodePages.end())
    return std::make_unique<TdxDBCSRtfBuilder>(AEncoding);
  return std::make_unique<TdxRtfBuilder>(AEncoding);
}
