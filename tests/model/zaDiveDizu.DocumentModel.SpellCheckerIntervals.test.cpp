/*
 * Checks the interval collections behind spell checking, first on their own and then through the
 * manager that a story owns. Intervals are half-open start/end pairs, and whole collections are
 * compared as lists of such pairs. The manager tests put a real manager over text that is already
 * in place, then edit the text, move the caret or call the manager directly, and read back its
 * unchecked or misspelled set. The last test stays with the manager a new story starts with, which
 * records nothing.
 */
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.SpellCheckerIntervals.h"

#include "model/TestFullDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace velmo::test;

namespace {

using TBounds = std::vector<std::pair<int32_t, int32_t>>;

// Needs just GetCount and GetItem from the collection, so misspelled and unchecked intervals can
// share it.
template <class TCollection>
TBounds BoundsOf(const TCollection& ACollection) {
  TBounds result;
  for (int32_t i = 0; i < ACollection.GetCount(); ++i)
    result.emplace_back(ACollection.GetItem(i)->GetStart(), ACollection.GetItem(i)->GetEnd());
  return result;
}

class SpellCheckerIntervals : public ::testing::Test {
protected:
  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  // The story gets a real manager over AText, nothing unchecked yet.
  TzaDiveDizuSpellCheckerManager& Manager(const std::u16string& AText) {
    // The text goes in before the new manager does, so this insertion leaves no trace in its
    // unchecked set. Empty text skips the insertion and keeps what the story already holds.
    if (!AText.empty()) Story().InsertPlainText(0, AText);
    Story().SetSpellCheckerManager(std::make_unique<TzaDiveDizuSpellCheckerManager>(&Story()));
    return Story().SpellCheckerManager();
  }
  TBounds Unchecked() { return BoundsOf(Story().SpellCheckerManager().UncheckedIntervals()); }
  // Sets both ends inside one selection update, so the moment when start and end differ is not
  // treated as a finished selection.
  void MoveCaret(int32_t ALogPosition) {
    TdxSimpleSelection& selection = *Model.Selection();
    selection.BeginUpdate();
    selection.SetStart(ALogPosition);
    selection.SetEnd(ALogPosition);
    selection.EndUpdate();
  }
  void HideRun(int32_t ARunIndex) {
    InModelUpdate(Model, [&] { Story().GetRuns()->GetItem(ARunIndex)->GetCharacterProperties()->SetHidden(true); });
  }

  TTestFullDocumentModel Model;
};

}  // namespace

TEST_F(SpellCheckerIntervals, OverlappingAddFailsAndChangesNothing) {
  Story().InsertPlainText(0, u"abcdefgh");
  TdxMisspelledIntervalCollection misspelled(&Story());
  // The stored interval covers 2 to 5. The next one, 3 to 6, shares positions 3 and 4 with it and
  // must be refused without touching the collection.
  misspelled.Add(std::make_unique<TdxMisspelledInterval>(&Story(), 2, 5, TdxSpellingError::seMisspelling));
  EXPECT_EQ(MessageOf([&] {
              misspelled.Add(std::make_unique<TdxMisspelledInterval>(&Story(), 3, 6, TdxSpellingError::seMisspelling));
            }),
            u"An internal error occurred");
  EXPECT_EQ(BoundsOf(misspelled), (TBounds{{2, 5}}));

  // Equal bounds count as already present even though the error kind differs, so this call is
  // silently ignored.
  misspelled.AddIfNotExists(std::make_unique<TdxMisspelledInterval>(&Story(), 2, 5, TdxSpellingError::seRepeating));
  // 4 to 5 lies inside 2 to 5 but has other bounds, so it is an overlap and not a duplicate.
  EXPECT_EQ(MessageOf([&] {
              misspelled.AddIfNotExists(
                  std::make_unique<TdxMisspelledInterval>(&Story(), 4, 5, TdxSpellingError::seMisspelling));
            }),
            u"An internal error occurred");
  // Touching at 5 is no overlap, because the end position is exclusive.
  misspelled.AddIfNotExists(std::make_unique<TdxMisspelledInterval>(&Story(), 5, 7, TdxSpellingError::seMisspelling));
  EXPECT_EQ(BoundsOf(misspelled), (TBounds{{2, 5}, {5, 7}}));

}

