/*
 * Checks that a symbol produced by a field lives in a text run of its own. The tests insert
 * symbols into the main story through the piece table, then look at the story text, the run list
 * and the run type. They cover splitting a run, refusing to merge in either direction, undo and
 * redo, and copying into another model.
 */
#include "model/zaDiveDizu.DocumentModel.Fields.h"

#include "model/zaDiveDizu.DocumentModel.CopyManager.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Factory.h"

#include "TestStoryText.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace velmo::test;

namespace {

class FieldSymbol : public ::testing::Test {
protected:
  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  TdxTextRunBase& Run(TdxPieceTable& AStory, int32_t AIndex) { return *AStory.GetRuns()->GetItem(AIndex); }
  bool IsSymbolRun(TdxPieceTable& AStory, int32_t AIndex) {
    // The pointer form of dynamic_cast gives null for a run that is not a text run, so such a run
    // counts as no symbol instead of throwing.
    const auto* run = dynamic_cast<const TdxTextRun*>(&Run(AStory, AIndex));
    return run && run->IsFieldSymbolRun();
  }

  TdxDocumentModel Model;
};

}  // namespace

TEST_F(FieldSymbol, ASymbolInsideARunSplitsItAndStaysARunOfItsOwnThatUndoTakesAway) {
  Story().InsertText(0, u"abcd");
  Story().InsertFieldSymbolResult(2, u'\xF0B7');
  // The literal is split in two because a hex escape takes every hex digit after it, and "c" and
  // "d" are hex digits.
  EXPECT_EQ(StoryText(Story()), u"ab\xF0B7" u"cd\r");
  // The runs are "ab", the symbol, "cd" and the paragraph mark.
  ASSERT_EQ(Story().GetRuns()->GetCount(), 4);
  EXPECT_TRUE(IsSymbolRun(Story(), 1));
  EXPECT_FALSE(IsSymbolRun(Story(), 0));
  EXPECT_EQ(Story().GetLastInsertedRunInfo().Run(), &Run(Story(), 1));
  ExpectConsistentStory(Story());

  // One Undo takes back the symbol but leaves the text, which was inserted earlier.
  Model.Undo();
  EXPECT_EQ(StoryText(Story()), u"abcd\r");
  Model.Redo();
  EXPECT_TRUE(IsSymbolRun(Story(), 1));
}

TEST_F(FieldSymbol, NothingMergesWithTheSymbolRun) {
  Story().InsertFieldSymbolResult(0, u'*');
  Story().InsertText(1, u"x");
  Story().InsertFieldSymbolResult(2, u'*');
  EXPECT_EQ(StoryText(Story()), u"*x*\r");
  // Text typed right after a symbol opens a new run, and so does a symbol after text: "*", "x",
  // "*" and the paragraph mark.
  ASSERT_EQ(Story().GetRuns()->GetCount(), 4);
  EXPECT_TRUE(IsSymbolRun(Story(), 0));
  EXPECT_FALSE(IsSymbolRun(Story(), 1));
  EXPECT_TRUE(IsSymbolRun(Story(), 2));
  EXPECT_FALSE(Run(Story(), 0).CanJoinWith(&Run(Story(), 1)));
}

TEST_F(FieldSymbol, TheFactoryInserterNeverMergesAndRefusesToMerge) {
  Story().InsertText(0, u"ab");
  auto inserter = TdxPieceTableModifiers::CreateFieldSymbolResultInserter(&Story());
  EXPECT_FALSE(inserter->CanMerge(Story().GetLastInsertedRunInfo().LogPosition()));
  EXPECT_EQ(inserter->TextLength(), 1);
  EXPECT_EQ(MessageOf([&] { inserter->Merge(2, 0); }), u"An internal error occurred");
}

TEST_F(FieldSymbol, ACopyIsASymbolRunWithTheSameCharacterAndFormatting) {
  Story().InsertText(0, u"ab");
  Story().InsertFieldSymbolResult(1, u'\x2022');
  Run(Story(), 1).GetCharacterProperties()->SetFontBold(true);

  TdxDocumentModel target;
  TdxDocumentModelCopyManager copyManager(&Story(), target.GetPieceTable());
  // Positions 0 to 2 hold "a", the symbol and "b"; the final paragraph mark belongs to the target
  // itself.
  TdxCopySectionOperation(&copyManager).Execute(0, 3, false);

  TdxPieceTable& copy = *target.GetPieceTable();
  EXPECT_EQ(StoryText(copy), u"a\x2022" u"b\r");
  ASSERT_TRUE(IsSymbolRun(copy, 1));
  EXPECT_TRUE(Run(copy, 1).GetFontBold());
  EXPECT_FALSE(Run(copy, 0).GetFontBold());
  ExpectConsistentStory(copy);
}
