/*
 * Answers the spell checker's questions about words, sentences and replacements by walking the
 * piece table of the story being checked. Incoming positions pass through ModelPosition, an
 * iterator from the virtual GetWordIterator finds the boundaries, and the results go back as new
 * document positions. The base controller raises when asked for an iterator, so word and sentence
 * calls work only in classes that keep one. A kept iterator belongs to one piece table and lives
 * until another table is asked for or Reset is called.
 */
#include "spelling/zaDiveDizu.SpellChecker.TextController.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Character.h"
#include "spelling/dxSpellChecker.Options.h"
#include "spelling/zaDiveDizu.SpellChecker.Sentences.h"

#include <algorithm>

namespace {

// Gives null both for an absent position and for one of another class, so the result must be
// tested before use.
const TdxDocumentPosition* AsDocumentPosition(const IdxSpellCheckerPositionPtr& APos) {
  return dynamic_cast<const TdxDocumentPosition*>(APos.get());
}

void Invalidate(const IdxSpellCheckerPositionPtr& APos) {
  if (const TdxDocumentPosition* position = AsDocumentPosition(APos)) position->InvalidatePosition();
}

}  // namespace

// ---- visible characters ----

TdxVisibleCharactersIterator::TdxVisibleCharactersIterator(TdxSimplePieceTable* APieceTable)
    : TdxCharactersDocumentModelIterator(APieceTable) {}

const TdxVisibleTextFilterBase& TdxVisibleCharactersIterator::Filter() const { return *PieceTable()->VisibleTextFilter(); }

// Holds the answer for the last run asked about only. The starting index of -1 matches no real
// run, so the first call always asks the filter. The answer is not refreshed when the same run
// changes its visibility, so an iterator should not be kept across edits.
bool TdxVisibleCharactersIterator::IsRunVisible(int32_t ARunIndex) {
  if (ARunIndex != FCachedRunIndex) {
    FCachedRunIndex = ARunIndex;
    FIsCachedRunVisible = Filter().IsRunVisible(ARunIndex);
  }
  return FIsCachedRunVisible;
}

// The base class moves by one character first, and the filter steps in only when that lands in a
// hidden run. The filter answers with a log position alone, so the rest of the model position has
// to be updated from it afterwards.
void TdxVisibleCharactersIterator::MoveForwardCore(TdxDocumentModelPosition& APos) {
  TdxCharactersDocumentModelIterator::MoveForwardCore(APos);
  if (IsRunVisible(APos.RunIndex())) return;
  APos.SetLogPosition(Filter().GetVisibleLogPosition(APos));
  UpdateModelPositionByLogPosition(APos);
}

void TdxVisibleCharactersIterator::MoveBackCore(TdxDocumentModelPosition& APos) {
  TdxCharactersDocumentModelIterator::MoveBackCore(APos);
  if (IsRunVisible(APos.RunIndex())) return;
  APos.SetLogPosition(Filter().GetPrevVisibleLogPosition(APos, false));
  UpdateModelPositionByLogPosition(APos);
}

// ---- the document's text controller ----

TdxPieceTable* TzaDiveDizuTextController::GetPieceTable() { return FControl.GetDocumentModel()->GetActivePieceTable(); }

// Derived controllers override this. Without an override the word and sentence methods raise here
// before they touch the text.
TdxSpellCheckerWordIterator& TzaDiveDizuTextController::GetWordIterator(TdxPieceTable*) {
  throw EzaDiveDizuArgumentException(u"WordIterator is unavailable for base class");
}

IdxSpellCheckerPositionPtr TzaDiveDizuTextController::CreatePosition(int32_t ALogPosition) {
  return TdxDocumentPosition::Create(GetPieceTable(), ALogPosition);
}

IdxSpellCheckerPositionPtr TzaDiveDizuTextController::CreatePosition(const TdxDocumentModelPosition& APos) {
  return TdxDocumentPosition::Create(APos);
}

