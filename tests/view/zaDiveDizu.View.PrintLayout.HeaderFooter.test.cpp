/*
 * Lays out small documents and checks how headers and footers shape a page: which story the page
 * takes, where its area ends, how the body gives way and where floating objects land. A test first
 * builds its stories and pictures, then calls FormatPrintLayout, and only then reads the pages;
 * after a change to the model it has to format again. Some tests run a header formatter directly
 * on one finished page, to choose its inputs and see what it leaves behind. The last two send hit
 * tests through pages laid out this way.
 */
#include "view/zaDiveDizu.View.PrintLayout.h"

#include "fields/zaDiveDizu.DocumentModel.Fields.PageFields.h"
#include "layout/TestDocumentFormatting.h"
#include "layout/zaDiveDizu.LayoutEngine.SecondaryFormatting.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using H = TzaDiveDizuHeaderFooterType;
using L = TdxDocumentLayoutDetailsLevel;
using V = TzaDiveDizuShapeRelativeVerticalPosition;
using A = TzaDiveDizuShapeVerticalAlignment;

// A page number whose formatting fails, to make a header's layout raise half-way.
class TFailingFormatting : public TdxFieldResultFormatting {
public:
  TFailingFormatting() : TdxFieldResultFormatting(std::nullopt, {}) {}
  bool GetRecalculateOnSecondaryFormatting() const override { return false; }
  // The tests insert this formatting as a temporary, so what the run keeps must be another object.
  // A clone of the same type makes sure that one fails too.
  std::unique_ptr<TdxFieldResultFormatting> Clone() const override { return std::make_unique<TFailingFormatting>(); }

protected:
  int32_t GetValueCore(IdxLayoutDependentTextFormatter&, TdxDocumentModel&) override {
    throw std::runtime_error("page number failed");
  }
};

// The protected move after the client bounds change, called with a chosen delta.
class TExposedHeaderFormatter : public TdxPageHeaderFormatter {
public:
  using TdxPageHeaderFormatter::TdxPageHeaderFormatter;
  using TdxPageHeaderFormatter::MoveFloatingObjectsAfterAdjustPageClientBounds;
};

// A letter page (1 in margins, header and footer 0.5 in from the edges) laid out by the
// print layout's formatting controller; rows of header, footer and body text are exactly 12 pt.
class PrintLayoutHeaderFooterTest : public velmo::test::TDocumentFormattingTest {
protected:
  PrintLayoutHeaderFooterTest() {
    Update([&] {
      Section().Margins().SetHeaderOffset(720);
      Section().Margins().SetFooterOffset(720);
    });
  }

  // Expected positions go through the model's own converter, so they are rounded in the same way
  // as the bounds they are compared with.
  int32_t Lu(int32_t ATwips) { return Model.LayoutUnitConverter().TwipsToLayoutUnits(ATwips); }

