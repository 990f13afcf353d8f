#include "model/zaDiveDizu.DocumentModel.Notes.h"

#include "layout/zaDiveDizu.LayoutEngine.Counters.h"
#include "model/TestFullDocumentModel.h"
#include "model/TestStorySnapshot.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Factory.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

using namespace velmo::test;

namespace {

// The paragraph formatter as a note reference's formatting sees it: it stands on one
// run of one story.
class TNoteFormatter : public IdxLayoutDependentTextFormatter {
public:
  TNoteFormatter(TdxCounters& ACounters, TdxSection& ASection) : FCounters(ACounters), FSection(ASection) {}
  // Must be called before the formatter is passed to a formatting, because PieceTable()
  // dereferences FStory, which is null until then. The position is worked out at the time of the
  // call, so stand on the run again after an edit that moves it.
  void StandOn(TdxPieceTable& AStory, const TdxRunBase& ARun) {
    FStory = &AStory;
    FRunLogPosition = AStory.GetRunLogPosition(&ARun);
  }
  int32_t IncrementCounter(const TdxString& AId, int32_t ALogPosition) override {
    // The counter is given the log position too, which lets it return the same number when the
    // same position is formatted again.
    return FCounters.GetCounter(AId)->Increment(ALogPosition);
  }
  TdxPieceTable& PieceTable() override { return *FStory; }
  int32_t RunLogPosition() override { return FRunLogPosition; }
  // A reference is one character long, so there is no other offset to stand on.
  int32_t OffsetInRun() override { return 0; }
  TdxSection& Section() override { return FSection; }
  int32_t PageOrdinal() override { return 1; }

private:
  TdxCounters& FCounters;
  TdxSection& FSection;
  TdxPieceTable* FStory = nullptr;
  int32_t FRunLogPosition = 0;
};

class Notes : public ::testing::Test {
protected:
  Notes() : Formatter(Counters, *Model.GetSections()->First()) {
    // The ids must match what GetCounterId returns for the two kinds of reference, because
    // IncrementCounter looks counters up by id.
    Counters.RegisterCounter(u"_counter_footnotes");
    Counters.RegisterCounter(u"_counter_endnotes");
    // Reset comes after both registrations so that it covers both counters.
    Counters.Reset();
  }
  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  TdxPieceTable& NoteStory(TdxFootNoteBase& ANote) { return *static_cast<TdxPieceTable*>(ANote.PieceTable()); }
  TdxFootNoteRunBase& Reference(TdxPieceTable& AStory, int32_t ARunIndex) {
    return dynamic_cast<TdxFootNoteRunBase&>(*AStory.GetRuns()->GetItem(ARunIndex));
  }
  // The text layout shows for the reference at ARunIndex of AStory.
  std::u16string Shown(TdxPieceTable& AStory, int32_t ARunIndex) {
    TdxFootNoteRunBase& reference = Reference(AStory, ARunIndex);
    // GetValue gets its story and position from the formatter, so the formatter has to stand on
    // the run first.
    Formatter.StandOn(AStory, reference);
    return reference.FieldResultFormatting()->GetValue(Formatter, Model);
  }

  // The order of these members matters: Formatter is built from the counters and from the model's
  // first section, and members are constructed in the order of declaration.
  TdxDocumentModel Model;
  TdxCounters Counters;
  TNoteFormatter Formatter;
};

}  // namespace

TEST_F(Notes, ReferencesNumberInPositionOrderAgainOnReformattingAndANoteShowsItsReferencesNumber) {
  TdxFootNote& first = *Model.GetFootNotes().Add(Model);
  TdxFootNote& second = *Model.GetFootNotes().Add(Model);
  Story().InsertText(0, u"abc");
  // The later reference is inserted first: numbers follow positions, not insertion.
  InModelUpdate(Model, [&] {
    Story().InsertFootNoteRun(0, 2, 0);
    // The text goes from "abc" to "ab#c" to "a#b#c". This insertion pushes the earlier reference
    // from position 2 to 3, so first is referenced from run 3 and second from run 1.
    Story().InsertFootNoteRun(0, 1, 1);
    NoteStory(first).InsertFootNoteRun(0, 0, -1);
  });
  ASSERT_EQ(StoryText(Story()), u"a#b#c\r");
  EXPECT_EQ(first.ReferenceRun(), &Reference(Story(), 3));
  EXPECT_EQ(second.ReferenceRun(), &Reference(Story(), 1));
  EXPECT_EQ(Reference(Story(), 3).GetNote(), &first);
  // The second pass formats the same positions without resetting the counters. The numbers must
  // stay 1 and 2 and not go on to 3 and 4.
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(Shown(Story(), 1), u"1") << pass;
    EXPECT_EQ(Shown(Story(), 3), u"2") << pass;
  }
  // Inside the note's own text the reference stands for its note: not linked, and
  // numbered where the note's reference stands.
  EXPECT_EQ(Reference(NoteStory(first), 0).NoteIndex(), -1);
  EXPECT_EQ(first.ReferenceRun(), &Reference(Story(), 3));
  // The note first was added before second, yet its number is 2, because its reference is the
  // later one in the text.
  EXPECT_EQ(Shown(NoteStory(first), 0), u"2");
}

