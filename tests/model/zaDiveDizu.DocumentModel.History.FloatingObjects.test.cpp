/*
 * Tests that inserting, moving and deleting floating object anchors can be undone and redone with
 * the same anchor objects coming back. The first fixture owns the model and wraps one anchor move
 * in an update; the second derives from it and makes random steps. The walk stores the state
 * reached after each step, and entry n describes the document with n steps done. After an undo or
 * redo, the history's current index plus one therefore selects the entry to compare with.
 */
#include "model/zaDiveDizu.DocumentModel.History.FloatingObjects.h"

#include "model/TestFullDocumentModel.h"
#include "model/TestStorySnapshot.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace velmo::test;

namespace {

class AnchorHistory : public ::testing::Test {
protected:
  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  TdxTextRunBase* Run(int32_t AIndex) { return Story().GetRuns()->GetItem(AIndex); }
  // One step that moves AAnchor before the run now at ANewRunIndex of ANewParagraphIndex.
  void MoveAnchor(TdxFloatingObjectAnchorRun& AAnchor, int32_t ANewRunIndex, int32_t ANewParagraphIndex) {
    InModelUpdate(Model, [&] {
      auto item = std::make_unique<TdxFloatingObjectAnchorRunMovedHistoryItem>(&Story());
      // The present place is read before the item runs, because the anchor reports its new place
      // afterwards and undo needs the old one.
      item->FRunIndex = AAnchor.GetRunIndex();
      item->FParagraphIndex = AAnchor.Paragraph()->GetIndex();
      item->FNewRunIndex = ANewRunIndex;
      item->FNewParagraphIndex = ANewParagraphIndex;
      TzaDiveDizuHistoryItem::AddAndExecute(std::move(item));
    });
  }

  TdxDocumentModel Model;
};

// The target indexes count the runs as they are before the move; the text and RunIndex are what is
// expected after it.
struct TAnchorMove {
  const char* Name;
  int32_t NewRunIndex;
  int32_t NewParagraphIndex;
  std::u16string Text;
  int32_t RunIndex;
};

}  // namespace

TEST_F(AnchorHistory, AMovedAnchorLandsBeforeItsTargetRunAndUndoPutsItBack) {
  // Runs: "a", the anchor, "b", "c", the mark; "de", the mark.
  Story().InsertPlainText(0, u"abc\rde");
  TdxFloatingObjectAnchorRun& anchor = *Story().InsertFloatingObjectAnchor(1);
  // Splits run 2, "bc", after one character, so that "c" becomes run 3 and can serve as a target
  // in the middle of the text.
  InModelUpdate(Model, [&] { Story().SplitTextRun(0, 2, 1); });
  const std::u16string before = StoryText(Story());
  ASSERT_EQ(before, u"a\x0008" u"bc\rde\r");
  // Taking the anchor out of run 1 shifts the runs behind it down by one: target run 3 ("c") gives
  // index 2 and target run 5 ("de") gives 4. A move back to run 0 has no such shift.
  const std::vector<TAnchorMove> moves = {
      {"forward in its paragraph: the new index less one", 3, 0, u"ab\x0008" u"c\rde\r", 2},
      {"to the start of the next paragraph", 5, 1, u"abc\r\x0008" u"de\r", 4},
      {"back to the story's start", 0, 0, u"\x0008" u"abc\rde\r", 0},
  };
  for (const TAnchorMove& move : moves) {
    MoveAnchor(anchor, move.NewRunIndex, move.NewParagraphIndex);
    EXPECT_EQ(StoryText(Story()), move.Text) << move.Name;
    EXPECT_EQ(Run(move.RunIndex), &anchor) << move.Name;
    EXPECT_EQ(anchor.Paragraph()->GetIndex(), move.NewParagraphIndex) << move.Name;
    ExpectConsistentStory(Story());
    Model.Undo();
    EXPECT_EQ(StoryText(Story()), before) << move.Name;
    EXPECT_EQ(Run(1), &anchor) << move.Name;
    EXPECT_EQ(anchor.Paragraph()->GetIndex(), 0) << move.Name;
    ExpectConsistentStory(Story());
    Model.Redo();
    EXPECT_EQ(StoryText(Story()), move.Text) << move.Name;
    // Puts the anchor back at run 1, where the next row expects to start.
    Model.Undo();
  }
}

