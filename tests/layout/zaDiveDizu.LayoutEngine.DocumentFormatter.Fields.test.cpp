// Rows of a field whose result holds a paragraph mark, with its result shown and with
// its code shown, laid out whole and again after an edit.
#include "layout/zaDiveDizu.LayoutEngine.DocumentFormatter.h"

#include "layout/TestDocumentFormatting.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

using namespace velmo::test;

namespace {

// A row as its paragraph and the log positions of its first and last characters.
using TRowSpan = std::tuple<int32_t, int32_t, int32_t>;
using TRowSpans = std::vector<TRowSpan>;

// "Intro¶" / "See {DATE}first¶" / "second} after¶" / "Last¶": the field starts at 10, its
// code "DATE" is 11-14 and ends at 15, its result "first¶second" is 16-27 (the first
// paragraph's mark at 21, the second paragraph from 22) and ends at 28; " after" is 29-34.
class FieldResultRowsTest : public TDocumentFormattingTest {
protected:
  static constexpr int32_t CodeStart = 10;
  static constexpr int32_t CodeEnd = 15;
  static constexpr int32_t ResultEnd = 28;

  FieldResultRowsTest() {
    SetParagraphs({u"Intro", u"See DATEfirst", u"second after", u"Last"});
    Update([&] { Field = Story().CreateField(CodeStart, 14, 12); });
  }
  // A new field shows its code until it is updated or toggled.
  void ShowResult() { Story().ToggleFieldCodes(*Field); }
  // Lays out again from the paragraph of the edit, as the view does after a change.
  void InsertAndRelayout(int32_t ALogPosition, const std::u16string& AText) {
    Update([&] { Story().InsertText(ALogPosition, AText); });
    TdxDocumentModelPosition from =
        TdxDocumentModelPosition::FromParagraphStart(&Story(), Story().FindParagraphIndex(ALogPosition));
    Formatter().ResetFrom(from);
    FormatAll();
  }
  TdxRowCollection& Rows() { return FirstColumnRows(*Pages().First()); }
  TRowSpans RowSpans() {
    TRowSpans result;
    for (int32_t i = 0; i < Rows().GetCount(); ++i) {
      const TdxRow& row = *Rows().GetItem(i);
      const TdxDocumentModelPosition first = row.GetFirstPosition(Story());
      result.emplace_back(first.ParagraphIndex(), first.LogPosition(), row.GetLastPosition(Story()).LogPosition());
    }
    return result;
  }
  // The log positions of the boxes' first characters, row by row.
  std::vector<int32_t> BoxStarts() {
    std::vector<int32_t> result;
    for (int32_t i = 0; i < Rows().GetCount(); ++i) {
      const TdxBoxCollection& boxes = Rows().GetItem(i)->Boxes();
      for (int32_t b = 0; b < boxes.GetCount(); ++b) result.push_back(boxes.GetItem(b)->GetFirstPosition(Story()).LogPosition());
    }
    return result;
  }
  static bool AnyWithin(const std::vector<int32_t>& APositions, int32_t AFrom, int32_t ATo) {
    for (const int32_t position : APositions)
      if (AFrom <= position && position <= ATo) return true;
    return false;
  }

  TdxField* Field = nullptr;
};

}  // namespace

TEST_F(FieldResultRowsTest, TheShownResultGivesEachOfItsParagraphsARowAndHidesTheCode) {
  ShowResult();
  FormatAll();
  EXPECT_EQ(RowSpans(), (TRowSpans{{0, 0, 5}, {1, 6, 21}, {2, 22, 35}, {3, 36, 40}}));
  const std::vector<int32_t> starts = BoxStarts();
  EXPECT_FALSE(AnyWithin(starts, CodeStart, CodeEnd));
  EXPECT_TRUE(AnyWithin(starts, CodeEnd + 1, ResultEnd - 1));
  EXPECT_FALSE(AnyWithin(starts, ResultEnd, ResultEnd));
}

// The result and the paragraph mark inside it are hidden, so the text after the field's
// end runs on in the row of the field's code.
TEST_F(FieldResultRowsTest, TheShownCodeStandsInOneRowWithTheTextAfterTheField) {
  FormatAll();
  EXPECT_EQ(RowSpans(), (TRowSpans{{0, 0, 5}, {1, 6, 35}, {3, 36, 40}}));
  const std::vector<int32_t> starts = BoxStarts();
  EXPECT_TRUE(AnyWithin(starts, CodeStart + 1, CodeEnd - 1));
  EXPECT_FALSE(AnyWithin(starts, CodeEnd + 1, ResultEnd));
}

TEST_F(FieldResultRowsTest, TogglingTheCodesLaysTheRowsOutAgain) {
  FormatAll();
  ShowResult();
  TdxDocumentModelPosition from = TdxDocumentModelPosition::FromParagraphStart(&Story(), 1);
  Formatter().ResetFrom(from);
  FormatAll();
  EXPECT_EQ(RowSpans(), (TRowSpans{{0, 0, 5}, {1, 6, 21}, {2, 22, 35}, {3, 36, 40}}));
  Story().ToggleFieldCodes(*Field);
  Formatter().ResetFrom(from);
  FormatAll();
  EXPECT_EQ(RowSpans(), (TRowSpans{{0, 0, 5}, {1, 6, 35}, {3, 36, 40}}));
}

// Three characters typed into the second paragraph, laid out again from there: the
// field's first paragraph, which runs on into it while the code is shown, is cut anew.
namespace {

struct TEdit {
  const char* Name;
  bool Result;
  int32_t At;
  TRowSpans Expected;
};

class FieldResultEditTest : public FieldResultRowsTest, public ::testing::WithParamInterface<TEdit> {};

}  // namespace

TEST_P(FieldResultEditTest, LaysOutTheRowsOfTheEditedText) {
  const TEdit& edit = GetParam();
  if (edit.Result) ShowResult();
  FormatAll();
  InsertAndRelayout(edit.At, u"xyz");
  EXPECT_EQ(RowSpans(), edit.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, FieldResultEditTest,
    ::testing::Values(TEdit{"CodeShownAfterTheFieldsEnd", false, 31, {{0, 0, 5}, {1, 6, 38}, {3, 39, 43}}},
                      TEdit{"CodeShownInTheHiddenResult", false, 24, {{0, 0, 5}, {1, 6, 38}, {3, 39, 43}}},
                      TEdit{"ResultShownInTheResult", true, 24, {{0, 0, 5}, {1, 6, 21}, {2, 22, 38}, {3, 39, 43}}}),
    [](const ::testing::TestParamInfo<TEdit>& AInfo) { return std::string(AInfo.param.Name); });
