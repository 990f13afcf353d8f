/*
 * Checks undo and redo on a simple document model by comparing stories, sections and notifications
 * with what was recorded earlier. A random walk does this in bulk: a step makes one to three edits
 * in one update and records a snapshot, and each undo or redo compares the story with the snapshot
 * for the history's current index. The other tests trace single cases, many of them about text
 * appended to the run typed last, which joins the step that made that run. The rest cover the
 * active story, syntax highlighting and who keeps a deleted run.
 */
#include "model/zaDiveDizu.DocumentModel.History.Simple.h"

#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.History.Run.h"
#include "model/zaDiveDizu.DocumentModel.History.Section.h"
#include "model/zaDiveDizu.DocumentModel.Hyperlink.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Simple.h"
#include "TestCustomObject.h"
#include "TestSimpleDocumentModel.h"
#include "TestStorySnapshot.h"
#include "TestStoryText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace velmo::test;

namespace {

// The story and the model's sections, each as the same object with its paragraphs.
std::vector<std::string> Snapshot(TdxSimpleDocumentModel& AModel) {
  std::vector<std::string> result = velmo::test::Snapshot(*AModel.GetMainPieceTable());
  const TdxCustomSectionCollection& sections = *AModel.Sections();
  for (int32_t i = 0; i < sections.GetCount(); ++i) {
    const TdxCustomSection* section = sections.GetItem(i);
    // The address is part of the entry, so an undo that built an equal section in place of the old
    // one would show up as a difference.
    result.push_back("S" + std::to_string(section->FirstParagraphIndex()) + "," +
                     std::to_string(section->LastParagraphIndex()) + " at " +
                     std::to_string(reinterpret_cast<uintptr_t>(section)));
  }
  return result;
}

// One character property set on every run of a range.
class TTestFormattingModifier : public TdxRunPropertyModifierBase {
public:
  explicit TTestFormattingModifier(int32_t AKind) : FKind(AKind) {}
  void ModifyTextRun(TdxTextRunBase& ARun, int32_t) override {
    TdxCharacterProperties& properties = *ARun.GetCharacterProperties();
    if (FKind == 0) properties.SetFontItalic(true);
    // Bold is flipped from the value each run has now, so this kind changes every run it meets,
    // while the other two set a fixed value that a run may already have.
    if (FKind == 1) properties.SetFontBold(!ARun.GetFontBold());
    if (FKind == 2) properties.SetForeColor(0xFF0000FF);
  }

private:
  int32_t FKind;
};

class SimpleHistory : public ::testing::Test {
protected:
  TdxSimplePieceTable& Story() { return Model.Main(); }
  int32_t StoryEnd() { return Story().GetDocumentEndLogPosition(); }
  // Every run count the notifications imply matches the story.
  void ExpectNotificationsAgree() {
    // Both counters run one behind the story, because an empty story already has one run and one
    // paragraph for which no notification came.
    EXPECT_EQ(Model.RunCountByNotifications + 1, Story().Runs()->GetCount());
    EXPECT_EQ(Model.ParagraphCountByNotifications + 1, Story().GetParagraphCount());
  }

