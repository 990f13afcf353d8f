/*
 * Runs each change-case history item on a story with a single text run and checks the text and the
 * reported change. Every case goes through execution, undo and redo on a model of its own.
 */
#include "model/zaDiveDizu.DocumentModel.History.Run.h"

#include "TestSimpleDocumentModel.h"
#include "TestStoryText.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace velmo::test;

namespace {

using TChangeCaseItemFactory = std::function<std::unique_ptr<TdxTextRunChangeCaseHistoryItem>(TdxSimplePieceTable*)>;

// Wraps the construction of TItem in a function, so that items of different types can stand in one
// table. Each call makes a new item, since AddAndExecute takes ownership of the one it is given.
template <class TItem>
TChangeCaseItemFactory Make() {
  return [](TdxSimplePieceTable* AStory) { return std::make_unique<TItem>(AStory); };
}

struct TChangeCaseCase {
  const char* Name;
  TChangeCaseItemFactory Create;
  bool AllCaps;
  std::u16string Text;
  std::u16string Expected;
};

}  // namespace

TEST(ChangeCaseItems, EachKindChangesTheRunAloneAndUndoWritesTheTextBack) {
  // All caps changes what toggling means: "aB1" is then displayed as "AB1", so both letters go to
  // lower case. Without it each letter flips by itself, giving "Ab1", and the digit stays.
  const std::vector<TChangeCaseCase> cases = {
      {"toggle", Make<TdxTextRunToggleCaseHistoryItem>(), false, u"aB1", u"Ab1"},
      {"toggle all caps", Make<TdxTextRunToggleCaseHistoryItem>(), true, u"aB1", u"ab1"},
      {"upper", Make<TdxTextRunMakeUpperCaseHistoryItem>(), false, u"a\u00e4\u03c3B1", u"A\u00c4\u03a3B1"},
      {"lower", Make<TdxTextRunMakeLowerCaseHistoryItem>(), true, u"A\u00c4\u03a3b1", u"a\u00e4\u03c3b1"},
  };
  for (const TChangeCaseCase& c : cases) {
    TTestSimpleDocumentModel model;
    TTestSimplePieceTable& story = model.Main();
    model.BeginUpdate();
    story.InsertTextCore(0, 0, false, c.Text);
    story.GetRuns()->GetItem(0)->GetCharacterProperties()->SetAllCaps(c.AllCaps);
    model.EndUpdate();
    const std::u16string original = StoryText(story);
    // Drops what the setup reported, so that the comparison below sees the item's own change
    // alone.
    model.Reported.clear();

    std::unique_ptr<TdxTextRunChangeCaseHistoryItem> item = c.Create(&story);
    item->FRunIndex = 0;
    TzaDiveDizuHistoryItem::AddAndExecute(std::move(item));
    EXPECT_EQ(StoryText(story), c.Expected + u"\r") << c.Name;
    EXPECT_EQ(model.Reported, (std::vector{TReportedChange{TdxDocumentModelChangeActions::FromBits(0x4089B), 0, 0}}))
        << c.Name;

    model.Reported.clear();
    model.Undo();
    EXPECT_EQ(StoryText(story), original) << c.Name;
    // Undo must report exactly the same single change as execution did.
    EXPECT_EQ(model.Reported, (std::vector{TReportedChange{TdxDocumentModelChangeActions::FromBits(0x4089B), 0, 0}}))
        << c.Name;
    model.Redo();
    EXPECT_EQ(StoryText(story), c.Expected + u"\r") << c.Name;
  }
}
