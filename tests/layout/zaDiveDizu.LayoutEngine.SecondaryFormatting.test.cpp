/*
 * Checks what happens to text after it has been cut into boxes: underlines and strikeouts over a
 * single row, then the final pass over a whole page. The first fixture formats one paragraph, puts
 * its boxes into a hand-made row and runs a calculator on it, so box indexes and edges are known
 * exactly. The later tests go through the layout controllers: they change the model, call Reset,
 * format the paragraphs and only then call FormatPage. Results are read back from the row, page
 * area or column that the pass worked on.
 */
#include "layout/zaDiveDizu.LayoutEngine.SecondaryFormatting.h"

#include "TestLayoutControllers.h"
#include "foundation/dxFontHelpers.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphBoxCollection.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using namespace velmo::test;

namespace {

using U = TzaDiveDizuUnderlineType;
using Script = TdxCharacterFormattingScript;
using TAnchors = std::vector<std::pair<int32_t, int32_t>>;

// A row of one paragraph's boxes laid side by side, its base line 200 twips down.
class CharacterLinesTest : public TParagraphFormattingTest {
protected:
  static constexpr int32_t BaseLine = 200;

  // The unit is set on the model before the measurer is told of the change, so box widths come out
  // in twips, the unit in which BaseLine and the row heights are given.
  CharacterLinesTest() {
    Model.SetLayoutUnit(TdxDocumentLayoutUnit::Twip);
    Measurer.OnLayoutUnitChanged();
  }
  // Runs of the pieces between "|", each styled by its entry of AStyles.
  void SetRuns(const std::u16string& AText,
               const std::vector<std::function<void(TdxCharacterProperties&)>>& AStyles) {
    FillWithRuns(Story(), AText);
    // Entry i styles run i. The list may be shorter than the runs, which leaves the rest plain,
    // but not longer, since each entry looks up a run of its own.
    InModelUpdate(Model, [&] {
      for (size_t i = 0; i < AStyles.size(); ++i)
        AStyles[i](*Story().GetRuns()->GetItem(static_cast<int32_t>(i))->GetCharacterProperties());
    });
  }
  static std::function<void(TdxCharacterProperties&)> Underlined(Script AScript = Script::Normal,
                                                                 bool AWordsOnly = false) {
    // Captures by value, because the function is called after Underlined has returned and its
    // parameters are gone.
    return [=](TdxCharacterProperties& AProperties) {
      AProperties.SetFontUnderlineType(U::Single);
      AProperties.SetScript(AScript);
      AProperties.SetUnderlineWordsOnly(AWordsOnly);
    };
  }
  // Formats the paragraph and places its boxes edge to edge from x = 0, keeping each measured
  // width and giving each the full row height. Boxes 100 and 50 wide land at 0 to 100 and 100 to
  // 150. It appends to Row, so a test that calls it twice has to clear Row's boxes in between, or
  // the anchor indexes would count on from the old ones.
  TdxRow& MakeRow(int32_t AHeight = 400) {
    const TdxParagraphBoxCollection& boxes = Format();
    int32_t x = 0;
    for (int32_t i = 0; i < boxes.GetCount(); ++i) {
      TdxBox* box = boxes.GetItem(i);
      const int32_t width = box->Bounds().Width();
      box->SetBounds({x, 0, x + width, AHeight});
      x += width;
      Row.Boxes().Add(box);
    }
    Row.SetBounds({0, 0, x, AHeight});
    Row.SetBaseLineOffset(BaseLine);
    return Row;
  }
  // Recalculates the row's underlines and reduces each to a pair: the index of its first box and
  // the number of boxes it covers. A missing collection and an empty one both give an empty list.
  TAnchors Underlines() {
    TdxUnderlineCalculator(Story()).Calculate(Row);
    TAnchors result;
    if (const TdxUnderlineBoxCollection* lines = Row.GetInnerUnderlines())
      for (int32_t i = 0; i < lines->GetCount(); ++i)
        result.emplace_back(lines->GetItem(i)->StartAnchorIndex(), lines->GetItem(i)->BoxCount());
    return result;
  }