// A document position of the current story is used directly. Anything else is reduced to its
// integer and clamped into the story, so 50 in a story that runs from 0 to 20 becomes 20.
TdxDocumentModelPosition TzaDiveDizuTextController::ModelPosition(const IdxSpellCheckerPositionPtr& APos) {
  TdxPieceTable* pieceTable = GetPieceTable();
  // Empty is itself a document position, so it is ruled out by identity before its piece table is
  // compared. A position of another story fails the last test and keeps only its number.
  if (const TdxDocumentPosition* position = AsDocumentPosition(APos);
      position && position != TdxDocumentPosition::Empty().get() && position->PieceTable() == pieceTable)
    return position->GetPosition();
  const int32_t logPosition = APos ? APos->ToInteger() : pieceTable->GetDocumentStartLogPosition();
  return TdxPositionConverter::ToDocumentModelPosition(
      pieceTable, std::clamp(logPosition, pieceTable->GetDocumentStartLogPosition(),
                             pieceTable->GetDocumentEndLogPosition()));
}

IdxSpellCheckerPositionPtr TzaDiveDizuTextController::GetWordStartPosition(const IdxSpellCheckerPositionPtr& APos) {
  return CreatePosition(GetWordIterator(GetPieceTable()).MoveToWordStart(ModelPosition(APos), true));
}

IdxSpellCheckerPositionPtr TzaDiveDizuTextController::GetWordFinishPosition(const IdxSpellCheckerPositionPtr& APos) {
  return CreatePosition(GetWordIterator(GetPieceTable()).MoveToWordEnd(ModelPosition(APos)));
}

// Searches where the caller's range and the spelling area overlap: with AStart at 0 and the area
// starting at 10, the search begins at 10. The iterator goes forward to a word's end and then back
// to its start. Both arguments are written only on success, so a false result leaves the caller's
// positions as they were.
bool TzaDiveDizuTextController::GetNextWord(IdxSpellCheckerPositionPtr& AStart, IdxSpellCheckerPositionPtr& AFinish) {
  if (!CanCheckDocument()) return false;
  IdxSpellCheckerPositionPtr lower = AStart;
  if (FSpellingStart && TdxSpellCheckerPositions::IsGreater(FSpellingStart, lower)) lower = FSpellingStart;
  IdxSpellCheckerPositionPtr upper = AFinish;
  // An absent AFinish means no upper limit of its own, so the area's end, if there is one, is
  // taken as it is.
  if (FSpellingFinish && (!upper || TdxSpellCheckerPositions::IsLess(FSpellingFinish, upper))) upper = FSpellingFinish;

  TdxPieceTable* pieceTable = GetPieceTable();
  TdxSpellCheckerWordIterator& iterator = GetWordIterator(pieceTable);
  const TdxDocumentModelPosition from = ModelPosition(lower);
  const TdxDocumentModelPosition finish = iterator.MoveForward(from);
  // A word may end exactly on the limit: with an upper bound of 10, a word ending at 10 passes and
  // one ending at 11 stops the search.
  if (upper && finish.LogPosition() > upper->ToInteger()) return false;
  const TdxDocumentModelPosition start = iterator.MoveToWordStart(finish, true);
  // Ensures that a reported word is not empty and does not begin before the search point. The
  // finish is therefore past that point, and a caller who goes on from AFinish makes progress.
  if (start.LogPosition() < from.LogPosition() || finish.LogPosition() <= start.LogPosition()) return false;
  const TdxVisibleTextFilterBase& filter = *pieceTable->VisibleTextFilter();
  // Only the runs at the two ends are tested here. Hidden runs between them do not reject the
  // word; GetWord leaves their text out.
  if (!filter.IsRunVisible(start.RunIndex()) || !filter.IsRunVisible(finish.RunIndex())) return false;
  AStart = CreatePosition(start);
  AFinish = CreatePosition(finish);
  return true;
}