  // Creates the header or footer first, since its story can be fetched only once it exists, then
  // fills it. The spacing comes last because it reaches only paragraphs that are already there.
  TdxPieceTable& AddStory(TdxSectionHeadersFootersBase& AList, H AType, const std::vector<std::u16string>& ATexts) {
    Update([&] { AList.Add(AType); });
    auto& story = *static_cast<TdxPieceTable*>(AList.GetObjectCore(AType)->PieceTable());
    velmo::test::FillWithParagraphs(story, ATexts);
    SetExactly12pt(story);
    return story;
  }
  TdxPieceTable& AddHeader(H AType, const std::vector<std::u16string>& ATexts) {
    return AddStory(Section().Headers(), AType, ATexts);
  }
  TdxPieceTable& AddFooter(H AType, const std::vector<std::u16string>& ATexts) {
    return AddStory(Section().Footers(), AType, ATexts);
  }
  // Sets the paragraphs present at the time of the call, so it must be repeated after more are
  // inserted. With no space before or after, n one-line paragraphs are n * 240 twips high, and the
  // positions expected in the tests count on that.
  void SetExactly12pt(TdxPieceTable& AStory) {
    Update([&] {
      for (int32_t i = 0; i < AStory.GetParagraphs()->GetCount(); ++i) {
        TdxSimpleParagraph& paragraph = *AStory.GetParagraphs()->GetItem(i);
        paragraph.SetLineSpacingType(TzaDiveDizuParagraphLineSpacing::Exactly);
        paragraph.SetLineSpacing(240);
        paragraph.SetSpacingBefore(0);
        paragraph.SetSpacingAfter(0);
      }
    });
  }
  // ACount body paragraphs, 54 to a page.
  void SetBody(int32_t ACount) {
    // A letter page has 15840 - 2 * 1440 = 12960 twips between its margins, and 12960 / 240 = 54
    // rows.
    SetParagraphs(std::vector<std::u16string>(static_cast<size_t>(ACount), u"Body"));
    SetExactly12pt(Story());
  }
  void FormatPrintLayout() {
    // Some tests format several times. Each call builds a new controller before the assignment
    // destroys the previous one, and the new one stays alive in the member after the local
    // formatter is gone.
    FController = std::make_unique<TdxPrintLayoutViewDocumentFormattingController>(Layout, Story());
    TdxDocumentFormatter formatter(*FController);
    // The condition does the work: each test of it formats one row, and any result other than
    // Finish simply asks for the next.
    while (formatter.FormatNextRow().FormattingProcess != TdxFormattingProcess::Finish) {
    }
  }
  TdxPage& Page(int32_t AIndex) { return *Pages().GetItem(AIndex); }
  // Client bounds from the section's settings alone, before a header or footer has pushed them in;
  // tests use them as the undisturbed reference.
  TdxRect SectionClientBounds() {
    return TdxPageBoundsCalculator(Model.ToDocumentLayoutUnitConverter()).CalculatePageClientBounds(Section());
  }
  static TdxRowCollection& AreaRows(const TdxPageArea& AArea) {
    return const_cast<TdxPageArea&>(AArea).Columns().First()->GetRows();
  }
  // The page's floating objects of AStory, in every z-order list.
  static std::vector<TdxFloatingObjectBox*> ObjectsOf(TdxPage& APage, const TdxPieceTable& AStory) {
    std::vector<TdxFloatingObjectBox*> result;
    for (TdxFloatingObjectBoxList* list : {APage.GetInnerFloatingObjects(), APage.GetInnerForegroundFloatingObjects(),
                                           APage.GetInnerBackgroundFloatingObjects()}) {
      // A page may have no list for one of the layers, so a null list is skipped.
      if (!list) continue;
      for (int32_t i = 0; i < list->GetCount(); ++i)
        if (list->GetItem(i)->PieceTable() == &AStory) result.push_back(list->GetItem(i));
    }
    return result;
  }
  // A picture 1 in wide and AHeight twips high at the left of the margin, in front of the text,
  // anchored at the start of AStory.
  TdxFloatingObjectAnchorRun& Picture(TdxPieceTable& AStory, int32_t AHeight, V APosition, A AAlignment) {
    TdxFloatingObjectAnchorRun* run = nullptr;
    Update([&] {
      run = AStory.InsertFloatingObjectAnchor(0);
      TdxFloatingObjectProperties& properties = run->GetFloatingObjectProperties();
      properties.SetActualSize({1440, AHeight});
      // The picture starts out without wrapping and so leaves the body rows where they are; a test
      // that needs wrapping turns it on itself.
      properties.SetTextWrapType(TdxFloatingObjectTextWrapType::None);
      properties.SetHorizontalPositionType(TzaDiveDizuShapeRelativeHorizontalPosition::Margin);
      properties.SetHorizontalPositionAlignment(TzaDiveDizuShapeHorizontalAlignment::Left);
      properties.SetVerticalPositionType(APosition);
      properties.SetVerticalPositionAlignment(AAlignment);
      // With an alignment of None the offset decides the place, so zero puts the picture right at
      // its reference position.
      properties.SetOffset({0, 0});
    });
    return *run;
  }

private:
  std::unique_ptr<TdxPrintLayoutViewDocumentFormattingController> FController;
};

