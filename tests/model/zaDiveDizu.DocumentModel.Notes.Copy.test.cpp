/*
 * Checks what TdxCopyHelper::CopyCore does with note references, between the main texts of two
 * documents and into or out of a note's own story. BuildSource prepares a document whose main text
 * refers to a note and whose note text holds a reference with index -1; the tests then compare
 * snapshots of source and target. The TNoteKind table lets the same checks run for footnotes and
 * endnotes. What matters is that the reference's index, its note and the note's link back to the
 * reference agree within the target. The last two tests turn to a layout-dependent run that is no
 * note reference, and to listing the stories of notes.
 */
#include "model/zaDiveDizu.DocumentModel.Notes.h"

#include "model/TestFullDocumentModel.h"
#include "model/TestFullStorySnapshot.h"
#include "model/zaDiveDizu.DocumentModel.CopyHelper.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <typeinfo>
#include <vector>

using namespace velmo::test;

namespace {

// What differs between copying a footnote and an endnote reference.
struct TNoteKind {
  const char* Name;
  // The collection keeps the note, so callers use the pointer without deleting it.
  std::function<TdxFootNoteBase*(TdxDocumentModel&)> AddNote;
  std::function<int32_t(TdxDocumentModel&)> NoteCount;
  std::function<TdxFootNoteBase*(TdxDocumentModel&, int32_t)> Note;
  std::function<void(TdxPieceTable&, int32_t, int32_t)> InsertReference;  // story, log position, note index
};

const std::vector<TNoteKind>& NoteKinds() {
  // Built on the first call and then kept, so references to its rows stay valid. The order
  // matters: front() is taken as the footnote row and back() as the endnote row.
  static const std::vector<TNoteKind> kinds = {
      {"footnote", [](TdxDocumentModel& AModel) -> TdxFootNoteBase* { return AModel.GetFootNotes().Add(AModel); },
       [](TdxDocumentModel& AModel) { return AModel.GetFootNotes().GetCount(); },
       [](TdxDocumentModel& AModel, int32_t AIndex) -> TdxFootNoteBase* {
         return AModel.GetFootNotes().GetItem(AIndex);
       },
       [](TdxPieceTable& AStory, int32_t APosition, int32_t AIndex) { AStory.InsertFootNoteRun(0, APosition, AIndex); }},
      {"endnote", [](TdxDocumentModel& AModel) -> TdxFootNoteBase* { return AModel.GetEndNotes().Add(AModel); },
       [](TdxDocumentModel& AModel) { return AModel.GetEndNotes().GetCount(); },
       [](TdxDocumentModel& AModel, int32_t AIndex) -> TdxFootNoteBase* {
         return AModel.GetEndNotes().GetItem(AIndex);
       },
       [](TdxPieceTable& AStory, int32_t APosition, int32_t AIndex) { AStory.InsertEndNoteRun(0, APosition, AIndex); }},
  };
  return kinds;
}

// A story's snapshot without where its runs' text sits in the buffer, which depends
// on the order it was typed in.
template <class TSnapshot>
std::vector<std::string> WithoutBufferPlaces(TSnapshot ASnapshot) {
  // Drops the first number and the comma but keeps the second number: "' 12,3 properties" becomes
  // "' 3 properties". A difference in the second number therefore still fails a comparison.
  static const std::regex place("' [0-9]+,([0-9]+) properties");
  for (std::string& line : ASnapshot) line = std::regex_replace(line, place, "' $1 properties");
  return ASnapshot;
}

// The cast is unchecked and relies on the note's story being a TdxPieceTable, as it is in the
// documents built here.
TdxPieceTable& StoryOf(TdxFootNoteBase& ANote) { return *static_cast<TdxPieceTable*>(ANote.PieceTable()); }

TdxFootNoteRunBase& ReferenceAt(TdxPieceTable& AStory, int32_t ARunIndex) {
  // Casting to a reference makes a run of another type throw std::bad_cast, so the test stops
  // there instead of going on with a null pointer.
  return dynamic_cast<TdxFootNoteRunBase&>(*AStory.GetRuns()->GetItem(ARunIndex));
}

// Main text "a#b" with a reference to note 0 of AKind, whose text is its own number
// followed by "Note text".
TdxFootNoteBase& BuildSource(TdxDocumentModel& AModel, const TNoteKind& AKind) {
  // The note is added before the reference, so that index 0 exists when the reference is inserted.
  TdxFootNoteBase& note = *AKind.AddNote(AModel);
  TdxPieceTable& main = *AModel.GetPieceTable();
  InModelUpdate(AModel, [&] {
    main.InsertText(0, u"ab");
    // Position 1 splits "ab", which gives the runs "a", "#", "b" and the paragraph mark. The tests
    // rely on the reference being run 1.
    AKind.InsertReference(main, 1, 0);
    StoryOf(note).InsertText(0, u"Note text");
    // Index -1 means the note whose story this is. Inserted at 0 after the text was typed, the
    // number comes out in front of it.
    AKind.InsertReference(StoryOf(note), 0, -1);
  });
  EXPECT_EQ(StoryText(main), u"a#b\r");
  EXPECT_EQ(StoryText(StoryOf(note)), u"#Note text\r");
  return note;
}

void CopyInto(TdxPieceTable& ASource, TdxPieceTable& ATarget, int32_t AFrom, int32_t ALength) {
  // The braces hold a start and a length, not an end: {0, 3} takes "a#b" and leaves the paragraph
  // mark.
  TdxCopyHelper::CopyCore(ASource, ATarget, {AFrom, ALength}, 0);
}

}  // namespace