TEST_F(Notes, EndNotesCountApartAndShowTheSectionsEndNoteFormat) {
  Model.GetEndNotes().Add(Model);
  Model.GetEndNotes().Add(Model);
  Model.GetFootNotes().Add(Model);
  InModelUpdate(Model, [&] {
    Story().InsertEndNoteRun(0, 0, 0);
    Story().InsertFootNoteRun(0, 1, 0);
    Story().InsertEndNoteRun(0, 2, 1);
  });
  EXPECT_EQ(Reference(Story(), 0).GetCounterId(), u"_counter_endnotes");
  EXPECT_EQ(Reference(Story(), 1).GetCounterId(), u"_counter_footnotes");
  // The references stand at positions 0, 1 and 2. The footnote between the endnotes does not use
  // up an endnote number, so the endnotes show i and ii while the footnote starts at 1.
  EXPECT_EQ(Shown(Story(), 0), u"i");
  EXPECT_EQ(Shown(Story(), 1), u"1");
  EXPECT_EQ(Shown(Story(), 2), u"ii");
  EXPECT_EQ(Model.GetEndNotes().GetItem(1)->ReferenceRun(), &Reference(Story(), 2));
}

TEST_F(Notes, EveryInsertionUndoesAndRedoesAndUndoLeavesTheNoteUnreferenced) {
  TdxFootNote& footNote = *Model.GetFootNotes().Add(Model);
  TdxEndNote& endNote = *Model.GetEndNotes().Add(Model);
  struct TCase {
    const char* Name;
    std::function<TdxPieceTable&()> Story;
    std::function<void(TdxPieceTable&)> Insert;
    TdxFootNoteBase* Note;  // linked by the insertion, if any
  };
  // Shared by both input position cases, so each sets the log position before it inserts.
  TdxInputPosition position(&Story());
  // The functions run later, in the loop, when the story already holds "ab".
  const std::vector<TCase> cases = {
      {"footnote reference", [&]() -> TdxPieceTable& { return Story(); },
       [](TdxPieceTable& AStory) { AStory.InsertFootNoteRun(0, 1, 0); }, &footNote},
      {"endnote reference", [&]() -> TdxPieceTable& { return Story(); },
       [](TdxPieceTable& AStory) { AStory.InsertEndNoteRun(0, 2, 0); }, &endNote},
      {"footnote reference at an input position", [&]() -> TdxPieceTable& { return Story(); },
       [&](TdxPieceTable& AStory) {
         position.SetLogPosition(1);
         position.CharacterFormatting().SetFontBold(true);
         AStory.InsertFootNoteRun(position, 0);
         // The input position moves past the inserted reference, from 1 to 2.
         EXPECT_EQ(position.LogPosition(), 2);
       },
       &footNote},
      {"endnote reference at an input position", [&]() -> TdxPieceTable& { return Story(); },
       [&](TdxPieceTable& AStory) {
         position.SetLogPosition(0);
         AStory.InsertEndNoteRun(position, 0);
       },
       &endNote},
      {"a note's own number", [&]() -> TdxPieceTable& { return NoteStory(footNote); },
       [](TdxPieceTable& AStory) { AStory.InsertFootNoteRun(0, 0, -1); }, nullptr},
      {"layout-dependent text", [&]() -> TdxPieceTable& { return Story(); },
       [](TdxPieceTable& AStory) {
         AStory.InsertLayoutDependentTextRun(0, 1, TdxFootNoteNumberResultFormatting::Instance());
       },
       nullptr},
  };
  Story().InsertText(0, u"ab");
  for (const TCase& testCase : cases) {
    TdxPieceTable& story = testCase.Story();
    const std::vector<std::string> before = Snapshot(story);
    // The model update groups the insertion, so the single Undo below takes all of it back.
    InModelUpdate(Model, [&] { testCase.Insert(story); });
    const std::vector<std::string> after = Snapshot(story);
    // Without this check an insertion that did nothing would pass the undo and redo comparisons.
    ASSERT_NE(after, before) << testCase.Name;
    if (testCase.Note) {
      EXPECT_TRUE(testCase.Note->GetIsReferenced()) << testCase.Name;
    }
    Model.History()->Undo();
    EXPECT_EQ(Snapshot(story), before) << testCase.Name;
    if (testCase.Note) {
      EXPECT_FALSE(testCase.Note->GetIsReferenced()) << testCase.Name;
    }
    Model.History()->Redo();
    EXPECT_EQ(Snapshot(story), after) << testCase.Name;
    if (testCase.Note) {
      // Stops the test when the link is not restored, because the next check goes through
      // ReferenceRun().
      ASSERT_TRUE(testCase.Note->GetIsReferenced()) << testCase.Name;
      EXPECT_EQ(testCase.Note->ReferenceRun()->GetPieceTable(), &story) << testCase.Name;
    }
    // Takes the case back once more, so the next one starts from "ab" and unreferenced notes;
    // several cases use the same note.
    Model.History()->Undo();
  }
  EXPECT_EQ(StoryText(Story()), u"ab\r");
  EXPECT_FALSE(footNote.GetIsReferenced());
  EXPECT_FALSE(endNote.GetIsReferenced());
}