  TTestSimpleDocumentModel Model;
  // Declared after Model, so the reference is destroyed before the image cache it points into.
  std::unique_ptr<TdxOfficeImageReference> FImage = std::make_unique<TdxOfficeImageReference>(
      &Model.ImageCache(), Model.ImageCache().FindOrAdd(std::make_unique<TdxOfficeImage>()));
};

// Random steps of one to three edits, undos and redos; the story after each undo and
// redo is compared with the one recorded when the step was made.
class HistoryWalk : public SimpleHistory {
protected:
  // Both ends are included, and AFrom must not exceed ATo; callers check for empty ranges first.
  int32_t Pick(int32_t AFrom, int32_t ATo) { return std::uniform_int_distribution<int32_t>(AFrom, ATo)(FRandom); }
  const TdxTextRunCollection& Runs() { return *Story().GetRuns(); }
  int32_t ParagraphOf(int32_t ALogPosition) { return Story().FindParagraphIndex(ALogPosition); }
  bool IsPlainText(int32_t ARunIndex) {
    const auto* run = dynamic_cast<const TdxTextRun*>(Runs().GetItem(ARunIndex));
    // Separator runs and field runs are text runs by class as well, so they have to be ruled out
    // by hand. A split or deletion of a field run would break the field around it.
    return run && !run->IsFieldRun() && !dynamic_cast<const TdxSeparatorTextRun*>(run);
  }
  // A range inside one plain text run, so that fields made over it nest: the start
  // and the length (0 when the story has no such run).
  std::pair<int32_t, int32_t> PlainRange() {
    const int32_t run = Pick(0, Runs().GetCount() - 1);
    // A length of 0 also comes back when the run picked here is not plain text, and by chance from
    // the last line. For a run of 4 characters at position 5 and offset 1, the range starts at 6
    // and is 0 to 3 long.
    if (!IsPlainText(run)) return {Story().GetRunLogPosition(run), 0};
    const int32_t offset = Pick(0, Runs().GetItem(run)->GetLength() - 1);
    return {Story().GetRunLogPosition(run) + offset, Pick(0, Runs().GetItem(run)->GetLength() - offset)};
  }

  void ChangeCase(int32_t ARunIndex) {
    std::unique_ptr<TdxTextRunChangeCaseHistoryItem> item;
    switch (Pick(0, 2)) {
      case 0: item = std::make_unique<TdxTextRunToggleCaseHistoryItem>(&Story()); break;
      case 1: item = std::make_unique<TdxTextRunMakeUpperCaseHistoryItem>(&Story()); break;
      default: item = std::make_unique<TdxTextRunMakeLowerCaseHistoryItem>(&Story()); break;
    }
    // The item works on the run with this index, so it is set before the item is executed and
    // handed over to the history.
    item->FRunIndex = ARunIndex;
    TzaDiveDizuHistoryItem::AddAndExecute(std::move(item));
  }

  // A section mark in paragraph AParagraphIndex, which then ends its section.
  void InsertSection(int32_t AParagraphIndex, int32_t ALogPosition) {
    // The inserter is given no character, so the mark has to be in the text buffer before the run
    // is inserted.
    Story().TextBuffer().Append(RunKindCharacter(TdxRunKind::SectionMark));
    TdxSectionInserter inserter(&Story());
    Story().InsertObjectCore(inserter, AParagraphIndex, ALogPosition, false);
    // The run and the section are two history items. Both fall into the update opened by Step, so
    // one undo takes them back together.
    auto item = std::make_unique<TdxSectionInsertedHistoryItem>(Model);
    item->FParagraphIndex = AParagraphIndex;
    TzaDiveDizuHistoryItem::AddAndExecute(std::move(item));
    ++FSectionsInserted;
  }
  // Never the last section, so that every paragraph keeps a section.
  void DeleteSections() {
    const int32_t count = Model.Sections()->GetCount();
    if (count < 2) return;
    // With 4 sections, first is 0 to 2; for first = 1 the count is 1 or 2, so at most sections 1
    // and 2 go and section 3 stays. The early return keeps the range of Pick from being empty when
    // one section is left.
    const int32_t first = Pick(0, count - 2);
    Model.UnsafeEditor().DeleteSections(first, Pick(1, count - 1 - first));
    ++FSectionsDeleted;
  }

  // Inserting at ALogPosition, AInsert puts exactly AChars there.
  template <class TInsert>
  void ExpectInserted(int32_t ALogPosition, const std::u16string& AChars, TInsert&& AInsert) {
    // The expected text is built before the edit, and the paragraph is looked up before it too. A
    // log position serves directly as an index into the text, since each position stands for one
    // character.
    std::u16string expected = StoryText(Story());
    expected.insert(ALogPosition, AChars);
    AInsert(ParagraphOf(ALogPosition));
    EXPECT_EQ(StoryText(Story()), expected) << "inserting at " << ALogPosition;
  }

