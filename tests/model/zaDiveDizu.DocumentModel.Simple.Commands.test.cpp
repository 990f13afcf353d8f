/*
 * Drives ReplaceText on a story seeded with "abcdef" and compares story text, history position and
 * the number of begun updates before and after. The cases share one model, so each ends undone and
 * hands "abcdef" on to the next. A refused call has to leave all three measures untouched.
 */
#include "model/zaDiveDizu.DocumentModel.Simple.h"

#include "TestSimpleDocumentModel.h"
#include "TestStoryText.h"

#include <gtest/gtest.h>

#include <string>

using namespace velmo::test;

namespace {

class ReplacingText : public ::testing::Test {
protected:
  void SetUp() override { Story().InsertText(0, u"abcdef"); }
  TTestSimplePieceTable& Story() { return Model.Main(); }

  TTestSimpleDocumentModel Model;
};

TEST_F(ReplacingText, EachReplacementIsOneUpdateAndOneUndoStep) {
  struct Case {
    const char* What;
    int32_t Position;
    int32_t Length;
    std::u16string Text;
    std::u16string Expected;
  };
  // Positions count from 0: position 1 with length 3 drops "bcd" from "abcdef\r". In the last case
  // the \r\n pair goes in as a single \r.
  const Case cases[] = {
      {"replaces", 1, 3, u"XY", u"aXYef\r"},
      {"only deletes", 1, 3, u"", u"aef\r"},
      {"only inserts", 2, 0, u"XY", u"abXYcdef\r"},
      {"breaks lines as plain text", 1, 2, u"X\r\nY", u"aX\rYdef\r"},
  };
  for (const Case& c : cases) {
    const int32_t steps = Model.History()->CurrentIndex();
    const int updates = Model.UpdatesBegun;
    Story().ReplaceText(c.Position, c.Length, c.Text);
    EXPECT_EQ(StoryText(Story()), c.Expected) << c.What;
    EXPECT_EQ(Model.History()->CurrentIndex(), steps + 1) << c.What;
    EXPECT_EQ(Model.UpdatesBegun, updates + 1) << c.What;
    ExpectConsistentStory(Story());
    Model.Undo();
    EXPECT_EQ(StoryText(Story()), u"abcdef\r") << c.What;
    Model.Redo();
    EXPECT_EQ(StoryText(Story()), c.Expected) << c.What;
    // The redo put the replacement back, so it takes a second undo to restore the starting text.
    Model.Undo();
  }
}

TEST_F(ReplacingText, ANegativePositionIsRefusedBeforeAnyChange) {
  const int32_t steps = Model.History()->CurrentIndex();
  const int updates = Model.UpdatesBegun;
  try {
    Story().ReplaceText(-1, 2, u"X");
    ADD_FAILURE() << "no failure";
  } catch (const EPlatformException& E) {
    EXPECT_EQ(E.Message(), u"position -1");
  }
  EXPECT_EQ(StoryText(Story()), u"abcdef\r");
  EXPECT_EQ(Model.History()->CurrentIndex(), steps);
  EXPECT_EQ(Model.UpdatesBegun, updates);
}

}  // namespace
