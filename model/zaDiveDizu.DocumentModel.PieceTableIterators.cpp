/*
 * Moves a document position forward or back through a piece table by character, visible character,
 * word, paragraph or spell-check word. MoveForward and MoveBack copy the position, test the
 * document bounds and pass the copy to a Core method that edits it in place. A position holds a
 * log position together with the run index, run start and paragraph index that belong to it, and a
 * step must leave them in agreement. The character and word walkers change the log position and
 * let UpdateModelPositionByLogPosition repair the rest, while the paragraph and spell-check
 * walkers set those fields themselves. Words are found by classing characters and skipping while a
 * predicate holds.
 */
#include "model/zaDiveDizu.DocumentModel.PieceTableIterators.h"

#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "platform/Platform.Character.h"

#include <algorithm>
#include <array>

namespace {

template <size_t N>
bool IsIn(const std::array<char16_t, N>& ASet, char16_t ACharacter) {
  return std::find(ASet.begin(), ASet.end(), ACharacter) != ASet.end();
}

// Spaces, Specials and the delimiter tables share no character. The word walk relies on this: it
// tests the classes one after another, and whatever is in none of them counts as part of a word.
constexpr std::array<char16_t, 5> Spaces{u'\x0020', u'\x00A0', u'\x2002', u'\x2003', u'\x2005'};
constexpr std::array<char16_t, 6> Specials{u'\x0009', u'\x000B', u'\x000C', u'\x000D', u'\x000E', u'\x001D'};
// U+2019 is not listed, so a word written with it as an apostrophe stays whole, while the plain
// apostrophe 0x27 lies in the first of the DelimiterRanges and splits the word.
constexpr std::array<char16_t, 10> SingleDelimiters{u'\x001F', u'\x00A9', u'\x00AE', u'\x2013', u'\x2014',
                                                    u'\x2018', u'\x201C', u'\x201D', u'\x2026', u'\x2122'};
// Both ends belong to the range.
struct TdxCharRange {
  char16_t First;
  char16_t Last;
};
constexpr std::array<TdxCharRange, 4> DelimiterRanges{{{u'\x0021', u'\x002F'}, {u'\x003A', u'\x0040'},
                                                       {u'\x005B', u'\x0060'}, {u'\x007B', u'\x007E'}}};
constexpr std::array<char16_t, 17> SingleSeparators{u'\x001D', u'\x0020', u'\x0028', u'\x0029', u'\x002F', u'\x003C',
                                                    u'\x003E', u'\x005B', u'\x005C', u'\x005D', u'\x007B', u'\x007D',
                                                    u'\x00A0', u'\x2002', u'\x2003', u'\x2005', u'\xFFFC'};

// For spell checking a character is a letter or digit (L), a separator (S) or neither. Marks such
// as '.', '-' and the apostrophe are neither, so IsNotL and IsNotS are not opposites of each
// other. That third group is what lets "don't" or "e.g." be walked as one word.
bool IsL(char16_t ACharacter) { return TdxCharacter::IsLetterOrDigit(ACharacter); }
bool IsNotL(char16_t ACharacter) { return !IsL(ACharacter); }
bool IsS(char16_t ACharacter) { return TdxSpellCheckerWordIterator::IsWordsSeparators(ACharacter); }
bool IsNotS(char16_t ACharacter) { return !IsS(ACharacter); }

}  // namespace

// Base

bool TdxPieceTableIterator::IsStartOfDocument(const TdxDocumentModelPosition& APos) const {
  return APos.LogPosition() == FPieceTable->GetDocumentStartLogPosition();
}

bool TdxPieceTableIterator::IsEndOfDocument(const TdxDocumentModelPosition& APos) const {
  // Uses >= because a position can lie beyond the end: the paragraph walk moves to one past the
  // last paragraph's end.
  return APos.LogPosition() >= FPieceTable->GetDocumentEndLogPosition();
}

TdxDocumentModelPosition TdxPieceTableIterator::MoveForward(const TdxDocumentModelPosition& APos) {
  TdxDocumentModelPosition result = APos;
  // The bounds test belongs here because a Core method may step without checking. The character
  // walk, for one, adds 1 unconditionally.
  if (!IsEndOfDocument(result)) MoveForwardCore(result);
  return result;
}