std::u16string TzaDiveDizuTextController::GetWord(const IdxSpellCheckerPositionPtr& AStart,
                                                  const IdxSpellCheckerPositionPtr& AFinish) {
  // Missing, equal or reversed positions give an empty string instead of raising.
  if (!AStart || !AFinish || AStart->Compare(AFinish) == 0) return {};
  const TdxDocumentModelPosition start = ModelPosition(AStart);
  const TdxDocumentModelPosition finish = ModelPosition(AFinish);
  if (!start.GetIsValid() || !finish.GetIsValid() || finish <= start) return {};
  TdxPieceTable* pieceTable = GetPieceTable();
  const TdxVisibleTextFilterBase& filter = *pieceTable->VisibleTextFilter();
  std::u16string result;
  for (int32_t run = start.RunIndex(); run <= finish.RunIndex(); ++run) {
    if (!filter.IsRunVisible(run)) continue;
    // Only the word's part of a run is read: a run may hold a whole one-line text file.
    const int32_t from = run == start.RunIndex() ? start.GetRunOffset() : 0;
    // The finish offset is exclusive. From offset 2 of run 4 to offset 3 of run 5, this takes run
    // 4 from 2 to its end and the first three characters of run 5. A finish at offset 0 adds
    // nothing from its run, which the test below filters out.
    const int32_t to = run == finish.RunIndex() ? finish.GetRunOffset() : pieceTable->GetRuns()->GetItem(run)->GetLength();
    if (from < to) result += pieceTable->GetRunTextPart(run, from, to - from);
  }
  return result;
}

bool TzaDiveDizuTextController::IsRangeEditable(const IdxSpellCheckerPositionPtr& AStart,
                                                const IdxSpellCheckerPositionPtr& AFinish) {
  return GetPieceTable()->CanEditRange(ModelPosition(AStart).LogPosition(), ModelPosition(AFinish).LogPosition());
}

// The area limits GetNextWord only. A null at either end leaves that side open.
void TzaDiveDizuTextController::SetSpellingArea(const IdxSpellCheckerPositionPtr& AStart,
                                                const IdxSpellCheckerPositionPtr& AFinish) {
  FSpellingStart = AStart;
  FSpellingFinish = AFinish;
}

bool TzaDiveDizuTextController::ReplaceWord(const IdxSpellCheckerPositionPtr& AStart,
                                            const IdxSpellCheckerPositionPtr& AFinish, const std::u16string& AWord) {
  // The comparison uses visible text, and it comes before the editing checks, so an unchanged word
  // returns false without asking for permission to edit.
  if (GetWord(AStart, AFinish) == AWord) return false;
  if (!FControl.GetIsEditable() || !IsRangeEditable(AStart, AFinish)) return false;
  // Both numbers are taken before the edit, because the replacement can change the runs that the
  // positions refer to.
  const int32_t start = ModelPosition(AStart).LogPosition();
  const int32_t finish = ModelPosition(AFinish).LogPosition();
  InUpdate(*FControl.GetDocumentModel(), [&] { GetPieceTable()->ReplaceText(start, finish - start, AWord); });
  // The caller still holds these two objects, and the run data in them may no longer fit the
  // changed text.
  Invalidate(AStart);
  Invalidate(AFinish);
  return true;
}

// In "one two three", deleting "two" (4 to 7) moves the start to 3, which leaves "one three". In
// "one two", deleting "one" has nothing before it, so the finish moves from 3 to 4 and "two"
// remains. At most one side is widened; widening both would join the neighbouring words.
void TzaDiveDizuTextController::PreparePositionsForDelete(IdxSpellCheckerPositionPtr& AStart,
                                                          IdxSpellCheckerPositionPtr& AFinish) {
  TdxPieceTable* pieceTable = GetPieceTable();
  TdxVisibleCharactersIterator iterator(pieceTable);
  const TdxDocumentModelPosition start = ModelPosition(AStart);
  const TdxDocumentModelPosition finish = ModelPosition(AFinish);
  auto characterAt = [&](const TdxDocumentModelPosition& APos) {
    return pieceTable->GetRunCharacter(APos.RunIndex(), APos.GetRunOffset());
  };
  // The boundary tests come before the character reads, so no character is asked for outside the
  // story.
  if (!iterator.IsStartOfDocument(start)) {
    const TdxDocumentModelPosition before = iterator.MoveBack(start);
    if (TdxCharacter::IsWhiteSpace(characterAt(before))) {
      AStart = CreatePosition(before);
      return;
    }
  }
  // The finish is exclusive, so the character at it is already the first one after the word. The
  // start needs a step back to reach its neighbour.
  if (!iterator.IsEndOfDocument(finish) && TdxCharacter::IsWhiteSpace(characterAt(finish)))
    AFinish = CreatePosition(iterator.MoveForward(finish));
}

