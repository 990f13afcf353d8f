// Fields, hyperlinks, bookmarks and settings as LibreOffice writes them: an RTF document
// the test builds, converted to DOCX and read back through the registered package reader.
#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "model/TestStoryText.h"
#include "model/zaDiveDizu.DocumentModel.Bookmarks.h"
#include "model/zaDiveDizu.DocumentModel.DocumentProperties.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Unicode.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace velmo::test;

namespace {

// Turns one small RTF text into DOCX once for the whole suite, after which each test loads the
// same bytes into its own model and checks a part of what arrived: fields, bookmark or tab width.
// The conversion runs through soffice, and the tests skip where that is not installed. In this raw
// string a doubled backslash stays doubled, which RTF reads as one, so the second link's code
// carries the switch \l.
constexpr char Document[] = R"({\rtf1\ansi\deff0\deftab1134{\fonttbl{\f0 Times New Roman;}}
\pard\plain {\*\bkmkstart Top}Start{\*\bkmkend Top} here\par
\pard\plain {\field{\*\fldinst HYPERLINK "https://example.com/page"}{\fldrslt site}} and {\field{\*\fldinst HYPERLINK \\l "Top"}{\fldrslt back}}\par
\pard\plain Page {\field{\*\fldinst PAGE}{\fldrslt 1}}\par
})";

class OpenXmlFieldsInteropTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    // Left empty without soffice; SetUp skips before it asserts that there are bytes, so a missing
    // program does not count as a failure.
    if (TOfficeConversion::Available()) Converted = TOfficeConversion().Convert("fields.rtf", Document, "docx");
  }
  void SetUp() override {
    if (!TOfficeConversion::Available()) GTEST_SKIP() << "soffice is not installed";
    ASSERT_FALSE(Converted.empty());
    RegisterOpenXmlFormats();
    TdxMemoryStream stream(Converted);
    ASSERT_TRUE(TdxOpenXmlDocumentImporter().LoadDocument(&Model, stream, nullptr));
  }

  TdxPieceTable& Main() { return *Model.GetPieceTable(); }
  // The codes of the story's fields, marks included.
  std::vector<std::u16string> FieldCodes() {
    std::vector<std::u16string> codes;
    for (int32_t i = 0; i < Main().Fields().GetCount(); ++i) codes.push_back(Main().Fields().GetItem(i)->Code().GetText(Main()));
    return codes;
  }
  bool HasFieldWith(std::initializer_list<std::u16string_view> AParts) {
    for (const std::u16string& code : FieldCodes()) {
      bool all = true;
      // The parts must all occur in the same code, in any order; parts spread over two fields do
      // not match.
      for (const std::u16string_view part : AParts) all = all && code.find(part) != std::u16string::npos;
      if (all) return true;
    }
    return false;
  }

  static inline std::vector<uint8_t> Converted;
  TdxDocumentModel Model;
};

}  // namespace

TEST_F(OpenXmlFieldsInteropTest, HyperlinksAndFieldsArrive) {
  ExpectConsistentStory(Main());
  EXPECT_TRUE(HasFieldWith({u"HYPERLINK", u"https://example.com/page"}));
  EXPECT_TRUE(HasFieldWith({u"HYPERLINK", u"\\l", u"Top"}));
  // The search minds letter case, so the lower-case "page" in the link's address cannot satisfy
  // this check.
  EXPECT_TRUE(HasFieldWith({u"PAGE"}));
  const std::u16string text = StoryText(Main());
  for (const std::u16string_view result : {u"site", u"back"})
    EXPECT_NE(text.find(result), std::u16string::npos) << Utf16ToUtf8(std::u16string(result));
}

TEST_F(OpenXmlFieldsInteropTest, BookmarkArrives) {
  const TdxBookmark* bookmark = Main().Bookmarks().FindByName(u"Top");
  ASSERT_NE(bookmark, nullptr);
  // The end is exclusive: "Start" takes positions 0 to 5, and a range one longer would bring in
  // the space before "here".
  EXPECT_EQ(StoryText(Main()).substr(bookmark->GetStart(), bookmark->GetEnd() - bookmark->GetStart()), u"Start");
}

TEST_F(OpenXmlFieldsInteropTest, DefaultTabWidthArrives) {
  EXPECT_EQ(Model.DocumentProperties().GetDefaultTabWidth(), Model.UnitConverter().TwipsToModelUnits(1134));
}
