#pragma once

// How the spelling dialog reaches an editing control: a text controller over the
// control's document, the selection, the range to check (the whole active story),
// and the word replacement and selection it asks for. Positions are document
// positions in the active story.

#include "spelling/dxSpellCheckerCore.h"
#include "view/zaDiveDizu.View.Core.SpellChecking.h"

#include <memory>
#include <string>

class IzaDiveDizuControl;

class TdxSpellCheckerDiveDizuControlAdapter : public IdxSpellCheckerAdapter {
public:
  // AEdit is the control as the spell checker knows it; neither is owned.
  TdxSpellCheckerDiveDizuControlAdapter(IdxUnknown* AEdit, IzaDiveDizuControl& AControl);

  std::shared_ptr<IdxSpellCheckTextController> CreateController() override { return FController; }
  IdxUnknown* GetEdit() override { return FEdit; }
  // None here; the window side knows the control's window.
  uintptr_t GetEditorHandle() override { return 0; }
  bool GetHideSelection() override { return false; }
  bool GetReadOnly() override;
  void GetSelection(IdxSpellCheckerPositionPtr& AStart, IdxSpellCheckerPositionPtr& AFinish) override;
  void GetSpellingBounds(IdxSpellCheckerPositionPtr& AStart, IdxSpellCheckerPositionPtr& AFinish) override;
  void Post(bool) override {}
  void Replace(IdxSpellCheckerPositionPtr& AStart, IdxSpellCheckerPositionPtr& AFinish, const std::u16string& AWord,
               IdxSpellCheckerPositionPtr& ASpellingStart, IdxSpellCheckerPositionPtr& ASpellingFinish) override;
  void SetHideSelection(bool) override {}
  void SetSelection(const IdxSpellCheckerPositionPtr& AStart, const IdxSpellCheckerPositionPtr& AFinish) override;
  void UpdateController(IdxSpellCheckTextController&) override {}

  TdxSpellCheckerDiveDizuControlTextController& Controller() const { return *FController; }

private:
  TdxPieceTable* ActivePieceTable() const;
  IdxSpellCheckerPositionPtr PositionAt(int32_t ALogPosition) const;

  IdxUnknown* FEdit;
  IzaDiveDizuControl& FControl;
  TdxInnerControlSpellCheckedControl FSpellCheckedControl;
  std::shared_ptr<TdxSpellCheckerDiveDizuControlTextController> FController;
};
