/*
 * Checks the clipboard's format registry, its conversion to and from desktop MIME types, and the
 * in-memory clipboard. A format name gives a number, the number gives a list of MIME types, and
 * the same number selects how the data is converted. On the in-memory clipboard, Open and Close
 * form a nestable bracket that decides whether a write replaces the content or joins it.
 */
#include "platform/Platform.Clipboard.h"

#include "platform/ClipboardTestData.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::literals;
using velmo::test::Bytes;
using velmo::test::Utf16;

TEST(ClipboardFormatRegistry, SameNameSameIdentifierWhateverTheCase) {
  const uint32_t id = RegisterClipboardFormat(u"Velmo Test Format");
  // Registered formats start at 0xC000, which keeps them clear of predefined numbers such as 1 and
  // 13.
  EXPECT_GE(id, 0xC000u);
  EXPECT_EQ(RegisterClipboardFormat(u"VELMO test format"), id);
  EXPECT_NE(RegisterClipboardFormat(u"Velmo Other Format"), id);
  // The spelling of the first registration is kept; the later one in capitals does not replace it.
  EXPECT_EQ(GetClipboardFormatName(id), u"Velmo Test Format");
  EXPECT_EQ(RegisterClipboardFormat(u""), 0u);
}

TEST(ClipboardMimeTypes, FormatsMapToDesktopTypes) {
  struct TCase {
    uint32_t Id;
    std::string Written;
  };
  const TCase cases[] = {
      {TdxClipboardFormat::UnicodeText, "text/plain;charset=utf-8"},
      {TdxClipboardFormat::FileDrop, "text/uri-list"},
      {TdxClipboardFormat::Bitmap, "image/png"},
      {TdxClipboardFormat::Dib, "image/bmp"},
      {RegisterClipboardFormat(u"Rich Text Format"), "text/rtf"},
      {RegisterClipboardFormat(u"HTML Format"), "text/html"},
      {RegisterClipboardFormat(u"SuppressStoreImageSize"), "application/x-velmo-suppressstoreimagesize"},
      {RegisterClipboardFormat(u"Rich Text Format Without Objects"),
       "application/x-velmo-rich-text-format-without-objects"},
      {RegisterClipboardFormat(u"zaDiveDizu.DocumentModel.Selection"),
       "application/x-velmo-zadivedizu-documentmodel-selection"},
  };
  for (const TCase& c : cases) {
    // Must stop the test here, because front() on an empty list is undefined.
    ASSERT_FALSE(ClipboardMimeTypes(c.Id).empty()) << c.Written;
    EXPECT_EQ(ClipboardMimeTypes(c.Id).front(), c.Written);
    EXPECT_EQ(ClipboardFormatOfMimeType(c.Written), c.Id) << c.Written;
  }
  EXPECT_TRUE(ClipboardMimeTypes(14).empty());  // metafiles have no desktop counterpart
  // Reading accepts more types than the preferred one that is written, here plain text without a
  // charset.
  EXPECT_EQ(ClipboardFormatOfMimeType("text/plain"), TdxClipboardFormat::UnicodeText);
  EXPECT_EQ(ClipboardFormatOfMimeType("text/richtext"), RegisterClipboardFormat(u"Rich Text Format"));
  EXPECT_EQ(ClipboardFormatOfMimeType("audio/ogg"), 0u);
}

TEST(ClipboardMimeTypes, DataConvertsBothWays) {
  struct TCase {
    uint32_t Id;
    std::vector<uint8_t> Native;
    std::string Mime;
  };
  std::vector<uint8_t> dib = {40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0};
  dib.resize(44, 0);
  // The file header takes 2 + 4 + 4 + 4 = 14 bytes, so the total is 14 + 44 = 58 (0x3A) and the
  // pixels start at 14 + 40 = 54 (0x36). The s suffix keeps the embedded zeros, at which a plain C
  // string would end.
  std::string bmp = "BM"s + "\x3A\0\0\0"s + "\0\0\0\0"s + "\x36\0\0\0"s + std::string(dib.begin(), dib.end());
  const TCase cases[] = {
      {TdxClipboardFormat::UnicodeText, Utf16(u"Žluťoučký\0"sv), "Žluťoučký"},
      {TdxClipboardFormat::Text, {0x8E, 'l', 'u', 0x9D}, "Žluť"},  // ANSI 1250
      {TdxClipboardFormat::FileDrop, Utf16(u"/tmp/my file.png\0/tmp/b\0\0"sv),
       "file:///tmp/my%20file.png\r\nfile:///tmp/b\r\n"},
      {TdxClipboardFormat::FileDrop, Utf16(u"/tmp/Žluť.png\0\0"sv), "file:///tmp/%C5%BDlu%C5%A5.png\r\n"},
      {TdxClipboardFormat::Dib, dib, bmp},
      {RegisterClipboardFormat(u"Rich Text Format"), Bytes("{\\rtf1}"), "{\\rtf1}"},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(ClipboardDataToMime(c.Id, c.Native), c.Mime);
    // The way back must restore the terminating zeros that the MIME form lacks: one after text,
    // two after a file list.
    EXPECT_EQ(ClipboardDataFromMime(c.Id, c.Mime), c.Native) << c.Mime;
  }
  // Addresses that are not files are dropped, and a bare line feed or a missing final line break
  // is accepted.
  EXPECT_EQ(ClipboardDataFromMime(TdxClipboardFormat::FileDrop, "https://example.org/x.png\nfile:///a"),
            Utf16(u"/a\0\0"sv));
}

TEST(MemoryClipboard, WritesInsideABracketStandTogetherAndOutsideReplace) {
  TdxMemoryClipboard clipboard;
  clipboard.SetData(1, Bytes("old"));
  clipboard.Open();
  // Opening alone clears nothing; the old content goes with the first write inside the bracket.
  EXPECT_EQ(clipboard.GetData(1), Bytes("old"));
  clipboard.Open();
  clipboard.SetData(2, Bytes("png"));
  EXPECT_FALSE(clipboard.HasFormat(1));
  // Closes the inner level only, so the next write still joins the PNG data.
  clipboard.Close();
  clipboard.SetData(13, Utf16(u"t\0"sv));
  clipboard.Close();
  EXPECT_FALSE(clipboard.HasFormat(1));
  EXPECT_TRUE(clipboard.HasFormat(2));
  EXPECT_EQ(clipboard.GetText(), u"t");
  clipboard.SetData(1, Bytes("new"));
  EXPECT_FALSE(clipboard.HasFormat(2));
  // With the Unicode format gone, the text is read from format 1.
  EXPECT_EQ(clipboard.GetText(), u"new");
  clipboard.Close();  // unbalanced: nothing happens
  EXPECT_EQ(clipboard.GetData(1), Bytes("new"));
}

}  // namespace
