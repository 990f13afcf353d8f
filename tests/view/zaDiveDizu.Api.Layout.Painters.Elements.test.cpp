/*
 * Checks the layout elements that the API builds over a formatted document: ranges, borders, rows
 * and their boxes, tables, floating objects, frames, pictures and line numbers. Most tests edit
 * the model, call FormatAll and then walk down from the page or its first column, comparing each
 * element with the model object behind it. Elements are created when first read and then kept, so
 * changes to the model have to be made before the element that shows them is read. Ranges are
 * written as start and length in story positions, and box kinds as the numbers of their
 * enumerators.
 */
#include "view/zaDiveDizu.Api.Layout.Painters.Elements.h"

#include "TestLayoutApi.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphFrameBox.h"
#include "layout/zaDiveDizu.LayoutEngine.SecondaryFormatting.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"

#include <gtest/gtest.h>

using namespace velmo::test;

namespace {

using T = TzaDiveDizuLayoutType;
using LayoutElementsTest = TLayoutApiTest;

// The end is inclusive: 5 + 3 - 1 = 7, so position 7 is contained and 8 is not.
TEST(FixedRangeTest, StartFiveLengthThreeEndsAtSevenAndWritesItsStartAndLength) {
  const TzaDiveDizuFixedRange range(5, 3);
  EXPECT_EQ(range.End(), 7);
  EXPECT_EQ(range.ToString(), u"5, 3");
  struct TCase {
    int32_t Position;
    bool Contained;
  };
  for (const TCase& c : {TCase{4, false}, {5, true}, {6, true}, {7, true}, {8, false}})
    EXPECT_EQ(range.Contains(c.Position), c.Contained) << c.Position;
}

TEST(FixedRangeTest, RangesContainIntersectAndEqualByStartAndLength) {
  const TzaDiveDizuFixedRange range(5, 3);
  struct TCase {
    int32_t Start, Length;
    bool Contained, Intersected;
  };
  // The range covers 5 to 7. Start 4 with length 2 covers 4 and 5, so it intersects without being
  // contained; start 8 begins just past the end, and start 0 with length 5 stops at 4, so neither
  // touches it.
  for (const TCase& c : {TCase{5, 3, true, true},
                         {6, 1, true, true},
                         {4, 2, false, true},
                         {7, 5, false, true},
                         {0, 20, false, true},
                         {8, 2, false, false},
                         {0, 5, false, false}}) {
    const TzaDiveDizuFixedRange other(c.Start, c.Length);
    EXPECT_EQ(range.Contains(other), c.Contained) << c.Start << "," << c.Length;
    EXPECT_EQ(range.Intersect(other), c.Intersected) << c.Start << "," << c.Length;
  }
  const TzaDiveDizuFixedRange same(5, 3);
  const TzaDiveDizuFixedRange longer(5, 4);
  EXPECT_TRUE(range.Equals(&same));
  EXPECT_FALSE(range.Equals(&longer));
  EXPECT_FALSE(range.Equals(nullptr));
}

TEST_F(LayoutElementsTest, ABorderOfWidthZeroHasNoThicknessAndOneThinnerThanALayoutUnitHasOne) {
  struct TCase {
    int32_t Width, Thickness;
  };
  // Layout units of 1/300 in: 20 twips are 4 1/6 units.
  for (const TCase& c : {TCase{0, 0}, {1, 1}, {4, 1}, {20, 4}})
    EXPECT_EQ(TzaDiveDizuDocumentLayoutHelper::CalculateLayoutBorderThickness(Model, c.Width), c.Thickness) << c.Width;
}

TEST_F(LayoutElementsTest, ATablesBordersComeFromItsActualBordersInLayoutUnits) {
  TdxTable& table = InsertTable(0, 1, 1);
  Update([&] {
    TdxTableBorders& borders = table.Properties().Borders();
    borders.GetLeftBorder().SetWidth(0);
    borders.GetRightBorder().SetWidth(1);
    borders.GetTopBorder().SetWidth(20);
    borders.GetTopBorder().SetColor(0xFF0000FF);
    // The widths alone do not make the borders the table's actual ones for this check; each also
    // gets a line style, which is read back below for the top border.
    for (TdxBorderBase* border : {&borders.GetLeftBorder(), &borders.GetRightBorder(), &borders.GetTopBorder()})
      border->SetStyle(TdxBorderLineStyle::Single);
  });
  FormatAll();
  const TzaDiveDizuBorders& borders = FirstColumn().Tables().First()->Borders();
  EXPECT_EQ(borders.FLeft.FThickness, 0);
  EXPECT_EQ(borders.FRight.FThickness, 1);
  EXPECT_EQ(borders.FTop.FThickness, 4);
  EXPECT_EQ(borders.FTop.FColor, 0xFF0000FFu);
  EXPECT_EQ(borders.FTop.FStyle, TdxBorderLineStyle::Single);
}

TEST_F(LayoutElementsTest, ARowsBoxesAreItsWordsSpacesAndMarkWithTheirStoryRanges) {
  SetParagraphs({u"one two"});
  FormatAll();
  TzaDiveDizuLayoutRow& row = FirstRow();
  TzaDiveDizuBoxCollection& boxes = row.Boxes();
  EXPECT_EQ(Kinds(boxes), "12 16 12 17");
  // The text has seven characters: "one" at 0 to 2, the space at 3, "two" at 4 to 6. The paragraph
  // mark at 7 is a box as well, so the row and everything above it spans eight positions.
  const std::vector<std::string> ranges = {"0, 3", "3, 1", "4, 3", "7, 1"};
  for (int32_t i = 0; i < boxes.GetCount(); ++i) EXPECT_EQ(RangeText(*boxes.GetItem(i)), ranges[i]) << i;
  EXPECT_EQ(RangeText(row), "0, 8");
  EXPECT_EQ(RangeText(FirstColumn()), "0, 8");
  EXPECT_EQ(RangeText(*Page().PageAreas().First()), "0, 8");
  EXPECT_EQ(Page().MainContentRange().ToString(), u"0, 8");
  EXPECT_EQ(static_cast<TzaDiveDizuPlainTextBox*>(boxes.GetItem(2))->Text(), u"two");
  // The bounds come straight from the model row, with no conversion on the way.
  EXPECT_EQ(row.GetBounds(), row.ModelRow().Bounds());
  EXPECT_EQ(row.NumberingListBox(), nullptr);
}

TEST_F(LayoutElementsTest, ChildrenAreBuiltOnFirstReadAndKept) {
  SetParagraphs({u"one", u"two"});
  FormatAll();
  TzaDiveDizuLayoutPage& page = Page();
  TzaDiveDizuLayoutPageAreaCollection& areas = page.PageAreas();
  EXPECT_EQ(&page.PageAreas(), &areas);
  TzaDiveDizuLayoutColumn& column = *areas.First()->Columns().First();
  EXPECT_EQ(areas.First()->Columns().First(), &column);
  ASSERT_EQ(column.Rows().GetCount(), 2);
  TzaDiveDizuLayoutRow& row = *column.Rows().GetItem(1);
  EXPECT_EQ(column.Rows().GetItem(1), &row);
  TzaDiveDizuBox* box = row.Boxes().First();
  EXPECT_EQ(row.Boxes().First(), box);
  // GetRange hands out a reference to one stored range, so its address stays the same between
  // calls.
  EXPECT_EQ(&box->GetRange(), &box->GetRange());
  // The parents and the exact-class ancestor look-up.
  EXPECT_EQ(box->GetParent(), &row);
  EXPECT_EQ(row.GetParentByType<TzaDiveDizuLayoutPage>(), &page);
  EXPECT_EQ(row.GetParentByType<TzaDiveDizuLayoutPageArea>(), areas.First());
  // GetParentByType matches the exact class only, so asking for this class finds no ancestor
  // although a page area stands above the row. GetParentByIntf instead answers the nearest
  // ancestor that offers the interface.
  EXPECT_EQ(row.GetParentByType<TzaDiveDizuLayoutPageAreaBase>(), nullptr);
  EXPECT_EQ(row.GetParentByIntf<IdxPieceTableContainer>(), areas.First());
  EXPECT_EQ(page.GetParent(), nullptr);
}

TEST_F(LayoutElementsTest, APageWithoutHeaderOrFooterAnswersNoneAndNoComments) {
  SetParagraphs({u"text"});
  FormatAll();
  // Header and footer are pointers and come back null when absent, whereas the collections below
  // exist in any case and are merely empty; callers must test the two differently.
  EXPECT_EQ(Page().Header(), nullptr);
  EXPECT_EQ(Page().Footer(), nullptr);
  EXPECT_TRUE(Page().Comments().IsEmpty());
  EXPECT_TRUE(FirstRow().ExtendedBoxes().CommentBoxes().IsEmpty());
  EXPECT_TRUE(Page().FloatingObjects().IsEmpty());
}

TEST_F(LayoutElementsTest, RelativeBoundsAreTheCachedBoundsFromTheOthersTopLeftCorner) {
  SetParagraphs({u"one two"});
  FormatAll();
  TzaDiveDizuLayoutRow& row = FirstRow();
  TzaDiveDizuBox& word = *row.Boxes().GetItem(2);
  const TdxRect rowBounds = row.GetBounds();
  const TdxRect bounds = word.GetBounds();
  // The other element's left and top are subtracted and the size is kept, so a word 40 units right
  // of its row's left edge gets a relative left of 40.
  EXPECT_EQ(word.GetRelativeBounds(row), TdxRect::CreateSize(bounds.Left - rowBounds.Left, bounds.Top - rowBounds.Top,
                                                             bounds.Width(), bounds.Height()));
  // SetBounds replaces only the cached rectangle that GetRelativeBounds works from. GetBounds
  // still answers the word's original place, as the last check shows.
  word.SetBounds(TdxRect::CreateSize(1, 2, 3, 4));
  EXPECT_EQ(word.GetRelativeBounds(row), TdxRect::CreateSize(1 - rowBounds.Left, 2 - rowBounds.Top, 3, 4));
  EXPECT_EQ(word.GetBounds(), bounds);
}

TEST_F(LayoutElementsTest, ANumberedRowsListBoxHasATabSeparatorAtTheListBoxsTopAndHeight) {
  SetParagraphs({u"item"});
  Number(0);
  FormatAll();
  // NumberingListBox may return a plain list box or one with a separator, so the cast is also the
  // check that this row got the latter.
  auto* number = dynamic_cast<TzaDiveDizuNumberingListWithSeparatorBox*>(FirstRow().NumberingListBox());
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->GetType(), T::NumberingListWithSeparatorBox);
  EXPECT_EQ(number->Text(), static_cast<TdxParagraph&>(Paragraph(0)).GetNumberingListText());
  EXPECT_EQ(number->ListIndex(), Paragraph(0).GetNumberingListIndex());
  EXPECT_EQ(number->ListLevel(), 0);
  TzaDiveDizuPlainTextBox& separator = number->Separator();
  EXPECT_EQ(&number->Separator(), &separator);
  EXPECT_EQ(separator.GetType(), T::TabSpaceBox);
  EXPECT_EQ(separator.Text(), u"\t");
  const TdxRect own = separator.GetBounds();
  const TdxRect list = number->GetBounds();
  // The separator keeps its own left and width but takes top and height from the list box, so that
  // number and tab stand in one even strip.
  EXPECT_EQ(separator.InternalGetBounds(), TdxRect::CreateSize(own.Left, list.Top, own.Width(), list.Height()));
}

