#pragma once

// The checker's text controllers over the document of an editing control: words,
// sentences and replacements in the active story (or, for the check as you type, in
// the story being checked), with document positions.

#include "model/zaDiveDizu.DocumentModel.PieceTableIterators.h"
#include "spelling/zaDiveDizu.SpellChecker.DocumentPosition.h"

#include <memory>
#include <string>

class TdxDocumentModel;
class TdxPieceTable;

// What a text controller asks of the editing control it works for.
class IdxSpellCheckedControl {
public:
  virtual ~IdxSpellCheckedControl() = default;
  virtual TdxDocumentModel* GetDocumentModel() = 0;
  virtual bool GetIsEditable() = 0;
};

// Character moves that never stop in a hidden run; the filter is asked about a run
// only when the run changes.
class TdxVisibleCharactersIterator : public TdxCharactersDocumentModelIterator {
public:
  explicit TdxVisibleCharactersIterator(TdxSimplePieceTable* APieceTable);
  void MoveForwardCore(TdxDocumentModelPosition& APos) override;
  void MoveBackCore(TdxDocumentModelPosition& APos) override;
  bool IsRunVisible(int32_t ARunIndex);

private:
  const TdxVisibleTextFilterBase& Filter() const;

  int32_t FCachedRunIndex = -1;
  bool FIsCachedRunVisible = false;
};

class TzaDiveDizuTextController : public IdxSpellCheckTextController {
public:
  explicit TzaDiveDizuTextController(IdxSpellCheckedControl& AControl) : FControl(AControl) {}

  virtual bool CanCheckDocument() { return true; }
  virtual TdxPieceTable* GetPieceTable();
  // Only the controllers that keep an iterator answer; this one raises.
  virtual TdxSpellCheckerWordIterator& GetWordIterator(TdxPieceTable* APieceTable);

  IdxSpellCheckerPositionPtr CreatePosition(int32_t ALogPosition) override;
  bool GetNextWord(IdxSpellCheckerPositionPtr& AStart, IdxSpellCheckerPositionPtr& AFinish) override;
  IdxSpellCheckerPositionPtr GetSentenceFinishPosition(const IdxSpellCheckerPositionPtr& APos) override;
  IdxSpellCheckerPositionPtr GetSentenceStartPosition(const IdxSpellCheckerPositionPtr& APos) override;
  IdxSpellCheckerPositionPtr GetWordFinishPosition(const IdxSpellCheckerPositionPtr& APos) override;
  IdxSpellCheckerPositionPtr GetWordStartPosition(const IdxSpellCheckerPositionPtr& APos) override;
  // The visible text between the positions; hidden runs give nothing.
  std::u16string GetWord(const IdxSpellCheckerPositionPtr& AStart, const IdxSpellCheckerPositionPtr& AFinish) override;
  bool IsRangeEditable(const IdxSpellCheckerPositionPtr& AStart, const IdxSpellCheckerPositionPtr& AFinish) override;
  void SetSpellingArea(const IdxSpellCheckerPositionPtr& AStart, const IdxSpellCheckerPositionPtr& AFinish) override;

  // False when the text is already AWord, or the control or the range may not be edited.
  bool ReplaceWord(const IdxSpellCheckerPositionPtr& AStart, const IdxSpellCheckerPositionPtr& AFinish,
                   const std::u16string& AWord);
  // Takes one white space next to the word along, the one before it preferred.
  void PreparePositionsForDelete(IdxSpellCheckerPositionPtr& AStart, IdxSpellCheckerPositionPtr& AFinish);

protected:
  IdxSpellCheckedControl& Control() const { return FControl; }
  // An absent position is the story's start.
  TdxDocumentModelPosition ModelPosition(const IdxSpellCheckerPositionPtr& APos);
  IdxSpellCheckerPositionPtr CreatePosition(const TdxDocumentModelPosition& APos);

private:
  IdxSpellCheckedControl& FControl;
  IdxSpellCheckerPositionPtr FSpellingStart;
  IdxSpellCheckerPositionPtr FSpellingFinish;
};

// Keeps one word iterator between calls while the story stays the same.
class TdxWordIteratorKeepingTextController : public TzaDiveDizuTextController {
public:
  using TzaDiveDizuTextController::TzaDiveDizuTextController;
  TdxSpellCheckerWordIterator& GetWordIterator(TdxPieceTable* APieceTable) override;
  virtual void Reset();

protected:
  const TdxSpellCheckerWordIterator* KeptWordIterator() const { return FWordIterator.get(); }

private:
  std::unique_ptr<TdxSpellCheckerWordIterator> FWordIterator;
  TdxPieceTable* FWordIteratorPieceTable = nullptr;
};

// The background check's controller: one story at a time, and only while the
// control is editable and the check as you type is on.
class TdxCheckAsYouTypeTextController : public TdxWordIteratorKeepingTextController {
public:
  using TdxWordIteratorKeepingTextController::TdxWordIteratorKeepingTextController;

  bool CanCheckDocument() override;
  TdxPieceTable* GetPieceTable() override;
  void SetPieceTable(TdxPieceTable* APieceTable);
  // Only when the kept iterator last read a run from AFromRun to AToRun.
  void ResetSpellCheck(int32_t AFromRun, int32_t AToRun);

private:
  TdxPieceTable* FPieceTable = nullptr;
};

// The spelling dialog's controller; a sentence question leaves no iterator behind.
class TdxSpellCheckerDiveDizuControlTextController : public TdxWordIteratorKeepingTextController {
public:
  using TdxWordIteratorKeepingTextController::TdxWordIteratorKeepingTextController;

  IdxSpellCheckerPositionPtr GetSentenceFinishPosition(const IdxSpellCheckerPositionPtr& APos) override;
  IdxSpellCheckerPositionPtr GetSentenceStartPosition(const IdxSpellCheckerPositionPtr& APos) override;
};
