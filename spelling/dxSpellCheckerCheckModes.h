#pragma once

#include "spelling/dxSpellChecker.h"
#include "spelling/dxSpellCheckerRules.h"
#include "spelling/dxSpellCheckerUndo.h"

#include <functional>
#include <memory>
#include <string>


// Walks the words of one text from the spelling start to the spelling finish and
// stops at the next wrong one. The background check uses it as it is.
class TdxSpellCheckerAbstractCheckMode : public IdxSpellCheckerCheckModeHelper {
public:
  explicit TdxSpellCheckerAbstractCheckMode(TdxCustomSpellChecker* AOwner) : FSpellChecker(AOwner) {}
  // Tells the spell checker to forget this mode as the helper of its rules.
  ~TdxSpellCheckerAbstractCheckMode() override;
  TdxSpellCheckerAbstractCheckMode(const TdxSpellCheckerAbstractCheckMode&) = delete;
  TdxSpellCheckerAbstractCheckMode& operator=(const TdxSpellCheckerAbstractCheckMode&) = delete;

  // The next wrong word: true with its range current, false at the end.
  virtual bool GetNextMisspelledWord();
  // Goes on after the current word, which the next one is compared with: a word
  // passed over stands between its neighbours, so they do not repeat each other.
  virtual void Skip();

  std::u16string GetPrevWord() override { return FPrevWord; }
  bool WordExists(const std::u16string& AWord) override;

  TdxCustomSpellChecker* SpellChecker() const { return FSpellChecker; }
  IdxSpellCheckTextController* Controller() const { return FController; }
  void SetController(IdxSpellCheckTextController* AValue) { FController = AValue; }
  const std::shared_ptr<IdxSpellCheckerIgnoreList>& IgnoreOnceList() const { return FIgnoreOnceList; }
  void SetIgnoreOnceList(std::shared_ptr<IdxSpellCheckerIgnoreList> AValue) { FIgnoreOnceList = std::move(AValue); }
  const IdxSpellCheckerPositionPtr& SpellingStart() const { return FSpellingStart; }
  void SetSpellingStart(IdxSpellCheckerPositionPtr AValue) { FSpellingStart = std::move(AValue); }
  const IdxSpellCheckerPositionPtr& SpellingFinish() const { return FSpellingFinish; }
  void SetSpellingFinish(IdxSpellCheckerPositionPtr AValue) { FSpellingFinish = std::move(AValue); }
  const IdxSpellCheckerPositionPtr& MisspellingStart() const { return FMisspellingStart; }
  void SetMisspellingStart(IdxSpellCheckerPositionPtr AValue) { FMisspellingStart = std::move(AValue); }
  const IdxSpellCheckerPositionPtr& MisspellingFinish() const { return FMisspellingFinish; }
  void SetMisspellingFinish(IdxSpellCheckerPositionPtr AValue) { FMisspellingFinish = std::move(AValue); }
  const std::u16string& MisspelledWord() const { return FMisspelledWord; }
  const std::u16string& PrevWord() const { return FPrevWord; }
  void SetPrevWord(std::u16string AValue) { FPrevWord = std::move(AValue); }
  TdxSpellCheckerSpellingCode LastCode() const { return FLastCode; }
  const std::u16string& MeaningfulCharacters() const { return FMeaningfulCharacters; }

protected:
  virtual TdxSpellCheckerSpellingCode CheckWord(const std::u16string& AWord);
  virtual bool GetNextWord(std::u16string& AWord);
  // True when the word is correct; trims it and narrows its range first.
  virtual bool InternalCheckWord(std::u16string& AWord);
  // True when the word was dealt with without a question (ignored, changed, deleted).
  virtual bool InternalProcessWord(const std::u16string& AWord);
  virtual bool IsNeedIgnoreWord(const std::u16string& AWord);
  virtual void UpdateMeaningfulCharacters();
  // True when the spelling area was changed and the walk goes on.
  virtual bool ValidateSpellingBounds() { return false; }

  TdxCustomSpellChecker* FSpellChecker;
  IdxSpellCheckTextController* FController = nullptr;
  std::shared_ptr<IdxSpellCheckerIgnoreList> FIgnoreOnceList;
  IdxSpellCheckerPositionPtr FSpellingStart;
  IdxSpellCheckerPositionPtr FSpellingFinish;
  IdxSpellCheckerPositionPtr FMisspellingStart;
  IdxSpellCheckerPositionPtr FMisspellingFinish;
  std::u16string FMisspelledWord;
  std::u16string FPrevWord;
  TdxSpellCheckerSpellingCode FLastCode = TdxSpellCheckerSpellingCode::scNoError;
  std::u16string FMeaningfulCharacters;

private:
  void TrimMisspelledWord(std::u16string& AWord);
};

// The walk over an editing control through its adapter, with the user's answers.
// Made through CreateCheckMode, which runs the steps that need the derived class.
class TdxSpellCheckerCustomCheckMode : public TdxSpellCheckerAbstractCheckMode {
public:
  TdxSpellCheckerCustomCheckMode(TdxCustomSpellChecker* AOwner, std::shared_ptr<IdxSpellCheckerAdapter> AAdapter);

  // Takes the ignore-once list, the selection and the text controller.
  virtual void Initialize();

  bool GetNextMisspelledWord() override;
  virtual void Add();
  virtual bool CanUndo() { return false; }
  virtual void Change(const std::u16string& AWord);
  virtual void ChangeAll(const std::u16string& AWord);
  // Removes the word with the separator before it (a repeated word).
  virtual void Delete();
  virtual void DeleteAll();
  virtual std::unique_ptr<TdxSpellCheckerSuggestionList> GetSuggestions(const std::u16string& AWord);
  virtual void Ignore();
  virtual void IgnoreAll();
  virtual void UndoLast() {}
  virtual void UpdateByDictionary() {}

