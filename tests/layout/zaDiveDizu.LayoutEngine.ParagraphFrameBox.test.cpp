/*
 * Checks which rectangles of a paragraph frame box follow a vertical move, and how a frame box
 * collection and a column drop the frames of a range of paragraphs. The fixture's story has five
 * paragraphs, numbered 0 to 4, and a box refers to its paragraph by that index. Frame properties
 * are set on the paragraph inside a model update, and the box made on it answers by them.
 */
#include "layout/zaDiveDizu.LayoutEngine.ParagraphFrameBox.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/TestFullDocumentModel.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using velmo::test::InModelUpdate;
using VA = TdxParagraphFrameVerticalPositionAlignment;
using VT = TdxParagraphFrameVerticalPositionType;

class ParagraphFrameBoxTest : public ::testing::Test {
protected:
  void SetUp() override { Story().InsertPlainText(0, u"a\rb\rc\rd\re"); }
  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  TdxSimpleParagraph& Paragraph(int32_t AIndex) { return *Story().GetParagraphs()->GetItem(AIndex); }
  void Frame(int32_t AIndex, VT AType, int32_t AY, VA AAlignment) {
    InModelUpdate(Model, [&] {
      // The properties have to exist before they are fetched, as the pointer is dereferenced at
      // once.
      Paragraph(AIndex).CreateFrameProperties();
      TdxFrameProperties& frame = *Paragraph(AIndex).GetFrameProperties();
      frame.SetVerticalPositionType(AType);
      frame.SetY(AY);
      frame.SetVerticalPositionAlignment(AAlignment);
    });
  }
  std::vector<int32_t> Indices(const TdxParagraphFrameBoxCollection& AFrames) {
    std::vector<int32_t> result;
    for (int32_t i = 0; i < AFrames.GetCount(); ++i) result.push_back(AFrames.GetItem(i)->ParagraphIndex());
    return result;
  }

  TdxDocumentModel Model;
};

// A frame placed relative to its paragraph moves if Y is not 0, or if its alignment is None or
// Inline, where even 0 counts as an offset. With Y 0 and Top the alignment alone decides the
// place, so the frame stays.
TEST_F(ParagraphFrameBoxTest, OnlyAFrameAnchoredByAnOffsetToItsParagraphMoves) {
  struct TCase {
    VT Type;
    int32_t Y;
    VA Alignment;
    bool Moves;
  };
  const TdxRect bounds{10, 20, 30, 40};
  const TdxRect moved{10, 25, 30, 45};
  for (const TCase& c : {TCase{VT::Paragraph, 0, VA::None, true}, TCase{VT::Paragraph, 0, VA::Inline, true},
                         TCase{VT::Paragraph, 100, VA::Top, true}, TCase{VT::Paragraph, 0, VA::Top, false},
                         TCase{VT::Page, 100, VA::None, false}}) {
    // The same paragraph serves all cases, so each one writes all three values anew.
    Frame(1, c.Type, c.Y, c.Alignment);
    TdxParagraphFrameBox box(&Story(), 1);
    box.SetBounds(bounds);
    box.SetExtendedBounds(bounds);
    box.SetActualSizeBounds(bounds);
    box.MoveVertically(5);
    EXPECT_EQ(box.ShouldMoveVertically(), c.Moves) << c.Y;
    EXPECT_EQ(box.Bounds(), c.Moves ? moved : bounds) << c.Y;
    EXPECT_EQ(box.ExtendedBounds(), c.Moves ? moved : bounds) << c.Y;
    EXPECT_EQ(box.GetActualSizeBounds(), c.Moves ? moved : bounds) << c.Y;
  }
  // Without frame properties only the bounds move.
  TdxParagraphFrameBox plain(&Story(), 0);
  plain.SetBounds(bounds);
  plain.SetExtendedBounds(bounds);
  plain.MoveVertically(5);
  EXPECT_FALSE(plain.HasFrameProperties());
  EXPECT_EQ(plain.Bounds(), moved);
  EXPECT_EQ(plain.ExtendedBounds(), bounds);
}

