// Columns of a section that a Continuous section ends are balanced on its last page;
// other section starts leave them filled one after the other.
#include "layout/zaDiveDizu.LayoutEngine.ColumnBalancer.h"

#include "layout/TestDocumentFormatting.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace velmo::test;

namespace {

using S = TzaDiveDizuSectionStartType;

// One case's document and layout.
class TColumnsDocument : public TDocumentFormattingTest {
public:
  void TestBody() override {}

  // ALines rows of 12 pt in a first section of AColumns columns, then a section of one
  // paragraph that starts as AStart.
  void Build(int32_t ALines, int32_t AColumns, S AStart) {
    std::vector<std::u16string> texts;
    for (int32_t i = 1; i <= ALines; ++i) texts.push_back(u"line " + Utf8ToUtf16(std::to_string(i)));
    Build(texts, AStart, [&](TdxSection& AFirst) {
      AFirst.Columns().SetEqualWidthColumns(true);
      AFirst.Columns().SetColumnCount(AColumns);
      AFirst.Columns().SetSpace(0);
    });
  }
  // ATexts in a first section whose columns ASetColumns sets, then "after" in a section that starts as AStart.
  void Build(std::vector<std::u16string> ATexts, S AStart, const std::function<void(TdxSection&)>& ASetColumns) {
    const int32_t count = static_cast<int32_t>(ATexts.size());
    ATexts.push_back(u"after");
    SetParagraphs(ATexts);
    SetExactly12pt();
    const TdxSimpleParagraph& last = Paragraph(count - 1);
    Update([&] { Model.InsertSection(last.GetLogPosition() + last.Length() - 1); });
    Update([&] {
      ASetColumns(*Model.GetSections()->GetItem(0));
      Model.GetSections()->GetItem(1)->GeneralSettings().SetStartType(AStart);
    });
  }
  // The rows of each column of the first section's last area: "5 5".
  std::string LastAreaRows() {
    const TdxSection* first = Model.GetSections()->GetItem(0);
    std::string result;
    for (int32_t p = 0; p < Pages().GetCount(); ++p) {
      const TdxPageAreaCollection& areas = Pages().GetItem(p)->Areas();
      for (int32_t a = 0; a < areas.GetCount(); ++a) {
        if (areas.GetItem(a)->Section() != first) continue;
        result.clear();
        const TdxColumnCollection& columns = areas.GetItem(a)->Columns();
        for (int32_t c = 0; c < columns.GetCount(); ++c)
          result += (c ? " " : "") + std::to_string(columns.GetItem(c)->GetRows().GetCount());
      }
    }
    return result;
  }
  using TDocumentFormattingTest::FormatAll;
  using TDocumentFormattingTest::Formatter;
  using TDocumentFormattingTest::Pages;
  using TDocumentFormattingTest::Paragraph;
  using TDocumentFormattingTest::Story;
  using TDocumentFormattingTest::Update;

  // Whether the second section's first area starts where the first section's text ends.
  bool NextSectionGoesOnBelow() {
    const TdxSection* second = Model.GetSections()->GetItem(1);
    const TdxPage& page = *Pages().Last();
    for (int32_t a = 1; a < page.Areas().GetCount(); ++a)
      if (page.Areas().GetItem(a)->Section() == second) {
        const TdxPageArea& above = *page.Areas().GetItem(a - 1);
        int32_t bottom = above.Bounds().Top;
        for (int32_t c = 0; c < above.Columns().GetCount(); ++c)
          bottom = std::max(bottom, above.Columns().GetItem(c)->GetRows().Last()->Bounds().Bottom);
        return page.Areas().GetItem(a)->Bounds().Top == bottom;
      }
    return false;
  }
};

TEST(ColumnBalancer, TheLastPageOfASectionEndedByAContinuousOneHasBalancedColumns) {
  struct TCase {
    const char* Name;
    int32_t Lines, Columns;
    S Start;
    int32_t Pages;
    std::string Rows;
    bool Below;
  };
  // A page holds 54 rows of 12 pt in each column.
  const TCase cases[] = {
      {"ten lines in two columns", 10, 2, S::Continuous, 1, "5 5", true},
      {"an odd count leaves the longer column first", 7, 2, S::Continuous, 1, "4 3", true},
      {"three columns", 9, 3, S::Continuous, 1, "3 3 3", true},
      {"one line stays in the first column", 1, 2, S::Continuous, 1, "1", true},
      {"full pages stay full, the last one is balanced", 118, 2, S::Continuous, 2, "5 5", true},
      {"a section on the next page leaves the columns unbalanced", 10, 2, S::NextPage, 2, "10", false},
      {"one column is left as it is", 10, 1, S::Continuous, 1, "10", true},
  };
  for (const TCase& c : cases) {
    TColumnsDocument document;
    document.Build(c.Lines, c.Columns, c.Start);
    document.FormatAll();
    EXPECT_EQ(document.Pages().GetCount(), c.Pages) << c.Name;
    EXPECT_EQ(document.LastAreaRows(), c.Rows) << c.Name;
    EXPECT_EQ(document.NextSectionGoesOnBelow(), c.Below) << c.Name;
  }
}

// Lines added to the balanced section are balanced again once the layout is reset to them.
TEST(ColumnBalancer, AChangeOfTheSectionBalancesItAnew) {
  TColumnsDocument document;
  document.Build(10, 2, S::Continuous);
  document.FormatAll();
  ASSERT_EQ(document.LastAreaRows(), "5 5");
  TdxSimpleParagraph& fifth = document.Paragraph(4);
  const int32_t end = fifth.GetLogPosition() + fifth.Length() - 1;
  document.Update([&] {
    for (int32_t i = 0; i < 4; ++i) document.Story().InsertParagraph(end);
  });
  TdxDocumentModelPosition from = TdxDocumentModelPosition::FromParagraphStart(&document.Story(), 4);
  document.Formatter().ResetFrom(from);
  document.FormatAll();
  EXPECT_EQ(document.LastAreaRows(), "7 7");
  EXPECT_TRUE(document.NextSectionGoesOnBelow());
}

// A narrow column and one twice as wide share the text by their widths: the first
// takes a third of it, not half, so the columns end at about the same height.
TEST(ColumnBalancer, ColumnsOfUnequalWidthEndAtAboutTheSameHeight) {
  TColumnsDocument document;
  std::u16string text;
  for (int32_t i = 0; i < 300; ++i) text += u"word ";
  document.Build({text}, S::Continuous, [](TdxSection& AFirst) {
    AFirst.Columns().SetEqualWidthColumns(false);
    AFirst.Columns().SetColumnCount(2);
    AFirst.Columns().SetColumns({{3120, 0}, {6240, 0}});
  });
  document.FormatAll();
  const std::string rows = document.LastAreaRows();
  const size_t space = rows.find(' ');
  ASSERT_NE(space, std::string::npos) << rows;
  const int32_t left = std::stoi(rows.substr(0, space));
  const int32_t right = std::stoi(rows.substr(space + 1));
  EXPECT_GE(left, right) << rows;
  EXPECT_LE(left - right, 1) << rows;
}

}  // namespace
