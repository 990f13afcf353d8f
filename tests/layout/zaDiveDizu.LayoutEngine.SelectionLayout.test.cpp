/*
 * Checks the items that represent a selection: handles and an anchor mark for objects, and
 * rectangles for parts of rows. An object item is built over a view, and its Update computes the
 * geometry and adds the hot zones to that view, where the tests read them. Update therefore has to
 * run before zones, anchor or bounds are looked at, and the hit-test transform is set before it so
 * that the zones can receive it. Row items work from two layout positions instead, which must
 * already be resolved down to the row.
 */
#include "layout/zaDiveDizu.LayoutEngine.SelectionLayout.h"

#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Unicode.h"

#include "LayoutTestBoxes.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeindex>
#include <vector>

namespace {

// The view as the selection items see it: a model, its own layout and the selection layout.
class TTestSelectionLayoutView : public IdxSelectionLayoutView {
public:
  explicit TTestSelectionLayoutView(TdxCustomDocumentModel* ADocumentModel)
      : FDocumentModel(ADocumentModel), FDocumentLayout(ADocumentModel) {}
  TdxCustomDocumentModel* GetDocumentModel() const override { return FDocumentModel; }
  TdxDocumentLayout& DocumentLayout() override { return FDocumentLayout; }
  // The view takes ownership of the zones, so they stay alive after the item that created them has
  // gone.
  void AddHotZone(std::unique_ptr<TdxHotZone> AHotZone) override { HotZones.Add(std::move(AHotZone)); }
  IdxGestureStateIndicator* GetGestureStateIndicator() const override { return GestureStateIndicator; }

  // Null unless a test sets it, so items built on this view get no gesture indicator.
  IdxGestureStateIndicator* GestureStateIndicator = nullptr;
  TdxHotZoneCollection HotZones;

private:
  TdxCustomDocumentModel* FDocumentModel;
  TdxDocumentLayout FDocumentLayout;
};

class SelectionLayoutTest : public ::testing::Test {
protected:
  // Ten characters give positions 0 to 9, the range that the box in LayOutOneRow covers.
  SelectionLayoutTest() { Story.InsertText(0, u"0123456789"); }

  // Converts at the model's screen resolution, as does its counterpart below, so that sizes can be
  // stated in whole pixels whatever the layout unit is.
  int32_t Pixels(int32_t ALayoutUnits) const {
    return Model.LayoutUnitConverter().LayoutUnitsToPixels(ALayoutUnits, Model.ScreenDpi());
  }
  int32_t LayoutUnits(int32_t APixels) const {
    return Model.LayoutUnitConverter().PixelsToLayoutUnits(APixels, Model.ScreenDpi());
  }
  // A page with one row of one box over the story's text, at (100, 40).
  void LayOutOneRow() {
    TdxPage& page = *View.DocumentLayout().Pages().Add(std::make_unique<TdxPage>());
    TdxColumn& column = *page.Areas().Add(std::make_unique<TdxPageArea>(&Story))->Columns().Add(std::make_unique<TdxColumn>());
    TdxRow& row = *column.GetRows().Add(std::make_unique<TdxRow>());
    // The row starts further left and higher than its box and ends further right, so a result
    // shows whether an edge came from the row or from the box.
    row.SetBounds({90, 30, 500, 60});
    row.Boxes().Add(NewBox(TdxFormatterPosition(0, 0, 0), TdxFormatterPosition(0, 9, 0), TdxRect{100, 40, 200, 60}));
  }
  // Lists the zones in the order in which they were added. The pointers do not own them and become
  // invalid when View.HotZones is replaced.
  std::vector<TdxHotZone*> HotZones() {
    std::vector<TdxHotZone*> result;
    TdxHotZoneCollection& zones = View.HotZones;
    for (int32_t i = 0; i < zones.Count(); ++i) result.push_back(zones.GetItem(i));
    return result;
  }

