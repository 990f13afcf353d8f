/*
 * Checks where the brackets of bookmarks and range permissions land in laid-out rows. Rows are
 * built by hand from boxes with known positions and edges, and a measurer giving ten units a
 * character makes each bracket's place easy to work out. A calculator walks the story's brackets
 * in step with the rows it is given, so rows go in document order and a Reset must come before
 * going back to earlier positions. The last test covers the box search by formatter position.
 */
#include "layout/zaDiveDizu.LayoutEngine.BookmarkBoxCalculator.h"

#include "LayoutTestBoxes.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// Ten units a character, within one run.
class TFixedMeasurer : public TdxGdiBoxMeasurer, public IdxBoxMeasurerProvider {
public:
  // The base constructor needs a graphics object before any member of this class exists, so it
  // comes from a function-local static, created on first use.
  explicit TFixedMeasurer(TdxCustomDocumentModel* AModel) : TdxGdiBoxMeasurer(AModel, Graphics()) {}
  using TdxBoxMeasurer::MeasureText;
  // Notes which piece table is current during the call, so that a test can tell what the
  // calculator had set. End offsets are inclusive, hence the + 1: offsets 0 to 1 measure 20.
  void MeasureText(TdxBoxInfo& AInfo) override {
    MeasuredIn = PieceTable();
    AInfo.SetSize({(AInfo.EndPos().Offset() - AInfo.StartPos().Offset() + 1) * 10, 12});
  }
  static TdxMeasureGraphics& Graphics() {
    static TdxMeasureGraphics graphics;
    return graphics;
  }
  // The measurer is its own provider, so one object serves for both roles.
  TdxBoxMeasurer& GetMeasurer() override { return *this; }
  TdxCustomPieceTable* MeasuredIn = nullptr;
};

// A story of ten digits in one run, laid out by rows of the given boxes
// (run, first offset, last offset, left, right).
class BookmarkBoxCalculatorTest : public ::testing::Test {
protected:
  struct TBox {
    int32_t Run, First, Last, Left, Right;
  };
  void SetUp() override {
    Story.InsertText(0, u"0123456789");
    // Set explicitly because under Auto the bookmarks get no boxes, as a later test shows.
    Model.BookmarkOptions().SetVisibility(TzaDiveDizuBookmarkVisibility::Visible);
  }
  std::unique_ptr<TdxRow> Row(std::initializer_list<TBox> ABoxes) const {
    auto row = std::make_unique<TdxRow>();
    for (const TBox& b : ABoxes)
      row->Boxes().Add(NewBox(TdxFormatterPosition(b.Run, b.First, 0), TdxFormatterPosition(b.Run, b.Last, 0),
                              TdxRect{b.Left, 0, b.Right, 12}));
    return row;
  }
  // Each bracket as (start?, x).
  static std::vector<std::pair<bool, int32_t>> Brackets(const TdxBookmarkBoxCollection& ABoxes) {
    std::vector<std::pair<bool, int32_t>> result;
    for (const auto& box : ABoxes) result.emplace_back(box->IsStart(), box->HorizontalPosition());
    return result;
  }

  // The order of the members matters: Story and Measurer are initialised from Model, so it must be
  // declared before them.
  TdxDocumentModel Model;
  TdxPieceTable& Story = *Model.GetPieceTable();
  TFixedMeasurer Measurer{&Model};
};

using TBrackets = std::vector<std::pair<bool, int32_t>>;

}  // namespace

TEST_F(BookmarkBoxCalculatorTest, BracketsSitAtTheMeasuredPlaceAndAtTheRightEdgeJustAfterABox) {
  // The bookmark covers positions 2 to 4, so its end bracket belongs at position 5, just past the
  // first box.
  Story.CreateBookmark(2, 3, u"Mark");
  TdxBookmarkBoxCalculator calculator(&Story, Measurer);
  // The paragraph mark's box follows after a gap.
  const auto row = Row({{0, 0, 4, 100, 150}, {1, 0, 0, 200, 210}});
  // Cleared so that the checks below can see both the switch to the story and the return to the
  // former value.
  Measurer.SetPieceTable(nullptr);
  calculator.Calculate(*row);
  // The start stands two characters into the box, at 100 + 20 = 120. The end takes the right edge
  // of the box before it, 150, and not 200, where the next box begins.
  EXPECT_EQ(Brackets(row->GetBookmarkBoxes()), (TBrackets{{true, 120}, {false, 150}}));
  EXPECT_EQ(row->GetBookmarkBoxes()[0]->Color(), Model.BookmarkOptions().Color());
  EXPECT_EQ(Measurer.MeasuredIn, &Story);  // switched to the story only while measuring
  EXPECT_EQ(Measurer.PieceTable(), nullptr);
}

