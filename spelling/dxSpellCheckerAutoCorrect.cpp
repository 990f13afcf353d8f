/*
 * Decides how a typed word is corrected before anything is written back. The engine offers the
 * word to its rules in a fixed order; a rule that applies puts the new text into the word info,
 * and the next rule then sees that text unless the rule is terminating. Each attempt runs on a
 * copy that replaces the caller's info only after the rule and the check event have both accepted
 * it. The sentence rule also keeps the abbreviation it last looked at, so its undo relies on the
 * state left by the latest check.
 */
#include "spelling/dxSpellCheckerAutoCorrect.h"

#include "platform/Platform.Character.h"
#include "platform/Platform.KeyboardState.h"
#include "spelling/dxSpellCheckerUtils.h"

#include <algorithm>

namespace {

// The character just before APos, U+0000 when there is none.
char16_t CharacterBefore(IdxSpellCheckTextController& AController, const IdxSpellCheckerPositionPtr& APos) {
  const std::u16string text = AController.GetWord(APos->MoveBackward(), APos);
  return text.empty() ? u'\0' : text.front();
}

// The lower bound of the backward scans: position 0 of the text when no spelling area was given.
IdxSpellCheckerPositionPtr AreaStart(IdxSpellCheckTextController& AController,
                                     const TdxSpellCheckerAutoCorrectWordInfo& AInfo) {
  return AInfo.SpellingAreaStart ? AInfo.SpellingAreaStart : AController.CreatePosition(0);
}

// True for an empty text, so callers that need at least one character must test the length
// themselves.
bool AllOf(std::u16string_view AText, bool (*APredicate)(char16_t)) {
  return std::all_of(AText.begin(), AText.end(), APredicate);
}

// Requires the lock to be on while its key is not held down at this moment.
bool IsCapsLockOnly() {
  const TdxLockKeyState state = GetCapsLockState();
  return state.Toggled && !state.Down;
}

}  // namespace

// ---- replace text as you type ----

TdxSpellCheckerCorrectReplaceTextAsYouTypeRule::TdxSpellCheckerCorrectReplaceTextAsYouTypeRule(
    TdxSpellCheckerAutoCorrectOptions* AOptions)
    : TdxSpellCheckerAutoCorrectCustomRule(AOptions) {
  // The base's constructor ran its own version.
  InitializeDelimiters();
}

void TdxSpellCheckerCorrectReplaceTextAsYouTypeRule::InitializeDelimiters() {
  // ApplyRule skips the rule when the last key is set and is not one of these characters.
  SetWordDelimiters(u"\t\r .,<>=!?:;'\"()[]{}+|-/\\+");
}

bool TdxSpellCheckerCorrectReplaceTextAsYouTypeRule::GetActive() { return Options()->ReplaceTextAsYouType(); }

// Decides whether the replacement follows the case of the typed word or keeps its own. A
// lower-case replacement always follows, and an upper-case one never does. A mixed one follows
// unless the word was typed in lower case, and a capitalized one only when the word is all upper
// case.
std::u16string TdxSpellCheckerCorrectReplaceTextAsYouTypeRule::ReplacementCase(const std::u16string& AWord,
                                                                               const std::u16string& AReplacement) {
  const TdxCapitalizationType word = GetWordCapitalizationType(AWord);
  bool followWord = false;
  switch (GetWordCapitalizationType(AReplacement)) {
    case TdxCapitalizationType::ctLower: followWord = true; break;
    case TdxCapitalizationType::ctUpper: followWord = false; break;
    case TdxCapitalizationType::ctMixed: followWord = word != TdxCapitalizationType::ctLower; break;
    case TdxCapitalizationType::ctCapitalized:
    case TdxCapitalizationType::ctMixedCapitalized: followWord = word == TdxCapitalizationType::ctUpper; break;
  }
  return followWord ? WidePatternCase(AWord, AReplacement) : AReplacement;
}

