#include "spelling/dxSpellCheckerRules.h"

#include "platform/Platform.Character.h"
#include "spelling/dxSpellCheckerUtils.h"

#include <algorithm>

bool TdxSpellCheckerIgnoreUrlRule::CanApply(const std::u16string& AWord) { return IsUrl(AWord); }

bool TdxSpellCheckerIgnoreEmailRule::CanApply(const std::u16string& AWord) { return IsMail(AWord); }

bool TdxSpellCheckerIgnoreUpperCaseWordsRule::CanApply(const std::u16string& AWord) {
  return GetWordCapitalizationType(AWord) == TdxCapitalizationType::ctUpper;
}

bool TdxSpellCheckerIgnoreMixedCaseWordsRule::CanApply(const std::u16string& AWord) {
  const TdxCapitalizationType type = GetWordCapitalizationType(AWord);
  return type == TdxCapitalizationType::ctMixedCapitalized || type == TdxCapitalizationType::ctMixed;
}

bool TdxSpellCheckerIgnoreWordsWithNumbersRule::CanApply(const std::u16string& AWord) {
  return std::any_of(AWord.begin(), AWord.end(), TdxCharacter::IsDigit);
}

bool TdxSpellCheckerRepeatedWordsRule::CanApply(const std::u16string& AWord) {
  return !TdxCharacter::SameText(AWord, FTextHelper->GetPrevWord(), GetDefaultLanguage());
}

bool TdxSpellCheckerRules::IsValid(const std::u16string& AWord) {
  return IsValidExplicit(AWord) && IsValidImplicit(AWord);
}

bool TdxSpellCheckerRules::IsValidExplicit(const std::u16string& AWord) {
  FErrorCode = TdxSpellCheckerSpellingCode::scMisspelled;
  for (const auto& rule : FItems)
    if (rule->Explicit() && rule->CanApply(AWord)) {
      FErrorCode = rule->GetErrorCode();
      return true;
    }
  return false;
}

bool TdxSpellCheckerRules::IsValidImplicit(const std::u16string& AWord) {
  FErrorCode = TdxSpellCheckerSpellingCode::scNoError;
  for (const auto& rule : FItems)
    if (!rule->Explicit() && !rule->CanApply(AWord)) {
      FErrorCode = rule->GetErrorCode();
      return false;
    }
  return true;
}

TdxSpellCheckerRule* TdxSpellCheckerRules::FindRule(const std::u16string& AWord) const {
  for (const auto& rule : FItems)
    if (rule->CanApply(AWord)) return rule.get();
  return nullptr;
}
