/*
 * Checks how bookmarks and range permissions behave in a story: naming, lookup, movement under
 * typing and deletion, undo, merging and cutting of grants, and what protection lets a user edit.
 * Most tests start from the same ten digits, change the story through its commands and then
 * compare positions or the text list made by Permissions(). Boundary tests walk the iterators and
 * record the order in which starts and ends come out. Positions count characters from 0, and a
 * range's end is the position after its last character.
 */
#include "model/zaDiveDizu.DocumentModel.Bookmarks.h"

#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Protection.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "platform/Platform.Exceptions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// A one-paragraph document of ten digits.
class BookmarksTest : public ::testing::Test {
protected:
  // The digits take positions 0 to 9, so each digit's value is also its original position.
  void SetUp() override { Story.InsertText(0, u"0123456789"); }

  // With only a group given, the user name is passed as an empty string; such an entry stands for
  // everyone in that group.
  TdxRangePermissionInfo Owner(const TdxString& AUser, const TdxString& AGroup = u"") const {
    TdxRangePermissionInfo info;
    info.SetUserName(AUser);
    info.SetGroup(AGroup);
    return info;
  }
  // Each permission as "user start-end".
  std::vector<std::string> Permissions() const {
    // The order is that of the collection, so comparing the whole list also checks sorting. Groups
    // are not shown: a permission held by a group alone reads " 5-9", with nothing before the
    // space.
    std::vector<std::string> result;
    for (int32_t i = 0; i < Story.RangePermissions().GetCount(); ++i) {
      const TdxRangePermission& p = *Story.RangePermissions().GetItem(i);
      result.push_back(std::string(p.GetUserName().begin(), p.GetUserName().end()) + " " +
                       std::to_string(p.GetStart()) + "-" + std::to_string(p.GetEnd()));
    }
    return result;
  }
  // Tests call this after granting, so that the grants themselves are made in an unprotected
  // document.
  void Protect() {
    Model.ProtectionProperties().SetEnforceProtection(true);
    Model.ProtectionProperties().SetProtectionType(TdxDocumentProtectionType::ReadOnly);
  }

  TdxDocumentModel Model;
  // Bound to the story owned by Model, so Model has to be declared first.
  TdxPieceTable& Story = *Model.GetPieceTable();
};

using TLog = std::vector<std::string>;

// Cuts each UTF-16 unit down to one char, which keeps the text only for ASCII names such as those
// used here.
std::string Narrow(const TdxString& AText) { return std::string(AText.begin(), AText.end()); }

// Writes each boundary as "<kind> <start|end> <name or user>@<position>".
class TRecordingExporter : public IdxDocumentIntervalBoundaryExporter {
public:
  // A start is logged with the interval's start and an end with its end, so one object gives two
  // entries with different positions unless it is empty.
  void ExportBookmarkStart(TdxBookmark& B) override { Add("bookmark start " + Narrow(B.Name()), B.GetStart()); }
  void ExportBookmarkEnd(TdxBookmark& B) override { Add("bookmark end " + Narrow(B.Name()), B.GetEnd()); }
  void ExportRangePermissionStart(TdxRangePermission& P) override {
    Add("permission start " + Narrow(P.GetUserName()), P.GetStart());
  }
  void ExportRangePermissionEnd(TdxRangePermission& P) override {
    Add("permission end " + Narrow(P.GetUserName()), P.GetEnd());
  }
  TLog Log;

private:
  void Add(const std::string& AWhat, int32_t APosition) { Log.push_back(AWhat + "@" + std::to_string(APosition)); }
};

}  // namespace

// ---- bookmarks ----

TEST_F(BookmarksTest, NameResolutionNumbersAClashingNameIgnoringCaseAndKeepsTheLetters) {
  // CHAPTER clashes with "Chapter", and CHAPTER_1 with "chapter_1", so the first free number is 2.
  // The number is added to the name as it was asked for, in capitals.
  Model.BookmarkOptions().SetAllowNameResolution(true);
  Story.CreateBookmark(0, 2, u"Chapter");
  Story.CreateBookmark(2, 2, u"chapter_1");
  EXPECT_EQ(Story.CreateBookmark(4, 2, u"CHAPTER")->Name(), u"CHAPTER_2");
  EXPECT_EQ(Story.CreateBookmark(4, 2, u"Other")->Name(), u"Other");
}