  void Edit() {
    TdxSimplePieceTable& story = Story();
    // The last value is the position of the final paragraph mark, so an insertion there still
    // lands in front of the mark.
    const int32_t position = Pick(0, StoryEnd());
    // Of the 17 equally likely values, three continue typing and two change formatting, so these
    // come up more often than the other edits. Value 11 has no case of its own and reaches the
    // default branch.
    switch (Pick(0, 16)) {
      case 0: {
        const std::u16string text(Pick(1, 3), u'a' + Pick(0, 25));
        ExpectInserted(position, text, [&](int32_t P) { story.InsertTextCore(P, position, false, text); });
        break;
      }
      case 1:
      case 12:
      case 13: {  // continues the run typed last when there is one
        const int32_t next = story.GetLastInsertedRunInfo().LogPosition();
        // The position is negative when no run is remembered, and it can lie past the end once the
        // story has shrunk; both fall back to the random position.
        const int32_t at = next >= 0 && next <= StoryEnd() ? next : position;
        const std::u16string text(1, u'a' + Pick(0, 25));
        ExpectInserted(at, text, [&](int32_t P) { story.InsertTextCore(P, at, false, text); });
        break;
      }
      case 2:
        ExpectInserted(position, u"\r", [&](int32_t P) { story.InsertParagraphCore(P, position, false); });
        break;
      case 3: {
        const int32_t run = Pick(0, Runs().GetCount() - 1);
        // The split is at offset 1, so a run of one character would leave an empty second part.
        // "abc" gives "a" and "bc".
        if (IsPlainText(run) && Runs().GetItem(run)->GetLength() > 1)
          story.SplitTextRun(ParagraphOf(story.GetRunLogPosition(run)), run, 1);
        break;
      }
      case 4:
        ExpectInserted(position, u"|", [&](int32_t P) { story.InsertSeparatorTextRunCore(P, position); });
        break;
      case 5:
        // Either object shows as the same character in the text, so one expected string serves
        // both branches.
        ExpectInserted(position, u"\xFFFC", [&](int32_t P) {
          if (Pick(0, 1) == 0)
            story.InsertInlineImageCore(P, position, *FImage, 100, 100, 0, false, false);
          else
            story.InsertInlineCustomObjectCore(P, position, std::make_shared<TTestCustomObject>(), 50, 150, false);
        });
        break;
      case 6: {
        // One more than the end position, so that the range takes in the final paragraph mark: for
        // "abc" and its mark the end is 3 and the length 4. Joining undoes what random splits have
        // left behind.
        auto info = story.FindRunInfo(0, StoryEnd() + 1);
        story.TryToJoinRuns(*info);
        break;
      }
      case 7: {
        const int32_t run = Pick(0, Runs().GetCount() - 1);
        if (IsPlainText(run)) story.DeleteRuns(ParagraphOf(story.GetRunLogPosition(run)), run, 1);
        break;
      }
      case 8:
      case 9: {
        TTestFormattingModifier modifier(Pick(0, 2));
        // The longest range reaches the final paragraph mark: with the end at 5 and position 3,
        // the length is 1 to 3 and covers at most positions 3, 4 and 5.
        ApplyRunPropertyModifier(Story(), position, Pick(1, StoryEnd() - position + 1), modifier);
        break;
      }
      case 10: {
        const auto [start, length] = PlainRange();
        // A field may be made over an empty range, unlike the hyperlink below, which is skipped
        // when the length is 0.
        story.CreateField(start, length);
        break;
      }
      case 14: {
        const int32_t run = Pick(0, Runs().GetCount() - 1);
        if (IsPlainText(run)) ChangeCase(run);
        break;
      }
      case 15:
        ExpectInserted(position, u"\x1D", [&](int32_t P) { InsertSection(P, position); });
        break;
      case 16:
        DeleteSections();
        break;
      default: {
        const auto [start, length] = PlainRange();
        TdxHyperlinkInfo info;
        info.SetNavigateUri(u"http://example.org/" + IntToStr(Pick(0, 9)));
        if (length > 0) story.CreateHyperlink(start, length, info);
        break;
      }
    }
  }

