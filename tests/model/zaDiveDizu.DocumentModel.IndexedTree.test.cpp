/*
 * Checks the paragraph tree against a plain vector of absolute positions that goes through the
 * same edits. A helper pairs the two: it inserts or removes in the tree, has the tree shift the
 * later paragraphs, repeats the arithmetic on the vector, and a comparison then reads both back
 * paragraph by paragraph. Nodes hold positions relative to their parents, so the tests concentrate
 * on node splits, run splits and undo, where those offsets must be carried over. Some tests edit
 * the tree directly; they then update the vector by hand or leave the comparison out.
 */
#include "model/zaDiveDizu.DocumentModel.IndexedTree.h"
#include "support/TestSupport.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/TestStory.h"
#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

using velmo::test::MessageOf;

namespace {

using velmo::test::TTestParagraph;

// The story the trees' paragraphs belong to.
TdxCustomPieceTable* Story() {
  // Built on the first call and kept until the program ends, so paragraphs of every test, removed
  // ones too, can point to the same story.
  static const auto Story = velmo::test::CreateStory({});
  return Story.get();
}

// What a paragraph's absolute values must be.
struct TParagraphValues {
  // LastRunIndex is inclusive: a paragraph of two runs that starts at run 8 holds 8 and 9, and its
  // run count is last - first + 1.
  int32_t LogPosition, FirstRunIndex, LastRunIndex, Length;
};

// A tree together with the plain list it must agree with. Every change is made the
// way the piece table makes it: insert or remove, then shift the later paragraphs.
class TCheckedTree {
public:
  explicit TCheckedTree(int32_t ACapacity) : Tree(ACapacity) {}

  TdxCustomParagraph* Insert(int32_t AIndex, int32_t ALength, int32_t ARunCount) {
    // Read from the vector before either side changes, because the displaced paragraph still has
    // its old start then. The 0 for LastRunIndex is only a filler; the last run is worked out
    // below from the first run and the count.
    const TParagraphValues values{StartOf(AIndex, &TParagraphValues::LogPosition),
                                  StartOf(AIndex, &TParagraphValues::FirstRunIndex), 0, ALength};
    auto owned = std::make_unique<TTestParagraph>(Story());
    TdxCustomParagraph* paragraph = owned.get();
    paragraph->SetLength(ALength);
    Tree.Insert(AIndex, std::move(owned));
    // Shifts what lies behind the new paragraph. Inserting 10 characters and one run at index 3
    // moves the old paragraph 3, now at 4, by 10 and 1. On an append the range starts one past its
    // end and is empty.
    Tree.RecalcParagraphsPositionsCore(AIndex + 1, Tree.GetCount() - 1, ALength, ARunCount);
    // Despite their names the setters are handed absolute values: GetLogPosition must later return
    // this same number, whichever leaf the paragraph landed in.
    paragraph->SetRelativeLogPosition(values.LogPosition);
    paragraph->SetRelativeFirstRunIndex(values.FirstRunIndex);
    paragraph->SetRelativeLastRunIndex(values.FirstRunIndex + ARunCount - 1);
    Model.insert(Model.begin() + AIndex, {values.LogPosition, values.FirstRunIndex, values.FirstRunIndex + ARunCount - 1,
                                         ALength});
    ShiftModel(AIndex + 1, ALength, ARunCount);
    return paragraph;
  }
  void Add(int32_t ALength, int32_t ARunCount) { Insert(Tree.GetCount(), ALength, ARunCount); }
  std::unique_ptr<TdxCustomParagraph> RemoveAt(int32_t AIndex) {
    // A copy, since the element is erased below while its length and run count are still needed
    // for the shift.
    const TParagraphValues removed = Model[AIndex];
    const int32_t runCount = removed.LastRunIndex - removed.FirstRunIndex + 1;
    std::unique_ptr<TdxCustomParagraph> result = Tree.RemoveAt(AIndex);
    // The follower has already moved into AIndex, so the shift starts there and not one further.
    // After removing the last paragraph the range is empty.
    Tree.RecalcParagraphsPositionsCore(AIndex, Tree.GetCount() - 1, -removed.Length, -runCount);
    Model.erase(Model.begin() + AIndex);
    ShiftModel(AIndex, -removed.Length, -runCount);
    return result;
  }
  void ShiftModel(int32_t AFrom, int32_t ADeltaLength, int32_t ADeltaRunIndex) {
    // Runs to the end of the list; a start at or past the end changes nothing. Lengths stay as
    // they are, since a shift moves paragraphs without resizing them.
    for (size_t i = AFrom; i < Model.size(); ++i) {
      Model[i].LogPosition += ADeltaLength;
      Model[i].FirstRunIndex += ADeltaRunIndex;
      Model[i].LastRunIndex += ADeltaRunIndex;
    }
  }