TEST_F(LayoutElementsTest, AShapeTurnedFiveMillionFourHundredThousandUnitsReportsNinetyDegrees) {
  SetParagraphs({u"anchor"});
  Update([&] {
    TdxFloatingObjectAnchorRun* run = Story().InsertFloatingObjectAnchor(0);
    TdxFloatingObjectProperties& properties = run->GetFloatingObjectProperties();
    properties.SetActualSize({1440, 720});
    properties.SetTextWrapType(TdxFloatingObjectTextWrapType::Square);
    // A degree is 60,000 of these units, so 5,400,000 / 60,000 = 90.
    run->FloatingObject().Shape().SetRotation(5400000);
  });
  FormatAll();
  TzaDiveDizuLayoutFloatingObjectCollection& objects = Page().FloatingObjects();
  ASSERT_EQ(objects.GetCount(), 1);
  TzaDiveDizuLayoutFloatingObject& picture = *objects.First();
  EXPECT_EQ(picture.GetType(), T::FloatingPicture);
  EXPECT_FLOAT_EQ(picture.RotationAngle(), 90.0f);
  const TdxRect bounds = picture.GetBounds();
  EXPECT_EQ(bounds, picture.ModelBox().GetActualSizeBounds());
  // A quarter turn about the origin takes (x, y) to (-y, x).
  const std::array<TdxPoint, 4> corners = picture.Coordinates();
  // The corners go top left, top right, bottom right, bottom left of the unturned shape. The top
  // left (Left, Top), for instance, becomes (-Top, Left). The turn is about the origin and not the
  // shape's centre, so coordinates can be negative.
  const std::array<TdxPoint, 4> expected = {TdxPoint{-bounds.Top, bounds.Left}, TdxPoint{-bounds.Top, bounds.Right},
                                            TdxPoint{-bounds.Bottom, bounds.Right},
                                            TdxPoint{-bounds.Bottom, bounds.Left}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(corners[i].X, expected[i].X) << i;
    EXPECT_EQ(corners[i].Y, expected[i].Y) << i;
  }
}