TdxDocumentModelPosition TdxPieceTableIterator::MoveBack(const TdxDocumentModelPosition& APos) {
  TdxDocumentModelPosition result = APos;
  if (!IsStartOfDocument(result)) MoveBackCore(result);
  return result;
}

// Tells whether the position is an element boundary by going back one element and forward again:
// only a boundary is reached again. By words in "foo bar", 4 goes to 0 and back to 4, so it is a
// boundary; 5 goes to 4 and then to 7, so it is not.
bool TdxPieceTableIterator::IsNewElement(const TdxDocumentModelPosition& APos) {
  const TdxDocumentModelPosition back = MoveBack(APos);
  return MoveForward(back) == APos;
}

// Recomputes run index, run start and paragraph index after the log position has changed. The old
// run index and run start must still match each other, since the walk adds and subtracts run
// lengths from there. With runs of length 5 and 3, moving from 4 to 5 leaves run 0 (5 >= 0 + 5)
// and gives run 1 with start 5. A position past all text stays in the last run.
void TdxPieceTableIterator::UpdateModelPositionByLogPosition(TdxDocumentModelPosition& APos) const {
  const TdxTextRunCollection& runs = *FPieceTable->GetRuns();
  const int32_t last = runs.GetCount() - 1;
  int32_t runIndex = std::clamp(APos.RunIndex(), 0, last);
  int32_t runStart = APos.RunStartLogPosition();
  // Walk the runs from the current one: a move is one step in nearly every case.
  while (runIndex < last && APos.LogPosition() >= runStart + runs.GetItem(runIndex)->GetLength())
    runStart += runs.GetItem(runIndex++)->GetLength();
  while (runIndex > 0 && APos.LogPosition() < runStart) runStart -= runs.GetItem(--runIndex)->GetLength();
  APos.SetRunIndex(runIndex);
  APos.SetRunStartLogPosition(runStart);
  APos.SetParagraphIndex(runs.GetItem(runIndex)->Paragraph()->GetIndex());
}

// Characters

void TdxCharactersDocumentModelIterator::SkipForward(TdxDocumentModelPosition& APos) {
  APos.SetLogPosition(APos.LogPosition() + 1);
}

void TdxCharactersDocumentModelIterator::SkipBackward(TdxDocumentModelPosition& APos) {
  APos.SetLogPosition(APos.LogPosition() - 1);
}

void TdxCharactersDocumentModelIterator::MoveForwardCore(TdxDocumentModelPosition& APos) {
  SkipForward(APos);
  UpdateModelPositionByLogPosition(APos);
}

void TdxCharactersDocumentModelIterator::MoveBackCore(TdxDocumentModelPosition& APos) {
  SkipBackward(APos);
  UpdateModelPositionByLogPosition(APos);
}

// Visible characters, stopping at fields

TdxVisibleCharactersStopAtFieldsDocumentModelIterator::TdxVisibleCharactersStopAtFieldsDocumentModelIterator(
    TdxSimplePieceTable* APieceTable)
    : TdxCharactersDocumentModelIterator(APieceTable), FFilter(APieceTable->VisibleTextFilter()) {}

// Asks for the type of the run, so classes derived from these two count as well. The run index
// must be up to date, which is why StepStops updates the position before calling this.
bool TdxVisibleCharactersStopAtFieldsDocumentModelIterator::IsFieldDelimiter(const TdxDocumentModelPosition& APos) const {
  const TdxTextRunBase* run = PieceTable()->GetRuns()->GetItem(APos.RunIndex());
  return dynamic_cast<const TdxFieldCodeRunBase*>(run) || dynamic_cast<const TdxFieldResultEndRun*>(run);
}

bool TdxVisibleCharactersStopAtFieldsDocumentModelIterator::IsRunVisible(const TdxDocumentModelPosition& APos) const {
  return !FFilter || FFilter->IsRunVisible(APos.RunIndex());
}

