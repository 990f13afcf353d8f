#include "model/zaDiveDizu.DocumentModel.CopyManager.Core.h"

#include "model/zaDiveDizu.DocumentModel.Commands.Simple.h"
#include "TestFullStorySnapshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <tuple>
#include <vector>

using namespace velmo::test;

namespace {

using TState = std::vector<std::string>;

// Three sections, list paragraphs (one of them empty), a field showing its result
// with a field nested in its code, another showing its code, bookmarks (one empty,
// one across a section break), two range permissions, and a table of two rows of two
// cells before the final paragraph.
class RandomDeletes : public ::testing::Test {
protected:
  RandomDeletes() {
    TdxDefaultNumberingListHelper::InsertNumberingLists(Model, Model.UnitConverter(), 720);
    Story().InsertPlainText(0, u"alpha beta gamma\rdelta epsilon\r\rzeta eta theta\riota kappa lambda\r"
                               u"mu nu xi omicron\rpi rho sigma tau\rupsilon phi chi\rpsi omega end\rc1\rc2\rc3\rc4\rlast");
    Story().ConvertParagraphsToTable(Story().GetParagraphCount() - 5, 2, 2);
    Model.InsertSection(At(u"iota"));
    Model.InsertSection(At(u"pi"));
    for (const auto& [paragraph, list, level] : {std::tuple(1, 0, 0), std::tuple(2, 0, 0), std::tuple(3, 0, 1),
                                                 std::tuple(5, 2, 1), std::tuple(6, 2, 1)})
      Story().AddNumberingListToParagraph(*Story().GetParagraphs()->GetItem(paragraph), list, level);
    CreateField(At(u"beta"), 4, 6, true);  // "beta" code, " gamma" result
    CreateField(At(u"rho"), 3, 6, false);  // "rho" code, " sigma" result
    CreateField(At(u"eta"), 3, 5, true);   // "eta" code, " thet" result
    CreateField(At(u"zeta"), 16, 1, true);  // "zeta {eta} thet›" code holding the field above, "a" result
    Story().CreateBookmark(At(u"epsilon"), 7, u"Word");
    Story().CreateBookmark(At(u"kappa"), 0, u"Empty");
    Story().CreateBookmark(At(u"xi"), 20, u"AcrossBreak");
    Story().CreateBookmark(At(u"alpha"), 40, u"Long");
    Story().CreateBookmark(At(u"omega"), 5, u"_Hidden");
    TdxRangePermissionInfo owner;
    owner.SetUserName(u"anna");
    Story().ApplyDocumentPermission(At(u"gamma"), At(u"iota"), owner);
    owner.SetUserName(u"bob");
    Story().ApplyDocumentPermission(At(u"upsilon"), At(u"chi"), owner);
    Model.History()->Clear();
  }

  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  // Where the word starts that no letter precedes.
  int32_t At(const std::u16string& AWord) {
    const std::u16string text = StoryText(Story());
    size_t at = text.find(AWord);
    while (at != std::u16string::npos && at > 0 && text[at - 1] >= u'a' && text[at - 1] <= u'z')
      at = text.find(AWord, at + 1);
    EXPECT_NE(at, std::u16string::npos) << Utf8(AWord) << " in " << Utf8(text);
    return static_cast<int32_t>(at);
  }
  void CreateField(int32_t AStart, int32_t ACodeLength, int32_t AResultLength, bool AShowResult) {
    TdxPieceTableCreateFieldWithResultCommand command(&Story(), AStart, AStart + ACodeLength, AResultLength, false);
    command.Execute();
    if (AShowResult) Story().ToggleFieldCodes(*command.InsertedField());
  }
  // Everything before the story's final mark, the table included.
  int32_t DeletableLength() { return Story().GetDocumentEndLogPosition(); }

  // One random deletion anywhere; false when it changed nothing.
  bool DeleteAtRandom(std::mt19937& ARandom) {
    const int32_t start = static_cast<int32_t>(ARandom() % DeletableLength());
    const int32_t length =
        std::min(1 + static_cast<int32_t>(ARandom() % (ARandom() % 4 == 0 ? 40 : 8)), DeletableLength() - start);
    Model.EditingOptions().SetMergeParagraphsContent(ARandom() % 4 != 0);
    Model.EditingOptions().SetMergeUseFirstParagraphStyle(ARandom() % 2 == 0);
    SCOPED_TRACE(testing::Message() << "deleting " << start << "+" << length);
    TdxPieceTableDeleteTextCommand command(&Story(), start, length);
    command.FLeaveFieldIfResultIsRemoved = ARandom() % 3 == 0;
    const int32_t steps = Model.History()->CurrentIndex();
    command.Execute();
    return Model.History()->CurrentIndex() != steps;
  }

  // Names the first line that differs; a whole state is too long to read.
  void ExpectState(const TState& AExpected) {
    ExpectConsistentStory(Story());
    const TState actual = FullSnapshot(Model);
    if (actual == AExpected) return;
    size_t i = 0;
    while (i < actual.size() && i < AExpected.size() && actual[i] == AExpected[i]) ++i;
    ADD_FAILURE() << "line " << i << ": '" << (i < actual.size() ? actual[i] : "") << "' instead of '"
                  << (i < AExpected.size() ? AExpected[i] : "") << "'";
  }

  TdxDocumentModel Model;
};

}  // namespace

