/*
 * Tests how document positions, intervals and interval collections follow edits of a story. Some
 * tests call an anchor's notification handlers directly with made-up indexes; the others edit a
 * real story, whose structure notifications pass through a fan-out to the model and then to
 * whatever the test registered. Expected results are compared as snapshots of paragraph, run, run
 * start and log position, so a stale cached part shows up even when the log position is right.
 * Undo is part of many tests, because a position must return to its place when a deletion or split
 * is taken back. The last part makes seeded random edits, checks the positions after each one,
 * then undoes them and compares with the start.
 */
#include "model/zaDiveDizu.DocumentModel.Intervals.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.Commands.Simple.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Simple.h"
#include "TestSimpleDocumentModel.h"
#include "TestStoryText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace velmo::test;

namespace {

using TNotifier = TdxDocumentModelStructureChangedNotifier;
using TListener = IdxDocumentModelStructureChangedListener;

// Hands every structure notification of the model's stories to the model itself and
// then to the followers a test registers, as the full document model fans them out.
class TFanOut : public TListener {
public:
  // The pointers are not owned and there is no way to take one out, so a listener must stay alive
  // for as long as the model is edited. Notifications go out in list order.
  std::vector<TListener*> Listeners;

  void OnParagraphInserted(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex, int32_t AParagraphIndex,
                           int32_t ARunIndex, void* ACell, bool AIsParagraphMerged, int32_t AActualParagraphIndex,
                           int32_t AId) override {
    Each<&TNotifier::NotifyParagraphInserted>(APieceTable, ASectionIndex, AParagraphIndex, ARunIndex, ACell,
                                              AIsParagraphMerged, AActualParagraphIndex, AId);
  }
  void OnParagraphRemoved(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex, int32_t AParagraphIndex,
                          int32_t ARunIndex, int32_t AId) override {
    Each<&TNotifier::NotifyParagraphRemoved>(APieceTable, ASectionIndex, AParagraphIndex, ARunIndex, AId);
  }
  void OnParagraphMerged(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex, int32_t AParagraphIndex,
                         int32_t ARunIndex, int32_t AId) override {
    Each<&TNotifier::NotifyParagraphMerged>(APieceTable, ASectionIndex, AParagraphIndex, ARunIndex, AId);
  }
  void OnRunInserted(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ANewRunIndex, int32_t ALength,
                     int32_t AId) override {
    Each<&TNotifier::NotifyRunInserted>(APieceTable, AParagraphIndex, ANewRunIndex, ALength, AId);
  }
  void OnRunRemoved(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex, int32_t ALength,
                    int32_t AId) override {
    Each<&TNotifier::NotifyRunRemoved>(APieceTable, AParagraphIndex, ARunIndex, ALength, AId);
  }
  void OnRunSplit(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex,
                  int32_t ASplitOffset) override {
    Each<&TNotifier::NotifyRunSplit>(APieceTable, AParagraphIndex, ARunIndex, ASplitOffset);
  }
  void OnRunJoined(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t AJoinedRunIndex,
                   int32_t ASplitOffset, int32_t ATailRunLength) override {
    Each<&TNotifier::NotifyRunJoined>(APieceTable, AParagraphIndex, AJoinedRunIndex, ASplitOffset, ATailRunLength);
  }
  void OnRunMerged(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex,
                   int32_t ADelta) override {
    Each<&TNotifier::NotifyRunMerged>(APieceTable, AParagraphIndex, ARunIndex, ADelta);
  }
  void OnRunUnmerged(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex,
                     int32_t ADelta) override {
    Each<&TNotifier::NotifyRunUnmerged>(APieceTable, AParagraphIndex, ARunIndex, ADelta);
  }
  void OnFieldRemoved(TdxCustomPieceTable* APieceTable, int32_t AFieldIndex) override {
    Each<&TNotifier::NotifyFieldRemoved>(APieceTable, AFieldIndex);
  }
  void OnFieldInserted(TdxCustomPieceTable* APieceTable, int32_t AFieldIndex) override {
    Each<&TNotifier::NotifyFieldInserted>(APieceTable, AFieldIndex);
  }
  void OnBeginMultipleRunSplit(TdxCustomPieceTable* APieceTable) override {
    Each<&TNotifier::NotifyBeginMultipleRunSplit>(APieceTable);
  }
  void OnEndMultipleRunSplit(TdxCustomPieceTable* APieceTable) override {
    Each<&TNotifier::NotifyEndMultipleRunSplit>(APieceTable);
  }

private:
  // The template argument is the notifier function itself, which takes the listener first and then
  // the event's own arguments. The arguments are held by value, so each listener gets the same
  // ones.
  template <auto ANotify, class... TArgs>
  void Each(TArgs... AArgs) {
    // Adding a listener while this loop runs could reallocate the vector and break the iteration,
    // so call Follow only between edits.
    for (TListener* listener : Listeners) ANotify(*listener, AArgs...);
  }
};

// A model whose stories report to the fan-out. The constructor puts the model at the front of the
// list, so its own handlers run before those of a position or interval that follows it.
class TAnchoredModel : public TTestSimpleDocumentModel {
public:
  TAnchoredModel() { FanOut.Listeners.push_back(static_cast<TListener*>(this)); }
  TListener* GetStructureChangedListener() override { return &FanOut; }
  // Keeps just the address. Following the same object twice would deliver each notification twice
  // and shift its positions by double the amount.
  void Follow(TListener& AListener) { FanOut.Listeners.push_back(&AListener); }