  // Model has to be declared first: Story refers into it and View keeps a pointer to it, and
  // members are destroyed in reverse order.
  TdxDocumentModel Model;
  TdxPieceTable& Story = *Model.GetPieceTable();
  TTestSelectionLayoutView View{&Model};
};

// Six pixels are rounded up to 7 and seven stay as they are; an odd size leaves one pixel exactly
// in the middle. The item spans a single position, 3 to 4, because an object takes up one place in
// the text.
TEST_F(SelectionLayoutTest, AHandleIsAnOddNumberOfPixels) {
  TdxTextBox box;
  const auto item = TdxRectangularObjectSelectionLayout::CreateResizableLayout(&View, &box, 3, &Story);
  EXPECT_EQ(item->LogStart(), 3);
  EXPECT_EQ(item->LogEnd(), 4);
  EXPECT_TRUE(item->GetResizable());
  EXPECT_EQ(Pixels(item->AlignSizeToPixel(LayoutUnits(6))), 7);
  EXPECT_EQ(Pixels(item->AlignSizeToPixel(LayoutUnits(7))), 7);
  EXPECT_EQ(Pixels(item->HotZoneSize()) % 2, 1);
}

TEST_F(SelectionLayoutTest, ANarrowBoxGetsHandlesOnARectangleThreeHandlesWideAroundItsCentre) {
  TdxTextBox probe;
  const int32_t size = TdxResizableRectangularObjectSelectionLayout(&View, &Story, 0, &probe).HotZoneSize();
  struct TCase {
    int32_t Width, Left, Right;
  };
  // The amount by which a box 10 units wide falls short of three handles. Half of it goes to the
  // left and the rest to the right. With a size of 21, d is 53, the left edge moves to 1000 - 26 =
  // 974 and the right one to 974 + 63 = 1037. A box exactly three handles wide keeps its edges.
  const int32_t d = 3 * size - 10;
  for (const TCase& c : {TCase{10, 1000 - d / 2, 1000 - d / 2 + 3 * size}, TCase{3 * size, 1000, 1000 + 3 * size}}) {
    SCOPED_TRACE(c.Width);
    // The view is shared by both cases, so the zones of the first are dropped before the second
    // adds its own.
    View.HotZones = {};
    TdxTextBox box;
    // At four handles high the box needs no widening vertically, so the handles stay on its top
    // edge at 500.
    box.SetBounds(TdxRect::CreateSize(1000, 500, c.Width, 4 * size));
    TdxResizableRectangularObjectSelectionLayout item(&View, &Story, 0, &box);
    ASSERT_TRUE(item.Update());
    // The zones are drawn a fifth larger than HotZoneSize and then aligned to an odd number of
    // pixels: 21 gives 25 before alignment.
    const int32_t handle = item.AlignSizeToPixel(size * 6 / 5);
    const std::vector<TdxHotZone*> zones = HotZones();
    ASSERT_EQ(zones.size(), 8u);
    EXPECT_EQ(zones[0]->Bounds(), TdxResizableRectangularObjectSelectionLayout::RectangleFromCenter(c.Left, 500, handle));
    // The right edge is exclusive, so the handle is centred on the last unit inside it.
    EXPECT_EQ(zones[1]->Bounds(), TdxResizableRectangularObjectSelectionLayout::RectangleFromCenter(c.Right - 1, 500, handle));
    EXPECT_EQ(zones[1]->Bounds().Width(), handle);
  }
}

// The order is part of the contract checked here: the rotation zone comes before the corners, and
// the corners before the edge middles. A plain text box, as in the test above, gets the eight
// resize zones only.
TEST_F(SelectionLayoutTest, AFloatingObjectGetsTheRotationZoneFirstThenTheEightResizeZonesInOrder) {
  LayOutOneRow();
  TdxFloatingObjectBox box(&Story, TdxRect::CreateSize(1000, 500, 400, 300));
  box.SetRotationAngle(30);
  const auto item = TdxRectangularObjectSelectionLayout::CreateResizableLayout(&View, &box, 3, &Story);
  item->SetHitTestTransform(box.CreateBackwardTransformUnsafe());
  ASSERT_TRUE(item->Update());
  const std::vector<TdxHotZone*> zones = HotZones();
  const std::vector<std::type_index> expected = {
      typeid(TdxRectangularObjectRotationHotZone),     typeid(TdxRectangularObjectTopLeftHotZone),
      typeid(TdxRectangularObjectTopRightHotZone),     typeid(TdxRectangularObjectBottomLeftHotZone),
      typeid(TdxRectangularObjectBottomRightHotZone),  typeid(TdxRectangularObjectTopMiddleHotZone),
      typeid(TdxRectangularObjectBottomMiddleHotZone), typeid(TdxRectangularObjectMiddleLeftHotZone),
      typeid(TdxRectangularObjectMiddleRightHotZone)};
  ASSERT_EQ(zones.size(), expected.size());
  for (size_t i = 0; i < zones.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(std::type_index(typeid(*zones[i])), expected[i]);
    const TdxRect b = zones[i]->Bounds();
    // The touch area reaches 75 units beyond the zone on each side.
    EXPECT_EQ(zones[i]->ExtendedBounds(), (TdxRect{b.Left - 75, b.Top - 75, b.Right + 75, b.Bottom + 75}));
    // The zones share the item's transform by pointer; they have no copies of their own.
    EXPECT_EQ(zones[i]->HitTestTransform(), item->HitTestTransform());
  }
  ASSERT_NE(item->HitTestTransform(), nullptr);
  auto& rotation = static_cast<TdxRectangularObjectRotationHotZone&>(*zones[0]);
  // The line to the rotation handle meets the box at the middle of its top edge: 1000 + 400 / 2 =
  // 1200, at y = 500.
  EXPECT_EQ(rotation.LineEnd(), (TdxPoint{1200, 500}));

  // The anchor mark: 30 x 30 at the top-left of the anchor row's first box.
  ASSERT_NE(item->Anchor(), nullptr);
  EXPECT_EQ(item->Anchor()->AnchorBounds(), (TdxRect{100, 40, 130, 70}));
  EXPECT_TRUE(item->Anchor()->HitTest(3, {100, 40}));
  // The right edge of the mark is exclusive, so 130 is already a miss.
  EXPECT_FALSE(item->Anchor()->HitTest(3, {130, 40}));
}

// No page has been laid out, so position 3 lies in no row. Update still succeeds and only the mark
// is left out. The box is not rotated either, which is why it has no backward transform.
TEST_F(SelectionLayoutTest, AnObjectOutsideTheLaidOutRowsHasNoAnchorMark) {
  TdxFloatingObjectBox box(&Story, TdxRect::CreateSize(0, 0, 400, 300));
  const auto item = TdxRectangularObjectSelectionLayout::CreateResizableLayout(&View, &box, 3, &Story);
  ASSERT_TRUE(item->Update());
  EXPECT_EQ(item->Anchor(), nullptr);
  EXPECT_EQ(box.CreateBackwardTransformUnsafe(), nullptr);
}

TEST_F(SelectionLayoutTest, APlainObjectItemIsHitThroughItsHotZonesOnly) {
  TdxTextBox box;
  TdxRectangularObjectSelectionLayout item(&View, &Story, 0, &box);
  EXPECT_FALSE(item.GetResizable());
  // The exception is caught by hand, not with EXPECT_THROW, so that its message can be compared.
  // Reaching ADD_FAILURE means that nothing was thrown.
  try {
    item.HitTest(0, {0, 0});
    ADD_FAILURE() << "no error";
  } catch (const TdxNotImplementedException& e) {
    EXPECT_EQ(Utf16ToUtf8(e.Message()), "Not implemented!");
  }
}

TEST_F(SelectionLayoutTest, RowItemsSpanTheirCharactersOrTheWholeRow) {
  LayOutOneRow();
  TdxDocumentLayoutPosition start(&View.DocumentLayout(), &Story, 2);
  ASSERT_TRUE(start.Update(View.DocumentLayout().Pages(), TdxDocumentLayoutDetailsLevel::Row));
  // Copied after Update, so the end position already knows the same page and row; only the
  // character differs.
  TdxDocumentLayoutPosition end(start);
  const TdxReference<TdxCharacterBox> first(new TdxCharacterBox);
  first->SetBounds({120, 40, 130, 60});
  const TdxReference<TdxCharacterBox> last(new TdxCharacterBox);
  last->SetBounds({150, 42, 160, 58});
  start.SetCharacter(first.Get());
  end.SetCharacter(last.Get());
  TdxPage* page = start.Page();

  TdxRowSelectionLayout characters(start, page, end);
  ASSERT_TRUE(characters.Update());
  // The left and top come from the first character, the right and bottom from the last. The bottom
  // is therefore 58, although the first character reaches down to 60.
  EXPECT_EQ(characters.Bounds(), (TdxRect{120, 40, 160, 58}));
  EXPECT_TRUE(characters.HitTest(2, {120, 40}));
  EXPECT_FALSE(characters.HitTest(2, {160, 40}));

  TdxEntireRowSelectionLayout row(start, page, end);
  ASSERT_TRUE(row.Update());
  // The characters no longer matter: the item spans the row's boxes from 100 to 200 and takes its
  // top and bottom, 30 and 60, from the row itself.
  EXPECT_EQ(row.Bounds(), (TdxRect{100, 30, 200, 60}));

  TdxSelectionLayoutItemList list;
  list.Add(std::make_shared<TdxEntireRowSelectionLayout>(start, page, end));
  TdxSelectionLayoutItemList all;
  all.Add(std::make_shared<TdxRowSelectionLayout>(start, page, end));
  all.AddRange(list);
  EXPECT_EQ(all.Count(), 2);
  // AddRange shares the items: the last entry is the very item held by the other list, not a copy.
  EXPECT_EQ(all.Last(), list.First());
  EXPECT_EQ(all.First()->ClassType(), typeid(TdxRowSelectionLayout));
}

}  // namespace
