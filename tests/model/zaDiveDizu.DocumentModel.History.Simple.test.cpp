#include "model/zaDiveDizu.DocumentModel.History.Simple.h"

#include "TestSimpleDocumentModel.h"
#include "TestStoryText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using namespace velmo::test;

namespace {

// Everything a story's structure is: per paragraph its place and runs, per run its
// kind, buffer slice and paragraph.
std::vector<std::string> Snapshot(const TdxSimplePieceTable& APieceTable) {
  std::vector<std::string> result;
  const auto& paragraphs = *APieceTable.GetParagraphs();
  for (int32_t p = 0; p < paragraphs.GetCount(); ++p) {
    const TdxSimpleParagraph* paragraph = paragraphs.GetItem(p);
    result.push_back("P" + std::to_string(paragraph->GetLogPosition()) + "," + std::to_string(paragraph->Length()) +
                     "," + std::to_string(paragraph->GetFirstRunIndex()) + "," +
                     std::to_string(paragraph->GetLastRunIndex()));
    for (int32_t r = paragraph->GetFirstRunIndex(); r <= paragraph->GetLastRunIndex(); ++r) {
      const TdxTextRunBase* run = APieceTable.GetRuns()->GetItem(r);
      EXPECT_EQ(run->Paragraph(), paragraph) << r;
      result.push_back(std::string(typeid(*run).name()) + "," + std::to_string(run->StartIndex()) + "," +
                       std::to_string(run->GetLength()));
    }
  }
  EXPECT_EQ(paragraphs.Last()->GetLastRunIndex(), APieceTable.Runs()->GetCount() - 1);
  return result;
}

class SimpleHistory : public ::testing::Test {
protected:
  TdxSimplePieceTable& Story() { return Model.Main(); }
  int32_t StoryEnd() { return Story().GetDocumentEndLogPosition(); }
  // Every run count the notifications imply matches the story.
  void ExpectNotificationsAgree() {
    EXPECT_EQ(Model.RunCountByNotifications + 1, Story().Runs()->GetCount());
    EXPECT_EQ(Model.ParagraphCountByNotifications + 1, Story().GetParagraphCount());
  }

  // One random edit as one undo step.
  void RandomEdit(std::mt19937& ARandom) {
    auto pick = [&](int32_t AFrom, int32_t ATo) { return std::uniform_int_distribution<int32_t>(AFrom, ATo)(ARandom); };
    Model.BeginUpdate();
    const int32_t position = pick(0, StoryEnd());
    const int32_t paragraph = Story().FindParagraphIndex(position);
    const auto& runs = *Story().GetRuns();
    switch (pick(0, 7)) {
      case 0:
      case 1:
        Story().InsertTextCore(paragraph, position, false, std::u16string(pick(1, 3), u'a' + pick(0, 25)));
        break;
      case 2:
        Story().InsertParagraphCore(paragraph, position, false);
        break;
      case 3: {
        const int32_t run = pick(0, runs.GetCount() - 1);
        if (dynamic_cast<TdxTextRun*>(runs.GetItem(run)) && runs.GetItem(run)->GetLength() > 1)
          Story().SplitTextRun(Story().FindParagraphIndex(Story().GetRunLogPosition(run)), run, 1);
        break;
      }
      case 4:
        Story().InsertSeparatorTextRunCore(paragraph, position);
        break;
      case 5:
        Story().InsertInlineImageCore(paragraph, position, *FImage, 100, 100, 0, false, false);
        break;
      case 6: {
        auto info = Story().FindRunInfo(0, StoryEnd() + 1);
        Story().TryToJoinRuns(*info);
        break;
      }
      default: {
        const int32_t run = pick(0, runs.GetCount() - 1);
        if (!dynamic_cast<TdxParagraphRun*>(runs.GetItem(run)))
          Story().DeleteRuns(Story().FindParagraphIndex(Story().GetRunLogPosition(run)), run, 1);
        break;
      }
    }
    Model.EndUpdate();
    ExpectNotificationsAgree();
  }

  TTestSimpleDocumentModel Model;
  std::unique_ptr<TdxOfficeImageReference> FImage = std::make_unique<TdxOfficeImageReference>(
      &Model.ImageCache(), Model.ImageCache().FindOrAdd(std::make_unique<TdxOfficeImage>()));
};

}  // namespace

TEST_F(SimpleHistory, UndoingEveryStepRestoresTheStartAndRedoingRestoresTheEnd) {
  std::mt19937 random(20261219);
  const std::vector<std::string> start = Snapshot(Story());
  for (int i = 0; i < 300; ++i) RandomEdit(random);
  const std::vector<std::string> end = Snapshot(Story());
  for (const char* kind : {"RunInserted", "RunMerged", "RunSplit", "RunJoined", "RunRemoved", "ParagraphInserted"})
    EXPECT_TRUE(std::any_of(Model.Notifications.begin(), Model.Notifications.end(),
                            [&](const std::string& ALine) { return ALine.starts_with(kind); }))
        << kind << " is walked";
  while (Model.History()->GetCanUndo()) {
    Model.Undo();
    ExpectNotificationsAgree();
  }
  EXPECT_EQ(Snapshot(Story()), start);
  while (Model.History()->GetCanRedo()) {
    Model.Redo();
    ExpectNotificationsAgree();
  }
  EXPECT_EQ(Snapshot(Story()), end);
}