// Takes one step of +1 or -1 and returns true when the walk has to end. Hidden characters return
// false, so the caller's loop passes over them one at a time.
bool TdxVisibleCharactersStopAtFieldsDocumentModelIterator::StepStops(TdxDocumentModelPosition& APos, int32_t ADelta) {
  APos.SetLogPosition(APos.LogPosition() + ADelta);
  UpdateModelPositionByLogPosition(APos);
  // Tested before visibility and document bounds, so a delimiter is not entered whatever its
  // visibility. The step is undone and the position stays next to the delimiter, with its run data
  // recomputed for the old place.
  if (IsFieldDelimiter(APos)) {
    APos.SetLogPosition(APos.LogPosition() - ADelta);
    UpdateModelPositionByLogPosition(APos);
    return true;
  }
  // The bound in the direction of travel also ends the walk; without it a document whose remaining
  // runs are all hidden would be walked past its end.
  return (ADelta > 0 ? IsEndOfDocument(APos) : IsStartOfDocument(APos)) || IsRunVisible(APos);
}

void TdxVisibleCharactersStopAtFieldsDocumentModelIterator::SkipForward(TdxDocumentModelPosition& APos) {
  // A position that already stands on a field delimiter does not move at all, so a caller looping
  // until the end has to handle a step without progress.
  if (IsFieldDelimiter(APos)) return;
  while (!StepStops(APos, 1)) {}
}

void TdxVisibleCharactersStopAtFieldsDocumentModelIterator::SkipBackward(TdxDocumentModelPosition& APos) {
  if (IsFieldDelimiter(APos)) return;
  while (!StepStops(APos, -1)) {}
}

// Words

char16_t TdxWordsDocumentModelIteratorBase::GetCharacter(const TdxDocumentModelPosition& APos) {
  TdxDocumentModelPosition pos = APos;
  if (pos.LogPosition() > PieceTable()->GetDocumentEndLogPosition()) {
    pos.SetLogPosition(PieceTable()->GetDocumentEndLogPosition());
    UpdateModelPositionByLogPosition(pos);
  }
  // Read in place: a run may be a whole one-line text file, and the word walks ask a character at a time.
  const TdxTextRunBase& run = *PieceTable()->GetRuns()->GetItem(pos.RunIndex());
  // Leaves early because the clamp below would get an upper bound of -1 for an empty run. The 0
  // returned is in none of the character tables and so counts as a word character.
  if (run.GetLength() <= 0) return 0;
  return run.GetNonEmptyChar(PieceTable()->TextBuffer(), std::clamp(pos.GetRunOffset(), 0, run.GetLength() - 1));
}

// The end test is needed for the loop to finish, since GetCharacter keeps returning a character at
// the end. AIterator makes the single steps, so it must be a character walker and not the word
// walker itself.
void TdxWordsDocumentModelIteratorBase::SkipForward(TdxPieceTableIterator& AIterator, TdxDocumentModelPosition& APos,
                                                    const TdxCharacterPredicate& APredicate) {
  while (!IsEndOfDocument(APos) && APredicate(GetCharacter(APos))) AIterator.MoveForwardCore(APos);
}

void TdxWordsDocumentModelIteratorBase::SkipBackward(TdxPieceTableIterator& AIterator, TdxDocumentModelPosition& APos,
                                                     const TdxCharacterPredicate& APredicate) {
  while (!IsStartOfDocument(APos) && APredicate(GetCharacter(APos))) AIterator.MoveBackCore(APos);
}

bool TdxWordsDocumentModelIterator::IsSpace(char16_t ACharacter) { return IsIn(Spaces, ACharacter); }

bool TdxWordsDocumentModelIterator::IsSpecial(char16_t ACharacter) { return IsIn(Specials, ACharacter); }

bool TdxWordsDocumentModelIterator::IsWordsDelimiter(char16_t ACharacter) {
  for (const TdxCharRange& range : DelimiterRanges)
    if (range.First <= ACharacter && ACharacter <= range.Last) return true;
  return IsIn(SingleDelimiters, ACharacter);
}

// The word class is defined by exclusion, so any character not in the tables, letters of every
// script included, belongs to a word.
bool TdxWordsDocumentModelIterator::IsNotNonWordsSymbols(char16_t ACharacter) {
  return !IsSpace(ACharacter) && !IsSpecial(ACharacter) && !IsWordsDelimiter(ACharacter);
}

bool TdxWordsDocumentModelIterator::IsAtWord(const TdxDocumentModelPosition& APos) {
  return IsNotNonWordsSymbols(GetCharacter(APos));
}