  TFanOut FanOut;
};

// The cached parts of a position.
struct TPos {
  // Log minus RunStart is the offset inside the run: {2, 5, 20, 23} is offset 3 in run 5 of
  // paragraph 2.
  int32_t Paragraph;
  int32_t Run;
  int32_t RunStart;
  int32_t Log;
  bool operator==(const TPos&) const = default;
};

// Copies the values as they stand and does not look the position up again, so wrong bookkeeping
// stays visible to the comparison.
TPos Snapshot(const TdxDocumentModelPosition& APos) {
  return {APos.ParagraphIndex(), APos.RunIndex(), APos.RunStartLogPosition(), APos.LogPosition()};
}

// Lets a failed comparison print the four numbers instead of raw bytes.
std::ostream& operator<<(std::ostream& AStream, const TPos& APos) {
  return AStream << "{para " << APos.Paragraph << ", run " << APos.Run << ", start " << APos.RunStart << ", log "
                 << APos.Log << "}";
}

// The position found afresh for the same log position.
TPos Located(const TdxDocumentModelPosition& APos) {
  // Works on a copy: updating the original would repair the very values that are to be checked.
  TdxDocumentModelPosition fresh = APos;
  fresh.Update();
  return Snapshot(fresh);
}

// An interval that counts its changes.
class TTestInterval : public TdxChangeableDocumentInterval {
public:
  using TdxChangeableDocumentInterval::TdxChangeableDocumentInterval;
  // The two setters report changes through OnChangedCore like any later call, so the list is
  // cleared at the end and a test counts from zero.
  TTestInterval(TdxCustomPieceTable* APieceTable, int32_t AStart, int32_t AEnd)
      : TdxChangeableDocumentInterval(APieceTable) {
    SetStart(AStart);
    SetEnd(AEnd);
    Changes.clear();
  }
  // One entry stands for one report and says which ends moved in it, so a move of both ends
  // together can be told from two separate moves.
  struct TChange {
    bool Start;
    bool End;
    bool operator==(const TChange&) const = default;
  };
  std::vector<TChange> Changes;

protected:
  void OnChangedCore(bool AStartChanged, bool AEndChanged) override { Changes.push_back({AStartChanged, AEndChanged}); }
};

class Anchors : public ::testing::Test {
protected:
  TTestSimplePieceTable& Story() { return Model.Main(); }
  // The returned reference stays valid as more positions are added, since a deque does not move
  // its elements on push_back. Anchors depend on this, because they change the position they were
  // given in place.
  TdxDocumentModelPosition& At(int32_t ALogPosition) {
    Positions.push_back(TdxPositionConverter::ToDocumentModelPosition(&Story(), ALogPosition));
    return Positions.back();
  }
  // An anchor the model's notifications reach.
  TdxDocumentModelPositionAnchor& Anchor(int32_t ALogPosition) {
    // Allocated singly, so the address handed to Follow survives growth of the vector.
    AnchorList.push_back(std::make_unique<TdxDocumentModelPositionAnchor>(At(ALogPosition)));
    Model.Follow(*AnchorList.back());
    return *AnchorList.back();
  }
  void Delete(int32_t AStart, int32_t ALength) { TdxPieceTableDeleteTextCommand(&Story(), AStart, ALength).Execute(); }

  // Declared first and so destroyed last, after the anchors and positions that were built on its
  // story.
  TAnchoredModel Model;
  std::deque<TdxDocumentModelPosition> Positions;  // stable addresses
  std::vector<std::unique_ptr<TdxDocumentModelPositionAnchor>> AnchorList;
};

}  // namespace

