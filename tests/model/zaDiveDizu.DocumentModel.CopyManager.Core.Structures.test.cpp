/*
 * Deletes text ranges from a full document through the delete command and checks what becomes of
 * the lists, fields, bookmarks and permissions they touch. A test builds its story, takes a
 * snapshot of the document, deletes, checks the result and usually hands that snapshot to a shared
 * check of undo and redo. That check leaves the deletion undone, so the loops can run their next
 * case without rebuilding the text. All edits go through the fixture's one model and its history,
 * so the order of steps decides what the next undo takes back.
 */
#include "model/zaDiveDizu.DocumentModel.CopyManager.Core.h"

#include "model/zaDiveDizu.DocumentModel.Commands.Simple.h"
#include "model/zaDiveDizu.DocumentModel.History.Run.h"
#include "TestFullStorySnapshot.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace velmo::test;

namespace {

// A full document with the three default lists.
class DeleteInFullStory : public ::testing::Test {
protected:
  // The tests name lists by index, 0 and 2, so the lists must exist before a paragraph is added to
  // one.
  DeleteInFullStory() { TdxDefaultNumberingListHelper::InsertNumberingLists(Model, Model.UnitConverter(), 720); }

  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  // Looks the paragraph up anew on each call: after a merge, index 1 gives whichever paragraph now
  // stands there.
  TdxSimpleParagraph& Paragraph(int32_t AIndex) { return *Story().GetParagraphs()->GetItem(AIndex); }
  int32_t Referring(int32_t AList) { return Model.GetNumberingLists().GetItem(AList)->ReferringParagraphsCount(); }
  void Delete(int32_t AStart, int32_t ALength, bool ALeaveField = false) {
    TdxPieceTableDeleteTextCommand command(&Story(), AStart, ALength);
    // Must be set before Execute. With the default false, deleting exactly a field's shown result
    // removes the field too.
    command.FLeaveFieldIfResultIsRemoved = ALeaveField;
    command.Execute();
  }
  // Undo gives back the state before, redo the state after, and undo again the state before.
  void ExpectUndoAndRedoExact(const std::vector<std::string>& ABefore) {
    // The deletion must be the newest step in the history, since a single Undo has to reach the
    // state in ABefore. On return the deletion is undone.
    const std::vector<std::string> after = FullSnapshot(Model);
    Model.Undo();
    EXPECT_EQ(FullSnapshot(Model), ABefore);
    Model.Redo();
    EXPECT_EQ(FullSnapshot(Model), after);
    Model.Undo();
    EXPECT_EQ(FullSnapshot(Model), ABefore);
  }

