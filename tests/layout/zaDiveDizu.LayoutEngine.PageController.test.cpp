/*
 * Drives the page, area and column controllers by hand, as the formatter would, and checks when a
 * new column stays on the page and when it opens a new area or page. A request for a column goes
 * down from the column controller to the areas and from there to the pages. Tests change the
 * section first and then reset or begin it, since the controllers take up its settings at that
 * moment. Rows are added with fixed bounds in place of real text, to mark how far a column is
 * filled.
 */
#include "layout/zaDiveDizu.LayoutEngine.ColumnController.h"

#include "LayoutTestBoxes.h"
#include "TestPage.h"
#include "model/TestFullDocumentModel.h"

#include <gtest/gtest.h>

using namespace velmo::test;

namespace {

using S = TzaDiveDizuSectionStartType;

// A twips layout of one section on a 12000 x 16000 page with margins of 1000.
class PageControllerTest : public ::testing::Test {
protected:
  PageControllerTest() {
    // With twips as layout unit, the page sizes set in the model can be compared with layout
    // bounds directly.
    Model.SetLayoutUnit(TdxDocumentLayoutUnit::Twip);
    SetTestPage(Model);
  }
  TdxSection& Section() { return *Model.GetSections()->First(); }
  void Update(const std::function<void()>& AAction) { InModelUpdate(Model, AAction); }
  // Equal widths without space keep the numbers simple: the 10000 between the margins gives two
  // columns of 5000.
  void SetColumns(int32_t ACount) {
    Update([&] {
      Section().Columns().SetEqualWidthColumns(true);
      Section().Columns().SetColumnCount(ACount);
      Section().Columns().SetSpace(0);
    });
  }
  void Reset() {
    // From the outside in, because areas build on pages and columns on areas.
    Pages.Reset(false);
    Areas.Reset(Section());
    Columns->Reset(Section());
  }
  // What the formatting controller does when the next section starts.
  void BeginSection() {
    // Read before the column controller starts the new section, so the areas learn how many
    // columns the section before had.
    const int32_t count = Columns->GetTopLevelColumnsCount();
    Pages.ApplySectionStart(Section());
    Areas.BeginSectionFormatting(Section(), count);
    Columns->BeginSectionFormatting(Section());
  }
  // Completes the current column before asking for the next, the order the controllers expect.
  // Null stands for the start, when there is no column yet. The completion result is dropped, so
  // tests that care about it make the two calls themselves.
  TdxColumn* NextColumn(TdxColumn* AColumn = nullptr) {
    Columns->CompleteCurrentColumnFormatting(AColumn);
    return Columns->GetNextColumn(AColumn, false);
  }
  // A row from the column's top down to ABottom.
  static void AddRow(TdxColumn& AColumn, int32_t ABottom) {
    TdxRow* row = AColumn.GetRows().Add(std::make_unique<TdxRow>());
    // The row's bottom is what matters: a Continuous section starts below it.
    row->SetBounds({AColumn.Bounds().Left, AColumn.Bounds().Top, AColumn.Bounds().Right, ABottom});
  }

