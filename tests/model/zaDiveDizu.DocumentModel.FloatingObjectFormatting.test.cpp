/*
 * Covers the formatting of floating objects and their stacking order. The first part changes
 * properties through an anchor run and watches the value, its use bit and the number of history
 * steps. It also checks picture scaling and the text box and shape properties. The second part
 * runs the z-order manager on plain stub objects, then through a model whose objects sit in two
 * stories. A use bit is separate from its value: it can be set while the value equals the default,
 * and cleared while the value stays.
 */
#include "model/zaDiveDizu.DocumentModel.FloatingObjectFormatting.h"

#include "model/TestFullDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.History.IndexChangedHistoryItem.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace velmo::test;
using U = TdxUseFloatingObjectOption;

namespace {

class FloatingObjectProperties : public ::testing::Test {
protected:
  void SetUp() override {
    Anchor = Model.GetPieceTable()->InsertFloatingObjectAnchor(0);
    // Inserting the anchor is itself recorded, so the history is emptied to make Steps count the
    // test's own changes.
    Model.History()->Clear();
  }
  TdxFloatingObjectProperties& Properties() { return Anchor->GetFloatingObjectProperties(); }
  int32_t Steps() const { return Model.History()->GetCount(); }
  // Gives the change actions of the newest history item as bits. If that item is not an index
  // change the result is all ones, which none of the expected values matches.
  uint64_t LastActions() const {
    auto* item = dynamic_cast<TdxIndexChangedHistoryItemCore*>(Model.History()->GetCurrent());
    return item ? item->ChangeActions().ToBits() : ~0ull;
  }
  bool Used(U AOption) { return Properties().UseVal(AOption); }

  TdxDocumentModel Model;
  TdxFloatingObjectAnchorRun* Anchor = nullptr;
};

}  // namespace

TEST_F(FloatingObjectProperties, ANewObjectHasTheDefaultsAndNoUseBit) {
  EXPECT_EQ(Properties().GetTextWrapType(), TdxFloatingObjectTextWrapType::None);
  EXPECT_EQ(Properties().GetTextWrapSide(), TdxFloatingObjectTextWrapSide::Both);
  EXPECT_EQ(Properties().GetHorizontalPositionType(), TzaDiveDizuShapeRelativeHorizontalPosition::Page);
  EXPECT_EQ(Properties().GetActualSize(), (TdxSize{0, 0}));
  EXPECT_EQ(Properties().GetRelativeWidth(), TdxFloatingObjectRelativeWidth::CreateEmpty());
  EXPECT_FALSE(Properties().GetLockAspectRatio());
  EXPECT_EQ(Properties().GetInfo().Options().Value().ToBits(), 0u);
  EXPECT_FALSE(Properties().GetCanPutTextAtLeft());
}

TEST_F(FloatingObjectProperties, AnEqualValueWithItsBitClearSetsTheBitOnce) {
  // Zero is already the stored distance, so this call changes nothing but the use bit, and that
  // alone is worth a history step. The second call finds both value and bit in place and adds
  // none.
  Properties().SetLeftDistance(0);
  EXPECT_TRUE(Properties().GetUseLeftDistance());
  EXPECT_EQ(Steps(), 1);
  EXPECT_EQ(LastActions(), 0x4001Bu);
  Properties().SetLeftDistance(0);
  EXPECT_EQ(Steps(), 1);
  // The stacking values act on a new value only.
  Properties().SetZOrder(0);
  // Both calls pass the current value, so neither sets a use bit and the count stays at 1.
  Properties().SetIsBehindDoc(false);
  EXPECT_FALSE(Used(U::UseZOrder));
  EXPECT_FALSE(Used(U::UseIsBehindDoc));
  EXPECT_EQ(Steps(), 1);
  Properties().SetZOrder(3);
  EXPECT_EQ(Properties().GetZOrder(), 3);
  EXPECT_EQ(Steps(), 2);
}

TEST_F(FloatingObjectProperties, LockingReportsOnlyContentChanged) {
  Properties().SetLocked(true);
  EXPECT_EQ(LastActions(), 0x80u);
  Properties().SetLockAspectRatio(true);
  EXPECT_EQ(LastActions(), 0x80u);
  // The wrap type affects more than the content flag, so its actions match those of a distance
  // change.
  Properties().SetTextWrapType(TdxFloatingObjectTextWrapType::Square);
  EXPECT_EQ(LastActions(), 0x4001Bu);
  EXPECT_TRUE(Properties().GetCanPutTextAtLeft());
  EXPECT_TRUE(Properties().GetCanPutTextAtRight());
}

