#pragma once

#include "spelling/dxSpellCheckerCore.h"
#include "spelling/dxSpellCheckerManagers.h"
#include "spelling/dxSpellCheckerTextParsers.h"

#include <memory>
#include <string>

// The adapter of a plain string for a dialog check: the string is edited in place,
// positions are offsets into it.
class TdxSpellCheckerStringAdapter : public IdxSpellCheckerAdapter {
public:
  // ASelStart..ASelFinish is the selection the check starts from.
  explicit TdxSpellCheckerStringAdapter(std::u16string& AText, int32_t ASelStart = 0, int32_t ASelFinish = 0);

  std::shared_ptr<IdxSpellCheckTextController> CreateController() override;
  IdxUnknown* GetEdit() override { return nullptr; }
  uintptr_t GetEditorHandle() override { return 0; }
  bool GetHideSelection() override { return FHideSelection; }
  bool GetReadOnly() override { return false; }
  void GetSelection(IdxSpellCheckerPositionPtr& AStart, IdxSpellCheckerPositionPtr& AFinish) override;
  void GetSpellingBounds(IdxSpellCheckerPositionPtr& AStart, IdxSpellCheckerPositionPtr& AFinish) override;
  void Post(bool) override {}
  void Replace(IdxSpellCheckerPositionPtr& AStart, IdxSpellCheckerPositionPtr& AFinish, const std::u16string& AWord,
               IdxSpellCheckerPositionPtr& ASpellingStart, IdxSpellCheckerPositionPtr& ASpellingFinish) override;
  void SetHideSelection(bool AValue) override { FHideSelection = AValue; }
  void SetSelection(const IdxSpellCheckerPositionPtr& AStart, const IdxSpellCheckerPositionPtr& AFinish) override;
  void UpdateController(IdxSpellCheckTextController& AController) override;

  const std::u16string& Text() const { return FText; }
  int32_t SelStart() const { return FSelStart; }
  int32_t SelFinish() const { return FSelFinish; }

private:
  std::u16string& FText;
  int32_t FSelStart;
  int32_t FSelFinish;
  bool FHideSelection = true;
};

// The word parser over the adapter's string, told of every change of the text.
class TdxSpellCheckerStringTextController : public TdxSpellCheckerTextController {
public:
  using TdxSpellCheckerTextController::TdxSpellCheckerTextController;
  void SetText(const std::u16string& AText) { FText = AText; }
};

// A plain string corrected as it is typed: the caret is the end of the selection. A
// one-line box (the default) drops carriage returns; a multi-line one keeps each as a
// carriage return and a line feed.
class TdxSpellCheckerStringAutoCorrectAdapter : public TdxSpellCheckerStringAdapter,
                                                public IdxSpellCheckerAutoCorrectAdapter {
public:
  explicit TdxSpellCheckerStringAutoCorrectAdapter(std::u16string& AText, bool AIgnoreCaretReturn = true);

  int32_t GetCursorLogPosition() override { return SelFinish(); }
  bool GetIgnoreCaretReturn() override { return FIgnoreCaretReturn; }
  void AutoCorrect(const TdxSpellCheckerAutoCorrectWordInfo& AInfo) override;
  // The editor's own typing, after the spell checker saw the key: the key goes in at
  // the caret unless a correction has just written it.
  void TypeKey(char16_t AKey);

private:
  std::u16string KeyText(char16_t AKey) const;

  bool FIgnoreCaretReturn;
  bool FKeyTaken = false;
};
