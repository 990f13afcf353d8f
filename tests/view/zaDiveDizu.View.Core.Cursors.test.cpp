#include "view/zaDiveDizu.View.Core.Cursors.h"

#include "TestDiveDizuViewFixture.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "layout/zaDiveDizu.LayoutEngine.HitTest.h"
#include "view/zaDiveDizu.View.Core.SelectionLayout.h"

#include <gtest/gtest.h>

#include <set>

namespace velmo::test {
namespace {

using TLevel = TdxDocumentLayoutDetailsLevel;

TEST(EditorCursors, AreRegisteredUnderTheirNumbersWithTheirHotSpots) {
  struct TCase { TCursor Number; TdxPoint HotSpot; };
  const TCase cases[] = {
      {TzaDiveDizuCursors::BeginRotate(), {10, 10}},       {TzaDiveDizuCursors::IBeamItalic(), {15, 16}},
      {TzaDiveDizuCursors::ResizeTableColumn(), {15, 15}}, {TzaDiveDizuCursors::ResizeTableRow(), {15, 16}},
      {TzaDiveDizuCursors::SelectRow(), {31, 0}},          {TzaDiveDizuCursors::Rotate(), {10, 10}},
      {TzaDiveDizuCursors::SelectTableColumn(), {15, 30}}, {TzaDiveDizuCursors::SelectTableCell(), {30, 1}},
  };
  TzaDiveDizuCursors::Register();
  TCursor expected = 4401;
  for (const TCase& c : cases) {
    EXPECT_EQ(c.Number, expected++);
    const auto cursor = FindRegisteredCursor(c.Number);
    ASSERT_NE(cursor, nullptr) << c.Number;
    EXPECT_EQ(cursor->HotSpot, c.HotSpot) << c.Number;
    EXPECT_EQ(cursor->Image.Width, 32);
    EXPECT_EQ(cursor->Image.Height, 32);
    // Monochrome: black, white and see-through, and something drawn.
    const std::set<uint32_t> colours(cursor->Image.Pixels.begin(), cursor->Image.Pixels.end());
    for (uint32_t colour : colours) EXPECT_TRUE(colour == 0 || colour == 0xFF000000 || colour == 0xFFFFFFFF) << colour;
    EXPECT_TRUE(colours.count(0xFF000000)) << c.Number;
  }
  TzaDiveDizuCursors::Unregister();
  for (const TCase& c : cases) EXPECT_EQ(FindRegisteredCursor(c.Number), nullptr);
}

TEST(EditorCursors, TheSystemCursorsKeepTheirNumbers) {
  EXPECT_EQ(TzaDiveDizuCursors::Default(), 0);
  EXPECT_EQ(TzaDiveDizuCursors::Cross(), -3);
  EXPECT_EQ(TzaDiveDizuCursors::IBeam(), -4);
  EXPECT_EQ(TzaDiveDizuCursors::SizeNESW(), -6);
  EXPECT_EQ(TzaDiveDizuCursors::SizeNS(), -7);
  EXPECT_EQ(TzaDiveDizuCursors::SizeNWSE(), -8);
  EXPECT_EQ(TzaDiveDizuCursors::SizeWE(), -9);
  EXPECT_EQ(TzaDiveDizuCursors::WaitCursor(), -11);
  EXPECT_EQ(TzaDiveDizuCursors::Hand(), -21);
  EXPECT_EQ(TzaDiveDizuCursors::SizeAll(), -22);
}

// The selection manager's answers, set by each test.
class TRules : public IdxMouseCursorSelectionRules {
public:
  bool ShouldSelectCommentMoreButton(const TzaDiveDizuHitTestResult&) override { return CommentMoreButton; }
  bool ShouldSelectComment(const TzaDiveDizuHitTestResult&) override { return Comment; }
  bool ShouldSelectFloatingObject(const TzaDiveDizuHitTestResult&) override { return FloatingObject; }
  bool ShouldResizeTableRow(IdxInnerControl&, const TzaDiveDizuHitTestResult&) override { return TableRowBorder; }
  bool ShouldResizeTableCellsHorizontally(IdxInnerControl&, const TzaDiveDizuHitTestResult&) override {
    return TableColumnBorder;
  }
  bool ShouldSelectEntireTableRow(const TzaDiveDizuHitTestResult&) override { return TableRow; }
  bool ShouldSelectEntireTableCell(const TzaDiveDizuHitTestResult&) override { return TableCell; }
  bool ShouldSelectEntireTableColumn(const TzaDiveDizuHitTestResult&) override { return TableColumn; }
  bool ShouldSelectEntireRow(const TzaDiveDizuHitTestResult&) override { return EntireRow; }

  bool CommentMoreButton = false, Comment = false, FloatingObject = false, TableRowBorder = false,
       TableColumnBorder = false, TableRow = false, TableCell = false, TableColumn = false, EntireRow = false;
};

class MouseCursorCalculatorTest : public TViewTest {
protected:
  // "ab" upright, "cd" italic.
  void TypeUprightAndItalic() {
    SetParagraphs({u"abcd"});
    Split(0, 0, 2);
    Update([&] { Run(1).GetCharacterProperties()->SetFontItalic(true); });
    FormatAndShow();
  }
  std::unique_ptr<TzaDiveDizuHitTestResult> HitAt(int32_t ALogPosition) {
    auto result = std::make_unique<TzaDiveDizuHitTestResult>(&View->DocumentLayout(), &Story());
    result->SetLogPosition(ALogPosition);
    EXPECT_TRUE(result->Update(View->DocumentLayout().Pages(), TLevel::Character));
    const TdxRect bounds = result->Character()->Bounds();
    result->SetLogicalPoint({bounds.Left + bounds.Width() / 2, bounds.Top + bounds.Height() / 2});
    return result;
  }
  TdxMouseCursorCalculator Calculator() { return TdxMouseCursorCalculator(*View); }
  TdxMouseCursorCalculator CalculatorWithRules() {
    return TdxMouseCursorCalculator(*View, [this](TdxPieceTable&) { return std::make_unique<TRules>(Rules); });
  }