  // The history step that holds AItem, -1 for none.
  int32_t StepOf(const TdxHistoryItem* AItem) {
    const TdxDocumentHistory& history = *Model.History();
    // Searches back from the current step, so steps that are undone are not found. A null AItem
    // skips the loop and gives -1. Looking one level into a composite is enough, since nested
    // transactions put their items straight into the outermost one.
    for (int32_t i = history.CurrentIndex(); AItem && i >= 0; --i) {
      const TdxHistoryItem* step = history.GetItem(i);
      if (step == AItem) return i;
      if (const auto* composite = dynamic_cast<const TdxCompositeHistoryItem*>(step))
        for (int32_t j = 0; j < composite->GetCount(); ++j)
          if (composite->GetItem(j) == AItem) return i;
    }
    return -1;
  }

  // FStates[k] is the story after k steps; unknown when a later step grew it.
  void Step() {
    const TdxLastInsertedRunInfo& record = Story().GetLastInsertedRunInfo();
    // Must be read before the edits, which may replace the record. It names the step that appended
    // text would join. With recordStep 2 and done 5, text joined to that step makes states 3 and 4
    // unknown, while states 0 to 2 come before it and still hold.
    const int32_t recordStep = record.LogPosition() >= 0 ? StepOf(record.HistoryItem()) : -1;
    const int32_t done = Model.History()->CurrentIndex() + 1;
    Model.BeginUpdate();
    for (int32_t i = Pick(1, 3); i > 0; --i) Edit();
    Model.EndUpdate();
    ExpectNotificationsAgree();
    const int32_t nowDone = Model.History()->CurrentIndex() + 1;
    // The whole update may add one step at most; with two, FStates would have no snapshot for the
    // state between them.
    ASSERT_LE(nowDone, done + 1);
    // Text appended to the run of an earlier step belongs to that step now.
    if (nowDone == done && (!FStates[done] || Snapshot(Model) != *FStates[done]))
      for (int32_t k = recordStep + 1; k < done; ++k) FStates[k].reset();
    // Keeps states 0 to nowDone - 1 and records the state at nowDone. If a step was added, 3
    // states done becomes 4 and the new one goes to index 4; if not, the entry at done is replaced
    // by the story as it is now.
    FStates.resize(nowDone);
    FStates.push_back(Snapshot(Model));
  }
  void ExpectState(const char* AAction) {
    ExpectNotificationsAgree();
    ExpectConsistentStory(Story());
    // Index 0 is the story before the first step, hence the + 1: a current index of -1 means that
    // everything is undone. An unknown state skips only the comparison, not the two checks above.
    const auto& expected = FStates[Model.History()->CurrentIndex() + 1];
    if (!expected) return;
    EXPECT_EQ(Snapshot(Model), *expected) << AAction << " to step " << Model.History()->CurrentIndex();
  }
  void Undo() {
    Model.Undo();
    ExpectState("undo");
  }
  void Redo() {
    Model.Redo();
    ExpectState("redo");
  }

  // A fixed seed, so that a failing walk can be run again with the same picks on the same standard
  // library.
  std::mt19937 FRandom{20261219};
  // Starts with one entry, the untouched story after zero steps. The model is a member of the base
  // class, so it exists by the time this is filled.
  std::vector<std::optional<std::vector<std::string>>> FStates{Snapshot(Model)};
  int32_t FSectionsInserted = 0;
  int32_t FSectionsDeleted = 0;
};

}  // namespace

TEST_F(HistoryWalk, EveryUndoAndRedoRestoresTheStoryOfItsStep) {
  for (int i = 0; i < 400; ++i) {
    // One pick in six asks for an undo and one for a redo; when the history can't do it, the turn
    // goes to a step instead.
    const int32_t action = Pick(0, 5);
    if (action == 0 && Model.History()->GetCanUndo())
      Undo();
    else if (action == 1 && Model.History()->GetCanRedo())
      Redo();
    else
      Step();
    // Stops at the first mismatch, because later states would differ as well and bury the cause.
    if (HasFailure()) return;
  }
  // Guards the walk itself: if the picks never led to one of these edits, the comparisons above
  // would pass without having tested it.
  for (const char* kind : {"RunInserted", "RunMerged", "RunSplit", "RunJoined", "RunRemoved", "ParagraphInserted",
                           "FieldInserted"})
    EXPECT_TRUE(std::any_of(Model.Notifications.begin(), Model.Notifications.end(),
                            [&](const std::string& ALine) { return ALine.starts_with(kind); }))
        << kind << " is walked";
  EXPECT_GT(FSectionsInserted, 0);
  EXPECT_GT(FSectionsDeleted, 0) << "inserted " << FSectionsInserted;
  while (Model.History()->GetCanUndo()) Undo();
  while (Model.History()->GetCanRedo()) Redo();
  // Holds after every step was undone and redone, so the hyperlinks made on the way have come back
  // with their fields.
  EXPECT_FALSE(Story().HyperlinkInfos().FieldIndexes().empty());
}

