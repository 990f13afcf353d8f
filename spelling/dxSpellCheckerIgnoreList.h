#pragma once

#include "spelling/dxSpellChecker.h"

#include <map>
#include <memory>
#include <mutex>

// The spell checker's own ignore list: positions play no part, so a word ignored
// once passes everywhere in its control until the list is cleared.
class TdxSpellCheckerIgnoreList : public IdxSpellCheckerIgnoreList {
public:
  static constexpr int32_t TableSize = 257;

  TdxSpellCheckerIgnoreList();

  void Add(const std::u16string& AWord) override { FWordList.Add(AWord); }
  void Add(const IdxSpellCheckerPositionPtr&, const IdxSpellCheckerPositionPtr&, const std::u16string& AWord) override {
    Add(AWord);
  }
  void Clear() override { FWordList.Clear(); }
  bool Contains(const std::u16string& AWord) override { return FWordList.Find(AWord); }
  bool Contains(const IdxSpellCheckerPositionPtr&, const IdxSpellCheckerPositionPtr&,
                const std::u16string& AWord) override {
    return Contains(AWord);
  }
  // Both raise EdxSpellCheckerException: this list cannot forget a word.
  void Remove(const std::u16string& AWord) override;
  void Remove(const IdxSpellCheckerPositionPtr& AStart, const IdxSpellCheckerPositionPtr& AFinish,
              const std::u16string& AWord) override;

private:
  TdxSpellCheckerWordList FWordList;
};

// The ignore-once lists by control; an inner editor shares its container's list.
// Locked: the background check asks for lists on the worker thread.
class TdxSpellCheckerIgnoreOnceListsManager {
public:
  // Null for a null control; otherwise the control's list, made on first use.
  std::shared_ptr<IdxSpellCheckerIgnoreList> Get(IdxUnknown* AControl);
  // A control takes one list; a second registration raises EPlatformInvalidOperation.
  void Register(IdxUnknown* AControl, std::shared_ptr<IdxSpellCheckerIgnoreList> AList);
  void Unregister(IdxUnknown* AControl);
  // Clears the control's list when it has one.
  void Reset(IdxUnknown* AControl);
  void UnregisterAll();
  int32_t Count() const;

  // The key of a control: its editor container for an inner editor, else itself.
  static IdxUnknown* CheckControl(IdxUnknown* AControl);

private:
  mutable std::mutex FLock;
  std::map<IdxUnknown*, std::shared_ptr<IdxSpellCheckerIgnoreList>> FMap;
};
