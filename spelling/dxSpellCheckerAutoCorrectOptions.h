#pragma once

#include "spelling/dxSpellChecker.Options.h"
#include "spelling/dxSpellCheckerCore.h"

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TdxStream;
class TdxSpellCheckerCustomAutoCorrectOptions;

// A list of words the auto-correct rules leave alone. The owner's add handler may
// rewrite or refuse what is added.
class TdxSpellCheckerAutoCorrectExceptions {
public:
  using TAddEvent = std::function<void(TdxSpellCheckerAutoCorrectExceptions*, std::u16string& AException, bool& AAllow)>;
  using TDeleteEvent =
      std::function<void(TdxSpellCheckerAutoCorrectExceptions*, const std::u16string& AException, bool& AAllow)>;

  explicit TdxSpellCheckerAutoCorrectExceptions(TdxSpellCheckerCustomAutoCorrectOptions* AOptions,
                                                TAddEvent AOnAdd = nullptr);

  // The index of the stored form; -1 when refused or empty.
  int32_t Add(const std::u16string& AException);
  void Clear();
  void Delete(int32_t AIndex);
  void Delete(const std::u16string& AException);
  // Case-sensitive; -1 when absent.
  int32_t Find(const std::u16string& AException) const;
  int32_t Count() const;
  // Raises EPlatformListError for an index out of range.
  std::u16string GetException(int32_t AIndex) const;
  void PopulateExceptions(std::vector<std::u16string>* AList) const;

  void LoadFromFile(const std::filesystem::path& AFileName);
  void LoadFromStream(TdxStream& AStream);
  void SaveToFile(const std::filesystem::path& AFileName) const;
  void SaveToStream(TdxStream& AStream) const;

  bool AutoInclude() const { return FAutoInclude; }
  void SetAutoInclude(bool AValue) { FAutoInclude = AValue; }
  TdxSpellCheckerCustomAutoCorrectOptions* Options() const { return FOptions; }

  TAddEvent OnAdd;
  TDeleteEvent OnDelete;

private:
  TdxSpellCheckerCustomAutoCorrectOptions* FOptions;
  bool FAutoInclude = true;
  mutable std::mutex FLock;
  std::vector<std::u16string> FList;
};

// The replacement list of auto-correct, with its XML files.
class TdxSpellCheckerAutoCorrectReplacementList : public TdxSpellCheckerReplacementList {
public:
  TdxSpellCheckerAutoCorrectReplacementList() : TdxSpellCheckerReplacementList(false) {}

  void LoadFromFile(const std::filesystem::path& AFileName);
  void LoadFromStream(TdxStream& AStream);
  void SaveToFile(const std::filesystem::path& AFileName) const;
  void SaveToStream(TdxStream& AStream) const;
};

// Which corrections run while typing, with their exception and replacement lists.
class TdxSpellCheckerCustomAutoCorrectOptions : public TdxSpellCheckerCustomOptions {
public:
  using TFlag = bool TdxSpellCheckerCustomAutoCorrectOptions::*;
  struct TFlagInfo {
    TFlag Field;
    bool Default;
    std::string_view Name;
  };
  static const TFlagInfo Flags[7];

  explicit TdxSpellCheckerCustomAutoCorrectOptions(TdxCustomSpellChecker* AOwner);

  bool Active() const { return FActive; }
  void SetActive(bool AValue);
  bool AutomaticallyUseSuggestions() const { return FAutomaticallyUseSuggestions; }
  void SetAutomaticallyUseSuggestions(bool AValue) { SetValue(FAutomaticallyUseSuggestions, AValue); }
  bool CorrectCapsLock() const { return FCorrectCapsLock; }
  void SetCorrectCapsLock(bool AValue) { SetValue(FCorrectCapsLock, AValue); }
  bool CorrectInitialCaps() const { return FCorrectInitialCaps; }
  void SetCorrectInitialCaps(bool AValue) { SetValue(FCorrectInitialCaps, AValue); }
  bool CorrectSentenceCaps() const { return FCorrectSentenceCaps; }
  void SetCorrectSentenceCaps(bool AValue) { SetValue(FCorrectSentenceCaps, AValue); }
  bool DisableCapsLock() const { return FDisableCapsLock; }
  void SetDisableCapsLock(bool AValue) { SetValue(FDisableCapsLock, AValue); }
  bool ReplaceTextAsYouType() const { return FReplaceTextAsYouType; }
  void SetReplaceTextAsYouType(bool AValue) { SetValue(FReplaceTextAsYouType, AValue); }