// Letters removed inside unchecked text leave an empty edit there: it is unchecked already.
TEST_F(SpellCheckerIntervals, AnEmptyIntervalInsideUncheckedTextAddsNothing) {
  Story().InsertPlainText(0, u"abcdefgh");
  TdxUncheckedIntervalCollection unchecked(&Story());
  unchecked.Add(std::make_unique<TdxUncheckedInterval>(&Story(), 2, 5));
  // The result is the index of the interval that already holds position 3.
  EXPECT_EQ(unchecked.Add(std::make_unique<TdxUncheckedInterval>(&Story(), 3, 3)), 0);
  EXPECT_EQ(BoundsOf(unchecked), (TBounds{{2, 5}}));
  // An empty interval at the very end, 5, is absorbed as well.
  unchecked.Add(std::make_unique<TdxUncheckedInterval>(&Story(), 5, 5));
  EXPECT_EQ(BoundsOf(unchecked), (TBounds{{2, 5}}));
}

TEST_F(SpellCheckerIntervals, CollectionsSearchByPosition) {
  Story().InsertPlainText(0, u"abcdefghij");
  TdxMisspelledIntervalCollection misspelled(&Story());
  for (auto [start, end] : TBounds{{1, 3}, {5, 7}})
    misspelled.Add(std::make_unique<TdxMisspelledInterval>(&Story(), start, end, TdxSpellingError::seMisspelling));
  EXPECT_EQ(misspelled.FindInterval(2), misspelled.GetItem(0));
  // A search by single position also accepts the end of an interval: 3 is the end of 1 to 3.
  EXPECT_EQ(misspelled.FindInterval(3), misspelled.GetItem(0));
  EXPECT_EQ(misspelled.FindInterval(4), nullptr);
  // A search by range needs a real overlap. 3 to 6 merely touches 1 to 3, but shares position 5
  // with 5 to 7.
  EXPECT_EQ(misspelled.FindInterval(3, 6), misspelled.GetItem(1));
  EXPECT_EQ(misspelled.FindInterval(3, 5), nullptr);
  EXPECT_EQ(misspelled.GetIntervals(2, 6).size(), 2u);
  EXPECT_EQ(misspelled.GetIntervals(3, 5).size(), 0u);
  // Removal by position follows the same end rule, so 7 hits the interval 5 to 7.
  misspelled.Remove(7);
  EXPECT_EQ(BoundsOf(misspelled), (TBounds{{1, 3}}));
}

TEST_F(SpellCheckerIntervals, UncheckedPiecesAreCutMergedAndPopped) {
  Story().InsertPlainText(0, u"abcdefghij");
  TdxUncheckedIntervalCollection unchecked(&Story());
  unchecked.Add(std::make_unique<TdxUncheckedInterval>(&Story(), 0, 3));
  unchecked.Add(std::make_unique<TdxUncheckedInterval>(&Story(), 6, 8));
  // This piece touches both neighbours and closes the gap, leaving one interval from 0 to 8.
  unchecked.Add(std::make_unique<TdxUncheckedInterval>(&Story(), 3, 6));
  EXPECT_EQ(BoundsOf(unchecked), (TBounds{{0, 8}}));
  // Obtaining a range cuts the stored interval at 2 and at 5 and returns the middle piece, while
  // all three stay in the collection.
  EXPECT_EQ(unchecked.ObtainIntervals(2, 5).size(), 1u);
  EXPECT_EQ(BoundsOf(unchecked), (TBounds{{0, 2}, {2, 5}, {5, 8}}));

  // The empty text keeps the ten letters inserted above. The manager has its own unchecked set,
  // separate from the local collection.
  TzaDiveDizuSpellCheckerManager& manager = Manager(u"");
  manager.Initialize();
  EXPECT_EQ(Unchecked(), (TBounds{{0, 10}}));
  // Unlike obtaining, popping takes the piece out of the set and hands it to the caller, which
  // leaves a gap from 3 to 5.
  const auto popped = manager.PopUncheckedIntervals(3, 5);
  ASSERT_EQ(popped.size(), 1u);
  EXPECT_EQ(std::make_pair(popped[0]->GetStart(), popped[0]->GetEnd()), std::make_pair(3, 5));
  EXPECT_EQ(Unchecked(), (TBounds{{0, 3}, {5, 10}}));
}

