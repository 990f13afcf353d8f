/*
 * Checks how positions, paragraphs and runs of a small story refer to each other, and how the run
 * list keeps its order and its ownership. Most tests share one fixture story whose run lengths fix
 * the expected numbers, so a change to those lengths changes the tables in many tests. A position
 * is made from a log position, a run or a paragraph and then compared through a plain four-number
 * copy, since the position's own equality looks at less. The last test needs no story: it drives a
 * run list at random beside a vector that serves as the model answer.
 */
#include "model/zaDiveDizu.DocumentModel.Core.h"
#include "support/TestSupport.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/TestStory.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

using velmo::test::MessageOf;

namespace {

using velmo::test::CreateStory;
using velmo::test::TTestPieceTable;
using velmo::test::TTestRun;

// A position's own equality compares the log position alone, so comparing positions directly would
// let a wrong cached paragraph or run pass. Copying the four numbers here makes the defaulted
// equality check all of them.
struct TPlace {
  int32_t LogPosition, ParagraphIndex, RunIndex, RunStartLogPosition;
  bool operator==(const TPlace&) const = default;
};

TPlace PlaceOf(const TdxDocumentModelPosition& APos) {
  return {APos.LogPosition(), APos.ParagraphIndex(), APos.RunIndex(), APos.RunStartLogPosition()};
}

// GoogleTest finds this operator through the type's namespace and prints the four numbers when an
// expectation fails; without it the output would be raw bytes.
std::ostream& operator<<(std::ostream& AStream, const TPlace& APlace) {
  return AStream << "{" << APlace.LogPosition << "," << APlace.ParagraphIndex << "," << APlace.RunIndex << ","
                 << APlace.RunStartLogPosition << "}";
}

// Runs 0..2 (lengths 3, 2, mark) hold log positions 0..5, runs 3..4 (4, mark) 6..10,
// run 5 is the mark of the empty last paragraph at 11.
class CustomPieceTable : public testing::Test {
protected:
  // GoogleTest constructs a new fixture object for each test, so tests that clear the story or
  // extract its runs do not disturb the others.
  std::unique_ptr<TTestPieceTable> FStory = CreateStory({{3, 2, 1}, {4, 1}, {1}});
  TTestPieceTable* Story() const { return FStory.get(); }
  TdxDocumentModelPosition At(int32_t ALogPosition) const {
    return TdxPositionConverter::ToDocumentModelPosition(FStory.get(), ALogPosition);
  }
};

// The same log position can stand for different places. Position 6 is the start of paragraph 1 in
// run 3, but as the end of paragraph 0 it stays with run 2, which starts at 5. The end of a run is
// the start of the following one: run 0 gives 0 + 3 = 3 in run 1. The document end is on the last
// mark, 11, not after it.
TEST_F(CustomPieceTable, NamedPositionsCacheParagraphRunAndRunStart) {
  using TPos = TdxDocumentModelPosition;
  const struct {
    const char* Name;
    std::function<TPos(TTestPieceTable*)> Make;
    TPlace Expected;
  } cases[] = {
      {"paragraph 1 start", [](auto* AT) { return TPos::FromParagraphStart(AT, 1); }, {6, 1, 3, 6}},
      {"paragraph 0 end keeps its mark run", [](auto* AT) { return TPos::FromParagraphEnd(AT, 0); }, {6, 0, 2, 5}},
      {"run 1 start", [](auto* AT) { return TPos::FromRunStart(AT, 1); }, {3, 0, 1, 3}},
      {"run 4 start", [](auto* AT) { return TPos::FromRunStart(AT, 4); }, {10, 1, 4, 10}},
      {"run 0 end", [](auto* AT) { return TPos::FromRunEnd(AT, 0); }, {3, 0, 1, 3}},
      {"mark run end is in the next paragraph", [](auto* AT) { return TPos::FromRunEnd(AT, 2); }, {6, 1, 3, 6}},
      {"document end", [](auto* AT) { return TPos::FromDocumentEnd(AT); }, {11, 2, 5, 11}},
      {"log position 0", [](auto* AT) { return TdxPositionConverter::ToDocumentModelPosition(AT, 0); }, {0, 0, 0, 0}},
      {"inside run 1", [](auto* AT) { return TdxPositionConverter::ToDocumentModelPosition(AT, 4); }, {4, 0, 1, 3}},
      {"on a mark", [](auto* AT) { return TdxPositionConverter::ToDocumentModelPosition(AT, 5); }, {5, 0, 2, 5}},
      {"on the last mark", [](auto* AT) { return TdxPositionConverter::ToDocumentModelPosition(AT, 11); }, {11, 2, 5, 11}},
  };
  for (const auto& c : cases) {
    const TPos pos = c.Make(Story());
    EXPECT_EQ(PlaceOf(pos), c.Expected) << c.Name;
    // The coordinate copy leaves out the piece table, so it is checked separately.
    EXPECT_EQ(pos.PieceTable(), Story()) << c.Name;
  }
}

// A step changes the log position by one, and the run and paragraph follow when a boundary is
// crossed: 2 to 3 enters run 1, while 5 to 6 enters both run 3 and paragraph 1. Going backward
// from 0 stays at 0.
TEST_F(CustomPieceTable, MovingAcrossRunsFollowsRunsAndParagraphs) {
  const struct {
    int32_t From;
    bool Forward;
    TPlace Expected;
  } cases[] = {
      {2, true, {3, 0, 1, 3}},   {3, true, {4, 0, 1, 3}},  {5, true, {6, 1, 3, 6}},     {3, false, {2, 0, 0, 0}},
      {6, false, {5, 0, 2, 5}}, {0, false, {0, 0, 0, 0}}, {11, false, {10, 1, 4, 10}},
  };
  for (const auto& c : cases) {
    const TdxDocumentModelPosition from = At(c.From);
    const TdxDocumentModelPosition moved =
        c.Forward ? TdxDocumentModelPosition::MoveForward(from) : TdxDocumentModelPosition::MoveBackward(from);
    EXPECT_EQ(PlaceOf(moved), c.Expected) << c.From << (c.Forward ? " forward" : " backward");
    // Both moves return a new position, so the argument must still match a fresh conversion of the
    // same log position.
    EXPECT_EQ(PlaceOf(from), PlaceOf(At(c.From))) << "the source stays";
  }
}

// Paragraph 1 holds positions 6 to 10, so both of these give 1. Past the last mark the answer
// stays at the last paragraph, 2, however large the position is, whereas a negative position
// raises an exception.
TEST_F(CustomPieceTable, FindParagraphIndexGivesTheLastParagraphPastTheEndAndRaisesForNegative) {
  const struct {
    int32_t LogPosition, Expected;
  } cases[] = {{0, 0}, {5, 0}, {6, 1}, {10, 1}, {11, 2}, {12, 2}, {1000, 2}};
  for (const auto& c : cases) EXPECT_EQ(Story()->FindParagraphIndex(c.LogPosition), c.Expected) << c.LogPosition;
  EXPECT_EQ(MessageOf([&] { Story()->FindParagraphIndex(-1); }), u"'-1' is not a valid value for 'logPosition'");
}

// The end is inclusive, at start + length - 1: for 2 and 5 that is 6, the first position of run 3.
// With length 0 the same sum gives 3 - 1 = 2, so the end lies before the start. Beyond the story,
// 20 and 24 keep their log positions but take the paragraph and run of the last mark.
TEST_F(CustomPieceTable, FindRunInfoComputesBothEndsWithinTheStory) {
  const struct {
    int32_t Start, Length;
    TPlace ExpectedStart, ExpectedEnd;
  } cases[] = {
      {2, 5, {2, 0, 0, 0}, {6, 1, 3, 6}},
      {3, 0, {3, 0, 1, 3}, {2, 0, 0, 0}},           // an empty range ends one before its start
      {20, 5, {20, 2, 5, 11}, {24, 2, 5, 11}},       // beyond the end: placed on the end, position kept
  };
  for (const auto& c : cases) {
    const std::unique_ptr<TdxRunInfo> info = Story()->FindRunInfo(c.Start, c.Length);
    EXPECT_EQ(PlaceOf(info->Start()), c.ExpectedStart) << c.Start << "+" << c.Length;
    EXPECT_EQ(PlaceOf(info->End()), c.ExpectedEnd) << c.Start << "+" << c.Length;
  }
}

TEST_F(CustomPieceTable, RunLogPositionsAndRunIndexes) {
  const TdxRunCollection& runs = *Story()->Runs();
  // Each start is the sum of the lengths before it: 0, 0 + 3, 3 + 2, 5 + 1, 6 + 4, 10 + 1.
  const int32_t expectedStarts[] = {0, 3, 5, 6, 10, 11};
  for (int32_t i = 0; i < runs.GetCount(); ++i) {
    EXPECT_EQ(Story()->GetRunLogPosition(i), expectedStarts[i]) << i;
    EXPECT_EQ(Story()->GetRunLogPosition(runs.GetItem(i)), expectedStarts[i]) << i;
    EXPECT_EQ(runs.GetItem(i)->GetRunIndex(), i) << i;
    // The second argument is the answer for a run that is not found. A negative one cannot be
    // mistaken for a real index.
    EXPECT_EQ(Story()->CalculateRunIndex(runs.GetItem(i), -5), i) << i;
  }
  // This run names paragraph 1 as its own but was not put into the run list. The lookups answer in
  // three ways: the caller's default, -1, or an exception when the run is asked for its own index.
  TTestRun stranger(Story()->Paragraph(1), 0, 1);
  EXPECT_EQ(Story()->CalculateRunIndex(&stranger, -5), -5);
  EXPECT_EQ(Story()->Paragraph(1)->GetRunIndex(&stranger), -1);
  EXPECT_EQ(MessageOf([&] { stranger.GetRunIndex(); }), u"An internal error occurred");
  int32_t runIndex = 0;
  // The 2 lies before paragraph 1, whose log positions start at 6 and whose runs start at 3, so
  // nothing is found. The output argument is then overwritten with -1 and does not keep its
  // earlier 0.
  EXPECT_EQ(Story()->FindRunStartLogPosition(Story()->Paragraph(1), 2, runIndex), -1);
  EXPECT_EQ(runIndex, -1);
}

TEST_F(CustomPieceTable, ARunInTheWrongParagraphIsFoundInTheRunList) {
  TdxRunBase* run = Story()->Runs()->GetItem(4);
  // Paragraph 0 holds runs 0 to 2, so a search confined to the run's paragraph cannot find run 4.
  // The index still has to come out as 4, because the run is in the list.
  run->SetParagraph(Story()->Paragraph(0));
  EXPECT_EQ(run->GetRunIndex(), 4);
}

TEST_F(CustomPieceTable, ParagraphBaseAnswers) {
  const TdxParagraphBase& first = *Story()->Paragraph(0);
  const TdxParagraphBase& last = *Story()->Paragraph(2);
  EXPECT_FALSE(first.GetIsEmpty());
  // A paragraph counts as empty when it has nothing but its mark; its length is still 1.
  EXPECT_TRUE(last.GetIsEmpty());
  EXPECT_FALSE(first.GetIsLast());
  EXPECT_TRUE(last.GetIsLast());
  EXPECT_FALSE(first.IsInList());
  // The base class answers that it is in no list, but asking for the list level raises an
  // exception instead of giving a default.
  EXPECT_EQ(MessageOf([&] { first.GetListLevelIndex(); }), u"Method GetListLevelIndex is not implemented");
  EXPECT_EQ(first.GetRunIndex(Story()->Runs()->GetItem(1)), 1);
}

TEST_F(CustomPieceTable, ClearEmptiesParagraphsAndRuns) {
  Story()->Clear();
  EXPECT_EQ(Story()->GetParagraphCount(), 0);
  EXPECT_EQ(Story()->Runs()->GetCount(), 0);
}

TEST(CustomPieceTableEmpty, TheEndOfAStoryOfOneEmptyParagraphIsItsMark) {
  const auto story = CreateStory({{1}});
  // The parentheses around the braced value are needed because the preprocessor would otherwise
  // split the macro arguments at its commas.
  EXPECT_EQ(PlaceOf(TdxDocumentModelPosition::FromDocumentEnd(story.get())), (TPlace{0, 0, 0, 0}));
  EXPECT_TRUE(story->GetIsEmpty());
}

TEST(DocumentModelPosition, SentinelsAndComparisonByLogPositionOnly) {
  const TdxDocumentModelPosition invalid = TdxDocumentModelPosition::Null();
  // Written as a subtraction because 2147483648 does not fit in a 32-bit int, so the smallest
  // value cannot be written as one negated int literal.
  EXPECT_EQ(invalid.LogPosition(), -2147483647 - 1);
  EXPECT_FALSE(invalid.GetIsValid());
  // Having no piece table does not make a position invalid; it becomes so through Invalidate,
  // after which it equals the null position.
  TdxDocumentModelPosition pos(nullptr);
  EXPECT_TRUE(pos.GetIsValid());
  pos.Invalidate();
  EXPECT_EQ(pos, invalid);

  const TdxDocumentModelPosition max = TdxDocumentModelPosition::MaxValue();
  EXPECT_EQ(max.LogPosition(), 2147483647);
  EXPECT_EQ(max.PieceTable(), nullptr);
  // The end of the run stays at the largest int and does not overflow past it.
  EXPECT_EQ(max.GetRunEndLogPosition(), 2147483647);

  TdxDocumentModelPosition a, b;
  a.SetLogPosition(4);
  a.SetRunIndex(1);
  b.SetLogPosition(4);
  b.SetRunIndex(9);
  // Run indexes 1 and 9 differ, yet the positions are equal. The hash code checked below is the
  // log position itself, so equal positions also hash alike.
  EXPECT_EQ(a, b);
  b.SetLogPosition(5);
  EXPECT_TRUE(a < b && a <= b && b > a && b >= a && a != b);
  EXPECT_EQ(b.GetHashCode(), 5);
}

// The run index decides first, so (2, 9) is before (3, 0); the offset decides within one run. Box
// indexes 0 and 7 make no difference to equality.
TEST(FormatterPosition, EqualityIgnoresTheBoxAndOrderingIsRunThenOffset) {
  EXPECT_EQ(TdxFormatterPosition(2, 3, 0), TdxFormatterPosition(2, 3, 7));
  EXPECT_LT(TdxFormatterPosition(2, 9, 0), TdxFormatterPosition(3, 0, 0));
  EXPECT_LT(TdxFormatterPosition(2, 3, 9), TdxFormatterPosition(2, 4, 0));
  const TdxFormatterPosition max = TdxFormatterPosition::MaxValue();
  EXPECT_EQ(max.RunIndex(), 2147483647);
  EXPECT_EQ(max.Offset(), 2147483647);
  EXPECT_EQ(max.BoxIndex(), 0);
  TdxFormatterPosition pos(2, 3, 1);
  pos.OffsetRunIndex(-2);
  EXPECT_EQ(pos.RunIndex(), 0);
}

TEST_F(CustomPieceTable, FormatterPositionOfAModelPosition) {
  const TdxFormatterPosition pos = TdxPositionConverter::ToFormatterPosition(At(8));
  EXPECT_EQ(pos.RunIndex(), 3);
  // Position 8 is in run 3, which starts at 6, so the offset is 8 - 6 = 2.
  EXPECT_EQ(pos.Offset(), 2);
  EXPECT_EQ(pos.BoxIndex(), 0);
}

TEST_F(CustomPieceTable, RunInfosCompareByTheLogPositionsOfTheirEnds) {
  const std::unique_ptr<TdxRunInfo> info = Story()->FindRunInfo(2, 5);
  std::unique_ptr<TdxRunInfo> other = TdxRunInfo::Clone(info.get());
  // Start gives access to the clone's own position, so this write leaves the source alone.
  // Equality still holds, since run indexes do not count.
  other->Start().SetRunIndex(99);
  EXPECT_TRUE(info->Equals(other.get()));
  EXPECT_FALSE(info->Equals(nullptr));
  // The range runs from 2 to 6, and 010 & 110 in binary is 010. Unequal ranges can share a hash
  // code: an end of 7 would give 2 as well.
  EXPECT_EQ(info->GetHashCode(), 2 & 6);
  EXPECT_EQ(TdxRunInfo::Clone(nullptr), nullptr);
  other->End().SetLogPosition(7);
  EXPECT_FALSE(info->Equals(other.get()));

  // Start and end may be set in either order; the normalized getters give the smaller log
  // position, 3, as start and the larger, 9, as end.
  TdxRunInfo reversed(Story());
  reversed.Start().SetLogPosition(9);
  reversed.End().SetLogPosition(3);
  EXPECT_EQ(reversed.GetNormalizedStart().LogPosition(), 3);
  EXPECT_EQ(reversed.GetNormalizedEnd().LogPosition(), 9);
}

// The counter shows when the font index is worked out again: two reads cost one calculation,
// setting the same paragraph keeps the cached value, and a different paragraph drops it, so the
// next read counts 2.
TEST_F(CustomPieceTable, RunBaseCachesTheFontIndexUntilItsParagraphChanges) {
  auto* run = static_cast<TTestRun*>(Story()->Runs()->GetItem(0));
  EXPECT_EQ(run->GetFontCacheIndex(), 7);
  EXPECT_EQ(run->GetFontCacheIndex(), 7);
  EXPECT_EQ(run->Calculations, 1);
  run->SetParagraph(run->Paragraph());
  run->GetFontCacheIndex();
  EXPECT_EQ(run->Calculations, 1);
  run->SetParagraph(Story()->Paragraph(1));
  run->GetFontCacheIndex();
  EXPECT_EQ(run->Calculations, 2);
  // The end index is inclusive, so the length of 3 gives 2.
  EXPECT_EQ(run->GetEndIndex(), 2);
  EXPECT_EQ(run->GetPieceTable(), Story());
}

TEST_F(CustomPieceTable, RunLengthsBelowZeroAreRefused) {
  TdxRunBase* run = Story()->Runs()->GetItem(0);
  run->SetLength(0);
  EXPECT_EQ(run->GetLength(), 0);
  EXPECT_EQ(MessageOf([&] { run->SetLength(-1); }), u"'-1' is not a valid value for 'length'");
  // The refused value must leave the length as it was, at 0.
  EXPECT_EQ(run->GetLength(), 0);
}

TEST_F(CustomPieceTable, RunCollectionOwnsItsRunsAndChecksIndexes) {
  TdxRunCollection& runs = *Story()->Runs();
  std::unique_ptr<TdxRunBase> extracted = runs.Extract(1);
  EXPECT_EQ(runs.GetCount(), 5);
  EXPECT_EQ(runs.IndexOf(extracted.get()), -1);
  // The raw pointer is taken before the move, which leaves the unique_ptr empty.
  TdxRunBase* kept = extracted.get();
  runs.Insert(0, std::move(extracted));
  EXPECT_EQ(runs.First(), kept);
  EXPECT_EQ(runs.IndexOf(kept), 0);
  // Replaces the run just inserted, so the count stays at 6 until the Delete below. The new run is
  // made before the old one can be released, so the two cannot share an address and comparing
  // pointers is enough.
  runs.SetItem(0, std::make_unique<TTestRun>(nullptr, 0, 1));
  EXPECT_NE(runs.First(), kept);
  runs.Delete(0);
  EXPECT_EQ(runs.GetCount(), 5);
  EXPECT_EQ(runs.Last()->GetLength(), 1);
  // The list holds five runs here, so 5 is the first index past the end. Just the tail of the
  // message is searched for, because the refused value differs between the cases.
  const std::function<void()> outside[] = {
      [&] { runs.GetItem(5); }, [&] { runs.GetItem(-1); }, [&] { runs.Delete(5); },
      [&] { runs.Insert(7, std::make_unique<TTestRun>(nullptr, 0, 1)); }};
  for (const auto& action : outside) EXPECT_NE(MessageOf(action).find(u"for 'Index'"), std::u16string::npos);
  runs.Clear();
  EXPECT_EQ(runs.First(), nullptr);
}

// A seeded walk of insertions, removals and replacements across several chunks of the
// run list, hovering around chunk boundaries and emptying the list on the way, checked
// against a plain vector after every step.
TEST(RunCollection, ARandomWalkKeepsEveryRunAtItsIndex) {
  TdxRunCollection runs;
  std::vector<TdxRunBase*> expected;
  // The fixed seed gives the same engine output on each run, so a failing walk can be repeated
  // with the same library.
  std::mt19937 random(19);
  // Both ends are included. Insertion therefore picks from 0 to the size, where the size itself
  // means appending, while replacing and extracting pass size - 1, which requires a list that is
  // not empty.
  auto pick = [&](size_t ACount) { return static_cast<int32_t>(std::uniform_int_distribution<size_t>(0, ACount)(random)); };
  auto insert = [&](int32_t AIndex) {
    auto run = std::make_unique<TTestRun>(nullptr, 0, 1);
    // The vector keeps a plain pointer, taken while the unique_ptr still owns the run. The
    // collection becomes the owner below, through Add at the end and Insert elsewhere.
    expected.insert(expected.begin() + AIndex, run.get());
    if (AIndex == runs.GetCount())
      runs.Add(std::move(run));
    else
      runs.Insert(AIndex, std::move(run));
  };
  auto extract = [&](int32_t AIndex) {
    std::unique_ptr<TdxRunBase> run = runs.Extract(AIndex);
    ASSERT_EQ(run.get(), expected[AIndex]);
    expected.erase(expected.begin() + AIndex);
  };
  // A kind of 0 replaces a run and leaves the size alone. Otherwise the size moves towards the
  // target, and at the target even kinds insert and odd ones extract, so it then stays within one
  // of the target. With target 0 an empty list has to insert, and the following steps bring it
  // back to empty.
  auto step = [&](size_t ATargetCount) {
    const int32_t kind = pick(9);
    if (kind == 0 && !expected.empty()) {
      const int32_t index = pick(expected.size() - 1);
      auto run = std::make_unique<TTestRun>(nullptr, 0, 1);
      expected[index] = run.get();
      runs.SetItem(index, std::move(run));
    } else if (expected.empty() || expected.size() < ATargetCount || (kind % 2 == 0 && expected.size() == ATargetCount)) {
      insert(pick(expected.size()));
    } else {
      extract(pick(expected.size() - 1));
    }
    ASSERT_EQ(runs.GetCount(), static_cast<int32_t>(expected.size()));
    // Front and back of an empty vector are undefined, so the empty case is handled first; the
    // collection must then give null.
    ASSERT_EQ(runs.First(), expected.empty() ? nullptr : expected.front());
    ASSERT_EQ(runs.Last(), expected.empty() ? nullptr : expected.back());
  };
  auto checkAll = [&] {
    for (size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(runs.GetItem(static_cast<int32_t>(i)), expected[i]) << i;
  };
  // Grow past three chunks, hover at a boundary, empty the list, grow again.
  for (const size_t target : {3500u, 2048u, 1024u, 0u, 1500u}) {
    while (expected.size() != target) step(target);
    for (int i = 0; i < 3000; ++i) step(target);
    checkAll();
    // After hovering at 0 the list may be empty, and then there is no element to look up.
    if (expected.empty()) continue;
    const size_t third = expected.size() / 3;
    EXPECT_EQ(runs.IndexOf(expected[third]), static_cast<int32_t>(third));
  }
}

}  // namespace