// Feeds the handlers directly and edits no text, so the paragraphs and runs named here need not
// exist in the story. The outcome rests on the cached values, the arguments and the list of ids.
// In the run calls the numbers are paragraph, run, length or delta, and then the id where there is
// one.
TEST_F(Anchors, EachNotificationMovesThePositionByItsRule) {
  // Inside a run: paragraph 2, run 5 from 20, offset 3; at a run start: offset 0.
  const TPos inside{2, 5, 20, 23};
  const TPos atStart{2, 5, 20, 20};
  using TNotify = std::function<void(TdxDocumentModelPositionAnchor&, TdxCustomPieceTable*)>;
  // Ids is the list the anchor starts with and IdsAfter the one it must end with. A listed id
  // marks a change the position has to ignore when it is undone.
  struct TCase {
    const char* Name;
    TPos Before;
    TdxNotificationIdList Ids;
    TNotify Notify;
    TPos After;
    // Not the same as a difference between Before and After: removing the position's own run at
    // offset 0 leaves the four values alone, yet the flag is set.
    bool Moved;
    TdxNotificationIdList IdsAfter;
  };
  // A run inserted at or before the position's run shifts it: two characters at run 4 turn {2, 5,
  // 20, 23} into {2, 6, 22, 25}. Removing the own run drops the position to the run start, 23 to
  // 20. If it already stood there, the id is noted instead, and an insertion with that id then
  // leaves it in place. Id 0 is not noted and does not hold a position back. Growth or shrinkage
  // of an earlier run moves start and log alike, while that of the own run changes nothing.
  const TCase cases[] = {
      {"paragraph inserted before", inside, {},
       [](auto& A, auto* P) { A.OnParagraphInserted(P, 0, 1, 3, nullptr, false, 1, 9); }, {3, 5, 20, 23}, true, {}},
      {"paragraph mark before the run", inside, {},
       [](auto& A, auto* P) { A.OnParagraphInserted(P, 0, 2, 4, nullptr, false, 2, 9); }, {3, 5, 20, 23}, true, {}},
      {"paragraph mark before the position's run", atStart, {},
       [](auto& A, auto* P) { A.OnParagraphInserted(P, 0, 2, 5, nullptr, false, 2, 9); }, {3, 5, 20, 20}, true, {}},
      {"paragraph restored where the position stays", atStart, {9},
       [](auto& A, auto* P) { A.OnParagraphInserted(P, 0, 2, 5, nullptr, true, 2, 9); }, atStart, false, {9}},
      {"paragraph mark after the position", inside, {},
       [](auto& A, auto* P) { A.OnParagraphInserted(P, 0, 2, 6, nullptr, false, 2, 9); }, inside, false, {}},
      {"paragraph removed before", inside, {},
       [](auto& A, auto* P) { A.OnParagraphRemoved(P, 0, 1, 3, 9); }, {1, 5, 20, 23}, true, {}},
      {"own paragraph removed", inside, {},
       [](auto& A, auto* P) { A.OnParagraphRemoved(P, 0, 2, 4, 9); }, inside, false, {9}},
      {"paragraph removed after", inside, {},
       [](auto& A, auto* P) { A.OnParagraphRemoved(P, 0, 3, 6, 9); }, inside, false, {}},
      {"merged paragraph starts behind the run", inside, {},
       [](auto& A, auto* P) { A.OnParagraphMerged(P, 0, 2, 6, 9); }, inside, false, {}},
      {"own paragraph merged into the one before", inside, {},
       [](auto& A, auto* P) { A.OnParagraphMerged(P, 0, 2, 5, 9); }, {1, 5, 20, 23}, true, {}},
      {"earlier paragraph merged", inside, {},
       [](auto& A, auto* P) { A.OnParagraphMerged(P, 0, 1, 2, 9); }, {1, 5, 20, 23}, true, {}},
      {"next paragraph merged at the position's run", atStart, {3, 12},
       [](auto& A, auto* P) { A.OnParagraphMerged(P, 0, 3, 5, 9); }, atStart, false, {3, 9, 12}},
      {"first paragraph merged stays first", {0, 0, 0, 0}, {},
       [](auto& A, auto* P) { A.OnParagraphMerged(P, 0, 0, 0, 9); }, {0, 0, 0, 0}, false, {}},
      {"run inserted before", inside, {},
       [](auto& A, auto* P) { A.OnRunInserted(P, 2, 4, 2, 9); }, {2, 6, 22, 25}, true, {}},
      {"run inserted at the position", atStart, {},
       [](auto& A, auto* P) { A.OnRunInserted(P, 2, 5, 2, 9); }, {2, 6, 22, 22}, true, {}},
      {"run restored at the position", atStart, {9},
       [](auto& A, auto* P) { A.OnRunInserted(P, 2, 5, 2, 9); }, atStart, false, {9}},
      {"no id: a listed position moves too", atStart, {9},
       [](auto& A, auto* P) { A.OnRunInserted(P, 2, 5, 2, 0); }, {2, 6, 22, 22}, true, {9}},
      {"run inserted after", inside, {},
       [](auto& A, auto* P) { A.OnRunInserted(P, 2, 6, 2, 9); }, inside, false, {}},
      {"own run removed inside", inside, {},
       [](auto& A, auto* P) { A.OnRunRemoved(P, 2, 5, 4, 9); }, {2, 5, 20, 20}, true, {}},
      {"own run removed at its start", atStart, {},
       [](auto& A, auto* P) { A.OnRunRemoved(P, 2, 5, 4, 9); }, atStart, true, {9}},
      {"run removed without id", atStart, {},
       [](auto& A, auto* P) { A.OnRunRemoved(P, 2, 5, 4, 0); }, atStart, true, {}},
      {"run removed before", inside, {},
       [](auto& A, auto* P) { A.OnRunRemoved(P, 2, 4, 2, 9); }, {2, 4, 18, 21}, true, {}},
      {"run removed after", inside, {},
       [](auto& A, auto* P) { A.OnRunRemoved(P, 2, 6, 2, 9); }, inside, false, {}},
      {"earlier run grew", inside, {},
       [](auto& A, auto* P) { A.OnRunMerged(P, 2, 4, 3); }, {2, 5, 23, 26}, true, {}},
      {"own run grew at its end", inside, {},
       [](auto& A, auto* P) { A.OnRunMerged(P, 2, 5, 3); }, inside, false, {}},
      {"earlier run shrank", inside, {},
       [](auto& A, auto* P) { A.OnRunUnmerged(P, 2, 4, -3); }, {2, 5, 17, 20}, true, {}},
      {"own run shrank at its end", inside, {},
       [](auto& A, auto* P) { A.OnRunUnmerged(P, 2, 5, -3); }, inside, false, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TdxDocumentModelPosition pos(&Story());
    pos.SetParagraphIndex(c.Before.Paragraph);
    pos.SetRunIndex(c.Before.Run);
    pos.SetRunStartLogPosition(c.Before.RunStart);
    pos.SetLogPosition(c.Before.Log);
    // The table is const and the anchor writes into the list it borrows, so each case gets its own
    // copy.
    TdxNotificationIdList ids = c.Ids;
    // An empty list is passed as null, which also covers the anchor that has to create its list
    // when the first id arrives.
    TdxDocumentModelPositionAnchor anchor(pos, c.Ids.empty() ? nullptr : &ids);
    c.Notify(anchor, &Story());
    EXPECT_EQ(Snapshot(pos), c.After);
    // The caller's variable and the anchor's position must agree, as the anchor works on the
    // variable itself and not on a copy.
    EXPECT_EQ(Snapshot(anchor.GetPos()), c.After);
    EXPECT_EQ(anchor.PositionChanged(), c.Moved);
    const TdxNotificationIdList* after = anchor.NotChangeNotificationIds();
    // A missing list and an empty one count as equal here.
    EXPECT_EQ(after ? *after : TdxNotificationIdList{}, c.IdsAfter);
    if (!c.Ids.empty()) {
      EXPECT_EQ(after, &ids) << "a borrowed list is changed in place";
    }
  }
}

TEST_F(Anchors, FieldsTheSplitBracketAndOtherStoriesLeaveThePositionAndItsFlag) {
  TdxDocumentModelPosition pos(&Story());
  pos.SetRunIndex(2);
  pos.SetRunStartLogPosition(5);
  pos.SetLogPosition(6);
  TdxDocumentModelPositionAnchor anchor(pos);
  // Moves the position first, from {0, 2, 5, 6} to {0, 3, 9, 10}, so the flag is already set and a
  // later call that cleared it would be noticed.
  anchor.OnRunInserted(&Story(), 0, 1, 4, 0);
  ASSERT_TRUE(anchor.PositionChanged());
  const TPos moved = Snapshot(pos);
  TdxCustomPieceTable* header = &Model.Header();
  anchor.OnFieldInserted(&Story(), 0);
  anchor.OnFieldRemoved(&Story(), 0);
  anchor.OnBeginMultipleRunSplit(&Story());
  anchor.OnEndMultipleRunSplit(&Story());
  // Run 0 lies before the position's run 3, so this call would add 4 to the log position if the
  // anchor did not compare the piece table.
  anchor.OnRunInserted(header, 0, 0, 4, 0);
  anchor.OnRunRemoved(header, 0, 0, 4, 0);
  anchor.OnParagraphRemoved(header, 0, 0, 0, 0);
  anchor.OnRunUnmerged(header, 0, 0, -1);
  anchor.OnRunJoined(header, 0, 0, 1, 1);
  EXPECT_EQ(Snapshot(pos), moved);
  EXPECT_TRUE(anchor.PositionChanged());
  EXPECT_EQ(anchor.NotChangeNotificationIds(), nullptr);
}

TEST_F(Anchors, NotificationIdsStaySortedWithoutDuplicatesAndZeroIsNone) {
  TdxDocumentModelPosition pos(&Story());
  TdxDocumentModelPositionAnchor anchor(pos);
  EXPECT_TRUE(anchor.ShouldChange(5));
  // Zero must not even create the list.
  anchor.AddNotChangeNotificationIds(0);
  EXPECT_EQ(anchor.NotChangeNotificationIds(), nullptr);
  // The ids come unsorted, with 5 given twice and one negative: the result is -2, 3, 5, 9, so
  // negative ids are kept like others.
  for (int32_t id : {5, 3, 5, 9, -2}) anchor.AddNotChangeNotificationIds(id);
  EXPECT_EQ(*anchor.NotChangeNotificationIds(), (TdxNotificationIdList{-2, 3, 5, 9}));
  EXPECT_FALSE(anchor.ShouldChange(3));
  EXPECT_TRUE(anchor.ShouldChange(4));
  EXPECT_TRUE(anchor.ShouldChange(0));
}

TEST_F(Anchors, SplittingAtOffsetFiveKeepsFourInTheHeadAndMovesFiveToTheNewRun) {
  Story().InsertText(0, u"0123456789");
  TdxDocumentModelPositionAnchor& four = Anchor(4);
  TdxDocumentModelPositionAnchor& five = Anchor(5);
  TdxDocumentModelPositionAnchor& seven = Anchor(7);
  // The arguments are paragraph, run and offset. Log positions stay as they are; the position at 7
  // merely changes its description from run 0 at offset 7 to run 1, which starts at 5, at offset
  // 2.
  Story().SplitTextRun(0, 0, 5);
  EXPECT_EQ(Snapshot(four.Pos()), (TPos{0, 0, 0, 4}));
  EXPECT_FALSE(four.PositionChanged());
  EXPECT_EQ(Snapshot(five.Pos()), (TPos{0, 1, 5, 5}));
  EXPECT_EQ(five.Pos().GetRunOffset(), 0);
  EXPECT_TRUE(five.PositionChanged());
  EXPECT_EQ(Snapshot(seven.Pos()), (TPos{0, 1, 5, 7}));
  Model.Undo();  // joins the runs again
  EXPECT_EQ(Snapshot(five.Pos()), (TPos{0, 0, 0, 5}));
  EXPECT_EQ(Snapshot(seven.Pos()), (TPos{0, 0, 0, 7}));
  EXPECT_EQ(Snapshot(four.Pos()), (TPos{0, 0, 0, 4}));
}

TEST_F(Anchors, APositionAtTheStartOfADeletedRunStaysInFrontWhenTheDeletionIsUndone) {
  Story().InsertText(0, u"abcdef");
  Story().SplitTextRun(0, 0, 3);  // "abc" "def" ¶
  TdxDocumentModelPositionAnchor& front = Anchor(3);
  // Offset 2 in "def". The deletion pulls it back to 3 without noting an id, and that makes its
  // undo differ from that of the position at 3.
  TdxDocumentModelPositionAnchor& inside = Anchor(5);
  TdxDocumentModelPositionAnchor& mark = Anchor(6);
  Delete(3, 3);
  ASSERT_EQ(StoryText(Story()), u"abc\r");
  // Run 1 is gone and the paragraph mark has become run 1 at 3, so the three positions are now
  // equal. Just the list of ids still tells them apart.
  for (auto* anchor : {&front, &inside, &mark}) EXPECT_EQ(Snapshot(anchor->Pos()), (TPos{0, 1, 3, 3}));
  ASSERT_NE(front.NotChangeNotificationIds(), nullptr);
  EXPECT_EQ(inside.NotChangeNotificationIds(), nullptr) << "it moved to the run's start first";
  // Undo inserts the three characters again with the id of the deletion. The front position has
  // that id listed and stays at 3; the other two are pushed by 3 to 6, so the inner one does not
  // get back to 5.
  Model.Undo();
  ASSERT_EQ(StoryText(Story()), u"abcdef\r");
  EXPECT_EQ(Snapshot(front.Pos()), (TPos{0, 1, 3, 3}));
  EXPECT_EQ(Snapshot(mark.Pos()), (TPos{0, 2, 6, 6}));
  EXPECT_EQ(Snapshot(inside.Pos()), (TPos{0, 2, 6, 6})) << "at the run's start but without the id";
}

TEST_F(Anchors, NewTextWhereARunWasDeletedPushesThePositionBehindIt) {
  Story().InsertText(0, u"abcdef");
  Story().SplitTextRun(0, 0, 3);
  TdxDocumentModelPositionAnchor& front = Anchor(3);
  Delete(3, 3);
  // The insertion does not carry the id noted by the deletion, so the position moves by three like
  // any other at that place, from 3 to 6.
  Story().InsertText(3, u"xyz");
  EXPECT_EQ(Snapshot(front.Pos()), (TPos{0, 2, 6, 6}));
}

TEST_F(Anchors, TextMergedIntoARunAndUnmergedAgainRestoresALaterPosition) {
  Story().InsertText(0, u"hello");
  TdxDocumentModelPositionAnchor& mark = Anchor(5);
  // Drops the messages of the set-up, so that the first one left is the merge.
  Model.Notifications.clear();
  {
    // Typing on and an edit elsewhere make one step, so its undo takes the text off the run.
    TdxHistoryTransaction transaction(Model.History());
    Story().InsertText(5, u"abc");
    Model.Header().InsertText(0, u"x");
  }
  // The text joined run 0 instead of making a new run. The mark therefore keeps run index 1, while
  // its start and log go from 5 to 8.
  ASSERT_EQ(Model.Notifications.front(), "RunMerged 0 0 3");
  EXPECT_EQ(Snapshot(mark.Pos()), (TPos{0, 1, 8, 8}));
  Model.Notifications.clear();
  Model.Undo();
  // Searched for rather than expected in front, because the same undo step also takes back the
  // header's text and reports that too.
  EXPECT_NE(std::find(Model.Notifications.begin(), Model.Notifications.end(), "RunUnmerged 0 0 -3"),
            Model.Notifications.end());
  EXPECT_EQ(Snapshot(mark.Pos()), (TPos{0, 1, 5, 5}));
}

TEST_F(Anchors, AnotherStorysEditsChangeNothing) {
  Story().InsertText(0, u"abc");
  TdxDocumentModelPositionAnchor& anchor = Anchor(1);
  // Makes the anchor's flag true before the header is touched, and leaves it at log 2 in run 1,
  // the values expected at the end.
  Story().InsertText(0, u"x");
  ASSERT_TRUE(anchor.PositionChanged());
  TTestInterval interval(&Story(), 1, 3);
  TdxDocumentIntervalCollection collection(&Story());
  collection.Add(std::make_unique<TTestInterval>(&Story(), 0, 2));
  // The interval and the collection are locals that the model knows by address, so the model must
  // not be edited after they go out of scope.
  Model.Follow(interval);
  Model.Follow(collection);
  // These edits hit low run and paragraph indexes, where the main story's positions would shift if
  // a listener forgot to check which story reports.
  TdxSimplePieceTable& header = Model.Header();
  header.InsertText(0, u"one two");
  header.InsertParagraph(3);
  header.SplitTextRun(0, 0, 1);
  TdxPieceTableDeleteTextCommand(&header, 0, 5).Execute();
  Model.Undo();
  EXPECT_EQ(Snapshot(anchor.Pos()), (TPos{0, 1, 1, 2}));
  EXPECT_TRUE(anchor.PositionChanged());
  EXPECT_TRUE(interval.Changes.empty());
  EXPECT_EQ(interval.GetStart(), 1);
  EXPECT_EQ(collection.GetItem(0)->GetEnd(), 2);
}

TEST_F(Anchors, ParagraphMarksMovePositionsIntoTheNewParagraphAndBack) {
  Story().InsertText(0, u"abcdef");
  TdxDocumentModelPositionAnchor& before = Anchor(2);
  TdxDocumentModelPositionAnchor& at = Anchor(3);
  TdxDocumentModelPositionAnchor& after = Anchor(5);
  // The mark becomes run 1 and "def" run 2. The position at 3 stood where the mark goes in, so it
  // moves behind it to paragraph 1, log 4; the one at 2 is not touched.
  Story().InsertParagraph(3);
  ASSERT_EQ(StoryText(Story()), u"abc\rdef\r");
  EXPECT_EQ(Snapshot(before.Pos()), (TPos{0, 0, 0, 2}));
  EXPECT_EQ(Snapshot(at.Pos()), (TPos{1, 2, 4, 4}));
  EXPECT_EQ(Snapshot(after.Pos()), (TPos{1, 2, 4, 6}));
  Delete(3, 1);  // the mark again: the paragraphs merge
  ASSERT_EQ(StoryText(Story()), u"abcdef\r");
  EXPECT_EQ(Snapshot(at.Pos()), (TPos{0, 1, 3, 3}));
  EXPECT_EQ(Snapshot(after.Pos()), (TPos{0, 1, 3, 5}));
  // Here the position at 3 does move when the mark returns. The removed run lay before it and was
  // not its own, so no id was noted.
  Model.Undo();
  EXPECT_EQ(Snapshot(at.Pos()), (TPos{1, 2, 4, 4}));
  EXPECT_EQ(Snapshot(after.Pos()), (TPos{1, 2, 4, 6}));
  Model.Undo();
  // Compared with a fresh lookup instead of fixed numbers, so the test does not depend on how the
  // text is divided into runs after the second undo.
  EXPECT_EQ(Snapshot(at.Pos()), Snapshot(TdxPositionConverter::ToDocumentModelPosition(&Story(), 3)));
  EXPECT_EQ(Snapshot(after.Pos()), Snapshot(TdxPositionConverter::ToDocumentModelPosition(&Story(), 5)));
}

// ---- intervals ----

class Intervals : public Anchors {
protected:
  void SetUp() override { Story().InsertText(0, u"0123456789abcdefghij"); }
  // The interval does not follow the model until a test registers it. References stay valid over
  // later calls because the vector holds pointers; the table test below needs two at once.
  TTestInterval& Make(int32_t AStart, int32_t AEnd) {
    Made.push_back(std::make_unique<TTestInterval>(&Story(), AStart, AEnd));
    return *Made.back();
  }
  std::vector<std::unique_ptr<TTestInterval>> Made;
};

TEST_F(Intervals, IntersectionAndContainmentCompareNormalizedEnds) {
  struct TCase {
    int32_t Start, End, OtherStart, OtherEnd;
    bool Intersects, IntersectsExcludingBounds, Contains;
  };
  // Bounds count as part of an interval: 5-10 meets 10-12, but not once bounds are excluded. Two
  // empty intervals at 7 still intersect under both rules. An interval contains another that
  // shares one of its bounds, as 5-10 does 5-7.
  const TCase cases[] = {
      {5, 10, 10, 12, true, false, false},   // touching
      {5, 10, 8, 12, true, true, false},     // overlapping
      {5, 10, 11, 12, false, false, false},  // apart
      {7, 7, 7, 7, true, true, true},        // two empty ones at one place
      {7, 7, 8, 8, false, false, false},
      {5, 10, 6, 8, true, true, true},       // inside
      {10, 5, 6, 10, true, true, true},      // crossed ends count sorted
      {5, 10, 5, 7, true, true, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Start << "-" << c.End << " with " << c.OtherStart << "-" << c.OtherEnd);
    const TTestInterval& self = Make(c.Start, c.End);
    const TTestInterval& other = Make(c.OtherStart, c.OtherEnd);
    EXPECT_EQ(self.IntersectsWith(&other), c.Intersects);
    EXPECT_EQ(self.IntersectsWith(c.OtherStart, c.OtherEnd), c.Intersects);
    EXPECT_EQ(self.IntersectsWithExcludingBounds(&other), c.IntersectsExcludingBounds);
    EXPECT_EQ(self.Contains(&other), c.Contains);
  }
  const TTestInterval& any = Make(5, 10);
  EXPECT_FALSE(any.IntersectsWith(nullptr));
  EXPECT_FALSE(any.IntersectsWithExcludingBounds(nullptr));
  EXPECT_FALSE(any.Contains(nullptr));
  EXPECT_TRUE(any.Contains(5, 10));
  EXPECT_FALSE(any.Contains(4, 10));
}

TEST_F(Intervals, EndsAreNeverSwappedAndTheLengthIsTheirDistance) {
  TTestInterval& crossed = Make(12, 4);
  EXPECT_EQ(crossed.GetStart(), 12);
  EXPECT_EQ(crossed.GetEnd(), 4);
  EXPECT_EQ(crossed.GetNormalizedStart(), 4);
  EXPECT_EQ(crossed.GetNormalizedEnd(), 12);
  // The distance is taken without sign, 12 to 4 giving 8.
  EXPECT_EQ(crossed.GetLength(), 8);
  EXPECT_EQ(crossed.GetDocumentModel(), &Model);
}

TEST_F(Intervals, SettingAnEndPlacesItInItsRunAndReportsOnlyAChange) {
  Story().SplitTextRun(0, 0, 10);
  TTestInterval& interval = Make(0, 0);
  interval.SetEnd(13);
  // The split at 10 makes a second run, so 13 must be stored as run 1 with start 10 and not just
  // as a number.
  EXPECT_EQ(Snapshot(interval.Interval().End()), (TPos{0, 1, 10, 13}));
  interval.SetEnd(13);
  interval.SetStartCore(TdxPositionConverter::ToDocumentModelPosition(&Story(), 0));
  EXPECT_EQ(interval.Changes, (std::vector<TTestInterval::TChange>{{false, true}})) << "equal values change nothing";
  TdxDocumentModelPosition taken = TdxPositionConverter::ToDocumentModelPosition(&Story(), 12);
  interval.SetStartCore(taken);
  EXPECT_EQ(Snapshot(interval.Interval().Start()), Snapshot(taken));
  // The message is checked as well as the type. The error has to come before anything is stored,
  // so the start stays at 12 and the count at two: one report for the end, one for the start.
  try {
    interval.SetStart(-1);
    FAIL() << "no error";
  } catch (const EzaDiveDizuException& E) {
    EXPECT_EQ(E.Message(), u"'-1' is not a valid value for 'logPosition'");
  }
  EXPECT_EQ(Snapshot(interval.Interval().Start()), Snapshot(taken)) << "nothing changed";
  EXPECT_EQ(interval.Changes.size(), 2u);
}

TEST_F(Intervals, ACollapsedIntervalBeforeInsertedTextMovesBothEndsInOneChange) {
  Story().SplitTextRun(0, 0, 10);
  TTestInterval& interval = Make(10, 10);
  Model.Follow(interval);
  // Both ends stand at 10, so one insertion moves them to 13. It must arrive as one report with
  // both flags, not as two with one each.
  Story().InsertText(10, u"xyz");
  EXPECT_EQ(interval.GetStart(), 13);
  EXPECT_EQ(interval.GetEnd(), 13);
  EXPECT_EQ(interval.Changes, (std::vector<TTestInterval::TChange>{{true, true}}));
}

TEST_F(Intervals, AnEndAtADeletedRunKeepsTheIdAndComesBackInFrontOnUndo) {
  Story().SplitTextRun(0, 0, 10);  // "0123456789" "abcdefghij" ¶
  TTestInterval& interval = Make(10, 15);
  Model.Follow(interval);
  // Removes exactly the second run. The start stood at its beginning and notes the id; the end, at
  // offset 5, falls back to 10 without one.
  Delete(10, 10);
  EXPECT_EQ(interval.GetStart(), 10);
  EXPECT_EQ(interval.GetEnd(), 10);
  ASSERT_NE(interval.NotChangedStartIds(), nullptr);
  EXPECT_EQ(interval.NotChangedStartIds()->size(), 1u);
  EXPECT_EQ(interval.NotChangedEndIds(), nullptr) << "the end lay inside the run";
  Model.Undo();
  EXPECT_EQ(Snapshot(interval.Interval().Start()), (TPos{0, 1, 10, 10}));
  // The end is pushed by the ten restored characters, from 10 to 20, and does not return to 15.
  EXPECT_EQ(interval.GetEnd(), 20);
}

// ---- the collection ----

TEST_F(Intervals, TheCollectionKeepsOrderAddsEqualsBehindAndReportsIndexes) {
  // Items are ordered by start and then by end. The four additions leave 2-3, 5-6 and the two 5-8
  // in the order they were added.
  TdxDocumentIntervalCollection collection(&Story());
  std::vector<int32_t> inserted;
  std::vector<int32_t> removed;
  collection.OnInserted().Add([&](void*, const TdxDocumentIntervalEventArgs& A) { inserted.push_back(A.Index()); });
  collection.OnRemoved().Add([&](void*, const TdxDocumentIntervalEventArgs& A) { removed.push_back(A.Index()); });
  auto make = [&](int32_t AStart, int32_t AEnd) { return std::make_unique<TTestInterval>(&Story(), AStart, AEnd); };
  auto first = make(5, 8);
  // Kept before ownership passes to the collection, so that IndexOf can be asked for this object
  // and not merely for one with equal ends.
  const TdxDocumentInterval* firstEqual = first.get();
  EXPECT_EQ(collection.Add(std::move(first)), 0);
  EXPECT_EQ(collection.Add(make(2, 3)), 0);
  auto second = make(5, 8);
  const TdxDocumentInterval* secondEqual = second.get();
  EXPECT_EQ(collection.Add(std::move(second)), 2) << "behind the equal one";
  EXPECT_EQ(collection.Add(make(5, 6)), 1);
  EXPECT_EQ(inserted, (std::vector<int32_t>{0, 0, 2, 1}));
  std::vector<int32_t> ends;
  collection.ForEach([&](TdxDocumentInterval& AInterval) { ends.push_back(AInterval.GetEnd()); });
  EXPECT_EQ(ends, (std::vector<int32_t>{3, 6, 8, 8}));
  EXPECT_EQ(collection.IndexOf(firstEqual), 2);
  EXPECT_EQ(collection.IndexOf(secondEqual), 3);
  EXPECT_EQ(collection.IndexOf(nullptr), -1);
  // Compares an item with the wanted start: negative when the item lies before it, zero on a
  // match.
  auto byStart = [](int32_t AStart) {
    return [AStart](const TdxDocumentInterval& AItem) { return AItem.GetStart() - AStart; };
  };
  EXPECT_EQ(collection.GetItem(collection.BinarySearch(byStart(2)))->GetStart(), 2);
  // A miss returns the complement of the place where the item would go: start 4 belongs at index
  // 1, giving ~1 or -2, and start 9 behind the last item, giving ~4.
  EXPECT_EQ(collection.BinarySearch(byStart(4)), ~1);
  EXPECT_EQ(collection.BinarySearch(byStart(9)), ~4);

  // With false the removed interval is handed back to the caller; with true the result is null.
  // Both ways report the removal.
  std::unique_ptr<TdxDocumentInterval> taken = collection.Delete(0, false);
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(taken->GetStart(), 2);
  EXPECT_EQ(collection.Delete(0, true), nullptr);
  EXPECT_EQ(removed, (std::vector<int32_t>{0, 0}));
  EXPECT_EQ(collection.GetCount(), 2);
  // Two items remain, so 2 is already too large for reading. For Insert the index 3 is tried, one
  // more than the count.
  for (const std::function<void()>& bad : std::vector<std::function<void()>>{
           [&] { collection.GetItem(2); }, [&] { collection.Delete(-1, true); },
           [&] { collection.Insert(3, make(0, 1)); }}) {
    try {
      bad();
      ADD_FAILURE() << "no error";
    } catch (const EzaDiveDizuException& E) {
      EXPECT_NE(E.Message().find(u"for 'Index'"), std::u16string::npos);
    }
  }
  EXPECT_THROW(collection.Add(nullptr), EzaDiveDizuException);
  EXPECT_EQ(collection.GetCount(), 2);
}

TEST_F(Intervals, TheCollectionPassesItsStorysChangesToEveryInterval) {
  TdxDocumentIntervalCollection collection(&Story());
  collection.Add(std::make_unique<TTestInterval>(&Story(), 2, 4));
  collection.Add(std::make_unique<TTestInterval>(&Story(), 6, 9));
  // Just the collection is registered. Registering its intervals too would notify them twice for
  // one edit.
  Model.Follow(collection);
  // Shifts the intervals to 4-6 and 8-11. The mark at 7 then leaves the first alone and moves the
  // second to 9-12, in run 3, which starts at 8.
  Story().InsertText(0, u"xy");
  Story().InsertParagraph(7);
  EXPECT_EQ(collection.GetItem(0)->GetStart(), 4);
  EXPECT_EQ(collection.GetItem(0)->GetEnd(), 6);
  EXPECT_EQ(Snapshot(collection.GetItem(1)->Interval().Start()), (TPos{1, 3, 8, 9})) << "behind the new mark at 7";
  EXPECT_EQ(Snapshot(collection.GetItem(1)->Interval().End()), (TPos{1, 3, 8, 12}));
  Model.Undo();
  Model.Undo();
  EXPECT_EQ(collection.GetItem(1)->GetStart(), 6);
  EXPECT_EQ(collection.GetItem(1)->GetEnd(), 9);
}

// ---- random edits ----

namespace {

// Random edits of a three-paragraph story that never delete across a followed
// position (its offset inside a removed run cannot come back), then undo them all.
class TRandomEdits {
public:
  // The positions are taken after the starting text is built, about two in three of those from 0
  // to the end. The random generator is the one source of choice, so a seed gives the same edits
  // again with the same standard library.
  explicit TRandomEdits(uint32_t ASeed) : FRandom(ASeed) {
    Story().InsertText(0, u"alpha beta gamma");
    Story().InsertParagraph(5);
    Story().InsertParagraph(11);
    for (int32_t log = 0; log <= Story().GetDocumentEndLogPosition(); ++log)
      if (Next(3) != 0) Follow(log);
    // Pairs neighbours, so the intervals do not overlap, and an odd position at the end gets none.
    // The interval ends coincide with followed positions, so DeleteFrom spares them as well.
    for (int32_t i = 0; i + 1 < static_cast<int32_t>(FPositions.size()); i += 2) {
      FIntervals.push_back(std::make_unique<TTestInterval>(&Story(), FPositions[i].LogPosition(),
                                                           FPositions[i + 1].LogPosition()));
      Model.Follow(*FIntervals.back());
    }
  }

  void Run(int32_t AEdits) {
    // Undo stops at this index, so the edits that built the starting text stay. Counting the edits
    // would not do, since some of them change nothing.
    const int32_t steps = Model.History()->CurrentIndex();
    const std::vector<TPos> positions = Snapshots();
    const std::vector<std::pair<TPos, TPos>> intervals = IntervalSnapshots();
    for (int32_t i = 0; i < AEdits; ++i) {
      Edit();
      ExpectLocated();
    }
    while (Model.History()->CurrentIndex() > steps) Model.Undo();
    ASSERT_EQ(StoryText(Story()), u"alpha\r beta\r gamma\r");
    EXPECT_EQ(Snapshots(), positions);
    EXPECT_EQ(IntervalSnapshots(), intervals);
  }

private:
  TTestSimplePieceTable& Story() { return Model.Main(); }
  // Yields 0 to ABound - 1, so the bound must be at least 1.
  int32_t Next(int32_t ABound) { return std::uniform_int_distribution<int32_t>(0, ABound - 1)(FRandom); }
  int32_t End() { return Story().GetDocumentEndLogPosition(); }

  void Follow(int32_t ALogPosition) {
    FPositions.push_back(TdxPositionConverter::ToDocumentModelPosition(&Story(), ALogPosition));
    FAnchors.push_back(std::make_unique<TdxDocumentModelPositionAnchor>(FPositions.back()));
    Model.Follow(*FAnchors.back());
  }

  void Edit() {
    // Drawn before the kind of edit is chosen. The end itself is a possible place, where a
    // deletion or a format finds nothing to do.
    const int32_t at = Next(End() + 1);
    switch (Next(5)) {
      case 0: {
        const int32_t length = 1 + Next(3);
        Story().InsertText(at, std::u16string(length, u'x'));
        // Remembers the place right behind the new text, so that a later case 1 can type on there
        // and extend the run.
        FTyped = at + length;
        break;
      }
      case 1:
        // A paragraph inserted in between does not reset this place. It may then no longer touch
        // the typed text, but it still lies in the story, which has only grown.
        if (FTyped >= 0 && FTyped <= End()) Story().InsertText(FTyped++, u"y");  // typing on
        break;
      case 2:
        Story().InsertParagraph(at);
        break;
      case 3:
        DeleteFrom(at);
        break;
      default:
        Format(at);
    }
  }

  // Up to four characters, stopping at the first followed position behind AStart.
  void DeleteFrom(int32_t AStart) {
    int32_t end = std::min(AStart + 1 + Next(4), End());
    // From 4 with up to four characters the end is 8; a followed position at 6 cuts it to 6. One
    // exactly at AStart does not stop the deletion, because it stays in front and comes back by
    // its id.
    for (const TdxDocumentModelPosition& pos : FPositions)
      if (pos.LogPosition() > AStart) end = std::min(end, pos.LogPosition());
    if (end > AStart) TdxPieceTableDeleteTextCommand(&Story(), AStart, end - AStart).Execute();
    FTyped = -1;
  }

  // A character style over a few characters splits runs at both ends and joins equal ones.
  void Format(int32_t AStart) {
    const int32_t length = std::min(1 + Next(4), End() - AStart);
    if (length <= 0) return;
    // Switches between style 0 and the index of Hyperlink, so consecutive formats differ and one
    // can restore the style around it. A format without length returns earlier and does not
    // switch.
    FStyle = FStyle == 0 ? Model.GetCharacterStyleIndexByName(u"Hyperlink") : 0;
    TdxRunCharacterStyleModifier modifier(FStyle, false);
    ApplyRunPropertyModifier(Story(), AStart, length, modifier);
    FTyped = -1;
  }

  // Compares the cached paragraph, run and run start with a fresh lookup from the same log
  // position. A wrong log position would pass here; that is left to the comparison after the undo
  // in Run.
  void ExpectLocated() {
    ExpectConsistentStory(Story());
    for (const TdxDocumentModelPosition& pos : FPositions) ASSERT_EQ(Snapshot(pos), Located(pos));
    for (const auto& interval : FIntervals)
      for (const TdxDocumentModelPosition* end : {&interval->Interval().Start(), &interval->Interval().End()})
        ASSERT_EQ(Snapshot(*end), Located(*end));
  }

  // Keeps the order in which the positions were followed, so two results can be compared item by
  // item.
  std::vector<TPos> Snapshots() const {
    std::vector<TPos> result;
    for (const TdxDocumentModelPosition& pos : FPositions) result.push_back(Snapshot(pos));
    return result;
  }
  std::vector<std::pair<TPos, TPos>> IntervalSnapshots() const {
    std::vector<std::pair<TPos, TPos>> result;
    for (const auto& interval : FIntervals)
      result.emplace_back(Snapshot(interval->Interval().Start()), Snapshot(interval->Interval().End()));
    return result;
  }

  // Outlives the members below, as they are destroyed in reverse order: intervals and anchors go
  // first, then the positions the anchors refer to.
  TAnchoredModel Model;
  std::mt19937 FRandom;
  std::deque<TdxDocumentModelPosition> FPositions;  // stable addresses for the anchors
  std::vector<std::unique_ptr<TdxDocumentModelPositionAnchor>> FAnchors;
  std::vector<std::unique_ptr<TTestInterval>> FIntervals;
  // -1 means there is no place to type on; deleting and formatting set it back to that.
  int32_t FTyped = -1;
  int32_t FStyle = 0;
};

}  // namespace

TEST(AnchorsUnderRandomEdits, UndoingEveryEditPutsEveryAnchorAndIntervalBack) {
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    // A new model for each seed, so a failure can be repeated with its seed alone.
    TRandomEdits edits(seed);
    edits.Run(25);
    // A fatal failure inside the helpers leaves just the helper, so it has to be asked for here.
    // The first failing seed ends the loop.
    if (HasFatalFailure() || HasNonfatalFailure()) break;
  }
}