TEST_F(PrintLayoutHeaderFooterTest, APageWhoseSectionHasNoApplicableHeaderKeepsItsClientBounds) {
  // Only a first-page header, and the section does not ask for a different first page.
  AddHeader(H::First, {u"First"});
  SetBody(1);
  FormatPrintLayout();
  ASSERT_EQ(Pages().GetCount(), 1);
  // The first-page header exists but is not used as a fallback, so the page gets no area at all.
  EXPECT_EQ(Page(0).Header(), nullptr);
  EXPECT_EQ(Page(0).Footer(), nullptr);
  EXPECT_EQ(Page(0).ClientBounds(), SectionClientBounds());
}

TEST_F(PrintLayoutHeaderFooterTest, FirstPageAndEvenPageHeadersAreChosenAsTheSectionSays) {
  TdxPieceTable& first = AddHeader(H::First, {u"First"});
  TdxPieceTable& odd = AddHeader(H::Odd, {u"Odd"});
  TdxPieceTable& even = AddHeader(H::Even, {u"Even"});
  Update([&] {
    Section().GeneralSettings().SetDifferentFirstPage(true);
    Model.DocumentProperties().SetDifferentOddAndEvenPages(true);
  });
  // One header row ends at 720 + 240 = 960 twips, above the 1440 margin, so the body keeps its 54
  // rows a page and fills exactly three pages.
  SetBody(54 * 3);
  FormatPrintLayout();
  ASSERT_EQ(Pages().GetCount(), 3);
  // Index 1 is page 2 and takes the even header. Index 0 is also an odd page, but there the
  // first-page header wins.
  const TdxPieceTable* expected[] = {&first, &even, &odd};
  for (int32_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(Page(i).Header(), nullptr);
    EXPECT_EQ(Page(i).Header()->GetPieceTable(), expected[i]);
  }
}

TEST_F(PrintLayoutHeaderFooterTest, AHeadersPictureThatWrapsTextNarrowsTheBodyRowsItReachesOnEveryPageItIsOn) {
  // A picture 2 in high from the top edge of the pages after the first reaches 1 in into their body.
  AddHeader(H::First, {u"First"});
  TdxPieceTable& header = AddHeader(H::Odd, {u"Header"});
  TdxFloatingObjectAnchorRun& run = Picture(header, 2880, V::Page, A::Top);
  Update([&] { Section().GeneralSettings().SetDifferentFirstPage(true); });
  SetBody(54 * 3);
  for (const bool wraps : {true, false}) {
    SCOPED_TRACE(wraps);
    Update([&] {
      run.GetFloatingObjectProperties().SetTextWrapType(wraps ? TdxFloatingObjectTextWrapType::Square
                                                              : TdxFloatingObjectTextWrapType::None);
    });
    FormatPrintLayout();
    // The rows beside the picture get narrower but do not move down, so the page count is the same
    // with and without wrapping.
    ASSERT_EQ(Pages().GetCount(), 3);
    const int32_t columnLeft = SectionClientBounds().Left;
    // The first page uses the header without a picture, so its text must start at the column's
    // edge in both rounds.
    EXPECT_EQ(AreaRows(*Page(0).Areas().First()).First()->Boxes().First()->Bounds().Left, columnLeft);
    for (int32_t i = 1; i < Pages().GetCount(); ++i) {
      SCOPED_TRACE(i);
      const std::vector<TdxFloatingObjectBox*> objects = ObjectsOf(Page(i), header);
      ASSERT_EQ(objects.size(), 1u);
      const int32_t left = AreaRows(*Page(i).Areas().First()).First()->Boxes().First()->Bounds().Left;
      if (wraps)
        EXPECT_GE(left, objects[0]->ExtendedBounds().Right);
      else
        EXPECT_EQ(left, columnLeft);
    }
  }
}