// "ab cd ef gh": a0 b1 _2 c3 d4 _5 e6 f7 _8 g9 h10.
TEST_F(SpellCheckerIntervals, EditsInAdjacentWordsGiveOneMergedInterval) {
  TzaDiveDizuSpellCheckerManager& manager = Manager(u"ab cd ef gh");
  // An edit in "cd" also makes the neighbouring words unchecked, so the interval runs from the
  // start of "ab" to the end of "ef".
  manager.CalculateUncheckedIntervalCore(3, 4);
  EXPECT_EQ(Unchecked(), (TBounds{{0, 8}}));
  // An empty edit inside "ef" reaches the end of "gh" at 11 and merges with the interval already
  // there.
  manager.CalculateUncheckedIntervalCore(7, 7);
  EXPECT_EQ(Unchecked(), (TBounds{{0, 11}}));
}

// Typing "x" at the end of "cd" in "ab cd ef": a0 b1 _2 c3 d4 x5 _6 e7 f8.
TEST_F(SpellCheckerIntervals, TheWordBeingTypedIsHeldBackUntilTheCaretLeavesIt) {
  TzaDiveDizuSpellCheckerManager& manager = Manager(u"ab cd ef");
  MoveCaret(5);
  Story().InsertPlainText(5, u"x");
  // The gap from 3 to 6 is the word "cdx", which the manager keeps as the modified word.
  EXPECT_EQ(Unchecked(), (TBounds{{0, 3}, {6, 9}}));
  EXPECT_EQ(manager.ModifiedWordStart(), 3);
  EXPECT_EQ(manager.ModifiedWordEnd(), 6);
  // Position 4 is still inside the word, so nothing is released.
  MoveCaret(4);
  EXPECT_EQ(Unchecked(), (TBounds{{0, 3}, {6, 9}}));
  // Leaving the word adds 3 to 6 to the unchecked set, which closes the gap, and resets both word
  // bounds to -1.
  MoveCaret(0);
  EXPECT_EQ(Unchecked(), (TBounds{{0, 9}}));
  EXPECT_EQ(manager.ModifiedWordStart(), -1);
  EXPECT_EQ(manager.ModifiedWordEnd(), -1);
}

TEST_F(SpellCheckerIntervals, InsertingIntoHiddenTextLeavesTheUncheckedSetUnchanged) {
  TzaDiveDizuSpellCheckerManager& manager = Manager(u"ab cdef");
  // The splits give the runs "ab ", "cd" and "ef", so run 1 covers positions 3 to 5 and the
  // insertion at 4 falls inside it.
  InModelUpdate(Model, [&] {
    Story().SplitTextRun(0, 0, 3);
    Story().SplitTextRun(0, 1, 2);
  });
  HideRun(1);
  // Taken after the hiding, so the comparison covers the insertion alone.
  const TBounds before = Unchecked();
  Story().InsertPlainText(4, u"x");
  EXPECT_EQ(Unchecked(), before);
  EXPECT_EQ(manager.ModifiedWordStart(), -1);
}