TEST_F(AnchorHistory, TheSameAnchorWithItsPropertiesSurvivesUndoAndRedoOfItsInsertion) {
  Story().InsertPlainText(0, u"ab");
  InModelUpdate(Model, [&] { Run(0)->GetCharacterProperties()->SetFontBold(true); });
  TdxFloatingObjectAnchorRun* anchor = Story().InsertFloatingObjectAnchor(1);
  EXPECT_TRUE(anchor->GetFontBold());  // as the text before it
  EXPECT_EQ(Story().GetLastInsertedFloatingObjectAnchorRunInfo().Run(), anchor);
  EXPECT_EQ(Story().GetLastInsertedFloatingObjectAnchorRunInfo().RunIndex(), 1);
  TdxFloatingObjectProperties& properties = anchor->GetFloatingObjectProperties();
  InModelUpdate(Model, [&] {
    properties.SetZOrder(7);
    properties.SetLeftDistance(120);
  });
  // The first undo takes back the two property changes, which share one update, and the second
  // takes back the insertion.
  Model.Undo();
  Model.Undo();
  EXPECT_EQ(StoryText(Story()), u"ab\r");
  Model.Redo();
  ASSERT_EQ(Run(1), anchor);
  EXPECT_TRUE(anchor->GetFontBold());
  EXPECT_EQ(Story().GetLastInsertedFloatingObjectAnchorRunInfo().Run(), anchor);
  Model.Redo();
  // The properties object must be the same one as well, since the test still holds a reference to
  // it from before the undo.
  EXPECT_EQ(&anchor->GetFloatingObjectProperties(), &properties);
  EXPECT_EQ(properties.GetZOrder(), 7);
  EXPECT_EQ(properties.GetLeftDistance(), 120);
}

namespace {

// Random steps of text, paragraph and anchor insertions, anchor moves, run splits and
// deletions and anchor property changes, with undos and redos; after each undo and
// redo the story and its anchors (the same objects, their z-orders) are compared with
// what they were when the step was made.
class AnchorHistoryWalk : public AnchorHistory {
protected:
  // Both ends are included, and AFrom must not be greater than ATo.
  int32_t Pick(int32_t AFrom, int32_t ATo) { return std::uniform_int_distribution<int32_t>(AFrom, ATo)(FRandom); }
  int32_t StoryEnd() { return Story().GetDocumentEndLogPosition(); }
  std::vector<TdxFloatingObjectAnchorRun*> Anchors() {
    std::vector<TdxFloatingObjectAnchorRun*> result;
    for (int32_t i = 0; i < Story().GetRuns()->GetCount(); ++i)
      if (auto* anchor = dynamic_cast<TdxFloatingObjectAnchorRun*>(Run(i))) result.push_back(anchor);
    return result;
  }
  // Returns null while the story has no anchors; Edit then makes no change for that pick.
  TdxFloatingObjectAnchorRun* AnyAnchor() {
    const std::vector<TdxFloatingObjectAnchorRun*> anchors = Anchors();
    return anchors.empty() ? nullptr : anchors[Pick(0, static_cast<int32_t>(anchors.size()) - 1)];
  }

  // The address of each anchor is part of the state, so a redo that built a new anchor with equal
  // values would not match.
  std::vector<std::string> State() {
    std::vector<std::string> result = Snapshot(Story());
    for (const TdxFloatingObjectAnchorRun* anchor : Anchors())
      result.push_back("anchor " + std::to_string(reinterpret_cast<uintptr_t>(anchor)) + " z " +
                       std::to_string(anchor->GetFloatingObjectProperties().GetZOrder()));
    return result;
  }

  // Before the run at ALogPosition, split off when the position falls inside it.
  void MoveAnchorTo(TdxFloatingObjectAnchorRun& AAnchor, int32_t ALogPosition) {
    if (ALogPosition == Story().GetRunLogPosition(&AAnchor)) return;
    const int32_t paragraph = Story().FindParagraphIndex(ALogPosition);
    int32_t run = -1;
    const int32_t start = Story().FindRunStartLogPosition(Story().GetParagraphs()->GetItem(paragraph), ALogPosition, run);
    // For a run starting at 3 and a position of 5, the run is split at offset 2 and the index
    // moves on to the second half. The split can shift the anchor's own index, which is why
    // MoveAnchor reads it only afterwards.
    if (start < ALogPosition) Story().SplitTextRun(paragraph, run++, ALogPosition - start);
    MoveAnchor(AAnchor, run, paragraph);
    ++FMoves;
  }