bool TdxSpellCheckerCorrectReplaceTextAsYouTypeRule::IsCheckWord(IdxSpellCheckTextController&,
                                                                 TdxSpellCheckerAutoCorrectWordInfo& AInfo) {
  std::u16string replacement;
  if (Options()->GetReplacement(AInfo.Word, replacement)) {
    AInfo.Word = ReplacementCase(AInfo.Word, replacement);
    return true;
  }
  // Entries ending in the punctuation just typed.
  if (AInfo.LastKey == 0 || TdxCharacter::IsLetterOrDigit(AInfo.LastKey)) return false;
  // With the word "(c" and the key ')', the entry looked up is "(c)".
  const TdxSpellCheckerReplacement* entry = Options()->Replacements().FindReplacement(AInfo.Word + AInfo.LastKey);
  if (!entry) return false;
  AInfo.Word = WidePatternCase(AInfo.Word, entry->Replacement());
  // The matched entry includes the typed key, so the range to replace grows by one character.
  // ApplyRule measures the replaced length with this new finish.
  AInfo.WordPositionFinish = AInfo.WordPositionFinish->MoveForward();
  return true;
}

// ---- Caps Lock ----

bool TdxSpellCheckerCorrectCapsLockRule::GetActive() { return Options()->CorrectCapsLock(); }

bool TdxSpellCheckerCorrectCapsLockRule::IsCheckWord(IdxSpellCheckTextController&,
                                                     TdxSpellCheckerAutoCorrectWordInfo& AInfo) {
  const std::u16string& word = AInfo.Word;
  // Without the length test a single lower-case letter would pass, because AllOf accepts the empty
  // rest.
  if (word.size() < 2 || !IsCapsLockOnly()) return false;
  if (!TdxCharacter::IsLower(word.front()) || !AllOf(std::u16string_view(word).substr(1), TdxCharacter::IsUpper))
    return false;
  // "hELLO", typed with Shift held for the first letter while Caps Lock is on, ends up here. One
  // digit or apostrophe after the first letter is enough to reject the word.
  AInfo.Word = WideCapitalizeCase(word);
  return true;
}

void TdxSpellCheckerCorrectCapsLockRule::AfterCorrect() {
  // The call flips the state, so the lock is read again first; otherwise a lock already released
  // would be switched on.
  if (Options()->DisableCapsLock() && GetCapsLockState().Toggled) ToggleCapsLock();
}

// ---- initial caps ----

bool TdxSpellCheckerCorrectInitialCapsRule::GetActive() { return Options()->CorrectInitialCaps(); }

bool TdxSpellCheckerCorrectInitialCapsRule::IsCheckWord(IdxSpellCheckTextController&,
                                                        TdxSpellCheckerAutoCorrectWordInfo& AInfo) {
  const std::u16string_view word = AInfo.Word;
  // "THe" qualifies, while "TV" is too short and "THE" fails on its third letter. The exception
  // list is consulted last, with the word as typed.
  const bool applies = word.size() > 2 && AllOf(word.substr(0, 2), TdxCharacter::IsUpper) &&
                       AllOf(word.substr(2), TdxCharacter::IsLower) &&
                       Options()->InitialCapsExceptions().Find(AInfo.Word) < 0;
  // The view points into AInfo.Word, so it must not be read after this assignment.
  if (applies) AInfo.Word = WideCapitalizeCase(word);
  FPrevWord = AInfo.Word;
  return applies;
}

void TdxSpellCheckerCorrectInitialCapsRule::Undo() {
  TdxSpellCheckerAutoCorrectExceptions& exceptions = Options()->InitialCapsExceptions();
  if (exceptions.AutoInclude()) exceptions.Add(FPrevWord);
}

// ---- sentence caps ----

TdxSpellCheckerCorrectSentenceCapsRule::TdxSpellCheckerCorrectSentenceCapsRule(
    TdxSpellCheckerAutoCorrectOptions* AOptions)
    : TdxSpellCheckerAutoCorrectCustomRule(AOptions), FSentenceDelimiters(u"\r\n.") {}