TEST_F(SimpleHistory, AStepOfOnlyAppendedTextJoinsTheStepThatInsertedTheRun) {
  for (const char16_t* text : {u"a", u"b", u"c"}) {
    Model.BeginUpdate();
    Story().InsertTextCore(0, Story().GetDocumentEndLogPosition(), false, text);
    Model.EndUpdate();
  }
  // Three updates, but "b" and "c" only grow the run of "a", so the single undo below empties the
  // story and brings the history back to its unmodified state.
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
  // "e" at 4 grows "abcd" to 5 characters, and the split at 2 leaves "ab" and "cde". The paragraph
  // at 1 first splits "ab" into "a" and "b", then puts its mark at run 1 between them. The undo
  // must report the opposites from last to first, with -1 for the taken back "e", so that the run
  // removed at the end is 4 long again.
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
    // The splits make the range start and end on run borders, so whole runs can be set below
    // without touching text outside it. The end index is the last run of the range, hence the <=
    // in the loop.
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
  // Splits the "c" just appended off the run of "ab", so the undo has to join the runs before it
  // can shorten "ab" again.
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

// The undone "c" still ends the text buffer: growing "ab" again would show it, so the
// undo forgets the run typed last and "d" becomes a run of its own.
TEST_F(AppendedTextHistory, UndoingAStepThatAppendedTextEndsTheTypingIntoItsRun) {
  Type(0, u"ab");
  Model.BeginUpdate();
  Type(2, u"c");
  Story().GetRuns()->GetItem(0)->GetCharacterProperties()->SetFontBold(true);
  Model.EndUpdate();
  Model.Undo();
  ASSERT_EQ(Text(), u"ab\r");
  EXPECT_EQ(Story().GetRuns()->GetItem(0)->GetLength(), 2);
  EXPECT_EQ(Story().GetLastInsertedRunInfo().Run(), nullptr);
  Type(2, u"d");
  EXPECT_EQ(Text(), u"abd\r");
  // The runs are "ab", "d" and the paragraph mark; had "d" grown the first run, there would be 2.
  EXPECT_EQ(Story().GetRuns()->GetCount(), 3);
}

TEST_F(AppendedTextHistory, RedoingAStepThatAppendedTextAfterLaterTypingGivesWhatWasTyped) {
  Type(0, u"ab");
  Model.BeginUpdate();
  // The bold change gives the second update an item besides the appended text, so it stays a step
  // of its own and doesn't join the step of "ab".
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
    // Only the first round redoes "x" as well, so that the second starts from the same three
    // steps; it ends with "x" undone.
    if (i == 0) Model.Redo();
  }
  EXPECT_EQ(Text(), u"abc\r");
  // "x" was typed after "c" and still ends the text buffer although it is undone, so "d" must not
  // be had by just making the run of "abc" longer.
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
  // Joins the step that inserted "ab", so no step is added that would cut off the undone bold
  // change; the history has to drop it all the same. The undo below then removes "abc" at once.
  Type(2, u"c");
  EXPECT_EQ(Text(), u"abc\r");
  EXPECT_FALSE(Model.History()->GetCanRedo());
  Model.Undo();
  EXPECT_EQ(Text(), u"\r");
}