  // Returns void because ASSERT_EQ leaves the function with a plain return. That ends only this
  // comparison; the calling test goes on.
  void ExpectAgrees() const {
    ASSERT_EQ(Tree.GetCount(), static_cast<int32_t>(Model.size()));
    for (int32_t i = 0; i < Tree.GetCount(); ++i) {
      const TdxCustomParagraph* paragraph = Tree.GetItem(i);
      const TParagraphValues& expected = Model[i];
      ASSERT_EQ(paragraph->GetIndex(), i);
      ASSERT_EQ(paragraph->GetLogPosition(), expected.LogPosition) << i;
      ASSERT_EQ(paragraph->GetFirstRunIndex(), expected.FirstRunIndex) << i;
      ASSERT_EQ(paragraph->GetLastRunIndex(), expected.LastRunIndex) << i;
      // The first and the last character must both find the paragraph, which catches a boundary
      // that is off by one. Each paragraph therefore needs a length of at least 1; with 0 the
      // second position would lie before the paragraph.
      ASSERT_EQ(Tree.SearchByLogPosition(expected.LogPosition), i);
      ASSERT_EQ(Tree.SearchByLogPosition(expected.LogPosition + expected.Length - 1), i);
      ASSERT_EQ(Tree.IndexOf(paragraph), i);
    }
    if (Model.empty()) return;
    // The position just behind the last character belongs to no paragraph, so the search answers
    // the complement of the count.
    ASSERT_EQ(Tree.SearchByLogPosition(Model.back().LogPosition + Model.back().Length), ~Tree.GetCount());
  }

  TdxCustomParagraphCollection Tree;
  std::vector<TParagraphValues> Model;

private:
  // Where a paragraph inserted at AIndex starts: where the paragraph it displaces did.
  int32_t StartOf(int32_t AIndex, int32_t TParagraphValues::*AField) const {
    if (AIndex < static_cast<int32_t>(Model.size())) return Model[AIndex].*AField;
    // From here on the paragraph is appended: it starts at 0 in an empty list, otherwise right
    // behind the last one. After sixteen paragraphs of ten characters and one run that is position
    // 160 and run 16.
    if (Model.empty()) return 0;
    const TParagraphValues& last = Model.back();
    return AField == &TParagraphValues::LogPosition ? last.LogPosition + last.Length : last.LastRunIndex + 1;
  }
};

// Every node's first child starts at zero run index and log position.
bool FirstChildrenAtZero(const TdxIndexedTreeNodeBase& ANode) {
  const auto* middle = dynamic_cast<const TdxIndexedTreeNodeMiddleLevel*>(&ANode);
  if (!middle) {
    // A leaf: only its first paragraph is looked at, and an empty leaf passes.
    const TdxCustomParagraph* first = ANode.First();
    return !first || (first->RelativeFirstRunIndex() == 0 && first->RelativeLogPosition() == 0);
  }
  const TdxIndexedTreeNodeBase& first = *middle->GetChild(0);
  if (first.RelativeFirstRunIndex() != 0 || first.RelativeLogPosition() != 0) return false;
  // The other children may have offsets of their own, but inside each of them the rule holds
  // again, so the check goes down into every child.
  for (int32_t i = 0; i < middle->GetChildrenCount(); ++i)
    if (!FirstChildrenAtZero(*middle->GetChild(i))) return false;
  return true;
}

// Sixteen paragraphs of ten characters and one run each: a full root leaf.
TCheckedTree FullLeaf() {
  TCheckedTree result(16);
  for (int i = 0; i < 16; ++i) result.Add(10, 1);
  return result;
}

const auto* MiddleRoot(const TCheckedTree& ATree) {
  // Null while the root is still a leaf, which is why the tests assert the result before using it.
  return dynamic_cast<const TdxIndexedTreeNodeMiddleLevel*>(ATree.Tree.Root());
}

TEST(ParagraphIndexedTree, The17thParagraphSplitsAFullLeafInto8And9UnderANewRoot) {
  TCheckedTree tree = FullLeaf();
  EXPECT_EQ(tree.Tree.Root()->GetChildrenCount(), 16);
  tree.Add(10, 1);
  const auto* root = MiddleRoot(tree);
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(root->GetChildrenCount(), 2);
  EXPECT_EQ(root->GetChild(0)->GetChildrenCount(), 8);
  EXPECT_EQ(root->GetChild(1)->GetChildrenCount(), 9);
  // The right half carries the offsets of what precedes it: eight paragraphs, eight runs, eighty
  // characters. Its paragraphs count from zero again, so the ninth of them reads 8,80 and stands
  // at 80 + 80 = 160.
  EXPECT_EQ(Utf16ToUtf8(root->ToString()),
            "+0,0,0:(+0,0,0:(0,0,1,10,2,20,3,30,4,40,5,50,6,60,7,70),"
            "+8,8,80:(0,0,1,10,2,20,3,30,4,40,5,50,6,60,7,70,8,80))");
  tree.ExpectAgrees();
}

TEST(ParagraphIndexedTree, InsertingIntoAFullLeafLandsEitherSideOfTheSplit) {
  const struct {
    int32_t Index, LeftCount, RightCount, Leaf, RelativeIndex;
  } cases[] = {
      {8, 9, 8, 0, 8},  // the end of the left half, before the paragraph opening the right one
      {9, 8, 9, 1, 1},  // the second place of the right half
      {0, 9, 8, 0, 0},
  };
  for (const auto& c : cases) {
    TCheckedTree tree = FullLeaf();
    const TdxCustomParagraph* inserted = tree.Insert(c.Index, 10, 1);
    const auto* root = MiddleRoot(tree);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetChild(0)->GetChildrenCount(), c.LeftCount) << c.Index;
    EXPECT_EQ(root->GetChild(1)->GetChildrenCount(), c.RightCount) << c.Index;
    EXPECT_EQ(inserted->Parent(), root->GetChild(c.Leaf)) << c.Index;
    EXPECT_EQ(inserted->RelativeIndex(), c.RelativeIndex) << c.Index;
    // The right node's first index must equal the size of the left one: 9 when the new paragraph
    // went left, 8 when it went right.
    EXPECT_EQ(root->GetChild(1)->FirstRelativeIndex(), c.LeftCount) << c.Index;
    tree.ExpectAgrees();
  }
}