bool TdxSpellCheckerCorrectSentenceCapsRule::GetActive() { return Options()->CorrectSentenceCaps(); }

bool TdxSpellCheckerCorrectSentenceCapsRule::IsFirstLetterException(const std::u16string& AWord) {
  return Options()->FirstLetterExceptions().Find(AWord) >= 0;
}

// True at the start of the area, after a line break, or after a full stop that does not close a
// listed abbreviation. In "etc. then" the scan from "then" skips the space, finds the full stop
// and collects "etc."; if that is listed, "then" is not a sentence start.
bool TdxSpellCheckerCorrectSentenceCapsRule::IsSentenceStart(IdxSpellCheckTextController& AController,
                                                             const TdxSpellCheckerAutoCorrectWordInfo& AInfo) {
  const IdxSpellCheckerPositionPtr areaStart = AreaStart(AController, AInfo);
  IdxSpellCheckerPositionPtr p = AInfo.WordPositionStart;
  // Only plain spaces are skipped. Skipping all white space would also pass over the line breaks
  // that mark a sentence start.
  while (TdxSpellCheckerPositions::IsGreater(p, areaStart) && CharacterBefore(AController, p) == u' ')
    p = p->MoveBackward();
  if (!TdxSpellCheckerPositions::IsGreater(p, areaStart)) return true;
  const char16_t delimiter = CharacterBefore(AController, p);
  if (FSentenceDelimiters.find(delimiter) == std::u16string::npos) return false;
  if (delimiter != u'.') return true;
  // The word before the full stop, up to white space.
  const IdxSpellCheckerPositionPtr dot = p->MoveBackward();
  IdxSpellCheckerPositionPtr q = dot;
  while (TdxSpellCheckerPositions::IsGreater(q, areaStart) && !TdxCharacter::IsWhiteSpace(CharacterBefore(AController, q)))
    q = q->MoveBackward();
  // Stored with its full stop, the form in which exceptions are looked up, and kept for Undo.
  FPrevWord = AController.GetWord(q, dot) + u".";
  return !IsFirstLetterException(FPrevWord);
}

bool TdxSpellCheckerCorrectSentenceCapsRule::IsCheckWord(IdxSpellCheckTextController& AController,
                                                         TdxSpellCheckerAutoCorrectWordInfo& AInfo) {
  // IsSentenceStart can return before it sets this field, and Undo would then add an abbreviation
  // left from an earlier word.
  FPrevWord.clear();
  // An abbreviation being finished is left alone.
  if (AInfo.LastKey == u'.' && IsFirstLetterException(AInfo.Word + u".")) return false;
  // A word with a capital or a digit in it, such as "iPhone", keeps its case.
  if (!IsSentenceStart(AController, AInfo) || !AllOf(AInfo.Word, TdxCharacter::IsLower)) return false;
  AInfo.Word = WideCapitalizeCase(AInfo.Word);
  return true;
}

// Undoing the capital after "approx." adds "approx." to the exceptions, so the next word after it
// stays as typed. Nothing is added when the sentence start was found without a full stop.
void TdxSpellCheckerCorrectSentenceCapsRule::Undo() {
  TdxSpellCheckerAutoCorrectExceptions& exceptions = Options()->FirstLetterExceptions();
  if (exceptions.AutoInclude() && !FPrevWord.empty()) exceptions.Add(FPrevWord);
}

// ---- the engine ----

TdxSpellCheckerAutoCorrectEngine::TdxSpellCheckerAutoCorrectEngine(TdxCustomSpellChecker* ASpellChecker,
                                                                   IdxSpellCheckTextController* ATextController)
    : TdxSpellCheckerPersistent(ASpellChecker), FTextController(ATextController) {
  InitializeRules();
}

