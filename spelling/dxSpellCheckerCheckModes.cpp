/*
 * Walks a text word by word, stops at misspelled words and carries out the user's choice for each:
 * change, delete, ignore or add. Initialize must run first; it fetches the controller and bounds
 * and puts an empty range at the start of the spelling area. GetNextMisspelledWord then moves the
 * range FMisspellingStart to FMisspellingFinish forward, handling ignored, change-list and
 * delete-list words on the way. Edits go through the adapter, after which the controller is
 * refreshed, and the range is moved past the edited text. The dialog mode adds undo, restores the
 * user's selection and extends the area in stages when checking began at the cursor or a
 * selection.
 */
#include "spelling/dxSpellCheckerCheckModes.h"

#include "platform/Platform.Dialogs.h"
#include "spelling/dxSpellChecker.Options.h"
#include "spelling/dxSpellCheckerIgnoreList.h"
#include "spelling/dxSpellCheckerStrs.h"
#include "spelling/dxSpellCheckerTextParsers.h"
#include "spelling/dxSpellCheckerUtils.h"

#include <algorithm>
#include <map>
#include <mutex>

using TdxPositions = TdxSpellCheckerPositions;

// Abstract mode

TdxSpellCheckerAbstractCheckMode::~TdxSpellCheckerAbstractCheckMode() { FSpellChecker->ReleaseCheckModeHelper(this); }

// FPrevWord is what the repeated-word test compares with, so the skipped word becomes the previous
// one; with no misspelled word set, the old value stays. Moving the start to the finish makes the
// next search begin after this word.
void TdxSpellCheckerAbstractCheckMode::Skip() {
  if (!FMisspelledWord.empty()) FPrevWord = FMisspelledWord;
  FMisspellingStart = FMisspellingFinish;
}

bool TdxSpellCheckerAbstractCheckMode::WordExists(const std::u16string& AWord) {
  return FSpellChecker->HasWordInDictionaries(AWord);
}

// Returns true with the range and FMisspelledWord on the word in error. A word InternalProcessWord
// deals with has already moved the range itself; a correct word is stepped over here and
// remembered as the previous word.
bool TdxSpellCheckerAbstractCheckMode::GetNextMisspelledWord() {
  FLastCode = TdxSpellCheckerSpellingCode::scNoError;
  FMisspelledWord.clear();
  std::u16string word;
  while (GetNextWord(word)) {
    if (InternalProcessWord(word)) continue;
    if (!InternalCheckWord(word)) return true;
    FPrevWord = word;
    FMisspellingStart = FMisspellingFinish;
  }
  return false;
}

// Finds the next word from FMisspellingStart and sets the range to it. The finish is first set to
// the end of the area as the search limit. When no word is left, ValidateSpellingBounds may open
// another part of the text and reposition the range, and the search is repeated; otherwise the
// walk is over.
bool TdxSpellCheckerAbstractCheckMode::GetNextWord(std::u16string& AWord) {
  IdxSpellCheckerPositionPtr previousStart;
  for (;;) {
    previousStart = FMisspellingStart;
    FMisspellingFinish = FSpellingFinish;
    if (FController->GetNextWord(FMisspellingStart, FMisspellingFinish)) break;
    FMisspellingStart = FMisspellingFinish;
    if (!ValidateSpellingBounds()) return false;
  }
  // A repeated word is only noticed across plain spaces.
  const std::u16string gap = FController->GetWord(previousStart, FMisspellingStart);
  // The gap runs from where the search began, normally the end of the last word, to the new word.
  // "the the" has a gap of one space and keeps FPrevWord; in "the, the" the comma clears it, so
  // the second word is no repetition.
  if (gap.find_first_not_of(u' ') != std::u16string::npos) FPrevWord.clear();
  AWord = FController->GetWord(FMisspellingStart, FMisspellingFinish);
  return true;
}