TEST_F(SpellCheckerIntervals, ARepeatedWordAtTheRecheckedStartSurvives) {
  TzaDiveDizuSpellCheckerManager& manager = Manager(u"ab ab cd");
  struct TCase {
    TdxSpellingError FirstError;
    TBounds Left;
  };
  const TCase cases[]{
      {TdxSpellingError::seRepeating, {{3, 5}}},
      {TdxSpellingError::seMisspelling, {}},
  };
  for (const TCase& c : cases) {
    // The second "ab" gets the mark that varies and "cd" a plain one. Removing 3 to 8 spares a
    // mark at its start if that is a repetition, since the cause lies in the word before.
    manager.CreateMisspelledInterval(3, 5, c.FirstError);
    manager.CreateMisspelledInterval(6, 8, TdxSpellingError::seMisspelling);
    manager.RemoveMisspelledIntervals(3, 8);
    EXPECT_EQ(BoundsOf(manager.MisspelledIntervals()), c.Left);
    // Both cases share one manager, and a mark left at 3 to 5 would get in the way of the next
    // one.
    manager.MisspelledIntervals().Clear();
  }
}

TEST_F(SpellCheckerIntervals, DeletingInsideAMisspelledWordDropsItsMark) {
  TzaDiveDizuSpellCheckerManager& manager = Manager(u"ab cxd ef");
  manager.CreateMisspelledInterval(3, 6, TdxSpellingError::seMisspelling);
  // Removes the "x" at position 4, inside the marked word.
  Story().DeleteContent(4, 1, false);
  EXPECT_EQ(manager.MisspelledIntervals().GetCount(), 0);
  EXPECT_FALSE(Unchecked().empty());
}

TEST_F(SpellCheckerIntervals, IgnoredWordsAndStretches) {
  Story().InsertPlainText(0, u"ab cd ef");
  TdxIgnoredList ignored(&Story());
  // A word is ignored by its text wherever it stands, while a stretch is ignored by position: 7 to
  // 8 matches because it lies within 6 to 8.
  ignored.Add(u"cd");
  ignored.Add(6, 8);
  EXPECT_TRUE(ignored.Contains(3, 5, u"cd"));
  EXPECT_TRUE(ignored.Contains(7, 8, u"ef"));
  EXPECT_FALSE(ignored.Contains(0, 2, u"ab"));
  EXPECT_TRUE(ignored.Remove(u"cd"));
  EXPECT_FALSE(ignored.Remove(u"cd"));
  ignored.Clear();
  EXPECT_EQ(ignored.GetCount(), 0);
}

TEST_F(SpellCheckerIntervals, TheEmptyManagerNeverCreatesAnInterval) {
  Story().InsertPlainText(0, u"ab cd");
  // No manager is installed here, so this is the one the story was created with.
  TzaDiveDizuSpellCheckerManager& manager = Story().SpellCheckerManager();
  ASSERT_NE(dynamic_cast<TdxEmptySpellCheckerManager*>(&manager), nullptr);
  manager.Initialize();
  Story().InsertPlainText(1, u"x");
  InModelUpdate(Model, [&] {
    Story().InsertParagraph(2);
    Story().DeleteContent(0, 1, false);
  });
  EXPECT_EQ(manager.UncheckedIntervals().GetCount(), 0);
  EXPECT_EQ(manager.MisspelledIntervals().GetCount(), 0);
  EXPECT_EQ(manager.IgnoredList().GetCount(), 0);
  // New instances made from the empty manager or by the content type are empty managers too.
  EXPECT_NE(dynamic_cast<TdxEmptySpellCheckerManager*>(manager.CreateInstance(&Story()).get()), nullptr);
  auto fromContentType = Story().ContentType()->CreateSpellCheckerManager(&Story());
  EXPECT_NE(dynamic_cast<TdxEmptySpellCheckerManager*>(fromContentType.get()), nullptr);
}