  TdxSpellCheckerAutoCorrectExceptions& FirstLetterExceptions() { return FFirstLetterExceptions; }
  TdxSpellCheckerAutoCorrectExceptions& InitialCapsExceptions() { return FInitialCapsExceptions; }
  TdxSpellCheckerAutoCorrectReplacementList& Replacements() { return FReplacements; }

  // Copies the flags, not the lists, and tells nobody.
  void Assign(const TdxSpellCheckerCustomAutoCorrectOptions& ASource);

protected:
  virtual void DoActiveChanged() = 0;

private:
  bool FActive = false;
  bool FAutomaticallyUseSuggestions = true;
  bool FCorrectCapsLock = true;
  bool FCorrectInitialCaps = true;
  bool FCorrectSentenceCaps = true;
  bool FDisableCapsLock = false;
  bool FReplaceTextAsYouType = true;
  TdxSpellCheckerAutoCorrectExceptions FFirstLetterExceptions;
  TdxSpellCheckerAutoCorrectExceptions FInitialCapsExceptions;
  TdxSpellCheckerAutoCorrectReplacementList FReplacements;
};

class TdxSpellCheckerAutoCorrectOptions : public TdxSpellCheckerCustomAutoCorrectOptions {
public:
  using TdxSpellCheckerCustomAutoCorrectOptions::TdxSpellCheckerCustomAutoCorrectOptions;

  // The replacement list's entry for AText, else its only suggestion when the
  // options allow suggestions and AText is letters only.
  virtual bool GetReplacement(const std::u16string& AText, std::u16string& AReplacement);

  std::function<void(TdxSpellCheckerAutoCorrectOptions*)> OnChanged;

protected:
  void DoActiveChanged() override;
  void DoChanged() override;
};

// The add handlers the auto-correct options install: abbreviations (letters, maybe a
// final full stop) are kept in lower case with a full stop; words with two initial
// capitals (letters, more than two) with exactly their first two letters in capitals.
void FirstLetterExceptionAdd(std::u16string& AException, bool& AAllow);
void InitialCapsExceptionAdd(std::u16string& AException, bool& AAllow);

// The base of the auto-correct rules: the options they serve and the characters
// that end a word.
class TdxSpellCheckerAutoCorrectCustomRule : public IdxSpellCheckerAutoCorrectCustomRule {
public:
  explicit TdxSpellCheckerAutoCorrectCustomRule(TdxSpellCheckerAutoCorrectOptions* AOptions);

  virtual bool GetActive() { return false; }
  virtual void AfterCorrect() {}
  virtual bool IsCheckWord(IdxSpellCheckTextController& ATextController, TdxSpellCheckerAutoCorrectWordInfo& AInfo) = 0;
  virtual bool IsTerminating() { return true; }
  virtual void Undo() {}
  bool IsWordDelimiter(char16_t AChar) const { return FWordDelimiters.find(AChar) != std::u16string::npos; }

  TdxSpellCheckerAutoCorrectOptions* Options() const { return FOptions; }
  const std::u16string& WordDelimiters() const { return FWordDelimiters; }
  void SetWordDelimiters(std::u16string AValue) { FWordDelimiters = std::move(AValue); }

protected:
  virtual void InitializeDelimiters();

private:
  TdxSpellCheckerAutoCorrectOptions* FOptions;
  std::u16string FWordDelimiters;
};