// Text that may not be edited is skipped like an ignored word. FMisspelledWord is set first
// because Skip copies it into FPrevWord.
bool TdxSpellCheckerAbstractCheckMode::InternalProcessWord(const std::u16string& AWord) {
  if (FController->IsRangeEditable(FMisspellingStart, FMisspellingFinish) && !IsNeedIgnoreWord(AWord)) return false;
  FMisspelledWord = AWord;
  Skip();
  return true;
}

// The ignore list matches the word wherever it stands; the ignore-once list matches it only at
// this range.
bool TdxSpellCheckerAbstractCheckMode::IsNeedIgnoreWord(const std::u16string& AWord) {
  if (FSpellChecker->IgnoreList().Find(AWord)) return true;
  return FIgnoreOnceList && FIgnoreOnceList->Contains(FMisspellingStart, FMisspellingFinish, AWord);
}

// Keeps FMisspelledWord in step with the verdict: empty for a correct word, otherwise the word
// judged.
TdxSpellCheckerSpellingCode TdxSpellCheckerAbstractCheckMode::CheckWord(const std::u16string& AWord) {
  const TdxSpellCheckerSpellingCode code = FSpellChecker->JudgeWord(AWord, this);
  if (code == TdxSpellCheckerSpellingCode::scNoError)
    FMisspelledWord.clear();
  else
    FMisspelledWord = AWord;
  return code;
}

// The word is judged with its last character first, so an entry that includes it can match. Only
// on an error is a trailing meaningful character that is no letter or digit cut off: with "."
// meaningful, "cat." fails, the finish moves back by one and "cat" is judged. AWord and the range
// are shortened together, so a correction replaces just the part judged.
bool TdxSpellCheckerAbstractCheckMode::InternalCheckWord(std::u16string& AWord) {
  FLastCode = CheckWord(AWord);
  if (FLastCode != TdxSpellCheckerSpellingCode::scNoError && AWord.size() > 1) {
    const char16_t last = AWord.back();
    if (FMeaningfulCharacters.find(last) != std::u16string::npos && !WideIsAlphaNumeric(last)) {
      AWord.pop_back();
      FMisspellingFinish = FMisspellingFinish->MoveBackward();
      FLastCode = CheckWord(AWord);
    }
  }
  if (FLastCode == TdxSpellCheckerSpellingCode::scMisspelled && !AWord.empty()) TrimMisspelledWord(AWord);
  return FLastCode == TdxSpellCheckerSpellingCode::scNoError;
}

// Drops what is neither letter nor digit at both ends, narrowing the range, and
// judges what is left; nothing left is no error.
void TdxSpellCheckerAbstractCheckMode::TrimMisspelledWord(std::u16string& AWord) {
  // For "'word'" first ends at 1 and last at 5, leaving "word" with the start one position forward
  // and the finish one back.
  size_t first = 0;
  while (first < AWord.size() && !WideIsAlphaNumeric(AWord[first])) {
    ++first;
    FMisspellingStart = FMisspellingStart->MoveForward();
  }
  size_t last = AWord.size();
  while (last > first && !WideIsAlphaNumeric(AWord[last - 1])) {
    --last;
    FMisspellingFinish = FMisspellingFinish->MoveBackward();
  }
  AWord = AWord.substr(first, last - first);
  if (AWord.empty()) {
    FLastCode = TdxSpellCheckerSpellingCode::scNoError;
    FMisspelledWord.clear();
    return;
  }
  FLastCode = CheckWord(AWord);
}

// Starts from the checker's word characters; a controller that implements the interface can then
// adjust the set.
void TdxSpellCheckerAbstractCheckMode::UpdateMeaningfulCharacters() {
  FMeaningfulCharacters = FSpellChecker->GetWordChars();
  if (auto* meaningful = dynamic_cast<IdxSpellCheckerMeaningfulCharacters*>(FController))
    meaningful->UpdateMeaningfulCharacters(FMeaningfulCharacters);
}

// Custom mode