TEST_F(LayoutElementsTest, AVerticallyMergedCellIsListedOnlyInTheRowWhereTheMergeBegins) {
  TdxTable& table = InsertTable(0, 2, 2);
  Update([&] {
    Cell(table, 0, 0).SetVerticalMerging(TdxMergingState::Restart);
    Cell(table, 1, 0).SetVerticalMerging(TdxMergingState::Continue);
  });
  FormatAll();
  TzaDiveDizuLayoutTable& layoutTable = *FirstColumn().Tables().First();
  ASSERT_EQ(layoutTable.TableRows().GetCount(), 2);
  TzaDiveDizuLayoutTableCellCollection& first = layoutTable.TableRows().GetItem(0)->TableCells();
  TzaDiveDizuLayoutTableCellCollection& second = layoutTable.TableRows().GetItem(1)->TableCells();
  ASSERT_EQ(first.GetCount(), 2);
  // The continued cell is left out of the second row, so an item's index there is not its column:
  // item 0 is the cell in column 1.
  ASSERT_EQ(second.GetCount(), 1);
  EXPECT_EQ(&first.GetItem(0)->ModelCell().Cell(), &Cell(table, 0, 0));
  EXPECT_EQ(&second.GetItem(0)->ModelCell().Cell(), &Cell(table, 1, 1));
  // The table spans its first cell's corner to its last cell's.
  const TdxRect firstCell = first.GetItem(0)->GetBounds();
  const TdxRect lastCell = second.GetItem(0)->GetBounds();
  // The corners are taken from the first cell of the first row and the last cell of the last row.
  EXPECT_EQ(layoutTable.GetBounds(), (TdxRect{firstCell.Left, firstCell.Top, lastCell.Right, lastCell.Bottom}));
}