  TdxRow Row;
};

// The run itself is underlined, so the empty result means that spaces with no word after them
// start no line.
TEST_F(CharacterLinesTest, ARowOfSpacesOnlyGetsNoUnderline) {
  SetRuns(u"   ", {Underlined()});
  MakeRow();
  EXPECT_EQ(Underlines(), TAnchors{});
}

// Each word gets a line of one box, at indexes 0, 2 and 4; the spaces at 1 and 3 and the mark at 5
// belong to none.
TEST_F(CharacterLinesTest, WordsOnlyLeavesTheSpacesOut) {
  SetRuns(u"one two three", {Underlined(Script::Normal, true)});
  MakeRow();
  // Boxes: one, space, two, space, three, paragraph mark.
  EXPECT_EQ(Underlines(), (TAnchors{{0, 1}, {2, 1}, {4, 1}}));
}

// A pair {0, 3} is one line across all three words, while a subscript in the middle breaks it into
// three lines of one box. The paragraph mark is not counted in either case.
TEST_F(CharacterLinesTest, ASuperscriptKeepsTheLineASubscriptHasItsOwn) {
  struct TCase {
    Script Middle;
    TAnchors Expected;
  };
  const TCase cases[] = {
      {Script::Superscript, {{0, 3}}},
      {Script::Subscript, {{0, 1}, {1, 1}, {2, 1}}},
      {Script::Normal, {{0, 3}}},
  };
  for (const TCase& c : cases) {
    // The cases share one story and one row, so both are emptied before the next text goes in.
    InModelUpdate(Model, [&] { Story().DeleteContent(0, Story().GetDocumentEndLogPosition(), false); });
    Row.Boxes().Clear();
    SetRuns(u"Base|Mid|End", {Underlined(), Underlined(c.Middle), Underlined()});
    MakeRow();
    EXPECT_EQ(Underlines(), c.Expected) << static_cast<int>(c.Middle);
  }
}

// At height 400 there is room below the base line at 200, and the line starts under it. At height
// 201 a single twip is left, so the bottom is held at 201 and the top moves up instead of the line
// getting thinner.
TEST_F(CharacterLinesTest, AnUnderlineBelowTheRowEndsAtTheRowsBottom) {
  SetRuns(u"Word", {Underlined()});
  for (const int32_t height : {400, BaseLine + 1}) {
    Row.Boxes().Clear();
    MakeRow(height);
    ASSERT_EQ(Underlines().size(), 1u);
    const TdxUnderlineBox& line = *Row.GetInnerUnderlines()->First();
    const TdxRect& bounds = line.UnderlineBounds();
    EXPECT_LE(bounds.Bottom, height);
    // The height is the same sum in both cases, which shows that the line is shifted and not
    // squeezed.
    EXPECT_EQ(bounds.Bottom - bounds.Top, line.UnderlinePosition() + line.UnderlineThickness());
    EXPECT_EQ(line.ClipBounds().Top, bounds.Top);
    EXPECT_EQ(line.ClipBounds().Left, 0);
    // Box 1 is the paragraph mark. The clip stops where it begins, although the underline bounds
    // run on to the right edge of the row.
    EXPECT_EQ(line.ClipBounds().Right, Row.Boxes().GetItem(1)->Bounds().Left);
    EXPECT_EQ(bounds.Left, Row.Bounds().Left);
    EXPECT_EQ(bounds.Right, Row.Bounds().Right);
    if (height < 400)
      EXPECT_EQ(bounds.Bottom, height);
    else
      EXPECT_GT(bounds.Top, BaseLine);
  }
}

// Runs of equal colour share a line even though they are separate runs: Red is box 0 alone, Blue
// and More are boxes 1 and 2 together.
TEST_F(CharacterLinesTest, AnotherColourStartsAnotherLine) {
  const auto colored = [](TdxAlphaColor AColor) {
    return [=](TdxCharacterProperties& AProperties) {
      AProperties.SetFontUnderlineType(U::Single);
      AProperties.SetUnderlineColor(AColor);
    };
  };
  SetRuns(u"Red|Blue|More", {colored(0xFFFF0000), colored(0xFF0000FF), colored(0xFF0000FF)});
  MakeRow();
  EXPECT_EQ(Underlines(), (TAnchors{{0, 1}, {1, 2}}));
}

TEST_F(CharacterLinesTest, AStrikeoutCrossesTheTextAboveTheBaseLine) {
  SetRuns(u"Struck|plain", {[](TdxCharacterProperties& AProperties) {
            AProperties.SetFontStrikeoutType(TzaDiveDizuStrikeoutType::Single);
          }});
  MakeRow();
  // Strikeouts have their own calculator and collection on the row, but use the same box type as
  // underlines.
  TdxStrikeoutCalculator(Story()).Calculate(Row);
  ASSERT_NE(Row.GetInnerStrikeouts(), nullptr);
  ASSERT_EQ(Row.GetInnerStrikeouts()->GetCount(), 1);
  const TdxUnderlineBox& line = *Row.GetInnerStrikeouts()->First();
  EXPECT_EQ(line.StartAnchorIndex(), 0);
  EXPECT_EQ(line.BoxCount(), 1);
  // Coordinates grow downwards, so a smaller top lies above the base line.
  EXPECT_LT(line.UnderlineBounds().Top, BaseLine);
  EXPECT_EQ(line.ClipBounds().Right, Row.Boxes().GetItem(1)->Bounds().Left);
}

using FinalFormatterTest = TLayoutControllersTest;

// Only run 0 is underlined, so the second row must end up with no underline collection at all. A
// numbering step of 1 gives both rows a number.
TEST_F(FinalFormatterTest, APageGetsItsBaseLinesLinesAndNumbersOnTheRows) {
  SetParagraphs({u"First line", u"Second line"});
  InModelUpdate(Model, [&] {
    Story().GetRuns()->GetItem(0)->GetCharacterProperties()->SetFontUnderlineType(U::Single);
    Section().LineNumbering().SetStep(1);
  });
  Reset();
  FormatParagraph(0);
  FormatParagraph(1);
  TdxPage& page = *Pages.GetPages().First();
  // The rows controller completes the page first; the final formatter then works on the finished
  // page.
  Rows.OnPageFormattingComplete(Section(), page);
  TdxParagraphFinalFormatter formatter(Layout);
  formatter.FormatPage(page);

  const TdxRow& first = *RowsOfColumn().GetItem(0);
  const TdxRow& second = *RowsOfColumn().GetItem(1);
  EXPECT_GT(first.BaseLineOffset(), 0);
  ASSERT_NE(first.GetInnerUnderlines(), nullptr);
  EXPECT_EQ(first.GetInnerUnderlines()->GetCount(), 1);
  EXPECT_EQ(second.GetInnerUnderlines(), nullptr);
  const TdxLineNumberBoxCollection& numbers = page.Areas().First()->LineNumbers();
  ASSERT_EQ(numbers.GetCount(), 2);
  const TdxLineNumberBox& number = *numbers.GetItem(1);
  // The number stands on the base line of its row, whatever its own ascent. With a row top of 300,
  // a base line offset of 200 and an ascent of 150, its top would be 350.
  EXPECT_EQ(number.Bounds().Top + number.CalcAscentAndFree(Story()), second.Bounds().Top + second.BaseLineOffset());

  // Formatting the page again gives the same result.
  const TdxRect line = first.GetInnerUnderlines()->First()->UnderlineBounds();
  // A repeated pass must replace its earlier results: a second underline would make the count 2,
  // and a base line shift applied twice would move the number off the row's base line.
  formatter.FormatPage(page);
  EXPECT_EQ(first.GetInnerUnderlines()->GetCount(), 1);
  EXPECT_EQ(first.GetInnerUnderlines()->First()->UnderlineBounds(), line);
  EXPECT_EQ(number.Bounds().Top + number.CalcAscentAndFree(Story()), second.Bounds().Top + second.BaseLineOffset());
}

TEST_F(FinalFormatterTest, FieldsAreHighlightedOnlyWhenAlwaysAsked) {
  SetParagraphs({u"See PAGE12 here"});
  // Positions 4 to 8 of the text hold PAGE, and the two characters after them are 12.
  InModelUpdate(Model, [&] { Story().CreateField(4, 8, 2); });
  Reset();
  FormatParagraph(0);
  TdxPage& page = *Pages.GetPages().First();
  TdxParagraphFinalFormatter formatter(Layout);
  const TdxRow& row = *RowsOfColumn().First();
  // Null and an empty list both count as no highlight here.
  for (const TdxFieldsHighlightMode mode : {TdxFieldsHighlightMode::Auto, TdxFieldsHighlightMode::Never}) {
    Model.FieldOptions().SetHighlightMode(mode);
    formatter.FormatPage(page);
    EXPECT_TRUE(!row.GetInnerFieldHighlightAreas() || row.GetInnerFieldHighlightAreas()->empty());
  }
  Model.FieldOptions().SetHighlightMode(TdxFieldsHighlightMode::Always);
  Model.FieldOptions().SetHighlightColor(0xFFC0C0C0);
  formatter.FormatPage(page);
  ASSERT_NE(row.GetInnerFieldHighlightAreas(), nullptr);
  ASSERT_EQ(row.GetInnerFieldHighlightAreas()->size(), 1u);
  const TdxHighlightArea& area = row.GetInnerFieldHighlightAreas()->front();
  EXPECT_EQ(area.FColor, 0xFFC0C0C0);
  // The area lies strictly inside the row: it starts after the first box begins and ends before
  // the last box does.
  EXPECT_GT(area.FBounds.Left, row.Boxes().First()->Bounds().Left);
  EXPECT_LT(area.FBounds.Right, row.Boxes().Last()->Bounds().Left);
}

// Joining means that the edges touch: there are still three frames, one for each paragraph. The
// third has another left edge, 1000 + 720 = 1720, so it only must not overlap the second.
TEST_F(FinalFormatterTest, ShadedParagraphsGetFramesThatJoinWhenTheirIndentsAgree) {
  SetParagraphs({u"One", u"Two", u"Three"});
  InModelUpdate(Model, [&] {
    for (int32_t i = 0; i < 3; ++i) Para(i).SetBackColor(0xFFEEEEEE);
    Para(2).SetLeftIndent(720);
  });
  Reset();
  for (int32_t i = 0; i < 3; ++i) FormatParagraph(i);
  TdxParagraphFinalFormatter(Layout).FormatPage(*Pages.GetPages().First());
  const TdxParagraphFrameBoxCollection& frames = *Rows.CurrentColumn()->GetInnerParagraphFrames();
  ASSERT_EQ(frames.GetCount(), 3);
  const TdxRect& first = frames.GetItem(0)->Bounds();
  const TdxRect& second = frames.GetItem(1)->Bounds();
  const TdxRect& third = frames.GetItem(2)->Bounds();
  EXPECT_EQ(first.Left, 1000);
  EXPECT_EQ(first.Right, 11000);
  EXPECT_EQ(first.Bottom, second.Top);
  EXPECT_EQ(third.Left, 1720);
  EXPECT_LE(second.Bottom, third.Top);
  EXPECT_EQ(frames.GetItem(1)->FirstRow(), RowsOfColumn().GetItem(1));
}

// Positions 5 to 9 are the word "edit", which is box 2 after "open" and a space, so the area has
// exactly the edges of that box. Once permissions are hidden, the next FormatPage must also remove
// the area left by the first.
TEST_F(FinalFormatterTest, APermissionIsHighlightedWhereItsBracketsStand) {
  SetParagraphs({u"open edit here"});
  TdxRangePermissionInfo owner;
  owner.SetUserName(u"someone");
  InModelUpdate(Model, [&] { Story().ApplyDocumentPermission(5, 9, owner); });
  Reset();
  FormatParagraph(0);
  TdxParagraphFinalFormatter formatter(Layout);
  formatter.FormatPage(*Pages.GetPages().First());
  const TdxRow& row = *RowsOfColumn().First();
  ASSERT_NE(row.GetInnerRangePermissionHighlightAreas(), nullptr);
  ASSERT_EQ(row.GetInnerRangePermissionHighlightAreas()->size(), 1u);
  const TdxHighlightArea& area = row.GetInnerRangePermissionHighlightAreas()->front();
  EXPECT_EQ(area.FBounds.Left, row.Boxes().GetItem(2)->Bounds().Left);
  EXPECT_EQ(area.FBounds.Right, row.Boxes().GetItem(2)->Bounds().Right);
  Model.RangePermissionOptions().SetVisibility(TzaDiveDizuRangePermissionVisibility::Hidden);
  formatter.FormatPage(*Pages.GetPages().First());
  EXPECT_TRUE(!row.GetInnerRangePermissionHighlightAreas() || row.GetInnerRangePermissionHighlightAreas()->empty());
}

}  // namespace