TEST_F(BookmarkBoxCalculatorTest, TheWalkGoesOnFromRowToRowAndARowWithoutBracketsKeepsItsOwn) {
  Story.CreateBookmark(6, 2, u"Later");
  TdxBookmarkBoxCalculator calculator(&Story, Measurer);
  const auto first = Row({{0, 0, 4, 0, 50}});
  // A bracket put in beforehand at x = 7. The row covers positions 0 to 4 and the bookmark starts
  // at 6, so this box must survive the calculation.
  first->GetBookmarkBoxes().push_back(std::make_unique<TdxBookmarkStartBox>(nullptr, 7, 0));
  calculator.Calculate(*first);
  EXPECT_EQ(Brackets(first->GetBookmarkBoxes()), (TBrackets{{true, 7}}));
  const auto second = Row({{0, 5, 9, 0, 50}});
  calculator.Calculate(*second);
  // The row starts at position 5 and x = 0, so the brackets at positions 6 and 8 fall at 10 and
  // 30.
  EXPECT_EQ(Brackets(second->GetBookmarkBoxes()), (TBrackets{{true, 10}, {false, 30}}));
  // The walk has already gone past both brackets; Reset takes it back to the start, so the same
  // positions can be calculated for another row.
  calculator.Reset();
  const auto again = Row({{0, 5, 9, 0, 50}});
  calculator.Calculate(*again);
  EXPECT_EQ(again->GetBookmarkBoxes().size(), 2u);
}

TEST_F(BookmarkBoxCalculatorTest, BookmarksAreCalculatedOnlyWhenShownOrForAPdf) {
  Model.BookmarkOptions().SetVisibility(TzaDiveDizuBookmarkVisibility::Auto);
  Story.CreateBookmark(1, 1, u"_Hidden");
  TdxBookmarkBoxCalculator calculator(&Story, Measurer);
  const auto row = Row({{0, 0, 9, 0, 100}});
  calculator.Calculate(*row);
  EXPECT_TRUE(row->GetBookmarkBoxes().empty());
  calculator.SetExportToPdf(true);
  // No Reset is needed here: the call that produced no boxes did not use up the brackets.
  calculator.Calculate(*row);
  EXPECT_EQ(row->GetBookmarkBoxes().size(), 2u);  // hidden ones too
}

TEST_F(BookmarkBoxCalculatorTest, PermissionBracketsTakeTheHighlightColourUnderProtection) {
  TdxRangePermissionInfo everyone;
  everyone.SetGroup(u"Everyone");
  Story.ApplyDocumentPermission(3, 4, everyone);
  TdxRangePermissionBoxCalculator calculator(&Story, Measurer);
  const auto open = Row({{0, 0, 9, 0, 100}});
  calculator.Calculate(*open);
  // Asserted rather than expected, since the lines below index into the collection.
  ASSERT_EQ(open->GetRangePermissionBoxes().size(), 2u);
  EXPECT_TRUE(open->GetBookmarkBoxes().empty());
  EXPECT_EQ(open->GetRangePermissionBoxes()[0]->Color(), Model.RangePermissionOptions().BracketsColor());
  Model.ProtectionProperties().SetEnforceProtection(true);
  Model.ProtectionProperties().SetProtectionType(TdxDocumentProtectionType::ReadOnly);
  // The first row used up both permission brackets, so the walk must start over to meet them again
  // under the new protection settings.
  calculator.Reset();
  const auto protectedRow = Row({{0, 0, 9, 0, 100}});
  calculator.Calculate(*protectedRow);
  ASSERT_EQ(protectedRow->GetRangePermissionBoxes().size(), 2u);
  EXPECT_EQ(protectedRow->GetRangePermissionBoxes()[1]->Color(),
            Model.RangePermissionOptions().HighlightBracketsColor());
}

// The boxes cover run 0, offsets 0 to 4, and run 2, offsets 0 to 3, both ends included. A position
// in run 1 lies in neither and gives 1, the index at which a box for it would be inserted.
TEST(BoxAndFormatterPositionComparable, FindsTheCoveringBoxOrWhereOneWouldGo) {
  TdxBoxCollection boxes;
  boxes.Add(NewBox(TdxFormatterPosition(0, 0, 0), TdxFormatterPosition(0, 4, 0)));
  boxes.Add(NewBox(TdxFormatterPosition(2, 0, 0), TdxFormatterPosition(2, 3, 0)));
  // Past the last box: the count.
  const std::pair<TdxFormatterPosition, int32_t> cases[] = {
      {{0, 3, 0}, 0}, {{2, 3, 0}, 1}, {{1, 0, 0}, 1}, {{3, 0, 0}, 2}};
  for (const auto& [position, expected] : cases) EXPECT_EQ(boxes.BinarySearchBoxIndex(position), expected);
}