TEST_F(LayoutElementsTest, ANestedTableIsListedInItsCellAndItsRowsAreNotTheOuterCells) {
  TdxTable& outer = InsertTable(0, 1, 1);
  SetCellText(Cell(outer, 0, 0), u"out");
  TdxTable* inner = nullptr;
  Update([&] {
    // The inner table goes in at the start of the outer cell's first paragraph, so the text "out"
    // ends up in the paragraph after it, still inside the outer cell.
    inner = Story().InsertTable(Paragraph(Cell(outer, 0, 0).StartParagraphIndex()).GetLogPosition(), 1, 1,
                                TdxTableAutoFitBehaviorType::FixedColumnWidth, 720);
    ClearBordersAndMargins(*inner);
  });
  FormatAll();
  TzaDiveDizuLayoutColumn& column = FirstColumn();
  ASSERT_EQ(column.Tables().GetCount(), 1);
  EXPECT_EQ(&column.Tables().First()->ModelTable().Table(), &outer);
  // Only the paragraph after the table is a row of the column itself.
  EXPECT_EQ(column.Rows().GetCount(), 1);
  TzaDiveDizuLayoutTableCell& outerCell = *column.Tables().First()->TableRows().First()->TableCells().First();
  ASSERT_EQ(outerCell.NestedTables().GetCount(), 1);
  EXPECT_EQ(&outerCell.NestedTables().First()->ModelTable().Table(), inner);
  // One row, not two: the inner cell's row belongs to the nested table and would otherwise be
  // listed twice.
  ASSERT_EQ(outerCell.Rows().GetCount(), 1);
  // The row's text includes its paragraph mark, written as a carriage return.
  EXPECT_EQ(TzaDiveDizuDocumentLayout::GetText(*outerCell.Rows().First()), u"out\r");
  TzaDiveDizuLayoutTableCell& innerCell = *outerCell.NestedTables().First()->TableRows().First()->TableCells().First();
  EXPECT_EQ(innerCell.Rows().GetCount(), 1);
  // Although the rows are kept apart, the positions are nested: the outer cell's range takes in
  // those of the table inside it.
  EXPECT_TRUE(outerCell.GetRange().Contains(innerCell.GetRange()));
}

}  // namespace

