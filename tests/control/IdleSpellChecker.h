/*
 * Implements the spell checker interface with bodies that do nothing: queries answer null, false
 * or an empty list, and actions have no effect. No handler, word or ignore list is stored, so no
 * call changes the answer to a later one, and registering and unregistering may come in any order.
 */
#pragma once

#include "spelling/dxSpellCheckerCore.h"

#include <string>
#include <vector>

namespace velmo::test {

// A spell checker that checks nothing and suggests nothing: for tests where only its
// registration matters, or that override the little they need.
class TIdleSpellChecker : public IdxUnknown, public IdxSpellChecker3 {
public:
  // A test whose path reads these options must cope with null or override this.
  TdxSpellCheckerCustomAutoCorrectOptions* GetAutoCorrectOptions() override { return nullptr; }
  TdxSpellCheckerCustomCheckAsYouTypeOptions* GetCheckAsYouTypeOptions() override { return nullptr; }
  bool AutoCorrect(IdxUnknown*, IdxSpellCheckTextController&, TdxSpellCheckerAutoCorrectWordInfo&) override {
    return false;
  }
  // The callback is never called, so a test must not wait for it.
  bool CheckAsync(IdxUnknown*, IdxSpellCheckTextController&, const IdxSpellCheckerPositionPtr&,
                  const IdxSpellCheckerPositionPtr&, const TdxSpellCheckerCheckAsyncCallback&,
                  const std::u16string&) override {
    return false;
  }
  void Check(IdxUnknown*) override {}
  std::vector<std::u16string> GetSuggestionsEx(const std::u16string&) override { return {}; }
  bool IsDialogCheckMode() override { return false; }
  void AddWordToUserDictionary(const std::u16string&) override {}
  bool HasEnabledUserDictionary() override { return false; }
  void IgnoreOnce(IdxUnknown*, const std::u16string&, const IdxSpellCheckerPositionPtr&,
                  const IdxSpellCheckerPositionPtr&) override {}
  void IgnoreAll(IdxUnknown*, const std::u16string&) override {}
  // The handler is dropped and the token is 0 for every caller, so tokens cannot tell
  // registrations apart.
  TdxNotifyEvent::TToken AddDialogCheckModeChangeHandler(TdxNotifyEvent::THandler) override { return 0; }
  void RemoveDialogCheckModeChangeHandler(TdxNotifyEvent::TToken) override {}
  TdxNotifyEvent::TToken AddSpellingOptionsChangedHandler(TdxNotifyEvent::THandler) override { return 0; }
  void RemoveSpellingOptionsChangedHandler(TdxNotifyEvent::TToken) override {}
  void RegisterIgnoreList(IdxUnknown*, std::shared_ptr<IdxSpellCheckerIgnoreList>) override {}
  void UnregisterIgnoreList(IdxUnknown*) override {}
};


}  // namespace velmo::test
