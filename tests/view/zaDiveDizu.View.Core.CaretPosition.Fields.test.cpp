// The caret and the hit test at the ends of a shown field result that holds a paragraph mark.
#include "view/zaDiveDizu.View.Core.CaretPosition.h"

#include "layout/zaDiveDizu.LayoutEngine.HitTest.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "view/TestDiveDizuViewFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace velmo::test {
namespace {

using TLevel = TdxDocumentLayoutDetailsLevel;

// "Intro¶" / "See {DATE}first¶" / "second} after¶" / "Last¶" with the result shown: the
// result's first part "first" ends the second row at 21 (its paragraph's mark), its last
// part "second" (22-27) stands before the hidden result end at 28 in the third row.
class TFieldResultCaret : public TViewTest {
protected:
  TFieldResultCaret() {
    SetParagraphs({u"Intro", u"See DATEfirst", u"second after", u"Last"});
    Update([&] { Story().CreateField(10, 14, 12)->SetIsCodeView(false); });
    FormatAndShow();
  }
  TdxBox* BoxAt(const TdxRow& ARow, int32_t ALogPosition) {
    for (int32_t i = 0; i < ARow.Boxes().GetCount(); ++i) {
      TdxBox* box = ARow.Boxes().GetItem(i);
      if (box->GetFirstPosition(Story()).LogPosition() <= ALogPosition &&
          ALogPosition <= box->GetLastPosition(Story()).LogPosition())
        return box;
    }
    return nullptr;
  }
};

}  // namespace

// Each end of a part of the result, in the row of that part: the start after the hidden
// code, the end before the first paragraph's mark, and the end before the hidden result end.
TEST_F(TFieldResultCaret, TheCaretAtTheEndsOfTheResultStandsBesideItsTextInItsRow) {
  struct TCase {
    int32_t At;
    int32_t Row;
    int32_t TextStart;  // the text box the caret stands beside
    bool AfterIt;
  };
  for (const TCase& c : {TCase{16, 1, 16, false}, TCase{21, 1, 16, true}, TCase{22, 2, 22, false},
                         TCase{28, 2, 22, true}}) {
    Select(c.At, c.At);
    TdxCaretPosition& caret = View->CaretPosition();
    ASSERT_TRUE(caret.Update(TLevel::Character)) << c.At;
    const TdxRow& row = *Rows().GetItem(c.Row);
    EXPECT_EQ(caret.LayoutPosition().Row(), &row) << c.At;
    const TdxBox* text = BoxAt(row, c.TextStart);
    ASSERT_NE(text, nullptr) << c.At;
    EXPECT_EQ(caret.CalculateCaretBounds().Left, c.AfterIt ? text->Bounds().Right : text->Bounds().Left) << c.At;
  }
}

// Beside a row's end the nearest character is the row's paragraph mark, which stands
// right after the result's text in the first row.
TEST_F(TFieldResultCaret, AHitBesideARowOfTheResultFindsThatRowsParagraphMark) {
  TdxPage& page = *View->DocumentLayout().Pages().First();
  const TdxPageViewInfo& info = *View->LookupPageViewInfoByPage(page);
  struct TCase {
    int32_t Row;
    int32_t Mark;
  };
  for (const TCase& c : {TCase{1, 21}, TCase{2, 35}}) {
    const TdxRow& row = *Rows().GetItem(c.Row);
    const TdxPoint point = View->CreatePhysicalPoint(
        info, {row.Boxes().Last()->Bounds().Right + 100, (row.Bounds().Top + row.Bounds().Bottom) / 2});
    const std::unique_ptr<TzaDiveDizuHitTestResult> hit = View->CalculateNearestCharacterHitTest(point, Story());
    ASSERT_NE(hit, nullptr) << c.Row;
    EXPECT_EQ(hit->Row(), &row) << c.Row;
    ASSERT_NE(hit->Character(), nullptr) << c.Row;
    EXPECT_EQ(hit->Character()->GetFirstPosition(Story()).LogPosition(), c.Mark) << c.Row;
  }
}

}  // namespace velmo::test
