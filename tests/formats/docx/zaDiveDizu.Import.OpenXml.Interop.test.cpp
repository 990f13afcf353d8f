// DOCX written by another program: an RTF document the test builds, converted to DOCX by
// LibreOffice and read back through the registered package reader.
#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "model/TestStoryLookup.h"
#include "model/TestStoryText.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.TableFormatting.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "platform/Platform.Unicode.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace velmo::test;

namespace {

constexpr char Document[] = R"({\rtf1\ansi\ansicpg1250\deff0{\fonttbl{\f0 Times New Roman;}{\f1 Arial;}}
\pard\plain\qc Centred {\b bold} and {\i italic}\par
\pard\plain\qr {\f1\fs32 Large Arial}\par
\pard\plain\qj P\'f8\'edli\'9a \'9elu\'9dou\'e8k\'fd k\'f9\'f2 {\ul underlined}\par
\trowd\cellx2000\cellx6000\pard\plain\intbl A1\cell B1\cell\row
\trowd\cellx2000\cellx6000\pard\plain\intbl A2\cell B2\cell\row
\pard\plain After\par
})";

class OpenXmlInteropTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    if (TOfficeConversion::Available()) Converted = TOfficeConversion().Convert("built.rtf", Document, "docx");
  }
  void SetUp() override {
    if (!TOfficeConversion::Available()) GTEST_SKIP() << "soffice is not installed";
    ASSERT_FALSE(Converted.empty());
    RegisterOpenXmlFormats();
    TdxMemoryStream stream(Converted);
    TdxDocumentImportManagerService manager;
    ASSERT_EQ(manager.DetectFormat(&stream), TzaDiveDizuDocumentFormat::OpenXml);
    ASSERT_TRUE(TdxOpenXmlDocumentImporter().LoadDocument(&Model, stream, nullptr));
  }

  TdxPieceTable& Main() { return *Model.GetPieceTable(); }
  const TdxParagraph* ParagraphStarting(std::u16string_view AText) { return ::ParagraphStarting(Main(), AText); }
  // The formatting of the first run holding AText.
  const TdxCharacterFormattingInfo* RunWith(std::u16string_view AText) {
    const TdxTextRunBase* run = RunWhere(Main(), [AText](std::u16string_view ARun) { return ARun.find(AText) != ARun.npos; });
    return run ? &run->GetMergedCharacterFormatting() : nullptr;
  }

  static inline std::vector<uint8_t> Converted;
  TdxDocumentModel Model;
};

}  // namespace

TEST_F(OpenXmlInteropTest, TextArrivesParagraphByParagraph) {
  ExpectConsistentStory(Main());
  const std::u16string text = StoryText(Main());
  for (const std::u16string_view part :
       {u"Centred bold and italic\r", u"Large Arial\r", u"Příliš žluťoučký kůň underlined\r"})
    EXPECT_NE(text.find(part), std::u16string::npos) << Utf16ToUtf8(std::u16string(part)) << " in " << Utf16ToUtf8(text);
}

TEST_F(OpenXmlInteropTest, ParagraphPropertiesArrive) {
  const struct {
    const char16_t* Start;
    TzaDiveDizuParagraphAlignment Alignment;
  } cases[] = {{u"Centred", TzaDiveDizuParagraphAlignment::Center},
               {u"Large", TzaDiveDizuParagraphAlignment::Right},
               {u"Příliš", TzaDiveDizuParagraphAlignment::Justify}};
  for (const auto& c : cases) {
    const TdxParagraph* paragraph = ParagraphStarting(c.Start);
    ASSERT_NE(paragraph, nullptr) << Utf16ToUtf8(c.Start);
    EXPECT_EQ(paragraph->GetAlignment(), c.Alignment) << Utf16ToUtf8(c.Start);
  }
}

TEST_F(OpenXmlInteropTest, RunPropertiesArrive) {
  ASSERT_NE(RunWith(u"bold"), nullptr);
  EXPECT_TRUE(RunWith(u"bold")->GetFontBold());
  EXPECT_FALSE(RunWith(u"bold")->GetFontItalic());
  ASSERT_NE(RunWith(u"italic"), nullptr);
  EXPECT_TRUE(RunWith(u"italic")->GetFontItalic());
  ASSERT_NE(RunWith(u"Large Arial"), nullptr);
  EXPECT_EQ(RunWith(u"Large Arial")->GetDoubleFontSize(), 32);
  EXPECT_EQ(RunWith(u"Large Arial")->GetFontName(), u"Arial");
  ASSERT_NE(RunWith(u"underlined"), nullptr);
  EXPECT_EQ(RunWith(u"underlined")->GetFontUnderlineType(), TzaDiveDizuUnderlineType::Single);
}

TEST_F(OpenXmlInteropTest, TablesArrive) {
  ExpectConsistentStory(Main());
  ASSERT_EQ(Main().GetTables().GetCount(), 1);
  TdxTable& table = *Main().GetTables().GetTable(0);
  ASSERT_EQ(table.Rows().Count(), 2);
  const char16_t* texts[2][2] = {{u"A1", u"B1"}, {u"A2", u"B2"}};
  for (int32_t row = 0; row < 2; ++row) {
    ASSERT_EQ(table.Rows().GetItem(row)->Cells().Count(), 2);
    for (int32_t cell = 0; cell < 2; ++cell) {
      const TdxTableCell& item = *table.Rows().GetItem(row)->Cells().GetItem(cell);
      const TdxParagraph* paragraph = ParagraphStarting(texts[row][cell]);
      ASSERT_NE(paragraph, nullptr) << Utf16ToUtf8(texts[row][cell]);
      EXPECT_TRUE(item.ContainsParagraph(paragraph->GetIndex())) << Utf16ToUtf8(texts[row][cell]);
    }
  }
  const TdxParagraph* after = ParagraphStarting(u"After");
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(Main().GetParagraphCellCore(after->GetIndex()), nullptr);
  // The second column is twice as wide as the first.
  const TdxTableRow& first = *table.Rows().GetItem(0);
  const int32_t left = first.Cells().GetItem(0)->Properties().PreferredWidth().GetValue();
  const int32_t right = first.Cells().GetItem(1)->Properties().PreferredWidth().GetValue();
  EXPECT_NEAR(right, 2 * left, 20);
}
