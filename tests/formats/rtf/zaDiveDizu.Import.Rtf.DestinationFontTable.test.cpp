// The font table's family, pitch, PANOSE number and alternative name: a font the
// document names that is not installed is measured and drawn in an installed face of
// its kind, and a round trip keeps the entries.
#include "formats/rtf/zaDiveDizu.Export.Rtf.Exporter.h"
#include "model/TestStoryLookup.h"
#include "model/zaDiveDizu.DocumentModel.FontTable.h"
#include "platform/Platform.Unicode.h"
#include "RtfModelLoad.h"
#include "RtfStrictChecker.h"

#include <gtest/gtest.h>

#include <string>

namespace velmo::test {
namespace {

// These are the ten bytes spelled by the hex digits of \panose in MissingSwissFont, two digits to
// a byte: 020b0603 gives 2, 11, 6, 3. Change both together, or the comparison of the parsed entry
// fails.
constexpr TdxPanose TradeGothicPanose = {2, 11, 6, 3, 2, 2, 2, 2, 2, 4};

// The three entries differ in what they leave out: \f1 carries a PANOSE group and an alternative
// name, \f2 has neither and gives no \fcharset. The body uses each font for one run, so the face
// chosen for an entry can be read from its run.
constexpr std::string_view MissingSwissFont =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman\\fcharset0\\fprq2 Times New Roman;}"
    "{\\f1\\fswiss\\fcharset0\\fprq2{\\*\\panose 020b0603020202020204}TradeGothic{\\*\\falt Trade Gothic Std};}"
    "{\\f2\\fmodern\\fprq1 Letter Gothic;}}"
    "\\pard\\plain\\f1\\fs24 Seats total\\par\\f2 Code\\par\\f0 Roman\\par}";

TEST(RtfFontTableEntries, AMissingSwissFontIsMeasuredInASansFace) {
  const std::unique_ptr<TdxDocumentModel> model = LoadRtfModel(MissingSwissFont);
  TdxPieceTable& story = *model->GetPieceTable();
  EXPECT_EQ(FamilyOfRunStarting(story, u"Seats"), u"Liberation Sans");
  // \fmodern with \fprq1 leads to the monospaced face, although this entry has no PANOSE number or
  // alternative name to go by.
  EXPECT_EQ(FamilyOfRunStarting(story, u"Code"), u"Liberation Mono");
  // The font cache is shared and finds a family without letter case.
  EXPECT_EQ(InvariantUpperCase(FamilyOfRunStarting(story, u"Roman")), u"TIMES NEW ROMAN");
  const TdxDocumentFontTable& fonts = *FindDocumentFontTable(*model);
  ASSERT_EQ(fonts.Fonts().size(), 3u);
  // \fprq2 reads as Variable pitch and \fcharset0 as character set 0. The alternative name is
  // stored apart from the main name, which stays "TradeGothic".
  EXPECT_EQ(fonts.Fonts()[1], (TdxDocumentFont{u"TradeGothic", u"Trade Gothic Std", TdxFontFamilyKind::Swiss,
                                               TdxFontPitchKind::Variable, TradeGothicPanose, 0}));
  // Without \fcharset the entry holds NoCharset, which keeps "not given" apart from the real
  // character set 0.
  EXPECT_EQ(fonts.Fonts()[2], (TdxDocumentFont{u"Letter Gothic", {}, TdxFontFamilyKind::Modern, TdxFontPitchKind::Fixed,
                                               {}, TdxDocumentFont::NoCharset}));
}

TEST(RtfFontTableEntries, ARoundTripKeepsTheEntries) {
  const std::unique_ptr<TdxDocumentModel> source = LoadRtfModel(MissingSwissFont);
  const std::u16string rtf = TdxRtfExporter(source.get(), nullptr).Export();
  // Narrows each UTF-16 unit to one char, which loses nothing as long as the exported text stays
  // within single-byte values.
  const std::string bytes(rtf.begin(), rtf.end());
  EXPECT_EQ(CheckStrictRtf(bytes), "");
  // The export numbers the fonts itself: the source's \f1 comes back as \f2 and its \f2 as \f3.
  for (const char* entry : {"\\f2\\fswiss", "\\fprq2{\\*\\panose 020b0603020202020204}TradeGothic{\\*\\falt Trade Gothic Std};",
                            "\\f3\\fmodern"})
    EXPECT_NE(bytes.find(entry), std::string::npos) << entry << "\n" << bytes;
  const std::unique_ptr<TdxDocumentModel> read = LoadRtfModel(bytes);
  for (const TdxDocumentFont& font : FindDocumentFontTable(*source)->Fonts()) {
    // Entries are matched by name because their numbers and positions may change in the export.
    const TdxDocumentFont* written = FindDocumentFontTable(*read)->Find(font.Name);
    ASSERT_NE(written, nullptr) << Utf16ToUtf8(font.Name);
    EXPECT_EQ(written->AlternateName, font.AlternateName);
    EXPECT_EQ(written->Family, font.Family);
    EXPECT_EQ(written->Pitch, font.Pitch);
    EXPECT_EQ(written->Panose, font.Panose);
  }
  EXPECT_EQ(FamilyOfRunStarting(*read->GetPieceTable(), u"Seats"), u"Liberation Sans");
}

// A symbol font the system lacks keeps the character set its entry gives.
TEST(RtfFontTableEntries, AMissingSymbolFontKeepsItsCharacterSet) {
  const std::unique_ptr<TdxDocumentModel> source = LoadRtfModel(
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}{\\f1\\fnil\\fcharset2 Webdings;}}"
      "\\pard\\plain\\f1 \\u-4027?\\f0  text\\par}");
  const std::u16string rtf = TdxRtfExporter(source.get(), nullptr).Export();
  const std::string bytes(rtf.begin(), rtf.end());
  EXPECT_NE(bytes.find("\\fcharset2 Webdings;"), std::string::npos) << bytes;
  const std::unique_ptr<TdxDocumentModel> read = LoadRtfModel(bytes);
  const TdxDocumentFont* webdings = FindDocumentFontTable(*read)->Find(u"Webdings");
  ASSERT_NE(webdings, nullptr);
  EXPECT_EQ(webdings->Charset, 2);
}

}  // namespace
}  // namespace velmo::test