IdxSpellCheckerPositionPtr TzaDiveDizuTextController::GetSentenceFinishPosition(const IdxSpellCheckerPositionPtr& APos) {
  // The calculator only refers to the kept iterator, so it is built for each call and must not
  // outlive it.
  TdxSentencePositionCalculator calculator(GetWordIterator(GetPieceTable()));
  return CreatePosition(calculator.GetSentenceFinishPosition(ModelPosition(APos)));
}

IdxSpellCheckerPositionPtr TzaDiveDizuTextController::GetSentenceStartPosition(const IdxSpellCheckerPositionPtr& APos) {
  TdxSentencePositionCalculator calculator(GetWordIterator(GetPieceTable()));
  return CreatePosition(calculator.GetSentenceStartPosition(ModelPosition(APos)));
}

// ---- a kept word iterator ----

TdxSpellCheckerWordIterator& TdxWordIteratorKeepingTextController::GetWordIterator(TdxPieceTable* APieceTable) {
  if (!FWordIterator || FWordIteratorPieceTable != APieceTable) {
    FWordIterator = std::make_unique<TdxSpellCheckerWordIterator>(APieceTable);
    FWordIteratorPieceTable = APieceTable;
  }
  return *FWordIterator;
}

// Any reference handed out earlier by GetWordIterator is dead after this. The next call builds a
// fresh iterator.
void TdxWordIteratorKeepingTextController::Reset() {
  FWordIterator.reset();
  FWordIteratorPieceTable = nullptr;
}

// ---- the check as you type ----

bool TdxCheckAsYouTypeTextController::CanCheckDocument() {
  // Asked again on each GetNextWord call, so switching the option off or making the control
  // read-only stops the search at the next word.
  IdxSpellChecker3* spellChecker = TdxSpellCheckerInstance::ISpellChecker3();
  if (!Control().GetIsEditable() || !spellChecker) return false;
  const TdxSpellCheckerCustomCheckAsYouTypeOptions* options = spellChecker->GetCheckAsYouTypeOptions();
  return options && options->Active();
}

TdxPieceTable* TdxCheckAsYouTypeTextController::GetPieceTable() {
  return FPieceTable ? FPieceTable : TzaDiveDizuTextController::GetPieceTable();
}

void TdxCheckAsYouTypeTextController::SetPieceTable(TdxPieceTable* APieceTable) {
  FPieceTable = APieceTable;
  // GetWordIterator would notice a different table by itself; the reset also drops the iterator
  // when the same table is set again.
  Reset();
}

void TdxCheckAsYouTypeTextController::ResetSpellCheck(int32_t AFromRun, int32_t AToRun) {
  // Looks at the kept iterator without creating one. Both bounds are inclusive: an iterator that
  // last read run 7 is dropped for runs 5 to 7 and kept for runs 8 to 9.
  const TdxSpellCheckerWordIterator* iterator = KeptWordIterator();
  if (iterator && iterator->LastRunIndex() >= AFromRun && iterator->LastRunIndex() <= AToRun) Reset();
}

// ---- the spelling dialog's controller ----

IdxSpellCheckerPositionPtr TdxSpellCheckerDiveDizuControlTextController::GetSentenceFinishPosition(
    const IdxSpellCheckerPositionPtr& APos) {
  // The answer must be complete before Reset, since the calculation works through the iterator
  // that Reset destroys.
  IdxSpellCheckerPositionPtr result = TdxWordIteratorKeepingTextController::GetSentenceFinishPosition(APos);
  Reset();
  return result;
}

IdxSpellCheckerPositionPtr TdxSpellCheckerDiveDizuControlTextController::GetSentenceStartPosition(
    const IdxSpellCheckerPositionPtr& APos) {
  IdxSpellCheckerPositionPtr result = TdxWordIteratorKeepingTextController::GetSentenceStartPosition(APos);
  Reset();
  return result;
}
