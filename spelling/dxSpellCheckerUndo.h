/*
 * Keeps the history of replacements made during a check, as a list that is extended and shortened
 * at its newest end. It holds words and positions and does not touch the text, so a caller that
 * reverts a change has to read the newest item before dropping it.
 */
#pragma once

#include "spelling/dxSpellCheckerCore.h"

#include <memory>
#include <string>
#include <vector>

// One change of a dialog check: what stood from the start to the finish, and where
// its replacement ends now.
class TdxSpellCheckerUndoItem {
public:
  TdxSpellCheckerUndoItem(std::u16string AMisspelledWord, std::u16string AReplacement, std::u16string APrevWord,
                          IdxSpellCheckerPositionPtr AMisspelledWordStart,
                          IdxSpellCheckerPositionPtr AMisspelledWordFinish, IdxSpellCheckerPositionPtr AReplacementFinish)
      : FMisspelledWord(std::move(AMisspelledWord)), FReplacement(std::move(AReplacement)),
        FPrevWord(std::move(APrevWord)), FMisspelledWordStart(std::move(AMisspelledWordStart)),
        FMisspelledWordFinish(std::move(AMisspelledWordFinish)), FReplacementFinish(std::move(AReplacementFinish)) {}

  const std::u16string& MisspelledWord() const { return FMisspelledWord; }
  const std::u16string& Replacement() const { return FReplacement; }
  const std::u16string& PrevWord() const { return FPrevWord; }
  const IdxSpellCheckerPositionPtr& MisspelledWordStart() const { return FMisspelledWordStart; }
  const IdxSpellCheckerPositionPtr& MisspelledWordFinish() const { return FMisspelledWordFinish; }
  const IdxSpellCheckerPositionPtr& ReplacementFinish() const { return FReplacementFinish; }

private:
  std::u16string FMisspelledWord;
  std::u16string FReplacement;
  std::u16string FPrevWord;
  IdxSpellCheckerPositionPtr FMisspelledWordStart;
  IdxSpellCheckerPositionPtr FMisspelledWordFinish;
  // Together with FMisspelledWordStart it bounds the replacement, while FMisspelledWordFinish
  // bounds the old word. If "teh" at 4 becomes "there", the start is 4, the old finish 7 and this
  // one 9, counting finishes as exclusive.
  IdxSpellCheckerPositionPtr FReplacementFinish;
};

// The changes of a dialog check, oldest first.
class TdxSpellCheckerUndoManager {
public:
  void Add(std::u16string AMisspelledWord, std::u16string AReplacement, std::u16string APrevWord,
           IdxSpellCheckerPositionPtr AMisspelledWordStart, IdxSpellCheckerPositionPtr AMisspelledWordFinish,
           IdxSpellCheckerPositionPtr AReplacementFinish) {
    FUndoList.push_back(std::make_unique<TdxSpellCheckerUndoItem>(
        std::move(AMisspelledWord), std::move(AReplacement), std::move(APrevWord), std::move(AMisspelledWordStart),
        std::move(AMisspelledWordFinish), std::move(AReplacementFinish)));
  }
  // Drops the newest item; nothing when empty.
  void UndoLast() {
    if (!FUndoList.empty()) FUndoList.pop_back();
  }
  int32_t Count() const { return static_cast<int32_t>(FUndoList.size()); }
  // AIndex must lie in 0..Count() - 1, as it is not checked. The list keeps ownership, and the
  // pointer is valid until that item is dropped; adding further items does not move it.
  TdxSpellCheckerUndoItem* Items(int32_t AIndex) const { return FUndoList[AIndex].get(); }
  // Null when there is nothing to undo. The pointer dangles after UndoLast, so whatever is needed
  // from the item must be taken first.
  TdxSpellCheckerUndoItem* Last() const { return FUndoList.empty() ? nullptr : FUndoList.back().get(); }

private:
  std::vector<std::unique_ptr<TdxSpellCheckerUndoItem>> FUndoList;
};
