/*
 * Checks the path of HTML from the clipboard into a document. ClipboardText builds data with a
 * header of byte offsets, TdxHtmlClipboardData decodes it and turns the offsets into positions in
 * the decoded text, and ClearHTMLContent drops the fragment comments that do not belong to those
 * positions. The paste tests then run the commands on a small document, first with a test source
 * and at the end through the clipboard itself. Offsets count bytes while the decoded text counts
 * UTF-16 units, so several cases put non-ASCII letters before or inside the fragment.
 */
#include "formats/html/zaDiveDizu.Import.Html.Clipboard.h"

#include "formats/html/zaDiveDizu.Import.Html.h"
#include "model/TestStoryText.h"
#include "model/zaDiveDizu.DocumentModel.Bookmarks.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "platform/Platform.Clipboard.h"
#include "platform/Platform.Encoding.h"
#include "support/TestPasteSource.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace velmo::test;

namespace {

// The length comes from the view, so the zero bytes inside UTF-16 data are kept.
std::vector<uint8_t> Bytes(std::string_view AText) { return {AText.begin(), AText.end()}; }

// Pads to ten digits, 85 to 0000000085, so that an offset fills its placeholder exactly. The value
// may have ten digits at most, because the count of zeros is computed unsigned.
std::string Offset(size_t AValue) {
  std::string digits = std::to_string(AValue);
  return std::string(10 - digits.size(), '0') + digits;
}

// The header the clipboard's writers put before the markup, every offset counted in
// bytes; a key left out of AKeys is left out of the header.
std::string ClipboardText(std::string_view ABefore, std::string_view AFragment, std::string_view AAfter,
                          std::vector<std::string> AKeys = {"StartHTML", "StartFragment", "EndFragment"},
                          std::string_view ASourceUrl = "") {
  // The offsets depend on the header's length, and the header contains the offsets. Ten zeros hold
  // each place first, which fixes the length before any offset is known.
  std::string header = "Version:0.9\r\n";
  for (const std::string& key : AKeys) header += key + ":0000000000\r\n";
  if (!ASourceUrl.empty()) header += "SourceURL:" + std::string(ASourceUrl) + "\r\n";
  // With the three default keys and no address the header is 85 bytes long, so StartHTML is 85.
  // With 24 bytes before a fragment of 10, the fragment runs from 109 to 119.
  const std::map<std::string, size_t> offsets{{"StartHTML", header.size()},
                                              {"StartFragment", header.size() + ABefore.size()},
                                              {"EndFragment", header.size() + ABefore.size() + AFragment.size()}};
  for (const std::string& key : AKeys) {
    // Each number is overwritten in place with the same width, so the offsets computed above stay
    // true. A key other than the three in the map makes at() throw.
    const size_t at = header.find(key + ":") + key.size() + 1;
    header.replace(at, 10, Offset(offsets.at(key)));
  }
  return header + std::string(ABefore) + std::string(AFragment) + std::string(AAfter);
}

// A missing start falls back to the start of the markup, and a missing end to the end of the data.
// In the last case the text before the fragment takes 8 bytes but only 5 characters, so using the
// byte offset as a character position would cut in the wrong place.
TEST(HtmlClipboardData, OffsetsOfTheHeader) {
  const struct {
    const char* Name;
    std::string Data;
    std::u16string Fragment;
  } cases[] = {
      {"all offsets", ClipboardText("<p>a<!--StartFragment-->", "<b>mid</b>", "<!--EndFragment-->z"), u"<b>mid</b>"},
      {"no start of the fragment",
       ClipboardText("<p>a", "<b>mid</b>", "<!--EndFragment-->z", {"StartHTML", "EndFragment"}), u"<p>a<b>mid</b>"},
      {"no end of the fragment", ClipboardText("<p>a", "<b>mid</b>", "tail", {"StartHTML", "StartFragment"}),
       u"<b>mid</b>tail"},
      {"no start of the markup", ClipboardText("<p>a", "<b>mid</b>", "tail", {"StartFragment", "EndFragment"}),
       u"<b>mid</b>"},
      {"non-ASCII before the fragment", ClipboardText("<p>\xC3\xA9\xE2\x82\xAC", "<b>m\xC3\xAF</b>", "z"),
       u"<b>m\u00EF</b>"},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.Name);
    const TdxHtmlClipboardData data(Bytes(item.Data));
    // Stops here on a reversed pair, because the negative length would turn into a huge count for
    // substr.
    ASSERT_LE(data.StartFragment(), data.EndFragment());
    EXPECT_EQ(data.HtmlContent().substr(data.StartFragment(), data.EndFragment() - data.StartFragment()),
              item.Fragment);
  }
}