bool TdxWordsDocumentModelIterator::IsInsideWord(const TdxDocumentModelPosition& APos) {
  return IsAtWord(APos) && !IsNewElement(APos);
}

// An element is a run of word characters or a run of delimiters, together with the spaces after
// it; a special character is an element of its own. In "foo, bar" the stops are 0, 3 (the comma)
// and 5. Starting on a space, the first skip does nothing and only the spaces are passed.
void TdxWordsDocumentModelIterator::MoveForwardCore(TdxDocumentModelPosition& APos) {
  TdxCharactersDocumentModelIterator characters(PieceTable());
  const char16_t character = GetCharacter(APos);
  if (IsSpecial(character)) {
    characters.MoveForwardCore(APos);
    return;
  }
  SkipForward(characters, APos, IsWordsDelimiter(character) ? &IsWordsDelimiter : &IsNotNonWordsSymbols);
  SkipForward(characters, APos, &IsSpace);
}

// Mirrors MoveForwardCore: step back once, pass the spaces, then pass the run of the class found
// there. In "foo, bar" 5 steps to 4, the space skip reaches the comma at 3, the delimiter skip
// reaches 2, and the last step forward gives 3. The first step is unchecked, so the position must
// not be the document start.
void TdxWordsDocumentModelIterator::MoveBackCore(TdxDocumentModelPosition& APos) {
  TdxCharactersDocumentModelIterator characters(PieceTable());
  characters.MoveBackCore(APos);
  if (IsSpecial(GetCharacter(APos))) return;
  SkipBackward(characters, APos, &IsSpace);
  const char16_t character = GetCharacter(APos);
  // Spaces that follow a special character do not belong to it. The walk stops just after the
  // special character, at the first of those spaces.
  if (IsSpecial(character)) {
    if (!IsStartOfDocument(APos)) characters.MoveForwardCore(APos);
    return;
  }
  // The class is chosen from the character reached after the spaces, and the same predicate is
  // used again below to tell whether the first character of the document was part of the run.
  const auto predicate = IsWordsDelimiter(character) ? &IsWordsDelimiter : &IsNotNonWordsSymbols;
  SkipBackward(characters, APos, predicate);
  // At the document start the first character belongs to the run skipped over.
  if (!(IsStartOfDocument(APos) && predicate(GetCharacter(APos)))) characters.MoveForwardCore(APos);
}

// Visible words

TdxVisibleWordsIterator::TdxVisibleWordsIterator(TdxSimplePieceTable* APieceTable)
    : TdxWordsDocumentModelIterator(APieceTable), FFilter(APieceTable->VisibleTextFilter()) {}

// Without a filter everything is visible. The filter is fetched once, in the constructor, whereas
// IsRunHidden of the spell-check walker asks the piece table on each call.
bool TdxVisibleWordsIterator::IsRunVisible(const TdxDocumentModelPosition& APos) const {
  return !FFilter || FFilter->IsRunVisible(APos.RunIndex());
}

// A hidden character satisfies any predicate, so hidden text never ends a word or a stretch of
// spaces. With "-x" hidden in "ab-xcd ef", the word skip runs from 0 to 6 and the space skip ends
// at 7.
void TdxVisibleWordsIterator::SkipForward(TdxPieceTableIterator& AIterator, TdxDocumentModelPosition& APos,
                                          const TdxCharacterPredicate& APredicate) {
  while (!IsEndOfDocument(APos) && (APredicate(GetCharacter(APos)) || !IsRunVisible(APos))) AIterator.MoveForwardCore(APos);
}

void TdxVisibleWordsIterator::SkipBackward(TdxPieceTableIterator& AIterator, TdxDocumentModelPosition& APos,
                                           const TdxCharacterPredicate& APredicate) {
  while (!IsStartOfDocument(APos) && (APredicate(GetCharacter(APos)) || !IsRunVisible(APos))) AIterator.MoveBackCore(APos);
}

// Paragraphs

