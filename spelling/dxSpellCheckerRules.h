#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

enum class TdxSpellCheckerSpellingCode : uint8_t { scNoError, scMisspelled, scRepeatedWords };

// What the rules ask of the walk that judges a word.
class IdxSpellCheckerCheckModeHelper {
public:
  virtual ~IdxSpellCheckerCheckModeHelper() = default;
  // The last correct word before the word being judged.
  virtual std::u16string GetPrevWord() = 0;
  // Whether any active dictionary knows the word.
  virtual bool WordExists(const std::u16string& AWord) = 0;
};

// One judgement: an explicit rule accepts a word, an implicit one may reject it.
// The helper outlives the rules built for it.
class TdxSpellCheckerRule {
public:
  explicit TdxSpellCheckerRule(IdxSpellCheckerCheckModeHelper* ATextHelper) : FTextHelper(ATextHelper) {}
  virtual ~TdxSpellCheckerRule() = default;

  virtual bool Explicit() const { return true; }
  virtual TdxSpellCheckerSpellingCode GetErrorCode() const { return TdxSpellCheckerSpellingCode::scNoError; }
  virtual bool CanApply(const std::u16string& AWord) = 0;

protected:
  IdxSpellCheckerCheckModeHelper* FTextHelper;
};

class TdxSpellCheckerIgnoreUrlRule : public TdxSpellCheckerRule {
public:
  using TdxSpellCheckerRule::TdxSpellCheckerRule;
  bool CanApply(const std::u16string& AWord) override;
};

class TdxSpellCheckerIgnoreEmailRule : public TdxSpellCheckerRule {
public:
  using TdxSpellCheckerRule::TdxSpellCheckerRule;
  bool CanApply(const std::u16string& AWord) override;
};

class TdxSpellCheckerIgnoreUpperCaseWordsRule : public TdxSpellCheckerRule {
public:
  using TdxSpellCheckerRule::TdxSpellCheckerRule;
  bool CanApply(const std::u16string& AWord) override;
};

class TdxSpellCheckerIgnoreMixedCaseWordsRule : public TdxSpellCheckerRule {
public:
  using TdxSpellCheckerRule::TdxSpellCheckerRule;
  bool CanApply(const std::u16string& AWord) override;
};

class TdxSpellCheckerIgnoreWordsWithNumbersRule : public TdxSpellCheckerRule {
public:
  using TdxSpellCheckerRule::TdxSpellCheckerRule;
  bool CanApply(const std::u16string& AWord) override;
};

class TdxSpellCheckerWordExistsRule : public TdxSpellCheckerRule {
public:
  using TdxSpellCheckerRule::TdxSpellCheckerRule;
  bool CanApply(const std::u16string& AWord) override { return FTextHelper->WordExists(AWord); }
};

// Rejects a word equal, ignoring case, to the previous one.
class TdxSpellCheckerRepeatedWordsRule : public TdxSpellCheckerRule {
public:
  using TdxSpellCheckerRule::TdxSpellCheckerRule;
  bool Explicit() const override { return false; }
  TdxSpellCheckerSpellingCode GetErrorCode() const override { return TdxSpellCheckerSpellingCode::scRepeatedWords; }
  bool CanApply(const std::u16string& AWord) override;
};

// The rules in order and the code of the last judgement. A word is valid when an
// explicit rule accepts it and no implicit rule rejects it; an empty list accepts nothing.
class TdxSpellCheckerRules {
public:
  void Add(std::unique_ptr<TdxSpellCheckerRule> ARule) { FItems.push_back(std::move(ARule)); }
  void Clear() { FItems.clear(); }
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  TdxSpellCheckerRule* Items(int32_t AIndex) const { return FItems[AIndex].get(); }

  bool IsValid(const std::u16string& AWord);
  bool IsValidExplicit(const std::u16string& AWord);
  bool IsValidImplicit(const std::u16string& AWord);
  TdxSpellCheckerRule* FindRule(const std::u16string& AWord) const;
  // From AIndex on, the first rule of class TRule or a subclass; AIndex becomes its index.
  template <class TRule>
  TRule* FindNextRuleByClass(int32_t& AIndex) const {
    for (int32_t i = std::max(AIndex, 0); i < Count(); ++i)
      if (auto* rule = dynamic_cast<TRule*>(FItems[i].get())) {
        AIndex = i;
        return rule;
      }
    return nullptr;
  }
  TdxSpellCheckerSpellingCode ErrorCode() const { return FErrorCode; }

private:
  std::vector<std::unique_ptr<TdxSpellCheckerRule>> FItems;
  TdxSpellCheckerSpellingCode FErrorCode = TdxSpellCheckerSpellingCode::scNoError;
};
