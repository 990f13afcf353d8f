/*
 * Checks text boxes and pictures anchored in a document, comparing what the shape interfaces
 * report with what the model stores. Tests insert a shape through the collection, change it
 * through its wrapper, then read the anchor run and its properties directly. The index of the undo
 * history serves as a second witness: it shows whether an operation was recorded, and as how many
 * steps. Several tests cover wrappers whose anchor has moved, been deleted or been restored by
 * undo.
 */
#include "ApiTestSupport.h"

#include "api/zaDiveDizu.NativeShapes.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "platform/Platform.Metafile.h"

using namespace velmo::test;

namespace {

// The top byte is alpha, so both colours are fully opaque.
constexpr TdxAlphaColor Red = 0xFFFF0000;
constexpr TdxAlphaColor Blue = 0xFF0000FF;

class NativeShapes : public TApiTest {
protected:
  NativeShapes() {
    SetText(u"abcd");
    // A metafile needs no raster codec.
    FPicture.LoadFromBytes(TdxMetafile::CreateEmptyEmf(TdxSize{40, 20}));
  }

  IzaDiveDizuShapeCollection& Shapes() { return *Document()->GetShapes(); }
  TdxApiRef<IzaDiveDizuShape> TextBoxAt(int32_t APosition) {
    return Shapes().InsertTextBox(Document()->CreatePosition(APosition).Get());
  }
  TdxApiRef<IzaDiveDizuShape> PictureAt(int32_t APosition) {
    return Shapes().InsertPicture(Document()->CreatePosition(APosition).Get(), &FPicture);
  }
  // Steps past the interface to the model's run, so that a test can tell a stored value from one
  // that the wrapper merely reports.
  TdxFloatingObjectAnchorRun& AnchorOf(IzaDiveDizuShape& AShape) { return ApiCast<TdxNativeShape>(&AShape).GetAnchorRun(); }
  TdxFloatingObjectProperties& PropertiesOf(IzaDiveDizuShape& AShape) {
    return AnchorOf(AShape).GetFloatingObjectProperties();
  }
  const TdxDocumentModelUnitConverter& Converter() { return Model().UnitConverter(); }
  // Take this before an action and compare afterwards: an equal value means nothing was recorded,
  // and one more means a single undo reverts the action.
  int32_t UndoSteps() { return Model().History()->CurrentIndex(); }