  void Edit() {
    TdxPieceTable& story = Story();
    const int32_t position = Pick(0, StoryEnd());
    const int32_t paragraph = story.FindParagraphIndex(position);
    // Eight equal chances, two of them for inserting an anchor and two for moving one, so that
    // anchors are common in the walk.
    switch (Pick(0, 7)) {
      case 0:
        Model.ResetMerging();  // every step stands alone
        story.InsertTextCore(paragraph, position, false, std::u16string(Pick(1, 3), u'a' + Pick(0, 25)));
        break;
      case 1: story.InsertParagraphCore(paragraph, position, false); break;
      case 2:
      case 3: story.InsertFloatingObjectAnchorCore(paragraph, position); break;
      case 4:
      case 5:
        if (TdxFloatingObjectAnchorRun* anchor = AnyAnchor()) MoveAnchorTo(*anchor, position);
        break;
      case 6:
        if (TdxFloatingObjectAnchorRun* anchor = AnyAnchor())
          anchor->GetFloatingObjectProperties().SetZOrder(Pick(1, 99));
        break;
      default: {
        const int32_t run = Pick(0, story.GetRuns()->GetCount() - 1);
        // Runs of other kinds are left alone, so this pick may change nothing.
        if (dynamic_cast<TdxFloatingObjectAnchorRun*>(Run(run)) || dynamic_cast<TdxTextRun*>(Run(run)))
          story.DeleteRuns(Run(run)->Paragraph()->GetIndex(), run, 1);
        break;
      }
    }
  }

  // Makes one to three edits in a single update, which must add exactly one history step or none
  // at all.
  void Step() {
    const int32_t done = Model.History()->CurrentIndex() + 1;
    InModelUpdate(Model, [&] {
      for (int32_t i = Pick(1, 3); i > 0; --i) Edit();
    });
    ExpectConsistentStory(Story());
    const int32_t nowDone = Model.History()->CurrentIndex() + 1;
    if (nowDone == done) {  // nothing changed, and the steps that can be redone stay
      EXPECT_EQ(State(), FStates[done]);
      return;
    }
    ASSERT_EQ(nowDone, done + 1);
    // A new step replaces those that could have been redone, so their states go too. With states 0
    // to 5 stored and two steps done, the resize to 3 keeps states 0 to 2 and the new state
    // becomes entry 3.
    FStates.resize(nowDone);
    FStates.push_back(State());
  }
  void ExpectState(const char* AAction) {
    ExpectConsistentStory(Story());
    EXPECT_EQ(State(), FStates[Model.History()->CurrentIndex() + 1])
        << AAction << " to step " << Model.History()->CurrentIndex();
  }

  // The fixed seed lets a failing walk be repeated with the same standard library.
  std::mt19937 FRandom{20261219};
  // Entry 0 is the untouched story. State() can be called here because the base class has already
  // built Model.
  std::vector<std::vector<std::string>> FStates{State()};
  // Counts only real moves, so the test can tell that the walk exercised them often enough.
  int32_t FMoves = 0;
};

}  // namespace

TEST_F(AnchorHistoryWalk, EveryUndoAndRedoRestoresTheStoryAndItsAnchors) {
  for (int i = 0; i < 400 && !HasFailure(); ++i) {
    // Undo and redo get one chance in six each, and turn into an ordinary step when the history
    // has nothing to undo or redo. The loop stops at the first failure, as later states would
    // build on a wrong one.
    const int32_t action = Pick(0, 5);
    if (action == 0 && Model.History()->GetCanUndo()) {
      Model.Undo();
      ExpectState("undo");
    } else if (action == 1 && Model.History()->GetCanRedo()) {
      Model.Redo();
      ExpectState("redo");
    } else {
      Step();
    }
  }
  EXPECT_GE(Anchors().size(), 1u);
  EXPECT_GE(FMoves, 50);
  // Runs the remaining history down to its start and up again, so that states the random walk
  // never returned to are compared too.
  while (Model.History()->GetCanUndo() && !HasFailure()) {
    Model.Undo();
    ExpectState("undo");
  }
  while (Model.History()->GetCanRedo() && !HasFailure()) {
    Model.Redo();
    ExpectState("redo");
  }
}