namespace {

TEST_F(LayoutElementsTest, TwoAnchorsBeforeARowsFirstBoxComeAheadOfItAtItsCornerInParagraphOrder) {
  SetParagraphs({u"anchored"});
  std::vector<TdxFloatingObjectAnchorRun*> runs;
  Update([&] {
    for (int32_t i = 0; i < 2; ++i) {
      // Each anchor takes one position, so inserting at 0 and then at 1 keeps them in order and
      // pushes the word to start at 2.
      TdxFloatingObjectAnchorRun* run = Story().InsertFloatingObjectAnchor(i);
      run->GetFloatingObjectProperties().SetActualSize({720 * (i + 1), 360});
      run->GetFloatingObjectProperties().SetTextWrapType(TdxFloatingObjectTextWrapType::None);
      runs.push_back(run);
    }
  });
  FormatAll();
  TzaDiveDizuBoxCollection& boxes = FirstRow().Boxes();
  // Two anchor boxes come first, then the word and the paragraph mark, although the anchors take
  // the word's own left and top.
  ASSERT_EQ(Kinds(boxes), "15 15 12 17");
  const TdxRect word = boxes.GetItem(2)->GetBounds();
  for (int32_t i = 0; i < 2; ++i) {
    auto& anchor = *static_cast<TzaDiveDizuFloatingObjectAnchorBox*>(boxes.GetItem(i));
    EXPECT_EQ(anchor.GetBounds().Left, word.Left) << i;
    EXPECT_EQ(anchor.GetBounds().Top, word.Top) << i;
    EXPECT_EQ(RangeText(anchor), std::to_string(i) + ", 1");
    TzaDiveDizuLayoutFloatingObject* object = anchor.FloatingObjectBox();
    ASSERT_NE(object, nullptr) << i;
    EXPECT_EQ(object->AnchorRun(), runs[static_cast<size_t>(i)]);
    // The links run both ways: the anchor box leads to its floating object, and the object leads
    // back to that very box rather than to a second one.
    EXPECT_EQ(object->AnchorBox(), &anchor);
    // Only the position is borrowed from the word; the width is still the anchor's own.
    EXPECT_EQ(anchor.GetBounds().Width(), anchor.ModelBox().Bounds().Width());
  }
}

}  // namespace