TEST_F(FloatingObjectProperties, AnActualSizeClearsTheRelativeSizesAndSidesKeepTheirPartner) {
  Properties().SetRelativeWidth(TdxFloatingObjectRelativeWidth::Create(TdxFloatingObjectRelativeFromHorizontal::Page, 50000));
  Properties().SetRelativeHeight(TdxFloatingObjectRelativeHeight::Create(TdxFloatingObjectRelativeFromVertical::Page, 50000));
  // The size equals the default, yet it still has to mark the actual size as used and drop both
  // relative sizes.
  Properties().SetActualSize({0, 0});
  EXPECT_TRUE(Used(U::UseActualSize));
  EXPECT_FALSE(Properties().GetUseRelativeWidth());
  EXPECT_FALSE(Properties().GetUseRelativeHeight());
  // The exclusion works one way: a relative width set afterwards does not clear the actual size
  // bit.
  Properties().SetRelativeWidth(TdxFloatingObjectRelativeWidth::Create(TdxFloatingObjectRelativeFromHorizontal::Margin, 1));
  EXPECT_TRUE(Used(U::UseActualSize));
  Properties().SetOffset({7, 8});
  // Writing one coordinate must read the other one back first, so {7, 8} becomes {7, 9}.
  Properties().SetOffsetY(9);
  EXPECT_EQ(Properties().GetOffset(), (TdxPoint{7, 9}));
  const int32_t steps = Steps();
  // X is already 7 and its bit is set, so no step is added.
  Properties().SetOffsetX(7);
  EXPECT_EQ(Steps(), steps);
}

TEST_F(FloatingObjectProperties, WithoutFloatingObjectsOnlyTheUseBitChanges) {
  // With the capability disabled the value is dropped, but the use bit is still recorded as one
  // step.
  Model.GetDocumentCapabilities()->SetFloatingObjects(TdxDocumentCapability::Disabled);
  Properties().SetTextWrapType(TdxFloatingObjectTextWrapType::Square);
  EXPECT_EQ(Properties().GetTextWrapType(), TdxFloatingObjectTextWrapType::None);
  EXPECT_TRUE(Properties().GetUseTextWrapType());
  EXPECT_EQ(Steps(), 1);
}

TEST_F(FloatingObjectProperties, WithHistoryDisabledASizeChangeLeavesNoStep) {
  // The flag suppresses recording only; the new size is applied all the same.
  Properties().FDisableHistory = true;
  Properties().SetActualSize({100, 200});
  EXPECT_EQ(Properties().GetActualSize(), (TdxSize{100, 200}));
  EXPECT_EQ(Steps(), 0);
}

TEST_F(FloatingObjectProperties, ANegativeScaleOfAPictureSetsTheWidthAsItsMagnitude) {
  TdxOfficeImageReference picture(&Model.ImageCache(), Model.ImageCache().FindOrAdd(std::make_unique<TdxOfficeImage>()));
  auto content = std::make_unique<TdxPictureFloatingObjectContent>(*Anchor, picture);
  content->SetOriginalSize({200, 100});
  Anchor->SetContent(std::move(content));
  Anchor->SetActualSize({40, 30});
  // Setting the content and size adds steps of its own, so the history is cleared before the scale
  // is tested.
  Model.History()->Clear();
  // The sign is dropped: 50 percent of the original width 200 is 100, while the height keeps its
  // 30.
  Anchor->SetScaleX(-50);
  EXPECT_EQ(Anchor->GetActualSize(), (TdxSize{100, 30}));
  EXPECT_EQ(Anchor->GetScaleX(), 50);
  // The width is already 100, so this adds no second step.
  Anchor->SetScaleX(50);
  EXPECT_EQ(Steps(), 1);
  // Without a picture the scales read 100.
  Anchor->SetContent(std::make_unique<TdxEmptyFloatingObjectContent>(Anchor));
  EXPECT_EQ(Anchor->GetScaleY(), 100);
}

