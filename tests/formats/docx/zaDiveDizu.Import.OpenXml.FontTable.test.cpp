// The font table part: a font the document names that is not installed is measured and
// drawn in an installed face of the kind the part gives, or by its installed alternative
// name; a round trip keeps the entries.
#include "formats/docx/DocxTestSupport.h"

#include "formats/docx/zaDiveDizu.Import.OpenXml.FontTable.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "model/TestStoryLookup.h"
#include "platform/Platform.Unicode.h"
#include "platform/Platform.Xml.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

constexpr TdxPanose TradeGothicPanose = {2, 11, 6, 3, 2, 2, 2, 2, 2, 4};

void Read(TdxDocumentModel& AModel, const std::vector<uint8_t>& AFile) {
  TdxOpenXmlImporter importer(&AModel, TzaDiveDizuNotificationOptions::Create<TdxOpenXmlDocumentImporterOptions>());
  TdxMemoryStream stream(AFile);
  importer.Import(&stream);
}

std::vector<uint8_t> Fixture() { return ReadFileContents(DataPath() / "docx" / "missing-swiss-font.docx"); }

TEST(OpenXmlFontTable, AMissingSwissFontIsMeasuredInASansFace) {
  TdxDocumentModel model;
  Read(model, Fixture());
  TdxPieceTable& story = *model.GetPieceTable();
  EXPECT_EQ(FamilyOfRunStarting(story, u"Seats"), u"Liberation Sans");
  // "Microsoft Head" names Arial as its alternative.
  // The font cache is shared and finds a family without letter case.
  EXPECT_EQ(InvariantUpperCase(FamilyOfRunStarting(story, u"Head")), u"ARIAL");
  const TdxDocumentFont* font = FindDocumentFontTable(model)->Find(u"TradeGothic");
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(*font, (TdxDocumentFont{u"TradeGothic", u"Trade Gothic Std", TdxFontFamilyKind::Swiss,
                                    TdxFontPitchKind::Variable, TradeGothicPanose, 0}));
}

TEST(OpenXmlFontTable, ARoundTripKeepsTheEntries) {
  TdxDocumentModel source;
  Read(source, Fixture());
  const TDocxPackage saved = SaveCheckedDocx(source);
  const std::string part = saved.Part("word/fontTable.xml");
  EXPECT_NE(part.find("<w:font w:name=\"TradeGothic\"><w:altName w:val=\"Trade Gothic Std\"/>"
                      "<w:panose1 w:val=\"020B0603020202020204\"/><w:charset w:val=\"00\"/>"
                      "<w:family w:val=\"swiss\"/><w:pitch w:val=\"variable\"/></w:font>"),
            std::string::npos)
      << part;
  TdxDocumentModel read;
  Read(read, SaveDocx(source));
  EXPECT_EQ(FindDocumentFontTable(read)->Fonts(), FindDocumentFontTable(source)->Fonts());
  EXPECT_EQ(FamilyOfRunStarting(*read.GetPieceTable(), u"Seats"), u"Liberation Sans");
}

// Entries without a name are left out; values that cannot be read are not given.
TEST(OpenXmlFontTable, UnreadableValuesAreNotGiven) {
  const std::string xml =
      "<w:fonts xmlns:w=\"urn:w\"><w:font><w:family w:val=\"swiss\"/></w:font>"
      "<w:font w:name=\"A\"><w:family w:val=\"sans\"/><w:pitch w:val=\"fixed\"/><w:panose1 w:val=\"02\"/>"
      "<w:charset w:val=\"zz\"/></w:font></w:fonts>";
  TdxMemoryStream stream(std::vector<uint8_t>(xml.begin(), xml.end()));
  TdxXmlReader reader(stream);
  ASSERT_TRUE(reader.Read());
  const std::vector<TdxDocumentFont> fonts = ReadFontTable(reader, "urn:w");
  ASSERT_EQ(fonts.size(), 1u);
  EXPECT_EQ(fonts[0], (TdxDocumentFont{u"A", {}, TdxFontFamilyKind::Auto, TdxFontPitchKind::Fixed, {}, -1}));
}

}  // namespace
}  // namespace velmo::test