void TdxParagraphsDocumentModelIterator::MoveBackCore(TdxDocumentModelPosition& APos) {
  const TdxParagraphBase* paragraph = PieceTable()->GetParagraphs()->GetItem(APos.ParagraphIndex());
  if (APos.LogPosition() == paragraph->GetLogPosition() && APos.ParagraphIndex() > 0)
    paragraph = PieceTable()->GetParagraphs()->GetItem(APos.ParagraphIndex() - 1);
  APos.SetParagraphIndex(paragraph->GetIndex());
  APos.SetLogPosition(paragraph->GetLogPosition());
  // A paragraph begins where its first run begins, so the run start equals the log position and no
  // walk over the runs is needed.
  APos.SetRunStartLogPosition(paragraph->GetLogPosition());
  APos.SetRunIndex(paragraph->GetFirstRunIndex());
}

void TdxParagraphsDocumentModelIterator::MoveForwardCore(TdxDocumentModelPosition& APos) {
  const int32_t count = PieceTable()->GetParagraphCount();
  if (APos.ParagraphIndex() >= count) return;
  APos.SetParagraphIndex(APos.ParagraphIndex() + 1);
  // After the last paragraph, the paragraph index, log position and run index are all set to one
  // past the last.
  if (APos.ParagraphIndex() >= count) {
    const TdxParagraphBase* last = PieceTable()->GetParagraphs()->GetItem(count - 1);
    APos.SetLogPosition(last->GetEndLogPosition() + 1);
    APos.SetRunIndex(last->GetLastRunIndex() + 1);
  } else {
    const TdxParagraphBase* paragraph = PieceTable()->GetParagraphs()->GetItem(APos.ParagraphIndex());
    APos.SetLogPosition(paragraph->GetLogPosition());
    APos.SetRunIndex(paragraph->GetFirstRunIndex());
  }
  APos.SetRunStartLogPosition(APos.LogPosition());
}

// Spell-check words

bool TdxSpellCheckerWordIterator::IsWordsSeparators(char16_t ACharacter) {
  return (u'\x0009' <= ACharacter && ACharacter <= u'\x000E') || IsIn(SingleSeparators, ACharacter);
}

int32_t TdxSpellCheckerWordIterator::RunLength(int32_t ARunIndex) const {
  return PieceTable()->GetRuns()->GetItem(ARunIndex)->GetLength();
}

bool TdxSpellCheckerWordIterator::IsRunHidden(int32_t ARunIndex) const {
  const TdxVisibleTextFilterBase* filter = PieceTable()->VisibleTextFilter();
  return filter && !filter->IsRunVisible(ARunIndex);
}

// Past the run's text (the story's end) there is no character: 0.
char16_t TdxSpellCheckerWordIterator::GetCharacter(const TdxDocumentModelPosition& APos) {
  // Reading has a side effect: the run last read from is recorded, also when the caller only peeks
  // with a copied position.
  FLastRunIndex = APos.RunIndex();
  const TdxTextRunBase& run = *PieceTable()->GetRuns()->GetItem(APos.RunIndex());
  return run.GetNonEmptyChar(PieceTable()->TextBuffer(), APos.LogPosition() - APos.RunStartLogPosition());
}

// The log position must already be on the first character of the next run, because it is taken as
// that run's start. The caller must also make sure that a next run exists.
void TdxSpellCheckerWordIterator::MoveToNextRun(TdxDocumentModelPosition& APos) const {
  APos.SetRunIndex(APos.RunIndex() + 1);
  APos.SetParagraphIndex(PieceTable()->GetRuns()->GetItem(APos.RunIndex())->Paragraph()->GetIndex());
  APos.SetRunStartLogPosition(APos.LogPosition());
}

// The log position must already be on the last character of the previous run. If that run has 4
// characters and the position is 9, its start becomes 9 - 4 + 1 = 6.
void TdxSpellCheckerWordIterator::MoveToPrevRun(TdxDocumentModelPosition& APos) const {
  APos.SetRunIndex(APos.RunIndex() - 1);
  APos.SetParagraphIndex(PieceTable()->GetRuns()->GetItem(APos.RunIndex())->Paragraph()->GetIndex());
  APos.SetRunStartLogPosition(APos.LogPosition() - RunLength(APos.RunIndex()) + 1);
}