TEST_F(BookmarksTest, WithoutNameResolutionAClashingNamePassesUnchanged) {
  // The option is left untouched here, so this also fixes that name resolution is off by default.
  Story.CreateBookmark(0, 2, u"Chapter");
  EXPECT_EQ(Story.CreateBookmark(2, 2, u"Chapter")->Name(), u"Chapter");
  EXPECT_EQ(Story.Bookmarks().GetCount(), 2);
}

TEST_F(BookmarksTest, NamesFollowRenamesDeletionsAndUndo) {
  Model.BookmarkOptions().SetAllowNameResolution(true);
  TdxBookmark* first = Story.CreateBookmark(0, 2, u"Alpha");
  // The rename has to free "Alpha" and take "Beta", otherwise the two creations below would get
  // the wrong names.
  first->SetName(u"Beta");
  EXPECT_EQ(Story.Bookmarks().FindByName(u"Alpha"), nullptr);
  EXPECT_EQ(Story.Bookmarks().FindByName(u"Beta"), first);
  EXPECT_EQ(Story.CreateBookmark(2, 2, u"alpha")->Name(), u"alpha");
  EXPECT_EQ(Story.CreateBookmark(4, 2, u"BETA")->Name(), u"BETA_1");
  // The bookmark at 0 comes first in the collection, so index 0 is the renamed one. BETA_1 stays,
  // but it does not block a plain "beta".
  Story.DeleteBookmark(0);
  EXPECT_EQ(Story.Bookmarks().FindByName(u"Beta"), nullptr);
  EXPECT_EQ(Story.CreateBookmark(4, 1, u"beta")->Name(), u"beta");
  // The first undo takes back the creation of "beta", the second the deletion. The same object
  // returns to the collection, so the pointer held in first is valid again.
  Model.Undo();
  Model.Undo();
  EXPECT_EQ(Story.Bookmarks().FindByName(u"Beta"), first);
  // "Beta" and "BETA_1" are both present again, so the next free number is 2.
  EXPECT_EQ(Story.CreateBookmark(5, 1, u"beta")->Name(), u"beta_2");
}

TEST_F(BookmarksTest, FindByNameAnswersTheFirstOfEqualNamesInCollectionOrder) {
  Story.CreateBookmark(6, 1, u"Same");
  // Created second but placed at 1, in front of the one at 6: the collection is ordered by
  // position, not by time of creation.
  TdxBookmark* earlier = Story.CreateBookmark(1, 1, u"Same");
  EXPECT_EQ(Story.Bookmarks().FindByName(u"Same"), earlier);
}

TEST(Bookmark, ValidNamesStartWithALetterAndHoldLettersDigitsAndUnderscoresAfterTrimming) {
  // Surrounding blanks are dropped before the test, so " 9" fails for its digit and not for its
  // blank. An empty name passes, and letters outside ASCII count as letters.
  const std::pair<TdxString, bool> cases[] = {
      {u"Intro", true},   {u"  Intro_2 ", true}, {u"\u010Cesky1", true}, {u"", true},   {u"1st", false},
      {u"_Toc1", false},  {u"a-b", false},       {u"a b", false},        {u" 9", false},
  };
  for (const auto& [name, valid] : cases)
    EXPECT_EQ(TdxBookmark::IsNameValid(name), valid) << std::string(name.begin(), name.end());
}

TEST_F(BookmarksTest, FindByNameIsCaseSensitiveAndHiddenBookmarksAreLeftOutOnRequest) {
  Story.CreateBookmark(0, 2, u"Intro");
  // CreateBookmark accepts this name although IsNameValid refuses a leading underscore; the
  // underscore is what makes the bookmark hidden.
  Story.CreateBookmark(2, 2, u"_Toc1");
  ASSERT_NE(Story.Bookmarks().FindByName(u"Intro"), nullptr);
  EXPECT_EQ(Story.Bookmarks().FindByName(u"intro"), nullptr);
  EXPECT_TRUE(Story.Bookmarks().FindByName(u"_Toc1")->GetIsHidden());
  EXPECT_EQ(Story.GetBookmarks(false).size(), 1u);
  EXPECT_EQ(Story.GetBookmarks(true).size(), 2u);
}

