#pragma once

#include "spelling/dxSpellChecker.h"

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class TdxSpellCheckerCustomCheckMode;
class TdxSpellCheckerCheckAsYouTypeOptions;
class TdxSpellCheckerAutoCorrectOptions;
class TdxSpellCheckerAutoCorrectCustomRule;

// The parent of a window control, for the test whether a control may be checked.
class IdxSpellCheckerControlParent {
public:
  virtual ~IdxSpellCheckerControlParent() = default;
  virtual IdxUnknown* GetParentControl() = 0;
};

// A container's controls in tab order, nested ones included.
class IdxSpellCheckerContainer {
public:
  struct TControl {
    IdxUnknown* Control = nullptr;
    bool CanFocus = true;
    bool DirectChild = true;
  };
  virtual ~IdxSpellCheckerContainer() = default;
  virtual std::vector<TControl> GetTabOrderList() = 0;
};

// The control that has the keyboard focus, as the window side reports it; null
// without one (and until one is installed).
void SetSpellCheckerFocusedControlProvider(std::function<IdxUnknown*()> AProvider);
IdxUnknown* GetSpellCheckerFocusedControl();

// Follows the focused editing control: attaches through the adapter registry and
// keeps a check mode for the attached control.
class TdxSpellCheckerCustomManager : public TdxSpellCheckerPersistent {
public:
  using TdxSpellCheckerPersistent::TdxSpellCheckerPersistent;

  virtual void DoActiveChanged() = 0;
  virtual void DoOptionsChanged() = 0;
  virtual bool GetActive() { return false; }
  virtual void CheckFinish();
  virtual void CheckStart(IdxUnknown* AControl);
  // Attaches to the focused control when nothing is attached.
  virtual void ValidateAdapter();

  // The attached control; null when detached.
  IdxUnknown* Edit() const;
  void SetEdit(IdxUnknown* AValue);
  IdxUnknown* Container() const { return FContainer; }
  TdxSpellCheckerCustomCheckMode* CheckMode() const { return FCheckMode.get(); }
  IdxSpellCheckerAdapter* Adapter() const { return FAdapter.get(); }

  // Neither the control nor any of its parents supports IdxDisabledSpellChecking.
  static bool CanCheck(IdxUnknown* AControl);

protected:
  virtual bool CreateAdapter(IdxUnknown* AObject, std::shared_ptr<IdxSpellCheckerAdapter>& AAdapter);
  virtual void DoFinalizeController() {}
  virtual void DoFinish(IdxUnknown* AControl) = 0;
  virtual bool DoStart(IdxUnknown* AControl) = 0;
  virtual std::unique_ptr<TdxSpellCheckerCustomCheckMode> CreateCheckMode();
  virtual void FinalizeController();
  virtual void InitializeController(IdxUnknown* AControl);

private:
  std::unique_ptr<TdxSpellCheckerCustomCheckMode> FCheckMode;
  IdxUnknown* FContainer = nullptr;
  std::shared_ptr<IdxSpellCheckerAdapter> FAdapter;
};

// The check-as-you-type side the component talks to; it rests while a dialog check runs.
class TdxSpellCheckerCustomCheckAsYouTypeManager : public TdxSpellCheckerCustomManager {
public:
  using TdxSpellCheckerCustomManager::TdxSpellCheckerCustomManager;
  // Detaches: the base cannot reach DoFinish from its destructor.
  ~TdxSpellCheckerCustomCheckAsYouTypeManager() override;

  TdxSpellCheckerCheckAsYouTypeOptions& Options() const;
  bool IsSpellCheckerReady() const;
  bool GetActive() override;
  void CheckStart(IdxUnknown* AControl) override;
  void CheckFinish() override;

  virtual void BeginManualCheck();
  virtual void EndManualCheck();
  bool IsManualCheck() const { return FManualCheckCount.load() > 0; }
  virtual void StartManualSpelling(const std::shared_ptr<IdxSpellCheckerAdapter>& AAdapter);
  virtual void KeyDown(uint16_t, TShiftState) {}
  virtual void KeyUp(uint16_t, TShiftState) {}
  virtual void Refresh(TdxChangeType AChangeType) = 0;
  virtual void DrawMisspellings(IdxUnknown* AControl, IdxUnknown* ACanvas) = 0;
  virtual void LayoutChanged(IdxUnknown* AControl) = 0;
  virtual bool QueryPopup(IdxUnknown* APopup, const TdxSpellCheckerPoint& P) = 0;
  virtual void SelectionChanged(IdxUnknown* AControl) = 0;
  virtual void TextChanged(IdxUnknown* AControl) = 0;

protected:
  // After the last dialog check the focused control is attached again, later on
  // the user-interface thread.
  virtual void ManualCheckStateChanged();
  bool DoStart(IdxUnknown* AControl) override;
  void DoFinish(IdxUnknown* AControl) override;
  // Shows the menu unless the component's popup event did.
  void InnerShowPopupMenu(IdxUnknown* APopupMenu, const TdxSpellCheckerPoint& P);

private:
  std::atomic<int32_t> FManualCheckCount{0};
};