// The order of insertion is the order in which Check tries the rules, so text replacement sees the
// word before any case rule has changed it. Clearing first keeps a repeated call from doubling the
// rules.
void TdxSpellCheckerAutoCorrectEngine::InitializeRules() {
  FRules.clear();
  TdxSpellCheckerAutoCorrectOptions* options = &SpellChecker()->AutoCorrectOptions();
  FRules.push_back(std::make_shared<TdxSpellCheckerCorrectReplaceTextAsYouTypeRule>(options));
  FRules.push_back(std::make_shared<TdxSpellCheckerCorrectCapsLockRule>(options));
  FRules.push_back(std::make_shared<TdxSpellCheckerCorrectInitialCapsRule>(options));
  FRules.push_back(std::make_shared<TdxSpellCheckerCorrectSentenceCapsRule>(options));
}

void TdxSpellCheckerAutoCorrectEngine::Check(TdxSpellCheckerAutoCorrectWordInfo& AInfo) {
  // After the loop an empty Rule means that nothing applied; if several rules did, it holds the
  // last one.
  AInfo.Rule.reset();
  for (const std::shared_ptr<TdxSpellCheckerAutoCorrectCustomRule>& rule : FRules) {
    if (!ApplyRule(rule, AInfo)) continue;
    AInfo.Rule = rule;
    if (rule->IsTerminating()) return;
  }
}

bool TdxSpellCheckerAutoCorrectEngine::DoAutoCorrect(TdxSpellCheckerAutoCorrectCustomRule* ARule,
                                                     TdxSpellCheckerAutoCorrectWordInfo& AInfo) {
  // Without a handler each change is accepted. A handler returning false drops this rule's change,
  // and Check goes on with the next rule.
  return !FOnCheckEvent || FOnCheckEvent(ARule, AInfo);
}

// A word right after a character that is not white space (a slash, a bracket) is
// part of something longer.
bool TdxSpellCheckerAutoCorrectEngine::BeginsWord(const TdxSpellCheckerAutoCorrectWordInfo& AInfo) {
  // The null test has to come first, since the position is dereferenced further down.
  if (AInfo.Word.empty() || !AInfo.WordPositionStart) return false;
  if (!TdxSpellCheckerPositions::IsGreater(AInfo.WordPositionStart, AreaStart(*FTextController, AInfo))) return true;
  return TdxCharacter::IsWhiteSpace(CharacterBefore(*FTextController, AInfo.WordPositionStart));
}

bool TdxSpellCheckerAutoCorrectEngine::ApplyRule(const std::shared_ptr<TdxSpellCheckerAutoCorrectCustomRule>& ARule,
                                                 TdxSpellCheckerAutoCorrectWordInfo& AInfo) {
  if (!ARule || !ARule->GetActive()) return false;
  // A LastKey of 0 means there is no key to test, so the delimiter condition is waived.
  if (AInfo.LastKey != 0 && !ARule->IsWordDelimiter(AInfo.LastKey)) return false;
  // The rule edits this copy, so a refusal by the rule or by the event leaves AInfo unchanged.
  TdxSpellCheckerAutoCorrectWordInfo copy = AInfo;
  if (!BeginsWord(copy) || !ARule->IsCheckWord(*FTextController, copy)) return false;
  // Measured after IsCheckWord, because the rule may have moved the finish position.
  const int32_t replaced =
      static_cast<int32_t>(FTextController->GetWord(copy.WordPositionStart, copy.WordPositionFinish).size());
  int32_t caretReturn = 0;
  if (copy.LastKey == u'\r') caretReturn = FIgnoreCaretReturn ? -1 : 1;
  // For "dont" becoming "don't" with the cursor at 4, this gives 4 + 5 - 4 + 1 = 6. After a
  // carriage return it is 7, or 5 when FIgnoreCaretReturn is set.
  copy.CursorLogPosition = AInfo.CursorLogPosition + static_cast<int32_t>(copy.Word.size()) - replaced + 1 + caretReturn;
  if (!DoAutoCorrect(ARule.get(), copy)) return false;
  AInfo = copy;
  return true;
}
