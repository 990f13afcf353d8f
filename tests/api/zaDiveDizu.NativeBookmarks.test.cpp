/*
 * Tests the bookmark collection of a sub-document: creating, finding, removing and selecting
 * bookmarks, and the errors for refused calls. Each test starts from the same one-line text and
 * works through the API collection, checking the model where the two must agree. Some tests add a
 * header story to show how names, positions and selection behave across stories.
 */
#include "ApiTestSupport.h"

#include "model/zaDiveDizu.DocumentModel.Bookmarks.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "support/TestSupport.h"

using namespace velmo::test;

namespace {

class NativeBookmarks : public TApiTest {
protected:
  // The words lie at 0 to 5, 6 to 10, 11 to 14 and 15 to 19, with exclusive ends. The positions
  // and lengths in the tests below refer to these.
  NativeBookmarks() { SetText(u"Intro text and more"); }

  IzaDiveDizuBookmarkCollection& Bookmarks() { return *Document()->GetBookmarks(); }
  TdxApiRef<IzaDiveDizuBookmark> Create(int32_t AStart, int32_t ALength, const std::u16string& AName) {
    return Bookmarks().CreateBookmark(Document()->CreatePosition(AStart).Get(), ALength, AName);
  }
  std::vector<std::u16string> Names() {
    std::vector<std::u16string> result;
    for (int32_t i = 0; i < Bookmarks().GetCount(); ++i) result.push_back(Bookmarks().GetItem(i)->GetName());
    return result;
  }
};

TEST_F(NativeBookmarks, ACreatedBookmarkReadsBackItsNameAndRange) {
  const TdxApiRef<IzaDiveDizuBookmark> intro = Create(0, 5, u"Intro");
  ASSERT_TRUE(intro);
  EXPECT_EQ(intro->GetName(), u"Intro");
  EXPECT_EQ(Bounds(*intro->GetRange()), std::make_pair(0, 5));
  EXPECT_EQ(Bookmarks().GetCount(), 1);
  // The API collection and the model's own list must agree, so the count is checked on both sides.
  EXPECT_EQ(MainStory().Bookmarks().GetCount(), 1);
}

// Tabs and carriage returns are trimmed like spaces, so "\tIntro\r" collides with "Intro". Letter
// case counts here, which lets "intro" exist beside "Intro".
TEST_F(NativeBookmarks, TheNameIsTrimmedAndCheckedForDuplicatesWithLetterCase) {
  Create(0, 5, u"Intro");
  EXPECT_EQ(MessageOf([&] { Create(6, 4, u" Intro "); }), u"Bookmark with that name already exists in the document");
  EXPECT_EQ(MessageOf([&] { Create(6, 4, u"\tIntro\r"); }), u"Bookmark with that name already exists in the document");
  const TdxApiRef<IzaDiveDizuBookmark> lower = Create(6, 4, u"  intro");
  ASSERT_TRUE(lower);
  EXPECT_EQ(lower->GetName(), u"intro");
  EXPECT_EQ(Bookmarks().GetCount(), 2);
}

// Lookup is looser than the duplicate check: any letter case finds the bookmark, and an unknown
// name gives an empty reference instead of an error.
TEST_F(NativeBookmarks, GetItemByNameIgnoresLetterCase) {
  const TdxApiRef<IzaDiveDizuBookmark> intro = Create(0, 5, u"Intro");
  EXPECT_EQ(Bookmarks().GetItem(u"intro"), intro);
  EXPECT_EQ(Bookmarks().GetItem(u"INTRO"), intro);
  EXPECT_FALSE(Bookmarks().GetItem(u"Outro"));
}

// Removing one of two names that differ only in letter case takes exactly that one.
TEST_F(NativeBookmarks, RemoveBookmarkRemovesExactlyTheGivenOne) {
  struct TCase {
    const char16_t* Removed;
    const char16_t* Kept;
  };
  // Runs the removal both ways round, so that a search by name ignoring letter case, which could
  // hit the first match, would fail in one of the cases.
  for (const TCase& test : {TCase{u"Intro", u"intro"}, TCase{u"intro", u"Intro"}}) {
    // Both names are five ASCII letters, so the pointer plus 5 marks the end and the narrowing
    // loses nothing.
    SCOPED_TRACE(std::string(test.Removed, test.Removed + 5));
    while (Bookmarks().GetCount() > 0) Bookmarks().RemoveBookmark(Bookmarks().GetItem(0).Get());
    const TdxApiRef<IzaDiveDizuBookmark> upper = Create(0, 5, u"Intro");
    const TdxApiRef<IzaDiveDizuBookmark> lower = Create(6, 4, u"intro");
    const TdxApiRef<IzaDiveDizuBookmark> removed = std::u16string(test.Removed) == u"Intro" ? upper : lower;
    Bookmarks().RemoveBookmark(removed.Get());
    EXPECT_EQ(Names(), std::vector<std::u16string>{test.Kept});
    // The caller's reference keeps the wrapper object alive after the removal, but each read
    // through it raises.
    EXPECT_EQ(MessageOf([&] { removed->GetName(); }), u"Error: using deleted bookmark");
    EXPECT_EQ(MessageOf([&] { removed->GetRange(); }), u"Error: using deleted bookmark");
  }
}

// Undo restores the bookmark in the model but does not revive the old wrapper. Code that kept a
// reference from before the removal has to fetch the bookmark again.
TEST_F(NativeBookmarks, UndoingARemovalBringsTheBookmarkBackUnderANewWrapper) {
  const TdxApiRef<IzaDiveDizuBookmark> intro = Create(0, 5, u"Intro");
  Bookmarks().RemoveBookmark(intro.Get());
  EXPECT_EQ(Bookmarks().GetCount(), 0);
  Model().History()->Undo();
  ASSERT_EQ(Bookmarks().GetCount(), 1);
  EXPECT_EQ(Bookmarks().GetItem(0)->GetName(), u"Intro");
  EXPECT_EQ(MessageOf([&] { intro->GetName(); }), u"Error: using deleted bookmark");
}

// "First" covers 0 to 5 and so overlaps the range that begins at 4, yet it is left out because
// only a bookmark's start counts. "Second" starts at 6 and is the one found.
TEST_F(NativeBookmarks, GetHoldsTheBookmarksStartingInTheRange) {
  Create(0, 5, u"First");
  Create(6, 4, u"Second");
  Create(11, 3, u"Third");
  const TdxApiRef<IzaDiveDizuReadOnlyBookmarkCollection> found = Bookmarks().Get(Document()->CreateRange(4, 7).Get());
  ASSERT_EQ(found->GetCount(), 1);
  EXPECT_EQ(found->GetItem(0)->GetName(), u"Second");
  Create(15, 2, u"Fourth");
  EXPECT_EQ(found->GetCount(), 1);
}

TEST_F(NativeBookmarks, SelectBookmarkSelectsItsRangeInTheActiveStory) {
  const TdxApiRef<IzaDiveDizuBookmark> text = Create(6, 4, u"Text");
  Bookmarks().SelectBookmark(text.Get());
  EXPECT_EQ(Model().GetSelection()->GetStart(), 6);
  // The end is exclusive: start 6 plus length 4 gives 10.
  EXPECT_EQ(Model().GetSelection()->GetEnd(), 10);
}

// The header story is never made active, so creating a bookmark in it works while selecting that
// bookmark raises.
TEST_F(NativeBookmarks, ABookmarkOfAnInactiveStoryCannotBeSelected) {
  TdxReference<TdxNativeSubDocument> header = CreateSubDocument(HeaderStory());
  header->InsertText(header->CreatePosition(0).Get(), u"Header");
  const TdxApiRef<IzaDiveDizuBookmark> inHeader =
      header->GetBookmarks()->CreateBookmark(header->CreatePosition(0).Get(), 6, u"Top");
  ASSERT_TRUE(inHeader);
  EXPECT_EQ(MessageOf([&] { header->GetBookmarks()->SelectBookmark(inHeader.Get()); }),
            u"Cannot select a bookmark of inactive SubDocument.");
  // The bookmark went into the header's collection only; the main story's stays empty.
  EXPECT_EQ(Bookmarks().GetCount(), 0);
}

// The active story's names count too, and an inactive story's own never repeat.
TEST_F(NativeBookmarks, ANameIsCheckedInTheActiveStoryAndInItsOwn) {
  Create(0, 5, u"Intro");
  TdxReference<TdxNativeSubDocument> header = CreateSubDocument(HeaderStory());
  header->InsertText(header->CreatePosition(0).Get(), u"Header");
  IzaDiveDizuBookmarkCollection& inHeader = *header->GetBookmarks();
  // This name is taken in the main story, which is the active one, not in the header.
  EXPECT_EQ(MessageOf([&] { inHeader.CreateBookmark(header->CreatePosition(0).Get(), 3, u"Intro"); }),
            u"Bookmark with that name already exists in the document");
  ASSERT_TRUE(inHeader.CreateBookmark(header->CreatePosition(0).Get(), 3, u"Top"));
  // Here the clash is inside the header itself. The range differs from that of the first "Top", so
  // it is the name alone that is refused.
  EXPECT_EQ(MessageOf([&] { inHeader.CreateBookmark(header->CreatePosition(3).Get(), 3, u"Top"); }),
            u"Bookmark with that name already exists in the document");
  // Neither refused call left a bookmark behind.
  EXPECT_EQ(inHeader.GetCount(), 1);
}

// Position 0 exists in both stories, so the refusal depends on the story the position belongs to
// and not on its number.
TEST_F(NativeBookmarks, APositionOfAnotherStoryIsRefused) {
  TdxReference<TdxNativeSubDocument> header = CreateSubDocument(HeaderStory());
  EXPECT_EQ(MessageOf([&] { Bookmarks().CreateBookmark(header->CreatePosition(0).Get(), 1, u"X"); }),
            u"Error: specified document position or range belongs to other document or subdocument");
}

}  // namespace