TdxSpellCheckerCustomCheckMode::TdxSpellCheckerCustomCheckMode(TdxCustomSpellChecker* AOwner,
                                                               std::shared_ptr<IdxSpellCheckerAdapter> AAdapter)
    : TdxSpellCheckerAbstractCheckMode(AOwner), FAdapter(std::move(AAdapter)) {}

// The order matters: the dialog mode's StoreSelection records the selection that its
// CreateTextController uses to narrow the area, and the start position is taken only once the area
// is final.
void TdxSpellCheckerCustomCheckMode::Initialize() {
  FIgnoreOnceList = FSpellChecker->IgnoreOnceLists().Get(FAdapter->GetEdit());
  StoreSelection();
  CreateTextController();
  FMisspellingStart = FSpellingStart;
  FMisspellingFinish = FSpellingStart;
}

// The controller is created once and reused on later calls, while bounds, characters and text are
// refreshed each time.
void TdxSpellCheckerCustomCheckMode::CreateTextController() {
  if (!FController) {
    FOwnedController = FAdapter->CreateController();
    FController = FOwnedController.get();
  }
  FAdapter->GetSpellingBounds(FSpellingStart, FSpellingFinish);
  UpdateMeaningfulCharacters();
  UpdateTextInfo();
}

// Has to follow every change of the text or of the spelling area, or the controller goes on
// working with old text and limits.
void TdxSpellCheckerCustomCheckMode::UpdateTextInfo() {
  FAdapter->UpdateController(*FController);
  FController->SetSpellingArea(FSpellingStart, FSpellingFinish);
}

bool TdxSpellCheckerCustomCheckMode::GetNextMisspelledWord() {
  if (!TdxSpellCheckerAbstractCheckMode::GetNextMisspelledWord()) return false;
  SelectMisspelledWord();
  return true;
}

void TdxSpellCheckerCustomCheckMode::SelectMisspelledWord() {
  FAdapter->SetSelection(FMisspellingStart, FMisspellingFinish);
}

// Ignored words come first, then the change list, then the delete list. A true result means the
// word is dealt with and the range already lies past it, so the search goes on without stopping.
bool TdxSpellCheckerCustomCheckMode::InternalProcessWord(const std::u16string& AWord) {
  if (TdxSpellCheckerAbstractCheckMode::InternalProcessWord(AWord)) return true;
  std::u16string replacement;
  if (IsNeedChangeWord(AWord, replacement)) {
    // The word is what an undo of this change puts back.
    FMisspelledWord = AWord;
    Change(replacement);
    FPrevWord = replacement;
    return true;
  }
  if (!IsNeedDeleteWord(AWord)) return false;
  Delete();
  return true;
}

// Fits the replacement to the case of the word found. With "teh" listed as "the", "TEH" gives
// "THE" and "Teh" gives "The", provided the list matches them; a replacement that is not all lower
// case is kept as it is for a capitalised word.
bool TdxSpellCheckerCustomCheckMode::IsNeedChangeWord(const std::u16string& AWord, std::u16string& AReplacement) {
  const TdxSpellCheckerReplacement* found = FSpellChecker->ChangeList().FindReplacement(AWord);
  if (!found) return false;
  AReplacement = found->Replacement();
  const TdxCapitalizationType wordType = GetWordCapitalizationType(AWord);
  if (wordType == TdxCapitalizationType::ctUpper)
    AReplacement = TdxCharacter::UpperCase(AReplacement, GetDefaultLanguage());
  else if (wordType == TdxCapitalizationType::ctCapitalized &&
           GetWordCapitalizationType(AReplacement) == TdxCapitalizationType::ctLower)
    AReplacement = WideUpCaseFirst(AReplacement, GetDefaultLanguage());
  return true;
}

// Delete All removes repetitions of the word, not every occurrence of it.
bool TdxSpellCheckerCustomCheckMode::IsNeedDeleteWord(const std::u16string& AWord) {
  return FSpellChecker->DeleteList().Find(AWord) && TdxCharacter::SameText(AWord, FPrevWord, GetDefaultLanguage());
}