  TdxDocumentModel Model;
};

TEST_F(DeleteInFullStory, OnlyTheStorysFinalMarkChangesNothing) {
  Story().InsertPlainText(0, u"ab\rcd");
  // The bookmark runs from 3 to 6 and so covers the final mark at 5; an attempt to delete that
  // mark would show in its ends as well as in the text.
  Story().CreateBookmark(3, 3, u"Tail");
  const std::vector<std::string> before = FullSnapshot(Model);
  const int32_t steps = Model.History()->CurrentIndex();
  Delete(5, 1);
  EXPECT_EQ(FullSnapshot(Model), before);
  // An unmoved index shows that the refused deletion left no empty undo step behind.
  EXPECT_EQ(Model.History()->CurrentIndex(), steps);
}

// "a¶", "¶", "b¶": Delete on the empty middle paragraph, which is in a list.
TEST_F(DeleteInFullStory, DeleteOnAListParagraphHoldingOnlyItsMarkRemovesThatParagraph) {
  Story().InsertPlainText(0, u"a\r\rb");
  Story().AddNumberingListToParagraph(Paragraph(1), 0, 0);
  // Kept by address to check that this very object moves up to index 1, rather than the list
  // paragraph living on with its text.
  const TdxSimpleParagraph* last = &Paragraph(2);
  const std::vector<std::string> before = FullSnapshot(Model);
  Delete(2, 1);
  EXPECT_EQ(StoryText(Story()), u"a\rb\r");
  // The next paragraph stays as it was, outside the list.
  EXPECT_EQ(&Paragraph(1), last);
  EXPECT_FALSE(Paragraph(1).IsInList());
  EXPECT_EQ(Referring(0), 0);
  ExpectConsistentStory(Story());
  ExpectUndoAndRedoExact(before);
}

// "a¶b¶": the first mark goes; list 0 level 0 on the first, list 2 level 1 on the second.
TEST_F(DeleteInFullStory, AMergedListParagraphKeepsTheFirstListUnlessTheSecondStyleWins) {
  struct TCase {
    bool FirstInList;
    bool SecondInList;
    bool UseFirst;
    int32_t List;  // the merged paragraph's list, -1 for none
    int32_t Level;
    int32_t Referring0;
    int32_t Referring2;
  };
  // The winning paragraph decides even when it has no list: in {false, true, true} the first wins,
  // so the result is in no list and list 2 drops to 0 paragraphs. Level is not checked when List
  // is -1.
  const TCase cases[] = {
      {true, false, true, 0, 0, 1, 0},  {true, false, false, -1, 0, 0, 0}, {false, true, true, -1, 0, 0, 0},
      {false, true, false, 2, 1, 0, 1}, {true, true, true, 0, 0, 1, 1},    {true, true, false, 2, 1, 0, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.FirstInList << c.SecondInList << c.UseFirst);
    Model.EditingOptions().SetMergeUseFirstParagraphStyle(c.UseFirst);
    Story().InsertPlainText(0, u"a\rb");
    if (c.FirstInList) Story().AddNumberingListToParagraph(Paragraph(0), 0, 0);
    if (c.SecondInList) Story().AddNumberingListToParagraph(Paragraph(1), 2, 1);
    const std::vector<std::string> before = FullSnapshot(Model);
    Delete(1, 1);
    EXPECT_EQ(StoryText(Story()), u"ab\r");
    EXPECT_EQ(Paragraph(0).IsInList(), c.List >= 0);
    if (c.List >= 0) {
      EXPECT_EQ(Paragraph(0).GetNumberingListIndex(), c.List);
      EXPECT_EQ(Paragraph(0).GetListLevelIndex(), c.Level);
    }
    // Both in lists with the first winning: the second goes without leaving its list.
    EXPECT_EQ(Referring(0), c.Referring0);
    EXPECT_EQ(Referring(2), c.Referring2);
    ExpectUndoAndRedoExact(before);
    // The next case inserts its text at 0 and counts list members from zero, so it needs an empty
    // story and lists 0 and 2 in place again.
    Model.ClearDocument();
    TdxDefaultNumberingListHelper::InsertNumberingLists(Model, Model.UnitConverter(), 720);
  }
}

// "x{a}bc›y¶" showing its result "bc" at 4-5.
TEST_F(DeleteInFullStory, DeletingExactlyAFieldsResultTakesTheFieldUnlessToldToLeaveIt) {
  Story().InsertText(0, u"xabcy");
  // These positions count before the field's marks exist: the code starts at 1, the result at 2
  // with length 2. The marks then shift "bc" to 4-5, the range deleted below.
  TdxPieceTableCreateFieldWithResultCommand(&Story(), 1, 2, 2, false).Execute();
  Story().ToggleFieldCodes(*Story().Fields().GetItem(0));
  for (const bool leave : {true, false}) {
    SCOPED_TRACE(leave);
    const std::vector<std::string> before = FullSnapshot(Model);
    Delete(4, 2, leave);
    EXPECT_EQ(StoryText(Story()), leave ? u"x{a}\x203Ay\r" : u"xy\r");
    EXPECT_EQ(Story().Fields().GetCount(), leave ? 1 : 0);
    ExpectUndoAndRedoExact(before);
  }
}

// "0123456789¶", deleting 2-5.
TEST_F(DeleteInFullStory, BookmarksAndPermissionsInsideTheRangeGoBeforeTheText) {
  struct TCase {
    int32_t Start;
    int32_t Length;
    bool CanExpand;
    bool Survives;
  };
  // The deletion covers 2 up to, but not including, 6. A bookmark goes when both its ends lie in
  // that span, except that one starting exactly at 2 stays if it can't expand.
  const TCase cases[] = {
      {2, 2, true, false},  // from the deletion start to inside it
      {2, 2, false, true},  // the same, unable to expand
      {3, 2, false, false},  // strictly inside
      {2, 4, true, false},  // exactly the range
      {1, 3, true, true},   // starting before the range
      {4, 3, true, true},   // ending after it
  };
  Story().InsertText(0, u"0123456789");
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Start << "+" << c.Length << " " << c.CanExpand);
    Story().CreateBookmark(c.Start, c.Length, u"Mark")->SetCanExpand(c.CanExpand);
    const std::vector<std::string> before = FullSnapshot(Model);
    Delete(2, 4);
    EXPECT_EQ(Story().Bookmarks().GetCount(), c.Survives ? 1 : 0);
    ExpectUndoAndRedoExact(before);
    // The check above ended on an undo, so the bookmark is back at index 0 even in the cases where
    // the deletion removed it.
    Story().DeleteBookmark(0);
  }
  TdxRangePermissionInfo owner;
  owner.SetUserName(u"anna");
  // These are start and end, not start and length. Only a permission strictly inside 2-6 goes;
  // touching either edge, as 2-5 and 3-6 do, is enough to stay.
  for (const auto& [start, end, survives] : {std::tuple(3, 5, false), std::tuple(2, 5, true), std::tuple(3, 6, true)}) {
    SCOPED_TRACE(testing::Message() << "permission " << start << "-" << end);
    Story().ApplyDocumentPermission(start, end, owner);
    const std::vector<std::string> before = FullSnapshot(Model);
    Delete(2, 4);
    EXPECT_EQ(Story().RangePermissions().GetCount(), survives ? 1 : 0);
    ExpectUndoAndRedoExact(before);
    // The deletion is already undone, so this takes back the applied permission and the next case
    // starts with none.
    Model.Undo();
    ASSERT_EQ(Story().RangePermissions().GetCount(), 0);
  }
}

