/*
 * Tests how positions and ranges behave as the text changes, and how ranges are ordered,
 * normalized and mapped to paragraphs. All tests start from the same four paragraphs, whose breaks
 * count as one character each. Positions follow insertions, while ranges are half-open and may run
 * backwards until they are normalized.
 */
#include "ApiTestSupport.h"

using namespace velmo::test;

namespace {

class NativePositions : public TApiTest {
protected:
  void SetUp() override { SetText(u"0123456789ab\r\nsecond\r\nthird\r\nfourth"); }
};

TEST_F(NativePositions, InsertingMovesPositionsAtOrAfterTheInsertionPoint) {
  struct TCase {
    int32_t Position;
    int32_t Expected;
  };
  // Three characters go in at 5. The position at 5 moves to 8 and 6 moves to 9, while 4 and 0 lie
  // before the insertion and stay.
  const TCase cases[] = {{5, 8}, {4, 4}, {6, 9}, {0, 0}};
  std::vector<TdxApiRef<IzaDiveDizuDocumentPosition>> positions;
  for (const TCase& item : cases) positions.push_back(Document()->CreatePosition(item.Position));
  Document()->InsertText(positions[0].Get(), u"abc");
  for (size_t i = 0; i < positions.size(); ++i)
    EXPECT_EQ(positions[i]->GetLogPosition(), cases[i].Expected) << "position " << cases[i].Position;
}

TEST_F(NativePositions, CompareToIsTheDifference) {
  const auto ten = Document()->CreatePosition(10);
  const auto four = Document()->CreatePosition(4);
  // The result is the distance, 10 - 4 = 6, and not merely a sign.
  EXPECT_EQ(ten->CompareTo(four.Get()), 6);
  EXPECT_EQ(four->CompareTo(ten.Get()), -6);
  EXPECT_TRUE(four->Equals(Document()->CreatePosition(4).Get()));
  EXPECT_FALSE(four->Equals(ten.Get()));
  EXPECT_EQ(ten->ToString(), u"10");
  EXPECT_EQ(ten->GetHashCode(), 10);
}

TEST_F(NativePositions, ARangeBackwardsIsNormalized) {
  // Built directly from two positions, because CreateRange takes a start and a length. GetStart
  // keeps the given 8; only the normalized ends are swapped.
  const TdxApiRef<IzaDiveDizuDocumentRange> range = MakeApiRef<IzaDiveDizuDocumentRange>(
      new TdxNativeDocumentRange(Document()->CreatePosition(8), Document()->CreatePosition(3)));
  const auto& native = ApiCast<TdxNativeDocumentRange>(range.Get());
  EXPECT_EQ(native.GetNormalizedStart()->GetLogPosition(), 3);
  EXPECT_EQ(native.GetNormalizedEnd()->GetLogPosition(), 8);
  EXPECT_EQ(range->GetLength(), 5);
  EXPECT_EQ(range->GetStart()->GetLogPosition(), 8);
  EXPECT_TRUE(range->Contains(Document()->CreatePosition(3).Get()));
  // Contains works on the normalized range and leaves out its end, so 3 is inside and 8 is not.
  EXPECT_FALSE(range->Contains(Document()->CreatePosition(8).Get()));
}

TEST_F(NativePositions, ARangeOfLengthZeroContainsNothing) {
  const auto range = Document()->CreateRange(5, 0);
  for (int32_t position : {4, 5, 6}) EXPECT_FALSE(range->Contains(Document()->CreatePosition(position).Get()));
  EXPECT_EQ(Bounds(*Document()->CreateRange(0, Document()->GetLength())), Bounds(*Document()->GetRange()));
  // 12 + 6 + 5 + 6 characters and four marks make 33, so the length includes the final mark.
  EXPECT_EQ(Document()->GetLength(), 33);
}

TEST_F(NativePositions, ParagraphsOfARange) {
  // Paragraphs start at 0, 13, 20, 26.
  struct TCase {
    int32_t Start, Length;
    TdxParagraphRange Expected;
  };
  // The end is exclusive: 15 + 11 = 26 is where paragraph 3 starts, so that one is not counted. An
  // empty range at 26 still belongs to paragraph 3.
  const TCase cases[] = {{15, 11, {1, 2}}, {26, 0, {3, 3}}, {0, 13, {0, 0}}, {26, 2, {3, 3}}, {3, 20, {0, 2}}};
  for (const TCase& item : cases)
    EXPECT_EQ(Document()->CalculateParagraphsRange(Document()->CreateRange(item.Start, item.Length).Get()), item.Expected)
        << item.Start << "+" << item.Length;
  EXPECT_EQ(Document()->GetParagraphs(Document()->CreateRange(15, 11).Get())->GetCount(), 2);
}

TEST_F(NativePositions, APositionPastTheEndInsertsBeforeTheFinalMark) {
  const auto past = Document()->CreatePosition(100);
  // The position keeps the 100 it was given, although it resolves to the last paragraph. The
  // insertion then goes to 32, in front of the mark.
  EXPECT_EQ(past->GetLogPosition(), 100);
  EXPECT_EQ(ApiCast<TdxNativeDocumentPosition>(past.Get()).GetPosition().ParagraphIndex(), 3);
  const auto range = Document()->InsertText(past.Get(), u"!");
  EXPECT_EQ(Bounds(*range), std::make_pair(32, 33));
  EXPECT_EQ(Text().substr(26), u"fourth!\r");
}

TEST_F(NativePositions, ComparerOrdersRangesByTheirStarts) {
  const TdxReference<TdxRangeComparer> comparer(new TdxRangeComparer());
  EXPECT_LT(comparer->Compare(Document()->CreateRange(2, 5).Get(), Document()->CreateRange(4, 1).Get()), 0);
  // The range from 9 by -5 starts at 4 once normalized. Zero therefore means the same start; the
  // lengths, 5 and 1, play no part.
  EXPECT_EQ(comparer->Compare(Document()->CreateRange(9, -5).Get(), Document()->CreateRange(4, 1).Get()), 0);
}

}  // namespace