// AStart and AFinish are references because the adapter may move them with the edit; UndoLast
// reads the change in length from the finish it gets back. The spelling area is passed along too,
// and the controller is refreshed last, when text and area are both up to date.
void TdxSpellCheckerCustomCheckMode::ReplaceWord(IdxSpellCheckerPositionPtr& AStart, IdxSpellCheckerPositionPtr& AFinish,
                                                 const std::u16string& AWord, const std::u16string& APrevWord) {
  FAdapter->Replace(AStart, AFinish, AWord, FSpellingStart, FSpellingFinish);
  FPrevWord = APrevWord;
  UpdateTextInfo();
}

void TdxSpellCheckerCustomCheckMode::Change(const std::u16string& AWord) {
  ReplaceWord(FMisspellingStart, FMisspellingFinish, AWord, AWord);
  ValidateSpellingBounds();
  // The search goes on after the replacement, so the inserted text is not itself checked.
  FMisspellingStart = FMisspellingFinish;
}

// Later occurrences are replaced by InternalProcessWord as the search reaches them, not all at
// once here.
void TdxSpellCheckerCustomCheckMode::ChangeAll(const std::u16string& AWord) {
  FSpellChecker->ChangeList().Add(FMisspelledWord, AWord);
  Change(AWord);
}

void TdxSpellCheckerCustomCheckMode::Delete() {
  // The separator before the word goes with it, unless the word opens the area.
  if (TdxPositions::IsGreater(FMisspellingStart, FSpellingStart))
    FMisspellingStart = FMisspellingStart->MoveBackward();
  // Read again because the range may now include the separator: deleting the second word of "the
  // the" makes this " the" and leaves "the". FPrevWord is passed through unchanged, so a third
  // "the" still counts as a repetition.
  FMisspelledWord = FController->GetWord(FMisspellingStart, FMisspellingFinish);
  ReplaceWord(FMisspellingStart, FMisspellingFinish, std::u16string(), FPrevWord);
  ValidateSpellingBounds();
  FMisspellingStart = FMisspellingFinish;
}

// The word goes on the list before Delete, which overwrites FMisspelledWord with text that can
// include the separator.
void TdxSpellCheckerCustomCheckMode::DeleteAll() {
  FSpellChecker->DeleteList().Add(FMisspelledWord);
  Delete();
}

std::unique_ptr<TdxSpellCheckerSuggestionList> TdxSpellCheckerCustomCheckMode::GetSuggestions(
    const std::u16string& AWord) {
  return FSpellChecker->GetSuggestions(AWord);
}

// The range is recorded with the word and must therefore be used before Skip moves the start.
void TdxSpellCheckerCustomCheckMode::Ignore() {
  FSpellChecker->IgnoreOnce(FIgnoreOnceList.get(), FMisspelledWord, FMisspellingStart, FMisspellingFinish);
  Skip();
}

void TdxSpellCheckerCustomCheckMode::IgnoreAll() {
  FSpellChecker->AddToIgnoreList(FMisspelledWord);
  Skip();
}

// Without an enabled user dictionary nothing happens. The range stays on the word, as this does
// not call Skip.
void TdxSpellCheckerCustomCheckMode::Add() {
  if (FSpellChecker->HasEnabledUserDictionary()) FSpellChecker->AddWordToUserDictionary(FMisspelledWord);
}

// Dialog mode

TdxSpellCheckerDialogCheckMode::~TdxSpellCheckerDialogCheckMode() { TdxSpellCheckerDialogCheckMode::RestoreSelection(); }

// The base call saves the edit's own setting through StoreSelection, so the selection may be made
// visible only after it.
void TdxSpellCheckerDialogCheckMode::Initialize() {
  TdxSpellCheckerCustomCheckMode::Initialize();
  FAdapter->SetHideSelection(false);
}