TEST_F(ParagraphFrameBoxTest, ABoxAnswersAsAVisibleContentBoxOfItsParagraph) {
  TdxParagraphFrameBox box(&Story(), 2);
  EXPECT_FALSE(box.IsLineBreak());
  EXPECT_TRUE(box.IsVisible());
  EXPECT_TRUE(box.IsNotWhiteSpaceBox());
  EXPECT_EQ(&box.GetParagraph(), &Paragraph(2));
  EXPECT_EQ(box.LastParagraphIndex(), 2);
  const auto copy = box.CreateFrameBox();
  EXPECT_EQ(copy->ParagraphIndex(), 2);
  EXPECT_EQ(copy->PieceTable(), &Story());
  box.SetExtendedBounds({0, 0, 10, 5});
  box.SetX(7);
  box.SetY(3);
  // Setting X and Y shifts the rectangle and keeps its size of 10 by 5: 7 + 10 = 17 and 3 + 5 = 8.
  EXPECT_EQ(box.ExtendedBounds(), (TdxRect{7, 3, 17, 8}));
}

TEST_F(ParagraphFrameBoxTest, ClearingDropsTheFramesOfTheInvalidatedParagraphs) {
  constexpr int32_t All = std::numeric_limits<int32_t>::max();
  struct TCase {
    int32_t From, To;
    std::vector<int32_t> Left;
  };
  // Both ends of the range are included: 1 to 3 drops frames 1 and 3 and leaves 4. An end may be a
  // paragraph without a frame, such as 2, or lie outside the story.
  for (const TCase& c : {TCase{1, 3, {0, 4}}, TCase{2, 2, {0, 1, 3, 4}}, TCase{2, 3, {0, 1, 4}},
                         TCase{5, 9, {0, 1, 3, 4}}, TCase{1, All, {0}}, TCase{2, All, {0, 1}},
                         TCase{-1, 0, {1, 3, 4}}}) {
    TdxParagraphFrameBoxCollection frames;
    for (int32_t index : {0, 1, 3, 4}) frames.Add(std::make_unique<TdxParagraphFrameBox>(&Story(), index));
    frames.ClearInvalidatedParagraphFrames(c.From, c.To);
    EXPECT_EQ(Indices(frames), c.Left) << c.From << ".." << c.To;
  }
}

}  // namespace

namespace {

TEST_F(ParagraphFrameBoxTest, AColumnHoldsOneFrameAParagraphAndClearsThemFromAParagraphOn) {
  TdxColumn column;
  EXPECT_EQ(column.GetInnerParagraphFrames(), nullptr);
  EXPECT_FALSE(column.GetShouldProcessParagraphFrames());
  column.ClearInvalidatedParagraphFrames(0);  // nothing to clear yet
  // Adding paragraph 2 a second time makes no second frame.
  for (int32_t index : {0, 2, 2, 3}) column.AddParagraphFrame(Paragraph(index));
  ASSERT_TRUE(column.GetShouldProcessParagraphFrames());
  EXPECT_EQ(Indices(column.GetParagraphFrames()), (std::vector<int32_t>{0, 2, 3}));

  // Paragraph 0 has no frame properties, so its bounds follow the column: 0 and 10 become 4 and
  // 14.
  column.GetParagraphFrames().GetItem(0)->SetBounds({0, 0, 10, 10});
  column.MoveVertically(4);
  EXPECT_EQ(column.GetParagraphFrames().GetItem(0)->Bounds(), (TdxRect{0, 4, 10, 14}));

  column.ClearInvalidatedParagraphFrames(1);
  EXPECT_EQ(Indices(column.GetParagraphFrames()), (std::vector<int32_t>{0}));
}

}  // namespace
