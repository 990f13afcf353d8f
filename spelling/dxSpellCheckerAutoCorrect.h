#pragma once

// Auto-correct of the word just typed: a fixed list of rules (replacement list, Caps
// Lock typed by mistake, two initial capitals, the first word of a sentence) run over
// a word record through a text controller when a delimiter follows the word.

#include "spelling/dxSpellChecker.h"
#include "spelling/dxSpellCheckerAutoCorrectOptions.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The replacement list's text for the word; not terminating, so the case rules
// still see the replaced word.
class TdxSpellCheckerCorrectReplaceTextAsYouTypeRule : public TdxSpellCheckerAutoCorrectCustomRule {
public:
  explicit TdxSpellCheckerCorrectReplaceTextAsYouTypeRule(TdxSpellCheckerAutoCorrectOptions* AOptions);
  bool GetActive() override;
  bool IsCheckWord(IdxSpellCheckTextController& ATextController, TdxSpellCheckerAutoCorrectWordInfo& AInfo) override;
  bool IsTerminating() override { return false; }

  // AReplacement in the case the word was typed in, as far as its own case allows.
  static std::u16string ReplacementCase(const std::u16string& AWord, const std::u16string& AReplacement);

protected:
  void InitializeDelimiters() override;
};

// "cAPS" typed with Caps Lock on becomes "Caps"; Caps Lock may be switched off after.
class TdxSpellCheckerCorrectCapsLockRule : public TdxSpellCheckerAutoCorrectCustomRule {
public:
  using TdxSpellCheckerAutoCorrectCustomRule::TdxSpellCheckerAutoCorrectCustomRule;
  bool GetActive() override;
  bool IsCheckWord(IdxSpellCheckTextController& ATextController, TdxSpellCheckerAutoCorrectWordInfo& AInfo) override;
  void AfterCorrect() override;
};

// "THe" becomes "The" unless it is an initial-caps exception; undo makes it one.
class TdxSpellCheckerCorrectInitialCapsRule : public TdxSpellCheckerAutoCorrectCustomRule {
public:
  using TdxSpellCheckerAutoCorrectCustomRule::TdxSpellCheckerAutoCorrectCustomRule;
  bool GetActive() override;
  bool IsCheckWord(IdxSpellCheckTextController& ATextController, TdxSpellCheckerAutoCorrectWordInfo& AInfo) override;
  void Undo() override;

private:
  std::u16string FPrevWord;
};

// The first word of a sentence gets a capital, except after an abbreviation that is
// a first-letter exception; undo makes the abbreviation before it one.
class TdxSpellCheckerCorrectSentenceCapsRule : public TdxSpellCheckerAutoCorrectCustomRule {
public:
  explicit TdxSpellCheckerCorrectSentenceCapsRule(TdxSpellCheckerAutoCorrectOptions* AOptions);
  bool GetActive() override;
  bool IsCheckWord(IdxSpellCheckTextController& ATextController, TdxSpellCheckerAutoCorrectWordInfo& AInfo) override;
  void Undo() override;

private:
  bool IsSentenceStart(IdxSpellCheckTextController& ATextController, const TdxSpellCheckerAutoCorrectWordInfo& AInfo);
  bool IsFirstLetterException(const std::u16string& AWord);

  std::u16string FPrevWord;
  std::u16string FSentenceDelimiters;
};

class TdxSpellCheckerAutoCorrectEngine : public TdxSpellCheckerPersistent {
public:
  // May refuse the correction or change the record.
  using TCheckEvent = std::function<bool(TdxSpellCheckerAutoCorrectCustomRule* ARule,
                                         TdxSpellCheckerAutoCorrectWordInfo& AInfo)>;

  TdxSpellCheckerAutoCorrectEngine(TdxCustomSpellChecker* ASpellChecker, IdxSpellCheckTextController* ATextController);
  virtual ~TdxSpellCheckerAutoCorrectEngine() = default;

  // Every rule in order; AInfo.Rule names the last that applied.
  void Check(TdxSpellCheckerAutoCorrectWordInfo& AInfo);

  IdxSpellCheckTextController* TextController() const { return FTextController; }
  void SetTextController(IdxSpellCheckTextController* AValue) { FTextController = AValue; }
  bool IgnoreCaretReturn() const { return FIgnoreCaretReturn; }
  void SetIgnoreCaretReturn(bool AValue) { FIgnoreCaretReturn = AValue; }
  void SetOnCheckEvent(TCheckEvent AValue) { FOnCheckEvent = std::move(AValue); }
  int32_t RuleCount() const { return static_cast<int32_t>(FRules.size()); }
  TdxSpellCheckerAutoCorrectCustomRule* Rules(int32_t AIndex) const { return FRules[AIndex].get(); }

protected:
  virtual bool DoAutoCorrect(TdxSpellCheckerAutoCorrectCustomRule* ARule, TdxSpellCheckerAutoCorrectWordInfo& AInfo);
  virtual void InitializeRules();

private:
  bool ApplyRule(const std::shared_ptr<TdxSpellCheckerAutoCorrectCustomRule>& ARule,
                 TdxSpellCheckerAutoCorrectWordInfo& AInfo);
  bool BeginsWord(const TdxSpellCheckerAutoCorrectWordInfo& AInfo);

  IdxSpellCheckTextController* FTextController;
  std::vector<std::shared_ptr<TdxSpellCheckerAutoCorrectCustomRule>> FRules;
  bool FIgnoreCaretReturn = false;
  TCheckEvent FOnCheckEvent;
};