TEST_F(PrintLayoutHeaderFooterTest, AHeaderTallerThanItsRoomPushesTheBodyDownUnlessTheTopMarginIsNegative) {
  // Six rows from 0.5 in reach 1.5 in: 0.5 in below the 1 in top margin.
  AddHeader(H::Odd, std::vector<std::u16string>(6, u"Header"));
  SetBody(1);
  struct TCase {
    int32_t TopMargin;
    int32_t ClientTop;
  };
  // With a margin of 1440 the header's end at 720 + 6 * 240 = 2160 becomes the top of the body.
  // With -1440 the size of the margin still counts but is fixed: the body starts at 1440 and the
  // header runs over it.
  for (const TCase& c : {TCase{1440, 2160}, TCase{-1440, 1440}}) {
    SCOPED_TRACE(c.TopMargin);
    Update([&] { Section().Margins().SetTop(c.TopMargin); });
    FormatPrintLayout();
    const TdxPage& page = Page(0);
    ASSERT_NE(page.Header(), nullptr);
    EXPECT_EQ(page.Header()->Bounds().Top, Lu(720));
    EXPECT_EQ(page.Header()->Bounds().Bottom, Lu(2160));
    EXPECT_EQ(page.ClientBounds().Top, Lu(c.ClientTop));
    EXPECT_EQ(page.ClientBounds().Bottom, SectionClientBounds().Bottom);
    EXPECT_EQ(page.Areas().First()->Columns().First()->GetRows().First()->Bounds().Top, Lu(c.ClientTop));
  }
}

TEST_F(PrintLayoutHeaderFooterTest, AFooterEndsAtItsOffsetAndLiftsTheBodyBottomAboveIt) {
  // Six rows ending 0.5 in above the bottom edge start 1.5 in above it, 0.5 in into the body.
  AddFooter(H::Odd, std::vector<std::u16string>(6, u"Footer"));
  SetBody(54);
  FormatPrintLayout();
  const TdxPage& page = Page(0);
  ASSERT_NE(page.Footer(), nullptr);
  EXPECT_EQ(page.Footer()->Bounds().Bottom, Lu(15840 - 720));
  EXPECT_EQ(page.Footer()->Bounds().Top, Lu(15840 - 2160));
  // The rows are checked as well as the area, because both have to end up at the final place,
  // measured from the page's bottom edge.
  EXPECT_EQ(AreaRows(*page.Footer()).First()->Bounds().Top, Lu(15840 - 2160));
  // The body now has 13680 - 1440 = 12240 twips, room for 51 rows, so 3 of the 54 move to the next
  // page.
  EXPECT_EQ(page.ClientBounds().Bottom, Lu(15840 - 2160));
  // The body's rows that no longer fit go on to a second page.
  EXPECT_EQ(Pages().GetCount(), 2);
}

TEST_F(PrintLayoutHeaderFooterTest, FooterObjectsAreNotMovedBelowThePageBottom) {
  // A 2 in picture at the footer's one row: moved down with the row it would end 1.5 in below the page.
  TdxPieceTable& footer = AddFooter(H::Odd, {u"Footer"});
  Picture(footer, 2880, V::Paragraph, A::None);
  SetBody(1);
  FormatPrintLayout();
  TdxPage& page = Page(0);
  ASSERT_NE(page.Footer(), nullptr);
  const std::vector<TdxFloatingObjectBox*> objects = ObjectsOf(page, footer);
  ASSERT_EQ(objects.size(), 1u);
  // The picture is held with its lower edge on the page's edge, so its whole height stays on the
  // page although its row lies further down.
  EXPECT_EQ(objects[0]->ExtendedBounds().Bottom, page.Bounds().Bottom);
  EXPECT_LE(page.Footer()->Bounds().Bottom, page.Bounds().Bottom);
}