namespace {

TEST_F(LayoutElementsTest, AShadedParagraphsFrameIsDrawnWithItsColumnInItsColour) {
  SetParagraphs({u"plain", u"shaded"});
  Update([&] { static_cast<TdxSimpleParagraph&>(Paragraph(1)).SetBackColor(0xFF00FF00); });
  FormatAll();
  TzaDiveDizuLayoutColumn& column = FirstColumn();
  TzaDiveDizuParagraphFrameBoxCollection& frames = column.GetParagraphFrames();
  // The unshaded paragraph gets no frame, so the collection holds one entry and its index is not a
  // paragraph index.
  ASSERT_EQ(frames.GetCount(), 1);
  TzaDiveDizuParagraphFrameBox& frame = *frames.First();
  EXPECT_EQ(frame.GetType(), T::ParagraphFrameBox);
  EXPECT_EQ(frame.DrawingParent(), &column);
  EXPECT_EQ(frame.BackColor(), 0xFF00FF00u);
  // Shading alone is enough for a frame; its borders then have a thickness of 0.
  EXPECT_EQ(frame.Borders().FTop.FThickness, 0);
  EXPECT_EQ(&column.GetParagraphFrames(), &frames);
}

}  // namespace

namespace {

TEST_F(LayoutElementsTest, AShadedParagraphInACellIsDrawnWithTheCellsRowsAndVisitedThere) {
  TdxTable& table = InsertTable(0, 1, 1);
  SetCellText(Cell(table, 0, 0), u"in");
  Update([&] {
    static_cast<TdxSimpleParagraph&>(Paragraph(Cell(table, 0, 0).StartParagraphIndex())).SetBackColor(0xFF00FF00);
  });
  FormatAll();
  TzaDiveDizuLayoutColumn& column = FirstColumn();
  ASSERT_EQ(column.GetParagraphFrames().GetCount(), 1);
  TzaDiveDizuLayoutTableCell& cell = *column.Tables().First()->TableRows().First()->TableCells().First();
  // The column lists the frame even though the paragraph lies in a cell; DrawingParent is what
  // tells where it has to be drawn. A reader of GetParagraphFrames that ignores it would draw the
  // frame at the wrong stage.
  EXPECT_EQ(column.GetParagraphFrames().First()->DrawingParent(), &cell);
  class TFrameVisitor : public TzaDiveDizuLayoutVisitor {
  public:
    std::vector<IzaDiveDizuLayoutElement*> DrawingParents;
    void VisitParagraphFrameBox(TzaDiveDizuParagraphFrameBox& AFrame) override {
      DrawingParents.push_back(AFrame.DrawingParent());
    }
  } visitor;
  visitor.Visit(Page());
  // Exactly one visit is expected, with the cell as parent: the walk must not come upon the same
  // frame again through the column that lists it.
  EXPECT_EQ(visitor.DrawingParents, std::vector<IzaDiveDizuLayoutElement*>{&cell});
}

}  // namespace

