/*
 * Checks the modifiers that change a floating object through its anchor run: wrapping, outline,
 * fill and placement. The fixture puts one anchor between two letters. A modifier is applied to it
 * inside a model update, and the result is read from the anchor or through the modifier. Direct
 * edits of the anchor are wrapped in an update as well.
 */
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.FloatingObject.h"

#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Factory.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "TestFullDocumentModel.h"

#include <gtest/gtest.h>

using namespace velmo::test;

namespace {

class FloatingObjectModifiers : public ::testing::Test {
protected:
  void SetUp() override {
    Story().InsertPlainText(0, u"ab");
    Anchor = Story().InsertFloatingObjectAnchor(1);
    ASSERT_NE(Anchor, nullptr);
  }
  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  void Apply(TdxFloatingObjectRunPropertyModifierBase& AModifier) {
    // The anchor is run 1, as the letter "a" before it is run 0.
    InModelUpdate(Model, [&] { AModifier.ModifyFloatingObjectRun(*Anchor, 1); });
  }

  TTestFullDocumentModel Model;
  TdxFloatingObjectAnchorRun* Anchor = nullptr;
};

}  // namespace

TEST_F(FloatingObjectModifiers, InFrontOfTextClearsBehindAndTheWrap) {
  InModelUpdate(Model, [&] {
    Anchor->GetFloatingObjectProperties().SetTextWrapType(TdxFloatingObjectTextWrapType::Square);
    Anchor->GetFloatingObjectProperties().SetIsBehindDoc(true);
  });
  auto inFront = TdxPieceTableModifiers::CreateFloatingObjectRunIsBehindDocTextWrapTypeNoneModifier(false);
  Apply(*inFront);
  EXPECT_FALSE(Anchor->GetFloatingObjectProperties().GetIsBehindDoc());
  EXPECT_EQ(Anchor->GetFloatingObjectProperties().GetTextWrapType(), TdxFloatingObjectTextWrapType::None);
  EXPECT_FALSE(inFront->GetFloatingObjectValue(*Anchor));
  // A single undo brings Square back, because the modifier ran in a model update of its own, apart
  // from the one that set the start values.
  Model.Undo();
  EXPECT_EQ(Anchor->GetFloatingObjectProperties().GetTextWrapType(), TdxFloatingObjectTextWrapType::Square);
}

TEST_F(FloatingObjectModifiers, AnOutlineWidthBringsABlackOutlineOnlyWhereThereIsNone) {
  struct TCase {
    TdxAlphaColor Before;
    TdxAlphaColor After;
  };
  // Whether there is an outline is judged by the alpha byte: 0x00FFFFFF is fully transparent, so
  // it becomes opaque black, while the opaque 0xFFFF0000 is kept. The colour is set anew on each
  // pass because the cases share one anchor.
  for (const TCase& c : {TCase{0, 0xFF000000}, TCase{0x00FFFFFF, 0xFF000000}, TCase{0xFFFF0000, 0xFFFF0000}}) {
    SCOPED_TRACE(c.Before);
    Apply(*TdxPieceTableModifiers::CreateFloatingObjectRunOutlineColorModifier(c.Before));
    auto width = TdxPieceTableModifiers::CreateFloatingObjectRunOutlineWidthAndColorModifier(25);
    Apply(*width);
    EXPECT_EQ(Anchor->GetShape().GetOutlineWidth(), 25);
    EXPECT_EQ(Anchor->GetShape().GetOutlineColor(), c.After);
    EXPECT_EQ(width->GetFloatingObjectValue(*Anchor), 25);
  }
}

TEST_F(FloatingObjectModifiers, PlacementValuesAreSetAndReadBack) {
  auto alignment = TdxPieceTableModifiers::CreateFloatingObjectRunHorizontalPositionAlignmentModifier(
      TzaDiveDizuShapeHorizontalAlignment::Center);
  Apply(*alignment);
  EXPECT_EQ(alignment->GetFloatingObjectValue(*Anchor), TzaDiveDizuShapeHorizontalAlignment::Center);
  auto vertical = TdxPieceTableModifiers::CreateFloatingObjectRunVerticalPositionTypeModifier(
      TzaDiveDizuShapeRelativeVerticalPosition::Margin);
  Apply(*vertical);
  EXPECT_EQ(Anchor->GetFloatingObjectProperties().GetVerticalPositionType(),
            TzaDiveDizuShapeRelativeVerticalPosition::Margin);
  // The fill belongs to the shape, unlike the vertical position type, which is kept in the
  // floating object properties.
  Apply(*TdxPieceTableModifiers::CreateFloatingObjectRunFillColorModifier(0xFF00FF00));
  EXPECT_EQ(Anchor->GetShape().GetFillColor(), 0xFF00FF00u);
}