// "0123456789¶", deleting 2-5 over "Start" 4-8 and "End" 0-3.
TEST_F(DeleteInFullStory, UndoingADeletionPutsBackTheExactEndsOfBookmarksAndPermissionsInsideIt) {
  Story().InsertText(0, u"0123456789");
  const TdxBookmark& start = *Story().CreateBookmark(4, 4, u"Start");
  const TdxBookmark& end = *Story().CreateBookmark(0, 3, u"End");
  TdxRangePermissionInfo owner;
  owner.SetUserName(u"anna");
  Story().ApplyDocumentPermission(3, 9, owner);
  const std::vector<std::string> before = FullSnapshot(Model);
  Delete(2, 4);
  // An end inside the deleted range falls to its start, and one behind it moves by the length: 4-8
  // becomes 2-4, and 0-3 becomes 0-2.
  EXPECT_EQ(std::pair(start.GetStart(), start.GetEnd()), std::pair(2, 4));
  EXPECT_EQ(std::pair(end.GetStart(), end.GetEnd()), std::pair(0, 2));
  Model.Undo();
  // Shifting by the length can't restore these: 2 + 4 gives 6, not the 4 where "Start" began. Undo
  // needs the ends as they were before the deletion.
  EXPECT_EQ(std::pair(start.GetStart(), start.GetEnd()), std::pair(4, 8));
  EXPECT_EQ(std::pair(end.GetStart(), end.GetEnd()), std::pair(0, 3));
  EXPECT_EQ(Story().RangePermissions().GetItem(0)->GetStart(), 3);
  // Puts the deletion back as the newest step, which the check below needs.
  Model.Redo();
  ExpectUndoAndRedoExact(before);
}

// "0123456789¶" with a permission over 4-6: the text before it goes, then the permission
// with the text around it; undoing both puts the permission back where it was.
TEST_F(DeleteInFullStory, UndoingAPermissionsDeletionPutsBackThatPermissionWithItsUndoBookkeeping) {
  Story().InsertText(0, u"0123456789");
  TdxRangePermissionInfo owner;
  owner.SetUserName(u"anna");
  Story().ApplyDocumentPermission(4, 7, owner);
  const TdxRangePermission* permission = Story().RangePermissions().GetItem(0);
  const std::vector<std::string> before = FullSnapshot(Model);
  Delete(1, 3);
  EXPECT_EQ(std::pair(permission->GetStart(), permission->GetEnd()), std::pair(1, 4));
  // The permission now lies at 1-4, strictly inside 0-6, so this deletion removes it.
  Delete(0, 6);
  EXPECT_EQ(Story().RangePermissions().GetCount(), 0);
  Model.Undo();
  ASSERT_EQ(Story().RangePermissions().GetCount(), 1);
  // The same object must return, not an equal one; the next undo then has to move it from 1-4 back
  // to 4-7.
  EXPECT_EQ(Story().RangePermissions().GetItem(0), permission);
  Model.Undo();
  EXPECT_EQ(FullSnapshot(Model), before);
}

TEST_F(DeleteInFullStory, TheFullStoryDeletesRunsThroughTheItemThatRepairsBookmarks) {
  // Checks the run-time type only, so a class derived from the expected one would pass too.
  EXPECT_NE(dynamic_cast<TdxTextRunsDeletedHistoryItem*>(Story().CreateTextRunsDeletedHistoryItem().get()), nullptr);
  EXPECT_NE(dynamic_cast<TdxDeleteContentOperation*>(Story().CreateDeleteContentOperation().get()), nullptr);
}

}  // namespace