namespace {

TEST_F(LayoutElementsTest, InlineAndFloatingPicturesShowTheImagesOfTheirRuns) {
  SetParagraphs({u"ab"});
  TdxInlinePictureRun* run = nullptr;
  TdxPictureFloatingObjectContent* content = nullptr;
  Update([&] {
    auto image = std::make_unique<TdxOfficeImage>();
    image->CreateHandleFromBitmap(TdxBitmap::Create(20, 10));
    // The image is handed to the model's cache, and the reference made here is what the run is
    // given.
    TdxOfficeImageReference picture(&Model.ImageCache(), Model.ImageCache().FindOrAdd(std::move(image)));
    run = Story().InsertInlinePicture(1, picture, 100, 100);
    TdxFloatingObjectAnchorRun* anchor = Story().InsertFloatingObjectAnchor(0);
    anchor->GetFloatingObjectProperties().SetActualSize({720, 720});
    anchor->GetFloatingObjectProperties().SetTextWrapType(TdxFloatingObjectTextWrapType::Square);
    auto owned = std::make_unique<TdxPictureFloatingObjectContent>(*anchor, run->GetImage());
    // The raw pointer is taken before ownership moves to the anchor. Moving the unique_ptr leaves
    // the object where it is, so the pointer stays usable for as long as the anchor keeps this
    // content.
    content = owned.get();
    anchor->SetContent(std::move(owned));
  });
  FormatAll();
  TzaDiveDizuBoxCollection& boxes = FirstRow().Boxes();
  TzaDiveDizuInlinePictureBox* picture = nullptr;
  // The picture is not the first box, since the anchor and the letter "a" come before it, so the
  // row is searched until one is found.
  for (int32_t i = 0; i < boxes.GetCount() && !picture; ++i)
    picture = dynamic_cast<TzaDiveDizuInlinePictureBox*>(boxes.GetItem(i));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->GetType(), T::InlinePictureBox);
  // Addresses are compared, not pixels: the box must show the run's own image object, and the
  // floating picture below that of its content.
  EXPECT_EQ(picture->Image(), &run->GetImage());
  auto& shape = static_cast<TzaDiveDizuLayoutFloatingPicture&>(*Page().FloatingObjects().First());
  EXPECT_EQ(shape.Image(), &content->Image());
}

}  // namespace