TEST_F(PrintLayoutHeaderFooterTest, AHeaderAreaEndsOnAWholeRow) {
  // A 2 in page leaves the header 1 in of room; its one row is 1.5 in high.
  SetPage(12240, 2880, 360);
  Update([&] { Section().Margins().SetHeaderOffset(100); });
  TdxPieceTable& header = AddHeader(H::Odd, {u"Header"});
  // The line spacing type is still Exactly from AddHeader, so 2160 is the height of the row itself
  // and not a minimum.
  Update([&] { header.GetParagraphs()->First()->SetLineSpacing(2160); });
  SetBody(1);
  FormatPrintLayout();
  const TdxPage& page = Page(0);
  ASSERT_NE(page.Header(), nullptr);
  const TdxRow& row = *AreaRows(*page.Header()).First();
  EXPECT_EQ(row.Bounds().Bottom, Lu(100 + 2160));
  EXPECT_EQ(page.Header()->Bounds().Bottom, row.Bounds().Bottom);
  // The row runs from 100 to 2260 twips, past the limit at 100 + 1440 = 1540. Area and body must
  // both use 2260, or the body would start inside the row.
  EXPECT_EQ(page.ClientBounds().Top, row.Bounds().Bottom);
}

TEST_F(PrintLayoutHeaderFooterTest, AHeaderAreaEndsOnTheWholeTableRowThatCrossesItsBottom) {
  // Three 1000-twip table rows from 100 twips; the header's room ends at 1540, in the second.
  SetPage(12240, 2880, 360);
  Update([&] { Section().Margins().SetHeaderOffset(100); });
  TdxPieceTable& header = AddHeader(H::Odd, {});
  Update([&] { header.InsertTable(0, 3, 1, TdxTableAutoFitBehaviorType::FixedColumnWidth, 1440); });
  // The table's paragraphs were inserted after AddHeader had set the spacing, so it is set again
  // before their height is raised to 1000.
  SetExactly12pt(header);
  Update([&] {
    for (int32_t i = 0; i < 3; ++i) header.GetParagraphs()->GetItem(i)->SetLineSpacing(1000);
  });
  SetBody(1);
  FormatPrintLayout();
  const TdxPage& page = Page(0);
  ASSERT_NE(page.Header(), nullptr);
  EXPECT_EQ(page.Header()->Bounds().Top, Lu(100));
  const TdxRowCollection& rows = AreaRows(*page.Header());
  ASSERT_EQ(rows.GetCount(), 3);
  // The header's room is half the page's height, counted from the header offset. The two
  // assertions below make sure that this limit falls inside the second row; otherwise the last
  // check would prove nothing.
  const int32_t limit = Lu(100) + page.Bounds().Height() / 2;
  ASSERT_LT(rows.GetItem(1)->Bounds().Top, limit);
  ASSERT_GT(rows.GetItem(1)->Bounds().Bottom, limit);
  // The third row stays in the collection but does not count: the area ends with the second, at
  // about 100 + 2 * 1000 = 2100 twips.
  EXPECT_EQ(page.Header()->Bounds().Bottom, rows.GetItem(1)->Bounds().Bottom);
}