TEST_F(FloatingObjectProperties, TextBoxAndShapeFamiliesStartAtTheirDefaults) {
  TdxTextBoxContentType& story = *TdxTextBoxContentType::CreateStory(Model);
  auto content = std::make_unique<TdxTextBoxFloatingObjectContent>(*Anchor, story);
  // The reference stays valid after the move below, because moving the unique_ptr hands over
  // ownership without moving the object.
  TdxTextBoxProperties& textBox = content->TextBoxProperties();
  Anchor->SetContent(std::move(content));
  EXPECT_EQ(textBox.GetLeftMargin(), 144);
  EXPECT_EQ(textBox.GetRightMargin(), 144);
  EXPECT_EQ(textBox.GetTopMargin(), 72);
  EXPECT_EQ(textBox.GetBottomMargin(), 72);
  EXPECT_TRUE(textBox.GetWrapText());
  EXPECT_FALSE(textBox.GetResizeShapeToFitText());
  EXPECT_EQ(textBox.GetVerticalAlignment(), TdxVerticalAlignment::Top);
  // Equal to the default margin, so the use bit is the visible effect.
  textBox.SetLeftMargin(144);
  textBox.SetUpright(true);
  EXPECT_TRUE(textBox.GetUseLeftMargin());
  // ResetAllUse clears the bits and keeps the values, so upright still reads true; Reset brings
  // back the default values.
  textBox.ResetAllUse();
  EXPECT_FALSE(textBox.GetUseUpright());
  EXPECT_TRUE(textBox.GetUpright());
  textBox.Reset();
  EXPECT_FALSE(textBox.GetUpright());

  TdxShape& shape = Anchor->GetShape();
  // Zero is passed so that the use bit is what shows the colour has been set.
  shape.SetFillColor(0);
  shape.SetRotation(5);
  EXPECT_TRUE(shape.GetUseFillColor());
  // Clears just the two named bits, and the rotation of 5 survives until Reset.
  shape.ResetUse(TdxShapeOptions::TSet{TdxUsedShapeOption::UseFillColor, TdxUsedShapeOption::UseRotation});
  EXPECT_FALSE(shape.GetUseRotation());
  EXPECT_EQ(shape.GetRotation(), 5);
  shape.Reset();
  EXPECT_EQ(shape.GetRotation(), 0);
}

// ---- stacking ----

namespace {

// Minimal object for the manager: it stores the two stacking values and records no history.
class TZOrdered : public IdxZOrderedObject {
public:
  TZOrdered(int32_t AZOrder, bool ABehind) : FZOrder(AZOrder), FBehind(ABehind) {}
  bool GetIsBehindDoc() const override { return FBehind; }
  void SetIsBehindDoc(const bool& AValue) override { FBehind = AValue; }
  int32_t GetZOrder() const override { return FZOrder; }
  void SetZOrder(const int32_t& AValue) override { FZOrder = AValue; }

private:
  int32_t FZOrder;
  bool FBehind;
};

// Owns the objects and the pointer list the manager works on, so results are read back in the
// original order.
struct TStack {
  explicit TStack(const std::vector<int32_t>& AZOrders, const std::vector<bool>& ABehind = {}) {
    // A shorter ABehind is allowed; objects past its end are in front of the text.
    for (size_t i = 0; i < AZOrders.size(); ++i) Items.emplace_back(AZOrders[i], i < ABehind.size() && ABehind[i]);
    // The pointers are taken in a second loop, once Items is complete, because growing the vector
    // would move its elements and leave earlier pointers dangling.
    for (TZOrdered& item : Items) Objects.push_back(&item);
  }
  std::vector<int32_t> ZOrders() const {
    std::vector<int32_t> result;
    for (const TZOrdered& item : Items) result.push_back(item.GetZOrder());
    return result;
  }
  std::vector<TZOrdered> Items;
  TdxZOrderManager::TObjects Objects;
};

}  // namespace