  IdxSpellCheckerAdapter* Adapter() const { return FAdapter.get(); }

protected:
  virtual void CreateTextController();
  virtual bool IsNeedChangeWord(const std::u16string& AWord, std::u16string& AReplacement);
  virtual bool IsNeedDeleteWord(const std::u16string& AWord);
  virtual void RestoreSelection() {}
  virtual void StoreSelection() {}
  virtual void SelectMisspelledWord();
  virtual void UpdateTextInfo();
  bool InternalProcessWord(const std::u16string& AWord) override;
  void ReplaceWord(IdxSpellCheckerPositionPtr& AStart, IdxSpellCheckerPositionPtr& AFinish,
                   const std::u16string& AWord, const std::u16string& APrevWord);

  std::shared_ptr<IdxSpellCheckerAdapter> FAdapter;
  std::shared_ptr<IdxSpellCheckTextController> FOwnedController;
};

template <class TMode>
std::unique_ptr<TMode> CreateCheckMode(TdxCustomSpellChecker* AOwner, std::shared_ptr<IdxSpellCheckerAdapter> AAdapter) {
  auto mode = std::make_unique<TMode>(AOwner, std::move(AAdapter));
  mode->Initialize();
  return mode;
}

// The walk of a spelling dialog: the selection or the text from the cursor first,
// wrapping around, with undo.
class TdxSpellCheckerDialogCheckMode : public TdxSpellCheckerCustomCheckMode {
public:
  using TdxSpellCheckerCustomCheckMode::TdxSpellCheckerCustomCheckMode;
  // Gives the control back its selection and its hide-selection setting.
  ~TdxSpellCheckerDialogCheckMode() override;

  void Initialize() override;
  bool CanUndo() override { return FUndoManager.Count() > 0; }
  void Change(const std::u16string& AWord) override;
  void Ignore() override;
  void UndoLast() override;
  bool IsCheckingSelectedText() const;
  // The dialog's modal result: 1 OK, 2 Cancel.
  virtual int32_t ShowDialog();

  int32_t CheckedRange() const { return FCheckedRange; }
  const TdxSpellCheckerUndoManager& UndoManager() const { return FUndoManager; }

protected:
  void CreateTextController() override;
  void RestoreSelection() override;
  void StoreSelection() override;
  bool ValidateSpellingBounds() override;
  void ValidateSpellingBoundsAfterUndo();
  void SetBeforeSelectionBounds(const IdxSpellCheckerPositionPtr& APosition);
  int32_t ShowFormDialog(TdxSpellCheckerSpellingFormType AFormType);

  TdxSpellCheckerUndoManager FUndoManager;

private:
  bool IsCheckingFromCursor() const;

  int32_t FCheckedRange = 0;  // 0 all or from the cursor, 1 before it after wrapping, 2 selection, 3 after it
  bool FSaveHideSelection = false;
  IdxSpellCheckerPositionPtr FSaveSelStart;
  IdxSpellCheckerPositionPtr FSaveSelFinish;
  bool FSelectionSaved = false;
};

class TdxSpellCheckerOutlookCheckMode : public TdxSpellCheckerDialogCheckMode {
public:
  using TdxSpellCheckerDialogCheckMode::TdxSpellCheckerDialogCheckMode;
  int32_t ShowDialog() override { return ShowFormDialog(TdxSpellCheckerSpellingFormType::sftOutlook); }
};

// The sentence around the current wrong word.
struct TdxSpellCheckerSentence {
  IdxSpellCheckerPositionPtr MisspelledWordPositionFinish;
  int32_t MisspelledWordPositionInText = 0;
  IdxSpellCheckerPositionPtr MisspelledWordPositionStart;
  IdxSpellCheckerPositionPtr TextPositionFinish;
  IdxSpellCheckerPositionPtr TextPositionStart;
  std::u16string Text;
};

class TdxSpellCheckerWordCheckMode : public TdxSpellCheckerDialogCheckMode {
public:
  using TdxSpellCheckerDialogCheckMode::TdxSpellCheckerDialogCheckMode;
  int32_t ShowDialog() override { return ShowFormDialog(TdxSpellCheckerSpellingFormType::sftWord); }
  TdxSpellCheckerSentence GetMisspelledSentence();
  // The user rewrote the sentence: it replaces the old one, which is checked again.
  virtual void ChangeSentence(const std::u16string& ASentence);
};

// The spelling dialogs by form type. A dialog drives the mode it is given (which
// stands on the first wrong word) and answers its modal result; without one the
// check is cancelled.
using TdxSpellCheckerSpellingDialog = std::function<int32_t(TdxSpellCheckerDialogCheckMode& AMode)>;
void SetSpellCheckerSpellingDialog(TdxSpellCheckerSpellingFormType AFormType, TdxSpellCheckerSpellingDialog ADialog);

// The helper of a word judged outside any text: no previous word.
class TdxSpellCheckerSingleWordParser : public IdxSpellCheckerCheckModeHelper {
public:
  explicit TdxSpellCheckerSingleWordParser(TdxCustomSpellChecker* ASpellChecker) : FSpellChecker(ASpellChecker) {}
  ~TdxSpellCheckerSingleWordParser() override;
  TdxSpellCheckerSingleWordParser(const TdxSpellCheckerSingleWordParser&) = delete;
  TdxSpellCheckerSingleWordParser& operator=(const TdxSpellCheckerSingleWordParser&) = delete;

  std::u16string GetPrevWord() override { return {}; }
  bool WordExists(const std::u16string& AWord) override;

private:
  TdxCustomSpellChecker* FSpellChecker;
};