TEST(ParagraphIndexedTree, SearchByLogPositionAnswersTheComplementOfTheCountPastTheEnd) {
  TCheckedTree tree(16);
  for (int i = 0; i < 300; ++i) tree.Add(5, 1);
  // 300 paragraphs of five characters cover positions 0 to 1499, so 1234 falls into paragraph 1234
  // / 5 = 246. Positions below zero answer -1, while those from 1500 on answer ~300, which is
  // -301.
  const struct {
    int32_t LogPosition, Expected;
  } cases[] = {{-1, -1}, {-100, -1}, {0, 0}, {4, 0}, {5, 1}, {1234, 246}, {1499, 299}, {1500, ~300}, {99999, ~300}};
  for (const auto& c : cases) EXPECT_EQ(tree.Tree.SearchByLogPosition(c.LogPosition), c.Expected) << c.LogPosition;
  EXPECT_EQ(TdxCustomParagraphCollection(16).SearchByLogPosition(3), ~0) << "an empty tree";
}

TEST(ParagraphIndexedTree, IndexesOutsideTheTreeRaiseTheArgumentError) {
  TCheckedTree tree(16);
  tree.Add(3, 1);
  EXPECT_EQ(MessageOf([&] { tree.Tree.FindItemByIndex(-1); }), u"'-1' is not a valid value for 'Index'");
  // With one paragraph, index 1 is already too high to read or remove, but it would be a valid
  // place to insert; the insertion therefore tries 2.
  const std::function<void()> outside[] = {
      [&] { tree.Tree.GetItem(1); }, [&] { tree.Tree.RemoveAt(1); },
      [&] { tree.Tree.Insert(2, std::make_unique<TTestParagraph>(Story())); }};
  for (const auto& action : outside) EXPECT_NE(MessageOf(action).find(u"for 'Index'"), std::u16string::npos);
}