TEST(NotesCopy, AReferenceCopiedIntoAnotherDocumentGetsANewNoteThereWithTheNotesText) {
  for (const TNoteKind& kind : NoteKinds()) {
    TdxDocumentModel source;
    TdxDocumentModel target;
    TdxFootNoteBase& sourceNote = BuildSource(source, kind);
    // A note already there: the copy's note comes after it.
    kind.AddNote(target);
    CopyInto(*source.GetPieceTable(), *target.GetPieceTable(), 0, 3);

    // The target has a paragraph mark of its own, so copying three characters is enough to make
    // the two texts alike.
    EXPECT_EQ(WithoutBufferPlaces(FullSnapshot(target)), WithoutBufferPlaces(FullSnapshot(source))) << kind.Name;
    ASSERT_EQ(kind.NoteCount(target), 2) << kind.Name;
    TdxFootNoteBase& copiedNote = *kind.Note(target, 1);
    TdxFootNoteRunBase& copiedReference = ReferenceAt(*target.GetPieceTable(), 1);
    // The index counts in the target's collection, so the source's 0 has to become 1 here. Keeping
    // 0 would point at the note that was there before.
    EXPECT_EQ(copiedReference.NoteIndex(), 1) << kind.Name;
    EXPECT_EQ(copiedReference.GetNote(), &copiedNote) << kind.Name;
    // The link is checked from both ends, since the note must lead back to the run in the target
    // and not to the one in the source.
    EXPECT_EQ(copiedNote.ReferenceRun(), &copiedReference) << kind.Name;
    // typeid on a reference gives the object's real type, so an endnote has to arrive as an
    // endnote.
    EXPECT_EQ(typeid(copiedNote), typeid(sourceNote)) << kind.Name;
    // The note's text, its own number included, which stays a -1 reference.
    EXPECT_EQ(WithoutBufferPlaces(Snapshot(StoryOf(copiedNote))), WithoutBufferPlaces(Snapshot(StoryOf(sourceNote)))) << kind.Name;
    EXPECT_EQ(ReferenceAt(StoryOf(copiedNote), 0).NoteIndex(), -1) << kind.Name;
    EXPECT_FALSE(kind.Note(target, 0)->GetIsReferenced()) << kind.Name;
    // The source is as it was.
    EXPECT_EQ(sourceNote.ReferenceRun(), &ReferenceAt(*source.GetPieceTable(), 1)) << kind.Name;
    EXPECT_EQ(kind.NoteCount(source), 1) << kind.Name;
  }
}

TEST(NotesCopy, AReferenceCopiedIntoANotesOwnTextGetsNoteIndexMinusOneAndNoNewNote) {
  for (const TNoteKind& kind : NoteKinds()) {
    TdxDocumentModel source;
    TdxDocumentModel target;
    BuildSource(source, kind);
    TdxFootNoteBase& targetNote = *kind.AddNote(target);
    CopyInto(*source.GetPieceTable(), StoryOf(targetNote), 0, 3);

    EXPECT_EQ(WithoutBufferPlaces(Snapshot(StoryOf(targetNote))), WithoutBufferPlaces(Snapshot(*source.GetPieceTable()))) << kind.Name;
    // In the source this reference had index 0. Inside a note's story it stands for that note, so
    // the index is replaced by -1.
    EXPECT_EQ(ReferenceAt(StoryOf(targetNote), 1).NoteIndex(), -1) << kind.Name;
    EXPECT_EQ(kind.NoteCount(target), 1) << kind.Name;
    // A -1 reference is not linked from its note, so the note still counts as unreferenced.
    EXPECT_FALSE(targetNote.GetIsReferenced()) << kind.Name;
  }
}

TEST(NotesCopy, UndoingTheCopyRemovesTheReferenceAndLeavesTheNewNoteUnreferenced) {
  TdxDocumentModel source;
  TdxDocumentModel target;
  const TNoteKind& kind = NoteKinds().front();
  TdxFootNoteBase& sourceNote = BuildSource(source, kind);
  const std::vector<std::string> before = FullSnapshot(target);
  CopyInto(*source.GetPieceTable(), *target.GetPieceTable(), 0, 3);
  const std::vector<std::string> after = FullSnapshot(target);
  ASSERT_EQ(kind.NoteCount(target), 1);
  TdxFootNoteBase& copiedNote = *kind.Note(target, 0);
  ASSERT_TRUE(copiedNote.GetIsReferenced());

  // One Undo takes back the whole copy, so the copy is a single step in the history.
  target.History()->Undo();
  EXPECT_EQ(FullSnapshot(target), before);
  // Undo removes the reference but not the note. The note stays at index 0, where Redo can link it
  // again, and copiedNote stays usable.
  EXPECT_EQ(kind.NoteCount(target), 1);
  EXPECT_FALSE(copiedNote.GetIsReferenced());

  target.History()->Redo();
  EXPECT_EQ(FullSnapshot(target), after);
  ASSERT_TRUE(copiedNote.GetIsReferenced());
  EXPECT_EQ(copiedNote.ReferenceRun(), &ReferenceAt(*target.GetPieceTable(), 1));
  EXPECT_EQ(WithoutBufferPlaces(Snapshot(StoryOf(copiedNote))), WithoutBufferPlaces(Snapshot(StoryOf(sourceNote))));
}

