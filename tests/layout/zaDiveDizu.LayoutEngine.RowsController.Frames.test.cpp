/*
 * Lays out small documents and checks where framed paragraphs and floating text boxes land and how
 * the body text flows around them. The frame and text box tests set the paragraphs, fix the row
 * height where the figures depend on it, add the frames or boxes, then format and read the
 * finished pages. A frame or text box carries a document layout of its own, whose first column
 * holds its rows in the same coordinates as the page around it. The nested tests write that tree
 * of layouts out as indented lines and compare the text.
 */
#include "layout/zaDiveDizu.LayoutEngine.RowsController.h"

#include "layout/TestDocumentFormatting.h"
#include "layout/TestNestedTextBoxes.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphFrameBox.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFrameFormatting.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace velmo::test;

namespace {

using HAlign = TdxParagraphFrameHorizontalPositionAlignment;
using Rule = TdxParagraphFrameHorizontalRule;

// Single spaces stand between the words and none at the end, so a count of 3 gives "word word
// word" and 0 an empty string.
std::u16string Words(int32_t ACount) {
  std::u16string text;
  for (int32_t i = 0; i < ACount; ++i) text += i == 0 ? u"word" : u" word";
  return text;
}

// Where a row's text ends: its trailing spaces hang beyond it.
int32_t TextRight(const TdxRow& ARow) {
  // The loop stops before box 0, which is answered whatever it is, so the row must hold at least
  // one box.
  for (int32_t i = ARow.Boxes().GetCount() - 1; i > 0; --i)
    if (!ARow.Boxes().GetItem(i)->IsSpaceBox()) return ARow.Boxes().GetItem(i)->Bounds().Right;
  return ARow.Boxes().First()->Bounds().Right;
}

// A letter page with 1 in margins and rows exactly 12 pt apart.
class ParagraphFramesTest : public TDocumentFormattingTest {
protected:
  // Measures are given to the model in twips and read from the layout in layout units, 4.8 twips
  // each: 1440 twips become 300 units. In this class the name hides the fixture's document layout,
  // which the nested tests use under the same name.
  int32_t Layout(int32_t ATwips) { return Model.LayoutUnitConverter().TwipsToLayoutUnits(ATwips); }