  TdxSmartImage FPicture;
};

TEST_F(NativeShapes, ANewTextBoxIsThreeByTwoInchesAndOneUndoStep) {
  const int32_t steps = UndoSteps();
  const TdxApiRef<IzaDiveDizuShape> shape = TextBoxAt(2);
  ASSERT_TRUE(shape);
  EXPECT_EQ(UndoSteps(), steps + 1);
  // The anchor takes up one position in the text, so a box inserted at 2 has the bounds 2 and 3.
  EXPECT_EQ(Bounds(*shape->GetRange()), std::make_pair(2, 3));
  // There are 1440 twips to an inch, so 4320 by 2880 twips is 3 by 2 inches.
  EXPECT_EQ(PropertiesOf(*shape).GetActualSize(), Converter().TwipsToModelUnits(TdxSize{4320, 2880}));
  // Sizes are reported in the document's unit, so the unit has to be set before the inch values
  // are read.
  Document()->SetUnit(TzaDiveDizuDocumentUnit::Inch);
  EXPECT_FLOAT_EQ(shape->GetSize().cx, 3);
  EXPECT_FLOAT_EQ(shape->GetSize().cy, 2);
  EXPECT_FLOAT_EQ(shape->GetScaleX(), 1);
  EXPECT_FLOAT_EQ(shape->GetScaleY(), 1);
  EXPECT_TRUE(shape->GetTextBox());
  EXPECT_EQ(shape->GetPicture(), nullptr);
  EXPECT_EQ(shape->GetPictureUri(), u"");
  // One undo has to remove the anchor as well as the shape's settings, which is why the plain text
  // is compared too.
  Model().History()->Undo();
  EXPECT_EQ(Shapes().GetCount(), 0);
  EXPECT_EQ(Text(), u"abcd\r");
}

TEST_F(NativeShapes, AnInsertedPictureTakesTheImagesSizeAndHasNoTextBox) {
  const TdxApiRef<IzaDiveDizuShape> shape = PictureAt(1);
  ASSERT_TRUE(shape);
  EXPECT_FALSE(shape->GetTextBox());
  EXPECT_NE(shape->GetPicture(), nullptr);
  // Kept from before the scaling, because the width check below needs the unscaled value.
  const TdxSize size = PropertiesOf(*shape).GetActualSize();
  EXPECT_EQ(size, AnchorOf(*shape).GetOriginalSize());
  EXPECT_GT(size.cx, 0);
  EXPECT_FLOAT_EQ(shape->GetScaleX(), 1);
  // Scale is relative to the original size: a factor of 2 doubles the stored width and then reads
  // back as 2.
  shape->SetScaleX(2);
  EXPECT_EQ(PropertiesOf(*shape).GetActualSize().cx, 2 * size.cx);
  EXPECT_FLOAT_EQ(shape->GetScaleX(), 2);
}

TEST_F(NativeShapes, APictureInsertWithoutAnImageChangesNothing) {
  const int32_t steps = UndoSteps();
  // A null image gives an empty reference instead of raising, and leaves both the text and the
  // history untouched.
  EXPECT_FALSE(Shapes().InsertPicture(Document()->CreatePosition(1).Get(), nullptr));
  EXPECT_EQ(UndoSteps(), steps);
  EXPECT_EQ(Text(), u"abcd\r");
}

TEST_F(NativeShapes, SizeAndOffsetStoreAtLeastOneModelUnit) {
  const TdxApiRef<IzaDiveDizuShape> shape = TextBoxAt(0);
  // Zero is raised to the minimum of one model unit in each direction.
  shape->SetSize(TdxSizeF{0, 0});
  EXPECT_EQ(PropertiesOf(*shape).GetActualSize(), (TdxSize{1, 1}));
  // The minimum applies to each coordinate by itself: X goes from 0 to 1, while Y is converted
  // from document units as usual.
  shape->SetOffset(TdxPointF{0, 5});
  EXPECT_EQ(PropertiesOf(*shape).GetOffset().X, 1);
  EXPECT_EQ(PropertiesOf(*shape).GetOffset().Y, Document()->UnitsToModelUnits(5));
}

TEST_F(NativeShapes, TextWrappingMapsToTheWrapTypeAndTheBehindTextFlag) {
  const TdxApiRef<IzaDiveDizuShape> shape = TextBoxAt(0);
  struct TCase {
    TzaDiveDizuTextWrappingType Value;
    TdxFloatingObjectTextWrapType WrapType;
    bool Behind;
  };
  // BehindText and InFrontOfText share the wrap type None and differ only in the flag, so both
  // stored values are needed to tell them apart. Neighbouring cases use different values, which
  // matters because setting an unchanged value would add no undo step.
  const TCase cases[] = {
      {TzaDiveDizuTextWrappingType::BehindText, TdxFloatingObjectTextWrapType::None, true},
      {TzaDiveDizuTextWrappingType::InFrontOfText, TdxFloatingObjectTextWrapType::None, false},
      {TzaDiveDizuTextWrappingType::Square, TdxFloatingObjectTextWrapType::Square, false},
      {TzaDiveDizuTextWrappingType::Tight, TdxFloatingObjectTextWrapType::Tight, false},
      {TzaDiveDizuTextWrappingType::Through, TdxFloatingObjectTextWrapType::Through, false},
      {TzaDiveDizuTextWrappingType::TopAndBottom, TdxFloatingObjectTextWrapType::TopAndBottom, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Value));
    const int32_t steps = UndoSteps();
    shape->SetTextWrapping(c.Value);
    // The wrap type and the flag have to land in the same undo step.
    EXPECT_EQ(UndoSteps(), steps + 1);
    EXPECT_EQ(shape->GetTextWrapping(), c.Value);
    EXPECT_EQ(PropertiesOf(*shape).GetTextWrapType(), c.WrapType);
    EXPECT_EQ(PropertiesOf(*shape).GetIsBehindDoc(), c.Behind);
  }
}

TEST_F(NativeShapes, AnUnchangedValueRecordsNothing) {
  const TdxApiRef<IzaDiveDizuShape> shape = TextBoxAt(0);
  shape->SetZOrder(7);
  const int32_t steps = UndoSteps();
  // Setting the value that is already stored must not add a step, or the user would meet an undo
  // that does nothing.
  shape->SetZOrder(7);
  EXPECT_EQ(UndoSteps(), steps);
  shape->SetZOrder(8);
  EXPECT_EQ(UndoSteps(), steps + 1);
  Model().History()->Undo();
  EXPECT_EQ(shape->GetZOrder(), 7);
}

