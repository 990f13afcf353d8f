/*
 * Checks the insertion of one document's content into another at a log position. The fixture holds
 * a source with "abc" and a target with "xy", and both stories end in a final paragraph mark that
 * counts as a character. The tests run the command and compare the target's text, its formatting,
 * its history and the range reported for layout; the bookmark test calls the piece table's own
 * insertion method instead.
 */
#include "model/zaDiveDizu.DocumentModel.Commands.h"

#include "model/TestFullDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <optional>

using namespace velmo::test;

namespace {

class InsertContent : public ::testing::Test {
protected:
  InsertContent() {
    Source().InsertPlainText(0, u"abc");
    Target().InsertPlainText(0, u"xy");
  }
  TdxPieceTable& Source() { return *SourceModel.GetPieceTable(); }
  TdxPieceTable& Target() { return *TargetModel.GetPieceTable(); }
  // Takes the target as an argument so that a test can also insert into a model of its own.
  void Insert(TdxPieceTable& ATarget, int32_t ALogPosition) {
    TdxPieceTableInsertContentConvertedToDocumentModelCommand(&ATarget, &SourceModel, ALogPosition, false).Execute();
  }

  TdxDocumentModel SourceModel;
  TdxDocumentModel TargetModel;
};

TEST_F(InsertContent, TheSourcesFinalMarkStaysBehindUnlessMailMergeKeepsIt) {
  struct TCase {
    bool KeepLastParagraph;
    int32_t LogPosition;
    std::u16string Text;
  };
  // With the mark kept, "abc\r" goes in at 1 and splits the paragraph: "x" + "abc\r" + "y\r".
  // Without it the text joins the paragraph: "x" + "abc" + "y\r".
  const TCase cases[] = {
      {false, 1, u"xabcy\r"},
      {false, 0, u"abcxy\r"},
      {true, 1, u"xabc\ry\r"},
      {true, 2, u"xyabc\r\r"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.LogPosition);
    TdxDocumentModel target;
    target.GetPieceTable()->InsertPlainText(0, u"xy");
    // The option is read from the source model, not the target. The source can be shared by the
    // cases because an insertion leaves it as it was.
    SourceModel.MailMergeOptions().SetKeepLastParagraph(c.KeepLastParagraph);
    Insert(*target.GetPieceTable(), c.LogPosition);
    EXPECT_EQ(StoryText(*target.GetPieceTable()), c.Text);
    ExpectConsistentStory(*target.GetPieceTable());
  }
  EXPECT_EQ(StoryText(Source()), u"abc\r");
}

TEST_F(InsertContent, OneUndoTakesTheWholeInsertionBack) {
  const int32_t steps = TargetModel.History()->GetCount();
  Insert(Target(), 1);
  EXPECT_EQ(TargetModel.History()->GetCount(), steps + 1);
  TargetModel.Undo();
  EXPECT_EQ(StoryText(Target()), u"xy\r");
  ExpectConsistentStory(Target());
}

TEST_F(InsertContent, ABadLogPositionRaisesBeforeAnyChange) {
  EXPECT_EQ(MessageOf([&] { Insert(Target(), -1); }),
            u"'-1' is not a valid value for 'logPosition'");
  // The target "xy\r" has three characters, so 4 lies beyond its end. It can be used again here
  // because the first call raised before changing it.
  EXPECT_EQ(MessageOf([&] { Insert(Target(), 4); }),
            u"'4' is not a valid value for 'logPosition'");
  EXPECT_EQ(StoryText(Target()), u"xy\r");
}

TEST_F(InsertContent, KeepSourceFormattingBringsTheSourcesLook) {
  Source().GetRuns()->GetItem(0)->GetCharacterProperties()->SetFontBold(true);
  TdxPieceTableInsertContentConvertedToDocumentModelCommand command(
      &Target(), &SourceModel, 1, TzaDiveDizuInsertOptions::KeepSourceFormatting, false);
  EXPECT_EQ(command.InsertOptions(), TzaDiveDizuInsertOptions::KeepSourceFormatting);
  command.Execute();
  EXPECT_EQ(StoryText(Target()), u"xabcy\r");
  // Inserting at 1 splits the target's run: run 0 is "x" and keeps its look, run 1 is the inserted
  // "abc" with the source's bold.
  EXPECT_FALSE(Target().GetRuns()->GetItem(0)->GetFontBold());
  EXPECT_TRUE(Target().GetRuns()->GetItem(1)->GetFontBold());
  EXPECT_EQ(TdxPieceTableInsertContentConvertedToDocumentModelCommand(&Target(), &SourceModel, 0, false).InsertOptions(),
            TzaDiveDizuInsertOptions::MatchDestinationFormatting);
}

// The layout keeps the boxes of paragraphs outside the reported range: every paragraph
// the inserted text lands in must be inside it, also where no run had to be split.
TEST_F(InsertContent, TheLayoutIsResetOverEveryParagraphTheTextLandsIn) {
  struct TCase {
    std::u16string Source;
    int32_t LogPosition;
    // A lower bound, as the reported range may reach further. "ab\rcd" put in at 0 gives
    // "ab\rcdxy\r", so its text lands in paragraphs 0 and 1.
    int32_t LastParagraph;
  };
  const TCase cases[] = {
      {u"abc", 0, 0},
      {u"abc", 1, 0},
      {u"abc", 2, 0},
      {u"ab\rcd", 0, 1},
      {u"ab\rcd", 2, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.LogPosition << " " << c.Source.size());
    TdxDocumentModel source;
    source.GetPieceTable()->InsertPlainText(0, c.Source);
    TdxDocumentModel target;
    target.GetPieceTable()->InsertPlainText(0, u"xy");
    std::optional<TdxDocumentModelChangeActions> actions;
    int32_t first = -1;
    int32_t last = -1;
    // Added after the set-up text, so the handler hears of the insertion and not of the set-up. It
    // copies the values out because they are checked after the event is over.
    target.OnEndDocumentUpdate().Add([&](void*, const TdxEventArgs& AArgs) {
      const TdxDocumentModelDeferredChanges& changes = *static_cast<const TdxDocumentUpdateCompleteEventArgs&>(AArgs).DeferredChanges();
      actions = changes.ChangeActions();
      first = changes.ChangeStart().ParagraphIndex();
      last = changes.ChangeEnd().ParagraphIndex();
    });
    TdxPieceTableInsertContentConvertedToDocumentModelCommand(target.GetPieceTable(), &source, c.LogPosition, false).Execute();
    // An empty optional means the event was not raised; the next check dereferences it.
    ASSERT_TRUE(actions);
    EXPECT_TRUE(actions->Contains(TdxDocumentModelChangeAction::ResetPrimaryLayout));
    EXPECT_EQ(first, 0);
    EXPECT_GE(last, c.LastParagraph);
  }
}

}  // namespace

TEST_F(InsertContent, BookmarksArriveWhereTheirTextLands) {
  Source().CreateBookmark(1, 2, u"Middle");
  Target().InsertDocumentModelContent(&SourceModel, 1);
  EXPECT_EQ(StoryText(Target()), u"xabcy\r");
  const TdxBookmarkList bookmarks = Target().GetBookmarks(true);
  ASSERT_EQ(bookmarks.size(), 1u);
  EXPECT_EQ(bookmarks[0]->Name(), u"Middle");
  // The bookmark covered "bc" from 1; inserting at 1 moves it to 1 + 1 = 2, and its length stays
  // 2.
  EXPECT_EQ(bookmarks[0]->GetStart(), 2);
  EXPECT_EQ(bookmarks[0]->GetLength(), 2);
  TargetModel.Undo();
  EXPECT_TRUE(Target().GetBookmarks(true).empty());
}
