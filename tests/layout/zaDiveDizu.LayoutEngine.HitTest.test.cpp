/*
 * Lays out small documents and checks which page area, column, row, box, character or table cell a
 * point resolves to. The fixture's HitTest prepares a request and a result, runs the calculator
 * over the first page and returns the result, which carries the items found, the deepest level
 * reached and the flags of the levels hit exactly. Layout must be finished before a point is taken
 * from the bounds of rows or boxes, so each positional test formats first and derives its
 * coordinates afterwards.
 */
#include "layout/zaDiveDizu.LayoutEngine.HitTest.h"

#include "layout/TestTableFormatting.h"
#include "layout/zaDiveDizu.LayoutEngine.PageAreas.h"
#include "layout/zaDiveDizu.LayoutEngine.SecondaryFormatting.h"
#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

#include <optional>

namespace velmo::test {
namespace {

using L = TdxDocumentLayoutDetailsLevel;
using A = TdxHitTestAccuracy;

class HitTestTest : public TTableFormattingTest {
protected:
  // Every row after the first moves by the same 120, so only rows 0 and 1 are parted; rows 1 and 2
  // still touch. Tests that need a point between rows must use the first gap.
  void LayOutParagraphs() {
    SetParagraphs({u"Hello world", u"Second line of text", u"Third"});
    SetExactly12pt();
    FormatPages();
    // The rows of a column touch: the rows from the second on move down to open a gap.
    for (int32_t i = 1; i < Column().GetRows().GetCount(); ++i) Row(i).MoveVertically(120);
  }
  // Primary and final formatting: boxes stand on their rows' baselines only after the second.
  void FormatPages() {
    FormatAll();
    TdxParagraphFinalFormatter(Layout).FormatPages(Pages());
  }
  TdxPage& Page() { return *Pages().First(); }
  TdxColumn& Column() { return *Page().Areas().First()->Columns().First(); }
  TdxRow& Row(int32_t AIndex) { return *Column().GetRows().GetItem(AIndex); }