TEST_F(NativeShapes, RotationFillAndOutlineActOnTheModelShape) {
  const TdxApiRef<IzaDiveDizuShape> shape = TextBoxAt(0);
  shape->SetRotationAngle(45);
  EXPECT_EQ(AnchorOf(*shape).GetShape().GetRotation(), Converter().DegreeToModelUnits(45));
  EXPECT_FLOAT_EQ(shape->GetRotationAngle(), 45);
  shape->GetFill()->SetColor(Red);
  EXPECT_EQ(AnchorOf(*shape).GetShape().GetFillColor(), Red);
  const TdxApiRef<IzaDiveDizuShapeLine> line = shape->GetLine();
  line->SetColor(Blue);
  line->SetThickness(2);
  EXPECT_EQ(AnchorOf(*shape).GetShape().GetOutlineColor(), Blue);
  // Thickness is given in points, and the model keeps it as a rounded whole number of model units.
  EXPECT_EQ(AnchorOf(*shape).GetShape().GetOutlineWidth(), std::lround(Converter().PointsToModelUnitsF(2)));
  EXPECT_FLOAT_EQ(line->GetThickness(), 2);
}

TEST_F(NativeShapes, TheTextBoxsHeightRuleAndMargins) {
  // No reference to the shape is kept here, so the text box wrapper has to go on working without
  // one held by the caller.
  const TdxApiRef<IzaDiveDizuTextBox> textBox = TextBoxAt(0)->GetTextBox();
  textBox->SetHeightRule(TzaDiveDizuTextBoxSizeRule::Auto);
  EXPECT_EQ(textBox->GetHeightRule(), TzaDiveDizuTextBoxSizeRule::Auto);
  textBox->SetHeightRule(TzaDiveDizuTextBoxSizeRule::Exact);
  EXPECT_EQ(textBox->GetHeightRule(), TzaDiveDizuTextBoxSizeRule::Exact);
  textBox->SetMarginLeft(30);
  EXPECT_FLOAT_EQ(textBox->GetMarginLeft(), 30);
  // Repeated calls return the same story object, so callers may compare the pointers.
  EXPECT_EQ(textBox->GetDocument().Get(), textBox->GetDocument().Get());
}

TEST_F(NativeShapes, TheTextBoxsStoryTakesTextButNoShapes) {
  const TdxApiRef<IzaDiveDizuSubDocument> story = TextBoxAt(0)->GetTextBox()->GetDocument();
  EXPECT_EQ(story->GetSubDocumentType(), TzaDiveDizuSubDocumentType::TextBox);
  story->InsertText(story->CreatePosition(0).Get(), u"in");
  EXPECT_EQ(story->GetText(story->GetRange().Get()), u"in");
  // Taken after the text insert, so that the comparison below covers only the two refused shape
  // inserts.
  const int32_t steps = UndoSteps();
  const std::u16string expected = u"Shape can't be inserted into TextBox.Document.";
  try {
    story->GetShapes()->InsertTextBox(story->CreatePosition(0).Get());
    // Reached only if the insert did not raise.
    FAIL();
  } catch (const EPlatformInvalidOperation& E) {
    EXPECT_EQ(E.Message(), expected);
  }
  EXPECT_THROW(story->GetShapes()->InsertPicture(story->CreatePosition(0).Get(), &FPicture),
               EPlatformInvalidOperation);
  EXPECT_EQ(UndoSteps(), steps);
  EXPECT_EQ(story->GetShapes()->GetCount(), 0);
}

