// RTF of our writer read by LibreOffice: it converts our file to RTF of its own, which
// our reader reads back.
#include "RtfModelLoad.h"
#include "RtfPictureSupport.h"

#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "formats/rtf/zaDiveDizu.Export.Rtf.Exporter.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "platform/Platform.Stream.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

std::u16string TextOf(TdxPieceTable& AStory, int32_t AFirstRun, int32_t ALastRun) {
  std::u16string result;
  for (int32_t i = AFirstRun; i <= ALastRun; ++i)
    if (dynamic_cast<TdxTextRun*>(AStory.GetRuns()->GetItem(i))) result += AStory.GetRunNonEmptyText(i);
  return result;
}

TEST(RtfWriterInteropTest, FieldsOfOurWriterArrive) {
  if (!velmo::test::TOfficeConversion::Available()) GTEST_SKIP() << "soffice is not installed";
  const auto source = velmo::test::LoadRtfModel(
      "{\\rtf1 Visit {\\field{\\*\\fldinst HYPERLINK \"http://example.com/\"}{\\fldrslt site}} on page "
      "{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}.\\par}");
  const std::u16string ours = TdxRtfExporter(source.get(), nullptr).Export();
  const std::vector<uint8_t> theirs =
      velmo::test::TOfficeConversion().Convert("fields.rtf", std::string(ours.begin(), ours.end()), "rtf");
  ASSERT_FALSE(theirs.empty());
  const auto copy = velmo::test::LoadRtfModel(std::string(theirs.begin(), theirs.end()));
  TdxPieceTable& story = *copy->GetPieceTable();
  std::vector<std::u16string> codes, results;
  for (int32_t i = 0; i < story.Fields().GetCount(); ++i) {
    const TdxField& field = *story.Fields().GetItem(i);
    // Without the mark runs at the ends.
    codes.push_back(TextOf(story, field.Code().Start() + 1, field.Code().End() - 1));
    results.push_back(TextOf(story, field.Result().Start(), field.Result().End() - 1));
  }
  ASSERT_EQ(codes.size(), 2u);
  EXPECT_NE(codes[0].find(u"HYPERLINK"), std::u16string::npos) << std::string(theirs.begin(), theirs.end());
  EXPECT_NE(codes[0].find(u"http://example.com/"), std::u16string::npos);
  EXPECT_EQ(results[0], u"site");
  EXPECT_NE(codes[1].find(u"PAGE"), std::u16string::npos);
}

// numbered-style-no-list.docx: three paragraphs of a numbered style, the middle one with its
// numbering switched off. Our RTF gave it only the style, and LibreOffice numbered it "2.".
TEST(RtfWriterInteropTest, AParagraphWhoseOwnNumberingIsOffKeepsNoNumber) {
  if (!velmo::test::TOfficeConversion::Available()) GTEST_SKIP() << "soffice is not installed";
  TdxDocumentModel source;
  TdxMemoryStream file(ReadFileContents(velmo::test::DataPath() / "docx" / "numbered-style-no-list.docx"));
  TdxOpenXmlDocumentImporter().LoadDocument(&source, file, nullptr);
  const std::u16string ours = TdxRtfExporter(&source, nullptr).Export();
  const std::vector<uint8_t> text =
      velmo::test::TOfficeConversion().Convert("no-list.rtf", std::string(ours.begin(), ours.end()), "txt");
  const std::string plain(text.begin(), text.end());
  EXPECT_TRUE(std::regex_search(plain, std::regex(R"(1\.\s+First item\s+Unnumbered\s+2\.\s+Second item)"))) << plain;
}

// A footnote reference that ends a paragraph raises its mark; LibreOffice joined the
// next paragraph to it ("1How") while our raised mark stood outside a group.
TEST(RtfWriterInteropTest, AParagraphEndingRaisedKeepsItsEnd) {
  if (!velmo::test::TOfficeConversion::Available()) GTEST_SKIP() << "soffice is not installed";
  const auto source = velmo::test::LoadRtfModel(
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\\pard\\plain Noted{\\super 1}\\super\\par"
      "\\pard\\plain Next\\par}");
  const std::u16string ours = TdxRtfExporter(source.get(), nullptr).Export();
  const std::vector<uint8_t> text =
      velmo::test::TOfficeConversion().Convert("raised.rtf", std::string(ours.begin(), ours.end()), "txt");
  const std::string plain(text.begin(), text.end());
  EXPECT_TRUE(std::regex_search(plain, std::regex(R"(Noted1\s*\n\s*Next)"))) << plain;
}

// A list whose identifier is -2, as binary files give old-style numbering: its definition
// was left out of our list table, so LibreOffice numbered the bullets "1.", "2.".
TEST(RtfWriterInteropTest, AListWithoutIdentifierKeepsItsBullets) {
  if (!velmo::test::TOfficeConversion::Available()) GTEST_SKIP() << "soffice is not installed";
  const auto source = velmo::test::LoadRtfModel(
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}{\\*\\listtable{\\list\\listtemplateid-1{\\listlevel"
      "\\levelnfc23\\leveljc0\\levelfollow0\\levelstartat1{\\leveltext\\'01\\u8226 ?;}{\\levelnumbers;}\\fi-360\\li720}"
      "{\\listname ;}\\listid-2}}{\\*\\listoverridetable{\\listoverride\\listid-2\\listoverridecount0\\ls1}}"
      "\\pard\\plain\\ls1\\ilvl0\\fi-360\\li720 First\\par\\pard\\plain\\ls1\\ilvl0\\fi-360\\li720 Second\\par}");
  ASSERT_EQ(source->GetAbstractNumberingLists().GetItem(0)->GetId(), -2);
  const std::u16string ours = TdxRtfExporter(source.get(), nullptr).Export();
  const std::vector<uint8_t> text =
      velmo::test::TOfficeConversion().Convert("bullets.rtf", std::string(ours.begin(), ours.end()), "txt");
  const std::string plain(text.begin(), text.end());
  EXPECT_TRUE(std::regex_search(plain, std::regex("\xE2\x80\xA2\\s+First\\s+\xE2\x80\xA2\\s+Second"))) << plain;
}

// Floating metafiles: our picture was where LibreOffice does not look for it either.
TEST(RtfWriterInteropTest, FloatingMetafilesArrive) {
  if (!velmo::test::TOfficeConversion::Available()) GTEST_SKIP() << "soffice is not installed";
  const auto source = velmo::test::LoadRtfModel(velmo::test::FloatingMetafilesRtf());
  const std::u16string ours = TdxRtfExporter(source.get(), nullptr).Export();
  const std::vector<uint8_t> theirs =
      velmo::test::TOfficeConversion().Convert("floating.rtf", std::string(ours.begin(), ours.end()), "rtf");
  ASSERT_FALSE(theirs.empty());
  const auto copy = velmo::test::LoadRtfModel(std::string(theirs.begin(), theirs.end()));
  const std::vector<velmo::test::TFloatingPicture> pictures = velmo::test::FloatingPictures(*copy);
  ASSERT_EQ(pictures.size(), 2u) << std::string(theirs.begin(), theirs.end()).substr(0, 3000);
  EXPECT_EQ(pictures[0].Offset, (TdxPoint{1440, 720}));
  EXPECT_EQ(pictures[1].Offset, (TdxPoint{4320, 720}));
}

}  // namespace
