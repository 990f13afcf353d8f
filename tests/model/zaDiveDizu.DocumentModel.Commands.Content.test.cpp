#include "model/zaDiveDizu.DocumentModel.Commands.h"

#include "model/TestFullDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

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
  EXPECT_FALSE(Target().GetRuns()->GetItem(0)->GetFontBold());
  EXPECT_TRUE(Target().GetRuns()->GetItem(1)->GetFontBold());
  EXPECT_EQ(TdxPieceTableInsertContentConvertedToDocumentModelCommand(&Target(), &SourceModel, 0, false).InsertOptions(),
            TzaDiveDizuInsertOptions::MatchDestinationFormatting);
}

}  // namespace

TEST_F(InsertContent, BookmarksArriveWhereTheirTextLands) {
  Source().CreateBookmark(1, 2, u"Middle");
  Target().InsertDocumentModelContent(&SourceModel, 1);
  EXPECT_EQ(StoryText(Target()), u"xabcy\r");
  const TdxBookmarkList bookmarks = Target().GetBookmarks(true);
  ASSERT_EQ(bookmarks.size(), 1u);
  EXPECT_EQ(bookmarks[0]->Name(), u"Middle");
  EXPECT_EQ(bookmarks[0]->GetStart(), 2);
  EXPECT_EQ(bookmarks[0]->GetLength(), 2);
  TargetModel.Undo();
  EXPECT_TRUE(Target().GetBookmarks(true).empty());
}