TEST(ParagraphIndexedTree, RemovingTheOnlyParagraphLeavesAnEmptyLeafAndAUsableParagraph) {
  TCheckedTree tree(16);
  tree.Add(4, 2);
  // Goes past the helper, so the vector still holds the paragraph and the two are not compared
  // here.
  std::unique_ptr<TdxCustomParagraph> removed = tree.Tree.RemoveAt(0);
  EXPECT_EQ(tree.Tree.GetCount(), 0);
  EXPECT_EQ(tree.Tree.Root()->GetChildrenCount(), 0);
  EXPECT_EQ(tree.Tree.First(), nullptr);
  EXPECT_EQ(removed->Parent(), nullptr);
  EXPECT_EQ(removed->Length(), 4);
  // Outside a tree the log position answers -1, whereas the run index and the setter raise an
  // error. The length survives because it does not depend on the tree.
  EXPECT_EQ(removed->GetLogPosition(), -1);
  EXPECT_EQ(MessageOf([&] { removed->GetFirstRunIndex(); }), u"An internal error occurred");
  EXPECT_EQ(MessageOf([&] { removed->SetRelativeLogPosition(0); }), u"An internal error occurred");
  EXPECT_EQ(tree.Tree.IndexOf(removed.get()), -1);
}

TEST(ParagraphIndexedTree, ShiftingLaterParagraphsLeavesEarlierOnesAlone) {
  TCheckedTree tree(16);
  for (int i = 0; i < 40; ++i) tree.Add(10, 1);
  tree.Tree.RecalcParagraphsPositionsCore(5, 39, 3, 0);
  // Leaves a gap: paragraph 4 still ends at 49 and paragraph 5 now starts at 53. The comparison at
  // the end copes with it, as it only searches for positions inside paragraphs and behind the last
  // one.
  tree.ShiftModel(5, 3, 0);
  EXPECT_EQ(tree.Tree.GetItem(4)->GetLogPosition(), 40);
  EXPECT_EQ(tree.Tree.GetItem(5)->GetLogPosition(), 53);
  tree.Tree.RecalcParagraphsPositionsCore(9, 8, 100, 100);  // an empty range
  tree.ExpectAgrees();
}

TEST(ParagraphIndexedTree, SettersRejectNegativeValues) {
  TCheckedTree tree(16);
  TdxCustomParagraph* paragraph = tree.Insert(0, 3, 1);
  EXPECT_EQ(MessageOf([&] { paragraph->SetRelativeLogPosition(-1); }), u"'-1' is not a valid value for 'logPosition'");
  EXPECT_EQ(MessageOf([&] { paragraph->SetRelativeLastRunIndex(-2); }), u"'-2' is not a valid value for 'runIndex'");
  EXPECT_EQ(MessageOf([&] { paragraph->SetRelativeFirstRunIndex(-1); }), u"An internal error occurred");
  // The unchecked setter takes the -1. The paragraph is the only one in the tree, so no offset is
  // added and the same -1 is read back.
  paragraph->SetRelativeLastRunIndexWithoutCheck(-1);
  EXPECT_EQ(paragraph->GetLastRunIndex(), -1);
}

TEST(ParagraphIndexedTree, ARemovedParagraphGetsItsPositionsBackAfterUndo) {
  TCheckedTree tree(4);
  for (int i = 0; i < 12; ++i) tree.Add(6, 2);
  // Twelve paragraphs of six characters and two runs: number 4 starts at position 24 and holds
  // runs 8 and 9.
  const TParagraphValues kept = tree.Model[4];
  std::unique_ptr<TdxCustomParagraph> removed = tree.RemoveAt(4);
  removed->AfterRemove(kept.FirstRunIndex, kept.LastRunIndex, kept.LogPosition);
  TdxCustomParagraph* paragraph = removed.get();
  // Here the shift comes before the insertion, so it starts at 4, where the follower still stands.
  // AfterUndoRemove is called only once the paragraph is back in the tree.
  tree.Tree.RecalcParagraphsPositionsCore(4, tree.Tree.GetCount() - 1, kept.Length, 2);
  tree.Tree.Insert(4, std::move(removed));
  paragraph->AfterUndoRemove();
  tree.Model.insert(tree.Model.begin() + 4, kept);
  // The vector already has the paragraph back at 4, so its shift starts one later than the tree's
  // did.
  tree.ShiftModel(5, kept.Length, 2);
  tree.ExpectAgrees();
}