// Ranges reach anywhere before the final mark, into and across the table too.
TEST_F(RandomDeletes, EachDeletionUndoesAndRedoesToExactlyTheStatesAroundIt) {
  ASSERT_EQ(Story().GetTables().GetCount(), 1);
  const TState original = FullSnapshot(Model);
  for (const uint32_t seed : {1u, 2u, 3u}) {
    std::mt19937 random(seed);
    std::vector<TState> kept{original};
    for (int step = 0; step < 120; ++step) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << " step " << step);
      const TState before = FullSnapshot(Model);
      if (!DeleteAtRandom(random)) {
        ExpectState(before);
        continue;
      }
      const TState after = FullSnapshot(Model);
      Model.Undo();
      ExpectState(before);
      Model.Redo();
      ExpectState(after);
      if (random() % 3 == 0 && DeletableLength() > 40) {
        kept.push_back(after);
        continue;
      }
      Model.Undo();
      ExpectState(before);
    }
    // Back through every deletion kept, one state at a time.
    while (kept.size() > 1) {
      kept.pop_back();
      Model.Undo();
      ExpectState(kept.back());
    }
  }
}

namespace {

// Mixed steps over the same document: typing, paragraphs and sections before the
// table, deletions that start just inside a permission or bookmark end and run across
// it, grants and removals for three users, undo and redo. Every history position
// keeps the state it was reached with; each undo and redo must come back to it.
class RandomSteps : public RandomDeletes {
protected:
  void Step(std::mt19937& ARandom) {
    const auto pick = [&](int32_t ABound) { return static_cast<int32_t>(ARandom() % std::max(ABound, 1)); };
    const int32_t index = Model.History()->CurrentIndex();
    const int32_t count = Model.History()->GetCount();
    switch (pick(10)) {
      case 0:
        Story().InsertText(pick(BeforeTable() + 1), std::u16string(1 + pick(3), u'x'));
        break;
      case 1:
        Story().InsertParagraph(pick(BeforeTable() + 1));
        break;
      case 2:
        Model.InsertSection(Story().GetParagraphs()->GetItem(pick(FirstTableParagraph()))->GetLogPosition());
        break;
      case 3:
        DeleteAcrossAnEnd(ARandom);
        break;
      case 4:
      case 5: {
        const int32_t start = pick(DeletableLength());
        const int32_t end = std::min(start + 1 + pick(15), DeletableLength());
        TdxRangePermissionInfo owner;
        owner.SetUserName(std::u16string(pick(2) == 0 ? u"anna" : pick(2) == 0 ? u"bob" : u"carl"));
        if (pick(3) == 0)
          Story().RemoveDocumentPermission(start, end, owner);
        else
          Story().ApplyDocumentPermission(start, end, owner);
        break;
      }
      case 6:
      case 7:
        if (Model.History()->GetCanUndo()) {
          Model.Undo();
          return ExpectState(States[Model.History()->CurrentIndex() + 1]);
        }
        break;
      default:
        if (Model.History()->GetCanRedo()) {
          Model.Redo();
          return ExpectState(States[Model.History()->CurrentIndex() + 1]);
        }
    }
    // A new step drops the undone ones; one merged into the current step replaces its state.
    if (Model.History()->CurrentIndex() != index || Model.History()->GetCount() != count)
      States.resize(Model.History()->CurrentIndex() + 2);
    States[Model.History()->CurrentIndex() + 1] = FullSnapshot(Model);
  }

  std::vector<TState> States;  // the state at history index i is item i + 1

private:
  int32_t FirstTableParagraph() {
    const TdxTable* table = Story().GetTables().GetFirst();
    return table ? table->GetStartParagraphIndex() : Story().GetParagraphCount() - 1;
  }
  int32_t BeforeTable() { return Story().GetParagraphs()->GetItem(FirstTableParagraph())->GetLogPosition(); }

  void DeleteAcrossAnEnd(std::mt19937& ARandom) {
    std::vector<int32_t> ends;
    for (int32_t i = 0; i < Story().RangePermissions().GetCount(); ++i)
      ends.push_back(Story().RangePermissions().GetItem(i)->GetEnd());
    for (int32_t i = 0; i < Story().Bookmarks().GetCount(); ++i)
      ends.push_back(Story().Bookmarks().GetItem(i)->GetStart());
    if (ends.empty()) return;
    const int32_t end = ends[ARandom() % ends.size()];
    const int32_t start = std::max(0, end - 1 - static_cast<int32_t>(ARandom() % 3));
    const int32_t length = std::min(1 + static_cast<int32_t>(ARandom() % 5), DeletableLength() - start);
    if (length > 0) TdxPieceTableDeleteTextCommand(&Story(), start, length).Execute();
  }
};

}  // namespace

TEST_F(RandomSteps, EveryUndoAndRedoComesBackToTheStateItsHistoryPositionWasReachedWith) {
  for (const uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    std::mt19937 random(seed);
    Model.History()->Clear();
    States.assign(1, FullSnapshot(Model));
    for (int step = 0; step < 200 && !HasFailure(); ++step) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << " step " << step);
      Step(random);
    }
    while (Model.History()->GetCanUndo() && !HasFailure()) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << " undoing back from " << Model.History()->CurrentIndex());
      Model.Undo();
      ExpectState(States[Model.History()->CurrentIndex() + 1]);
    }
  }
}