  // Tests name only the fields they need. Designated initializers must follow the order of
  // declaration, so moving a field breaks the calls that name it.
  struct TFrame {
    int32_t X = 0;
    int32_t Y = 0;
    // A width of 0 makes the frame as wide as its widest row.
    int32_t Width = 0;
    int32_t Height = 0;
    Rule HeightRule = Rule::Auto;
    HAlign Alignment = HAlign::None;
  };
  // Frame properties relative to the margins, text wrapped around the frame.
  void SetFrame(int32_t AParagraph, const TFrame& AFrame) {
    Update([&] {
      // This comes first, since the pointer fetched next is dereferenced at once.
      Paragraph(AParagraph).CreateFrameProperties();
      TdxFrameProperties& frame = *Paragraph(AParagraph).GetFrameProperties();
      frame.SetTextWrapType(TdxParagraphFrameTextWrapType::Around);
      frame.SetHorizontalPositionType(TdxParagraphFrameHorizontalPositionType::Margin);
      frame.SetVerticalPositionType(TdxParagraphFrameVerticalPositionType::Margin);
      frame.SetX(AFrame.X);
      frame.SetY(AFrame.Y);
      frame.SetWidth(AFrame.Width);
      frame.SetHeight(AFrame.Height);
      // Whatever the setter's name says, this rule governs the frame's height: the cases of the
      // height rule test differ in nothing but the rule and the height.
      frame.SetHorizontalRule(AFrame.HeightRule);
      frame.SetHorizontalPositionAlignment(AFrame.Alignment);
    });
  }
  // Only the first page is looked at. A page without frames answers null, for which an empty list
  // stands in, so that a test can always ask for the count.
  const TdxParagraphFrameBoxList& Frames() {
    const TdxParagraphFrameBoxList* frames = Pages().First()->GetInnerParagraphFrames();
    static const TdxParagraphFrameBoxList none;
    return frames ? *frames : none;
  }
  // The frame must have been formatted, as its layout is dereferenced without a check.
  static TdxRowCollection& FrameRows(const TdxParagraphFrameBox& AFrame) {
    return AFrame.DocumentLayout()->Pages().First()->Areas().First()->Columns().First()->GetRows();
  }
  static int32_t RowsBottom(const TdxParagraphFrameBox& AFrame) { return FrameRows(AFrame).Last()->Bounds().Bottom; }
  // The first box's left of each main row beside the frame's extended bounds, and below it.
  void ExpectTextBeside(const TdxParagraphFrameBox& AFrame) {
    // This suits a frame at the left margin only: rows next to it have to start at or beyond its
    // right edge, all others at the margin.
    const TdxRowCollection& rows = FirstColumnRows(*Pages().First());
    int32_t beside = 0;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
      const TdxRow& row = *rows.GetItem(i);
      const int32_t left = row.Boxes().First()->Bounds().Left;
      // Both comparisons are strict, so a row that merely touches the frame's top or bottom edge
      // counts as outside it.
      if (row.Bounds().Top < AFrame.ExtendedBounds().Bottom && row.Bounds().Bottom > AFrame.ExtendedBounds().Top) {
        ++beside;
        EXPECT_GE(left, AFrame.ExtendedBounds().Right) << i;
      } else {
        EXPECT_EQ(left, Layout(1440)) << i;
      }
    }
    // Without a row beside the frame the checks above would pass and prove nothing about wrapping.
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
  // The offset counts from the top margin: 1440 + 720 twips, which is 450 layout units.
  EXPECT_EQ(frame.Bounds().Top, Layout(1440 + 720));
  EXPECT_EQ(frame.Bounds().Width(), Layout(2880));
  // Fatal on failure, because the rows are read through this layout next.
  ASSERT_NE(frame.DocumentLayout(), nullptr);
  // 30 words do not fit a 2 in row: the frame holds several rows of its own.
  const TdxRowCollection& rows = FrameRows(frame);
  EXPECT_GT(rows.GetCount(), 2);
  for (int32_t i = 0; i < rows.GetCount(); ++i) {
    EXPECT_GE(rows.GetItem(i)->Boxes().First()->Bounds().Left, frame.ContentBounds().Left) << i;
    EXPECT_LE(rows.GetItem(i)->Boxes().Last()->Bounds().Right, frame.ContentBounds().Right + 1) << i;
  }
  // The frame names no height and its rule is Auto, so the content ends with the last row.
  EXPECT_EQ(frame.ContentBounds().Bottom, RowsBottom(frame));
  // The framed paragraph takes no row of the text flow.
  const TdxRowCollection& main = FirstColumnRows(*Pages().First());
  // Rows are matched to paragraphs by address, so this finds the framed paragraph wherever in the
  // column it might appear.
  for (int32_t i = 0; i < main.GetCount(); ++i) EXPECT_NE(main.GetItem(i)->Paragraph(), &Paragraph(0)) << i;
  ExpectTextBeside(frame);
}

TEST_F(ParagraphFramesTest, AFrameWithoutWidthTakesItsWidestRowPlacedByItsAlignment) {
  struct TCase {
    HAlign Alignment;
  };
  for (const TCase& test : {TCase{HAlign::Left}, TCase{HAlign::Center}, TCase{HAlign::Right}}) {
    // Each case needs a document of its own, and the running test has only one, so a second
    // fixture object is made per case. Its empty TestBody is there because the inherited one is
    // pure virtual. GoogleTest runs no SetUp on an object made this way.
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
        // The frame's text fits one row, so that row is the widest and its extent from first to
        // last box is the expected width.
        const int32_t widest = row.Boxes().Last()->Bounds().Right - row.Boxes().First()->Bounds().Left;
        EXPECT_GT(widest, 0);
        EXPECT_LT(widest, Layout(2880));
        EXPECT_EQ(frame.ContentBounds().Width(), widest);
        EXPECT_EQ(row.Boxes().First()->Bounds().Left, frame.ContentBounds().Left);
        const int32_t left = Layout(1440);
        const int32_t right = Layout(12240 - 1440);
        // The text area runs from 300 to 2250 units, its middle at 1275. The width is halved in
        // whole units before it is taken off: a row 201 units wide would start at 1275 - 100 =
        // 1175.
        const int32_t expected = AAlignment == HAlign::Left     ? left
                                 : AAlignment == HAlign::Center ? (left + right) / 2 - widest / 2
                                                                : right - widest;
        EXPECT_EQ(frame.ContentBounds().Left, expected);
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
  // Auto ignores the height given. AtLeast takes the larger of height and rows: ten words make at
  // most ten rows of 240 twips, 2400 in all, which 2880 exceeds, while 100 is less than a single
  // row. Exact keeps 100 although the rows need more.
  for (const TCase& test : {TCase{Rule::Auto, 2880, true}, TCase{Rule::AtLeast, 2880, false},
                            TCase{Rule::AtLeast, 100, true}, TCase{Rule::Exact, 100, false}}) {
    struct TLayout : ParagraphFramesTest {
      void TestBody() override {}
      void Check(const TCase& ACase) {
        // The heights stay below 10000, so rule and height together give each case a number of its
        // own.
        SCOPED_TRACE(static_cast<int>(ACase.HeightRule) * 10000 + ACase.Height);
        SetParagraphs({Words(10), Words(100)});
        SetExactly12pt();
        SetFrame(0, {.Y = 720, .Width = 2880, .Height = ACase.Height, .HeightRule = ACase.HeightRule});
        FormatAll();
        ASSERT_EQ(Frames().GetCount(), 1);
        const TdxParagraphFrameBox& frame = *Frames().First();
        // The rows are measured from the content's top, not the frame's, to match the content
        // height they are compared with.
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
  // Paragraph 0 comes first in the text and has rows at this very place by the time the frame is
  // reached. They have to be laid out again with the frame known.
  SetFrame(1, {.Y = 0, .Width = 2880, .Alignment = HAlign::Left});  // at the top of the text
  FormatAll();
  ASSERT_EQ(Frames().GetCount(), 1);
  const TdxParagraphFrameBox& frame = *Frames().First();
  // Both flags still stand on the box once formatting has ended.
  EXPECT_TRUE(frame.WasRestart());
  EXPECT_TRUE(frame.LockPosition());
  EXPECT_EQ(frame.Bounds().Top, Layout(1440));
  // The rows checked include those of the paragraph before the frame, which shows that they were
  // wrapped after the restart.
  ExpectTextBeside(frame);
}

// The frame spans the text's width from its top to past the page's foot: the text before it has
// no room beside or below it, and as the first of its column stays at the column's top, over the
// frame; the text after it goes on at the next page's top.
TEST_F(ParagraphFramesTest, TextAFrameTallerThanThePageCoversStaysInItsColumn) {
  SetParagraphs({u"above", Words(10), u"below"});
  SetExactly12pt();
  // The width is the whole text width of 9360 twips. The height of 14400 reaches from the margin
  // at 1440 to 15840, the edge of the page, so it passes the foot of the column at 14400.
  SetFrame(1, {.Y = 0, .Width = 12240 - 2 * 1440, .Height = 14400, .HeightRule = Rule::AtLeast});
  FormatAll();
  ASSERT_EQ(Pages().GetCount(), 2);
  for (int32_t p = 0; p < Pages().GetCount(); ++p) {
    const TdxColumn& column = *Pages().GetItem(p)->Areas().First()->Columns().First();
    const TdxRowCollection& rows = column.GetRows();
    ASSERT_EQ(rows.GetCount(), 1) << p;
    // Paragraph 1 is the frame and has no row in a column, so the pages hold paragraphs 0 and 2.
    EXPECT_EQ(rows.First()->Paragraph(), &Paragraph(p == 0 ? 0 : 2)) << p;
    EXPECT_EQ(rows.First()->Bounds().Top, Layout(1440)) << p;
    EXPECT_LE(rows.First()->Bounds().Bottom, column.Bounds().Bottom) << p;
  }
}

TEST_F(ParagraphFramesTest, TwoFramedParagraphsInARowAreTwoFramesAndTheTextGoesOnAfterThem) {
  SetParagraphs({Words(10), Words(10), Words(200)});
  SetExactly12pt();
  SetFrame(0, {.Y = 720, .Width = 2160, .Alignment = HAlign::Left});
  // X still counts under left alignment. The first frame covers 1440 to 3600 twips and this one
  // 8640 to 10800, up to the right margin, so 5040 twips stay free between them.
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
    // The strict test of the single frame case turned round: rows that only touch the frames are
    // passed over.
    if (row.Bounds().Top >= left.ExtendedBounds().Bottom || row.Bounds().Bottom <= left.ExtendedBounds().Top) continue;
    ++between;
    EXPECT_GE(row.Boxes().First()->Bounds().Left, left.ExtendedBounds().Right) << i;
    // The end of the text is taken without trailing spaces, which may hang over the frame's edge.
    EXPECT_LE(TextRight(row), right.ExtendedBounds().Left) << i;
  }
  EXPECT_GT(between, 0);
}

TEST_F(ParagraphFramesTest, ParagraphsOfTheSameFrameShareOneFrame) {
  SetParagraphs({Words(10), Words(10), Words(200)});
  SetExactly12pt();
  SetFrame(0, {.Y = 720, .Width = 2880, .Alignment = HAlign::Left});
  // All properties equal those of paragraph 0, so both paragraphs go into one frame. In the test
  // before, a different X was enough to keep them apart.
  SetFrame(1, {.Y = 720, .Width = 2880, .Alignment = HAlign::Left});
  FormatAll();
  ASSERT_EQ(Frames().GetCount(), 1);
  const TdxParagraphFrameBox& frame = *Frames().First();
  EXPECT_EQ(frame.LastParagraphIndex(), 1);
  EXPECT_EQ(FrameRows(frame).Last()->Paragraph(), &Paragraph(1));
}

TEST_F(ParagraphFramesTest, AnEditAfterAFrameLaysThePageOutAgainAroundTheSameFrame) {
  SetParagraphs({Words(30), Words(40), Words(40)});
  SetExactly12pt();
  SetFrame(0, {.Y = 720, .Width = 2880, .Alignment = HAlign::Left});
  FormatAll();
  // The left edges record the wrapping: a row beside the frame starts further right than one above
  // or below it.
  const auto rowStarts = [&] {
    std::vector<int32_t> starts;
    const TdxRowCollection& rows = FirstColumnRows(*Pages().First());
    for (int32_t i = 0; i < rows.GetCount(); ++i) starts.push_back(rows.GetItem(i)->Boxes().First()->Bounds().Left);
    return starts;
  };
  const std::vector<int32_t> before = rowStarts();
  // Held by value, so that it can be compared with the frame found after later layouts.
  const TdxRect bounds = Frames().First()->Bounds();
  // Paragraph 1 follows the frame directly, paragraph 2 leaves one between. Both lie after the
  // frame's own paragraph, so formatting resumes behind it and must still end with one frame.
  for (int32_t edited : {2, 1}) {
    const int32_t start = Paragraph(edited).GetLogPosition();
    Update([&] { Story().InsertText(start, u"x"); });
    // The insertion is undone, which leaves the text as it was and makes the first layout the
    // expected result.
    Update([&] { Story().DeleteContent(start, 1, false); });
    TdxDocumentModelPosition from = TdxDocumentModelPosition::FromParagraphStart(&Story(), edited);
    Formatter().ResetFrom(from);
    FormatAll();
    ASSERT_EQ(Frames().GetCount(), 1) << edited;
    EXPECT_EQ(Frames().First()->Bounds(), bounds) << edited;
    EXPECT_EQ(rowStarts(), before) << edited;
  }
}

// The frame's paragraphs are laid out apart, on a page of their own: a count of one page
// taken for the document's would show on the pages given their second pass meanwhile, and
// the final count, matching what they were made with, would not format them again.
TEST_F(ParagraphFramesTest, LayingAFrameOutLeavesTheDocumentsPageCount) {
  std::vector<std::u16string> lines(54 * 3, u"line");
  // Paragraph 118 is the eleventh of the third page's 54, so two full pages are already counted
  // when the frame is laid out.
  lines[54 * 2 + 10] = Words(30);
  SetParagraphs(lines);
  SetExactly12pt();
  SetFrame(54 * 2 + 10, {.Y = 720, .Width = 2880, .Alignment = HAlign::Left});
  std::vector<int32_t> counts;
  // Formatting goes call by call so that counts in between are seen. Only a value that differs
  // from the last one is kept.
  for (bool finished = false; !finished;) {
    finished = Formatter().FormatNextRow().FormattingProcess == TdxFormattingProcess::Finish;
    if (const int32_t count = Model.ExtendedDocumentProperties().FPages; counts.empty() || counts.back() != count)
      counts.push_back(count);
  }
  ASSERT_EQ(Pages().GetCount(), 3);
  ASSERT_NE(Pages().Last()->GetInnerParagraphFrames(), nullptr);
  // A count taken from the frame's own layout would show as a 1 after the 2.
  EXPECT_EQ(counts, (std::vector<int32_t>{0, 1, 2, 3}));
}

}  // namespace

namespace {

using W = TdxFloatingObjectTextWrapType;

// Text boxes of 3 in wide, their stories laid out inside them.
class TextBoxesTest : public ParagraphFramesTest {
protected:
  // By default the box is 720 twips high with its text at the top and a story of 60 words, long
  // enough to outgrow it.
  struct TBox {
    int32_t Height = 720;
    bool ResizeToFit = false;
    bool Upright = false;
    int32_t RotationDegrees = 0;
    TzaDiveDizuShapeVerticalAlignment Vertical = TzaDiveDizuShapeVerticalAlignment::Top;
    std::vector<std::u16string> Story{Words(60)};
  };
  TdxFloatingObjectAnchorRun& TextBox(int32_t ALogPosition, const TBox& ABox) {
    TdxFloatingObjectAnchorRun* run = nullptr;
    Update([&] {
      run = Story().InsertFloatingObjectAnchor(ALogPosition);
      TdxTextBoxContentType& textBox = *TdxTextBoxContentType::CreateStory(Model);
      auto content = std::make_unique<TdxTextBoxFloatingObjectContent>(*run, textBox);
      content->TextBoxProperties().SetResizeShapeToFitText(ABox.ResizeToFit);
      content->TextBoxProperties().SetUpright(ABox.Upright);
      run->SetContent(std::move(content));
      // The shape takes its angle in 60000ths of a degree: 90 degrees become 5400000.
      run->GetShape().SetRotation(ABox.RotationDegrees * 60000);
      TdxFloatingObjectProperties& properties = run->GetFloatingObjectProperties();
      properties.SetActualSize({4320, ABox.Height});
      properties.SetTextWrapType(W::Square);
      properties.SetHorizontalPositionType(TzaDiveDizuShapeRelativeHorizontalPosition::Margin);
      // At the right margin the box leaves the room on its left to the body text.
      properties.SetHorizontalPositionAlignment(TzaDiveDizuShapeHorizontalAlignment::Right);
      properties.SetVerticalPositionType(TzaDiveDizuShapeRelativeVerticalPosition::Margin);
      properties.SetVerticalPositionAlignment(ABox.Vertical);
      auto& story = static_cast<TdxPieceTable&>(*textBox.PieceTable());
      // The paragraphs go in from last to first, each at position 0, which pushes the earlier ones
      // back. For two, the second goes in, then a paragraph mark, then the first in front of it.
      // Testing before the decrement lets the unsigned index end at 0, and an empty list inserts
      // nothing.
      for (size_t i = ABox.Story.size(); i-- > 0;) {
        story.InsertText(0, ABox.Story[i]);
        if (i > 0) story.InsertParagraph(0);
      }
    });
    return *run;
  }
  // Answers the first object in the page's list, so the page must be formatted and hold a box.
  const TdxFloatingObjectBox& PlacedBox(int32_t APage = 0) {
    const TdxFloatingObjectBoxList* objects = Pages().GetItem(APage)->GetInnerFloatingObjects();
    EXPECT_NE(objects, nullptr);
    return *objects->First();
  }
  static TdxColumn& StoryColumn(const TdxFloatingObjectBox& ABox) {
    return *ABox.DocumentLayout()->Pages().First()->Areas().First()->Columns().First();
  }
  // The height runs from the content's top to the bottom of the last row, so it takes in room left
  // above the first row.
  static int32_t StoryHeight(const TdxFloatingObjectBox& ABox) {
    return StoryColumn(ABox).GetRows().Last()->Bounds().Bottom - ABox.ContentBounds().Top;
  }
};

TEST_F(TextBoxesTest, ATextBoxThatFitsItsTextGrowsToItsStory) {
  SetParagraphs({Words(100)});
  SetExactly12pt();
  TextBox(0, {.ResizeToFit = true});
  FormatAll();
  const TdxFloatingObjectBox& box = PlacedBox();
  EXPECT_GT(box.ContentBounds().Height(), Layout(720));
  EXPECT_EQ(box.ContentBounds().Height(), StoryHeight(box));
  // The area the story was laid out in has to grow along with the box.
  EXPECT_EQ(box.DocumentLayout()->Pages().First()->Areas().First()->Bounds().Height(), box.ContentBounds().Height());
  EXPECT_EQ(box.ExtendedBounds().Bottom, box.Bounds().Bottom);
}

TEST_F(TextBoxesTest, ACentredTextBoxThatGrowsStaysCentredWithItsStory) {
  SetParagraphs({Words(100)});
  SetExactly12pt();
  TextBox(0, {.ResizeToFit = true, .Vertical = TzaDiveDizuShapeVerticalAlignment::Center});
  FormatAll();
  const TdxFloatingObjectBox& box = PlacedBox();
  // The margins lie at 300 and 3000 units, so the middle is 1650. Halving whole units may be off
  // by one, which the check allows.
  const int32_t middle = (Layout(1440) + Layout(15840 - 1440)) / 2;
  EXPECT_NEAR((box.ContentBounds().Top + box.ContentBounds().Bottom) / 2, middle, 1);
  // A centred box that grows moves its top up, and its rows have to move with it.
  EXPECT_EQ(StoryColumn(box).GetRows().First()->Bounds().Top, box.ContentBounds().Top);
  EXPECT_EQ(box.ContentBounds().Height(), StoryHeight(box));
}

TEST_F(TextBoxesTest, AnUprightTextBoxTurnedAQuarterLaysItsTextAcrossItsHeight) {
  struct TCase {
    int32_t Degrees;
    bool Sideways;
  };
  // Only 90 and 270 degrees lay the text across the height. The box is 4320 by 2880 twips, so the
  // two widths cannot be confused, and 135 shows that an angle between them keeps the ordinary
  // width.
  for (const TCase& test : {TCase{0, false}, TCase{90, true}, TCase{135, false}, TCase{270, true}}) {
    struct TLayout : TextBoxesTest {
      void TestBody() override {}
      void Check(const TCase& ACase) {
        SCOPED_TRACE(ACase.Degrees);
        SetParagraphs({u"anchor"});
        TextBox(0, {.Height = 2880, .Upright = true, .RotationDegrees = ACase.Degrees, .Story = {u"upright"}});
        FormatAll();
        const TdxFloatingObjectBox& box = PlacedBox();
        const TdxRect& content = box.ContentBounds();
        EXPECT_EQ(StoryColumn(box).Bounds().Width(), ACase.Sideways ? content.Height() : content.Width());
      }
    };
    TLayout().Check(test);
  }
}

// A text box on the second page, right-aligned on the margin and at the top of it, wrapped
// square: its story of two paragraphs is inside it and the body text runs left of it.
TEST_F(TextBoxesTest, AFloatingTextBoxIsLaidOutWithItsStoryOnItsPageAndTheTextBesideIt) {
  std::vector<std::u16string> lines(54, u"line");
  lines.push_back(Words(300));
  SetParagraphs(lines);
  SetExactly12pt();  // 54 rows fill a page
  // Paragraphs 0 to 53 fill the first page, so an anchor at the start of paragraph 54 puts the box
  // on the second.
  TextBox(Paragraph(54).GetLogPosition(), {.Height = 1440, .Story = {u"first paragraph", u"second paragraph"}});
  FormatAll();
  ASSERT_GE(Pages().GetCount(), 2);
  // A page without such objects answers null, not an empty list.
  EXPECT_EQ(Pages().First()->GetInnerFloatingObjects(), nullptr);
  const TdxFloatingObjectBox& box = PlacedBox(1);
  // The left edge is 12240 - 1440 - 4320 = 6480 twips, or 1350 units; the box is 900 units wide
  // and 300 high.
  EXPECT_EQ(box.Bounds(), TdxRect::CreateSize(Layout(12240 - 1440 - 4320), Layout(1440), Layout(4320), Layout(1440)));
  const TdxRowCollection& story = StoryColumn(box).GetRows();
  ASSERT_EQ(story.GetCount(), 2);
  for (int32_t i = 0; i < story.GetCount(); ++i) {
    EXPECT_EQ(story.GetItem(i)->Boxes().First()->Bounds().Left, box.ContentBounds().Left) << i;
    EXPECT_GE(story.GetItem(i)->Bounds().Top, box.ContentBounds().Top) << i;
    EXPECT_LE(story.GetItem(i)->Bounds().Bottom, box.ContentBounds().Bottom) << i;
  }
  EXPECT_NE(story.First()->Paragraph(), story.Last()->Paragraph());
  const TdxRowCollection& rows = FirstColumnRows(*Pages().GetItem(1));
  int32_t beside = 0;
  for (int32_t i = 0; i < rows.GetCount(); ++i) {
    const TdxRow& row = *rows.GetItem(i);
    // The rows run downwards, so the first one at or below the box's end closes the search.
    if (row.Bounds().Top >= box.ExtendedBounds().Bottom) break;
    ++beside;
    EXPECT_LE(TextRight(row), box.ExtendedBounds().Left) << i;
  }
  EXPECT_EQ(beside, 6);  // 1 in of 12 pt rows
}

// ---- text boxes nested in text boxes ----------------------------------------------------------

std::string Text(const TdxRect& ABounds) {
  // Gives left, top, width and height, as in "354,341 833x416".
  return std::to_string(ABounds.Left) + "," + std::to_string(ABounds.Top) + " " + std::to_string(ABounds.Width()) + "x" +
         std::to_string(ABounds.Height());
}

// The casts are unchecked: the box must belong to an anchor run whose content is a text box.
const TdxCustomPieceTable& BoxStory(const TdxFloatingObjectBox& ABox) {
  const auto& run = static_cast<const TdxFloatingObjectAnchorRun&>(*ABox.GetFloatingObjectRun());
  return *static_cast<const TdxTextBoxFloatingObjectContent&>(run.GetContent()).TextBox().PieceTable();
}

// The rows of the first page of ALayout, then each box on it and, indented, what is inside it.
void DescribeNesting(const TdxDocumentLayout& ALayout, const TdxCustomPieceTable& AStory, const std::string& AIndent,
                     std::vector<std::string>& ALines) {
  const TdxPage& page = *ALayout.Pages().First();
  const TdxRowCollection& rows = page.Areas().First()->Columns().First()->GetRows();
  for (int32_t r = 0; r < rows.GetCount(); ++r) {
    const TdxRow& row = *rows.GetItem(r);
    std::u16string text;
    // The boxes read their text from AStory, which has to be the story that ALayout was made from.
    for (int32_t b = 0; b < row.Boxes().GetCount(); ++b) text += row.Boxes().GetItem(b)->GetText(AStory);
    std::erase_if(text, [](char16_t ACh) { return ACh < u' '; });  // the marks of anchors and paragraphs
    // The number of boxes includes those of the marks just removed from the text: "before" is one
    // word but counts 2.
    ALines.push_back(AIndent + "row " + Text(row.Bounds()) + " " + std::to_string(row.Boxes().GetCount()) + " \"" +
                     Utf16ToUtf8(text) + "\"");
  }
  const std::pair<const char*, const TdxFloatingObjectBoxList*> lists[] = {
      {"box behind ", page.GetInnerBackgroundFloatingObjects()},
      {"box ", page.GetInnerFloatingObjects()},
      {"box in front ", page.GetInnerForegroundFloatingObjects()}};
  // The order of the lists is fixed, so the lines come out alike each time. A page without boxes
  // of a kind gives null, which is skipped.
  for (const auto& [name, boxes] : lists)
    for (int32_t i = 0; boxes && i < boxes->GetCount(); ++i) {
      const TdxFloatingObjectBox& box = *boxes->GetItem(i);
      ALines.push_back(AIndent + name + Text(box.Bounds()) + " content " + Text(box.ContentBounds()));
      // Each level goes into the box's own layout and story with two more spaces of indent, and
      // ends at a page without boxes. A box's line stands before the lines of what is inside it.
      DescribeNesting(*box.DocumentLayout(), BoxStory(box), AIndent + "  ", ALines);
    }
}

class NestedTextBoxesTest : public TDocumentFormattingTest {
protected:
  std::vector<std::string> LayOut(TNestedBoxMarkup AMarkup, int32_t ADepth) {
    LoadNestedTextBoxes(Model, AMarkup, ADepth);
    FormatAll();
    std::vector<std::string> lines;
    DescribeNesting(Layout, Story(), "", lines);
    return lines;
  }
};

// Each box is laid out once, inside its parent, and its own boxes inside it: the rows and boxes
// are those of the layout that laid every box out twice (once to fit it, once to place it).
TEST_F(NestedTextBoxesTest, TextBoxesInTextBoxesAreLaidOutInsideTheirParents) {
  struct TCase {
    TNestedBoxMarkup Markup;
    std::vector<std::string> Layout;
  };
  // The body is the same for all three kinds of markup: rows 105 units high, each starting where
  // the one before ends, at 236, 341 and 446.
  const std::vector<std::string> main = {
      R"(row 354,236 2018x105 2 "before")",
      R"(row 354,341 2018x105 3 "L0")",
      R"(row 354,446 2018x105 2 "after")",
  };
  const auto with = [&main](std::vector<std::string> ABoxes) {
    ABoxes.insert(ABoxes.begin(), main.begin(), main.end());
    return ABoxes;
  };
  // DrawingML boxes here have no insets; a VML box without a wrap lies in front of the text;
  // a box as wide as its parent pushes the parent's row below it.
  const TCase cases[] = {
      {TNestedBoxMarkup::DrawingML,
       with({R"(box 354,341 833x416 content 354,341 833x416)",
             R"(  row 354,757 833x105 3 "L1")",
             R"(  box 354,341 833x416 content 354,341 833x416)",
             R"(    row 354,341 833x105 2 "L2")"})},
      {TNestedBoxMarkup::Vml,
       with({R"(box in front 354,341 833x419 content 357,344 827x413)",
             R"(  row 357,344 827x105 3 "L1")",
             R"(  box in front 357,344 833x419 content 360,347 827x413)",
             R"(    row 360,347 827x105 2 "L2")"})},
      {TNestedBoxMarkup::Rtf,
       with({R"(box 354,341 833x419 content 357,344 827x413)",
             R"(  row 357,763 827x112 3 "L1")",
             R"(  box 357,344 833x419 content 360,347 827x413)",
             R"(    row 360,347 827x105 2 "L2")"})},
  };
  // In the DrawingML case the inner box fills the width of its parent, so row L1 moves from 341 to
  // 341 + 416 = 757. In the VML case it lies in front, and L1 stays at the content's top, 344.
  // There the content lies 3 units inside each edge, 833 - 6 = 827 wide.
  for (const TCase& test : cases) {
    // A new fixture for each case keeps the documents apart. The using declaration makes the
    // protected method callable from the test.
    struct TLayout : NestedTextBoxesTest {
      using NestedTextBoxesTest::LayOut;
      void TestBody() override {}
    } layout;
    EXPECT_EQ(layout.LayOut(test.Markup, 2), test.Layout) << static_cast<int>(test.Markup);
  }
}

// Laying a box out twice at each level made 30 levels take 2^31 layouts.
TEST_F(NestedTextBoxesTest, ThirtyLevelsOfTextBoxesAreLaidOutEachInItsParent) {
  constexpr int32_t depth = 30;
  for (const TNestedBoxMarkup markup : {TNestedBoxMarkup::DrawingML, TNestedBoxMarkup::Vml, TNestedBoxMarkup::Rtf}) {
    struct TLayout : NestedTextBoxesTest {
      using NestedTextBoxesTest::LayOut;
      void TestBody() override {}
    } layout;
    const std::vector<std::string> lines = layout.LayOut(markup, depth);
    SCOPED_TRACE(static_cast<int>(markup));
    // The names of all three kinds of box begin with "box ", so this counts each box whatever its
    // wrapping. A box laid out into the tree twice would raise the count above the depth.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& ALine) {
                return ALine.find("box ") != std::string::npos;
              }),
              depth);
    ASSERT_FALSE(lines.empty());
    // Each level adds two spaces, so the row of level 30 stands behind 60.
    const std::string deepest = std::string(2 * depth, ' ') + "row ";
    // Each box holds one other and is listed after the rows around it, so the innermost row is the
    // last line.
    EXPECT_EQ(lines.back().substr(0, deepest.size()), deepest);
    EXPECT_TRUE(lines.back().ends_with(" \"L" + std::to_string(depth) + "\"")) << lines.back();
  }
}

}  // namespace
