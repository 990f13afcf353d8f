/*
 * Lets spelling check tests run without a window by putting a script in place of the spelling
 * dialog and the message boxes. While a TScriptedSpellingDialog lives, the check mode calls it in
 * place of a form; it notes the current error, applies the next answer and moves on until no error
 * is left. Tests fill the answers beforehand, with ChangeTo and ChangeAllTo for the common ones,
 * and compare the recorded errors afterwards.
 */
#pragma once

#include "platform/Platform.Dialogs.h"
#include "spelling/dxSpellChecker.Options.h"
#include "spelling/dxSpellCheckerCheckModes.h"
#include "SpellingTestSupport.h"
#include "platform/Platform.Unicode.h"

#include <ostream>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmo::test {

// One error as the dialog saw it.
struct TFoundError {
  // Start and Finish form a half-open range, as the printed form "[start, finish)" shows.
  std::u16string Word;
  int32_t Start = 0;
  int32_t Finish = 0;
  TdxSpellCheckerSpellingCode Code = TdxSpellCheckerSpellingCode::scMisspelled;
  bool operator==(const TFoundError&) const = default;
};

inline std::ostream& operator<<(std::ostream& AStream, const TFoundError& AError) {
  return AStream << Utf16ToUtf8(AError.Word) << " [" << AError.Start << ", " << AError.Finish << ") code "
                 << static_cast<int>(AError.Code);
}

using TDialogAnswer = std::function<void(TdxSpellCheckerDialogCheckMode&)>;

// A spelling dialog driven by a script: it records every error it stands on and
// answers with the next step (Ignore once the script has run out); the dialog ends
// with OK when the walk found nothing more.
class TScriptedSpellingDialog {
public:
  // Both form types lead to the same script, so a test need not care which one the checker is set
  // to. The registered functions hold this, which is why the object can't be copied and must
  // outlive the check.
  TScriptedSpellingDialog() {
    for (auto formType : {TdxSpellCheckerSpellingFormType::sftOutlook, TdxSpellCheckerSpellingFormType::sftWord})
      SetSpellCheckerSpellingDialog(formType, [this](TdxSpellCheckerDialogCheckMode& AMode) { return Run(AMode); });
    SetMessageBox(Boxes);
  }
  // Takes the script out of the global registrations, which would otherwise call a destroyed
  // object.
  ~TScriptedSpellingDialog() {
    for (auto formType : {TdxSpellCheckerSpellingFormType::sftOutlook, TdxSpellCheckerSpellingFormType::sftWord})
      SetSpellCheckerSpellingDialog(formType, nullptr);
    SetMessageBox(nullptr);
  }
  TScriptedSpellingDialog(const TScriptedSpellingDialog&) = delete;
  TScriptedSpellingDialog& operator=(const TScriptedSpellingDialog&) = delete;

  // Used from the front, one for each error. An answer may cause later errors to vanish, as a
  // change of all occurrences can, and then some entries stay unused.
  std::deque<TDialogAnswer> Answers;
  std::vector<TFoundError> Found;
  std::shared_ptr<TdxScriptedDialogs> Boxes = std::make_shared<TdxScriptedDialogs>();

private:
  // The mode already stands on its first error when this is called, hence the loop that tests at
  // the end. The error is recorded before the answer runs, because an answer may change the text
  // and with it the word and its positions.
  int32_t Run(TdxSpellCheckerDialogCheckMode& AMode) {
    do {
      Found.push_back({AMode.MisspelledWord(), AMode.MisspellingStart()->ToInteger(),
                       AMode.MisspellingFinish()->ToInteger(), AMode.LastCode()});
      TDialogAnswer answer = [](TdxSpellCheckerDialogCheckMode& AMode) { AMode.Ignore(); };
      if (!Answers.empty()) {
        // Taken out of the queue before it runs, so an answer may itself add further answers.
        answer = std::move(Answers.front());
        Answers.pop_front();
      }
      answer(AMode);
    } while (AMode.GetNextMisspelledWord());
    return TdxCustomSpellChecker::ModalResultOk;
  }
};

inline TDialogAnswer ChangeAllTo(std::u16string AWord) {
  // The word is captured by value, since the answer runs long after this call has returned.
  return [AWord](TdxSpellCheckerDialogCheckMode& AMode) { AMode.ChangeAll(AWord); };
}

inline TDialogAnswer ChangeTo(std::u16string AWord) {
  return [AWord](TdxSpellCheckerDialogCheckMode& AMode) { AMode.Change(AWord); };
}

// Keeps the order of discovery and any repeats, so a word met twice appears twice.
inline std::vector<std::u16string> FoundWords(const std::vector<TFoundError>& AErrors) {
  std::vector<std::u16string> words;
  for (const TFoundError& error : AErrors) words.push_back(error.Word);
  return words;
}

}  // namespace velmo::test