TEST_F(BookmarksTest, AZeroLengthBookmarkDoesNotGrowWhenTypedAt) {
  // Only the length is checked at the end, so the bookmark may sit on either side of the typed
  // text as long as both ends move together.
  const TdxBookmark& empty = *Story.CreateBookmark(4, 0, u"Here");
  EXPECT_FALSE(empty.CanExpand());
  Story.InsertText(4, u"ab");
  Story.InsertText(6, u"cd");  // continues the run typed before
  EXPECT_EQ(empty.GetStart(), empty.GetEnd());
}

TEST_F(BookmarksTest, TextTypedAtTheStartJoinsABookmarkAndAtTheEndStaysOutside) {
  const TdxBookmark& bookmark = *Story.CreateBookmark(2, 3, u"Mark");
  // The bookmark covers 2-5. Text put in at 5 lies behind it and changes nothing, while two
  // characters put in at 2 push only the end, giving 2-7.
  Story.InsertText(5, u"xy");
  EXPECT_EQ(std::pair(bookmark.GetStart(), bookmark.GetEnd()), std::pair(2, 5));
  Story.InsertText(2, u"ab");
  EXPECT_EQ(std::pair(bookmark.GetStart(), bookmark.GetEnd()), std::pair(2, 7));
}

TEST_F(BookmarksTest, UndoingADeletionBeforeABookmarkPutsItsStartBackAfterTheRestoredText) {
  const TdxBookmark& bookmark = *Story.CreateBookmark(4, 3, u"Mark");
  // Removes positions 1 to 3, so 4-7 becomes 1-4. The undo puts text back at 1, exactly the
  // bookmark's start, where typed text would join it and give 1-7; restored text has to push the
  // start back to 4 instead.
  Story.DeleteContent(1, 3, false);
  EXPECT_EQ(std::pair(bookmark.GetStart(), bookmark.GetEnd()), std::pair(1, 4));
  Model.Undo();
  EXPECT_EQ(std::pair(bookmark.GetStart(), bookmark.GetEnd()), std::pair(4, 7));
}

TEST_F(BookmarksTest, CreatingAndDeletingABookmarkAreUndoSteps) {
  // Both the start and the end lie behind the ten digits; the end is pulled back to the end of the
  // document.
  Story.CreateBookmark(20, 5, u"Clamped");
  EXPECT_EQ(Story.Bookmarks().GetItem(0)->GetEnd(), Story.GetDocumentEndLogPosition());
  Story.DeleteBookmark(0);
  EXPECT_EQ(Story.Bookmarks().GetCount(), 0);
  Model.Undo();
  ASSERT_EQ(Story.Bookmarks().GetCount(), 1);
  EXPECT_EQ(Story.Bookmarks().GetItem(0)->Name(), u"Clamped");
  Model.Undo();
  EXPECT_EQ(Story.Bookmarks().GetCount(), 0);
}

TEST_F(BookmarksTest, WhileContentIsSetPositionsWaitForTheStorysIntervalUpdate) {
  // Splits the digits: the first paragraph takes 0-5 with its mark, the second starts at 6.
  // Position 7 therefore belongs to paragraph 1.
  Story.InsertParagraph(5);
  const TdxBookmark* bookmark = nullptr;
  InUpdate(Model, [&] {
    // In this mode a new bookmark's paragraph index is not worked out at once. It reads 0 until
    // UpdateIntervals() finds the real paragraph from the log position.
    Model.GetDeferredChanges()->SetIsSetContentMode(true);
    bookmark = Story.CreateBookmark(7, 2, u"Loaded");
    EXPECT_EQ(bookmark->Interval().Start().ParagraphIndex(), 0);
    Story.UpdateIntervals();
  });
  EXPECT_EQ(bookmark->Interval().Start().ParagraphIndex(), 1);
  EXPECT_EQ(bookmark->Interval().End().LogPosition(), 9);
}

