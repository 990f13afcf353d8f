// An HTML table written by another program: an RTF table the test builds, converted to
// HTML by LibreOffice and read back into one model table of the same shape.
#include "HtmlSnippetTest.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

using namespace velmo::test;

namespace {

constexpr char RtfDocument[] = R"({\rtf1\ansi\deff0{\fonttbl{\f0 Times New Roman;}}
\pard\plain Before\par
\trowd\trgaph108\cellx2000\cellx4000\cellx6000
\pard\plain\intbl a1\cell b1\cell c1\cell\row
\trowd\trgaph108\cellx2000\cellx4000\cellx6000
\pard\plain\intbl a2\cell b2\cell c2\cell\row
\pard\plain After\par
})";

class HtmlTableInteropTest : public HtmlFromOfficeTest<HtmlTableInteropTest> {
public:
  static constexpr const char* FileName = "table.rtf";
  static constexpr const char* Document = RtfDocument;
};

}  // namespace

TEST_F(HtmlTableInteropTest, TheTableKeepsItsRowsAndCells) {
  ASSERT_EQ(Story().GetTables().GetCount(), 1);
  const TdxTable& table = *Story().GetTables().GetTable(0);
  ASSERT_EQ(table.Rows().Count(), 2);
  const char16_t* texts[2][3] = {{u"a1", u"b1", u"c1"}, {u"a2", u"b2", u"c2"}};
  for (int32_t r = 0; r < 2; ++r) {
    const TdxTableRow& row = *table.Rows().GetItem(r);
    ASSERT_EQ(row.Cells().Count(), 3);
    for (int32_t c = 0; c < 3; ++c) {
      const TdxTableCell& cell = *row.Cells().GetItem(c);
      EXPECT_EQ(ParagraphOf(texts[r][c]).GetCell(), &cell);
    }
  }
  EXPECT_FALSE(ParagraphOf(u"Before").IsInCell());
  EXPECT_FALSE(ParagraphOf(u"After").IsInCell());
}