void TdxSpellCheckerDialogCheckMode::StoreSelection() {
  FSaveHideSelection = FAdapter->GetHideSelection();
  FAdapter->GetSelection(FSaveSelStart, FSaveSelFinish);
  FSelectionSaved = true;
}

// The guard covers a mode destroyed before Initialize saved anything, as the destructor calls this
// too.
void TdxSpellCheckerDialogCheckMode::RestoreSelection() {
  if (!FSelectionSaved) return;
  FAdapter->SetHideSelection(FSaveHideSelection);
  FAdapter->SetSelection(FSaveSelStart, FSaveSelFinish);
}

// Looks at the saved selection, since the walk keeps changing the current one. An empty selection
// does not count.
bool TdxSpellCheckerDialogCheckMode::IsCheckingSelectedText() const {
  return FSpellChecker->SpellingOptions().CheckSelectedTextFirst() &&
         TdxPositions::IsGreater(FSaveSelFinish, FSaveSelStart);
}

bool TdxSpellCheckerDialogCheckMode::IsCheckingFromCursor() const {
  return (FSpellChecker->SpellingOptions().CheckFromCursorPos() || IsCheckingSelectedText()) &&
         !FSpellChecker->IsCheckingContainer();
}

// FCheckedRange tells which part is being checked: 0 for no selection, 2 for the selection, 3 for
// the text after it and 1 for the text before it. The base call sets the full bounds first, so the
// word boundaries are looked up with the whole text as the area. Those boundaries widen a
// selection that begins or ends inside a word.
void TdxSpellCheckerDialogCheckMode::CreateTextController() {
  TdxSpellCheckerCustomCheckMode::CreateTextController();
  FCheckedRange = 0;
  if (!IsCheckingFromCursor()) return;
  FSpellingStart = FController->GetWordStartPosition(FSaveSelStart);
  if (IsCheckingSelectedText()) {
    FSpellingFinish = FController->GetWordFinishPosition(FSaveSelFinish);
    FCheckedRange = 2;
  }
  UpdateTextInfo();
}

// Returns true when another part of the text was opened and the search should go on. After a
// selection the user is asked once; on yes the rest after it is checked, then the text before it.
// Without a selection the walk wraps once: in a text of 100 positions begun at 40, it covers 40 to
// 100, then 0 to 40, and then FSpellingStart equals the start of the bounds and the walk ends.
bool TdxSpellCheckerDialogCheckMode::ValidateSpellingBounds() {
  if (!IsCheckingFromCursor()) return false;
  IdxSpellCheckerPositionPtr boundsStart;
  IdxSpellCheckerPositionPtr boundsFinish;
  FAdapter->GetSpellingBounds(boundsStart, boundsFinish);
  if (IsCheckingSelectedText()) {
    if (TdxPositions::IsLess(FMisspellingStart, FSpellingFinish)) return false;
    if (FCheckedRange == 3 && TdxPositions::IsGreater(FMisspellingStart, boundsStart)) {
      SetBeforeSelectionBounds(boundsStart);
      FCheckedRange = 1;
      return true;
    }
    if (FCheckedRange != 2 ||
        !GetMessageBox().AskYesNo(GetApplicationTitle(), GetResString(sdxSpellCheckerSelectionCheckIsFinished), nullptr))
      return false;
    FCheckedRange = 3;
    // The search resumes behind the selection. FSpellingStart stays at the selection's start
    // because SetBeforeSelectionBounds later takes it as the end of the leading part.
    FMisspellingStart = FSpellingFinish;
    FSpellingFinish = boundsFinish;
    UpdateTextInfo();
    return true;
  }
  if (!TdxPositions::IsGreater(FSpellingStart, boundsStart)) return false;
  if (TdxPositions::IsLess(FMisspellingStart, boundsFinish) &&
      TdxPositions::IsGreaterOrEqual(FMisspellingStart, FSpellingStart))
    return false;
  SetBeforeSelectionBounds(boundsStart);
  return true;
}

