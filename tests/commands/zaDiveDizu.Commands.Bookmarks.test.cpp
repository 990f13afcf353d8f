/*
 * Runs the bookmark commands against a formatted document and checks what they leave in the
 * bookmark collection, the selection, the undo history and the scroll position. The fixture
 * registers the commands on the test control, which the dialog test needs in order to create them
 * by identifier; the other tests construct commands directly on that control. Text is set and
 * formatted before a command runs, because the commands act on the current selection and view.
 * Enabled states are read from freshly built commands after each change of read-only mode or
 * capability.
 */
#include "commands/zaDiveDizu.Commands.Bookmarks.h"

#include "commands/SelectionCommandTestSupport.h"
#include "commands/zaDiveDizu.Commands.IDs.h"
#include "model/zaDiveDizu.DocumentModel.Bookmarks.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace velmo::test {
namespace {

class TBookmarkCommandTest : public TSelectionViewTest {
protected:
  TBookmarkCommandTest() { RegisterBookmarkCommands(Control); }

  TdxBookmarkCollection& Bookmarks() { return Story().Bookmarks(); }
  // Takes an end position while the core command takes a length, so (4, 18) is passed on as length
  // 14, start 4. The name must end up in the collection, since the lookup result is dereferenced
  // unchecked. Tests that count undo steps read UndoIndex after this call, not before.
  TdxBookmark& AddBookmark(int32_t AStart, int32_t AEnd, const TdxString& AName) {
    TdxCreateBookmarkCoreCommand command(&Control, AName, AEnd - AStart, AStart);
    command.Execute();
    return *Bookmarks().FindByName(AName);
  }
  // Adds a range to the existing selection instead of replacing it; the selection takes ownership
  // of the item.
  void AddRange(int32_t AStart, int32_t AEnd) {
    InModelUpdate(Model(), [&] {
      auto item = std::make_unique<TdxSelectionItem>(&Story());
      item->SetStart(AStart);
      item->SetEnd(AEnd);
      Selection().AddSelection(std::move(item));
    });
  }
  // Arguments are deduced by value, so callers pass a bookmark as a pointer and wrap literals in
  // TdxString.
  template <class TCommand, class... TArgs>
  bool Enabled(TArgs... AArgs) {
    TCommand command(&Control, AArgs...);
    return command.CanExecute();
  }
  int32_t UndoIndex() { return Model().History()->CurrentIndex(); }
};

TEST_F(TBookmarkCommandTest, TheDialogCommandsOpenTheBookmarkFormUnderTheirIdentifiers) {
  SetParagraphs({u"text"});
  FormatAndShow();
  for (const TzaDiveDizuCommandId id : {TzaDiveDizuCommandId::ShowBookmarkForm, TzaDiveDizuCommandId::CreateBookmark}) {
    // Cleared on each pass so that the count of one below belongs to this identifier alone.
    Control.FormRequests.clear();
    std::unique_ptr<TdxCommand> command = Control.CreateCommand(id);
    EXPECT_EQ(command->GetObjectMenuCaption(), u"Bookmark...");
    EXPECT_TRUE(command->GetShowsModalDialog());
    command->Execute();
    ASSERT_EQ(Control.FormRequests.size(), 1u);
    EXPECT_EQ(Control.FormRequests[0].Form, TTestForm::Bookmark);
  }
  EXPECT_EQ(static_cast<int>(TzaDiveDizuCommandId::ShowBookmarkForm), 117);
  EXPECT_EQ(static_cast<int>(TzaDiveDizuCommandId::CreateBookmark), 244);
}

TEST_F(TBookmarkCommandTest, CreateBookmarkOverAMultiSelectionSpansTheFirstStartToTheLastEnd) {
  SetParagraphs({u"one two three four"});
  FormatAndShow();
  // The anchor lies after the end here, yet the bookmark must start at 4, the lower position. With
  // the second range 14 to 18 it covers 4 to 18, including the unselected gap.
  Select(6, 4);  // "tw" backwards
  AddRange(14, 18);
  const int32_t undo = UndoIndex();
  TdxCreateBookmarkCommand command(&Control, u"span");
  command.Execute();
  const TdxBookmark* bookmark = Bookmarks().FindByName(u"span");
  ASSERT_NE(bookmark, nullptr);
  EXPECT_EQ(bookmark->GetStart(), 4);
  EXPECT_EQ(bookmark->GetEnd(), 18);
  EXPECT_EQ(UndoIndex(), undo + 1);
}

TEST_F(TBookmarkCommandTest, SelectBookmarkWorksReadOnlyKeepsOneRangeAndLeavesThreeTenthsOfTheFreeHeightAbove) {
  ShowManyPages(1000);
  const int32_t start = PageRow(2, 10).GetFirstPosition(Story()).LogPosition();
  // Added while the control is still editable; read-only mode is switched on only for the
  // selection step.
  TdxBookmark& bookmark = AddBookmark(start, start + 4, u"far");
  Select(0, 1);
  AddRange(3, 5);
  Control.SetReadOnly(true);
  TdxSelectBookmarkCommand command(&Control, &bookmark);
  ASSERT_TRUE(command.CanExecute());
  command.Execute();
  EXPECT_EQ(Selection().GetItemCount(), 1);
  EXPECT_EQ(Selection().GetStart(), start);
  EXPECT_EQ(Selection().GetEnd(), start + 4);
  TdxCaretPosition& caret = View->CaretPosition();
  // Drops the cached caret position so that Update works from the new selection and scroll offset.
  caret.Invalidate();
  ASSERT_TRUE(caret.Update(TdxDocumentLayoutDetailsLevel::Row));
  const TdxRect row = View->CreatePhysicalRectangle(*caret.PageViewInfo(), caret.GetRowBoundsRelativeToPage());
  // Free height is what the view has left besides the caret row. With a view of 1000 and a row of
  // 20 it is 980, so the row top must sit 294 below the view top.
  const int32_t freeHeight = View->GetBounds().Height() - row.Height();
  EXPECT_EQ(row.Top - View->GetBounds().Top, static_cast<int32_t>(std::nearbyint(freeHeight * 0.3f)));
}

TEST_F(TBookmarkCommandTest, DeleteBookmarkRemovesItAsOneStepAndRaisesForOneNoLongerInItsCollection) {
  SetParagraphs({u"text"});
  FormatAndShow();
  TdxBookmark& bookmark = AddBookmark(0, 2, u"gone");
  const int32_t undo = UndoIndex();
  TdxDeleteBookmarkCommand command(&Control, &bookmark);
  command.Execute();
  EXPECT_EQ(Bookmarks().GetCount(), 0);
  EXPECT_EQ(UndoIndex(), undo + 1);
  // The undo history keeps the removed bookmark alive, outside the collection.
  TdxDeleteBookmarkCommand again(&Control, &bookmark);
  // Caught by hand instead of with a throw assertion because the message is checked too: it
  // reports -1 for a bookmark the collection no longer holds.
  try {
    again.Execute();
    FAIL() << "no error";
  } catch (const EPlatformException& E) {
    EXPECT_EQ(E.Message(), u"'-1' is not a valid value for 'Bookmark'");
  }
}

TEST_F(TBookmarkCommandTest, TheBookmarksCapabilityAndReadOnlyDisableTheEdits) {
  SetParagraphs({u"text"});
  FormatAndShow();
  TdxBookmark& bookmark = AddBookmark(0, 2, u"b");
  EXPECT_TRUE(Enabled<TdxCreateBookmarkCommand>(TdxString(u"c")));
  EXPECT_TRUE(Enabled<TdxDeleteBookmarkCommand>(&bookmark));
  Control.SetReadOnly(true);
  EXPECT_FALSE(Enabled<TdxCreateBookmarkCommand>(TdxString(u"c")));
  EXPECT_FALSE(Enabled<TdxDeleteBookmarkCommand>(&bookmark));
  EXPECT_FALSE(Enabled<TdxShowBookmarkFormCommand>());
  EXPECT_TRUE(Enabled<TdxSelectBookmarkCommand>(&bookmark));
  // Lifted before the capability is disabled, so the results below come from the capability alone.
  // Unlike read-only mode, it also blocks selecting a bookmark.
  Control.SetReadOnly(false);
  Model().GetDocumentCapabilities()->SetBookmarks(TdxDocumentCapability::Disabled);
  EXPECT_FALSE(Enabled<TdxCreateBookmarkCommand>(TdxString(u"c")));
  EXPECT_FALSE(Enabled<TdxSelectBookmarkCommand>(&bookmark));
  EXPECT_FALSE(Enabled<TdxShowBookmarkFormCommand>());
}

}  // namespace
}  // namespace velmo::test