// A note's own number refers to its note through the story it stands in, not through
// an index; copied out of the note it becomes a reference to a copy of that note.
TEST(NotesCopy, ANotesOwnNumberCopiedOutOfTheNoteRefersToACopyOfThatNote) {
  TdxDocumentModel source;
  TdxDocumentModel target;
  const TNoteKind& kind = NoteKinds().back();
  TdxFootNoteBase& sourceNote = BuildSource(source, kind);
  // Five characters cover the number and "Note", so the range ends in the middle of the "Note
  // text" run.
  CopyInto(StoryOf(sourceNote), *target.GetPieceTable(), 0, 5);

  EXPECT_EQ(StoryText(*target.GetPieceTable()), u"#Note\r");
  ASSERT_EQ(kind.NoteCount(target), 1);
  TdxFootNoteRunBase& copiedReference = ReferenceAt(*target.GetPieceTable(), 0);
  // The source's -1 has no meaning in main text, so the copied reference gets the index of the new
  // note, 0.
  EXPECT_EQ(copiedReference.NoteIndex(), 0);
  EXPECT_EQ(kind.Note(target, 0)->ReferenceRun(), &copiedReference);
  // The copy is taken while the source note's text is split where the copied range ends.
  EXPECT_EQ(StoryText(StoryOf(*kind.Note(target, 0))), u"#Note text\r");
  EXPECT_EQ(ReferenceAt(StoryOf(*kind.Note(target, 0)), 0).NoteIndex(), -1);
  // The number, "Note text" and the paragraph mark: the run split for the copy has been joined
  // again.
  EXPECT_EQ(StoryOf(sourceNote).GetRuns()->GetCount(), 3);
}

TEST(NotesCopy, ALayoutDependentRunIsCopiedWithAFormattingOfItsOwn) {
  TdxDocumentModel source;
  TdxDocumentModel target;
  TdxPieceTable& main = *source.GetPieceTable();
  InModelUpdate(source, [&] {
    main.InsertText(0, u"ab");
    main.InsertLayoutDependentTextRun(0, 1, TdxEndNoteNumberResultFormatting::Instance());
  });
  CopyInto(main, *target.GetPieceTable(), 0, 3);

  EXPECT_EQ(WithoutBufferPlaces(FullSnapshot(target)), WithoutBufferPlaces(FullSnapshot(source)));
  auto& sourceRun = dynamic_cast<TdxLayoutDependentTextRun&>(*main.GetRuns()->GetItem(1));
  auto& copy = dynamic_cast<TdxLayoutDependentTextRun&>(*target.GetPieceTable()->GetRuns()->GetItem(1));
  ASSERT_NE(copy.FieldResultFormatting(), nullptr);
  // The copy needs a formatting object of its own, yet of the same type. Taking over the source's
  // pointer fails here, and another kind of formatting fails on the next check.
  EXPECT_NE(copy.FieldResultFormatting(), sourceRun.FieldResultFormatting());
  EXPECT_EQ(typeid(*copy.FieldResultFormatting()), typeid(TdxEndNoteNumberResultFormatting));
  // The run shows an endnote number but is no reference, so copying it creates no note.
  EXPECT_EQ(target.GetEndNotes().GetCount(), 0);
}

TEST(NoteCollection, ListsTheStoriesOfItsNotesAndOfUnreferencedOnesOnlyWhenAsked) {
  TdxDocumentModel model;
  TdxFootNote& unreferenced = *model.GetFootNotes().Add(model);
  TdxFootNote& referenced = *model.GetFootNotes().Add(model);
  // Index 1 links the second note and leaves the first without a reference.
  InModelUpdate(model, [&] { model.GetPieceTable()->InsertFootNoteRun(0, 0, 1); });
  std::vector<TdxCustomPieceTable*> result;
  model.GetFootNotes().GetPieceTables(result, false);
  EXPECT_EQ(result, (std::vector<TdxCustomPieceTable*>{referenced.PieceTable()}));
  result.clear();
  model.GetFootNotes().GetPieceTables(result, true);
  // The stories come in the order of the collection, with the unreferenced note in its own place.
  EXPECT_EQ(result, (std::vector<TdxCustomPieceTable*>{unreferenced.PieceTable(), referenced.PieceTable()}));
}