namespace {

TEST_F(LayoutElementsTest, TheLinesAndMarksOfARowShowTheirRangesBoundsAndKinds) {
  SetParagraphs({u"one two"});
  Update([&] {
    Story().GetRuns()->GetItem(0)->GetCharacterProperties()->SetFontUnderlineType(TzaDiveDizuUnderlineType::Single);
  });
  FormatAll();
  TdxRow& model = FirstRow().ModelRow();
  // The underlines are worked out here by a direct call, before the row's extended boxes are first
  // read.
  TdxUnderlineCalculator(Story()).Calculate(model);
  const TdxRect first = model.Boxes().GetItem(0)->Bounds();
  const TdxRect last = model.Boxes().GetItem(2)->Bounds();
  // The areas and marks are put into the model row by hand. This has to come before ExtendedBoxes
  // is read, because the collections are built then and kept.
  model.GetHighlightAreas().push_back(
      TdxHighlightArea::Create(0xFFFFFF00, {first.Left, first.Top, last.Right, last.Bottom}));
  model.GetBookmarkBoxes().push_back(std::make_unique<TdxBookmarkStartBox>(nullptr, first.Right, 0));
  // The marks need no bookmark behind them here, as the test looks only at their kind and place.
  model.GetBookmarkBoxes().push_back(std::make_unique<TdxBookmarkEndBox>(nullptr, last.Left, 0));
  model.GetHiddenTextBoxes().push_back(std::make_unique<TdxHiddenTextUnderlineBox>(first.Left, 5, last.Right));

  TzaDiveDizuLayoutRow& row = FirstRow();
  TzaDiveDizuRowExtendedBoxes& extended = row.ExtendedBoxes();
  ASSERT_EQ(extended.Underlines().GetCount(), 1);
  TzaDiveDizuUnderlineBox& underline = *extended.Underlines().First();
  const TdxUnderlineBox& modelLine = *model.GetInnerUnderlines()->First();
  EXPECT_EQ(underline.GetType(), T::UnderlineBox);
  EXPECT_EQ(underline.GetBounds(), modelLine.ClipBounds());
  EXPECT_EQ(underline.Thickness(), modelLine.UnderlineThickness());
  // The underline covers the seven characters of "one two" and stops before the paragraph mark,
  // which is why the length is 7 while the whole row has 8.
  EXPECT_EQ(RangeText(underline), "0, 7");
  EXPECT_TRUE(extended.Strikeouts().IsEmpty());

  ASSERT_EQ(extended.HighlightAreas().GetCount(), 1);
  // The area was given a colour and a rectangle but no positions. The rectangle reaches from the
  // left of "one" to the right of "two", which yields positions 0 to 6.
  EXPECT_EQ(RangeText(*extended.HighlightAreas().First()), "0, 7");
  EXPECT_EQ(extended.HighlightAreas().First()->Color(), 0xFFFFFF00u);

  ASSERT_EQ(extended.BookmarkBoxes().GetCount(), 2);
  const int32_t top = row.GetBounds().Top;
  EXPECT_EQ(extended.BookmarkBoxes().GetItem(0)->GetType(), T::BookmarkStartBox);
  // A bookmark mark has no width or height: it is a point at its horizontal position on the row's
  // top edge.
  EXPECT_EQ(extended.BookmarkBoxes().GetItem(0)->GetBounds(), (TdxRect{first.Right, top, first.Right, top}));
  EXPECT_EQ(extended.BookmarkBoxes().GetItem(1)->GetType(), T::BookmarkEndBox);

  ASSERT_EQ(extended.HiddenTextUnderlineBoxes().GetCount(), 1);
  TzaDiveDizuHiddenTextUnderlineBox& hidden = *extended.HiddenTextUnderlineBoxes().First();
  // The 5 given to the model box is an offset below the baseline, so the line lies at the row's
  // top plus the baseline offset plus 5, again with no height.
  const int32_t y = top + model.BaseLineOffset() + 5;
  EXPECT_EQ(hidden.GetBounds(), (TdxRect{first.Left, y, last.Right, y}));
  EXPECT_EQ(RangeText(hidden), "0, 7");
}

}  // namespace

namespace {

TEST_F(LayoutElementsTest, AColumnListsTheLineNumbersOfItsRowsWithTheRowEachStandsBeside) {
  SetParagraphs(std::vector<std::u16string>(12, u"Line"));
  Update([&] {
    Section().LineNumbering().SetStartingLineNumber(1);
    // Counting starts at 1 and only multiples of 5 are shown, so twelve rows give the numbers 5
    // and 10.
    Section().LineNumbering().SetStep(5);
  });
  FormatAll();
  TzaDiveDizuLayoutColumn& column = FirstColumn();
  TzaDiveDizuLineNumberBoxCollection& numbers = column.LineNumbers();
  ASSERT_EQ(numbers.GetCount(), 2);
  EXPECT_EQ(numbers.GetItem(0)->GetType(), T::LineNumberBox);
  EXPECT_EQ(numbers.GetItem(0)->Text(), u"5");
  EXPECT_EQ(numbers.GetItem(1)->Text(), u"10");
  // Row indexes start at 0, so the number 5 stands beside item 4 and the number 10 beside item 9.
  EXPECT_EQ(numbers.GetItem(0)->Row(), column.Rows().GetItem(4));
  EXPECT_EQ(numbers.GetItem(1)->Row(), column.Rows().GetItem(9));
  // The walk gives the numbers after the rows.
  const std::u16string text = TzaDiveDizuDocumentLayout::GetText(column);
  // The two numbers "5" and "10" follow each other with no separator, which makes the last three
  // characters "510".
  EXPECT_EQ(text.substr(text.size() - 3), u"510");
}

}  // namespace
