/*
 * Inserts runs whose text depends on the layout: plain ones, and the number runs of footnotes and
 * endnotes. The insertions by paragraph index and log position all end in one helper, which
 * extends the text buffer, gives the inserter its result formatting and inserts the run. The
 * variants that take an input position build on these, then format the new run and move the
 * position past it.
 */
#include "model/zaDiveDizu.DocumentModel.Notes.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Factory.h"

namespace {

template <class TInserter>
int32_t InsertLayoutDependentRunCore(TdxPieceTable& AStory, TInserter& AInserter, int32_t AParagraphIndex,
                                     int32_t ALogPosition, const TdxFieldResultFormatting& AFormatting) {
  AStory.TextBuffer().Append(RunKindCharacter(TdxRunKind::LayoutDependentText));
  // The inserter gets a copy of its own, because the formatting passed in may be an instance
  // shared by all notes, as it is when InsertNoteRun calls.
  AInserter.SetFieldResultFormatting(AFormatting.Clone());
  return AStory.InsertObjectCore(AInserter, AParagraphIndex, ALogPosition, false);
}

// Footnotes and endnotes differ only in the formatting type and in the factory function that makes
// the inserter, so both are parameters here. The note index has to be set before the insertion,
// since the inserter is what carries it to the new run.
template <class TFormatting, class TCreateInserter>
TdxFootNoteRunBase* InsertNoteRun(TdxPieceTable& AStory, TCreateInserter ACreateInserter, int32_t AParagraphIndex,
                                  int32_t ALogPosition, int32_t ANoteIndex) {
  auto inserter = ACreateInserter(&AStory);
  inserter->SetNoteIndex(ANoteIndex);
  const int32_t runIndex =
      InsertLayoutDependentRunCore(AStory, *inserter, AParagraphIndex, ALogPosition, TFormatting::Instance());
  return static_cast<TdxFootNoteRunBase*>(AStory.GetRuns()->GetItem(runIndex));
}

}  // namespace

TdxLayoutDependentTextRun* TdxPieceTable::InsertLayoutDependentTextRun(int32_t AParagraphIndex, int32_t ALogPosition,
                                                                       const TdxFieldResultFormatting& AFormatting) {
  TdxLayoutDependentTextInserter inserter(this);
  const int32_t runIndex = InsertLayoutDependentRunCore(*this, inserter, AParagraphIndex, ALogPosition, AFormatting);
  return static_cast<TdxLayoutDependentTextRun*>(GetRuns()->GetItem(runIndex));
}

TdxFootNoteRunBase* TdxPieceTable::InsertFootNoteRun(int32_t AParagraphIndex, int32_t ALogPosition,
                                                     int32_t ANoteIndex) {
  return InsertNoteRun<TdxFootNoteNumberResultFormatting>(*this, &TdxPieceTableModifiers::CreateFootNoteRunInserter,
                                                          AParagraphIndex, ALogPosition, ANoteIndex);
}

TdxFootNoteRunBase* TdxPieceTable::InsertEndNoteRun(int32_t AParagraphIndex, int32_t ALogPosition, int32_t ANoteIndex) {
  return InsertNoteRun<TdxEndNoteNumberResultFormatting>(*this, &TdxPieceTableModifiers::CreateEndNoteRunInserter,
                                                         AParagraphIndex, ALogPosition, ANoteIndex);
}

// The run fills one log position whatever the length of the number it shows: an insertion at 10
// leaves the input position at 11.
TdxFootNoteRunBase* TdxPieceTable::InsertFootNoteRun(TdxInputPosition& APos, int32_t ANoteIndex) {
  TdxFootNoteRunBase* result = InsertFootNoteRun(APos.ParagraphIndex(), APos.LogPosition(), ANoteIndex);
  ApplyFormatting(*result, APos, false);
  APos.SetLogPosition(APos.LogPosition() + 1);
  return result;
}

// As for footnotes, the formatting is taken from the input position before that moves on, and
// later input follows the note's run.
TdxFootNoteRunBase* TdxPieceTable::InsertEndNoteRun(TdxInputPosition& APos, int32_t ANoteIndex) {
  TdxFootNoteRunBase* result = InsertEndNoteRun(APos.ParagraphIndex(), APos.LogPosition(), ANoteIndex);
  ApplyFormatting(*result, APos, false);
  APos.SetLogPosition(APos.LogPosition() + 1);
  return result;
}
