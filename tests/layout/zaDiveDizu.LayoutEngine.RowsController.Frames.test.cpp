#include "layout/zaDiveDizu.LayoutEngine.RowsController.h"

#include "layout/TestDocumentFormatting.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphFrameBox.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFrameFormatting.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velmo::test;

namespace {

using HAlign = TdxParagraphFrameHorizontalPositionAlignment;
using Rule = TdxParagraphFrameHorizontalRule;

std::u16string Words(int32_t ACount) {
  std::u16string text;
  for (int32_t i = 0; i < ACount; ++i) text += i == 0 ? u"word" : u" word";
  return text;
}

// A letter page with 1 in margins and rows exactly 12 pt apart.
class ParagraphFramesTest : public TDocumentFormattingTest {
protected:
  int32_t Layout(int32_t ATwips) { return Model.LayoutUnitConverter().TwipsToLayoutUnits(ATwips); }

  struct TFrame {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    Rule HeightRule = Rule::Auto;
    HAlign Alignment = HAlign::None;
  };
  // Frame properties relative to the margins, text wrapped around the frame.
  void SetFrame(int32_t AParagraph, const TFrame& AFrame) {
    Update([&] {
      Paragraph(AParagraph).CreateFrameProperties();
      TdxFrameProperties& frame = *Paragraph(AParagraph).GetFrameProperties();
      frame.SetTextWrapType(TdxParagraphFrameTextWrapType::Around);
      frame.SetHorizontalPositionType(TdxParagraphFrameHorizontalPositionType::Margin);
      frame.SetVerticalPositionType(TdxParagraphFrameVerticalPositionType::Margin);
      frame.SetX(AFrame.X);
      frame.SetY(AFrame.Y);
      frame.SetWidth(AFrame.Width);
      frame.SetHeight(AFrame.Height);
      frame.SetHorizontalRule(AFrame.HeightRule);
      frame.SetHorizontalPositionAlignment(AFrame.Alignment);
    });
  }
  const TdxParagraphFrameBoxList& Frames() {
    const TdxParagraphFrameBoxList* frames = Pages().First()->GetInnerParagraphFrames();
    static const TdxParagraphFrameBoxList none;
    return frames ? *frames : none;
  }
  static TdxRowCollection& FrameRows(const TdxParagraphFrameBox& AFrame) {
    return AFrame.DocumentLayout()->Pages().First()->Areas().First()->Columns().First()->GetRows();
  }
  static int32_t RowsBottom(const TdxParagraphFrameBox& AFrame) { return FrameRows(AFrame).Last()->Bounds().Bottom; }
  // The first box's left of each main row beside the frame's extended bounds, and below it.
  void ExpectTextBeside(const TdxParagraphFrameBox& AFrame) {
    const TdxRowCollection& rows = FirstColumnRows(*Pages().First());
    int32_t beside = 0;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
      const TdxRow& row = *rows.GetItem(i);
      const int32_t left = row.Boxes().First()->Bounds().Left;
      if (row.Bounds().Top < AFrame.ExtendedBounds().Bottom && row.Bounds().Bottom > AFrame.ExtendedBounds().Top) {
        ++beside;
        EXPECT_GE(left, AFrame.ExtendedBounds().Right) << i;
      } else {
        EXPECT_EQ(left, Layout(1440)) << i;
      }
    }
    EXPECT_GT(beside, 0);
  }
};