  // The page down to ALevel, as the view's first pass does.
  std::unique_ptr<TzaDiveDizuHitTestResult> HitTest(const TdxPoint& APoint, TdxHitTestAccuracies AAccuracy,
                                                     L ALevel = L::Box, TdxCustomPieceTable* AStory = nullptr,
                                                     bool AIgnoreInvalidAreas = false,
                                                     TdxFloatingObjectBox* AFloatingObject = nullptr) {
    // Without a story of its own the request searches the main text, which is what the page's area
    // shows.
    TzaDiveDizuHitTestRequest request = TzaDiveDizuHitTestRequest::Create(AStory ? AStory : &Story());
    request.Accuracy = AAccuracy;
    request.DetailsLevel = ALevel;
    request.LogicalPoint = APoint;
    request.IgnoreInvalidAreas = AIgnoreInvalidAreas;
    auto result = std::make_unique<TzaDiveDizuHitTestResult>(&Layout, request.PieceTable);
    // The calculator starts below the page, so the result must already hold the page and stand at
    // page level before the run.
    result->SetPage(&Page());
    result->IncreaseDetailsLevel(L::Page);
    // Set before the calculation because the floating object under the point can decide whether a
    // page area is accepted.
    result->SetFloatingObjectBox(AFloatingObject);
    TdxBoxHitTestCalculator(request, *result).CalcHitTest(Page());
    return result;
  }
};

TEST_F(HitTestTest, PointsFindTheNearestOrTheExactItemOfEachLevel) {
  LayOutParagraphs();
  ASSERT_GT(Row(1).Bounds().Top, Row(0).Bounds().Bottom);
  const TdxRect column = Column().Bounds();
  const TdxRect row0 = Row(0).Bounds();
  const TdxRect row1 = Row(1).Bounds();
  const TdxBox& lastBoxOfRow0 = *Row(0).Boxes().Last();
  const int32_t middle1 = (row1.Top + row1.Bottom) / 2;
  // The midpoint of the 120 gap, so 60 below row 0 and inside no row.
  const int32_t gap = (row0.Bottom + row1.Top) / 2;
  const TdxRect firstBox = Row(0).Boxes().First()->Bounds();
  // Taken from a box and not from the row, as a row can be taller than its boxes and an exact box
  // hit needs a height inside the box.
  const int32_t inBoxes = (firstBox.Top + firstBox.Bottom) / 2;
  struct TCase {
    const char* Name;
    TdxPoint Point;
    TdxHitTestAccuracies Accuracy;
    // Empty means that no row may be found. Box must then be -1, because the check of a box reads
    // this value.
    std::optional<int32_t> Row;
    int32_t Box;  // -1: none
    // The deepest level the search reaches; it stops at the last level that still satisfied the
    // requested accuracy.
    L Level;
    TdxHitTestAccuracies Exact;
  };
  // With no accuracy asked for, a miss falls back to the nearest item: a point in the gap takes
  // row 1, the row below it, and one under the text takes the last row. With an exact flag the
  // same kind of miss ends the search one level higher. Box edges are half open: the left edge
  // belongs to the box, while the right edge already belongs to box 1.
  const TCase cases[] = {
      {"left of every column", {column.Left - 100, middle1}, {}, 1, 0, L::Box, {}},
      {"left of every column, between rows", {column.Left - 100, gap}, {}, 1, 0, L::Box, {}},
      {"below every row", {column.Left - 100, Row(2).Bounds().Bottom + 100}, {}, 2, 0, L::Box, {}},
      {"exact row between rows", {row1.Left + 10, gap}, A::ExactRow, std::nullopt, -1, L::Column, A::ExactColumn},
      {"exact box right of the last box", {lastBoxOfRow0.Bounds().Right + 10, inBoxes}, A::ExactBox, 0, -1,
       L::Row, A::ExactColumn | A::ExactRow},
      {"on the first box's left edge", {firstBox.Left, inBoxes}, A::ExactBox, 0, 0, L::Box,
       A::ExactColumn | A::ExactRow | A::ExactBox},
      {"on the first box's right edge", {firstBox.Right, inBoxes}, A::ExactBox, 0, 1,
       L::Box, A::ExactColumn | A::ExactRow | A::ExactBox},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto result = HitTest(c.Point, c.Accuracy);
    EXPECT_EQ(result->DetailsLevel(), c.Level);
    EXPECT_EQ(result->PageArea(), Page().Areas().First());
    EXPECT_EQ(result->Column(), &Column());
    EXPECT_EQ(result->Row(), c.Row ? &Row(*c.Row) : nullptr);
    EXPECT_EQ(result->Box(), c.Box < 0 ? nullptr : Row(*c.Row).Boxes().GetItem(c.Box));
    // Only these three flags are compared; flags of other levels may be set without failing a
    // case.
    const TdxHitTestAccuracies levels = A::ExactColumn | A::ExactRow | A::ExactBox;
    EXPECT_EQ(result->Accuracy().Bits() & levels.Bits(), c.Exact.Bits());
    EXPECT_EQ(result->LogicalPoint(), c.Point);
  }
}

TEST_F(HitTestTest, TheRightHalfOfACharacterTakesTheNextOne) {
  LayOutParagraphs();
  // Character boxes come from a detail row built for one row on demand. It stays in scope for the
  // whole test because the cases read its collection by reference.
  const std::unique_ptr<TdxDetailRow> detail = Layout.CreateDetailRow(Row(0));
  const TdxCharacterBoxCollection& characters = detail->Characters();
  // Looks for a character of even width of at least 2, so that its middle falls on a whole unit
  // and both halves contain a point.
  int32_t index = 0;
  while (characters.GetItem(index)->Bounds().Width() < 2 || characters.GetItem(index)->Bounds().Width() % 2 != 0) ++index;
  // Two cases expect the character after the chosen one, so there must be one.
  ASSERT_LT(index + 1, characters.GetCount());
  const TdxRect bounds = characters.GetItem(index)->Bounds();
  const int32_t y = bounds.Top + 1;
  struct TCase {
    const char* Name;
    int32_t X;
    bool Strict;
    int32_t Expected;
    bool Exact;
  };
  // With a width of 100, offset 49 still gives the character itself and offset 50 gives the next
  // one. The next one is not an exact hit, since the point lies outside its bounds. A strict
  // search ignores the halves and stays on the character that contains the point.
  const TCase cases[] = {
      {"left edge", bounds.Left, false, index, true},
      {"left half", bounds.Left + bounds.Width() / 2 - 1, false, index, true},
      {"middle", bounds.Left + bounds.Width() / 2, false, index + 1, false},
      {"right half", bounds.Right - 1, false, index + 1, false},
      {"right half, strict", bounds.Right - 1, true, index, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TzaDiveDizuHitTestRequest request = TzaDiveDizuHitTestRequest::Create(&Story());
    request.DetailsLevel = L::Character;
    request.LogicalPoint = {c.X, y};
    if (c.Strict) request.Accuracy = A::ExactCharacter;
    TzaDiveDizuHitTestResult result(&Layout, &Story());
    // Called on the characters directly, without a page, so the result starts empty and this call
    // alone must raise its level to Character.
    TdxBoxHitTestCalculator(request, result).FastHitTestCharacter(characters, c.Strict);
    EXPECT_EQ(result.Character(), characters.GetItem(c.Expected));
    EXPECT_EQ(result.DetailsLevel(), L::Character);
    EXPECT_EQ(result.Accuracy().Contains(A::ExactCharacter), c.Exact);
  }
}

TEST_F(HitTestTest, APointAboveTheMainAreaOfAPageWithAHeaderFailsAtTheAreaLevel) {
  LayOutParagraphs();
  TdxSectionHeader& header = *Model.GetHeaders().Add(Model, TzaDiveDizuHeaderFooterType::Odd);
  const TdxRect area = Page().Areas().First()->Bounds();
  // Ten units over the top edge of the main area, where a header would be expected if the page has
  // one.
  const TdxPoint above{area.Left + 10, area.Top - 10};
  // These references keep both boxes alive through the loop, as the cases hold plain pointers to
  // them. The boxes differ only in the story they belong to.
  const TdxReference<TdxFloatingObjectBox> mainObject(new TdxFloatingObjectBox(&Story(), {}));
  const TdxReference<TdxFloatingObjectBox> headerObject(new TdxFloatingObjectBox(header.PieceTable(), {}));
  struct TCase {
    const char* Name;
    bool WithHeader;
    bool IgnoreInvalidAreas;
    TdxFloatingObjectBox* FloatingObject;
    bool Found;
  };
  // A header makes the space above the main area invalid for a search in the main text. Two things
  // lift that: the request's permission, or a floating object under the point that belongs to the
  // searched story. An object of the header's story does not.
  const TCase cases[] = {
      {"page without a header", false, false, nullptr, true},
      {"page with a header", true, false, nullptr, false},
      {"invalid areas ignored", true, true, nullptr, true},
      {"over a floating object of the main text", true, false, mainObject.Get(), true},
      {"over a floating object of the header", true, false, headerObject.Get(), false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Set or cleared for each case, so no case inherits the header of the one before.
    Page().SetHeader(c.WithHeader ? new TdxHeaderPageArea(header, &Section()) : nullptr);
    const auto result = HitTest(above, {}, L::Row, nullptr, c.IgnoreInvalidAreas, c.FloatingObject);
    // A refused area leaves everything below it unset too, while an accepted one leads on to the
    // nearest row, the first.
    EXPECT_EQ(result->IsValid(L::PageArea), c.Found);
    EXPECT_EQ(result->PageArea(), c.Found ? Page().Areas().First() : nullptr);
    EXPECT_EQ(result->Row(), c.Found ? &Row(0) : nullptr);
  }
}

TEST_F(HitTestTest, AStoryOfAnotherKindIsAnInternalError) {
  LayOutParagraphs();
  TdxCustomPieceTable* note = Model.GetFootNotes().Add(Model)->PieceTable();
  try {
    // The point lies on a row of the main text, so its position cannot cause the failure; only the
    // footnote's story does not match the page's area.
    HitTest({Row(0).Bounds().Left, Row(0).Bounds().Top}, {}, L::Row, note);
    ADD_FAILURE() << "no error";
  } catch (const EzaDiveDizuException& e) {
    EXPECT_EQ(Utf16ToUtf8(e.Message()), "An internal error occurred");
  }
}

TEST_F(HitTestTest, APointInACellsPaddingFindsTheCell) {
  SetParagraphs({u"Before", u""});
  TdxTable& table = InsertTable(Paragraph(1).GetLogPosition(), 2, 2);
  // A top margin of 300 pushes the text down and leaves a strip in the cell that no row covers.
  Update([&] { table.Properties().CellMargins().Top().SetValue(300); });
  SetCellText(Cell(table, 1, 1), u"cell");
  FormatPages();
  const std::vector<TdxTableViewInfo*> pieces = Pieces(table);
  ASSERT_EQ(pieces.size(), 1u);
  TdxTableRowViewInfoBase& row = *pieces[0]->Rows().GetItem(1);
  TdxTableCellViewInfo& cell = *row.Cells().GetItem(1);
  TdxRow& firstRow = *cell.GetFirstRow(Column());
  const int32_t top = row.TopAnchor()->VerticalPosition();
  // Proves that the tested point, one unit under the row's top anchor, really lies above the text.
  ASSERT_GT(firstRow.Bounds().Top, top + 1);
  // Both accuracies must agree: the padding counts as an exact hit of the table cell, and since no
  // exact text row is asked for, the search goes on to the cell's first row and box.
  for (const TdxHitTestAccuracies accuracy : {TdxHitTestAccuracies(), A::ExactTableRow | A::ExactTableCell}) {
    SCOPED_TRACE(accuracy.Bits());
    const auto result = HitTest({cell.Left() + 5, top + 1}, accuracy);
    EXPECT_EQ(result->TableRow(), &row);
    EXPECT_EQ(result->TableCell(), &cell);
    EXPECT_TRUE(result->Accuracy().Contains(A::ExactTableCell));
    EXPECT_EQ(result->Row(), &firstRow);
    EXPECT_EQ(result->Box(), firstRow.Boxes().First());
  }
}

TEST_F(HitTestTest, ARequestCloneDropsTheInvalidAreaPermission) {
  TzaDiveDizuHitTestRequest request = TzaDiveDizuHitTestRequest::Create(&Story());
  // A new request asks for the page only and demands no exact level, so callers must set the depth
  // they need.
  EXPECT_EQ(request.DetailsLevel, L::Page);
  EXPECT_TRUE(request.Accuracy.IsEmpty());
  request.IgnoreInvalidAreas = true;
  request.SearchAnyPieceTable = true;
  request.LogicalPoint = {3, 4};
  const TzaDiveDizuHitTestRequest clone = request.Clone();
  // The permission holds for one request and has to be set again on a clone; the other fields
  // checked here carry over.
  EXPECT_FALSE(clone.IgnoreInvalidAreas);
  EXPECT_TRUE(clone.SearchAnyPieceTable);
  EXPECT_EQ(clone.LogicalPoint, (TdxPoint{3, 4}));
  EXPECT_EQ(clone.PieceTable, &Story());
}

}  // namespace
}  // namespace velmo::test