TEST_F(PrintLayoutHeaderFooterTest, ObjectsFollowTheClientBoundsChangeCentredOnesByHalfTruncatedTowardsZero) {
  TdxPieceTable& header = AddHeader(H::Odd, {u"Header"});
  TdxFloatingObjectAnchorRun& run = Picture(header, 360, V::Page, A::None);
  struct TCase {
    V Position;
    A Alignment;
    int32_t Moved;
  };
  // For a change of -5 a centred object moves by -5 / 2 = -2; rounding down would give -3. A
  // top-aligned one moves the full -5. One aligned to the bottom margin stays, as the header
  // shifts only the top edge, and one placed by the page does not depend on the margins.
  const TCase cases[] = {{V::Margin, A::Center, -2}, {V::Margin, A::Top, -5}, {V::Margin, A::Bottom, 0},
                         {V::TopMargin, A::Center, -2}, {V::Page, A::Center, 0}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Position) * 10 + static_cast<int>(c.Alignment));
    Update([&] {
      run.GetFloatingObjectProperties().SetVerticalPositionType(c.Position);
      run.GetFloatingObjectProperties().SetVerticalPositionAlignment(c.Alignment);
    });
    FormatPrintLayout();
    TdxPage& page = Page(0);
    const std::vector<TdxFloatingObjectBox*> objects = ObjectsOf(page, header);
    ASSERT_EQ(objects.size(), 1u);
    // The formatter gets a layout holding just this run and its box, so the move acts on the box
    // found on the page.
    TdxFloatingObjectsLayout layout;
    layout.Add(&run, objects[0]);
    TdxParagraphFramesLayout frames;
    const int32_t top = objects[0]->ExtendedBounds().Top;
    TExposedHeaderFormatter(Layout, layout, frames, page, 0).MoveFloatingObjectsAfterAdjustPageClientBounds(header, -5);
    EXPECT_EQ(objects[0]->ExtendedBounds().Top, top + c.Moved);
  }
}

TEST_F(PrintLayoutHeaderFooterTest, AFailingHeaderLayoutRestoresTheMeasurersStoryAndKeepsTheArea) {
  TdxPieceTable& header = AddHeader(H::Odd, {u"Page "});
  // Position 5 is right after the five characters of "Page ", so there is ordinary text ahead of
  // the run that throws.
  Update([&] { header.InsertLayoutDependentTextRun(0, 5, TFailingFormatting()); });
  SetBody(1);
  FormatAll();  // the plain layout, which formats no header
  TdxPage& page = Page(0);
  TdxFloatingObjectsLayout objects;
  TdxParagraphFramesLayout frames;
  EXPECT_THROW(TdxPageHeaderFormatter(Layout, objects, frames, page, 0).Format(true), std::runtime_error);
  // Formatting a header switches the measurer to the header's story. It has to be switched back on
  // the way out of an exception too, or the body would later be measured against the wrong story.
  EXPECT_EQ(Measurer.PieceTable(), &Story());
  ASSERT_NE(page.Header(), nullptr);
  EXPECT_EQ(page.Header()->GetPieceTable(), &header);
}

TEST_F(PrintLayoutHeaderFooterTest, FormattingAHeaderKeepsTheLayoutsCountersAndThePagesObjects) {
  AddHeader(H::Odd, {u"Header"});
  SetBody(1);
  TdxFloatingObjectAnchorRun& run = Picture(Story(), 720, V::Paragraph, A::None);
  FormatAll();  // the plain layout, which formats no header
  TdxPage& page = Page(0);
  ASSERT_EQ(ObjectsOf(page, Story()).size(), 1u);
  TdxFloatingObjectsLayout objects;
  // The body's picture is entered before the header is formatted, so the count below shows whether
  // the formatter cleared objects it did not add.
  objects.Add(&run, ObjectsOf(page, Story()).front());
  TdxParagraphFramesLayout frames;
  TdxCounter& counter = *Layout.Counters().RegisterCounter(u"_counter_footnotes");
  counter.Increment(0);
  counter.Increment(10);
  const int32_t value = counter.LastValue();
  // The value must already be past 1, or a counter that was reset could not be told from one that
  // was kept.
  ASSERT_GT(value, 1);
  TdxPageHeaderFormatter(Layout, objects, frames, page, 0).Format(false);
  ASSERT_NE(page.Header(), nullptr);
  EXPECT_EQ(objects.GetFloatingObjects(&Story()).size(), 1u);
  EXPECT_EQ(counter.LastValue(), value);
  EXPECT_EQ(Measurer.PieceTable(), &Story());
}