TEST_F(ParagraphFramesTest, AFramedParagraphIsLaidOutAtItsPlaceAndTheTextFlowsBesideIt) {
  SetParagraphs({Words(30), Words(300)});
  SetExactly12pt();
  SetFrame(0, {.X = 0, .Y = 720, .Width = 2880, .Alignment = HAlign::Left});
  FormatAll();
  ASSERT_EQ(Frames().GetCount(), 1);
  const TdxParagraphFrameBox& frame = *Frames().First();
  EXPECT_EQ(frame.ParagraphIndex(), 0);
  EXPECT_EQ(frame.Bounds().Left, Layout(1440));
  EXPECT_EQ(frame.Bounds().Top, Layout(1440 + 720));
  EXPECT_EQ(frame.Bounds().Width(), Layout(2880));
  ASSERT_NE(frame.DocumentLayout(), nullptr);
  // 30 words do not fit a 2 in row: the frame holds several rows of its own.
  const TdxRowCollection& rows = FrameRows(frame);
  EXPECT_GT(rows.GetCount(), 2);
  for (int32_t i = 0; i < rows.GetCount(); ++i) {
    EXPECT_GE(rows.GetItem(i)->Boxes().First()->Bounds().Left, frame.ContentBounds().Left) << i;
    EXPECT_LE(rows.GetItem(i)->Boxes().Last()->Bounds().Right, frame.ContentBounds().Right + 1) << i;
  }
  EXPECT_EQ(frame.ContentBounds().Bottom, RowsBottom(frame));
  // The framed paragraph takes no row of the text flow.
  const TdxRowCollection& main = FirstColumnRows(*Pages().First());
  for (int32_t i = 0; i < main.GetCount(); ++i) EXPECT_NE(main.GetItem(i)->Paragraph(), &Paragraph(0)) << i;
  ExpectTextBeside(frame);
}

TEST_F(ParagraphFramesTest, AFrameWithoutWidthTakesItsWidestRowPlacedByItsAlignment) {
  struct TCase {
    HAlign Alignment;
  };
  for (const TCase& test : {TCase{HAlign::Left}, TCase{HAlign::Center}, TCase{HAlign::Right}}) {
    struct TLayout : ParagraphFramesTest {
      void TestBody() override {}
      void Check(HAlign AAlignment) {
        SCOPED_TRACE(static_cast<int>(AAlignment));
        SetParagraphs({u"a short frame", Words(100)});
        SetExactly12pt();
        SetFrame(0, {.Y = 720, .Alignment = AAlignment});
        FormatAll();
        ASSERT_EQ(Frames().GetCount(), 1);
        const TdxParagraphFrameBox& frame = *Frames().First();
        const TdxRow& row = *FrameRows(frame).First();
        const int32_t widest = row.Boxes().Last()->Bounds().Right - row.Boxes().First()->Bounds().Left;
        EXPECT_GT(widest, 0);
        EXPECT_LT(widest, Layout(2880));
        EXPECT_EQ(frame.ContentBounds().Width(), widest);
        EXPECT_EQ(row.Boxes().First()->Bounds().Left, frame.ContentBounds().Left);
        const int32_t left = Layout(1440);
        const int32_t right = Layout(12240 - 1440);
        if (AAlignment == HAlign::Left) EXPECT_EQ(frame.ContentBounds().Left, left);
        if (AAlignment == HAlign::Center) EXPECT_EQ(frame.ContentBounds().Left, (left + right) / 2 - widest / 2);
        if (AAlignment == HAlign::Right) EXPECT_EQ(frame.ContentBounds().Right, right);
      }
    };
    TLayout().Check(test.Alignment);
  }
}

TEST_F(ParagraphFramesTest, AFramesHeightRuleDecidesBetweenItsHeightAndItsRows) {
  struct TCase {
    Rule HeightRule;
    int32_t Height;
    bool TakesRows;
  };
  for (const TCase& test : {TCase{Rule::Auto, 2880, true}, TCase{Rule::AtLeast, 2880, false},
                            TCase{Rule::AtLeast, 100, true}, TCase{Rule::Exact, 100, false}}) {
    struct TLayout : ParagraphFramesTest {
      void TestBody() override {}
      void Check(const TCase& ACase) {
        SCOPED_TRACE(static_cast<int>(ACase.HeightRule) * 10000 + ACase.Height);
        SetParagraphs({Words(10), Words(100)});
        SetExactly12pt();
        SetFrame(0, {.Y = 720, .Width = 2880, .Height = ACase.Height, .HeightRule = ACase.HeightRule});
        FormatAll();
        ASSERT_EQ(Frames().GetCount(), 1);
        const TdxParagraphFrameBox& frame = *Frames().First();
        const int32_t rows = RowsBottom(frame) - frame.ContentBounds().Top;
        EXPECT_EQ(frame.ContentBounds().Height(), ACase.TakesRows ? rows : Layout(ACase.Height));
      }
    };
    TLayout().Check(test);
  }
}