  // The order of the members matters: each one is built on the one before it and must be destroyed
  // first.
  TdxDocumentModel Model;
  TdxDocumentLayout Layout{&Model};
  TdxPageController Pages{Layout};
  TdxPageAreaController Areas{Pages};
  TdxReference<TdxColumnController> Columns{new TdxColumnController(Areas)};
};

TEST_F(PageControllerTest, TheFirstPageNumberTheSectionStartAndTheSkippedBlankPages) {
  struct TCase {
    S Start;
    bool Continue;
    int32_t FirstNumber, Ordinal, Skipped;
  };
  // An odd start moves page 2 on to 3 and skips one blank page; 5 is odd already and skips none.
  // An even start moves 3 to 4 and 5 to 6. With continued numbering the first number of 5 is
  // ignored and the count begins at 1.
  const TCase cases[] = {
      {S::OddPage, false, 2, 3, 1}, {S::OddPage, false, 5, 5, 0}, {S::EvenPage, false, 3, 4, 1},
      {S::EvenPage, false, 5, 6, 1}, {S::NextPage, false, 5, 5, 0}, {S::OddPage, true, 5, 1, 0},
  };
  for (const TCase& c : cases) {
    Update([&] {
      Section().GeneralSettings().SetStartType(c.Start);
      Section().PageNumbering().SetContinueNumbering(c.Continue);
      Section().PageNumbering().SetFirstPageNumber(c.FirstNumber);
    });
    // Needed after each change, or the controllers would go on with the section as the case before
    // left it.
    Reset();
    const TdxPage& first = *Pages.GetNextPage(false);
    EXPECT_EQ(first.PageOrdinal(), c.Ordinal) << c.FirstNumber;
    EXPECT_EQ(first.NumSkippedPages(), c.Skipped) << c.FirstNumber;
    const TdxPage& second = *Pages.GetNextPage(false);
    EXPECT_EQ(second.PageOrdinal(), c.Ordinal + 1);
    // The count of skipped pages is a running total, so the second page repeats it although
    // nothing was skipped in between.
    EXPECT_EQ(second.NumSkippedPages(), c.Skipped);
  }
}

TEST_F(PageControllerTest, PagesTakeTheSectionBoundsAndColumnsTheAreaHeight) {
  SetColumns(2);
  Reset();
  TdxColumn* first = NextColumn();
  TdxColumn* second = NextColumn(first);
  ASSERT_EQ(Pages.GetPageCount(), 1);
  const TdxPage& page = *Pages.GetPages().First();
  EXPECT_EQ(page.Bounds(), (TdxRect{0, 0, 12000, 16000}));
  EXPECT_EQ(page.ClientBounds(), (TdxRect{1000, 1000, 11000, 15000}));
  EXPECT_EQ(first->Bounds(), (TdxRect{1000, 1000, 6000, 15000}));
  EXPECT_EQ(second->Bounds(), (TdxRect{6000, 1000, 11000, 15000}));
  EXPECT_EQ(Columns->GetPreviousColumn(*second), first);
  EXPECT_EQ(Columns->GetPreviousColumn(*first), nullptr);
  // Both columns of the only area are used up, so a third column needs a new page.
  NextColumn(second);
  EXPECT_EQ(Pages.GetPageCount(), 2);
}

TEST_F(PageControllerTest, AColumnStartKeepsThePageOnlyWhileTheColumnCountStays) {
  struct TCase {
    S Start;
    int32_t NewCount, Pages, AreasOnLastPage;
  };
  // Only one of the two columns is in use when the section starts. A Column start with the same
  // count moves into the second one on the same page; with three columns the layout no longer fits
  // and a new page begins, as it does for the page starts.
  const TCase cases[] = {
      {S::Column, 2, 1, 1},
      {S::Column, 3, 2, 1},
      {S::NextPage, 2, 2, 1},
      {S::EvenPage, 2, 2, 1},
  };
  for (const TCase& c : cases) {
    SetColumns(2);
    // Puts back a neutral start, so the reset does not begin with the type of the case before.
    Update([&] { Section().GeneralSettings().SetStartType(S::NextPage); });
    Reset();
    TdxColumn* first = NextColumn();
    Update([&] { Section().GeneralSettings().SetStartType(c.Start); });
    SetColumns(c.NewCount);
    BeginSection();
    NextColumn(first);
    EXPECT_EQ(Pages.GetPageCount(), c.Pages) << static_cast<int>(c.Start) << " " << c.NewCount;
    EXPECT_EQ(Pages.GetPages().Last()->Areas().GetCount(), c.AreasOnLastPage);
  }
}

TEST_F(PageControllerTest, AContinuousSectionGoesOnBelowTheLastAreaOfThePage) {
  Reset();
  TdxColumn* first = NextColumn();
  AddRow(*first, 4000);
  Update([&] { Section().GeneralSettings().SetStartType(S::Continuous); });
  SetColumns(2);
  BeginSection();
  // Completion must not ask for a restart here, since the next column is fetched right after it.
  EXPECT_EQ(Columns->CompleteCurrentColumnFormatting(first), TdxCompleteFormattingResult::Success);
  TdxColumn* next = Columns->GetNextColumn(first, false);
  ASSERT_EQ(Pages.GetPageCount(), 1);
  const TdxPage& page = *Pages.GetPages().First();
  ASSERT_EQ(page.Areas().GetCount(), 2);
  // The area of the old section is cut to its last row, and the new area takes the rest down to
  // the margin. The old area would otherwise reach to 15000 and lie under the new one.
  EXPECT_EQ(page.Areas().First()->Bounds().Bottom, 4000);
  EXPECT_EQ(page.Areas().Last()->Bounds(), (TdxRect{1000, 4000, 11000, 15000}));
  EXPECT_EQ(next->Bounds(), (TdxRect{1000, 4000, 6000, 15000}));
}

TEST_F(PageControllerTest, RestartingAContinuousSectionKeepsItOnThePage) {
  Reset();
  TdxColumn* first = NextColumn();
  AddRow(*first, 4000);
  Update([&] { Section().GeneralSettings().SetStartType(S::Continuous); });
  // Areas come before columns, as at a normal start. No BeginSection call follows, so the restart
  // alone must make the controllers remember that the section is Continuous.
  Areas.RestartFormattingFromTheStartOfSection(Section(), 0);
  Columns->RestartFormattingFromTheStartOfSection(Section(), 0);
  EXPECT_EQ(Columns->CompleteCurrentColumnFormatting(first), TdxCompleteFormattingResult::Success);
  Columns->GetNextColumn(first, false);
  EXPECT_EQ(Pages.GetPageCount(), 1);
  EXPECT_EQ(Pages.GetPages().First()->Areas().Last()->Bounds().Top, 4000);
}

TEST_F(PageControllerTest, AFullAreaEndsThePageAlsoAfterAContinuousStart) {
  Reset();
  TdxColumn* first = NextColumn();
  // The row reaches the bottom margin, so no height is left for another area on this page.
  AddRow(*first, 15000);
  Update([&] { Section().GeneralSettings().SetStartType(S::Continuous); });
  BeginSection();
  NextColumn(first);
  EXPECT_EQ(Pages.GetPageCount(), 2);
}

// Columns of a Continuous section that starts low on the page: when they are full, the
// section goes on on the next page instead of over the same columns again.
TEST_F(PageControllerTest, TheColumnsOfAContinuousSectionFullAtTheFootOfThePageGoOnOnTheNext) {
  Reset();
  TdxColumn* first = NextColumn();
  // Leaves a strip of 100 above the margin, enough for two low columns.
  AddRow(*first, 14900);
  Update([&] { Section().GeneralSettings().SetStartType(S::Continuous); });
  SetColumns(2);
  BeginSection();
  TdxColumn* left = NextColumn(first);
  TdxColumn* right = NextColumn(left);
  ASSERT_EQ(Pages.GetPageCount(), 1);
  EXPECT_EQ(right->Bounds(), (TdxRect{6000, 14900, 11000, 15000}));
  // Both low columns are used, so the area must not be divided again; the next column has the full
  // height of a new page.
  TdxColumn* next = NextColumn(right);
  EXPECT_EQ(Pages.GetPageCount(), 2);
  EXPECT_EQ(next->Bounds(), (TdxRect{1000, 1000, 6000, 15000}));
}

TEST_F(PageControllerTest, RemovingTheOnlyColumnRemovesItsAreaAndPage) {
  Reset();
  TdxColumn* column = NextColumn();
  ASSERT_EQ(Pages.GetPageCount(), 1);
  // The removal goes upwards: an area left without columns goes, and then the page left without
  // areas.
  Columns->RemoveGeneratedColumn(*column);
  EXPECT_EQ(Pages.GetPageCount(), 0);
}

TEST_F(PageControllerTest, PageEventsArriveInOrderAlsoAcrossATable) {
  std::vector<int32_t> completed;
  Pages.OnPageFormattingComplete().Add(
      [&](const TdxPageFormattingCompleteEventArgs& E) { completed.push_back(E.Page->PageIndex()); });
  Reset();
  Pages.GetNextPage(false);
  Pages.BeginTableFormatting();
  // A new page would normally complete the one before it, but during a table the events are held
  // back until its end.
  Pages.GetNextPage(false);
  Pages.GetNextPage(false);
  EXPECT_TRUE(completed.empty());
  Pages.EndTableFormatting();
  // The held events arrive in page order. The third page is still being filled, so it is not
  // reported.
  EXPECT_EQ(completed, (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(Pages.GetPageCount(), 3);
}

TEST(MaxWidthCalculator, TheRightMostBoxOfTheRowsBesideLineBreaksAndOptionallyWhiteSpace) {
  TdxPage page;
  TdxColumn& column = *page.Areas().Add(std::make_unique<TdxPageArea>(nullptr))->Columns().Add(std::make_unique<TdxColumn>());
  const TdxFormatterPosition pos(0, 0, 0);
  TdxRow& first = *column.GetRows().Add(std::make_unique<TdxRow>());
  first.Boxes().Add(NewBox(pos, pos, {0, 0, 500, 10}));
  first.Boxes().Add(NewBox<TdxLineBreakBox>(pos, pos, {500, 0, 600, 10}));
  TdxRow& second = *column.GetRows().Add(std::make_unique<TdxRow>());
  second.Boxes().Add(NewBox(pos, pos, {0, 0, 800, 10}));
  second.Boxes().Add(NewBox<TdxSpaceBoxa>(pos, pos, {800, 0, 900, 10}));
  // The page's width counts the trailing space box up to 900, while the call on the rows leaves it
  // out and ends at the text's 800.
  EXPECT_EQ(TdxMaxWidthCalculator().GetMaxWidth(page), 900);
  EXPECT_EQ(TdxMaxWidthCalculator::GetMaxRight(column.GetRows()), 800);
  column.GetRows().Clear();
  // Without rows there is no box to measure and the width is 0.
  EXPECT_EQ(TdxMaxWidthCalculator().GetMaxWidth(page), 0);
}

}  // namespace