// The old start becomes the new finish before it is overwritten. FPrevWord is cleared because the
// last word checked and the first word of the text are not neighbours.
void TdxSpellCheckerDialogCheckMode::SetBeforeSelectionBounds(const IdxSpellCheckerPositionPtr& APosition) {
  FPrevWord.clear();
  FSpellingFinish = FSpellingStart;
  FSpellingStart = APosition;
  FMisspellingStart = APosition;
  FMisspellingFinish = APosition;
  UpdateTextInfo();
}

void TdxSpellCheckerDialogCheckMode::Change(const std::u16string& AWord) {
  // The base Change moves both ends, so the original range is kept for the undo item; afterwards
  // FMisspellingFinish is the end of the replacement.
  const IdxSpellCheckerPositionPtr start = FMisspellingStart;
  const IdxSpellCheckerPositionPtr finish = FMisspellingFinish;
  TdxSpellCheckerCustomCheckMode::Change(AWord);
  FUndoManager.Add(FMisspelledWord, AWord, std::u16string(), start, finish, FMisspellingFinish);
}

// Stored as the word replaced by itself, so UndoLast handles it like a change. It is recorded
// before the base call, whose Skip overwrites FPrevWord and moves the start.
void TdxSpellCheckerDialogCheckMode::Ignore() {
  FUndoManager.Add(FMisspelledWord, FMisspelledWord, FPrevWord, FMisspellingStart, FMisspellingFinish,
                   FMisspellingFinish);
  TdxSpellCheckerCustomCheckMode::Ignore();
}

// Puts the old text back and shifts the current range by the change in length. If "alot" at 10 to
// 14 became "a lot", ending at 15, undoing gives a finish of 14 and a delta of -1, so a current
// word at 20 to 23 moves to 19 to 22. The item is read throughout and therefore removed from the
// manager last.
void TdxSpellCheckerDialogCheckMode::UndoLast() {
  const TdxSpellCheckerUndoItem* item = FUndoManager.Last();
  if (!item) return;
  const int32_t keptFinish = FMisspellingFinish->ToInteger();
  const int32_t keptStart = FMisspellingStart->ToInteger();
  IdxSpellCheckerPositionPtr start = item->MisspelledWordStart();
  IdxSpellCheckerPositionPtr finish = item->ReplacementFinish();
  ReplaceWord(start, finish, item->MisspelledWord(), item->PrevWord());
  // The current range keeps pointing at the same text.
  const int32_t delta = finish->ToInteger() - item->ReplacementFinish()->ToInteger();
  FMisspellingFinish = FController->CreatePosition(keptFinish + delta);
  FMisspellingStart = FController->CreatePosition(keptStart + delta);
  SelectMisspelledWord();
  ValidateSpellingBoundsAfterUndo();
  FUndoManager.UndoLast();
}

// Acts only when the current word starts at or past the end of the area while text remains behind
// it. The area then becomes that remaining text, so the walk can go on from the word.
void TdxSpellCheckerDialogCheckMode::ValidateSpellingBoundsAfterUndo() {
  IdxSpellCheckerPositionPtr boundsStart;
  IdxSpellCheckerPositionPtr boundsFinish;
  FAdapter->GetSpellingBounds(boundsStart, boundsFinish);
  if (!TdxPositions::IsGreaterOrEqual(FMisspellingStart, FSpellingFinish) ||
      !TdxPositions::IsLess(FSpellingFinish, boundsFinish))
    return;
  FCheckedRange = 3;
  FSpellingStart = FSpellingFinish;
  FSpellingFinish = boundsFinish;
  UpdateTextInfo();
}

int32_t TdxSpellCheckerDialogCheckMode::ShowDialog() {
  FAdapter->Post(true);
  return 0;
}

