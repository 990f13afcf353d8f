/*
 * Loads content between BeginSetContent and EndSetContent and checks that these edits leave no
 * undo items and no modified flag. It then shows that text typed afterwards can be undone, down to
 * the loaded content and no further.
 */
#include "model/zaDiveDizu.DocumentModel.History.Direct.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "TestFullDocumentModel.h"
#include "TestStoryText.h"

#include <gtest/gtest.h>

using namespace velmo::test;

// Only content set on the empty history goes without undo items: content set while a
// normal history records stays undoable, and so does everything after the content.
TEST(DirectChanges, OnlyContentSetOnTheEmptyHistoryIsMadeWithoutItems) {
  TdxDocumentModel model;
  TdxPieceTable& story = *model.GetPieceTable();
  EXPECT_FALSE(MakesChangesDirectly(story));
  model.BeginSetContent();
  EXPECT_TRUE(MakesChangesDirectly(story));
  TdxInputPosition position(&story);
  story.AppendText(position, u"new");
  // The position carries the formatting for text appended after this call, so run 0 stays plain
  // and run 1 is bold.
  position.CharacterFormatting().SetFontBold(true);
  story.AppendText(position, u" bold");
  story.InsertParagraphCore(position);
  model.EndSetContent(TdxDocumentModelChangeType::LoadNewDocument, false);
  EXPECT_FALSE(MakesChangesDirectly(story));
  EXPECT_EQ(StoryText(story), u"new bold\r\r");
  EXPECT_FALSE(story.GetRuns()->GetItem(0)->GetFontBold());
  EXPECT_TRUE(story.GetRuns()->GetItem(1)->GetFontBold());
  EXPECT_EQ(model.History()->GetCount(), 0);
  EXPECT_FALSE(model.History()->GetModified());

  InModelUpdate(model, [&] {
    // The mode flag alone does not make changes direct, because this update is recorded by the
    // normal history.
    model.GetDeferredChanges()->SetIsSetContentMode(true);
    EXPECT_FALSE(MakesChangesDirectly(story)) << "the normal history records";
    model.GetDeferredChanges()->SetIsSetContentMode(false);
  });
  story.InsertText(0, u"typed ");
  ASSERT_TRUE(model.History()->GetCanUndo());
  model.History()->Undo();
  EXPECT_EQ(StoryText(story), u"new bold\r\r");
}