TEST_F(NativeShapes, TheCollectionFiltersByRangeAndFindsByName) {
  TextBoxAt(1);
  // The box at 1 has already moved "d" to position 4, so the picture lands just before "d".
  PictureAt(4);
  ASSERT_EQ(Shapes().GetCount(), 2);
  // An index past the end yields an empty reference and does not raise.
  EXPECT_FALSE(Shapes().GetItem(2));
  Shapes().GetItem(1)->SetName(u"Pic");
  EXPECT_TRUE(Shapes().GetItem(u"Pic"));
  EXPECT_FALSE(Shapes().GetItem(u"pic"));
  // Positions 0 and 1 hold "a" and the box. The range starting at 2 further down holds "b" and
  // "c", so it misses the picture at 4.
  const TdxApiRef<IzaDiveDizuReadOnlyShapeCollection> filtered = Shapes().Get(Document()->CreateRange(0, 2).Get());
  EXPECT_EQ(filtered->GetCount(), 1);
  EXPECT_TRUE(filtered->GetItem(0)->GetTextBox());
  EXPECT_FALSE(filtered->GetItem(1));
  EXPECT_EQ(Shapes().Get(Document()->CreateRange(2, 2).Get())->GetCount(), 0);
}

TEST_F(NativeShapes, AShapeFollowsItsRunAsTheTextAroundItChanges) {
  const TdxApiRef<IzaDiveDizuShape> shape = TextBoxAt(2);
  Document()->InsertText(Document()->CreatePosition(0).Get(), u"xy");
  // Two characters inserted in front move the anchor from 2 to 4, and the wrapper taken earlier
  // has to follow it.
  EXPECT_EQ(Bounds(*shape->GetRange()), std::make_pair(4, 5));
  shape->SetZOrder(3);
  EXPECT_EQ(PropertiesOf(*Shapes().GetItem(0)).GetZOrder(), 3);
}

// The anchor's range collapses; the shape must not act on whatever run now starts there.
TEST_F(NativeShapes, AShapeWhoseAnchorWentRaisesAndChangesNothing) {
  const TdxApiRef<IzaDiveDizuShape> first = TextBoxAt(1);
  const TdxApiRef<IzaDiveDizuShape> second = TextBoxAt(2);
  ASSERT_EQ(Bounds(*second->GetRange()), std::make_pair(2, 3));
  const TdxApiRef<IzaDiveDizuShapeFill> fill = first->GetFill();
  // Removes the first anchor, after which the second one sits at position 1. A wrapper that looked
  // its run up by position would now change the wrong shape.
  Document()->Delete(Document()->CreateRange(1, 1).Get());
  ASSERT_EQ(Shapes().GetCount(), 1);
  const int32_t zOrder = PropertiesOf(*second).GetZOrder();
  const int32_t steps = UndoSteps();
  // The value differs from the second shape's own, so a write that went astray would show in the
  // checks below.
  EXPECT_THROW(first->SetZOrder(zOrder + 5), EPlatformInvalidOperation);
  EXPECT_THROW(first->GetSize(), EPlatformInvalidOperation);
  EXPECT_THROW(first->SetName(u"x"), EPlatformInvalidOperation);
  // The fill was obtained while the anchor still existed, and has to notice the loss by itself.
  EXPECT_THROW(fill->SetColor(Red), EPlatformInvalidOperation);
  EXPECT_EQ(PropertiesOf(*second).GetZOrder(), zOrder);
  EXPECT_EQ(AnchorOf(*second).Name(), u"");
  EXPECT_EQ(UndoSteps(), steps);
}

TEST_F(NativeShapes, APositionOfAnotherStoryRaises) {
  const TdxReference<TdxNativeSubDocument> header = CreateSubDocument(HeaderStory());
  // Position 0 exists in both stories, so the collection has to compare the story and not just the
  // number. The header's own collection accepts the same position.
  EXPECT_ANY_THROW(Shapes().InsertTextBox(header->CreatePosition(0).Get()));
  EXPECT_EQ(Shapes().GetCount(), 0);
  EXPECT_EQ(header->GetShapes()->InsertTextBox(header->CreatePosition(0).Get())->GetRange()->GetLength(), 1);
}

}  // namespace

namespace {

TEST_F(NativeShapes, AfterUndoingTheDeletionTheCollectionHandsOutAWorkingShape) {
  TextBoxAt(1);
  Document()->Delete(Document()->CreateRange(1, 1).Get());
  Model().History()->Undo();
  ASSERT_EQ(Shapes().GetCount(), 1);
  // Fetched after the undo, since this test is about what the collection hands out for the
  // restored anchor.
  const TdxApiRef<IzaDiveDizuShape> shape = Shapes().GetItem(0);
  shape->SetZOrder(11);
  EXPECT_EQ(PropertiesOf(*shape).GetZOrder(), 11);
}

}  // namespace