// Ordinary edit boxes are not underlined: the program's editing control is checked
// by its document. Every window-side operation does nothing.
class TdxSpellCheckerCheckAsYouTypeManager : public TdxSpellCheckerCustomCheckAsYouTypeManager {
public:
  using TdxSpellCheckerCustomCheckAsYouTypeManager::TdxSpellCheckerCustomCheckAsYouTypeManager;
  void DoActiveChanged() override {}
  void DoOptionsChanged() override {}
  void Refresh(TdxChangeType) override {}
  void DrawMisspellings(IdxUnknown*, IdxUnknown*) override {}
  void LayoutChanged(IdxUnknown*) override {}
  bool QueryPopup(IdxUnknown*, const TdxSpellCheckerPoint&) override { return false; }
  void SelectionChanged(IdxUnknown*) override {}
  void TextChanged(IdxUnknown*) override {}
};

// What an adapter offers besides IdxSpellCheckerAdapter to be corrected as you type.
// The manager asks when a key is pressed, before the editor takes the key.
class IdxSpellCheckerAutoCorrectAdapter {
public:
  virtual ~IdxSpellCheckerAutoCorrectAdapter() = default;
  // The caret as an offset into the editor's text.
  virtual int32_t GetCursorLogPosition() = 0;
  // A one-line editor drops the carriage returns typed into it.
  virtual bool GetIgnoreCaretReturn() = 0;
  // Writes AInfo.Word over the word's range and the key that ended the word after it
  // (a carriage return only where it is kept), and puts the caret at
  // AInfo.CursorLogPosition; the editor then does not take the key again.
  virtual void AutoCorrect(const TdxSpellCheckerAutoCorrectWordInfo& AInfo) = 0;
};

class TdxSpellCheckerCustomAutoCorrectManager : public TdxSpellCheckerCustomManager {
public:
  using TdxSpellCheckerCustomManager::TdxSpellCheckerCustomManager;
  // Detaches: the base cannot reach DoFinish from its destructor.
  ~TdxSpellCheckerCustomAutoCorrectManager() override;

  TdxSpellCheckerAutoCorrectOptions& Options() const;
  bool GetActive() override;
  virtual bool DoAutoCorrect(TdxSpellCheckerAutoCorrectCustomRule* ARule, TdxSpellCheckerAutoCorrectWordRange& AWordRange);
  virtual void Undo() {}
  virtual void KeyPress(char16_t AKey);
  char16_t LastKey() const { return FLastKey; }

protected:
  // Only adapters that can also be corrected as you type.
  bool CreateAdapter(IdxUnknown* AObject, std::shared_ptr<IdxSpellCheckerAdapter>& AAdapter) override;
  bool DoStart(IdxUnknown* AControl) override;
  void DoFinish(IdxUnknown* AControl) override;

private:
  char16_t FLastKey = 0;
};

class TdxSpellCheckerAutoCorrectEngine;

// Corrects the word before the caret of the focused edit box when a key ends it, with
// one engine over the adapter's text controller; Ctrl+Z takes back the last rule's
// correction (its exceptions learn the word).
class TdxSpellCheckerAutoCorrectManager : public TdxSpellCheckerCustomAutoCorrectManager {
public:
  explicit TdxSpellCheckerAutoCorrectManager(TdxCustomSpellChecker* ASpellChecker);
  ~TdxSpellCheckerAutoCorrectManager() override;

  void DoActiveChanged() override { Initialize(); }
  void DoOptionsChanged() override { Initialize(); }
  void KeyPress(char16_t AKey) override;
  void Undo() override;
  // Forgets the engine, the last rule and the last word.
  void Initialize();

  IdxSpellCheckerAutoCorrectCustomRule* LastApplyRule() const { return FLastApplyRule.get(); }
  const std::u16string& PrevWord() const { return FPrevWord; }

protected:
  void DoFinalizeController() override { Initialize(); }

private:
  TdxSpellCheckerAutoCorrectEngine& Engine(IdxSpellCheckerAutoCorrectAdapter& AAdapter);
  TdxSpellCheckerAutoCorrectWordInfo CollectWord(IdxSpellCheckerAutoCorrectAdapter& AAdapter, char16_t AKey);
  bool CheckEvent(TdxSpellCheckerAutoCorrectCustomRule* ARule, TdxSpellCheckerAutoCorrectWordInfo& AInfo);

  std::shared_ptr<IdxSpellCheckTextController> FTextController;
  std::unique_ptr<TdxSpellCheckerAutoCorrectEngine> FEngine;
  std::shared_ptr<IdxSpellCheckerAutoCorrectCustomRule> FLastApplyRule;
  std::u16string FPrevWord;
};
