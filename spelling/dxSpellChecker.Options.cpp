/*
 * Keeps the settings that steer spell checking and reports changes to them. The spelling flags are
 * reached through a table of member pointers, and reading, setting, copying and rule building hold
 * the owner's checking lock, so a rule list is built from one consistent set of flags. The
 * as-you-type settings take no lock here. In both families a setter given a new value ends in
 * Changed, which runs the subscribed handlers first and the single OnChanged callback after them.
 */
#include "spelling/dxSpellChecker.Options.h"

#include "spelling/dxSpellChecker.h"
#include "spelling/dxSpellCheckerManagers.h"
#include "spelling/dxSpellCheckerRules.h"

#include <mutex>
#include <optional>

// Spelling options

const TdxSpellCheckerSpellingOptions::TFlagInfo TdxSpellCheckerSpellingOptions::Flags[9] = {
    {&TdxSpellCheckerSpellingOptions::FIgnoreMixedCaseWords, true, "IgnoreMixedCaseWords"},
    {&TdxSpellCheckerSpellingOptions::FIgnoreUpperCaseWords, true, "IgnoreUpperCaseWords"},
    {&TdxSpellCheckerSpellingOptions::FIgnoreMarkupTags, true, "IgnoreMarkupTags"},
    {&TdxSpellCheckerSpellingOptions::FIgnoreRepeatedWords, false, "IgnoreRepeatedWords"},
    {&TdxSpellCheckerSpellingOptions::FCheckSelectedTextFirst, true, "CheckSelectedTextFirst"},
    {&TdxSpellCheckerSpellingOptions::FIgnoreUrls, true, "IgnoreUrls"},
    {&TdxSpellCheckerSpellingOptions::FCheckFromCursorPos, false, "CheckFromCursorPos"},
    {&TdxSpellCheckerSpellingOptions::FIgnoreEmails, true, "IgnoreEmails"},
    {&TdxSpellCheckerSpellingOptions::FIgnoreWordsWithNumbers, true, "IgnoreWordsWithNumbers"},
};

namespace {

// The owner's checking lock, or nothing for options without an owner.
std::optional<std::unique_lock<std::recursive_mutex>> LockChecking(TdxCustomSpellChecker* AOwner) {
  if (!AOwner) return std::nullopt;
  // The mutex is recursive, so a thread that holds it may lock it again: Assign does so through
  // GetFlag when both objects share an owner.
  return std::unique_lock(AOwner->CheckingLock());
}

}  // namespace

TdxSpellCheckerSpellingOptions::TdxSpellCheckerSpellingOptions(TdxCustomSpellChecker* AOwner)
    : TdxSpellCheckerCustomOptions(AOwner) {
  for (const TFlagInfo& flag : Flags) this->*flag.Field = flag.Default;
}

bool TdxSpellCheckerSpellingOptions::GetFlag(TFlag AFlag) const {
  auto lock = LockChecking(Owner());
  return this->*AFlag;
}

void TdxSpellCheckerSpellingOptions::SetFlag(TFlag AFlag, bool AValue) {
  {
    auto lock = LockChecking(Owner());
    if (this->*AFlag == AValue) return;
    this->*AFlag = AValue;
  }
  // The block above has released its lock by now, so SetFlag itself does not hold it while
  // handlers run.
  Changed();
}

void TdxSpellCheckerSpellingOptions::Assign(const TdxSpellCheckerSpellingOptions& ASource) {
  auto lock = LockChecking(Owner());
  for (const TFlagInfo& flag : Flags) this->*flag.Field = ASource.GetFlag(flag.Field);
}

void TdxSpellCheckerSpellingOptions::PopulateRules(TdxSpellCheckerRules& ARules,
                                                   IdxSpellCheckerCheckModeHelper* AHelper) {
  if (!AHelper) return;
  auto lock = LockChecking(Owner());
  // The test is inverted here: this rule goes in when its flag is off. The default flags give
  // seven rules, this one first and the word-exists rule last.
  if (!FIgnoreRepeatedWords) ARules.Add(std::make_unique<TdxSpellCheckerRepeatedWordsRule>(AHelper));
  if (FIgnoreEmails) ARules.Add(std::make_unique<TdxSpellCheckerIgnoreEmailRule>(AHelper));
  if (FIgnoreMixedCaseWords) ARules.Add(std::make_unique<TdxSpellCheckerIgnoreMixedCaseWordsRule>(AHelper));
  if (FIgnoreUpperCaseWords) ARules.Add(std::make_unique<TdxSpellCheckerIgnoreUpperCaseWordsRule>(AHelper));
  if (FIgnoreUrls) ARules.Add(std::make_unique<TdxSpellCheckerIgnoreUrlRule>(AHelper));
  if (FIgnoreWordsWithNumbers) ARules.Add(std::make_unique<TdxSpellCheckerIgnoreWordsWithNumbersRule>(AHelper));
  ARules.Add(std::make_unique<TdxSpellCheckerWordExistsRule>(AHelper));
}

void TdxSpellCheckerSpellingOptions::DoChanged() {
  TdxSpellCheckerCustomOptions::DoChanged();
  if (OnChanged) OnChanged(this);
}

// Check-as-you-type options

void TdxSpellCheckerCustomCheckAsYouTypeOptions::SetActive(bool AValue) {
  if (FActive == AValue) return;
  FActive = AValue;
  // The new state is already stored, so code reached from here reads it; the general change
  // handlers run afterwards.
  DoActiveChanged();
  Changed();
}

void TdxSpellCheckerCustomCheckAsYouTypeOptions::Assign(const TdxSpellCheckerCustomCheckAsYouTypeOptions& ASource) {
  FPopupMenuItems = ASource.FPopupMenuItems;
  FSuggestionCount = ASource.FSuggestionCount;
  FUnderlineColor = ASource.FUnderlineColor;
  FUnderlineStyle = ASource.FUnderlineStyle;
  Changed();
}

void TdxSpellCheckerCheckAsYouTypeOptions::Notification(IdxUnknown* AComponent) {
  // Clearing through the setter makes subscribers hear that the menu is gone.
  if (AComponent && AComponent == FPopupMenu) SetPopupMenu(nullptr);
}

void TdxSpellCheckerCheckAsYouTypeOptions::Assign(const TdxSpellCheckerCheckAsYouTypeOptions& ASource) {
  FPopupMenu = ASource.FPopupMenu;
  FModifyControlPopupMenu = ASource.FModifyControlPopupMenu;
  // Comes last because the base Assign fires Changed: handlers then find the menu fields copied
  // too, and get one report for the whole copy.
  TdxSpellCheckerCustomCheckAsYouTypeOptions::Assign(ASource);
}

void TdxSpellCheckerCheckAsYouTypeOptions::DoActiveChanged() {
  if (Owner()) Owner()->CheckAsYouTypeManager()->DoActiveChanged();
}

void TdxSpellCheckerCheckAsYouTypeOptions::DoChanged() {
  TdxSpellCheckerCustomOptions::DoChanged();
  if (OnChanged) OnChanged(this);
}