// Steps one character and, on entering a hidden run, jumps it whole. With runs of 3, 4 (hidden)
// and 2 characters, a step from 2 reaches 3, adds 4 and ends at 7 in the third run. In the last
// run the position may move on to the offset after its text.
void TdxSpellCheckerWordIterator::MoveToNextChar(TdxDocumentModelPosition& APos) {
  if (IsEndOfDocument(APos)) return;
  const int32_t last = PieceTable()->GetRuns()->GetCount() - 1;
  APos.SetLogPosition(APos.LogPosition() + 1);
  if (APos.GetRunOffset() < RunLength(APos.RunIndex()) || APos.RunIndex() >= last) return;
  MoveToNextRun(APos);
  while (IsRunHidden(APos.RunIndex()) && APos.RunIndex() < last && !IsEndOfDocument(APos)) {
    APos.SetLogPosition(APos.LogPosition() + RunLength(APos.RunIndex()));
    MoveToNextRun(APos);
  }
}

// The reverse of MoveToNextChar. With the same runs of 3, 4 (hidden) and 2, a step from 7 gives 6
// in the hidden run, whose start is 3, so the position goes on to 2. Run 0 is not jumped even if
// hidden, as nothing lies before it.
void TdxSpellCheckerWordIterator::MoveToPrevChar(TdxDocumentModelPosition& APos) {
  if (IsStartOfDocument(APos)) return;
  APos.SetLogPosition(APos.LogPosition() - 1);
  if (APos.LogPosition() >= APos.RunStartLogPosition() || APos.RunIndex() == 0) return;
  MoveToPrevRun(APos);
  while (IsRunHidden(APos.RunIndex()) && APos.RunIndex() > 0) {
    APos.SetLogPosition(APos.RunStartLogPosition() - 1);
    MoveToPrevRun(APos);
  }
}

// A single step leaves only a run's last character; the loop crosses whole hidden runs.
void TdxSpellCheckerWordIterator::SkipForwardInvisibleRuns(TdxDocumentModelPosition& APos) {
  while (IsRunHidden(APos.RunIndex()) && !IsEndOfDocument(APos)) {
    const int32_t before = APos.LogPosition();
    MoveToNextChar(APos);
    // Ends the loop if the step made no progress, since the loop condition would then never
    // change.
    if (APos.LogPosition() == before) return;
  }
}

void TdxSpellCheckerWordIterator::SkipBackwardInvisibleRuns(TdxDocumentModelPosition& APos) {
  while (IsRunHidden(APos.RunIndex()) && !IsStartOfDocument(APos)) {
    const int32_t before = APos.LogPosition();
    MoveToPrevChar(APos);
    if (APos.LogPosition() == before) return;
  }
}

void TdxSpellCheckerWordIterator::SkipForward(TdxDocumentModelPosition& APos, bool (*APredicate)(char16_t)) {
  while (!IsEndOfDocument(APos) && APredicate(GetCharacter(APos))) MoveToNextChar(APos);
}

void TdxSpellCheckerWordIterator::SkipBackward(TdxDocumentModelPosition& APos, bool (*APredicate)(char16_t)) {
  while (!IsStartOfDocument(APos) && APredicate(GetCharacter(APos))) MoveToPrevChar(APos);
}

// A word that already holds a full stop keeps its final one ("e.g."); a plain word
// ends before it.
void TdxSpellCheckerWordIterator::MoveToWordEndCore(TdxDocumentModelPosition& APos, bool AWordWithDots) {
  SkipForward(APos, &IsL);
  const char16_t character = GetCharacter(APos);
  if (IsS(character) || IsEndOfDocument(APos)) return;
  const bool isDot = character == u'.';
  TdxDocumentModelPosition next = APos;
  // The look ahead works on a copy, because a mark that joins nothing must be left outside the
  // word.
  MoveToNextChar(next);
  if (IsL(GetCharacter(next))) {
    APos = next;
    MoveToWordEndCore(APos, AWordWithDots || isDot);
  } else if (AWordWithDots && isDot && next.LogPosition() <= PieceTable()->GetDocumentEndLogPosition()) {
    APos = next;
  }
}

