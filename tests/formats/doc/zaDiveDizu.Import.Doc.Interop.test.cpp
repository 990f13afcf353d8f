// DOC written by another program: an RTF document the test builds, with every kind
// of content the reader handles, converted to DOC by LibreOffice and read back.
#include "formats/doc/zaDiveDizu.Import.Doc.Importer.h"
#include "model/TestStoryLookup.h"
#include "model/TestStoryText.h"
#include "model/zaDiveDizu.DocumentModel.Bookmarks.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.Notes.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "platform/Platform.Unicode.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace velmo::test;

namespace {

// A 2×2 RGB picture.
constexpr char PictureHex[] =
    "89504e470d0a1a0a0000000d4948445200000002000000020802000000fdd49a730000001149444154789c63f8cfc0c0f01f8c8018"
    "001df003fdd3d07d260000000049454e44ae426082";

// Builds the RTF source that the tests' expectations are traced to, so a change of wording or
// order here has to be matched there. The picture's hex digits are joined on at the end because a
// raw string cannot take in a constant. The paragraph between the two tables keeps them apart,
// which is why the import must give two tables and not one of three rows.
std::string Document() {
  return std::string(R"({\rtf1\ansi\deff0{\fonttbl{\f0 Times New Roman;}{\f1 Arial;}}
{\stylesheet{\s0 Normal;}{\s1\b\fs32\sbasedon0\snext0 Heading 1;}}
{\*\listtable{\list\listtemplateid1{\listlevel\levelnfc0\leveljc0\levelstartat1{\leveltext\'02\'00.;}{\levelnumbers\'01;}\fi-360\li720}\listid1}}
{\*\listoverridetable{\listoverride\listid1\listoverridecount0\ls1}}
{\header\pard\plain Head text\par}
{\footer\pard\plain Foot text\par}
\pard\plain\s1\b\fs32 Title\par
\pard\plain Plain {\b bold} {\i italic} {\*\bkmkstart mark}marked{\*\bkmkend mark}{\super\chftn}{\footnote\pard\plain{\super\chftn} Note text}\par
\pard\plain\ls1\ilvl0\fi-360\li720 Item one\par
\pard\plain\ls1\ilvl0\fi-360\li720 Item two\par
\pard\plain Page {\field{\*\fldinst PAGE}{\fldrslt 1}}\par
\trowd\cellx2000\cellx4000\pard\plain\intbl A\cell B\cell\row
\pard\plain Between tables\par
\trowd\clvmgf\clvertalc\cellx2000\clvertalb\cellx4000\pard\plain\intbl Merged\cell Bottom\cell\row
\trowd\clvmrg\cellx2000\cellx4000\pard\plain\intbl\cell Below\cell\row
\pard\plain Before break\par
\sect\sectd\pard\plain Second section\par
\pard\plain{\pict\pngblip\picw2\pich2\picwgoal720\pichgoal720 )") +
         PictureHex + "}\\par\n}";
}

// Holds what the tests share: the DOC bytes, converted once for the suite, and a model that each
// test fills anew. The test framework builds a new fixture object per test, so a test may change
// its model without affecting the next.
class DocInteropTest : public ::testing::Test {
protected:
  // One conversion serves every test.
  static void SetUpTestSuite() {
    // Without an installed converter the bytes stay empty, and SetUp then skips each test instead
    // of failing it.
    if (TOfficeConversion::Available()) Converted = TOfficeConversion().Convert("built.rtf", Document(), "doc");
  }
  void SetUp() override {
    if (!TOfficeConversion::Available()) GTEST_SKIP() << "soffice is not installed";
    // Past the skip above a converter is present, so empty bytes mean that the conversion itself
    // failed. The assertion ends the setup before the importer sees an empty stream.
    ASSERT_FALSE(Converted.empty());
    TdxMemoryStream stream(Converted);
    TdxDocImporter(Model, nullptr).Import(&stream);
  }

  TdxPieceTable& Main() { return *Model.GetPieceTable(); }
  // The paragraph whose text starts with AText, or none.
  const TdxParagraph* ParagraphStarting(std::u16string_view AText) { return ::ParagraphStarting(Main(), AText); }
  // Matches the whole text of a run, not a part of it, so "bold" is found only if the import gave
  // the bold word a run of its own. The result is null when no run matches, hence the assertion
  // before each use.
  const TdxTextRunBase* RunWith(std::u16string_view AText) {
    return RunWhere(Main(), [AText](std::u16string_view ARun) { return ARun == AText; });
  }

  // Static because SetUpTestSuite runs before any fixture object exists.
  static inline std::vector<uint8_t> Converted;
  TdxDocumentModel Model;
};

}  // namespace

TEST_F(DocInteropTest, TextFormattingAndStylesArrive) {
  ExpectConsistentStory(Main());
  const std::u16string text = StoryText(Main());
  // The text is searched for parts, not compared whole, because it also holds characters for
  // notes, fields, cells and pictures.
  for (const std::u16string_view part : {u"Title", u"Plain", u"marked", u"Item one", u"Before break", u"Second section"})
    EXPECT_NE(text.find(part), std::u16string::npos) << Utf16ToUtf8(std::u16string(part));
  ASSERT_NE(RunWith(u"bold"), nullptr);
  EXPECT_TRUE(RunWith(u"bold")->GetMergedCharacterFormatting().GetFontBold());
  ASSERT_NE(RunWith(u"italic"), nullptr);
  EXPECT_TRUE(RunWith(u"italic")->GetMergedCharacterFormatting().GetFontItalic());
  ASSERT_NE(ParagraphStarting(u"Title"), nullptr);
  // The style sheet in the source names style 1 "Heading 1", and the Title paragraph selects it
  // with \s1.
  EXPECT_EQ(ParagraphStarting(u"Title")->GetParagraphStyle()->StyleName(), u"Heading 1");
}

TEST_F(DocInteropTest, ListsTablesAndSectionsArrive) {
  ASSERT_NE(ParagraphStarting(u"Item one"), nullptr);
  ASSERT_NE(ParagraphStarting(u"Item two"), nullptr);
  // An index of zero or more means that the paragraph belongs to a list. Both items name \ls1 in
  // the source, so they must also share one index.
  EXPECT_GE(ParagraphStarting(u"Item one")->GetNumberingListIndex(), 0);
  EXPECT_EQ(ParagraphStarting(u"Item two")->GetNumberingListIndex(),
            ParagraphStarting(u"Item one")->GetNumberingListIndex());
  ASSERT_EQ(Main().GetTables().GetCount(), 2);
  const TdxTable& table = *Main().GetTables().GetTable(0);
  // This is the A and B table, with one \row and two \cell marks.
  ASSERT_EQ(table.Rows().Count(), 1);
  EXPECT_EQ(table.Rows().GetItem(0)->Cells().Count(), 2);
  // The single \sect closes the first section, and the text after it forms the second.
  EXPECT_EQ(Model.GetSections()->GetCount(), 2);
}

// The program keeps merges and alignment in the cell descriptors of the row's table
// definition, not in modifiers of their own.
TEST_F(DocInteropTest, VerticalMergesAndAlignmentArrive) {
  ASSERT_EQ(Main().GetTables().GetCount(), 2);
  const TdxTable& table = *Main().GetTables().GetTable(1);
  ASSERT_EQ(table.Rows().Count(), 2);
  const auto cell = [&](int32_t ARow, int32_t ACell) { return table.Rows().GetItem(ARow)->Cells().GetItem(ACell); };
  // The second row is checked for two cells before the lambda indexes into it: the merged cell
  // below must still be there as a cell of its own.
  ASSERT_EQ(table.Rows().GetItem(1)->Cells().Count(), 2);
  // \clvmgf opens the merge in the first row and \clvmrg carries it on in the second. The
  // neighbouring column has neither and must stay unmerged.
  EXPECT_EQ(cell(0, 0)->GetVerticalMerging(), TdxMergingState::Restart);
  EXPECT_EQ(cell(1, 0)->GetVerticalMerging(), TdxMergingState::Continue);
  EXPECT_EQ(cell(0, 1)->GetVerticalMerging(), TdxMergingState::None);
  EXPECT_EQ(cell(0, 0)->GetVerticalAlignment(), TdxVerticalAlignment::Center);
  EXPECT_EQ(cell(0, 1)->GetVerticalAlignment(), TdxVerticalAlignment::Bottom);
  // The source gives this cell no alignment, so Top is the default, and it shows that Bottom from
  // the cell above does not leak down.
  EXPECT_EQ(cell(1, 1)->GetVerticalAlignment(), TdxVerticalAlignment::Top);
}

TEST_F(DocInteropTest, HeadersNotesFieldsBookmarksAndPicturesArrive) {
  const TdxSection& section = *Model.GetSections()->GetItem(0);
  ASSERT_NE(section.GetInnerOddPageHeader(), nullptr);
  // Only the first nine characters are compared, the length of "Head text", so that whatever
  // follows the words in the header's story does not matter.
  EXPECT_EQ(StoryText(static_cast<TdxSimplePieceTable&>(*section.GetInnerOddPageHeader()->PieceTable())).substr(0, 9),
            u"Head text");
  ASSERT_NE(section.GetInnerOddPageFooter(), nullptr);
  ASSERT_EQ(Model.GetFootNotes().GetCount(), 1);
  // A search and not a comparison, since the note's text follows its own reference mark.
  EXPECT_NE(StoryText(static_cast<TdxSimplePieceTable&>(*Model.GetFootNotes().GetItem(0)->PieceTable())).find(u"Note text"), std::u16string::npos);
  ASSERT_GE(Main().Fields().GetCount(), 1);
  ASSERT_EQ(Main().Bookmarks().GetCount(), 1);
  EXPECT_EQ(Main().Bookmarks().GetItem(0)->Name(), u"mark");
  // Any run of the main story may hold the picture, so the loop looks at each one and keeps the
  // flag set once a picture run has been found.
  bool picture = false;
  for (int32_t i = 0; i < Main().Runs()->GetCount(); ++i)
    picture = picture || dynamic_cast<const TdxInlinePictureRun*>(Main().Runs()->GetItem(i)) != nullptr;
  EXPECT_TRUE(picture);
}