namespace {

// A text run that tells when it is freed.
class TCountedRun : public TdxTextRun {
public:
  // The counter belongs to the caller and must outlive the run, since the destructor writes to it.
  TCountedRun(TdxParagraphBase* AParagraph, int* AFreed) : TdxTextRun(AParagraph, 0, 1), FFreed(AFreed) {}
  ~TCountedRun() override { ++*FFreed; }

private:
  int* FFreed;
};

class TCountedRunInsertedHistoryItem : public TdxMarkRunInsertedHistoryItemBase {
public:
  TCountedRunInsertedHistoryItem(TdxSimplePieceTable* APieceTable, int* AFreed)
      : TdxMarkRunInsertedHistoryItemBase(APieceTable), FFreed(AFreed) {}

protected:
  // Called by the base item when it inserts its run, which is how a counted run gets into the
  // story through the history.
  std::unique_ptr<TdxTextRunBase> CreateRun(TdxParagraphBase* AParagraph) override {
    return std::make_unique<TCountedRun>(AParagraph, FFreed);
  }

private:
  int* FFreed;
};

}  // namespace

TEST_F(SimpleHistory, UndoingIntoAStoryOutsideTheDocumentActivatesTheMainStory) {
  TTestSimpleDocumentModel other;
  Story().InsertText(0, u"ab");
  Model.SetActivePieceTable(&other.Main());
  // The active story belongs to another model, so undo and redo can't keep it and fall back to the
  // main story. The header further down is one of this model's own stories and is left active.
  ASSERT_FALSE(Model.ValidateActivePieceTable());
  Model.Undo();
  EXPECT_EQ(Model.GetActivePieceTableCore(), &Story());
  Model.SetActivePieceTable(&other.Main());
  Model.Redo();
  EXPECT_EQ(Model.GetActivePieceTableCore(), &Story());
  Model.SetActivePieceTable(&Model.Header());
  Model.Undo();
  EXPECT_EQ(Model.GetActivePieceTableCore(), &Model.Header()) << "a story of the document stays active";
}

TEST_F(SimpleHistory, UndoAndRedoSuppressSyntaxHighlightWhileTheyRun) {
  std::vector<bool> suppressed;
  // Raised once for the insertion, once for the undo and once for the redo, and read while the
  // operation is still under way; only the last two may find the flag set.
  Model.History()->OnOperationCompleted().Add([&](void*, const TdxEventArgs&) {
    suppressed.push_back(Model.DeferredChanges()->SuppressSyntaxHighlight());
  });
  Story().InsertText(0, u"ab");
  Model.Undo();
  Model.Redo();
  EXPECT_EQ(suppressed, (std::vector<bool>{false, true, true}));
}

TEST_F(SimpleHistory, DeletingRunsOfAModelForExportFreesThemAndDrawsNoIds) {
  for (const bool forExport : {false, true}) {
    // Before the model: the history frees the run it keeps when the model goes.
    int freed = 0;
    TTestSimpleDocumentModel model;
    model.SetModelForExport(forExport);
    TdxSimplePieceTable& story = model.Main();
    model.BeginUpdate();
    story.TextBuffer().Append(u'x');
    auto item = std::make_unique<TCountedRunInsertedHistoryItem>(&story, &freed);
    item->FParagraphIndex = 0;
    item->FRunIndex = 0;
    // The run shows the character appended last, the "x" above.
    item->FStartIndex = story.TextBuffer().Length() - 1;
    TzaDiveDizuHistoryItem::AddAndExecute(std::move(item));
    // Asking for an identifier draws one, so this is what the next draw gives if nothing else
    // draws. If this call returns -100, nextId is -99: an export model then gives -99 below, and
    // an ordinary one -98, because its deletion drew -99 for the removed run.
    const int32_t nextId = model.History()->GetNotificationId() + 1;
    story.DeleteRuns(0, 0, 1);
    model.EndUpdate();
    // In an ordinary model the history keeps the deleted run for an undo; a model for export keeps
    // nothing and reports the removed run with identifier 0.
    EXPECT_EQ(freed, forExport ? 1 : 0) << forExport;
    EXPECT_EQ(model.RemovedRunIds.back() == 0, forExport) << forExport;
    EXPECT_EQ(model.History()->GetNotificationId(), forExport ? nextId : nextId + 1) << forExport;
    EXPECT_EQ(StoryText(story), u"\r");
    ExpectConsistentStory(story);
  }
}