TEST_F(BookmarksTest, EntireBookmarksLieInsideTheRangeWithoutAnEmptyOneAtItsEnd) {
  Story.CreateBookmark(2, 3, u"Inside");
  Story.CreateBookmark(6, 0, u"AtEnd");
  Story.CreateBookmark(1, 3, u"Across");
  // The second argument is a length, so the range is 2-6. "Inside" covers 2-5 and fits, "AtEnd" is
  // empty at 6 and is left out, and "Across" starts at 1, before the range.
  const TdxBookmarkBaseList entire = Story.GetEntireBookmarks(2, 4);
  ASSERT_EQ(entire.size(), 1u);
  EXPECT_EQ(static_cast<TdxBookmark*>(entire[0])->Name(), u"Inside");
}

// ---- boundaries ----

TEST_F(BookmarksTest, BoundariesSortByPositionThenIndexThenStartBeforeEnd) {
  // Three boundaries meet at 5: A's end, B's start and B's end. A comes first by its lower index,
  // and B's start goes before its end although both share position and index.
  Story.CreateBookmark(2, 3, u"A");
  Story.CreateBookmark(5, 0, u"B");
  Story.ApplyDocumentPermission(3, 6, Owner(u"P"));
  auto iterator = std::make_unique<TdxVisitableDocumentIntervalBasedObjectBoundaryIterator>(&Story, true);
  TRecordingExporter exporter;
  for (; !iterator->IsDone(); iterator->MoveNext()) iterator->InternalGetCurrent()->Export(exporter);
  EXPECT_EQ(exporter.Log, (TLog{"bookmark start A@2", "permission start P@3", "bookmark end A@5",
                                "bookmark start B@5", "bookmark end B@5", "permission end P@6"}));
  iterator->Reset();
  EXPECT_EQ(iterator->InternalGetCurrent()->GetOrder(), TdxBookmarkBoundaryOrder::Start);
}

TEST_F(BookmarksTest, ThePlainIteratorWalksBookmarksOnlyAndThePermissionOneOnlyGrantedPermissions) {
  Story.CreateBookmark(2, 3, u"_Hidden");
  Story.ApplyDocumentPermission(3, 6, Owner(u"P"));
  Story.ApplyDocumentPermission(7, 8, Owner(u"Q", u"Everyone"));
  // Without hidden bookmarks nothing is left to walk: the only bookmark is hidden, and the two
  // permissions are not this iterator's concern.
  EXPECT_TRUE(TdxVisitableDocumentIntervalBoundaryIterator(&Story, false).IsDone());
  auto bookmarks = std::make_unique<TdxVisitableDocumentIntervalBoundaryIterator>(&Story, true);
  EXPECT_EQ(bookmarks->InternalGetCurrent()->GetPosition().LogPosition(), 2);
  Protect();
  // The current user has no name set and so does not match P; the first boundary is the start of
  // the range granted to Everyone, at 7.
  const TdxRangePermissionBoundaryIterator permissions(&Story, true);
  EXPECT_EQ(permissions.InternalGetCurrent()->GetPosition().LogPosition(), 7);
}

TEST(VisitableDocumentIntervalBoundaryCollection, ASliceOutsideTheListRaises) {
  TdxVisitableDocumentIntervalBoundaryCollection boundaries;
  // An empty slice of an empty list is allowed; asking for one element, or sorting from a negative
  // index, raises.
  EXPECT_TRUE(boundaries.GetRange(0, 0).empty());
  EXPECT_THROW(boundaries.GetRange(0, 1), EPlatformArgument);
  EXPECT_THROW(boundaries.Sort(-1, 0, TdxVisitableDocumentIntervalBoundaryCollection::CompareByPosition),
               EPlatformArgument);
}

// ---- permissions ----

TEST_F(BookmarksTest, RemovingTheMiddleOfAGrantLeavesTwoPermissionsOfThatUser) {
  Story.ApplyDocumentPermission(2, 9, Owner(u"anna"));
  // Cutting 4-6 out of 2-9 leaves 2-4 and 6-9. One undo takes back the cut and joins both pieces
  // again.
  Story.RemoveDocumentPermission(4, 6, Owner(u"anna"));
  EXPECT_EQ(Permissions(), (std::vector<std::string>{"anna 2-4", "anna 6-9"}));
  Model.Undo();
  EXPECT_EQ(Permissions(), (std::vector<std::string>{"anna 2-9"}));
}