// Skipping back ends on the character before the letters, so a step forward is needed to return to
// the first letter. A single mark with a letter before it is crossed: in "x e.g", 4 goes back to
// the dot at 3, sees the 'e' at 2, continues there and ends at 2.
void TdxSpellCheckerWordIterator::MoveToWordStartCore(TdxDocumentModelPosition& APos) {
  SkipBackward(APos, &IsL);
  if (IsS(GetCharacter(APos))) {
    MoveToNextChar(APos);
    return;
  }
  if (IsStartOfDocument(APos)) return;
  TdxDocumentModelPosition previous = APos;
  MoveToPrevChar(previous);
  if (IsL(GetCharacter(previous))) {
    APos = previous;
    MoveToWordStartCore(APos);
  } else {
    MoveToNextChar(APos);
  }
}

TdxDocumentModelPosition TdxSpellCheckerWordIterator::MoveToWordStart(const TdxDocumentModelPosition& APos,
                                                                      bool ASkipNotLetterOrDigitChar) {
  TdxDocumentModelPosition result = APos;
  SkipBackwardInvisibleRuns(result);
  if (!IsL(GetCharacter(result))) {
    // Without the flag, a position that is not on a letter or digit is returned as it is, apart
    // from having left a hidden run. With the flag the walk goes back to the nearest preceding
    // word.
    if (!ASkipNotLetterOrDigitChar) return result;
    SkipBackward(result, &IsNotL);
  }
  MoveToWordStartCore(result);
  return result;
}

// On a separator the position does not move, since the core finds no letters to pass and stops
// there.
TdxDocumentModelPosition TdxSpellCheckerWordIterator::MoveToWordEnd(const TdxDocumentModelPosition& APos) {
  TdxDocumentModelPosition result = APos;
  SkipForwardInvisibleRuns(result);
  if (!IsEndOfDocument(result)) MoveToWordEndCore(result, false);
  return result;
}

// Starting in a word, goes to the end of the following one: in "foo bar baz", 0 goes to 3, then 4,
// then 7. The middle skip runs to a separator and not just to a non-letter, so that "don't" is
// left as one word. Unlike MoveToWordEnd, this changes the caller's position.
void TdxSpellCheckerWordIterator::MoveToNextWordEnd(TdxDocumentModelPosition& APos) {
  SkipForwardInvisibleRuns(APos);
  if (IsEndOfDocument(APos)) return;
  SkipForward(APos, &IsNotL);
  SkipForward(APos, &IsNotS);
  SkipForward(APos, &IsNotL);
  MoveToWordEndCore(APos, false);
}

// Starting in a word, goes to the start of the one before: in "foo bar baz", 8 goes to 7, then to
// the 'r' at 6, and the core then finds the start at 4.
void TdxSpellCheckerWordIterator::MoveToPrevWordStart(TdxDocumentModelPosition& APos) {
  SkipBackwardInvisibleRuns(APos);
  if (IsStartOfDocument(APos)) return;
  SkipBackward(APos, &IsNotL);
  SkipBackward(APos, &IsNotS);
  SkipBackward(APos, &IsNotL);
  MoveToWordStartCore(APos);
}

void TdxSpellCheckerWordIterator::MoveForwardCore(TdxDocumentModelPosition& APos) {
  TdxDocumentModelPosition next = APos;
  SkipForwardInvisibleRuns(next);
  SkipForward(next, &IsNotL);
  // The search runs on a copy, so when no letter or digit follows, the caller's position stays
  // where it was. A caller looping over words must take an unchanged position as the end.
  if (IsEndOfDocument(next)) return;
  APos = next;
  MoveToWordEndCore(APos, false);
}

// Goes to the end of the previous word, so backward stops match the forward ones: in "foo bar
// baz", 11 goes to 7.
void TdxSpellCheckerWordIterator::MoveBackCore(TdxDocumentModelPosition& APos) {
  SkipBackwardInvisibleRuns(APos);
  SkipBackward(APos, &IsNotL);
  SkipBackward(APos, &IsNotS);
  SkipBackward(APos, &IsNotL);
  if (IsStartOfDocument(APos)) return;
  // The walk back arrives at the word's last letter, and the end cannot be found from there. In
  // "e.g. foo" it arrives at the 'g', where the earlier dot is unknown and the end would be 3;
  // going to the start at 0 first gives 4.
  MoveToWordStartCore(APos);
  MoveToWordEndCore(APos, false);
}