  TRules Rules;
};

TEST_F(MouseCursorCalculatorTest, ItalicTextOutsideTheSelectionShowsTheItalicIBeam) {
  TypeUprightAndItalic();
  EXPECT_EQ(Calculator().CalculateCore(*HitAt(2)), TzaDiveDizuCursors::IBeamItalic());
  EXPECT_EQ(Calculator().CalculateCore(*HitAt(1)), TzaDiveDizuCursors::IBeam());
}

TEST_F(MouseCursorCalculatorTest, SelectedTextShowsTheArrow) {
  TypeUprightAndItalic();
  Select(1, 3);
  View->SelectionLayout().Invalidate();
  EXPECT_EQ(Calculator().CalculateCore(*HitAt(2)), TzaDiveDizuCursors::Default());
  EXPECT_EQ(Calculator().CalculateCore(*HitAt(3)), TzaDiveDizuCursors::IBeamItalic());
}

TEST_F(MouseCursorCalculatorTest, AResultWithoutABoxCountsAsInsideTheSelection) {
  TypeUprightAndItalic();
  TzaDiveDizuHitTestResult result(&View->DocumentLayout(), &Story());
  EXPECT_EQ(Calculator().CalculateCharacterMouseCursor(result), TzaDiveDizuCursors::Default());
}

class MouseCursorOverPictureTest : public MouseCursorCalculatorTest {
protected:
  // A result at the centre of the selection's first handle (top left).
  std::unique_ptr<TzaDiveDizuHitTestResult> AtFirstHandle() {
    auto result = HitAt(1);
    const TdxRect handle = View->SelectionLayout().GetItem(0).HotZones().GetItem(0)->Bounds();
    result->SetLogicalPoint({handle.Left + handle.Width() / 2, handle.Top + handle.Height() / 2});
    return result;
  }
};

TEST_F(MouseCursorOverPictureTest, AHandleShowsItsSizingCursorUnlessTheControlIsReadOnly) {
  ShowSelectedPicture();
  EXPECT_EQ(Calculator().CalculateCore(*AtFirstHandle()), TzaDiveDizuCursors::SizeNWSE());
  Control.SetReadOnly(true);
  EXPECT_EQ(Calculator().CalculateHotZoneCursor(*AtFirstHandle()), TzaDiveDizuCursors::Default());
}

TEST_F(MouseCursorOverPictureTest, TheSelectionLayoutFindsTheHandleUnderAPoint) {
  ShowSelectedPicture();
  TdxHotZone* first = View->SelectionLayout().GetItem(0).HotZones().GetItem(0);
  EXPECT_EQ(View->SelectionLayout().CalculateHotZone(*AtFirstHandle(), *View), first);
  auto far = HitAt(0);
  far->SetLogicalPoint({-100000, -100000});
  EXPECT_EQ(View->SelectionLayout().CalculateHotZone(*far, *View), nullptr);
}

TEST_F(MouseCursorCalculatorTest, AFloatingObjectShowsTheMoveCursorOrInAReadOnlyControlTheTextCursor) {
  TypeUprightAndItalic();
  Rules.FloatingObject = true;
  EXPECT_EQ(CalculatorWithRules().CalculateCore(*HitAt(1)), TzaDiveDizuCursors::SizeAll());
  Control.SetReadOnly(true);
  EXPECT_EQ(CalculatorWithRules().CalculateCore(*HitAt(1)), TzaDiveDizuCursors::IBeam());
}

TEST_F(MouseCursorCalculatorTest, TheFirstRuleThatHoldsDecides) {
  TypeUprightAndItalic();
  struct TCase { bool TRules::*Rule; TCursor Cursor; };
  // In the order the rules are asked: each case adds its rule to those after it. (A
  // floating object is asked before the table rules, with the comments.)
  const TCase cases[] = {
      {&TRules::EntireRow, TzaDiveDizuCursors::SelectRow()},
      {&TRules::TableColumn, TzaDiveDizuCursors::SelectTableColumn()},
      {&TRules::TableCell, TzaDiveDizuCursors::SelectTableCell()},
      {&TRules::TableRow, TzaDiveDizuCursors::SelectRow()},
      {&TRules::TableColumnBorder, TzaDiveDizuCursors::ResizeTableColumn()},
      {&TRules::TableRowBorder, TzaDiveDizuCursors::ResizeTableRow()},
      {&TRules::Comment, TzaDiveDizuCursors::IBeam()},
      {&TRules::CommentMoreButton, TzaDiveDizuCursors::Hand()},
  };
  for (const TCase& c : cases) {
    Rules.*c.Rule = true;
    EXPECT_EQ(CalculatorWithRules().CalculateCore(*HitAt(2)), c.Cursor);
  }
}

}  // namespace
}  // namespace velmo::test