// Undo gives back exactly the permissions from before the step, whatever the step
// merged or cut; a step that changed nothing is one harmless undo step.
TEST_F(BookmarksTest, UndoingAGrantOrARemovalGivesBackExactlyThePermissionsBeforeIt) {
  using TList = std::vector<std::string>;
  // Start and End are positions, not a start and a length as with CreateBookmark. Done is the
  // whole list expected after the step.
  struct TCase {
    const char* What;
    bool Grant;
    int32_t Start, End;
    const char16_t* User;
    TList Done;
  };
  const TList before{"anna 12-15", "ben 20-30", "anna 35-40"};
  // Uniting works within one user: 14-36 meets anna's 12-15 and 35-40 and gives 12-40, while ben's
  // range in between stays. "Anna" removes nothing from "anna", so owners are compared with case
  // here, unlike in the check whether a permission is granted.
  const TCase cases[] = {
      {"a grant uniting two ranges", true, 14, 36, u"anna", {"anna 12-40", "ben 20-30"}},
      {"a grant inside a range", true, 13, 14, u"anna", before},
      {"a grant of a new user", true, 0, 3, u"carl", {"carl 0-3", "anna 12-15", "ben 20-30", "anna 35-40"}},
      {"a removal cutting two ranges", false, 14, 36, u"anna", {"anna 12-14", "ben 20-30", "anna 36-40"}},
      {"a removal of what the user does not hold", false, 0, 40, u"Anna", before},
      {"a removal between the ranges", false, 16, 34, u"anna", before},
  };
  // The story grows to 50 characters, enough for the ranges up to 40.
  Story.InsertText(10, u"0123456789012345678901234567890123456789");
  Story.ApplyDocumentPermission(12, 15, Owner(u"anna"));
  Story.ApplyDocumentPermission(20, 30, Owner(u"ben"));
  Story.ApplyDocumentPermission(35, 40, Owner(u"anna"));
  ASSERT_EQ(Permissions(), before);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    // Read again for each case, because the closing undo of the case before has moved the history
    // back.
    const int32_t steps = Model.History()->CurrentIndex();
    if (c.Grant)
      Story.ApplyDocumentPermission(c.Start, c.End, Owner(c.User));
    else
      Story.RemoveDocumentPermission(c.Start, c.End, Owner(c.User));
    EXPECT_EQ(Model.History()->CurrentIndex(), steps + 1);
    EXPECT_EQ(Permissions(), c.Done);
    Model.Undo();
    EXPECT_EQ(Permissions(), before);
    Model.Redo();
    EXPECT_EQ(Permissions(), c.Done);
    // Leaves the starting permissions in place for the next case.
    Model.Undo();
    EXPECT_EQ(Permissions(), before);
  }
}

TEST_F(BookmarksTest, DeletingAPermissionThatIsNotThereIsAHarmlessUndoStep) {
  Story.ApplyDocumentPermission(2, 5, Owner(u"anna"));
  // Has the same owner as the stored permission but another range, and is held only by this test,
  // not by the story's collection.
  const std::unique_ptr<TdxRangePermission> elsewhere = Story.CreateRangePermission(
      6, 8, TdxDocumentCache::Of(Model).RangePermissionInfoCache().GetItemIndex(Owner(u"anna")));
  const int32_t steps = Model.History()->CurrentIndex();
  Story.DeleteRangePermission(*elsewhere);
  EXPECT_EQ(Model.History()->CurrentIndex(), steps + 1);
  // The undo must not add the permission that was never there, and the redo must not take out
  // anna's 2-5 in its place.
  Model.Undo();
  Model.Redo();
  EXPECT_EQ(Permissions(), (std::vector<std::string>{"anna 2-5"}));
}

