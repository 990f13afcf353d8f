// Arithmetic of positions over a story, and the empty position that is every one's zero.
#include "spelling/zaDiveDizu.SpellChecker.DocumentPosition.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh one-paragraph story of thirteen characters, positions 0 to 12 with the
// end at 13. At makes a place in that story and Offset a bare distance; the tests rely on the two
// being different types.
class DocumentPositionTest : public ::testing::Test {
protected:
  void SetUp() override {
    Model.BeginUpdate();
    Story.InsertText(0, u"Tohle je text");
    Model.EndUpdate();
  }
  IdxSpellCheckerPositionPtr At(int32_t ALogPosition) { return TdxDocumentPosition::Create(&Story, ALogPosition); }
  static IdxSpellCheckerPositionPtr Offset(int32_t AValue) { return TdxPositionOffset::Create(AValue); }

  TdxDocumentModel Model;
  // Bound to the piece table inside Model, so Model has to be declared first.
  TdxPieceTable& Story = *Model.GetPieceTable();
};

// Only the argument exception is turned into text. Any other exception escapes and fails the test,
// and a call that throws nothing shows up as "no error" in the comparison.
template <class F>
std::u16string ArgumentError(F&& AAction) {
  try {
    AAction();
  } catch (const EzaDiveDizuArgumentException& e) {
    return e.Message();
  }
  return u"no error";
}

}  // namespace

TEST_F(DocumentPositionTest, AddingAndSubtractingOffsetsMovesByCharacters) {
  EXPECT_EQ(At(2)->Add(Offset(3))->ToInteger(), 5);
  EXPECT_EQ(At(5)->Subtract(Offset(5))->ToInteger(), 0);
  EXPECT_EQ(At(4)->Subtract(At(1))->ToInteger(), 3);
  EXPECT_EQ(At(4)->Add(nullptr)->ToInteger(), 4);
  // 2 + 7 = 9 is still in the single run and paragraph, so both indexes stay 0. The cast is needed
  // to reach GetPosition.
  const auto moved = std::static_pointer_cast<const TdxDocumentPosition>(At(2)->Add(Offset(7)));
  EXPECT_EQ(moved->GetPosition().RunIndex(), 0);
  EXPECT_EQ(moved->GetPosition().ParagraphIndex(), 0);
}

// The message quotes the operand, not the result: 2 - 3 would be -1, yet the text names '3'. A
// place cannot be added to a place, nor a place compared with an offset. The end itself is a valid
// position, so adding 0 there passes.
TEST_F(DocumentPositionTest, LeavingTheStoryIsAnArgumentError) {
  const int32_t end = Story.GetDocumentEndLogPosition();
  EXPECT_EQ(ArgumentError([&] { At(end)->Add(Offset(1)); }), u"'1' is not a valid value for 'position'");
  EXPECT_EQ(ArgumentError([&] { At(2)->Subtract(Offset(3)); }), u"'3' is not a valid value for 'position'");
  EXPECT_EQ(ArgumentError([&] { At(2)->Add(At(1)); }), u"'1' is not a valid value for 'position'");
  EXPECT_EQ(ArgumentError([&] { At(2)->Compare(Offset(2)); }), u"'2' is not a valid value for 'position'");
  EXPECT_EQ(At(end)->Add(Offset(0))->ToInteger(), end);
}

TEST_F(DocumentPositionTest, TwoPositionsAtOnePlaceAreEqual) {
  const IdxSpellCheckerPositionPtr a = At(6);
  const IdxSpellCheckerPositionPtr b = At(6);
  EXPECT_TRUE(a->Equals(b.get()));
  EXPECT_EQ(a->Compare(b), 0);
  // Place minus place gives an offset, even when the distance is 0.
  const auto difference = a->Subtract(b);
  EXPECT_NE(dynamic_cast<const TdxPositionOffset*>(difference.get()), nullptr);
  EXPECT_EQ(difference->ToInteger(), 0);
  EXPECT_FALSE(a->Equals(At(7).get()));
  EXPECT_EQ(a->Compare(nullptr), 1);
}

TEST_F(DocumentPositionTest, TheZeroIsTheEmptyPosition) {
  const auto start = TdxDocumentPosition::Create(&Story, 0);
  const auto later = TdxDocumentPosition::Create(&Story, 3);
  // Compares pointers: the zero is the one shared empty object.
  EXPECT_EQ(start->GetZero(), TdxDocumentPosition::Empty());
  EXPECT_TRUE(start->IsZero());
  EXPECT_TRUE(later->IsPositive());
  EXPECT_FALSE(later->IsNegative());
  EXPECT_TRUE(TdxSpellCheckerPositions::IsLess(start, later));
  EXPECT_TRUE(TdxSpellCheckerPositions::IsGreater(later, nullptr));
}

TEST_F(DocumentPositionTest, TheEmptyPositionCannotMove) {
  const auto& empty = TdxDocumentPosition::Empty();
  EXPECT_TRUE(empty->GetIsValid());
  EXPECT_EQ(empty->GetLogPosition(), 0);
  // Clone gives a new object with the same value, so the pointers differ.
  EXPECT_NE(empty->Clone(), empty);
  EXPECT_EQ(empty->Clone()->ToInteger(), 0);
  EXPECT_THROW(empty->Add(Offset(1)), EPlatformException);
  EXPECT_THROW(empty->Subtract(Offset(1)), EPlatformException);
  EXPECT_THROW(empty->MoveForward(), EPlatformException);
  EXPECT_THROW(empty->MoveBackward(), EPlatformException);
}

TEST_F(DocumentPositionTest, AnInvalidatedPositionIsRecomputedOnUse) {
  const auto position = TdxDocumentPosition::Create(&Story, 9);
  Model.BeginUpdate();
  // The mark goes in at 3, so position 9 keeps its number but now lies in the second paragraph,
  // index 1.
  Story.InsertParagraph(3);
  Model.EndUpdate();
  position->InvalidatePosition();
  EXPECT_FALSE(position->GetIsValid());
  // GetPosition does the recomputing, which is why the position is valid again on the next line.
  EXPECT_EQ(position->GetPosition().ParagraphIndex(), 1);
  EXPECT_TRUE(position->GetIsValid());
  EXPECT_EQ(position->MoveForward()->ToInteger(), 10);
  EXPECT_EQ(position->MoveBackward()->ToInteger(), 8);
  EXPECT_EQ(position->ToString(), u"9");
}

TEST_F(DocumentPositionTest, APositionPastTheShortenedStoryStaysInvalid) {
  const auto position = TdxDocumentPosition::Create(&Story, 12);
  Model.BeginUpdate();
  // Ten of the thirteen characters become one, leaving a story of 4. Position 12 has no place
  // there, and UpdatePosition leaves it invalid without throwing.
  Story.ReplaceText(0, 10, u"x");
  Model.EndUpdate();
  position->InvalidatePosition();
  position->UpdatePosition();
  EXPECT_FALSE(position->GetIsValid());
}