TEST(ZOrderManager, TheStackingOperationsMoveOneObject) {
  using TOperation = void (TdxZOrderManager::*)(const TdxZOrderManager::TObjects&, int32_t);
  // BringForward passes just the next higher object. In {1, 2, 3} the number 3 is taken, so
  // objects 0 and 1 swap; in {1, 2, 5} the number 3 is free, and object 0 takes it. SendBackward
  // mirrors this and may go below zero, as {0, 1} becomes {0, -1}. SendToBack takes the lowest
  // number minus one, but when {0, 0, 1, 5} already starts at 0 the object takes 0 and the others
  // move up by one. An object already at the end it is sent to keeps its number.
  const struct {
    TOperation Operation;
    std::vector<int32_t> Before;
    int32_t Index;
    std::vector<int32_t> After;
  } cases[] = {
      {&TdxZOrderManager::BringForward, {1, 2, 3}, 0, {2, 1, 3}},
      {&TdxZOrderManager::BringForward, {1, 2, 5}, 0, {3, 2, 5}},
      {&TdxZOrderManager::BringForward, {1, 2}, 0, {3, 2}},
      {&TdxZOrderManager::BringForward, {1, 2}, 1, {1, 2}},
      {&TdxZOrderManager::BringToFront, {1, 2, 3}, 0, {4, 2, 3}},
      {&TdxZOrderManager::BringToFront, {1, 2, 3}, 2, {1, 2, 3}},
      {&TdxZOrderManager::SendBackward, {1, 2, 3}, 2, {1, 3, 2}},
      {&TdxZOrderManager::SendBackward, {1, 5, 9}, 2, {1, 5, 4}},
      {&TdxZOrderManager::SendBackward, {0, 1}, 1, {0, -1}},
      {&TdxZOrderManager::SendBackward, {0, 1}, 0, {0, 1}},
      {&TdxZOrderManager::SendToBack, {3, 4, 5}, 2, {3, 4, 2}},
      {&TdxZOrderManager::SendToBack, {0, 0, 1, 5}, 3, {1, 1, 2, 0}},
      {&TdxZOrderManager::SendToBack, {2, 2, 2, 2}, 0, {2, 3, 3, 2}},
      {&TdxZOrderManager::SendToBack, {}, 0, {}},
  };
  for (const auto& c : cases) {
    TStack stack(c.Before);
    TdxZOrderManager manager;
    (manager.*c.Operation)(stack.Objects, c.Index);
    EXPECT_EQ(stack.ZOrders(), c.After) << ::testing::PrintToString(c.Before) << " at " << c.Index;
  }
  TStack stack({2, 2, 2, 2});
  TdxZOrderManager().IncrementZOrders(stack.Objects, 0, 3);
  EXPECT_EQ(stack.ZOrders(), (std::vector<int32_t>{2, 3, 3, 2}));
}

TEST(ZOrderManager, NormalizeNumbersTheFrontThenEverythingBehind) {
  // Numbers follow the old stacking order, not the list order: {4, -1}, both behind the text,
  // becomes {2, 1}. In {3, 7, -2} the two objects behind the text get 1 and 2, and the front one
  // comes after them with 3 in spite of its lower old number.
  const struct {
    std::vector<int32_t> Before;
    std::vector<bool> Behind;
    std::vector<int32_t> After;
  } cases[] = {
      {{0, 0, 1, 1}, {}, {0, 0, 1, 1}},
      {{2, 2}, {}, {1, 2}},
      {{0, 5, 5}, {}, {0, 1, 2}},
      {{3, 7, -2}, {true, true, false}, {1, 2, 3}},
      {{4, -1}, {true, true}, {2, 1}},
      {{}, {}, {}},
  };
  for (const auto& c : cases) {
    TStack stack(c.Before, c.Behind);
    TdxZOrderManager().Normalize(stack.Objects);
    EXPECT_EQ(stack.ZOrders(), c.After) << ::testing::PrintToString(c.Before);
  }
  TStack stack({3, 7, -2}, {true, true, false});
  TdxZOrderManager().Normalize(stack.Objects);
  for (const TZOrdered& item : stack.Items) EXPECT_TRUE(item.GetIsBehindDoc());
}

TEST(ZOrderManager, TheModelNormalizesTheObjectsOfEveryStoryTogether) {
  TdxDocumentModel model;
  TdxPieceTable& main = *model.GetPieceTable();
  TdxSection& section = *model.GetSections()->First();
  // The count before Add is the index the new header will get, so this line has to run before Add.
  section.Headers().SetObjectIndex(TzaDiveDizuHeaderFooterType::Odd, model.GetHeaders().GetCount());
  model.GetHeaders().Add(model, TzaDiveDizuHeaderFooterType::Odd);
  auto& header = static_cast<TdxPieceTable&>(
      *section.Headers().GetObject(TzaDiveDizuHeaderFooterType::Odd)->PieceTable());
  std::vector<TdxFloatingObjectProperties*> objects;
  for (TdxPieceTable* story : {&main, &main, &header})
    objects.push_back(&story->InsertFloatingObjectAnchor(0)->GetFloatingObjectProperties());
  // The numbers are 10, 20 and 30, with gaps that normalizing must close.
  for (size_t i = 0; i < objects.size(); ++i) objects[i]->SetZOrder(10 * static_cast<int32_t>(i + 1));
  // The list of a story holds its own objects, so the one in the header is absent.
  EXPECT_EQ(main.GetFloatingObjectList(), (std::vector<IdxZOrderedObject*>{objects[0], objects[1]}));
  // The header's object continues the numbering of the main story instead of starting again at 1.
  model.NormalizeZOrder();
  EXPECT_EQ(objects[0]->GetZOrder(), 1);
  EXPECT_EQ(objects[1]->GetZOrder(), 2);
  EXPECT_EQ(objects[2]->GetZOrder(), 3);
}