TEST_F(BookmarksTest, OverlappingGrantsOfOneUserUniteAndTouchingGrantsOfTwoUsersStayTwo) {
  Story.ApplyDocumentPermission(2, 5, Owner(u"anna"));
  // 4-7 overlaps 2-5 and the two become 2-7. Ben's grant only touches that at 7 and has another
  // owner, so it stays apart.
  Story.ApplyDocumentPermission(4, 7, Owner(u"anna"));
  EXPECT_EQ(Permissions(), (std::vector<std::string>{"anna 2-7"}));
  Story.ApplyDocumentPermission(7, 9, Owner(u"ben"));
  EXPECT_EQ(Permissions(), (std::vector<std::string>{"anna 2-7", "ben 7-9"}));
  Story.ApplyDocumentPermission(9, 8, Owner(u"ben"));  // an end before the start is ignored
  EXPECT_EQ(Permissions().size(), 2u);
}

TEST_F(BookmarksTest, EveryoneInAnyCaseIsGrantedAndUsersMatchByNameOrEMail) {
  // Name, e-mail and group are all set, so each granted case below can match through a different
  // one of them, or through Everyone.
  Model.AuthenticationOptions().SetUserName(u"Anna");
  Model.AuthenticationOptions().SetEMail(u"anna@example.org");
  Model.AuthenticationOptions().SetGroup(u"Editors");
  const std::pair<TdxRangePermissionInfo, bool> cases[] = {
      {Owner(u"", u"Everyone"), true},  {Owner(u"", u"EVERYONE"), true},  {Owner(u"", u"everyone"), true},
      {Owner(u"ANNA"), true},           {Owner(u"Anna@Example.org"), true}, {Owner(u"", u"editors"), true},
      {Owner(u"Ben"), false},           {Owner(u"", u"Owners"), false},
  };
  for (const auto& [info, granted] : cases) {
    // The permission is not added to the story; IsGranted() compares its owner with the model's
    // authentication options. The owner is passed as its index in the document's cache.
    const std::unique_ptr<TdxRangePermission> permission =
        Story.CreateRangePermission(0, 5, TdxDocumentCache::Of(Model).RangePermissionInfoCache().GetItemIndex(info));
    EXPECT_EQ(permission->IsGranted(), granted) << Narrow(info.GetUserName()) << Narrow(info.GetGroup());
  }
}

TEST_F(BookmarksTest, TypingAtTheEndOfAGrantedRangeExtendsItAndAtItsStartLeavesTheStart) {
  Story.ApplyDocumentPermission(2, 5, Owner(u"anna"));
  // A permission takes in text typed at its end, where a bookmark leaves it outside: 2-5 grows to
  // 2-6 and then 2-7. Text at 2 joins as well, so the start stays and the end becomes 9.
  Story.InsertText(5, u"x");
  Story.InsertText(6, u"y");  // continues the run typed before
  EXPECT_EQ(Permissions(), (std::vector<std::string>{"anna 2-7"}));
  Story.InsertText(2, u"ab");
  EXPECT_EQ(Permissions(), (std::vector<std::string>{"anna 2-9"}));
}

TEST_F(BookmarksTest, UnderProtectionTextTypedWhereAnotherUsersRangeEndsStaysOutsideIt) {
  Story.ApplyDocumentPermission(2, 5, Owner(u"anna"));
  Story.ApplyDocumentPermission(5, 8, Owner(u"", u"Everyone"));
  Protect();
  // Position 5 is both anna's end and the start of the range for everyone. Under protection the
  // character goes to the range the current user may edit, so anna keeps 2-5 and the other grows
  // to 5-9.
  Story.InsertText(5, u"x");
  EXPECT_EQ(Permissions(), (std::vector<std::string>{"anna 2-5", " 5-9"}));
}

TEST_F(BookmarksTest, UndoingADeletionBeforeAPermissionGivesItItsOldRange) {
  Story.ApplyDocumentPermission(4, 7, Owner(u"anna"));
  // The restored text lands at 1, the permission's start at that moment, and must stay in front of
  // it instead of widening the range to 1-7.
  Story.DeleteContent(1, 3, false);
  EXPECT_EQ(Permissions(), (std::vector<std::string>{"anna 1-4"}));
  Model.Undo();
  EXPECT_EQ(Permissions(), (std::vector<std::string>{"anna 4-7"}));
}

TEST_F(BookmarksTest, DeletingAPermissionIsAnUndoStep) {
  Story.ApplyDocumentPermission(2, 5, Owner(u"anna"));
  Story.DeleteRangePermission(*Story.RangePermissions().GetItem(0));
  EXPECT_TRUE(Permissions().empty());
  Model.Undo();
  EXPECT_EQ(Permissions(), (std::vector<std::string>{"anna 2-5"}));
}