// The value runs from the first colon to the end of the line; splitting at each colon would lose
// the drive and the path.
TEST(HtmlClipboardData, TheSourceAddressIsReadWholeWithItsColons) {
  const TdxHtmlClipboardData data(Bytes(ClipboardText("", "x", "", {"StartHTML"}, "file:///C:/pages/a.html")));
  EXPECT_EQ(data.SourceUri(), u"file:///C:/pages/a.html");
}

// Whatever the header says, the resulting pair must be ordered and lie within the content, so that
// a caller can cut the fragment out. In the first row the data is 59 bytes long, and both fragment
// offsets point past it.
TEST(HtmlClipboardData, OffsetsOutsideTheDataOrReversedCountAsMissing) {
  const struct {
    const char* Name;
    std::string Data;
    int32_t Start;
    int32_t End;
  } cases[] = {
      {"past the end", "StartHTML:20\r\nStartFragment:999\r\nEndFragment:9999\r\n<b>x</b>", 0, 8},
      {"start after end", "StartHTML:50\r\nStartFragment:56\r\nEndFragment:53\r\n<b>x</b>", 6, 8},
      {"start of markup past the end", "StartHTML:900\r\nStartFragment:52\r\n<b>x</b>", 0, 0},
      {"not a number", "StartHTML:x\r\nStartFragment:-3\r\nEndFragment:\r\n<b>x</b>", 0, 0},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.Name);
    const TdxHtmlClipboardData data(Bytes(item.Data));
    EXPECT_LE(data.StartFragment(), data.EndFragment());
    // The cast also catches a negative end, which would become a huge number and fail the
    // comparison.
    EXPECT_LE(static_cast<size_t>(data.EndFragment()), data.HtmlContent().size());
  }
}

// All three encodings must decode to the same text, with the byte-order mark left out of it;
// otherwise the fragment would begin with a stray character.
TEST(HtmlClipboardData, MarkupWithoutAHeaderIsOneWholeFragment) {
  const struct {
    const char* Name;
    std::string Data;
  } cases[] = {
      {"UTF-8", "<html><body>d\xC3\xA9j\xC3\xA0</body></html>"},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF<html><body>d\xC3\xA9j\xC3\xA0</body></html>"},
      {"UTF-16 with a byte-order mark",
       "\xFF\xFE" + TdxEncoding::Unicode().GetBytes(u"<html><body>d\u00E9j\u00E0</body></html>")},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.Name);
    const TdxHtmlClipboardData data(Bytes(item.Data));
    EXPECT_EQ(data.HtmlContent(), u"<html><body>d\u00E9j\u00E0</body></html>");
    EXPECT_EQ(data.StartFragment(), 0);
    EXPECT_EQ(data.EndFragment(), static_cast<int32_t>(data.HtmlContent().size()));
  }
}

// Data without a single byte must still construct an object, with empty content.
TEST(HtmlClipboardData, EmptyDataGivesNothing) {
  const TdxHtmlClipboardData data({});
  EXPECT_TRUE(data.HtmlContent().empty());
}

// The pair that counts is the comment ending right at the start offset and the one beginning right
// at the end offset. Here "mid" spans 42 to 45, so the inner pair stays and the outer one is
// removed.
TEST(HtmlClipboardMarks, OnlyThePairAtTheOffsetsRemains) {
  using C = TdxPieceTablePasteHtmlClipboardDataCommand;
  const std::u16string text = u"a<!--StartFragment-->b<!--StartFragment-->mid<!--EndFragment-->c<!--EndFragment-->";
  const int32_t start = static_cast<int32_t>(text.find(u"mid"));
  EXPECT_EQ(C::ClearHTMLContent(text, start, start + 3), u"ab<!--StartFragment-->mid<!--EndFragment-->c");
  // Offsets away from the comments leave the text as it is.
  EXPECT_EQ(C::ClearHTMLContent(text, start + 1, start + 3), text);
  // An end far past the 82 characters of the text must neither read beyond it nor change anything.
  EXPECT_EQ(C::ClearHTMLContent(text, 5, 1000), text);
}