TEST_F(Notes, ALayoutDependentRunNeverMergesWithTypedText) {
  const std::vector<std::pair<const char*, bool>> cases = {{"plain typing", false}, {"after a reference", true}};
  for (const auto& [name, withReference] : cases) {
    // Each case gets a model of its own instead of the fixture's, so text typed in one case cannot
    // affect the other.
    TdxDocumentModel model;
    TdxPieceTable& story = *model.GetPieceTable();
    model.GetFootNotes().Add(model);
    // The init-capture makes a copy, because C++17 does not let a lambda capture a structured
    // binding directly.
    InModelUpdate(model, [&, withReference = withReference] {
      story.InsertTextCore(0, 0, false, u"a");
      if (withReference) story.InsertFootNoteRun(0, 1, 0);
      // The last run is the paragraph mark, so its position is the end of the typed text: 1 in the
      // plain case and 2 after a reference.
      story.InsertTextCore(0, story.GetRunLogPosition(story.GetRuns()->GetCount() - 1), false, u"b");
    });
    EXPECT_EQ(StoryText(story), withReference ? u"a#b\r" : u"ab\r") << name;
    // Plain typing joins "a" and "b" into one run, which with the paragraph mark makes 2. A
    // reference between them keeps them apart: "a", "#", "b" and the mark make 4.
    EXPECT_EQ(story.GetRuns()->GetCount(), withReference ? 4 : 2) << name;
    if (withReference) {
      EXPECT_EQ(story.GetRuns()->GetItem(1)->GetLength(), 1) << name;
    }
  }
}

TEST_F(Notes, ALayoutDependentRunIsOneUnsplittableCharacterLayoutProcesses) {
  Model.GetFootNotes().Add(Model);
  InModelUpdate(Model, [&] { Story().InsertFootNoteRun(0, 0, 0); });
  TdxFootNoteRunBase& reference = Reference(Story(), 0);
  EXPECT_EQ(reference.GetText(), u"#");
  // Run 1 is the paragraph mark that follows the reference.
  EXPECT_FALSE(reference.CanJoinWith(Story().GetRuns()->GetItem(1)));
  EXPECT_TRUE(reference.CanPlaceCaretBefore());
  EXPECT_TRUE(reference.GetRowProcessingFlags().Contains(TdxRowProcessingFlag::ProcessLayoutDependentText));
  // Setting an empty set must not take the flag away: the run reports it whatever was stored, so
  // layout still processes its text.
  reference.SetRowProcessingFlags({});
  EXPECT_TRUE(reference.GetRowProcessingFlags().Contains(TdxRowProcessingFlag::ProcessLayoutDependentText));
  EXPECT_FALSE(reference.FieldResultFormatting()->GetRecalculateOnSecondaryFormatting());
  // Each reference owns a clone of the shared formatting.
  EXPECT_NE(reference.FieldResultFormatting(), &TdxFootNoteNumberResultFormatting::Instance());
  // CreateRun has to throw when asked to split the run; reaching ADD_FAILURE means that it
  // returned.
  try {
    reference.CreateRun(reference.Paragraph(), reference.StartIndex(), 1);
    ADD_FAILURE() << "a layout-dependent run split";
  } catch (const EzaDiveDizuException& AError) {
    EXPECT_EQ(AError.Message(), u"An internal error occurred");
  }
}

TEST(NoteInserterFactory, CreatesTheInserterOfEachNoteKind) {
  TdxDocumentModel model;
  // typeid of the dereferenced result looks at the object's real type, not at the type the factory
  // function declares.
  EXPECT_EQ(typeid(*TdxPieceTableModifiers::CreateFootNoteRunInserter(model.GetPieceTable())),
            typeid(TdxFootNoteRunInserter));
  EXPECT_EQ(typeid(*TdxPieceTableModifiers::CreateEndNoteRunInserter(model.GetPieceTable())),
            typeid(TdxEndNoteRunInserter));
}