TEST(ParagraphIndexedTree, ASeriesOfRunSplitsIsRenormalisedAtItsEnd) {
  TCheckedTree tree(4);
  for (int i = 0; i < 60; ++i) tree.Add(5, 1);
  // What the piece table does for splits in paragraphs 3, 8 and 21, one run each:
  // shift up to each split paragraph by what has accumulated, then the rest at the end.
  tree.Tree.OnBeginMultipleRunSplit();
  // Traced: paragraphs 0 to 3 move by 0, 4 to 8 by 1, 9 to 21 by 2, and the closing shift moves 22
  // to 59 by 3. Paragraph 8 thus goes from run 8 to run 9 and, once split, ends at run 10.
  int32_t lastShifted = -1, accumulated = 0;
  for (int32_t split : {3, 8, 21}) {
    tree.Tree.RecalcParagraphsPositionsCore(lastShifted + 1, split, 0, accumulated);
    tree.ShiftModel(lastShifted + 1, 0, accumulated);
    // ShiftModel reaches to the end of the list, but the tree moved only up to the split
    // paragraph; this takes the surplus back.
    tree.ShiftModel(split + 1, 0, -accumulated);
    TdxCustomParagraph* paragraph = tree.Tree.GetItem(split);
    paragraph->SetRelativeLastRunIndexWithoutCheck(paragraph->GetLastRunIndex() + 1);
    tree.Model[split].LastRunIndex++;
    lastShifted = split;
    ++accumulated;
  }
  tree.Tree.RecalcParagraphsPositionsCore(lastShifted + 1, tree.Tree.GetCount() - 1, 0, accumulated);
  tree.ShiftModel(lastShifted + 1, 0, accumulated);
  tree.Tree.OnEndMultipleRunSplit();
  EXPECT_TRUE(FirstChildrenAtZero(*tree.Tree.Root()));
  tree.ExpectAgrees();
}

TEST(ParagraphIndexedTree, ManyInsertsAndRemovesAgreeWithAPlainList) {
  for (int32_t capacity : {4, 16}) {
    SCOPED_TRACE(capacity);
    TCheckedTree tree(capacity);
    // Seeded with the capacity, so a failing run can be repeated with the same build. Capacity 4
    // fills its nodes sooner than 16 and gives a deeper tree.
    std::mt19937 random(capacity);
    const auto upTo = [&](int32_t AMax) { return static_cast<int32_t>(random() % (AMax + 1)); };
    for (int step = 0; step < 3000; ++step) {
      const int32_t count = tree.Tree.GetCount();
      // Removes in three of ten steps, so the tree grows over the run; an empty tree always gets
      // an insertion. Lengths run from 1 to 20 and runs from 1 to 3, never 0.
      if (count > 0 && upTo(9) < 3)
        tree.RemoveAt(upTo(count - 1));
      else
        tree.Insert(upTo(count), 1 + upTo(19), 1 + upTo(2));
      if (step % 250 == 0) tree.ExpectAgrees();
    }
    tree.ExpectAgrees();
    EXPECT_TRUE(FirstChildrenAtZero(*tree.Tree.Root()));
  }
}

TEST(ParagraphIndexedTree, ListOperations) {
  TCheckedTree tree(4);
  std::vector<std::unique_ptr<TdxCustomParagraph>> range;
  for (int i = 0; i < 10; ++i) range.push_back(std::make_unique<TTestParagraph>(Story()));
  std::vector<TdxCustomParagraph*> expected;
  // The raw pointers are noted before AddRange takes the owners; later they identify the
  // paragraphs by address.
  for (const auto& item : range) expected.push_back(item.get());
  tree.Tree.AddRange(std::move(range));
  EXPECT_EQ(tree.Tree.GetCount(), 10);
  // The arguments are a start and a count: four paragraphs from index 3 are those at 3 to 6.
  EXPECT_EQ(tree.Tree.GetRange(3, 4), std::vector<TdxCustomParagraph*>(expected.begin() + 3, expected.begin() + 7));
  std::vector<TdxCustomParagraph*> visited;
  tree.Tree.ForEach([&](TdxCustomParagraph* AItem) { visited.push_back(AItem); });
  EXPECT_EQ(visited, expected);
  EXPECT_EQ(tree.Tree.IndexOf(expected[7]), 7);
  EXPECT_EQ(tree.Tree.First(), expected.front());
  EXPECT_EQ(tree.Tree.GetLastCore(), expected.back());
  TCheckedTree other(4);
  other.Add(1, 1);
  EXPECT_EQ(tree.Tree.IndexOf(other.Tree.GetItem(0)), -1);
  tree.Tree.Clear();
  EXPECT_EQ(tree.Tree.GetCount(), 0);
  EXPECT_EQ(tree.Tree.Last(), nullptr);
}

}  // namespace