TEST_F(SimpleHistory, AStepOfOnlyAppendedTextJoinsTheStepThatInsertedTheRun) {
  for (const char16_t* text : {u"a", u"b", u"c"}) {
    Model.BeginUpdate();
    Story().InsertTextCore(0, Story().GetDocumentEndLogPosition(), false, text);
    Model.EndUpdate();
  }
  EXPECT_EQ(Model.History()->GetCount(), 1);
  EXPECT_EQ(Story().Runs()->GetItem(0)->GetLength(), 3);
  EXPECT_TRUE(Model.History()->GetModified());
  Model.Undo();
  EXPECT_EQ(Story().Runs()->GetCount(), 1);
  EXPECT_FALSE(Model.History()->GetModified());
}

TEST_F(SimpleHistory, UndoReversesEveryNotificationOfAStep) {
  Model.BeginUpdate();
  Story().InsertTextCore(0, 0, false, u"abcd");
  Story().InsertTextCore(0, 4, false, u"e");
  Story().SplitTextRun(0, 0, 2);
  Story().InsertParagraphCore(0, 1, false);
  Model.EndUpdate();
  const std::vector<std::string> redo = Model.Notifications;
  EXPECT_EQ(redo, (std::vector<std::string>{"RunInserted 0 0 4", "RunMerged 0 0 1", "RunSplit 0 0 2", "RunSplit 0 0 1",
                                            "RunInserted 0 1 1", "ParagraphInserted 0 2 0"}));
  Model.Notifications.clear();
  Model.Undo();
  EXPECT_EQ(Model.Notifications,
            (std::vector<std::string>{"ParagraphRemoved 0 1 0", "RunRemoved 0 1 1", "RunJoined 0 0 1",
                                      "RunJoined 0 0 2", "RunUnmerged 0 0 -1", "RunRemoved 0 0 4"}));
  ExpectNotificationsAgree();
}

namespace {

// Typing through the story's commands; italic through a split at both ends.
class AppendedTextHistory : public SimpleHistory {
protected:
  void Type(int32_t ALogPosition, const char16_t* AText) { Story().InsertText(ALogPosition, AText); }
  void MakeItalic(int32_t ALogPosition, int32_t ALength) {
    const std::unique_ptr<TdxRunInfo> info = Story().ObtainAffectedRunInfo(ALogPosition, ALength);
    for (int32_t i = info->Start().RunIndex(); i <= info->End().RunIndex(); ++i)
      Story().GetRuns()->GetItem(i)->GetCharacterProperties()->SetFontItalic(true);
  }
  std::u16string Text() { return StoryText(Story()); }
};

}  // namespace

TEST_F(AppendedTextHistory, TypingAfterUndoingAStepThatAppendedTextGivesWhatWasTyped) {
  Type(0, u"ab");
  Model.BeginUpdate();
  Type(2, u"c");
  MakeItalic(2, 1);
  Model.EndUpdate();
  Model.Undo();
  EXPECT_EQ(Text(), u"ab\r");
  Type(2, u"d");
  EXPECT_EQ(Text(), u"abd\r");
  Type(3, u"e");
  EXPECT_EQ(Text(), u"abde\r");
  ExpectConsistentStory(Story());
}

TEST_F(AppendedTextHistory, RedoingAStepThatAppendedTextAfterLaterTypingGivesWhatWasTyped) {
  Type(0, u"ab");
  Model.BeginUpdate();
  Story().GetRuns()->GetItem(0)->GetCharacterProperties()->SetFontBold(true);
  Type(2, u"c");
  Model.EndUpdate();
  Type(0, u"x");
  ASSERT_EQ(Text(), u"xabc\r");
  for (int i = 0; i < 2; ++i) {
    Model.Undo();
    Model.Undo();
    EXPECT_EQ(Text(), u"ab\r");
    Model.Redo();
    EXPECT_EQ(Text(), u"abc\r");
    if (i == 0) Model.Redo();
  }
  EXPECT_EQ(Text(), u"abc\r");
  Type(3, u"d");
  EXPECT_EQ(Text(), u"abcd\r");
  ExpectConsistentStory(Story());
}

TEST_F(AppendedTextHistory, TypingThatContinuesARunAfterAnUndoLeavesNothingToRedo) {
  Type(0, u"ab");
  Model.BeginUpdate();
  Story().GetRuns()->GetItem(0)->GetCharacterProperties()->SetFontBold(true);
  Model.EndUpdate();
  Model.Undo();
  Type(2, u"c");
  EXPECT_EQ(Text(), u"abc\r");
  EXPECT_FALSE(Model.History()->GetCanRedo());
  Model.Undo();
  EXPECT_EQ(Text(), u"\r");
}