namespace {

// One callback per form type, with the lock guarding the map.
struct TSpellingDialogs {
  std::mutex Lock;
  std::map<TdxSpellCheckerSpellingFormType, TdxSpellCheckerSpellingDialog> Dialogs;
};

// Created on first use, so dialogs can be registered during static initialisation in any order.
TSpellingDialogs& SpellingDialogs() {
  static TSpellingDialogs dialogs;
  return dialogs;
}

// The result of ShowFormDialog when no dialog is registered for the form type.
constexpr int32_t ModalResultCancel = 2;

}  // namespace

// A later registration replaces the earlier one, and an empty function removes it.
void SetSpellCheckerSpellingDialog(TdxSpellCheckerSpellingFormType AFormType, TdxSpellCheckerSpellingDialog ADialog) {
  TSpellingDialogs& dialogs = SpellingDialogs();
  std::lock_guard lock(dialogs.Lock);
  if (ADialog)
    dialogs.Dialogs[AFormType] = std::move(ADialog);
  else
    dialogs.Dialogs.erase(AFormType);
}

// The callback is copied under the lock and run after it is released, as a dialog can stay open
// for long and may itself register dialogs, which would lock the same mutex again.
int32_t TdxSpellCheckerDialogCheckMode::ShowFormDialog(TdxSpellCheckerSpellingFormType AFormType) {
  TdxSpellCheckerSpellingDialog dialog;
  {
    TSpellingDialogs& dialogs = SpellingDialogs();
    std::lock_guard lock(dialogs.Lock);
    auto found = dialogs.Dialogs.find(AFormType);
    if (found != dialogs.Dialogs.end()) dialog = found->second;
  }
  const int32_t result = dialog ? dialog(*this) : ModalResultCancel;
  // The qualified name bypasses overrides, so an override of ShowDialog can call this method
  // without recursion.
  TdxSpellCheckerDialogCheckMode::ShowDialog();
  return result;
}

// Word mode

TdxSpellCheckerSentence TdxSpellCheckerWordCheckMode::GetMisspelledSentence() {
  TdxSpellCheckerSentence sentence;
  sentence.TextPositionStart = FController->GetSentenceStartPosition(FMisspellingStart);
  sentence.TextPositionFinish = FController->GetSentenceFinishPosition(FMisspellingStart);
  sentence.Text = FController->GetWord(sentence.TextPositionStart, sentence.TextPositionFinish);
  sentence.MisspelledWordPositionStart = FMisspellingStart;
  sentence.MisspelledWordPositionFinish = FMisspellingFinish;
  sentence.MisspelledWordPositionInText =
      static_cast<int32_t>(FController->GetWord(sentence.TextPositionStart, FMisspellingStart).size());
  return sentence;
}

// The sentence is captured before the range is widened to it, since its bounds are found from the
// misspelled word. The undo item covers the whole sentence, not the word.
void TdxSpellCheckerWordCheckMode::ChangeSentence(const std::u16string& ASentence) {
  const TdxSpellCheckerSentence sentence = GetMisspelledSentence();
  FMisspellingStart = sentence.TextPositionStart;
  FMisspellingFinish = sentence.TextPositionFinish;
  ReplaceWord(FMisspellingStart, FMisspellingFinish, ASentence, std::u16string());
  FUndoManager.Add(sentence.Text, ASentence, std::u16string(), sentence.TextPositionStart, sentence.TextPositionFinish,
                   FMisspellingFinish);
  UpdateTextInfo();
  // The start returns to the beginning of the sentence, so the edited sentence is checked again as
  // a whole.
  FMisspellingStart = sentence.TextPositionStart;
}

// Single-word helper

TdxSpellCheckerSingleWordParser::~TdxSpellCheckerSingleWordParser() { FSpellChecker->ReleaseCheckModeHelper(this); }

// The same dictionary lookup as in the abstract check mode, for a word judged on its own.
bool TdxSpellCheckerSingleWordParser::WordExists(const std::u16string& AWord) {
  return FSpellChecker->HasWordInDictionaries(AWord);
}