TEST_F(BookmarksTest, SelectionMatchesGiveTheFirstPermissionOfARangeAndContainingOnesGiveAll) {
  Story.ApplyDocumentPermission(3, 6, Owner(u"anna"));
  // Covers the same range as anna's but is not united with it, because the owners differ.
  Story.ApplyDocumentPermission(3, 6, Owner(u"ben"));
  Story.ApplyDocumentPermission(1, 8, Owner(u"carl"));
  Model.GetSelection()->SetInterval(3, 6);
  // An exact match stops at the first permission with the selection's bounds, anna's. The
  // containing search takes every range around 3-6, so carl's 1-8 counts too and gives three.
  const auto match = Story.ObtainRangePermissionsMatchSelection();
  ASSERT_EQ(match->GetCount(), 1);
  EXPECT_EQ(match->GetItem(0)->GetUserName(), u"anna");
  EXPECT_EQ(Story.ObtainRangePermissionsWithSelectionInside()->GetCount(), 3);
}

TEST_F(BookmarksTest, UnderProtectionAPermissionForEveryoneMakesOnlyRangesInsideItEditable) {
  Story.InsertText(10, u"0123456789012345");
  Story.ApplyDocumentPermission(10, 20, Owner(u"", u"everyone"));
  // Made before protection is switched on and used again after it, so the checker has to read the
  // protection at each call.
  const TdxRangeEditableChecker checker(&Story);
  EXPECT_TRUE(checker.CanEditRange(5, 15));  // unprotected
  Protect();
  EXPECT_TRUE(checker.CanEditRange(12, 18));
  // 5-15 overlaps the permitted 10-20 only from 10 on; a partly permitted range is refused as a
  // whole.
  EXPECT_FALSE(checker.CanEditRange(5, 15));
}

TEST_F(BookmarksTest, TheSelectionIsEditableOnlyInItsOwnStory) {
  Model.GetSelection()->SetInterval(1, 4);
  EXPECT_TRUE(Story.CanEditSelection());
  // A text box story in the same model. No protection is set, so the refusal below comes only from
  // the selection lying in the main story.
  auto& other = static_cast<TdxPieceTable&>(*TdxTextBoxContentType::CreateStory(Model)->PieceTable());
  EXPECT_FALSE(other.CanEditSelection());
}

TEST_F(BookmarksTest, NineOwnersGetTheFirstColourTwice) {
  // The colorer remembers which owner has which colour, so one instance has to serve the whole
  // test.
  TdxRangePermissionColorer colorer;
  std::vector<TdxAlphaColor> colors;
  for (char16_t owner = u'a'; owner < u'a' + 9; ++owner) {
    // Made with cache index 0 and then given its real owner through SetIndexInitial.
    const std::unique_ptr<TdxRangePermission> permission = Story.CreateRangePermission(0, 1, 0);
    permission->Properties().SetIndexInitial(
        TdxDocumentCache::Of(Model).RangePermissionInfoCache().GetItemIndex(Owner(TdxString(1, owner))));
    colors.push_back(colorer.GetColor(*permission));
  }
  // Eight colours are handed out in turn, so the ninth owner, "i", shares the colour of "a".
  EXPECT_EQ(colors[8], colors[0]);
  EXPECT_EQ(std::set<TdxAlphaColor>(colors.begin(), colors.end()).size(), 8u);
  // A new permission object of a known owner gets that owner's colour again: "c" was third, at
  // index 2.
  const auto again = Story.CreateRangePermission(
      0, 1, TdxDocumentCache::Of(Model).RangePermissionInfoCache().GetItemIndex(Owner(u"c")));
  EXPECT_EQ(colorer.GetColor(*again), colors[2]);
  // The group is part of the owner's identity, so "c" with a group counts as someone else.
  const auto withGroup = Story.CreateRangePermission(
      0, 1, TdxDocumentCache::Of(Model).RangePermissionInfoCache().GetItemIndex(Owner(u"c", u"Editors")));
  EXPECT_NE(colorer.GetColor(*withGroup), colors[2]);
}