TEST_F(ParagraphFramesTest, AFrameOverTextLaidOutBeforeItRestartsFormattingOnce) {
  SetParagraphs({Words(60), Words(20), Words(100)});
  SetExactly12pt();
  SetFrame(1, {.Y = 0, .Width = 2880, .Alignment = HAlign::Left});  // at the top of the text
  FormatAll();
  ASSERT_EQ(Frames().GetCount(), 1);
  const TdxParagraphFrameBox& frame = *Frames().First();
  EXPECT_TRUE(frame.WasRestart());
  EXPECT_TRUE(frame.LockPosition());
  EXPECT_EQ(frame.Bounds().Top, Layout(1440));
  ExpectTextBeside(frame);
}

TEST_F(ParagraphFramesTest, TwoFramedParagraphsInARowAreTwoFramesAndTheTextGoesOnAfterThem) {
  SetParagraphs({Words(10), Words(10), Words(200)});
  SetExactly12pt();
  SetFrame(0, {.Y = 720, .Width = 2160, .Alignment = HAlign::Left});
  SetFrame(1, {.X = 7200, .Y = 720, .Width = 2160, .Alignment = HAlign::Left});
  FormatAll();
  ASSERT_EQ(Frames().GetCount(), 2);
  const TdxParagraphFrameBox& left = *Frames().GetItem(0);
  const TdxParagraphFrameBox& right = *Frames().GetItem(1);
  EXPECT_EQ(left.ParagraphIndex(), 0);
  EXPECT_EQ(left.LastParagraphIndex(), 0);
  EXPECT_EQ(right.ParagraphIndex(), 1);
  EXPECT_EQ(left.ContentBounds().Left, Layout(1440));
  EXPECT_EQ(right.ContentBounds().Left, Layout(1440 + 7200));
  EXPECT_EQ(FrameRows(right).First()->Boxes().First()->Bounds().Left, right.ContentBounds().Left);
  // The rows beside both frames run between them.
  const TdxRowCollection& rows = FirstColumnRows(*Pages().First());
  int32_t between = 0;
  for (int32_t i = 0; i < rows.GetCount(); ++i) {
    const TdxRow& row = *rows.GetItem(i);
    EXPECT_EQ(row.Paragraph(), &Paragraph(2)) << i;
    if (row.Bounds().Top >= left.ExtendedBounds().Bottom || row.Bounds().Bottom <= left.ExtendedBounds().Top) continue;
    ++between;
    EXPECT_GE(row.Boxes().First()->Bounds().Left, left.ExtendedBounds().Right) << i;
    EXPECT_LE(row.Boxes().Last()->Bounds().Right, right.ExtendedBounds().Left) << i;
  }
  EXPECT_GT(between, 0);
}

TEST_F(ParagraphFramesTest, ParagraphsOfTheSameFrameShareOneFrame) {
  SetParagraphs({Words(10), Words(10), Words(200)});
  SetExactly12pt();
  SetFrame(0, {.Y = 720, .Width = 2880, .Alignment = HAlign::Left});
  SetFrame(1, {.Y = 720, .Width = 2880, .Alignment = HAlign::Left});
  FormatAll();
  ASSERT_EQ(Frames().GetCount(), 1);
  const TdxParagraphFrameBox& frame = *Frames().First();
  EXPECT_EQ(frame.LastParagraphIndex(), 1);
  EXPECT_EQ(FrameRows(frame).Last()->Paragraph(), &Paragraph(1));
}

}  // namespace