// Pastes between two brackets, so the text shows at once whether the content landed at the caret
// and left its surroundings alone.
class HtmlPaste : public ::testing::Test {
protected:
  void SetUp() override {
    Model.GetPieceTable()->InsertPlainText(0, u"[]");
    // An empty selection at position 1 is the caret between the brackets.
    Model.GetSelection()->SetInterval(1, 1);
  }
  // Offers the data under the name of the HTML clipboard format. The source has to be set before
  // the command is asked for data or executed. A failed assertion leaves only this helper, and the
  // calling test goes on.
  void PasteClipboard(const std::string& AData) {
    TdxPieceTablePasteHtmlClipboardDataCommand command(Model.GetPieceTable());
    command.SetPasteSource(std::make_shared<TTestPasteSource>(std::map<TdxString, std::string>{{u"HTML Format", AData}}));
    ASSERT_TRUE(command.IsDataAvailable());
    command.Execute();
  }
  std::u16string Text() const { return StoryText(*Model.GetPieceTable()); }

  TdxDocumentModel Model;
};

TEST_F(HtmlPaste, OnlyTheFragmentIsPasted) {
  PasteClipboard(ClipboardText("<html><body>before<!--StartFragment-->", "<b>mid</b>",
                               "<!--EndFragment-->after</body></html>", {"StartHTML", "StartFragment", "EndFragment"},
                               "https://example.org/page.html"));
  EXPECT_EQ(Text(), u"[mid]\r");
  // Run 0 is the opening bracket, so run 1 is the pasted text; its formatting must arrive along
  // with it.
  EXPECT_TRUE(Model.GetPieceTable()->GetRuns()->GetItem(1)->GetFontBold());
}

// The offsets point at the inner comments. If the outer pair stayed in, y and z could be pasted as
// well.
TEST_F(HtmlPaste, ExtraFragmentCommentsAreRemoved) {
  PasteClipboard(ClipboardText("<body>x<!--StartFragment-->y<!--StartFragment-->", "mid",
                               "<!--EndFragment-->z<!--EndFragment-->w</body>"));
  EXPECT_EQ(Text(), u"[mid]\r");
}

TEST_F(HtmlPaste, WithoutMarksInTheMarkupTheWholeDocumentIsPasted) {
  PasteClipboard("<html><body>whole</body></html>");
  EXPECT_EQ(Text(), u"[whole]\r");
}

// The paste inserts several paragraphs, yet it has to be a single step in the history. The first
// check proves that something was inserted, and the undo must not reach back to the brackets from
// SetUp.
TEST_F(HtmlPaste, OneUndoRestoresTheDocument) {
  PasteClipboard(ClipboardText("<body><!--StartFragment-->", "<p>one</p><p>two</p>", "<!--EndFragment--></body>"));
  EXPECT_NE(Text(), u"[]\r");
  Model.Undo();
  EXPECT_EQ(Text(), u"[]\r");
}

// The import may mark the fragment's ends while it works, but nothing of that may remain in the
// document.
TEST_F(HtmlPaste, TheMarksLeaveNoBookmarks) {
  PasteClipboard(ClipboardText("<body><!--StartFragment-->", "mid", "<!--EndFragment--></body>"));
  EXPECT_EQ(Model.GetPieceTable()->Bookmarks().GetCount(), 0);
}

// The string is already decoded, so applying the declared charset to it would garble the accented
// letters.
TEST_F(HtmlPaste, AMetaCharsetInAPastedStringIsIgnored) {
  TdxPieceTablePasteHtmlTextCommand command(Model.GetPieceTable());
  command.SetHtmlText(u"<html><head><meta charset=\"windows-1251\"></head><body>d\u00E9j\u00E0</body></html>");
  command.Execute();
  EXPECT_EQ(Text(), u"[d\u00E9j\u00E0]\r");
}

}  // namespace

namespace {

// The accented letter before the mark takes two bytes, so recoding the data on its way through the
// clipboard would shift the offsets and cut the fragment wrongly.
TEST_F(HtmlPaste, TheClipboardGivesTheBytesOfItsHtmlUnchanged) {
  RegisterHtmlClipboardFormat();
  const std::string data = ClipboardText("<body>\xC3\xA9<!--StartFragment-->", "d\xC3\xA9j\xC3\xA0", "<!--EndFragment--></body>");
  SetClipboard(nullptr);
  // The data goes in as raw bytes under the registered format name, the same name the paste source
  // looks for.
  GetClipboard().SetData(RegisterClipboardFormat(u"HTML Format"), std::vector<uint8_t>(data.begin(), data.end()));
  TdxPieceTablePasteHtmlClipboardDataCommand command(Model.GetPieceTable());
  command.SetPasteSource(std::make_shared<TdxClipboardPasteSource>());
  ASSERT_TRUE(command.IsDataAvailable());
  command.Execute();
  SetClipboard(nullptr);
  EXPECT_EQ(Text(), u"[d\u00E9j\u00E0]\r");
}

}  // namespace