TEST_F(PrintLayoutHeaderFooterTest, APageFieldInAHeaderShowsEachPagesOwnNumber) {
  TdxPieceTable& header = AddHeader(H::Odd, {u"Page "});
  // All pages share this one header story, so the number cannot be stored in it and has to be
  // worked out for each page's own layout.
  Update([&] { header.InsertLayoutDependentTextRun(0, 5, TdxPageFieldResultFormatting(std::nullopt, {})); });
  SetBody(54 * 3);
  FormatPrintLayout();
  ASSERT_EQ(Pages().GetCount(), 3);
  for (int32_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(Page(i).Header(), nullptr);
    const TdxBoxCollection& boxes = AreaRows(*Page(i).Header()).First()->Boxes();
    std::u16string number;
    for (int32_t b = 0; b < boxes.GetCount(); ++b)
      if (auto* box = dynamic_cast<const TdxLayoutDependentTextBox*>(boxes.GetItem(b))) number = box->CalculatedText();
    // Adding the index to the character '1' gives a correct number only up to page 9, which is
    // enough for three pages.
    EXPECT_EQ(number, std::u16string(1, static_cast<char16_t>(u'1' + i)));
  }
}

TEST_F(PrintLayoutHeaderFooterTest, AHitTestInTheHeaderAreaFindsTheHeadersRow) {
  TdxPieceTable& header = AddHeader(H::Odd, {u"Header"});
  SetBody(1);
  FormatPrintLayout();
  TdxPage& page = Page(0);
  ASSERT_NE(page.Header(), nullptr);
  TdxRow& row = *AreaRows(*page.Header()).First();
  struct TCase {
    TdxCustomPieceTable* Story;
    bool SearchAnyPieceTable;
  };
  // The same row is reached in two ways: by asking for the header's own story, or by asking for
  // the main story and allowing any other.
  for (const TCase& c : {TCase{&header, false}, TCase{&Story(), true}}) {
    SCOPED_TRACE(c.SearchAnyPieceTable);
    TzaDiveDizuHitTestRequest request = TzaDiveDizuHitTestRequest::Create(c.Story);
    request.DetailsLevel = L::Row;
    request.LogicalPoint = {row.Bounds().Left + 10, row.Bounds().Top + row.Bounds().Height() / 2};
    request.SearchAnyPieceTable = c.SearchAnyPieceTable;
    // A new result for each case, so that a hit from the first cannot make the second pass.
    TzaDiveDizuHitTestResult result(&Layout, c.Story);
    TdxPrintLayoutViewBoxHitTestCalculator(request, result).CalcHitTest(page);
    EXPECT_EQ(result.PageArea(), page.Header());
    EXPECT_EQ(result.Row(), &row);
  }
}

TEST_F(PrintLayoutHeaderFooterTest, AHitTestForAnotherStoryOutsideTheMainOneFails) {
  AddHeader(H::Odd, {u"Header"});
  TdxPieceTable& footer = AddFooter(H::Even, {u"Even footer"});
  SetBody(1);
  FormatPrintLayout();
  TdxPage& page = Page(0);
  // An even-page footer is not laid out on page 1, so the story asked for is nowhere on this page.
  // The point lies in the body, which must not be returned in its place.
  TzaDiveDizuHitTestRequest request = TzaDiveDizuHitTestRequest::Create(&footer);
  request.DetailsLevel = L::Row;
  request.LogicalPoint = {page.ClientBounds().Left + 10, page.ClientBounds().Top + 10};
  TzaDiveDizuHitTestResult result(&Layout, &footer);
  TdxPrintLayoutViewBoxHitTestCalculator(request, result).CalcHitTest(page);
  EXPECT_EQ(result.PageArea(), nullptr);
  EXPECT_EQ(result.Row(), nullptr);
}

}  // namespace
